/*
 * Drives the garden's pop-ups, from wiring their buttons to acting on the player's choice.
 * OnFirstInit finds the parts and sets the click handlers, and OnShow refreshes what depends on
 * the current state. Where a choice leads out of the pop-up, as entering the garden or starting a
 * game, the download and unlock pop-ups store it as an action, close, and run it from OnHideEnd
 * once they are hidden. The download pop-up also follows the garden message centre, and ignores
 * news of shelves other than the current one.
 */
#include "garden/GardenPops.h"

#include "common/LocalText.h"
#include "common/MessageCentre.h"
#include "garden/MgrGardenModel.h"
#include "garden/MgrGardenScene.h"
#include "play/model/SudokuGame.h"
#include "play/services/GameManager.h"
#include "runtime/core/GameObject.h"
#include "runtime/log/Log.h"
#include "runtime/ui/graphics/Text.h"
#include "runtime/ui/widgets/Slider.h"
#include "storage/MgrStatistics.h"
#include "ui/framework/MgrInput.h"
#include "ui/framework/UIManager.h"

namespace sudoku {

using runtime::GameObject;

namespace {
GameObject* part(GameObject* root, const char* path) {
    GameObject* o = root ? root->find(path) : nullptr;
    if (!o) runtime::logError("garden pop-up: no {}", path);
    return o;
}
runtime::Text* textAt(GameObject* root, const char* path) {
    GameObject* o = part(root, path);
    return o ? o->getComponent<runtime::Text>() : nullptr;
}
}  // namespace

// A missing object is logged and left unwired. The click handler drops the clicked object, so
// actions need no parameter, and an empty action is allowed.
void WireGardenButton(GameObject* root, const char* path, std::function<void()> action) {
    GameObject* o = part(root, path);
    if (!o) return;
    MgrInputForClick::Get(o)->onClick = [action = std::move(action)](GameObject*) {
        if (action) action();
    };
}

// ---- PopGardenDownload ----

PopGardenDownload::~PopGardenDownload() { Unsubscribe(); }

std::string PopGardenDownload::SizeText(int kilobytes) { return std::to_string(kilobytes) + " KB"; }

void PopGardenDownload::OnFirstInit() {
    GameObject* root = panel();
    if (GameObject* o = part(root, "Pop/Title/BtnClose")) btnClose = o->handle();
    if (GameObject* o = part(root, "Pop/PanelBG/BtnDownload")) btnDownload = o->handle();
    sizeText = runtime::Handle<runtime::Text>(textAt(root, "Pop/PanelBG/BtnDownload/Text"));
    sizeTextShadow = runtime::Handle<runtime::Text>(textAt(root, "Pop/PanelBG/BtnDownload/TextShadow"));
    if (GameObject* o = part(root, "Pop/PanelBG/Slider")) progressImg = runtime::Handle<runtime::Slider>(o->getComponent<runtime::Slider>());
    WireGardenButton(root, "Pop/Title/BtnClose", [] { UIManager::Instance().ClosePop<PopGardenDownload>(); });
    runtime::Handle<PopGardenDownload> self(this);
    WireGardenButton(root, "Pop/PanelBG/BtnDownload", [self] {
        if (PopGardenDownload* live = self.get()) live->OnDownloadClick();
    });
    // The delegates are built once here but registered in OnShow. Downloads of different shelves
    // may overlap, so progress counts only if its shelf is the current one; the second argument is
    // not used.
    onProgress_ = runtime::Delegate<void(int, int, float)>::owned(this, [this](int shelf, int, float progress) {
        const ShelfPtr cur = MgrGardenModel::Instance().curShelf;
        if (cur && shelf == cur->id)
            if (runtime::Slider* s = progressImg.get()) s->setValue(progress);
    });
    onSuccess_ = runtime::Delegate<void(int)>::owned(this, [this](int shelf) {
        const ShelfPtr cur = MgrGardenModel::Instance().curShelf;
        if (!cur || shelf != cur->id) return;
        // Set before ClosePop, because OnHideEnd is what runs it; the garden is entered after the
        // pop-up has gone.
        closeAction = [] { MgrGardenScene::Instance().EnterGarden(); };
        UIManager::Instance().ClosePop<PopGardenDownload>();
    });
}

// Missing bundles bring up the button with their total size and hide the bar; with none missing it
// is the other way round, and the size texts keep their earlier value.
void PopGardenDownload::OnShow(const UIParam& param) {
    BasePop::OnShow(param);
    // Listening again on every showing: leaving the garden drops every download listener.
    auto& centre = GardenMessageCentre::instanve();
    centre.AddListener(MessageId::DownloadProgress, onProgress_);
    centre.AddListener(MessageId::OnShelfDownloadSuccess, onSuccess_);
    listening_ = true;
    const auto bundles = MgrGardenScene::Instance().GetBundlesToLoad(MgrGardenModel::Instance().curShelf);
    const bool missing = !bundles.empty();
    if (GameObject* b = btnDownload.get()) b->setActive(missing);
    if (runtime::Slider* s = progressImg.get()) {
        s->gameObject()->setActive(!missing);
        if (missing) s->setValue(0.0f);
    }
    if (!missing) return;
    int total = 0;
    // Null entries count as 0, so sizes of 1000, null and 545 give 1545 and the text "1545 KB".
    for (const auto& b : bundles) total += b ? b->size : 0;
    LocalText::SetText(sizeText.get(), SizeText(total));
    LocalText::SetText(sizeTextShadow.get(), SizeText(total));
}

// Only asks for the download by message and swaps the button for the bar; the bar then moves
// through onProgress_.
void PopGardenDownload::OnDownloadClick() {
    const ShelfPtr cur = MgrGardenModel::Instance().curShelf;
    if (!cur) return;
    GardenMessageCentre::instanve().Broadcast(MessageId::StartDownloadShelf, cur);
    if (GameObject* b = btnDownload.get()) b->setActive(false);
    if (runtime::Slider* s = progressImg.get()) s->gameObject()->setActive(true);
}

void PopGardenDownload::OnHideEnd() {
    BasePop::OnHideEnd();
    // The action is taken out and the member cleared before the call, so it runs once and may
    // itself set a new closeAction without having it wiped afterwards.
    auto action = std::move(closeAction);
    closeAction = nullptr;
    if (action) action();
}

// Called from both Dispose and the destructor; listening_ turns the second call into a no-op.
void PopGardenDownload::Unsubscribe() {
    if (!listening_) return;
    listening_ = false;
    auto& centre = GardenMessageCentre::instanve();
    centre.RemoveListener(MessageId::DownloadProgress, onProgress_);
    centre.RemoveListener(MessageId::OnShelfDownloadSuccess, onSuccess_);
}

void PopGardenDownload::Dispose() {
    Unsubscribe();
    BasePop::Dispose();
}

// ---- PopTipGardenUnlock ----

int PopTipGardenUnlock::GamesToUnlock(int lifetimeWins) { return std::max(1, 5 - lifetimeWins); }

void PopTipGardenUnlock::OnFirstInit() {
    GameObject* root = panel();
    WireGardenButton(root, "Pop/Title/BtnClose", [] { UIManager::Instance().ClosePop<PopTipGardenUnlock>(); });
    runtime::Handle<PopTipGardenUnlock> self(this);
    WireGardenButton(root, "Pop/PanelBG/BtnPlay", [self] {
        // The play button leaves its action in onClose for OnHideEnd to run. The close button sets
        // none, so it merely closes.
        if (PopTipGardenUnlock* live = self.get()) live->onClose = &PopTipGardenUnlock::PlayAction;
        UIManager::Instance().ClosePop<PopTipGardenUnlock>();
    });
}

void PopTipGardenUnlock::OnShow(const UIParam& param) {
    BasePop::OnShow(param);
    // With 2 lifetime wins the text says 3 more games; from 4 wins upwards it stays at 1, never 0.
    const int n = GamesToUnlock(MgrStatisticsCantReset::Instance().GetTotal().winCount);
    for (const char* path : {"Pop/PanelBG/des", "Pop/PanelBG/desShadow"})
        LocalText::SetTextNoFit(textAt(panel(), path), "Play {0} more game(s) to unlock the garden", {std::to_string(n)});
}

void PopTipGardenUnlock::OnHideEnd() {
    BasePop::OnHideEnd();
    // Emptied before the call, so a later plain close does not start a game again.
    auto action = std::move(onClose);
    onClose = nullptr;
    if (action) action();
}

void PopTipGardenUnlock::PlayAction() { MgrGardenScene::StartPlay(); }

// ---- PopNeedSunshine ----

void PopNeedSunshine::Open() {
    // HasInstance is tested first, so the scene manager is asked for its state only when it
    // exists.
    if (MgrGardenScene::HasInstance() && MgrGardenScene::Instance().showing)
        UIManager::Instance().OpenPop<PopNeedSunshineInGarden>();
    else
        UIManager::Instance().OpenPop<PopNeedSunshine>();
}

// Also serves the in-garden variant, which inherits it. Pop-ups are closed by their exact type, so
// the cast finds out which of the two this object is; closing by the base type would name the
// wrong one.
void PopNeedSunshine::OnFirstInit() {
    runtime::Handle<PopNeedSunshine> self(this);
    auto close = [self] {
        PopNeedSunshine* live = self.get();
        if (!live) return;
        if (dynamic_cast<PopNeedSunshineInGarden*>(live)) UIManager::Instance().ClosePop<PopNeedSunshineInGarden>();
        else UIManager::Instance().ClosePop<PopNeedSunshine>();
    };
    WireGardenButton(panel(), "Pop/Title/BtnClose", close);
    WireGardenButton(panel(), "Pop/PanelBG/BtnPlay", [close] {
        MgrGardenScene& scene = MgrGardenScene::Instance();
        close();
        if (!scene.showing) {
            // Outside the garden there is nothing to leave: the game starts at once.
            MgrGardenScene::StartPlay();
            return;
        }
        // The flag goes up before LeaveGarden so that the wish to play is already recorded when
        // the garden is left.
        scene.needGoCoreplay = true;
        scene.LeaveGarden();
    });
}

// ---- PopTipMessegeGarden ----

void PopTipMessegeGarden::OnFirstInit() {
    auto close = [] { UIManager::Instance().ClosePop<PopTipMessegeGarden>(); };
    WireGardenButton(panel(), "Bg/BtnClose", close);
    WireGardenButton(panel(), "Bg/BtnConfirm", close);
    txtMessege = runtime::Handle<runtime::Text>(textAt(panel(), "Bg/tip"));
}

// The text comes from the static tip, read anew on each showing, so it has to be set before the
// pop-up opens.
void PopTipMessegeGarden::OnShow(const UIParam& param) {
    BasePop::OnShow(param);
    LocalText::SetText(txtMessege.get(), tip);
}

}  // namespace sudoku
