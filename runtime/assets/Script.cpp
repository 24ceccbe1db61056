/*
 * Sorts code points into writing systems by fixed Unicode ranges, answers layout questions about
 * them, and converts between UTF-8 and code points. The functions keep no state. Decoding replaces
 * malformed input instead of failing, so callers have no error to handle.
 */
#include "runtime/assets/Script.h"

namespace runtime {

Script scriptOf(char32_t c) {
    if (c < 0x41) return Script::Common;
    if (c < 0x250) {
        // From 0xC0 up this block is accented letters, except the multiplication and division
        // signs (0xD7, 0xF7), which stay Common.
        bool letter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c >= 0xC0;
        return letter && c != 0xD7 && c != 0xF7 ? Script::Latin : Script::Common;
    }
    if (c >= 0x1E00 && c <= 0x1EFF) return Script::Latin;  // Vietnamese letters
    if (c >= 0x370 && c <= 0x3FF) return Script::Greek;
    if (c >= 0x400 && c <= 0x52F) return Script::Cyrillic;
    if (c >= 0x590 && c <= 0x5FF) return Script::Hebrew;
    if ((c >= 0x600 && c <= 0x6FF) || (c >= 0x750 && c <= 0x77F) || (c >= 0x8A0 && c <= 0x8FF) ||
        (c >= 0xFB50 && c <= 0xFDFF) || (c >= 0xFE70 && c <= 0xFEFF)) {
        // Arabic-Indic digits and the Arabic comma read with their neighbours.
        return Script::Arabic;
    }
    if (c >= 0x900 && c <= 0x97F) return Script::Devanagari;
    if (c >= 0xE00 && c <= 0xE7F) return Script::Thai;
    if ((c >= 0x1100 && c <= 0x11FF) || (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) ||
        (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x20000 && c <= 0x3FFFF)) {
        return Script::Cjk;
    }
    return Script::Common;
}

bool isRightToLeft(Script s) { return s == Script::Arabic || s == Script::Hebrew; }

bool needsShaping(Script s) {
    return s == Script::Arabic || s == Script::Hebrew || s == Script::Thai || s == Script::Devanagari;
}

const char* scriptTag(Script s) {
    switch (s) {
        case Script::Latin: return "Latn";
        case Script::Greek: return "Grek";
        case Script::Cyrillic: return "Cyrl";
        case Script::Arabic: return "Arab";
        case Script::Hebrew: return "Hebr";
        case Script::Thai: return "Thai";
        case Script::Devanagari: return "Deva";
        // Cjk also takes in kana and Hangul, so those get the Han tag too.
        case Script::Cjk: return "Hani";
        case Script::Common: break;
    }
    return "Zyyy";
}

// Narrower than Script::Cjk: the Hangul ranges 0x1100 to 0x11FF and 0xAC00 to 0xD7AF are left out,
// so Korean words are not split between syllables.
bool breaksAnywhere(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFFEF) ||
           (c >= 0x20000 && c <= 0x3FFFF);
}

std::u32string decodeUtf8(std::string_view s) {
    std::u32string out;
    out.reserve(s.size());
    std::size_t i = 0;
    while (i < s.size()) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        // The lead byte's top bits give the number of continuation bytes: 0xC3 has one, 0xE2 two,
        // 0xF0 three. A stray continuation byte such as 0x80 gives -1.
        int extra = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
        if (extra < 0) {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        // The mask keeps the lead byte's payload, and each continuation byte adds six bits: E2 82
        // AC goes 0x2, 0x82, 0x20AC.
        char32_t cp = extra == 0 ? c : extra == 1 ? (c & 0x1F) : extra == 2 ? (c & 0x0F) : (c & 0x07);
        bool ok = true;
        for (int k = 1; k <= extra; ++k) {
            if (i + k >= s.size()) {
                ok = false;
                break;
            }
            unsigned char cc = static_cast<unsigned char>(s[i + k]);
            if ((cc >> 6) != 2) {
                ok = false;
                break;
            }
            cp = (cp << 6) | (cc & 0x3F);
        }
        if (!ok || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
            out.push_back(0xFFFD);
            // Only the lead byte is skipped, so a valid character after a cut sequence survives:
            // E2 41 gives U+FFFD and then "A".
            ++i;
            continue;
        }
        out.push_back(cp);
        i += extra + 1;
    }
    return out;
}

void appendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        // Six payload bits go in each trailing byte: 0x1F600 becomes F0 9F 98 80.
        out.push_back(static_cast<char>(0xF0 | (c >> 18)));
        out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

std::string encodeUtf8(std::u32string_view text) {
    std::string out;
    // One byte per character is the least needed; the string grows by itself for anything beyond
    // ASCII.
    out.reserve(text.size());
    for (char32_t c : text) appendUtf8(out, c);
    return out;
}

}  // namespace runtime
