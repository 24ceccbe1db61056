#pragma once
// Slides up when the play button is pressed on a day whose game is in progress: start the day
// again, or continue the saved game. Tapping outside closes it without starting anything.
#include "runtime/core/Handle.h"
#include "ui/framework/BaseThrowawayUI.h"

namespace sudoku {

class CtrPageDaily;

class UIDailySelect : public BaseThrowawayUI {
public:
    float SHOW_TIME() const override { return 0.25f; }
    float HIDE_TIME() const override { return 0.2f; }
    std::string GetTemplatePath() override { return "UI/UIDailySelect"; }
    void LoadUI() override;
    void OnShow(const UIParam& param) override;
    void OnClickBubbleMask(runtime::GameObject* clicked) override;
    void PlayTransition(bool show, UIAction complete) override;
    void PlayShowAnimation(UIAction complete) override;
    void PlayHideAnimation(UIAction complete) override;
    void ApplyTheme(ThemeId theme) override;

    void OnRestart();
    void OnResume();

private:
    void Choose(bool restart);
    runtime::Handle<CtrPageDaily> source_;
};

}  // namespace sudoku
