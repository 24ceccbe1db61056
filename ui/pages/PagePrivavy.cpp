/*
 * Binds three template rows to their actions: one opens the policy link, the other two open
 * PagePrivavyDetails with parameter 1 or 2. LoadUI passes ctrThemeList to each row's Init, and
 * ApplyTheme later walks that list to recolour the rows along with the header and the row
 * container.
 */
#include "ui/pages/PagePrivavy.h"

#include "runtime/core/GameObject.h"
#include "runtime/log/Log.h"
#include "shell/PrivacyConsent.h"
#include "ui/framework/UIManager.h"
#include "ui/pages/PagePrivavyDetails.h"
#include "ui/framework/PanelColours.h"
#include "ui/theme/ThemeColors.h"

namespace sudoku {

runtime::GameObject* PagePrivavy::GetBackBtn() { return panel() ? panel()->find("Top/backBtn") : nullptr; }

void PagePrivavy::LoadUI() {
    BasePage::LoadUI();
    // Emptied first so that a repeated load does not keep entries from the previous one.
    ctrThemeList.clear();
    auto row = [&](const char* name, CtrSetRightArrow::ClickEvent action) -> CtrSetRightArrow* {
        runtime::GameObject* o = panel() ? panel()->find(std::string("Center/Content/Policy/") + name) : nullptr;
        if (!o) {
            runtime::logError("PagePrivavy: no row {}", name);
            return nullptr;
        }
        // A row component already on the object is reused, which avoids a second one handling the
        // same row. A missing row is logged and leaves its pointer null.
        auto* c = o->getComponent<CtrSetRightArrow>();
        if (!c) c = o->addComponent<CtrSetRightArrow>();
        c->Init(std::move(action), ctrThemeList);
        return c;
    };
    privacyBtn = row("Privacy", [](runtime::GameObject* clicked) { PrivacyConsent::Instance().OpenPolicyLink(clicked); });
    europeanBtn = row("European", [](runtime::GameObject*) {
        UIManager::Instance().OpenPage<PagePrivavyDetails>(UIParam(1), true, false, true);
    });
    californiaBtn = row("California", [](runtime::GameObject*) {
        UIManager::Instance().OpenPage<PagePrivavyDetails>(UIParam(2), false, false, true);
    });
}

void PagePrivavy::ApplyTheme(ThemeId theme) {
    BasePage::ApplyTheme(theme);
    ApplyPageTheme(theme);
    // The header takes the page's background like the settings page's does.
    if (runtime::GameObject* top = panel() ? panel()->find("Top") : nullptr)
        TintGraphic(top, PanelColours::Current().pageBG[static_cast<int>(theme)]);
    // The list holds handles, so a row that has been destroyed gives null and is passed over.
    for (auto& item : ctrThemeList)
        if (CtrThemeBase* live = item.get()) live->SetTheme(static_cast<int>(theme));
    const auto i = static_cast<std::size_t>(theme);
    if (i < 3 && panel()) TintGraphic(panel()->find("Center/Content/Policy"), ThemeColors::Table().fengeLine[i]);
}

}  // namespace sudoku
