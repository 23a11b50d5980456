// The desktop's font configuration, read ahead of the first text the window draws.
#pragma once

#include <string_view>
#include <thread>

namespace skylore {

// Reads the desktop's font configuration on another core while the application object is
// made, which on X11 is mostly a wait for the display server: fontconfig parses its files
// once per process, and that is the largest single cost of the first text the window
// draws. Made before the application object, with the platform it will be asked for;
// wait() before the first font is measured.
class FontConfigurationReader {
public:
    explicit FontConfigurationReader(std::string_view platform);
    ~FontConfigurationReader();
    FontConfigurationReader(const FontConfigurationReader&) = delete;
    FontConfigurationReader& operator=(const FontConfigurationReader&) = delete;

    void wait();

private:
    std::thread reader_;
};

} // namespace skylore
