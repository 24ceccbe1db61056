#include "ui/pages/PagePrivavy.h"

#include "runtime/core/GameObject.h"
#include "runtime/ui/widgets/Button.h"
#include "shell/PrivacyConsent.h"
#include "ui/framework/UIManager.h"
#include "ui/pages/PagePrivavyDetails.h"
#include "ui/theme/ThemeColors.h"

namespace sudoku {

runtime::GameObject* PagePrivavy::GetBackBtn() { return panel() ? panel()->find("Top/backBtn") : nullptr; }

void PagePrivavy::LoadUI() {
    BasePage::LoadUI();
    auto wire = [&](const char* row, std::function<void()> action) {
        runtime::GameObject* o = panel() ? panel()->find(std::string("Center/Content/Policy/") + row) : nullptr;
        if (auto* b = o ? o->getComponent<runtime::Button>() : nullptr) b->onClick.addListener(std::move(action));
    };
    wire("Privacy", [] { PrivacyConsent::Instance().OpenPolicyLink(nullptr); });
    wire("European", [] { UIManager::Instance().OpenPage<PagePrivavyDetails>(UIParam(1), true, false, true); });
    wire("California", [] { UIManager::Instance().OpenPage<PagePrivavyDetails>(UIParam(2), false, false, true); });
}

void PagePrivavy::ApplyTheme(ThemeId theme) {
    BasePage::ApplyTheme(theme);
    ApplyPageTheme(theme);
    const auto i = static_cast<std::size_t>(theme);
    if (i < 3 && panel()) TintGraphic(panel()->find("Center/Content/Policy"), ThemeColors::Table().fengeLine[i]);
}

}  // namespace sudoku
