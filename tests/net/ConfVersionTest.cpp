/*
 * Checks how the local, save and download version numbers kept for a name decide which copy is in
 * force, and how they survive as text. The first two tests work in memory, through the setters or
 * LoadFrom; the last writes to a store on disk, closes it and reads it back through a second store
 * on the same folder.
 */
#include <gtest/gtest.h>

#include "net/CtrConfVersion.h"
#include "runtime/store/KeyValueStore.h"
#include "tests/support/TempDir.h"

namespace sudoku {
namespace {

TEST(CtrConfVersion, TheNewestCopyWinsWithTiesToLocalThenSave) {
    struct Case {
        int local, save, download;
        ConfVersionState state;
        bool saveNewer;
    };
    // The state follows the highest of the three numbers, while saveNewer compares save with local
    // alone. So 3, 5, 7 gives download, yet the save still counts as newer because 5 > 3.
    const Case cases[] = {
        {3, -1, -1, ConfVersionState::local, false},   {3, 5, 5, ConfVersionState::save, true},
        {3, 5, 7, ConfVersionState::download, true},   {5, 5, -1, ConfVersionState::local, false},
        {5, 5, 5, ConfVersionState::local, false},     {-1, -1, 0, ConfVersionState::download, false},
        {2, 1, 4, ConfVersionState::download, false},
    };
    for (const Case& c : cases) {
        CtrConfVersion v;
        v.SetLocalVersion("Plant", c.local);
        v.SetSaveVersion("Plant", c.save);
        v.SetDownloadVersion("Plant", c.download);
        EXPECT_EQ(v.GetState("Plant"), c.state) << c.local << "/" << c.save << "/" << c.download;
        EXPECT_EQ(v.IsSaveNewer("Plant"), c.saveNewer) << c.local << "/" << c.save << "/" << c.download;
        const int top = std::max({c.local, c.save, c.download});
        EXPECT_TRUE(v.NeedDownload("Plant", top + 1));
        EXPECT_FALSE(v.NeedDownload("Plant", top));
    }
    // A name that was never set counts as local and asks for no download, even when version 100 is
    // offered.
    CtrConfVersion none;
    EXPECT_EQ(none.GetState("Never"), ConfVersionState::local);
    EXPECT_FALSE(none.NeedDownload("Never", 100));
    EXPECT_FALSE(none.IsSaveNewer("Never"));
}

TEST(CtrConfVersion, StoredTextsLoadAndDamagedItemsAreSkipped) {
    struct Case {
        const char* text;
        const char* reloaded;  // what the records write back
    };
    // An item is name_save_download and ends in a comma. Items with too few or too many fields, an
    // empty name or a bad number are dropped without harming their neighbours; a repeated name
    // keeps its later numbers.
    const Case cases[] = {
        {"Clean_3_5,Plant_-1_-1,", "Clean_3_5,Plant_-1_-1,"},
        {"Clean_3_5,,", "Clean_3_5,"},
        {"", ""},
        {"Clean_3,Plant_1_2,", "Plant_1_2,"},
        {"Clean_x_5,Shelf_2_2_2,_1_1,Plant_4_", ""},
        {"Clean_3_5,Clean_4_6,", "Clean_4_6,"},
    };
    for (const Case& c : cases) {
        CtrConfVersion v;
        v.LoadFrom(c.text);
        EXPECT_EQ(v.StoredText(), c.reloaded) << c.text;
    }
}

TEST(CtrConfVersion, SavedVersionsSurviveARestartAndLocalVersionsAreNotStored) {
    testsupport::TempDir dir;
    {
        runtime::KeyValueStore store(runtime::KeyValueStore::fileIn(dir.path()));
        CtrConfVersion v;
        v.SetLocalVersion("Clean", 3);
        v.SetSaveVersion("Clean", 4);
        v.SetDownloadVersion("Plant", 7);
        v.SaveVersions();
        // The local 3 is absent from the text, and a number that was never set is written as -1.
        EXPECT_EQ(store.getString(CtrConfVersion::StoreKey), "Clean_4_-1,Plant_-1_7,");
    }
    runtime::KeyValueStore store(runtime::KeyValueStore::fileIn(dir.path()));
    CtrConfVersion v;
    v.LoadVersions();
    // The local number has to be set again after loading; 2 is below the stored 7, so Plant stays
    // in the download state.
    v.SetLocalVersion("Plant", 2);
    ASSERT_NE(v.Find("Clean"), nullptr);
    EXPECT_EQ(v.Find("Clean")->LocalVersion(), -1);
    EXPECT_EQ(v.Find("Clean")->SaveVersion(), 4);
    EXPECT_EQ(v.GetState("Plant"), ConfVersionState::download);
    EXPECT_EQ(v.NamesInState(ConfVersionState::download), std::vector<std::string>{"Plant"});
    EXPECT_EQ(v.NamesInState(ConfVersionState::save), std::vector<std::string>{"Clean"});
}

}  // namespace
}  // namespace sudoku
