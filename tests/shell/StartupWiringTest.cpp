// What start-up hands to the services around it: the first page from the tutorial progress,
// the install registration and the attribution SDKs after the agreement, the milestone
// counters, the version label on the loading page, and the registration event that waits for
// the analytics SDK.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "analytics/MgrAnalyticsCounters.h"
#include "play/page/PageCorePlay.h"
#include "analytics/MgrRegister.h"
#include "platform/sdk/SdkLog.h"
#include "play/services/MgrGameConfig.h"
#include "play/services/MgrSetting.h"
#include "play/start/MgrGuide.h"
#include "runtime/ui/graphics/Text.h"
#include "shell/CtrGameName.h"
#include "tests/shell/ShellFixture.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/TempDir.h"
#include "ui/pages/PageLoading.h"
#include "ui/pages/PageMain.h"

namespace sudoku::shelltest {
namespace {

using runtime::json::JsonValue;
using testsupport::LoopbackReply;

constexpr const char* Privacy = "UIRoot/CanvasPage/PageLoading/privacy";
constexpr const char* VersionLabel = "UIRoot/CanvasPage/PageLoading/GameName/versionCode";

// Looks at the page stack only. Unlike MainPageTakesTouches it does not ask whether input is
// blocked, so a test that taps next should wait for the other one.
bool mainPageUp() {
    auto* main = UIManager::Instance().FindPanel<PageMain>();
    return Main::Inited() && main && UIManager::Instance().GetTopPage() == main &&
           !UIManager::Instance().FindPanel<PageLoading>();
}

// Steps frames, giving the loopback server real time, until the condition holds.
bool stepUntil(GameRun& run, const std::function<bool()>& condition, double realSeconds = 30.0) {
    // The limit is real time, not game time, because the server answers on its own schedule
    // however many frames have been stepped.
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(realSeconds);
    while (std::chrono::steady_clock::now() < end) {
        if (condition()) return true;
        run.h.step();
        // The short sleep lets the server work between frames; without it the loop would run
        // through a great many frames of game time before a reply could arrive.
        std::this_thread::sleep_for(std::chrono::microseconds(300));
    }
    // A last look, for a condition that came true in the final step before the time ran out.
    return condition();
}

// Counts the matching lines of the SDK log, read afresh at each call. A given name may match
// either the "name" or the "token" field, so "ag12cd" finds an attribution event by its token;
// without a name, each line of that sdk and call counts.
std::size_t sdkCalls(const std::string& sdk, const std::string& call, const std::string& name = {}) {
    std::size_t n = 0;
    for (const JsonValue& line : platform::SdkLog::Read())
        if (line.at("sdk") == sdk && line.at("call") == call && (name.empty() || line.value("name", "") == name ||
                                                                 line.value("token", "") == name))
            ++n;
    return n;
}

// First-page choice ------------------------------------------------------------------------

TEST(FirstPage, TheTutorialProgressChoosesThePage) {
    // The first answer decides before the second: with the question unanswered, step1 makes no
    // difference, and only an answered question lets step1 choose between the main page and the
    // remaining steps.
    struct Case {
        bool selected, step1;
        FirstPage page;
    } cases[] = {
        {false, false, FirstPage::TutorialWithQuestion},
        {false, true, FirstPage::TutorialWithQuestion},
        {true, true, FirstPage::MainPage},
        {true, false, FirstPage::TutorialSteps},  // answered "never", left during the steps
    };
    for (const Case& c : cases)
        EXPECT_EQ(Main::ChooseFirstPage(c.selected, c.step1), c.page) << c.selected << c.step1;
}

// A player who has given both consents but has not met the tutorial, so start-up runs through
// without a tap. GameRun reads tutorialDone in start(), not in its constructor, so changing it
// here is in time. Hooks must be set after this constructor, because building the GameRun clears
// them.
struct GuideStart : ::testing::Test {
    GameRun run;
    GuideStart() {
        run.tutorialDone = false;
        run.store->setInt(PrivacyConsent::Key_Privacy, 1);
        run.store->setInt(platform::MgrUMP::Key_Consent, 1);
    }
};

TEST_F(GuideStart, AFirstRunOpensTheTutorialGameOnThePlayPageStillToBeAnswered) {
    run.start();
    ASSERT_TRUE(run.d->waitUntil(
        [] {
            auto* page = UIManager::Instance().FindPanel<PageCorePlay>();
            return Main::Inited() && page && UIManager::Instance().GetTopPage() == page && page->CurGame &&
                   page->CurGame->SourceID() == PuzzleSource::Guide;
        },
        10.0, "tutorial game"));
    const MgrGuide& guide = MgrGuide::Instance();
    EXPECT_TRUE(guide.FIRST_ENTER());
    EXPECT_FALSE(guide.GUIDE_SELECTED());
    // The fallback is 1, so reading 0 proves that the key was stored; a missing key would give 1
    // and fail.
    EXPECT_EQ(run.store->getInt(MgrGuide::FIRST_GAME_KEY, 1), 0);
}

TEST_F(GuideStart, WhenTheTutorialExistsItGetsTheFirstRunAndTheMainPageWaits) {
    // Keeping each argument in a list checks two things at once: how often the tutorial was asked
    // for and whether it was to begin with the question.
    std::vector<bool> tutorials;
    StartupSteps::startTutorial = [&](bool withQuestion) { tutorials.push_back(withQuestion); };
    run.start();
    ASSERT_TRUE(run.d->waitUntil([] { return Main::Inited(); }, 10.0, "start-up"));
    // Ten more frames after start-up, so that a second request or a late opening of the main page
    // would be seen.
    run.h.step(10);
    EXPECT_EQ(tutorials, std::vector<bool>{true});
    // Built hidden at start-up, but not opened: the tutorial comes first.
    PageMain* main = UIManager::Instance().FindPanel<PageMain>();
    ASSERT_NE(main, nullptr);
    EXPECT_NE(UIManager::Instance().GetTopPage(), main);
}

TEST_F(GuideStart, LeftDuringTheGuidedStepsTheStepsComeAgain) {
    // Question answered, steps not passed: the {true, false} row of the first-page table, so the
    // tutorial is asked for without its question.
    run.store->setInt(MgrGuide::GUIDE_SELECTED_KEY, 1);
    std::vector<bool> tutorials;
    StartupSteps::startTutorial = [&](bool withQuestion) { tutorials.push_back(withQuestion); };
    run.start();
    ASSERT_TRUE(run.d->waitUntil([&] { return !tutorials.empty(); }, 10.0, "tutorial"));
    EXPECT_EQ(tutorials, std::vector<bool>{false});
}

TEST_F(GuideStart, GuidedStepsDoneAndThePuzzleLeftCountsAsFinishedWithTheSettingsBack) {
    // Question and guided steps are stored as done but the second step key is left out, so the run
    // has to add that one itself; it is read back from the store further down.
    run.store->setInt(MgrGuide::GUIDE_SELECTED_KEY, 1);
    run.store->setInt(MgrGuide::GUIDE_PASS_STEP1_KEY, 1);
    run.store->setInt(MgrGuide::FIRST_GAME_KEY, 0);
    MgrSetting::Instance().Init(nullptr);
    // Puts the settings in the state the tutorial leaves them in. The assertion that follows
    // proves region highlighting is off, so finding it on after start-up means it was turned back
    // on.
    MgrSetting::Instance().ApplyGuidePreset();
    ASSERT_FALSE(MgrSetting::Instance().RegionHighlight());
    int tutorials = 0;
    StartupSteps::startTutorial = [&](bool) { ++tutorials; };
    run.start();
    ASSERT_TRUE(run.d->waitUntil(mainPageUp, 10.0, "main page"));
    const MgrGuide& guide = MgrGuide::Instance();
    EXPECT_FALSE(guide.FIRST_ENTER());
    EXPECT_TRUE(guide.GUIDE_PASS_STEP2());
    EXPECT_EQ(run.store->getInt(MgrGuide::GUIDE_PASS_STEP2_KEY), 1);
    EXPECT_TRUE(MgrSetting::Instance().RegionHighlight());
    EXPECT_TRUE(MgrSetting::Instance().HighlightSameNumbers());
    EXPECT_EQ(tutorials, 0);
}

// Interstitial places ------------------------------------------------------------------------

TEST_F(GuideStart, TheColdStartPlaceIsAskedOnceAsTheMainPageCoversLoadingAndHotStartsFollowTheConfiguredInterval) {
    run.tutorialDone = true;  // a returning player: the main page covers loading
    std::vector<std::string> asked;
    StartupSteps::tryShowInterstitial = [&](const std::string& placement) { asked.push_back(placement); };
    // The completion is kept instead of being called, so the test itself decides when the advert
    // ends.
    std::function<void()> hotStartDone;
    FocusTracker::tryShowInterstitial = [&](const std::string& placement, std::function<void()> done) {
        asked.push_back(placement);
        hotStartDone = std::move(done);
    };
    int adCompleteHooks = 0;
    FocusTracker::onADComplete = [&] { ++adCompleteHooks; };
    run.start();
    ASSERT_TRUE(run.d->waitUntil(mainPageUp, 10.0, "main page"));
    EXPECT_EQ(asked, std::vector<std::string>{"ICS"});
    // The packaged game configuration keeps hot-start adverts 15 s apart.
    ASSERT_EQ(MgrGameConfig::Instance().HotInterstitialInterval(), 15.0);
    // Only 5 s are added while the game is away, less than the 15 s interval, so coming back asks
    // for nothing and the list still holds the cold-start place alone.
    run.h.engine().setApplicationPaused(true);
    run.h.advanceClock(std::chrono::seconds(5));
    run.h.engine().setApplicationPaused(false);
    EXPECT_EQ(asked, std::vector<std::string>{"ICS"});
    run.h.step(120);  // longer than the short-visit window
    run.h.engine().setApplicationPaused(true);
    // 20 s is past the 15 s interval, so this return adds "IHS" behind "ICS".
    run.h.advanceClock(std::chrono::seconds(20));
    run.h.engine().setApplicationPaused(false);
    EXPECT_EQ(asked, (std::vector<std::string>{"ICS", "IHS"}));
    // The hot-start request carries its completion, which runs the ad tracking hook.
    ASSERT_TRUE(hotStartDone);
    // Still zero after the request: the hook waits for the completion and does not run when the
    // advert is merely asked for.
    EXPECT_EQ(adCompleteHooks, 0);
    hotStartDone();
    EXPECT_EQ(adCompleteHooks, 1);
}

// Against the loopback server ----------------------------------------------------------------

struct OnlineStart : ::testing::Test {
    testsupport::LoopbackServer server;
    testsupport::TempDir saved;

    OnlineStart() {
        for (const char* path : {"/func", "/sync/x", "/appconfig", "/adsinterval"})
            server.on(path, LoopbackReply::text(200, "{}"));
        // The reply names a new user and marks the registration as the first. "u-17" is looked for
        // in the store later, and the first-registration mark is what leads to the "NOP" event.
        server.on("/register", LoopbackReply::text(200, R"({"userId":"u-17","firstRegist":"True"})"));
    }
    // Points all three hosts at the loopback server. The extra text is placed between two members
    // of the JSON object, so it must be empty or consist of whole members ending in a comma.
    testsupport::Harness::Options options(const std::string& extra = {}) const {
        testsupport::Harness::Options o;
        const std::string base = server.url("");
        o.settingsJson = R"({"hosts":{"analytics":")" + base + R"(","sync":")" + base + R"(","gameConfig":")" + base +
                         R"("},"attribution":{"tokens":{"agreePolicy":"ag12cd"}},)" + extra +
                         R"("net":{"connectTimeoutMs":2000,"stallTimeoutMs":2000}})";
        return o;
    }
    std::size_t requests(const std::string& path) const {
        std::size_t n = 0;
        // The comparison adds 1 for a match and 0 otherwise. The server belongs to the fixture, so
        // the count runs on across several game runs in one test.
        for (const auto& r : server.requests()) n += r.path == path;
        return n;
    }
    // The store is saved first, since values still in memory would be missing from the copy.
    // Without the recursive option only the files directly in the folder are copied, and
    // sub-folders are passed over.
    void keep(GameRun& run) {
        run.store->save();
        for (const auto& entry : std::filesystem::directory_iterator(run.h.persistentDir()))
            std::filesystem::copy(entry.path(), saved.path() / entry.path().filename(),
                                  std::filesystem::copy_options::overwrite_existing);
    }
};

TEST_F(OnlineStart, AgreeingRegistersTheInstallStartsAttributionAndTheCountersAndALaterRunDoesNotRepeat) {
    {
        // The inner block ends this run before the next begins: its destructor resets the
        // class-wide state, which would otherwise make the second run look already started. The
        // server and the saved folder belong to the fixture and outlive both runs.
        GameRun run({}, options());
        run.start();
        run.h.step(3);
        // Nothing of attribution before the agreement.
        EXPECT_EQ(sdkCalls("attribution", "start"), 0u);
        EXPECT_EQ(requests("/register"), 0u);
        ASSERT_TRUE(run.d->tap(std::string(Privacy) + "/agreeToggle"));
        ASSERT_TRUE(run.d->tap(std::string(Privacy) + "/startBtn"));
        ASSERT_TRUE(run.d->waitUntil([] { return platform::MgrUMP::Instance().FormShowing(); }, 2.0, "consent form"));
        ASSERT_TRUE(run.d->tap("UIRoot/PopConsent/Box/Accept"));
        // Both conditions are needed: the registration reply comes in real time and may arrive
        // before or after the main page opens.
        ASSERT_TRUE(stepUntil(run, [&] { return mainPageUp() && run.store->hasKey(MgrRegister::userId_param_name); }));

        EXPECT_EQ(sdkCalls("attribution", "trackEvent", "ag12cd"), 1u);
        EXPECT_EQ(sdkCalls("attribution", "start"), 1u);
        EXPECT_EQ(sdkCalls("conversion", "start"), 1u);
        EXPECT_EQ(requests("/register"), 1u);
        EXPECT_EQ(run.store->getString(MgrRegister::userId_param_name), "u-17");
        ASSERT_TRUE(stepUntil(run, [] { return SdkBootstrap::AnalyticsReady; }));
        // The first registration reaches the analytics SDK once, whichever came first.
        ASSERT_TRUE(stepUntil(run, [] { return sdkCalls("analytics", "logEvent", "NOP") == 1; }));

        // The counters started with the shipped event map: the install day's retention and
        // start events went out through the ordinary pipeline.
        EXPECT_TRUE(MgrAnalyticsCounters::Instance().Started());
        // The bodies are joined before the search because the two events may travel in different
        // requests.
        ASSERT_TRUE(stepUntil(run, [&] {
            std::string bodies;
            for (const auto& r : server.requests())
                if (r.path == "/func") bodies += r.body;
            return bodies.find("\"RTT_1\"") != std::string::npos && bodies.find("\"DCB_1\"") != std::string::npos;
        }));
        // Leaving stores the counters.
        run.h.engine().setApplicationPaused(true);
        // Checked while the game is still paused, so it is the pause that must have stored the
        // counters, not the end of the run.
        EXPECT_TRUE(run.store->hasKey(MgrAnalyticsCounters::SaveKey()));
        run.h.engine().setApplicationPaused(false);
        keep(run);
    }
    // Taken before the second run, so that any new registration request would show as a
    // difference.
    const std::size_t registrations = requests("/register");
    {
        GameRun run(saved.path(), options());
        const std::size_t tracked = sdkCalls("attribution", "trackEvent", "ag12cd");  // the log came along
        ASSERT_EQ(tracked, 1u);
        run.start();
        ASSERT_TRUE(stepUntil(run, mainPageUp));
        // Thirty more frames after the main page give a wrong repeat the chance to happen before
        // the counts are compared.
        run.h.step(30);
        EXPECT_EQ(requests("/register"), registrations);                    // the user id is kept
        EXPECT_EQ(sdkCalls("attribution", "trackEvent", "ag12cd"), tracked);  // agreed once only
        EXPECT_EQ(sdkCalls("attribution", "start"), 2u);                    // every run, after consent
    }
}

TEST_F(OnlineStart, AFirstRegistrationAnsweredBeforeTheAnalyticsSdkIsReadyReachesItOnceItIs) {
    GameRun run({}, options());
    // Stands for a first registration whose answer came while the analytics SDK was not yet ready;
    // start-up must pick up the flag, send the event and clear the flag.
    MgrRegister::NeedResendRegistEvent = true;
    run.store->setInt(PrivacyConsent::Key_Privacy, 1);
    run.store->setInt(platform::MgrUMP::Key_Consent, 1);
    // With a user id already stored no new registration is made, so the single "NOP" can only come
    // from the flag.
    run.store->setString(MgrRegister::userId_param_name, "known");
    run.start();
    ASSERT_TRUE(stepUntil(run, [] { return SdkBootstrap::AnalyticsReady; }));
    EXPECT_FALSE(MgrRegister::NeedResendRegistEvent);
    EXPECT_EQ(sdkCalls("analytics", "logEvent", "NOP"), 1u);
    // Further frames give a wrongly queued event time to reach the server before the bodies are
    // searched.
    run.h.step(20);
    for (const auto& r : server.requests())
        if (r.path == "/func") {
            EXPECT_EQ(r.body.find("\"NOP\""), std::string::npos) << "not sent to the server again";
        }
}

// Version label ------------------------------------------------------------------------------

TEST(VersionLabel, TheLoadingPageShowsTheVersionAndTheBuildNumberFromTheSettings) {
    // The build number is shown in hexadecimal: 4096 is 0x1000, hence "(1000)" in the second case.
    struct Case {
        std::string settings;
        const char* label;
    } cases[] = {
        {"", "Version 1.0.36(e7ec)"},
        {R"({"build":{"versionName":"2.4.1","svn":4096}})", "Version 2.4.1(1000)"},
    };
    for (const Case& c : cases) {
        testsupport::Harness::Options o;
        o.settingsJson = c.settings;
        GameRun run({}, o);
        run.start();
        run.h.step(2);
        // The text as composed and the text on the label object are both checked, so a right
        // string that never reached the loading page would still fail.
        EXPECT_EQ(CtrGameName::LabelText(), c.label);
        EXPECT_EQ(run.d->text(VersionLabel), c.label);
    }
}

}  // namespace
}  // namespace sudoku::shelltest
