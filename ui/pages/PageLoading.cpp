/*
 * Decides whether start-up has to wait for consent, then swaps the agreement panel for the loading
 * panel and starts the queue handed in as the page parameter. OnShow goes straight to StartLoading
 * when consent is already recorded; otherwise the start button leads there through OnStartClicked
 * and Agree. While the indicator is visible, update turns it. The slider handle is static, so
 * GetSliderValue and DoSliderAni reach the bar stored by LoadUI without a page instance.
 */
#include "ui/pages/PageLoading.h"

#include "platform/AndroidPluginUtil.h"
#include "runtime/app/Settings.h"
#include "runtime/core/Engine.h"
#include "runtime/core/GameObject.h"
#include "runtime/log/Log.h"
#include "runtime/anim/Animation.h"
#include "runtime/tween/GraphicTweens.h"
#include "runtime/tween/Tweens.h"
#include "runtime/ui/graphics/CanvasGroup.h"
#include "runtime/ui/graphics/Image.h"
#include "runtime/ui/widgets/Button.h"
#include "runtime/ui/widgets/Slider.h"
#include "runtime/ui/widgets/Toggle.h"
#include "shell/InitQueue.h"
#include "shell/Main.h"
#include "shell/PrivacyConsent.h"
#include "shell/ShellAnalytics.h"
#include "shell/StartupSteps.h"
#include "ui/framework/UIManager.h"
#include "screen/ScreenAdapter.h"
#include "ui/framework/UITween.h"
#include "ui/pages/PageMain.h"
#include "ui/theme/ThemeColors.h"

namespace sudoku {

namespace {
// A missing object is logged and comes back as an empty handle, so code that uses the result has
// to test get() for null.
runtime::Handle<runtime::GameObject> childOf(runtime::GameObject* root, const char* path) {
    runtime::GameObject* o = root ? root->find(path) : nullptr;
    if (!o) runtime::logError("PageLoading: the template has no \"{}\"", path);
    return o ? o->handle() : runtime::Handle<runtime::GameObject>();
}
}  // namespace

void PageLoading::LoadUI() {
    BasePage::LoadUI();
    runtime::GameObject* root = panel();
    panelPrivacyPolicy = childOf(root, "privacy");
    panelNoPrivacyPolicy = childOf(root, "noPrivacy");
    warningTxt = childOf(root, "privacy/warning");
    loading = childOf(root, "noPrivacy/Progress/Loading");
    if (runtime::GameObject* t = root ? root->find("privacy/agreeToggle") : nullptr)
        toggleAgree = runtime::Handle<runtime::Toggle>(t->getComponent<runtime::Toggle>());
    if (runtime::GameObject* s = root ? root->find("noPrivacy/Progress/Slider") : nullptr) {
        slider = runtime::Handle<runtime::Slider>(s->getComponent<runtime::Slider>());
        if (runtime::Slider* bar = slider.get()) bar->setValueWithoutNotify(0.0f);
        s->setActive(false);
    }
    // The background covers the whole screen, whatever its shape (nothing to fit to before the
    // screen is measured).
    if (runtime::GameObject* bg = root ? root->find("bg") : nullptr)
        if (auto* image = bg->getComponent<runtime::Image>(); image && ScreenAdapter::UIWidth > 0 && ScreenAdapter::UIHeight > 0)
            FitToScreen(*image, ScreenAdapter::RealWidthHeightRate, ScreenAdapter::UIWidth, ScreenAdapter::UIHeight);
    if (runtime::GameObject* l = loading.get()) l->setActive(false);
    if (runtime::GameObject* w = warningTxt.get()) w->setActive(false);

    // The listeners outlive this call, so they copy the handle and the method pointer; a click
    // after the page is gone finds get() null and does nothing.
    runtime::Handle<PageLoading> self(this);
    auto wire = [&](const char* path, void (PageLoading::*action)()) {
        runtime::GameObject* o = root ? root->find(path) : nullptr;
        if (auto* b = o ? o->getComponent<runtime::Button>() : nullptr)
            b->onClick.addListener([self, action] {
                if (PageLoading* live = self.get()) (live->*action)();
            });
        else
            runtime::logError("PageLoading: no button \"{}\"", path);
    };
    wire("privacy/privacyBtn", &PageLoading::OnPrivacyClicked);
    wire("privacy/startBtn", &PageLoading::OnStartClicked);
}

void PageLoading::OnShow(const UIParam& param) {
    BasePage::OnShow(param);
    // Off screen rather than switched off: the mask stays ready for the page that covers this one.
    UITween::SetMaskVisible(GetMask(), false);
    if (StartupSteps::logFirstEvent) StartupSteps::logFirstEvent("FSP", "KEY_LOG_SUCCESS_POP_PRIVACY");
    if (PrivacyConsent::Instance().IsAgreed())
        StartLoading(false);
    else
        ShowAgreement();
}

void PageLoading::ShowAgreement() {
    if (runtime::GameObject* p = panelPrivacyPolicy.get()) p->setActive(true);
    if (runtime::GameObject* p = panelNoPrivacyPolicy.get()) p->setActive(false);
}

bool PageLoading::AgreementShowing() const {
    const runtime::GameObject* p = panelPrivacyPolicy.get();
    return p && p->activeSelf();
}

void PageLoading::OnPrivacyClicked() { PrivacyConsent::Instance().OpenPolicyLink(nullptr); }

// Once loading has started, a late press is ignored. A missing toggle counts as not agreed, so
// Agree runs only with a toggle that is present and on.
void PageLoading::OnStartClicked() {
    if (loadingStarted_) return;
    if (runtime::Toggle* toggle = toggleAgree.get(); toggle && toggle->isOn()) {
        Agree();
    } else if (runtime::GameObject* w = warningTxt.get()) {
        w->setActive(true);
    }
}

// Consent is recorded before the advert request and the queue start, so neither runs ahead of it.
// The attribution event goes last and is skipped when the settings give no token.
void PageLoading::Agree() {
    PrivacyConsent::Instance().Agree();
    Main::InitADrequest();
    StartLoading(true);
    const std::string token = runtime::Settings::active().text("attribution.tokens.agreePolicy");
    if (!token.empty()) ShellAnalytics::TrackAttributionToken(token);
}

// First and later runs take the same path; the argument is ignored. loadingStarted_ is set only
// after a queue is found, and from then on a second call cannot start a second routine.
void PageLoading::StartLoading(bool) {
    if (loadingStarted_) return;
    if (runtime::GameObject* p = panelPrivacyPolicy.get()) p->setActive(false);
    if (runtime::GameObject* p = panelNoPrivacyPolicy.get()) p->setActive(true);
    if (StartupSteps::registerInstall) StartupSteps::registerInstall();
    // any_cast on a pointer gives null when the parameter holds any type other than exactly
    // InitQueue*. The second test catches a stored pointer that is itself null.
    InitQueue* const* queue = std::any_cast<InitQueue*>(&param());
    if (!queue || !*queue) {
        runtime::logError("PageLoading: shown without a start-up queue; loading cannot start");
        return;
    }
    initQueue = runtime::Handle<InitQueue>(*queue);
    loadingStarted_ = true;
    startRoutine(LoadingRoutine(this));
}

// The waits put the panel switch, the indicator and Begin into successive frames, so work done in
// Begin does not hold back the indicator's first appearance. The queue is looked up again through
// its handle because it may have gone in the meantime.
runtime::Routine PageLoading::LoadingRoutine(PageLoading* self) {
    co_await runtime::nextFrame();
    if (runtime::Slider* bar = slider.get()) bar->gameObject()->setActive(false);
    if (runtime::GameObject* l = self->loading.get()) l->setActive(true);
    co_await runtime::nextFrame();
    if (InitQueue* queue = self->initQueue.get()) queue->Begin();
}

// Unscaled time is collected and spent in whole steps of 45 / 240 = 0.1875 s. With 0.4 s
// collected, steps is 2 and 0.025 s is carried over; from step 7 of 8 the ring moves to (7 + 2) %
// 8 = 1, an angle of -45 degrees. The carry keeps the speed even when frames are irregular. A
// hidden indicator returns early and asks for no wake-up.
void PageLoading::update() {
    runtime::GameObject* l = loading.get();
    if (!l || !l->activeInHierarchy()) return;
    spinSeconds_ += engine().time().unscaledDeltaTime();
    const int steps = static_cast<int>(spinSeconds_ / SpinStepSeconds);
    if (steps > 0) {
        spinSeconds_ -= steps * static_cast<double>(SpinStepSeconds);
        constexpr int stepsPerTurn = static_cast<int>(360.0f / SpinStepDegrees);
        spinStep_ = (spinStep_ + steps) % stepsPerTurn;
        runtime::Vec3 r = l->rectTransform().localRotation();
        r.z = -SpinStepDegrees * static_cast<float>(spinStep_);
        l->rectTransform().setLocalRotation(r);
    }
    // A window may rest until the next step.
    engine().wakeWithin(SpinStepSeconds - spinSeconds_);
}

void PageLoading::ApplyTheme(ThemeId theme) {
    BasePage::ApplyTheme(theme);
    if (runtime::GameObject* root = panel()) {
        const auto i = static_cast<std::size_t>(theme);
        // Only indexes 0 to 2 are looked up in the colour tables; another theme value leaves the
        // tints as they are.
        if (i < 3) {
            TintGraphic(root->find("pure"), ThemeColors::Table().bg_pure[i]);
            TintGraphic(root->find("bg"), ThemeColors::Table().bg_grid[i]);
        }
    }
}

// A null or different opening page takes the base class's route. For PageMain the base is not
// called, so done has to run complete itself. The fade there aims at alpha 1, so on a group that
// is already opaque it changes nothing visible and serves as the 0.3 s timer.
void PageLoading::PlayShrinkAnimation(bool withSlide, UIAction complete, BasePage* openingPage) {
    if (runtime::GameObject* progress = panel() ? panel()->find("noPrivacy/Progress") : nullptr)
        if (auto* clip = progress->getComponent<runtime::Animation>()) clip->play();
    if (dynamic_cast<PageMain*>(openingPage)) {
        // Stays fully drawn under the sliding main page for 0.3 s, then goes and the cold-start
        // advert may show.
        runtime::GameObject* root = panel();
        auto* group = root ? root->getComponent<runtime::CanvasGroup>() : nullptr;
        if (root && !group) group = root->addComponent<runtime::CanvasGroup>();
        auto done = [complete] {
            if (complete) complete();
            if (StartupSteps::tryShowInterstitial) StartupSteps::tryShowInterstitial("ICS");
        };
        // Without a panel there is nothing to tween, so the hand-over finishes at once instead of
        // leaving complete uncalled.
        if (!group) {
            done();
            return;
        }
        // Real time, as the hand-over must end even while the game's clock is held.
        runtime::TweenPtr fade = UITween::FadeTo(*group, 1.0f, 0.3f);
        fade->setUnscaled(true);
        fade->onComplete(done);
        return;
    }
    BasePage::PlayShrinkAnimation(withSlide, std::move(complete), openingPage);
}

// Without a bar the function returns before complete is attached, so a caller cannot count on
// complete to move on.
void PageLoading::DoSliderAni(float value, float duration, runtime::Ease ease, std::function<void()> complete) {
    runtime::Slider* bar = slider.get();
    if (!bar) return;
    runtime::tweens::kill(bar);
    auto tween = runtime::tweens::value(*bar, value, duration);
    tween->setEase(ease);
    if (complete) tween->onComplete(std::move(complete));
}

void PageLoading::OnShrunk() {
    BasePage::OnShrunk();
    // This stays the last statement because removal may end the page's life, and code after it
    // could not rely on the members.
    UIManager::Instance().RemovePage(this);
}

float PageLoading::GetSliderValue() {
    const runtime::Slider* bar = slider.get();
    return bar ? bar->value() : 0.0f;
}

}  // namespace sudoku
