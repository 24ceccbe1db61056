#pragma once
// The store pop-up: its own coin bar, the VIP item (for players without VIP), a free item that
// pays coins for a watched rewarded video and one item per coin pack, bought through the
// purchase manager. Coins granted while it is open fly into its bar; a cancelled or failed
// purchase is told in a toast. The bottom banner shows below it while it is open and goes with
// it, except over the play page, which keeps its own banner.
#include <string>

#include "runtime/core/Handle.h"
#include "ui/animation/FlyObjects.h"
#include "store/StorePops.h"

namespace sudoku {

class CtrShopCoinUI;

class PopStore : public GameClockPop, public IShopCoinHost {
public:
    static constexpr const char* VIDEO_PLACEMENT = "VSF";

    std::string GetTemplatePath() override { return "UI/PageStore/PageStore"; }
    void LoadUI() override;
    void OnShow(const UIParam& param) override;
    void OnShowEnd() override;
    void OnHideBegin() override;
    void OnHideEnd() override;
    void ApplyTheme(ThemeId theme) override;
    bool AnswersEscapeKey() const override { return true; }
    void OnEscapeKeyUp() override { OnClose(); }
    void onDestroy() override;

    IShopCoin* iShopCoin() override;
    runtime::GameObject* ShopCoinGo() override;

    void OnClose();
    void OnVIP();
    void OnFree();
    void OnBuy(int index);
    void ApplyVIPState(bool vip);
    // What the pop-up's coin bar shows.
    int ShownCoins() const;

private:
    void Fill();
    void Listen(bool on);
    void OnFailed(std::string text);
    runtime::Handle<CtrShopCoinUI> bar_;
    bool listening_ = false;
};

}  // namespace sudoku
