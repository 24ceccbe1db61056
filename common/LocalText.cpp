/*
 * Both public setters meet in one core that filters out null texts and exempt fonts, then leaves
 * translation and fitting to the language manager.
 */
#include "common/LocalText.h"

#include "runtime/ui/graphics/Text.h"

namespace sudoku {

runtime::Text* LocalText::SetText(runtime::Text* text, const std::string& key, const FormatArgs& arguments) {
    return SetTextCore(text, key, true, arguments);
}

runtime::Text* LocalText::SetTextNoFit(runtime::Text* text, const std::string& key, const FormatArgs& arguments) {
    return SetTextCore(text, key, false, arguments);
}

runtime::Text* LocalText::SetTextCore(runtime::Text* text, const std::string& key, bool bestFit,
                                      const FormatArgs& arguments) {
    // The text comes back even when nothing was written, null included, so a returned pointer does
    // not prove a change.
    if (!text) return text;
    const std::string& font = text->font();
    if (font == "ziti" || font == "ziti1") return text;
    // An empty key re-translates what the text shows now.
    const std::string useKey = key.empty() ? text->text() : key;
    LanguageManager::Instance().ApplyText(text, useKey, bestFit, true, arguments);
    return text;
}

void LocalText::SetAlpha(runtime::Text* text, bool visible) {
    if (!text) return;
    // Red, green and blue are read back first, so only the alpha changes.
    runtime::Color color = text->color();
    color.a = visible ? 1.0f : 0.0f;
    text->setColor(color);
}

}  // namespace sudoku
