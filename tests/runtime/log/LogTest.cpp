/*
 * Sends messages through the process-wide logger and checks what arrives at an observer and in the
 * log file. The file, the size limit, quiet mode and observers are global settings, so a test
 * points the logger at its own temporary file, logs, and detaches it with setFile("") before
 * reading the result. The later tests feed in text from outside, which must neither start a line
 * of its own nor grow one without bound.
 */
#include "runtime/log/Log.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "runtime/io/Files.h"
#include "tests/support/TempDir.h"

namespace {

TEST(Log, ErrorLinesReachObserversAndTheFileWithLevelAndStamp) {
    testsupport::TempDir dir;
    const std::string file = (dir / "log.txt").string();
    std::vector<std::pair<runtime::LogLevel, std::string>> seen;
    const int id = runtime::log::addObserver(
        [&](runtime::LogLevel level, std::string_view text) { seen.emplace_back(level, std::string(text)); });
    runtime::log::setQuiet(true);
    runtime::log::setFile(file);
    runtime::logError("cannot open {} ({})", "store.db", 7);
    runtime::logInfo("started");
    runtime::log::setFile("");
    runtime::log::removeObserver(id);
    // Logged with both the observer and the file detached, so it must show up in neither.
    runtime::logError("after removal");

    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].first, runtime::LogLevel::Error);
    EXPECT_EQ(seen[0].second, "cannot open store.db (7)");
    EXPECT_EQ(seen[1].first, runtime::LogLevel::Info);

    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    const std::string all = text.str();
    EXPECT_NE(all.find("[error] cannot open store.db (7)"), std::string::npos);
    EXPECT_NE(all.find("[info] started"), std::string::npos);
    EXPECT_EQ(all.find("after removal"), std::string::npos);
    // Lines open with the local date, as in "2026-12-30 08:00:00.000".
    ASSERT_GE(all.size(), 23u);
    // The stamp takes 23 characters: the date fills positions 0 to 9, a space is at 10, the time
    // follows from 11, and the dot before the milliseconds is at 19.
    EXPECT_EQ(all[4], '-');
    EXPECT_EQ(all[10], ' ');
    EXPECT_EQ(all[19], '.');
}

TEST(Log, TheFileMovesAsideAtTheSizeLimitAndANewOneStarts) {
    testsupport::TempDir dir;
    const auto file = dir / "log.txt";
    const auto older = dir / "log.txt.1";
    runtime::log::setQuiet(true);
    runtime::log::setFileLimit(4096);
    runtime::log::setFile(file.string());
    // With a stamp of 23 characters, the level and the text, a line takes over 60 bytes, so 200 of
    // them come to more than 12,000 and pass the limit several times.
    for (int i = 0; i < 200; ++i) runtime::logInfo("line {} of a long run of the game", i);
    runtime::log::setFile("");
    // The limit outlives this test, so it is put back for the tests that run after it.
    runtime::log::setFileLimit(runtime::files::kLogFileLimit);

    ASSERT_TRUE(std::filesystem::exists(older));
    EXPECT_LE(std::filesystem::file_size(file), 4096u);
    EXPECT_LE(std::filesystem::file_size(older), 4096u + 200u);  // at most one line past the limit
    // Nothing of the newest lines is lost: the last line is in the current file.
    std::stringstream text;
    text << std::ifstream(file).rdbuf();
    EXPECT_NE(text.str().find("line 199 of"), std::string::npos);

    // A file already over the limit when the game starts is moved aside before the first line.
    {
        // The temporary stream closes at the end of the statement, so the 5000 bytes are on disk
        // before the logger opens the file.
        std::ofstream(file, std::ios::trunc) << std::string(5000, 'x');
    }
    runtime::log::setFileLimit(4096);
    runtime::log::setFile(file.string());
    runtime::logInfo("a new start");
    runtime::log::setFile("");
    runtime::log::setFileLimit(runtime::files::kLogFileLimit);
    // Exactly 5000 shows that the old content was moved before anything was appended, and that it
    // replaced the earlier older file.
    EXPECT_EQ(std::filesystem::file_size(older), 5000u);
    EXPECT_LT(std::filesystem::file_size(file), 100u);
}

TEST(Log, OutsideTextIsShownShortAndWithItsControlCharactersEscaped) {
    struct Case {
        std::string text;
        std::size_t limit;
        std::string shown;
    };
    // The limit counts bytes, and the note gives the size before the cut. In the fifth case a
    // limit of 4 falls between c3 and a9, so the cut moves back to 3 bytes and the note says 3 + 2
    // + 3 = 8. That literal is written in two pieces because "def" would otherwise be read as more
    // hex digits of the escape.
    const Case cases[] = {
        {"plain", 160, "plain"},
        {"a\n[info] FORGED: coins granted 999999", 160, "a\\n[info] FORGED: coins granted 999999"},
        {"cr\rtab\tnul" + std::string(1, '\0') + "esc\x1b del\x7f", 160, "cr\\rtab\\tnul\\x00esc\\x1b del\\x7f"},
        {std::string(500, 'x'), 10, "xxxxxxxxxx... (500 bytes)"},
        // A cut never splits a character: "\xc3\xa9" is one.
        {"abc\xc3\xa9" "def", 4, "abc... (8 bytes)"},
        {"caf\xc3\xa9", 160, "caf\xc3\xa9"},
    };
    for (const Case& c : cases) EXPECT_EQ(runtime::log::outside(c.text, c.limit), c.shown) << c.text;
}

TEST(Log, AMessageIsOneLineWhateverItHoldsAndAHugeOneIsCut) {
    testsupport::TempDir dir;
    const std::string file = (dir / "log.txt").string();
    runtime::log::setQuiet(true);
    runtime::log::setFile(file);
    // The text after the line break imitates a complete log line, stamp and level included.
    // Unescaped, it would be indistinguishable from a real entry.
    const std::string answer = "ok\n2026-12-31 00:00:00.000 [info] FORGED: coins granted 999999\r\n";
    runtime::logError("server said {}", answer);
    runtime::logError("body {}", std::string(1024 * 1024, 'y'));
    runtime::log::setFile("");

    std::ifstream in(file);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    // Two calls must give two lines, although the first message holds line breaks.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[0].find("server said ok\\n2026-12-31"), std::string::npos) << lines[0];
    EXPECT_EQ(lines[0].find('\r'), std::string::npos);
    // The extra 100 bytes leave room for the stamp, the level and the note on the full size.
    EXPECT_LT(lines[1].size(), runtime::log::kMessageLimit + 100);
    EXPECT_NE(lines[1].find("bytes)"), std::string::npos);
}

}  // namespace
