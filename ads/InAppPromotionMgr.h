#pragma once
// Chooses the promoted app by weight once the configuration is loaded, and on each return to
// the game moves on to the next app not yet shown in this round; a new day asks the server for
// a newer configuration and chooses again.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "content/MgrAssetBundleFetch.h"
#include "play/common/SingletonHolder.h"
#include "runtime/core/Component.h"
#include "runtime/event/MulticastEvent.h"
#include "runtime/time/Clock.h"

namespace sudoku {

class InAppPromotionMgr : public runtime::Component {
public:
    static constexpr const char* RootName = "PromotionRoot";
    static constexpr int SortingOrder = 9999;

    static InAppPromotionMgr* Instance() { return instance_; }
    // Builds the promotion root under `parent` and loads the configuration; done when loaded.
    static void Init(runtime::GameObject* parent, std::function<void()> done);
    // The current app, or none (no configuration, or the round is used up).
    static const PromotionApp* CurPromotionApp();

    void onDestroy() override;
    void ChoosePromotionApp();
    void SetCurPromotionApp(const PromotionApp* app);
    void OnResume();

    bool Inited = false;
    std::vector<std::string> notInstallApps;
    std::optional<PromotionApp> curPromotionApp;
    runtime::MulticastEvent<> onPromotionAppChanged;
    bool updating = false;
    runtime::DateTime lastUpdateTime;

private:
    void OnConfigLoaded();
    void OnGameEnter() { OnResume(); }
    static inline InAppPromotionMgr* instance_ = nullptr;
};

// The start-up queue's member for the promotion: builds the root under the interface's
// "CanvasAppPromotion" and reports itself started once the configuration is loaded.
class InAppPromotionStartup : public SingletonHolder<InAppPromotionStartup> {
public:
    static constexpr const char* TypeName = "InAppPromotionStartup";
    void Init(std::function<void()> callback) override;

private:
    friend class SingletonHolder<InAppPromotionStartup>;
    InAppPromotionStartup() = default;
};

}  // namespace sudoku
