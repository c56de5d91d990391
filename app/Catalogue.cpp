#include "app/Controls.h"
#include "app/MainUnit.h"
#include "app/SetLoader.h"
#include "desktop/BusyCursor.h"
#include "desktop/PlayerSets.h"

#include <QApplication>
#include <QFile>
#include <QScrollArea>

#include <algorithm>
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
    for (const QString& file : PlayerSets::Files())
        files.push_back(QFile::encodeName(file).toStdString());
    return files;
}

std::unique_ptr<TSetLoader> TMainForm::ReadCatalogueFiles() {
    return std::make_unique<TSetLoader>(CatalogueFiles(), AlternateKeyFromEnvironment());
}

void TMainForm::StartLoadingCatalogue() {
    PendingSets = std::make_unique<TSetLoader>(CatalogueFiles(), AlternateKey);
}

void TMainForm::LoadCatalogue() {
    TBusyCursor busy;
    for (std::int32_t i = 0; i < Thumbnails.Count(); ++i)
        delete Thumbnails.Items(i);
    Thumbnails.Clear();
    Sets.Clear();

    // The files are read on other threads, started early by the constructor.
    if (!PendingSets)
        StartLoadingCatalogue();
    const std::unique_ptr<TSetLoader> loader = std::move(PendingSets);
    const std::vector<std::optional<HData>> loaded = loader->Take();

    QWidget* shelf = IntroBox->widget();
    for (std::size_t i = 0; i < loaded.size(); ++i) {
        if (!loaded[i])
            continue;
        const HData& set = *loaded[i];
        const std::int32_t k = Thumbnails.Count();
        auto* thumbnail = new TImage(shelf);
        thumbnail->setObjectName(ControlName(i));
        thumbnail->setGeometry((k / 3) * ThumbnailPitch + 5, (k % 3) * ThumbnailPitch + 5,
                               ThumbnailSize, ThumbnailSize);
        thumbnail->setCursor(Qt::PointingHandCursor);
        thumbnail->SetPicture(set.Thumbnail);
        connect(thumbnail, &TImage::Clicked, this, [this, thumbnail] { IntroClick(thumbnail); });
        thumbnail->show();
        Thumbnails.Add(thumbnail);
        Sets.Add(set);
    }

    // Columns of three, left to right: the shelf grows sideways and the box scrolls.
    const std::int32_t count = Thumbnails.Count();
    const int columns = (count + 2) / 3;
    const QSize visible = IntroBox->viewport()->size();
    shelf->resize(std::max(visible.width(), columns * ThumbnailPitch + 5),
                  std::max(visible.height(), std::min<int>(count, 3) * ThumbnailPitch + 5));
}

void TMainForm::IntroClick(QObject* sender) {
    IntroBox->hide();
    const std::int32_t chosen = Thumbnails.IndexOf(sender);
    HData& set = Sets.Items(chosen);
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
