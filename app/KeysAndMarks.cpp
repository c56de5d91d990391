// Play beyond the mouse drag as the window shows it: the highlight of the held and the
// selected figure, the refused drop's moment, the hint, undo and redo, and the keyboard.

#include "app/Application.h"
#include "app/Controls.h"
#include "app/MainUnit.h"
#include "boardview/BoardDrawing.h"
#include "boardview/ChipTiles.h"

#include <QAction>
#include <QKeyEvent>
#include <QScrollArea>
#include <QTimer>

namespace {

std::vector<HPos> CellsOf(const HFigura& figure) {
    std::vector<HPos> cells;
    for (std::int32_t k = 0; k < figure.Count(); ++k)
        cells.push_back(figure.Items(k));
    return cells;
}

} // namespace

void TMainForm::CreatePlay() {
    RefusedTimer = new QTimer(this);
    RefusedTimer->setObjectName(QStringLiteral("RefusedTimer"));
    RefusedTimer->setSingleShot(true);
    RefusedTimer->setInterval(RefusedMarkMs);
    connect(RefusedTimer, &QTimer::timeout, this,
            [this] { TApplication::Guarded([this] { EndRefusedMark(); }); });
    HintTimer = new QTimer(this);
    HintTimer->setObjectName(QStringLiteral("HintTimer"));
    HintTimer->setSingleShot(true);
    HintTimer->setInterval(HintMarkMs);
    connect(HintTimer, &QTimer::timeout, this,
            [this] { TApplication::Guarded([this] { EndHintMark(); }); });
}

const QImage& TMainForm::TilesFor(std::int32_t i, int ratio) {
    const HFigura* figure = BoardFigures.ItemPtr(i);
    const bool held = figure == DraggedFigure || i == FRefusedFigure;
    if (!held && i != Selected)
        return FishkaImage->Image();
    QImage& tiles = held ? FHeldTiles : FSelectedTiles;
    if (tiles.isNull() || tiles.devicePixelRatio() != ratio)
        tiles = ChipTiles::Paint(ratio, held ? ChipTiles::Held : ChipTiles::Selected);
    return tiles;
}

void TMainForm::DrawBoardFigure(std::int32_t i, const QRect& area) {
    QImage& canvas = AreaImage->Canvas();
    const QImage& tiles = TilesFor(i, int(canvas.devicePixelRatio()));
    if (i == FRefusedFigure) {
        // Shown where it was dropped, while the rules have it back already.
        HFigura place;
        for (const HPos& c : FRefusedPlace)
            place.Add(c);
        BoardDrawing::PaintFigure(canvas, tiles, place, area);
        return;
    }
    BoardDrawing::PaintFigure(canvas, tiles, BoardFigures.Items(i), area);
}

void TMainForm::DrawMarks(const QRect& area) {
    QImage& canvas = AreaImage->Canvas();
    if (RefusedMarkShown())
        BoardDrawing::PaintTint(canvas, FRefusedCells, BoardDrawing::RefusedTint, area);
    if (HintShown())
        BoardDrawing::PaintOutline(canvas, FHintPlace, BoardDrawing::HintOutline, area);
}

void TMainForm::FinishDrop(const TDropResult& drop) {
    if (!drop.Changed())
        return;
    if (drop.Outcome == TDropOutcome::Refused)
        ShowRefused(drop);
    DrawBoard(BoardFigures);
    UpdatePlayItems();
    if (drop.Won)
        LevelWon();
}

void TMainForm::ShowRefused(const TDropResult& drop) {
    FRefusedFigure = drop.Figure;
    FRefusedPlace = drop.DroppedCells;
    // Cells off the board are not drawn at all; those on another figure are tinted.
    FRefusedCells.clear();
    for (const HPos& c : drop.RefusedCells)
        if (!HFigura::CellOutOfBoard(c))
            FRefusedCells.push_back(c);
    RefusedTimer->start();
}

bool TMainForm::DropRefusedMark() {
    if (!RefusedMarkShown())
        return false;
    RefusedTimer->stop();
    FRefusedFigure = -1;
    FRefusedPlace.clear();
    FRefusedCells.clear();
    return true;
}

void TMainForm::EndRefusedMark() {
    // Drawn again only where the board shows its figures, not over a sample or a message.
    if (DropRefusedMark() && AreaImage->isEnabled())
        DrawBoard(BoardFigures);
}

void TMainForm::EndHintMark() {
    HintTimer->stop();
    if (!HintShown())
        return;
    FHintPlace.clear();
    if (AreaImage->isEnabled())
        DrawBoard(BoardFigures);
}

void TMainForm::ClearMarks() {
    DropRefusedMark();
    HintTimer->stop();
    FHintPlace.clear();
}

QRect TMainForm::RefusedMarkRect() const {
    return BoardDrawing::CellsRect(FRefusedPlace);
}

QRect TMainForm::HintMarkRect() const {
    return BoardDrawing::CellsRect(FHintPlace);
}

QRect TMainForm::SelectionRect() const {
    if (Selected < 0 || Selected >= BoardFigures.Count())
        return {};
    return BoardDrawing::CellsRect(CellsOf(BoardFigures.Items(Selected)));
}

QList<QRect> TMainForm::MarkRects() const {
    QList<QRect> rects;
    for (const QRect& r : {RefusedMarkRect(), HintMarkRect(), SelectionRect()})
        if (!r.isEmpty())
            rects << r;
    return rects;
}

void TMainForm::UpdatePlayItems() {
    // Play: a level on the board, which takes input.
    const bool playing = AreaImage->isEnabled() && SampleFigures.Count() > 0;
    NUndo->setEnabled(playing && CanUndo());
    NRedo->setEnabled(playing && CanRedo());
    NHint->setEnabled(playing);
}

void TMainForm::NUndoClick(QObject*) {
    if (!AreaImage->isEnabled())
        return;
    DropRefusedMark();
    if (!Undo())
        return;
    DrawBoard(BoardFigures);
    UpdatePlayItems();
    // As after a drop: the board may now form the pattern.
    if (IsAssembled(SampleFigures.Items(0)))
        LevelWon();
}

void TMainForm::NRedoClick(QObject*) {
    if (!AreaImage->isEnabled())
        return;
    DropRefusedMark();
    if (!Redo())
        return;
    DrawBoard(BoardFigures);
    UpdatePlayItems();
    if (IsAssembled(SampleFigures.Items(0)))
        LevelWon();
}

void TMainForm::NHintClick(QObject*) {
    if (!AreaImage->isEnabled())
        return;
    DropRefusedMark();
    const THint hint = FindHint();
    FHintPlace = hint.Place;
    if (hint.Found())
        HintTimer->start();
    else
        HintTimer->stop();
    DrawBoard(BoardFigures);
}

bool TMainForm::event(QEvent* event) {
    // Keys nothing else took, before Tab moves the focus (nothing here takes it).
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        // Enter held down would pick and drop by turns: only its first press counts.
        if (key->isAutoRepeat() && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
            !IntroBox->isVisible() && AreaImage->isEnabled()) {
            event->accept();
            return true;
        }
        bool taken = false;
        TApplication::Guarded([&] { taken = PlayKey(key->key(), key->modifiers()); });
        if (taken) {
            event->accept();
            return true;
        }
    }
    return QMainWindow::event(event);
}

bool TMainForm::PlayKey(int key, Qt::KeyboardModifiers modifiers) {
    if (modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    if (IntroBox->isVisible())
        return CatalogueKey(key);
    if (!AreaImage->isEnabled() || SampleFigures.Count() == 0)
        return false;
    return BoardKey(key, modifiers);
}

bool TMainForm::BoardKey(int key, Qt::KeyboardModifiers modifiers) {
    const bool shift = modifiers & Qt::ShiftModifier;
    HPos step(0, 0);
    switch (key) {
    case Qt::Key_Left:
        step = HPos(-1, 0);
        break;
    case Qt::Key_Right:
        step = HPos(1, 0);
        break;
    case Qt::Key_Up:
        step = HPos(0, -1);
        break;
    case Qt::Key_Down:
        step = HPos(0, 1);
        break;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_R:
    case Qt::Key_Escape:
        break;
    default:
        return false;
    }
    const bool marked = DropRefusedMark();
    bool changed = false;
    switch (key) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        changed = SelectNext(key == Qt::Key_Tab && !shift);
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (Holding()) {
            FinishDrop(Drop());
            return true;
        }
        changed = PickSelected();
        break;
    case Qt::Key_R:
        if (Holding()) {
            TurnHeldAtPivot(!shift);
            changed = true;
        }
        break;
    case Qt::Key_Escape:
        changed = PutBack();
        break;
    default: // an arrow
        if (Holding()) {
            ShiftHeld(step);
            changed = true;
        }
        break;
    }
    if (changed || marked) {
        DrawBoard(BoardFigures);
        UpdatePlayItems();
    }
    return true;
}

bool TMainForm::CatalogueKey(int key) {
    const std::int32_t n = Thumbnails.Count();
    if (n == 0)
        return false;
    std::int32_t to = CatalogueFocus;
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (CatalogueFocus >= 0 && CatalogueFocus < n)
            IntroClick(Thumbnails.Items(CatalogueFocus));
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
    SetCatalogueFocus(CatalogueFocus < 0 ? 0 : to);
    return true;
}

void TMainForm::SetCatalogueFocus(std::int32_t index) {
    for (std::int32_t i = 0; i < Thumbnails.Count(); ++i)
        qobject_cast<TImage*>(Thumbnails.Items(i))->SetFramed(i == index);
    CatalogueFocus = index;
    if (index >= 0)
        IntroBox->ensureWidgetVisible(qobject_cast<TImage*>(Thumbnails.Items(index)), 5, 5);
}
