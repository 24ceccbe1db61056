#pragma once
// The store pop-up: its own dimming mask and the store's list (CtrPopStore) sliding in from the
// right. Coins granted while it is open fly into its bar. The bottom banner shows below it while
// it is open and goes with it, except over the play page, which keeps its own banner.
#include <string>

#include "runtime/core/Handle.h"
#include "store/StorePops.h"
#include "ui/animation/FlyObjects.h"

namespace sudoku {

class CtrPopStore;

class PopStore : public GameClockPop, public IShopCoinHost {
public:
    static constexpr float SHOW_TIME = 0.5f;
    static constexpr float HIDE_TIME = 0.5f;

    std::string GetTemplatePath() override { return "UI/PageStore/PageStore"; }
    runtime::Image* FindBgImage() override;
    void LoadUI() override;
    void OnShow(const UIParam& param) override;
    void OnShowEnd() override;
    void OnHideBegin() override;
    void OnHideEnd() override;
    void PlayShowAnimation(UIAction complete) override;
    void PlayHideAnimation(UIAction complete) override;
    void SetUIMaskActive(bool active) override;
    // Its own mask, not the one pop-ups share.
    bool MaskFades() override { return false; }
    void ApplyTheme(ThemeId theme) override;
    bool AnswersEscapeKey() const override { return true; }
    void OnEscapeKeyUp() override;
    void Dispose() override;

    IShopCoin* iShopCoin() override;
    runtime::GameObject* ShopCoinGo() override;

    CtrPopStore* ctrPopStore() const { return ctrPopStore_.get(); }
    runtime::CanvasGroup* maskCg() const { return slide_.mask(); }
    runtime::GameObject* content() const { return slide_.content(); }

private:
    runtime::Handle<CtrPopStore> ctrPopStore_;
    MaskedSlideIn slide_;
};

}  // namespace sudoku
