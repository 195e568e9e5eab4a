/*
 * Keeps one shared table from names to drawing functions, seeded with the built-in shapes and
 * looked up on every call.
 */
#include "engine/render/Icons.h"

#include <algorithm>
#include <map>

#include "engine/render/Painter.h"

namespace engine {
namespace {

// The table is created on first call, so registering from another file's static initialiser works.
std::map<std::string, Icons::DrawFn, std::less<>>& Registry() {
    static std::map<std::string, Icons::DrawFn, std::less<>> registry = {
        {"circle", [](Painter& p, Rect r,
                      Color tint) { p.FillCircle(r.Center(), std::min(r.width, r.height) * 0.5f, tint); }},
        {"square", [](Painter& p, Rect r, Color tint) { p.FillRect(r, tint); }},
    };
    return registry;
}

}  // namespace

// Registering an existing name replaces its picture, built-in ones included.
void Icons::Register(std::string name, DrawFn draw) {
    Registry()[std::move(name)] = std::move(draw);
}

bool Icons::Has(std::string_view name) {
    return Registry().find(name) != Registry().end();
}

bool Icons::Draw(std::string_view name, Painter& painter, Rect rect, Color tint) {
    auto it = Registry().find(name);
    if (it == Registry().end()) return false;
    it->second(painter, rect, tint);
    return true;
}

}  // namespace engine
