// The rewards of a won game reach the counters at the top of the result page the way a player
// sees them: the win's coins fly as one coin along their curve and the page's bar counts up
// when it lands; from the sixth lifetime win a sunshine follows to the garden counter, which
// then shows the new total. Coins for a watched video and for a claimed box of the day's wins
// come in the nine-coin burst, with the page's bar drawn above the coins; afterwards every
// count agrees with the wallet and nothing is left pending.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "ads/AdPlaces.h"
#include "daily/PopDailyProgressReward.h"
#include "garden/MgrGardenModel.h"
#include "play/model/SudokuGame.h"
#include "play/popups/CorePlayLinks.h"
#include "play/result/ActionQueueManagers.h"
#include "play/result/PageResult.h"
#include "play/services/GameManager.h"
#include "play/start/AroundGame.h"
#include "play/start/UIDifficultySelect.h"
#include "runtime/anim/Animation.h"
#include "runtime/ui/graphics/Canvas.h"
#include "storage/MgrStatistics.h"
#include "store/MgrFlyObject.h"
#include "store/MgrProp.h"
#include "tests/shell/ShellFixture.h"
#include "ui/animation/FlyObjects.h"
#include "runtime/ui/widgets/Button.h"
#include "ui/framework/AppEvents.h"
#include "ui/framework/MgrInput.h"
#include "ui/framework/UIManager.h"
#include "ui/theme/ThemeColors.h"
#include "ui/theme/ThemeId.h"

namespace sudoku::shelltest {
namespace {

// The tests drive the whole game and look it over through these scene paths. Page ends in a slash
// so that child names can be appended directly; the others do not, so their children are added
// with a leading slash. Burst lies under Icons, because the nine-coin burst and the single flying
// icons share one root on the fly-effect canvas.
constexpr const char* Page = "UIRoot/CanvasPage/PageResult/";
constexpr const char* Bar = "UIRoot/CanvasPage/PageResult/Top/PlayerCoinAdd";
constexpr const char* Sunshine = "UIRoot/CanvasPage/PageResult/Top/SettlementGardenIcon";
constexpr const char* Burst = "UIRoot/CanvasFlyEffect/FlyObjects/FlyManyCoinMidResult";
constexpr const char* Icons = "UIRoot/CanvasFlyEffect/FlyObjects";

// Owns one run of the game together with the global state around it. The run sits behind a pointer
// because the wallet has to be destroyed before the run is built and again after it is gone, which
// a plain member would not allow. A test calls start() first, then winsBefore() if it needs
// earlier wins, then winAndOpenResult().
struct ResultRun {
    std::unique_ptr<GameRun> run;
    explicit ResultRun(bool dayWinBoxes = false) {
        // The wallet is a singleton, so one left by an earlier test would keep its old balance
        // instead of taking the 250 coins stored below.
        MgrProp::DestroyInstance();
        run = std::make_unique<GameRun>();
        run->dayWinBoxes = dayWinBoxes;
        // The consent answers and the balance go into the store before start(), so the game finds
        // them when it starts up. All later totals build on the 250: 260 after a win's ten coins.
        run->store->setInt(PrivacyConsent::Key_Privacy, 1);
        run->store->setInt(platform::MgrUMP::Key_Consent, 1);
        run->store->setInt("PROP_SAVE_KEYCoin", 250);
    }
    ~ResultRun() {
        // The hooks hold lambdas set by the tests, one of which captures a local by reference, so
        // they are cleared before the run is taken down. The wallet goes last, once nothing in the
        // run can use it.
        AroundGameServices::Reset();
        run.reset();
        MgrProp::DestroyInstance();
    }
    testsupport::Driver& d() { return *run->d; }
    void start() {
        run->start();
        // Being initialised is not enough: the loading page must be gone too, or the first game
        // would start underneath it.
        ASSERT_TRUE(d().waitUntil([&] { return Main::Inited() && d().find("UIRoot/CanvasPage/PageLoading") == nullptr; },
                                  10.0, "home"));
        d().stepSeconds(1.0);
        // The flights are run by this manager, and the tests read its burst directly, so a start
        // without it must fail here.
        ASSERT_TRUE(MgrFlyObject::Exists() && MgrFlyObject::Instance().inited);
        // No advert between the win and its rewards: the flights are what is looked at here.
        AroundGameServices::ShowInterstitial = nullptr;
    }
    // Lifetime wins before the one whose result is shown.
    void winsBefore(int n) {
        GameManager& games = GameManager::Instance();
        for (int i = 0; i < n; ++i) {
            games.StartBankGame(SudokuType::Nine, Difficulty::Easy, -1);
            ASSERT_TRUE(d().waitUntil([&] { return games.CurGame != nullptr; }, 10.0, "a game"));
            // Ending a game this way counts the win but opens no result page and pays no coins:
            // after six of them the first test still expects the bar to show 250.
            games.EndGame(GameResult::Win, games.CurGame->CompleteInfo);
        }
    }
    void winAndOpenResult() {
        GameManager& games = GameManager::Instance();
        games.StartBankGame(SudokuType::Nine, Difficulty::Easy, -1);
        ASSERT_TRUE(d().waitUntil([&] { return games.CurGame != nullptr; }, 10.0, "the won game"));
        // Taken before FinishWonGame, so that the result page gets the finished game even if
        // CurGame is changed by it.
        std::shared_ptr<SudokuGame> won = games.CurGame;
        games.FinishWonGame();
        AroundGame::OpenResult(won);
        // Two steps bring the page to the top while its delayed follow-ups are still to come, so a
        // caller can look at the counters before they move.
        d().step(2);
        ASSERT_EQ(UIManager::Instance().GetTopPage(), UIManager::Instance().FindPanel<PageResult>());
    }
    // The pooled icons under way, and what each carries.
    std::vector<FlyObjectIcon*> flyingIcons() {
        std::vector<FlyObjectIcon*> out;
        // A missing root gives an empty list, the same answer as no flight. An icon counts only
        // while its image is active in the hierarchy, which leaves out the pooled ones at rest.
        if (runtime::GameObject* root = d().find(Icons))
            for (FlyObjectIcon* icon : root->getComponentsInChildren<FlyObjectIcon>(false))
                if (icon->iconImg && icon->iconImg->gameObject()->activeInHierarchy()) out.push_back(icon);
        return out;
    }
    bool queueDone() {
        // Both conditions are needed, as input must be free again as well as the queue stopped. A
        // queue that has not started yet also counts as stopped, so callers first wait until the
        // page's delay has passed or a flight is seen.
        return d().waitUntil([] { return !ResultActionQueue::Instance().IsStarted() && !MgrInput::block(); }, 6.0,
                             "the result's follow-ups");
    }
    std::string shown() { return d().text(std::string(Bar) + "/Count"); }
    static int pending() { return MgrProp::Instance().GetItem(PropType::Coin).Cache(); }
    static std::filesystem::path shots() {
        auto dir = std::filesystem::path(SUDOKU_BINARY_DIR) / "screenshots" / "result";
        // Does nothing if the folder is already there, so each test can ask for it before a
        // screenshot.
        std::filesystem::create_directories(dir);
        return dir;
    }
};

// Looks at three moments of one result page: before the follow-ups, with the rewards in the air,
// and after landing. The wallet goes from 250 to 260 at take-off, the bar only on landing. With
// one earlier win only the coin flies; with six the sunshine comes after it and goes through the
// same two stages.
TEST(ResultRewardFlight, TheWinsCoinFliesAlongItsCurveAndSunshineFollowsFromTheSixthWin) {
    const struct {
        int winsBefore;
        bool sunshine;
    } cases[] = {{1, false}, {6, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.winsBefore);
        ResultRun r;
        r.start();
        r.winsBefore(c.winsBefore);
        MgrGardenModel& garden = MgrGardenModel::Instance();
        const int sunBefore = garden.sunShine;
        r.winAndOpenResult();
        // Well inside the one-second delay, so both counters must still show the totals from
        // before the win.
        r.d().stepSeconds(0.3);
        EXPECT_EQ(r.shown(), "250");
        EXPECT_EQ(r.d().isActive(Sunshine), c.sunshine);
        if (c.sunshine) {
            EXPECT_EQ(r.d().text(std::string(Sunshine) + "/Text"), std::to_string(sunBefore));
        }

        // The follow-ups start 1 s after the page: one coin icon takes off, carrying the ten coins.
        ASSERT_TRUE(r.d().waitUntil([&] { return !r.flyingIcons().empty(); }, 3.0, "the coin in flight"));
        std::vector<FlyObjectIcon*> flying = r.flyingIcons();
        // Exactly one icon carries all ten coins; the burst of many coins belongs to videos and
        // boxes.
        ASSERT_EQ(flying.size(), 1u);
        EXPECT_EQ(flying[0]->iconType, FlyIconType::Coin);
        EXPECT_EQ(flying[0]->propertyNum, 10);
        EXPECT_EQ(MgrProp::Instance().GetCoin(), 260) << "in the wallet before it lands";
        EXPECT_EQ(r.run->store->getInt("PROP_SAVE_KEYCoin"), 260) << "and saved";
        EXPECT_EQ(r.shown(), "250") << "the bar waits for the coin";
        // Input stays blocked during the flight, and queueDone() below waits for it to be
        // released.
        EXPECT_TRUE(MgrInput::block());
        // It leaves from the reward's picture and heads for the bar's coin.
        const runtime::Vec3 from = r.d().find(std::string(Page) + "CenterB/Reward/Coin/Image")->rectTransform().position();
        const runtime::Vec3 to = r.d().find(std::string(Bar) + "/Icon")->rectTransform().position();
        ASSERT_TRUE(flying[0]->flyIcon);
        // Only the heights are compared, with one unit of tolerance for rounding.
        EXPECT_NEAR(flying[0]->flyIcon->startPoint->rectTransform().position().y, from.y, 1.0f);
        EXPECT_NEAR(flying[0]->flyIcon->endPoint->rectTransform().position().y, to.y, 1.0f);
        ASSERT_EQ(flying[0]->flyIcon->controlPointList.size(), 1u);
        // Compares the object itself, not its position: the curve must bend through the control
        // point placed on the page beside the reward.
        EXPECT_EQ(flying[0]->flyIcon->controlPointList[0].get(), r.d().find(std::string(Page) + "CenterB/Reward/Coin/CoinCtr"));
        r.d().step(10);
        r.d().screenshot(ResultRun::shots() / (std::string("coin_flight_") + (c.sunshine ? "sunshine" : "coins") + ".png"));

        if (c.sunshine) {
            // The coin's icon may still be in the list, so the wait looks for the sun type rather
            // than for a list that is not empty.
            ASSERT_TRUE(r.d().waitUntil(
                [&] {
                    for (FlyObjectIcon* icon : r.flyingIcons())
                        if (icon->iconType == FlyIconType::Sun) return true;
                    return false;
                },
                2.0, "the sunshine in flight"));
            EXPECT_EQ(garden.sunShine, sunBefore + 1) << "granted when it takes off";
            // The label lags behind the total as the coin bar does: the garden already holds one
            // more, and the text changes when the sunshine lands.
            EXPECT_EQ(r.d().text(std::string(Sunshine) + "/Text"), std::to_string(sunBefore));
        }
        ASSERT_TRUE(r.queueDone());
        // By now the bar, the pending amount and the shown count must all agree with the wallet's
        // 260.
        EXPECT_EQ(r.shown(), "260");
        EXPECT_EQ(ResultRun::pending(), 0);
        EXPECT_EQ(MgrProp::Instance().GetShownCount(PropType::Coin), 260);
        if (c.sunshine) {
            EXPECT_EQ(r.d().text(std::string(Sunshine) + "/Text"), std::to_string(sunBefore + 1));
            auto* bump = r.d().find(std::string(Sunshine) + "/icon")->getComponent<runtime::Animation>();
            ASSERT_NE(bump, nullptr) << "the counter bumps when the sunshine lands";
            EXPECT_TRUE(bump->hasClip("Common_collect_single"));
            const std::pair<ThemeId, const char*> themes[] = {{ThemeId::Day, "Day"}, {ThemeId::Night, "Night"}, {ThemeId::Eye, "Eye"}};
            for (const auto& [theme, label] : themes) {
                UIManager::Instance().ChangeThemeAll(theme);
                r.d().step(1);
                r.d().screenshot(ResultRun::shots() / (std::string("rewards_landed_") + label + ".png"));
            }
            // The loop ends on the Eye theme, so Day is set again.
            UIManager::Instance().ChangeThemeAll(ThemeId::Day);
        }
        EXPECT_TRUE(r.flyingIcons().empty());
    }
}

// The video button follows whether a video can be shown: with none it turns grey and its button
// rests; when one has loaded it takes its colour back, in every theme, and a tap plays it.
TEST(ResultRewardFlight, TheVideoButtonRestsGreyWhileNoVideoIsReady) {
    ResultRun r;
    r.start();
    r.winAndOpenResult();
    // Goes 0.1 s past the page's delay, so that the queue has started before queueDone() asks
    // whether it has finished; asked earlier, it could answer true at once.
    r.d().stepSeconds(PageResult::DELAY_RESULT_ACTIONQUEUE_TIME + 0.1);
    ASSERT_TRUE(r.queueDone());
    // The service's own load has come in, so no later event of its own crosses the ones raised here.
    ASSERT_TRUE(r.d().waitUntil([] { return AdPlaces::VideoReady(); }, 10.0, "a video loaded"));
    int asked = 0;
    // Counts the request and calls neither callback, so no coins are paid and no burst changes the
    // page under test.
    AroundGameServices::PlayRewardVideo = [&](const std::string&, std::function<void()>, std::function<void()>) { ++asked; };
    const std::string path = std::string(Page) + "Bottom/newGame/newGameADBtn";
    runtime::GameObject* btn = r.d().find(path);
    ASSERT_NE(btn, nullptr);
    auto* image = btn->getComponent<runtime::Image>();
    auto* button = btn->getComponent<runtime::Button>();
    ASSERT_TRUE(image && button);
    // Day and Eye share the ready colour but not the grey, so the grey check is the one that tells
    // those two apart.
    const struct {
        ThemeId theme;
        const char *ready, *none;
    } themes[] = {{ThemeId::Day, "#F5A623", "#B8BEC8"}, {ThemeId::Night, "#E0961B", "#4A5262"}, {ThemeId::Eye, "#F5A623", "#C4BBA2"}};
    for (const auto& t : themes) {
        SCOPED_TRACE(static_cast<int>(t.theme));
        UIManager::Instance().ChangeThemeAll(t.theme);
        r.d().step(1);
        // Run out, then loaded, within each theme: every round leaves the button ready, so the
        // next theme starts from the same state.
        AppEvents::ADVRunOutOf.raise();
        r.d().step(1);
        EXPECT_EQ(image->color(), ParseColor(t.none));
        // Colour and button state are checked separately, since a grey button could still accept
        // taps.
        EXPECT_FALSE(button->interactable());
        AppEvents::ADVLoaded.raise();
        r.d().step(1);
        EXPECT_EQ(image->color(), ParseColor(t.ready));
        EXPECT_TRUE(button->interactable());
    }
    UIManager::Instance().ChangeThemeAll(ThemeId::Day);
    r.d().step(1);
    ASSERT_TRUE(r.d().tap(path));
    r.d().step(2);
    // One tap must make one request; 0 would mean that the button was still resting after the last
    // load event.
    EXPECT_EQ(asked, 1);
}

// Follows a video's coins from the tap to the next game. While the burst flies, the wallet may run
// ahead but the bar stays at 260 and New Game is held back; once it has landed, the bar and the
// wallet both read 260 plus the offer and the difficulty choice opens.
TEST(ResultRewardFlight, VideoCoinsBurstIntoThePagesBarBeforeTheGameGoesOn) {
    ResultRun r;
    r.start();
    r.winAndOpenResult();
    r.d().stepSeconds(PageResult::DELAY_RESULT_ACTIONQUEUE_TIME + 0.1);
    ASSERT_TRUE(r.queueDone());
    ASSERT_EQ(r.shown(), "260");
    PageResult* page = UIManager::Instance().FindPanel<PageResult>();
    // Read before the tap and used in all the sums below, so the test does not depend on a fixed
    // offer.
    const int offered = page->RewardNextGame();
    // Plays a video watched to its end: the reward comes first, then the close, both inside the
    // tap itself.
    AroundGameServices::PlayRewardVideo = [](const std::string&, std::function<void()> onReward,
                                             std::function<void()> onClose) {
        onReward();
        onClose();
    };
    ASSERT_TRUE(r.d().tap(std::string(Page) + "Bottom/newGame/newGameADBtn"));
    r.d().step(20);
    FlyManyCoin* burst = MgrFlyObject::Instance().flyManyCoinsmidResult();
    ASSERT_NE(burst, nullptr);
    EXPECT_TRUE(burst->Flying());
    EXPECT_EQ(r.d().text(std::string(Burst) + "/startPosParent/CoinCountTextParent/CoinCountText"), "+" + std::to_string(offered));
    EXPECT_FALSE(r.d().isActive(std::string(Page) + "Bottom/newGame/newGameADBtn"));
    EXPECT_EQ(r.shown(), "260") << "not yet landed";
    // A canvas of its own lifts the bar over the coins for the length of the burst. It is looked
    // up again after landing, when it must have been removed.
    auto* raised = r.d().find(Bar)->getComponent<runtime::Canvas>();
    ASSERT_NE(raised, nullptr) << "the page's bar draws above the coins";
    EXPECT_EQ(raised->sortingOrder(), 3000);
    EXPECT_FALSE(r.d().isActive(std::string(Burst) + "/PlayerCoin")) << "the page's own bar receives them";
    r.d().screenshot(ResultRun::shots() / "video_coins_burst.png");
    // Taps during the burst do nothing; the game goes on only when it is over.
    r.d().tap(std::string(Page) + "Bottom/newGame/newGameBtn");
    r.d().step(5);
    // No difficulty choice has opened, so the tap on New Game was swallowed.
    EXPECT_EQ(UIManager::Instance().GetThrowaway(), nullptr);

    ASSERT_TRUE(r.d().waitUntil([&] { return !burst->Flying(); }, 4.0, "landed"));
    r.d().step(2);
    EXPECT_EQ(r.shown(), std::to_string(260 + offered));
    EXPECT_EQ(MgrProp::Instance().GetCoin(), 260 + offered);
    EXPECT_EQ(ResultRun::pending(), 0);
    EXPECT_EQ(r.d().find(Bar)->getComponent<runtime::Canvas>(), nullptr) << "the extra canvas is gone";
    // The cast gives null both when nothing is open and when something else is, so this one check
    // covers both.
    EXPECT_NE(dynamic_cast<UIDifficultySelect*>(UIManager::Instance().GetThrowaway()), nullptr)
        << "New Game goes on by itself";
}

// Here the day's win boxes are switched on, so the first win also opens a box. Its coins are
// claimed in the pop-up but must fly to the bar of the result page beneath it, and be counted
// there once.
TEST(ResultRewardFlight, AClaimedBoxOfTheDaysWinsBurstsIntoTheResultPagesBar) {
    ResultRun r(true);
    r.start();
    r.winAndOpenResult();
    // Null unless the pop-up is also the topmost one, so a panel that exists but is closed or
    // covered does not count as open.
    auto pop = [] {
        auto* p = UIManager::Instance().FindPanel<PopDailyProgressReward>();
        return p && UIManager::Instance().GetTopPop() == p ? p : nullptr;
    };
    ASSERT_TRUE(r.d().waitUntil([&] { return pop() != nullptr; }, 6.0, "the box pop-up"));
    const int box = pop()->Controller()->CoinNum();
    // Read with the pop-up open, when the wallet already holds the win's ten coins; the bar is
    // checked against this same number below.
    const int before = MgrProp::Instance().GetCoin();
    // The plain claim only works after two seconds, so the tap comes a little later than that.
    r.d().stepSeconds(2.2);
    // The win's own coins have landed by the time the plain claim shows.
    const std::string shownBefore = r.shown();
    EXPECT_EQ(shownBefore, std::to_string(before));
    ASSERT_TRUE(r.d().tap(pop()->panel()->path() + "/Bottom/Continue"));
    r.d().step(20);
    FlyManyCoin* burst = MgrFlyObject::Instance().flyManyCoinsmidResult();
    EXPECT_TRUE(burst->Flying());
    EXPECT_EQ(r.d().text(std::string(Burst) + "/startPosParent/CoinCountTextParent/CoinCountText"), "+" + std::to_string(box));
    EXPECT_EQ(r.shown(), shownBefore);
    ASSERT_NE(r.d().find(Bar)->getComponent<runtime::Canvas>(), nullptr) << "lands in the result page's bar";
    ASSERT_TRUE(r.queueDone());
    r.d().step(2);
    EXPECT_EQ(MgrProp::Instance().GetCoin(), before + box);
    // With a box of 15 on a wallet of 260 the bar must end at 275; counting the box twice would
    // show 290.
    EXPECT_EQ(r.shown(), std::to_string(before + box));
    EXPECT_EQ(ResultRun::pending(), 0) << "shown exactly once";
}

}  // namespace
}  // namespace sudoku::shelltest
