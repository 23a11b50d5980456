// The trip planner's map and sheet: redrawing the map of a 10-stop trip, which must fit in a
// frame (16 ms), and writing the trip to PDF, which must take under a second.
#include "planner/TripMap.h"
#include "planner/TripSheet.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

namespace {

// Ten stops around the country; their coordinates as the mileage tables place them.
const char* const kTenStops[] = {"SEA", "DEN", "ORD", "BOS", "ATL",
                                 "MIA", "DFW", "PHX", "LAX", "SFO"};

skylore::PlannedTrip tenStopTrip()
{
    QFile file(QStringLiteral(SKYLORE_SOURCE_DIR "/tools/mileage/airports.csv"));
    file.open(QIODevice::ReadOnly | QIODevice::Text);
    QHash<QString, skylore::PlannedTrip::Stop> airports;
    while (!file.atEnd()) {
        const QStringList cells = QString::fromUtf8(file.readLine()).trimmed().split(',');
        if (cells.size() >= 4 && !cells[0].startsWith('#'))
            airports.insert(cells[0], {cells[0],
                                       cells[0],
                                       cells[cells.size() - 3].toDouble(),
                                       cells[cells.size() - 2].toDouble(),
                                       {}});
    }
    skylore::PlannedTrip trip;
    for (const char* code : kTenStops)
        trip.stops.append(airports.value(QString::fromLatin1(code)));
    trip.legs.resize(trip.stops.size() - 1);
    return trip;
}

// One redraw of the planner's map at its size in the window.
void RedrawTenStopMap(benchmark::State& state)
{
    const skylore::PlannedTrip trip = tenStopTrip();
    const skylore::TripMap map(trip);
    QImage image(640, 420, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        QPainter painter(&image);
        map.paint(painter, QRectF(image.rect()));
    }
}
BENCHMARK(RedrawTenStopMap)->Unit(benchmark::kMillisecond);

// A change of the trip: the projection chosen again, the outlines and arcs projected again.
void ProjectTenStopMap(benchmark::State& state)
{
    const skylore::PlannedTrip trip = tenStopTrip();
    for (auto _ : state)
        benchmark::DoNotOptimize(skylore::TripMap(trip));
}
BENCHMARK(ProjectTenStopMap)->Unit(benchmark::kMillisecond);

// From the trip to a written PDF file, map included.
void TenStopTripToPdf(benchmark::State& state)
{
    const skylore::PlannedTrip trip = tenStopTrip();
    const QTemporaryDir dir;
    const QString path = QDir(dir.path()).filePath(QStringLiteral("trip.pdf"));
    for (auto _ : state) {
        QString error;
        if (!skylore::writePdf(path, trip, skylore::TripMap(trip), &error))
            state.SkipWithError(qPrintable(error));
    }
}
BENCHMARK(TenStopTripToPdf)->Unit(benchmark::kMillisecond);

} // namespace
