// The technique grader against its frozen copy from before the speed-up (bench/baseline):
// step by step, every pass must make the same step and leave the same state, down to the
// order the candidate and empty-cell sets enumerate in, since later tie-breaks rest on it.
// The shipped bank and dug puzzles of all three sizes, with every technique range. The hint
// solver shares the searches, so it must name the same hints on live boards as its copy.
#include "engine/solver/TechniqueSolver.h"
#include "SolverFixtures.h"

#include "bench/baseline/HintSolver.h"
#include "bench/baseline/TechniqueSolver.h"
#include "HintSummary.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace sudoku {
namespace {

using testing::Puzzle;

// A digest of everything a later step can read, in enumeration order (a set's order
// changes the digest, as does where one set ends and the next begins).
struct StateDigest {
    std::uint64_t h = 1469598103934665603ull;
    void Int(int v) { h = (h ^ static_cast<std::uint32_t>(v + 7)) * 1099511628211ull; }
    template <typename Set>
    void Elements(const Set& set) {
        set.ForEach([&](int v) { Int(v); });
        Int(-100);
    }
};

template <typename Solver>
std::uint64_t StateOf(const Solver& s, int n) {
    StateDigest d;
    for (int k = 0; k < n * n; ++k) {
        d.Elements(s.AdvancedNotes(k));
        d.Int(static_cast<int>(s.BaseNotes(k)));
        d.Int(s.Digit(k));
    }
    for (int u = 0; u < n; ++u) {
        d.Elements(s.RowEmptyCells(u));
        d.Elements(s.ColEmptyCells(u));
        d.Elements(s.BoxEmptyCells(u));
        d.Elements(s.RowToFillDigits(u));
        d.Elements(s.BoxToFillDigits(u));
    }
    d.Elements(s.ToFillSet());
    d.Int(s.RestCount());
    d.Int(s.MaxMethodSeq());
    return d.h;
}

void ExpectSameEvaluation(PuzzleEvaluation& a, PuzzleEvaluation& b, const std::string& what) {
    EXPECT_EQ(a.GetHoleCount(), b.GetHoleCount()) << what;
    EXPECT_EQ(a.GetCanSolveCount(), b.GetCanSolveCount()) << what;
    EXPECT_EQ(a.GetSuccess(), b.GetSuccess()) << what;
    EXPECT_EQ(a.GetHighMethodID(), b.GetHighMethodID()) << what;
    EXPECT_EQ(a.GetMethodChart(), b.GetMethodChart()) << what;
    EXPECT_EQ(a.GetMethodIDSeq(), b.GetMethodIDSeq()) << what;
    EXPECT_EQ(a.GetKejieCountList(), b.GetKejieCountList()) << what;
    EXPECT_EQ(a.GetToFillNumSortList(), b.GetToFillNumSortList()) << what;
    EXPECT_EQ(a.GetCanSolveNumSortList(), b.GetCanSolveNumSortList()) << what;
    EXPECT_EQ(a.GetRestHoleCountList(), b.GetRestHoleCountList()) << what;
    EXPECT_EQ(a.GetSolutionInfo(), b.GetSolutionInfo()) << what;
    EXPECT_EQ(a.Score(), b.Score()) << what;
}

// Grades with both, comparing after every pass; returns the steps made.
int GradeBoth(TechniqueSolver& now, baseline::TechniqueSolver& before, const Puzzle& p, int from, int to,
              const std::string& what) {
    const BoardGeometry g = *BoardGeometry::ForCellCount(p.givens.size());
    now.SetGeometry(g);
    before.SetGeometry(g);
    std::vector<int> boardNow = p.givens, boardBefore = p.givens;
    PuzzleEvaluation eNow = now.BeginEvaluation(boardNow, p.solution, false);
    PuzzleEvaluation eBefore = before.BeginEvaluation(boardBefore, p.solution, false);
    int steps = 0;
    for (;;) {
        const bool stepNow = now.ApplyNextTechnique(now.NextStartPosition(from), to, eNow);
        const bool stepBefore = before.ApplyNextTechnique(before.NextStartPosition(from), to, eBefore);
        EXPECT_EQ(stepNow, stepBefore) << what << " pass " << steps;
        EXPECT_EQ(boardNow, boardBefore) << what << " pass " << steps;
        EXPECT_EQ(StateOf(now, g.N), StateOf(before, g.N)) << what << " pass " << steps;
        if (!stepNow || !stepBefore || ::testing::Test::HasFailure()) break;
        ++steps;
    }
    now.FinishEvaluation(eNow);
    before.FinishEvaluation(eBefore);
    ExpectSameEvaluation(eNow, eBefore, what);
    return steps;
}

TEST(GraderAgreementTest, ShippedBankGradesStepByStepAsBefore) {
    const std::vector<Puzzle> bank = testing::ShippedBank();
    ASSERT_GT(bank.size(), 1000u);
    TechniqueSolver now;
    baseline::TechniqueSolver before;
    long steps = 0;
    for (std::size_t i = 0; i < bank.size(); ++i) {
        const Puzzle& p = bank[i];
        const bool nine = p.givens.size() == 81;
        const std::string what = "bank puzzle " + std::to_string(i);
        // As the bank builder grades, and every 8th also with the other technique range.
        steps += GradeBoth(now, before, p, 1, nine ? 22 : 2, what);
        if (i % 8 == 0) steps += GradeBoth(now, before, p, 1, nine ? 11 : 22, what + " other range");
        if (::testing::Test::HasFailure()) return;
    }
    EXPECT_GT(steps, 100000);
}

TEST(GraderAgreementTest, DugPuzzlesOfEverySizeGradeAsBefore) {
    struct Set {
        BoardGeometry g;
        int count;
        int maxHoles;
        std::uint64_t seed;
    };
    const Set sets[] = {
        {BoardGeometry::Nine(), 300, 64, 9},      // to minimal puzzles: the later techniques
        {BoardGeometry::Nine(), 100, 45, 99},     // loose puzzles: the singles
        {BoardGeometry::Six(), 200, 36, 6},
        {BoardGeometry::Sixteen(), 12, 256, 16},
    };
    TechniqueSolver now;
    baseline::TechniqueSolver before;
    for (const Set& s : sets) {
        BruteForceSolver brute(s.g);
        std::mt19937_64 rng(s.seed);
        for (int i = 0; i < s.count; ++i) {
            const Puzzle p = testing::MakePuzzle(brute, rng, s.maxHoles);
            const std::string what = std::to_string(s.g.N) + "x" + std::to_string(s.g.N) + " #" + std::to_string(i);
            for (auto [from, to] : {std::pair{1, 22}, std::pair{1, 2}, std::pair{9, 22}, std::pair{12, 22}}) {
                GradeBoth(now, before, p, from, to, what + " from " + std::to_string(from) + " to " + std::to_string(to));
                if (::testing::Test::HasFailure()) return;
            }
        }
    }
}

// Live boards met while playing by hints, with the player's slips: wrong digits now and then,
// and notes missing from some cells.
TEST(GraderAgreementTest, LiveBoardsGetTheSameHintsAsBefore) {
    const std::vector<Puzzle> bank = testing::ShippedBank();
    std::vector<Puzzle> puzzles;
    for (std::size_t i = 0; i < bank.size(); i += 16)
        if (bank[i].givens.size() == 81) puzzles.push_back(bank[i]);
    BruteForceSolver brute(BoardGeometry::Nine());
    std::mt19937_64 rng(2718);
    for (int i = 0; i < 100; ++i) puzzles.push_back(testing::MakePuzzle(brute, rng, 64));
    ASSERT_GT(puzzles.size(), 300u);
    HintSolver now;
    baseline::HintSolver before;
    std::array<baseline::DigitSet, 81> beforeNotes;
    std::array<baseline::DigitSet*, 81> beforePtrs{};
    for (int k = 0; k < 81; ++k) beforePtrs[k] = &beforeNotes[k];
    int hints = 0;
    for (std::size_t pi = 0; pi < puzzles.size(); ++pi) {
        testing::LiveBoard b = testing::LiveBoard::FromPuzzle(puzzles[pi].givens, puzzles[pi].solution);
        for (int step = 0; step < 120; ++step) {
            // The copy gets the same notes in the same enumeration order.
            for (int k = 0; k < 81; ++k) {
                beforeNotes[k].Clear();
                b.notes[k].ForEach([&](int d) { beforeNotes[k].Add(d); });
            }
            ASSERT_TRUE(b.BindTo(now));
            ASSERT_TRUE(before.BindBoard(b, beforePtrs));
            std::shared_ptr<HintOperation> hNow, hBefore;
            const bool foundNow = now.FindHint(1, 8, hNow) || now.FindHint(9, 22, hNow);
            const bool foundBefore = before.FindHint(1, 8, hBefore) || before.FindHint(9, 22, hBefore);
            const std::string where = "puzzle " + std::to_string(pi) + " step " + std::to_string(step);
            ASSERT_EQ(foundNow, foundBefore) << where;
            if (!foundNow) break;
            ASSERT_EQ(testing::HintSummary(*hNow), testing::HintSummary(*hBefore)) << where;
            ++hints;
            // Move on: the hinted placement, or one answer for an elimination; now and then a
            // wrong digit in an empty cell or a cell's notes cleared.
            std::vector<int> empty;
            for (int k = 0; k < 81; ++k)
                if (b.shown[k] == 0) empty.push_back(k);
            if (empty.empty()) break;
            const int slip = static_cast<int>(rng() % 9);
            if (slip == 0) {
                const int k = empty[rng() % empty.size()];
                b.shown[k] = b.answer[k] % 9 + 1;
            } else if (slip == 1) {
                b.notes[static_cast<std::size_t>(empty[rng() % empty.size()])].Clear();
            }
            const auto* fill = hNow->methodID <= 11 ? static_cast<const FillHintStep*>(hNow.get()) : nullptr;
            if (hNow->methodID == 19) {
                const auto& f = static_cast<const BivalueGraveStep&>(*hNow);
                b.Place(f.r * 9 + f.c, f.fillNum);
            } else if (fill) {
                b.Place(fill->r * 9 + fill->c, fill->fillNum);
            } else {
                for (int k : empty)
                    if (b.shown[k] == 0) {
                        b.Place(k, b.answer[k]);
                        break;
                    }
            }
        }
    }
    EXPECT_GT(hints, 10000);
}

}  // namespace
}  // namespace sudoku
