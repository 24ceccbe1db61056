#include "runtime/tween/TweenDriver.h"

#include "runtime/core/Engine.h"

namespace runtime {

int attachTweens(Engine& engine, TweenManager& manager) {
    return engine.addFrameHook(FramePhase::BeforeUpdate, "tweens", [&engine, &manager] {
        const Time& time = engine.time();
        manager.update(static_cast<float>(time.deltaTime()), static_cast<float>(time.unscaledDeltaTime()));
    });
}

}  // namespace runtime
