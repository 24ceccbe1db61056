// Language files, translation, the start language, best fit and the text records.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "tests/ui/language/LanguageFixture.h"
#include "ui/language/LanguageConstants.h"

namespace sudoku::langtest {
namespace {

// A line needs a number, a bar and a code. "x|fr" and "14" break that, so each is logged with its
// own text and skipped, while the load as a whole still succeeds.
TEST(LanguageList, LinesBecomeNumbersAndCodesFirstLineWinning) {
    testsupport::Harness h;  // collects the error lines
    ASSERT_TRUE(LanguageCodes::LoadLanguageList(R"({"lan_init":["10|en","22|ja","22|ko","30|ja","x|fr","14","15|de"]})"));
    // 22 is listed twice because each readable line adds its number, while the look-ups keep the
    // first entry they met: 22|ko does not change CodeOf(22), and 30|ja does not change
    // LanguageOf("ja"), which stays 22.
    EXPECT_EQ(LanguageCodes::systemLanguageList, (std::vector<int>{10, 22, 22, 30, 15}));
    EXPECT_EQ(LanguageCodes::CodeOf(22), "ja");
    EXPECT_EQ(LanguageCodes::LanguageOf("ja"), 22);
    EXPECT_EQ(LanguageCodes::CodeOf(15), "de");
    EXPECT_TRUE(LanguageCodes::IsSupported("de"));
    EXPECT_FALSE(LanguageCodes::IsSupported("fr"));
    EXPECT_EQ(LanguageCodes::CodeOf(14), "en");  // unlisted
    EXPECT_TRUE(h.hasError("\"x|fr\""));
    EXPECT_TRUE(h.hasError("\"14\""));
    // The list lives in static members, so without this the languages loaded here would still be
    // there for the next test in the same process.
    LanguageCodes::Clear();
}

TEST(LanguageList, TextsThatAreNoListOfferNothing) {
    testsupport::Harness h;
    for (const char* text : {"", "not json", "[]", R"({"lan_init":"10|en"})"}) {
        EXPECT_FALSE(LanguageCodes::LoadLanguageList(text)) << text;
        EXPECT_TRUE(LanguageCodes::systemLanguageList.empty()) << text;
    }
}

TEST(TextTableFile, KeyAndTextSplitAtTheBarsFirstKeyWinning) {
    testsupport::Harness h;
    // A second bar ends the text, so "Hello|Bonjour|ignored" gives Bonjour. The line without a bar
    // is logged and left out. "Blank|" is a real entry with an empty text, so GetText() gives ""
    // for it, whereas a key that is not in the table comes back itself.
    ASSERT_TRUE(TextTable::LoadTexts(
        R"({"resources":["Hello|Bonjour|ignored","Hello|Salut","No bar here","Bye|Au revoir","Blank|"]})"));
    EXPECT_EQ(TextTable::GetText("Hello"), "Bonjour");
    EXPECT_EQ(TextTable::GetText("Bye"), "Au revoir");
    EXPECT_EQ(TextTable::GetText("Blank"), "");
    EXPECT_EQ(TextTable::GetText("Missing"), "Missing");
    EXPECT_EQ(TextTable::GetText(""), "");
    EXPECT_EQ(TextTable::KeyOf("Au revoir"), "Bye");
    EXPECT_EQ(TextTable::KeyOf("Unknown text"), "Unknown text");
    EXPECT_TRUE(h.hasError("No bar here"));
    // A failed load also empties the table: the three entries from above (Hello, Bye, Blank) are
    // gone, so old texts cannot mix with a language whose file is broken.
    EXPECT_FALSE(TextTable::LoadTexts("{broken"));
    EXPECT_EQ(TextTable::Count(), 0u);
}

TEST(TextFormat, PlaceholdersTakeTheirArguments) {
    testsupport::Harness h;
    struct Row {
        const char* format;
        FormatArgs args;
        const char* expected;
    };
    // Arguments count from 0 and are already texts, so the D2 in {0:D2} pads nothing and 7 stays
    // 7. Doubled braces become single ones and are not filled in. A placeholder that has no
    // argument, holds no number or is never closed stays in the output as written.
    const std::vector<Row> rows = {
        {"Level {0}", {"5"}, "Level 5"},
        {"{1} of {0}", {"9", "3"}, "3 of 9"},
        {"{0}{0}", {"ab"}, "abab"},
        {"{{0}} is {0}", {"x"}, "{0} is x"},
        {"{0:D2} left", {"7"}, "7 left"},
        {"{2} missing", {"a"}, "{2} missing"},
        {"{a} stays", {"a"}, "{a} stays"},
        {"open {", {"a"}, "open {"},
    };
    for (const Row& row : rows) EXPECT_EQ(LanguageManager::FormatText(row.format, row.args), row.expected) << row.format;
    EXPECT_TRUE(h.hasError("asks for argument 2"));
}

TEST_F(LanguageFixture, TranslateLooksUpFormatsAndFallsBackToTheKey) {
    device = SystemLanguage::French;
    LanguageManager& l = started();
    ASSERT_EQ(l.CurrentCode(), "fr");
    EXPECT_EQ(l.Translate("Settings"), "Paramètres");
    EXPECT_EQ(l.Translate("Not translated"), "Not translated");
    EXPECT_EQ(l.Translate(""), "");
    EXPECT_EQ(l.Translate("Level {0}", {"5"}), "Niveau 5");
    // An empty table text: the key itself is the format.
    EXPECT_EQ(l.Translate("Empty"), "");
    // A call with arguments falls back to the key when the table text is empty; the call above,
    // without them, returned the empty text itself. "Empty" has no placeholder, so the 1 is
    // dropped.
    EXPECT_EQ(l.Translate("Empty", {"1"}), "Empty");
    EXPECT_EQ(l.Translate("Empty {0}", {"1"}), "Empty 1");
}

TEST_F(LanguageFixture, TableTextEmptyUsesTheKeyAsFormat) {
    files["/Configs/Local/Languages/fr.json"] = R"({"resources":["Round {0}|"]})";
    device = SystemLanguage::French;
    EXPECT_EQ(started().Translate("Round {0}", {"4"}), "Round 4");
}

TEST_F(LanguageFixture, StartLanguageFollowsStoreRegistrationAndDevice) {
    struct Row {
        const char* name;
        std::optional<std::string> stored;
        std::optional<runtime::Clock::TimePoint> registered;
        SystemLanguage device;
        const char* expected;
        bool logged;
    };
    // A stored code wins if it is listed; an unlisted one gives en and an error, even on a French
    // device. With nothing stored, a player registered on 1 January 2022 gets en and one from 1
    // March 2022 the device language, so the dividing day lies between them. A device language
    // that is not listed gives en.
    const std::vector<Row> rows = {
        {"old player on a French device", std::nullopt, runtime::Clock::fromLocal(2022, 1, 1), SystemLanguage::French,
         "en", false},
        {"new player on a French device", std::nullopt, runtime::Clock::fromLocal(2022, 3, 1), SystemLanguage::French,
         "fr", false},
        {"new player on an unlisted device language", std::nullopt, runtime::Clock::fromLocal(2023, 1, 1),
         SystemLanguage::German, "en", false},
        {"stored language", std::string("ja"), runtime::Clock::fromLocal(2023, 1, 1), SystemLanguage::French, "ja",
         false},
        {"stored language no longer listed", std::string("xx"), std::nullopt, SystemLanguage::French, "en", true},
    };
    for (const Row& row : rows) {
        // Each start writes its language to the store, as the check of LANGUAGE_KEY below shows;
        // left there, it would count as the stored choice in the next row.
        store->deleteAll();
        if (row.stored) store->setString(LanguageConstants::LANGUAGE_KEY, *row.stored);
        LanguageModel::registerTime = [&row] { return row.registered; };
        device = row.device;
        h.clearErrors();
        LanguageManager& l = started();
        EXPECT_EQ(l.CurrentCode(), row.expected) << row.name;
        EXPECT_EQ(store->getString(LanguageConstants::LANGUAGE_KEY), row.expected) << row.name;
        EXPECT_EQ(h.hasError("Save wrong language:xx"), row.logged) << row.name;
        EXPECT_TRUE(l.inited) << row.name;
        // Ends the manager so that the next started() goes through the whole start again. The
        // reference l must not be used after this.
        SingletonBase::DestroyAll();
    }
}

TEST_F(LanguageFixture, WithoutARegistrationSourceAFreshInstallSpeaksTheDeviceLanguage) {
    device = SystemLanguage::Japanese;
    EXPECT_EQ(started().CurrentCode(), "ja");
    EXPECT_EQ(runtime::FontLibrary::instance().scriptFace(runtime::Script::Cjk, false) != nullptr, true);
}

TEST_F(LanguageFixture, MissingOrBrokenFilesStillLetStartUpGoOn) {
    struct Row {
        const char* name;
        std::optional<std::string> list;
        std::optional<std::string> french;
        const char* expectedCode;
        const char* error;
    };
    // Without a usable list the start falls back to en although the device is French. With a good
    // list the code stays fr even when its table fails, and the texts then show their keys.
    const std::vector<Row> rows = {
        {"no list", std::nullopt, std::string(kFrench), "en", "language list"},
        {"damaged list", std::string("{"), std::string(kFrench), "en", "damaged"},
        {"no French table", std::string(kList), std::nullopt, "fr", "fr.json cannot be read"},
        {"damaged French table", std::string(kList), std::string("[1,2"), "fr", "fr.json is damaged"},
    };
    for (const Row& row : rows) {
        files.clear();
        if (row.list) files["/Configs/Local/Languages/lan_init.json"] = *row.list;
        if (row.french) files["/Configs/Local/Languages/fr.json"] = *row.french;
        store->deleteAll();
        device = SystemLanguage::French;
        h.clearErrors();
        LanguageManager& l = started();
        EXPECT_TRUE(l.inited) << row.name;
        EXPECT_EQ(l.CurrentCode(), row.expectedCode) << row.name;
        EXPECT_EQ(l.Translate("Settings"), "Settings") << row.name;
        EXPECT_TRUE(h.hasError(row.error)) << row.name;
        SingletonBase::DestroyAll();
    }
}

TEST_F(LanguageFixture, EnglishNeedsNoTable) {
    LanguageManager& l = started();
    EXPECT_TRUE(l.inited);
    EXPECT_EQ(l.CurrentCode(), "en");
    EXPECT_EQ(l.Translate("Settings"), "Settings");
    EXPECT_TRUE(h.errors().empty()) << h.errors().front();
}

TEST_F(LanguageFixture, JapaneseAndChineseKeepWordsTogetherWithNoBreakSpaces) {
    device = SystemLanguage::Japanese;
    LanguageManager& l = started();
    runtime::Text* t = text("t", "");
    // The spaces are replaced after the look-up, so a key that is not in the table gets no-break
    // spaces too. The result is both returned and set on the text.
    EXPECT_EQ(l.ApplyText(t, "Two words", false, false), "ふたつ\u00A0の\u00A0ことば");
    EXPECT_EQ(l.ApplyText(t, "Not in table", false, false), "Not\u00A0in\u00A0table");
    EXPECT_EQ(t->text(), "Not\u00A0in\u00A0table");
    switchTo(14);
    EXPECT_EQ(l.ApplyText(t, "Two words", false, false), "Deux mots");
}

TEST_F(LanguageFixture, BestFitStartsFromTheCurrentSizeAndStopsAtFourteen) {
    LanguageManager& l = started();
    runtime::Text* t = text("t", "");
    t->setFontSize(36);
    l.ApplyText(t, "Settings", true, false);
    EXPECT_TRUE(t->resizeTextForBestFit());
    EXPECT_EQ(t->resizeTextMaxSize(), 36);
    EXPECT_EQ(t->resizeTextMinSize(), 14);

    // Already on: its range is the author's and stays.
    t->setResizeTextMaxSize(50);
    t->setResizeTextMinSize(20);
    l.ApplyText(t, "Settings", true, false);
    EXPECT_EQ(t->resizeTextMaxSize(), 50);
    EXPECT_EQ(t->resizeTextMinSize(), 20);

    l.ApplyText(t, "Settings", false, false);
    EXPECT_FALSE(t->resizeTextForBestFit());
}

TEST_F(LanguageFixture, BestFitShrinksALongTranslationNoFurtherThanFourteen) {
    LanguageManager& l = started();
    runtime::GameObject* o = h.scene().createObject("fit");
    o->rectTransform().setSizeDelta({120, 40});
    auto* t = o->addComponent<runtime::Text>();
    t->setFontSize(30);
    l.ApplyText(t, "A text far too long for this small box of a button", true, false);
    const float width = t->preferredWidth();
    EXPECT_GT(width, 120.0f);
    EXPECT_EQ(t->resizeTextMinSize(), 14);
    EXPECT_EQ(t->resizeTextMaxSize(), 30);
}

TEST_F(LanguageFixture, RecordsFollowTheTextAndForgetDestroyedOnes) {
    LanguageManager& l = started();
    runtime::Text* t = text("t", "");
    l.ApplyText(t, "Level {0}", true, true, {"3"});
    auto record = l.RecordOf(t);
    ASSERT_TRUE(record);
    EXPECT_EQ(record->key, "Level {0}");
    EXPECT_TRUE(record->setBestFit);
    EXPECT_EQ(record->formatParams, FormatArgs{"3"});
    runtime::Text* other = text("u", "");
    l.ApplyText(other, "Sound", false, false);
    EXPECT_FALSE(l.RecordOf(other));

    // destroyImmediate() ends the object that t points to, so from then on the pointer serves only
    // as a key to ask with. The count drops to 0 because the text "u" was applied without
    // recording.
    const runtime::Text* address = t;
    t->gameObject()->destroyImmediate();
    EXPECT_FALSE(l.RecordOf(address));
    EXPECT_EQ(l.RecordCount(), 0u);
}

TEST_F(LanguageFixture, CapitalizingSentencesIsForEnglishOnly) {
    LanguageManager& l = started();
    EXPECT_EQ(l.CapitalizeSentences("hello. how are you? fine"), "Hello. How are you? Fine");
    // Spaces and tabs after the end mark are skipped. The 3 uses up the start of its sentence, so
    // apples keeps its small a.
    EXPECT_EQ(l.CapitalizeSentences("wow!  \tnext. 3 apples"), "Wow!  \tNext. 3 apples");
    switchTo(14);
    EXPECT_EQ(l.CapitalizeSentences("hello. how are you? fine"), "hello. how are you? fine");
    EXPECT_EQ(LanguageManager::CapitalizeFirst(""), "");
    EXPECT_EQ(LanguageManager::CapitalizeFirst("a"), "A");
    EXPECT_EQ(LanguageManager::CapitalizeFirst("level up"), "Level up");
    EXPECT_EQ(LanguageManager::CapitalizeFirst("élan"), "élan");
}

TEST(NativeNames, NameEachOfferedLanguageInItself) {
    EXPECT_EQ(LanguageManager::NativeName(10), "English");
    EXPECT_EQ(LanguageManager::NativeName(22), "日本語");
    EXPECT_EQ(LanguageManager::NativeName(40), "中文（简体）");
    // Latin P, then Cyrillic.
    EXPECT_EQ(LanguageManager::NativeName(30), "P" "усский");
    // The two names look alike on screen but differ in their first character, U+0050 against
    // U+0420, so a search or comparison with the all-Cyrillic word does not match.
    EXPECT_NE(LanguageManager::NativeName(30), "Русский");
    for (int unnamed : {0, 2, 41, 42, -1, 99}) EXPECT_EQ(LanguageManager::NativeName(unnamed), "") << unnamed;
}

TEST(DeviceLocale, NamesTheLanguageOfTheEnvironment) {
    struct Row {
        const char* locale;
        SystemLanguage expected;
    };
    // The language is the part before the first "_", "-", "." or "@", in either case of letters.
    // The region matters for Chinese: TW and HK give traditional, CN or no region simplified. "in"
    // is the old code for Indonesian, and the neutral locales C and POSIX name no language.
    const std::vector<Row> rows = {
        {"fr_FR.UTF-8", SystemLanguage::French},      {"de_DE@euro", SystemLanguage::German},
        {"pt-BR", SystemLanguage::Portuguese},        {"ja_JP.eucJP", SystemLanguage::Japanese},
        {"zh_CN.UTF-8", SystemLanguage::ChineseSimplified}, {"zh_TW", SystemLanguage::ChineseTraditional},
        {"zh_HK.UTF-8", SystemLanguage::ChineseTraditional}, {"zh", SystemLanguage::ChineseSimplified},
        {"th_TH", SystemLanguage::Thai},              {"ar_EG.UTF-8", SystemLanguage::Arabic},
        {"in_ID", SystemLanguage::Indonesian},        {"C", SystemLanguage::Unknown},
        {"POSIX", SystemLanguage::Unknown},           {"", SystemLanguage::Unknown},
        {"EN_us", SystemLanguage::English},
    };
    for (const Row& row : rows) EXPECT_EQ(DeviceLanguage::FromLocale(row.locale), row.expected) << row.locale;
}

}  // namespace
}  // namespace sudoku::langtest
