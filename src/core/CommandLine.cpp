#include "CommandLine.h"

#include "data/product.h"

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
    "\n"
    "Qt's standard options, such as -platform, -display and -style, are accepted too.\n";

CommandLine refusal(const std::string& what)
{
    return {CommandLine::Refuse, "skylore: " + what + " (try 'skylore --help')\n"};
}

// The arguments after --trip: the stops, and the files to write.
CommandLine readTrip(int argc, char* argv[], int first)
{
    CommandLine trip{CommandLine::PlanTrip, {}};
    for (int i = first; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--pdf" || arg == "--svg") {
            if (i + 1 >= argc)
                return refusal("option '" + std::string(arg) + "' needs a file name");
            (arg == "--pdf" ? trip.pdf : trip.svg) = argv[++i];
        } else {
            trip.stops.emplace_back(arg);
        }
    }
    if (trip.stops.size() < 2)
        return refusal("--trip needs at least two stops");
    return trip;
}

} // namespace

CommandLine readCommandLine(int argc, char* argv[])
{
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--trip")
            return readTrip(argc, argv, i + 1);
        if (arg == "--version")
            return {CommandLine::ShowVersion, std::string("skylore ") + data::kVersion + "\n"};
        if (arg == "--help" || arg == "-h")
            return {CommandLine::ShowHelp, kUsage};
        // Qt takes its options with one dash or two, and a value after "=" or as the next
        // argument.
        std::string_view name = arg.substr(arg.starts_with("--") ? 2 : 1);
        name = name.substr(0, name.find('='));
        if (arg.starts_with("-") && isOneOf(name, kQtFlags))
            continue;
        if (arg.starts_with("-") && isOneOf(name, kQtOptionsWithValue)) {
            if (arg.find('=') == std::string_view::npos)
                ++i;
            continue;
        }
        const char* what = arg.starts_with("-") ? "unknown option" : "unexpected argument";
        return {CommandLine::Refuse, "skylore: " + std::string(what) + " '" + std::string(arg) +
                                         "' (try 'skylore --help')\n"};
    }
    return {};
}

std::string_view platformAsked(int argc, char* argv[])
{
    for (int i = 1; i + 1 < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "-platform" || arg == "--platform")
            return argv[i + 1];
    }
    const char* variable = std::getenv("QT_QPA_PLATFORM");
    return variable ? variable : "";
}

bool displayAvailable(int argc, char* argv[])
{
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY"}) {
        const char* value = std::getenv(variable);
        if (value && *value)
            return true;
    }
    return !platformAsked(argc, argv).empty();
}

} // namespace skylore
