#pragma once
// The day's four tasks with their progress. Opened from the home page's task strip it only
// shows them; opened by the result page after a win that completed tasks, it plays those
// completions (the rows tick, their stars fly to the bar, the bar fills) and then opens the
// reward pop-up that shows what was paid.
#include <functional>
#include <vector>

#include "runtime/core/Handle.h"
#include "ui/framework/BasePop.h"

namespace runtime {
class GameObject;
class Slider;
}  // namespace runtime

namespace sudoku {

class CtrDailyTaskItem;
class IDailyRewardOwner;

class PopDailyTask : public BasePop {
public:
    static constexpr float FILL_TIME = 0.9f;

    // Plays the puzzle the activity page has selected (set by the activity area); a task
    // row's start button for activity wins does nothing while it is unset.
    static inline std::function<void()> PlayCurActivityPuzzle;

    std::string GetTemplatePath() override { return "UI/PopDailyTask"; }
    void LoadUI() override;
    void OnShow(const UIParam& param) override;
    void OnShowEnd() override;
    void ApplyTheme(ThemeId theme) override;
    void ApplyLanguage(const std::string& language) override;
    void update() override;

    void Refresh(const std::vector<int>& list);
    void PlayRewards(const std::vector<int>& list);
    void FillSlider();
    void RestartGlow();

    // The opener, as the reward pop-up's owner (the home strip or the result page).
    IDailyRewardOwner* Owner() const { return owner_; }
    const std::vector<runtime::Handle<CtrDailyTaskItem>>& Items() const { return items_; }
    runtime::Slider* slider() const { return slider_.get(); }
    bool needUpDateUI = true;

private:
    bool fromResult_ = false;
    IDailyRewardOwner* owner_ = nullptr;
    std::vector<int> list_;
    std::vector<runtime::Handle<CtrDailyTaskItem>> items_;
    runtime::Handle<runtime::Slider> slider_;
    runtime::Handle<runtime::GameObject> star_, starEffect_;
};

}  // namespace sudoku
