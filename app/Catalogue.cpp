#include "app/Controls.h"
#include "app/MainUnit.h"
#include "app/PlayerSets.h"

#include <QApplication>
#include <QFile>
#include <QScrollArea>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr int ThumbnailSize = 143;
constexpr int ThumbnailPitch = 148;
constexpr int FirstSet = 1000;
constexpr int LastSet = 1011;

// The busy cursor for the length of a scope, restored even when loading throws.
class TBusyCursor {
public:
    TBusyCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~TBusyCursor() { QApplication::restoreOverrideCursor(); }
    TBusyCursor(const TBusyCursor&) = delete;
    TBusyCursor& operator=(const TBusyCursor&) = delete;
};

} // namespace

void TMainForm::LoadCatalogue() {
    TBusyCursor busy;
    for (std::int32_t i = 0; i < Thumbnails.Count(); ++i)
        delete Thumbnails.Items(i);
    Thumbnails.Clear();
    Sets.Clear();

    QWidget* shelf = IntroBox->widget();
    // The designed sets of the working folder first, then the player's own, in name order.
    std::vector<std::pair<std::string, QString>> files;
    for (int n = FirstSet; n <= LastSet; ++n)
        files.emplace_back(std::to_string(n) + ".p_g", QStringLiteral("Thumbnail%1").arg(n));
    const QStringList playerSets = PlayerSets::Files();
    for (int i = 0; i < playerSets.size(); ++i)
        files.emplace_back(QFile::encodeName(playerSets[i]).toStdString(),
                           QStringLiteral("PlayerThumbnail%1").arg(i));
    for (const auto& [fileName, controlName] : files) {
        HData set;
        if (!set.LoadFromFile(fileName, AlternateKey))
            continue;
        const std::int32_t k = Thumbnails.Count();
        auto* thumbnail = new TImage(shelf);
        thumbnail->setObjectName(controlName);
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
    CurrentSet = Thumbnails.IndexOf(sender);
    HData& set = Sets.Items(CurrentSet);
    set.PhotoIndex = 0;
    set.Level = 0;
    SampleFigures.Add(set.Pattern);
    try {
        ShowPhoto(set.Photos.Items(0));
    } catch (...) {
        LeaveBoardEmpty(); // a set without photos: as a level that cannot be dealt
        throw;
    }
    StartLevel();
}
