// The rate-us prompt as a player meets it after won games: when it appears, what its buttons
// do, and that an answer to the second prompt ends it for good, across a restart.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "ads/MgrAdRules.h"
#include "ads/MgrRate.h"
#include "ads/PageFeedback.h"
#include "ads/PopRate.h"
#include "daily/PopDailyProgressReward.h"
#include "play/common/TweenUtil.h"
#include "play/model/SudokuGame.h"
#include "net/ServerHosts.h"
#include "play/result/ActionQueueManagers.h"
#include "play/result/PageResult.h"
#include "play/services/GameManager.h"
#include "play/start/AroundGame.h"
#include "storage/MgrStatistics.h"
#include "tests/shell/ShellFixture.h"
#include "tests/support/TempDir.h"
#include "ui/animation/PrefsStore.h"
#include "ui/language/LanguageManager.h"
#include "ui/pages/PageMain.h"

namespace sudoku::shelltest {
namespace {

constexpr const char* Rate = "UIRoot/CanvasPopup/PopRate/";

struct RatePrompt : ::testing::Test {
    std::unique_ptr<GameRun> run;
    std::vector<std::pair<std::string, std::map<std::string, std::string>>> events;
    testsupport::TempDir saved;

    void startGame(const std::filesystem::path& previous = {}) {
        run = std::make_unique<GameRun>(previous);
        run->ratePrompt = true;
        run->store->setInt(PrivacyConsent::Key_Privacy, 1);
        run->store->setInt(platform::MgrUMP::Key_Consent, 1);
        // No adverts after the wins: the prompt is what these tests look at.
        MgrAdRules::isVip = [] { return true; };
        run->start();
        ASSERT_TRUE(d().waitUntil(
            [] {
                auto* main = UIManager::Instance().FindPanel<PageMain>();
                return Main::Inited() && main && UIManager::Instance().GetTopPage() == main && !MgrInput::block();
            },
            10.0, "main page"));
        events.clear();
        EventListenerHub::Instance().Listener += [this](const std::string& name, const std::vector<EventParam>& params) {
            std::map<std::string, std::string> values;
            for (const EventParam& p : params)
                if (const auto* i = std::get_if<std::int64_t>(&p.Value)) values[p.Name] = std::to_string(*i);
            events.emplace_back(name, values);
        };
    }
    // The next start on the same device.
    void restart() {
        run->store->save();
        for (const auto& e : std::filesystem::directory_iterator(run->h.persistentDir()))
            std::filesystem::copy(e.path(), saved.path() / e.path().filename(),
                                  std::filesystem::copy_options::overwrite_existing | std::filesystem::copy_options::recursive);
        run.reset();
        startGame(saved.path());
    }
    testsupport::Driver& d() { return *run->d; }
    UIManager& ui() { return UIManager::Instance(); }
    int count(const std::string& name) const {
        int n = 0;
        for (const auto& e : events) n += e.first == name;
        return n;
    }
    bool rateShowing() {
        auto* pop = ui().FindPanel<PopRate>();
        return pop && d().isActive(std::string("UIRoot/CanvasPopup/PopRate"));
    }

    // A game of the difficulty played to a win, then its result page; true when the rate-us
    // pop-up came up over it.
    bool winAndSeeResult(Difficulty difficulty) {
        bool ready = false;
        GameManager::Instance().StartOrdinaryGame(difficulty, [&](SudokuGame&) { ready = true; });
        EXPECT_TRUE(d().waitUntil([&] { return ready && !MgrInput::block(); }, 5.0, "game on the play page"));
        std::shared_ptr<SudokuGame> won = GameManager::Instance().CurGame;
        GameManager::Instance().FinishWonGame();
        AroundGame::OpenResult(won);
        // The result's queue: the interstitial place, then the prompt half a second later.
        bool shown = false;
        for (int frame = 0; frame < 300 && !shown; ++frame) {
            d().step();
            shown = rateShowing();
            // A new day's first win opens its coin box before the prompt: collected once it lets itself be.
            if (auto* box = ui().FindPanel<PopDailyProgressReward>(); box && ui().GetTopPop() == box) {
                d().stepSeconds(2.2);
                EXPECT_TRUE(d().tap(box->panel()->path() + "/Bottom/Continue"));
            }
        }
        d().stepSeconds(0.6);
        return shown;
    }
    void lose() {
        bool ready = false;
        GameManager::Instance().StartOrdinaryGame(Difficulty::Easy, [&](SudokuGame&) { ready = true; });
        ASSERT_TRUE(d().waitUntil([&] { return ready && !MgrInput::block(); }, 5.0, "game"));
        GameManager::Instance().FinishLostGame();
    }
    int storedStep() { return run->store->getInt(MgrRate::RATE_APPEAR_STEP_KEY); }
};

// The rule itself over the cases that decide it: the prompt count, the streak, the wins, the
// kind of the finished game and, for the second prompt, the days and wins since the stamp.
TEST_F(RatePrompt, TheRuleAsksAtTheRightStepsOnly) {
    startGame();
    struct Case {
        int step, streak, wins;
        PuzzleSource source;
        Difficulty diff;
        int daysAgo, winsThen;  // the stamp, for step 1
        bool asks;
        int stepAfter;
    };
    using S = PuzzleSource;
    using D = Difficulty;
    const Case cases[] = {
        {0, 1, 1, S::Ordinary, D::Easy, 0, 0, false, 0},   // a first win, no streak
        {0, 2, 2, S::Ordinary, D::Easy, 0, 0, true, 1},    // a second win in a row
        {0, 1, 3, S::Ordinary, D::Easy, 0, 0, true, 1},    // the third win
        {0, 1, 2, S::Ordinary, D::Easy, 0, 0, false, 0},
        {0, 0, 1, S::Ordinary, D::Hard, 0, 0, true, 1},    // a hard ordinary game
        {0, 0, 1, S::Freshman, D::Expert, 0, 0, true, 1},
        {0, 0, 1, S::Daily, D::Expert, 0, 0, false, 0},    // hard, but a daily game
        {1, 5, 20, S::Ordinary, D::Easy, 2, 14, true, 2},  // two days on, six more wins
        {1, 5, 19, S::Ordinary, D::Easy, 2, 14, false, 1}, // only five more wins
        {1, 5, 40, S::Ordinary, D::Easy, 1, 14, false, 1}, // one day is not more than one
        {2, 5, 99, S::Ordinary, D::Hard, 9, 0, false, 2},  // the second prompt was had
        {3, 5, 99, S::Ordinary, D::Hard, 9, 0, false, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "step " << c.step << " streak " << c.streak << " wins " << c.wins);
        PrefsStore::SetInt(MgrRate::RATE_APPEAR_STEP_KEY, c.step);
        const runtime::DateTime now = runtime::Clock::localNow();
        const auto then = runtime::Clock::toLocal(runtime::Clock::now() - std::chrono::hours(24 * c.daysAgo) -
                                                  std::chrono::minutes(1));
        PrefsStore::SetString(MgrRate::RATE_APPEAR_TIME_KEY,
                              "{\"y\":" + std::to_string(then.year) + ",\"mo\":" + std::to_string(then.month) +
                                  ",\"d\":" + std::to_string(then.day) + ",\"h\":" + std::to_string(then.hour) +
                                  ",\"mi\":" + std::to_string(then.minute) + ",\"s\":0}|" + std::to_string(c.winsThen));
        (void)now;
        MgrRate::Instance().Init(nullptr);
        Statistics& total = MgrStatistics::Instance().GetTotal();
        total.winStreak = c.streak;
        total.winCount = c.wins;
        SudokuGame game(SudokuType::Nine);
        game.CurSaveData.sourceID = static_cast<int>(c.source);
        game.CurSaveData.diffID = static_cast<int>(c.diff);
        EXPECT_EQ(MgrRate::Instance().ShouldShowRate(&game), c.asks);
        EXPECT_EQ(MgrRate::Instance().Step(), c.stepAfter);
        EXPECT_EQ(storedStep(), c.stepAfter);
        if (c.asks) {
            // The stamp now holds today and the wins of this moment.
            const MgrRate::RateStamp stamp = MgrRate::Instance().ReadRateStamp();
            EXPECT_TRUE(stamp.time.sameDate(runtime::Clock::localNow()));
            EXPECT_EQ(stamp.wins, c.wins);
        }
    }
    // A damaged stamp is logged and counts from now, so it asks nothing yet.
    PrefsStore::SetInt(MgrRate::RATE_APPEAR_STEP_KEY, 1);
    for (const char* stamp : {"", "garbage", "{\"y\":2026,\"mo\":13,\"d\":1}|3", "{\"y\":2020,\"mo\":1,\"d\":1}|x"}) {
        PrefsStore::SetString(MgrRate::RATE_APPEAR_TIME_KEY, stamp);
        MgrRate::Instance().Init(nullptr);
        MgrStatistics::Instance().GetTotal().winCount = 100;
        EXPECT_FALSE(MgrRate::Instance().ShouldShowRate(nullptr)) << stamp;
    }
}

// Two easy wins in a row bring the prompt over the result page; Later closes it. More than a
// day and six wins later it comes once more; four stars then open the feedback page, and after
// that answer no win brings it again, not after a restart either.
TEST_F(RatePrompt, PromptFollowsTheWinsAndEndsAfterTheSecondAnswer) {
    startGame();
    EXPECT_FALSE(winAndSeeResult(Difficulty::Easy)) << "a first win asks nothing";
    ASSERT_TRUE(winAndSeeResult(Difficulty::Easy)) << "a second win in a row asks";
    // All five stars are lit at first.
    for (int i = 1; i <= 5; ++i) {
        auto* star = d().find(std::string(Rate) + "Center/Stars/Star" + std::to_string(i))->getComponent<CtrStar>();
        ASSERT_NE(star, nullptr);
        EXPECT_TRUE(star->Lit()) << i;
    }
    const std::pair<ThemeId, const char*> themes[] = {{ThemeId::Day, "Day"}, {ThemeId::Night, "Night"}, {ThemeId::Eye, "Eye"}};
    const auto dir = std::filesystem::path(SUDOKU_BINARY_DIR) / "screenshots" / "promo";
    std::filesystem::create_directories(dir);
    for (const auto& [theme, name] : themes) {
        ui().ChangeThemeAll(theme);
        d().step(2);
        d().screenshot(dir / (std::string("PopRate_") + name + ".png"));
    }
    ui().ChangeThemeAll(ThemeId::Day);
    ASSERT_TRUE(d().tap(std::string(Rate) + "Bottom/laterBtn"));
    ASSERT_TRUE(d().waitUntil([&] { return !rateShowing(); }, 2.0, "closed"));
    EXPECT_EQ(count("C_R_L"), 1);
    EXPECT_EQ(storedStep(), 1);
    // The result page goes on with its coins once the prompt has gone.
    d().stepSeconds(2.5);
    EXPECT_FALSE(ResultActionQueue::Instance().IsStarted());

    // Not the next day, however many wins.
    MgrStatistics::Instance().GetTotal().winCount += 6;
    EXPECT_FALSE(winAndSeeResult(Difficulty::Easy));
    run->h.advanceClock(std::chrono::hours(49));
    d().stepSeconds(0.2);
    ASSERT_TRUE(winAndSeeResult(Difficulty::Easy)) << "two days and seven wins on";
    EXPECT_EQ(storedStep(), 2);
    // A finger on the fourth star lights four.
    ASSERT_TRUE(d().tap(std::string(Rate) + "Center/Stars/Star4"));
    EXPECT_EQ(ui().FindPanel<PopRate>()->Stars(), 4);
    EXPECT_TRUE(d().find(std::string(Rate) + "Center/Stars/Star4")->getComponent<CtrStar>()->Lit());
    EXPECT_FALSE(d().find(std::string(Rate) + "Center/Stars/Star5")->getComponent<CtrStar>()->Lit());
    ASSERT_TRUE(d().tap(std::string(Rate) + "Bottom/OKBtn"));
    ASSERT_TRUE(d().waitUntil([&] { return ui().GetTopPage() == ui().FindPanel<PageFeedback>(); }, 3.0, "feedback page"));
    ASSERT_EQ(count("C_R_O"), 1);
    for (const auto& e : events)
        if (e.first == "C_R_O") {
            EXPECT_EQ(e.second.at("star"), "4");
        }
    EXPECT_EQ(storedStep(), 3);
    EXPECT_TRUE(platform::AndroidPluginUtil::calls.urls.empty()) << "four stars open no store";

    restart();
    EXPECT_EQ(MgrRate::Instance().Step(), 3);
    MgrStatistics::Instance().GetTotal().winCount += 50;
    run->h.advanceClock(std::chrono::hours(24 * 10));
    EXPECT_FALSE(winAndSeeResult(Difficulty::Expert));
    EXPECT_FALSE(winAndSeeResult(Difficulty::Expert));
}

// Five stars open this game's page in the store app where there is one, else the store's web
// page; either way the return from it is not taken for a hot start.
TEST_F(RatePrompt, FiveStarsOpenTheStorePage) {
    for (const bool storeApp : {true, false}) {
        SCOPED_TRACE(storeApp);
        startGame();
        platform::AndroidPluginUtil::fake.googlePlay = storeApp;
        // Met in Arabic the first time and in Japanese the second.
        const auto [number, code] = storeApp ? std::pair{1, "ar"} : std::pair{22, "ja"};
        LanguageManager::Instance().SwitchLanguage(number, nullptr);
        ASSERT_TRUE(d().waitUntil([&, code = code] { return LanguageManager::Instance().CurrentCode() == code; }, 3.0, code));
        ASSERT_TRUE(winAndSeeResult(Difficulty::Hard));
        EXPECT_NE(d().text(std::string(Rate) + "Top/Title"), "Enjoying Sudoku?") << code;
        EXPECT_NE(d().text(std::string(Rate) + "Bottom/laterBtn/Text"), "Later") << code;
        d().screenshot(std::filesystem::path(SUDOKU_BINARY_DIR) / "screenshots" / "promo" / (std::string("PopRate_") + code + ".png"));
        FocusTracker::BackFromRate = false;
        ASSERT_TRUE(d().tap(std::string(Rate) + "Center/Stars/Star2"));
        ASSERT_TRUE(d().tap(std::string(Rate) + "Center/Stars/Star5"));
        ASSERT_TRUE(d().tap(std::string(Rate) + "Bottom/OKBtn"));
        ASSERT_TRUE(d().waitUntil([&] { return !rateShowing(); }, 2.0, "closed"));
        const std::string id = ServerHosts::PackageName();
        ASSERT_EQ(platform::AndroidPluginUtil::calls.urls.size(), 1u);
        EXPECT_EQ(platform::AndroidPluginUtil::calls.urls[0],
                  storeApp ? "market://details?id=" + id : "https://play.google.com/store/apps/details?id=" + id);
        EXPECT_TRUE(FocusTracker::BackFromRate);
        EXPECT_NE(ui().GetTopPage(), ui().FindPanel<PageFeedback>());
        EXPECT_EQ(storedStep(), 2);
        run.reset();
    }
}

}  // namespace
}  // namespace sudoku::shelltest
