// Opens the program's help files in the help viewer (Qt Assistant), as the menus and
// F1 ask for them, in one call: showHelp(file, command, topic). One viewer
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
    // What the viewer shows, with the numbers the menus use.
    enum class Command : qint16 {
        None = 0,
        Topic = 1,       // the topic named by showHelp's topic
        Contents = 3,    // the contents topic
        HelpTopics = 11, // the Help Topics window: contents, index, search
    };

    CommonDialog() = default;
    ~CommonDialog();
    CommonDialog(const CommonDialog&) = delete;
    CommonDialog& operator=(const CommonDialog&) = delete;

    // Starts the viewer for the help file unless it runs already, tells it what to show and
    // returns at once; false when it could not be started. The topic is an identifier of the
    // help file, for Command::Topic.
    bool showHelp(const QString& file, Command command, const QString& topic = {});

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
