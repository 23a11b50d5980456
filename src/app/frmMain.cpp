#include "frmMain.h"

#include "about/frmAbout.h"
#include "airports/AirportFinderPage.h"
#include "airports/AlternatesPage.h"
#include "airports/FindTownDialog.h"
#include "controls/Centring.h"
#include "controls/Controls.h"
#include "controls/MessageBox.h"
#include "controls/Pictures.h"
#include "controls/SSTab.h"
#include "core/TripStop.h"
#include "data/product.h"
#include "HelpLine.h"
#include "mileage/MileagePage.h"
#include "planner/frmTripPlanner.h"
#include "start/StartPage.h"
#include "tutorial/BookletPage.h"
#include "tutorial/TicketTutorialPage.h"

#include <QLabel>
#include <QScreen>
#include <QScrollArea>
#include <QShortcut>
#include <QVBoxLayout>

#include <algorithm>

namespace skylore {

namespace {
constexpr int kClientWidth = 10305;
// The help line's second line would lie below the window at 6885; the client area ends
// under the help line instead, so a two-line text can be read.
constexpr int kClientHeight = 7125;
constexpr TwipsRect kSSTab1{30, 15, 10275, 6615};
constexpr TwipsRect kLblHelp{15, 6645, 10245, 480};
} // namespace

frmMain::frmMain(QWidget* parent) : QMainWindow(parent)
{
    setObjectName("frmMain");
    setWindowTitle(QString::fromUtf8(data::kProductTitle));
    // The icon decodes on another core while the pages are built; it is needed only when the
    // window first shows.
    decodeAhead(programIcon());

    menu = buildMainMenu(this);
    connect(menu.mnuHelp, &QAction::triggered, this, &frmMain::mnuHelp_Click);
    connect(menu.mnuGlossary, &QAction::triggered, this, &frmMain::mnuGlossary_Click);
    connect(menu.mnuAbout, &QAction::triggered, this, &frmMain::mnuAbout_Click);
    connect(menu.mnuExit, &QAction::triggered, this, &frmMain::mnuExit_Click);
    connect(menu.mnuFindTown, &QAction::triggered, this, &frmMain::mnuFindTown_Click);
    CommonDialog1.setFailureReport(
        [this](const QString& sentence) { showMessage(this, sentence); });
    connect(menu.mnuTripPlanner, &QAction::triggered, this, &frmMain::mnuTripPlanner_Click);
    auto* f1 = new QShortcut(QKeySequence::HelpContents, this);
    connect(f1, &QShortcut::activated, this, &frmMain::showApplicationHelp);

    // The controls sit on a client area of fixed size in the middle of a grey background.
    // Desktops offer maximising only to a window they may resize, so the window may grow:
    // what it gains is grey background around the whole layout, and no control moves against
    // another. It shrinks only on a work area smaller than the layout (see fitWorkArea).
    background = new QWidget(this);
    background->setObjectName("background");
    background->setAutoFillBackground(true);
    setCentralWidget(background);
    client = new QWidget(background);
    client->setObjectName("client");
    client->setFixedSize(pixels(kClientWidth), pixels(kClientHeight));
    auto* middle = new QVBoxLayout(background);
    middle->setContentsMargins(0, 0, 0, 0);
    middle->addWidget(client, 0, Qt::AlignCenter);

    SSTab1 = new SSTab(client, "SSTab1");
    placeAt(SSTab1, kSSTab1);
    startPage = new StartPage;
    mileagePage = new MileagePage;
    alternatesPage = new AlternatesPage;
    bookletPage = new BookletPage;
    ticketPage = new TicketTutorialPage;
    finderPage = new AirportFinderPage;
    pages = {
        {startPage, "Sk&ylore USA", "skylore.startpage"},
        {mileagePage, "&Mileage", "skylore.mileage"},
        {alternatesPage, "Alter&nate Airports", "skylore.alternates"},
        {bookletPage, "C&ontract of Carriage", "skylore.carriage"},
        {ticketPage, "Airline Tic&ket Tutorial", "skylore.tutorial"},
        {finderPage, "Airport &Finder", "skylore.airportfinder"},
    };
    for (const Page& page : pages)
        SSTab1->addPage(page.widget, page.caption);

    LabelLook help;
    help.font = windowFont("Arial", 8.25);
    help.text = kDarkGrey;
    help.border = true;
    lblHelp = makeLabel(client, "lblHelp", kLblHelp, QString(), help);
    lblHelp->setToolTip("As you move the cursor over sections of the program, useful help tips "
                        "will appear in this section of the screen.");
    // No fixed accessible name: a screen reader reads the help text it shows, and the tip
    // above as its description.
    helpLine = new HelpLine(lblHelp, SSTab1);
    for (const HelpTexts& texts :
         {mileagePage->helpTexts(), alternatesPage->helpTexts(), bookletPage->helpTexts(),
          ticketPage->helpTexts(), finderPage->helpTexts()})
        helpLine->watch(texts);

    // The page's own controls stay as they are: its trip reaches the planner by a key.
    auto* planKey = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_T), mileagePage);
    planKey->setContext(Qt::WidgetWithChildrenShortcut);
    connect(planKey, &QShortcut::activated, this, &frmMain::planMileageTrip);

    setWindowIcon(QIcon(picture(programIcon())));
    Form_Load();
}

void frmMain::Form_Load()
{
    fitWorkArea();
    centreOnScreen(this);
    startPage->showCopyright();
    alternatesPage->LoadAlternates();
    finderPage->LoadDecode();
    finderPage->LoadStates();
    mileagePage->LoadMileCities();
    mileagePage->startTrip();
    bookletPage->openAtCover();
    ticketPage->showBlankTicket();
    SSTab1->setTab(pageIndex(startPage));
    unsetCursor();
}

void frmMain::fitWorkArea()
{
    const QScreen* screen = this->screen();
    if (!screen)
        return;
    // The frame is known only once the window shows: a title bar and borders take about this
    // much. Where the window then still lies partly off the work area, the centring shrinks it.
    constexpr QSize kFrame(16, 48);
    const QSize room = screen->availableGeometry().size() - kFrame;
    layout()->activate();
    const QSize whole = sizeHint();
    if (whole.width() <= room.width() && whole.height() <= room.height())
        return;
    // Too large for the work area: the window fits it, and the layout scrolls inside.
    auto* scroller = new QScrollArea(background);
    scroller->setObjectName("clientScroller");
    scroller->setFrameShape(QFrame::NoFrame);
    scroller->setAlignment(Qt::AlignCenter);
    scroller->setWidget(client);
    background->layout()->addWidget(scroller);
    // The window's minimum size, set from the whole layout above, follows the scroll area:
    // the background's size is measured again, then the window's.
    background->layout()->activate();
    background->updateGeometry();
    layout()->invalidate();
    layout()->activate();
    resize(whole.boundedTo(room));
}

void frmMain::mnuHelp_Click()
{
    showHelpFile("slrusa.hlp", CommonDialog::Command::HelpTopics);
}

void frmMain::mnuGlossary_Click()
{
    showHelpFile("slrusaGL.hlp", CommonDialog::Command::Contents);
}

void frmMain::showApplicationHelp()
{
    showHelpFile("Slrusa.hlp", CommonDialog::Command::Topic, pages.at(SSTab1->Tab()).helpTopic);
}

void frmMain::showHelpFile(const QString& fileName, CommonDialog::Command command,
                           const QString& topic)
{
    CommonDialog1.showHelp(helpFilePath(fileName), command, topic);
}

void frmMain::mnuAbout_Click()
{
    frmAbout about(this);
    about.exec();
}

void frmMain::mnuFindTown_Click()
{
    if (!findTown) {
        findTown = new FindTownDialog(this);
        connect(findTown, &FindTownDialog::townChosen, this, &frmMain::showTown);
        connect(findTown, &FindTownDialog::airportChosen, this, &frmMain::showDecodeRow);
    }
    findTown->showFinder();
}

// The Airport Finder page opened as by its tab, then the town shown by the page itself.
void frmMain::showTown(int position, int index)
{
    SSTab1->setTab(pageIndex(finderPage));
    finderPage->showTown(position, index);
    activateWindow();
}

void frmMain::showDecodeRow(int row)
{
    SSTab1->setTab(pageIndex(finderPage));
    finderPage->showDecodeRow(row);
    activateWindow();
}

frmTripPlanner* frmMain::tripPlanner()
{
    if (!planner) {
        planner = new frmTripPlanner(this);
        connect(planner, &frmTripPlanner::helpRequested, this, &frmMain::showPlannerHelp);
    }
    return planner;
}

void frmMain::showPlannerHelp()
{
    showHelpFile("Slrusa.hlp", CommonDialog::Command::Topic, "skylore.planner");
}

void frmMain::mnuTripPlanner_Click()
{
    tripPlanner()->showPlanner();
}

void frmMain::planMileageTrip()
{
    // A leg that starts where the one before it ended goes on from there; any other starts
    // again from its own departure. A place as the published tables spell it ("Tuscon AZ"),
    // which names no stop, or a town whose Finder airport is not the one the table measured
    // from ("Dallas Tx" is DAL there), is taken by the airport of the table.
    const auto stopOf = [](const QString& name, const QString& airport) {
        const std::optional<Stop> stop = findStop(name);
        return (stop && stop->code == airport) || airport.isEmpty() ? name : airport;
    };
    const Trip& trip = mileagePage->trip();
    QStringList stops;
    for (int i = 0; i < trip.size(); ++i) {
        const Trip::Leg& leg = trip.leg(i);
        const QString departure = stopOf(leg.departure, leg.fromCode);
        if (stops.isEmpty() || stops.last().compare(departure, Qt::CaseInsensitive))
            stops << departure;
        stops << stopOf(leg.destination, leg.toCode);
    }
    tripPlanner()->showStops(stops);
}

int frmMain::pageIndex(const QWidget* page) const
{
    const auto found = std::find_if(pages.begin(), pages.end(),
                                    [page](const Page& entry) { return entry.widget == page; });
    Q_ASSERT(found != pages.end());
    return int(found - pages.begin());
}

void frmMain::mnuExit_Click()
{
    close();
}

} // namespace skylore
