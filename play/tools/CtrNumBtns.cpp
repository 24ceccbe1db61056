/*
 * Builds the digit pad and turns touches on it into filled numbers, notes or a digit held for
 * number-first play. The pad clones one button per digit and, for sixteen digits, spreads them
 * over two sliding pages. A button collects its press in onDown, counts the hold in update and
 * settles a tap in HandleClick, which talks to the play page or its current cell. On the paged
 * pad, buttons hand their drags to the pad, and the pad asks them which digits are still shown to
 * decide which page may stay in view. Init comes first, since it records the resting position the
 * guide positions are measured from.
 */
#include "play/tools/CtrNumBtns.h"

#include <algorithm>

#include "engine/puzzle/BoardText.h"
#include "play/board/CtrBlock.h"
#include "play/page/PageCorePlay.h"
#include "play/services/MgrSetting.h"
#include "runtime/core/Engine.h"
#include "runtime/core/GameObject.h"
#include "runtime/ui/graphics/Image.h"
#include "runtime/ui/graphics/Text.h"
#include "ui/framework/MgrInput.h"
#include "runtime/input/EventSystem.h"
#include "runtime/input/PointerEventData.h"
#include "runtime/ui/graphics/RectMask2D.h"
#include "runtime/ui/widgets/GridLayoutGroup.h"
#include "ui/theme/ThemeColors.h"

namespace sudoku {

// ---------------------------------------------------------------------------------------------
// The number-first bar

void CtrNumberFirstEffect::Init() {
    // The full width is read from the line itself, which SetRate later shrinks; a second run could
    // take a shortened line for the full one.
    if (inited) return;
    runtime::GameObject* self = gameObject();
    if (runtime::GameObject* l = self->find("line")) {
        line = l->handle();
        MAX_W = l->rectTransform().sizeDelta().x;
        // The line's height is also its least width, so a completed hold leaves a square.
        MIN_W = MIN_H = l->rectTransform().sizeDelta().y;
    }
    if (runtime::GameObject* t = self->find("NumberText")) numText = runtime::Handle<runtime::Text>(t->getComponent<runtime::Text>());
    self->setActive(false);
    inited = true;
}

void CtrNumberFirstEffect::ResetForShow(runtime::GameObject& button, int digit, runtime::Color colour) {
    // The last hold may have left the line short, so each new one begins at full width.
    if (runtime::GameObject* l = line.get()) l->rectTransform().setSizeDelta({MAX_W, MIN_H});
    if (runtime::Text* t = numText.get()) {
        t->setText(NumToStr(digit, false, true));
        t->setColor(colour);
    }
    if (runtime::GameObject* l = line.get())
        if (auto* img = l->getComponent<runtime::Image>()) img->setColor(colour);
    runtime::GameObject* self = gameObject();
    // Just above the button.
    const runtime::Vec2 size = button.rectTransform().sizeDelta();
    // Goes through world space, so the bar and the button need not share a parent. With the
    // button's pivot at its centre, half its height reaches the top edge and 10 more clears it.
    self->rectTransform().setPosition(button.rectTransform().transformPoint({0, size.y * 0.5f + 10.0f, 0}));
    self->setAsLastSibling();
    Show(true);
}

void CtrNumberFirstEffect::SetRate(float rate) {
    rate = std::clamp(rate, 0.0f, 1.0f);
    // The line shrinks as the rate grows: with a full width of 100 and a least width of 10, a rate
    // of 0.25 gives 10 + 0.75 * 90 = 77.5.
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
        text_->setText(NumToStr(num, false, true));
    }
    // The handlers hold a handle, not the button, and do nothing once it is gone.
    runtime::Handle<CtrNumBtn> me(this);
    MgrInput* input = MgrInput::Get(self);
    input->onDown = [me](runtime::PointerEventData&) {
        if (CtrNumBtn* b = me.get()) {
            b->down_ = true;
            b->selected_ = false;
            b->effectState = false;
            // The hold time is cleared here and not on release, because HandleClick still reads it
            // to tell a short tap from a hold.
            b->total = 0;
            // pad_ is set only on the paged pad, so elsewhere this is false and onUp leaves the
            // tap to onClick.
            b->pressedWhileTurning_ = b->pad_ && b->pad_->Turning();
        }
    };
    // Shared by release and by the finger leaving the button. It stops the count and hides the bar
    // but keeps total and selected_ for the click that may follow.
    auto lift = [me] {
        CtrNumBtn* b = me.get();
        if (!b) return;
        b->down_ = false;
        if (CtrNumberFirstEffect* e = b->page_ ? b->page_->NumberFirstEffect() : nullptr) e->Show(false);
    };
    input->onUp = [me, lift](runtime::PointerEventData& data) {
        lift();
        CtrNumBtn* b = me.get();
        if (!b || !b->pressedWhileTurning_) return;
        b->pressedWhileTurning_ = false;
        // The page slid on under a finger that stayed put: the tap belongs to the digit that was
        // under the finger when it came down, wherever the slide has carried that digit since.
        // A release still over the button clicks it the ordinary way.
        runtime::GameObject* over = data.pointerCurrentRaycast.gameObject.get();
        const bool stillOver = over && over->isChildOf(b->gameObject());
        // Acts only when the finger is no longer over this button, so that one tap is not handled
        // both here and in onClick.
        if (data.eligibleForClick && !data.dragging && !stillOver) b->HandleClick();
    };
    input->onExit = [lift](runtime::GameObject*) { lift(); };
    input->onClick = [me](runtime::GameObject*) {
        if (CtrNumBtn* b = me.get()) {
            b->pressedWhileTurning_ = false;
            b->HandleClick();
        }
    };
}

void CtrNumBtn::Show(bool on) {
    // Read before the label changes, so that the pad is asked to rethink its page only on a real
    // change, such as the last digit of a page being hidden.
    const bool was = Shown();
    // Hidden by its look, so the pad keeps every button in its place.
    if (runtime::GameObject* t = text_ ? text_->gameObject() : nullptr) t->setActive(on);
    if (runtime::Image* bg = bg_.get()) bg->setRaycastTarget(on);
    if (was != on && pad_) pad_->KeepDigitsInSight();
}

// Makes the button touchable and its label opaque. QuitGuide uses it on every button to undo
// SetDimmed.
void CtrNumBtn::SetGuide() {
    if (runtime::Image* bg = bg_.get()) {
        bg->setRaycastTarget(true);
        bg->setColor({1, 1, 1, 0});
    }
    if (runtime::Text* t = text_.get()) {
        runtime::Color col = t->color();
        col.a = 1.0f;
        t->setColor(col);
    }
}

// The label stays active, so Shown() still holds for a dimmed digit and its page still counts as
// having digits; only the touch is taken away.
void CtrNumBtn::SetDimmed() {
    if (runtime::Image* bg = bg_.get()) bg->setRaycastTarget(false);
    if (runtime::Text* t = text_.get()) {
        runtime::Color col = t->color();
        col.a = DIMMED_ALPHA;
        t->setColor(col);
    }
}

// The label's active state is the one record of whether the digit is shown; there is no separate
// flag to keep in step.
bool CtrNumBtn::Shown() const {
    const runtime::Text* t = text_.get();
    return t && t->gameObject()->activeSelf();
}

// chosen matters only in the two number-first states, where the other digits turn grey and
// fainter. Both label colour and alpha are overwritten, so an earlier SetDimmed does not survive
// in the label.
void CtrNumBtn::SetLook(NumBtnsGroupState state, bool chosen, ThemeId theme) {
    const ThemeColors& c = ThemeColors::Table();
    const ThemeColorArray* entry = &c.numBtnFillNumNormal;
    float alpha = 1.0f;
    switch (state) {
        case NumBtnsGroupState::NormalNum: entry = &c.numBtnFillNumNormal; break;
        case NumBtnsGroupState::FirstNum:
            entry = chosen ? &c.numBtnFillNumFirst : &c.numBtnFillNumFirstGray;
            alpha = chosen ? 1.0f : FIRST_GRAY_ALPHA;
            break;
        case NumBtnsGroupState::NormalNote: entry = &c.numBtnFillNoteNormal; break;
        case NumBtnsGroupState::FirstNote:
            entry = chosen ? &c.numBtnFillNoteFirst : &c.numBtnFillNoteFirstGray;
            alpha = chosen ? 1.0f : FIRST_GRAY_ALPHA;
            break;
    }
    if (runtime::Text* t = text_.get()) {
        runtime::Color col = ThemeColors::Get(*entry, theme);
        col.a = alpha;
        t->setColor(col);
    }
    // The chosen digit stands out by its own full colour; the button behind it stays clear.
    if (runtime::Image* bg = bg_.get()) {
        runtime::Color col = ThemeColors::Get(c.blockSelected, theme);
        col.a = 0.0f;
        bg->setColor(col);
    }
}

void CtrNumBtn::update() {
    // A drag, blocked input or a hold already completed freezes the count; it does not reset it.
    if (!down_ || selected_ || draging || MgrInput::block() || !page_) return;
    if (!Shown() || !MgrSetting::Instance().NumberFirst()) return;
    CtrNumberFirstEffect* effect = page_->NumberFirstEffect();
    // The bar waits out the boot time, so a quick tap does not flash it. effectState keeps it from
    // being reset again on later frames of the same press.
    if (total - HOLDDOWN_BOOT_TIME > 0 && !effectState && effect) {
        const runtime::Text* t = text_.get();
        effect->ResetForShow(*gameObject(), num_, t ? t->color() : runtime::Color::white());
        effectState = true;
    }
    // Unscaled time keeps the hold equally long whatever the game's time scale.
    total += static_cast<float>(engine().time().unscaledDeltaTime());
    // Negative until the boot time has passed. If the boot time were 0.2 and the hold time 0.4, a
    // total of 0.4 would give 0.5 and a total of 0.6 would complete the hold.
    const float rate = (total - HOLDDOWN_BOOT_TIME) / HOLDDOWN_TIME;
    if (total > HOLDDOWN_BOOT_TIME && effect) effect->SetRate(rate);
    if (rate >= 1.0f) {
        // Set before the digit is selected, so the hold fires once per press and HandleClick does
        // not take the release for a tap that would leave number-first again.
        selected_ = true;
        SelectAsFirstNum();
    }
}

void CtrNumBtn::SelectAsFirstNum() { page_->EnterNumberFirst(num_); }

void CtrNumBtn::PassDragsTo(CtrNumBtns* pad) {
    pad_ = pad;
    runtime::Handle<CtrNumBtn> me(this);
    MgrInput* input = MgrInput::Get(gameObject());
    // A drag across the pad turns its pages; the button it started on takes no tap from it.
    input->onBeginDrag = [me](runtime::PointerEventData& data) {
        if (CtrNumBtn* b = me.get()) b->ForwardDrag(data, 0);
    };
    input->onDrag = [me](runtime::PointerEventData& data) {
        if (CtrNumBtn* b = me.get()) b->ForwardDrag(data, 1);
    };
    input->onEndDrag = [me](runtime::PointerEventData& data) {
        if (CtrNumBtn* b = me.get()) b->ForwardDrag(data, 2);
    };
}

void CtrNumBtn::ForwardDrag(runtime::PointerEventData& data, int phase) {
    CtrNumBtns* pad = pad_;
    if (!pad) return;
    if (phase == 0) {
        // While this is set, update stops counting the hold and HandleClick refuses the tap.
        draging = true;
        pad->PageBeginDrag(data);
    } else if (phase == 1) {
        pad->PageDrag(data);
    } else {
        pad->PageEndDrag(data);
        draging = false;
    }
}

void CtrNumBtn::HandleClick() {
    if (!page_ || !Shown() || draging) return;
    const bool numberFirst = MgrSetting::Instance().NumberFirst();
    // In number-first mode a short tap on the held digit leaves the mode and one on another digit
    // switches to it. A press that was too long for a tap falls through to the next check and does
    // nothing.
    if (numberFirst && page_->NumberFirstMode && total < SHORT_TAP && !selected_) {
        if (page_->NumberFirstNum == num_) page_->LeaveNumberFirst();
        else SelectAsFirstNum();
        return;
    }
    // In this mode the pad only picks the digit; it must not also write into the current cell.
    if (page_->NumberFirstMode) return;
    CtrBlock* cell = page_->CurCtrBlock();
    // A cell can be current without being shown as selected, and then it takes no digit.
    if (!cell || !page_->ShowCurCtrBlock()) return;
    if (page_->NoteMode()) cell->FillNote(num_);
    else cell->FillNum(num_, false);
}

// ---------------------------------------------------------------------------------------------
// The pad

void CtrNumBtns::Init(PageCorePlay& page, int digits, runtime::GameObject* buttonTemplate) {
    buttons_.clear();
    // Taken before the template check, so SetGuidePos and SetNormalPos have a position to work
    // from even when no buttons are built.
    normalLocalPos = gameObject()->rectTransform().localPosition();
    if (!buttonTemplate) return;
    runtime::GameObject* self = gameObject();
    const auto size = self->rectTransform().rect();
    // Sixteen digits do not fit one row: two pages of a carousel, 1 to 9 and 10 to 16.
    const bool paged = digits == 16;
    const int perRow = paged ? 9 : digits;
    const float w = size.width / static_cast<float>(perRow);
    const float h = size.height;
    std::vector<runtime::GameObject*> pages;
    if (paged) {
        self->addComponent<runtime::Image>()->setColor({0, 0, 0, 0});
        runtime::GameObject* viewport = self->createChild("Viewport");
        viewport->rectTransform().setAnchors({0, 0}, {1, 1});
        viewport->rectTransform().setSizeDelta({0, 0});
        // Clips the content to the pad, so the page beside the current one stays out of sight.
        viewport->addComponent<runtime::RectMask2D>();
        runtime::GameObject* content = viewport->createChild("Content");
        auto& crt = content->rectTransform();
        crt.setAnchors({0, 1}, {0, 1});
        crt.setPivot({0, 1});
        // Two pages side by side, anchored at the left: an x of 0 shows the first page and minus
        // one page width the second.
        crt.setSizeDelta({size.width * 2, size.height});
        auto* grid = content->addComponent<runtime::GridLayoutGroup>();
        grid->cellSize = {size.width, size.height};
        grid->spacing = {0, 0};
        for (const char* name : {"Content1", "Content2"}) {
            runtime::GameObject* page = content->createChild(name);
            page->rectTransform().setSizeDelta({size.width, size.height});
            pages.push_back(page);
        }
        content_ = content->handle();
        viewport_ = viewport->handle();
        // Two dots under the pad tell which page shows; a tap on a dot turns to its page. Each
        // dot sits in a touch area larger than itself, clear of the other's.
        for (int i = 0; i < 2; ++i) {
            runtime::GameObject* area = self->createChild("Page" + std::to_string(i));
            auto& art = area->rectTransform();
            art.setAnchors({0.5f, 0}, {0.5f, 0});
            art.setSizeDelta({30, 40});
            // Areas 30 wide centred at -16 and 16 cover -31 to -1 and 1 to 31, which leaves 2
            // units between them.
            art.setAnchoredPosition({i == 0 ? -16.0f : 16.0f, -28.0f});
            area->addComponent<runtime::Image>()->setColor({0, 0, 0, 0});
            runtime::GameObject* dot = area->createChild("Dot");
            auto& drt = dot->rectTransform();
            drt.setAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
            drt.setSizeDelta({18, 18});
            auto* img = dot->addComponent<runtime::Image>();
            img->setSprite("Sprites/Pages/dot");
            img->setRaycastTarget(false);
            dots_.emplace_back(img);
            runtime::Handle<CtrNumBtns> me(this);
            MgrInputForClick::Get(area)->onClick = [me, i](runtime::GameObject*) {
                if (CtrNumBtns* pad = me.get()) {
                    // Ends the swipe demonstration, which would otherwise turn the page back on
                    // its own.
                    pad->StopMove();
                    pad->MoveToPage(i, PAGE_MOVE_TIME);
                }
            };
        }
        // A drag that starts between the buttons, or on a page whose digits are all placed,
        // turns the pages as well as one that starts on a button.
        runtime::Handle<CtrNumBtns> me(this);
        MgrInput* input = MgrInput::Get(self);
        input->onBeginDrag = [me](runtime::PointerEventData& data) {
            if (CtrNumBtns* pad = me.get()) pad->PageBeginDrag(data);
        };
        input->onDrag = [me](runtime::PointerEventData& data) {
            if (CtrNumBtns* pad = me.get()) pad->PageDrag(data);
        };
        input->onEndDrag = [me](runtime::PointerEventData& data) {
            if (CtrNumBtns* pad = me.get()) pad->PageEndDrag(data);
        };
        pageWidth_ = size.width;
        paged_ = true;
    }
    for (int d = 1; d <= digits; ++d) {
        runtime::GameObject* parent = paged ? pages[d <= 9 ? 0 : 1] : self;
        // The second page's seven letters sit centred in slots as wide as the first page's, so
        // turning the page changes the labels and nothing else.
        const int slot = paged && d > 9 ? d - 10 + 1 : d - 1;
        runtime::GameObject* b = buttonTemplate->clone(parent);
        b->setActive(true);
        auto& rt = b->rectTransform();
        rt.setAnchors({0, 1}, {0, 1});
        rt.setPivot({0.5f, 0.5f});
        rt.setSizeDelta({w - 6, h - 6});
        rt.setAnchoredPosition({w * (static_cast<float>(slot) + 0.5f), -h * 0.5f});
        // Stays null when the clone has no label. The fitting loop further down measures the
        // digit's own text, so it has to follow InitUI; it gives up at a size of 24 or less even
        // if the label is still too wide.
        runtime::Text* label = nullptr;
        if (runtime::GameObject* t = b->find("Text")) {
            t->rectTransform().setSizeDelta({0, 0});
            label = t->getComponent<runtime::Text>();
            if (label) label->setFontSize(CtrNumBtn::Normal_SIZE);
        }
        if (runtime::GameObject* rest = b->find("rest")) rest->rectTransform().setAnchoredPosition({0, 8.0f});
        auto* btn = b->addComponent<CtrNumBtn>();
        btn->InitUI(page, d);
        // A label never spills over its neighbours: the size steps down until it fits the button.
        if (label)
            while (label->fontSize() > 24 && label->preferredWidth() > w - 14) label->setFontSize(label->fontSize() - 2);
        // Single-row buttons never get a pad pointer, so they forward no drags and ask for no page
        // changes.
        if (paged_) btn->PassDragsTo(this);
        buttons_.push_back(btn);
    }
}

// Jumps without a slide. The second page still comes up if the first has no shown digit left.
void CtrNumBtns::ResetNumbtnsPos() { MoveToPage(0, 0.0f); }

void CtrNumBtns::SetGuidePos() {
    // Measured from the recorded position and not the current one, so calling it twice does not
    // raise the pad twice.
    gameObject()->rectTransform().setLocalPosition({normalLocalPos.x, normalLocalPos.y + GUIDE_RAISE, normalLocalPos.z});
}

void CtrNumBtns::SetNormalPos() { gameObject()->rectTransform().setLocalPosition(normalLocalPos); }

void CtrNumBtns::SetGuide(int digit) {
    for (CtrNumBtn* b : buttons_) {
        if (b->Num() == digit) b->SetGuide();
        else b->SetDimmed();
    }
}

void CtrNumBtns::QuitGuide() {
    for (CtrNumBtn* b : buttons_) b->SetGuide();
}

// Scaling to zero hides the pad without touching the buttons' active state, so Shown() and the
// choice of page stay as they were.
void CtrNumBtns::SetScaleVisible(bool on) {
    const float s = on ? 1.0f : 0.0f;
    gameObject()->rectTransform().setLocalScale({s, s, 1});
}

void CtrNumBtns::StartMove() {
    if (!paged_) return;
    // Asking again restarts the demonstration, so two of them never pull at the pages together.
    StopMove();
    cor = startRoutine(SwipeHintRoutine(this));
}

void CtrNumBtns::StopMove() {
    if (cor) cor.stop();
}

// Each move lasts 1 second of a 1.5 second wait, so a page rests for half a second before the next
// turn. Twenty rounds of 3 seconds after the first half second end it after about a minute.
runtime::Routine CtrNumBtns::SwipeHintRoutine(CtrNumBtns* self) {
    co_await runtime::seconds(0.5);
    for (int shown = 0; shown < 20; ++shown) {
        self->MoveToPage(1, 1.0f);
        co_await runtime::seconds(1.5);
        self->MoveToPage(0, 1.0f);
        co_await runtime::seconds(1.5);
    }
}

void CtrNumBtns::PageBeginDrag(const runtime::PointerEventData& data) {
    // The player's own first drag ends the demonstration.
    StopMove();
    runtime::GameObject* vp = viewport_.get();
    runtime::GameObject* c = content_.get();
    if (!vp || !c) return;
    // A slide still under way would move the content out from under the finger.
    if (move_) move_.stop();
    // The finger's starting point and the content's offset are kept together, so PageDrag works
    // out each position from the start of the drag and no error builds up.
    dragStartLocal_ = runtime::EventSystem::screenToLocalPoint(*vp, data.position).x;
    dragStartX_ = c->rectTransform().anchoredPosition().x;
}

void CtrNumBtns::PageDrag(const runtime::PointerEventData& data) {
    runtime::GameObject* vp = viewport_.get();
    runtime::GameObject* c = content_.get();
    if (!vp || !c) return;
    // With a page 300 wide, a drag from 100 to 40 on the first page gives 0 + 40 - 100 = -60. The
    // clamp keeps the content between -300 and 0, so neither end can be pulled past its edge.
    const float x = dragStartX_ + runtime::EventSystem::screenToLocalPoint(*vp, data.position).x - dragStartLocal_;
    c->rectTransform().setAnchoredPosition({std::clamp(x, -pageWidth_, 0.0f), 0});
}

void CtrNumBtns::PageEndDrag(const runtime::PointerEventData&) {
    runtime::GameObject* c = content_.get();
    if (!c) return;
    // Past 0.4 of a page the drag turns the page; anything less snaps back.
    const float moved = c->rectTransform().anchoredPosition().x + static_cast<float>(page_) * pageWidth_;
    int target = page_;
    if (moved < -0.4f * pageWidth_) target = 1;
    else if (moved > 0.4f * pageWidth_) target = 0;
    // Called even when the page does not change, since this is what slides the content back into
    // place.
    MoveToPage(target, PAGE_MOVE_TIME);
}

void CtrNumBtns::PaintDots() {
    // Uses the remembered theme, because a page turn repaints the dots without being given one. On
    // a pad without pages there are no dots and nothing happens.
    const runtime::Color c = ThemeColors::Get(ThemeColors::Table().carouselFigureColor, theme_);
    for (std::size_t i = 0; i < dots_.size(); ++i)
        if (runtime::Image* img = dots_[i].get()) img->setColor({c.r, c.g, c.b, static_cast<int>(i) == page_ ? 1.0f : 0.3f});
}

bool CtrNumBtns::PageHasDigit(int page) const {
    for (const CtrNumBtn* b : buttons_)
        if ((b->Num() <= 9 ? 0 : 1) == page && b->Shown()) return true;
    return false;
}

// A page whose digits are all placed is never the one left in sight while the other has some.
int CtrNumBtns::PageToShow(int page) const {
    page = std::clamp(page, 0, 1);
    // When neither page has a shown digit, the requested page stands.
    if (!PageHasDigit(page) && PageHasDigit(1 - page)) return 1 - page;
    return page;
}

void CtrNumBtns::KeepDigitsInSight() {
    // Passing the current page is enough: MoveToPage runs it through PageToShow again and lands on
    // the other one.
    if (paged_ && PageToShow(page_) != page_) MoveToPage(page_, PAGE_MOVE_TIME);
}

void CtrNumBtns::MoveToPage(int page, float seconds) {
    if (!paged_) return;
    // Changes as the slide starts, not when it ends, so the dots and any drag or turn that comes
    // midway already work with the target page.
    page_ = PageToShow(page);
    PaintDots();
    runtime::GameObject* c = content_.get();
    if (!c) return;
    // Only one slide may drive the content; the new one starts from wherever the old one left it.
    if (move_) move_.stop();
    const float to = -static_cast<float>(page_) * pageWidth_;
    if (seconds <= 0.0f) {
        c->rectTransform().setAnchoredPosition({to, 0});
        return;
    }
    // The values are passed as parameters and not captured: a coroutine keeps its parameters in
    // its own frame, while captures would die with this temporary lambda at the first wait.
    move_ = startRoutine([](runtime::Handle<runtime::GameObject> h, float target, float time) -> runtime::Routine {
        runtime::GameObject* o = h.get();
        if (!o) co_return;
        const float from = o->rectTransform().anchoredPosition().x;
        float t = 0;
        while (t < time) {
            // Eases out, fast at first and slow at the end: halfway through the time, k is 1 - 0.5
            // * 0.5 * 0.5 = 0.875.
            const float k = 1.0f - (1.0f - t / time) * (1.0f - t / time) * (1.0f - t / time);
            if (runtime::GameObject* live = h.get()) live->rectTransform().setAnchoredPosition({from + (target - from) * k, 0});
            co_await runtime::nextFrame();
            // The content may have been destroyed during the wait, so the handle is asked again
            // before its clock is read.
            runtime::GameObject* live = h.get();
            if (!live) co_return;
            t += static_cast<float>(live->engine().time().deltaTime());
        }
        // The loop ends with t at or past the full time, so the last step inside it falls short of
        // the target; this puts the page exactly in place.
        if (runtime::GameObject* live = h.get()) live->rectTransform().setAnchoredPosition({target, 0});
    }(c->handle(), to, seconds));
}

void CtrNumBtns::SetNumBtnsGroupState(NumBtnsGroupState state, int firstNum, ThemeId theme) {
    // Stored before the dots are painted, since PaintDots takes its colour from it.
    theme_ = theme;
    PaintDots();
    // In the normal states no button counts as chosen, whatever firstNum holds.
    const bool first = state == NumBtnsGroupState::FirstNum || state == NumBtnsGroupState::FirstNote;
    for (CtrNumBtn* b : buttons_) b->SetLook(state, first && b->Num() == firstNum, theme);
}

void CtrNumBtns::ShowAllNums() {
    for (CtrNumBtn* b : buttons_) b->Show(true);
}

// Gives null for a digit the pad has no button for, such as 10 on a nine-digit pad.
CtrNumBtn* CtrNumBtns::Button(int digit) const {
    for (CtrNumBtn* b : buttons_)
        if (b->Num() == digit) return b;
    return nullptr;
}

}  // namespace sudoku
