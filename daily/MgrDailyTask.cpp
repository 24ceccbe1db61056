/*
 * Keeps the day's task list and win counters in two stored records and pays tools as tasks
 * complete. Init loads both through Refresh, then subscribes to won games, day changes and the
 * home page. A won game raises a counter, and comparing the complete tasks before and after shows
 * what to pay and log. A day change refreshes at once on the main page; elsewhere it sets
 * needToUpDateData_, which the next won game or home page visit settles. Payment and the shown
 * marks in obtainsList are independent.
 */
#include "daily/MgrDailyTask.h"

#include <algorithm>
#include <string>

#include "daily/MgrActivity.h"
#include "play/debug/DebugLog.h"
#include "play/page/PageCorePlay.h"
#include "play/services/GameAnalytics.h"
#include "play/tools/MgrToolCount.h"
#include "runtime/event/Delegate.h"
#include "runtime/log/Log.h"
#include "runtime/store/KeyValueStore.h"
#include "runtime/time/Clock.h"
#include "ui/framework/AppEvents.h"
#include "ui/framework/UIManager.h"
#include "ui/pages/PageMain.h"

namespace sudoku {

namespace {

// Tools per completion as {hints, auto pencils}: the day's first and third completions pay a hint,
// the second and fourth an auto pencil. The row is the completion's rank, not the task's place in
// the list.
constexpr int kRewardArr[4][2] = {{1, 0}, {0, 1}, {1, 0}, {0, 1}};

MyDateDtime Now() {
    const runtime::DateTime n = runtime::Clock::localNow();
    return MyDateDtime{n.year, n.month, n.day, n.hour, n.minute, n.second};
}

// Tests for equality of the date alone, so a clock set back to an earlier date counts as another
// day too.
bool SameDay(const MyDateDtime& a, const MyDateDtime& b) { return a.y == b.y && a.mo == b.mo && a.d == b.d; }

// The saved record under `key`, when it is there and readable; a damaged one is kept aside under
// a second key so that nothing is lost, and the day starts afresh.
template <typename T>
std::optional<T> Read(const char* key) {
    runtime::KeyValueStore* store = runtime::KeyValueStore::current();
    if (!store) return std::nullopt;
    // The fallback text stands for a key that was not stored, so a first run returns quietly
    // instead of being logged as damaged.
    const std::string text = store->getString(key, "DEFAULT");
    if (text == "DEFAULT" || text.empty()) return std::nullopt;
    if (auto parsed = runtime::json::fromText<T>(text)) return parsed;
    runtime::logError("daily task record {} unreadable, kept aside and started afresh: \"{}\"", key, runtime::log::outside(text));
    store->setString(std::string(key) + "_DAMAGED", text);
    return std::nullopt;
}

template <typename T>
void Write(const char* key, const T& value) {
    if (runtime::KeyValueStore* store = runtime::KeyValueStore::current()) store->setString(key, runtime::json::toText(value));
}

// Needs at least 3 unsolved puzzles, and either more than 360 seconds left in an open activity or
// fewer than 60 until one opens. Both bounds are strict.
bool DefaultActivityTaskAvailable() {
    if (!MgrActivity::Exists()) return false;
    const MgrActivity& acti = MgrActivity::Instance();
    if (acti.GetRestPuzzleCount() < MgrDailyTask::ACTI_GAME_COUNT) return false;
    if (acti.Acti1State() == ActiState::Open) return acti.GetTimeToEnd() > std::chrono::seconds(360);
    if (acti.Acti1State() == ActiState::UpComing) return acti.GetTimeToStart() < std::chrono::seconds(60);
    return false;
}

}  // namespace

MgrDailyTask::~MgrDailyTask() {
    if (!subscribed_) return;
    PageCorePlay::OnCompleteGame.remove(runtime::Delegate<void(const GameCompleteInfo&)>::bind(this, &MgrDailyTask::OnGameComplete));
    AppEvents::CrossDay.remove(runtime::Delegate<void()>::bind(this, &MgrDailyTask::OnCrossDay));
    AppEvents::OnEnterHomePage.remove(runtime::Delegate<void()>::bind(this, &MgrDailyTask::OnEnterHomePage));
}

void MgrDailyTask::Init(std::function<void()> callback) {
    if (!subscribed_) {
        // Data first, events second, so a handler finds both records in place. A repeated Init
        // skips this block and still passes its callback on.
        Refresh();
        SyncObtained();
        PageCorePlay::OnCompleteGame.add(runtime::Delegate<void(const GameCompleteInfo&)>::bind(this, &MgrDailyTask::OnGameComplete));
        AppEvents::CrossDay.add(runtime::Delegate<void()>::bind(this, &MgrDailyTask::OnCrossDay));
        AppEvents::OnEnterHomePage.add(runtime::Delegate<void()>::bind(this, &MgrDailyTask::OnEnterHomePage));
        subscribed_ = true;
    }
    SingletonBase::Init(std::move(callback));
}

const std::vector<DailyTaskBase>& MgrDailyTask::TaskList() const {
    static const std::vector<DailyTaskBase> none;
    return content_ ? content_->taskList : none;
}

DaliTaskContent MgrDailyTask::BuildList(const MyDateDtime& today) const {
    DaliTaskContent list;
    list.myDateTime = today;
    // The order matters, since obtainsList and GetCompleteTask name tasks by index. Ordinary tasks
    // share one counter: six ordinary wins complete both the 3-win and the 6-win task.
    list.taskList.push_back({DailyTaskType::WIN_GAMES, DAILY_GAME_COUNT, PuzzleSource::Daily, 1});
    list.taskList.push_back({DailyTaskType::WIN_GAMES, NORMAL_GAME_COUNT_1, PuzzleSource::Ordinary, 1});
    list.taskList.push_back({DailyTaskType::WIN_GAMES, NORMAL_GAME_COUNT_2, PuzzleSource::Ordinary, 1});
    const bool acti = ActivityTaskAvailable ? ActivityTaskAvailable() : DefaultActivityTaskAvailable();
    if (acti) list.taskList.push_back({DailyTaskType::WIN_GAMES, ACTI_GAME_COUNT, PuzzleSource::Activity, 1});
    else list.taskList.push_back({DailyTaskType::WIN_GAMES, NORMAL_GAME_COUNT_3, PuzzleSource::Ordinary, 1});
    return list;
}

void MgrDailyTask::Refresh() {
    today_ = Now();
    content_ = Read<DaliTaskContent>(CONTENT_KEY);
    // A stored list of the same day is kept as it is, so the fourth task does not change kind when
    // an activity opens or ends during the day.
    if (!content_ || !SameDay(content_->myDateTime, today_) || content_->taskList.empty()) content_ = BuildList(today_);
    save_ = Read<DailyTaskSave>(JINDU_KEY);
    if (!save_ || !SameDay(save_->myDateTime, today_)) {
        save_ = DailyTaskSave{};
        save_->myDateTime = today_;
    }
    SaveContent();
    SaveProgress();
    OnUpdateData.raise();
    needToUpDateData_ = false;
}

// Marks what is complete at start-up as shown, so that completions from an earlier run do not come
// up again in CheckToShow.
void MgrDailyTask::SyncObtained() {
    if (!save_) return;
    const std::vector<int> done = GetCompleteTask();
    save_->obtainsList.assign(done.begin(), done.end());
    SaveProgress();
}

void MgrDailyTask::SaveContent() {
    if (content_) Write(CONTENT_KEY, *content_);
}

void MgrDailyTask::SaveProgress() {
    if (save_) Write(JINDU_KEY, *save_);
}

// Reads save_ unchecked, so the caller tests it first. The video type is decided before the
// source, because a video task's source field still holds a value.
bool MgrDailyTask::IsComplete(const DailyTaskBase& task) const {
    if (task.type == DailyTaskType::WATCH_VAD) return save_->curVAD >= task.watchCount;
    switch (task.source) {
        case PuzzleSource::Ordinary: return save_->curNormal >= task.winCount;
        case PuzzleSource::Daily: return save_->curDaily >= task.winCount;
        case PuzzleSource::Activity: return save_->curActi >= task.winCount;
        default: return false;
    }
}

std::vector<int> MgrDailyTask::GetCompleteTask() const {
    std::vector<int> done;
    if (!content_ || !save_) {
        DebugLog::ReportError("GetCompleteTask");
        return done;
    }
    for (int i = 0; i < static_cast<int>(content_->taskList.size()); ++i)
        if (IsComplete(content_->taskList[i])) done.push_back(i);
    return done;
}

float MgrDailyTask::GetJinduRate() const {
    if (!save_) {
        DebugLog::ReportError("GetJinduRate");
        return 0.f;
    }
    // Four tasks, a quarter each: three complete ones give 0.75.
    return static_cast<float>(GetCompleteCount()) * 0.25f;
}

// Adds to the caller's list without repeating an index. Entries there before the call count for
// the answer, so it can be true with nothing new found.
bool MgrDailyTask::CheckToShow(std::vector<int>& toRewardList) const {
    if (!save_) {
        DebugLog::ReportError("CheckToShow");
        return false;
    }
    for (int index : GetCompleteTask()) {
        const auto& shown = save_->obtainsList;
        if (std::find(shown.begin(), shown.end(), index) == shown.end() &&
            std::find(toRewardList.begin(), toRewardList.end(), index) == toRewardList.end())
            toRewardList.push_back(index);
    }
    return !toRewardList.empty();
}

void MgrDailyTask::AddObtainedCount(const std::vector<int>& indexes) {
    if (!save_) {
        DebugLog::ReportError("AddObtainedCount");
        return;
    }
    for (int index : indexes)
        if (std::find(save_->obtainsList.begin(), save_->obtainsList.end(), index) == save_->obtainsList.end())
            save_->obtainsList.push_back(index);
    SaveProgress();
    OnObtainReward.raise();
}

void MgrDailyTask::AddVADCount() {
    if (!save_) {
        DebugLog::ReportError("AddVADCount");
        return;
    }
    ++save_->curVAD;
    SaveProgress();
}

std::vector<int> MgrDailyTask::GetWatchVideoIndex() const {
    if (!content_ || !save_) {
        DebugLog::ReportError("GetWatchVideoIndex");
        return {};
    }
    for (int i = 0; i < static_cast<int>(content_->taskList.size()); ++i)
        if (content_->taskList[i].type == DailyTaskType::WATCH_VAD) return {i};
    return {};
}

// Rows outside 0 to 3 pay nothing, which keeps a longer task list from reading past the table.
int MgrDailyTask::GetRewardHint(int row) { return row >= 0 && row < 4 ? kRewardArr[row][0] : 0; }
int MgrDailyTask::GetRewardAutoPencil(int row) { return row >= 0 && row < 4 ? kRewardArr[row][1] : 0; }

void MgrDailyTask::GiveReward(int row) {
    // Paid quietly: the task list and its reward pop-up show the reward themselves.
    MgrToolCount& tools = MgrToolCount::Instance();
    if (const int hints = GetRewardHint(row); hints > 0) tools.AddHintsQuietly(hints);
    if (const int autos = GetRewardAutoPencil(row); autos > 0) tools.AddAutoPencilsQuietly(autos);
}

void MgrDailyTask::OnGameComplete(const GameCompleteInfo& info) {
    // A pending day change is settled first, so this win counts for the new day.
    if (needToUpDateData_ || !save_) Refresh();
    const std::vector<int> before = GetCompleteTask();
    switch (static_cast<PuzzleSource>(info.sourceID)) {
        case PuzzleSource::Freshman:
        case PuzzleSource::Ordinary: ++save_->curNormal; break;
        case PuzzleSource::Daily: ++save_->curDaily; break;
        case PuzzleSource::Activity: ++save_->curActi; break;
        default: break;
    }
    const std::vector<int> after = GetCompleteTask();
    // Saved before paying, so that a crash in between cannot pay a task twice.
    SaveProgress();
    // Pays by rank: with before {1} and after {0, 1}, k is 1 and row 1 pays an auto pencil, though
    // the task just completed is index 0. The new index need not be the last, so the log below
    // searches for it.
    for (std::size_t k = before.size(); k < after.size(); ++k) GiveReward(static_cast<int>(k));
    for (int index : after) {
        if (std::find(before.begin(), before.end(), index) != before.end()) continue;
        GameAnalytics::LogDailyTask(save_->myDateTime, runtime::json::toText(content_->taskList[index]));
    }
}

void MgrDailyTask::OnCrossDay() {
    BasePage* top = UIManager::Exists() ? UIManager::Instance().GetTopPage() : nullptr;
    // Off the main page the old list stays until the home page or a won game brings the Refresh.
    if (top && dynamic_cast<PageMain*>(top)) Refresh();
    else needToUpDateData_ = true;
}

void MgrDailyTask::OnEnterHomePage() {
    if (needToUpDateData_) Refresh();
}

}  // namespace sudoku
