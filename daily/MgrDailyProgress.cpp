/*
 * Counts the wins of the current day, hands out a reward when the count hits a configured number,
 * and computes how far the progress bar is filled. Init loads the stored count and then lets
 * CheckDay reset it if the remembered date is not today. A day change during play resets it at
 * once, or, while a result page is on top, sets NeedUpdateData so that the next OnGameComplete
 * does it.
 */
#include "daily/MgrDailyProgress.h"

#include <algorithm>
#include <string>

#include "play/services/GameLinks.h"
#include "runtime/event/Delegate.h"
#include "runtime/json/Record.h"
#include "runtime/log/Log.h"
#include "runtime/store/KeyValueStore.h"
#include "ui/framework/AppEvents.h"
#include "ui/framework/UIManager.h"
#include "ui/pages/IGameResultPage.h"

namespace sudoku {

namespace {

MyDateDtime Now() {
    const runtime::DateTime n = runtime::Clock::localNow();
    return MyDateDtime{n.year, n.month, n.day, n.hour, n.minute, n.second};
}

}  // namespace

void MgrDailyProgress::Init(std::function<void()> callback) {
    // Load has to come before CheckDay, which compares the loaded date with today.
    Load();
    CheckDay();
    if (!subscribed_) {
        AppEvents::GameQuit.add(runtime::Delegate<void()>::bind(this, &MgrDailyProgress::OnLeave));
        AppEvents::GameExit.add(runtime::Delegate<void()>::bind(this, &MgrDailyProgress::OnLeave));
        AppEvents::CrossDay.add(runtime::Delegate<void()>::bind(this, &MgrDailyProgress::OnDayChanged));
        subscribed_ = true;
    }
    SingletonBase::Init(std::move(callback));
}

MgrDailyProgress::~MgrDailyProgress() {
    if (!subscribed_) return;
    AppEvents::GameQuit.remove(runtime::Delegate<void()>::bind(this, &MgrDailyProgress::OnLeave));
    AppEvents::GameExit.remove(runtime::Delegate<void()>::bind(this, &MgrDailyProgress::OnLeave));
    AppEvents::CrossDay.remove(runtime::Delegate<void()>::bind(this, &MgrDailyProgress::OnDayChanged));
}

void MgrDailyProgress::OnLeave() {
    Save();
    RememberNow();
}

void MgrDailyProgress::OnDayChanged() {
    // Without a UI manager top is null and the cast gives null, so the day change counts as
    // happening outside a result page.
    BasePage* top = UIManager::Exists() ? UIManager::Instance().GetTopPage() : nullptr;
    OnCrossDay(dynamic_cast<IGameResultPage*>(top) != nullptr);
}

void MgrDailyProgress::Load() {
    runtime::KeyValueStore* store = runtime::KeyValueStore::current();
    const std::string text = store ? store->getString(DATA_KEY) : std::string();
    data_ = {};
    remembered_ = false;
    if (text.empty()) return;
    if (auto parsed = runtime::json::fromText<ModelDailyProgressData>(text)) {
        data_ = *parsed;
        // Set only when a record was read; otherwise CheckDay starts a new day without trusting
        // the default date.
        remembered_ = true;
    } else {
        runtime::logError("daily progress unreadable, starting the day at 0: \"{}\"", runtime::log::outside(text));
    }
}

void MgrDailyProgress::CheckDay() {
    const MyDateDtime now = Now();
    // Tests for equality only, so a clock set back to an earlier date also resets the count.
    if (remembered_ && data_.Yesterday.y == now.y && data_.Yesterday.mo == now.mo && data_.Yesterday.d == now.d) return;
    data_.WinCount = 0;
    data_.Yesterday = now;
    remembered_ = true;
    NeedUpdateData = false;
    Save();
}

void MgrDailyProgress::OnCrossDay(bool resultPageShowing) {
    if (resultPageShowing) NeedUpdateData = true;
    else CheckDay();
}

void MgrDailyProgress::OnGameComplete() {
    if (NeedUpdateData) CheckDay();
}

void MgrDailyProgress::Save() {
    if (runtime::KeyValueStore* store = runtime::KeyValueStore::current())
        store->setString(DATA_KEY, runtime::json::toText(data_));
}

void MgrDailyProgress::RememberNow() {
    data_.Yesterday = Now();
    remembered_ = true;
}

bool MgrDailyProgress::AddWin(RewardType& type, int& num, int& multiple) {
    type = RewardType::Gold;
    num = 0;
    multiple = 0;
    ++data_.WinCount;
    // The win is stored before the reward lookup, so it counts even when this number of wins
    // brings no reward.
    Save();
    const auto found = rewards_.find(data_.WinCount);
    if (found == rewards_.end()) return false;
    const ProgressReward& reward = found->second;
    type = reward.Type;
    num = reward.RewardNum;
    // The distribution includes both ends, so MaxMutiple itself is not drawn: 2 and 5 give 2 to 4.
    // The max keeps the range valid when the two are equal, and 2 and 2 give 2.
    std::uniform_int_distribution<int> draw(reward.MinMutiple, std::max(reward.MinMutiple, reward.MaxMutiple - 1));
    multiple = draw(random_);
    const auto index = std::find(rewardWinCount_.begin(), rewardWinCount_.end(), data_.WinCount) - rewardWinCount_.begin();
    if (GameLinks::LogEvent) GameLinks::LogEvent("DP_CP", {{"Finish object", std::to_string(index)}});
    return true;
}

// Thresholds t and marker positions x run in parallel, and x must have at least as many entries as
// t. Each threshold reached adds its full segment, and the segment in progress adds a share. With
// t = {2, 5}, x = {100, 300}, left 0, length 300 and 3 wins, the first segment gives 100/300, the
// second a third of 200/300, together about 0.56.
float MgrDailyProgress::SliderValue(int wins, const std::vector<int>& t, const std::vector<float>& x, float left,
                                    float length) {
    if (length <= 0.0f || t.empty() || x.size() < t.size()) return 0.0f;
    float value = 0.0f;
    std::size_t i = 0;
    for (; i < t.size() && wins >= t[i]; ++i) value += (x[i] - (i == 0 ? left : x[i - 1])) / length;
    // With the last threshold reached the bar is full, even if the last marker lies short of the
    // bar's end.
    if (i == t.size()) return 1.0f;
    float f = 0.0f;
    if (i == 0) {
        if (t[0] == 0) {
            runtime::logError("rewardCount[0] == 0, this is not allowed");
            f = 1.0f;
        } else {
            f = static_cast<float>(wins / t[0]);
        }
        value += f * (x[0] - left) / length;
    } else {
        // The comparison also guards the division: equal thresholds would divide by zero.
        if (t[i - 1] < t[i]) f = static_cast<float>(wins - t[i - 1]) / static_cast<float>(t[i] - t[i - 1]);
        else {
            runtime::logError("rewardCount[i] <= rewardCount[i - 1], this is not allowed");
            f = 1.0f;
        }
        value += f * (x[i] - x[i - 1]) / length;
    }
    return std::clamp(value, 0.0f, 1.0f);
}

}  // namespace sudoku
