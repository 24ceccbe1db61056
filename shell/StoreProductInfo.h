#pragma once
// What the store knows of one product (filled by the in-app store), and the date record's
// conversions to and from a local date and time.
#include <string>

#include "engine/puzzle/GameCompleteInfo.h"
#include "runtime/time/Clock.h"

namespace sudoku {

struct StoreProductInfo {
    std::string productId, title, desc, price, formatPrice, priceCurrencyCode, skuType;

    // For the store's log lines.
    std::string ToString() const {
        return "[productId]:" + productId + " [title]:" + title + " [desc]:" + desc + " [price]:" + price +
               " [formatPrice]:" + formatPrice + " [priceCurrencyCode]:" + priceCurrencyCode + " [skuType:]" + skuType;
    }
};

// The six components of a local date and time; milliseconds are dropped.
inline MyDateDtime MyDateDtimeOf(const runtime::DateTime& t) {
    return MyDateDtime{t.year, t.month, t.day, t.hour, t.minute, t.second};
}

inline runtime::DateTime ToDateTime(const MyDateDtime& r) {
    return runtime::Clock::toLocal(runtime::Clock::fromLocal(r.y, r.mo, r.d, r.h, r.mi, r.s));
}

}  // namespace sudoku
