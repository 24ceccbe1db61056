#pragma once
// The texts of the current language, from "<code>.json": {"resources": ["key|text", ...]}.
// Keys are the English texts, so a key without a text shows as it is.
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace sudoku {

struct ConfLanguageKeyValues {
    std::vector<std::string> resources;
};

class TextTable {
public:
    // Replaces the table. A line is split at every "|" and only the first two parts count, so
    // a text ends at its first "|"; the first line of a key wins. Lines without "|" are
    // skipped with a logged error; false when the text is not a table file at all.
    static bool LoadTexts(std::string_view json);
    // The text of a key; the key itself when it is empty or not in the table.
    static const std::string& GetText(const std::string& key);
    // The key of the first entry showing this text, or the text itself.
    static std::string KeyOf(std::string_view text);
    static void Clear();
    static std::size_t Count() { return dicLan.size(); }

    static inline ConfLanguageKeyValues _Conf;
    static inline std::unordered_map<std::string, std::string> dicLan;
    // Keys in file order, for KeyOf's "first entry".
    static inline std::vector<std::string> order_;
};

}  // namespace sudoku
