// The Find a Town window: one box for a town however it is typed ("Bellevue, NE", "Española"),
// a ZIP code or an airport's code or name. Choosing a town shows its row in the Airport Finder,
// choosing an airport its row in the code decoder, as a user would find them there; beside the
// answers, the served airports around the highlighted town. A small window of its own, kept
// above the main window, that does not stop work in it.
#pragma once

#include "core/PlaceSearch.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTreeWidget;

namespace skylore {

class FindTownDialog : public QDialog {
    Q_OBJECT
public:
    explicit FindTownDialog(QWidget* owner);

    // Shows the window, or brings it back to the front with the typed text ready to be typed
    // over.
    void showFinder();

signals:
    // A town was chosen: its state's list position and its row in the state's Finder block,
    // or -1 for a town the Finder does not list (its state is shown).
    void townChosen(int position, int index);
    // An airport was chosen: its row in the code decoder.
    void airportChosen(int decodeRow);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void findAnswers();
    void showAround();
    void chooseAnswer();
    const SearchAnswer* currentAnswer() const;

    PlaceSearch search_;
    QList<SearchAnswer> answers_;
    QLineEdit* typed_;
    QLabel* answersHeading_;
    QListWidget* answerList_;
    QLabel* status_;
    QLabel* aroundHeading_;
    QTreeWidget* aroundList_;
    QPushButton* showButton_;
};

} // namespace skylore
