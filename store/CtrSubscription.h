#pragma once
// Whether the player holds a VIP subscription: one saved flag, turned on when a subscription
// purchase completes and aligned with the store's answer to each subscription query (the store
// names only subscriptions still within their period). Every change is announced.
#include "play/common/SingletonHolder.h"
#include "runtime/event/MulticastEvent.h"

namespace sudoku {

class CtrSubscription : public SingletonHolder<CtrSubscription> {
public:
    static constexpr const char* TypeName = "CtrSubscription";
    static constexpr const char* SubscriptionkKey = "CtrSubscription_SubscriptionkKey";

    void Init(std::function<void()> callback) override;
    bool isSubscribed() const { return subscribed_; }
    std::string GetCurSubscriptionProductId() const;

    runtime::MulticastEvent<bool> SubscriptionStateChanged;

    ~CtrSubscription() override;

private:
    friend class SingletonHolder<CtrSubscription>;
    CtrSubscription() = default;
    void CheckSubscription();
    void OnPurchaseFinished(std::string productId);
    void Set(bool on);
    bool subscribed_ = false;
    bool listening_ = false;
};

}  // namespace sudoku
