#pragma once
// The screen the interface is laid out on: its size in pixels, its density and the safe area
// (the part not covered by notches and rounded corners). On the desktop the presenter keeps it
// equal to the window; headless runs and tests set it.
namespace runtime {

struct ScreenRect {
    float x = 0, y = 0, width = 0, height = 0;  // pixels, origin lower-left
    bool operator==(const ScreenRect&) const = default;
};

class Screen {
public:
    static int width();
    static int height();
    static float dpi();
    // Defaults to the whole screen; stays the whole screen across resizes until set.
    static ScreenRect safeArea();

    // Sizes below 1 are taken as 1, so layout never divides by zero.
    static void setSize(int width, int height);
    static void setDpi(float dpi);
    static void setSafeArea(const ScreenRect& area);
    // Back to the whole screen.
    static void resetSafeArea();
    // Back to the defaults: 540 x 960 at 160 dpi (tests start from here).
    static void reset();

    // Grows by one on every change, so canvases can cheaply see that layout must be redone.
    static unsigned version();
};

}  // namespace runtime
