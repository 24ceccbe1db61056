#pragma once
// Loads a shipped text table as the language service does at start-up, for fixtures that do not
// start that service but show texts whose form depends on the table (counts, corrected English).
#include <gtest/gtest.h>

#include <string>

#include "runtime/io/Files.h"
#include "tests/support/Harness.h"
#include "ui/language/TextTable.h"

namespace testsupport {

inline void LoadShippedTexts(const std::string& code) {
    const auto file = Harness::resourceDir() / "Configs" / "Local" / "Languages" / (code + ".json");
    auto text = runtime::files::readText(file);
    ASSERT_TRUE(text) << file;
    ASSERT_TRUE(sudoku::TextTable::LoadTexts(*text)) << file;
}

}  // namespace testsupport
