#pragma once
// What the store's pop-ups share: they hold the game clock while open, their panel and title
// take the theme's colours, those that pay for a watched video say so when none is there, and the
// full-screen ones slide in from the right over a mask of their own.
#include <functional>
#include <string>

#include "runtime/core/Handle.h"
#include "ui/framework/BasePop.h"

namespace runtime {
class CanvasGroup;
}

namespace sudoku {

// A full-screen pop-up's own dimming "mask" that fades in while its "Content" slides in from the
// right, and both go out the same way.
class MaskedSlideIn {
public:
    // Finds the mask (given a canvas group to fade) and the content in the pop-up's tree; logs
    // what `owner`'s tree lacks.
    void Bind(runtime::GameObject* tree, const std::string& owner);
    // Without content the animation has nothing to move: `complete` runs at once.
    void Show(float seconds, UIAction complete);
    void Hide(float seconds, UIAction complete);
    void SetMaskActive(bool active);

    runtime::CanvasGroup* mask() const { return mask_.get(); }
    runtime::GameObject* content() const { return content_.get(); }

private:
    runtime::Handle<runtime::CanvasGroup> mask_;
    runtime::Handle<runtime::GameObject> content_;
};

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
