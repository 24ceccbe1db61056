// Grading the whole shipped bank must give, to the byte, what it gave when the bank was made:
// every figure of every evaluation, the solution lines and the board the techniques leave.
// The digests below were taken from the grader the bank was built with; a faster grader that
// changes any of it changes which puzzles a bank build keeps.
#include "engine/solver/TechniqueSolver.h"
#include "SolverFixtures.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace sudoku {
namespace {

struct Digest {
    std::uint64_t h = 1469598103934665603ull;
    void Bytes(const void* p, std::size_t n) {
        const auto* b = static_cast<const unsigned char*>(p);
        for (std::size_t i = 0; i < n; ++i) h = (h ^ b[i]) * 1099511628211ull;
    }
    void Int(std::int64_t v) { Bytes(&v, sizeof v); }
    template <typename C>
    void Ints(const C& c) {
        Int(static_cast<std::int64_t>(c.size()));
        for (auto v : c) Int(v);
    }
    void Text(const std::string& s) {
        Int(static_cast<std::int64_t>(s.size()));
        Bytes(s.data(), s.size());
    }
};

// Everything an evaluation says, and the board it leaves.
void Add(Digest& d, PuzzleEvaluation& e, const std::vector<int>& board, bool withLines) {
    d.Int(e.GetN());
    d.Int(e.GetHoleCount());
    d.Int(e.GetCanSolveCount());
    d.Int(e.GetSuccess());
    d.Int(e.GetHighMethodID());
    d.Int(e.StartSolvableCount());
    d.Int(e.LeastSolvableCount());
    const float score = e.Score();
    std::uint32_t bits = 0;
    std::memcpy(&bits, &score, sizeof bits);
    d.Int(bits);
    d.Ints(e.GetMethodChart());
    d.Ints(e.GetMethodIDSeq());
    d.Ints(e.GetKejieCountList());
    d.Ints(e.GetToFillNumSortList());
    d.Ints(e.GetCanSolveNumSortList());
    d.Ints(e.GetRestHoleCountList());
    d.Ints(board);
    if (withLines) {
        d.Int(static_cast<std::int64_t>(e.GetSolutionInfo().size()));
        for (const std::string& line : e.GetSolutionInfo()) d.Text(line);
    }
}

struct BankDigests {
    std::uint64_t byShape[3];  // 6x6, 9x9, 16x16
    std::uint64_t linesNine;   // the 9x9 solution lines
};

BankDigests GradeBank(const std::vector<testing::Puzzle>& bank) {
    Digest shapes[3], lines;
    TechniqueSolver solver;
    for (const testing::Puzzle& p : bank) {
        const BoardGeometry g = *BoardGeometry::ForCellCount(p.givens.size());
        const int shape = g.N == 6 ? 0 : g.N == 9 ? 1 : 2;
        solver.SetGeometry(g);
        std::vector<int> board = p.givens;
        PuzzleEvaluation e = solver.Evaluate(board, p.solution, false, 1, g.N == 9 ? 22 : 2);
        Add(shapes[shape], e, board, false);
        if (shape == 1) {
            lines.Int(static_cast<std::int64_t>(e.GetSolutionInfo().size()));
            for (const std::string& line : e.GetSolutionInfo()) lines.Text(line);
        }
    }
    return {{shapes[0].h, shapes[1].h, shapes[2].h}, lines.h};
}

TEST(BankGradesTest, WholeBankGradesAsWhenItWasMade) {
    const std::vector<testing::Puzzle> bank = testing::ShippedBank();
    ASSERT_GT(bank.size(), 1000u);
    const BankDigests got = GradeBank(bank);
    const BankDigests expected{{0xe6f7049070d64bb2ull, 0x8253f438307665eeull, 0x244b5da32278b65aull}, 0xf17578897fc21563ull};
    EXPECT_EQ(got.byShape[0], expected.byShape[0]) << std::hex << "6x6 grades " << got.byShape[0];
    EXPECT_EQ(got.byShape[1], expected.byShape[1]) << std::hex << "9x9 grades " << got.byShape[1];
    EXPECT_EQ(got.byShape[2], expected.byShape[2]) << std::hex << "16x16 grades " << got.byShape[2];
    EXPECT_EQ(got.linesNine, expected.linesNine) << std::hex << "9x9 solution lines " << got.linesNine;
}

}  // namespace
}  // namespace sudoku
