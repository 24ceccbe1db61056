// A player's build holds no cheat panel: its code is not compiled into the game at all.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

#ifndef SUDOKU_DEBUG_TOOLS
TEST(DebugToolsAbsent, TheGameLibraryHoldsNoneOfTheCheatPanel) {
    const auto library = std::filesystem::path(SUDOKU_BINARY_DIR) / "libsudoku_game.a";
    std::ifstream in(library, std::ios::binary);
    ASSERT_TRUE(in) << library;
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_GT(bytes.size(), 100000u);
    ASSERT_NE(bytes.find("UIDifficultySelect"), std::string::npos);  // the search itself works
    for (const char* name : {"MgrBetaMode", "DebugSwitchGame", "CtrSwitchGame", "DebugYiChuiZi", "UIGameConfig",
                             "UISodokuInfo", "check prefix"})
        EXPECT_EQ(bytes.find(name), std::string::npos) << name;
}
#endif

}  // namespace
