#pragma once
// The tutorial's texts, one per guided step, and the colour of its highlight frame. Steps 2 to
// 4 are put together from translated pieces, so every language reads naturally.
#include <array>
#include <string>

#include "runtime/render/Color.h"

namespace sudoku {

struct GuideTips {
    static constexpr const char* stepColor = "#7e93e6";
    static constexpr std::array<const char*, 5> tips = {
        "Click to select an empty cell first.",
        "All numbers in a row should be unique.\nSo place 5 into the cell.",
        "All numbers in a column should be unique.\nSo place 8 into the cell.",
        "All numbers in a 3*3 block should be unique.\nSo place 7 into the cell.",
        "Well done! Try it yourself now!",
    };
    // The text of step 1 to 5 in the current language; empty (logged) for any other step.
    static std::string TipText(int step);
    static runtime::Color StepColor();
};

}  // namespace sudoku
