#include "AlternatesPage.h"

#include "controls/Accessibility.h"
#include "controls/Controls.h"
#include "controls/FlexGrid.h"
#include "data/alternates.h"

#include <QLabel>

namespace skylore {

namespace {
constexpr TwipsRect kLblAlternates{2100, 1725, 6255, 210};
constexpr TwipsRect kMSFlxGridAlternate{2055, 2010, 6375, 4260};
const QString kHeader = QStringLiteral("<Original Airport |<Alternate Airport |<Land Miles");
// Set after the header string, so these are the widths that stand.
constexpr int kColWidths[] = {2445, 2445, 1140};
} // namespace

AlternatesPage::AlternatesPage(QWidget* parent) : QWidget(parent)
{
    setObjectName("pageAlternates");
    lblAlternates =
        makeLabel(this, "lblAlternates", kLblAlternates, "Alternate Airports", headingLook());
    MSFlxGridAlternate = new FlexGrid(this, "MSFlxGridAlternate", 2, 3, 1, 0);
    placeAt(MSFlxGridAlternate->widget(), kMSFlxGridAlternate);
    nameByHeading(MSFlxGridAlternate->widget(), lblAlternates);
}

HelpTexts AlternatesPage::helpTexts() const
{
    return {
        {MSFlxGridAlternate->widget(),
         "This section displays an alternate airport list. Example: You need to fly to Newark "
         "airport but cannot due to weather, etc., scroll the list and find Newark. Alternate "
         "possibilities will be listed along with the distance from Newark airport."},
    };
}

void AlternatesPage::LoadAlternates()
{
    MSFlxGridAlternate->setFormatString(kHeader);
    MSFlxGridAlternate->setRows(1);
    MSFlxGridAlternate->setCols(3);
    for (int c = 0; c < 3; ++c)
        MSFlxGridAlternate->setColWidth(c, kColWidths[c]);
    for (const data::AlternateRow& row : data::kAlternates)
        MSFlxGridAlternate->AddItem(
            rowString(row.original, row.alternate, QString::number(row.landMiles)));
}

} // namespace skylore
