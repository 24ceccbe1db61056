// The garden as the player meets it, by taps from a fresh data folder with sunshine earned by
// winning games: the home button's progress and its unlock animation (once, also after a
// restart), entering and leaving behind the cover, buying with sunshine, coins and a video,
// placing a decoration, cleaning a spot, the need-sunshine pop-up, a finished garden with its
// banner and the next garden, the shelf map with its download, and the back key.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <thread>
#include <memory>
#include <string>

#include "ads/AdPlaces.h"
#include "ads/MgrRewardedVideo.h"
#include "content/MgrABundleLoader.h"
#include "garden/BehavShelf.h"
#include "garden/BundleImage.h"
#include "garden/CtrGardenBtn.h"
#include "garden/GardenPanel.h"
#include "garden/GardenPops.h"
#include "garden/CtrGiftSlider.h"
#include "garden/CtrThingMark.h"
#include "garden/GardenBars.h"
#include "garden/CtrPlantPreview.h"
#include "garden/GardenThingViews.h"
#include "ui/theme/BehavThemeItemBase.h"
#include "garden/MgrGardenModel.h"
#include "garden/MgrGardenScene.h"
#include "net/ConfLoader.h"
#include "platform/sdk/AdMediationSdk.h"
#include "play/model/SudokuGame.h"
#include "play/page/PageCorePlay.h"
#include "play/result/PageResult.h"
#include "play/services/GameManager.h"
#include "play/start/AroundGame.h"
#include "runtime/anim/Animation.h"
#include "runtime/anim/SkeletonGraphic.h"
#include "runtime/io/Files.h"
#include "runtime/ui/graphics/CanvasGroup.h"
#include "runtime/json/JsonValue.h"
#include "runtime/screen/Screen.h"
#include "screen/ScreenAdapter.h"
#include "storage/MgrStatistics.h"
#include "store/MgrProp.h"
#include "tests/shell/ShellFixture.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/TempDir.h"
#include "ui/language/LanguageManager.h"
#include "ui/pages/PageMain.h"
#include "ui/theme/SafeArea.h"


namespace sudoku::shelltest {
namespace {

// Paths of objects in the running scene tree. Panel exists only while the garden is open, which is
// why several checks below take a failed find(Panel) as the sign that it has closed.
constexpr const char* Button = "UIRoot/CanvasPage/PageMain/PageHome/Top/GardenBtn";
constexpr const char* Panel = "UIRoot/CanvasPage/SlideGarden";
constexpr const char* Cover = "UIRoot/CanvasCutscenes/GardenLoading";
constexpr const char* Pops = "UIRoot/CanvasPopup/";
constexpr const char* Labels = "UIRoot/CanvasPage/SlideGarden/Content/Item/GardenThingIconContent/";
constexpr const char* Ad = "UIRoot/RewardedAd";
constexpr int Meadow = 0, Terrace = 1;

// Turns a path inside the garden panel into a full one: at("UI/Hint_btn") is
// "UIRoot/CanvasPage/SlideGarden/UI/Hint_btn".
std::string at(const std::string& path) { return std::string(Panel) + "/" + path; }
// Path of one part of a thing's bubble. mark("Clean80", PriceMark) ends in
// "Clean80/Bubble/ShowPrice_show/ShowPrice".
std::string mark(const std::string& label, const char* which) { return std::string(Labels) + label + "/Bubble/" + which; }
constexpr const char* DefaultMark = "DefaultMark_show/DefaultMark";
constexpr const char* PriceMark = "ShowPrice_show/ShowPrice";

// Drives the whole game by taps on scene paths. The usual order is start(), winGames() for
// sunshine, then enter(); the garden helpers after that, such as shelf() and buy(), need the
// garden on screen. The server is declared before the run, so it outlives the game that downloads
// from it.
struct GardenScene : ::testing::Test {
    testsupport::LoopbackServer server;
    std::unique_ptr<GameRun> run;
    // Read by start() only, so a test that wants downloads sets it before starting.
    bool bundleServer = false;
    runtime::Vec2 screen{1080.0f, 1920.0f};

    ~GardenScene() override {
        // The game is taken down first, while the screen still has the size it was running on;
        // only then are the shared screen and safe area put back for the next test.
        run.reset();
        runtime::Screen::reset();
        SafeArea::Reset();
    }

    testsupport::Driver& d() { return *run->d; }
    UIManager& ui() { return UIManager::Instance(); }
    MgrGardenModel& garden() { return MgrGardenModel::Instance(); }
    MgrGardenScene& scene() { return MgrGardenScene::Instance(); }

    void serveBundles() {
        server.on("/newconf/complete", testsupport::LoopbackReply::text(200, "{}"));
        // Reads the bundle table the game ships with and answers for each url it lists, so a
        // bundle added to the table is served without a change here.
        auto table = runtime::json::parseValue(
            *runtime::files::readText(testsupport::Harness::resourceDir() / "Configs/Server/Garden/GardenBundles.json"));
        for (const auto& b : (*table)["bundles"]) {
            const std::string url = b["bundleUrl"].get<std::string>();
            auto bytes = runtime::files::readText(testsupport::Harness::resourceDir() / "ABundles/local" / (url + ".hd"));
            server.on("/ABundles/" + url + ".hd", testsupport::LoopbackReply::text(200, *bytes, "application/octet-stream"));
        }
    }

    // With an empty path the game starts from a fresh data folder; with a folder from an earlier
    // run it continues from that player's data.
    void start(const std::filesystem::path& previous = {}) {
        testsupport::Harness::Options options;
        options.rootSize = screen;
        if (bundleServer) {
            serveBundles();
            // The bundle host in the settings is pointed at the loopback server, so the downloads
            // stay on this machine.
            options.settingsJson = R"({"hosts":{"bundles":")" + server.url("") + R"("}})";
        }
        run = std::make_unique<GameRun>(previous, options);
        // Both keys are set after GameRun has made the store and before run->start(), because
        // homeIdle() accepts the home page only with no pop-up on top of it.
        run->store->setInt(PrivacyConsent::Key_Privacy, 1);
        run->store->setInt(platform::MgrUMP::Key_Consent, 1);
        platform::AdMediationConfig ads;
        ads.rewarded.loadSeconds = ads.interstitial.loadSeconds = ads.banner.loadSeconds = 0.2;
        // A rewarded video lasts two seconds, so a test that steps 2.5 seconds before tapping its
        // close button is past its end.
        ads.rewardedSeconds = 2.0;
        ads.interstitialSeconds = 1.0;
        ads.bidSeconds = 0.1;
        ads.interstitial.fill = false;  // no interstitial covers the pages under test
        platform::AdMediationSdk::Configure(ads);
        run->start();
        ASSERT_TRUE(d().waitUntil([&] { return homeIdle(); }, 15.0, "the home page"));
        d().stepSeconds(0.5);
    }
    // A fresh game on a screen of this size and safe area; the fixture puts the screen back.
    void startOn(runtime::Vec2 size, runtime::ScreenRect safe) {
        // The old game ends before the screen changes under it. The size goes into the member as
        // well as into Screen, since start() takes the root size from the member.
        run.reset();
        screen = size;
        runtime::Screen::reset();
        runtime::Screen::setSize(static_cast<int>(size.x), static_cast<int>(size.y));
        runtime::Screen::setSafeArea(safe);
        SafeArea::Reset();
        start();
    }
    bool homeIdle() {
        auto* main = ui().FindPanel<PageMain>();
        // Being the top page is not enough: a pop-up, an input hold or the loading page would
        // still swallow the next tap, so all of them must be gone.
        return Main::Inited() && main && ui().GetTopPage() == main && !ui().GetTopPop() && !MgrInput::block() &&
               !d().find("UIRoot/CanvasPage/PageLoading");
    }
    // Lifetime wins through the game's result page, which pays the garden; then home again.
    void winGames(int n) {
        GameManager& games = GameManager::Instance();
        for (int i = 0; i < n; ++i) {
            games.StartBankGame(SudokuType::Nine, Difficulty::Easy, -1);
            ASSERT_TRUE(d().waitUntil([&] { return games.CurGame != nullptr && ui().GetTopPage() == ui().FindPanel<PageCorePlay>(); },
                                      10.0, "a game"));
            // The pointer is kept before the game is finished, so the result page is opened for
            // this very game, whatever happens to CurGame in between.
            std::shared_ptr<SudokuGame> won = games.CurGame;
            games.FinishWonGame();
            AroundGame::OpenResult(won);
            ASSERT_TRUE(d().waitUntil([&] { return ui().GetTopPage() == ui().FindPanel<PageResult>(); }, 5.0, "the result page"));
            d().stepSeconds(2.5);
        }
        // Back down the page stack to the home page, as the pages' back buttons go.
        for (int i = 0; i < 4 && ui().GetTopPage() != ui().FindPanel<PageMain>(); ++i) {
            // One step back at a time with a second for each page to leave. The loop gives up
            // after four, and the wait below then reports that home was not reached.
            ui().Back(ui().GetTopPage());
            d().stepSeconds(1.0);
        }
        ASSERT_TRUE(d().waitUntil([&] { return homeIdle(); }, 10.0, "home again"));
        d().stepSeconds(1.0);
    }
    // Downloads go over a real connection: wait on the wall clock too, so a loaded machine
    // does not run out of frames before the bytes arrive.
    bool waitForDownload(const std::function<bool()>& condition, const char* what) {
        // Each round advances one frame and sleeps two milliseconds, so real time passes for the
        // transfer. After 30 seconds the failure is recorded and false returned, which lets an
        // ASSERT_TRUE at the call end the test.
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (!condition()) {
            if (std::chrono::steady_clock::now() > until) {
                ADD_FAILURE() << "still waiting for " << what;
                return false;
            }
            d().step(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return true;
    }
    bool gardenShown() {
        // showing alone would be too early: the panel must exist, the cover must be off it and
        // input must be free before a tap can reach the garden.
        return scene().showing && d().find(Panel) && !d().isActive(Cover) && !MgrInput::block();
    }
    void enter() {
        ASSERT_TRUE(d().tap(Button));
        ASSERT_TRUE(d().waitUntil([&] { return gardenShown(); }, 8.0, "the garden"));
        d().stepSeconds(0.3);
    }
    void settle(double seconds = 1.5) {
        // Time passes before the check, so a hold that begins a little after the tap is waited out
        // too.
        d().stepSeconds(seconds);
        d().waitUntil([] { return !MgrInput::block(); }, 5.0, "input free");
    }
    // Taps the thing's mark twice: the price shows, then it is bought.
    void buy(const std::string& label) {
        // The first tap swaps the plain mark for the price and the second tap, on the price, pays.
        // The check between them keeps a missed first tap from showing up as a failed purchase.
        ASSERT_TRUE(d().tap(mark(label, DefaultMark))) << label;
        ASSERT_TRUE(d().isActive(mark(label, "ShowPrice_show"))) << label;
        ASSERT_TRUE(d().tap(mark(label, PriceMark))) << label;
        settle(2.5);
    }
    void closePlantList() {
        // Does nothing when no list is open, so it can be called after a purchase whether or not
        // that opened one.
        if (!scene().Panel() || !scene().Panel()->plantPreviewOpening) return;
        ASSERT_TRUE(d().tap(at("UI/Hint_btn")));
        settle(0.8);
    }
    // Dereferences the scene's current shelf, so call it only while the garden is on screen.
    BehavShelf& shelf() { return *scene().GetBehavShelf(); }
    // The label of the next thing offered in the garden on screen.
    std::string nextLabel() {
        // Clean spots and items are labelled by their own id, plants by the place they stand in:
        // clean spot 80 is "Clean80", but plant 1 is "Place0", since its idx is 0. An empty string
        // means that nothing is offered.
        IGardenThing* thing = scene().GetCurThingInShelf();
        if (!thing) return {};
        switch (thing->GetThingType()) {
            case GardenThingType::Clean: return "Clean" + std::to_string(thing->Id());
            case GardenThingType::Item: return "Item" + std::to_string(thing->Id());
            case GardenThingType::Plant: return "Place" + std::to_string(ConfPlant::GetPlant(thing->Id())->idx);
        }
        return {};
    }
    // Claims a gift box that a purchase reached, and closes a plant list that one opened.
    void afterPurchase() {
        d().waitUntil([&] { return !MgrInput::block(); }, 6.0, "input free");
        // A gift box and a plant list can come one after the other, so the scene is looked at
        // three times, a second apart, and not just once.
        for (int i = 0; i < 3; ++i) {
            d().stepSeconds(1.0);
            if (d().isActive(at("UI/GardenOpenBox"))) {
                d().stepSeconds(2.5);
                ASSERT_TRUE(d().tap(at("UI/GardenOpenBox/btn/claim/btn_claim")));
                // The box is done only when it is hidden, input is free and the gift slider has
                // stopped; going on sooner would tap into its animation.
                ASSERT_TRUE(d().waitUntil([&] { return !d().isActive(at("UI/GardenOpenBox")) && !MgrInput::block() &&
                                                       scene().Panel()->ctrGiftSlider->FinishAnim(); }, 8.0, "the box paid"));
            }
            closePlantList();
        }
    }
    void buyNext() {
        const std::string label = nextLabel();
        ASSERT_FALSE(label.empty());
        buy(label);
        afterPurchase();
    }
    static std::filesystem::path shots() {
        auto dir = std::filesystem::path(SUDOKU_BINARY_DIR) / "screenshots" / "garden";
        std::filesystem::create_directories(dir);
        return dir;
    }
    void shoot(const std::string& name) {
        // Takes the same view in three themes, so "garden_new" becomes garden_new_Day.png,
        // garden_new_Night.png and garden_new_Eye.png, and leaves the Day theme on for the checks
        // that follow.
        for (auto [theme, label] : {std::pair{ThemeId::Day, "Day"}, std::pair{ThemeId::Night, "Night"}, std::pair{ThemeId::Eye, "Eye"}}) {
            ApplyTheme(theme);
            d().step(2);
            EXPECT_TRUE(d().screenshot(shots() / (name + "_" + label + ".png")));
        }
        ApplyTheme(ThemeId::Day);
        d().step(1);
    }
    void ApplyTheme(ThemeId theme) {
        UIEnvironment::StoreTheme(theme);
        ui().ChangeThemeAll(theme);
        // The garden's own themed parts are switched one by one if the panel is there. The true
        // also reaches inactive objects, so a part shown later already has the right colours.
        if (runtime::GameObject* p = d().find(Panel))
            for (BehavThemeItemBase* item : p->getComponentsInChildren<BehavThemeItemBase>(true)) item->SetTheme(theme);
    }
};

TEST(GardenFigures, GiftBarsPricesAndCountsAsTheCellsAndMarksShowThem) {
    // The figures fit a step of total / 3 in whole numbers. Of 12 things a step is 4, so 5 owned
    // fill the first part and a quarter of the second. Of 11 a step is 3, so the last part holds
    // five things over a step of three, 5/3. The first thing shows as 0.4, not as a plain quarter.
    const struct {
        int owned, total;
        float parts[3];
    } bars[] = {{0, 12, {0, 0, 0}}, {1, 12, {0.4f, 0, 0}}, {4, 12, {1, 0, 0}}, {5, 12, {1, 0.25f, 0}},
                {8, 12, {1, 1, 0}}, {12, 12, {1, 1, 1}}, {11, 11, {1, 1, 5.0f / 3.0f}}};
    for (const auto& b : bars) {
        SCOPED_TRACE(std::to_string(b.owned) + "/" + std::to_string(b.total));
        // Starts at -1, a value no row expects, so a part that BarFills leaves unwritten is
        // caught.
        float parts[3] = {-1, -1, -1};
        ASSERT_TRUE(BehavShelfPreview::BarFills(b.owned, b.total, parts));
        for (int i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(parts[i], b.parts[i]) << i;
    }
    float parts[3];
    EXPECT_FALSE(BehavShelfPreview::BarFills(13, 12, parts)) << "more than all is an error";
    EXPECT_FALSE(BehavShelfPreview::BarFills(1, 2, parts)) << "fewer than three things have no gift bar";
    // The separator is the letter l, not a bar or a digit. The size below stays in KB even above a
    // thousand, and a whole price drops its decimals.
    EXPECT_EQ(CtrThingMark::ChangeText(2, 3), "2l3");
    EXPECT_EQ(PopGardenDownload::SizeText(1200 + 345), "1545 KB");
    EXPECT_EQ(BehavPlantPreview::IapPriceText(0.99f), "US$0.99");
    EXPECT_EQ(BehavPlantPreview::IapPriceText(2.0f), "US$2");
    // The garden opens at the fifth win, so the figure is 5 less the wins, but never below 1:
    // seven wins still give 1.
    const std::pair<int, int> games[] = {{0, 5}, {3, 2}, {4, 1}, {7, 1}};
    for (auto [wins, left] : games) EXPECT_EQ(PopTipGardenUnlock::GamesToUnlock(wins), left) << wins;
}

TEST_F(GardenScene, TheButtonCountsTheGamesLeftThenPlaysItsUnlockAnimationOnceAcrossARestart) {
    testsupport::TempDir saved;
    start();
    // Before the garden opens the button carries a lock and no progress bar; after the fifth win
    // the two change places, which the checks further down repeat the other way round.
    EXPECT_TRUE(d().isActive(std::string(Button) + "/RectGardenani/Default/Lock"));
    EXPECT_FALSE(d().isActive(std::string(Button) + "/RectGardenani/ProgressBar_BG"));
    shoot("home_locked");
    ASSERT_TRUE(d().tap(Button));
    settle(0.6);
    ASSERT_EQ(ui().GetTopPop(), ui().FindPanel<PopTipGardenUnlock>());
    EXPECT_EQ(d().text(std::string(Pops) + "PopTipGardenUnlock/Pop/PanelBG/des"), "Play 5 more games to unlock the garden");
    shoot("pop_unlock_tip");
    ASSERT_TRUE(d().tap(std::string(Pops) + "PopTipGardenUnlock/Pop/Title/BtnClose"));
    settle(0.6);
    // The pop-up talks about playing games, so its close button is checked not to start one.
    EXPECT_EQ(GameManager::Instance().CurGame, nullptr) << "closing the tip starts no game";
    EXPECT_FALSE(scene().showing);

    winGames(3);
    ASSERT_TRUE(d().tap(Button));
    settle(0.6);
    EXPECT_EQ(d().text(std::string(Pops) + "PopTipGardenUnlock/Pop/PanelBG/des"), "Play 2 more games to unlock the garden");
    ASSERT_TRUE(d().tap(std::string(Pops) + "PopTipGardenUnlock/Pop/Title/BtnClose"));
    settle(0.6);

    // The fifth win opens the garden; the home page plays the animation in its queue turn.
    winGames(2);
    EXPECT_FALSE(garden().isNewUnlock) << "played when the home page came back";
    // The component's presence is asserted here, so that the question after the restart, whether
    // it is playing, is asked of an object known to have it.
    auto* clip = d().find(std::string(Button) + "/RectGardenani")->getComponent<runtime::Animation>();
    ASSERT_NE(clip, nullptr);
    EXPECT_FALSE(d().isActive(std::string(Button) + "/RectGardenani/Default/Lock"));
    ASSERT_TRUE(d().isActive(std::string(Button) + "/RectGardenani/ProgressBar_BG"));
    // The fifth win pays no sunshine, so the button shows 0 of the price 1 of the first thing
    // offered.
    EXPECT_EQ(d().text(std::string(Button) + "/RectGardenani/ProgressBar_BG/Text"), "0/1");
    shoot("home_unlocked");
    // Saved first and copied while the run and its folder still exist; the run is dropped only
    // afterwards.
    run->store->save();
    std::filesystem::copy(run->h.persistentDir(), saved.path(), std::filesystem::copy_options::recursive);
    run.reset();

    // The second start uses the copied folder, so whether the animation plays again rests on
    // stored data alone.
    start(saved.path());
    EXPECT_FALSE(garden().isNewUnlock);
    auto* again = d().find(std::string(Button) + "/RectGardenani")->getComponent<runtime::Animation>();
    EXPECT_FALSE(again->isPlaying()) << "the unlock animation plays once in a lifetime";
    EXPECT_TRUE(d().isActive(std::string(Button) + "/RectGardenani/ProgressBar_BG"));
}

TEST_F(GardenScene, EnteringBuyingWithSunshineCoinsAndAVideoAndLeavingByTaps) {
    start();
    winGames(8);  // five to open the garden, three sunshine
    ASSERT_EQ(garden().sunShine, 3);
    // With enough sunshine for the next thing the button shows the plain amount, not the fraction
    // "0/1" it shows when there is too little.
    EXPECT_EQ(d().text(std::string(Button) + "/RectGardenani/ProgressBar_BG/Text"), "3");
    const std::string home = "UIRoot/CanvasPage/PageMain/PageHome/";
    // The home page's texts are noted before the garden covers it, and compared after leaving to
    // show that the visit changed nothing there.
    const std::string dailyBefore = d().text(home + "Center/DailyChallenge");
    const std::string newGameBefore = d().text(home + "Bottom/NewGameBtn");
    const bool continueBefore = d().isActive(home + "Bottom/ContinueBtn");

    ASSERT_TRUE(d().tap(Button));
    // Three frames are enough for the cover to appear but not for the garden to be ready, so the
    // cover and the input hold are seen while they last.
    d().step(3);
    EXPECT_TRUE(d().isActive(Cover)) << "the cover comes in first";
    EXPECT_TRUE(MgrInput::block());
    ASSERT_TRUE(d().waitUntil([&] { return gardenShown(); }, 8.0, "the garden"));
    EXPECT_FALSE(d().isActive("UIRoot/CanvasPage/PageMain")) << "the home page is hidden behind the garden";
    EXPECT_EQ(d().text(at("UI/top/MainContent/SunShineBG/Text")), "3");
    ASSERT_NE(shelf().bgContent.get(), nullptr) << "the garden's scenery is built";
    ASSERT_NE(shelf().shelfContent.get(), nullptr);
    shoot("garden_new");

    // gardenShowing is a replaceable callable, so it is checked to be set before it is called.
    ASSERT_TRUE(ConfLoader::gardenShowing);
    EXPECT_TRUE(ConfLoader::gardenShowing()) << "a newer garden configuration waits until the garden has closed";
    // The back key does nothing while the garden is on screen.
    d().pressBack();
    settle(0.5);
    EXPECT_TRUE(scene().showing);
    EXPECT_EQ(ui().GetTopPop(), nullptr);

    // The first thing offered is the weeds: clean them with sunshine.
    ASSERT_TRUE(d().isActive(mark("Clean80", DefaultMark)));
    // The red point goes with a price the player can pay; there are 3 sunshine and the weeds cost
    // 1.
    EXPECT_TRUE(d().isActive(mark("Clean80", "DefaultMark_show/DefaultMark/redPoint"))) << "affordable";
    buy("Clean80");
    EXPECT_TRUE(ConfClean::GetInfoClean(80)->isUnlock);
    EXPECT_EQ(garden().sunShine, 2);
    EXPECT_FALSE(shelf().bgContent->find("weeds")->activeSelf()) << "the rubbish is gone";

    // The daisy with sunshine: it grows, the place's choices open.
    buy("Place0");
    EXPECT_TRUE(ConfPlant::GetPlant(1)->isUnlock);
    EXPECT_EQ(garden().sunShine, 1);
    auto* daisy = d().find(at("Content/Item/plants/Plant0"))->getComponent<BehavPlant>();
    // Until the plant is bought there is nothing to animate, so the skeleton is asserted before
    // the tap animation is looked up through it.
    ASSERT_TRUE(daisy->HasSkeleton());
    EXPECT_TRUE(d().waitUntil([&] { return scene().Panel()->plantPreviewOpening; }, 5.0, "the place's choices"))
        << "the place's choice list opens after the purchase";
    closePlantList();
    // A tap on the grown plant plays its tap animation and opens its list again.
    ASSERT_TRUE(d().tap(at("Content/Item/plants/Plant0/icon")));
    // Looked at straight after the tap, before settle() lets the clip run on and possibly end.
    EXPECT_EQ(daisy->skeleton->animationState().current(0)->animationName(), "dianji");
    settle(0.8);
    EXPECT_TRUE(scene().Panel()->plantPreviewOpening);
    closePlantList();

    // The tulip, then its gold variant for a watched video.
    buy("Place1");
    ASSERT_TRUE(ConfPlant::GetPlant(2)->isUnlock);
    // The third thing of eleven reaches the first gift box; claiming it lets the queue go on.
    ASSERT_TRUE(d().waitUntil([&] { return d().isActive(at("UI/GardenOpenBox/btn/claim/btn_claim")) && !MgrInput::block(); }, 6.0,
                              "the first gift box"));
    // The box needs its opening animation to pass before the claim button is tapped.
    d().stepSeconds(2.5);
    shoot("garden_gift_box");
    ASSERT_TRUE(d().tap(at("UI/GardenOpenBox/btn/claim/btn_claim")));
    ASSERT_TRUE(d().waitUntil([&] { return !d().isActive(at("UI/GardenOpenBox")) && scene().Panel()->ctrGiftSlider->FinishAnim() &&
                                           !MgrInput::block(); }, 8.0, "the box paid"));
    settle(2.0);
    // The purchase may already have opened the tulip's list. Tapping the plant is needed only if
    // it has not, and both ways meet at the wait below.
    if (!scene().Panel()->plantPreviewOpening) {
        ASSERT_TRUE(d().tap(at("Content/Item/plants/Plant1/icon")));
    }
    ASSERT_TRUE(d().waitUntil([&] { return scene().Panel()->plantPreviewOpening && !MgrInput::block(); }, 5.0, "the tulip's choices"));
    // The video takes a moment to load after the start, and the gold cell can only play one that
    // is ready.
    ASSERT_TRUE(d().waitUntil([] { return AdPlaces::VideoReady(); }, 5.0, "a video"));
    const std::string cells = at("UI/ScrollPlants/Viewport/Content/");
    // The same content object serves the lists of different places, so the pointer is used again
    // for the sunflower's list further down.
    runtime::GameObject* content = d().find(cells);
    ASSERT_NE(content, nullptr);
    std::string goldCell;
    // The cell is found by the plant it shows, id 3, because its name and position say nothing
    // dependable about that.
    for (std::size_t i = 0; i < content->childCount(); ++i)
        if (auto* b = content->child(i)->getComponent<BehavPlantPreview>(); b && b->info && b->info->id == 3)
            goldCell = cells + content->child(i)->name();
    ASSERT_FALSE(goldCell.empty());
    EXPECT_TRUE(d().isActive(goldCell + "/video"));
    shoot("plant_list");
    ASSERT_TRUE(d().tap(goldCell));
    ASSERT_TRUE(d().waitUntil([] { return platform::AdMediationSdk::FullScreenAdShowing(); }, 3.0, "the video"));
    // Half a second longer than the configured two-second video, so closing it counts as having
    // watched it.
    d().stepSeconds(2.5);
    ASSERT_TRUE(d().tap(std::string(Ad) + "/Close"));
    ASSERT_TRUE(d().waitUntil([] { return ConfPlant::GetPlant(3)->isUnlock; }, 3.0, "the gold tulip"));
    // Buying a variant with a video also places it, without a separate tap: the tulip gives up the
    // place it shares.
    EXPECT_TRUE(ConfPlant::GetPlant(3)->onUse) << "the watched variant is put in use";
    EXPECT_TRUE(d().waitUntil([&] { return d().isActive(at("Content/Item/plants/Plant1/icon/UnlockEffect")); }, 1.0,
                              "the switched plant's burst"));
    settle(2.0);
    closePlantList();

    // Not enough sunshine for the bench: the need-sunshine pop-up, nothing spent.
    garden().SetSunshine(0);
    // One frame lets the marks follow the new balance before they are read.
    d().step(1);
    ASSERT_TRUE(d().isActive(mark("Item50", DefaultMark)) || d().isActive(mark("Place2", DefaultMark)));
    // Either thing may be next at this point, so the test goes on with the one that carries the
    // mark. Both lead to the same pop-up when the sunshine is gone.
    const std::string next = d().isActive(mark("Item50", DefaultMark)) ? "Item50" : "Place2";
    ASSERT_TRUE(d().tap(mark(next, DefaultMark)));
    ASSERT_TRUE(d().tap(mark(next, PriceMark)));
    settle(0.6);
    // The class is PopNeedSunshineInGarden, but its object in the scene is named
    // PopGardenUnlockInGarden, so the close button below is reached by that other name.
    ASSERT_EQ(ui().GetTopPop(), ui().FindPanel<PopNeedSunshineInGarden>());
    shoot("pop_need_sunshine");
    ASSERT_TRUE(d().tap(std::string(Pops) + "PopGardenUnlockInGarden/Pop/Title/BtnClose"));
    settle(0.6);
    EXPECT_EQ(garden().sunShine, 0);

    // The sunflower place is sold for coins only: its lock opens its list.
    MgrProp::Instance().AddWithCache(PropType::Coin, 500);
    // Counted after the 500 have been added, so the later difference is the plant's price alone.
    const int coins = MgrProp::Instance().GetCount(PropType::Coin);
    ASSERT_TRUE(d().tap(at("Content/Item/plants/Plant4/lock")));
    settle(0.8);
    std::string sunflowerCell;
    // Unlike the search for the gold tulip, this one also asks for an active cell: one that is
    // hidden may still carry a plant's info and cannot be tapped.
    for (std::size_t i = 0; i < content->childCount(); ++i)
        if (auto* b = content->child(i)->getComponent<BehavPlantPreview>(); b && b->info && b->info->id == 6 && content->child(i)->activeSelf())
            sunflowerCell = cells + content->child(i)->name();
    ASSERT_FALSE(sunflowerCell.empty());
    EXPECT_EQ(d().text(sunflowerCell + "/coin/price"), "3");
    ASSERT_TRUE(d().tap(sunflowerCell));
    settle(2.0);
    EXPECT_TRUE(ConfPlant::GetPlant(6)->isUnlock);
    // The cell's price text says 3, and the same 3 must leave the purse.
    EXPECT_EQ(MgrProp::Instance().GetCount(PropType::Coin), coins - 3);
    closePlantList();

    // Leave: the home page is as it was, and answers the first tap once the cover is gone and
    // nothing moves.
    ASSERT_TRUE(d().tap(at("UI/top/MainContent/BtnClose")));
    d().step(3);
    EXPECT_TRUE(d().isActive(Cover));
    // The order matters: first the cover goes, then the page comes to rest, and only then must
    // input be free at once. A hold still left would be reported with the place that took it.
    ASSERT_TRUE(d().waitUntil([&] { return !d().isActive(Cover); }, 8.0, "the cover gone"));
    ASSERT_TRUE(d().waitUntilStill(3.0, "the home page at rest"));
    EXPECT_FALSE(MgrInput::block()) << (MgrInput::HoldSites().empty() ? "" : MgrInput::HoldSites().front());
    ASSERT_TRUE(d().waitUntil([&] { return !scene().showing && !d().find(Panel) && homeIdle(); }, 1.0, "home again"));
    EXPECT_TRUE(d().isActive("UIRoot/CanvasPage/PageMain"));
    EXPECT_EQ(GameManager::Instance().CurGame, nullptr) << "the close button starts no game";
    EXPECT_EQ(ui().GetTopPage(), ui().FindPanel<PageMain>());
    EXPECT_FALSE(ConfLoader::gardenShowing());
    EXPECT_EQ(d().text(home + "Center/DailyChallenge"), dailyBefore);
    EXPECT_EQ(d().text(home + "Bottom/NewGameBtn"), newGameBefore);
    EXPECT_EQ(d().isActive(home + "Bottom/ContinueBtn"), continueBefore);
    // The sunshine was set to 0 and not earned again, so the button is back to the fraction form,
    // now with the price of the thing offered next.
    EXPECT_EQ(d().text(std::string(Button) + "/RectGardenani/ProgressBar_BG/Text"),
              "0/" + std::to_string(garden().curThing->GetPrice())) << "the button follows what was spent";
    // The topmost object at the button's position is the button itself, so no leftover of the
    // cover or the panel lies over it.
    EXPECT_EQ(d().objectUnder(Button), d().find(Button)) << "the home page takes taps again";
}

// A bought plant bursts into view; its place's plant list puts the garden in the decoration
// state, where the top shows the gift progress and no thing carries a mark, also after the gift
// slider has finished; the preview shows one lock on the place sold only for coins.
TEST_F(GardenScene, ABoughtPlantBurstsAndThePlantListShowsTheGiftProgressWithoutMarks) {
    start();
    // Seven wins leave 2 sunshine, just enough for the weeds and the daisy at 1 each.
    winGames(7);
    enter();
    buy("Clean80");
    afterPurchase();
    // Gives -1 when the object or its canvas group is missing, which matches neither the 0 nor the
    // 1 expected below, so a wrong path cannot pass as a hidden group.
    auto alpha = [&](const char* path) {
        runtime::GameObject* o = d().find(at(path));
        auto* g = o ? o->getComponent<runtime::CanvasGroup>() : nullptr;
        return g ? g->alpha() : -1.0f;
    };
    const std::string effect = at("Content/Item/plants/Plant0/icon/UnlockEffect");
    // The effect is part of the plant from the start and only switched on by the purchase, so its
    // presence and its being inactive are checked separately.
    ASSERT_NE(d().find(effect), nullptr);
    EXPECT_FALSE(d().isActive(effect)) << "no burst before the purchase";
    // The taps are made directly because buy() lets 2.5 seconds pass, and the burst could be over
    // by then.
    ASSERT_TRUE(d().tap(mark("Place0", DefaultMark)));
    ASSERT_TRUE(d().tap(mark("Place0", PriceMark)));
    ASSERT_TRUE(d().waitUntil([&] { return d().isActive(effect); }, 4.0, "the burst"));
    EXPECT_TRUE(ConfPlant::GetPlant(1)->isUnlock);
    // A few frames in, so that the picture catches the burst while it is visible.
    d().step(6);
    shoot("plant_unlock_burst");
    ASSERT_TRUE(d().waitUntil([&] { return !d().isActive(effect); }, 3.0, "the burst over")) << "its clip closes it";

    // The list, the input and the gift slider each finish in their own time, and the state checked
    // below holds only when all three have.
    ASSERT_TRUE(d().waitUntil([&] { return scene().Panel()->plantPreviewOpening && !MgrInput::block() &&
                                           scene().Panel()->ctrGiftSlider->FinishAnim(); }, 8.0, "the place's choices"));
    // Past the gift slider's own hand-back of the top.
    settle(2.0);
    EXPECT_EQ(scene().GetGardenUIState(), GardenUIState::decorationUI);
    EXPECT_FLOAT_EQ(alpha("UI/top/ProgreeContent"), 1.0f) << "the gift progress on top";
    EXPECT_FLOAT_EQ(alpha("UI/top/MainContent"), 0.0f) << "no close button and counters";
    // An alpha of 0 hides the button but would not by itself prove that it ignores taps, so the
    // object under its position is checked as well.
    EXPECT_NE(d().objectUnder(at("UI/top/MainContent/BtnClose")), d().find(at("UI/top/MainContent/BtnClose")));
    runtime::GameObject* labels = d().find(std::string(Labels));
    ASSERT_NE(labels, nullptr);
    for (std::size_t i = 0; i < labels->childCount(); ++i) {
        runtime::GameObject* bubble = labels->child(i)->find("Bubble");
        // Labels without a bubble have nothing to show and are passed over. For the others
        // activeInHierarchy is asked, since a bubble is also hidden when one of its parents is.
        if (bubble) {
            EXPECT_FALSE(bubble->activeInHierarchy()) << labels->child(i)->name();
        }
    }
    EXPECT_FALSE(d().isActive(at("Content/Item/plants/Plant4/lock"))) << "no mark in the decoration state";
    shoot("garden_decoration");
    closePlantList();
    settle(1.0);
    EXPECT_EQ(scene().GetGardenUIState(), GardenUIState::mianGardenUI);
    EXPECT_FLOAT_EQ(alpha("UI/top/MainContent"), 1.0f);
    EXPECT_TRUE(d().isActive(at("Content/Item/plants/Plant4/lock"))) << "the coin-only place's lock, to open its choices";

    // The preview: the coin-only place shows the mark's lock and nothing else.
    ASSERT_TRUE(d().tap(at("UI/top/BtnShowAll")));
    settle(1.0);
    EXPECT_EQ(scene().GetGardenUIState(), GardenUIState::previewUI);
    EXPECT_TRUE(d().isActive(mark("Place4", "Lock_show")));
    EXPECT_FALSE(d().isActive(at("Content/Item/plants/Plant4/lock"))) << "a single lock";
    EXPECT_TRUE(d().isActive(mark("Place0", "ChangeYellow_show")));
    // The text has the form that CtrThingMark::ChangeText gives, here with a 1 in front after the
    // one purchase made for this place.
    EXPECT_EQ(d().text(mark("Place0", "ChangeYellow_show/ChangeYellow/Text")), "1l3");
    shoot("garden_preview");
}

#ifdef SUDOKU_DEBUG_TOOLS
// The cheat panel's garden items: a hundred sunshine, and the garden on screen bought in full.
TEST_F(GardenScene, TheCheatPanelAddsSunshineAndBuysTheGardenOnScreen) {
    start();
    // Five wins open the garden and pay nothing, so whatever sunshine shows up later comes from
    // the panel.
    winGames(5);
    enter();
    const std::string beta = "UIRoot/CanvasCutscenes/BetaMode/";
    ASSERT_TRUE(d().tap(beta + "BetaBtn"));
    ASSERT_TRUE(d().isActive(beta + "Items"));
    const int before = garden().sunShine;
    ASSERT_TRUE(d().tap(beta + "Items/Add100SunShine"));
    d().step(2);
    EXPECT_EQ(garden().sunShine, before + 100);
    EXPECT_EQ(d().text(at("UI/top/MainContent/SunShineBG/Text")), std::to_string(before + 100));
    // The shelf is held from before the purchase, because the scene or the model may move on once
    // this garden is complete.
    const ShelfPtr shown = scene().showingInfo;
    const int meadow = shown->id;
    EXPECT_FALSE(garden().IsShelfComplete(shown));
    ASSERT_TRUE(d().tap(beta + "Items/UnlockGarden"));
    settle(3.0);
    EXPECT_TRUE(garden().IsShelfComplete(shown));
    // The three kinds live in separate tables, so each is checked in full on its own; a failure
    // names the thing that was left out.
    for (const PlantPtr& p : ConfPlant::GetShelfPlants(meadow)) EXPECT_TRUE(p->isUnlock) << p->name;
    for (const ItemPtr& i : *ConfShelfItems::GetShelfItems(meadow)) EXPECT_TRUE(i->isUnlock) << i->displayName;
    for (const CleanPtr& c : ConfClean::GetConfCleanList(meadow)) EXPECT_TRUE(c->isUnlock) << c->name;
    // Compared with the balance after the hundred were added: unlocking this way goes past the
    // prices.
    EXPECT_EQ(garden().sunShine, before + 100) << "nothing spent";
}
#endif

TEST_F(GardenScene, AFinishedGardenShowsItsBannerAndTheMapDownloadsTheNextGarden) {
    // Has to be set before start(), which sets up the bundle answers and the host.
    bundleServer = true;
    start();
    const ShelfPtr meadow = ConfShelf::GetShelf(Meadow), terrace = ConfShelf::GetShelf(Terrace);
    ASSERT_FALSE(terrace->IsBundlesReady()) << "the next garden is on the bundle server only";
    // The first five wins pay nothing and the next fourteen pay 1 each. Fourteen is what the whole
    // meadow costs, as the balance of 0 at its end confirms.
    winGames(5 + 14);
    ASSERT_EQ(garden().sunShine, 14);
    // The next garden's map picture is missing: the download pop-up comes first, sized.
    ASSERT_TRUE(d().tap(Button));
    settle(0.6);
    ASSERT_EQ(ui().GetTopPop(), ui().FindPanel<PopGardenDownload>());
    EXPECT_FALSE(scene().showing);
    // The expected size is added up from the bundles the scene itself says are missing, so the
    // text on the button is checked against the table and not against a fixed number.
    const auto missing = scene().GetBundlesToLoad(meadow);
    ASSERT_FALSE(missing.empty());
    int missingKb = 0;
    for (const auto& b : missing) missingKb += b->size;
    const std::string download = std::string(Pops) + "PopGardenDownload/Pop/PanelBG/";
    EXPECT_EQ(d().text(download + "BtnDownload/Text"), std::to_string(missingKb) + " KB");
    EXPECT_FALSE(d().isActive(download + "Slider"));
    shoot("pop_download");
    ASSERT_TRUE(d().tap(download + "BtnDownload"));
    // Checked without stepping a frame, so the slider must appear with the tap itself.
    EXPECT_TRUE(d().isActive(download + "Slider"));
    ASSERT_TRUE(waitForDownload([&] { return gardenShown(); }, "the garden after its download"));
    d().stepSeconds(0.3);
    // Half of the garden, then a picture of it.
    for (int i = 0; i < 5; ++i) buyNext();
    EXPECT_EQ(garden().GetUnlockedThingCount(meadow), 5);
    ASSERT_TRUE(d().tap(at("UI/top/BtnShowAll")));
    settle(0.6);
    EXPECT_EQ(scene().GetGardenUIState(), GardenUIState::previewUI);
    shoot("garden_half_preview");
    // The same button leads into the preview and out of it again.
    ASSERT_TRUE(d().tap(at("UI/top/BtnShowAll")));
    settle(0.6);
    EXPECT_EQ(scene().GetGardenUIState(), GardenUIState::mianGardenUI);
    shoot("garden_half");
    // A decoration placed on the shelf stands in the scenery.
    while (!garden().IsShelfComplete(meadow) && !nextLabel().empty()) {
        // The kind and the name are read before the purchase; afterwards the scene's current thing
        // is already the next one.
        const bool item = scene().GetCurThingInShelf()->GetThingType() == GardenThingType::Item;
        const std::string name = item ? ConfShelfItems::GetItem(scene().GetCurThingInShelf()->Id())->displayName : "";
        buyNext();
        if (item) {
            // A bought item stands in the shelf's scenery under its displayName, so the object is
            // looked up by the name read above.
            runtime::GameObject* standing = shelf().shelfContent->find(name);
            ASSERT_NE(standing, nullptr) << name;
            EXPECT_TRUE(standing->activeSelf()) << name;
        }
        if (garden().IsShelfComplete(meadow)) break;
    }
    // The loop also ends when nothing more is offered, so completeness is asserted here before the
    // banner is waited for.
    ASSERT_TRUE(garden().IsShelfComplete(meadow));
    EXPECT_EQ(garden().sunShine, 0);
    // The banner must be up and input free, or the tap on Go would be lost.
    ASSERT_TRUE(d().waitUntil([&] { return d().isActive(at("UI/GardenComplete/GardenCompleteUI")) && !MgrInput::block(); }, 8.0,
                              "the completion banner"));
    shoot("garden_finished_banner");
    ASSERT_TRUE(d().tap(at("UI/GardenComplete/GardenCompleteUI/Go")));
    settle(1.0);
    EXPECT_TRUE(d().waitUntil([&] { return d().isActive(at("UI/bottom/TipComplete")); }, 3.0, "the next-garden hint"));

    // The map: every garden's progress, the next one to download.
    ASSERT_TRUE(d().tap(at("UI/bottom/BtnNext")));
    settle(1.0);
    const std::string cells = at("UI/SlideShelfs/ScrollShelfs/Viewport/Content/");
    runtime::GameObject* content = d().find(cells);
    ASSERT_NE(content, nullptr);
    // Finds the cell of a garden by the shelf it shows. Hidden cells and cells without info are
    // passed over, and an empty string means there is none.
    auto cellOf = [&](int shelfId) -> std::string {
        for (std::size_t i = 0; i < content->childCount(); ++i)
            if (auto* b = content->child(i)->getComponent<BehavShelfPreview>(); b && content->child(i)->activeSelf() && b->info &&
                                                                                  b->info->id == shelfId)
                return cells + content->child(i)->name();
        return {};
    };
    const std::string meadowCell = cellOf(Meadow), terraceCell = cellOf(Terrace);
    ASSERT_FALSE(meadowCell.empty());
    ASSERT_FALSE(terraceCell.empty());
    EXPECT_TRUE(d().isActive(meadowCell + "/select"));
    EXPECT_TRUE(d().isActive(terraceCell + "/newSign")) << "the meadow is complete: the terrace can be opened";
    ASSERT_TRUE(d().isActive(terraceCell + "/download"));
    int kb = 0;
    // Called for its effect on toLoadBundles, which is summed up next; the answer itself is not
    // used here.
    terrace->IsBundlesReady();
    for (const auto& b : terrace->toLoadBundles) kb += b->size;
    EXPECT_EQ(d().text(terraceCell + "/download/size/size"), std::to_string(kb) + " KB");
    shoot("shelf_map");
    // The pond waits for the terrace: its lock explains why.
    const std::string pondCell = cellOf(2);
    ASSERT_FALSE(pondCell.empty());
    ASSERT_TRUE(d().isActive(pondCell + "/lock"));
    // The tap on the lock must bring the message and leave the garden locked, which is checked
    // after the message is closed.
    ASSERT_TRUE(d().tap(pondCell + "/lock"));
    settle(0.6);
    ASSERT_EQ(ui().GetTopPop(), ui().FindPanel<PopTipMessegeGarden>());
    EXPECT_EQ(d().text(std::string(Pops) + "PopTipMessegeGarden/Bg/tip"),
              "Unlock all the flowers in the previous garden, to enter the next garden.");
    shoot("pop_message");
    ASSERT_TRUE(d().tap(std::string(Pops) + "PopTipMessegeGarden/Bg/BtnConfirm"));
    settle(0.6);
    EXPECT_FALSE(ConfShelf::GetShelf(2)->isUnlock);
    ASSERT_TRUE(d().tap(terraceCell + "/icon"));
    // The terrace must be the garden on show, not just downloaded, and the cover must be gone
    // before its scenery is looked at.
    ASSERT_TRUE(waitForDownload([&] { return scene().showingInfo && scene().showingInfo->id == Terrace && gardenShown(); },
                                "the terrace downloaded and shown"));
    EXPECT_TRUE(terrace->IsBundlesReady());
    EXPECT_TRUE(terrace->isUnlock);
    EXPECT_EQ(garden().curShelf->id, Terrace);
    EXPECT_NE(shelf().bgContent.get(), nullptr);
    EXPECT_FALSE(d().isActive(at("UI/SlideShelfs"))) << "choosing a garden closes the map";
    shoot("garden_next");
    // Leaving through play starts a game.
    ASSERT_TRUE(d().tap(at("UI/bottom/BtnPlay")));
    // A new game alone would not prove that the garden was left, so its panel must be gone as
    // well.
    ASSERT_TRUE(d().waitUntil([&] { return GameManager::Instance().CurGame != nullptr && !scene().showing && !d().find(Panel); }, 10.0,
                              "a game"));
}

TEST_F(GardenScene, PicturesOnTallAndWideScreensWithANotchAndInJapanese) {
    // The safe rectangle's y counts from the bottom of the screen. On the tall screen it starts at
    // 100 and is 2160 high, which leaves 2340 - 100 - 2160 = 80 for the notch at the top.
    struct Look {
        const char* name;
        runtime::Vec2 size;
        runtime::ScreenRect safe;
        int language;
    } looks[] = {{"tall", {1080, 2340}, {0, 100, 1080, 2160}, 0},
                 {"wide", {1600, 1200}, {0, 0, 1600, 1200}, 0},
                 {"ja", {1080, 1920}, {0, 0, 1080, 1920}, 22}};
    for (const Look& look : looks) {
        SCOPED_TRACE(look.name);
        startOn(look.size, look.safe);
        // 0 leaves the language as it is. 22 switches to Japanese, and the wait for the code "ja"
        // confirms that the number still stands for it.
        if (look.language) {
            LanguageManager::Instance().SwitchLanguage(look.language, nullptr);
            ASSERT_TRUE(d().waitUntil([&] { return LanguageManager::Instance().CurrentCode() == "ja"; }, 3.0, "ja"));
        }
        winGames(7);
        enter();
        buyNext();
        const float top = SafeArea::Save_Top_Height();
        if (top > 0) {
            // The close button sits below the notch.
            const auto close = d().screenCentre(at("UI/top/MainContent/BtnClose"));
            ASSERT_TRUE(close);
            // Screen y grows upwards here, so a point below the notch has the smaller y.
            EXPECT_LT(close->y, look.size.y - top);
        }
        shoot(std::string("garden_") + look.name);
        ASSERT_TRUE(d().tap(at("UI/bottom/BtnNext")));
        settle(1.0);
        shoot(std::string("shelf_map_") + look.name);
        ASSERT_TRUE(d().tap(at("UI/SlideShelfs/UI/Top/BtnClose")));
        settle(1.2);
        if (look.language) {
            garden().SetSunshine(0);
            ASSERT_TRUE(d().tap(at("UI/top/MainContent/SunShineBG")));
            settle(0.6);
            // Only a difference from the English sentence is asked for, so the translation can be
            // reworded without touching the test.
            EXPECT_NE(d().text(std::string(Pops) + "PopGardenUnlockInGarden/Pop/PanelBG/des"), "Not enough sunshine. Win games to earn more!");
            shoot("pop_need_sunshine_ja");
        }
    }
    runtime::Screen::reset();
    SafeArea::Reset();
}

// The shelf map on screens of every shape. It reaches down over the banner's band, which its
// bottom mask covers; its title grows with the screen's width and rises by as much, as far as
// its bar holds it; on a notched phone the bar and the list start below the notch. Nothing sits
// under the notch, overlaps another part or leaves the screen, and the last cell scrolls fully
// into view above the bottom mask. Figures are canvas units, y from the screen's top edge down.
TEST_F(GardenScene, TheShelfMapFitsEveryScreenShape) {
    // grow and rise belong to the title plate, listTop and listBottom to the scrolling list. 1134
    // over the design width of 1080 gives 1.05. On the notched screen the 100 units cut off at the
    // top move the list from 167 to 267, and 2340 - 80 - 20 puts its end at 2240.
    struct Look {
        const char* name;
        runtime::Vec2 size;
        runtime::ScreenRect safe;
        float grow, rise, listTop, listBottom;
    } looks[] = {{"1080x1920", {1080, 1920}, {0, 0, 1080, 1920}, 1.0f, 0.0f, 167, 1900},
                 {"1080x2340_notch", {1080, 2340}, {0, 80, 1080, 2160}, 1.0f, 0.0f, 267, 2240},
                 {"720x1280", {720, 1280}, {0, 0, 720, 1280}, 1.0f, 0.0f, 167, 1900},
                 // A little wider than the design: the title grows and rises as far as the width asks.
                 {"1134x1920", {1134, 1920}, {0, 0, 1134, 1920}, 1.05f, 0.05f * 142.0f, 167, 1900},
                 // Three design widths wide: the title grows only as far as its bar holds it.
                 {"1200x700", {1200, 700}, {0, 0, 1200, 700}, 1.3f, 0.0f, 167, 1900}};
    for (const Look& look : looks) {
        SCOPED_TRACE(look.name);
        // Each shape gets a new game, so the layout is built for that screen from the start and
        // nothing is carried over from the last one.
        startOn(look.size, look.safe);
        winGames(7);
        enter();
        ASSERT_TRUE(d().tap(at("UI/bottom/BtnNext")));
        settle(1.0);

        // Pixels per canvas unit. The 720x1280 screen has a canvas 1920 high, so a unit is 2/3 of
        // a pixel and the same figures hold as on 1080x1920.
        const float unit = look.size.y / GardenCanvas::Height();
        struct Box {
            float left = 0, top = 0, right = 0, bottom = 0;
        };
        // Turns pixel bounds measured from the bottom into canvas units measured from the top. On
        // a 1280 high screen, bounds with y 1000 and height 100 give top 180 / (2/3) = 270 and
        // bottom 280 / (2/3) = 420.
        auto box = [&](const std::string& path) {
            runtime::GameObject* o = d().find(path);
            EXPECT_NE(o, nullptr) << path;
            // The failure is already recorded; an empty box lets the remaining checks run without
            // touching a null object.
            if (!o) return Box{};
            const runtime::Rect r = o->rectTransform().worldBounds();
            return Box{r.x / unit, (look.size.y - r.y - r.height) / unit, (r.x + r.width) / unit, (look.size.y - r.y) / unit};
        };
        const float width = GardenCanvas::Width(), height = GardenCanvas::Height();
        const float notch = GardenCanvas::SafeTop(), gesture = GardenCanvas::SafeBottom();
        const float banner = ScreenAdapter::AdBannerHeight;
        const Box bar = box(at("UI/SlideShelfs/UI/Top")), plate = box(at("UI/SlideShelfs/UI/Top/title"));
        const Box words = box(at("UI/SlideShelfs/UI/Top/Title_Text")), close = box(at("UI/SlideShelfs/UI/Top/BtnClose"));
        const Box list = box(at("UI/SlideShelfs/ScrollShelfs")), mask = box(at("UI/SlideShelfs/UI/bottomMask"));
        const Box map = box(at("UI/SlideShelfs"));

        // The map reaches the banner's height below the page; its mask is that band and 20 more.
        EXPECT_NEAR(map.bottom, height + banner, 0.1f);
        EXPECT_NEAR(mask.bottom - mask.top, banner + 20.0f, 0.1f);
        // The title plate's growth, and its rise over the title's words (which keep their place).
        runtime::GameObject* title = d().find(at("UI/SlideShelfs/UI/Top/title"));
        ASSERT_NE(title, nullptr);
        EXPECT_NEAR(title->rectTransform().localScale().x, look.grow, 0.01f);
        EXPECT_NEAR(title->rectTransform().localScale().y, look.grow, 0.01f);
        // With y counting down, a positive difference between the centres means that the plate
        // stands higher than the words. At 1134 wide it is 0.05 x 142 = 7.1 units.
        EXPECT_NEAR((words.top + words.bottom) * 0.5f - (plate.top + plate.bottom) * 0.5f, look.rise, 0.1f);
        EXPECT_NEAR(words.top, bar.top + 33.5f, 0.1f);
        // The bar and the list start below the notch; the list ends at the mask's visible edge.
        EXPECT_NEAR(bar.top, notch, 0.1f);
        EXPECT_NEAR(list.top, look.listTop, 0.1f);
        EXPECT_NEAR(list.bottom, look.listBottom, 0.1f);
        // The same edge as in the table, now derived from the gesture area and the 20 units by
        // which the mask stands above the page's end.
        EXPECT_NEAR(list.bottom, height - gesture - 20.0f, 0.1f);
        EXPECT_GE(std::min({plate.top, words.top, close.top}), notch) << "clear of the notch";
        // The plate keeps inside its bar and clear of the close button; the words on the plate.
        EXPECT_GE(plate.top, bar.top);
        EXPECT_LE(plate.bottom, bar.bottom);
        EXPECT_LE(plate.bottom, list.top) << "the title and the list do not overlap";
        EXPECT_LT(plate.right, close.left);
        EXPECT_GE(words.left, plate.left);
        EXPECT_LE(words.right, plate.right);
        EXPECT_GE(words.top, plate.top);
        EXPECT_LE(words.bottom, plate.bottom);
        EXPECT_GE(close.left, 0.0f);
        EXPECT_LE(close.right, width);

        // Cells: the first starts inside the list, the last scrolls fully into view.
        const std::string cells = at("UI/SlideShelfs/ScrollShelfs/Viewport/Content/");
        runtime::GameObject* content = d().find(cells);
        ASSERT_NE(content, nullptr);
        // Finds the cell at one end of the list by its position, because the order of the children
        // need not be the order on screen. For the first it takes the smallest top; for the last,
        // the greatest bottom among cells without info.
        auto shown = [&](bool last) -> std::string {
            std::string found;
            float edge = last ? -1e9f : 1e9f;
            for (std::size_t i = 0; i < content->childCount(); ++i) {
                runtime::GameObject* c = content->child(i);
                auto* cell = c->getComponent<BehavShelfPreview>();
                // The more-to-come cell at the end shows no garden and so has no info, which tells
                // it from the garden cells.
                if (!c->activeSelf() || !cell || (last && cell->info)) continue;
                const Box b = box(cells + c->name());
                if (last ? b.bottom > edge : b.top < edge) edge = last ? b.bottom : b.top, found = cells + c->name();
            }
            return found;
        };
        const std::string first = shown(false);
        ASSERT_FALSE(first.empty());
        const Box firstBox = box(first);
        EXPECT_GE(firstBox.top, list.top);
        EXPECT_GE(firstBox.top, plate.bottom);
        EXPECT_GE(firstBox.left, 0.0f);
        EXPECT_LE(firstBox.right, width);
        shoot(std::string("shelf_map_fit_") + look.name);
        // Four drags of 0.4 screen heights each move the finger 1.6 heights in all, which must
        // bring the end of the list into view. The share of the height keeps the gesture alike on
        // each shape.
        for (int i = 0; i < 4; ++i) {
            ASSERT_TRUE(d().drag(at("UI/SlideShelfs/ScrollShelfs"), {0, look.size.y * 0.4f}, 8));
            d().stepSeconds(0.3);
        }
        settle(1.0);
        const std::string last = shown(true);
        ASSERT_FALSE(last.empty()) << "the more-to-come cell";
        const Box lastBox = box(last);
        EXPECT_GE(lastBox.top, list.top);
        // The 0.1 allows for rounding in the conversion from pixels; the cell may touch the mask's
        // edge but not go under it.
        EXPECT_LE(lastBox.bottom, mask.top + 0.1f) << "above the bottom mask";
        EXPECT_LE(lastBox.bottom, height - gesture);
        // Its words stay on it.
        const Box soon = box(last + "/building/Text");
        // The cell itself may fit while a long or scaled text spills over its edge, so the words
        // are measured separately.
        EXPECT_GE(soon.left, lastBox.left);
        EXPECT_LE(soon.right, lastBox.right);
        EXPECT_GE(soon.top, lastBox.top);
        EXPECT_LE(soon.bottom, lastBox.bottom);
        shoot(std::string("shelf_map_fit_end_") + look.name);
        ASSERT_TRUE(d().tap(at("UI/SlideShelfs/UI/Top/BtnClose")));
        settle(1.2);
        EXPECT_FALSE(d().isActive(at("UI/SlideShelfs")));
        // Opened again, it starts from the first garden again, not where the player left it.
        ASSERT_TRUE(d().tap(at("UI/bottom/BtnNext")));
        settle(1.0);
        // The cells are searched again instead of using the earlier name, since a reopened map may
        // give the first garden another cell.
        const std::string again = shown(false);
        ASSERT_FALSE(again.empty());
        EXPECT_EQ(d().find(again)->getComponent<BehavShelfPreview>()->info, ConfShelf::GetShelfByIndex(0));
        // The list leaves 20 units above its first cell when it stands at its beginning, so any
        // leftover scroll offset would show here.
        EXPECT_NEAR(box(again).top, list.top + 20.0f, 0.5f);
        ASSERT_TRUE(d().tap(at("UI/SlideShelfs/UI/Top/BtnClose")));
        settle(1.2);
    }
    runtime::Screen::reset();
    SafeArea::Reset();
}

// The map shows a picture of every garden, each from the bundle server. The player opens the
// map and closes it, then leaves the garden, all before the pond's picture has come: when it
// comes, the map's cells are gone and nothing may be written into them.
TEST_F(GardenScene, AMapPictureThatComesAfterTheGardenClosedIsDropped) {
    bundleServer = true;
    start();
    // The server holds the reply until the gate is opened, so the test decides when the picture
    // arrives and does not depend on timing.
    auto gate = std::make_shared<testsupport::LoopbackGate>();
    {
        auto bytes = runtime::files::readText(testsupport::Harness::resourceDir() / "ABundles/local/garden/pond/preview.hd");
        ASSERT_TRUE(bytes);
        auto held = testsupport::LoopbackReply::text(200, *bytes, "application/octet-stream");
        held.gate = gate;
        // Set after start(), which has already registered a plain answer for this path, so the
        // held reply is the one given for it.
        server.on("/ABundles/garden/pond/preview.hd", held);
    }
    // The count is written directly instead of playing five games; the garden only has to be open,
    // and no sunshine is needed.
    MgrStatisticsCantReset::Instance().GetTotal().winCount = 5;
    ASSERT_TRUE(d().tap(Button));
    settle(0.6);
    ASSERT_EQ(ui().GetTopPop(), ui().FindPanel<PopGardenDownload>());
    ASSERT_TRUE(d().tap(std::string(Pops) + "PopGardenDownload/Pop/PanelBG/BtnDownload"));
    ASSERT_TRUE(waitForDownload([&] { return gardenShown(); }, "the garden after its download"));
    settle(0.5);
    ASSERT_TRUE(d().tap(at("UI/bottom/BtnNext")));
    // The request must be on its way before the map is closed. Otherwise no picture would be
    // pending and the test would pass without showing anything.
    auto asked = [&] {
        for (const auto& r : server.requests())
            if (r.path == "/ABundles/garden/pond/preview.hd") return true;
        return false;
    };
    ASSERT_TRUE(waitForDownload(asked, "the pond's map picture asked for"));
    settle(0.6);
    ASSERT_TRUE(d().tap(at("UI/SlideShelfs/UI/Top/BtnClose")));
    settle(0.6);
    ASSERT_TRUE(d().tap(at("UI/top/MainContent/BtnClose")));
    ASSERT_TRUE(d().waitUntil([&] { return !scene().showing && !d().find(Panel) && homeIdle(); }, 8.0, "home again"));
    d().step(3);
    // Only now, with the garden gone and the home page idle, may the bytes arrive.
    gate->open();
    const std::shared_ptr<BundleInfo> preview = ConfShelf::GetShelf(2)->bundlePreview;
    // The loader disappears when the bundle has been handled, so its absence tells that the late
    // picture was delivered and not merely still on the way.
    ASSERT_TRUE(waitForDownload([&] { return !MgrABundleLoader::Instance().HasLoader(preview->id); }, "the picture delivered"));
    // A few more frames give whatever follows the delivery time to run before the image list is
    // examined.
    d().step(3);
    EXPECT_TRUE(BundleImage::dic.empty()) << "no request is kept for an image that is gone";
    EXPECT_EQ(d().objectUnder(Button), d().find(Button)) << "the home page goes on";
}

}  // namespace
}  // namespace sudoku::shelltest

namespace sudoku::gardentest {
namespace {

// The safe-area adapters on plain rectangles, on a phone without cut-outs and on one with a
// notch and a gesture bar; and the lift of a widened background.
TEST(GardenAdapters, RectanglesKeepInsideTheSafeAreaAndAWidenedBackgroundIsLifted) {
    testsupport::Harness h;
    // The second phone keeps 60 pixels free at the bottom and 1920 - 60 - 1780 = 80 at the top.
    struct Phone {
        const char* name;
        runtime::ScreenRect safe;
    } phones[] = {{"no cut-outs", {0, 0, 1080, 1920}}, {"notch and bar", {0, 60, 1080, 1780}}};
    for (const Phone& phone : phones) {
        SCOPED_TRACE(phone.name);
        runtime::Screen::reset();
        runtime::Screen::setSize(1080, 1920);
        runtime::Screen::setSafeArea(phone.safe);
        // The safe area is reset after the screen has its new size and cut-outs, so the figures
        // read next belong to this phone and not to the last.
        SafeArea::Reset();
        const float top = GardenCanvas::SafeTop(), bottom = GardenCanvas::SafeBottom();
        // Makes a rectangle stretched over its parent with insets of 12 at the sides, 30 at the
        // bottom and 40 at the top. They are uneven on purpose, so a mixed-up edge changes the
        // result.
        auto make = [&](const char* name) {
            runtime::GameObject* o = h.scene().createObject(name);
            o->rectTransform().setAnchors({0, 0}, {1, 1});
            o->rectTransform().setOffsetMin({12, 30});
            o->rectTransform().setOffsetMax({-12, -40});
            return o;
        };
        runtime::GameObject* moved = make("moved");
        // Read before the component is added, since adding it already moves the rectangle.
        const runtime::Vec2 before = moved->rectTransform().anchoredPosition();
        moved->addComponent<AeraAdapterMoveDown>();
        EXPECT_FLOAT_EQ(moved->rectTransform().anchoredPosition().y, before.y - top);
        EXPECT_FLOAT_EQ(moved->rectTransform().anchoredPosition().x, before.x);
        runtime::GameObject* panel = make("panel");
        panel->addComponent<AeraAdapterPanel>();
        // The panel adapter sets the side insets to 0 but keeps the others and adds to them: the
        // bottom one becomes 30 plus the gesture area, the top one 40 plus the notch, with the
        // minus sign of an upper offset.
        EXPECT_FLOAT_EQ(panel->rectTransform().offsetMin().x, 0);
        EXPECT_FLOAT_EQ(panel->rectTransform().offsetMax().x, 0);
        EXPECT_FLOAT_EQ(panel->rectTransform().offsetMin().y, 30 + bottom);
        EXPECT_FLOAT_EQ(panel->rectTransform().offsetMax().y, -40 - top);
        // A safe area that starts at y 0 marks the phone without cut-outs in this table. There
        // both figures must be 0, so the expectations above reduce to the plain insets.
        if (phone.safe.y == 0) {
            EXPECT_FLOAT_EQ(top + bottom, 0.0f) << "nothing to keep clear of";
        } else {
            EXPECT_GT(top, 0.0f);
            EXPECT_GT(bottom, 0.0f);
        }
        // Removed at once so the next phone starts without rectangles laid out for this one.
        moved->destroyImmediate();
        panel->destroyImmediate();
    }
    runtime::GameObject* bg = h.scene().createObject("bg");
    bg->rectTransform().setLocalScale({1.2f, 1.2f, 1.2f});
    // The picture is a child of the scaled background, and it is the parent's scale that the lift
    // follows: (1.2 - 1) x 490 = 98.
    runtime::GameObject* picture = h.scene().createObject("picture", bg);
    picture->addComponent<CtrGardenBgAdapter>();
    EXPECT_NEAR(picture->rectTransform().anchoredPosition().y, 98.0f, 0.01f) << "0.2 x 490";
    bg->rectTransform().setLocalScale({1, 1, 1});
    // The scale changed after the component was added, so Apply() is called to work the lift out
    // again; at scale 1 it returns to 0 and does not add to the earlier 98.
    picture->getComponent<CtrGardenBgAdapter>()->Apply();
    EXPECT_FLOAT_EQ(picture->rectTransform().anchoredPosition().y, 0.0f);
    runtime::Screen::reset();
    SafeArea::Reset();
}

}  // namespace
}  // namespace sudoku::gardentest

