/*
 * Drives a KeyValueStore against real files in temporary folders and checks both what the store
 * answers and what reached the disk. Changes are set in memory, pushed out by a commit, a save, an
 * engine step or the destructor, and then checked by reopening the file or by reading a copy of it
 * through plain SQLite. Copies are needed because an open store keeps its file to itself. Failures
 * are staged with damaged files, removed permissions, a file size limit and a killed child
 * process. Children made by fork report through exit codes or a pipe, since their test assertions
 * would not reach the parent.
 */
#include <gtest/gtest.h>

#include <signal.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "runtime/core/Component.h"
#include "runtime/core/Engine.h"
#include "runtime/core/GameObject.h"
#include "runtime/io/Files.h"
#include "runtime/log/Log.h"
#include "runtime/store/KeyValueStore.h"
#include "tests/support/ErrorLog.h"
#include "tests/support/TempDir.h"

namespace {

using runtime::KeyValueStore;
using testsupport::TempDir;
using testsupport::ErrorLog;
namespace files = runtime::files;

// Runs SQL on a file through a connection of its own, outside the store.
void runSql(const std::filesystem::path& file, const char* sql) {
    sqlite3* db = nullptr;
    // Opening creates the file when it is absent, which the case with another program's database
    // relies on. A failed ASSERT here leaves only this helper; the calling test goes on.
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    char* error = nullptr;
    const int rc = sqlite3_exec(db, sql, nullptr, nullptr, &error);
    EXPECT_EQ(rc, SQLITE_OK) << (error ? error : "");
    // The message is null after a successful run, and sqlite3_free accepts null.
    sqlite3_free(error);
    sqlite3_close(db);
}

// A copy of a store's files as they stand on the disk (a store in use keeps its file to
// itself), in a folder that lives as long as the copy.
struct DiskCopy {
    // Declared before file, because members are initialised in declaration order and file is built
    // from this folder.
    TempDir dir{"store-copy"};
    std::filesystem::path file;
    explicit DiskCopy(const std::filesystem::path& live) : file(dir / "prefs.db") {
        // Committed rows may exist only in the write-ahead log, so the main file alone could look
        // out of date. SQLite finds the log by the database's name plus "-wal", so both copies
        // must keep matching names.
        for (const char* suffix : {"", "-wal"}) {
            std::filesystem::path from = live, to = file;
            from += suffix;
            to += suffix;
            std::error_code ec;
            // A missing log is normal and skipped. A copy error is swallowed here and shows up
            // later, when the reader cannot get its value.
            if (std::filesystem::exists(from)) std::filesystem::copy_file(from, to, ec);
        }
    }
};

// Counts the rows committed to disk, not those still pending in the store. The result is -1 when
// the table cannot be read, so 0 means a readable table without rows.
int countRows(const std::filesystem::path& live) {
    const DiskCopy copy(live);
    const std::filesystem::path& file = copy.file;
    sqlite3* db = nullptr;
    // Read-only mode also stops SQLite from creating a missing file, so absence gives -1 and not
    // an empty database.
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) return -1;
    sqlite3_stmt* stmt = nullptr;
    int count = -1;
    if (sqlite3_prepare_v2(db, "SELECT count(*) FROM prefs", -1, &stmt, nullptr) == SQLITE_OK && sqlite3_step(stmt) == SQLITE_ROW)
        count = sqlite3_column_int(stmt, 0);
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    return count;
}

TEST(KeyValueStore, ValuesOfEachKindAndTheirDefaults) {
    TempDir dir;
    KeyValueStore store(KeyValueStore::fileIn(dir.path()));
    EXPECT_TRUE(store.isPersistent());
    EXPECT_EQ(KeyValueStore::current(), &store);
    {
        // While both stores live, the one opened last is the current one; when it ends, the outer
        // store must become current again.
        KeyValueStore inner(dir / "inner.db");
        EXPECT_EQ(KeyValueStore::current(), &inner);
    }
    EXPECT_EQ(KeyValueStore::current(), &store);
    store.setInt("Theme_Key", 2);
    store.setFloat("Volume", 0.75f);
    store.setString("SAVEDATA_KEY", "{\"id\":1}");

    EXPECT_EQ(store.getInt("Theme_Key", -1), 2);
    // Exact comparison works because 0.75 has an exact binary form, so a trip through a wider
    // floating type would not change it.
    EXPECT_EQ(store.getFloat("Volume", -1), 0.75f);
    EXPECT_EQ(store.getString("SAVEDATA_KEY", "NODATA"), "{\"id\":1}");
    // Absent keys and keys of another kind give the caller's default.
    EXPECT_EQ(store.getInt("absent", 7), 7);
    EXPECT_EQ(store.getString("absent", "NODATA"), "NODATA");
    EXPECT_EQ(store.getInt("Volume", 7), 7);
    EXPECT_EQ(store.getFloat("Theme_Key", 1.5f), 1.5f);
    EXPECT_EQ(store.getString("Theme_Key", "x"), "x");
    EXPECT_EQ(store.getInt("SAVEDATA_KEY", 3), 3);

    // A new kind replaces the old value.
    store.setString("Theme_Key", "night");
    // The caller's -1 comes back, not the earlier 2: the old number must not survive beside the
    // new text.
    EXPECT_EQ(store.getInt("Theme_Key", -1), -1);
    EXPECT_EQ(store.getString("Theme_Key"), "night");

    EXPECT_TRUE(store.hasKey("Volume"));
    store.deleteKey("Volume");
    // Deleting a key that does not exist has to be harmless.
    store.deleteKey("never there");
    EXPECT_FALSE(store.hasKey("Volume"));
    EXPECT_EQ(store.getFloat("Volume", 9), 9);
}

// Follows the number of rows on disk around each commit: 0 while three changes wait, 3 after the
// commit, still 3 while a deletion waits, then 2.
TEST(KeyValueStore, ChangesReachTheFileOnlyAtTheFrameCommitAndSurviveReopening) {
    TempDir dir;
    const auto file = dir / "prefs.db";
    {
        KeyValueStore store(file);
        store.setInt("a", 1);
        store.setInt("b", 2);
        store.setString("c", "three");
        EXPECT_TRUE(store.hasPendingChanges());
        // The answer is 0 and not -1, so opening the store has already put the table on disk while
        // the three values are still in memory.
        EXPECT_EQ(countRows(file), 0);
        ASSERT_TRUE(store.commitFrame());
        EXPECT_FALSE(store.hasPendingChanges());
        EXPECT_EQ(countRows(file), 3);

        store.deleteKey("a");
        store.setInt("b", 20);
        EXPECT_EQ(countRows(file), 3);
        ASSERT_TRUE(store.commitFrame());
        // One row went with "a", and the new value of "b" replaced its row without adding one: 3 -
        // 1 = 2.
        EXPECT_EQ(countRows(file), 2);
        EXPECT_TRUE(store.commitFrame());  // nothing pending

        store.setFloat("d", -2.5f);  // committed by the destructor
    }
    // Can only find "d" if the destructor above wrote it, as no commit was called after it was
    // set.
    KeyValueStore again(file);
    EXPECT_FALSE(again.hasKey("a"));
    EXPECT_EQ(again.getInt("b"), 20);
    EXPECT_EQ(again.getString("c"), "three");
    EXPECT_EQ(again.getFloat("d"), -2.5f);
    EXPECT_FALSE(again.setAside().has_value());
}

// The watcher sees each transaction that writes: before it and, with the rows already in the
// file, after it; a commit with nothing pending is no transaction.
TEST(KeyValueStore, TheCommitWatcherIsToldAroundEveryWritingTransaction) {
    TempDir dir;
    const auto file = dir / "prefs.db";
    KeyValueStore store(file);
    std::vector<std::string> seen;
    // Counting from a copy inside the callback shows what is on disk at that very moment, so
    // "after" must not be sent until the transaction is complete.
    store.setCommitWatcher([&](bool committed) {
        seen.push_back((committed ? "after " : "before ") + std::to_string(countRows(file)));
    });
    store.setInt("a", 1);
    ASSERT_TRUE(store.commitFrame());
    EXPECT_TRUE(store.commitFrame());
    store.setInt("b", 2);
    ASSERT_TRUE(store.save());
    // The first commit takes the rows from 0 to 1, the second has nothing to write and stays
    // silent, and save takes them from 1 to 2 with a single pair of calls.
    EXPECT_EQ(seen, (std::vector<std::string>{"before 0", "after 1", "before 1", "after 2"}));
}

TEST(KeyValueStore, DeleteAllThenNewValuesInOneFrame) {
    TempDir dir;
    const auto file = dir / "prefs.db";
    {
        KeyValueStore store(file);
        for (int i = 0; i < 10; ++i) store.setInt("k" + std::to_string(i), i);
        ASSERT_TRUE(store.commitFrame());
        // The clearing and the two new values fall into one commit. The clearing has to take
        // effect first, or it would wipe out the new "k3" as well.
        store.deleteAll();
        EXPECT_FALSE(store.hasKey("k3"));
        store.setInt("k3", 33);
        store.setString("fresh", "yes");
        ASSERT_TRUE(store.commitFrame());
    }
    KeyValueStore again(file);
    EXPECT_FALSE(again.hasKey("k0"));
    EXPECT_EQ(again.getInt("k3"), 33);
    EXPECT_EQ(again.getString("fresh"), "yes");
    // Only "k3" and "fresh" remain; the other nine of the ten old rows are gone from the file, not
    // just hidden in memory.
    EXPECT_EQ(countRows(file), 2);
}

TEST(KeyValueStore, KeysAndTextsAreStoredAsTheyAre) {
    TempDir dir;
    const auto file = dir / "prefs.db";
    // Keys that break if they are pasted into SQL, treated as zero-terminated or cut at some
    // length. The one with a zero byte needs its explicit length of 10, since building it from a
    // plain literal would stop after "nul".
    const std::vector<std::string> keys = {
        "'; DROP TABLE prefs; --", "\"quoted\"", "", "GAME_CONFIG_IS_FIRST_LOGIN59372", "\xe6\x95\xb0\xe7\x8b\xac",
        std::string("nul\0inside", 10), std::string(2000, 'k'),
    };
    {
        KeyValueStore store(file);
        // The index at the end makes each value different, so two keys that got mixed up would
        // show.
        for (std::size_t i = 0; i < keys.size(); ++i) store.setString(keys[i], keys[i] + "|" + std::to_string(i));
        ASSERT_TRUE(store.commitFrame());
    }
    KeyValueStore again(file);
    for (std::size_t i = 0; i < keys.size(); ++i) EXPECT_EQ(again.getString(keys[i]), keys[i] + "|" + std::to_string(i));
    // Seven keys must give seven rows; a key cut short or merged with another would lower the
    // count.
    EXPECT_EQ(countRows(file), static_cast<int>(keys.size()));
}

// A child process commits one frame and reports through a pipe, then the parent kills it and opens
// what it left behind.
TEST(KeyValueStore, ACommittedFrameSurvivesTheProcessBeingKilled) {
    TempDir dir;
    const auto file = dir / "prefs.db";
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::close(ready[0]);
        runtime::Engine engine;
        KeyValueStore store(file);
        store.attachTo(engine);
        store.setInt("GUIDE_SELECTED_KEY", 1);
        store.setFloat("score", 812.5f);
        store.setString("SAVEDATA_KEY", "{\"id\":42}");
        // The commit under test comes from the engine's step through attachTo; the child does not
        // call commitFrame itself.
        engine.step(0.016);
        // The next frame's change is not committed when the process dies.
        store.setInt("uncommitted", 1);
        const char byte = 'k';
        // Sent only after the step and the uncommitted change, so the parent's kill cannot come
        // too early.
        if (::write(ready[1], &byte, 1) != 1) ::_exit(3);
        // Keeps the child here until it is killed. Leaving this block would run the store's
        // destructor, which commits what is pending, and would carry on with the parent's half of
        // the test.
        for (;;) ::pause();
    }
    ::close(ready[1]);
    char byte = 0;
    // Blocks until the child is ready. As the parent has closed its own writing end, a child that
    // dies early makes this return 0 instead of waiting forever.
    ASSERT_EQ(::read(ready[0], &byte, 1), 1);
    ::close(ready[0]);
    // SIGKILL cannot be caught, so no destructor or other cleanup runs in the child.
    ASSERT_EQ(::kill(child, SIGKILL), 0);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // Confirms that the child died from the signal and did not leave by its own _exit(3).
    ASSERT_TRUE(WIFSIGNALED(status));

    ErrorLog log;
    KeyValueStore store(file);
    // Recovering the log of a killed run is ordinary work and must not be logged as an error.
    EXPECT_TRUE(log.lines().empty());
    EXPECT_EQ(store.getInt("GUIDE_SELECTED_KEY"), 1);
    EXPECT_EQ(store.getFloat("score"), 812.5f);
    EXPECT_EQ(store.getString("SAVEDATA_KEY"), "{\"id\":42}");
    EXPECT_FALSE(store.hasKey("uncommitted"));
}

// Unlike a frame commit, which may leave its rows in the log, save has to move them into the main
// file before it returns.
TEST(KeyValueStore, SaveLeavesEverythingInTheMainFile) {
    TempDir dir;
    const auto file = dir / "prefs.db";
    KeyValueStore store(file);
    store.setString("ConfNewVersionDataKey", "Clean_3_5,Plant_-1_-1,");
    ASSERT_TRUE(store.save());
    // A copy of the main file alone, without the write-ahead log, already holds the value.
    ASSERT_TRUE(files::createFolders(dir / "copy").ok());
    std::filesystem::copy_file(file, dir / "copy" / "prefs.db");
    KeyValueStore copy(dir / "copy" / "prefs.db");
    EXPECT_EQ(copy.getString("ConfNewVersionDataKey"), "Clean_3_5,Plant_-1_-1,");
}

// One way to spoil a store's file; make is given the path and puts something unusable there before
// the store opens it.
struct BadFile {
    const char* name;
    std::function<void(const std::filesystem::path&)> make;
};

// Runs each kind of bad file through the same steps: open, find the old file under its new name
// with its content intact, use the fresh store, reopen it.
TEST(KeyValueStore, AnUnusableFileIsKeptAsideAndAFreshStoreWorks) {
    const BadFile cases[] = {
        {"garbage bytes",
         [](const auto& f) {
             std::string junk;
             // A fixed pattern, so each run sees the same bytes: 0, then 239, then 222 and so on.
             for (int i = 0; i < 8192; ++i) junk += static_cast<char>((i * 7919) & 0xff);
             ASSERT_TRUE(files::writeText(f, junk).ok());
         }},
        {"cut header", [](const auto& f) { ASSERT_TRUE(files::writeText(f, std::string("SQLite format 3\0\x10", 18)).ok()); }},
        {"another program's database",
         [](const auto& f) { runSql(f, "CREATE TABLE scores(name TEXT, points INTEGER); INSERT INTO scores VALUES('x', 1);"); }},
        {"ours, wrong table",
         [](const auto& f) {
             { KeyValueStore store(f); }
             // The inner braces above close the store first, because it does not share its file
             // with another connection while open.
             runSql(f, "DROP TABLE prefs; CREATE TABLE prefs(name TEXT);");
         }},
        {"damaged pages",
         [](const auto& f) {
             {
                 // The 400 values of 100 characters spread the table over several pages, and
                 // closing the store puts them into the main file.
                 KeyValueStore store(f);
                 for (int i = 0; i < 400; ++i) store.setString("key" + std::to_string(i), std::string(100, 'v'));
             }
             auto bytes = files::readBytes(f);
             ASSERT_TRUE(bytes.ok());
             // Makes sure that the block overwritten next lies inside the file, with more data
             // after it.
             ASSERT_GT(bytes->size(), 4u * 4096);
             // Overwrites bytes 8192 to 12287 only. The header at the start stays valid, so the
             // damage cannot be found by looking at the first bytes.
             for (std::size_t i = 2 * 4096; i < 3 * 4096; ++i) (*bytes)[i] = static_cast<std::uint8_t>(i * 31);
             ASSERT_TRUE(files::writeBytes(f, *bytes).ok());
         }},
        {"a folder in its place", [](const auto& f) { ASSERT_TRUE(files::createFolders(f / "inside").ok()); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        const auto file = dir / "prefs.db";
        c.make(file);
        const bool folder = files::isFolder(file);
        // A folder has no bytes to compare; for that case the "inside" folder is looked for
        // instead.
        const auto before = folder ? runtime::Bytes{} : files::readBytes(file).valueOr({});

        ErrorLog log;
        {
            KeyValueStore store(file);
            EXPECT_TRUE(store.isPersistent());
            ASSERT_TRUE(store.setAside().has_value());
            const auto aside = *store.setAside();
            EXPECT_EQ(aside.parent_path(), file.parent_path());
            // With a start position of 0, rfind can match only at the very beginning, so this is a
            // test for the prefix.
            EXPECT_EQ(aside.filename().string().rfind("prefs.db.broken-", 0), 0u) << aside;
            if (folder) {
                EXPECT_TRUE(files::exists(aside / "inside"));
            } else {
                EXPECT_EQ(files::readBytes(aside).valueOr({}), before);
            }
            ASSERT_FALSE(log.lines().empty());
            EXPECT_NE(log.lines()[0].find(file.string()), std::string::npos) << log.lines()[0];
            EXPECT_NE(log.lines()[0].find(aside.filename().string()), std::string::npos) << log.lines()[0];

            // The damaged store did hold "key1", so this shows that nothing of the old file leaks
            // into the fresh one.
            EXPECT_FALSE(store.hasKey("key1"));
            store.setInt("FIRST_GAME_KEY", 1);
            ASSERT_TRUE(store.commitFrame());
        }
        KeyValueStore again(file);
        EXPECT_EQ(again.getInt("FIRST_GAME_KEY"), 1);
        // The second opening must accept the fresh file as it is, without putting it aside again.
        EXPECT_FALSE(again.setAside().has_value());
    }
}

// SQLite itself takes a file of zero bytes for a new database, so the store has to notice this
// case on its own.
TEST(KeyValueStore, AnEmptyFileIsKeptAsideWithALogLineAndAFreshStoreStarts) {
    TempDir dir;
    const auto file = dir / "sub" / "prefs.db";
    ASSERT_TRUE(files::createFolders(file.parent_path()).ok());
    ASSERT_TRUE(files::writeText(file, "").ok());
    ErrorLog log;
    {
        KeyValueStore store(file);
        EXPECT_TRUE(store.isPersistent());
        ASSERT_TRUE(store.setAside().has_value());
        EXPECT_TRUE(files::exists(*store.setAside()));
        // Exactly one line is expected, and it must give both the reason and the new name of the
        // file.
        ASSERT_EQ(log.lines().size(), 1u);
        EXPECT_NE(log.lines()[0].find("empty"), std::string::npos) << log.lines()[0];
        EXPECT_NE(log.lines()[0].find(store.setAside()->filename().string()), std::string::npos) << log.lines()[0];
        store.setInt("FIRST_GAME_KEY", 1);
    }
    // The fresh store is a store of ours: reopened, it is kept and read without a word.
    log.clear();
    {
        KeyValueStore again(file);
        EXPECT_EQ(again.getInt("FIRST_GAME_KEY"), 1);
        EXPECT_FALSE(again.setAside().has_value());
    }
    EXPECT_TRUE(log.lines().empty());

    // Its folder is made when missing.
    KeyValueStore deeper(dir / "a" / "b" / "prefs.db");
    EXPECT_TRUE(deeper.isPersistent());
    // A file that was never there is an ordinary first start, so nothing is put aside.
    EXPECT_FALSE(deeper.setAside().has_value());
}

// Makes writes to folders this test made read-only fail even for root, whose file access
// ignores permission bits: the effective user becomes "nobody" until the end of the scope.
struct AsAnotherUser {
    // True only when the switch succeeded, so the destructor does not try to go back from a change
    // that never happened.
    bool changed = false;
    AsAnotherUser() {
        // Only the effective user changes; the real user stays root, which is what allows the way
        // back. For an ordinary user nothing is done, as permission bits already bind it.
        if (geteuid() == 0) changed = seteuid(65534) == 0;
    }
    ~AsAnotherUser() {
        if (changed) {
            // Must succeed, since the rest of the test needs the old rights to make the folder
            // writable again.
            EXPECT_EQ(seteuid(0), 0);
        }
    }
};

// Opens a store whose folder and files are read-only, once after a clean exit and once with values
// left in the log, and checks that values can be read while nothing on disk changes.
TEST(KeyValueStore, AFolderThatCannotBeWrittenStillShowsTheSavedValuesAndLosesNothing) {
    for (const bool afterAKill : {false, true}) {
        SCOPED_TRACE(afterAKill ? "file and its log as a killed run left them" : "file after a clean exit");
        TempDir dir;
        // Lets the other user pass through the temporary folder to reach the data folder inside
        // it.
        std::filesystem::permissions(dir.path(), std::filesystem::perms::all, std::filesystem::perm_options::add);
        const auto folder = dir / "data";
        ASSERT_TRUE(files::createFolders(folder).ok());
        const auto file = KeyValueStore::fileIn(folder);
        if (afterAKill) {
            // The values sit in the write-ahead log, not yet copied into the main file.
            const pid_t child = fork();
            if (child == 0) {
                KeyValueStore store(file);
                store.setInt("LEVEL", 7);
                store.setString("GAME", "saved board");
                store.commitFrame();
                _exit(0);  // no destructor: no checkpoint
            }
            int status = 0;
            // Waiting ensures that the files are final before they are recorded. If the child
            // failed to write, the check for LEVEL below would notice.
            ASSERT_EQ(waitpid(child, &status, 0), child);
        } else {
            KeyValueStore store(file);
            store.setInt("LEVEL", 7);
            store.setString("GAME", "saved board");
        }
        // The state to compare with at the end: the path and bytes of each entry in the folder.
        std::vector<std::pair<std::filesystem::path, runtime::Bytes>> before;
        for (const auto& entry : std::filesystem::directory_iterator(folder))
            before.emplace_back(entry.path(), files::readBytes(entry.path()).valueOr({}));
        // Without write permission on the folder no file can be created, renamed or removed in it;
        // the files' own permissions, set next, stop changes to their content.
        std::filesystem::permissions(folder, std::filesystem::perms::owner_write | std::filesystem::perms::group_write |
                                                 std::filesystem::perms::others_write,
                                     std::filesystem::perm_options::remove);
        for (const auto& [path, bytes] : before)
            std::filesystem::permissions(path, std::filesystem::perms::owner_read | std::filesystem::perms::group_read |
                                                   std::filesystem::perms::others_read);

        ErrorLog log;
        {
            AsAnotherUser nobody;
            // If the process is still root here, the permission bits would not hold it back and
            // the checks would prove nothing.
            if (geteuid() == 0) GTEST_SKIP() << "root cannot take another user's rights here";
            KeyValueStore store(file);
            EXPECT_FALSE(store.isPersistent());
            EXPECT_TRUE(store.isReadOnly());
            EXPECT_FALSE(store.setAside().has_value());
            EXPECT_EQ(store.getInt("LEVEL"), 7);
            EXPECT_EQ(store.getString("GAME"), "saved board");
            // Play goes on in memory; nothing complains frame after frame.
            store.setInt("LEVEL", 8);
            // In this state a commit counts as successful although it writes nothing, so the
            // game's frame loop sees no error.
            EXPECT_TRUE(store.commitFrame());
            EXPECT_TRUE(store.commitFrame());
            EXPECT_EQ(store.getInt("LEVEL"), 8);
        }
        // One line for the whole session, in spite of a changed value and two commits.
        ASSERT_EQ(log.lines().size(), 1u);
        EXPECT_NE(log.lines()[0].find("cannot be saved"), std::string::npos) << log.lines()[0];

        // The files are as they were: nothing put aside, nothing rewritten.
        std::size_t entries = 0;
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            ++entries;
            (void)entry;
        }
        // The count catches added or removed files, and the comparison of bytes after it catches
        // changed ones.
        EXPECT_EQ(entries, before.size());
        for (const auto& [path, bytes] : before) EXPECT_EQ(files::readBytes(path).valueOr({}), bytes) << path;
        std::filesystem::permissions(folder, std::filesystem::perms::owner_all, std::filesystem::perm_options::add);
        for (const auto& [path, bytes] : before)
            std::filesystem::permissions(path, std::filesystem::perms::owner_write, std::filesystem::perm_options::add);
        KeyValueStore writable(file);
        EXPECT_TRUE(writable.isPersistent());
        // The saved 7 and not 8: the value set while the folder was read-only lived in memory
        // only.
        EXPECT_EQ(writable.getInt("LEVEL"), 7);
    }
}

// A child runs into a file size limit, keeps its change, and writes it once the limit is lifted;
// the parent then checks the file.
TEST(KeyValueStore, AFailedCommitIsReportedAndRetried) {
    TempDir dir;
    const auto file = dir / "prefs.db";
    {
        KeyValueStore store(file);
        store.setInt("before", 1);
        ASSERT_TRUE(store.save());
    }
    // The child cannot grow files past their size at the time of the limit, as on a full disk.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::signal(SIGXFSZ, SIG_IGN);
        runtime::log::setQuiet(true);
        int errors = 0;
        // Counts error lines, so the child can tell that the failure was logged once and not at
        // each retry.
        const int id = runtime::log::addObserver([&](runtime::LogLevel level, std::string_view) {
            if (level == runtime::LogLevel::Error) ++errors;
        });
        KeyValueStore store(file);
        // Each check leaves with its own code from 10 to 17, so the status seen by the parent
        // names the step that failed.
        if (errors != 0) ::_exit(10);
        // With a soft limit of 0 and SIGXFSZ ignored, writes to files fail with an error instead
        // of ending the process. The hard limit stays open so that the soft one can be raised
        // again.
        rlimit tight{0, RLIM_INFINITY};
        ::setrlimit(RLIMIT_FSIZE, &tight);
        store.setString("big", std::string(200000, 'x'));
        if (store.commitFrame()) ::_exit(11);
        // The refused change must stay pending, because the later commit sends it without setting
        // it again.
        if (!store.hasPendingChanges()) ::_exit(12);
        if (errors != 1) ::_exit(13);
        if (store.commitFrame()) ::_exit(14);
        if (errors != 1) ::_exit(15);  // the same fault again is not logged again
        if (store.getString("big").size() != 200000) ::_exit(16);
        rlimit open{RLIM_INFINITY, RLIM_INFINITY};
        ::setrlimit(RLIMIT_FSIZE, &open);
        if (!store.commitFrame()) ::_exit(17);
        // The _exit that follows skips the store's destructor, so "big" can only be in the file
        // because the last commit wrote it.
        runtime::log::removeObserver(id);
        ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_EQ(WEXITSTATUS(status), 0);
    KeyValueStore store(file);
    EXPECT_EQ(store.getInt("before"), 1);
    EXPECT_EQ(store.getString("big").size(), 200000u);
    EXPECT_FALSE(store.setAside().has_value());
}

}  // namespace

namespace {

// Writes a value from inside the frame, or when the application pauses or quits.
class Writer : public runtime::Component {
public:
    explicit Writer(KeyValueStore& store) : store_(store) {}
    // Reads the last count back from the store, so the number on disk tells how many frames were
    // updated and committed.
    void update() override { store_.setInt("frames", store_.getInt("frames") + 1); }
    void onApplicationPause(bool paused) override { store_.setInt("paused", paused ? 1 : 0); }
    void onApplicationQuit() override { store_.setString("quit", "yes"); }

private:
    // Not owned; the store has to be alive whenever the engine calls one of these hooks.
    KeyValueStore& store_;
};

// Reads one committed number from a copy of the files. A missing key and a failed read both give
// -1, so tested values must differ from it.
int readInt(const std::filesystem::path& live, const char* key) {
    const DiskCopy copy(live);
    const std::filesystem::path& file = copy.file;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) return -1;
    sqlite3_stmt* stmt = nullptr;
    int value = -1;
    if (sqlite3_prepare_v2(db, "SELECT value FROM prefs WHERE key=?1", -1, &stmt, nullptr) == SQLITE_OK) {
        // Binding keeps the key out of the SQL text. SQLITE_STATIC means SQLite makes no copy, so
        // key must stay valid until the statement has run.
        sqlite3_bind_text(stmt, 1, key, -1, SQLITE_STATIC);
        if (sqlite3_step(stmt) == SQLITE_ROW) value = sqlite3_column_int(stmt, 0);
    }
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    return value;
}

TEST(KeyValueStoreOnTheEngine, CommitsAtEachFrameEndAndSavesOnPauseAndQuit) {
    TempDir dir;
    const auto file = dir / "prefs.db";
    runtime::Engine engine;
    KeyValueStore store(file);
    store.attachTo(engine);
    engine.scene().createObject("writer")->addComponent<Writer>(store);

    engine.step(0.016);
    EXPECT_FALSE(store.hasPendingChanges());
    // The component's update and the commit belong to the same step, with the commit after it;
    // otherwise the file would lag a frame behind.
    EXPECT_EQ(readInt(file, "frames"), 1);
    engine.step(0.016);
    EXPECT_EQ(readInt(file, "frames"), 2);

    // Pausing writes at once, without waiting for a frame, and leaves it in the main file.
    engine.setApplicationPaused(true);
    EXPECT_FALSE(store.hasPendingChanges());
    EXPECT_EQ(readInt(file, "paused"), 1);
    ASSERT_TRUE(files::createFolders(dir / "copy").ok());
    std::filesystem::copy_file(file, dir / "copy" / "prefs.db");
    // This folder holds no log, so the value must have come from the main file.
    EXPECT_EQ(readInt(dir / "copy" / "prefs.db", "paused"), 1);

    engine.applicationQuit();
    EXPECT_FALSE(store.hasPendingChanges());
    ASSERT_TRUE(files::createFolders(dir / "after-quit").ok());
    std::filesystem::copy_file(file, dir / "after-quit" / "prefs.db");
    // The value is set during the quit itself, so the store has to save after the components were
    // told.
    EXPECT_EQ(KeyValueStore(dir / "after-quit" / "prefs.db").getString("quit"), "yes");

    // Detached, frames no longer commit.
    store.detach();
    store.setInt("late", 5);
    engine.step(0.016);
    EXPECT_TRUE(store.hasPendingChanges());
    // Read while the store is still open, because its destructor would commit what is pending.
    EXPECT_EQ(readInt(file, "late"), -1);
}

}  // namespace

namespace {

// The parent of the wanted path is a regular file, so no folder can be made there and the store
// has nowhere to write.
TEST(KeyValueStore, WithNoUsableFileItRunsInMemoryAndSaysSo) {
    TempDir dir;
    ASSERT_TRUE(files::writeText(dir / "plain", "a file, not a folder").ok());
    ErrorLog log;
    KeyValueStore store(dir / "plain" / "prefs.db");
    EXPECT_FALSE(store.isPersistent());
    ASSERT_FALSE(log.lines().empty());
    // Looks at the last line, since others about the failed opening may come before it.
    EXPECT_NE(log.lines().back().find("memory"), std::string::npos) << log.lines().back();
    store.setInt("LANGUAGE_SET", 3);
    EXPECT_TRUE(store.commitFrame());
    EXPECT_TRUE(store.save());
    EXPECT_EQ(store.getInt("LANGUAGE_SET"), 3);
    // The file in the way is not the store's own and must be neither moved nor changed.
    EXPECT_EQ(*files::readText(dir / "plain"), "a file, not a folder");
}

}  // namespace

namespace {

TEST(KeyValueStore, AFileDamagedWhileInUseIsKeptAsideAndEverythingHeldIsWrittenAfresh) {
    TempDir dir;
    const auto file = dir / "prefs.db";
    // Larger than the connection's page cache, so that the next commit has to read the damage.
    constexpr int kKeys = 20000;
    {
        ErrorLog log;
        KeyValueStore store(file);
        for (int i = 0; i < kKeys; ++i) store.setString("k" + std::to_string(i), std::string(150, 'v'));
        // Moves everything into the main file, so that the junk hits all of it and no good pages
        // are left waiting in the log.
        ASSERT_TRUE(store.save());

        const std::string junk(static_cast<std::size_t>(std::filesystem::file_size(file)), '\x5a');
        // Opened for update, which overwrites in place: the store's connection still has this same
        // file open, and its length does not change.
        FILE* f = std::fopen(file.c_str(), "r+b");
        ASSERT_NE(f, nullptr);
        ASSERT_EQ(std::fwrite(junk.data(), 1, junk.size(), f), junk.size());
        std::fclose(f);

        // Touches 207 keys (0, 97, 194, up to 19982) spread over the whole table, so the commit
        // has to visit many damaged pages.
        for (int i = 0; i < kKeys; i += 97) store.setInt("k" + std::to_string(i), i);
        // The same call that meets the damage has to recover from it and still report success.
        EXPECT_TRUE(store.commitFrame());
        ASSERT_TRUE(store.setAside().has_value());
        EXPECT_TRUE(store.isPersistent());
        EXPECT_EQ(files::readText(*store.setAside()).valueOr(""), junk);
        ASSERT_FALSE(log.lines().empty());
        EXPECT_NE(log.lines()[0].find("kept it as"), std::string::npos) << log.lines()[0];
    }
    ErrorLog log;
    KeyValueStore again(file);
    EXPECT_TRUE(log.lines().empty());
    EXPECT_EQ(again.getInt("k97"), 97);
    // "k1" was not among the changed keys, so its value can only come from what the store held in
    // memory.
    EXPECT_EQ(again.getString("k1"), std::string(150, 'v'));
    // All 20000 rows are back, not just the 207 that were pending at the commit.
    EXPECT_EQ(countRows(file), kKeys);
}

}  // namespace
