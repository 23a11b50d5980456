#include "FindTownDialog.h"

#include "controls/Accessibility.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTreeWidget>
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

// What a screen reader says after an answer, as a sighted user tells it from the text.
QString kindOf(const SearchAnswer& a)
{
    switch (a.kind) {
    case SearchAnswer::Kind::Airport:
        return QStringLiteral("airport");
    case SearchAnswer::Kind::ZipCode:
        return a.finderIndex < 0 ? QStringLiteral("ZIP code, town not in the Airport Finder")
                                 : QStringLiteral("ZIP code");
    case SearchAnswer::Kind::Town:
        break;
    }
    return a.finderIndex < 0 ? QStringLiteral("town not in the Airport Finder")
                             : QStringLiteral("town");
}

enum AroundColumn { Code, Name, Miles, Direction, Kind };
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

    typed_ = new QLineEdit(this);
    QLabel* typedHeading = labelFor(
        typed_, "txtTown", "&Town, ZIP code or airport:",
        "Type a town and its state (Bellevue, NE), a ZIP code (98004), or an airport's code "
        "(SEA) or name (O'Hare); St. and Saint are the same word, accents and hyphens may be "
        "left out. Up and Down move through the matches, Enter shows the one highlighted.");
    answerList_ = new QListWidget(this);
    answersHeading_ = labelFor(
        answerList_, "lstTowns", kMatches,
        "Enter or a double-click shows a town in the Airport Finder, an airport in the code "
        "decoder.");
    status_ = new QLabel(this);
    status_->setObjectName("lblMatches");

    aroundList_ = new QTreeWidget(this);
    aroundList_->setRootIsDecorated(false);
    aroundList_->setHeaderLabels({"Code", "Airport", "Miles", "Direction", "Kind"});
    aroundList_->headerItem()->setToolTip(
        Direction, "Where the town lies as seen from the airport, as in the Airport Finder");
    aroundList_->header()->setStretchLastSection(false);
    aroundList_->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    aroundList_->header()->setSectionResizeMode(Name, QHeaderView::Stretch);
    aroundList_->setFocusPolicy(Qt::TabFocus);
    aroundHeading_ = labelFor(
        aroundList_, "lstAround", "&Airports around:",
        "Served airports within about 100 miles of the highlighted town, nearest first: code, "
        "name, miles, where the town lies as seen from the airport, and kind.");
    aroundHeading_->setWordWrap(true);

    auto* buttons = new QDialogButtonBox(this);
    showButton_ = buttons->addButton("&Show in Airport Finder", QDialogButtonBox::AcceptRole);
    showButton_->setObjectName("cmdShow");
    showButton_->setDefault(true);
    QPushButton* closeButton = buttons->addButton(QDialogButtonBox::Close);
    closeButton->setObjectName("cmdClose");

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(typedHeading);
    layout->addWidget(typed_);
    layout->addWidget(answersHeading_);
    layout->addWidget(answerList_, 3);
    layout->addWidget(status_);
    layout->addWidget(aroundHeading_);
    layout->addWidget(aroundList_, 2);
    layout->addWidget(buttons);
    resize(520, 520);

    typed_->installEventFilter(this);
    connect(typed_, &QLineEdit::textChanged, this, &FindTownDialog::findAnswers);
    connect(answerList_, &QListWidget::currentRowChanged, this, &FindTownDialog::showAround);
    connect(answerList_, &QListWidget::itemDoubleClicked, this, &FindTownDialog::chooseAnswer);
    connect(showButton_, &QPushButton::clicked, this, &FindTownDialog::chooseAnswer);
    connect(closeButton, &QPushButton::clicked, this, &FindTownDialog::close);
    findAnswers();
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
    showButton_->setEnabled(!answers_.isEmpty());

    // A screen reader hears the list's name change with its heading.
    answersHeading_->setText(result.suggestions ? kDidYouMean : kMatches);
    answerList_->setAccessibleName(withoutAccessKey(answersHeading_->text()).chopped(1));
    const qsizetype n = result.total;
    QString status;
    if (typed_->text().trimmed().isEmpty())
        status.clear();
    else if (n == 0)
        status = QStringLiteral("No town, ZIP code or airport matches.");
    else if (result.suggestions)
        status = QStringLiteral("No town matches; %1 one letter away.")
                     .arg(n == 1 ? QStringLiteral("this one is") : QStringLiteral("these are"));
    else if (n > answers_.size())
        status = QStringLiteral("The first %1 of %2 matches.").arg(answers_.size()).arg(n);
    else
        status = n == 1 ? QStringLiteral("1 match") : QStringLiteral("%1 matches").arg(n);
    status_->setText(status);
    showAround();
}

void FindTownDialog::showAround()
{
    aroundList_->clear();
    const SearchAnswer* a = currentAnswer();
    if (!a) {
        aroundHeading_->setText(QStringLiteral("&Airports around:"));
        return;
    }
    const QString town = a->kind == SearchAnswer::Kind::ZipCode ? a->text.mid(6) : a->text;
    if (a->kind == SearchAnswer::Kind::Airport) {
        aroundHeading_->setText(
            QStringLiteral("&Airports around: Enter shows %1 in the code decoder.")
                .arg(a->text.left(3)));
        return;
    }
    if (!search_.isPlaced(*a)) {
        aroundHeading_->setText(
            QStringLiteral("&Airports around: no public record places %1, so none are listed.")
                .arg(town));
        return;
    }
    const QList<NearbyAirport> around = search_.airportsAround(*a);
    const QString finder = a->finderIndex < 0
                               ? QStringLiteral("the Airport Finder does not list this town")
                               : QStringLiteral("the Airport Finder's row names the airport "
                                                "that serves it");
    aroundHeading_->setText(
        around.isEmpty()
            ? QStringLiteral("&Airports around %1: none of the airports the Airport Finder "
                             "lists lies within %2 miles (%3).")
                  .arg(town)
                  .arg(PlaceSearch::kAroundMiles)
                  .arg(finder)
            : QStringLiteral("&Airports around %1, the wider view: served airports within %2 "
                             "miles, nearest first (%3).")
                  .arg(town)
                  .arg(PlaceSearch::kAroundMiles)
                  .arg(finder));
    for (const NearbyAirport& n : around) {
        auto* item = new QTreeWidgetItem(
            aroundList_, {n.code, n.name, QString::number(n.miles), n.direction, n.kind});
        item->setTextAlignment(Miles, Qt::AlignRight | Qt::AlignVCenter);
        item->setData(Code, Qt::AccessibleTextRole,
                      QStringLiteral("%1 %2, %3 miles, the town lies %4, %5")
                          .arg(n.code, n.name)
                          .arg(n.miles)
                          .arg(n.direction, n.kind));
    }
    // No current row is set here: a list that changes its current row away from the focus is
    // read out by a screen reader in place of the answer being typed. The list takes its first
    // row as current when it is tabbed into.
}

const SearchAnswer* FindTownDialog::currentAnswer() const
{
    const int row = answerList_->currentRow();
    return row >= 0 && row < answers_.size() ? &answers_[row] : nullptr;
}

void FindTownDialog::chooseAnswer()
{
    const SearchAnswer* a = currentAnswer();
    if (!a)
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
