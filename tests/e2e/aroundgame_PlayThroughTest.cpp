// Whole games as a player plays them on a fresh data folder, by taps only: New Game on the home
// page, the difficulty choice, the board filled through the pad up to the result page and the
// next game; a game lost on its third mistake with its second chance; pause with resume and
// restart. Pictures of the play page under its pause and game-over pop-ups, Day and Night.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "analytics/AnalyticsLogger.h"
#include "platform/MgrUMP.h"
#include "play/model/SudokuGame.h"
#include "play/page/PageCorePlay.h"
#include "play/popups/PopGameOver.h"
#include "play/popups/PopPause.h"
#include "play/tools/CtrNumBtns.h"
#include "runtime/screen/Screen.h"
#include "screen/ScreenAdapter.h"
#include "play/result/PageResult.h"
#include "play/services/GameManager.h"
#include "play/start/AroundGame.h"
#include "play/services/MgrSaveGame.h"
#include "play/start/UIDifficultySelect.h"
#include "storage/MgrStatistics.h"
#include "runtime/input/EventHandlers.h"
#include "store/CtrPopStore.h"
#include "store/MgrProp.h"
#include "store/PopStore.h"
#include "tests/e2e/AroundGameScreens.h"
#include "tests/shell/ShellFixture.h"
#include "ui/pages/PageMain.h"
#include "ui/theme/SafeArea.h"

namespace sudoku::shelltest {
namespace {

constexpr const char* Home = "UIRoot/CanvasPage/PageMain/PageHome/Bottom/";
constexpr const char* Play = "UIRoot/CanvasPage/PageCorePlay/";

struct PlayThrough : ::testing::Test {
    GameRun run;

    PlayThrough() {
        run.store->setInt(PrivacyConsent::Key_Privacy, 1);
        run.store->setInt(platform::MgrUMP::Key_Consent, 1);
        run.start();
        EXPECT_TRUE(d().waitUntil([&] { return Main::Inited() && ui().GetTopPage() == ui().FindPanel<PageMain>() && idle(); },
                                  10.0, "main page"));
        run.h.stepSeconds(0.5);
    }

    testsupport::Driver& d() { return *run.d; }
    UIManager& ui() { return UIManager::Instance(); }
    bool idle() { return !MgrInput::block() && !UIDifficultySelect::UIAniPlaying(); }
    PageCorePlay& page() { return *ui().FindPanel<PageCorePlay>(); }
    SudokuGame& game() { return *page().CurGame; }
    int seconds() { return game().Time().ToSeconds(); }
    bool playing() {
        PageCorePlay* p = ui().FindPanel<PageCorePlay>();
        return p && ui().GetTopPage() == p && p->CurGame && p->CurGame == GameManager::Instance().CurGame && !p->AniPlaying() &&
               idle();
    }
    // The difficulty choice is open: the button of a choice starts its game on the play page.
    bool choose(const char* button) {
        if (!d().waitUntil([&] { return ui().GetThrowaway() == ui().FindPanel<UIDifficultySelect>() && idle(); }, 2.0, "choice"))
            return false;
        const SudokuGame* before = GameManager::Instance().CurGame.get();
        if (!d().tap(std::string(Choice) + button)) return false;
        return d().waitUntil([&] { return playing() && &game() != before; }, 5.0, "the new game on the play page") &&
               (d().stepSeconds(1.0), true);
    }
    std::string cell(int index) {
        return std::string(Play) + "Center/Panel/Board9/Grid/RowParent/Block" + std::to_string(index) + "/bg/ClickAera";
    }
    std::string pad(int digit) { return std::string(Play) + "Center/NumBtnsGroup/NumBtns9/NumBtn" + std::to_string(digit); }
    int firstEmpty() {
        for (int i = 0; i < game().CellCount(); ++i)
            if (game().GetNum(i) == 0) return i;
        return -1;
    }
    // A wrong digit into an empty cell, through the board and the pad. The digit is one the
    // board still needs: the pad hides the button of a digit that is complete.
    bool mistake() {
        const int index = firstEmpty();
        if (index < 0) return false;
        int wrong = 0;
        for (int n = 1; n <= 9 && !wrong; ++n)
            if (n != game().GetAns(index) && game().GetRestRight(n) > 0) wrong = n;
        return wrong > 0 && d().tap(cell(index)) && d().tap(pad(wrong));
    }
    void shoot(const std::string& name) {
        const auto dir = std::filesystem::path(SUDOKU_BINARY_DIR) / "screenshots" / "aroundgame";
        std::filesystem::create_directories(dir);
        EXPECT_TRUE(d().screenshot(dir / (name + ".png")));
    }
    // The pop-up over the play page in the Day and the Night theme, back in Day afterwards.
    void shootDayAndNight(const std::string& name) {
        for (auto [theme, label] : {std::pair{ThemeId::Day, "Day"}, std::pair{ThemeId::Night, "Night"}}) {
            ui().ChangeThemeAll(theme);
            d().stepSeconds(0.3);
            shoot(name + "_" + label);
        }
        ui().ChangeThemeAll(ThemeId::Day);
        d().stepSeconds(0.1);
    }
};

TEST_F(PlayThrough, ANineByNineGameWonThroughThePadShowsItsResultAndLeadsToTheNextGame) {
    ASSERT_TRUE(d().tap(std::string(Home) + "NewGameBtn"));
    ASSERT_TRUE(choose("Easy"));
    ASSERT_EQ(game().BoardType(), SudokuType::Nine);
    ASSERT_EQ(game().DiffID(), Difficulty::Easy);
    d().stepSeconds(3.0);
    // Every empty cell gets its answer, the cell first and then the digit on the pad.
    for (int index = firstEmpty(); index >= 0 && ui().GetTopPage() == &page(); index = firstEmpty()) {
        ASSERT_TRUE(d().tap(cell(index))) << index;
        ASSERT_TRUE(d().tap(pad(game().GetAns(index)))) << index;
        ASSERT_EQ(game().GetNum(index), game().GetAns(index)) << index;
    }
    const std::string time = game().Time().ToTimeString();
    EXPECT_GE(game().Time().ToSeconds(), 3);
    EXPECT_EQ(game().Mistakes(), 0);
    ASSERT_TRUE(d().waitUntil([&] { return ui().GetTopPage() == ui().FindPanel<PageResult>() && idle(); }, 6.0, "result page"));
    d().stepSeconds(2.5);
    EXPECT_EQ(d().text(std::string(Result) + "CenterB/InfoGrid/Time/value"), time);
    EXPECT_EQ(d().text(std::string(Result) + "CenterB/InfoGrid/Difficulty/value"), "Easy");
    EXPECT_EQ(MgrStatistics::Instance().GetStatistic(StatisticType::Or_Easy).winCount, 1);
    shoot("PlayThrough_Result_Day");

    ASSERT_TRUE(d().tap(std::string(Result) + "Bottom/newGame/newGameBtn"));
    ASSERT_TRUE(choose("Medium"));
    EXPECT_EQ(game().DiffID(), Difficulty::Medium);
    EXPECT_EQ(game().Mistakes(), 0);
    EXPECT_GE(firstEmpty(), 0);
}

// The biggest board from the home page to its result by taps alone, on the page it started on:
// New Game, the 16x16 choice, every empty cell tapped and its digit tapped on the pad, the pad
// turned by its page dots whenever the digit is on the other page. Once the auto-complete button
// has slid in, every digit of both pad pages still takes its tap (the cells whose answer is the
// last letter are played first, so that its button is tapped with the button showing), and the
// last cell is filled by the auto-complete button.
TEST_F(PlayThrough, ASixteenBySixteenGameIsPlayedToItsResultByTapsAlone) {
    run.store->setInt(PageCorePlay::SWIPE_HINT_KEY, 1);  // a player who has seen the swipe demonstration
    ASSERT_TRUE(d().tap(std::string(Home) + "NewGameBtn"));
    ASSERT_TRUE(choose("1616"));
    ASSERT_EQ(game().BoardType(), SudokuType::Sixteen);
    const std::string board = std::string(Play) + "Center/Panel/Board16/Grid/RowParent/Block";
    const std::string pad = std::string(Play) + "Center/NumBtnsGroup/NumBtns16/";
    const std::string autoComplete = std::string(Play) + "Center/AutoComplete";
    CtrNumBtns* numbers = page().CurNumBtns();
    ASSERT_NE(numbers, nullptr);
    auto button = [&](int digit) {
        return pad + "Viewport/Content/Content" + (digit <= 9 ? "1" : "2") + "/NumBtn" + std::to_string(digit);
    };
    // The pad's page is turned by its dot, and the digits are tapped once it has come to rest
    // (a page whose last digit was just placed turns away by itself).
    auto turnTo = [&](int onPage) {
        if (numbers->Page() != onPage && !d().tap(pad + "Page" + std::to_string(onPage))) return false;
        const float width = d().find(pad)->rectTransform().rect().width;
        return d().waitUntil(
            [&] {
                const float x = d().find(pad + "Viewport/Content")->rectTransform().anchoredPosition().x;
                return numbers->Page() == onPage && std::abs(x + static_cast<float>(onPage) * width) < 0.5f && !MgrInput::block();
            },
            2.0, "the pad's page");
    };
    auto empties = [&] {
        std::vector<int> cells;
        for (int i = 0; i < game().CellCount(); ++i)
            if (game().GetNum(i) == 0) cells.push_back(i);
        return cells;
    };
    int placed = 0;
    int lettersTappedBesideAutoComplete = 0;
    bool padChecked = false;
    for (std::vector<int> left = empties(); left.size() > 1 && ui().GetTopPage() == &page(); left = empties()) {
        const bool offered = d().isActive(autoComplete) && !page().IsAutoCompleting;
        if (offered && !padChecked) {
            // Wait for the slide to end, then look at every button the pad still shows on both pages.
            ASSERT_TRUE(d().waitUntil([&] { return !MgrInput::block(); }, 2.0, "input free"));
            d().stepSeconds(0.5);
            for (int onPage : {0, 1}) {
                const bool any = std::any_of(left.begin(), left.end(), [&](int i) { return (game().GetAns(i) >= 10) == (onPage == 1); });
                if (!any) continue;
                ASSERT_TRUE(turnTo(onPage)) << "the dot of page " << onPage;
                for (int digit = onPage == 0 ? 1 : 10; digit <= (onPage == 0 ? 9 : 16); ++digit) {
                    const bool needed = std::any_of(left.begin(), left.end(), [&](int i) { return game().GetAns(i) == digit; });
                    if (needed) {
                        EXPECT_EQ(d().objectUnder(button(digit)), d().find(button(digit))) << "digit " << digit << " is covered";
                    }
                }
            }
            padChecked = true;
            // In every window shape the button keeps clear of the pad's area.
            for (const auto& [w, h] : std::initializer_list<std::pair<int, int>>{
                     {540, 960}, {720, 1280}, {1080, 2400}, {768, 1024}, {1200, 700}, {1440, 900}}) {
                runtime::Screen::setWindowSize(w, h);
                run.h.stepSeconds(0.3);
                (void)d().pixel(0, 0);  // a drawn frame lays the canvases out for the new size
                const runtime::Rect a = d().find(autoComplete)->rectTransform().worldBounds();
                const runtime::Rect p = d().find(pad)->rectTransform().worldBounds();
                const bool apart = a.x >= p.x + p.width || p.x >= a.x + a.width || a.y >= p.y + p.height || p.y >= a.y + a.height;
                EXPECT_TRUE(apart) << w << "x" << h << ": the auto-complete button lies over the pad";
            }
            runtime::Screen::setWindowSize(540, 960);
            run.h.stepSeconds(0.3);
            (void)d().pixel(0, 0);
            shoot("PlayThrough_AutoCompleteBesidePad16_Day");
        }
        int index = left.front();
        if (offered) {
            for (int i : left)
                if (game().GetAns(i) == 16) index = i;
        }
        const int digit = game().GetAns(index);
        ASSERT_TRUE(d().tap(board + std::to_string(index) + "/bg/ClickAera")) << index;
        ASSERT_TRUE(turnTo(digit <= 9 ? 0 : 1)) << "the pad's page for " << digit;
        ASSERT_TRUE(d().tap(button(digit))) << index << " digit " << digit << (offered ? " beside the auto-complete button" : "");
        ASSERT_EQ(game().GetNum(index), digit) << index;
        if (offered && digit >= 10) ++lettersTappedBesideAutoComplete;
        ++placed;
    }
    EXPECT_TRUE(padChecked) << "the auto-complete button never slid in";
    EXPECT_GT(lettersTappedBesideAutoComplete, 0);
    ASSERT_TRUE(d().waitUntil([&] { return !MgrInput::block(); }, 2.0, "input free"));
    d().stepSeconds(0.5);
    ASSERT_TRUE(d().tap(autoComplete)) << "with " << placed << " placed";
    EXPECT_GT(placed, 50);
    EXPECT_EQ(game().Mistakes(), 0);
    ASSERT_TRUE(d().waitUntil([&] { return ui().GetTopPage() == ui().FindPanel<PageResult>() && idle(); }, 8.0, "result page"));
    d().stepSeconds(2.5);
    EXPECT_EQ(d().text(std::string(Result) + "CenterB/InfoGrid/Difficulty/value"), "16×16");
    // Its lowest button, the video's "+105", keeps above the banner's band.
    runtime::GameObject* video = d().find(std::string(Result) + "Bottom/newGame/newGameADBtn");
    ASSERT_TRUE(video && video->activeInHierarchy());
    const float scale = d().find("UIRoot")->rectTransform().localScale().y;
    ASSERT_GT(ScreenAdapter::AdBannerHeight, 0.0f);
    EXPECT_GE(video->rectTransform().worldBounds().y / scale, ScreenAdapter::AdBannerHeight - 0.5f);
    shoot("PlayThrough_Result16_Day");
}

// In every window shape nothing a player can tap on the pages that show the banner lies in the
// banner's band at the bottom of the screen: the result page of a 16x16 win (its lowest button
// is the video's "+105") and the store opened from it, whose list ends above the band.
struct BannerBand : ::testing::Test {
    ~BannerBand() override {
        runtime::Screen::reset();
        SafeArea::Reset();
        ScreenAdapter::Reset();
    }
};

TEST_F(BannerBand, TheResultPageAndTheStoreKeepEveryTapAboveTheBannerInEveryWindowShape) {
    struct Shape {
        int width, height;
        float dpi;
        runtime::ScreenRect safe;
    };
    const Shape shapes[] = {
        {1080, 1920, 160, {0, 0, 1080, 1920}}, {540, 960, 160, {0, 0, 540, 960}},
        {720, 1280, 320, {0, 0, 720, 1280}},
        // A tall phone with a notch at the top and a gesture bar at the bottom.
        {1080, 2340, 420, {0, 80, 1080, 2160}},
        {1200, 700, 160, {0, 0, 1200, 700}},
        // A dense short window: the banner's band is over a fifth of the page's height, and the
        // buttons kept clear of it would come over the rewards.
        {1200, 700, 480, {0, 0, 1200, 700}},
    };
    for (const Shape& shape : shapes) {
        SCOPED_TRACE(testing::Message() << shape.width << " x " << shape.height << " at " << shape.dpi);
        runtime::Screen::reset();
        runtime::Screen::setSize(shape.width, shape.height);
        runtime::Screen::setDpi(shape.dpi);
        runtime::Screen::setSafeArea(shape.safe);
        SafeArea::Reset();
        testsupport::Harness::Options options;
        options.rootSize = {static_cast<float>(shape.width), static_cast<float>(shape.height)};
        auto run = std::make_unique<GameRun>(std::filesystem::path{}, options);
        run->store->setInt(PrivacyConsent::Key_Privacy, 1);
        run->store->setInt(platform::MgrUMP::Key_Consent, 1);
        run->start();
        testsupport::Driver& d = *run->d;
        UIManager& ui = UIManager::Instance();
        auto idle = [&] { return !MgrInput::block() && !UIDifficultySelect::UIAniPlaying(); };
        ASSERT_TRUE(d.waitUntil([&] { return Main::Inited() && ui.GetTopPage() == ui.FindPanel<PageMain>() && idle(); }, 10.0,
                                "main page"));
        GameManager& games = GameManager::Instance();
        games.StartSixteenGame();
        ASSERT_TRUE(d.waitUntil([&] { return games.CurGame && ui.GetTopPage() == ui.FindPanel<PageCorePlay>(); }, 10.0, "a game"));
        d.stepSeconds(1.0);
        std::shared_ptr<SudokuGame> won = games.CurGame;
        games.FinishWonGame();
        AroundGame::OpenResult(won);
        ASSERT_TRUE(d.waitUntil([&] { return ui.GetTopPage() == ui.FindPanel<PageResult>() && idle(); }, 8.0, "result page"));
        d.stepSeconds(2.5);

        const float scale = d.find("UIRoot")->rectTransform().localScale().y;
        const float band = ScreenAdapter::AdBannerHeight;
        ASSERT_GT(band, 0.0f);
        auto lowerEdge = [&](runtime::GameObject* o) { return o->rectTransform().worldBounds().y / scale; };
        // Every control that takes a tap under `root`, apart from those inside `clipped` (a list's
        // rows are seen and tapped only inside its viewport).
        auto checkTaps = [&](runtime::GameObject* root, runtime::GameObject* clipped, const char* where) {
            ASSERT_NE(root, nullptr) << where;
            int seen = 0;
            for (runtime::PointerClickHandler* handler : root->getComponentsInChildren<runtime::PointerClickHandler>()) {
                auto* component = dynamic_cast<runtime::Component*>(handler);
                if (!component) continue;
                runtime::GameObject* o = component->gameObject();
                bool inside = false;
                for (runtime::GameObject* up = o; clipped && up && !inside; up = up->parent()) inside = up == clipped;
                if (inside) continue;
                ++seen;
                EXPECT_GE(lowerEdge(o), band - 0.5f) << where << ": " << o->path() << " in the banner's band";
            }
            EXPECT_GT(seen, 0) << where;
        };
        runtime::GameObject* video = d.find(std::string(Result) + "Bottom/newGame/newGameADBtn");
        ASSERT_TRUE(video && video->activeInHierarchy()) << "the video's button, the lowest";
        checkTaps(d.find("UIRoot/CanvasPage/PageResult"), nullptr, "result page");
        // Risen above the band, the buttons still leave the rewards and the day's wins in sight.
        runtime::GameObject* newGame = d.find(std::string(Result) + "Bottom/newGame/newGameBtn");
        ASSERT_NE(newGame, nullptr);
        const runtime::Rect buttons = newGame->rectTransform().worldBounds();
        for (const char* shown : {"CenterB/Reward", "CenterB/DailyProgress/boxs"}) {
            runtime::GameObject* o = d.find(std::string(Result) + shown);
            ASSERT_TRUE(o && o->activeInHierarchy()) << shown;
            EXPECT_GE(lowerEdge(o), (buttons.y + buttons.height) / scale - 0.5f) << shown << " under the buttons";
        }
        // The coin and sunshine bar sits below a notch, and the crown below the bar.
        runtime::GameObject* top = d.find(std::string(Result) + "Top");
        runtime::GameObject* coinBar = d.find(std::string(Result) + "Top/PlayerCoinAdd");
        runtime::GameObject* crown = d.find(std::string(Result) + "CenterT/stuff");
        ASSERT_TRUE(top && coinBar && crown);
        const runtime::Rect topRect = top->rectTransform().worldBounds(), coinRect = coinBar->rectTransform().worldBounds();
        const float safeTop = shape.safe.y + shape.safe.height;
        EXPECT_NEAR(topRect.y + topRect.height, safeTop, 0.5f) << "the top bar hangs from the notch's lower edge";
        EXPECT_LE(coinRect.y + coinRect.height, safeTop + 0.5f) << "the coin bar under the notch";
        const runtime::Rect crownRect = crown->rectTransform().worldBounds();
        EXPECT_LE(crownRect.y + crownRect.height, topRect.y + 0.5f) << "the crown under the top bar";
        const std::string name = std::to_string(shape.width) + "x" + std::to_string(shape.height) + "_" +
                                 std::to_string(static_cast<int>(shape.dpi));
        const auto dir = std::filesystem::path(SUDOKU_BINARY_DIR) / "screenshots" / "aroundgame";
        std::filesystem::create_directories(dir);
        EXPECT_TRUE(d.screenshot(dir / ("BannerBand_Result_" + name + ".png")));
        ui.ChangeThemeAll(ThemeId::Night);
        d.stepSeconds(0.3);
        EXPECT_TRUE(d.screenshot(dir / ("BannerBand_Result_" + name + "_Night.png")));
        ui.ChangeThemeAll(ThemeId::Day);
        d.stepSeconds(0.1);

        // The store from the result page's coin bar.
        ASSERT_TRUE(d.tap(std::string(Result) + "Top/PlayerCoinAdd"));
        ASSERT_TRUE(d.waitUntil([&] { return dynamic_cast<PopStore*>(ui.GetTopPop()) && idle(); }, 5.0, "store"));
        d.stepSeconds(1.0);
        auto* store = dynamic_cast<PopStore*>(ui.GetTopPop());
        ASSERT_TRUE(store && store->ctrPopStore() && store->ctrPopStore()->viewPort);
        runtime::GameObject* viewport = store->ctrPopStore()->viewPort.get();
        EXPECT_GE(lowerEdge(viewport), band - 0.5f) << "the store's list ends above the band";
        checkTaps(store->panel(), viewport, "store");
        EXPECT_TRUE(d.screenshot(dir / ("BannerBand_Store_" + name + ".png")));
        run.reset();
    }
}

TEST_F(PlayThrough, TheThirdMistakeOffersASecondChanceAndPauseKeepsTheClockOrRestartsTheGame) {
    ASSERT_TRUE(d().tap(std::string(Home) + "NewGameBtn"));
    ASSERT_TRUE(choose("Easy"));
    const int lives = game().RestLives();
    ASSERT_EQ(lives, 3);
    for (int i = 1; i <= lives; ++i) {
        ASSERT_TRUE(mistake()) << i;
        EXPECT_EQ(game().Mistakes(), i);
    }
    ASSERT_TRUE(d().waitUntil([&] { return ui().GetTopPop() == ui().FindPanel<PopGameOver>() && idle(); }, 3.0, "game over"));
    d().stepSeconds(0.5);
    EXPECT_EQ(MgrSaveGame::OrdinaryGameState(), static_cast<int>(SaveState::UnComplete_Fail));
    shootDayAndNight("PlayThrough_GameOver");

    // Second chance for coins: the same board goes on with one more life and its clock running.
    PropItem& coins = MgrProp::Instance().GetItem(PropType::Coin);
    if (coins.itemCount() < PopGameOver::SecondChanceCost()) coins.Add(PopGameOver::SecondChanceCost());
    const int coinsBefore = coins.itemCount();
    const int wrongAt = firstEmpty();
    ASSERT_TRUE(d().tap(std::string(Over) + "Center/NotVIP/PurchaseSecondChance"));
    ASSERT_TRUE(d().waitUntil([&] { return ui().GetTopPop() == nullptr && playing(); }, 3.0, "board again"));
    EXPECT_EQ(coins.itemCount(), coinsBefore - PopGameOver::SecondChanceCost());
    EXPECT_EQ(game().RestLives(), 1);
    EXPECT_EQ(game().Mistakes(), lives - 1);
    EXPECT_EQ(game().GameState, GameStateType::Playing);
    EXPECT_EQ(firstEmpty(), wrongAt);
    EXPECT_EQ(MgrSaveGame::OrdinaryGameState(), static_cast<int>(SaveState::UnComplete_Normal));
    int at = seconds();
    d().stepSeconds(2.0);
    EXPECT_GE(seconds(), at + 1);
    // The next digit is taken: the second chance left a live board.
    const int index = firstEmpty();
    ASSERT_TRUE(d().tap(cell(index)));
    ASSERT_TRUE(d().tap(pad(game().GetAns(index))));
    EXPECT_EQ(game().GetNum(index), game().GetAns(index));

    // Pause: the clock stands under the pop-up and goes on from there after Resume.
    ASSERT_TRUE(d().tap(std::string(Play) + "Top/pauseBtn"));
    ASSERT_TRUE(d().waitUntil([&] { return ui().GetTopPop() == ui().FindPanel<PopPause>() && idle(); }, 2.0, "pause"));
    at = seconds();
    shootDayAndNight("PlayThrough_Pause");
    d().stepSeconds(3.0);
    EXPECT_EQ(seconds(), at);
    EXPECT_EQ(d().text(std::string(Pause) + "Center/InfoBG/TimeItem/TimeTxt"), game().Time().ToTimeString());
    ASSERT_TRUE(d().tap(std::string(Pause) + "Bottom/Resume"));
    ASSERT_TRUE(d().waitUntil([&] { return ui().GetTopPop() == nullptr && playing(); }, 2.0, "resumed"));
    d().stepSeconds(2.0);
    EXPECT_GE(seconds(), at + 1);
    EXPECT_LE(seconds(), at + 3);
    // The back key over the pause pop-up does nothing: the pop-up stays with the clock held, and
    // no event goes out; only Resume goes on.
    ASSERT_TRUE(d().tap(std::string(Play) + "Top/pauseBtn"));
    ASSERT_TRUE(d().waitUntil([&] { return ui().GetTopPop() == ui().FindPanel<PopPause>() && idle(); }, 2.0, "pause"));
    at = seconds();
    // Outlives the test in the hub; it stops recording when the test is done with it.
    auto sent = std::make_shared<std::vector<std::string>>();
    auto recording = std::make_shared<bool>(true);
    EventListenerHub::Instance().Listener.add([sent, recording](const std::string& name, const std::vector<EventParam>&) {
        if (*recording) sent->push_back(name);
    });
    d().pressBack();
    d().stepSeconds(2.0);
    EXPECT_EQ(ui().GetTopPop(), ui().FindPanel<PopPause>());
    EXPECT_TRUE(d().isActive(std::string(Pause) + "Bottom/Resume"));
    EXPECT_EQ(ui().GetTopPage(), &page());
    EXPECT_EQ(seconds(), at);
    EXPECT_EQ(*sent, std::vector<std::string>{});
    *recording = false;
    ASSERT_TRUE(d().tap(std::string(Pause) + "Bottom/Resume"));
    ASSERT_TRUE(d().waitUntil([&] { return ui().GetTopPop() == nullptr && playing(); }, 2.0, "resumed"));
    d().stepSeconds(2.0);
    EXPECT_GE(seconds(), at + 1);

    // Pause and Restart: the same puzzle from its start, the restart in the game's record, the
    // statistics unchanged, and the board takes digits again.
    const auto id = game().Id();
    const int ended = MgrStatistics::Instance().GetTotal().endgameCount;
    ASSERT_TRUE(d().tap(std::string(Play) + "Top/pauseBtn"));
    ASSERT_TRUE(d().waitUntil([&] { return ui().GetTopPop() == ui().FindPanel<PopPause>() && idle(); }, 2.0, "pause"));
    ASSERT_TRUE(d().tap(std::string(Pause) + "Bottom/ReStart"));
    ASSERT_TRUE(d().waitUntil([&] { return ui().GetTopPop() == nullptr && playing(); }, 3.0, "restarted"));
    EXPECT_EQ(game().Id(), id);
    EXPECT_EQ(game().Mistakes(), 0);
    EXPECT_EQ(game().RestLives(), 3);
    EXPECT_EQ(game().GetNum(index), 0);
    EXPECT_LE(seconds(), 1);
    EXPECT_EQ(game().CompleteInfo.pauseRestart, 1);
    EXPECT_EQ(MgrStatistics::Instance().GetTotal().endgameCount, ended);
    EXPECT_EQ(MgrSaveGame::OrdinaryGameState(), static_cast<int>(SaveState::UnComplete_Normal));
    d().stepSeconds(1.0);
    ASSERT_TRUE(d().tap(cell(index)));
    ASSERT_TRUE(d().tap(pad(game().GetAns(index))));
    EXPECT_EQ(game().GetNum(index), game().GetAns(index));
}

}  // namespace
}  // namespace sudoku::shelltest
