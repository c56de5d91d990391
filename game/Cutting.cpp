// SPDX-License-Identifier: GPL-3.0-or-later
// Cutting a level's pattern into its figures by walks over the pattern's cells
#include "game/GameBoard.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace {

constexpr std::int32_t GridColumns = 15;
constexpr std::int32_t GridRows = 17;

bool InGrid(const HPos& cell) {
    return cell.X >= 0 && cell.X < GridColumns && cell.Y >= 0 && cell.Y < GridRows;
}

} // namespace

// The loader keeps patterns inside columns 1-13 and rows 1-15, so every cell and its
// neighbours fall inside the grid. Anything else reads as "no uncut cell" and is never
// written, so a stray cell can only be taken as a walk's start or by the last figure.
std::int32_t TGameBoard::GridAt(const HPos& cell) const {
    return InGrid(cell) ? CutGrid[cell.X][cell.Y] : 0;
}

void TGameBoard::SetGrid(const HPos& cell, std::int32_t value) {
    if (InGrid(cell))
        CutGrid[cell.X][cell.Y] = value;
}

void TGameBoard::CutPattern(std::int32_t n) {
    SolvedFigures.Clear();
    BoardFigures.Clear();
    if (SampleFigures.Count() == 0 || SampleFigures.Items(0).Count() == 0)
        return;

    HFigura work(SampleFigures.Items(0));
    CutLabel = 1;
    const TRect box = work.Bounds();
    CutWidth = std::clamp(box.Right + 2, 0, GridColumns);
    CutHeight = std::clamp(box.Bottom + 2, 0, GridRows);
    for (std::int32_t x = 0; x < CutWidth; ++x)
        for (std::int32_t y = 0; y < CutHeight; ++y)
            CutGrid[x][y] = 0;
    for (std::int32_t i = 0; i < work.Count(); ++i)
        SetGrid(work.Items(i), CutLabel);

    // A count below 1 would divide by zero, one above the cells would run the work figure
    // empty before enough figures exist.
    n = std::clamp(n, 1, work.Count());
    CutSize = work.Count() / n;

    while (SolvedFigures.Count() < n && work.Count() > 0) {
        // Held by pointer: a piece of a large group is only looked at, never copied.
        std::vector<std::unique_ptr<HFigura>> pieces;
        CutFigure.Clear();
        const HPos start = work.Items(Random(work.Count()));
        GrowCutFigure(start);
        work.RemoveList(CutFigure);
        SolvedFigures.Add(CutFigure);

        for (std::int32_t x = 0; x < CutWidth; ++x)
            for (std::int32_t y = 0; y < CutHeight; ++y)
                if (CutGrid[x][y] == CutLabel) {
                    pieces.push_back(std::make_unique<HFigura>(100));
                    FillComponent(HPos(x, y), *pieces.back());
                }

        // Groups cut off from the rest become figures at once, the last found first.
        while (!pieces.empty()) {
            const HFigura& piece = *pieces.back();
            if (piece.Count() <= CutSize) {
                SolvedFigures.Add(piece);
                work.RemoveList(piece);
                for (std::int32_t i = 0; i < piece.Count(); ++i)
                    SetGrid(piece.Items(i), 0);
            }
            pieces.pop_back();
        }
        ++CutLabel;
    }

    if (work.Count() > 0)
        SolvedFigures.Add(work);
    BoardFigures.Assign(SolvedFigures);
}

void TGameBoard::GrowCutFigure(HPos cell) {
    CutFigure.Add(cell);
    SetGrid(cell, 0);
    if (CutFigure.Count() >= CutSize)
        return;
    POrderList<std::int32_t> candidates(Directions);
    while (candidates.Count() > 0) {
        const std::int32_t i = Random(candidates.Count());
        const HPos neighbour = CutFigure.Last() + NeighbourSteps[candidates.Items(i)];
        if (GridAt(neighbour) != 0) {
            GrowCutFigure(neighbour);
            return;
        }
        candidates.Delete(i);
    }
}

void TGameBoard::FillComponent(HPos cell, HFigura& figure) {
    figure.Add(cell);
    SetGrid(cell, CutLabel + 1);
    for (const HPos& step : NeighbourSteps)
        if (GridAt(cell + step) == CutLabel)
            FillComponent(cell + step, figure);
}
