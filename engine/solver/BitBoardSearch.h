#pragma once
// The brute-force search on bit boards, for the processor's vector units. Each unit kind
// (rows, columns, boxes) keeps, for every digit, one lane per unit whose bits are the positions
// in that unit where the digit may still go; singles of all units of a kind then come from a
// few whole-register operations. It visits exactly the nodes of the plain search (the same
// singles closure at every node, the same branch cell, digits in the same order), so counts,
// first solutions, node budgets and random draws all agree with it.
#include "engine/solver/BoardGeometry.h"

#include <cstdint>
#include <random>
#include <vector>

namespace sudoku::bitboard {

struct alignas(32) Lanes {
    std::uint16_t v[16];
};

struct Tables {
    explicit Tables(const BoardGeometry& geometry);

    struct Cell {
        Lanes peers[3];  // by kind: the cell and every cell sharing a unit with it
        std::uint8_t unit[3];
        std::uint8_t pos[3];
    };

    int n = 9;
    int cells = 81;
    Lanes valid{};                     // all ones in the first n lanes
    std::uint8_t unitCell[3][16][16];  // kind, unit, position -> cell
    std::vector<Cell> cell;
};

struct alignas(32) State {
    Lanes used[3];       // kind: lane u holds the digits placed in unit u (bit d - 1)
    Lanes open[3];       // kind: lane u holds the positions of the empty cells of unit u
    int empty;
    Lanes plane[16][3];  // digit - 1, kind; only bits of open cells count. Last, so that
                         // copies can stop after the board's digits.
};

// One search: its limits and what it found. The trail holds every placement on the path to
// the current node, givens first, so a full board's trail is its solution.
struct Run {
    const Tables* tables = nullptr;
    int limit = 1;
    int found = 0;
    std::vector<int>* solution = nullptr;
    std::mt19937_64* rng = nullptr;
    std::int64_t nodeBudget = -1;
    int trailTop = 0;
    std::uint8_t trailCell[256];
    std::uint8_t trailDigit[256];
};

enum class Unit { Sse2, Avx2 };

bool Available(Unit unit);

// Searches from grid (0 = empty; null for an empty board). False when the givens clash or a
// digit is out of range, with nothing searched.
bool Search(Unit unit, Run& run, const int* grid);

// Shared by the vector forms, outside their instruction sets.
void RecordSolution(Run& run);
void ShuffleDigits(Run& run, int* digits, int count);

}  // namespace sudoku::bitboard
