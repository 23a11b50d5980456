// The Airline Ticket Tutorial page: a drawing of a ticket with lettered markers, a
// button per section, and the title, picture and commentary of the chosen section.
#pragma once

#include "controls/HelpText.h"
#include "data/ticket.h"

#include <array>
#include <QWidget>

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace skylore {

class Announcer;
class PictureBox;

class TicketTutorialPage : public QWidget {
    Q_OBJECT
public:
    static constexpr int kSections = data::kTicketSectionCount; // A to N

    explicit TicketTutorialPage(QWidget* parent = nullptr);

    // Start-up: the blank ticket in the ticket image.
    void showBlankTicket();

    HelpTexts helpTexts() const;

private slots:
    void cmdTkt_Click(int section);
    void cmdTKTPoints_Click();
    void cmdTktSample_Click();

private:
    // Back to the neutral view: the blank ticket, every marker grey and shown, the
    // commentary box shown. Titles, pictures and texts are the caller's to overwrite.
    void ResetTktSections();

    QLabel* lblTktClick;
    std::array<QPushButton*, kSections> cmdTkt;
    QPushButton* cmdTktSample;
    QPushButton* cmdTKTPoints;
    PictureBox* imgTicket;
    std::array<QLabel*, kSections> lblTkt;
    QLabel* lblTktSelection;
    PictureBox* imgTicketSection;
    QPlainTextEdit* txtTKT;
    Announcer* announcer_;
};

} // namespace skylore
