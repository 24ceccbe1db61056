#pragma once
// The settings page: a scrolling list of eleven switches bound to the player's settings and
// eight rows that open other pages and pop-ups. A switch writes its setting at once.
#include "runtime/event/Delegate.h"
#include "ui/framework/BasePage.h"
#include "ui/pages/CtrSetRows.h"

#include <string>
#include <vector>

namespace sudoku {

class PageSetting : public BasePage {
public:
    std::string GetTemplatePath() override { return "UI/PageSetting"; }
    runtime::GameObject* GetBackBtn() override { return panel() ? panel()->find("Top/backBtn") : nullptr; }
    void LoadUI() override;
    void OnShow(const UIParam& param) override;
    void ApplyTheme(ThemeId theme) override;
    // Stops listening to the subscription state: the manager outlives the page.
    void Dispose() override;

    // The subscription state swaps the offer row for the cancel row.
    void OnVipStateChanged(bool subscribed);

    CtrSetToggle* Sound = nullptr;
    CtrSetToggle* Vibration = nullptr;
    CtrSetToggle* Timer = nullptr;
    CtrSetToggle* Notification = nullptr;
    CtrSetToggleInfo* MistakesLimit = nullptr;
    CtrSetToggleInfo* NumberFirst = nullptr;
    CtrSetToggleInfo* RegionHighlight = nullptr;
    CtrSetToggleInfo* HighlightSameNumbers = nullptr;
    CtrSetToggleInfo* AutoHideNum = nullptr;
    CtrSetToggleInfo* AutoClearWrongNote = nullptr;
    CtrSetToggleInfo* Hint = nullptr;
    CtrSetRightArrow* VIPBtn = nullptr;
    CtrSetRightArrow* feedBackBtn = nullptr;
    CtrSetRightArrow* howtoplayBtn = nullptr;
    CtrSetRightArrow* moreGameBtn = nullptr;
    CtrSetRightArrow* languageBtn = nullptr;
    CtrSetRightArrow* aboutBtn = nullptr;
    CtrSetRightArrow* cancelSubscriptionBtn = nullptr;
    CtrSetRightArrow* quitBtn = nullptr;

    const ThemeItemList& ctrThemeList() const { return ctrThemeList_; }
    runtime::GameObject* content() const { return content_.get(); }
    // The hide-completed-digits row's line speaks of the board under the page: six, nine or
    // sixteen placements of a digit.
    static const char* HideDigitInfoKey(int boardSize);

private:
    void WireControls();
    // Closes the gaps of hidden rows: each shown row moves up by the room the hidden rows
    // above it took in the template, and the list gets as much shorter.
    void StackRows();

    runtime::Handle<runtime::GameObject> content_;
    std::vector<float> rowTops_;  // each row's place in the template, in order
    float contentHeight_ = 0.0f;
    ThemeItemList ctrThemeList_;
    runtime::Delegate<void(bool)> vipListener_;
};

}  // namespace sudoku
