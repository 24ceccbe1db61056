/*
 * Runs the garden's top bar, bottom bar and shelf map, and the components that fit them to notches
 * and banners. The top bar swaps its main content for the gift progress as the interface state
 * changes. The bottom bar opens the map, whose cells show, download, unlock and enter shelves
 * through the garden model and scene. The cells share one static flag, dirty, which decides
 * whether a finished download may still switch the scene. Timers and tap handlers in the map hold
 * handles, since their objects may go first.
 */
#include "garden/GardenBars.h"

#include <algorithm>

#include "common/LocalText.h"
#include "common/MessageCentre.h"
#include "garden/BehavShelf.h"
#include "garden/BundleImage.h"
#include "garden/CtrGiftSlider.h"
#include "garden/CtrThingMark.h"
#include "garden/GardenPops.h"
#include "garden/GardenTimer.h"
#include "garden/MgrGardenGift.h"
#include "garden/MgrGardenModel.h"
#include "garden/MgrGardenScene.h"
#include "runtime/anim/Animation.h"
#include "runtime/core/GameObject.h"
#include "runtime/log/Log.h"
#include "runtime/time/Clock.h"
#include "runtime/tween/Tweens.h"
#include "runtime/ui/graphics/CanvasGroup.h"
#include "runtime/ui/graphics/CanvasScaler.h"
#include "runtime/ui/graphics/Image.h"
#include "runtime/ui/graphics/Text.h"
#include "screen/ScreenAdapter.h"
#include "store/MgrProp.h"
#include "store/PopStore.h"
#include "ui/framework/BehavUIFadeInOut.h"
#include "ui/framework/MgrInput.h"
#include "ui/framework/UIManager.h"
#include "ui/lists/InfiniteScroll.h"
#include "ui/theme/SafeArea.h"

namespace sudoku {

namespace tw = runtime::tweens;
using runtime::GameObject;
using runtime::Handle;

namespace {
Handle<GameObject> at(GameObject* root, const char* path) {
    // A missing child is logged and gives an empty handle, which the helpers below skip, so the
    // rest of the bar still works.
    GameObject* o = root ? root->find(path) : nullptr;
    if (!o) runtime::logError("garden bars: no {}", path);
    return o ? o->handle() : Handle<GameObject>();
}
template <typename T>
Handle<T> comp(GameObject* root, const char* path) {
    GameObject* o = at(root, path).get();
    return Handle<T>(o ? o->getComponent<T>() : nullptr);
}
void setActive(const Handle<GameObject>& h, bool on) {
    if (GameObject* o = h.get(); o && o->activeSelf() != on) o->setActive(on);
}
void click(const Handle<GameObject>& h, std::function<void()> action) {
    if (GameObject* o = h.get())
        MgrInputForClick::Get(o)->onClick = [action = std::move(action)](GameObject*) {
            if (action) action();
        };
}
void showByScale(const Handle<GameObject>& h, bool on) {
    // Hides by scale and leaves the object active, unlike setActive.
    if (GameObject* o = h.get()) o->rectTransform().setLocalScale(on ? runtime::Vec3{1, 1, 1} : runtime::Vec3{0, 0, 1});
}
}  // namespace

// ---- top bar ----

CtrGardenTopBar::~CtrGardenTopBar() { Listen(false); }

void CtrGardenTopBar::Init(GameObject* panel, BehavShelf* shelf) {
    ctrShelf = Handle<BehavShelf>(shelf);
    progressCanvas = comp<runtime::CanvasGroup>(panel, "UI/top/ProgreeContent");
    topMainCanvas = comp<runtime::CanvasGroup>(panel, "UI/top/MainContent");
    btnClose = at(panel, "UI/top/MainContent/BtnClose");
    btnCoinShop = at(panel, "UI/top/MainContent/CoinBG");
    btnSunshine = at(panel, "UI/top/MainContent/SunShineBG");
    btnShowAllCanBuild = at(panel, "UI/top/BtnShowAll");
    checkAllIcon = at(panel, "UI/top/BtnShowAll/ChecekAll");
    returnIcon = at(panel, "UI/top/BtnShowAll/Return");
    gardenCoinIconPos = at(panel, "UI/top/GardenCoinIconPos");
    coinText = comp<runtime::Text>(panel, "UI/top/MainContent/CoinBG/Text");
    sunShineText = comp<runtime::Text>(panel, "UI/top/MainContent/SunShineBG/Text");
    topRect = at(panel, "UI/top");
    coinAnim = comp<runtime::Animation>(panel, "UI/top/MainContent/CoinBG/CoinIcon");
    if (GameObject* p = progressCanvas ? progressCanvas->gameObject() : nullptr) {
        CtrGiftSlider* g = p->getComponent<CtrGiftSlider>();
        ctrGiftSlider = g ? g : p->addComponent<CtrGiftSlider>();
    }
    if (runtime::CanvasGroup* m = topMainCanvas.get()) {
        // The main content's position at this moment is taken as the rest line; contents leave to
        // 80 units above it. Init must therefore read it before any swap has moved the content.
        downArea = m->gameObject()->rectTransform().localPosition();
        upArea = downArea + runtime::Vec3{0, 80, 0};
    }
    state = lastState = GardenUIState::mianGardenUI;
    click(btnClose, [] {
        MgrGardenScene& scene = MgrGardenScene::Instance();
        scene.needGoCoreplay = false;
        scene.LeaveGarden();
    });
    click(btnShowAllCanBuild, [this] { OnShowAllClick(); });
    click(btnCoinShop, [] { UIManager::Instance().OpenPop<PopStore>(); });
    click(btnSunshine, [] { PopNeedSunshine::Open(); });
    Listen(true);
    if (ctrGiftSlider) ctrGiftSlider->Init(panel, MgrGardenScene::Instance().showingInfo);
    // The progress content starts where it leaves to, out of sight.
    if (runtime::CanvasGroup* p = progressCanvas.get()) {
        // Amounts to raising the content by 80 while keeping its offset. With the rest line at y
        // -60 and the content at -170, the result is 20 + (-110) = -90, the same height
        // SwapGiftProgress later sends it to.
        p->gameObject()->rectTransform().setLocalPosition(upArea + (p->gameObject()->rectTransform().localPosition() - downArea));
        p->setAlpha(0.0f);
        p->setBlocksRaycasts(false);
    }
    if (runtime::CanvasGroup* m = topMainCanvas.get()) m->setBlocksRaycasts(true);
    // The listeners report changes only, so the present amounts are written once here.
    LocalText::SetText(coinText.get(), std::to_string(MgrProp::Instance().GetCount(PropType::Coin)));
    LocalText::SetText(sunShineText.get(), std::to_string(MgrGardenModel::Instance().sunShine));
    DoAdapt();
}

void CtrGardenTopBar::Listen(bool on) {
    // Makes repeated calls harmless, which matters because both Dispose and the destructor switch
    // listening off.
    if (on == listening_) return;
    listening_ = on;
    auto& centre = GardenMessageCentre::instanve();
    if (!on && !MgrProp::HasInstance()) {
        // The coin store went first (the run is ending): only the garden's own messages remain.
        centre.RemoveListener(MessageId::OnSunshineChange, onSunshine_);
        centre.RemoveListener(MessageId::ShowGiftProgress, onGiftProgress_);
        centre.RemoveListener(MessageId::OnFlyCoinEnd, onFlyCoinEnd_);
        return;
    }
    // Reached only past the shutdown case above, as it needs the coin store.
    auto& coins = MgrProp::Instance().GetItem(PropType::Coin).OnChanged;
    if (on) {
        // The delegates are created when listening starts and kept in members, because removal
        // must pass the same ones.
        onSunshine_ = runtime::Delegate<void(int)>::owned(this, [this](int v) { LocalText::SetText(sunShineText.get(), std::to_string(v)); });
        onCoins_ = runtime::Delegate<void(int)>::owned(this, [this](int v) { LocalText::SetText(coinText.get(), std::to_string(v)); });
        onGiftProgress_ = runtime::Delegate<void(bool, float)>::owned(this, [this](bool show, float) { SwapGiftProgress(show); });
        onFlyCoinEnd_ = runtime::Delegate<void()>::owned(this, [this] {
            if (runtime::Animation* a = coinAnim.get(); a && a->hasClip("collectbounce")) a->play("collectbounce");
        });
        centre.AddListener(MessageId::OnSunshineChange, onSunshine_);
        centre.AddListener(MessageId::ShowGiftProgress, onGiftProgress_);
        centre.AddListener(MessageId::OnFlyCoinEnd, onFlyCoinEnd_);
        coins.add(onCoins_);
    } else {
        centre.RemoveListener(MessageId::OnSunshineChange, onSunshine_);
        centre.RemoveListener(MessageId::ShowGiftProgress, onGiftProgress_);
        centre.RemoveListener(MessageId::OnFlyCoinEnd, onFlyCoinEnd_);
        coins.remove(onCoins_);
    }
}

void CtrGardenTopBar::SwapGiftProgress(bool showProgress) {
    // The leaving content rises and fades at once; the arriving one starts 0.1 s later and comes
    // down. Each takes 0.2 s, so the whole swap lasts about 0.3 s.
    runtime::CanvasGroup* leaving = (showProgress ? topMainCanvas : progressCanvas).get();
    runtime::CanvasGroup* arriving = (showProgress ? progressCanvas : topMainCanvas).get();
    auto move = [this](runtime::CanvasGroup* g, bool up) {
        if (!g) return;
        GameObject& o = *g->gameObject();
        // Movement and fade are separate tweens with separate targets, so both are stopped;
        // otherwise a quick second swap would compete with the first one's tweens.
        tw::kill(&o.rectTransform());
        tw::kill(g);
        const runtime::Vec3 offset = o.rectTransform().localPosition() - (up ? downArea : upArea);
        (void)offset;
        runtime::Vec3 target = up ? upArea : downArea;
        // Each content keeps its own horizontal and vertical offset from the bar's rest line.
        if (g == progressCanvas.get()) target = target + runtime::Vec3{0, -110, 0};
        tw::localMove(o, target, 0.2f)->setEase(runtime::Ease::OutSine);
        tw::to<float>([g] { return g->alpha(); }, [g](float a) { g->setAlpha(a); }, up ? 0.0f : 1.0f, 0.2f, tw::componentTarget(*g))
            ->setEase(runtime::Ease::OutSine);
    };
    move(leaving, true);
    // The content may be destroyed during the delay, so it is looked up again through a handle.
    Handle<runtime::CanvasGroup> arrive(arriving);
    GardenTimer::RunAfter(0.1, [arrive, move] {
        if (runtime::CanvasGroup* g = arrive.get()) move(g, false);
    });
    // Taps switch over immediately, without waiting for the fade, so the fading content no longer
    // takes them.
    if (runtime::CanvasGroup* m = topMainCanvas.get()) m->setBlocksRaycasts(!showProgress);
    if (runtime::CanvasGroup* p = progressCanvas.get()) p->setBlocksRaycasts(showProgress);
}

void CtrGardenTopBar::OnShowAllClick() {
    const auto now = runtime::Clock::now();
    // Ignores a second tap within 300 ms, and any tap while decorating, when the button's two
    // icons are scaled to nothing.
    if (now - dateTime < std::chrono::milliseconds(300) || state == GardenUIState::decorationUI) return;
    dateTime = now;
    // showIcon tells whether the next tap opens the preview. From true, the tap sets it to false
    // and enters previewUI; the following tap sets it back to true and returns to the main
    // interface.
    const bool offered = showIcon;
    showIcon = !showIcon;
    SetState(offered ? GardenUIState::previewUI : GardenUIState::mianGardenUI);
}

void CtrGardenTopBar::SetState(GardenUIState next) {
    // Decoration is never recorded, so after preview, then decoration, lastState still says
    // preview.
    if (state != GardenUIState::decorationUI) lastState = state;
    // The contents are swapped only on a real change, while icons and shelf marks are applied
    // again on each call.
    const bool changed = state != next;
    state = next;
    BehavShelf* shelf = ctrShelf.get();
    switch (next) {
        case GardenUIState::previewUI:
            if (changed) SwapGiftProgress(true);
            showByScale(checkAllIcon, false);
            showByScale(returnIcon, true);
            if (shelf) shelf->ShowAllCanBuild();
            break;
        case GardenUIState::mianGardenUI:
            if (changed) SwapGiftProgress(false);
            showByScale(checkAllIcon, true);
            showByScale(returnIcon, false);
            if (shelf) shelf->HideCanBuildIcon();
            // The main interface can be entered by other ways than the button, so the button's
            // flag is put back here too.
            showIcon = true;
            break;
        case GardenUIState::decorationUI:
            if (changed) SwapGiftProgress(true);
            showByScale(checkAllIcon, false);
            showByScale(returnIcon, false);
            if (shelf) shelf->HideAllMark();
            break;
    }
}

runtime::Vec3 CtrGardenTopBar::GetFlyCoinEndPos() const {
    GameObject* o = gardenCoinIconPos.get();
    return o ? o->rectTransform().position() : runtime::Vec3{};
}

void CtrGardenTopBar::DoAdapt() {
    GameObject* top = topRect.get();
    if (!top) return;
    // The bar's area is as tall as its parent, and the bar itself sits below the notch.
    if (GameObject* area = top->parent()) area->rectTransform().setOffsetMax({0, 0});
    // The adapter lowers the bar relative to where it stands, so no second one is added when the
    // object already has it.
    if (!top->getComponent<AeraAdapterMoveDown>()) top->addComponent<AeraAdapterMoveDown>();
}

void CtrGardenTopBar::Dispose() { Listen(false); }

// ---- shelf map cell ----

BehavShelfPreview::~BehavShelfPreview() {
    // Dispose covers the messages tied to the current shelf. The download and close listeners have
    // their own flags and lifetimes, so they are removed separately.
    Dispose();
    ListenDownload(false);
    if (closeListening_) GardenMessageCentre::instanve().RemoveListener(MessageId::CloseGarden, onClose_);
}

// Splits the progress over three bars, one for each third of the shelf's things, with u unlocked
// out of c. It returns false and leaves out untouched when there are fewer than 3 things or u is
// outside 0 to c.
bool BehavShelfPreview::BarFills(int u, int c, float out[3]) {
    const int d = c / 3;
    if (d <= 0 || u < 0 || u > c) return false;
    if (u <= d) {
        // The first bar counts one step extra, so the first unlock shows clearly: with c = 12, d
        // is 4, u = 1 gives 2/5 and u = 4 gives 5/5.
        out[0] = u > 0 ? static_cast<float>(u + 1) / static_cast<float>(d + 1) : 0.0f;
        out[1] = out[2] = 0.0f;
    } else if (u <= 2 * d) {
        out[0] = 1.0f;
        // Continuing with c = 12, u = 7 fills the second bar to (7 - 4) / 4 = 0.75 while the first
        // stays full.
        out[1] = static_cast<float>(u - d) / static_cast<float>(d);
        out[2] = 0.0f;
    } else {
        out[0] = out[1] = 1.0f;
        out[2] = static_cast<float>(u - 2 * d) / static_cast<float>(d);
    }
    return true;
}

void BehavShelfPreview::Init(ShelfPtr shelf) {
    // The scroll list reuses cells, so the listeners for the previous shelf go before the new one
    // is set.
    if (bound_) Dispose();
    info = std::move(shelf);
    GameObject* self = gameObject();
    // Children, tap handlers and the close listener belong to the cell and not to the shelf, so
    // they are set up once.
    if (!found_) {
        found_ = true;
        icon = comp<runtime::Image>(self, "icon");
        downloadProgress = comp<runtime::Image>(self, "download/progress/progress");
        size = comp<runtime::Text>(self, "download/size/size");
        lockIcon = at(self, "lock");
        building = at(self, "building");
        select = at(self, "select");
        download = at(self, "download");
        reload = at(self, "download/reload");
        newSign = at(self, "newSign");
        unlockProgress = at(self, "progress");
        progress = comp<runtime::Text>(self, "progress/progress");
        unlockBarRoot = at(self, "Slider");
        unlockBar1 = comp<runtime::Image>(self, "Slider/Background/Fill1");
        unlockBar2 = comp<runtime::Image>(self, "Slider/Background/Fill2");
        unlockBar3 = comp<runtime::Image>(self, "Slider/Background/Fill3");
        auto width = [](const Handle<runtime::Image>& h) { return h ? h->gameObject()->rectTransform().sizeDelta().x : 0.0f; };
        // Full widths are measured before ShowExpressOrNum resizes the bars; reading them later
        // would take a shortened bar for a full one.
        unlockBar1Length = width(unlockBar1);
        unlockBar2Length = width(unlockBar2);
        unlockBar3Length = width(unlockBar3);
        gift1 = at(self, "Slider/Gifts/gift1");
        gift2 = at(self, "Slider/Gifts/gift2");
        gift3 = at(self, "Slider/Gifts/gift3");
        gift1Txt = comp<runtime::Text>(self, "Slider/Gifts/gift1/gift1Num");
        gift2Txt = comp<runtime::Text>(self, "Slider/Gifts/gift2/gift2Num");
        gift3Txt = comp<runtime::Text>(self, "Slider/Gifts/gift3/gift3Num");
        if (runtime::Image* i = icon.get()) {
            Handle<BehavShelfPreview> me(this);
            // Drags scroll the map; only a tap chooses.
            MgrInputWithoutOnDrag::Get(i->gameObject())->onClick = [me](GameObject*) {
                if (BehavShelfPreview* live = me.get()) live->OnIconClick();
            };
            // These signs get the same action because UpdateUI hides the icon while the lock is
            // shown, and for a cell without a shelf. They are optional, so their absence isn't
            // logged.
            for (const char* lockPath : {"lock", "building"})
                if (GameObject* l = self->find(lockPath))
                    MgrInputWithoutOnDrag::Get(l)->onClick = [me](GameObject*) {
                        if (BehavShelfPreview* live = me.get()) live->OnIconClick();
                    };
        }
        onClose_ = runtime::Delegate<void()>::bind(this, &BehavShelfPreview::OnCloseGarden);
        GardenMessageCentre::instanve().AddListener(MessageId::CloseGarden, onClose_);
        closeListening_ = true;
    }
    // A cell without a shelf is the "building" cell after the last shelf and has nothing to listen
    // for.
    if (info) {
        onProgress_ = runtime::Delegate<void(int, int, float)>::bind(this, &BehavShelfPreview::UpdateProgress);
        onGifts_ = runtime::Delegate<void()>::bind(this, &BehavShelfPreview::ShowExpressOrNum);
        GardenMessageCentre::instanve().AddListener(MessageId::DownloadProgress, onProgress_);
        GardenMessageCentre::instanve().AddListener(MessageId::OnOpenAllGiftBox, onGifts_);
        bound_ = true;
    }
    UpdateUI();
}

void BehavShelfPreview::UpdateUI() {
    ShowExpressOrNum();
    MgrGardenModel& m = MgrGardenModel::Instance();
    canUnlock = false;
    if (info && !info->isUnlock) {
        // A locked shelf can be opened once the one before it is complete. The first shelf has
        // none before it and so never gets canUnlock.
        const int index = ConfShelf::GetRealIndexOfShelf(info->id);
        const ShelfPtr before = index > 0 ? ConfShelf::GetShelfByIndex(index - 1) : nullptr;
        canUnlock = before && m.IsShelfComplete(before);
    }
    // Without a shelf there is nothing to load, so the cell counts as ready and no download sign
    // appears.
    const bool ready = info ? info->IsBundlesReady() : true;
    setActive(lockIcon, info && !info->isUnlock && !canUnlock);
    // Depends on the line above: it reads the lock's state just set, so icon and lock exclude each
    // other.
    setActive(Handle<GameObject>(icon ? icon->gameObject() : nullptr), info && !(lockIcon && lockIcon->activeSelf()));
    const ShelfPtr showingShelf = MgrGardenScene::Instance().showingInfo;
    setActive(select, info && showingShelf && showingShelf->id == info->id);
    setActive(building, !info);
    setActive(download, info && (info->isUnlock || canUnlock) && !ready);
    // The bar stays hidden until a progress message shows it.
    if (downloadProgress) setActive(Handle<GameObject>(downloadProgress->gameObject()->parent()), false);
    // Needed again here because canUnlock has now been worked out, and the count is shown only for
    // a shelf that is unlocked or can be.
    ShowExpressOrNum();
    GameObject* sizeGroup = size ? size->gameObject()->parent() : nullptr;
    if (sizeGroup) sizeGroup->setActive(static_cast<bool>(info));
    // The reload sign and the size share the download sign: reload shows only while the size is
    // hidden.
    setActive(reload, !(sizeGroup && sizeGroup->activeSelf()));
    setActive(newSign, canUnlock && info && !info->isUnlock);
    if (info && !ready) {
        int total = 0;
        // Empty bundle entries count as zero.
        for (const auto& b : info->toLoadBundles) total += b ? b->size : 0;
        LocalText::SetText(size.get(), PopGardenDownload::SizeText(total));
    }
    if (info && info->bundlePreview && icon) BundleImage::SetSprite(icon.get(), info->bundlePreview, info->name + "_new", nullptr, nullptr);
}

void BehavShelfPreview::ShowExpressOrNum() {
    if (!info) {
        setActive(unlockProgress, false);
        setActive(unlockBarRoot, false);
        return;
    }
    MgrGardenModel& m = MgrGardenModel::Instance();
    const bool ready = info->IsBundlesReady();
    const int u = m.GetUnlockedThingCount(info), c = m.GetThingCount(info), d = c / 3;
    // An unlocked shelf shows the bar with gifts until its third gift is opened; after that it
    // shows plain numbers.
    const bool giftMode = info->isUnlock && !MgrGardenGift::Instance().IsOpened(info->id, 3);
    const bool open = info->isUnlock || canUnlock;
    setActive(unlockProgress, !giftMode && ready && open);
    setActive(unlockBarRoot, giftMode && ready);
    // A complete download and an open shelf are required for the numbers. Other cases go on and
    // fill the bar, even when the lines above have hidden it.
    if (ready && open && !giftMode) {
        LocalText::SetText(progress.get(), std::to_string(u) + "/" + std::to_string(c));
        return;
    }
    float fills[3];
    if (!BarFills(u, c, fills)) {
        runtime::logError("Error in ShowExpressOrNum{}/{}", u, c);
        return;
    }
    const auto flags = MgrGardenGift::Instance().GetFlags(info->id);
    const Handle<GameObject> gifts[] = {gift1, gift2, gift3};
    const char* openNames[] = {"gift1Open", "gift2Open", "gift3Open"};
    for (std::size_t n = 0; n < 3; ++n)
        if (GameObject* g = gifts[n].get()) {
            // For an opened gift only the closed picture is disabled, not its object, because the
            // open picture is a child and would vanish with it.
            if (GameObject* o = g->find(openNames[n])) o->setActive(flags[n]);
            if (auto* img = g->getComponent<runtime::Image>()) img->setEnabled(!flags[n]);
        }
    // The numbers under the gifts are the unlock counts that end each bar: 4, 8 and 12 for 12
    // things.
    LocalText::SetText(gift1Txt.get(), std::to_string(d));
    LocalText::SetText(gift2Txt.get(), std::to_string(2 * d));
    LocalText::SetText(gift3Txt.get(), std::to_string(c));
    const Handle<runtime::Image> bars[] = {unlockBar1, unlockBar2, unlockBar3};
    const float lengths[] = {unlockBar1Length, unlockBar2Length, unlockBar3Length};
    for (std::size_t n = 0; n < 3; ++n)
        if (runtime::Image* b = bars[n].get()) {
            GameObject* o = b->gameObject();
            // An almost empty bar is hidden. Otherwise its width is a share of the measured full
            // width: 0.75 of 100 gives 75.
            o->setActive(fills[n] > 0.01f);
            o->rectTransform().setSizeDelta({fills[n] * lengths[n], o->rectTransform().sizeDelta().y});
        }
}

void BehavShelfPreview::UpdateProgress(int id, int, float fraction) {
    if (!info) {
        runtime::logError("BehavShelfPreview UpdateProgress info is null");
        return;
    }
    // The message is broadcast for whichever shelf is loading, so a cell reacts only to its own.
    if (id != info->id) return;
    if (runtime::Image* p = downloadProgress.get()) {
        // The bar takes the place of the size text, which is hidden below.
        if (GameObject* bar = p->gameObject()->parent()) bar->setActive(true);
        p->setFillAmount(fraction);
    }
    if (size)
        if (GameObject* g = size->gameObject()->parent()) g->setActive(false);
}

void BehavShelfPreview::OnIconClick() {
    if (!info) return;
    MgrGardenScene& scene = MgrGardenScene::Instance();
    MgrGardenModel& m = MgrGardenModel::Instance();
    // Three outcomes for an open shelf: the one on show or a loaded one is entered at once, and
    // one with missing bundles starts to download. A closed shelf explains itself with a tip.
    if (info->isUnlock || canUnlock) {
        if (scene.showingInfo && scene.showingInfo->id == info->id) {
            scene.SwitchShelf(info);
        } else if (info->IsBundlesReady()) {
            scene.SwitchShelf(info);
            // A choice has been made, so a download finishing later must not move the player to
            // another shelf.
            dirty = true;
        } else {
            GardenMessageCentre::instanve().Broadcast(MessageId::StartDownloadShelf, info);
            // Only a tapped cell listens for the result, so cells that weren't asked to download
            // don't react to it.
            ListenDownload(true);
            setActive(reload, false);
        }
    } else {
        PopTipMessegeGarden::tip = "Unlock all the flowers in the previous garden, to enter the next garden.";
        UIManager::Instance().OpenPop<PopTipMessegeGarden>();
    }
    // A shelf whose bundles are ready is unlocked right here; one that still has to load is
    // unlocked in OnDownloadSuccess.
    if (canUnlock && info->IsBundlesReady()) {
        m.TryUnlockNextShelf();
        setActive(newSign, false);
    }
}

void BehavShelfPreview::ListenDownload(bool on) {
    // Kept apart from bound_ because this listening starts with a tap and not with the binding to
    // a shelf.
    if (on == downloadListening_) return;
    downloadListening_ = on;
    auto& centre = GardenMessageCentre::instanve();
    if (on) {
        onSuccess_ = runtime::Delegate<void(int)>::bind(this, &BehavShelfPreview::OnDownloadSuccess);
        onFailed_ = runtime::Delegate<void(int)>::bind(this, &BehavShelfPreview::OnDownloadFailed);
        centre.AddListener(MessageId::OnShelfDownloadSuccess, onSuccess_);
        centre.AddListener(MessageId::OnShelfDownloadFailed, onFailed_);
    } else {
        centre.RemoveListener(MessageId::OnShelfDownloadSuccess, onSuccess_);
        centre.RemoveListener(MessageId::OnShelfDownloadFailed, onFailed_);
    }
}

void BehavShelfPreview::OnDownloadSuccess(int id) {
    MgrGardenModel& m = MgrGardenModel::Instance();
    const ShelfPtr next = m.curShelf ? ConfShelf::GetNextShelf(m.curShelf->id) : nullptr;
    // Unlocking is tried only if the loaded shelf is the one that follows the current shelf, since
    // TryUnlockNextShelf takes no shelf of its own.
    if (next && next->id == id) m.TryUnlockNextShelf();
    if (info && id == info->id) {
        if (downloadProgress)
            if (GameObject* bar = downloadProgress->gameObject()->parent()) bar->setActive(false);
        setActive(download, false);
        // Runs after the unlock attempt, so the cell is drawn from the model's latest state.
        UpdateUI();
    }
    ListenDownload(false);
    // OpenMap clears the flag and Close sets it, so the scene switches by itself only if the map
    // is still open and nothing has been chosen. Setting it here lets just the first finished
    // download do so.
    if (!dirty) {
        if (const ShelfPtr shelf = ConfShelf::GetShelf(id)) MgrGardenScene::Instance().SwitchShelf(shelf);
        dirty = true;
    }
}

void BehavShelfPreview::OnDownloadFailed(int id) {
    // The cell keeps listening after a failure, so another tap on it still gets its result.
    if (!info || id != info->id) return;
    if (downloadProgress)
        if (GameObject* bar = downloadProgress->gameObject()->parent()) bar->setActive(false);
    if (size)
        if (GameObject* g = size->gameObject()->parent()) g->setActive(false);
    setActive(reload, true);
}

void BehavShelfPreview::OnCloseGarden() {
    auto& centre = GardenMessageCentre::instanve();
    // This drops the listeners of all cells for both messages at once, so the flag is reset to
    // match and a later ListenDownload(false) has nothing left to do.
    centre.ClearListeners(MessageId::OnShelfDownloadSuccess);
    centre.ClearListeners(MessageId::OnShelfDownloadFailed);
    downloadListening_ = false;
    centre.RemoveListener(MessageId::CloseGarden, onClose_);
    closeListening_ = false;
}

void BehavShelfPreview::Dispose() {
    // Removes only what Init adds for a shelf, so it may be called repeatedly and before binding
    // another shelf.
    if (!bound_) return;
    bound_ = false;
    GardenMessageCentre::instanve().RemoveListener(MessageId::DownloadProgress, onProgress_);
    GardenMessageCentre::instanve().RemoveListener(MessageId::OnOpenAllGiftBox, onGifts_);
}

// ---- shelf map ----

CtrGardenShelf* CtrGardenShelf::Init() {
    GameObject* self = gameObject();
    btnClose = at(self, "UI/Top/BtnClose");
    title = at(self, "UI/Top/title");
    titleText = at(self, "UI/Top/Title_Text");
    bottomMask = at(self, "UI/bottomMask");
    scrollItems = at(self, "ScrollShelfs");
    animation = Handle<runtime::Animation>(self->getComponent<runtime::Animation>());
    canvasGroup = Handle<runtime::CanvasGroup>(self->getComponent<runtime::CanvasGroup>());
    DoAdapt();
    Handle<CtrGardenShelf> me(this);
    click(btnClose, [me] {
        if (CtrGardenShelf* live = me.get()) live->Close();
    });
    return this;
}

void CtrGardenShelf::DoAdapt() {
    // The map reaches down over the banner's band, which its bottom mask covers.
    auto& self = gameObject()->rectTransform();
    self.setOffsetMin({0, -ScreenAdapter::AdBannerHeight});
    // A notch would cover the close button and the title: the bar and the list start below it.
    GameObject* bar = nullptr;
    if (GameObject* t = btnClose.get()) bar = t->parent();
    if (bar && !bar->getComponent<AeraAdapterMoveDown>()) bar->addComponent<AeraAdapterMoveDown>();
    if (GameObject* t = title.get(); t && bar) FitTitle(*t, *bar);
    if (GameObject* list = scrollItems.get()) {
        // The list runs from below the bar to the bottom mask's visible edge, so that its last
        // cell scrolls fully into view.
        auto& r = list->rectTransform();
        // The list starts under the bar and the notch: a 150 high bar and an 80 band give 230.
        // Without a bar the list keeps its own distance from the top.
        const float top = (bar ? bar->rectTransform().rect().height : -r.anchoredPosition().y) + GardenCanvas::SafeTop();
        r.setAnchoredPosition({r.anchoredPosition().x, -top});
        // The last 20 units stay free for the part of the bottom mask that rises above the banner
        // band. On a 1920 canvas with top 230 and no bottom band, the list is 1670 high.
        r.setSizeDelta({r.sizeDelta().x, GardenCanvas::Height() - GardenCanvas::SafeBottom() - top - 20.0f});
    }
    if (GameObject* m = bottomMask.get()) {
        auto& r = m->rectTransform();
        // The map was extended downwards by the banner's height, so 20 units of the mask remain
        // visible above that band.
        r.setSizeDelta({r.sizeDelta().x, ScreenAdapter::AdBannerHeight + 20.0f});
    }
}

void CtrGardenShelf::FitTitle(GameObject& plate, GameObject& bar) {
    // The title grows with the screen's width and rises by as much, but only as far as it stays
    // inside its bar, clear of the close button and a margin away from the bar's edges: on a
    // very wide screen the full growth would leave the screen.
    constexpr float margin = 12.0f;
    auto& r = plate.rectTransform();
    const runtime::Rect area = bar.rectTransform().rect();
    const runtime::Rect now = r.rectInParent();
    // An empty rectangle would cause a division by zero below.
    if (now.width <= 0 || now.height <= 0) return;
    float closeLeft = area.x + area.width;
    // The close button limits growth only if its left edge lies inside the bar's right edge.
    if (GameObject* close = btnClose.get()) closeLeft = std::min(closeLeft, close->rectTransform().rectInParent().x);
    const runtime::Vec2 centre = now.center();
    // Twice the smaller distance from the plate's centre to the bar's top or bottom, less the
    // margin, over the plate's height. In a 150 high bar, a centred plate of height 90 may grow to
    // (75 - 12) * 2 / 90 = 1.4.
    const float fitHigh = (std::min(area.y + area.height - centre.y, centre.y - area.y) - margin) * 2.0f / now.height;
    const float fitWide = (closeLeft - centre.x - margin) * 2.0f / now.width;
    // The smallest of the three limits wins, but never below 1, so the title isn't shrunk even
    // when it already fills its space.
    const float grow = std::max(1.0f, std::min({ScreenAdapter::ScreenWidthScale, fitHigh, fitWide}));
    const runtime::Vec3 s = r.localScale();
    r.setLocalScale({s.x * grow, s.y * grow, s.z});
    // The rise is given in world units; the plate moves in its bar's.
    const float worldPerUnit = bar.rectTransform().lossyScale().y;
    // The rise is capped by the room left above the grown plate. With grow 1.2 and scale 1 the
    // wish is 28.4, but in the example above only 75 - 12 - 54 = 9 is free, so it rises 9.
    const float rise = std::clamp((grow - 1.0f) * 142.0f / (worldPerUnit > 0 ? worldPerUnit : 1.0f), 0.0f,
                                  std::max(0.0f, area.y + area.height - margin - (centre.y + now.height * grow * 0.5f)));
    const runtime::Vec2 p = r.anchoredPosition();
    r.setAnchoredPosition({p.x, p.y + rise});
}

void CtrGardenShelf::Show() {
    if (runtime::CanvasGroup* g = canvasGroup.get()) g->setAlpha(1.0f);
    gameObject()->setActive(true);
    if (runtime::Animation* a = animation.get(); a && a->hasClip("gardenmapPopin")) a->play("gardenmapPopin");
}

void CtrGardenShelf::Close() {
    // Set before anything else, so a download that finishes from now on doesn't switch the scene.
    BehavShelfPreview::dirty = true;
    GameObject* self = gameObject();
    if (!self) {
        runtime::logError("Error in Close");
        return;
    }
    // A map that isn't visible has nothing to close, and input must not be blocked for it.
    if (!self->activeInHierarchy()) return;
    if (runtime::Animation* a = animation.get(); a && a->hasClip("gardenmapPopout")) a->play("gardenmapPopout");
    MgrInput::BlockInput(true);
    Handle<GameObject> me = self->handle();
    GardenTimer::RunAfter(1.0, [me] {
        // Input is released before the handle is checked, so it comes back even if the map is
        // destroyed during this second.
        MgrInput::BlockInput(false);
        if (GameObject* o = me.get()) o->setActive(false);
    });
}

// ---- bottom bar ----

CtrGardenBottomBar::~CtrGardenBottomBar() = default;

void CtrGardenBottomBar::Init(GameObject* panel, BehavShelf* shelf) {
    ctrShelf = Handle<BehavShelf>(shelf);
    btnList = at(panel, "UI/bottom/BtnNext");
    btnPlay = at(panel, "UI/bottom/BtnPlay");
    completeHint = at(panel, "UI/bottom/TipComplete");
    if (GameObject* scroll = at(panel, "UI/SlideShelfs/ScrollShelfs").get()) {
        InfiniteScroll* s = scroll->getComponent<InfiniteScroll>();
        previewScroll = Handle<InfiniteScroll>(s ? s : scroll->addComponent<InfiniteScroll>());
        tempItem = at(scroll, "Viewport/Item");
        if (GameObject* t = tempItem.get()) t->setActive(false);
    }
    if (GameObject* map = at(panel, "UI/SlideShelfs").get()) {
        CtrGardenShelf* c = map->getComponent<CtrGardenShelf>();
        // The map's Init returns the component itself, which lets it be created and stored in one
        // step.
        ctrGardenShelf = Handle<CtrGardenShelf>((c ? c : map->addComponent<CtrGardenShelf>())->Init());
    }
    auto fader = [](const Handle<GameObject>& h, FadeDirection dir) {
        GameObject* o = h.get();
        return Handle<BehavUIFadeInOut>(o ? o->addComponent<BehavUIFadeInOut>()->Init(dir, true) : nullptr);
    };
    behavCompleteHint = fader(completeHint, FadeDirection::Left);
    behavBtnPreivew = fader(btnList, FadeDirection::Left);
    behavBtnPlay = fader(btnPlay, FadeDirection::Right);
    click(btnPlay, [] {
        MgrGardenScene& scene = MgrGardenScene::Instance();
        // This button and the top bar's close button leave by the same call; the flag, set
        // beforehand, tells the two apart.
        scene.needGoCoreplay = true;
        scene.LeaveGarden();
    });
    click(btnList, [this] { OpenMap(); });
}

void CtrGardenBottomBar::OpenMap() {
    const ShelfPtr shown = MgrGardenScene::Instance().showingInfo;
    // The list is scrolled to the shelf before the one on show, so that its neighbour stays in
    // view: index 3 scrolls to 2. For the first shelf, or none, the result is held at 0.
    const int index = std::max((shown ? ConfShelf::GetRealIndexOfShelf(shown->id) : 0) - 1, 0);
    curShowingShelfPreview = index;
    if (InfiniteScroll* s = previewScroll.get()) s->SetContentPos(index, false);
    if (CtrGardenShelf* map = ctrGardenShelf.get()) map->Show();
    // From here until a choice or Close, a finished download may switch the scene by itself.
    BehavShelfPreview::dirty = false;
}

void CtrGardenBottomBar::InitShelfMap() {
    InfiniteScroll* s = previewScroll.get();
    GameObject* t = tempItem.get();
    if (!s || !t) return;
    // One cell more than there are shelves, for the "building" sign that a cell shows when it is
    // given no shelf.
    const int count = MgrGardenModel::Instance().GetShelfCount() + 1;
    s->Init(count, t->rectTransform().sizeDelta().y,
            [this](int index, GameObject* cell) {
                if (!cell) return;
                BehavShelfPreview* b = cell->getComponent<BehavShelfPreview>();
                if (!b) {
                    b = cell->addComponent<BehavShelfPreview>();
                    // A cell is recorded when its component is created and not when it is reused,
                    // so Refresh and Dispose visit it once.
                    ctrPreview.emplace_back(b);
                }
                b->Init(MgrGardenModel::Instance().GetShelfByIndex(index));
            },
            t, 20.0f, 20.0f, 0);
}

void CtrGardenBottomBar::Refresh() {
    for (auto& c : ctrPreview)
        if (BehavShelfPreview* live = c.get()) live->UpdateUI();
    // Hidden first, so the early return and shelves that don't qualify leave no old hint behind.
    setActive(completeHint, false);
    const ShelfPtr shown = MgrGardenScene::Instance().showingInfo;
    if (!shown) return;
    MgrGardenModel& m = MgrGardenModel::Instance();
    const ShelfPtr next = ConfShelf::GetNextShelf(shown->id);
    // The hint needs a complete shelf and a following one that is still locked; the last shelf has
    // no successor and gets none.
    if (m.IsShelfComplete(shown) && next && !next->isUnlock) {
        Handle<GameObject> hint = completeHint;
        // Queued instead of shown directly, so it takes its turn among the garden's other actions.
        GardenActionQueue::Instance().Enqueue([hint] { setActive(hint, true); }, nullptr, nullptr);
    }
}

void CtrGardenBottomBar::RefreshAfterUnlock() {
    for (auto& c : ctrPreview)
        if (BehavShelfPreview* live = c.get()) live->UpdateUI();
    if (BehavShelf* s = ctrShelf.get()) s->UpdateUI();
}

void CtrGardenBottomBar::FadeInButtons(float seconds) {
    for (auto* h : {&behavBtnPreivew, &behavCompleteHint, &behavBtnPlay})
        if (BehavUIFadeInOut* f = h->get()) f->FadeIn(nullptr, seconds);
}

void CtrGardenBottomBar::FadeOutButtons(float seconds) {
    for (auto* h : {&behavBtnPreivew, &behavCompleteHint, &behavBtnPlay})
        if (BehavUIFadeInOut* f = h->get()) f->FadeOut(nullptr, seconds);
}

void CtrGardenBottomBar::Dispose() {
    curShowingShelfPreview = -1;
    for (auto& c : ctrPreview)
        if (BehavShelfPreview* live = c.get()) live->Dispose();
    ctrPreview.clear();
}

// ---- safe-area adapters ----

namespace {

// The safe area's bands, in the units of the canvas the object lies on. On a scaled interface
// canvas world units are screen pixels and the canvas scales its units to them; elsewhere the
// garden canvas's figures.
float unitsPerPixel(GameObject& o) {
    // Looks from the object upwards for the nearest scaler with a positive scale: scale 1.25 means
    // 0.8 units for a pixel. A result of 0 tells the callers to use the garden canvas's figures.
    for (GameObject* p = &o; p; p = p->parent())
        if (p->getComponent<runtime::CanvasScaler>()) {
            const float s = p->rectTransform().localScale().y;
            if (s > 0) return 1.0f / s;
        }
    return 0.0f;
}
float safeTopOn(GameObject& o) {
    const float u = unitsPerPixel(o);
    // At 0.8 units for a pixel, a notch of 100 pixels gives 80 units.
    return u > 0 ? SafeArea::Save_Top_Height() * u : GardenCanvas::SafeTop();
}
float safeBottomOn(GameObject& o) {
    const float u = unitsPerPixel(o);
    return u > 0 ? SafeArea::Save_Bottom_Height() * u : GardenCanvas::SafeBottom();
}

}  // namespace

void AeraAdapterBase::Adapt() {
    // The object is looked up on the first call and reused later.
    if (!rectTransform) rectTransform = gameObject();
    if (rectTransform) DoAdapt(*rectTransform);
}

void AeraAdapterTop::DoAdapt(GameObject& o) {
    auto& r = o.rectTransform();
    // The band is added to the present height, so each run makes the object taller again.
    r.setSizeWithCurrentAnchors(runtime::RectTransform::Axis::Vertical, r.rect().height + safeTopOn(o));
}

void AeraAdapterMoveDown::DoAdapt(GameObject& o) {
    auto& r = o.rectTransform();
    // A relative move: each run lowers the object by one more band.
    r.setAnchoredPosition({r.anchoredPosition().x, r.anchoredPosition().y - safeTopOn(o)});
}

void AeraAdapterPanel::DoAdapt(GameObject& o) {
    auto& r = o.rectTransform();
    // Both vertical edges move inwards by their bands on top of their present offsets, while the
    // horizontal offsets are set to 0.
    r.setOffsetMin({0, r.offsetMin().y + safeBottomOn(o)});
    r.setOffsetMax({0, r.offsetMax().y - safeTopOn(o)});
}

void CtrGardenBgAdapter::Apply() {
    GameObject* o = gameObject();
    GameObject* p = o ? o->parent() : nullptr;
    if (!p) return;
    const float s = p->rectTransform().localScale().x;
    float lift = (s - 1.0f) * unit;
    // A background widened a lot is lifted only as far as its lower edge stays at the screen's
    // lower edge, so no band opens under it.
    if (s > 0.0f) lift = std::min(lift, std::max(0.0f, (960.0f * s - GardenCanvas::Height() * 0.5f) / s));
    o->rectTransform().setAnchoredPosition({0, lift});
}

}  // namespace sudoku
