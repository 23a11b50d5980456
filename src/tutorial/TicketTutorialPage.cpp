#include "TicketTutorialPage.h"

#include "controls/Accessibility.h"
#include "controls/Announcer.h"
#include "controls/Controls.h"
#include "controls/PictureBox.h"
#include "controls/Pictures.h"
#include "controls/WrappingButton.h"
#include "data/picture_text.h"
#include "data/ticket.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

namespace skylore {

namespace {
constexpr TwipsRect kLblTktClick{615, 555, 2370, 210};
constexpr int kSectionLeft = 675;
constexpr int kSectionTops[] = {780,  1090, 1400, 1710, 2010, 2310, 2620,
                                2930, 3240, 3550, 3860, 4170, 4480, 4790};
static_assert(std::size(kSectionTops) == TicketTutorialPage::kSections, "one button per section");
constexpr int kSectionWidth = 2300;
constexpr int kSectionHeight = 300;
constexpr TwipsRect kCmdTktSample{690, 5145, 2300, 435};
constexpr TwipsRect kCmdTKTPoints{690, 5610, 2300, 525};
constexpr TwipsRect kImgTicket{3720, 795, 5745, 2505};
constexpr TwipsRect kLblTktSelection{3675, 3270, 5850, 300};
constexpr TwipsRect kImgTicketSection{3690, 3600, 5850, 1470};
constexpr TwipsRect kTxtTKT{3675, 5100, 5850, 1320};

// What the enlargement is called while it shows no section.
const QString kNoSectionName = QStringLiteral("Enlarged ticket section");

void colourMarker(QLabel* marker, const QColor& back, const QColor& letter)
{
    QPalette palette = marker->palette();
    palette.setColor(QPalette::Window, back);
    palette.setColor(QPalette::WindowText, letter);
    marker->setPalette(palette);
}

PictureBox* makeBorderedImage(QWidget* parent, const char* name, TwipsRect place)
{
    auto* image = new PictureBox(parent);
    image->setObjectName(name);
    placeAt(image, place);
    image->setFrameStyle(QFrame::Box | QFrame::Plain);
    image->setLineWidth(1);
    return image;
}
} // namespace

TicketTutorialPage::TicketTutorialPage(QWidget* parent) : QWidget(parent)
{
    setObjectName("pageTicketTutorial");
    lblTktClick = makeLabel(this, "lblTktClick", kLblTktClick, "Click for Section Description",
                            headingLook());
    for (int i = 0; i < kSections; ++i) {
        const QByteArray name = "cmdTkt" + QByteArray(1, char('A' + i));
        cmdTkt[i] = makeButton(this, name.constData(),
                               {kSectionLeft, kSectionTops[i], kSectionWidth, kSectionHeight},
                               data::kTicketSections[i].caption);
        connect(cmdTkt[i], &QPushButton::clicked, this, [this, i] { cmdTkt_Click(i); });
    }
    cmdTktSample = makeButton(this, "cmdTktSample", kCmdTktSample, "Sample Completed Ticket");
    connect(cmdTktSample, &QPushButton::clicked, this, &TicketTutorialPage::cmdTktSample_Click);
    cmdTKTPoints = new WrappingButton("Important points to know about an Airline Ticket", this);
    cmdTKTPoints->setObjectName("cmdTKTPoints");
    placeAt(cmdTKTPoints, kCmdTKTPoints);
    cmdTKTPoints->setFont(windowFont("Arial", 8.25));
    cmdTKTPoints->setAccessibleName(cmdTKTPoints->text());
    connect(cmdTKTPoints, &QPushButton::clicked, this, &TicketTutorialPage::cmdTKTPoints_Click);

    imgTicket = makeBorderedImage(this, "imgTicket", kImgTicket);

    LabelLook marker;
    marker.text = kWhite;
    marker.back = kGrey;
    marker.border = true;
    marker.align = Qt::AlignHCenter;
    for (int i = 0; i < kSections; ++i) {
        const QByteArray name = "lblTkt" + QByteArray(1, char('A' + i));
        const data::TwipsPoint at = data::kMarkerCorners[i];
        lblTkt[i] = makeLabel(this, name.constData(),
                              {kImgTicket.left + at.x, kImgTicket.top + at.y, data::kMarkerWidth,
                               data::kMarkerHeight},
                              QString(QChar('A' + i)), marker);
    }

    LabelLook title;
    title.font = windowFont("Arial", 8.25);
    title.text = kMaroon;
    title.border = true;
    title.align = Qt::AlignHCenter;
    lblTktSelection = makeLabel(this, "lblTktSelection", kLblTktSelection, QString(), title);
    // It presents the title it shows, and the column's heading labels it: it is the
    // description the heading invites a click for. Its help text is its description.
    lblTktClick->setBuddy(lblTktSelection);
    nameByShownValue(lblTktSelection);

    imgTicketSection = makeBorderedImage(this, "imgTicketSection", kImgTicketSection);
    imgTicketSection->setAccessibleName(kNoSectionName);

    txtTKT = new QPlainTextEdit(this);
    txtTKT->setObjectName("txtTKT");
    placeAt(txtTKT, kTxtTKT);
    txtTKT->setReadOnly(true);
    // A caret the arrow keys move, so that a screen reader reads the commentary line by line.
    txtTKT->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    txtTKT->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setFontWhenShown(txtTKT, windowFont("Arial", 9));
    QPalette palette = txtTKT->palette();
    palette.setColor(QPalette::Base, kWhite);
    palette.setColor(QPalette::Text, kBlack);
    txtTKT->setPalette(palette);
    txtTKT->setAccessibleName("Section commentary");
    announcer_ = new Announcer(this);
}

HelpTexts TicketTutorialPage::helpTexts() const
{
    // Kept verbatim, misspellings included.
    static const char* const sectionTexts[] = {
        "Click on this button to learn about the ISSUING AIRLINE information on an airline "
        "ticket.",
        "Click on this button to learn about the CONJUNCTION TICKETS section of an airline "
        "ticket.",
        "Click on this button to learn about the TICKET NUMBER section of an airline ticket.",
        "Click on this button to learn about the PASSENGER NAME/ENDORSEMENT RESTRICTIONS section "
        "of an airline ticket.",
        "Click on this button to learn about the FLIGHT COUPON NUMBER section of an airline "
        "ticket.",
        "Click on this button to learn about the DATE OF ISSUE section of an airline ticket.",
        "Click on this button to learn about the ORIGIN/DESTINATION section of an airline "
        "ticket.",
        "Click on this button to learn about the VALIDATION section of an airline ticket.",
        "Click on this button to learn about the FROM/TO CITIES section of an airline ticket.",
        "Click on this button to learn about the FLIGHT INFORMATION section of an airline "
        "ticket.",
        "Click on this button to learn about the FARE/TAX/TOTAL section of an airline ticket.",
        "Click on this button to learn about the FARE CALCULATION section of an airline ticket.",
        "Click on this button to learn about the FORM OF PAYMENT section of an airline ticket.",
        "Click on this button to view a completed sample aiirline ticket.",
    };
    static_assert(std::size(sectionTexts) == kSections, "one text per section button");
    HelpTexts texts;
    for (int i = 0; i < kSections; ++i)
        texts.append({cmdTkt[i], sectionTexts[i]});
    texts += HelpTexts{
        {cmdTktSample, "Click on this button to view a completed facsimile of an airline ticket."},
        // Not one of the texts given with the others: without one, the line would go on
        // showing the text of the button above, which says something else.
        {cmdTKTPoints, "Click on this button to view the important points to know about an "
                       "airline ticket."},
        {imgTicket, "The section of the ticket you are currently reviewing will be highlighted in "
                    "yellow."},
        {lblTktSelection, "This area will display the title of the airline ticket section you "
                          "are reviewing."},
        {imgTicketSection, "In this area you will see an enlargement of the airline ticket "
                           "section you have selected."},
        {txtTKT, "A descriptive commentary for the airline ticket section you have selected will "
                 "be shown here. If scroll bars are enabled, use them to read the entire "
                 "commentary."},
    };
    return texts;
}

void TicketTutorialPage::ResetTktSections()
{
    txtTKT->setVisible(true);
    showBlankTicket();
    for (QLabel* marker : lblTkt) {
        colourMarker(marker, kGrey, kLightGrey);
        marker->setVisible(true);
    }
}

void TicketTutorialPage::showBlankTicket()
{
    imgTicket->showPicture(imgtktBlank(), "Airline ticket");
}

void TicketTutorialPage::cmdTkt_Click(int section)
{
    ResetTktSections();
    txtTKT->setPlainText(data::kTicketSections[section].commentary);
    imgTicketSection->showPicture(
        ticketSectionPicture(section),
        QStringLiteral("Section %1 of the ticket, enlarged").arg(QChar('A' + section)),
        QString::fromStdString(data::ticketSectionText(section)));
    colourMarker(lblTkt[section], kYellow, kBlack);
    lblTktSelection->setText(data::kTicketSections[section].title);
    announcer_->announce(lblTktSelection->text(), txtTKT->toPlainText());
}

void TicketTutorialPage::cmdTKTPoints_Click()
{
    ResetTktSections();
    txtTKT->setPlainText(QString());
    imgTicketSection->showPicture(imgTKTPoints(), data::kPointsTitle,
                                  QString::fromStdString(data::pointsText()));
    lblTktSelection->setText(data::kPointsTitle);
    announcer_->announce(lblTktSelection->text(), imgTicketSection->textItHolds());
}

void TicketTutorialPage::cmdTktSample_Click()
{
    // The whole ticket speaks for itself: no markers, no commentary. The next section or
    // Important points click undoes this through ResetTktSections.
    imgTicket->showPicture(sampleTicketPicture(), data::kSampleTicketTitle);
    for (QLabel* marker : lblTkt)
        marker->setVisible(false);
    txtTKT->setVisible(false);
    imgTicketSection->showPicture(QString(), kNoSectionName);
    lblTktSelection->setText(data::kSampleTicketTitle);
    announcer_->announce(lblTktSelection->text());
}

} // namespace skylore
