// skylore --trip STOP STOP... and skylore --trip-file FILE, each with [--date DAY]
// [--save FILE] [--pdf FILE] [--svg FILE]: the trip's date, its legs in travel order with their
// miles and the total on standard output, the files written, and no window. The files go
// through the same checked save, and the trip file through the same reader, as the Trip
// Planner's. Needs a QGuiApplication, which may be offscreen.
#pragma once

namespace skylore {

struct CommandLine;

// The exit status: 0; or 2 for a stop the program does not know or a trip file it cannot
// read (said on standard error, nothing on standard output); or 1 for a file that could not
// be written (said on standard error).
int runTripCommand(const CommandLine& command);

} // namespace skylore
