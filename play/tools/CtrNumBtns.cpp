#include "play/tools/CtrNumBtns.h"

#include <algorithm>

#include "play/board/CtrBlock.h"
#include "play/page/PageCorePlay.h"
#include "play/services/MgrSetting.h"
#include "runtime/core/Engine.h"
#include "runtime/core/GameObject.h"
#include "runtime/ui/graphics/Image.h"
#include "runtime/ui/graphics/Text.h"
#include "ui/framework/MgrInput.h"
#include "ui/theme/ThemeColors.h"

namespace sudoku {

// ---------------------------------------------------------------------------------------------
// The number-first bar

void CtrNumberFirstEffect::Init() {
    if (inited) return;
    runtime::GameObject* self = gameObject();
    if (runtime::GameObject* l = self->find("line")) {
        line = l->handle();
        MAX_W = l->rectTransform().sizeDelta().x;
        MIN_W = MIN_H = l->rectTransform().sizeDelta().y;
    }
    if (runtime::GameObject* t = self->find("NumberText")) numText = runtime::Handle<runtime::Text>(t->getComponent<runtime::Text>());
    self->setActive(false);
    inited = true;
}

void CtrNumberFirstEffect::ResetForShow(runtime::GameObject& button, int digit, runtime::Color colour) {
    if (runtime::GameObject* l = line.get()) l->rectTransform().setSizeDelta({MAX_W, MIN_H});
    if (runtime::Text* t = numText.get()) {
        t->setText(std::to_string(digit));
        t->setColor(colour);
    }
    if (runtime::GameObject* l = line.get())
        if (auto* img = l->getComponent<runtime::Image>()) img->setColor(colour);
    runtime::GameObject* self = gameObject();
    // Just above the button.
    const runtime::Vec2 size = button.rectTransform().sizeDelta();
    self->rectTransform().setPosition(button.rectTransform().transformPoint({0, size.y * 0.5f + 10.0f, 0}));
    self->setAsLastSibling();
    Show(true);
}

void CtrNumberFirstEffect::SetRate(float rate) {
    rate = std::clamp(rate, 0.0f, 1.0f);
    if (runtime::GameObject* l = line.get()) l->rectTransform().setSizeDelta({MIN_W + (1.0f - rate) * (MAX_W - MIN_W), MIN_H});
}

void CtrNumberFirstEffect::Show(bool on) {
    if (gameObject()->activeSelf() != on) gameObject()->setActive(on);
}

// ---------------------------------------------------------------------------------------------
// One button

void CtrNumBtn::InitUI(PageCorePlay& page, int num) {
    page_ = &page;
    num_ = num;
    runtime::GameObject* self = gameObject();
    self->setName("NumBtn" + std::to_string(num));
    bg_ = runtime::Handle<runtime::Image>(self->getComponent<runtime::Image>());
    if (runtime::GameObject* t = self->find("Text")) {
        text_ = runtime::Handle<runtime::Text>(t->getComponent<runtime::Text>());
        text_->setText(std::to_string(num));
    }
    if (runtime::GameObject* r = self->find("rest")) rest_ = runtime::Handle<runtime::Text>(r->getComponent<runtime::Text>());
    runtime::Handle<CtrNumBtn> me(this);
    MgrInput* input = MgrInput::Get(self);
    input->onDown = [me](runtime::PointerEventData&) {
        if (CtrNumBtn* b = me.get()) {
            b->down_ = true;
            b->selected_ = false;
            b->effectState = false;
            b->total = 0;
        }
    };
    auto lift = [me] {
        CtrNumBtn* b = me.get();
        if (!b) return;
        b->down_ = false;
        if (CtrNumberFirstEffect* e = b->page_ ? b->page_->NumberFirstEffect() : nullptr) e->Show(false);
    };
    input->onUp = [lift](runtime::PointerEventData&) { lift(); };
    input->onExit = [lift](runtime::GameObject*) { lift(); };
    input->onClick = [me](runtime::GameObject*) {
        if (CtrNumBtn* b = me.get()) b->HandleClick();
    };
}

void CtrNumBtn::Show(bool on) {
    // Hidden by its look, so the pad keeps every button in its place.
    if (runtime::GameObject* t = text_ ? text_->gameObject() : nullptr) t->setActive(on);
    if (runtime::GameObject* r = rest_ ? rest_->gameObject() : nullptr) r->setActive(on);
    if (runtime::Image* bg = bg_.get()) bg->setRaycastTarget(on);
}

bool CtrNumBtn::Shown() const {
    const runtime::Text* t = text_.get();
    return t && t->gameObject()->activeSelf();
}

void CtrNumBtn::SetRest(int rest) {
    if (runtime::Text* r = rest_.get()) r->setText(rest > 0 ? std::to_string(rest) : std::string());
    // A digit the board no longer needs greys out.
    if (runtime::Text* t = text_.get()) {
        runtime::Color c = t->color();
        c.a = rest > 0 ? 1.0f : 0.25f;
        t->setColor(c);
    }
}

void CtrNumBtn::SetLook(NumBtnsGroupState state, bool chosen, ThemeId theme) {
    const ThemeColors& c = ThemeColors::Table();
    const ThemeColorArray* entry = &c.numBtnFillNumNormal;
    float alpha = 1.0f;
    switch (state) {
        case NumBtnsGroupState::NormalNum: entry = &c.numBtnFillNumNormal; break;
        case NumBtnsGroupState::FirstNum:
            entry = chosen ? &c.numBtnFillNumFirst : &c.numBtnFillNumFirstGray;
            alpha = chosen ? 1.0f : 0.45f;
            break;
        case NumBtnsGroupState::NormalNote: entry = &c.numBtnFillNoteNormal; break;
        case NumBtnsGroupState::FirstNote:
            entry = chosen ? &c.numBtnFillNoteFirst : &c.numBtnFillNoteFirstGray;
            alpha = chosen ? 1.0f : 0.45f;
            break;
    }
    if (runtime::Text* t = text_.get()) {
        runtime::Color col = ThemeColors::Get(*entry, theme);
        const bool needed = !rest_ || !rest_->text().empty();
        col.a = needed ? alpha : 0.25f;
        t->setColor(col);
    }
    if (runtime::Image* bg = bg_.get()) {
        runtime::Color col = ThemeColors::Get(c.blockSelected, theme);
        col.a = chosen ? 1.0f : 0.0f;
        bg->setColor(col);
    }
    if (runtime::Text* r = rest_.get()) r->setColor(ThemeColors::Get(c.numBtnFillNoteNormal, theme));
}

void CtrNumBtn::update() {
    if (!down_ || selected_ || MgrInput::block() || !page_) return;
    if (!Shown() || !MgrSetting::Instance().NumberFirst()) return;
    CtrNumberFirstEffect* effect = page_->NumberFirstEffect();
    if (total - HOLD_START > 0 && !effectState && effect) {
        const runtime::Text* t = text_.get();
        effect->ResetForShow(*gameObject(), num_, t ? t->color() : runtime::Color::white());
        effectState = true;
    }
    total += static_cast<float>(engine().time().unscaledDeltaTime());
    const float rate = (total - HOLD_START) / HOLD_LENGTH;
    if (total > HOLD_START && effect) effect->SetRate(rate);
    if (rate >= 1.0f) {
        selected_ = true;
        SelectAsFirstNum();
    }
}

void CtrNumBtn::SelectAsFirstNum() { page_->EnterNumberFirst(num_); }

void CtrNumBtn::HandleClick() {
    if (!page_ || !Shown()) return;
    const bool numberFirst = MgrSetting::Instance().NumberFirst();
    if (numberFirst && page_->NumberFirstMode && total < SHORT_TAP && !selected_) {
        if (page_->NumberFirstNum == num_) page_->LeaveNumberFirst();
        else SelectAsFirstNum();
        return;
    }
    if (page_->NumberFirstMode) return;
    CtrBlock* cell = page_->CurCtrBlock();
    if (!cell || !page_->ShowCurCtrBlock()) return;
    if (page_->NoteMode()) cell->FillNote(num_);
    else cell->FillNum(num_, false);
}

// ---------------------------------------------------------------------------------------------
// The pad

void CtrNumBtns::Init(PageCorePlay& page, int digits, runtime::GameObject* buttonTemplate) {
    buttons_.clear();
    if (!buttonTemplate) return;
    runtime::GameObject* self = gameObject();
    const auto size = self->rectTransform().rect();
    const int perRow = digits == 16 ? 8 : digits;
    const int rows = (digits + perRow - 1) / perRow;
    const float w = size.width / static_cast<float>(perRow);
    const float h = size.height / static_cast<float>(rows);
    for (int d = 1; d <= digits; ++d) {
        runtime::GameObject* b = buttonTemplate->clone(self);
        b->setActive(true);
        auto& rt = b->rectTransform();
        rt.setAnchors({0, 1}, {0, 1});
        rt.setPivot({0.5f, 0.5f});
        rt.setSizeDelta({w - 6, h - 6});
        const int r = (d - 1) / perRow, c = (d - 1) % perRow;
        rt.setAnchoredPosition({w * (static_cast<float>(c) + 0.5f), -h * (static_cast<float>(r) + 0.5f)});
        if (runtime::GameObject* t = b->find("Text")) {
            t->rectTransform().setSizeDelta({0, 0});
            if (auto* text = t->getComponent<runtime::Text>()) text->setFontSize(digits == 16 ? 60 : 92);
        }
        if (runtime::GameObject* rest = b->find("rest"))
            rest->rectTransform().setAnchoredPosition({0, digits == 16 ? 2.0f : 8.0f});
        auto* btn = b->addComponent<CtrNumBtn>();
        btn->InitUI(page, d);
        buttons_.push_back(btn);
    }
}

void CtrNumBtns::SetNumBtnsGroupState(NumBtnsGroupState state, int firstNum, ThemeId theme) {
    const bool first = state == NumBtnsGroupState::FirstNum || state == NumBtnsGroupState::FirstNote;
    for (CtrNumBtn* b : buttons_) b->SetLook(state, first && b->Num() == firstNum, theme);
}

void CtrNumBtns::ShowAllNums() {
    for (CtrNumBtn* b : buttons_) b->Show(true);
}

void CtrNumBtns::RefreshRest(const std::vector<int>& rest) {
    for (CtrNumBtn* b : buttons_) {
        const std::size_t i = static_cast<std::size_t>(b->Num() - 1);
        b->SetRest(i < rest.size() ? rest[i] : 0);
    }
}

CtrNumBtn* CtrNumBtns::Button(int digit) const {
    for (CtrNumBtn* b : buttons_)
        if (b->Num() == digit) return b;
    return nullptr;
}

}  // namespace sudoku
