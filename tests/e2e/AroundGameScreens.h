#pragma once
// Where the screens around a game hang in the interface tree, for the tests that play through
// them by taps.

namespace sudoku::shelltest {

inline constexpr const char* Choice = "UIRoot/CanvasThrowaway/UIDifficultySelect/bg/";
inline constexpr const char* Pause = "UIRoot/CanvasPopup/PopPause/";
inline constexpr const char* Over = "UIRoot/CanvasPopup/PopGameOver/";
inline constexpr const char* Result = "UIRoot/CanvasPage/PageResult/";

}  // namespace sudoku::shelltest
