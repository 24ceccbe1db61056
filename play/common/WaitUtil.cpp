/*
 * Each wait is a coroutine paired with a starter that hands it to StartRoutine. The blocking ones
 * raise an input hold first, wait, release the hold and then run the end action.
 */
#include "play/common/WaitUtil.h"

#include "ui/framework/MgrInput.h"

namespace sudoku {

// Parameters are taken by value, so they live in the coroutine's own frame; references could
// dangle once the caller has gone on.
runtime::Routine WaitUtil::WaitSecondsRoutine(double seconds, bool block, std::function<void()> endAction) {
    // Freed with the routine, however it ends.
    InputHold hold = block ? InputHold::Raise() : InputHold();
    co_await runtime::seconds(seconds);
    // Released before the action, so that the action does not run under this wait's own block.
    hold.Release();
    if (endAction) endAction();
}

runtime::Routine WaitUtil::WaitRealSecondsRoutine(double seconds, bool block, std::function<void()> endAction) {
    InputHold hold = block ? InputHold::Raise() : InputHold();
    co_await runtime::realSeconds(seconds);
    hold.Release();
    if (endAction) endAction();
}

runtime::Routine WaitUtil::WaitFramesRoutine(int frames, bool block, std::function<void()> endAction) {
    InputHold hold = block ? InputHold::Raise() : InputHold();
    // With 0 frames the loop is skipped and the action follows without a pause.
    for (int i = 0; i < frames; ++i) co_await runtime::nextFrame();
    hold.Release();
    if (endAction) endAction();
}

// Waits the given frames first, then tests the condition once a frame. An empty condition counts
// as met, and there is no time limit.
runtime::Routine WaitUtil::WaitConditionRoutine(int frames, std::function<bool()> condition,
                                                std::function<void()> endAction) {
    for (int i = 0; i < frames; ++i) co_await runtime::nextFrame();
    while (condition && !condition()) co_await runtime::nextFrame();
    if (endAction) endAction();
}

void WaitUtil::WaitSeconds(double seconds, bool block, std::function<void()> endAction) {
    StartRoutine(WaitSecondsRoutine(seconds, block, std::move(endAction)));
}

void WaitUtil::WaitRealSeconds(double seconds, bool block, std::function<void()> endAction) {
    StartRoutine(WaitRealSecondsRoutine(seconds, block, std::move(endAction)));
}

void WaitUtil::WaitFrames(int frames, bool block, std::function<void()> endAction) {
    StartRoutine(WaitFramesRoutine(frames, block, std::move(endAction)));
}

void WaitUtil::WaitCondition(int frames, std::function<bool()> condition, std::function<void()> endAction) {
    StartRoutine(WaitConditionRoutine(frames, std::move(condition), std::move(endAction)));
}

}  // namespace sudoku
