#include "ads/PromoWiring.h"

#include "ads/MgrRate.h"
#include "ads/PopRate.h"
#include "analytics/CrashHandler.h"
#include "play/popups/CorePlayLinks.h"
#include "ui/framework/UIManager.h"

namespace sudoku {

void WirePromoServices() {
    CrashHandler::Instance().Enable();
    auto fill = [](auto& slot, auto value) {
        if (!slot) slot = value;
    };
    fill(AroundGameServices::RateAccepts, [](const SudokuGame* finished) { return MgrRate::Instance().ShouldShowRate(finished); });
    fill(AroundGameServices::OpenRate, [](std::function<void()> closed) {
        PopRate::onClosed = closed;
        if (!UIManager::Instance().OpenPop<PopRate>()) {
            PopRate::onClosed = nullptr;
            if (closed) closed();
        }
    });
}

void ResetPromoServices() { PopRate::onClosed = nullptr; }

}  // namespace sudoku
