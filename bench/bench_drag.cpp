// SPDX-License-Identifier: GPL-3.0-or-later
// One drag step (the figure's move plus the repaint of the board) and the assembly check, on
// the largest board: a 13 x 15 pattern cut into many figures. Compared with one 60 Hz frame.
// The drag step as the window draws it, the held figure in its highlight, beside a floor: the
// same boxes painted with every figure from the one blue strip and none of the window's
// bookkeeping of what to repaint.

#include "app/Controls.h"
#include "app/Dialogs.h"
#include "app/MainUnit.h"
#include "bench/DragBoard.h"
#include "boardview/BoardDrawing.h"

#include <QApplication>
#include <QRegion>

#include "bench/QtBenchmark.h"

namespace {

TMainForm& LargestBoard(std::int32_t figures) {
    static TMainForm* form = nullptr;
    if (!form) {
        form = new TMainForm;
        form->Dialogs->MessageHook = [](const QString&, TMessageDialog&) {};
    }
    CutWholeArea(*form, figures);
    return *form;
}

void BM_DragStep(benchmark::State& state) {
    TMainForm& form = LargestBoard(static_cast<std::int32_t>(state.range(0)));
    const HPos start = form.BoardFigures.Items(0).Items(0);
    const int y = start.Y * CellPixels + 12;
    int x = start.X * CellPixels + 12;
    form.AreaImageMouseDown(nullptr, TMouseButton::mbLeft, x, y);
    for (auto _ : state) {
        x += CellPixels; // the next cell: one move, one repaint
        form.AreaImageMouseMove(nullptr, x, y);
        if (x > 600)
            x -= CellPixels * 24;
    }
    form.EndDrag();
    FrameRatio(state);
}
BENCHMARK(BM_DragStep)->Arg(20)->Arg(195);

void BM_DragStepPlain(benchmark::State& state) {
    // The same step and the same boxes painted, every figure blue, by hand.
    TMainForm& form = LargestBoard(static_cast<std::int32_t>(state.range(0)));
    const HPos start = form.BoardFigures.Items(0).Items(0);
    const std::int32_t y = start.Y;
    std::int32_t x = start.X;
    form.PressAt(start, TMouseButton::mbLeft);
    form.DrawBoard(form.BoardFigures);
    const HFigura& held = form.HeldFigure();
    const QRect board(0, 0, BoardPixelWidth, BoardPixelHeight);
    for (auto _ : state) {
        ++x;
        const QRect before = BoardDrawing::FigureRect(held);
        if (form.PointerAt(HPos(x, y))) {
            const QRegion dirty = (QRegion(before) + BoardDrawing::FigureRect(held)) & board;
            QImage& canvas = form.AreaImage->Canvas();
            for (const QRect& area : dirty) {
                BoardDrawing::PaintGrid(canvas, area);
                for (std::int32_t i = 0; i < form.BoardFigures.Count(); ++i)
                    BoardDrawing::PaintFigure(canvas, form.FishkaImage->Image(),
                                              form.BoardFigures.Items(i), area);
            }
            form.AreaImage->update(dirty);
        }
        if (x * CellPixels + 12 > 600)
            x -= 24;
    }
    form.EndDrag();
    FrameRatio(state);
}
BENCHMARK(BM_DragStepPlain)->Arg(20)->Arg(195);

void BM_AssemblyCheck(benchmark::State& state) {
    TMainForm& form = LargestBoard(static_cast<std::int32_t>(state.range(0)));
    const HFigura& pattern = form.SampleFigures.Items(0);
    bool assembled = false;
    for (auto _ : state) {
        assembled = form.IsAssembled(pattern);
        benchmark::DoNotOptimize(assembled);
    }
    if (!assembled)
        state.SkipWithError("the solved board was not recognised");
    FrameRatio(state);
}
BENCHMARK(BM_AssemblyCheck)->Arg(20)->Arg(195);

} // namespace

TESSARIN_QT_BENCHMARK_MAIN()
