#pragma once
// The record that travels with a game from its creation to its end: the puzzle, the player's
// settings when it began, how often the player paused, continued, restarted and used the
// tools, how the wrong digits fell, and at the end success, mistakes, time and the moment.
// Its JSON text (members in declaration order) is stored beside the saved game and sent with
// the game-end event.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/puzzle/PuzzleTypes.h"
#include "runtime/json/Record.h"

namespace sudoku {

// A local date and time as the record keeps it.
struct MyDateDtime {
    std::int32_t y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
    RUNTIME_RECORD(MyDateDtime, y, mo, d, h, mi, s)
};

// What a record copies when a game is made: the version code and the ten settings (the
// settings again when it is restarted).
struct CompleteInfoSettings {
    // The application's version code at that moment: its version text and "(" build revision
    // in hex ")".
    std::string versionCode;
    std::int32_t theme = 0;
    bool sound = true, vibration = true, timer = true, mistakeLimit = true, numberFirst = false,
         regionHighlight = true, highlightSameNumbers = true, autoHideCompleteNum = true, autoClearWrongNote = true;
};

class GameCompleteInfo {
public:
    GameCompleteInfo() = default;
    static GameCompleteInfo Create(std::int32_t puzzleId, SudokuType type, PuzzleSource source, Difficulty difficulty,
                                   const CompleteInfoSettings& settings);

    void SetDate(std::int32_t year, std::int32_t month, std::int32_t day);
    void SetActiID(std::int32_t id) { actiID = id; }
    void SetPuzzleID(std::int32_t id) { puzzleID = id; }

    // One classified digit: code = cell index x 10 + outcome (2 right, 1 wrong without a
    // clash, 0 wrong with a clash).
    void RecordFill(std::int32_t fillCode);
    // Closes the record at the end of a game: success, mistakes and time in seconds, the
    // application's version code and the local moment now.
    void Finish(bool won, std::int32_t mistakesAtEnd, std::int32_t secondsAtEnd, const MyDateDtime& now,
                const std::string& versionCode);
    // For a restarted game: time, mistakes and every counter to zero, settings read again.
    void ResetCounters(const CompleteInfoSettings& settings);

    std::string ToJsonText() const { return runtime::json::toText(*this); }
    // None (logged) when the text is not such a record.
    static std::optional<GameCompleteInfo> FromJsonText(std::string_view text);

    std::int32_t id = 0;
    std::int32_t sourceID = 0;
    std::int32_t diffID = 0;
    std::int32_t typeID = 0;
    bool success = false;
    std::string vCodeStart;
    std::int32_t year = -1, month = -1, day = -1;
    std::int32_t actiID = 1;
    std::int32_t puzzleID = 1;
    std::int32_t time = 0;
    std::int32_t mistakes = 0;
    std::optional<MyDateDtime> upTime;
    std::optional<std::string> vCodeEnd;
    std::int32_t lobbyContinue = 0;
    std::int32_t pauseTime = 0;
    std::int32_t pauseContinue = 0;
    std::int32_t pauseRestart = 0;
    std::int32_t wrongfill_noConflict = 0;
    std::int32_t wrongfill_conflict = 0;
    std::int32_t wrongfill_try = 0;
    std::int32_t hint_ad = 0;
    std::int32_t hint_fill = 0;
    std::int32_t noteOnOFF = 0;
    std::int32_t auto_ad = 0;
    std::int32_t auto_fill = 0;
    std::int32_t undo_right = 0;
    std::int32_t set_theme = 0;
    bool set_sound = true, set_vibration = true, set_timer = true, set_ml = true, set_nf = false, set_ha = true,
         set_hsn = true, set_ahcn = true, set_acwn = true;
    bool useCheatAutoPencil = false;
    bool useCheatYCZ = false;
    std::int32_t useCheatAutoFillCount = 0;
    std::int32_t leastWrongUnConflictIndex = -1;

    RUNTIME_RECORD(GameCompleteInfo, id, sourceID, diffID, typeID, success, vCodeStart, year, month, day, actiID,
                   puzzleID, time, mistakes, upTime, vCodeEnd, lobbyContinue, pauseTime, pauseContinue, pauseRestart,
                   wrongfill_noConflict, wrongfill_conflict, wrongfill_try, hint_ad, hint_fill, noteOnOFF, auto_ad,
                   auto_fill, undo_right, set_theme, set_sound, set_vibration, set_timer, set_ml, set_nf, set_ha,
                   set_hsn, set_ahcn, set_acwn, useCheatAutoPencil, useCheatYCZ, useCheatAutoFillCount,
                   leastWrongUnConflictIndex)

private:
    void CopySettings(const CompleteInfoSettings& settings);
};

}  // namespace sudoku
