#include "runtime/ui/graphics/LineBreaks.h"

#include <unicode/brkiter.h>
#include <unicode/locid.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>

#include "runtime/assets/Script.h"
#include "runtime/log/Log.h"

namespace runtime {

namespace {

// Iterators are costly to make and text is laid out every frame something changes, so one is
// kept per locale (the game runs its interface on one thread).
icu::BreakIterator* iteratorFor(const std::string& localeId) {
    static std::map<std::string, std::unique_ptr<icu::BreakIterator>> cache;
    auto it = cache.find(localeId);
    if (it != cache.end()) return it->second.get();
    UErrorCode status = U_ZERO_ERROR;
    icu::Locale locale(localeId.c_str());
    std::unique_ptr<icu::BreakIterator> iterator(icu::BreakIterator::createLineInstance(locale, status));
    if (U_FAILURE(status) || !iterator) {
        logError("line breaking for \"{}\" is not available: {}", localeId, u_errorName(status));
        iterator.reset();
    }
    return cache.emplace(localeId, std::move(iterator)).first->second.get();
}

std::string localeOf(std::string_view language) {
    std::string id(language.empty() ? "en" : language);
    for (char& c : id)
        if (c == '-') c = '_';
    return id;
}

// Marks every boundary the iterator finds in u16 with mark, mapped back to characters.
void markBoundaries(icu::BreakIterator& iterator, const icu::UnicodeString& u16, const std::vector<int>& charOfUnit,
                    std::vector<LineBreak>& out, LineBreak mark) {
    iterator.setText(u16);
    for (int32_t b = iterator.following(0); b != icu::BreakIterator::DONE; b = iterator.next()) {
        if (b <= 0 || b > u16.length()) continue;
        const int ch = charOfUnit[static_cast<std::size_t>(b - 1)];
        if (out[static_cast<std::size_t>(ch)] < mark) out[static_cast<std::size_t>(ch)] = mark;
    }
}

}  // namespace

std::vector<LineBreak> lineBreaks(std::u32string_view text, std::string_view language) {
    std::vector<LineBreak> out(text.size(), LineBreak::None);
    if (text.empty()) return out;
    icu::UnicodeString u16;
    std::vector<int> charOfUnit;
    charOfUnit.reserve(text.size() + 8);
    for (std::size_t i = 0; i < text.size(); ++i) {
        UChar32 c = static_cast<UChar32>(text[i]);
        // Chinese and Japanese texts carry no-break spaces for their blanks, meant to keep two
        // words together; beside a character of those scripts, which break anywhere, one holds
        // nothing together, so it is asked about as a blank (else "、 Android では Google Play"
        // would be one unbreakable run and the line before it would end short).
        if (c == 0xA0 && ((i > 0 && breaksAnywhere(text[i - 1])) || (i + 1 < text.size() && breaksAnywhere(text[i + 1]))))
            c = ' ';
        const int32_t before = u16.length();
        u16.append(c <= 0x10FFFF ? c : 0xFFFD);
        for (int32_t k = before; k < u16.length(); ++k) charOfUnit.push_back(static_cast<int>(i));
    }
    const std::string locale = localeOf(language);
    const bool japanese = locale == "ja" || locale.rfind("ja_", 0) == 0;
    if (japanese) {
        // Every place the strict rules allow ends a line; the phrase ends among them are told
        // apart. A phrase iterator alone would end a line before every phrase that does not fit
        // whole, leaving lines short by up to a phrase's width.
        if (icu::BreakIterator* strict = iteratorFor(locale + "@lb=strict")) {
            markBoundaries(*strict, u16, charOfUnit, out, LineBreak::InsidePhrase);
            std::vector<LineBreak> phrases(text.size(), LineBreak::Allowed);
            if (icu::BreakIterator* phrase = iteratorFor(locale + "@lw=phrase")) {
                std::fill(phrases.begin(), phrases.end(), LineBreak::None);
                markBoundaries(*phrase, u16, charOfUnit, phrases, LineBreak::Allowed);
            }
            for (std::size_t i = 0; i < out.size(); ++i)
                if (out[i] == LineBreak::InsidePhrase && phrases[i] == LineBreak::Allowed) out[i] = LineBreak::Allowed;
        } else {
            for (std::size_t i = 0; i < text.size(); ++i)
                if (text[i] == ' ' || text[i] == '\n') out[i] = LineBreak::Allowed;
        }
    } else if (icu::BreakIterator* iterator = iteratorFor(locale)) {
        markBoundaries(*iterator, u16, charOfUnit, out, LineBreak::Allowed);
    } else {
        // No ICU data: at least the spaces.
        for (std::size_t i = 0; i < text.size(); ++i)
            if (text[i] == ' ' || text[i] == '\n') out[i] = LineBreak::Allowed;
    }
    out.back() = LineBreak::Allowed;
    return out;
}

}  // namespace runtime
