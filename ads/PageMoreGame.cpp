/*
 * Fills the more-games page from the fixed Rows table. LoadUI looks up a card in the template for
 * each row and gives it a CtrMoreGameItem with the row's codes, and a tap on the card reports the
 * event and opens the link built by ClickLink. ApplyTheme walks the same rows by name, so
 * objectName has to match the template's object in both places.
 */
#include "ads/PageMoreGame.h"

#include "analytics/AnalyticsLogger.h"
#include "platform/AndroidPluginUtil.h"
#include "runtime/app/Settings.h"
#include "runtime/core/GameObject.h"
#include "runtime/log/Log.h"
#include "shell/FocusTracker.h"
#include "ui/framework/MgrInput.h"
#include "ui/framework/PanelColours.h"
#include "ui/theme/ThemeColors.h"

namespace sudoku {

void CtrMoreGameItem::Init(std::string id, std::string event) {
    identifier = std::move(id);
    eventName = std::move(event);
    runtime::GameObject* btn = gameObject()->find("playbtn");
    playBtn = btn ? btn->handle() : runtime::Handle<runtime::GameObject>();
    // Card and play button share one handler that holds a handle, so a tap after the item is gone
    // is ignored. The handlers are assigned, not added, so a repeated Init replaces them and a tap
    // is still handled once per object.
    runtime::Handle<CtrMoreGameItem> self(this);
    auto click = [self](runtime::GameObject*) {
        if (CtrMoreGameItem* live = self.get()) live->OnClick();
    };
    MgrInputForClick::Get(gameObject())->onClick = click;
    if (btn) MgrInputForClick::Get(btn)->onClick = click;
}

void CtrMoreGameItem::OnClick() {
    AnalyticsLogger::LogEvent(eventName);
    platform::AndroidPluginUtil::OpenUrl(PageMoreGame::ClickLink(identifier));
    // Coming back from the store or browser is not a hot start.
    FocusTracker::BackFromRate = true;
}

std::string PageMoreGame::ClickLink(const std::string& identifier) {
    // The two parts are joined with nothing between them, so a configured link has to end with its
    // own separator, as the default does with its slash.
    return runtime::Settings::active().text("links.moreGamesClick", "https://app.adjust.com/") + identifier;
}

runtime::GameObject* PageMoreGame::GetBackBtn() { return panel() ? panel()->find("Top/backBtn") : nullptr; }

void PageMoreGame::LoadUI() {
    BasePage::LoadUI();
    runtime::GameObject* c = panel() ? panel()->find("Scroll View/Viewport/Content") : nullptr;
    // The handle is stored even when the list is missing; ApplyTheme then finds it empty and
    // leaves the cards alone.
    content = c ? c->handle() : runtime::Handle<runtime::GameObject>();
    if (!c) {
        runtime::logError("UI/PageMoreGame has no Scroll View/Viewport/Content");
        return;
    }
    for (const Row& row : Rows) {
        runtime::GameObject* item = c->find(row.objectName);
        if (!item) {
            runtime::logError("PageMoreGame: no item {}", row.objectName);
            // One missing card is logged and skipped, and the remaining games still work.
            continue;
        }
        auto* ctr = item->getComponent<CtrMoreGameItem>();
        // A component already on the card is reused, so a second load does not add another.
        if (!ctr) ctr = item->addComponent<CtrMoreGameItem>();
        ctr->Init(row.identifier, row.eventName);
    }
}

void PageMoreGame::ApplyTheme(ThemeId theme) {
    BasePage::ApplyTheme(theme);
    ApplyPageTheme(theme);
    // Beyond the base page theme, the header and the cards follow the page like the settings
    // page's rows do, so the night theme is not left with white cards.
    const auto i = static_cast<int>(theme);
    if (runtime::GameObject* top = panel() ? panel()->find("Top") : nullptr) TintGraphic(top, PanelColours::Current().pageBG[i]);
    runtime::GameObject* c = content.get();
    if (!c || i < 0 || i >= 3) return;
    const ThemeColors& t = ThemeColors::Table();
    for (const Row& row : Rows) {
        runtime::GameObject* item = c->find(row.objectName);
        if (!item) continue;
        TintGraphic(item, t.pop_bg[static_cast<std::size_t>(i)]);
        TintGraphic(item->find("Name"), t.pop_title[static_cast<std::size_t>(i)]);
        TintGraphic(item->find("Info"), t.fillText[static_cast<std::size_t>(i)]);
    }
}

}  // namespace sudoku
