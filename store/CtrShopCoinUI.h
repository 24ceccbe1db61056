#pragma once
// The coin display with its add button: the player's coins as the bars may show them (coins
// still flying are not counted yet). It is the target of coin flights.
#include "runtime/core/Component.h"
#include "runtime/core/Handle.h"
#include "ui/animation/FlyObjects.h"
#include "ui/theme/ThemeId.h"

namespace runtime {
class Text;
}

namespace sudoku {

class CtrShopCoinUI : public runtime::Component, public IShopCoin {
public:
    void Init();
    runtime::Vec3 GetTargetPos() override;
    runtime::RectTransform* GetIconRectTrans() override;
    void SetTxt(int count) override;
    void OnFirstFlyEnd(CollectAniType mode) override;
    void SetTheme(ThemeId theme);

    runtime::Text* countText() const { return countText_.get(); }

protected:
    void onDestroy() override;

private:
    void OnCountChanged(std::int32_t shown);
    runtime::Handle<runtime::Text> countText_;
    bool subscribed_ = false;
};

// A bar whose whole object is the button that opens the store. The tap is reported with the
// page it was made on: the home page, the play page or the result page (with the running
// game's source), nothing for other pages.
class CtrShopCoinWithAdd : public CtrShopCoinUI {
public:
    void Init();
    void OnAddClick();
};

// The bar a coin burst brings along for screens without one: hidden until it is needed.
class CtrDefaultShopCoinUI : public CtrShopCoinUI {
public:
    void Show(bool on);
    // Fades in over half a second.
    void ShowAni();
};

}  // namespace sudoku
