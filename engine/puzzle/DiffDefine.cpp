/*
 * Holds the tables of 9x9 puzzle groups and the test that decides whether a graded puzzle belongs
 * to one. A grading run is reduced to plain figures, Accepts compares these with one group's
 * limits, and ClassifyEvaluation collects the matching groups of one of the two lists. The same
 * group data yields the numeric prefix, the quota per shape and the puzzle ids. The lists are
 * built on first use and stay unchanged afterwards, so pointers to their entries remain valid.
 */
#include "engine/puzzle/DiffDefine.h"

#include <algorithm>

namespace sudoku {

// The values are matched to EvaluationFigures by position, so this order must follow the order of
// its fields; several neighbours share a type, and a swap would compile unnoticed.
EvaluationFigures FiguresOf(PuzzleEvaluation& e) {
    return {e.GetN(), e.GetHoleCount(), e.GetCanSolveCount(), e.GetSuccess(), e.GetHighMethodID(),
            e.StartSolvableCount(), e.LeastSolvableCount()};
}

DiffDefine::DiffDefine(SudokuType type_, PuzzleSource source_, Difficulty diff_, std::int32_t diffGroup_,
                       std::int32_t needTotalCount_, std::int32_t rcsMin, std::int32_t rcsMax,
                       std::vector<DigPattern> layouts, bool canSolve_, std::int32_t highLower,
                       std::int32_t highUpper, std::int32_t cantSolveLower, std::int32_t cantSolveUpper,
                       std::vector<std::int32_t> holeCounts, std::int32_t beginingSolutions_,
                       std::int32_t leastSolutions_)
    : N(SizeOfType(type_)),
      type(type_),
      source(source_),
      diff(diff_),
      diffGroup(diffGroup_),
      needTotalCount(needTotalCount_),
      rcs_minCount(rcsMin),
      rcs_maxCount(rcsMax),
      dragTypeArr(std::move(layouts)),
      canSolve(canSolve_),
      highMethod_lower(highLower),
      highMethod_upper(highUpper),
      cantSolveCount_lower(cantSolveLower),
      cantSolveCount_upper(cantSolveUpper),
      holeCountArr(std::move(holeCounts)),
      beginingSolutions(beginingSolutions_),
      leastSolutions(leastSolutions_) {
    // Set in the body because prefix is declared before type, source, diff and diffGroup. Members
    // are initialized in declaration order, so in the initializer list PrefixOf would read those
    // four before they had values.
    prefix = PrefixOf();
}

std::int32_t DiffDefine::SizeOfType(SudokuType type) {
    if (type == SudokuType::Sixteen) return 16;
    if (type == SudokuType::Six) return 6;
    return 9;
}

// Packs the four parts into decimal places: type 1, source 2, difficulty 3 and group 4 give 10000
// + 2000 + 300 + 4 = 12304. Source and difficulty must stay below 10 and the group below 100, or
// two groups could share a prefix.
std::int32_t DiffDefine::PrefixOf() const {
    return static_cast<std::int32_t>(type) * 10000 + static_cast<std::int32_t>(source) * 1000 +
           static_cast<std::int32_t>(diff) * 100 + diffGroup;
}

std::int32_t DiffDefine::QuotaPerShape() const {
    // Empty lists would divide by zero; such a group holds nothing per shape.
    if (dragTypeArr.empty() || holeCountArr.empty()) return 0;
    // A shape is one layout with one hole count. With 270 puzzles, 9 layouts and 2 hole counts
    // this is 270 / 9 / 2 = 15. Integer division drops a remainder, so a total that does not
    // divide evenly yields fewer puzzles than asked for.
    return needTotalCount / static_cast<std::int32_t>(dragTypeArr.size()) /
           static_cast<std::int32_t>(holeCountArr.size());
}

// The last digit is the layout, the three before it the index, and the rest the prefix: prefix
// 12304, index 57 and layout 3 give 123040573. An index of 1000 or more would run into the prefix
// digits.
std::int32_t DiffDefine::PuzzleIdOf(std::int32_t index, DigPattern pattern) const {
    return static_cast<std::int32_t>(pattern) + index * 10 + prefix * 10000;
}

// All tests must pass. The bounds rcs_minCount and rcs_maxCount play no part here, because the
// figures carry no counts per row, column or box.
bool DiffDefine::Accepts(const EvaluationFigures& e) const {
    if (e.N != N) return false;
    // This works both ways: a group with canSolve false turns away puzzles that the techniques
    // finish.
    if (e.Success != canSolve) return false;
    // Hole counts are a list, not a range: {53, 56, 59} refuses 54.
    auto hole = std::find(holeCountArr.begin(), holeCountArr.end(), e.HoleCount);
    if (hole == holeCountArr.end()) return false;
    if (e.HighMethodID < highMethod_lower || e.HighMethodID > highMethod_upper) return false;
    if (e.StartSolvableCount < beginingSolutions) return false;
    if (e.LeastSolvableCount < leastSolutions) return false;
    // Holes the techniques could not fill. With 56 holes and 30 solved, 26 remain, which fits
    // limits of 1 to 31 but not 32 to 45. Groups with limits 0 and 0 need every hole solved.
    const std::int32_t unfilled = e.HoleCount - e.CanSolveCount;
    return cantSolveCount_lower <= unfilled && unfilled <= cantSolveCount_upper;
}

// One puzzle can match several groups. In the daily and activity list, 40 holes, all solved, with
// hardest technique 2, 9 singles at the start and at least 3 later fit Daily Easy, Activity Medium
// 1 and Activity Easy 2.
bool DiffDefine::ClassifyEvaluation(const EvaluationFigures& evaluation, std::vector<const DiffDefine*>& result,
                                    bool ordinary) {
    result.clear();
    const auto& list = ordinary ? diffDefines_oridinaryList() : diffDefines_cha_actiList();
    for (const auto& define : list) {
        if (define.Accepts(evaluation)) result.push_back(&define);
    }
    return !result.empty();
}

// A static inside a function is built at the first call, so the group lists can use it whatever
// the order in which source files are initialized.
const std::vector<DigPattern>& DiffDefine::dt_arr1() {
    static const std::vector<DigPattern> arr{DigPattern::Random};
    return arr;
}

const std::vector<DigPattern>& DiffDefine::dt_arr2() {
    static const std::vector<DigPattern> arr{DigPattern::Symmetry_1, DigPattern::Symmetry_2, DigPattern::Symmetry_3,
                                             DigPattern::Symmetry_4, DigPattern::Symmetry_5, DigPattern::Symmetry_6,
                                             DigPattern::Symmetry_7, DigPattern::Symmetry_8, DigPattern::Symmetry_9};
    return arr;
}

namespace {

using S = PuzzleSource;
using D = Difficulty;
constexpr auto Nine = SudokuType::Nine;

}  // namespace

const std::vector<DiffDefine>& DiffDefine::diffDefines_oridinaryList() {
    static const std::vector<DiffDefine> list{
        {Nine, S::Ordinary, D::Easy, 1, 300, 1, 8, dt_arr1(), true, 2, 2, 0, 0, {31}, 9, 3},
        {Nine, S::Ordinary, D::Easy, 2, 300, 1, 8, dt_arr1(), true, 2, 2, 0, 0, {35}, 9, 3},
        {Nine, S::Ordinary, D::Easy, 3, 300, 1, 8, dt_arr1(), true, 2, 2, 0, 0, {39}, 9, 3},
        {Nine, S::Ordinary, D::Medium, 1, 300, 1, 8, dt_arr1(), true, 2, 2, 0, 0, {43}, 6, 3},
        {Nine, S::Ordinary, D::Medium, 2, 300, 1, 8, dt_arr1(), true, 2, 3, 0, 0, {46}, 6, 3},
        {Nine, S::Ordinary, D::Medium, 3, 300, 1, 8, dt_arr1(), true, 2, 4, 0, 0, {49}, 6, 3},
        {Nine, S::Ordinary, D::Hard, 1, 300, 1, 8, dt_arr1(), true, 3, 5, 0, 0, {51}, 3, 3},
        {Nine, S::Ordinary, D::Hard, 2, 300, 1, 8, dt_arr1(), true, 3, 8, 0, 0, {53}, 3, 3},
        {Nine, S::Ordinary, D::Hard, 3, 300, 1, 8, dt_arr1(), true, 6, 8, 0, 0, {55}, 3, 3},
        {Nine, S::Ordinary, D::Hard, 4, 300, 1, 8, dt_arr1(), true, 7, 13, 0, 0, {57}, 3, 3},
        {Nine, S::Ordinary, D::Expert, 1, 600, 0, 8, dt_arr1(), true, 14, 22, 0, 0, {53, 56, 59}, 0, 0},
        {Nine, S::Ordinary, D::Expert, 2, 300, 0, 8, dt_arr1(), false, 14, 22, 1, 31, {53, 56, 59}, 0, 0},
        {Nine, S::Ordinary, D::Expert, 3, 300, 0, 8, dt_arr1(), false, 14, 22, 32, 45, {53, 56, 59}, 0, 0},
        {Nine, S::Ordinary, D::Expert, 4, 300, 0, 8, dt_arr1(), false, 14, 22, 46, 59, {53, 56, 59}, 0, 0},
    };
    return list;
}

// Each row has 9 layouts and 2 hole counts, which makes 18 shapes. Every total here is a multiple
// of 18, so QuotaPerShape loses nothing; keep that when changing a total.
const std::vector<DiffDefine>& DiffDefine::diffDefines_cha_actiList() {
    static const std::vector<DiffDefine> list{
        {Nine, S::Daily, D::Easy, 0, 270, 0, 8, dt_arr2(), true, 2, 2, 0, 0, {40, 41}, 9, 3},
        {Nine, S::Daily, D::Medium, 0, 810, 0, 8, dt_arr2(), true, 2, 4, 0, 0, {48, 49}, 6, 3},
        {Nine, S::Daily, D::Hard, 0, 180, 0, 8, dt_arr2(), true, 6, 8, 0, 0, {52, 53}, 3, 3},
        {Nine, S::Activity, D::Easy, 1, 630, 0, 8, dt_arr2(), true, 2, 2, 0, 0, {32, 33}, 9, 3},
        {Nine, S::Activity, D::Medium, 1, 450, 0, 8, dt_arr2(), true, 2, 2, 0, 0, {40, 41}, 6, 3},
        {Nine, S::Activity, D::Hard, 1, 180, 0, 8, dt_arr2(), true, 3, 5, 0, 0, {48, 49}, 3, 3},
        {Nine, S::Activity, D::Easy, 2, 270, 0, 8, dt_arr2(), true, 2, 2, 0, 0, {40, 41}, 9, 3},
        {Nine, S::Activity, D::Medium, 2, 270, 0, 8, dt_arr2(), true, 2, 4, 0, 0, {48, 49}, 6, 3},
        {Nine, S::Activity, D::Hard, 2, 180, 0, 8, dt_arr2(), true, 6, 8, 0, 0, {52, 53}, 3, 3},
        {Nine, S::Activity, D::Expert, 1, 180, 0, 8, dt_arr2(), true, 14, 22, 0, 0, {52, 53}, 0, 0},
    };
    return list;
}

}  // namespace sudoku
