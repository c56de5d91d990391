// SPDX-License-Identifier: GPL-3.0-or-later
// What a set being made is, as one value: pattern, photos, thumbnail, counts and key
#include "editor/SetState.h"

#include <algorithm>
#include <cmath>

namespace {

// Answers questions about a set held as one value: which cells are drawn, which picture and crop
// the thumbnail uses, how many figures each level gets and what still keeps the set from being
// saved. Nothing here changes the state; answers are worked out from the fields on each call. The
// thumbnail methods rest on ThumbnailPhotoIndex, and Problems judges counts through FigureCount,
// so defaults pass the same test as counts set by hand. SameAs takes photos with equal id, frame
// and name as the same, without comparing pixels.
bool SamePhoto(const TSetPhoto& a, const TSetPhoto& b) {
    return a.Id == b.Id && a.Frame == b.Frame && a.Name == b.Name;
}

} // namespace

bool TSetState::CellAllowed(const HPos& cell) {
    return CellInPatternArea(cell);
}

bool TSetState::Cell(const HPos& cell) const {
    // The area test guards the index, so PatternConnected can ask about neighbours without
    // checking them itself.
    return CellAllowed(cell) && FCells[cell.X][cell.Y];
}

HFigura TSetState::Pattern() const {
    HFigura pattern;
    for (int y = 0; y < BoardRows; ++y)
        for (int x = 0; x < BoardColumns; ++x)
            if (FCells[x][y])
                pattern.Add(HPos(x, y));
    return pattern;
}

int TSetState::CellCount() const {
    int n = 0;
    for (const auto& column : FCells)
        n += static_cast<int>(std::count(std::begin(column), std::end(column), true));
    return n;
}

// Walks from the first cell to its side neighbours and compares the number reached with the number
// drawn. Cells that touch only at a corner are not joined: (3,3) and (4,4) alone give one reached
// of two.
bool TSetState::PatternConnected() const {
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
                // Marked when pushed, not when popped; otherwise a cell next to two reached ones
                // could be pushed and counted twice.
                seen[n.X][n.Y] = true;
                stack.push_back(n);
            }
        }
    }
    return reached == cells.Count();
}

int TSetState::IndexOfPhoto(int id) const {
    for (int i = 0; i < PhotoCount(); ++i)
        if (FPhotos[static_cast<std::size_t>(i)].Id == id)
            return i;
    return -1;
}

bool TSetState::HasThumbnailPicture() const {
    return FThumbnailOwn || ThumbnailPhotoIndex() >= 0;
}

int TSetState::ThumbnailPhotoIndex() const {
    if (FThumbnailOwn || FPhotos.empty())
        return -1;
    // Id 0 means no photo was chosen, so the thumbnail follows whichever is first.
    if (FThumbnailPhotoId == 0)
        return 0;
    return IndexOfPhoto(FThumbnailPhotoId);
}

QString TSetState::ThumbnailName() const {
    if (FThumbnailOwn)
        return FThumbnailPicture.Name;
    const int i = ThumbnailPhotoIndex();
    return i >= 0 ? Photo(i).Name : QString();
}

QSize TSetState::ThumbnailSourceSize() const {
    if (FThumbnailOwn)
        return FThumbnailPicture.Source.Size;
    const int i = ThumbnailPhotoIndex();
    return i >= 0 ? Photo(i).Source.Size : QSize();
}

const QImage& TSetState::ThumbnailPreview() const {
    // The method returns a reference, so the empty image has to outlive the call.
    static const QImage none;
    if (FThumbnailOwn)
        return FThumbnailPicture.Preview;
    const int i = ThumbnailPhotoIndex();
    return i >= 0 ? Photo(i).Preview : none;
}

QRect TSetState::ThumbnailFrame() const {
    const QSize size = ThumbnailSourceSize();
    if (size.isEmpty())
        return {};
    if (FThumbnailFrame.isNull())
        return PhotoFit::LargestFrame(size, PhotoFit::ThumbnailSize);
    return PhotoFit::ConstrainFrame(FThumbnailFrame, size, PhotoFit::ThumbnailSize);
}

// Counts rise in a straight line over the levels. With 70 cells and five levels, first is 3 and
// last is 10, giving 3, 5, 7, 8 and 10; the middle value, 6.5, is rounded up. With two cells both
// ends are 2.
std::int32_t TSetState::DefaultFigureCount(int level, int levels, int cells) {
    if (cells <= 0)
        return 1;
    const int first = std::min(3, cells);
    const int last = std::max(first, static_cast<int>(std::lround(cells / 7.0)));
    // A single level must leave here, as the division below would be by zero.
    if (levels <= 1)
        return first;
    const double t = double(std::clamp(level, 0, levels - 1)) / (levels - 1);
    return std::clamp(static_cast<int>(std::lround(first + (last - first) * t)), 1, cells);
}

std::int32_t TSetState::FigureCount(int level) const {
    if (level < 0 || level >= LevelCount())
        return 0;
    const TLevel& l = FLevels[static_cast<std::size_t>(level)];
    return l.Set ? l.Count : DefaultFigureCount(level, LevelCount(), CellCount());
}

bool TSetState::FigureCountSet(int level) const {
    return level >= 0 && level < LevelCount() && FLevels[static_cast<std::size_t>(level)].Set;
}

QStringList TSetState::Problems() const {
    QStringList problems;
    const int cells = CellCount();
    if (cells == 0)
        problems << tr("В узоре нет ни одной клетки: нарисуйте узор на поле.");
    if (PhotoCount() == 0)
        problems << tr("В наборе нет ни одной фотографии: добавьте хотя бы одну.");
    if (!HasThumbnailPicture())
        problems << tr("Для значка нет картинки: добавьте фотографию или выберите картинку.");
    // Skipped for an empty pattern: the default count there is 1, more than its zero cells, so
    // unset levels would be reported on top of the missing pattern.
    if (cells > 0)
        for (int level = 0; level < LevelCount(); ++level) {
            const std::int32_t n = FigureCount(level);
            if (n < 1 || n > cells)
                problems << tr("Уровень %1: %n частей, а можно от 1 до %2 (клеток в узоре).",
                               nullptr, n)
                                .arg(level + 1)
                                .arg(cells);
        }
    return problems;
}

// FinishEdit drops a step when this finds no difference, so a new field has to be compared here
// for its changes to be undoable, and in Restore for them to be announced.
bool TSetState::SameAs(const TSetState& other) const {
    return std::equal(&FCells[0][0], &FCells[0][0] + BoardColumns * BoardRows,
                      &other.FCells[0][0]) &&
           std::equal(FPhotos.begin(), FPhotos.end(), other.FPhotos.begin(), other.FPhotos.end(),
                      SamePhoto) &&
           FLevels == other.FLevels && FThumbnailOwn == other.FThumbnailOwn &&
           FThumbnailPhotoId == other.FThumbnailPhotoId &&
           SamePhoto(FThumbnailPicture, other.FThumbnailPicture) &&
           FThumbnailFrame == other.FThumbnailFrame && FKeySelector == other.FKeySelector;
}
