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
    for (int i = 0; i < 200; ++i) runtime::logInfo("line {} of a long run of the game", i);
    runtime::log::setFile("");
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
        std::ofstream(file, std::ios::trunc) << std::string(5000, 'x');
    }
    runtime::log::setFileLimit(4096);
    runtime::log::setFile(file.string());
    runtime::logInfo("a new start");
    runtime::log::setFile("");
    runtime::log::setFileLimit(runtime::files::kLogFileLimit);
    EXPECT_EQ(std::filesystem::file_size(older), 5000u);
    EXPECT_LT(std::filesystem::file_size(file), 100u);
}

}  // namespace
