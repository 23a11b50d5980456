// The program's mark is a white airliner climbing over a globe that shows North America: a
// shape that still reads at 16 pixels. It is drawn from the same outlines at every size, and
// the scalable original for desktops is written from those outlines too, so the two cannot
// drift apart.
#include "Icons.h"

#include "Output.h"
#include "Shapes.h"

#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>

namespace artwork {

namespace {

// Design space: a 32 x 32 square.
const QPointF kGlobeCentre(14.5, 17.5);
constexpr qreal kGlobeRadius = 13;
const QPointF kSeaLight(10, 12);
constexpr qreal kSeaRadius = 19;
const QColor kSeaNear(0x6F, 0xB6, 0xF0);
const QColor kSeaFar(0x11, 0x4A, 0x9E);
const QColor kLand(0x3E, 0x9B, 0x45);
const QColor kOutline(0x0B, 0x2E, 0x66);
const QColor kWhite(0xFF, 0xFF, 0xFF);
constexpr qreal kGlobeStroke = 1;
constexpr qreal kPlaneStroke = 0.9;

QPainterPath globeLand()
{
    QTransform onGlobe;
    onGlobe.translate(kGlobeCentre.x(), kGlobeCentre.y());
    onGlobe.scale(kGlobeRadius, kGlobeRadius);
    return onGlobe.map(northAmericaOnGlobe());
}

QPainterPath climbingPlane()
{
    return aeroplaneTransform(QPointF(20, 11.5), 23, 45).map(aeroplane());
}

void drawProgramIcon(QPainter& p, qreal size)
{
    p.save();
    p.scale(size / 32, size / 32);
    QRadialGradient sea(kSeaLight, kSeaRadius);
    sea.setColorAt(0, kSeaNear);
    sea.setColorAt(1, kSeaFar);
    QPainterPath globe;
    globe.addEllipse(kGlobeCentre, kGlobeRadius, kGlobeRadius);
    p.setPen(Qt::NoPen);
    p.setBrush(sea);
    p.drawPath(globe);
    p.save();
    p.setClipPath(globe);
    p.setBrush(kLand);
    p.drawPath(globeLand());
    p.restore();
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kOutline, kGlobeStroke));
    p.drawPath(globe);
    // Below 32 pixels a thin outline would fade into the sea: keep it near one pixel wide.
    const qreal stroke = std::max(kPlaneStroke, 32 / size);
    p.setPen(QPen(kOutline, stroke, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(kWhite);
    p.drawPath(climbingPlane());
    p.restore();
}

QString hex(const QColor& c)
{
    return c.name(QColor::HexRgb);
}

QByteArray programIconSvg()
{
    const auto n = [](qreal v) { return QString::number(v, 'g', 6); };
    QString svg;
    svg += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    svg += "<!-- Written by tools/artwork (skylore-artwork) from the outlines the bitmaps are "
           "drawn from. -->\n";
    svg += "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"256\" height=\"256\" "
           "viewBox=\"0 0 32 32\">\n";
    svg += "  <title>Skylore - USA</title>\n";
    svg += "  <defs>\n";
    svg += QStringLiteral("    <radialGradient id=\"sea\" gradientUnits=\"userSpaceOnUse\" "
                          "cx=\"%1\" cy=\"%2\" r=\"%3\">\n")
               .arg(n(kSeaLight.x()), n(kSeaLight.y()), n(kSeaRadius));
    svg += QStringLiteral("      <stop offset=\"0\" stop-color=\"%1\"/>\n").arg(hex(kSeaNear));
    svg += QStringLiteral("      <stop offset=\"1\" stop-color=\"%1\"/>\n").arg(hex(kSeaFar));
    svg += "    </radialGradient>\n";
    const QString circle = QStringLiteral("cx=\"%1\" cy=\"%2\" r=\"%3\"")
                               .arg(n(kGlobeCentre.x()), n(kGlobeCentre.y()), n(kGlobeRadius));
    svg += "    <clipPath id=\"globe\"><circle " + circle + "/></clipPath>\n";
    svg += "  </defs>\n";
    svg += "  <circle " + circle + " fill=\"url(#sea)\"/>\n";
    svg += QStringLiteral("  <path clip-path=\"url(#globe)\" fill=\"%1\" d=\"%2\"/>\n")
               .arg(hex(kLand), toPathData(globeLand()));
    svg += QStringLiteral("  <circle %1 fill=\"none\" stroke=\"%2\" stroke-width=\"%3\"/>\n")
               .arg(circle, hex(kOutline), n(kGlobeStroke));
    svg += QStringLiteral("  <path fill=\"%1\" stroke=\"%2\" stroke-width=\"%3\" "
                          "stroke-linejoin=\"round\" d=\"%4\"/>\n")
               .arg(hex(kWhite), hex(kOutline), n(kPlaneStroke), toPathData(climbingPlane()));
    svg += "</svg>\n";
    return svg.toUtf8();
}

// The credits window's aeroplanes: dark red, seen from above, nose to the left, on the
// window's blue. Drawn without smoothing so that its edges stay within the 16 colours.
void drawCreditsPlane(QPainter& p)
{
    p.setRenderHint(QPainter::Antialiasing, false);
    p.fillRect(QRectF(0, 0, 32, 32), QColor(0x00, 0x00, 0xFF));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x80, 0x00, 0x00));
    p.drawPath(aeroplaneTransform(QPointF(16, 16), 30, 270).map(aeroplane()));
}

const Palette kStandard16 = {
    0xFF000000, 0xFF800000, 0xFF008000, 0xFF808000, 0xFF000080, 0xFF800080, 0xFF008080, 0xFFC0C0C0,
    0xFF808080, 0xFFFF0000, 0xFF00FF00, 0xFFFFFF00, 0xFF0000FF, 0xFFFF00FF, 0xFF00FFFF, 0xFFFFFFFF,
};

} // namespace

void writeIcons(Output& out)
{
    out.write({"resources/icons/skylore.png",
               QSize(32, 32),
               Depth::TwoFiftySix,
               {},
               true,
               [](QPainter& p) { drawProgramIcon(p, 32); }});
    out.write({"resources/icons/plane.png", QSize(32, 32), Depth::Sixteen, kStandard16, false,
               drawCreditsPlane});
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        drawProgramIcon(p, size);
        p.end();
        out.writeImage(
            QStringLiteral("packaging/icons/hicolor/%1x%1/apps/com.skylore.usa.png").arg(size),
            image);
    }
    out.writeText("packaging/icons/hicolor/scalable/apps/com.skylore.usa.svg", programIconSvg());
}

} // namespace artwork
