// Game tips as a player meets them: a bubble over the cell that was refused, kept inside the
// board's panel, one per cell, fading in and out, and none while the tutorial turns them off.
#include <gtest/gtest.h>

#include "play/board/GameTips.h"
#include "runtime/ui/graphics/CanvasGroup.h"
#include "runtime/screen/Screen.h"
#include "runtime/ui/graphics/Image.h"
#include "screen/ScreenAdapter.h"
#include "tests/play/page/PlayFixture.h"
#include "ui/pages/UITheme.h"
#include "ui/language/BehavApplyLanguage.h"
#include "ui/language/LanguageCodes.h"
#include "ui/language/LanguageManager.h"
#include "ui/language/TextTable.h"
#include "ui/theme/ThemeColors.h"

namespace sudoku::testplay {
namespace {

// Drives the play page through taps and direct calls to its tip manager, then checks the bubbles
// that result. Most tests start a nine-by-nine game, make a tip appear for a cell, step the clock
// and look the tip up by cell index with TipOf. The lookup gives null once a tip has ended, while
// the bubble's object stays alive for reuse, so pointers taken earlier are still read afterwards.
// A second fixture repeats the edge check on a window that shrinks the panel.
struct GameTips : PlayFixture {
    MgrGameTip& Tips() { return *page().GameTip(); }
    // Scans the column from the top row and returns the board index of its first pre-filled cell,
    // or -1 when it has none. With column 4 and the first given in row 2, the result is 2 * 9 + 4
    // = 22.
    int Given(int column) {
        for (int r = 0; r < 9; ++r)
            if (game().GetFlag(r * 9 + column) == QusFlag::PreFilled) return r * 9 + column;
        return -1;
    }
    runtime::Rect PanelBounds() { return d().find(std::string(Page) + "/Center/Panel")->rectTransform().worldBounds(); }
};

TEST_F(GameTips, ARefusedGivenShowsItsTipAboveTheCellInsideThePanelOnBothEdges) {
    ASSERT_TRUE(StartGame(SudokuType::Nine));
    const runtime::Rect panel = PanelBounds();
    for (int column : {0, 4, 8}) {
        SCOPED_TRACE(column);
        const int given = Given(column);
        ASSERT_GE(given, 0);
        ASSERT_TRUE(TapCell(given));
        // The remainder turns the answer into a different digit that is still within 1 to 9: 4
        // gives 5, and 9 gives 9 % 9 + 1 = 1.
        ASSERT_TRUE(TapPad(game().GetAns(given) % 9 + 1));
        CtrGameTip* tip = Tips().TipOf(given);
        ASSERT_NE(tip, nullptr);
        EXPECT_EQ(d().text(std::string(Page) + "/Center/Panel/GameTip/bg/tipContent"), "Can't fill in pre-filled cell");
        h().step(2);
        // Only the child "bg" shifts sideways to fit the panel. The tip's own object keeps its
        // place over the cell, which is why the arrow is read from that object and the bubble's
        // extent from this one.
        const runtime::Rect bubble = tip->gameObject()->find("bg")->rectTransform().worldBounds();
        const runtime::Rect cell = CellView(given).gameObject()->rectTransform().worldBounds();
        EXPECT_GE(bubble.x, panel.x - 0.5f);
        EXPECT_LE(bubble.x + bubble.width, panel.x + panel.width + 0.5f);
        // World y grows upwards, so bubble.y is the lower edge. It has to be higher than the
        // middle of the cell, which allows the bubble to overlap the cell's upper half.
        EXPECT_GT(bubble.y, cell.y + cell.height * 0.5f) << "above the cell";
        // The arrow stays over the cell, whatever way the bubble moved.
        const float arrow = tip->gameObject()->rectTransform().position().x;
        EXPECT_GE(arrow, cell.x);
        EXPECT_LE(arrow, cell.x + cell.width);
        // Moved just enough to fit: against the edge it would have crossed.
        const float half = bubble.width * 0.5f;
        // Works out where a bubble centred on the arrow would reach. With a panel starting at 0,
        // an arrow at 60 and a half width of 100, the left edge would be at -40, so the bubble
        // must have been pushed until it starts at 0.
        if (arrow - half < panel.x) {
            EXPECT_NEAR(bubble.x, panel.x, 0.5f);
        }
        if (arrow + half > panel.x + panel.width) {
            EXPECT_NEAR(bubble.x + bubble.width, panel.x + panel.width, 0.5f);
        }
        if (column == 4) {
            EXPECT_NEAR(bubble.x + bubble.width * 0.5f, arrow, 1.0f) << "centred where it fits";
        }
        // Long enough for the tip to end before the next column asks for one. The pool count of 1
        // after the loop depends on this, since two tips alive at once need two bubbles.
        h().stepSeconds(1.5);
        EXPECT_EQ(Tips().TipOf(given), nullptr);
        EXPECT_FALSE(tip->gameObject()->activeSelf());
    }
    EXPECT_EQ(Tips().PooledCount(), 1u) << "one bubble served every tip in turn";
}

TEST_F(GameTips, TipsAtBothEdgesTakeTheThemesColourAndStayInsideThePanel) {
    const std::pair<ThemeId, const char*> themes[] = {{ThemeId::Day, "day"}, {ThemeId::Night, "night"}, {ThemeId::Eye, "eye"}};
    ASSERT_TRUE(StartGame(SudokuType::Nine));
    const runtime::Rect panel = PanelBounds();
    for (auto [theme, themeName] : themes) {
        SCOPED_TRACE(themeName);
        // The theme as the player picks it on the play page.
        ASSERT_TRUE(d().tap(std::string(Page) + "/Top/themeBtn"));
        h().stepSeconds(0.5);
        UITheme* picker = UIManager::Instance().FindPanel<UITheme>();
        ASSERT_TRUE(picker && picker->panel());
        ASSERT_TRUE(d().tap(picker->panel()->path() + "/bg/" + themeName + "Btn"));
        h().stepSeconds(0.3);
        // The picker has to be closed before the board is tapped. The setting is checked
        // afterwards to prove that the button's name and the ThemeId in the table belong together.
        d().pressBack();
        h().stepSeconds(0.5);
        ASSERT_EQ(MgrSetting::Instance().Theme(), theme);
        const int left = Given(0), right = Given(8);
        ASSERT_TRUE(left >= 0 && right >= 0);
        // Both cells are refused with no pause added between them, so the two tips are on screen
        // together and must have separate bubbles.
        for (int cell : {left, right}) {
            ASSERT_TRUE(TapCell(cell));
            ASSERT_TRUE(TapPad(WrongDigit(cell)));
        }
        h().stepSeconds(0.15);
        for (int cell : {left, right}) {
            CtrGameTip* tip = Tips().TipOf(cell);
            ASSERT_NE(tip, nullptr);
            runtime::GameObject* bg = tip->gameObject()->find("bg");
            EXPECT_EQ(bg->getComponent<runtime::Image>()->color(), ThemeColors::Get(ThemeColors::Table().gameTipNormal, theme));
            const runtime::Rect bubble = bg->rectTransform().worldBounds();
            EXPECT_GE(bubble.x, panel.x - 0.5f);
            EXPECT_LE(bubble.x + bubble.width, panel.x + panel.width + 0.5f);
        }
        EXPECT_NE(Tips().TipOf(left), Tips().TipOf(right));
        Shoot(std::string("game_tips_edges_") + themeName);
        // The loop may find the same two cells again under the next theme, so both tips are left
        // to end first and each round begins with new ones.
        h().stepSeconds(1.5);
    }
}

// A bubble wider than the panel cannot respect both edges. The right one wins and the surplus
// sticks out on the left.
TEST_F(GameTips, ABubbleWiderThanThePanelKeepsToItsRightEdge) {
    ASSERT_TRUE(StartGame(SudokuType::Nine));
    const runtime::Rect panel = PanelBounds();
    const runtime::Vec3 at = page().TipPosition(CellView(40));
    Tips().AddTipsGuide(40, at, "There is already a 4 in this COLUMN, and in this ROW, and in this BLOCK as well", 1.2f);
    CtrGameTip* tip = Tips().TipOf(40);
    ASSERT_NE(tip, nullptr);
    h().step(2);
    const runtime::Rect bubble = tip->gameObject()->find("bg")->rectTransform().worldBounds();
    ASSERT_GT(bubble.width, panel.width) << "the text is too long for the panel";
    EXPECT_NEAR(bubble.x + bubble.width, panel.x + panel.width, 0.5f);
}

// The time passed in does not include all of the fading. A tip of 1.0 s is opaque after 0.2 s,
// still showing at 0.2 + 0.9 = 1.1 s and gone by 1.3 s.
TEST_F(GameTips, FadesInShowsItsTimeAndFadesOutThenRunsItsEndOnce) {
    ASSERT_TRUE(StartGame(SudokuType::Nine));
    int ends = 0;
    const runtime::Vec3 at = CellView(40).gameObject()->rectTransform().position();
    Tips().AddTipsCorePlay(40, at, GameTipType::Right_Erase, 1.0f, [&] { ++ends; });
    CtrGameTip* tip = Tips().TipOf(40);
    ASSERT_NE(tip, nullptr);
    auto* group = tip->gameObject()->getComponent<runtime::CanvasGroup>();
    EXPECT_FLOAT_EQ(group->alpha(), 0.0f);
    h().stepSeconds(0.2);
    EXPECT_FLOAT_EQ(group->alpha(), 1.0f);
    h().stepSeconds(0.9);
    EXPECT_TRUE(tip->Showing());
    h().stepSeconds(0.2);
    EXPECT_FALSE(tip->Showing());
    EXPECT_EQ(ends, 1);
    // Another second passes to show that the end callback is not run again once the tip is over.
    h().stepSeconds(1.0);
    EXPECT_EQ(ends, 1);
}

TEST_F(GameTips, ASecondTipOnTheSameCellReusesTheBubbleAndStartsItsTimeOver) {
    ASSERT_TRUE(StartGame(SudokuType::Nine));
    int first = 0, second = 0;
    const runtime::Vec3 at = CellView(10).gameObject()->rectTransform().position();
    Tips().AddTipsCorePlay(10, at, GameTipType::PreFilled_Num, 1.0f, [&] { ++first; });
    CtrGameTip* tip = Tips().TipOf(10);
    h().stepSeconds(0.8);
    // Arrives at 0.8 s, while the first tip still shows. At 1.6 s the first would be over by its
    // own clock, so a tip still showing then proves the restart; by 2.2 s the second has ended
    // too.
    Tips().AddTipsCorePlay(10, at, GameTipType::PreFilled_Erase, 1.0f, [&] { ++second; });
    EXPECT_EQ(Tips().TipOf(10), tip);
    EXPECT_EQ(d().text(std::string(Page) + "/Center/Panel/GameTip/bg/tipContent"), "Can't clear pre-filled cell");
    h().stepSeconds(0.8);
    EXPECT_TRUE(tip->Showing()) << "its time started over";
    h().stepSeconds(0.6);
    // A replaced tip loses its end callback: it is not run at the replacement nor later. Code that
    // waits for that callback must allow for this.
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    // Another cell meanwhile gets a bubble of its own.
    Tips().AddTipsCorePlay(10, at, GameTipType::Right_Num, 1.0f);
    Tips().AddTipsCorePlay(11, at, GameTipType::Right_Num, 1.0f);
    EXPECT_NE(Tips().TipOf(10), Tips().TipOf(11));
}

TEST_F(GameTips, TypesShareTextsAndTheTutorialHasItsOwnColour) {
    struct Case {
        GameTipType type;
        const char* text;
    };
    for (const Case& c : {Case{GameTipType::PreFilled_Num, "Can't fill in pre-filled cell"},
                          Case{GameTipType::PreFilled_Note, "Can't fill in pre-filled cell"},
                          Case{GameTipType::PreFilled_Erase, "Can't clear pre-filled cell"},
                          Case{GameTipType::Right_Num, "Can't fill in correct cell"},
                          Case{GameTipType::Right_Note, "Can't fill in correct cell"},
                          Case{GameTipType::Right_Erase, "Can't clear correct cell"}})
        EXPECT_EQ(CtrGameTip::TextOf(c.type), c.text);
    EXPECT_EQ(CtrGameTip::TextOf(static_cast<GameTipType>(17)), "");
    ASSERT_TRUE(StartGame(SudokuType::Nine));
    const runtime::Vec3 at = CellView(3).gameObject()->rectTransform().position();
    Tips().AddTipsGuide(3, at, "There is already a 4 in this ROW", 1.2f);
    auto* bg = Tips().TipOf(3)->gameObject()->find("bg")->getComponent<runtime::Image>();
    EXPECT_EQ(bg->color(), *runtime::parseHtmlColor(MgrGameTip::GUIDE_COLOR));
    // The same cell reuses the same bubble, so bg still points at the image on show. The guide
    // colour must be replaced here, or it would carry over into ordinary tips.
    Tips().AddTipsCorePlay(3, at, GameTipType::Right_Num, 1.0f);
    EXPECT_EQ(bg->color(), ThemeColors::Get(ThemeColors::Table().gameTipNormal, ThemeId::Day));
}

TEST_F(GameTips, ATipShownAsThePlayerLeavesIsGoneWhenTheGameComesBack) {
    ASSERT_TRUE(StartGame(SudokuType::Nine));
    const int given = Given(4);
    ASSERT_TRUE(TapCell(given));
    ASSERT_TRUE(d().tap(Tool("EraseBtn")));
    CtrGameTip* tip = Tips().TipOf(given);
    ASSERT_NE(tip, nullptr);
    // Leaves the page while the tip is still up; the 2 s spent at home then outlast its normal
    // life.
    h().stepSeconds(0.3);
    d().pressBack();
    ASSERT_TRUE(d().waitUntil([] { return UIManager::Instance().GetTopPage() == UIManager::Instance().MainPage(); }, 3.0, "home"));
    h().stepSeconds(2.0);
    GameManager::Instance().ContinueSavedGame();
    ASSERT_TRUE(d().waitUntil([&] { return PageUp(); }, 5.0, "the game again"));
    EXPECT_EQ(Tips().TipOf(given), nullptr);
    // The page is up again at this point, so an inactive bubble cannot be put down to a hidden
    // page.
    EXPECT_FALSE(tip->gameObject()->activeInHierarchy()) << "no bubble left over the board";
    // The bubble serves the next tip as before.
    ASSERT_TRUE(TapCell(given));
    ASSERT_TRUE(d().tap(Tool("EraseBtn")));
    EXPECT_EQ(Tips().TipOf(given), tip);
    h().stepSeconds(1.5);
    EXPECT_FALSE(tip->gameObject()->activeInHierarchy());
}

TEST_F(GameTips, TheTipSpeaksThePlayersLanguageEvenWhenItChangesWhileTheTipShows) {
    struct Reset {
        // A failed ASSERT returns from the test at once. Clearing the shared language tables and
        // the translator in a destructor makes it happen on that path too, so later tests read the
        // untranslated texts again.
        ~Reset() {
            LanguageCodes::Clear();
            TextTable::Clear();
            BehavApplyLanguage::SetTranslator(nullptr);
        }
    } reset;
    LanguageManager& languages = LanguageManager::Instance();
    languages.Init(nullptr);
    languages.BindToInterface();
    h().step(2);
    ASSERT_TRUE(StartGame(SudokuType::Nine));
    const int given = Given(3);
    ASSERT_TRUE(TapCell(given));
    ASSERT_TRUE(TapPad(WrongDigit(given)));
    const std::string tipText = std::string(Page) + "/Center/Panel/GameTip/bg/tipContent";
    EXPECT_EQ(d().text(tipText), "Can't fill in pre-filled cell");
    languages.SwitchLanguage(15, nullptr);
    // The wait ends as soon as the code changes, which leaves the tip time to be seen in the new
    // language. The check after it confirms that the same tip is still up, so its text was changed
    // in place.
    ASSERT_TRUE(d().waitUntil([&] { return languages.CurrentCode() == "de"; }, 1.0, "German"));
    ASSERT_NE(Tips().TipOf(given), nullptr) << "still showing";
    EXPECT_EQ(d().text(tipText), "Vorgegebenes Feld nicht änderbar");
    h().stepSeconds(1.5);
    ASSERT_TRUE(TapCell(given));
    ASSERT_TRUE(d().tap(Tool("EraseBtn")));
    EXPECT_EQ(d().text(tipText), languages.Translate("Can't clear pre-filled cell"));
    // The comparison with Translate would also hold if that call returned the English text
    // unchanged. This line rules that out.
    EXPECT_NE(d().text(tipText), "Can't clear pre-filled cell");
}

TEST_F(GameTips, NoneShowWhileTurnedOff) {
    ASSERT_TRUE(StartGame(SudokuType::Nine));
    int ends = 0;
    Tips().ShowTip = false;
    const int given = Given(2);
    ASSERT_TRUE(TapCell(given));
    ASSERT_TRUE(d().tap(Tool("EraseBtn")));
    // Covers the direct call as well as the refused tap. A suppressed tip does not run its end
    // callback either, so ends stays 0.
    Tips().AddTipsGuide(5, {0, 0, 0}, "text", 1.0f, [&] { ++ends; });
    h().stepSeconds(1.5);
    EXPECT_EQ(Tips().TipOf(given), nullptr);
    EXPECT_EQ(Tips().TipOf(5), nullptr);
    EXPECT_EQ(ends, 0);
    Tips().ShowTip = true;
    // The cell is still selected from before, so tapping the eraser alone is refused again and now
    // brings up a tip.
    ASSERT_TRUE(d().tap(Tool("EraseBtn")));
    EXPECT_NE(Tips().TipOf(given), nullptr);
}

// Where a tall banner leaves the board's panel less room than it needs, the panel shrinks; the
// tips shrink with it and still meet its edges exactly.
struct ShrunkPanelTips : ::testing::Test {
    std::unique_ptr<PlayRun> run;
    ~ShrunkPanelTips() override {
        // The run is destroyed by hand because members are otherwise destroyed only after this
        // body, when the screen settings it was using would already have been reset.
        run.reset();
        runtime::Screen::reset();
        ScreenAdapter::Reset();
    }
};

TEST_F(ShrunkPanelTips, TipsAtBothEdgesStillMeetThePanelsEdges) {
    run = std::make_unique<PlayRun>(std::filesystem::path{}, [] {
        runtime::Screen::setSize(1200, 700);
        runtime::Screen::setDpi(480);
        ScreenAdapter::ApplyScreenAdaptation();
    });
    testsupport::Driver& d = *run->driver;
    PageCorePlay& page = UIManager::Instance().GetOrAddPanel<PageCorePlay>();
    GameManager::Instance().StartBankGame(SudokuType::Nine, Difficulty::Easy, -1);
    // Taps begin only when the game exists, the opening animation is over and input is no longer
    // blocked.
    ASSERT_TRUE(d.waitUntil([&] { return page.CurGame && !page.AniPlaying() && !MgrInput::block(); }, 5.0, "game"));
    runtime::GameObject* gamePanel = d.find(std::string(Page) + "/Center/Panel");
    // Guards the premise: at full scale the checks below would pass without testing a shrunken
    // panel.
    ASSERT_LT(gamePanel->rectTransform().localScale().x, 0.99f) << "the panel shrinks on this window";
    const runtime::Rect panel = gamePanel->rectTransform().worldBounds();
    SudokuGame& game = *page.CurGame;
    for (int column : {0, 8}) {
        SCOPED_TRACE(column);
        int given = -1;
        for (int r = 0; r < 9 && given < 0; ++r)
            if (game.GetFlag(r * 9 + column) == QusFlag::PreFilled) given = r * 9 + column;
        ASSERT_GE(given, 0);
        ASSERT_TRUE(d.tap(PlayFixture::CellPath(game, given)));
        ASSERT_TRUE(d.tap(PlayFixture::PadPath(game, game.GetAns(given) % 9 + 1)));
        CtrGameTip* tip = page.GameTip()->TipOf(given);
        ASSERT_NE(tip, nullptr);
        run->h.step(2);
        const runtime::Rect bubble = tip->gameObject()->find("bg")->rectTransform().worldBounds();
        // Unlike the full-size test, this one demands contact: in the outer columns the bubble
        // must have been pushed exactly to the panel's edge, not merely kept inside it.
        if (column == 0) {
            EXPECT_NEAR(bubble.x, panel.x, 0.5f);
        } else {
            EXPECT_NEAR(bubble.x + bubble.width, panel.x + panel.width, 0.5f);
        }
        run->h.stepSeconds(1.5);
    }
}

}  // namespace
}  // namespace sudoku::testplay
