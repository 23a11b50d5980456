// The program asked to end by a signal ends as Exit ends it.
#pragma once

namespace skylore {

// From then on, SIGTERM (kill, a logout), SIGINT (Ctrl+C in a terminal) and SIGHUP (the
// terminal closed) end the event loop with status 128 + the signal's number, so that the
// windows close and the help viewers end with them. Called when the first help viewer
// starts, as the viewers are all the program would leave behind; once is enough, later
// calls do nothing. A signal the program was started to ignore (nohup) stays ignored.
void endOnTerminationSignals();

} // namespace skylore
