/*
 * Decides when to ask the player for a rating, at most twice, by a stored step that goes from 0 to
 * 1 to 2. ShouldShowRate tests the condition of the current step and, when it holds, moves on
 * through SetStep, which also stores the time and the win count. The second request measures its
 * wait against that stamp, read back by ReadRateStamp.
 */
#include "ads/MgrRate.h"

#include <chrono>
#include <cstdlib>
#include <string>

#include "daily/MgrDaily.h"
#include "engine/puzzle/GameCompleteInfo.h"
#include "play/model/SudokuGame.h"
#include "runtime/json/Record.h"
#include "runtime/log/Log.h"
#include "storage/MgrStatistics.h"
#include "ui/animation/PrefsStore.h"

namespace sudoku {

namespace {

std::chrono::sys_days DaysOf(const runtime::DateTime& t) {
    // A day beyond the month's end rolls over, so 31 April counts as 1 May; month and year must be
    // valid.
    return std::chrono::sys_days(std::chrono::year(t.year) / std::chrono::month(static_cast<unsigned>(t.month)) /
                                 std::chrono::day(static_cast<unsigned>(t.day)));
}

// Whole days from `from` to `to`, counting the time of day too.
long long WholeDaysBetween(const runtime::DateTime& from, const runtime::DateTime& to) {
    const auto secondsOf = [](const runtime::DateTime& t) {
        return std::chrono::duration_cast<std::chrono::seconds>(DaysOf(t).time_since_epoch()).count() +
               t.hour * 3600LL + t.minute * 60LL + t.second;
    };
    const long long diff = secondsOf(to) - secondsOf(from);
    // Part days are cut off: 47 hours give 1, 48 hours give 2.
    return diff / 86400;
}

}  // namespace

void MgrRate::Init(std::function<void()> callback) {
    SingletonBase::Init(std::move(callback));
    step = -1;  // read again from the store
    Step();
    inited = true;
    initing = false;
    if (initComplete) initComplete();
}

int MgrRate::Step() {
    // A negative value means not read yet; after that the store is not asked again.
    if (step < 0) step = PrefsStore::GetInt(RATE_APPEAR_STEP_KEY, 0);
    return step;
}

runtime::DateTime MgrRate::Today() {
    // The program-wide today, with the time of day from the clock.
    runtime::DateTime now = runtime::Clock::localNow();
    if (MgrDaily::Exists()) {
        const runtime::DateTime& today = MgrDaily::Instance().Today();
        now.year = today.year;
        now.month = today.month;
        now.day = today.day;
    }
    return now;
}

void MgrRate::SetStep(int value) {
    step = value;
    PrefsStore::SetInt(RATE_APPEAR_STEP_KEY, step);
    const runtime::DateTime now = Today();
    const MyDateDtime stamp{now.year, now.month, now.day, now.hour, now.minute, now.second};
    const int wins = MgrStatistics::Instance().GetTotal().winCount;
    // The text is the date record, a bar and the win count; ReadRateStamp relies on this order.
    PrefsStore::SetString(RATE_APPEAR_TIME_KEY, runtime::json::toText(stamp) + "|" + std::to_string(wins));
}

void MgrRate::AdvanceRateStep() { SetStep(Step() + 1); }

MgrRate::RateStamp MgrRate::ReadRateStamp() const {
    // The fallback for a missing or unreadable stamp: no time has passed since now, so
    // ShouldShowRate answers false.
    RateStamp out{Today(), 0};
    const std::string text = PrefsStore::GetString(RATE_APPEAR_TIME_KEY, "");
    if (text.empty()) {
        runtime::logError("Error no data rate");
        return out;
    }
    // The last bar is the separator, so one inside the date text would do no harm.
    const auto bar = text.rfind('|');
    const auto date = runtime::json::fromText<MyDateDtime>(text.substr(0, bar == std::string::npos ? text.size() : bar));
    char* end = nullptr;
    const std::string winsText = bar == std::string::npos ? std::string() : text.substr(bar + 1);
    const long wins = std::strtol(winsText.c_str(), &end, 10);
    // The win count must be a number to its very end, and the month must be valid before DaysOf
    // uses it.
    if (!date || winsText.empty() || *end != '\0' || date->mo < 1 || date->mo > 12 || date->d < 1 || date->d > 31) {
        // A damaged stamp starts the wait again from now.
        runtime::logError("Error rate stamp unreadable: {}", runtime::log::outside(text));
        return out;
    }
    out.time.year = date->y;
    out.time.month = date->mo;
    out.time.day = date->d;
    out.time.hour = date->h;
    out.time.minute = date->mi;
    out.time.second = date->s;
    out.wins = static_cast<int>(wins);
    return out;
}

// A true answer uses up the step, so call this just when the request will really be shown.
bool MgrRate::ShouldShowRate(const SudokuGame* game) {
    const int current = Step();
    if (current > 1) return false;
    const Statistics& total = MgrStatistics::Instance().GetTotal();
    if (current == 0) {
        bool hardOrdinary = false;
        if (game) {
            const PuzzleSource source = game->SourceID();
            const Difficulty diff = game->DiffID();
            hardOrdinary = (source == PuzzleSource::Ordinary || source == PuzzleSource::Freshman) &&
                           (diff == Difficulty::Hard || diff == Difficulty::Expert);
        }
        // Two wins in a row, three in total, or a hard or expert game from the two listed sources
        // is enough.
        if (total.winStreak > 1 || total.winCount > 2 || hardOrdinary) {
            SetStep(1);
            return true;
        }
        return false;
    }
    const RateStamp stamp = ReadRateStamp();
    // Needs two full days and six more wins: a stamp with 10 wins passes at 16.
    if (WholeDaysBetween(stamp.time, Today()) > 1 && total.winCount - stamp.wins > 5) {
        SetStep(2);
        return true;
    }
    return false;
}

}  // namespace sudoku
