// The store pop-up by taps: opened from the coin bars of the home and result pages, a coin pack
// bought on the test purchase sheet counts up on the store's bar and the home bar ends on the
// same number; the list holds as many packs as the store configuration lists.
#include <gtest/gtest.h>

#include "ads/MgrRewardedVideo.h"
#include "analytics/AnalyticsLogger.h"
#include "play/model/SudokuGame.h"
#include "play/result/PageResult.h"
#include "play/services/GameManager.h"
#include "play/start/AroundGame.h"
#include "runtime/anim/Animation.h"
#include "runtime/ui/graphics/CanvasGroup.h"
#include "screen/ScreenAdapter.h"
#include "storage/MgrConfigStore.h"
#include "store/CtrPopStore.h"
#include "platform/MgrUMP.h"
#include "platform/sdk/AdMediationSdk.h"
#include "platform/sdk/StorePluginSdk.h"
#include "shell/Main.h"
#include "shell/PrivacyConsent.h"
#include "store/CoinPackGrant.h"
#include "store/MgrIAP.h"
#include "store/MgrProp.h"
#include "store/MgrFlyObject.h"
#include "store/PopFreeGift.h"
#include "store/PopStore.h"
#include "ui/framework/MgrInput.h"
#include "tests/shell/ShellFixture.h"
#include "ui/framework/UIManager.h"
#include "ui/theme/ThemeId.h"

namespace sudoku {
namespace {

using platform::StorePlugin;

// A game with the store plugin answering after 0.1 seconds. The kind of answer is left at the
// plugin's default, which brings up the purchase sheet, so the tests here confirm by tapping it.
struct StoreRun {
    std::unique_ptr<shelltest::GameRun> run;
    StoreRun() {
        MgrProp::DestroyInstance();
        run = std::make_unique<shelltest::GameRun>();
        StorePlugin::SetLedgerFile(run->h.persistentDir() / "iap_store.json");
        platform::StorePluginConfig c;
        c.answerSeconds = 0.1;
        StorePlugin::Configure(c);
        run->store->setInt(PrivacyConsent::Key_Privacy, 1);
        run->store->setInt(platform::MgrUMP::Key_Consent, 1);
    }
    ~StoreRun() {
        run.reset();
        MgrProp::DestroyInstance();
    }
    testsupport::Driver& d() { return *run->d; }
    static std::filesystem::path shots() {
        auto dir = std::filesystem::path(SUDOKU_BINARY_DIR) / "screenshots" / "store";
        std::filesystem::create_directories(dir);
        return dir;
    }
    // Takes one picture per theme, for example store_Day.png, store_Night.png and store_Eye.png
    // for "store". The frame stepped after the switch lets the new theme be drawn, and Day is put
    // back so the rest of the test goes on as before.
    void shootThemes(const std::string& name) {
        const std::pair<ThemeId, const char*> themes[] = {{ThemeId::Day, "Day"}, {ThemeId::Night, "Night"}, {ThemeId::Eye, "Eye"}};
        for (const auto& [theme, label] : themes) {
            UIManager::Instance().ChangeThemeAll(theme);
            d().step(1);
            d().screenshot(shots() / (name + "_" + label + ".png"));
        }
        UIManager::Instance().ChangeThemeAll(ThemeId::Day);
    }
};

constexpr const char* Pop = "UIRoot/CanvasPopup/PageStore";

TEST(StorePop, ACoinPackBoughtFromHomeFliesToTheStoresBarAndIsCountedOnce) {
    StoreRun r;
    r.run->start();
    // Purchases being ready and the loading page being gone are two separate conditions, so both
    // are waited for before the first tap.
    ASSERT_TRUE(r.d().waitUntil([] { return Main::Inited() && MgrIAP::Exists() && MgrIAP::Instance().PurchaseReady; }, 10.0,
                                "purchases ready"));
    ASSERT_TRUE(r.d().waitUntil([&] { return r.d().find("UIRoot/CanvasPage/PageLoading") == nullptr; }, 10.0, "home"));
    ASSERT_TRUE(MgrFlyObject::Exists() && MgrFlyObject::Instance().inited) << "started with the game";
    r.d().step(10);
    ASSERT_TRUE(r.d().tap("UIRoot/CanvasPage/PageMain/PageHome/Top/PlayerCoinAdd"));
    // When the store does not open, the names of what lies on the pop-up and page canvases go into
    // the failure, to show what came instead.
    if (!r.d().waitUntil([&] { return r.d().find(Pop) != nullptr; }, 2.0, "store open")) {
        for (const char* c : {"UIRoot/CanvasPopup", "UIRoot/CanvasPage"})
            if (auto* o = r.d().find(c))
                for (std::size_t i = 0; i < o->childCount(); ++i) ADD_FAILURE() << c << ": " << o->child(i)->name();
        FAIL();
    }
    r.d().step(30);
    // Rows count from 0, so Item1 is the second pack of the list.
    EXPECT_EQ(r.d().text(std::string(Pop) + "/Content/Scroll/Viewport/Items/Item1/Num"), "1200");
    EXPECT_EQ(r.d().text(std::string(Pop) + "/Content/Scroll/Viewport/Items/Item1/Price/Text"), "1.99") << "the configured price";
    EXPECT_EQ(r.d().text(std::string(Pop) + "/Content/CoinBar/Count"), "0");
    EXPECT_TRUE(r.d().isActive(std::string(Pop) + "/Content/Scroll/Viewport/Items/VIP")) << "offered to a player without VIP";
    r.shootThemes("store");

    ASSERT_TRUE(r.d().tap(std::string(Pop) + "/Content/Scroll/Viewport/Items/Item1/Price"));
    ASSERT_TRUE(r.d().waitUntil([] { return StorePlugin::SheetShowing(); }, 2.0, "sheet"));
    ASSERT_TRUE(r.d().tap("UIRoot/TestPurchaseSheet/Stage/Confirm"));
    ASSERT_TRUE(r.d().waitUntil([] { return MgrProp::Instance().GetCoin() == 1200; }, 2.0, "paid"));
    const std::string burst = "UIRoot/CanvasFlyEffect/FlyObjects/FlyManyCoinMidResult";
    // Saved at once, shown only as the coins land.
    r.d().step(24);
    // The total is in the store while the bar still shows 0; the two meet only when the coins
    // land.
    EXPECT_EQ(r.run->store->getInt("PROP_SAVE_KEYCoin"), 1200);
    EXPECT_TRUE(r.d().isActive(burst));
    EXPECT_EQ(r.d().text(burst + "/startPosParent/CoinCountTextParent/CoinCountText"), "+1200");
    EXPECT_EQ(r.d().text(std::string(Pop) + "/Content/CoinBar/Count"), "0");
    EXPECT_TRUE(MgrInput::block()) << "no taps while the coins fly";
    // The result of the tap is not checked, because what matters is that the store is still open
    // two frames later.
    r.d().tap(std::string(Pop) + "/Content/Top/Close");
    r.d().step(2);
    EXPECT_TRUE(r.d().isActive(Pop)) << "a tap on close did nothing";
    r.d().screenshot(StoreRun::shots() / "coin_flight_store.png");
    // Waits for a number between the two ends. A bar that jumped from 0 straight to 1200 would
    // time out here.
    ASSERT_TRUE(r.d().waitUntil([&] {
        const std::string t = r.d().text(std::string(Pop) + "/Content/CoinBar/Count");
        return t != "0" && t != "1200";
    }, 2.0, "counting up"));
    r.d().screenshot(StoreRun::shots() / "store_counting.png");
    // The first coins of the burst made the bar's icon play its collect clip for a burst.
    auto* collect = r.d().find(std::string(Pop) + "/Content/CoinBar/Icon")->getComponent<runtime::Animation>();
    ASSERT_NE(collect, nullptr);
    EXPECT_EQ(collect->clip(), "Common_collect_multi");
    // Input, burst, bar and cache are checked after the flight ends, with two frames left for the
    // clean-up.
    ASSERT_TRUE(r.d().waitUntil([&] { return !MgrFlyObject::Instance().Flying(); }, 3.0, "landed"));
    r.d().step(2);
    EXPECT_FALSE(MgrInput::block());
    EXPECT_FALSE(r.d().isActive(burst));
    EXPECT_EQ(r.d().text(std::string(Pop) + "/Content/CoinBar/Count"), "1200");
    EXPECT_EQ(MgrProp::Instance().GetShownCount(PropType::Coin), 1200);
    EXPECT_EQ(MgrProp::Instance().GetItem(PropType::Coin).Cache(), 0);
    ASSERT_TRUE(r.d().tap(std::string(Pop) + "/Content/Top/Close"));
    r.d().step(30);
    // The coins landed on the store's bar, yet the home bar below must show the same total once
    // the store is closed.
    EXPECT_EQ(r.d().text("UIRoot/CanvasPage/PageMain/PageHome/Top/PlayerCoinAdd/Count"), "1200");
}

TEST(StorePop, TheFreeItemPaysForAWatchedVideo) {
    StoreRun r;
    platform::AdMediationConfig ads;
    // Short loading times, set before the game starts, have a video ready within the ten-second
    // wait.
    ads.rewarded.loadSeconds = ads.interstitial.loadSeconds = ads.banner.loadSeconds = 0.2;
    ads.rewardedSeconds = 2.0;
    ads.interstitial.fill = false;  // no start-up interstitial over the home page
    platform::AdMediationSdk::Configure(ads);
    r.run->start();
    ASSERT_TRUE(r.d().waitUntil([&] { return r.d().find("UIRoot/CanvasPage/PageLoading") == nullptr; }, 10.0, "home"));
    ASSERT_TRUE(r.d().waitUntil([] { return MgrRewardedVideo::Exists() && MgrRewardedVideo::Instance().IsRewardedVideoReady(); },
                                10.0, "video ready"));
    ASSERT_TRUE(r.d().tap("UIRoot/CanvasPage/PageMain/PageHome/Top/PlayerCoinAdd"));
    ASSERT_TRUE(r.d().waitUntil([&] { return r.d().find(Pop) != nullptr; }, 2.0, "store open"));
    r.d().step(30);

    ASSERT_TRUE(r.d().tap(std::string(Pop) + "/Content/Scroll/Viewport/Items/Free/Btn"));
    ASSERT_TRUE(r.d().waitUntil([&] { return r.d().find("UIRoot/RewardedAd/Close") != nullptr; }, 2.0, "video"));
    // Letting time pass with the video open pays nothing; the tap on Close below is what brings
    // the 100 coins.
    r.d().step(150);
    EXPECT_EQ(MgrProp::Instance().GetCoin(), 0) << "paid when the video is closed";
    ASSERT_TRUE(r.d().tap("UIRoot/RewardedAd/Close"));
    ASSERT_TRUE(r.d().waitUntil([] { return MgrProp::Instance().GetCoin() == 100; }, 2.0, "paid"));
    // Checked straight after the payment and before the landing, while the bar still has the old
    // number.
    EXPECT_EQ(r.d().text(std::string(Pop) + "/Content/CoinBar/Count"), "0") << "shown when the coins land";
    ASSERT_TRUE(r.d().waitUntil([&] { return !MgrFlyObject::Instance().Flying(); }, 3.0, "landed"));
    r.d().step(2);
    EXPECT_EQ(r.d().text(std::string(Pop) + "/Content/CoinBar/Count"), "100");
    EXPECT_EQ(MgrProp::Instance().GetShownCount(PropType::Coin), 100);
}

// One analytics event as it was sent, with its parameters in their order.
struct Logged {
    std::string name;
    std::vector<EventParam> params;
};

// Records the analytics events sent from its creation on. The listener holds a pointer to this
// object, so the log must stay where it was made, and its destructor resets the hub before the
// events are gone.
struct EventLog {
    std::vector<Logged> events;
    EventLog() {
        EventListenerHub::Instance().Listener.add(
            [this](const std::string& name, const std::vector<EventParam>& params) { events.push_back({name, params}); });
    }
    ~EventLog() { EventListenerHub::Reset(); }
    // Copies of the events with exactly this name, in the order sent. Names that do not begin with
    // "CL_CB_" give an empty list, even when such an event was recorded.
    std::vector<Logged> named(const std::string& name) const {
        std::vector<Logged> out;
        for (const Logged& e : events)
            if (e.name.rfind("CL_CB_", 0) == 0 && e.name == name) out.push_back(e);
        return out;
    }
    // Counts the events of the "CL_CB_" family, whatever follows the prefix; each comparison adds
    // 0 or 1. Together with named() it shows that the expected event came and no other of its
    // kind.
    int barEvents() const {
        int n = 0;
        for (const Logged& e : events) n += e.name.rfind("CL_CB_", 0) == 0;
        return n;
    }
};

// True when the store is open, input is free and its own animation is over. The order matters: the
// panel is looked up and used only after the pop-up was found active.
bool StoreSettled(StoreRun& r) { return r.d().isActive(Pop) && !MgrInput::block() && !UIManager::Instance().FindPanel<PopStore>()->AniPlaying(); }

TEST(StorePop, ThePlusOfTheHomeAndResultBarsOpensTheStoreAndNamesThePage) {
    StoreRun r;
    r.run->start();
    ASSERT_TRUE(r.d().waitUntil([&] { return Main::Inited() && r.d().find("UIRoot/CanvasPage/PageLoading") == nullptr; }, 10.0, "home"));
    // Lets the start-up settle before the log begins to listen, so the counts below belong to the
    // tap.
    r.d().stepSeconds(1.0);
    EventLog log;
    // The player's finger on the "+" (the whole bar takes the tap).
    auto plus = r.d().screenCentre("UIRoot/CanvasPage/PageMain/PageHome/Top/PlayerCoinAdd/Add");
    ASSERT_TRUE(plus);
    r.d().tapAt(*plus);
    ASSERT_TRUE(r.d().waitUntil([&] { return r.d().isActive(Pop); }, 2.0, "store from home"));
    // From the home page the event comes once and without parameters; the result page further down
    // adds one.
    ASSERT_EQ(log.named("CL_CB_HO").size(), 1u);
    EXPECT_TRUE(log.named("CL_CB_HO")[0].params.empty());
    EXPECT_EQ(log.barEvents(), 1);
    // Input is blocked while the store slides in, so a tap on Close has to wait until it has
    // settled.
    ASSERT_TRUE(r.d().waitUntil([&] { return StoreSettled(r); }, 2.0, "store settled"));
    ASSERT_TRUE(r.d().tap(std::string(Pop) + "/Content/Top/Close"));
    ASSERT_TRUE(r.d().waitUntil([&] { return !r.d().isActive(Pop) && !MgrInput::block(); }, 2.0, "store closed"));

    // A won daily game: its result page's "+" names the game's source.
    GameManager& games = GameManager::Instance();
    // The game is not played: it is started, declared won and its result page opened by direct
    // calls.
    games.StartDailyGame(2026, 12, 20);
    ASSERT_TRUE(r.d().waitUntil([&] { return games.CurGame != nullptr; }, 10.0, "a daily game"));
    // Holds its own reference, so the game stays alive for the result page whatever finishing it
    // does to CurGame.
    std::shared_ptr<SudokuGame> won = games.CurGame;
    games.FinishWonGame();
    AroundGame::OpenResult(won);
    ASSERT_TRUE(r.d().waitUntil([] { return UIManager::Instance().GetTopPage() == UIManager::Instance().FindPanel<PageResult>()
                                            && !MgrInput::block(); }, 10.0, "result page"));
    // Gives the pop-ups that come over the result page time to appear before they are closed.
    r.d().stepSeconds(3.0);
    // The store's free-coin offer leaves the back key alone: its own button closes it.
    for (int k = 0; k < 5 && UIManager::Instance().GetTopPop(); ++k) {
        if (UIManager::Instance().GetTopPop() == UIManager::Instance().FindPanel<PopFreeGiftStore>())
            ASSERT_TRUE(r.d().tap("UIRoot/CanvasPopup/PopFreeGiftStore/continueBtn"));
        else
            r.d().pressBack();
        r.d().stepSeconds(1.0);
    }
    // The loop gives up after five tries, so a pop-up that will not close fails here instead of
    // hanging the test.
    ASSERT_EQ(UIManager::Instance().GetTopPop(), nullptr);
    // Forgets the tap on the home bar, so the count of 1 below is for the result page alone.
    log.events.clear();
    plus = r.d().screenCentre("UIRoot/CanvasPage/PageResult/Top/PlayerCoinAdd/Add");
    ASSERT_TRUE(plus);
    // If something else lies over the "+", the test stops here and names that object's path, which
    // says more than a store that did not open.
    if (runtime::GameObject* under = r.d().objectUnder("UIRoot/CanvasPage/PageResult/Top/PlayerCoinAdd/Add")) {
        ASSERT_TRUE(under->isChildOf(r.d().find("UIRoot/CanvasPage/PageResult/Top/PlayerCoinAdd"))) << under->path();
    }
    r.d().tapAt(*plus);
    ASSERT_TRUE(r.d().waitUntil([&] { return r.d().isActive(Pop); }, 2.0, "store from the result page"));
    const auto wins = log.named("CL_CB_WI");
    ASSERT_EQ(wins.size(), 1u);
    // The single parameter is the source of the game, 4 for the daily game started above.
    EXPECT_EQ(wins[0].params, (std::vector<EventParam>{{"SourceID", std::int64_t{4}}}));
    EXPECT_EQ(log.barEvents(), 1);
    EXPECT_EQ(UIManager::Instance().GetTopPop(), UIManager::Instance().FindPanel<PopStore>());
}

TEST(StorePop, SevenPacksMakeSevenRowsInOrderThatSlideInAndScrollToTheLast) {
    StoreRun r;
    r.run->start();
    ASSERT_TRUE(r.d().waitUntil([] { return Main::Inited() && MgrIAP::Exists() && MgrIAP::Instance().PurchaseReady; }, 10.0,
                                "purchases ready"));
    ASSERT_TRUE(r.d().waitUntil([&] { return r.d().find("UIRoot/CanvasPage/PageLoading") == nullptr; }, 10.0, "home"));
    r.d().stepSeconds(1.0);
    std::vector<StoreContent> packs;
    // Pack i holds 111 * (i + 1) coins, and the odd ones carry a badge. Pack 3, for example, has
    // 444 coins, the price text "p3" and a bonus of 30. They are put into the configuration before
    // the store opens, since its rows are made from there.
    for (int i = 0; i < 7; ++i)
        packs.push_back({111 * (i + 1), "p" + std::to_string(i), 1.0f + i, i % 2 == 1, 10 * i});
    MgrConfigStore::Instance().configStore.StoreContents = packs;

    ASSERT_TRUE(r.d().tap("UIRoot/CanvasPage/PageMain/PageHome/Top/PlayerCoinAdd"));
    ASSERT_TRUE(r.d().waitUntil([&] { return r.d().isActive(Pop); }, 2.0, "store open"));
    // Kept for the whole test: the same pop-up is measured while it slides in, while it is open
    // and while it slides out.
    PopStore* store = UIManager::Instance().FindPanel<PopStore>();
    ASSERT_NE(store, nullptr);
    // Halfway through the show the list is still on its way in from the right, over a mask
    // that is still fading in.
    r.d().stepSeconds(0.2);
    const float midX = store->content()->rectTransform().localPosition().x;
    const float midAlpha = store->maskCg()->alpha();
    // The limits are wide on purpose. They prove that the movement and the fade are under way, not
    // how far they are at a given frame.
    EXPECT_GT(midX, 50.0f);
    EXPECT_GT(midAlpha, 0.05f);
    EXPECT_LT(midAlpha, 0.95f);
    EXPECT_TRUE(MgrInput::block()) << "no taps while it slides";
    r.d().screenshot(StoreRun::shots() / "store_sliding_in.png");
    ASSERT_TRUE(r.d().waitUntil([&] { return StoreSettled(r); }, 2.0, "store settled"));
    // Once settled, both must be exactly at their end values, with no remainder from the
    // animation.
    EXPECT_FLOAT_EQ(store->content()->rectTransform().localPosition().x, 0.0f);
    EXPECT_FLOAT_EQ(store->maskCg()->alpha(), 1.0f);

    const std::string items = std::string(Pop) + "/Content/Scroll/Viewport/Items";
    runtime::GameObject* list = r.d().find(items);
    ASSERT_NE(list, nullptr);
    std::vector<std::string> names;
    for (std::size_t i = 0; i < list->childCount(); ++i) names.push_back(list->child(i)->name());
    // The order of the children is the order on screen: the two special rows first, then the packs
    // by their index.
    EXPECT_EQ(names, (std::vector<std::string>{"VIP", "Free", "Item0", "Item1", "Item2", "Item3", "Item4", "Item5", "Item6"}));
    for (int i = 0; i < 7; ++i) {
        SCOPED_TRACE(i);
        const std::string row = items + "/Item" + std::to_string(i);
        EXPECT_EQ(r.d().text(row + "/Num"), std::to_string(111 * (i + 1)));
        EXPECT_EQ(r.d().text(row + "/Price/Text"), "p" + std::to_string(i));
        // Rows 1, 3 and 5 show a badge, with "+10%", "+30%" and "+50%". The text is read just for
        // these.
        EXPECT_EQ(r.d().isActive(row + "/Badge"), i % 2 == 1);
        if (i % 2 == 1) {
            EXPECT_EQ(r.d().text(row + "/Badge/Text"), "+" + std::to_string(10 * i) + "%");
        }
    }
    // The list stops short of the banner while the VIP row shows.
    const CtrPopStore* ctr = store->ctrPopStore();
    // The lower edge of the viewport is raised by the height of the banner plus the configured
    // gap.
    EXPECT_FLOAT_EQ(ctr->viewPort->rectTransform().offsetMin().y,
                    ScreenAdapter::AdBannerHeight + static_cast<float>(ctr->viewPortBannerDistence));
    r.shootThemes("store_seven");

    // The last rows lie below the viewport until the player scrolls.
    runtime::GameObject* viewport = ctr->viewPort.get();
    // True when the row's whole height lies inside the viewport; a row that is partly cut off does
    // not count. The half unit on both sides absorbs rounding, and the horizontal position is not
    // looked at.
    auto inView = [&](const std::string& path) {
        const runtime::Rect view = viewport->rectTransform().worldBounds();
        const runtime::Rect row = r.d().find(path)->rectTransform().worldBounds();
        return row.y >= view.y - 0.5f && row.y + row.height <= view.y + view.height + 0.5f;
    };
    EXPECT_FALSE(inView(items + "/Item6"));
    // Drags until the last row is in view, three times at most. The second after a drag lets the
    // list come to rest before the row is measured again.
    for (int k = 0; k < 3 && !inView(items + "/Item6"); ++k) {
        ASSERT_TRUE(r.d().drag(items + "/Item2", {0, 900}, 12));
        r.d().stepSeconds(1.0);
    }
    ASSERT_TRUE(inView(items + "/Item6")) << "scrolled to the last pack";
    r.d().screenshot(StoreRun::shots() / "store_seven_scrolled.png");

    // A row past the sold products buys nothing; the fifth pack is bought and paid once.
    ASSERT_TRUE(r.d().tap(items + "/Item6/Price"));
    r.d().stepSeconds(0.5);
    EXPECT_FALSE(StorePlugin::SheetShowing());
    // Item4 is the fifth row: 111 * 5 = 555 coins.
    ASSERT_TRUE(r.d().tap(items + "/Item4/Price"));
    ASSERT_TRUE(r.d().waitUntil([] { return StorePlugin::SheetShowing(); }, 2.0, "sheet"));
    ASSERT_TRUE(r.d().tap("UIRoot/TestPurchaseSheet/Stage/Confirm"));
    // Waits for more than 0 instead of for 555, so a wrong amount reaches the comparison below and
    // is printed there.
    ASSERT_TRUE(r.d().waitUntil([] { return MgrProp::Instance().GetCoin() > 0; }, 2.0, "paid"));
    ASSERT_TRUE(r.d().waitUntil([&] { return !MgrFlyObject::Instance().Flying(); }, 4.0, "landed"));
    // Leaves time after the landing in which a second payment or a late change of the bar would
    // show up.
    r.d().stepSeconds(0.5);
    EXPECT_EQ(MgrProp::Instance().GetCoin(), 555) << "the row's own coins, once";
    EXPECT_EQ(r.d().text(std::string(Pop) + "/Content/CoinBar/Count"), "555");

    // Closing slides it out to the right.
    ASSERT_TRUE(r.d().tap(std::string(Pop) + "/Content/Top/Close"));
    // The mirror of the opening: after 0.2 seconds the list has moved right and the mask is
    // fading, and the pop-up becomes inactive later.
    r.d().stepSeconds(0.2);
    EXPECT_GT(store->content()->rectTransform().localPosition().x, 50.0f);
    EXPECT_LT(store->maskCg()->alpha(), 0.95f);
    ASSERT_TRUE(r.d().waitUntil([&] { return !r.d().isActive(Pop); }, 2.0, "closed"));
}

}  // namespace
}  // namespace sudoku
