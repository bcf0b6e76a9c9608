/*
 * Keeps the screen's size, safe area and density in one engine slot, which the getters read afresh
 * at each call.
 */
#include "engine/system/screen.h"

#include "engine/engine.h"

namespace engine {

namespace {

struct ScreenState {
    int width = 540;
    int height = 960;
    std::optional<Rect> safeArea;
    float dpi = 200;
};

ScreenState& State() { return Engine::Slot<ScreenState>(); }

}  // namespace

int Screen::Width() { return State().width; }
int Screen::Height() { return State().height; }
Vec2 Screen::Size() { return {Width(), Height()}; }
Rect Screen::SafeArea() { return State().safeArea.value_or(Rect::FromMinMax({}, Size())); }
float Screen::Dpi() { return State().dpi; }

void Screen::Resize(int width, int height) {
    State().width = std::max(width, 1);
    State().height = std::max(height, 1);
    // An area measured for the old size may not fit the new one, so `SetSafeArea` has to follow
    // `Resize`, not precede it.
    State().safeArea.reset();
}

void Screen::SetSafeArea(const Rect& area) { State().safeArea = area; }
void Screen::SetDpi(float dpi) { State().dpi = dpi; }

}  // namespace engine
