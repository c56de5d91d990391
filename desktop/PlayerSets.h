// SPDX-License-Identifier: GPL-3.0-or-later
// The folder of the player's own sets, which the game reads and the editor writes
#pragma once

#include <QString>
#include <QStringList>

#include <string>
#include <vector>

// Sets that players make live in a folder of their own data: $XDG_DATA_HOME/tessarin/sets,
// by default ~/.local/share/tessarin/sets. The game only reads it; the editor saves there.
namespace PlayerSets {

// A relative XDG_DATA_HOME is ignored, as the base-directory rules say: the default is used.
QString Folder();
// The set files of the folder, *.p_g in name order, as full paths.
QStringList Files();
// The same as the system's file names: bytes, which need not be valid UTF-8.
std::vector<std::string> FileNames();

} // namespace PlayerSets
