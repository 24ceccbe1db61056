// The day's wins on the result page: each won game moves the bar; at 1, 2, 4, ... wins a box of
// coins opens, claimed as it is after two seconds or multiplied after a watched video. The count
// is kept across a restart of the game.
#include <gtest/gtest.h>

#include <filesystem>

#include "ads/AdPlaces.h"
#include "daily/CtrDailyProgressBar.h"
#include "daily/DailyLinks.h"
#include "daily/MgrDailyProgress.h"
#include "daily/PopDailyProgressReward.h"
#include "play/model/SudokuGame.h"
#include "play/popups/CorePlayLinks.h"
#include "play/result/PageResult.h"
#include "play/services/GameManager.h"
#include "play/start/AroundGame.h"
#include "runtime/ui/graphics/Image.h"
#include "store/MgrProp.h"
#include "ui/framework/AppEvents.h"
#include "ui/language/LanguageManager.h"
#include "ui/theme/ThemeColors.h"
#include "ui/theme/ThemeId.h"
#include "tests/shell/ShellFixture.h"
#include "tests/support/TempDir.h"

namespace sudoku::shelltest {
namespace {

constexpr const char* Result = "UIRoot/CanvasPage/PageResult";
constexpr const char* Bar = "UIRoot/CanvasPage/PageResult/CenterB/DailyProgress";

struct ResultDailyProgress : ::testing::Test {
    testsupport::TempDir saved;
    bool videoWatched = true;
    int videos = 0;

    void startRun(GameRun& run) {
        run.dayWinBoxes = true;
        run.store->setInt(PrivacyConsent::Key_Privacy, 1);
        run.store->setInt(platform::MgrUMP::Key_Consent, 1);
        run.start();
        ASSERT_TRUE(run.d->waitUntil([] { return Main::Inited(); }, 10.0, "started"));
        run.d->stepSeconds(1.0);
        // No interstitial between the wins: the bar and its boxes are what is looked at here.
        AroundGameServices::ShowInterstitial = nullptr;
        DailyLinks::RewardedVideoReady = [] { return true; };
        DailyLinks::ShowRewardedVideo = [this](const std::string& placement, std::function<void(bool)> done) {
            EXPECT_EQ(placement, "VDPM");
            ++videos;
            done(videoWatched);
        };
    }
    void keep(GameRun& run) {
        run.store->save();
        for (const auto& entry : std::filesystem::directory_iterator(run.h.persistentDir()))
            std::filesystem::copy(entry.path(), saved.path() / entry.path().filename(),
                                  std::filesystem::copy_options::overwrite_existing | std::filesystem::copy_options::recursive);
    }
    // Wins a game and opens its result page, as the play page does.
    void win(GameRun& run) {
        GameManager& games = GameManager::Instance();
        if (PageResult* old = UIManager::Instance().FindPanel<PageResult>(); old && UIManager::Instance().GetTopPage() == old)
            UIManager::Instance().Back(UIParam(static_cast<BasePage*>(old)));
        run.d->stepSeconds(0.5);
        games.StartBankGame(SudokuType::Nine, Difficulty::Easy, -1);
        ASSERT_TRUE(run.d->waitUntil([&] { return games.CurGame != nullptr; }, 10.0, "a game"));
        std::shared_ptr<SudokuGame> won = games.CurGame;
        games.FinishWonGame();
        AroundGame::OpenResult(won);
        run.h.step(2);
    }
    CtrDailyProgressBar& bar(GameRun& run) { return *run.d->find(Bar)->getComponent<CtrDailyProgressBar>(); }
    PopDailyProgressReward* pop() {
        auto* p = UIManager::Instance().FindPanel<PopDailyProgressReward>();
        return p && UIManager::Instance().GetTopPop() == p ? p : nullptr;
    }
    bool waitForPop(GameRun& run) { return run.d->waitUntil([&] { return pop() != nullptr; }, 6.0, "the box pop-up"); }
    std::string popPath() { return pop() && pop()->panel() ? pop()->panel()->path() : std::string("no pop-up"); }
};

TEST_F(ResultDailyProgress, WinsFillTheBarAndOpenTheirBoxesOnce) {
    {
        GameRun run;
        startRun(run);
        const int coins = MgrProp::Instance().GetCoin();
        win(run);
        ASSERT_TRUE(run.d->isActive(Bar));
        // The page opens on the count before this win; the bar moves in the result queue.
        EXPECT_EQ(bar(run).Value(), 0.0f);
        EXPECT_EQ(MgrDailyProgress::Instance().WinCount(), 1);
        ASSERT_TRUE(waitForPop(run));
        const float firstBox = bar(run).Value();
        EXPECT_GT(firstBox, 0.0f);
        EXPECT_FALSE(run.d->isActive(std::string(Bar) + "/boxs/box0/content")) << "reached";
        EXPECT_TRUE(run.d->isActive(std::string(Bar) + "/boxs/box1/content"));
        CtrPopDailyProgressReward& ctr = *pop()->Controller();
        EXPECT_EQ(ctr.CoinNum(), 15);
        EXPECT_GE(ctr.MutipleTimes(), 8);
        EXPECT_LE(ctr.MutipleTimes(), 10);
        EXPECT_EQ(run.d->text(popPath() + "/Coin/Num"), "+15");
        // The plain claim waits two seconds.
        const int beforeClaim = MgrProp::Instance().GetCoin();
        run.d->tap(popPath() + "/Bottom/Continue");
        run.d->stepSeconds(0.3);
        ASSERT_NE(pop(), nullptr);
        run.d->stepSeconds(2.1);
        ASSERT_TRUE(run.d->tap(popPath() + "/Bottom/Continue"));
        run.d->stepSeconds(1.0);
        EXPECT_EQ(pop(), nullptr);
        EXPECT_EQ(MgrProp::Instance().GetCoin(), beforeClaim + 15);

        // The second win: a video closed early pays nothing; one watched pays the multiple.
        win(run);
        ASSERT_TRUE(waitForPop(run));
        EXPECT_GT(bar(run).Value(), firstBox);
        const int multiple = pop()->Controller()->MutipleTimes();
        const int beforeVideo = MgrProp::Instance().GetCoin();
        videoWatched = false;
        ASSERT_TRUE(run.d->tap(popPath() + "/Bottom/ContinueAD"));
        run.d->stepSeconds(0.5);
        ASSERT_NE(pop(), nullptr);
        EXPECT_EQ(MgrProp::Instance().GetCoin(), beforeVideo);
        videoWatched = true;
        ASSERT_TRUE(run.d->tap(popPath() + "/Bottom/ContinueAD"));
        run.d->stepSeconds(1.0);
        EXPECT_EQ(pop(), nullptr);
        EXPECT_EQ(MgrProp::Instance().GetCoin(), beforeVideo + 15 * multiple);
        EXPECT_EQ(videos, 2);

        // The third win reaches no box: the bar moves on and no pop-up opens.
        win(run);
        run.d->stepSeconds(4.0);
        EXPECT_EQ(pop(), nullptr);
        EXPECT_EQ(MgrDailyProgress::Instance().WinCount(), 3);
        EXPECT_TRUE(run.d->isActive(std::string(Bar) + "/boxs/box2/content"));
        EXPECT_GT(MgrProp::Instance().GetCoin(), coins);
        keep(run);
    }
    // The count survives a restart; the next win opens the third box (4 wins).
    GameRun again(saved.path());
    startRun(again);
    EXPECT_EQ(MgrDailyProgress::Instance().WinCount(), 3);
    win(again);
    EXPECT_EQ(MgrDailyProgress::Instance().WinCount(), 4);
    ASSERT_TRUE(waitForPop(again));
    EXPECT_FALSE(again.d->isActive(std::string(Bar) + "/boxs/box2/content"));
}

TEST_F(ResultDailyProgress, PicturesOfTheBarAndItsBoxInEveryThemeAndInJapanese) {
    GameRun run;
    startRun(run);
    const auto dir = std::filesystem::path(SUDOKU_BINARY_DIR) / "screenshots" / "result";
    std::filesystem::create_directories(dir);
    for (int i = 0; i < 2; ++i) {
        win(run);
        ASSERT_TRUE(waitForPop(run));
        run.d->stepSeconds(2.5);
        ASSERT_TRUE(run.d->tap(popPath() + "/Bottom/Continue"));
        run.d->stepSeconds(1.0);
    }
    win(run);  // the third: the bar halfway to the next box
    run.d->stepSeconds(4.0);
    const std::pair<ThemeId, const char*> themes[] = {{ThemeId::Day, "Day"}, {ThemeId::Night, "Night"}, {ThemeId::Eye, "Eye"}};
    for (const auto& [theme, name] : themes) {
        UIManager::Instance().ChangeThemeAll(theme);
        run.d->step(2);
        run.d->screenshot(dir / (std::string("result_progress_") + name + ".png"));
    }
    win(run);  // the fourth opens the third box
    ASSERT_TRUE(waitForPop(run));
    run.d->stepSeconds(2.5);
    for (const auto& [theme, name] : themes) {
        UIManager::Instance().ChangeThemeAll(theme);
        run.d->step(2);
        run.d->screenshot(dir / (std::string("result_progress_box_") + name + ".png"));
    }
    ASSERT_TRUE(run.d->tap(popPath() + "/Bottom/Continue"));
    run.d->stepSeconds(1.0);
    UIManager::Instance().ChangeThemeAll(ThemeId::Day);
    LanguageManager::Instance().SwitchLanguage(22, nullptr);
    ASSERT_TRUE(run.d->waitUntil([] { return LanguageManager::Instance().CurrentCode() == "ja"; }, 3.0, "ja"));
    win(run);
    run.d->stepSeconds(4.0);
    EXPECT_EQ(run.d->text(std::string(Bar) + "/Title"), "今日の勝利数");
    run.d->screenshot(dir / "result_progress_ja.png");
    UIManager::Instance().OpenPop<PopDailyProgressReward>(UIParam(PopDailyProgressReward::RewardParam{15, 9, nullptr}));
    run.d->stepSeconds(2.5);
    EXPECT_EQ(run.d->text(popPath() + "/Bottom/Continue/Text"), "受け取る");
    run.d->screenshot(dir / "result_progress_box_ja.png");
}

// The video claim follows whether a video can be shown: with none it turns grey, in every theme,
// and takes its colour back once one has loaded.
TEST_F(ResultDailyProgress, TheVideoClaimTurnsGreyWhileNoVideoIsReady) {
    GameRun run;
    startRun(run);
    // The service's own load has come in, so no later event of its own crosses the ones raised here.
    ASSERT_TRUE(run.d->waitUntil([] { return AdPlaces::VideoReady(); }, 10.0, "a video loaded"));
    win(run);
    ASSERT_TRUE(waitForPop(run));
    runtime::GameObject* btn = run.d->find(popPath() + "/Bottom/ContinueAD");
    ASSERT_NE(btn, nullptr);
    auto* image = btn->getComponent<runtime::Image>();
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->color(), ParseColor("#2B7EEE"));
    const struct {
        ThemeId theme;
        const char *ready, *none;
    } themes[] = {{ThemeId::Day, "#2B7EEE", "#B8BEC8"}, {ThemeId::Night, "#3866AF", "#4A5262"}, {ThemeId::Eye, "#336EB3", "#C4BBA2"}};
    for (const auto& t : themes) {
        SCOPED_TRACE(static_cast<int>(t.theme));
        UIManager::Instance().ChangeThemeAll(t.theme);
        run.d->step(1);
        EXPECT_EQ(image->color(), ParseColor(t.ready));
        AppEvents::ADVRunOutOf.raise();
        run.d->step(1);
        EXPECT_EQ(image->color(), ParseColor(t.none));
        AppEvents::ADVLoaded.raise();
        run.d->step(1);
        EXPECT_EQ(image->color(), ParseColor(t.ready));
    }
}

}  // namespace
}  // namespace sudoku::shelltest
