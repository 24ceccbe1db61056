// Board numbering, loading and the grading run's edge cases, for all three board sizes.
#include "engine/solver/BruteForceSolver.h"
#include "engine/solver/HintSolver.h"
#include "engine/solver/TechniqueSolver.h"
#include "HintSummary.h"
#include "SolverFixtures.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <utility>
#include <vector>

namespace sudoku {
namespace {

using testing::LiveBoard;
using testing::PatternGrid;

// Boxes are numbered left to right, then top to bottom. For the 6x6 cell (3,3) with boxes of 2
// rows by 3 columns, the box is 3/2*2 + 3/3 = 3 and its origin is row 2, column 3. The 6x6 cases
// matter most, since swapping box rows and columns goes unnoticed on square boxes.
TEST(BookkeepingTest, BoxNumberingForEveryShape) {
    struct Case {
        BoardGeometry g;
        int row, col, box, top, left;
    };
    const std::vector<Case> cases = {
        {BoardGeometry::Six(), 5, 5, 5, 4, 3},      {BoardGeometry::Six(), 1, 4, 1, 0, 3},
        {BoardGeometry::Six(), 2, 0, 2, 2, 0},      {BoardGeometry::Six(), 3, 3, 3, 2, 3},
        {BoardGeometry::Nine(), 4, 7, 5, 3, 6},     {BoardGeometry::Nine(), 8, 0, 6, 6, 0},
        {BoardGeometry::Sixteen(), 15, 15, 15, 12, 12}, {BoardGeometry::Sixteen(), 5, 9, 6, 4, 8},
    };
    for (const Case& tc : cases) {
        TechniqueSolver solver;
        solver.SetGeometry(tc.g);
        EXPECT_EQ(solver.BoxOf(tc.row, tc.col), tc.box) << tc.g.N << " " << tc.row << "," << tc.col;
        EXPECT_EQ(solver.BoxOriginOf(tc.row, tc.col), std::make_pair(tc.top, tc.left)) << tc.g.N;
        // BoxGridPos and BoxAt must undo each other, whatever the box shape.
        const auto [boxRow, boxCol] = solver.BoxGridPos(tc.box);
        EXPECT_EQ(solver.BoxAt(boxRow, boxCol), tc.box);
        // BandTop keeps the column and moves to the top row of the box; StackLeft keeps the row
        // and moves to the box's left column.
        EXPECT_EQ(solver.BandTop(tc.box, tc.col), std::make_pair(tc.top, tc.col));
        EXPECT_EQ(solver.StackLeft(tc.box, tc.row), std::make_pair(tc.row, tc.left));
    }
    EXPECT_STREQ(KindName(0), "Row");
    EXPECT_STREQ(KindName(1), "Col");
    EXPECT_STREQ(KindName(2), "Square");
    // Kinds outside 0 to 2 give a fixed name, on both sides of the range.
    EXPECT_STREQ(KindName(3), "Error");
    EXPECT_STREQ(KindName(-1), "Error");
}

// Loads the two extremes, no givens and all givens, into the same solver, so the second load must
// also clear what the first one left behind.
TEST(BookkeepingTest, LoadingEmptyAndFullBoards) {
    for (BoardGeometry g : {BoardGeometry::Six(), BoardGeometry::Nine(), BoardGeometry::Sixteen()}) {
        TechniqueSolver solver;
        solver.SetShowRecord(false);
        solver.SetGeometry(g);
        const std::vector<int> answer = PatternGrid(g);
        solver.SetAnswer(answer);
        std::vector<int> empty(g.N * g.N, 0);
        solver.LoadPuzzle(empty);
        EXPECT_EQ(solver.RestCount(), g.N * g.N);
        EXPECT_EQ(solver.ToFillSet().Count(), g.N * g.N);
        // Cells are numbered from 0 in row order, so the first cell to fill on an empty board is
        // 0.
        EXPECT_EQ(solver.ToFillSet().First(), 0);
        for (int u = 0; u < g.N; ++u) {
            EXPECT_TRUE(solver.RowFilled(u).Empty() && solver.ColFilled(u).Empty() && solver.BoxFilled(u).Empty());
            EXPECT_EQ(solver.RowEmptyCells(u).Count(), g.N);
            EXPECT_EQ(solver.BoxEmptyCells(u).Count(), g.N);
            EXPECT_EQ(solver.BoxToFillDigits(u).Count(), g.N);
        }
        for (int k = 0; k < g.N * g.N; ++k) {
            std::vector<int> digits;
            solver.AdvancedNotes(k).ForEach([&](int d) { digits.push_back(d); });
            // The size is asserted first because the next loop indexes digits by d - 1. That loop
            // also fixes the order of ForEach: ascending, from 1 to N.
            ASSERT_EQ(static_cast<int>(digits.size()), g.N);
            for (int d = 1; d <= g.N; ++d) ASSERT_EQ(digits[d - 1], d);
        }
        // On an empty board each of the N digits is still in play; on the full board below this
        // set has to be empty.
        EXPECT_EQ(solver.NumCountDic().Count(), g.N);

        std::vector<int> full = answer;
        solver.LoadPuzzle(full);
        EXPECT_EQ(solver.RestCount(), 0);
        EXPECT_TRUE(solver.ToFillSet().Empty());
        EXPECT_TRUE(solver.NumCountDic().Empty());
        EXPECT_EQ(solver.PrefilledFlag(0), 1);

        // Grading a full board records nothing and succeeds.
        solver.SetGeometry(g);
        // The range goes up to 22 for every size here, which is allowed because a full board
        // leaves no step to take.
        PuzzleEvaluation e = solver.Evaluate(full, answer, false, 1, 22);
        EXPECT_TRUE(e.GetSuccess());
        EXPECT_EQ(e.GetCanSolveCount(), 0);
        EXPECT_EQ(e.GetHoleCount(), 0);
        EXPECT_TRUE(e.GetMethodIDSeq().empty());
        EXPECT_TRUE(e.GetSolutionInfo().empty());
    }
}

// Each bad input must throw instead of giving a partial grade. The same solver is used throughout,
// so a failed run must not hide the next error.
TEST(BookkeepingTest, ClashingGivensAbandonTheRun) {
    TechniqueSolver solver;
    std::vector<int> board(81, 0);
    board[0] = 5;
    // Cells 0 and 8 are the two ends of row 0, so the two 5s clash in that row alone.
    board[8] = 5;
    const std::vector<int> answer = PatternGrid(BoardGeometry::Nine());
    EXPECT_THROW(solver.Evaluate(board, answer, false, 1, 22), SolverError);
    std::vector<int> badAnswer = answer;
    // 10 is out of range for a 9x9 answer, even though the puzzle itself is empty and has no
    // clash.
    badAnswer[3] = 10;
    std::vector<int> empty(81, 0);
    EXPECT_THROW(solver.Evaluate(empty, badAnswer, false, 1, 22), SolverError);
    std::vector<int> shortBoard(80, 0);
    EXPECT_THROW(solver.Evaluate(shortBoard, answer, false, 1, 22), SolverError);
    // Boxes of 2 by 3 hold 6 cells, which cannot carry the 9 digits of a side of 9.
    EXPECT_THROW(solver.SetGeometry(9, 2, 3), SolverError);
}

TEST(BookkeepingTest, SmallAndLargeBoardsGradedWithTheFirstTwoTechniques) {
    for (BoardGeometry g : {BoardGeometry::Six(), BoardGeometry::Sixteen()}) {
        BruteForceSolver brute(g);
        TechniqueSolver solver;
        std::mt19937_64 rng(99);
        int stuck = 0;
        for (int i = 0; i < 20; ++i) {
            const std::vector<int> solution = brute.RandomFullGrid(rng);
            // Half the cells are requested as holes: 18 on a 6x6 board and 128 on a 16x16 one.
            std::vector<int> board = brute.DigHoles(solution, rng, g.N * g.N / 2);
            solver.SetGeometry(g);
            PuzzleEvaluation e = solver.Evaluate(board, solution, false, 1, 2);
            for (const std::string& line : e.GetSolutionInfo()) {
                // rfind with position 0 tests for a prefix, so each line must start with the tag
                // of technique 1 or 2.
                EXPECT_TRUE(line.rfind("A01 ", 0) == 0 || line.rfind("A02 ", 0) == 0) << line;
            }
            EXPECT_EQ(e.GetSuccess(), e.GetCanSolveCount() == e.GetHoleCount());
            int left = 0;
            // Evaluate writes its placements into board, so the zeros left are the cells it could
            // not solve. With 18 holes and 5 zeros left, the solved count must be 13.
            for (int v : board) left += v == 0;
            EXPECT_EQ(e.GetCanSolveCount(), e.GetHoleCount() - left);
            stuck += !e.GetSuccess();
        }
        // Without this check the test could pass with each board solved, and the unsuccessful
        // ending would go untested.
        if (g.N == 16) {
            EXPECT_GT(stuck, 0) << "some 16x16 boards need more than the first two techniques";
        }
    }
}

// Techniques are tried in the order of kTechniqueSequence, which differs from the order of their
// ids, so ids are turned into positions before they are compared.
TEST(BookkeepingTest, AfterPositionTwelveTheFirstEightPositionsRest) {
    BruteForceSolver brute(BoardGeometry::Nine());
    TechniqueSolver solver;
    std::mt19937_64 rng(12);
    auto position = [](int id) {
        // Gives the position counted from 1, or 0 for an id that is not in the sequence; a 0 would
        // fail the check below.
        for (int p = 0; p < 22; ++p)
            if (kTechniqueSequence[p] == id) return p + 1;
        return 0;
    };
    int checked = 0;
    // Stops after 20 puzzles that got as far as position 12, or after 300 tries, since many
    // puzzles may never need so late a technique.
    for (int i = 0; i < 300 && checked < 20; ++i) {
        const std::vector<int> solution = brute.RandomFullGrid(rng);
        std::vector<int> board = brute.DigHoles(solution, rng, 64);
        solver.SetGeometry(BoardGeometry::Nine());
        PuzzleEvaluation e = solver.Evaluate(board, solution, false, 1, 22);
        bool late = false;
        for (std::size_t k = 0; k < e.GetMethodIDSeq().size(); ++k) {
            const int id = e.GetMethodIDSeq()[k];
            // Once set, late holds for the rest of the puzzle. Positions 9 to 11 may still come
            // back after it; positions 1 to 8 may not.
            if (late) {
                EXPECT_GT(position(id), 8) << "step " << k << " used technique " << id << " after position 12";
            }
            if (position(id) >= 12) late = true;
        }
        checked += late;
    }
    // Guards against a pass in which hardly any puzzle reached position 12 and the rule was barely
    // tested.
    EXPECT_GE(checked, 5);
}

// Only cell 40, in the middle of row 4, column 4 and box 4, differs from the answer. The solver
// must treat it as still to be filled while still reporting the digit it shows.
TEST(BookkeepingTest, HintSolverCountsAWrongDigitAsEmpty) {
    const std::vector<int> answer = PatternGrid(BoardGeometry::Nine());
    std::vector<int> givens = answer;
    givens[40] = 0;
    LiveBoard live = LiveBoard::FromPuzzle(givens, answer);
    live.shown[40] = 3;  // the answer is 9
    HintSolver hints;
    ASSERT_TRUE(live.BindTo(hints));
    // Binding comes first: LoadPuzzle takes its digits and notes from the bound board.
    hints.LoadPuzzle();
    EXPECT_TRUE(hints.ToFillSet().Contains(40));
    EXPECT_TRUE(hints.RowEmptyCells(4).Contains(40));
    EXPECT_TRUE(hints.ColEmptyCells(4).Contains(40));
    EXPECT_TRUE(hints.BoxEmptyCells(4).Contains(40));
    EXPECT_EQ(hints.Digit(40), 3);
    // The row shows nine digits, but the wrong one is left out of the filled set. Had it been
    // counted, the 3 could have pointed to cell 40 instead of the correct cell 43.
    EXPECT_EQ(hints.RowFilled(4).Count(), 8);
    EXPECT_EQ(hints.RowFilled(4).Get(3), 4 * 9 + 7) << "the 3 of row 4 is the right one";
    EXPECT_EQ(hints.PrefilledFlag(41), 1);
    EXPECT_EQ(hints.PrefilledFlag(40), 0);
    // Row 4 counts one cell left: the full house names the wrong cell with its answer.
    std::shared_ptr<HintOperation> hint;
    // A range of 1 to 1 tries the full house alone. Column 4 and box 4 are also one cell short,
    // but the expected hint names the row, unit kind 0.
    ASSERT_TRUE(hints.FindHint(1, 1, hint));
    EXPECT_EQ(testing::HintSummary(*hint), "1 (4,4)=9 unit0,4");
}

TEST(BookkeepingTest, PointingSkipsAWrongDigitCellWhileClaimingCountsIt) {
    // Cell (0,4) shows a wrong digit (its answer is 5) and keeps 5 in its notes.
    const std::vector<int> answer = PatternGrid(BoardGeometry::Nine());
    LiveBoard live;
    for (int k = 0; k < 81; ++k) {
        live.answer[k] = answer[k];
        // Each cell starts with all nine candidates, so the removals below fully decide where a 5
        // can still go.
        for (int d = 1; d <= 9; ++d) live.notes[k].Add(d);
    }
    live.shown[4] = 7;
    // The 5s of box 0 lie in row 0, whose only other 5 is in the wrong cell.
    for (int k : {9, 10, 11, 18, 19, 20, 3, 5, 6, 7, 8}) live.notes[k].Remove(5);
    HintSolver hints;
    ASSERT_TRUE(live.BindTo(hints));
    hints.LoadPuzzle();
    // Box 0 keeps its 5s in cells 0, 1 and 2, and cell 4 is the one other cell of row 0 with a 5.
    // Pointing skips that cell, finds nothing to remove and gives no hint.
    EXPECT_FALSE(hints.Pointing());
    // The 5s of row 1 lie in box 1, whose only other 5 is in the wrong cell.
    for (int k : {15, 16, 17, 21, 22, 23}) live.notes[k].Remove(5);
    // The notes were changed after binding, so the board is loaded again before the next search;
    // no new binding is needed.
    hints.LoadPuzzle();
    // Row 1 now has its 5s in cells 12, 13 and 14, all in box 1, and cell 4 holds that box's only
    // other 5. Claiming does count the wrong cell, so the removal there makes a hint.
    ASSERT_TRUE(hints.Claiming());
    EXPECT_EQ(testing::HintSummary(*hints.LastHint()), "13 line0,1 box1 digit5");
}

TEST(BookkeepingTest, BindingNeedsAllEightyOneNoteSets) {
    LiveBoard live;
    auto ptrs = live.NotePointers();
    HintSolver hints;
    // A span one short is refused as a whole and leaves the solver unbound, so a search must
    // throw.
    EXPECT_FALSE(hints.BindBoard(live, std::span<DigitSet* const>(ptrs.data(), 80)));
    EXPECT_FALSE(hints.IsBound());
    std::shared_ptr<HintOperation> hint;
    EXPECT_THROW(hints.FindHint(1, 22, hint), SolverError);
    // The right number of pointers is not enough: a single null among them also refuses the
    // binding. Putting it back lets the same solver bind.
    ptrs[5] = nullptr;
    EXPECT_FALSE(hints.BindBoard(live, ptrs));
    ptrs[5] = &live.notes[5];
    EXPECT_TRUE(hints.BindBoard(live, ptrs));
}

TEST(BookkeepingTest, HintSolverRefusesBoardsItCannotRead) {
    const std::vector<int> answer = PatternGrid(BoardGeometry::Nine());
    struct Case {
        const char* name;
        int cell, shown, note;
    };
    // A note of -1 means that no note is added. Note 0 is a real case, being just below the valid
    // digits 1 to 9, so the test further down is for >= 0.
    for (const Case& tc : {Case{"note 0", 5, 0, 0}, Case{"note 12", 5, 0, 12}, Case{"digit 10 shown", 5, 10, -1},
                           Case{"negative digit", 5, -2, -1}}) {
        std::vector<int> givens(81, 0);
        LiveBoard live = LiveBoard::FromPuzzle(givens, answer);
        live.shown[tc.cell] = tc.shown;
        if (tc.note >= 0) live.notes[tc.cell].Add(tc.note);
        HintSolver hints;
        // Binding does not look at the digits or notes, so it succeeds; the bad value is found
        // when a hint is searched for, and the hint pointer must stay null.
        ASSERT_TRUE(live.BindTo(hints));
        std::shared_ptr<HintOperation> hint;
        EXPECT_THROW(hints.FindHint(1, 22, hint), SolverError) << tc.name;
        EXPECT_FALSE(hint) << tc.name;
    }
}

TEST(BookkeepingTest, SharedSolversAreSingleInstances) {
    EXPECT_EQ(&TechniqueSolver::Shared(), &TechniqueSolver::Shared());
    EXPECT_EQ(&HintSolver::Shared(), &HintSolver::Shared());
}

// The singles before a step, counted the plain way: cells with one candidate, and in each
// unit where exactly one digit has one place, that place; with the distinct answer digits.
std::pair<int, int> PlainSingles(const TechniqueSolver& s, BoardGeometry g, const std::vector<int>& answer) {
    const int n = g.N;
    // Flags per cell, not a running count, so a cell that is single in several ways, such as in
    // its row and its box, counts once.
    std::vector<bool> single(static_cast<std::size_t>(n * n), false);
    auto mask = [&](int k) { return s.AdvancedNotes(k).Mask(); };
    for (int k = 0; k < n * n; ++k) single[k] = s.AdvancedNotes(k).Count() == 1;
    for (int kind = 0; kind < 3; ++kind) {
        for (int u = 0; u < n; ++u) {
            std::vector<int> cells;
            for (int i = 0; i < n; ++i) {
                if (kind == 0) cells.push_back(u * n + i);
                else if (kind == 1) cells.push_back(i * n + u);
                else {
                    // Box u starts at this row and column. For box 3 on 6x6, with ROW_SQUARE 2 and
                    // COL_SQUARE 3, top is 3/2*2 = 2 and left is 3%2*3 = 3; i = 4 then gives row
                    // 3, column 4, which is cell 22.
                    const int top = u / g.ROW_SQUARE * g.ROW_SQUARE, left = u % g.ROW_SQUARE * g.COL_SQUARE;
                    cells.push_back((top + i / g.COL_SQUARE) * n + left + i % g.COL_SQUARE);
                }
            }
            int onceDigits = 0, cell = -1;
            for (int d = 1; d <= n; ++d) {
                // Counts the cells of the unit that can take d and remembers the last one, which
                // is the only one when places is 1.
                int places = 0, at = -1;
                for (int k : cells)
                    if ((mask(k) >> d) & 1u) ++places, at = k;
                if (places == 1) ++onceDigits, cell = at;
            }
            // A unit where two or more digits have a single place adds nothing, so the grader must
            // not count those cells through this unit either.
            if (onceDigits == 1) single[cell] = true;
        }
    }
    int count = 0;
    std::vector<bool> digits(static_cast<std::size_t>(n + 1), false);
    for (int k = 0; k < n * n; ++k)
        if (single[k]) ++count, digits[answer[k]] = true;
    // Two singles that both have the answer 5 give a count of 2 but one distinct digit.
    int distinct = 0;
    for (bool d : digits) distinct += d;
    return {count, distinct};
}

// The grader keeps its own copy of the candidates for counting singles: it must follow every
// step of every technique, a change of board shape, and notes set from outside.
TEST(BookkeepingTest, TheSinglesCountFollowsEveryCandidateChange) {
    // One solver serves all the sets, so state kept from an earlier puzzle or board shape would
    // show up as a wrong count.
    TechniqueSolver solver;
    struct Set {
        BoardGeometry g;
        int count;
        int maxHoles;
    };
    // The 9x9 sets come again after the other shapes, so the copy is rebuilt for them.
    const Set sets[] = {{BoardGeometry::Nine(), 60, 64}, {BoardGeometry::Six(), 20, 36},
                        {BoardGeometry::Sixteen(), 3, 256}, {BoardGeometry::Nine(), 60, 50}};
    std::mt19937_64 rng(4141);
    long steps = 0;
    for (const Set& set : sets) {
        BruteForceSolver brute(set.g);
        for (int i = 0; i < set.count; ++i) {
            const testing::Puzzle p = testing::MakePuzzle(brute, rng, set.maxHoles);
            std::vector<int> board = p.givens;
            solver.SetGeometry(set.g);
            PuzzleEvaluation e = solver.BeginEvaluation(board, p.solution, false);
            // The count is compared on the freshly loaded board and again after each applied
            // technique, until none applies.
            do {
                ASSERT_EQ(solver.CountSingles(), PlainSingles(solver, set.g, p.solution))
                    << set.g.N << "x" << set.g.N << " #" << i << " step " << steps;
                ++steps;
            } while (solver.ApplyNextTechnique(solver.NextStartPosition(1), 22, e));
        }
    }
    // Keeps the comparison from passing on a handful of steps if the runs should end early.
    EXPECT_GT(steps, 5000);

    // Notes set by hand on a loaded board: a naked single, a hidden one in a row, then none.
    const std::vector<int> answer = PatternGrid(BoardGeometry::Nine());
    std::vector<int> board = answer;
    // Empties the top three rows; the other 54 cells keep their digits.
    for (int k = 0; k < 27; ++k) board[k] = 0;
    solver.SetGeometry(BoardGeometry::Nine());
    solver.BeginEvaluation(board, answer, false);
    // Replaces a cell's notes through the mutable reference, so the change reaches the solver
    // without any technique having run.
    auto setNotes = [&](int cell, std::vector<int> digits) {
        DigitSet& notes = solver.MutableAdvancedNotes(cell);
        notes.Clear();
        for (int d : digits) notes.Add(d);
    };
    for (int k = 0; k < 27; ++k) setNotes(k, {1, 2, 3, 4, 5, 6, 7, 8, 9});
    // With nine candidates in each open cell, a digit has nine places in a row or box and three in
    // a column, so nothing is single. The filled cells must not count either.
    EXPECT_EQ(solver.CountSingles(), std::make_pair(0, 0));
    setNotes(4, {answer[4]});
    EXPECT_EQ(solver.CountSingles(), PlainSingles(solver, BoardGeometry::Nine(), answer));
    // Only cell 4 is single. The digit stays in its neighbours' notes, since setting notes by hand
    // removes nothing elsewhere.
    EXPECT_EQ(solver.CountSingles().first, 1);
    // Leaves cell 12 as the one place for its answer in the second row. It still has nine
    // candidates, so it can be found only by looking at the whole row.
    for (int k = 9; k < 18; ++k)
        if (k != 12) solver.MutableAdvancedNotes(k).Remove(answer[12]);
    EXPECT_EQ(solver.CountSingles(), PlainSingles(solver, BoardGeometry::Nine(), answer));
    EXPECT_GE(solver.CountSingles().first, 2) << "the hidden single in the second row counts";
}

}  // namespace
}  // namespace sudoku
