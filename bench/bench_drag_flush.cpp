// SPDX-License-Identifier: GPL-3.0-or-later
// One drag step on the screen: the figure's move, the repaint of the board, the paint into the
// window's backing store and its flush to the X server. Qt's X11 backing store waits for the
// server to be done with what it flushed before it paints over it again, so each step also
// waits for the server to draw the step before it. Today's full repaint of the board against
// the repaint of the held figure's old and new boxes, round by round; prints the ratio. Run
// under X (bench/drag_flush.sh starts Xvfb); without a display it falls back to the offscreen
// platform, whose backing store copies nothing on a flush.

#include "app/Controls.h"
#include "app/Dialogs.h"
#include "app/MainUnit.h"
#include "app/ZoomControl.h"
#include "bench/DragBoard.h"
#include "boardview/Look.h"

#include "bench/PairedRatio.h"

#include <QApplication>
#include <QWindow>

#include <cstdlib>

namespace {

class TPaintCounter : public QObject {
public:
    long Paints = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            ++Paints;
        return QObject::eventFilter(watched, event);
    }
};

TPaintCounter Counter;

// The largest board on a shown window: a 13 x 15 pattern cut into the given number of figures.
TMainForm& LargestBoard(std::int32_t figures) {
    static TMainForm* form = nullptr;
    if (!form) {
        form = new TMainForm;
        form->Dialogs->MessageHook = [](const QString&, TMessageDialog&) {};
        form->show();
        for (int i = 0; i < 1000 && !(form->windowHandle() && form->windowHandle()->isExposed());
             ++i)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        form->AreaImage->installEventFilter(&Counter);
    }
    CutWholeArea(*form, figures);
    form->AreaImage->setEnabled(true);
    form->DrawBoard(form->BoardFigures);
    QCoreApplication::processEvents();
    return *form;
}

// Lets the repaint run as the event loop runs it: paint, then flush.
void Flush() {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

void DragSteps(benchmark::State& state, std::int32_t figures, bool partial, double scale = 1.0) {
    TMainForm& form = LargestBoard(figures);
    if (LookScale() != scale) {
        form.ZoomControl->ApplyScale(scale);
        form.DrawBoard(form.BoardFigures);
        Flush();
    }
    const HPos start = form.BoardFigures.Items(0).Items(0);
    const int y = start.Y * CellPixels + 12;
    int x = start.X * CellPixels + 12;
    form.AreaImageMouseDown(nullptr, TMouseButton::mbLeft, x, y);
    Flush();
    // To and fro across the board, a cell a step, the held cell never leaving the board.
    int step = CellPixels;
    const long paints = Counter.Paints;
    for (auto _ : state) {
        if (x + step < 0 || x + step >= BoardPixelWidth)
            step = -step;
        x += step;
        if (partial)
            form.AreaImageMouseMove(nullptr, x, y);
        else if (form.PointerAt(CellOfPixel(x, y))) // the step as it was: the whole board
            form.DrawBoard(form.BoardFigures);
        Flush();
    }
    form.EndDrag();
    state.counters["paints_per_step"] =
        static_cast<double>(Counter.Paints - paints) / static_cast<double>(state.iterations());
}

} // namespace

int main(int argc, char** argv) {
    const bool x11 = std::getenv("DISPLAY") != nullptr;
    if (!x11)
        qputenv("QT_QPA_PLATFORM", "offscreen");
    else
        qputenv("QT_QPA_PLATFORM", "xcb");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    constexpr int rounds = 21;
    TPairedRatio few("DragFlush20", "Drag step with the flush, 20 figures on the board");
    few.Register(
        "full", [](benchmark::State& s) { DragSteps(s, 20, false); }, "partial",
        [](benchmark::State& s) { DragSteps(s, 20, true); }, rounds, 0.2);
    TPairedRatio many("DragFlush195", "Drag step with the flush, 195 one-cell figures");
    many.Register(
        "full", [](benchmark::State& s) { DragSteps(s, 195, false); }, "partial",
        [](benchmark::State& s) { DragSteps(s, 195, true); }, rounds, 0.2);
    // The zoom: a step at 200% (four times the pixels) against one at 100%, and at 200% the
    // full repaint against the partial one.
    TPairedRatio zoom("DragFlushZoom", "Drag step with the flush, 20 figures, 200% against 100%");
    zoom.Register(
        "100%", [](benchmark::State& s) { DragSteps(s, 20, true, 1.0); }, "200%",
        [](benchmark::State& s) { DragSteps(s, 20, true, 2.0); }, rounds, 0.2);
    TPairedRatio zoomed("DragFlush20At200", "Drag step with the flush, 20 figures at 200%");
    zoomed.Register(
        "full", [](benchmark::State& s) { DragSteps(s, 20, false, 2.0); }, "partial",
        [](benchmark::State& s) { DragSteps(s, 20, true, 2.0); }, rounds, 0.2);
    TPairedRatio::TReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("\nplatform: %s\n", x11 ? "xcb (flushed to the X server)"
                                        : "offscreen (no display: the flush copies nothing)");
    const bool shown = few.PrintRatio(reporter, rounds) && many.PrintRatio(reporter, rounds) &&
                       zoom.PrintRatio(reporter, rounds) && zoomed.PrintRatio(reporter, rounds);
    benchmark::Shutdown();
    return shown ? 0 : 1;
}
