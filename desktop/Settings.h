// SPDX-License-Identifier: GPL-3.0-or-later
// The player's choices, kept across runs in settings.json
#pragma once

#include <QJsonValue>
#include <QString>

// The player's choices: named JSON values in $XDG_CONFIG_HOME/tessarin/settings.json (by
// default ~/.config/tessarin/settings.json; on Windows %APPDATA%\Tessarin\settings.json).
//
//     // once, before anything is read: the game's --no-save
//     if (noSave) Settings::ForbidSaving();
//     const double scale = Settings::Value(QStringLiteral("scale")).toDouble(1.0);
//     Settings::SetValue(QStringLiteral("scale"), 1.5); // written at once
//
// A name is the caller's own, one per choice ("language", "scale", "workshopSize"...); check
// the value's type, since the player may have edited the file. The file is read on first use.
// A write reads the file again and changes only its own name, another program's write waiting
// meanwhile (JsonFile::TLock), so two programs running at once keep each other's choices.
//
// With TESSARIN_NO_SAVE=1 or after ForbidSaving() nothing is read and nothing is written:
// Value gives what SetValue set in this run, else nothing. With remembering switched off the
// same holds for every choice but the switch itself, which is still written.
namespace Settings {

// The file, whether or not it exists.
QString File();

// Nothing is read or written for the rest of the run (--no-save).
void ForbidSaving();
// Whether files may be read and written at all: not with TESSARIN_NO_SAVE=1 nor after
// ForbidSaving().
bool SavingAllowed();

// The player's switch: whether the game remembers progress and choices (on when never set).
bool Remembering();
void SetRemembering(bool on);

// The value under the name, or an undefined value.
QJsonValue Value(const QString& name);
// Sets it for this run and, when remembering, in the file; an undefined value removes it.
void SetValue(const QString& name, const QJsonValue& value);

// Forgets what was read and set, ForbidSaving too: the next use reads the file again (for
// tests).
void Reload();

} // namespace Settings
