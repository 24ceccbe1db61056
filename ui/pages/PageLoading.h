#pragma once
// The loading page: on the first run it shows the privacy agreement and holds the start-up
// queue until the player agrees; then (and at once on later runs) it shows the turning loading
// indicator and begins the queue. When the first real page covers it, it removes itself.
#include <functional>

#include "runtime/core/Handle.h"
#include "runtime/routine/Routine.h"
#include "runtime/tween/Ease.h"
#include "ui/framework/BasePage.h"

namespace runtime {
class Slider;
class Toggle;
}  // namespace runtime

namespace sudoku {

class InitQueue;

class PageLoading : public BasePage {
public:
    // The indicator is a ring of eight dots fading along it: it turns by one dot at a time,
    // a whole turn every 1.5 s, so its picture changes only a few times a second and the
    // frames between draw nothing.
    static constexpr float SpinDegreesPerSecond = 240.0f;
    static constexpr float SpinStepDegrees = 45.0f;
    static constexpr float SpinStepSeconds = SpinStepDegrees / SpinDegreesPerSecond;

    std::string GetTemplatePath() override { return "UI/PageLoading"; }
    int GetId() override { return 0; }
    void LoadUI() override;
    void OnShow(const UIParam& param) override;
    void ApplyTheme(ThemeId theme) override;
    void PlayShrinkAnimation(bool withSlide, UIAction complete, BasePage* openingPage) override;
    void OnShrunk() override;

    static float GetSliderValue();
    // Tweens the progress bar to `value` over `duration` seconds (its running tweens stopped
    // first); complete runs when the tween ends. Without a progress bar nothing happens.
    static void DoSliderAni(float value, float duration, runtime::Ease ease, std::function<void()> complete);
    void OnStartClicked();
    void OnPrivacyClicked();
    bool AgreementShowing() const;
    bool LoadingStarted() const { return loadingStarted_; }

protected:
    void update() override;

private:
    void ShowAgreement();
    void Agree();
    void StartLoading(bool first);
    static runtime::Routine LoadingRoutine(PageLoading* self);

    runtime::Handle<runtime::GameObject> panelPrivacyPolicy, panelNoPrivacyPolicy, warningTxt, loading;
    runtime::Handle<runtime::Toggle> toggleAgree;
    runtime::Handle<InitQueue> initQueue;
    bool loadingStarted_ = false;
    double spinSeconds_ = 0.0;  // real time the indicator has been turning, within one step
    int spinStep_ = 0;          // dots turned, modulo a whole turn
    static inline runtime::Handle<runtime::Slider> slider;
};

}  // namespace sudoku
