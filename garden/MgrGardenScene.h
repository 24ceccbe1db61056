#pragma once
// The garden on screen: entering it from the home page behind the garden cover (or offering
// the download when the garden's bundles are missing), switching gardens behind the same
// cover, and leaving to the home page or straight into a game. It owns the panel of one visit
// and the lookups the garden's views share.
#include <functional>
#include <string>
#include <vector>

#include "common/PlainSingleton.h"
#include "content/BundleInfo.h"
#include "garden/GardenConf.h"
#include "garden/GardenDownloader.h"
#include "runtime/core/Component.h"
#include "runtime/core/Handle.h"
#include "runtime/core/Vector.h"
#include "runtime/event/Delegate.h"

namespace runtime {
class Animation;
class GameObject;
}  // namespace runtime

namespace sudoku {

class BehavShelf;
class CtrGardenTip;
class CtrGiftSlider;
class GardenPanel;
enum class GardenUIState : int;

// The full-screen cover under "UIRoot/CanvasCutscenes/GardenLoading".
class CtrGardenCutscenes : public runtime::Component {
public:
    static constexpr double OpenSeconds = 1.0;
    void Init();
    void DoAdapt() {}
    // Comes in and blocks input; the completion runs a fixed second later.
    void Open(std::function<void()> complete = nullptr);
    // Goes out over its clip, then unblocks input (each Open is paired with one Close).
    void Close(std::function<void()> complete = nullptr);
    bool IsOpen() const { return open_; }

    runtime::Handle<runtime::Animation> ani_loading;

private:
    bool open_ = false;
};

class MgrGardenScene : public PlainSingleton<MgrGardenScene> {
public:
    static constexpr const char* PanelPath = "UI/Garden/SlideGarden";

    ~MgrGardenScene() override;

    void EnterGarden();
    bool IsGardenReady();
    void LeaveGarden();
    // Continues the saved normal game, or starts an easy one.
    static void StartPlay();
    void SwitchShelf(const ShelfPtr& shelf, std::function<void()> complete = nullptr);
    std::vector<std::shared_ptr<BundleInfo>> GetBundlesToLoad(const ShelfPtr& shelf);

    BehavShelf* GetBehavShelf() const;
    IGardenThing* GetCurThingInShelf() const;
    GardenUIState GetGardenUIState() const;
    runtime::Vec3 GetFlyCoinEndPos() const;
    runtime::GameObject* CreateThingLabel(runtime::GameObject* parent) const;
    bool IsCleanResultObject(const std::string& name) const;
    GardenPanel* Panel() const { return ctrPanel.get(); }
    CtrGardenCutscenes* Cutscenes() const { return ctrCutscenes.get(); }
    CtrGardenTip* Tip() const { return ctrTip.get(); }
    // The canvas the panel hangs under (its size is the interface's size in canvas units).
    runtime::GameObject* CanvasRoot() const;

    runtime::Handle<CtrGardenCutscenes> ctrCutscenes;
    runtime::Handle<CtrGardenTip> ctrTip;
    runtime::Handle<GardenPanel> ctrPanel;
    runtime::Handle<CtrGiftSlider> ctrGiftSlider;
    GardenDownloader ctrDownloader;
    runtime::Handle<runtime::GameObject> canvasSlide;
    runtime::Handle<runtime::GameObject> thingLable;
    runtime::Handle<runtime::GameObject> panelObject;
    bool showing = false;
    ShelfPtr showingInfo;
    bool needGoCoreplay = false;

protected:
    void Init() override;

private:
    friend class PlainSingleton<MgrGardenScene>;
    MgrGardenScene() = default;
    bool FindScene();
    void BuildPanel();
    void OnPanelReady();
    void TearDown();

    runtime::Delegate<void(ShelfPtr)> onStartDownload_;
    bool found_ = false;
    bool guarded_ = false;
};

}  // namespace sudoku
