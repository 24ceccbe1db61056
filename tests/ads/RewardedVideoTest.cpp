// Rewarded videos as the player meets them: the test ad panel with its count-down, the reward
// only for a video watched to the end, the reports, and no callback when no video is ready.
#include "daily/DailyLinks.h"
#include "tests/ads/AdsFixture.h"

namespace sudoku::adstest {
namespace {

constexpr const char* Panel = "UIRoot/RewardedAd";

struct Calls {
    std::vector<std::string> order;
    std::function<void()> reward() {
        return [this] { order.push_back("reward"); };
    }
    std::function<void()> close() {
        return [this] { order.push_back("close"); };
    }
};

bool WaitReady(AdRun& ads) {
    return ads.d().waitUntil([] { return AdPlaces::VideoReady(); }, 5.0, "a rewarded video ready");
}

// Videos of 30 seconds, so the player can close one before its end.
platform::AdMediationConfig LongVideos() {
    platform::AdMediationConfig config = FastAds();
    config.rewardedSeconds = 30.0;
    return config;
}

// Shows the next video and closes it after 3 of its 30 seconds.
void ShowAndCloseEarly(AdRun& ads, Calls& calls) {
    ASSERT_TRUE(WaitReady(ads));
    ASSERT_TRUE(AdPlaces::ShowRewardedVideo(AdPlaces::ResultExtraCoins, calls.reward(), calls.close()));
    ads.d().stepSeconds(3.0);
    ASSERT_TRUE(ads.d().tap(std::string(Panel) + "/Close"));
}

TEST(RewardedVideo, WatchedToTheEndPaysOnceThenClosesAndReportsItsPlacementAndNetwork) {
    AdRun ads;
    ads.start();
    ASSERT_TRUE(WaitReady(ads));
    Calls calls;
    ASSERT_TRUE(AdPlaces::ShowRewardedVideo(AdPlaces::SecondChance, calls.reward(), calls.close()));
    ASSERT_TRUE(ads.d().waitUntil([] { return platform::AdMediationSdk::FullScreenAdShowing(); }, 2.0, "the video panel"));
    ads.d().stepSeconds(1.0);
    EXPECT_NE(ads.d().text(std::string(Panel) + "/Label"), "") << "labelled as a test ad";
    ads.shootThemes("rewarded_counting");

    const auto shows = ads.named("S_AD");
    ASSERT_EQ(shows.size(), 1u);
    EXPECT_EQ(shows[0].text("pos"), "VGV");
    EXPECT_EQ(shows[0].text("adv"), "lov");

    // To the end of the count-down: the reward is earned and reported, but paid on close.
    ads.d().stepSeconds(3.5);
    ASSERT_EQ(ads.named("R_AD").size(), 1u);
    EXPECT_EQ(ads.named("R_AD")[0].text("pos"), "VGV");
    EXPECT_TRUE(calls.order.empty());
    ads.shootThemes("rewarded_earned");
    ASSERT_TRUE(ads.d().tap(std::string(Panel) + "/Close"));
    ASSERT_TRUE(ads.d().waitUntil([&] { return !calls.order.empty(); }, 1.0, "callbacks"));
    ads.d().step(5);
    EXPECT_EQ(calls.order, (std::vector<std::string>{"reward", "close"}));
    EXPECT_EQ(ads.d().find(Panel), nullptr);
    // The next video loads by itself and is announced.
    EXPECT_TRUE(WaitReady(ads));
}

TEST(RewardedVideo, ClosedBeforeTheEndPaysNothingButStillCloses) {
    AdRun ads(LongVideos());
    ads.start();
    Calls calls;
    ASSERT_NO_FATAL_FAILURE(ShowAndCloseEarly(ads, calls));
    ads.d().step(5);
    EXPECT_EQ(calls.order, std::vector<std::string>{"close"});
    EXPECT_TRUE(ads.named("R_AD").empty());
}

// A video the player closed early is over: the SDK's late reward event, or a stray close after
// it, pays nothing, and the next video pays as usual.
TEST(RewardedVideo, MessagesAfterAnEarlyClosePayNothing) {
    struct Case {
        const char* what;
        bool lateReward;
        int strayCloses;
    };
    const Case cases[] = {{"late reward", true, 0}, {"late reward and close", true, 1}, {"two stray closes", false, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        AdRun ads(LongVideos());
        ads.start();
        Calls calls;
        ASSERT_NO_FATAL_FAILURE(ShowAndCloseEarly(ads, calls));
        ads.d().step(3);
        ASSERT_EQ(calls.order, std::vector<std::string>{"close"});
        auto& events = platform::AdMediationSdk::rewardedEvents;
        if (c.lateReward) events.rewarded();
        for (int i = 0; i < c.strayCloses; ++i) {
            events.closed();
            ads.d().step(2);
        }
        ads.d().step(3);
        EXPECT_EQ(calls.order, std::vector<std::string>{"close"});

        // The next video, watched to the end, pays its own reward once.
        ASSERT_TRUE(WaitReady(ads));
        Calls next;
        ASSERT_TRUE(AdPlaces::ShowRewardedVideo(AdPlaces::ResultExtraCoins, next.reward(), next.close()));
        ads.d().stepSeconds(31.0);
        ASSERT_TRUE(ads.d().tap(std::string(Panel) + "/Close"));
        ads.d().step(5);
        EXPECT_EQ(next.order, (std::vector<std::string>{"reward", "close"}));
        EXPECT_EQ(calls.order, std::vector<std::string>{"close"});
    }
}

TEST(RewardedVideo, NoneReadyStartsNothingAndCallsNothingLater) {
    platform::AdMediationConfig config = FastAds();
    config.rewarded.fill = false;
    AdRun ads(config);
    ads.start();
    ads.d().stepSeconds(1.0);
    int starts = 0, playListeners = 0;
    MgrRewardedVideo::Instance().AddPlayAdListener([&] { ++playListeners; });
    Calls calls;
    EXPECT_FALSE(AdPlaces::VideoReady());
    EXPECT_FALSE(MgrRewardedVideo::Instance().ShowRewardedVideo("VERC", calls.reward(), calls.close(), [&] { ++starts; }));
    // A stray close from the SDK afterwards must not pay the stored reward.
    MgrRewardedVideo::Instance().OnRewarded();
    MgrRewardedVideo::Instance().OnClosed();
    ads.d().step(3);
    EXPECT_TRUE(calls.order.empty());
    EXPECT_EQ(starts, 0);
    EXPECT_EQ(playListeners, 0);
    EXPECT_EQ(ads.d().find(Panel), nullptr);
    EXPECT_TRUE(ads.named("AD_RV_1").empty()) << "no show counted";
}

// The service can drop its video without saying so; a daily reward that asks for it then must
// hear "not watched" at once, or its buttons stay held with the pop-up open.
TEST(RewardedVideo, AShowRefusedAtItsStartAnswersTheDailyRewardAsNotWatched) {
    platform::AdMediationConfig config = FastAds();
    config.rewarded.fill = false;
    AdRun ads(config);
    ads.start();
    ads.d().stepSeconds(1.0);
    ASSERT_TRUE(DailyLinks::ShowRewardedVideo);
    MgrRewardedVideo::loaded = true;  // stale: counted ready, but the service has none
    ASSERT_TRUE(AdPlaces::VideoReady());
    std::vector<bool> answers;
    DailyLinks::ShowRewardedVideo("VDT", [&](bool watched) { answers.push_back(watched); });
    ads.d().step(3);
    EXPECT_EQ(answers, std::vector<bool>{false});
    EXPECT_EQ(ads.d().find(Panel), nullptr) << "no video panel";
}

// The SDK's own reward event may never come: a video closed after more than 15 s still pays.
TEST(RewardedVideo, ACloseAfterTheGracePeriodPaysWithoutTheRewardEvent) {
    struct Case {
        double watched;
        std::vector<std::string> expected;
    };
    const Case cases[] = {{15.5, {"reward", "close"}}, {10.0, {"close"}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.watched);
        platform::AdMediationConfig config = FastAds();
        config.rewardedSeconds = 60.0;  // the panel never grants it itself here
        AdRun ads(config);
        ads.start();
        ASSERT_TRUE(WaitReady(ads));
        Calls calls;
        ASSERT_TRUE(AdPlaces::ShowRewardedVideo("VDT", calls.reward(), calls.close()));
        ads.d().stepSeconds(c.watched);
        ASSERT_TRUE(ads.d().tap(std::string(Panel) + "/Close"));
        ads.d().step(5);
        EXPECT_EQ(calls.order, c.expected);
    }
}

TEST(RewardedVideo, ClicksWithinThreeSecondsOfTheLastCountedOneAreIgnored) {
    platform::AdMediationConfig config = FastAds();
    config.rewardedSeconds = 60.0;
    AdRun ads(config);
    ads.start();
    ASSERT_TRUE(WaitReady(ads));
    ASSERT_TRUE(AdPlaces::ShowRewardedVideo("VDT", nullptr, nullptr));
    ads.d().step(3);
    const std::string click = std::string(Panel) + "/Click";
    // Clicks at 0 s, 2 s and 4 s: the first and the third count.
    std::vector<float> counted;
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(ads.d().tap(click));
        ads.d().step(2);
        if (counted.empty() || counted.back() != MgrRewardedVideo::last_clicktime) counted.push_back(MgrRewardedVideo::last_clicktime);
        ads.d().stepSeconds(2.0);
    }
    ASSERT_EQ(counted.size(), 2u);
    EXPECT_GE(counted[1] - counted[0], 3.0f);
}

TEST(RewardedVideo, AvailabilityIsAnnouncedOncePerChange) {
    AdRun ads;
    int loaded = 0, runOut = 0;
    ads.start();
    AppEvents::ADVLoaded.add([&] { ++loaded; });
    AppEvents::ADVRunOutOf.add([&] { ++runOut; });
    ASSERT_TRUE(WaitReady(ads));
    ads.d().step(3);
    const int loadedBefore = loaded;
    EXPECT_LE(loadedBefore, 1);
    ASSERT_TRUE(AdPlaces::ShowRewardedVideo("VDT", nullptr, nullptr));
    EXPECT_EQ(runOut, 1) << "at once when the show starts";
    ads.d().step(2);
    EXPECT_EQ(runOut, 1);
    ASSERT_TRUE(ads.d().waitUntil([] { return platform::AdMediationSdk::FullScreenAdShowing(); }, 1.0, "panel"));
    ads.d().stepSeconds(4.5);
    ASSERT_TRUE(ads.d().tap(std::string(Panel) + "/Close"));
    ASSERT_TRUE(WaitReady(ads));
    ads.d().step(3);
    EXPECT_EQ(loaded, loadedBefore + 1) << "the new video, once";
    EXPECT_EQ(runOut, 1);
}

}  // namespace
}  // namespace sudoku::adstest
