/*
 * Feeds argument lists to parseCommandLine and checks either the options or the error text that
 * come back. Good lines cover both ways to give a value and the paths made absolute, bad lines are
 * kept in a table with the words their error must contain. One test ties the flag table, the
 * parser and the usage text together, so that a flag cannot be listed without being accepted and
 * explained.
 */
#include "runtime/app/CommandLine.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

using runtime::parseCommandLine;

namespace {

TEST(CommandLine, GoodLinesGiveTheirOptions) {
    // Values are given both as a separate argument and after an equals sign; the parser takes
    // either.
    const auto r = parseCommandLine({"--headless", "--frames", "120", "--data-dir=/tmp/d", "--settings", "s.json",
                                     "--screenshot", "out.png", "--fixed-step=0.02"});
    ASSERT_TRUE(r.ok()) << r.error;
    EXPECT_TRUE(r.options.headless);
    EXPECT_EQ(r.options.frames, 120);
    EXPECT_EQ(r.options.dataDir, "/tmp/d");
    // The settings file stays as typed, while the screenshot file becomes an absolute path.
    EXPECT_EQ(r.options.settingsFile, "s.json");
    EXPECT_EQ(r.options.screenshotFile, (std::filesystem::current_path() / "out.png").string());
    EXPECT_DOUBLE_EQ(*r.options.fixedStep, 0.02);

    const auto empty = parseCommandLine(std::vector<std::string>{});
    ASSERT_TRUE(empty.ok());
    EXPECT_FALSE(empty.options.headless);
    // Options that were not given stay unset, which differs from a value of 0.
    EXPECT_FALSE(empty.options.frames);
    EXPECT_FALSE(empty.options.fixedStep);
}

// A relative data folder or screenshot file is the one under the folder the game started in,
// written out in full: later code builds file addresses from it.
TEST(CommandLine, RelativeFoldersAndFilesAreMadeAbsolute) {
    const auto here = std::filesystem::current_path();
    // The ".." is folded away as text: runs/x/../y/data becomes runs/y/data, and none of these
    // folders is created here.
    const auto r = parseCommandLine({"--data-dir", "runs/x/../y/data", "--screenshot=shots/a.png"});
    ASSERT_TRUE(r.ok()) << r.error;
    EXPECT_EQ(r.options.dataDir, (here / "runs/y/data").string());
    EXPECT_EQ(r.options.screenshotFile, (here / "shots/a.png").string());
    EXPECT_EQ(parseCommandLine({"--data-dir", "/srv/d"}).options.dataDir, "/srv/d");
}

TEST(CommandLine, HelpListsEveryFlagTheParserTakesOnALineOfItsOwn) {
    const std::string usage = runtime::commandLineUsage();
    // A value each flag accepts.
    const std::map<std::string, std::string> samples{{"N", "3"},         {"DIR", "/tmp/d"},
                                                     {"FILE", "x.json"}, {"SECONDS", "0.5"}};
    ASSERT_GE(runtime::commandLineFlags().size(), 7u);
    for (const auto& flag : runtime::commandLineFlags()) {
        SCOPED_TRACE(flag.name);
        std::vector<std::string> args{flag.name};
        // A flag with a new kind of value needs a sample in the map above, since at() throws for
        // an unknown key.
        if (!flag.value.empty()) args.push_back(samples.at(flag.value));
        EXPECT_TRUE(parseCommandLine(args).ok()) << parseCommandLine(args).error;
        // For example "\n  --frames N ". The line break and two spaces pin the match to the start
        // of a line, and the closing space keeps a longer name from matching.
        const std::string line = "\n  " + (flag.value.empty() ? flag.name : flag.name + " " + flag.value) + " ";
        const auto at = usage.find(line);
        ASSERT_NE(at, std::string::npos) << usage;
        // The match begins with a line break, so the search for the line's end starts one
        // character later.
        const auto end = usage.find('\n', at + 1);
        EXPECT_NE(usage.substr(at, end - at).find(flag.help), std::string::npos);
        EXPECT_FALSE(flag.help.empty());
    }
    // This list is written out by hand, so it also notices a flag that vanished from both the
    // table and the usage text.
    for (const char* expected : {"--headless", "--frames", "--data-dir", "--settings", "--screenshot", "--fixed-step", "--help"})
        EXPECT_NE(usage.find(std::string("\n  ") + expected), std::string::npos) << expected;
}

TEST(CommandLine, BadLinesNameTheirFault) {
    struct Case {
        std::vector<std::string> args;
        const char* mentions;
    };
    // The faults differ in kind: 0 and -5 are numbers out of range, "12abc" must not be read as
    // 12, "nan" is refused as a step, and an empty value after the equals sign counts as none.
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
        // The first argument labels a failure, so each case needs at least one.
        EXPECT_FALSE(r.ok()) << c.args[0];
        EXPECT_NE(r.error.find(c.mentions), std::string::npos) << "got: " << r.error;
    }
}

}  // namespace
