// The activity as a player meets it on a fresh data folder, by taps: the start notice on the
// home page, the home tile, the activity page, a puzzle played through the pad to its result,
// back on the page with its card gone and the progress counted, and the same after a restart.
// Finishing a group shows the picture, flies it into the gallery button, and the trophy room's
// pictures tab shows it. Pictures of each step in Day, Night and Eye, and in Japanese.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "daily/MgrActiConf.h"
#include "daily/MgrActiSave.h"
#include "daily/MgrActivity.h"
#include "daily/PageActivityPuzzle.h"
#include "daily/PageCupRoom.h"
#include "daily/PopActi.h"
#include "platform/MgrUMP.h"
#include "platform/sdk/SdkLog.h"
#include "play/model/SudokuGame.h"
#include "play/page/PageCorePlay.h"
#include "play/result/PageResult.h"
#include "play/services/GameManager.h"
#include "runtime/time/Clock.h"
#include "runtime/ui/graphics/Text.h"
#include "tests/e2e/AroundGameScreens.h"
#include "tests/shell/ShellFixture.h"
#include "tests/support/PictureCompare.h"
#include "tests/support/TempDir.h"
#include "ui/language/LanguageManager.h"
#include "ui/lists/CarouselFigure.h"
#include "ui/pages/PageMain.h"

namespace sudoku::shelltest {
namespace {

using runtime::Clock;

// Tile has no closing slash because the tile itself is tapped, and its children are reached by
// adding "/Title" and the like. The paths below it end in a slash and are only ever prefixes.
constexpr const char* Tile = "UIRoot/CanvasPage/PageMain/PageHome/Center/ActivityBtn";
constexpr const char* Page = "UIRoot/CanvasPage/PageActivityPuzzle/";
constexpr const char* Play = "UIRoot/CanvasPage/PageCorePlay/";
constexpr const char* StartPop = "UIRoot/CanvasPopup/PopActiStart/";
constexpr const char* RewardPop = "UIRoot/CanvasPopup/PopActiReward/";

// Each test calls Start to build a game in run, then drives it through d() and reads state through
// ui() and page(). The waiting helpers combine small predicates (idle, pageOnTop, playing), so a
// tap is sent only once the screen it aims at is up. Helpers that use ASSERT_TRUE return void
// because the macro needs it.
struct ActivityPlayThrough : ::testing::Test {
    // Owns the running game. Nearly every helper reads through it, so it must be set by Start
    // first; a restart resets it and calls Start again.
    std::unique_ptr<GameRun> run;

    // The clock and zone are process-wide, so both go back to the system's for the next test. The
    // game is destroyed first, so it is gone before the time jumps.
    void TearDown() override {
        run.reset();
        Clock::useSystemTime();
        Clock::useSystemZone();
    }
    // The game starts on a day of the running built-in activity (20 December to 20 January)
    // unless a test says otherwise.
    void Start(const std::filesystem::path& previous = {}, int month = 1, int day = 2,
               runtime::Vec2 screen = {1080.0f, 1920.0f}) {
        testsupport::Harness::Options options;
        options.rootSize = screen;
        // Noon with a zero offset keeps the count-downs predictable. From 2 January 12:00 to the
        // start of 20 January is 17 days 12 hours, and once the clock has moved a little, whole
        // hours read "17d 11h".
        options.clockStart = Clock::fromLocal(2027, month, day, 12, 0, 0);
        options.utcOffset = std::chrono::minutes(0);
        run = std::make_unique<GameRun>(previous, options);
        // Both consents are stored before start(), so the launch finds them answered and the wait
        // below can reach the main page without any tap.
        run->store->setInt(PrivacyConsent::Key_Privacy, 1);
        run->store->setInt(platform::MgrUMP::Key_Consent, 1);
        run->start();
        // Main::Inited() is asked first, so the pages are not looked at before the game is up. The
        // top page must be PageMain and input free, all within ten seconds.
        ASSERT_TRUE(d().waitUntil([&] { return Main::Inited() && ui().GetTopPage() == ui().FindPanel<PageMain>() && idle(); },
                                  10.0, "main page"));
        d().stepSeconds(0.5);
    }
    testsupport::Driver& d() { return *run->d; }
    UIManager& ui() { return UIManager::Instance(); }
    // Input is held while the game is blocking it, so a wait that ends in idle() means the next
    // tap can get through.
    bool idle() { return !MgrInput::block(); }
    PageActivityPuzzle* page() { return ui().FindPanel<PageActivityPuzzle>(); }
    // page() comes first because the later terms dereference it. Any open pop-up makes this false,
    // so it also serves to wait for the help pop-up or the picture's flight to be out of the way.
    bool pageOnTop() { return page() && ui().GetTopPage() == page() && !page()->AniPlaying() && !ui().GetTopPop() && idle(); }
    // Dereferences the play page and its game without a check, so call it only after playing() has
    // been true.
    SudokuGame& game() { return *ui().FindPanel<PageCorePlay>()->CurGame; }
    // The page's game must also be the manager's current one, so a page still holding some other
    // game does not count as playing.
    bool playing() {
        PageCorePlay* p = ui().FindPanel<PageCorePlay>();
        return p && ui().GetTopPage() == p && p->CurGame && p->CurGame == GameManager::Instance().CurGame && !p->AniPlaying() &&
               idle();
    }
    // Cells count from 0 across the whole board, the same index that GetNum and GetAns take. The
    // odd spelling of the last part is the node's name in the tree and must stay as it is.
    std::string cell(int index) {
        return std::string(Play) + "Center/Panel/Board9/Grid/RowParent/Block" + std::to_string(index) + "/bg/ClickAera";
    }
    // Takes the digit itself, not a position: pad(5) is the button NumBtn5.
    std::string pad(int digit) { return std::string(Play) + "Center/NumBtnsGroup/NumBtns9/NumBtn" + std::to_string(digit); }
    std::string progress() { return d().text(std::string(Page) + "Center/Scroll View/Viewport/restInfo/Text"); }

    // Only checks that the picture could be taken; nothing compares it with an earlier one. A
    // failure is an EXPECT, so the test carries on.
    void shoot(const std::string& name) {
        const auto dir = std::filesystem::path(SUDOKU_BINARY_DIR) / "screenshots" / "acti";
        std::filesystem::create_directories(dir);
        EXPECT_TRUE(d().screenshot(dir / (name + ".png")));
    }
    // Leaves the game in Day whatever it was before. The single pictures named "_Day" taken later
    // rely on that.
    void shootThemes(const std::string& name) {
        for (auto [theme, label] : {std::pair{ThemeId::Day, "Day"}, std::pair{ThemeId::Night, "Night"}, std::pair{ThemeId::Eye, "Eye"}}) {
            ui().ChangeThemeAll(theme);
            d().stepSeconds(0.3);
            shoot(name + "_" + label);
        }
        ui().ChangeThemeAll(ThemeId::Day);
        d().stepSeconds(0.1);
    }
    // The start notice of a new activity closes with OK.
    void closeStartNotice() {
        // Waits for the notice's own flag as well as a pop-up on top, as another pop-up alone
        // would satisfy the second. After the tap both must clear before the home page is used.
        ASSERT_TRUE(d().waitUntil([&] { return PopActiStart::Visible && ui().GetTopPop() && idle(); }, 5.0, "start notice"));
        d().stepSeconds(0.5);
        ASSERT_TRUE(d().tap(std::string(StartPop) + "Bottom/OKBtn"));
        ASSERT_TRUE(d().waitUntil([&] { return !ui().GetTopPop() && !PopActiStart::Visible; }, 3.0, "notice closed"));
    }
    // Expects the home page on top with nothing over it, since the tap goes to the home tile.
    void openPage() {
        ASSERT_TRUE(d().tap(Tile));
        ASSERT_TRUE(d().waitUntil([&] { return pageOnTop(); }, 5.0, "activity page"));
        d().stepSeconds(0.5);
    }
    // The selected card's game from the play button to its result, every empty cell through the
    // pad, then Continue back to the activity page.
    void playSelectedToTheWin(bool shots = false) {
        // The activity page must be on top with an open group selected; on a locked group the play
        // button is hidden.
        ASSERT_TRUE(d().tap(std::string(Page) + "Bottom/Play"));
        ASSERT_TRUE(d().waitUntil([&] { return playing(); }, 8.0, "activity game on the play page"));
        d().stepSeconds(1.0);
        EXPECT_EQ(game().SourceID(), PuzzleSource::Activity);
        // Gives the lowest index of a cell still holding 0, or -1 when the board is full.
        auto firstEmpty = [&] {
            for (int i = 0; i < game().CellCount(); ++i)
                if (game().GetNum(i) == 0) return i;
            return -1;
        };
        // The board is searched afresh after each entry. With cells 4 and 7 empty and answers 9
        // and 2, it taps cell 4, pad 9, cell 7, pad 2, then gets -1 and stops. playing() ends the
        // loop too if the play page gives way first.
        for (int index = firstEmpty(); index >= 0 && playing(); index = firstEmpty()) {
            ASSERT_TRUE(d().tap(cell(index))) << index;
            // The cell is tapped before the pad, so the digit goes to the selected cell. It comes
            // from the answer, so no wrong entry is ever made.
            ASSERT_TRUE(d().tap(pad(game().GetAns(index)))) << index;
        }
        ASSERT_TRUE(d().waitUntil([&] { return ui().GetTopPage() == ui().FindPanel<PageResult>() && idle(); }, 8.0, "result page"));
        d().stepSeconds(2.5);
        if (shots) shoot("acti_result_Day");
        ASSERT_TRUE(d().tap(std::string(Result) + "Bottom/newGame/newGameBtn"));
        // pageOnTop() would not do here: it also asks for no pop-up, and after the last puzzle of
        // a group the finished picture comes up over the page.
        ASSERT_TRUE(d().waitUntil([&] { return page() && ui().GetTopPage() == page() && !page()->AniPlaying(); }, 6.0,
                                  "back on the activity page"));
        d().stepSeconds(0.6);
    }
};

TEST_F(ActivityPlayThrough, APuzzleWonFromTheTileUncoversItsCardAndStaysWonAfterARestart) {
    Start();
    ASSERT_EQ(MgrActivity::Instance().Acti1State(), ActiState::Open);
    closeStartNotice();
    openPage();
    EXPECT_EQ(progress(), "0/16");
    EXPECT_EQ(page()->CurIndex(), 0);
    // The play button and the locked hint take turns: an open group shows the first, a locked one
    // the second.
    EXPECT_TRUE(d().isActive(std::string(Page) + "Bottom/Play"));
    EXPECT_FALSE(d().isActive(std::string(Page) + "Bottom/unlockPreTxt"));
    EXPECT_EQ(d().text(std::string(Page) + "Top/Title"), "Winter Lights");
    // Its pictures were fetched into the data folder when the activity was adopted.
    if (auto record = MgrActiConf::Instance().GetJson(MgrActivity::Instance().ActiID()))
        for (int i = 0; i < 4; ++i) {
            // The path is optional, and the check below asks the file system only when there is
            // one. All four pictures must be there, including those of groups still locked.
            const auto file = MgrActiConf::Instance().GetSpriteFilePath(*record, i);
            EXPECT_TRUE(file && std::filesystem::exists(*file)) << i;
        }
    EXPECT_TRUE(page()->Content(0)->HasSprite());
    // The built-in activity ends on 20 January; the clock has moved on a little since noon.
    EXPECT_EQ(d().text(std::string(Page) + "Center/Scroll View/Viewport/timerBG/Timer/time"), "17d 11h");
    shootThemes("acti_page_start");

    // The true asks for the one picture of the result page; the other test that plays a win does
    // without it.
    playSelectedToTheWin(true);
    EXPECT_TRUE(IsComplete(MgrActiSave::Instance().GetState(0)));
    EXPECT_EQ(progress(), "1/16");
    EXPECT_FALSE(page()->Card(0)->ActiveSelf()) << "the won card uncovers its piece";
    EXPECT_EQ(page()->CurIndex(), 1) << "the next unsolved card is selected";

    // The second group is locked: swiping there hides the play button and shows the hint.
    page()->Carousel()->MoveToPos(1, 0.0f, false);
    d().stepSeconds(0.5);
    EXPECT_FALSE(d().isActive(std::string(Page) + "Bottom/Play"));
    EXPECT_TRUE(d().isActive(std::string(Page) + "Bottom/unlockPreTxt"));
    shoot("acti_page_locked_Day");
    // Returns to the open group, so the page is not left on the locked one before going home.
    page()->Carousel()->MoveToPos(0, 0.0f, false);
    d().stepSeconds(0.5);

    ASSERT_TRUE(d().tap(std::string(Page) + "Top/backBtn"));
    ASSERT_TRUE(d().waitUntil([&] { return ui().GetTopPage() == ui().FindPanel<PageMain>() && idle(); }, 5.0, "home again"));

    // The order matters: the store is saved and the folder copied while the first run still
    // stands, and only then is the run destroyed. The copy sits in a temporary folder that lasts
    // to the end of the test, so the second Start can read it.
    const auto dir = run->h.persistentDir();
    run->store->save();
    const testsupport::TempDir kept("acti-playthrough-keep");
    const auto keep = kept / "data";
    std::filesystem::copy(dir, keep, std::filesystem::copy_options::recursive);
    run.reset();
    Start(keep);
    // The start notice is not closed this time, because none is expected on the kept data. If one
    // did come up, pageOnTop() would stay false and this would fail.
    openPage();
    EXPECT_EQ(progress(), "1/16");
    EXPECT_FALSE(page()->Card(0)->ActiveSelf());
    EXPECT_EQ(page()->CurIndex(), 1);
}

// The day's event task starts the puzzle the activity page has selected.
TEST_F(ActivityPlayThrough, TheDailyEventTaskPlaysThePuzzleTheActivityPageSelected) {
    Start();
    closeStartNotice();
    openPage();
    // Remembered before leaving the page, to be compared once the puzzle has been started from the
    // task list instead of the page.
    const int selected = page()->CurIndex();
    ASSERT_TRUE(d().tap(std::string(Page) + "Top/backBtn"));
    ASSERT_TRUE(d().waitUntil([&] { return ui().GetTopPage() == ui().FindPanel<PageMain>() && idle(); }, 5.0, "home again"));
    const std::string tasks = "UIRoot/CanvasPopup/PopDailyTask/Center/TaskContent/Task4/";
    ASSERT_TRUE(d().tap("UIRoot/CanvasPage/PageMain/PageHome/Center/DailyTask"));
    ASSERT_TRUE(d().waitUntil([&] { return ui().GetTopPop() != nullptr && idle(); }, 3.0, "the task list"));
    EXPECT_EQ(d().text(tasks + "Title"), "Win 3 Event Games") << "a running event makes the fourth task its own";
    ASSERT_TRUE(d().tap(tasks + "StartBtn"));
    ASSERT_TRUE(d().waitUntil([&] { return playing(); }, 6.0, "the event's puzzle"));
    EXPECT_EQ(game().SourceID(), PuzzleSource::Activity);
    EXPECT_EQ(page()->CurIndex(), selected);
}

TEST_F(ActivityPlayThrough, FinishingAGroupShowsThePictureFliesItToTheGalleryAndTheTrophyRoomKeepsIt) {
    Start();
    closeStartNotice();
    shootThemes("acti_home_tile_running");
    // Fifteen of the first group's sixteen puzzles won before; the last is played here.
    for (int i = 0; i < 15; ++i) MgrActiSave::Instance().SetPuzzleState(i, SaveState::Complete);
    // Opened after the fifteen saves are set, so the page meets them on arrival: indices 0 to 14
    // are complete and the first unsolved card is 15.
    openPage();
    EXPECT_EQ(page()->CurIndex(), 15);
    EXPECT_EQ(progress(), "15/16");
    shootThemes("acti_page_partway");

    // The help pop-up pages through to its done button.
    ASSERT_TRUE(d().tap(std::string(Page) + "Top1/helpBtn"));
    ASSERT_TRUE(d().waitUntil([&] { return ui().GetTopPop() == ui().FindPanel<PopActiHelp>() && idle(); }, 3.0, "help"));
    d().stepSeconds(0.4);
    shootThemes("acti_help_1");
    const std::string help = "UIRoot/CanvasPopup/PopActiHelp/";
    EXPECT_FALSE(d().isActive(help + "leftArrow"));
    // Two taps go from the first help page to the third. The loop's own page hides the helper of
    // that name inside the body.
    for (int page = 1; page < 3; ++page) {
        ASSERT_TRUE(d().tap(help + "rightArrow"));
        d().stepSeconds(0.6);
    }
    // On the last page the right arrow swaps its image for a text and becomes the done button,
    // which is what the next tap presses.
    EXPECT_TRUE(d().isActive(help + "rightArrow/Text"));
    EXPECT_FALSE(d().isActive(help + "rightArrow/Image"));
    shoot("acti_help_3_Day");
    ASSERT_TRUE(d().tap(help + "rightArrow/Text"));
    ASSERT_TRUE(d().waitUntil([&] { return pageOnTop(); }, 3.0, "help closed"));

    playSelectedToTheWin();
    EXPECT_EQ(MgrActiSave::Instance().GetObtainedCount(), 1);
    // The first picture obtained is reported by its count.
    bool reported = false;
    for (const auto& l : platform::SdkLog::Read())
        if (l.at("sdk") == "analytics" && l.value("name", "") == "EC_1") reported = true;
    EXPECT_TRUE(reported);
    // Back on the page, the finished picture shows before anything else.
    ASSERT_TRUE(d().waitUntil([&] { return ui().GetTopPop() == ui().FindPanel<PopActiReward>() && idle(); }, 4.0, "picture"));
    d().stepSeconds(0.5);
    // The texts below are filled for a particular picture, so the pop-up must hold one before they
    // are read.
    ASSERT_TRUE(ui().FindPanel<PopActiReward>()->Info().has_value());
    EXPECT_EQ(d().text(std::string(RewardPop) + "Center/ActiName"), "Winter Lights");
    // Day, month, year: the game started on 2 January 2027, and the puzzle was won that day.
    EXPECT_EQ(d().text(std::string(RewardPop) + "Center/Date"), "2/1/2027");
    shootThemes("acti_reward");
    ASSERT_TRUE(d().tap(std::string(RewardPop) + "Bottom/OkBtn"));
    // On its way to the gallery button the picture is seen over the page.
    d().stepSeconds(0.25);
    {
        runtime::GameObject* flying = nullptr;
        // Climbs from the pop-up parent towards the root and takes the first active "ImageForAni"
        // found under any of those nodes. An inactive one is passed over, as it would not be
        // drawn.
        for (runtime::GameObject* o = ui().PopParent(); o && !flying; o = o->parent())
            if (runtime::GameObject* c = o->findChild("ImageForAni"); c && c->activeInHierarchy()) flying = c;
        ASSERT_NE(flying, nullptr);
        // The same moment is drawn twice with only the flying picture switched off between, and no
        // time is stepped. Any differing pixel is therefore the picture's own.
        auto with = d().draw();
        flying->setActive(false);
        auto without = d().draw();
        // Switched on again before the checks, so the flight goes on as if it had not been
        // touched.
        flying->setActive(true);
        ASSERT_TRUE(with && without);
        EXPECT_GT(testsupport::DifferingPixels(*with, *without), 0) << "the flying picture is drawn";
    }
    // A negative ToShowSpriteID means no finished picture is still waiting to be shown.
    ASSERT_TRUE(d().waitUntil([&] { return pageOnTop() && page()->ToShowSpriteID() < 0; }, 4.0, "flight over"));
    d().stepSeconds(1.0);
    // The next group is open now and its first card selected.
    EXPECT_EQ(page()->CurrentGroup(), 1);
    // Card indices run on across groups: the first group holds 0 to 15, so the second begins at
    // 16.
    EXPECT_EQ(page()->CurIndex(), 16);
    EXPECT_FALSE(page()->Content(1)->GetLockActive());
    EXPECT_TRUE(d().isActive(std::string(Page) + "Bottom/Play"));
    // The count is for the group in view, not the whole activity: the sixteen wins of the first
    // group do not appear in it.
    EXPECT_EQ(progress(), "0/36");
    shootThemes("acti_page_next_group");
    page()->Carousel()->MoveToPos(0, 0.0f, false);
    d().stepSeconds(0.4);
    shoot("acti_page_finished_picture_Day");

    // The gallery button opens the trophy room on its pictures tab, with the picture and its date.
    ASSERT_TRUE(d().tap(std::string(Page) + "Top1/rewardBtn"));
    PageCupRoom* room = nullptr;
    // The lambda sets room on every try, so the panel it finally finds can be used after the wait.
    // A null only means waiting on.
    ASSERT_TRUE(d().waitUntil([&] {
        room = ui().FindPanel<PageCupRoom>();
        return room && ui().GetTopPage() == room && !room->AniPlaying() && idle();
    }, 4.0, "trophy room"));
    d().stepSeconds(0.5);
    EXPECT_EQ(room->CurrentTab(), 1);
    const std::string line = "UIRoot/CanvasPage/PageCupRoom/Scroll View/Viewport/Content/ScrollViewMedal/Viewport/Content/";
    EXPECT_FALSE(d().isActive("UIRoot/CanvasPage/PageCupRoom/Scroll View/Viewport/Content/ScrollViewMedal/Viewport/bg/NoData"));
    EXPECT_EQ(d().text(line + "Line0/Title/Text"), "Seasons");
    // One picture was obtained, so the first slot is shown and the second stays hidden.
    EXPECT_TRUE(d().isActive(line + "Line1/Sprites/Sprite0"));
    EXPECT_FALSE(d().isActive(line + "Line1/Sprites/Sprite1"));
    EXPECT_EQ(d().text(line + "Line1/Sprites/Sprite0/Date"), "2/1/2027");
    shootThemes("acti_gallery");
    // A tap on the picture shows it large.
    ASSERT_TRUE(d().tap(line + "Line1/Sprites/Sprite0"));
    ASSERT_TRUE(d().waitUntil([&] { return ui().GetTopPop() == ui().FindPanel<PopActiReward>() && idle(); }, 3.0, "picture"));
    d().stepSeconds(0.4);
    EXPECT_EQ(d().text(std::string(RewardPop) + "Center/Date"), "2/1/2027");
    ASSERT_TRUE(d().tap(std::string(RewardPop) + "Bottom/OkBtn"));
    ASSERT_TRUE(d().waitUntil([&] { return !ui().GetTopPop() && idle(); }, 3.0, "closed"));
}

TEST_F(ActivityPlayThrough, NoticesSayWhenAnEventStartsIsOverAndWhenTheNextOneComes) {
    // The empty path means a fresh data folder, so the start notice has not been seen yet. The
    // tenth is well inside the activity.
    Start({}, 1, 10);
    ASSERT_TRUE(d().waitUntil([&] { return PopActiStart::Visible && ui().GetTopPop() && idle(); }, 5.0, "start notice"));
    d().stepSeconds(0.5);
    EXPECT_EQ(ui().FindPanel<PopActiStart>()->MainText(),
              "Winter Lights event has started, take part in it to get the beautiful pictures.");
    EXPECT_EQ(d().text(std::string(StartPop) + "actiBG/Title"), "Winter Lights");
    const runtime::GameObject* sentence = d().find(std::string(StartPop) + "Text");
    // Checks the node and its text component together, since the next line dereferences both.
    ASSERT_TRUE(sentence && sentence->getComponent<runtime::Text>());
    EXPECT_FALSE(sentence->getComponent<runtime::Text>()->resizeTextForBestFit()) << "the sentence keeps its font size";
    shootThemes("acti_notice_start");
    ASSERT_TRUE(d().tap(std::string(StartPop) + "Bottom/OKBtn"));
    ASSERT_TRUE(d().waitUntil([&] { return !ui().GetTopPop() && !PopActiStart::Visible; }, 3.0, "notice closed"));

    // Past its end on the home page: the over notice, and the next event is up-coming.
    run->h.setClock(Clock::fromLocal(2027, 1, 22, 12, 0, 0));
    const std::string over = "UIRoot/CanvasPopup/PopActiOver/";
    // No tap leads here: moving the clock past the end is enough for the running game to raise the
    // notice on the home page.
    ASSERT_TRUE(d().waitUntil([&] { return PopActiOver::Visible && ui().GetTopPop() && idle(); }, 5.0, "over notice"));
    d().stepSeconds(0.5);
    EXPECT_EQ(ui().FindPanel<PopActiOver>()->MainText(), "Winter Lights event is over, please look forward to the next event.");
    EXPECT_EQ(MgrActivity::Instance().Acti1State(), ActiState::UpComing);
    shootThemes("acti_notice_over");
    ASSERT_TRUE(d().tap(over + "Bottom/OKBtn"));
    ASSERT_TRUE(d().waitUntil([&] { return !ui().GetTopPop() && !PopActiOver::Visible && idle(); }, 3.0, "over closed"));
    d().stepSeconds(1.2);
    EXPECT_EQ(d().text(std::string(Tile) + "/Title"), "Spring Garden");
    EXPECT_EQ(d().text(std::string(Tile) + "/Play"), "Start Soon");
    // From 22 January 12:00 to the start of 25 January is 2 days 12 hours. A few seconds have
    // passed since the clock was set, so the whole hours read 11.
    EXPECT_EQ(d().text(std::string(Tile) + "/timerBG/Timer/time"), "2d 11h");
    shootThemes("acti_home_tile_upcoming");

    // The tile of the coming event tells when it starts.
    const std::string trailer = "UIRoot/CanvasPopup/PopActiTrailer/";
    ASSERT_TRUE(d().tap(Tile));
    ASSERT_TRUE(d().waitUntil([&] { return ui().GetTopPop() == ui().FindPanel<PopActiTrailer>() && idle(); }, 3.0, "trailer"));
    d().stepSeconds(0.5);
    EXPECT_EQ(ui().FindPanel<PopActiTrailer>()->MainText(), "Spring Garden event will start in 2d 11h, please wait for it!");
    EXPECT_EQ(ui().GetTopPage(), ui().FindPanel<PageMain>()) << "an event to come has no page yet";
    shootThemes("acti_notice_trailer");

    // In Japanese the event's name stands in the sentence without spaces.
    LanguageManager::Instance().SwitchLanguage(22, nullptr);
    ASSERT_TRUE(d().waitUntil([] { return LanguageManager::Instance().CurrentCode() == "ja"; }, 3.0, "ja"));
    // The open notice is closed and opened again from the tile, so that its sentence is built anew
    // in Japanese.
    ui().ClosePop<PopActiTrailer>({}, true);
    d().stepSeconds(0.3);
    ASSERT_TRUE(d().tap(Tile));
    ASSERT_TRUE(d().waitUntil([&] { return ui().GetTopPop() == ui().FindPanel<PopActiTrailer>() && idle(); }, 3.0, "trailer ja"));
    d().stepSeconds(0.5);
    const std::string ja = ui().FindPanel<PopActiTrailer>()->MainText();
    EXPECT_NE(ja.find("春の庭"), std::string::npos) << ja;
    EXPECT_EQ(ja.find(' '), std::string::npos) << ja;
    shoot("acti_notice_trailer_ja");
    ASSERT_TRUE(d().tap(trailer + "Bottom/OKBtn"));
    ASSERT_TRUE(d().waitUntil([&] { return !ui().GetTopPop() && idle(); }, 3.0, "trailer closed"));
    d().stepSeconds(1.2);
    shoot("acti_home_tile_upcoming_ja");
}

TEST_F(ActivityPlayThrough, TheActivityPageInGermanAndJapanese) {
    Start();
    closeStartNotice();
    // Three wins of sixteen leave the first group unfinished, so the page shows some uncovered
    // pieces and the later groups stay locked.
    for (int i = 0; i < 3; ++i) MgrActiSave::Instance().SetPuzzleState(i, SaveState::Complete);
    // The number is what the language manager is asked to switch to; the code is what it reports
    // once the switch is done. The texts are the activity's own title and the play button's.
    const struct {
        int number;
        const char* code;
        const char* title;
        const char* play;
    } languages[] = {{15, "de", "Winterlichter", "Spiel"}, {22, "ja", "冬のあかり", "プレイ"}};
    for (const auto& l : languages) {
        SCOPED_TRACE(l.code);
        LanguageManager::Instance().SwitchLanguage(l.number, nullptr);
        ASSERT_TRUE(d().waitUntil([&] { return LanguageManager::Instance().CurrentCode() == l.code; }, 3.0, l.code));
        // Comes after the wait, so the panels are refreshed only when the new language is the
        // current one.
        ui().ChangeLanguageAll(std::to_string(l.number));
        d().stepSeconds(0.5);
        openPage();
        EXPECT_EQ(d().text(std::string(Page) + "Top/Title"), l.title);
        EXPECT_EQ(d().text(std::string(Page) + "Bottom/Play/Text"), l.play);
        shoot(std::string("acti_page_partway_") + l.code);
        // The third group, locked like the second while the first is unfinished.
        page()->Carousel()->MoveToPos(2, 0.0f, false);
        d().stepSeconds(0.5);
        EXPECT_TRUE(d().isActive(std::string(Page) + "Bottom/unlockPreTxt"));
        shoot(std::string("acti_page_locked_") + l.code);
        ASSERT_TRUE(d().tap(std::string(Page) + "Top1/helpBtn"));
        ASSERT_TRUE(d().waitUntil([&] { return ui().GetTopPop() == ui().FindPanel<PopActiHelp>() && idle(); }, 3.0, "help"));
        d().stepSeconds(0.4);
        shoot(std::string("acti_help_1_") + l.code);
        ASSERT_TRUE(d().tap("UIRoot/CanvasPopup/PopActiHelp/Top/closeBtn"));
        ASSERT_TRUE(d().waitUntil([&] { return pageOnTop(); }, 3.0, "help closed"));
        ASSERT_TRUE(d().tap(std::string(Page) + "Top/backBtn"));
        // Each turn must end on the home page, because the next one opens the activity from its
        // tile again.
        ASSERT_TRUE(d().waitUntil([&] { return ui().GetTopPage() == ui().FindPanel<PageMain>() && idle(); }, 5.0, "home"));
    }
}

TEST_F(ActivityPlayThrough, OnATallScreenThePictureTheCountDownAndThePlayButtonKeepApart) {
    Start({}, 1, 2, {1080.0f, 2340.0f});
    closeStartNotice();
    openPage();
    // Gives the corners of a node on the page. Below, [0].y is its lower edge and [1].y its upper
    // one, with y growing upwards.
    auto box = [&](const std::string& path) { return d().find(std::string(Page) + path)->rectTransform().worldCorners(); };
    const auto timer = box("Center/Scroll View/Viewport/timerBG");
    const auto picture = box("Center/Scroll View/Viewport/Content/Group0/kuang");
    const auto rest = box("Center/Scroll View/Viewport/restInfo");
    const auto play = box("Bottom/Play");
    const auto buttons = box("Top1/helpBtn");
    // Each check sets the upper edge of the lower item against the lower edge of the one above.
    // Less-than is strict, so items that merely touch fail too.
    EXPECT_LT(timer[1].y, buttons[0].y) << "the count-down sits under the buttons";
    EXPECT_LT(picture[1].y, timer[0].y) << "the picture under the count-down";
    EXPECT_LT(rest[1].y, picture[0].y) << "the progress under the picture";
    EXPECT_LT(play[1].y, rest[0].y) << "the play button under the progress";
    // The lowest item must also end above the bottom of the screen, where y is 0.
    EXPECT_GT(play[0].y, 0.0f);
    shoot("acti_page_tall_Day");
}

}  // namespace
}  // namespace sudoku::shelltest
