// SPDX-License-Identifier: GPL-3.0-or-later
// Pictures of known size, and the pool that keeps them for the whole run
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

// A picture of known size.
class TGraphic {
public:
    virtual ~TGraphic() = default;
    virtual std::int32_t Width() const = 0;
    virtual std::int32_t Height() const = 0;

protected:
    TGraphic() = default;
    TGraphic(const TGraphic&) = default;
    TGraphic& operator=(const TGraphic&) = default;
};

// The pictures of the sets live for the whole run and are shared by every copy of a set, so
// no copy may free them. The pool owns them instead and frees them at exit. Any thread may
// keep a picture.
TGraphic* KeepGraphic(std::unique_ptr<TGraphic> graphic);
// Frees every kept picture at once; for tests and the fuzz target between runs.
void ReleaseKeptGraphics();
// How many pictures the pool holds.
std::size_t KeptGraphicCount();
