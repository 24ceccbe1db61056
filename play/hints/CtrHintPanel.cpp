/*
 * Builds the hint panel from its template, fills it with a title and an explanation, and fades it
 * in. Creation finds the children once and keeps handles to them, which later code tests before
 * use, so a missing child costs only its own part of the display. Showing sets the texts and
 * starts two countdowns, which the per-frame update turns into opacity. A click on the button or
 * the dim layer hides the panel and then runs the owner's callback, while hiding it directly skips
 * that callback.
 */
#include "play/hints/CtrHintPanel.h"

#include <algorithm>

#include "runtime/core/Engine.h"
#include "runtime/core/GameObject.h"
#include "runtime/log/Log.h"
#include "runtime/template/Templates.h"
#include "runtime/ui/graphics/CanvasGroup.h"
#include "runtime/ui/graphics/Image.h"
#include "runtime/ui/graphics/Text.h"
#include "runtime/ui/widgets/Button.h"
#include "runtime/ui/widgets/ScrollRect.h"
#include "ui/language/LanguageManager.h"
#include "ui/theme/ThemeColors.h"

namespace sudoku {

CtrHintPanel* CtrHintPanel::Create(runtime::GameObject* parent) {
    if (!parent) {
        runtime::logError("hint panel: no parent to build it under");
        return nullptr;
    }
    runtime::GameObject* root = runtime::Templates::main().instantiate(TemplatePath, parent->scene(), parent);
    if (!root) {
        runtime::logError("hint panel: template {} is missing", TemplatePath);
        return nullptr;
    }
    auto* panel = root->addComponent<CtrHintPanel>();
    panel->Bind();
    panel->Hide();
    return panel;
}

runtime::GameObject* CtrHintPanel::hintParent() const { return gameObject(); }

// Missing children are logged but don't stop the setup: their handles stay empty and the panel
// works with what was found.
void CtrHintPanel::Bind() {
    runtime::GameObject* root = gameObject();
    runtime::GameObject* mask = root->find("blackMask");
    runtime::GameObject* ok = root->find("okBtn");
    runtime::GameObject* bg = root->find("hintTxt");
    blackMask_Hint = mask;
    okBtn_Hint = ok;
    if (bg) {
        hintTxtBG = bg->getComponent<runtime::Image>();
        panelGroup_ = bg->getComponent<runtime::CanvasGroup>();
        if (runtime::GameObject* scroll = bg->find("Scroll View")) hintTipScrollRect = scroll->getComponent<runtime::ScrollRect>();
        if (runtime::GameObject* t = bg->find("Scroll View/Viewport/Content/Text")) hintTxt_ = t->getComponent<runtime::Text>();
        if (runtime::GameObject* t = bg->find("Title")) hintTitle_ = t->getComponent<runtime::Text>();
    }
    if (mask) maskGroup_ = mask->getComponent<runtime::CanvasGroup>();
    if (!mask || !ok || !hintTxtBG || !hintTipScrollRect || !hintTxt_ || !hintTitle_)
        runtime::logError("hint panel: template {} lacks a child the panel needs", TemplatePath);
    // The listeners capture a handle instead of a raw pointer, so a click that arrives after the
    // component is gone finds null and does nothing.
    runtime::Handle<CtrHintPanel> self(this);
    for (runtime::GameObject* o : {mask, ok}) {
        if (auto* button = o ? o->getComponent<runtime::Button>() : nullptr)
            button->onClick.addListener([self] {
                if (CtrHintPanel* live = self.get()) live->Close();
            });
    }
}

void CtrHintPanel::Show(const std::string& title, const std::string& text) {
    LanguageManager& languages = LanguageManager::Instance();
    if (runtime::Text* t = hintTitle_.get()) languages.ApplyText(t, title, true, true);
    // The explanation is built in the current language already; as its own key it stays as built.
    if (runtime::Text* t = hintTxt_.get()) languages.ApplyText(t, text, false, true);
    if (runtime::GameObject* ok = okBtn_Hint.get())
        if (runtime::GameObject* label = ok->find("Text"))
            if (auto* t = label->getComponent<runtime::Text>()) languages.ApplyText(t, "OK", true, true);
    if (runtime::ScrollRect* scroll = hintTipScrollRect.get()) {
        if (runtime::GameObject* content = scroll->content()) content->rectTransform().setAnchoredPosition({0, 0});
        // Without this, scrolling left over from the previous explanation could carry the new one
        // away from its top.
        scroll->stopMovement();
    }
    // Set before the attempt because FitContent clears it on success; if it returns early,
    // update() tries again each frame.
    fitPending_ = true;
    FitContent();
    gameObject()->setActive(true);
    if (auto* mask = blackMask_Hint.get()) mask->setActive(true);
    if (auto* ok = okBtn_Hint.get()) ok->setActive(true);
    // The dim layer restarts from transparent on every call, even when the panel is already up.
    maskFade_ = HINT_BOOT_TIME;
    if (auto* g = maskGroup_.get()) g->setAlpha(0);
    // The text panel fades in only when it was hidden.
    if (!shown_) {
        panelFade_ = HINT_SHOW_TIP_TIME;
        if (auto* g = panelGroup_.get()) g->setAlpha(0);
    }
    // Set only after the test above, which needs the state from before this call.
    shown_ = true;
}

void CtrHintPanel::Hide() {
    shown_ = false;
    maskFade_ = panelFade_ = 0;
    gameObject()->setActive(false);
}

// The guard makes a second click harmless. Hiding comes before the callback, so a callback that
// calls Show() again keeps its new panel open.
void CtrHintPanel::Close() {
    if (!shown_) return;
    Hide();
    if (onClose) onClose();
}

void CtrHintPanel::ApplyHintTheme(ThemeId theme) {
    const ThemeColors& colours = ThemeColors::Table();
    if (auto* bg = hintTxtBG.get()) bg->setColor(ThemeColors::Get(colours.hint_tipTxtBG, theme));
    if (auto* t = hintTitle_.get()) t->setColor(ThemeColors::Get(colours.hint_tipTitle, theme));
    if (auto* t = hintTxt_.get()) t->setColor(ThemeColors::Get(colours.hint_tipTxt, theme));
    if (runtime::GameObject* ok = okBtn_Hint.get())
        if (auto* image = ok->getComponent<runtime::Image>()) image->setColor(ThemeColors::Get(colours.hint_kuang, theme));
}

// The scroll content is as tall as the wrapped explanation, so a long one scrolls.
void CtrHintPanel::FitContent() {
    runtime::Text* t = hintTxt_.get();
    runtime::ScrollRect* scroll = hintTipScrollRect.get();
    if (!t || !scroll || !scroll->content()) return;
    runtime::RectTransform& content = scroll->content()->rectTransform();
    const float viewport = scroll->gameObject()->rectTransform().rect().height;
    // Never shorter than the viewport: with a viewport of 300, a text of 100 gives max(108, 300) =
    // 300, and one of 392 gives 400, which scrolls by 100.
    const float height = std::max(t->preferredHeight() + 8.0f, viewport);
    content.setSizeDelta({content.sizeDelta().x, height});
    fitPending_ = false;
}

void CtrHintPanel::update() {
    // Unscaled time keeps the fades running when the game's time scale is zero.
    const float dt = static_cast<float>(engine().time().unscaledDeltaTime());
    if (fitPending_) FitContent();
    if (maskFade_ > 0) {
        // Clamping at zero makes the last step land on an opacity of exactly 1. With 0.3 s left
        // and a frame of 0.075 s, 0.225 s remain and the opacity is 1 - 0.225 / 0.3 = 0.25.
        maskFade_ = std::max(0.0f, maskFade_ - dt);
        if (auto* g = maskGroup_.get()) g->setAlpha(1.0f - maskFade_ / HINT_BOOT_TIME);
    }
    if (panelFade_ > 0) {
        panelFade_ = std::max(0.0f, panelFade_ - dt);
        if (auto* g = panelGroup_.get()) g->setAlpha(1.0f - panelFade_ / HINT_SHOW_TIP_TIME);
    }
}

}  // namespace sudoku
