// The main page and its home tab, driven through the headless game: tab switches, backgrounds,
// the continue button, the taps and their analytics events, and pictures of every tab in every
// theme.
#include "ui/pages/PageMain.h"

#include "analytics/AnalyticsLogger.h"
#include "daily/CtrPageDaily.h"
#include "daily/CtrPuzzleActiBtn.h"
#include "runtime/ui/graphics/RawImage.h"
#include "daily/MgrActiSave.h"
#include "daily/MgrActivity.h"
#include "daily/MgrLocalActiJson.h"
#include "runtime/io/DataPaths.h"
#include "runtime/io/Files.h"
#include "runtime/time/Clock.h"
#include "daily/PageCupRoom.h"
#include "daily/PopQueue.h"
#include "platform/AndroidPluginUtil.h"
#include "play/model/SudokuGame.h"
#include "play/services/GameLinks.h"
#include "play/services/GameManager.h"
#include "play/services/MgrSaveGame.h"
#include "play/start/UIDifficultySelect.h"
#include "runtime/anim/Animation.h"
#include "runtime/ui/graphics/Image.h"
#include "runtime/ui/graphics/Text.h"
#include "storage/ui/CtrPageStatistics.h"
#include "store/MgrProp.h"
#include "store/PopStore.h"
#include "tests/ui/pages/PagesFixture.h"
#include "ui/framework/MgrInput.h"
#include "ui/framework/PuzzleGamePool.h"
#include "ui/language/BehavApplyLanguage.h"
#include "ui/language/LanguageCodes.h"
#include "ui/language/LanguageManager.h"
#include "ui/language/TextTable.h"
#include "ui/pages/CtrHomeTabs.h"
#include "ui/pages/CtrPageHome.h"
#include "ui/pages/HomeLinks.h"
#include "ui/pages/IGameResultPage.h"
#include "ui/pages/PageSetting.h"
#include "ui/pages/PopQuit.h"
#include "ui/pages/UITheme.h"
#include "runtime/screen/Screen.h"
#include "ui/theme/ThemeColors.h"

namespace sudoku {
namespace {

constexpr const char* Main = "UIRoot/CanvasPage/PageMain";
// A full grid, nine rows of nine digits in one string. saveOrdinary() blanks some of its cells to
// make the givens.
constexpr const char* Solution = "534678912672195348198342567859761423426853791713924856961537284287419635345286179";

// A page that has shown a finished game, as the result page does.
class FakeResultPage : public BasePage, public IGameResultPage {
public:
    // Borrows the template of the how-to-play page: the tests need a page that answers
    // FinishedGame(), not one that looks like a result.
    std::string GetTemplatePath() override { return "UI/PageHowToPlay"; }
    std::shared_ptr<SudokuGame> FinishedGame() const override { return game; }
    // Set by the test after the page is open; until then FinishedGame() returns null.
    std::shared_ptr<SudokuGame> game;
};

// One analytics event as the listener received it. The parameters stay in the order they were
// sent, and the tests compare that order too.
struct Logged {
    std::string name;
    std::vector<EventParam> params;
};

struct PageMainTest : testpages::PagesFixture {
    std::vector<Logged> events;

    // The listener holds this fixture's address, so the destructor has to reset the hub before the
    // fixture is gone. The plugin's recorded calls and the back-key block are static and are set
    // to a known state here.
    PageMainTest() {
        EventListenerHub::Instance().Listener.add(
            [this](const std::string& name, const std::vector<EventParam>& params) { events.push_back({name, params}); });
        platform::AndroidPluginUtil::Reset();
        UIManager::BlockEscapeKey = false;
    }
    // Puts back static state the tests change, even when an ASSERT has ended a test early. MgrProp
    // is destroyed so that coins earned in one test are not counted in the next.
    ~PageMainTest() override {
        CtrPageDaily::InvalidDate = false;
        HomeLinks::Reset();
        GameLinks::Reset();
        platform::AndroidPluginUtil::Reset();
        EventListenerHub::Reset();
        MgrProp::DestroyInstance();
    }

    PageMain& main() { return *ui().FindPanel<PageMain>(); }
    CtrPageHome& home() { return *main().ctrPageHome(); }
    static std::string at(const std::string& child) { return std::string(Main) + "/" + child; }
    std::vector<std::string> names() const {
        std::vector<std::string> out;
        for (const Logged& e : events) out.push_back(e.name);
        return out;
    }
    // Waits even when the tap failed, and returns whether it landed, so callers wrap it in
    // ASSERT_TRUE. Tests that look at the frames right after a tap call driver->tap directly
    // instead.
    bool tapAndSettle(const std::string& child, double seconds = 0.5) {
        const bool tapped = driver->tap(at(child));
        settle(seconds);
        return tapped;
    }
    runtime::Color colourOf(const std::string& child) {
        return driver->find(at(child))->getComponent<runtime::Graphic>()->color();
    }
    bool clickAnimationPlaying(const std::string& tab) {
        auto* animation = driver->find(at("HomeTabs/" + tab + "/Background"))->getComponent<runtime::Animation>();
        return animation && animation->isPlaying(CtrHomeTabs::ClickAnimation);
    }

    // The ordinary slot's saved game: its state and, unless told otherwise, a record.
    void saveOrdinary(int state, int lives = 3, SudokuTime time = {0, 5, 7}, bool withRecord = true) {
        // State and record lie under separate keys, so a state can be stored with no record behind
        // it, as the test for an unreadable record does.
        store->setString(MgrSaveGame::GAMESTATE_KEY, std::to_string(state));
        if (!withRecord) return;
        // Blanks 30 cells, those at the even positions 0, 2, up to 58, and leaves the other 51 as
        // givens.
        std::string givens = Solution;
        for (int i = 0; i < 30; ++i) givens[static_cast<std::size_t>(i * 2)] = '0';
        // The id comes to 13101042, which the continue test looks for. Lives and 3 - lives are
        // stored together, so 2 lives go with a 1.
        SaveData save(13101000 + 42, givens, givens, Solution, lives, 3 - lives, 0, static_cast<int>(SudokuType::Nine),
                      static_cast<int>(PuzzleSource::Ordinary), static_cast<int>(Difficulty::Hard), 1.5f, time, {});
        store->setString(MgrSaveGame::SAVEDATA_KEY, save.ToJsonText());
    }
    std::string stateText() { return driver->text(at("PageHome/Bottom/ContinueBtn/State")); }
};

TEST_F(PageMainTest, ItOpensOnTheHomeTabWithBothBackgroundsAndTheTitle) {
    EXPECT_EQ(main().CurPage(), main().ctrPageHome());
    EXPECT_TRUE(main().IsHomeTabShowing());
    EXPECT_EQ(driver->text(at("PageHome/Top/Title")), "Sudoku");
    EXPECT_TRUE(driver->isActive(at("pureBG")));
    EXPECT_TRUE(driver->isActive(at("bg")));
    EXPECT_FALSE(driver->isActive(at("PageChallenge")));
    EXPECT_FALSE(driver->isActive(at("PageStatistics")));
    // The home tab answers for the coin counter that coin flights aim at.
    EXPECT_EQ(main().ShopCoinGo(), driver->find(at("PageHome/Top/PlayerCoinAdd")));
    EXPECT_NE(main().iShopCoin(), nullptr);
    EXPECT_EQ(main().CurTheme(), ThemeId::Day);
    EXPECT_EQ(colourOf("HomeTabs/Home/Background/Icon"), ThemeColors::Get(ThemeColors::Table().tabSelected, ThemeId::Day));
    EXPECT_EQ(colourOf("HomeTabs/Daily/Background/Label"), ThemeColors::Get(ThemeColors::Table().tabNormal, ThemeId::Day));
}

TEST_F(PageMainTest, SwitchingTabsShowsOneSubPageTintsItsTabAndShowsTheBackgroundsOnlyAtHome) {
    const ThemeColors& t = ThemeColors::Table();
    struct Case {
        const char* tab;
        const char* page;
        const char* event;  // logged when the tab is switched on, none for home
        bool backgrounds;
    };
    // The route takes each of the six direct moves between two different tabs once: Home to Daily,
    // Daily to Personal, Personal to Home, then the same three backwards. The order of the rows
    // matters, since each starts where the one before ended.
    const Case cases[] = {{"Daily", "PageChallenge", "C_L_CH", false},
                          {"Personal", "PageStatistics", "C_L_S", false},
                          {"Home", "PageHome", nullptr, true},
                          {"Personal", "PageStatistics", "C_L_S", false},
                          {"Daily", "PageChallenge", "C_L_CH", false},
                          {"Home", "PageHome", nullptr, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("to ") + c.tab);
        events.clear();
        ASSERT_TRUE(tapAndSettle(std::string("HomeTabs/") + c.tab));
        EXPECT_EQ(names(), c.event ? std::vector<std::string>{c.event} : std::vector<std::string>{});
        for (const char* page : {"PageHome", "PageChallenge", "PageStatistics"})
            EXPECT_EQ(driver->isActive(at(page)), std::string(page) == c.page) << page;
        EXPECT_EQ(driver->isActive(at("pureBG")), c.backgrounds);
        EXPECT_EQ(driver->isActive(at("bg")), c.backgrounds);
        EXPECT_EQ(main().ctrHomeTabs()->curOntoggle(), driver->find(at(std::string("HomeTabs/") + c.tab)));
        EXPECT_EQ(main().IsHomeTabShowing(), c.backgrounds);
        for (const char* tab : {"Home", "Daily", "Personal"}) {
            const auto& entry = std::string(tab) == c.tab ? t.tabSelected : t.tabNormal;
            EXPECT_EQ(colourOf(std::string("HomeTabs/") + tab + "/Background/Label"), ThemeColors::Get(entry, ThemeId::Day))
                << tab;
            // The click image keeps its own colour.
            EXPECT_EQ(colourOf(std::string("HomeTabs/") + tab + "/btnclickimg").a, 0.0f) << tab;
        }
    }
}

TEST_F(PageMainTest, TappingTheTabThatIsOnOnlyReplaysItsAnimation) {
    for (const char* tab : {"Home", "Daily", "Personal"}) {
        SCOPED_TRACE(tab);
        // After this tap the tab is on, whichever it was before; the events are cleared next, so a
        // switch event does not count against the second tap.
        ASSERT_TRUE(tapAndSettle(std::string("HomeTabs/") + tab));
        PageMainBase* current = main().CurPage();
        events.clear();
        // Tapped without waiting, because the animation is over within half a second and has to be
        // caught while it runs.
        ASSERT_TRUE(driver->tap(at(std::string("HomeTabs/") + tab)));
        EXPECT_TRUE(clickAnimationPlaying(tab));
        settle(0.5);
        EXPECT_FALSE(clickAnimationPlaying(tab));
        EXPECT_TRUE(events.empty());
        EXPECT_EQ(main().CurPage(), current);
    }
}

TEST_F(PageMainTest, WithAnUnusableDateTheDailyTabIgnoresTapsCompletely) {
    CtrPageDaily::InvalidDate = true;
    ASSERT_TRUE(driver->tap(at("HomeTabs/Daily")));
    EXPECT_FALSE(clickAnimationPlaying("Daily"));
    settle(0.5);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(main().CurPage(), main().ctrPageHome());
    // The daily challenge card cannot get there either.
    ASSERT_TRUE(tapAndSettle("PageHome/Center/DailyChallenge"));
    EXPECT_EQ(main().CurPage(), main().ctrPageHome());
    // With the flag down the same tap works, which shows that the flag alone held it back.
    CtrPageDaily::InvalidDate = false;
    ASSERT_TRUE(tapAndSettle("HomeTabs/Daily"));
    EXPECT_EQ(main().CurPage(), main().ctrPageDaily());
}

TEST_F(PageMainTest, ASubPageIsBuiltAndThemedOnItsFirstShowWithTheThemeOfThatMoment) {
    CtrPageStatistics& stats = *main().ctrPageStatistics();
    EXPECT_FALSE(stats.Initialised());
    // The theme changes while the statistics page is not yet built, so the page has to ask for the
    // current theme when it is.
    ui().ChangeThemeAll(ThemeId::Night);
    settle(0.2);
    EXPECT_FALSE(stats.Initialised()) << "a theme change does not build it";
    ASSERT_TRUE(tapAndSettle("HomeTabs/Personal"));
    EXPECT_TRUE(stats.Initialised());
    EXPECT_EQ(colourOf("PageStatistics/Top/Title"), ThemeColors::Get(ThemeColors::Table().pageTitle, ThemeId::Night));
    EXPECT_EQ(colourOf("HomeTabs/Personal/Background/Icon"),
              ThemeColors::Get(ThemeColors::Table().tabSelected, ThemeId::Night));
}

TEST_F(PageMainTest, TheHomePageTakesItsThemeOnlyOnceBuilt) {
    // A second home tree, not yet built: a theme before the build changes nothing, the first
    // show builds it with the theme of that moment.
    ui().ChangeThemeAll(ThemeId::Eye);
    runtime::GameObject* tree = driver->instantiate("UI/PageMain");
    runtime::GameObject* page = tree->find("PageHome");
    auto* fresh = tree->addComponent<CtrPageHome>();
    // The tree is a second one, but the parent is the real main page; the new home page therefore
    // works beside the one already on show.
    fresh->Init(&main(), page, tree->find("HomeTabs/Home"));
    const runtime::Color authored = page->find("Top/Title")->getComponent<runtime::Text>()->color();
    // Night is passed to an unbuilt page and is dropped. The title below must be in the Eye
    // colour, so the build takes the theme of the interface and not the last one passed in.
    fresh->SetTheme(ThemeId::Night);
    EXPECT_EQ(page->find("Top/Title")->getComponent<runtime::Text>()->color(), authored);
    fresh->Show({});
    EXPECT_TRUE(fresh->inited);
    EXPECT_EQ(page->find("Top/Title")->getComponent<runtime::Text>()->color(),
              ThemeColors::Get(ThemeColors::Table().gameTitle, ThemeId::Eye));
    const runtime::Color state = page->find("Bottom/ContinueBtn/State")->getComponent<runtime::Text>()->color();
    EXPECT_FLOAT_EQ(state.a, 0.5f);
}

TEST_F(PageMainTest, TheContinueButtonFollowsTheSavedGame) {
    struct Case {
        const char* what;
        std::function<void()> save;
        bool shown;
        std::string text;  // empty: whatever it showed before
    };
    // Rows run in order and one leans on its neighbour: with no lives left the button is shown but
    // its text is not rewritten, so it still reads 01:02:03 from the row before and not 00:09.
    // Hours appear only when there are some: {0, 5, 7} gives 05:07 and {1, 2, 3} gives 01:02:03.
    const Case cases[] = {
        {"no saved game", [] {}, false, ""},
        {"a game in progress", [this] { saveOrdinary(1); }, true, "Hard  05:07"},
        {"over an hour", [this] { saveOrdinary(1, 2, {1, 2, 3}); }, true, "Hard  01:02:03"},
        {"no lives left", [this] { saveOrdinary(1, 0, {0, 0, 9}); }, true, "Hard  01:02:03"},
        {"lost", [this] { saveOrdinary(2); }, false, ""},
        {"finished", [this] { saveOrdinary(3); }, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Both keys go, so that nothing stored by the row before is still there when this one is
        // checked.
        store->deleteKey(MgrSaveGame::GAMESTATE_KEY);
        store->deleteKey(MgrSaveGame::SAVEDATA_KEY);
        c.save();
        // Raising the event makes the button read the store again.
        AppEvents::OnEnterHomePage.raise();
        EXPECT_EQ(driver->isActive(at("PageHome/Bottom/ContinueBtn")), c.shown);
        if (c.shown) {
            EXPECT_EQ(stateText(), c.text);
        }
    }
    // A state the slot cannot have is reported and leaves the button as it was.
    saveOrdinary(1, 3, {0, 1, 0});
    AppEvents::OnEnterHomePage.raise();
    ASSERT_TRUE(driver->isActive(at("PageHome/Bottom/ContinueBtn")));
    // Only the state is overwritten; the record beside it stays readable, so the complaint can
    // come from the state alone.
    store->setString(MgrSaveGame::GAMESTATE_KEY, "4");
    const std::size_t errorsBefore = h.errors().size();
    home().RefreshContinueButton();
    EXPECT_TRUE(driver->isActive(at("PageHome/Bottom/ContinueBtn")));
    ASSERT_GT(h.errors().size(), errorsBefore);
    EXPECT_NE(h.errors().back().find("Error illgeal SaveState:Complete_UnComplete_Normal"), std::string::npos);
}

TEST_F(PageMainTest, NewGameClosesUpWhenThereIsNothingToContinue) {
    auto bounds = [&](const char* child) { return driver->find(at(child))->rectTransform().worldBounds(); };
    saveOrdinary(1);
    AppEvents::OnEnterHomePage.raise();
    ASSERT_TRUE(driver->isActive(at("PageHome/Bottom/ContinueBtn")));
    // Both places are measured while Continue is shown and serve as the reference for the rest of
    // the test.
    const runtime::Rect cont = bounds("PageHome/Bottom/ContinueBtn"), both = bounds("PageHome/Bottom/NewGameBtn");
    // World y grows upwards: the top edge of New Game may touch Continue's bottom edge but not
    // pass it.
    EXPECT_LE(both.max().y, cont.y) << "New Game under Continue";

    struct Case {
        const char* what;
        int state;  // of the ordinary slot, -1 for none
    };
    for (Case c : {Case{"no saved game", -1}, Case{"lost", 2}, Case{"finished", 3}}) {
        SCOPED_TRACE(c.what);
        store->deleteKey(MgrSaveGame::GAMESTATE_KEY);
        store->deleteKey(MgrSaveGame::SAVEDATA_KEY);
        if (c.state >= 0) saveOrdinary(c.state);
        AppEvents::OnEnterHomePage.raise();
        ASSERT_FALSE(driver->isActive(at("PageHome/Bottom/ContinueBtn")));
        const runtime::Rect alone = bounds("PageHome/Bottom/NewGameBtn");
        EXPECT_NEAR(alone.center().y, cont.center().y, 0.5f) << "in Continue's place";
        EXPECT_NEAR(alone.height, both.height, 0.5f);
    }
    // Where it went, the finger still finds it.
    runtime::GameObject* hit = driver->objectUnder(at("PageHome/Bottom/NewGameBtn"));
    ASSERT_TRUE(hit);
    // The finger may meet the button itself or a direct child drawn on it, for instance its label;
    // both count.
    EXPECT_TRUE(hit == driver->find(at("PageHome/Bottom/NewGameBtn")) || hit->parent() == driver->find(at("PageHome/Bottom/NewGameBtn")));
    saveOrdinary(1);
    AppEvents::OnEnterHomePage.raise();
    EXPECT_NEAR(bounds("PageHome/Bottom/NewGameBtn").center().y, both.center().y, 0.5f) << "back under Continue";
}

TEST_F(PageMainTest, PicturesOfTheHomeTabWithoutASavedGame) {
    AppEvents::OnEnterHomePage.raise();
    ASSERT_FALSE(driver->isActive(at("PageHome/Bottom/ContinueBtn")));
    struct Case { ThemeId theme; const char* name; };
    for (Case c : {Case{ThemeId::Day, "Day"}, Case{ThemeId::Night, "Night"}, Case{ThemeId::Eye, "Eye"}}) {
        ui().ChangeThemeAll(c.theme);
        settle(0.3);
        shoot(std::string("main_home_nosave_") + c.name);
    }
}

TEST_F(PageMainTest, TheContinueButtonIsRefreshedWhenTheHomeTabComesBack) {
    // Saved without raising the event: the button has to learn of this game through the tab switch
    // below.
    saveOrdinary(1);
    ASSERT_TRUE(tapAndSettle("HomeTabs/Daily"));
    EXPECT_FALSE(driver->isActive(at("PageHome")));
    ASSERT_TRUE(tapAndSettle("HomeTabs/Home"));
    EXPECT_TRUE(driver->isActive(at("PageHome/Bottom/ContinueBtn")));
    EXPECT_EQ(stateText(), "Hard  05:07");
    // And when the main page comes back to the top.
    saveOrdinary(1, 3, {0, 42, 0});
    // The game saved just above is again not announced; covering the main page and coming back has
    // to be enough.
    ui().OpenPage<PageSetting>({}, true, false, true);
    settle();
    ui().Back(UIParam(static_cast<BasePage*>(ui().FindPanel<PageSetting>())));
    settle();
    EXPECT_EQ(stateText(), "Hard  42:00");
}

TEST_F(PageMainTest, TapsLogTheirEventsBeforeActing) {
    PuzzleGamePool::InitPools();
    std::vector<std::string> seen;
    ASSERT_TRUE(tapAndSettle("PageHome/Top/reward"));
    EXPECT_EQ(names(), std::vector<std::string>{"C_A_HO"});
    ASSERT_NE(ui().FindPanel<PageCupRoom>(), nullptr);
    EXPECT_TRUE(ui().FindPanel<PageCupRoom>()->panel()->activeInHierarchy());
    ui().Back(UIParam(static_cast<BasePage*>(ui().FindPanel<PageCupRoom>())));
    settle();

    events.clear();
    // Stands in for the difficulty choice and copies the events at the moment it is called. H_NG
    // in that copy proves the event was logged before the action and not after.
    HomeLinks::ShowDifficultySelect = [&](CtrPageHome&) { seen = names(); };
    ASSERT_TRUE(tapAndSettle("PageHome/Bottom/NewGameBtn"));
    EXPECT_EQ(seen, std::vector<std::string>{"H_NG"});

    events.clear();
    ASSERT_TRUE(tapAndSettle("PageHome/Top/PlayerCoinAdd"));
    EXPECT_EQ(names(), std::vector<std::string>{"CL_CB_HO"});
    EXPECT_TRUE(events[0].params.empty());
    ASSERT_NE(ui().FindPanel<PopStore>(), nullptr);
    EXPECT_EQ(ui().GetTopPop(), ui().FindPanel<PopStore>());
    ui().ClosePop<PopStore>({}, true);
    settle();
    events.clear();

    ASSERT_TRUE(tapAndSettle("PageHome/Center/DailyChallenge"));
    ASSERT_EQ(names(), std::vector<std::string>{"H_CH"});
    // The expected date is read from the daily page's own source, so the test does not depend on
    // the day it runs.
    const runtime::DateTime today = CtrPageDaily::Today();
    EXPECT_EQ(events[0].params, (std::vector<EventParam>{{"year", std::int64_t{today.year}},
                                                         {"month", std::int64_t{today.month}},
                                                         {"day", std::int64_t{today.day}}}));
    // Today's puzzle, never started, starts as today's daily game.
    ASSERT_TRUE(h.runUntil([] { return GameManager::Instance().CurGame != nullptr; }, 300, "today's daily game"));
    EXPECT_EQ(GameManager::Instance().CurGame->SourceID(), PuzzleSource::Daily);
    EXPECT_EQ(GameManager::Instance().CurGame->CurSaveData.day, today.day);
    GameManager::Instance().CloseCurrentGame();

    events.clear();
    ASSERT_TRUE(tapAndSettle("PageHome/Top/theme"));
    EXPECT_EQ(names(), std::vector<std::string>{"C_T"});
    ASSERT_NE(ui().GetThrowaway(), nullptr);
    EXPECT_EQ(ui().GetThrowaway(), ui().FindPanel<UITheme>());
    {
        // Centred on the screen, and below the title and subtitle, which stay in sight.
        const std::string bg = ui().FindPanel<UITheme>()->panel()->path() + "/bg";
        const auto centre = driver->screenCentre(bg);
        ASSERT_TRUE(centre);
        EXPECT_NEAR(centre->x, runtime::Screen::width() * 0.5f, 2.0f);
        // Half the panel's height, scaled to screen units, is added to its centre to get the top
        // edge: 800 high at a scale of 1.5 adds 600.
        const float panelTop = centre->y + ui().FindPanel<UITheme>()->FindBgImage()->rectTransform().rect().height *
                                               ui().FindPanel<UITheme>()->panel()->rectTransform().lossyScale().y * 0.5f;
        const auto subtitle = driver->screenCentre(main().panel()->path() + "/PageHome/Top/Subtitle");
        ASSERT_TRUE(subtitle);
        // y grows upwards, so the panel must end more than 10 below the subtitle's centre.
        EXPECT_LT(panelTop, subtitle->y - 10.0f);
    }
    ui().HideTransient<UITheme>();
    settle();

    events.clear();
    ASSERT_TRUE(tapAndSettle("PageHome/Top/setting"));
    EXPECT_EQ(ui().GetTopPage(), ui().FindPanel<PageSetting>());
    // Settings is the one button tapped here that logs nothing.
    EXPECT_TRUE(events.empty());
}

// The coin button and New Game open the real store and the real difficulty choice, with nothing
// wired by start-up, and no toast stands in for them.
TEST_F(PageMainTest, CoinAndNewGameTapsOpenTheStoreAndTheDifficultyChoice) {
    PuzzleGamePool::InitPools();
    ASSERT_TRUE(tapAndSettle("PageHome/Top/PlayerCoinAdd"));
    PopStore* store = ui().FindPanel<PopStore>();
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(ui().GetTopPop(), store);
    EXPECT_TRUE(store->panel()->activeInHierarchy());
    shoot("home_coin_opens_store");
    ui().ClosePop<PopStore>({}, true);
    settle();
    // Closing the store must leave the popup layer empty; the difficulty choice then opens as a
    // throwaway, which is tracked apart from popups and pages.
    EXPECT_EQ(ui().GetTopPop(), nullptr);

    ASSERT_TRUE(tapAndSettle("PageHome/Bottom/NewGameBtn"));
    ASSERT_NE(ui().FindPanel<UIDifficultySelect>(), nullptr);
    EXPECT_EQ(ui().GetThrowaway(), ui().FindPanel<UIDifficultySelect>());
    EXPECT_TRUE(ui().FindPanel<UIDifficultySelect>()->panel()->activeInHierarchy());
    shoot("home_new_game_opens_choice");
    EXPECT_TRUE(platform::AndroidPluginUtil::calls.toasts.empty());
    EXPECT_EQ(ui().GetTopPage(), &main());
}

// The home page's coin "+" lets the tap's frame end before the store shows: in that frame the
// store is listed but its slide has not begun and taps are held; the slide starts in the frames
// after.
TEST_F(PageMainTest, TheCoinPlusShowsTheStoreOnlyAfterTheTapsFrame) {
    // tapAndSettle would run the very frames this test looks at, so the tap is made alone.
    ASSERT_TRUE(driver->tap(at("PageHome/Top/PlayerCoinAdd")));
    PopStore* store = ui().FindPanel<PopStore>();
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(ui().GetTopPop(), store);
    EXPECT_FALSE(store->AniPlaying()) << "the slide began in the tap's own frame";
    // Input is already held in the gap before the slide, so a second tap cannot land there.
    EXPECT_TRUE(MgrInput::block());
    // One frame more than the delay, so the slide has had a frame in which to begin.
    h.step(store->DELAY_SHOW_FRAME + 1);
    EXPECT_TRUE(store->AniPlaying());
    settle();
    EXPECT_FALSE(store->AniPlaying());
    EXPECT_EQ(ui().GetTopPop(), store);
    EXPECT_TRUE(store->panel()->activeInHierarchy());
    EXPECT_FALSE(MgrInput::block());
}

// Continue counts (the record's lobbyContinue and the "H_CO" event) once the play page has shown
// the game, whenever that is; without a play page to show it nothing counts.
TEST_F(PageMainTest, ContinueCountsOnlyOnceThePlayPageHasShownTheGame) {
    PuzzleGamePool::InitPools();
    saveOrdinary(1);
    AppEvents::OnEnterHomePage.raise();
    // Reads the count from the store and not from the running game, so it proves the record was
    // saved. -1 means that no record could be read, which differs from a count of 0.
    auto storedContinues = [&] {
        auto record = GameCompleteInfo::FromJsonText(store->getString(MgrSaveGame::SAVE_ANALYSE_KEY));
        return record ? record->lobbyContinue : -1;
    };

    // No play page to show it: restored, not counted, and no placeholder message.
    ASSERT_TRUE(tapAndSettle("PageHome/Bottom/ContinueBtn"));
    EXPECT_TRUE(events.empty());
    ASSERT_TRUE(GameManager::Instance().CurGame);
    // The game is restored, yet both copies of the count, in memory and in the store, stay at 0.
    EXPECT_EQ(GameManager::Instance().CurGame->CompleteInfo.lobbyContinue, 0);
    EXPECT_EQ(storedContinues(), 0);
    EXPECT_TRUE(platform::AndroidPluginUtil::calls.toasts.empty());

    // A play page that shows the game a little later: the count waits for it.
    std::function<void()> showDone;
    int shown = 0;
    // Plays the part of the play page and keeps the callback instead of calling it, so the test
    // decides when the game counts as shown.
    GameLinks::ShowInPlayPage = [&](SudokuGame& game, std::function<void()> onShown) {
        EXPECT_EQ(game.Id(), 13101042);
        ++shown;
        showDone = std::move(onShown);
    };
    ASSERT_TRUE(tapAndSettle("PageHome/Bottom/ContinueBtn"));
    EXPECT_EQ(shown, 1);
    EXPECT_TRUE(events.empty()) << "not before the game is on screen";
    ASSERT_TRUE(showDone);
    // From here on the game counts as shown: the event goes out and both counts rise from 0 to 1.
    showDone();
    settle(0.1);
    ASSERT_EQ(names(), std::vector<std::string>{"H_CO"});
    // The numbers follow from the saved game, such as 13101000 + 42 for the id; their order is
    // compared as well.
    EXPECT_EQ(events[0].params, (std::vector<EventParam>{{"id", std::int64_t{13101042}},
                                                         {"source", std::int64_t{3}},
                                                         {"type", std::int64_t{1}},
                                                         {"diff", std::int64_t{3}},
                                                         {"diffGroup", std::int64_t{10}}}));
    EXPECT_EQ(GameManager::Instance().CurGame->CompleteInfo.lobbyContinue, 1);
    EXPECT_EQ(storedContinues(), 1);
    EXPECT_TRUE(platform::AndroidPluginUtil::calls.toasts.empty());
    // The hook refers to local variables of this test, so it has to go before they do.
    GameLinks::ShowInPlayPage = nullptr;
    PuzzleGamePool::Clear();
}

TEST_F(PageMainTest, ContinueWithoutAReadableRecordOpensNothingAndLogsNothing) {
    // State 1 with no record: the state alone makes the button appear, so a tap on it is possible
    // and must end quietly.
    saveOrdinary(1, 3, {}, false);
    AppEvents::OnEnterHomePage.raise();
    ASSERT_TRUE(driver->isActive(at("PageHome/Bottom/ContinueBtn")));
    int shown = 0;
    GameLinks::ShowInPlayPage = [&](SudokuGame&, std::function<void()>) { ++shown; };
    ASSERT_TRUE(tapAndSettle("PageHome/Bottom/ContinueBtn"));
    EXPECT_EQ(shown, 0);
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(platform::AndroidPluginUtil::calls.toasts.empty());
}

TEST_F(PageMainTest, BackFromADailyGamesResultStartsTheDailyResultAnimation) {
    CtrPageDaily& daily = *main().ctrPageDaily();
    // Only the source differs between the games; the day is fixed at 14 March 2026, whose month
    // the checks at the end expect.
    auto gameOf = [](PuzzleSource source) {
        auto game = std::make_shared<SudokuGame>(SudokuType::Nine);
        game->CurSaveData.sourceID = static_cast<int>(source);
        game->CurSaveData.SetDay(2026, 3, 14);
        return game;
    };
    struct Case {
        const char* what;
        bool resultPage;
        PuzzleSource source;
        const char* tab;  // the tab shown when the main page comes back
        int played;
    };
    // Under the home tab the medal could never land: it waits for the daily tab, nothing stays
    // blocked meanwhile.
    const Case cases[] = {{"an ordinary game's result", true, PuzzleSource::Ordinary, "HomeTabs/Daily", 0},
                          {"another page", false, PuzzleSource::Daily, "HomeTabs/Daily", 0},
                          {"a daily game's result left for the home tab", true, PuzzleSource::Daily, "HomeTabs/Home", 0},
                          {"a daily game's result", true, PuzzleSource::Daily, "HomeTabs/Daily", 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(tapAndSettle(c.tab));
        const int before = daily.ResultAnimationsPlayed();
        // Set by hand in place of finishing a daily game. Each row starts with the animation owed,
        // and the row decides whether it may run.
        daily.SetResultAnimationPending(true);
        BasePage* page = nullptr;
        if (c.resultPage) {
            FakeResultPage& result = ui().OpenPage<FakeResultPage>({}, true, false, true);
            // The game is put in after opening, which is early enough, as it is needed on the way
            // back.
            result.game = gameOf(c.source);
            page = &result;
        } else {
            page = &ui().OpenPage<PageSetting>({}, true, false, true);
        }
        settle();
        EXPECT_EQ(daily.EffectLayer(), PageMain::DailyEffectLayerCovered);
        // Back carries the page being left, from which a result page can be told from another kind
        // and its game be read.
        ui().Back(UIParam(page));
        settle();
        EXPECT_EQ(daily.EffectLayer(), PageMain::DailyEffectLayerTop);
        EXPECT_EQ(daily.ResultAnimationsPlayed() - before, c.played);
        // Three seconds are enough for the medal to land; input must be free again by then.
        h.stepSeconds(3.0);
        EXPECT_FALSE(MgrInput::block());
        // Picks out the third row: the animation stayed owed under the home tab and must run once,
        // as soon as the daily tab is shown.
        if (c.resultPage && c.source == PuzzleSource::Daily && std::string(c.tab) == "HomeTabs/Home") {
            ASSERT_TRUE(tapAndSettle("HomeTabs/Daily"));
            EXPECT_EQ(daily.ResultAnimationsPlayed() - before, 1) << "the medal flies once the daily tab shows";
            h.stepSeconds(3.0);
            EXPECT_FALSE(MgrInput::block());
        }
        // The first two rows do not use the animation up, so it is called off here.
        daily.SetResultAnimationPending(false);
    }
    // The medal showed the game's month; once it landed the latest open day of it is selected.
    EXPECT_EQ(daily.SelectedDay().year, 2026);
    EXPECT_EQ(daily.SelectedDay().month, 3);
    // 31, not the 14 put in by gameOf(): the selection goes to the last day of March.
    EXPECT_EQ(daily.SelectedDay().day, 31);
}

TEST_F(PageMainTest, TheHomeQueueRunsOnceTheMainPageHasComeBack) {
    std::vector<int> ran;
    // Builds a step that notes its number when it runs and is finished once *done is true; with a
    // null done it is finished straight away.
    auto step = [&](int n, std::shared_ptr<bool> done) {
        auto s = std::make_shared<OnceActionStep>();
        s->Setup([&ran, n] { ran.push_back(n); }, [done] { return !done || *done; }, nullptr);
        return s;
    };
    // Shared with the step's own check, so the test can finish the first step from outside.
    auto firstDone = std::make_shared<bool>(false);
    PopQueue::Instance().AddAction(PopQueueKind::PopActiStart, step(1, firstDone));
    PopQueue::Instance().AddAction(PopQueueKind::PopActiEnd, step(2, nullptr));
    settle(0.2);
    EXPECT_TRUE(ran.empty()) << "queued actions wait for the home page";
    // Opening a page and returning is what makes the main page come back and start the queue.
    ui().OpenPage<PageSetting>({}, true, false, true);
    settle();
    ui().Back(UIParam(static_cast<BasePage*>(ui().FindPanel<PageSetting>())));
    settle();
    // The second step is held up because the first has not reported that it is done.
    EXPECT_EQ(ran, std::vector<int>{1});
    *firstDone = true;
    // One frame is enough to notice the end of the first step, run the second and empty the queue.
    h.step(1);
    EXPECT_EQ(ran, (std::vector<int>{1, 2}));
    EXPECT_FALSE(PopQueue::Instance().IsRunning());
}

// The home page's daily button reports today, whatever day was last picked on the daily tab.
TEST_F(PageMainTest, TheDailyButtonReportsTodayAfterAnotherDayWasPicked) {
    PuzzleGamePool::InitPools();
    runtime::DateTime day;
    day.year = 2027;
    day.month = 1;
    day.day = 9;
    // Holds day by reference; the destructor takes the hook away through GameLinks::Reset().
    GameLinks::Today = [&] { return day; };
    // Swapping the source of the date does not tell the pages; this event makes them read the day
    // again.
    AppEvents::CrossDay.raise();
    ASSERT_TRUE(tapAndSettle("HomeTabs/Daily"));
    main().ctrPageDaily()->ShowDate(2027, 1, 3, false);
    settle();
    ASSERT_EQ(main().ctrPageDaily()->SelectedDay().day, 3);
    ASSERT_TRUE(tapAndSettle("HomeTabs/Home"));
    events.clear();
    ASSERT_TRUE(tapAndSettle("PageHome/Center/DailyChallenge"));
    ASSERT_EQ(names(), std::vector<std::string>{"H_CH"});
    EXPECT_EQ(events[0].params, (std::vector<EventParam>{{"year", std::int64_t{2027}}, {"month", std::int64_t{1}}, {"day", std::int64_t{9}}}));
    GameManager::Instance().CloseCurrentGame();
}

TEST_F(PageMainTest, TheDailyCardAndTabFollowTheDayChange) {
    runtime::DateTime day;
    day.year = 2027;
    day.month = 1;
    day.day = 9;
    // day is captured by reference, so changing it later in the test moves the date the game sees.
    GameLinks::Today = [&] { return day; };
    AppEvents::CrossDay.raise();
    // Month and day are joined by a no-break space, which keeps them on one line.
    EXPECT_EQ(driver->text(at("PageHome/Center/DailyChallenge/Date")), "Jan\u00a09");
    EXPECT_EQ(driver->text(at("PageHome/Center/DailyChallenge/Icon/Day")), "9");
    EXPECT_EQ(driver->text(at("PageHome/Center/DailyChallenge/Play/Text")), "Play Now");
    ASSERT_TRUE(tapAndSettle("HomeTabs/Daily"));
    EXPECT_EQ(driver->text(at("PageChallenge/Top/UIPanel/Date")), "January 2027");
    EXPECT_EQ(main().ctrPageDaily()->SelectedDay().day, 9);
    // Midnight into February while the tab is open: today moves at once.
    day.month = 2;
    day.day = 1;
    AppEvents::CrossDay.raise();
    EXPECT_EQ(driver->text(at("PageChallenge/Top/UIPanel/Date")), "February 2027");
    EXPECT_EQ(main().ctrPageDaily()->SelectedDay().month, 2);
    EXPECT_EQ(main().ctrPageDaily()->SelectedDay().day, 1);
    // The home card is hidden behind the daily tab at this moment and must follow all the same.
    EXPECT_EQ(driver->text(at("PageHome/Center/DailyChallenge/Date")), "Feb\u00a01");
}

TEST_F(PageMainTest, TheBackKeyAsksWhetherToQuit) {
    driver->pressBack();
    settle();
    EXPECT_EQ(ui().GetTopPop(), ui().FindPanel<PopQuit>());
}

TEST_F(PageMainTest, TheCoinCounterShowsTheCoinsThatHaveArrived) {
    PropItem& coins = MgrProp::Instance().GetItem(PropType::Coin);
    EXPECT_EQ(driver->text(at("PageHome/Top/PlayerCoinAdd/Count")), "0");
    // Adds the coins and holds them back as cached at the same time; the counter leaves out what
    // is cached, so it stays at 0.
    coins.AddWithCache(120);
    EXPECT_EQ(driver->text(at("PageHome/Top/PlayerCoinAdd/Count")), "0") << "still flying";
    // Stands for the flight arriving: releasing the 120 and forcing an update brings the counter
    // to 120.
    coins.UseCache(120);
    coins.ForceUpdate();
    EXPECT_EQ(driver->text(at("PageHome/Top/PlayerCoinAdd/Count")), "120");
    // The store is committed by hand before reading; -1 as the default tells a missing key from a
    // stored 0.
    store->commitFrame();
    EXPECT_EQ(store->getInt("PROP_SAVE_KEYCoin", -1), 120);
}

// The cards along the top, the garden entrance among them, take the theme's card colour: none
// stays white on a dark or tinted page.
TEST_F(PageMainTest, TheTopCardsAndTheGardenEntranceFollowTheTheme) {
    // Day comes last, so the way back from the other themes is checked as well.
    for (ThemeId theme : {ThemeId::Night, ThemeId::Eye, ThemeId::Day}) {
        SCOPED_TRACE(static_cast<int>(theme));
        ui().ChangeThemeAll(theme);
        settle(0.3);
        for (const char* card : {"setting", "reward", "theme", "GardenBtn"})
            EXPECT_EQ(colourOf(std::string("PageHome/Top/") + card), ThemeColors::Get(ThemeColors::Table().settingItemBG, theme))
                << card;
    }
}

TEST_F(PageMainTest, PicturesOfTheThreeTabsInEveryTheme) {
    saveOrdinary(1);
    AppEvents::OnEnterHomePage.raise();
    struct Case { ThemeId theme; const char* name; };
    for (Case c : {Case{ThemeId::Day, "Day"}, Case{ThemeId::Night, "Night"}, Case{ThemeId::Eye, "Eye"}}) {
        SCOPED_TRACE(c.name);
        ui().ChangeThemeAll(c.theme);
        settle(0.3);
        ASSERT_TRUE(tapAndSettle("HomeTabs/Home"));
        shoot(std::string("main_home_") + c.name);
        ASSERT_TRUE(tapAndSettle("HomeTabs/Daily"));
        shoot(std::string("main_daily_") + c.name);
        ASSERT_TRUE(tapAndSettle("HomeTabs/Personal"));
        shoot(std::string("main_statistics_") + c.name);
        ASSERT_TRUE(tapAndSettle("HomeTabs/Home"));
        ASSERT_TRUE(tapAndSettle("PageHome/Top/theme"));
        shoot(std::string("main_themepanel_") + c.name);
        ui().HideTransient<UITheme>();
        settle();
    }
}

// The built-in table on the player's clock: while an activity runs, before the next one starts,
// once every puzzle of one is done, and after the table's last one has ended, the tile shows
// the cover, the name, the count-down and its label, or gives its place to the default card.
TEST_F(PageMainTest, TheActivityTileShowsEachStateOfTheBuiltInTableWithCoverNameAndCountDown) {
    using runtime::Clock;
    // Fixes the time zone at UTC, so the count-downs below do not depend on the machine that runs
    // the test.
    Clock::setUtcOffset(std::chrono::minutes(0));
    // The table is read from the game's own data folder, so an edit to that file can change the
    // names and times expected here.
    const auto table = runtime::files::readText(runtime::DataPaths::current().dataFolder() / "Configs/Local/acti1.json");
    ASSERT_TRUE(table);
    MgrLocalActiJson::Reset();
    MgrLocalActiJson::Load(*table);
    // Both hooks are replaced by ones that do nothing, so the activity code works from the table
    // loaded above.
    ActivityLinks::RequestLinks = [](bool) {};
    ActivityLinks::ShowNotice = [](ActivityLinks::Notice, int) {};
    const std::string tile = at("PageHome/Center/ActivityBtn");
    // Each time is the distance to a midnight: from noon on 30 December 2026, 20d 12h leads to 20
    // January 2027, the end of Winter Lights, and from noon on 22 January, 2d 12h leads to the
    // start of Spring Garden on 25 January. Both Cherry Blossom rows lead to 31 March.
    struct Case {
        runtime::DateTime now;
        bool allDone;
        const char* name;   // "" when the default card stands in
        const char* label;
        const char* time;
        bool daizi, playNowBg, line;
        const char* shot;
    } cases[] = {
        {{2026, 12, 30, 12, 0, 0}, false, "Winter Lights", "Play Now", "20d 12h", false, true, true, "running"},
        {{2027, 1, 22, 12, 0, 0}, false, "Spring Garden", "Start Soon", "2d 12h", true, false, false, "upcoming"},
        {{2027, 3, 1, 12, 0, 0}, false, "Cherry Blossom", "Play Now", "29d 12h", false, true, true, "spring"},
        {{2027, 3, 2, 12, 0, 0}, true, "Cherry Blossom", "Completed", "28d 12h", false, false, true, "completed"},
        {{2028, 2, 1, 12, 0, 0}, false, "", "", "", false, false, false, "none"},
    };
    bool started = false;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shot);
        Clock::setTestTime(Clock::fromLocal(c.now.year, c.now.month, c.now.day, c.now.hour, 0, 0));
        // Init runs once, after the test clock is set, so it meets the first row's date; later
        // rows only refresh.
        if (!started) MgrActivity::Instance().Init(nullptr), started = true;
        else MgrActivity::Instance().Refresh();
        if (c.allDone) {
            // Marks puzzles 0 to 115 complete, and the refresh makes the activity look at them
            // again. They are set back at the end of the row, so the next row does not start
            // completed.
            for (int i = 0; i < 116; ++i) MgrActiSave::Instance().SetPuzzleState(i, DailyGameState::Complete);
            MgrActivity::Instance().Refresh();
        }
        AppEvents::OnEnterHomePage.raise();
        settle(1.2);
        const bool shown = *c.name != 0;
        EXPECT_EQ(driver->isActive(tile), shown);
        EXPECT_EQ(driver->isActive(at("PageHome/Center/DefaultShow")), !shown);
        if (shown) {
            EXPECT_EQ(driver->text(tile + "/Title"), c.name);
            EXPECT_EQ(driver->text(tile + "/Play"), c.label);
            EXPECT_EQ(driver->text(tile + "/timerBG/Timer/time"), c.time);
            EXPECT_EQ(driver->isActive(tile + "/Daizi"), c.daizi);
            EXPECT_EQ(driver->isActive(tile + "/PlayNowBg"), c.playNowBg);
            EXPECT_EQ(driver->isActive(tile + "/Play/line"), c.line);
            const auto* cover = driver->find(tile + "/BG/Image")->getComponent<runtime::RawImage>();
            // The cover may arrive some frames later, so the pictures wait until the texture is
            // there.
            ASSERT_TRUE(driver->waitUntil([&] { return cover->texture() != nullptr; }, 3.0, "the cover"));
        } else {
            EXPECT_EQ(driver->text(at("PageHome/Center/DefaultShow/Title")), "Events");
        }
        struct Theme { ThemeId theme; const char* name; };
        for (Theme t : {Theme{ThemeId::Day, "Day"}, Theme{ThemeId::Night, "Night"}, Theme{ThemeId::Eye, "Eye"}}) {
            ui().ChangeThemeAll(t.theme);
            settle(0.2);
            shoot(std::string("main_home_acti_") + c.shot + "_" + t.name);
        }
        if (c.allDone)
            for (int i = 0; i < 116; ++i) MgrActiSave::Instance().SetPuzzleState(i, DailyGameState::UnStart);
    }
    // The running activity in a long language and in another script: its name and label are
    // translated.
    LanguageManager::Instance().Init(nullptr);
    LanguageManager::Instance().BindToInterface();
    h.step(2);
    // A date on which an activity is running again; the last row had moved the clock past the
    // table's end.
    Clock::setTestTime(Clock::fromLocal(2027, 12, 12, 12, 0, 0));
    MgrActivity::Instance().Refresh();
    // The count-down's units are words of the language too: days, then hours (some 28 days are left).
    struct Language { int number; const char* code; const char* name; const char* label; const char* days; const char* hours; };
    // A null name or label is not compared. For Arabic just the count-down is, besides the rule
    // that the label may not stay English.
    for (Language l : {Language{15, "de", "Schneefall", "Spielen", "28 T. ", " Std."},
                       Language{22, "ja", "雪の便り", nullptr, "28日", "時間"}, Language{1, "ar", nullptr, nullptr, "28 ي ", " س"}}) {
        SCOPED_TRACE(l.code);
        LanguageManager::Instance().SwitchLanguage(l.number, nullptr);
        // The code tells when the switch is through; texts read sooner could still be in the
        // language before.
        ASSERT_TRUE(driver->waitUntil([&] { return LanguageManager::Instance().CurrentCode() == l.code; }, 3.0, l.code));
        main().ChangeLanguage(l.code);
        ui().ChangeThemeAll(ThemeId::Day);
        MgrActivity::Instance().Refresh();
        AppEvents::OnEnterHomePage.raise();
        settle(1.2);
        if (l.name) {
            EXPECT_EQ(driver->text(tile + "/Title"), l.name);
        }
        const std::string time = driver->text(tile + "/timerBG/Timer/time");
        // Only the start and the end are compared, which leaves the number of hours between them
        // open.
        EXPECT_TRUE(time.starts_with(l.days) && time.ends_with(l.hours)) << time;
        if (l.label) {
            EXPECT_EQ(driver->text(tile + "/Play"), l.label);
        }
        EXPECT_NE(driver->text(tile + "/Play"), "Play Now");
        shoot(std::string("main_home_acti_running_") + l.code);
    }
    // Language tables, hooks, activity table and clock are shared by the whole test program, so
    // they are put back for the tests that follow.
    LanguageCodes::Clear();
    TextTable::Clear();
    BehavApplyLanguage::SetTranslator(nullptr);
    ActivityLinks::Reset();
    MgrLocalActiJson::Reset();
    Clock::useSystemTime();
    Clock::useSystemZone();
}

// An offline player has an event on every day through the end of 2027 from the built-in table
// alone: each day one is running or the next one is announced with its count-down.
TEST_F(PageMainTest, TheBuiltInTableOffersAnEventOnEveryDayThroughTheEndOf2027) {
    using runtime::Clock;
    Clock::setUtcOffset(std::chrono::minutes(0));
    const auto table = runtime::files::readText(runtime::DataPaths::current().dataFolder() / "Configs/Local/acti1.json");
    ASSERT_TRUE(table);
    MgrLocalActiJson::Reset();
    MgrLocalActiJson::Load(*table);
    ActivityLinks::RequestLinks = [](bool) {};
    ActivityLinks::ShowNotice = [](ActivityLinks::Notice, int) {};
    Clock::setTestTime(Clock::fromLocal(2026, 12, 31, 12, 0, 0));
    MgrActivity::Instance().Init(nullptr);
    int opened = 0;
    std::set<int> seen;
    // Steps from noon to noon, 31 December 2026 to 31 December 2027, which makes 366 days. Noon
    // keeps clear of the midnights at which activities change.
    for (auto day = Clock::fromLocal(2026, 12, 31, 12, 0, 0); day < Clock::fromLocal(2028, 1, 1, 0, 0, 0); day += std::chrono::hours(24)) {
        Clock::setTestTime(day);
        MgrActivity& acti = MgrActivity::Instance();
        acti.Refresh();  // as at each start of the game
        const runtime::DateTime now = Clock::localNow();
        // Close means neither running nor announced; the ASSERT stops at the first such day and
        // prints its date.
        ASSERT_NE(acti.Acti1State(), ActiState::Close) << now.year << "-" << now.month << "-" << now.day;
        if (acti.Acti1State() == ActiState::Open) ++opened;
        seen.insert(acti.ActiID());
    }
    // More than 300 of the 366 days must have an activity running; on the others the next one is
    // announced.
    EXPECT_GT(opened, 300);
    // Over these days the table goes through eleven different activities; adding one within the
    // span changes the number.
    EXPECT_EQ(seen.size(), 11u);
    ActivityLinks::Reset();
    MgrLocalActiJson::Reset();
    Clock::useSystemTime();
    Clock::useSystemZone();
}

TEST_F(PageMainTest, PicturesOfTheHomeAndDailyTabsInLongAndOtherScriptLanguages) {
    // Languages are set up in the test body and not in the fixture, so tests that do not ask for
    // them run without.
    LanguageManager::Instance().Init(nullptr);
    LanguageManager::Instance().BindToInterface();
    h.step(2);
    saveOrdinary(1);
    struct Case { int number; const char* code; };
    for (Case c : {Case{15, "de"}, Case{30, "ru"}, Case{22, "ja"}, Case{1, "ar"}, Case{36, "th"}}) {
        SCOPED_TRACE(c.code);
        LanguageManager::Instance().SwitchLanguage(c.number, nullptr);
        ASSERT_TRUE(driver->waitUntil([&] { return LanguageManager::Instance().CurrentCode() == c.code; }, 3.0, c.code));
        main().ChangeLanguage(c.code);
        AppEvents::OnEnterHomePage.raise();
        settle(0.3);
        EXPECT_NE(driver->text(at("PageHome/Bottom/NewGameBtn/Text")), "New Game");
        shoot(std::string("main_home_") + c.code);
        ASSERT_TRUE(tapAndSettle("HomeTabs/Daily"));
        shoot(std::string("main_daily_") + c.code);
        ASSERT_TRUE(tapAndSettle("HomeTabs/Home"));
    }
    LanguageCodes::Clear();
    TextTable::Clear();
    BehavApplyLanguage::SetTranslator(nullptr);
}

}  // namespace
}  // namespace sudoku
