#pragma once
// Where the screens around a game hang in the interface tree, for the tests that play through
// them by taps.
#include "daily/MgrDailyProgress.h"
#include "runtime/json/Record.h"
#include "runtime/store/KeyValueStore.h"
#include "runtime/time/Clock.h"

namespace sudoku::shelltest {

inline constexpr const char* Choice = "UIRoot/CanvasThrowaway/UIDifficultySelect/bg/";
inline constexpr const char* Pause = "UIRoot/CanvasPopup/PopPause/";
inline constexpr const char* Over = "UIRoot/CanvasPopup/PopGameOver/";
inline constexpr const char* Result = "UIRoot/CanvasPage/PageResult/";

// Today's wins already past the last box, so that no box pop-up covers the result page of
// flows that are about something else.
inline void PassTodaysWinBoxes(runtime::KeyValueStore& store) {
    const runtime::DateTime n = runtime::Clock::localNow();
    ModelDailyProgressData data;
    data.WinCount = 16;
    data.Yesterday = MyDateDtime{n.year, n.month, n.day, n.hour, n.minute, n.second};
    store.setString(MgrDailyProgress::DATA_KEY, runtime::json::toText(data));
}

}  // namespace sudoku::shelltest
