/*
 * Reads and writes board text, and solves, counts and generates sudoku grids by depth-first
 * search. The public calls set the solution target, random generator and node budget as members,
 * and RunSearch then takes either the plain search here or the bit-board one. In the plain search
 * each node fills forced cells through Propagate, then branches on a cell with the fewest
 * candidates, working on copies of the state. Because those settings and the count are members,
 * one solver object can serve only one call at a time.
 */
#include "engine/solver/BruteForceSolver.h"

#include "engine/solver/BitBoardSearch.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <numeric>

namespace sudoku {

// The text length fixes the shape, and the shape's side length then limits the digits: 'G' or 'g'
// is 16 and passes on a 256-cell board, while 'A', which is 10, fails on an 81-cell one. On
// failure geometry is left untouched.
std::optional<std::vector<int>> ParseBoardText(std::string_view text, BoardGeometry* geometry,
                                               std::string* error) {
    auto fail = [&](std::string why) -> std::optional<std::vector<int>> {
        if (error) *error = std::move(why);
        return std::nullopt;
    };
    auto shape = BoardGeometry::ForCellCount(text.size());
    if (!shape) return fail("length " + std::to_string(text.size()) + " is not 36, 81 or 256");
    std::vector<int> cells(text.size(), 0);
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char ch = text[i];
        int value = -1;
        if (ch == '0' || ch == '.') value = 0;
        else if (ch >= '1' && ch <= '9') value = ch - '0';
        else if (ch >= 'A' && ch <= 'Z') value = ch - 55;
        else if (ch >= 'a' && ch <= 'z') value = ch - 'a' + 10;
        if (value < 0 || value > shape->N) {
            return fail("illegal character '" + std::string(1, ch) + "' at position " + std::to_string(i));
        }
        cells[i] = value;
    }
    if (geometry) *geometry = *shape;
    return cells;
}

// Writes 10 as 'A' and 16 as 'G'. Text read by ParseBoardText comes back normalised, with '.' as
// '0' and letters in upper case.
std::string BoardText(std::span<const int> cells) {
    std::string out;
    out.reserve(cells.size());
    for (int v : cells) out.push_back(v <= 0 ? '0' : v <= 9 ? static_cast<char>('0' + v) : static_cast<char>('A' + v - 10));
    return out;
}

SearchPath BruteForceSolver::BestPath() {
    // A function-local static, so the processor is asked once and later calls reuse the answer.
    static const SearchPath best = bitboard::Available(bitboard::Unit::Avx2)   ? SearchPath::Avx2
                                   : bitboard::Available(bitboard::Unit::Sse2) ? SearchPath::Sse2
                                                                               : SearchPath::Plain;
    return best;
}

bool BruteForceSolver::PathAvailable(SearchPath path) {
    switch (path) {
        case SearchPath::Plain: return true;
        case SearchPath::Sse2: return bitboard::Available(bitboard::Unit::Sse2);
        case SearchPath::Avx2: return bitboard::Available(bitboard::Unit::Avx2);
    }
    return false;
}

// A refused path leaves the current one in place. The tables are built on the first switch to a
// vector path and kept after a return to Plain.
bool BruteForceSolver::UsePath(SearchPath path) {
    if (!PathAvailable(path)) return false;
    if (path != SearchPath::Plain && !tables_) tables_ = std::make_shared<const bitboard::Tables>(geometry_);
    path_ = path;
    return true;
}

BruteForceSolver::BruteForceSolver(BoardGeometry geometry) : geometry_(geometry) {
    // May build the tables from geometry_, which the initializer list has already set.
    UsePath(BestPath());
    const int n = geometry_.N;
    cells_ = n * n;
    // One bit per digit, 0x1FF for nine. Shifting a 32-bit value by 32 would be undefined, hence
    // the separate case.
    full_ = (n >= 32) ? ~0u : ((1u << n) - 1u);
    for (int r = 0; r < n; ++r) {
        for (int c = 0; c < n; ++c) {
            const int k = r * n + c;
            const int box = c / geometry_.COL_SQUARE + (r / geometry_.ROW_SQUARE) * geometry_.ROW_SQUARE;
            rowOf_[k] = static_cast<std::uint8_t>(r);
            colOf_[k] = static_cast<std::uint8_t>(c);
            boxOf_[k] = static_cast<std::uint8_t>(box);
            // units_ lists the cells of rows at 0 to n - 1, of columns from n and of boxes from
            // 2n, so Propagate can treat the three kinds alike.
            units_[r][c] = static_cast<std::uint8_t>(k);
            units_[n + c][r] = static_cast<std::uint8_t>(k);
        }
    }
    for (int b = 0; b < n; ++b) {
        // Inverts the box formula above: box 3 of the 6x6 board starts at row (3 / 2) * 2 = 2 and
        // column (3 % 2) * 3 = 3.
        const int top = (b / geometry_.ROW_SQUARE) * geometry_.ROW_SQUARE;
        const int left = (b % geometry_.ROW_SQUARE) * geometry_.COL_SQUARE;
        int i = 0;
        for (int r = top; r < top + geometry_.ROW_SQUARE; ++r)
            for (int c = left; c < left + geometry_.COL_SQUARE; ++c) units_[2 * n + b][i++] = static_cast<std::uint8_t>(r * n + c);
    }
}

// Builds the state from the givens and refuses a wrong length, a digit out of range or a repeated
// digit in a unit. After false the state may be partly filled and must not be used.
bool BruteForceSolver::Load(std::span<const int> grid, State& s) const {
    if (static_cast<int>(grid.size()) != cells_) return false;
    std::memset(&s, 0, sizeof s);
    s.empty = cells_;
    for (int k = 0; k < cells_; ++k) {
        const int d = grid[k];
        if (d == 0) continue;
        if (d < 0 || d > geometry_.N) return false;
        const std::uint32_t bit = 1u << (d - 1);
        // Has to come before Place, which sets the bits without checking for a clash.
        if ((s.rowUsed[rowOf_[k]] | s.colUsed[colOf_[k]] | s.boxUsed[boxOf_[k]]) & bit) return false;
        Place(s, k, d);
    }
    return true;
}

// The cell must be empty: a second placement would count it twice in s.empty and leave the old
// digit's bits set. Nothing undoes a placement; Search copies the state instead.
void BruteForceSolver::Place(State& s, int cell, int digit) const {
    const std::uint32_t bit = 1u << (digit - 1);
    s.cell[cell] = static_cast<std::uint8_t>(digit);
    s.rowUsed[rowOf_[cell]] |= bit;
    s.colUsed[colOf_[cell]] |= bit;
    s.boxUsed[boxOf_[cell]] |= bit;
    --s.empty;
}

// Looks only at the three units, not at whether the cell is filled. With digits 1 to 8 used around
// a cell of a 9x9 board, 0x1FF & ~0xFF leaves 0x100, digit 9.
std::uint32_t BruteForceSolver::Candidates(const State& s, int cell) const {
    return full_ & ~(s.rowUsed[rowOf_[cell]] | s.colUsed[colOf_[cell]] | s.boxUsed[boxOf_[cell]]);
}

// Fills forced cells until nothing more follows. False means a contradiction; true means the board
// is either full or stuck with at least two candidates in each empty cell, so the caller has to
// look at s.empty.
bool BruteForceSolver::Propagate(State& s) const {
    const int n = geometry_.N;
    for (;;) {
        bool progress = false;
        for (int k = 0; k < cells_; ++k) {
            if (s.cell[k]) continue;
            const std::uint32_t cand = Candidates(s, k);
            if (cand == 0) return false;
            // Clearing the lowest bit leaves nothing only when there was a single candidate.
            if ((cand & (cand - 1)) == 0) {
                Place(s, k, std::countr_zero(cand) + 1);
                progress = true;
            }
        }
        if (s.empty == 0) return true;
        // Cells with one candidate are exhausted before the costlier scan of the units begins.
        if (progress) continue;
        for (int u = 0; u < 3 * n; ++u) {
            std::uint32_t once = 0, twice = 0, used = 0;
            for (int i = 0; i < n; ++i) {
                const int k = units_[u][i];
                if (s.cell[k]) {
                    used |= 1u << (s.cell[k] - 1);
                    continue;
                }
                const std::uint32_t m = Candidates(s, k);
                // twice must be updated before once, or each digit would count as seen twice at
                // first sight. Candidate masks 011, 010 and 100 end with once 111 and twice 010,
                // so digits 1 and 3 have a single place.
                twice |= once & m;
                once |= m;
            }
            const std::uint32_t needed = full_ & ~used;
            // A digit that is neither placed in the unit nor possible in one of its empty cells
            // rules the grid out.
            if ((once & needed) != needed) return false;
            std::uint32_t hidden = once & ~twice & needed;
            while (hidden) {
                const std::uint32_t bit = hidden & (0u - hidden);
                hidden &= hidden - 1;
                for (int i = 0; i < n; ++i) {
                    const int k = units_[u][i];
                    // Candidates are checked again because an earlier digit in this loop may have
                    // taken the same cell. The later digit is then not placed, and a following
                    // pass reports the contradiction.
                    if (s.cell[k] == 0 && (Candidates(s, k) & bit)) {
                        Place(s, k, std::countr_zero(bit) + 1);
                        progress = true;
                        break;
                    }
                }
            }
        }
        if (!progress) return true;
    }
}

void BruteForceSolver::Search(State& s, int limit) {
    // A budget of 0 stops the search and a negative one means no limit. Each node costs one, and
    // the node that spends the last unit is still worked through.
    if (nodeBudget_ == 0) return;
    if (nodeBudget_ > 0) --nodeBudget_;
    if (!Propagate(s)) return;
    if (s.empty == 0) {
        // Propagation can place two digits that clash only when a unit ran out of room,
        // which it reports; a full state is therefore a valid grid.
        if (found_ == 0 && solution_) solution_->assign(s.cell, s.cell + cells_);
        // Later solutions only raise the count, so the buffer keeps the first one found.
        ++found_;
        return;
    }
    int best = -1, bestCount = 99;
    std::uint32_t bestCand = 0;
    for (int k = 0; k < cells_; ++k) {
        if (s.cell[k]) continue;
        const std::uint32_t cand = Candidates(s, k);
        const int count = std::popcount(cand);
        if (count == 0) return;
        if (count < bestCount) {
            best = k;
            bestCount = count;
            bestCand = cand;
            // Propagate has left no cell with a single candidate, so two cannot be beaten and the
            // scan may stop.
            if (count == 2) break;
        }
    }
    int digits[16];
    int nd = 0;
    // Digits are listed in rising order, which makes the search repeatable when no generator is
    // set.
    for (std::uint32_t m = bestCand; m; m &= m - 1) digits[nd++] = std::countr_zero(m) + 1;
    if (rng_) std::shuffle(digits, digits + nd, *rng_);
    for (int i = 0; i < nd && found_ < limit; ++i) {
        // Each digit starts from a fresh copy, so a failed branch needs no undoing.
        State next = s;
        Place(next, best, digits[i]);
        Search(next, limit);
        if (nodeBudget_ == 0) return;
    }
}

// A null grid means an empty board; otherwise the pointer must lead to cells_ values, as the
// length is not known here. found_ is reset first, so givens that are refused leave a count of 0.
bool BruteForceSolver::RunSearch(const int* grid, int limit) {
    found_ = 0;
    if (path_ == SearchPath::Plain) {
        State s;
        if (grid) {
            if (!Load(std::span<const int>(grid, static_cast<std::size_t>(cells_)), s)) return false;
        } else {
            std::memset(&s, 0, sizeof s);
            s.empty = cells_;
        }
        Search(s, limit);
        return true;
    }
    bitboard::Run run;
    run.tables = tables_.get();
    run.limit = limit;
    run.solution = solution_;
    run.rng = rng_;
    run.nodeBudget = nodeBudget_;
    const bool ok = bitboard::Search(path_ == SearchPath::Avx2 ? bitboard::Unit::Avx2 : bitboard::Unit::Sse2, run, grid);
    // Count and remaining budget are copied back, so callers read the same members whichever path
    // ran.
    found_ = run.found;
    nodeBudget_ = run.nodeBudget;
    return ok;
}

// The count stops at limit, so a result equal to limit means at least that many. Without a
// solution the caller's vector is not written, and the pointer to it is dropped before returning.
int BruteForceSolver::CountSolutions(std::span<const int> grid, int limit, std::vector<int>* solution) {
    if (limit <= 0 || static_cast<int>(grid.size()) != cells_) return 0;
    solution_ = solution;
    rng_ = nullptr;
    nodeBudget_ = -1;
    RunSearch(grid.data(), limit);
    solution_ = nullptr;
    return found_;
}

std::optional<std::vector<int>> BruteForceSolver::SolveUnique(std::span<const int> grid) {
    std::vector<int> solution;
    // A limit of 2 is enough to tell one solution from several without counting them all. Clashing
    // givens count as 0 and also give none.
    if (CountSolutions(grid, 2, &solution) != 1) return std::nullopt;
    return solution;
}

// Searches an empty board with shuffled digits and stops at the first full grid. The generator is
// not reset between attempts, so a retry draws a different order.
std::vector<int> BruteForceSolver::RandomFullGrid(std::mt19937_64& rng) {
    std::vector<int> solution;
    for (;;) {
        solution_ = &solution;
        rng_ = &rng;
        // A rare unlucky start on big boards can wander for long; start over instead.
        nodeBudget_ = 20000;
        RunSearch(nullptr, 1);
        rng_ = nullptr;
        solution_ = nullptr;
        nodeBudget_ = -1;
        if (found_ == 1) return solution;
    }
}

// The same seed repeats the grid within one build, but std::shuffle may draw differently in
// another standard library.
std::vector<int> BruteForceSolver::RandomFullGrid(std::uint64_t seed) {
    std::mt19937_64 rng(seed);
    return RandomFullGrid(rng);
}

// Empties cells in random order, keeping each removal only if the puzzle still has exactly one
// solution. Each cell is tried once: a refused cell would be refused later too, since fewer givens
// never reduce the solutions. The result can therefore have fewer than maxHoles holes.
std::vector<int> BruteForceSolver::DigHoles(std::span<const int> full, std::mt19937_64& rng, int maxHoles) {
    std::vector<int> grid(full.begin(), full.end());
    std::vector<int> order(grid.size());
    std::iota(order.begin(), order.end(), 0);
    std::shuffle(order.begin(), order.end(), rng);
    int holes = 0;
    for (int k : order) {
        if (holes >= maxHoles) break;
        const int keep = grid[k];
        grid[k] = 0;
        if (CountSolutions(grid, 2) == 1) ++holes;
        else grid[k] = keep;
    }
    return grid;
}

bool BruteForceSolver::IsValidFullGrid(std::span<const int> cells) const {
    State s;
    // Load already refuses clashes, so a board without empty cells that loads is a valid solution.
    return Load(cells, s) && s.empty == 0;
}

}  // namespace sudoku
