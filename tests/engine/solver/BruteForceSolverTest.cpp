/*
 * Tests the search-based solver for all three board sizes: counting solutions up to a limit,
 * making full grids from a seed and digging holes that keep one solution. The board text parser is
 * tested here too. Fixed pattern grids give known starting points for counting, while the other
 * solver tests start from seeded random grids, so a failure can be repeated.
 */
#include "engine/solver/BruteForceSolver.h"
#include "SolverFixtures.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace sudoku {
namespace {

using testing::PatternGrid;

TEST(BruteForceSolverTest, PatternGridsAreValid) {
    for (BoardGeometry g : {BoardGeometry::Six(), BoardGeometry::Nine(), BoardGeometry::Sixteen()}) {
        BruteForceSolver solver(g);
        EXPECT_TRUE(solver.IsValidFullGrid(PatternGrid(g))) << g.N;
    }
}

// One counting case. The pattern grid is emptied first and edited afterwards, so an edit can put a
// digit back into an emptied cell.
struct CountCase {
    const char* name;
    BoardGeometry geometry;
    // Cells emptied from the pattern grid, and extra edits (cell, digit) after that.
    std::vector<int> emptied;
    std::vector<std::pair<int, int>> edits;
    int limit;
    int expected;
};

TEST(BruteForceSolverTest, CountsSolutionsUpToTheLimit) {
    const BoardGeometry nine = BoardGeometry::Nine(), six = BoardGeometry::Six(), sixteen = BoardGeometry::Sixteen();
    std::vector<int> all9(81), all6(36), all16(256);
    for (int i = 0; i < 81; ++i) all9[i] = i;
    for (int i = 0; i < 36; ++i) all6[i] = i;
    for (int i = 0; i < 256; ++i) all16[i] = i;
    // In the case that allows no fill, no two givens clash: row 0 holds 1 to 8, so its last cell
    // needs 9, but the cell below already has 9 in that column. The clash through the box shape
    // puts two 1s at (0,0) and (1,2), which share a box only when boxes are three columns wide.
    const std::vector<CountCase> cases = {
        {"full 9x9 grid", nine, {}, {}, 5, 1},
        {"one hole", nine, {40}, {}, 5, 1},
        {"a full row emptied", nine, {0, 1, 2, 3, 4, 5, 6, 7, 8}, {}, 5, 1},
        {"empty 9x9 board stops at limit", nine, all9, {}, 7, 7},
        {"empty 6x6 board stops at limit", six, all6, {}, 3, 3},
        {"empty 16x16 board stops at limit", sixteen, all16, {}, 2, 2},
        {"clashing givens in a row", nine, all9, {{0, 5}, {8, 5}}, 5, 0},
        {"clashing givens in a 2x3 box", six, all6, {{0, 2}, {5, 2}}, 5, 0},
        {"clash only through the 2x3 box shape", six, all6, {{0, 1}, {1 * 6 + 2, 1}}, 5, 0},
        {"givens that allow no fill", nine, all9, {{0, 1}, {1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 6}, {6, 7}, {7, 8}, {9 * 1 + 8, 9}}, 5, 0},
        {"limit zero", nine, {}, {}, 0, 0},
    };
    for (const CountCase& tc : cases) {
        std::vector<int> grid = PatternGrid(tc.geometry);
        for (int k : tc.emptied) grid[k] = 0;
        for (auto [k, d] : tc.edits) grid[k] = d;
        BruteForceSolver solver(tc.geometry);
        std::vector<int> solution;
        // Counting stops at the limit, so an empty 9x9 board with limit 7 gives 7, and limit 0
        // gives 0 even for a finished grid.
        EXPECT_EQ(solver.CountSolutions(grid, tc.limit, &solution), tc.expected) << tc.name;
        if (tc.expected > 0) {
            EXPECT_TRUE(solver.IsValidFullGrid(solution)) << tc.name;
            // A valid grid alone is not enough: the solution must also keep each given digit.
            for (int k = 0; k < static_cast<int>(grid.size()); ++k)
                if (grid[k]) {
                    EXPECT_EQ(solution[k], grid[k]) << tc.name << " cell " << k;
                }
        }
    }
}

TEST(BruteForceSolverTest, DeadlyRectangleHasTwoSolutions) {
    // Find, in a random full grid, two rows of one band and two columns of one stack whose
    // corners hold a, b / b, a: emptying those four cells leaves exactly two solutions.
    BruteForceSolver solver(BoardGeometry::Nine());
    std::mt19937_64 rng(7);
    for (int attempt = 0; attempt < 50; ++attempt) {
        std::vector<int> grid = solver.RandomFullGrid(rng);
        for (int r1 = 0; r1 < 9; ++r1)
            for (int r2 = r1 + 1; r2 < 9; ++r2)
                for (int c1 = 0; c1 < 9; ++c1)
                    for (int c2 = c1 + 1; c2 < 9; ++c2) {
                        // Exactly one of the two pairs must share a band or stack, so the corners
                        // lie in two boxes. Rows 0 and 1 with columns 0 and 3 qualify. With four
                        // boxes, swapping the digits would change what each box holds and break
                        // it.
                        const bool twoBoxes = (r1 / 3 == r2 / 3) != (c1 / 3 == c2 / 3);
                        if (!twoBoxes) continue;
                        if (grid[r1 * 9 + c1] != grid[r2 * 9 + c2] || grid[r1 * 9 + c2] != grid[r2 * 9 + c1]) continue;
                        std::vector<int> holes = grid;
                        for (int k : {r1 * 9 + c1, r1 * 9 + c2, r2 * 9 + c1, r2 * 9 + c2}) holes[k] = 0;
                        // The limit is above 2, so the result shows that there are exactly two
                        // solutions and not just at least two.
                        EXPECT_EQ(solver.CountSolutions(holes, 5), 2);
                        EXPECT_FALSE(solver.SolveUnique(holes).has_value());
                        return;
                    }
    }
    // Reached only when none of the 50 random grids has such a rectangle.
    FAIL() << "no swappable rectangle found";
}

TEST(BruteForceSolverTest, RandomGridsAreValidAndSeeded) {
    for (BoardGeometry g : {BoardGeometry::Six(), BoardGeometry::Nine(), BoardGeometry::Sixteen()}) {
        BruteForceSolver solver(g);
        // The explicit 64-bit type selects the overload that takes a seed; the other tests pass a
        // generator, which moves on with each call.
        const std::vector<int> a = solver.RandomFullGrid(std::uint64_t{42});
        const std::vector<int> b = solver.RandomFullGrid(std::uint64_t{42});
        const std::vector<int> c = solver.RandomFullGrid(std::uint64_t{43});
        EXPECT_TRUE(solver.IsValidFullGrid(a)) << g.N;
        EXPECT_EQ(a, b) << "same seed, same grid";
        EXPECT_NE(a, c) << "another seed, another grid";
    }
}

TEST(BruteForceSolverTest, DugPuzzlesKeepOneSolution) {
    for (BoardGeometry g : {BoardGeometry::Six(), BoardGeometry::Nine(), BoardGeometry::Sixteen()}) {
        BruteForceSolver solver(g);
        std::mt19937_64 rng(11);
        const std::vector<int> full = solver.RandomFullGrid(rng);
        // Integer division gives 18, 40 and 128 holes, and the puzzle must reach exactly that
        // number.
        const int target = g.N * g.N / 2;
        const std::vector<int> puzzle = solver.DigHoles(full, rng, target);
        int holes = 0;
        for (int v : puzzle) holes += v == 0;
        EXPECT_EQ(holes, target) << g.N;
        auto solved = solver.SolveUnique(puzzle);
        ASSERT_TRUE(solved.has_value()) << g.N;
        // Having one solution is not enough; it must be the grid the holes were dug from.
        EXPECT_EQ(*solved, full) << g.N;
    }
}

// For a refused text, errorPart has to occur somewhere in the message, and n is not checked.
struct TextCase {
    std::string text;
    bool ok;
    int n;
    const char* errorPart;
};

TEST(BruteForceSolverTest, ParsesBoardText) {
    const std::string nine(81, '0');
    // The length chooses the board, 36, 81 or 256 cells, and the board then limits the digits: 7
    // is illegal on 6x6, A on 9x9 and H on 16x16. Positions in messages count from 0, so the last
    // of 81 characters is at 80.
    const std::vector<TextCase> cases = {
        {nine, true, 9, ""},
        {std::string(80, '.') + "9", true, 9, ""},
        {std::string(36, '0'), true, 6, ""},
        {std::string(255, '0') + "G", true, 16, ""},
        {std::string(255, '0') + "g", true, 16, ""},
        {std::string(50, '0'), false, 0, "length 50"},
        {std::string(80, '0') + "A", false, 0, "illegal character 'A' at position 80"},
        {std::string(35, '0') + "7", false, 0, "illegal character '7'"},
        {std::string(255, '0') + "H", false, 0, "illegal character 'H'"},
        {std::string(40, '0') + "x" + std::string(40, '0'), false, 0, "position 40"},
        {"", false, 0, "length 0"},
    };
    for (const TextCase& tc : cases) {
        BoardGeometry g;
        std::string error;
        auto cells = ParseBoardText(tc.text, &g, &error);
        EXPECT_EQ(cells.has_value(), tc.ok) << tc.text;
        if (tc.ok) {
            EXPECT_EQ(g.N, tc.n);
            // Writing the cells back gives one normal form, so the input is converted before
            // comparing: a dot becomes 0 and a to g become capitals.
            EXPECT_EQ(BoardText(*cells), [&] {
                std::string s = tc.text;
                for (char& ch : s) {
                    if (ch == '.') ch = '0';
                    if (ch >= 'a' && ch <= 'g') ch = static_cast<char>(ch - 'a' + 'A');
                }
                return s;
            }());
        } else {
            EXPECT_NE(error.find(tc.errorPart), std::string::npos) << error;
        }
    }
}

}  // namespace
}  // namespace sudoku
