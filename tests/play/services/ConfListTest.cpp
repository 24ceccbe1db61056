/*
 * Checks that MgrConfList reads its index, loads the files listed there and hands the two tables
 * to onTables once per start. Init only sets the loading going; the tests step frames until inited
 * turns true and then look at Text, the recorded tables and the logged errors. The first test uses
 * the packaged files, the others write a small Configs tree to a temporary folder and point
 * DataPaths at it before Init.
 */
#include <gtest/gtest.h>

#include "play/services/MgrConfList.h"
#include "runtime/io/DataPaths.h"
#include "runtime/io/Files.h"
#include "tests/net/NetFixture.h"

namespace sudoku {
namespace {

struct ConfListTest : nettest::NetFixture {
    testsupport::TempDir data;
    std::vector<std::pair<std::string, std::string>> tables;
    void write(const std::string& relative, const std::string& text) {
        // A failed ASSERT marks the test as failed but leaves only this helper, not the test that
        // called it.
        ASSERT_TRUE(runtime::files::createFolders((data.path() / relative).parent_path()));
        ASSERT_TRUE(runtime::files::writeText(data.path() / relative, text));
    }
    MgrConfList& list() {
        MgrConfList& l = MgrConfList::Instance();
        // Set on every call, so the recorder is in place before each Init, also after a restart.
        l.onTables = [this](const std::string& id, const std::string& prefix) { tables.emplace_back(id, prefix); };
        return l;
    }
    void useDataFolder() { runtime::DataPaths::current().setDataFolder(data.path()); }
};

TEST_F(ConfListTest, ThePackagedListLoadsEveryFileAndHandsTheTablesOnOnce) {
    list().Init(nullptr);
    EXPECT_FALSE(list().inited) << "ready only once the files are in";
    ASSERT_TRUE(stepUntil([&] { return list().inited; }));
    // Leaves time for a second hand-over to show up, if there were one.
    stepFor(0.1);
    ASSERT_EQ(tables.size(), 1u);
    EXPECT_TRUE(tables[0].first.starts_with("111000000|0"));
    EXPECT_TRUE(tables[0].second.starts_with("11100|0|0"));
    EXPECT_TRUE(h->errors().empty());
}

TEST_F(ConfListTest, EntriesAreNamedByTheirPartBeforeTheBarAndReadAllAtOnce) {
    useDataFolder();
    write("Configs/ConfList.json", R"({"AllConf":["Local/idTable|v2|x","Local/prefixTable","Local/extra"]})");
    write("Configs/Local/idTable.json", "ID");
    write("Configs/Local/prefixTable.json", "PREFIX");
    write("Configs/Local/extra.json", "{\"x\":1}");
    list().Init(nullptr);
    ASSERT_TRUE(stepUntil([&] { return list().inited; }));
    EXPECT_EQ(list().Text("Local/idTable").value_or(""), "ID");
    EXPECT_EQ(list().Text("Local/extra").value_or(""), "{\"x\":1}");
    // The whole entry is not a key; only the part before the first bar is.
    EXPECT_FALSE(list().Text("Local/idTable|v2|x"));
    ASSERT_EQ(tables.size(), 1u);
    // The contents are passed on as raw text: ID and PREFIX are not valid JSON and still arrive
    // unchanged.
    EXPECT_EQ(tables[0], (std::pair<std::string, std::string>{"ID", "PREFIX"}));
}

TEST_F(ConfListTest, MissingOrBrokenFilesAreLoggedAndStartUpStillGoesOn) {
    useDataFolder();
    struct Case {
        const char* what;
        const char* index;  // nullptr: no index file
        const char* logged;
    } cases[] = {
        {"no index", nullptr, "ConfList.json cannot be read"},
        {"empty index", "", "is empty or has no"},
        {"index without the list", R"({"Other":[]})", "is empty or has no"},
        {"listed file missing", R"({"AllConf":["Local/idTable","Local/none"]})", "none.json is missing or empty"},
        {"listed file empty", R"({"AllConf":["Local/idTable","Local/blank"]})", "blank.json is missing or empty"},
    };
    write("Configs/Local/idTable.json", "ID");
    write("Configs/Local/blank.json", "");
    for (const Case& c : cases) {
        // Removes the index of the case before, or the case without one would find it.
        std::filesystem::remove(data.path() / "Configs/ConfList.json");
        if (c.index) write("Configs/ConfList.json", c.index);
        useDataFolder();
        tables.clear();
        list().Init(nullptr);
        ASSERT_TRUE(stepUntil([&] { return list().inited; })) << c.what;
        EXPECT_TRUE(h->hasError(c.logged)) << c.what;
        EXPECT_EQ(tables.size(), 1u) << c.what << ": the tables still go out, with what arrived";
        restart();
    }
}

}  // namespace
}  // namespace sudoku
