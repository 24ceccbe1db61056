// Language tables and the language list: parts "table\n--\nlist", then looked up as the pages do.
#include <cstdint>
#include <string>

#include "tests/fuzz/support/FuzzInput.h"
#include "ui/language/LanguageCodes.h"
#include "ui/language/TextTable.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto parts = fuzz::SplitParts(fuzz::AsText(data, size), 2);
    // The table is static and outlives one call, so it is emptied first; otherwise texts of an
    // earlier input could answer the lookups of this one.
    sudoku::TextTable::Clear();
    if (sudoku::TextTable::LoadTexts(parts[0])) {
        (void)sudoku::TextTable::GetText("Play");
        (void)sudoku::TextTable::GetText("");
        (void)sudoku::TextTable::KeyOf("Play");
    }
    if (parts.size() > 1) {
        sudoku::LanguageCodes::Clear();
        if (sudoku::LanguageCodes::LoadLanguageList(parts[1])) {
            // n runs from -1 to 19, so CodeOf is also asked for a negative index and, with a short
            // list, for indexes past its end. LanguageOf then gets whatever code came back.
            for (int n = -1; n < 20; ++n) (void)sudoku::LanguageCodes::LanguageOf(sudoku::LanguageCodes::CodeOf(n));
            (void)sudoku::LanguageCodes::DeviceCode();
            (void)sudoku::LanguageCodes::IsSupported("ja");
        }
    }
    return 0;
}
