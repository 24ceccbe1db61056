#pragma once
// Modal pop-ups over the page stack, on the pop-up layer with the shared dimming mask behind
// them. A pop-up plays its "PopIn"/"PopOut" clips when it has them, or else scales and fades.
#include <string>

#include "ui/framework/BaseUI.h"

namespace runtime {
class Animation;
class CanvasGroup;
}  // namespace runtime

namespace sudoku {

class BasePop : public BaseUI {
public:
    static constexpr float SHOW_POP_TIME = 0.3f;
    static constexpr float SHOW_POP_START_SIZE = 0.8f;
    static constexpr float CLOSE_POP_TIME = 0.03f;

    std::string InName = "PopIn";
    std::string OutName = "PopOut";

    runtime::GameObject* GetMask() override;
    runtime::GameObject* GetUIParent() override;
    runtime::Image* FindBgImage() override;
    void LoadUI() override;
    void OnShow(const UIParam& param) override;
    void PlayTransition(bool show, UIAction complete) override;
    void PlayShowAnimation(UIAction complete) override;
    void PlayHideAnimation(UIAction complete) override;
    void SetUIActive(bool active) override;
    void SetUIMaskActive(bool active) override;

    virtual float MaskAlpha() { return 1.0f; }
    virtual bool MaskFades() { return true; }
    virtual runtime::Image* FindTitleBgImage();
    virtual void OnHomeClick(runtime::GameObject* clicked);
    // Pop-ups that answer the back key say so and handle it here.
    virtual bool AnswersEscapeKey() const { return false; }
    virtual void OnEscapeKeyUp() {}

    void ShowPopByTween(runtime::GameObject& target, bool show, UIAction complete);
    void PlayTweenTransition(bool show, UIAction complete);
    void FadeInMask(runtime::CanvasGroup* group, float seconds, UIAction done);
    void FadeOutMask(runtime::CanvasGroup* group, float seconds, UIAction done);
    runtime::GameObject* CreateOverMask();
    void ApplyPopTheme(ThemeId theme);

    runtime::GameObject* PopMask() const { return popMask_.get(); }
    runtime::CanvasGroup* UIMaskCg() const { return uiMaskCg_.get(); }

private:
    static runtime::Routine ClipRoutine(runtime::Handle<BasePop> self, bool show, UIAction then);

    runtime::Handle<runtime::CanvasGroup> uiMaskCg_;
    runtime::Handle<runtime::GameObject> popMask_;
    runtime::Handle<runtime::Animation> popAni_;
    runtime::Handle<runtime::Image> titleBGImg_;
};

}  // namespace sudoku
