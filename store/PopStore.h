#pragma once
// The store pop-up: its own coin bar, a free item that pays coins for a watched rewarded video
// and one item per coin pack, bought through the purchase manager. Coins of a purchase or of
// the free item count up on the pop-up's bar when they arrive; a cancelled or failed purchase
// is told in a toast.
#include <string>

#include "ui/framework/BasePop.h"

namespace sudoku {

class PopStore : public BasePop {
public:
    static constexpr const char* VIDEO_PLACEMENT = "Store_Free";
    static constexpr double COUNT_SECONDS = 0.8;

    std::string GetTemplatePath() override { return "UI/PageStore/PageStore"; }
    void LoadUI() override;
    void OnShow(const UIParam& param) override;
    void ApplyTheme(ThemeId theme) override;
    bool AnswersEscapeKey() const override { return true; }
    void OnEscapeKeyUp() override { OnClose(); }
    void update() override;
    void onDestroy() override;

    void OnClose();
    void OnFree();
    void OnBuy(int index);
    // Shows coins just granted (already in the wallet and its cache) counting up on the bar.
    void CountUp(int coins);
    int ShownCoins() const { return shown_; }

private:
    void Fill();
    void ShowCoins(int n);
    void Listen(bool on);
    void OnFailed(std::string text);
    void OnCoinsShown(std::int32_t n);
    int shown_ = 0;
    int from_ = 0, to_ = 0;
    double t_ = -1.0;
    bool listening_ = false;
};

}  // namespace sudoku
