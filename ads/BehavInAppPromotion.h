#pragma once
// The behaviour on each downloaded promotion creative: showing it is reported ("C_IAPA"), its
// install button opens the promoted app's address and is reported ("S_IAPA"). The full-screen
// kind also freezes the game while it shows and closes on its close button or the back key.
#include <functional>

#include "content/MgrAssetBundleFetch.h"
#include "runtime/core/Component.h"
#include "runtime/core/Handle.h"

namespace sudoku {

class BehavInAppPromotion : public runtime::Component {
public:
    virtual void Init(const PromotionApp& app, const PromotionAsset& asset);
    virtual void Show(bool visible);
    virtual void OnClickInstall();

    runtime::Handle<runtime::GameObject> btnInstall;
    PromotionApp info;
    PromotionAsset asset;
    std::function<void()> onShow, onHide;
    bool showing = false;
};

class BehavInAppPromotionInterstitial : public BehavInAppPromotion {
public:
    void Init(const PromotionApp& app, const PromotionAsset& asset) override;
    void Show(bool visible) override;
    virtual void ClosePromotionInterstitial();
    void update() override;

    runtime::Handle<runtime::GameObject> btnClose;
    float timeScale = 1.0f;
    std::function<void()> onClose;
};

}  // namespace sudoku
