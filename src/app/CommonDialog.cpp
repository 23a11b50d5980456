#include "CommonDialog.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QProcess>

namespace skylore {

namespace {

// Qt Assistant with its remote control on: it reads lines of commands on its standard input,
// and raises its window after each line.
class AssistantProcess : public CommonDialog::Viewer {
public:
    bool start(const QString& program, const QStringList& arguments)
    {
        process_.setProcessChannelMode(QProcess::ForwardedChannels);
        process_.start(program, arguments);
        return process_.waitForStarted();
    }

    bool isRunning() const override { return process_.state() == QProcess::Running; }

    void send(const QString& commands) override { process_.write((commands + '\n').toUtf8()); }

    ~AssistantProcess() override
    {
        // The end of its input does not end Assistant; a polite signal does.
        process_.terminate();
        if (!process_.waitForFinished(kGraceMs))
            process_.kill();
        process_.waitForFinished(kGraceMs);
    }

private:
    static constexpr int kGraceMs = 1000;
    QProcess process_;
};

std::unique_ptr<CommonDialog::Viewer> startAssistant(const QString& program,
                                                     const QStringList& arguments)
{
    auto assistant = std::make_unique<AssistantProcess>();
    if (!assistant->start(program, arguments))
        return nullptr;
    return assistant;
}

CommonDialog::Starter& starter()
{
    static CommonDialog::Starter installed;
    return installed;
}

} // namespace

void CommonDialog::setStarter(Starter s)
{
    starter() = std::move(s);
}

CommonDialog::~CommonDialog() = default;

namespace {

QString viewerProgram()
{
    // Debian keeps Assistant with Qt's own tools rather than on PATH.
    const QFileInfo beside(QLibraryInfo::path(QLibraryInfo::BinariesPath) + "/assistant");
    return beside.isExecutable() ? beside.filePath() : QStringLiteral("assistant");
}

QStringList viewerArguments(const QString& file)
{
    return {"-collectionFile", file, "-enableRemoteControl"};
}

// The remote-control line that tells a viewer what to show.
QString viewerCommands(CommonDialog::Command command, const QString& topic)
{
    using Command = CommonDialog::Command;
    switch (command) {
    case Command::Topic:
        return "activateIdentifier " + topic + ";syncContents";
    case Command::HelpTopics:
        return QStringLiteral("show index;show search;show contents");
    case Command::Contents:
        return QStringLiteral("show contents");
    case Command::None:
        break;
    }
    return {};
}

} // namespace

bool CommonDialog::showHelp(const QString& file, Command command, const QString& topic)
{
    std::unique_ptr<Viewer>& viewer = viewers_[file];
    if (!viewer || !viewer->isRunning()) {
        viewer = starter() ? starter()(viewerProgram(), viewerArguments(file))
                           : startAssistant(viewerProgram(), viewerArguments(file));
        if (!viewer)
            return false;
    }
    viewer->send(viewerCommands(command, topic));
    return true;
}

QString helpFilePath(const QString& fileName)
{
    const QDir directory(QCoreApplication::applicationDirPath());
    const QString path = QCoreApplication::applicationDirPath() + QDir::separator() + fileName;
    if (QFileInfo::exists(path))
        return path;
    // Name filters match with case ignored unless asked otherwise.
    const QStringList sameName = directory.entryList({fileName}, QDir::Files);
    return sameName.isEmpty() ? path : directory.filePath(sameName.first());
}

} // namespace skylore
