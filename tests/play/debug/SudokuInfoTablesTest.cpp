// The analysis panel's tables as a developer reads them: technique ids over their counts in two
// halves, and the technique order fifteen a line above the singles counts.
#include <gtest/gtest.h>

#ifdef SUDOKU_DEBUG_TOOLS
#include "play/debug/tools/UISodokuInfo.h"

namespace sudoku {
namespace {

// One-digit numbers are padded with a space as wide as a digit, so that columns line up.
const std::string F = "\u2007";

TEST(SudokuInfoTables, TheChartShowsIdsOverCountsInTwoHalvesWithoutEntryZero) {
    const std::vector<std::int32_t> chart{7, 12, 3, 0, 1, 0, 0, 2, 0, 10};
    EXPECT_EQ(UISodokuInfo::SolveTableText(chart),
              "01  02  03  04  05  \n"
              "12  " + F + "3  " + F + "0  " + F + "1  " + F + "0  \n"
              "\n"
              "06  07  08  09  \n" +
              F + "0  " + F + "2  " + F + "0  10  ");
}

TEST(SudokuInfoTables, TheOrderBreaksBeforeEveryFifteenthEntryAndTheCountsFollowARule) {
    std::vector<std::int32_t> order;
    for (int i = 0; i < 31; ++i) order.push_back(i % 12);
    const std::string text = UISodokuInfo::SequenceTableText(order, {3, 12});
    auto digits = [](std::string line) {
        for (std::size_t at = line.find(' '); at != std::string::npos; at = line.find(' ', at + F.size()))
            line.replace(at, 1, F);
        return line;
    };
    const std::string line1 = digits(" 0, 1, 2, 3, 4, 5, 6, 7, 8, 9,10,11, 0, 1, 2,\n");
    const std::string line2 = digits(" 3, 4, 5, 6, 7, 8, 9,10,11, 0, 1, 2, 3, 4, 5,\n");
    EXPECT_EQ(text, line1 + line2 + digits(" 6\n-----------\n 3,12"));
    EXPECT_EQ(UISodokuInfo::SequenceTableText({}, {}), "\n-----------\n");
}

}  // namespace
}  // namespace sudoku
#endif
