// Decimal numbers in each language the game offers: its own decimal mark, Latin digits, the
// digits asked for, and nothing else changed (percent texts keep "{number} %").
#include "ui/language/NumberFormat.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

namespace sudoku {
namespace {

TEST(NumberFormat, EachLanguageWritesItsDecimalMark) {
    struct Case {
        const char* code;
        const char* half;  // 0.5 with two decimals
    };
    const std::vector<Case> cases = {
        {"en", "0.50"}, {"zh-CN", "0.50"}, {"ja", "0.50"}, {"ko", "0.50"}, {"th", "0.50"}, {"ar", "0.50"},
        {"fr", "0,50"}, {"de", "0,50"}, {"es", "0,50"},    {"pt", "0,50"}, {"it", "0,50"}, {"ru", "0,50"},
        {"vi", "0,50"}, {"id", "0,50"}, {"hu", "0,50"},    {"ro", "0,50"},
    };
    for (const Case& c : cases) EXPECT_EQ(FormatFixed(0.5, 2, c.code), c.half) << c.code;
}

TEST(NumberFormat, RoundingDigitsAndOddInput) {
    struct Case {
        double value;
        int decimals;
        const char* code;
        const char* text;
    };
    const std::vector<Case> cases = {
        {12.345, 2, "pt", "12,35"},   {100.0, 2, "pt", "100,00"}, {0.0, 2, "de", "0,00"},
        {1234.5, 1, "de", "1234,5"},  // no grouping: values stay as short as the fields
        {7.0, 0, "ru", "7"},          {99.999, 2, "en", "100.00"}, {-1.5, 1, "fr", "-1,5"},
        {0.25, 2, "", "0.25"},        {0.25, 2, "xx-unknown", "0.25"},
    };
    for (const Case& c : cases) EXPECT_EQ(FormatFixed(c.value, c.decimals, c.code), c.text) << c.code << " " << c.value;
    EXPECT_EQ(FormatFixed(std::numeric_limits<double>::quiet_NaN(), 2, "pt"), "0,00");
}

}  // namespace
}  // namespace sudoku
