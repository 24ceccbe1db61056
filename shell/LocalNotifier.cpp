/*
 * Turns the notification file into scheduled reminders. Init loads the text, OnFileRead parses it
 * through Load, registers the channel and subscribes to the application events; leaving the game
 * then runs Reschedule, ScheduleRotating and Schedule in turn. The event handlers look the
 * notifier up through slot(), so they do nothing once Reset has removed it. CtrNotification is
 * independent of this and limits how often the notification permission is requested.
 */
#include "shell/LocalNotifier.h"

#include <memory>

#include <nlohmann/json.hpp>

#include "platform/AndroidPluginUtil.h"
#include "platform/LocalNotifications.h"
#include "play/services/MgrSetting.h"
#include "runtime/log/Log.h"
#include "runtime/store/KeyValueStore.h"
#include "storage/MgrResourceLoader.h"
#include "shell/ShellAnalytics.h"
#include "ui/framework/AppEvents.h"
#include "ui/language/BehavApplyLanguage.h"

namespace sudoku {

namespace {
std::unique_ptr<LocalNotifier>& slot() {
    static std::unique_ptr<LocalNotifier> instance;
    return instance;
}
std::vector<NotifEntry> readEntries(const nlohmann::json& list) {
    std::vector<NotifEntry> out;
    if (!list.is_array()) return out;
    for (const auto& e : list) {
        if (!e.is_object()) continue;
        // A missing or non-string field becomes empty text, so it does not cost the whole entry;
        // only list elements that are not objects are skipped.
        auto field = [&](const char* k) { return e.contains(k) && e[k].is_string() ? e[k].get<std::string>() : ""; };
        // Positional initialisation: the order must match the declaration order of the NotifEntry
        // fields.
        out.push_back({field("wkid"), field("title"), field("msg"), field("head_emoji"), field("tail_emoji"),
                       field("small_icon"), field("large_icon")});
    }
    return out;
}
}  // namespace

LocalNotifier& LocalNotifier::Instance() {
    if (!slot()) slot() = std::make_unique<LocalNotifier>();
    return *slot();
}

void LocalNotifier::Reset() {
    slot().reset();
    // The lists are static and outlive the instance, so they need clearing separately.
    NotifEntry::RankConfNotifList.clear();
    NotifEntry::DailyConfNotifList.clear();
}

void LocalNotifier::Init() {
    // Read in a later frame, off the start-up path: start-up does not wait for the reminders.
    const std::string path = MgrResourceLoader::DataPath(FilePath);
    MgrResourceLoader::Instance().LoadText(
        path,
        [](const std::string& text) {
            // The text arrives in a later frame, when Reset may already have removed the notifier.
            if (slot()) slot()->OnFileRead(text);
        },
        [path] { runtime::logError("LocalNotifier: cannot read \"{}\"; no reminders this run", path); }, true);
}

void LocalNotifier::OnFileRead(const std::string& text) {
    if (!Load(text)) return;
    platform::NotificationChannel channel;
    channel.id = ChannelId;
    channel.name = "Game Core";
    channel.description = "Game Notification Core Function";
    channel.importance = 4;
    platform::LocalNotifications::RegisterChannel(channel);
    // Keeps a second file read on the same instance from attaching the handlers twice.
    if (!subscribed_) {
        subscribed_ = true;
        AppEvents::GameStart += +[] {
            if (slot()) {
                slot()->ReportOpenedFrom();
                slot()->CancelAll();
            }
        };
        AppEvents::GameEnter += +[] {
            if (slot()) {
                slot()->ReportOpenedFrom();
                slot()->CancelAll();
            }
        };
        AppEvents::GameExit += +[] {
            if (slot()) slot()->Reschedule();
        };
    }
}

bool LocalNotifier::Load(const std::string& text) {
    // With exceptions turned off, bad text gives a discarded value, which is tested below.
    const nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        runtime::logError("LocalNotifier: the notification file is not JSON; no reminders this run");
        return false;
    }
    // A missing key yields null, which readEntries turns into an empty list. value() needs an
    // object, hence the is_object test above.
    NotifEntry::RankConfNotifList = readEntries(doc.value("rank_notifs", nlohmann::json()));
    NotifEntry::DailyConfNotifList = readEntries(doc.value("daily_notifs", nlohmann::json()));
    loaded_ = true;
    return true;
}

void LocalNotifier::ReportOpenedFrom() {
    if (auto intent = platform::LocalNotifications::TakeLaunchIntent())
        ShellAnalytics::LogEvent("GS_NF", {{"notifid", *intent}});
}

void LocalNotifier::CancelAll() { platform::LocalNotifications::CancelAll(); }

void LocalNotifier::Reschedule() {
    const bool on = MgrSetting::Exists() ? MgrSetting::Instance().Notification() : MgrSetting::Notification_Default;
    if (!on) return;
    // The notifications repeat daily, so without this two exits in a row would leave two sets
    // scheduled.
    CancelAll();
    ScheduleRotating();
}

void LocalNotifier::ScheduleRotating() {
    const auto& list = NotifEntry::RankConfNotifList;
    if (list.empty()) return;
    runtime::KeyValueStore* store = runtime::KeyValueStore::current();
    const int a = store ? store->getInt(Key_Notif_Rank, 0) : 0;
    const int n = static_cast<int>(list.size());
    for (int i = 0; i < n; ++i) {
        // Rotates the entries over the hours, with k as the index into the hour table. With six
        // entries and a = 4, entries 2 to 5 get 09:00, 12:00, 17:30 and 21:00, while entries 0 and
        // 1 get k = 4 and 5 and are left out. Next time a = 5, so entry 1 takes 09:00 and entry 2
        // moves on to 12:00. With three entries 21:00 stays unused.
        const int k = (a + i) % n;
        if (k < 4) Schedule(list[static_cast<std::size_t>(i)], fixed_hour_time_array[k]);
    }
    if (store) store->setInt(Key_Notif_Rank, a + 1);
}

double LocalNotifier::HoursAhead(runtime::Clock::TimePoint now, double hour) {
    const runtime::DateTime local = runtime::Clock::toLocal(now);
    const auto midnight = runtime::Clock::fromLocal(local.year, local.month, local.day);
    // midnight - now is zero or negative. At 14:00, hour 21 gives -14 + 21 = 7 hours ahead; hour 9
    // gives -5, which becomes 19, meaning tomorrow.
    double ahead = std::chrono::duration<double>(midnight - now).count() / 3600.0 + hour;
    if (ahead < 0) ahead += 24.0;
    return ahead;
}

void LocalNotifier::Schedule(const NotifEntry& e, double hour) {
    const auto now = runtime::Clock::now();
    const double ahead = HoursAhead(now, hour);
    std::string text = BehavApplyLanguage::Translate(e.msg);
    // Falls back to the untranslated message, so the reminder is not left without its text.
    if (text.empty()) text = e.msg;
    platform::ScheduledNotification n;
    n.channel = ChannelId;
    n.title = e.title;
    n.text = e.head_emoji + text + e.tail_emoji;
    n.smallIcon = e.small_icon;
    n.largeIcon = e.large_icon;
    n.intentData = e.wkid;
    const auto nowMs = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count();
    // Adding 0.5 rounds to the nearest millisecond, since the cast cuts off the fraction.
    n.fireTimeMs = nowMs + static_cast<std::int64_t>(ahead * 3600.0 * 1000.0 + 0.5);
    n.repeatIntervalMs = 24LL * 3600 * 1000;
    n.group = "Kestrel";
    platform::LocalNotifications::Send(n);
}

bool CtrNotification::IsAndroid13OrNewer() {
    // -1 means not asked yet; afterwards 0 or 1 holds the platform's answer until Reset.
    if (cached_ < 0) cached_ = platform::AndroidPluginUtil::isAndroid13OrNewer() ? 1 : 0;
    return cached_ == 1;
}

void CtrNotification::RequestPermissionIfNeeded() {
    runtime::KeyValueStore* store = runtime::KeyValueStore::current();
    const int c = store ? store->getInt(NOTIF_REQUEST_TIMER, 0) : 0;
    // Stored counts 0 and 1 let the request through, so the third call stops here. Without a store
    // the count reads 0 each time and nothing limits the requests.
    if (c > 1) return;
    platform::AndroidPluginUtil::requestNotificationPermission();
    if (store) store->setInt(NOTIF_REQUEST_TIMER, c + 1);
}

}  // namespace sudoku
