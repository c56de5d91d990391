#include "platform/Graphic.h"

#include <vector>

namespace {

std::vector<std::unique_ptr<TGraphic>>& Pool() {
    static std::vector<std::unique_ptr<TGraphic>> pool;
    return pool;
}

} // namespace

TGraphic* KeepGraphic(std::unique_ptr<TGraphic> graphic) {
    if (!graphic)
        return nullptr;
    Pool().push_back(std::move(graphic));
    return Pool().back().get();
}

void ReleaseKeptGraphics() {
    Pool().clear();
}

std::size_t KeptGraphicCount() {
    return Pool().size();
}
