/*
 * Translates the text components below a game object in place. The first
 * ReplaceTxtForTargetLanguage call collects the texts and their authored strings into two parallel
 * lists. That call and later ones write the current language's text for each stored string,
 * through LanguageManager when it exists and otherwise through the installed translator.
 */
#include "ui/language/BehavApplyLanguage.h"

#include <algorithm>
#include <cctype>

#include "runtime/core/GameObject.h"
#include "runtime/log/Log.h"
#include "runtime/ui/graphics/Text.h"
#include "ui/language/LanguageConstants.h"
#include "ui/language/LanguageManager.h"

namespace sudoku {
namespace {

std::string Upper(const std::string& s) {
    std::string out = s;
    // The lambda takes unsigned char because std::toupper is undefined for the negative values
    // that plain char can give for UTF-8 bytes.
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return out;
}

}  // namespace

bool BehavApplyLanguage::IsTranslatedFont(const std::string& font) {
    const std::string name = Upper(font);
    if (name.empty() || name == Upper(LanguageConstants::DEFAULT_FONT_NAME)) return true;
    return std::find(LanguageConstants::USING_FONTS_NAME_ARRAY.begin(), LanguageConstants::USING_FONTS_NAME_ARRAY.end(),
                     name) != LanguageConstants::USING_FONTS_NAME_ARRAY.end();
}

// Both lists share one index. The key is whatever the component shows now, so this must run before
// a translation is written; later it would take translated text as the key.
void BehavApplyLanguage::CollectTexts() {
    listAllText.clear();
    keyList.clear();
    for (runtime::Text* text : gameObject()->getComponentsInChildren<runtime::Text>(true)) {
        if (!IsTranslatedFont(text->font())) continue;
        listAllText.emplace_back(text);
        keyList.push_back(text->text());
    }
    textListInited = true;
}

void BehavApplyLanguage::ReplaceTxtForTargetLanguage() {
    if (!inited) {
        CollectTexts();
        inited = true;
    }
    // Without the service (framework tests, tools) the translator alone writes the texts.
    LanguageManager* languages = LanguageManager::Exists() ? &LanguageManager::Instance() : nullptr;
    for (std::size_t i = 0; i < listAllText.size(); ++i) {
        runtime::Text* text = listAllText[i].get();
        // A destroyed text keeps its slot, so index i still matches keyList.
        if (!text) {
            runtime::logError("{}'s text exist null", gameObject()->name());
            continue;
        }
        if (!languages) {
            text->setText(Translate(keyList[i]));
            continue;
        }
        // A key recorded by the service wins over the authored one and brings its arguments along.
        // Authored keys are not registered, since keyList already holds them.
        if (auto record = languages->RecordOf(text))
            languages->ApplyText(text, record->key, record->setBestFit, true, record->formatParams);
        else
            languages->ApplyText(text, keyList[i], true, false);
    }
}

void BehavApplyLanguage::onDestroy() {
    listAllText.clear();
    keyList.clear();
    textListInited = false;
    inited = false;
}

}  // namespace sudoku
