// Interstitials and the banner through the places the pages use: who gets them, the spacing
// after a win, the cut-scene around the ad with the game's time held, and the banner's life.
#include "play/model/SudokuGame.h"
#include "play/page/PageCorePlay.h"
#include "play/services/GameManager.h"
#include "store/PopStore.h"
#include "ui/pages/PageMain.h"
#include "ui/framework/MgrInput.h"
#include "runtime/core/Engine.h"
#include "runtime/core/GameObject.h"
#include "runtime/ui/graphics/Text.h"
#include "ui/framework/UIManager.h"
#include "tests/ads/AdsFixture.h"

namespace sudoku::adstest {
namespace {

constexpr const char* Interstitial = "UIRoot/InterstitialAd";
constexpr const char* Cover = "UIRoot/adloading";

bool InterstitialReady(AdRun& ads) {
    return ads.d().waitUntil([] { return MgrAdRules::Instance().IsInterstitialReady(); }, 8.0, "an interstitial loaded");
}

// Every text shown under the object, joined.
std::string ShownTexts(AdRun& ads, const std::string& path) {
    std::string all;
    if (runtime::GameObject* o = ads.d().find(path))
        for (runtime::Text* t : o->getComponentsInChildren<runtime::Text>(false)) all += t->text() + "\n";
    return all;
}

// A test ad names no real ad network on screen, whatever network its reports carry.
void ExpectNoNetworkNamed(AdRun& ads, const std::string& path) {
    const std::string shown = ShownTexts(ads, path);
    EXPECT_NE(shown, "") << path;
    EXPECT_EQ(shown.find(platform::AdMediationConfig{}.network), std::string::npos) << shown;
}

double TimeScale(AdRun& ads) { return ads.run->h.engine().time().timeScale(); }

void CloseInterstitial(AdRun& ads) {
    ASSERT_TRUE(ads.d().waitUntil([&] { return ads.d().isActive(std::string(Interstitial) + "/Close"); }, 5.0,
                                  "the close button after the count-down"));
    ASSERT_TRUE(ads.d().tap(std::string(Interstitial) + "/Close"));
}

// Ads from the third ended game on, loading from the second; never for subscribers, whose
// completion still runs at once.
TEST(Interstitial, WhoSeesAdsAndWhoGetsThemLoaded) {
    struct Case {
        int ended;
        bool vip;
        bool loads;
        bool shows;
    };
    const Case cases[] = {{1, false, false, false}, {2, false, true, false}, {3, false, true, true}, {10, true, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE("ended " + std::to_string(c.ended) + (c.vip ? " vip" : ""));
        AdRun ads;
        MgrAdRules::endedGames = [&] { return c.ended; };
        MgrAdRules::isVip = [&] { return c.vip; };
        ads.start();
        ads.d().stepSeconds(0.5);
        const int before = platform::AdMediationSdk::LoadRequests("interstitial");
        AdPlaces::OnPlayPageShown();
        ads.d().stepSeconds(1.5);
        EXPECT_EQ(platform::AdMediationSdk::LoadRequests("interstitial") > before, c.loads);
        EXPECT_EQ(platform::AdMediationSdk::LoadRequests("banner") > 0, c.loads);
        int done = 0;
        AdPlaces::AfterWonGame([&] { ++done; });
        if (!c.shows) {
            EXPECT_EQ(done, 1) << "at once";
            ads.d().step(5);
            EXPECT_FALSE(platform::AdMediationSdk::FullScreenAdShowing());
            continue;
        }
        ASSERT_TRUE(ads.d().waitUntil([] { return platform::AdMediationSdk::FullScreenAdShowing(); }, 3.0, "the ad"));
        EXPECT_EQ(done, 0) << "the page goes on only after the ad";
        ExpectNoNetworkNamed(ads, Interstitial);
        CloseInterstitial(ads);
        ads.d().step(30);
        EXPECT_EQ(done, 0) << "60 frames after the close";
        ads.d().step(40);
        EXPECT_EQ(done, 1);
        EXPECT_EQ(ads.named("T_IAD").size(), 1u);
        ASSERT_EQ(ads.named("S_IAD").size(), 1u);
        EXPECT_EQ(ads.named("S_IAD")[0].text("pos"), "IGW");
    }
}

TEST(Interstitial, TheCutsceneHoldsTheGameBeforeTheAdAndTimeRunsAgainWhenItShows) {
    AdRun ads;
    MgrAdRules::endedGames = [] { return 5; };
    ads.start();
    AdPlaces::OnPlayPageShown();
    ASSERT_TRUE(InterstitialReady(ads));
    AdPlaces::AfterWonGame(nullptr);
    ads.d().step(2);
    EXPECT_TRUE(ads.d().isActive(std::string(Cover) + "/Default"));
    EXPECT_EQ(TimeScale(ads), 0.0) << "the game stands still behind the cut-scene";
    EXPECT_FALSE(platform::AdMediationSdk::FullScreenAdShowing()) << "the ad follows the cut-scene";
    ads.d().step(10);
    ASSERT_TRUE(ads.d().waitUntil([] { return platform::AdMediationSdk::FullScreenAdShowing(); }, 3.0, "the ad"));
    ads.d().step(2);
    EXPECT_FALSE(ads.d().isActive(Cover));
    EXPECT_EQ(TimeScale(ads), 1.0);
    EXPECT_FALSE(ads.d().isActive(std::string(Interstitial) + "/Close")) << "not closable during the count-down";
    ads.shootThemes("interstitial_counting");
    CloseInterstitial(ads);
    ads.d().step(2);
    EXPECT_EQ(ads.d().find(Interstitial), nullptr);
}

// Pictures of the cut-scene in each theme, and of the ad's count-down.
TEST(Interstitial, PicturesOfTheCutsceneInEachTheme) {
    AdRun ads;
    MgrAdRules::endedGames = [] { return 5; };
    ads.start();
    AdPlaces::OnPlayPageShown();
    const std::pair<ThemeId, const char*> themes[] = {{ThemeId::Day, "Day"}, {ThemeId::Night, "Night"}, {ThemeId::Eye, "Eye"}};
    for (const auto& [theme, name] : themes) {
        SCOPED_TRACE(name);
        UIManager::Instance().ChangeThemeAll(theme);
        ASSERT_TRUE(InterstitialReady(ads));
        StartupSteps::tryShowInterstitial("ICS");
        ads.d().step(12);
        ASSERT_TRUE(ads.d().isActive(std::string(Cover) + "/Default"));
        ads.d().screenshot(AdRun::shots() / (std::string("interstitial_cutscene_") + name + ".png"));
        ASSERT_TRUE(ads.d().waitUntil([] { return platform::AdMediationSdk::FullScreenAdShowing(); }, 3.0, "the ad"));
        CloseInterstitial(ads);
    }
    UIManager::Instance().ChangeThemeAll(ThemeId::Day);
}

TEST(Interstitial, TheAfterWinPlaceKeepsItsSpacingWhileStartPlacesDoNot) {
    AdRun ads;
    MgrAdRules::endedGames = [] { return 5; };
    ADInterstitialMgr::interval = [] { return 60; };
    ads.start();
    AdPlaces::OnPlayPageShown();
    ASSERT_TRUE(InterstitialReady(ads));
    AdPlaces::AfterWonGame(nullptr);
    ASSERT_TRUE(ads.d().waitUntil([] { return platform::AdMediationSdk::FullScreenAdShowing(); }, 3.0, "first ad"));
    CloseInterstitial(ads);
    ASSERT_TRUE(InterstitialReady(ads));
    int done = 0;
    AdPlaces::AfterWonGame([&] { ++done; });
    ads.d().step(3);
    EXPECT_EQ(done, 1) << "refused within the spacing, the page goes on";
    EXPECT_FALSE(platform::AdMediationSdk::FullScreenAdShowing());
    // The cold-start place does not look at the spacing.
    StartupSteps::tryShowInterstitial("ICS");
    EXPECT_TRUE(ads.d().waitUntil([] { return platform::AdMediationSdk::FullScreenAdShowing(); }, 3.0, "cold-start ad"));
}

// With no advert to show after a win, the game's own cross-promotion takes the place every
// other time; the start places never get one.
TEST(Interstitial, WithNoAdvertAfterAWinTheCrossPromotionShowsEveryOtherTime) {
    platform::AdMediationConfig config = FastAds();
    config.interstitial.fill = false;
    AdRun ads(config);
    MgrAdRules::endedGames = [] { return 5; };
    std::vector<std::string> promoted;
    std::function<void()> closePromotion;
    MgrAdRules::showPromotionInterstitial = [&](const std::string& placement, std::function<void()> close) {
        promoted.push_back(placement);
        closePromotion = std::move(close);
        return true;
    };
    ads.start();
    AdPlaces::OnPlayPageShown();
    ads.d().stepSeconds(1.0);
    int done = 0;
    for (int turn = 0; turn < 4; ++turn) {
        SCOPED_TRACE(turn);
        const std::size_t before = promoted.size();
        AdPlaces::AfterWonGame([&] { ++done; });
        ads.d().step(2);
        if (turn % 2 == 0) {
            ASSERT_EQ(promoted.size(), before + 1) << "the promotion in the advert's place";
            EXPECT_EQ(promoted.back(), "IGW");
            EXPECT_EQ(done, turn) << "the page waits for the promotion to close";
            closePromotion();
        } else {
            EXPECT_EQ(promoted.size(), before);
        }
        EXPECT_EQ(done, turn + 1);
    }
    EXPECT_EQ(MgrAdRules::Instance().promotionIADCount, 2);
    for (const char* place : {"ICS", "IHS", "Cheat"}) {
        SCOPED_TRACE(place);
        const std::size_t before = promoted.size();
        for (int k = 0; k < 2; ++k) {
            int placeDone = 0;
            MgrAdRules::Instance().TryShowInterstitial(place, false, [&] { ++placeDone; });
            EXPECT_EQ(placeDone, 1);
        }
        EXPECT_EQ(promoted.size(), before);
    }
}

// A mediation banner coming up hides the cross-promotion banner, also when the banner service
// starts after the ad rules, and once per showing however often the rules start.
TEST(Banner, ItsShowingHidesTheCrossPromotionBannerWhicheverServiceStartedFirst) {
    AdRun ads;
    MgrAdRules::endedGames = [] { return 5; };
    int hidden = 0;
    MgrAdRules::showPromotionBanner = [&](bool shown) { hidden += shown ? 0 : 1; };
    ads.start();
    ASSERT_TRUE(MgrBanner::Exists() && MgrBanner::Instance().inited);
    hidden = 0;
    MgrBanner::Instance().OnBannerShow.raise();
    EXPECT_EQ(hidden, 1);
    // The banner service starting (again) after the rules, with no listener of its own yet.
    MgrBanner::Instance().OnBannerShow.clear();
    MgrBanner::Instance().Init(nullptr);
    hidden = 0;
    MgrBanner::Instance().OnBannerShow.raise();
    EXPECT_EQ(hidden, 1);
    // The rules starting again do not listen twice.
    MgrAdRules::Instance().Init(nullptr);
    MgrAdRules::Instance().Init(nullptr);
    hidden = 0;
    MgrBanner::Instance().OnBannerShow.raise();
    EXPECT_EQ(hidden, 1);
}

TEST(Interstitial, TheHotStartCutsceneStaysUntilTheAdIsOver) {
    AdRun ads;
    MgrAdRules::endedGames = [] { return 5; };
    ads.start();
    AdPlaces::OnPlayPageShown();
    ASSERT_TRUE(InterstitialReady(ads));
    // Asked as a return to the game asks it: its completion runs the tracking hook that ends the
    // cut-scene.
    ASSERT_TRUE(FocusTracker::onADComplete);
    FocusTracker::tryShowInterstitial("IHS", [] { FocusTracker::onADComplete(); });
    // The cold-start place, asked while that cut-scene enters, cannot take the same ad.
    StartupSteps::tryShowInterstitial("ICS");
    ASSERT_TRUE(ads.d().waitUntil([] { return platform::AdMediationSdk::FullScreenAdShowing(); }, 3.0, "the ad"));
    EXPECT_TRUE(ads.d().isActive(std::string(Cover) + "/HotStart"));
    EXPECT_EQ(TimeScale(ads), 0.0);
    // The back key belongs to nothing under the cover: the page below neither leaves nor asks
    // to quit.
    BasePage* below = UIManager::Instance().GetTopPage();
    ads.d().pressBack();
    ads.d().step(3);
    EXPECT_EQ(UIManager::Instance().GetTopPop(), nullptr);
    EXPECT_EQ(UIManager::Instance().GetTopPage(), below);
    CloseInterstitial(ads);
    ASSERT_TRUE(ads.d().waitUntil([&] { return !ads.d().isActive(Cover); }, 3.0, "the cut-scene leaves"));
    EXPECT_EQ(TimeScale(ads), 1.0);
}

TEST(Interstitial, TheFirstLoadGoesWithoutABidAndLaterOnesAfterOne) {
    AdRun ads;
    MgrAdRules::endedGames = [] { return 5; };
    ads.start();
    AdPlaces::OnPlayPageShown();
    ASSERT_TRUE(InterstitialReady(ads));
    const auto withBid = [] {
        std::vector<bool> loads;
        for (const auto& line : platform::SdkLog::Read())
            if (line.value("call", std::string()) == "loadInterstitial") loads.push_back(line.value("withBid", false));
        return loads;
    };
    ASSERT_EQ(withBid().size(), 1u);
    EXPECT_FALSE(withBid()[0]);
    AdPlaces::AfterWonGame(nullptr);
    ASSERT_TRUE(ads.d().waitUntil([] { return platform::AdMediationSdk::FullScreenAdShowing(); }, 3.0, "the ad"));
    CloseInterstitial(ads);
    ASSERT_TRUE(InterstitialReady(ads));
    ASSERT_EQ(withBid().size(), 2u);
    EXPECT_TRUE(withBid()[1]);
}

TEST(Interstitial, FailedLoadsBackOffAndAnOldAdExpires) {
    struct Case {
        int failures;
        float wait;
    };
    const Case cases[] = {{0, 1.0f}, {1, 5.0f}, {3, 15.0f}, {12, 60.0f}, {20, 60.0f}};
    AdRun ads;
    ads.start();
    MgrInterstitial& m = MgrInterstitial::Instance();
    MgrInterstitial::First_Request = true;
    for (const Case& c : cases) {
        MgrInterstitial::continue_failed_count = c.failures;
        EXPECT_EQ(m.WaitForNextRequest(), c.wait) << c.failures;
    }
    MgrInterstitial::continue_failed_count = 0;
    AdPlaces::OnPlayPageShown();
    MgrAdRules::endedGames = [] { return 5; };
    AdPlaces::OnPlayPageShown();
    ASSERT_TRUE(InterstitialReady(ads));
    ads.run->h.advanceClock(std::chrono::minutes(31));
    EXPECT_FALSE(m.IsInterstitialReady());
    EXPECT_TRUE(InterstitialReady(ads)) << "a new one is loaded";
}

// The banner: loaded hidden, shown by the play page, hidden around hints and for subscribers,
// and loaded again after a failure.
TEST(Banner, ShownOnThePlayPageHiddenForHintsAndSubscribers) {
    AdRun ads;
    bool vip = false;
    MgrAdRules::endedGames = [] { return 5; };
    MgrAdRules::isVip = [&] { return vip; };
    ads.start();
    int shown = 0;
    MgrBanner::Instance().OnBannerShow.add([&] { ++shown; });
    AdPlaces::OnPlayPageShown();
    EXPECT_EQ(MgrBanner::Instance().lifeState, BannerLifeState::PrepareToShow);
    ASSERT_TRUE(ads.d().waitUntil([] { return platform::AdMediationSdk::BannerVisible(); }, 3.0, "the banner"));
    ads.d().step(3);
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(ads.d().text("UIRoot/BannerAd/Label"), "TEST AD");
    ExpectNoNetworkNamed(ads, "UIRoot/BannerAd");
    ads.shootThemes("banner");
    AdPlaces::SetBannerShown(false);  // the hint panel opens
    EXPECT_FALSE(platform::AdMediationSdk::BannerVisible());
    AdPlaces::SetBannerShown(true);
    EXPECT_TRUE(platform::AdMediationSdk::BannerVisible());
    EXPECT_EQ(shown, 2);
    AdPlaces::OnPlayPageHidden();
    EXPECT_FALSE(platform::AdMediationSdk::BannerVisible());
    vip = true;
    AdPlaces::OnPlayPageShown();
    ads.d().step(3);
    EXPECT_FALSE(platform::AdMediationSdk::BannerVisible());
}

TEST(Banner, AFailedLoadIsTriedAgainAfterItsWait) {
    platform::AdMediationConfig config = FastAds();
    config.banner.fill = false;
    AdRun ads(config);
    MgrAdRules::endedGames = [] { return 5; };
    ads.start();
    AdPlaces::OnPlayPageShown();
    ASSERT_TRUE(ads.d().waitUntil([] { return MgrBanner::continue_failed_count == 1; }, 3.0, "first failure"));
    const int requests = platform::AdMediationSdk::LoadRequests("banner");
    ads.d().stepSeconds(4.5);
    EXPECT_EQ(platform::AdMediationSdk::LoadRequests("banner"), requests) << "waits 5 s after one failure";
    platform::AdMediationConfig filled = config;
    filled.banner.fill = true;
    platform::AdMediationSdk::Configure(filled);
    ads.d().stepSeconds(1.5);
    EXPECT_EQ(platform::AdMediationSdk::LoadRequests("banner"), requests + 1);
    EXPECT_TRUE(ads.d().waitUntil([] { return platform::AdMediationSdk::BannerVisible(); }, 3.0, "the banner"));
}

}  // namespace
}  // namespace sudoku::adstest

namespace sudoku::adstest {
namespace {

// Wishes before the first load are kept and applied once: shown without a second display
// call, or loaded hidden; a repeated hide is announced once.
TEST(Banner, WishesBeforeTheLoadAreKeptAndAppliedOnce) {
    AdRun ads;
    ads.start();
    MgrBanner& banner = MgrBanner::Instance();
    int shown = 0, hidden = 0;
    banner.OnBannerShow.add([&] { ++shown; });
    banner.OnBannerHide.add([&] { ++hidden; });
    banner.StartBanner();
    EXPECT_EQ(banner.lifeState, BannerLifeState::PrepareToHide);
    ASSERT_TRUE(ads.d().waitUntil([&] { return banner.loadState == BannerLoadState::Loaded; }, 3.0, "loaded"));
    ads.d().step(2);
    EXPECT_EQ(banner.lifeState, BannerLifeState::Hide);
    EXPECT_FALSE(platform::AdMediationSdk::BannerVisible()) << "nobody asked to see it";
    banner.HideBanner();
    EXPECT_EQ(hidden, 1);
    const auto displays = [] {
        int n = 0;
        for (const auto& line : platform::SdkLog::Read()) n += line.value("call", std::string()) == "displayBanner";
        return n;
    };
    banner.ShowBanner(false);
    EXPECT_TRUE(platform::AdMediationSdk::BannerVisible());
    EXPECT_EQ(displays(), 1);
    EXPECT_EQ(shown, 1);
}

TEST(Banner, TheSizeFollowsTheScreensBannerHeight) {
    struct Case {
        int dp;
        platform::AdMediationSdk::BannerSize size;
        int width, height;
    };
    const Case cases[] = {{50, platform::AdMediationSdk::BannerSize::Standard, 320, 50},
                          {90, platform::AdMediationSdk::BannerSize::Large, 728, 90}};
    for (const Case& c : cases) {
        AdRun ads;
        MgrBanner::bannerHeightDp = [&] { return c.dp; };
        ads.start();
        const MgrBanner& banner = MgrBanner::Instance();
        EXPECT_EQ(banner.size, c.size) << c.dp;
        EXPECT_EQ(banner.width, c.width);
        EXPECT_EQ(banner.height, c.height);
    }
}

// A bid that does not answer in time no longer holds the load back; its late answer loads nothing.
TEST(Interstitial, ASlowBidIsLeftBehindAfterItsTimeOut) {
    platform::AdMediationConfig config = FastAds();
    config.bidSeconds = 10.0;
    AdRun ads(config);
    MgrAdRules::endedGames = [] { return 5; };
    ads.start();
    AdPlaces::OnPlayPageShown();
    ASSERT_TRUE(InterstitialReady(ads));  // the first load, without a bid
    AdPlaces::AfterWonGame(nullptr);
    ASSERT_TRUE(ads.d().waitUntil([] { return platform::AdMediationSdk::FullScreenAdShowing(); }, 3.0, "the ad"));
    const int bids = platform::HeaderBiddingSdk::Requests();  // the banner's so far
    CloseInterstitial(ads);
    ASSERT_TRUE(ads.d().waitUntil([&] { return platform::HeaderBiddingSdk::Requests() == bids + 1; }, 3.0, "a bid asked"));
    const int loads = platform::AdMediationSdk::LoadRequests("interstitial");
    ads.d().stepSeconds(7.5);
    EXPECT_EQ(platform::AdMediationSdk::LoadRequests("interstitial"), loads) << "waiting for the bid";
    ads.d().stepSeconds(2.0);
    EXPECT_EQ(platform::AdMediationSdk::LoadRequests("interstitial"), loads + 1) << "loaded without it after 8 s";
    ASSERT_TRUE(MgrInterstitial::apsStatus.has_value());
    EXPECT_TRUE(MgrInterstitial::apsStatus->ignored);
    ads.d().stepSeconds(1.5);  // the late answer
    EXPECT_EQ(platform::AdMediationSdk::LoadRequests("interstitial"), loads + 1);
    EXPECT_FALSE(MgrInterstitial::apsStatus->ignored);
}

}  // namespace
}  // namespace sudoku::adstest

namespace sudoku::adstest {
namespace {

// A game opened the way a player opens one: the play page asks for its banner, which sits
// below the number pad, and every pad button still takes a finger.
TEST(Banner, TheLivePlayPageShowsItsBannerBelowThePad) {
    // No interstitial: a cold-start advert over the page would depend on how fast it loaded.
    platform::AdMediationConfig config = FastAds();
    config.interstitial.fill = false;
    AdRun ads(config);
    MgrAdRules::endedGames = [] { return 5; };
    ads.start();
    GameManager::Instance().StartBankGame(SudokuType::Nine, Difficulty::Easy, -1);
    ASSERT_TRUE(ads.d().waitUntil(
        [] {
            auto* page = UIManager::Instance().FindPanel<PageCorePlay>();
            return page && UIManager::Instance().GetTopPage() == page && platform::AdMediationSdk::BannerVisible();
        },
        10.0, "the play page with its banner"));
    ads.d().stepSeconds(1.0);
    ads.shootThemes("playpage_banner");
    const SudokuGame& game = *UIManager::Instance().FindPanel<PageCorePlay>()->CurGame;
    for (int digit = 1; digit <= 9; ++digit) {
        const std::string button = "UIRoot/CanvasPage/PageCorePlay/Center/NumBtnsGroup/NumBtns9/NumBtn" + std::to_string(digit);
        runtime::GameObject* under = ads.d().objectUnder(button);
        ASSERT_NE(under, nullptr) << button;
        if (game.GetRestRight(digit) > 0) {
            EXPECT_TRUE(under->isChildOf(ads.d().find(button))) << button << " is covered by " << under->path();
        } else {
            // A digit complete on the board leaves the pad: its place shows the page behind it.
            EXPECT_TRUE(under->isChildOf(ads.d().find("UIRoot/CanvasPage/PageCorePlay"))) << button << " is covered by " << under->path();
        }
    }
    // Leaving the page takes the banner away.
    ads.d().pressBack();
    EXPECT_TRUE(ads.d().waitUntil([] { return !platform::AdMediationSdk::BannerVisible(); }, 10.0, "banner gone"));
}

}  // namespace
}  // namespace sudoku::adstest

namespace sudoku::adstest {
namespace {

// The store opened by a player: the bottom banner shows below it once it is open, and every
// item stays above the banner; closing it takes the banner away, except over the play page,
// which keeps its own; a subscriber never sees one.
TEST(Banner, TheStoreShowsItWhileOpenAndTakesItAwayUnlessThePlayPageIsBeneath) {
    constexpr const char* Store = "UIRoot/CanvasPopup/PageStore";
    const struct {
        const char* name;
        bool overPlayPage;
        bool vip;
        bool shownWhileOpen;
        bool shownAfter;
    } cases[] = {{"home", false, false, true, false}, {"play", true, false, true, true}, {"vip", false, true, false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        platform::AdMediationConfig config = FastAds();
        config.interstitial.fill = false;
        AdRun ads(config);
        MgrAdRules::endedGames = [] { return 5; };
        const bool vip = c.vip;
        MgrAdRules::isVip = [vip] { return vip; };
        ads.start();
        // A game first: the play page has the banner loaded.
        GameManager::Instance().StartBankGame(SudokuType::Nine, Difficulty::Easy, -1);
        ASSERT_TRUE(ads.d().waitUntil(
            [&] {
                auto* page = UIManager::Instance().FindPanel<PageCorePlay>();
                return page && UIManager::Instance().GetTopPage() == page && !MgrInput::block() &&
                       (vip || platform::AdMediationSdk::BannerVisible());
            },
            10.0, "the play page"));
        ads.d().stepSeconds(1.0);
        EXPECT_EQ(platform::AdMediationSdk::BannerVisible(), !vip);
        if (c.overPlayPage) {
            UIManager::Instance().OpenPop<PopStore>();
        } else {
            ads.d().pressBack();
            ASSERT_TRUE(ads.d().waitUntil(
                [] {
                    auto* main = UIManager::Instance().FindPanel<PageMain>();
                    return main && UIManager::Instance().GetTopPage() == main && !MgrInput::block() &&
                           !platform::AdMediationSdk::BannerVisible();
                },
                10.0, "home without the banner"));
            ASSERT_TRUE(ads.d().tap("UIRoot/CanvasPage/PageMain/PageHome/Top/PlayerCoinAdd"));
        }
        ASSERT_TRUE(ads.d().waitUntil([&] { return ads.d().isActive(Store) && !MgrInput::block(); }, 3.0, "the store open"));
        ads.d().stepSeconds(1.0);
        EXPECT_EQ(platform::AdMediationSdk::BannerVisible(), c.shownWhileOpen);
        // The list ends above the banner; every pack it shows takes the finger.
        const runtime::Rect view = ads.d().find(std::string(Store) + "/Content/Scroll/Viewport")->rectTransform().worldBounds();
        if (runtime::GameObject* banner = ads.d().find("UIRoot/BannerAd"); banner && platform::AdMediationSdk::BannerVisible()) {
            const runtime::Rect b = banner->rectTransform().worldBounds();
            EXPECT_GE(view.y, b.y + b.height - 0.5f) << "the list reaches under the banner";
        }
        int shown = 0;
        for (int i = 0; i < 5; ++i) {
            const std::string price = std::string(Store) + "/Content/Scroll/Viewport/Items/Item" + std::to_string(i) + "/Price";
            const runtime::Rect r = ads.d().find(price)->rectTransform().worldBounds();
            if (r.y < view.y || r.y + r.height > view.y + view.height) continue;
            ++shown;
            runtime::GameObject* under = ads.d().objectUnder(price);
            ASSERT_NE(under, nullptr) << price;
            EXPECT_TRUE(under->isChildOf(ads.d().find(price))) << price << " is covered by " << under->path();
        }
        EXPECT_GE(shown, 2);
        if (c.shownWhileOpen && !c.overPlayPage) ads.shootThemes("store_banner");
        ASSERT_TRUE(ads.d().tap(std::string(Store) + "/Content/Top/Close"));
        ads.d().stepSeconds(1.5);
        EXPECT_FALSE(ads.d().isActive(Store));
        EXPECT_EQ(platform::AdMediationSdk::BannerVisible(), c.shownAfter);
    }
}

}  // namespace
}  // namespace sudoku::adstest

namespace sudoku::adstest {
namespace {

// The tutorial game is played without the banner, even for a player who would have one; the
// next ordinary game has it again.
TEST(Banner, TheTutorialGameHasNoBannerAndTheNextGameHasIt) {
    platform::AdMediationConfig config = FastAds();
    config.interstitial.fill = false;
    AdRun ads(config);
    MgrAdRules::endedGames = [] { return 5; };
    ads.start();
    GameManager::Instance().StartGuideGame(false);
    ASSERT_TRUE(ads.d().waitUntil(
        [] {
            auto* page = UIManager::Instance().FindPanel<PageCorePlay>();
            return page && UIManager::Instance().GetTopPage() == page && page->CurGame &&
                   page->CurGame->SourceID() == PuzzleSource::Guide && !page->AniPlaying();
        },
        10.0, "the tutorial on the play page"));
    ads.d().stepSeconds(2.0);
    EXPECT_FALSE(platform::AdMediationSdk::BannerVisible());
    ads.d().pressBack();
    ASSERT_TRUE(ads.d().waitUntil([] { return dynamic_cast<PageMain*>(UIManager::Instance().GetTopPage()) != nullptr && !MgrInput::block(); },
                                  10.0, "home"));
    GameManager::Instance().StartBankGame(SudokuType::Nine, Difficulty::Easy, -1);
    EXPECT_TRUE(ads.d().waitUntil([] { return platform::AdMediationSdk::BannerVisible(); }, 10.0, "the banner with the next game"));
}

}  // namespace
}  // namespace sudoku::adstest
