// Opens the program's help files in the help viewer (Qt Assistant), as the menus and
// F1 ask for them, in one call: showHelp(file, command, topic). One viewer
// runs per help file: a later request for the same file goes to it and brings it to the
// front, and the viewers close when the program ends, also when a signal ends it. A help
// file that cannot be shown is reported in a sentence that names it and says why.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <QString>
#include <QStringList>

namespace skylore {

class CommonDialog {
public:
    // What the viewer shows.
    enum class Command {
        None,
        Topic,      // the topic named by showHelp's topic
        Contents,   // the contents topic
        HelpTopics, // the Help Topics window: contents, index, search
    };

    CommonDialog() = default;
    ~CommonDialog();
    CommonDialog(const CommonDialog&) = delete;
    CommonDialog& operator=(const CommonDialog&) = delete;

    // Starts the viewer for the help file unless it runs already, tells it what to show and
    // returns at once; false when the file is missing or unreadable or the viewer could not
    // be started, which the failure report is told. A viewer that ends with an error later
    // (it could not open the file, or not write its copy of it) is reported then. The topic
    // is an identifier of the help file, for Command::Topic.
    bool showHelp(const QString& file, Command command, const QString& topic = {});

    // Told which help file could not be shown and why, in sentences a user can act on.
    using FailureReport = std::function<void(const QString& sentence)>;
    void setFailureReport(FailureReport report);

    // The program that starts a viewer.
    static QString viewerProgram();

    // A started viewer, told what to show on its standard input. It calls `failed` with its
    // own words when it ends with an error.
    class Viewer {
    public:
        virtual ~Viewer() = default;
        virtual bool isRunning() const = 0;
        virtual void send(const QString& commands) = 0;
        std::function<void(const QString& why)> failed;
    };
    // Starts a viewer with an argument list, or returns null; tests put a recorder here.
    using Starter = std::function<std::unique_ptr<Viewer>(const QString& program,
                                                          const QStringList& arguments)>;
    static void setStarter(Starter starter);

private:
    // The sentence for a help file that could not be shown, or empty where it can be.
    QString unreadable(const QString& helpFile) const;
    void report(const QString& sentence) const;

    FailureReport report_;
    std::map<QString, std::unique_ptr<Viewer>> viewers_; // by help file
};

// A help file in the program's directory, e.g. "slrusa.hlp". The file system may tell
// letter case apart: a name that differs from the stored one only in case reaches it.
QString helpFilePath(const QString& fileName);

} // namespace skylore
