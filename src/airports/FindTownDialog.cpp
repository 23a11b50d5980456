#include "FindTownDialog.h"

#include "controls/Accessibility.h"
#include "controls/Announcer.h"
#include "controls/Centring.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace skylore {

namespace {
// The label above a control, whose caption (without its access key and colon) names the
// control for a screen reader; the description says how to work it.
QLabel* labelFor(QWidget* control, const char* name, const QString& caption,
                 const QString& description)
{
    control->setObjectName(name);
    control->setAccessibleName(withoutAccessKey(caption).chopped(1));
    control->setAccessibleDescription(description);
    auto* label = new QLabel(caption, control->parentWidget());
    label->setBuddy(control);
    return label;
}

const QString kMatches = QStringLiteral("&Matches:");
const QString kDidYouMean = QStringLiteral("Did you &mean:");
const QString kAround = QStringLiteral("&Airports around:");
const QString kNoMatch = QStringLiteral("No town, ZIP code or airport matches.");

QString noBlockFor(const SearchAnswer& a)
{
    return QStringLiteral("the Airport Finder's 50 states have no block for %1").arg(a.region);
}

// What a screen reader says after an answer, as a sighted user tells it from the text.
QString kindOf(const SearchAnswer& a)
{
    if (a.kind == SearchAnswer::Kind::Airport)
        return QStringLiteral("airport");
    const QString kind =
        a.kind == SearchAnswer::Kind::ZipCode ? QStringLiteral("ZIP code") : QStringLiteral("town");
    if (!a.region.isEmpty())
        return kind + QStringLiteral("; ") + noBlockFor(a);
    if (a.finderIndex < 0)
        return kind == u"town" ? QStringLiteral("town not in the Airport Finder")
                               : kind + QStringLiteral(", town not in the Airport Finder");
    return kind;
}

// The town or airport an answer names, as the heading of the airports around says it.
QString placeOf(const SearchAnswer& a)
{
    switch (a.kind) {
    case SearchAnswer::Kind::Airport:
        return a.text.left(3);
    case SearchAnswer::Kind::ZipCode:
        return a.text.mid(6);
    case SearchAnswer::Kind::Town:
        break;
    }
    return a.text;
}

// The heading over the airports around an answer: what they are and, for a town, what the
// Airport Finder says of it.
QString aroundHeading(const SearchAnswer& a, bool any)
{
    const QString place = placeOf(a);
    const QString within = QStringLiteral("within %1 miles").arg(PlaceSearch::kAroundMiles);
    if (a.kind == SearchAnswer::Kind::Airport)
        return (any ? QStringLiteral("&Airports around %1 %2, airline airports first")
                    : QStringLiteral("&Airports around %1: no other served airport lies %2"))
                   .arg(place, within) +
               QStringLiteral("; Enter shows %1 in the code decoder.").arg(place);
    const QString finder = !a.region.isEmpty() ? noBlockFor(a)
                           : a.finderIndex < 0
                               ? QStringLiteral("the Airport Finder does not list this town")
                               : QStringLiteral("the Airport Finder's row names the airport that "
                                                "serves it");
    return (any ? QStringLiteral("&Airports around %1 %2, airline airports nearest first, "
                                 "then commuter fields and seaplane bases (%3).")
                : QStringLiteral("&Airports around %1: none of the airports the Airport Finder "
                                 "weighs lies %2 (%3)."))
        .arg(place, within, finder);
}

enum AroundColumn { Code, Name, Distance, Kind };
} // namespace

FindTownDialog::FindTownDialog(QWidget* owner) : QDialog(owner)
{
    setObjectName("frmFindTown");
    setWindowTitle("Find a Town");
    // An owned dialog is transient for its owner on X11 and Wayland alike: it stays above the
    // main window and goes with it, while the main window still takes input.
    setModal(false);
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    // Unloaded when it closes, as every window of the program is.
    setAttribute(Qt::WA_DeleteOnClose);
    announcer_ = new Announcer(this);

    auto* buttons = new QDialogButtonBox(this);
    showButton_ = buttons->addButton("&Show in Airport Finder", QDialogButtonBox::AcceptRole);
    showButton_->setObjectName("cmdShow");
    showButton_->setDefault(true);
    QPushButton* closeButton = buttons->addButton(QDialogButtonBox::Close);
    closeButton->setObjectName("cmdClose");

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(makeForm(), 1);
    layout->addWidget(buttons);
    // On a screen smaller than this the window shrinks to the work area, the lists first.
    resize(520, 520);
    centreOnScreen(this);

    typed_->installEventFilter(this);
    connect(typed_, &QLineEdit::textChanged, this, &FindTownDialog::findAnswers);
    connect(answerList_, &QListWidget::currentRowChanged, this, &FindTownDialog::showAround);
    connect(answerList_, &QListWidget::itemDoubleClicked, this, &FindTownDialog::chooseAnswer);
    connect(showButton_, &QPushButton::clicked, this, &FindTownDialog::chooseAnswer);
    connect(closeButton, &QPushButton::clicked, this, &FindTownDialog::close);
    findAnswers();
}

// The box, the answers and the airports around, one above the other.
QWidget* FindTownDialog::makeForm()
{
    auto* form = new QWidget;
    typed_ = new QLineEdit(form);
    // A person types a few words; a longer text would name nothing.
    typed_->setMaxLength(int(PlaceSearch::kMaxTyped));
    QLabel* typedHeading = labelFor(
        typed_, "txtTown", "&Town, ZIP code or airport:",
        "Type a town and its state (Bellevue, NE), a ZIP code (98004), or an airport's code "
        "(SEA) or name (O'Hare); St. and Saint are the same word, so are Mt and Mount, Ft and "
        "Fort; accents and hyphens may be left out. Up and Down move through the matches, "
        "Enter shows the one highlighted.");
    answerList_ = new QListWidget(form);
    answersHeading_ = labelFor(
        answerList_, "lstTowns", kMatches,
        "Enter or a double-click shows a town in the Airport Finder, an airport in the code "
        "decoder.");
    status_ = new QLabel(form);
    status_->setObjectName("lblMatches");

    aroundTable_ = new QTableWidget(0, 4, form);
    aroundTable_->setHorizontalHeaderLabels({"Code", "Airport", "From the town", "Kind"});
    aroundTable_->horizontalHeaderItem(Distance)->setToolTip(
        "The miles to the airport, and the direction in which it lies as seen from the town or "
        "airport highlighted above");
    aroundTable_->verticalHeader()->hide();
    aroundTable_->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    aroundTable_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    aroundTable_->setSelectionBehavior(QAbstractItemView::SelectRows);
    aroundTable_->setSelectionMode(QAbstractItemView::SingleSelection);
    aroundTable_->setShowGrid(false);
    aroundTable_->setWordWrap(false);
    aroundTable_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    aroundTable_->horizontalHeader()->setSectionResizeMode(Name, QHeaderView::Stretch);
    aroundTable_->setFocusPolicy(Qt::TabFocus);
    // Tab leaves the table, as it leaves the list above; the arrows move within it.
    aroundTable_->setTabKeyNavigation(false);
    aroundHeading_ = labelFor(
        aroundTable_, "lstAround", kAround,
        "Served airports within about 100 miles of the highlighted town or airport: airline "
        "airports nearest first, then commuter fields and seaplane bases; each with its code, "
        "name, the miles to it and the direction in which it lies, and its kind.");
    aroundHeading_->setWordWrap(true);
    sayCurrentItemOnEntry(aroundTable_);

    auto* layout = new QVBoxLayout(form);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(typedHeading);
    layout->addWidget(typed_);
    layout->addWidget(answersHeading_);
    layout->addWidget(answerList_, 3);
    layout->addWidget(status_);
    layout->addWidget(aroundHeading_);
    layout->addWidget(aroundTable_, 2);
    return form;
}

void FindTownDialog::showFinder()
{
    typed_->selectAll();
    typed_->setFocus();
    show();
    raise();
    activateWindow();
}

void FindTownDialog::findAnswers()
{
    const SearchResult result = search_.find(typed_->text());
    answers_ = result.answers;
    const QSignalBlocker quiet(answerList_);
    answerList_->clear();
    for (const SearchAnswer& a : answers_) {
        auto* item = new QListWidgetItem(a.text, answerList_);
        item->setData(Qt::AccessibleTextRole, a.text + QStringLiteral(", ") + kindOf(a));
    }
    if (!answers_.isEmpty())
        answerList_->setCurrentRow(0);

    // A screen reader hears the list's name change with its heading.
    answersHeading_->setText(result.suggestions ? kDidYouMean : kMatches);
    answerList_->setAccessibleName(withoutAccessKey(answersHeading_->text()).chopped(1));
    showStatus(result);
    showAround();
}

// How many answers there are. That none match, or only towns a letter or two away, is also
// said to a screen reader, once as it comes: the focus stays in the box, where the list's
// changes are not read.
void FindTownDialog::showStatus(const SearchResult& result)
{
    const qsizetype n = result.total;
    QString status;
    if (typed_->text().trimmed().isEmpty())
        status.clear();
    else if (n == 0)
        status = kNoMatch;
    else if (result.suggestions)
        status = QStringLiteral("No town matches; %1 a letter or two away.")
                     .arg(n == 1 ? QStringLiteral("this one is") : QStringLiteral("these are"));
    else if (n > answers_.size())
        status = QStringLiteral("The first %1 of %2 matches.").arg(answers_.size()).arg(n);
    else
        status = n == 1 ? QStringLiteral("1 match") : QStringLiteral("%1 matches").arg(n);
    const bool news = status != status_->text() && (n == 0 || result.suggestions);
    status_->setText(status);
    if (news && !status.isEmpty())
        announcer_->announce(status);
}

void FindTownDialog::showAround()
{
    const SearchAnswer* a = currentAnswer();
    showButton_->setEnabled(canShow(a));
    if (!a) {
        aroundHeading_->setText(kAround);
        fillAround({});
        return;
    }
    if (!search_.isPlaced(*a)) {
        aroundHeading_->setText(
            QStringLiteral("&Airports around: no public record places %1, so none are listed.")
                .arg(placeOf(*a)));
        fillAround({});
        return;
    }
    const QList<NearbyAirport> around = search_.airportsAround(*a);
    aroundHeading_->setText(aroundHeading(*a, !around.isEmpty()));
    aroundTable_->horizontalHeaderItem(Distance)->setText(a->kind == SearchAnswer::Kind::Airport
                                                              ? QStringLiteral("From the airport")
                                                              : QStringLiteral("From the town"));
    fillAround(around);
}

// One row an airport: a screen reader reads the row once, cell by cell, with the miles and
// the direction spelt out.
void FindTownDialog::fillAround(const QList<NearbyAirport>& around)
{
    aroundTable_->setRowCount(0);
    aroundTable_->setRowCount(int(around.size()));
    for (int row = 0; row < around.size(); ++row) {
        const NearbyAirport& n = around[row];
        const QString distance = QStringLiteral("%1 mi %2").arg(n.miles).arg(n.direction);
        const QStringList cells{n.code, n.name, distance, n.kind};
        for (int column = 0; column < cells.size(); ++column)
            aroundTable_->setItem(row, column, new QTableWidgetItem(cells[column]));
        aroundTable_->item(row, Distance)
            ->setData(Qt::AccessibleTextRole,
                      QStringLiteral("%1 miles, lies %2").arg(n.miles).arg(n.direction));
        aroundTable_->item(row, Distance)->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    // No current row is set here: a table view reports a new current cell to a screen reader
    // as the focus even while the focus is elsewhere, and it would be read out in place of
    // the answer being typed. Tabbed into, the table takes its first row as current and says
    // it.
}

const SearchAnswer* FindTownDialog::currentAnswer() const
{
    const int row = answerList_->currentRow();
    return row >= 0 && row < answers_.size() ? &answers_[row] : nullptr;
}

// A place outside the Finder's 50 states has no page to be shown on.
bool FindTownDialog::canShow(const SearchAnswer* answer) const
{
    return answer && (answer->kind == SearchAnswer::Kind::Airport || answer->position >= 0);
}

void FindTownDialog::chooseAnswer()
{
    const SearchAnswer* a = currentAnswer();
    if (!canShow(a))
        return;
    const SearchAnswer chosen = *a;
    close();
    if (chosen.kind == SearchAnswer::Kind::Airport)
        emit airportChosen(chosen.decodeRow);
    else
        emit townChosen(chosen.position, chosen.finderIndex);
}

// Up and Down in the box move through the answers, so the hand stays on the keys while the
// list narrows.
bool FindTownDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == typed_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_PageUp ||
            key == Qt::Key_PageDown) {
            QCoreApplication::sendEvent(answerList_, event);
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace skylore
