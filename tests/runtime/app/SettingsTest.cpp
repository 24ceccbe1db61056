/*
 * Writes small JSON texts to a temporary folder or passes them in directly, loads them into
 * Settings and checks what the typed getters return. The same dotted names are read with different
 * fallbacks to pin down which source wins. The fixture's error log runs beside each load, so a
 * test can tell a quiet default from one that was reported, and can check that the report leaves
 * out the file's values.
 */
#include "runtime/app/Settings.h"
#include "runtime/log/Log.h"
#include "tests/support/ErrorLog.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <fstream>

using runtime::Settings;

namespace {

struct SettingsTest : ::testing::Test {
    // GoogleTest builds a new fixture for each test, so messages from one test don't count in the
    // next.
    testsupport::ErrorLog errors;
};

TEST_F(SettingsTest, ValuesByDottedNameWithDefaults) {
    testsupport::TempDir dir;
    {
        // The inner scope closes the stream, which flushes the text to disk before fromFile opens
        // it.
        std::ofstream out(dir / "settings.json");
        out << R"({"hosts": {"analytics": "https://a.example", "sync": ""},
                   "keys": {"bundle": "k3y"}, "targetFrameRate": 30, "volume": 0.5, "music": false})";
    }
    Settings s = Settings::fromFile((dir / "settings.json").string());
    EXPECT_EQ(s.host("analytics"), "https://a.example");
    EXPECT_EQ(s.host("sync"), "");
    EXPECT_EQ(s.host("feedback"), "");  // not set: offline
    EXPECT_EQ(s.text("keys.bundle"), "k3y");
    EXPECT_EQ(s.integer("targetFrameRate", 60), 30);
    EXPECT_DOUBLE_EQ(s.number("volume"), 0.5);
    EXPECT_DOUBLE_EQ(s.number("targetFrameRate"), 30.0);  // a whole number is a number too
    EXPECT_FALSE(s.flag("music", true));
    EXPECT_TRUE(s.has("keys.bundle"));
    // The path goes on below a string value, which has no children, so the name counts as absent.
    EXPECT_FALSE(s.has("keys.bundle.deeper"));
    EXPECT_FALSE(s.has("keys.other"));

    s.setDefault("keys.other", "fallback");
    s.setDefault("targetFrameRate", 90);
    EXPECT_EQ(s.text("keys.other", "caller"), "fallback");  // registered default beats the caller's
    EXPECT_EQ(s.integer("targetFrameRate"), 30);            // the file beats both
    s.set("keys.other", "set");
    EXPECT_EQ(s.text("keys.other"), "set");
    EXPECT_TRUE(errors.lines().empty());
}

TEST_F(SettingsTest, WrongTypeReadsTheDefaultAndSaysSoWithoutTheValue) {
    Settings s = Settings::fromText(R"({"targetFrameRate": "fast", "keys": {"secret": 12345}})");
    EXPECT_EQ(s.integer("targetFrameRate", 60), 60);
    EXPECT_EQ(s.text("keys.secret", "none"), "none");
    // One line for each mistyped name. The assertion stops the test here because the next checks
    // index both lines.
    ASSERT_EQ(errors.lines().size(), 2u);
    EXPECT_NE(errors.lines()[0].find("targetFrameRate"), std::string::npos);
    EXPECT_EQ(errors.lines()[1].find("12345"), std::string::npos);  // values are not logged
    // Read again (some callers read every frame): no new line for a name already reported.
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(s.integer("targetFrameRate", 60), 60);
        EXPECT_EQ(s.text("keys.secret", "none"), "none");
    }
    EXPECT_EQ(errors.lines().size(), 2u);
}

TEST_F(SettingsTest, InvalidJsonIsReportedWithTheLineAndColumnWhereItBreaks) {
    struct Case {
        const char* text;
        const char* where;
    };
    const Case cases[] = {
        // The position is where the parser stops: the end of the token it cannot take.
        {"{\"a\": 1,,}", "line 1, column 9"},
        {"{\n  \"hosts\": {\n    \"sync\": \"x\"\n    \"gameConfig\": 1\n}}", "line 4, column 16"},
        {"{\"a\": tru}", "line 1, column 10"},
        {"{\n\"a\": 1\n", "line 3, column 1"},  // cut short: where the text ends
    };
    for (const Case& c : cases) {
        errors.clear();
        Settings s = Settings::fromText(c.text, "my.json");
        // The first text holds a valid "a": 1 before the break, yet 7 comes back: nothing read
        // before the error is kept.
        EXPECT_EQ(s.integer("a", 7), 7) << c.text;
        ASSERT_EQ(errors.lines().size(), 1u) << c.text;
        EXPECT_NE(errors.lines()[0].find("my.json"), std::string::npos) << errors.lines()[0];
        EXPECT_NE(errors.lines()[0].find(c.where), std::string::npos) << c.text << " -> " << errors.lines()[0];
        EXPECT_EQ(errors.lines()[0].find("\"x\""), std::string::npos);  // no text of the file: it may hold keys
    }
}

TEST_F(SettingsTest, UnreadableFilesGiveDefaultsAndAnError) {
    testsupport::TempDir dir;
    {
        std::ofstream(dir / "broken.json") << R"({"hosts": {"analytics": )";
        std::ofstream(dir / "array.json") << "[1, 2]";
        // Well-formed, but a number no type holds.
        std::ofstream(dir / "huge.json") << R"({"hosts": {"analytics": "x"}, "targetFrameRate": 1E2222222222})";
    }
    for (const std::string name : {"broken.json", "array.json", "huge.json", "missing.json"}) {
        errors.clear();
        Settings s = Settings::fromFile((dir / name).string());
        // huge.json has a good "analytics" value, but one number out of range discards the whole
        // file, so the host reads as empty too.
        EXPECT_EQ(s.host("analytics"), "") << name;
        EXPECT_EQ(s.integer("targetFrameRate", 60), 60) << name;
        ASSERT_EQ(errors.lines().size(), 1u) << name;
        EXPECT_NE(errors.lines()[0].find(name), std::string::npos) << errors.lines()[0];
        EXPECT_EQ(errors.lines()[0].find("1E222"), std::string::npos) << "no text of the file";
    }
}

}  // namespace
