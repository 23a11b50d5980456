// The Find a Town window: one box for a town however it is typed ("Bellevue, NE", "Española"),
// a ZIP code or an airport's code or name. Choosing a town shows its row in the Airport Finder,
// choosing an airport its row in the code decoder, as a user would find them there; beside the
// answers, the served airports around the highlighted town or airport, with where each lies as
// seen from it. A small window of its own, kept above the main window, that does not stop work
// in it, and that shrinks to fit a small screen, Show and Close in view.
#pragma once

#include "core/PlaceSearch.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTableWidget;

namespace skylore {

class Announcer;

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
    QWidget* makeForm();
    void findAnswers();
    void showStatus(const SearchResult& result);
    void showAround();
    void fillAround(const QList<NearbyAirport>& around);
    void chooseAnswer();
    const SearchAnswer* currentAnswer() const;
    bool canShow(const SearchAnswer* answer) const;

    PlaceSearch search_;
    QList<SearchAnswer> answers_;
    QLineEdit* typed_ = nullptr;
    QLabel* answersHeading_ = nullptr;
    QListWidget* answerList_ = nullptr;
    QLabel* status_ = nullptr;
    QLabel* aroundHeading_ = nullptr;
    QTableWidget* aroundTable_ = nullptr;
    QPushButton* showButton_ = nullptr;
    Announcer* announcer_ = nullptr;
};

} // namespace skylore
