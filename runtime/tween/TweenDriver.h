#pragma once
// Steps a tween manager once per frame from an engine, before the components update, with
// the frame's scaled and unscaled time; so a tween made during a frame moves from the next.
#include "runtime/tween/TweenManager.h"

namespace runtime {

class Engine;

// Returns the frame hook's id (Engine::removeFrameHook takes it off again).
int attachTweens(Engine& engine, TweenManager& manager = TweenManager::main());

}  // namespace runtime
