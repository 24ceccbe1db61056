#include "shell/ServicesBootstrap.h"

#include <exception>

#include "play/services/MgrSaveGame.h"
#include "play/services/MgrSetting.h"
#include "play/start/MgrGuide.h"
#include "play/tools/MgrVIP.h"
#include "runtime/log/Log.h"
#include "runtime/util/TypeName.h"
#include "storage/MgrConfigStore.h"
#include "storage/MgrStatistics.h"
#include "store/CtrSubscription.h"
#include "store/MgrIAP.h"
#include "store/MgrProp.h"
#include "store/MgrTurnPlate.h"
#include "ui/animation/RewardToolOffer.h"

namespace sudoku {

namespace {
void start(SingletonBase& manager) {
    try {
        manager.Init(nullptr);
    } catch (const std::exception& e) {
        runtime::logError("ServicesBootstrap: {} failed to start: {}", runtime::typeNameOf(manager), e.what());
    }
}
}  // namespace

void ServicesBootstrap::Init(std::function<void()> callback) {
    SingletonBase::Init(std::move(callback));
    // The subscription state first: the purchase manager's answers and the VIP state read it,
    // so a subscriber is VIP again from the first frame of the next start.
    start(CtrSubscription::Instance());
    start(MgrIAP::Instance());
    start(MgrVIP::Instance());
    MgrProp::Instance();
    start(MgrConfigStore::Instance());
    start(MgrSetting::Instance());
    start(MgrStatistics::Instance());
    start(MgrGuide::Instance());
    start(MgrSaveGame::Instance());
    start(MgrTurnPlate::Instance());
    start(RewardToolOffer::Instance());
    initing = false;
    inited = true;
}

}  // namespace sudoku
