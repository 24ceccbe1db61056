#pragma once
// When the game asks for a rating after a finished game: once early (a win streak, a third win
// or a hard ordinary game), once more after more than a day and more than five further wins,
// never after an answer to the second prompt. The count of prompts and a stamp of the date and
// win count at the last change are kept in the key/value store.
#include <functional>

#include "play/common/SingletonHolder.h"
#include "runtime/time/Clock.h"

namespace sudoku {

class SudokuGame;

class MgrRate : public SingletonHolder<MgrRate> {
public:
    static constexpr const char* TypeName = "MgrRate";
    static constexpr const char* RATE_APPEAR_STEP_KEY = "RATE_APPEAR_STEP_KEY";
    static constexpr const char* RATE_APPEAR_TIME_KEY = "RATE_APPEAR_TIME_KEY";

    struct RateStamp {
        runtime::DateTime time;
        int wins = 0;
    };

    void Init(std::function<void()> callback) override;
    // Counts the prompt when it answers yes; the caller then opens the pop-up.
    bool ShouldShowRate(const SudokuGame* game);
    void AdvanceRateStep();
    RateStamp ReadRateStamp() const;
    int Step();

private:
    friend class SingletonHolder<MgrRate>;
    MgrRate() = default;
    void SetStep(int value);
    static runtime::DateTime Today();

    int step = -1;
};

}  // namespace sudoku
