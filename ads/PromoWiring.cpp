/*
 * Connects the promotion and rating code to the hooks that other parts of the game call.
 * WirePromoServices fills empty slots with small lambdas that look up their target at the time of
 * the call, so the wiring can run before the promotion tool exists. The rating hooks work as a
 * pair: RateAccepts decides, and OpenRate opens the pop-up and passes on the callback that tells
 * the caller it has gone.
 */
#include "ads/PromoWiring.h"

#include "ads/BehavInAppPromotion.h"
#include "ads/ConfPromotion.h"
#include "ads/InAppPromotionMgr.h"
#include "ads/InAppPromotionTool.h"
#include "ads/MgrAdRules.h"
#include "ads/MgrRate.h"
#include "ads/PopRate.h"
#include "analytics/CrashHandler.h"
#include "play/popups/CorePlayLinks.h"
#include "runtime/core/GameObject.h"
#include "shell/StartupSteps.h"
#include "ui/framework/AppEvents.h"
#include "ui/framework/UIManager.h"
#ifdef SUDOKU_DEBUG_TOOLS
#include "analytics/debug/FrameDetectionScript.h"
#include "runtime/core/Engine.h"
#endif

namespace sudoku {

void WirePromoServices() {
    CrashHandler::Instance().Enable();
    // Since a filled slot is kept, calling WirePromoServices again does not replace anything set
    // earlier.
    auto fill = [](auto& slot, auto value) {
        if (!slot) slot = value;
    };
    // Every promotion creative gets its behaviour; the full-screen ones the closing kind.
    fill(AssetLoader::attachBehaviour, [](runtime::GameObject* copy, const PromotionApp& app, const PromotionAsset& asset) {
        BehavInAppPromotion* behav = copy->getComponent<BehavInAppPromotion>();
        if (!behav) {
            // The kind matters later: GetInterstitialAsync casts to
            // BehavInAppPromotionInterstitial and would hand out null for the plain one. A
            // behaviour already on the copy is kept, whatever its kind.
            if (asset.placement == static_cast<int>(PromotionAssetType::Interstitial))
                behav = copy->addComponent<BehavInAppPromotionInterstitial>();
            else
                behav = copy->addComponent<BehavInAppPromotion>();
        }
        behav->Init(app, asset);
    });
    bool listed = false;
    // Members are a list and not a slot, so the name is searched first; otherwise a second wiring
    // would register the manager twice.
    for (const auto& m : StartupSteps::extraMembers) listed |= m.name == "InAppPromotionMgr";
    if (!listed)
        StartupSteps::extraMembers.push_back(
            {StartupSteps::Slot::Services, "InAppPromotionMgr", [] { return &InAppPromotionStartup::Instance(); }});
    fill(MgrAdRules::showPromotionInterstitial, [](const std::string& placement, std::function<void()> close) {
        InAppPromotionTool* tool = InAppPromotionTool::Instance();
        return tool && tool->ShowInterstitial(placement, nullptr, std::move(close));
    });
#ifdef SUDOKU_DEBUG_TOOLS
    // The frame-rate overlay of the debug tools, over the interface once the game has started.
    AppEvents::GameStart += +[] {
        runtime::Engine* engine = runtime::Engine::current();
        // The search by name keeps a repeated game start from adding a second overlay.
        if (runtime::GameObject* ui = engine ? engine->scene().find("UIRoot") : nullptr)
            if (!ui->findChild("FrameDetection")) FrameDetectionScript::Create(ui);
    };
#endif
    fill(MgrAdRules::showPromotionBanner, [](bool shown) {
        InAppPromotionTool* tool = InAppPromotionTool::Instance();
        if (!tool) return;
        if (shown) tool->ShowBanner();
        else if (tool->BannerShowing()) tool->HideBanner();
    });
    fill(MgrAdRules::promotionBannerShowing, [] {
        const InAppPromotionTool* tool = InAppPromotionTool::Instance();
        // Only a creative on screen counts: without an app to promote the place stays empty.
        return tool && tool->BannerShowing() && tool->banner.get();
    });
    // Asking has a side effect: a yes already counts as a prompt, so this should be called once
    // per finished game and a yes followed by OpenRate.
    fill(AroundGameServices::RateAccepts, [](const SudokuGame* finished) { return MgrRate::Instance().ShouldShowRate(finished); });
    fill(AroundGameServices::OpenRate, [](std::function<void()> closed) {
        PopRate::onClosed = closed;
        // The callback is in place before the opening. If the pop-up does not open, nothing would
        // ever hide and report, so the slot is emptied and the callback runs at once, letting the
        // caller go on. That is why closed is copied above and not moved.
        if (!UIManager::Instance().OpenPop<PopRate>()) {
            PopRate::onClosed = nullptr;
            if (closed) closed();
        }
    });
}

void ResetPromoServices() {
    PopRate::onClosed = nullptr;
    AssetLoader::attachBehaviour = nullptr;
    ConfPromotion::Reset();
}

}  // namespace sudoku
