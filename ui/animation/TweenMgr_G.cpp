#include "ui/animation/TweenMgr_G.h"

#include <algorithm>

#include "runtime/core/Engine.h"
#include "runtime/log/Log.h"

namespace sudoku::Tweening {

TweenMgr_G& TweenMgr_G::instance() {
    if (TweenMgr_G* live = instance_.get()) return *live;
    runtime::Engine* engine = runtime::Engine::current();
    if (!engine) {
        // Nothing to step actions without an engine; a bare manager keeps callers safe.
        static TweenMgr_G detached;
        runtime::logError("TweenMgr_G used without an engine; its actions are not stepped");
        return detached;
    }
    runtime::GameObject* host = engine->scene().createObject("TweenMgr_G");
    TweenMgr_G* mgr = host->addComponent<TweenMgr_G>();
    instance_ = runtime::Handle<TweenMgr_G>(mgr);
    return *mgr;
}

bool TweenMgr_G::exists() { return static_cast<bool>(instance_); }

void TweenMgr_G::awake() {
    // Stepped before the components update, so an action made during a frame moves from the
    // next one whatever the order of the components.
    runtime::Handle<TweenMgr_G> self(this);
    hook_ = engine().addFrameHook(runtime::FramePhase::BeforeUpdate, "TweenMgr_G", [self] {
        if (TweenMgr_G* live = self.get()) live->StepFrame(static_cast<float>(live->engine().time().deltaTime()));
    });
}

void TweenMgr_G::onDestroy() {
    if (hook_) engine().removeFrameHook(hook_);
    hook_ = 0;
}

void TweenMgr_G::RegistTween(const TweenActionPtr& action) {
    if (action) toAddTweens.push_back(action);
}

void TweenMgr_G::DisregistTween(const TweenActionPtr& action) {
    if (action) toRemoveTweens.push_back(action);
}

void TweenMgr_G::StepFrame(float scaledDelta) {
    if (!toAddTweens.empty()) {
        tweens.insert(tweens.end(), toAddTweens.begin(), toAddTweens.end());
        toAddTweens.clear();
    }
    if (!toRemoveTweens.empty()) {
        for (const TweenActionPtr& gone : toRemoveTweens) {
            auto it = std::find(tweens.begin(), tweens.end(), gone);
            if (it != tweens.end()) tweens.erase(it);
        }
        toRemoveTweens.clear();
    }
    if (isPause || tweens.empty()) return;
    frameInterval = scaledDelta;
    // Callbacks only touch the pending lists, so the list walked stays as it is.
    for (std::size_t i = 0; i < tweens.size(); ++i) {
        TweenActionPtr action = tweens[i];
        if (action->IsTargetDestroyed()) {
            toRemoveTweens.push_back(action);
            runtime::logInfo("warning: {}: its object was destroyed while tweening", action->TypeName());
        } else {
            StepTween(frameInterval, action);
        }
    }
}

void TweenMgr_G::StepTween(float dt, const TweenActionPtr& action) {
    action->Advance(dt);
    if (action->IsFinished()) {
        action->Complete();
        toRemoveTweens.push_back(action);
    } else {
        action->Apply(action->Evaluate());
    }
}

}  // namespace sudoku::Tweening
