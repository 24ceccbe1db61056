// The home page in windows of several sizes, as players open it: portrait phones' shapes, a
// landscape laptop window (pillarbox: the interface keeps its portrait shape in the middle and
// the sides show the page background) and a small 800x600 screen; in each theme.
#include <gtest/gtest.h>

#include <SDL.h>

#include "play/services/MgrSetting.h"
#include "runtime/input/InputEvent.h"
#include "runtime/render/Renderer.h"
#include "runtime/render/SdlPresenter.h"
#include "runtime/screen/Screen.h"
#include "tests/shell/ShellFixture.h"
#include "ui/pages/PageLoading.h"
#include "ui/pages/PageMain.h"

namespace sudoku::shelltest {
namespace {

constexpr const char* Home = "UIRoot/CanvasPage/PageMain/PageHome";

bool mainPageUp() {
    auto* main = UIManager::Instance().FindPanel<PageMain>();
    return Main::Inited() && main && UIManager::Instance().GetTopPage() == main &&
           !UIManager::Instance().FindPanel<PageLoading>() && !MgrInput::block();
}

TEST(WindowSizes, TheHomePageKeepsItsPortraitLayoutInEveryWindowAndTapsLandWhereTheyAreSeen) {
    struct Case {
        int width, height;
        int screenWidth;  // the interface's width: the window's, or the portrait shape's
    };
    const Case cases[] = {{540, 960, 540}, {720, 1280, 720}, {1200, 700, 394}, {800, 600, 338}};
    GameRun run;
    run.start();
    auto& d = *run.d;
    ASSERT_TRUE(d.tap("UIRoot/CanvasPage/PageLoading/privacy/agreeToggle"));
    ASSERT_TRUE(d.tap("UIRoot/CanvasPage/PageLoading/privacy/startBtn"));
    ASSERT_TRUE(d.waitUntil([] { return platform::MgrUMP::Instance().FormShowing(); }, 2.0, "consent form"));
    ASSERT_TRUE(d.tap("UIRoot/PopConsent/Box/Decline"));
    ASSERT_TRUE(d.waitUntil(mainPageUp, 10.0, "main page"));
    const auto dir = std::filesystem::path(SUDOKU_BINARY_DIR) / "screenshots" / "window";
    std::filesystem::create_directories(dir);

    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.width << "x" << c.height);
        runtime::Screen::setWindowSize(c.width, c.height);
        run.h.stepSeconds(0.3);
        (void)d.pixel(0, 0);  // a drawn frame lays the canvases out for the new size, as the window does
        EXPECT_EQ(runtime::Screen::width(), c.screenWidth);
        EXPECT_EQ(runtime::Screen::height(), c.height);
        EXPECT_EQ(runtime::Screen::offsetX(), (c.width - c.screenWidth) / 2);

        // The layout is the portrait one: the top bar above the cards above New Game, all on screen.
        const auto top = d.screenCentre(std::string(Home) + "/Top/Title");
        const auto card = d.screenCentre(std::string(Home) + "/Center/DailyChallenge");
        const auto newGame = d.screenCentre(std::string(Home) + "/Bottom/NewGameBtn");
        ASSERT_TRUE(top && card && newGame);
        EXPECT_GT(top->y, card->y);
        EXPECT_GT(card->y, newGame->y);
        for (const auto& p : {*top, *card, *newGame}) {
            EXPECT_GT(p.x, 0.0f);
            EXPECT_LT(p.x, static_cast<float>(c.screenWidth));
            EXPECT_GT(p.y, 0.0f);
            EXPECT_LT(p.y, static_cast<float>(c.height));
        }
        // A finger on New Game lands on it (or on its label), not on something laid over it.
        runtime::GameObject* under = d.objectUnder(std::string(Home) + "/Bottom/NewGameBtn");
        runtime::GameObject* button = d.find(std::string(Home) + "/Bottom/NewGameBtn");
        ASSERT_NE(under, nullptr);
        EXPECT_TRUE(under == button || under->parent() == button) << under->path();

        for (ThemeId theme : {ThemeId::Day, ThemeId::Night, ThemeId::Eye}) {
            MgrSetting::Instance().Theme(theme);
            UIManager::Instance().ChangeThemeAll(theme);
            run.h.stepSeconds(0.3);
            const std::string name = std::to_string(c.width) + "x" + std::to_string(c.height) + "_" +
                                     (theme == ThemeId::Day ? "Day" : theme == ThemeId::Night ? "Night" : "Eye");
            EXPECT_TRUE(d.screenshot(dir / ("home_" + name + ".png")));
            if (c.width > c.screenWidth) {
                // The bands beside the interface are the page background, not black.
                const auto band = d.pixel(-runtime::Screen::offsetX() / 2, c.height / 2);
                ASSERT_TRUE(band);
                const runtime::Color backdrop = runtime::Screen::backdrop();
                EXPECT_NEAR(band->r, backdrop.r, 0.01f);
                EXPECT_NEAR(band->g, backdrop.g, 0.01f);
                EXPECT_NEAR(band->b, backdrop.b, 0.01f);
                EXPECT_GT(band->r + band->g + band->b, 0.05f) << name;
            }
        }
        MgrSetting::Instance().Theme(ThemeId::Day);
        UIManager::Instance().ChangeThemeAll(ThemeId::Day);
    }
    runtime::Screen::reset();
}

TEST(WindowSizes, AClickInAWideWindowReachesTheInterfaceAtThePointSeen) {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    auto presenter = runtime::SdlPresenter::create(false, 1200, 700, "Sudoku", true);
    if (!presenter->windowed()) GTEST_SKIP() << "no window can be opened here";
    presenter->pollEvents(runtime::InputQueue::main());
    const int ox = runtime::Screen::offsetX();
    ASSERT_GT(ox, 0);
    EXPECT_EQ(runtime::Screen::width(), runtime::Screen::portraitWidth(runtime::Screen::height()));
    runtime::InputQueue::main().clear();

    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.windowID = SDL_GetWindowID(presenter->renderer().window());
    e.button.which = 0;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = ox + 100;
    e.button.y = 50;
    SDL_PushEvent(&e);
    presenter->pollEvents(runtime::InputQueue::main());
    const auto events = runtime::InputQueue::main().drain();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_FLOAT_EQ(events[0].x, 100.0f);
    EXPECT_FLOAT_EQ(events[0].y, static_cast<float>(runtime::Screen::height() - 50));
    presenter.reset();
    runtime::Screen::reset();
}

TEST(WindowSizes, AWindowOpensNoTallerThanTheDisplayKeepingItsShape) {
    struct Case {
        int usableWidth, usableHeight;
        runtime::WindowSize expected;
    };
    const Case cases[] = {
        {1920, 1080, {540, 960}},  // fits
        {800, 600, {310, 552}},    // 600 - 48 for the title bar, 9:16 kept
        {1366, 768, {405, 720}},
        {0, 0, {540, 960}},        // no display size known: as asked
        {300, 2000, {300, 533}},   // narrow: the width decides
    };
    for (const Case& c : cases) {
        const runtime::WindowSize got = runtime::fitWindowToDisplay(540, 960, c.usableWidth, c.usableHeight);
        EXPECT_EQ(got, c.expected) << c.usableWidth << "x" << c.usableHeight << " -> " << got.width << "x" << got.height;
    }
}

}  // namespace
}  // namespace sudoku::shelltest
