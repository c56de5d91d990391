// SPDX-License-Identifier: GPL-3.0-or-later
// The catalogue of picture sets: the files it lists, their loading and choosing a set
#include "app/Controls.h"
#include "app/MainUnit.h"
#include "app/SetLoader.h"
#include "desktop/BusyCursor.h"
#include "desktop/PlayerSets.h"
#include "platform/Exception.h"

#include <QApplication>
#include <QFileInfo>
#include <QScrollArea>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr int ThumbnailSize = 143;
constexpr int ThumbnailPitch = 148;
constexpr int FirstSet = 1000;
constexpr int LastSet = 1011;

// The thumbnail of entry i of the catalogue's files.
QString ControlName(std::size_t i) {
    constexpr std::size_t designed = LastSet - FirstSet + 1;
    return i < designed ? QStringLiteral("Thumbnail%1").arg(FirstSet + static_cast<int>(i))
                        : QStringLiteral("PlayerThumbnail%1").arg(i - designed);
}

} // namespace

std::vector<std::string> TMainForm::CatalogueFiles() {
    // The designed sets of the working folder first, then the player's own, in name order.
    std::vector<std::string> files;
    for (int n = FirstSet; n <= LastSet; ++n)
        files.push_back(std::to_string(n) + ".p_g");
    for (std::string& file : PlayerSets::FileNames())
        files.push_back(std::move(file));
    return files;
}

std::unique_ptr<TSetLoader> TMainForm::ReadCatalogueFiles() {
    return std::make_unique<TSetLoader>(CatalogueFiles(), AlternateKeyFromEnvironment(),
                                        ShownAtOnce);
}

void TMainForm::StartLoadingCatalogue() {
    PendingSets = std::make_unique<TSetLoader>(CatalogueFiles(), AlternateKey, ShownAtOnce);
}

void TMainForm::LoadCatalogue() {
    TBusyCursor busy;
    for (std::int32_t i = 0; i < Thumbnails.Count(); ++i)
        delete Thumbnails.Items(i);
    Thumbnails.Clear();
    Sets.Clear();

    // The files are read on other threads, started early by the constructor. The window
    // waits for the first of them only: the rest join the catalogue while it runs.
    if (!PendingSets)
        StartLoadingCatalogue();
    CatalogueNext = 0;
    CatalogueDesignedLoaded = 0;
    AddLoadedSets(ShownAtOnce);
    if (PendingSets) {
        if (!CatalogueTimer) {
            CatalogueTimer = new QTimer(this);
            CatalogueTimer->setInterval(10);
            connect(CatalogueTimer, &QTimer::timeout, this, [this] { AddLoadedSets(0); });
        }
        CatalogueTimer->start();
    }
}

void TMainForm::AddLoadedSets(std::size_t waitFor) {
    if (!PendingSets)
        return;
    // From the event loop, once the window is up: the rest are read while the game runs.
    if (waitFor == 0)
        PendingSets->Resume();
    constexpr std::size_t designed = LastSet - FirstSet + 1;
    const std::size_t first = CatalogueNext;
    // A few hundred at a time keeps the game answering while the rest are read.
    constexpr std::size_t perTurn = 300;
    std::vector<std::optional<HData>> loaded =
        PendingSets->TakeReady(CatalogueNext, waitFor, std::max(waitFor, perTurn));
    for (std::size_t j = 0; j < loaded.size(); ++j) {
        const std::size_t i = first + j;
        if (!loaded[j])
            continue;
        if (i < designed)
            ++CatalogueDesignedLoaded;
        const QString tip = i < designed ? DesignedSetTip(*loaded[j]) : PlayerSetTip(*loaded[j]);
        AddThumbnail(std::move(*loaded[j]), ControlName(i), tip);
    }
    if (first < designed && CatalogueNext >= designed && CatalogueDesignedLoaded == 0 &&
        IsWellFormedKey(ContentKeyDigits()))
        ReportNoDesignedSets();
    if (!loaded.empty())
        FitCatalogue();
    if (CatalogueNext == PendingSets->Count()) {
        PendingSets.reset();
        if (CatalogueTimer)
            CatalogueTimer->stop();
        // For measuring the memory of the whole catalogue (bench/startup.sh): with
        // TESSARIN_QUIT_WHEN_LOADED=1 the game quits once every set is in and painted.
        if (qEnvironmentVariable("TESSARIN_QUIT_WHEN_LOADED") == QLatin1String("1"))
            QTimer::singleShot(0, this, [this] {
                if (isVisible())
                    repaint();
                QCoreApplication::quit();
            });
    }
}

TImage* TMainForm::AddThumbnail(HData&& set, const QString& name, const QString& tip) {
    const std::int32_t k = Thumbnails.Count();
    auto* thumbnail = new TImage(IntroBox->widget());
    thumbnail->setObjectName(name);
    thumbnail->setGeometry((k / 3) * ThumbnailPitch + 5, (k % 3) * ThumbnailPitch + 5,
                           ThumbnailSize, ThumbnailSize);
    thumbnail->setCursor(Qt::PointingHandCursor);
    // Only the thumbnails the player scrolls to are ever decoded.
    thumbnail->SetPicture(set.Thumbnail, TImage::TDecode::WhenShown);
    thumbnail->setToolTip(tip);
    connect(thumbnail, &TImage::Clicked, this, [this, thumbnail] { IntroClick(thumbnail); });
    thumbnail->show();
    Thumbnails.Add(thumbnail);
    Sets.AddMoved(std::move(set));
    return thumbnail;
}

void TMainForm::FitCatalogue() {
    // Columns of three, left to right: the shelf grows sideways and the box scrolls.
    auto* shelf = static_cast<TScrollContent*>(IntroBox->widget());
    const std::int32_t count = Thumbnails.Count();
    const int columns = (count + 2) / 3;
    const QSize visible = IntroBox->viewport()->size();
    shelf->FitChildren();
    shelf->resize(std::max(visible.width(), columns * ThumbnailPitch + 5),
                  std::max(visible.height(), std::min<int>(count, 3) * ThumbnailPitch + 5));
}

QString TMainForm::DesignedSetTip(const HData& set) {
    //: The tooltip of a shipped set's thumbnail: its number of photos, and the size of its
    //: pattern in board cells.
    return tr("Фотографий: %1, клеток в узоре: %2").arg(set.PhotoCount()).arg(set.Pattern.Count());
}

QString TMainForm::PlayerSetTip(const HData& set) {
    return QFileInfo(QString::fromStdString(set.FileName())).fileName();
}

void TMainForm::ReportNoDesignedSets() {
    // A well-formed key that is not the one the sets were made with reads every set as
    // damaged; without a word, they would simply be missing.
    std::fprintf(stderr, "tessarin: none of the game's own sets loads with the key in "
                         "TESSARIN_CONTENT_KEY; is it the right one?\n");
}

void TMainForm::OpenSetFile(const std::string& fileName) {
    // After every set of the folders.
    while (PendingSets)
        AddLoadedSets(PendingSets->Count());
    const QString file = QFileInfo(QString::fromStdString(fileName)).fileName();
    HData set;
    std::string reason;
    if (!set.LoadFromFile(fileName, AlternateKey, reason, HData::TPhotos::Later))
        throw Exception(
            tr("Набор %1 не читается: %2").arg(file, QString::fromStdString(reason)).toStdString());
    if (const std::string unplayable = set.UnplayableReason(); !unplayable.empty())
        throw Exception(tr("Набор %1 не читается: %2")
                            .arg(file, QString::fromStdString(unplayable))
                            .toStdString());
    const QString tip = PlayerSetTip(set);
    TImage* thumbnail = AddThumbnail(std::move(set), QStringLiteral("CommandLineThumbnail"), tip);
    FitCatalogue();
    IntroBox->ensureWidgetVisible(thumbnail, 5, 5);
    // As a click on it: from the catalogue, wherever the game was.
    if (Flow.Phase() != TPhase::Catalogue)
        NNewGameClick(this);
    IntroClick(thumbnail);
}

void TMainForm::IntroClick(QObject* sender) {
    const std::int32_t chosen = Thumbnails.IndexOf(sender);
    HData& set = Sets.Items(chosen);
    // The photos are read now, before anything changes: a file that is no longer what the
    // catalogue read is refused, and the catalogue stays as it is.
    try {
        set.LoadPhotos(AlternateKey);
    } catch (const Exception& e) {
        const QString file = QFileInfo(QString::fromStdString(set.FileName())).fileName();
        throw Exception(tr("Набор %1 не читается: %2")
                            .arg(file, QString::fromStdString(e.Message()))
                            .toStdString());
    }
    IntroBox->hide();
    Flow.ChooseSet(chosen, set.Level, set.PhotoIndex);
    SampleFigures.Add(set.Pattern);
    try {
        ShowPhoto(set.Photos.Items(0));
    } catch (...) {
        LeaveBoardEmpty(); // a set without photos: as a level that cannot be dealt
        throw;
    }
    StartLevel();
}
