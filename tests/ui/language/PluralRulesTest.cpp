// The plural form each language gives a count: the texts of task titles, tool offers and the
// garden's lock depend on it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/language/PluralRules.h"

namespace sudoku {
namespace {

// The form often hangs on the last digits, not on the size of the count. In Russian 21 and 101 are
// "one" like 1, but 11 and 111 are "many". In Arabic 103 is "few" like 3, while 100 and 102 are
// "other" although 2 is "two". Romanian takes the last two digits: 101 is "few" like 19, and 120
// is "other" like 20. Japanese, Chinese and Thai have one form, even for 1.
TEST(PluralRules, EachLanguageNamesTheFormOfACount) {
    const struct {
        const char* code;
        std::vector<std::pair<long long, const char*>> forms;
    } cases[] = {
        {"en", {{0, "other"}, {1, "one"}, {2, "other"}, {11, "other"}, {21, "other"}}},
        {"de", {{1, "one"}, {5, "other"}}},
        {"hu", {{1, "one"}, {3, "other"}}},
        {"fr", {{0, "one"}, {1, "one"}, {2, "other"}}},
        {"pt", {{0, "one"}, {1, "one"}, {2, "other"}}},
        {"ru", {{1, "one"}, {21, "one"}, {11, "many"}, {2, "few"}, {4, "few"}, {22, "few"}, {12, "many"},
                {14, "many"}, {5, "many"}, {0, "many"}, {111, "many"}, {101, "one"}}},
        {"ar", {{0, "zero"}, {1, "one"}, {2, "two"}, {3, "few"}, {10, "few"}, {103, "few"}, {11, "many"},
                {99, "many"}, {100, "other"}, {102, "other"}}},
        {"ro", {{1, "one"}, {0, "few"}, {2, "few"}, {19, "few"}, {20, "other"}, {101, "few"}, {120, "other"}}},
        {"ja", {{1, "other"}, {2, "other"}}},
        {"zh-CN", {{1, "other"}}},
        {"th", {{1, "other"}}},
    };
    for (const auto& c : cases)
        for (const auto& [count, form] : c.forms)
            EXPECT_EQ(PluralCategory(c.code, count), form) << c.code << " " << count;
}

}  // namespace
}  // namespace sudoku
