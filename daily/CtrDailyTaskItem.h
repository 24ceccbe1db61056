#pragma once
// One row of the daily-task pop-up: the task's title, its progress bar, its reward star, and
// either the button that leads to a game advancing it or, once done, the check mark. A newly
// completed row ticks with an animation and sends its star to the pop-up's progress bar.
#include <functional>

#include "daily/MgrDailyTask.h"
#include "runtime/core/Component.h"
#include "runtime/core/Handle.h"
#include "runtime/routine/Routine.h"

namespace runtime {
class Animation;
class GameObject;
class Slider;
class Text;
}  // namespace runtime

namespace sudoku {

class PopDailyTask;

class CtrDailyTaskItem : public runtime::Component {
public:
    static constexpr const char* VIDEO_PLACEMENT = "DailyTask";

    void Init(PopDailyTask* pop, int index, float moveStarTime, runtime::GameObject* starTarget);
    void UpDateItemUI(const DailyTaskBase& task);
    void SetJindu(float value);
    void UpdatePlayUI(const DailyTaskBase& task);
    void SetTitle();
    // Plays the tick and the star flight; `callback` runs when the star reaches the bar.
    void ShowGouWithAniAndFlyStar(std::function<void()> callback);
    void OnStartClick();
    void OnVideoClosed();

    // The title's text key for a task, and the value it is formatted with ("" for none).
    static std::string TitleKey(const DailyTaskBase& task, std::string* argument);

    int index = 0;
    float moveStarTime = 1.0f;
    bool watchSuccess = false;
    const DailyTaskBase& dailyTask() const { return dailyTask_; }
    runtime::Slider* slider() const { return slider_.get(); }
    runtime::GameObject* gou() const { return gou_.get(); }
    runtime::GameObject* startBtn() const { return startBtn_.get(); }

private:
    static runtime::Routine GouRoutine(runtime::Handle<CtrDailyTaskItem> self, std::function<void()> callback);
    void FlyStar(std::function<void()> callback);

    runtime::Handle<runtime::GameObject> startBtn_, gou_, star_, jinduBar_, starTarget_;
    runtime::Handle<runtime::Text> titleTxt_;
    runtime::Handle<runtime::Slider> slider_;
    runtime::Handle<runtime::Animation> gouAni_1, gouAni_2;
    runtime::Handle<PopDailyTask> popDailyTask_;
    DailyTaskBase dailyTask_{};
    bool hasTask_ = false;
};

}  // namespace sudoku
