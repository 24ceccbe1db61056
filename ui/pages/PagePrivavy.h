#pragma once
// The privacy page: the policy link and the two regional data-request rows, which both open
// the data-request page.
#include "ui/framework/BasePage.h"
#include "ui/pages/CtrSetRows.h"

namespace sudoku {

class PagePrivavy : public BasePage {
public:
    std::string GetTemplatePath() override { return "UI/PagePrivavy"; }
    runtime::GameObject* GetBackBtn() override;
    void LoadUI() override;
    void ApplyTheme(ThemeId theme) override;

private:
    CtrSetRightArrow* privacyBtn = nullptr;
    CtrSetRightArrow* europeanBtn = nullptr;
    CtrSetRightArrow* californiaBtn = nullptr;
    ThemeItemList ctrThemeList;
};

}  // namespace sudoku
