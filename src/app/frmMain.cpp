#include "frmMain.h"

#include "about/frmAbout.h"
#include "airports/AirportFinderPage.h"
#include "airports/AlternatesPage.h"
#include "airports/frmFindTown.h"
#include "controls/Centring.h"
#include "controls/Controls.h"
#include "controls/MessageBox.h"
#include "controls/Pictures.h"
#include "controls/SSTab.h"
#include "data/product.h"
#include "HelpLine.h"
#include "mileage/MileagePage.h"
#include "start/StartPage.h"
#include "tutorial/BookletPage.h"
#include "tutorial/TicketTutorialPage.h"

#include <QDir>
#include <QLabel>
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
    auto* f1 = new QShortcut(QKeySequence::HelpContents, this);
    connect(f1, &QShortcut::activated, this, &frmMain::showApplicationHelp);

    // The controls sit on a client area of fixed size in the top-left corner of a grey
    // background. Desktops offer maximising only to a window they may resize, so the window
    // may grow, never shrink: what it gains is grey background, and no control moves.
    auto* background = new QWidget(this);
    background->setObjectName("background");
    background->setAutoFillBackground(true);
    setCentralWidget(background);
    auto* client = new QWidget(background);
    client->setObjectName("client");
    client->setFixedSize(pixels(kClientWidth), pixels(kClientHeight));
    auto* corner = new QVBoxLayout(background);
    corner->setContentsMargins(0, 0, 0, 0);
    corner->addWidget(client, 0, Qt::AlignLeft | Qt::AlignTop);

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

    setWindowIcon(QIcon(picture(programIcon())));
    Form_Load();
}

void frmMain::Form_Load()
{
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
    const QString file = helpFilePath(fileName);
    // A missing file is the viewer's to report; a viewer that cannot start is ours.
    if (!CommonDialog1.showHelp(file, command, topic))
        showMessage(this, QStringLiteral("The help viewer (Qt Assistant) could not be started, "
                                         "so %1 cannot be shown. Please check that Qt "
                                         "Assistant is installed.")
                              .arg(QDir::toNativeSeparators(file)));
}

void frmMain::mnuAbout_Click()
{
    frmAbout about(this);
    about.exec();
}

void frmMain::mnuFindTown_Click()
{
    if (!findTown) {
        findTown = new frmFindTown(this);
        connect(findTown, &frmFindTown::townChosen, this, &frmMain::showTown);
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
