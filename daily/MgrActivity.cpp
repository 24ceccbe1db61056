/*
 * Picks the activity that applies to the device's local time and moves it between up-coming, open
 * and closed. Init loads the stores and calls Refresh, which closes, selects again and asks for
 * configuration links when nothing applies. Records from those links are stored in link order, a
 * new activity's only once its pictures are fetched, and may then lead to another selection.
 * FixedTick later drives the changes of state by comparing the clock with start_ and end_. Times,
 * id and saved round are set before the state changes, because SetState raises the event at once
 * and listeners may read them.
 */
#include "daily/MgrActivity.h"

#include <algorithm>
#include <filesystem>

#include <fmt/format.h>

#include "daily/MgrActiConf.h"
#include "daily/MgrActiSave.h"
#include "daily/MgrDailyTask.h"
#include "daily/MgrLocalActiJson.h"
#include "daily/MgrPicLoader.h"
#include "daily/PopQueue.h"
#include "play/result/ActionStep.h"
#include "runtime/log/Log.h"
#include "runtime/routine/Routine.h"
#include "ui/language/LanguageManager.h"

namespace sudoku {
namespace {

std::chrono::system_clock::time_point ToPoint(const runtime::DateTime& t) {
    return runtime::Clock::fromLocal(t.year, t.month, t.day, t.hour, t.minute, t.second);
}

// Signed whole seconds from one local time to the other, negative once `to` has passed. Going
// through time points takes care of month lengths and day changes.
MgrActivity::Span Between(const runtime::DateTime& from, const runtime::DateTime& to) {
    return std::chrono::duration_cast<MgrActivity::Span>(ToPoint(to) - ToPoint(from));
}

// The callbacks are taken by value because the coroutine outlives the call that started it. The
// state is read anew in each pass, so a count towards the start carries on towards the end if the
// activity has opened meanwhile.
runtime::Routine CountDown(std::function<void(const std::string&)> setText, std::function<void()> onStart,
                           std::function<void()> onComplete) {
    if (onStart) onStart();
    for (;;) {
        // Checked after each wait, since the manager may be gone by then. The reference below is
        // therefore fetched in each pass and not kept across the wait.
        if (!MgrActivity::Exists()) co_return;
        MgrActivity& m = MgrActivity::Instance();
        const MgrActivity::Span span = m.Acti1State() == ActiState::UpComing ? m.GetTimeToStart() : m.GetTimeToEnd();
        if (setText) setText(MgrActivity::FormatTimeSpan(span));
        // The text is set before this test, so the last one shown is zero minutes and zero
        // seconds. A span of exactly 0 still waits one more second; the count ends at -1 or below.
        if (span.count() < 0) {
            if (onComplete) onComplete();
            runtime::logInfo("timer end");
            co_return;
        }
        // Until the shown text changes, so a long count does not wake a resting window each second.
        co_await runtime::seconds(static_cast<double>(MgrActivity::SecondsUntilTextChanges(span)));
    }
}

}  // namespace

const char* ActiStateName(ActiState s) {
    switch (s) {
        case ActiState::UpComing: return "UpComing";
        case ActiState::Open: return "Open";
        case ActiState::Close: return "Close";
    }
    return "?";
}

// The order matters: Refresh reads the configuration store and loads or starts a round in the save
// data, so both must be initialised before it.
void MgrActivity::Init(std::function<void()> callback) {
    SingletonBase::Init(std::move(callback));
    if (!MgrLocalActiJson::LoadingTxtEnd() && ActivityLinks::BuiltInTable) MgrLocalActiJson::Load(ActivityLinks::BuiltInTable());
    MgrActiConf::Instance().InitStore();
    MgrActiSave::Instance().InitSave();
    Refresh();
    // The day's tasks depend on whether an activity runs: they are made once it is chosen.
    MgrDailyTask::Instance().Init(nullptr);
    inited = true;
    initing = false;
    // The callback is moved out and the member cleared before the call, so a callback that sets
    // initComplete again does not have its new value wiped.
    if (initComplete) {
        auto done = std::move(initComplete);
        initComplete = nullptr;
        done();
    }
}

// The offset to a server time is always zero here: both reference times come from the device.
runtime::DateTime MgrActivity::GetNow() const { return runtime::Clock::localNow(); }

MgrActivity::Span MgrActivity::GetTimeToEnd() const { return Between(GetNow(), end_); }
MgrActivity::Span MgrActivity::GetTimeToStart() const { return Between(GetNow(), start_); }

// Closing leaves actiID_ at the former activity, so the state has to be tested here; the id alone
// would still find the old record.
std::optional<ActiPuzzleJson> MgrActivity::GetCurJson() const {
    if (state_ == ActiState::Close) return std::nullopt;
    return MgrActiConf::Instance().GetJson(actiID_);
}

int MgrActivity::GetRestPuzzleCount() const { return MgrActiSave::Instance().GetRestPuzzleCount(); }

std::string MgrActivity::GetActiTitle() const {
    if (auto r = MgrActiConf::Instance().GetJson(actiID_)) return r->actiName();
    runtime::logError("GetActiTitle");
    return "Event";
}

// The state is stored before the event is raised, so a listener that asks Acti1State() gets the
// new one. The event is raised even when the state stays the same.
void MgrActivity::SetState(ActiState s) {
    state_ = s;
    OnActiStateChanged.raise(s);
    runtime::logInfo("change to state:{}", ActiStateName(s));
}

// Listeners see Close first, then UpComing or Open if a record applies. If none does, the links
// are requested with atRefresh set, which lets the first arriving record be selected.
void MgrActivity::Refresh() {
    SetState(ActiState::Close);
    runtime::logInfo("temp close for start new");
    // An activity that ended makes room for the next one of the built-in table.
    MgrActiConf::Instance().AddDueBuiltIns(GetNow());
    if (!SelectActivity(true)) RequestLinks(true);
}

// Returns false when no record applies now. An activity with the last id resumes its saved round;
// another id starts a new round. OnRecordArrived passes allowLinks as false, so a record that came
// from a link does not ask for links again.
bool MgrActivity::SelectActivity(bool allowLinks) {
    MgrActiConf& conf = MgrActiConf::Instance();
    const int lastID = conf.GetLastActiID();
    const int dueID = conf.GetToShowClosePopID();
    const runtime::DateTime now = GetNow();
    const auto record = conf.GetActiAt(now);
    if (!record) {
        CheckPopActiOver(lastID, dueID, std::nullopt);
        return false;
    }
    // A start time equal to now counts as open, matching the test in FixedTick.
    const bool upComing = now < record->StartTime();
    if (record->actiID() == lastID) {
        ContinueActivity(*record, upComing);
    } else {
        // Called before StartNewActivity so that the over notice of the old activity is queued
        // ahead of the start notice of the new one.
        CheckPopActiOver(lastID, dueID, record);
        StartNewActivity(*record, upComing);
        if (allowLinks) RequestLinks(false);
    }
    return true;
}

void MgrActivity::RequestLinks(bool atRefresh) {
    if (ActivityLinks::RequestLinks) {
        ActivityLinks::RequestLinks(atRefresh);
        return;
    }
    requester.RequestConfLinksAutoRetry([this, atRefresh](std::vector<std::string> links) { OnLinks(links, atRefresh); },
                                        nullptr);
}

void MgrActivity::OnLinks(const std::vector<std::string>& links, bool atRefresh) {
    if (links.empty()) return;
    // The number marks this link list. If a second list arrives while the first is loading,
    // linkRound_ becomes 2 and callbacks still holding 1 drop their results. An empty list returns
    // earlier and leaves the running round valid.
    const int round = ++linkRound_;
    const std::size_t n = std::min<std::size_t>(links.size(), 2);
    waitList.assign(links.size(), false);
    arrived_.assign(n, std::nullopt);
    for (std::size_t i = 0; i < n; ++i) {
        runtime::logInfo("start request link: {}", links[i]);
        requester.RequestActiConfJsonAndRetry(
            links[i],
            [this, round, i, atRefresh](ActiPuzzleJson record) {
                // Tested here to spare the picture downloads of an outdated list, and again after
                // them because they take time too.
                if (round != linkRound_) return;
                DownloadSprites(std::move(record), [round, i, atRefresh](ActiPuzzleJson ready) {
                    // The pictures may come after the manager or this link list is gone.
                    if (!MgrActivity::Exists()) return;
                    MgrActivity& m = MgrActivity::Instance();
                    if (round != m.linkRound_ || i >= m.arrived_.size()) return;
                    m.arrived_[i] = std::move(ready);
                    m.StoreArrivedInOrder(atRefresh);
                });
            },
            nullptr);
    }
}

// Runs after each result. If link 1 finishes before link 0, the first run stops at the empty slot
// 0; the run after link 0 arrives stores 0 and then 1.
void MgrActivity::StoreArrivedInOrder(bool atRefresh) {
    // Stored in link order: a later link waits for the one before it.
    for (std::size_t k = 0; k < arrived_.size(); ++k) {
        if (waitList[k]) continue;
        if (!arrived_[k]) break;
        // Marked before the record is handed on, so later runs pass over this slot and no record
        // is stored twice.
        waitList[k] = true;
        // Just the first link's record may select an activity, and just when the request came from
        // a refresh that found nothing.
        OnRecordArrived(*arrived_[k], atRefresh && k == 0);
    }
}

void MgrActivity::DownloadSprites(ActiPuzzleJson record, std::function<void(ActiPuzzleJson)> ready) {
    // A known activity keeps its stored record; what it lacks is fetched once it is stored.
    if (MgrActiConf::Instance().Contains(record.actiID())) {
        ready(std::move(record));
        return;
    }
    // An activity new to this phone is stored only once every picture of it is here.
    struct Pending {
        ActiPuzzleJson record;
        std::function<void(ActiPuzzleJson)> ready;
        int remaining = 0;
        bool failed = false;
    };
    auto pending = std::make_shared<Pending>(Pending{std::move(record), std::move(ready), 0, false});
    const int count = std::min(pending->record.ImageCount(), ActiPuzzleJson::IMAGE_SLOTS);
    // Set to the full count before the first download, so a callback that comes early cannot bring
    // it to zero while others are still to be started.
    pending->remaining = count;
    if (count == 0) {
        pending->ready(pending->record);
        return;
    }
    const ActiPuzzleJson copy = pending->record;
    const int id = copy.actiID();
    for (int i = 0; i < count; ++i) {
        ++requestCount;
        MgrPicLoader::DownloadAndSave(copy, i, [pending, id, i](bool saved) {
            if (MgrActivity::Exists() && MgrActivity::Instance().requestCount > 0) --MgrActivity::Instance().requestCount;
            if (saved) pending->record.SetHasImage(i, true);
            else {
                pending->failed = true;
                runtime::logError("activity {} picture {} not fetched; the activity is not stored", id, i);
            }
            // The decrement comes first and so happens on failures too. With three pictures and
            // the second failing, the count still reaches 0, but `failed` keeps ready from being
            // called.
            if (--pending->remaining > 0 || pending->failed) return;
            pending->ready(pending->record);
        });
    }
}

// Changes `stored` in place, and the caller has to write it back. A picture index the remote
// record lacks keeps its version and flag.
bool MgrActivity::NeedDownload(ActiPuzzleJson& stored, const ActiPuzzleJson& remote) {
    bool need = false;
    for (int i = 0; i < stored.ImageCount(); ++i) {
        if (i >= remote.ImageCount() || stored.GetImageVersion(i) == remote.GetImageVersion(i)) continue;
        stored.SetImageVersion(i, remote.GetImageVersion(i));
        stored.SetHasImage(i, false);
        need = true;
    }
    // Equal versions are not enough: a picture still flagged as missing also asks for a fetch.
    for (bool present : stored.getArr) need = need || !present;
    return need;
}

void MgrActivity::OnRecordArrived(const ActiPuzzleJson& record, bool selectAfter) {
    MgrActiConf& conf = MgrActiConf::Instance();
    // A known activity keeps its stored record (and the pictures it holds); only changed picture
    // versions come from the server, and those pictures are fetched again.
    std::optional<ActiPuzzleJson> stored = conf.Contains(record.actiID()) ? conf.GetJson(record.actiID()) : std::nullopt;
    if (stored) {
        if (NeedDownload(*stored, record)) {
            // Stored before the downloads start, so the store already marks the changed pictures
            // as missing while they are on their way.
            conf.AddOrReplace(*stored);
            DownloadMissingSprites(*stored);
        }
    } else {
        conf.AddOrReplace(record);
    }
    // SelectActivity runs only if selection was asked for and the state is Close, so an arriving
    // record does not replace a running activity. The log line means the record was stored but no
    // activity applies now.
    if (selectAfter && state_ == ActiState::Close && !SelectActivity(false)) runtime::logInfo("error time");
}

// Sets id and times but leaves the state alone; both callers load or start the round and then set
// the state.
void MgrActivity::ApplyJson(const ActiPuzzleJson& r, bool upComing) {
    actiID_ = r.actiID();
    upComing_ = upComing;
    start_ = r.StartTime();
    end_ = r.EndTime();
    DownloadMissingSprites(r);
}

void MgrActivity::DownloadMissingSprites(const ActiPuzzleJson& record) {
    MgrActiConf& conf = MgrActiConf::Instance();
    const int id = record.actiID();
    bool folderChecked = false;
    for (int i = 0; i < record.ImageCount() && i < ActiPuzzleJson::IMAGE_SLOTS; ++i) {
        const auto path = conf.GetSpriteFilePath(record, i);
        if (!path) continue;  // refused name, logged
        // Both the flag and the file must be there. A picture whose file has been removed is
        // fetched again although its flag is set.
        if (record.HasImage(i) && FileStore::Exists(*path)) continue;
        // Reached only when a picture is missing, and done once per call, so a complete record
        // does not touch the folder.
        if (!folderChecked) {
            // A folder that cannot be written (logged once) makes every download pointless.
            if (!FileStore::CreateFolder(std::filesystem::path(*path).parent_path().string())) return;
            folderChecked = true;
        }
        ++requestCount;
        MgrPicLoader::DownloadAndSave(record, i, [id, i](bool saved) {
            if (MgrActivity::Exists() && MgrActivity::Instance().requestCount > 0) --MgrActivity::Instance().requestCount;
            if (!saved) runtime::logError("activity {} picture {} not fetched; tried again at the next start", id, i);
        });
    }
}

// Exactly one outcome is reported: the texture, or onFail for an unknown activity, a failed
// download or bytes that do not decode. A file that cannot be written after the texture was handed
// over is not reported as a failure.
void MgrActivity::DownloadOneSprite(int actiID, int index, std::function<void(std::shared_ptr<runtime::Texture>)> onTexture,
                                    std::function<void()> onFail) {
    const auto record = MgrActiConf::Instance().GetJson(actiID);
    if (!record) {
        if (onFail) onFail();
        return;
    }
    MgrPicLoader::Download(
        record->GetImageUrl(index),
        [record = *record, index, onTexture, onFail](FileStore::Bytes bytes) {
            TexturePtr texture = ActiPuzzleRes::DecodeTexture(bytes, record.actiName() + std::to_string(index));
            if (!texture) {
                runtime::logError("sprite is null: {}", record.actiName());
                if (onFail) onFail();
                return;
            }
            if (onTexture) onTexture(texture);
            const auto path = MgrActiConf::Instance().GetSpriteFilePath(record, index);
            if (path && FileStore::WriteBytes(*path, bytes)) {
                // The record is read from the store again because it may have changed during the
                // download; writing back the captured copy would undo such changes.
                if (auto stored = MgrActiConf::Instance().GetJson(record.actiID())) {
                    stored->SetHasImage(index, true);
                    MgrActiConf::Instance().AddOrReplace(*stored);
                }
            }
        },
        [onFail] {
            if (onFail) onFail();
        });
}

void MgrActivity::ContinueActivity(const ActiPuzzleJson& r, bool upComing) {
    ApplyJson(r, upComing);
    MgrActiSave::Instance().LoadRound(actiID_);
    SetState(upComing ? ActiState::UpComing : ActiState::Open);
}

// Writing the last id makes the next selection of this activity continue its round instead of
// resetting it. The due id written with it stands until the over notice has run. For an up-coming
// activity the start notice is left to FixedTick.
void MgrActivity::StartNewActivity(const ActiPuzzleJson& r, bool upComing) {
    ApplyJson(r, upComing);
    MgrActiSave::Instance().StartNewRound(actiID_);
    SetState(upComing ? ActiState::UpComing : ActiState::Open);
    MgrActiConf::Instance().SetLastActiID(actiID_);
    MgrActiConf::Instance().SetToShowClosePopID(actiID_);
    if (!upComing) QueuePop(ActivityLinks::Notice::Start, actiID_);
}

// An id of 0 or less means there was no earlier activity or its over notice has already run. With
// a next activity, the last one must be in the store and have started earlier; without one, being
// in the store is enough.
void MgrActivity::CheckPopActiOver(int lastID, int dueID, const std::optional<ActiPuzzleJson>& next) {
    if (lastID <= 0 || dueID <= 0) return;
    MgrActiConf& conf = MgrActiConf::Instance();
    if (next) {
        if (lastID == next->actiID()) return;
        const auto last = conf.GetJson(lastID);
        if (!last || !(last->StartTime() < next->StartTime())) return;
    } else if (!conf.Contains(lastID)) {
        return;
    }
    QueuePop(ActivityLinks::Notice::Over, lastID);
}

void MgrActivity::QueuePop(ActivityLinks::Notice kind, int actiID) {
    const bool start = kind == ActivityLinks::Notice::Start;
    auto step = std::make_shared<QueuedActionOnce>();
    step->Setup(
        [kind, actiID, start] {
            if (ActivityLinks::ShowNotice) ActivityLinks::ShowNotice(kind, actiID);
            // Cleared when the notice runs, not when it is queued, so one that was never reached
            // can be queued again later. If activity 8 has replaced 7 by then, the due id belongs
            // to 8 and the over notice of 7 must leave it.
            if (!start && MgrActiConf::Instance().GetLastActiID() == actiID) MgrActiConf::Instance().SetToShowClosePopID(-1);
        },
        [] { return !ActivityLinks::NoticeVisible || !ActivityLinks::NoticeVisible(); }, nullptr);
    if (start) runtime::logInfo("Add Action PopActiStart");
    else runtime::logInfo("Add Action PopActiEnd");
    ++queued_;
    PopQueue::Instance().AddAction(start ? PopQueueKind::PopActiStart : PopQueueKind::PopActiEnd, step);
    // Away from an idle home page the step just stays in the queue.
    if (ActivityLinks::HomeIdle && ActivityLinks::HomeIdle()) PopQueue::Instance().StartRun();
}

void MgrActivity::FixedTick(double) {
    if (IsRequesting() || state_ == ActiState::Close) return;
    if (!ActivityLinks::HomeTabOnTop || !ActivityLinks::HomeTabOnTop()) return;
    const runtime::DateTime now = GetNow();
    // Both ends are included: the activity opens at exactly start_ and stays open at exactly end_.
    // If the whole period passed while the home tab was covered, this is skipped, and the test
    // below refreshes without a start notice.
    if (state_ == ActiState::UpComing && !(now < start_) && !(end_ < now)) {
        upComing_ = false;
        SetState(ActiState::Open);
        QueuePop(ActivityLinks::Notice::Start, actiID_);
    }
    if ((state_ == ActiState::UpComing || state_ == ActiState::Open) && end_ < now) Refresh();
}

void MgrActivity::StartCountDown(std::function<void(const std::string&)> setText, std::function<void()> onStart,
                                 std::function<void()> onComplete) {
    if (state_ == ActiState::Close) {
        runtime::logError("StartCountDown");
        return;
    }
    // The earlier count is stopped without its onComplete being called, so two routines never
    // write texts at the same time.
    countTimeCor.stop();
    countTimeCor = StartRoutine(CountDown(std::move(setText), std::move(onStart), std::move(onComplete)));
}

void MgrActivity::StopCountDown() { countTimeCor.stop(); }

// The limits must match those of FormatTimeSpan. 3725 is 1h 2m with 5 seconds over, so the text
// changes after 6 seconds, at 3719. 86410 shows days, and after 10 seconds it reaches 86400, where
// hours and minutes take over; that is sooner than the change of hour after 11.
long long MgrActivity::SecondsUntilTextChanges(Span span) {
    const long long total = span.count();
    long long until = 1;
    if (total > 86400) until = std::min(total % 3600 + 1, total - 86400);
    else if (total >= 60) until = std::min(total % 60 + 1, total - 59);
    // At most a minute: a change of the device's clock shows soon enough.
    return std::clamp(until, 1LL, 60LL);
}

// 93784 seconds give 1 day and 26 % 24 = 2 hours. Exactly 86400 is not above a day and shows as 24
// hours and 0 minutes. A negative span shows as zero.
std::string MgrActivity::FormatTimeSpan(Span span) {
    const long long total = span.count();
    // The units are words of the player's language: "{0}d {1}h" in English.
    auto say = [](const char* key, long long a, long long b) {
        const FormatArgs args{std::to_string(a), std::to_string(b)};
        // Without a language manager the key itself is the pattern, which gives the English text.
        return LanguageManager::Exists() ? LanguageManager::Instance().Translate(key, args) : LanguageManager::FormatText(key, args);
    };
    if (total < 0) return say(MinutesSeconds, 0, 0);
    if (total > 86400) return say(DaysHours, total / 86400, (total / 3600) % 24);
    if (total < 60) return say(MinutesSeconds, 0, total % 60);
    return say(HoursMinutes, total / 3600, (total / 60) % 60);
}

}  // namespace sudoku
