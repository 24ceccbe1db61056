/*
 * Tests the difficulty groups: the contents of the two tables, which groups accept a graded
 * puzzle, and how many puzzles each group wants. ClassifyEvaluation fills a list with pointers to
 * table entries, and the helper turns these into prefixes so that cases can be compared as plain
 * numbers. Most cases pass ready-made figures; the last test records a grading run step by step
 * and has its singles judged.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/puzzle/DiffDefine.h"

namespace sudoku {
namespace {

// The flag chooses the table: true searches the ordinary groups, false the daily and activity
// groups. Prefixes come back in table order.
std::vector<std::int32_t> PrefixesAccepting(const EvaluationFigures& e, bool ordinary) {
    std::vector<const DiffDefine*> found;
    DiffDefine::ClassifyEvaluation(e, found, ordinary);
    std::vector<std::int32_t> prefixes;
    for (const auto* d : found) prefixes.push_back(d->prefix);
    return prefixes;
}

TEST(DiffDefine, TablesHoldTheGroupsInOrder) {
    const std::vector<std::int32_t> ordinary{13101, 13102, 13103, 13201, 13202, 13203, 13301,
                                             13302, 13303, 13304, 13401, 13402, 13403, 13404};
    // This table is not in numeric order, 15201 standing before 15102, and classification results
    // follow it, so reordering entries changes what callers receive.
    const std::vector<std::int32_t> daily{14100, 14200, 14300, 15101, 15201, 15301, 15102, 15202, 15302, 15401};
    std::vector<std::int32_t> got;
    for (const auto& d : DiffDefine::diffDefines_oridinaryList()) got.push_back(d.prefix);
    EXPECT_EQ(got, ordinary);
    got.clear();
    for (const auto& d : DiffDefine::diffDefines_cha_actiList()) got.push_back(d.prefix);
    EXPECT_EQ(got, daily);
    EXPECT_EQ(DiffDefine::dt_arr2().size(), 9u);
    EXPECT_EQ(DiffDefine::dt_arr2().front(), DigPattern::Symmetry_1);
}

TEST(DiffDefine, ClassificationCases) {
    struct Case {
        const char* what;
        // The order is board size, holes, cells solved, success, hardest technique, singles at the
        // start, fewest singles on the way. {9, 53, 48, false, 20, 0, 0} is a failed solve with 53
        // - 48 = 5 cells left.
        EvaluationFigures e;
        bool ordinary;
        std::vector<std::int32_t> accepted;
    };
    const Case cases[] = {
        {"easy 31 holes", {9, 31, 31, true, 2, 9, 3}, true, {13101}},
        {"unsolved 53 holes, 5 left", {9, 53, 48, false, 20, 0, 0}, true, {13402}},
        {"unsolved 56 holes, 40 left", {9, 56, 16, false, 14, 0, 0}, true, {13403}},
        {"unsolved 59 holes, 59 left", {9, 59, 0, false, 22, 0, 0}, true, {13404}},
        {"unsolved is never a daily", {9, 53, 48, false, 20, 0, 0}, false, {}},
        {"too few starting singles", {9, 31, 31, true, 2, 8, 3}, true, {}},
        {"too few least singles", {9, 31, 31, true, 2, 9, 2}, true, {}},
        {"hole count in no group", {9, 30, 30, true, 2, 9, 3}, true, {}},
        {"wrong board size", {6, 31, 31, true, 2, 9, 3}, true, {}},
        {"solved but cells left", {9, 31, 30, true, 2, 9, 3}, true, {}},
        {"medium 49 holes technique 4", {9, 49, 49, true, 4, 6, 3}, true, {13203}},
        {"hard 53 holes fits two groups", {9, 53, 53, true, 5, 3, 3}, true, {13302}},
        {"daily medium also activity medium", {9, 48, 48, true, 2, 6, 3}, false, {14200, 15202}},
        {"daily easy and activity", {9, 40, 40, true, 2, 9, 3}, false, {14100, 15201, 15102}},
        {"expert solved", {9, 56, 56, true, 15, 0, 0}, true, {13401}},
        {"expert technique too low", {9, 56, 56, true, 13, 0, 0}, true, {}},
    };
    for (const auto& c : cases) {
        // Whole lists are compared, so a group that accepts too much fails the case just as a
        // missing one does.
        EXPECT_EQ(PrefixesAccepting(c.e, c.ordinary), c.accepted) << c.what;
    }
}

// Tries 5 * 4 * 2 = 40 failed solves with generous singles of 9, so that a rejection cannot be put
// down to the singles. Only 13402, 13403 and 13404 may take such a puzzle; an empty result is fine
// too.
TEST(DiffDefine, FailedSolveIsRejectedByAllButTheUnsolvedExperts) {
    for (int holes : {31, 43, 53, 56, 59}) {
        for (int high : {2, 8, 14, 22}) {
            EvaluationFigures e{9, holes, holes / 2, false, high, 9, 9};
            for (bool ordinary : {true, false}) {
                for (auto prefix : PrefixesAccepting(e, ordinary)) {
                    EXPECT_TRUE(prefix == 13402 || prefix == 13403 || prefix == 13404) << prefix;
                }
            }
        }
    }
}

TEST(DiffDefine, RejectedEvaluationEmptiesTheList) {
    // The list starts with an entry left from earlier. It must be cleared on rejection, or a
    // caller reusing the list would take the old group for a match.
    std::vector<const DiffDefine*> found{&DiffDefine::diffDefines_oridinaryList().front()};
    EXPECT_FALSE(DiffDefine::ClassifyEvaluation({9, 1, 1, true, 1, 0, 0}, found, true));
    EXPECT_TRUE(found.empty());
}

TEST(DiffDefine, QuotasIdsAndGivens) {
    auto find = [](std::int32_t prefix) -> const DiffDefine& {
        for (const auto* list : {&DiffDefine::diffDefines_oridinaryList(), &DiffDefine::diffDefines_cha_actiList()})
            for (const auto& d : *list)
                if (d.prefix == prefix) return d;
        // Throwing ends the test with a clear message if a prefix leaves the tables, and lets the
        // lambda return a reference.
        throw std::runtime_error("no such group");
    };
    // The quota is the group's total shared among its pairings of layout and hole count.
    // Multiplying back, as done further down, catches totals that do not divide evenly, since
    // integer division would lose the rest.
    EXPECT_EQ(find(14200).QuotaPerShape(), 45);
    EXPECT_EQ(find(13401).QuotaPerShape(), 200);
    EXPECT_EQ(find(15101).QuotaPerShape(), 35);
    EXPECT_EQ(find(13101).QuotaPerShape(), 300);
    // 22 givens on 81 cells mean 59 holes, the third hole count of the group.
    EXPECT_EQ(find(13401).GivenCount(2), 22);
    EXPECT_EQ(find(14300).PuzzleIdOf(17, DigPattern::Symmetry_4), 143000174);
    // Every group's quota fills its count exactly, so the bank holds what the tables promise.
    for (const auto* list : {&DiffDefine::diffDefines_oridinaryList(), &DiffDefine::diffDefines_cha_actiList()})
        for (const auto& d : *list)
            EXPECT_EQ(d.QuotaPerShape() * static_cast<int>(d.dragTypeArr.size() * d.holeCountArr.size()),
                      d.needTotalCount)
                << d.prefix;
    // A default-built group must yield 0 here instead of failing.
    DiffDefine empty;
    EXPECT_EQ(empty.QuotaPerShape(), 0);
}

}  // namespace
}  // namespace sudoku

namespace sudoku {
namespace {

TEST(DiffDefine, JudgesAGradingRunByItsSingleCounts) {
    // 31 steps of technique 2; singles fall from 9 to 3 but the last nine steps do not count
    // towards the tightest point.
    auto run = [](int tightest) {
        PuzzleEvaluation e(9, 31);
        for (int step = 0; step < 31; ++step) {
            // Step 0 has 9 singles, step 10 the tightest count, steps 23 to 30 have 1 and the rest
            // 5. If those late steps counted, the minimum would be 1 and even run(3) would be
            // rejected.
            const int singles = step == 0 ? 9 : (step == 10 ? tightest : (step > 22 ? 1 : 5));
            // The fourth argument is the number of cells still open, from 31 at the first step
            // down to 1 at the last.
            e.RecordStep(2, 1, singles, 31 - step, 9, 3);
        }
        e.SetCanSolveCount(31);
        e.SetSuccess(true);
        return e;
    };
    PuzzleEvaluation gentle = run(3);
    std::vector<const DiffDefine*> found;
    ASSERT_TRUE(DiffDefine::ClassifyEvaluation(gentle, found, true));
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0]->prefix, 13101);
    // One single fewer at step 10 is enough to lose the group, which puts the limit for 13101 at
    // 3.
    PuzzleEvaluation tight = run(2);
    EXPECT_FALSE(DiffDefine::ClassifyEvaluation(tight, found, true));
    EXPECT_TRUE(found.empty());
}

}  // namespace
}  // namespace sudoku
