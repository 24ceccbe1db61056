// The store's file over time: stores of other versions, the size of its write-ahead log, a
// disk that fills up, and one user of the file at a time.
#include <gtest/gtest.h>

#include <sqlite3.h>

#include <filesystem>
#include <map>
#include <string>

#include "runtime/io/Files.h"
#include "runtime/log/Log.h"
#include "runtime/store/KeyValueStore.h"
#include "tests/support/ErrorLog.h"
#include "tests/support/FullDiskVfs.h"
#include "tests/support/TempDir.h"

namespace {

using runtime::KeyValueStore;
using testsupport::ErrorLog;
using testsupport::TempDir;
namespace fs = std::filesystem;

fs::path withSuffix(const fs::path& file, const char* suffix) {
    fs::path out = file;
    out += suffix;
    return out;
}

// Runs SQL through a connection of its own, with the store closed.
void runSql(const fs::path& file, const std::string& sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    char* error = nullptr;
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error), SQLITE_OK) << (error ? error : "");
    sqlite3_free(error);
    sqlite3_close(db);
}

// The first column of the first row, read with the store closed ("" when there is none).
std::string queryText(const fs::path& file, const char* sql) {
    sqlite3* db = nullptr;
    std::string out;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr) == SQLITE_OK && sqlite3_step(stmt) == SQLITE_ROW) {
            const auto* text = sqlite3_column_text(stmt, 0);
            out = text ? reinterpret_cast<const char*>(text) : "";
        }
        sqlite3_finalize(stmt);
    }
    sqlite3_close(db);
    return out;
}

// Every file of the folder and its bytes.
std::map<std::string, std::string> contents(const fs::path& folder) {
    std::map<std::string, std::string> out;
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.is_regular_file()) out[entry.path().filename().string()] = runtime::files::readText(entry.path()).valueOr("?");
    return out;
}

// A store with a few values, closed.
void makeStore(const fs::path& file) {
    KeyValueStore store(file);
    store.setInt("Coins", 1250);
    store.setString("SAVEDATA_KEY", "{\"id\":7}");
    store.setFloat("Volume", 0.5f);
    ASSERT_TRUE(store.save());
}

TEST(KeyValueStoreVersions, AnOlderStoreIsBroughtUpToDateWithItsValues) {
    struct Case {
        const char* name;
        const char* change;
    };
    const Case cases[] = {
        {"version 0", "PRAGMA user_version=0"},
        {"version 0 from before the application id", "PRAGMA user_version=0; PRAGMA application_id=0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        const fs::path file = dir / "prefs.db";
        makeStore(file);
        runSql(file, c.change);
        {
            ErrorLog log;
            KeyValueStore store(file);
            EXPECT_TRUE(log.lines().empty()) << log.lines().front();
            EXPECT_TRUE(store.isPersistent());
            EXPECT_FALSE(store.setAside());
            EXPECT_FALSE(store.newerVersion());
            EXPECT_EQ(store.getInt("Coins"), 1250);
            EXPECT_EQ(store.getString("SAVEDATA_KEY"), "{\"id\":7}");
            EXPECT_EQ(store.getFloat("Volume"), 0.5f);
            store.setInt("Coins", 1300);
        }
        for (const auto& [name, bytes] : contents(dir.path()))  // nothing set aside
            EXPECT_TRUE(name == "prefs.db" || name == "prefs.db-wal") << name;
        EXPECT_EQ(queryText(file, "PRAGMA user_version"), "1");
        EXPECT_EQ(queryText(file, "PRAGMA application_id"), std::to_string(0x53444b56));
        EXPECT_EQ(queryText(file, "SELECT value FROM prefs WHERE key='Coins'"), "1300");
    }
}

TEST(KeyValueStoreVersions, ANewerStoreIsLeftUntouchedAndSaysItsVersion) {
    TempDir dir;
    const fs::path file = dir / "prefs.db";
    makeStore(file);
    runSql(file, "PRAGMA user_version=2");
    // A later game may also have left changes in its log, not yet in the main file.
    {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(db,
                               "PRAGMA journal_mode=WAL; PRAGMA wal_autocheckpoint=0;"
                               "UPDATE prefs SET value=99 WHERE key='Coins'; PRAGMA user_version=3",
                               nullptr, nullptr, nullptr),
                  SQLITE_OK);
        // Copied while that game still has it open: the log holds the newest pages.
        ASSERT_TRUE(runtime::files::createFolders(dir / "later").ok());
        fs::copy_file(file, dir / "later" / "prefs.db");
        fs::copy_file(withSuffix(file, "-wal"), dir / "later" / "prefs.db-wal");
        sqlite3_close(db);
    }
    struct Case {
        const char* name;
        fs::path folder;
        int version;
    };
    const Case cases[] = {{"in the main file", dir.path(), 3}, {"in the log", dir / "later", 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path at = c.folder / "prefs.db";
        const auto before = contents(c.folder);
        {
            ErrorLog log;
            KeyValueStore store(at);
            ASSERT_TRUE(store.newerVersion());
            EXPECT_EQ(*store.newerVersion(), c.version);
            EXPECT_FALSE(store.isPersistent());
            EXPECT_FALSE(store.setAside());
            ASSERT_EQ(log.lines().size(), 1u);
            EXPECT_NE(log.lines()[0].find("newer version"), std::string::npos) << log.lines()[0];
            EXPECT_NE(log.lines()[0].find("untouched"), std::string::npos) << log.lines()[0];
            // Nothing of it is shown, and nothing written goes to it.
            EXPECT_FALSE(store.hasKey("Coins"));
            store.setInt("Coins", 5);
            EXPECT_TRUE(store.save());
        }
        EXPECT_EQ(contents(c.folder), before);
    }
}

TEST(KeyValueStoreFiles, TheLogStaysSmallAndTheFileIsTheStoresAlone) {
    TempDir dir;
    const fs::path file = dir / "prefs.db";
    KeyValueStore store(file);
    std::uintmax_t largestLog = 0;
    // A long game: every frame changes the board's record and a few counters.
    for (int frame = 0; frame < 3000; ++frame) {
        store.setString("SAVEDATA_KEY", std::string(2000 + frame % 500, static_cast<char>('a' + frame % 26)));
        store.setInt("frames", frame);
        store.setInt("counter" + std::to_string(frame % 40), frame);
        ASSERT_TRUE(store.commitFrame());
        std::error_code ec;
        largestLog = std::max(largestLog, fs::file_size(withSuffix(file, "-wal"), ec));
    }
    EXPECT_LE(largestLog, 600u * 1024u);
    EXPECT_LE(fs::file_size(file), 200u * 1024u);
    // No shared-memory file, and no other connection reads or writes under the store.
    EXPECT_FALSE(fs::exists(withSuffix(file, "-shm")));
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open_v2(file.c_str(), &other, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    EXPECT_NE(sqlite3_exec(other, "SELECT count(*) FROM prefs", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(other);
    EXPECT_EQ(store.getInt("frames"), 2999);
}

TEST(KeyValueStoreFiles, OnADiskThatFillsUpCommitsGoOnIntoTheRoomTheLogHas) {
    TempDir dir;
    const fs::path file = dir / "prefs.db";
    testsupport::FullDiskVfs disk;
    {
        ErrorLog log;
        KeyValueStore store(file);
        // A game under way: its records are in the main file.
        store.setString("SAVEDATA_KEY", std::string(1500, '-'));
        store.setInt("frames", -1);
        ASSERT_TRUE(store.save());
        for (int frame = 0; frame < 100; ++frame) {
            // The disk fills up during the game.
            if (frame == 10) disk.setFull(true);
            store.setString("SAVEDATA_KEY", std::string(1500, static_cast<char>('a' + frame % 26)));
            store.setInt("frames", frame);
            ASSERT_TRUE(store.commitFrame()) << "frame " << frame;
            ASSERT_EQ(store.writeState(), KeyValueStore::WriteState::Ok);
        }
        store.setInt("frames", 100);  // written as the store closes
        EXPECT_GT(disk.refused(), 0);  // the disk did refuse to grow the files
        EXPECT_TRUE(log.lines().empty()) << log.lines().front();
    }
    disk.setFull(false);
    KeyValueStore store(file);
    EXPECT_EQ(store.getInt("frames"), 100);
    EXPECT_EQ(store.getString("SAVEDATA_KEY"), std::string(1500, static_cast<char>('a' + 99 % 26)));
}

TEST(KeyValueStoreFiles, ACommitTheFullDiskRefusesIsSaidAsNoSpaceAndWrittenWhenSpaceReturns) {
    TempDir dir;
    const fs::path file = dir / "prefs.db";
    makeStore(file);
    testsupport::FullDiskVfs disk;
    {
        ErrorLog log;
        KeyValueStore store(file);
        disk.setFull(true);
        // More than any room the files have.
        store.setString("big", std::string(2'000'000, 'x'));
        EXPECT_FALSE(store.commitFrame());
        EXPECT_EQ(store.writeState(), KeyValueStore::WriteState::NoSpace);
        store.setInt("Coins", 1400);
        EXPECT_FALSE(store.commitFrame());
        EXPECT_EQ(store.getInt("Coins"), 1400);
        EXPECT_TRUE(store.hasPendingChanges());
        ASSERT_EQ(log.lines().size(), 1u);  // said once, not at every try
        EXPECT_NE(log.lines()[0].find("cannot write"), std::string::npos) << log.lines()[0];
        disk.setFull(false);
        EXPECT_TRUE(store.commitFrame());
        EXPECT_EQ(store.writeState(), KeyValueStore::WriteState::Ok);
    }
    KeyValueStore store(file);
    EXPECT_EQ(store.getInt("Coins"), 1400);
    EXPECT_EQ(store.getString("big").size(), 2'000'000u);
}

}  // namespace
