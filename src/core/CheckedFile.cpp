#include "CheckedFile.h"

#include <QFile>
#include <QRandomGenerator>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace skylore {

namespace {

enum class Access { Read, Write };

// The system's reason in the words of the program's messages; Qt's and the C library's own
// texts ("No space left on device", "Unknown error") mean little to a traveller.
QString reason(int error, Access access)
{
    switch (error) {
    case ENOSPC:
        return QStringLiteral("the disk is full");
    case EDQUOT:
        return QStringLiteral("the disk space allowed to you is used up");
    case EFBIG:
        return QStringLiteral("the file would be larger than this system allows");
    case EACCES:
    case EPERM:
        return QStringLiteral("permission denied");
    case EROFS:
        return QStringLiteral("the disk can only be read");
    case ENOENT:
        return access == Access::Read ? QStringLiteral("there is no such file")
                                      : QStringLiteral("its folder does not exist");
    case ENOTDIR:
        return QStringLiteral("a part of its path is not a folder");
    case EISDIR:
        return QStringLiteral("it is a folder");
    case ENAMETOOLONG:
        return QStringLiteral("the name is too long");
    case ELOOP:
        return QStringLiteral("its path has too many symbolic links");
    case EIO:
        return QStringLiteral("the disk reported a fault");
    case ENXIO:
        return QStringLiteral("nothing is reading from the pipe");
    case EPIPE:
        return QStringLiteral("whatever read it stopped reading");
    case EMFILE:
    case ENFILE:
        return QStringLiteral("too many files are open");
    case 0:
        return QStringLiteral("the system gave no reason");
    default: {
        QString text = QString::fromLocal8Bit(std::strerror(error));
        if (!text.isEmpty())
            text[0] = text[0].toLower();
        return text;
    }
    }
}

// What the path names, where it is not a regular file.
QString kindOf(mode_t mode)
{
    if (S_ISDIR(mode))
        return QStringLiteral("it is a folder");
    if (S_ISFIFO(mode))
        return QStringLiteral("it is a pipe, not a file");
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return QStringLiteral("it is a device, not a file");
    if (S_ISSOCK(mode))
        return QStringLiteral("it is a socket, not a file");
    return QStringLiteral("it is not a file");
}

QString sentence(const QByteArray& path, Access access, const QString& why)
{
    return QStringLiteral("%1 cannot be %2: %3.")
        .arg(shownPath(path), access == Access::Read ? "read" : "written", why);
}

// While a write runs, a pipe whose reader has gone and a file past the size this process may
// write make the write fail with EPIPE or EFBIG rather than end the program (and the
// planner's unsaved trip) with SIGPIPE or SIGXFSZ.
class WriteSignalsHeld {
public:
    WriteSignalsHeld()
    {
        sigemptyset(&signals_);
        sigaddset(&signals_, SIGPIPE);
        sigaddset(&signals_, SIGXFSZ);
        sigset_t pending;
        sigpending(&pending);
        pendingBefore_ = sigismember(&pending, SIGPIPE) || sigismember(&pending, SIGXFSZ);
        pthread_sigmask(SIG_BLOCK, &signals_, &previous_);
    }
    ~WriteSignalsHeld()
    {
        // Take back what the write raised, so that it is not delivered once unblocked.
        if (!pendingBefore_) {
            const timespec none{};
            while (sigtimedwait(&signals_, nullptr, &none) > 0) {
            }
        }
        pthread_sigmask(SIG_SETMASK, &previous_, nullptr);
    }
    WriteSignalsHeld(const WriteSignalsHeld&) = delete;
    WriteSignalsHeld& operator=(const WriteSignalsHeld&) = delete;

private:
    sigset_t signals_;
    sigset_t previous_;
    bool pendingBefore_ = false;
};

// Writes every byte; 0 or the error number. The caller holds the signals of writing.
int writeAll(int fd, const QByteArray& contents)
{
    const char* data = contents.constData();
    qint64 left = contents.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, data, size_t(left));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return written < 0 ? errno : EIO;
        data += written;
        left -= written;
    }
    return 0;
}

int closeChecked(int fd)
{
    // Linux frees the descriptor even when close() reports an error: never close it twice.
    return ::close(fd) == 0 || errno == EINTR ? 0 : errno;
}

// A device or a pipe, in place. A pipe is opened without waiting: with no reader it fails
// at once (ENXIO) instead of freezing the program until one comes.
QString writeInPlace(const QByteArray& path, const QByteArray& contents)
{
    const int fd = ::open(path.constData(), O_WRONLY | O_NOCTTY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return sentence(path, Access::Write, reason(errno, Access::Write));
    struct stat opened {};
    if (::fstat(fd, &opened) != 0 || !(S_ISCHR(opened.st_mode) || S_ISFIFO(opened.st_mode))) {
        ::close(fd);
        return sentence(path, Access::Write, QStringLiteral("it changed while it was opened"));
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    const WriteSignalsHeld held;
    int error = writeAll(fd, contents);
    const int closing = closeChecked(fd);
    if (!error)
        error = closing;
    return error ? sentence(path, Access::Write, reason(error, Access::Write)) : QString();
}

QByteArray folderOf(const QByteArray& path)
{
    const qsizetype slash = path.lastIndexOf('/');
    if (slash < 0)
        return ".";
    return slash == 0 ? QByteArray("/") : path.left(slash);
}

// A new file beside `target`, created so that no other file is touched: the descriptor, and
// its name in `name`; or -1 with errno set.
int createBeside(const QByteArray& target, QByteArray* name)
{
    const qsizetype slash = target.lastIndexOf('/');
    const QByteArray prefix = target.left(slash + 1) + '.' + target.mid(slash + 1) + '.';
    for (int attempt = 0; attempt < 100; ++attempt) {
        *name = prefix + QByteArray::number(QRandomGenerator::global()->generate(), 36) + ".part";
        const int fd =
            ::open(name->constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, 0666);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1;
}

// Writes the file under a new name beside it, flushes it to the disk, and moves it over the
// old one. `old` is the old file's status, or nullptr where there is none.
int replaceFile(const QByteArray& target, const QByteArray& contents, const struct stat* old)
{
    QByteArray part;
    const int fd = createBeside(target, &part);
    if (fd < 0)
        return errno;
    // The old file's owner where the system lets us (as root it does; elsewhere the file is
    // the user's, as a new one would be), and its permissions.
    if (old) {
        [[maybe_unused]] const int owned = ::fchown(fd, old->st_uid, old->st_gid);
    }
    int error = old && ::fchmod(fd, old->st_mode & 07777) != 0 ? errno : 0;
    const WriteSignalsHeld held;
    if (!error)
        error = writeAll(fd, contents);
    // The disk may report a full disk only here, once the data leaves the system's cache.
    if (!error && ::fsync(fd) != 0)
        error = errno;
    const int closing = closeChecked(fd);
    if (!error)
        error = closing;
    if (!error && ::rename(part.constData(), target.constData()) != 0)
        error = errno;
    if (error) {
        ::unlink(part.constData());
        return error;
    }
    // The move itself is made lasting; the file is whole either way, so a failure here is
    // not the user's concern.
    const int folder = ::open(folderOf(target).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
        ::fsync(folder);
        ::close(folder);
    }
    return 0;
}

} // namespace

QString shownPath(const QByteArray& path)
{
    return QFile::decodeName(path);
}

QString saveFile(const QByteArray& path, const QByteArray& contents)
{
    if (path.isEmpty())
        return QStringLiteral("A file with no name cannot be written.");
    if (path.contains('\0'))
        return sentence(path, Access::Write, reason(EINVAL, Access::Write));
    struct stat status {};
    if (::stat(path.constData(), &status) != 0) {
        if (errno != ENOENT)
            return sentence(path, Access::Write, reason(errno, Access::Write));
        // A link to nothing would be replaced by the file, not followed.
        if (::lstat(path.constData(), &status) == 0)
            return sentence(path, Access::Write, QStringLiteral("it is a link to no file"));
        const int error = replaceFile(path, contents, nullptr);
        return error ? sentence(path, Access::Write, reason(error, Access::Write)) : QString();
    }
    if (S_ISCHR(status.st_mode) || S_ISFIFO(status.st_mode))
        return writeInPlace(path, contents);
    if (!S_ISREG(status.st_mode))
        return sentence(path, Access::Write, kindOf(status.st_mode));
    // A link's target is replaced, and the link stays.
    char* resolved = ::realpath(path.constData(), nullptr);
    const QByteArray target = resolved ? QByteArray(resolved) : path;
    std::free(resolved);
    const int error = replaceFile(target, contents, &status);
    return error ? sentence(path, Access::Write, reason(error, Access::Write)) : QString();
}

QString saveFile(const QString& path, const QByteArray& contents)
{
    return saveFile(QFile::encodeName(path), contents);
}

QString writeStandardOutput(const QByteArray& contents)
{
    const WriteSignalsHeld held;
    int error = std::fflush(stdout) == 0 ? 0 : errno;
    if (!error)
        error = writeAll(STDOUT_FILENO, contents);
    return error ? QStringLiteral("Standard output cannot be written: %1.")
                       .arg(reason(error, Access::Write))
                 : QString();
}

bool isStandardOutput(const QByteArray& path)
{
    struct stat named {};
    struct stat output {};
    return ::stat(path.constData(), &named) == 0 && ::fstat(STDOUT_FILENO, &output) == 0 &&
           named.st_dev == output.st_dev && named.st_ino == output.st_ino;
}

FileRead readFile(const QByteArray& path, qint64 limit)
{
    const auto failure = [&path](const QString& why) {
        return FileRead{{}, sentence(path, Access::Read, why)};
    };
    if (path.isEmpty())
        return {{}, QStringLiteral("A file with no name cannot be read.")};
    if (path.contains('\0'))
        return failure(reason(EINVAL, Access::Read));
    // Looked at before it is opened: opening a pipe waits for a writer, and opening a device
    // may do more than read.
    struct stat status {};
    if (::stat(path.constData(), &status) != 0)
        return failure(reason(errno, Access::Read));
    if (!S_ISREG(status.st_mode))
        return failure(kindOf(status.st_mode));
    // Opened without waiting all the same, and looked at again, in case it was swapped for a
    // pipe in between.
    const int fd = ::open(path.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return failure(reason(errno, Access::Read));
    FileRead read;
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(fd);
        return failure(kindOf(status.st_mode));
    }
    read.bytes.resize(qsizetype(qMin<qint64>(limit + 1, qMax<qint64>(status.st_size, 0) + 1)));
    qsizetype have = 0;
    while (have <= limit) {
        if (have == read.bytes.size())
            read.bytes.resize(qsizetype(qMin<qint64>(limit + 1, read.bytes.size() * 2)));
        const ssize_t got = ::read(fd, read.bytes.data() + have, size_t(read.bytes.size() - have));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            const int error = errno;
            ::close(fd);
            return failure(reason(error, Access::Read));
        }
        if (got == 0)
            break;
        have += got;
    }
    ::close(fd);
    read.bytes.truncate(have);
    return read;
}

FileRead readFile(const QString& path, qint64 limit)
{
    return readFile(QFile::encodeName(path), limit);
}

} // namespace skylore
