#include "Startup.h"

#include "Application.h"
#include "core/CheckedFile.h"
#include "core/CommandLine.h"
#include "core/Owed.h"
#include "data/product.h"
#include "FontConfigurationReader.h"
#include "frmMain.h"
#include "planner/TripCommand.h"
#include "Platform.h"

#include <QApplication>
#include <QGuiApplication>

#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace skylore {

namespace {

// The messages Qt writes while the application object opens the display, held back until it
// has. When no display can be opened Qt ends the program with its own page about plugins and
// reinstalling, which leaves a user none the wiser: the program says instead, in one
// sentence, what it could not open, and ends with status 1.
class DisplayOpening {
public:
    explicit DisplayOpening(std::string failure)
    {
        failure_ = std::move(failure);
        previous_ = qInstallMessageHandler(&hold);
    }
    ~DisplayOpening()
    {
        qInstallMessageHandler(previous_);
        for (const Held& message : held_) {
            const QMessageLogContext context(message.file.c_str(), message.line,
                                             message.function.c_str(), message.category.c_str());
            previous_(message.type, context, message.text);
        }
        held_.clear();
    }
    DisplayOpening(const DisplayOpening&) = delete;
    DisplayOpening& operator=(const DisplayOpening&) = delete;

private:
    struct Held {
        QtMsgType type;
        std::string file, function, category;
        int line;
        QString text;
    };

    static void hold(QtMsgType type, const QMessageLogContext& context, const QString& text)
    {
        if (type == QtFatalMsg) {
            std::fputs(failure_.c_str(), stderr);
            std::_Exit(1);
        }
        const std::lock_guard<std::mutex> lock(mutex_);
        held_.push_back({type, context.file ? context.file : "",
                         context.function ? context.function : "",
                         context.category ? context.category : "", context.line, text});
    }

    static inline std::string failure_;
    static inline QtMessageHandler previous_ = nullptr;
    static inline std::mutex mutex_;
    static inline std::vector<Held> held_;
};

std::string environment(const char* name)
{
    const char* value = std::getenv(name);
    return value ? value : "";
}

// Run from cron or over ssh, where no session sets XDG_RUNTIME_DIR, Qt warns that it takes a
// folder of its own: the trip puts nothing there, and standard error is kept for errors.
QtMessageHandler qtMessages = nullptr;
void withoutRuntimeFolderWarning(QtMsgType type, const QMessageLogContext& context,
                                 const QString& text)
{
    if (type == QtWarningMsg && text.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR")))
        return;
    qtMessages(type, context, text);
}

// The answer on standard output, checked to the end like every file the program writes: a full
// disk or a closed pipe is said, with exit status 1, rather than an answer cut short.
int printOwedAnswer(const CommandLine& command)
{
    const QString error = writeStandardOutput(owedAnswerText(answer(command.owed)).toUtf8());
    if (error.isEmpty())
        return 0;
    std::fputs(qPrintable("skylore: " + error + '\n'), stderr);
    return 1;
}

// Drawn for files alone: no display is needed, whatever the desktop offers. Qt is given the
// program's name and nothing else, so that none of Qt's options on the command line
// (-platform xcb) can choose a display after all.
int planTrip(const CommandLine& command)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qtMessages = qInstallMessageHandler(&withoutRuntimeFolderWarning);
    std::string program = command.qtArguments.front();
    char* qtArgv[] = {program.data(), nullptr};
    int qtArgc = 1;
    QGuiApplication app(qtArgc, qtArgv);
    return runTripCommand(command);
}

} // namespace

int runProgram(int argc, char* argv[], const std::function<void(QApplication&)>& beforeWindow)
{
    const CommandLine command = readCommandLine(argc, argv);
    switch (command.action) {
    case CommandLine::ShowVersion:
    case CommandLine::ShowHelp:
        std::fputs(command.text.c_str(), stdout);
        return 0;
    case CommandLine::Refuse:
        std::fputs(command.text.c_str(), stderr);
        return 2;
    case CommandLine::AnswerOwed:
        // Plain text from the rules compiled in: no display and no application object.
        return printOwedAnswer(command);
    case CommandLine::PlanTrip:
        return planTrip(command);
    case CommandLine::Run:
        break;
    }
    if (!displayAvailable(command)) {
        std::fprintf(stderr,
                     "%s needs a graphical desktop, but no display was found (DISPLAY and "
                     "WAYLAND_DISPLAY are not set).\n",
                     data::kProductTitle);
        return 1;
    }
    preferX11(command);
    FontConfigurationReader fonts(command.platform);

    // Qt keeps the argument count and list for the application object's lifetime.
    std::vector<std::string> arguments = command.qtArguments;
    std::vector<char*> qtArgv;
    for (std::string& argument : arguments)
        qtArgv.push_back(argument.data());
    qtArgv.push_back(nullptr);
    int qtArgc = int(arguments.size());
    std::optional<QApplication> app;
    {
        const std::string platforms =
            command.platform.empty() ? environment("QT_QPA_PLATFORM") : command.platform;
        const DisplayOpening opening(
            displayFailure(platforms, xDisplay(command), environment("WAYLAND_DISPLAY")));
        app.emplace(qtArgc, qtArgv.data());
    }
    configureApplication(*app);
    readableTitleBars(*app);
    if (beforeWindow)
        beforeWindow(*app);
    fonts.wait();
    frmMain window;
    window.show();
    return app->exec();
}

} // namespace skylore
