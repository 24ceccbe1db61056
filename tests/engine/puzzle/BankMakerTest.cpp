/*
 * Tests how a puzzle bank is built from a plan of groups, rendered to texts and checked again, and
 * the cell layouts used to dig holes. Data runs from BankGroupPlan entries through Bank to
 * BankTexts, and the seed given to BuildBank is given to RenderBank too. BuildBank takes a factory
 * for graders while CheckBank takes a grader, so SimpleGrader is passed by name to one and called
 * for the other. Small plans with a made-up grade cover the bank rules; later tests run groups of
 * the standard plan with the technique grader.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "engine/puzzle/BankCheck.h"
#include "engine/puzzle/BankMaker.h"
#include "engine/puzzle/DigShape.h"
#include "engine/puzzle/PuzzleId.h"
#include "engine/puzzle/TextScrambler.h"

namespace sudoku {
namespace {

// Stands in for the technique solver: every unique puzzle grades as solved by the simplest
// techniques, its score its hole count. The bank logic around the grade is what is tested.
PuzzleGrader SimpleGrader() {
    // The figures are board size, holes, cells solved, success, hardest technique, singles at the
    // start and fewest singles on the way. A board with 31 holes gives {9, 31, 31, true, 2, 9, 3}
    // and a score of 31, which an easy group accepts.
    return [](std::span<const int> givens, std::span<const int>, const BoardGeometry& g) -> std::optional<PuzzleGrade> {
        const int holes = static_cast<int>(std::count(givens.begin(), givens.end(), 0));
        return PuzzleGrade{{g.N, holes, holes, true, 2, 9, 3}, static_cast<float>(holes)};
    };
}

// Five groups wanting 1, 3, 18, 2 and 2 puzzles. Tests pick entries by position, front() for the
// tutorial and [3] for the group with factor 3, so a new entry belongs at the end.
std::vector<BankGroupPlan> SmallPlan() {
    using S = PuzzleSource;
    using D = Difficulty;
    const auto& random = DiffDefine::dt_arr1();
    std::vector<BankGroupPlan> plan;
    plan.push_back({DiffDefine(SudokuType::Nine, S::Guide, D::Easy, 0, 1, 1, 8, random, true, 2, 2, 0, 0, {35}, 9, 3), 1,
                    TutorialAnswers()});
    plan.push_back({DiffDefine(SudokuType::Nine, S::Ordinary, D::Easy, 1, 3, 1, 8, random, true, 2, 2, 0, 0, {31}, 9, 3), 1, {}});
    // Nine layouts times the hole counts 40 and 41 make 18 shapes, so a count of 18 asks for
    // exactly one puzzle of each shape.
    plan.push_back({DiffDefine(SudokuType::Nine, S::Daily, D::Easy, 0, 18, 0, 8, DiffDefine::dt_arr2(), true, 2, 2, 0, 0,
                               {40, 41}, 9, 3), 1, {}});
    // The factor 3 makes the builder collect 2 * 3 = 6 accepted candidates and keep the two with
    // the lowest scores.
    plan.push_back({DiffDefine(SudokuType::Nine, S::Freshman, D::Easy, 0, 2, 1, 8, random, true, 2, 2, 0, 0, {31}, 9, 3), 3, {}});
    plan.push_back({DiffDefine(SudokuType::Six, S::Ordinary, D::Easy, 1, 2, 0, 5, random, true, 1, 2, 0, 0, {18}, 0, 0), 1, {}});
    return plan;
}

BankOptions Options(std::uint64_t seed, int threads) {
    BankOptions o;
    o.seed = seed;
    o.threads = threads;
    return o;
}

// The builds differ only in thread count, so a difference in the rendered texts would mean that
// the order in which threads finish leaks into the bank.
TEST(BankMaker, SameSeedGivesTheSameBankWhateverTheThreadCount) {
    const auto plan = SmallPlan();
    const Bank one = BuildBank(plan, Options(77, 1), SimpleGrader);
    const Bank four = BuildBank(plan, Options(77, 4), SimpleGrader);
    const BankTexts a = RenderBank(one, 77);
    const BankTexts b = RenderBank(four, 77);
    EXPECT_EQ(a.prefixTable, b.prefixTable);
    EXPECT_EQ(a.idTable, b.idTable);
    EXPECT_EQ(a.files, b.files);
    const Bank other = BuildBank(plan, Options(78, 2), SimpleGrader);
    // Without this check a builder that ignored its seed would pass the comparisons above.
    EXPECT_NE(RenderBank(other, 78).files, a.files);
}

TEST(BankMaker, SmallBankIsCompleteAndPassesTheCheck) {
    const auto plan = SmallPlan();
    const Bank bank = BuildBank(plan, Options(5, 3), SimpleGrader);
    // 1 tutorial + 2 first games + 3 ordinary + 18 daily (one per layout and hole count) + 2 small.
    ASSERT_EQ(bank.files.size(), 26u);
    for (const auto& r : bank.reports) EXPECT_EQ(r.made, r.wanted) << r.prefix;
    // An id is prefix * 10000 + index * 10 + layout, so the first puzzle of prefix 11100 with
    // layout 0 is 111000000.
    EXPECT_EQ(bank.files[0].record.i, 111000000) << "the tutorial is file 0";
    for (std::size_t i = 1; i < bank.files.size(); ++i)
        EXPECT_LT(bank.files[i - 1].record.i, bank.files[i].record.i) << "files in id order";
    // The set drops repeats: 18 daily files with only 9 different layouts means that no layout of
    // the group was left out.
    std::set<DigPattern> layouts;
    for (const auto& f : bank.files)
        if (f.prefix == 14100) layouts.insert(f.pattern);
    EXPECT_EQ(layouts.size(), 9u);

    const BankTexts texts = RenderBank(bank, 5);
    // A record is a JSON object, so a brace in the text would show that it was stored in the
    // clear.
    for (const auto& t : texts.files) EXPECT_EQ(t->find('{'), std::string::npos) << "files are stored scrambled";
    const auto check = CheckBank(texts, SimpleGrader());
    EXPECT_TRUE(check.ok()) << (check.errors.empty() ? "" : check.errors.front());
    EXPECT_EQ(check.filesChecked, 26);
}

TEST(BankMaker, TutorialAnswersTheGuidedSteps) {
    const Bank bank = BuildBank({SmallPlan().front()}, Options(9, 2), SimpleGrader);
    ASSERT_EQ(bank.files.size(), 1u);
    const auto& record = bank.files[0].record;
    // Each guided cell must be a hole in the question and hold the taught digit in the answer, or
    // the tutorial would ask for a move that is already made or wrong.
    for (auto [cell, digit] : TutorialAnswers()) {
        EXPECT_EQ(record.a[static_cast<std::size_t>(cell)], static_cast<char>('0' + digit));
        EXPECT_EQ(record.q[static_cast<std::size_t>(cell)], '0');
    }
    EXPECT_EQ(std::count(record.q.begin(), record.q.end(), '0'), 35);
}

TEST(BankMaker, GentlestKeepsTheLowestScores) {
    // Scores that vary from puzzle to puzzle: the sum of the first row's givens.
    auto varied = [] {
        // The hole count stays the real one so that the group still accepts the puzzle; only the
        // score changes. Both builds below use seed 3 and therefore draw the same candidates.
        return [](std::span<const int> givens, std::span<const int>, const BoardGeometry& g) -> std::optional<PuzzleGrade> {
            const int holes = static_cast<int>(std::count(givens.begin(), givens.end(), 0));
            int sum = 0;
            for (int k = 0; k < g.N; ++k) sum += givens[static_cast<std::size_t>(k)];
            return PuzzleGrade{{g.N, holes, holes, true, 2, 9, 3}, static_cast<float>(sum)};
        };
    };
    auto gentle = SmallPlan()[3];
    auto plain = gentle;
    plain.gentlestFactor = 1;
    const Bank picked = BuildBank({gentle}, Options(3, 2), varied);
    const Bank first = BuildBank({plain}, Options(3, 2), varied);
    ASSERT_EQ(picked.files.size(), 2u);
    ASSERT_EQ(first.files.size(), 2u);
    // The plain build keeps the first two accepted candidates; the gentle one keeps the two
    // lowest of the first six, so it can only do better.
    const int pickedSum = picked.files[0].record.s + picked.files[1].record.s;
    const int firstSum = first.files[0].record.s + first.files[1].record.s;
    EXPECT_LE(pickedSum, firstSum);
    // The kept puzzles are also stored gentlest first, which is a promise separate from which two
    // are kept.
    EXPECT_LE(picked.files[0].record.s, picked.files[1].record.s);
}

// Each case spoils one thing in a good bank and names a piece of the error text that must result.
// Cases that change a record render it again with seed 11 and its own file number, so the text
// still unscrambles and the check gets as far as the content.
TEST(BankCheck, FindsBrokenBanks) {
    const Bank bank = BuildBank(SmallPlan(), Options(11, 2), SimpleGrader);
    const BankTexts good = RenderBank(bank, 11);
    struct Case {
        const char* what;
        std::function<void(BankTexts&)> spoil;
        const char* expected;
    };
    const Case cases[] = {
        {"missing file", [](BankTexts& t) { t.files[3].reset(); }, "missing"},
        {"garbage file", [](BankTexts& t) { t.files[4] = "nonsense_x"; }, "does not unscramble"},
        {"wrong answer digit",
         [&](BankTexts& t) {
             auto r = bank.files[5].record;
             // Swapping 1 and 2 this way changes the digit whatever it was; writing a fixed digit
             // could leave the answer as it stood.
             r.a[0] = r.a[0] == '1' ? '2' : '1';
             t.files[5] = PuzzleFileText(r, 11, 5);
         },
         "answer"},
        {"two solutions",
         [&](BankTexts& t) {
             auto r = bank.files[6].record;
             // An empty question has many solutions, so the check for a single solution has to
             // report it.
             r.q = std::string(r.q.size(), '0');
             t.files[6] = PuzzleFileText(r, 11, 6);
         },
         "solutions"},
        {"id table off by one", [](BankTexts& t) { t.idTable = "111000000|1\n999999999|30\n"; }, "id table"},
        {"prefix table overlaps", [](BankTexts& t) { t.prefixTable += "99999|0|2\n"; }, "ranges of"},
        {"file in no group", [](BankTexts& t) { t.prefixTable = ""; }, "no group"},
        {"tutorial cell given",
         [&](BankTexts& t) {
             auto r = bank.files[0].record;
             const int cell = TutorialAnswers()[0].first;
             // Giving the cell its correct digit keeps the question in line with the answer, so
             // only the tutorial rule is broken at that cell.
             r.q[static_cast<std::size_t>(cell)] = r.a[static_cast<std::size_t>(cell)];
             t.files[0] = PuzzleFileText(r, 11, 0);
         },
         "tutorial"},
    };
    for (const auto& c : cases) {
        // A fresh copy for each case keeps one spoiled file from causing the next case's error.
        BankTexts spoilt = good;
        c.spoil(spoilt);
        const auto result = CheckBank(spoilt, SimpleGrader());
        // This must be an ASSERT: the message below reads errors.front(), which is undefined on an
        // empty list.
        ASSERT_FALSE(result.ok()) << c.what;
        // One fault may cause several errors in any order, so the expected text may be in any of
        // them.
        const bool named = std::any_of(result.errors.begin(), result.errors.end(),
                                       [&](const std::string& e) { return e.find(c.expected) != std::string::npos; });
        EXPECT_TRUE(named) << c.what << ": " << result.errors.front();
    }
    // A grade the group no longer accepts.
    auto strict = [](std::span<const int>, std::span<const int>, const BoardGeometry& g) -> std::optional<PuzzleGrade> {
        // The texts are unchanged here; zero holes and a failed solve fit no group, so the failure
        // shows that CheckBank grades the puzzles again.
        return PuzzleGrade{{g.N, 0, 0, false, 0, 0, 0}, 0};
    };
    EXPECT_FALSE(CheckBank(good, strict).ok());
}

TEST(DigShape, OrbitsPartitionTheBoardAndKeepTheirSymmetry) {
    struct Case {
        DigPattern pattern;
        // A half turn fixes only the centre: 1 + 80 / 2 = 41. A mirror fixes nine cells: 9 + 72 /
        // 2 = 45. A quarter turn gives 1 + 80 / 4 = 21.
        std::size_t orbits;  // on 9x9
    };
    const Case cases[] = {
        {DigPattern::Random, 81},     {DigPattern::Symmetry_1, 41}, {DigPattern::Symmetry_2, 45},
        {DigPattern::Symmetry_3, 45}, {DigPattern::Symmetry_4, 25}, {DigPattern::Symmetry_5, 45},
        {DigPattern::Symmetry_6, 45}, {DigPattern::Symmetry_7, 25}, {DigPattern::Symmetry_8, 21},
        {DigPattern::Symmetry_9, 15},
    };
    for (const auto& c : cases) {
        const auto orbits = OrbitsOf(c.pattern, 9);
        EXPECT_EQ(orbits.size(), c.orbits) << static_cast<int>(c.pattern);
        // A count of exactly 1 for each cell rules out both overlapping orbits and cells that
        // belong to none.
        std::vector<int> seen(81, 0);
        for (const auto& o : orbits)
            for (int k : o) ++seen[static_cast<std::size_t>(k)];
        EXPECT_TRUE(std::all_of(seen.begin(), seen.end(), [](int n) { return n == 1; }));
        std::vector<bool> holes(81, false);
        // Digging one whole orbit must fit the pattern. Index 3 exists for each pattern, as the
        // smallest table entry is 15 orbits.
        for (int k : orbits[3]) holes[static_cast<std::size_t>(k)] = true;
        EXPECT_TRUE(HolesFitPattern(holes, c.pattern, 9));
        if (c.pattern != DigPattern::Random) {
            holes.assign(81, false);
            holes[1] = true;  // one cell off the centre never is a whole orbit of a symmetry
            EXPECT_FALSE(HolesFitPattern(holes, c.pattern, 9)) << static_cast<int>(c.pattern);
        }
    }
}

}  // namespace
}  // namespace sudoku

namespace sudoku {
namespace {

// Picks a few groups from the standard plan to keep the run small. 13402 takes puzzles the
// technique solver leaves unfinished, so that path is covered as well.
std::vector<BankGroupPlan> RealGroups() {
    std::vector<BankGroupPlan> plan;
    for (const auto& p : StandardBankPlan())
        if (p.define.prefix == 11100 || p.define.prefix == 13101 || p.define.prefix == 13402 ||
            p.define.prefix == 14100 || p.define.prefix == 23101)
            plan.push_back(p);
    return plan;
}

TEST(BankMaker, TechniqueGradedBankIsTheSameOnAnyThreadCountAndPassesTheCheck) {
    BankOptions options;
    options.seed = 2024;
    // Caps each pairing of layout and hole count at one puzzle; 13101 alone would otherwise want
    // 300 per pairing.
    options.perShapeLimit = 1;
    options.threads = 1;
    const Bank one = BuildBank(RealGroups(), options, MakeTechniqueGrader);
    options.threads = 5;
    const Bank five = BuildBank(RealGroups(), options, MakeTechniqueGrader);
    const BankTexts a = RenderBank(one, 2024);
    EXPECT_EQ(a.files, RenderBank(five, 2024).files);
    EXPECT_EQ(a.idTable, RenderBank(five, 2024).idTable);
    ASSERT_EQ(one.files.size(), 1u + 1u + 3u + 18u + 2u);
    const auto check = CheckBank(a, MakeTechniqueGrader());
    EXPECT_TRUE(check.ok()) << (check.errors.empty() ? "" : check.errors.front());
}

// Guards the link between the bank plan and the game's own tables: sorted prefixes, a definition
// for each prefix listed here, and equal puzzle counts.
TEST(BankMaker, StandardPlanCoversEveryGroupTheGameAsksFor) {
    std::vector<std::int32_t> prefixes;
    for (const auto& p : StandardBankPlan()) prefixes.push_back(p.define.prefix);
    EXPECT_TRUE(std::is_sorted(prefixes.begin(), prefixes.end()));
    for (std::int32_t wanted : {11100, 12100, 12400, 13101, 13404, 14100, 14300, 15401, 23101, 33101})
        EXPECT_NE(BankDefinitionOf(wanted), nullptr) << wanted;
    for (const auto* list : {&DiffDefine::diffDefines_oridinaryList(), &DiffDefine::diffDefines_cha_actiList()})
        for (const auto& d : *list) EXPECT_EQ(BankDefinitionOf(d.prefix)->needTotalCount, d.needTotalCount);
    EXPECT_GE(BankDefinitionOf(12100)->needTotalCount, 20);
    EXPECT_GE(BankDefinitionOf(12400)->needTotalCount, 20);
    EXPECT_GE(BankDefinitionOf(23101)->needTotalCount, 200);
    EXPECT_GE(BankDefinitionOf(33101)->needTotalCount, 200);
    // An unknown prefix gives a null pointer, not a substitute group, so callers can tell the two
    // apart.
    EXPECT_EQ(BankDefinitionOf(99999), nullptr);
}

}  // namespace
}  // namespace sudoku
