// SPDX-License-Identifier: GPL-3.0-or-later
// Play beyond the mouse drag as the window shows it: the new menu items and their states, the
// highlight's pixels, the refused drop's moment, the hint's outline, the wheel, the keys on
// the board and in the catalogue. Boards are hand-laid over a dealt level of a written set.

#include "AppTestMain.h"

#include "app/Controls.h"
#include "app/Dialogs.h"
#include "app/Pictures.h"
#include "boardview/BoardDrawing.h"
#include "boardview/ChipTiles.h"
#include "boardview/Look.h"
#include "setfile/SetWriter.h"
#include "tests/support/Figures.h"
#include "tests/support/Fixtures.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QWheelEvent>

#include <cmath>
#include <filesystem>

namespace {

// Sets whose pattern is a bar of eight cells in row 1, each level cut in two.
void WriteSets(int count) {
    for (const auto& entry : std::filesystem::directory_iterator("."))
        std::filesystem::remove_all(entry.path());
    HScrambleKey key;
    key.SetKeyFromDigits(ContentKey());
    const TBytes photo = Fixture("baseline.jpg");
    for (int n = 0; n < count; ++n)
        WriteFile(std::to_string(1000 + n) + ".p_g",
                  MakeSetFile(0, Fixture("grey.jpg"), {2, 2, 2},
                              Fig({{1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}, {6, 1}, {7, 1}, {8, 1}}),
                              {photo, photo, photo}, key));
}

QPoint PixelOf(const HPos& c) {
    return QPoint(c.X * 25 + 12, c.Y * 25 + 12);
}

// Relative luminance (sRGB), to compare lightness as the eye sees it.
double Luminance(const QColor& c) {
    auto channel = [](int v) {
        const double s = v / 255.0;
        return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.red()) + 0.7152 * channel(c.green()) + 0.0722 * channel(c.blue());
}

} // namespace

class TestPlayWindow : public QObject {
    Q_OBJECT

    std::unique_ptr<TMainForm> Form;
    QStringList Messages;

    // A level of the first set is dealt, then the board laid by hand: A, a bar of four at
    // (2..5, 6); B, a bar of four at (2..5, 9). Their places: (1..4, 1) and (5..8, 1).
    void StartLevel(int sets = 1) {
        WriteSets(sets);
        Form = ShownMainForm();
        Form->SeedRandom(9);
        Form->Dialogs->MessageHook = [this](const QString& text, TMessageDialog&) {
            Messages << text;
        };
        QCOMPARE(Form->Sets.Count(), sets);
        Form->IntroClick(Form->Thumbnails.Items(0));
        QCOMPARE(Form->BoardFigures.Count(), 2);
        Lay({Fig({{2, 6}, {3, 6}, {4, 6}, {5, 6}}), Fig({{2, 9}, {3, 9}, {4, 9}, {5, 9}})});
    }
    void Lay(const std::vector<HFigura>& figures) {
        Form->SolvedFigures.Items(0).Assign(Fig({{1, 1}, {2, 1}, {3, 1}, {4, 1}}));
        Form->SolvedFigures.Items(1).Assign(Fig({{5, 1}, {6, 1}, {7, 1}, {8, 1}}));
        for (std::size_t i = 0; i < figures.size(); ++i)
            Form->BoardFigures.Items(std::int32_t(i)).Assign(figures[i]);
        Form->DrawBoard(Form->BoardFigures);
    }

    QColor At(const HPos& c, int dx = 12, int dy = 12) const {
        return Form->AreaImage->Canvas().pixelColor(c.X * 25 + dx, c.Y * 25 + dy);
    }
    void Mouse(QEvent::Type type, Qt::MouseButton button, const HPos& c) {
        const QPoint p = PixelOf(c);
        const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : button;
        QMouseEvent event(type, QPointF(p), Form->AreaImage->mapToGlobal(QPointF(p)), button, held,
                          Qt::NoModifier);
        QApplication::sendEvent(Form->AreaImage, &event);
    }
    void Drag(const HPos& from, const HPos& to) {
        Mouse(QEvent::MouseButtonPress, Qt::LeftButton, from);
        Mouse(QEvent::MouseMove, Qt::NoButton, to);
        Mouse(QEvent::MouseButtonRelease, Qt::LeftButton, to);
    }
    void Wheel(const HPos& c, int delta, bool inverted = false) {
        const QPoint p = PixelOf(c);
        QWheelEvent event(QPointF(p), Form->AreaImage->mapToGlobal(QPointF(p)), QPoint(),
                          QPoint(0, delta), Qt::LeftButton, Qt::NoModifier, Qt::NoScrollPhase,
                          inverted);
        QApplication::sendEvent(Form->AreaImage, &event);
    }
    void Key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(Form.get(), Qt::Key(key), modifiers);
    }
    QTimer* Timer(const char* name) const {
        return Form->AreaImage->findChild<QTimer*>(QLatin1String(name));
    }
    std::vector<HPos> A() const { return Cells(Form->BoardFigures.Items(0)); }
    std::vector<HPos> B() const { return Cells(Form->BoardFigures.Items(1)); }

private slots:
    void cleanup() {
        Form.reset();
        Messages.clear();
    }

    void menuItemsFollowThePlay() {
        WriteSets(1);
        Form = ShownMainForm();
        Form->Dialogs->MessageHook = [this](const QString& text, TMessageDialog&) {
            Messages << text;
        };
        // In the menus where they belong, with their keys; nothing to do before a level.
        QCOMPARE(Form->N1->actions().indexOf(Form->NUndo),
                 Form->N1->actions().indexOf(Form->NLose) + 1);
        QCOMPARE(Form->N1->actions().indexOf(Form->NRedo),
                 Form->N1->actions().indexOf(Form->NUndo) + 1);
        QVERIFY(Form->NView->actions().contains(Form->NHint));
        QCOMPARE(Form->NUndo->text(), QStringLiteral("Отменить ход"));
        QCOMPARE(Form->NRedo->text(), QStringLiteral("Вернуть ход"));
        QCOMPARE(Form->NHint->text(), QStringLiteral("Подсказка"));
        QCOMPARE(Form->NUndo->shortcuts(), QList<QKeySequence>{QKeySequence("Ctrl+Z")});
        QCOMPARE(Form->NRedo->shortcuts(),
                 (QList<QKeySequence>{QKeySequence("Ctrl+Shift+Z"), QKeySequence("Ctrl+Y")}));
        QCOMPARE(Form->NHint->shortcut(), QKeySequence("H"));
        for (QAction* item : {Form->NUndo, Form->NRedo, Form->NHint})
            QVERIFY(!item->isEnabled());
        Form.reset();

        StartLevel();
        QVERIFY(Form->NHint->isEnabled());
        QVERIFY(!Form->NUndo->isEnabled());
        QVERIFY(!Form->NRedo->isEnabled());
        Drag({2, 6}, {2, 12}); // A six rows down
        const std::vector<HPos> moved = A();
        QVERIFY(moved != Cells(Fig({{2, 6}, {3, 6}, {4, 6}, {5, 6}})));
        QVERIFY(Form->NUndo->isEnabled());
        Key(Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(A(), Cells(Fig({{2, 6}, {3, 6}, {4, 6}, {5, 6}})));
        QVERIFY(!Form->NUndo->isEnabled());
        QVERIFY(Form->NRedo->isEnabled());
        Key(Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(A(), moved);
        Key(Qt::Key_Z, Qt::ControlModifier);
        Key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(A(), moved);
        QVERIFY(Form->NUndo->isEnabled());
        QVERIFY(!Form->NRedo->isEnabled());
        // The sample takes the board: nothing to undo or hint meanwhile.
        Key(Qt::Key_F2);
        for (QAction* item : {Form->NUndo, Form->NRedo, Form->NHint})
            QVERIFY(!item->isEnabled());
        Key(Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(A(), moved);
        Key(Qt::Key_F2);
        QVERIFY(Form->NUndo->isEnabled());
        QVERIFY(Form->NHint->isEnabled());
        // The history belongs to the level: "Автосборка" deals it anew without one.
        Key(Qt::Key_F8);
        QVERIFY(!Form->CanUndo());
        QVERIFY(!Form->NUndo->isEnabled());
        QVERIFY(Form->NHint->isEnabled());
        Form->NNewGame->trigger();
        for (QAction* item : {Form->NUndo, Form->NRedo, Form->NHint})
            QVERIFY(!item->isEnabled());
    }

    void heldAndSelectedFiguresLightUp() {
        StartLevel();
        const QColor face = ChipTiles::Face;
        const QColor held = ChipTiles::Held.Face;
        const QColor selected = ChipTiles::Selected.Face;
        // Warm, and lighter in steps: apart without colour vision too.
        QVERIFY(held.red() > held.blue() && selected.red() > selected.blue());
        QVERIFY(Luminance(held) > Luminance(face) + 0.15);
        QVERIFY(Luminance(selected) > Luminance(held) + 0.1);
        QCOMPARE(At({3, 6}), face);

        // Split into two groups apart, the held figure lights up as a whole.
        Lay({Fig({{2, 6}, {3, 6}, {10, 6}, {11, 6}}), Fig({{2, 9}, {3, 9}, {4, 9}, {5, 9}})});
        Mouse(QEvent::MouseButtonPress, Qt::LeftButton, {3, 6});
        for (const HPos& c : {HPos(2, 6), HPos(3, 6), HPos(10, 6), HPos(11, 6)})
            QCOMPARE(At(c), held);
        QCOMPARE(At({4, 9}), face);
        // The same tile design: the bevels of the held strip are its own, inside its outline.
        QCOMPARE(At({2, 6}, 2, 12), ChipTiles::Held.LightBand);
        QCOMPARE(At({3, 6}, 12, 22), ChipTiles::Held.DarkBand);
        QCOMPARE(At({2, 6}, 1, 12), BoardDrawing::HeldOutline);
        QCOMPARE(At({3, 6}, 12, 23), BoardDrawing::HeldOutline);
        QCOMPARE(At({2, 6}, 24, 12), held); // joined to (3, 6): no outline between
        // Crossing another figure, it is drawn where it always was in the order: below B; its
        // outline over B shows where it lies, and a hatch over the cells they share.
        Mouse(QEvent::MouseMove, Qt::NoButton, {3, 9});
        QCOMPARE(At({2, 9}), face);
        QCOMPARE(At({10, 9}), held);
        QCOMPARE(At({2, 9}, 12, 1), BoardDrawing::HeldOutline);
        // (87 + 238) is a multiple of the pitch: on a line of the hatch; the next pixel is not.
        QCOMPARE(At({3, 9}, 12, 13), BoardDrawing::HeldHatch);
        QCOMPARE(At({3, 9}, 13, 13), face);
        QCOMPARE(At({10, 9}, 12, 13), held);                    // alone: no hatch
        QCOMPARE(At({4, 9}, 12, 1), ChipTiles::Blue.LightBand); // B's own cells keep their look
        Mouse(QEvent::MouseMove, Qt::NoButton, {3, 6});
        Mouse(QEvent::MouseButtonRelease, Qt::LeftButton, {3, 6});
        QCOMPARE(At({10, 6}), face);

        Key(Qt::Key_Tab);
        QCOMPARE(Form->Selected, 0);
        QCOMPARE(At({10, 6}), selected);
        QCOMPARE(PlayMarks::Selection(*Form), QRect(50, 150, 250, 25));
        Key(Qt::Key_Return);
        QVERIFY(Form->HeldByKeys());
        QCOMPARE(At({10, 6}), held);
        Key(Qt::Key_Escape);
        QCOMPARE(At({10, 6}), selected);
        // A press and release on an empty cell repaints nothing.
        Form->AreaImage->Canvas().setPixelColor(0, 0, Qt::black);
        Mouse(QEvent::MouseButtonPress, Qt::LeftButton, {0, 0});
        Mouse(QEvent::MouseButtonRelease, Qt::LeftButton, {0, 0});
        QCOMPARE(Form->AreaImage->Canvas().pixelColor(0, 0), QColor(Qt::black));
    }

    void aRefusedDropShowsWhyForAMoment() {
        StartLevel();
        Drag({2, 6}, {4, 9}); // A to (4..7, 9): (4, 9) and (5, 9) lie on B
        QVERIFY(Form->RefusedMarkShown());
        QVERIFY(Timer("RefusedTimer")->isActive());
        QCOMPARE(Timer("RefusedTimer")->interval(), 200);
        QVERIFY(Timer("RefusedTimer")->isSingleShot());
        QCOMPARE(A(), Cells(Fig({{2, 6}, {3, 6}, {4, 6}, {5, 6}}))); // back by the rules already
        QCOMPARE(PlayMarks::Refused(*Form), QRect(100, 225, 100, 25));
        QVERIFY(PlayMarks::All(*Form).contains(PlayMarks::Refused(*Form)));
        // Drawn where it was dropped: free cells in the highlight, the cells on B tinted red,
        // its cells of the pick-up empty for the moment.
        QCOMPARE(At({6, 9}), ChipTiles::Held.Face);
        QCOMPARE(At({7, 9}), ChipTiles::Held.Face);
        for (const HPos& c : {HPos(4, 9), HPos(5, 9)}) {
            const QColor tinted = At(c);
            QVERIFY2(tinted.red() > 150 && tinted.green() < 110 && tinted.blue() < 130,
                     qPrintable(tinted.name()));
        }
        QCOMPARE(At({2, 9}), ChipTiles::Face);
        QCOMPARE(At({3, 6}), ClBtnFace);
        Form->AreaImage->EndRefusedMark();
        QVERIFY(!Form->RefusedMarkShown());
        QCOMPARE(At({3, 6}), ChipTiles::Face);
        QCOMPARE(At({4, 9}), ChipTiles::Face);
        QCOMPARE(At({7, 9}), ClBtnFace);

        // Off the board: the cells beyond the edge are simply absent.
        Drag({2, 6}, {14, 6});
        QVERIFY(Form->RefusedMarkShown());
        QCOMPARE(At({14, 6}), ChipTiles::Held.Face);
        QCOMPARE(At({15, 6}), ChipTiles::Held.Face);
        QCOMPARE(PlayMarks::Refused(*Form), QRect(350, 150, 50, 25));
        // Input meanwhile is not lost: the press picks B at once and the moment ends.
        Mouse(QEvent::MouseButtonPress, Qt::LeftButton, {2, 9});
        QVERIFY(!Form->RefusedMarkShown());
        QVERIFY(!Timer("RefusedTimer")->isActive());
        QVERIFY(Form->Holding());
        QCOMPARE(Form->HeldIndex(), 1);
        QCOMPARE(At({2, 9}), ChipTiles::Held.Face);
        QCOMPARE(At({14, 6}), ClBtnFace);
        Mouse(QEvent::MouseButtonRelease, Qt::LeftButton, {2, 9});
        // A refused drop is no move.
        QVERIFY(!Form->NUndo->isEnabled());
        // The timer ends the moment by itself.
        Drag({2, 6}, {4, 9});
        QTRY_VERIFY_WITH_TIMEOUT(!Form->RefusedMarkShown(), 2000);
        QCOMPARE(At({6, 9}), ClBtnFace);
    }

    void theHintOutlinesAPlaceForAWhile() {
        StartLevel();
        // Upright, neither figure fits a place under any shift.
        Lay({Fig({{3, 5}, {3, 6}, {3, 7}, {3, 8}}), Fig({{6, 5}, {6, 6}, {6, 7}, {6, 8}})});
        Key(Qt::Key_H);
        QVERIFY(Form->HintShown());
        QVERIFY(Timer("HintTimer")->isActive());
        QCOMPARE(Timer("HintTimer")->interval(), 1500);
        // The pattern's own place; of two places as large, the first.
        QCOMPARE(PlayMarks::Hint(*Form), QRect(25, 25, 100, 25));
        QVERIFY(PlayMarks::All(*Form).contains(PlayMarks::Hint(*Form)));
        const QColor outline = BoardDrawing::HintOutline;
        QCOMPARE(At({1, 1}, 12, 0), outline);  // top side
        QCOMPARE(At({1, 1}, 0, 12), outline);  // left end
        QCOMPARE(At({2, 1}, 12, 24), outline); // bottom side
        QCOMPARE(At({2, 1}, 12, 12), ClBtnFace);
        QCOMPARE(At({2, 1}, 24, 12), ClBtnFace); // no line between cells of the place
        QCOMPARE(At({4, 1}, 24, 12), outline);
        QCOMPARE(At({5, 1}, 12, 0), ClBtnShadow); // the other place is not outlined
        // Nothing moved; the outline stays over a figure moved onto the place.
        QCOMPARE(A(), Cells(Fig({{3, 5}, {3, 6}, {3, 7}, {3, 8}})));
        Drag({3, 5}, {1, 1});
        QCOMPARE(At({1, 1}, 12, 0), outline);
        QCOMPARE(At({1, 1}, 12, 12), ChipTiles::Face);
        Form->AreaImage->EndHintMark();
        QVERIFY(!Form->HintShown());
        QCOMPARE(At({1, 1}, 12, 0), ChipTiles::LightBand);
        // With A in its place, the next hint is B's.
        Lay({Fig({{1, 1}, {2, 1}, {3, 1}, {4, 1}}), Fig({{6, 5}, {6, 6}, {6, 7}, {6, 8}})});
        Key(Qt::Key_H);
        QCOMPARE(PlayMarks::Hint(*Form), QRect(125, 25, 100, 25));
        QTRY_VERIFY_WITH_TIMEOUT(!Form->HintShown(), 4000);
        QCOMPARE(At({5, 1}, 12, 0), ClBtnShadow);
    }

    void theHintLightsThePieceAndOutlinesItsTurn() {
        StartLevel();
        // B lies in A's place; A stands upright across B's place, (6, 0..3). The place left is
        // B's, and the piece for it is A, turned: the outline is a bar lying down.
        Lay({Fig({{6, 0}, {6, 1}, {6, 2}, {6, 3}}), Fig({{1, 1}, {2, 1}, {3, 1}, {4, 1}})});
        Key(Qt::Key_H);
        QCOMPARE(PlayMarks::Hint(*Form), QRect(125, 25, 100, 25));
        QCOMPARE(Form->ShownHint().Piece, 0);
        // The piece lights up in the selection's amber; the piece in its place does not.
        QCOMPARE(At({6, 0}), ChipTiles::Selected.Face);
        QCOMPARE(At({6, 3}), ChipTiles::Selected.Face);
        QCOMPARE(At({2, 1}), ChipTiles::Face);
        // The outline follows the place's shape, over the grid and over the piece alike: its
        // band, then a light line inside it.
        const QColor outline = BoardDrawing::HintOutline;
        const QColor inner = BoardDrawing::HintOutlineInner;
        for (const HPos& c : {HPos(5, 1), HPos(6, 1), HPos(8, 1)}) {
            QCOMPARE(At(c, 12, 0), outline);
            QCOMPARE(At(c, 12, 3), inner);
            QCOMPARE(At(c, 12, 24), outline);
            QCOMPARE(At(c, 12, 21), inner);
        }
        QCOMPARE(At({5, 1}, 0, 12), outline);
        QCOMPARE(At({5, 1}, 3, 12), inner);
        QCOMPARE(At({8, 1}, 24, 12), outline);
        QCOMPARE(At({8, 1}, 21, 12), inner);
        QCOMPARE(At({7, 1}, 12, 12), ClBtnFace); // inside the place the board shows through
        QCOMPARE(At({6, 1}, 12, 12), ChipTiles::Selected.Face);
        // Seen against every ground: the band far from the grey, the blue and the amber, the
        // light line far from the band.
        for (const QColor& ground : {ClBtnFace, ChipTiles::Face, ChipTiles::Selected.Face})
            QVERIFY(std::abs(Luminance(outline) - Luminance(ground)) > 0.2);
        QVERIFY(Luminance(inner) - Luminance(outline) > 0.5);
        // What the hint repainted is what a full drawing gives.
        const auto asDrawnAnew = [this] {
            const QImage partial = Form->AreaImage->Canvas().copy();
            Form->DrawBoard(Form->BoardFigures);
            return partial == Form->AreaImage->Canvas();
        };
        QVERIFY(asDrawnAnew());
        // Taken up and put down elsewhere, the piece is plain again; the outline stays its time.
        Drag({6, 0}, {12, 10});
        QVERIFY(Form->HintShown());
        QCOMPARE(At({12, 10}), ChipTiles::Face);
        QVERIFY(asDrawnAnew());
        Form->AreaImage->EndHintMark();
        QCOMPARE(At({6, 1}, 12, 0), ClBtnShadow);
        QVERIFY(asDrawnAnew());
        // Its time up before it is taken, the piece's light goes with the outline.
        Lay({Fig({{6, 0}, {6, 1}, {6, 2}, {6, 3}}), Fig({{1, 1}, {2, 1}, {3, 1}, {4, 1}})});
        Key(Qt::Key_H);
        QCOMPARE(At({6, 0}), ChipTiles::Selected.Face);
        QTRY_VERIFY_WITH_TIMEOUT(!Form->HintShown(), 4000);
        QCOMPARE(At({6, 0}), ChipTiles::Face);
    }

    void nothingOfPlayOutlivesTheLevel() {
        // What is left of play while a message is up.
        QStringList seen;
        const auto state = [this] {
            return QStringLiteral("selected %1 held %2 hint %3 refused %4 undo %5")
                .arg(Form->Selected)
                .arg(int(Form->Holding()))
                .arg(int(Form->HintShown()))
                .arg(int(Form->RefusedMarkShown()))
                .arg(int(Form->CanUndo()));
        };
        const QString none = QStringLiteral("selected -1 held 0 hint 0 refused 0 undo 0");
        StartLevel();
        Form->Dialogs->MessageHook = [&](const QString& text, TMessageDialog&) {
            Messages << text;
            if (text != QStringLiteral("Ты победил!") &&
                text != QStringLiteral("Повезет в другой раз!"))
                return;
            seen << text + QStringLiteral(": ") + state();
            // Behind the message the board shows its pieces plainly.
            for (const HPos& c : {HPos(1, 1), HPos(4, 1), HPos(5, 1), HPos(8, 1)})
                if (At(c) != ChipTiles::Face || At(c, 12, 0) != ChipTiles::LightBand)
                    seen << QStringLiteral("marked at %1,%2").arg(c.X).arg(c.Y);
        };
        // Won with the selection and a hint up as the last piece goes in from the keyboard.
        Lay({Fig({{1, 1}, {2, 1}, {3, 1}, {4, 1}}), Fig({{5, 3}, {6, 3}, {7, 3}, {8, 3}})});
        Key(Qt::Key_Backtab, Qt::ShiftModifier); // B selected
        Key(Qt::Key_H);
        Key(Qt::Key_Return);
        Key(Qt::Key_Up);
        Key(Qt::Key_Up);
        QVERIFY(Form->HintShown());
        Key(Qt::Key_Return);
        QCOMPARE(seen, QStringList{QStringLiteral("Ты победил!: ") + none});
        QVERIFY(Messages.endsWith(QStringLiteral("Продолжим?")));

        // Given up with the selection, a hint and a refused drop's moment up.
        seen.clear();
        Lay({Fig({{1, 1}, {2, 1}, {3, 1}, {4, 1}}), Fig({{5, 6}, {6, 6}, {7, 6}, {8, 6}})});
        Key(Qt::Key_Tab);
        Key(Qt::Key_H);
        Drag({5, 6}, {3, 1}); // B onto A: refused
        QVERIFY(Form->RefusedMarkShown());
        QVERIFY(Form->HintShown());
        QCOMPARE(Form->Selected, 0);
        Key(Qt::Key_F8);
        QCOMPARE(seen, QStringList{QStringLiteral("Повезет в другой раз!: ") + none});
        QVERIFY(!Timer("RefusedTimer")->isActive());
        QVERIFY(!Timer("HintTimer")->isActive());

        // Left by "Новая" with a figure held from the keyboard and a hint up.
        Key(Qt::Key_Tab);
        Key(Qt::Key_Return);
        Key(Qt::Key_H);
        QVERIFY(Form->HeldByKeys());
        QVERIFY(Form->HintShown());
        Form->NNewGame->trigger();
        QCOMPARE(state(), none);
        QVERIFY(!Timer("HintTimer")->isActive());
    }

    void marksPaintOnlyWithinTheirArea() {
        // Part of the board drawn again: a mark reaches no pixel outside the area.
        QImage canvas(400, 450, QImage::Format_RGB32);
        canvas.fill(Qt::white);
        const std::vector<HPos> place = {{1, 1}, {2, 1}, {3, 1}};
        BoardDrawing::PaintOutline(canvas, place, BoardDrawing::HintOutline, QRect(50, 25, 25, 25));
        BoardDrawing::PaintTint(canvas, place, BoardDrawing::RefusedTint, QRect(50, 25, 25, 25));
        QCOMPARE(canvas.pixelColor(25, 37), QColor(Qt::white));  // (1, 1): outside
        QCOMPARE(canvas.pixelColor(87, 25), QColor(Qt::white));  // (3, 1): outside
        QVERIFY(canvas.pixelColor(62, 25) != QColor(Qt::white)); // (2, 1): top side, inside
        QVERIFY(canvas.pixelColor(62, 37) != QColor(Qt::white)); // tinted
        QCOMPARE(BoardDrawing::CellsRect(place), QRect(25, 25, 75, 25));
        QCOMPARE(BoardDrawing::CellsRect({{-2, 0}, {-1, 0}}), QRect());
    }

    void theWheelTurnsTheHeldFigureBothWays() {
        StartLevel();
        const std::vector<HPos> home = A();
        Wheel({3, 6}, -120); // nothing held: nothing turns
        QCOMPARE(A(), home);
        Mouse(QEvent::MouseButtonPress, Qt::LeftButton, {3, 6});
        Wheel({3, 6}, -120); // towards the player: clockwise about the cell under the pointer
        QCOMPARE(A(), Cells(Fig({{3, 5}, {3, 6}, {3, 7}, {3, 8}})));
        QCOMPARE(At({3, 8}), ChipTiles::Held.Face);
        Wheel({3, 6}, 120); // away: back
        QCOMPARE(A(), home);
        Wheel({3, 6}, 60); // half a notch each
        QCOMPARE(A(), home);
        Wheel({3, 6}, 60);
        QCOMPARE(A(), Cells(Fig({{3, 7}, {3, 6}, {3, 5}, {3, 4}})));
        // A desktop that scrolls the other way hands the delta over turned round.
        Wheel({3, 6}, 120, true);
        QCOMPARE(A(), Cells(Fig({{2, 6}, {3, 6}, {4, 6}, {5, 6}})));
        // The right button stays clockwise.
        Mouse(QEvent::MouseButtonPress, Qt::RightButton, {3, 6});
        Mouse(QEvent::MouseButtonRelease, Qt::RightButton, {3, 6});
        QCOMPARE(A(), Cells(Fig({{3, 5}, {3, 6}, {3, 7}, {3, 8}})));
        Mouse(QEvent::MouseButtonRelease, Qt::LeftButton, {3, 6});
        QVERIFY(Form->CanUndo());
    }

    void keysPlayTheBoard() {
        StartLevel();
        Key(Qt::Key_Right); // nothing held: nothing moves
        QCOMPARE(A(), Cells(Fig({{2, 6}, {3, 6}, {4, 6}, {5, 6}})));
        Key(Qt::Key_Tab);
        Key(Qt::Key_Tab);
        QCOMPARE(Form->Selected, 1);
        Key(Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(Form->Selected, 0);
        Key(Qt::Key_Return);
        QVERIFY(Form->HeldByKeys());
        Key(Qt::Key_Down);
        Key(Qt::Key_Down);
        Key(Qt::Key_Left);
        QCOMPARE(A(), Cells(Fig({{1, 8}, {2, 8}, {3, 8}, {4, 8}})));
        Key(Qt::Key_R); // about (2, 8), the cell nearest the middle, first of two
        QCOMPARE(A(), Cells(Fig({{2, 7}, {2, 8}, {2, 9}, {2, 10}})));
        Key(Qt::Key_R, Qt::ShiftModifier);
        QCOMPARE(A(), Cells(Fig({{1, 8}, {2, 8}, {3, 8}, {4, 8}})));
        // The pointer leaves a figure held from the keyboard alone.
        Mouse(QEvent::MouseMove, Qt::NoButton, {12, 12});
        QCOMPARE(A(), Cells(Fig({{1, 8}, {2, 8}, {3, 8}, {4, 8}})));
        // Keys of the design keep their meaning meanwhile.
        Key(Qt::Key_Space);
        QCOMPARE(Form->NOffOnPhoto->text(), QStringLiteral("Показать фото"));
        Key(Qt::Key_Space);
        Key(Qt::Key_Enter); // the keypad's Enter drops as Return does
        QVERIFY(!Form->Holding());
        QVERIFY(Form->NUndo->isEnabled());
        // A refused keyboard drop shows its moment as a mouse drop does.
        Key(Qt::Key_Return);
        Key(Qt::Key_Down);
        Key(Qt::Key_Right);
        QVERIFY(Form->HeldByKeys());
        Key(Qt::Key_Return);
        QVERIFY(Form->RefusedMarkShown());
        QCOMPARE(A(), Cells(Fig({{1, 8}, {2, 8}, {3, 8}, {4, 8}})));
        // A mouse press during a keyboard drag drops it first, by the drop rules.
        Key(Qt::Key_Return);
        Key(Qt::Key_Up);
        Mouse(QEvent::MouseButtonPress, Qt::LeftButton, {3, 9});
        QCOMPARE(A(), Cells(Fig({{1, 7}, {2, 7}, {3, 7}, {4, 7}})));
        QVERIFY(Form->Holding());
        QCOMPARE(Form->HeldIndex(), 1);
        QVERIFY(!Form->HeldByKeys());
        Mouse(QEvent::MouseButtonRelease, Qt::LeftButton, {3, 9});
        // Escape puts a mouse-held figure back too; the release then does nothing.
        Mouse(QEvent::MouseButtonPress, Qt::LeftButton, {3, 9});
        Mouse(QEvent::MouseMove, Qt::NoButton, {3, 13});
        Key(Qt::Key_Escape);
        QCOMPARE(B(), Cells(Fig({{2, 9}, {3, 9}, {4, 9}, {5, 9}})));
        Mouse(QEvent::MouseButtonRelease, Qt::LeftButton, {3, 13});
        QCOMPARE(B(), Cells(Fig({{2, 9}, {3, 9}, {4, 9}, {5, 9}})));
        // Ctrl with a board key is not the board's.
        Key(Qt::Key_Tab, Qt::ControlModifier);
        QCOMPARE(Form->Selected, 0);
        // Enter held down picks once, not by turns.
        QKeyEvent repeated(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QString(), true);
        QApplication::sendEvent(Form.get(), &repeated);
        QVERIFY(!Form->Holding());
    }

    void keysWinALevel() {
        StartLevel();
        Lay({Fig({{1, 1}, {2, 1}, {3, 1}, {4, 1}}), Fig({{5, 3}, {6, 3}, {7, 3}, {8, 3}})});
        Key(Qt::Key_Backtab, Qt::ShiftModifier);
        Key(Qt::Key_Return);
        Key(Qt::Key_Up);
        Key(Qt::Key_Up);
        QCOMPARE(Messages.size(), 1);
        Key(Qt::Key_Return);
        QCOMPARE(Messages.mid(1),
                 (QStringList{QStringLiteral("Ты победил!"), QStringLiteral("Продолжим?")}));
        QVERIFY(!Form->Holding());
        QCOMPARE(Form->Selected, -1);
        QVERIFY(!Form->NUndo->isEnabled());
    }

    void theCatalogueFollowsTheArrows() {
        WriteSets(8);
        Form = ShownMainForm();
        Form->Dialogs->MessageHook = [this](const QString& text, TMessageDialog&) {
            Messages << text;
        };
        auto framed = [this] {
            QList<int> on;
            for (std::int32_t i = 0; i < Form->Thumbnails.Count(); ++i)
                if (static_cast<TImage*>(Form->Thumbnails.Items(i))->Framed())
                    on << i;
            return on;
        };
        QCOMPARE(framed(), QList<int>{});
        Key(Qt::Key_Return); // no frame yet: nothing chosen
        QVERIFY(Messages.isEmpty());
        struct Step {
            int Key;
            int Focus;
        };
        // Columns of three as the thumbnails stand: 0 1 2, 3 4 5, 6 7.
        const Step steps[] = {
            {Qt::Key_Down, 0},  {Qt::Key_Up, 0},    {Qt::Key_Down, 1},  {Qt::Key_Down, 2},
            {Qt::Key_Down, 2},  {Qt::Key_Right, 5}, {Qt::Key_Right, 5}, {Qt::Key_Up, 4},
            {Qt::Key_Right, 7}, {Qt::Key_Down, 7},  {Qt::Key_Up, 6},    {Qt::Key_Left, 3},
            {Qt::Key_Left, 0},  {Qt::Key_Left, 0},  {Qt::Key_Right, 3}, {Qt::Key_Right, 6}};
        for (const Step& s : steps) {
            Key(s.Key);
            QCOMPARE(Form->IntroBox->Focus(), s.Focus);
            QCOMPARE(framed(), QList<int>{s.Focus});
        }
        // The frame is drawn over the thumbnail, which is scrolled into view.
        auto* chosen = static_cast<TImage*>(Form->Thumbnails.Items(6));
        QCOMPARE(chosen->grab().toImage().pixelColor(2, 70), QColor(255, 190, 40));
        QVERIFY(Form->IntroBox->horizontalScrollBar()->value() > 0);
        Key(Qt::Key_Return);
        QCOMPARE(Form->CurrentSet, 6);
        QCOMPARE(Messages, QStringList{QStringLiteral("Начнем игру?")});
        QVERIFY(!Form->IntroBox->isVisible());
    }

    void theRulesPageTellsOfEveryAddition() {
        QFile page(QStringLiteral(TESSARIN_SOURCE_DIR "/assets/rules.htm"));
        QVERIFY(page.open(QIODevice::ReadOnly));
        const QString rules = QString::fromUtf8(page.readAll());
        WriteSets(0);
        Form = ShownMainForm();
        for (QAction* item : {Form->NUndo, Form->NRedo, Form->NHint})
            QVERIFY2(rules.contains(item->text()), qPrintable(item->text()));
        for (const char* key :
             {"<kbd>Ctrl</kbd>+<kbd>Z</kbd>", "<kbd>Ctrl</kbd>+<kbd>Y</kbd>",
              "<kbd>Ctrl</kbd>+<kbd>Shift</kbd>+<kbd>Z</kbd>", "<kbd>H</kbd>", "<kbd>Tab</kbd>",
              "<kbd>Enter</kbd>", "<kbd>R</kbd>", "<kbd>Esc</kbd>", "Колёсико"})
            QVERIFY2(rules.contains(QString::fromUtf8(key)), key);
        // The translated pages too, each with the captions of its own menu.
        struct Page {
            const char* Language;
            std::vector<const char*> Texts;
        };
        const Page pages[] = {
            {"en", {"Undo move", "Redo move", "Hint", "Wheel", "<kbd>Ctrl</kbd>+<kbd>Y</kbd>"}},
            {"de",
             {"Zug rückgängig", "Zug wiederholen", "Hinweis", "Mausrad",
              "<kbd>Strg</kbd>+<kbd>Y</kbd>"}},
            {"uk",
             {"Скасувати хід", "Повторити хід", "Підказка", "Коліщатко",
              "<kbd>Ctrl</kbd>+<kbd>Y</kbd>"}},
        };
        for (const Page& p : pages) {
            QFile translated(QStringLiteral(TESSARIN_SOURCE_DIR "/assets/rules.%1.htm")
                                 .arg(QLatin1String(p.Language)));
            QVERIFY(translated.open(QIODevice::ReadOnly));
            const QString text = QString::fromUtf8(translated.readAll());
            for (const char* t : p.Texts)
                QVERIFY2(text.contains(QString::fromUtf8(t)), t);
            for (const char* key :
                 {"<kbd>H</kbd>", "<kbd>Tab</kbd>", "<kbd>R</kbd>", "<kbd>Esc</kbd>"})
                QVERIFY2(text.contains(QString::fromUtf8(key)), key);
        }
    }
};

TESSARIN_TEST_MAIN(TestPlayWindow)
#include "test_play_window.moc"
