// The trip planner's map and sheet for a trip of 10 and of 100 stops: redrawing the map, which
// must fit in a frame (16 ms), projecting it again after a change, and writing the trip to PDF,
// every page of it, which must take under a second.
#include "core/TravelTrip.h"
#include "planner/TripMap.h"
#include "planner/TripSheet.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

namespace {

// A trip round the country of `count` stops, no airport twice in a row.
void fill(skylore::TravelTrip& trip, int count)
{
    const char* const ring[] = {"SEA", "DEN", "ORD", "BOS", "ATL",
                                "MIA", "DFW", "PHX", "LAX", "SFO"};
    QList<skylore::Stop> stops;
    for (int i = 0; i < count; ++i)
        stops.append(*skylore::findStop(QString::fromLatin1(ring[i % 10])));
    trip.setStops(stops);
}

// One redraw of the planner's map at its size in the window.
void RedrawMap(benchmark::State& state)
{
    skylore::TravelTrip trip;
    fill(trip, int(state.range(0)));
    const skylore::TripMap map(trip);
    QImage image(640, 420, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        QPainter painter(&image);
        map.paint(painter, QRectF(image.rect()));
    }
}
BENCHMARK(RedrawMap)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond);

// A change of the trip: the projection chosen again, the outlines and arcs projected again.
void ProjectMap(benchmark::State& state)
{
    skylore::TravelTrip trip;
    fill(trip, int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(skylore::TripMap(trip));
}
BENCHMARK(ProjectMap)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond);

// From the trip to a written PDF file, map included.
void TripToPdf(benchmark::State& state)
{
    skylore::TravelTrip trip;
    fill(trip, int(state.range(0)));
    const QTemporaryDir dir;
    const QString path = QDir(dir.path()).filePath(QStringLiteral("trip.pdf"));
    for (auto _ : state) {
        QString error;
        if (!skylore::writePdf(path, trip, skylore::TripMap(trip), &error))
            state.SkipWithError(qPrintable(error));
    }
}
BENCHMARK(TripToPdf)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond);

} // namespace
