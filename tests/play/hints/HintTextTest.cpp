// The hint explanations as the panel shows them: composed phrases, words that stay plain,
// the theme's highlight colour, and whole translated sentences in other languages.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "engine/solver/HintOperation.h"
#include "play/hints/HintTextBuilder.h"
#include "play/services/MgrSetting.h"
#include "runtime/core/Engine.h"
#include "tests/support/ErrorLog.h"
#include "ui/framework/SingletonBase.h"
#include "ui/language/TextTable.h"

namespace sudoku {
namespace {

// Checks the sentences HintTextBuilder makes from solver steps that the tests fill by hand, with
// no board or panel. The builder depends on two things shared by the whole process, the loaded
// text table and the theme in MgrSetting, so the fixture sets both to a known state before each
// test: no table, which means English, and the Day theme. Expected texts are written with square
// brackets around highlighted parts, and Day turns these into colour tags before the comparison.
// Tests for other languages load a language file first and then build the same steps again.
struct HintText : ::testing::Test {
    // Built before SetUp and destroyed after TearDown, so the singletons are used and destroyed
    // while the engine exists.
    runtime::Engine engine;
    void SetUp() override {
        TextTable::Clear();
        MgrSetting::Instance().Theme(ThemeId::Day);
    }
    void TearDown() override {
        TextTable::Clear();
        // The next test then starts with new singletons and takes over no theme from this one.
        SingletonBase::DestroyAll();
    }
    static void UseLanguage(const std::string& code) {
        std::ifstream in(std::string(SUDOKU_RESOURCE_DIR) + "/Configs/Local/Languages/" + code + ".json");
        std::stringstream s;
        s << in.rdbuf();
        // A failure here returns from the helper and not from the test, so the checks after the
        // call still run.
        ASSERT_TRUE(TextTable::LoadTexts(s.str())) << code;
    }
};

// [x] is x in the Day highlight colour.
std::string Day(const std::string& text) {
    std::string out;
    // Works byte by byte: '[' and ']' never occur inside a multi-byte UTF-8 character, so Japanese
    // and Arabic pass unchanged. "[5]" becomes "<color=#3281f7>5</color>". A literal bracket
    // cannot be expected this way.
    for (char ch : text) {
        if (ch == '[') out += "<color=#3281f7>";
        else if (ch == ']') out += "</color>";
        else out += ch;
    }
    return out;
}

HiddenSingleStep HiddenSingleInRow(int digit) {
    HiddenSingleStep s(11);
    // Unit 0 is the row and gives the words "this row".
    s.rcsType = 0;
    s.fillNum = digit;
    return s;
}

TEST_F(HintText, EnglishNeedsNoTableAndEndsWithOneBlank) {
    // The whole string is compared, so the blank after the last full stop counts; a missing or
    // doubled one fails.
    EXPECT_EQ(HintTextBuilder::BuildExplanation(HiddenSingleInRow(5)),
              Day("Examine ['5'] and then look at [this row]. Only one cell left in [this row] to place [5]. "
                  "[5] must be placed in that cell. "));
}

TEST_F(HintText, ComposedPhrasesFollowTheRecord) {
    NakedSubsetStep triple(15);
    triple.rcsType = 2;
    triple.noteSet = {1, 4, 9};
    NakedSubsetStep pair(14);
    pair.rcsType = 1;
    // Stored as 7 then 3 and expected as '7''3', so sorting the digits would fail this case.
    pair.noteSet = {7, 3};
    XWingStep onColumns(17);
    // With 1 the two reference lines are columns, and the text must then name rows as the lines
    // across; 0 turns both words round.
    onColumns.refRCType = 1;
    onColumns.toremoveNote = 6;
    XWingStep onRows(17);
    onRows.refRCType = 0;
    onRows.toremoveNote = 6;
    PointingStep pointing(12);
    pointing.removeNote = 2;
    // Here 1 means that the cells share a column; the pointing step has its own field for this.
    pointing.toremvoeRCType = 1;
    UniqueRectangleStep unique(20);
    // The order matters to the sentence: 8 is named in the first "placed with", 9 in the second.
    unique.removeNoteSet = {8, 9};
    AvoidableRectangleStep avoidable(21);
    avoidable.removeNote = 9;
    // Comes second in the pair to exchange, after the removed digit: '9''5'.
    avoidable.anotherNumber = 5;
    XYWingStep wing(18);
    wing.threeNote = {4, 6, 9};
    // The removed 6 is taken out of {4, 6, 9}, which leaves '4''9' as the notes of the pivot cell.
    wing.removeNote = 6;
    BivalueGraveStep bug(19);
    bug.otherTwoNote = {6, 9};
    struct Case {
        const char* name;
        // Points to the local steps above, which must therefore be declared before the table and
        // outlive it.
        const HintOperation* step;
        const char* text;
    };
    const Case cases[] = {
        {"a triple says three and keeps the stored digit order", &triple,
         "Examine [this block] and then look at [these three cells] that can only be placed with ['1''4''9']. "
         "As ['1''4''9'] must be placed in [these three cells], ['1''4''9'] can be removed from any other cells in "
         "[this block]. "},
        {"a pair says two", &pair,
         "Examine [this column] and then look at [these two cells] that can only be placed with ['7''3']. "
         "As ['7''3'] must be placed in [these two cells], ['7''3'] can be removed from any other cells in [this column]. "},
        {"x-wing on columns talks of rows across", &onColumns,
         "Examine ['6'] and then look at [these two columns]. Only [these four cells] on two rows can place [6]. "
         "As both [6] should be in different row, ['6'] can be removed from any other related cells. "},
        {"x-wing on rows talks of columns across", &onRows,
         "Examine ['6'] and then look at [these two rows]. Only [these four cells] on two columns can place [6]. "
         "As both [6] should be in different column, ['6'] can be removed from any other related cells. "},
        {"locked candidates name the shared line plainly", &pointing,
         "Examine ['2'] and then look at [this block]. All these cells with ['2'] in [this block] are in the same column. "
         "As these cells must contain [2], ['2'] can be removed from any other related cells. "},
        {"the unique rectangle leaves this cell plain", &unique,
         "Examine [these four cells] in [two blocks]. If this puzzle can be solved when this cell is placed with [8], "
         "then it can also be solved when this cell is placed with [9]. As each puzzle has a unique solution, "
         "['8''9'] can be removed from this cell. "},
        {"the avoidable rectangle highlights this cell", &avoidable,
         "Examine [these four cells] in [two blocks]. If this puzzle can be solved when this cell is placed with [9], "
         "it would be unreasonable if ['9''5'] in [these four cells] cannot be exchanged. ['9'] can be removed from "
         "[this cell]. "},
        {"the xy-wing names the pivot's pair without the removed digit", &wing,
         "Examine [these three cells]. Whether [the cell noted '4''9'] is placed with ['4'/'9'], there is always a ['6'] "
         "in the other two cells. ['6'] can be removed from any other related cells. "},
        {"bug plus one", &bug,
         "Examine [the entire grid]. All cells except one have only two notes. Place ['6'/'9'] in that cell will cause "
         "the puzzle to be unsolvable. ['6''9'] can be removed from [that cell]. "},
    };
    for (const Case& c : cases) EXPECT_EQ(HintTextBuilder::BuildExplanation(*c.step), Day(c.text)) << c.name;
}

TEST_F(HintText, TheNextExplanationTakesTheThemesHighlight) {
    const std::string day = HintTextBuilder::BuildExplanation(HiddenSingleInRow(5));
    // No call tells the builder of the change; it has to read the setting again on each build.
    MgrSetting::Instance().Theme(ThemeId::Night);
    const std::string night = HintTextBuilder::BuildExplanation(HiddenSingleInRow(5));
    MgrSetting::Instance().Theme(ThemeId::Eye);
    const std::string eye = HintTextBuilder::BuildExplanation(HiddenSingleInRow(5));
    EXPECT_NE(day.find("#3281f7"), std::string::npos);
    // The quotes lie inside the colour tag, so they are highlighted with the digit.
    EXPECT_NE(night.find("<color=#4677c5>'5'</color>"), std::string::npos);
    EXPECT_EQ(night.find("#3281f7"), std::string::npos);
    EXPECT_NE(eye.find("<color=#4f74a1>"), std::string::npos);
    // Eye is still the theme here, so the notes text must follow the setting as well.
    EXPECT_NE(HintTextBuilder::SmartNotesText().find("#4f74a1"), std::string::npos);
}

TEST_F(HintText, OtherLanguagesTranslateWholeSentences) {
    struct Case {
        const char* code;
        const char* title;
        const char* text;
    };
    const Case cases[] = {
        {"de", "Versteckter Single",
         "Beginne mit ['5'] und sieh dann in [dieser Zeile] nach. In [dieser Zeile] bleibt nur noch eine Zelle für [5]. "
         "[5] muss in der Zelle stehen. "},
        {"ja", "隠れシングル", "['5']に注目して、[この行]を見てください。[この行]で[5]が入るマスは1つしか残っていません。そのマスには[5]が入ります。"},
        {"ar", "المفرد المخفي",
         "تفحّص ['5'] ثم انظر إلى [هذا الصف]. لم تبقَ في [هذا الصف] إلا خانة واحدة لوضع [5]. يجب وضع [5] في تلك الخانة. "},
    };
    for (const Case& c : cases) {
        UseLanguage(c.code);
        EXPECT_EQ(TextTable::GetText(HintTextBuilder::TechniqueName(11)), c.title) << c.code;
        // The German and Arabic texts end with a blank after the stop, the Japanese one does not:
        // its full-width stop takes none.
        EXPECT_EQ(HintTextBuilder::BuildExplanation(HiddenSingleInRow(5)), Day(c.text)) << c.code;
    }
    // The Arabic comma closes a clause with a blank like the Latin one.
    UseLanguage("ar");
    FillHintStep naked(3);
    naked.fillNum = 2;
    const std::string text = HintTextBuilder::BuildExplanation(naked);
    // The two bytes are the Arabic comma in UTF-8, and the blank after them is part of what is
    // looked for.
    EXPECT_NE(text.find("\xD8\x8C "), std::string::npos) << text;
}

TEST_F(HintText, UnknownIdsAndUnitsAreLoggedAndFallBack) {
    // Declared before the calls below so that it is there when their errors are logged.
    testsupport::ErrorLog errors;
    // 23 is one above the highest technique, 22, which the list below checks as still known.
    EXPECT_EQ(HintTextBuilder::TechniqueName(23), "");
    EXPECT_TRUE(errors.contains("methodID:23"));
    EXPECT_EQ(HintTextBuilder::BuildExplanation(HintOperation(0)), "");
    // An unknown unit still gives a usable word, the row, besides the log entry.
    EXPECT_EQ(HintTextBuilder::UnitWord(7), "row");
    EXPECT_TRUE(errors.contains("7"));
    struct Title {
        int id;
        const char* title;
    };
    // Several ids may share one title: 3, 5, 7 and 9 are all the naked single, found at different
    // stages.
    for (const Title& t : {Title{3, "Naked Single"}, Title{5, "Naked Single"}, Title{7, "Naked Single"}, Title{9, "Naked Single"},
                           Title{6, "Cross-Hatching (Row/Column)"}, Title{10, "Hidden Single"}, Title{20, "Unique Rectangle (type1)"},
                           Title{22, "Hidden Triple"}})
        EXPECT_EQ(HintTextBuilder::TechniqueName(t.id), t.title) << t.id;
}

}  // namespace
}  // namespace sudoku

namespace sudoku {
namespace {

TEST_F(HintText, ASentenceAfterACommaGoesOnInSmallLetters) {
    PointingStep pointing(12);
    pointing.removeNote = 2;
    struct Case {
        const char* code;
        const char* tail;  // the last sentence, after "... contain 2,"
    };
    for (const Case& c : {Case{"fr", "on peut retirer"}, Case{"ru", "['2'] можно"}, Case{"hu", "így ['2']"}, Case{"de", "streiche ['2']"},
                          Case{"es", "elimina ['2']"}}) {
        UseLanguage(c.code);
        const std::string text = HintTextBuilder::BuildExplanation(pointing);
        // Only the start of the last sentence is looked for, since the change from capital to
        // small letter happens there.
        EXPECT_NE(text.find(Day(c.tail)), std::string::npos) << c.code << ": " << text;
    }
    UseLanguage("ru");
    HiddenSubsetStep hidden(16);
    hidden.noteSet = {8, 3};
    // Cyrillic letters take two bytes in UTF-8, so lowering ASCII letters alone would not pass.
    EXPECT_NE(HintTextBuilder::BuildExplanation(hidden).find("</color>, все прочие"), std::string::npos);
    // After a full stop the sentence keeps its capital.
    BivalueGraveStep bug(19);
    bug.otherTwoNote = {6, 9};
    UseLanguage("fr");
    // The same French words as in the first case above, now with a capital: what stands before the
    // sentence decides, not the sentence.
    EXPECT_NE(HintTextBuilder::BuildExplanation(bug).find("insoluble. On peut retirer"), std::string::npos);
}

}  // namespace
}  // namespace sudoku
