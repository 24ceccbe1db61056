// The garden model as the player meets it: what a first start holds, how the stored keys read
// and are written, what buying, placing and cleaning change and announce, the next garden,
// the sunshine of won games, and the keys after the game's process ends.
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>

#include "tests/garden/GardenFixture.h"

namespace sudoku::gardentest {
namespace {

using Model = GardenFixture;

// The snapshot in keys() and the first-start check both walk this list, so a garden key left out
// of it could change without a test noticing.
const char* const AllKeys[] = {MgrGardenModel::SunshineKey, MgrGardenModel::ShelfsKey, MgrGardenModel::PlantsKey,
                               MgrGardenModel::ItemsKey, MgrGardenModel::CleansKey, GardenAttribution::KEY_GET_GARDENITEM};

// Snapshot of the garden's keys for comparing before and after. A missing key reads "<absent>", so
// it stays distinct from a key that holds an empty string.
std::map<std::string, std::string> keys(const runtime::KeyValueStore& s) {
    std::map<std::string, std::string> out;
    for (const char* k : AllKeys) out[k] = s.getString(k, "<absent>");
    const char* counter = GardenAttribution::KEY_GET_GARDENITEM;
    // The counter is stored as an integer, so its string reading is replaced by the integer one.
    // The hasKey guard leaves an absent counter as "<absent>" instead of turning it into "-1".
    if (s.hasKey(counter)) out[counter] = std::to_string(s.getInt(counter, -1));
    return out;
}

// The tables must be loaded before the model starts, because the offered thing is picked from
// them. The expected thing is read from the head of the sort list instead of being written as a
// literal, so a reordered table does not break the test.
TEST_F(Model, AFirstStartOwnsTheFirstGardenAndOffersItsFirstThing) {
    loadShipped();
    MgrGardenModel& m = startModel();
    EXPECT_EQ(m.sunShine, 0);
    EXPECT_EQ(m.allSunshine, 0);
    ASSERT_TRUE(m.curShelf);
    EXPECT_EQ(m.curShelf->id, 0);
    EXPECT_TRUE(m.curShelf->isUnlock);
    // The first garden is unlocked and yet the count is 0: the garden owned from the start is not
    // counted.
    EXPECT_EQ(m.GetUnlockedCount(), 0);
    ASSERT_NE(m.curThing, nullptr);
    const SortPtr first = ConfGardenSort::getGardenSortList(0)->front();
    EXPECT_EQ(m.curThing->Id(), first->id);
    EXPECT_EQ(m.curThing->GetThingType(), first->type);
    EXPECT_FALSE(m.IsGardenUnlocked());
    for (const char* k : AllKeys) {
        EXPECT_FALSE(store->hasKey(k)) << k << ": nothing written before a change";
    }
}

TEST_F(Model, StoredKeysReadAsWritten) {
    const std::string plants = R"({"cVersion":1,"plants":[{"id":7,"type":0},{"id":8,"type":1},{"id":9,"type":0}]})";
    // The plants format is "id_flag" pieces joined by commas. Without a flag the plant's type
    // decides: 7 is type 0 and is in use, 8 is type 1 and is not. In the last case empty pieces,
    // "x_1" and "_1" are dropped, while 12 is kept as an unlocked id although the table has no
    // such plant, so it has no inUse entry.
    struct Case {
        const char* stored;
        std::vector<int> unlocked;
        std::map<int, bool> inUse;
    } cases[] = {
        {"_,", {}, {}},
        {"7", {7}, {{7, true}}},
        {"8", {8}, {{8, false}}},
        {"7_0,8_1", {7, 8}, {{7, false}, {8, true}}},
        {",,9_1,,x_1,_1,12_0", {9, 12}, {{9, true}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        // Plants are reached through static tables, so each case first clears what the one before
        // left, then loads its table, and sets its key last. The key has to be there before
        // startModel(), which parses it.
        ResetGardenData();
        ASSERT_TRUE(ConfPlant().InitConf(plants, nullptr));
        store->setString(MgrGardenModel::PlantsKey, c.stored);
        MgrGardenModel& m = startModel();
        EXPECT_EQ(m.unlockPlantIds, c.unlocked);
        for (auto [id, use] : c.inUse) {
            EXPECT_TRUE(ConfPlant::GetPlant(id)->isUnlock) << id;
            EXPECT_EQ(ConfPlant::GetPlant(id)->onUse, use) << id;
        }
    }
    ResetGardenData();
    // The total earned stands before the bar and the amount left after it. In the lists below, the
    // second 2 of "0,2,2" is dropped and the trailing comma of "3,4," adds nothing.
    store->setString(MgrGardenModel::SunshineKey, "12|5");
    store->setString(MgrGardenModel::ShelfsKey, "0,2,2");
    store->setString(MgrGardenModel::ItemsKey, "3,4,");
    store->setString(MgrGardenModel::CleansKey, "6");
    MgrGardenModel& m = startModel();
    EXPECT_EQ(m.allSunshine, 12);
    EXPECT_EQ(m.sunShine, 5);
    EXPECT_EQ(m.unlockShelfIds, (std::vector<int>{0, 2}));
    EXPECT_EQ(m.unlockItemIds, (std::vector<int>{3, 4}));
    EXPECT_EQ(m.unlockCleanIds, (std::vector<int>{6}));
}

TEST_F(Model, SunshineCountsWhatWasEarnedAndWhatIsLeft) {
    loadShipped();
    MgrGardenModel& m = startModel();
    // Collects the amounts left as they are announced. 5 gives "5|5", +3 gives "8|8", -3 gives
    // "8|5", and adding 0 announces nothing, hence three messages for four calls.
    std::vector<int> told;
    GardenMessageCentre::instanve().AddListener(MessageId::OnSunshineChange,
                                                runtime::Delegate<void(int)>([&](int v) { told.push_back(v); }));
    m.SetSunshine(5);
    m.AddSunshine(3);
    m.AddSunshine(-3);
    m.AddSunshine(0);
    EXPECT_EQ(m.sunShine, 5);
    EXPECT_EQ(m.allSunshine, 8) << "spending never lowers the total earned";
    EXPECT_EQ(told, (std::vector<int>{5, 8, 5}));
    EXPECT_EQ(key(MgrGardenModel::SunshineKey), "8|5");
}

// Buys the offered thing the way the garden does: pay its price, then unlock it.
void buy(MgrGardenModel& m, IGardenThing* thing) {
    // Paying goes through AddSunshine with a negative amount, so the total earned stays as it is.
    // The balance is not checked here; the caller must have set enough sunshine first.
    m.AddSunshine(-thing->GetPrice());
    switch (thing->GetThingType()) {
        case GardenThingType::Plant: m.UnlockPlant(thing->Id()); break;
        case GardenThingType::Item: m.UnlockItem(thing->Id()); break;
        case GardenThingType::Clean: m.UnlockClean(thing->Id()); break;
    }
}

// The steps run in order on one model, so each expects the state left by those before it: the
// counter climbs from 1 to 5, and placing the daisy works only because the first step bought it.
TEST_F(Model, EachPurchaseChangesItsOwnKeyAndIsAnnouncedOnce) {
    loadShipped();
    setLifetimeWins(9);
    MgrGardenModel& m = startModel();
    m.SetSunshine(100);
    GardenAnalytics analytics;
    analytics.Init();
    const PlantPtr normal = ConfPlant::GetPlant(1);   // daisy, place 0
    const PlantPtr coin = ConfPlant::GetPlant(6);     // sunflower
    const ItemPtr item = ConfShelfItems::GetItem(50);
    const CleanPtr clean = ConfClean::GetInfoClean(80);
    ASSERT_TRUE(normal && coin && item && clean);
    // The event names depend on the type: a normal plant reports U_P_O and a coin plant U_P_C. A
    // retyped table row stops the test here, ahead of confusing event mismatches.
    ASSERT_EQ(normal->type, PlantType::Normal);
    ASSERT_EQ(coin->type, PlantType::Coin);

    // A key that is not named in changed must keep its value. That is how the table shows that a
    // second purchase of plant 6 alters nothing, while a second purchase of item 50 leaves the
    // items key alone but still moves the counter from 3 to 4.
    struct Step {
        const char* what;
        std::function<void()> act;
        std::map<std::string, std::string> changed;  // keys and their new values
        std::vector<std::string> analyticsEvents;
        std::vector<std::string> attributionEvents;
    } steps[] = {
        {"a normal plant", [&] { m.UnlockPlant(1); }, {{MgrGardenModel::PlantsKey, "1_0"}, {GardenAttribution::KEY_GET_GARDENITEM, "1"}},
         {"U_P", "U_P_O"}, {"G_GI_1"}},
        {"placing it", [&] { m.UsePlant(normal); }, {{MgrGardenModel::PlantsKey, "1_1"}}, {}, {}},
        {"a coin plant", [&] { m.UnlockPlant(6); }, {{MgrGardenModel::PlantsKey, "1_1,6_0"}, {GardenAttribution::KEY_GET_GARDENITEM, "2"}},
         {"U_P", "U_P_C"}, {"G_GI_2"}},
        {"the same plant again", [&] { m.UnlockPlant(6); }, {}, {}, {}},
        {"an item", [&] { m.UnlockItem(50); }, {{MgrGardenModel::ItemsKey, "50"}, {GardenAttribution::KEY_GET_GARDENITEM, "3"}},
         {"U_G_S"}, {"G_GI_3"}},
        {"the same item again", [&] { m.UnlockItem(50); }, {{GardenAttribution::KEY_GET_GARDENITEM, "4"}}, {}, {"G_GI_4"}},
        {"a clean spot", [&] { m.UnlockClean(80); }, {{MgrGardenModel::CleansKey, "80"}, {GardenAttribution::KEY_GET_GARDENITEM, "5"}},
         {"G_C"}, {"G_GI_5"}},
        {"a plant that does not exist", [&] { m.UnlockPlant(4242); }, {}, {}, {}},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        const auto before = keys(*store);
        // Cleared after the snapshot and just before the act, so the two event lists below hold
        // this step's events only.
        ShellAnalytics::recent.clear();
        s.act();
        auto expected = before;
        for (const auto& [k, v] : s.changed) expected[k] = v;
        EXPECT_EQ(keys(*store), expected);
        EXPECT_EQ(eventNames(false), s.analyticsEvents);
        EXPECT_EQ(eventNames(true), s.attributionEvents);
    }
    EXPECT_TRUE(normal->isUnlock && coin->isUnlock && item->isUnlock && clean->isUnlock);
    EXPECT_TRUE(normal->onUse);
    EXPECT_FALSE(coin->onUse) << "only a normal plant read without a flag is placed";
    // The placing event names the plant's place.
    ShellAnalytics::recent.clear();
    m.UnlockPlant(2);
    // recent holds both kinds of events together: the two plant events and the attribution event
    // of the counter make three, with the placing event last. Places count from 0, so the tulip's
    // idx is 1, next to the daisy's 0.
    ASSERT_EQ(ShellAnalytics::recent.size(), 3u);
    EXPECT_EQ(ShellAnalytics::recent[2].name, "U_P_O");
    EXPECT_EQ(ShellAnalytics::recent[2].params, (ShellAnalytics::Params{{"id", 2}, {"shelf", 0}, {"idx", 1}}));
    analytics.Dispose();
}

TEST_F(Model, PlacingAVariantTakesThePlaceFromTheOthers) {
    loadShipped();
    MgrGardenModel& m = startModel();
    const PlantPtr tulip = ConfPlant::GetPlant(2), gold = ConfPlant::GetPlant(3);
    // Two plants compete for a place only if they share its idx, so the test means something only
    // while the table keeps these two together. Both stay owned afterwards; just the flags swap,
    // giving "2_0,3_1".
    ASSERT_EQ(tulip->idx, gold->idx);
    m.UnlockPlant(2);
    m.UnlockPlant(3);
    m.UsePlant(tulip);
    m.UsePlant(gold);
    EXPECT_FALSE(tulip->onUse);
    EXPECT_TRUE(gold->onUse);
    EXPECT_EQ(key(MgrGardenModel::PlantsKey), "2_0,3_1");
}

TEST_F(Model, FinishingAGardenOpensTheNextAndTheLastThingFinishesAll) {
    loadShipped();
    setLifetimeWins(9);
    MgrGardenModel& m = startModel();
    m.SetSunshine(1000);
    int changes = 0;
    GardenMessageCentre::instanve().AddListener(MessageId::OnCurThingChange, runtime::Delegate<void()>([&] { ++changes; }));
    std::vector<int> opened;
    GardenMessageCentre::instanve().AddListener(MessageId::OnUnlockNextGarden,
                                                runtime::Delegate<void(int)>([&](int n) { opened.push_back(n); }));
    // A locked normal plant keeps the garden from being finished.
    m.TryUnlockNextShelf();
    EXPECT_EQ(m.curShelf->id, 0);
    int bought = 0;
    // The bound of 100 purchases ends the loop if the model never reports the last garden as
    // finished; the finishAllShelf check below then fails instead of the test hanging.
    while (m.curThing && !m.finishAllShelf && bought < 100) {
        // Taken before the purchase, because TryUnlockNextShelf() may move curShelf on. A move is
        // right only if the garden left behind is complete.
        const int shelfBefore = m.curShelf->id;
        buy(m, m.curThing);
        ++bought;
        m.TryUnlockNextShelf();
        if (m.curShelf->id != shelfBefore) {
            EXPECT_TRUE(m.IsShelfComplete(ConfShelf::GetShelf(shelfBefore)));
        }
        // The next round buys m.curThing, so it has to be chosen again after the purchase and
        // after a possible change of garden.
        m.UpdateCurThingByGardenSort();
    }
    EXPECT_TRUE(m.finishAllShelf);
    EXPECT_GT(changes, bought);
    // The message carries the garden's number counted from 1, while shelf ids count from 0:
    // opening ids 1 and 2 announces 2 and 3.
    EXPECT_EQ(opened, (std::vector<int>{2, 3}));
    EXPECT_EQ(m.unlockShelfIds, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(key(MgrGardenModel::ShelfsKey), "0,1,2");
    EXPECT_EQ(ShellAnalytics::Count("U_G_2"), 1);
    EXPECT_EQ(ShellAnalytics::Count("U_G_3"), 1);
    // Video and coin plants are not offered, so the gardens finish without them.
    EXPECT_FALSE(ConfPlant::GetPlant(3)->isUnlock);
    // The expected balance is worked out from the tables: 1000 less the price of each thing now
    // unlocked. Items keep their price in price, plants and clean spots in sunShine.
    EXPECT_EQ(m.sunShine, 1000 - [&] {
        int spent = 0;
        for (auto& [id, p] : ConfPlant::dic) spent += p->isUnlock ? p->sunShine : 0;
        for (auto& [id, i] : ConfShelfItems::dic) spent += i->isUnlock ? i->price : 0;
        for (auto& [id, c] : ConfClean::dic) spent += c->isUnlock ? c->sunShine : 0;
        return spent;
    }());
}

TEST_F(Model, WonGamesOpenTheGardenAtTheFifthAndEarnSunshineFromTheSixth) {
    loadShipped();
    MgrGardenModel& m = startModel();
    // The fifth win opens the garden but pays nothing; the sixth and seventh pay 1 each, so the
    // balance ends at 2. newUnlock stays true after the fifth because nothing here plays the
    // unlock animation. canInQueue follows the normal flag, also in a win that pays.
    struct Case {
        int wins;
        bool normal;
        int granted;
        bool newUnlock;
    } cases[] = {{1, true, 0, false}, {4, true, 0, false}, {5, true, 0, true}, {6, false, 1, true}, {7, true, 1, true}};
    int expectSun = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.wins);
        // The lifetime count already includes the win being rewarded, so it is set before the
        // reward is asked for.
        setLifetimeWins(c.wins);
        EXPECT_EQ(GardenRewardForWin(c.wins, c.normal), c.granted);
        expectSun += c.granted;
        EXPECT_EQ(m.sunShine, expectSun);
        EXPECT_EQ(m.isNewUnlock, c.newUnlock);
        EXPECT_EQ(m.canInQueue, c.normal);
        EXPECT_EQ(m.IsGardenUnlocked(), c.wins >= 5);
    }
}

TEST_F(Model, TheThingsCounterStartsFromWhatAPlayerAlreadyOwns) {
    // Two stored plants and one item give 3 when no count is stored. With two wins the garden is
    // still closed and the count starts at 0. A stored 40 is taken as it is, whatever is owned.
    struct Case {
        int wins;
        const char* storedCount;
        int expected;
    } cases[] = {{9, nullptr, 3}, {2, nullptr, 0}, {9, "40", 40}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.wins);
        ResetGardenData();
        // The purchase at the end of the case before wrote the counter, so it is deleted to give
        // the nullptr cases a store without it.
        store->deleteKey(GardenAttribution::KEY_GET_GARDENITEM);
        if (c.storedCount) store->setInt(GardenAttribution::KEY_GET_GARDENITEM, std::atoi(c.storedCount));
        store->setString(MgrGardenModel::PlantsKey, "1_1,2_0");
        store->setString(MgrGardenModel::ItemsKey, "50");
        loadShipped();
        setLifetimeWins(c.wins);
        MgrGardenModel& m = startModel();
        EXPECT_EQ(m.attribution.Value_GET_GARDENITEM, c.expected);
        EXPECT_EQ(store->hasKey(GardenAttribution::KEY_GET_GARDENITEM), c.storedCount != nullptr) << "not written yet";
        ShellAnalytics::recent.clear();
        m.UnlockClean(80);
        // The first purchase reports the starting value plus one: G_GI_4, G_GI_1 and G_GI_41 for
        // the three cases.
        EXPECT_EQ(eventNames(true), (std::vector<std::string>{"G_GI_" + std::to_string(c.expected + 1)}));
    }
}

TEST_F(Model, TheNextStartReadsTheGardenBack) {
    loadShipped();
    {
        // The block ends the use of this reference before restartGame(); after the restart the
        // model has to be fetched again.
        MgrGardenModel& m = startModel();
        m.SetSunshine(9);
        m.UnlockPlant(1);
        m.UsePlant(ConfPlant::GetPlant(1));
        m.UnlockItem(50);
        store->save();
    }
    restartGame();
    loadShipped();
    MgrGardenModel& m = startModel();
    EXPECT_EQ(m.sunShine, 9);
    EXPECT_TRUE(ConfPlant::GetPlant(1)->isUnlock);
    EXPECT_TRUE(ConfPlant::GetPlant(1)->onUse);
    EXPECT_TRUE(ConfShelfItems::GetItem(50)->isUnlock);
    EXPECT_EQ(m.curThing->Id(), ConfGardenSort::getGardenSortList(0)->front()->id) << "the clean spot is still offered";
}

}  // namespace
}  // namespace sudoku::gardentest
