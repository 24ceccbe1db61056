// The tool pop-ups as the player meets them on the play page: out of hints or automatic notes,
// the purchase pop-up sells one for coins (or sends to the store when they do not suffice),
// and the tool then works; the free offer's pop-up closes without granting on "No, thanks".
#include <gtest/gtest.h>

#include "ads/MgrRewardedVideo.h"
#include "platform/sdk/AdMediationSdk.h"
#include "platform/sdk/MainThreadQueue.h"
#include "play/hints/BoardHints.h"
#include "shell/PrivacyConsent.h"
#include "play/tools/MgrToolCount.h"
#include "storage/MgrConfigStore.h"
#include "store/MgrProp.h"
#include "store/PopPurchaseTool.h"
#include "store/PopStore.h"
#include "store/StoreWiring.h"
#include "tests/play/page/PlayFixture.h"
#include "tests/support/ShippedTexts.h"
#include "ui/framework/MgrInput.h"
#include "ui/language/LanguageManager.h"
#include "ui/theme/ThemeId.h"

namespace sudoku::testplay {
namespace {

// Paths in the live object tree. Children are reached by appending to them, as in
// "/purchaseBtn/costText", so a renamed node shows up here as a failed find or tap.
constexpr const char* Purchase = "UIRoot/CanvasPopup/PopPurchaseTool";
constexpr const char* Store = "UIRoot/CanvasPopup/PageStore";

struct ToolPop : PlayFixture {
    void SetUp() override {
        // The prop singleton is dropped before the wiring and again in TearDown, so a coin balance
        // held in memory by one test does not carry into the next.
        MgrProp::DestroyInstance();
        WireBoardHints();
        WireStore();
        MgrSetting::Instance().Hint(false);
    }
    void TearDown() override { MgrProp::DestroyInstance(); }
    // Sets an exact balance whatever was there before: the whole count is spent first, then n is
    // added. With 50 coins held and n = 120, the count goes 50, 0, 120.
    void SetCoins(int n) {
        PropItem& coins = MgrProp::Instance().GetItem(PropType::Coin);
        coins.Spend(coins.itemCount());
        coins.Add(n);
    }
    // The path is looked up afresh on each call, so no pointer outlives a pop-up that closes. A
    // missing object counts as not up, and so does one that exists but is hidden by itself or by a
    // parent.
    bool Up(const char* path) { return d().find(path) != nullptr && d().find(path)->activeInHierarchy(); }
    // Writes one picture per theme, such as purchase_hint_Day.png and purchase_hint_Night.png. The
    // Day theme is set again at the end, so the rest of the test runs under it whatever theme came
    // before.
    void Shots(const std::string& name) {
        auto dir = std::filesystem::path(SUDOKU_BINARY_DIR) / "screenshots" / "store";
        std::filesystem::create_directories(dir);
        const std::pair<ThemeId, const char*> themes[] = {{ThemeId::Day, "Day"}, {ThemeId::Night, "Night"}, {ThemeId::Eye, "Eye"}};
        for (const auto& [theme, label] : themes) {
            UIManager::Instance().ChangeThemeAll(theme);
            // The frames between the switch and the picture let the new theme reach the screen; a
            // shot taken at once could still show the old one.
            d().step(2);
            d().screenshot(dir / (name + "_" + label + ".png"));
        }
        UIManager::Instance().ChangeThemeAll(ThemeId::Day);
    }
};

TEST_F(ToolPop, OutOfHintsBuyOneWithCoinsAndTheHintWorks) {
    ASSERT_TRUE(StartGame(SudokuType::Nine));
    d().stepSeconds(2.0);
    // Hints sit in two counters. Both are emptied so that the button has nothing to spend, and so
    // that the total of 1 read after the purchase can only be the bought hint.
    MgrToolCount::Instance().UniversalHintCount(0);
    MgrToolCount::Instance().SpecialHintCount(0);
    // Enough for one hint at 100 but not for two, so a double charge could not pass unnoticed: 120
    // - 100 leaves the 20 checked below.
    SetCoins(120);
    int cell = -1;
    // Takes the first cell without a number, since a hint needs an empty one to fill. The loop
    // stops once cell is set; on a full board it stays -1 and the assertion after it ends the
    // test.
    for (int i = 0; i < 81 && cell < 0; ++i)
        if (!CellView(i).IsNum()) cell = i;
    ASSERT_GE(cell, 0);
    ASSERT_TRUE(TapCell(cell));
    ASSERT_TRUE(d().tap(Tool("HintBtn")));
    ASSERT_TRUE(d().waitUntil([&] { return Up(Purchase); }, 2.0, "purchase pop-up"));
    d().stepSeconds(0.5);
    EXPECT_EQ(d().text(std::string(Purchase) + "/purchaseBtn/costText"), "100");
    EXPECT_EQ(d().text(std::string(Purchase) + "/TitleText"), "Hint");
    Shots("purchase_hint");

    ASSERT_TRUE(d().tap(std::string(Purchase) + "/purchaseBtn"));
    // The bought hint's picture flies to the hint button; taps wait for it.
    d().stepSeconds(0.5);
    // Half a second after the tap the flight must still be under way, so this check and the next
    // depend on it lasting longer than that step.
    EXPECT_TRUE(MgrInput::block());
    EXPECT_NE(d().find("UIRoot/CanvasPopup/itemImage(Clone)"), nullptr) << "the flying picture";
    d().screenshot(std::filesystem::path(SUDOKU_BINARY_DIR) / "screenshots" / "store" / "tool_flies_to_button.png");
    // Waiting for the page as well as for the pop-up to go matters because the next taps are aimed
    // at the board.
    ASSERT_TRUE(d().waitUntil([&] { return !Up(Purchase) && PageUp(); }, 2.0, "pop-up gone"));
    EXPECT_EQ(d().find("UIRoot/CanvasPopup/itemImage(Clone)"), nullptr) << "landed and gone";
    EXPECT_EQ(MgrProp::Instance().GetCoin(), 20);
    EXPECT_EQ(MgrToolCount::Instance().TotalHintCount(), 1);
    // Read before the hint is spent, so the comparison at the end shows that using it leaves the
    // video count alone.
    const int hintAd = game().CompleteInfo.hint_ad;

    // The cell is selected again before the second press of the hint button, which now has stock
    // and fills the cell instead of opening the pop-up.
    ASSERT_TRUE(TapCell(cell));
    ASSERT_TRUE(d().tap(Tool("HintBtn")));
    d().stepSeconds(0.5);
    EXPECT_EQ(CellView(cell).Num(), game().GetAns(cell)) << "the bought hint fills the cell";
    EXPECT_EQ(MgrToolCount::Instance().TotalHintCount(), 0);
    EXPECT_EQ(game().CompleteInfo.hint_ad, hintAd) << "a hint bought with coins is not a video hint";
}

TEST_F(ToolPop, TooFewCoinsOpenTheStoreAndChangeNothing) {
    ASSERT_TRUE(StartGame(SudokuType::Nine, Difficulty::Expert));
    d().stepSeconds(2.0);
    MgrToolCount::Instance().AutoPencilCount(0);
    // The same balance that pays for a hint must fall short here: the test relies on
    // AutoPencilCost being above 120.
    SetCoins(120);
    ASSERT_TRUE(d().tap(Tool("FastPencilBtn")));
    ASSERT_TRUE(d().waitUntil([&] { return Up(Purchase); }, 2.0, "purchase pop-up"));
    d().stepSeconds(0.5);
    // The expected price comes from the configuration, so a changed cost does not break this line
    // as long as it stays beyond the balance.
    EXPECT_EQ(d().text(std::string(Purchase) + "/purchaseBtn/costText"),
              std::to_string(MgrConfigStore::Instance().configStore.AutoPencilCost));
    EXPECT_EQ(d().text(std::string(Purchase) + "/TitleText"), "Smart Notes");
    Shots("purchase_autonotes");
    ASSERT_TRUE(d().tap(std::string(Purchase) + "/purchaseBtn"));
    ASSERT_TRUE(d().waitUntil([&] { return Up(Store); }, 2.0, "store"));
    // The refused purchase must leave both sides untouched: no coins taken, no notes added.
    EXPECT_EQ(MgrProp::Instance().GetCoin(), 120);
    EXPECT_EQ(MgrToolCount::Instance().AutoPencilCount(), 0);
    EXPECT_TRUE(Up(Purchase)) << "the pop-up waits beneath the store";
}

TEST_F(ToolPop, WrongArgumentLeavesThePopUpAsItWas) {
    ASSERT_TRUE(StartGame(SudokuType::Nine));
    d().stepSeconds(1.0);
    // A valid opening comes first, to give the pop-up a known type. The pointer is kept and read
    // again after the close and the second opening, so the test relies on the same object being
    // reused.
    PopPurchaseTool* pop = UIManager::Instance().OpenPop<PopPurchaseTool>(UIParam(RewardType::AutoPencil));
    ASSERT_NE(pop, nullptr);
    d().stepSeconds(0.5);
    ASSERT_TRUE(d().tap(std::string(Purchase) + "/closeBtn"));
    d().stepSeconds(0.5);
    // The argument is a string where a RewardType is expected. The pop-up has to ignore it, so the
    // type and title from the first opening must remain.
    UIManager::Instance().OpenPop<PopPurchaseTool>(UIParam(std::string("Hint")));
    d().stepSeconds(0.5);
    EXPECT_EQ(pop->Type(), RewardType::AutoPencil);
    EXPECT_EQ(d().text(std::string(Purchase) + "/TitleText"), "Smart Notes");
}

TEST_F(ToolPop, TheFreeOfferSaysWhatItGivesAndNoThanksGivesNothing) {
    // The count names the tool in its plural form, from the English table the game loads.
    testsupport::LoadShippedTexts("en");
    ASSERT_TRUE(StartGame(SudokuType::Nine));
    d().stepSeconds(1.0);
    RewardToolOffer::Instance().TodayShowedTimes(0);
    // Taken before the offer opens, so the last check compares against the player's own stock
    // rather than a fixed number.
    const int hints = MgrToolCount::Instance().TotalHintCount();
    int closed = 0;
    // The opener is a hook that can be unset, so it is checked before the call.
    ASSERT_TRUE(RewardToolOffer::openPopup);
    // The callback captures a local by reference and is to run once, when the offer closes.
    // Waiting for closed == 1 tests that notice itself, not just the pop-up's disappearance.
    RewardToolOffer::openPopup([&] { ++closed; });
    constexpr const char* Reward = "UIRoot/CanvasPopup/PopRewardTool";
    ASSERT_TRUE(d().waitUntil([&] { return Up(Reward); }, 2.0, "free offer"));
    d().stepSeconds(0.5);
    EXPECT_EQ(d().text(std::string(Reward) + "/rewardText"), "Watch video to get 3 free Hints!");
    EXPECT_EQ(RewardToolOffer::Instance().TodayShowedTimes(), 1) << "the showing is counted";
    Shots("reward_tool");
    ASSERT_TRUE(d().tap(std::string(Reward) + "/continueBtn"));
    ASSERT_TRUE(d().waitUntil([&] { return closed == 1; }, 2.0, "offer closed"));
    EXPECT_FALSE(Up(Reward));
    EXPECT_EQ(MgrToolCount::Instance().TotalHintCount(), hints);
}

TEST_F(ToolPop, PicturesOfBothPopUpsInGermanAndJapanese) {
    LanguageManager::Instance().Init(nullptr);
    LanguageManager::Instance().BindToInterface();
    d().step(2);
    ASSERT_TRUE(StartGame(SudokuType::Nine));
    d().stepSeconds(1.0);
    auto dir = std::filesystem::path(SUDOKU_BINARY_DIR) / "screenshots" / "store";
    constexpr const char* Reward = "UIRoot/CanvasPopup/PopRewardTool";
    // Each pair joins the number SwitchLanguage takes with the code that language reports once it
    // is current.
    for (const auto& [number, code] : {std::pair{15, "de"}, std::pair{22, "ja"}}) {
        LanguageManager::Instance().SwitchLanguage(number, nullptr);
        // The switch may take several frames, so the code is polled; opening the pop-up earlier
        // could picture the previous language.
        ASSERT_TRUE(d().waitUntil([&] { return LanguageManager::Instance().CurrentCode() == code; }, 3.0, code));
        d().step(5);
        UIManager::Instance().OpenPop<PopPurchaseTool>(UIParam(RewardType::Hint));
        d().stepSeconds(0.5);
        // Only a difference from the English title is required, which catches an untranslated text
        // without fixing the exact wording.
        EXPECT_NE(d().text(std::string(Purchase) + "/TitleText"), "Hint") << code;
        d().screenshot(dir / (std::string("purchase_hint_") + code + ".png"));
        ASSERT_TRUE(d().tap(std::string(Purchase) + "/closeBtn"));
        d().stepSeconds(0.5);
        // No callback is passed this time, so the pop-up is followed by its path alone.
        RewardToolOffer::openPopup(nullptr);
        ASSERT_TRUE(d().waitUntil([&] { return Up(Reward); }, 2.0, "free offer"));
        d().stepSeconds(0.5);
        d().screenshot(dir / (std::string("reward_tool_") + code + ".png"));
        ASSERT_TRUE(d().tap(std::string(Reward) + "/continueBtn"));
        d().stepSeconds(0.5);
    }
}

// The video paths of both pop-ups: a video watched to its reward grants (and counts as a video
// tool in the game's record), one closed early grants nothing and leaves the pop-up open.
struct ToolPopVideo : ToolPop {
    void SetUp() override {
        ToolPop::SetUp();
        // Videos pay only a player who has agreed to the privacy terms.
        run->store->setInt(PrivacyConsent::Key_Privacy, 1);
        // Cleared after the consent is written, so that an answer read earlier does not stand in
        // for the stored one. TearDown clears it again for the next test.
        PrivacyConsent::Policy_Pref_Read = false;
        platform::AdMediationConfig ads;
        // Short loading times keep the waits small; the 0.2 seconds lie well within the 5 that
        // VideoReady allows.
        ads.rewarded.loadSeconds = ads.interstitial.loadSeconds = ads.banner.loadSeconds = 0.2;
        ads.rewardedSeconds = 1.0;
        // The timings are set before Init, so the ads it starts loading use them. The video
        // manager is initialised last, once the SDK it relies on is running.
        platform::AdMediationSdk::Configure(ads);
        platform::MainThreadQueue::EnsureAttached();
        platform::AdMediationSdk::Init("test");
        MgrRewardedVideo::Instance().Init(nullptr);
    }
    void TearDown() override {
        platform::AdMediationSdk::Reset();
        PrivacyConsent::Policy_Pref_Read = false;
        ToolPop::TearDown();
    }
    // A loaded video is not enough: while input is blocked, for instance by a picture in flight, a
    // tap on the button would not get through.
    bool VideoReady() {
        return d().waitUntil([] { return MgrRewardedVideo::Instance().IsRewardedVideoReady() && !MgrInput::block(); }, 5.0,
                             "video ready");
    }
    // Taps `button`, then closes the video early or after its reward.
    bool Watch(const std::string& button, bool toTheEnd) {
        // Readiness is awaited on every call, because a second video has to load after the first
        // was shown.
        if (!VideoReady() || !d().tap(button)) return false;
        if (!d().waitUntil([&] { return d().find(Video) != nullptr; }, 2.0, "video")) return false;
        // The video runs 1.0 second, so 1.2 passes the reward point. Without this step the close
        // comes before it. The same control is tapped in both cases, and only the time elapsed
        // decides the outcome.
        if (toTheEnd) d().stepSeconds(1.2);
        // True means the close tap was made, not that a reward came; callers check the counts
        // themselves.
        return d().tap(Video);
    }
    static constexpr const char* Video = "UIRoot/RewardedAd/Close";
};

TEST_F(ToolPopVideo, AHintOrSmartNotesForAWatchedVideoCountInTheGamesRecord) {
    // Smart notes are offered in the harder games.
    ASSERT_TRUE(StartGame(SudokuType::Nine, Difficulty::Expert));
    d().stepSeconds(2.0);
    struct Case {
        const char* button;
        RewardType type;
    } cases[] = {{"HintBtn", RewardType::Hint}, {"FastPencilBtn", RewardType::AutoPencil}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        // Reset in each round, since the first leaves one hint in stock that would spoil the zero
        // expected in the second.
        MgrToolCount::Instance().UniversalHintCount(0);
        MgrToolCount::Instance().SpecialHintCount(0);
        MgrToolCount::Instance().AutoPencilCount(0);
        // The record keeps growing through the game, so the baseline is taken anew: the hint round
        // raises hint_ad by 1, and the notes round must then leave it at that value.
        const int hintAd = game().CompleteInfo.hint_ad, autoAd = game().CompleteInfo.auto_ad;
        ASSERT_TRUE(d().tap(Tool(c.button)));
        ASSERT_TRUE(d().waitUntil([&] { return Up(Purchase); }, 2.0, "purchase pop-up"));
        d().stepSeconds(0.5);
        // Closed before the reward: nothing, and the pop-up waits for another try.
        ASSERT_TRUE(Watch(std::string(Purchase) + "/freeBtn", false));
        d().stepSeconds(0.5);
        EXPECT_TRUE(Up(Purchase));
        EXPECT_EQ(MgrToolCount::Instance().TotalHintCount() + MgrToolCount::Instance().AutoPencilCount(), 0);
        ASSERT_TRUE(Watch(std::string(Purchase) + "/freeBtn", true));
        ASSERT_TRUE(d().waitUntil([&] { return !Up(Purchase); }, 2.0, "granted and closed"));
        const bool hint = c.type == RewardType::Hint;
        EXPECT_EQ(MgrToolCount::Instance().TotalHintCount(), hint ? 1 : 0);
        EXPECT_EQ(MgrToolCount::Instance().AutoPencilCount(), hint ? 0 : 1);
        // Both counters are checked in both rounds, so a video credited to the wrong tool fails
        // twice: one count is short and the other too high.
        EXPECT_EQ(game().CompleteInfo.hint_ad, hintAd + (hint ? 1 : 0));
        EXPECT_EQ(game().CompleteInfo.auto_ad, autoAd + (hint ? 0 : 1));
        // Gives the grant time to finish on screen before the next round taps another tool.
        d().stepSeconds(1.0);
    }
}

// The process killed right after the video: the continued game still counts the video hint.
TEST_F(ToolPopVideo, AVideoHintIsInTheSavedGameWhenTheRunEndsRightAfter) {
    ASSERT_TRUE(StartGame(SudokuType::Nine));
    d().stepSeconds(2.0);
    MgrToolCount::Instance().UniversalHintCount(0);
    MgrToolCount::Instance().SpecialHintCount(0);
    const int hintAd = game().CompleteInfo.hint_ad;
    ASSERT_TRUE(d().tap(Tool("HintBtn")));
    ASSERT_TRUE(d().waitUntil([&] { return Up(Purchase); }, 2.0, "purchase pop-up"));
    d().stepSeconds(0.5);
    ASSERT_TRUE(Watch(std::string(Purchase) + "/freeBtn", true));
    ASSERT_TRUE(d().waitUntil([&] { return !Up(Purchase); }, 2.0, "granted and closed"));
    // A local of the test, so the directory lasts through the checks on the continued game.
    testsupport::TempDir kept;
    ASSERT_TRUE(KillAndContinue(kept));
    ASSERT_TRUE(d().waitUntil([&] { return PageUp(); }, 5.0, "the game continued"));
    // The game is fetched again after the restart, and the earlier count is held as a plain
    // number, so nothing here refers to the run that ended.
    EXPECT_EQ(game().CompleteInfo.hint_ad, hintAd + 1);
    EXPECT_EQ(MgrToolCount::Instance().TotalHintCount(), 1);
}

TEST_F(ToolPopVideo, TheFreeOfferGivesItsPiecesForAWatchedVideoOnly) {
    ASSERT_TRUE(StartGame(SudokuType::Nine));
    d().stepSeconds(1.0);
    RewardToolOffer::Instance().TodayShowedTimes(0);
    MgrToolCount::Instance().UniversalHintCount(0);
    MgrToolCount::Instance().SpecialHintCount(0);
    int closed = 0;
    // The callback must stay silent while the offer is open: the video closed early leaves closed
    // at 0, and only the finished one brings it to 1.
    RewardToolOffer::openPopup([&] { ++closed; });
    constexpr const char* Reward = "UIRoot/CanvasPopup/PopRewardTool";
    ASSERT_TRUE(d().waitUntil([&] { return Up(Reward); }, 2.0, "free offer"));
    d().stepSeconds(0.5);
    ASSERT_TRUE(Watch(std::string(Reward) + "/claimBtn", false));
    d().stepSeconds(0.5);
    EXPECT_TRUE(Up(Reward)) << "closed early: the offer stays";
    EXPECT_EQ(MgrToolCount::Instance().TotalHintCount(), 0);
    ASSERT_TRUE(Watch(std::string(Reward) + "/claimBtn", true));
    ASSERT_TRUE(d().waitUntil([&] { return closed == 1; }, 2.0, "offer closed"));
    // Three pieces from an empty stock, the same number the offer's text promises.
    EXPECT_EQ(MgrToolCount::Instance().TotalHintCount(), 3);
}

}  // namespace
}  // namespace sudoku::testplay
