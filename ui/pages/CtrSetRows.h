#pragma once
// The three kinds of settings row: one that opens something when tapped (drawn with a right
// arrow), one with an on/off switch, and a switch row with a dimmer line of explanation.
// Each registers itself in its page's list of theme items and recolours itself from the
// theme colour table when the page applies a theme.
#include "runtime/input/EventHandlers.h"
#include "runtime/ui/widgets/Toggle.h"
#include "ui/theme/CtrThemeBase.h"

#include <functional>
#include <vector>

namespace sudoku {

using ThemeItemList = std::vector<runtime::Handle<CtrThemeBase>>;

class CtrSetRightArrow : public CtrThemeBase, public runtime::PointerClickHandler {
public:
    using ClickEvent = std::function<void(runtime::GameObject*)>;
    void Init(ClickEvent callback, ThemeItemList& themeList);
    void onPointerClick(runtime::PointerEventData& data) override;
    void SetTheme(int theme) override;

private:
    ClickEvent clickEvent_;
};

class CtrSetToggle : public CtrThemeBase {
public:
    // The switch takes `initial` without telling `onChange`; later changes are told.
    void Init(std::function<void(bool)> onChange, bool initial, ThemeItemList& themeList);
    void SetTheme(int theme) override;
    runtime::Toggle* Switch() const;

protected:
    int listener_ = -1;
};

class CtrSetToggleInfo : public CtrSetToggle {
public:
    void SetTheme(int theme) override;
};

}  // namespace sudoku
