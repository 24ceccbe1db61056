/*
 * Fills in the record of one game: its identity and settings at the start, fill counters during
 * play, and the result at the end. Create comes first, RecordFill follows the player's entries,
 * and Finish stores the outcome without touching the counters. ResetCounters prepares the same
 * record for another run of the same puzzle.
 */
#include "engine/puzzle/GameCompleteInfo.h"

#include "runtime/log/Log.h"

namespace sudoku {

GameCompleteInfo GameCompleteInfo::Create(std::int32_t puzzleId, SudokuType type, PuzzleSource source,
                                          Difficulty difficulty, const CompleteInfoSettings& settings) {
    GameCompleteInfo info;
    info.id = puzzleId;
    info.sourceID = static_cast<std::int32_t>(source);
    info.diffID = static_cast<std::int32_t>(difficulty);
    info.typeID = static_cast<std::int32_t>(type);
    info.vCodeStart = settings.versionCode;
    info.CopySettings(settings);
    return info;
}

// Create and ResetCounters share this, so both record the same settings. The version code is not
// among them, which is why a reset keeps the starting version.
void GameCompleteInfo::CopySettings(const CompleteInfoSettings& settings) {
    set_theme = settings.theme;
    set_sound = settings.sound;
    set_vibration = settings.vibration;
    set_timer = settings.timer;
    set_ml = settings.mistakeLimit;
    set_nf = settings.numberFirst;
    set_ha = settings.regionHighlight;
    set_hsn = settings.highlightSameNumbers;
    set_ahcn = settings.autoHideCompleteNum;
    set_acwn = settings.autoClearWrongNote;
}

void GameCompleteInfo::SetDate(std::int32_t y, std::int32_t m, std::int32_t d) {
    year = y;
    month = m;
    day = d;
}

// The code packs cell * 10 + outcome, so 401 means cell 40 with outcome 1.
void GameCompleteInfo::RecordFill(std::int32_t fillCode) {
    const std::int32_t cell = fillCode / 10;
    const std::int32_t outcome = fillCode % 10;
    // This must come before the switch, which overwrites the remembered cell. After 401, a fill of
    // 400 counts as one retry and one conflict and then clears the cell, so a third fill there is
    // no retry.
    if (leastWrongUnConflictIndex != -1 && leastWrongUnConflictIndex == cell) ++wrongfill_try;
    switch (outcome) {
        case 2: leastWrongUnConflictIndex = -1; break;
        case 1:
            leastWrongUnConflictIndex = cell;
            ++wrongfill_noConflict;
            break;
        case 0:
            leastWrongUnConflictIndex = -1;
            ++wrongfill_conflict;
            break;
        default: runtime::logError("reocrd:{}", fillCode); break;
    }
}

void GameCompleteInfo::Finish(bool won, std::int32_t mistakesAtEnd, std::int32_t secondsAtEnd, const MyDateDtime& now,
                              const std::string& versionCode) {
    success = won;
    mistakes = mistakesAtEnd;
    time = secondsAtEnd;
    vCodeEnd = versionCode;
    upTime = now;
}

// Identity, date and starting version stay, as do the result fields success, vCodeEnd and upTime,
// which keep their values until Finish writes them again.
void GameCompleteInfo::ResetCounters(const CompleteInfoSettings& settings) {
    time = 0;
    mistakes = 0;
    lobbyContinue = pauseTime = pauseContinue = pauseRestart = 0;
    wrongfill_noConflict = wrongfill_conflict = wrongfill_try = 0;
    hint_ad = hint_fill = noteOnOFF = auto_ad = auto_fill = undo_right = 0;
    CopySettings(settings);
    useCheatAutoPencil = false;
    useCheatYCZ = false;
    useCheatAutoFillCount = 0;
    // Without this, the first fill of the new run could count as a retry of a cell from the old
    // one.
    leastWrongUnConflictIndex = -1;
}

std::optional<GameCompleteInfo> GameCompleteInfo::FromJsonText(std::string_view text) {
    return runtime::json::fromText<GameCompleteInfo>(text);
}

}  // namespace sudoku
