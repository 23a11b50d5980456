// Opens the program's help files in the help viewer (Qt Assistant), as the menus and
// F1 ask for them: set HelpFile, HelpCommand (and HelpTopic), then ShowHelp. One viewer
// runs per help file: a later request for the same file goes to it and brings it to the
// front, and the viewers close when the program ends.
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
        Topic,    // the topic named by HelpTopic
        Contents, // the contents topic
        Finder,   // the topic finder: contents, index, search
    };

    QString HelpFile;
    Command HelpCommand = Command::None;
    QString HelpTopic; // a topic identifier of the help file, for Command::Topic

    CommonDialog() = default;
    ~CommonDialog();
    CommonDialog(const CommonDialog&) = delete;
    CommonDialog& operator=(const CommonDialog&) = delete;

    // Starts the viewer for HelpFile unless it runs already, tells it what to show and
    // returns at once; false when it could not be started.
    bool ShowHelp();

    // The program and arguments that start a viewer, and the remote-control line that tells
    // a viewer what to show for HelpCommand.
    QString viewerProgram() const;
    QStringList viewerArguments() const;
    QString viewerCommands() const;

    // A started viewer, told what to show on its standard input.
    class Viewer {
    public:
        virtual ~Viewer() = default;
        virtual bool isRunning() const = 0;
        virtual void send(const QString& commands) = 0;
    };
    // Starts a viewer with an argument list, or returns null; tests put a recorder here.
    using Starter = std::function<std::unique_ptr<Viewer>(const QString& program,
                                                          const QStringList& arguments)>;
    static void setStarter(Starter starter);

private:
    std::map<QString, std::unique_ptr<Viewer>> viewers_; // by help file
};

// A help file in the program's directory, e.g. "slrusa.hlp". The file system may tell
// letter case apart: a name that differs from the stored one only in case reaches it.
QString helpFilePath(const QString& fileName);

} // namespace skylore
