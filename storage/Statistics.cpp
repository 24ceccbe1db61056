/*
 * Turns calendar dates into day numbers and uses them to keep win rates over recent days beside
 * the lifetime totals. Each ended game goes into the entry of its day, then the 7 and 30 day rates
 * are worked out again and entries too old for both are dropped. The streak, counts and times are
 * updated last, with the lifetime rate at the end.
 */
#include "storage/Statistics.h"

#include <algorithm>

namespace sudoku {
namespace {

// Days from 1970-01-01 of a civil date (proleptic Gregorian).
long long DaysFromCivil(long long y, unsigned m, unsigned d) {
    // January and February count as the last months of the year before, so a leap day falls at the
    // end of the counted year.
    y -= m <= 2;
    // Division truncates toward zero, so negative years are shifted by 399 to round down.
    const long long era = (y >= 0 ? y : y - 399) / 400;
    const auto yoe = static_cast<unsigned>(y - era * 400);
    // Day of a year that starts on March 1, from 0: April 1 gives (153 * 1 + 2) / 5 + 0 = 31.
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // 400 years have 146097 days; the last term moves day 0 to 1970-01-01.
    return era * 146097 + static_cast<long long>(doe) - 719468;
}

}  // namespace

long long WinRateData::DayNumber() const {
    return DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day));
}

long long Statistics::DaysBetween(const runtime::DateTime& a, const runtime::DateTime& b) {
    return DaysFromCivil(a.year, static_cast<unsigned>(a.month), static_cast<unsigned>(a.day)) -
           DaysFromCivil(b.year, static_cast<unsigned>(b.month), static_cast<unsigned>(b.day));
}

float Statistics::WinRateOfDays(int days, const runtime::DateTime& today, int& cut) const {
    const long long todayNumber = DaysFromCivil(today.year, static_cast<unsigned>(today.month),
                                                static_cast<unsigned>(today.day));
    long long sum = 0, total = 0;
    cut = -1;
    // Runs from the newest entry back and stops at the first one too old, which relies on the list
    // being in date order. An entry exactly `days` days old still counts.
    for (int i = static_cast<int>(winRateDataList.size()) - 1; i >= 0; --i) {
        const WinRateData& entry = winRateDataList[static_cast<std::size_t>(i)];
        if (todayNumber - entry.DayNumber() > days) {
            cut = i;
            break;
        }
        sum += entry.winCount;
        total += entry.totalGameCount;
    }
    // No game in the window reads as no wins rather than as not-a-number.
    return total == 0 ? 0.0f : static_cast<float>(sum) / static_cast<float>(total);
}

void Statistics::AddRecord(const GameCompleteInfo& info, GameResult kind, const runtime::DateTime& today) {
    // Comparing with the last entry is enough, since new days are appended at the end.
    if (winRateDataList.empty() || winRateDataList.back().year != today.year ||
        winRateDataList.back().month != today.month || winRateDataList.back().day != today.day)
        winRateDataList.emplace_back(today);
    WinRateData& last = winRateDataList.back();
    ++last.totalGameCount;
    if (info.success) ++last.winCount;
    int cut = -1;
    winRate_7 = WinRateOfDays(7, today, cut);
    // The 30 day call must come last: it overwrites cut, and trimming by the 7 day cut would
    // remove entries this rate still needs.
    winRate_30 = WinRateOfDays(30, today, cut);
    if (cut >= 0) winRateDataList.erase(winRateDataList.begin(), winRateDataList.begin() + cut + 1);
    // The day entry and the streak follow info.success, while the counts below follow kind, so the
    // caller has to pass values that agree.
    if (info.success) {
        ++winStreak;
        maxWinStreak = std::max(maxWinStreak, winStreak);
    } else {
        winStreak = 0;
    }
    ++endgameCount;
    switch (kind) {
        case GameResult::Lose_UnComplete: ++fail_unCompleteCount; break;
        case GameResult::Lose_Mistake: ++fail_mistakeCount; break;
        case GameResult::Win: {
            const auto t = static_cast<float>(info.time);
            if (t < bestTime) bestTime = t;
            // Uses winCount before it is raised: an average of 100 over 3 wins and a new time of
            // 200 give (300 + 200) / 4 = 125.
            avgTime = static_cast<float>((static_cast<double>(avgTime) * winCount + info.time) / (winCount + 1));
            ++winCount;
            if (info.mistakes == 0) ++perfectGameCount;
            break;
        }
    }
    // endgameCount was raised above, so the divisor is at least 1 when counting starts from 0.
    winRate = static_cast<float>(winCount) / static_cast<float>(endgameCount);
}

void Statistics::ResetRecord() { *this = Statistics{}; }

}  // namespace sudoku
