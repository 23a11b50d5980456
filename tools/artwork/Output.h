// Renders pictures at their own size and at twice that size, reduces them to the colour depth
// the program's pictures are kept in, and writes a file only when its bytes change.
#pragma once

#include <QImage>
#include <QList>
#include <QPainter>
#include <QSize>
#include <QString>

#include <functional>

namespace artwork {

using Palette = QList<QRgb>;

enum class Depth {
    Sixteen,     // at most 16 colours, from a fixed palette
    TwoFiftySix, // at most 256 colours, the palette chosen for the picture (libimagequant)
};

struct Picture {
    QString path; // relative to the repository root
    QSize size;   // in pixels at 1x
    Depth depth = Depth::Sixteen;
    Palette palette;          // the fixed palette of a 16-colour picture
    bool transparent = false; // the ground is left clear instead of drawn
    // Draws in 1x pixel coordinates; the painter is already scaled for the twin.
    std::function<void(QPainter&)> draw;
    bool antialiased = true; // off where every edge must land on one palette colour
    int bitDepth = 8;        // 4 packs two pixels of a 16-colour picture in a byte
};

// The scale of the picture being drawn, 1 or 2. Text and pixel-exact shapes ask for it.
int drawingScale();

class Output {
public:
    explicit Output(QString root);

    // Writes the picture and its twin name@2x.png, drawn at twice the resolution.
    void write(const Picture& picture);
    void writeImage(const QString& path, const QImage& image, int bitDepth = 8);
    void writeText(const QString& path, const QByteArray& bytes);

    QImage render(const Picture& picture, int scale) const;
    QString absolute(const QString& path) const;
    int written() const { return written_; }
    int unchanged() const { return unchanged_; }

private:
    void writeBytes(const QString& path, const QByteArray& bytes);

    QString root_;
    int written_ = 0;
    int unchanged_ = 0;
};

// PNG bytes through libpng: an indexed image at 4 or 8 bits per pixel (4 needs at most 16
// colours), any other as 8-bit RGBA with straight alpha. The same image gives the same bytes.
QByteArray encodePng(const QImage& image, int bitDepth = 8);

// Nearest-colour reduction to a fixed palette (pixels less than half opaque become its one
// clear entry), and libimagequant's reduction to a palette of at most 256 colours chosen for
// the picture (clear pixels share one entry), without dithering.
QImage toFixedPalette(const QImage& image, const Palette& palette);
QImage toOptimalPalette(const QImage& image, int colours = 256);

} // namespace artwork
