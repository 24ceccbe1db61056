#pragma once
// The two tool pop-ups of the play page. PopPurchaseTool sells one hint or automatic-notes use
// for coins (the store opens when the coins do not suffice) or for a watched video;
// PopRewardTool gives the free offer's pieces for a watched video. Both hold the game timer
// while open.
#include <functional>
#include <string>

#include "ui/animation/RewardToolOffer.h"
#include "store/StorePops.h"

namespace sudoku {

class PopPurchaseTool : public GameClockPop {
public:
    std::string GetTemplatePath() override { return "UI/PopPurchaseTool/PopPurchaseTool"; }
    void LoadUI() override;
    void OnShow(const UIParam& param) override;
    void ApplyTheme(ThemeId theme) override;

    void SetType(RewardType type);
    RewardType Type() const { return type; }
    void OnFreebtnClick();
    void OnPurchaseBtnClick();
    void OnCloseBtnClick();
    void Close();

private:
    RewardType type = RewardType::Hint;
};

class PopRewardTool : public GameClockPop {
public:
    std::string GetTemplatePath() override { return "UI/PopRewardTool/PopRewardTool"; }
    void LoadUI() override;
    void OnShow(const UIParam& param) override;
    void OnHideEnd() override;
    void ApplyTheme(ThemeId theme) override;

    void UpdateOffer();
    void OnClaimBtnClick();
    void OnContinueBtnClick();
    void Close();
    RewardType Type() const { return type; }
    int ItemNum() const { return itemNum; }
    // Runs once the pop-up has gone (the offer's own bookkeeping).
    std::function<void()> closed;

private:
    RewardType type = RewardType::Hint;
    int itemNum = 0;
};

// One piece (or n) of a tool into the counts the play page shows.
void GrantTool(RewardType type, int n);

}  // namespace sudoku
