// Hints as the player meets them: the hint button on the play page, the panel over the board,
// OK. Positions are the technique table's real bank positions.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "TechniqueCases.h"
#include "engine/puzzle/BoardText.h"
#include "engine/puzzle/PuzzleTables.h"
#include "play/board/BoardOverlays.h"
#include "play/hints/BoardHints.h"
#include "play/hints/CtrHintPanel.h"
#include "play/hints/HintFlow.h"
#include "play/services/MgrMemento.h"
#include "play/services/MgrPuzzleStore.h"
#include "play/tools/MgrToolCount.h"
#include "runtime/assets/FontLibrary.h"
#include "runtime/core/GameObject.h"
#include "runtime/ui/graphics/Image.h"
#include "runtime/ui/graphics/Text.h"
#include "tests/play/page/PlayFixture.h"
#include "ui/language/LanguageManager.h"
#include "ui/language/TextTable.h"
#include "ui/theme/ThemeColors.h"

namespace sudoku::testplay {
namespace {

using hinttest::Cases;
using hinttest::Expand;
using hinttest::ParseNotes;
using hinttest::TechniqueCase;

// Scene path of the panel; the names of its buttons and shapes are appended to it.
constexpr const char* HintUI = "UIRoot/CanvasPage/PageCorePlay/HintUI";

// Every test starts with technique hints allowed and far more hints than it can use. Tests that
// build a new run in a loop call SetUp again by hand, because the hints have to be wired and the
// settings put back for that run as well.
struct HintOnPage : PlayFixture {
    void SetUp() override {
        WireBoardHints();
        MgrSetting::Instance().MistakeLimit(true);
        MgrSetting::Instance().Hint(true);
        MgrToolCount::Instance().UniversalHintCount(1000);
    }
    CtrBoardHint* Hint() { return CtrBoardHint::For(page()); }
    // Asks for more than a visible panel: the input block must be off too. Waiting for this before
    // tapping OK keeps the tap out of the time in which input is held.
    bool PanelUp() {
        CtrBoardHint* h = Hint();
        return h && h->Panel() && h->Panel()->Shown() && !MgrInput::block();
    }
    // The position, as a player would have left it, in a game opened on the page.
    bool Open(const std::string& givens, const std::string& answer, const std::string& player = "", const std::string& notes = "") {
        // An ordinary 9x9 game brings the page up first; the fixture game then takes its place,
        // whatever its size. The result is false if either game does not come up, and callers
        // should stop there.
        if (!StartGame(SudokuType::Nine)) return false;
        // The size follows from the length of the givens: 36 characters make a 6x6 board, 256 a
        // 16x16 board, and any other length is taken as 9x9.
        const int n = givens.size() == 36 ? 6 : givens.size() == 256 ? 16 : 9;
        auto g = PuzzleGamePool::TakeGame(n == 6 ? SudokuType::Six : n == 16 ? SudokuType::Sixteen : SudokuType::Nine);
        g->NewGame(1, givens, answer, SudokuGame::DEFAULT_LIVES, Difficulty::Hard, PuzzleSource::Ordinary, 0);
        GameManager::Instance().SetCurrentGame(g);
        page().StartGameInCorePlay(g);
        if (!d().waitUntil([&] { return PageUp() && page().CurGame == g; }, 5.0, "the fixture game")) return false;
        d().stepSeconds(2.0);
        // Digits are written into the cells directly, not tapped, and they go in before the notes
        // because the loop below skips every cell that already shows a digit.
        for (int k = 0; k < static_cast<int>(player.size()); ++k)
            if (player[static_cast<std::size_t>(k)] != '0') CellView(k).FillNum(player[static_cast<std::size_t>(k)] - '0', false);
        if (!notes.empty()) {
            // Each cell's notes become a string of digits, so 4 and 7 are restored as "47". Cells
            // without notes in the case are left alone.
            const auto cells = ParseNotes(notes);
            for (int k = 0; k < static_cast<int>(cells.size()); ++k) {
                if (cells[static_cast<std::size_t>(k)].empty() || CellView(k).IsNum()) continue;
                std::string text;
                for (int v : cells[static_cast<std::size_t>(k)]) text += static_cast<char>('0' + v);
                CellView(k).ReoverByUnitBlock(UnitBlockRecord(k, 0, text));
            }
        }
        d().step(2);
        return true;
    }
    // True only says that the button could be tapped. Whether a panel opened is for the caller to
    // check with PanelUp, as a press can also end in a filled cell or the purchase pop-up.
    bool PressHint() {
        if (!d().tap(Tool("HintBtn"))) return false;
        d().stepSeconds(1.5);  // masks, ripple and panel in
        return true;
    }
    bool PressOk() {
        if (!d().tap(std::string(HintUI) + "/okBtn")) return false;
        d().stepSeconds(1.0);
        return true;
    }
    runtime::Color Background(int k) { return CellView(k).BlockImage()->color(); }
    runtime::Color Theme(const ThemeColorArray& e) { return ThemeColors::Get(e, page().Theme()); }
    // The first shape has the bare name and the others a number from 1, so a count of 6 looks at
    // showMask and showMask1 to showMask5. A shape that is missing, or whose parent is hidden,
    // counts as not shown, which is why the sum is 0 after the panel closes.
    int ShownShapes(const char* base, int count) {
        int shown = 0;
        for (int i = 0; i < count; ++i) {
            const std::string name = std::string(HintUI) + "/" + base + (i ? std::to_string(i) : "");
            if (auto* o = h().scene().find(name); o && o->activeInHierarchy()) ++shown;
        }
        return shown;
    }
    // One character per cell, open cells as 0. Values above 9 run on past the digit 9 in the
    // character table, so 12 becomes '<' and not a letter. The text is therefore fit for comparing
    // two states of a board, not as input for Open.
    std::string BoardDigits() {
        std::string s;
        for (int k = 0; k < game().CellCount(); ++k) s += static_cast<char>('0' + CellView(k).Num());
        return s;
    }
    // A cell with a digit still gets its empty field, so field k always belongs to cell k. NotesAt
    // depends on this.
    std::string BoardNotes() {
        std::string s;
        for (int k = 0; k < game().CellCount(); ++k) s += (k ? "." : "") + (CellView(k).IsNum() ? std::string() : CellView(k).Notes().GetNotesStr());
        return s;
    }
};

bool Peers(int a, int b) {
    return a != b && (a / 9 == b / 9 || a % 9 == b % 9 || (a / 27 == b / 27 && a % 9 / 3 == b % 9 / 3));
}

// Skips k dots and takes the text up to the next one. In "12..45" field 1 is empty and field 2 is
// "45"; the last field has no dot after it, and substr then stops at the end of the text. k must
// be a cell of the board, since a search past the last dot would wrap round to the start.
std::string NotesAt(const std::string& all, int k) {
    std::size_t from = 0;
    for (int i = 0; i < k; ++i) from = all.find('.', from) + 1;
    return all.substr(from, all.find('.', from) - from);
}

// The tolerance allows for colours rounded to eight bits: one step there is about 0.004, so two
// steps of difference still match and three do not. Alpha is compared as well.
bool Same(runtime::Color a, runtime::Color b) {
    return std::abs(a.r - b.r) < 0.01f && std::abs(a.g - b.g) < 0.01f && std::abs(a.b - b.b) < 0.01f && std::abs(a.a - b.a) < 0.01f;
}

TEST_F(HintOnPage, EachTechniqueIsShownOnTheBoardAndOkAppliesExactlyItsStep) {
    for (const TechniqueCase& c : Cases()) {
        SCOPED_TRACE(c.name);
        // The old run is destroyed before the next is built. With the assignment alone,
        // make_unique would create the new run while the old one still existed.
        run.reset();
        run = std::make_unique<PlayRun>();
        SetUp();
        ASSERT_TRUE(Open(c.givens, c.answer, c.player, c.notes));
        const std::string digitsBefore = BoardDigits(), notesBefore = BoardNotes();
        const int hintsBefore = MgrToolCount::Instance().TotalHintCount();
        ASSERT_TRUE(PressHint());
        ASSERT_TRUE(PanelUp());
        CtrHintPanel& panel = *Hint()->Panel();
        // The display held by the flow and the texts on the panel are checked separately, so a
        // right step with a wrong explanation fails too.
        EXPECT_EQ(Hint()->Flow().Display().methodID, c.methodID);
        EXPECT_EQ(panel.hintTitle()->text(), c.title);
        // The panel's text ends with one blank that the case table leaves out.
        EXPECT_EQ(panel.hintTxt()->text(), Expand(c.text) + " ");
        EXPECT_EQ(MgrToolCount::Instance().TotalHintCount(), hintsBefore - 1);
        // Framed, masked, filled, covered and marked cells as the text names them.
        EXPECT_EQ(ShownShapes("showMaskKuang", 2), static_cast<int>(c.frames.size()));
        // Only the number of shapes is compared here, not their position or size. At most two
        // frames and six masks can be counted.
        EXPECT_EQ(ShownShapes("showMask", 6), static_cast<int>(c.masks.size()));
        // A negative fill cell marks a step that only removes notes.
        if (c.fillCell >= 0) {
            EXPECT_TRUE(Same(Background(c.fillCell), Theme(ThemeColors::Table().hint_fillBlock)));
            if (c.blink) {
                EXPECT_EQ(CellView(c.fillCell).NumText()->text(), std::to_string(c.fillDigit)) << "the answer blinks";
            }
        }
        for (const auto& ref : c.references) {
            EXPECT_TRUE(Same(Background(ref.cell), Theme(ThemeColors::Table().hint_refNumberBlock)));
            int covered = 0;
            // Covered cells are counted over the whole board and not per reference, so the check
            // only asks for at least one wherever the case expects some.
            for (int k = 0; k < 81; ++k)
                if (Same(Background(k), Theme(ThemeColors::Table().hint_coverBlock))) ++covered;
            EXPECT_GE(covered, ref.covered > 0 ? 1 : 0);
        }
        // While the panel is open the hint is only a proposal; the notes must go when OK is
        // pressed, not before.
        for (const auto& [k, digits] : c.removeNotes)
            for (int n : digits) EXPECT_TRUE(CellView(k).ContainsNote(n)) << "a note to remove is still shown in " << k;
        // The back key is held and a second press changes nothing.
        EXPECT_TRUE(UIManager::BlockEscapeKey);

        ASSERT_TRUE(PressOk());
        EXPECT_FALSE(Hint()->Showing());
        EXPECT_FALSE(UIManager::BlockEscapeKey);
        EXPECT_EQ(ShownShapes("showMaskKuang", 2) + ShownShapes("showMask", 6), 0);
        const std::string digits = BoardDigits(), notes = BoardNotes();
        for (int k = 0; k < 81; ++k) {
            // For a step without a fill cell the index is never matched, so every digit must be
            // the one from before.
            const char expected = k == c.fillCell ? static_cast<char>('0' + c.fillDigit) : digitsBefore[static_cast<std::size_t>(k)];
            EXPECT_EQ(digits[static_cast<std::size_t>(k)], expected) << "cell " << k;
            // These hold for any step: a digit on the board is the right one, and notes that exist
            // still contain the answer. A cell with no notes at all is accepted.
            if (CellView(k).IsNum()) {
                EXPECT_EQ(CellView(k).Num(), game().GetAns(k)) << "cell " << k;
            } else if (!CellView(k).Notes().NoteSet.empty()) {
                EXPECT_TRUE(CellView(k).ContainsAnsNote()) << "cell " << k;
            }
            if (auto it = c.removeNotes.find(k); it != c.removeNotes.end()) {
                for (int n : it->second) EXPECT_FALSE(CellView(k).ContainsNote(n)) << "cell " << k;
            }
            // Nothing else changes: notes of a removal step's other cells, or of a placement's non-peers.
            const bool touched = k == c.fillCell || c.removeNotes.count(k) || (c.fillCell >= 0 && Peers(k, c.fillCell));
            // Peers of a placed digit may lose that digit from their notes, so they are exempt.
            // The test for a fill cell has to come before Peers: with -1 the integer division
            // gives row 0, and the whole first row would pass as touched and go unchecked.
            if (!touched) {
                EXPECT_EQ(NotesAt(notes, k), NotesAt(notesBefore, k)) << "cell " << k;
            }
            // After the display every background is the cell's own again.
            EXPECT_TRUE(Same(Background(k), CellView(k).BlockColor)) << "cell " << k;
        }
        EXPECT_EQ(game().Mistakes(), 0);
        // One undo takes the step back.
        ASSERT_TRUE(d().tap(Tool("UndoBtn")));
        // Digits and notes must both be back after a single tap, so a placement and the notes it
        // removed have to form one undo step.
        EXPECT_EQ(BoardDigits(), digitsBefore);
        EXPECT_EQ(BoardNotes(), notesBefore);
    }
}


// A board with a wrong digit, a note a right peer rules out and notes that miss the answer.
TEST_F(HintOnPage, NotesRepairMarksTheFaultyCellsAndOkClearsTheDigitAndRepairsTheNotes) {
    const std::string givens = "085900000071008059000520030052000000400607008000000703506000000190050000043000210";
    const std::string player = "300070102200300000964001807700830001039010520618205000020183974007402386800700005";
    const std::string answer = "385974162271368459964521837752839641439617528618245793526183974197452386843796215";
    ASSERT_TRUE(Open(givens, answer, player));
    std::vector<int> empty;
    for (int k = 0; k < 81; ++k)
        if (!CellView(k).IsNum()) empty.push_back(k);
    ASSERT_GE(empty.size(), 4u);
    // Cells 5, 7, 13 and 15 of this position, with the answers 4, 6, 6 and 4.
    const int wrongCell = empty[0], clashCell = empty[1], missingCell = empty[2], rightCell = empty[3];
    auto rightPeers = [&](int cell) {
        std::set<int> out;
        for (int k = 0; k < 81; ++k)
            if (Peers(k, cell) && CellView(k).IsNum() && CellView(k).Num() == game().GetAns(k)) out.insert(CellView(k).Num());
        return out;
    };
    // A wrong digit whose pad button is still there (completed digits leave the pad).
    int wrong = 0;
    // Takes the smallest digit that is not the answer and stands fewer than nine times. Here 1, 2,
    // 3 and 5 are complete and 4 is the answer, so 6, which stands five times, is tapped into cell
    // 5.
    for (int n = 1; n <= 9 && !wrong; ++n) {
        int placed = 0;
        for (int k = 0; k < 81; ++k) placed += CellView(k).Num() == n;
        if (n != game().GetAns(wrongCell) && placed < 9) wrong = n;
    }
    ASSERT_TRUE(TapCell(wrongCell));
    ASSERT_TRUE(TapPad(wrong));
    // The smallest digit among the right peers, which is 1 for cell 7. The wrong 6 beside it is
    // not in the set, so it cannot be picked as the clash.
    const int clash = *rightPeers(clashCell).begin();
    const int notAnswer = game().GetAns(missingCell) % 9 + 1;
    ASSERT_TRUE(d().tap(Tool("PencilBtn")));
    for (auto [cell, notes] : std::vector<std::pair<int, std::vector<int>>>{
             {clashCell, {game().GetAns(clashCell), clash}}, {missingCell, {notAnswer}}}) {
        ASSERT_TRUE(TapCell(cell));
        for (int n : notes) ASSERT_TRUE(TapPad(n));
    }
    std::string rightNotes;
    for (int n = 1; n <= 9; ++n)
        if (!rightPeers(rightCell).count(n)) rightNotes += static_cast<char>('0' + n);
    // Written straight into the cell, while the two faulty cells are noted through pencil and pad
    // as a player would. For cell 15 the text is "46", which the repair must leave alone.
    CellView(rightCell).ReoverByUnitBlock(UnitBlockRecord(rightCell, 0, rightNotes));
    ASSERT_TRUE(d().tap(Tool("PencilBtn")));
    // Read after the faults are set up, so that the difference below belongs to the hint alone.
    const int hints = MgrToolCount::Instance().TotalHintCount();

    ASSERT_TRUE(PressHint());
    ASSERT_TRUE(PanelUp());
    EXPECT_EQ(Hint()->Panel()->hintTitle()->text(), "Smart Notes");
    EXPECT_EQ(MgrToolCount::Instance().TotalHintCount(), hints - 1);
    EXPECT_EQ(ShownShapes("showMaskKuang", 2), 1) << "the whole board is framed";
    const ThemeColors& colours = ThemeColors::Table();
    // The two kinds of fault have different colours: one for a digit that will be erased, another
    // shared by clashing and incomplete notes. The cell with right notes must not have the latter.
    EXPECT_TRUE(Same(Background(wrongCell), Theme(colours.hint_removeNoteBlock)));
    EXPECT_TRUE(Same(Background(clashCell), Theme(colours.hint_refNoteBlock)));
    EXPECT_TRUE(Same(Background(missingCell), Theme(colours.hint_refNoteBlock)));
    EXPECT_FALSE(Same(Background(rightCell), Theme(colours.hint_refNoteBlock)));
    EXPECT_EQ(CellView(wrongCell).Num(), wrong) << "nothing changes before OK";

    ASSERT_TRUE(d().tap(std::string(HintUI) + "/blackMask")) << "the dim layer closes like OK";
    d().stepSeconds(1.0);
    EXPECT_FALSE(Hint()->Showing());
    EXPECT_FALSE(CellView(wrongCell).IsNum()) << "the wrong digit is erased";
    EXPECT_FALSE(CellView(clashCell).ContainsNote(clash));
    EXPECT_TRUE(CellView(clashCell).ContainsAnsNote());
    EXPECT_TRUE(CellView(missingCell).ContainsAnsNote());
    EXPECT_EQ(CellView(rightCell).Notes().GetNotesStr(), rightNotes);
    // Covers all the open cells, including those that never had notes and the one whose digit was
    // erased: each ends with its answer noted and without any digit of a right peer.
    for (int k : empty) {
        EXPECT_TRUE(CellView(k).ContainsAnsNote()) << "cell " << k;
        for (int n : rightPeers(k)) EXPECT_FALSE(CellView(k).ContainsNote(n)) << "cell " << k;
    }
    EXPECT_TRUE(Hint()->Flow().CheckNotesForHint()) << "the notes are complete and right afterwards";
}

TEST_F(HintOnPage, FillHintsOnSixAndSixteenBoardsAndWithTechniqueHintsOff) {
    struct Case {
        const char* name;
        SudokuType type;
        bool techniqueHints;
    };
    for (const Case& c : {Case{"6x6", SudokuType::Six, true}, Case{"16x16", SudokuType::Sixteen, true},
                          Case{"9x9, technique hints off", SudokuType::Nine, false}}) {
        SCOPED_TRACE(c.name);
        run.reset();
        run = std::make_unique<PlayRun>();
        SetUp();
        MgrSetting::Instance().Hint(c.techniqueHints);
        ASSERT_TRUE(StartGame(c.type));
        d().stepSeconds(2.0);
        // On the 16x16 board a cell whose answer is shown as a letter.
        int cell = FirstEmpty();
        while (c.type == SudokuType::Sixteen && cell >= 0 && game().GetAns(cell) < 10) cell = FirstEmpty(cell);
        // Also catches a 16x16 board on which no open cell has an answer of 10 or more, since the
        // search then ends below zero.
        ASSERT_GE(cell, 0);
        ASSERT_TRUE(TapCell(cell));
        const std::string before = BoardDigits();
        const int hints = MgrToolCount::Instance().TotalHintCount();
        const int counted = game().CompleteInfo.hint_fill;
        ASSERT_TRUE(d().tap(Tool("HintBtn")));
        d().stepSeconds(0.5);
        EXPECT_FALSE(Hint()->Showing()) << "a fill hint has no panel";
        EXPECT_EQ(CellView(cell).Num(), game().GetAns(cell));
        // The number in the cell and the text drawn for it are checked apart, because on the 16x16
        // board the two differ: the value is 10 or more and the text a letter.
        EXPECT_EQ(CellText(cell), NumToStr(game().GetAns(cell), false, true));
        EXPECT_EQ(MgrToolCount::Instance().TotalHintCount(), hints - 1);
        EXPECT_EQ(game().CompleteInfo.hint_fill, counted + 1);
        std::string expected = before;
        // Uses the same character arithmetic as BoardDigits, so answers above 9 compare equal as
        // well.
        expected[static_cast<std::size_t>(cell)] = static_cast<char>('0' + game().GetAns(cell));
        EXPECT_EQ(BoardDigits(), expected) << "only the selected cell changes";
        EXPECT_EQ(game().Mistakes(), 0);
    }
}

TEST_F(HintOnPage, NoHintLeftOpensThePurchaseAndChangesNothing) {
    std::vector<ToolKind> asked;
    PlayLinks::OpenPurchaseTool = [&](ToolKind kind) { asked.push_back(kind); };
    for (bool technique : {true, false}) {
        SCOPED_TRACE(technique ? "technique hints on" : "technique hints off");
        MgrSetting::Instance().Hint(technique);
        ASSERT_TRUE(StartGame(SudokuType::Nine));
        d().stepSeconds(2.0);
        // With an open cell selected, a fill hint would have somewhere to go. The unchanged board
        // then comes from the empty stock and not from a missing selection.
        ASSERT_TRUE(TapCell(FirstEmpty()));
        // Both stocks have to be emptied, as the total is what must read 0. This is done in each
        // round, after the game has started.
        MgrToolCount::Instance().UniversalHintCount(0);
        MgrToolCount::Instance().SpecialHintCount(0);
        const std::string before = BoardDigits() + BoardNotes();
        const int counted = game().CompleteInfo.hint_fill;
        // The list is shared by both rounds, so each round looks for one more request than it
        // began with.
        const std::size_t asks = asked.size();
        ASSERT_TRUE(d().tap(Tool("HintBtn")));
        d().stepSeconds(0.5);
        ASSERT_EQ(asked.size(), asks + 1);
        EXPECT_EQ(asked.back(), ToolKind::Hint);
        EXPECT_FALSE(Hint()->Showing());
        EXPECT_EQ(BoardDigits() + BoardNotes(), before);
        EXPECT_EQ(game().CompleteInfo.hint_fill, counted);
        EXPECT_EQ(MgrToolCount::Instance().TotalHintCount(), 0);
    }
}

std::vector<int> SpreadOverGroups(int total) {
    std::ifstream in(std::string(SUDOKU_RESOURCE_DIR) + "/Configs/Local/prefixTable.json");
    std::stringstream text;
    text << in.rdbuf();
    std::vector<IndexRange> groups;
    // Keeps the groups with a prefix from 10000 to 19999; the integer division drops the other
    // digits.
    for (const auto& [prefix, range] : ParsePrefixTable(text.str()))
        if (prefix / 10000 == 1) groups.push_back(range);
    std::vector<int> picks;
    for (std::size_t g = 0; g < groups.size(); ++g) {
        // The share of a group is the difference of two rounded-down running totals, so the shares
        // always add up to the total. Ten games over four groups give 2, 3, 2 and 3. With more
        // groups than games some groups get none.
        const int want = static_cast<int>((total * (g + 1)) / groups.size() - (total * g) / groups.size());
        // Spaces the picks evenly from the start of the group: three out of 100 files starting at
        // 500 are 500, 533 and 566.
        for (int i = 0; i < want; ++i) picks.push_back(groups[g].StartID + (groups[g].Count() * i) / std::max(want, 1));
    }
    return picks;
}

// Bank games of every 9x9 group won through the page by the hint button and OK alone (the rest
// of the bank's share runs on the game model in the play-through test of the hint logic).
TEST_F(HintOnPage, BankGamesAreWonByTheHintButtonAndOkAlone) {
#if defined(__SANITIZE_ADDRESS__)
    // Code built with the address sanitizer runs much slower, so fewer games are played there.
    constexpr int kGames = 10;
#else
    constexpr int kGames = 40;
#endif
    runtime::log::setQuiet(true);
    MgrPuzzleStore bank;
    bank.SetDataFolder(SUDOKU_RESOURCE_DIR);
    for (int file : SpreadOverGroups(kGames)) {
        SCOPED_TRACE("file " + std::to_string(file));
        SudokuJson puzzle;
        bank.ReadPuzzleByIndex(file, [&](SudokuJson p) { puzzle = std::move(p); });
        // Stops here as well if the bank handed over no puzzle, since the text would then be
        // empty.
        ASSERT_EQ(puzzle.q.size(), 81u);
        run.reset();
        run = std::make_unique<PlayRun>();
        SetUp();
        ASSERT_TRUE(Open(puzzle.q, puzzle.a));
        auto g = page().CurGame;
        int presses = 0;
        // The limit keeps a game that makes no progress from running for ever; the check for a win
        // after the loop then reports it.
        while (g->GameState == GameStateType::Playing && presses < 400) {
            ++presses;
            const std::string before = BoardDigits() + BoardNotes();
            ASSERT_TRUE(d().tap(Tool("HintBtn")));
            // Two frames instead of PressHint's pause, as a game takes many presses. The wait for
            // the panel comes further down, and only if there is one.
            d().step(2);
            if (!Hint()->Showing()) {
                // No panel but a changed board means that a fill hint has done its work. If
                // nothing changed, a cell must be selected first, and the next press fills it;
                // both presses count towards the limit.
                if (BoardDigits() + BoardNotes() != before) continue;
                // A fill hint with nothing selected: the player taps a cell still to solve.
                int open = -1;
                for (int k = 0; k < 81 && open < 0; ++k)
                    if (CellView(k).Num() != g->GetAns(k)) open = k;
                ASSERT_GE(open, 0);
                ASSERT_TRUE(TapCell(open));
                continue;
            }
            // A copy, because its id is still needed for the message after OK has closed the
            // display.
            const HintDisplay shown = Hint()->Flow().Display();
            if (shown.fillCell >= 0) {
                ASSERT_EQ(shown.fillDigit, g->GetAns(shown.fillCell)) << "id " << shown.methodID;
            }
            if (shown.kind == HintKind::Technique) {
                // A technique that struck out the answer would leave the cell unsolvable by later
                // steps, so it is caught at the step itself and not at the end of the game.
                for (const auto& [cell, digits] : shown.removeNotes)
                    for (int n : digits) ASSERT_NE(n, g->GetAns(cell)) << "id " << shown.methodID << " cell " << cell;
            }
            ASSERT_TRUE(d().waitUntil([&] { return PanelUp(); }, 3.0, "the hint panel"));
            ASSERT_TRUE(d().tap(std::string(HintUI) + "/okBtn"));
            d().step(2);
            ASSERT_FALSE(Hint()->Showing());
            // Every hint with a panel has to change a digit or a note; otherwise the same hint
            // could come up again and again.
            ASSERT_NE(BoardDigits() + BoardNotes(), before) << "the hint " << shown.methodID << " changed nothing";
        }
        EXPECT_EQ(g->GameState, GameStateType::End_Win) << "after " << presses << " presses";
        EXPECT_EQ(g->Mistakes(), 0);
    }
}


struct HintPictures : HintOnPage {
    static const TechniqueCase& Named(const std::string& name) {
        for (const TechniqueCase& c : Cases())
            if (name == c.name) return c;
        // An unknown name fails the test without ending it, and the first case stands in so that a
        // valid reference is returned.
        ADD_FAILURE() << "no case " << name;
        return Cases().front();
    }
    // Each picture gets its own run, so no theme, board or open panel is carried over from the one
    // before.
    void Fresh() {
        run.reset();
        run = std::make_unique<PlayRun>();
        SetUp();
    }
    void UseTheme(ThemeId theme) {
        // The setting is stored before the open pages are switched, then a short time passes so
        // that the new colours are in place before the picture.
        MgrSetting::Instance().Theme(theme);
        UIManager::Instance().ChangeThemeAll(theme);
        h().stepSeconds(0.3);
    }
    void ShootHint(const std::string& name) {
        const auto dir = std::filesystem::path(SUDOKU_BINARY_DIR) / "screenshots" / "hints_on_board";
        std::filesystem::create_directories(dir);
        d().screenshot(dir / (name + ".png"));
    }
};

TEST_F(HintPictures, EightTechniquesInEveryTheme) {
    struct Theme {
        ThemeId id;
        const char* name;
    };
    const Theme themes[] = {{ThemeId::Day, "day"}, {ThemeId::Night, "night"}, {ThemeId::Eye, "eye"}};
    const char* picks[] = {"naked single reached first", "locked candidates from a box into a row", "naked pair in a row",
                           "naked triple in a column", "x-wing on two columns", "xy-wing", "unique rectangle", "bug plus one"};
    for (const char* name : picks) {
        const TechniqueCase& c = Named(name);
        for (const Theme& t : themes) {
            SCOPED_TRACE(std::string(name) + " " + t.name);
            Fresh();
            ASSERT_TRUE(Open(c.givens, c.answer, c.player, c.notes));
            // The theme changes on the open board but before the hint is asked for, so the hint
            // colours are picked under the new theme.
            UseTheme(t.id);
            ASSERT_TRUE(PressHint());
            ASSERT_TRUE(PanelUp());
            EXPECT_EQ(Hint()->Panel()->hintTitle()->text(), c.title);
            std::string file = name;
            // Blanks become underscores and the theme is added, as in "naked_pair_in_a_row_night".
            std::replace(file.begin(), file.end(), ' ', '_');
            ShootHint(file + "_" + t.name);
        }
    }
}

TEST_F(HintPictures, AnExplanationInGermanJapaneseAndArabic) {
    const TechniqueCase& c = Named("x-wing on two columns");
    for (const char* code : {"de", "ja", "ar"}) {
        SCOPED_TRACE(code);
        Fresh();
        std::ifstream in(std::string(SUDOKU_RESOURCE_DIR) + "/Configs/Local/Languages/" + code + ".json");
        std::stringstream text;
        text << in.rdbuf();
        // The texts and the font rules are set before the game opens and the hint is built, so the
        // explanation is put together in the chosen language.
        ASSERT_TRUE(TextTable::LoadTexts(text.str()));
        runtime::FontLibrary::instance().setLanguage(code);  // lines break by the language's rules
        ASSERT_TRUE(Open(c.givens, c.answer, c.player, c.notes));
        ASSERT_TRUE(PressHint());
        ASSERT_TRUE(PanelUp());
        EXPECT_NE(Hint()->Panel()->hintTxt()->text(), Expand(c.text) + " ") << "the explanation is in the language";
        ShootHint(std::string("x-wing_") + code);
        // Puts the texts and the line-breaking rules back, so that the next language and later
        // tests do not start from this one.
        TextTable::Clear();
        runtime::FontLibrary::instance().setLanguage("en");
    }
}

// The explanation covers the board: the clock waits while the player reads it and goes on,
// from the part-second it had, once OK closes it.
TEST_F(HintOnPage, TheClockWaitsWhileTheExplanationIsOpen) {
    ASSERT_TRUE(StartGame(SudokuType::Nine));
    d().stepSeconds(2.0);
    ASSERT_TRUE(PressHint());
    ASSERT_TRUE(PanelUp());
    const int shown = game().Time().ToSeconds();
    d().stepSeconds(5.0);
    EXPECT_EQ(game().Time().ToSeconds(), shown) << "read for five seconds";
    ASSERT_TRUE(PressOk());
    d().stepSeconds(3.0);
    // PressOk runs one second and the line above three more, so about four seconds pass after the
    // tap. The range from 3 to 5 leaves room for closing the panel and for whole-second rounding,
    // but not for the five seconds of reading.
    EXPECT_GE(game().Time().ToSeconds(), shown + 3);
    EXPECT_LE(game().Time().ToSeconds(), shown + 5);
}

}  // namespace
}  // namespace sudoku::testplay
