// The vector search paths must give the plain search's answers exactly: the same counts, the
// same first solution and, through node budgets and shuffles, the same random grids.
#include "engine/solver/BruteForceSolver.h"
#include "SolverFixtures.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace sudoku {
namespace {

using testing::MakePuzzle;
using testing::PatternGrid;
using testing::Puzzle;

const char* PathName(SearchPath p) {
    switch (p) {
        case SearchPath::Plain: return "plain";
        case SearchPath::Sse2: return "sse2";
        case SearchPath::Avx2: return "avx2";
    }
    return "?";
}

std::vector<SearchPath> VectorPaths() {
    std::vector<SearchPath> out;
    for (SearchPath p : {SearchPath::Sse2, SearchPath::Avx2})
        if (BruteForceSolver::PathAvailable(p)) out.push_back(p);
    return out;
}

BruteForceSolver SolverOn(BoardGeometry g, SearchPath p) {
    BruteForceSolver s(g);
    EXPECT_TRUE(s.UsePath(p)) << PathName(p);
    return s;
}

BoardGeometry GeometryOf(const std::vector<int>& cells) {
    return *BoardGeometry::ForCellCount(cells.size());
}

// Counts up to limit on every path and expects the plain path's count and first solution.
void ExpectSameAnswers(const std::vector<int>& grid, int limit, const std::string& what) {
    const BoardGeometry g = GeometryOf(grid);
    BruteForceSolver plain = SolverOn(g, SearchPath::Plain);
    std::vector<int> expected;
    const int count = plain.CountSolutions(grid, limit, &expected);
    for (SearchPath p : VectorPaths()) {
        BruteForceSolver vec = SolverOn(g, p);
        std::vector<int> got;
        ASSERT_EQ(vec.CountSolutions(grid, limit, &got), count) << what << " on " << PathName(p);
        if (count > 0) {
            ASSERT_EQ(got, expected) << what << " on " << PathName(p);
        }
    }
}

TEST(SearchPathTest, ThisProcessorHasAVectorPath) {
    // Every x86-64 processor has SSE2, so there the best path is never the plain one.
#if defined(__x86_64__)
    EXPECT_NE(BruteForceSolver::BestPath(), SearchPath::Plain);
    EXPECT_EQ(BruteForceSolver(BoardGeometry::Nine()).Path(), BruteForceSolver::BestPath());
#endif
    EXPECT_TRUE(BruteForceSolver::PathAvailable(BruteForceSolver::BestPath()));
}

TEST(SearchPathTest, VectorPathsAgreeWithPlainOnTheShippedBank) {
    const std::vector<Puzzle> bank = testing::ShippedBank();
    ASSERT_GT(bank.size(), 1000u);
    int shapes[3] = {0, 0, 0};
    for (std::size_t i = 0; i < bank.size(); ++i) {
        const Puzzle& p = bank[i];
        const std::string where = "bank puzzle " + std::to_string(i);
        ++shapes[p.givens.size() == 36 ? 0 : p.givens.size() == 81 ? 1 : 2];
        ExpectSameAnswers(p.givens, 2, where);
        // With every third given gone (every tenth on 16x16, whose searches grow fast) the
        // puzzle has many solutions: the first one found pins the branching order.
        std::vector<int> loose = p.givens;
        const int every = p.givens.size() == 256 ? 10 : 3;
        int seen = 0;
        for (int& v : loose)
            if (v && ++seen % every == 0) v = 0;
        ExpectSameAnswers(loose, 2, where + " thinned");
        if (i % 16 == 0) ExpectSameAnswers(loose, 40, where + " thinned, 40 solutions");
        if (::testing::Test::HasFatalFailure()) return;
    }
    EXPECT_GT(shapes[0], 0);
    EXPECT_GT(shapes[1], 0);
    EXPECT_GT(shapes[2], 0);
}

TEST(SearchPathTest, VectorPathsAgreeWithPlainOnCraftedCases) {
    struct Case {
        std::string name;
        std::vector<int> grid;
        int limit;
    };
    std::vector<Case> cases;
    for (BoardGeometry g : {BoardGeometry::Six(), BoardGeometry::Nine(), BoardGeometry::Sixteen()}) {
        const std::string size = std::to_string(g.N) + "x" + std::to_string(g.N);
        const std::vector<int> empty(static_cast<std::size_t>(g.CellCount()), 0);
        // No cell has two candidates: the branch falls to the first cell with the fewest.
        for (int limit : {1, 2, 25}) cases.push_back({"empty " + size + " limit " + std::to_string(limit), empty, limit});
        std::vector<int> full = PatternGrid(g);
        cases.push_back({"full " + size, full, 2});
        std::vector<int> clash = empty;
        clash[0] = clash[static_cast<std::size_t>(g.N - 1)] = 2;
        cases.push_back({"row clash " + size, clash, 2});
        std::vector<int> boxClash = empty;
        boxClash[0] = 1;
        boxClash[static_cast<std::size_t>(g.N + 1)] = 1;
        cases.push_back({"box clash " + size, boxClash, 2});
        std::vector<int> outOfRange = empty;
        outOfRange[5] = g.N + 1;
        cases.push_back({"digit out of range " + size, outOfRange, 2});
        outOfRange[5] = -1;
        cases.push_back({"negative digit " + size, outOfRange, 2});
        // Only the first row given: large subtrees before the first solution.
        std::vector<int> firstRow = empty;
        for (int c = 0; c < g.N; ++c) firstRow[static_cast<std::size_t>(c)] = full[static_cast<std::size_t>(c)];
        cases.push_back({"first row only " + size, firstRow, 30});
    }
    // Givens that leave a cell no candidate only after propagation.
    std::vector<int> dead(81, 0);
    for (int c = 0; c < 8; ++c) dead[static_cast<std::size_t>(c)] = c + 1;
    dead[9 + 8] = 9;
    cases.push_back({"row end starved by propagation", dead, 5});
    // Published puzzles known to be hard for a search: long propagation chains, or givens
    // placed against the branching order.
    const char* hard[] = {
        "1....7.9..3..2...8..96..5....53..9...1..8...26....4...3......1..4......7..7...3..",
        "8..........36......7..9.2...5...7.......457.....1...3...1....68..85...1..9....4..",
        ".......39.....1..5..3.5.8....8.9...6.7...2..1..4.......9.8..5..2....6..4..7.....",
        "1.......2.9.4...5...6...7...5.9.3.......7.......85..4.7.....6...3...9.8...2.....1",
        "...............3.85..1.2.......5.7.....4...1...9.......5......73..2.1........4...9",
    };
    for (const char* text : hard) {
        std::vector<int> grid;
        for (const char* c = text; *c; ++c) grid.push_back(*c == '.' ? 0 : *c - '0');
        cases.push_back({std::string("published hard ") + text, grid, 2});
        // One given dropped: the count runs through far more of the tree.
        for (int& v : grid)
            if (v) {
                v = 0;
                break;
            }
        cases.push_back({std::string("published hard, first given dropped ") + text, grid, 50});
    }
    // Sparse 9x9 boards: a random full grid keeping 17 to 24 cells, with deep searches.
    BruteForceSolver maker(BoardGeometry::Nine());
    maker.UsePath(SearchPath::Plain);
    std::mt19937_64 rng(4242);
    for (int keep = 17; keep <= 24; ++keep) {
        std::vector<int> grid = maker.RandomFullGrid(rng);
        std::vector<int> order(81);
        for (int k = 0; k < 81; ++k) order[static_cast<std::size_t>(k)] = k;
        std::shuffle(order.begin(), order.end(), rng);
        for (int i = keep; i < 81; ++i) grid[static_cast<std::size_t>(order[static_cast<std::size_t>(i)])] = 0;
        cases.push_back({"9x9 keeping " + std::to_string(keep), grid, 200});
    }
    // Minimal unique puzzles: every remaining given is needed.
    for (BoardGeometry g : {BoardGeometry::Six(), BoardGeometry::Nine()}) {
        BruteForceSolver dig(g);
        dig.UsePath(SearchPath::Plain);
        for (int i = 0; i < 20; ++i) {
            Puzzle p = MakePuzzle(dig, rng, g.CellCount());
            cases.push_back({"minimal " + std::to_string(g.N) + " #" + std::to_string(i), p.givens, 2});
        }
    }
    for (const Case& c : cases) ExpectSameAnswers(c.grid, c.limit, c.name);
}

TEST(SearchPathTest, RandomGridsAndDiggingAgreeAcrossPaths) {
    for (BoardGeometry g : {BoardGeometry::Six(), BoardGeometry::Nine(), BoardGeometry::Sixteen()}) {
        for (std::uint64_t seed : {1ull, 77ull, 20261230ull}) {
            BruteForceSolver plain = SolverOn(g, SearchPath::Plain);
            std::mt19937_64 plainRng(seed);
            const std::vector<int> full = plain.RandomFullGrid(plainRng);
            const std::vector<int> dug = plain.DigHoles(full, plainRng, g.CellCount() / 2);
            const auto next = plainRng();
            for (SearchPath p : VectorPaths()) {
                BruteForceSolver vec = SolverOn(g, p);
                std::mt19937_64 rng(seed);
                EXPECT_EQ(vec.RandomFullGrid(rng), full) << g.N << " seed " << seed << " " << PathName(p);
                EXPECT_EQ(vec.DigHoles(full, rng, g.CellCount() / 2), dug) << g.N << " seed " << seed << " " << PathName(p);
                EXPECT_EQ(rng(), next) << "random draws used, " << g.N << " seed " << seed << " " << PathName(p);
            }
        }
    }
}

}  // namespace
}  // namespace sudoku
