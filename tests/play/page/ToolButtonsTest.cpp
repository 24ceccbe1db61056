// The tool bar as a player meets it: badges that count and widen, the VIP look, the ad
// background colours, the pencil's on-marker following the note mode, each tap restarting its
// button's clip, and the auto-complete button sliding in and back out.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "play/page/PlayLinks.h"
#include "play/tools/CtrToolBtns.h"
#include "play/tools/MgrToolCount.h"
#include "play/tools/MgrVIP.h"
#include "runtime/anim/Animation.h"
#include "runtime/ui/graphics/Graphic.h"
#include "tests/play/page/PlayFixture.h"
#include "ui/theme/AdStateRegistry.h"
#include "ui/theme/ThemeColors.h"

namespace sudoku::testplay {
namespace {

// Adds colour, theme and width lookups to PlayFixture. Each lookup finds its object again by path,
// so it reads the object as it stands at that moment.
struct ToolButtons : PlayFixture {
    // A missing object or Graphic records a failure and gives back a default colour, so the test
    // goes on to its other checks instead of following a null pointer.
    runtime::Color ColourOf(const std::string& path) {
        runtime::GameObject* o = d().find(path);
        EXPECT_NE(o, nullptr) << path;
        auto* g = o ? o->getComponent<runtime::Graphic>() : nullptr;
        EXPECT_NE(g, nullptr) << path;
        return g ? g->color() : runtime::Color{};
    }
    // Fixed to the Day theme. Checks made after a switch to Night call ThemeColors::Get
    // themselves.
    static runtime::Color Theme(const ThemeColorArray& entry) { return ThemeColors::Get(entry, ThemeId::Day); }
    // Unlike ColourOf, this follows the found object without a check, so the path must exist.
    float Width(const std::string& path) { return d().find(path)->rectTransform().sizeDelta().x; }
};

TEST_F(ToolButtons, BadgesShowTheCountOrPlusAndWidenWithItsDigits) {
    ASSERT_TRUE(StartGame(SudokuType::Nine, Difficulty::Hard));
    struct Case {
        int count;
        const char* text;
        float width;
    };
    // The values sit on both sides of each change in digit count: 9 is 36 wide, 10 and 99 are 42,
    // 100 is 60. Zero shows a plus at the one-digit width.
    const Case cases[] = {{0, "+", 36}, {1, "1", 36}, {9, "9", 36}, {10, "10", 42}, {99, "99", 42}, {100, "100", 60}, {250, "250", 60}};
    const std::string fast = Tool("FastPencilBtn/NotVIP/useCount");
    const std::string hint = Tool("HintBtn/NotVIP/useCount");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        MgrToolCount::Instance().AutoPencilCount(c.count);
        // With no special hints in stock, the number expected on the hint badge is the universal
        // count alone.
        MgrToolCount::Instance().SpecialHintCount(0);
        MgrToolCount::Instance().UniversalHintCount(c.count);
        h().step(1);
        for (const std::string& badge : {fast, hint}) {
            EXPECT_TRUE(d().isActive(badge)) << badge;
            EXPECT_EQ(d().text(badge + "/Text"), c.text) << badge;
            EXPECT_FLOAT_EQ(Width(badge), c.width) << badge;
        }
    }
    // A spent hint lowers the hint badge through the count event alone.
    MgrToolCount::Instance().UniversalHintCount(10);
    // No frame is stepped between this call and the reads below, so the badge has to change inside
    // it. Going from 10 to 9 also loses a digit, which takes the width from 42 back to 36.
    MgrToolCount::Instance().UseHint();
    EXPECT_EQ(d().text(hint + "/Text"), "9");
    EXPECT_FLOAT_EQ(Width(hint), 36);
}

TEST_F(ToolButtons, VipShowsItsOwnLookInsteadOfTheBadgesAndBack) {
    ASSERT_TRUE(StartGame(SudokuType::Nine, Difficulty::Hard));
    MgrToolCount::Instance().AutoPencilCount(4);
    // Both switches happen more than once, so a look that is only built the first time, or not
    // taken down again, would show. The last value is false, which leaves the badge in view for
    // the check after the loop.
    for (bool vip : {true, false, true, false}) {
        SCOPED_TRACE(vip);
        MgrVIP::Instance().ApplyVIPState(vip);
        h().step(1);
        for (const char* button : {"HintBtn", "FastPencilBtn"}) {
            EXPECT_EQ(d().isActive(Tool(button) + "/VIP"), vip) << button;
            EXPECT_EQ(d().isActive(Tool(button) + "/NotVIP"), !vip) << button;
        }
    }
    EXPECT_EQ(d().text(Tool("FastPencilBtn/NotVIP/useCount/Text")), "4") << "the stored count shows again";
}

TEST_F(ToolButtons, TheAdBackgroundTakesTheVideoColourOnlyWhileNothingIsLeft) {
    ASSERT_TRUE(StartGame(SudokuType::Nine, Difficulty::Hard));
    bool ready = false;
    // The hook holds a reference to the local flag, so flipping the flag changes its next answer
    // without setting the hook again.
    AdStateRegistry::videoReady = [&] { return ready; };
    const std::string adBg = Tool("FastPencilBtn/NotVIP/adBG");
    const ThemeColors& t = ThemeColors::Table();
    MgrToolCount::Instance().AutoPencilCount(0);
    EXPECT_FALSE(d().isActive(adBg)) << "the ad background stays hidden";
    // The colour is read although the object is inactive: the button has to keep it right even
    // while it is hidden.
    EXPECT_EQ(ColourOf(adBg), Theme(t.noAdBtnToolBG));
    ready = true;
    // The flag is flipped before the event is raised, so a listener that asks the hook while
    // handling the event gets the new answer.
    AppEvents::ADVLoaded.raise();
    EXPECT_EQ(ColourOf(adBg), Theme(t.hasAdBtnBG));
    ready = false;
    // The count is still 0 here, the case in which running out of videos does change the colour.
    AppEvents::ADVRunOutOf.raise();
    EXPECT_EQ(ColourOf(adBg), Theme(t.noAdBtnToolBG));
    // With uses left, running out of videos leaves the colour it had.
    ready = true;
    MgrToolCount::Instance().AutoPencilCount(3);
    AppEvents::ADVLoaded.raise();
    AppEvents::ADVRunOutOf.raise();
    // The colour stood at noAdBtnToolBG before the count became 3. Finding hasAdBtnBG here shows
    // that it was set again since then and that the run-out event did not take it back.
    EXPECT_EQ(ColourOf(adBg), Theme(t.hasAdBtnBG));
    // The lambda refers to a local of this test, so it must be gone from the static hook before
    // the test returns.
    AdStateRegistry::videoReady = nullptr;
}

TEST_F(ToolButtons, ThePencilMarkerAndColoursFollowTheNoteModeFromAnySource) {
    ASSERT_TRUE(StartGame(SudokuType::Nine));
    const ThemeColors& t = ThemeColors::Table();
    const std::string marker = Tool("PencilBtn/isOn");
    EXPECT_FALSE(d().isActive(marker));
    // The first change comes from a tap, the later ones from the page itself. Marker, icon and
    // label must agree in both cases.
    ASSERT_TRUE(d().tap(Tool("PencilBtn")));
    EXPECT_TRUE(page().NoteMode());
    EXPECT_TRUE(d().isActive(marker));
    EXPECT_EQ(ColourOf(Tool("PencilBtn/note/note")), Theme(t.noteONColor));
    EXPECT_EQ(ColourOf(Tool("PencilBtn/Text")), Theme(t.noteONColor));
    // The page leaving note mode on its own (a new game does) is heard by the button.
    page().NoteMode(false);
    EXPECT_FALSE(d().isActive(marker));
    EXPECT_EQ(ColourOf(Tool("PencilBtn/note/note")), Theme(t.tool5Icon_Text));
    EXPECT_EQ(ColourOf(Tool("PencilBtn/Text")), Theme(t.tool5Icon_Text));
    // A theme change in note mode keeps the on-colours, in the new theme.
    page().NoteMode(true);
    page().ApplyTheme(ThemeId::Night);
    // The mode did not change here, only the theme, so the button has to recolour on a theme
    // change as well as on a mode change.
    EXPECT_EQ(ColourOf(Tool("PencilBtn/note/note")), ThemeColors::Get(t.noteONColor, ThemeId::Night));
    page().NoteMode(false);
    // Leaving note mode after the switch must use the Night entry, so the button cannot go on
    // using the colours of the theme it started with.
    EXPECT_EQ(ColourOf(Tool("PencilBtn/note/note")), ThemeColors::Get(t.tool5Icon_Text, ThemeId::Night));
    page().ApplyTheme(ThemeId::Day);
}

TEST_F(ToolButtons, EachTapRestartsItsButtonsClip) {
    ASSERT_TRUE(StartGame(SudokuType::Nine, Difficulty::Hard));
    // The loop taps FastPencilBtn twice, so it starts with two uses in stock.
    MgrToolCount::Instance().AutoPencilCount(2);
    struct Case {
        const char* button;
        const char* child;
    };
    // The child's name serves twice: it ends the path to the object with the Animation, and it is
    // the name of the clip that must play.
    for (const Case& c : {Case{"UndoBtn", "undo"}, Case{"EraseBtn", "clear"}, Case{"PencilBtn", "note"},
                          Case{"FastPencilBtn", "auto"}}) {
        SCOPED_TRACE(c.button);
        auto* ani = d().find(Tool(c.button) + "/" + c.child)->getComponent<runtime::Animation>();
        ASSERT_NE(ani, nullptr);
        // Checked before the tap, so that the clip seen afterwards is known to come from it.
        EXPECT_FALSE(ani->isPlaying());
        ASSERT_TRUE(d().tap(Tool(c.button)));
        EXPECT_TRUE(ani->isPlaying(c.child));
        h().stepSeconds(0.1);
        const float partWay = ani->time();
        EXPECT_GT(partWay, 0.0f);
        // A second tap while it plays starts it over.
        ASSERT_TRUE(d().tap(Tool(c.button)));
        // Compared with the earlier time and not with zero, so the check still holds if a little
        // clip time passes during the tap.
        EXPECT_LT(ani->time(), partWay);
        h().stepSeconds(1.0);
        EXPECT_FALSE(ani->isPlaying());
    }
}

TEST_F(ToolButtons, TheRewardArrivalBumpsTheButton) {
    ASSERT_TRUE(StartGame(SudokuType::Nine, Difficulty::Hard));
    auto* button = d().find(Tool("HintBtn"))->getComponent<CtrHintBtn>();
    ASSERT_NE(button, nullptr);
    // Called directly on the component, so no reward has to be earned first.
    button->PlayReceive();
    auto* ani = d().find(Tool("HintBtn"))->getComponent<runtime::Animation>();
    ASSERT_NE(ani, nullptr);
    // The clip name must be written just as it is here, since clips are looked up by that text.
    EXPECT_TRUE(ani->isPlaying("btnrecieve"));
    h().stepSeconds(0.15);
    EXPECT_GT(d().find(Tool("HintBtn"))->rectTransform().localScale().x, 1.05f);
    h().stepSeconds(1.0);
    // The clip must end at the normal scale, or the button would stay enlarged after each reward.
    EXPECT_FLOAT_EQ(d().find(Tool("HintBtn"))->rectTransform().localScale().x, 1.0f);
}

TEST_F(ToolButtons, AutoCompleteSlidesInOnceAndSlidesBackOutWhenTapped) {
    ASSERT_TRUE(StartGame(SudokuType::Nine));
    const std::string path = std::string(Page) + "/Center/AutoComplete";
    runtime::GameObject* button = d().find(path);
    ASSERT_NE(button, nullptr);
    // The sliding component sits on Center, the button's parent, not on the button that it shows
    // and hides.
    auto* slide = d().find(std::string(Page) + "/Center")->getComponent<CtrAutoComplete>();
    ASSERT_NE(slide, nullptr);
    EXPECT_FALSE(button->activeSelf());
    EXPECT_FLOAT_EQ(button->rectTransform().anchoredPosition().x, 0.0f);
    // The slide runs from x = 0, hidden, to x = -width, fully in view. The checks below place the
    // button within that range.
    const float width = button->rectTransform().sizeDelta().x;
    page().MoveOutAutoComplete();
    EXPECT_TRUE(slide->IsMovingOut());
    h().stepSeconds(0.1);
    const float partWay = button->rectTransform().anchoredPosition().x;
    EXPECT_LT(partWay, 0.0f);
    EXPECT_GT(partWay, -width);
    // A second request while it slides changes nothing: it goes on from where it is.
    page().MoveOutAutoComplete();
    EXPECT_FLOAT_EQ(button->rectTransform().anchoredPosition().x, partWay);
    // With the 0.1 s before it this makes 0.4 s, by which time the slide must have reached its end
    // exactly.
    h().stepSeconds(0.3);
    EXPECT_FALSE(slide->IsMovingOut());
    EXPECT_FLOAT_EQ(button->rectTransform().anchoredPosition().x, -width);
    EXPECT_TRUE(button->activeInHierarchy());
    // Tapped: it slides back and hides, while the board fills itself.
    ASSERT_TRUE(d().tap(path));
    EXPECT_TRUE(button->activeSelf()) << "still seen while it slides away";
    h().stepSeconds(0.15);
    EXPECT_GT(button->rectTransform().anchoredPosition().x, -width);
    // 0.45 s after the tap the button is inactive and back at x = 0, the same state the test began
    // with.
    h().stepSeconds(0.3);
    EXPECT_FALSE(button->activeSelf());
    EXPECT_FLOAT_EQ(button->rectTransform().anchoredPosition().x, 0.0f);
}

// On a 16-digit board the button fills the last 16 cells one by one, well past the guard's few
// seconds of grace: taps stay blocked to the last cell, and the win's own block then stands until
// the result page opens.
TEST_F(ToolButtons, ASixteenBoardsAutoCompleteKeepsTapsBlockedUntilTheResultPage) {
    bool resultOpened = false;
    // The win's hand-over to the result page is replaced by a flag, which the loop below watches.
    PlayLinks::OpenResult = [&](std::shared_ptr<SudokuGame>) { resultOpened = true; };
    ASSERT_TRUE(StartGame(SudokuType::Sixteen));
    std::vector<int> empty;
    for (int i = 0; i < game().CellCount(); ++i)
        if (game().GetFlag(i) == QusFlag::None && game().GetNum(i) == 0) empty.push_back(i);
    // Needed so that the loop below fills at least one cell and leaves 16 over.
    ASSERT_GT(empty.size(), 16u);
    // Fills all but the last 16 cells: with 20 empty ones, k runs from 0 to 3.
    for (std::size_t k = 0; k + 16 < empty.size(); ++k) {
        CellView(empty[k]).OnClickNoAni();
        // Each cell gets its own answer, so the filling makes no mistakes.
        CellView(empty[k]).FillNumForCheat(game().GetAns(empty[k]));
    }
    ASSERT_TRUE(d().waitUntil([&] { return !MgrInput::block(); }, 2.0, "the board settles"));
    const std::string button = std::string(Page) + "/Center/AutoComplete";
    // The tap is tried again on each poll until it lands, which covers the time the button needs
    // to appear.
    ASSERT_TRUE(d().waitUntil([&] { return d().tap(button); }, 3.0, "the auto-complete button"));
    double blockedFor = 0.0;
    bool freed = false;
    // Samples the block every 0.1 s. The 15 s limit turns a run that never reaches the result into
    // a failed check instead of an endless loop.
    while (!resultOpened && blockedFor < 15.0) {
        h().stepSeconds(0.1);
        // Looked at before the block, because taps may rightly be free once the result page has
        // opened.
        if (resultOpened) break;
        if (!MgrInput::block()) {
            freed = true;
            // The cells left and the auto flag tell whether the block was lost during the filling
            // or after it.
            ADD_FAILURE() << "taps free " << blockedFor << " s into the run, " << game().RestCount << " cells left, auto "
                          << page().IsAutoCompleting;
            break;
        }
        blockedFor += 0.1;
    }
    EXPECT_FALSE(freed);
    EXPECT_TRUE(resultOpened);
    // Sixteen cells have 15 gaps between them, so a shorter time would mean that the cells were
    // not filled one by one.
    EXPECT_GT(blockedFor, 4.5) << "15 waits of 0.3 s, then the win's wave";
    EXPECT_EQ(game().GameState, GameStateType::End_Win);
    // This error would mean that the guard had taken the hold for a forgotten one.
    EXPECT_FALSE(h().hasError(MgrInput::StaleHoldMessage));
    EXPECT_TRUE(d().waitUntil([] { return !MgrInput::block(); }, 1.0, "taps free after the result"));
}

}  // namespace
}  // namespace sudoku::testplay
