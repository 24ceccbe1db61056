#pragma once
// One sub-page of the main page (home, daily challenge, statistics): its tab in the tab bar, its
// root object inside the main panel, and the page that owns it. A sub-page builds its content
// the first time it is shown, with the theme of that moment.
#include "runtime/core/Component.h"
#include "runtime/core/Handle.h"
#include "ui/framework/BaseUI.h"
#include "ui/theme/ThemeId.h"

namespace runtime {
class GameObject;
}

namespace sudoku {

class PageMain;

class PageMainBase : public runtime::Component {
public:
    virtual void Init(PageMain* main, runtime::GameObject* page, runtime::GameObject* toggle);
    virtual void Show(const UIParam& param);
    virtual void Hide();
    virtual void InitUI() = 0;
    virtual void SetTheme(ThemeId theme) = 0;

    // Tints the tab with the main page's on or off colour.
    void SetToggleTheme(bool on);

    runtime::GameObject* toggle() const { return toggle_.get(); }
    runtime::GameObject* page() const { return page_.get(); }
    PageMain* ctrMainPage() const { return ctrMainPage_; }
    bool inited = false;

protected:
    runtime::Handle<runtime::GameObject> toggle_;
    runtime::Handle<runtime::GameObject> page_;
    // The main page lives as long as the game; its sub-pages are components on its panel.
    PageMain* ctrMainPage_ = nullptr;
};

}  // namespace sudoku
