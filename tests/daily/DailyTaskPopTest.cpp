// The daily tasks as the home page shows them: the strip's half-day bar and boxes, the task list
// opened from it (check marks, start buttons, progress), the completions a win brings played on
// the list with their reward pop-up and its video, and a new day renewing an open list; pictures
// in every theme and in four languages.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "daily/CtrDailyTask.h"
#include "daily/CtrDailyTaskItem.h"
#include "daily/DailyLinks.h"
#include "play/tools/MgrToolCount.h"
#include "daily/MgrDailyTask.h"
#include "daily/PopDailyReward.h"
#include "daily/PopDailyTask.h"
#include "play/result/PageResult.h"
#include "runtime/ui/graphics/CanvasGroup.h"
#include "runtime/ui/graphics/Image.h"
#include "runtime/ui/widgets/Slider.h"
#include "tests/support/ShippedTexts.h"
#include "tests/ui/pages/PagesFixture.h"
#include "ui/language/BehavApplyLanguage.h"
#include "ui/language/LanguageCodes.h"
#include "ui/language/LanguageManager.h"
#include "ui/language/TextTable.h"
#include "ui/pages/CtrPageHome.h"

namespace sudoku {
namespace {

constexpr const char* Strip = "UIRoot/CanvasPage/PageMain/PageHome/Center/DailyTask";
constexpr const char* Pop = "UIRoot/CanvasPopup/PopDailyTask/";
constexpr const char* Reward = "UIRoot/CanvasPopup/PopDailyReward/";

std::string row(int i, const std::string& child = {}) {
    return std::string(Pop) + "Center/TaskContent/Task" + std::to_string(i + 1) + (child.empty() ? "" : "/" + child);
}

struct DailyTaskPopTest : testpages::PagesFixture {
    int hintsBefore = 0, autosBefore = 0;

    DailyTaskPopTest() {
        // As the game wires it: tools paid by the reward pop-up land in the counts.
        DailyLinks::GrantTools = [](int hints, int autos) {
            MgrToolCount::Instance().AddHints(hints);
            MgrToolCount::Instance().AddAutoPencils(autos);
        };
        MgrToolCount::Instance().Init(nullptr);
        hintsBefore = MgrToolCount::Instance().UniversalHintCount();
        autosBefore = MgrToolCount::Instance().AutoPencilCount();
        MgrDailyTask::ActivityTaskAvailable = [] { return false; };
        model().Init(nullptr);
        settle(0.3);
    }
    ~DailyTaskPopTest() override {
        DailyLinks::Reset();
        MgrDailyTask::ActivityTaskAvailable = nullptr;
        PopDailyTask::PlayCurActivityPuzzle = nullptr;
    }
    MgrDailyTask& model() { return MgrDailyTask::Instance(); }
    int hintsPaid() const { return MgrToolCount::Instance().UniversalHintCount() - hintsBefore; }
    int autosPaid() const { return MgrToolCount::Instance().AutoPencilCount() - autosBefore; }
    // Wins counted as the play page reports them; the tasks they complete stay unshown.
    void win(PuzzleSource source, int times = 1) {
        const GameCompleteInfo info = GameCompleteInfo::Create(1, SudokuType::Nine, source, Difficulty::Easy, {});
        for (int i = 0; i < times; ++i) model().OnGameComplete(info);
    }
    // Whatever was completed so far counts as shown, as after the list played it.
    void markShown() {
        std::vector<int> due;
        if (model().CheckToShow(due)) model().AddObtainedCount(due);
    }
    float stripValue() { return driver->find(std::string(Strip) + "/Slider")->getComponent<runtime::Slider>()->value(); }
    float popValue() { return ui().FindPanel<PopDailyTask>()->slider()->value(); }
    std::vector<bool> boxes() {
        std::vector<bool> shown;
        for (int i = 1; i <= 4; ++i) shown.push_back(driver->isActive(std::string(Strip) + "/boxs/box" + std::to_string(i)));
        return shown;
    }
    bool shows(const std::string& path) {
        runtime::GameObject* o = driver->find(path);
        return o && o->activeInHierarchy();
    }
    bool openFromStrip() {
        if (!driver->tap(Strip)) return false;
        return driver->waitUntil([&] { return ui().GetTopPop() == ui().FindPanel<PopDailyTask>() && !MgrInput::block(); }, 2.0,
                                 "the task list");
    }
    void closePop() {
        ASSERT_TRUE(driver->tap(std::string(Pop) + "Top/closeBtn"));
        settle(0.5);
        ASSERT_EQ(ui().GetTopPop(), nullptr);
    }
    void shootTasks(const std::string& name) {
        const std::filesystem::path dir = std::filesystem::path(SUDOKU_BINARY_DIR) / "screenshots" / "dailytask";
        std::filesystem::create_directories(dir);
        driver->screenshot(dir / (name + ".png"));
    }
};

TEST_F(DailyTaskPopTest, TheStripShowsHalfTheDayAtATimeAndFollowsTheModel) {
    const struct {
        std::vector<PuzzleSource> wins;
        float value;
        std::vector<bool> boxes;
    } cases[] = {
        {{}, 0.0f, {true, true, false, false}},
        {{PuzzleSource::Daily}, 0.5f, {true, true, false, false}},
        {{PuzzleSource::Ordinary, PuzzleSource::Ordinary}, 0.0f, {false, false, true, true}},  // 1 + 3 wins
        {{PuzzleSource::Ordinary, PuzzleSource::Ordinary, PuzzleSource::Ordinary}, 0.5f, {false, false, true, true}},
        {{PuzzleSource::Ordinary, PuzzleSource::Ordinary, PuzzleSource::Ordinary}, 1.0f, {false, false, true, true}},
    };
    // Each case adds its wins to the ones before, while the home page is away under another page,
    // and the strip follows once the tasks are marked shown.
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.value) + " after " + std::to_string(model().GetCompleteCount()));
        for (PuzzleSource s : c.wins) win(s);
        if (c.wins.size() == 2) win(PuzzleSource::Ordinary);  // the 3-win task needs a third
        markShown();
        settle(0.1);
        EXPECT_FLOAT_EQ(stripValue(), c.value);
        EXPECT_EQ(boxes(), c.boxes);
    }
    EXPECT_EQ(model().GetCompleteCount(), 4);
    // Entering the home page refreshes the strip too.
    driver->find(std::string(Strip) + "/Slider")->getComponent<runtime::Slider>()->setValueWithoutNotify(0.3f);
    AppEvents::OnEnterHomePage.raise();
    EXPECT_FLOAT_EQ(stripValue(), 1.0f);
}

TEST_F(DailyTaskPopTest, OpenedFromTheStripItShowsTheDayWithoutPlayingAnything) {
    // A title for one game is singular, from the English table the game loads.
    testsupport::LoadShippedTexts("en");
    win(PuzzleSource::Daily);
    win(PuzzleSource::Ordinary, 4);
    markShown();
    const int hints = hintsPaid(), autos = autosPaid();
    ASSERT_TRUE(openFromStrip());
    EXPECT_EQ(driver->text(row(0, "Title")), "Win 1 Daily Challenge Game");
    EXPECT_EQ(driver->text(row(1, "Title")), "Win 3 Normal Games");
    EXPECT_EQ(driver->text(row(2, "Title")), "Win 6 Normal Games");
    EXPECT_EQ(driver->text(row(3, "Title")), "Win 9 Normal Games");
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(shows(row(i, "Gou")), i < 2);
        EXPECT_EQ(shows(row(i, "StartBtn")), i >= 2);
    }
    EXPECT_FLOAT_EQ(popValue(), 0.5f);
    PopDailyTask& pop = *ui().FindPanel<PopDailyTask>();
    EXPECT_FLOAT_EQ(pop.Items()[2]->slider()->value(), 4.0f / 6.0f);
    EXPECT_FLOAT_EQ(pop.Items()[3]->slider()->value(), 4.0f / 9.0f);
    settle(2.0);
    EXPECT_EQ(ui().GetTopPop(), ui().FindPanel<PopDailyTask>()) << "nothing to collect from the strip";
    EXPECT_EQ(hintsPaid(), hints);
    EXPECT_EQ(autosPaid(), autos);
    // A bar with nothing done shows no fill at all; the least progress shows it.
    for (auto [value, fill] : {std::pair{0.0f, false}, std::pair{0.02f, true}}) {
        pop.Items()[3]->SetJindu(value);
        EXPECT_EQ(shows(row(3, "Slider/Fill Area/Fill")), fill) << value;
    }
    closePop();
}

TEST_F(DailyTaskPopTest, TwoTasksOfOneWinTickFlyTheirStarsFillTheBarAndOpenTheReward) {
    win(PuzzleSource::Daily);
    markShown();
    win(PuzzleSource::Ordinary, 6);  // the 3-win and the 6-win task, neither shown yet
    EXPECT_EQ(hintsPaid(), 2);
    EXPECT_EQ(autosPaid(), 1);
    PageResult& result = ui().GetOrAddPanel<PageResult>();
    result.toRewardList.clear();
    ASSERT_TRUE(model().CheckToShow(result.toRewardList));
    EXPECT_EQ(result.toRewardList, (std::vector<int>{1, 2}));
    bool landed = false;
    ui().OpenPop<PopDailyTask>(UIParam(static_cast<IDailyRewardOwner*>(&result)));
    ui().GetOrAddPanel<PopDailyReward>().AddRewardAniCompleteAction([&] { landed = true; });
    h.step(2);
    // Before the rows play: the bar at the progress before this win, the rows as they were.
    EXPECT_FLOAT_EQ(popValue(), 0.25f);
    EXPECT_TRUE(shows(row(1, "StartBtn")));
    EXPECT_TRUE(shows(row(2, "StartBtn")));
    EXPECT_TRUE(shows(row(0, "Gou")));
    ASSERT_TRUE(driver->waitUntil([&] { return shows(row(1, "Gou")) && shows(row(2, "Gou")); }, 3.0, "both rows ticked"));
    EXPECT_FALSE(shows(row(1, "StartBtn")));
    // The stars land, then the bar fills to three quarters and the reward pop-up opens.
    ASSERT_TRUE(driver->waitUntil([&] { return ui().GetTopPop() == ui().FindPanel<PopDailyReward>(); }, 4.0, "reward pop-up"));
    EXPECT_FLOAT_EQ(popValue(), 0.75f);
    std::vector<int> due;
    EXPECT_FALSE(model().CheckToShow(due)) << "shown now";
    // The box of the task completed last: the 6-win task's row pays an auto-note.
    EXPECT_EQ(ui().FindPanel<PopDailyReward>()->HintCount(), 1);
    EXPECT_EQ(ui().FindPanel<PopDailyReward>()->AutoCount(), 0);
    // Under the picture of that box, as the home strip draws its third box, not the daily box.
    const runtime::Image* box = driver->find(std::string(Reward) + "Center/hezi")->getComponent<runtime::Image>();
    const runtime::Image* third = driver->find(std::string(Strip) + "/boxs/box3")->getComponent<runtime::Image>();
    ASSERT_TRUE(box->sprite() && third->sprite());
    EXPECT_EQ(box->sprite()->name(), third->sprite()->name());
    EXPECT_EQ(box->color(), third->color());
    settle(2.2);
    // The reward dims nothing of its own: the list beneath keeps its dimming.
    runtime::GameObject* mask = ui().PopMask();
    ASSERT_TRUE(mask && mask->activeInHierarchy());
    ASSERT_NE(mask->getComponent<runtime::CanvasGroup>(), nullptr);
    EXPECT_FLOAT_EQ(mask->getComponent<runtime::CanvasGroup>()->alpha(), ui().FindPanel<PopDailyTask>()->MaskAlpha());
    shootTasks("reward_third_box");
    ASSERT_TRUE(driver->tap(std::string(Reward) + "Bottom/Collect"));
    // The items fly to the owner's button; the landing runs the waiting actions.
    EXPECT_TRUE(driver->waitUntil([&] { return landed; }, 3.0, "the items landed"));
    settle(0.2);
    EXPECT_EQ(ui().GetTopPop(), nullptr) << "the list closes with its reward";
    EXPECT_EQ(hintsPaid(), 2) << "collect pays nothing more";
    EXPECT_FALSE(MgrInput::block()) << "every block of the animations was lifted";
}

TEST_F(DailyTaskPopTest, TheRewardVideoPaysTheLastTaskBoxTwiceMore) {
    std::string placement;
    DailyLinks::RewardedVideoReady = [] { return true; };
    DailyLinks::ShowRewardedVideo = [&](const std::string& p, std::function<void(bool)> done) {
        placement = p;
        done(true);
    };
    win(PuzzleSource::Ordinary, 3);  // row 0 of the table: one hint
    ASSERT_EQ(hintsPaid(), 1);
    PageResult& result = ui().GetOrAddPanel<PageResult>();
    result.toRewardList.clear();
    ASSERT_TRUE(model().CheckToShow(result.toRewardList));
    ui().OpenPop<PopDailyTask>(UIParam(static_cast<IDailyRewardOwner*>(&result)));
    ASSERT_TRUE(driver->waitUntil([&] { return ui().GetTopPop() == ui().FindPanel<PopDailyReward>() && !MgrInput::block(); }, 5.0,
                                  "reward pop-up"));
    const runtime::Image* box = driver->find(std::string(Reward) + "Center/hezi")->getComponent<runtime::Image>();
    const runtime::Image* first = driver->find(std::string(Strip) + "/boxs/box1")->getComponent<runtime::Image>();
    ASSERT_TRUE(box->sprite() && first->sprite());
    EXPECT_EQ(box->sprite()->name(), first->sprite()->name()) << "the first task box";
    EXPECT_EQ(box->color(), first->color());
    settle(0.5);
    ASSERT_TRUE(driver->tap(std::string(Reward) + "Bottom/Collect2"));
    settle(1.0);
    EXPECT_EQ(placement, "VDTT");
    EXPECT_EQ(hintsPaid(), 3);
    EXPECT_EQ(autosPaid(), 0);
}

// A task box of one auto-note only: the hint item stays hidden, the auto-note alone flies, and
// its landing is the one that lets the result page go on, after a plain collect and after a
// watched video (which shows the tripled count first).
TEST_F(DailyTaskPopTest, AnAutoNoteOnlyBoxLandsAndLetsTheResultGoOn) {
    for (const bool video : {false, true}) {
        SCOPED_TRACE(video ? "video" : "collect");
        DailyLinks::RewardedVideoReady = [] { return true; };
        DailyLinks::ShowRewardedVideo = [](const std::string&, std::function<void(bool)> done) { done(true); };
        if (video) {
            // A day later: the list starts again.
            const runtime::DateTime today = runtime::Clock::localNow();
            runtime::Clock::setTestTime(runtime::Clock::fromLocal(today.year, today.month, today.day, 23, 59, 59) + std::chrono::seconds(2));
            AppEvents::CrossDay.raise();
            settle(0.2);
        }
        const int hints = hintsPaid(), autos = autosPaid();
        win(PuzzleSource::Daily);
        markShown();
        win(PuzzleSource::Ordinary, 3);  // the second task completed: the box of one auto-note
        ASSERT_EQ(model().GetCompleteCount(), 2);
        PageResult& result = ui().GetOrAddPanel<PageResult>();
        result.toRewardList.clear();
        ASSERT_TRUE(model().CheckToShow(result.toRewardList));
        bool landed = false;
        ui().OpenPop<PopDailyTask>(UIParam(static_cast<IDailyRewardOwner*>(&result)));
        ui().GetOrAddPanel<PopDailyReward>().AddRewardAniCompleteAction([&] { landed = true; });
        ASSERT_TRUE(driver->waitUntil([&] { return ui().GetTopPop() == ui().FindPanel<PopDailyReward>() && !MgrInput::block(); }, 5.0,
                                      "reward pop-up"));
        PopDailyReward* pop = ui().FindPanel<PopDailyReward>();
        EXPECT_EQ(pop->HintCount(), 0);
        EXPECT_EQ(pop->AutoCount(), 1);
        EXPECT_FALSE(shows(std::string(Reward) + "Center/Reward/Reward1"));
        EXPECT_TRUE(shows(std::string(Reward) + "Center/Reward/Reward2"));
        EXPECT_EQ(driver->text(std::string(Reward) + "Center/Reward/Reward2/txt"), "+1");
        settle(2.2);
        if (video) {
            ASSERT_TRUE(driver->tap(std::string(Reward) + "Bottom/Collect2"));
            settle(0.1);
            EXPECT_EQ(driver->text(std::string(Reward) + "Center/Reward/Reward2/txt"), "+3");
        } else {
            ASSERT_TRUE(driver->tap(std::string(Reward) + "Bottom/Collect"));
        }
        ASSERT_TRUE(driver->waitUntil([&] { return pop->ItemsFlying() == 1; }, 2.0, "the auto-note on its way"));
        EXPECT_FALSE(pop->HasRewardAni()) << "no hint was sent";
        EXPECT_FALSE(landed);
        EXPECT_TRUE(driver->waitUntil([&] { return landed; }, 3.0, "the auto-note landed"));
        settle(0.2);
        EXPECT_EQ(pop->ItemsFlying(), 0);
        EXPECT_EQ(ui().GetTopPop(), nullptr);
        EXPECT_EQ(hintsPaid() - hints, 1) << "the daily challenge task's hint";
        EXPECT_EQ(autosPaid() - autos, video ? 3 : 1);
        EXPECT_FALSE(MgrInput::block());
    }
}

TEST_F(DailyTaskPopTest, ANewDayRenewsAnOpenList) {
    win(PuzzleSource::Daily);
    markShown();
    ASSERT_TRUE(openFromStrip());
    ASSERT_TRUE(shows(row(0, "Gou")));
    const runtime::DateTime today = runtime::Clock::localNow();
    runtime::Clock::setTestTime(runtime::Clock::fromLocal(today.year, today.month, today.day, 23, 59, 59) + std::chrono::seconds(2));
    AppEvents::CrossDay.raise();
    settle(0.2);
    EXPECT_FALSE(shows(row(0, "Gou")));
    EXPECT_TRUE(shows(row(0, "StartBtn")));
    EXPECT_FLOAT_EQ(popValue(), 0.0f);
    EXPECT_FLOAT_EQ(stripValue(), 0.0f);
    EXPECT_EQ(model().dailyTaskSaveData()->myDateTime.d, runtime::Clock::localNow().day);
}

TEST_F(DailyTaskPopTest, PicturesOfTheListAndTheStripInEveryThemeAndFourLanguages) {
    LanguageManager::Instance().Init(nullptr);
    LanguageManager::Instance().BindToInterface();
    h.step(2);
    auto shootBoth = [&](const std::string& name) {
        settle(0.3);
        shootTasks("strip_" + name);
        ASSERT_TRUE(openFromStrip());
        settle(0.5);
        shootTasks("list_" + name);
        closePop();
    };
    auto language = [&](int number, const char* code) {
        LanguageManager::Instance().SwitchLanguage(number, nullptr);
        ASSERT_TRUE(driver->waitUntil([&] { return LanguageManager::Instance().CurrentCode() == code; }, 3.0, code));
        ui().FindPanel<PageMain>()->ChangeLanguage(code);
    };
    // Nothing done yet; the first three done (the last one half way); all four done and taken.
    const struct {
        const char* name;
        int daily, normal;
    } states[] = {{"none", 0, 0}, {"some", 1, 6}, {"all", 0, 3}};
    for (const auto& state : states) {
        SCOPED_TRACE(state.name);
        win(PuzzleSource::Daily, state.daily);
        win(PuzzleSource::Ordinary, state.normal);
        markShown();
        for (auto [theme, name] : {std::pair{ThemeId::Day, "Day"}, std::pair{ThemeId::Night, "Night"}, std::pair{ThemeId::Eye, "Eye"}}) {
            ui().ChangeThemeAll(theme);
            shootBoth(std::string(state.name) + "_" + name);
        }
        ui().ChangeThemeAll(ThemeId::Day);
        for (auto [number, code] : {std::pair{30, "ru"}, std::pair{36, "th"}, std::pair{22, "ja"}, std::pair{1, "ar"}}) {
            language(number, code);
            shootBoth(std::string(state.name) + "_" + code);
        }
        language(10, "en");
    }
    EXPECT_EQ(model().GetCompleteCount(), 4);
    LanguageCodes::Clear();
    TextTable::Clear();
    BehavApplyLanguage::SetTranslator(nullptr);
}

}  // namespace
}  // namespace sudoku
