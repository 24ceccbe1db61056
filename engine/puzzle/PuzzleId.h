#pragma once
// Puzzle groups are named by a prefix (type, source, difficulty, group as decimal fields) and
// puzzles by an id (prefix, index in the group, hole layout). Plain integer arithmetic, so that
// ids in saved games and tables stay readable by eye.
#include <cstdint>

#include "engine/puzzle/PuzzleTypes.h"

namespace sudoku {

constexpr std::int32_t MakePrefix(SudokuType type, PuzzleSource source, Difficulty difficulty, std::int32_t group) {
    return static_cast<std::int32_t>(type) * 10000 + static_cast<std::int32_t>(source) * 1000 +
           static_cast<std::int32_t>(difficulty) * 100 + group;
}

// index 0..999 inside the group; pattern is the hole layout digit.
constexpr std::int32_t MakePuzzleId(std::int32_t prefix, std::int32_t index, DigPattern pattern) {
    return static_cast<std::int32_t>(pattern) + index * 10 + prefix * 10000;
}

constexpr std::int32_t DifficultyOfPrefix(std::int32_t prefix) { return (prefix / 100) % 10; }
constexpr std::int32_t GroupOfPrefix(std::int32_t prefix) { return prefix % 100; }
constexpr std::int32_t TypeOfPrefix(std::int32_t prefix) { return (prefix / 10000) % 10; }
constexpr std::int32_t SourceOfPrefix(std::int32_t prefix) { return (prefix / 1000) % 10; }

constexpr std::int32_t TypeOfId(std::int32_t id) { return (id / 100000000) % 10; }
constexpr std::int32_t SourceOfId(std::int32_t id) { return (id / 10000000) % 10; }
constexpr std::int32_t DifficultyOfId(std::int32_t id) { return (id / 1000000) % 10; }
constexpr std::int32_t PrefixOfId(std::int32_t id) { return id / 10000; }
constexpr std::int32_t IndexOfId(std::int32_t id) { return (id / 10) % 1000; }
constexpr std::int32_t PatternOfId(std::int32_t id) { return id % 10; }

}  // namespace sudoku
