#pragma once
// The first-game question over the tutorial puzzle: has the player played Sudoku never, a
// little or often? "Never" leads into the guided steps; the other answers skip the tutorial
// and go home. The answer sets the starting puzzle groups.
#include <functional>

#include "runtime/core/Handle.h"
#include "ui/theme/ThemeId.h"

namespace runtime {
class GameObject;
}

namespace sudoku {

// What the question asks of the play page that shows it; the play page sets these.
struct GuideLinks {
    // Shows or hides the board area under the question.
    static inline std::function<void(bool)> SetCenterVisible;
    // Starts the guided steps on the tutorial puzzle.
    static inline std::function<void()> StartGuideGame;
    // The play page's home action.
    static inline std::function<void()> GoHome;
    static void Reset() {
        SetCenterVisible = nullptr;
        StartGuideGame = nullptr;
        GoHome = nullptr;
    }
};

class CtrGuideUI {
public:
    static constexpr const char* TemplatePath = "UI/PopGuideInCorePlay";
    enum Answer { Never = 1, Have = 2, Often = 3 };

    // Builds the panel under parent from its template; false (logged) without it.
    bool Init(runtime::GameObject* parent);
    void Show(bool on);
    bool ActiveSelf() const;
    void Dispose();
    // The play page passes its theme on.
    void SetTheme(ThemeId theme);
    void OnAnswer(int answer);
    runtime::GameObject* Panel() const { return panel_.get(); }

private:
    runtime::Handle<runtime::GameObject> panel_;
};

}  // namespace sudoku
