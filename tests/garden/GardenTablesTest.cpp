// The garden tables: the shipped gardens, texts that are refused, members that are absent, a
// reload that updates the records the garden already holds, and the order of the shelves.
#include <gtest/gtest.h>

#include <limits>

#include <set>

#include "tests/garden/GardenFixture.h"

namespace sudoku::gardentest {
namespace {

using Tables = GardenFixture;

// Walks each shipped shelf and cross-checks the tables against one another: plants, items and
// cleans are looked up by shelf id, then compared with the offer order for that same shelf.
TEST_F(Tables, TheShippedTablesDescribeThreeGardensWhoseThingsAndBundlesAllExist) {
    loadShipped();
    ASSERT_GE(ConfShelf::Count(), 3);
    // The streamed message is evaluated only when the check fails, so front() is not reached while
    // the error list is empty.
    EXPECT_TRUE(h->errors().empty()) << h->errors().front();
    std::set<std::string> names;
    for (const ShelfPtr& shelf : ConfShelf::GetAllShelfs()) {
        SCOPED_TRACE(shelf->name);
        names.insert(shelf->name);
        // This has to be an ASSERT because the next line dereferences bundleShelf; a missing
        // bundle ends the whole test, leaving later shelves unchecked.
        ASSERT_TRUE(shelf->bundleBg && shelf->bundleShelf && shelf->bundlePreview);
        EXPECT_TRUE(runtime::files::exists(shelf->bundleShelf->_localPath)) << "every garden ships a copy";
        const auto plants = ConfPlant::GetShelfPlants(shelf->id);
        const auto* items = ConfShelfItems::GetShelfItems(shelf->id);
        ASSERT_NE(items, nullptr);
        const auto cleans = ConfClean::GetConfCleanList(shelf->id);
        EXPECT_GE(plants.size() + items->size() + cleans.size(), 3u) << "three gift boxes need three things";
        EXPECT_GE(shelf->plantPos.size(), ConfPlant::GetShelfIdxPlants(shelf->id)->size()) << "a position per place";
        for (const PlantPtr& p : plants) {
            ASSERT_TRUE(p->bundlePlant) << p->name;
            EXPECT_TRUE(runtime::files::exists(p->bundlePlant->_localPath)) << p->name;
            EXPECT_GT(p->sunShine, 0) << p->name;
        }
        // Every offered thing exists, and every thing but the video and coin variants is
        // offered once (those are chosen at their place).
        const auto* order = ConfGardenSort::getGardenSortList(shelf->id);
        ASSERT_NE(order, nullptr);
        std::size_t normal = 0;
        // The comparison adds 1 for a Normal plant and 0 for any other type, so two normal plants
        // and one variant count as 2.
        for (const PlantPtr& p : plants) normal += p->type == PlantType::Normal;
        EXPECT_EQ(order->size(), normal + items->size() + cleans.size());
        for (const SortPtr& s : *order) {
            // Plants, items and cleans have separate id maps, so an id means something only
            // together with its type; the type picks the map to search.
            const bool found = s->type == GardenThingType::Plant ? ConfPlant::dic.count(s->id)
                               : s->type == GardenThingType::Item ? ConfShelfItems::dic.count(s->id)
                                                                  : ConfClean::dic.count(s->id);
            EXPECT_TRUE(found) << s->id;
        }
    }
    // The set folds equal names together, so its size matches the shelf count only if no name
    // repeats.
    EXPECT_EQ(names.size(), static_cast<std::size_t>(ConfShelf::Count())) << "each garden has its own name";
    // The first garden ships with the game; the others are server bundles.
    EXPECT_EQ(BundleRegistry::Get(ConfShelf::GetShelf(0)->bgId)->isLocal, true);
}

// Loads one good plant at version 3, then feeds in texts that must be refused. Those that state a
// version say 9, so a version stored before the refusal would show up as 9 instead of 3.
TEST_F(Tables, RefusedTextsLeaveTheTableAsItWas) {
    ASSERT_TRUE(ConfPlant().InitConf(R"({"cVersion":3,"plants":[{"id":1,"sunshine":2}]})", nullptr));
    const PlantPtr kept = ConfPlant::GetPlant(1);
    struct Case {
        const char* what;
        std::string text;
        const char* logged;
    } cases[] = {
        {"empty text", "", nullptr},
        {"not JSON", "{plants:", "load conf is not a json"},
        {"no list", R"({"cVersion":9})", nullptr},
        {"empty list", R"({"cVersion":9,"plants":[]})", "ConfPlant count == 0:{\"cVersion\":9,\"plants\":[]}"},
        {"an id twice", R"({"cVersion":9,"plants":[{"id":1,"sunshine":7},{"id":1}]})", "appears twice"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Without this, a message logged by an earlier case could satisfy the hasError check of a
        // later one.
        h->clearErrors();
        int completions = 0;
        EXPECT_FALSE(ConfPlant().InitConf(c.text, [&] { ++completions; }));
        EXPECT_EQ(completions, 0);
        EXPECT_EQ(ConfPlant::cVersion, 3);
        ASSERT_EQ(ConfPlant::Count(), 1);
        EXPECT_EQ(ConfPlant::GetPlant(1), kept);
        // Guards the duplicate case: its first entry gives plant 1 a sunshine of 7, so applying
        // entries before the whole text is accepted would turn the 2 into 7.
        EXPECT_EQ(kept->sunShine, 2);
        // A null entry means the case makes no demand on the log, not that the log must stay
        // empty.
        if (c.logged) {
            EXPECT_TRUE(h->hasError(c.logged)) << c.logged;
        }
    }
    // The empty-list message quotes at most 50 characters of the text.
    h->clearErrors();
    // The text before the padding is 25 characters long, so a cut at 50 falls after 25 of the 80
    // x's, well inside the padding.
    const std::string longText = R"({"cVersion":9,"padding":")" + std::string(80, 'x') + R"(","plants":[]})";
    EXPECT_FALSE(ConfPlant().InitConf(longText, nullptr));
    EXPECT_TRUE(h->hasError("ConfPlant count == 0:" + longText.substr(0, 50)));
    // One character more than the limit must not be found; together with the check above this pins
    // the cut at exactly 50.
    EXPECT_FALSE(h->hasError(longText.substr(0, 51)));
}

TEST_F(Tables, AbsentMembersReadTheirDefaultsAndFieldsAreSplitAsWritten) {
    ASSERT_TRUE(ConfPlant().InitConf(R"({"cVersion":2,"plants":[{"id":5},{"id":6,"sunshine":2.9,"type":1}]})", nullptr));
    const PlantPtr bare = ConfPlant::GetPlant(5);
    EXPECT_EQ(bare->shelfId, 0);
    EXPECT_EQ(bare->idx, 0);
    EXPECT_EQ(bare->sunShine, 0);
    EXPECT_EQ(bare->type, PlantType::Normal);
    EXPECT_EQ(bare->name, "");
    EXPECT_EQ(bare->bundlePlant, nullptr);
    // The one sunshine member feeds two fields: 2.9 becomes 2 in the integer sunShine and stays
    // 2.9 in the float IAPprice.
    EXPECT_EQ(ConfPlant::GetPlant(6)->sunShine, 2) << "the whole part, cut toward zero";
    EXPECT_FLOAT_EQ(ConfPlant::GetPlant(6)->IAPprice, 2.9f);
    // Prices beyond an int's range are held at its ends.
    ASSERT_TRUE(ConfPlant().InitConf(R"({"cVersion":3,"plants":[{"id":7,"sunshine":7.7e19},{"id":8,"sunshine":-3e30}]})", nullptr));
    // 7.7e19 is too large even for a 64-bit integer, and converting an out-of-range floating value
    // to int is undefined in C++, so the limit must be applied before the conversion.
    EXPECT_EQ(ConfPlant::GetPlant(7)->sunShine, std::numeric_limits<int>::max());
    EXPECT_EQ(ConfPlant::GetPlant(8)->sunShine, std::numeric_limits<int>::min());
    ASSERT_TRUE(ConfShelfItems().InitConf(R"({"cVersion":2,"items":[{"id":9,"path":"a","price":1e25}]})", nullptr));
    EXPECT_EQ(ConfShelfItems::GetItem(9)->price, std::numeric_limits<int>::max());

    ASSERT_TRUE(ConfShelf().InitConf(R"({"cVersion":1,"shelfs":[{"id":4,"pos":"10,-20.5","plantPos":"1.5,2|3,4"}]})", nullptr));
    const ShelfPtr shelf = ConfShelf::GetShelf(4);
    EXPECT_EQ(shelf->pos, (Vec2f{10.0f, -20.5f}));
    // The text is split at the bar into points and then at the comma into x and y, so "1.5,2|3,4"
    // gives two points.
    EXPECT_EQ(shelf->plantPos, (std::vector<Vec2f>{{1.5f, 2.0f}, {3.0f, 4.0f}}));
    EXPECT_TRUE(h->hasError("Garden bundle config is wrong: 0|True|0|True")) << "no bundles for it";

    ASSERT_TRUE(ConfShelfItems().InitConf(R"({"cVersion":1,"items":[{"id":3,"name":"Bench","path":"a/b/c","price":4.5}]})", nullptr));
    // The record's name is the last part of the path, "c" from "a/b/c", while the name member of
    // the text goes to displayName.
    EXPECT_EQ(ConfShelfItems::GetItem(3)->name, "c");
    EXPECT_EQ(ConfShelfItems::GetItem(3)->displayName, "Bench");
    EXPECT_EQ(ConfShelfItems::GetItem(3)->price, 4);

    ASSERT_TRUE(ConfClean().InitConf(R"({"cVersion":1,"cleans":[{"id":8,"toolObject":"a||b","trashObject":"|x|"}]})", nullptr));
    // Empty pieces between bars are dropped: "a||b" gives two entries and "|x|" gives one.
    EXPECT_EQ(ConfClean::GetInfoClean(8)->animationObjectList, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(ConfClean::GetInfoClean(8)->hideObjectList, (std::vector<std::string>{"x"}));
    EXPECT_TRUE(ConfClean::GetInfoClean(8)->showObjectList.empty());
}

TEST_F(Tables, AReloadFromTheServerUpdatesTheRecordsTheGardenHolds) {
    ASSERT_TRUE(ConfPlant().InitConf(
        R"({"cVersion":1,"plants":[{"id":1,"shelf":0,"idx":0,"sunshine":2,"IAPid":"p1"},{"id":2,"shelf":0,"idx":1}]})",
        nullptr));
    const PlantPtr held = ConfPlant::GetPlant(1);
    // Neither the unlock nor onUse appears in the table text, so a reload that rebuilt the record
    // would lose both.
    held->Unlock();
    held->onUse = true;
    int raised = 0;
    // The delegate is named so that the same one can be removed again. It captures a local by
    // reference while onInitComplete belongs to the class, so it must be detached before the test
    // returns.
    auto counter = runtime::Delegate<void()>([&] { ++raised; });
    ConfPlant::onInitComplete += counter;
    // Plant 1 dearer and moved to shelf 3; plant 7 new; plant 2 gone from the text.
    ASSERT_TRUE(ConfPlant().InitConf(
        R"({"cVersion":2,"plants":[{"id":1,"shelf":3,"idx":2,"sunshine":5,"IAPid":"p9"},{"id":7,"shelf":3,"idx":2}]})",
        nullptr));
    ConfPlant::onInitComplete -= counter;
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(ConfPlant::cVersion, 2);
    EXPECT_EQ(ConfPlant::GetPlant(1), held) << "the same record, updated in place";
    EXPECT_EQ(held->sunShine, 5);
    EXPECT_EQ(held->shelfId, 3);
    EXPECT_TRUE(held->isUnlock);
    EXPECT_TRUE(held->onUse);
    EXPECT_EQ(held->IAPid, "p1") << "the store id stays";
    EXPECT_EQ(ConfPlant::Count(), 2) << "the id map is the new text's";
    EXPECT_EQ(ConfPlant::dic.count(2), 0u);
    // The shelf index keeps what it had: the moved plant is on both shelves, and the new
    // variant joined its place.
    ASSERT_NE(ConfPlant::GetShelfSamePlacePlants(0, 0), nullptr);
    EXPECT_EQ(ConfPlant::GetShelfSamePlacePlants(0, 0)->front(), held);
    ASSERT_NE(ConfPlant::GetShelfSamePlacePlants(3, 2), nullptr);
    // The two are plant 1, moved here by the reload, and plant 7, added by it.
    EXPECT_EQ(ConfPlant::GetShelfSamePlacePlants(3, 2)->size(), 2u);
}

// Ownership is put in the store before the model starts, and the tables arrive last. The test
// never calls Unlock itself, so the records must be unlocked during InitConf; ids 10 and 5 are not
// in the store and must stay locked.
TEST_F(Tables, NewRecordsTheModelAlreadyOwnsAreUnlockedAsTheyArrive) {
    store->setString(MgrGardenModel::PlantsKey, "9_1");
    store->setString(MgrGardenModel::ItemsKey, "4");
    startModel();
    ASSERT_TRUE(ConfPlant().InitConf(R"({"cVersion":1,"plants":[{"id":9},{"id":10}]})", nullptr));
    ASSERT_TRUE(ConfShelfItems().InitConf(R"({"cVersion":1,"items":[{"id":4},{"id":5}]})", nullptr));
    EXPECT_TRUE(ConfPlant::GetPlant(9)->isUnlock);
    EXPECT_FALSE(ConfPlant::GetPlant(10)->isUnlock);
    EXPECT_TRUE(ConfShelfItems::GetItem(4)->isUnlock);
    EXPECT_FALSE(ConfShelfItems::GetItem(5)->isUnlock);
}

TEST_F(Tables, ShelvesRunUnlockedInUnlockOrderThenLockedByPosition) {
    store->setString(MgrGardenModel::ShelfsKey, "3,1");
    MgrGardenModel& model = startModel();
    ASSERT_TRUE(ConfShelf().InitConf(R"({"cVersion":1,"shelfs":[{"id":2,"idx":2},{"id":1,"idx":1},{"id":3,"idx":3},{"id":4,"idx":0}]})", nullptr));
    EXPECT_EQ(model.GetUnlockedShelfIds(), (std::vector<int>{3, 1}));
    std::vector<int> sequence;
    for (const ShelfPtr& s : ConfShelf::infoShelvesSortList) sequence.push_back(s->id);
    // Stored order puts 3 before 1 although its idx is higher; the locked shelves follow by idx, 4
    // with 0 and then 2 with 2.
    EXPECT_EQ(sequence, (std::vector<int>{3, 1, 4, 2})) << "re-sorted when the table arrived";
    EXPECT_EQ(ConfShelf::GetNextShelf(1)->id, 4);
    // The argument is a shelf id, not a position: shelf 2 stands last, so nothing follows it.
    EXPECT_EQ(ConfShelf::GetNextShelf(2), nullptr);
    EXPECT_EQ(ConfShelf::GetShelfByIndex(5), nullptr);
    // Positions count from zero in the sorted sequence, so shelf 4 is at 2 even though its own idx
    // is 0.
    EXPECT_EQ(ConfShelf::GetRealIndexOfShelf(4), 2);
    EXPECT_EQ(ConfShelf::GetInfoShelvesBeforeIndex(2).size(), 2u);
    // An index past the end is cut to the list, giving all four shelves.
    EXPECT_EQ(ConfShelf::GetInfoShelvesBeforeIndex(9).size(), 4u);
}

TEST_F(Tables, TheOfferOrderUpdatesRepeatedEntriesAndKeepsUnknownKindsAsPlants) {
    ASSERT_TRUE(ConfGardenSort().InitConf(
        R"({"cVersion":1,"gardenSorts":[{"id":1,"idx":5,"shelf":0,"type":1},{"id":1,"idx":2,"shelf":0,"type":1},{"id":1,"idx":3,"shelf":0,"type":0},{"id":8,"idx":1,"shelf":0,"type":7}]})",
        nullptr));
    const auto* list = ConfGardenSort::getGardenSortList(0);
    ASSERT_NE(list, nullptr);
    // Four entries make three records because an entry is matched by id and type together: item 1
    // repeats, while plant 1 shares only the id.
    ASSERT_EQ(list->size(), 3u);
    // The list follows the text, not idx: this entry with idx 2 stands ahead of entry 8, whose idx
    // is 1.
    EXPECT_EQ((*list)[0]->idx, 2) << "the repeated item entry updated the first";
    EXPECT_EQ((*list)[1]->type, GardenThingType::Plant);
    // Type 7 matches no known kind, so the entry is kept as a plant and the error checked below is
    // logged.
    EXPECT_EQ((*list)[2]->type, GardenThingType::Plant);
    EXPECT_TRUE(h->hasError("Error In CreatSortInfo"));
}

}  // namespace
}  // namespace sudoku::gardentest
