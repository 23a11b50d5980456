#include "MileagePage.h"

#include "controls/Accessibility.h"
#include "controls/Announcer.h"
#include "controls/BusyPointer.h"
#include "controls/Controls.h"
#include "controls/FlexGrid.h"
#include "controls/Frame.h"
#include "controls/ListBox.h"
#include "controls/MessageBox.h"
#include "core/TripStop.h"
#include "data/mileage.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

namespace skylore {

namespace {
constexpr TwipsRect kLblFrom{135, 540, 2325, 210};
constexpr TwipsRect kLstCities{120, 810, 2340, 5325};
constexpr TwipsRect kLblTo{2715, 555, 3225, 210};
constexpr TwipsRect kMSFlxCityMile{2550, 810, 3540, 5370};
constexpr TwipsRect kLabel2{6255, 540, 3795, 210};
constexpr TwipsRect kLstSegments{6135, 825, 3990, 3375};
constexpr TwipsRect kCmdRemove{6360, 4320, 3660, 435};
constexpr TwipsRect kFraTripTotal{6345, 4815, 3705, 1605};
// Inside the frame:
constexpr TwipsRect kLblTTLMiles{1140, 345, 1395, 375};
constexpr TwipsRect kCmdClearMileage{390, 975, 2865, 435};

constexpr int kDestinationWidth = 2500; // twips
constexpr int kMilesWidth = 600;        // twips
} // namespace

MileagePage::MileagePage(QWidget* parent) : QWidget(parent), trip_(new Trip(this))
{
    setObjectName("pageMileage");
    lblFrom = makeLabel(this, "lblFrom", kLblFrom, "Select First city", headingLook());
    lstCities = new ListBox(this, "lstCities", true);
    placeAt(lstCities->widget(), kLstCities);
    nameByHeading(lstCities->widget(), lblFrom);

    lblTo = makeLabel(this, "lblTo", kLblTo, "Select Second city", headingLook());
    MSFlxCityMile = new FlexGrid(this, "MSFlxCityMile", 1, 2, 0, 0);
    placeAt(MSFlxCityMile->widget(), kMSFlxCityMile);
    nameByHeading(MSFlxCityMile->widget(), lblTo);
    MSFlxCityMile->setColumnNames({"Destination", "Miles"});

    Label2 = makeLabel(this, "Label2", kLabel2, "Trip List", headingLook());
    lstSegments = new ListBox(this, "lstSegments", trip_);
    lstSegments->highlightFocusedItem();
    placeAt(lstSegments->widget(), kLstSegments);
    nameByHeading(lstSegments->widget(), Label2);

    cmdRemove = makeButton(this, "cmdRemove", kCmdRemove, "R&emove Highlighted City Pair",
                           windowFont("Arial", 9));

    fraTripTotal = new Frame("Trip Total:", this);
    fraTripTotal->setObjectName("fraTripTotal");
    placeAt(fraTripTotal, kFraTripTotal);
    setFontWhenShown(fraTripTotal, windowFont("Arial", 14.25, true, true));
    QPalette framePalette = fraTripTotal->palette();
    framePalette.setColor(QPalette::WindowText, kMaroon);
    fraTripTotal->setPalette(framePalette);

    LabelLook total;
    total.font = windowFont("Times New Roman", 11.25, true);
    total.text = kMaroon;
    total.align = Qt::AlignHCenter;
    total.border = true;
    // No fixed accessible name: the total is what it presents, and its frame's caption
    // labels it.
    lblTTLMiles = makeLabel(fraTripTotal, "lblTTLMiles", kLblTTLMiles, QString(), total);
    nameByShownValue(lblTTLMiles);
    fraTripTotal->setBuddy(lblTTLMiles);
    // Tab stops at the total, so that a screen reader reads it with its heading.
    lblTTLMiles->setFocusPolicy(Qt::TabFocus);
    cmdClearMileage = makeButton(fraTripTotal, "cmdClearMileage", kCmdClearMileage,
                                 "C&lear Trip Total", windowFont("Arial", 9));

    connect(lstCities, &ListBox::Click, this, &MileagePage::lstCities_Click);
    connect(MSFlxCityMile, &FlexGrid::Click, this, &MileagePage::MSFlxCityMile_Click);
    connect(lstSegments, &ListBox::Click, this, &MileagePage::lstSegments_Click);
    connect(cmdRemove, &QPushButton::clicked, this, &MileagePage::cmdRemove_Click);
    connect(cmdClearMileage, &QPushButton::clicked, this, &MileagePage::cmdClearMileage_Click);
    connect(trip_, &Trip::totalChanged, this, &MileagePage::showTotal);
    lstSegments->widget()->installEventFilter(this);
    announcer_ = new Announcer(this);
}

bool MileagePage::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != lstSegments->widget() || event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->matches(QKeySequence::Delete))
        cmdRemove_Click();
    else if (key->matches(QKeySequence::SelectAll))
        lstSegments->HighlightAll();
    else if (key->matches(QKeySequence::Copy))
        copyTrip();
    else
        return QWidget::eventFilter(watched, event);
    return true;
}

void MileagePage::copyTrip() const
{
    const QStringList lines = lstSegments->HighlightedItems();
    if (lines.isEmpty())
        return;
    QString text = lines.join('\n');
    // The whole trip, as it goes into a mail, ends with its total.
    if (lines.size() == lstSegments->ListCount())
        text += '\n' + fraTripTotal->title() + ' ' + lblTTLMiles->text();
    QGuiApplication::clipboard()->setText(text);
}

void MileagePage::LoadMileCities()
{
    // The partner table is indexed by list position: the sorted list must put every city at
    // its index in the table, which the table's own order guarantees.
    for (int index = 0; index < data::kMileCityCount; ++index) {
        [[maybe_unused]] const int position =
            lstCities->AddItem(QString::fromLatin1(data::kMileCities[index]));
        Q_ASSERT(position == index);
    }
}

void MileagePage::startTrip()
{
    // Nothing is highlighted in the empty trip list, so there is nothing to remove.
    cmdRemove->setEnabled(false);
}

HelpTexts MileagePage::helpTexts() const
{
    // Kept verbatim, misspellings included.
    return {
        {lstCities->widget(),
         "Arrange your city pairs alphabetically and select the first city, click to "
         "highlight the city"},
        {MSFlxCityMile->widget(),
         "Select the second city alphabetically of your trip, clicking the second "
         "city will display the mileage for both cities in the trip list"},
        {lstSegments->widget(),
         "After your city pair selection, the two cities including their mileage "
         "will be added here, the trip list"},
        {cmdRemove,
         "When enabled, clicking on this button removes the highlighted city pair from the above "
         "trip list and subtract it's mileage from the Trip Total box. If disabled, you have not "
         "highlighted a city pair in the trip list."},
        {lblTTLMiles, "This box displays the trip list total, when you remove a city pair from "
                      "the list, the mileage will be adjusted"},
        {cmdClearMileage, "Clicking on this button will clear both the Trip Totals and the Trip "
                          "List. You can begin again"},
    };
}

void MileagePage::lstCities_Click()
{
    const BusyPointer busy(this);
    if (lstCities->ListIndex() >= 0)
        CityMilesA();
}

void MileagePage::CityMilesA()
{
    FromCityChosen = true;
    MSFlxCityMile->Clear();
    MSFlxCityMile->setRows(0);
    MSFlxCityMile->setCols(2);
    MSFlxCityMile->setColWidth(0, kDestinationWidth);
    MSFlxCityMile->setColWidth(1, kMilesWidth);
    const int position = lstCities->ListIndex();
    const int last = data::partnerLastIndex(position);
    for (int i = 0; i <= last; ++i) {
        const data::PartnerRow row = data::partnerRow(position, i);
        MSFlxCityMile->AddItem(rowString(row.destination, QString::number(row.miles)));
    }
}

void MileagePage::MSFlxCityMile_Click()
{
    if (!FromCityChosen) {
        showMessage(window(), "Choose a departure city first");
        return;
    }
    // A click below the last row, or on a departure without partners, names no pair.
    const int row = MSFlxCityMile->MouseRow();
    if (row < 0)
        return;
    // The grid holds the partner entry of the selected departure, one row per partner row
    // below its fixed rows.
    const int departure = lstCities->ListIndex();
    const int partnerRow = row - MSFlxCityMile->FixedRows();
    const data::PartnerRow partner = data::partnerRow(departure, partnerRow);
    const Trip::Leg leg{QString::fromLatin1(data::kMileCities[departure]),
                        QString(cellText(partner.destination)),
                        partner.miles,
                        false,
                        cityAirport(departure),
                        partnerAirport(departure, partnerRow)};
    // The pair's destination is left highlighted, whichever of its cells was clicked.
    MSFlxCityMile->setCurrentCell(row, 0);
    trip_->add(leg);
    announceTotalAfter(Trip::line(leg));
}

void MileagePage::lstSegments_Click()
{
    // One line or, after Ctrl+A, every line: Remove takes out whatever is highlighted.
    cmdRemove->setEnabled(!lstSegments->HighlightedPositions().isEmpty());
}

void MileagePage::cmdRemove_Click()
{
    const QStringList lines = lstSegments->HighlightedItems();
    trip_->remove(lstSegments->HighlightedPositions());
    cmdRemove->setEnabled(false);
    if (!lines.isEmpty())
        announceTotalAfter(lines.size() == 1
                               ? "Removed " + lines.first()
                               : QStringLiteral("Removed %1 city pairs").arg(lines.size()));
}

void MileagePage::cmdClearMileage_Click()
{
    trip_->clear();
    cmdRemove->setEnabled(false);
    announcer_->announce("Trip cleared");
}

// The focus stays where the user works (the grid, the trip list, a button), so the change and
// the new total are said as a notice.
void MileagePage::announceTotalAfter(const QString& change)
{
    announcer_->announce(change, fraTripTotal->title() + ' ' + lblTTLMiles->text());
}

void MileagePage::showTotal()
{
    lblTTLMiles->setText(trip_->totalText());
}

} // namespace skylore
