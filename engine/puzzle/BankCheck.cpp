/*
 * Turns a made bank into its texts, and checks such texts from scratch. CheckBank reads both
 * tables first and notes which group owns each file index, then takes the files one by one through
 * decoding, solving, table lookups and the group's definition, and last looks for files no group
 * claims. Problems are gathered as messages instead of stopping the run. A file is left early when
 * the checks after that point could not work on it, so the order of the checks matters.
 */
#include "engine/puzzle/BankCheck.h"

#include <algorithm>
#include <fmt/format.h>

#include "engine/puzzle/BoardText.h"
#include "engine/puzzle/DigShape.h"
#include "engine/puzzle/PuzzleId.h"
#include "engine/puzzle/SudokuJson.h"
#include "engine/puzzle/TextScrambler.h"
#include "engine/solver/BruteForceSolver.h"

namespace sudoku {

BankTexts RenderBank(const Bank& bank, std::uint64_t seed) {
    BankTexts texts;
    texts.prefixTable = PrefixTableText(bank.prefixTable);
    texts.idTable = IdTableText(bank.idTable);
    // Seed and index together fix a file's scrambling key, so rendering the same bank with the
    // same seed gives the same texts.
    for (std::size_t i = 0; i < bank.files.size(); ++i)
        texts.files.emplace_back(PuzzleFileText(bank.files[i].record, seed, static_cast<std::int32_t>(i)));
    return texts;
}

namespace {

BoardGeometry GeometryOfType(SudokuType type) {
    switch (type) {
        case SudokuType::Six: return BoardGeometry::Six();
        case SudokuType::Sixteen: return BoardGeometry::Sixteen();
        default: return BoardGeometry::Nine();
    }
}

}  // namespace

BankCheckResult CheckBank(const BankTexts& texts, const PuzzleGrader& grader) {
    BankCheckResult result;
    auto fail = [&](std::string message) { result.errors.push_back(std::move(message)); };

    const auto prefixes = ParsePrefixTable(texts.prefixTable);
    const auto idRows = ParseIdTable(texts.idTable);
    const auto count = static_cast<std::int32_t>(texts.files.size());
    if (count == 0) fail("the bank holds no puzzle files");

    // Every file index belongs to exactly one group range, and ranges stay inside the bank.
    std::vector<std::int32_t> prefixOfFile(static_cast<std::size_t>(count), -1);
    for (const auto& [prefix, range] : prefixes) {
        // Ranges include both ends: in a bank of 100 files the last allowed EndID is 99. A range
        // that leaves the bank claims no file, so the files it meant can also turn up in the last
        // check.
        if (range.StartID < 0 || range.EndID >= count) {
            fail(fmt::format("prefix {} range {}..{} leaves the bank of {} files", prefix, range.StartID, range.EndID, count));
            continue;
        }
        for (std::int32_t i = range.StartID; i <= range.EndID; ++i) {
            auto& owner = prefixOfFile[static_cast<std::size_t>(i)];
            // On an overlap the later prefix takes the file over, and that is the one the file's
            // id is compared with below.
            if (owner >= 0) fail(fmt::format("file {} is in the ranges of {} and {}", i, owner, prefix));
            owner = prefix;
        }
    }

    // One solver per board type, made when the first file of that type comes up and used again for
    // the rest.
    std::optional<BruteForceSolver> solvers[4];
    for (std::int32_t index = 0; index < count; ++index) {
        const auto& text = texts.files[static_cast<std::size_t>(index)];
        const std::string where = fmt::format("file {}", index);
        if (!text || text->empty()) {
            fail(where + ": missing or empty");
            continue;
        }
        auto record = SudokuJson::FromJsonText(TextScrambler::Unscramble(*text));
        if (!record) {
            fail(where + ": does not unscramble to a puzzle record");
            continue;
        }
        // Counts files that parsed, including ones that fail a later check.
        ++result.filesChecked;
        const std::int32_t id = record->i;
        const std::size_t cells = record->q.size();
        // 36, 81 and 256 cells are boards of 6, 9 and 16 a side.
        if (cells != 36 && cells != 81 && cells != 256) {
            fail(fmt::format("{}: question of length {}", where, cells));
            continue;
        }
        // The geometry and the solver slot below come from the record's type, so a type at odds
        // with the id ends the file here.
        if (static_cast<std::int32_t>(record->t) != TypeOfId(id)) {
            fail(fmt::format("{}: id {} names type {} but the question has {} cells", where, id, TypeOfId(id), cells));
            continue;
        }
        const BoardGeometry geometry = GeometryOfType(record->t);
        std::vector<int> givens, answer;
        if (!DecodeBoardText(record->q, givens) || !DecodeBoardText(record->a, answer) || answer.size() != cells) {
            fail(where + ": question or answer is not a board text of the same length");
            continue;
        }
        auto& solver = solvers[static_cast<int>(record->t)];
        if (!solver) solver.emplace(geometry);
        if (!solver->IsValidFullGrid(answer)) fail(where + ": the answer is not a valid full grid");
        // Only the first clash is reported, so one wrong answer adds one message and not dozens.
        for (std::size_t k = 0; k < cells; ++k) {
            if (givens[k] != 0 && givens[k] != answer[k]) {
                fail(fmt::format("{}: given at cell {} disagrees with the answer", where, k));
                break;
            }
        }
        std::vector<int> solved;
        // A limit of 2 is enough to tell one solution from several, so a report of 2 means at
        // least two.
        const int solutions = solver->CountSolutions(givens, 2, &solved);
        if (solutions != 1) fail(fmt::format("{}: the givens have {} solutions", where, solutions));
        else if (solved != answer) fail(where + ": the givens' solution is not the answer");

        // Tables.
        auto back = IndexToId(idRows, index);
        // Looked up both ways, index to id and id to index, as one direction can be right while
        // the other is wrong.
        if (!back || *back != id) fail(fmt::format("{}: the id table gives id {} for it, the file says {}", where,
                                                    back ? std::to_string(*back) : "none", id));
        auto forth = IdToIndex(idRows, id);
        if (!forth || *forth != index) fail(fmt::format("{}: the id table sends its id {} elsewhere", where, id));
        const std::int32_t prefix = PrefixOfId(id);
        if (prefixOfFile[static_cast<std::size_t>(index)] != prefix) {
            fail(fmt::format("{}: id {} belongs to group {} but the prefix table files it under {}", where, id, prefix,
                             prefixOfFile[static_cast<std::size_t>(index)]));
        }

        // The group's definition.
        const DiffDefine* define = BankDefinitionOf(prefix);
        // The checks below read the definition, so a file whose group is unknown goes no further.
        if (!define) {
            fail(fmt::format("{}: group {} is not a group of the bank", where, prefix));
            continue;
        }
        const int holes = static_cast<int>(std::count(givens.begin(), givens.end(), 0));
        if (std::find(define->holeCountArr.begin(), define->holeCountArr.end(), holes) == define->holeCountArr.end())
            fail(fmt::format("{}: {} holes is not a hole count of group {}", where, holes, prefix));
        // The layout is read from the id and then tested twice: the group must allow it, and the
        // actual empty cells must follow it.
        const auto pattern = static_cast<DigPattern>(PatternOfId(id));
        std::vector<bool> holeCells(cells);
        for (std::size_t k = 0; k < cells; ++k) holeCells[k] = givens[k] == 0;
        if (std::find(define->dragTypeArr.begin(), define->dragTypeArr.end(), pattern) == define->dragTypeArr.end() ||
            !HolesFitPattern(holeCells, pattern, geometry.N))
            fail(fmt::format("{}: holes do not follow layout {} of group {}", where, PatternOfId(id), prefix));
        if (!GivensWithinBounds(givens, geometry, define->rcs_minCount, define->rcs_maxCount))
            fail(fmt::format("{}: givens per row, column or box outside {}..{}", where, define->rcs_minCount,
                             define->rcs_maxCount));
        if (SourceOfId(id) == static_cast<int>(PuzzleSource::Guide)) {
            for (auto [cell, digit] : TutorialAnswers()) {
                if (answer[static_cast<std::size_t>(cell)] != digit || givens[static_cast<std::size_t>(cell)] != 0)
                    fail(fmt::format("{}: the tutorial's guided cell {} must be empty with answer {}", where, cell, digit));
            }
        }
        // Grading is skipped with no grader, and for givens without exactly one solution, which
        // are already reported above. A grader that returns nothing counts as a refusal.
        if (grader && solutions == 1) {
            auto grade = grader(givens, answer, geometry);
            if (!grade || !define->Accepts(grade->figures))
                fail(fmt::format("{}: group {} no longer accepts its grade", where, prefix));
        }
    }

    // Every file is in some group.
    for (std::int32_t i = 0; i < count; ++i)
        if (prefixOfFile[static_cast<std::size_t>(i)] < 0) fail(fmt::format("file {} is in no group's range", i));
    return result;
}

}  // namespace sudoku
