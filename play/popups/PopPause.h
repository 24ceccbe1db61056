#pragma once
// The pause pop-up of the play page: the game's difficulty, mistakes and elapsed time, and
// Resume, Restart and New Game. Opened with the play page as its parameter.
#include "runtime/core/Handle.h"
#include "ui/framework/BasePop.h"

namespace runtime {
class GridLayoutGroup;
class Text;
}  // namespace runtime

namespace sudoku {

class BasePage;

class PopPause : public BasePop {
public:
    static constexpr float kSpacingWithMistakes = 72.0f;
    static constexpr float kSpacingWithoutMistakes = 140.0f;

    std::string GetTemplatePath() override { return "UI/PopPause"; }
    void LoadUI() override;
    void OnShow(const UIParam& param) override;
    void ApplyTheme(ThemeId theme) override;
    void onDestroy() override;

    void ShowMistakesItem(bool on);
    void OnResume();
    void OnRestart();
    void OnNewGame();
    BasePage* CorePlay() const { return ctrCorePlay_.get(); }

private:
    runtime::Handle<BasePage> ctrCorePlay_;
    runtime::Handle<runtime::GridLayoutGroup> info_Glg_;
    runtime::Handle<runtime::GameObject> mistakeItem_, timeItem_, diffItem_;
    runtime::Handle<runtime::Text> difficultyText_, mistakesText_, timeText_;
    bool listening_ = false;
};

// The statistics page's question before one kind of statistics is reset.
class PopReset : public BasePop {
public:
    std::string GetTemplatePath() override { return "UI/PopReset"; }
    void LoadUI() override;
    void ApplyTheme(ThemeId theme) override;
    void OnShow(const UIParam& param) override;
    void OnCancel();
    void OnConfirm();
    bool HasType() const { return hasType_; }

private:
    int staType_ = 0;
    bool hasType_ = false;
};

}  // namespace sudoku
