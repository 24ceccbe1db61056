/*
 * Feeds hand-made steps to PuzzleEvaluation and checks the score and the statistics drawn from
 * them. Each RecordStep call adds one entry to several parallel lists, from which the score and
 * the solvable counts are worked out on first request and then kept. All steps must therefore be
 * recorded before any of these values is read.
 */
#include "engine/puzzle/PuzzleEvaluation.h"

#include <gtest/gtest.h>

#include <cmath>

namespace sudoku {
namespace {

TEST(PuzzleEvaluationTest, ScoreOfOneFullHouseStep) {
    PuzzleEvaluation e(9, 10);
    // technique 1, count 1, 3 singles, 10 empty cells, 4 incomplete digits, 2 single digits
    e.RecordStep(1, 1, 3, 10, 4, 2);
    EXPECT_NEAR(e.Score(), 1.0267f, 1e-4f);
    // Each divisor is a count plus one: 3 singles give 4, and 2 single digits give 3. So sqrt(10)
    // * 4 / 12 is about 1.0541, and its root is 1.0267.
    EXPECT_FLOAT_EQ(e.Score(), static_cast<float>(std::sqrt(std::sqrt(10.0) * 4.0 * 1.0 / 4.0 / 3.0)));
}

TEST(PuzzleEvaluationTest, ScoreSumsSinglePrecisionTerms) {
    PuzzleEvaluation e(9, 50);
    e.RecordStep(2, 1, 0, 50, 9, 0);
    e.RecordStep(18, 1, 1, 30, 7, 1);
    // Weight 1.2 is the float 1.2 widened to double.
    const double w2 = static_cast<double>(1.2f);
    const float t1 = static_cast<float>(std::pow(std::pow(50.0, 0.5) * 9.0 * w2 / 1.0 / 1.0, 0.5));
    const float t2 = static_cast<float>(std::pow(std::pow(30.0, 0.5) * 7.0 * 240.0 / 2.0 / 2.0, 0.5));
    // Exact equality needs each term rounded to float before it is added; a sum kept in double
    // could differ in the last bit.
    EXPECT_EQ(e.Score(), 0.0f + t1 + t2);
}

TEST(PuzzleEvaluationTest, RunWithoutStepsScoresZeroAndCachesItsCounts) {
    PuzzleEvaluation e(9, 0);
    EXPECT_EQ(e.Score(), 0.0f);
    EXPECT_EQ(e.StartSolvableCount(), 0);
    EXPECT_EQ(e.LeastSolvableCount(), 0);
    EXPECT_EQ(e.GetHighMethodID(), 0);
    e.RecordStep(9, 1, 5, 20, 3, 2);
    EXPECT_EQ(e.StartSolvableCount(), 0) << "cached before the step";
    EXPECT_EQ(e.LeastSolvableCount(), 0) << "cached before the step";
    EXPECT_EQ(e.Score(), 0.0f) << "cached before the step";
}

TEST(PuzzleEvaluationTest, LeastSolvableCountIgnoresTheLastNSteps) {
    struct Case {
        std::vector<int> singles;
        int expected;
    };
    // N is 9 here, so 12 steps leave 12 - 9 = 3 that count. With 9 steps or fewer nothing would
    // remain, and all of them count instead.
    const std::vector<Case> cases = {
        {{5, 3, 4, 9, 9, 9, 9, 9, 9, 0, 0, 0}, 3},  // 12 steps: the first 3 count
        {{5, 3, 4, 9, 9, 9, 9, 9, 1}, 1},           // 9 steps: all count
        {{7, 2, 6}, 2},
        {{4, 8, 8, 8, 8, 8, 8, 8, 8, 0}, 4},  // 10 steps: only the first counts
    };
    for (const Case& tc : cases) {
        PuzzleEvaluation e(9, 60);
        for (int s : tc.singles) e.RecordStep(9, 1, s, 40, 5, 1);
        EXPECT_EQ(e.LeastSolvableCount(), tc.expected);
        EXPECT_EQ(e.StartSolvableCount(), tc.singles.front());
    }
}

TEST(PuzzleEvaluationTest, RecordsStepsInOrder) {
    PuzzleEvaluation e(9, 3);
    e.RecordStep(2, 1, 4, 3, 2, 1);
    e.RecordStep(12, 1, 3, 2, 2, 1);
    e.RecordStep(4, 1, 2, 2, 1, 1);
    // The highest id wins, not the latest: 12 was recorded before 4.
    EXPECT_EQ(e.GetHighMethodID(), 12);
    EXPECT_EQ(e.GetMethodChart()[2], 1);
    EXPECT_EQ(e.GetMethodChart()[12], 1);
    EXPECT_EQ(e.GetMethodIDSeq(), (std::vector<int>{2, 12, 4}));
    EXPECT_EQ(e.GetKejieCountList(), (std::vector<int>{4, 3, 2}));
    EXPECT_EQ(e.GetRestHoleCountList(), (std::vector<int>{3, 2, 2}));
    EXPECT_EQ(e.GetToFillNumSortList(), (std::vector<int>{2, 2, 1}));
    EXPECT_EQ(e.GetCanSolveNumSortList(), (std::vector<int>{1, 1, 1}));
    e.AppendSolutionInfo({"a", "b"});
    e.AppendSolutionInfo({"c"});
    EXPECT_EQ(e.GetSolutionInfo(), (std::vector<std::string>{"a", "b", "c"}));
}

}  // namespace
}  // namespace sudoku
