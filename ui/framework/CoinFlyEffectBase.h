#pragma once
// The common base of the coin flights: input stays blocked while coins fly, and the start
// sound is not repeated within a second.
#include <string>
#include <vector>

#include "runtime/core/Component.h"
#include "runtime/json/Record.h"

namespace sudoku {

class CoinFlyEffectBase : public runtime::Component {
public:
    // Each BeginFly must be matched by one EndFly, or input stays blocked.
    void BeginFly(bool withStartSound);
    void EndFly();
    static void SetObjectActive(runtime::GameObject* object, bool active);

    bool justPlayedFlyStartSound = false;
};

// The in-app store's answer to a product query.
struct SkuItem {
    std::string productId, title, desc, price, formatPrice, priceCurrencyCode, skuType;
    RUNTIME_RECORD(SkuItem, productId, title, desc, price, formatPrice, priceCurrencyCode, skuType)
};

struct ProductListRecord {
    std::vector<SkuItem> skuItems;
    std::vector<std::string> invalidIds;
    RUNTIME_RECORD(ProductListRecord, skuItems, invalidIds)
};

}  // namespace sudoku
