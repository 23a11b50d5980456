// The --owed command line: a situation and the values its answer needs, read and checked here
// so that the start-up prints the answer without a display, or refuses a value it cannot read.
#pragma once

#include "Owed.h"

#include <string>

namespace skylore {

struct OwedArguments {
    OwedQuestion question;
    // Why the arguments cannot be answered, naming the value; empty when they can.
    std::string error;
};

// The arguments from `first` on, those after --owed.
OwedArguments readOwedArguments(int argc, char* argv[], int first);

// Reads the value of one option ("--fare", "--late", "--flight-hours", "--days-ahead",
// "--paid") into the question; the window reads its boxes with it too, so that both accept
// the same values. On a value it cannot read, the question is left alone and the error says
// what `what` (the option, or the box's caption) needs.
std::string readOwedValue(std::string_view option, const std::string& value, OwedQuestion& q,
                          std::string_view what);

} // namespace skylore
