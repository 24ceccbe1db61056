#pragma once
// The bank's two tables: the id table (blocks of puzzle ids and the file index of each block's
// first id) and the prefix table (each group's first and last file index), their text forms
// and the lookups through them. The store reads them at start; the bank tool writes and checks them.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sudoku {

struct IdStartIndex {
    std::int32_t StartID = 0;
    std::int32_t StartIndex = 0;
};

// First and last file index of a group, both included (named as the table names them).
struct IndexRange {
    std::int32_t StartID = 0;
    std::int32_t EndID = 0;
    std::int32_t Count() const { return EndID - StartID + 1; }
};

// Lines "key|first|last"; other lines are skipped, bad numbers and repeated keys logged.
std::map<std::int32_t, IndexRange> ParsePrefixTable(std::string_view text);
// Lines "firstId|firstIndex" in ascending order; other lines are skipped, rows out of order logged.
std::vector<IdStartIndex> ParseIdTable(std::string_view text);

std::string PrefixTableText(const std::map<std::int32_t, IndexRange>& table);
std::string IdTableText(const std::vector<IdStartIndex>& rows);

// The file index of an id, or none (logged) when it is outside every block.
std::optional<std::int32_t> IdToIndex(const std::vector<IdStartIndex>& rows, std::int32_t id);
// The id of a file index, or none (logged) when it is outside every block.
std::optional<std::int32_t> IndexToId(const std::vector<IdStartIndex>& rows, std::int32_t index);

}  // namespace sudoku
