// Login days across starts and returns, and the rotation of reminders over the fixed hours.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/LocalNotifications.h"
#include "runtime/io/Files.h"
#include "play/services/MgrSetting.h"
#include "tests/shell/ShellFixture.h"

namespace sudoku::shelltest {
namespace {

// The constructor and the destructor both reset the shell state, so no singleton data passes from
// one test to the next. The store opens the file in the harness's persistent directory, so the
// harness has to be declared before it.
struct Login : ::testing::Test {
    testsupport::Harness h;
    runtime::KeyValueStore store{runtime::KeyValueStore::fileIn(h.persistentDir())};
    Login() { ResetShellState(); }
    ~Login() override { ResetShellState(); }
    // Plays one app start: the tracker is dropped, so Init has only the stored record to go on.
    // The result is a copy, so a test can keep it past the next reset.
    LoginTracker start() {
        LoginTracker::Reset();
        LoginTracker::Instance().Init();
        return LoginTracker::Instance();
    }
};

TEST_F(Login, StartsAcrossDaysCountDaysStreaksAndStartsToday) {
    struct Step {
        int daysLater;  // from the previous start
        int boot, streak, maxStreak, today;
        const char* reported;  // streak event, or ""
    };
    // The starts fall on days 0, 0, 1, 2, 4 and 5. The boot count grows once per day with a start,
    // however long the gap. In the last row the streak is back at 2 but reports nothing: an event
    // is expected only where the maximum streak grows.
    const Step steps[] = {
        {0, 1, 1, 1, 1, "BCB_1"},  // first start ever
        {0, 1, 1, 1, 2, ""},       // again the same day
        {1, 2, 2, 2, 1, "BCB_2"},  // next day
        {1, 3, 3, 3, 1, "BCB_3"},
        {2, 4, 1, 3, 1, ""},       // a day missed: the streak starts again, nothing reported
        {1, 5, 2, 3, 1, ""},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(::testing::Message() << "boot " << s.boot << " today " << s.today);
        h.advanceClock(std::chrono::hours(24 * s.daysLater));
        // Emptied before the start, so that the events read below belong to this start alone.
        ShellAnalytics::recent.clear();
        const LoginTracker t = start();
        EXPECT_EQ(t.BootLoginDays, s.boot);
        EXPECT_EQ(t.ContinuousLoginDays, s.streak);
        EXPECT_EQ(t.MaxContinuousLoginDays, s.maxStreak);
        EXPECT_EQ(t.TodayStartAppTimes, s.today);
        // Names are joined, so a second attribution event in the same start would also fail the
        // comparison.
        std::string reported;
        for (const auto& e : ShellAnalytics::recent)
            if (e.attribution) reported += e.name;
        EXPECT_EQ(reported, s.reported);
    }
}

TEST_F(Login, TheRecordUsesIsoDatesAndSurvivesDamage) {
    start();
    const std::string record = store.getString(LoginTracker::GLOBAL_PREFS_KEY);
    // Twenty characters are the 19 of the date and time plus the comma that ends the first field.
    EXPECT_EQ(record.substr(0, 20), "2026-06-15T09:00:00,");
    EXPECT_TRUE(LoginTracker::Instance().IsFirstDay());
    // In turn: no record at all, a date with slashes, a field that is not a number, and empty
    // text.
    for (const char* bad : {"garbage", "15/06/2026 09:00:00,2358,2358,1,1,1,1", "2026-06-15T09:00:00,x,1,1,1,1,1", ""}) {
        SCOPED_TRACE(bad);
        store.setString(LoginTracker::GLOBAL_PREFS_KEY, bad);
        const LoginTracker t = start();
        EXPECT_EQ(t.BootLoginDays, 1);  // a fresh record, never a crash
        // A separate tracker parses what the start left in the store, which shows that the damaged
        // text was replaced by a readable record.
        LoginTracker probe;
        EXPECT_TRUE(probe.ParseRecord(store.getString(LoginTracker::GLOBAL_PREFS_KEY)));
    }
}

// At UTC+8, 08:00 local is 00:00 UTC, so these two times a minute apart have different day
// numbers. Counting from local midnight would give both the same one.
TEST_F(Login, DayNumbersTurnAtMidnightUtcWhateverTheZone) {
    h.setUtcOffset(std::chrono::minutes(8 * 60));
    h.setLocalTime(2026, 6, 16, 7, 59, 0);  // 23:59 UTC
    const int before = DayClock::Today();
    h.setLocalTime(2026, 6, 16, 8, 0, 0);
    EXPECT_EQ(DayClock::Today(), before + 1);
}

// The clock is set to 10:00 local, and hours() has that 10 built into its sum; change the two
// together.
struct Reminders : ::testing::Test {
    testsupport::Harness h;
    runtime::KeyValueStore store{runtime::KeyValueStore::fileIn(h.persistentDir())};
    Reminders() {
        ResetShellState();
        h.setLocalTime(2026, 6, 15, 10, 0, 0);
    }
    ~Reminders() override { ResetShellState(); }
    // Entries get the ids w0, w1 and so on, and hours() turns the number back into an index.
    void load(int entries) {
        std::string text = R"({"daily_notifs":[],"rank_notifs":[)";
        for (int i = 0; i < entries; ++i)
            text += std::string(i ? "," : "") + R"({"wkid":"w)" + std::to_string(i) + R"(","title":"T","msg":"m)" +
                    std::to_string(i) + R"(","head_emoji":"<","tail_emoji":">"})";
        ASSERT_TRUE(LocalNotifier::Instance().Load(text + "]}"));
    }
    // Hour of day each entry fires at, by wkid; -1 when not scheduled.
    std::vector<double> hours(int entries) {
        std::vector<double> out(static_cast<std::size_t>(entries), -1);
        const auto nowMs = std::chrono::duration_cast<std::chrono::milliseconds>(runtime::Clock::now().time_since_epoch()).count();
        for (const auto& n : platform::LocalNotifications::Scheduled()) {
            // A 9:00 reminder seen from 10:00 is 23 hours ahead: 10 + 23 = 33, and 33 mod 24 = 9.
            // Rounding to the half hour keeps 17.5 exact and lets the vectors be compared with
            // plain equality.
            const double ahead = static_cast<double>(n.fireTimeMs - nowMs) / 3600000.0;
            double hour = std::fmod(10.0 + ahead, 24.0);
            out[static_cast<std::size_t>(std::stoi(n.intentData.substr(1)))] = std::round(hour * 2) / 2;
            EXPECT_EQ(n.channel, "1003");
            // One day in milliseconds: a reminder repeats daily at its hour.
            EXPECT_EQ(n.repeatIntervalMs, 86400000);
        }
        return out;
    }
};

// The shipped notification file is read in a later frame: start-up goes on meanwhile, and the
// channel and the application events follow once the text has arrived.
TEST_F(Reminders, TheFileIsReadInALaterFrameThenTheChannelIsRegistered) {
    LocalNotifier::Instance().Init();
    EXPECT_FALSE(LocalNotifier::Instance().loaded()) << "read during start-up";
    EXPECT_TRUE(platform::LocalNotifications::Channels().empty());
    ASSERT_TRUE(h.runUntil([] { return LocalNotifier::Instance().loaded(); }, 120, "notification file read"));
    ASSERT_EQ(platform::LocalNotifications::Channels().size(), 1u);
    EXPECT_EQ(platform::LocalNotifications::Channels()[0].id, "1003");
    EXPECT_FALSE(NotifEntry::RankConfNotifList.empty());
}

TEST_F(Reminders, EntriesRotateOverTheFourHoursAndTheCounterGrows) {
    struct Case {
        int entries, counter;
        std::vector<double> hours;
    };
    // Entry i takes place (i + counter) mod entries, and places 0 to 3 are 9:00, 12:00, 17:30 and
    // 21:00. With 6 entries and counter 3, w0 gets place 3 (21:00), w1 and w2 get places 4 and 5
    // and are not scheduled, and w3 wraps round to 9:00. Three entries never reach 21:00.
    const Case cases[] = {
        {3, 0, {9, 12, 17.5}},
        {3, 1, {12, 17.5, 9}},
        {6, 0, {9, 12, 17.5, 21, -1, -1}},
        {6, 3, {21, -1, -1, 9, 12, 17.5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.entries << " entries, counter " << c.counter);
        LocalNotifier::Reset();
        load(c.entries);
        // Written before Reschedule, which takes its starting place from this key and then stores
        // the next one.
        store.setInt(LocalNotifier::Key_Notif_Rank, c.counter);
        LocalNotifier::Instance().Reschedule();
        EXPECT_EQ(hours(c.entries), c.hours);
        EXPECT_EQ(store.getInt(LocalNotifier::Key_Notif_Rank), c.counter + 1);
    }
    // Texts: emoji around the (untranslated) message.
    EXPECT_EQ(platform::LocalNotifications::Scheduled().front().text, "<m0>");
}

TEST_F(Reminders, AtTenTheNineOClockEntryIsTwentyThreeHoursAhead) {
    // 9:00 has already passed at 10:00, so the next one is tomorrow's: 24 - 1 = 23. Noon is still
    // to come today.
    EXPECT_DOUBLE_EQ(LocalNotifier::HoursAhead(runtime::Clock::now(), 9.0), 23.0);
    EXPECT_DOUBLE_EQ(LocalNotifier::HoursAhead(runtime::Clock::now(), 12.0), 2.0);
}

TEST_F(Reminders, NothingIsScheduledWithTheSettingOffOrNoEntries) {
    load(3);
    MgrSetting::Instance().Init(nullptr);
    MgrSetting::Instance().Notification(false);
    LocalNotifier::Instance().Reschedule();
    EXPECT_TRUE(platform::LocalNotifications::Scheduled().empty());
    // A call that schedules nothing leaves the counter alone, so no place in the rotation is
    // skipped.
    EXPECT_EQ(store.getInt(LocalNotifier::Key_Notif_Rank), 0);
    // Switched on again so that the empty list alone accounts for the second result.
    MgrSetting::Instance().Notification(true);
    load(0);
    LocalNotifier::Instance().Reschedule();
    EXPECT_TRUE(platform::LocalNotifications::Scheduled().empty());
    EXPECT_EQ(store.getInt(LocalNotifier::Key_Notif_Rank), 0);
}

TEST_F(Reminders, PermissionIsAskedAtMostTwiceAndALaunchFromANotificationIsReported) {
    // Android asks for the notification permission at run time from version 13 on, so the fake
    // device has to report that.
    platform::AndroidPluginUtil::fake.android13 = true;
    for (int i = 0; i < 4; ++i) CtrNotification::RequestPermissionIfNeeded();
    EXPECT_EQ(platform::AndroidPluginUtil::calls.permissionRequests, 2);
    ASSERT_TRUE(runtime::files::writeText(platform::LocalNotifications::LaunchIntentFile(), "w2\n"));
    LocalNotifier::Instance().ReportOpenedFrom();
    LocalNotifier::Instance().ReportOpenedFrom();  // once only
    // An assertion that stops the test, since back() below needs at least one event. The expected
    // id has no line break, although the file's text ends with one.
    ASSERT_EQ(ShellAnalytics::Count("GS_NF"), 1);
    EXPECT_EQ(ShellAnalytics::recent.back().params["notifid"], "w2");
}

}  // namespace
}  // namespace sudoku::shelltest
