/*
 * Runs one garden visit as a chain of timed steps hidden behind a full-screen cover. Entering
 * checks the bundles, opens the cover, builds the panel, and closes the cover a second after the
 * panel reports ready; switching shelves reuses that ending. Leaving opens the cover again, tears
 * the panel down and ends at the home page or in a game. Because the steps run later from timers
 * and callbacks, they look the scene up again and go through handles instead of trusting captured
 * pointers. The showing flag ties it together: it blocks repeated entry, holds back new
 * configuration and guards the back key.
 */
#include "garden/MgrGardenScene.h"

#include "ads/AdPlaces.h"
#include "common/MessageCentre.h"
#include "garden/BehavShelf.h"
#include "garden/CtrGiftSlider.h"
#include "garden/GardenPanel.h"
#include "garden/GardenPops.h"
#include "garden/GardenStartup.h"
#include "garden/GardenTimer.h"
#include "garden/MgrGardenModel.h"
#include "net/ConfLoader.h"
#include "play/model/SudokuGame.h"
#include "play/services/GameManager.h"
#include "runtime/anim/Animation.h"
#include "runtime/core/Engine.h"
#include "runtime/core/GameObject.h"
#include "runtime/log/Log.h"
#include "runtime/template/Templates.h"
#include "ui/framework/MgrInput.h"
#include "ui/framework/UIEnvironment.h"
#include "ui/framework/UIManager.h"
#include "ui/language/BehavApplyLanguage.h"
#include "ui/theme/BehavThemeItemBase.h"

namespace sudoku {

using runtime::GameObject;

// ---- the cover ----

void CtrGardenCutscenes::Init() {
    if (GameObject* o = gameObject()) ani_loading = runtime::Handle<runtime::Animation>(o->getComponent<runtime::Animation>());
}

void CtrGardenCutscenes::Open(std::function<void()> complete) {
    GameObject* o = gameObject();
    if (!o) return;
    o->setActive(true);
    if (runtime::Animation* a = ani_loading.get(); a && a->hasClip("PopIn")) a->play("PopIn");
    MgrInput::BlockInput(true);
    // Stays set until the closing clip has ended, so EnterGarden refuses to start while any cover
    // movement is under way.
    open_ = true;
    GardenTimer::RunAfter(OpenSeconds, [complete = std::move(complete)] {
        if (complete) complete();
    });
}

void CtrGardenCutscenes::Close(std::function<void()> complete) {
    GameObject* o = gameObject();
    if (!o) return;
    // Without a PopOut clip the length stays 0 and the same closing steps run with no wait for an
    // animation.
    float length = 0.0f;
    if (runtime::Animation* a = ani_loading.get(); a && a->hasClip("PopOut")) {
        a->play("PopOut");
        length = a->clipLength("PopOut");
    }
    // The cover may be destroyed while its clip plays. The handle then yields null and the object
    // is left alone, but the completion and the release of input still happen.
    runtime::Handle<CtrGardenCutscenes> self(this);
    GardenTimer::RunAfter(length, [self, complete = std::move(complete)] {
        CtrGardenCutscenes* live = self.get();
        if (live && live->gameObject()) live->gameObject()->setActive(false);
        // Cleared before the completion runs, so code called from there already sees the cover as
        // closed. Input is released last and is still blocked during the completion.
        if (live) live->open_ = false;
        if (complete) complete();
        MgrInput::BlockInput(false);
    });
}

// ---- the scene ----

MgrGardenScene::~MgrGardenScene() {
    // Both hooks were set in Init and reach back to this scene, so they are taken down with it.
    GardenMessageCentre::instanve().RemoveListener(MessageId::StartDownloadShelf, onStartDownload_);
    ConfLoader::gardenShowing = nullptr;
}

void MgrGardenScene::Init() {
    // A newer garden configuration is applied only while the garden is not on screen.
    ConfLoader::gardenShowing = [] { return HasInstance() && Instance().showing; };
    // Kept in a member because the destructor has to pass the same delegate to RemoveListener.
    onStartDownload_ = runtime::Delegate<void(ShelfPtr)>::owned(this, [this](ShelfPtr shelf) {
        if (!shelf) return;
        const int id = shelf->id;
        ctrDownloader.DownloadShelf(id, GetBundlesToLoad(shelf), nullptr, [](int failed) {
            GardenMessageCentre::instanve().Broadcast(MessageId::OnShelfDownloadFailed, failed);
        });
    });
    GardenMessageCentre::instanve().AddListener(MessageId::StartDownloadShelf, onStartDownload_);
}

bool MgrGardenScene::FindScene() {
    // The handles are tested as well as the flag: if the page or the cover has been destroyed
    // since, the search runs again.
    if (found_ && canvasSlide && ctrCutscenes) return true;
    runtime::Engine* engine = runtime::Engine::current();
    GameObject* root = engine ? engine->scene().find("UIRoot") : nullptr;
    if (!root) {
        runtime::logError("MgrGardenScene: no UIRoot");
        return false;
    }
    if (GameObject* page = root->find("CanvasPage")) canvasSlide = page->handle();
    GameObject* cover = root->find("CanvasCutscenes/GardenLoading");
    if (!cover) {
        runtime::logError("MgrGardenScene: no CanvasCutscenes/GardenLoading");
    } else {
        CtrGardenCutscenes* c = cover->getComponent<CtrGardenCutscenes>();
        // The cover's object may come without its controller; one is added then, and an existing
        // one is reused on later searches.
        if (!c) c = cover->addComponent<CtrGardenCutscenes>();
        c->Init();
        ctrCutscenes = runtime::Handle<CtrGardenCutscenes>(c);
    }
    // A missing page or cover leaves this false, so the next EnterGarden searches again instead of
    // being stuck with a failed result.
    found_ = canvasSlide && ctrCutscenes;
    if (found_ && !guarded_) {
        // The search can succeed more than once, but the back key guard must be added only once.
        guarded_ = true;
        // While the garden is on screen the back key belongs to nothing (the garden's own
        // buttons lead out of it).
        UIManager::Instance().AddBackKeyGuard([] { return HasInstance() && Instance().showing; });
    }
    return found_;
}

GameObject* MgrGardenScene::CanvasRoot() const {
    GameObject* page = canvasSlide.get();
    return page ? page->parent() : nullptr;
}

// Collects what a shelf needs: its own outstanding bundles plus missing previews of the shelves up
// to the one that follows it. The result is a copy, so adding previews does not change the shelf's
// own list.
std::vector<std::shared_ptr<BundleInfo>> MgrGardenScene::GetBundlesToLoad(const ShelfPtr& shelf) {
    std::vector<std::shared_ptr<BundleInfo>> out;
    if (!shelf) return out;
    // The result is dropped; the call is made for its effect and has to come before toLoadBundles
    // is read.
    shelf->IsBundlesReady();
    out = shelf->toLoadBundles;
    ShelfPtr anchor = ConfShelf::GetNextShelf(shelf->id);
    // The last shelf has no successor and serves as its own limit. For a shelf whose successor has
    // idx 3, previews before index 3 are checked; for a last shelf at idx 3 the limit is 3 as
    // well.
    if (!anchor) anchor = shelf;
    for (const ShelfPtr& before : ConfShelf::GetInfoShelvesBeforeIndex(anchor->idx)) {
        const auto& preview = before ? before->bundlePreview : nullptr;
        // A preview may already be among the shelf's own bundles or shared by two shelves, so it
        // is added only if not yet listed.
        if (preview && !preview->IsOnDevice() &&
            std::find(out.begin(), out.end(), preview) == out.end())
            out.push_back(preview);
    }
    return out;
}

// Uses the same range of previews as GetBundlesToLoad, so the two should change together;
// otherwise the garden could refuse entry over a bundle the download never fetches. It judges the
// model's current shelf, not the one last shown.
bool MgrGardenScene::IsGardenReady() {
    const ShelfPtr cur = MgrGardenModel::Instance().curShelf;
    if (!cur) return false;
    ShelfPtr anchor = ConfShelf::GetNextShelf(cur->id);
    if (!anchor) anchor = cur;
    for (const ShelfPtr& before : ConfShelf::GetInfoShelvesBeforeIndex(anchor->idx))
        if (before && before->bundlePreview && !before->bundlePreview->IsOnDevice()) return false;
    return cur->IsBundlesReady();
}

void MgrGardenScene::EnterGarden() {
    // showing becomes true only once the cover has been open for its full second, so the IsOpen
    // test is what stops a second tap during that time.
    if (showing || (ctrCutscenes && ctrCutscenes->IsOpen())) return;
    if (!FindScene()) return;
    if (!IsGardenReady()) {
        UIManager::Instance().OpenPop<PopGardenDownload>();
        return;
    }
    showingInfo = MgrGardenModel::Instance().curShelf;
    // Half a second falls inside the cover's one-second opening, so the home page goes away while
    // the cover is coming in and before the panel is built.
    GardenTimer::RunAfter(0.5, [] { UIManager::Instance().SetMainPageActive(false); });
    AdPlaces::SetBannerShown(false);
    ctrCutscenes->Open([] {
        if (HasInstance()) Instance().BuildPanel();
    });
    // Sent as the cover starts to open, when the panel does not exist yet; listeners that need the
    // panel should wait for OpenGardenComplete.
    GardenMessageCentre::instanve().Broadcast(MessageId::EnterGarden);
}

void MgrGardenScene::BuildPanel() {
    GameObject* parent = canvasSlide.get();
    if (!parent) return;
    // Set before the panel is created, so code running during its construction already sees the
    // garden as showing. A failed build takes it back below.
    showing = true;
    GameObject* panel = runtime::Templates::main().instantiate(PanelPath, parent->scene(), parent);
    if (!panel) {
        runtime::logError("MgrGardenScene: {} could not be built", PanelPath);
        showing = false;
        ctrCutscenes->Close();
        UIManager::Instance().SetMainPageActive(true);
        return;
    }
    // Anchors at opposite corners with a zero size delta make the panel fill its parent at any
    // screen size.
    panel->rectTransform().setAnchors({0, 0}, {1, 1});
    panel->rectTransform().setSizeDelta({0, 0});
    panel->rectTransform().setAnchoredPosition({0, 0});
    panelObject = panel->handle();
    // Texts are keys; the panel follows the player's language and theme from the start.
    auto* applier = panel->addComponent<BehavApplyLanguage>();
    applier->ReplaceTxtForTargetLanguage();
    const ThemeId theme = UIEnvironment::CurrentTheme();
    for (BehavThemeItemBase* item : panel->getComponentsInChildren<BehavThemeItemBase>(true)) item->SetTheme(theme);

    GardenPanel* ctr = panel->addComponent<GardenPanel>();
    ctrPanel = runtime::Handle<GardenPanel>(ctr);
    CtrGardenTip* tip = panel->addComponent<CtrGardenTip>();
    tip->Bind(panel);
    ctrTip = runtime::Handle<CtrGardenTip>(tip);
    if (GameObject* label = panel->find("GardenItemShow")) thingLable = label->handle();
    GardenActionQueue::Instance().Init(nullptr);
    // The panel, tip and label handles are stored before this call, so views started by it can
    // already find them through the scene.
    ctr->Init([] {
        if (HasInstance()) Instance().OnPanelReady();
    });
    ctrGiftSlider = runtime::Handle<CtrGiftSlider>(ctr->ctrGiftSlider);
}

// Shared ending of a first entry and of a shelf switch. The cover stays one more second, and
// OpenGardenComplete follows only when its closing clip is over.
void MgrGardenScene::OnPanelReady() {
    GardenTimer::RunAfter(1.0, [] {
        if (!HasInstance() || !Instance().ctrCutscenes) return;
        Instance().ctrCutscenes->Close([] { GardenMessageCentre::instanve().Broadcast(MessageId::OpenGardenComplete); });
    });
}

void MgrGardenScene::LeaveGarden() {
    if (!showing) return;
    // Cleared at once, not when the panel goes: a second call does nothing, and the back key works
    // normally again while the cover is still closing over the panel.
    showing = false;
    if (ctrCutscenes)
        ctrCutscenes->Open([] {
            if (HasInstance()) Instance().TearDown();
        });
    if (MgrGardenModel::Instance().finishAllShelf) GardenMessageCentre::instanve().Broadcast(MessageId::OnGardenFinish);
}

void MgrGardenScene::TearDown() {
    if (needGoCoreplay) AdPlaces::SetBannerShown(true);
    else GardenTimer::RunAfter(0.6, [] { UIManager::Instance().SetMainPageActive(true); });
    GardenActionQueue::Instance().ResetState();
    // The controllers are disposed while their objects still exist, and only then is the panel
    // destroyed.
    if (GardenPanel* p = ctrPanel.get()) p->Dispose();
    if (CtrGiftSlider* g = ctrGiftSlider.get()) g->Dispose();
    if (GameObject* panel = panelObject.get()) panel->destroy();
    // Emptied before CloseGarden goes out, so listeners that use the shared lookups get null or
    // default values instead of a panel on its way out.
    ctrPanel = {};
    ctrTip = {};
    ctrGiftSlider = {};
    panelObject = {};
    thingLable = {};
    GardenMessageCentre::instanve().Broadcast(MessageId::CloseGarden);
    GardenTimer::RunAfter(1.0, [] {
        if (!HasInstance()) return;
        MgrGardenScene& scene = Instance();
        if (scene.ctrCutscenes) scene.ctrCutscenes->Close();
        if (scene.needGoCoreplay) scene.StartPlay();
    });
}

void MgrGardenScene::StartPlay() {
    // Cleared first, so the request is used up by this start and the next visit can end at the
    // home page again.
    if (HasInstance()) Instance().needGoCoreplay = false;
    GameManager& games = GameManager::Instance();
    // If the state is 1 but the saved game cannot be continued, control falls through to a new
    // easy game.
    if (GameStateStore::GetGameState() == 1 && games.ContinueSavedGame()) return;
    games.StartBankGame(SudokuType::Nine, Difficulty::Easy, -1);
}

void MgrGardenScene::SwitchShelf(const ShelfPtr& shelf, std::function<void()> complete) {
    if (!shelf) return;
    GardenPanel* panel = ctrPanel.get();
    // Choosing the garden already on screen needs no cover. The preview list closes, and the
    // completion and OpenGardenComplete still come, so waiting code sees the same end as after a
    // real switch.
    if (showingInfo && shelf->id == showingInfo->id) {
        if (panel) panel->CloseShelfPreviewList();
        if (complete) complete();
        GardenMessageCentre::instanve().Broadcast(MessageId::OpenGardenComplete);
        return;
    }
    // Changed before the broadcast, so listeners that ask for the shown shelf get the new one. The
    // model's curShelf is not touched: viewing another garden does not change progress.
    showingInfo = shelf;
    GardenMessageCentre::instanve().Broadcast(MessageId::SwitchShelf, shelf->id);
    if (panel) panel->SetState(GardenUIState::mianGardenUI);
    if (!ctrCutscenes) return;
    ctrCutscenes->Open([shelf, complete = std::move(complete)] {
        if (!HasInstance()) return;
        MgrGardenScene& scene = Instance();
        GardenMessageCentre::instanve().Broadcast(MessageId::OnSwitchShelfFinish);
        if (GardenPanel* p = scene.ctrPanel.get())
            p->ShowShelf(shelf, [] {
                if (HasInstance()) Instance().OnPanelReady();
            });
        // Runs once ShowShelf has been called, while the cover is still closed over the garden; it
        // does not wait for the shelf to report ready.
        if (complete) complete();
    });
}

BehavShelf* MgrGardenScene::GetBehavShelf() const {
    GardenPanel* p = ctrPanel.get();
    return p ? p->GetBehavShelf() : nullptr;
}

IGardenThing* MgrGardenScene::GetCurThingInShelf() const {
    BehavShelf* s = GetBehavShelf();
    return s ? s->curThingInShelf() : nullptr;
}

GardenUIState MgrGardenScene::GetGardenUIState() const {
    GardenPanel* p = ctrPanel.get();
    // With no panel the main garden state is reported, so callers need no separate check for being
    // outside a visit.
    return p ? p->GetGardenUIState() : GardenUIState::mianGardenUI;
}

runtime::Vec3 MgrGardenScene::GetFlyCoinEndPos() const {
    GardenPanel* p = ctrPanel.get();
    return p ? p->GetFlyCoinEndPos() : runtime::Vec3{};
}

GameObject* MgrGardenScene::CreateThingLabel(GameObject* parent) const {
    GameObject* label = thingLable.get();
    if (!label || !parent) {
        runtime::logError("MgrGardenScene: no thing label template");
        return nullptr;
    }
    // The template belongs to the current panel, so labels can be made only during a visit. The
    // copy is switched on explicitly in case the template is kept inactive.
    GameObject* copy = label->clone(parent);
    if (copy) copy->setActive(true);
    return copy;
}

// Searches the shelf being shown, which can differ from the model's current shelf while the player
// looks at another garden.
bool MgrGardenScene::IsCleanResultObject(const std::string& name) const {
    if (!showingInfo) return false;
    for (const CleanPtr& c : ConfClean::GetConfCleanList(showingInfo->id))
        if (c && std::find(c->showObjectList.begin(), c->showObjectList.end(), name) != c->showObjectList.end()) return true;
    return false;
}

}  // namespace sudoku
