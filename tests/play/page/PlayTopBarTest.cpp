// The play page's top bar and layout as the player meets them: the coin bar with its "+" that
// opens the store, and the board, tools and pad placed for every window shape.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "analytics/AnalyticsLogger.h"
#include "runtime/screen/Screen.h"
#include "runtime/ui/graphics/CanvasScaler.h"
#include "screen/ScreenAdapter.h"
#include "store/MgrProp.h"
#include "store/PopStore.h"
#include "ui/pages/PageSetting.h"
#include "tests/play/page/PlayFixture.h"

namespace sudoku::testplay {
namespace {

struct TopBar : PlayFixture {
    struct Logged {
        std::string name;
        std::vector<EventParam> params;
    };
    std::vector<Logged> events;
    TopBar() {
        EventListenerHub::Instance().Listener.add(
            [this](const std::string& name, const std::vector<EventParam>& params) { events.push_back({name, params}); });
    }
    ~TopBar() override { EventListenerHub::Reset(); }
    std::vector<Logged> Named(const std::string& name) const {
        std::vector<Logged> out;
        for (const Logged& e : events)
            if (e.name == name) out.push_back(e);
        return out;
    }
    static std::string Bar() { return std::string(Page) + "/Top/PlayerCoinAdd"; }
};

TEST_F(TopBar, TheCoinBarShowsTheBalanceAndItsPlusOpensTheStoreNamingTheGameSource) {
    MgrProp::Instance().GetItem(PropType::Coin).Add(340);
    struct Case {
        const char* what;
        std::function<void()> start;
        std::int64_t source;
    };
    GameManager& flow = GameManager::Instance();
    const Case cases[] = {
        {"ordinary", [&] { flow.StartBankGame(SudokuType::Nine, Difficulty::Easy, -1); }, 3},
        {"daily", [&] { flow.StartDailyGame(2026, 3, 7); }, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.start();
        ASSERT_TRUE(d().waitUntil([&] { return PageUp() && static_cast<std::int64_t>(game().SourceID()) == c.source; }, 5.0, "game"));
        ASSERT_TRUE(d().isActive(Bar()));
        EXPECT_EQ(d().text(Bar() + "/Count"), std::to_string(MgrProp::Instance().GetCoin()));
        events.clear();
        // The player's finger on the "+" (the whole bar takes the tap).
        const auto plus = d().screenCentre(Bar() + "/Add");
        ASSERT_TRUE(plus);
        d().tapAt(*plus);
        h().stepSeconds(0.6);
        const auto taps = Named("CL_CB_GA");
        ASSERT_EQ(taps.size(), 1u);
        EXPECT_EQ(taps[0].params, (std::vector<EventParam>{{"SourceID", c.source}}));
        EXPECT_TRUE(Named("CL_CB_HO").empty());
        ASSERT_NE(dynamic_cast<PopStore*>(UIManager::Instance().GetTopPop()), nullptr);
        UIManager::Instance().ClosePop<PopStore>();
        ASSERT_TRUE(d().waitUntil([] { return UIManager::Instance().GetTopPop() == nullptr; }, 3.0, "store closed"));
    }
    // The balance follows a purchase made while the game is on screen.
    MgrProp::Instance().GetItem(PropType::Coin).Spend(100);
    h().step(2);
    EXPECT_EQ(d().text(Bar() + "/Count"), std::to_string(MgrProp::Instance().GetCoin()));
}


// On every window shape the board, tools and pad keep clear of each other, of the top bar and of
// the banner, and off the reference screen the board's panel sits halfway between the top bar
// and the tools.
struct WindowShapes : ::testing::Test {
    std::unique_ptr<PlayRun> run;
    ~WindowShapes() override {
        run.reset();
        runtime::Screen::reset();
        ScreenAdapter::Reset();
    }
    // Bounds in canvas units, measured from the screen's lower edge.
    static runtime::Rect Units(runtime::GameObject* o, float scale) {
        const runtime::Rect r = o->rectTransform().worldBounds();
        return {r.x / scale, r.y / scale, r.width / scale, r.height / scale};
    }
};

TEST_F(WindowShapes, TheBoardToolsAndPadKeepClearOfEachOtherAndOfTheBanner) {
    struct Shape {
        int width, height;
        float dpi;
        bool standard;
        runtime::ScreenRect safe{};  // empty: the whole screen
    };
    const Shape shapes[] = {
        {1080, 1920, 160, true}, {540, 960, 160, false}, {720, 1280, 320, false},
        {1080, 2340, 420, false}, {1200, 700, 160, false},
        // A tall phone with a notch at the top and a gesture bar at the bottom.
        {1080, 2340, 420, false, {0, 80, 1080, 2160}},
        // A dense wide window: the banner is taller than the space under the pad.
        {1200, 700, 480, false},
    };
    for (const Shape& shape : shapes) {
        SCOPED_TRACE(testing::Message() << shape.width << " x " << shape.height << " at " << shape.dpi
                                        << (shape.safe.width > 0 ? " with a notch" : ""));
        run.reset();
        runtime::Screen::reset();
        run = std::make_unique<PlayRun>(std::filesystem::path{}, [&] {
            runtime::Screen::setSize(shape.width, shape.height);
            runtime::Screen::setDpi(shape.dpi);
            if (shape.safe.width > 0) runtime::Screen::setSafeArea(shape.safe);
            ScreenAdapter::ApplyScreenAdaptation();
        });
        ASSERT_EQ(ScreenAdapter::IsStandardScreen, shape.standard);
        testsupport::Driver& d = *run->driver;
        PageCorePlay& page = UIManager::Instance().GetOrAddPanel<PageCorePlay>();
        for (SudokuType type : {SudokuType::Nine, SudokuType::Sixteen}) {
            SCOPED_TRACE(static_cast<int>(type));
            GameManager& flow = GameManager::Instance();
            if (type == SudokuType::Nine) flow.StartBankGame(type, Difficulty::Hard, -1);
            else flow.StartSixteenGame();
            ASSERT_TRUE(d.waitUntil([&] { return page.CurGame && page.CurGame->BoardType() == type && !page.AniPlaying() && !MgrInput::block(); },
                                    5.0, "game"));
            runtime::GameObject* root = d.find("UIRoot");
            const float scale = root->rectTransform().localScale().y;
            const float canvasHeight = static_cast<float>(shape.height) / scale;
            auto at = [&](const std::string& path) {
                runtime::GameObject* o = d.find(std::string(Page) + "/" + path);
                EXPECT_NE(o, nullptr) << path;
                return o ? Units(o, scale) : runtime::Rect{};
            };
            const std::string n = std::to_string(page.CurGame->Size());
            const runtime::Rect top = at("Top"), panel = at("Center/Panel"), board = at("Center/Panel/Board" + n),
                                tools = at("Center/Tools"), pads = at("Center/NumBtnsGroup");
            const runtime::Rect lowest = type == SudokuType::Sixteen ? at("Center/NumBtnsGroup/NumBtns16/Page0")
                                                                     : at("Center/NumBtnsGroup/NumBtns9/NumBtn1");
            EXPECT_LE(top.y + top.height, canvasHeight + 0.5f);
            EXPECT_LE(board.y + board.height, top.y + 0.5f) << "board under the top bar";
            EXPECT_GE(board.y, tools.y + tools.height - 0.5f) << "board above the tools";
            EXPECT_GE(tools.y, pads.y + pads.height - 0.5f) << "tools above the pad";
            EXPECT_GE(lowest.y, ScreenAdapter::AdBannerHeight - 0.5f) << "pad above the banner";
            // Every line between two cells keeps at least a screen pixel, across and down.
            const int size = page.CurGame->Size();
            auto backing = [&](int index) {
                return page.Cell(index)->gameObject()->find("bg")->rectTransform().worldBounds();
            };
            for (int i = 0; i + 1 < size; ++i) {
                const runtime::Rect left = backing(i), right = backing(i + 1);
                EXPECT_GE(right.x - (left.x + left.width), 1.0f) << "line after column " << i;
                const runtime::Rect upper = backing(i * size), lower = backing((i + 1) * size);
                EXPECT_GE(upper.y - (lower.y + lower.height), 1.0f) << "line after row " << i;
            }
            if (!shape.standard) {
                const float above = top.y - (panel.y + panel.height), below = panel.y - (tools.y + tools.height);
                EXPECT_NEAR(above, below, 1.0f) << "panel halfway";
            }
            run->h.stepSeconds(0.6);
            const std::filesystem::path dir = std::filesystem::path(SUDOKU_BINARY_DIR) / "screenshots" / "play";
            std::filesystem::create_directories(dir);
            d.screenshot(dir / ("shape_" + std::to_string(shape.width) + "x" + std::to_string(shape.height) + "_" +
                                std::to_string(static_cast<int>(shape.dpi)) + (shape.safe.width > 0 ? "_notch_" : "_") + n + ".png"));
            UIManager::Instance().Back(UIParam(&page));
            run->h.stepSeconds(0.8);
        }
    }
}

// The cells of a 9x9 board lie as a player counts them: 114 apart inside a box, 117 across a
// box edge, the board's own edge as wide as the gap between boxes.
TEST_F(PlayFixture, NineByNineCellsLieOnTheBoardsGrid) {
    ASSERT_TRUE(StartGame(SudokuType::Nine));
    auto x = [&](int index) { return page().Cell(index)->gameObject()->rectTransform().anchoredPosition().x; };
    auto y = [&](int index) { return page().Cell(index)->gameObject()->rectTransform().anchoredPosition().y; };
    const float row0[] = {61, 175, 289, 406, 520, 634, 751, 865, 979};
    for (int c = 0; c < 9; ++c) EXPECT_FLOAT_EQ(x(c), row0[c]) << c;
    EXPECT_FLOAT_EQ(y(0), -61);
    EXPECT_FLOAT_EQ(y(0) - y(9), 114);
    EXPECT_FLOAT_EQ(y(18) - y(27), 117);
    runtime::GameObject* board = d().find(std::string(Page) + "/Center/Panel/Board9/Grid");
    ASSERT_NE(board, nullptr);
    EXPECT_FLOAT_EQ(board->rectTransform().sizeDelta().x, 1040);
}

}  // namespace
}  // namespace sudoku::testplay

namespace sudoku::testplay {
namespace {

// The tutorial game is played without a banner: not when its page shows, nor when it comes back
// from a page over it; the next ordinary game has the banner again.
TEST_F(PlayFixture, TheTutorialGameNeverAsksForTheBanner) {
    auto banner = std::make_shared<std::vector<bool>>();
    PlayLinks::SetBannerShown = [banner](bool on) { banner->push_back(on); };
    GameManager::Instance().StartGuideGame(false);
    ASSERT_TRUE(d().waitUntil([&] { return PageUp() && game().SourceID() == PuzzleSource::Guide; }, 5.0, "tutorial game"));
    h().stepSeconds(0.5);
    ASSERT_TRUE(d().tap(std::string(Page) + "/Top/settingBtn"));
    ASSERT_TRUE(d().waitUntil([] { return dynamic_cast<PageSetting*>(UIManager::Instance().GetTopPage()) != nullptr && !MgrInput::block(); },
                              3.0, "the settings"));
    UIManager::Instance().Back(UIManager::Instance().GetTopPage());
    ASSERT_TRUE(d().waitUntil([&] { return PageUp(); }, 3.0, "back in the tutorial"));
    h().stepSeconds(0.5);
    EXPECT_EQ(std::count(banner->begin(), banner->end(), true), 0);
    UIManager::Instance().Back(UIParam(&page()));
    h().stepSeconds(0.8);
    banner->clear();
    ASSERT_TRUE(StartGame(SudokuType::Nine));
    EXPECT_EQ(std::count(banner->begin(), banner->end(), true), 1);
}

// The settings opened from a game say the hide-completed-digits line for that game's board.
TEST_F(PlayFixture, TheSettingsSayTheHideDigitLineForTheBoardInPlay) {
    const std::string info = "UIRoot/CanvasPage/PageSetting/Scroll View/Viewport/Content/AutoHideNum/Info";
    struct Case { SudokuType type; const char* line; };
    for (Case c : {Case{SudokuType::Six, "Hide a digit once all six are placed"},
                   Case{SudokuType::Sixteen, "Hide a digit once all sixteen are placed"},
                   Case{SudokuType::Nine, "Hide a digit once all nine are placed"}}) {
        SCOPED_TRACE(c.line);
        ASSERT_TRUE(StartGame(c.type));
        h().stepSeconds(1.0);
        ASSERT_TRUE(d().tap(std::string(Page) + "/Top/settingBtn"));
        ASSERT_TRUE(d().waitUntil([] { return dynamic_cast<PageSetting*>(UIManager::Instance().GetTopPage()) != nullptr && !MgrInput::block(); },
                                  3.0, "the settings"));
        h().stepSeconds(0.5);
        EXPECT_EQ(d().text(info), c.line);
        UIManager::Instance().Back(UIManager::Instance().GetTopPage());
        ASSERT_TRUE(d().waitUntil([&] { return PageUp(); }, 3.0, "back in the game"));
    }
}

}  // namespace
}  // namespace sudoku::testplay
