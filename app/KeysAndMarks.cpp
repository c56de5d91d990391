// SPDX-License-Identifier: GPL-3.0-or-later
// Play beyond the mouse drag as the window shows it: the tiles of the highlights, the marks'
// timers, the commands the flow allows, undo, redo and the hint, and the keyboard.

#include "app/Application.h"
#include "app/Controls.h"
#include "app/MainUnit.h"
#include "boardview/BoardDrawing.h"
#include "boardview/BoardInput.h"
#include "boardview/ChipTiles.h"

#include <QAction>
#include <QKeyEvent>
#include <QMenuBar>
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

const BoardDrawing::TPlayTiles& TMainForm::PlayTiles(int ratio) {
    FPlayTiles.Plain = FishkaImage->Image();
    if (FPlayTiles.Held.isNull() || FPlayTiles.Held.devicePixelRatio() != ratio) {
        FPlayTiles.Held = ChipTiles::Paint(ratio, ChipTiles::Held);
        FPlayTiles.Selected = ChipTiles::Paint(ratio, ChipTiles::Selected);
    }
    return FPlayTiles;
}

void TMainForm::EndRefusedMark() {
    ShowChange(EndRefused());
}

void TMainForm::EndHintMark() {
    ShowChange(EndHint());
}

void TMainForm::LeavePlay() {
    // Shown at once: a won level's message stands over the finished board.
    ShowChange(LeaveLevel());
}

QRect TMainForm::RefusedMarkRect() const {
    return BoardDrawing::CellsRect(Refused().Place);
}

QRect TMainForm::HintMarkRect() const {
    return BoardDrawing::CellsRect(ShownHint().Place);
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

void TMainForm::UpdateCommands() {
    const TFlowCommands c = Flow.Commands(CanUndo(), CanRedo());
    AreaImage->setEnabled(c.Board);
    NSample->setEnabled(c.Sample);
    NSample->setText(c.SampleCaptionHides ? tr("Спрятать образец") : tr("Показать образец"));
    NLose->setEnabled(c.GiveUp);
    NUndo->setEnabled(c.Undo);
    NRedo->setEnabled(c.Redo);
    NHint->setEnabled(c.Hint);
    NNextPhoto->setEnabled(c.NextPhoto);
    NPrevPhoto->setEnabled(c.PrevPhoto);
}

void TMainForm::NUndoClick(QObject*) {
    if (Flow.Phase() == TPhase::Playing)
        ShowChange(InputUndo());
}

void TMainForm::NRedoClick(QObject*) {
    if (Flow.Phase() == TPhase::Playing)
        ShowChange(InputRedo());
}

void TMainForm::NHintClick(QObject*) {
    if (Flow.Phase() == TPhase::Playing)
        ShowChange(InputHint());
}

bool TMainForm::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate) {
        const bool handled = QMainWindow::event(event);
        // Back from a dialog, the rules viewer or another window: the keyboard is the
        // board's or the catalogue's, never the menu bar's.
        if (!focusWidget() || focusWidget() == MainMenu1)
            KeyboardHome()->setFocus(Qt::ActiveWindowFocusReason);
        return handled;
    }
    // Keys nothing else took, before Tab moves the focus (nothing here takes it).
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        // Enter held down would pick and drop by turns: only its first press counts.
        if (Flow.Phase() == TPhase::Playing && !BoardInput::KeyOf(*key) &&
            BoardInput::KeyOf(key->key(), key->modifiers())) {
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
    if (Flow.Phase() == TPhase::Catalogue)
        return CatalogueKey(key);
    if (Flow.Phase() != TPhase::Playing)
        return false;
    return BoardKey(key, modifiers);
}

bool TMainForm::BoardKey(int key, Qt::KeyboardModifiers modifiers) {
    const std::optional<TBoardKey> board = BoardInput::KeyOf(key, modifiers);
    if (!board)
        return false;
    ShowChange(InputKey(*board));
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
