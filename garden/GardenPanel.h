#pragma once
// The garden screen of one visit: it joins the shelf view, the plant choice list, the top and
// bottom bars with the shelf map, the completion banner and the tips, and turns every finished
// purchase into ordered steps on the garden's action queue (the plant choices, the flower's
// flight to the gift progress, the marks, the completion banner).
#include <functional>
#include <string>
#include <vector>

#include "garden/GardenConf.h"
#include "runtime/core/Component.h"
#include "runtime/core/Handle.h"
#include "runtime/core/Vector.h"
#include "runtime/event/Delegate.h"

namespace runtime {
class GameObject;
class Text;
}  // namespace runtime

namespace sudoku {

class BehavShelf;
class BehavUIFadeInOut;
class CtrGardenBottomBar;
class CtrGardenTopBar;
class CtrGiftSlider;
class CtrPlantPreview;
enum class GardenUIState : int { previewUI = 0, mianGardenUI = 1, decorationUI = 2 };

class GardenComplete {
public:
    void Init(runtime::GameObject* root);
    void ShowUnlockComplete();
    void Dispose() { showing = false; }
    bool BannerShown() const;

    runtime::Handle<runtime::GameObject> gardenCompleteUI, gardenComplete_Go;
    bool showing = false;
};

class CtrGardenTip : public runtime::Component {
public:
    void Bind(runtime::GameObject* panel);
    void ShowTip(const std::string& text);
    void ShowTip(runtime::Vec3 world, const std::string& text, bool show);
    void Dispose() {}

    runtime::Handle<runtime::GameObject> leftDownTip, rightDownTip, leftUpTip, rightUpTip, curShowingTip;
    runtime::Handle<runtime::Text> tipTxt;
    int timer = 0;
};

class GardenPanel : public runtime::Component {
public:
    GardenPanel();
    ~GardenPanel() override;
    void Init(std::function<void()> complete);
    void ShowShelf(const ShelfPtr& shelf, std::function<void()> complete);
    void OpenPlantPreviewList(bool open, std::function<void()> complete = nullptr);
    void ShowPlantScroll(const std::vector<PlantPtr>& list);
    void CloseShelfPreviewList();
    void SetState(GardenUIState state);
    GardenUIState GetGardenUIState() const;
    runtime::Vec3 GetFlyCoinEndPos() const;
    BehavShelf* GetBehavShelf() const { return ctrShelf.get(); }
    void UIFadeInOut(bool show, float seconds);
    void OnCurThingUnlockUI(GardenThingType type, int id);
    void CheckShelfComplete(GardenThingType type, int id);
    void OnHintClick();
    void Dispose();

    runtime::Handle<runtime::GameObject> btnHint;
    runtime::Handle<BehavShelf> ctrShelf;
    runtime::Handle<CtrPlantPreview> ctrPlantPreview;
    runtime::Handle<BehavUIFadeInOut> behavPlantPreviewScroll;
    std::unique_ptr<CtrGardenTopBar> ctrGardenUITop;
    std::unique_ptr<CtrGardenBottomBar> ctrGardenUIBottom;
    GardenComplete gardenComplete;
    CtrGiftSlider* ctrGiftSlider = nullptr;
    bool plantPreviewOpening = false;
    PlantPtr showingPlantPreview;

private:
    void DoAdapt();
    void Listen(bool on);

    runtime::Delegate<void(std::vector<PlantPtr>)> onClickPlant_;
    runtime::Delegate<void(GardenThingType, int)> onUnlockQueue_;
    runtime::Delegate<void()> onUnlockUI_, onClickHint_;
    bool listening_ = false;
};

}  // namespace sudoku
