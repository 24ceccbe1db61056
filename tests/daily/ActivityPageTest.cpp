// The activity page's parts on their own: the puzzle cards' looks and selection, the page's
// choice of the card to play on showing, the puzzle sources by difficulty, and the trophy
// room's picture gallery with its seven recycled lines.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <set>
#include <string>

#include "ads/PageMoreGame.h"
#include "daily/InfiniteScrollForActi.h"
#include "daily/MgrActiConf.h"
#include "daily/MgrActiSave.h"
#include "daily/MgrActivity.h"
#include "daily/MgrLocalActiJson.h"
#include "daily/PageActivityPuzzle.h"
#include "daily/PageCupRoom.h"
#include "platform/AndroidPluginUtil.h"
#include "play/services/GameLinks.h"
#include "runtime/io/DataPaths.h"
#include "runtime/io/Files.h"
#include "runtime/json/Record.h"
#include "runtime/time/Clock.h"
#include "runtime/ui/graphics/Image.h"
#include "tests/support/ErrorLog.h"
#include "tests/ui/pages/PagesFixture.h"
#include "ui/lists/CarouselFigure.h"
#include "ui/theme/ThemeColors.h"

namespace sudoku {
namespace {

using runtime::Clock;

// Builds the JSON for one activity. Doubled braces are literal braces to fmt, so only {0} (id,
// used twice), {1} and {2} are filled in. Three pictures follow the cover, so a caller may hand
// out picture numbers 1 to 3 per activity. endDay is a day of January 2027: 5 gives "2027-1-5
// 0:0:0".
std::string Record(int id, const std::string& sort, int endDay) {
    return fmt::format(
        R"({{"url":"data:Acti/1001/","bundles":[{{"id":{0},"startTime":"2026-12-1 0:0:0","endTime":"2027-1-{2} 0:0:0","activity_name":"Acti{0}","activity_type":"{1}","images":[{{"image":"cover.svg","version":1}},{{"image":"p1.svg","version":1}},{{"image":"p2.svg","version":1}},{{"image":"p3.svg","version":1}}]}}],"getArr":[false,false,false,false]}})",
        id, sort, endDay);
}

struct ActivityPageTest : testpages::PagesFixture {
    // A member initialiser runs before the constructor body, so this holds the folder as it was
    // before the body redirects it to the test's own. The destructor puts it back.
    std::filesystem::path savedPersistent = runtime::DataPaths::current().persistentFolder();
    // Order matters: the folder and the clock are set before the activity table is loaded, and the
    // manager is initialised last, so it starts from the test's folder, noon on 2 January 2027 and
    // the loaded table.
    ActivityPageTest() {
        runtime::DataPaths::current().setPersistentFolder(h.persistentDir());
        Clock::setUtcOffset(std::chrono::minutes(0));
        Clock::setTestTime(Clock::fromLocal(2027, 1, 2, 12, 0, 0));
        const auto table = runtime::files::readText(runtime::DataPaths::current().dataFolder() / "Configs/Local/acti1.json");
        // An ASSERT cannot be used in a constructor because it returns from the function, so a
        // missing table is only recorded here, and the "[]" fallback below avoids dereferencing an
        // empty result.
        EXPECT_TRUE(table);
        MgrLocalActiJson::Reset();
        MgrLocalActiJson::Load(table ? *table : "[]");
        // Both link hooks do nothing in these tests, so asking for links or showing a notice has
        // no effect outside the page. Reset in the destructor takes the stubs away again.
        ActivityLinks::RequestLinks = [](bool) {};
        ActivityLinks::ShowNotice = [](ActivityLinks::Notice, int) {};
        MgrActivity::Instance().Init(nullptr);
    }
    // The links, the activity table, the data folder and the clock are shared by the whole
    // process, so whatever the constructor changed has to be undone here or it would leak into the
    // next test.
    ~ActivityPageTest() override {
        ActivityLinks::Reset();
        MgrLocalActiJson::Reset();
        runtime::DataPaths::current().setPersistentFolder(savedPersistent);
        Clock::useSystemTime();
        Clock::useSystemZone();
    }
    PageActivityPuzzle& open() {
        PageActivityPuzzle& page = ui().OpenPage<PageActivityPuzzle>();
        settle(1.0);
        return page;
    }
    // Reads the colour from the card's own image, so the checks compare what is displayed and not
    // a value the card remembers. The child path and its Image must exist, as neither is tested
    // for null.
    static runtime::Color bg(CtrPuzzle* card) {
        return card->gameObject()->find("kuang/bg")->getComponent<runtime::Image>()->color();
    }
    static int sibling(CtrPuzzle* card) { return card->gameObject()->siblingIndex(); }
};

TEST_F(ActivityPageTest, CardsShowTheirStateAndOneSelectedCardPulsesAboveTheOthers) {
    PageActivityPuzzle& page = open();
    ASSERT_EQ(page.CurIndex(), 0);
    CtrPuzzle* a = page.Card(0);
    CtrPuzzle* b = page.Card(5);
    ASSERT_TRUE(a && b);
    EXPECT_TRUE(a->Animating());
    EXPECT_EQ(bg(a), page.SelectedColor);

    b->Selected();
    settle(0.2);
    EXPECT_EQ(page.CurIndex(), 5);
    EXPECT_FALSE(a->Animating());
    EXPECT_EQ(bg(a), a->PreColor());
    EXPECT_EQ(sibling(a), 0);
    // Exact equality is meant: a pulse that merely stopped would leave the card at some scale
    // between its extremes, while deselecting has to put it back to exactly 1.
    EXPECT_EQ(a->gameObject()->find("kuang")->rectTransform().localScale().x, 1.0f);
    EXPECT_TRUE(b->Animating());
    EXPECT_EQ(bg(b), page.SelectedColor);
    // Later siblings are drawn over earlier ones, so the selected card must be last among its
    // parent's children, while the deselected one has gone back to index 0.
    EXPECT_EQ(sibling(b), static_cast<int>(b->gameObject()->parent()->childCount()) - 1);
    // The selected card again changes nothing.
    b->Selected();
    EXPECT_TRUE(b->Animating());
    EXPECT_EQ(page.CurIndex(), 5);

    // The states: frame shown while unplayed, unfinished or lost, the mark only while unfinished.
    const struct {
        SaveState state;
        bool frame, mark;
    } cases[] = {{SaveState::UnStart, true, false},
                 {SaveState::UnComplete_Normal, true, true},
                 {SaveState::UnComplete_Fail, true, false},
                 {SaveState::Complete, false, false},
                 {SaveState::Complete_UnComplete_Fail, false, false}};
    CtrPuzzle* c = page.Card(7);
    for (const auto& k : cases) {
        // Going through UnStart first gives every case the same starting point. Otherwise the
        // second of the two frameless states would pass just because the frame was already off.
        c->SetState(SaveState::UnStart);
        c->SetState(k.state);
        EXPECT_EQ(c->ActiveSelf(), k.frame) << static_cast<int>(k.state);
        // The mark sits inside the frame, so its own flag is only checked where the frame is on.
        if (k.frame) {
            EXPECT_EQ(c->gameObject()->find("kuang/progress")->activeSelf(), k.mark) << static_cast<int>(k.state);
        }
        EXPECT_EQ(c->State(), k.state);
    }

    // An unknown difficulty takes the easy colour and says so.
    testsupport::ErrorLog errors;
    // The loop ended on a frameless state, so the card is brought back to UnStart before its
    // colour is looked at.
    c->SetState(SaveState::UnStart);
    c->Init(0, SaveState::UnStart);
    EXPECT_EQ(bg(c), page.EasyColor);
    EXPECT_TRUE(errors.contains("DiffColor enum:0"));

    // After a theme change the selected card keeps the selected colour of the new theme.
    ui().ChangeThemeAll(ThemeId::Night);
    settle(0.2);
    // The expected colour comes from the theme table for Night, not from the page's own field, so
    // a page that kept its old colours would fail. Card 1 was never selected and stands for the
    // ordinary cards.
    EXPECT_EQ(bg(b), ThemeColors::Get(ThemeColors::Table().acti_selected, ThemeId::Night));
    EXPECT_EQ(bg(page.Card(1)), page.Card(1)->PreColor());
}

// The debug command's way: the selected puzzle is completed and the next unsolved one selected;
// a group's last puzzle is left to be played, so its picture comes as it should. Then the page
// in every theme.
TEST_F(ActivityPageTest, AutoCompletingPuzzlesLeavesTheLastOfTheGroupAndThePageInEveryTheme) {
    PageActivityPuzzle& page = open();
    ASSERT_EQ(page.CurIndex(), 0);
    MgrActiSave& save = MgrActiSave::Instance();
    // The first group is puzzles 0 to 15, so twenty calls are more than enough: fifteen complete a
    // puzzle and the remaining five must leave the sixteenth alone. Hence a rest count of 1 below.
    for (int i = 0; i < 20; ++i) page.AutoCompleteCurPuzzle();
    settle(0.3);
    EXPECT_EQ(save.GetRestCount(0), 1);
    EXPECT_FALSE(save.GetComplete(0));
    EXPECT_EQ(save.GetState(0), DailyGameState::Complete);
    ASSERT_GE(page.CurIndex(), 0);
    EXPECT_NE(save.GetState(page.CurIndex()), DailyGameState::Complete);
    EXPECT_EQ(save.GetState(16), DailyGameState::UnStart) << "the next group is untouched";
    for (auto [theme, name] : {std::pair{ThemeId::Day, "Day"}, std::pair{ThemeId::Night, "Night"}, std::pair{ThemeId::Eye, "Eye"}}) {
        ui().ChangeThemeAll(theme);
        settle(0.3);
        shoot(std::string("acti_page_") + name);
    }
    ui().ChangeThemeAll(ThemeId::Day);
}

TEST_F(ActivityPageTest, ShowingThePageSelectsTheFirstUnsolvedPuzzleOfTheFirstOpenGroup) {
    MgrActiSave& save = MgrActiSave::Instance();
    // Completing 0 to 15 finishes group 0 and opens group 1, whose first puzzle is 16. Group 2
    // stays locked because group 1 is still unsolved.
    for (int i = 0; i < 16; ++i) save.SetPuzzleState(i, SaveState::Complete);
    PageActivityPuzzle& page = open();
    EXPECT_EQ(page.CurIndex(), 16);
    EXPECT_EQ(page.Carousel()->CurPosIndex(), 1);
    EXPECT_FALSE(page.Content(1)->GetLockActive());
    EXPECT_TRUE(page.Content(2)->GetLockActive());
    EXPECT_TRUE(driver->isActive("UIRoot/CanvasPage/PageActivityPuzzle/Bottom/Play"));
    EXPECT_TRUE(page.Content(0)->HasSprite()) << "the group's picture is read from the shipped data";

    // Everything won: nothing to select and nothing to play.
    ui().Back(UIParam(static_cast<BasePage*>(&page)));
    settle(1.0);
    for (int i = 16; i < MgrActiSave::TOTAL_PUZZLE_COUNT; ++i) save.SetPuzzleState(i, SaveState::Complete);
    // Drops the selection of puzzle 16 left from the first showing, so the -1 below comes from the
    // new search finding nothing.
    page.SetCurCtrPuzzle(nullptr);
    open();
    EXPECT_EQ(page.CurIndex(), -1);
    EXPECT_FALSE(driver->isActive("UIRoot/CanvasPage/PageActivityPuzzle/Bottom/Play"));
    EXPECT_EQ(save.GetObtainedCount(), 3);
}

// The top bar's more-games button opens the more-games page over the activity page, with
// nothing wired by start-up and no toast in its place; back returns to the activity page.
TEST_F(ActivityPageTest, TheMoreGamesButtonOpensTheMoreGamesPage) {
    std::vector<std::string> logged;
    GameLinks::LogEvent = [&](const std::string& name, const GameLinks::Params&) { logged.push_back(name); };
    PageActivityPuzzle& page = open();
    // Emptied after the page has opened, so only a toast caused by the tap itself can fail the
    // check below.
    platform::AndroidPluginUtil::calls.toasts.clear();
    ASSERT_TRUE(driver->tap("UIRoot/CanvasPage/PageActivityPuzzle/Top1/moreGameBtn"));
    settle(1.0);
    ASSERT_NE(ui().FindPanel<PageMoreGame>(), nullptr);
    EXPECT_EQ(ui().GetTopPage(), ui().FindPanel<PageMoreGame>());
    EXPECT_EQ(logged, std::vector<std::string>{"MG_B_EV"});
    EXPECT_TRUE(platform::AndroidPluginUtil::calls.toasts.empty());
    ui().Back(UIParam(static_cast<BasePage*>(ui().FindPanel<PageMoreGame>())));
    settle(1.0);
    EXPECT_EQ(ui().GetTopPage(), &page);
    // The hook's lambda refers to the local vector, so it must not stay installed after the test
    // body ends.
    GameLinks::LogEvent = nullptr;
}

TEST_F(ActivityPageTest, EachDifficultyPlaysFromItsOwnPuzzleList) {
    testsupport::ErrorLog errors;
    // Known difficulties follow 15001 + 100 * diff, so 4 gives 15401. Difficulty 9 would give
    // 15901 by that rule, but it is unknown and must fall back to the list of difficulty 1 with a
    // logged error.
    const std::pair<int, int> cases[] = {{1, 15101}, {2, 15201}, {3, 15301}, {4, 15401}, {9, 15101}};
    for (auto [diff, source] : cases) EXPECT_EQ(PageActivityPuzzle::SourceOfDiff(diff), source) << diff;
    EXPECT_TRUE(errors.contains("enum:9"));
}

struct GalleryTest : ActivityPageTest {
    // Obtained pictures as the save data keeps them, then read again.
    void obtain(const std::vector<std::pair<int, std::string>>& activities, int picturesEach) {
        std::string text;
        int day = 1;
        for (const auto& [id, sort] : activities) {
            // Each activity gets its own end day, counted from 1 in list order and capped at 28 so
            // that the date stays valid in a long list.
            MgrActiConf::Instance().AddOrReplace(*runtime::json::fromText<ActiPuzzleJson>(Record(id, sort, std::min(day++, 28))));
            for (int p = 1; p <= picturesEach; ++p) {
                if (!text.empty()) text += '|';
                text += runtime::json::toText(ActiSpriteSaveJson{id, p, MyDateDtime{2024, 3, 5, 10, 0, 0}});
            }
        }
        store->setString(MgrActiSave::OBTAINEDSPRITE_KEY, text);
        // The records were written straight into the store, so the save manager has to read them
        // again before a gallery is opened on them. Tests therefore call obtain before
        // openGallery.
        MgrActiSave::Instance().InitSave();
    }
    PageCupRoom& openGallery() {
        PageActivityPuzzle& page = open();
        PageCupRoom& room = ui().OpenPage<PageCupRoom>(UIParam(static_cast<BasePage*>(&page)));
        settle(1.0);
        return room;
    }
    const std::string medal = "UIRoot/CanvasPage/PageCupRoom/Scroll View/Viewport/Content/ScrollViewMedal/";
};

TEST_F(GalleryTest, NoPictureShowsTheEmptyNote) {
    PageCupRoom& room = openGallery();
    EXPECT_EQ(room.CurrentTab(), 1);
    EXPECT_TRUE(driver->isActive(medal + "Viewport/bg/NoData"));
    EXPECT_EQ(room.Gallery()->FixedItemNum(), 0);
    shoot("acti_gallery_empty");
}

TEST_F(GalleryTest, TwoCategoriesLayOutTitlesAndRowsOfThree) {
    // Four pictures in one category (two activities of two), two in another.
    obtain({{501, "Seasons"}, {502, "Seasons"}, {503, "Animals"}}, 2);
    PageCupRoom& room = openGallery();
    InfiniteScrollForActi& g = *room.Gallery();
    EXPECT_FALSE(driver->isActive(medal + "Viewport/bg/NoData"));
    // Animals has 2 pictures, so a title and one row; Seasons has 4, so a title and rows of 3 and
    // 1. That makes 2 + 3 = 5 items, fewer than the recycled lines available, so each item has a
    // line of its own.
    ASSERT_EQ(g.TotalItemCount(), 5);
    EXPECT_EQ(g.FixedItemNum(), 5);
    const float height = driver->find(medal + "Viewport/Content")->rectTransform().sizeDelta().y;
    EXPECT_FLOAT_EQ(height, g.spacingY + 2 * g.TitleHeight + 3 * g.SpritesHeight);
    const std::string line = medal + "Viewport/Content/";
    EXPECT_EQ(driver->text(line + "Line0/Title/Text"), "Animals");
    EXPECT_TRUE(driver->isActive(line + "Line1/Sprites/Sprite1"));
    EXPECT_FALSE(driver->isActive(line + "Line1/Sprites/Sprite2"));
    EXPECT_EQ(driver->text(line + "Line2/Title/Text"), "Seasons");
    EXPECT_TRUE(driver->isActive(line + "Line3/Sprites/Sprite2"));
    EXPECT_TRUE(driver->isActive(line + "Line4/Sprites/Sprite0"));
    EXPECT_FALSE(driver->isActive(line + "Line4/Sprites/Sprite1"));
    // Day, month and year without leading zeros: 5 March 2024. The record was saved at 10:00 and
    // the direct call below uses midnight, so the time plays no part.
    EXPECT_EQ(driver->text(line + "Line1/Sprites/Sprite0/Date"), "5/3/2024");
    EXPECT_EQ(CtrActiSprite::GetDateStr(MyDateDtime{2024, 3, 5, 0, 0, 0}), "5/3/2024");
}

TEST_F(GalleryTest, ScrollingTwentyItemsRecyclesSevenLinesWithoutRepeatsOrGoingPastTheEnd) {
    // Two categories of nine activities with three pictures: 2 titles and 18 rows.
    std::vector<std::pair<int, std::string>> activities;
    // Nine activities of three pictures are 27 pictures, or 9 full rows, per category. With the
    // titles that is 2 * (1 + 9) = 20 items, indexes 0 to 19.
    for (int i = 0; i < 18; ++i) activities.emplace_back(600 + i, i < 9 ? "Seasons" : "Cities");
    obtain(activities, 3);
    PageCupRoom& room = openGallery();
    InfiniteScrollForActi& g = *room.Gallery();
    ASSERT_EQ(g.TotalItemCount(), 20);
    ASSERT_EQ(g.FixedItemNum(), InfiniteScrollForActi::MAXITEMCOUNT);
    runtime::GameObject* content = driver->find(medal + "Viewport/Content");
    // The furthest scroll position: content height less viewport height, where the bottom of the
    // content meets the bottom of the viewport.
    const float end = content->rectTransform().sizeDelta().y - driver->find(medal + "Viewport")->rectTransform().rect().height;
    ASSERT_GT(end, 0.0f);
    auto check = [&](const char* where) {
        std::set<int> shown;
        // Inside this loop h is a handle to a line and hides the fixture's h. An ASSERT here
        // leaves only the lambda, not the test.
        for (const auto& h : g.Lines()) {
            CtrActiContent* line = h.get();
            ASSERT_TRUE(line);
            EXPECT_TRUE(shown.insert(line->posIndex).second) << where << ": item " << line->posIndex << " twice";
            EXPECT_GE(line->posIndex, 0) << where;
            EXPECT_LT(line->posIndex, 20) << where;
        }
    };
    int maxShown = 0;
    // One frame per 90 units, with a check after each, so recycling has to be right at every stop
    // and not only once scrolling rests.
    for (float y = 0; y <= end; y += 90.0f) {
        content->rectTransform().setAnchoredPosition({0, y});
        h.step(1);
        check("down");
        for (const auto& line : g.Lines()) maxShown = std::max(maxShown, line->posIndex);
    }
    // Steps of 90 may stop short of the end, so the exact end is set before the last item is
    // looked for. The way back does the same with 0.
    content->rectTransform().setAnchoredPosition({0, end});
    h.step(2);
    check("end");
    for (const auto& line : g.Lines()) maxShown = std::max(maxShown, line->posIndex);
    EXPECT_EQ(maxShown, 19) << "the last row reached";
    shoot("acti_gallery_scrolled");
    for (float y = end; y >= 0; y -= 90.0f) {
        content->rectTransform().setAnchoredPosition({0, y});
        h.step(1);
        check("up");
    }
    content->rectTransform().setAnchoredPosition({0, 0});
    h.step(2);
    // Starts above the highest index, 19, so the first line looked at replaces it.
    int minShown = 99;
    for (const auto& line : g.Lines()) minShown = std::min(minShown, line->posIndex);
    EXPECT_EQ(minShown, 0) << "back to the first title";
}

}  // namespace
}  // namespace sudoku
