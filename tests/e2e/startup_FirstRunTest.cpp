// The game started as a player starts it: the privacy agreement on the first run, the consent
// form, the loading queue and the main page; a second run straight to loading; the back key's
// quit question; background and foreground; the day change at local midnight.
#include <gtest/gtest.h>

#include "platform/AndroidPluginUtil.h"
#include "platform/LocalNotifications.h"
#include "play/services/MgrSetting.h"
#include "shell/InitQueue.h"
#include "tests/shell/ShellFixture.h"
#include "tests/support/TempDir.h"
#include "ui/pages/PageLoading.h"
#include "ui/pages/PageMain.h"
#include "ui/pages/PopQuit.h"

namespace sudoku::shelltest {
namespace {

constexpr const char* Loading = "UIRoot/CanvasPage/PageLoading";
constexpr const char* Privacy = "UIRoot/CanvasPage/PageLoading/privacy";

bool mainPageUp(GameRun&) {
    auto* main = UIManager::Instance().FindPanel<PageMain>();
    return Main::Inited() && main && UIManager::Instance().GetTopPage() == main &&
           !UIManager::Instance().FindPanel<PageLoading>() && !MgrInput::block();
}

// First run up to the main page, answering the agreement and the consent form.
void agreeAndLoad(GameRun& run, bool consent, double maxSeconds = 10.0) {
    auto& d = *run.d;
    ASSERT_TRUE(d.isActive(Privacy));
    ASSERT_TRUE(d.tap(std::string(Privacy) + "/agreeToggle"));
    ASSERT_TRUE(d.tap(std::string(Privacy) + "/startBtn"));
    ASSERT_TRUE(d.waitUntil([] { return platform::MgrUMP::Instance().FormShowing(); }, 2.0, "consent form"));
    ASSERT_TRUE(d.tap(consent ? "UIRoot/PopConsent/Box/Accept" : "UIRoot/PopConsent/Box/Decline"));
    ASSERT_TRUE(d.waitUntil([&] { return mainPageUp(run); }, maxSeconds, "main page"));
}

TEST(StartupFirstRun, AgreementThenQueueThenMainPageAndTheSecondRunSkipsIt) {
    testsupport::TempDir saved;
    std::vector<bool> consentGiven;
    {
        GameRun run;
        StartupSteps::startAdSdks = [&](bool consent) { consentGiven.push_back(consent); };
        run.start();
        run.h.step(3);
        auto& d = *run.d;
        ASSERT_TRUE(d.isActive(Privacy));
        EXPECT_FALSE(d.isActive(std::string(Loading) + "/noPrivacy"));
        // Nothing loads before the player agrees.
        run.h.step(30);
        EXPECT_FALSE(Main::Inited());
        ASSERT_NE(UIManager::Instance().FindPanel<PageLoading>(), nullptr);
        EXPECT_FALSE(UIManager::Instance().FindPanel<PageLoading>()->LoadingStarted());

        // Start without the switch: only the warning.
        EXPECT_FALSE(d.isActive(std::string(Privacy) + "/warning"));
        ASSERT_TRUE(d.tap(std::string(Privacy) + "/startBtn"));
        EXPECT_TRUE(d.isActive(std::string(Privacy) + "/warning"));
        EXPECT_FALSE(PrivacyConsent::Instance().IsAgreed());

        agreeAndLoad(run, false);
        EXPECT_EQ(consentGiven, std::vector<bool>{false});  // the player's own answer
        EXPECT_EQ(run.store->getInt(PrivacyConsent::Key_Privacy), 1);
        EXPECT_EQ(ShellAnalytics::Count("G_CS"), 1);
        EXPECT_EQ(run.h.engine().time().targetFrameRate(), Main::TARGET_FRAME);
        // Offline (no hosts set) is the normal mode: a quiet start logs no errors at all.
        for (const std::string& e : run.h.errors()) ADD_FAILURE() << e;
        run.store->save();
        for (const auto& entry : std::filesystem::directory_iterator(run.h.persistentDir()))
            std::filesystem::copy(entry.path(), saved.path() / entry.path().filename());
    }
    {
        GameRun run(saved.path());
        StartupSteps::startAdSdks = [&](bool consent) { consentGiven.push_back(consent); };
        run.start();
        // The stored consent answers at once, during start-up: no form.
        EXPECT_EQ(consentGiven, (std::vector<bool>{false, false}));
        EXPECT_EQ(run.h.engine().time().targetFrameRate(), Main::INIT_FRAME);
        run.h.step(2);
        EXPECT_FALSE(run.d->isActive(Privacy));
        EXPECT_FALSE(platform::MgrUMP::Instance().FormShowing());
        ASSERT_TRUE(run.d->waitUntil([&] { return mainPageUp(run); }, 10.0, "main page"));
        EXPECT_EQ(run.d->text("UIRoot/CanvasPage/PageMain/PageHome/Top/Title"), "Sudoku");
        // The home screen as the player first sees it, once its fade-in has ended.
        run.h.stepSeconds(0.5);
        const auto dir = std::filesystem::path(SUDOKU_BINARY_DIR) / "screenshots" / "e2e";
        std::filesystem::create_directories(dir);
        EXPECT_TRUE(run.d->screenshot(dir / "home_after_start.png"));
    }
}

TEST(StartupFirstRun, AQueueMemberThatNeverGetsReadyStillLetsTheGameStart) {
    struct Stuck : SingletonHolder<Stuck> {
        void Init(std::function<void()> cb) override { SingletonBase::Init(std::move(cb)); }
    };
    GameRun run;
    StartupSteps::extraMembers.push_back({StartupSteps::Slot::Language, "stuck", [] { return &Stuck::Instance(); }});
    run.start();
    run.h.step(2);
    agreeAndLoad(run, true, 25.0);
    EXPECT_TRUE(run.h.hasError("not ready after"));
    EXPECT_TRUE(UIManager::Instance().inited);  // the member behind it still started
}

struct StartedGame : ::testing::Test {
    GameRun run;
    StartedGame() {
        run.store->setInt(PrivacyConsent::Key_Privacy, 1);
        run.store->setInt(platform::MgrUMP::Key_Consent, 1);
        run.start();
        EXPECT_TRUE(run.d->waitUntil([&] { return mainPageUp(run); }, 10.0, "main page"));
    }
};

TEST_F(StartedGame, BackKeyOnTheMainPageAsksToQuitAndCancelKeepsPlaying) {
    auto& d = *run.d;
    d.pressBack();
    ASSERT_TRUE(d.waitUntil([] { return UIManager::Instance().GetTopPop() != nullptr; }, 2.0, "quit pop-up"));
    EXPECT_NE(dynamic_cast<PopQuit*>(UIManager::Instance().GetTopPop()), nullptr);
    d.stepSeconds(0.6);
    // The question waits for an answer: a second back leaves it open and counts nothing.
    d.pressBack();
    d.stepSeconds(0.6);
    EXPECT_NE(dynamic_cast<PopQuit*>(UIManager::Instance().GetTopPop()), nullptr);
    EXPECT_EQ(ShellAnalytics::Count("C_Q_C"), 0);
    ASSERT_TRUE(d.tap("UIRoot/CanvasPopup/PopQuit/Bottom/Cancel"));
    EXPECT_TRUE(d.waitUntil([] { return UIManager::Instance().GetTopPop() == nullptr; }, 2.0, "pop-up closed"));
    EXPECT_EQ(ShellAnalytics::Count("C_Q_C"), 1);
    EXPECT_FALSE(run.h.engine().quitRequested());

    d.pressBack();
    ASSERT_TRUE(d.waitUntil([] { return UIManager::Instance().GetTopPop() != nullptr; }, 2.0, "quit pop-up again"));
    d.stepSeconds(0.6);
    ASSERT_TRUE(d.tap("UIRoot/CanvasPopup/PopQuit/Bottom/Quit"));
    EXPECT_EQ(ShellAnalytics::Count("C_Q_Q"), 1);
    EXPECT_TRUE(run.h.engine().quitRequested());
}

TEST_F(StartedGame, BackgroundAndBackRaiseTheEventsInOrderAndWriteTheLoginRecord) {
    std::vector<std::string> seen;
    AppEvents::GameExit += [&] { seen.push_back("exit"); };
    AppEvents::BeforeGameEnter += [&] { seen.push_back("before"); };
    AppEvents::GameEnter += [&] { seen.push_back("enter"); };
    StartupSteps::adPauseNotice = [&](bool paused) { seen.push_back(paused ? "ad-paused" : "ad-resumed"); };
    const std::string before = run.store->getString(LoginTracker::GLOBAL_PREFS_KEY);
    ASSERT_FALSE(before.empty());

    run.h.engine().setApplicationPaused(true);
    EXPECT_FALSE(platform::LocalNotifications::Scheduled().empty());  // reminders while away
    // Back the next day: one more day played, a streak of two.
    run.h.advanceClock(std::chrono::hours(24));
    run.h.engine().setApplicationPaused(false);
    EXPECT_EQ(seen, (std::vector<std::string>{"exit", "ad-paused", "before", "enter", "ad-resumed"}));
    EXPECT_TRUE(platform::LocalNotifications::Scheduled().empty());
    EXPECT_EQ(ShellAnalytics::Count("G_D"), 1);
    EXPECT_EQ(ShellAnalytics::Count("G_HS"), 1);

    run.h.step();
    LoginTracker probe;
    ASSERT_TRUE(probe.ParseRecord(run.store->getString(LoginTracker::GLOBAL_PREFS_KEY)));
    EXPECT_EQ(probe.BootLoginDays, 2);
    EXPECT_EQ(probe.ContinuousLoginDays, 2);
    EXPECT_EQ(ShellAnalytics::Count("BCB_2"), 1);
}

TEST(StartupDayChange, CrossDayFiresOnceAtLocalMidnightAndNotWhileLoading) {
    testsupport::Harness::Options options;
    options.utcOffset = std::chrono::minutes(8 * 60);
    options.clockFollowsFrames = false;
    GameRun run({}, options);
    run.h.setUtcOffset(std::chrono::minutes(8 * 60));
    run.h.setLocalTime(2026, 12, 31, 23, 59, 50);
    run.store->setInt(PrivacyConsent::Key_Privacy, 1);
    run.store->setInt(platform::MgrUMP::Key_Consent, 1);
    int crossDays = 0;
    AppEvents::CrossDay += [&] { ++crossDays; };
    run.start();
    ASSERT_TRUE(run.d->waitUntil([&] { return mainPageUp(run); }, 10.0, "main page"));
    run.h.step(30);
    EXPECT_EQ(crossDays, 0);
    run.h.setLocalTime(2026, 12, 31, 23, 59, 59);
    run.h.step(5);
    EXPECT_EQ(crossDays, 0);
    // New day, month and year at once.
    run.h.setLocalTime(2027, 1, 1, 0, 0, 1);
    run.h.step();
    EXPECT_EQ(crossDays, 1);
    run.h.step(30);
    EXPECT_EQ(crossDays, 1);
    // Same day number in a new month still counts.
    run.h.setLocalTime(2027, 2, 1, 0, 0, 1);
    run.h.step();
    EXPECT_EQ(crossDays, 2);
}

}  // namespace
}  // namespace sudoku::shelltest
