#pragma once
// The limited-time activity that applies now: which one, its state (up-coming, open, closed),
// its times, the start and over notices queued on the home page, and the single count-down
// text of the game. Ticked every 0.1 s; it starts an activity when its time comes and moves on
// when it has ended, but only while the home tab is on top, so nothing changes under a game.
#include <chrono>
#include <functional>
#include <optional>
#include <memory>
#include <string>

#include "daily/ActiPuzzleJson.h"
#include "daily/MgrActivityConfigRequester.h"
#include "play/common/SingletonHolder.h"
#include "runtime/event/MulticastEvent.h"
#include "runtime/render/Texture.h"
#include "runtime/routine/Routine.h"
#include "runtime/time/Clock.h"

namespace sudoku {

enum class ActiState : std::int32_t { UpComing = 0, Open = 1, Close = 2 };
const char* ActiStateName(ActiState s);

// Where the activity manager meets the pages; the pages set these when they are made.
struct ActivityLinks {
    enum class Notice { Start, Over };
    // Shows a notice pop-up for an activity id.
    static inline std::function<void(Notice, int actiID)> ShowNotice;
    // The notice pop-up is still open.
    static inline std::function<bool()> NoticeVisible = [] { return false; };
    // The main page's home tab is on top with nothing over it.
    static inline std::function<bool()> HomeTabOnTop = [] { return false; };
    // ... and no pop-up, throw-away panel or page animation over it: a notice may show now.
    static inline std::function<bool()> HomeIdle = [] { return false; };
    // Configuration links wanted (nothing applies now, or a new activity was adopted); by
    // default the manager's own requester fetches them.
    static inline std::function<void(bool atRefresh)> RequestLinks;
    // The text of the built-in activity table, read when the manager starts.
    static inline std::function<std::string()> BuiltInTable;
    static void Reset() {
        BuiltInTable = nullptr;
        ShowNotice = nullptr;
        NoticeVisible = [] { return false; };
        HomeTabOnTop = [] { return false; };
        HomeIdle = [] { return false; };
        RequestLinks = nullptr;
    }
};

class MgrActivity : public SingletonHolder<MgrActivity> {
public:
    static constexpr const char* TypeName = "MgrActivity";
    using Span = std::chrono::seconds;

    runtime::MulticastEvent<ActiState> OnActiStateChanged;

    // Reads the configuration store and the save data, then selects the activity.
    void Init(std::function<void()> callback) override;
    void FixedTick(double step) override;

    runtime::DateTime GetNow() const;
    ActiState Acti1State() const { return state_; }
    int ActiID() const { return actiID_; }
    bool IsUpComing() const { return upComing_; }
    runtime::DateTime StartTime() const { return start_; }
    runtime::DateTime EndTime() const { return end_; }
    Span GetTimeToEnd() const;
    Span GetTimeToStart() const;
    std::optional<ActiPuzzleJson> GetCurJson() const;
    int GetRestPuzzleCount() const;
    std::string GetActiTitle() const;

    // Runs the one count-down of the game on a text setter: the last caller's text is updated
    // every second until the target passes. Nothing while no activity applies.
    void StartCountDown(std::function<void(const std::string&)> setText, std::function<void()> onStart,
                        std::function<void()> onComplete);
    void StopCountDown();
    // The count-down's text in the player's language, from these keys (days and hours above a
    // day, hours and minutes above a minute, else minutes and seconds).
    static constexpr const char* DaysHours = "{0}d {1}h";
    static constexpr const char* HoursMinutes = "{0}h {1}m";
    static constexpr const char* MinutesSeconds = "{0}m {1}s";
    static std::string FormatTimeSpan(Span span);
    // Seconds from a count of `span` left until FormatTimeSpan shows another text, 1 to 60.
    static long long SecondsUntilTextChanges(Span span);

    // Closes and selects again.
    void Refresh();
    // A configuration record arrived (from the requester): stored, then selected when nothing
    // applied yet.
    void OnRecordArrived(const ActiPuzzleJson& record, bool selectAfter);
    // Takes the remote versions of the stored pictures into the stored record, marking a changed
    // one as missing; true when any picture is to be fetched.
    static bool NeedDownload(ActiPuzzleJson& stored, const ActiPuzzleJson& remote);
    bool SelectActivity(bool allowLinks);
    int QueuedNotices() const { return queued_; }
    // Configuration requests hold the state machine; picture downloads do not (offline, they
    // wait for the network, and the event must still start and end on time).
    bool IsRequesting() const { return requester.requestCount() > 0; }
    // Downloads one picture of a known activity: the texture is handed over first, then its
    // file is written. Not counted among the manager's own downloads.
    void DownloadOneSprite(int actiID, int index, std::function<void(std::shared_ptr<runtime::Texture>)> onTexture,
                           std::function<void()> onFail);
    // Fetches the pictures of the record that are not on this phone yet; pictures already
    // fetched are kept, so a failed round fetches only the rest next time.
    void DownloadMissingSprites(const ActiPuzzleJson& record);
    int PictureDownloads() const { return requestCount; }
    MgrActivityConfigRequester& Requester() { return requester; }

private:
    friend class SingletonHolder<MgrActivity>;
    MgrActivity() = default;
    void SetState(ActiState s);
    void ApplyJson(const ActiPuzzleJson& r, bool upComing);
    void ContinueActivity(const ActiPuzzleJson& r, bool upComing);
    void StartNewActivity(const ActiPuzzleJson& r, bool upComing);
    void CheckPopActiOver(int lastID, int dueID, const std::optional<ActiPuzzleJson>& next);
    void QueuePop(ActivityLinks::Notice kind, int actiID);
    void RequestLinks(bool atRefresh);
    void OnLinks(const std::vector<std::string>& links, bool atRefresh);
    void StoreArrivedInOrder(bool atRefresh);
    // Hands the record on once its pictures are on this phone (at once for a known activity);
    // a picture that cannot be had keeps a new activity from being stored.
    void DownloadSprites(ActiPuzzleJson record, std::function<void(ActiPuzzleJson)> ready);

    ActiState state_ = ActiState::Close;
    int actiID_ = 0;
    bool upComing_ = false;
    runtime::DateTime start_, end_;
    runtime::RoutineHandle countTimeCor;
    int queued_ = 0;
    MgrActivityConfigRequester requester;
    // Results of the last link list, stored in link order.
    std::vector<std::optional<ActiPuzzleJson>> arrived_;
    std::vector<bool> waitList;
    int linkRound_ = 0;
    int requestCount = 0;
};

}  // namespace sudoku
