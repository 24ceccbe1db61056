#include "runtime/log/Log.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <vector>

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

}  // namespace
