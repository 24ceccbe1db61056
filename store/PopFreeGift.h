#pragma once
// The two free-coin offers: PopFreeGiftTurnPlate explains the wheel button's free coins once
// the day's spins are used (a toggle hides the explanation for good), PopFreeGiftStore is
// offered when the store closes. Each pays its coins for a watched rewarded video; a video
// closed early pays nothing and leaves the offer open.
#include <string>

#include "store/StorePops.h"

namespace sudoku {

class PopFreeGiftTurnPlate : public GameClockPop {
public:
    std::string GetTemplatePath() override { return "UI/PopFreeGiftTurnPlate/PopFreeGiftTurnPlate"; }
    void LoadUI() override;
    void OnShow(const UIParam& param) override;
    void ApplyTheme(ThemeId theme) override;

    void OnWatchBtnClick();
    void OnCloseBtnClick();
    void Close();
    bool DontShowAgainOn() const;
};

class PopFreeGiftStore : public GameClockPop {
public:
    std::string GetTemplatePath() override { return "UI/PopFreeGiftStore/PopFreeGiftStore"; }
    void LoadUI() override;
    void OnShow(const UIParam& param) override;
    void ApplyTheme(ThemeId theme) override;

    void OnClaimBtnClick();
    void OnContinueBtnClick();
    void Close();
};

}  // namespace sudoku
