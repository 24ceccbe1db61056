// The choice between the kinds of help and what each does to the board: the notes repair on a
// board with a wrong digit, a clashing note and a note set without the answer; the fill hint on
// the boards and settings that have no technique hints; the purchase pop-up when no hint is
// left; which technique searches a board's notes allow.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "HintWorld.h"
#include "play/services/GameMoves.h"

namespace sudoku {
namespace {

using hinttest::HintWorld;

// A late position of a bank game in which no step can be found without notes.
constexpr const char* kGivens = "085900000071008059000520030052000000400607008000000703506000000190050000043000210";
// Holds only the player's own digits, with 0 where a given stands or the cell is still open. Laid
// over the givens it leaves eleven cells open: 5, 7, 13, 15, 32, 33, 34, 49, 52, 76 and 77. The
// repair test builds its faults in the first four of them.
constexpr const char* kPlayer = "300070102200300000964001807700830001039010520618205000020183974007402386800700005";
constexpr const char* kAnswer = "385974162271368459964521837752839641439617528618245793526183974197452386843796215";

// Early in the same kind of game: a full house in column 6 waits at cell 51.
constexpr const char* kFullHouseGivens = "300601795071805300050379201060400120802003609710200008006918507195004832007002900";
constexpr const char* kFullHouseAnswer = "328641795971825364654379281569487123842153679713296458236918547195764832487532916";

// Works for 9x9 indices only. The box test pairs the band of three rows (index / 27) with the
// stack of three columns (column / 3): cells 7 and 15 share neither row nor column, but both give
// band 0 and stack 2. A cell is not its own peer.
bool Peers(int a, int b) {
    return a != b && (a / 9 == b / 9 || a % 9 == b % 9 || (a / 27 == b / 27 && a % 9 / 3 == b % 9 / 3));
}

// The digits of the right and given peers of a cell.
std::set<int> RightPeerDigits(HintBoard& board, int cell) {
    // A wrong digit is left out on purpose: it must not rule out notes in its neighbours, or the
    // expected notes would change with the mistake instead of following from the answer.
    std::set<int> out;
    for (int k = 0; k < 81; ++k)
        if (Peers(k, cell) && board.Digit(k) != 0 && board.Digit(k) == board.Answer(k)) out.insert(board.Digit(k));
    return out;
}

std::vector<int> NotesOf(HintBoard& board, int cell) {
    std::vector<int> v;
    board.Notes(cell).ForEach([&](int d) { v.push_back(d); });
    return v;
}

void PlacePlayerDigits(HintWorld& world, const char* player) {
    for (int k = 0; k < 81; ++k)
        if (player[k] != '0') world.board->PlaceDigit(k, player[k] - '0');
}

// Every empty cell gets exactly the digits its right and given peers leave.
void FillCorrectNotes(HintWorld& world) {
    // The notes for the whole board are worked out first and handed over in one call. Cells that
    // hold a digit, even a wrong one, get no entry.
    std::vector<std::pair<int, std::vector<int>>> all;
    for (int k = 0; k < 81; ++k) {
        if (world.board->Digit(k) != 0) continue;
        const auto seen = RightPeerDigits(*world.board, k);
        std::vector<int> notes;
        for (int d = 1; d <= 9; ++d)
            if (!seen.count(d)) notes.push_back(d);
        all.emplace_back(k, notes);
    }
    world.board->ReplaceNotes(all);
}

TEST(HintFlow, NotesRepairMarksTheFaultyCellsAndClosingClearsAndRepairs) {
    HintWorld world;
    world.Start(kGivens, kAnswer);
    PlacePlayerDigits(world, kPlayer);
    HintBoard& board = *world.board;
    std::vector<int> empty;
    for (int k = 0; k < 81; ++k)
        if (board.Digit(k) == 0) empty.push_back(k);
    ASSERT_GE(empty.size(), 4u);
    // With the boards above these are cells 5, 7, 13 and 15, one for each state a cell can be in:
    // wrong digit, clashing note, answer not noted, and nothing to repair.
    const int wrongDigitCell = empty[0], clashCell = empty[1], missingCell = empty[2], rightCell = empty[3];

    // A wrong digit.
    const int wrong = board.Answer(wrongDigitCell) % 9 + 1;
    ASSERT_TRUE(board.PlaceDigit(wrongDigitCell, wrong));
    // A note that a right peer rules out, beside the answer.
    const auto seen = RightPeerDigits(board, clashCell);
    ASSERT_FALSE(seen.empty());
    // The set is ordered, so this is the smallest digit ruled out: 1 for cell 7, whose answer is
    // 6. The cell therefore starts with the notes 6 and 1 and should end with 6 alone.
    const int clash = *seen.begin();
    world.board->SetNotes(clashCell, {board.Answer(clashCell), clash});
    // Notes that miss the answer.
    const int notAnswer = board.Answer(missingCell) % 9 + 1;
    // For cell 13 the answer 6 gives the note 7 (and 9 would wrap to 1). That 7 is also ruled out
    // by a right peer in row 1, yet the conflict map below must not list it: a cell without its
    // answer is refilled as a whole, not trimmed.
    world.board->SetNotes(missingCell, {notAnswer});
    // Right notes in a shuffled order: they are kept as they are.
    std::vector<int> rightNotes;
    // Counting down stores 6 before 4 in cell 15. Since NotesOf returns notes in their stored
    // order, the later comparison would notice if the repair rewrote or sorted notes that were
    // already right.
    for (int d = 9; d >= 1; --d)
        if (!RightPeerDigits(board, rightCell).count(d)) rightNotes.push_back(d);
    world.board->SetNotes(rightCell, rightNotes);
    world.spent = 0;

    // False means that the notes need a repair. The same call fills the three lists read below:
    // digits to erase, notes to strike out, and cells whose notes are to be written anew.
    EXPECT_FALSE(world.flow->CheckNotesForHint());
    EXPECT_EQ(world.flow->toClearNumList, std::vector<int>{wrongDigitCell});
    EXPECT_EQ(world.flow->conflictDic, (std::map<int, std::vector<int>>{{clashCell, {clash}}}));
    const auto& refill = world.flow->toReFastNote;
    EXPECT_NE(std::find(refill.begin(), refill.end(), missingCell), refill.end());
    EXPECT_EQ(std::find(refill.begin(), refill.end(), rightCell), refill.end());

    const HintDisplay d = world.flow->OnHintBtnClick();
    ASSERT_EQ(d.kind, HintKind::SmartNotes);
    EXPECT_EQ(d.title, "Smart Notes");
    EXPECT_EQ(d.text, "To continue the solution, <color=#3281f7>some cells</color> need to be added or removed some notes. ");
    EXPECT_EQ(d.frames, std::vector<HintSpan>{(HintSpan{0, 80})});
    std::set<int> marked(d.noteBlockCells.begin(), d.noteBlockCells.end());
    EXPECT_TRUE(marked.count(wrongDigitCell) && marked.count(clashCell) && marked.count(missingCell));
    EXPECT_FALSE(marked.count(rightCell));
    EXPECT_EQ(d.removeNotes, (std::map<int, std::vector<int>>{{clashCell, {clash}}}));
    EXPECT_EQ(world.spent, 1) << "the repair is paid when shown";
    EXPECT_EQ(board.Digit(wrongDigitCell), wrong) << "nothing changes before the panel closes";

    std::map<int, std::vector<int>> before;
    for (int k : empty) before[k] = NotesOf(board, k);
    ASSERT_TRUE(world.flow->EndHintDisplay());

    EXPECT_EQ(board.Digit(wrongDigitCell), 0) << "the wrong digit is erased";
    for (int k : empty) {
        const auto peers = RightPeerDigits(board, k);
        std::vector<int> expected;
        const bool hadAnswer = std::find(before[k].begin(), before[k].end(), board.Answer(k)) != before[k].end();
        // Two outcomes are expected. Notes that had the answer lose only the clashing digits and
        // keep their order; notes without it, an empty set included, are replaced by the full
        // candidates in rising order, such as 4 and 6 for cell 13. The erased cell counts as one
        // without notes.
        if (k != wrongDigitCell && hadAnswer) {
            for (int n : before[k])
                if (!peers.count(n)) expected.push_back(n);
        } else {
            for (int n = 1; n <= 9; ++n)
                if (!peers.count(n)) expected.push_back(n);
        }
        EXPECT_EQ(NotesOf(board, k), expected) << "cell " << k;
    }
    EXPECT_EQ(NotesOf(board, rightCell), rightNotes);
    EXPECT_TRUE(world.flow->CheckNotesForHint()) << "the notes are complete and right afterwards";

    // Undo takes back the repaired notes in one step, then the erased digit.
    ASSERT_TRUE(GameMoves::Undo());
    world.board->Reload();
    for (int k : empty) {
        // The snapshot of this cell was taken while it still held the wrong digit, so it says
        // nothing about the notes in question here.
        if (k == wrongDigitCell) continue;
        EXPECT_EQ(NotesOf(board, k), before[k]) << "cell " << k;
    }
    EXPECT_EQ(board.Digit(wrongDigitCell), 0);
    ASSERT_TRUE(GameMoves::Undo());
    EXPECT_EQ(board.Digit(wrongDigitCell), wrong);
}

TEST(HintFlow, NotesDecideWhichTechniquesAreSearched) {
    struct Case {
        const char* name;
        bool notes;
        bool wrongDigit;
        bool placingStep;  // a step of the searches that need no notes
    };
    // The third case shows that right notes are not enough: a single wrong digit turns the search
    // back to the steps that need no notes. Because the board has such a step, the full house, a
    // technique is expected there and not the notes repair.
    const Case cases[] = {
        {"no notes: the searches without notes", false, false, true},
        {"right notes: only the searches that read notes", true, false, false},
        {"right notes and a wrong digit: the searches without notes", true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HintWorld world;
        world.Start(kFullHouseGivens, kFullHouseAnswer);
        if (c.wrongDigit) world.board->PlaceDigit(0 * 9 + 1, kFullHouseAnswer[1] - '0' == 9 ? 1 : kFullHouseAnswer[1] - '0' + 1);
        // Must come after the wrong digit: that cell then gets no notes, and its digit does not
        // thin out the notes of its peers.
        if (c.notes) FillCorrectNotes(world);
        const HintDisplay& d = world.flow->OnHintBtnClick();
        ASSERT_EQ(d.kind, HintKind::Technique);
        if (c.placingStep) {
            EXPECT_EQ(d.methodID, 1) << "the full house comes first";
        } else {
            EXPECT_GE(d.methodID, 9);
        }
    }
}

// Builds a valid solution for a board of any of these box shapes. Each row shifts by a box width,
// and each new band by one more: on 6x6 with boxes of 2 by 3 the rows start 123456, 456123,
// 234561.
int PatternDigit(int n, int boxRows, int boxCols, int r, int c) { return (r * boxCols + r / boxRows + c) % n + 1; }

std::string BoardChars(const std::vector<int>& digits) {
    std::string s;
    // Values above 9 go on with letters, 10 as A up to 16 as G, and an open cell is 0.
    for (int d : digits) s += static_cast<char>(d <= 9 ? '0' + d : 'A' + d - 10);
    return s;
}

TEST(HintFlow, FillHintsWhereTechniqueHintsDoNotApply) {
    struct Case {
        const char* name;
        int n, boxRows, boxCols;
        bool mistakeLimit, hintSetting;
    };
    const Case cases[] = {
        {"6x6 board", 6, 2, 3, true, true},
        {"16x16 board", 16, 4, 4, true, true},
        {"9x9 with the mistake limit off", 9, 3, 3, false, true},
        {"9x9 with technique hints off", 9, 3, 3, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<int> answer;
        for (int r = 0; r < c.n; ++r)
            for (int col = 0; col < c.n; ++col) answer.push_back(PatternDigit(c.n, c.boxRows, c.boxCols, r, col));
        std::vector<int> givens = answer;
        for (int k = 0; k < c.n; ++k) givens[static_cast<std::size_t>(k)] = 0;  // the first row is open
        HintWorld world;
        MgrSetting::Instance().MistakeLimit(c.mistakeLimit);
        MgrSetting::Instance().Hint(c.hintSetting);
        world.Start(BoardChars(givens), BoardChars(answer));
        EXPECT_FALSE(world.flow->UseTechniqueHints());
        // A cell inside the open first row, where the pattern puts column + 1: cell 3 holds 4 on
        // 6x6, cell 8 holds 9 on 16x16 and cell 4 holds 5 on 9x9. The next cell is open too, which
        // the second press relies on.
        const int cell = c.n / 2;
        world.board->Select(cell);

        const HintDisplay& d = world.flow->OnHintBtnClick();
        EXPECT_EQ(d.kind, HintKind::Fill);
        EXPECT_FALSE(world.flow->Showing()) << "a fill hint has no panel";
        EXPECT_EQ(d.fillCell, cell);
        EXPECT_EQ(world.board->Digit(cell), answer[static_cast<std::size_t>(cell)]);
        EXPECT_TRUE(world.board->IsGiven(cell)) << "the answer goes in as a given";
        EXPECT_EQ(world.spent, 1);
        EXPECT_EQ(world.fillCounted, 1);
        for (int k = 0; k < c.n; ++k) {
            if (k == cell) continue;
            EXPECT_EQ(world.board->Digit(k), 0) << "cell " << k;
        }

        // The selection hidden: counted, but nothing placed and nothing spent.
        world.board->Select(cell + 1, false);
        const HintDisplay& hidden = world.flow->OnHintBtnClick();
        EXPECT_EQ(hidden.kind, HintKind::Fill);
        EXPECT_EQ(hidden.fillCell, -1);
        EXPECT_EQ(world.board->Digit(cell + 1), 0);
        EXPECT_EQ(world.spent, 1);
        EXPECT_EQ(world.fillCounted, 2);
    }
}

TEST(HintFlow, NoHintLeftOpensThePurchaseAndChangesNothing) {
    for (bool technique : {true, false}) {
        SCOPED_TRACE(technique ? "technique hints on" : "technique hints off");
        HintWorld world;
        MgrSetting::Instance().Hint(technique);
        world.Start(kGivens, kAnswer);
        PlacePlayerDigits(world, kPlayer);
        world.board->Select(0);
        world.hintsLeft = 0;
        world.spent = 0;
        // Digits and notes are joined into one text, so a single comparison at the end covers
        // both. The selected cell 0 holds a digit that is already right.
        const std::string before = hinttest::DigitsText(*world.board) + hinttest::NotesText(*world.board);
        const HintDisplay& d = world.flow->OnHintBtnClick();
        EXPECT_EQ(d.kind, HintKind::Purchase);
        EXPECT_EQ(world.purchaseOpened, 1);
        EXPECT_EQ(world.spent, 0);
        EXPECT_EQ(world.fillCounted, 0);
        EXPECT_FALSE(world.flow->Showing());
        // No panel was opened, so there is nothing to end, and the call must report that without
        // touching the board.
        EXPECT_FALSE(world.flow->EndHintDisplay());
        EXPECT_EQ(hinttest::DigitsText(*world.board) + hinttest::NotesText(*world.board), before);
    }
}

}  // namespace
}  // namespace sudoku
