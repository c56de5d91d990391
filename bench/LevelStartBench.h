// SPDX-License-Identifier: GPL-3.0-or-later
// Level-start benchmarks of one pattern, timed against one frame
#pragma once

#include "model/HFigura.h"

#include <cstdint>
#include <string>

// Registers the level-start benchmarks of one pattern cut into n figures: the cut, the turn
// and the scatter, as the game deals a level. "<name>/seeds" cycles through the seeds
// 1-200; "<name>/worst" repeats the seed among them that made the search try the most.
// Counters: frame = time of one start / 16.7 ms; tries, ranOut, fallback = per start.
void RegisterLevelStart(const std::string& name, const HFigura& pattern, std::int32_t n);
