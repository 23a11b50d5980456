// The Contract of Carriage page: the booklet turned page by page.
#pragma once

#include "controls/HelpText.h"
#include "core/BookletCursor.h"

#include <QWidget>

class QLabel;
class QToolButton;

namespace skylore {

class Announcer;
class PictureBox;

class BookletPage : public QWidget {
    Q_OBJECT
public:
    explicit BookletPage(QWidget* parent = nullptr);

    // Start-up: the cover, with Back off.
    void openAtCover();

    // The open page, 0 (the cover) to 11.
    int page() const { return cursor_.page(); }
    HelpTexts helpTexts() const;

private slots:
    void cmdBack_Click();
    void cmdFWD_Click();

private:
    // Puts the picture of the open page into the booklet; a turn says which pages it shows.
    void showPage();
    void turnedPage();
    void showButtons();

    QLabel* Label1;
    QToolButton* cmdBack;
    PictureBox* picCOC;
    QToolButton* cmdFWD;

    Announcer* announcer_;

    // Holds COCPage, the number of the page shown, with the rules for turning it.
    BookletCursor cursor_;
};

} // namespace skylore
