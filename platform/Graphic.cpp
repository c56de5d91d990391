// SPDX-License-Identifier: GPL-3.0-or-later
// The pool that keeps the sets' pictures for the whole run
#include "platform/Graphic.h"

#include <mutex>
#include <vector>

namespace {

// Sets load on several threads at once, and each keeps its pictures here.
std::mutex& PoolLock() {
    static std::mutex lock;
    return lock;
}

std::vector<std::unique_ptr<TGraphic>>& Pool() {
    static std::vector<std::unique_ptr<TGraphic>> pool;
    return pool;
}

} // namespace

TGraphic* KeepGraphic(std::unique_ptr<TGraphic> graphic) {
    if (!graphic)
        return nullptr;
    const std::lock_guard<std::mutex> guard(PoolLock());
    Pool().push_back(std::move(graphic));
    return Pool().back().get();
}

void ReleaseKeptGraphics() {
    const std::lock_guard<std::mutex> guard(PoolLock());
    Pool().clear();
}

std::size_t KeptGraphicCount() {
    const std::lock_guard<std::mutex> guard(PoolLock());
    return Pool().size();
}
