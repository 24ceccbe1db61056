/*
 * Decides which app is promoted and raises onPromotionAppChanged when that changes. Start-up
 * builds the promotion root, loads a configuration, picks an app by weight, then requests a newer
 * configuration and picks again when it answers. OnResume then steps through notInstallApps, the
 * names left in the current round. The updating flag spans each request so that a resume does not
 * send another.
 */
#include "ads/InAppPromotionMgr.h"

#include "ads/ConfPromotion.h"
#include "ads/InAppPromotionTool.h"
#include "ads/PromotionAssetDownloadMgr.h"
#include "runtime/core/Engine.h"
#include "runtime/core/GameObject.h"
#include "runtime/log/Log.h"
#include "runtime/template/Templates.h"
#include "runtime/ui/graphics/Canvas.h"
#include "storage/PersistUtil.h"
#include "ui/framework/AppEvents.h"

namespace sudoku {

// The pointer leads into the manager's own optional, so it should be used at once and not kept
// across a change of app.
const PromotionApp* InAppPromotionMgr::CurPromotionApp() {
    InAppPromotionMgr* mgr = instance_;
    return mgr && mgr->curPromotionApp ? &*mgr->curPromotionApp : nullptr;
}

void InAppPromotionMgr::Init(runtime::GameObject* parent, std::function<void()> done) {
    runtime::Engine* engine = runtime::Engine::current();
    runtime::GameObject* root = nullptr;
    if (engine && runtime::Templates::main().exists("UI/PromotionRoot"))
        root = runtime::Templates::main().instantiate("UI/PromotionRoot", engine->scene(), parent);
    if (!root) {
        runtime::logError("InAppPromotionMgr: the promotion root cannot be made; no promotion this run");
        // done runs on failure too, so whoever waits for the promotion is not held up.
        if (done) done();
        return;
    }
    root->setName(RootName);
    auto* mgr = root->addComponent<InAppPromotionMgr>();
    // Has to be set before the tool's Init below, which looks the manager up to subscribe to app
    // changes and would otherwise never hear of them.
    instance_ = mgr;
    // Above every page and pop-up: the promotion's own canvas takes the top order.
    if (auto* canvas = parent ? parent->getComponent<runtime::Canvas>() : nullptr) {
        canvas->setOverrideSorting(true);
        canvas->setSortingOrder(SortingOrder);
    }
    root->addComponent<InAppPromotionTool>()->Init();
    auto* download = root->addComponent<PromotionAssetDownloadMgr>();
    AppEvents::GameEnter.add(runtime::Delegate<void()>::bind(mgr, &InAppPromotionMgr::OnGameEnter));
    // The load may answer after the root is destroyed. The handle then gives null and only done is
    // called.
    runtime::Handle<InAppPromotionMgr> self(mgr);
    download->LoadConfig([self, done] {
        if (InAppPromotionMgr* me = self.get()) me->OnConfigLoaded();
        if (done) done();
    });
}

void InAppPromotionMgr::onDestroy() {
    AppEvents::GameEnter.remove(runtime::Delegate<void()>::bind(this, &InAppPromotionMgr::OnGameEnter));
    // Cleared only by its owner, so a root made later keeps its place.
    if (instance_ == this) instance_ = nullptr;
}

void InAppPromotionMgr::OnConfigLoaded() {
    ChoosePromotionApp();
    Inited = true;
    // Set after ChoosePromotionApp, which clears the flag at its end, and before the request, so
    // that an answer arriving at once can clear it again.
    updating = true;
    runtime::Handle<InAppPromotionMgr> self(this);
    if (PromotionAssetDownloadMgr* download = PromotionAssetDownloadMgr::Instance())
        download->RequestConfig([self] {
            if (InAppPromotionMgr* me = self.get()) me->ChoosePromotionApp();
        });
}

void InAppPromotionMgr::ChoosePromotionApp() {
    notInstallApps.clear();
    for (const PromotionApp& app : ConfPromotion::apps) notInstallApps.push_back(app.packageName);
    if (!notInstallApps.empty()) {
        std::vector<int> rates;
        for (const PromotionApp& app : ConfPromotion::apps) rates.push_back(app.rate);
        // A negative index means no pick, and the current app stays.
        const int pick = PersistUtil::WeightedIndex(rates);
        if (pick >= 0) SetCurPromotionApp(&ConfPromotion::apps[static_cast<std::size_t>(pick)]);
    }
    lastUpdateTime = runtime::Clock::localNow();
    updating = false;
}

void InAppPromotionMgr::SetCurPromotionApp(const PromotionApp* app) {
    if (!app) return;
    // The same package raises no event, so creatives already loaded for it are kept.
    if (curPromotionApp && curPromotionApp->packageName == app->packageName) return;
    // A copy, because the next configuration load clears the vector that app points into.
    curPromotionApp = *app;
    onPromotionAppChanged.raise();
}

void InAppPromotionMgr::OnResume() {
    const runtime::DateTime now = runtime::Clock::localNow();
    // Only a later calendar day counts. From 31 December to 1 January the year decides, though the
    // day of the year drops to 1; a clock set back asks for nothing.
    if (!updating && (now.year > lastUpdateTime.year ||
                      (now.year == lastUpdateTime.year && now.dayOfYear > lastUpdateTime.dayOfYear))) {
        updating = true;
        runtime::Handle<InAppPromotionMgr> self(this);
        if (PromotionAssetDownloadMgr* download = PromotionAssetDownloadMgr::Instance())
            download->RequestConfig([self] {
                if (InAppPromotionMgr* me = self.get()) me->ChoosePromotionApp();
            });
    }
    if (!curPromotionApp) return;
    const std::string current = curPromotionApp->packageName;
    // With A, B, C and B current, the first resume leaves A, C and moves to A, the next leaves C
    // and moves to C. A single remaining name is not erased, so C then stays.
    if (notInstallApps.size() > 1) std::erase(notInstallApps, current);
    if (std::find(notInstallApps.begin(), notInstallApps.end(), current) != notInstallApps.end()) return;
    if (!notInstallApps.empty()) {
        for (const PromotionApp& app : ConfPromotion::apps)
            if (app.packageName == notInstallApps.front()) {
                SetCurPromotionApp(&app);
                return;
            }
        return;
    }
    // Reached when the list is empty, for example after a new configuration without apps: the
    // choice is dropped and listeners are told.
    curPromotionApp.reset();
    onPromotionAppChanged.raise();
}

void InAppPromotionStartup::Init(std::function<void()> callback) {
    SingletonBase::Init(std::move(callback));
    runtime::Engine* engine = runtime::Engine::current();
    runtime::GameObject* ui = engine ? engine->scene().find("UIRoot") : nullptr;
    runtime::GameObject* parent = ui ? ui->findChild("CanvasAppPromotion") : nullptr;
    if (!parent) runtime::logError("InAppPromotionMgr: no UIRoot/CanvasAppPromotion");
    InAppPromotionMgr::Init(parent ? parent : ui, [this] {
        // Both flags change before initComplete, so the code it calls already sees this member as
        // started.
        inited = true;
        initing = false;
        if (initComplete) initComplete();
    });
}

}  // namespace sudoku
