// SPDX-License-Identifier: GPL-3.0-or-later
// The catalogue of picture sets as a view: the files it lists, their loading, the thumbnails
#pragma once

#include "app/Controls.h"
#include "game/Progress.h"
#include "model/HData.h"

#include <QImage>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class QTimer;
class TSetLoader;

// The scroll box of thumbnails over the photo panel (IntroBox). It fills the window's list of
// sets and their thumbnail controls, entry i of one for entry i of the other, from the set
// files read on worker threads: the first ShownAtOnce are waited for, the rest join from the
// event loop. The keyboard moves a focus frame over the thumbnails. A thumbnail clicked, or
// Enter on the framed one, is reported by Chosen.
class TCatalogue : public TSidewaysScrollArea {
    Q_OBJECT

public:
    TCatalogue(POrderList<HData>& sets, POrderList<QObject*>& thumbnails,
               const HScrambleKey& alternateKey, QWidget* parent = nullptr);
    ~TCatalogue() override;

    // The set files in the catalogue's order: the designed sets of the working folder, then
    // the player's own. Reading them may start before the window (or the application) exists.
    static std::vector<std::string> Files();
    static std::unique_ptr<TSetLoader> ReadFiles(const HScrambleKey& alternateKey);
    static constexpr std::size_t ShownAtOnce = 120;

    // The catalogue anew from the files being read (or read from now on, when none are).
    void Load(std::unique_ptr<TSetLoader> reading);
    bool Loading() const { return FReading != nullptr; }
    // Waits for every file still being read, and adds their sets.
    void FinishLoading();
    // One more thumbnail, last, for the set moved in; Fit makes room for those added.
    TImage* Add(HData&& set, const QString& name, const QString& tip, QImage decoded = {});
    void Fit();
    // Every thumbnail placed and drawn anew at the zoom (Look.h: LookScale).
    void Rescale();

    // A thumbnail's tooltip: a shipped set's photos and pattern size, a player's set's file.
    static QString DesignedSetTip(const HData& set);
    static QString PlayerSetTip(const HData& set);
    // The shipped sets' tooltips in the language now chosen.
    void RetranslateTips();

    // The player's progress on the thumbnails: a mark of the levels won, and the best times
    // in the tooltip. Null: none (not remembering). Shown again after every change of it.
    void ShowProgress(const HProgress* progress);
    // The key of a set's progress.
    static std::string ProgressKey(const HData& set);

    // An arrow or Enter while the catalogue is shown: true when the catalogue took it.
    bool Key(int key);
    // The thumbnail with the keyboard's focus frame, or -1 before the keyboard moved it.
    std::int32_t Focus() const { return FFocus; }

signals:
    void Chosen(QObject* thumbnail);

private:
    void AddLoaded(std::size_t waitFor);
    void Frame(std::int32_t index);
    void Place(TImage* thumbnail, std::int32_t k);
    QString SetName(std::int32_t index) const;
    void ShowProgressOf(std::int32_t index);

    POrderList<HData>& FSets;
    POrderList<QObject*>& FThumbnails;
    const HScrambleKey& FAlternateKey;
    std::unique_ptr<TSetLoader> FReading;
    QTimer* FTimer;
    std::size_t FNext = 0;
    std::size_t FDesignedLoaded = 0;
    std::int32_t FFocus = -1;
    const HProgress* FProgress = nullptr;
};
