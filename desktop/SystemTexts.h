// SPDX-License-Identifier: GPL-3.0-or-later
// How the programs' own texts name the folders and the console of the system they run on
#pragma once

#include <QString>

// Parts of --help and of the rules page that differ between Linux and Windows.
namespace SystemTexts {

// The player set folder as a player finds it: with the variable the system names it by.
QString PlayerSetFolder();
// Where the game's own sets and rules pages are read from.
QString GameDataFolder();
// A closing note of --help: on Windows the help of a windowed program typed in a console
// shows after the prompt has returned. Empty where it does not.
QString ConsoleNote();

} // namespace SystemTexts
