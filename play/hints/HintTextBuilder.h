#pragma once
// The title and the explanation of a hint, built from the hint record. Every fixed phrase is
// an English template that is also the key of the language tables: it is translated whole
// before its placeholders are filled, so a translation can reorder the sentence freely and
// English needs no table. The digits, cells and units the text talks about are wrapped in
// the theme's highlight colour with the text component's colour markup.
#include <string>
#include <vector>

#include "engine/solver/HintOperation.h"

namespace sudoku {

class HintTextBuilder {
public:
    // The panel title of a technique; empty (logged) for an id outside 1..22.
    static std::string TechniqueName(int methodID);
    // The explanation paragraph; every sentence ends in one blank. Empty (logged) for an
    // id outside 1..22.
    static std::string BuildExplanation(const HintOperation& step);
    static std::string SmartNotesTitle();
    static std::string SmartNotesText();

    // The colour markup of highlighted words, refreshed from the theme at every build.
    static const std::string& HighlightColour() { return hint_tipHighlightTxt; }

    // Building blocks, public for the panel and the tests.
    static std::string Highlight(const std::string& value, bool on = true);
    static std::string QuoteHighlight(const std::string& value);
    // "row", "column" or "block"; any other kind is logged and gives "row".
    static std::string UnitWord(int unitType, bool translate = false);
    // The translated template with its arguments; a blank follows a closing full stop or comma.
    static std::string Sentence(const std::string& format, const std::vector<std::string>& args = {});
    static std::string HighlightText(const std::string& format, const std::vector<std::string>& args = {});

private:
    static void RefreshHighlightColour();
    static inline std::string hint_tipHighlightTxt = "#3281f7";
};

}  // namespace sudoku
