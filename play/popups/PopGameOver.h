#pragma once
// The pop-ups of a game lost on its last life: a second chance (coins or a rewarded video, free
// for a VIP player) continues the same game with one more life; New Game and Restart record
// the loss. Opened with the play page as their parameter.
#include "runtime/core/Handle.h"
#include "ui/framework/BasePop.h"

namespace sudoku {

class BasePage;

class PopGameOverBase : public BasePop {
public:
    void OnShow(const UIParam& param) override;
    void ApplyTheme(ThemeId theme) override;
    void Revive();
    void OnRestart();
    void OnNewGame();
    BasePage* CorePlay() const { return corePlay_.get(); }

protected:
    virtual void CloseSelf(bool immediately) = 0;
    void WireCommon();

private:
    runtime::Handle<BasePage> corePlay_;
};

class PopGameOver : public PopGameOverBase {
public:
    static constexpr const char* kPlacement = "VGV";

    std::string GetTemplatePath() override { return "UI/PopGameOver"; }
    void LoadUI() override;
    void OnShow(const UIParam& param) override;
    void OnVideoSecondChance();
    void OnCoinSecondChance();
    static int SecondChanceCost();

protected:
    void CloseSelf(bool immediately) override;
};

class PopGameOverVIP : public PopGameOverBase {
public:
    std::string GetTemplatePath() override { return "UI/PopGameOverVIP"; }
    void LoadUI() override;
    void OnFreeSecondChance() { Revive(); }

protected:
    void CloseSelf(bool immediately) override;
};

}  // namespace sudoku
