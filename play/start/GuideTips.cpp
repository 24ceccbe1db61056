/*
 * Builds each step's text from separately translated pieces and parses the frame colour, keeping
 * no state between calls, so a repeated call picks up a language change.
 */
#include "play/start/GuideTips.h"

#include "runtime/log/Log.h"
#include "ui/language/BehavApplyLanguage.h"
#include "ui/language/LanguageManager.h"

namespace sudoku {

std::string GuideTips::TipText(int step) {
    if (step < 1 || step > static_cast<int>(tips.size())) {
        runtime::logError("no tutorial text for step {}", step);
        return {};
    }
    if (step == 1) return BehavApplyLanguage::Translate("Click to select an empty cell first.");
    if (step == 5) return BehavApplyLanguage::Translate("Well done! Try it yourself now!");
    static const char* const units[] = {"row", "column", "3*3 block"};
    static const char* const digits[] = {"5", "8", "7"};
    // Both tables start at step 2, so unit and digit stay paired: step 3 gives i = 1, the column
    // and 8.
    const int i = step - 2;
    const std::string unit = BehavApplyLanguage::Translate(units[i]);
    const std::string unique = LanguageManager::FormatText(
        BehavApplyLanguage::Translate("All numbers in a {0} should be unique."), {unit});
    const std::string place =
        LanguageManager::FormatText(BehavApplyLanguage::Translate("So place {0} into the cell."), {digits[i]});
    return unique + "\n" + place;
}

// White is used when the colour text cannot be parsed.
runtime::Color GuideTips::StepColor() { return runtime::parseHtmlColor(stepColor).value_or(runtime::Color::white()); }

}  // namespace sudoku
