#pragma once
// Runs an action after a delay in game seconds, real seconds or frames, or once a condition
// holds, optionally with input blocked meanwhile. The waits run on the managers' routine host,
// so they outlive the page that started them.
#include <functional>

#include "play/common/SingletonHolder.h"
#include "runtime/routine/Routine.h"

namespace sudoku {

class WaitUtil : public SingletonHolder<WaitUtil> {
public:
    static constexpr const char* TypeName = "WaitUtil";

    void WaitSeconds(double seconds, bool block, std::function<void()> endAction);
    void WaitRealSeconds(double seconds, bool block, std::function<void()> endAction);
    void WaitFrames(int frames, bool block, std::function<void()> endAction);
    void WaitCondition(int frames, std::function<bool()> condition, std::function<void()> endAction);

    // The routines, built without being started.
    static runtime::Routine WaitSecondsRoutine(double seconds, bool block, std::function<void()> endAction);
    static runtime::Routine WaitRealSecondsRoutine(double seconds, bool block, std::function<void()> endAction);
    static runtime::Routine WaitFramesRoutine(int frames, bool block, std::function<void()> endAction);
    static runtime::Routine WaitConditionRoutine(int frames, std::function<bool()> condition,
                                                 std::function<void()> endAction);

private:
    friend class SingletonHolder<WaitUtil>;
    WaitUtil() = default;
};

}  // namespace sudoku
