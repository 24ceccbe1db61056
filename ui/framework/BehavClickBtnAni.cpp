/*
 * Plays the press and release clips of a button through an animation player set up in awake. Both
 * kinds load their clips with setUpPlayer and return the scale to 1, one on enabling and the other
 * on disabling. The first kind pairs each release with an accepted press through isDown; the
 * second keeps no such state.
 */
#include "ui/framework/BehavClickBtnAni.h"

#include "play/debug/ObjectUtil.h"
#include "runtime/anim/Animation.h"
#include "runtime/core/GameObject.h"
#include "runtime/ui/widgets/Button.h"
#include "ui/framework/MgrInput.h"

namespace sudoku {

namespace {
runtime::Animation* setUpPlayer(runtime::GameObject* object) {
    runtime::Animation* player = ObjectUtil::GetOrAddComponent<runtime::Animation>(object);
    player->setPlayAutomatically(false);
    // A clip already present under the name is kept, so an object can bring its own version.
    if (!player->hasClip(BehavClickBtnAni::ClipDown))
        player->addClip(std::string("Anim/Button/") + BehavClickBtnAni::ClipDown, BehavClickBtnAni::ClipDown);
    if (!player->hasClip(BehavClickBtnAni::ClipUp))
        player->addClip(std::string("Anim/Button/") + BehavClickBtnAni::ClipUp, BehavClickBtnAni::ClipUp);
    return player;
}
}  // namespace

void BehavClickBtnAni::awake() {
    scaleAni = runtime::Handle<runtime::Animation>(setUpPlayer(gameObject()));
    // The relays carry the logic; an engine button here would answer taps on its own.
    for (runtime::Button* button : gameObject()->getComponentsInChildren<runtime::Button>(true)) button->destroyImmediate();
}

// A button disabled in mid-squash would otherwise come back at the squashed size.
void BehavClickBtnAni::onEnable() { gameObject()->rectTransform().setLocalScale({1, 1, 1}); }

void BehavClickBtnAni::onPointerDown(runtime::PointerEventData&) {
    if (MgrInput::block()) return;
    isDown = true;
    if (runtime::Animation* player = scaleAni.get()) {
        player->stop();
        player->play(ClipDown);
    }
}

void BehavClickBtnAni::onPointerUp(runtime::PointerEventData&) {
    // A release counts only after a press that was let through, so a press ignored during a block
    // gets no spring-back.
    if (MgrInput::block() || !isDown) return;
    isDown = false;
    if (runtime::Animation* player = scaleAni.get()) {
        player->stop();
        player->play(ClipUp);
    }
}

void BehavClickBtnAniNoBlock::awake() { scaleAni = runtime::Handle<runtime::Animation>(setUpPlayer(gameObject())); }

void BehavClickBtnAniNoBlock::onPointerDown(runtime::PointerEventData&) {
    // The block stops the press clip unless downInBlock is set; the release clip below plays
    // either way.
    if (MgrInput::block() && !downInBlock) return;
    if (runtime::Animation* player = scaleAni.get()) player->play(BehavClickBtnAni::ClipDown);
}

void BehavClickBtnAniNoBlock::onPointerUp(runtime::PointerEventData&) {
    if (runtime::Animation* player = scaleAni.get()) player->play(BehavClickBtnAni::ClipUp);
}

void BehavClickBtnAniNoBlock::onDisable() {
    // Stopped before the scale is reset, so the clip does not go on writing over it.
    if (runtime::Animation* player = scaleAni.get()) player->stop();
    gameObject()->rectTransform().setLocalScale({1, 1, 1});
}

}  // namespace sudoku
