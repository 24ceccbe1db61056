// Where wrapped text ends its lines, in the languages whose rules differ most: Thai (no spaces
// between words), Japanese and Chinese (no spaces, punctuation that must not start a line),
// German (long words, hyphens) and Arabic (right to left). Widths are measured from the font
// in use, so the cases hold whatever the installed faces.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/assets/FontLibrary.h"
#include "runtime/assets/Script.h"
#include "runtime/ui/graphics/LineBreaks.h"
#include "runtime/ui/graphics/TextGenerator.h"

namespace {

using runtime::TextGenerator;
using runtime::TextSettings;

struct LineBreakTest : ::testing::Test {
    ~LineBreakTest() override { runtime::FontLibrary::instance().setLanguage("en"); }

    static TextSettings settings(float width) {
        TextSettings s;
        s.fontSize = 32;
        s.rect = {0, 0, width, 2000};
        s.verticalOverflow = runtime::VerticalWrapMode::Overflow;
        return s;
    }
    static float widthOf(const std::string& text) { return TextGenerator::preferredWidth(text, settings(100)); }

    // The lines of text wrapped at width, trailing blanks (no-break ones too) removed.
    static std::vector<std::string> wrap(const std::string& text, float width) {
        TextGenerator g;
        runtime::MeshBuilder b;
        g.populate(text, settings(width), b);
        std::vector<std::string> lines = g.lineTexts();
        for (std::string& l : lines) {
            std::string_view kept = l;
            for (;;) {
                if (kept.ends_with(' ')) kept.remove_suffix(1);
                else if (kept.ends_with("\u00A0")) kept.remove_suffix(2);
                else break;
            }
            l = std::string(kept);
        }
        return lines;
    }

    static std::string joined(const std::vector<std::string>& lines) {
        std::string out;
        for (const auto& l : lines) out += "[" + l + "]";
        return out;
    }
};

struct Case {
    const char* language;
    const char* text;
    // The line is as wide as this part of the text (plus a little), so the rules must choose.
    const char* widthOf;
    // Every line must be a run of these pieces (words, phrases) whole.
    std::vector<std::string> pieces;
    // No line may begin with one of these (closing punctuation, small kana, marks).
    std::vector<std::string> neverFirst;
};

// Whether line is made of the pieces, each whole, in order (blanks between them skipped).
bool madeOf(const std::string& line, const std::vector<std::string>& pieces) {
    std::size_t at = 0;
    while (at < line.size()) {
        if (line[at] == ' ') {
            ++at;
            continue;
        }
        bool found = false;
        for (const std::string& p : pieces)
            if (line.compare(at, p.size(), p) == 0) {
                at += p.size();
                found = true;
                break;
            }
        if (!found) return false;
    }
    return true;
}

TEST_F(LineBreakTest, LinesEndOnlyWhereTheLanguageAllows) {
    const std::vector<Case> cases = {
        // Thai: dictionary words, "ใหม่" (new) never cut.
        {"th", "เริ่มเกมใหม่ได้เลย", "เริ่มเกมให", {"เริ่ม", "เกม", "ใหม่", "ได้", "เลย"}, {"ม่", "่"}},
        {"th", "ปริศนาใหม่กำลังจะมาเร็วๆ นี้", "ปริศนาให", {"ปริศนา", "ใหม่", "กำลัง", "จะ", "มา", "เร็ว", "ๆ", "นี้"}, {"ๆ", "ม่"}},
        // Japanese: nothing starts with a closing mark, a small kana or the long vowel mark.
        {"ja", "デイリーチャレンジに挑戦しましょう。", "デイリーチャレンジに挑", {}, {"。", "ー", "ょ"}},
        {"ja", "新しいパズルが近日登場します。", "新しいパズルが近", {}, {"。", "ル", "ー"}},
        // Chinese: between characters, never before the comma or the full stop.
        {"zh-CN", "每日挑战开始了，新游戏。", "每日挑战开始", {}, {"，", "。"}},
        // German: whole words, or after a hyphen.
        {"de", "Tägliche Herausforderung", "Herausforderung", {"Tägliche", "Herausforderung"}, {}},
        {"de", "Gleiche Ziffern-Felder hervorheben", "Gleiche Ziffern-Fe",
         {"Gleiche", "Ziffern-", "Felder", "hervorheben"}, {"-"}},
        // Arabic: whole words.
        {"ar", "ابدأ لعبة جديدة الآن", "ابدأ لعبة جد", {"ابدأ", "لعبة", "جديدة", "الآن"}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.language) + ": " + c.text);
        runtime::FontLibrary::instance().setLanguage(c.language);
        const std::vector<std::string> lines = wrap(c.text, widthOf(c.widthOf) + 2);
        ASSERT_GE(lines.size(), 2u) << joined(lines);
        std::string all;
        for (const std::string& l : lines) {
            all += l;
            if (!c.pieces.empty()) {
                EXPECT_TRUE(madeOf(l, c.pieces)) << "a word was cut: " << joined(lines);
            }
            for (const std::string& first : c.neverFirst) {
                EXPECT_NE(l.rfind(first, 0), 0u) << "a line starts with " << first << ": " << joined(lines);
            }
            // No line holds a lone character while the text has more.
            EXPECT_GT(runtime::decodeUtf8(l).size(), 1u) << joined(lines);
        }
        std::string text = c.text;
        std::erase(text, ' ');
        std::erase(all, ' ');
        EXPECT_EQ(all, text) << "characters lost or added";
    }
}

TEST_F(LineBreakTest, JapaneseAndChineseLinesFillToTheWidth) {
    struct Case {
        const char* language;
        const char* text;
        const char* widthOf;  // the line is as wide as this (plus a little)
        std::vector<std::string> lines;
    };
    const std::vector<Case> cases = {
        // Between any two characters, phrase or not: not "…週ごとに" / "請求されます。".
        {"ja", "自動更新され、週ごとに請求されます。", "自動更新され、週ごとに請", {"自動更新され、週ごとに請", "求されます。"}},
        // A closing mark at the edge takes the character before it to the next line.
        {"ja", "自動更新され、週ごとに", "自動更新され", {"自動更新さ", "れ、週ごとに"}},
        {"ja", "解約できます。自動更新", "解約できます", {"解約できま", "す。自動更新"}},
        // An opening mark at the edge goes with what it opens.
        {"ja", "詳しくは「利用規約」へ", "詳しくは「", {"詳しくは", "「利用規", "約」へ"}},
        // A Latin word inside stays whole.
        {"ja", "今すぐVIPになろう", "今すぐVI", {"今すぐ", "VIPにな", "ろう"}},
        // The no-break spaces Japanese texts carry for their blanks keep Latin words together,
        // not the Japanese beside them.
        {"ja", "アカウントの設定は、\u00A0Google\u00A0Playから", "アカウントの設定は、\u00A0Goo",
         {"アカウントの設定は、", "Google\u00A0Playから"}},
        // Chinese: between characters, never before the comma.
        {"zh-CN", "订阅将自动续订并按周收费", "订阅将自动续订并", {"订阅将自动续订并", "按周收费"}},
        {"zh-CN", "每日挑战开始了，新游戏。", "每日挑战开始了", {"每日挑战开始", "了，新游戏。"}},
        // Thai keeps its dictionary words, English its words.
        {"th", "เริ่มเกมใหม่ได้เลย", "เริ่มเกมให", {"เริ่มเกม", "ใหม่ได้", "เลย"}},
        {"en", "Play a new game today", "Play a new ga", {"Play a new", "game today"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.language) + ": " + c.text);
        runtime::FontLibrary::instance().setLanguage(c.language);
        EXPECT_EQ(joined(wrap(c.text, widthOf(c.widthOf) + 2)), joined(c.lines));
    }
}

TEST_F(LineBreakTest, AJapanesePhraseTooLongForTheLineBreaksInsideItAndAWordTooLongAnywhere) {
    runtime::FontLibrary::instance().setLanguage("ja");
    // Narrower than the phrase "デイリーチャレンジに": broken inside, still not before "ー".
    std::vector<std::string> lines = wrap("デイリーチャレンジに挑戦", widthOf("デイリ") + 2);
    ASSERT_GE(lines.size(), 3u) << joined(lines);
    for (const auto& l : lines) EXPECT_NE(l.rfind("ー", 0), 0u) << joined(lines);
    EXPECT_EQ(lines.front(), "デイ");  // "リ" keeps the long vowel mark after it

    runtime::FontLibrary::instance().setLanguage("en");
    lines = wrap("Unbreakablewordhere", widthOf("Unbreak") + 2);
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines.front(), "Unbreak");
}

TEST_F(LineBreakTest, BestFitShrinksAWordBeforeItCutsIt) {
    struct Case {
        const char* language;
        const char* text;
        const char* fitsAt40;  // the box is as wide as this at 40 px: the whole word is not
        std::size_t lines;
    };
    const std::vector<Case> cases = {
        {"ja", "デイリーチャレンジ", "デイリーチャレン", 1},            // not "デイリーチャレン" / "ジ"
        {"de", "Herausforderung", "Herausforderu", 1},
        {"de", "Tägliche Herausforderung", "Herausforderu", 2},  // words on their own lines, smaller
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        runtime::FontLibrary::instance().setLanguage(c.language);
        TextSettings s = settings(0);
        s.fontSize = 40;
        s.bestFit = true;
        s.minSize = 14;
        s.maxSize = 40;
        s.rect.width = TextGenerator::preferredWidth(c.fitsAt40, s) + 2;
        s.rect.height = 2.6f * 40;  // room for two lines at the full size
        TextGenerator g;
        runtime::MeshBuilder b;
        g.populate(c.text, s, b);
        EXPECT_LT(g.fontSizeUsed(), 40);
        EXPECT_GE(g.fontSizeUsed(), 30) << "shrunk far more than the word needs";
        EXPECT_EQ(g.lineTexts().size(), c.lines) << joined(g.lineTexts());
    }
    // A word too long even at the smallest size is still cut, at the smallest size.
    runtime::FontLibrary::instance().setLanguage("en");
    TextSettings s = settings(60);
    s.bestFit = true;
    s.minSize = 14;
    s.maxSize = 40;
    s.rect.height = 400;
    TextGenerator g;
    runtime::MeshBuilder b;
    g.populate("Donaudampfschifffahrtsgesellschaft", s, b);
    EXPECT_GT(g.lineTexts().size(), 1u);
}

TEST_F(LineBreakTest, OpportunitiesPerCharacter) {
    using runtime::LineBreak;
    // "a b\nc": after the blank, at the line feed and at the end.
    const auto b = runtime::lineBreaks(U"a b\nc", "en");
    const std::vector<LineBreak> want = {LineBreak::None, LineBreak::Allowed, LineBreak::None, LineBreak::Allowed,
                                         LineBreak::Allowed};
    EXPECT_EQ(b, want);
    // Characters outside the basic plane count once.
    EXPECT_EQ(runtime::lineBreaks(U"𠀀𠀁", "zh-CN").size(), 2u);
    EXPECT_TRUE(runtime::lineBreaks(U"", "en").empty());
}

}  // namespace
