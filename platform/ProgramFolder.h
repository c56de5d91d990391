// SPDX-License-Identifier: GPL-3.0-or-later
// Where the program's own files and the player's roaming data lie on each system
#pragma once

#include <filesystem>

// Where a program's files are, as each system has it.
namespace ProgramFolder {

// The folder the running executable lies in.
std::filesystem::path OfExecutable();

// Makes the folder of the game's data (its sets and rules pages) the working one. On Windows
// they lie beside the executable; elsewhere the launcher has changed to them already.
void EnterDataFolder();

// The user's roaming folder for programs' data (%APPDATA% on Windows); empty where the system
// has none of its own and the desktop's data folder serves.
std::filesystem::path RoamingData();

} // namespace ProgramFolder
