// bankgen grade: grades puzzles read from standard input with the technique solver.
//
// Input: one puzzle per line, the givens in board text ('0' or '.' empty, 1-9, A-G), then
// optionally a separator (space, tab, ',', ';', ':' or '|') and the solution. Blank lines and
// lines starting with '#' are skipped. Output: one JSON line per puzzle, in input order; a
// bad line gives {"line": n, "error": "..."} instead and the run goes on.
#include "tools/bankgen/Subcommand.h"

#include "engine/solver/BruteForceSolver.h"
#include "engine/solver/TechniqueSolver.h"

#include <nlohmann/json.hpp>
#include <fmt/format.h>

#include <atomic>
#include <charconv>
#include <cstdio>
#include <iostream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace sudoku::bankgen {
namespace {

// The range ends are optional because the default for the last position depends on the board size,
// which is known only once a line has been read. A thread count of 0 means all cores.
struct GradeOptions {
    int threads = 0;
    std::optional<int> from;
    std::optional<int> to;
    bool records = false;
};

// The stream is a parameter so that requested help goes to standard output and help after a
// mistake to standard error, away from the JSON lines.
void PrintGradeHelp(std::FILE* out) {
    std::fprintf(out,
                 "usage: bankgen grade [--threads N] [--from P] [--to P] [--records] < puzzles\n"
                 "  reads one puzzle per line: givens, optionally a separator and the solution\n"
                 "  --threads N  worker threads (default: all cores)\n"
                 "  --from P     first technique position tried (default 1)\n"
                 "  --to P       last technique position tried (default 22 on 9x9 boards, 2 on others)\n"
                 "  --records    add the solution record lines\n");
}

// The whole text must be a number. For "12x" the result is false although out has already been set
// to 12, so out may be used only after a true result.
bool ParseInt(std::string_view text, int& out) {
    const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && ptr == text.data() + text.size();
}

// The shortest text that reads back as the same float, as a JSON number.
double FloatForJson(float f) {
    // Widening the float directly would carry its rounding into the output: 0.1f would appear as
    // 0.10000000149011612. Going through the short text "0.1" gives the double that prints as 0.1.
    return std::stod(fmt::format("{}", f));
}

// The solvers of one thread, kept from line to line so they need not be set up for every puzzle.
// They hold state, so a Worker must not be used by two threads at once.
struct Worker {
    TechniqueSolver solver;
    std::optional<BruteForceSolver> brute;

    // Splits the line, proves that the givens have exactly one solution, compares it with the
    // solution supplied, if any, and only then runs the technique solver. Problems found on the
    // way come back as an error line instead of ending the run.
    std::string GradeLine(std::size_t lineNumber, std::string_view line, const GradeOptions& options) {
        // The ordered JSON type keeps "line" as the first key; RunGrade recognises error lines by
        // that beginning.
        auto error = [&](const std::string& why) {
            nlohmann::ordered_json j;
            j["line"] = lineNumber;
            j["error"] = why;
            return j.dump();
        };
        const std::size_t sep = line.find_first_of(" \t,;:|");
        const std::string_view givensText = line.substr(0, sep);
        std::string_view answerText;
        if (sep != std::string_view::npos) {
            answerText = line.substr(sep + 1);
            const std::size_t start = answerText.find_first_not_of(" \t,;:|");
            // Skips a run of separators, as in "givens ; solution". If nothing else follows, the
            // line counts as having no solution.
            answerText = start == std::string_view::npos ? std::string_view() : answerText.substr(start);
            const std::size_t end = answerText.find_last_not_of(" \t\r");
            answerText = end == std::string_view::npos ? std::string_view() : answerText.substr(0, end + 1);
        }
        BoardGeometry geometry;
        std::string why;
        auto givens = ParseBoardText(givensText, &geometry, &why);
        if (!givens) return error("givens: " + why);
        // The brute force solver is tied to one board shape, so it is made anew only when the
        // shape differs from that of the line before.
        if (!brute || brute->Geometry() != geometry) brute.emplace(geometry);
        std::vector<int> solution;
        // Counting up to 2 is enough to tell a unique solution from several. The solution found
        // here is also the one handed to the technique solver, whether or not the line brought its
        // own.
        const int solutions = brute->CountSolutions(*givens, 2, &solution);
        if (solutions == 0) return error("the givens have no solution");
        if (solutions > 1) return error("the givens have several solutions");
        if (!answerText.empty()) {
            BoardGeometry answerGeometry;
            auto answer = ParseBoardText(answerText, &answerGeometry, &why);
            if (!answer) return error("solution: " + why);
            if (answerGeometry != geometry) return error("solution and givens differ in size");
            if (*answer != solution) return error("the solution given is not the solution of the givens");
        }
        const int from = options.from.value_or(1);
        const int to = options.to.value_or(geometry.N == 9 ? 22 : 2);
        try {
            solver.SetGeometry(geometry);
            solver.SetKeepSolutionLines(options.records);
            std::vector<int> board = *givens;
            PuzzleEvaluation e = solver.Evaluate(board, solution, false, from, to);
            nlohmann::ordered_json j;
            j["N"] = e.GetN();
            j["HoleCount"] = e.GetHoleCount();
            j["CanSolveCount"] = e.GetCanSolveCount();
            j["Success"] = e.GetSuccess();
            j["HighMethodID"] = e.GetHighMethodID();
            j["StartSolvableCount"] = e.StartSolvableCount();
            j["LeastSolvableCount"] = e.LeastSolvableCount();
            j["score"] = FloatForJson(e.Score());
            j["methodChart"] = e.GetMethodChart();
            j["methodIDSeq"] = e.GetMethodIDSeq();
            if (options.records) j["SolutionInfo"] = e.GetSolutionInfo();
            return j.dump();
        } catch (const SolverError& ex) {
            // A solver failure concerns this puzzle alone; uncaught, it would leave a worker
            // thread and end the whole program.
            return error(std::string("grading failed: ") + ex.what());
        }
    }
};

}  // namespace

// Reads the options, then grades standard input in batches spread over the workers. Returns 2 for
// bad options, 1 if any line gave an error and 0 otherwise.
int RunGrade(std::span<char* const> args) {
    GradeOptions options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view a = args[i];
        auto value = [&](int& out) {
            // Reads the argument after the option and moves the index past it only on success. The
            // callers test this result first, so they never judge a number that was not read.
            if (i + 1 >= args.size() || !ParseInt(args[i + 1], out)) {
                std::fprintf(stderr, "bankgen grade: %.*s needs a number\n", static_cast<int>(a.size()), a.data());
                return false;
            }
            ++i;
            return true;
        };
        int v = 0;
        if (a == "--help" || a == "-h") {
            PrintGradeHelp(stdout);
            return 0;
        } else if (a == "--records") {
            options.records = true;
        } else if (a == "--threads") {
            if (!value(v) || v < 1) return 2;
            options.threads = v;
        } else if (a == "--from") {
            if (!value(v) || v < 1 || v > 22) return 2;
            options.from = v;
        } else if (a == "--to") {
            if (!value(v) || v < 1 || v > 22) return 2;
            options.to = v;
        } else {
            std::fprintf(stderr, "bankgen grade: unknown option '%.*s'\n", static_cast<int>(a.size()), a.data());
            PrintGradeHelp(stderr);
            return 2;
        }
    }
    int threads = options.threads > 0 ? options.threads : static_cast<int>(std::thread::hardware_concurrency());
    threads = std::max(threads, 1);

    // Created once, outside the batches, so each worker keeps its solvers for the whole run.
    std::vector<Worker> workers(static_cast<std::size_t>(threads));
    bool anyBad = false;
    std::size_t lineNumber = 0;
    // Lines go through in batches so the output keeps the input order without holding it all.
    constexpr std::size_t kBatch = 4096;
    std::vector<std::pair<std::size_t, std::string>> batch;
    std::vector<std::string> out;
    auto flush = [&] {
        // Every line gets its own slot beforehand, so the threads write to separate strings
        // without a lock and the order of the output does not depend on who finishes first.
        out.assign(batch.size(), std::string());
        std::atomic<std::size_t> next{0};
        auto work = [&](Worker& w) {
            // The shared counter hands each index to exactly one thread. A thread busy with a hard
            // puzzle simply takes fewer lines.
            for (std::size_t i = next++; i < batch.size(); i = next++) out[i] = w.GradeLine(batch[i].first, batch[i].second, options);
        };
        std::vector<std::thread> pool;
        // The calling thread works as worker 0, so with 8 workers and 3 lines only two threads are
        // started.
        const std::size_t extra = std::min<std::size_t>(workers.size(), batch.size());
        for (std::size_t t = 1; t < extra; ++t) pool.emplace_back(work, std::ref(workers[t]));
        work(workers[0]);
        // All threads must be done before the results are read and the batch they refer to is
        // cleared.
        for (auto& t : pool) t.join();
        for (const std::string& s : out) {
            // Graded puzzles begin with the key "N", so this prefix marks only error lines.
            if (s.rfind("{\"line\":", 0) == 0) anyBad = true;
            std::fwrite(s.data(), 1, s.size(), stdout);
            std::fputc('\n', stdout);
        }
        std::fflush(stdout);
        batch.clear();
    };
    std::string line;
    while (std::getline(std::cin, line)) {
        // Skipped lines count too, so the number in an error line matches the line in the input.
        ++lineNumber;
        // Removed before the blank test, so that an empty line with a Windows line ending is still
        // seen as blank.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const std::size_t start = line.find_first_not_of(" \t");
        if (start == std::string::npos || line[start] == '#') continue;
        // Leading blanks must go, because GradeLine would take the first one as the separator and
        // find no givens.
        batch.emplace_back(lineNumber, line.substr(start));
        if (batch.size() >= kBatch) flush();
    }
    // The last batch is usually not full and would otherwise never be graded.
    if (!batch.empty()) flush();
    return anyBad ? 1 : 0;
}

}  // namespace sudoku::bankgen
