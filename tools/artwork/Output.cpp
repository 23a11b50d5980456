#include "Output.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>

#include <libimagequant.h>
#include <png.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace artwork {

namespace {

int gScale = 1;

struct ScaleScope {
    explicit ScaleScope(int scale) { gScale = scale; }
    ~ScaleScope() { gScale = 1; }
};

// Squared distance weighted towards green, as the eye is: greys of anti-aliased text land on
// the palette's greys rather than on a coloured neighbour.
int distance(QRgb a, QRgb b)
{
    const int dr = qRed(a) - qRed(b);
    const int dg = qGreen(a) - qGreen(b);
    const int db = qBlue(a) - qBlue(b);
    return 3 * dr * dr + 6 * dg * dg + 2 * db * db;
}

QRgb opaque(QRgb pixel)
{
    return qAlpha(pixel) < 128 ? 0u : (pixel | 0xFF000000u);
}

QRgb unpremultiplied(QRgb pixel)
{
    const int a = qAlpha(pixel);
    if (a == 0 || a == 255)
        return a == 0 ? 0u : pixel;
    // Rounded half up, in whole numbers.
    const auto channel = [a](int c) { return std::min(255, (c * 255 * 2 + a) / (2 * a)); };
    return qRgba(channel(qRed(pixel)), channel(qGreen(pixel)), channel(qBlue(pixel)), a);
}

// The picture with straight (not premultiplied) alpha, as ARGB32. Qt's own conversion out of
// premultiplied alpha divides with the processor's approximate reciprocal where it has SSE4.1
// or AVX2, and exactly where it has not, so its edges round differently from one machine to
// the next; this one divides in whole numbers everywhere.
QImage straightAlpha(const QImage& image)
{
    if (image.format() != QImage::Format_ARGB32_Premultiplied)
        return image.convertToFormat(QImage::Format_ARGB32);
    QImage out(image.size(), QImage::Format_ARGB32);
    out.setDotsPerMeterX(image.dotsPerMeterX());
    out.setDotsPerMeterY(image.dotsPerMeterY());
    for (int y = 0; y < image.height(); ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            line[x] = unpremultiplied(in[x]);
    }
    return out;
}

// Frees what libimagequant made.
struct LiqFree {
    void operator()(liq_attr* attr) const { liq_attr_destroy(attr); }
    void operator()(liq_image* image) const { liq_image_destroy(image); }
    void operator()(liq_result* result) const { liq_result_destroy(result); }
};

void appendBytes(png_structp png, png_bytep data, png_size_t length)
{
    static_cast<QByteArray*>(png_get_io_ptr(png))
        ->append(reinterpret_cast<const char*>(data), qsizetype(length));
}

[[noreturn]] void pngError(png_structp, png_const_charp message)
{
    throw std::runtime_error(std::string("libpng: ") + message);
}

} // namespace

QByteArray encodePng(const QImage& image, int bitDepth)
{
    const bool indexed = image.format() == QImage::Format_Indexed8;
    if (indexed && ((bitDepth != 4 && bitDepth != 8) || (bitDepth == 4 && image.colorCount() > 16)))
        throw std::runtime_error("a palette picture is written at 4 bits for 16 colours, else 8");
    const QImage rows =
        indexed ? image : straightAlpha(image).convertToFormat(QImage::Format_RGBA8888);
    QByteArray bytes;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, pngError, nullptr);
    png_infop info = png_create_info_struct(png);
    try {
        png_set_write_fn(png, &bytes, appendBytes, nullptr);
        png_set_compression_level(png, 9);
        png_set_IHDR(png, info, png_uint_32(rows.width()), png_uint_32(rows.height()),
                     indexed ? bitDepth : 8,
                     indexed ? PNG_COLOR_TYPE_PALETTE : PNG_COLOR_TYPE_RGB_ALPHA,
                     PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
        std::vector<png_color> palette;
        std::vector<png_byte> alpha;
        if (indexed) {
            // Row filters mean nothing for palette indices.
            png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
            for (const QRgb c : rows.colorTable()) {
                palette.push_back({png_byte(qRed(c)), png_byte(qGreen(c)), png_byte(qBlue(c))});
                alpha.push_back(png_byte(qAlpha(c)));
            }
            png_set_PLTE(png, info, palette.data(), int(palette.size()));
            // Entries are opaque past the last clear one.
            while (!alpha.empty() && alpha.back() == 255)
                alpha.pop_back();
            if (!alpha.empty())
                png_set_tRNS(png, info, alpha.data(), int(alpha.size()), nullptr);
        }
        png_write_info(png, info);
        if (indexed && bitDepth < 8)
            png_set_packing(png);
        for (int y = 0; y < rows.height(); ++y)
            png_write_row(png, rows.constScanLine(y));
        png_write_end(png, nullptr);
    } catch (...) {
        png_destroy_write_struct(&png, &info);
        throw;
    }
    png_destroy_write_struct(&png, &info);
    return bytes;
}

int drawingScale()
{
    return gScale;
}

QImage toFixedPalette(const QImage& image, const Palette& palette)
{
    const QImage source = straightAlpha(image);
    QImage out(source.size(), QImage::Format_Indexed8);
    out.setColorTable(palette);
    out.setDotsPerMeterX(source.dotsPerMeterX());
    out.setDotsPerMeterY(source.dotsPerMeterY());
    int clear = -1;
    for (int i = 0; i < palette.size(); ++i)
        if (qAlpha(palette[i]) == 0)
            clear = i;
    QHash<QRgb, uchar> nearest;
    for (int y = 0; y < source.height(); ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(source.constScanLine(y));
        uchar* line = out.scanLine(y);
        for (int x = 0; x < source.width(); ++x) {
            const QRgb pixel = clear >= 0 ? opaque(in[x]) : (in[x] | 0xFF000000u);
            if (pixel == 0u) {
                line[x] = uchar(clear);
                continue;
            }
            auto found = nearest.constFind(pixel);
            if (found == nearest.constEnd()) {
                int best = -1;
                for (int i = 0; i < palette.size(); ++i)
                    if (qAlpha(palette[i]) != 0 &&
                        (best < 0 || distance(pixel, palette[i]) < distance(pixel, palette[best])))
                        best = i;
                found = nearest.insert(pixel, uchar(best));
            }
            line[x] = *found;
        }
    }
    return out;
}

QImage toOptimalPalette(const QImage& image, int colours)
{
    // libimagequant reads straight (not premultiplied) RGBA bytes, in memory order.
    QImage source = straightAlpha(image).convertToFormat(QImage::Format_RGBA8888);
    // A clear pixel is clear whatever colour it carries: all of them share one entry.
    for (int y = 0; y < source.height(); ++y) {
        uchar* pixel = source.scanLine(y);
        for (int x = 0; x < source.width(); ++x, pixel += 4)
            if (pixel[3] == 0)
                std::fill(pixel, pixel + 4, uchar(0));
    }
    const std::unique_ptr<liq_attr, LiqFree> attr(liq_attr_create());
    if (!attr || liq_set_max_colors(attr.get(), colours) != LIQ_OK ||
        liq_set_speed(attr.get(), 1) != LIQ_OK)
        throw std::runtime_error("libimagequant: cannot set up the reduction");
    const std::unique_ptr<liq_image, LiqFree> input(
        liq_image_create_rgba(attr.get(), source.constBits(), source.width(), source.height(), 0));
    liq_result* quantized = nullptr;
    if (!input || liq_image_quantize(input.get(), attr.get(), &quantized) != LIQ_OK)
        throw std::runtime_error("libimagequant: cannot reduce the picture");
    const std::unique_ptr<liq_result, LiqFree> result(quantized);
    // No dithering: text and thin lines keep clean edges, like the 16-colour pictures.
    liq_set_dithering_level(result.get(), 0);
    QImage out(source.size(), QImage::Format_Indexed8);
    std::vector<unsigned char*> rows(size_t(out.height()));
    for (int y = 0; y < out.height(); ++y)
        rows[size_t(y)] = out.scanLine(y);
    if (liq_write_remapped_image_rows(result.get(), input.get(), rows.data()) != LIQ_OK)
        throw std::runtime_error("libimagequant: cannot map the picture to its palette");
    const liq_palette* palette = liq_get_palette(result.get());
    Palette table;
    for (unsigned i = 0; i < palette->count; ++i) {
        const liq_color& c = palette->entries[i];
        table.append(qRgba(c.r, c.g, c.b, c.a));
    }
    out.setColorTable(table);
    out.setDotsPerMeterX(image.dotsPerMeterX());
    out.setDotsPerMeterY(image.dotsPerMeterY());
    return out;
}

Output::Output(QString root) : root_(std::move(root)) {}

QString Output::absolute(const QString& path) const
{
    return QDir(root_).filePath(path);
}

QImage Output::render(const Picture& picture, int scale) const
{
    const ScaleScope scope(scale);
    QImage canvas(picture.size * scale, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(picture.transparent ? Qt::transparent : Qt::white);
    {
        QPainter painter(&canvas);
        if (picture.antialiased)
            painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                                   QPainter::SmoothPixmapTransform);
        painter.scale(scale, scale);
        picture.draw(painter);
    }
    if (picture.depth == Depth::TwoFiftySix)
        return toOptimalPalette(canvas);
    Palette palette = picture.palette;
    if (picture.transparent)
        palette.append(0u);
    if (palette.size() > 16)
        throw std::runtime_error(qPrintable(picture.path + ": more than 16 colours"));
    return toFixedPalette(canvas, palette);
}

void Output::write(const Picture& picture)
{
    writeImage(picture.path, render(picture, 1), picture.bitDepth);
    QString twin = picture.path;
    twin.replace(".png", "@2x.png");
    writeImage(twin, render(picture, 2), picture.bitDepth);
}

void Output::writeImage(const QString& path, const QImage& image, int bitDepth)
{
    writeBytes(path, encodePng(image, bitDepth));
}

void Output::writeText(const QString& path, const QByteArray& bytes)
{
    writeBytes(path, bytes);
}

void Output::writeBytes(const QString& path, const QByteArray& bytes)
{
    const QString target = absolute(path);
    QFile existing(target);
    if (existing.open(QIODevice::ReadOnly) && existing.readAll() == bytes) {
        ++unchanged_;
        return;
    }
    existing.close();
    QDir().mkpath(QFileInfo(target).absolutePath());
    QFile file(target);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        throw std::runtime_error(qPrintable(target + ": cannot write"));
    ++written_;
    std::printf("wrote %s\n", qPrintable(path));
}

} // namespace artwork
