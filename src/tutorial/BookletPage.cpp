#include "BookletPage.h"

#include "controls/Announcer.h"
#include "controls/Controls.h"
#include "controls/PictureBox.h"
#include "controls/Pictures.h"
#include "data/picture_text.h"

#include <QLabel>
#include <QStyleOptionToolButton>
#include <QStylePainter>
#include <QToolButton>

namespace skylore {

namespace {
constexpr TwipsRect kLabel1{390, 660, 9690, 420};
constexpr TwipsRect kCmdBack{225, 3330, 585, 915};
constexpr TwipsRect kPicCOC{960, 1185, 8310, 5175};
constexpr TwipsRect kCmdFWD{9420, 3330, 585, 915};

// A page-turning button whose caption is a single "<" or ">": its access key's underline,
// drawn right under the sign, made it read as "≤" or "≥". The caption keeps its access key,
// which works and which a screen reader names; the button only draws it without the line.
class PageButton : public QToolButton {
public:
    using QToolButton::QToolButton;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QStylePainter painter(this);
        QStyleOptionToolButton option;
        initStyleOption(&option);
        option.text = withoutAccessKey(option.text);
        painter.drawComplexControl(QStyle::CC_ToolButton, option);
    }
};

// The captions show arrows; a screen reader says what they do.
QToolButton* makePictureButton(QWidget* parent, const char* name, TwipsRect place,
                               const QString& caption, const QString& icon,
                               const QString& accessibleName)
{
    auto* button = new PageButton(parent);
    button->setObjectName(name);
    placeAt(button, place);
    button->setText(caption);
    button->setAccessibleName(accessibleName);
    button->setFont(windowFont("MS Sans Serif", 13.5, true));
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    button->setIconSize({32, 32});
    // The page is not shown at start-up: its icons are read when first drawn.
    button->setIcon(pictureIcon(icon));
    return button;
}
} // namespace

BookletPage::BookletPage(QWidget* parent) : QWidget(parent)
{
    setObjectName("pageContract");
    Label1 = makeLabel(this, "Label1", kLabel1,
                       "Every passenger should read the Contract of Carriage for all of the "
                       "airlines included in their trip. It is just what it's name implies, a "
                       "contract between you and the airlines.");
    cmdBack = makePictureButton(this, "cmdBack", kCmdBack, "&<", bookletBackArrow(),
                                "Previous two pages");

    picCOC = new PictureBox(this);
    picCOC->setObjectName("picCOC");
    placeAt(picCOC, kPicCOC);
    picCOC->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    picCOC->setLineWidth(2);
    picCOC->setReadByLine();

    cmdFWD =
        makePictureButton(this, "cmdFWD", kCmdFWD, "&>", bookletForwardArrow(), "Next two pages");

    announcer_ = new Announcer(this);

    connect(cmdBack, &QToolButton::clicked, this, &BookletPage::cmdBack_Click);
    connect(cmdFWD, &QToolButton::clicked, this, &BookletPage::cmdFWD_Click);
}

void BookletPage::openAtCover()
{
    cursor_ = BookletCursor();
    showPage();
    showButtons();
}

HelpTexts BookletPage::helpTexts() const
{
    return {
        {cmdBack, "When enabled, you can 'turn' the pages of the booklet backwards. If disabled, "
                  "you are at the first page of the booklet. You can click using the mouse or the "
                  "key combination ALT + <."},
        {cmdFWD, "When enabled, you can 'turn' the pages of the booklet forwards. If disabled, "
                 "you are at the last page of the booklet. You can click using the mouse or the "
                 "key combination ALT + >."},
        {picCOC, "This is the Contract of Carriage booklet."},
    };
}

void BookletPage::showPage()
{
    const int page = cursor_.page();
    // Named by the page numbers printed on the booklet, as its index and the help name them.
    picCOC->showPicture(imgcoc(page),
                        page == 0 ? QStringLiteral("Contract of Carriage booklet, cover")
                                  : QStringLiteral("Contract of Carriage booklet, pages %1 and %2")
                                        .arg(2 * page - 1)
                                        .arg(2 * page),
                        QString::fromStdString(data::bookletViewText(page)));
}

void BookletPage::showButtons()
{
    cmdBack->setEnabled(cursor_.canGoBack());
    cmdFWD->setEnabled(cursor_.canGoForward());
}

// At an end the page stays, and the buttons are set right again all the same.
void BookletPage::cmdBack_Click()
{
    if (cursor_.back())
        turnedPage();
    showButtons();
}

void BookletPage::cmdFWD_Click()
{
    if (cursor_.forward())
        turnedPage();
    showButtons();
}

void BookletPage::turnedPage()
{
    showPage();
    announcer_->announce(picCOC->accessibleName());
}

} // namespace skylore
