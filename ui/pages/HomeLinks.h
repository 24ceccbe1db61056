#pragma once
// Where the home screen meets screens of other areas that this build does not have yet: the
// difficulty choice, the trophy room and the store. Each is a replaceable function that the owning area sets when its screen exists;
// until then a tap says plainly, in the player's language, that the feature is not available.
#include <functional>
#include <string>

namespace sudoku {

class CtrPageHome;

struct HomeLinks {
    // The difficulty choice panel, given the home page.
    static inline std::function<void(CtrPageHome&)> ShowDifficultySelect;
    // The store pop-up, shown after a frame.
    static inline std::function<void()> OpenStore;

    // A short toast in the player's language; `what` names the feature in the log.
    static void ShowNotAvailable(const std::string& what);
    // Runs the link, or says that the feature is not available.
    static void Run(const std::function<void()>& link, const std::string& what);

    // Back to a build without those screens (tests).
    static void Reset() {
        ShowDifficultySelect = nullptr;
        OpenStore = nullptr;
    }
};

}  // namespace sudoku
