/*
 * Picks the plural form from an exact, case-sensitive match on the language code, using the
 * absolute count and its last one or two digits.
 */
#include "ui/language/PluralRules.h"

namespace sudoku {

std::string_view PluralCategory(std::string_view code, long long count) {
    const long long n = count < 0 ? -count : count;
    const long long mod10 = n % 10, mod100 = n % 100;
    if (code == "en" || code == "de" || code == "it" || code == "es" || code == "hu") return n == 1 ? "one" : "other";
    // French and Portuguese count zero with one.
    if (code == "fr" || code == "pt") return n <= 1 ? "one" : "other";
    if (code == "ru") {
        if (mod10 == 1 && mod100 != 11) return "one";
        // The teens are left out: 22 is few, while 12 has mod100 12 and goes on to many.
        if (mod10 >= 2 && mod10 <= 4 && (mod100 < 12 || mod100 > 14)) return "few";
        return "many";
    }
    if (code == "ar") {
        if (n == 0) return "zero";
        if (n == 1) return "one";
        if (n == 2) return "two";
        // So 103 is few, 111 is many, and 100 to 102 go on to other.
        if (mod100 >= 3 && mod100 <= 10) return "few";
        if (mod100 >= 11) return "many";
        return "other";
    }
    if (code == "ro") {
        if (n == 1) return "one";
        if (n == 0 || (mod100 >= 1 && mod100 <= 19)) return "few";
        return "other";
    }
    // Chinese, Japanese, Korean, Thai, Vietnamese and Indonesian have one form.
    return "other";
}

}  // namespace sudoku
