// The checked save every file goes through: a file is replaced only once the new one is whole
// on the disk, keeping its permissions and its link; a device or a pipe is written in place
// and never replaced; a folder is refused; a disk that fills (a file size limit, /dev/full, a
// small tmpfs where the test may mount one) leaves the old file whole and says so in words;
// standard output is checked to the end.
#include "FileSizeLimit.h"

#include "core/CheckedFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace skylore;

namespace {

const QByteArray kOld = "stop,airport\nSeattle WA,SEA\nDEN,DEN\n"; // 37 bytes, as before

QByteArray contentsOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void put(const QString& path, const QByteArray& contents)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(contents) == contents.size());
}

mode_t modeOf(const QString& path, bool followLink = true)
{
    struct stat status {};
    const QByteArray name = QFile::encodeName(path);
    (followLink ? ::stat : ::lstat)(name.constData(), &status);
    return status.st_mode;
}

// What a failed save may not leave behind: its file written beside the old one.
QStringList leftOver(const QString& folder)
{
    return QDir(folder).entryList({"*.part"}, QDir::Files | QDir::Hidden);
}

// Standard output pointed elsewhere while one of these lives.
class StandardOutputTo {
public:
    explicit StandardOutputTo(int fd)
    {
        std::fflush(stdout);
        saved_ = ::dup(STDOUT_FILENO);
        ::dup2(fd, STDOUT_FILENO);
    }
    ~StandardOutputTo()
    {
        ::dup2(saved_, STDOUT_FILENO);
        ::close(saved_);
    }
    StandardOutputTo(const StandardOutputTo&) = delete;
    StandardOutputTo& operator=(const StandardOutputTo&) = delete;

private:
    int saved_ = -1;
};

} // namespace

class TestCheckedFile : public QObject {
    Q_OBJECT

private slots:
    // Each kind of path, made in a fresh folder; the reason, or empty where it is written.
    void savingToEveryKindOfPath_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("reason");
        QTest::newRow("a new file") << "new"
                                    << "";
        QTest::newRow("a file there before, its permissions kept") << "old"
                                                                   << "";
        QTest::newRow("a link to a file, the link kept") << "link"
                                                         << "";
        QTest::newRow("a folder") << "folder"
                                  << "it is a folder.";
        QTest::newRow("in a folder that is missing") << "missing/trip.csv"
                                                     << "its folder does not exist.";
        QTest::newRow("in a file") << "old/trip.csv"
                                   << "a part of its path is not a folder.";
        QTest::newRow("/dev/null, in place") << "/dev/null"
                                             << "";
        QTest::newRow("/dev/full, in place") << "/dev/full"
                                             << "the disk is full.";
        QTest::newRow("a pipe that nothing reads") << "pipe"
                                                   << "nothing is reading from the pipe.";
        QTest::newRow("a pipe being read, in place") << "read pipe"
                                                     << "";
    }

    void savingToEveryKindOfPath()
    {
        QFETCH(QString, kind);
        QFETCH(QString, reason);
        const QTemporaryDir dir;
        const QString old = dir.filePath("old");
        put(old, kOld);
        QFile::setPermissions(old, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup);
        QString path = kind.startsWith('/') ? kind : dir.filePath(kind);
        const QByteArray contents = "date,2027-11-07\nstop\nSEA\nDEN\n";
        int reader = -1; // the pipe's reading end, open before the save
        if (kind.endsWith("link")) {
            QVERIFY(QFile::link(kind == "link" ? old : dir.filePath("nothing"), path));
        } else if (kind == "folder") {
            QVERIFY(QDir(dir.path()).mkdir(kind));
        } else if (kind.endsWith("pipe")) {
            QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
            if (kind == "read pipe")
                reader = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK);
        }
        const mode_t before = modeOf(path, false);
        const QString error = saveFile(path, contents);
        QByteArray readFromPipe(1024, '\0');
        if (reader >= 0) {
            readFromPipe.resize(qMax<qsizetype>(0, ::read(reader, readFromPipe.data(), 1024)));
            ::close(reader);
        }
        QCOMPARE(error, reason.isEmpty() ? QString() : path + " cannot be written: " + reason);
        QCOMPARE(leftOver(dir.path()), QStringList());
        // What was there is still of its kind: a device stays a device, a link a link.
        if (before)
            QCOMPARE(modeOf(path, false) & S_IFMT, before & S_IFMT);
        if (!reason.isEmpty())
            QCOMPARE(contentsOf(old), kOld);
        else if (kind == "new" || kind == "read pipe")
            QCOMPARE(kind == "new" ? contentsOf(path) : readFromPipe, contents);
        if (reason.isEmpty() && (kind == "old" || kind == "link")) {
            QCOMPARE(contentsOf(old), contents);
            QCOMPARE(modeOf(old) & 0777, mode_t(0640));
        }
    }

    void aFileWithNoName()
    {
        QCOMPARE(saveFile(QString(), "x"), QString("A file with no name cannot be written."));
    }

    // A name that is not UTF-8 is written as given, byte for byte.
    void namesAreBytes()
    {
        const QTemporaryDir dir;
        const QByteArray name = QFile::encodeName(dir.path()) + "/trip-\xE9\xFF.pdf";
        QCOMPARE(saveFile(name, "x"), QString());
        const bool there = ::access(name.constData(), F_OK) == 0;
        ::unlink(name.constData()); // which Qt, reading names as UTF-8, could not remove
        QVERIFY(there);
    }

    // The disk fills as the new file is written: the old one stays whole, nothing is left
    // beside it, and the reason is said.
    void aFullDiskKeepsTheOldFile()
    {
        const QTemporaryDir dir;
        const QString path = dir.filePath("keep.csv");
        put(path, kOld);
        QString error;
        {
            const FileSizeLimit limit(16);
            error = saveFile(path, QByteArray(4096, 'x'));
        }
        QCOMPARE(error,
                 path + " cannot be written: the file would be larger than this system allows.");
        QCOMPARE(contentsOf(path), kOld);
        QCOMPARE(leftOver(dir.path()), QStringList());
    }

    // The same on a real disk with no room, where the test may mount one (as root).
    void aFullTmpfsKeepsTheOldFile()
    {
        const QTemporaryDir dir;
        const QByteArray disk = QFile::encodeName(dir.path());
        if (::geteuid() != 0 || ::mount("tmpfs", disk.constData(), "tmpfs", 0, "size=64k") != 0)
            QSKIP("a small tmpfs cannot be mounted here");
        const QString path = dir.filePath("keep.csv");
        put(path, kOld);
        QFile filler(dir.filePath("filler"));
        QVERIFY(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
        while (filler.write(QByteArray(4096, 'f')) > 0) {
        }
        const QString error = saveFile(path, QByteArray(8192, 'x'));
        const QByteArray kept = contentsOf(path);
        const QStringList left = leftOver(dir.path());
        filler.close();
        ::umount2(disk.constData(), MNT_DETACH);
        QCOMPARE(error, path + " cannot be written: the disk is full.");
        QCOMPARE(kept, kOld);
        QCOMPARE(left, QStringList());
    }

    void standardOutput_data()
    {
        QTest::addColumn<QString>("to");
        QTest::addColumn<QString>("error");
        QTest::newRow("a full disk") << "/dev/full"
                                     << "Standard output cannot be written: the disk is full.";
        QTest::newRow("a pipe closed by its reader")
            << "closed pipe"
            << "Standard output cannot be written: whatever read it stopped reading.";
    }

    // The program is not ended by the pipe's signal: it says what happened.
    void standardOutput()
    {
        QFETCH(QString, to);
        QFETCH(QString, error);
        int fd = -1;
        if (to == "closed pipe") {
            int ends[2];
            QCOMPARE(::pipe(ends), 0);
            ::close(ends[0]);
            fd = ends[1];
        } else {
            fd = ::open(QFile::encodeName(to).constData(), O_WRONLY);
        }
        QString written;
        {
            const StandardOutputTo redirected(fd);
            written = writeStandardOutput("Trip Total: 1022\n");
        }
        ::close(fd);
        QCOMPARE(written, error);
    }
};

QTEST_GUILESS_MAIN(TestCheckedFile)
#include "test_checked_file.moc"
