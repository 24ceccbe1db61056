#pragma once
// The play statistics of one kind of game: games ended, wins, perfect wins, losses by
// mistakes and by giving up, streaks, win rate, winning times, and the win rates of the
// recent 7 and 30 days from one entry per day on which games ended.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/puzzle/GameCompleteInfo.h"
#include "play/model/GameResult.h"
#include "runtime/json/Record.h"
#include "runtime/time/Clock.h"

namespace sudoku {

struct WinRateData {
    int year = 0, month = 0, day = 0, totalGameCount = 0, winCount = 0;
    WinRateData() = default;
    explicit WinRateData(const runtime::DateTime& date) : year(date.year), month(date.month), day(date.day) {}
    // Days since the civil epoch of this entry's date.
    long long DayNumber() const;
    RUNTIME_RECORD(WinRateData, year, month, day, totalGameCount, winCount)
};

struct Statistics {
    static constexpr float NoBestTime = 1000000.0f;

    int endgameCount = 0;
    int winCount = 0;
    int perfectGameCount = 0;
    int fail_mistakeCount = 0;
    int fail_unCompleteCount = 0;
    int winStreak = 0;
    int maxWinStreak = 0;
    float winRate = 0;
    float avgTime = 0;
    float bestTime = NoBestTime;
    float winRate_7 = 0;
    float winRate_30 = 0;
    std::vector<WinRateData> winRateDataList;

    // Counts one ended game on the given day.
    void AddRecord(const GameCompleteInfo& info, GameResult kind, const runtime::DateTime& today);
    void ResetRecord();
    // Win fraction of the entries at most `days` days before today; cut is the newest entry
    // that is older (-1 for none). 0 when no game counts.
    float WinRateOfDays(int days, const runtime::DateTime& today, int& cut) const;
    static long long DaysBetween(const runtime::DateTime& a, const runtime::DateTime& b);

    RUNTIME_RECORD(Statistics, endgameCount, winCount, perfectGameCount, fail_mistakeCount, fail_unCompleteCount,
                   winStreak, maxWinStreak, winRate, avgTime, bestTime, winRate_7, winRate_30, winRateDataList)
};

}  // namespace sudoku
