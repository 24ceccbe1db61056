#include "play/page/CtrTimer.h"

#include "play/model/SudokuTime.h"
#include "runtime/core/Engine.h"
#include "runtime/core/GameObject.h"
#include "runtime/ui/graphics/Text.h"

namespace sudoku {

void CtrTimer::Init(std::function<void()> onChange) {
    onChange_ = std::move(onChange);
    if (runtime::Text* t = gameObject()->getComponent<runtime::Text>()) text_ = runtime::Handle<runtime::Text>(t);
}

void CtrTimer::StartFrom(SudokuTime* time) {
    Stop();
    time_ = time;
    carry_ = 0.0;
    running_ = time_ != nullptr;
    Show();
}

void CtrTimer::Stop() { running_ = false; }

void CtrTimer::Continue() {
    if (time_) running_ = true;
}

// The text is hidden, not the object: the clock keeps counting with the timer setting off.
void CtrTimer::SetVisible(bool on) {
    if (runtime::Text* t = text_.get()) t->setEnabled(on);
}

std::string CtrTimer::Text() const { return time_ ? time_->ToTimeString() : std::string("00:00"); }

void CtrTimer::Show() {
    if (runtime::Text* t = text_.get()) t->setText(Text());
}

void CtrTimer::update() {
    if (!running_ || !time_) return;
    carry_ += engine().time().unscaledDeltaTime();
    bool changed = false;
    while (carry_ >= 1.0) {
        carry_ -= 1.0;
        time_->AddSecond();
        changed = true;
    }
    // The shown second turns over without any input.
    engine().wakeWithin(1.0 - carry_);
    if (!changed) return;
    Show();
    if (onChange_) onChange_();
}

}  // namespace sudoku
