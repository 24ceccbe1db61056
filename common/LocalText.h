#pragma once
// The common way to put a translatable text into a text component: the key is translated,
// formatted with the arguments, written, and remembered so that the text follows a later
// language change. Texts drawn with the fonts "ziti" and "ziti1" are never changed.
#include <string>

#include "ui/language/LanguageManager.h"

namespace runtime {
class Text;
}

namespace sudoku {

class LocalText {
public:
    // With best fit (largest size = the font size, smallest 14).
    static runtime::Text* SetText(runtime::Text* text, const std::string& key = {}, const FormatArgs& arguments = {});
    static runtime::Text* SetTextNoFit(runtime::Text* text, const std::string& key = {},
                                       const FormatArgs& arguments = {});
    // Keeps the colour and makes it fully opaque or fully clear.
    static void SetAlpha(runtime::Text* text, bool visible);

private:
    static runtime::Text* SetTextCore(runtime::Text* text, const std::string& key, bool bestFit,
                                      const FormatArgs& arguments);
};

}  // namespace sudoku
