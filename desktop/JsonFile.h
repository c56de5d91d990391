// SPDX-License-Identifier: GPL-3.0-or-later
// The player's own JSON files: where they live, read with care, written whole
#pragma once

#include <QJsonDocument>
#include <QJsonObject>
#include <QLockFile>
#include <QString>

#include <cstdint>

// The game keeps two small JSON files of the player's: the choices (settings.json) and the
// progress (progress.json). Both are one object with a "version" number. A file that is there
// but cannot be taken as it is (not a regular file, unreadable, too large, not JSON, not an
// object, a version of a later game) is never overwritten: it is renamed aside under a dated
// name, one line on standard error says so, and the game starts without it.
namespace JsonFile {

// $VARIABLE/tessarin, or ~/FALLBACK/tessarin when the variable is unset, empty or relative, as
// the base-directory rules say; %APPDATA%\Tessarin on Windows.
QString UserFolder(const char* variable, const char* fallback);

// Files larger than this are not read: no file of the game's comes near it.
constexpr std::int64_t MaxBytes = std::int64_t{32} << 20;

enum class TState {
    Missing, // nothing at the name: a first start
    Read,    // Object holds the file
    Aside,   // the file was damaged: renamed to AsideName (empty when even that failed)
};

struct TRead {
    TState State = TState::Missing;
    QJsonObject Object;
    QString AsideName;
};

// Reads the file; what: what the game goes on without ("progress", "choices"), for the line
// on standard error. A version above `version` counts as damaged; so does a number that is
// not a whole one from 0 up.
TRead Read(const QString& fileName, int version, const char* what);

// Renames a file aside under a dated name beside it, and says so in one line: the file, why,
// its new name, then `after` (what the game does now). For a file whose contents the reader
// finds damaged further in, too. Returns the new name, or empty when it failed.
QString PutAside(const QString& fileName, const QString& why, const QString& after);

// Writes the object with its "version" through the atomic file, making the folder (0700) first.
// Raises Exception with the system's reason when it cannot.
void Write(const QString& fileName, QJsonObject object, int version,
           QJsonDocument::JsonFormat format = QJsonDocument::Indented);

// One line on standard error, with the game's name before it; from any thread.
void Say(const QString& text);

// Held around one read, merge and write of a file: two programs of the game's writing it at
// once take turns, so neither renames its file over a change the other made after it read.
// The lock is a file beside it (NAME.lock) that is gone again when released; one left by a
// program that crashed is taken over. Never held across the event loop.
class TLock {
public:
    // Makes the folder when it is missing (as the write would), then waits up to WaitMs for
    // another program's write. Past that, the holder is hung or its lock cannot be told stale
    // (from another machine on a shared home): the write goes on without the lock, whole as
    // ever, rather than this change be dropped; said once, where `said` is still false. Where
    // no lock file can be made at all (a folder that cannot be written) it goes on at once,
    // and the write says why it fails.
    TLock(const QString& fileName, bool& said);
    TLock(const TLock&) = delete;
    TLock& operator=(const TLock&) = delete;

    // A write takes a few milliseconds; a wait this long means something is wrong.
    static constexpr int WaitMs = 3000;

private:
    QLockFile FLock;
};

} // namespace JsonFile
