// The overlays over the board: the echo of a wrong digit, and the hint frame and mask that cover
// a range of cells.
#include "play/board/BoardOverlays.h"

#include "runtime/ui/graphics/Image.h"
#include "runtime/ui/graphics/Text.h"
#include "tests/play/page/PlayFixture.h"

namespace sudoku::testplay {
namespace {

struct BoardOverlays : PlayFixture {
    std::string Echo() { return std::string(Page) + "/Center/Panel/WrongTxt"; }
    // Tells whether the cell draws its own digit. While an echo lies over the cell this is false,
    // so the digit is not seen twice.
    bool DigitShown(int index) { return CellView(index).NumText()->enabled(); }
};

// There is one echo object for the whole board, so a second wrong digit has to finish the first
// echo, including giving the first cell its digit back, before it can move on.
TEST_F(BoardOverlays, AWrongDigitEchoesOverItsCellAndASecondCutsTheFirstShort) {
    ASSERT_TRUE(StartGame(SudokuType::Nine));
    const int a = FirstEmpty(), b = FirstEmpty(a);
    ASSERT_TRUE(TapCell(a));
    ASSERT_TRUE(TapPad(WrongDigit(a)));
    ASSERT_TRUE(d().isActive(Echo()));
    EXPECT_EQ(d().text(Echo() + "/Text"), std::to_string(WrongDigit(a)));
    EXPECT_FALSE(DigitShown(a));
    ASSERT_TRUE(TapCell(b));
    ASSERT_TRUE(TapPad(WrongDigit(b)));
    // The first echo ended early and gave its cell its digit back.
    EXPECT_TRUE(DigitShown(a));
    EXPECT_FALSE(DigitShown(b));
    // A right digit takes the running echo away at once.
    ASSERT_TRUE(TapPad(game().GetAns(b)));
    EXPECT_FALSE(d().isActive(Echo()));
    EXPECT_TRUE(DigitShown(b));
    // Left alone, an echo ends by itself.
    ASSERT_TRUE(TapCell(a));
    // The wrong digit is replaced by the right one and then brought back by undo, so the echo
    // starts without a wrong digit being tapped on the pad.
    ASSERT_TRUE(TapPad(game().GetAns(a)));
    ASSERT_TRUE(d().tap(Tool("UndoBtn")));
    ASSERT_TRUE(d().isActive(Echo()));
    h().stepSeconds(0.7);
    EXPECT_FALSE(d().isActive(Echo()));
    EXPECT_TRUE(DigitShown(a));
}

// The size is worked out from the first and last cell together with the gaps between them. A frame
// is 24 larger than its cells in each direction, a mask is not. Input is blocked from the call on
// and freed when the fade of 0.3 seconds is over.
TEST_F(BoardOverlays, AHintFrameAndMaskCoverTheirCellsAndHoldInputWhileFadingIn) {
    ASSERT_TRUE(StartGame(SudokuType::Nine));
    runtime::GameObject* effects = page().EffectParent();
    ASSERT_TRUE(effects);
    struct Case {
        const char* what;
        int first, last;
        bool frame;
        float width, height;
    };
    // Cells are 112 wide with 2 between cells and 5 between boxes.
    const Case cases[] = {
        {"frame over one cell", 40, 40, true, 112 + 24, 112 + 24},
        {"mask over one cell", 40, 40, false, 112, 112},
        {"mask over a row", 9, 17, false, 9 * 112 + 6 * 2 + 2 * 5, 112},
        {"frame over a box", 0, 20, true, 3 * 112 + 2 * 2 + 24, 3 * 112 + 2 * 2 + 24},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        runtime::GameObject* o = effects->createChild(c.what);
        o->addComponent<runtime::Image>();
        CtrHintShape* shape = c.frame ? static_cast<CtrHintShape*>(o->addComponent<CtrHintKuang>())
                                      : static_cast<CtrHintShape*>(o->addComponent<CtrHintMask>());
        shape->SetShowMask(*CellView(c.first).gameObject(), *CellView(c.last).gameObject(), 0.3f);
        EXPECT_NEAR(o->rectTransform().sizeDelta().x, c.width, 0.5f);
        EXPECT_NEAR(o->rectTransform().sizeDelta().y, c.height, 0.5f);
        EXPECT_TRUE(MgrInput::block());
        // Just past the 0.3 second fade. The block must be gone here, or the next case would prove
        // nothing by finding input blocked.
        h().stepSeconds(0.35);
        EXPECT_FALSE(MgrInput::block());
        o->destroy();
        h().step();
    }
}

}  // namespace
}  // namespace sudoku::testplay

namespace sudoku::testplay {
namespace {

struct SamePulse : PlayFixture {
    std::string Pulse(int index) {
        return std::string(Page) + "/Center/Panel/Board9/Grid/EffectParent/SameEffect" + std::to_string(index);
    }
    // The lookup comes first because a cell that has not pulsed may have no effect object to ask
    // about.
    bool Pulsing(int index) { return d().find(Pulse(index)) && d().isActive(Pulse(index)); }
};

TEST_F(SamePulse, AFingerTapOnADigitPulsesEveryCellWithThatDigitOnce) {
    ASSERT_TRUE(StartGame(SudokuType::Nine));
    h().stepSeconds(1.5);
    // The search has no upper bound: it counts on the puzzle having at least one given cell.
    int given = 0;
    while (game().GetFlag(given) != QusFlag::PreFilled) ++given;
    const int digit = game().GetNum(given);
    ASSERT_TRUE(TapCell(given));
    h().step();
    int pulsing = 0, same = 0;
    for (int i = 0; i < 81; ++i) {
        if (game().GetNum(i) != digit) {
            EXPECT_FALSE(Pulsing(i)) << i;
            continue;
        }
        // The tapped cell is counted as well, so it must pulse along with the others.
        ++same;
        pulsing += Pulsing(i);
    }
    EXPECT_EQ(pulsing, same);
    h().stepSeconds(0.5);
    for (int i = 0; i < 81; ++i) EXPECT_FALSE(Pulsing(i)) << i;
    // The same-number setting off: a tap marks and pulses nothing.
    MgrSetting::Instance().HighlightSameNumbers(false);
    // The same cell as before, which did pulse then, so the setting is the only thing that can
    // keep it still now.
    ASSERT_TRUE(TapCell(given));
    h().step();
    for (int i = 0; i < 81; ++i) EXPECT_FALSE(Pulsing(i)) << i;
}

}  // namespace
}  // namespace sudoku::testplay
