// The date record, the store's product record and ids.
#include <gtest/gtest.h>

#include <string_view>

#include "shell/PlayerUtils.h"
#include "shell/StoreProductInfo.h"
#include "tests/support/Harness.h"

namespace sudoku {
namespace {

TEST(DateRecord, ALocalDateTimeTurnsBackToTheSameSecondWithMillisecondsDropped) {
    testsupport::Harness::Options o;
    // Five hours behind UTC, 23:59:58 on 31 December is already 04:59:58 on 1 January in UTC, so a
    // conversion that went through UTC would show another day, month and year.
    o.utcOffset = std::chrono::minutes(-5 * 60);
    testsupport::Harness h(o);
    h.setLocalTime(2026, 12, 31, 23, 59, 58);
    // The 750 ms stay inside second 58, so there is a fraction to drop and no other field moves.
    // The assertion below makes sure the clock really holds it.
    runtime::Clock::advance(std::chrono::milliseconds(750));
    const runtime::DateTime now = runtime::Clock::localNow();
    ASSERT_EQ(now.millisecond, 750);
    const MyDateDtime record = MyDateDtimeOf(now);
    EXPECT_EQ(runtime::json::toText(record), R"({"y":2026,"mo":12,"d":31,"h":23,"mi":59,"s":58})");
    runtime::DateTime expected = now;
    expected.millisecond = 0;
    EXPECT_EQ(ToDateTime(record), expected);
    // The six values unchanged, whatever they are.
    EXPECT_EQ(ToDateTime(MyDateDtime{2024, 2, 29, 0, 0, 1}).day, 29);
}

TEST(StoreProducts, TheProductRecordReadsAsItsLogLineAndTheIdListsKeepTheirOrder) {
    const StoreProductInfo p{"500_coin", "Coins", "500 coins", "0.99", "$0.99", "USD", "inapp"};
    // The text is compared whole, so the place of each colon counts, including the last label,
    // where it stands inside the bracket.
    EXPECT_EQ(p.ToString(),
              "[productId]:500_coin [title]:Coins [desc]:500 coins [price]:0.99 [formatPrice]:$0.99 "
              "[priceCurrencyCode]:USD [skuType:]inapp");
    // The view makes this a comparison of characters, whichever string type the list holds.
    EXPECT_EQ(std::string_view(StoreProductIds::subscription_id_list[0]), "vip_subscription_weekly");
    EXPECT_EQ(std::string_view(StoreProductIds::subscription_id_list[2]), "vip_subscription_yearly");
    EXPECT_EQ(std::string_view(StoreProductIds::consumable_id_list[0]), "500_coin");
    EXPECT_EQ(std::string_view(StoreProductIds::consumable_id_list[4]), "8500_coin");
    EXPECT_TRUE(StoreProductIds::nonConsumable_id_list.empty());
}

}  // namespace
}  // namespace sudoku
