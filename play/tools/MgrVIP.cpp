#include "play/tools/MgrVIP.h"

namespace sudoku {

void MgrVIP::Init(std::function<void()> callback) {
    SingletonBase::Init(std::move(callback));
    TheConfigVIP = ConfigVIP{};
    vip_ = subscriptionActive ? subscriptionActive() : false;
    if (subscribeToService) subscribeToService([](bool vip) { MgrVIP::Instance().ApplyVIPState(vip); });
    inited = true;
}

void MgrVIP::ApplyVIPState(bool vip) {
    if (vip && setBannerShown) setBannerShown(false);
    vip_ = vip;
    OnVIPStateChange.raise(vip);
}

}  // namespace sudoku
