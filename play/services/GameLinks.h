#pragma once
// Where the game flow meets services of other areas (daily calendar, activity, analytics, the
// play page). Each is a replaceable function with the behaviour the game needs when that area
// is absent, so flows run and can be observed before those areas are in place.
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/puzzle/PuzzleTypes.h"
#include "runtime/time/Clock.h"

namespace sudoku {

class SudokuGame;

struct GameLinks {
    using Params = std::vector<std::pair<std::string, std::string>>;

    // The daily calendar keeps the state of each day's puzzle.
    static inline std::function<void(int year, int month, int day, SaveState)> RecordDailyState;
    // The activity keeps the state of each of its puzzles.
    static inline std::function<void(int puzzleID, SaveState)> RecordActivityState;
    // The save slot of the running activity, its id and the pictures obtained so far.
    static inline std::function<int()> ActivitySlot = [] { return 1; };
    static inline std::function<int()> ActivityId = [] { return 1; };
    static inline std::function<int()> ObtainedSpriteCount = [] { return 0; };
    // Today's date by the daily calendar.
    static inline std::function<runtime::DateTime()> Today = [] { return runtime::Clock::localNow(); };
    // Game analytics events with their parameters in order.
    static inline std::function<void(const std::string& name, const Params&)> LogEvent;
    // Shows a game on the play page; onShown runs once it is shown. Until the play page is in
    // place no game is shown, and onShown never runs.
    static inline std::function<void(SudokuGame&, std::function<void()> onShown)> ShowInPlayPage;

    // Back to the stand-alone behaviour (tests).
    static void Reset() {
        RecordDailyState = nullptr;
        RecordActivityState = nullptr;
        ActivitySlot = [] { return 1; };
        ActivityId = [] { return 1; };
        ObtainedSpriteCount = [] { return 0; };
        Today = [] { return runtime::Clock::localNow(); };
        LogEvent = nullptr;
        ShowInPlayPage = nullptr;
    }
};

}  // namespace sudoku
