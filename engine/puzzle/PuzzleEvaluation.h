#pragma once
// The record of one grading run: the technique of each step, how constrained the board was
// before it, whether the techniques finished the board, and the difficulty score.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace sudoku {

class PuzzleEvaluation {
public:
    static constexpr float C1 = 0.5f;
    static constexpr float C2 = 1.0f;
    static constexpr float C3 = 1.0f;
    static constexpr float C4 = 1.0f;
    static constexpr float C5 = 0.5f;
    // Weight of each technique id; index 0 is never used.
    static const std::array<float, 23> weight;

    PuzzleEvaluation() : PuzzleEvaluation(0, 0) {}
    PuzzleEvaluation(std::int32_t n, std::int32_t holeCount);

    // One step: technique id, its count (always 1), single cells, empty cells, digits not
    // yet placed N times and distinct solution digits of the single cells, all taken just
    // before the step.
    void RecordStep(int methodId, int count, int singles, int emptyCells, int incompleteDigits, int singleDigits);

    std::int32_t GetN() const { return N; }
    void SetN(std::int32_t n) { N = n; }
    std::int32_t GetHoleCount() const { return HoleCount; }
    void SetHoleCount(std::int32_t v) { HoleCount = v; }
    std::int32_t GetCanSolveCount() const { return CanSolveCount; }
    void SetCanSolveCount(std::int32_t v) { CanSolveCount = v; }
    bool GetSuccess() const { return Success; }
    void SetSuccess(bool v) { Success = v; }
    std::int32_t GetHighMethodID() const { return HighMethodID; }
    void SetHighMethodID(std::int32_t v) { HighMethodID = v; }
    const std::vector<std::string>& GetSolutionInfo() const { return SolutionInfo; }
    void SetSolutionInfo(std::vector<std::string> lines) { SolutionInfo = std::move(lines); }
    void AppendSolutionInfo(const std::vector<std::string>& lines);

    const std::array<std::int32_t, 23>& GetMethodChart() const { return methodChart; }
    const std::vector<std::int32_t>& GetMethodIDSeq() const { return methodIDSeq; }
    const std::vector<std::int32_t>& GetKejieCountList() const { return kejieCountList; }
    const std::vector<std::int32_t>& GetToFillNumSortList() const { return toFillNumSortList; }
    const std::vector<std::int32_t>& GetCanSolveNumSortList() const { return canSolveNumSortList; }
    const std::vector<std::int32_t>& GetRestHoleCountList() const { return restHoleCountList; }

    // Singles before the first step (0 without steps); cached on first call.
    std::int32_t StartSolvableCount();
    // Fewest singles before any step but the last N; cached on first call.
    std::int32_t LeastSolvableCount();
    // Difficulty: sum over the steps of sqrt(sqrt(empty) x incomplete x weight / (singles + 1)
    // / (single digits + 1)), each term in double, summed in float; cached on first call.
    float Score();

private:
    std::int32_t N = 0;
    std::int32_t HoleCount = 0;
    std::int32_t CanSolveCount = 0;
    bool Success = false;
    std::int32_t HighMethodID = 0;
    std::int32_t solutionCountOnStart = -1;
    std::int32_t solutionCountLeast = -1;
    std::array<std::int32_t, 23> methodChart{};
    float score = -1.0f;
    std::vector<std::int32_t> methodIDSeq;
    std::vector<std::int32_t> kejieCountList;
    std::vector<std::int32_t> toFillNumSortList;
    std::vector<std::int32_t> canSolveNumSortList;
    std::vector<std::int32_t> restHoleCountList;
    std::vector<std::string> SolutionInfo;
};

}  // namespace sudoku
