// Coins: the total is saved on every change; coins still flying are in the total but not shown.
#include "store/MgrProp.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "runtime/store/KeyValueStore.h"
#include "tests/support/Harness.h"

namespace sudoku {
namespace {

constexpr const char* CoinKey = "PROP_SAVE_KEYCoin";

// Runs MgrProp on a bare harness and a key-value store, without the game. Tests seed the store
// before they first ask for the instance, as a player's earlier save would be there.
struct MgrPropTest : ::testing::Test {
    testsupport::Harness h;
    std::unique_ptr<runtime::KeyValueStore> store =
        std::make_unique<runtime::KeyValueStore>(runtime::KeyValueStore::fileIn(h.persistentDir()));
    std::vector<int> shown, changed;

    // This body runs before the members are destroyed, so MgrProp goes while the store and the
    // harness still exist.
    ~MgrPropTest() override { MgrProp::DestroyInstance(); }
    // Hands out the coin item and hooks up the two recorders on the first call. The check for an
    // empty event keeps later calls from adding them again, which would record one change twice.
    PropItem& coins() {
        PropItem& item = MgrProp::Instance().GetItem(PropType::Coin);
        if (item.OnForceUpdateItemCount.empty()) {
            item.OnForceUpdateItemCount.add([this](std::int32_t n) { shown.push_back(n); });
            item.OnChanged.add([this](std::int32_t n) { changed.push_back(n); });
        }
        return item;
    }
    // Commits the frame's writes, then reads back. The -1 tells a missing key from a stored 0.
    int stored() {
        store->commitFrame();
        return store->getInt(CoinKey, -1);
    }
};

TEST_F(MgrPropTest, ANewPlayerHasNoCoins) {
    EXPECT_EQ(MgrProp::Instance().GetCoin(), 0);
    EXPECT_EQ(MgrProp::Instance().GetShownCount(PropType::Coin), 0);
    EXPECT_FALSE(store->hasKey(CoinKey));
}

TEST_F(MgrPropTest, AnimatedGrantsAreSavedAtOnceAndShownWhenTheyArrive) {
    store->setInt(CoinKey, 50);
    coins().AddWithCache(100);
    EXPECT_EQ(coins().itemCount(), 150);
    EXPECT_EQ(stored(), 150);
    EXPECT_EQ(coins().Cache(), 100);
    EXPECT_EQ(coins().GetShownCount(), 50);
    EXPECT_TRUE(shown.empty());
    // UseCache and ForceUpdate together give one notice, and it carries the new count of 150, not
    // the 100 that arrived.
    coins().UseCache(100);
    coins().ForceUpdate();
    EXPECT_EQ(shown, std::vector<int>{150});
}

TEST_F(MgrPropTest, SpendingChargesOnlyWhatThePlayerHas) {
    store->setInt(CoinKey, 150);
    // 200 against 150 is refused as a whole: no partial charge and no notice. Spending exactly 150
    // is allowed, and both events then report the remaining 0.
    EXPECT_FALSE(MgrProp::Instance().Spend(PropType::Coin, 200));
    EXPECT_EQ(coins().itemCount(), 150);
    EXPECT_TRUE(shown.empty());
    EXPECT_TRUE(changed.empty());
    EXPECT_TRUE(MgrProp::Instance().Spend(PropType::Coin, 150));
    EXPECT_EQ(changed, std::vector<int>{0});
    EXPECT_EQ(shown, std::vector<int>{0});
    EXPECT_EQ(stored(), 0);
}

TEST_F(MgrPropTest, UsingMoreCacheThanThereIsIsReported) {
    coins().AddWithCache(10);
    coins().UseCache(30);
    ASSERT_FALSE(h.errors().empty());
    // The message names the amount asked for and the amount there was. It is searched for inside
    // the last error, so text around it does not matter.
    EXPECT_NE(h.errors().back().find("error Coin use cache:30 cache now:10"), std::string::npos);
}

TEST_F(MgrPropTest, AfterARestartTheGrantedCoinsAreShown) {
    coins().AddWithCache(40);
    store->commitFrame();
    // Dropping the instance stands for a restart. The new one reads the total of 40 but has no
    // cache, so nothing is held back from the shown count.
    MgrProp::DestroyInstance();
    EXPECT_EQ(MgrProp::Instance().GetShownCount(PropType::Coin), 40);
}

}  // namespace
}  // namespace sudoku
