/*
 * Checks that server addresses are put together from a host setting and a path, and that a green
 * log message reaches a log observer with its markup. The log test listens through an observer
 * that it registers and removes itself.
 */
#include "ui/util/NamedConstants.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/log/Log.h"

namespace {

using sudoku::ServerLinks;

TEST(ServerLinks, AddressesJoinTheHostSettingAndThePath) {
    EXPECT_EQ(ServerLinks::Address("api.example.org", ServerLinks::Remote_Config_Link), "https://api.example.org/appconfig");
    EXPECT_EQ(ServerLinks::Address("https://a.example.org", ServerLinks::CrashLink_2), "https://a.example.org/crash/report");
    EXPECT_EQ(ServerLinks::Address("http://localhost:8080", ServerLinks::UnitTimeLink), "http://localhost:8080/sync/x");
    // Primary and secondary hosts share every path.
    EXPECT_STREQ(ServerLinks::LoginLink_1, ServerLinks::LoginLink_2);
    EXPECT_STREQ(ServerLinks::ADConfigLink_1, ServerLinks::ADConfigLink_2);
}

TEST(LogGreen, WrapsTheMessageInTheConsolesColourMarkup) {
    std::vector<std::string> lines;
    runtime::log::setQuiet(true);
    const int id = runtime::log::addObserver([&](runtime::LogLevel, std::string_view text) { lines.emplace_back(text); });
    sudoku::LogGreen("ready");
    // The observer writes into a local vector by reference, so it must be gone before the vector
    // is, even if the ASSERT below ends the test early.
    runtime::log::removeObserver(id);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0], "<color=green>ready</color>");
}

}  // namespace
