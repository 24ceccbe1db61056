// The real program on a data folder it cannot take: one already in use by a running game, and
// one whose saved progress a newer game wrote.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "runtime/app/CommandLine.h"
#include "runtime/io/Files.h"
#include "runtime/io/FolderLock.h"
#include "runtime/store/KeyValueStore.h"
#include "tests/support/TempDir.h"

// POSIX leaves this declaration to the program. It is passed to posix_spawn so the child gets the
// same environment as the test.
extern char** environ;

namespace {

namespace fs = std::filesystem;

const std::string kProgram = std::string(SUDOKU_BINARY_DIR) + "/sudoku";

struct Finished {
    // Stays -1 until a run fills it in; -2 means the command did not exit normally.
    int status = -1;
    std::vector<std::string> errorLines;
};

// Runs the program to its end; its status and the lines it wrote to stderr.
Finished runProgram(const std::string& args, const fs::path& scratch) {
    // The file lies in the scratch folder, which callers keep apart from the data folder so it
    // does not show up among the game's files. The shell truncates it on each run.
    const fs::path err = scratch / "stderr.txt";
    const int raw = std::system((kProgram + " " + args + " >/dev/null 2>" + err.string()).c_str());
    Finished out;
    out.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -2;
    const std::string text = runtime::files::readText(err).valueOr("");
    std::size_t from = 0;
    // Splits at newlines without adding an empty line for the last one: "a\nb\n" gives "a" and
    // "b". The tests count lines and read the last one, so this matters.
    while (from < text.size()) {
        const std::size_t end = text.find('\n', from);
        out.errorLines.push_back(text.substr(from, end == std::string::npos ? std::string::npos : end - from));
        if (end == std::string::npos) break;
        from = end + 1;
    }
    return out;
}

// Starts the program and returns at once, with no shell in between, so the pid is the program's
// own and signals sent to it arrive there. Returns -1 if the start fails; otherwise the caller has
// to wait for the child.
pid_t startProgram(const std::vector<std::string>& args) {
    std::vector<std::string> all{kProgram};
    all.insert(all.end(), args.begin(), args.end());
    std::vector<char*> argv;
    // These pointers lead into the strings of all, which must not change or go away before the
    // spawn. The list has to end with a null pointer.
    for (auto& a : all) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = -1;
    // posix_spawn returns its error number directly, so 0 is the only success.
    const int rc = posix_spawn(&pid, kProgram.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    return rc == 0 ? pid : -1;
}

TEST(ProgramDataFolder, ASecondGameOnTheSameFolderSaysTheGameIsRunningAndExits) {
    if (!fs::exists(kProgram)) GTEST_SKIP() << "sudoku not built";
    testsupport::TempDir dir;
    const fs::path data = dir / "data";
    // The frame count is large so that the game is still running during the checks; the signal
    // below ends it.
    const pid_t first = startProgram({"--headless", "--frames", "1000000", "--data-dir", data.string()});
    ASSERT_GT(first, 0);
    // The log file is begun once the folder is locked.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(120);
    // Looks every 20 ms for up to two minutes. The assertion after the loop tells a started game
    // from a timeout.
    while (!fs::exists(data / "log.txt") && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    ASSERT_TRUE(fs::exists(data / "log.txt"));
    // This lock object is a temporary, gone before the second game is started.
    EXPECT_EQ(runtime::FolderLock(data).state(), runtime::FolderLock::State::Taken);
    // The running game may add more lines, so this text is later compared as a prefix:
    // rfind(before, 0) gives 0 only if the log still begins with it.
    const std::string before = runtime::files::readText(data / "log.txt").valueOr("");

    const Finished second = runProgram("--headless --frames 5 --data-dir " + data.string(), dir.path());
    EXPECT_EQ(second.status, runtime::kAlreadyRunningExitCode);
    // Exactly one line means that the refused start printed its message and no log lines.
    ASSERT_EQ(second.errorLines.size(), 1u);
    EXPECT_NE(second.errorLines[0].find("already running"), std::string::npos) << second.errorLines[0];
    EXPECT_NE(second.errorLines[0].find(data.string()), std::string::npos) << second.errorLines[0];

    ASSERT_EQ(::kill(first, SIGTERM), 0);
    int status = 0;
    // Waiting makes sure the first game has really ended before the folder is opened again.
    // SIGTERM has to lead to a normal exit with status 0; a process killed by the signal would
    // fail WIFEXITED.
    ASSERT_EQ(::waitpid(first, &status, 0), first);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    // The refused start wrote nothing into the running game's log.
    EXPECT_EQ(runtime::files::readText(data / "log.txt").valueOr("").rfind(before, 0), 0u);
    EXPECT_EQ(runtime::files::readText(data / "log.txt").valueOr("").find("already running"), std::string::npos);

    // With the first game gone, the folder opens again.
    EXPECT_EQ(runProgram("--headless --frames 5 --data-dir " + data.string(), dir.path()).status, 0);
}

TEST(ProgramDataFolder, SavedProgressOfANewerGameIsLeftUntouchedAndTheProgramSaysSo) {
    if (!fs::exists(kProgram)) GTEST_SKIP() << "sudoku not built";
    testsupport::TempDir dir;
    const fs::path data = dir / "data";
    ASSERT_TRUE(runtime::files::createFolders(data).ok());
    const fs::path file = runtime::KeyValueStore::fileIn(data);
    {
        // The inner block closes the store before SQLite opens the same file directly.
        runtime::KeyValueStore store(file);
        store.setInt("Coins", 4200);
        ASSERT_TRUE(store.save());
    }
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    // Only the version number in the database header is raised; the saved coins stay as they were.
    // That number alone has to make the program refuse the store.
    ASSERT_EQ(sqlite3_exec(db, "PRAGMA user_version=2", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
    // Snapshot of every file by name, taken after the database is closed. An unreadable file is
    // noted as "?" here but read as "gone" later, so a failure on both sides cannot pass as equal.
    std::map<std::string, std::string> before;
    for (const auto& entry : fs::directory_iterator(data))
        before[entry.path().filename().string()] = runtime::files::readText(entry.path()).valueOr("?");

    const Finished run = runProgram("--headless --frames 5 --data-dir " + data.string(), dir.path());
    EXPECT_EQ(run.status, runtime::kNewerStoreExitCode);
    // The log's lines go to stderr as well; the program's own word is its last line.
    ASSERT_FALSE(run.errorLines.empty());
    const std::string& said = run.errorLines.back();
    // rfind with position 0 tests whether the line starts with the prefix.
    EXPECT_EQ(said.rfind("sudoku: ", 0), 0u) << said;
    EXPECT_NE(said.find("newer version"), std::string::npos) << said;
    EXPECT_NE(said.find("untouched"), std::string::npos) << said;
    // Every file the newer game left is as it was, and nothing was set aside.
    for (const auto& [name, bytes] : before)
        EXPECT_EQ(runtime::files::readText(data / name).valueOr("gone"), bytes) << name;
    // The other direction of the comparison: a backup or renamed copy would show up as a new name.
    // Only the log and the lock file may be added by the refused run.
    for (const auto& entry : fs::directory_iterator(data)) {
        const std::string name = entry.path().filename().string();
        EXPECT_TRUE(before.count(name) || name == "log.txt" || name == runtime::FolderLock::fileIn(data).filename())
            << name;
    }
}

}  // namespace
