/*
 * Brings up the bundle loader, the garden model and the scene manager, takes the garden data down
 * again, and pays sunshine for wins.
 */
#include "garden/GardenStartup.h"

#include "content/MgrABundleLoader.h"
#include "garden/GardenConf.h"
#include "garden/MgrGardenModel.h"
#include "garden/MgrGardenScene.h"
#include "runtime/core/Engine.h"
#include "runtime/core/GameObject.h"
#include "ui/animation/FlyObjects.h"

namespace sudoku {

void GardenStartup::Init(std::function<void()> callback) {
    SingletonBase::Init(std::move(callback));
    MgrABundleLoader::Instance().Init(nullptr);
    MgrGardenModel::Instance().Init();
    MgrGardenScene::Instance();
    // The garden's flying sun and sunshine live on the fly-effect canvas for the whole run.
    if (runtime::Engine* engine = runtime::Engine::current())
        if (runtime::GameObject* fly = engine->scene().find("UIRoot/CanvasFlyEffect"))
            if (!GardenFlyObjects::Instance().flyGardenSun) GardenFlyObjects::Instance().AttachGardenFlyObjects(fly);
    analytics.Init();
    initing = false;
    inited = true;
    if (initComplete) {
        // Moved out and cleared before the call, so this callback cannot fire a second time.
        auto done = std::move(initComplete);
        initComplete = nullptr;
        done();
    }
}

GardenStartup::~GardenStartup() {
    analytics.Dispose();
    ResetGardenData();
}

// The scene manager goes before the model, the reverse of their creation in Init, and the
// configuration goes last.
void ResetGardenData() {
    MgrGardenScene::DestroyInstance();
    MgrGardenModel::DestroyInstance();
    ResetGardenConfs();
}

int GardenRewardForWin(int lifetimeWins, bool normalGame) {
    MgrGardenModel& model = MgrGardenModel::Instance();
    model.canInQueue = normalGame;
    // The fifth win flags the new unlock but returns 0; sunshine starts with the sixth win, and
    // each win from then on adds RewardPerWin.
    if (lifetimeWins == 5) model.SetNewUnlock(true);
    if (lifetimeWins < 6) return 0;
    model.AddSunshine(MgrGardenModel::RewardPerWin);
    return MgrGardenModel::RewardPerWin;
}

}  // namespace sudoku
