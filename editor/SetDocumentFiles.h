// SPDX-License-Identifier: GPL-3.0-or-later
// A set being made, written to its set file and read back from one
#pragma once

#include "editor/SetState.h"

#include <QCoreApplication>
#include <QString>

#include <cstdint>
#include <vector>

// The set file of a set being made, and a set file read as one. Each answers the reason, in
// words for the author, when it does not write or read, else an empty text.
class TSetDocumentFiles {
    Q_DECLARE_TR_FUNCTIONS(TSetDocumentFiles)

public:
    // The complete set file. Raises Exception (EPhotoError for a photo that no longer reads).
    static std::vector<std::uint8_t> Bytes(const TSetState& set, const HScrambleKey& key);
    // Writes a temporary file beside the target, loads it back with the game's loader and
    // only then replaces the target (through a symbolic link, its target). Refuses a target
    // that is one of the pictures' files, a folder or not a regular file.
    static QString Write(const TSetState& set, const QString& fileName,
                         const HScrambleKey& alternateKey);
    // Reads a set file into an empty state; photos are numbered from 1.
    static QString Read(const QString& fileName, const HScrambleKey& alternateKey, TSetState& set);

private:
    // The photos and the thumbnail picture that were read from files.
    static std::vector<const TSetPhoto*> PicturesWithFiles(const TSetState& set);
};
