#pragma once
// The short full-screen cut-scene that announces an interstitial (UIRoot/adloading): the game's
// time stands still behind it and input is blocked while it enters. The normal form ends as
// soon as the ad is asked to show; the hot-start form ("IHS") stays up, playing its leave
// animation only when its caller invokes OnADComplete.
#include <functional>
#include <string>

#include "play/common/SingletonHolder.h"
#include "runtime/core/Handle.h"
#include "runtime/routine/Routine.h"
#include "ui/framework/MgrInput.h"

namespace runtime {
class GameObject;
class Animator;
}  // namespace runtime

namespace sudoku {

enum class AdCutsceneForm { Default = 0, HotStart = 1 };

class MgrAdCutscene : public SingletonHolder<MgrAdCutscene> {
public:
    static constexpr const char* TypeName = "MgrAdCutscene";

    void Init(std::function<void()> callback) override;
    void ShowAdCutscenes(const std::string& placement, std::function<void()> enterComplete);
    void EndCutscene();
    void HideCutscene();
    bool Showing() const;

    std::function<void()> OnADComplete;
    AdCutsceneForm form = AdCutsceneForm::Default;

private:
    friend class SingletonHolder<MgrAdCutscene>;
    MgrAdCutscene() = default;
    void Lookup();
    static runtime::Routine EnterRoutine(float seconds, InputHold hold);
    static runtime::Routine LeaveRoutine(float seconds, InputHold hold);

    bool looked_ = false;
    runtime::Handle<runtime::GameObject> adloadingObj, defaultScene, hotStartScene, cutscenes;
    runtime::Animator* cutscenesAnimator = nullptr;
    std::function<void()> onEnterAniComplete;
};

}  // namespace sudoku
