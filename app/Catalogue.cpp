// SPDX-License-Identifier: GPL-3.0-or-later
// The catalogue of picture sets as a view: the files it lists, their loading, the thumbnails
#include "app/Catalogue.h"
#include "app/BoardAccess.h"
#include "app/Records.h"
#include "app/SetLoader.h"
#include "boardview/Look.h"
#include "desktop/PlayerSets.h"
#include "platform/Hash.h"

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QFile>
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

TCatalogue::TCatalogue(POrderList<HData>& sets, POrderList<QObject*>& thumbnails,
                       const HScrambleKey& alternateKey, QWidget* parent)
    : TSidewaysScrollArea(parent), FSets(sets), FThumbnails(thumbnails),
      FAlternateKey(alternateKey), FTimer(new QTimer(this)) {
    FTimer->setInterval(10);
    connect(FTimer, &QTimer::timeout, this, [this] { AddLoaded(0); });
}

// Waits for the workers still reading.
TCatalogue::~TCatalogue() = default;

std::vector<std::string> TCatalogue::Files() {
    // The designed sets of the working folder first, then the player's own, in name order.
    std::vector<std::string> files;
    for (int n = FirstSet; n <= LastSet; ++n)
        files.push_back(std::to_string(n) + ".p_g");
    for (std::string& file : PlayerSets::FileNames())
        files.push_back(std::move(file));
    return files;
}

std::unique_ptr<TSetLoader> TCatalogue::ReadFiles(const HScrambleKey& alternateKey) {
    return std::make_unique<TSetLoader>(Files(), alternateKey, ShownAtOnce);
}

void TCatalogue::Load(std::unique_ptr<TSetLoader> reading) {
    for (std::int32_t i = 0; i < FThumbnails.Count(); ++i)
        delete FThumbnails.Items(i);
    FThumbnails.Clear();
    FSets.Clear();
    FFocus = -1;
    FReading = reading ? std::move(reading) : ReadFiles(FAlternateKey);
    FNext = 0;
    FDesignedLoaded = 0;
    AddLoaded(ShownAtOnce);
    if (FReading)
        FTimer->start();
}

void TCatalogue::FinishLoading() {
    while (FReading)
        AddLoaded(FReading->Count());
}

void TCatalogue::AddLoaded(std::size_t waitFor) {
    if (!FReading)
        return;
    // From the event loop, once the window is up: the rest are read while the game runs.
    if (waitFor == 0)
        FReading->Resume();
    constexpr std::size_t designed = LastSet - FirstSet + 1;
    const std::size_t first = FNext;
    // A few hundred at a time keeps the game answering while the rest are read.
    constexpr std::size_t perTurn = 300;
    std::vector<std::optional<TSetLoader::TLoaded>> loaded =
        FReading->TakeReady(FNext, waitFor, std::max(waitFor, perTurn));
    for (std::size_t j = 0; j < loaded.size(); ++j) {
        const std::size_t i = first + j;
        if (!loaded[j])
            continue;
        if (i < designed)
            ++FDesignedLoaded;
        HData& set = loaded[j]->Set;
        const QString tip = i < designed ? DesignedSetTip(set) : PlayerSetTip(set);
        Add(std::move(set), ControlName(i), tip, std::move(loaded[j]->Thumbnail));
    }
    // A well-formed key that is not the one the sets were made with reads every set as
    // damaged; without a word, they would simply be missing.
    const bool wrongKey = first < designed && FNext >= designed && FDesignedLoaded == 0 &&
                          IsWellFormedKey(ContentKeyDigits());
    if (wrongKey)
        std::fprintf(stderr, "tessarin: none of the game's own sets loads with the key in "
                             "TESSARIN_CONTENT_KEY; is it the right one?\n");
    if (!loaded.empty())
        Fit();
    if (FNext == FReading->Count()) {
        FReading.reset();
        FTimer->stop();
        // Started from another folder than its data's (the launcher changes to it), the game
        // finds nothing: say where it looked (a wrong key has had its word already).
        if (FThumbnails.Count() == 0 && !wrongKey)
            std::fprintf(stderr,
                         "tessarin: no picture set loads: looked for %d.p_g to %d.p_g in the "
                         "working folder %s and for *.p_g in the player set folder %s\n",
                         FirstSet, LastSet,
                         qPrintable(QDir::toNativeSeparators(QDir::currentPath())),
                         qPrintable(QDir::toNativeSeparators(PlayerSets::Folder())));
        // For measuring the memory of the whole catalogue (bench/startup.sh): with
        // TESSARIN_QUIT_WHEN_LOADED=1 the game quits once every set is in and painted.
        if (qEnvironmentVariable("TESSARIN_QUIT_WHEN_LOADED") == QLatin1String("1"))
            QTimer::singleShot(0, this, [this] {
                if (window()->isVisible())
                    window()->repaint();
                QCoreApplication::quit();
            });
    }
}

TImage* TCatalogue::Add(HData&& set, const QString& name, const QString& tip, QImage decoded) {
    const std::int32_t k = FThumbnails.Count();
    auto* thumbnail = new TImage(widget());
    thumbnail->setObjectName(name);
    Place(thumbnail, k);
    thumbnail->setCursor(Qt::PointingHandCursor);
    // Only the thumbnails the player scrolls to are ever decoded.
    thumbnail->SetPicture(set.Thumbnail, TImage::TDecode::WhenShown, std::move(decoded));
    // The progress adds to the tooltip; this stays its start.
    thumbnail->setProperty("setTip", tip);
    thumbnail->setToolTip(tip);
    connect(thumbnail, &TImage::Clicked, this, [this, thumbnail] { emit Chosen(thumbnail); });
    thumbnail->show();
    FThumbnails.Add(thumbnail);
    FSets.AddMoved(std::move(set));
    ShowProgressOf(k);
    return thumbnail;
}

void TCatalogue::Fit() {
    // Columns of three, left to right: the shelf grows sideways and the box scrolls.
    auto* shelf = static_cast<TScrollContent*>(widget());
    const std::int32_t count = FThumbnails.Count();
    const int columns = (count + 2) / 3;
    const QSize visible = viewport()->size();
    shelf->FitChildren();
    shelf->resize(std::max(visible.width(), Scaled(columns * ThumbnailPitch + 5)),
                  std::max(visible.height(), Scaled(std::min<int>(count, 3) * ThumbnailPitch + 5)));
}

void TCatalogue::Place(TImage* thumbnail, std::int32_t k) {
    thumbnail->setGeometry(Scaled(QRect((k / 3) * ThumbnailPitch + 5, (k % 3) * ThumbnailPitch + 5,
                                        ThumbnailSize, ThumbnailSize)));
    thumbnail->SetScale(LookScale());
}

void TCatalogue::Rescale() {
    for (std::int32_t k = 0; k < FThumbnails.Count(); ++k)
        Place(qobject_cast<TImage*>(FThumbnails.Items(k)), k);
    Fit();
}

// The texts keep the window's translation context, where they were first written.
QString TCatalogue::DesignedSetTip(const HData& set) {
    //: The tooltip of a shipped set's thumbnail: its number of photos, and the size of its
    //: pattern in board cells.
    const QString photos =
        QCoreApplication::translate("TMainForm", "%n фотографий", nullptr, set.PhotoCount());
    const QString cells =
        QCoreApplication::translate("TMainForm", "%n клеток в узоре", nullptr, set.Pattern.Count());
    //: The two halves of a shipped set's tooltip (its photos, its pattern's cells) joined as
    //: the script joins two parts of a list: in Chinese and Japanese with its own comma.
    return QCoreApplication::translate("TMainForm", "%1, %2").arg(photos, cells);
}

QString TCatalogue::PlayerSetTip(const HData& set) {
    return QFileInfo(QString::fromStdString(set.FileName())).fileName();
}

void TCatalogue::RetranslateTips() {
    // The shipped sets come first.
    const auto designed = static_cast<std::int32_t>(FDesignedLoaded);
    for (std::int32_t i = 0; i < designed && i < FThumbnails.Count(); ++i)
        FThumbnails.Items(i)->setProperty("setTip", DesignedSetTip(FSets.Items(i)));
    for (std::int32_t i = 0; i < FThumbnails.Count(); ++i)
        ShowProgressOf(i);
}

std::string TCatalogue::ProgressKey(const HData& set) {
    return HashText(set.FileHash());
}

void TCatalogue::ShowProgress(const HProgress* progress) {
    FProgress = progress;
    for (std::int32_t i = 0; i < FThumbnails.Count(); ++i)
        ShowProgressOf(i);
}

void TCatalogue::ShowProgressOf(std::int32_t index) {
    auto* thumbnail = qobject_cast<TImage*>(FThumbnails.Items(index));
    const HData& set = FSets.Items(index);
    const HSetRecord* record = FProgress ? FProgress->Find(ProgressKey(set)) : nullptr;
    const QString tip = thumbnail->property("setTip").toString();
    // A screen reader's name for the button: the set, what it holds, how far it is played.
    thumbnail->setProperty("setName", SetName(index));
    const auto name = [&](const QString& progress) {
        thumbnail->setAccessibleName(TBoardAccess::Labelled(
            SetName(index), tip.split(QLatin1Char('\n')).join(QStringLiteral(", ")) +
                                QStringLiteral("; ") + progress));
        thumbnail->setAccessibleDescription(thumbnail->toolTip());
    };
    if (!record || record->Empty()) {
        thumbnail->SetMark({}, false);
        thumbnail->setToolTip(tip);
        //: A set's thumbnail, as a screen reader names it: no level of it won yet.
        name(QCoreApplication::translate("TMainForm", "не начат"));
        return;
    }
    // The set as it is here: its levels are its photos.
    HSetRecord shown = *record;
    shown.Levels = set.PhotoCount();
    thumbnail->SetMark(QStringLiteral("%1/%2").arg(shown.LevelsWon()).arg(shown.Levels),
                       shown.FullVictories > 0);
    thumbnail->setToolTip(tip + QLatin1Char('\n') + Records::Summary(shown));
    name(Records::Summary(shown).split(QLatin1Char('\n')).join(QStringLiteral(", ")));
}

QString TCatalogue::SetName(std::int32_t index) const {
    // The shipped sets by their place in the catalogue, the player's by their file.
    if (index < static_cast<std::int32_t>(FDesignedLoaded) || FSets.Items(index).FileName().empty())
        //: A shipped set, as a screen reader names its thumbnail, counted from 1.
        return QCoreApplication::translate("TMainForm", "Набор %1").arg(index + 1);
    return PlayerSetTip(FSets.Items(index));
}

bool TCatalogue::Key(int key) {
    const std::int32_t n = FThumbnails.Count();
    if (n == 0)
        return false;
    std::int32_t to = FFocus;
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (FFocus >= 0 && FFocus < n)
            emit Chosen(FThumbnails.Items(FFocus));
        return true;
    // Columns of three, left to right, as the thumbnails stand.
    case Qt::Key_Up:
        if (to > 0 && to % 3 != 0)
            --to;
        break;
    case Qt::Key_Down:
        if (to % 3 != 2 && to + 1 < n)
            ++to;
        break;
    case Qt::Key_Left:
        if (to >= 3)
            to -= 3;
        break;
    case Qt::Key_Right:
        if (to + 3 < n)
            to += 3;
        break;
    default:
        return false;
    }
    // The first arrow shows the frame where the catalogue begins.
    Frame(FFocus < 0 ? 0 : to);
    return true;
}

void TCatalogue::Frame(std::int32_t index) {
    for (std::int32_t i = 0; i < FThumbnails.Count(); ++i)
        qobject_cast<TImage*>(FThumbnails.Items(i))->SetFramed(i == index);
    FFocus = index;
    if (index < 0)
        return;
    auto* framed = qobject_cast<TImage*>(FThumbnails.Items(index));
    ensureWidgetVisible(framed, 5, 5);
    // A screen reader follows the frame as it would the focus, and reads the set's name.
    QAccessibleEvent focus(framed, QAccessible::Focus);
    QAccessible::updateAccessibility(&focus);
}
