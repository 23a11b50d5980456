#include "CommandLine.h"

#include "data/product.h"
#include "OwedCommandLine.h"
#include "TripFile.h"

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
    "       skylore --trip STOP STOP... [--date DAY] [--save FILE] [--pdf FILE] [--svg FILE]\n"
    "       skylore --trip-file FILE [--date DAY] [--save FILE] [--pdf FILE] [--svg FILE]\n"
    "       skylore --owed SITUATION [--fare USD] [--late H:MM] [--international]\n"
    "                     [--flight-hours H] [--paid card|other] [--days-ahead DAYS]\n"
    "Skylore - USA: an air travel reference for the United States (mileage between cities,\n"
    "alternate airports, a contract of carriage, the airline ticket explained and an\n"
    "airport finder). It opens its window on the desktop.\n"
    "\n"
    "  -h, --help  show this help and exit\n"
    "  --version   show the version and exit\n"
    "  --trip STOP STOP...\n"
    "              print the date of the trip, the legs in travel order with their miles,\n"
    "              and the total, then exit; needs no display. A stop is a city as the\n"
    "              Mileage page shows it (\"Seattle WA\") or an airport code (SEA). An\n"
    "              unknown stop is named on standard error and the exit status is 2.\n"
    "  --trip-file FILE\n"
    "              the same for a trip kept in a trip file, as the Trip Planner saves it;\n"
    "              a file that is no trip is named on standard error, exit status 2\n"
    "  --date DAY  the date of the trip, YYYY-MM-DD, which sets the clocks; without it,\n"
    "              the trip file's own date, or today\n"
    "  --save FILE also keep the trip, with its date, in a trip file\n"
    "  --pdf FILE  also save the trip, with its map, as a PDF file\n"
    "  --svg FILE  also save the trip, with its map, as an SVG file\n"
    "              A FILE of - is standard output, which then holds that file alone. A\n"
    "              file that cannot be written is named on standard error with the\n"
    "              reason, any file already there is left as it was, and the exit status\n"
    "              is 1.\n"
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
    "Qt's standard options, such as -platform, -display and -style, are accepted too;\n"
    "--trip and --trip-file open no window and ignore them.\n";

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

// The value an option of the trip takes, or nullptr for any other argument.
std::string* tripOption(CommandLine& command, std::string_view arg)
{
    if (arg == "--trip-file")
        return &command.tripFile;
    if (arg == "--date")
        return &command.date;
    if (arg == "--save")
        return &command.save;
    if (arg == "--pdf")
        return &command.pdf;
    if (arg == "--svg")
        return &command.svg;
    return nullptr;
}

enum class QtOption { Read, Unknown, ValueMissing };

// Reads one of Qt's options at argv[i], and its value, into the command. Qt takes its options
// with one dash or two, and a value after "=" or as the next argument; the application object
// is given them in the one form Qt reads itself.
QtOption readQtOption(int argc, char* argv[], int& i, CommandLine& command)
{
    const std::string_view arg = argv[i];
    const std::string_view option = arg.substr(arg.starts_with("--") ? 2 : 1);
    const std::size_t equals = option.find('=');
    const std::string_view name = option.substr(0, equals);
    if (isOneOf(name, kQtFlags)) {
        command.qtArguments.emplace_back(arg);
        return QtOption::Read;
    }
    if (!isOneOf(name, kQtOptionsWithValue))
        return QtOption::Unknown;
    std::string value;
    if (equals != std::string_view::npos)
        value = option.substr(equals + 1);
    else if (i + 1 < argc)
        value = argv[++i];
    else
        return QtOption::ValueMissing;
    if (name == "platform")
        command.platform = value;
    else if (name == "display")
        command.display = value;
    command.qtArguments.push_back("-" + std::string(name));
    command.qtArguments.push_back(std::move(value));
    return QtOption::Read;
}

// The trip's options together: one trip, its date, and at most one file on standard output.
CommandLine checkedTrip(CommandLine command, bool stopsGiven)
{
    if (stopsGiven && !command.tripFile.empty())
        return refuse("give the stops with --trip or a trip file with --trip-file, not both");
    if (!stopsGiven && command.tripFile.empty())
        return refuse("--date, --save, --pdf and --svg go with --trip or --trip-file");
    if (stopsGiven && command.stops.size() < 2)
        return refuse("--trip needs at least two stops");
    if (!command.date.empty() && !tripDate(QString::fromStdString(command.date)))
        return refuse(quoted(command.date) + " is not a date: give --date as YYYY-MM-DD, such "
                                             "as 2027-11-07");
    const int toStandardOutput =
        (command.save == "-") + (command.pdf == "-") + (command.svg == "-");
    if (toStandardOutput > 1)
        return refuse("only one of --save, --pdf and --svg can write to standard output ('-')");
    command.action = CommandLine::PlanTrip;
    return command;
}

} // namespace

CommandLine readCommandLine(int argc, char* argv[])
{
    // Wherever they stand, even among the stops of a trip.
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--version")
            return {CommandLine::ShowVersion,
                    std::string("skylore ") + data::kVersion + "\n",
                    {},
                    {},
                    {}};
        if (arg == "--help" || arg == "-h")
            return {CommandLine::ShowHelp, kUsage, {}, {}, {}};
    }
    for (int i = 1; i < argc; ++i) {
        if (std::string_view(argv[i]) != "--owed")
            continue;
        const OwedArguments owed = readOwedArguments(argc, argv, i + 1);
        if (!owed.error.empty())
            return refuse(owed.error);
        CommandLine answer;
        answer.action = CommandLine::AnswerOwed;
        answer.owed = owed.question;
        return answer;
    }
    CommandLine command;
    command.qtArguments.emplace_back(argc > 0 && argv[0] ? argv[0] : "skylore");
    bool stopsGiven = false; // --trip was given: every plain argument after it is a stop
    bool tripAsked = false;  // an option of the trip was given
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        // A wrapper script may pass an empty variable as an argument.
        if (arg.empty())
            return refuse("unexpected empty argument ''");
        if (arg == "--trip") {
            stopsGiven = tripAsked = true;
        } else if (std::string* value = tripOption(command, arg)) {
            tripAsked = true;
            if (!value->empty())
                return refuse("option " + quoted(arg) + " is given twice");
            if (i + 1 >= argc || argv[i + 1][0] == '\0')
                return refuse("option " + quoted(arg) +
                              (arg == "--date" ? " needs a date" : " needs a file name"));
            *value = argv[++i];
        } else if (!arg.starts_with('-')) {
            if (!stopsGiven)
                return refuse("unexpected argument " + quoted(arg));
            command.stops.emplace_back(arg);
        } else {
            switch (readQtOption(argc, argv, i, command)) {
            case QtOption::Read:
                break;
            case QtOption::Unknown:
                return refuse("unknown option " + quoted(arg));
            case QtOption::ValueMissing:
                return refuse("option " + quoted(arg) + " needs a value");
            }
        }
    }
    if (tripAsked)
        return checkedTrip(std::move(command), stopsGiven);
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
    return std::string(data::kProductTitle) + " could not open " +
           (what.empty() ? "a display" : what) + ".\n";
}

} // namespace skylore
