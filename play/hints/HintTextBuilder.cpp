/*
 * Writes the title and the explanation in the hint panel. BuildExplanation picks the record type
 * by methodID, translates the text sentence by sentence with coloured parts filled in, and lets
 * Join put the sentences together. Sentence adds the blank after a closing stop or comma, and Join
 * reads that blank to tell whether the next sentence continues a clause. The highlight colour is
 * shared state, refreshed at the start of BuildExplanation and SmartNotesText and used by the
 * helpers as it stands. The English templates are the keys for translation, so changing their
 * wording changes the lookup.
 */
#include "play/hints/HintTextBuilder.h"

#include <string>

#include "play/services/MgrSetting.h"
#include "runtime/log/Log.h"
#include "ui/language/LanguageManager.h"
#include "ui/language/TextTable.h"
#include "ui/theme/ThemeColors.h"

namespace sudoku {
namespace {

std::string Num(int d) { return std::to_string(d); }

// Puts arguments into a pattern without looking it up, for quotes and tags that are the same in
// every language.
std::string Fill(const std::string& format, const std::vector<std::string>& args) {
    return LanguageManager::FormatText(format, args);
}

// Two digits as '3''7', three as '1''4''9', in the record's order.
std::string D2(int a, int b) { return Fill("'{0}''{1}'", {Num(a), Num(b)}); }
std::string D3(int a, int b, int c) { return Fill("'{0}''{1}''{2}'", {Num(a), Num(b), Num(c)}); }
// Shows two digits as alternatives, '2'/'8', where D2 shows them as a group.
std::string Slash(int a, int b) { return Fill("'{0}'/'{1}'", {Num(a), Num(b)}); }

bool EndsWith(const std::string& s, const char* tail) {
    const std::string t(tail);
    // The length test must come first: the unsigned subtraction would wrap around for a text
    // shorter than the tail. Comparing bytes also works for a tail of several bytes, such as the
    // Arabic comma.
    return s.size() >= t.size() && s.compare(s.size() - t.size(), t.size(), t) == 0;
}

// The first code point of a UTF-8 text and its length in bytes (0 when there is none).
char32_t FirstCodePoint(const std::string& s, std::size_t at, std::size_t& length) {
    // Decodes one-byte and two-byte sequences, which cover the Latin and Cyrillic letters handled
    // here. Longer sequences, a stray continuation byte and the end of the text leave length at 0,
    // which makes LowerFirstWord give up.
    length = 0;
    if (at >= s.size()) return 0;
    const auto b0 = static_cast<unsigned char>(s[at]);
    if (b0 < 0x80) {
        length = 1;
        return b0;
    }
    if ((b0 & 0xE0) == 0xC0 && at + 1 < s.size()) {
        length = 2;
        // The lead byte gives the upper five bits and the next byte the lower six: D0 96 becomes
        // 0x400 + 0x16 = 0x416.
        return static_cast<char32_t>(((b0 & 0x1F) << 6) | (static_cast<unsigned char>(s[at + 1]) & 0x3F));
    }
    return 0;
}

// The small letter of a capital of the Latin and Cyrillic letters the tables use, or 0.
char32_t SmallOf(char32_t c) {
    if (c >= U'A' && c <= U'Z') return c + 0x20;
    // 0xD7 is the multiplication sign, which lies among the capitals but has no small form.
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 0x20;
    if (c >= 0x100 && c <= 0x17F && c % 2 == 0 && c != 0x130) return c + 1;
    if (c >= 0x218 && c <= 0x21B && c % 2 == 0) return c + 1;
    if (c >= 0x410 && c <= 0x42F) return c + 0x20;
    // These Cyrillic capitals lie 0x50 below their small letters, unlike the main alphabet with
    // 0x20: 0x401 becomes 0x451.
    if (c >= 0x400 && c <= 0x40F) return c + 0x50;
    return 0;
}

// Two bytes reach up to 0x7FF. That is enough for the results of SmallOf, whose highest is 0x45F.
// 0x436 is written as D0 B6.
std::string Utf8(char32_t c) {
    std::string out;
    if (c < 0x80) out += static_cast<char>(c);
    else {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
    return out;
}

// A translated sentence cannot know whether it follows a full stop or a comma; after a comma
// its first word takes a small letter (a word, not a name such as a technique's).
void LowerFirstWord(std::string& sentence) {
    std::size_t n1 = 0, n2 = 0;
    const char32_t first = FirstCodePoint(sentence, 0, n1);
    const char32_t second = FirstCodePoint(sentence, n1, n2);
    const char32_t small = SmallOf(first);
    // Leaves the text alone when it does not start with a known capital, when no second character
    // can be read, or when the second is a capital too, as in an abbreviation. A sentence that
    // starts with a colour tag also stops here, since its first character is '<'.
    if (!small || n2 == 0 || SmallOf(second) != 0) return;
    // The second character must continue a word. "Only" turns into "only", while "X-Wing" keeps
    // its capital because a hyphen follows.
    const bool letter = (second >= U'a' && second <= U'z') || second == U'(' || second >= 0xDF;
    // Replaces all n1 bytes of the first letter, so a two-byte capital leaves no byte behind.
    if (letter) sentence.replace(0, n1, Utf8(small));
}

// Takes the list by value because it changes the sentences in place.
std::string Join(std::vector<std::string> sentences) {
    // English has no table and shows its templates exactly as written.
    const bool translated = TextTable::Count() > 0;
    std::string out;
    for (std::size_t i = 0; i < sentences.size(); ++i) {
        // Sentence has put the blank after the comma, so the pair ", " marks an unfinished clause.
        // The first sentence has nothing before it and keeps its capital.
        if (translated && i > 0 && EndsWith(sentences[i - 1], ", ")) LowerFirstWord(sentences[i]);
        out += sentences[i];
    }
    return out;
}

// The composed phrases, spelled out so that each is a key of its own in the tables.
std::string ThisUnit(const std::string& unit) {
    // Compares with the English words, so the argument must come from UnitWord without
    // translation. A translated word would match neither test and end up as a row.
    if (unit == "column") return HintTextBuilder::HighlightText("this column");
    if (unit == "block") return HintTextBuilder::HighlightText("this block");
    return HintTextBuilder::HighlightText("this row");
}
std::string TheseCells(bool three) {
    return three ? HintTextBuilder::HighlightText("these three cells") : HintTextBuilder::HighlightText("these two cells");
}
std::string TheOnlyCells(bool three) {
    return three ? HintTextBuilder::HighlightText("the only three cells") : HintTextBuilder::HighlightText("the only two cells");
}
std::string TheseTwoLines(int lineType) {
    // Line type 1 means columns, and other values read as rows.
    return lineType == 1 ? HintTextBuilder::HighlightText("these two columns") : HintTextBuilder::HighlightText("these two rows");
}
std::string TwoLines(int lineType) {
    // Not coloured, unlike TheseTwoLines, as it names the crossing lines inside a longer sentence.
    return lineType == 1 ? HintTextBuilder::Sentence("two columns") : HintTextBuilder::Sentence("two rows");
}
// The unit word on its own, translated.
std::string UnitSentence(int unitType) {
    // Unlike UnitWord, this treats an unknown type as a row without logging it.
    switch (unitType) {
        case 1: return HintTextBuilder::Sentence("column");
        case 2: return HintTextBuilder::Sentence("block");
        default: return HintTextBuilder::Sentence("row");
    }
}

}  // namespace

// Must run before new text is built, because Highlight writes the current colour into the string.
// A theme index outside the table keeps the colour set before.
void HintTextBuilder::RefreshHighlightColour() {
    const int theme = MgrSetting::Instance().ThemeIndex();
    const auto& entry = ThemeColors::Table().hint_tipHighlightTxt;
    if (theme >= 0 && theme < static_cast<int>(entry.size())) hint_tipHighlightTxt = entry[static_cast<std::size_t>(theme)];
}

// The colour becomes part of the text, so a string built earlier keeps its old colour after a
// theme change.
std::string HintTextBuilder::Highlight(const std::string& value, bool on) {
    if (!on) return value;
    return Fill("<color={0}>{1}</color>", {hint_tipHighlightTxt, value});
}

// The quotes stand inside the tag and are therefore coloured along with the value.
std::string HintTextBuilder::QuoteHighlight(const std::string& value) { return Highlight("'" + value + "'", true); }

// The untranslated word is meant for comparing, as in ThisUnit, and the translated one for
// showing. An unknown type is logged and treated as a row in both forms.
std::string HintTextBuilder::UnitWord(int unitType, bool translate) {
    std::string word;
    switch (unitType) {
        case 0: word = "row"; break;
        case 1: word = "column"; break;
        case 2: word = "block"; break;
        default:
            runtime::logError("hint text: unit type {} is not a row, column or block", unitType);
            word = "row";
            break;
    }
    if (!translate) return word;
    switch (unitType) {
        case 1: return LanguageManager::Instance().Translate("column");
        case 2: return LanguageManager::Instance().Translate("block");
        default: return LanguageManager::Instance().Translate("row");
    }
}

// Checks the ending after translation, because the translated punctuation decides whether a blank
// follows. Phrases without a stop or comma get no blank, which lets this also build parts that are
// inserted into other sentences.
std::string HintTextBuilder::Sentence(const std::string& format, const std::vector<std::string>& args) {
    std::string s = LanguageManager::Instance().Translate(format, args);
    // The Arabic comma closes a clause like the Latin one, so it is followed by a blank too.
    if (EndsWith(s, ".") || EndsWith(s, ",") || EndsWith(s, "\xD8\x8C")) s += ' ';
    return s;
}

// Translates and colours without adding a blank, as its results are inserted into sentences.
std::string HintTextBuilder::HighlightText(const std::string& format, const std::vector<std::string>& args) {
    return Highlight(LanguageManager::Instance().Translate(format, args), true);
}

// Returns the English name without a lookup. Several ids share one name because they differ in how
// the step is found and marked, not in what it is called. An unknown id is logged and gives an
// empty title.
std::string HintTextBuilder::TechniqueName(int methodID) {
    switch (methodID) {
        case 1: return "Full House";
        case 2: return "Cross-Hatching (Block)";
        case 3:
        case 5:
        case 7:
        case 9: return "Naked Single";
        case 4:
        case 6:
        case 8: return "Cross-Hatching (Row/Column)";
        case 10:
        case 11: return "Hidden Single";
        case 12: return "Locked Candidates (Block)";
        case 13: return "Locked Candidates (Row/Column)";
        case 14: return "Naked Pair";
        case 15: return "Naked Triple";
        case 16: return "Hidden Pair";
        case 17: return "X-Wing";
        case 18: return "XY-wing";
        case 19: return "BUG+1";
        case 20: return "Unique Rectangle (type1)";
        case 21: return "Avoidable Rectangle";
        case 22: return "Hidden Triple";
        default: runtime::logError("methodID:{}", methodID); return {};
    }
}

std::string HintTextBuilder::SmartNotesTitle() { return Sentence("Smart Notes"); }

std::string HintTextBuilder::SmartNotesText() {
    // Has to come before HighlightText below, which uses the colour.
    RefreshHighlightColour();
    return Sentence("To continue the solution, {0} need to be added or removed some notes.", {HighlightText("some cells")});
}

// The casts depend on methodID matching the record's type, with the same pairing as
// HintFlow::Present. Inner phrases are translated first and then inserted into the outer template,
// so each template is looked up separately.
std::string HintTextBuilder::BuildExplanation(const HintOperation& step) {
    RefreshHighlightColour();
    // H colours the bare digit, while Q also puts it in quotes, as when it is spoken of as a note.
    auto H = [](int d) { return Highlight(Num(d)); };
    auto Q = [](int d) { return QuoteHighlight(Num(d)); };
    // Digit group of a subset and the word for its size.
    auto group = [](const std::vector<int>& set) {
        // Needs at least two digits, since at() throws on a shorter set. {3, 7} gives '3''7', and
        // {1, 4, 9} gives '1''4''9'.
        return set.size() >= 3 ? D3(set[0], set[1], set[2]) : D2(set.at(0), set.at(1));
    };
    auto three = [](const std::vector<int>& set) { return set.size() != 2; };

    switch (step.methodID) {
        case 1: {
            const auto& s = static_cast<const FullHouseStep&>(step);
            // Stays in English because ThisUnit compares it; the unit word that appears by itself
            // in the third sentence comes from UnitSentence instead.
            const std::string U = UnitWord(s.rcsType);
            return Join({Sentence("Examine {0}.", {ThisUnit(U)}),
                         Sentence("Only {0} has not yet been placed in {1}.", {H(s.fillNum), ThisUnit(U)}),
                         Sentence("As each number must appear once in any {0},", {UnitSentence(s.rcsType)}),
                         Sentence("{0} must be placed in {1}.", {H(s.fillNum), Sentence("the only one left cell")})});
        }
        case 3:
        case 5:
        case 7: {
            const auto& s = static_cast<const FillHintStep&>(step);
            return Join({Sentence("Examine {0}.", {HighlightText("this cell")}),
                         Sentence("Only {0} has not yet been placed in {1}.",
                                  {H(s.fillNum), HighlightText("its related row, column, and block")}),
                         Sentence("As each number can only appear once in any row, column, or block,"),
                         Sentence("{0} must be placed in {1}.", {H(s.fillNum), HighlightText("this cell")})});
        }
        case 9: {
            // The argument rests on the cell's notes, so the digit appears in quotes as a
            // candidate, unlike in ids 3, 5 and 7, which argue from placed digits.
            const auto& s = static_cast<const FillHintStep&>(step);
            return Join({Sentence("Examine {0}.", {HighlightText("this cell")}),
                         Sentence("{0} is the only candidate number that can be placed in {1}.",
                                  {Q(s.fillNum), HighlightText("this cell")})});
        }
        case 2:
        case 4:
        case 6:
        case 8: {
            const auto& s = static_cast<const FillHintStep&>(step);
            // Id 2 fills a box and its record is not read as a LineHatchStep; the cast to that
            // type is meant for ids 4, 6 and 8, which carry the type of the line to fill.
            const std::string U =
                step.methodID == 2 ? std::string("block") : UnitWord(static_cast<const LineHatchStep&>(step).fill_rcType);
            return Join({Sentence("Examine {0} and then look at {1}.", {Highlight("'" + Num(s.fillNum) + "'"), ThisUnit(U)}),
                         Sentence("As each number must appear once and only once in any row, column, or block,"),
                         Sentence("Only one cell left in {0} to place {1}.", {ThisUnit(U), H(s.fillNum)}),
                         Sentence("{0} must be placed in {1}.", {H(s.fillNum), Sentence("that cell")})});
        }
        case 10:
        case 11: {
            const auto& s = static_cast<const HiddenSingleStep&>(step);
            // rcsType is the unit in which the digit has one place left, the same unit that
            // Present frames.
            const std::string U = UnitWord(s.rcsType);
            return Join({Sentence("Examine {0} and then look at {1}.", {Q(s.fillNum), ThisUnit(U)}),
                         Sentence("Only one cell left in {0} to place {1}.", {ThisUnit(U), H(s.fillNum)}),
                         Sentence("{0} must be placed in {1}.", {H(s.fillNum), Sentence("that cell")})});
        }
        case 12:
        case 13: {
            // shared is the type of the unit that loses the note. It stays 2, a block, for id 13,
            // and id 12 sets it to the type of the line: with type 0 the text says that the cells
            // in this block are in the same row.
            int d = 0, shared = 2;
            std::string E;
            if (step.methodID == 12) {
                const auto& s = static_cast<const PointingStep&>(step);
                d = s.removeNote;
                E = "block";
                shared = s.toremvoeRCType;
            } else {
                const auto& s = static_cast<const ClaimingStep&>(step);
                d = s.removeNote;
                E = UnitWord(s.rcType);
            }
            return Join({Sentence("Examine {0} and then look at {1}.", {Q(d), ThisUnit(E)}),
                         Sentence("All these cells with {0} in {1} are in the same {2}.",
                                  {Q(d), ThisUnit(E), UnitWord(shared, true)}),
                         Sentence("As these cells must contain {0},", {H(d)}),
                         Sentence("{0} can be removed from {1}.", {Q(d), Sentence("any other related cells")})});
        }
        case 14:
        case 15: {
            const auto& s = static_cast<const NakedSubsetStep&>(step);
            const std::string U = UnitWord(s.rcsType), G = group(s.noteSet);
            const bool n3 = three(s.noteSet);
            // The inner phrase about the cells has no closing stop, so Sentence adds no blank and
            // it fits in the middle of the outer one.
            return Join({Sentence("Examine {0} and then look at {1}.",
                                  {ThisUnit(U), Sentence("{0} that can only be placed with {1}", {TheseCells(n3), HighlightText(G)})}),
                         Sentence("As {0} must be placed in {1},", {HighlightText(G), TheseCells(n3)}),
                         Sentence("{0} can be removed from {1}.", {HighlightText(G), Sentence("any other cells in {0}", {ThisUnit(U)})})});
        }
        case 16:
        case 22: {
            const auto& s = static_cast<const HiddenSubsetStep&>(step);
            const std::string U = UnitWord(s.rcsType), G = group(s.noteSet);
            const bool n3 = three(s.noteSet);
            // The reverse of the naked subset: here the named digits stay in the cells and the
            // other notes go, which is what the closing action in HintFlow::Present does for these
            // ids.
            return Join({Sentence("Examine {0} and then look at {1}.",
                                  {ThisUnit(U), Sentence("{0} that can be placed with {1}", {TheOnlyCells(n3), HighlightText(G)})}),
                         Sentence("As {0} must be placed in {1},", {HighlightText(G), Sentence("some cells in {0}", {ThisUnit(U)})}),
                         Sentence("{0} can be removed from {1}.", {Sentence("the any other notes"), TheseCells(n3)})});
        }
        case 17: {
            const auto& s = static_cast<const XWingStep&>(step);
            // The crossing lines are of the other type.
            const int other = s.refRCType != 1 ? 1 : 0;
            const int d = s.toremoveNote;
            // With refRCType 0, the first sentence points to two rows and the second speaks of two
            // columns, on which the note is then removed.
            return Join({Sentence("Examine {0} and then look at {1}.", {Q(d), TheseTwoLines(s.refRCType)}),
                         Sentence("Only {0} on {1} can place {2}.", {HighlightText("these four cells"), TwoLines(other), H(d)}),
                         Sentence("As both {0} should be in different {1},", {H(d), UnitSentence(other)}),
                         Sentence("{0} can be removed from {1}.", {Q(d), Sentence("any other related cells")})});
        }
        case 18: {
            const auto& s = static_cast<const XYWingStep&>(step);
            const int c = s.removeNote;
            std::vector<int> ab;
            // Leaves the two digits that are not removed: threeNote {2, 5, 8} with removeNote 5
            // gives 2 and 8.
            for (int d : s.threeNote)
                if (d != c) ab.push_back(d);
            // Guarantees that ab[0] and ab[1] exist for the reads below, padding with 0 if fewer
            // digits were left.
            ab.resize(2, 0);
            return Join({Sentence("Examine {0}.", {HighlightText("these three cells")}),
                         Sentence("Whether {0} is placed with {1}, there is always a {2} in the other two cells.",
                                  {HighlightText("the cell noted {0}", {D2(ab[0], ab[1])}),
                                   HighlightText("'{0}'/'{1}'", {Num(ab[0]), Num(ab[1])}), Q(c)}),
                         Sentence("{0} can be removed from {1}.", {Q(c), Sentence("any other related cells")})});
        }
        case 19: {
            const auto& s = static_cast<const BivalueGraveStep&>(step);
            // Needs two digits in otherTwoNote, since at() throws otherwise. The slash form says
            // that either digit would break the puzzle, and the grouped form that both are
            // removed.
            const int a = s.otherTwoNote.at(0), b = s.otherTwoNote.at(1);
            return Join({Sentence("Examine {0}.", {HighlightText("the entire grid")}),
                         Sentence("All cells except one have only two notes."),
                         Sentence("Place {0} in that cell will cause the puzzle to be unsolvable.", {Highlight(Slash(a, b))}),
                         Sentence("{0} can be removed from {1}.", {Highlight(D2(a, b)), HighlightText("that cell")})});
        }
        case 20: {
            const auto& s = static_cast<const UniqueRectangleStep&>(step);
            // Both digits of the pair are removed from the cell. They fill the two halves of the
            // argument in turn: if a solves the puzzle, so does b.
            const int a = s.removeNoteSet.at(0), b = s.removeNoteSet.at(1);
            return Join({Sentence("Examine {0} in {1}.", {HighlightText("these four cells"), HighlightText("two blocks")}),
                         Sentence("If this puzzle can be solved when this cell is placed with {0},", {H(a)}),
                         Sentence("then it can also be solved when this cell is placed with {0}.", {H(b)}),
                         Sentence("As each puzzle has a unique solution,"),
                         Sentence("{0} can be removed from {1}.", {Highlight(D2(a, b)), Sentence("this cell")})});
        }
        case 21: {
            const auto& s = static_cast<const AvoidableRectangleStep&>(step);
            // Only d is removed; e appears just in the pair whose exchange the text speaks of.
            const int d = s.removeNote, e = s.anotherNumber;
            return Join({Sentence("Examine {0} in {1}.", {HighlightText("these four cells"), HighlightText("two blocks")}),
                         Sentence("If this puzzle can be solved when this cell is placed with {0},", {H(d)}),
                         Sentence("it would be unreasonable if {0} in {1} cannot be exchanged.",
                                  {Highlight(D2(d, e)), HighlightText("these four cells")}),
                         Sentence("{0} can be removed from {1}.", {Q(d), HighlightText("this cell")})});
        }
        // An unknown id is logged and gives an empty text, so the panel would open without an
        // explanation.
        default: runtime::logError("hint text: no explanation for methodID {}", step.methodID); return {};
    }
}

}  // namespace sudoku
