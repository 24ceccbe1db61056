/*
 * Runs the downloaded promotion creatives: finds their buttons by name, ties the clicks to the
 * component and reports showings and install clicks. Init has to come before Show, since the
 * reports and the install address are read from the app and asset it copies. The full-screen kind
 * adds a stop of game time to the base Show. Its close button and the back key both end in
 * ClosePromotionInterstitial, which hands control back through onClose.
 */
#include "ads/BehavInAppPromotion.h"

#include "ads/MgrInterstitial.h"
#include "analytics/AnalyticsLogger.h"
#include "net/ServerHosts.h"
#include "platform/AndroidPluginUtil.h"
#include "runtime/core/Engine.h"
#include "runtime/core/GameObject.h"
#include "runtime/input/EventSystem.h"
#include "runtime/log/Log.h"
#include "shell/FocusTracker.h"
#include "ui/framework/MgrInput.h"

namespace sudoku {

namespace {
// The creative's own layout decides where its buttons sit: searched at any depth.
runtime::GameObject* findDeep(runtime::GameObject* root, std::string_view name) {
    // Goes depth first with children in order, so a match deep inside the first child wins over a
    // second child of that name. The root itself is not tested.
    if (!root) return nullptr;
    for (std::size_t i = 0; i < root->childCount(); ++i) {
        runtime::GameObject* c = root->child(i);
        if (c->name() == name) return c;
        if (runtime::GameObject* below = findDeep(c, name)) return below;
    }
    return nullptr;
}
runtime::Handle<runtime::GameObject> childHandle(runtime::GameObject* root, const char* name) {
    runtime::GameObject* o = findDeep(root, name);
    return o ? o->handle() : runtime::Handle<runtime::GameObject>();
}
}  // namespace

void BehavInAppPromotion::Init(const PromotionApp& app, const PromotionAsset& a) {
    btnInstall = childHandle(gameObject(), "btnInstall");
    if (runtime::GameObject* btn = btnInstall.get()) {
        // The click holds a handle instead of this, so a click that comes after the component has
        // gone does nothing.
        runtime::Handle<BehavInAppPromotion> self(this);
        MgrInputForClick::Get(btn)->onClick = [self](runtime::GameObject*) {
            if (BehavInAppPromotion* live = self.get()) live->OnClickInstall();
        };
    }
    info = app;
    asset = a;
}

void BehavInAppPromotion::Show(bool visible) {
    gameObject()->setActive(visible);
    // Set before onShow or onHide runs, so both see the new state.
    showing = visible;
    if (!visible) {
        if (onHide) onHide();
        return;
    }
    if (onShow) onShow();
    AnalyticsLogger::LogEvent("C_IAPA", {{"placement", asset.placement}, {"name", asset.name}});
}

void BehavInAppPromotion::OnClickInstall() {
    // The address comes from downloaded configuration: only web pages are opened.
    if (ServerHosts::IsWebAddress(info.url)) {
        // Raised before the address opens, so the flag is already set when the game loses focus to
        // the browser.
        FocusTracker::BackFromLink = true;
        platform::AndroidPluginUtil::OpenUrl(info.url);
    } else {
        runtime::logError("Promotion: the install address \"{}\" of {} is not a web page; not opened",
                          runtime::log::outside(info.url), runtime::log::outside(info.packageName));
    }
    // Counts the click itself, so it is sent for a refused address too.
    AnalyticsLogger::LogEvent("S_IAPA", {{"placement", asset.placement}, {"name", asset.name}});
}

void BehavInAppPromotionInterstitial::Init(const PromotionApp& app, const PromotionAsset& a) {
    BehavInAppPromotion::Init(app, a);
    btnClose = childHandle(gameObject(), "btnClose");
    if (runtime::GameObject* btn = btnClose.get()) {
        runtime::Handle<BehavInAppPromotionInterstitial> self(this);
        MgrInputForClick::Get(btn)->onClick = [self](runtime::GameObject*) {
            if (BehavInAppPromotionInterstitial* live = self.get()) live->ClosePromotionInterstitial();
        };
    }
    gameObject()->setActive(false);
}

void BehavInAppPromotionInterstitial::update() {
    const runtime::EventSystem* events = runtime::EventSystem::current();
    if (showing && events && events->keyUp(runtime::kKeyEscape)) ClosePromotionInterstitial();
}

void BehavInAppPromotionInterstitial::Show(bool visible) {
    BehavInAppPromotion::Show(visible);
    // Hiding sets the timeScale field, 1 by default, and not the scale that was in force before
    // the showing.
    if (runtime::Engine* engine = runtime::Engine::current()) engine->time().setTimeScale(visible ? 0.0 : timeScale);
}

void BehavInAppPromotionInterstitial::ClosePromotionInterstitial() {
    // The shortest spacing between interstitials counts from this close too.
    ADInterstitialMgr::Instance().MarkCloseTime("");
    Show(false);
    if (onClose) {
        // Moved out and cleared before the call, so it runs once per assignment, and the callback
        // may set a new onClose without it being wiped afterwards.
        auto close = std::move(onClose);
        onClose = nullptr;
        close();
    }
}

}  // namespace sudoku
