// What the game asks of the phone platform: region checks from SIM country, network code or
// language; the fallbacks without the plugin; install times; sharing to the clipboard.
#include <gtest/gtest.h>

#include <SDL.h>

#include <chrono>
#include <fstream>

#include "platform/AndroidPluginUtil.h"
#include "platform/sdk/SdkLog.h"
#include "runtime/io/Files.h"
#include "runtime/time/Clock.h"
#include "shell/PlayerUtils.h"
#include "tests/support/ErrorLog.h"
#include "tests/support/Harness.h"

namespace sudoku {
namespace {

using platform::AndroidPluginUtil;

// The plugin's fake values and what PlayerUtils remembers are static, so they are reset on both
// sides of each test. The harness is a member: it is up before the first reset and still there
// during the last.
struct Bridge : ::testing::Test {
    testsupport::Harness h;
    Bridge() {
        AndroidPluginUtil::Reset();
        PlayerUtils::Reset();
    }
    ~Bridge() override {
        AndroidPluginUtil::Reset();
        PlayerUtils::Reset();
    }
};

// The first source that is not empty decides, even when it matches no region. "ch" makes the
// result neither EU nor US although "262" or "de" alone would give EU, and the network code "999"
// likewise keeps "de" from being asked. With all three empty, both checks are false.
TEST_F(Bridge, RegionChecksReadSimCountryThenNetworkCodeThenLanguage) {
    struct Case {
        const char *sim, *mcc, *language;
        bool eu, us;
    };
    const Case cases[] = {
        {"", "262", "", true, false},   {"", "", "de", true, false},   {"ch", "262", "de", false, false},
        {"pr", "", "", false, false},   {"", "332", "", false, true},  {"gb", "", "", true, false},
        {"", "", "", false, false},     {"us", "", "", false, true},   {"", "999", "de", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.sim << "/" << c.mcc << "/" << c.language);
        // All three values are set on every pass, so nothing from the previous case can take part
        // in the decision.
        AndroidPluginUtil::fake.simCountryIso = c.sim;
        AndroidPluginUtil::fake.mcc = c.mcc;
        AndroidPluginUtil::fake.language = c.language;
        EXPECT_EQ(PlayerUtils::isEU(), c.eu);
        EXPECT_EQ(PlayerUtils::isUS(), c.us);
    }
}

// Each expected value is what callers get when the plugin is absent. They are not all "no": Google
// Play counts as present, and the notification status is 2.
TEST_F(Bridge, WithoutThePluginEveryCallHasItsFallback) {
    AndroidPluginUtil::fake.present = false;
    EXPECT_FALSE(PlayerUtils::isEU());
    EXPECT_EQ(PlayerUtils::GetMcc(), "");
    EXPECT_EQ(PlayerUtils::GetSDKLevel(), 1);
    EXPECT_FALSE(PlayerUtils::GetDeviceSupportShare());
    EXPECT_TRUE(PlayerUtils::GetGooglePlayExist());
    EXPECT_EQ(PlayerUtils::getNotifStatus(), 2);
    EXPECT_FALSE(PlayerUtils::IsAndroid13OrNewer());
    EXPECT_FALSE(PlayerUtils::Share("x"));
    EXPECT_EQ(PlayerUtils::GetAppFirstInstallUTCTime(false), -1);
    // The flag picks the fallback: false gives -1, true gives a time on a day boundary. 86400000
    // is one day in milliseconds, so a remainder of 0 means midnight UTC.
    EXPECT_EQ(PlayerUtils::GetAppFirstInstallUTCTime(true) % 86400000, 0);
    const runtime::DateTime installed = PlayerUtils::GetAppInstalledTime();
    // This fallback is midnight too, but of today in local time.
    EXPECT_TRUE(installed.sameDate(runtime::Clock::localNow()));
    EXPECT_EQ(installed.hour, 0);
    PlayerUtils::ExitByAndroid();
    // Without the plugin the call does nothing; with it, the next test sees the loop asked to
    // quit.
    EXPECT_FALSE(h.engine().quitRequested());
}

TEST_F(Bridge, TheDesktopKeepsTheFirstRunAsInstallTimeAndFinishesByEndingTheLoop) {
    const std::int64_t first = AndroidPluginUtil::GetAppInstalledTime();
    ASSERT_GT(first, 0);
    // Fifty hours cross at least two midnights, so a time worked out afresh, even one rounded to
    // the day, would differ from the first.
    h.advanceClock(std::chrono::hours(50));
    EXPECT_EQ(AndroidPluginUtil::GetAppInstalledTime(), first);
    // With the plugin present, the flag brings no rounding to a day: the stored moment comes back
    // as it is.
    EXPECT_EQ(PlayerUtils::GetAppFirstInstallUTCTime(true), first);
    PlayerUtils::ExitByAndroid();
    EXPECT_TRUE(h.engine().quitRequested());
}

TEST_F(Bridge, AGarbledInstallMarkerIsWrittenAgainNotReadAsADateIn1970) {
    const auto marker = h.persistentDir() / "installed_at.txt";
    const std::int64_t now = std::chrono::duration_cast<std::chrono::milliseconds>(
                                 runtime::Clock::now().time_since_epoch()).count();
    // One hour ago (3600000 ms): a believable install time that still differs from now, so keeping
    // the marker and writing it anew cannot be confused.
    const std::string good = std::to_string(now - 3600000);
    struct Case {
        std::string text;
        bool kept;
    };
    // A single line break after the number is accepted, any other tail is not. "1234" is a number,
    // but it would mean 1.234 seconds into 1970. The last case lies five days ahead of now and is
    // refused because it is in the future.
    const Case cases[] = {
        {good, true},          {good + "\n", true},           {"12abc", false},    {"", false},
        {"-5", false},         {"0", false},                  {"1234", false},     {good + "x", false},
        {"\x01\x02garbage", false}, {std::to_string(now + 5LL * 24 * 3600000), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        { std::ofstream(marker, std::ios::trunc) << c.text; }
        // Made anew for each case, so the line counts below belong to this marker alone.
        testsupport::ErrorLog log;
        const std::int64_t installed = AndroidPluginUtil::GetAppInstalledTime();
        if (c.kept) {
            EXPECT_EQ(std::to_string(installed), good);
            EXPECT_TRUE(log.lines().empty());
        } else {
            // The replacement is the current time. The minute above it leaves room for the clock
            // moving on while the cases run.
            EXPECT_GE(installed, now);
            EXPECT_LT(installed, now + 60000);
            // The file must hold exactly the value that was returned, or the next call would give
            // a different install time.
            EXPECT_EQ(runtime::files::readText(marker).valueOr(""), std::to_string(installed));
            ASSERT_EQ(log.lines().size(), 1u);
            EXPECT_NE(log.lines()[0].find("garbled"), std::string::npos) << log.lines()[0];
            // Written again, it is kept from now on.
            EXPECT_EQ(AndroidPluginUtil::GetAppInstalledTime(), installed);
        }
    }
}

TEST_F(Bridge, TheSdkEventLogMovesAsideAtTheSizeLimit) {
    const auto file = platform::SdkLog::File();
    auto older = file;
    older += ".1";
    // A file of exactly the limit already counts as full. The move comes before the new entry is
    // written, so the older file keeps its text unchanged and the new one starts with a single
    // line.
    const std::string full(runtime::files::kLogFileLimit, 'x');
    ASSERT_TRUE(runtime::files::writeText(file, full).ok());
    platform::SdkLog::Append("analytics", "logEvent", runtime::json::JsonValue{{"name", "G_CS"}});
    EXPECT_EQ(runtime::files::readText(older).valueOr(""), full);
    const auto lines = platform::SdkLog::Read();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]["name"], "G_CS");
    // Below the limit it just grows.
    platform::SdkLog::Append("analytics", "logEvent", runtime::json::JsonValue{{"name", "G_CS"}});
    EXPECT_EQ(platform::SdkLog::Read().size(), 2u);
}

// Just one digit is read, so "iPhone10,3" counts as 0 and is refused. 9 passes and 8 does not.
// Without a comma, or with nothing before it, the answer is false.
TEST_F(Bridge, IphoneModelsAreReadFromTheDigitBeforeTheComma) {
    const std::pair<const char*, bool> cases[] = {
        {"iPhone9,1", true}, {"iPhone8,2", false}, {"iPhone10,3", false}, {"iPhone", false}, {",1", false}};
    for (const auto& [model, superior] : cases) EXPECT_EQ(PlayerUtils::GetSuperiorToIphone7(model), superior) << model;
}

TEST_F(Bridge, SharingCopiesTheTextToTheClipboard) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) GTEST_SKIP() << "no video driver: " << SDL_GetError();
    // Share returns false when the text could not be copied, which happens with drivers that have
    // no clipboard, so the test is skipped rather than failed. SDL counts subsystem starts, so
    // this way out needs its own quit.
    if (!PlayerUtils::Share("Try this Sudoku!")) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        GTEST_SKIP() << "the video driver has no clipboard";
    }
    // SDL hands over a copy that the caller must release with SDL_free.
    char* text = SDL_GetClipboardText();
    EXPECT_STREQ(text, "Try this Sudoku!");
    SDL_free(text);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace
}  // namespace sudoku
