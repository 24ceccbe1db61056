// The first start as a player meets it: the privacy agreement, then the tutorial puzzle on the
// play page under the first-game question. "Never" leads through the guided steps into the
// puzzle, which the player finishes alone before the home page; "have" and "often" go home with
// their starting puzzle groups. The question never comes back after a restart of the process.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>

#include "analytics/AnalyticsLogger.h"
#include "platform/MgrUMP.h"
#include "play/board/CtrBlock.h"
#include "runtime/ui/graphics/CanvasGroup.h"
#include "runtime/ui/graphics/Image.h"
#include "play/board/GameTips.h"
#include "play/page/PageCorePlay.h"
#include "play/tools/CtrNumBtns.h"
#include "play/services/GameAnalytics.h"
#include "play/services/GameManager.h"
#include "play/services/MgrMemento.h"
#include "play/services/MgrSetting.h"
#include "play/tools/MgrToolCount.h"
#include "play/start/CtrGuideUI.h"
#include "play/start/GuideSteps.h"
#include "play/start/MgrGuide.h"
#include "play/start/MgrRecommend.h"
#include "play/start/TutorialStart.h"
#include "tests/shell/ShellFixture.h"
#include "tests/support/TempDir.h"
#include "play/start/GuideTips.h"
#include "ui/language/LanguageConstants.h"
#include "ui/language/LanguageManager.h"
#include "ui/pages/PageLoading.h"
#include "ui/pages/PageMain.h"

namespace sudoku::shelltest {
namespace {

const std::string Page = "UIRoot/CanvasPage/PageCorePlay/";
const std::string Question = Page + "PopGuideInCorePlay/popBG/Center/";
const std::string Privacy = "UIRoot/CanvasPage/PageLoading/privacy/";
const std::string Shots = std::string(SUDOKU_BINARY_DIR) + "/screenshots/tutorial/";

std::string CellPath(int index) { return Page + "Center/Panel/Board9/Grid/RowParent/Block" + std::to_string(index) + "/bg/ClickAera"; }
std::string CellRoot(int index) { return Page + "Center/Panel/Board9/Grid/RowParent/Block" + std::to_string(index); }
std::string PadPath(int digit) { return Page + "Center/NumBtnsGroup/NumBtns9/NumBtn" + std::to_string(digit); }

bool MainPageUp() {
    auto* main = UIManager::Instance().FindPanel<PageMain>();
    return Main::Inited() && main && UIManager::Instance().GetTopPage() == main &&
           !UIManager::Instance().FindPanel<PageLoading>() && !MgrInput::block();
}

PageCorePlay* PlayPage() { return UIManager::Instance().FindPanel<PageCorePlay>(); }

bool TutorialUp() {
    PageCorePlay* page = PlayPage();
    return page && UIManager::Instance().GetTopPage() == page && page->CurGame &&
           page->CurGame->SourceID() == PuzzleSource::Guide && !page->AniPlaying() && !MgrInput::block();
}

// No cell of the board is flashing: each shows its own background.
bool BoardSettled() {
    PageCorePlay* page = PlayPage();
    if (!page) return false;
    for (CtrBlock* cell : page->Cells())
        if (runtime::Image* bg = cell->BlockImage(); bg && !(bg->color() == cell->BlockColor)) return false;
    return true;
}

float CenterScale() {
    PageCorePlay* page = PlayPage();
    runtime::GameObject* center = page && page->panel() ? page->panel()->find("Center") : nullptr;
    return center ? center->rectTransform().localScale().x : -1.0f;
}

// Under the question the board is hidden: its cells are drawn at no size, and with the question
// put aside for a moment no finger reaches any of them.
void ExpectBoardHiddenUnderQuestion(testsupport::Driver& d) {
    EXPECT_EQ(CenterScale(), 0.0f);
    CtrGuideUI* question = TutorialStart::Question();
    ASSERT_NE(question, nullptr);
    ASSERT_TRUE(question->ActiveSelf());
    const runtime::GameObject* center = d.find(Page + "Center");
    ASSERT_NE(center, nullptr);
    question->Show(false);
    for (int cell : {0, 40, 80}) {
        SCOPED_TRACE(cell);
        EXPECT_EQ(d.find(CellRoot(cell))->rectTransform().worldBounds().width, 0.0f);
        for (const runtime::GameObject* o = d.objectUnder(CellPath(cell)); o; o = o->parent())
            EXPECT_NE(o, center) << o->path() << " takes the touch";
    }
    question->Show(true);
}

bool AtStep(int step) {
    GuideSteps* s = TutorialStart::Steps();
    return s && s->Step() == step && !MgrInput::block();
}

// First start: agreement and consent by taps, then the tutorial page under the question.
void FirstStart(GameRun& run) {
    run.tutorialDone = false;
    run.start();
    auto& d = *run.d;
    ASSERT_TRUE(d.waitUntil([&] { return d.isActive(Privacy + "agreeToggle"); }, 3.0, "agreement"));
    ASSERT_TRUE(d.tap(Privacy + "agreeToggle"));
    ASSERT_TRUE(d.tap(Privacy + "startBtn"));
    ASSERT_TRUE(d.waitUntil([] { return platform::MgrUMP::Instance().FormShowing(); }, 2.0, "consent form"));
    ASSERT_TRUE(d.tap("UIRoot/PopConsent/Box/Accept"));
    ASSERT_TRUE(d.waitUntil(TutorialUp, 10.0, "tutorial page"));
    ASSERT_TRUE(d.waitUntil([&] { return d.isActive(Question + "never"); }, 2.0, "first-game question"));
}

void Keep(GameRun& run, const std::filesystem::path& to) {
    run.store->save();
    for (const auto& entry : std::filesystem::directory_iterator(run.h.persistentDir()))
        std::filesystem::copy(entry.path(), to / entry.path().filename(), std::filesystem::copy_options::overwrite_existing);
}

// The five guided steps by taps; shots names each step's screenshot (empty: none); atStep runs
// when each step is ready for the player.
void PlayGuidedSteps(GameRun& run, const std::string& shots, const std::function<void(int)>& atStep = nullptr) {
    auto& d = *run.d;
    PageCorePlay& page = *PlayPage();
    SudokuGame& game = *page.CurGame;
    auto shoot = [&](int step) {
        if (!shots.empty()) d.screenshot(Shots + "Tutorial_" + shots + "_step" + std::to_string(step) + ".png");
        if (atStep) atStep(step);
    };
    const int hints = MgrToolCount::Instance().UniversalHintCount() + MgrToolCount::Instance().SpecialHintCount();
    ASSERT_TRUE(d.waitUntil([] { return AtStep(1); }, 2.0, "step 1"));
    // The text fades in over half a second.
    auto alphaOf = [&](const std::string& path) {
        runtime::GameObject* o = d.find(path);
        auto* group = o ? o->getComponent<runtime::CanvasGroup>() : nullptr;
        return group ? group->alpha() : -1.0f;
    };
    EXPECT_LT(alphaOf(Page + "GuideUI/guideTxt"), 0.5f);
    d.stepSeconds(0.6);
    EXPECT_FLOAT_EQ(alphaOf(Page + "GuideUI/guideTxt"), 1.0f);
    // The frame over the unit is drawn in the tutorial's colour.
    {
        auto* frame = d.find(Page + "GuideUI/showMaskKuang")->getComponent<runtime::Image>();
        ASSERT_NE(frame, nullptr);
        const runtime::Color want = GuideTips::StepColor(), got = frame->color();
        EXPECT_EQ((runtime::Color{got.r, got.g, got.b, 1}), (runtime::Color{want.r, want.g, want.b, 1}));
        EXPECT_GT(got.a, 0.0f);
        EXPECT_LT(got.a, 1.0f) << "the unit under the frame stays readable";
    }
    shoot(1);
    // The guide's own fills spend no hint and leave nothing to undo; the tutorial's settings hold.
    EXPECT_EQ(MgrToolCount::Instance().UniversalHintCount() + MgrToolCount::Instance().SpecialHintCount(), hints);
    EXPECT_EQ(MgrMemento::Instance().Count(), 0);
    EXPECT_FALSE(MgrSetting::Instance().RegionHighlight());
    // The pad waits in its own place and no tip pops up while the steps explain.
    const std::string pad = Page + "Center/NumBtnsGroup/NumBtns9";
    ASSERT_NE(d.find(pad), nullptr);
    const runtime::Vec3 padPlace = d.find(pad)->rectTransform().localPosition();
    ASSERT_NE(page.GameTip(), nullptr);
    EXPECT_FALSE(page.GameTip()->ShowTip);
    // Row 5 shows all but its middle cell; no other cell takes the tap.
    for (int c = 0; c < 9; ++c) EXPECT_EQ(game.GetNum(4 * 9 + c) != 0, c != 4) << "row 5, cell " << c;
    const auto beside = d.screenCentre(CellPath(39));
    ASSERT_TRUE(beside);
    d.tapAt(*beside);
    d.step(2);
    EXPECT_TRUE(AtStep(1)) << "a cell beside the target took the tap through the mask";
    ASSERT_TRUE(d.tap(CellPath(40)));
    // Steps 2 to 4: the target is given its digit; only that digit's button shows.
    const int targets[] = {40, 31, 32};
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(d.waitUntil([&] { return AtStep(2 + i); }, 1.0, "fill step"));
        d.stepSeconds(0.6);
        shoot(2 + i);
        // The frame has stretched over the unit by now (none at step 2).
        if (i > 0) {
            const runtime::Rect frame = d.find(Page + "GuideUI/showMaskKuang")->rectTransform().worldBounds();
            const int first = i == 1 ? 4 : 30, last = i == 1 ? 76 : 50;
            const runtime::Rect a = d.find(CellRoot(first))->rectTransform().worldBounds();
            const runtime::Rect b = d.find(CellRoot(last))->rectTransform().worldBounds();
            EXPECT_NEAR(frame.x, std::min(a.x, b.x), 1.0f);
            EXPECT_NEAR(frame.x + frame.width, std::max(a.x + a.width, b.x + b.width), 1.0f);
            EXPECT_NEAR(frame.y, std::min(a.y, b.y), 1.0f);
            EXPECT_NEAR(frame.y + frame.height, std::max(a.y + a.height, b.y + b.height), 1.0f);
        }
        // While it points at a digit the pad stands higher, in the tool bar's room.
        const runtime::Vec3 raised = d.find(pad)->rectTransform().localPosition();
        EXPECT_FLOAT_EQ(raised.x, padPlace.x);
        EXPECT_FLOAT_EQ(raised.y, padPlace.y + CtrNumBtns::GUIDE_RAISE);
        EXPECT_FALSE(page.GameTip()->ShowTip);
        const int answer = game.GetAns(targets[i]);
        const int other = answer % 9 + 1;
        const auto otherAt = d.screenCentre(PadPath(other));
        ASSERT_TRUE(otherAt);
        d.tapAt(*otherAt);
        d.step(2);
        EXPECT_EQ(game.GetNum(targets[i]), 0) << "a hidden digit button took the tap";
        ASSERT_TRUE(d.tap(PadPath(answer)));
        EXPECT_EQ(game.GetNum(targets[i]), answer);
    }
    ASSERT_TRUE(d.waitUntil([] { return AtStep(5); }, 1.0, "step 5"));
    d.stepSeconds(0.6);
    shoot(5);
    EXPECT_TRUE(d.isActive(Page + "GuideUI/showMaskKuang")) << "the frame stays on the last unit";
    EXPECT_EQ(game.Mistakes(), 0);
    // The box the player completed has flashed and settled.
    ASSERT_TRUE(d.waitUntil(BoardSettled, 2.0, "the completed box's flash"));
    ASSERT_TRUE(d.tap(Page + "GuideUI/startBtn"));
    ASSERT_TRUE(d.waitUntil([] { return AtStep(6); }, 1.0, "player alone"));
    // The top bar is back, fading in.
    EXPECT_TRUE(d.isActive(Page + "Top"));
    EXPECT_LT(alphaOf(Page + "Top"), 0.5f);
    // The givens that appear complete the puzzle's sixth column and its second box; nothing
    // flashes for them, as for every digit the tutorial puts in.
    for (int frame = 0; frame < 30; ++frame) {
        ASSERT_TRUE(BoardSettled()) << "a unit flashed " << frame << " frames after Start";
        d.stepSeconds(0.02);
    }
    EXPECT_FLOAT_EQ(alphaOf(Page + "Top"), 1.0f);
    EXPECT_FLOAT_EQ(d.find(pad)->rectTransform().localPosition().y, padPlace.y) << "back in its place";
    EXPECT_TRUE(page.GameTip()->ShowTip);
}

TEST(TutorialFirstStart, NeverLeadsThroughTheStepsIntoThePuzzleThenHomeAndNeverAgain) {
    testsupport::TempDir saved;
    {
        std::filesystem::create_directories(Shots);
        GameRun run;
        std::vector<std::string> events;
        EventListenerHub::Instance().Listener += [&](const std::string& name, const std::vector<EventParam>&) { events.push_back(name); };
        FirstStart(run);
        auto& d = *run.d;
        d.screenshot(Shots + "Tutorial_question.png");
        ExpectBoardHiddenUnderQuestion(d);
        // The question covers the board: the clock does not run while the player answers.
        const int asked = PlayPage()->CurGame->Time().ToSeconds();
        d.stepSeconds(4.0);
        EXPECT_EQ(PlayPage()->CurGame->Time().ToSeconds(), asked);
        ASSERT_TRUE(d.tap(Question + "never"));
        EXPECT_EQ(CenterScale(), 1.0f) << "the board came back for the guided steps";
        PlayGuidedSteps(run, "Day");
        PageCorePlay& page = *PlayPage();
        SudokuGame& game = *page.CurGame;
        // The givens are on the board, the clock starts from zero and mistakes count again.
        const std::string& givens = GameManager::Instance().GuideStartInfo()->preQus;
        d.stepSeconds(1.2);
        for (int i = 0; i < 81; ++i)
            if (givens[i] != '0') {
                EXPECT_EQ(game.GetNum(i), givens[i] - '0') << "given " << i;
            }
        EXPECT_TRUE(game.CountMistake);
        EXPECT_TRUE(MgrSetting::Instance().RegionHighlight());
        EXPECT_EQ(MgrMemento::Instance().Count(), 0);
        EXPECT_LT(game.Time().ToSeconds(), 3);
        EXPECT_TRUE(MgrGuide::Instance().GUIDE_PASS_STEP1());
        EXPECT_FALSE(MgrGuide::Instance().GUIDE_PASS_STEP2());
        EXPECT_TRUE(d.isActive(Page + "Center/Tools"));
        // A digit that clashes with one of the cell's row is explained at the cell; the right
        // digit is not.
        int empty = 0;
        while (game.GetNum(empty) != 0) ++empty;
        int clash = 0;
        for (int c = 0; c < 9 && !clash; ++c) {
            const int n = game.GetNum((empty / 9) * 9 + c);
            if (n != 0 && n != game.GetAns(empty)) clash = n;
        }
        ASSERT_NE(clash, 0);
        ASSERT_TRUE(d.tap(CellPath(empty)));
        ASSERT_TRUE(d.tap(PadPath(clash)));
        const std::string tip = Page + "Center/Panel/GameTip";
        EXPECT_TRUE(d.isActive(tip));
        EXPECT_EQ(d.text(tip + "/bg/tipContent"), "There is already a " + std::to_string(clash) + " in this ROW");
        // Faded in after a tenth of a second.
        d.stepSeconds(0.3);
        d.screenshot(Shots + "Tutorial_Day_clash.png");
        // Its time, with a tenth of a second to fade in and another to fade out.
        d.stepSeconds(1.2 + 0.2 + 0.1 - 0.3);
        EXPECT_FALSE(d.isActive(tip));
        ASSERT_TRUE(d.tap(PadPath(game.GetAns(empty))));
        EXPECT_FALSE(d.isActive(tip));
        d.screenshot(Shots + "Tutorial_Day_step6.png");
        // The player finishes the puzzle alone.
        for (int i = 0; i < 81; ++i) {
            if (game.GetNum(i) != 0) continue;
            ASSERT_TRUE(d.tap(CellPath(i)));
            ASSERT_TRUE(d.tap(PadPath(game.GetAns(i))));
        }
        ASSERT_TRUE(d.waitUntil(MainPageUp, 8.0, "home page after the tutorial"));
        EXPECT_TRUE(MgrGuide::Instance().GUIDE_PASS_STEP2());
        EXPECT_EQ(MgrRecommend::Instance().GuideSelect(), 1);
        EXPECT_EQ(MgrRecommend::Instance().GetRecommendedGroup(Difficulty::Medium), 1);
        for (const char* e : {"B_S1", "B_S2", "B_S3", "B_S4", "B_S5"})
            EXPECT_EQ(std::count(events.begin(), events.end(), e), 1) << e;
        Keep(run, saved.path());
    }
    GameRun again(saved.path());
    again.start();
    ASSERT_TRUE(again.d->waitUntil(MainPageUp, 10.0, "home page on the next start"));
    EXPECT_EQ(TutorialStart::Question(), nullptr);
    EXPECT_FALSE(again.d->isActive(Question + "never"));
}

TEST(TutorialFirstStart, HaveAndOftenGoHomeWithTheirStartingGroups) {
    const struct {
        const char* button;
        int answer;
        int mediumGroup;
        bool freshman;
    } cases[] = {{"have", 2, 1, true}, {"often", 3, 2, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        testsupport::TempDir saved;
        {
            GameRun run;
            FirstStart(run);
            ExpectBoardHiddenUnderQuestion(*run.d);
            ASSERT_TRUE(run.d->tap(Question + c.button));
            ASSERT_TRUE(run.d->waitUntil(MainPageUp, 5.0, "home page"));
            // The play page keeps its board shown for the next game.
            EXPECT_EQ(CenterScale(), 1.0f);
            EXPECT_EQ(MgrRecommend::Instance().GuideSelect(), c.answer);
            EXPECT_EQ(MgrRecommend::Instance().GetRecommendedGroup(Difficulty::Medium), c.mediumGroup);
            EXPECT_EQ(MgrRecommend::Instance().GetRecommendedGroup(Difficulty::Hard), c.mediumGroup);
            EXPECT_EQ(MgrRecommend::Instance().AllowsFreshman(Difficulty::Easy), c.freshman);
            // Nothing of the tutorial is offered to continue.
            EXPECT_FALSE(run.d->isActive("UIRoot/CanvasPage/PageMain/PageHome/Bottom/ContinueBtn"));
            Keep(run, saved.path());
        }
        GameRun again(saved.path());
        again.start();
        ASSERT_TRUE(again.d->waitUntil(MainPageUp, 10.0, "home page on the next start"));
        EXPECT_EQ(TutorialStart::Question(), nullptr);
        EXPECT_EQ(MgrRecommend::Instance().GuideSelect(), c.answer);
    }
}

// The back key waits for the question's answer and for the five steps; once the player plays
// alone it leaves the tutorial like any game.
TEST(TutorialFirstStart, TheBackKeyDoesNothingUntilThePlayerPlaysAlone) {
    GameRun run;
    FirstStart(run);
    auto& d = *run.d;
    auto pressBackAndSettle = [&] {
        d.pressBack();
        d.stepSeconds(0.8);
    };
    const int unanswered = MgrRecommend::Instance().GuideSelect();
    pressBackAndSettle();
    EXPECT_TRUE(TutorialUp()) << "the back key left the question";
    EXPECT_TRUE(d.isActive(Question + "never"));
    EXPECT_EQ(UIManager::Instance().GetTopPop(), nullptr);
    EXPECT_EQ(MgrRecommend::Instance().GuideSelect(), unanswered) << "the question counts as answered";
    ASSERT_TRUE(d.tap(Question + "never"));
    PlayGuidedSteps(run, "", [&](int step) {
        pressBackAndSettle();
        EXPECT_TRUE(TutorialUp()) << "the back key left the tutorial at step " << step;
        EXPECT_TRUE(AtStep(step)) << "step " << step;
    });
    EXPECT_FALSE(MgrGuide::Instance().GUIDE_PASS_STEP2());
    pressBackAndSettle();
    EXPECT_TRUE(d.waitUntil(MainPageUp, 3.0, "home page after back on the tutorial puzzle"));
}

// Left during the guided steps: the next start opens the tutorial again, without the question.
TEST(TutorialFirstStart, LeftDuringTheStepsTheNextStartGoesStraightIntoThem) {
    testsupport::TempDir saved;
    {
        GameRun run;
        FirstStart(run);
        ASSERT_TRUE(run.d->tap(Question + "never"));
        ASSERT_TRUE(run.d->waitUntil([] { return AtStep(1); }, 2.0, "step 1"));
        Keep(run, saved.path());
    }
    GameRun again(saved.path());
    again.start();
    // The page slides in already without its bars and its pad, and step 1 comes halfway through
    // the slide.
    auto sliding = [] {
        PageCorePlay* page = PlayPage();
        return page && page->CurGame && page->CurGame->SourceID() == PuzzleSource::Guide && page->AniPlaying();
    };
    ASSERT_TRUE(again.d->waitUntil(sliding, 10.0, "tutorial page sliding in"));
    again.d->step(1);
    for (const char* part : {"Top", "Center/Tools", "Center/Panel/Infos", "Center/NumBtnsGroup/NumBtns9"})
        EXPECT_FALSE(again.d->isActive(Page + part)) << part;
    ASSERT_TRUE(again.d->waitUntil([] { GuideSteps* s = TutorialStart::Steps(); return s && s->Step() == 1; }, 0.4, "step 1"));
    EXPECT_TRUE(PlayPage()->AniPlaying()) << "step 1 waited for the end of the slide";
    ASSERT_TRUE(again.d->waitUntil(TutorialUp, 1.0, "tutorial page again"));
    EXPECT_TRUE(AtStep(1));
    again.d->screenshot(Shots + "Tutorial_again_step1.png");
    EXPECT_FALSE(again.d->isActive(Question + "never"));
    // The board is not flashed in as other games' boards are: the steps fill it.
    for (int frame = 0; frame < 30; ++frame) {
        ASSERT_TRUE(BoardSettled()) << frame << " frames after the slide";
        again.d->step(1);
    }
}

// The steps as players of other themes and languages see them.
TEST(TutorialFirstStart, StepsInEveryThemeAndInJapaneseRussianArabic) {
    const struct {
        const char* name;
        ThemeId theme;
        const char* code;  // empty: the device's
    } looks[] = {{"Night", ThemeId::Night, ""}, {"Eye", ThemeId::Eye, ""}, {"ja", ThemeId::Day, "ja"},
                 {"ru", ThemeId::Day, "ru"}, {"ar", ThemeId::Day, "ar"}};
    for (const auto& look : looks) {
        SCOPED_TRACE(look.name);
        GameRun run;
        run.store->setInt(MgrSetting::Theme_Key, static_cast<int>(look.theme));
        if (*look.code) run.store->setString(LanguageConstants::LANGUAGE_KEY, look.code);
        FirstStart(run);
        if (*look.code) {
            EXPECT_EQ(LanguageManager::Instance().CurrentCode(), look.code);
            EXPECT_NE(GuideTips::TipText(1), GuideTips::tips[0]);
        }
        run.h.stepSeconds(0.3);
        run.d->screenshot(Shots + "Tutorial_" + look.name + "_question.png");
        EXPECT_EQ(CenterScale(), 0.0f);
        ASSERT_TRUE(run.d->tap(Question + "never"));
        PlayGuidedSteps(run, look.name);
    }
}

}  // namespace
}  // namespace sudoku::shelltest
