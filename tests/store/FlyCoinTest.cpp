// The coin burst as the player sees it: coins granted with cache are saved at once but reach
// the bars only as the burst lands; the bar on top receives them (drawn above the coins while
// they land), a screen without a bar gets the burst's own, and the "+n" label names exactly
// the coins of this grant, also while another grant is still pending.
#include <gtest/gtest.h>

#include "platform/MgrUMP.h"
#include "runtime/ui/graphics/Canvas.h"
#include "shell/Main.h"
#include "shell/PrivacyConsent.h"
#include "store/MgrFlyObject.h"
#include "store/MgrProp.h"
#include "tests/shell/ShellFixture.h"
#include "ui/framework/MgrInput.h"
#include "ui/framework/UIManager.h"
#include "ui/pages/PageSetting.h"

namespace sudoku {
namespace {

// Scene paths from the UI root; the tests append children such as "/Count" to them. HomeBar is the
// coin bar of the home page. Burst is the object of a flight, and it carries a coin bar of its own
// as the child PlayerCoin.
constexpr const char* HomeBar = "UIRoot/CanvasPage/PageMain/PageHome/Top/PlayerCoinAdd";
constexpr const char* Burst = "UIRoot/CanvasFlyEffect/FlyObjects/FlyManyCoinMidResult";

// A game whose save already holds 250 coins. MgrProp is dropped both before the run is made and
// after it ends, so a balance held in the singleton cannot pass from one test to the next.
struct FlyRun {
    std::unique_ptr<shelltest::GameRun> run;
    FlyRun() {
        MgrProp::DestroyInstance();
        run = std::make_unique<shelltest::GameRun>();
        // The consent answers and the coins go into the store before start(), so the game finds
        // them there when it comes up.
        run->store->setInt(PrivacyConsent::Key_Privacy, 1);
        run->store->setInt(platform::MgrUMP::Key_Consent, 1);
        run->store->setInt("PROP_SAVE_KEYCoin", 250);
    }
    ~FlyRun() {
        // The game goes first, while the singleton it uses still exists.
        run.reset();
        MgrProp::DestroyInstance();
    }
    testsupport::Driver& d() { return *run->d; }
    // Returns void because ASSERT_TRUE needs that. A failed assertion leaves this helper, not the
    // test that called it.
    void start() {
        run->start();
        ASSERT_TRUE(d().waitUntil([&] { return Main::Inited() && d().find("UIRoot/CanvasPage/PageLoading") == nullptr; },
                                  10.0, "home"));
        d().step(20);
        ASSERT_TRUE(MgrFlyObject::Exists() && MgrFlyObject::Instance().inited);
    }
    // False when the coins are still flying after four seconds, so the caller can assert on it.
    bool landed() { return d().waitUntil([] { return !MgrFlyObject::Instance().Flying(); }, 4.0, "landed"); }
    static std::filesystem::path shots() {
        auto dir = std::filesystem::path(SUDOKU_BINARY_DIR) / "screenshots" / "store";
        std::filesystem::create_directories(dir);
        return dir;
    }
};

TEST(FlyCoin, AGrantOverTheHomePageLandsOnItsBarWhichDrawsAboveTheCoins) {
    FlyRun r;
    r.start();
    EXPECT_EQ(r.d().text(std::string(HomeBar) + "/Count"), "250");
    MgrProp::Instance().AddWithCache(PropType::Coin, 500);
    // 250 + 500 = 750 is in the store before a single frame has been stepped.
    EXPECT_EQ(r.run->store->getInt("PROP_SAVE_KEYCoin"), 750) << "saved in the frame of the grant";
    MgrFlyObject::Instance().FlyCoins(500);
    // Thirty frames later the coins are still in the air: input is blocked and the bar keeps the
    // old 250.
    r.d().step(30);
    EXPECT_TRUE(MgrInput::block());
    EXPECT_EQ(r.d().text(std::string(HomeBar) + "/Count"), "250") << "not yet landed";
    EXPECT_EQ(r.d().text(std::string(Burst) + "/startPosParent/CoinCountTextParent/CoinCountText"), "+500");
    // The bar gets a Canvas component of its own for the flight, sorted at 3000. It is gone again
    // after the landing, so the null check further down belongs to this one.
    auto* raised = r.d().find(HomeBar)->getComponent<runtime::Canvas>();
    ASSERT_NE(raised, nullptr);
    EXPECT_TRUE(raised->overrideSorting());
    EXPECT_EQ(raised->sortingOrder(), 3000);
    EXPECT_FALSE(r.d().isActive(std::string(Burst) + "/PlayerCoin")) << "the page's own bar receives them";
    r.d().screenshot(FlyRun::shots() / "coin_flight_home.png");
    ASSERT_TRUE(r.landed());
    r.d().step(2);
    EXPECT_EQ(r.d().text(std::string(HomeBar) + "/Count"), "750");
    EXPECT_EQ(r.d().find(HomeBar)->getComponent<runtime::Canvas>(), nullptr) << "the extra canvas is gone";
    EXPECT_EQ(MgrProp::Instance().GetItem(PropType::Coin).Cache(), 0);
    EXPECT_FALSE(MgrInput::block());
}

TEST(FlyCoin, AScreenWithoutABarGetsTheBurstsOwnAndAPendingGrantStaysPending) {
    FlyRun r;
    r.start();
    ASSERT_TRUE(r.d().tap("UIRoot/CanvasPage/PageMain/PageHome/Top/setting"));
    ASSERT_TRUE(r.d().waitUntil([] { return UIManager::Instance().GetTopPage() == UIManager::Instance().FindPanel<PageSetting>(); },
                                2.0, "settings"));
    r.d().step(40);
    // 300 granted for a flight yet to come, then 200 that fly now.
    MgrProp::Instance().AddWithCache(PropType::Coin, 300);
    // The total is now 250 + 300 + 200 = 750 with 500 in the cache, so the shown count stays at
    // 750 - 500 = 250 until something lands.
    MgrProp::Instance().AddWithCache(PropType::Coin, 200);
    MgrFlyObject::Instance().FlyCoins(200);
    r.d().step(40);
    // The label takes the 200 given to FlyCoins, not the 500 waiting in the cache.
    EXPECT_EQ(r.d().text(std::string(Burst) + "/startPosParent/CoinCountTextParent/CoinCountText"), "+200");
    EXPECT_TRUE(r.d().isActive(std::string(Burst) + "/PlayerCoin")) << "the burst brings a bar";
    EXPECT_EQ(r.d().text(std::string(Burst) + "/PlayerCoin/Count"), "250");
    r.d().screenshot(FlyRun::shots() / "coin_flight_no_bar.png");
    ASSERT_TRUE(r.landed());
    EXPECT_EQ(MgrProp::Instance().GetCoin(), 750);
    // The landing uses up 200 of the cached 500, which leaves 750 - 300 = 450 shown.
    EXPECT_EQ(MgrProp::Instance().GetShownCount(PropType::Coin), 450) << "the other 300 are still on their way";
    EXPECT_EQ(MgrProp::Instance().GetItem(PropType::Coin).Cache(), 300);
    EXPECT_FALSE(r.d().isActive(Burst));
}

}  // namespace
}  // namespace sudoku
