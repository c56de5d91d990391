// SPDX-License-Identifier: GPL-3.0-or-later
// The player's progress kept across runs in progress.json
#pragma once

#include "game/Progress.h"

#include <QJsonObject>
#include <QString>

#include <future>
#include <utility>

// The progress file: $XDG_STATE_HOME/tessarin/progress.json (by default
// ~/.local/state/tessarin/progress.json; on Windows %APPDATA%\Tessarin\progress.json).
//
//     {"version": 1, "sets": [{"set": "947a88bee3e725f1", "name": "1000.p_g", "levels": 5,
//       "level": 2, "fullVictories": 0, "resetAt": 0,
//       "best": [{"level": 0, "ms": 41230, "moves": 17}, {"level": 1, "ms": 65010, "moves": 25}]}]}
//
// A damaged file is put aside as JsonFile says. One that is whole but holds values that cannot
// be (negative, too large, not numbers) is put aside too, and what it held that can be is
// kept. Nothing is read or written where Settings::SavingAllowed() says no.
class TProgressFile {
public:
    static QString File();

    // The progress in the file: none when it is missing or damaged.
    HProgress Load();
    // Takes in what the file holds now (another game's wins since), then writes the whole
    // progress back, another game's Save waiting meanwhile (JsonFile::TLock). A failure is said
    // once on standard error; false then, and the game plays on.
    bool Save(HProgress& progress);

    static QJsonObject ToJson(const HProgress& progress);
    // What the object holds that can be; `odd` tells whether anything was left out.
    static HProgress FromJson(const QJsonObject& object, bool& odd);

    static constexpr int Version = 1;

private:
    // Read with the damage rules; false when a damaged file could not be put aside (then
    // nothing may replace it).
    bool Read(HProgress& progress);

    bool FBlocked = false;
    bool FFailed = false;
    bool FLockSaid = false;
};

// The progress file read on another thread, started before the window is built (with
// Settings' decisions made): the game's start does not wait for a file of many sets.
class TProgressReading {
public:
    TProgressReading();
    // Waits for the thread.
    ~TProgressReading();
    TProgressReading(const TProgressReading&) = delete;
    TProgressReading& operator=(const TProgressReading&) = delete;

    bool Ready() const;
    // Waits for it; the file takes the reader's state (a damaged file it could not put
    // aside). Once only.
    HProgress Take(TProgressFile& file);

private:
    std::future<std::pair<TProgressFile, HProgress>> FResult;
};
