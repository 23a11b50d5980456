#include "frmAbout.h"

#include "controls/Centring.h"
#include "controls/Controls.h"
#include "controls/DialogTitleBar.h"
#include "controls/Pictures.h"
#include "data/product.h"
#include "frmMarquee.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QVersionNumber>
#include <QWindow>

namespace skylore {

namespace {
constexpr int kClientWidth = 6000;
constexpr int kClientHeight = 3795;
constexpr TwipsRect kPicIcon{105, 105, 540, 540};
constexpr TwipsRect kLblTitle{870, -15, 4485, 435};
constexpr TwipsRect kLblVersion{870, 465, 4485, 225};
constexpr TwipsRect kLblCopyright{870, 705, 4485, 510};
constexpr TwipsRect kLblDescription{120, 1350, 5655, 1020};
// The disclaimer keeps its text off its frame, also at 1.5 times the size, and has the room
// for that: its box (4755 x 1110 in the first edition) reaches to 60 twips short of OK and
// half a line lower.
constexpr TwipsRect kLblDisclaimer{120, 2505, 4815, 1230};
constexpr QMargins kDisclaimerMargins{3, 2, 3, 2}; // pixels
constexpr TwipsRect kCmdOK{4995, 2880, 945, 435};
constexpr int kIconBorder = 2; // pixels of the picture box's sunken border

const char* const kDescription =
    "All company names and their products are the sole property of that company. All "
    "information contained in this program is as accurate as humanly possible and is "
    "intended solely as a guideline to promote consumer awareness when planning travel and "
    "as a tool for the Air Travel Professional.";
const char* const kDisclaimer =
    "Warning: this computer program is protected by copyright law and international "
    "treaties. Unauthorized reproduction or distribution of this program, or any portion of "
    "it, may result in severe civil and criminal penalties, and will be prosecuted to the "
    "maximum extent possible under the law.";
} // namespace

class IconHover : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    int x = 0;
    int y = 0;
};

namespace {

IconHover* iconHoverOf(QObject* owner)
{
    IconHover* hover = owner->findChild<IconHover*>(QString(), Qt::FindDirectChildrenOnly);
    return hover ? hover : new IconHover(owner);
}

} // namespace

frmAbout::frmAbout(QWidget* owner, CreditsOpener openCredits)
    : QDialog(owner), hover_(iconHoverOf(owner ? static_cast<QObject*>(owner) : this)),
      openCredits_(std::move(openCredits))
{
    setObjectName("frmAbout");
    const QString product = QString::fromUtf8(data::kProductTitle);
    setWindowTitle("About " + product);
    setWindowIcon(QIcon(picture(programIcon())));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(pixels(kClientWidth), pixels(kClientHeight));

    picIcon = new QLabel(this);
    picIcon->setObjectName("picIcon");
    placeAt(picIcon, kPicIcon);
    picIcon->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    picIcon->setLineWidth(kIconBorder);
    picIcon->setAutoFillBackground(true);
    picIcon->setPixmap(picture(programIcon()));
    picIcon->setAccessibleName(product + " icon");
    picIcon->setMouseTracking(true);

    LabelLook title;
    title.font = windowFont("Arial", 18);
    title.text = kMaroon;
    title.border = true;
    title.align = Qt::AlignHCenter;
    lblTitle = makeLabel(this, "lblTitle", kLblTitle, product, title);
    // The label is a shade lower than the 18-point line: keep the text clear of its border.
    lblTitle->setAlignment(Qt::AlignCenter);
    LabelLook version;
    version.font = windowFont("Arial", 9);
    // Form_Load writes the version the application object carries.
    lblVersion = makeLabel(this, "lblVersion", kLblVersion, QString(), version);
    LabelLook notice;
    notice.font = windowFont("Arial", 8.25);
    lblCopyright = makeLabel(this, "lblCopyright", kLblCopyright, QString(), notice);
    LabelLook description = notice;
    description.border = true;
    lblDescription = makeLabel(this, "lblDescription", kLblDescription, kDescription, description);
    LabelLook disclaimer = description;
    disclaimer.back = kWhite;
    disclaimer.text = kMaroon;
    lblDisclaimer = makeLabel(this, "lblDisclaimer", kLblDisclaimer, kDisclaimer, disclaimer);
    lblDisclaimer->setContentsMargins(kDisclaimerMargins);

    cmdOK = makeButton(this, "cmdOK", kCmdOK, "OK");
    cmdOK->setDefault(true);
    // OK is also the cancel button: Esc reaches reject(), which closes like OK.
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);

    if (!openCredits_)
        openCredits_ = [](QWidget* creditsOwner) {
            frmMarquee marquee(creditsOwner);
            marquee.exec();
        };
    drawTitleBarWhereNeeded(this);
    Form_Load();
}

void frmAbout::Form_Load()
{
    // Centred with exact halves of the outer size, like the main window.
    centreOnScreen(this);
    const QVersionNumber version = QVersionNumber::fromString(QApplication::applicationVersion());
    lblVersion->setText(QStringLiteral("Version %1.%2.%3")
                            .arg(version.majorVersion())
                            .arg(version.minorVersion())
                            .arg(version.microVersion()));
    lblCopyright->setText(QString::fromUtf8(data::kCopyrightNotice));
    picIcon->installEventFilter(this);
}

void frmAbout::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Key preview: every key-down of this window counts once. The window object receives
    // each key exactly once, whichever control has the focus and whichever parents the key
    // is passed on to after a control ignored it; a modifier or auto-repeat is a key-down
    // like any other. The window exists only once the dialog is shown.
    if (windowHandle())
        windowHandle()->installEventFilter(this);
}

bool frmAbout::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == windowHandle() && event->type() == QEvent::KeyPress)
        Form_KeyDown(static_cast<QKeyEvent*>(event)->key());
    if (watched == picIcon && event->type() == QEvent::MouseMove) {
        const QPointF at = static_cast<QMouseEvent*>(event)->position();
        const double inner = picIcon->width() - 2 * kIconBorder;
        picIcon_MouseMove((at.x() - kIconBorder) / inner, (at.y() - kIconBorder) / inner);
    }
    return QDialog::eventFilter(watched, event);
}

void frmAbout::picIcon_MouseMove(double x, double y)
{
    // Bounds far beyond the icon's scale: any move but on the left column or top row counts.
    if (!(x > 0 && x < 400))
        return;
    hover_->x = 1;
    if (y > 0 && y < 400)
        hover_->y = 2;
}

void frmAbout::Form_KeyDown(int key)
{
    if (hover_->x != 1 || hover_->y != 2)
        return;
    switch (key) {
    case Qt::Key_V:
        keyTrail_ += 'V';
        break;
    case Qt::Key_U:
        keyTrail_ += 'U';
        break;
    case Qt::Key_Q:
        keyTrail_ += 'Q';
        break;
    default:
        keyTrail_.clear();
        break;
    }
    if (keyTrail_.size() > 3)
        keyTrail_ = keyTrail_.right(3);
    if (keyTrail_ == "VUQ")
        credits();
}

void frmAbout::credits()
{
    openCredits_(this);
}

int frmAbout::IconHoverX() const
{
    return hover_->x;
}

int frmAbout::IconHoverY() const
{
    return hover_->y;
}

} // namespace skylore

#include "frmAbout.moc"
