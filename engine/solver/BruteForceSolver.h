#pragma once
// A backtracking solver with naked and hidden singles propagated at every node. Tools and
// tests use it to check uniqueness, to find the answer of a givens text and to make random
// full grids; the game itself never solves by search. It searches with the processor's
// vector units where it has them (AVX2, else SSE2 on any x86-64) and plainly elsewhere; every
// path visits the same nodes and gives the same answers.
#include "engine/solver/BoardGeometry.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <random>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace sudoku {

namespace bitboard {
struct Tables;
}

enum class SearchPath { Plain, Sse2, Avx2 };

// Reads a board text: one character per cell in row-major order; '0' or '.' is an empty
// cell, '1'..'9' are 1..9 and a letter 'A'..'G' (either case) is 10..16. The length gives
// the board size (36, 81 or 256). On failure returns none and says why in *error.
std::optional<std::vector<int>> ParseBoardText(std::string_view text, BoardGeometry* geometry,
                                               std::string* error);
// Writes cells in the same encoding ('0' for empty).
std::string BoardText(std::span<const int> cells);

class BruteForceSolver {
public:
    explicit BruteForceSolver(BoardGeometry geometry);

    const BoardGeometry& Geometry() const { return geometry_; }

    // The fastest path this processor runs; new solvers take it.
    static SearchPath BestPath();
    static bool PathAvailable(SearchPath path);
    // Chooses the path (tests and benchmarks compare them); one not available here is
    // refused and the current one kept.
    bool UsePath(SearchPath path);
    SearchPath Path() const { return path_; }

    // Counts the solutions of grid (N x N, row-major, 0 = empty), stopping at limit. The first
    // solution found is written to *solution when given. A grid whose givens clash has none.
    int CountSolutions(std::span<const int> grid, int limit, std::vector<int>* solution = nullptr);

    // The solution when there is exactly one.
    std::optional<std::vector<int>> SolveUnique(std::span<const int> grid);

    // A uniformly shuffled valid full grid drawn from rng.
    std::vector<int> RandomFullGrid(std::mt19937_64& rng);
    std::vector<int> RandomFullGrid(std::uint64_t seed);

    // Empties cells of a full grid in random order while the solution stays unique, until
    // maxHoles cells are empty or no further cell can go.
    std::vector<int> DigHoles(std::span<const int> full, std::mt19937_64& rng, int maxHoles);

    // Whether cells form a complete grid that obeys the rules.
    bool IsValidFullGrid(std::span<const int> cells) const;

private:
    struct State {
        std::uint8_t cell[256];
        std::uint32_t rowUsed[16];
        std::uint32_t colUsed[16];
        std::uint32_t boxUsed[16];
        int empty;
    };

    bool Load(std::span<const int> grid, State& s) const;
    void Place(State& s, int cell, int digit) const;
    std::uint32_t Candidates(const State& s, int cell) const;
    // Applies singles until none is left; false on a contradiction.
    bool Propagate(State& s) const;
    void Search(State& s, int limit);
    // The search from grid (null: an empty board) on the chosen path; false when the givens
    // clash. Leaves found_ set.
    bool RunSearch(const int* grid, int limit);

    BoardGeometry geometry_;
    int cells_ = 81;
    std::uint32_t full_ = 0;
    std::uint8_t rowOf_[256], colOf_[256], boxOf_[256];
    std::uint8_t units_[48][16];  // rows, then columns, then boxes

    // Search run state.
    int found_ = 0;
    std::vector<int>* solution_ = nullptr;
    std::mt19937_64* rng_ = nullptr;
    std::int64_t nodeBudget_ = -1;

    SearchPath path_ = SearchPath::Plain;
    std::shared_ptr<const bitboard::Tables> tables_;
};

}  // namespace sudoku
