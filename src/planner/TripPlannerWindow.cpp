#include "TripPlannerWindow.h"

#include "controls/Accessibility.h"
#include "controls/Announcer.h"
#include "controls/Centring.h"
#include "controls/DateField.h"
#include "controls/MessageBox.h"
#include "controls/UndoKeys.h"
#include "core/TravelTrip.h"
#include "core/TripDate.h"
#include "core/TripFile.h"
#include "core/TripLegTable.h"
#include "core/TripTimes.h"
#include "SheetOutput.h"
#include "TripEdit.h"
#include "TripMapView.h"
#include "TripSheet.h"

#include <QAction>
#include <QBoxLayout>
#include <QClipboard>
#include <QCloseEvent>
#include <QCompleter>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenuBar>
#include <QPagedPaintDevice>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QShortcut>
#include <QStandardItemModel>
#include <QStatusBar>
#include <QTableView>
#include <QUndoStack>

namespace skylore {

namespace {

// The size the window opens at where the screen has room for it.
constexpr QSize kPreferredSize(900, 720);

QPushButton* button(QWidget* parent, const char* name, const QString& caption)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    b->setAccessibleName(withoutAccessKey(caption));
    return b;
}

// A heading that names the control below it, with its access key moving the focus there.
QLabel* heading(QWidget* parent, const char* name, const QString& caption, QWidget* control)
{
    auto* label = new QLabel(caption, parent);
    label->setObjectName(name);
    label->setBuddy(control);
    control->setAccessibleName(withoutAccessKey(caption).remove(':'));
    return label;
}

QString stopsCount(int count)
{
    return count == 1 ? QStringLiteral("1 stop") : QStringLiteral("%1 stops").arg(count);
}

} // namespace

TripPlannerWindow::TripPlannerWindow(QWidget* owner)
    : QMainWindow(owner, Qt::Window), trip_(new TravelTrip(this)),
      legTable_(new TripLegTable(trip_, this)), undoStack_(new QUndoStack(this))
{
    setObjectName("tripPlannerWindow");
    setAttribute(Qt::WA_DeleteOnClose, false);

    auto* content = new QWidget;
    content->setObjectName("plannerContent");
    announcer_ = new Announcer(content);
    stopsPart_ = buildStopsPart();
    legsPart_ = buildLegsPart();
    mapView = new TripMapView(content);
    partsLayout_ = new QBoxLayout(QBoxLayout::LeftToRight);
    partsLayout_->addWidget(stopsPart_);
    partsLayout_->addWidget(legsPart_, 1);
    auto* whole = new QVBoxLayout(content);
    // The map takes the larger share of the height; the lists scroll within theirs.
    whole->addLayout(partsLayout_, 2);
    whole->addWidget(mapView, 3);
    stopsPart_->setParent(content);
    legsPart_->setParent(content);

    // On a screen too small for the parts side by side they stack, and the whole scrolls.
    scroller_ = new QScrollArea(this);
    scroller_->setObjectName("plannerScroller");
    scroller_->setWidgetResizable(true);
    scroller_->setFrameShape(QFrame::NoFrame);
    scroller_->setWidget(content);
    setCentralWidget(scroller_);

    buildMenus();
    statusBar()->setObjectName("statusLine");

    connect(trip_, &TravelTrip::totalChanged, this, &TripPlannerWindow::showTotal);
    connect(trip_, &TravelTrip::stopsChanged, this, &TripPlannerWindow::showDetails);
    connect(trip_, &TravelTrip::detailsChanged, this, &TripPlannerWindow::showDetails);
    connect(undoStack_, &QUndoStack::cleanChanged, this, &TripPlannerWindow::updateTitle);

    fitToScreen();
    showTotal();
    showDetails();
}

// The undo stack clears itself as it is destroyed, and says so; by then this window is only a
// QWidget, so it stops listening to the objects it owns before they go.
TripPlannerWindow::~TripPlannerWindow()
{
    undoStack_->disconnect(this);
    trip_->disconnect(this);
}

QWidget* TripPlannerWindow::buildStopsPart()
{
    auto* part = new QWidget;
    stopEdit = new QLineEdit(part);
    stopEdit->setObjectName("stopEdit");
    stopEdit->setPlaceholderText(QStringLiteral("City or airport code"));
    // A person types a place in a few words; a pasted page is no stop.
    stopEdit->setMaxLength(200);
    shareUndoKeys(stopEdit);
    connectCompletion();
    QLabel* stopHeading = heading(part, "stopHeading", QStringLiteral("&Stop:"), stopEdit);
    addButton = button(part, "addButton", QStringLiteral("&Add"));
    addButton->setDefault(true);

    stopList = new QListView(part);
    stopList->setObjectName("stopList");
    stopList->setModel(trip_->stopsModel());
    stopList->setSelectionMode(QAbstractItemView::ExtendedSelection);
    stopList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    QLabel* stopsHeading =
        heading(part, "stopsHeading", QStringLiteral("Stops in tra&vel order:"), stopList);
    sayCurrentItemOnEntry(stopList);
    auto* deleteKey = new QShortcut(QKeySequence::Delete, stopList);
    deleteKey->setContext(Qt::WidgetShortcut);
    connect(deleteKey, &QShortcut::activated, this, &TripPlannerWindow::removeStops);

    insertButton = button(part, "insertButton", QStringLiteral("&Insert Before"));
    removeButton = button(part, "removeButton", QStringLiteral("&Remove"));
    upButton = button(part, "upButton", QStringLiteral("Move &Up"));
    downButton = button(part, "downButton", QStringLiteral("Move &Down"));
    backButton = button(part, "backButton", QStringLiteral("&Back to start"));

    auto* stopRow = new QHBoxLayout;
    stopRow->addWidget(stopHeading);
    stopRow->addWidget(stopEdit, 1);
    stopRow->addWidget(addButton);
    auto* buttons = new QGridLayout;
    buttons->addWidget(insertButton, 0, 0);
    buttons->addWidget(removeButton, 0, 1);
    buttons->addWidget(backButton, 0, 2);
    buttons->addWidget(upButton, 1, 0);
    buttons->addWidget(downButton, 1, 1);
    auto* layout = new QVBoxLayout(part);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(stopRow);
    layout->addWidget(stopsHeading);
    layout->addWidget(stopList, 1);
    layout->addLayout(buttons);

    connect(addButton, &QPushButton::clicked, this, &TripPlannerWindow::addStop);
    connect(stopEdit, &QLineEdit::returnPressed, this, &TripPlannerWindow::addStop);
    connect(insertButton, &QPushButton::clicked, this, &TripPlannerWindow::insertStop);
    connect(removeButton, &QPushButton::clicked, this, &TripPlannerWindow::removeStops);
    connect(upButton, &QPushButton::clicked, this, [this] { moveStop(-1); });
    connect(downButton, &QPushButton::clicked, this, [this] { moveStop(1); });
    connect(backButton, &QPushButton::clicked, this, &TripPlannerWindow::goBackToStart);
    connect(stopList->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &TripPlannerWindow::updateButtons);
    connect(stopList->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &TripPlannerWindow::updateButtons);
    return part;
}

QWidget* TripPlannerWindow::buildLegsPart()
{
    auto* part = new QWidget;
    dateField = new DateField(part);
    dateField->setObjectName("dateField");
    QLabel* dateHeading =
        heading(part, "dateHeading", QStringLiteral("Da&te of the trip:"), dateField->editor());
    shareUndoKeys(dateField->editor());
    connect(dateField, &DateField::dateEdited, this, &TripPlannerWindow::changeDate);
    connect(dateField, &DateField::refused, this, [this](const QString& text) {
        say(QStringLiteral("\"%1\" is no date: type it as 7 Nov 2027, 2027-11-07 or 11/7/2027.")
                .arg(text.left(40)));
    });

    legView = new QTableView(part);
    legView->setObjectName("legView");
    legView->setModel(legTable_);
    legView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    legView->setSelectionBehavior(QAbstractItemView::SelectRows);
    legView->setTabKeyNavigation(false);
    legView->verticalHeader()->hide();
    legView->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    legView->setWordWrap(false);
    legView->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    for (int c = TripLegTable::Miles; c < TripLegTable::ColumnCount; ++c)
        legView->horizontalHeader()->setSectionResizeMode(c, QHeaderView::ResizeToContents);
    QLabel* legsHeading = heading(part, "legsHeading", QStringLiteral("&Legs:"), legView);
    sayCurrentItemOnEntry(legView);

    auto* totalCaption = new QLabel(TripLegTable::totalCaption(), part);
    totalCaption->setObjectName("totalCaption");
    totalLabel = new QLabel(part);
    totalLabel->setObjectName("totalLabel");
    totalCaption->setBuddy(totalLabel);
    nameByShownValue(totalLabel);
    QFont bold = totalLabel->font();
    bold.setBold(true);
    totalLabel->setFont(bold);
    totalLabel->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    totalLabel->setFocusPolicy(Qt::StrongFocus);
    totalLabel->setAccessibleDescription(QStringLiteral("The sum of the legs' miles"));
    auto* estimateLabel = new QLabel(estimateExplained(), part);
    estimateLabel->setObjectName("estimateLabel");
    estimateLabel->setWordWrap(true);
    clockChangeLabel = new QLabel(part);
    clockChangeLabel->setObjectName("clockChangeLabel");
    clockChangeLabel->setWordWrap(true);

    auto* dateRow = new QHBoxLayout;
    dateRow->addWidget(dateHeading);
    dateRow->addWidget(dateField);
    dateRow->addStretch(1);
    auto* totalRow = new QHBoxLayout;
    totalRow->addWidget(totalCaption);
    totalRow->addWidget(totalLabel, 1);
    auto* layout = new QVBoxLayout(part);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(dateRow);
    layout->addWidget(legsHeading);
    layout->addWidget(legView, 1);
    layout->addLayout(totalRow);
    layout->addWidget(estimateLabel);
    layout->addWidget(clockChangeLabel);
    return part;
}

// F1 is the main window's key for the help of its page too, and its shortcut reaches into
// this window, which it owns: F1 here is taken before any shortcut sees it.
bool TripPlannerWindow::event(QEvent* event)
{
    const auto isF1 = [event] {
        return static_cast<QKeyEvent*>(event)->matches(QKeySequence::HelpContents);
    };
    if (event->type() == QEvent::ShortcutOverride && isF1()) {
        event->accept();
        return true;
    }
    if (event->type() == QEvent::KeyPress && isF1()) {
        emit helpRequested();
        return true;
    }
    return QMainWindow::event(event);
}

void TripPlannerWindow::closeEvent(QCloseEvent* event)
{
    if (maybeSave())
        event->accept();
    else
        event->ignore();
}

void TripPlannerWindow::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    arrangeParts();
}

void TripPlannerWindow::arrangeParts()
{
    const int needed = stopsPart_->minimumSizeHint().width() +
                       legsPart_->minimumSizeHint().width() + partsLayout_->spacing() + 24;
    partsLayout_->setDirection(scroller_->viewport()->width() < needed ? QBoxLayout::TopToBottom
                                                                       : QBoxLayout::LeftToRight);
}

void TripPlannerWindow::fitToScreen()
{
    const QScreen* screen = parentWidget() ? parentWidget()->screen() : this->screen();
    if (!screen)
        return;
    // The frame is known only once the window shows: a title bar and borders take about this
    // much of the work area.
    const QSize room = screen->availableGeometry().size() - QSize(16, 48);
    resize(kPreferredSize.boundedTo(room));
    centreOnScreen(this);
}

void TripPlannerWindow::buildMenus()
{
    const auto add = [this](QMenu* menu, const char* name, const QString& caption,
                            const QKeySequence& key, auto handler) {
        QAction* action = menu->addAction(caption);
        action->setObjectName(name);
        action->setShortcut(key);
        connect(action, &QAction::triggered, this, handler);
        return action;
    };
    QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
    add(file, "newAction", QStringLiteral("&New Trip"), QKeySequence::New,
        &TripPlannerWindow::newTrip);
    add(file, "openAction", QStringLiteral("&Open Trip..."), QKeySequence::Open,
        &TripPlannerWindow::openTrip);
    add(file, "saveAction", QStringLiteral("&Save Trip"), QKeySequence::Save,
        &TripPlannerWindow::saveTrip);
    add(file, "saveAsAction", QStringLiteral("Save Trip &As..."),
        QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S), &TripPlannerWindow::saveTripAs);
    file->addSeparator();
    add(file, "printAction", QStringLiteral("&Print..."), QKeySequence::Print,
        &TripPlannerWindow::print);
    add(file, "printPreviewAction", QStringLiteral("Print Pre&view..."), QKeySequence(),
        &TripPlannerWindow::printPreview);
    add(file, "pdfAction", QStringLiteral("Save as P&DF..."),
        QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P), &TripPlannerWindow::savePdf);
    add(file, "svgAction", QStringLiteral("Save as S&VG..."),
        QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_G), &TripPlannerWindow::saveSvg);
    file->addSeparator();
    add(file, "closeAction", QStringLiteral("&Close"), QKeySequence::Close, &QWidget::close);

    QMenu* edit = menuBar()->addMenu(QStringLiteral("&Edit"));
    QAction* undo = undoStack_->createUndoAction(this, QStringLiteral("&Undo"));
    undo->setObjectName("undoAction");
    undo->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    QAction* redo = undoStack_->createRedoAction(this, QStringLiteral("&Redo"));
    redo->setObjectName("redoAction");
    redo->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    // The stack has undone or redone the command by the time these run.
    connect(undo, &QAction::triggered, this, [this] {
        say(QStringLiteral("Undone: %1.").arg(undoStack_->command(undoStack_->index())->text()),
            true);
    });
    connect(redo, &QAction::triggered, this, [this] {
        say(QStringLiteral("Redone: %1.").arg(undoStack_->command(undoStack_->index() - 1)->text()),
            true);
    });
    edit->addAction(undo);
    edit->addAction(redo);
    edit->addSeparator();
    add(edit, "copyAction", QStringLiteral("&Copy as Text"),
        QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C), &TripPlannerWindow::copyTable);

    QAction* help = menuBar()->addAction(QStringLiteral("&Help"));
    help->setObjectName("helpAction");
    connect(help, &QAction::triggered, this, &TripPlannerWindow::helpRequested);
}

void TripPlannerWindow::showPlanner()
{
    show();
    raise();
    activateWindow();
    arrangeParts();
    stopEdit->setFocus();
    stopEdit->selectAll();
}

bool TripPlannerWindow::maybeSave()
{
    if (undoStack_->isClean())
        return true;
    switch (
        askToSave(this, QStringLiteral("The trip has changes that are not saved. Save them?"))) {
    case SaveAnswer::Save:
        return saveTrip();
    case SaveAnswer::Discard:
        return true;
    case SaveAnswer::Cancel:
        break;
    }
    return false;
}

bool TripPlannerWindow::change(const QString& undoText, const TripState& after, const QString& said)
{
    const QString why = TravelTrip::whyNot(after.stops);
    if (!why.isEmpty()) {
        showMessage(this, why);
        return false;
    }
    if (after == TripState::of(*trip_))
        return false;
    undoStack_->push(new TripEdit(trip_, undoText, after));
    if (!said.isEmpty())
        say(said, true);
    return true;
}

std::optional<Stop> TripPlannerWindow::typedStop()
{
    QString why;
    const std::optional<Stop> stop = findStop(stopEdit->text(), &why);
    if (!stop) {
        showMessage(this, why);
        stopEdit->setFocus();
        stopEdit->selectAll();
    }
    return stop;
}

QString TripPlannerWindow::legSaid(int leg) const
{
    return trip_->legDescription(leg);
}

void TripPlannerWindow::addStop()
{
    if (stopEdit->text().trimmed().isEmpty())
        return;
    const std::optional<Stop> stop = typedStop();
    if (!stop)
        return;
    TripState after = TripState::of(*trip_);
    after.stops.append(*stop);
    if (!change(QStringLiteral("Add %1").arg(stopWithAirport(*stop)), after, {}))
        return;
    clearStopBox();
    const int last = int(trip_->stops().size()) - 1;
    selectStop(last);
    say(last == 0 ? QStringLiteral("%1 added as the first stop.").arg(stopWithAirport(*stop))
                  : legSaid(last - 1) + QStringLiteral(", added."),
        true);
}

// While a stop is typed, the box offers what it may be: departure cities, airports and towns,
// shown with their airports and taken as findStop() takes them.
void TripPlannerWindow::connectCompletion()
{
    auto* offers = new QStandardItemModel(this);
    auto* completer = new QCompleter(offers, this);
    completer->setCompletionMode(QCompleter::UnfilteredPopupCompletion);
    // The list shows each offer's label; choosing one puts its text in the box.
    constexpr int kTextRole = Qt::UserRole + 1;
    completer->setCompletionRole(kTextRole);
    // The offers show on Down, as a combo box's list does: Enter in the box adds what was
    // typed, as a user of the box expects, and a screen reader is not interrupted by a popup
    // at every letter.
    completer->setWidget(stopEdit);
    connect(completer, qOverload<const QString&>(&QCompleter::activated), stopEdit,
            &QLineEdit::setText);
    auto* offerKey = new QShortcut(QKeySequence(Qt::Key_Down), stopEdit);
    offerKey->setContext(Qt::WidgetShortcut);
    connect(offerKey, &QShortcut::activated, completer, [completer] { completer->complete(); });
    connect(stopEdit, &QLineEdit::textEdited, this, [offers, kTextRole](const QString& typed) {
        offers->clear();
        if (typed.trimmed().size() < 2)
            return;
        for (const StopCompletion& offer : completeStop(typed)) {
            auto* item = new QStandardItem(offer.label);
            item->setData(offer.text, kTextRole);
            offers->appendRow(item);
        }
    });
}

// A stop taken empties the box and its own undo: Ctrl+Z then undoes the stop.
void TripPlannerWindow::clearStopBox()
{
    stopEdit->setText(QString());
}

void TripPlannerWindow::insertStop()
{
    const int at = currentStop();
    if (at < 0 || stopEdit->text().trimmed().isEmpty()) {
        stopEdit->setFocus();
        return;
    }
    const std::optional<Stop> stop = typedStop();
    if (!stop)
        return;
    TripState after = TripState::of(*trip_);
    const QString before = stopWithAirport(after.stops[at]);
    after.stops.insert(at, *stop);
    if (!change(QStringLiteral("Insert %1").arg(stopWithAirport(*stop)), after,
                QStringLiteral("%1 inserted before %2.").arg(stopWithAirport(*stop), before)))
        return;
    clearStopBox();
    selectStop(at);
}

void TripPlannerWindow::removeStops()
{
    const QList<int> positions = highlightedStops();
    if (positions.isEmpty())
        return;
    TripState after = TripState::of(*trip_);
    for (auto p = positions.crbegin(); p != positions.crend(); ++p)
        after.stops.removeAt(*p);
    const QString one = stopWithAirport(trip_->stops()[positions.first()]);
    const bool single = positions.size() == 1;
    if (!change(single ? QStringLiteral("Remove %1").arg(one)
                       : QStringLiteral("Remove %1").arg(stopsCount(int(positions.size()))),
                after,
                single ? QStringLiteral("%1 removed.").arg(one)
                       : QStringLiteral("%1 removed.").arg(stopsCount(int(positions.size())))))
        return;
    selectStop(std::min(positions.first(), int(trip_->stops().size()) - 1));
}

void TripPlannerWindow::moveStop(int by)
{
    const int at = currentStop();
    const int to = at + by;
    if (at < 0 || to < 0 || to >= trip_->stops().size())
        return;
    TripState after = TripState::of(*trip_);
    const QString label = stopWithAirport(after.stops[at]);
    after.stops.move(at, to);
    const QString way = by < 0 ? QStringLiteral("Up") : QStringLiteral("Down");
    if (change(QStringLiteral("Move %1 %2").arg(label, way), after,
               QStringLiteral("%1 moved %2.").arg(label, way.toLower())))
        selectStop(to);
}

void TripPlannerWindow::goBackToStart()
{
    if (!trip_->canGoBackToStart())
        return;
    TripState after = TripState::of(*trip_);
    after.stops.append(after.stops.first());
    if (!change(QStringLiteral("Back to Start"), after, {}))
        return;
    const int last = int(trip_->stops().size()) - 1;
    selectStop(last);
    say(legSaid(last - 1) + QStringLiteral(", added."), true);
}

void TripPlannerWindow::changeDate(QDate date)
{
    TripState after = TripState::of(*trip_);
    after.date = date;
    if (!change(QStringLiteral("Change the Date"), after, {}))
        return;
    QStringList said{QStringLiteral("Date of the trip: %1.").arg(tripDateText(date))};
    said << clockChangesOn(trip_->stops(), date);
    say(said.join(' '));
}

bool TripPlannerWindow::takeStops(const QList<Stop>& stops, const QStringList& left)
{
    showPlanner();
    if (!maybeSave())
        return false;
    // Stops the same airport twice in a row (a city and its airport's code) become one.
    QList<Stop> taken;
    for (const Stop& stop : stops)
        if (taken.isEmpty() || taken.last().code != stop.code)
            taken.append(stop);
    TripState after = TripState::of(*trip_);
    after.stops = taken;
    change(QStringLiteral("Take the Mileage Trip"), after,
           QStringLiteral("The Mileage page's trip, %1.").arg(stopsCount(int(taken.size()))));
    selectStop(int(taken.size()) - 1);
    // A trip line may name a place no record places.
    if (!left.isEmpty())
        showMessage(this, QStringLiteral("Left out of the trip: %1 Type the stop in its place.")
                              .arg(left.join(' ')));
    return true;
}

void TripPlannerWindow::newTrip()
{
    if (!maybeSave())
        return;
    trip_->clear();
    trip_->setName({});
    trip_->setDate(QDate::currentDate());
    undoStack_->clear();
    filePath_.clear();
    updateTitle();
    say(QStringLiteral("New trip."));
    stopEdit->setFocus();
}

void TripPlannerWindow::openTrip()
{
    if (!maybeSave())
        return;
    const QString path =
        chooseFile(QStringLiteral("Open Trip"), QStringLiteral("Trip files (*.csv)"), "csv", false);
    if (path.isEmpty())
        return;
    // A file that is no trip leaves the open trip as it was.
    const TripFileContents contents = readTripFile(path);
    if (!contents.error.isEmpty()) {
        showMessage(this, QStringLiteral("%1 cannot be opened as a trip. %2")
                              .arg(QDir::toNativeSeparators(path), contents.error));
        return;
    }
    const TripState after{contents.stops, contents.date, contents.name};
    const QString name = QFileInfo(path).fileName();
    change(QStringLiteral("Open %1").arg(name), after, {});
    filePath_ = path;
    undoStack_->setClean();
    updateTitle();
    selectStop(int(trip_->stops().size()) - 1);
    say(QStringLiteral("Opened %1: %2.").arg(name, stopsCount(int(trip_->stops().size()))), true);
}

bool TripPlannerWindow::saveTrip()
{
    return filePath_.isEmpty() ? saveTripAs() : writeTo(filePath_);
}

bool TripPlannerWindow::saveTripAs()
{
    const QString path =
        chooseFile(QStringLiteral("Save Trip"), QStringLiteral("Trip files (*.csv)"), "csv", true);
    return !path.isEmpty() && writeTo(path);
}

bool TripPlannerWindow::writeTo(const QString& path)
{
    QString error;
    if (!writeTripFile(path, trip_->stops(), trip_->date(), trip_->name(), &error)) {
        showMessage(this, QStringLiteral("The trip could not be saved. %1").arg(error));
        return false;
    }
    filePath_ = path;
    undoStack_->setClean();
    updateTitle();
    say(QStringLiteral("Saved %1.").arg(QFileInfo(path).fileName()));
    return true;
}

void TripPlannerWindow::print()
{
    QString error;
    SheetOutput* output = sheetOutput(&error);
    if (!output) {
        showMessage(this, QStringLiteral("The trip cannot be printed. %1").arg(error));
        return;
    }
    if (output->printWithDialog(
            this, [this](QPagedPaintDevice& page) { printSheet(page, *trip_, mapView->map()); }))
        say(QStringLiteral("The trip was sent to the printer."));
}

void TripPlannerWindow::printPreview()
{
    QString error;
    SheetOutput* output = sheetOutput(&error);
    if (!output) {
        showMessage(this, QStringLiteral("The trip cannot be printed. %1").arg(error));
        return;
    }
    output->printWithPreview(
        this, [this](QPagedPaintDevice& page) { printSheet(page, *trip_, mapView->map()); });
}

void TripPlannerWindow::savePdf()
{
    const QString path =
        chooseFile(QStringLiteral("Save as PDF"), QStringLiteral("PDF files (*.pdf)"), "pdf", true);
    if (path.isEmpty())
        return;
    QString error;
    if (!writePdf(path, *trip_, mapView->map(), &error))
        showMessage(this, QStringLiteral("The trip could not be saved. %1").arg(error));
    else
        say(QStringLiteral("Saved as PDF: %1.").arg(QFileInfo(path).fileName()));
}

void TripPlannerWindow::saveSvg()
{
    const QString path =
        chooseFile(QStringLiteral("Save as SVG"), QStringLiteral("SVG files (*.svg)"), "svg", true);
    if (path.isEmpty())
        return;
    QString error;
    if (!writeSvg(path, *trip_, mapView->map(), &error))
        showMessage(this, QStringLiteral("The trip could not be saved. %1").arg(error));
    else
        say(QStringLiteral("Saved as SVG: %1.").arg(QFileInfo(path).fileName()));
}

void TripPlannerWindow::copyTable()
{
    QGuiApplication::clipboard()->setText(tripTable(*trip_));
    say(QStringLiteral("The trip's table was copied: %1 legs.").arg(trip_->size()));
}

QList<int> TripPlannerWindow::highlightedStops() const
{
    QList<int> rows;
    for (const QModelIndex& index : stopList->selectionModel()->selectedIndexes())
        rows.append(index.row());
    if (rows.isEmpty() && currentStop() >= 0)
        rows.append(currentStop());
    std::sort(rows.begin(), rows.end());
    return rows;
}

int TripPlannerWindow::currentStop() const
{
    return stopList->currentIndex().isValid() ? stopList->currentIndex().row() : -1;
}

void TripPlannerWindow::selectStop(int position)
{
    const QModelIndex index = trip_->stopsModel()->index(position, 0);
    stopList->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
    updateButtons();
}

void TripPlannerWindow::updateButtons()
{
    const int stop = currentStop();
    const int count = int(trip_->stops().size());
    insertButton->setEnabled(stop >= 0);
    removeButton->setEnabled(stop >= 0);
    upButton->setEnabled(stop > 0);
    downButton->setEnabled(stop >= 0 && stop + 1 < count);
    backButton->setEnabled(trip_->canGoBackToStart());
}

void TripPlannerWindow::showTotal()
{
    totalLabel->setText(trip_->totalText());
}

void TripPlannerWindow::showDetails()
{
    dateField->setDate(trip_->date());
    const QStringList changes = clockChangesOn(trip_->stops(), trip_->date());
    clockChangeLabel->setText(changes.join(' '));
    clockChangeLabel->setVisible(!changes.isEmpty());
    mapView->showTrip(*trip_);
    updateButtons();
    updateTitle();
}

void TripPlannerWindow::updateTitle()
{
    QString name =
        filePath_.isEmpty() ? QStringLiteral("Untitled") : QFileInfo(filePath_).fileName();
    if (!trip_->name().isEmpty())
        name = trip_->name() + QStringLiteral(" (") + name + ')';
    setWindowTitle(name + QStringLiteral("[*] - Trip Planner"));
    setWindowModified(!undoStack_->isClean());
}

void TripPlannerWindow::say(const QString& text, bool withTotal)
{
    const QString total = withTotal && !trip_->totalText().isEmpty()
                              ? TripLegTable::totalCaption() + ' ' + trip_->totalText()
                              : QString();
    statusBar()->showMessage(total.isEmpty() ? text : text + ' ' + total);
    announcer_->announce(text, total);
}

QString TripPlannerWindow::chooseFile(const QString& caption, const QString& filter,
                                      const QString& suffix, bool saving)
{
    QFileDialog dialog(this, caption, QString(), filter);
    dialog.setAcceptMode(saving ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(saving ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.setDefaultSuffix(suffix);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().first();
}

} // namespace skylore
