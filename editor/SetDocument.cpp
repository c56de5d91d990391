// SPDX-License-Identifier: GPL-3.0-or-later
// The set being made: painting the pattern, photos, thumbnail, counts, loading and saving
#include "editor/SetDocument.h"

#include "platform/JPEGImage.h"
#include "setfile/SetWriter.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

TBytes BytesOf(const QByteArray& a) {
    return TBytes(a.begin(), a.end());
}

} // namespace

TSetDocument::TSetDocument(QObject* parent) : QObject(parent) {
    connect(&FUndo, &QUndoStack::cleanChanged, this,
            [this](bool clean) { emit ModifiedChanged(!clean); });
}

TSetDocument::~TSetDocument() {
    // The stack clears itself as it goes, and would report that to a document already gone.
    FUndo.blockSignals(true);
}

bool TSetDocument::CellAllowed(const HPos& cell) {
    return CellInPatternArea(cell);
}

bool TSetDocument::Cell(const HPos& cell) const {
    return CellAllowed(cell) && FCells[cell.X][cell.Y];
}

bool TSetDocument::SetCell(const HPos& cell, bool on) {
    if (!CellAllowed(cell) || FCells[cell.X][cell.Y] == on)
        return false;
    const TEdit edit(this, tr("рисование узора"));
    FCells[cell.X][cell.Y] = on;
    emit PatternChanged();
    emit CountsChanged(); // the defaults follow the number of cells
    return true;
}

void TSetDocument::BeginStroke(const HPos& cell) {
    EndStroke();
    if (!CellAllowed(cell))
        return;
    // The whole stroke is one step.
    BeginEdit(tr("рисование узора"));
    FStroke = Cell(cell) ? TStroke::Clear : TStroke::Set;
    FStrokeLast = cell;
    Paint(cell);
}

void TSetDocument::ContinueStroke(const HPos& cell) {
    if (FStroke == TStroke::None || cell == FStrokeLast)
        return;
    // Every cell on the way, so that a quick mouse leaves no gaps.
    const int dx = cell.X - FStrokeLast.X;
    const int dy = cell.Y - FStrokeLast.Y;
    const int steps = std::max(std::abs(dx), std::abs(dy));
    for (int i = 1; i <= steps; ++i) {
        const HPos p(FStrokeLast.X + static_cast<int>(std::lround(double(dx) * i / steps)),
                     FStrokeLast.Y + static_cast<int>(std::lround(double(dy) * i / steps)));
        Paint(p);
    }
    FStrokeLast = cell;
}

void TSetDocument::EndStroke() {
    if (FStroke == TStroke::None)
        return;
    FStroke = TStroke::None;
    EndEdit();
}

void TSetDocument::Paint(const HPos& cell) {
    SetCell(cell, FStroke == TStroke::Set);
}

void TSetDocument::ClearPattern() {
    if (CellCount() == 0)
        return;
    const TEdit edit(this, tr("очистку узора"));
    for (auto& column : FCells)
        std::fill(std::begin(column), std::end(column), false);
    emit PatternChanged();
    emit CountsChanged();
}

bool TSetDocument::ShiftPattern(int dx, int dy) {
    const HFigura cells = Pattern();
    for (std::int32_t i = 0; i < cells.Count(); ++i)
        if (!CellAllowed(cells.Items(i) + HPos(dx, dy)))
            return false;
    if (cells.Count() == 0 || (dx == 0 && dy == 0))
        return true;
    const TEdit edit(this, tr("сдвиг узора"));
    for (auto& column : FCells)
        std::fill(std::begin(column), std::end(column), false);
    for (std::int32_t i = 0; i < cells.Count(); ++i) {
        const HPos c = cells.Items(i) + HPos(dx, dy);
        FCells[c.X][c.Y] = true;
    }
    emit PatternChanged();
    return true;
}

HFigura TSetDocument::Pattern() const {
    HFigura pattern;
    for (int y = 0; y < BoardRows; ++y)
        for (int x = 0; x < BoardColumns; ++x)
            if (FCells[x][y])
                pattern.Add(HPos(x, y));
    return pattern;
}

int TSetDocument::CellCount() const {
    int n = 0;
    for (const auto& column : FCells)
        n += static_cast<int>(std::count(std::begin(column), std::end(column), true));
    return n;
}

bool TSetDocument::PatternConnected() const {
    const HFigura cells = Pattern();
    if (cells.Count() == 0)
        return true;
    bool seen[BoardColumns][BoardRows] = {};
    std::vector<HPos> stack{cells.Items(0)};
    seen[cells.Items(0).X][cells.Items(0).Y] = true;
    int reached = 0;
    while (!stack.empty()) {
        const HPos c = stack.back();
        stack.pop_back();
        ++reached;
        for (const HPos step : {HPos(1, 0), HPos(-1, 0), HPos(0, 1), HPos(0, -1)}) {
            const HPos n = c + step;
            if (Cell(n) && !seen[n.X][n.Y]) {
                seen[n.X][n.Y] = true;
                stack.push_back(n);
            }
        }
    }
    return reached == cells.Count();
}

int TSetDocument::IndexOfPhoto(int id) const {
    for (int i = 0; i < PhotoCount(); ++i)
        if (FPhotos[static_cast<std::size_t>(i)].Id == id)
            return i;
    return -1;
}

int TSetDocument::AddPhotoFile(const QString& fileName) {
    QImage preview;
    const PhotoFit::TSource source = PhotoFit::ReadSourceFile(fileName, &preview);
    return AddPhoto(QFileInfo(fileName).fileName(), source, preview, fileName);
}

int TSetDocument::AddPhoto(const QString& name, const PhotoFit::TSource& source,
                           const QImage& preview, const QString& path) {
    const TEdit edit(this, tr("добавление фотографий"));
    TPhoto photo;
    photo.Id = FNextId++;
    photo.Name = name;
    photo.Source = source;
    photo.Preview = preview;
    photo.Path = path;
    photo.Frame = PhotoFit::LargestFrame(source.Size, PhotoFit::PhotoSize);
    FPhotos.push_back(std::move(photo));
    FLevels.push_back({});
    emit PhotosChanged();
    emit CountsChanged();
    if (!FThumbnailOwn && FPhotos.size() == 1)
        emit ThumbnailChanged();
    return PhotoCount() - 1;
}

void TSetDocument::RemovePhoto(int index) {
    if (index < 0 || index >= PhotoCount())
        return;
    const TEdit edit(this, tr("удаление фотографии"));
    const int thumbnailBefore = ThumbnailPhotoIndex();
    const int id = FPhotos[static_cast<std::size_t>(index)].Id;
    FPhotos.erase(FPhotos.begin() + index);
    // Counts belong to level numbers, which stay rising: the last level goes.
    FLevels.pop_back();
    if (FThumbnailPhotoId == id) {
        FThumbnailPhotoId = 0;
        FThumbnailFrame = QRect();
    }
    emit PhotosChanged();
    emit CountsChanged();
    if (!FThumbnailOwn && thumbnailBefore == index)
        emit ThumbnailChanged();
}

void TSetDocument::MovePhoto(int from, int to) {
    if (from < 0 || from >= PhotoCount() || to < 0 || to >= PhotoCount() || from == to)
        return;
    const TEdit edit(this, tr("порядок фотографий"));
    const int thumbnailId =
        !FThumbnailOwn && ThumbnailPhotoIndex() >= 0 ? Photo(ThumbnailPhotoIndex()).Id : -1;
    TPhoto moved = std::move(FPhotos[static_cast<std::size_t>(from)]);
    FPhotos.erase(FPhotos.begin() + from);
    FPhotos.insert(FPhotos.begin() + to, std::move(moved));
    // The thumbnail stays with its picture, also when it followed the first photo.
    if (thumbnailId > 0 && FThumbnailPhotoId == 0)
        FThumbnailPhotoId = thumbnailId;
    emit PhotosChanged();
}

void TSetDocument::SetPhotoFrame(int index, QRect frame) {
    if (index < 0 || index >= PhotoCount())
        return;
    TPhoto& photo = FPhotos[static_cast<std::size_t>(index)];
    frame = PhotoFit::ConstrainFrame(frame, photo.Source.Size, PhotoFit::PhotoSize);
    if (frame == photo.Frame)
        return;
    const TEdit edit(this, tr("кадр фотографии"));
    photo.Frame = frame;
    emit PhotoFrameChanged(index);
}

bool TSetDocument::HasThumbnailPicture() const {
    return FThumbnailOwn || ThumbnailPhotoIndex() >= 0;
}

int TSetDocument::ThumbnailPhotoIndex() const {
    if (FThumbnailOwn || FPhotos.empty())
        return -1;
    if (FThumbnailPhotoId == 0)
        return 0;
    return IndexOfPhoto(FThumbnailPhotoId);
}

void TSetDocument::SetThumbnailPhoto(int index) {
    if (index < 0 || index >= PhotoCount())
        return;
    if (!FThumbnailOwn && ThumbnailPhotoIndex() == index)
        return;
    const TEdit edit(this, tr("картинку значка"));
    FThumbnailOwn = false;
    FThumbnailPhotoId = Photo(index).Id;
    FThumbnailFrame = QRect();
    emit ThumbnailChanged();
}

void TSetDocument::SetThumbnailFile(const QString& fileName) {
    QImage preview;
    const PhotoFit::TSource source = PhotoFit::ReadSourceFile(fileName, &preview);
    SetThumbnailPicture(QFileInfo(fileName).fileName(), source, preview, fileName);
}

void TSetDocument::SetThumbnailPicture(const QString& name, const PhotoFit::TSource& source,
                                       const QImage& preview, const QString& path) {
    const TEdit edit(this, tr("картинку значка"));
    FThumbnailOwn = true;
    FThumbnailPicture = TPhoto{FNextId++, name, source, preview, QRect(), path};
    FThumbnailFrame = QRect();
    emit ThumbnailChanged();
}

QString TSetDocument::ThumbnailName() const {
    if (FThumbnailOwn)
        return FThumbnailPicture.Name;
    const int i = ThumbnailPhotoIndex();
    return i >= 0 ? Photo(i).Name : QString();
}

QSize TSetDocument::ThumbnailSourceSize() const {
    if (FThumbnailOwn)
        return FThumbnailPicture.Source.Size;
    const int i = ThumbnailPhotoIndex();
    return i >= 0 ? Photo(i).Source.Size : QSize();
}

const QImage& TSetDocument::ThumbnailPreview() const {
    static const QImage none;
    if (FThumbnailOwn)
        return FThumbnailPicture.Preview;
    const int i = ThumbnailPhotoIndex();
    return i >= 0 ? Photo(i).Preview : none;
}

QRect TSetDocument::ThumbnailFrame() const {
    const QSize size = ThumbnailSourceSize();
    if (size.isEmpty())
        return {};
    if (FThumbnailFrame.isNull())
        return PhotoFit::LargestFrame(size, PhotoFit::ThumbnailSize);
    return PhotoFit::ConstrainFrame(FThumbnailFrame, size, PhotoFit::ThumbnailSize);
}

void TSetDocument::SetThumbnailFrame(QRect frame) {
    const QSize size = ThumbnailSourceSize();
    if (size.isEmpty())
        return;
    frame = PhotoFit::ConstrainFrame(frame, size, PhotoFit::ThumbnailSize);
    if (frame == ThumbnailFrame() && !FThumbnailFrame.isNull())
        return;
    const TEdit edit(this, tr("кадр значка"));
    FThumbnailFrame = frame;
    emit ThumbnailChanged();
}

std::int32_t TSetDocument::DefaultFigureCount(int level, int levels, int cells) {
    if (cells <= 0)
        return 1;
    const int first = std::min(3, cells);
    const int last = std::max(first, static_cast<int>(std::lround(cells / 7.0)));
    if (levels <= 1)
        return first;
    const double t = double(std::clamp(level, 0, levels - 1)) / (levels - 1);
    return std::clamp(static_cast<int>(std::lround(first + (last - first) * t)), 1, cells);
}

std::int32_t TSetDocument::FigureCount(int level) const {
    if (level < 0 || level >= LevelCount())
        return 0;
    const TLevel& l = FLevels[static_cast<std::size_t>(level)];
    return l.Set ? l.Count : DefaultFigureCount(level, LevelCount(), CellCount());
}

bool TSetDocument::FigureCountSet(int level) const {
    return level >= 0 && level < LevelCount() && FLevels[static_cast<std::size_t>(level)].Set;
}

void TSetDocument::SetFigureCount(int level, std::int32_t count) {
    if (level < 0 || level >= LevelCount())
        return;
    TLevel& l = FLevels[static_cast<std::size_t>(level)];
    if (l.Set && l.Count == count)
        return;
    // The digits typed into one count are one step.
    const TEdit edit(this, tr("число частей"), 1 + level);
    l = {count, true};
    emit CountsChanged();
}

void TSetDocument::ResetFigureCounts() {
    const TEdit edit(this, tr("число частей по умолчанию"));
    bool any = false;
    for (TLevel& l : FLevels) {
        any = any || l.Set;
        l = {};
    }
    if (!any)
        return;
    emit CountsChanged();
}

QStringList TSetDocument::Problems() const {
    QStringList problems;
    const int cells = CellCount();
    if (cells == 0)
        problems << tr("В узоре нет ни одной клетки: нарисуйте узор на поле.");
    if (PhotoCount() == 0)
        problems << tr("В наборе нет ни одной фотографии: добавьте хотя бы одну.");
    if (!HasThumbnailPicture())
        problems << tr("Для значка нет картинки: добавьте фотографию или выберите картинку.");
    if (cells > 0)
        for (int level = 0; level < LevelCount(); ++level) {
            const std::int32_t n = FigureCount(level);
            if (n < 1 || n > cells)
                problems << tr("Уровень %1: частей %2, а можно от 1 до %3 (клеток в узоре).")
                                .arg(level + 1)
                                .arg(n)
                                .arg(cells);
        }
    return problems;
}

void TSetDocument::SetKeySelector(std::uint8_t selector) {
    if (selector == FKeySelector)
        return;
    const TEdit edit(this, tr("ключ шифрования"));
    FKeySelector = selector;
    emit KeySelectorChanged();
}

std::vector<std::uint8_t> TSetDocument::SetFileBytes(const HScrambleKey& key) const {
    QByteArray thumbnail;
    if (FThumbnailOwn)
        thumbnail =
            PhotoFit::Fit(FThumbnailPicture.Source, ThumbnailFrame(), PhotoFit::ThumbnailSize);
    else if (ThumbnailPhotoIndex() >= 0)
        thumbnail = PhotoFit::Fit(Photo(ThumbnailPhotoIndex()).Source, ThumbnailFrame(),
                                  PhotoFit::ThumbnailSize);
    std::vector<std::int32_t> counts;
    for (int level = 0; level < LevelCount(); ++level)
        counts.push_back(FigureCount(level));
    std::vector<TBytes> photos;
    for (const TPhoto& photo : FPhotos)
        photos.push_back(BytesOf(PhotoFit::Fit(photo.Source, photo.Frame, PhotoFit::PhotoSize)));
    return MakeSetFile(FKeySelector, BytesOf(thumbnail), counts, Pattern(), photos, key);
}

QString TSetDocument::Save(const QString& fileName, const HScrambleKey& alternateKey) {
    const QStringList problems = Problems();
    if (!problems.isEmpty())
        return problems.join(QLatin1Char('\n'));
    HScrambleKey key;
    if (FKeySelector == 0) {
        key.SetKeyFromDigits(ContentKey());
    } else {
        if (!alternateKey.HasKey())
            return tr("Запасной ключ не задан: задайте TESSARIN_ALTERNATE_KEY или сохраните "
                      "набор с основным ключом.");
        key = alternateKey;
    }
    // The pictures' own files are never replaced by the set.
    std::vector<std::string> inputs;
    for (const TPhoto* picture : PicturesWithFiles())
        inputs.push_back(picture->Path.toStdString());
    try {
        const std::string target = fileName.toStdString();
        // Refused before the photos are fitted, which may take a while.
        CheckOutputFile(target, inputs);
        const std::vector<std::uint8_t> bytes = SetFileBytes(key);
        WriteFileAtomically(
            target, bytes,
            [&alternateKey](const std::string& written) {
                HData set;
                const bool loads = set.LoadFromFile(written, alternateKey);
                ReleaseKeptGraphics();
                return loads;
            },
            inputs);
    } catch (const EOutputRefused& e) {
        const QString name = QFileInfo(fileName).fileName();
        switch (e.Reason()) {
        case TOutputRefusal::IsInput:
            return tr("Набор не сохранён: «%1» — файл картинки этого набора, его нельзя "
                      "заменить набором. Выберите другое имя.")
                .arg(QFileInfo(QString::fromStdString(e.Input())).fileName());
        case TOutputRefusal::Folder:
            return tr("Набор не сохранён: «%1» — это папка.").arg(name);
        case TOutputRefusal::NotRegular:
            return tr("Набор не сохранён: «%1» — не обычный файл (канал, устройство или "
                      "сокет), его нельзя заменить набором.")
                .arg(name);
        }
        return tr("Набор не сохранён: %1").arg(QString::fromStdString(e.Message()));
    } catch (const PhotoFit::EPhotoError& e) {
        return tr("Фотографию не удалось прочитать снова: %1")
            .arg(QString::fromStdString(e.Message()));
    } catch (const Exception& e) {
        return tr("Набор не сохранён: %1").arg(QString::fromStdString(e.Message()));
    } catch (const std::exception& e) {
        return tr("Набор не сохранён: %1").arg(QString::fromUtf8(e.what()));
    }
    FFileName = fileName;
    emit FileNameChanged(FFileName);
    FUndo.setClean();
    return {};
}

std::vector<const TSetDocument::TPhoto*> TSetDocument::PicturesWithFiles() const {
    std::vector<const TPhoto*> pictures;
    for (const TPhoto& photo : FPhotos)
        if (!photo.Path.isEmpty())
            pictures.push_back(&photo);
    if (FThumbnailOwn && !FThumbnailPicture.Path.isEmpty())
        pictures.push_back(&FThumbnailPicture);
    return pictures;
}

QString TSetDocument::Load(const QString& fileName, const HScrambleKey& alternateKey) {
    TSetDocument next;
    const QString problem = next.LoadInto(fileName, alternateKey);
    if (!problem.isEmpty())
        return problem;
    std::copy(&next.FCells[0][0], &next.FCells[0][0] + BoardColumns * BoardRows, &FCells[0][0]);
    FStroke = TStroke::None;
    FPhotos = std::move(next.FPhotos);
    FLevels = std::move(next.FLevels);
    FNextId = next.FNextId;
    FThumbnailOwn = next.FThumbnailOwn;
    FThumbnailPhotoId = next.FThumbnailPhotoId;
    FThumbnailPicture = std::move(next.FThumbnailPicture);
    FThumbnailFrame = next.FThumbnailFrame;
    FKeySelector = next.FKeySelector;
    FFileName = fileName;
    Replaced();
    return {};
}

QString TSetDocument::LoadInto(const QString& fileName, const HScrambleKey& alternateKey) {
    HData set;
    std::string reason;
    if (!set.LoadFromFile(fileName.toStdString(), alternateKey, reason)) {
        QFile file(fileName);
        char selector = 0;
        if (file.open(QIODevice::ReadOnly) && file.getChar(&selector) && selector != 0 &&
            !alternateKey.HasKey())
            return tr("Набор «%1» зашифрован запасным ключом, а он не задан "
                      "(TESSARIN_ALTERNATE_KEY).")
                .arg(QFileInfo(fileName).fileName());
        return tr("Файл «%1» не читается как набор: %2")
            .arg(QFileInfo(fileName).fileName(), QString::fromStdString(reason));
    }
    // The pictures are copied out, so the loaded ones can go at once.
    struct TRelease {
        ~TRelease() { ReleaseKeptGraphics(); }
    } release;
    const QString name = QFileInfo(fileName).fileName();
    for (std::int32_t i = 0; i < set.Pattern.Count(); ++i) {
        const HPos c = set.Pattern.Items(i);
        if (!CellAllowed(c))
            return tr("В наборе «%1» есть клетка (%2, %3) вне столбцов 1–13 и строк 1–15.")
                .arg(name)
                .arg(c.X)
                .arg(c.Y);
        FCells[c.X][c.Y] = true;
    }
    const auto sourceOf = [](const TGraphic* graphic, QImage* preview) {
        const auto* jpeg = dynamic_cast<const TJPEGImage*>(graphic);
        if (jpeg == nullptr)
            throw PhotoFit::EPhotoError(PhotoFit::TRefusal::Unreadable, "not a JPEG picture");
        const std::vector<std::uint8_t>& data = jpeg->Data();
        return PhotoFit::ReadSource(
            QByteArray(reinterpret_cast<const char*>(data.data()), qsizetype(data.size())),
            preview);
    };
    try {
        for (std::int32_t i = 0; i < set.Photos.Count(); ++i) {
            QImage preview;
            const PhotoFit::TSource source = sourceOf(set.Photos.Items(i), &preview);
            TPhoto photo{FNextId++, tr("%1, снимок %2").arg(name).arg(i + 1),
                         source,    preview,
                         QRect(),   QString()};
            photo.Frame = PhotoFit::LargestFrame(source.Size, PhotoFit::PhotoSize);
            FPhotos.push_back(std::move(photo));
            const bool hasCount = i < set.FigureCounts.Count();
            FLevels.push_back({hasCount ? set.FigureCounts.Items(i) : 0, hasCount});
        }
        QImage preview;
        const PhotoFit::TSource thumbnail = sourceOf(set.Thumbnail, &preview);
        FThumbnailOwn = true;
        FThumbnailPicture =
            TPhoto{0, tr("%1, значок").arg(name), thumbnail, preview, QRect(), QString()};
    } catch (const PhotoFit::EPhotoError& e) {
        return tr("В наборе «%1» повреждена картинка: %2")
            .arg(name, QString::fromStdString(e.Message()));
    }
    FKeySelector = set.KeySelector == 0 ? 0 : 1;
    return {};
}

void TSetDocument::Reset() {
    for (auto& column : FCells)
        std::fill(std::begin(column), std::end(column), false);
    FStroke = TStroke::None;
    FPhotos.clear();
    FLevels.clear();
    FThumbnailOwn = false;
    FThumbnailPhotoId = 0;
    FThumbnailPicture = TPhoto();
    FThumbnailFrame = QRect();
    FKeySelector = 0;
    FFileName.clear();
    Replaced();
}

void TSetDocument::Replaced() {
    FStroke = TStroke::None;
    FEditDepth = 0;
    // Clearing makes the state now the clean one, and says so when it was not.
    FUndo.clear();
    emit PatternChanged();
    emit PhotosChanged();
    emit ThumbnailChanged();
    emit CountsChanged();
    emit KeySelectorChanged();
    emit FileNameChanged(FFileName);
}

void TSetDocument::SetModified(bool modified) {
    if (modified)
        FUndo.resetClean();
    else
        FUndo.setClean();
}

// A step of the undo stack: the document's state before and after.
class TSetDocument::TStep : public QUndoCommand {
public:
    TStep(TSetDocument* document, const QString& text, TState before, TState after, int merge)
        : QUndoCommand(text), FDocument(document), FBefore(std::move(before)),
          FAfter(std::move(after)), FMerge(merge) {}
    // Pushing redoes a step already made: Restore finds nothing to change.
    void redo() override { FDocument->Restore(FAfter); }
    void undo() override { FDocument->Restore(FBefore); }
    int id() const override { return FMerge > 0 ? 1 : -1; }
    bool mergeWith(const QUndoCommand* other) override {
        const auto* step = static_cast<const TStep*>(other);
        if (step->FMerge != FMerge)
            return false;
        FAfter = step->FAfter;
        return true;
    }

private:
    TSetDocument* FDocument;
    TState FBefore;
    TState FAfter;
    int FMerge;
};

namespace {

bool SamePhoto(const TSetDocument::TPhoto& a, const TSetDocument::TPhoto& b) {
    return a.Id == b.Id && a.Frame == b.Frame && a.Name == b.Name;
}

bool SamePhotos(const std::vector<TSetDocument::TPhoto>& a,
                const std::vector<TSetDocument::TPhoto>& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), SamePhoto);
}

// The same photos in the same order, whatever their frames.
bool SameOrder(const std::vector<TSetDocument::TPhoto>& a,
               const std::vector<TSetDocument::TPhoto>& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const auto& x, const auto& y) {
        return x.Id == y.Id && x.Name == y.Name;
    });
}

} // namespace

TSetDocument::TState TSetDocument::State() const {
    TState state;
    std::copy(&FCells[0][0], &FCells[0][0] + BoardColumns * BoardRows, &state.Cells[0][0]);
    state.Photos = FPhotos;
    state.Levels = FLevels;
    state.ThumbnailOwn = FThumbnailOwn;
    state.ThumbnailPhotoId = FThumbnailPhotoId;
    state.ThumbnailPicture = FThumbnailPicture;
    state.ThumbnailFrame = FThumbnailFrame;
    state.KeySelector = FKeySelector;
    return state;
}

void TSetDocument::Restore(const TState& state) {
    const bool cells =
        !std::equal(&FCells[0][0], &FCells[0][0] + BoardColumns * BoardRows, &state.Cells[0][0]);
    const bool order = !SameOrder(FPhotos, state.Photos);
    std::vector<int> frames;
    if (!order)
        for (std::size_t i = 0; i < FPhotos.size(); ++i)
            if (FPhotos[i].Frame != state.Photos[i].Frame)
                frames.push_back(static_cast<int>(i));
    const int thumbnailBefore = ThumbnailPhotoIndex();
    const bool thumbnail = FThumbnailOwn != state.ThumbnailOwn ||
                           FThumbnailPhotoId != state.ThumbnailPhotoId ||
                           !SamePhoto(FThumbnailPicture, state.ThumbnailPicture) ||
                           FThumbnailFrame != state.ThumbnailFrame;
    const bool levels = FLevels != state.Levels;
    const bool key = FKeySelector != state.KeySelector;

    std::copy(&state.Cells[0][0], &state.Cells[0][0] + BoardColumns * BoardRows, &FCells[0][0]);
    FPhotos = state.Photos;
    FLevels = state.Levels;
    FThumbnailOwn = state.ThumbnailOwn;
    FThumbnailPhotoId = state.ThumbnailPhotoId;
    FThumbnailPicture = state.ThumbnailPicture;
    FThumbnailFrame = state.ThumbnailFrame;
    FKeySelector = state.KeySelector;

    if (cells)
        emit PatternChanged();
    if (order)
        emit PhotosChanged();
    for (const int i : frames)
        emit PhotoFrameChanged(i);
    if (thumbnail || order || ThumbnailPhotoIndex() != thumbnailBefore)
        emit ThumbnailChanged();
    if (cells || order || levels)
        emit CountsChanged();
    if (key)
        emit KeySelectorChanged();
}

void TSetDocument::Push(const QString& text, TState before, int merge) {
    TState after = State();
    const bool same =
        std::equal(&before.Cells[0][0], &before.Cells[0][0] + BoardColumns * BoardRows,
                   &after.Cells[0][0]) &&
        SamePhotos(before.Photos, after.Photos) && before.Levels == after.Levels &&
        before.ThumbnailOwn == after.ThumbnailOwn &&
        before.ThumbnailPhotoId == after.ThumbnailPhotoId &&
        SamePhoto(before.ThumbnailPicture, after.ThumbnailPicture) &&
        before.ThumbnailFrame == after.ThumbnailFrame && before.KeySelector == after.KeySelector;
    if (same)
        return;
    FUndo.push(new TStep(this, text, std::move(before), std::move(after), merge));
}

void TSetDocument::BeginEdit(const QString& text) {
    if (FEditDepth++ > 0)
        return;
    FEditText = text;
    FEditBefore = State();
}

void TSetDocument::EndEdit() {
    FinishEdit(0);
}

void TSetDocument::FinishEdit(int merge) {
    if (FEditDepth == 0 || --FEditDepth > 0)
        return;
    Push(FEditText, std::move(FEditBefore), merge);
    FEditBefore = TState();
}

TSetDocument::TEdit::TEdit(TSetDocument* document, const QString& text, int merge)
    : FDocument(document), FMerge(merge) {
    FDocument->BeginEdit(text);
}

TSetDocument::TEdit::~TEdit() {
    FDocument->FinishEdit(FMerge);
}
