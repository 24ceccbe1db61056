/*
 * Keeps the daily challenge's progress as digit strings in the key/value store and works out
 * dates, box claims and cups from them. Refresh has to run before month indexes and cups are used:
 * it sets today, then the register time, then the month count, then the cup flags, each step
 * needing the ones before. Month data is read from the store at each use into one shared member,
 * calenderSaveData_, which the next load overwrites. SetDayState raises the step events, stores
 * the day and then announces it; the event for a full month leads to SaveCup.
 */
#include "daily/MgrDaily.h"

#include <fmt/format.h>

#include "play/services/GameAnalytics.h"
#include "play/services/GameLinks.h"
#include "runtime/event/Delegate.h"
#include "runtime/json/Record.h"
#include "runtime/log/Log.h"
#include "runtime/store/KeyValueStore.h"
#include "ui/framework/AppEvents.h"
#include "ui/language/LanguageManager.h"

namespace sudoku {

namespace {

// Fetched anew at each use and possibly null, so callers check it and fall back to default data or
// skip the write.
runtime::KeyValueStore* Store() { return runtime::KeyValueStore::current(); }

constexpr const char* MonthFull[12] = {"January", "February", "March",     "April",   "May",      "June",
                                       "July",    "August",   "September", "October", "November", "December"};
constexpr const char* MonthAbbr[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                       "Jul", "Aug", "Sept", "Oct", "Nov", "Dec"};

}  // namespace

const char* DailyGameStateName(DailyGameState s) {
    switch (s) {
        case DailyGameState::UnStart: return "UnStart";
        case DailyGameState::UnComplete_Normal: return "UnComplete_Normal";
        case DailyGameState::UnComplete_Fail: return "UnComplete_Fail";
        case DailyGameState::Complete: return "Complete";
        case DailyGameState::Complete_UnComplete_Normal: return "Complete_UnComplete_Normal";
        case DailyGameState::Complete_UnComplete_Fail: return "Complete_UnComplete_Fail";
    }
    return "?";
}

// Gives 31 + 1 + 3 = 35 characters. Each state must stay a single digit, since FromText finds a
// day by its position.
std::string DailyMonthData::ToText() const {
    std::string out;
    out.reserve(MAX_DAYS_PERMONTH + 4);
    for (DailyGameState s : dailyGameStateArr) out.push_back(static_cast<char>('0' + static_cast<int>(s)));
    out.push_back('|');
    for (DailyBoxState b : boxStateArr) out.push_back(static_cast<char>('0' + static_cast<int>(b)));
    return out;
}

DailyMonthData DailyMonthData::FromText(const std::string& text) {
    DailyMonthData data;
    const auto bar = text.find('|');
    const std::string days = text.substr(0, bar);
    // The missing bar is tested first because npos + 1 wraps to 0, which would read the day digits
    // as boxes.
    const std::string boxes = bar == std::string::npos ? std::string() : text.substr(bar + 1);
    bool damaged = bar == std::string::npos || days.size() < MAX_DAYS_PERMONTH || boxes.size() < 3;
    // Reads as many days as the text has and leaves the rest at their zero default. For "30x|1",
    // days 1 and 2 get 3 and 0, the x leaves day 3 at 0, box 0 is taken, and the damage is logged
    // once for the whole text.
    for (int i = 0; i < MAX_DAYS_PERMONTH && i < static_cast<int>(days.size()); ++i) {
        const int v = days[i] - '0';
        if (v >= 0 && v <= 5) data.dailyGameStateArr[i] = static_cast<DailyGameState>(v);
        else damaged = true;
    }
    for (int i = 0; i < 3 && i < static_cast<int>(boxes.size()); ++i) {
        const int v = boxes[i] - '0';
        if (v == 0 || v == 1) data.boxStateArr[i] = static_cast<DailyBoxState>(v);
        else damaged = true;
    }
    if (damaged) runtime::logError("daily month data damaged, unreadable parts read as not started: \"{}\"", runtime::log::outside(text));
    return data;
}

void MgrDaily::Init(std::function<void()> callback) {
    // Init may run again; without the flag a second run would add the handlers twice.
    if (!subscribed_) {
        AppEvents::CrossDay.add(runtime::Delegate<void()>::bind(this, &MgrDaily::Refresh));
        OnCompleteAllChallenge.add(runtime::Delegate<void(int, int)>::bind(this, &MgrDaily::SaveCup));
        subscribed_ = true;
    }
    Refresh();
    SingletonBase::Init(std::move(callback));
}

MgrDaily::~MgrDaily() {
    // Only the application-wide event needs the removal: OnCompleteAllChallenge is a member and
    // ends with this object.
    if (subscribed_) AppEvents::CrossDay.remove(runtime::Delegate<void()>::bind(this, &MgrDaily::Refresh));
}

void MgrDaily::Refresh() {
    today_ = GameLinks::Today ? GameLinks::Today() : runtime::Clock::localNow();
    LoadRegisterTime();
    // Counts through the current month from January of the year before registration. Registered in
    // 2023 with today in March 2024: (2024 - 2023) * 12 + 3 + 12 = 27 months, indexes 0 to 26.
    totalMonths_ = (today_.year - registerTime_.y) * 12 + today_.month + 12;
    LoadCups();
}

void MgrDaily::SetRegisterTimeIfAbsent(const MyDateDtime& now) {
    runtime::KeyValueStore* store = Store();
    if (!store || store->hasKey(REGISTER_TIME_KEY)) return;
    store->setString(REGISTER_TIME_KEY, runtime::json::toText(now));
}

// Only year and month are checked for range. Unreadable text is logged whatever logMissing says;
// the flag governs only the case where nothing is stored.
std::optional<MyDateDtime> MgrDaily::StoredRegisterTime(bool logMissing) {
    runtime::KeyValueStore* store = Store();
    const std::string text = store ? store->getString(REGISTER_TIME_KEY, DEFAULT) : std::string(DEFAULT);
    if (text != DEFAULT) {
        if (auto parsed = runtime::json::fromText<MyDateDtime>(text); parsed && parsed->y > 0 && parsed->mo >= 1 &&
                                                                       parsed->mo <= 12)
            return *parsed;
        runtime::logError("register time unreadable: \"{}\"", runtime::log::outside(text));
    } else if (logMissing) {
        runtime::logError("no register time");
    }
    return std::nullopt;
}

void MgrDaily::LoadRegisterTime() {
    registerTime_ = StoredRegisterTime(true).value_or(MyDateDtime{2020, 1, 1, 0, 0, 0});
}

void MgrDaily::LoadCups() {
    runtime::KeyValueStore* store = Store();
    const bool present = store && store->hasKey(CUP_KEY);
    const std::string text = present ? store->getString(CUP_KEY, DEFAULT) : std::string();
    // Appends only the months not yet in memory, so a refresh on a new day keeps cups already won.
    // Months beyond the stored text start without a cup.
    for (int i = static_cast<int>(cupSaveData.size()); i < totalMonths_; ++i)
        cupSaveData.push_back(present && i < static_cast<int>(text.size()) && text[i] != '0');
}

void MgrDaily::YearMonthOfIndex(int index, int& year, int& month) const {
    // Floor division: index -1 is December of the year before the first.
    int q = index / 12, r = index % 12;
    // C++ division truncates toward zero, so index -1 first gives q = 0 and r = -1; the correction
    // makes them -1 and 11.
    if (r < 0) {
        r += 12;
        --q;
    }
    year = FirstYear() + q;
    month = r + 1;
}

int MgrDaily::DaysInMonth(int year, int month) {
    static constexpr int days[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12) return 31;
    if (month == 2) {
        const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
        return leap ? 29 : 28;
    }
    return days[month - 1];
}

int MgrDaily::WeekdayOf(int year, int month, int day) {
    // Sakamoto's method.
    static constexpr int t[12] = {0, 3, 2, 5, 0, 3, 5, 1, 4, 6, 2, 4};
    // January and February count with the previous year, so the leap day falls at the end of the
    // counted year. For 1 March 2024 the sum is 2024 + 506 - 20 + 5 + 2 + 1 = 2518, and 2518 % 7 =
    // 5, a Friday. The month must be 1 to 12, as the table is indexed unchecked.
    if (month < 3) year -= 1;
    return (year + year / 4 - year / 100 + year / 400 + t[month - 1] + day) % 7;
}

// The month is not padded, as in "2024-3". Stored months are found by this exact text, so a
// changed format would leave them unread.
std::string MgrDaily::GetMonthKey(int year, int month) { return fmt::format("{}{}-{}", MONTH_GAMESTATE_KEY, year, month); }

// The reference points to the shared member: a later load, even one made inside GetDayState or
// CountCompleted, changes what it shows.
const DailyMonthData& MgrDaily::LoadMonth(int year, int month) {
    runtime::KeyValueStore* store = Store();
    const std::string text = store ? store->getString(GetMonthKey(year, month), MONTH_GAMESTATE_DEFAULT)
                                   : std::string(MONTH_GAMESTATE_DEFAULT);
    calenderSaveData_ = DailyMonthData::FromText(text);
    return calenderSaveData_;
}

DailyGameState MgrDaily::GetDayState(int year, int month, int day) {
    if (day < 1 || day > MAX_DAYS_PERMONTH) return DailyGameState::UnStart;
    return LoadMonth(year, month).dailyGameStateArr[day - 1];
}

void MgrDaily::CountCompleted(int year, int month, int& days, int& completed) {
    days = DaysInMonth(year, month);
    const DailyMonthData& data = LoadMonth(year, month);
    completed = 0;
    // Slots past the month's real length are not counted, though the record has 31 for every
    // month.
    for (int d = 0; d < days; ++d)
        if (IsComplete(data.dailyGameStateArr[d])) ++completed;
}

void MgrDaily::SetDayState(int year, int month, int day, DailyGameState state) {
    if (day < 1 || day > DaysInMonth(year, month)) {
        runtime::logError("daily state for a day outside the month: {}-{}-{}", year, month, day);
        return;
    }
    // A copy, because CountCompleted below and listeners of the events may reload the shared
    // member.
    DailyMonthData data = LoadMonth(year, month);
    const DailyGameState old = data.dailyGameStateArr[day - 1];
    // Only a day's first completion can reach a step; replays of a complete day raise no step
    // events.
    if (state == DailyGameState::Complete && !IsComplete(old)) {
        int days = 0, completed = 0;
        CountCompleted(year, month, days, completed);
        // The store does not hold this day's completion yet, hence the + 1. With 9 days stored as
        // complete, the tenth matches BOX_STEP_1, raises step 0 and logs CH_CS_1. Months have at
        // least 28 days, so the three thresholds differ and at most one matches.
        const int thresholds[3] = {BOX_STEP_1, BOX_STEP_2, days};
        for (int i = 0; i < 3; ++i) {
            if (thresholds[i] != completed + 1) continue;
            // Raised before SaveMonth below, so a listener that reads the month still sees the
            // day's old state.
            OnCompleteChallengeStep.raise(year, month, i);
            if (i == 2) OnCompleteAllChallenge.raise(year, month);
            GameAnalytics::LogMonthEvent(fmt::format("CH_CS_{}", i + 1), year, month);
            break;
        }
    }
    if (IsComplete(old)) {
        // A replay leaves the day complete.
        if (state == DailyGameState::UnComplete_Normal) state = DailyGameState::Complete_UnComplete_Normal;
        else if (state == DailyGameState::UnComplete_Fail) state = DailyGameState::Complete_UnComplete_Fail;
    } else if (IsComplete(state)) {
        ToShowAni = true;
    }
    data.dailyGameStateArr[day - 1] = state;
    SaveMonth(year, month, data);
    // Carries the state as stored, which for a replay can differ from the one passed in.
    OnDailySaveStateChanged.raise(year, month, day, state);
}

// Writes the whole month from data, so data must have been loaded for this same year and month, or
// its days would replace the stored ones.
void MgrDaily::SetBoxState(int year, int month, int box, DailyMonthData& data, DailyBoxState state) {
    if (box < 0 || box > 2) return;
    data.boxStateArr[box] = state;
    SaveMonth(year, month, data);
}

int MgrDaily::BoxThreshold(int year, int month, int box) {
    if (box == 0) return BOX_STEP_1;
    if (box == 1) return BOX_STEP_2;
    return DaysInMonth(year, month);
}

bool MgrDaily::CanClaimBox(int year, int month, int box) {
    if (box < 0 || box > 2) return false;
    int days = 0, completed = 0;
    CountCompleted(year, month, days, completed);
    // CountCompleted has just loaded this month into calenderSaveData_, so the box flag belongs to
    // the same month. With 12 days complete, box 0 can be claimed and box 1 cannot.
    return completed >= BoxThreshold(year, month, box) &&
           calenderSaveData_.boxStateArr[box] == DailyBoxState::None_Obtain;
}

bool MgrDaily::ClaimBox(int year, int month, int box) {
    if (!CanClaimBox(year, month, box)) return false;
    // Relies on CanClaimBox having left this month in the shared member; a load in between would
    // copy another month.
    DailyMonthData data = calenderSaveData_;
    SetBoxState(year, month, box, data, DailyBoxState::Obtained);
    return true;
}

void MgrDaily::SaveMonth(int year, int month, const DailyMonthData& data) {
    if (runtime::KeyValueStore* store = Store()) store->setString(GetMonthKey(year, month), data.ToText());
    else runtime::logError("daily month not stored: no key/value store");
}

void MgrDaily::SaveCup(int year, int month) {
    const int index = MonthIndex(year, month);
    if (index < 0) return;
    // A month past the loaded range extends the list, with the months between left without a cup.
    if (index >= static_cast<int>(cupSaveData.size())) cupSaveData.resize(index + 1, false);
    cupSaveData[index] = true;
    std::string text;
    const int count = std::max(totalMonths_, static_cast<int>(cupSaveData.size()));
    for (int i = 0; i < count; ++i) text.push_back(i < static_cast<int>(cupSaveData.size()) && cupSaveData[i] ? '1' : '0');
    if (runtime::KeyValueStore* store = Store()) store->setString(CUP_KEY, text);
}

bool MgrDaily::HasCup(int year, int month) const {
    const int index = MonthIndex(year, month);
    return index >= 0 && index < static_cast<int>(cupSaveData.size()) && cupSaveData[index];
}

// A month outside 1 to 12 is logged and read as January, which keeps the table index in range.
std::string MgrDaily::GetMonthName(int month, bool abbreviated) {
    if (month < 1 || month > 12) {
        runtime::logError("month:{}", month);
        month = 1;
    }
    if (abbreviated && LanguageManager::Instance().CurrentCode() != "ja") return MonthAbbr[month - 1];
    return MonthFull[month - 1];
}

std::string MgrDaily::GetLocalMonthName(int month, bool abbreviated) {
    return LanguageManager::Instance().Translate(GetMonthName(month, abbreviated));
}

}  // namespace sudoku
