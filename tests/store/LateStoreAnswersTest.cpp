// Store answers that arrive after the pop-up that asked has closed: the player taps a coin pack
// or a plan and leaves before the store plugin answers, or the store closes while its free
// video plays. What was bought or watched is paid once, the pop-ups stay closed and the home
// page goes on taking taps.
#include <gtest/gtest.h>

#include <string>

#include "ads/MgrRewardedVideo.h"
#include "platform/MgrUMP.h"
#include "platform/sdk/AdMediationSdk.h"
#include "platform/sdk/StorePluginSdk.h"
#include "shell/Main.h"
#include "shell/PrivacyConsent.h"
#include "play/tools/MgrVIP.h"
#include "store/CtrSubscription.h"
#include "store/MgrFlyObject.h"
#include "store/MgrIAP.h"
#include "store/MgrProp.h"
#include "store/PopStore.h"
#include "store/PopVIP.h"
#include "tests/shell/ShellFixture.h"
#include "ui/framework/MgrInput.h"
#include "ui/framework/UIManager.h"
#include "ui/pages/PageMain.h"

namespace sudoku {
namespace {

using platform::StorePlugin;
using Answer = platform::StorePluginConfig::Answer;

constexpr const char* Store = "UIRoot/CanvasPopup/PageStore";
constexpr const char* Vip = "UIRoot/CanvasPopup/PageVIP";
constexpr const char* Home = "UIRoot/CanvasPage/PageMain/PageHome";

struct LateRun {
    std::unique_ptr<shelltest::GameRun> run;
    explicit LateRun(Answer answer, bool videos = false) {
        MgrProp::DestroyInstance();
        StorePlugin::Reset();
        run = std::make_unique<shelltest::GameRun>();
        StorePlugin::SetLedgerFile(run->h.persistentDir() / "iap_store.json");
        platform::StorePluginConfig c;
        c.answer = answer;
        // Long enough to close the pop-up first.
        c.answerSeconds = 1.5;
        StorePlugin::Configure(c);
        run->store->setInt(PrivacyConsent::Key_Privacy, 1);
        run->store->setInt(platform::MgrUMP::Key_Consent, 1);
        platform::AdMediationConfig ads;
        ads.rewarded.loadSeconds = ads.interstitial.loadSeconds = ads.banner.loadSeconds = 0.2;
        ads.rewardedSeconds = 2.0;
        ads.rewarded.fill = videos;  // without videos no offer comes over the home page
        ads.interstitial.fill = false;
        platform::AdMediationSdk::Configure(ads);
    }
    ~LateRun() {
        run.reset();
        StorePlugin::Reset();
        MgrProp::DestroyInstance();
    }
    testsupport::Driver& d() { return *run->d; }
    void start() {
        run->start();
        ASSERT_TRUE(d().waitUntil([] { return Main::Inited() && MgrIAP::Exists() && MgrIAP::Instance().PurchaseReady; }, 10.0,
                                  "purchases ready"));
        ASSERT_TRUE(d().waitUntil([&] { return d().find("UIRoot/CanvasPage/PageLoading") == nullptr; }, 10.0, "home"));
        d().step(10);
        ASSERT_TRUE(d().tap(std::string(Home) + "/Top/PlayerCoinAdd"));
        ASSERT_TRUE(d().waitUntil([&] { return d().isActive(Store); }, 2.0, "store"));
        d().step(30);
    }
    void closeStore() {
        ASSERT_TRUE(d().tap(std::string(Store) + "/Content/Top/Close"));
        ASSERT_TRUE(d().waitUntil([&] { return !d().isActive(Store); }, 2.0, "store closed"));
        ASSERT_TRUE(StorePlugin::Ledger().empty()) << "the store answered before the pop-up closed";
    }
    // After the answer: no pop-up came back, input is free and the home page takes a tap.
    void expectHomeGoesOn(bool offersAllowed = false) {
        ASSERT_TRUE(d().waitUntil([] { return !MgrFlyObject::Exists() || !MgrFlyObject::Instance().Flying(); }, 4.0, "landed"));
        d().step(5);
        EXPECT_FALSE(d().isActive(Store));
        EXPECT_FALSE(d().isActive(Vip));
        EXPECT_FALSE(MgrInput::block());
        if (!offersAllowed) {
            EXPECT_EQ(UIManager::Instance().GetTopPop(), nullptr);
        }
        // An offer made on the way out is declined.
        if (UIManager::Instance().GetTopPop()) {
            d().pressBack();
            d().stepSeconds(0.6);
        }
        ASSERT_TRUE(d().tap(std::string(Home) + "/Top/PlayerCoinAdd")) << "the home page takes taps";
        EXPECT_TRUE(d().waitUntil([&] { return d().isActive(Store); }, 2.0, "store again"));
    }
};

TEST(LatePurchase, ACoinPackAnsweredAfterTheStoreClosedIsPaidOnceOrNotAtAll) {
    const struct {
        Answer answer;
        int coins;
    } cases[] = {{Answer::Confirm, 1200}, {Answer::Fail, 0}, {Answer::Cancel, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.answer));
        LateRun r(c.answer);
        r.start();
        ASSERT_TRUE(r.d().tap(std::string(Store) + "/Content/Scroll/Viewport/Items/Item1/Price"));
        r.d().step(2);
        r.closeStore();
        EXPECT_EQ(StorePlugin::Calls("BuyProduct"), 1);
        r.d().stepSeconds(2.5);  // the answer, and a little more
        EXPECT_EQ(MgrProp::Instance().GetCoin(), c.coins);
        EXPECT_EQ(r.run->store->getInt("PROP_SAVE_KEYCoin", 0), c.coins);
        r.expectHomeGoesOn();
        EXPECT_EQ(r.d().text(std::string(Home) + "/Top/PlayerCoinAdd/Count"), std::to_string(c.coins));
    }
}

TEST(LatePurchase, APlanAnsweredAfterTheOfferAndTheStoreClosedTurnsVipOn) {
    LateRun r(Answer::Confirm);
    r.start();
    ASSERT_TRUE(r.d().tap(std::string(Store) + "/Content/Scroll/Viewport/Items/VIP/Btn"));
    ASSERT_TRUE(r.d().waitUntil([&] { return r.d().isActive(Vip); }, 2.0, "offer"));
    r.d().step(30);
    ASSERT_TRUE(r.d().tap(std::string(Vip) + "/Content/subScribeBtn"));
    r.d().step(2);
    ASSERT_TRUE(r.d().tap(std::string(Vip) + "/Content/Top/Back"));
    ASSERT_TRUE(r.d().waitUntil([&] { return !r.d().isActive(Vip); }, 2.0, "offer closed"));
    r.closeStore();
    ASSERT_TRUE(r.d().waitUntil([] { return MgrVIP::Instance().VIP(); }, 4.0, "VIP on"));
    EXPECT_FALSE(CtrSubscription::Instance().GetCurSubscriptionProductId().empty());
    r.expectHomeGoesOn();
    EXPECT_FALSE(r.d().isActive(std::string(Store) + "/Content/Scroll/Viewport/Items/VIP")) << "no offer for a subscriber";
}

TEST(LateVideo, TheStoresFreeVideoClosedAfterTheStoreWentPaysItsCoins) {
    LateRun r(Answer::Confirm, true);
    r.start();
    ASSERT_TRUE(r.d().waitUntil([] { return MgrRewardedVideo::Exists() && MgrRewardedVideo::Instance().IsRewardedVideoReady(); },
                                10.0, "video ready"));
    ASSERT_TRUE(r.d().tap(std::string(Store) + "/Content/Scroll/Viewport/Items/Free/Btn"));
    ASSERT_TRUE(r.d().waitUntil([&] { return r.d().find("UIRoot/RewardedAd/Close") != nullptr; }, 2.0, "video"));
    // The store goes while the video plays (the game closes its pop-ups on its own, a day
    // change for one).
    UIManager::Instance().ClosePop<PopStore>({}, true);
    r.d().stepSeconds(2.5);
    ASSERT_FALSE(r.d().isActive(Store));
    ASSERT_TRUE(r.d().tap("UIRoot/RewardedAd/Close"));
    ASSERT_TRUE(r.d().waitUntil([] { return MgrProp::Instance().GetCoin() == 100; }, 2.0, "paid"));
    r.expectHomeGoesOn(true);
    EXPECT_EQ(MgrProp::Instance().GetShownCount(PropType::Coin), 100);
}

}  // namespace
}  // namespace sudoku
