#pragma once
// The screen's size and the part of it not covered by notches and system bars, in screen
// pixels, with the heights of the covered bands above and below. Computed once, when any
// figure is first read, and kept for the whole run: a later rotation or resize does not
// change them.
namespace sudoku {

class SafeArea {
public:
    static float ScreenWidth();
    static float ScreenHeight();
    // Left edge, bottom edge (from the bottom of the screen), width and height.
    static float Save_x();
    static float Save_y();
    static float Save_width();
    static float Save_height();
    static float Save_yMin();
    static float Save_yMax();
    // The covered band at the top and at the bottom.
    static float Save_Top_Height();
    static float Save_Bottom_Height();

    // Forgets the figures so that the next read measures again (a new run, or a test).
    static void Reset();

private:
    struct Figures;
    static const Figures& Get();
    static Figures* cache_;
};

}  // namespace sudoku
