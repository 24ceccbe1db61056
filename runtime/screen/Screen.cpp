#include "runtime/screen/Screen.h"

#include <algorithm>
#include <optional>

namespace runtime {

namespace {
struct State {
    int width = 540;
    int height = 960;
    float dpi = 160.0f;
    std::optional<ScreenRect> safeArea;
    unsigned version = 1;
};
State& state() {
    static State s;
    return s;
}
}  // namespace

int Screen::width() { return state().width; }
int Screen::height() { return state().height; }
float Screen::dpi() { return state().dpi; }

ScreenRect Screen::safeArea() {
    const State& s = state();
    if (s.safeArea) return *s.safeArea;
    return {0, 0, static_cast<float>(s.width), static_cast<float>(s.height)};
}

void Screen::setSize(int width, int height) {
    State& s = state();
    width = std::max(1, width);
    height = std::max(1, height);
    if (s.width == width && s.height == height) return;
    s.width = width;
    s.height = height;
    ++s.version;
}

void Screen::setDpi(float dpi) {
    State& s = state();
    if (s.dpi == dpi) return;
    s.dpi = dpi;
    ++s.version;
}

void Screen::setSafeArea(const ScreenRect& area) {
    State& s = state();
    if (s.safeArea && *s.safeArea == area) return;
    s.safeArea = area;
    ++s.version;
}

void Screen::resetSafeArea() {
    State& s = state();
    if (!s.safeArea) return;
    s.safeArea.reset();
    ++s.version;
}

void Screen::reset() {
    State& s = state();
    unsigned v = s.version + 1;
    s = State{};
    s.version = v;
}

unsigned Screen::version() { return state().version; }

}  // namespace runtime
