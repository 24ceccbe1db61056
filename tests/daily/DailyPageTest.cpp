// The daily tab as the player meets it: the calendar of the month, the play button's flows, the
// medal on the way back from a won game, the boxes with their reward pop-up, the restart-or-resume
// panel and the trophy room; on a fresh data folder with the clock set, in every theme and in
// Japanese and Arabic.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "ads/PageMoreGame.h"
#include "analytics/AnalyticsLogger.h"
#include "daily/CtrCalender.h"
#include "daily/CtrDailyCollect3Btn.h"
#include "daily/CtrDailySchedule.h"
#include "daily/CtrPageDaily.h"
#include "daily/DailyLinks.h"
#include "daily/MgrDaily.h"
#include "daily/PageCupRoom.h"
#include "daily/PopDailyReward.h"
#include "daily/UIDailySelect.h"
#include "platform/AndroidPluginUtil.h"
#include "play/model/SudokuGame.h"
#include "play/services/GameLinks.h"
#include "play/services/GameManager.h"
#include "play/services/MgrPuzzleStore.h"
#include "play/services/MgrSaveGame.h"
#include "tests/support/PictureCompare.h"
#include "tests/ui/pages/PagesFixture.h"
#include "ui/lists/CarouselFigure.h"
#include "runtime/ui/graphics/CanvasGroup.h"
#include "runtime/ui/graphics/Graphic.h"
#include "runtime/ui/graphics/Image.h"
#include "ui/framework/AppEvents.h"
#include "ui/framework/MgrInput.h"
#include "ui/framework/PuzzleGamePool.h"
#include "ui/language/BehavApplyLanguage.h"
#include "ui/language/LanguageCodes.h"
#include "ui/language/LanguageManager.h"
#include "ui/language/TextTable.h"
#include "ui/pages/IGameResultPage.h"
#include "ui/theme/AdStateRegistry.h"
#include "ui/theme/ThemeColors.h"

namespace sudoku {
namespace {

constexpr const char* Main = "UIRoot/CanvasPage/PageMain";
std::string at(const std::string& child) { return std::string(Main) + "/" + child; }

// The page after a finished game, as the result page shows it.
class StandInResultPage : public BasePage, public IGameResultPage {
public:
    std::string GetTemplatePath() override { return "UI/PageHowToPlay"; }
    std::shared_ptr<SudokuGame> FinishedGame() const override { return game; }
    std::shared_ptr<SudokuGame> game;
};

struct DailyPageTest : testpages::PagesFixture {
    int hintsPaid = 0, autosPaid = 0, videosShown = 0;
    bool videoReady = true, videoWatched = true;

    DailyPageTest() {
        // Wired as the game wires it at start-up.
        GameLinks::RecordDailyState = [](int y, int m, int d, SaveState s) { MgrDaily::Instance().SetDayState(y, m, d, s); };
        DailyLinks::GrantTools = [this](int hints, int autos) {
            hintsPaid += hints;
            autosPaid += autos;
        };
        DailyLinks::RewardedVideoReady = [this] { return videoReady; };
        AdStateRegistry::videoReady = [this] { return videoReady; };
        DailyLinks::ShowRewardedVideo = [this](const std::string& placement, std::function<void(bool)> done) {
            EXPECT_EQ(placement, "VDT");
            ++videosShown;
            done(videoWatched);
        };
        platform::AndroidPluginUtil::Reset();
        PuzzleGamePool::InitPools();
        // The shipped bank's tables, as the configuration list loads them.
        auto read = [](const char* name) {
            std::ifstream in(testsupport::Harness::resourceDir() / "Configs" / "Local" / name);
            return std::string(std::istreambuf_iterator<char>(in), {});
        };
        MgrPuzzleStore::Instance().LoadTables(read("idTable.json"), read("prefixTable.json"));
        // Registered in March 2026; the harness clock stands at 15 June 2026.
        MgrDaily::SetRegisterTimeIfAbsent(MyDateDtime{2026, 3, 2, 10, 0, 0});
        MgrDaily::Instance().Init(nullptr);
        main().ctrPageDaily()->UpdateUI();
    }
    ~DailyPageTest() override {
        CtrPageDaily::InvalidDate = false;
        GameLinks::Reset();
        DailyLinks::Reset();
        AdStateRegistry::videoReady = nullptr;
        EventListenerHub::Reset();
        platform::AndroidPluginUtil::Reset();
    }
    PageMain& main() { return *ui().FindPanel<PageMain>(); }
    CtrPageDaily& daily() { return *main().ctrPageDaily(); }
    CtrCalender& calender() { return *daily().CurCalender(); }
    std::string selectPath() {
        UIDailySelect* select = ui().FindPanel<UIDailySelect>();
        return select && select->panel() ? select->panel()->path() : std::string("no select panel");
    }
    std::string popPath() {
        PopDailyReward* pop = ui().FindPanel<PopDailyReward>();
        return pop && pop->panel() ? pop->panel()->path() : std::string("no reward pop-up");
    }
    bool tapAndSettle(const std::string& path, double seconds = 0.6) {
        const bool ok = driver->tap(path);
        settle(seconds);
        return ok;
    }
    // The cell of a day of the month on show.
    std::string cell(int day) {
        return calender().gameObject()->path() + "/Days/Day" + std::to_string(calender().firstDayOfWeek + day - 1);
    }
    bool shows(const std::string& path) {
        runtime::GameObject* o = driver->find(path);
        return o && o->activeInHierarchy();
    }
    // Whether the object is seen on screen: the drawing changes when it is hidden.
    bool drawnOnScreen(runtime::GameObject* o) {
        if (!o || !o->activeInHierarchy()) return false;
        auto with = driver->draw();
        o->setActive(false);
        auto without = driver->draw();
        o->setActive(true);
        return with && without && testsupport::DifferingPixels(*with, *without) > 0;
    }
    // A reward item on its way from the closed reward pop-up.
    runtime::GameObject* flyingRewardItem() {
        for (runtime::GameObject* layer = ui().PopParent(); layer;) {
            for (std::size_t i = 0; i < layer->childCount(); ++i)
                if (runtime::GameObject* c = layer->child(i); c->activeInHierarchy() && c->getComponent<CtrDailyRewardItem>()) return c;
            layer = layer == ui().PopParent() && layer->parent() ? layer->parent() : nullptr;
        }
        return nullptr;
    }
    void markWon(int y, int m, int from, int to) {
        for (int d = from; d <= to; ++d) MgrDaily::Instance().SetDayState(y, m, d, DailyGameState::Complete);
        MgrDaily::Instance().ToShowAni = false;
        // As the page shows records that were there when it was built.
        daily().UpdateUI();
    }
    // June's first nine days won, the tenth played from the daily tab and won: its box opens.
    void winTheTenthDayFromTheDailyTab() {
        markWon(2026, 6, 1, 9);
        ASSERT_TRUE(tapAndSettle(at("HomeTabs/Daily")));
        ASSERT_TRUE(tapAndSettle(at("PageChallenge/Bottom/PlayBtn")));
        winStartedGameAndComeBack();
    }
    // Plays the selected day's puzzle to a win (the play page's part), then comes back through
    // the result page.
    void winStartedGameAndComeBack() {
        ASSERT_TRUE(h.runUntil([] { return GameManager::Instance().CurGame != nullptr; }, 300, "the daily game"));
        ASSERT_EQ(GameManager::Instance().CurGame->SourceID(), PuzzleSource::Daily);
        // What the result page keeps of the finished game (the game itself goes back to its pool).
        auto game = std::make_shared<SudokuGame>(SudokuType::Nine);
        game->CurSaveData = GameManager::Instance().CurGame->CurSaveData;
        GameManager::Instance().FinishWonGame();
        StandInResultPage& result = ui().OpenPage<StandInResultPage>({}, true, false, true);
        result.game = game;
        settle();
        // The result page of a daily game leads back to the daily tab.
        ui().ShowMainTab<CtrPageDaily>();
        ui().Back(UIParam(static_cast<BasePage*>(&result)));
        // Once the main page is back, the medal sets off.
        h.runUntil([&] { return daily().MedalFlying() || !MgrDaily::Instance().ToShowAni; }, 120, "the medal");
        EXPECT_EQ(ui().GetTopPage(), &main());
    }
};

TEST_F(DailyPageTest, WinningTodayFromTheHomeCardMarksTheDayWhenTheMedalLands) {
    EXPECT_EQ(driver->text(at("PageHome/Center/DailyChallenge/Play/Text")), "Play Now");
    ASSERT_TRUE(tapAndSettle(at("PageHome/Center/DailyChallenge")));
    winStartedGameAndComeBack();
    // The medal is on its way: the day still looks unwon and taps wait.
    EXPECT_EQ(daily().ResultAnimationsPlayed(), 1);
    EXPECT_FALSE(MgrDaily::Instance().ToShowAni);
    EXPECT_TRUE(daily().MedalFlying());
    EXPECT_TRUE(MgrInput::block());
    EXPECT_FALSE(shows(cell(15) + "/complete"));
    // The medal first appears with its clip at the top of the page, then flies into the cell.
    runtime::GameObject* medal = driver->find(at("PageChallenge/MedalAni"));
    ASSERT_NE(medal, nullptr);
    EXPECT_TRUE(medal->activeSelf());
    settle(0.7);
    EXPECT_TRUE(daily().MedalFlying());
    const runtime::Vec3 target = driver->find(cell(15))->rectTransform().position();
    const runtime::Vec3 midway = medal->rectTransform().position();
    EXPECT_GT(midway.y, target.y) << "still on its way down";
    // Landed: the day is complete and the bar moves for 0.3 s while taps still wait.
    settle(0.7);
    EXPECT_FALSE(medal->activeSelf());
    EXPECT_TRUE(shows(cell(15) + "/complete"));
    EXPECT_TRUE(daily().Schedule()->Animating());
    EXPECT_TRUE(MgrInput::block());
    settle(0.4);
    EXPECT_FALSE(daily().Schedule()->Animating());
    EXPECT_FALSE(daily().MedalFlying());
    EXPECT_FALSE(MgrInput::block());
    EXPECT_TRUE(shows(cell(15) + "/complete"));
    EXPECT_EQ(MgrDaily::Instance().GetDayState(2026, 6, 15), DailyGameState::Complete);
    EXPECT_EQ(calender().Jindu, 1);
    EXPECT_NEAR(daily().Schedule()->Value(), 1.0f / 30, 1e-4);
    ASSERT_TRUE(tapAndSettle(at("HomeTabs/Home")));
    EXPECT_EQ(driver->text(at("PageHome/Center/DailyChallenge/Play/Text")), "Completed");
    // Today done: the card leads to the daily tab instead of a new game.
    ASSERT_TRUE(tapAndSettle(at("PageHome/Center/DailyChallenge")));
    EXPECT_EQ(main().CurPage(), &daily());
    EXPECT_FALSE(GameManager::Instance().CurGame);
}

// The header's buttons: each logs its event and opens its page, from which going back comes back
// to the daily tab; the more-games button takes the header's colours in every theme.
TEST_F(DailyPageTest, TheHeaderButtonsLogTheirEventsOpenTheirPagesAndTakeTheHeadersColours) {
    std::vector<std::string> events;
    GameLinks::LogEvent = [&](const std::string& name, const GameLinks::Params&) { events.push_back(name); };
    ASSERT_TRUE(tapAndSettle(at("HomeTabs/Daily")));
    struct Button {
        const char* path;
        const char* event;
        std::function<BasePage*()> page;
    } buttons[] = {
        {"reward", "C_A_DA", [this] { return static_cast<BasePage*>(ui().FindPanel<PageCupRoom>()); }},
        {"MoreGame", "MG_B_CH", [this] { return static_cast<BasePage*>(ui().FindPanel<PageMoreGame>()); }},
    };
    for (const Button& b : buttons) {
        SCOPED_TRACE(b.path);
        events.clear();
        ASSERT_TRUE(tapAndSettle(at(std::string("PageChallenge/Top/UIPanel/") + b.path)));
        EXPECT_EQ(events, std::vector<std::string>{b.event});
        ASSERT_NE(b.page(), nullptr);
        EXPECT_EQ(ui().GetTopPage(), b.page());
        ui().Back(UIParam(b.page()));
        settle(0.8);
        EXPECT_EQ(ui().GetTopPage(), &main());
        EXPECT_EQ(main().CurPage(), &daily());
        EXPECT_FALSE(MgrInput::block());
    }
    const ThemeColors& t = ThemeColors::Table();
    for (ThemeId theme : {ThemeId::Day, ThemeId::Night, ThemeId::Eye}) {
        SCOPED_TRACE(static_cast<int>(theme));
        ui().ChangeThemeAll(theme);
        settle(0.2);
        auto colour = [&](const char* path) {
            return driver->find(at(std::string("PageChallenge/Top/UIPanel/") + path))->getComponent<runtime::Graphic>()->color();
        };
        // The title and both buttons in one colour, the arrows and the month in theirs.
        for (const char* path : {"Title", "MoreGame/Image", "reward/Image"})
            EXPECT_EQ(colour(path), ThemeColors::Get(t.dai_tilteAndBtn, theme)) << path;
        for (const char* path : {"leftArrow/Image", "rightArrow/Image"})
            EXPECT_EQ(colour(path), ThemeColors::Get(t.dai_Arrow, theme)) << path;
        EXPECT_EQ(colour("Date"), ThemeColors::Get(t.dai_Month, theme));
    }
}

// The analytics of the daily tab carry their dates as numbers, as every other dated event does:
// the chosen day when Play starts it, the month when its tenth win opens the first box.
TEST_F(DailyPageTest, PlayAndTheMonthsBoxesLogTheirDatesAsNumbers) {
    std::vector<std::pair<std::string, std::vector<EventParam>>> events;
    EventListenerHub::Instance().Listener.add(
        [&](const std::string& name, const std::vector<EventParam>& params) { events.emplace_back(name, params); });
    auto logged = [&](const std::string& name) {
        std::vector<std::vector<EventParam>> found;
        for (const auto& [n, p] : events)
            if (n == name) found.push_back(p);
        return found;
    };
    using P = std::vector<EventParam>;
    markWon(2026, 6, 1, 9);
    ASSERT_TRUE(tapAndSettle(at("HomeTabs/Daily")));
    ASSERT_TRUE(tapAndSettle(cell(12)));
    ASSERT_TRUE(tapAndSettle(at("PageChallenge/Bottom/PlayBtn")));
    EXPECT_EQ(logged("CH_P"),
              std::vector<P>{(P{{"year", std::int64_t{2026}}, {"month", std::int64_t{6}}, {"day", std::int64_t{12}}})});
    EXPECT_TRUE(logged("CH_CS_1").empty());
    winStartedGameAndComeBack();
    settle(2.0);
    EXPECT_EQ(MgrDaily::Instance().GetDayState(2026, 6, 12), DailyGameState::Complete);
    EXPECT_EQ(logged("CH_CS_1"), std::vector<P>{(P{{"year", std::int64_t{2026}}, {"month", std::int64_t{6}}})});
}

TEST_F(DailyPageTest, ThePuzzleOfADayIsTheSameOnEveryStart) {
    ASSERT_TRUE(tapAndSettle(at("HomeTabs/Daily")));
    ASSERT_TRUE(tapAndSettle(cell(3)));
    ASSERT_TRUE(tapAndSettle(at("PageChallenge/Bottom/PlayBtn")));
    ASSERT_TRUE(h.runUntil([] { return GameManager::Instance().CurGame != nullptr; }, 300, "day 3"));
    const int first = GameManager::Instance().CurGame->Id();
    const std::string board = GameManager::Instance().CurGame->CurSaveData.oriQus;
    EXPECT_EQ(GameManager::Instance().CurGame->CurSaveData.day, 3);
    GameManager::Instance().CloseCurrentGame();
    // Another start of the same date, with another seed, gives the same puzzle.
    GameManager::Instance().SetSeed(987654321);
    MgrSaveGame::Instance().UseDailyKeys(2026, 6, 3);
    runtime::KeyValueStore::current()->deleteKey(MgrSaveGame::BuildDailyKeys(2026, 6, 3).first);
    MgrDaily::Instance().SetDayState(2026, 6, 3, DailyGameState::UnStart);
    GameManager::Instance().StartDailyGame(2026, 6, 3);
    ASSERT_TRUE(h.runUntil([] { return GameManager::Instance().CurGame != nullptr; }, 300, "day 3 again"));
    EXPECT_EQ(GameManager::Instance().CurGame->Id(), first);
    EXPECT_EQ(GameManager::Instance().CurGame->CurSaveData.oriQus, board);
    // A daily puzzle from the bank's daily groups; another date has its own.
    EXPECT_GE(first / 100000 % 1000, 141) << first;
    EXPECT_FALSE(h.hasError("Illegal ID"));
}

TEST_F(DailyPageTest, FutureDaysCannotBeChosenAndPastMonthsCanBePlayed) {
    ASSERT_TRUE(tapAndSettle(at("HomeTabs/Daily")));
    EXPECT_EQ(daily().SelectedDay().day, 15);
    ASSERT_TRUE(tapAndSettle(cell(16)));
    EXPECT_EQ(daily().SelectedDay().day, 15) << "tomorrow";
    ASSERT_TRUE(tapAndSettle(cell(2)));
    EXPECT_EQ(daily().SelectedDay().day, 2);
    // The current month hides the right arrow; months go back to January of the year before.
    EXPECT_FALSE(shows(at("PageChallenge/Top/UIPanel/rightArrow")));
    for (int i = 0; i < 17; ++i) ASSERT_TRUE(tapAndSettle(at("PageChallenge/Top/UIPanel/leftArrow"), 0.4));
    EXPECT_EQ(calender().Year, 2025);
    EXPECT_EQ(calender().Month, 1);
    EXPECT_FALSE(shows(at("PageChallenge/Top/UIPanel/leftArrow")));
    EXPECT_EQ(driver->text(at("PageChallenge/Top/UIPanel/Date")), "January 2025");
    ASSERT_TRUE(tapAndSettle(at("PageChallenge/Top/UIPanel/rightArrow"), 0.4));
    // A past day is played and marks its own day.
    ASSERT_TRUE(tapAndSettle(cell(28)));
    ASSERT_TRUE(tapAndSettle(at("PageChallenge/Bottom/PlayBtn")));
    winStartedGameAndComeBack();
    settle(2.0);
    EXPECT_EQ(MgrDaily::Instance().GetDayState(2025, 2, 28), DailyGameState::Complete);
    EXPECT_EQ(MgrDaily::Instance().GetDayState(2026, 6, 15), DailyGameState::UnStart);
    EXPECT_EQ(calender().Month, 2);
    EXPECT_TRUE(shows(cell(28) + "/complete"));
}

// A tapped day's selection ring pops in; the day selected by a refill of the page does not, and
// a ring left mid-pop comes back at full size.
TEST_F(DailyPageTest, ATappedDaysSelectionRingPopsInAndARefillSelectsWithoutIt) {
    ASSERT_TRUE(tapAndSettle(at("HomeTabs/Daily")));
    auto ring = [&](int day) { return driver->find(cell(day) + "/selected"); };
    CtrDay* fifteenth = calender().DayCell(15);
    EXPECT_FALSE(fifteenth->SelectionAnimating());
    ASSERT_TRUE(driver->tap(cell(3)));
    settle(0.1);
    EXPECT_TRUE(calender().DayCell(3)->SelectionAnimating());
    EXPECT_NE(ring(3)->rectTransform().localScale().x, 1.0f) << "still popping";
    EXPECT_FALSE(shows(cell(15) + "/selected"));
    // Another tap before the pop ends: the first ring stops, full-sized for its next showing.
    ASSERT_TRUE(driver->tap(cell(4)));
    settle(0.05);
    EXPECT_FALSE(calender().DayCell(3)->SelectionAnimating());
    EXPECT_FLOAT_EQ(ring(3)->rectTransform().localScale().x, 1.0f);
    settle(0.6);
    EXPECT_FALSE(calender().DayCell(4)->SelectionAnimating());
    EXPECT_FLOAT_EQ(ring(4)->rectTransform().localScale().x, 1.0f);
    calender().SelectDay(9);
    settle(0.05);
    EXPECT_TRUE(shows(cell(9) + "/selected"));
    EXPECT_FALSE(calender().DayCell(9)->SelectionAnimating());
    EXPECT_FLOAT_EQ(ring(9)->rectTransform().localScale().x, 1.0f);
}

TEST_F(DailyPageTest, MonthsLayOutFromTheirFirstWeekday) {
    struct Case {
        int year, month, firstCell, days;
    } cases[] = {{2026, 2, 0, 28}, {2026, 6, 1, 30}, {2025, 12, 1, 31}, {2026, 4, 3, 30}, {2026, 1, 4, 31},
                 {2025, 8, 5, 31}, {2025, 11, 6, 30}, {2026, 5, 5, 31}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.year) + "-" + std::to_string(c.month));
        daily().ShowDate(c.year, c.month, 1, true);
        const auto& cells = calender().Cells();
        ASSERT_EQ(cells.size(), 42u);
        int used = 0;
        for (int i = 0; i < 42; ++i) {
            const bool inMonth = i >= c.firstCell && i < c.firstCell + c.days;
            EXPECT_EQ(cells[i]->illegalDay, !inMonth) << i;
            if (inMonth) {
                EXPECT_EQ(cells[i]->Day, i - c.firstCell + 1);
                ++used;
            }
        }
        EXPECT_EQ(used, c.days);
    }
}

// Swipes on the calendars: the finger moving right brings the month before, left the month after.
TEST_F(DailyPageTest, SwipingTheCalendarsBrowsesTheMonths) {
    markWon(2026, 5, 1, 31);
    markWon(2026, 4, 1, 12);
    ASSERT_TRUE(tapAndSettle(at("HomeTabs/Daily")));
    const std::string scroll = at("PageChallenge/Bottom/CalenderScroll");
    const std::string date = at("PageChallenge/Top/UIPanel/Date");
    struct Case {
        const char* what;
        runtime::Vec2 delta;
        int steps;
        int year, month;
        const char* title;
    } cases[] = {
        {"a slow short drag snaps back", {60, 0}, 60, 2026, 6, "June 2026"},
        {"past the middle of a page: the month before", {320, 0}, 20, 2026, 5, "May 2026"},
        {"a short fast fling turns too", {60, 0}, 2, 2026, 4, "April 2026"},
        {"left again: the month after", {-320, 0}, 20, 2026, 5, "May 2026"},
        {"on to the current month", {-320, 0}, 20, 2026, 6, "June 2026"},
        {"nothing after the current month", {-320, 0}, 20, 2026, 6, "June 2026"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(driver->drag(scroll, c.delta, c.steps));
        settle(0.5);
        EXPECT_FALSE(daily().Carousel()->Moving());
        EXPECT_EQ(calender().Year, c.year);
        EXPECT_EQ(calender().Month, c.month);
        EXPECT_EQ(driver->text(date), c.title);
        // The page in view is the calendar on the bar, and its neighbours hold the months beside it.
        EXPECT_NEAR(daily().Schedule()->Value(), static_cast<float>(calender().Jindu) / calender().TotalDays, 1e-4);
        const int slot = daily().Carousel()->CurPosIndex();
        for (int i = 0; i < CtrPageDaily::CALENDER_COUNT; ++i)
            EXPECT_EQ(daily().Calenders()[i]->MonthIndex, calender().MonthIndex + i - slot) << i;
    }
    EXPECT_FALSE(shows(at("PageChallenge/Top/UIPanel/rightArrow")));
    // A month swiped to selects its latest open day: all of May is won, so its last day stays.
    ASSERT_TRUE(driver->drag(scroll, {320, 0}, 20));
    settle(0.5);
    EXPECT_EQ(daily().SelectedDay().day, 31);
    ASSERT_TRUE(driver->drag(scroll, {320, 0}, 20));
    settle(0.5);
    EXPECT_EQ(daily().SelectedDay().day, 30) << "April's latest open day";
    EXPECT_EQ(calender().Jindu, 12);
    // A day of a swiped-to month is tapped and played.
    ASSERT_TRUE(tapAndSettle(cell(20)));
    EXPECT_EQ(daily().SelectedDay().day, 20);
    // Swiped all the way back: January of the year before registration is the first page.
    for (int i = 0; i < 20; ++i) {
        driver->drag(scroll, {320, 0}, 20);
        settle(0.4);
    }
    EXPECT_EQ(calender().Year, 2025);
    EXPECT_EQ(calender().Month, 1);
    EXPECT_EQ(daily().Carousel()->CurPosIndex(), 0);
    EXPECT_FALSE(shows(at("PageChallenge/Top/UIPanel/leftArrow")));
    EXPECT_TRUE(shows(at("PageChallenge/Top/UIPanel/rightArrow")));
    // The arrows turn the same pages; taps during a move are ignored.
    ASSERT_TRUE(driver->tap(at("PageChallenge/Top/UIPanel/rightArrow")));
    driver->tap(at("PageChallenge/Top/UIPanel/rightArrow"));
    settle(0.5);
    EXPECT_EQ(calender().Month, 2);
    // A cup of the room jumps to its month: the first month in the first slot, the current one
    // in the last, any other in the middle.
    // Part of a swipe shows the month before sliding in beside this one; let go, it snaps back.
    daily().UpdateUI();
    settle(0.2);
    for (auto [theme, name] : {std::pair{ThemeId::Day, "Day"}, std::pair{ThemeId::Night, "Night"}}) {
        ui().ChangeThemeAll(theme);
        settle(0.1);
        driver->press({270, 600});
        for (int i = 1; i <= 30; ++i) driver->moveTo({270.0f + 3.0f * i, 600});
        shoot(std::string("daily_swipe_") + name);
        driver->release({360, 600});
        settle(0.5);
        EXPECT_EQ(calender().Month, 6) << name;
    }
    ui().ChangeThemeAll(ThemeId::Day);
    struct Jump {
        int year, month, slot;
    } jumps[] = {{2025, 1, 0}, {2026, 6, 2}, {2025, 9, 1}};
    for (const Jump& j : jumps) {
        daily().ShowDate(j.year, j.month, 1, true);
        EXPECT_EQ(daily().Carousel()->CurPosIndex(), j.slot) << j.month;
        EXPECT_EQ(calender().Month, j.month);
    }
}

// Months swiped onto the bar take the boxes their days have passed, without paying them or
// opening the reward; the boxes stay taken once shown.
TEST_F(DailyPageTest, BoxesPassedByAMonthSwipedToAreTakenWithoutReward) {
    markWon(2026, 5, 1, 22);
    markWon(2026, 4, 1, 30);
    markWon(2026, 3, 1, 9);
    ASSERT_TRUE(tapAndSettle(at("HomeTabs/Daily")));
    const std::string scroll = at("PageChallenge/Bottom/CalenderScroll");
    const std::string boxes = at("PageChallenge/Top/Down/boxs/box");
    struct Case {
        int month;
        std::array<bool, 3> taken;
    } cases[] = {{5, {true, true, false}}, {4, {true, true, true}}, {3, {false, false, false}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.month);
        ASSERT_TRUE(driver->drag(scroll, {320, 0}, 20));
        settle(0.5);
        ASSERT_EQ(calender().Month, c.month);
        const DailyMonthData stored = MgrDaily::Instance().LoadMonth(2026, c.month);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(stored.boxStateArr[i] == DailyBoxState::Obtained, c.taken[i]) << "box " << i;
            EXPECT_EQ(shows(boxes + std::to_string(i) + "/lihe2"), c.taken[i]) << "box " << i;
            EXPECT_EQ(shows(boxes + std::to_string(i) + "/lihe1"), !c.taken[i]) << "box " << i;
        }
        EXPECT_EQ(ui().GetTopPop(), nullptr) << "no reward pop-up";
        EXPECT_FALSE(MgrInput::block());
    }
    EXPECT_EQ(hintsPaid, 0);
    EXPECT_EQ(autosPaid, 0);
    // Back and forth again: nothing more is taken or paid.
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(driver->drag(scroll, {-320, 0}, 20));
        settle(0.5);
    }
    EXPECT_EQ(calender().Month, 6);
    ASSERT_TRUE(driver->drag(scroll, {320, 0}, 20));
    settle(0.5);
    EXPECT_TRUE(shows(boxes + "1/lihe2"));
    EXPECT_EQ(ui().GetTopPop(), nullptr);
    EXPECT_EQ(hintsPaid + autosPaid, 0);
}

// A win whose bar passes two boxes at once takes both and pays and shows only the later one.
TEST_F(DailyPageTest, OfTwoBoxesPassedByOneWinOnlyTheLaterPays) {
    markWon(2026, 5, 1, 9);
    ASSERT_TRUE(tapAndSettle(at("HomeTabs/Daily")));
    daily().ShowDate(2026, 5, 20, true);
    settle(0.3);
    EXPECT_NEAR(daily().Schedule()->Value(), 9.0f / 31, 1e-4);
    ASSERT_TRUE(tapAndSettle(at("PageChallenge/Bottom/PlayBtn")));
    ASSERT_TRUE(h.runUntil([] { return GameManager::Instance().CurGame != nullptr; }, 300, "the daily game"));
    // Meanwhile days 10 to 19 were won and the page turned to the current month without moving
    // the bar; the way back brings May in again with the bar where it was.
    for (int d = 10; d <= 19; ++d) MgrDaily::Instance().SetDayState(2026, 5, d, DailyGameState::Complete);
    daily().ShowDate(2026, 6, 15, false);
    winStartedGameAndComeBack();
    EXPECT_EQ(calender().Month, 5);
    ASSERT_TRUE(h.runUntil([&] { return ui().FindPanel<PopDailyReward>() && ui().GetTopPop() == ui().FindPanel<PopDailyReward>(); }, 300,
                           "the reward pop-up"));
    EXPECT_NEAR(daily().Schedule()->Value(), 20.0f / 31, 1e-4);
    const DailyMonthData stored = MgrDaily::Instance().LoadMonth(2026, 5);
    EXPECT_EQ(stored.boxStateArr[0], DailyBoxState::Obtained);
    EXPECT_EQ(stored.boxStateArr[1], DailyBoxState::Obtained);
    EXPECT_EQ(stored.boxStateArr[2], DailyBoxState::None_Obtain);
    // The 20-day box: one auto-note, and the pop-up shows that one.
    EXPECT_EQ(hintsPaid, 0);
    EXPECT_EQ(autosPaid, 1);
    PopDailyReward* pop = ui().FindPanel<PopDailyReward>();
    EXPECT_EQ(pop->HintCount(), 0);
    EXPECT_EQ(pop->AutoCount(), 1);
    EXPECT_EQ(daily().Schedule()->UnlockedBoxIndex(), 1);
}

// The debug command's way through the main page: the selected day is won without playing and
// the first day never started is selected next; it stops short of a box.
TEST_F(DailyPageTest, AutoCompletingADayWinsItAndMovesToTheNextUnstartedDay) {
    markWon(2026, 6, 1, 3);
    ASSERT_TRUE(tapAndSettle(at("HomeTabs/Daily")));
    ASSERT_TRUE(tapAndSettle(cell(6)));
    main().AutoCompleteDaily();
    settle(0.3);
    EXPECT_EQ(MgrDaily::Instance().GetDayState(2026, 6, 6), DailyGameState::Complete);
    EXPECT_TRUE(MgrSaveGame::Instance().LoadDaily(2026, 6, 6).has_value()) << "a finished game is kept for the day";
    EXPECT_EQ(calender().Jindu, 4);
    EXPECT_NEAR(daily().Schedule()->Value(), 4.0f / 30, 1e-4);
    EXPECT_EQ(daily().SelectedDay().day, 4) << "the first day never started";
    for (int i = 0; i < 8; ++i) {
        main().AutoCompleteDaily();
        settle(0.2);
    }
    // Nine days won; the tenth is left to be played so that its box opens as it should.
    EXPECT_EQ(calender().Jindu, 9);
    EXPECT_EQ(MgrDaily::Instance().GetDayState(2026, 6, daily().SelectedDay().day), DailyGameState::UnStart);
    EXPECT_EQ(hintsPaid + autosPaid, 0);
    EXPECT_EQ(ui().GetTopPop(), nullptr);
}

TEST_F(DailyPageTest, TheTenthWinOpensTheBoxOnceAndAVideoTriplesIt) {
    markWon(2026, 6, 1, 9);
    ASSERT_TRUE(tapAndSettle(at("HomeTabs/Daily")));
    EXPECT_FALSE(shows(at("PageChallenge/Top/Down/boxs/box0/lihe2")));
    ASSERT_TRUE(tapAndSettle(at("PageChallenge/Bottom/PlayBtn")));  // the 15th, the latest open day
    winStartedGameAndComeBack();
    settle(2.0);
    PopDailyReward* pop = ui().FindPanel<PopDailyReward>();
    ASSERT_NE(pop, nullptr);
    ASSERT_EQ(ui().GetTopPop(), pop);
    EXPECT_EQ(hintsPaid, 1);
    EXPECT_EQ(autosPaid, 0);
    // The daily challenge's own box picture, open.
    if (const runtime::Image* box = driver->find(popPath() + "/Center/hezi")->getComponent<runtime::Image>(); box && box->sprite())
        EXPECT_EQ(box->sprite()->name(), "Sprites/Daily/boxopen");
    else
        ADD_FAILURE() << "no box picture";
    EXPECT_TRUE(shows(at("PageChallenge/Top/Down/boxs/box0/lihe2")));
    EXPECT_EQ(MgrDaily::Instance().LoadMonth(2026, 6).boxStateArr[0], DailyBoxState::Obtained);
    // Collect waits two seconds; a video closed early changes nothing.
    EXPECT_TRUE(pop->CollectBlocked());
    videoWatched = false;
    ASSERT_TRUE(tapAndSettle(popPath() + "/Bottom/Collect2", 0.2));
    EXPECT_EQ(ui().GetTopPop(), pop);
    EXPECT_EQ(hintsPaid, 1);
    videoWatched = true;
    ASSERT_TRUE(tapAndSettle(popPath() + "/Bottom/Collect2", 0.3));
    EXPECT_EQ(hintsPaid, 3);
    EXPECT_EQ(autosPaid, 0);
    // The tripled count pulses, then the hint flies to the play button, which reacts on landing.
    EXPECT_EQ(driver->text(popPath() + "/Center/Reward/Reward1/txt"), "+3");
    EXPECT_EQ(ui().GetTopPop(), pop);
    settle(0.4);
    EXPECT_EQ(ui().GetTopPop(), nullptr);
    EXPECT_EQ(pop->ItemsFlying(), 1) << "only the hint item is shown for this box";
    EXPECT_TRUE(MgrInput::block());
    EXPECT_EQ(daily().PlayBtnAnimations(), 0);
    settle(0.6);
    shoot("daily_item_flight_Day");
    // The hint on its way is seen over the page.
    EXPECT_TRUE(drawnOnScreen(flyingRewardItem()));
    settle(0.5);
    EXPECT_EQ(pop->ItemsFlying(), 0);
    EXPECT_EQ(daily().PlayBtnAnimations(), 1);
    EXPECT_FALSE(MgrInput::block());
    // Won again: the box is not paid twice, also after a restart of the records.
    SingletonBase* daily_ = &MgrDaily::Instance();
    (void)daily_;
    MgrDaily::Instance().Refresh();
    EXPECT_FALSE(MgrDaily::Instance().ClaimBox(2026, 6, 0));
    ASSERT_TRUE(tapAndSettle(cell(15)));
    ASSERT_TRUE(tapAndSettle(at("PageChallenge/Bottom/PlayBtn")));
    winStartedGameAndComeBack();
    settle(2.0);
    EXPECT_EQ(ui().GetTopPop(), nullptr);
    EXPECT_EQ(hintsPaid, 3);
}

// The reward box's pop-up leaves the page in full sight (no dimming), still takes the taps meant
// for the page, and its collect button fades in once its wait is over.
TEST_F(DailyPageTest, TheDailyRewardDimsNothingAndFadesItsCollectButtonIn) {
    winTheTenthDayFromTheDailyTab();
    if (HasFatalFailure()) return;
    PopDailyReward* pop = nullptr;
    ASSERT_TRUE(h.runUntil([&] { return (pop = ui().FindPanel<PopDailyReward>()) && ui().GetTopPop() == pop; }, 300, "the reward"));
    const auto* collect = driver->find(popPath() + "/Bottom/Collect")->getComponent<runtime::CanvasGroup>();
    ASSERT_NE(collect, nullptr);
    EXPECT_TRUE(pop->CollectBlocked());
    EXPECT_EQ(collect->alpha(), 0.0f);
    ASSERT_TRUE(h.runUntil([&] { return !pop->CollectBlocked(); }, 300, "the wait"));
    settle(0.1);
    EXPECT_GT(collect->alpha(), 0.0f);
    EXPECT_LT(collect->alpha(), 1.0f) << "fading in";
    settle(0.3);
    EXPECT_FLOAT_EQ(collect->alpha(), 1.0f);
    runtime::GameObject* mask = ui().PopMask();
    const auto* dim = mask ? mask->getComponent<runtime::CanvasGroup>() : nullptr;
    EXPECT_TRUE(!mask || !mask->activeInHierarchy() || (dim && dim->alpha() == 0.0f));
    const auto play = driver->screenCentre(at("PageChallenge/Bottom/PlayBtn"));
    ASSERT_TRUE(play);
    driver->tapAt(*play);
    settle(0.1);
    EXPECT_FALSE(GameManager::Instance().CurGame) << "the tap belonged to the pop-up";
    ASSERT_TRUE(tapAndSettle(popPath() + "/Bottom/Collect", 2.0));
    EXPECT_EQ(ui().GetTopPop(), nullptr);
    EXPECT_FALSE(mask && mask->activeInHierarchy()) << "the page takes taps again";
    EXPECT_EQ(hintsPaid, 1);
}

TEST_F(DailyPageTest, WithoutAVideoTheTripleButtonDoesNothing) {
    videoReady = false;
    winTheTenthDayFromTheDailyTab();
    if (HasFatalFailure()) return;
    settle(2.0);
    ASSERT_NE(ui().GetTopPop(), nullptr);
    ASSERT_TRUE(tapAndSettle(popPath() + "/Bottom/Collect2"));
    EXPECT_TRUE(platform::AndroidPluginUtil::calls.toasts.empty());
    EXPECT_EQ(ui().GetTopPop(), ui().FindPanel<PopDailyReward>());
    EXPECT_EQ(hintsPaid, 1);
    settle(2.1);
    ASSERT_TRUE(tapAndSettle(popPath() + "/Bottom/Collect"));
    EXPECT_EQ(ui().GetTopPop(), nullptr);
    EXPECT_EQ(hintsPaid, 1);
}

// The triple button tells whether a video is ready: grey (and a tap plays nothing) until one
// has loaded, in the main button's colours once it has, grey again when the videos run out, in
// every theme while the reward stays open; a tap with a video ready plays it and pays once.
TEST_F(DailyPageTest, TheTripleButtonTurnsGreyWhileNoVideoIsReadyAndPaysOnceWhenOneIs) {
    videoReady = false;
    winTheTenthDayFromTheDailyTab();
    if (HasFatalFailure()) return;
    settle(2.0);
    PopDailyReward* pop = ui().FindPanel<PopDailyReward>();
    ASSERT_NE(pop, nullptr);
    ASSERT_EQ(ui().GetTopPop(), pop);
    runtime::Handle<CtrDailyCollect3Btn> button(pop->Collect3Btn());
    ASSERT_TRUE(button);
    EXPECT_TRUE(AdStateRegistry::Instance().IsRegistered(button.get()));
    const ThemeColors& t = ThemeColors::Table();
    auto colour = [&](const std::string& child) {
        runtime::GameObject* o = driver->find(popPath() + "/Bottom/Collect2" + child);
        const auto* g = o ? o->getComponent<runtime::Graphic>() : nullptr;
        return g ? g->color() : runtime::Color{};
    };
    auto expectLook = [&](bool video, ThemeId theme, const char* when) {
        SCOPED_TRACE(when);
        EXPECT_EQ(colour(""), ThemeColors::Get(video ? t.popPause_continue_btn : t.noAdBtnBG, theme));
        EXPECT_EQ(colour("/Text/Image"), ThemeColors::Get(t.popPause_continue_txt, theme));
        EXPECT_EQ(colour("/Text"), ThemeColors::Get(t.popPause_continue_txt, theme));
    };
    auto setVideo = [&](bool ready) {
        videoReady = ready;
        ready ? AppEvents::ADVLoaded.raise() : AppEvents::ADVRunOutOf.raise();
        settle(0.1);
    };
    const char* names[] = {"Day", "Night", "Eye"};
    for (ThemeId theme : {ThemeId::Day, ThemeId::Night, ThemeId::Eye}) {
        SCOPED_TRACE(names[static_cast<int>(theme)]);
        ui().ChangeThemeAll(theme);
        settle(0.3);
        expectLook(false, theme, "opened or changed theme without a video");
        shoot(std::string("daily_reward_novideo_") + names[static_cast<int>(theme)]);
        // A tap on the grey button plays nothing, pays nothing and leaves the reward open.
        ASSERT_TRUE(tapAndSettle(popPath() + "/Bottom/Collect2", 0.3));
        EXPECT_EQ(videosShown, 0);
        EXPECT_EQ(ui().GetTopPop(), pop);
        EXPECT_EQ(hintsPaid, 1);
        EXPECT_EQ(driver->text(popPath() + "/Center/Reward/Reward1/txt"), "+1");
        setVideo(true);
        expectLook(true, theme, "a video loaded");
        shoot(std::string("daily_reward_video_") + names[static_cast<int>(theme)]);
        setVideo(false);
        expectLook(false, theme, "the videos ran out");
    }
    // Changed theme while a video is ready, the button keeps the video look in the new colours.
    setVideo(true);
    ui().ChangeThemeAll(ThemeId::Day);
    settle(0.3);
    expectLook(true, ThemeId::Day, "theme changed with a video ready");
    // Watched to the end: the box pays twice more, once, and the reward closes.
    ASSERT_TRUE(tapAndSettle(popPath() + "/Bottom/Collect2", 0.3));
    EXPECT_EQ(videosShown, 1);
    EXPECT_EQ(hintsPaid, 3);
    EXPECT_EQ(driver->text(popPath() + "/Center/Reward/Reward1/txt"), "+3");
    driver->tap(popPath() + "/Bottom/Collect2");
    settle(2.0);
    EXPECT_EQ(ui().GetTopPop(), nullptr);
    EXPECT_EQ(videosShown, 1);
    EXPECT_EQ(hintsPaid, 3);
    EXPECT_EQ(autosPaid, 0);
    EXPECT_FALSE(MgrInput::block());
    // Gone with the pop-up, the button hears no more of the videos.
    EXPECT_TRUE(!button || !AdStateRegistry::Instance().IsRegistered(button.get()));
}

// The reward opens only for the screens that pay boxes: opened without an owner, or for any
// other owner, it says so in the error log, closes at once and pays nothing.
TEST_F(DailyPageTest, TheRewardOpenedWithoutAnOwnerOfBoxesClosesAndPaysNothing) {
    struct OtherOwner : IDailyRewardOwner {
        runtime::Vec3 GetRewardTargetBtnPos() override { return {}; }
        void PlayRewardTargetBtnAni() override { ++reactions; }
        void DoWhenHidePopReward() override {}
        int HintCount() const override { return 1; }
        int AutoCount() const override { return 1; }
        void AddReward() override { ++paid; }
        int reactions = 0, paid = 0;
    } other;
    struct Case {
        const char* what;
        UIParam param;
        const char* logged;
    };
    const Case cases[] = {
        {"no parameter", UIParam(), "DailyReward, param is null"},
        {"not an owner", UIParam(std::string("box")), "DailyReward, param is null"},
        {"another owner", UIParam(static_cast<IDailyRewardOwner*>(&other)), "DailyReward "},
    };
    ASSERT_TRUE(tapAndSettle(at("HomeTabs/Daily")));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        h.clearErrors();
        ui().OpenPop<PopDailyReward>(c.param);
        settle(1.0);
        EXPECT_TRUE(h.hasError(c.logged));
        EXPECT_EQ(ui().GetTopPop(), nullptr);
        EXPECT_FALSE(MgrInput::block());
    }
    EXPECT_EQ(other.paid + other.reactions + hintsPaid + autosPaid, 0);
    // The daily tab still answers: its play button starts the day's game.
    ASSERT_TRUE(tapAndSettle(at("PageChallenge/Bottom/PlayBtn")));
    EXPECT_TRUE(h.runUntil([] { return GameManager::Instance().CurGame != nullptr; }, 300, "the daily game"));
}

TEST_F(DailyPageTest, AStartedDayAsksToRestartOrResume) {
    ASSERT_TRUE(tapAndSettle(at("HomeTabs/Daily")));
    ASSERT_TRUE(tapAndSettle(cell(5)));
    ASSERT_TRUE(tapAndSettle(at("PageChallenge/Bottom/PlayBtn")));
    ASSERT_TRUE(h.runUntil([] { return GameManager::Instance().CurGame != nullptr; }, 300, "day 5"));
    GameManager::Instance().CurGame->SetMistakes(2);
    MgrSaveGame::Instance().SaveGame();
    GameManager::Instance().CurGame.reset();
    EXPECT_EQ(MgrDaily::Instance().GetDayState(2026, 6, 5), DailyGameState::UnComplete_Normal);
    // The state arrives while day 5 is selected: its ring shows; selecting it anew hides it.
    ASSERT_EQ(calender().CurSelectedDay, calender().DayCell(5));
    EXPECT_TRUE(shows(cell(5) + "/circle"));
    ASSERT_TRUE(tapAndSettle(cell(6)));
    EXPECT_TRUE(shows(cell(5) + "/circle"));
    ASSERT_TRUE(tapAndSettle(cell(5)));
    EXPECT_FALSE(shows(cell(5) + "/circle"));

    // Outside the panel: closed, nothing starts.
    ASSERT_TRUE(tapAndSettle(at("PageChallenge/Bottom/PlayBtn")));
    ASSERT_NE(ui().GetThrowaway(), nullptr);
    driver->tapAt({270, 800});
    settle();
    EXPECT_EQ(ui().GetThrowaway(), nullptr);
    EXPECT_FALSE(shows(selectPath()));
    EXPECT_FALSE(GameManager::Instance().CurGame);

    // Each choice is reported with the started game's information once it has started.
    std::vector<std::pair<std::string, std::vector<EventParam>>> events;
    struct HubReset {
        ~HubReset() { EventListenerHub::Reset(); }
    } hubReset;  // the listener goes before the list it fills
    EventListenerHub::Instance().Listener.add([&](const std::string& name, const std::vector<EventParam>& params) {
        if (name == "CH_R" || name == "CH_C") events.emplace_back(name, params);
    });
    auto gameInfo = [] {
        const SudokuGame& g = *GameManager::Instance().CurGame;
        return std::vector<EventParam>{{"id", std::int64_t{g.Id()}},
                                       {"source", std::int64_t{static_cast<int>(g.SourceID())}},
                                       {"type", std::int64_t{static_cast<int>(g.BoardType())}},
                                       {"diff", std::int64_t{static_cast<int>(g.DiffID())}},
                                       {"diffGroup", std::int64_t{0}}};
    };
    ASSERT_TRUE(tapAndSettle(at("PageChallenge/Bottom/PlayBtn")));
    ASSERT_TRUE(tapAndSettle(selectPath() + "/bg/Resume"));
    ASSERT_TRUE(GameManager::Instance().CurGame);
    EXPECT_EQ(GameManager::Instance().CurGame->Mistakes(), 2);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].first, "CH_C");
    EXPECT_EQ(events[0].second, gameInfo());
    GameManager::Instance().CurGame.reset();

    ASSERT_TRUE(tapAndSettle(at("PageChallenge/Bottom/PlayBtn")));
    ASSERT_TRUE(tapAndSettle(selectPath() + "/bg/Restart"));
    ASSERT_TRUE(GameManager::Instance().CurGame);
    EXPECT_EQ(GameManager::Instance().CurGame->Mistakes(), 0);
    EXPECT_EQ(GameManager::Instance().CurGame->CurSaveData.day, 5);
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[1].first, "CH_R");
    EXPECT_EQ(events[1].second, gameInfo());
}

// The home tab's daily card and the restart-or-resume choice in the colours of every theme.
TEST_F(DailyPageTest, TheDailyCardAndTheRestartOrResumeChoiceTakeTheirColoursInEveryTheme) {
    ASSERT_TRUE(tapAndSettle(at("HomeTabs/Daily")));
    ASSERT_TRUE(tapAndSettle(cell(5)));
    ASSERT_TRUE(tapAndSettle(at("PageChallenge/Bottom/PlayBtn")));
    ASSERT_TRUE(h.runUntil([] { return GameManager::Instance().CurGame != nullptr; }, 300, "day 5"));
    MgrSaveGame::Instance().SaveGame();
    GameManager::Instance().CurGame.reset();
    ASSERT_TRUE(tapAndSettle(at("PageChallenge/Bottom/PlayBtn")));
    ASSERT_NE(ui().GetThrowaway(), nullptr);
    const ThemeColors& t = ThemeColors::Table();
    auto colour = [&](const std::string& path) {
        runtime::GameObject* o = driver->find(path);
        return o && o->getComponent<runtime::Graphic>() ? o->getComponent<runtime::Graphic>()->color() : runtime::Color{};
    };
    for (ThemeId theme : {ThemeId::Day, ThemeId::Night, ThemeId::Eye}) {
        SCOPED_TRACE(static_cast<int>(theme));
        ui().ChangeThemeAll(theme);
        settle(0.2);
        EXPECT_EQ(colour(selectPath() + "/bg"), ThemeColors::Get(t.pop_bg, theme));
        for (const char* path : {"/bg/Restart/Icon/Text", "/bg/Resume/Icon/Text"})
            EXPECT_EQ(colour(selectPath() + path), ThemeColors::Get(t.uiDiff_txt, theme)) << path;
        const std::string card = at("PageHome/Center/DailyChallenge");
        EXPECT_EQ(colour(card + "/Title"), ThemeColors::Get(t.DC_Title, theme));
        EXPECT_EQ(colour(card + "/Date"), ThemeColors::Get(t.DC_Date, theme));
        EXPECT_EQ(colour(card + "/Play/Text"), ThemeColors::Get(t.DC_Play, theme));
    }
}

// The cup room on different days of a year: the current year's card ends with the grid line of
// the current month, three cups to a line, so it shows no line of months to come.
TEST_F(DailyPageTest, TheCupRoomsCurrentYearEndsWithTheLineOfTheCurrentMonth) {
    struct Case {
        int month;
        int cutLines;
    } cases[] = {{1, 3}, {6, 2}, {7, 1}, {10, 0}, {12, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.month);
        h.setLocalTime(2027, c.month, 10, 12, 0, 0);
        MgrDaily::Instance().Refresh();
        AppEvents::CrossDay.raise();
        settle();
        ASSERT_TRUE(tapAndSettle(at("HomeTabs/Daily")));
        ASSERT_TRUE(tapAndSettle(at("PageChallenge/Top/UIPanel/reward")));
        PageCupRoom* room = ui().FindPanel<PageCupRoom>();
        ASSERT_NE(room, nullptr);
        ASSERT_EQ(ui().GetTopPage(), room);
        // From January of the year before the registration (March 2026) to this year.
        ASSERT_EQ(room->Rows().size(), 3u);
        const float line = 250.0f;  // one grid line of cups
        EXPECT_FLOAT_EQ(room->GetCupListOffset(), c.cutLines * line);
        CtrCupGroup* current = room->Rows()[2];
        ASSERT_EQ(current->Year, 2027);
        // Three year cards and their gaps and padding, less the cut lines; scrolled to its end.
        runtime::GameObject* content = room->panel()->find("Scroll View/Viewport/Content/ScrollViewCup/Viewport/Content");
        runtime::GameObject* view = room->panel()->find("Scroll View/Viewport/Content/ScrollViewCup");
        ASSERT_TRUE(content && view);
        const float height = content->rectTransform().sizeDelta().y;
        EXPECT_FLOAT_EQ(height, 24 + 60 + 3 * 1120 + 2 * 30 - c.cutLines * line);
        EXPECT_FLOAT_EQ(content->rectTransform().anchoredPosition().y, std::max(height - view->rectTransform().rect().height, 0.0f));
        // The months left on the card: up to the end of the current month's line.
        const int lastShownMonth = 12 - c.cutLines * 3;
        EXPECT_GE(lastShownMonth, c.month);
        EXPECT_LT(lastShownMonth - c.month, 3);
        EXPECT_NE(current->Cup(c.month)->State, CupState::Hide);
        if (c.month < 12) {
            EXPECT_EQ(current->Cup(c.month + 1)->State, CupState::Hide);
        }
        ui().Back(UIParam(static_cast<BasePage*>(room)));
        settle();
    }
    h.setLocalTime(2026, 6, 15, 9, 0, 0);
    MgrDaily::Instance().Refresh();
}

// From the daily page the cup room shows the cups; from the home tab it keeps the tab last shown.
TEST_F(DailyPageTest, TheCupRoomOpenedFromTheHomeTabKeepsTheTabLastShown) {
    ASSERT_TRUE(tapAndSettle(at("HomeTabs/Daily")));
    ASSERT_TRUE(tapAndSettle(at("PageChallenge/Top/UIPanel/reward")));
    PageCupRoom* room = ui().FindPanel<PageCupRoom>();
    ASSERT_NE(room, nullptr);
    EXPECT_EQ(room->CurrentTab(), 0);
    room->Carousel()->MoveToPos(1, 0.0f, false);
    settle();
    ASSERT_EQ(room->CurrentTab(), 1);
    ui().Back(UIParam(static_cast<BasePage*>(room)));
    settle();
    ASSERT_TRUE(tapAndSettle(at("HomeTabs/Home")));
    ASSERT_TRUE(tapAndSettle(at("PageHome/Top/reward")));
    ASSERT_EQ(ui().GetTopPage(), room);
    EXPECT_EQ(room->CurrentTab(), 1);
    ui().Back(UIParam(static_cast<BasePage*>(room)));
    settle();
    ASSERT_TRUE(tapAndSettle(at("HomeTabs/Daily")));
    ASSERT_TRUE(tapAndSettle(at("PageChallenge/Top/UIPanel/reward")));
    EXPECT_EQ(room->CurrentTab(), 0);
}

TEST_F(DailyPageTest, TheLastMissingDayWinsTheCupShownInTheTrophyRoom) {
    markWon(2025, 4, 1, 30);
    markWon(2026, 5, 1, 30);
    ASSERT_TRUE(tapAndSettle(at("HomeTabs/Daily")));
    daily().ShowDate(2026, 5, 31, true);
    ASSERT_TRUE(tapAndSettle(at("PageChallenge/Bottom/PlayBtn")));
    {
        const runtime::Image* cup = driver->find(at("PageChallenge/Top/UIPanel/trophy/Cup"))->getComponent<runtime::Image>();
        ASSERT_TRUE(cup->sprite());
        EXPECT_EQ(cup->sprite()->name(), "Cups/jiangbei_grey_Atlas2#jiangbei5") << "a month not yet won shows its grey cup";
    }
    winStartedGameAndComeBack();
    settle(2.0);
    EXPECT_TRUE(MgrDaily::Instance().HasCup(2026, 5));
    EXPECT_TRUE(MgrDaily::Instance().HasCup(2025, 4));
    EXPECT_FALSE(MgrDaily::Instance().HasCup(2026, 4));
    // The boxes of 10 and 20 days were taken without pay when May came onto the bar; the last
    // one, reached with this win, pays one hint and one auto-note.
    EXPECT_EQ(hintsPaid, 1);
    EXPECT_EQ(autosPaid, 1);
    settle(2.1);
    CtrDailyCup* trophy = daily().Schedule()->Trophy();
    ASSERT_TRUE(driver->tap(popPath() + "/Bottom/Collect"));
    ASSERT_TRUE(h.runUntil([&] { return trophy->UnlockAnimations() > 0; }, 300, "the trophy's unlock"));
    EXPECT_EQ(trophy->State, CupState::UnLock);
    // The trophy jumps with its clip and takes its colour; taps wait for both.
    EXPECT_TRUE(trophy->Unlocking());
    EXPECT_TRUE(MgrInput::block());
    // The clip lights the stars as the cup turns.
    const std::string stars = at("PageChallenge/Top/UIPanel/trophy/Particle System");
    EXPECT_FALSE(shows(stars));
    settle(1.0);
    EXPECT_FALSE(trophy->Unlocking());
    EXPECT_FALSE(MgrInput::block());
    ASSERT_TRUE(shows(stars));
    EXPECT_EQ(driver->find(stars)->getComponent<CtrStarEffect>()->StarCount(), CtrStarEffect::STAR_COUNT);
    const runtime::Vec2 starAt = driver->find(stars + "/Star0")->rectTransform().anchoredPosition();
    settle(0.3);
    // May's own cup from its atlas, in the theme's colour for a won cup.
    const runtime::Image* cup = driver->find(at("PageChallenge/Top/UIPanel/trophy/Cup"))->getComponent<runtime::Image>();
    ASSERT_TRUE(cup->sprite());
    EXPECT_EQ(cup->sprite()->name(), "Cups/jiangbei_Atlas2#jiangbei5");
    EXPECT_EQ(cup->color(), CtrCupBase::unLockColor_daily);
    // The stars keep twinkling round the won cup.
    EXPECT_NE(driver->find(stars + "/Star0")->rectTransform().anchoredPosition().x, starAt.x);

    ASSERT_TRUE(tapAndSettle(at("PageChallenge/Top/UIPanel/reward")));
    PageCupRoom* room = ui().FindPanel<PageCupRoom>();
    ASSERT_NE(room, nullptr);
    ASSERT_EQ(room->Rows().size(), 2u);
    CtrCupGroup* y2025 = room->Rows()[0];
    CtrCupGroup* y2026 = room->Rows()[1];
    EXPECT_EQ(y2025->Year, 2025);
    EXPECT_EQ(y2025->Cup(4)->State, CupState::UnLock);
    EXPECT_EQ(y2025->Cup(5)->State, CupState::Lock);
    EXPECT_EQ(y2026->Cup(5)->State, CupState::UnLock);
    EXPECT_EQ(y2026->Cup(6)->State, CupState::Lock);
    EXPECT_EQ(y2026->Cup(7)->State, CupState::Hide);
    // Each month has its own cup, coloured when won and grey when not.
    auto sprite = [](CtrRoomCup* c) {
        const runtime::Image* image = c->gameObject()->findChild("Image")->getComponent<runtime::Image>();
        return image->sprite() ? image->sprite()->name() : std::string("none");
    };
    EXPECT_EQ(sprite(y2025->Cup(4)), "Cups/jiangbei_Atlas1#jiangbei4");
    EXPECT_EQ(sprite(y2025->Cup(5)), "Cups/jiangbei_grey_Atlas2#jiangbei5");
    EXPECT_EQ(sprite(y2026->Cup(5)), "Cups/jiangbei_Atlas2#jiangbei5");
    EXPECT_EQ(sprite(y2026->Cup(6)), "Cups/jiangbei_grey_Atlas2#jiangbei6");
    EXPECT_EQ(sprite(y2025->Cup(12)), "Cups/jiangbei_grey_Atlas3#jiangbei12");
    // A cup to come does nothing; a past month's cup opens that month on the daily tab.
    y2026->Cup(9)->OnClick();
    settle();
    EXPECT_EQ(ui().GetTopPage(), room);
    y2025->Cup(4)->OnClick();
    settle();
    EXPECT_EQ(main().CurPage(), &daily());
    EXPECT_EQ(calender().Year, 2025);
    EXPECT_EQ(calender().Month, 4);
    EXPECT_EQ(daily().SelectedDay().day, 15);
}

TEST_F(DailyPageTest, PicturesInEveryThemeAndInJapaneseAndArabic) {
    markWon(2026, 6, 1, 4);
    markWon(2026, 6, 6, 11);
    MgrDaily::Instance().ClaimBox(2026, 6, 0);
    markWon(2025, 3, 1, 31);
    markWon(2026, 2, 1, 28);
    MgrDaily::Instance().SetDayState(2026, 6, 13, DailyGameState::UnComplete_Normal);
    auto shootAll = [&](const std::string& suffix) {
        ASSERT_TRUE(tapAndSettle(at("HomeTabs/Daily")));
        daily().UpdateUI();
        settle(0.3);
        shoot("daily_month_" + suffix);
        daily().ShowDate(2026, 3, 1, true);
        settle(0.3);
        shoot("daily_start_of_month_" + suffix);
        // A whole month won: its trophy lit, with its stars.
        daily().ShowDate(2026, 2, 28, true);
        settle(0.5);
        shoot("daily_won_month_" + suffix);
        daily().UpdateUI();
        ASSERT_TRUE(tapAndSettle(cell(13)));
        ASSERT_TRUE(tapAndSettle(at("PageChallenge/Bottom/PlayBtn")));
        shoot("daily_select_" + suffix);
        driver->tapAt({270, 800});
        settle();
        CtrDailySchedule* schedule = daily().Schedule();
        ui().OpenPop<PopDailyReward>(UIParam(static_cast<IDailyRewardOwner*>(schedule)));
        settle(2.5);
        shoot("daily_reward_" + suffix);
        ui().ClosePop<PopDailyReward>({}, true);
        settle();
        ASSERT_TRUE(tapAndSettle(at("PageChallenge/Top/UIPanel/reward")));
        shoot("daily_cuproom_" + suffix);
        ui().Back(UIParam(static_cast<BasePage*>(ui().FindPanel<PageCupRoom>())));
        settle();
    };
    for (auto [theme, name] : {std::pair{ThemeId::Day, "Day"}, std::pair{ThemeId::Night, "Night"}, std::pair{ThemeId::Eye, "Eye"}}) {
        SCOPED_TRACE(name);
        ui().ChangeThemeAll(theme);
        settle(0.3);
        shootAll(name);
    }
    ui().ChangeThemeAll(ThemeId::Day);
    LanguageManager::Instance().Init(nullptr);
    LanguageManager::Instance().BindToInterface();
    h.step(2);
    for (auto [number, code] : {std::pair{22, "ja"}, std::pair{1, "ar"}}) {
        SCOPED_TRACE(code);
        LanguageManager::Instance().SwitchLanguage(number, nullptr);
        ASSERT_TRUE(driver->waitUntil([&] { return LanguageManager::Instance().CurrentCode() == code; }, 3.0, code));
        main().ChangeLanguage(code);
        settle(0.3);
        shootAll(code);
    }
    LanguageCodes::Clear();
    TextTable::Clear();
    BehavApplyLanguage::SetTranslator(nullptr);
}

}  // namespace
}  // namespace sudoku
