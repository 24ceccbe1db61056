#pragma once
// The garden entrance on the home page: a lock while the garden is closed, then a bar of the
// sunshine saved toward the next thing's price with a ready look once it can be bought. The
// first home page after the garden opens plays the unlock animation, at once or in its turn in
// the home pop-up queue.
#include "runtime/core/Component.h"
#include "runtime/core/Handle.h"
#include "runtime/event/Delegate.h"

namespace runtime {
class Animation;
class CanvasGroup;
class GameObject;
class Image;
class Text;
}  // namespace runtime

namespace sudoku {

class CtrGardenBtn : public runtime::Component {
public:
    static constexpr const char* UnlockClip = "Garden_Open";

    void Init(runtime::GameObject* button);
    void UpdateGardenUI(bool animate);
    void UpdateGardenUnlockUI();
    void BeforePageMainAnimPlay();
    void OnGardenBtnClick();
    void ShowSunProgress();

    runtime::Handle<runtime::GameObject> btnGarden, gardenProgressBarBG, lockImage;
    runtime::Handle<runtime::CanvasGroup> defaultStateGarden, readyStateGarden;
    runtime::Handle<runtime::Text> sunCountText, sunCountShadowText;
    runtime::Handle<runtime::Image> progressBarGardenYellow, progressBarGardenGreen;
    runtime::Handle<runtime::Animation> unlockAnimation;
    bool finishUnlockAnim = true;

protected:
    void onDestroy() override;

private:
    void PlayUnlockAnim(std::function<void()> then);
    void SetText(const std::string& text);
    void SetLooks(float defaultAlpha, float readyAlpha);
    void ShowBar(bool yellow, float fill);

    runtime::Delegate<void()> onThingChange_, onSunLanded_, onEnterHome_;
    bool listening_ = false;
};

}  // namespace sudoku
