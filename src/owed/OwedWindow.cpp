#include "OwedWindow.h"

#include "controls/Accessibility.h"
#include "controls/Announcer.h"
#include "core/OwedCommandLine.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QTimer>
#include <QVBoxLayout>

namespace skylore {

namespace {

// What the amount and the time mean in each situation; every caption keeps its access key.
struct Captions {
    OwedSituation situation;
    const char* amount;
    const char* late;
};

const Captions kCaptions[] = {
    {OwedSituation::Cancelled, "&Fare paid (USD):", "Schedule moved, &later or earlier, by:"},
    {OwedSituation::Bumped, "One-way &fare (USD):", "New arrival &late by:"},
    {OwedSituation::BagDelayed, "&Fee paid for the bag (USD):", "Bag delivered &late by:"},
    {OwedSituation::BagLost, "&Fee paid for the bag (USD):", ""},
    {OwedSituation::ExtraNotProvided, "&Fee paid for the extra (USD):", ""},
    {OwedSituation::Tarmac, "", "&Length of the tarmac delay:"},
    {OwedSituation::TwentyFourHour, "&Fare paid (USD):", ""},
    {OwedSituation::MobilityAid, "", ""},
};

const Captions& captionsOf(OwedSituation situation)
{
    for (const Captions& captions : kCaptions) {
        if (captions.situation == situation)
            return captions;
    }
    return kCaptions[0];
}

QLineEdit* lineEdit(QWidget* parent, const char* name, const QString& placeholder,
                    const QString& description)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(name);
    edit->setPlaceholderText(placeholder);
    edit->setAccessibleDescription(description);
    sayNameOnTabEntry(edit);
    return edit;
}

// The caption names the control for a screen reader, as a sighted user reads it.
void nameByCaption(QWidget* control, QLabel* caption)
{
    caption->setBuddy(control);
    control->setAccessibleName(withoutAccessKey(caption->text()).chopped(1));
}

} // namespace

OwedWindow::OwedWindow(QWidget* owner) : QDialog(owner)
{
    setObjectName("frmOwed");
    setWindowTitle("What Am I Owed?");
    setModal(false);
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    buildFields();
    txtAnswer = new QPlainTextEdit(this);
    txtAnswer->setObjectName("txtAnswer");
    txtAnswer->setReadOnly(true);
    txtAnswer->setTabChangesFocus(true);
    // Read-only text still takes the keyboard, so that a screen reader can read it line by line.
    txtAnswer->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    auto* answerHeading = new QLabel("Ans&wer:", this);
    nameByCaption(txtAnswer, answerHeading);
    txtAnswer->setAccessibleDescription(
        "What is owed, how much, by when, under which rule, and what the rule does not cover.");
    lblProblem = new QLabel(this);
    lblProblem->setObjectName("lblProblem");
    lblProblem->setWordWrap(true);
    auto* asOf = new QLabel(QStringLiteral("Rules as of %1. A guide to the rules, not legal "
                                           "advice.")
                                .arg(owedRulesAsOf()),
                            this);
    asOf->setObjectName("lblRulesAsOf");
    asOf->setWordWrap(true);

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* copy = buttons->addButton("&Copy", QDialogButtonBox::ActionRole);
    copy->setObjectName("cmdCopy");
    copy->setToolTip("Copies the answer, with the rule and the date, to paste into a claim");
    copy->setAccessibleDescription(copy->toolTip());
    QPushButton* print = buttons->addButton("P&rint...", QDialogButtonBox::ActionRole);
    print->setObjectName("cmdPrint");
    QPushButton* help = buttons->addButton(QDialogButtonBox::Help);
    help->setObjectName("cmdHelp");
    QPushButton* close = buttons->addButton(QDialogButtonBox::Close);
    close->setObjectName("cmdClose");
    // Enter in a box only answers; no button is pressed by it.
    for (QAbstractButton* button : buttons->buttons())
        static_cast<QPushButton*>(button)->setAutoDefault(false);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(lblProblem);
    layout->addWidget(answerHeading);
    layout->addWidget(txtAnswer, 1);
    layout->addWidget(asOf);
    layout->addWidget(buttons);

    announcer_ = new Announcer(this);
    // Said once typing pauses, not at every digit of a fare.
    announceLater_ = new QTimer(this);
    announceLater_->setSingleShot(true);
    announceLater_->setInterval(400);
    connect(announceLater_, &QTimer::timeout, this, &OwedWindow::announceAnswer);

    connect(cboSituation, &QComboBox::currentIndexChanged, this, &OwedWindow::showSituationFields);
    for (QLineEdit* edit : {txtFare, txtLate, txtFlightHours, txtDaysAhead})
        connect(edit, &QLineEdit::textChanged, this, &OwedWindow::showAnswer);
    connect(chkInternational, &QCheckBox::toggled, this, &OwedWindow::showSituationFields);
    connect(cboPaid, &QComboBox::currentIndexChanged, this, &OwedWindow::showAnswer);
    connect(copy, &QPushButton::clicked, this, &OwedWindow::copyAnswer);
    connect(print, &QPushButton::clicked, this, &OwedWindow::printRequested);
    connect(help, &QPushButton::clicked, this, &OwedWindow::helpRequested);
    connect(close, &QPushButton::clicked, this, &OwedWindow::close);
    auto* f1 = new QShortcut(QKeySequence::HelpContents, this);
    connect(f1, &QShortcut::activated, this, &OwedWindow::helpRequested);

    resize(600, 420);
    showSituationFields();
}

void OwedWindow::buildFields()
{
    form = new QFormLayout;
    cboSituation = new QComboBox(this);
    cboSituation->setObjectName("cboSituation");
    for (const OwedSituationName& situation : owedSituations())
        cboSituation->addItem(QString::fromLatin1(situation.title), int(situation.situation));
    auto* situationCaption = new QLabel("&Situation:", this);
    nameByCaption(cboSituation, situationCaption);
    form->addRow(situationCaption, cboSituation);

    txtFare = lineEdit(this, "txtFare", "300",
                       "In dollars, such as 300 or 299.99. Bumped: the one-way fare to your "
                       "destination or first stopover.");
    lblFare = new QLabel(this);
    form->addRow(lblFare, txtFare);
    txtLate = lineEdit(this, "txtLate", "H:MM",
                       "Hours and minutes, such as 1:30. Bumped: how much later than planned "
                       "the flight you are offered arrives; more than you can wait if none is "
                       "offered.");
    lblLate = new QLabel(this);
    form->addRow(lblLate, txtLate);
    chkInternational = new QCheckBox("&International trip", this);
    chkInternational->setObjectName("chkInternational");
    chkInternational->setAccessibleDescription(
        "A trip to or from another country; leave it clear for a trip within the United "
        "States.");
    form->addRow(chkInternational);
    txtFlightHours = lineEdit(this, "txtFlightHours", "hours",
                              "The nonstop flight between the United States and abroad, in "
                              "hours, such as 8 or 12.5.");
    auto* flightCaption = new QLabel("Nonstop flight abroad, &hours:", this);
    nameByCaption(txtFlightHours, flightCaption);
    form->addRow(flightCaption, txtFlightHours);
    cboPaid = new QComboBox(this);
    cboPaid->setObjectName("cboPaid");
    cboPaid->addItem("Not given", int(OwedPayment::NotGiven));
    cboPaid->addItem("Credit card", int(OwedPayment::CreditCard));
    cboPaid->addItem("Other: cash, check, debit card or miles", int(OwedPayment::Other));
    auto* paidCaption = new QLabel("&Paid by:", this);
    nameByCaption(cboPaid, paidCaption);
    form->addRow(paidCaption, cboPaid);
    txtDaysAhead = lineEdit(this, "txtDaysAhead", "days",
                            "How many days before the flight leaves the reservation was made.");
    auto* daysCaption = new QLabel("Booked &days before departure:", this);
    nameByCaption(txtDaysAhead, daysCaption);
    form->addRow(daysCaption, txtDaysAhead);
}

void OwedWindow::showOwed()
{
    if (const QScreen* screen = this->screen()) {
        // On a small screen the window fits the work area and its answer scrolls.
        resize(size().boundedTo(screen->availableGeometry().size() - QSize(16, 48)));
    }
    show();
    raise();
    activateWindow();
    cboSituation->setFocus();
}

void OwedWindow::showSituationFields()
{
    const auto situation = OwedSituation(cboSituation->currentData().toInt());
    const OwedInputs inputs = owedInputs(situation);
    const Captions& captions = captionsOf(situation);
    lblFare->setText(QString::fromLatin1(captions.amount));
    lblLate->setText(QString::fromLatin1(captions.late));
    nameByCaption(txtFare, lblFare);
    nameByCaption(txtLate, lblLate);
    form->setRowVisible(txtFare, inputs.amount);
    form->setRowVisible(txtLate, inputs.late);
    form->setRowVisible(chkInternational, inputs.international);
    form->setRowVisible(txtFlightHours, inputs.flightHours && chkInternational->isChecked());
    form->setRowVisible(cboPaid, inputs.paid);
    form->setRowVisible(txtDaysAhead, inputs.daysAhead);
    showAnswer();
}

OwedQuestion OwedWindow::question(QStringList* problems) const
{
    OwedQuestion q;
    q.situation = OwedSituation(cboSituation->currentData().toInt());
    const OwedInputs inputs = owedInputs(q.situation);
    q.international = inputs.international && chkInternational->isChecked();
    q.paid = inputs.paid ? OwedPayment(cboPaid->currentData().toInt()) : OwedPayment::NotGiven;
    // Each box is read as the command line reads its option, so that both answer alike.
    const auto read = [&](bool wanted, QLineEdit* edit, const char* option, QWidget* caption) {
        const QString typed = edit->text().trimmed();
        if (!wanted || typed.isEmpty())
            return;
        const QString what = withoutAccessKey(qobject_cast<QLabel*>(caption)->text()).chopped(1);
        const std::string error = readOwedValue(option, typed.toStdString(), q, what.toStdString());
        if (!error.empty())
            *problems << QString::fromStdString(error);
    };
    read(inputs.amount, txtFare, "--fare", lblFare);
    read(inputs.late, txtLate, "--late", lblLate);
    read(inputs.flightHours && q.international, txtFlightHours, "--flight-hours",
         form->labelForField(txtFlightHours));
    read(inputs.daysAhead, txtDaysAhead, "--days-ahead", form->labelForField(txtDaysAhead));
    return q;
}

void OwedWindow::showAnswer()
{
    QStringList problems;
    answer_ = answer(question(&problems));
    lblProblem->setText(problems.join(QLatin1Char('\n')));
    lblProblem->setVisible(!problems.isEmpty());
    txtAnswer->setPlainText(answerText());
    announceLater_->start();
}

void OwedWindow::announceAnswer()
{
    QString said = QStringLiteral("Owed: ") + answer_.owed;
    if (answer_.amountCents)
        said += (answer_.amountIsLimit ? QStringLiteral(" Limit: ") : QStringLiteral(" Amount: ")) +
                dollars(*answer_.amountCents);
    if (said == announced_ || !isVisible())
        return;
    announced_ = said;
    // A screen reader does not say the item a closed combo box moves to, so a new situation
    // is named before its answer.
    if (answer_.title != announcedTitle_)
        said = answer_.title + QStringLiteral(". ") + said;
    announcedTitle_ = answer_.title;
    announcer_->announce(said, lblProblem->text());
}

QString OwedWindow::answerText() const
{
    return owedAnswerText(answer_);
}

void OwedWindow::copyAnswer()
{
    QGuiApplication::clipboard()->setText(answerText());
    announcer_->announce(QStringLiteral("Answer copied"));
}

} // namespace skylore
