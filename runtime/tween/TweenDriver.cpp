#include "runtime/tween/TweenDriver.h"

#include "runtime/core/Engine.h"

#include <memory>

namespace runtime {
namespace {

// Which engine steps the main manager. The hook holds the token, so the token expires
// when that engine (and its hooks) is gone or the hook is removed.
struct MainDriver {
    Engine* engine = nullptr;
    int hook = 0;
    int dueHook = 0;
    std::weak_ptr<int> token;
};

MainDriver& mainDriver() {
    static MainDriver driver;
    return driver;
}

int addHook(Engine& engine, TweenManager& manager, std::shared_ptr<int> token) {
    return engine.addFrameHook(FramePhase::BeforeUpdate, "tweens", [&engine, &manager, token] {
        const Time& time = engine.time();
        manager.update(static_cast<float>(time.deltaTime()), static_cast<float>(time.unscaledDeltaTime()));
        if (manager.anyPlaying()) engine.wakeWithin(0.0);
    });
}

}  // namespace

int attachTweens(Engine& engine, TweenManager& manager) {
    if (&manager != &TweenManager::main()) return addHook(engine, manager, nullptr);
    MainDriver& driver = mainDriver();
    if (!driver.token.expired()) {
        if (driver.engine == &engine) return driver.hook;
        // One engine at a time steps the main manager: the newer one takes it over.
        driver.engine->removeFrameHook(driver.hook);
        driver.engine->removeFrameHook(driver.dueHook);
    } else if (driver.engine) {
        // The engine that stepped these tweens is gone, and with it the world their
        // callbacks refer to: they end without a word rather than run in the next one.
        manager.clear();
    }
    auto token = std::make_shared<int>(0);
    driver.engine = &engine;
    driver.token = token;
    driver.hook = addHook(engine, manager, token);
    // A tween made during the frame, after the step above, moves from the next frame: a
    // resting window must not sleep through it.
    driver.dueHook = engine.addFrameHook(FramePhase::EndOfFrame, "tweens due", [&engine, &manager, token] {
        if (manager.anyPlaying()) engine.wakeWithin(0.0);
    });
    return driver.hook;
}

void ensureTweensDriven() {
    if (!mainDriver().token.expired()) return;
    if (Engine* engine = Engine::current()) attachTweens(*engine);
}

}  // namespace runtime
