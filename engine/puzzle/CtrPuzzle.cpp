/*
 * Drives the look of one card: its colour comes from the difficulty and the page's palette, its
 * visible parts from the save state, and its pulse from being selected. InitUI must run first,
 * because it finds the child objects and stores the page that the colour and selection code reads.
 * The page holds the single current card, so selecting one card also returns the previous one to
 * its normal look. Child objects are kept as handles and checked at each use, so a missing child
 * skips only its own step.
 */
#include "engine/puzzle/CtrPuzzle.h"

#include "runtime/core/GameObject.h"
#include "runtime/log/Log.h"
#include "runtime/tween/Tweens.h"
#include "runtime/ui/graphics/Image.h"

namespace sudoku {

namespace {
// The two mixed states count as complete too, so a card in one of them is hidden just like a
// plainly complete one.
bool completeState(SaveState s) {
    return s == SaveState::Complete || s == SaveState::Complete_UnComplete_Normal || s == SaveState::Complete_UnComplete_Fail;
}
// Skips dead handles, and calls setActive only when the state really changes.
void show(const runtime::Handle<runtime::GameObject>& o, bool on) {
    if (runtime::GameObject* g = o.get(); g && g->activeSelf() != on) g->setActive(on);
}
}  // namespace

void CtrPuzzle::InitUI(int id, ActiPuzzleCardHost* page) {
    runtime::GameObject* kuang = gameObject()->findChild("kuang");
    kuang_ = kuang ? kuang->handle() : runtime::Handle<runtime::GameObject>();
    if (kuang) {
        if (runtime::GameObject* bg = kuang->findChild("bg")) img_ = bg->handle();
        if (runtime::GameObject* p = kuang->findChild("progress")) progress_ = p->handle();
    }
    // A missing child is only logged; id and page are still stored, and later calls skip the parts
    // that need it.
    if (!kuang_ || !img_) runtime::logError("CtrPuzzle {}: no kuang/bg", id);
    id_ = id;
    page_ = page;
}

void CtrPuzzle::Init(std::int32_t difficulty, SaveState state) {
    diff_ = difficulty;
    ApplyDifficultyColor(difficulty);
    SetState(state);
}

runtime::Image* CtrPuzzle::Bg() const {
    runtime::GameObject* bg = img_.get();
    return bg ? bg->getComponent<runtime::Image>() : nullptr;
}

// preColor_ is updated even while the card is selected and shows another colour, because
// NormalLook later paints from it.
void CtrPuzzle::ApplyDifficultyColor(std::int32_t difficulty) {
    if (!page_) return;
    switch (difficulty) {
        case Easy: preColor_ = page_->EasyColor; break;
        case Medium: preColor_ = page_->MediumColor; break;
        case Hard: preColor_ = page_->HardColor; break;
        case Expert: preColor_ = page_->ExpertColor; break;
        default:
            preColor_ = page_->EasyColor;
            runtime::logError("DiffColor enum:{}", difficulty);
            break;
    }
    // The selected card keeps its highlight until another is chosen.
    if (runtime::Image* bg = Bg()) bg->setColor(page_->CurCtrPuzzle() == this ? page_->SelectedColor : preColor_);
}

void CtrPuzzle::SetState(SaveState state) {
    saveState_ = state;
    switch (state) {
        case SaveState::UnStart:
        case SaveState::UnComplete_Fail:
            show(kuang_, true);
            show(progress_, false);
            break;
        case SaveState::UnComplete_Normal:
            show(kuang_, true);
            show(progress_, true);
            break;
        // progress_ was found under kuang, so hiding kuang hides the mark with it. A state that
        // matches no case leaves the visibility as it was.
        default:
            if (completeState(state)) show(kuang_, false);
            break;
    }
}

bool CtrPuzzle::ActiveSelf() const {
    runtime::GameObject* k = kuang_.get();
    return k && k->activeSelf();
}

void CtrPuzzle::Selected() {
    if (!page_) return;
    CtrPuzzle* current = page_->CurCtrPuzzle();
    // Choosing the current card again changes nothing, so its running pulse is not restarted.
    if (current == this) return;
    // The old card is reset while the page still names it as current; only then does the selection
    // move to this card.
    if (current) current->NormalLook();
    page_->SetCurCtrPuzzle(this);
    SelectedLook();
}

void CtrPuzzle::SelectedLook() {
    if (runtime::Image* bg = Bg()) bg->setColor(page_->SelectedColor);
    gameObject()->setAsLastSibling();
    runtime::GameObject* k = kuang_.get();
    if (!k) return;
    // Any earlier tween is ended and the scale put back to 1 first, so the pulse swings between 1
    // and 1.08 and not from a size left halfway. It takes 0.45 seconds each way and repeats until
    // it is killed.
    runtime::tweens::kill(k);
    k->rectTransform().setLocalScale({1, 1, 1});
    runtime::tweens::scale(*k, PULSE_SCALE, PULSE_TIME)->setLoops(-1, runtime::LoopType::Yoyo);
    animating_ = true;
}

void CtrPuzzle::NormalLook() {
    if (runtime::Image* bg = Bg()) bg->setColor(preColor_);
    gameObject()->setAsFirstSibling();
    StopPulse();
}

void CtrPuzzle::StopPulse() {
    if (runtime::GameObject* k = kuang_.get()) {
        runtime::tweens::kill(k);
        // A pulse may be cut off at any size, so the scale is set back to 1 explicitly.
        k->rectTransform().setLocalScale({1, 1, 1});
    }
    animating_ = false;
}

void CtrPuzzle::SetTheme() {
    if (!page_) return;
    if (runtime::Image* bg = Bg()) bg->setColor(page_->CurCtrPuzzle() == this ? page_->SelectedColor : preColor_);
    if (page_->CurCtrPuzzle() != this) ApplyDifficultyColor(diff_);
    if (runtime::GameObject* k = kuang_.get())
        if (auto* frame = k->getComponent<runtime::Image>()) frame->setColor(page_->Kuang);
}

void CtrPuzzle::onPointerClick(runtime::PointerEventData&) {
    // ClickAllowed is static and so shared by all cards; while it is null, every tap goes through.
    if (ClickAllowed && !ClickAllowed()) return;
    Selected();
}

void CtrPuzzle::onDestroy() {
    // The pulse has no end of its own, so it is killed here and does not outlive the card.
    if (runtime::GameObject* k = kuang_.get()) runtime::tweens::kill(k);
}

}  // namespace sudoku
