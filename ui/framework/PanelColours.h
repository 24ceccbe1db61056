#pragma once
// The colour texts that the panel bases use for headers, page backgrounds and pop-up
// backgrounds, one per theme (Day, Night, Eye). The theme table replaces them when it loads.
#include <array>
#include <string>

namespace sudoku {

struct PanelColours {
    std::array<std::string, 3> pageTitle{"#222831FF", "#E8EAEDFF", "#4A3C28FF"};
    std::array<std::string, 3> commonIcon{"#222831FF", "#E8EAEDFF", "#4A3C28FF"};
    std::array<std::string, 3> pageBG{"#F4F6FAFF", "#1B1E24FF", "#F4EAD5FF"};
    std::array<std::string, 3> pop_bg{"#FFFFFFFF", "#2A2E37FF", "#FBF3E2FF"};
    std::array<std::string, 3> pop_title_bg{"#EEF1F6FF", "#343946FF", "#F1E4C8FF"};

    static PanelColours& Current() {
        static PanelColours colours;
        return colours;
    }
};

}  // namespace sudoku
