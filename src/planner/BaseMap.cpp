#include "BaseMap.h"

#include <QFile>
#include <QtEndian>

namespace skylore {

namespace {

// The format basemap.mjs writes: "SKBM", the number of lines, then per line its kind (one
// byte), its number of points and the points as longitude, latitude pairs of little-endian
// int16 in hundredths of a degree. A file that does not hold together gives what it held
// up to the fault: the resource is built in, so that is a fault of the build alone.
BaseMap read(const QByteArray& bytes)
{
    BaseMap map;
    const char* at = bytes.constData();
    const char* const end = at + bytes.size();
    if (bytes.size() < 8 || !bytes.startsWith("SKBM"))
        return map;
    const quint32 count = qFromLittleEndian<quint32>(at + 4);
    at += 8;
    for (quint32 i = 0; i < count && end - at >= 5; ++i) {
        BaseMap::Line line{at[0] == 0 ? BaseMap::State : BaseMap::Neighbour, {}};
        const quint32 points = qFromLittleEndian<quint32>(at + 1);
        at += 5;
        if (quint64(end - at) < quint64(points) * 4)
            break;
        line.points.reserve(points);
        for (quint32 p = 0; p < points; ++p, at += 4)
            line.points.append(
                {qFromLittleEndian<qint16>(at) / 100.0, qFromLittleEndian<qint16>(at + 2) / 100.0});
        map.lines.append(std::move(line));
    }
    return map;
}

} // namespace

const BaseMap& BaseMap::outlines()
{
    static const BaseMap map = [] {
        QFile file(QStringLiteral(":/planner/basemap.bin"));
        return file.open(QIODevice::ReadOnly) ? read(file.readAll()) : BaseMap{};
    }();
    return map;
}

} // namespace skylore
