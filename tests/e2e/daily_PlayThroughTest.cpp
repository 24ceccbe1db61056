// Today's daily challenge as a player meets it on a fresh data folder, by taps only: the daily
// tab, the play button, the board filled through the pad, the result page with the day's first
// win box, Continue back to the daily tab, where the medal flies into the day and the month's
// bar moves.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "ads/MgrRewardedVideo.h"
#include "daily/CtrCalender.h"
#include "daily/CtrDailyCollect3Btn.h"
#include "daily/CtrDailySchedule.h"
#include "daily/CtrPageDaily.h"
#include "daily/MgrDaily.h"
#include "daily/MgrDailyProgress.h"
#include "daily/PopDailyProgressReward.h"
#include "daily/PopDailyReward.h"
#include "platform/MgrUMP.h"
#include "platform/sdk/AdMediationSdk.h"
#include "play/model/SudokuGame.h"
#include "play/page/PageCorePlay.h"
#include "play/popups/CorePlayLinks.h"
#include "play/result/PageResult.h"
#include "play/services/GameManager.h"
#include "play/tools/MgrToolCount.h"
#include "runtime/ui/graphics/Image.h"
#include "runtime/time/Clock.h"
#include "store/MgrProp.h"
#include "store/PopFreeGift.h"
#include "tests/e2e/AroundGameScreens.h"
#include "tests/shell/ShellFixture.h"
#include "runtime/util/TypeName.h"
#include "ui/framework/MgrInput.h"
#include "ui/pages/PageMain.h"
#include "ui/pages/PageMainBase.h"
#include "ui/theme/ThemeColors.h"

namespace sudoku::shelltest {
namespace {

constexpr const char* Main = "UIRoot/CanvasPage/PageMain/";
constexpr const char* Play = "UIRoot/CanvasPage/PageCorePlay/";

// The home tabs answer taps: each one tapped becomes the shown tab.
void ExpectHomeTabsAnswer(testsupport::Driver& d) {
    PageMain* main = UIManager::Instance().FindPanel<PageMain>();
    ASSERT_NE(main, nullptr);
    struct Tab { const char* path; PageMainBase* page; };
    for (Tab t : {Tab{"HomeTabs/Daily", main->ctrPageDaily()}, Tab{"HomeTabs/Personal", nullptr}, Tab{"HomeTabs/Home", nullptr}}) {
        SCOPED_TRACE(t.path);
        PageMainBase* before = main->CurPage();
        ASSERT_TRUE(d.tap(std::string(Main) + t.path));
        d.stepSeconds(0.4);
        if (t.page) EXPECT_EQ(main->CurPage(), t.page);
        else EXPECT_NE(main->CurPage(), before);
        EXPECT_FALSE(MgrInput::block()) << MgrInput::blockTimer();
    }
}

// Every empty cell of the 9x9 game on the play page tapped and given its answer on the pad, up
// to the result page.
void WinByTaps(testsupport::Driver& d, PageCorePlay& page, SudokuGame& game) {
    UIManager& ui = UIManager::Instance();
    auto cell = [](int i) { return std::string(Play) + "Center/Panel/Board9/Grid/RowParent/Block" + std::to_string(i) + "/bg/ClickAera"; };
    auto pad = [](int digit) { return std::string(Play) + "Center/NumBtnsGroup/NumBtns9/NumBtn" + std::to_string(digit); };
    for (int i = 0; i < game.CellCount() && ui.GetTopPage() == &page; ++i) {
        if (game.GetNum(i) != 0) continue;
        ASSERT_TRUE(d.tap(cell(i))) << i;
        ASSERT_TRUE(d.tap(pad(game.GetAns(i)))) << i;
    }
    ASSERT_TRUE(d.waitUntil([&] { return ui.GetTopPage() == ui.FindPanel<PageResult>(); }, 8.0, "result page"));
}

// 20 December 2026 with the month's first nine days won and stored: today's win completes the
// tenth day and opens its box.
void WinDecembersFirstNineDays(GameRun& run) {
    using runtime::Clock;
    Clock::setTestTime(Clock::fromLocal(2026, 12, 20, 12, 0, 0));
    MgrDaily::SetRegisterTimeIfAbsent(MyDateDtime{2026, 12, 20, 12, 0, 0});
    MgrDaily::Instance().Init(nullptr);
    for (int day = 1; day <= 9; ++day) MgrDaily::Instance().SetDayState(2026, 12, day, DailyGameState::Complete);
    run.store->save();
}

// The main page shown, still and with no pop-up: the start's pop-ups (the event's opening) are
// left with their buttons or the back key; no advert comes between the steps of a test.
void ReachTheQuietMainPage(GameRun& run) {
    testsupport::Driver& d = *run.d;
    UIManager& ui = UIManager::Instance();
    auto idle = [] { return !MgrInput::block(); };
    ASSERT_TRUE(d.waitUntil([&] { return Main::Inited() && ui.GetTopPage() == ui.FindPanel<PageMain>() && idle(); }, 10.0,
                            "main page"));
    run.h.stepSeconds(0.5);
    AroundGameServices::ShowInterstitial = nullptr;
    for (int i = 0; i < 6 && ui.GetTopPop(); ++i) {
        d.stepSeconds(1.5);
        BasePop* top = ui.GetTopPop();
        if (!top) break;
        if (!d.tap(top->panel()->path() + "/Bottom/OKBtn")) d.pressBack();
        d.stepSeconds(1.0);
    }
    ASSERT_TRUE(d.waitUntil([&] { return !ui.GetTopPop() && idle(); }, 5.0, "no pop-up"));
}

// Each page and pop-up of the main page that holds input while it opens or closes, left each
// way a player leaves it (the back key, its close button, a tap beside it): afterwards the home
// tabs answer taps and no hold is left behind for the guard to drop.
TEST(DailyPlayThrough, EveryWayOutOfThePagesAndPopUpsOfTheMainPageLeavesTheTabsAnsweringTaps) {
    GameRun run;
    run.store->setInt(PrivacyConsent::Key_Privacy, 1);
    run.store->setInt(platform::MgrUMP::Key_Consent, 1);
    run.start();
    testsupport::Driver& d = *run.d;
    UIManager& ui = UIManager::Instance();
    auto idle = [] { return !MgrInput::block(); };
    auto home = [&] {
        // The theme strip's clear mask fades out after the strip has gone.
        return ui.GetTopPage() == ui.FindPanel<PageMain>() && !ui.GetTopPop() && !ui.GetThrowaway() &&
               !d.isActive("UIRoot/CanvasThrowaway/Mask") && idle();
    };
    ASSERT_TRUE(d.waitUntil([&] { return Main::Inited() && home(); }, 10.0, "main page"));
    run.h.stepSeconds(0.5);
    // What the player tries first, which these panels ignore: afterwards they still answer.
    enum class First { Nothing, BackKey, TapBeside };
    struct Way {
        const char* tab;     // the tab the opener is on
        const char* opener;  // under the main page
        const char* panel;   // the opened page or pop-up
        const char* exit;    // under the panel (or from the root); none: the back key
        First first = First::Nothing;
    };
    const Way ways[] = {
        // These pop-ups and the theme strip leave the back key alone: their buttons (or a tap
        // beside the strip) are the ways out.
        {"HomeTabs/Home", "PageHome/Center/DailyTask", "UIRoot/CanvasPopup/PopDailyTask", "/Top/closeBtn"},
        {"HomeTabs/Home", "PageHome/Center/ActivityBtn", "UIRoot/CanvasPopup/PopActiTrailer", "/Bottom/OKBtn"},
        {"HomeTabs/Home", "PageHome/Top/ShowTurnPlateButton", "UIRoot/CanvasPopup/PopTurnPlate", "/CloseBtn"},
        {"HomeTabs/Home", "PageHome/Top/setting", "UIRoot/CanvasPage/PageSetting", nullptr},
        {"HomeTabs/Home", "PageHome/Top/setting", "UIRoot/CanvasPage/PageSetting", "/Top/backBtn"},
        {"HomeTabs/Home", "PageHome/Top/theme", "UIRoot/CanvasThrowaway/UITheme", "UIRoot/CanvasThrowaway/Mask"},
        {"HomeTabs/Home", "PageHome/Top/PlayerCoinAdd", "UIRoot/CanvasPopup/PageStore", nullptr},
        {"HomeTabs/Home", "PageHome/Top/PlayerCoinAdd", "UIRoot/CanvasPopup/PageStore", "/Content/Top/Close"},
        {"HomeTabs/Daily", "PageChallenge/Top/UIPanel/reward", "UIRoot/CanvasPage/PageCupRoom", nullptr},
        {"HomeTabs/Daily", "PageChallenge/Top/UIPanel/reward", "UIRoot/CanvasPage/PageCupRoom", "/Top/backBtn"},
        {"HomeTabs/Home", "PageHome/Top/reward", "UIRoot/CanvasPage/PageCupRoom", nullptr},
        {"HomeTabs/Home", "PageHome/Top/reward", "UIRoot/CanvasPage/PageCupRoom", "/Top/backBtn"},
        {"HomeTabs/Home", "PageHome/Top/GardenBtn", "UIRoot/CanvasPopup/PopTipGardenUnlock", "/Pop/Title/BtnClose"},
        {"HomeTabs/Home", "PageHome/Bottom/NewGameBtn", "UIRoot/CanvasThrowaway/UIDifficultySelect", nullptr},
        {"HomeTabs/Daily", "PageChallenge/Top/UIPanel/MoreGame", "UIRoot/CanvasPage/PageMoreGame", nullptr},
        {"HomeTabs/Daily", "PageChallenge/Top/UIPanel/MoreGame", "UIRoot/CanvasPage/PageMoreGame", "/Top/backBtn"},
        // The back key and a tap beside the panel, which leave it open, then its own way out.
        {"HomeTabs/Home", "PageHome/Center/DailyTask", "UIRoot/CanvasPopup/PopDailyTask", "/Top/closeBtn", First::BackKey},
        {"HomeTabs/Home", "PageHome/Center/DailyTask", "UIRoot/CanvasPopup/PopDailyTask", "/Top/closeBtn", First::TapBeside},
        {"HomeTabs/Home", "PageHome/Center/ActivityBtn", "UIRoot/CanvasPopup/PopActiTrailer", "/Bottom/OKBtn", First::BackKey},
        {"HomeTabs/Home", "PageHome/Top/GardenBtn", "UIRoot/CanvasPopup/PopTipGardenUnlock", "/Pop/Title/BtnClose",
         First::TapBeside},
    };
    for (const Way& w : ways) {
        SCOPED_TRACE(std::string(w.opener) + (w.exit ? w.exit : " (back key)"));
        ASSERT_TRUE(d.tap(std::string(Main) + w.tab));
        d.stepSeconds(0.6);
        ASSERT_TRUE(d.tap(std::string(Main) + w.opener));
        ASSERT_TRUE(d.waitUntil([&] { return d.isActive(w.panel) && idle(); }, 4.0, "opened"));
        d.stepSeconds(0.3);
        if (w.first != First::Nothing) {
            if (w.first == First::BackKey) d.pressBack();
            else d.tapAt({4.0f, 4.0f});  // the screen's corner, outside every panel
            d.stepSeconds(0.6);
            ASSERT_TRUE(d.isActive(w.panel)) << "still open";
            EXPECT_FALSE(MgrInput::block()) << "held at " << (MgrInput::HoldSites().empty() ? "" : MgrInput::HoldSites().front());
        }
        if (w.exit) ASSERT_TRUE(d.tap(w.exit[0] == '/' ? std::string(w.panel) + w.exit : std::string(w.exit)));
        else d.pressBack();
        // The store's free-coin offer may follow; it leaves the back key alone, so its own
        // button closes it.
        auto offer = [&] { return ui.GetTopPop() && ui.GetTopPop() == ui.FindPanel<PopFreeGiftStore>() && idle(); };
        for (int i = 0; i < 3; ++i) {
            d.waitUntil([&] { return home() || offer(); }, 4.0, "the main page or the free-coin offer");
            if (home()) break;
            d.stepSeconds(0.3);
            ASSERT_TRUE(d.tap("UIRoot/CanvasPopup/PopFreeGiftStore/continueBtn"));
        }
        ASSERT_TRUE(d.waitUntil(home, 4.0, "back on the main page"))
            << (ui.GetTopPop() ? runtime::typeNameOf(*ui.GetTopPop()) : "no pop-up") << " over "
            << (ui.GetTopPage() ? runtime::typeNameOf(*ui.GetTopPage()) : "no page") << "; held at "
            << (MgrInput::HoldSites().empty() ? "" : MgrInput::HoldSites().front());
        ExpectHomeTabsAnswer(d);
    }
    d.stepSeconds(MgrInput::StaleHoldSeconds + 1.0);
    EXPECT_FALSE(run.h.hasError(MgrInput::StaleHoldMessage));
}

// The win that completes the month's tenth day, its result left with the back key for the home
// tab: the medal waits for the daily tab, then flies, and the box the tenth day opens offers its
// reward (tripled by a video) as it does after Continue. Taps are never left blocked.
TEST(DailyPlayThrough, BackFromTheResultOfTheTenthDaysWinKeepsTheMedalAndTheBoxForTheDailyTab) {
    using runtime::Clock;
    GameRun run;
    run.store->setInt(PrivacyConsent::Key_Privacy, 1);
    run.store->setInt(platform::MgrUMP::Key_Consent, 1);
    WinDecembersFirstNineDays(run);
    run.start();
    testsupport::Driver& d = *run.d;
    UIManager& ui = UIManager::Instance();
    auto idle = [] { return !MgrInput::block(); };
    auto heldAt = [] { return MgrInput::HoldSites().empty() ? std::string() : MgrInput::HoldSites().front(); };
    ReachTheQuietMainPage(run);
    if (::testing::Test::HasFatalFailure()) return;
    // The home page's Daily Challenge card starts today's game.
    ASSERT_TRUE(d.tap(std::string(Main) + "PageHome/Center/DailyChallenge"));
    ASSERT_TRUE(d.waitUntil([&] { auto* p = ui.FindPanel<PageCorePlay>(); return p && ui.GetTopPage() == p && p->CurGame && idle(); },
                            6.0, "the daily game"));
    PageCorePlay* page = ui.FindPanel<PageCorePlay>();
    SudokuGame& game = *page->CurGame;
    ASSERT_EQ(game.SourceID(), PuzzleSource::Daily);
    const int wonDay = game.CurSaveData.day;
    ASSERT_EQ(wonDay, 20);
    d.stepSeconds(1.5);
    WinByTaps(d, *page, game);
    if (::testing::Test::HasFatalFailure()) return;
    // What comes over the result (the daily task's list and reward) is collected or left with the
    // back key.
    for (int i = 0; i < 10; ++i) {
        d.stepSeconds(2.5);
        BasePop* top = ui.GetTopPop();
        if (!top) break;
        if (auto* r = dynamic_cast<PopDailyReward*>(top)) {
            d.tap(r->panel()->path() + "/Bottom/Collect");
            continue;
        }
        d.pressBack();
    }
    ASSERT_TRUE(d.waitUntil([&] { return ui.GetTopPage() == ui.FindPanel<PageResult>() && !ui.GetTopPop() && idle(); }, 6.0,
                            "the result page alone")) << (ui.GetTopPop() ? runtime::typeNameOf(*ui.GetTopPop()) : "") << heldAt();

    // The back key leaves the result page for the home tab, not the daily tab.
    d.pressBack();
    ASSERT_TRUE(d.waitUntil([&] { return ui.GetTopPage() == ui.FindPanel<PageMain>() && idle(); }, 4.0, "the main page"))
        << heldAt();
    PageMain& main = *ui.FindPanel<PageMain>();
    CtrPageDaily& daily = *main.ctrPageDaily();
    EXPECT_NE(main.CurPage(), &daily);
    d.stepSeconds(MgrInput::StaleHoldSeconds + 1.0);
    EXPECT_FALSE(MgrInput::block()) << "held at " << heldAt();
    EXPECT_EQ(daily.ResultAnimationsPlayed(), 0) << "no medal under a hidden tab";

    // The daily tab: the medal flies into the day, the bar reaches the month's first box, and the
    // box offers its reward.
    ASSERT_TRUE(d.tap(std::string(Main) + "HomeTabs/Daily"));
    ASSERT_TRUE(d.waitUntil([&] { return daily.MedalFlying(); }, 2.0, "the medal"));
    auto boxPop = [&] {
        auto* p = ui.FindPanel<PopDailyReward>();
        return p && ui.GetTopPop() == p ? p : nullptr;
    };
    ASSERT_TRUE(d.waitUntil([&] { return boxPop() != nullptr && idle(); }, 8.0, "the box's reward pop-up")) << heldAt();
    CtrCalender& cal = *daily.CurCalender();
    EXPECT_EQ(cal.Jindu, 10);
    const std::string cellPath = cal.gameObject()->path() + "/Days/Day" + std::to_string(cal.firstDayOfWeek + wonDay - 1);
    EXPECT_TRUE(d.isActive(cellPath + "/complete"));
    d.stepSeconds(2.1);
    ASSERT_TRUE(d.tap(boxPop()->panel()->path() + "/Bottom/Collect"));
    ASSERT_TRUE(d.waitUntil([&] { return !ui.GetTopPop() && idle(); }, 6.0, "the box collected")) << heldAt();
    d.stepSeconds(1.0);
    ExpectHomeTabsAnswer(d);
    // Shown again, the tab plays no second medal.
    ASSERT_TRUE(d.tap(std::string(Main) + "HomeTabs/Daily"));
    d.stepSeconds(1.0);
    EXPECT_EQ(daily.ResultAnimationsPlayed(), 1);
    EXPECT_FALSE(ui.GetTopPop());
    EXPECT_FALSE(MgrInput::block()) << heldAt();
    d.stepSeconds(MgrInput::StaleHoldSeconds + 1.0);
    EXPECT_FALSE(run.h.hasError(MgrInput::StaleHoldMessage));
    Clock::useSystemTime();
}

// The tenth day's win with no rewarded video to be had: the triple buttons of the task reward
// and of the daily box are grey and a tap on them plays nothing; once the mediation finds a
// video the box's button takes its colours while the box stays open, and the video watched to
// the end pays the box three times in all, once.
TEST(DailyPlayThrough, TheBoxsTripleButtonWaitsGreyForAVideoAndPaysOnceWhenOneIsWatched) {
    using runtime::Clock;
    GameRun run;
    run.store->setInt(PrivacyConsent::Key_Privacy, 1);
    run.store->setInt(platform::MgrUMP::Key_Consent, 1);
    platform::AdMediationConfig ads;
    ads.rewarded.fill = false;
    ads.rewarded.loadSeconds = ads.interstitial.loadSeconds = ads.banner.loadSeconds = 0.2;
    ads.rewardedRetrySeconds = 0.5;
    ads.rewardedSeconds = 1.0;
    ads.interstitial.fill = false;
    platform::AdMediationSdk::Configure(ads);
    WinDecembersFirstNineDays(run);
    run.start();
    testsupport::Driver& d = *run.d;
    UIManager& ui = UIManager::Instance();
    auto idle = [] { return !MgrInput::block(); };
    auto videoReady = [] { return MgrRewardedVideo::Exists() && MgrRewardedVideo::Instance().IsRewardedVideoReady(); };
    constexpr const char* Video = "UIRoot/RewardedAd/Close";
    const ThemeColors& colours = ThemeColors::Table();
    auto buttonColour = [&](PopDailyReward& p) {
        runtime::GameObject* o = d.find(p.panel()->path() + "/Bottom/Collect2");
        const auto* image = o ? o->getComponent<runtime::Image>() : nullptr;
        return image ? image->color() : runtime::Color{};
    };
    const runtime::Color grey = ThemeColors::Get(colours.noAdBtnBG, ThemeId::Day);
    const runtime::Color blue = ThemeColors::Get(colours.popPause_continue_btn, ThemeId::Day);
    ReachTheQuietMainPage(run);
    if (::testing::Test::HasFatalFailure()) return;
    EXPECT_FALSE(videoReady());
    ASSERT_TRUE(d.tap(std::string(Main) + "PageHome/Center/DailyChallenge"));
    ASSERT_TRUE(d.waitUntil([&] { auto* p = ui.FindPanel<PageCorePlay>(); return p && ui.GetTopPage() == p && p->CurGame && idle(); },
                            6.0, "the daily game"));
    PageCorePlay* page = ui.FindPanel<PageCorePlay>();
    SudokuGame& game = *page->CurGame;
    d.stepSeconds(1.5);
    WinByTaps(d, *page, game);
    if (::testing::Test::HasFatalFailure()) return;
    // Over the result: the daily task's list, then its reward, whose triple button is grey too.
    bool taskRewardSeen = false;
    for (int i = 0; i < 10; ++i) {
        d.stepSeconds(2.5);
        BasePop* top = ui.GetTopPop();
        if (!top) break;
        if (auto* r = dynamic_cast<PopDailyReward*>(top)) {
            taskRewardSeen = true;
            EXPECT_EQ(buttonColour(*r), grey);
            ASSERT_TRUE(d.tap(r->panel()->path() + "/Bottom/Collect2"));
            d.stepSeconds(0.3);
            EXPECT_EQ(d.find(Video), nullptr);
            EXPECT_EQ(ui.GetTopPop(), r);
            d.tap(r->panel()->path() + "/Bottom/Collect");
            continue;
        }
        d.pressBack();
    }
    EXPECT_TRUE(taskRewardSeen);
    ASSERT_TRUE(d.waitUntil([&] { return ui.GetTopPage() == ui.FindPanel<PageResult>() && !ui.GetTopPop() && idle(); }, 6.0,
                            "the result page alone"));
    d.pressBack();
    ASSERT_TRUE(d.waitUntil([&] { return ui.GetTopPage() == ui.FindPanel<PageMain>() && idle(); }, 4.0, "the main page"));

    // The daily tab: the medal flies and the month's first box opens.
    ASSERT_TRUE(d.tap(std::string(Main) + "HomeTabs/Daily"));
    auto boxPop = [&] {
        auto* p = ui.FindPanel<PopDailyReward>();
        return p && ui.GetTopPop() == p ? p : nullptr;
    };
    ASSERT_TRUE(d.waitUntil([&] { return boxPop() != nullptr && idle(); }, 10.0, "the box's reward pop-up"));
    PopDailyReward& box = *boxPop();
    const std::string at = box.panel()->path() + "/Bottom/";
    const int hints = MgrToolCount::Instance().UniversalHintCount();
    EXPECT_EQ(d.text(box.panel()->path() + "/Center/Reward/Reward1/txt"), "+1");
    EXPECT_EQ(buttonColour(box), grey);
    ASSERT_TRUE(d.tap(at + "Collect2"));
    d.stepSeconds(0.5);
    EXPECT_EQ(d.find(Video), nullptr) << "no video to play";
    EXPECT_EQ(boxPop(), &box);
    EXPECT_EQ(MgrToolCount::Instance().UniversalHintCount(), hints);

    // The mediation finds a video while the box is open: the button turns blue by itself.
    ads.rewarded.fill = true;
    platform::AdMediationSdk::Configure(ads);
    ASSERT_TRUE(d.waitUntil(videoReady, 5.0, "a video loaded"));
    d.step(2);
    EXPECT_EQ(buttonColour(box), blue);
    EXPECT_EQ(boxPop(), &box);
    ASSERT_TRUE(d.tap(at + "Collect2"));
    ASSERT_TRUE(d.waitUntil([&] { return d.find(Video) != nullptr; }, 2.0, "the video"));
    d.stepSeconds(1.2);
    ASSERT_TRUE(d.tap(Video));
    ASSERT_TRUE(d.waitUntil([&] { return MgrToolCount::Instance().UniversalHintCount() == hints + 2; }, 3.0, "the box paid twice more"));
    ASSERT_TRUE(d.waitUntil([&] { return !ui.GetTopPop() && idle(); }, 6.0, "the box closed"));
    d.stepSeconds(2.0);
    EXPECT_EQ(MgrToolCount::Instance().UniversalHintCount(), hints + 2);
    EXPECT_EQ(ui.GetTopPop(), nullptr);
    EXPECT_FALSE(MgrInput::block());
    Clock::useSystemTime();
}

TEST(DailyPlayThrough, TodayWonByTapsIsMarkedWhenTheMedalLands) {
    GameRun run;
    run.dayWinBoxes = true;
    run.store->setInt(PrivacyConsent::Key_Privacy, 1);
    run.store->setInt(platform::MgrUMP::Key_Consent, 1);
    run.start();
    testsupport::Driver& d = *run.d;
    UIManager& ui = UIManager::Instance();
    auto idle = [] { return !MgrInput::block(); };
    ReachTheQuietMainPage(run);
    if (::testing::Test::HasFatalFailure()) return;

    ASSERT_TRUE(d.tap(std::string(Main) + "HomeTabs/Daily"));
    d.stepSeconds(0.6);
    CtrPageDaily& daily = *ui.FindPanel<PageMain>()->ctrPageDaily();
    const runtime::DateTime today = daily.SelectedDay();
    EXPECT_EQ(MgrDaily::Instance().GetDayState(today.year, today.month, today.day), DailyGameState::UnStart);
    ASSERT_TRUE(d.tap(std::string(Main) + "PageChallenge/Bottom/PlayBtn"));
    auto* page = [&] { return ui.FindPanel<PageCorePlay>(); }();
    ASSERT_TRUE(d.waitUntil([&] { page = ui.FindPanel<PageCorePlay>(); return page && ui.GetTopPage() == page && page->CurGame && idle(); },
                            6.0, "the daily game"));
    SudokuGame& game = *page->CurGame;
    ASSERT_EQ(game.SourceID(), PuzzleSource::Daily);
    d.stepSeconds(1.5);
    WinByTaps(d, *page, game);
    if (::testing::Test::HasFatalFailure()) return;
    EXPECT_TRUE(d.isActive(std::string(Result) + "CenterT/stuff/coin")) << "the daily medal";
    EXPECT_EQ(MgrDaily::Instance().GetDayState(today.year, today.month, today.day), DailyGameState::Complete);

    // The daily win completes the day's daily task first: its list plays and its reward is collected.
    auto taskReward = [&] {
        auto* p = ui.FindPanel<PopDailyReward>();
        return p && ui.GetTopPop() == p ? p : nullptr;
    };
    ASSERT_TRUE(d.waitUntil([&] { return taskReward() != nullptr && idle(); }, 8.0, "the daily task's reward"));
    d.stepSeconds(2.1);
    ASSERT_TRUE(d.tap(taskReward()->panel()->path() + "/Bottom/Collect"));

    // Then the first win of the day opens the first box of the day's wins; collected after 2 s.
    auto pop = [&] {
        auto* p = ui.FindPanel<PopDailyProgressReward>();
        return p && ui.GetTopPop() == p ? p : nullptr;
    };
    ASSERT_TRUE(d.waitUntil([&] { return pop() != nullptr; }, 6.0, "the box of the day's first win"));
    EXPECT_EQ(MgrDailyProgress::Instance().WinCount(), 1);
    const int coins = MgrProp::Instance().GetCoin();
    d.stepSeconds(2.2);
    ASSERT_TRUE(d.tap(pop()->panel()->path() + "/Bottom/Continue"));
    ASSERT_TRUE(d.waitUntil([&] { return !pop(); }, 4.0, "the box closed"));
    // As the player sees it: once the coins are in and nothing moves any more, the first tap
    // on Continue acts.
    ASSERT_TRUE(d.waitUntilStill(6.0, "the coins in"));
    EXPECT_EQ(MgrProp::Instance().GetCoin(), coins + 15);

    // Continue leads back to the daily tab: the day waits for its medal, then shows complete.
    const std::vector<std::string> held = MgrInput::HoldSites();
    ASSERT_TRUE(d.tap(std::string(Result) + "Bottom/newGame/newGameBtn"));
    ASSERT_TRUE(d.waitUntil([&] { return daily.MedalFlying(); }, 4.0, "the medal"))
        << "Continue was tapped on a still screen, input held at " << (held.empty() ? std::string("nothing") : held.front());
    CtrCalender& cal = *daily.CurCalender();
    const std::string day = cal.gameObject()->path() + "/Days/Day" + std::to_string(cal.firstDayOfWeek + today.day - 1);
    EXPECT_FALSE(d.isActive(day + "/complete"));
    EXPECT_EQ(cal.Jindu, 0);
    ASSERT_TRUE(d.waitUntil([&] { return !daily.MedalFlying() && !daily.Schedule()->Animating() && idle(); }, 4.0, "landed"));
    EXPECT_TRUE(d.isActive(day + "/complete"));
    EXPECT_EQ(cal.Jindu, 1);
    EXPECT_NEAR(daily.Schedule()->Value(), 1.0f / cal.TotalDays, 1e-4);
    EXPECT_EQ(ui.GetTopPage(), ui.FindPanel<PageMain>());
    const auto dir = std::filesystem::path(SUDOKU_BINARY_DIR) / "screenshots" / "daily";
    std::filesystem::create_directories(dir);
    EXPECT_TRUE(d.screenshot(dir / "daily_after_win_Day.png"));
}

}  // namespace
}  // namespace sudoku::shelltest
