// The trip in travel order: the legs of a ten-stop trip, each looked up in the mileage table
// in both directions before the great circle is taken, as the planner does on every change.
#include "core/TravelTrip.h"
#include "core/TripStop.h"

#include <benchmark/benchmark.h>

namespace {

QList<skylore::Stop> tenStops()
{
    QList<skylore::Stop> stops;
    // Cities and codes, pairs the table holds (later cities) and pairs it does not.
    for (const char* text : {"Seattle WA", "DEN", "Chicago IL", "BOS", "Atlanta GA", "MIA",
                             "Dallas/Ft Worth TX", "PHX", "Anchorage AK", "HNL"})
        stops.append(*skylore::findStop(QString::fromLatin1(text)));
    return stops;
}

void TenStopTripLegs(benchmark::State& state)
{
    const QList<skylore::Stop> stops = tenStops();
    for (auto _ : state) {
        skylore::TravelTrip trip;
        trip.setStops(stops);
        benchmark::DoNotOptimize(trip.totalMiles());
    }
}
BENCHMARK(TenStopTripLegs)->Unit(benchmark::kMicrosecond);

} // namespace
