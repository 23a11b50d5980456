// skylore --trip STOP STOP... [--pdf FILE] [--svg FILE]: the legs in travel order with their
// miles and the total on standard output, the files written, and no window. Needs a
// QGuiApplication, which may be offscreen.
#pragma once

#include <string>
#include <vector>

namespace skylore {

// The exit status: 0, or 2 for a stop the program does not know (named on standard error,
// nothing on standard output), or 1 for a file that could not be written.
int runTripCommand(const std::vector<std::string>& stops, const std::string& pdf,
                   const std::string& svg);

} // namespace skylore
