// Files written whole or not at all, and read only when they are files. Every file the program
// writes (a trip, a PDF, an SVG) goes through saveFile(), and every file it reads through
// readFile(), so that a full disk, a pipe or a device behave the same everywhere.
//
// A file's name is given as the system spells it, in bytes, which need not be UTF-8: a name
// typed on a command line is written as given. The QString forms encode the name as Qt does.
// Errors are one sentence naming the file and the system's reason in plain words
// ("/home/ann/trip.pdf cannot be written: the disk is full.").
#pragma once

#include <QByteArray>
#include <QString>

namespace skylore {

// Writes `contents` to the file and returns an empty string, or returns the error sentence.
// - A regular file, or a new one, is written beside its place, flushed to the disk and only
//   then moved over the old one: on any failure the old file is left whole (and its
//   permissions are kept on success). A symbolic link is followed, not replaced.
// - A character device (/dev/null) or a named pipe is written in place; a pipe that nothing
//   reads is refused at once rather than waited on.
// - A folder, a disk device or a socket is refused.
QString saveFile(const QByteArray& path, const QByteArray& contents);
QString saveFile(const QString& path, const QByteArray& contents);

// Writes `contents` to standard output, after whatever stdio holds; empty or the sentence.
QString writeStandardOutput(const QByteArray& contents);
// True where the path names what standard output is open on (/dev/stdout, /proc/self/fd/1).
bool isStandardOutput(const QByteArray& path);

struct FileRead {
    QByteArray bytes; // at most `limit` + 1 bytes, so that a caller can tell a file too large
    QString error;    // empty, or the sentence ("... cannot be read: it is a pipe, not a file.")
};

// Reads a regular file; anything else (a folder, a pipe, a device) is refused without being
// waited on.
FileRead readFile(const QByteArray& path, qint64 limit);
FileRead readFile(const QString& path, qint64 limit);

// The name as a message shows it.
QString shownPath(const QByteArray& path);

} // namespace skylore
