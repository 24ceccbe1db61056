#pragma once
// Steps every action of the in-house tweening framework once per frame, in registration
// order, with the frame's scaled time. Actions registered during a frame (also from completion
// callbacks) join at the start of the next; removals wait for it too, so callbacks may make,
// kill or complete actions while the list is walked.
#include <memory>
#include <vector>

#include "runtime/core/Handle.h"
#include "ui/animation/TweenAction.h"
#include "ui/framework/BaseUI.h"

namespace sudoku::Tweening {

class TweenMgr_G : public BaseComponent {
public:
    // The one manager, on an object "TweenMgr_G" of the current engine made on first use (and
    // again for a later engine once the first is gone).
    static TweenMgr_G& instance();
    static bool exists();

    void RegistTween(const TweenActionPtr& action);
    void DisregistTween(const TweenActionPtr& action);
    void StopAllTweens() { isPause = true; }
    void StartAllTweens() { isPause = false; }

    // One frame: the pending lists first, then every action.
    void StepFrame(float scaledDelta);

    bool isPause = false;
    float frameInterval = 0;
    std::vector<TweenActionPtr> tweens;
    std::vector<TweenActionPtr> toAddTweens;
    std::vector<TweenActionPtr> toRemoveTweens;

protected:
    void awake() override;
    void onDestroy() override;

private:
    void StepTween(float dt, const TweenActionPtr& action);
    int hook_ = 0;
    static inline runtime::Handle<TweenMgr_G> instance_;
};

}  // namespace sudoku::Tweening
