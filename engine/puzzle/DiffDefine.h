#pragma once
// What a puzzle of each bank group is: board type, source, difficulty and group, the allowed
// hole counts and layouts, the range of the hardest technique it needs, how much the techniques
// leave unsolved and how many singles it offers. A grading run is accepted or rejected by these.
#include <cstdint>
#include <vector>

#include "engine/puzzle/PuzzleEvaluation.h"
#include "engine/puzzle/PuzzleTypes.h"

namespace sudoku {

// The figures of one grading run that the group definitions judge.
struct EvaluationFigures {
    std::int32_t N = 9;
    std::int32_t HoleCount = 0;
    std::int32_t CanSolveCount = 0;
    bool Success = false;
    std::int32_t HighMethodID = 0;
    std::int32_t StartSolvableCount = 0;
    std::int32_t LeastSolvableCount = 0;
};

// The figures of a grading run (the single counts are computed and cached by the run).
EvaluationFigures FiguresOf(PuzzleEvaluation& evaluation);

struct DiffDefine {
    std::int32_t N = 9;
    std::int32_t prefix = 0;
    SudokuType type = SudokuType::Nine;
    PuzzleSource source = PuzzleSource::Ordinary;
    Difficulty diff = Difficulty::Easy;
    std::int32_t diffGroup = 0;
    std::int32_t needTotalCount = 0;
    std::int32_t rcs_minCount = 0;
    std::int32_t rcs_maxCount = 0;
    std::vector<DigPattern> dragTypeArr;
    bool canSolve = true;
    std::int32_t highMethod_lower = 0;
    std::int32_t highMethod_upper = 0;
    std::int32_t cantSolveCount_lower = 0;
    std::int32_t cantSolveCount_upper = 0;
    std::vector<std::int32_t> holeCountArr;
    std::int32_t beginingSolutions = 0;
    std::int32_t leastSolutions = 0;

    DiffDefine() = default;
    // Fills `N` and `prefix` from the type, source, difficulty and group.
    DiffDefine(SudokuType type, PuzzleSource source, Difficulty diff, std::int32_t diffGroup,
               std::int32_t needTotalCount, std::int32_t rcsMin, std::int32_t rcsMax,
               std::vector<DigPattern> layouts, bool canSolve, std::int32_t highLower, std::int32_t highUpper,
               std::int32_t cantSolveLower, std::int32_t cantSolveUpper, std::vector<std::int32_t> holeCounts,
               std::int32_t beginingSolutions, std::int32_t leastSolutions);

    std::int32_t GivenCount(std::size_t i) const { return N * N - holeCountArr.at(i); }
    static std::int32_t SizeOfType(SudokuType type);
    std::int32_t PrefixOf() const;
    std::int32_t QuotaPerShape() const;
    std::int32_t PuzzleIdOf(std::int32_t index, DigPattern pattern) const;
    bool Accepts(const EvaluationFigures& evaluation) const;
    bool Accepts(PuzzleEvaluation& evaluation) const { return Accepts(FiguresOf(evaluation)); }

    // Every definition of the ordinary list (flag true) or of the daily and activity list
    // (flag false) that accepts the evaluation, in list order; whether any did.
    static bool ClassifyEvaluation(const EvaluationFigures& evaluation, std::vector<const DiffDefine*>& result,
                                   bool ordinary);
    static bool ClassifyEvaluation(PuzzleEvaluation& evaluation, std::vector<const DiffDefine*>& result, bool ordinary) {
        return ClassifyEvaluation(FiguresOf(evaluation), result, ordinary);
    }

    static const std::vector<DiffDefine>& diffDefines_oridinaryList();
    static const std::vector<DiffDefine>& diffDefines_cha_actiList();
    static const std::vector<DigPattern>& dt_arr1();
    static const std::vector<DigPattern>& dt_arr2();
};

}  // namespace sudoku
