// SPDX-License-Identifier: GPL-3.0-or-later
// Mouse events and menu keys sent to the window, and the planner that solves a level
#include "BoardDriver.h"

#include "app/Controls.h"
#include "app/Dialogs.h"
#include "tests/support/Figures.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTest>
#include <QWheelEvent>

// Turns presses, moves, wheel steps and keys into Qt events handled before the call returns, and
// builds figure drags and a level solver on them. Mouse events go to AreaImage with the held
// buttons that FHeld carries from call to call, so a press stays in force until its release. The
// solver reads the form's figure lists but changes them only by dragging. It learns that a level
// has ended from Messages, which the constructor's hook fills; the hook keeps this driver's
// address, so the driver must exist whenever the form shows a message.
TBoardDriver::TBoardDriver(TMainForm& form) : FForm(form) {
    FForm.Dialogs->MessageHook = [this](const QString& text, TMessageDialog&) { Messages << text; };
}

namespace {

void Send(QWidget* widget, QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons held,
          QPoint at) {
    QMouseEvent event(type, QPointF(at), widget->mapToGlobal(QPointF(at)), button, held,
                      Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

} // namespace

void TBoardDriver::Press(Qt::MouseButton button, QPoint at) {
    // FHeld changes before the event goes out, because in Qt buttons() on a press already includes
    // the button that went down.
    FHeld |= button;
    Send(FForm.AreaImage, QEvent::MouseButtonPress, button, FHeld, at);
}

void TBoardDriver::Move(QPoint at) {
    Send(FForm.AreaImage, QEvent::MouseMove, Qt::NoButton, FHeld, at);
}

void TBoardDriver::Release(Qt::MouseButton button, QPoint at) {
    // On a release, buttons() must no longer hold the button that came up.
    FHeld &= ~button;
    Send(FForm.AreaImage, QEvent::MouseButtonRelease, button, FHeld, at);
}

void TBoardDriver::Key(int key, Qt::KeyboardModifiers modifiers) {
    QTest::keyClick(&FForm, static_cast<Qt::Key>(key), modifiers);
}

void TBoardDriver::Wheel(QPoint at, int delta) {
    QWheelEvent event(QPointF(at), FForm.AreaImage->mapToGlobal(QPointF(at)), QPoint(),
                      QPoint(0, delta), FHeld, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(FForm.AreaImage, &event);
}

int TBoardDriver::TurnsToSolve(std::int32_t i) const {
    return TurnsBetween(FForm.BoardFigures.Items(i), FForm.SolvedFigures.Items(i));
}

void TBoardDriver::DragFigure(std::int32_t i, int turns, const HPos& target) {
    // Cell 0 is both the grip and the pivot: the right clicks land on its pixel, so it stays put
    // while the figure turns, and the move then carries it to target.
    const QPoint from = PixelOf(FForm.BoardFigures.Items(i).Items(0));
    Press(Qt::LeftButton, from);
    for (int t = 0; t < turns; ++t) {
        Press(Qt::RightButton, from);
        Release(Qt::RightButton, from);
    }
    Move(PixelOf(target));
    Release(Qt::LeftButton, PixelOf(target));
}

bool TBoardDriver::Free(const HFigura& cells, std::int32_t except) const {
    if (cells.IsOutOfBoard())
        return false;
    for (std::int32_t j = 0; j < FForm.BoardFigures.Count(); ++j)
        if (j != except && FForm.BoardFigures.Items(j).Overlaps(cells))
            return false;
    return true;
}

// Tries four orientations at each offset and drags to the first fit. Turning about cell 0 matches
// the pivot in DragFigure, so cell 0 of the trial copy is the drop target.
bool TBoardDriver::Park(std::int32_t j, const std::vector<HPos>& keepClear) {
    for (int turns = 0; turns < 4; ++turns) {
        HFigura turned(FForm.BoardFigures.Items(j));
        for (int t = 0; t < turns; ++t)
            turned.Rotate(turned.Items(0));
        for (std::int32_t y = -17; y <= 17; ++y)
            for (std::int32_t x = -15; x <= 15; ++x) {
                HFigura moved(turned);
                moved.Move(HPos(x, y));
                if (!Free(moved, j))
                    continue;
                bool clear = true;
                for (const HPos& c : keepClear)
                    clear = clear && !moved.Contains(c);
                if (!clear)
                    continue;
                DragFigure(j, turns, moved.Items(0));
                return true;
            }
    }
    return false;
}

bool TBoardDriver::SolveLevel() {
    const qsizetype before = Messages.size();
    const std::int32_t n = FForm.BoardFigures.Count();
    for (int step = 0; step < 10 * n + 10; ++step) {
        // Checked before the figures are read, since a win may already have put the next level on
        // the board.
        if (Messages.size() != before)
            return true;
        std::vector<HPos> unsolvedTargets;
        std::int32_t ready = -1;
        for (std::int32_t i = 0; i < n; ++i) {
            const HFigura& solved = FForm.SolvedFigures.Items(i);
            if (FForm.BoardFigures.Items(i).Equals(solved))
                continue;
            for (std::int32_t k = 0; k < solved.Count(); ++k)
                unsolvedTargets.push_back(solved.Items(k));
            // The figure's own present cells don't count as a block.
            if (ready < 0 && Free(solved, i))
                ready = i;
        }
        if (ready >= 0) {
            DragFigure(ready, TurnsToSolve(ready), FForm.SolvedFigures.Items(ready).Items(0));
            continue;
        }
        // Every unsolved target is blocked: clear the way for one figure, parking its
        // blockers off all targets if there is room, else just off its own.
        bool moved = false;
        for (std::int32_t i = 0; i < n && !moved; ++i) {
            const HFigura& target = FForm.SolvedFigures.Items(i);
            if (FForm.BoardFigures.Items(i).Equals(target))
                continue;
            std::vector<HPos> own;
            for (std::int32_t k = 0; k < target.Count(); ++k)
                own.push_back(target.Items(k));
            // No break here: all blockers of this one figure are tried in the same step.
            for (std::int32_t j = 0; j < n; ++j) {
                if (j == i || !FForm.BoardFigures.Items(j).Overlaps(target))
                    continue;
                if (Park(j, unsolvedTargets) || Park(j, own))
                    moved = true;
            }
        }
        // With no drag made, the next step would meet the same board.
        if (!moved)
            return false;
    }
    // The last allowed drag may have won after the check at the loop's top.
    return Messages.size() != before;
}
