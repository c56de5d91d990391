// SPDX-License-Identifier: GPL-3.0-or-later
// Repainting the largest board: every cell of a 13 x 15 pattern drawn as a chip, with the
// pattern cut into one figure per cell, into 15 one-row bars, or left whole (the sample).
// Compared with one 60 Hz frame (frame_ratio 1 = the whole frame).

#include "app/MainUnit.h"
#include "boardview/BoardDrawing.h"
#include "boardview/ChipTiles.h"

#include <QApplication>

#include "bench/QtBenchmark.h"

namespace {

enum Cut { EachCell, RowBars, Whole };

POrderList<HFigura> LargestBoard(Cut cut) {
    POrderList<HFigura> figures(100);
    HFigura whole;
    for (std::int32_t y = 1; y <= 15; ++y) {
        HFigura bar;
        for (std::int32_t x = 1; x <= 13; ++x) {
            HFigura cell;
            cell.Add(HPos(x, y));
            if (cut == EachCell)
                figures.Add(cell);
            bar.Add(HPos(x, y));
            whole.Add(HPos(x, y));
        }
        if (cut == RowBars)
            figures.Add(bar);
    }
    if (cut == Whole)
        figures.Add(whole);
    return figures;
}

TMainForm& Form() {
    static TMainForm* form = new TMainForm;
    return *form;
}

// DrawBoard as the game calls it, on the screen's own resolution (1 offscreen).
void BM_DrawBoard(benchmark::State& state) {
    const POrderList<HFigura> figures = LargestBoard(static_cast<Cut>(state.range(0)));
    TMainForm& form = Form();
    for (auto _ : state)
        form.DrawBoard(figures);
    FrameRatio(state);
}
BENCHMARK(BM_DrawBoard)->ArgName("cut")->Arg(EachCell)->Arg(RowBars)->Arg(Whole);

// The same picture for a screen of device pixel ratio 2: four times the pixels.
void BM_DrawBoardRatio2(benchmark::State& state) {
    const POrderList<HFigura> figures = LargestBoard(static_cast<Cut>(state.range(0)));
    const QImage tiles = ChipTiles::Paint(2);
    QImage canvas(800, 900, QImage::Format_RGB32);
    canvas.setDevicePixelRatio(2);
    for (auto _ : state) {
        BoardDrawing::PaintGrid(canvas);
        for (std::int32_t i = 0; i < figures.Count(); ++i)
            BoardDrawing::PaintFigure(canvas, tiles, figures.Items(i));
        benchmark::ClobberMemory();
    }
    FrameRatio(state);
}
BENCHMARK(BM_DrawBoardRatio2)->ArgName("cut")->Arg(EachCell)->Arg(RowBars)->Arg(Whole);

// Drawing the tile strip, done once per screen resolution.
void BM_PaintChipTiles(benchmark::State& state) {
    const int ratio = static_cast<int>(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(ChipTiles::Paint(ratio));
    FrameRatio(state);
}
BENCHMARK(BM_PaintChipTiles)->ArgName("ratio")->Arg(1)->Arg(2);

} // namespace

TESSARIN_QT_BENCHMARK_MAIN()
