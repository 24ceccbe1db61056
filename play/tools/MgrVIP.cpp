#include "play/tools/MgrVIP.h"

namespace sudoku {

void MgrVIP::Init(std::function<void()> callback) {
    SingletonBase::Init(std::move(callback));
    TheConfigVIP = ConfigVIP{};
    const bool vip = subscriptionActive ? subscriptionActive() : false;
    if (subscribeToService && !subscribed_) {
        subscribed_ = true;
        subscribeToService([](bool on) { MgrVIP::Instance().ApplyVIPState(on); });
    }
    // Pages built before the start-up services ran have shown the state of no subscription.
    if (vip != vip_) ApplyVIPState(vip);
    inited = true;
}

void MgrVIP::ApplyVIPState(bool vip) {
    if (vip && setBannerShown) setBannerShown(false);
    vip_ = vip;
    OnVIPStateChange.raise(vip);
}

}  // namespace sudoku
