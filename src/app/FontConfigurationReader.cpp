#include "FontConfigurationReader.h"

#include <fontconfig/fontconfig.h>

#include <string_view>
#include <system_error>

namespace skylore {

namespace {

// Platforms that draw in memory, with no display server behind them.
bool drawsInMemory(std::string_view platform)
{
    const std::string_view name = platform.substr(0, platform.find_first_of(":;"));
    return name == "offscreen" || name == "minimal";
}

} // namespace

FontConfigurationReader::FontConfigurationReader(std::string_view platform)
{
    // Only the wait for a display server gives the reader time of its own: where the
    // application object draws in memory it is made at once, the reader would contend with
    // it for the machine, and the first font would wait for the reader all the same.
    if (drawsInMemory(platform))
        return;
    try {
        reader_ = std::thread([] { FcInit(); });
    } catch (const std::system_error&) {
        // No thread to be had: Qt reads the configuration when the first font needs it.
    }
}

FontConfigurationReader::~FontConfigurationReader()
{
    wait();
}

void FontConfigurationReader::wait()
{
    if (reader_.joinable())
        reader_.join();
}

} // namespace skylore
