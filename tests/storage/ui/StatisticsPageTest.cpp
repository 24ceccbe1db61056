/*
 * Tests the statistics page at two levels. StatisticsTab creates the page alone in a scene and
 * calls its methods; StatisticsTabOnMainPage opens it inside the real main page and works it by
 * taps and swipes. A recorded game reaches the screen through the manager: AddRecord raises a
 * change event, the panel of that kind rewrites its texts, and the tests read those texts back
 * from the scene. InitUI has to run before the page has a carousel or takes a theme. Static hooks,
 * singletons and language tables outlast a page, so the fixtures clear them when they are
 * destroyed.
 */
#include <gtest/gtest.h>

#include "analytics/AnalyticsLogger.h"
#include "play/services/GameLinks.h"
#include "runtime/core/GameObject.h"
#include "runtime/log/Log.h"
#include "runtime/ui/graphics/Text.h"
#include "storage/ui/CtrPageStatistics.h"
#include "storage/ui/CtrStaContent.h"
#include "tests/support/ErrorLog.h"
#include "runtime/ui/graphics/Image.h"
#include "runtime/ui/widgets/Toggle.h"
#include "tests/support/StoreFixture.h"
#include "tests/ui/pages/PagesFixture.h"
#include "ui/framework/SingletonBase.h"
#include "ui/language/BehavApplyLanguage.h"
#include "ui/language/LanguageCodes.h"
#include "ui/language/LanguageManager.h"
#include "ui/language/TextTable.h"
#include "ui/lists/CarouseFigureAddTabs.h"
#include "ui/lists/CarouselFigure.h"
#include "ui/theme/ThemeColors.h"

namespace sudoku {
namespace {

// Indexed by tab, and the panels use the same order: tab 3 and panel 3 are both Hard.
constexpr const char* kTabLabels[] = {"6×6", "Easy", "Medium", "Hard", "Expert", "16×16"};

// Relative to the page's own object; tests on the main page put at() around it for a path from the
// UI root.
std::string TabPath(int i) { return "TabBar/Viewport/Row/Tabs/Tab" + std::to_string(i); }

struct StatisticsTab : testsupport::StoreFixture {
    testsupport::ErrorLog errors;
    StatisticsTab() {
        MgrStatistics::Instance().Init(nullptr);
    }
    // OpenResetPop may still hold a lambda over a test's locals, so it is cleared before anything
    // else.
    ~StatisticsTab() override {
        CtrStaContent::OpenResetPop = nullptr;
        GameLinks::Reset();
        EventListenerHub::Reset();
        SingletonBase::DestroyAll();
    }
    // Reads the six texts a panel shows, from Item0 to Item5; the second is the win rate, the
    // third the best time and the fourth the average time. Static, so that the main page tests can
    // use it too.
    static std::vector<std::string> Values(const CtrPageStatistics& page, int panel) {
        std::vector<std::string> out;
        runtime::GameObject* root = page.Panel(panel)->gameObject();
        for (int i = 0; i < 6; ++i)
            out.push_back(root->find("Item" + std::to_string(i) + "/DataTxt")->getComponent<runtime::Text>()->text());
        return out;
    }
    static GameCompleteInfo Hard(bool won, int seconds) {
        GameCompleteInfo info = GameCompleteInfo::Create(1, SudokuType::Nine, PuzzleSource::Ordinary, Difficulty::Hard, {});
        info.success = won;
        info.time = seconds;
        return info;
    }
};

TEST_F(StatisticsTab, PanelsShowTheirRecordsAndFollowChanges) {
    CtrPageStatistics* page = CtrPageStatistics::Create(engine.scene());
    ASSERT_TRUE(page) << (errors.lines().empty() ? "" : errors.lines().back());
    page->InitUI();
    ASSERT_TRUE(page->Panel(5));
    // A record with no win holds a best time of 1000000 seconds, which is shown as 00:00.
    const std::vector<std::string> empty = {"0", "0.00 %", "00:00", "00:00", "0.00 %", "0.00 %"};
    for (int panel = 0; panel < 6; ++panel) EXPECT_EQ(Values(*page, panel), empty) << panel;
    EXPECT_EQ(page->Panel(3)->StaType, StatisticType::Or_Hard);

    MgrStatistics::Instance().AddRecord(Hard(true, 3725), GameResult::Win);
    // 3725 seconds are 1 hour, 2 minutes and 5 seconds. With a single win, best and average are
    // the same.
    EXPECT_EQ(Values(*page, 3), (std::vector<std::string>{"1", "100.00 %", "01:02:05", "01:02:05", "100.00 %", "100.00 %"}));
    // One win in two games gives 50 %. The page is not told to refresh; the change event does it.
    MgrStatistics::Instance().AddRecord(Hard(false, 10), GameResult::Lose_Mistake);
    EXPECT_EQ(Values(*page, 3)[1], "50.00 %");
    EXPECT_EQ(Values(*page, 2), empty) << "other panels keep their records";
}

TEST_F(StatisticsTab, TheResetButtonReportsAndLeavesTheResetToTheConfirmation) {
    CtrPageStatistics* page = CtrPageStatistics::Create(engine.scene());
    ASSERT_TRUE(page);
    page->InitUI();
    MgrStatistics::Instance().AddRecord(Hard(true, 100), GameResult::Win);
    std::vector<std::pair<std::string, std::vector<EventParam>>> events;
    EventListenerHub::Reset();
    EventListenerHub::Instance().Listener += [&](const std::string& n, const std::vector<EventParam>& p) { events.emplace_back(n, p); };
    std::vector<StatisticType> asked;
    CtrStaContent::OpenResetPop = [&](StatisticType t) { asked.push_back(t); };
    page->Panel(3)->OnResetClick();
    // Stops here unless there is exactly one event, since the next lines index into it. The 4
    // expected below is the number of Or_Hard.
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].first, "C_S_R");
    // The tab's type goes as a number, as every type event does.
    EXPECT_EQ(events[0].second, (std::vector<EventParam>{EventParam("type", std::int64_t{4})}));
    EXPECT_EQ(asked, std::vector<StatisticType>{StatisticType::Or_Hard});
    EXPECT_EQ(Values(*page, 3)[0], "1") << "the pop-up asks first";
    // Without the confirmation pop-up a tap erases nothing, now or after a restart.
    CtrStaContent::OpenResetPop = nullptr;
    page->Panel(3)->OnResetClick();
    EXPECT_EQ(Values(*page, 3)[0], "1");
    EXPECT_EQ(MgrStatistics::Instance().GetStatistic(StatisticType::Or_Hard).winCount, 1);
}

TEST_F(StatisticsTab, ThemeOnlyAfterInitialisation) {
    CtrPageStatistics* page = CtrPageStatistics::Create(engine.scene());
    ASSERT_TRUE(page);
    runtime::GameObject* root = page->gameObject();
    // Looks the component up as a Graphic, so one helper reads the title, the tab labels and the
    // indicator bar alike.
    auto colour = [&](const std::string& path) { return root->find(path)->getComponent<runtime::Graphic>()->color(); };
    const std::string label0 = TabPath(0) + "/Background/Text", label1 = TabPath(1) + "/Background/Text";
    const std::string bar = "TabBar/Viewport/Row/Indicator/Bar";
    const auto title = colour("Top/Title"), tab0 = colour(label0), tab1 = colour(label1), indicator = colour(bar);
    page->SetTheme(ThemeId::Night);
    EXPECT_EQ(colour("Top/Title"), title);
    EXPECT_EQ(colour(label0), tab0);
    EXPECT_EQ(colour(label1), tab1);
    EXPECT_EQ(colour(bar), indicator);

    page->InitUI();
    page->SetTheme(ThemeId::Night);
    const ThemeColors& t = ThemeColors::Table();
    EXPECT_EQ(colour("Top/Title"), ThemeColors::Get(t.pageTitle, ThemeId::Night));
    EXPECT_EQ(colour("TabBar/bg"), ThemeColors::Get(t.sta_topBG, ThemeId::Night));
    // The page starts at tab 0, so that label takes the selected colour and tab 1 the normal one.
    // The indicator bar shares the selected colour.
    EXPECT_EQ(colour(label0), ThemeColors::Get(t.sta_tabSelected, ThemeId::Night));
    EXPECT_EQ(colour(label1), ThemeColors::Get(t.sta_tabNormal, ThemeId::Night));
    EXPECT_EQ(colour(bar), ThemeColors::Get(t.sta_tabSelected, ThemeId::Night));
    page->SetTheme(ThemeId::Eye);
    EXPECT_EQ(colour(label0), ThemeColors::Get(t.sta_tabSelected, ThemeId::Eye));
}

TEST_F(StatisticsTab, InitialisationPutsThePanelsInACarouselUnderSixNamedTabs) {
    CtrPageStatistics* page = CtrPageStatistics::Create(engine.scene());
    ASSERT_TRUE(page);
    EXPECT_EQ(page->Carousel(), nullptr);
    page->InitUI();
    CarouselFigure* cf = page->Carousel();
    CarouseFigureAddTabs* tabs = page->Tabs();
    ASSERT_TRUE(cf);
    ASSERT_TRUE(tabs);
    EXPECT_EQ(cf->gameObject(), page->gameObject()->find("Scroll View"));
    EXPECT_EQ(tabs->gameObject(), cf->gameObject());
    EXPECT_EQ(cf->ItemCount(), 6);
    EXPECT_EQ(cf->CurPosIndex(), 0);
    EXPECT_FLOAT_EQ(cf->MoveTime(), CtrPageStatistics::MOVE_TIME);
    EXPECT_EQ(tabs->TableCount(), 6);
    ASSERT_EQ(cf->ToggleArr().size(), 6u);
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        runtime::GameObject* tab = page->gameObject()->find(TabPath(i));
        EXPECT_EQ(tab->find("Background/Text")->getComponent<runtime::Text>()->text(), kTabLabels[i]);
        ASSERT_TRUE(tab->getComponent<CtrCarouselFigureTab>());
        EXPECT_EQ(tab->getComponent<CtrCarouselFigureTab>()->Index(), i);
        EXPECT_EQ(tab->getComponent<runtime::Toggle>()->isOn(), i == 0);
    }
    // Six tabs do not fit the width: the row stays put for the first two pages and is scrolled
    // fully to its end for the last two.
    const float view = page->gameObject()->find("TabBar/Viewport")->rectTransform().rect().width;
    ASSERT_GT(tabs->RowWidth(), view);
    EXPECT_EQ(tabs->RowTarget(1), (runtime::Vec2{0, 0}));
    // The row moves left, so the target is negative: with a view of 900 and a row 1200 wide it
    // would be -300, which brings the row's right end to the view's right edge.
    EXPECT_FLOAT_EQ(tabs->RowTarget(4).x, view - tabs->RowWidth());
    // Each page's resting place centres its panel in the window.
    const float centre = cf->viewport()->rectTransform().worldBounds().center().x;
    for (int i : {0, 3, 5}) {
        // A move time of 0 puts the panel in place at once, so its centre can be measured on the
        // next line.
        cf->MoveToPos(i, 0.0f, false);
        EXPECT_NEAR(page->Panel(i)->gameObject()->rectTransform().worldBounds().center().x, centre, 1.0f) << i;
    }
    // The message is built only when the check fails, and then there is a first line to show.
    EXPECT_TRUE(errors.lines().empty()) << errors.lines().front();
}

TEST_F(StatisticsTab, PercentagesAndTimes) {
    struct Case {
        float fraction;
        const char* text;
    };
    // Fractions become percent with two decimals, rounded: 0.12345 is 12.345 and shows as 12.35.
    // 1.5 is held at 100 % and accounts for the one error line expected below.
    const Case cases[] = {{0.0f, "0.00 %"}, {0.5f, "50.00 %"}, {1.0f, "100.00 %"}, {1.5f, "100.00 %"}, {0.12345f, "12.35 %"}};
    for (const Case& c : cases) EXPECT_EQ(CtrStaContent::ChangeFloatToPercentage(c.fraction), c.text);
    EXPECT_EQ(errors.lines().size(), 1u);
    Statistics s;
    // A best time just below 1000000 is also shown as no time. The average drops its fraction:
    // 59.9 seconds show as 00:59, not 01:00.
    s.bestTime = 999999.0f;
    s.avgTime = 59.9f;
    const auto rows = CtrStaContent::RowTexts(s);
    EXPECT_EQ(rows[2], "00:00");
    EXPECT_EQ(rows[3], "00:59");
}

TEST_F(StatisticsTab, ATabGoneBeforeTheStatisticsIsNotCalled) {
    CtrPageStatistics* page = CtrPageStatistics::Create(engine.scene());
    ASSERT_TRUE(page);
    page->InitUI();
    // The page goes while the manager lives on. Its panels must have left the event by the time a
    // game is recorded, or the call would reach destroyed objects.
    page->gameObject()->destroyImmediate();
    MgrStatistics::Instance().AddRecord(Hard(true, 100), GameResult::Win);
    EXPECT_TRUE(MgrStatistics::Instance().OnHardStatisticChanged.empty());
}

// The tab on the real main page, swiped and tapped as the player does.
struct StatisticsTabOnMainPage : testpages::PagesFixture {
    static constexpr const char* Tab = "UIRoot/CanvasPage/PageMain/PageStatistics/";
    CtrPageStatistics* page = nullptr;
    StatisticsTabOnMainPage() {
        // EXPECT, because the ASSERT macros return from the function and cannot be used in a
        // constructor.
        EXPECT_TRUE(driver->tap("UIRoot/CanvasPage/PageMain/HomeTabs/Personal"));
        settle(0.5);
        page = ui().FindPanel<PageMain>()->ctrPageStatistics();
    }
    ~StatisticsTabOnMainPage() override {
        // Undoes the static state that a language switch leaves behind, so the next test starts
        // without it.
        LanguageCodes::Clear();
        TextTable::Clear();
        BehavApplyLanguage::SetTranslator(nullptr);
    }
    // number and code have to name the same language, such as 28 and "pt": the switch is asked for
    // by number and its end is known by the code. It may not be finished at once, so this waits up
    // to 3 seconds and gives false if the code has not arrived. The main page is told afterwards.
    bool SwitchLanguage(int number, const char* code) {
        LanguageManager::Instance().Init(nullptr);
        LanguageManager::Instance().BindToInterface();
        h.step(2);
        LanguageManager::Instance().SwitchLanguage(number, nullptr);
        if (!driver->waitUntil([&] { return LanguageManager::Instance().CurrentCode() == code; }, 3.0, code)) return false;
        ui().FindPanel<PageMain>()->ChangeLanguage(code);
        settle(0.3);
        return true;
    }
    CarouselFigure& cf() { return *page->Carousel(); }
    static std::string at(const std::string& child) { return Tab + child; }
    // A negative dx drags left, towards the next page. Distance over frames sets the speed: -600
    // in 10 frames is 60 a frame, -120 in 60 frames is 2. The wait lets the carousel come to rest
    // before the result of the drag is returned.
    bool swipe(float dx, int frames) {
        const bool done = driver->drag(at("Scroll View"), {dx, 0}, frames);
        settle(0.6);
        return done;
    }
    // The page on show: the carousel at rest there, its tab switched on and tinted, the
    // indicator under that tab.
    void ExpectShowing(int shown) {
        // Positions in the middle of a move match no page, so the check ends here if the carousel
        // still moves. ASSERT leaves this helper, not the test that called it.
        ASSERT_FALSE(cf().Moving());
        EXPECT_EQ(cf().CurPosIndex(), shown);
        // The content moves left to show later pages, so its x is the negative of the page's fixed
        // position.
        EXPECT_NEAR(cf().content()->rectTransform().localPosition().x, -cf().FixedPosArr()[static_cast<std::size_t>(shown)], 0.5f);
        const ThemeColors& t = ThemeColors::Table();
        for (int i = 0; i < 6; ++i) {
            runtime::GameObject* tab = driver->find(at(TabPath(i)));
            EXPECT_EQ(tab->getComponent<runtime::Toggle>()->isOn(), i == shown) << i;
            // A tab cut by the strip's edge is drawn faint in the same colour.
            EXPECT_EQ(tab->find("Background/Text")->getComponent<runtime::Text>()->color().withAlpha(1),
                      ThemeColors::Get(i == shown ? t.sta_tabSelected : t.sta_tabNormal, ThemeId::Day).withAlpha(1))
                << i;
        }
        const auto* indicator = driver->find(at("TabBar/Viewport/Row/Indicator"));
        EXPECT_NEAR(indicator->rectTransform().anchoredPosition().x, page->Tabs()->TabCentre(shown), 0.5f);
        const auto* row = driver->find(at("TabBar/Viewport/Row"));
        EXPECT_NEAR(row->rectTransform().anchoredPosition().x, page->Tabs()->RowTarget(shown).x, 0.5f);
    }
};

TEST_F(StatisticsTabOnMainPage, SwipesTurnOnePageAtATimeAndTheStripFollows) {
    ASSERT_TRUE(page && page->Carousel());
    ExpectShowing(0);
    ASSERT_TRUE(swipe(300, 10));
    ExpectShowing(0);  // nothing left of the first page
    ASSERT_TRUE(swipe(-600, 10));
    ExpectShowing(1);
    ASSERT_TRUE(swipe(-120, 60));
    ExpectShowing(1);  // slow and short: back to where it was
    ASSERT_TRUE(swipe(-950, 10));
    ExpectShowing(2);  // a long swipe still turns one page
    ASSERT_TRUE(swipe(-600, 10));
    ExpectShowing(3);
    ASSERT_TRUE(swipe(500, 10));
    ExpectShowing(2);
}

TEST_F(StatisticsTabOnMainPage, TappingATabTurnsToItsPanel) {
    ASSERT_TRUE(page && page->Carousel());
    // From 0 the first tap goes to 4, so a tap can cross several pages where a swipe turns one.
    // The steps then run 5, 2, 1, 0, 3.
    struct Step {
        int tab;
        int shown;
    };
    // The row scrolls as the pages are reached, so each tapped tab is one still in view.
    for (Step s : {Step{4, 4}, Step{5, 5}, Step{2, 2}, Step{1, 1}, Step{0, 0}, Step{3, 3}}) {
        SCOPED_TRACE(s.tab);
        ASSERT_TRUE(driver->tap(at(TabPath(s.tab))));
        settle(0.6);
        ExpectShowing(s.shown);
        EXPECT_NEAR(page->Panel(s.shown)->gameObject()->rectTransform().worldBounds().center().x,
                    cf().viewport()->rectTransform().worldBounds().center().x, 1.0f);
    }
}

TEST_F(StatisticsTabOnMainPage, TheStripFadesAtAnEdgeWithTabsBeyondIt) {
    ASSERT_TRUE(page && page->Carousel());
    CarouseFigureAddTabs* strip = page->Tabs();
    ASSERT_NE(strip, nullptr);
    struct Step {
        int tab;
        bool left, right;
    };
    // The first tabs: more to the right only; the last: more to the left only.
    for (Step s : {Step{0, false, true}, Step{5, true, false}, Step{3, true, true}, Step{0, false, true}}) {
        SCOPED_TRACE(s.tab);
        // Moves one neighbour at a time: from 5 to 3 it taps 4, then 3. The longest way, 0 to 5,
        // takes five taps; the limit of six ends the loop if a tap does not turn the page.
        for (int t = 0; t <= 5 && cf().CurPosIndex() != s.tab; ++t) {
            // Step towards the tab through tabs in view.
            const int next = cf().CurPosIndex() + (s.tab > cf().CurPosIndex() ? 1 : -1);
            ASSERT_TRUE(driver->tap(at(TabPath(next))));
            settle(0.6);
        }
        ASSERT_EQ(cf().CurPosIndex(), s.tab);
        EXPECT_EQ(strip->FadesLeft(), s.left);
        EXPECT_EQ(strip->FadesRight(), s.right);
    }
    // The cut tab at the right edge keeps its theme colour, faint; whole tabs are opaque.
    const ThemeColors& t = ThemeColors::Table();
    // The last step ended on tab 0, so that label is the selected one below. Two frames pass
    // before the colours are read.
    ui().ChangeThemeAll(ThemeId::Night);
    h.step(2);
    // Without a cut tab the loop would not test the faint case, so at least one has to be seen.
    bool sawCut = false;
    for (int i = 0; i < 6; ++i) {
        const runtime::Color c = driver->find(at(TabPath(i) + "/Background/Text"))->getComponent<runtime::Text>()->color();
        const runtime::Color theme = ThemeColors::Get(i == 0 ? t.sta_tabSelected : t.sta_tabNormal, ThemeId::Night);
        EXPECT_EQ(c.withAlpha(1), theme.withAlpha(1)) << i;
        if (strip->EdgeFactor(i) < 1.0f) {
            sawCut = true;
            EXPECT_LT(c.a, theme.a * 0.7f) << i;
        } else {
            EXPECT_FLOAT_EQ(c.a, theme.a) << i;
        }
    }
    EXPECT_TRUE(sawCut);
    ui().ChangeThemeAll(ThemeId::Day);
}

TEST_F(StatisticsTabOnMainPage, PicturesOfLaterPanelsInEveryThemeAndInALongLanguage) {
    ASSERT_TRUE(page && page->Carousel());
    struct Case {
        ThemeId theme;
        const char* name;
        int tab;
    };
    for (Case c : {Case{ThemeId::Day, "Day", 1}, Case{ThemeId::Night, "Night", 3}, Case{ThemeId::Eye, "Eye", 4}}) {
        SCOPED_TRACE(c.name);
        ui().ChangeThemeAll(c.theme);
        ASSERT_TRUE(driver->tap(at(TabPath(c.tab))));
        settle(0.6);
        ASSERT_EQ(cf().CurPosIndex(), c.tab);
        shoot("main_statistics_page" + std::to_string(c.tab) + "_" + c.name);
    }
    // The theme is still Eye from the last round of the loop.
    ASSERT_TRUE(driver->tap(at(TabPath(5))));
    settle(0.6);
    shoot("main_statistics_page5_Eye");

    ASSERT_TRUE(SwitchLanguage(28, "pt"));
    ui().ChangeThemeAll(ThemeId::Day);
    settle(0.3);
    // Shows that the labels have changed language before the picture is taken.
    EXPECT_NE(driver->text(at(TabPath(4) + "/Background/Text")), "Expert");
    ASSERT_TRUE(driver->tap(at(TabPath(3))));
    settle(0.6);
    shoot("main_statistics_page3_pt");
}

TEST_F(StatisticsTabOnMainPage, ValuesStayThroughALanguageSwitch) {
    ASSERT_TRUE(page && page->Carousel());
    GameCompleteInfo info = GameCompleteInfo::Create(1, SudokuType::Nine, PuzzleSource::Ordinary, Difficulty::Hard, {});
    info.success = true;
    info.time = 65;
    MgrStatistics::Instance().AddRecord(info, GameResult::Win);
    const std::vector<std::string> hard = {"1", "100.00 %", "01:05", "01:05", "100.00 %", "100.00 %"};
    const std::vector<std::string> none = {"0", "0.00 %", "00:00", "00:00", "0.00 %", "0.00 %"};
    EXPECT_EQ(StatisticsTab::Values(*page, 3), hard);
    // The page is kept and not created again, so its panels have to rewrite their numbers with the
    // new decimal sign when the language changes.
    ASSERT_TRUE(SwitchLanguage(15, "de"));
    // The same values, written with the German decimal comma.
    EXPECT_EQ(StatisticsTab::Values(*page, 3),
              (std::vector<std::string>{"1", "100,00 %", "01:05", "01:05", "100,00 %", "100,00 %"}));
    EXPECT_EQ(StatisticsTab::Values(*page, 0), (std::vector<std::string>{"0", "0,00 %", "00:00", "00:00", "0,00 %", "0,00 %"}));
    EXPECT_NE(driver->text(at("Top/Title")), "Statistics") << "the labels are translated";
    ASSERT_TRUE(SwitchLanguage(10, "en"));
    EXPECT_EQ(StatisticsTab::Values(*page, 3), hard);
    EXPECT_EQ(StatisticsTab::Values(*page, 0), none);
}

}  // namespace
}  // namespace sudoku
