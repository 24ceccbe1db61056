#pragma once
// Where the home screen meets screens of other areas: the difficulty choice and the store. Each
// starts as the real screen; a test may put a recorder in its place and Reset() puts the real
// one back.
#include <functional>

namespace sudoku {

class CtrPageHome;

struct HomeLinks {
    // The difficulty choice panel, given the home page.
    static std::function<void(CtrPageHome&)> ShowDifficultySelect;
    // The store pop-up.
    static std::function<void()> OpenStore;

    // Back to the real screens.
    static void Reset();
};

}  // namespace sudoku
