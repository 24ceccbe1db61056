// `bankgen grade` end to end: the built tool reads puzzle lines and writes one JSON line
// per line, in input order, with an error line for each bad one.
#include "engine/solver/BruteForceSolver.h"
#include "engine/solver/TechniqueSolver.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace sudoku {
namespace {

// The build has to define SUDOKU_BINARY_DIR, and the tool must already be built there, which the
// tests assert before they run it.
std::filesystem::path Bankgen() {
    return std::filesystem::path(SUDOKU_BINARY_DIR) / "tools" / "bankgen";
}

// Runs the tool through the shell with its input and output redirected to files in a temporary
// directory, then returns the output lines. The exit code is -1 when the process did not exit
// normally, for example when a signal ended it.
std::vector<std::string> RunGrade(const std::string& input, const std::string& options, int* exitCode) {
    testsupport::TempDir dir("bankgen-grade");
    {
        // The inner scope closes the stream, so the input is flushed to disk before the command
        // reads it.
        std::ofstream in(dir / "in.txt");
        in << input;
    }
    const std::string command = Bankgen().string() + " grade " + options + " < " + (dir / "in.txt").string() + " > " +
                                (dir / "out.txt").string();
    const int status = std::system(command.c_str());
    *exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::ifstream out(dir / "out.txt");
    std::vector<std::string> lines;
    for (std::string line; std::getline(out, line);) lines.push_back(line);
    return lines;
}

TEST(BankgenGradeTest, GradesEachLineInOrderAndReportsBadLines) {
    ASSERT_TRUE(std::filesystem::exists(Bankgen())) << "build the bankgen target first";
    BruteForceSolver brute(BoardGeometry::Nine());
    std::mt19937_64 rng(31);
    std::vector<std::vector<int>> solutions, puzzles;
    // The requested hole counts are 50, 52 and so on up to 60, so the graded lines differ in
    // difficulty.
    for (int i = 0; i < 6; ++i) {
        solutions.push_back(brute.RandomFullGrid(rng));
        puzzles.push_back(brute.DigHoles(solutions.back(), rng, 50 + i * 2));
    }
    BruteForceSolver six(BoardGeometry::Six());
    const std::vector<int> sixSolution = six.RandomFullGrid(rng);
    const std::vector<int> sixPuzzle = six.DigHoles(sixSolution, rng, 20);
    // An all-empty board has a valid length and legal characters, so it gets past parsing and is
    // refused for having several solutions.
    std::vector<int> twoSolutions(81, 0);

    std::string input;
    input += BoardText(puzzles[0]) + "\n";                                  // line 1
    input += BoardText(puzzles[1]) + " " + BoardText(solutions[1]) + "\n";  // line 2
    // Blank and comment lines give no output but still count as input lines, which is why the next
    // bad line is reported as 5.
    input += "\n# a comment\n";                                             // lines 3, 4
    input += "12345\n";                                                     // line 5
    input += BoardText(twoSolutions) + "\n";                                // line 6
    input += BoardText(sixPuzzle) + "|" + BoardText(sixSolution) + "\n";   // line 7
    // Puzzle 2 is paired with the solution of puzzle 3, so the line parses but the answer does not
    // fit the givens.
    input += BoardText(puzzles[2]) + "," + BoardText(solutions[3]) + "\n";  // line 8
    std::string withX = BoardText(puzzles[4]);
    withX[10] = 'x';
    input += withX + "\n";                                                  // line 9
    // The carriage return must be stripped, or this line would be reported as bad instead of
    // graded.
    input += BoardText(puzzles[5]) + "\r\n";                                // line 10

    int code = 0;
    const std::vector<std::string> out = RunGrade(input, "--threads 3 --records", &code);
    EXPECT_EQ(code, 1) << "bad lines make the exit code 1";
    // Ten input lines less the blank one and the comment leave eight. The assertion also guards
    // the fixed indexes into out below.
    ASSERT_EQ(out.size(), 8u);

    // Grades the same puzzle in this process and expects the tool's JSON to agree with it field by
    // field.
    auto graded = [&](const std::string& line, const std::vector<int>& givens, const std::vector<int>& solution,
                      BoardGeometry g) {
        // An ordered_json keeps the keys as written, so the comparison below checks their order
        // too; plain json would sort them.
        const auto j = nlohmann::ordered_json::parse(line);
        std::vector<std::string> keys;
        for (auto it = j.begin(); it != j.end(); ++it) keys.push_back(it.key());
        EXPECT_EQ(keys, (std::vector<std::string>{"N", "HoleCount", "CanSolveCount", "Success", "HighMethodID",
                                                  "StartSolvableCount", "LeastSolvableCount", "score", "methodChart",
                                                  "methodIDSeq", "SolutionInfo"}));
        TechniqueSolver solver;
        solver.SetGeometry(g);
        // Evaluate fills in the board it is given, so it works on a copy of the givens.
        std::vector<int> board = givens;
        // The range must match what the tool uses without --from and --to: techniques 1 to 22 for
        // 9x9 and 1 to 2 for other sizes.
        PuzzleEvaluation e = solver.Evaluate(board, solution, false, 1, g.N == 9 ? 22 : 2);
        EXPECT_EQ(j["N"], g.N);
        EXPECT_EQ(j["HoleCount"], e.GetHoleCount());
        EXPECT_EQ(j["CanSolveCount"], e.GetCanSolveCount());
        EXPECT_EQ(j["Success"], e.GetSuccess());
        EXPECT_EQ(j["HighMethodID"], e.GetHighMethodID());
        EXPECT_EQ(j["StartSolvableCount"], e.StartSolvableCount());
        EXPECT_EQ(j["LeastSolvableCount"], e.LeastSolvableCount());
        // JSON numbers are read as double; narrowing back to float must give exactly the score
        // that was written.
        EXPECT_EQ(static_cast<float>(j["score"].get<double>()), e.Score());
        EXPECT_EQ(j["methodIDSeq"].get<std::vector<int>>(), e.GetMethodIDSeq());
        EXPECT_EQ(j["SolutionInfo"].get<std::vector<std::string>>(), e.GetSolutionInfo());
        // The chart keeps its 23 entries for the 6x6 line as well, though that is graded with two
        // techniques.
        EXPECT_EQ(j["methodChart"].size(), 23u);
    };
    auto error = [](const std::string& line, int number, const std::string& part) {
        const auto j = nlohmann::ordered_json::parse(line);
        EXPECT_EQ(j["line"], number) << line;
        EXPECT_NE(j["error"].get<std::string>().find(part), std::string::npos) << line;
    };
    graded(out[0], puzzles[0], solutions[0], BoardGeometry::Nine());
    graded(out[1], puzzles[1], solutions[1], BoardGeometry::Nine());
    error(out[2], 5, "length 5");
    error(out[3], 6, "several solutions");
    graded(out[4], sixPuzzle, sixSolution, BoardGeometry::Six());
    error(out[5], 8, "not the solution");
    error(out[6], 9, "illegal character 'x'");
    graded(out[7], puzzles[5], solutions[5], BoardGeometry::Nine());
}

TEST(BankgenGradeTest, TechniqueRangeAndOptions) {
    ASSERT_TRUE(std::filesystem::exists(Bankgen())) << "build the bankgen target first";
    BruteForceSolver brute(BoardGeometry::Nine());
    std::mt19937_64 rng(8);
    const std::vector<int> solution = brute.RandomFullGrid(rng);
    const std::vector<int> puzzle = brute.DigHoles(solution, rng, 60);
    int code = 0;
    const std::vector<std::string> out = RunGrade(BoardText(puzzle) + "\n", "--from 1 --to 2", &code);
    EXPECT_EQ(code, 0);
    ASSERT_EQ(out.size(), 1u);
    const auto j = nlohmann::ordered_json::parse(out[0]);
    // SolutionInfo is written on request, and this run does not pass --records.
    EXPECT_FALSE(j.contains("SolutionInfo"));
    for (int id : j["methodIDSeq"].get<std::vector<int>>()) EXPECT_TRUE(id == 1 || id == 2) << id;
    // The last technique is 22, so 23 is refused before anything is printed. Bad options give exit
    // code 2, while bad puzzle lines give 1.
    EXPECT_EQ(RunGrade("", "--to 23", &code).size(), 0u);
    EXPECT_EQ(code, 2);
    RunGrade("", "--unknown", &code);
    EXPECT_EQ(code, 2);
}

}  // namespace
}  // namespace sudoku
