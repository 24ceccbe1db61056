/*
 * Collects one entry per solving step and turns the collected lists into three figures: the
 * singles at the start, the fewest singles along the way and the score. RecordStep appends to
 * parallel lists, in which position k describes step k. Each figure is worked out at its first
 * request and then kept, with -1 marking it as not yet computed. All steps must therefore be
 * recorded before a figure is asked for.
 */
#include "engine/puzzle/PuzzleEvaluation.h"

#include <algorithm>
#include <cmath>

namespace sudoku {

// Score looks weights up by the same ids that RecordStep counts in methodChart, so both arrays
// must keep the same length. Changing an entry shifts the score of every run that used that
// technique.
const std::array<float, 23> PuzzleEvaluation::weight = {
    -1.0f, 1.0f, 1.2f, 6.0f, 5.0f, 12.0f, 8.0f, 25.0f, 15.0f, 5.0f, 5.0f, 5.0f,
    10.0f, 20.0f, 30.0f, 50.0f, 120.0f, 120.0f, 240.0f, 180.0f, 100.0f, 180.0f, 300.0f};

PuzzleEvaluation::PuzzleEvaluation(std::int32_t n, std::int32_t holeCount) : N(n), HoleCount(holeCount) {
    // A negative n cast to size_t would become a huge number and make reserve throw, so it is
    // taken as 0. For n = 9 this makes room for 81 entries.
    const std::size_t cells = static_cast<std::size_t>(std::max(0, n)) * static_cast<std::size_t>(std::max(0, n));
    methodIDSeq.reserve(cells);
    kejieCountList.reserve(cells);
    toFillNumSortList.reserve(static_cast<std::size_t>(std::max(0, n)));
    canSolveNumSortList.reserve(static_cast<std::size_t>(std::max(0, n)));
    restHoleCountList.reserve(static_cast<std::size_t>(std::max(0, n)));
}

void PuzzleEvaluation::RecordStep(int methodId, int count, int singles, int emptyCells, int incompleteDigits,
                                  int singleDigits) {
    // An unknown id drops the whole step before any list is touched, which keeps the lists equally
    // long.
    if (methodId < 0 || methodId >= static_cast<int>(methodChart.size())) return;
    methodChart[methodId] += count;
    for (int i = 0; i < count; ++i) methodIDSeq.push_back(methodId);
    kejieCountList.push_back(singles);
    toFillNumSortList.push_back(incompleteDigits);
    canSolveNumSortList.push_back(singleDigits);
    restHoleCountList.push_back(emptyCells);
    // This follows the id, not the weight: id 8 replaces id 7 here, though it weighs 15 against
    // 25.
    if (methodId > HighMethodID) HighMethodID = methodId;
}

void PuzzleEvaluation::AppendSolutionInfo(const std::vector<std::string>& lines) {
    SolutionInfo.insert(SolutionInfo.end(), lines.begin(), lines.end());
}

std::int32_t PuzzleEvaluation::StartSolvableCount() {
    if (solutionCountOnStart < 0) solutionCountOnStart = kejieCountList.empty() ? 0 : kejieCountList.front();
    return solutionCountOnStart;
}

std::int32_t PuzzleEvaluation::LeastSolvableCount() {
    if (solutionCountLeast < 0) {
        std::vector<std::int32_t> copy = kejieCountList;
        // With N = 9 and 50 steps the first 41 are compared. A run of N steps or fewer is compared
        // whole, so the list cannot become empty here.
        if (static_cast<std::int64_t>(copy.size()) > N && N >= 1) copy.resize(copy.size() - static_cast<std::size_t>(N));
        solutionCountLeast = copy.empty() ? 0 : *std::min_element(copy.begin(), copy.end());
    }
    return solutionCountLeast;
}

float PuzzleEvaluation::Score() {
    if (score < 0.0f) {
        float sum = 0.0f;
        // Steps are recorded with count 1, so the per-step lists line up with methodIDSeq.
        const std::size_t steps = std::min({methodIDSeq.size(), kejieCountList.size(), toFillNumSortList.size(),
                                            canSolveNumSortList.size(), restHoleCountList.size()});
        for (std::size_t k = 0; k < steps; ++k) {
            const int id = methodIDSeq[k];
            const double w = (id >= 0 && id < static_cast<int>(weight.size())) ? static_cast<double>(weight[id]) : 0.0;
            // Example: 36 empty cells, 6 incomplete digits, weight 1, 2 singles of 2 different
            // digits give 6 x 6 x 1 / 3 / 3 = 4, and the root adds 2 to the score. The + 1 keeps
            // the divisors above zero on a board without singles.
            const double inner = std::pow(static_cast<double>(restHoleCountList[k]), static_cast<double>(C1)) *
                                 std::pow(static_cast<double>(toFillNumSortList[k]), static_cast<double>(C2)) * w /
                                 std::pow(static_cast<double>(kejieCountList[k]) + 1.0, static_cast<double>(C3)) /
                                 std::pow(static_cast<double>(canSolveNumSortList[k]) + 1.0, static_cast<double>(C4));
            sum += static_cast<float>(std::pow(inner, static_cast<double>(C5)));
        }
        score = sum;
    }
    return score;
}

}  // namespace sudoku
