/*
 * Shows the current app's banner, interstitial and icon and keeps a handle to each loaded
 * creative. Creatives are requested from PromotionAssetDownloadMgr and arrive in callbacks; these
 * requests carry the appSerial_ of their time, and Keep destroys an answer whose serial is out of
 * date. When the manager announces another app, OnPromotionAppChanged raises the serial, removes
 * the old creatives and requests a new banner if one was wanted. Sprites are handed straight to
 * the caller and stay outside this scheme.
 */
#include "ads/InAppPromotionTool.h"

#include <algorithm>

#include "ads/BehavInAppPromotion.h"
#include "ads/ConfPromotion.h"
#include "ads/InAppPromotionMgr.h"
#include "ads/MgrAdCutscene.h"
#include "ads/PromotionAssetDownloadMgr.h"
#include "play/common/WaitUtil.h"
#include "runtime/core/GameObject.h"
#include "runtime/log/Log.h"
#include "screen/ScreenAdapter.h"

namespace sudoku {

void InAppPromotionTool::Init() {
    instance_ = this;
    runtime::GameObject* b = gameObject()->find("BannerParent");
    runtime::GameObject* i = gameObject()->find("InterstitialParent");
    bannerParent = b ? b->handle() : runtime::Handle<runtime::GameObject>();
    interstitialParent = i ? i->handle() : runtime::Handle<runtime::GameObject>();
    const float width = ScreenAdapter::CanvasWidth > 0 ? ScreenAdapter::CanvasWidth : 1080.0f;
    const float bannerHeight = ScreenAdapter::AdBannerHeight > 0 ? ScreenAdapter::AdBannerHeight : 150.0f;
    // The smaller ratio wins, so the banner fits in both directions: a canvas 1440 wide with a
    // banner height of 180 gives min(1.33, 1.2) = 1.2. With the fallback sizes the scale is 1.
    bannerScale = std::min(width / 1080.0f, bannerHeight / 150.0f);
    if (InAppPromotionMgr* mgr = InAppPromotionMgr::Instance())
        mgr->onPromotionAppChanged.add(runtime::Delegate<void()>::bind(this, &InAppPromotionTool::OnPromotionAppChanged));
}

void InAppPromotionTool::onDestroy() {
    if (InAppPromotionMgr* mgr = InAppPromotionMgr::Instance())
        mgr->onPromotionAppChanged.remove(runtime::Delegate<void()>::bind(this, &InAppPromotionTool::OnPromotionAppChanged));
    if (instance_ == this) instance_ = nullptr;
}

void InAppPromotionTool::Place(runtime::GameObject* creative, runtime::GameObject* parent, float scale) {
    if (!creative || !parent) return;
    // The parent comes first, since the scale and position set next are relative to it.
    creative->setParent(parent, false);
    creative->rectTransform().setLocalScale({scale, scale, 1});
    creative->rectTransform().setLocalPosition({0, 0, 0});
}

void InAppPromotionTool::ShowBanner() {
    // Records the wish even when no banner is loaded yet; OnBannerLoaded reads it when the
    // creative arrives.
    bannerShowing = true;
    if (runtime::GameObject* p = bannerParent.get()) p->setActive(true);
    if (BehavInAppPromotion* b = banner.get()) {
        b->Show(true);
        return;
    }
    RequestBanner();
}

void InAppPromotionTool::RequestBanner() {
    runtime::Handle<InAppPromotionTool> self(this);
    // Copied now and compared on arrival, which is how an answer for an earlier app is recognised.
    const int serial = appSerial_;
    if (PromotionAssetDownloadMgr* download = PromotionAssetDownloadMgr::Instance())
        download->GetBannerAsync([self, serial](BehavInAppPromotion* creative) {
            if (!Keep(self, serial, creative)) {
                // The answer of the app before: the current app's banner is asked for now,
                // since the loader refused it while this one was coming.
                InAppPromotionTool* me = self.get();
                // creative is only tested against null here, as Keep has already destroyed its
                // object. An empty answer does not lead to another request.
                if (me && creative && me->bannerShowing && !me->banner.get()) me->RequestBanner();
                return;
            }
            self->OnBannerLoaded(creative);
        });
}

// True means that the tool is alive and the app unchanged. It says nothing about creative, which
// may still be null, so callers test that themselves.
bool InAppPromotionTool::Keep(const runtime::Handle<InAppPromotionTool>& self, int serial, BehavInAppPromotion* creative) {
    InAppPromotionTool* me = self.get();
    if (me && serial == me->appSerial_) return true;
    // Made for a tool that is gone or for an app no longer current: nobody will show or
    // destroy it.
    if (creative) creative->gameObject()->destroy();
    return false;
}

void InAppPromotionTool::OnBannerLoaded(BehavInAppPromotion* creative) {
    if (!creative) return;
    banner = runtime::Handle<BehavInAppPromotion>(creative);
    Place(creative->gameObject(), bannerParent.get(), bannerScale);
    creative->gameObject()->rectTransform().setAnchoredPosition({0, 0});
    // A banner that arrives after it was hidden again waits out of sight.
    creative->Show(bannerShowing);
}

// The creative is kept, so the next ShowBanner can bring it back without a request; DestroyBanner
// is the one that drops it.
void InAppPromotionTool::HideBanner() {
    bannerShowing = false;
    if (runtime::GameObject* p = bannerParent.get()) p->setActive(false);
    if (BehavInAppPromotion* b = banner.get()) b->Show(false);
}

void InAppPromotionTool::DestroyBanner() {
    bannerShowing = false;
    if (BehavInAppPromotion* b = banner.get()) b->gameObject()->destroy();
    banner = {};
}

// False means that no creative was loaded: a load is started for a later call, and close is not
// called. True means that the showing has begun, though with a cut-scene the creative itself
// appears later.
bool InAppPromotionTool::ShowInterstitial(const std::string& placement, std::function<void()>, std::function<void()> close) {
    BehavInAppPromotionInterstitial* creative = interstitial.get();
    if (!creative) {
        LoadInterstitial();
        return false;
    }
    interstitialShowing = true;
    runtime::Handle<InAppPromotionTool> self(this);
    // Handles, because the lambda may run only after the cut-scene and a frame's wait, when the
    // tool or the creative can be gone.
    runtime::Handle<BehavInAppPromotionInterstitial> shown(creative);
    auto show = [self, shown, placement, close] {
        InAppPromotionTool* me = self.get();
        BehavInAppPromotionInterstitial* c = shown.get();
        // The creative is not yet marked as showing during the cut-scene, so a change of app can
        // destroy it there. The cut-scene is then taken down and close still runs, so the caller
        // can go on.
        if (!me || !c) {
            if (me) me->interstitialShowing = false;
            if (MgrAdCutscene::Exists()) MgrAdCutscene::Instance().HideCutscene();
            if (close) close();
            return;
        }
        c->onClose = [self, close] {
            if (MgrAdCutscene::Exists()) MgrAdCutscene::Instance().EndCutscene();
            if (close) close();
            // The flag falls after close has run, so code called from close still finds the
            // interstitial marked as showing.
            if (InAppPromotionTool* live = self.get()) live->interstitialShowing = false;
        };
        try {
            c->Show(true);
        } catch (const std::exception& e) {
            // A failed showing still answers the caller, who would otherwise wait for a close that
            // may not come.
            if (close) close();
            me->interstitialShowing = false;
            runtime::logError("Error in InAppPromotionTool ShowInterstitial \nadplace:{}\nerror:{}", placement, e.what());
        }
    };
    // The cut-scene's own end (its time scale back to 1) follows its entry callback; the
    // creative comes up a frame later, so it holds the game still.
    if (MgrAdCutscene::Exists())
        MgrAdCutscene::Instance().ShowAdCutscenes(placement, [show] { WaitUtil::Instance().WaitFrames(1, false, show); });
    else
        show();
    return true;
}

void InAppPromotionTool::LoadInterstitial() {
    if (interstitial.get()) return;
    runtime::Handle<InAppPromotionTool> self(this);
    const int serial = appSerial_;
    if (PromotionAssetDownloadMgr* download = PromotionAssetDownloadMgr::Instance())
        download->GetInterstitialAsync([self, serial](BehavInAppPromotionInterstitial* creative) {
            // Keep is tested first so that an outdated creative gets destroyed; an empty answer
            // for the current app just ends here.
            if (!Keep(self, serial, creative) || !creative) return;
            InAppPromotionTool* me = self.get();
            me->interstitial = runtime::Handle<BehavInAppPromotionInterstitial>(creative);
            Place(creative->gameObject(), me->interstitialParent.get(), 1.0f);
            creative->gameObject()->rectTransform().setAnchoredPosition({0, 0});
        });
}

void InAppPromotionTool::DestroyInterstitail() {
    BehavInAppPromotionInterstitial* c = interstitial.get();
    // A creative on screen is left alone; after a change of app, its removal is attached to
    // onClose instead.
    if (!c || c->showing) return;
    c->gameObject()->destroy();
    interstitial = {};
}

void InAppPromotionTool::ShowIcon(runtime::GameObject* parent, std::function<void()> onShow, std::function<void()> onHide) {
    if (BehavInAppPromotion* i = icon.get()) {
        // Replaced before Show, so this caller's onShow is the one that runs.
        i->onShow = std::move(onShow);
        i->onHide = std::move(onHide);
        i->Show(true);
        return;
    }
    // One load at a time: a call made meanwhile is dropped together with its callbacks.
    if (iconLoading) return;
    iconLoading = true;
    runtime::Handle<InAppPromotionTool> self(this);
    runtime::Handle<runtime::GameObject> where = parent ? parent->handle() : runtime::Handle<runtime::GameObject>();
    const int serial = appSerial_;
    if (PromotionAssetDownloadMgr* download = PromotionAssetDownloadMgr::Instance())
        download->GetIconAsync([self, serial, where, onShow, onHide](BehavInAppPromotion* creative) {
            // An outdated answer must not touch iconLoading. The change of app has already cleared
            // it, and it may now belong to a newer request.
            if (!Keep(self, serial, creative)) return;
            InAppPromotionTool* me = self.get();
            // Lowered before the null test, so a load that brought nothing can be tried again.
            me->iconLoading = false;
            if (!creative) return;
            if (!where.get()) {
                // The screen that wanted it has gone.
                creative->gameObject()->destroy();
                return;
            }
            me->icon = runtime::Handle<BehavInAppPromotion>(creative);
            Place(creative->gameObject(), where.get(), 1.0f);
            creative->onShow = onShow;
            creative->onHide = onHide;
            creative->Show(true);
        });
}

void InAppPromotionTool::HideIcon() {
    if (BehavInAppPromotion* i = icon.get()) i->Show(false);
}

void InAppPromotionTool::DestroyIcon() {
    if (BehavInAppPromotion* i = icon.get()) i->gameObject()->destroy();
    icon = {};
    // Lets the next app's icon be requested while the answer for the old one is still on its way.
    iconLoading = false;
}

void InAppPromotionTool::GetAllSprites(std::function<void(std::vector<BehavInAppPromotion*>)> action) {
    GetRandomSprites(static_cast<int>(ConfPromotion::apps.size()), std::move(action));
}

// No handle is kept here: the creatives belong to the caller, who can return them through
// DestroySprites, and a change of app leaves them alone.
void InAppPromotionTool::GetRandomSprites(int count, std::function<void(std::vector<BehavInAppPromotion*>)> action) {
    if (PromotionAssetDownloadMgr* download = PromotionAssetDownloadMgr::Instance())
        download->GetSpriteAsync(count, std::move(action));
}

void InAppPromotionTool::DestroySprites(const std::vector<BehavInAppPromotion*>& sprites) {
    for (BehavInAppPromotion* s : sprites)
        if (s) s->gameObject()->destroy();
}

void InAppPromotionTool::OnPromotionAppChanged() {
    // Raised before anything else, so that requests already under way count as outdated.
    ++appSerial_;
    // Hidden before it is destroyed so that its onHide runs.
    if (BehavInAppPromotion* i = icon.get(); i && i->showing) i->Show(false);
    DestroyIcon();
    if (BehavInAppPromotionInterstitial* c = interstitial.get()) {
        if (c->showing) {
            runtime::Handle<InAppPromotionTool> self(this);
            // The earlier callback is wrapped, not replaced: it ends the cut-scene and answers the
            // caller first, then the creative is destroyed. By then Show(false) has cleared
            // showing, so DestroyInterstitail goes through.
            auto previous = std::move(c->onClose);
            c->onClose = [self, previous] {
                if (previous) previous();
                if (InAppPromotionTool* me = self.get()) me->DestroyInterstitail();
            };
        } else {
            DestroyInterstitail();
        }
    }
    // Read first, because DestroyBanner clears the flag.
    const bool wasShowing = bannerShowing;
    DestroyBanner();
    if (wasShowing) {
        // Set again before the request, since OnBannerLoaded shows the new creative only if the
        // flag is up.
        bannerShowing = true;
        RequestBanner();
    }
}

}  // namespace sudoku
