/*
 * Covers the game before an interstitial, freezes game time and runs the caller's action once the
 * entry animation is over. ShowAdCutscenes picks the scene and starts EnterRoutine, which runs
 * that action and, for the default form, calls OnADComplete. That leads through EndCutscene to
 * HideCutscene, where game time runs again. The hot-start form stays up until it is ended from
 * outside, then leaves through LeaveRoutine. Both routines wait in real seconds, because scaled
 * time stands still meanwhile.
 */
#include "ads/MgrAdCutscene.h"

#include "runtime/anim/Animator.h"
#include "runtime/anim/AnimationClip.h"
#include "runtime/core/Engine.h"
#include "runtime/core/GameObject.h"
#include "runtime/log/Log.h"
#include "ui/framework/UIEnvironment.h"
#include "runtime/ui/graphics/Image.h"
#include "runtime/ui/graphics/Text.h"
#include "ui/framework/MgrInput.h"
#include "ui/framework/UIManager.h"
#include "ui/language/LanguageManager.h"

namespace sudoku {

namespace {
void SetTimeScale(double scale) {
    if (runtime::Engine* engine = runtime::Engine::current()) engine->time().setTimeScale(scale);
}
}  // namespace

namespace {
// The card in the player's theme: light by day, dark at night, soft green for the eye theme.
void Tint(runtime::GameObject* scene) {
    const ThemeId theme = UIEnvironment::CurrentTheme();
    struct Colours {
        unsigned box;
        unsigned text;
        unsigned track;
    };
    const Colours c = theme == ThemeId::Night ? Colours{0x2A3342, 0xE6EDF7, 0x3A4556}
                      : theme == ThemeId::Eye ? Colours{0xE9F3E4, 0x2F3B2A, 0xCFE0C6}
                                              : Colours{0xFFFFFF, 0x1E2A3B, 0xE3E9F2};
    // Colours are packed as 0xRRGGBB and each cast keeps the low byte of its shift: 0x2A3342 gives
    // red 0x2A, green 0x33 and blue 0x42. A path that is missing or has no graphic is skipped.
    auto paint = [scene](const char* path, unsigned rgb) {
        runtime::GameObject* o = scene->find(path);
        if (auto* g = o ? o->getComponent<runtime::Graphic>() : nullptr)
            g->setColor(runtime::Color::fromBytes(static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8),
                                                  static_cast<std::uint8_t>(rgb)));
    };
    paint("Box", c.box);
    paint("Box/Text", c.text);
    paint("Box/Track", c.track);
}
}  // namespace

void MgrAdCutscene::Init(std::function<void()> callback) {
    SingletonBase::Init(std::move(callback));
    Lookup();
    // The cover stands for an advert on its way: the back key must not leave the page under it.
    UIManager::Instance().AddBackKeyGuard([] { return Exists() && Instance().Showing(); });
    OnADComplete = [] {
        if (Exists()) Instance().EndCutscene();
    };
    inited = true;
}

void MgrAdCutscene::Lookup() {
    // The handles are kept while the cover object lives; once it is destroyed, or if it was not
    // found, the next call searches again.
    if (looked_ && adloadingObj.get()) return;
    looked_ = true;
    runtime::Engine* engine = runtime::Engine::current();
    runtime::GameObject* root = engine ? engine->scene().find("UIRoot") : nullptr;
    runtime::GameObject* cover = root ? root->findChild("adloading") : nullptr;
    adloadingObj = cover ? cover->handle() : runtime::Handle<runtime::GameObject>();
    runtime::GameObject* d = cover ? cover->findChild("Default") : nullptr;
    runtime::GameObject* h = cover ? cover->findChild("HotStart") : nullptr;
    defaultScene = d ? d->handle() : runtime::Handle<runtime::GameObject>();
    hotStartScene = h ? h->handle() : runtime::Handle<runtime::GameObject>();
}

bool MgrAdCutscene::Showing() const {
    runtime::GameObject* cover = adloadingObj.get();
    return cover && cover->activeSelf();
}

void MgrAdCutscene::ShowAdCutscenes(const std::string& placement, std::function<void()> enterComplete) {
    Lookup();
    form = placement == "IHS" ? AdCutsceneForm::HotStart : AdCutsceneForm::Default;
    runtime::GameObject* scene = (form == AdCutsceneForm::HotStart ? hotStartScene : defaultScene).get();
    runtime::GameObject* cover = adloadingObj.get();
    // Without a scene to show, the caller's action still runs, at once and before time is frozen,
    // so the ad flow goes on.
    if (!scene || !cover) {
        runtime::logError("ShowAdCutscenes cutscenes == null");
        if (enterComplete) enterComplete();
        return;
    }
    cutscenes = scene->handle();
    cover->setActive(true);
    scene->setActive(true);
    if (runtime::GameObject* text = scene->find("Box/Text"))
        if (auto* label = text->getComponent<runtime::Text>())
            LanguageManager::Instance().ApplyText(label, "An ad is coming up", true, false);
    Tint(scene);
    onEnterAniComplete = std::move(enterComplete);
    cutscenesAnimator = scene->getComponent<runtime::Animator>();
    SetTimeScale(0.0);
    float duration = 0.0f;
    if (cutscenesAnimator) {
        // The time scale is 0 by now, so an animator on scaled time would not advance.
        cutscenesAnimator->setUnscaledTime(true);
        cutscenesAnimator->play("adloadingIn", 0, 0.0f);
        duration = cutscenesAnimator->currentClipLength(0).value_or(0.0f);
    }
    // A zero length is logged but does not stop the flow: the routine still runs and continues
    // after a zero-second wait.
    if (duration <= 0.0f) runtime::logError("AdCutscene{} clips.Length<=0", static_cast<int>(form));
    StartRoutine(EnterRoutine(duration, InputHold::Raise()));
}

runtime::Routine MgrAdCutscene::EnterRoutine(float seconds, InputHold hold) {
    co_await runtime::realSeconds(seconds);
    hold.Release();
    if (!Exists()) co_return;
    MgrAdCutscene& self = Instance();
    // The action is moved out and the field cleared before the call, so it runs once and may
    // itself start another cut-scene that stores a new action.
    auto enter = std::move(self.onEnterAniComplete);
    self.onEnterAniComplete = nullptr;
    if (enter) enter();
    // Comes after the action, so the default cover is still up while the ad is being asked to
    // show.
    if (self.form == AdCutsceneForm::Default && self.OnADComplete) self.OnADComplete();
}

void MgrAdCutscene::EndCutscene() {
    if (!Showing()) return;
    if (form == AdCutsceneForm::Default) {
        HideCutscene();
        return;
    }
    // The wait is the length of the HotStart_Out clip; without an animator or that clip it stays 0
    // and the cover goes after a zero-second wait.
    float duration = 0.0f;
    if (cutscenesAnimator && cutscenes.get()) {
        if (!cutscenesAnimator->hasState(0, "adloadingOut"))
            runtime::logError("AdCutscene{}doesn't have adloadingOut state.", static_cast<int>(form));
        else cutscenesAnimator->play("adloadingOut", 0, 0.0f);
        if (auto clip = cutscenesAnimator->findClip("HotStart_Out")) duration = clip->length;
    }
    StartRoutine(LeaveRoutine(duration, InputHold::Raise()));
}

runtime::Routine MgrAdCutscene::LeaveRoutine(float seconds, InputHold hold) {
    co_await runtime::realSeconds(seconds);
    hold.Release();
    if (Exists()) Instance().HideCutscene();
}

void MgrAdCutscene::HideCutscene() {
    // Done before the handle checks, so game time runs again even when the scene objects are gone.
    // The scale becomes 1 whatever it was before.
    SetTimeScale(1.0);
    if (runtime::GameObject* scene = cutscenes.get()) scene->setActive(false);
    if (runtime::GameObject* cover = adloadingObj.get()) cover->setActive(false);
}

}  // namespace sudoku
