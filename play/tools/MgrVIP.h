#pragma once
// Whether the player holds an active subscription. The flag comes from the subscription
// service at every start (nothing is stored here); listeners hear of every change, also a
// change to the value it already had.
#include <functional>
#include <string>

#include "play/common/SingletonHolder.h"
#include "runtime/event/MulticastEvent.h"

namespace sudoku {

struct VIPCost {
    std::string PerWeekCost, PerMonthCost, PerYearCost;
    float PerWeekCostf = 0, PerMonthCostf = 0, PerYearCostf = 0;
};
struct ConfigVIP {
    VIPCost America{"1.49", "3.99", "19.99", 1.49f, 3.99f, 19.99f};
    VIPCost Other{"1.49", "2.99", "17.99", 1.49f, 2.99f, 17.99f};
};

class MgrVIP : public SingletonHolder<MgrVIP> {
public:
    static constexpr const char* TypeName = "MgrVIP";

    // What the store's subscription service offers: its current state, and where it reports
    // changes. Until that service exists nobody is VIP.
    static inline std::function<bool()> subscriptionActive;
    static inline std::function<void(std::function<void(bool)>)> subscribeToService;
    // Hides the banner when the player becomes VIP.
    static inline std::function<void(bool)> setBannerShown;

    runtime::MulticastEvent<bool> OnVIPStateChange;
    ConfigVIP TheConfigVIP;

    void Init(std::function<void()> callback) override;
    bool VIP() const { return vip_; }
    void ApplyVIPState(bool vip);

private:
    friend class SingletonHolder<MgrVIP>;
    MgrVIP() = default;
    bool vip_ = false;
    bool subscribed_ = false;
};

}  // namespace sudoku
