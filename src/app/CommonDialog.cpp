#include "CommonDialog.h"

#include "TerminationSignals.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTimer>

#include <cstdio>

namespace skylore {

namespace {

// The first line Assistant wrote that is its own, not one of Qt's diagnostics, which name
// a class or a logging category first ("QStandardPaths: ...", "qt.qpa.xcb: ...").
QString firstOwnLine(const QByteArray& written)
{
    static const QRegularExpression qtDiagnostic(
        QStringLiteral("^(Q[A-Za-z]+(::\\w+)*:|qt\\.|This plugin does not support)"));
    for (const QString& line : QString::fromLocal8Bit(written).split('\n')) {
        const QString trimmed = line.trimmed();
        if (!trimmed.isEmpty() && !qtDiagnostic.match(trimmed).hasMatch())
            return trimmed;
    }
    return {};
}

// Qt Assistant with its remote control on: it reads lines of commands on its standard input,
// and raises its window after each line. What it writes on its standard error still reaches
// ours, and is kept to say why, should it end with an error.
class AssistantProcess : public CommonDialog::Viewer {
public:
    bool start(const QString& program, const QStringList& arguments)
    {
        process_.setProcessChannelMode(QProcess::ForwardedOutputChannel);
        QObject::connect(&process_, &QProcess::readyReadStandardError, &process_, [this] {
            const QByteArray written = process_.readAllStandardError();
            std::fwrite(written.constData(), 1, size_t(written.size()), stderr);
            if (errors_.size() < kKeptErrorBytes)
                errors_ += written;
        });
        QObject::connect(&process_, &QProcess::finished, &process_,
                         [this](int exitCode, QProcess::ExitStatus status) {
                             if (status == QProcess::NormalExit && exitCode != 0 && failed)
                                 failed(firstOwnLine(errors_));
                         });
        process_.start(program, arguments);
        return process_.waitForStarted();
    }

    bool isRunning() const override { return process_.state() == QProcess::Running; }

    void send(const QString& commands) override
    {
        process_.write((commands + '\n').toUtf8());
        if (firstSend_ && commands.endsWith(QLatin1String("syncContents")))
            syncAgainWhenReady();
        firstSend_ = false;
    }

    ~AssistantProcess() override
    {
        // Ended by the program, not by an error of its own.
        QObject::disconnect(&process_, nullptr, nullptr, nullptr);
        // The end of its input does not end Assistant; a polite signal does.
        process_.terminate();
        if (!process_.waitForFinished(kGraceMs))
            process_.kill();
        process_.waitForFinished(kGraceMs);
    }

private:
    // A viewer just started takes the first line's commands when its window is made, but
    // builds its contents tree later: "syncContents" then finds no item ("Could not find the
    // associated content item.") and leaves the tree collapsed. Nothing tells when the tree
    // is built, so the viewer is asked again a few times in its first seconds, but only while
    // it has the desktop's attention: once the user is back at the program, never again.
    void syncAgainWhenReady()
    {
        auto* retries = new QObject(&process_);
        QObject::connect(qGuiApp, &QGuiApplication::applicationStateChanged, retries,
                         [retries](Qt::ApplicationState state) {
                             if (state == Qt::ApplicationActive)
                                 retries->deleteLater();
                         });
        for (const int afterMs : {1000, 2000, 4000, 8000}) {
            QTimer::singleShot(afterMs, retries, [this] {
                if (isRunning() && QGuiApplication::applicationState() != Qt::ApplicationActive)
                    process_.write("syncContents\n");
            });
        }
    }

    static constexpr int kGraceMs = 1000;
    static constexpr qsizetype kKeptErrorBytes = 4096;
    QProcess process_;
    QByteArray errors_;
    bool firstSend_ = true;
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

QString CommonDialog::viewerProgram()
{
    // Debian keeps Assistant with Qt's own tools rather than on PATH.
    const QFileInfo beside(QLibraryInfo::path(QLibraryInfo::BinariesPath) + "/assistant");
    return beside.isExecutable() ? beside.filePath() : QStringLiteral("assistant");
}

namespace {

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

void CommonDialog::setFailureReport(FailureReport report)
{
    report_ = std::move(report);
}

void CommonDialog::report(const QString& sentence) const
{
    if (report_)
        report_(sentence);
}

QString CommonDialog::unreadable(const QString& helpFile) const
{
    const QFileInfo file(helpFile);
    const QString name = QDir::toNativeSeparators(helpFile);
    if (!file.exists())
        return QStringLiteral("The help file %1 cannot be shown: it does not exist.").arg(name);
    if (!file.isFile() || !file.isReadable())
        return QStringLiteral("The help file %1 cannot be shown: it cannot be read.").arg(name);
    return {};
}

bool CommonDialog::showHelp(const QString& file, Command command, const QString& topic)
{
    std::unique_ptr<Viewer>& viewer = viewers_[file];
    if (!viewer || !viewer->isRunning()) {
        viewer.reset();
        if (const QString why = unreadable(file); !why.isEmpty()) {
            report(why);
            return false;
        }
        viewer = starter() ? starter()(viewerProgram(), viewerArguments(file))
                           : startAssistant(viewerProgram(), viewerArguments(file));
        if (!viewer) {
            report(QStringLiteral("The help viewer (Qt Assistant) could not be started, so %1 "
                                  "cannot be shown. Please check that Qt Assistant is "
                                  "installed.")
                       .arg(QDir::toNativeSeparators(file)));
            return false;
        }
        viewer->failed = [this, name = QDir::toNativeSeparators(file)](const QString& why) {
            report(why.isEmpty()
                       ? QStringLiteral("The help file %1 cannot be shown: the help viewer "
                                        "(Qt Assistant) ended with an error.")
                             .arg(name)
                       : QStringLiteral("The help file %1 cannot be shown. The help viewer "
                                        "(Qt Assistant) said: %2")
                             .arg(name, why));
        };
        endOnTerminationSignals();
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
