/*
 * Runs a pop-up's show and hide, with the shared pop mask dimmed behind it. PlayTransition sets
 * the playing flag and hands over to PlayShowAnimation or PlayHideAnimation, which play the
 * panel's own clip when it has one and otherwise a scale and fade tween. Both ways fade the mask
 * and hold input back until they end. Open pop-ups share the mask, so a closing one switches it
 * off only when no other still dims with it. Callbacks reach the pop-up through a handle, as it
 * may be destroyed while they wait.
 */
#include "ui/framework/BasePop.h"

#include "play/debug/ObjectUtil.h"
#include "runtime/anim/Animation.h"
#include "runtime/core/GameObject.h"
#include "runtime/ui/graphics/CanvasGroup.h"
#include "runtime/ui/graphics/Image.h"
#include "ui/framework/BasePage.h"
#include "ui/framework/MgrInput.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/PanelColours.h"
#include "ui/framework/UITween.h"

namespace sudoku {

runtime::GameObject* BasePop::GetMask() { return UIManager::Instance().PopMask(); }
runtime::GameObject* BasePop::GetUIParent() { return UIManager::Instance().PopParent(); }

runtime::Image* BasePop::FindBgImage() {
    runtime::GameObject* tree = panel();
    runtime::GameObject* bg = tree ? tree->find("bg") : nullptr;
    return bg ? bg->getComponent<runtime::Image>() : nullptr;
}

runtime::Image* BasePop::FindTitleBgImage() {
    runtime::GameObject* tree = panel();
    runtime::GameObject* bg = tree ? tree->find("Top/bg") : nullptr;
    return bg ? bg->getComponent<runtime::Image>() : nullptr;
}

void BasePop::LoadUI() {
    BaseUI::LoadUI();
    if (runtime::GameObject* mask = GetMask())
        uiMaskCg_ = runtime::Handle<runtime::CanvasGroup>(ObjectUtil::GetOrAddComponent<runtime::CanvasGroup>(mask));
    titleBGImg_ = runtime::Handle<runtime::Image>(FindTitleBgImage());
    // Comes after the base load because it clones the image in bg_Img; without that image the
    // pop-up gets no over mask.
    runtime::GameObject* over = CreateOverMask();
    popMask_ = over ? over->handle() : runtime::Handle<runtime::GameObject>();
    if (runtime::GameObject* tree = panel()) popAni_ = runtime::Handle<runtime::Animation>(tree->getComponent<runtime::Animation>());
}

runtime::GameObject* BasePop::CreateOverMask() {
    runtime::GameObject* tree = panel();
    runtime::Image* bg = bg_Img.get();
    if (!tree || !bg) return nullptr;
    // A clone keeps the background's picture, so the dimming has the pop-up's own outline. The
    // children copied along are destroyed immediately because the loop below counts them again on
    // each pass.
    runtime::GameObject* over = bg->gameObject()->clone(tree);
    over->setName("OverMask");
    // Only the dim picture is wanted, not what the background holds.
    while (over->childCount() > 0) over->child(0)->destroyImmediate();
    if (auto* image = over->getComponent<runtime::Image>()) image->setColor({0, 0, 0, UIManager::POP_OVERMASK_ALPHA});
    auto& rect = over->rectTransform();
    const runtime::Vec2 size = bg->rectTransform().sizeDelta();
    rect.setAnchorMin({0, 0});
    rect.setAnchorMax({1, 1});
    rect.setAnchoredPosition({0, 0});
    rect.setLocalScale({1, 1, 1});
    rect.setSizeDelta(size);
    over->setAsLastSibling();
    over->setActive(false);
    return over;
}

void BasePop::OnShow(const UIParam& param) {
    BaseUI::OnShow(param);
    SetUIActive(true);
    // An over mask still on from an earlier time would cover the pop-up when it shows again.
    if (runtime::GameObject* over = PopMask()) over->setActive(false);
}

void BasePop::SetUIActive(bool active) {
    runtime::GameObject* tree = panel();
    // Acts on a change alone, so the second hide call at the end of a closing tween, from
    // PlayTransition, does nothing.
    if (tree && tree->activeSelf() != active) tree->setActive(active);
}

void BasePop::PlayTransition(bool show, UIAction complete) {
    SetAniPlaying(true);
    runtime::Handle<BasePop> self(this);
    if (show) {
        PlayShowAnimation([self, complete] {
            BasePop* pop = self.get();
            if (!pop) return;
            pop->SetAniPlaying(false);
            if (complete) complete();
            pop->OnShowEnd();
        });
    } else {
        PlayHideAnimation([self, complete] {
            BasePop* pop = self.get();
            if (!pop) return;
            pop->SetUIActive(false);
            if (complete) complete();
            pop->SetAniPlaying(false);
        });
    }
}

void BasePop::PlayShowAnimation(UIAction complete) {
    runtime::Animation* ani = popAni_.get();
    // The clip is optional: a panel without an Animation, or whose Animation lacks this clip,
    // takes the tween instead.
    if (ani && ani->hasClip(InName)) {
        startRoutine(ClipRoutine(runtime::Handle<BasePop>(this), true, std::move(complete)));
        return;
    }
    PlayTweenTransition(true, std::move(complete));
}

void BasePop::PlayHideAnimation(UIAction complete) {
    runtime::Animation* ani = popAni_.get();
    if (ani && ani->hasClip(OutName)) {
        startRoutine(ClipRoutine(runtime::Handle<BasePop>(this), false, std::move(complete)));
        return;
    }
    PlayTweenTransition(false, std::move(complete));
}

runtime::Routine BasePop::ClipRoutine(runtime::Handle<BasePop> self, bool show, UIAction then) {
    BasePop* pop = self.get();
    runtime::Animation* ani = pop ? pop->popAni_.get() : nullptr;
    if (!ani) co_return;
    const std::string name = show ? pop->InName : pop->OutName;
    const float length = ani->clipLength(name);
    ani->setClip(name);
    ani->play(name);
    // The mask fade gets the clip's length, so panel and mask finish together.
    if (show) pop->FadeInMask(pop->UIMaskCg(), length, nullptr);
    else pop->FadeOutMask(pop->UIMaskCg(), length, nullptr);
    InputHold hold = InputHold::Raise();  // freed with the routine, however it ends
    // If the panel is destroyed during the clip, this handle becomes empty, the wait ends and then
    // still runs.
    runtime::Handle<runtime::Animation> player(ani);
    while (player && player->isPlaying()) co_await runtime::nextFrame();
    // Released before then runs, so whatever it starts isn't held back by this routine.
    hold.Release();
    if (then) then();
}

void BasePop::PlayTweenTransition(bool show, UIAction then) {
    runtime::GameObject* tree = panel();
    if (!tree) {
        if (!show) SetUIActive(false);
        if (then) then();
        return;
    }
    if (show) {
        ShowPopByTween(*tree, true, std::move(then));
        return;
    }
    runtime::Handle<BasePop> self(this);
    ShowPopByTween(*tree, false, [self, then] {
        if (BasePop* pop = self.get()) pop->SetUIActive(false);
        if (then) then();
    });
}

void BasePop::ShowPopByTween(runtime::GameObject& target, bool show, UIAction complete) {
    runtime::Handle<BasePop> self(this);
    runtime::CanvasGroup* group = ObjectUtil::GetOrAddComponent<runtime::CanvasGroup>(&target);
    // Serves both directions. Input is released before the handle is tested, so the
    // BlockInput(true) below is undone even when the pop-up was destroyed in the meantime.
    auto finish = [self, complete] {
        MgrInput::BlockInput(false);
        if (BasePop* pop = self.get()) pop->SetAniPlaying(false);
        if (complete) complete();
    };
    if (show) {
        FadeInMask(UIMaskCg(), SHOW_POP_TIME, nullptr);
        // One constant gives both the first scale and the first opacity; both then run to 1 in the
        // same time.
        target.rectTransform().setLocalScale({SHOW_POP_START_SIZE, SHOW_POP_START_SIZE, SHOW_POP_START_SIZE});
        group->setAlpha(SHOW_POP_START_SIZE);
        UITween::FadeTo(*group, 1.0f, SHOW_POP_TIME);
        SetAniPlaying(true);
        MgrInput::BlockInput(true);
        // OutBack goes a little past 1 before it settles. finish hangs on the scale tween alone,
        // as the fade has the same length.
        runtime::tweens::scale(target, 1.0f, SHOW_POP_TIME)->setEase(runtime::Ease::OutBack).onComplete(finish);
    } else {
        FadeOutMask(UIMaskCg(), CLOSE_POP_TIME, nullptr);
        UITween::FadeTo(*group, 0.0f, CLOSE_POP_TIME);
        MgrInput::BlockInput(true);
        SetAniPlaying(true);
        // InBack swells slightly before it shrinks. The opacity ends at 0, so a later tweened show
        // has to set it again, as the branch above does.
        runtime::tweens::scale(target, SHOW_POP_START_SIZE, CLOSE_POP_TIME)->setEase(runtime::Ease::InBack).onComplete(finish);
    }
}

void BasePop::FadeInMask(runtime::CanvasGroup* group, float seconds, UIAction done) {
    // A pop-up that doesn't dim leaves the shared mask alone, but done still runs, at once.
    if (!MaskFades() || !group) {
        if (done) done();
        return;
    }
    // Cleared before the mask is switched on, so it can't flash at the opacity left by an earlier
    // fade.
    group->setAlpha(0.0f);
    UITween::FadeTo(*group, MaskAlpha(), seconds, runtime::Ease::OutQuart)->onComplete(done);
    SetUIMaskActive(true);
}

void BasePop::FadeOutMask(runtime::CanvasGroup* group, float seconds, UIAction done) {
    if (!MaskFades() || !group) {
        if (done) done();
        return;
    }
    group->setAlpha(MaskAlpha());
    runtime::Handle<BasePop> self(this);
    UITween::FadeTo(*group, 0.0f, seconds, runtime::Ease::Linear)->onComplete([self, done] {
        if (BasePop* pop = self.get()) pop->SetUIMaskActive(false);
        if (done) done();
    });
}

void BasePop::SetUIMaskActive(bool active) {
    runtime::GameObject* mask = GetMask();
    if (!mask) return;
    if (!active) {
        // The mask is shared: while a lower pop-up that dims with it is open, it stays, at that
        // pop-up's opacity.
        for (const auto& open : UIManager::Instance().Pops()) {
            BasePop* other = open.get();
            if (!other || other == this || !other->MaskFades()) continue;
            // The finished fade has left the group at 0. If the pop-up still open has a
            // MaskAlpha() of 0.5, the group goes back to 0.5 and the mask stays on; the first
            // match in Pops() decides.
            if (runtime::CanvasGroup* group = UIMaskCg()) group->setAlpha(other->MaskAlpha());
            return;
        }
    }
    mask->setActive(active);
}

void BasePop::OnHomeClick(runtime::GameObject*) {
    UIManager& ui = UIManager::Instance();
    BasePage* top = ui.GetTopPage();
    // The click acts on the page under the pop-up; with no page, or the main page on top, there is
    // nothing to go back from.
    if (!top || top == ui.MainPage()) return;
    ui.ResetPagesTo(top);
    ui.Back({});
}

void BasePop::ApplyPopTheme(ThemeId theme) {
    const int i = static_cast<int>(theme);
    // Text that can't be parsed leaves the colour as it was, unlike BasePage::TintGraphic, which
    // makes the graphic transparent.
    if (runtime::Image* bg = bg_Img.get())
        if (auto c = runtime::parseHtmlColor(PanelColours::Current().pop_bg[i])) bg->setColor(*c);
    if (runtime::Image* title = titleBGImg_.get())
        if (auto c = runtime::parseHtmlColor(PanelColours::Current().pop_title_bg[i])) title->setColor(*c);
}

}  // namespace sudoku
