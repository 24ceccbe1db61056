/*
 * Wires each tool button to the play page and keeps its look current. A tap goes through a handle
 * to a page method, while counts, VIP state, video state and note mode come back as events that
 * repaint the button. The counted tools share one Init and differ only in four virtual hooks:
 * count, subscription, icon and tap target. The base Init has to run before anything else in a
 * button, because tap binding and theme lookups read the page handle it stores.
 */
#include "play/tools/CtrToolBtns.h"

#include "analytics/AnalyticsLogger.h"
#include "common/LocalText.h"
#include "common/MgrSound.h"
#include "play/page/PageCorePlay.h"
#include "play/page/PlayLinks.h"
#include "play/tools/MgrToolCount.h"
#include "play/tools/MgrVIP.h"
#include "runtime/anim/Animation.h"
#include "runtime/core/GameObject.h"
#include "runtime/ui/graphics/Graphic.h"
#include "runtime/ui/graphics/Text.h"
#include "runtime/tween/Tweens.h"
#include "ui/framework/AppEvents.h"
#include "ui/framework/MgrInput.h"

namespace sudoku {

using runtime::GameObject;

namespace {

// A missing object, or one without a Graphic, is skipped without a message, so callers can pass
// the result of a lookup straight in.
void TintObject(GameObject* o, const ThemeColorArray& entry, ThemeId theme) {
    if (!o) return;
    if (auto* g = o->getComponent<runtime::Graphic>()) g->setColor(ThemeColors::Get(entry, theme));
}

}  // namespace

// ---------------------------------------------------------------------------------------------

void CtrToolBtnBase::Init(PageCorePlay& page) { curCorePlay = runtime::Handle<PageCorePlay>(&page); }

void CtrToolBtnBase::TintPart(const std::string& path, const ThemeColorArray& entry, ThemeId theme) {
    TintObject(gameObject()->find(path), entry, theme);
}

// The lambda takes its own copy of the page handle, so it depends on neither this button nor a raw
// page pointer. The copy is made now: if the base Init had not run, the tap would hold an empty
// handle and do nothing.
void CtrToolBtnBase::BindTap(void (PageCorePlay::*click)()) {
    runtime::Handle<PageCorePlay> page = curCorePlay;
    MgrInputForClick::Get(gameObject())->onClick = [page, click](GameObject*) {
        if (PageCorePlay* p = page.get()) (p->*click)();
    };
}

void CtrUndoBtn::Init(PageCorePlay& page) {
    CtrToolBtnBase::Init(page);
    BindTap(&PageCorePlay::OnUndoBtnClick);
}

void CtrUndoBtn::SetTheme(ThemeId theme) {
    const ThemeColors& c = ThemeColors::Table();
    for (const char* part : {"undo/undo_1", "undo/undo_2", "Text"}) TintPart(part, c.tool5Icon_Text, theme);
}

void CtrEraseBtn::Init(PageCorePlay& page) {
    CtrToolBtnBase::Init(page);
    BindTap(&PageCorePlay::OnEraseBtnClick);
}

void CtrEraseBtn::SetTheme(ThemeId theme) {
    const ThemeColors& c = ThemeColors::Table();
    for (const char* part : {"clear/clear_1", "clear/clear_2", "Text"}) TintPart(part, c.tool5Icon_Text, theme);
}

// ---------------------------------------------------------------------------------------------

void CtrPencilBtn::Init(PageCorePlay& page) {
    CtrToolBtnBase::Init(page);
    GameObject* self = gameObject();
    auto keep = [self](const char* path) {
        GameObject* o = self->find(path);
        return o ? o->handle() : runtime::Handle<GameObject>();
    };
    // "note" carries the animation, while its child "note/note" is the graphic that gets tinted,
    // hence two handles. A part not found leaves an empty handle, which later code skips.
    noteAni = keep("note");
    isOnImg = keep("isOn");
    noteImg = keep("note/note");
    noteText = keep("Text");
    runtime::Handle<CtrPencilBtn> me(this);
    // Not bound with BindTap, because this tap also plays a sound and an animation, updates the
    // marker and counts the switch.
    MgrInputForClick::Get(self)->onClick = [me](GameObject*) {
        if (CtrPencilBtn* b = me.get()) b->HandleClick();
    };
    // Mode changes that do not start from this button reach it here as well.
    page.OnNoteModeChanged.add([me](bool on) {
        if (CtrPencilBtn* b = me.get()) b->ApplyNoteMode(on);
    });
}

bool CtrPencilBtn::NoteMode() const {
    PageCorePlay* p = curCorePlay.get();
    return p && p->NoteMode();
}

void CtrPencilBtn::HandleClick() {
    PageCorePlay* p = curCorePlay.get();
    // Without a current game the tap has no effect at all, not even the sound.
    if (!p || !p->CurGame) return;
    p->ToggleNoteMode();
    MgrSound::Instance().PlaySound("sound_switch");
    if (GameObject* note = noteAni.get())
        if (auto* ani = note->getComponent<runtime::Animation>()) {
            // Animation::play returns early when the same clip is already running, so without the
            // stop a quick second tap would not restart it.
            ani->stop();
            ani->play("note");
        }
    // Reads the mode back from the page, so this must stay after the toggle.
    if (GameObject* on = isOnImg.get()) on->setActive(NoteMode());
    p->CountNoteSwitch();
}

void CtrPencilBtn::ApplyNoteMode(bool on) {
    PageCorePlay* p = curCorePlay.get();
    const ThemeId theme = p ? p->Theme() : ThemeId::Day;
    const ThemeColors& c = ThemeColors::Table();
    const ThemeColorArray& entry = on ? c.noteONColor : c.tool5Icon_Text;
    TintObject(noteText.get(), entry, theme);
    TintObject(noteImg.get(), entry, theme);
    if (GameObject* marker = isOnImg.get()) {
        // The marker is coloured only when it is about to show; while hidden it may keep an old
        // theme's colour, since the next switch to on tints it again.
        if (on) TintObject(marker, c.noteONColor, theme);
        marker->setActive(on);
    }
}

// With note mode on, the work goes to ApplyNoteMode, which takes the theme from the page and not
// from this argument, so the page must already report the new theme. With it off, the hidden
// marker is left alone.
void CtrPencilBtn::SetTheme(ThemeId theme) {
    if (NoteMode()) {
        ApplyNoteMode(true);
        return;
    }
    const ThemeColors& c = ThemeColors::Table();
    TintObject(noteImg.get(), c.tool5Icon_Text, theme);
    TintObject(noteText.get(), c.tool5Icon_Text, theme);
}

// ---------------------------------------------------------------------------------------------

void CtrCountToolBtn::Init(PageCorePlay& page) {
    CtrToolBtnBase::Init(page);
    GameObject* self = gameObject();
    auto keep = [self](const char* path) {
        GameObject* o = self->find(path);
        return o ? o->handle() : runtime::Handle<GameObject>();
    };
    notVIP = keep("NotVIP");
    VIP = keep("VIP");
    adBg = keep("NotVIP/adBG");
    hintBG = keep("NotVIP/useCount");
    if (GameObject* t = self->find("NotVIP/useCount/Text")) countTxt = runtime::Handle<runtime::Text>(t->getComponent<runtime::Text>());
    // TapHandler, CurrentCount and SubscribeCount are virtual and resolve to the concrete tool
    // because this runs from Init, not from a constructor.
    BindTap(TapHandler());
    // The handles above must be filled before this call, or the first count would have no badge to
    // go to. The events report later changes only, so the starting value is read directly.
    SetCount(CurrentCount());
    SubscribeCount();
    RefreshAdState();
    runtime::Handle<CtrCountToolBtn> me(this);
    AppEvents::ADVLoaded.add([me] {
        if (CtrCountToolBtn* b = me.get()) b->SetHasAdState();
    });
    AppEvents::ADVRunOutOf.add([me] {
        if (CtrCountToolBtn* b = me.get()) b->SetNoAdState();
    });
    // The present state is applied by hand for the same reason. A repeated event with an unchanged
    // value only sets the same two objects again.
    ApplyVIP(MgrVIP::Instance().VIP());
    MgrVIP::Instance().OnVIPStateChange.add([me](bool vip) {
        if (CtrCountToolBtn* b = me.get()) b->ApplyVIP(vip);
    });
}

void CtrCountToolBtn::SetCount(int n) {
    // Stored before ShowAdBg, which can reach SetNoAdState and its test of count_. Going from 1 to
    // 0 with the old 1 still in place, that test would return early and keep the previous colour.
    count_ = n;
    ShowAdBg(n == 0);
    if (GameObject* badge = hintBG.get()) badge->setActive(true);
    // Shrinks to fit the badge, and stays through a language change.
    if (runtime::Text* t = countTxt.get()) LocalText::SetText(t, n <= 0 ? std::string("+") : std::to_string(n));
    FitCountBadge(n);
}

// Steps by number of digits: 9 gives 36, 10 and 99 give 42, 100 gives 60. Zero and below fall in
// the first step, which holds the "+".
float CtrCountToolBtn::CountBadgeWidth(int n) { return n < 10 ? 36.0f : n < 100 ? 42.0f : 60.0f; }

void CtrCountToolBtn::FitCountBadge(int n) {
    GameObject* badge = hintBG.get();
    if (!badge) return;
    auto& rt = badge->rectTransform();
    // Only the width changes; the height from the layout is kept.
    rt.setSizeDelta({CountBadgeWidth(n), rt.sizeDelta().y});
}

void CtrCountToolBtn::ShowAdBg(bool on) {
    // Colour first, then visibility, so the background never appears in a stale colour.
    // disableAdBg starts as true and overrides the argument.
    if (on) RefreshAdState();
    if (GameObject* bg = adBg.get()) bg->setActive(on && !disableAdBg);
}

void CtrCountToolBtn::RefreshAdState() {
    // A videoReady that has not been set counts as no video.
    if (AdStateRegistry::videoReady && AdStateRegistry::videoReady())
        SetHasAdState();
    else
        SetNoAdState();
}

void CtrCountToolBtn::SetHasAdState() {
    PageCorePlay* p = curCorePlay.get();
    TintObject(adBg.get(), ThemeColors::Table().hasAdBtnBG, p ? p->Theme() : ThemeId::Day);
}

void CtrCountToolBtn::SetNoAdState() {
    // With uses left, say 3, losing the video changes nothing here. When the count later reaches
    // zero, SetCount checks the video state again through ShowAdBg.
    if (count_ != 0) return;
    PageCorePlay* p = curCorePlay.get();
    TintObject(adBg.get(), ThemeColors::Table().noAdBtnToolBG, p ? p->Theme() : ThemeId::Day);
}

// Exactly one of the two looks is on. The count badge sits under NotVIP, so it stays hidden for a
// VIP even though SetCount keeps activating it.
void CtrCountToolBtn::ApplyVIP(bool vip) {
    if (GameObject* o = notVIP.get()) o->setActive(!vip);
    if (GameObject* o = VIP.get()) o->setActive(vip);
}

void CtrCountToolBtn::SetTheme(ThemeId theme) {
    // Takes the page's theme, not the argument, so here too the page must have switched first.
    RefreshAdState();
    const ThemeColors& c = ThemeColors::Table();
    TintPart("NotVIP/useCount", c.hasAdBtnBG, theme);
    TintPart("VIP/adBG", c.hasAdBtnBG, theme);
    TintPart("Text", c.tool5Icon_Text, theme);
    ThemeIcon(theme);
}

void CtrCountToolBtn::PlayReceive() {
    if (auto* ani = gameObject()->getComponent<runtime::Animation>()) {
        ani->stop();
        ani->play("btnrecieve");
    }
}

// The badge shows both kinds of hint together: 2 universal and 1 special read as 3.
int CtrHintBtn::CurrentCount() const { return MgrToolCount::Instance().TotalHintCount(); }
void CtrHintBtn::SubscribeCount() {
    runtime::Handle<CtrCountToolBtn> me(this);
    // Follows the total, so a change in either kind arrives with the sum already made.
    MgrToolCount::Instance().OnTotalHintChanged.add([me](int n) {
        if (CtrCountToolBtn* b = me.get()) b->SetCount(n);
    });
}
void CtrHintBtn::ThemeIcon(ThemeId theme) {
    const ThemeColors& c = ThemeColors::Table();
    TintPart("hint/hint_1", c.tool5Icon_Text, theme);
    for (const char* dot : {"dot", "dot (1)", "dot (2)", "dot (3)", "dot (4)"})
        TintPart(std::string("hint/dot/") + dot, c.tool5Icon_Text, theme);
}
void (PageCorePlay::*CtrHintBtn::TapHandler())() { return &PageCorePlay::OnHintBtnClick; }

int CtrAutoBtn::CurrentCount() const { return MgrToolCount::Instance().AutoPencilCount(); }
void CtrAutoBtn::SubscribeCount() {
    runtime::Handle<CtrCountToolBtn> me(this);
    MgrToolCount::Instance().OnAutoPencilChanged.add([me](int n) {
        if (CtrCountToolBtn* b = me.get()) b->SetCount(n);
    });
}
void CtrAutoBtn::ThemeIcon(ThemeId theme) {
    const ThemeColors& c = ThemeColors::Table();
    for (const char* part : {"auto/note", "auto/line1", "auto/line2", "auto/line3"}) TintPart(part, c.tool5Icon_Text, theme);
}
void (PageCorePlay::*CtrAutoBtn::TapHandler())() { return &PageCorePlay::OnFastPencilBtnClick; }

// ---------------------------------------------------------------------------------------------

void CtrAutoComplete::Init(GameObject& button, PageCorePlay& page) {
    btn = button.handle();
    corePlay = runtime::Handle<PageCorePlay>(&page);
    isMovingOut_ = false;
    runtime::Handle<CtrAutoComplete> me(this);
    MgrInputForClick::Get(&button)->onClick = [me](GameObject*) {
        CtrAutoComplete* self = me.get();
        PageCorePlay* p = self ? self->corePlay.get() : nullptr;
        if (!p) return;
        AnalyticsLogger::LogEvent("G_C_AC");
        p->AutoComplete();
        self->MoveBack();
    };
}

void CtrAutoComplete::MoveOut() {
    GameObject* b = btn.get();
    // The flag is set during a slide in either direction, so a call made while MoveBack is still
    // running is dropped.
    if (!b || isMovingOut_) return;
    runtime::tweens::kill(&b->rectTransform());
    isMovingOut_ = true;
    // ResetPos leaves the button inactive, so it has to be switched on before it can be seen
    // sliding.
    b->setActive(true);
    runtime::Handle<CtrAutoComplete> me(this);
    // The resting x is 0 and the target is minus the width: a button 200 wide stops at -200.
    runtime::tweens::anchorPosX(*b, -b->rectTransform().sizeDelta().x, MOVE_TIME)->onComplete([me] {
        if (CtrAutoComplete* self = me.get()) self->isMovingOut_ = false;
    });
}

void CtrAutoComplete::MoveBack() {
    GameObject* b = btn.get();
    if (!b) return;
    runtime::tweens::kill(&b->rectTransform());
    // Set for the way back too, which blocks MoveOut until ResetPos has hidden the button.
    isMovingOut_ = true;
    runtime::Handle<CtrAutoComplete> me(this);
    runtime::tweens::anchorPosX(*b, 0.0f, MOVE_TIME)->onComplete([me] {
        if (CtrAutoComplete* self = me.get()) self->ResetPos();
    });
}

// Ends any slide at once and puts the button in its hidden starting state; MoveBack uses it as its
// last step.
void CtrAutoComplete::ResetPos() {
    // MoveBack relies on this to clear the flag. Left on, it would make later MoveOut calls return
    // at once.
    isMovingOut_ = false;
    GameObject* b = btn.get();
    if (!b) return;
    runtime::tweens::kill(&b->rectTransform());
    b->rectTransform().setAnchoredPosition({0.0f, b->rectTransform().anchoredPosition().y});
    b->setActive(false);
}

void CtrAutoComplete::SetVisible(bool on) {
    GameObject* b = btn.get();
    // Changes visibility only; position, flag and a running slide are untouched.
    if (b && b->activeSelf() != on) b->setActive(on);
}

}  // namespace sudoku
