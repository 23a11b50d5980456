// The trip-file reader under a fuzzer: any bytes are read without a crash, a hang or undefined
// behaviour; a bad file gives one short sentence and no stops; a good one, written back, reads
// to the same trip.
#include "core/TripFile.h"

#include <QBuffer>

#include <cstdint>
#include <cstdlib>

using namespace skylore;

namespace {

TripFileContents read(QByteArray bytes)
{
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    return readTripFile(buffer);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const TripFileContents trip =
        read(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    if (!trip.error.isEmpty()) {
        if (!trip.stops.isEmpty() || trip.error.size() > 300 || trip.error.contains(u'\n'))
            std::abort();
        return 0;
    }
    if (trip.stops.isEmpty() || !trip.date.isValid())
        std::abort();
    const TripFileContents again = read(tripFileText(trip.stops, trip.date, trip.name));
    if (!again.error.isEmpty() || again.stops != trip.stops || again.date != trip.date ||
        again.name != trip.name)
        std::abort();
    return 0;
}
