// Help that cannot be shown is told to the user: a missing or unreadable help file, and a
// help viewer that ends with an error (here: it cannot write its copy of the help file under
// the home directory). And a program ended by a signal ends its event loop as Exit does, so
// that its help viewers end with it. And the help's punctuation stays on the line of the
// words it follows.
#include "app/CommonDialog.h"
#include "app/TerminationSignals.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QTest>
#include <QTimer>

#include <csignal>

using namespace skylore;

namespace {

// Where punctuation touches an inline element from outside, as in "<a>Fares</a>," or
// "(<span>F1</span>)", with no tie around the two. Assistant's HTML engine may break a line
// between the element and such punctuation, so that a comma starts the next line alone; a
// tie (the style sheet's inline-block) keeps them on one line.
QStringList untiedPunctuation(const QString& html)
{
    static const QRegularExpression tag(R"(<(/?)([a-zA-Z]+)\b([^>]*)>)");
    static const QRegularExpression tieClass(R"(class\s*=\s*"tie")");
    static const QStringList inlineTags = {"a", "span", "i", "b", "em", "strong", "code"};
    const QString closing = QStringLiteral(",.;:)!?");
    QStringList found;
    QList<bool> open;          // the inline elements around the text, each a tie or not
    bool afterElement = false; // the text follows the end of an element with content
    qsizetype textStart = 0;
    qsizetype lastOpenEnd = -1;
    // The text up to `end`, and whether an inline element opens right after it.
    const auto look = [&](qsizetype end, bool opensInline) {
        const QString text = html.mid(textStart, end - textStart);
        if (open.contains(true) || text.isEmpty())
            return;
        if ((afterElement && closing.contains(text[0])) || (opensInline && text.endsWith('(')))
            found << html.mid(std::max<qsizetype>(0, end - 40), 80).simplified();
    };
    for (const QRegularExpressionMatch& m : tag.globalMatch(html)) {
        const bool inlineTag = inlineTags.contains(m.captured(2).toLower());
        const bool ends = m.captured(1) == "/";
        look(m.capturedStart(), inlineTag && !ends);
        afterElement = inlineTag && ends && lastOpenEnd != m.capturedStart();
        if (inlineTag && ends && !open.isEmpty())
            open.removeLast();
        else if (inlineTag && !ends)
            open << tieClass.match(m.captured(3)).hasMatch();
        lastOpenEnd = inlineTag && !ends ? m.capturedEnd() : -1;
        textStart = m.capturedEnd();
    }
    look(html.size(), false);
    return found;
}

} // namespace

class TestHelpViewer : public QObject {
    Q_OBJECT

    QStringList reported;
    int started = 0;

    // A dialog that records what it reports; with `standIn` it counts the viewers it would
    // start instead of starting Assistant.
    std::unique_ptr<CommonDialog> dialogFor(bool standIn)
    {
        reported.clear();
        started = 0;
        CommonDialog::setStarter(
            standIn ? CommonDialog::Starter([this](const QString&, const QStringList&) {
                ++started;
                return std::unique_ptr<CommonDialog::Viewer>();
            })
                    : CommonDialog::Starter());
        auto dialog = std::make_unique<CommonDialog>();
        dialog->setFailureReport([this](const QString& sentence) { reported << sentence; });
        return dialog;
    }

private slots:
    void cleanup() { CommonDialog::setStarter({}); }

    void aHelpFileThatCannotBeReadIsNamed_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("directory");
        QTest::addColumn<QString>("why");
        QTest::newRow("missing") << "slrusa.hlp" << false << "it does not exist.";
        // Unreadable for every user, the owner of the machine included.
        QTest::newRow("a directory in its place") << "slrusa.hlp" << true << "it cannot be read.";
    }

    void aHelpFileThatCannotBeReadIsNamed()
    {
        QFETCH(QString, name);
        QFETCH(bool, directory);
        QFETCH(QString, why);
        QTemporaryDir folder;
        const QString path = folder.filePath(name);
        if (directory)
            QVERIFY(QDir(folder.path()).mkdir(name));
        auto dialog = dialogFor(true);
        QVERIFY(!dialog->showHelp(path, CommonDialog::Command::Contents));
        QCOMPARE(started, 0);
        QCOMPARE(reported, QStringList(QString("The help file %1 cannot be shown: %2")
                                           .arg(QDir::toNativeSeparators(path), why)));
    }

    void aViewerThatEndsWithAnErrorIsReported()
    {
        const QString helpFile = QApplication::applicationDirPath() + "/slrusa.hlp";
        if (!QFileInfo::exists(helpFile))
            QSKIP("the help files were not built (no Qt help generator)");
        auto dialog = dialogFor(false);
        if (!QFileInfo(CommonDialog::viewerProgram()).isExecutable() &&
            QStandardPaths::findExecutable(CommonDialog::viewerProgram()).isEmpty())
            QSKIP("Qt Assistant is not installed");
        // Assistant copies the help file under the home directory before it shows it: a home
        // that is a file cannot take the copy, for any user.
        QTemporaryFile home;
        QVERIFY(home.open());
        const QByteArray keptHome = qgetenv("HOME");
        const QByteArray keptData = qgetenv("XDG_DATA_HOME");
        qputenv("HOME", home.fileName().toLocal8Bit());
        qunsetenv("XDG_DATA_HOME");
        const bool shown = dialog->showHelp(helpFile, CommonDialog::Command::Contents);
        qputenv("HOME", keptHome);
        if (!keptData.isEmpty())
            qputenv("XDG_DATA_HOME", keptData);
        QVERIFY(shown); // it started
        QTRY_COMPARE_WITH_TIMEOUT(reported.size(), 1, 30000);
        const QString prefix = QString("The help file %1 cannot be shown. The help viewer (Qt "
                                       "Assistant) said: ")
                                   .arg(QDir::toNativeSeparators(helpFile));
        QVERIFY2(reported[0].startsWith(prefix), qPrintable(reported[0]));
        QVERIFY2(reported[0].contains(home.fileName()), qPrintable(reported[0]));
    }

    void punctuationStaysWithItsWord_data()
    {
        QTest::addColumn<QString>("html");
        QTest::addColumn<int>("untied");
        QTest::newRow("comma after a link") << "See <a href=\"x.html\">Fares</a>, then" << 1;
        QTest::newRow("comma in the link") << "See <a href=\"x.html\">Fares,</a> then" << 0;
        QTest::newRow("key in brackets") << "Help (<span class=\"key\">F1</span>) opens" << 2;
        QTest::newRow("tied") << "Help <span class=\"tie\">(<span class=\"key\">F1</span>)</span>"
                              << 0;
        QTest::newRow("anchor before a word") << "<dt><a name=\"x\"></a>ARNK</dt>" << 0;
        QDirIterator pages(QStringLiteral(SKYLORE_SOURCE_DIR "/help"), {"*.html"}, QDir::Files,
                           QDirIterator::Subdirectories);
        while (pages.hasNext()) {
            QFile page(pages.next());
            QVERIFY(page.open(QIODevice::ReadOnly));
            QTest::addRow("%s",
                          qPrintable(QDir(SKYLORE_SOURCE_DIR).relativeFilePath(page.fileName())))
                << QString::fromUtf8(page.readAll()) << 0;
        }
    }

    void punctuationStaysWithItsWord()
    {
        QFETCH(QString, html);
        QFETCH(int, untied);
        const QStringList found = untiedPunctuation(html);
        QVERIFY2(found.size() == untied, qPrintable(found.join("\n")));
    }

    void aSignalEndsTheEventLoop_data()
    {
        QTest::addColumn<int>("number");
        QTest::newRow("SIGTERM") << SIGTERM;
        QTest::newRow("SIGINT") << SIGINT;
        QTest::newRow("SIGHUP") << SIGHUP;
    }

    void aSignalEndsTheEventLoop()
    {
        QFETCH(int, number);
        endOnTerminationSignals();
        QObject guard;
        QTimer::singleShot(10000, &guard, [] { QCoreApplication::exit(-1); });
        QTimer::singleShot(0, &guard, [number] { std::raise(number); });
        QCOMPARE(QCoreApplication::exec(), 128 + number);
    }
};

QTEST_MAIN(TestHelpViewer)
#include "test_help_viewer.moc"
