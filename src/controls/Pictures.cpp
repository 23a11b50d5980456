#include "Pictures.h"

#include <QGuiApplication>
#include <QIconEngine>
#include <QImageReader>
#include <QPixmapCache>

#include <future>
#include <map>
#include <system_error>

namespace skylore {

namespace {

QString numbered(const char* folder, const char* stem, int n)
{
    return QStringLiteral(":/%1/%2_%3.png").arg(folder, stem).arg(n, 2, 10, QChar('0'));
}

QString cacheKey(const QString& resource)
{
    return QStringLiteral("skylore:") + resource;
}

// Each picture has a twice-as-large twin for high-density screens.
QString pictureFile(const QString& resource)
{
    if (qApp && qApp->devicePixelRatio() > 1)
        return QString(resource).replace(".png", "@2x.png");
    return resource;
}

// Every picture is a PNG. Naming the format spares the reader from opening each image
// plugin to ask whether it knows better, which costs more than decoding a small picture.
// The image comes out in the format a pixmap keeps, so making the pixmap copies nothing.
// Safe on any thread.
QImage decodedImage(const QString& file)
{
    QImageReader reader(file, "png");
    reader.setAutoDetectImageFormat(false);
    QImage image = reader.read();
    if (image.isNull())
        return image;
    return image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                                         : QImage::Format_RGB32);
}

// Pictures being decoded on another thread, by resource; touched on the GUI thread only.
std::map<QString, std::future<QImage>>& decodingAhead()
{
    static std::map<QString, std::future<QImage>> pending;
    return pending;
}

QPixmap decodedPicture(const QString& resource)
{
    QString file = pictureFile(resource);
    QImage image;
    auto& ahead = decodingAhead();
    if (const auto found = ahead.find(resource); found != ahead.end()) {
        image = found->second.get();
        ahead.erase(found);
    } else {
        image = decodedImage(file);
    }
    if (image.isNull() && file != resource) {
        file = resource;
        image = decodedImage(file);
    }
    QPixmap pixmap = QPixmap::fromImage(std::move(image));
    if (file != resource)
        pixmap.setDevicePixelRatio(2);
    return pixmap;
}

class IconOnDemand : public QIconEngine {
public:
    explicit IconOnDemand(std::function<QIcon()> make) : make_(std::move(make)) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().pixmap(size, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return icon().availableSizes(mode, state);
    }
    QIconEngine* clone() const override { return new IconOnDemand(make_); }

private:
    const QIcon& icon()
    {
        if (!made_) {
            icon_ = make_();
            made_ = true;
        }
        return icon_;
    }

    std::function<QIcon()> make_;
    QIcon icon_;
    bool made_ = false;
};

} // namespace

QPixmap picture(const QString& resource)
{
    // Pictures are copied into controls again and again; decode each one once.
    QPixmap pixmap;
    const QString key = cacheKey(resource);
    if (QPixmapCache::find(key, &pixmap))
        return pixmap;
    pixmap = decodedPicture(resource);
    QPixmapCache::insert(key, pixmap);
    return pixmap;
}

void decodeAhead(const QString& resource)
{
    auto& ahead = decodingAhead();
    QPixmap decoded;
    if (ahead.count(resource) || QPixmapCache::find(cacheKey(resource), &decoded))
        return;
    try {
        ahead.emplace(resource,
                      std::async(std::launch::async, decodedImage, pictureFile(resource)));
    } catch (const std::system_error&) {
        // No thread to be had: the picture is decoded when it is first shown.
    }
}

QIcon iconOnDemand(std::function<QIcon()> make)
{
    return QIcon(new IconOnDemand(std::move(make)));
}

QIcon pictureIcon(const QString& resource)
{
    return iconOnDemand([resource] { return QIcon(picture(resource)); });
}

QString usaPicture()
{
    return QStringLiteral(":/start/usa.png");
}

QString imgMap(int state)
{
    return numbered("maps", "state", state);
}

QString imgcoc(int page)
{
    return numbered("booklet", "page", page);
}

QString imgtktBlank()
{
    return QStringLiteral(":/ticket/blank.png");
}

QString ticketSectionPicture(int section)
{
    return numbered("ticket", "section", section);
}

QString imgTKTPoints()
{
    return QStringLiteral(":/ticket/points.png");
}

QString sampleTicketPicture()
{
    return QStringLiteral(":/ticket/sample.png");
}

QString bookletBackArrow()
{
    return QStringLiteral(":/booklet/back.png");
}

QString bookletForwardArrow()
{
    return QStringLiteral(":/booklet/forward.png");
}

QString planePicture()
{
    return QStringLiteral(":/icons/plane.png");
}

QString programIcon()
{
    return QStringLiteral(":/icons/skylore.png");
}

} // namespace skylore
