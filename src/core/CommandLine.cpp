#include "CommandLine.h"

#include "data/product.h"
#include "OwedCommandLine.h"

#include <algorithm>
#include <cstdlib>

namespace skylore {

namespace {

// Qt's own options, which QApplication takes out of the command line itself: those that
// take a value, then those that do not.
constexpr std::string_view kQtOptionsWithValue[] = {"platform",
                                                    "platformpluginpath",
                                                    "platformtheme",
                                                    "plugin",
                                                    "qwindowgeometry",
                                                    "geometry",
                                                    "qwindowtitle",
                                                    "title",
                                                    "qwindowicon",
                                                    "icon",
                                                    "session",
                                                    "display",
                                                    "name",
                                                    "style",
                                                    "stylesheet",
                                                    "qmljsdebugger"};
constexpr std::string_view kQtFlags[] = {"reverse", "widgetcount", "nograb",
                                         "dograb",  "sync",        "testability"};

template <std::size_t N> bool isOneOf(std::string_view name, const std::string_view (&names)[N])
{
    for (std::string_view known : names) {
        if (name == known)
            return true;
    }
    return false;
}

const char* const kUsage =
    "Usage: skylore [--help | --version]\n"
    "       skylore --trip STOP STOP... [--pdf FILE] [--svg FILE]\n"
    "       skylore --owed SITUATION [--fare USD] [--late H:MM] [--international]\n"
    "                     [--flight-hours H] [--paid card|other] [--days-ahead DAYS]\n"
    "Skylore - USA: an air travel reference for the United States (mileage between cities,\n"
    "alternate airports, a contract of carriage, the airline ticket explained and an\n"
    "airport finder). It opens its window on the desktop.\n"
    "\n"
    "  -h, --help  show this help and exit\n"
    "  --version   show the version and exit\n"
    "  --trip STOP STOP...\n"
    "              print the legs of the trip in travel order with their miles, and the\n"
    "              total, then exit; needs no display. A stop is a city as the Mileage\n"
    "              page shows it (\"Seattle WA\") or an airport code (SEA). An unknown\n"
    "              stop is named on standard error and the exit status is 2.\n"
    "  --pdf FILE  with --trip: also save the trip, with its map, as a PDF file\n"
    "  --svg FILE  with --trip: also save the trip, with its map, as an SVG file\n"
    "  --owed SITUATION\n"
    "              print what a traveller is owed under today's U.S. rules, with the\n"
    "              rule, then exit; needs no display. SITUATION is cancelled, bumped,\n"
    "              bag-delayed, bag-lost, extra-not-provided, tarmac, 24-hour or\n"
    "              mobility-aid. --fare: the one-way fare, or the fee paid for a bag or\n"
    "              an extra; --late: how late the new arrival or the bag is, how long on\n"
    "              the tarmac, or how far the schedule moved; --international: a trip\n"
    "              abroad; --flight-hours: its nonstop flight; --paid: how the ticket was\n"
    "              paid; --days-ahead: days booked before departure. A missing or bad\n"
    "              value is named on standard error and the exit status is 2.\n"
    "\n"
    "Qt's standard options, such as -platform, -display and -style, are accepted too.\n";

CommandLine refuse(const std::string& why)
{
    return {CommandLine::Refuse, "skylore: " + why + " (try 'skylore --help')\n", {}, {}, {}};
}

std::string quoted(std::string_view text)
{
    return "'" + std::string(text) + "'";
}

// What Qt tries to open for one platform of its list.
std::string describe(std::string_view platform, std::string_view xDisplay,
                     std::string_view waylandDisplay)
{
    const std::string_view name = platform.substr(0, platform.find(':'));
    if (name == "xcb")
        return xDisplay.empty() ? "an X display (DISPLAY is not set)"
                                : "the X display " + quoted(xDisplay);
    if (name.starts_with("wayland"))
        return "the Wayland display " +
               quoted(waylandDisplay.empty() ? "wayland-0" : waylandDisplay);
    return "the display platform " + quoted(name);
}

std::string environment(const char* name)
{
    const char* value = std::getenv(name);
    return value ? value : "";
}

// The arguments after --trip: the stops, and the files to write.
CommandLine readTrip(int argc, char* argv[], int first)
{
    CommandLine trip;
    trip.action = CommandLine::PlanTrip;
    for (int i = first; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--pdf" || arg == "--svg") {
            if (i + 1 >= argc)
                return refuse("option '" + std::string(arg) + "' needs a file name");
            (arg == "--pdf" ? trip.pdf : trip.svg) = argv[++i];
        } else {
            trip.stops.emplace_back(arg);
        }
    }
    if (trip.stops.size() < 2)
        return refuse("--trip needs at least two stops");
    return trip;
}

} // namespace

CommandLine readCommandLine(int argc, char* argv[])
{
    CommandLine command;
    command.qtArguments.emplace_back(argc > 0 && argv[0] ? argv[0] : "skylore");
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--trip")
            return readTrip(argc, argv, i + 1);
        if (arg == "--owed") {
            const OwedArguments owed = readOwedArguments(argc, argv, i + 1);
            if (!owed.error.empty())
                return refuse(owed.error);
            CommandLine answer;
            answer.action = CommandLine::AnswerOwed;
            answer.owed = owed.question;
            return answer;
        }
        if (arg == "--version")
            return {CommandLine::ShowVersion,
                    std::string("skylore ") + data::kVersion + "\n",
                    {},
                    {},
                    {}};
        if (arg == "--help" || arg == "-h")
            return {CommandLine::ShowHelp, kUsage, {}, {}, {}};
        // A wrapper script may pass an empty variable as an argument.
        if (arg.empty())
            return refuse("unexpected empty argument ''");
        if (!arg.starts_with('-'))
            return refuse("unexpected argument " + quoted(arg));
        // Qt takes its options with one dash or two, and a value after "=" or as the next
        // argument; the application object is given them in the one form Qt reads itself.
        const std::string_view option = arg.substr(arg.starts_with("--") ? 2 : 1);
        const std::size_t equals = option.find('=');
        const std::string_view name = option.substr(0, equals);
        if (isOneOf(name, kQtFlags)) {
            command.qtArguments.emplace_back(arg);
            continue;
        }
        if (!isOneOf(name, kQtOptionsWithValue))
            return refuse("unknown option " + quoted(arg));
        std::string value;
        if (equals != std::string_view::npos)
            value = option.substr(equals + 1);
        else if (i + 1 < argc)
            value = argv[++i];
        else
            return refuse("option " + quoted(arg) + " needs a value");
        if (name == "platform")
            command.platform = value;
        else if (name == "display")
            command.display = value;
        command.qtArguments.push_back("-" + std::string(name));
        command.qtArguments.push_back(std::move(value));
    }
    if (command.platform.empty())
        command.platform = environment("QT_QPA_PLATFORM");
    return command;
}

std::string xDisplay(const CommandLine& command)
{
    return command.display.empty() ? environment("DISPLAY") : command.display;
}

bool displayAvailable(const CommandLine& command)
{
    return !xDisplay(command).empty() || !environment("WAYLAND_DISPLAY").empty() ||
           !command.platform.empty();
}

std::string displayFailure(std::string_view platforms, std::string_view xDisplay,
                           std::string_view waylandDisplay)
{
    std::vector<std::string_view> names;
    for (std::size_t from = 0; from <= platforms.size();) {
        const std::size_t end = std::min(platforms.find(';', from), platforms.size());
        if (end > from)
            names.push_back(platforms.substr(from, end - from));
        from = end + 1;
    }
    // The desktop's own platform: the displays the environment names.
    if (names.empty() && !xDisplay.empty())
        names.push_back("xcb");
    if (names.empty() && !waylandDisplay.empty())
        names.push_back("wayland");
    std::string what;
    for (std::string_view name : names) {
        const std::string one = describe(name, xDisplay, waylandDisplay);
        if (what.find(one) != std::string::npos)
            continue;
        what += (what.empty() ? "" : " or ") + one;
    }
    return "Skylore - USA could not open " + (what.empty() ? "a display" : what) + ".\n";
}

} // namespace skylore
