#pragma once
// What the store's pop-ups share: they hold the game clock while open, their panel and title
// take the theme's colours, and those that pay for a watched video say so when none is there.
#include <functional>
#include <string>

#include "ui/framework/BasePop.h"

namespace sudoku {

// A pop-up over the play page: the game clock stops while it shows and goes on once it has gone.
class GameClockPop : public BasePop {
public:
    void OnShow(const UIParam& param) override;
    void OnHideEnd() override;
};

// The panel, its title bar and the title in the theme's colours.
void TintStorePopFrame(BasePop& pop, ThemeId theme);

// Plays a rewarded video for `placement`; `onWatched` runs when it closes after being watched to
// the end (never for one closed early). With no video ready a toast says so and nothing runs.
void PlayVideoForReward(const std::string& placement, std::function<void()> onWatched);

}  // namespace sudoku
