// The command line's parse under a fuzzer: the input, split at its NUL bytes, is the argument
// list after the program's name. Whatever it holds, the parse ends with one action whose
// promises hold: a refusal is one line that points to --help, a trip has its stops or its
// file, a date that is a date, no file named empty and at most one on standard output.
#include "core/CommandLine.h"
#include "core/TripFile.h"

#include <QString>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

using namespace skylore;

namespace {

void expect(bool condition)
{
    if (!condition)
        std::abort();
}

void checkTrip(const CommandLine& command)
{
    expect((command.stops.size() >= 2) != !command.tripFile.empty());
    expect(command.date.empty() || tripDate(QString::fromStdString(command.date)));
    int toStandardOutput = 0;
    for (const std::string* file : {&command.save, &command.pdf, &command.svg})
        toStandardOutput += *file == "-";
    expect(toStandardOutput <= 1);
    for (const std::string& stop : command.stops)
        expect(!stop.empty() && stop[0] != '-');
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::vector<std::string> arguments{"skylore"};
    const std::string input(reinterpret_cast<const char*>(data), size);
    for (std::size_t from = 0; from <= input.size();) {
        const std::size_t end = std::min(input.find('\0', from), input.size());
        arguments.push_back(input.substr(from, end - from));
        from = end + 1;
    }
    if (size == 0)
        arguments.pop_back();
    std::vector<char*> argv;
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    const CommandLine command = readCommandLine(int(arguments.size()), argv.data());
    const std::string& text = command.text;
    switch (command.action) {
    case CommandLine::Refuse:
        expect(text.starts_with("skylore: ") && text.ends_with(" (try 'skylore --help')\n"));
        break;
    case CommandLine::ShowVersion:
    case CommandLine::ShowHelp:
        expect(!text.empty());
        break;
    case CommandLine::PlanTrip:
        checkTrip(command);
        break;
    case CommandLine::AnswerOwed:
        expect(text.empty() && command.stops.empty());
        break;
    case CommandLine::Run:
        expect(text.empty() && command.qtArguments.front() == "skylore" && command.stops.empty() &&
               command.tripFile.empty());
        break;
    }
    return 0;
}
