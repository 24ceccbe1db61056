#pragma once
// The screen the interface is laid out on: its size in pixels, its density and the safe area
// (the part not covered by notches and rounded corners). On the desktop the presenter keeps it
// equal to the window, or, for a window wider than the portrait reference shape, to a portrait
// area in the middle of it (pillarbox: the sides show the backdrop colour); headless runs and
// tests set it.
#include "runtime/render/Color.h"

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

    // Sizes below 1 are taken as 1, so layout never divides by zero. The window is as big.
    static void setSize(int width, int height);

    // The window (or offscreen picture) the screen sits in. A window wider than the reference
    // shape (9:16) holds a screen of that shape, as tall as the window, in its middle; any other
    // window is the screen.
    static void setWindowSize(int width, int height);
    static int windowWidth();
    static int windowHeight();
    // Where the screen's left edge is in the window, in pixels (0 without pillarbox).
    static int offsetX();
    // The colour of the bands beside a pillarboxed screen: the page background.
    static Color backdrop();
    static void setBackdrop(const Color& color);
    static void setDpi(float dpi);
    static void setSafeArea(const ScreenRect& area);
    // Back to the whole screen.
    static void resetSafeArea();
    // The width of the reference shape for a given height.
    static int portraitWidth(int height);

    // Back to the defaults: 540 x 960 at 160 dpi (tests start from here).
    static void reset();

    // Grows by one on every change, so canvases can cheaply see that layout must be redone.
    static unsigned version();
};

}  // namespace runtime
