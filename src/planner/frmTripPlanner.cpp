#include "frmTripPlanner.h"

#include "controls/Accessibility.h"
#include "controls/MessageBox.h"
#include "core/TripFile.h"
#include "SheetOutput.h"
#include "TripMapView.h"
#include "TripPlan.h"
#include "TripSheet.h"

#include <QClipboard>
#include <QDateEdit>
#include <QFileDialog>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPagedPaintDevice>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

namespace skylore {

namespace {

const char* const kLegColumns[] = {"From", "To", "Miles", "Clock", "Estimated"};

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

} // namespace

frmTripPlanner::frmTripPlanner(QWidget* owner) : QMainWindow(owner, Qt::Window)
{
    setObjectName("frmTripPlanner");
    setWindowTitle(QStringLiteral("Trip Planner"));
    setAttribute(Qt::WA_DeleteOnClose, false);

    auto* client = new QWidget(this);
    setCentralWidget(client);

    txtStop = new QLineEdit(client);
    txtStop->setObjectName("txtStop");
    txtStop->setPlaceholderText(QStringLiteral("City or airport code"));
    QLabel* lblStop = heading(client, "lblStop", QStringLiteral("&Stop:"), txtStop);
    cmdAdd = button(client, "cmdAdd", QStringLiteral("&Add"));
    cmdAdd->setDefault(true);

    lstStops = new QListWidget(client);
    lstStops->setObjectName("lstStops");
    QLabel* lblStops =
        heading(client, "lblStops", QStringLiteral("Stops in tra&vel order:"), lstStops);
    cmdInsert = button(client, "cmdInsert", QStringLiteral("&Insert Before"));
    cmdRemove = button(client, "cmdRemove", QStringLiteral("&Remove"));
    cmdUp = button(client, "cmdUp", QStringLiteral("Move &Up"));
    cmdDown = button(client, "cmdDown", QStringLiteral("Move &Down"));
    cmdBackToStart = button(client, "cmdBackToStart", QStringLiteral("&Back to start"));

    dtpDate = new QDateEdit(QDate::currentDate(), client);
    dtpDate->setObjectName("dtpDate");
    dtpDate->setCalendarPopup(true);
    QLabel* lblDate = heading(client, "lblDate", QStringLiteral("Da&te of the trip:"), dtpDate);

    legs_ = new QStandardItemModel(0, 5, this);
    for (int c = 0; c < 5; ++c)
        legs_->setHeaderData(c, Qt::Horizontal, QString::fromLatin1(kLegColumns[c]));
    grdLegs = new QTableView(client);
    grdLegs->setObjectName("grdLegs");
    grdLegs->setModel(legs_);
    grdLegs->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdLegs->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdLegs->setTabKeyNavigation(false);
    grdLegs->verticalHeader()->hide();
    grdLegs->setWordWrap(false);
    grdLegs->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    for (int c = 2; c < 5; ++c)
        grdLegs->horizontalHeader()->setSectionResizeMode(c, QHeaderView::Interactive);
    QLabel* lblLegs = heading(client, "lblLegs", QStringLiteral("&Legs:"), grdLegs);

    auto* lblTotalCaption = new QLabel(QStringLiteral("Trip Total:"), client);
    lblTotalCaption->setObjectName("lblTotalCaption");
    lblTotal = new QLabel(client);
    lblTotal->setObjectName("lblTotal");
    lblTotalCaption->setBuddy(lblTotal);
    QFont bold = lblTotal->font();
    bold.setBold(true);
    lblTotal->setFont(bold);
    lblTotal->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    lblTotal->setFocusPolicy(Qt::StrongFocus);
    lblTotal->setAccessibleDescription(QStringLiteral("The sum of the legs' miles"));
    auto* lblEstimated = new QLabel(
        QStringLiteral("Flying times are estimated: 30 minutes plus the miles at 500 mph."),
        client);
    lblEstimated->setObjectName("lblEstimated");

    mapTrip = new TripMapView(client);

    auto* stopRow = new QHBoxLayout;
    stopRow->addWidget(lblStop);
    stopRow->addWidget(txtStop, 1);
    stopRow->addWidget(cmdAdd);
    auto* stopButtons = new QHBoxLayout;
    for (QPushButton* b : {cmdInsert, cmdRemove, cmdUp, cmdDown, cmdBackToStart})
        stopButtons->addWidget(b);
    auto* dateRow = new QHBoxLayout;
    dateRow->addWidget(lblDate);
    dateRow->addWidget(dtpDate);
    dateRow->addStretch(1);
    auto* totalRow = new QHBoxLayout;
    totalRow->addWidget(lblTotalCaption);
    totalRow->addWidget(lblTotal, 1);

    auto* left = new QVBoxLayout;
    left->addLayout(stopRow);
    left->addWidget(lblStops);
    left->addWidget(lstStops, 1);
    left->addLayout(stopButtons);
    auto* right = new QVBoxLayout;
    right->addLayout(dateRow);
    right->addWidget(lblLegs);
    right->addWidget(grdLegs, 1);
    right->addLayout(totalRow);
    right->addWidget(lblEstimated);
    auto* grid = new QGridLayout(client);
    grid->addLayout(left, 0, 0);
    grid->addLayout(right, 0, 1);
    grid->addWidget(mapTrip, 1, 0, 1, 2);
    grid->setRowStretch(1, 1);
    grid->setColumnStretch(1, 1);

    buildMenus();
    connect(cmdAdd, &QPushButton::clicked, this, &frmTripPlanner::cmdAdd_Click);
    connect(txtStop, &QLineEdit::returnPressed, this, &frmTripPlanner::cmdAdd_Click);
    connect(cmdInsert, &QPushButton::clicked, this, &frmTripPlanner::cmdInsert_Click);
    connect(cmdRemove, &QPushButton::clicked, this, &frmTripPlanner::cmdRemove_Click);
    connect(cmdUp, &QPushButton::clicked, this, &frmTripPlanner::cmdUp_Click);
    connect(cmdDown, &QPushButton::clicked, this, &frmTripPlanner::cmdDown_Click);
    connect(cmdBackToStart, &QPushButton::clicked, this, &frmTripPlanner::cmdBackToStart_Click);
    connect(lstStops, &QListWidget::currentRowChanged, this, &frmTripPlanner::updateButtons);
    connect(dtpDate, &QDateEdit::dateChanged, this, &frmTripPlanner::showTrip);

    resize(900, 720);
    showTrip();
}

// F1 is the main window's key for the help of its page too, and its shortcut reaches into
// this window, which it owns: F1 here is taken before any shortcut sees it.
bool frmTripPlanner::event(QEvent* event)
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

void frmTripPlanner::buildMenus()
{
    QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
    const auto add = [this](QMenu* menu, const char* name, const QString& caption, QKeySequence key,
                            void (frmTripPlanner::*handler)()) {
        QAction* action = menu->addAction(caption);
        action->setObjectName(name);
        action->setShortcut(key);
        connect(action, &QAction::triggered, this, handler);
        return action;
    };
    add(file, "mnuOpen", QStringLiteral("&Open Trip..."), QKeySequence::Open,
        &frmTripPlanner::mnuOpen_Click);
    add(file, "mnuSave", QStringLiteral("&Save Trip..."), QKeySequence::Save,
        &frmTripPlanner::mnuSave_Click);
    file->addSeparator();
    add(file, "mnuPrint", QStringLiteral("&Print..."), QKeySequence::Print,
        &frmTripPlanner::mnuPrint_Click);
    add(file, "mnuPdf", QStringLiteral("Save as P&DF..."),
        QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P), &frmTripPlanner::mnuPdf_Click);
    add(file, "mnuSvg", QStringLiteral("Save as S&VG..."),
        QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_G), &frmTripPlanner::mnuSvg_Click);
    file->addSeparator();
    QAction* close = file->addAction(QStringLiteral("&Close"));
    close->setObjectName("mnuClose");
    close->setShortcut(QKeySequence::Close);
    connect(close, &QAction::triggered, this, &QWidget::close);

    QMenu* edit = menuBar()->addMenu(QStringLiteral("&Edit"));
    add(edit, "mnuCopy", QStringLiteral("&Copy as Text"),
        QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C), &frmTripPlanner::mnuCopy_Click);
    QAction* help = menuBar()->addAction(QStringLiteral("&Help"));
    help->setObjectName("mnuPlannerHelp");
    connect(help, &QAction::triggered, this, &frmTripPlanner::helpRequested);
}

void frmTripPlanner::showPlanner()
{
    show();
    raise();
    activateWindow();
    txtStop->setFocus();
    txtStop->selectAll();
}

int frmTripPlanner::currentStop() const
{
    return lstStops->currentRow();
}

void frmTripPlanner::selectStop(int position)
{
    lstStops->setCurrentRow(position);
}

void frmTripPlanner::updateButtons()
{
    const int stop = currentStop();
    const int count = lstStops->count();
    cmdInsert->setEnabled(stop >= 0);
    cmdRemove->setEnabled(stop >= 0);
    cmdUp->setEnabled(stop > 0);
    cmdDown->setEnabled(stop >= 0 && stop + 1 < count);
    cmdBackToStart->setEnabled(trip_.canGoBackToStart());
}

void frmTripPlanner::showStops(const QStringList& stops)
{
    QList<Stop> found;
    QStringList left;
    for (const QString& text : stops) {
        QString why;
        if (const std::optional<Stop> stop = findStop(text, &why))
            found.append(*stop);
        else
            left << why;
    }
    trip_.setStops(found);
    showTrip();
    selectStop(int(found.size()) - 1);
    showPlanner();
    // A trip line may name a place as the published tables spell it, which no stop matches.
    if (!left.isEmpty())
        showMessage(this, QStringLiteral("Left out of the trip: %1 Type the stop in its place.")
                              .arg(left.join(' ')));
}

std::optional<Stop> frmTripPlanner::typedStop()
{
    QString why;
    const std::optional<Stop> stop = findStop(txtStop->text(), &why);
    if (!stop) {
        showMessage(this, why);
        txtStop->setFocus();
        txtStop->selectAll();
    }
    return stop;
}

void frmTripPlanner::cmdAdd_Click()
{
    if (txtStop->text().trimmed().isEmpty())
        return;
    const std::optional<Stop> stop = typedStop();
    if (!stop)
        return;
    trip_.insertStop(int(trip_.stops().size()), *stop);
    txtStop->clear();
    showTrip();
    selectStop(int(trip_.stops().size()) - 1);
}

void frmTripPlanner::cmdInsert_Click()
{
    const int at = currentStop();
    if (at < 0 || txtStop->text().trimmed().isEmpty()) {
        txtStop->setFocus();
        return;
    }
    const std::optional<Stop> stop = typedStop();
    if (!stop)
        return;
    trip_.insertStop(at, *stop);
    txtStop->clear();
    showTrip();
    selectStop(at);
}

void frmTripPlanner::cmdRemove_Click()
{
    const int at = currentStop();
    if (at < 0)
        return;
    trip_.removeStop(at);
    showTrip();
    selectStop(std::min(at, int(trip_.stops().size()) - 1));
}

void frmTripPlanner::cmdUp_Click()
{
    const int at = currentStop();
    if (at <= 0)
        return;
    trip_.moveStop(at, at - 1);
    showTrip();
    selectStop(at - 1);
}

void frmTripPlanner::cmdDown_Click()
{
    const int at = currentStop();
    if (at < 0 || at + 1 >= trip_.stops().size())
        return;
    trip_.moveStop(at, at + 1);
    showTrip();
    selectStop(at + 1);
}

void frmTripPlanner::cmdBackToStart_Click()
{
    if (!trip_.backToStart())
        return;
    showTrip();
    selectStop(int(trip_.stops().size()) - 1);
}

void frmTripPlanner::showTrip()
{
    trip_.setDate(dtpDate->date());
    planned_ = planTrip(trip_);
    const int stop = currentStop();
    lstStops->clear();
    for (const PlannedTrip::Stop& s : planned_.stops) {
        const QString zone = s.zone.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(s.zone);
        lstStops->addItem(stopLabel(s) + zone);
    }
    legs_->setRowCount(0);
    for (int i = 0; i < planned_.legs.size(); ++i) {
        const PlannedTrip::Leg& leg = planned_.legs[i];
        const PlannedTrip::Stop& from = planned_.stops[i];
        const PlannedTrip::Stop& to = planned_.stops[i + 1];
        QList<QStandardItem*> row{
            new QStandardItem(stopLabel(from)), new QStandardItem(stopLabel(to)),
            new QStandardItem(QString::number(leg.miles)), new QStandardItem(leg.clockChange),
            new QStandardItem(leg.estimated)};
        for (int c = 2; c < 5; ++c)
            row[c]->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        legs_->appendRow(row);
    }
    for (int c = 2; c < 5; ++c)
        grdLegs->resizeColumnToContents(c);
    lblTotal->setText(planned_.legs.isEmpty() ? QString() : QString::number(planned_.totalMiles()));
    mapTrip->showTrip(planned_);
    selectStop(std::min(stop, int(lstStops->count()) - 1));
    updateButtons();
}

QString frmTripPlanner::chooseFile(const QString& caption, const QString& filter,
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

void frmTripPlanner::mnuOpen_Click()
{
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
    trip_.setStops(contents.stops);
    showTrip();
    selectStop(int(trip_.stops().size()) - 1);
}

void frmTripPlanner::mnuSave_Click()
{
    const QString path =
        chooseFile(QStringLiteral("Save Trip"), QStringLiteral("Trip files (*.csv)"), "csv", true);
    QString error;
    if (!path.isEmpty() && !writeTripFile(path, trip_.stops(), trip_.date(), {}, &error))
        showMessage(this, QStringLiteral("The trip could not be saved. %1").arg(error));
}

void frmTripPlanner::mnuPrint_Click()
{
    QString error;
    SheetOutput* output = sheetOutput(&error);
    if (!output) {
        showMessage(this, QStringLiteral("The trip cannot be printed. %1").arg(error));
        return;
    }
    output->printWithPreview(
        this, [this](QPagedPaintDevice& page) { printSheet(page, planned_, mapTrip->map()); });
}

void frmTripPlanner::mnuPdf_Click()
{
    const QString path =
        chooseFile(QStringLiteral("Save as PDF"), QStringLiteral("PDF files (*.pdf)"), "pdf", true);
    QString error;
    if (!path.isEmpty() && !writePdf(path, planned_, mapTrip->map(), &error))
        showMessage(this, QStringLiteral("The trip could not be saved. %1").arg(error));
}

void frmTripPlanner::mnuSvg_Click()
{
    const QString path =
        chooseFile(QStringLiteral("Save as SVG"), QStringLiteral("SVG files (*.svg)"), "svg", true);
    QString error;
    if (!path.isEmpty() && !writeSvg(path, planned_, mapTrip->map(), &error))
        showMessage(this, QStringLiteral("The trip could not be saved. %1").arg(error));
}

void frmTripPlanner::mnuCopy_Click()
{
    QGuiApplication::clipboard()->setText(tripText(planned_));
}

} // namespace skylore
