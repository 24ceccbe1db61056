/*
 * Keeps the screen's measurements in one process-wide state and derives the portrait area inside a
 * wide window. Both size setters go through setBoth(), which clamps the sizes and raises the
 * version when the screen itself changes. Setters that receive the value already held leave the
 * version alone, so that layout is not redone for nothing.
 */
#include "runtime/screen/Screen.h"

#include <algorithm>
#include <optional>

namespace runtime {

namespace {
struct State {
    int width = 540;
    int height = 960;
    int windowWidth = 540;
    int windowHeight = 960;
    Color backdrop = Color::black();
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

namespace {
// The interface is made for 1080 x 1920.
constexpr int kReferenceWidth = 9;
constexpr int kReferenceHeight = 16;

void setBoth(int width, int height, int windowWidth, int windowHeight) {
    // The window size is stored before the early return: widening a window 1080 tall from 1920 to
    // 2000 moves offsetX() from 656 to 696 while the screen, and so the version, stays the same.
    State& s = state();
    s.windowWidth = std::max(1, windowWidth);
    s.windowHeight = std::max(1, windowHeight);
    width = std::max(1, width);
    height = std::max(1, height);
    if (s.width == width && s.height == height) return;
    s.width = width;
    s.height = height;
    ++s.version;
}
}  // namespace

void Screen::setSize(int width, int height) { setBoth(width, height, width, height); }

int Screen::portraitWidth(int height) {
    // Adding half the divisor rounds to the nearest pixel: height 1080 gives (9720 + 8) / 16 =
    // 608.
    return std::max(1, (std::max(1, height) * kReferenceWidth + kReferenceHeight / 2) / kReferenceHeight);
}

void Screen::setWindowSize(int width, int height) {
    const int portrait = portraitWidth(height);
    setBoth(std::min(std::max(1, width), portrait), height, width, height);
}

int Screen::windowWidth() { return state().windowWidth; }
int Screen::windowHeight() { return state().windowHeight; }
int Screen::offsetX() { return std::max(0, (state().windowWidth - state().width) / 2); }
Color Screen::backdrop() { return state().backdrop; }
// The version does not grow, since the colour has no part in the layout.
void Screen::setBackdrop(const Color& color) { state().backdrop = color; }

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
    // The version is carried over and raised; going back to 1 could match a number a canvas has
    // already seen.
    unsigned v = s.version + 1;
    s = State{};
    s.version = v;
}

unsigned Screen::version() { return state().version; }

}  // namespace runtime
