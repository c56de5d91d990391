// SPDX-License-Identifier: GPL-3.0-or-later
// Repainting part of the board: after any run of steps of play, each repainting only what it
// changed, the canvas and the window's backing store hold exactly the full drawing, on the
// game's board and on the editor's trial alike.

#include "AppTestMain.h"

#include "app/Controls.h"
#include "app/Dialogs.h"
#include "app/ZoomControl.h"
#include "boardview/BoardDrawing.h"
#include "boardview/ChipTiles.h"
#include "boardview/Look.h"
#include "desktop/Zoom.h"
#include "editor/TrialBoard.h"
#include "tests/support/Patterns.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QScreen>
#include <QWheelEvent>

#include <functional>
#include <map>
#include <random>

namespace {

// The whole board drawn afresh from the figures, every one from the same strip.
QImage FullDrawing(const POrderList<HFigura>& figures, const QImage& tiles) {
    const int tile = tiles.height();
    QImage canvas(BoardColumns * tile, BoardRows * tile, QImage::Format_RGB32);
    BoardDrawing::PaintGrid(canvas);
    for (std::int32_t i = 0; i < figures.Count(); ++i)
        BoardDrawing::PaintFigure(canvas, tiles, figures.Items(i));
    return canvas;
}

// The whole board drawn afresh from the figures, as the board in play is drawn: the held
// figure in its highlight, the one selected from the keyboard in the lighter one; with a mark
// shown, the board in play painted whole in one go. The held figure's outline and overlap
// hatch go over all of them.
QImage FullDrawing(const TGameBoard& board, const QImage& tiles) {
    const int tile = tiles.height();
    // Painted once a size: a run draws the board afresh after each of its hundreds of steps.
    static std::map<int, std::pair<QImage, QImage>> strips;
    auto found = strips.find(tile);
    if (found == strips.end())
        found = strips
                    .emplace(tile, std::pair(ChipTiles::PaintSized(tile, ChipTiles::Held),
                                             ChipTiles::PaintSized(tile, ChipTiles::Selected)))
                    .first;
    const QImage& held = found->second.first;
    const QImage& selected = found->second.second;
    QImage canvas(BoardColumns * tile, BoardRows * tile, QImage::Format_RGB32);
    if (board.RefusedMarkShown() || board.HintShown()) {
        BoardDrawing::PaintPlay(canvas, board, {tiles, held, selected});
        return canvas;
    }
    BoardDrawing::PaintGrid(canvas);
    const POrderList<HFigura>& figures = board.BoardFigures;
    for (std::int32_t i = 0; i < figures.Count(); ++i) {
        const bool isHeld = figures.ItemPtr(i) == board.DraggedFigure;
        BoardDrawing::PaintFigure(canvas,
                                  isHeld                ? held
                                  : i == board.Selected ? selected
                                                        : tiles,
                                  figures.Items(i));
    }
    BoardDrawing::PaintSelection(canvas, board);
    BoardDrawing::PaintHeld(canvas, board);
    return canvas;
}

QImage Plain(QImage image) {
    image.setDevicePixelRatio(1);
    return image.convertToFormat(QImage::Format_RGB32);
}

// The paint events of a widget: where it was asked to repaint.
class TPaintRecorder : public QObject {
public:
    QRegion Painted;
    int Paints = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            Painted += static_cast<QPaintEvent*>(event)->region();
            ++Paints;
        }
        return QObject::eventFilter(watched, event);
    }
};

// The steps of play, each as the player gives it: the mouse and the wheel on the board, the
// keys, and the window's commands.
enum class TStep {
    Pick,   // a left press at one of a figure's cells
    Press,  // a left press anywhere on the board
    Move,   // to a neighbouring cell
    Jump,   // anywhere, off the board too
    Turn,   // a right press where the pointer is
    Middle, // a middle press
    Wheel,  // a notch, either way
    Nudge,  // half a notch
    Drop,   // a left release
    Key,    // a key of keyboard play
    Undo,
    Redo,
    Hint,
    EndMarks, // the marks' time is up
};

struct TStepCase {
    TStep Step;
    const char* Name;
    int Weight; // how often the random run takes it
};

const TStepCase Steps[] = {
    {TStep::Pick, "pick", 5},   {TStep::Press, "press", 1},        {TStep::Move, "move", 12},
    {TStep::Jump, "jump", 3},   {TStep::Turn, "turn", 3},          {TStep::Middle, "middle", 1},
    {TStep::Wheel, "wheel", 2}, {TStep::Nudge, "nudge", 1},        {TStep::Drop, "drop", 5},
    {TStep::Key, "key", 6},     {TStep::Undo, "undo", 2},          {TStep::Redo, "redo", 1},
    {TStep::Hint, "hint", 1},   {TStep::EndMarks, "end marks", 2},
};

// The keys of keyboard play, with their modifiers.
const std::pair<int, Qt::KeyboardModifiers> PlayKeys[] = {
    {Qt::Key_Tab, Qt::NoModifier},    {Qt::Key_Backtab, Qt::ShiftModifier},
    {Qt::Key_Return, Qt::NoModifier}, {Qt::Key_Left, Qt::NoModifier},
    {Qt::Key_Right, Qt::NoModifier},  {Qt::Key_Up, Qt::NoModifier},
    {Qt::Key_Down, Qt::NoModifier},   {Qt::Key_R, Qt::NoModifier},
    {Qt::Key_R, Qt::ShiftModifier},   {Qt::Key_Escape, Qt::NoModifier},
};

// A board in play on the screen: the game's window or the editor's trial. The mouse and the
// wheel reach the board widget as Qt's events, so the game's pass through its handlers.
struct TTarget {
    QWidget* Window = nullptr;
    TPlayBoard* Board = nullptr;
    TGameBoard* Rules = nullptr;
    const QImage* Tiles = nullptr;
    std::function<void(const QKeyEvent&)> Key;
    double Scale = 1.0; // the zoom: board pixels to the widget's
};

} // namespace

class TestBoardRepaint : public QObject {
    Q_OBJECT

    std::unique_ptr<TMainForm> Form;
    TPaintRecorder Recorder;
    // The trial: its own board, in a window of its own.
    TGameBoard Trial;
    std::unique_ptr<QWidget> TrialWindow;
    TTrialBoard* TrialBoard = nullptr;
    QImage TrialTiles;

    TTarget Game() {
        return {Form.get(),
                Form->AreaImage,
                Form.get(),
                &Form->FishkaImage->Image(),
                [this](const QKeyEvent& key) { Form->AreaImage->Key(key); },
                Form->AreaImage->Scale()};
    }
    TTarget TrialTarget() {
        return {TrialWindow.get(),
                TrialBoard,
                &Trial,
                &TrialTiles,
                [this](const QKeyEvent& key) {
                    QKeyEvent copy(key.type(), key.key(), key.modifiers());
                    QApplication::sendEvent(TrialBoard, &copy);
                },
                TrialBoard->Scale()};
    }

    // The board as its window has it on the screen: the backing store's pixels under it.
    static QImage OnScreen(const TTarget& t) {
        // Only the board's part: a copy of the whole window after every step is most of a run.
        const QPoint at = t.Board->mapTo(t.Window, QPoint(0, 0));
        return Plain(
            t.Window->screen()
                ->grabWindow(t.Window->winId(), at.x(), at.y(), t.Board->width(), t.Board->height())
                .toImage());
    }

    // What differs from the full drawing after a step, on the canvas or on the screen.
    static QString BoardFault(const TTarget& t, const char* step, int n) {
        QCoreApplication::processEvents(); // the repaint reaches the backing store
        const QImage expected = Plain(FullDrawing(*t.Rules, *t.Tiles));
        const char* where = Plain(t.Board->Canvas()) != expected ? "canvas"
                            : OnScreen(t) != expected            ? "screen"
                                                                 : nullptr;
        return where ? QStringLiteral("%1 differs after step %2 (%3)").arg(where).arg(n).arg(step)
                     : QString();
    }

    static QPoint PixelOf(const HPos& cell) { return {cell.X * 25 + 12, cell.Y * 25 + 12}; }

    // At a board pixel, wherever the zoom puts it on the widget.
    static void Mouse(const TTarget& t, QEvent::Type type, Qt::MouseButton button, QPoint p) {
        const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : button;
        const QPointF at = QPointF(p) * t.Scale;
        QMouseEvent event(type, at, t.Board->mapToGlobal(at), button, held, Qt::NoModifier);
        QApplication::sendEvent(t.Board, &event);
    }

    // Takes the step on the target, with whatever the random choices ask.
    static void Take(const TTarget& t, TStep step, const std::function<int(int)>& below) {
        TGameBoard& rules = *t.Rules;
        switch (step) {
        case TStep::Pick: {
            const HFigura& f = rules.BoardFigures.Items(below(rules.BoardFigures.Count()));
            Mouse(t, QEvent::MouseButtonPress, Qt::LeftButton, PixelOf(f.Items(below(f.Count()))));
            break;
        }
        case TStep::Press:
            Mouse(t, QEvent::MouseButtonPress, Qt::LeftButton, QPoint(below(400), below(450)));
            break;
        case TStep::Move:
            Mouse(t, QEvent::MouseMove, Qt::NoButton,
                  PixelOf(rules.DragAnchor) + QPoint((below(3) - 1) * 25, (below(3) - 1) * 25));
            break;
        case TStep::Jump:
            Mouse(t, QEvent::MouseMove, Qt::NoButton, QPoint(below(600) - 100, below(650) - 100));
            break;
        case TStep::Turn:
        case TStep::Middle: {
            const Qt::MouseButton button = step == TStep::Turn ? Qt::RightButton : Qt::MiddleButton;
            Mouse(t, QEvent::MouseButtonPress, button, PixelOf(rules.DragAnchor));
            Mouse(t, QEvent::MouseButtonRelease, button, PixelOf(rules.DragAnchor));
            break;
        }
        case TStep::Wheel:
        case TStep::Nudge: {
            const QPointF p = QPointF(PixelOf(rules.DragAnchor)) * t.Scale;
            const int delta = (step == TStep::Wheel ? 120 : 60) * (below(2) ? 1 : -1);
            QWheelEvent event(p, t.Board->mapToGlobal(p), QPoint(), QPoint(0, delta), Qt::NoButton,
                              Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(t.Board, &event);
            break;
        }
        case TStep::Drop:
            Mouse(t, QEvent::MouseButtonRelease, Qt::LeftButton, PixelOf(rules.DragAnchor));
            break;
        case TStep::Key: {
            const auto& [key, modifiers] = PlayKeys[below(int(std::size(PlayKeys)))];
            t.Key(QKeyEvent(QEvent::KeyPress, key, modifiers));
            break;
        }
        case TStep::Undo:
            t.Board->Show(rules.InputUndo());
            break;
        case TStep::Redo:
            t.Board->Show(rules.InputRedo());
            break;
        case TStep::Hint:
            t.Board->Show(rules.InputHint());
            break;
        case TStep::EndMarks:
            t.Board->EndRefusedMark();
            t.Board->EndHintMark();
            break;
        }
    }

    // Every step of the table once, then a long random run over it.
    static void Play(const TTarget& t, unsigned seed) {
        std::mt19937 random(seed);
        const std::function<int(int)> below = [&random](int n) {
            return std::uniform_int_distribution<int>(0, n - 1)(random);
        };
        int total = 0;
        for (const TStepCase& c : Steps)
            total += c.Weight;
        const int count = int(std::size(Steps));
        int overlaps = 0,
            offBoard = 0; // steps that end with the held figure on another, off the board
        for (int n = 0; n < count + 500; ++n) {
            const TStepCase* step = &Steps[n % count];
            if (n >= count) {
                int pick = below(total);
                for (const TStepCase& c : Steps)
                    if ((pick -= c.Weight) < 0) {
                        step = &c;
                        break;
                    }
            }
            Take(t, step->Step, below);
            const QString fault = BoardFault(t, step->Name, n);
            QVERIFY2(fault.isEmpty(), qPrintable(fault));
            if (t.Rules->Holding()) {
                overlaps += !BoardDrawing::HeldOverlap(*t.Rules).empty();
                offBoard += t.Rules->HeldFigure().IsOutOfBoard();
            }
        }
        // The run saw the held figure's marks come and go, over others and at the edge.
        QVERIFY2(
            overlaps >= 10 && offBoard >= 10,
            qPrintable(
                QStringLiteral("%1 over others, %2 off the board").arg(overlaps).arg(offBoard)));
        // And a full drawing finds nothing to change.
        const QImage partial = Plain(t.Board->Canvas());
        t.Board->Draw(t.Rules->BoardFigures);
        QCOMPARE(Plain(t.Board->Canvas()), partial);
    }

private slots:
    void init() {
        Form = ShownMainForm();
        Form->Dialogs->MessageHook = [](const QString&, TMessageDialog&) {};
        Form->SampleFigures.Clear();
        Form->SampleFigures.Add(patterns::FullRectangle());
        Form->SeedRandom(7);
        Form->DealLevel(40);
        Form->AreaImage->setEnabled(true);
        Form->DrawBoard(Form->BoardFigures);
        Form->AreaImage->installEventFilter(&Recorder);
        QCoreApplication::processEvents();
        QCOMPARE(OnScreen(Game()), Plain(Form->AreaImage->Canvas()));
    }
    void cleanup() {
        Form.reset();
        TrialWindow.reset();
        Zoom::Remember({}); // the next window opens at 100% again
        SetHighContrast(false);
    }

    void stepsOfPlayLeaveTheFullDrawing_data() {
        QTest::addColumn<bool>("trial");
        QTest::addColumn<double>("scale");
        QTest::addColumn<bool>("contrast");
        for (const double scale : Zoom::Steps()) {
            const QByteArray at = QByteArray::number(std::lround(scale * 100)) + "%";
            QTest::newRow("game " + at) << false << scale << false;
            QTest::newRow("trial " + at) << true << scale << false;
        }
        // The high-contrast look's grid and edges, where a step's area cuts through them.
        QTest::newRow("game 100% high contrast") << false << 1.0 << true;
        QTest::newRow("game 140% high contrast") << false << 1.4 << true;
        QTest::newRow("trial 120% high contrast") << true << 1.2 << true;
    }
    // Picks, moves across and off the board, over other figures, turns by button and wheel,
    // drops that stand or go back, presses on empty cells and with other buttons, the keys,
    // undo, redo and the hint, and the marks' ends, in a long random run.
    void stepsOfPlayLeaveTheFullDrawing() {
        QFETCH(bool, trial);
        QFETCH(double, scale);
        QFETCH(bool, contrast);
        if (contrast != HighContrast())
            Form->NContrast->trigger();
        QCOMPARE(HighContrast(), contrast);
        if (!trial) {
            Form->ZoomControl->ChooseZoom({scale, false});
            QCoreApplication::processEvents();
            QCOMPARE(Form->AreaImage->size(), QSize(400, 450) * scale);
            Play(Game(), 12345);
            return;
        }
        TrialWindow = std::make_unique<QWidget>();
        TrialBoard = new TTrialBoard(Trial, TrialWindow.get());
        TrialBoard->SetScale(scale);
        TrialBoard->move(10, 10);
        TrialWindow->resize(TrialBoard->size() + QSize(20, 20));
        TApplication::ShowCentred(TrialWindow.get());
        QVERIFY(QTest::qWaitForWindowExposed(TrialWindow.get()));
        Trial.SeedRandom(7);
        Trial.DealLevel(patterns::FullRectangle(), 40);
        TrialTiles = ChipTiles::PaintSized(TrialBoard->TilePixels());
        TrialBoard->Dealt();
        TrialBoard->setFocus();
        QCoreApplication::processEvents();
        QVERIFY(TrialBoard->Playing());
        Play(TrialTarget(), 12345);
    }

    // A step of one cell repaints the figure's old and new boxes, not the whole board.
    void aStepRepaintsOnlyTheFiguresBoxes() {
        const HFigura& figure = Form->BoardFigures.Items(0);
        const QPoint p = PixelOf(figure.Items(0));
        Form->AreaImageMouseDown(nullptr, TMouseButton::mbLeft, p.x(), p.y());
        QCoreApplication::processEvents();
        const QRect before = BoardDrawing::FigureRect(figure);
        Recorder.Painted = QRegion();
        Recorder.Paints = 0;
        Form->AreaImageMouseMove(nullptr, p.x() + 25, p.y());
        QCoreApplication::processEvents();
        const QRegion boxes = QRegion(before) + BoardDrawing::FigureRect(figure);
        QCOMPARE(Recorder.Paints, 1);
        QCOMPARE(Recorder.Painted, boxes & QRect(0, 0, 400, 450));
        const QString fault = BoardFault(Game(), "move", 0);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        // Within the same cell nothing is repainted.
        Recorder.Paints = 0;
        Form->AreaImageMouseMove(nullptr, p.x() + 30, p.y() + 5);
        QCoreApplication::processEvents();
        QCOMPARE(Recorder.Paints, 0);
    }

    // Painting an area over a spoiled canvas restores exactly the full drawing there, at any
    // whole device pixel ratio, and leaves the rest alone.
    void anAreaIsPaintedAsTheWholeDrawingPaintsIt_data() {
        QTest::addColumn<int>("tile");
        QTest::addColumn<bool>("contrast");
        // Whole screen ratios, and the zoom's steps (120, 140, 160 and 240%).
        for (const int tile : {25, 50, 75, 30, 35, 40, 60})
            QTest::newRow(QByteArray::number(tile).constData()) << tile << false;
        for (const int tile : {25, 35, 50})
            QTest::newRow((QByteArray::number(tile) + " high contrast").constData())
                << tile << true;
    }
    void anAreaIsPaintedAsTheWholeDrawingPaintsIt() {
        QFETCH(int, tile);
        QFETCH(bool, contrast);
        SetHighContrast(contrast);
        const QImage tiles = ChipTiles::PaintSized(tile);
        const QImage whole = FullDrawing(Form->BoardFigures, tiles);
        std::mt19937 random(99);
        const auto between = [&random](int a, int b) {
            return std::uniform_int_distribution<int>(a, b)(random);
        };
        for (int n = 0; n < 60; ++n) {
            // Areas of every size, partly off the board too; the rest of the canvas is black.
            const QRect area(QPoint(between(-30, 420), between(-30, 470)),
                             QSize(between(1, 200), between(1, 200)));
            QImage canvas = whole;
            canvas.fill(Qt::black);
            BoardDrawing::PaintGrid(canvas, area);
            for (std::int32_t i = 0; i < Form->BoardFigures.Count(); ++i)
                BoardDrawing::PaintFigure(canvas, tiles, Form->BoardFigures.Items(i), area);
            // Outward to whole device pixels.
            const QRect board = area & QRect(0, 0, 400, 450);
            const auto down = [tile](int v) { return v * tile / 25; };
            const auto up = [tile](int v) { return (v * tile + 24) / 25; };
            const QRect device(QPoint(down(board.left()), down(board.top())),
                               QPoint(up(board.right() + 1) - 1, up(board.bottom() + 1) - 1));
            for (int y = 0; y < canvas.height(); ++y)
                for (int x = 0; x < canvas.width(); ++x) {
                    const QRgb want =
                        device.contains(x, y) ? whole.pixel(x, y) : QColor(Qt::black).rgb();
                    if (canvas.pixel(x, y) != want)
                        QFAIL(qPrintable(QStringLiteral("area %1,%2 %3x%4: pixel %5,%6 differs")
                                             .arg(area.x())
                                             .arg(area.y())
                                             .arg(area.width())
                                             .arg(area.height())
                                             .arg(x)
                                             .arg(y)));
                }
        }
    }

    void figureRectCoversItsCells() {
        HFigura figure;
        QCOMPARE(BoardDrawing::FigureRect(figure), QRect());
        figure.Add(HPos(3, 4));
        QCOMPARE(BoardDrawing::FigureRect(figure), QRect(75, 100, 25, 25));
        figure.Add(HPos(-1, 6));
        QCOMPARE(BoardDrawing::FigureRect(figure), QRect(QPoint(-25, 100), QPoint(99, 174)));
    }
};

TESSARIN_TEST_MAIN(TestBoardRepaint)
#include "test_board_repaint.moc"
