#pragma once
// The main page's tab bar: home, daily challenge and statistics ("Personal"). The tab that is on
// takes the theme's on colour; a tap on another tab switches the sub-page at once.
#include "runtime/core/Component.h"
#include "runtime/core/Handle.h"
#include "runtime/render/Color.h"
#include "ui/theme/ThemeId.h"

namespace runtime {
class GameObject;
}

namespace sudoku {

class PageMain;

class CtrHomeTabs : public runtime::Component {
public:
    static constexpr const char* ClickImageName = "btnclickimg";
    static constexpr const char* ClickAnimation = "tabclick";

    void Init(PageMain* main);
    void ApplyTheme(ThemeId theme);
    void ColorTab(runtime::GameObject* tab, bool on);
    template <typename T>
    void SwitchTab(runtime::GameObject* tab, bool on);
    void PlayTabClickAnimation(runtime::GameObject* tab);

    // Every active drawable in and under the tab, but not the tab's own drawable nor its click
    // image, takes the colour.
    static void TintTab(runtime::GameObject* tab, const runtime::Color& colour);

    runtime::GameObject* Home() const { return Home_.get(); }
    runtime::GameObject* Daily() const { return Daily_.get(); }
    runtime::GameObject* Statistic() const { return Statistic_.get(); }
    runtime::GameObject* curOntoggle() const { return curOntoggle_.get(); }
    void SetCurOntoggle(runtime::GameObject* tab);

private:
    void OnHomeClick();
    void OnDailyClick();
    void OnStatisticClick();

    runtime::Handle<runtime::GameObject> Home_, Daily_, Statistic_, curOntoggle_;
    PageMain* ctrMainPage = nullptr;
};

}  // namespace sudoku
