// Pencil-mark fixtures for the elimination techniques, on an empty 9x9 board whose
// candidates are all digits except where a case says otherwise. Each case runs in both
// solvers: the grading form must apply the step and write its line, the hint form must
// report the same step and leave the notes alone.
#include "engine/solver/HintSolver.h"
#include "engine/solver/TechniqueSolver.h"
#include "HintSummary.h"
#include "SolverFixtures.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace sudoku {
namespace {

using testing::HintSummary;
using testing::List;
using testing::LiveBoard;
using testing::PatternGrid;

using Notes = std::vector<std::pair<int, std::vector<int>>>;

// Digits come out in ascending order, so AllBut({5}) gives 1,2,3,4,6,7,8,9 and AllBut({}) gives
// all nine. The order counts, because candidate lists are compared element by element.
std::vector<int> AllBut(std::initializer_list<int> out) {
    std::vector<int> v;
    for (int d = 1; d <= 9; ++d)
        if (std::find(out.begin(), out.end(), d) == out.end()) v.push_back(d);
    return v;
}

// The same candidates for several cells.
void Same(Notes& n, std::initializer_list<int> cells, const std::vector<int>& digits) {
    for (int k : cells) n.push_back({k, digits});
}

// One fixture, run by both table tests. The expected record and hint are kept apart because the
// two forms need not agree: one XY-Wing case below is graded but gives no hint.
struct Case {
    const char* name;
    int technique;
    Notes notes;                // cell -> candidates, in slot order
    std::string record;         // "" when the technique must not fire
    std::string hint;           // "" when the hint form must not fire
    // Only the cells listed here are checked. The hint test ignores this field and compares all 81
    // cells with their earlier state.
    Notes after;                // grading form: candidates afterwards
};

// Replaces the set's contents, so the last entry wins if a fixture lists a cell twice. Digits are
// added in list order, which fixes the enumeration order: {6, 4} and {4, 6} are different
// fixtures.
void SetNotes(DigitSet& set, const std::vector<int>& digits) {
    set.Clear();
    for (int d : digits) set.Add(d);
}

std::vector<int> Digits(const DigitSet& s) {
    std::vector<int> v;
    s.ForEach([&](int d) { v.push_back(d); });
    return v;
}

// Cells are numbered row * 9 + column, so 28 is row 3, column 1. Hint texts write a line as
// type,index, with type 0 for a row and 1 for a column. Record strings are matched exactly,
// spelling and spacing included.
std::vector<Case> Cases() {
    std::vector<Case> cases;
    // Expected for cells the fixture never wrote to, which shows both that loading gave them nine
    // candidates and that the step did not reach them.
    const std::vector<int> full = AllBut({});
    // ---- 12 Pointing
    {
        Case c{"pointing: 5 of box 0 in row 0", 12, {}, "B12 ref suqare0 deleteRow0 delete note5", "12 box0 line0,0 digit5", {}};
        Same(c.notes, {9, 10, 11, 18, 19, 20}, AllBut({5}));
        c.after = {{3, AllBut({5})}, {8, AllBut({5})}, {0, full}, {9, AllBut({5})}};
        cases.push_back(c);
    }
    {
        Case c{"pointing: 5 of box 0 in column 1", 12, {}, "B12 ref suqare0 deleteCol1 delete note5", "12 box0 line1,1 digit5", {}};
        Same(c.notes, {0, 2, 9, 11, 18, 20}, AllBut({5}));
        c.after = {{28, AllBut({5})}, {73, AllBut({5})}, {3, full}};
        cases.push_back(c);
    }
    {
        Case c{"pointing: one cell is tried as a row first", 12, {}, "B12 ref suqare0 deleteRow0 delete note5", "12 box0 line0,0 digit5", {}};
        Same(c.notes, {1, 2, 9, 10, 11, 18, 19, 20}, AllBut({5}));
        c.after = {{4, AllBut({5})}, {36, full}};
        cases.push_back(c);
    }
    {
        // Cell 0 is the only 5 in box 0, which confines it to row 0 and column 0 at once. The row
        // has no other 5 to remove, so the search must go on to the column, where cell 36 loses
        // its 5.
        Case c{"pointing: one cell whose row has no other 5 clears the column", 12, {}, "B12 ref suqare0 deleteCol0 delete note5",
               "12 box0 line1,0 digit5", {}};
        Same(c.notes, {1, 2, 9, 10, 11, 18, 19, 20, 3, 4, 5, 6, 7, 8}, AllBut({5}));
        c.after = {{36, AllBut({5})}, {0, full}};
        cases.push_back(c);
    }
    {
        // 5 sits at cells 0 and 1, so only row 0 confines it, and cells 3 to 8 have none. A
        // pattern that removes nothing must not count as a step, or a caller that repeats until no
        // step is made would never stop.
        Case c{"pointing: confined 5 with nothing to clear gives no step", 12, {}, "", "", {}};
        Same(c.notes, {2, 9, 10, 11, 18, 19, 20, 3, 4, 5, 6, 7, 8}, AllBut({5}));
        cases.push_back(c);
    }
    // ---- 13 Claiming
    {
        // The reverse of pointing: 7 in row 4 is left only at 36, 37 and 38, all in box 3, so the
        // box's other cells lose it.
        Case c{"claiming: 7 of row 4 in box 3", 13, {}, "B13 refRow4 exclude suqare3 delete note7", "13 line0,4 box3 digit7", {}};
        Same(c.notes, {39, 40, 41, 42, 43, 44}, AllBut({7}));
        c.after = {{27, AllBut({7})}, {47, AllBut({7})}, {36, full}};
        cases.push_back(c);
    }
    {
        Case c{"claiming: a row step for 8 comes before a column step for 2", 13, {}, "B13 refRow4 exclude suqare3 delete note8",
               "13 line0,4 box3 digit8", {}};
        Same(c.notes, {39, 40, 41, 42, 43, 44}, AllBut({8}));
        Same(c.notes, {6, 15, 24, 33, 51}, AllBut({2}));
        c.after = {{27, AllBut({8})}, {60, full}};
        cases.push_back(c);
    }
    {
        Case c{"claiming: the box holds 7 nowhere else", 13, {}, "", "", {}};
        Same(c.notes, {39, 40, 41, 42, 43, 44, 27, 28, 29, 45, 46, 47}, AllBut({7}));
        cases.push_back(c);
    }
    // ---- 14 Naked pair
    {
        Case c{"naked pair in row 0", 14, {{0, {3, 7}}, {5, {3, 7}}}, "B14 refRow 0 ref(0,0),(0,5) delete note3,7",
               "14 unit0,0 cells[0,5] digits[3,7]", {{1, AllBut({3, 7})}, {9, full}}};
        cases.push_back(c);
    }
    {
        // Cells 0 and 1 hold 3,7, but the rest of row 0 has neither, so the search must pass on to
        // the 1,2 pair at 4 and 6. The first pair could still clear box 0, so this also pins that
        // the row's pairs come first.
        Case c{"naked pair with nothing to remove, a later pair is found", 14, {}, "B14 refRow 0 ref(0,4),(0,6) delete note1,2",
               "14 unit0,0 cells[4,6] digits[1,2]", {}};
        Same(c.notes, {2, 3, 5, 7, 8}, AllBut({3, 7}));
        c.notes.push_back({0, {3, 7}});
        c.notes.push_back({1, {3, 7}});
        c.notes.push_back({4, {1, 2}});
        c.notes.push_back({6, {1, 2}});
        c.after = {{2, AllBut({1, 2, 3, 7})}, {0, {3, 7}}};
        cases.push_back(c);
    }
    {
        Case c{"naked pair with nothing to remove", 14, {{0, {3, 7}}, {5, {3, 7}}}, "", "", {}};
        Same(c.notes, {1, 2, 3, 4, 6, 7, 8}, AllBut({3, 7}));
        cases.push_back(c);
    }
    // ---- 15 Naked triple
    {
        Case c{"naked triple of three bivalue cells", 15, {{18, {1, 2}}, {21, {2, 3}}, {24, {1, 3}}},
               "B15 refRow 2 ref(2,0),(2,3),(2,6) delete note1,2,3", "15 unit0,2 cells[18,21,24] digits[1,2,3]",
               {{19, AllBut({1, 2, 3})}, {27, full}}};
        cases.push_back(c);
    }
    {
        // The union grows cell by cell: 6,4 from cell 18, then 5 from cell 19, and cell 20 adds
        // nothing. Hence 6,4,5 and not 4,5,6.
        Case c{"naked triple digits in the union's slot order", 15, {{18, {6, 4}}, {19, {4, 5}}, {20, {5, 6}}},
               "B15 refRow 2 ref(2,0),(2,1),(2,2) delete note6,4,5", "15 unit0,2 cells[18,19,20] digits[6,4,5]",
               {{21, AllBut({4, 5, 6})}}};
        cases.push_back(c);
    }
    {
        Case c{"two cells of two or three candidates make no triple", 15, {{18, {1, 2}}, {21, {1, 2, 3}}}, "", "", {}};
        cases.push_back(c);
    }
    // ---- 16 Hidden pair
    {
        // 4 and 8 are left only at cells 28 and 33, which drop their other seven digits. Both
        // texts and the resulting sets list 8 before 4, although the cells started in ascending
        // order.
        Case c{"hidden pair 4 and 8 in row 3", 16, {}, "B16 refRow 3 ref(3,1),(3,6) rest note8,4", "16 unit0,3 cells[28,33] digits[8,4]",
               {{28, {8, 4}}, {33, {8, 4}}, {27, AllBut({4, 8})}}};
        Same(c.notes, {27, 29, 30, 31, 32, 34, 35}, AllBut({4, 8}));
        cases.push_back(c);
    }
    {
        // Cell 28 needs no change and keeps its order 4,8, while 33 ends as 8,4. The grading line
        // reads 4,8 and the hint 8,4, so the two texts need not share a digit order.
        Case c{"hidden pair whose first cell already holds just the pair", 16, {{28, {4, 8}}}, "B16 refRow 3 ref(3,1),(3,6) rest note4,8",
               "16 unit0,3 cells[28,33] digits[8,4]", {{28, {4, 8}}, {33, {8, 4}}}};
        Same(c.notes, {27, 29, 30, 31, 32, 34, 35}, AllBut({4, 8}));
        cases.push_back(c);
    }
    {
        Case c{"hidden pair that is also a naked pair", 16, {{28, {4, 8}}, {33, {4, 8}}}, "", "", {}};
        Same(c.notes, {27, 29, 30, 31, 32, 34, 35}, AllBut({4, 8}));
        cases.push_back(c);
    }
    // ---- 17 X-Wing
    {
        // Rows 1 and 5 keep 6 only in columns 2 and 7, so two opposite corners must hold it and
        // the rest of both columns loses it. Corner 11 keeps its 6.
        Case c{"x-wing on rows 1 and 5", 17, {}, "B17 Rowref1,5 ref2,7 delete note6", "17 base0[1,5] cross1[2,7] digit6",
               {{2, AllBut({6})}, {34, AllBut({6})}, {11, full}, {0, full}}};
        Same(c.notes, {9, 10, 12, 13, 14, 15, 17, 45, 46, 48, 49, 50, 51, 53}, AllBut({6}));
        cases.push_back(c);
    }
    {
        Case c{"x-wing on columns 1 and 4", 17, {}, "B17 Colref2,7 ref1,4 delete note6", "17 base1[1,4] cross0[2,7] digit6",
               {{18, AllBut({6})}, {71, AllBut({6})}, {19, full}}};
        Same(c.notes, {1, 10, 28, 37, 46, 55, 73, 4, 13, 31, 40, 49, 58, 76}, AllBut({6}));
        cases.push_back(c);
    }
    {
        Case c{"x-wing partner row with a third cell", 17, {}, "", "", {}};
        Same(c.notes, {9, 10, 12, 13, 14, 15, 17, 45, 46, 48, 49, 50, 51}, AllBut({6}));
        cases.push_back(c);
    }
    {
        Case c{"x-wing whose columns hold the digit only in the corners", 17, {}, "", "", {}};
        Same(c.notes, {9, 10, 12, 13, 14, 15, 17, 45, 46, 48, 49, 50, 51, 53}, AllBut({6}));
        Same(c.notes, {2, 20, 29, 38, 56, 65, 74, 7, 25, 34, 43, 61, 70, 79}, AllBut({6}));
        cases.push_back(c);
    }
    // ---- 18 XY-Wing
    {
        // The pivot at cell 0 is 1 or 2, so one of cells 4 and 27 must be 3. Cell 31 sees both and
        // loses 3; cell 13 sees only cell 4 and keeps it.
        Case c{"xy-wing, pincer in the pivot's column", 18, {{0, {1, 2}}, {4, {1, 3}}, {27, {2, 3}}},
               "B18 ref(0,0) (0,4) (3,0) delete note3  refRow", "18 A(0,0) B(0,4) C(3,0) digit3 remove[31] three[1,2,3] box4 line0,0",
               {{31, AllBut({3})}, {13, full}}};
        cases.push_back(c);
    }
    {
        // Two groups see both pincers: 12, 13 and 14 through row 1 and box 1, and 1 and 2 through
        // box 0 and row 0. Cells 9 and 5 see one pincer each and stay full.
        Case c{"xy-wing, pincer in the pivot's box", 18, {{0, {1, 2}}, {4, {1, 3}}, {10, {2, 3}}},
               "B18 ref(0,0) (0,4) (1,1) delete note3  refRow",
               "18 A(0,0) B(0,4) C(1,1) digit3 remove[12,13,14,1,2] three[1,2,3] box1 line0,0",
               {{1, AllBut({3})}, {2, AllBut({3})}, {12, AllBut({3})}, {13, AllBut({3})}, {14, AllBut({3})}, {9, full}, {5, full}}};
        cases.push_back(c);
    }
    {
        Case c{"xy-wing with both pair cells in one box: graded, never hinted", 18, {{0, {1, 2}}, {2, {1, 3}}, {10, {2, 3}}},
               "B18 ref(0,0) (0,2) (1,1) delete note3  refRow", "",
               {{1, AllBut({3})}, {9, AllBut({3})}, {11, AllBut({3})}, {18, AllBut({3})}, {19, AllBut({3})}, {20, AllBut({3})},
                {3, full}}};
        cases.push_back(c);
    }
    {
        Case c{"two bivalue cells forming a naked pair start no wing", 18, {{0, {1, 2}}, {4, {1, 2}}, {27, {2, 3}}}, "", "", {}};
        cases.push_back(c);
    }
    {
        Case c{"two bivalue cells without a common digit start no wing", 18, {{0, {1, 2}}, {4, {3, 4}}, {27, {2, 3}}}, "", "", {}};
        cases.push_back(c);
    }
    // ---- 20 Unique rectangle
    {
        // The corners span boxes 0 and 1 and leave cell 18 as the fourth. Holding only 4 and 9
        // there would let the two digits swap and give a second solution, so both go. The digits
        // read 9,4 as in cell 3, the first corner listed. The grading line counts from 1, (3,1),
        // where the hint has (2,0).
        Case c{"unique rectangle clears the fourth corner", 20, {{0, {4, 9}}, {3, {9, 4}}, {21, {4, 9}}}, "A20 9.1.2  (3,1) removeNote:94",
               "20 (2,0) refs[3,0,21] digits[9,4]", {{18, AllBut({4, 9})}}};
        cases.push_back(c);
    }
    {
        // The fourth corner would be 36, putting the corners in four boxes. Swapping 4 and 9 would
        // then upset the boxes, so the rectangle proves nothing.
        Case c{"rectangle over four boxes does not count", 20, {{0, {4, 9}}, {3, {4, 9}}, {39, {4, 9}}}, "", "", {}};
        cases.push_back(c);
    }
    {
        Case c{"rectangle inside one box does not count", 20, {{0, {4, 9}}, {1, {4, 9}}, {10, {4, 9}}}, "", "", {}};
        cases.push_back(c);
    }
    {
        Case c{"fourth corner without the digits gives no step", 20, {{0, {4, 9}}, {3, {4, 9}}, {21, {4, 9}}, {18, AllBut({4, 9})}}, "", "",
               {}};
        cases.push_back(c);
    }
    // ---- 22 Hidden triple
    {
        Case c{"hidden triple 1, 2, 3 in row 0", 22, {}, "B22 Row 0 ref(0,0),(0,4),(0,8) rest note1,2,3",
               "22 unit0,0 cells[0,4,8] digits[1,2,3]", {{0, {1, 2, 3}}, {4, {1, 2, 3}}, {8, {1, 2, 3}}}};
        Same(c.notes, {1, 2, 3, 5, 6, 7}, AllBut({1, 2, 3}));
        cases.push_back(c);
    }
    {
        // Digit 1 is possible at 4 and 8, digit 2 at 0 and 4, digit 3 at 0 and 8. Collecting cells
        // digit by digit gives 4, 8, then 0, not board order.
        Case c{"hidden triple cells listed by digit", 22, {{0, AllBut({1})}, {4, AllBut({3})}, {8, AllBut({2})}},
               "B22 Row 0 ref(0,4),(0,8),(0,0) rest note1,2,3", "22 unit0,0 cells[4,8,0] digits[1,2,3]",
               {{4, {1, 2}}, {8, {1, 3}}, {0, {2, 3}}}};
        Same(c.notes, {1, 2, 3, 5, 6, 7}, AllBut({1, 2, 3}));
        cases.push_back(c);
    }
    {
        Case c{"hidden triple with nothing to remove", 22, {{0, {1, 2, 3}}, {4, {1, 2}}, {8, {2, 3}}}, "", "", {}};
        Same(c.notes, {1, 2, 3, 5, 6, 7}, AllBut({1, 2, 3}));
        cases.push_back(c);
    }
    return cases;
}

TEST(EliminationTechniqueTest, GradingFormAppliesTheStepAndWritesItsLine) {
    const std::vector<int> answer = PatternGrid(BoardGeometry::Nine());
    for (const Case& tc : Cases()) {
        TechniqueSolver solver;
        solver.SetShowRecord(false);
        solver.SetGeometry(BoardGeometry::Nine());
        std::vector<int> board(81, 0);
        solver.SetAnswer(answer);
        solver.LoadPuzzle(board);
        for (const auto& [cell, digits] : tc.notes) SetNotes(solver.MutableAdvancedNotes(cell), digits);
        const bool fired = solver.RunTechnique(tc.technique) > 0;
        EXPECT_EQ(fired, !tc.record.empty()) << tc.name;
        if (fired) {
            // An ASSERT, because back() on an empty list is undefined; a failure here also skips
            // the remaining cases. One line means the technique stopped after one step.
            ASSERT_EQ(solver.GetSolutionInfo().size(), 1u) << tc.name;
            EXPECT_EQ(solver.GetSolutionInfo().back(), tc.record) << tc.name;
        } else {
            EXPECT_TRUE(solver.GetSolutionInfo().empty()) << tc.name;
        }
        for (const auto& [cell, digits] : tc.after)
            EXPECT_EQ(List(Digits(solver.AdvancedNotes(cell))), List(digits)) << tc.name << " cell " << cell;
        EXPECT_EQ(board, std::vector<int>(81, 0)) << tc.name << ": eliminations place nothing";
    }
}

TEST(EliminationTechniqueTest, HintFormReportsTheStepAndChangesNoNote) {
    const std::vector<int> answer = PatternGrid(BoardGeometry::Nine());
    for (const Case& tc : Cases()) {
        LiveBoard board;
        for (int k = 0; k < 81; ++k) {
            board.answer[k] = answer[k];
            SetNotes(board.notes[k], AllBut({}));
        }
        for (const auto& [cell, digits] : tc.notes) SetNotes(board.notes[cell], digits);
        std::vector<std::vector<int>> before;
        for (int k = 0; k < 81; ++k) before.push_back(Digits(board.notes[k]));
        HintSolver hints;
        ASSERT_TRUE(board.BindTo(hints));
        hints.LoadPuzzle();
        const bool fired = hints.RunTechnique(tc.technique) > 0;
        EXPECT_EQ(fired, !tc.hint.empty()) << tc.name;
        if (fired) {
            ASSERT_TRUE(hints.LastHint()) << tc.name;
            EXPECT_EQ(HintSummary(*hints.LastHint()), tc.hint) << tc.name;
        }
        for (int k = 0; k < 81; ++k) EXPECT_EQ(Digits(board.notes[k]), before[k]) << tc.name << " cell " << k;
        // A second search on the same board gives the same hint.
        if (fired) {
            // Kept as text, so the comparison does not depend on the first record outliving the
            // second search.
            const std::string first = HintSummary(*hints.LastHint());
            hints.LoadPuzzle();
            ASSERT_GT(hints.RunTechnique(tc.technique), 0) << tc.name;
            EXPECT_EQ(HintSummary(*hints.LastHint()), first) << tc.name;
        }
    }
}

// Cells 0 and 1 share row 0 and box 0. The first call clears 3 and 7 from the row, the second
// finds the same pair with the box still to clear, and the third finds nothing, each working on
// the candidates the last one left.
TEST(EliminationTechniqueTest, NakedPairInARowAndABoxGoesToTheRowFirst) {
    TechniqueSolver solver;
    solver.SetShowRecord(false);
    solver.SetGeometry(BoardGeometry::Nine());
    std::vector<int> board(81, 0);
    const std::vector<int> answer = PatternGrid(BoardGeometry::Nine());
    solver.SetAnswer(answer);
    solver.LoadPuzzle(board);
    SetNotes(solver.MutableAdvancedNotes(0), {3, 7});
    SetNotes(solver.MutableAdvancedNotes(1), {3, 7});
    ASSERT_TRUE(solver.NakedPair());
    ASSERT_TRUE(solver.NakedPair());
    EXPECT_EQ(solver.GetSolutionInfo(), (std::vector<std::string>{"B14 refRow 0 ref(0,0),(0,1) delete note3,7",
                                                                  "B14 refSquare 0 ref(0,0),(0,1) delete note3,7"}));
    EXPECT_FALSE(solver.NakedPair());
}

// The key ignores argument order: the smaller digit times 1,000,000 plus the larger times 1,000,
// so (7, 3) gives 3,007,000. Three decimal places per digit keep values up to 255 apart, and
// 254,255,000 still fits in a 32-bit int.
TEST(EliminationTechniqueTest, CandidateSetKeys) {
    EXPECT_EQ(TechniqueSolver::CandidateSetKey(3, 7), 3007000);
    EXPECT_EQ(TechniqueSolver::CandidateSetKey(7, 3), 3007000);
    EXPECT_EQ(TechniqueSolver::CandidateSetKey(12, 40), 12040000);
    EXPECT_EQ(TechniqueSolver::CandidateSetKey(254, 255), 254255000);
}

}  // namespace
}  // namespace sudoku
