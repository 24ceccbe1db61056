// The lucky wheel by taps from the home page: the free spin, two video spins, the wheel
// stopping on the slot that was paid, the pop-up closing after the day's last spin, the home
// button turning into the free-coin entry, and the state surviving a restart.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>

#include "ads/MgrRewardedVideo.h"
#include "platform/MgrUMP.h"
#include "platform/sdk/AdMediationSdk.h"
#include "play/model/SudokuGame.h"
#include "play/services/GameManager.h"
#include "play/tools/MgrToolCount.h"
#include "shell/Main.h"
#include "shell/PrivacyConsent.h"
#include "store/MgrFlyObject.h"
#include "store/MgrProp.h"
#include "store/MgrTurnPlate.h"
#include "store/CtrTurnPlateButton.h"
#include "store/PopTurnPlate.h"
#include "tests/shell/ShellFixture.h"
#include "runtime/ui/graphics/Image.h"
#include "ui/framework/AppEvents.h"
#include "ui/framework/MgrInput.h"
#include "ui/framework/UIManager.h"
#include "ui/language/LanguageManager.h"
#include "ui/theme/ThemeColors.h"
#include "ui/theme/ThemeId.h"

namespace sudoku {
namespace {

// These tests play the lucky wheel through WheelRun, a fixture that starts the whole game and
// replaces the wheel's randomness with a slot named by the test. A test sets nextSlot, taps a spin
// button, watches a video if the spin costs one, and waits until input is free again. The prize is
// credited when the spin starts, while the home bar shows it only after the coins have landed, so
// balance and display are checked at different times. The draw hooks and MgrProp are shared by the
// process, and the fixture's destructor puts them back.
constexpr const char* Home = "UIRoot/CanvasPage/PageMain/PageHome";
constexpr const char* Button = "UIRoot/CanvasPage/PageMain/PageHome/Top/ShowTurnPlateButton";
constexpr const char* Pop = "UIRoot/CanvasPopup/PopTurnPlate";
// The close button of the video that is playing. The tests take its presence in the tree as the
// sign that a video is showing.
constexpr const char* Video = "UIRoot/RewardedAd/Close";

struct WheelRun {
    std::unique_ptr<shelltest::GameRun> run;
    explicit WheelRun(const std::filesystem::path& previous = {}) {
        MgrProp::DestroyInstance();
        run = std::make_unique<shelltest::GameRun>(previous);
        run->store->setInt(PrivacyConsent::Key_Privacy, 1);
        run->store->setInt(platform::MgrUMP::Key_Consent, 1);
        platform::AdMediationConfig ads;
        ads.rewarded.loadSeconds = ads.interstitial.loadSeconds = ads.banner.loadSeconds = 0.2;
        // Sets the length of a rewarded video. watchVideo() has to stay longer than this to earn
        // the reward, so the two numbers must change together.
        ads.rewardedSeconds = 1.0;
        ads.interstitial.fill = false;  // no start-up interstitial over the home page
        platform::AdMediationSdk::Configure(ads);
        // The draw lands on the slot a test names; the stop lands on its centre.
        MgrTurnPlate::draw = [this](float) { return static_cast<float>(nextSlot) + 0.5f; };
        CtrTurnPlate::spread = [](float) { return 0.0f; };
    }
    ~WheelRun() {
        // The game is torn down before the hooks are cleared. They have to be cleared here because
        // the draw hook holds a pointer to this fixture and is static, so it would outlive it.
        run.reset();
        MgrTurnPlate::draw = nullptr;
        CtrTurnPlate::spread = nullptr;
        MgrProp::DestroyInstance();
    }
    testsupport::Driver& d() { return *run->d; }
    std::string at(const std::string& path) { return std::string(Pop) + "/" + path; }
    // Besides the home page this waits for a loaded video, because the video spins and the
    // free-coin entry depend on one. Exists() is asked first, so Instance() is not used before the
    // manager is there.
    void start() {
        run->start();
        ASSERT_TRUE(d().waitUntil([&] { return Main::Inited() && d().find("UIRoot/CanvasPage/PageLoading") == nullptr; },
                                  10.0, "home"));
        ASSERT_TRUE(d().waitUntil([] { return MgrRewardedVideo::Exists() && MgrRewardedVideo::Instance().IsRewardedVideoReady(); },
                                  10.0, "video ready"));
        d().step(10);
    }
    void videoReady() {
        // Free input is required as well as a loaded video, so the caller can tap the video button
        // straight away.
        ASSERT_TRUE(d().waitUntil([] { return MgrRewardedVideo::Instance().IsRewardedVideoReady() && !MgrInput::block(); },
                                  5.0, "next video"));
    }
    // Watches a video to its reward and closes it.
    void watchVideo() {
        ASSERT_TRUE(d().waitUntil([&] { return d().find(Video) != nullptr; }, 2.0, "video"));
        // The video runs for 1.0 second, so 1.2 seconds takes it past its reward. Closing it
        // earlier gives nothing, as the first test checks.
        d().stepSeconds(1.2);
        ASSERT_TRUE(d().tap(Video));
    }
    void waitSpinEnd() {
        // Free input is the sign that the spin is over. The block must already be set when this is
        // called, otherwise the wait would end at once, so call it right after the tap or the
        // video that starts the spin.
        ASSERT_TRUE(d().waitUntil([] { return !MgrInput::block(); }, 15.0, "spin over"));
        d().step(2);
    }
    static std::filesystem::path shots() {
        auto dir = std::filesystem::path(SUDOKU_BINARY_DIR) / "screenshots" / "store";
        std::filesystem::create_directories(dir);
        return dir;
    }
    int nextSlot = 0;
};

TEST(WheelPop, ThreeSpinsFromHomeLandOnThePaidSlotsThenTheButtonOffersFreeCoins) {
    std::filesystem::path folder;
    {
        WheelRun r;
        r.start();
        ASSERT_TRUE(r.d().isActive(std::string(Button) + "/Image"));
        EXPECT_FALSE(r.d().isActive(std::string(Button) + "/AffordGold"));
        ASSERT_TRUE(r.d().tap(Button));
        ASSERT_TRUE(r.d().waitUntil([&] { return r.d().isActive(Pop); }, 2.0, "wheel open"));
        r.d().step(30);
        EXPECT_EQ(r.d().text(r.at("SpinBtn/SpinTextNumber")), "3/3");
        EXPECT_TRUE(r.d().isActive(r.at("SpinBtn")));
        EXPECT_FALSE(r.d().isActive(r.at("SpinADBtn")));
        // The bytes C3 97 are the multiplication sign in UTF-8. The literal is split because a
        // digit directly after \x97 would be read as part of the escape.
        EXPECT_EQ(r.d().text(r.at("BounsText/BounsNumberText")), "\xC3\x97" "1");
        EXPECT_TRUE(MgrTurnPlate::Instance().TodayShowedTurnPlate());
        // The wheel turns while it waits.
        const float idle = UIManager::Instance().FindPanel<PopTurnPlate>()->controller()->turnPlate()->Angle();
        r.d().step(10);
        EXPECT_LT(UIManager::Instance().FindPanel<PopTurnPlate>()->controller()->turnPlate()->Angle(), idle);

        // The free spin: 50 coins, credited at once, shown when they land on the home bar.
        r.nextSlot = 1;
        // No step lies between this tap and the checks. The 50 coins and the used spin must be
        // booked by the tap itself, so a game closed during the turn would already have both.
        ASSERT_TRUE(r.d().tap(r.at("SpinBtn")));
        EXPECT_EQ(MgrProp::Instance().GetCoin(), 50);
        EXPECT_EQ(MgrTurnPlate::Instance().RollTimesRemaining(), 2);
        r.d().stepSeconds(0.8);
        r.d().screenshot(WheelRun::shots() / "wheel_mid_turn.png");
        CtrTurnPlate* plate = UIManager::Instance().FindPanel<PopTurnPlate>()->controller()->turnPlate();
        ASSERT_TRUE(r.d().waitUntil([] { return MgrFlyObject::Instance().Flying(); }, 10.0, "coins fly at the stop"));
        // The angle is checked against the wheel's own formula and then against a plain number, so
        // a mistake in the formula cannot hide. With six slots of 60 degrees, -450 is one full
        // turn plus 90 degrees, which is one and a half slots.
        EXPECT_NEAR(plate->Angle(), CtrTurnPlate::TargetAngle(1, 6, 0.0f), 0.01f) << "slot 1 under the pointer";
        EXPECT_NEAR(plate->Angle(), -450.0f, 0.01f);
        // The balance is already 50, but the home bar must still show 0 while the coins are
        // flying. It changes only when they land.
        EXPECT_EQ(r.d().text(std::string(Home) + "/Top/PlayerCoinAdd/Count"), "0");
        r.d().stepSeconds(1.1);
        r.d().screenshot(WheelRun::shots() / "wheel_coin_flight.png");
        r.waitSpinEnd();
        EXPECT_EQ(r.d().text(std::string(Home) + "/Top/PlayerCoinAdd/Count"), "50");
        EXPECT_EQ(r.d().text(r.at("SpinADBtn/SpinADTextNumber")), "2/3");
        // One spin is used, so the free button gives way to the video button, and the multiplier
        // rises from one to two for the next prize.
        EXPECT_FALSE(r.d().isActive(r.at("SpinBtn")));
        EXPECT_TRUE(r.d().isActive(r.at("SpinADBtn")));
        EXPECT_EQ(r.d().text(r.at("BounsText/BounsNumberText")), "\xC3\x97" "2");
        r.d().screenshot(WheelRun::shots() / "wheel_after_spin.png");

        // A video closed before its reward gives no spin.
        const int hints = MgrToolCount::Instance().UniversalHintCount();
        r.nextSlot = 3;
        ASSERT_TRUE(r.d().tap(r.at("SpinADBtn")));
        ASSERT_TRUE(r.d().waitUntil([&] { return r.d().find(Video) != nullptr; }, 2.0, "video"));
        // Closed as soon as it appears, well before its 1.0 second is over. Neither the spins left
        // nor the hints may change.
        ASSERT_TRUE(r.d().tap(Video));
        r.d().step(20);
        EXPECT_EQ(MgrTurnPlate::Instance().RollTimesRemaining(), 2);
        EXPECT_EQ(MgrToolCount::Instance().UniversalHintCount(), hints);

        // The second spin, paid by a video: the hint slot, worth two.
        r.videoReady();
        ASSERT_TRUE(r.d().tap(r.at("SpinADBtn")));
        r.watchVideo();
        // The reward arrives after the video has been closed, so the drop to one spin is waited
        // for. Slot 3 is still set from the abandoned try, and its single hint is doubled by the
        // multiplier of two.
        ASSERT_TRUE(r.d().waitUntil([] { return MgrTurnPlate::Instance().RollTimesRemaining() == 1; }, 2.0, "spun"));
        EXPECT_EQ(MgrToolCount::Instance().UniversalHintCount(), hints + 2);
        r.waitSpinEnd();
        EXPECT_EQ(r.d().text(r.at("BounsText/BounsNumberText")), "\xC3\x97" "3");

        // The third: 40 x 3, and the pop-up closes by itself.
        r.nextSlot = 2;
        r.videoReady();
        ASSERT_TRUE(r.d().tap(r.at("SpinADBtn")));
        r.watchVideo();
        r.waitSpinEnd();
        // The first spin paid 50 x 1 and this one 40 x 3, which makes 170. The hint spin in
        // between added no coins.
        EXPECT_EQ(MgrProp::Instance().GetCoin(), 50 + 120);
        ASSERT_TRUE(r.d().waitUntil([&] { return !r.d().isActive(Pop); }, 2.0, "closed after the last spin"));
        EXPECT_EQ(r.d().text(std::string(Home) + "/Top/PlayerCoinAdd/Count"), "170");

        // No spins left, a video ready: the button turns into the free-coin entry.
        ASSERT_TRUE(r.d().waitUntil([&] { return r.d().isActive(std::string(Button) + "/AffordGold"); }, 2.0, "free coins"));
        EXPECT_FALSE(r.d().isActive(std::string(Button) + "/Image"));
        ASSERT_TRUE(r.d().tap(Button));
        const std::string gift = "UIRoot/CanvasPopup/PopFreeGiftTurnPlate";
        ASSERT_TRUE(r.d().waitUntil([&] { return r.d().isActive(gift); }, 2.0, "explanation"));
        r.d().step(20);
        r.d().screenshot(WheelRun::shots() / "free_gift_wheel.png");
        EXPECT_EQ(r.d().text(gift + "/Amount"), "+100");
        // The box is ticked and the pop-up closed without watching a video. The choice must be
        // kept even so, and the second half of the test relies on it.
        ASSERT_TRUE(r.d().tap(gift + "/DontShowAgain"));
        ASSERT_TRUE(r.d().tap(gift + "/CloseBtn"));
        ASSERT_TRUE(r.d().waitUntil([&] { return !r.d().isActive(gift); }, 2.0, "closed"));
        EXPECT_TRUE(MgrTurnPlate::Instance().DontShowAgain());
        EXPECT_EQ(MgrProp::Instance().GetCoin(), 170) << "closing pays nothing";
        // The process ends; its data folder is what the next start finds.
        r.run->store->save();
        // The process id keeps test processes that run at the same time apart, and remove_all
        // clears what an earlier process with the same id may have left.
        folder = std::filesystem::temp_directory_path() / ("wheel_restart_" + std::to_string(::getpid()));
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        for (const auto& e : std::filesystem::directory_iterator(r.run->h.persistentDir()))
            if (e.is_regular_file()) std::filesystem::copy(e.path(), folder / e.path().filename());
    }
    // After a restart the day's spins are still used and the explanation stays away: the
    // video starts at once.
    WheelRun r(folder);
    // The folder can go at once because the run has taken over its contents during construction.
    // If that were put off until start(), the day's spins would seem unused.
    std::filesystem::remove_all(folder);
    r.start();
    EXPECT_EQ(MgrTurnPlate::Instance().RollTimesRemaining(), 0);
    ASSERT_TRUE(r.d().waitUntil([&] { return r.d().isActive(std::string(Button) + "/AffordGold"); }, 2.0, "free coins"));
    EXPECT_EQ(MgrProp::Instance().GetCoin(), 170);
    ASSERT_TRUE(r.d().tap(Button));
    r.watchVideo();
    // 170 coins from before the restart plus the 100 of the free-coin entry.
    ASSERT_TRUE(r.d().waitUntil([] { return MgrProp::Instance().GetCoin() == 270; }, 2.0, "paid"));
    // Asks for no object at all, which is stricter than asking for an inactive one: the
    // explanation was not even created in this run.
    EXPECT_EQ(r.d().find("UIRoot/CanvasPopup/PopFreeGiftTurnPlate"), nullptr);
    ASSERT_TRUE(r.d().waitUntil([] { return !MgrFlyObject::Instance().Flying(); }, 4.0, "landed"));
    r.d().step(2);
    EXPECT_EQ(r.d().text(std::string(Home) + "/Top/PlayerCoinAdd/Count"), "270");
}

// The play page holds the same button: it opens the wheel over the game, whose clock waits.
// The video spin button follows whether a video can be shown: grey while a video plays and no
// next one has loaded, its colour back once one has; the same in every theme.
TEST(WheelPop, TheVideoSpinButtonTurnsGreyWhileNoVideoIsReady) {
    WheelRun r;
    r.start();
    ASSERT_TRUE(r.d().tap(Button));
    ASSERT_TRUE(r.d().waitUntil([&] { return r.d().isActive(Pop); }, 2.0, "wheel open"));
    r.d().step(30);
    ASSERT_TRUE(r.d().tap(r.at("SpinBtn")));
    r.waitSpinEnd();
    ASSERT_TRUE(r.d().isActive(r.at("SpinADBtn")));
    // The same image is watched through the whole test, so the colour changes must happen on this
    // object, theme changes included.
    auto* image = r.d().find(r.at("SpinADBtn"))->getComponent<runtime::Image>();
    ASSERT_NE(image, nullptr);
    const runtime::Color ready = ParseColor("#2E9E5B");
    EXPECT_EQ(image->color(), ready);
    // The video in front: none is left to offer until the next has loaded.
    ASSERT_TRUE(r.d().tap(r.at("SpinADBtn")));
    // A single step after the tap, while the video is still in front. The grey must come at once
    // and not wait for the video to end.
    r.d().step(1);
    EXPECT_EQ(image->color(), ParseColor("#B8BEC8"));
    r.watchVideo();
    // One spin is left after this, so the video button stays on the wheel for the theme checks
    // below.
    r.waitSpinEnd();
    r.videoReady();
    r.d().step(2);
    EXPECT_EQ(image->color(), ready);
    // Only the grey differs from theme to theme. The colour of a ready button is the same in each,
    // so the loop compares it with the one value.
    const struct {
        ThemeId theme;
        const char* none;
    } themes[] = {{ThemeId::Day, "#B8BEC8"}, {ThemeId::Night, "#4A5262"}, {ThemeId::Eye, "#C4BBA2"}};
    for (const auto& t : themes) {
        SCOPED_TRACE(static_cast<int>(t.theme));
        UIManager::Instance().ChangeThemeAll(t.theme);
        r.d().step(1);
        EXPECT_EQ(image->color(), ready);
        // The two events are raised by hand, without a video being shown or loaded. This checks
        // that the button follows the events in each theme, and the last one leaves it ready for
        // the next round.
        AppEvents::ADVRunOutOf.raise();
        r.d().step(1);
        EXPECT_EQ(image->color(), ParseColor(t.none));
        AppEvents::ADVLoaded.raise();
        r.d().step(1);
        EXPECT_EQ(image->color(), ready);
    }
}

TEST(WheelPop, ThePlayPagesButtonOpensTheWheelOverTheGameAndTheClockWaits) {
    WheelRun r;
    r.start();
    bool ready = false;
    GameManager::Instance().StartOrdinaryGame(Difficulty::Easy, [&](SudokuGame&) { ready = true; });
    ASSERT_TRUE(r.d().waitUntil([&] { return ready && !MgrInput::block(); }, 5.0, "game on the play page"));
    // Lets the game's clock run for a while first, so that the later comparison is made on a game
    // already in play.
    r.d().stepSeconds(1.0);
    const std::string playButton = "UIRoot/CanvasPage/PageCorePlay/Top/ShowTurnPlateButton";
    ASSERT_TRUE(r.d().isActive(playButton + "/Image"));
    EXPECT_EQ(TurnPlateCurrentPage(), "PageCorePlay");
    ASSERT_TRUE(r.d().tap(playButton));
    ASSERT_TRUE(r.d().waitUntil([&] { return r.d().isActive(Pop); }, 2.0, "wheel open"));
    SudokuGame& game = *GameManager::Instance().CurGame;
    // The time is read once the wheel is open, so the seconds spent opening it do not count. Three
    // more seconds are enough to change a clock that shows seconds, if it were still running.
    const std::string before = game.Time().ToTimeString();
    r.d().stepSeconds(3.0);
    EXPECT_EQ(game.Time().ToTimeString(), before) << "no time passes under the wheel";
    r.d().screenshot(WheelRun::shots() / "wheel_over_game.png");
}

TEST(WheelPop, MidnightWhileTheWheelIsOpenGivesTheNewDaysSpins) {
    WheelRun r;
    r.start();
    ASSERT_TRUE(r.d().tap(Button));
    ASSERT_TRUE(r.d().waitUntil([&] { return r.d().isActive(Pop); }, 2.0, "wheel open"));
    r.d().step(30);
    r.nextSlot = 4;
    ASSERT_TRUE(r.d().tap(r.at("SpinBtn")));
    r.waitSpinEnd();
    EXPECT_EQ(r.d().text(r.at("SpinADBtn/SpinADTextNumber")), "2/3");
    // A full day forward changes the date whatever the hour at which the test runs. Nothing is
    // tapped afterwards, so the open wheel has to notice the new day by itself.
    r.run->h.advanceClock(std::chrono::hours(24));
    r.d().step(3);
    EXPECT_EQ(r.d().text(r.at("SpinBtn/SpinTextNumber")), "3/3");
    EXPECT_TRUE(r.d().isActive(r.at("SpinBtn"))) << "the new day's first spin is free";
    // The multiplier starts again with the spins: it had risen to two after the first spin and
    // must be back at one.
    EXPECT_EQ(r.d().text(r.at("BounsText/BounsNumberText")), "\xC3\x97" "1");
}

// Midnight while the wheel turns: the day's multiplier goes back to one, yet the coins shown
// arriving are the ones the spin paid.
TEST(WheelPop, ADayChangeWhileTheWheelTurnsShowsTheCoinsTheSpinPaid) {
    WheelRun r;
    r.start();
    ASSERT_TRUE(r.d().tap(Button));
    ASSERT_TRUE(r.d().waitUntil([&] { return r.d().isActive(Pop); }, 2.0, "wheel open"));
    r.d().step(30);
    r.nextSlot = 1;
    ASSERT_TRUE(r.d().tap(r.at("SpinBtn")));
    // This first spin is there to raise the multiplier to two. Without it a change back to one at
    // midnight would make no difference to the coins shown.
    r.waitSpinEnd();
    ASSERT_EQ(MgrProp::Instance().GetCoin(), 50);
    ASSERT_EQ(r.d().text(r.at("BounsText/BounsNumberText")), "\xC3\x97" "2");
    r.videoReady();
    ASSERT_TRUE(r.d().tap(r.at("SpinADBtn")));
    r.watchVideo();
    ASSERT_TRUE(r.d().waitUntil([] { return MgrTurnPlate::Instance().RollTimesRemaining() == 1; }, 2.0, "spun"));
    // Slot 1 again, now 50 x 2, is credited before the wheel stops. The day is changed only after
    // that, in the middle of the turn.
    EXPECT_EQ(MgrProp::Instance().GetCoin(), 50 + 100);
    r.run->h.advanceClock(std::chrono::hours(24));
    r.d().step(3);
    ASSERT_EQ(MgrTurnPlate::Instance().BounsTimes(), 1) << "a new day";
    r.waitSpinEnd();
    ASSERT_TRUE(r.d().waitUntil([] { return !MgrFlyObject::Instance().Flying(); }, 4.0, "landed"));
    r.d().step(2);
    // A display worked out again with the new day's multiplier would add 50 x 1 and stop at 100.
    // Showing 150 proves that the amount was fixed when the spin was paid.
    EXPECT_EQ(r.d().text(std::string(Home) + "/Top/PlayerCoinAdd/Count"), "150");
    // Nothing may be left over between the balance and what has been shown, and the log must hold
    // no complaint about it.
    EXPECT_EQ(MgrProp::Instance().GetItem(PropType::Coin).Cache(), 0);
    EXPECT_FALSE(r.run->h.hasError("use cache"));
}

TEST(WheelPop, ThePicturesInEveryThemeAndInGermanAndJapanese) {
    WheelRun r;
    r.start();
    ASSERT_TRUE(r.d().tap(Button));
    ASSERT_TRUE(r.d().waitUntil([&] { return r.d().isActive(Pop); }, 2.0, "wheel open"));
    r.d().step(30);
    const std::pair<ThemeId, const char*> themes[] = {{ThemeId::Day, "Day"}, {ThemeId::Night, "Night"}, {ThemeId::Eye, "Eye"}};
    for (const auto& [theme, label] : themes) {
        UIManager::Instance().ChangeThemeAll(theme);
        r.d().step(1);
        r.d().screenshot(WheelRun::shots() / (std::string("wheel_") + label + ".png"));
    }
    // The language pictures are taken in the day theme, so they can be compared with the first
    // picture.
    UIManager::Instance().ChangeThemeAll(ThemeId::Day);
    for (const auto& [number, language] : {std::pair{15, "de"}, std::pair{22, "ja"}}) {
        // A pop-up takes the language when it opens.
        UIManager::Instance().ClosePop<PopTurnPlate>({}, true);
        LanguageManager::Instance().SwitchLanguage(number, nullptr);
        ASSERT_TRUE(r.d().waitUntil([&] { return LanguageManager::Instance().CurrentCode() == language; }, 3.0, language));
        r.d().step(5);
        // No spin is made in this test, so the home button keeps opening the wheel each time and
        // does not turn into the free-coin entry.
        ASSERT_TRUE(r.d().tap(Button));
        ASSERT_TRUE(r.d().waitUntil([&] { return r.d().isActive(Pop); }, 2.0, "wheel open"));
        r.d().step(30);
        // A title still in English means that the reopened wheel did not take the new language.
        EXPECT_NE(r.d().text(std::string(Pop) + "/TitleText"), "Lucky Wheel") << language;
        r.d().screenshot(WheelRun::shots() / (std::string("wheel_") + language + ".png"));
    }
}

}  // namespace
}  // namespace sudoku
