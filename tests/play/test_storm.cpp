// SPDX-License-Identifier: GPL-3.0-or-later
// A storm of random mouse presses, moves, releases, wheel turns, menu keys and the board's keys
// over a seeded game. After
// every event the board must still hold exactly the pattern's cells, the drag must point into
// the board's figures, and a board at rest must have every figure on it without overlaps.

#include "BoardDriver.h"

#include "app/Controls.h"
#include "app/MainUnit.h"

#include <QAction>
#include <QScrollArea>
#include <QTest>

#include <random>

// Check reads the form alone and returns an empty string for a sound board, otherwise the first
// fault it finds. The slot plays random events through one driver on one form and calls Check
// after each, so a fault is tied to the event that brought it out.
class TestStorm : public QObject {
    Q_OBJECT

    static QString Check(const TMainForm& form) {
        const auto& figures = form.BoardFigures;
        if (form.DraggedFigure) {
            // The pointer is only compared with the addresses of the figures in the list, never
            // followed, so one left over from a removed figure is reported instead of read.
            bool inside = false;
            for (std::int32_t i = 0; i < figures.Count(); ++i)
                inside = inside || figures.ItemPtr(i) == form.DraggedFigure;
            if (!inside)
                return "the dragged figure is not on the board";
        }
        if (figures.Count() == 0)
            return {};
        std::int32_t cells = 0;
        for (std::int32_t i = 0; i < figures.Count(); ++i)
            cells += figures.Items(i).Count();
        if (cells != form.Sets.Items(form.CurrentSet).Pattern.Count())
            return QString("the figures hold %1 cells").arg(cells);
        // Figures left from a level given up by "Новая" are never shown again: the next set
        // cuts anew.
        if (!form.DraggedFigure && !form.IntroBox->isVisible()) {
            // A held figure may hang off the board or over others, so these rules apply only at
            // rest.
            for (std::int32_t i = 0; i < figures.Count(); ++i) {
                if (figures.Items(i).IsOutOfBoard())
                    return QString("figure %1 lies off the board").arg(i);
                for (std::int32_t j = 0; j < i; ++j)
                    if (figures.Items(i).Overlaps(figures.Items(j)))
                        return QString("figures %1 and %2 overlap").arg(j).arg(i);
            }
        }
        return {};
    }

private slots:
    void randomEventsKeepTheBoardSound() {
        TMainForm form;
        TBoardDriver driver(form);
        form.SeedRandom(7);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        form.activateWindow();
        QVERIFY(form.Sets.Count() > 0);

        std::mt19937 random(12345);
        // n must be above zero, which is why onAFigure falls back to anywhere on an empty board.
        // This seed and the form's are fixed, so the event number in a failure leads to the same
        // event again.
        auto pick = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
        auto anywhere = [&]() {
            // One point in ten lies as far as 10000 pixels out either way; the rest have x from
            // -300 to 699 and y from -300 to 749, on the board and around it.
            if (pick(10) == 0)
                return QPoint(pick(20001) - 10000, pick(20001) - 10000);
            return QPoint(pick(1000) - 300, pick(1050) - 300);
        };
        auto onAFigure = [&]() {
            const auto& figures = form.BoardFigures;
            if (figures.Count() == 0)
                return anywhere();
            const HFigura& f = figures.Items(pick(figures.Count()));
            return TBoardDriver::PixelOf(f.Items(pick(f.Count())));
        };
        const Qt::MouseButton buttons[] = {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton};
        const int keys[] = {Qt::Key_F2,     Qt::Key_F8,       Qt::Key_Space,
                            Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_F9};
        struct Chord {
            int Key;
            Qt::KeyboardModifiers Modifiers;
        };
        const Chord playKeys[] = {
            {Qt::Key_Tab, Qt::NoModifier},    {Qt::Key_Backtab, Qt::ShiftModifier},
            {Qt::Key_Return, Qt::NoModifier}, {Qt::Key_Enter, Qt::KeypadModifier},
            {Qt::Key_Left, Qt::NoModifier},   {Qt::Key_Right, Qt::NoModifier},
            {Qt::Key_Up, Qt::NoModifier},     {Qt::Key_Down, Qt::NoModifier},
            {Qt::Key_R, Qt::NoModifier},      {Qt::Key_R, Qt::ShiftModifier},
            {Qt::Key_Escape, Qt::NoModifier}, {Qt::Key_H, Qt::NoModifier},
            {Qt::Key_Z, Qt::ControlModifier}, {Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier},
            {Qt::Key_Y, Qt::ControlModifier},
        };
        // A usual wheel notch is 120, so -60, 60 and -15 are parts of a notch and 480 is four at
        // once. The numbers passed to pick below, 7, 15, 3 and 6, are the lengths of wheelSteps,
        // playKeys, buttons and keys and must change with them.
        const int wheelSteps[] = {-120, 120, -60, 60, -240, -15, 480};

        // The storm reaches every addition: a keyboard drag, a move to undo, a hint, a refused
        // drop's moment.
        bool keyDrag = false, undo = false, hint = false, refused = false;
        const int events = 100000;
        for (int e = 0; e < events; ++e) {
            // Out of 1000: 300 moves, 120 wheel turns or play keys, 160 left presses, 170 left
            // releases, 150 presses of a random button, 90 menu keys, 3 new games. The last 7
            // choose a set, but only when the introduction is visible or there is no sample yet;
            // otherwise the event does nothing.
            const int kind = pick(1000);
            if (kind < 300) {
                driver.Move(anywhere());
            } else if (kind < 420) {
                if (pick(3) == 0) {
                    driver.Wheel(pick(2) ? onAFigure() : anywhere(), wheelSteps[pick(7)]);
                } else {
                    const Chord& chord = playKeys[pick(15)];
                    driver.Key(chord.Key, chord.Modifiers);
                }
            } else if (kind < 580) {
                driver.Press(Qt::LeftButton, pick(3) ? onAFigure() : anywhere());
            } else if (kind < 750) {
                driver.Release(Qt::LeftButton, anywhere());
            } else if (kind < 900) {
                const Qt::MouseButton b = buttons[pick(3)];
                driver.Press(b, anywhere());
                // Half of these presses get no release here, so later events meet buttons still
                // down.
                if (pick(2))
                    driver.Release(b, anywhere());
            } else if (kind < 990) {
                driver.Key(keys[pick(6)]);
            } else if (kind < 993) {
                form.NNewGame->trigger();
            } else if (form.IntroBox->isVisible() || form.SampleFigures.Count() == 0) {
                form.IntroClick(form.Thumbnails.Items(pick(form.Thumbnails.Count())));
            }
            // These states can pass within a few events, so each is noted once seen; the final
            // check then proves that the storm reached them.
            keyDrag = keyDrag || form.HeldByKeys();
            undo = undo || form.NUndo->isEnabled();
            hint = hint || form.HintShown();
            refused = refused || form.RefusedMarkShown();
            const QString fault = Check(form);
            if (!fault.isEmpty())
                QFAIL(qPrintable(QString("after event %1: %2").arg(e).arg(fault)));
        }
        QVERIFY(driver.Messages.size() > 0);
        QVERIFY(keyDrag && undo && hint && refused);
    }
};

QTEST_MAIN(TestStorm)
#include "test_storm.moc"
