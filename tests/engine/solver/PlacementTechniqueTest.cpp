// Fixtures for the placement techniques, the bivalue grave, the avoidable rectangle and the
// bookkeeping of both solvers. Boards are a fixed valid grid with a few cells emptied, so
// every placed digit agrees with the answer.
#include "engine/solver/HintSolver.h"
#include "engine/solver/TechniqueSolver.h"
#include "HintSummary.h"
#include "SolverFixtures.h"

#include "runtime/log/Log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace sudoku {
namespace {

using testing::HintSummary;
using testing::LiveBoard;
using testing::PatternGrid;

// Sets each listed (row, column) of the solved pattern grid to 0, the mark for an empty cell.
// Cells are stored row by row, so on 9x9 the hole (1,1) is index 1 * 9 + 1 = 10, the form in which
// later tests name cells.
std::vector<int> WithHoles(BoardGeometry g, std::initializer_list<std::pair<int, int>> holes) {
    std::vector<int> b = PatternGrid(g);
    for (auto [r, c] : holes) b[r * g.N + c] = 0;
    return b;
}

// One board and one technique, tried on both solvers. The two texts count differently: the grading
// record numbers rows and columns from 1, the hint from 0, so "A07 (5,5)" and "7 (4,4)=9" mean the
// same cell. An empty text doubles as the expectation that nothing is found, except on 6x6, where
// the hint text is not looked at.
struct PlacementCase {
    const char* name;
    BoardGeometry geometry;
    std::vector<std::pair<int, int>> holes;
    int technique;
    std::string record;  // "" when it must not fire
    std::string hint;    // 9x9 only; "" when it must not fire
};

std::vector<PlacementCase> PlacementCases() {
    const BoardGeometry nine = BoardGeometry::Nine(), six = BoardGeometry::Six();
    // The number in each name adds up the filled cells in the row, the column and the box of
    // (4,4), so a cell lying in two of these units counts twice. Here that gives 6 + 6 + 6 = 18.
    // The next list keeps (4,1) filled for 7 + 6 + 6 = 19, and the one after it gives 3 + 4 + 6 =
    // 13.
    const std::vector<std::pair<int, int>> visible18 = {{4, 0}, {4, 1}, {0, 4}, {1, 4}, {3, 5}, {5, 3}, {4, 4}};
    const std::vector<std::pair<int, int>> visible19 = {{4, 0}, {0, 4}, {1, 4}, {3, 5}, {5, 3}, {4, 4}};
    const std::vector<std::pair<int, int>> visible13 = {{4, 0}, {4, 1}, {4, 2}, {4, 6}, {4, 7}, {0, 4},
                                                         {1, 4}, {7, 4}, {8, 4}, {3, 5}, {5, 3}, {4, 4}};
    // Row 4 keeps four digits, column 4 four and box 4 two (two of them shared): ten around
    // (4,4), which still sees every digit but 9.
    std::vector<std::pair<int, int>> visible10 = {{0, 4}, {1, 4}, {3, 4}, {6, 4}, {3, 3}, {3, 5}, {5, 3}, {5, 5}};
    // Empties (4,4) to (4,8). The finished board serves three bands of digit counts: (4,4) has 10,
    // (3,5) has 6 + 6 + 2 = 14 and (3,3) has 6 + 7 + 2 = 15, which is why techniques 7, 5 and 3
    // each land on a different cell.
    for (int c = 4; c < 9; ++c) visible10.push_back({4, c});
    // In the line single cases column 0 lacks 5 and 6, at (4,0) and (7,0). Box 6 has its 5 at
    // (6,2), which rules 5 out at (7,0) and leaves (4,0). While (1,1) stays filled, box 0 holds a
    // 5 as well; techniques 4 and 8 want one such box and find nothing, but technique 6 still
    // works from the 5 in row 7.
    return {
        {"visible single with 10 digits around", nine, visible10, 7, "A07 (5,5)  fill:9", "7 (4,4)=9"},
        {"visible single with 14 digits around", nine, visible10, 5, "A05 (4,6)  fill:7", "5 (3,5)=7"},
        {"visible single with 15 digits around", nine, visible10, 3, "A03(4,4)  fill:5", "3 (3,3)=5"},
        {"full house: the row before the column and box of the same number", nine, {{4, 4}}, 1, "A01 (5,5) Row fill:9",
         "1 (4,4)=9 unit0,4"},
        {"full house: a box with a lower number comes first", nine, {{1, 4}, {1, 0}, {2, 0}, {4, 4}}, 1,
         "A01 (2,5) Square fill:8", "1 (1,4)=8 unit2,1"},
        {"full house: no unit with one empty cell", nine, {{0, 0}, {0, 1}, {1, 0}, {1, 1}}, 1, "", ""},
        {"hatching on 2x3 boxes: band box 1, stack boxes 2 and 4", six, {{0, 0}, {0, 1}, {1, 2}}, 2, "A02 (1,1)  fill:1", ""},
        {"hatching from a row and a column", nine, {{0, 0}, {0, 1}, {1, 1}, {2, 2}}, 2, "A02 (1,1)  fill:1",
         "2 (0,0)=1 rows[2,1] cols[2,1]"},
        {"line single by box: one box of the stack holds 5", nine, {{1, 1}, {4, 0}, {7, 0}}, 4, "A04 (5,1) ref square6 fill:5",
         "4 (4,0)=5 line1,0 box6 ref(6,2)"},
        {"line single by box: 5 in two boxes of the stack", nine, {{4, 0}, {7, 0}}, 4, "", ""},
        {"line single by lines decides what two boxes do not", nine, {{4, 0}, {7, 0}}, 6, "A06 (5,1) fill:5",
         "6 (4,0)=5 line1,0 cross0[7]"},
        {"line single by box and lines", nine, {{1, 1}, {4, 0}, {7, 0}}, 8, "A08 (5,1) fill:5",
         "8 (4,0)=5 line1,0 box6 ref(6,2) cross0[7]"},
        {"line single by box and lines needs one box", nine, {{4, 0}, {7, 0}}, 8, "", ""},
        {"visible single with 18 digits around, busier cells passed over", nine, visible18, 3, "A03(5,5)  fill:9",
         "3 (4,4)=9"},
        {"visible single 18 is not one of 11 to 14", nine, visible18, 5, "", ""},
        {"visible single 18 is not one of 8 to 10", nine, visible18, 7, "", ""},
        {"visible single with 19 digits around: 15 to 18 passes", nine, visible19, 3, "", ""},
        {"visible single with 19 digits around: 11 to 14 passes", nine, visible19, 5, "", ""},
        {"visible single with 19 digits around: 8 to 10 passes", nine, visible19, 7, "", ""},
        {"naked single takes the first cell in order", nine, visible19, 9, "A09 (1,5) fill:5", "9 (0,4)=5"},
        {"visible single with 13 digits around", nine, visible13, 5, "A05 (5,5)  fill:9", "5 (4,4)=9"},
        {"visible single: 15 to 18 finds an earlier cell", nine, visible13, 3, "A03(5,1)  fill:5", "3 (4,0)=5"},
    };
}

// The grading solver works in the very vector given to LoadPuzzle, so the digit it places is read
// back from board. A technique that fires must lower the number of empty cells by exactly one, and
// one that does not must leave it as it was.
TEST(PlacementTechniqueTest, GradingFormFillsTheAnswerAndWritesItsLine) {
    for (const PlacementCase& tc : PlacementCases()) {
        std::vector<int> board = PatternGrid(tc.geometry);
        for (auto [r, c] : tc.holes) board[r * tc.geometry.N + c] = 0;
        const std::vector<int> answer = PatternGrid(tc.geometry);
        TechniqueSolver solver;
        solver.SetShowRecord(false);
        solver.SetGeometry(tc.geometry);
        solver.SetAnswer(answer);
        solver.LoadPuzzle(board);
        const int holes = solver.RestCount();
        const bool fired = solver.RunTechnique(tc.technique) > 0;
        EXPECT_EQ(fired, !tc.record.empty()) << tc.name;
        EXPECT_EQ(solver.RestCount(), holes - (fired ? 1 : 0)) << tc.name;
        // back() needs at least one line in the list, so the record is read only after a step was
        // taken.
        if (fired) {
            EXPECT_EQ(solver.GetSolutionInfo().back(), tc.record) << tc.name;
        }
        for (int k = 0; k < tc.geometry.N * tc.geometry.N; ++k) {
            // Cells still empty hold 0 and are passed over. Every digit on the board, the new one
            // included, has to match the answer.
            if (board[k]) {
                EXPECT_EQ(board[k], answer[k]) << tc.name;
            }
        }
    }
}

// The hint solver reads a bound LiveBoard and reports its step instead of playing it, so the shown
// digits must equal the givens afterwards. LiveBoard has 81 cells, hence the skipped 6x6 case.
// BindTo has to come before LoadPuzzle, which takes no board of its own.
TEST(PlacementTechniqueTest, HintFormReportsTheSameCell) {
    for (const PlacementCase& tc : PlacementCases()) {
        if (tc.geometry.N != 9) continue;
        std::vector<int> givens = PatternGrid(tc.geometry);
        for (auto [r, c] : tc.holes) givens[r * 9 + c] = 0;
        LiveBoard board = LiveBoard::FromPuzzle(givens, PatternGrid(tc.geometry));
        HintSolver hints;
        ASSERT_TRUE(board.BindTo(hints));
        hints.LoadPuzzle();
        const bool fired = hints.RunTechnique(tc.technique) > 0;
        EXPECT_EQ(fired, !tc.hint.empty()) << tc.name;
        if (fired) {
            EXPECT_EQ(HintSummary(*hints.LastHint()), tc.hint) << tc.name;
        }
        EXPECT_EQ(std::vector<int>(board.shown.begin(), board.shown.end()), givens) << tc.name << ": the board is untouched";
    }
}

// With no digit placed there is nothing to count around a cell, and every candidate is still open
// in every cell, so techniques 1 to 11 must return 0 on all three sizes. The ids 0 and 23 must
// give 0 too instead of failing.
TEST(PlacementTechniqueTest, NothingIsPlacedOnAnEmptyBoard) {
    for (BoardGeometry g : {BoardGeometry::Six(), BoardGeometry::Nine(), BoardGeometry::Sixteen()}) {
        const std::vector<int> answer = PatternGrid(g);
        std::vector<int> board(g.N * g.N, 0);
        TechniqueSolver solver;
        solver.SetShowRecord(false);
        solver.SetGeometry(g);
        solver.SetAnswer(answer);
        solver.LoadPuzzle(board);
        for (int id = 1; id <= 11; ++id) EXPECT_EQ(solver.RunTechnique(id), 0) << g.N << " technique " << id;
        EXPECT_EQ(solver.RunTechnique(0), 0);
        EXPECT_EQ(solver.RunTechnique(23), 0);
        EXPECT_EQ(solver.RestCount(), g.N * g.N);
    }
}

TEST(PlacementTechniqueTest, HatchingPutsCellsBackIntoFreedSlots) {
    // Cells 20, 10 and 1 leave box 0 in this order and come back last-freed-first; the
    // filled cell 0 then leaves, so the box enumerates them reversed.
    const std::vector<int> answer = PatternGrid(BoardGeometry::Nine());
    std::vector<int> board = WithHoles(BoardGeometry::Nine(), {{0, 0}, {0, 1}, {1, 1}, {2, 2}});
    TechniqueSolver solver;
    solver.SetShowRecord(false);
    // There is no SetGeometry call here: the 81 cells rely on the solver starting out as 9x9.
    solver.SetAnswer(answer);
    solver.LoadPuzzle(board);
    ASSERT_TRUE(solver.HatchBox());
    std::vector<int> order;
    // The slots began as 0, 1, 10, 20. Cell 20 returns into the slot of 1, cell 10 into its own
    // and cell 1 into the slot of 20, and then 0 leaves. Had the cells been tested without being
    // taken out, the order would be 1, 10, 20, and code that stops at the first cell of the box
    // would pick another one.
    solver.BoxEmptyCells(0).ForEach([&](int k) { order.push_back(k); });
    EXPECT_EQ(order, (std::vector<int>{20, 10, 1}));
}

// Starts from an empty board with all nine candidates in each cell and strikes candidates until
// some digit has a single place left in a unit. That digit locates the cell, but what gets filled
// is the answer of the cell, so the two may differ.
TEST(PlacementTechniqueTest, HiddenSinglesFromNotes) {
    struct Case {
        const char* name;
        int technique;
        std::vector<std::pair<int, std::vector<int>>> remove;  // cells losing these candidates
        std::string record;
        std::string hint;
    };
    std::vector<Case> cases = {
        {"hidden single in box 0 places the answer, not the candidate", 10, {}, "A10 (2,2) fill:5", "10 (1,1)=5 unit2"},
        {"of two hidden singles in a row, the one in the freed slot wins", 11, {}, "A11 (1,2) fill:2", "11 (0,1)=2 unit0"},
        {"a row's hidden single comes before a column's", 11, {}, "A11 (6,9) fill:7", "11 (5,8)=7 unit0"},
        {"a column's hidden single", 11, {}, "A11 (3,1) fill:7", "11 (2,0)=7 unit1"},
        {"no hidden single in any box", 10, {}, "", ""},
    };
    // The remove lists are filled by index, so the order of the cases above matters. Here every
    // cell of box 0 except cell 10 loses 3. That leaves (1,1) as the one place for 3, and the step
    // must still fill 5, the answer there.
    for (int k : {0, 1, 2, 9, 11, 18, 19, 20}) cases[0].remove.push_back({k, {3}});
    // Leaves {1, 2} in cell 0 and {1, 3} in cell 1; the next line takes 1 to 3 from the rest of
    // the row. Now 2 and 3 are both hidden singles. Going along the row, the second 1 drops out
    // the first and frees its slot, 3 moves in and is met before 2, so the step lands on (0,1),
    // whose answer is 2.
    cases[1].remove = {{0, {3, 4, 5, 6, 7, 8, 9}}, {1, {2, 4, 5, 6, 7, 8, 9}}};
    for (int k = 2; k < 9; ++k) cases[1].remove.push_back({k, {1, 2, 3}});
    // Column 0 keeps 3 in row 2 alone, and the next line makes (5,8) the last place for 7 in row
    // 5. Either would give a step, so this case pins that the row wins. The case after it has the
    // column part alone and lands on (2,0).
    for (int r : {0, 1, 3, 4, 5, 6, 7, 8}) cases[2].remove.push_back({r * 9, {3}});
    for (int c = 0; c < 8; ++c) cases[2].remove.push_back({45 + c, {7}});
    for (int r : {0, 1, 3, 4, 5, 6, 7, 8}) cases[3].remove.push_back({r * 9, {3}});
    const std::vector<int> answer = PatternGrid(BoardGeometry::Nine());
    for (const Case& tc : cases) {
        TechniqueSolver solver;
        solver.SetShowRecord(false);
        std::vector<int> board(81, 0);
        solver.SetAnswer(answer);
        solver.LoadPuzzle(board);
        LiveBoard live;
        for (int k = 0; k < 81; ++k) {
            live.answer[k] = answer[k];
            for (int d = 1; d <= 9; ++d) live.notes[k].Add(d);
        }
        for (const auto& [cell, digits] : tc.remove)
            for (int d : digits) {
                // Each solver has its own notes, so both lose the same candidates: the grading
                // solver after LoadPuzzle, the live board before it is bound.
                solver.MutableAdvancedNotes(cell).Remove(d);
                live.notes[cell].Remove(d);
            }
        EXPECT_EQ(solver.RunTechnique(tc.technique) > 0, !tc.record.empty()) << tc.name;
        if (!tc.record.empty()) {
            EXPECT_EQ(solver.GetSolutionInfo().back(), tc.record) << tc.name;
        }
        HintSolver hints;
        ASSERT_TRUE(live.BindTo(hints));
        hints.LoadPuzzle();
        EXPECT_EQ(hints.RunTechnique(tc.technique) > 0, !tc.hint.empty()) << tc.name;
        if (!tc.hint.empty()) {
            EXPECT_EQ(HintSummary(*hints.LastHint()), tc.hint) << tc.name;
        }
    }
}

// Cell 0 keeps the single note 6 although its answer is 1: the lone note locates the cell, but the
// hint must name 1. FindHint is called here without a LoadPuzzle before it, unlike RunTechnique in
// the other tests.
TEST(PlacementTechniqueTest, NakedSingleHintGivesTheAnswerWhateverTheNote) {
    LiveBoard live;
    const std::vector<int> answer = PatternGrid(BoardGeometry::Nine());
    for (int k = 0; k < 81; ++k) {
        live.answer[k] = answer[k];
        for (int d = 1; d <= 9; ++d) live.notes[k].Add(d);
    }
    live.notes[0].Clear();
    live.notes[0].Add(6);
    HintSolver hints;
    ASSERT_TRUE(live.BindTo(hints));
    // An existing record with an id of its own, so that a failed search which replaced the pointer
    // would be noticed.
    std::shared_ptr<HintOperation> hint = std::make_shared<HintOperation>(99);
    const HintOperation* before = hint.get();
    // Nothing on an empty board can be found without candidates: the record stays unset.
    EXPECT_FALSE(hints.FindHint(1, 8, hint));
    EXPECT_EQ(hint.get(), before);
    ASSERT_TRUE(hints.FindHint(9, 22, hint));
    EXPECT_EQ(HintSummary(*hint), "9 (0,0)=1");
}

// Bivalue grave plus one: every empty cell has two candidates but one with three.
struct BugCase {
    const char* name;
    std::vector<std::vector<int>> notes;  // cells 0, 1, 9, 10
    bool fires;
};

// In the firing case 1, 2 and 4 each stand in three of the four empty cells of box 0, and 1 is
// expected at (0,0). In the last case 1 stands in two cells, 2 in three and 4 in four, so the
// count points to 2; the answer is 1, and no step may be taken. The cases between break the shape
// of one cell with three candidates among cells with two.
TEST(PlacementTechniqueTest, BivalueGravePlusOne) {
    const std::vector<BugCase> cases = {
        {"the digit seen three times in the box is the answer", {{1, 2, 4}, {1, 2}, {1, 4}, {2, 4}}, true},
        {"two cells with three candidates", {{1, 2, 4}, {1, 2, 3}, {1, 4}, {2, 4}}, false},
        {"a cell with one candidate", {{1, 2, 4}, {1}, {1, 4}, {2, 4}}, false},
        {"a cell with four candidates", {{1, 2, 4}, {1, 2, 5, 6}, {1, 4}, {2, 4}}, false},
        {"an empty cell without notes", {{1, 2, 4}, {}, {1, 4}, {2, 4}}, false},
        {"no cell with three candidates", {{1, 2}, {1, 2}, {1, 4}, {2, 4}}, false},
        {"the digit disagrees with the answer: no step", {{1, 2, 4}, {2, 4}, {2, 4}, {1, 4}}, false},
    };
    const std::vector<int> answer = PatternGrid(BoardGeometry::Nine());
    const std::vector<int> cells = {0, 1, 9, 10};
    for (const BugCase& tc : cases) {
        std::vector<int> board = WithHoles(BoardGeometry::Nine(), {{0, 0}, {0, 1}, {1, 0}, {1, 1}});
        TechniqueSolver solver;
        solver.SetShowRecord(false);
        solver.SetAnswer(answer);
        solver.LoadPuzzle(board);
        LiveBoard live = LiveBoard::FromPuzzle(board, answer);
        for (std::size_t i = 0; i < cells.size(); ++i) {
            solver.MutableAdvancedNotes(cells[i]).Clear();
            live.notes[cells[i]].Clear();
            for (int d : tc.notes[i]) solver.MutableAdvancedNotes(cells[i]).Add(d), live.notes[cells[i]].Add(d);
        }
        EXPECT_EQ(solver.BivalueGravePlusOne(), tc.fires) << tc.name;
        if (tc.fires) {
            EXPECT_EQ(solver.GetSolutionInfo().back(), "A19  [ BUG+1 ] (1,1) fill:1") << tc.name;
            EXPECT_EQ(board[0], 1);
        } else {
            EXPECT_EQ(board[0], 0) << tc.name;
        }
        HintSolver hints;
        ASSERT_TRUE(live.BindTo(hints));
        hints.LoadPuzzle();
        EXPECT_EQ(hints.BivalueGravePlusOne(), tc.fires) << tc.name;
        if (tc.fires) {
            EXPECT_EQ(HintSummary(*hints.LastHint()), "19 (0,0)=1 others[2,4]");
        }
    }
}

TEST(PlacementTechniqueTest, BivalueGraveDisagreeingWithTheAnswerIsLoggedAndSkipped) {
    std::vector<std::string> errors;
    // Collects lines of level Error alone. emplace_back builds a string of its own from the view,
    // so the text can still be read after the logging call has returned.
    const int observer = runtime::log::addObserver([&](runtime::LogLevel level, std::string_view line) {
        if (level == runtime::LogLevel::Error) errors.emplace_back(line);
    });
    const std::vector<int> answer = PatternGrid(BoardGeometry::Nine());
    std::vector<int> givens = WithHoles(BoardGeometry::Nine(), {{0, 0}, {0, 1}, {1, 0}, {1, 1}});
    LiveBoard live = LiveBoard::FromPuzzle(givens, answer);
    const std::vector<std::vector<int>> notes = {{1, 2, 4}, {2, 4}, {2, 4}, {1, 4}};
    const std::vector<int> cells = {0, 1, 9, 10};
    for (std::size_t i = 0; i < 4; ++i) {
        live.notes[cells[i]].Clear();
        for (int d : notes[i]) live.notes[cells[i]].Add(d);
    }
    HintSolver hints;
    ASSERT_TRUE(live.BindTo(hints));
    std::shared_ptr<HintOperation> hint;
    // The search goes on past the bad step to the techniques after it.
    const bool found = hints.FindHint(19, 19, hint);
    // The observer holds a reference to errors, so it is removed before the checks, where a
    // failing ASSERT_EQ would leave the test.
    runtime::log::removeObserver(observer);
    EXPECT_FALSE(found);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("BUG+1 at (0,0) points to 2 but the answer is 1"), std::string::npos) << errors[0];
}

// The corners (0,0)=1, (0,3)=4 and (1,0)=4 need just a 1 at (1,3) to form a rectangle whose 1s and
// 4s could be swapped for a second solution, so 1 is struck there. This holds for solved cells
// only: a given cannot be swapped. The step removes a note and places no digit.
TEST(PlacementTechniqueTest, AvoidableRectangleOfSolvedCells) {
    const std::vector<int> answer = PatternGrid(BoardGeometry::Nine());
    struct Case {
        const char* name;
        bool cornerGiven;  // (1,0) is a given rather than solved
        bool fires;
    };
    for (const Case tc : {Case{"three solved corners", false, true}, Case{"a given corner never takes part", true, false}}) {
        // (1,6) and (2,3) hold the 1 of row 1 and the 1 of column 3 and box 1. They are emptied so
        // that 1 stays a candidate at (1,3), cell 12, without which there would be nothing to
        // remove.
        std::vector<int> board = WithHoles(BoardGeometry::Nine(), {{0, 0}, {0, 3}, {1, 3}, {1, 6}, {2, 3}});
        if (!tc.cornerGiven) board[9] = 0;
        TechniqueSolver solver;
        solver.SetShowRecord(false);
        solver.SetAnswer(answer);
        solver.LoadPuzzle(board);
        // Filling after LoadPuzzle is what makes these corners solved cells; a digit already on
        // the board at loading, like (1,0) in the second case, counts as a given.
        solver.FillCell(0, 0, 1);
        solver.FillCell(0, 3, 4);
        if (!tc.cornerGiven) solver.FillCell(1, 0, 4);
        ASSERT_TRUE(solver.AdvancedNotes(12).Contains(1));
        EXPECT_EQ(solver.AvoidableRectangle(), tc.fires) << tc.name;
        if (tc.fires) {
            EXPECT_EQ(solver.GetSolutionInfo().back(), "A21 1,4 ref(0,0) (0,3) (1,0) removeNote:1 at(1,3)");
            EXPECT_FALSE(solver.AdvancedNotes(12).Contains(1));
        }
    }
    // The hint form reads the player's correct digits; a wrong digit is no solved corner.
    for (const int shown10 : {4, 7}) {
        std::vector<int> givens = WithHoles(BoardGeometry::Nine(), {{1, 3}, {1, 6}, {2, 3}});
        LiveBoard live = LiveBoard::FromPuzzle(givens, answer);
        // Clearing the given flag turns the three corners into digits entered by the player. The
        // digit shown at (1,0) is then 4, which is correct, or 7, which is wrong and must stop the
        // step.
        for (int k : {0, 3, 9}) live.given[k] = false;
        live.shown[9] = shown10;
        live.FillAllNotes();
        HintSolver hints;
        ASSERT_TRUE(live.BindTo(hints));
        hints.LoadPuzzle();
        const bool fired = hints.AvoidableRectangle();
        EXPECT_EQ(fired, shown10 == 4);
        if (fired) {
            EXPECT_EQ(HintSummary(*hints.LastHint()), "21 (1,3) refs[0,3,9] digit1 other4");
        }
    }
}

}  // namespace
}  // namespace sudoku
