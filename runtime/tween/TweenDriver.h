#pragma once
// Steps a tween manager once per frame from an engine, before the components update, with
// the frame's scaled and unscaled time; so a tween made during a frame moves from the next.
//
// The main manager is attached to the current engine by the first shortcut tween made
// (tweens::...), and again to a later engine once the first is gone; attaching it by hand
// as well is harmless (an engine steps it once). Tweens left over from an engine that is
// gone are dropped silently when the next engine takes the manager.
#include "runtime/tween/TweenManager.h"

namespace runtime {

class Engine;

// Returns the frame hook's id (Engine::removeFrameHook takes it off again).
int attachTweens(Engine& engine, TweenManager& manager = TweenManager::main());
// Attaches the main manager to Engine::current() unless a living engine already steps it.
void ensureTweensDriven();

}  // namespace runtime
