/*
 * Keeps the texts on screen in the chosen language. Translate picks a plural form or the plain
 * table text and fills in the arguments; ApplyText writes the result into a component and can
 * record its key. A switch goes through the model, which loads the new table first; only then are
 * the fonts set, listeners told, and the appliers and recorded texts rewritten. Records and
 * appliers are held by handle, so entries of destroyed objects are recognised and dropped.
 */
#include "ui/language/LanguageManager.h"

#include <cctype>
#include <charconv>

#include "runtime/assets/FontLibrary.h"
#include "runtime/core/GameObject.h"
#include "runtime/log/Log.h"
#include "runtime/ui/graphics/Text.h"
#include "ui/framework/UIEnvironment.h"
#include "ui/language/PluralRules.h"
#include "ui/framework/UIManager.h"
#include "ui/language/BehavApplyLanguage.h"
#include "ui/language/LanguageCodes.h"
#include "ui/language/LanguageConstants.h"
#include "ui/language/TextTable.h"

namespace sudoku {

void LanguageManager::Init(std::function<void()> completion) {
    SingletonBase::Init(std::move(completion));
    model = std::make_unique<LanguageModel>();
    // This callback runs after the model has chosen a language and tried to read its table. The
    // font library gets the language before the service is marked ready.
    model->Init([this] {
        runtime::FontLibrary::instance().setLanguage(CurrentCode());
        initing = false;
        inited = true;
    });
}

// Copies the format and replaces placeholders in one pass, so braces inside an argument are not
// expanded again. "{0} of {1}" with "3" and "9" gives "3 of 9".
std::string LanguageManager::FormatText(const std::string& format, const FormatArgs& arguments) {
    std::string out;
    out.reserve(format.size() + 16);
    for (std::size_t i = 0; i < format.size(); ++i) {
        const char c = format[i];
        // A doubled brace is tested first, so "{{0}}" comes out as "{0}" and is not taken for a
        // placeholder.
        if ((c == '{' || c == '}') && i + 1 < format.size() && format[i + 1] == c) {
            out += c;
            ++i;
            continue;
        }
        if (c == '{') {
            const std::size_t close = format.find('}', i);
            if (close != std::string::npos) {
                // "{0}" or "{0:format}" / "{0,width}": the index is what we honour.
                const std::size_t stop = format.find_first_of(":,}", i + 1);
                std::size_t index = 0;
                const auto parsed = std::from_chars(format.data() + i + 1, format.data() + stop, index);
                // The closing brace found above guarantees that stop is a valid position no later
                // than close. The index must fill the whole span up to stop, so "{}" and "{a}"
                // fall through and are copied as written.
                if (parsed.ec == std::errc() && parsed.ptr == format.data() + stop && stop > i + 1) {
                    if (index < arguments.size()) {
                        out += arguments[index];
                        i = close;
                        continue;
                    }
                    runtime::logError("text \"{}\" asks for argument {} of {}", format, index, arguments.size());
                }
            }
        }
        out += c;
    }
    return out;
}

namespace {
// A whole number as the first argument picks the key's plural form, when the table has one.
const std::string* PluralFormOf(const std::string& key, const FormatArgs& arguments, const std::string& code) {
    if (arguments.empty() || key.empty()) return nullptr;
    const std::string& first = arguments[0];
    // At most 18 characters are accepted, which keeps count within long long without an overflow
    // check.
    if (first.empty() || first.size() > 18) return nullptr;
    long long count = 0;
    for (std::size_t i = 0; i < first.size(); ++i) {
        const char c = first[i];
        // The sign is skipped, so "-3" is looked up as 3; a lone "-" is no number.
        if (i == 0 && c == '-' && first.size() > 1) continue;
        if (c < '0' || c > '9') return nullptr;
        count = count * 10 + (c - '0');
    }
    // Plural forms are table entries of their own, named by the key, "#" and the category. A
    // missing or empty form returns null, and Translate goes on with the plain key.
    const auto it = TextTable::dicLan.find(key + "#" + std::string(PluralCategory(code, count)));
    return it == TextTable::dicLan.end() || it->second.empty() ? nullptr : &it->second;
}
}  // namespace

std::string LanguageManager::Translate(const std::string& key, const FormatArgs& arguments) const {
    if (const std::string* form = PluralFormOf(key, arguments, CurrentCode())) return FormatText(*form, arguments);
    const std::string& text = TextTable::GetText(key);
    if (arguments.empty()) return text;
    // With arguments, an empty table text falls back to the key as the format, so the arguments
    // still appear.
    return FormatText(text.empty() ? key : text, arguments);
}

std::string LanguageManager::TranslateCount(const std::string& key, long long count) const {
    return Translate(key, {std::to_string(count)});
}

std::string LanguageManager::ApplyText(runtime::Text* text, const std::string& key, bool bestFit, bool registerKey,
                                       const FormatArgs& arguments) {
    std::string s = Translate(key, arguments);
    const std::string code = CurrentCode();
    if (code == "zh-CN" || code == "ja") {
        // Lines of these scripts break anywhere; a space must not become the break point.
        std::string joined;
        joined.reserve(s.size() + 8);
        for (char c : s) {
            // These two bytes are the UTF-8 no-break space. A space is a single byte that never
            // occurs inside a longer UTF-8 sequence, so going byte by byte is sound.
            if (c == ' ') joined += "\xC2\xA0";
            else joined += c;
        }
        s = std::move(joined);
    }
    // A null text is allowed: the caller gets the finished string, and nothing is written or
    // recorded.
    if (!text) return s;
    text->setText(s);
    // The size limits are set only when best fit is being turned on. The current font size becomes
    // the maximum, so the text may shrink but not outgrow it; a text that already fits itself
    // keeps its limits.
    if (text->resizeTextForBestFit() != bestFit) {
        text->setResizeTextForBestFit(bestFit);
        if (bestFit) {
            text->setResizeTextMaxSize(text->fontSize());
            text->setResizeTextMinSize(LanguageConstants::TEXT_BEST_FIT_MIN_SIZE);
        }
    }
    if (registerKey) dicTextKey[text] = Entry{runtime::Handle<runtime::Text>(text), {key, bestFit, arguments}};
    return s;
}

std::optional<TextKeyRecord> LanguageManager::RecordOf(const runtime::Text* text) {
    auto it = dicTextKey.find(text);
    if (it == dicTextKey.end()) return std::nullopt;
    // The map is keyed by address, which a new text may reuse. The handle must still lead to this
    // very text, otherwise the entry belonged to a destroyed one and is removed.
    if (it->second.text.get() != text) {
        dicTextKey.erase(it);
        return std::nullopt;
    }
    return it->second.record;
}

void LanguageManager::RegisterApplier(BehavApplyLanguage* applier) {
    if (!applier) return;
    for (const auto& known : freeBehavApplyLanguage)
        if (known.get() == applier) return;
    freeBehavApplyLanguage.emplace_back(applier);
    // A new applier is translated at once, without waiting for the next switch. Registering it
    // again returns above and writes nothing.
    applier->ReplaceTxtForTargetLanguage();
}

void LanguageManager::RegisterAppliers(const std::vector<BehavApplyLanguage*>& appliers) {
    for (BehavApplyLanguage* applier : appliers) RegisterApplier(applier);
}

void LanguageManager::RegisterAppliersUnder(runtime::GameObject* object) {
    if (!object) return;
    RegisterAppliers(object->getComponentsInChildren<BehavApplyLanguage>(true));
}

void LanguageManager::RefreshAll() {
    std::erase_if(freeBehavApplyLanguage, [](const auto& applier) { return !applier; });
    // A copy: an applier may register others while it writes.
    const auto appliers = freeBehavApplyLanguage;
    // The handle is checked again here because an earlier applier in the loop may have destroyed a
    // later one.
    for (const auto& applier : appliers)
        if (BehavApplyLanguage* live = applier.get()) live->ReplaceTxtForTargetLanguage();
    // Texts written through the text setter outside any applier follow the language too.
    std::erase_if(dicTextKey, [](const auto& item) { return item.second.text.get() != item.first; });
    for (auto& [address, entry] : dicTextKey) {
        // Passing false for registerKey leaves the map alone while this loop walks it; the record
        // is already there.
        if (runtime::Text* text = entry.text.get())
            ApplyText(text, entry.record.key, entry.record.setBestFit, false, entry.record.formatParams);
    }
}

void LanguageManager::SwitchLanguage(int number, std::function<void()> completion) {
    const std::string code = LanguageCodes::CodeOf(number);
    // Codes are compared, not numbers, so two numbers with the same code count as one language. An
    // unlisted number means English.
    if (CurrentCode() == code) return;
    if (!model) model = std::make_unique<LanguageModel>();
    // The order matters: fonts and table are in place before listeners run, and the texts are
    // rewritten before completion is called. The number passed to listeners is the one requested.
    model->SwitchTo(code, [this, number, completion] {
        runtime::FontLibrary::instance().setLanguage(CurrentCode());
        OnLanguageChanged.raise(number);
        RefreshAll();
        if (completion) completion();
    });
}

std::string LanguageManager::CurrentCode() const {
    // Before Init there is no model, and English is reported.
    return model ? model->CurLanguage : std::string(LanguageConstants::DEFAULT_LANGUAGE);
}

int LanguageManager::CurrentLanguage() const { return LanguageCodes::LanguageOf(CurrentCode()); }

// Uses the same numbers as the language list, such as 10 for English; a number without a name
// gives an empty string.
std::string LanguageManager::NativeName(int number) {
    switch (number) {
        case 1: return "العربية";
        case 10: return "English";
        case 14: return "Français";
        case 15: return "Deutsch";
        case 18: return "Magyar";
        case 20: return "Bahasa Indonesia";
        case 21: return "Italiano";
        case 22: return "日本語";
        case 23: return "한국어";
        case 28: return "Português";
        case 29: return "Română";
        // The first letter is the Latin capital P, as the language list has always shown it.
        case 30: return "P\xD1\x83\xD1\x81\xD1\x81\xD0\xBA\xD0\xB8\xD0\xB9";
        case 34: return "Español";
        case 36: return "ภาษาไทย";
        case 39: return "Tiếng Việt";
        case 40: return "中文（简体）";
        default: return "";
    }
}

// Works on English only. Spaces keep a pending sentence start, while any other character ends it:
// "hi. 3 cats" becomes "Hi. 3 cats", as the digit uses up the second start.
std::string LanguageManager::CapitalizeSentences(const std::string& text) const {
    if (CurrentCode() != "en") return text;
    std::string out = text;
    bool sentenceStart = true;
    for (char& c : out) {
        const unsigned char u = static_cast<unsigned char>(c);
        if (c == '.' || c == '?' || c == '!') {
            sentenceStart = true;
        } else if (std::isspace(u)) {
            continue;
        } else {
            if (sentenceStart && u < 128 && std::isalpha(u)) c = static_cast<char>(std::toupper(u));
            sentenceStart = false;
        }
    }
    return out;
}

std::string LanguageManager::CapitalizeFirst(const std::string& text) {
    if (text.empty()) return text;
    std::string out = text;
    const unsigned char first = static_cast<unsigned char>(out[0]);
    // Only ASCII is raised; changing the lead byte of a longer UTF-8 character would corrupt it.
    if (first < 128) out[0] = static_cast<char>(std::toupper(first));
    return out;
}

void LanguageManager::BindToInterface() {
    BehavApplyLanguage::SetTranslator([](const std::string& key) { return LanguageManager::Instance().Translate(key); });
    UIEnvironment::languageReader = [] { return LanguageManager::Instance().CurrentCode(); };
    UIManager::Instance().switchLanguage = [](const std::string& systemLanguage,
                                              std::function<void(std::string)> done) {
        LanguageManager& languages = LanguageManager::Instance();
        // The language page names languages by number; a code is taken as well.
        int number = 0;
        // The whole string must be a number: "22" is used directly, while "ja" fails to parse and
        // is looked up as a code.
        const auto parsed = std::from_chars(systemLanguage.data(), systemLanguage.data() + systemLanguage.size(), number);
        if (parsed.ec != std::errc() || parsed.ptr != systemLanguage.data() + systemLanguage.size())
            number = LanguageCodes::LanguageOf(systemLanguage);
        // SwitchLanguage returns early for the language in use, so done is not called then.
        languages.SwitchLanguage(number, [done] {
            if (done) done(LanguageManager::Instance().CurrentCode());
        });
    };
}

}  // namespace sudoku
