// The store pop-up by taps: opened from the home page's coin bar, a coin pack bought on the
// test purchase sheet counts up on the store's bar and the home bar ends on the same number.
#include <gtest/gtest.h>

#include "ads/MgrRewardedVideo.h"
#include "platform/MgrUMP.h"
#include "platform/sdk/AdMediationSdk.h"
#include "platform/sdk/StorePluginSdk.h"
#include "shell/Main.h"
#include "shell/PrivacyConsent.h"
#include "store/CoinPackGrant.h"
#include "store/MgrIAP.h"
#include "store/MgrProp.h"
#include "store/MgrFlyObject.h"
#include "store/PopStore.h"
#include "ui/framework/MgrInput.h"
#include "tests/shell/ShellFixture.h"
#include "ui/framework/UIManager.h"
#include "ui/theme/ThemeId.h"

namespace sudoku {
namespace {

using platform::StorePlugin;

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
    ASSERT_TRUE(r.d().waitUntil([] { return Main::Inited() && MgrIAP::Exists() && MgrIAP::Instance().PurchaseReady; }, 10.0,
                                "purchases ready"));
    ASSERT_TRUE(r.d().waitUntil([&] { return r.d().find("UIRoot/CanvasPage/PageLoading") == nullptr; }, 10.0, "home"));
    ASSERT_TRUE(MgrFlyObject::Exists() && MgrFlyObject::Instance().inited) << "started with the game";
    r.d().step(10);
    ASSERT_TRUE(r.d().tap("UIRoot/CanvasPage/PageMain/PageHome/Top/PlayerCoinAdd"));
    if (!r.d().waitUntil([&] { return r.d().find(Pop) != nullptr; }, 2.0, "store open")) {
        for (const char* c : {"UIRoot/CanvasPopup", "UIRoot/CanvasPage"})
            if (auto* o = r.d().find(c))
                for (std::size_t i = 0; i < o->childCount(); ++i) ADD_FAILURE() << c << ": " << o->child(i)->name();
        FAIL();
    }
    r.d().step(30);
    EXPECT_EQ(r.d().text(std::string(Pop) + "/Items/Item1/Num"), "1200");
    EXPECT_EQ(r.d().text(std::string(Pop) + "/Items/Item1/Price/Text"), "$1.99") << "the store's own price";
    EXPECT_EQ(r.d().text(std::string(Pop) + "/CoinBar/Count"), "0");
    EXPECT_TRUE(r.d().isActive(std::string(Pop) + "/Items/VIP")) << "offered to a player without VIP";
    r.shootThemes("store");

    ASSERT_TRUE(r.d().tap(std::string(Pop) + "/Items/Item1/Price"));
    ASSERT_TRUE(r.d().waitUntil([] { return StorePlugin::SheetShowing(); }, 2.0, "sheet"));
    ASSERT_TRUE(r.d().tap("UIRoot/TestPurchaseSheet/Stage/Confirm"));
    ASSERT_TRUE(r.d().waitUntil([] { return MgrProp::Instance().GetCoin() == 1200; }, 2.0, "paid"));
    const std::string burst = "UIRoot/CanvasFlyEffect/FlyObjects/FlyManyCoinMidResult";
    // Saved at once, shown only as the coins land.
    r.d().step(24);
    EXPECT_EQ(r.run->store->getInt("PROP_SAVE_KEYCoin"), 1200);
    EXPECT_TRUE(r.d().isActive(burst));
    EXPECT_EQ(r.d().text(burst + "/startPosParent/CoinCountTextParent/CoinCountText"), "+1200");
    EXPECT_EQ(r.d().text(std::string(Pop) + "/CoinBar/Count"), "0");
    EXPECT_TRUE(MgrInput::block()) << "no taps while the coins fly";
    r.d().tap(std::string(Pop) + "/Top/Close");
    r.d().step(2);
    EXPECT_TRUE(r.d().isActive(Pop)) << "a tap on close did nothing";
    r.d().screenshot(StoreRun::shots() / "coin_flight_store.png");
    ASSERT_TRUE(r.d().waitUntil([&] {
        const std::string t = r.d().text(std::string(Pop) + "/CoinBar/Count");
        return t != "0" && t != "1200";
    }, 2.0, "counting up"));
    r.d().screenshot(StoreRun::shots() / "store_counting.png");
    ASSERT_TRUE(r.d().waitUntil([&] { return !MgrFlyObject::Instance().Flying(); }, 3.0, "landed"));
    r.d().step(2);
    EXPECT_FALSE(MgrInput::block());
    EXPECT_FALSE(r.d().isActive(burst));
    EXPECT_EQ(r.d().text(std::string(Pop) + "/CoinBar/Count"), "1200");
    EXPECT_EQ(MgrProp::Instance().GetShownCount(PropType::Coin), 1200);
    EXPECT_EQ(MgrProp::Instance().GetItem(PropType::Coin).Cache(), 0);
    ASSERT_TRUE(r.d().tap(std::string(Pop) + "/Top/Close"));
    r.d().step(30);
    EXPECT_EQ(r.d().text("UIRoot/CanvasPage/PageMain/PageHome/Top/PlayerCoinAdd/Count"), "1200");
}

TEST(StorePop, TheFreeItemPaysForAWatchedVideo) {
    StoreRun r;
    platform::AdMediationConfig ads;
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

    ASSERT_TRUE(r.d().tap(std::string(Pop) + "/Items/Free/Btn"));
    ASSERT_TRUE(r.d().waitUntil([&] { return r.d().find("UIRoot/RewardedAd/Close") != nullptr; }, 2.0, "video"));
    r.d().step(150);
    EXPECT_EQ(MgrProp::Instance().GetCoin(), 0) << "paid when the video is closed";
    ASSERT_TRUE(r.d().tap("UIRoot/RewardedAd/Close"));
    ASSERT_TRUE(r.d().waitUntil([] { return MgrProp::Instance().GetCoin() == 100; }, 2.0, "paid"));
    EXPECT_EQ(r.d().text(std::string(Pop) + "/CoinBar/Count"), "0") << "shown when the coins land";
    ASSERT_TRUE(r.d().waitUntil([&] { return !MgrFlyObject::Instance().Flying(); }, 3.0, "landed"));
    r.d().step(2);
    EXPECT_EQ(r.d().text(std::string(Pop) + "/CoinBar/Count"), "100");
    EXPECT_EQ(MgrProp::Instance().GetShownCount(PropType::Coin), 100);
}

}  // namespace
}  // namespace sudoku
