#include "AirportFinderPage.h"

#include "controls/Accessibility.h"
#include "controls/Announcer.h"
#include "controls/BusyPointer.h"
#include "controls/Controls.h"
#include "controls/FlexGrid.h"
#include "controls/ListBox.h"
#include "controls/PictureBox.h"
#include "controls/Pictures.h"
#include "data/finder.h"
#include "data/generated/iata.h"
#include "data/states.h"

#include <QLabel>

namespace skylore {

namespace {
constexpr TwipsRect kLblSelState{510, 555, 2430, 210};
constexpr TwipsRect kLstMaps{375, 795, 2655, 2010};
constexpr TwipsRect kLblDecode{3585, 555, 6375, 510};
constexpr TwipsRect kMSFlxGridDecode{3705, 1050, 5925, 1920};
constexpr TwipsRect kLblMaps{120, 3060, 4860, 210};
constexpr TwipsRect kImgState{120, 3315, 4875, 3075};
constexpr TwipsRect kLblAF{5115, 3060, 4425, 210};
constexpr TwipsRect kMSFlxGridAF{5010, 3315, 4605, 3075};

constexpr int kDecodeWidths[] = {600, 5000};
// The blanks after "City" make the city column the wide one: the header sets every
// column's width.
const QString kFinderHeader = QStringLiteral(
    "<City                                              |<Miles  |<Direction|<Airport");
} // namespace

AirportFinderPage::AirportFinderPage(QWidget* parent) : QWidget(parent)
{
    setObjectName("pageAirportFinder");
    lblSelState = makeLabel(this, "lblSelState", kLblSelState, "Select a State", headingLook());
    lstMaps = new ListBox(this, "lstMaps", false);
    placeAt(lstMaps->widget(), kLstMaps);
    nameByHeading(lstMaps->widget(), lblSelState);

    lblDecode = makeLabel(this, "lblDecode", kLblDecode, "Decode 3 letter IATA Airport Code",
                          headingLook());
    MSFlxGridDecode = new FlexGrid(this, "MSFlxGridDecode", 1, 2, 0, 0);
    placeAt(MSFlxGridDecode->widget(), kMSFlxGridDecode);
    nameByHeading(MSFlxGridDecode->widget(), lblDecode);
    MSFlxGridDecode->setColumnNames({"Code", "Airport"});

    lblMaps =
        makeLabel(this, "lblMaps", kLblMaps, "State Map with Airport Locations", headingLook());
    imgState = new PictureBox(this);
    imgState->setObjectName("imgState");
    placeAt(imgState, kImgState);
    nameByHeading(imgState, lblMaps);

    lblAF = makeLabel(this, "lblAF", kLblAF, "Airport Finder", headingLook());
    MSFlxGridAF = new FlexGrid(this, "MSFlxGridAF", 2, 4, 1, 0);
    placeAt(MSFlxGridAF->widget(), kMSFlxGridAF);
    nameByHeading(MSFlxGridAF->widget(), lblAF);

    // Tab follows the page as it is read: a state, then the towns it brings, then the decoder,
    // which stands on its own.
    setTabOrder(lstMaps->widget(), MSFlxGridAF->widget());
    setTabOrder(MSFlxGridAF->widget(), MSFlxGridDecode->widget());

    announcer_ = new Announcer(this);
    connect(lstMaps, &ListBox::Click, this, &AirportFinderPage::lstMaps_Click);
}

void AirportFinderPage::LoadDecode()
{
    MSFlxGridDecode->setRows(0);
    MSFlxGridDecode->setCols(2);
    for (int c = 0; c < 2; ++c)
        MSFlxGridDecode->setColWidth(c, kDecodeWidths[c]);
    for (const data::DecodeRow& row : data::kDecode)
        MSFlxGridDecode->AddItem(rowString(row.code, row.name));
}

void AirportFinderPage::LoadStates()
{
    // The finder's blocks, maps and postal codes are indexed by list position: the list must
    // put every state at its index in the table.
    for (int index = 0; index < data::kStateCount; ++index) {
        [[maybe_unused]] const int position =
            lstMaps->AddItem(QString::fromLatin1(data::kStateNames[index]));
        Q_ASSERT(position == index);
    }
}

HelpTexts AirportFinderPage::helpTexts() const
{
    // Kept verbatim, misspellings included.
    return {
        {lstMaps->widget(),
         "Select a state from this list. Example: 'What airport serves Freedom, PA', "
         "select the state of Pennsylvania. Then find Freedom, PA in the Airport Finder "
         "section."},
        {imgState, "Once you've selected a state, the state map will appear indicating the "
                   "approximate airport locations in and around that state."},
        {MSFlxGridDecode->widget(), "Scroll to find the city/airport name for a 3 letter code."},
        {MSFlxGridAF->widget(), "Select a city from this list to find it's nearest airport.",
         MSFlxGridAF},
    };
}

void AirportFinderPage::lstMaps_Click()
{
    const BusyPointer busy(this);
    const int position = lstMaps->ListIndex();
    if (position < 0 || position >= data::kStateCount)
        return;
    imgState->showPicture(imgMap(position), "Map of " + lstMaps->List(position));
    if (position <= 3)
        LoadAFA();
    else if (position <= 5)
        LoadAFB();
    else
        LoadAFC();
    MSFlxGridAF->setFormatString(kFinderHeader);
    announcer_->announce(
        QStringLiteral("%1 towns").arg(MSFlxGridAF->Rows() - MSFlxGridAF->FixedRows()));
}

void AirportFinderPage::showTown(int position, int index)
{
    if (lstMaps->ListIndex() != position)
        lstMaps->setListIndex(position);
    lstMaps->showListIndex();
    if (index >= 0) {
        // The town's row lies below the header's fixed rows.
        MSFlxGridAF->setCurrentCell(MSFlxGridAF->FixedRows() + index, 0);
        MSFlxGridAF->centreCurrentRow();
    }
    MSFlxGridAF->widget()->setFocus();
}

void AirportFinderPage::showDecodeRow(int row)
{
    if (row < 0 || row >= MSFlxGridDecode->Rows())
        return;
    MSFlxGridDecode->setCurrentCell(row, 0);
    MSFlxGridDecode->centreCurrentRow();
    MSFlxGridDecode->widget()->setFocus();
}

void AirportFinderPage::LoadAFA()
{
    loadStateBlock();
}

void AirportFinderPage::LoadAFB()
{
    loadStateBlock();
}

void AirportFinderPage::LoadAFC()
{
    loadStateBlock();
}

// The selection handler picks the loader that holds the selected state's block.
void AirportFinderPage::loadStateBlock()
{
    MSFlxGridAF->setRows(1);
    MSFlxGridAF->setCols(4);
    const data::StateBlock block = data::stateBlock(lstMaps->ListIndex());
    for (int i = 0; i <= block.lastIndex; ++i) {
        const data::FinderRow& row = block.rows[i];
        MSFlxGridAF->AddItem(
            rowString(row.city, QString::number(row.miles), row.direction, row.airport));
    }
}

} // namespace skylore
