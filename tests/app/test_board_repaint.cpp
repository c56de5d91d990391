// SPDX-License-Identifier: GPL-3.0-or-later
// Repainting part of the board: after any run of drag steps, each repainting only what it
// changed, the canvas and the window's backing store hold exactly the full drawing.

#include "AppTestMain.h"

#include "app/Controls.h"
#include "boardview/BoardDrawing.h"
#include "boardview/ChipTiles.h"
#include "tests/support/Patterns.h"

#include <QPaintEvent>
#include <QScreen>

#include <random>

namespace {

// The whole board drawn afresh from the figures, every one from the same strip.
QImage FullDrawing(const POrderList<HFigura>& figures, const QImage& tiles) {
    const int ratio = int(tiles.devicePixelRatio());
    QImage canvas(BoardPixelWidth * ratio, BoardPixelHeight * ratio, QImage::Format_RGB32);
    canvas.setDevicePixelRatio(ratio);
    BoardDrawing::PaintGrid(canvas);
    for (std::int32_t i = 0; i < figures.Count(); ++i)
        BoardDrawing::PaintFigure(canvas, tiles, figures.Items(i));
    return canvas;
}

// The whole board drawn afresh from the figures, as DrawBoard draws it: the held figure in
// its highlight, the one selected from the keyboard in the lighter one.
QImage FullDrawing(const TMainForm& form) {
    const QImage& tiles = form.FishkaImage->Image();
    const int ratio = int(tiles.devicePixelRatio());
    const QImage held = ChipTiles::Paint(ratio, ChipTiles::Held);
    const QImage selected = ChipTiles::Paint(ratio, ChipTiles::Selected);
    QImage canvas(BoardPixelWidth * ratio, BoardPixelHeight * ratio, QImage::Format_RGB32);
    canvas.setDevicePixelRatio(ratio);
    BoardDrawing::PaintGrid(canvas);
    const POrderList<HFigura>& figures = form.BoardFigures;
    for (std::int32_t i = 0; i < figures.Count(); ++i) {
        const bool isHeld = figures.ItemPtr(i) == form.DraggedFigure;
        BoardDrawing::PaintFigure(canvas,
                                  isHeld               ? held
                                  : i == form.Selected ? selected
                                                       : tiles,
                                  figures.Items(i));
    }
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

} // namespace

class TestBoardRepaint : public QObject {
    Q_OBJECT

    std::unique_ptr<TMainForm> Form;
    TPaintRecorder Recorder;

    // The board as the window has it on the screen: the backing store's pixels under it.
    QImage OnScreen() const {
        const QPoint at = Form->AreaImage->mapTo(Form.get(), QPoint(0, 0));
        const QImage window = Form->screen()->grabWindow(Form->winId()).toImage();
        return Plain(window.copy(QRect(at, Form->AreaImage->size())));
    }

    // What differs from the full drawing after a step, on the canvas or on the screen.
    QString BoardFault(const char* step, int n) const {
        QCoreApplication::processEvents(); // the repaint reaches the backing store
        const QImage expected = Plain(FullDrawing(*Form));
        const char* where = Plain(Form->AreaImage->Canvas()) != expected ? "canvas"
                            : OnScreen() != expected                     ? "screen"
                                                                         : nullptr;
        return where ? QStringLiteral("%1 differs after step %2 (%3)").arg(where).arg(n).arg(step)
                     : QString();
    }

    QPoint PixelOf(const HPos& cell) const { return {cell.X * 25 + 12, cell.Y * 25 + 12}; }

#define CHECK_BOARD(step, n)                                                                       \
    do {                                                                                           \
        const QString fault = BoardFault(step, n);                                                 \
        QVERIFY2(fault.isEmpty(), qPrintable(fault));                                              \
    } while (false)

private slots:
    void init() {
        Form = ShownMainForm();
        Form->MessageHook = [](const QString&, TMessageDialog&) {};
        Form->SampleFigures.Clear();
        Form->SampleFigures.Add(patterns::FullRectangle());
        Form->SeedRandom(7);
        Form->DealLevel(40);
        Form->AreaImage->setEnabled(true);
        Form->DrawBoard(Form->BoardFigures);
        Form->AreaImage->installEventFilter(&Recorder);
        QCoreApplication::processEvents();
        QCOMPARE(OnScreen(), Plain(Form->AreaImage->Canvas()));
    }
    void cleanup() {
        Form.reset();
    }

    // Picks, moves across and off the board, over other figures, turns, drops that stand or
    // go back, presses on empty cells and with other buttons, in a long random run.
    void dragStepsLeaveTheFullDrawing() {
        std::mt19937 random(12345);
        const auto below = [&random](int n) {
            return std::uniform_int_distribution<int>(0, n - 1)(random);
        };
        for (int n = 0; n < 400; ++n) {
            const int what = below(20);
            if (!Form->Holding() || what == 0) {
                // Pick a figure: at one of its cells, or now and then at a random cell.
                const HFigura& f = Form->BoardFigures.Items(below(Form->BoardFigures.Count()));
                const QPoint p = below(4) == 0 ? QPoint(below(400), below(450))
                                               : PixelOf(f.Items(below(f.Count())));
                Form->AreaImageMouseDown(nullptr, TMouseButton::mbLeft, p.x(), p.y());
                CHECK_BOARD("press", n);
            } else if (what < 14) {
                // Mostly a step to a neighbouring cell, sometimes a jump, some of it off the board.
                const bool jump = below(5) == 0;
                const QPoint p = jump ? QPoint(below(600) - 100, below(650) - 100)
                                      : PixelOf(Form->DragAnchor) +
                                            QPoint((below(3) - 1) * 25, (below(3) - 1) * 25);
                Form->AreaImageMouseMove(nullptr, p.x(), p.y());
                CHECK_BOARD(jump ? "jump" : "move", n);
            } else if (what < 17) {
                const QPoint p = PixelOf(Form->DragAnchor);
                Form->AreaImageMouseDown(
                    nullptr, below(4) == 0 ? TMouseButton::mbMiddle : TMouseButton::mbRight, p.x(),
                    p.y());
                CHECK_BOARD("turn", n);
            } else {
                Form->AreaImageMouseUp(nullptr, TMouseButton::mbLeft, 0, 0);
                // A refused drop shows its place for a moment; the board after it is compared.
                if (Form->RefusedMarkShown())
                    Form->AreaImage->EndRefusedMark();
                CHECK_BOARD("drop", n);
            }
        }
        // And DrawBoard itself finds nothing to change.
        const QImage partial = Plain(Form->AreaImage->Canvas());
        Form->DrawBoard(Form->BoardFigures);
        QCOMPARE(Plain(Form->AreaImage->Canvas()), partial);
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
        CHECK_BOARD("move", 0);
        // Within the same cell nothing is repainted.
        Recorder.Paints = 0;
        Form->AreaImageMouseMove(nullptr, p.x() + 30, p.y() + 5);
        QCoreApplication::processEvents();
        QCOMPARE(Recorder.Paints, 0);
    }

    // Painting an area over a spoiled canvas restores exactly the full drawing there, at any
    // whole device pixel ratio, and leaves the rest alone.
    void anAreaIsPaintedAsTheWholeDrawingPaintsIt_data() {
        QTest::addColumn<int>("ratio");
        QTest::newRow("1") << 1;
        QTest::newRow("2") << 2;
        QTest::newRow("3") << 3;
    }
    void anAreaIsPaintedAsTheWholeDrawingPaintsIt() {
        QFETCH(int, ratio);
        const QImage tiles = ChipTiles::Paint(ratio);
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
            const QRect device(area.topLeft() * ratio, area.size() * ratio);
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
