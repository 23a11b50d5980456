// The "What Am I Owed?" window: the traveller picks a situation and gives what it needs (the
// fare, how late, domestic or international, how the ticket was paid), and the answer shows at
// once with the amount, the deadline, the rule, its citation and what it leaves out, from the
// rules in the core. The answer is copied as text or printed, and said to a screen reader each
// time it changes. A window of its own beside the main window, made the first time it is
// opened.
#pragma once

#include "core/Owed.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QFormLayout;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QTimer;

namespace skylore {

class Announcer;

class OwedWindow : public QDialog {
    Q_OBJECT
public:
    explicit OwedWindow(QWidget* owner);

    // Shows the window, or brings it back to the front.
    void showOwed();
    // The answer shown, as it is copied.
    QString answerText() const;

signals:
    void helpRequested();
    // Print chosen: the owner prints answerText(), which needs the printing module.
    void printRequested();

private:
    void buildFields();
    void showSituationFields();
    void showAnswer();
    void announceAnswer();
    void copyAnswer();
    OwedQuestion question(QStringList* problems) const;

    QComboBox* cboSituation;
    QLineEdit* txtFare;
    QLineEdit* txtLate;
    QCheckBox* chkInternational;
    QLineEdit* txtFlightHours;
    QComboBox* cboPaid;
    QLineEdit* txtDaysAhead;
    QLabel* lblFare;
    QLabel* lblLate;
    QLabel* lblProblem;
    QPlainTextEdit* txtAnswer;
    QFormLayout* form;
    Announcer* announcer_;
    QTimer* announceLater_;
    OwedAnswer answer_;
    QString announced_;
    QString announcedTitle_;
};

} // namespace skylore
