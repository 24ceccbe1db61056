/*
 * Measures the screen and its safe area on the first read of any figure and answers later reads
 * from that one cached record.
 */
#include "ui/theme/SafeArea.h"

#include "runtime/screen/Screen.h"

namespace sudoku {

// Null means not measured yet; Get fills it and Reset empties it.
SafeArea::Figures* SafeArea::cache_ = nullptr;

struct SafeArea::Figures {
    float screenWidth = 0, screenHeight = 0;
    float x = 0, y = 0, width = 0, height = 0;
    float yMin = 0, yMax = 0, topHeight = 0, bottomHeight = 0;
};

const SafeArea::Figures& SafeArea::Get() {
    if (!cache_) {
        Figures f;
        f.screenWidth = static_cast<float>(runtime::Screen::width());
        f.screenHeight = static_cast<float>(runtime::Screen::height());
        const runtime::ScreenRect area = runtime::Screen::safeArea();
        f.x = area.x;
        f.y = area.y;
        f.width = area.width;
        f.height = area.height;
        f.yMin = f.y;
        f.yMax = f.y + f.height;
        // On a screen 2400 high with an area from y 60 and height 2240, yMax is 2300, the top band
        // 100 and the bottom band 60.
        f.topHeight = f.screenHeight - f.yMax;
        f.bottomHeight = f.y;
        cache_ = new Figures(f);
    }
    return *cache_;
}

// Ends the life of the record Get refers to, which is why the public readers hand out copies of
// single numbers.
void SafeArea::Reset() {
    delete cache_;
    cache_ = nullptr;
}

float SafeArea::ScreenWidth() { return Get().screenWidth; }
float SafeArea::ScreenHeight() { return Get().screenHeight; }
float SafeArea::Save_x() { return Get().x; }
float SafeArea::Save_y() { return Get().y; }
float SafeArea::Save_width() { return Get().width; }
float SafeArea::Save_height() { return Get().height; }
float SafeArea::Save_yMin() { return Get().yMin; }
float SafeArea::Save_yMax() { return Get().yMax; }
float SafeArea::Save_Top_Height() { return Get().topHeight; }
float SafeArea::Save_Bottom_Height() { return Get().bottomHeight; }

}  // namespace sudoku
