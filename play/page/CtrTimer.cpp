#include "play/page/CtrTimer.h"

#include <algorithm>

#include "play/model/SudokuTime.h"
#include "runtime/core/Engine.h"
#include "runtime/core/GameObject.h"
#include "runtime/ui/graphics/Text.h"
#include "ui/language/BehavApplyLanguage.h"

namespace sudoku {

void CtrTimer::Init(std::function<void()> onChange) {
    onChange_ = std::move(onChange);
    if (runtime::Text* t = gameObject()->getComponent<runtime::Text>()) text_ = runtime::Handle<runtime::Text>(t);
    running_ = false;
    RefreshLanguage();
}

void CtrTimer::RefreshLanguage() {
    timeLanguage_ = BehavApplyLanguage::Translate("Time");
    RefreshText();
}

void CtrTimer::StartTiming() {
    running_ = time_ != nullptr;
    countTime_ = 0.0;
    RefreshText();
}

void CtrTimer::ContinueTiming() {
    running_ = time_ != nullptr;
    RefreshText();
}

// The text is hidden, not the object: the clock keeps counting with the timer setting off.
void CtrTimer::SetVisible(bool on) {
    if (runtime::Text* t = text_.get()) t->setEnabled(on);
}

std::string CtrTimer::GetTimeStr() const { return time_ ? time_->ToTimeString() : std::string("00:00"); }

void CtrTimer::RefreshText() {
    if (!time_) return;
    if (runtime::Text* t = text_.get()) t->setText(timeLanguage_ + " " + GetTimeStr());
}

void CtrTimer::update() {
    if (!running_ || !time_) return;
    if (held_ && held_()) return;
    countTime_ += engine().time().unscaledDeltaTime();
    if (countTime_ > 1.0) {
        time_->AddSecond();
        countTime_ -= 1.0;
        RefreshText();
        // Only a tick saves: a start or a new label must not write a game that is not playing.
        if (onChange_) onChange_();
    }
    // The shown second turns over without any input.
    engine().wakeWithin(std::max(0.0, 1.0 - countTime_));
}

}  // namespace sudoku
