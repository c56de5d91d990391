// SPDX-License-Identifier: GPL-3.0-or-later
// Playing on the real window through mouse events: dragging, turning, dropping, the assembly
// check, the sample, and whole sets played to full victory.

#include "BoardDriver.h"

#include "app/Controls.h"
#include "app/MainUnit.h"
#include "tests/support/Figures.h"

#include <QAction>
#include <QScrollArea>
#include <QTest>

#include <memory>
#include <vector>

namespace {

// A pattern of more cells than the figures of a test hold: never assembled by them.
HFigura Unreachable() {
    // Thirteen cells in row 1, from (1,1) to (13,1). The layouts that use this pattern hold at
    // most four cells, so no drop in them can win.
    HFigura f;
    for (std::int32_t x = 1; x <= 13; ++x)
        f.Add(HPos(x, 1));
    return f;
}

} // namespace

// Each test gets a new form with set 0 chosen and an empty message list. Most tests then replace
// the board through Lay, act through the driver, and read the result from the form's own fields;
// the last two play the boards that the form builds itself.
class TestPlay : public QObject {
    Q_OBJECT

    std::unique_ptr<TMainForm> form;
    // Declared after form because it keeps a reference to it: members are destroyed in reverse
    // order, so the driver goes first.
    std::unique_ptr<TBoardDriver> driver;

    // A chosen set with a board laid out by hand: the pattern and the movable figures.
    void Lay(const HFigura& pattern, std::initializer_list<HFigura> figures) {
        // Sample 0 is the pattern that drops are checked against. The solved list gets the same
        // figures in the same order, so the two lists still match index by index.
        form->SampleFigures.Items(0).Assign(pattern);
        form->BoardFigures.Clear();
        form->SolvedFigures.Clear();
        for (const auto& f : figures) {
            form->BoardFigures.Add(f);
            form->SolvedFigures.Add(f);
        }
        // Leaves nothing held from an earlier layout, then repaints, so that images grabbed by a
        // test show the new figures.
        form->EndDrag();
        form->DrawBoard(form->BoardFigures);
    }

    // Calls the click handler directly with the set's thumbnail; no mouse event is involved.
    void ChooseSet(std::int32_t index) { form->IntroClick(form->Thumbnails.Items(index)); }

private slots:
    void init() {
        form = std::make_unique<TMainForm>();
        // Seeded before a set is chosen, so that random choices made from there on repeat from run
        // to run.
        form->SeedRandom(20021);
        // The driver must exist before ChooseSet, because its hook has to catch the opening
        // question checked below.
        driver = std::make_unique<TBoardDriver>(*form);
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        form->activateWindow();
        QVERIFY(form->Sets.Count() > 0);
        ChooseSet(0);
        QCOMPARE(driver->Messages, QStringList{"Начнем игру?"});
        // Tests compare the whole list or its size, so the opening question must not stay in it.
        driver->Messages.clear();
    }

    void cleanup() {
        driver.reset();
        form.reset();
    }

    // The bar is held by its middle cell. After three turns it stands upright on (8,8), over the
    // other figure; after two it lies on (14,5) to (16,5); after one it reaches from (5,-1) to
    // (5,1). In every case it must return to the cells and orientation it had when picked up.
    void badDropIsUndoneAfterSeveralTurnsAndMoves() {
        const HFigura bar = Fig({{2, 2}, {3, 2}, {4, 2}});
        const HFigura other = Fig({{8, 8}});
        Lay(Unreachable(), {bar, other});
        struct Case {
            const char* name;
            int turns;
            HPos target;
        } cases[] = {{"onto another figure", 3, {8, 8}},
                     {"partly off the right edge", 2, {15, 5}},
                     {"off the top", 1, {5, 0}},
                     {"far outside the board", 0, {-40, 90}}};
        // The cases share one board: each press at (3,2) finds the bar only because the previous
        // drop was undone.
        for (const auto& c : cases) {
            const QPoint from = TBoardDriver::PixelOf({3, 2});
            driver->Press(Qt::LeftButton, from);
            QCOMPARE(form->DraggedFigure, form->BoardFigures.ItemPtr(0));
            for (int t = 0; t < c.turns; ++t) {
                driver->Press(Qt::RightButton, from);
                driver->Release(Qt::RightButton, from);
            }
            // A stop over free cells on the way: the undo must go back to where the drag began,
            // not to the last good place.
            driver->Move(TBoardDriver::PixelOf({6, 6}));
            driver->Move(TBoardDriver::PixelOf(c.target));
            driver->Release(Qt::LeftButton, TBoardDriver::PixelOf(c.target));
            QVERIFY2(form->DraggedFigure == nullptr, c.name);
            QVERIFY2(Cells(form->BoardFigures.Items(0)) == Cells(bar), c.name);
        }
        QVERIFY(driver->Messages.isEmpty());
    }

    void aPressWithoutReleasePicksAgainButNeverStrandsAFigure() {
        const HFigura a = Fig({{2, 2}, {3, 2}});
        const HFigura b = Fig({{8, 8}});
        Lay(Unreachable(), {a, b});
        // Held a off the board, then a press with no release between: a goes back first.
        driver->Press(Qt::LeftButton, TBoardDriver::PixelOf({2, 2}));
        // Pixel (-100,50) is cell (-4,2), so the held figure lies wholly off the board when the
        // next press comes.
        driver->Move(QPoint(-100, 50));
        driver->Press(Qt::LeftButton, TBoardDriver::PixelOf({8, 8}));
        // Compared by address: the dragged figure is the list item itself, and picking it up does
        // not change its index.
        QCOMPARE(form->DraggedFigure, form->BoardFigures.ItemPtr(1));
        QVERIFY(Cells(form->BoardFigures.Items(0)) == Cells(a));
        // Held at a good place, the figure stays there and the other is picked.
        driver->Move(TBoardDriver::PixelOf({9, 9}));
        // The second press acts as the missing drop: (9,9) is free, so b stays there before a is
        // picked.
        driver->Press(Qt::LeftButton, TBoardDriver::PixelOf({2, 2}));
        QCOMPARE(form->BoardFigures.Items(1).Items(0), HPos(9, 9));
        QCOMPARE(form->DraggedFigure, form->BoardFigures.ItemPtr(0));
        driver->Release(Qt::LeftButton, TBoardDriver::PixelOf({2, 2}));
    }

    // The figure is held by its cell at index 2, (5,6). Turning must keep that cell in place and
    // also keep its index. The L has no rotational symmetry, so the first three turns must each
    // give a different set of cells.
    void fourTurnsReturnTheFigureAndThePivotStays() {
        const HFigura ell = Fig({{5, 5}, {6, 5}, {5, 6}, {5, 7}});
        Lay(Unreachable(), {ell});
        const QPoint at = TBoardDriver::PixelOf({5, 6});
        driver->Press(Qt::LeftButton, at);
        for (int t = 1; t <= 4; ++t) {
            // The centre of (5,6) is pixel (137,162); the shift makes it (144,157), and dividing
            // by 25 still gives (5,6).
            driver->Press(Qt::RightButton, at + QPoint(7, -5)); // still the same cell
            driver->Release(Qt::RightButton, at);
            QVERIFY(form->BoardFigures.Items(0).Contains({5, 6}));
            QCOMPARE(form->BoardFigures.Items(0).Items(2), HPos(5, 6));
            if (t < 4)
                QVERIFY(Cells(form->BoardFigures.Items(0)) != Cells(ell));
        }
        QVERIFY(Cells(form->BoardFigures.Items(0)) == Cells(ell));
        driver->Release(Qt::LeftButton, at);
    }

    // Pixels become cells by integer division by 25, which drops the fraction toward zero: -10
    // gives 0, where rounding down would give -1, and only -25 reaches column -1.
    void pointerPositionsTruncateTowardZero() {
        const HFigura cell = Fig({{0, 4}});
        Lay(Unreachable(), {cell});
        driver->Press(Qt::LeftButton, QPoint(12, 112));
        driver->Move(QPoint(-10, 112)); // 10 pixels left of the board: still column 0
        QCOMPARE(form->BoardFigures.Items(0).Items(0), HPos(0, 4));
        driver->Move(QPoint(-25, 112));
        QCOMPARE(form->BoardFigures.Items(0).Items(0), HPos(-1, 4));
        // Column 24 / 25 = 0 and row 137 / 25 = 5.
        driver->Move(QPoint(24, 112 + 25));
        QCOMPARE(form->BoardFigures.Items(0).Items(0), HPos(0, 5));
        driver->Release(Qt::LeftButton, QPoint(24, 137));
        QCOMPARE(form->BoardFigures.Items(0).Items(0), HPos(0, 5));
    }

    void touchingAndOwnFormerCellsAreValidDrops() {
        const HFigura a = Fig({{2, 2}, {3, 2}});
        const HFigura b = Fig({{6, 2}});
        Lay(Unreachable(), {a, b});
        driver->DragFigure(0, 0, {4, 2}); // now (4,2),(5,2): touches b along an edge
        QVERIFY(Cells(form->BoardFigures.Items(0)) == Cells(Fig({{4, 2}, {5, 2}})));
        // The drop covers (4,2), which the figure itself held until now; only other figures can
        // make a place taken.
        driver->DragFigure(0, 0, {3, 2}); // half on its own former cells
        QVERIFY(Cells(form->BoardFigures.Items(0)) == Cells(Fig({{3, 2}, {4, 2}})));
    }

    void pressesThatPickNothingChangeNothing() {
        const HFigura a = Fig({{2, 2}, {3, 2}});
        Lay(Unreachable(), {a});
        // The picture is compared as well as the cells, so a stray redraw in another state would
        // show too.
        const QImage before = form->AreaImage->grab().toImage();
        driver->Press(Qt::LeftButton, TBoardDriver::PixelOf({9, 9}));
        QVERIFY(form->DraggedFigure == nullptr);
        // The left button is still down but holds nothing: passing over the figure must not pick
        // it up, and the right press there must not turn it.
        driver->Move(TBoardDriver::PixelOf({2, 2}));
        driver->Press(Qt::RightButton, TBoardDriver::PixelOf({2, 2}));
        // The anchor follows the pointer even with no figure held: the left press was at (9,9).
        QCOMPARE(form->DragAnchor, HPos(2, 2));
        driver->Release(Qt::RightButton, TBoardDriver::PixelOf({2, 2}));
        driver->Press(Qt::MiddleButton, TBoardDriver::PixelOf({3, 2}));
        driver->Release(Qt::MiddleButton, TBoardDriver::PixelOf({3, 2}));
        driver->Release(Qt::LeftButton, TBoardDriver::PixelOf({9, 9}));
        QVERIFY(Cells(form->BoardFigures.Items(0)) == Cells(a));
        QCOMPARE(form->AreaImage->grab().toImage(), before);
    }

    void aDropThatCompletesThePatternWinsOnce() {
        // The pattern is assembled three columns left and two rows lower than stored.
        const HFigura pattern = Fig({{6, 2}, {7, 2}, {6, 3}});
        Lay(pattern, {Fig({{3, 4}, {4, 4}}), Fig({{10, 10}})});
        // Gives (3,4), (4,4) and (3,5), which is the pattern shifted by (-3,+2).
        driver->DragFigure(1, 0, {3, 5});
        // Two messages in all: the move already completes the shape and the release drops it, yet
        // the win is reported once.
        QCOMPARE(driver->Messages.size(), 2);
        QCOMPARE(driver->Messages[0], QString("Ты победил!"));
        QCOMPARE(driver->Messages[1], QString("Продолжим?"));
        // Levels count from 0, so one win on a freshly chosen set gives 1.
        QCOMPARE(form->Sets.Items(form->CurrentSet).Level, 1);
        QVERIFY(form->DraggedFigure == nullptr);
    }

    void theAssembledShapeMustNotBeTurned() {
        const HFigura pattern = Fig({{6, 2}, {7, 2}, {6, 3}});
        Lay(pattern, {Fig({{3, 4}, {3, 5}}), Fig({{10, 10}})});
        driver->DragFigure(1, 0, {2, 4}); // the L turned a quarter: (3,4),(3,5),(2,4)
        QVERIFY(driver->Messages.isEmpty());
        // A pattern stored right to left in its top row is found all the same.
        const HFigura reversed = Fig({{6, 2}, {5, 2}, {4, 2}, {4, 3}});
        Lay(reversed, {Fig({{9, 9}, {8, 9}}), Fig({{7, 9}}), Fig({{7, 11}})});
        // The cells become (9,9), (8,9), (7,9) and (7,10), the stored pattern shifted by (3,7).
        // Its first stored cell, (6,2), is not the leftmost of its row, so the match can't rely on
        // that.
        driver->DragFigure(2, 0, {7, 10});
        // value(0) gives an empty string when there was no message, so a missed win fails the
        // comparison instead of stopping on a bad index.
        QCOMPARE(driver->Messages.value(0), QString("Ты победил!"));
    }

    void showingTheSampleKeepsTheFiguresWhereTheyWere() {
        Lay(Fig({{1, 1}, {2, 1}}), {Fig({{4, 4}}), Fig({{9, 9}})});
        const QImage playing = form->AreaImage->grab().toImage();
        driver->Key(Qt::Key_F2);
        QVERIFY(!form->AreaImage->isEnabled());
        QCOMPARE(form->NSample->text(), QString("Спрятать образец"));
        driver->Press(Qt::LeftButton, TBoardDriver::PixelOf({4, 4})); // the board takes no input
        QVERIFY(form->DraggedFigure == nullptr);
        // Also takes the left button out of the driver's held set, so that later events don't
        // carry it.
        driver->Release(Qt::LeftButton, TBoardDriver::PixelOf({4, 4}));
        driver->Key(Qt::Key_F2);
        QVERIFY(form->AreaImage->isEnabled());
        QCOMPARE(form->NSample->text(), QString("Показать образец"));
        QCOMPARE(form->AreaImage->grab().toImage(), playing);
    }

    void sampleDuringADragEndsItFirst() {
        // A held figure in a bad place goes back before the sample shows.
        Lay(Fig({{1, 1}, {2, 1}, {3, 1}}), {Fig({{4, 4}}), Fig({{9, 9}}), Fig({{12, 12}})});
        driver->Press(Qt::LeftButton, TBoardDriver::PixelOf({4, 4}));
        // (9,9) belongs to the second figure, so the held one is in a bad place when F2 arrives.
        driver->Move(TBoardDriver::PixelOf({9, 9}));
        driver->Key(Qt::Key_F2);
        QVERIFY(form->DraggedFigure == nullptr);
        QCOMPARE(form->BoardFigures.Items(0).Items(0), HPos(4, 4));
        driver->Release(Qt::LeftButton, TBoardDriver::PixelOf({9, 9}));
        // Hides the sample again; the board must accept input for the second half.
        driver->Key(Qt::Key_F2);

        // A held figure that completes the pattern wins first; then the new level's sample shows.
        Lay(Fig({{1, 1}, {2, 1}}), {Fig({{4, 4}}), Fig({{9, 9}})});
        driver->Press(Qt::LeftButton, TBoardDriver::PixelOf({9, 9}));
        // Next to (4,4) this makes a row of two, the pattern shifted by (3,3). No release follows,
        // so it is F2 that has to finish the drop.
        driver->Move(TBoardDriver::PixelOf({5, 4}));
        driver->Key(Qt::Key_F2);
        QCOMPARE(driver->Messages, (QStringList{"Ты победил!", "Продолжим?"}));
        QVERIFY(!form->AreaImage->isEnabled());
        QCOMPARE(form->NSample->text(), QString("Спрятать образец"));
        driver->Release(Qt::LeftButton, TBoardDriver::PixelOf({5, 4}));
    }

    void noDragOutlivesItsFigures() {
        struct Case {
            const char* name;
            std::function<void()> rebuild;
        } cases[] = {
            {"Автосборка by F8", [this] { driver->Key(Qt::Key_F8); }},
            {"Новая, then the set again",
             [this] {
                 form->NNewGame->trigger();
                 ChooseSet(0);
             }},
        };
        // The second case starts from the board that the first one left.
        for (const auto& c : cases) {
            driver->Messages.clear();
            const HFigura& first = form->BoardFigures.Items(0);
            // The press needs a figure under it, so it aims at cell 0 of whatever figure the form
            // has laid out first.
            driver->Press(Qt::LeftButton, TBoardDriver::PixelOf(first.Items(0)));
            QVERIFY(form->DraggedFigure != nullptr);
            c.rebuild();
            QVERIFY2(form->DraggedFigure == nullptr, c.name);
            std::int32_t cells = 0;
            for (std::int32_t i = 0; i < form->BoardFigures.Count(); ++i)
                cells += form->BoardFigures.Items(i).Count();
            const std::int32_t before = cells;
            driver->Move(QPoint(390, 440));
            driver->Release(Qt::LeftButton, QPoint(390, 440)); // arrives late: does nothing
            QVERIFY2(form->DraggedFigure == nullptr, c.name);
            QCOMPARE(cells, before);
            // The list can't simply be required to be empty, because choosing the set again asks
            // the opening question.
            QVERIFY2(!driver->Messages.contains("Ты победил!"), c.name);
        }
    }

    void everyShippedSetPlaysToFullVictory() {
        for (std::int32_t s = 0; s < form->Sets.Count(); ++s) {
            form->NNewGame->trigger();
            // Cleared after the new game and before the choice, so that the list starts with this
            // set's opening question.
            driver->Messages.clear();
            ChooseSet(s);
            const HData& set = form->Sets.Items(s);
            // Grows with each level, as Messages does: SolveLevel counts only what is added after
            // it starts, so nothing is cleared between levels.
            QStringList expected{"Начнем игру?"};
            QCOMPARE(form->GirlImage->Picture(), set.Photos.Items(0).get());
            for (std::int32_t level = 0; level < set.Photos.Count(); ++level) {
                QCOMPARE(form->Sets.Items(s).Level, level);
                QVERIFY2(driver->SolveLevel(),
                         qPrintable(QString("set %1 level %2").arg(s).arg(level)));
                const bool last = level + 1 == set.Photos.Count();
                expected << (last ? "Полная победа!" : "Ты победил!") << "Продолжим?";
                QCOMPARE(driver->Messages, expected);
                // Winning a level shows the next photo, but the last level has none after it. With
                // two photos, level 0 earns photo 1, and level 1, being the last, leaves photo 1
                // in place.
                const std::int32_t earned = last ? level : level + 1;
                QCOMPARE(form->GirlImage->Picture(), set.Photos.Items(earned).get());
                // The photo on show is the newest one earned, so there is nothing to step forward
                // to; stepping back is possible unless it is photo 0.
                QCOMPARE(form->NNextPhoto->isEnabled(), false);
                QCOMPARE(form->NPrevPhoto->isEnabled(), earned != 0);
            }
            // Full victory does not raise the level past the last index.
            QCOMPARE(form->Sets.Items(s).Level, set.Photos.Count() - 1);
        }
    }
};

// The class with Q_OBJECT is defined in a .cpp file, so its moc output has to be included here,
// after the definition.
QTEST_MAIN(TestPlay)
#include "test_play.moc"
