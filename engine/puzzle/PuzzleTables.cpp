/*
 * Reads the two tables from text, writes them back, and converts between puzzle ids and file
 * indexes. Parsing drops a bad line and carries on, so one damaged row does not cost the rest of
 * the table. Both lookups depend on the ascending order that ParseIdTable enforces: they find the
 * first row beyond the wanted value and calculate from the row before it.
 */
#include "engine/puzzle/PuzzleTables.h"

#include <charconv>
#include <fmt/format.h>

#include "runtime/log/Log.h"

namespace sudoku {

namespace {

// The parts are views into the given text, which must outlive them. Text without a separator gives
// one part, and a final separator gives an empty last part; the parsers skip that one because it
// has too few fields.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    for (;;) {
        const std::size_t at = text.find(separator, start);
        parts.push_back(text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
        if (at == std::string_view::npos) break;
        start = at + 1;
    }
    return parts;
}

std::optional<std::int32_t> ParseInt(std::string_view text) {
    // Tables written on another system may carry a carriage return or spaces.
    while (!text.empty() && (text.back() == '\r' || text.back() == ' ')) text.remove_suffix(1);
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    std::int32_t value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The number must use up the whole field: "12x", an empty field and a value too large for 32
    // bits all give none.
    if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

}  // namespace

std::map<std::int32_t, IndexRange> ParsePrefixTable(std::string_view text) {
    std::map<std::int32_t, IndexRange> table;
    for (auto line : Split(text, '\n')) {
        auto fields = Split(line, '|');
        if (fields.size() != 3) continue;
        auto key = ParseInt(fields[0]);
        auto first = ParseInt(fields[1]);
        auto last = ParseInt(fields[2]);
        if (!key || !first || !last) {
            runtime::logError("prefix table line is not three numbers: {}", line);
            continue;
        }
        // Equal ends are valid and describe a group of one file.
        if (*last < *first) {
            runtime::logError("prefix table range ends before it starts: {}", line);
            continue;
        }
        // A repeated key keeps its first range, so one bad line cannot move a whole group.
        if (!table.emplace(*key, IndexRange{*first, *last}).second)
            runtime::logError("prefix table repeats key {}", *key);
    }
    return table;
}

std::vector<IdStartIndex> ParseIdTable(std::string_view text) {
    std::vector<IdStartIndex> rows;
    for (auto line : Split(text, '\n')) {
        auto fields = Split(line, '|');
        if (fields.size() != 2) continue;
        auto id = ParseInt(fields[0]);
        auto index = ParseInt(fields[1]);
        if (!id || !index) {
            runtime::logError("id table line is not two numbers: {}", line);
            continue;
        }
        // Ids must rise strictly, but an index may repeat. After 100|0 and 200|0 the first block
        // holds no files: id 100 is refused and index 0 belongs to id 200. The comparison is with
        // the last row kept, so a skipped row has no influence on the next.
        if (!rows.empty() && (*id <= rows.back().StartID || *index < rows.back().StartIndex)) {
            // Lookups walk the rows in order; a row out of order would send ids to wrong files.
            runtime::logError("id table row out of order, skipped: {}", line);
            continue;
        }
        rows.push_back({*id, *index});
    }
    return rows;
}

// With rows 1000|0, 2000|50 and 3000|80, id 2010 lies in the second block and gives 2010 + 50 -
// 2000 = 60. Id 1050 would give 50, where the next block starts, so it gives none.
std::optional<std::int32_t> IdToIndex(const std::vector<IdStartIndex>& idStartIndexList, std::int32_t id) {
    if (idStartIndexList.empty() || id < idStartIndexList.front().StartID) {
        runtime::logError("puzzle id {} is below the id table", id);
        return std::nullopt;
    }
    for (std::size_t j = 1; j < idStartIndexList.size(); ++j) {
        if (idStartIndexList[j].StartID > id) {
            const auto& row = idStartIndexList[j - 1];
            const std::int32_t index = id + row.StartIndex - row.StartID;
            // Past the end of its block the id names no file; the next block's files are others.
            if (index >= idStartIndexList[j].StartIndex) {
                runtime::logError("puzzle id {} falls between the id table's blocks", id);
                return std::nullopt;
            }
            return index;
        }
    }
    // The last row only closes the block before it. Ids from its StartID upwards end here, and a
    // table of one row resolves no id.
    runtime::logError("puzzle id {} is beyond the id table", id);
    return std::nullopt;
}

// The reverse of IdToIndex over the same rows: with 1000|0, 2000|50 and 3000|80, index 60 gives 60
// + 2000 - 50 = 2010. Here too the last row serves only as an end mark.
std::optional<std::int32_t> IndexToId(const std::vector<IdStartIndex>& idStartIndexList, std::int32_t index) {
    // ParseInt accepts a minus sign, so this test does not rely on the first row starting at zero
    // or above.
    if (index < 0) {
        runtime::logError("negative puzzle index {}", index);
        return std::nullopt;
    }
    if (idStartIndexList.empty() || index < idStartIndexList.front().StartIndex) {
        runtime::logError("puzzle index {} is below the id table", index);
        return std::nullopt;
    }
    for (std::size_t j = 1; j < idStartIndexList.size(); ++j) {
        if (idStartIndexList[j].StartIndex > index) {
            const auto& row = idStartIndexList[j - 1];
            const std::int32_t id = index + row.StartID - row.StartIndex;
            // A block can have more indexes than ids. With 1000|0 followed by 1010|50, index 20
            // would give id 1020, which is already in the next block's range.
            if (id >= idStartIndexList[j].StartID) {
                runtime::logError("puzzle index {} falls between the id table's blocks", index);
                return std::nullopt;
            }
            return id;
        }
    }
    runtime::logError("puzzle index {} is beyond the id table", index);
    return std::nullopt;
}

// The map yields its keys in ascending order, so equal tables give equal text.
std::string PrefixTableText(const std::map<std::int32_t, IndexRange>& table) {
    std::string text;
    for (const auto& [key, range] : table) text += fmt::format("{}|{}|{}\n", key, range.StartID, range.EndID);
    return text;
}

// Rows are written in the order given, without a check. They must already ascend, or ParseIdTable
// will drop some when the text is read back.
std::string IdTableText(const std::vector<IdStartIndex>& rows) {
    std::string text;
    for (const auto& row : rows) text += fmt::format("{}|{}\n", row.StartID, row.StartIndex);
    return text;
}

}  // namespace sudoku
