/*
 * Checks file access and data folder lookup against the real file system. Each test that writes
 * files works in its own temporary folder, and failures are expected back as result values whose
 * error text can be examined. The harder cases need the operating system's help: a child process
 * with a file size limit stands in for a full disk, symbolic links probe the path joining, and
 * environment variables steer the choice of the persistent folder. Process-wide settings are
 * either confined to the child or put back afterwards.
 */
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "runtime/io/DataPaths.h"
#include "runtime/io/Files.h"
#include "runtime/log/Log.h"
#include "tests/support/ErrorLog.h"
#include "tests/support/TempDir.h"

namespace {

namespace files = runtime::files;
using testsupport::TempDir;
using testsupport::ErrorLog;

TEST(Files, TextAndBytesRoundTripAndReplace) {
    TempDir dir;
    const auto file = dir / "save.json";
    ASSERT_TRUE(files::writeText(file, "{\"a\":1}").ok());
    ASSERT_TRUE(files::writeText(file, "{\"a\":2}").ok());
    auto text = files::readText(file);
    ASSERT_TRUE(text.ok()) << text.error();
    EXPECT_EQ(*text, "{\"a\":2}");

    // Zero bytes and values above 0x7f would be cut short or altered by code that treats the
    // content as text.
    const runtime::Bytes bytes = {0, 1, 0xff, 0, 0x80};
    ASSERT_TRUE(files::writeBytes(dir / "blob.bin", bytes).ok());
    auto back = files::readBytes(dir / "blob.bin");
    ASSERT_TRUE(back.ok());
    EXPECT_EQ(*back, bytes);

    // No temporary files stay behind.
    auto names = files::list(dir.path());
    ASSERT_TRUE(names.ok());
    // Comparing the whole list catches any leftover file, and also shows that names come back
    // sorted, since save.json was written first.
    EXPECT_EQ(*names, (std::vector<std::string>{"blob.bin", "save.json"}));
}

TEST(Files, FailuresComeBackAsErrorsNamingThePath) {
    TempDir dir;
    auto missing = files::readText(dir / "none.txt");
    ASSERT_FALSE(missing.ok());
    EXPECT_NE(missing.error().find("none.txt"), std::string::npos);
    EXPECT_FALSE(files::readBytes(dir.path()).ok());
    // Writing does not create missing parent folders; callers have to use createFolders first.
    EXPECT_FALSE(files::writeText(dir / "no-folder" / "x.txt", "x").ok());
    EXPECT_FALSE(files::list(dir / "none").ok());
    // A plain file occupying the place of a folder must be an error, both as the last part of the
    // path and in the middle of it.
    ASSERT_TRUE(files::writeText(dir / "plain", "x").ok());
    EXPECT_FALSE(files::createFolders(dir / "plain").ok());
    EXPECT_FALSE(files::createFolders(dir / "plain" / "below").ok());
    EXPECT_FALSE(files::move(dir / "none", dir / "other").ok());
}

TEST(Files, FoldersListExistsDeleteAndMove) {
    TempDir dir;
    const auto deep = dir / "ABundles" / "3" / "plant";
    ASSERT_TRUE(files::createFolders(deep).ok());
    ASSERT_TRUE(files::createFolders(deep).ok());  // already there
    EXPECT_TRUE(files::isFolder(deep));
    ASSERT_TRUE(files::writeText(deep / "b.hd", "b").ok());
    ASSERT_TRUE(files::writeText(deep / "a.hd", "a").ok());
    auto names = files::list(deep);
    ASSERT_TRUE(names.ok());
    EXPECT_EQ(*names, (std::vector<std::string>{"a.hd", "b.hd"}));

    ASSERT_TRUE(files::move(deep / "a.hd", deep / "b.hd").ok());  // replaces
    EXPECT_FALSE(files::exists(deep / "a.hd"));
    EXPECT_EQ(*files::readText(deep / "b.hd"), "a");

    ASSERT_TRUE(files::move(dir / "ABundles", dir / "Moved").ok());
    EXPECT_TRUE(files::exists(dir / "Moved" / "3" / "plant" / "b.hd"));

    // Removes the folder with everything below it, although it is not empty.
    ASSERT_TRUE(files::remove(dir / "Moved").ok());
    EXPECT_FALSE(files::exists(dir / "Moved"));
    EXPECT_TRUE(files::remove(dir / "Moved").ok());  // nothing left to delete is fine
}

TEST(Files, FailedWriteLeavesTheOldFileIntact) {
    TempDir dir;
    const auto file = dir / "GAMESTATE.json";
    ASSERT_TRUE(files::writeText(file, "old contents").ok());

    // The child may write at most 4 KiB per file, so writing 64 KiB fails half way, as on a
    // full disk. It reports through its exit status whether the failure was reported to it.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    // The limit holds for the whole process and a lowered hard limit cannot normally be raised
    // again, so it is set in a child. Ignoring SIGXFSZ matters too: by default that signal kills
    // the process, whereas now the write fails with an error.
    if (child == 0) {
        ::signal(SIGXFSZ, SIG_IGN);
        rlimit limit{4096, 4096};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        const std::string big(64 * 1024, 'x');
        // The 65536 bytes cannot fit in 4096, so this must fail. The child then leaves through
        // _exit, which skips the exit handlers and buffered output it inherited from the test
        // program.
        auto result = files::writeText(file, big);
        ::_exit(result.ok() ? 1 : (result.error().find("GAMESTATE.json") != std::string::npos ? 0 : 2));
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "1: the failed write reported success; 2: the error did not name the file";

    auto text = files::readText(file);
    ASSERT_TRUE(text.ok());
    EXPECT_EQ(*text, "old contents");
    // The partly written data must be gone as well, leaving only the original file.
    EXPECT_EQ(*files::list(dir.path()), std::vector<std::string>{"GAMESTATE.json"});
}

TEST(Files, SafeJoinAcceptsNamesInsideAndRefusesEscapes) {
    TempDir dir;
    const auto base = dir / "Persistent";
    // The folder must exist so that the link "inside", made further down, resolves to a real place
    // within the base.
    ASSERT_TRUE(files::createFolders(base / "cache").ok());
    // Single-dot parts, doubled slashes and a trailing slash are dropped, so "a/./b/" becomes
    // "a/b". Dots that are merely part of a name, as in "..hidden", are kept.
    const std::pair<std::string, std::string> accepted[] = {
        {"save.json", "save.json"},
        {"ABundles/3/plant/plant01_0.hd", "ABundles/3/plant/plant01_0.hd"},
        {"./a", "a"},
        {"a//b", "a/b"},
        {"a/./b/", "a/b"},
        {"..hidden", "..hidden"},
        {"cache/file...txt", "cache/file...txt"},
    };
    for (const auto& [name, expected] : accepted) {
        auto joined = files::safeJoin(base, name);
        ASSERT_TRUE(joined.has_value()) << name;
        EXPECT_EQ(*joined, base / expected) << name;
    }

    ::symlink("/etc", (base / "outside").c_str());
    ::symlink("cache", (base / "inside").c_str());
    EXPECT_TRUE(files::safeJoin(base, "inside/x").has_value());

    // Any ".." part is refused, even in "a/../b", which would end up inside the base. The explicit
    // length 3 keeps the zero byte in the string; the literal alone would end at "a".
    const std::string refused[] = {
        "", "..", "../x", "a/../../x", "a/..", "a/../b", "/etc/passwd", "//x", ".", "./", "a\\..\\..\\x",
        std::string("a\0b", 3), "outside/passwd",
    };
    for (const auto& name : refused) {
        // A new log for each name, so that the count shows exactly one line per refusal.
        ErrorLog log;
        EXPECT_FALSE(files::safeJoin(base, name).has_value()) << name;
        EXPECT_EQ(log.lines().size(), 1u) << name;
    }
}

TEST(DataPaths, PersistentFolderFollowsTheEnvironment) {
    const char* oldXdg = std::getenv("XDG_DATA_HOME");
    // Copied at once, because the pointer from getenv may no longer be valid after the setenv
    // calls below.
    const std::string savedXdg = oldXdg ? oldXdg : "";
    const char* oldHome = std::getenv("HOME");
    const std::string savedHome = oldHome ? oldHome : "";

    ::setenv("XDG_DATA_HOME", "/var/data", 1);
    ::setenv("HOME", "/home/player", 1);
    EXPECT_EQ(runtime::DataPaths::defaultPersistentFolder(), "/var/data/sudoku");
    ::setenv("XDG_DATA_HOME", "relative/ignored", 1);
    // A relative XDG_DATA_HOME is treated as if it were unset, and the path is built from HOME.
    EXPECT_EQ(runtime::DataPaths::defaultPersistentFolder(), "/home/player/.local/share/sudoku");
    ::unsetenv("XDG_DATA_HOME");
    EXPECT_EQ(runtime::DataPaths::defaultPersistentFolder(), "/home/player/.local/share/sudoku");

    // XDG_DATA_HOME is already unset at this point, so it needs restoring only if it had a value;
    // HOME needs both branches.
    if (oldXdg) ::setenv("XDG_DATA_HOME", savedXdg.c_str(), 1);
    if (oldHome) ::setenv("HOME", savedHome.c_str(), 1); else ::unsetenv("HOME");

    // Found from the running program (the build tree links the shipped folder beside it).
    runtime::DataPaths paths;
    // Compares the folders themselves and not their spelling, since the path may lead through a
    // link.
    EXPECT_TRUE(std::filesystem::equivalent(paths.dataFolder(), SUDOKU_RESOURCE_DIR)) << paths.dataFolder();
    paths.setPersistentFolder("/tmp/elsewhere");
    EXPECT_EQ(paths.persistentFolder(), "/tmp/elsewhere");
}

TEST(DataPaths, ShippedDataIsFoundBesideTheProgramOrUnderItsInstallPrefix) {
    testsupport::TempDir dir;
    namespace fs = std::filesystem;
    const fs::path root = dir.path();
    struct Case {
        const char* program;  // where the program runs from
        const char* data;     // the folder holding Configs/ ("" for none)
        const char* found;    // what is found ("" for nothing)
    };
    const Case cases[] = {
        {"build/sudoku", "build/resources", "build/resources"},
        {"build/tests/test_x", "build/resources", "build/resources"},
        {"prefix/bin/sudoku", "prefix/share/sudoku/resources", "prefix/share/sudoku/resources"},
        {"opt/game/sudoku", "opt/game/resources", "opt/game/resources"},
        {"lonely/bin/sudoku", "", ""},
        {"partial/bin/sudoku", "partial/bin/resources-not-here", ""},
    };
    for (const Case& c : cases) {
        // The Configs folder inside is what the test sets up to mark a resource folder. An empty
        // data string skips this, so for "lonely" there is nothing to find.
        if (*c.data) fs::create_directories(root / c.data / "Configs");
        // Only the program's folder is created, not the program, so the lookup has to work from
        // the path alone.
        fs::create_directories((root / c.program).parent_path());
        const fs::path found = runtime::DataPaths::resourceFolderFor(root / c.program);
        EXPECT_EQ(found, *c.found ? (root / c.found).lexically_normal() : fs::path()) << c.program;
    }
}

}  // namespace
