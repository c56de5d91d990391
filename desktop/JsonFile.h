// SPDX-License-Identifier: GPL-3.0-or-later
// The player's own JSON files: where they live, read with care, written whole
#pragma once

#include <QJsonDocument>
#include <QJsonObject>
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

} // namespace JsonFile
