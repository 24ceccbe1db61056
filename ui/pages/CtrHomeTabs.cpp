/*
 * Links the three home tabs to their pages and keeps their colours in step with the chosen one,
 * held in curOntoggle_. Init hooks each tab's click to a handler. An accepted click plays the
 * animation and stops there if the tab is already current; otherwise the old tab is painted off
 * and SwitchTab paints the new one, records it and shows its page through ctrMainPage. ApplyTheme
 * repaints the tabs from the same state.
 */
#include "ui/pages/CtrHomeTabs.h"

#include "analytics/AnalyticsLogger.h"
#include "daily/CtrPageDaily.h"
#include "runtime/anim/Animation.h"
#include "runtime/core/GameObject.h"
#include "runtime/log/Log.h"
#include "runtime/ui/graphics/Graphic.h"
#include "storage/ui/CtrPageStatistics.h"
#include "ui/framework/MgrInput.h"
#include "ui/pages/CtrPageHome.h"
#include "ui/pages/PageMain.h"

namespace sudoku {

namespace {

// Colours the graphics below a tab but not the tab's own. An inactive object or the click image is
// skipped with all its children, so they keep the colour they had.
void tintUnder(runtime::GameObject* object, const runtime::Color& colour, bool isTab) {
    if (!object || !object->activeSelf()) return;
    if (object->name() == CtrHomeTabs::ClickImageName) return;
    if (!isTab)
        if (auto* graphic = object->getComponent<runtime::Graphic>()) graphic->setColor(colour);
    for (std::size_t i = 0; i < object->childCount(); ++i) tintUnder(object->child(i), colour, false);
}

}  // namespace

void CtrHomeTabs::TintTab(runtime::GameObject* tab, const runtime::Color& colour) { tintUnder(tab, colour, true); }

void CtrHomeTabs::Init(PageMain* main) {
    ctrMainPage = main;
    auto wire = [this](const char* name, runtime::Handle<runtime::GameObject>& slot, void (CtrHomeTabs::*click)()) {
        runtime::GameObject* tab = gameObject()->find(name);
        if (!tab) {
            runtime::logError("CtrHomeTabs: no tab {}", name);
            return;
        }
        slot = tab->handle();
        // The handle makes a click that arrives after this component is gone do nothing.
        runtime::Handle<CtrHomeTabs> self(this);
        MgrInputForClick::Get(tab)->onClick = [self, click](runtime::GameObject*) {
            if (CtrHomeTabs* live = self.get()) (live->*click)();
        };
    };
    wire("Home", Home_, &CtrHomeTabs::OnHomeClick);
    wire("Daily", Daily_, &CtrHomeTabs::OnDailyClick);
    wire("Personal", Statistic_, &CtrHomeTabs::OnStatisticClick);
    // Home counts as current without its page being shown here, so a first click on it only plays
    // the animation.
    curOntoggle_ = Home_;
}

void CtrHomeTabs::SetCurOntoggle(runtime::GameObject* tab) {
    curOntoggle_ = tab ? tab->handle() : runtime::Handle<runtime::GameObject>();
}

void CtrHomeTabs::ApplyTheme(ThemeId) {
    for (runtime::GameObject* tab : {Home(), Daily(), Statistic()}) ColorTab(tab, tab && tab == curOntoggle());
}

void CtrHomeTabs::ColorTab(runtime::GameObject* tab, bool on) {
    if (!ctrMainPage || !tab) return;
    TintTab(tab, on ? ctrMainPage->OnColor() : ctrMainPage->OffColor());
}

template <typename T>
void CtrHomeTabs::SwitchTab(runtime::GameObject* tab, bool on) {
    ColorTab(tab, on);
    if (!on) return;
    // The handlers read the old tab from curOntoggle_ to paint it off, so that has to happen
    // before this line replaces it.
    SetCurOntoggle(tab);
    if (ctrMainPage) ctrMainPage->ShowPage<T>({});
}

void CtrHomeTabs::PlayTabClickAnimation(runtime::GameObject* tab) {
    runtime::GameObject* background = tab ? tab->find("Background") : nullptr;
    if (!background) return;
    if (auto* animation = background->getComponent<runtime::Animation>()) {
        animation->stop();
        animation->play(ClickAnimation);
    }
}

void CtrHomeTabs::OnHomeClick() {
    PlayTabClickAnimation(Home());
    if (curOntoggle() == Home()) return;
    ColorTab(curOntoggle(), false);
    SwitchTab<CtrPageHome>(Home(), true);
}

void CtrHomeTabs::OnDailyClick() {
    // While the flag is set the click has no effect at all, not even the animation.
    if (CtrPageDaily::InvalidDate) return;
    PlayTabClickAnimation(Daily());
    if (curOntoggle() == Daily()) return;
    AnalyticsLogger::LogEvent("C_L_CH");
    ColorTab(curOntoggle(), false);
    SwitchTab<CtrPageDaily>(Daily(), true);
    // Runs after ShowPage has been asked for the page, and allows for there being no daily page to
    // select on.
    if (ctrMainPage)
        if (CtrPageDaily* daily = ctrMainPage->ctrPageDaily()) daily->AutoSelect(nullptr);
}

void CtrHomeTabs::OnStatisticClick() {
    PlayTabClickAnimation(Statistic());
    if (curOntoggle() == Statistic()) return;
    AnalyticsLogger::LogEvent("C_L_S");
    ColorTab(curOntoggle(), false);
    SwitchTab<CtrPageStatistics>(Statistic(), true);
}

}  // namespace sudoku
