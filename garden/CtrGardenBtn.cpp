/*
 * Draws the garden button from the garden model, which holds the sunshine, the current thing and
 * the unlock state; the button keeps no copy of them. Init finds the parts and subscribes to three
 * events: a changed thing redraws at once, landed sunshine moves the bar first, and entering the
 * home page redraws and starts a pending unlock animation. ShowSunProgress settles the final look,
 * also after an animated change. Callbacks that run later reach the button through a handle, since
 * it may be destroyed in between.
 */
#include "garden/CtrGardenBtn.h"

#include <functional>
#include <string>

#include "common/LocalText.h"
#include "common/MessageCentre.h"
#include "daily/PopQueue.h"
#include "garden/GardenPops.h"
#include "garden/GardenTimer.h"
#include "garden/MgrGardenModel.h"
#include "garden/MgrGardenScene.h"
#include "runtime/anim/Animation.h"
#include "runtime/core/GameObject.h"
#include "runtime/log/Log.h"
#include "runtime/tween/Tweens.h"
#include "runtime/ui/graphics/CanvasGroup.h"
#include "runtime/ui/graphics/Image.h"
#include "runtime/ui/graphics/Text.h"
#include "ui/framework/AppEvents.h"
#include "ui/framework/MgrInput.h"
#include "ui/framework/UIManager.h"

namespace sudoku {

namespace tw = runtime::tweens;
using runtime::GameObject;

namespace {
// A missing part is logged and comes back as null; the drawing methods test each part, so the rest
// of the button keeps working.
GameObject* part(GameObject* root, const char* path) {
    GameObject* o = root ? root->find(path) : nullptr;
    if (!o) runtime::logError("CtrGardenBtn: no {}", path);
    return o;
}
// Only a missing object is logged. An object without the wanted component silently gives an empty
// handle.
template <typename T>
runtime::Handle<T> comp(GameObject* root, const char* path) {
    GameObject* o = part(root, path);
    return runtime::Handle<T>(o ? o->getComponent<T>() : nullptr);
}
// Zero also stands for having no current thing, so callers must test it before dividing by it.
int CurPrice() {
    IGardenThing* thing = MgrGardenModel::Instance().curThing;
    return thing ? thing->GetPrice() : 0;
}
}  // namespace

// May be called again: the parts are looked up anew, while the listeners are added only the first
// time.
void CtrGardenBtn::Init(GameObject* button) {
    if (!button) return;
    btnGarden = button->handle();
    defaultStateGarden = comp<runtime::CanvasGroup>(button, "RectGardenani/Default");
    readyStateGarden = comp<runtime::CanvasGroup>(button, "RectGardenani/Ready");
    sunCountText = comp<runtime::Text>(button, "RectGardenani/ProgressBar_BG/Text");
    sunCountShadowText = comp<runtime::Text>(button, "RectGardenani/ProgressBar_BG/TextShadow");
    progressBarGardenYellow = comp<runtime::Image>(button, "RectGardenani/ProgressBar_BG/ProgressBar_FGYellow");
    progressBarGardenGreen = comp<runtime::Image>(button, "RectGardenani/ProgressBar_BG/ProgressBar_FGGreen");
    if (runtime::Image* yellow = progressBarGardenYellow.get())
        if (GameObject* bg = yellow->gameObject()->parent()) gardenProgressBarBG = bg->handle();
    if (GameObject* lock = part(button, "RectGardenani/Default/Lock")) lockImage = lock->handle();
    unlockAnimation = comp<runtime::Animation>(button, "RectGardenani");

    if (!listening_) {
        listening_ = true;
        onThingChange_ = runtime::Delegate<void()>::owned(this, [this] { UpdateGardenUI(false); });
        onSunLanded_ = runtime::Delegate<void()>::owned(this, [this] { UpdateGardenUI(true); });
        onEnterHome_ = runtime::Delegate<void()>::bind(this, &CtrGardenBtn::BeforePageMainAnimPlay);
        auto& centre = GardenMessageCentre::instanve();
        centre.AddListener(MessageId::OnCurThingChange, onThingChange_);
        centre.AddListener(MessageId::OnFlySunShineEnd, onSunLanded_);
        AppEvents::OnEnterHomePage.add(onEnterHome_);
    }
    runtime::Handle<CtrGardenBtn> self(this);
    MgrInputForClick::Get(button)->onClick = [self](GameObject*) {
        if (CtrGardenBtn* live = self.get()) live->OnGardenBtnClick();
    };
    UpdateGardenUI(false);
    UpdateGardenUnlockUI();
}

// Removes the same delegate members that Init added. Without a completed Init there is nothing to
// remove.
void CtrGardenBtn::onDestroy() {
    if (!listening_) return;
    listening_ = false;
    auto& centre = GardenMessageCentre::instanve();
    centre.RemoveListener(MessageId::OnCurThingChange, onThingChange_);
    centre.RemoveListener(MessageId::OnFlySunShineEnd, onSunLanded_);
    AppEvents::OnEnterHomePage.remove(onEnterHome_);
}

void CtrGardenBtn::SetText(const std::string& text) {
    LocalText::SetText(sunCountText.get(), text);
    LocalText::SetText(sunCountShadowText.get(), text);
}

// Running fades are stopped first, otherwise they would go on overwriting the alpha set here.
void CtrGardenBtn::SetLooks(float defaultAlpha, float readyAlpha) {
    if (runtime::CanvasGroup* d = defaultStateGarden.get()) {
        tw::kill(d);
        d->setAlpha(defaultAlpha);
    }
    if (runtime::CanvasGroup* r = readyStateGarden.get()) {
        tw::kill(r);
        r->setAlpha(readyAlpha);
    }
}

// Shows one bar and hides the other; the hidden bar keeps its old fill. The green tween is stopped
// so that it cannot move the fill after this call.
void CtrGardenBtn::ShowBar(bool yellow, float fill) {
    runtime::Image* y = progressBarGardenYellow.get();
    runtime::Image* g = progressBarGardenGreen.get();
    if (y) {
        y->gameObject()->setActive(yellow);
        if (yellow) y->setFillAmount(fill);
    }
    if (g) {
        tw::kill(g);
        g->gameObject()->setActive(!yellow);
        if (!yellow) g->setFillAmount(fill);
    }
}

// The order of the cases matters. With a price of 50, 20 sunshine gives a green bar at 0.4 and
// "20/50", 50 gives a full yellow bar and "50/50", and 70 falls through to the end with the ready
// look and just "70". A price of 0 ends there too, unless all shelves are finished, which is
// tested first and keeps the default look.
void CtrGardenBtn::ShowSunProgress() {
    MgrGardenModel& m = MgrGardenModel::Instance();
    const int price = CurPrice();
    const int sun = m.sunShine;
    if (m.finishAllShelf) {
        ShowBar(true, 1.0f);
        SetText(std::to_string(sun));
        SetLooks(1.0f, 0.0f);
        return;
    }
    if (price != 0 && sun == price) {
        ShowBar(true, 1.0f);
        SetText(std::to_string(sun) + "/" + std::to_string(price));
        runtime::CanvasGroup* ready = readyStateGarden.get();
        // When the ready look is already fully shown, it is set directly, so a repeated redraw
        // does not start another fade.
        if (!ready || ready->alpha() >= 1.0f) {
            SetLooks(0.0f, 1.0f);
            return;
        }
        runtime::Handle<runtime::CanvasGroup> def = defaultStateGarden;
        tw::to<float>([ready] { return ready->alpha(); }, [ready](float a) { ready->setAlpha(a); }, 1.0f, 0.3f,
                      tw::componentTarget(*ready))
            ->onComplete([def] {
                // The default look goes only after the ready one has faded in over it, so the
                // button does not turn blank midway.
                if (runtime::CanvasGroup* d = def.get()) d->setAlpha(0.0f);
            });
        return;
    }
    if (price != 0 && sun < price) {
        // Both values are cast because integer division would give 0 for every amount below the
        // price.
        ShowBar(false, static_cast<float>(sun) / static_cast<float>(price));
        SetLooks(1.0f, 0.0f);
        SetText(std::to_string(sun) + "/" + std::to_string(price));
        return;
    }
    ShowBar(true, 1.0f);
    SetLooks(0.0f, 1.0f);
    SetText(std::to_string(sun));
}

// Animates only while the sunshine does not exceed a nonzero price; otherwise the final state is
// drawn at once. The text changes when the bar arrives, and ShowSunProgress then switches to
// yellow if the price was met.
void CtrGardenBtn::UpdateGardenUI(bool animate) {
    MgrGardenModel& m = MgrGardenModel::Instance();
    const int price = CurPrice();
    const int sun = m.sunShine;
    runtime::Image* green = progressBarGardenGreen.get();
    if (animate && price != 0 && sun <= price && green) {
        if (runtime::Image* y = progressBarGardenYellow.get()) y->gameObject()->setActive(false);
        green->gameObject()->setActive(true);
        runtime::Handle<CtrGardenBtn> self(this);
        tw::to<float>([green] { return green->fillAmount(); }, [green](float x) { green->setFillAmount(x); },
                      static_cast<float>(sun) / static_cast<float>(price), 0.25f, tw::componentTarget(*green))
            ->onComplete([self, sun, price] {
                CtrGardenBtn* live = self.get();
                if (!live) return;
                live->SetText(std::to_string(sun) + "/" + std::to_string(price));
                live->ShowSunProgress();
            });
        return;
    }
    ShowSunProgress();
}

// The lock and the progress bar exclude each other, so the sunshine count is hidden while the
// garden is closed.
void CtrGardenBtn::UpdateGardenUnlockUI() {
    const bool unlocked = MgrGardenModel::Instance().IsGardenUnlocked();
    if (GameObject* lock = lockImage.get()) lock->setActive(!unlocked);
    if (GameObject* bar = gardenProgressBarBG.get()) bar->setActive(unlocked);
}

// Without a new unlock this only refreshes the button. With one, the animation plays at once or,
// if canInQueue is set, waits as a step in PopQueue. The lock is swapped for the bar after the
// animation, not before.
void CtrGardenBtn::BeforePageMainAnimPlay() {
    MgrGardenModel& m = MgrGardenModel::Instance();
    // Sunshine won while the home page was away (a game, the garden) shows when it returns.
    ShowSunProgress();
    runtime::Handle<CtrGardenBtn> self(this);
    auto afterAnim = [self] {
        if (CtrGardenBtn* live = self.get()) live->UpdateGardenUnlockUI();
    };
    if (!m.isNewUnlock) {
        if (m.IsGardenUnlocked()) UpdateGardenUnlockUI();
        return;
    }
    if (!m.canInQueue) {
        m.SetNewUnlock(false);
        PlayUnlockAnim(afterAnim);
        return;
    }
    // The lock sits under the default look, so that look must be visible while the step waits its
    // turn.
    SetLooks(1.0f, 0.0f);
    // The flag starts out true, and the step's end test reads it; left true, the step would count
    // as finished before the animation had played.
    finishUnlockAnim = false;
    auto step = std::make_shared<QueuedActionOnce>();
    step->Setup(
        [self, afterAnim] {
            // Cleared when the turn comes, before the button is looked up, so it happens even if
            // the button is gone.
            MgrGardenModel::Instance().SetNewUnlock(false);
            if (CtrGardenBtn* live = self.get()) live->PlayUnlockAnim(afterAnim);
        },
        [self] {
            CtrGardenBtn* live = self.get();
            // A destroyed button counts as finished, so the queue is not held up by it.
            return !live || live->finishUnlockAnim;
        },
        nullptr);
    PopQueue::Instance().AddAction(PopQueueKind::PlayGardenAnimUnlock, step);
}

// The end comes from a timer of the clip's length, not from the animation itself. If the clip is
// missing the length stays 0, and the timer still sets the flag and runs the follow-up.
void CtrGardenBtn::PlayUnlockAnim(std::function<void()> then) {
    float length = 0.0f;
    if (runtime::Animation* a = unlockAnimation.get(); a && a->hasClip(UnlockClip)) {
        a->play(UnlockClip);
        length = a->clipLength(UnlockClip);
    }
    runtime::Handle<CtrGardenBtn> self(this);
    GardenTimer::RunAfter(length, [self, then = std::move(then)] {
        if (CtrGardenBtn* live = self.get()) live->finishUnlockAnim = true;
        if (then) then();
    });
}

// Asks the model at the moment of the click, so the outcome does not depend on whether the lock
// picture has been refreshed yet.
void CtrGardenBtn::OnGardenBtnClick() {
    if (MgrGardenModel::Instance().IsGardenUnlocked()) MgrGardenScene::Instance().EnterGarden();
    else UIManager::Instance().OpenPop<PopTipGardenUnlock>();
}

}  // namespace sudoku
