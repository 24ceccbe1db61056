#pragma once
// The language page: every offered language in list order, each row with its native name and
// a tick on the language in use; choosing a row switches the game's language at once.
#include "ui/framework/BasePage.h"

#include <vector>

namespace sudoku {

class PageLanguage;

class CtrLanguageItem : public runtime::Component {
public:
    void Init(PageLanguage* page, int language, bool selected);
    void SetState(bool selected);
    void SetTheme(int theme);
    int Language() const { return lang_; }
    bool IsSelected() const { return isSelected_; }
    void OnItemClick();

private:
    void ApplySelection(bool selected);
    void ShowTick(bool on);
    void ApplyLabelColor(bool selected);

    runtime::Handle<PageLanguage> pageLanguage_;
    int lang_ = 0;
    runtime::Handle<runtime::GameObject> langTxt_;
    runtime::Handle<runtime::GameObject> gouImg_;
    bool isSelected_ = false;
};

class PageLanguage : public BasePage {
public:
    std::string GetTemplatePath() override { return "UI/PageLanguage"; }
    runtime::GameObject* GetBackBtn() override { return panel() ? panel()->find("Top/backBtn") : nullptr; }
    void LoadUI() override;
    void OnShow(const UIParam& param) override;
    void ApplyTheme(ThemeId theme) override;

    CtrLanguageItem* CurCtrLanguageItem() const { return cur_.get(); }
    void SetCurCtrLanguageItem(CtrLanguageItem* item) { cur_ = runtime::Handle<CtrLanguageItem>(item); }
    std::vector<CtrLanguageItem*> Items() const;

private:
    std::vector<runtime::Handle<CtrLanguageItem>> ctrLanguageItemList;
    runtime::Handle<CtrLanguageItem> cur_;
};

}  // namespace sudoku
