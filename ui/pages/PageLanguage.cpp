/*
 * Builds one row for each offered language and keeps the tick on a single row as the player
 * chooses. The page remembers the current row; a row registers itself there when selected, and a
 * tapped row uses that to find and clear the previous one before it asks UIManager to change the
 * language. Page and rows refer to each other through handles. On a theme change the page colours
 * cards and ticks, while each row colours its own label, since that depends on whether it is
 * selected.
 */
#include "ui/pages/PageLanguage.h"

#include "runtime/ui/graphics/Text.h"
#include "runtime/ui/widgets/GridLayoutGroup.h"
#include "runtime/ui/widgets/ScrollRect.h"
#include "ui/framework/MgrInput.h"
#include "ui/framework/PanelColours.h"
#include "ui/framework/UIEnvironment.h"
#include "ui/framework/UIManager.h"
#include "ui/language/LanguageCodes.h"
#include "ui/language/LanguageManager.h"
#include "ui/theme/BehavThemeItemBase.h"
#include "ui/theme/ThemeColors.h"

#include <string>

namespace sudoku {

using runtime::GameObject;

void CtrLanguageItem::Init(PageLanguage* page, int language, bool selected) {
    pageLanguage_ = runtime::Handle<PageLanguage>(page);
    lang_ = language;
    langTxt_ = runtime::Handle<GameObject>(gameObject()->find("Text"));
    gouImg_ = runtime::Handle<GameObject>(gameObject()->find("gou"));
    if (auto* text = langTxt_ ? langTxt_->getComponent<runtime::Text>() : nullptr) {
        // A native name is no key and shows unchanged; without one the row's own text is the key.
        std::string name = LanguageManager::NativeName(language);
        if (name.empty()) name = text->text();
        LanguageManager::Instance().ApplyText(text, name, true, true);
    }
    // Comes after the lookups above, since it uses the tick, the label and the page. For the
    // language in use it also registers this row as the page's current one.
    ApplySelection(selected);
    runtime::Handle<CtrLanguageItem> self(this);
    MgrInputForClick::Get(gameObject())->onClick = [self](GameObject*) {
        if (self) self->OnItemClick();
    };
}

// Deselecting does not clear the page's current row, so that row may be an unselected one;
// OnItemClick checks IsSelected() for this reason.
void CtrLanguageItem::ApplySelection(bool selected) {
    ShowTick(selected);
    if (selected && pageLanguage_) pageLanguage_->SetCurCtrLanguageItem(this);
    ApplyLabelColor(selected);
    isSelected_ = selected;
}

void CtrLanguageItem::ShowTick(bool on) {
    if (GameObject* tick = gouImg_.get(); tick && tick->activeSelf() != on) tick->setActive(on);
}

void CtrLanguageItem::ApplyLabelColor(bool selected) {
    auto* text = langTxt_ ? langTxt_->getComponent<runtime::Text>() : nullptr;
    if (!text) return;
    const auto& t = ThemeColors::Table();
    text->setColor(ThemeColors::Get(selected ? t.gameTipNormal : t.settingItemTitle, UIEnvironment::CurrentTheme()));
}

// The old row must be cleared before ApplySelection(true), which overwrites the page's current
// row; in the other order the old tick would stay. A tap on the selected row returns early, so the
// language is not applied again.
void CtrLanguageItem::OnItemClick() {
    if (isSelected_) return;
    if (pageLanguage_) {
        if (CtrLanguageItem* current = pageLanguage_->CurCtrLanguageItem(); current && current->IsSelected()) {
            current->ShowTick(false);
            current->ApplyLabelColor(false);
            current->isSelected_ = false;
        }
    }
    ApplySelection(true);
    UIManager::Instance().ChangeLanguageAll(std::to_string(lang_));
}

// Changes this row's look and flag, not the game's language, and does not clear the tick on
// another row.
void CtrLanguageItem::SetState(bool selected) {
    if (selected != isSelected_) ApplySelection(selected);
}

// The argument is ignored: the label colour is read from UIEnvironment::CurrentTheme(), so that
// must already hold the new theme when this is called.
void CtrLanguageItem::SetTheme(int) { ApplyLabelColor(isSelected_); }

// Rows that no longer exist are skipped, so an index here need not match the language list.
std::vector<CtrLanguageItem*> PageLanguage::Items() const {
    std::vector<CtrLanguageItem*> out;
    for (const auto& h : ctrLanguageItemList)
        if (h) out.push_back(h.get());
    return out;
}

void PageLanguage::LoadUI() {
    BasePage::LoadUI();
    ctrLanguageItemList.clear();
    GameObject* content = panel()->find("Scroll View/Viewport/Content");
    GameObject* templ = content ? content->find("languageItem") : nullptr;
    const auto& list = LanguageCodes::systemLanguageList;
    if (!templ || list.empty()) {
        runtime::logError("PageLanguage: no row template or no offered languages");
        return;
    }
    const int current = LanguageManager::Instance().CurrentLanguage();
    // Every row is cloned from the bare template before any row gets its controller, which
    // has nothing to copy.
    std::vector<GameObject*> rows{templ};
    // Starts at 1 because the template itself serves as row 0: three languages need two clones,
    // languageItem1 and languageItem2. The clones appear after BasePage::LoadUI has run, so their
    // theme items are added here.
    for (std::size_t i = 1; i < list.size(); ++i) {
        GameObject* row = templ->clone(content);
        row->setName("languageItem" + std::to_string(i));
        AddThemeItems(row->getComponentsInChildren<BehavThemeItemBase>(true));
        rows.push_back(row);
    }
    for (std::size_t i = 0; i < list.size(); ++i) {
        auto* item = rows[i]->addComponent<CtrLanguageItem>();
        // If the current language is not in the list, no row is ticked and the first tap has no
        // old row to clear.
        item->Init(this, list[i], list[i] == current);
        ctrLanguageItemList.emplace_back(item);
    }
    if (auto* grid = content->getComponent<runtime::GridLayoutGroup>()) {
        auto& rt = content->rectTransform();
        const float n = static_cast<float>(list.size());
        // Sizes the content for a single column and keeps its width. Three rows 100 high with
        // spacing 10 and padding 20 above and below give 40 + 300 + 20 = 360. The list is not
        // empty here, so the count of gaps cannot go below zero.
        rt.setSizeDelta({rt.sizeDelta().x, grid->padding.top + grid->padding.bottom + n * grid->cellSize.y + (n - 1.0f) * grid->spacing.y});
        grid->rebuildNow();
    }
}

void PageLanguage::OnShow(const UIParam& param) {
    BasePage::OnShow(param);
    if (GameObject* sv = panel() ? panel()->find("Scroll View") : nullptr) {
        if (auto* scroll = sv->getComponent<runtime::ScrollRect>()) {
            if (GameObject* c = scroll->content()) c->rectTransform().setAnchoredPosition({0, 0});
            // Stops movement left from an earlier scroll, which could otherwise carry the list
            // away from the top again.
            scroll->setVelocity({0, 0});
        }
    }
}

void PageLanguage::ApplyTheme(ThemeId theme) {
    BasePage::ApplyTheme(theme);
    ApplyPageTheme(theme);
    const int i = static_cast<int>(theme);
    if (GameObject* top = panel() ? panel()->find("Top") : nullptr) TintGraphic(top, PanelColours::Current().pageBG[i]);
    const auto& t = ThemeColors::Table();
    for (CtrLanguageItem* item : Items()) {
        if (auto* bg = item->gameObject()->getComponent<runtime::Graphic>()) bg->setColor(ThemeColors::Get(t.settingItemBG, theme));
        if (GameObject* tick = item->gameObject()->find("gou"))
            if (auto* g = tick->getComponent<runtime::Graphic>()) g->setColor(ThemeColors::Get(t.gameTipNormal, theme));
        // Also reapplies the label colour for selected and unselected rows alike.
        item->SetTheme(i);
    }
}

}  // namespace sudoku
