#include "frmMarquee.h"

#include "controls/Centring.h"
#include "controls/Controls.h"
#include "controls/DialogTitleBar.h"
#include "controls/Pictures.h"

#include <array>
#include <QKeyEvent>
#include <QLabel>
#include <QTimer>

namespace skylore {

namespace {
constexpr int kClientWidth = 4275;
constexpr int kClientHeight = 975;
constexpr TwipsRect kPicture1{0, 45, 4230, 300};
constexpr double kLabelStart = 435;
constexpr int kLabelTop = -15;
constexpr int kLabelHeight = 285;
constexpr int kStep = 25;     // twips per tick
constexpr int kInterval = 25; // milliseconds
constexpr std::array<QPoint, 6> kPlanes = {
    {{315, 450}, {945, 435}, {1620, 450}, {2280, 435}, {2940, 435}, {3555, 435}}};
constexpr int kPlaneSize = 480;
} // namespace

const QString frmMarquee::kCreditsText = QStringLiteral(
    "Skylore - USA, the air travel reference for travel agents and travellers, was "
    "designed, written, drawn and tested by the Skylore - USA team, with mileage, airport "
    "and map data from OpenFlights, GeoNames and the U.S. Census Bureau.  Thank you for "
    "flying with us!  Skylore - USA is copyrighted software: please do not copy or "
    "distribute it without permission.");

frmMarquee::frmMarquee(QWidget* owner) : QDialog(owner)
{
    setObjectName("frmMarquee");
    setWindowTitle("Credits");
    setWindowIcon(QIcon(picture(programIcon())));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(pixels(kClientWidth), pixels(kClientHeight));
    QPalette blue = palette();
    blue.setColor(QPalette::Window, kBlue);
    setPalette(blue);
    setAutoFillBackground(true);

    Picture1 = new QWidget(this);
    Picture1->setObjectName("Picture1");
    placeAt(Picture1, kPicture1);
    QPalette yellow = Picture1->palette();
    yellow.setColor(QPalette::Window, kPaleYellow);
    Picture1->setPalette(yellow);
    Picture1->setAutoFillBackground(true);

    LabelLook line;
    line.font = windowFont("Comic Sans MS", 9.75, true);
    line.back = kPaleYellow;
    Label1 = makeLabel(Picture1, "Label1", {0, kLabelTop, 0, kLabelHeight}, kCreditsText, line);
    Label1->setWordWrap(false);
    Label1->resize(Label1->sizeHint().width(), pixels(kLabelHeight));
    setLabelLeft(kLabelStart);

    for (int i = 0; i < int(kPlanes.size()); ++i) {
        auto* plane = new QLabel(this);
        plane->setObjectName(QStringLiteral("Image%1").arg(i + 1));
        placeAt(plane, {kPlanes[i].x(), kPlanes[i].y(), kPlaneSize, kPlaneSize});
        plane->setPixmap(picture(planePicture()));
        plane->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    }

    Timer1 = new QTimer(this);
    Timer1->setObjectName("Timer1");
    Timer1->setInterval(kInterval);
    connect(Timer1, &QTimer::timeout, this, &frmMarquee::Timer1_Timer);
    drawTitleBarWhereNeeded(this);
    Form_Load();
}

void frmMarquee::Form_Load()
{
    centreOnScreen(this, Halves::WholeTwips);
    Timer1->start();
}

void frmMarquee::keyPressEvent(QKeyEvent* event)
{
    // The window takes no input; a dialog would close on Esc. Only the close box, or the
    // desktop's own close keystroke, which never reaches here as a key, closes it.
    event->accept();
}

void frmMarquee::setLabelLeft(double twips)
{
    labelLeft_ = twips;
    Label1->move(pixels(twips), pixels(kLabelTop));
}

double frmMarquee::labelWidth() const
{
    return twipsFromPixels(Label1->width());
}

double frmMarquee::stripWidth() const
{
    return twipsFromPixels(Picture1->width());
}

void frmMarquee::Timer1_Timer()
{
    setLabelLeft(labelLeft_ - kStep);
    // Wrapped only once the right edge has passed the strip's left edge.
    if (-labelWidth() > labelLeft_)
        setLabelLeft(stripWidth());
}

} // namespace skylore
