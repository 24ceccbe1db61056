#pragma once
// The colour texts that the panel bases use for headers, page backgrounds and pop-up
// backgrounds, one per theme (Day, Night, Eye), taken from the theme colour table when first
// used. Tests and tools may change the copy.
#include <array>
#include <string>

#include "ui/theme/ThemeColors.h"

namespace sudoku {

struct PanelColours {
    std::array<std::string, 3> pageTitle;
    std::array<std::string, 3> commonIcon;
    std::array<std::string, 3> pageBG;
    std::array<std::string, 3> pop_bg;
    std::array<std::string, 3> pop_title_bg;

    static PanelColours FromThemeTable() {
        const ThemeColors& t = ThemeColors::Table();
        return {t.pageTitle, t.commonIcon, t.pageBG, t.pop_bg, t.pop_title_bg};
    }
    static PanelColours& Current() {
        static PanelColours colours = FromThemeTable();
        return colours;
    }
};

}  // namespace sudoku
