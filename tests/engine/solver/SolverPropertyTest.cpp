// Over many puzzles made by the brute-force solver: grading never places a wrong digit nor
// loses an answer candidate, and every hint on a fully noted live board is safe to apply.
#include "engine/solver/TechniqueSolver.h"
#include "SolverFixtures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <set>
#include <vector>

namespace sudoku {
namespace {

using testing::LiveBoard;
using testing::MakePuzzle;
using testing::Puzzle;

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer build runs the code unoptimised; a smaller sample keeps it to seconds.
constexpr int kNinePuzzles = 250;
#else
// Hole caps repeat every 25 puzzles, so 1000 puzzles try each cap 40 times and the smaller sample
// tries each 10 times.
constexpr int kNinePuzzles = 1000;
#endif

// Grades step by step, checking the invariant after each step; returns the steps made.
int GradeChecked(TechniqueSolver& solver, const Puzzle& p, const BoardGeometry& g, std::set<int>* used) {
    // The checks below read placed digits back from this copy. p.givens stays untouched because
    // the second run starts from it again.
    std::vector<int> board = p.givens;
    solver.SetGeometry(g);
    PuzzleEvaluation evaluation = solver.BeginEvaluation(board, p.solution, false);
    int steps = 0;
    // Position 1 and last technique 22 match the range given to Evaluate further down; with
    // different ranges the two sequences could not be compared. The loop ends when no technique
    // applies, whether or not the board is full.
    while (solver.ApplyNextTechnique(solver.NextStartPosition(1), 22, evaluation)) {
        ++steps;
        for (int k = 0; k < g.N * g.N; ++k) {
            if (board[k] != 0) {
                EXPECT_EQ(board[k], p.solution[k]) << "wrong digit at cell " << k << " after step " << steps;
            } else {
                // An empty cell must still list its answer among the notes, since a later step
                // could otherwise only stall or place a wrong digit.
                EXPECT_TRUE(solver.AdvancedNotes(k).Contains(p.solution[k]))
                    << "cell " << k << " lost its answer after technique " << evaluation.GetMethodIDSeq().back();
            }
            // Stops at the first bad cell, before the used ids are recorded. The leading :: is
            // needed because inside sudoku a plain testing means sudoku::testing.
            if (::testing::Test::HasFailure()) return steps;
        }
    }
    solver.FinishEvaluation(evaluation);
    if (used)
        for (int id : evaluation.GetMethodIDSeq()) used->insert(id);
    // The same run through Evaluate gives the same steps.
    std::vector<int> again = p.givens;
    // After this second run the solver's state belongs to Evaluate, and that is what a caller sees
    // when it asks for RestCount.
    solver.SetGeometry(g);
    PuzzleEvaluation whole = solver.Evaluate(again, p.solution, false, 1, 22);
    EXPECT_EQ(whole.GetMethodIDSeq(), evaluation.GetMethodIDSeq());
    EXPECT_EQ(whole.GetSuccess(), evaluation.GetSuccess());
    EXPECT_EQ(whole.GetSolutionInfo(), evaluation.GetSolutionInfo());
    EXPECT_EQ(again, board);
    return steps;
}

// The cells of row (kind 0), column (kind 1) or box (kind 2) u of a 9x9 board.
std::vector<int> UnitCells(int kind, int u) {
    std::vector<int> cells;
    for (int i = 0; i < 9; ++i) {
        // For a box, u / 3 and u % 3 pick the band and stack while i walks the nine cells row by
        // row. Box 5 with i = 7 gives row 3 + 2 = 5 and column 6 + 1 = 7, so cell 52.
        if (kind == 0) cells.push_back(u * 9 + i);
        else if (kind == 1) cells.push_back(i * 9 + u);
        else cells.push_back((u / 3 * 3 + i / 3) * 9 + u % 3 * 3 + i % 3);
    }
    return cells;
}

// Uses the same box numbering as UnitCells: cell 52 is row 5, column 7, so 3 + 2 = box 5.
int BoxOf(int k) { return k / 9 / 3 * 3 + k % 9 / 3; }

bool Contains(const std::vector<int>& v, int x) { return std::find(v.begin(), v.end(), x) != v.end(); }

// Calls removes(cell, digit) for every candidate an elimination hint takes away, read from the
// hint's own record the way the page reads it.
void ForEachRemoval(const HintOperation& h, const std::function<void(int, int)>& removes) {
    // The id alone decides the static_cast, so each id must stay paired with its step type. Ids
    // that place a digit, 19 included, reach the default and report no removals.
    switch (h.methodID) {
        case 12: {
            const auto& s = static_cast<const PointingStep&>(h);
            // The line loses the note except where it crosses the reference box. For row 4 and box
            // 3, cells 36 to 38 keep it and 39 to 44 lose it.
            for (int k : UnitCells(s.toremvoeRCType, s.toremvoeRC))
                if (BoxOf(k) != s.refSquareIndex) removes(k, s.removeNote);
            break;
        }
        case 13: {
            const auto& s = static_cast<const ClaimingStep&>(h);
            // The reverse of pointing: the box loses the note outside the claiming line. For box 0
            // and row 1, cells 0 to 2 and 18 to 20 lose it.
            for (int k : UnitCells(2, s.toremvoeSquareIndex))
                if ((s.rcType == 0 ? k / 9 : k % 9) != s.rc) removes(k, s.removeNote);
            break;
        }
        case 14:
        case 15: {
            const auto& s = static_cast<const NakedSubsetStep&>(h);
            // The subset's own cells keep their notes; the rest of the unit loses every digit of
            // the set.
            for (int k : UnitCells(s.rcsType, s.rcs))
                if (!Contains(s.refBlockIndexList, k))
                    for (int d : s.noteSet) removes(k, d);
            break;
        }
        case 16:
        case 22: {
            const auto& s = static_cast<const HiddenSubsetStep&>(h);
            // Here the subset's own cells are the ones cleaned: with the set 2 and 5 they lose the
            // seven other digits.
            for (int k : s.refBlockList)
                for (int d = 1; d <= 9; ++d)
                    if (!Contains(s.noteSet, d)) removes(k, d);
            break;
        }
        case 17: {
            const auto& s = static_cast<const XWingStep&>(h);
            // The corners are spared by their crossing line. With reference rows 1 and 6 and
            // removal column 3, cells 12 and 57 keep the note and the column's other seven lose
            // it.
            for (int line : s.removeRCList)
                for (int k : UnitCells(s.removeRCType, line))
                    if (!Contains(s.refRCList, s.refRCType == 0 ? k / 9 : k % 9)) removes(k, s.toremoveNote);
            break;
        }
        case 18: {
            const auto& s = static_cast<const XYWingStep&>(h);
            for (int k : s.removeBlockIndex) removes(k, s.removeNote);
            break;
        }
        case 20: {
            const auto& s = static_cast<const UniqueRectangleStep&>(h);
            for (int d : s.removeNoteSet) removes(s.r * 9 + s.c, d);
            break;
        }
        case 21: {
            const auto& s = static_cast<const AvoidableRectangleStep&>(h);
            removes(s.r * 9 + s.c, s.removeNote);
            break;
        }
        default: break;
    }
}

// The (cell, digit) candidates a hint removes, and the digit it places.
void CheckHintIsSafe(const HintOperation& h, const LiveBoard& b) {
    // Whole units are walked, so removals are also reported for filled cells; those pass, as they
    // have no candidate left to lose.
    auto keeps = [&](int cell, int digit) {
        EXPECT_TRUE(b.shown[cell] != 0 || b.answer[cell] != digit)
            << "hint " << h.methodID << " removes the answer " << digit << " of cell " << cell;
    };
    const int id = h.methodID;
    if (id <= 11) {
        const auto& f = static_cast<const FillHintStep&>(h);
        EXPECT_EQ(f.fillNum, b.answer[f.r * 9 + f.c]) << "placement hint " << id;
        // The target must be empty or show a wrong digit; a hint for a cell already showing its
        // answer fails.
        EXPECT_EQ(b.shown[f.r * 9 + f.c] == 0 || b.shown[f.r * 9 + f.c] != b.answer[f.r * 9 + f.c], true);
        return;
    }
    // The id fixes the size of the set: 14 and 16 need two digits, 15 and 22 need three.
    switch (id) {
        case 14:
        case 15: EXPECT_EQ(static_cast<const NakedSubsetStep&>(h).noteSet.size(), id == 14 ? 2u : 3u); break;
        case 16:
        case 22: EXPECT_EQ(static_cast<const HiddenSubsetStep&>(h).noteSet.size(), id == 16 ? 2u : 3u); break;
        case 18: EXPECT_EQ(static_cast<const XYWingStep&>(h).threeNote.size(), 3u); break;
        case 19: {
            const auto& s = static_cast<const BivalueGraveStep&>(h);
            EXPECT_EQ(s.fillNum, b.answer[s.r * 9 + s.c]);
            break;
        }
        // These ids have no shape check of their own, but must be listed or they would count as
        // unknown.
        case 12:
        case 13:
        case 17:
        case 20:
        case 21: break;
        default: ADD_FAILURE() << "unknown hint id " << id;
    }
    ForEachRemoval(h, keeps);
}

// Plays the hint: a placement fills the cell, an elimination removes notes as the page would.
void ApplyHint(const HintOperation& h, LiveBoard& b) {
    const int id = h.methodID;
    if (id <= 11) {
        const auto& f = static_cast<const FillHintStep&>(h);
        b.Place(f.r * 9 + f.c, f.fillNum);
        return;
    }
    // This placement lies outside the 1 to 11 range and has its own step type. Left to
    // ForEachRemoval it would change nothing on the board.
    if (id == 19) {
        const auto& s = static_cast<const BivalueGraveStep&>(h);
        b.Place(s.r * 9 + s.c, s.fillNum);
        return;
    }
    ForEachRemoval(h, [&](int cell, int digit) { b.notes[cell].Remove(digit); });
}

TEST(SolverPropertyTest, GradingNeverLosesTheAnswerOnNineByNine) {
    BruteForceSolver brute(BoardGeometry::Nine());
    TechniqueSolver solver;
    std::mt19937_64 rng(20261230);
    std::set<int> used;
    int solved = 0;
    for (int i = 0; i < kNinePuzzles; ++i) {
        // The cap runs from 40 to 64 holes, so at least 81 - 64 = 17 givens remain. Digging may
        // stop sooner to keep the solution unique.
        const Puzzle p = MakePuzzle(brute, rng, 40 + i % 25);
        GradeChecked(solver, p, BoardGeometry::Nine(), &used);
        solved += solver.RestCount() == 0;
        // Ends the test at the first bad puzzle and prints its givens, so that the case can be
        // replayed alone.
        ASSERT_FALSE(HasFailure()) << "puzzle " << BoardText(p.givens);
    }
    // The sample exercises the sequence well beyond the singles.
    EXPECT_GE(used.size(), 15u);
    // Some puzzles may stall without a full board, but more than half must be solved.
    EXPECT_GT(solved, kNinePuzzles / 2);
}

TEST(SolverPropertyTest, GradingNeverLosesTheAnswerOnSixAndSixteen) {
    for (BoardGeometry g : {BoardGeometry::Six(), BoardGeometry::Sixteen()}) {
        BruteForceSolver brute(g);
        TechniqueSolver solver;
        std::mt19937_64 rng(77);
        const int count = g.N == 6 ? 300 : 12;
        for (int i = 0; i < count; ++i) {
            // At most 24 of 36 cells or 120 of 256 are emptied, leaving at least 12 or 136 givens.
            const Puzzle p = MakePuzzle(brute, rng, g.N == 6 ? 24 : 120);
            GradeChecked(solver, p, g, nullptr);
            ASSERT_FALSE(HasFailure()) << g.N << " puzzle " << BoardText(p.givens);
        }
    }
}

TEST(SolverPropertyTest, HintsOnAFullyNotedBoardAreSafe) {
    BruteForceSolver brute(BoardGeometry::Nine());
    HintSolver hints;
    std::mt19937_64 rng(4242);
    std::set<int> used;
    for (int i = 0; i < kNinePuzzles; ++i) {
        const Puzzle p = MakePuzzle(brute, rng, 40 + i % 25);
        LiveBoard board = LiveBoard::FromPuzzle(p.givens, p.solution);
        // The solver outlives each board, so every puzzle must bind its own board before the first
        // FindHint.
        ASSERT_TRUE(board.BindTo(hints));
        // The cap ends the run even if a hint leaves the board unchanged.
        for (int step = 0; step < 400; ++step) {
            std::shared_ptr<HintOperation> hint;
            // Techniques 9 to 22 are asked only when 1 to 8 find nothing; when both ranges fail,
            // the puzzle is done or stuck.
            if (!hints.FindHint(1, 8, hint) && !hints.FindHint(9, 22, hint)) break;
            ASSERT_TRUE(hint);
            used.insert(hint->methodID);
            // The check must come before ApplyHint: once the digit is placed, the cell shows its
            // answer and the placement check would fail.
            CheckHintIsSafe(*hint, board);
            ASSERT_FALSE(HasFailure()) << "puzzle " << BoardText(p.givens) << " step " << step;
            ApplyHint(*hint, board);
        }
    }
    EXPECT_GE(used.size(), 15u);
}

}  // namespace
}  // namespace sudoku
