// The 16x16 board as the player reads it: 10 to 16 are the letters A to G on the pad, in the
// cells, in the notes and on every effect that repeats a digit, and they come back as letters
// after the process restarts.
#include "tests/play/page/PlayFixture.h"

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "play/tools/CtrNumBtns.h"
#include "runtime/ui/graphics/Text.h"
#include "tests/support/TempDir.h"
#include "ui/theme/ThemeColors.h"

namespace sudoku::testplay {
namespace {

// What a player reads for each value of a 16x16 board.
const char* const kShown[17] = {"", "1", "2", "3", "4", "5", "6", "7", "8", "9", "A", "B", "C", "D", "E", "F", "G"};

struct LetterDigits : PlayFixture {
    std::string BlockPath(int index) {
        return std::string(Page) + "/Center/Panel/Board16/Grid/RowParent/Block" + std::to_string(index);
    }
    std::string NotePath(int index, int digit) { return BlockPath(index) + "/canvaGroup/Note/n" + std::to_string(digit); }
    runtime::Text& TextAt(const std::string& path) {
        runtime::GameObject* o = d().find(path);
        EXPECT_TRUE(o) << path;
        return *o->getComponent<runtime::Text>();
    }
    runtime::Rect Ink(const std::string& path) { return testsupport::Driver::inkBounds(TextAt(path)); }
    runtime::Rect Bounds(const std::string& path) { return d().find(path)->rectTransform().worldBounds(); }
    // The first empty cell after `after` whose answer is written with a letter.
    int EmptyWithLetterAnswer(int after = -1) {
        for (int i = FirstEmpty(after); i >= 0; i = FirstEmpty(i))
            if (game().GetAns(i) >= 10) return i;
        return -1;
    }
    void TurnPad(int to) {
        CtrNumBtns* pad = page().CurNumBtns();
        ASSERT_TRUE(pad);
        if (pad->Page() == to) return;
        ASSERT_TRUE(d().drag(PadPath(game(), to == 1 ? 5 : 12), {to == 1 ? -700.0f : 700.0f, 0}, 12));
        h().stepSeconds(0.6);
        ASSERT_EQ(pad->Page(), to);
    }
    void Shoot(const std::string& name) {
        const std::filesystem::path dir = std::filesystem::path(SUDOKU_BINARY_DIR) / "screenshots" / "letters";
        std::filesystem::create_directories(dir);
        d().screenshot(dir / (name + ".png"));
    }
    void SetUp() override {
        // A player who has seen the pad's demonstration, so its pages stay where they are put.
        run->store->setInt(PageCorePlay::SWIPE_HINT_KEY, 1);
        ASSERT_TRUE(StartGame(SudokuType::Sixteen));
        h().stepSeconds(1.5);
    }
};

TEST_F(LetterDigits, ThePadLabelsBothPagesAlikeWithDigitsThenLetters) {
    // Each label sits in the middle of its own button, at the one size every label shares, so
    // turning the page changes the characters and nothing else.
    const int firstSize = TextAt(PadPath(game(), 1) + "/Text").fontSize();
    for (int page : {0, 1}) {
        TurnPad(page);
        for (int n = page == 0 ? 1 : 10; n <= (page == 0 ? 9 : 16); ++n) {
            SCOPED_TRACE(n);
            const std::string label = PadPath(game(), n) + "/Text";
            EXPECT_EQ(d().text(label), kShown[n]);
            EXPECT_EQ(TextAt(label).fontSize(), firstSize);
            const runtime::Rect ink = Ink(label), box = Bounds(PadPath(game(), n));
            EXPECT_GT(ink.width, 0.0f);
            EXPECT_NEAR(ink.center().x, box.center().x, box.width * 0.1f);
            EXPECT_GE(ink.x, box.x);
            EXPECT_LE(ink.x + ink.width, box.x + box.width);
        }
    }
    // The second page's buttons are as wide as the first page's.
    EXPECT_NEAR(Bounds(PadPath(game(), 12)).width, Bounds(PadPath(game(), 3)).width, 0.5f);
    Shoot("pad_letters");
}

TEST_F(LetterDigits, LettersGoIntoCellsAndNotesAndStayLettersAfterARestart) {
    const int right = EmptyWithLetterAnswer();
    const int wrong = EmptyWithLetterAnswer(right);
    const int noted = FirstEmpty(wrong);
    ASSERT_GE(noted, 0);

    // A right letter through the pad's second page.
    ASSERT_TRUE(TapCell(right));
    TurnPad(1);
    ASSERT_TRUE(TapPad(game().GetAns(right)));
    EXPECT_EQ(CellView(right).Num(), game().GetAns(right));
    EXPECT_EQ(CellText(right), kShown[game().GetAns(right)]);

    // A wrong letter: the cell and the echo floating over it both show the letter.
    const int wrongDigit = game().GetAns(wrong) == 16 ? 10 : game().GetAns(wrong) + 1;
    ASSERT_TRUE(TapCell(wrong));
    ASSERT_TRUE(TapPad(wrongDigit));
    EXPECT_EQ(game().GetFlag(wrong), QusFlag::Wrong);
    EXPECT_EQ(CellText(wrong), kShown[wrongDigit]);
    ASSERT_TRUE(d().isActive(std::string(Page) + "/Center/Panel/WrongTxt"));
    EXPECT_EQ(d().text(std::string(Page) + "/Center/Panel/WrongTxt/Text"), kShown[wrongDigit]);
    h().stepSeconds(1.5);

    // Notes 10 to 16 on a third cell; they are stored with the board's own characters.
    ASSERT_TRUE(TapCell(noted));
    ASSERT_TRUE(d().tap(Tool("PencilBtn")));
    for (int n = 10; n <= 16; ++n) ASSERT_TRUE(TapPad(n));
    ASSERT_TRUE(d().tap(Tool("PencilBtn")));
    EXPECT_EQ(CellView(noted).Notes().GetNotesStr(), "ABCDEFG");
    // Each note is one letter inside the cell, clear of the note beside it in the 4 x 4 grid.
    const runtime::Rect cell = Bounds(BlockPath(noted));
    for (int n = 10; n <= 16; ++n) {
        SCOPED_TRACE(n);
        ASSERT_TRUE(d().isActive(NotePath(noted, n)));
        EXPECT_EQ(d().text(NotePath(noted, n)), kShown[n]);
        const runtime::Rect ink = Ink(NotePath(noted, n));
        EXPECT_GE(ink.x, cell.x);
        EXPECT_LE(ink.x + ink.width, cell.x + cell.width);
        if (n % 4 != 0 && n < 16) {
            EXPECT_LT(ink.x + ink.width, Ink(NotePath(noted, n + 1)).x);
        }
    }
    for (int n = 1; n <= 9; ++n) EXPECT_FALSE(d().isActive(NotePath(noted, n))) << n;

    // A letter is as tall as a digit of the same board and sits in the middle of its cell.
    int digitCell = -1;
    for (int i = 0; i < game().CellCount() && digitCell < 0; ++i)
        if (game().GetFlag(i) == QusFlag::PreFilled && game().GetAns(i) <= 9 && game().GetAns(i) != 1) digitCell = i;
    ASSERT_GE(digitCell, 0);
    const std::string letterText = BlockPath(right) + "/canvaGroup/Text";
    const runtime::Rect letter = Ink(letterText), digit = Ink(BlockPath(digitCell) + "/canvaGroup/Text");
    EXPECT_EQ(TextAt(letterText).fontSize(), TextAt(BlockPath(digitCell) + "/canvaGroup/Text").fontSize());
    EXPECT_NEAR(letter.height, digit.height, digit.height * 0.15f);
    const runtime::Rect home = Bounds(BlockPath(right));
    EXPECT_NEAR(letter.center().x, home.center().x, home.width * 0.15f);
    EXPECT_NEAR(letter.center().y, home.center().y, home.height * 0.15f);

    struct Theme {
        ThemeId id;
        const char* name;
    };
    for (Theme t : {Theme{ThemeId::Day, "day"}, Theme{ThemeId::Night, "night"}, Theme{ThemeId::Eye, "eye"}}) {
        MgrSetting::Instance().Theme(t.id);
        UIManager::Instance().ChangeThemeAll(t.id);
        h().stepSeconds(0.6);
        Shoot(std::string("board_") + t.name);
    }

    // The process is killed and started again; the game continues from the home page.
    testsupport::TempDir kept;
    ASSERT_TRUE(KillAndContinue(kept));
    ASSERT_TRUE(d().waitUntil([&] { return PageUp() && game().BoardType() == SudokuType::Sixteen; }, 5.0, "play page"));
    h().stepSeconds(1.5);
    EXPECT_EQ(CellText(right), kShown[game().GetAns(right)]);
    EXPECT_EQ(CellText(wrong), kShown[wrongDigit]);
    EXPECT_EQ(CellView(noted).Notes().GetNotesStr(), "ABCDEFG");
    for (int n = 10; n <= 16; ++n) {
        EXPECT_TRUE(d().isActive(NotePath(noted, n))) << n;
        EXPECT_EQ(d().text(NotePath(noted, n)), kShown[n]);
    }
}

TEST_F(LetterDigits, HoldingALetterShowsTheLetterOverThePad) {
    MgrSetting::Instance().NumberFirst(true);
    TurnPad(1);
    const std::string bar = std::string(Page) + "/Center/NumBtnsGroup/NumberFirstEffect";
    for (int n : {10, 16}) {
        SCOPED_TRACE(n);
        ASSERT_GT(game().GetRestRight(n), 0);
        auto at = d().screenCentre(PadPath(game(), n));
        ASSERT_TRUE(at);
        d().press(*at);
        d().stepSeconds(0.17);
        ASSERT_TRUE(d().isActive(bar));
        EXPECT_EQ(d().text(bar + "/NumberText"), kShown[n]);
        d().release(*at);
        d().step(2);
    }
    // Chosen by a full hold, the letter goes into each cell tapped afterwards.
    HoldPad(13);
    ASSERT_TRUE(page().NumberFirstMode);
    EXPECT_EQ(page().NumberFirstNum, 13);
    int target = -1;
    for (int i = FirstEmpty(); i >= 0 && target < 0; i = FirstEmpty(i))
        if (game().GetAns(i) == 13) target = i;
    ASSERT_GE(target, 0);
    ASSERT_TRUE(TapCell(target));
    EXPECT_EQ(CellText(target), "D");
}

// Once every letter is placed the second page has nothing left: the pad turns to the digits by
// itself and no swipe brings the empty page back; when a letter is needed again (an undo), its
// page is reachable again by its dot, and a drag that starts where a placed digit was turns the
// pages as well.
TEST_F(LetterDigits, APadPageWithNoDigitLeftIsNeverTheOneInSight) {
    MgrSetting::Instance().AnsCheck(true);
    MgrSetting::Instance().AutoHideCompleteNum(true);
    CtrNumBtns* pad = page().CurNumBtns();
    ASSERT_TRUE(pad);
    TurnPad(1);
    for (int digit = 10; digit <= 16; ++digit)
        for (int i = 0; i < game().CellCount(); ++i)
            if (game().GetAns(i) == digit && game().GetFlag(i) == QusFlag::None) {
                ASSERT_EQ(pad->Page(), 1) << "letter " << digit;
                PlaceAnswer(i);
            }
    h().stepSeconds(0.6);
    ASSERT_FALSE(pad->PageHasDigit(1));
    EXPECT_EQ(pad->Page(), 0);
    EXPECT_TRUE(d().objectUnder(PadPath(game(), 5)) != nullptr);
    // A swipe towards the empty page leaves the digits in sight.
    ASSERT_TRUE(d().drag(PadPath(game(), 5), {-700.0f, 0}, 12));
    h().stepSeconds(0.6);
    EXPECT_EQ(pad->Page(), 0);
    // An undo takes the last letter off the board: its page has a digit again and its dot opens it.
    ASSERT_TRUE(d().tap(Tool("UndoBtn")));
    h().step(2);
    ASSERT_TRUE(pad->PageHasDigit(1));
    const std::string dots = std::string(Page) + "/Center/NumBtnsGroup/NumBtns16/Page";
    ASSERT_TRUE(d().tap(dots + "1"));
    h().stepSeconds(0.6);
    EXPECT_EQ(pad->Page(), 1);
    ASSERT_TRUE(d().tap(dots + "0"));
    h().stepSeconds(0.6);
    EXPECT_EQ(pad->Page(), 0);
    TurnPad(1);
    // A drag from where a placed letter's button was (nothing there takes a tap) turns back.
    int placed = 10;
    while (placed <= 16 && pad->Button(placed)->Shown()) ++placed;
    ASSERT_LE(placed, 16);
    const auto from = d().screenCentre(PadPath(game(), placed));
    ASSERT_TRUE(from);
    d().drag(*from, {from->x + 700.0f, from->y}, 12);
    h().stepSeconds(0.6);
    EXPECT_EQ(pad->Page(), 0);
    Shoot("pad_letters_all_placed");
}

// The last letter placed, the pad turns to the digits by itself; the player goes straight on
// to the next cell and taps a digit while the page still slides. The digit seen under the
// finger when it comes down is the one the cell takes, however far the page moves before the
// finger lifts.
TEST_F(LetterDigits, ADigitTappedWhileThePadTurnsByItselfTakesEffect) {
    MgrSetting::Instance().AnsCheck(true);
    MgrSetting::Instance().AutoHideCompleteNum(true);
    CtrNumBtns* pad = page().CurNumBtns();
    ASSERT_TRUE(pad);
    std::vector<int> letterCells;
    for (int i = 0; i < game().CellCount(); ++i)
        if (game().GetAns(i) >= 10 && game().GetFlag(i) == QusFlag::None) letterCells.push_back(i);
    ASSERT_FALSE(letterCells.empty());
    const int lastLetter = letterCells.back();
    letterCells.pop_back();
    TurnPad(1);
    for (int i : letterCells) PlaceAnswer(i);
    ASSERT_EQ(pad->Page(), 1);
    ASSERT_TRUE(pad->PageHasDigit(1));

    struct Case {
        int digit;       // the digit tapped, on the first page
        int waitFrames;  // frames from when its button is wholly in sight to the press
        int holdFrames;  // frames the finger stays down
    };
    const Case cases[] = {{9, 0, 1}, {9, 0, 6}, {8, 1, 12}, {6, 0, 4}, {3, 0, 2}};
    const runtime::Rect view = Bounds(std::string(Page) + "/Center/NumBtnsGroup/NumBtns16/Viewport");
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "digit " << c.digit << ", wait " << c.waitFrames << ", hold " << c.holdFrames);
        int target = -1;
        for (int i = FirstEmpty(); i >= 0 && target < 0; i = FirstEmpty(i))
            if (game().GetAns(i) == c.digit) target = i;
        ASSERT_GE(target, 0);
        // The last letter: the second page is left empty and turns away.
        PlaceAnswer(lastLetter);
        ASSERT_FALSE(pad->PageHasDigit(1));
        ASSERT_TRUE(TapCell(target));
        const std::string button = PadPath(game(), c.digit);
        auto inSight = [&] {
            const runtime::Rect b = Bounds(button);
            return b.x >= view.x && b.x + b.width <= view.x + view.width;
        };
        ASSERT_TRUE(d().waitUntil(inSight, 1.0, "the digit's button in sight"));
        d().step(c.waitFrames);
        ASSERT_TRUE(pad->Turning()) << "the press comes while the page slides";
        const auto at = d().screenCentre(button);
        ASSERT_TRUE(at);
        ASSERT_TRUE(d().objectUnder(button)) << "the finger lands on the digit's button";
        d().press(*at);
        d().step(c.holdFrames);
        d().release(*at);
        d().step(2);
        EXPECT_EQ(game().GetFlag(target), QusFlag::Right);
        EXPECT_EQ(CellView(target).Num(), c.digit);
        h().stepSeconds(0.6);
        EXPECT_EQ(pad->Page(), 0);
        // Back to one letter left with its page in sight, for the next case.
        if (game().GetFlag(target) == QusFlag::Right) {
            ASSERT_TRUE(d().tap(Tool("UndoBtn")));
        }
        h().step(2);
        ASSERT_TRUE(d().tap(Tool("UndoBtn")));
        h().step(2);
        ASSERT_EQ(game().GetFlag(lastLetter), QusFlag::None);
        TurnPad(1);
    }
}

}  // namespace
}  // namespace sudoku::testplay
