#pragma once
// Reminders while the player is away: every time the game goes to the background one
// daily-repeating notification per entry of the notification file is scheduled at fixed hours
// (09:00, 12:00, 17:30, 21:00), rotating which entry gets which hour from one time to the
// next. Coming back cancels them all and reports a launch from a notification.
#include <string>
#include <vector>

#include "runtime/time/Clock.h"

namespace sudoku {

struct NotifEntry {
    std::string wkid, title, msg, head_emoji, tail_emoji, small_icon, large_icon;
    static std::vector<NotifEntry> RankConfNotifList;
    static std::vector<NotifEntry> DailyConfNotifList;
};
// Defined once the entry type is complete (a vector of an incomplete type is not portable).
inline std::vector<NotifEntry> NotifEntry::RankConfNotifList;
inline std::vector<NotifEntry> NotifEntry::DailyConfNotifList;

class LocalNotifier {
public:
    static constexpr const char* ChannelId = "1003";
    static constexpr const char* Key_Notif_Rank = "Key_Notif_Rank";
    static constexpr const char* FilePath = "/Configs/Local/Notif/notif.json";
    static constexpr double fixed_hour_time_array[4] = {9.0, 12.0, 17.5, 21.0};

    static LocalNotifier& Instance();
    static void Reset();

    // Reads the notification file in a later frame; once it is read the channel is registered
    // and the application events are followed.
    void Init();
    void OnFileRead(const std::string& text);
    // Parses the file's text; false (logged) when it is not a notification file.
    bool Load(const std::string& text);
    void ReportOpenedFrom();
    void CancelAll();
    void Reschedule();
    void ScheduleRotating();
    // Hours from now until the next time of day at hour h (today or tomorrow).
    static double HoursAhead(runtime::Clock::TimePoint now, double hour);

    bool loaded() const { return loaded_; }

private:
    void Schedule(const NotifEntry& e, double hour);
    bool loaded_ = false;
    bool subscribed_ = false;
};

class CtrNotification {
public:
    static constexpr const char* NOTIF_REQUEST_TIMER = "NOTIF_REQUEST_TIMER";
    static bool IsAndroid13OrNewer();
    static void RequestPermissionIfNeeded();
    static void Reset() { cached_ = -1; }

private:
    static inline int cached_ = -1;
};

}  // namespace sudoku
