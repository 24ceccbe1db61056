#pragma once
// Makes the puzzle bank the game ships: for each group, random full grids are dug to the
// group's hole counts in its layouts, kept when the solution stays unique and the givens per
// row, column and box stay within bounds, graded, and filed when the group's definition accepts
// the grade. Work runs on many threads, yet the result depends only on the seed: every
// candidate draws from its own generator (seed, group, shape, number) and a shape takes the
// first accepted candidates in number order.
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "engine/puzzle/DiffDefine.h"
#include "engine/puzzle/PuzzleTables.h"
#include "engine/puzzle/SudokuJson.h"
#include "engine/solver/BoardGeometry.h"

namespace sudoku {

struct PuzzleGrade {
    EvaluationFigures figures;
    float score = 0;
};

// Grades givens whose unique solution is known. One grader per worker thread.
using PuzzleGrader =
    std::function<std::optional<PuzzleGrade>(std::span<const int> givens, std::span<const int> solution,
                                             const BoardGeometry& geometry)>;
using GraderFactory = std::function<PuzzleGrader()>;

// Grades with a technique solver of its own: all 22 techniques on 9x9 boards, the two
// simplest on the other sizes, as the game grades them.
PuzzleGrader MakeTechniqueGrader();

// One group of the bank and how to fill it.
struct BankGroupPlan {
    DiffDefine define;
    // Keep the gentlest: make this many times the count and keep the lowest scores.
    int gentlestFactor = 1;
    // Cells the givens must leave empty, and digits the answer must hold there (the tutorial).
    std::vector<std::pair<int, int>> fixedAnswers;
};

struct BankOptions {
    std::uint64_t seed = 1;
    int threads = 1;
    // When > 0, at most this many puzzles per layout and hole count (small test banks).
    int perShapeLimit = 0;
    // Candidates tried per wanted puzzle before a shape gives up.
    std::int64_t attemptsPerPuzzle = 4000;
    std::function<void(const std::string&)> progress;
};

struct GroupReport {
    std::int32_t prefix = 0;
    int wanted = 0;
    int made = 0;
    std::int64_t candidates = 0;
    std::int64_t rejectedDig = 0;    // could not reach the hole count with one solution, or bounds
    std::int64_t rejectedGrade = 0;  // the definition did not accept the grade
    double seconds = 0;
};

struct MadePuzzle {
    SudokuJson record;
    std::int32_t prefix = 0;
    DigPattern pattern = DigPattern::Random;
    int holes = 0;
};

struct Bank {
    std::vector<MadePuzzle> files;  // by file index
    std::map<std::int32_t, IndexRange> prefixTable;
    std::vector<IdStartIndex> idTable;
    std::vector<GroupReport> reports;
};

// The groups the game asks for: the tutorial, the first-game groups, every 9x9 group of the
// definitions, and the 6x6 and 16x16 groups; in ascending prefix order.
const std::vector<BankGroupPlan>& StandardBankPlan();
// The definition a bank file of this prefix must satisfy; none for unknown prefixes.
const DiffDefine* BankDefinitionOf(std::int32_t prefix);
// The tutorial's guided steps place these digits: (cell, digit).
const std::vector<std::pair<int, int>>& TutorialAnswers();

Bank BuildBank(const std::vector<BankGroupPlan>& plans, const BankOptions& options, const GraderFactory& graders);

// The scrambled text of one puzzle file; the key is drawn from the seed and the file index.
std::string PuzzleFileText(const SudokuJson& record, std::uint64_t seed, std::int32_t index);

// Given counts of every row, column and box within [low, high].
bool GivensWithinBounds(std::span<const int> givens, const BoardGeometry& geometry, int low, int high);

}  // namespace sudoku
