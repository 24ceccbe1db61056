#include "runtime/app/CommandLine.h"

#include <gtest/gtest.h>

using runtime::parseCommandLine;

namespace {

TEST(CommandLine, GoodLinesGiveTheirOptions) {
    const auto r = parseCommandLine({"--headless", "--frames", "120", "--data-dir=/tmp/d", "--settings", "s.json",
                                     "--screenshot", "out.png", "--fixed-step=0.02"});
    ASSERT_TRUE(r.ok()) << r.error;
    EXPECT_TRUE(r.options.headless);
    EXPECT_EQ(r.options.frames, 120);
    EXPECT_EQ(r.options.dataDir, "/tmp/d");
    EXPECT_EQ(r.options.settingsFile, "s.json");
    EXPECT_EQ(r.options.screenshotFile, "out.png");
    EXPECT_DOUBLE_EQ(*r.options.fixedStep, 0.02);

    const auto empty = parseCommandLine(std::vector<std::string>{});
    ASSERT_TRUE(empty.ok());
    EXPECT_FALSE(empty.options.headless);
    EXPECT_FALSE(empty.options.frames);
    EXPECT_FALSE(empty.options.fixedStep);
}

TEST(CommandLine, BadLinesNameTheirFault) {
    struct Case {
        std::vector<std::string> args;
        const char* mentions;
    };
    const Case cases[] = {
        {{"--fullscreen"}, "unknown option \"--fullscreen\""},
        {{"-x"}, "unknown option"},
        {{"level1"}, "unexpected argument \"level1\""},
        {{"--frames"}, "--frames needs a value"},
        {{"--frames", "ten"}, "\"ten\""},
        {{"--frames", "0"}, "at least 1"},
        {{"--frames", "-5"}, "at least 1"},
        {{"--frames", "12abc"}, "\"12abc\""},
        {{"--fixed-step", "0"}, "above 0"},
        {{"--fixed-step", "nan"}, "\"nan\""},
        {{"--fixed-step=abc"}, "\"abc\""},
        {{"--data-dir"}, "--data-dir needs a value"},
        {{"--settings="}, "--settings needs a value"},
        {{"--headless=yes"}, "--headless takes no value"},
    };
    for (const Case& c : cases) {
        const auto r = parseCommandLine(c.args);
        EXPECT_FALSE(r.ok()) << c.args[0];
        EXPECT_NE(r.error.find(c.mentions), std::string::npos) << "got: " << r.error;
    }
}

}  // namespace
