/*
 * Runs one visit to the garden screen. Init finds the parts under the panel's root, builds the
 * bars around the shelf view, starts listening and shows the current shelf. After that, clicks and
 * messages drive it: a clicked place opens the plant list, a hint closes it, and an unlock puts
 * steps on the shared action queue, with the completion banner behind them. The click, hint and
 * unlock paths share plantPreviewOpening. Queued steps and timers can outlive the screen, so those
 * that need one of its objects hold a handle and look it up again when they run.
 */
#include "garden/GardenPanel.h"

#include "common/MessageCentre.h"
#include "garden/BehavShelf.h"
#include "garden/CtrGiftSlider.h"
#include "garden/CtrPlantPreview.h"
#include "garden/CtrThingMark.h"
#include "garden/GardenBars.h"
#include "garden/GardenTimer.h"
#include "garden/MgrGardenModel.h"
#include "garden/MgrGardenScene.h"
#include "runtime/core/GameObject.h"
#include "runtime/log/Log.h"
#include "runtime/ui/graphics/Text.h"
#include "screen/ScreenAdapter.h"
#include "ui/framework/BehavUIFadeInOut.h"
#include "ui/framework/MgrInput.h"
#include "ui/language/BehavApplyLanguage.h"

namespace sudoku {

using runtime::GameObject;
using runtime::Handle;

namespace {
// A missing part is logged and comes back as null, as does a null root, so callers test the result
// and go on without that part.
GameObject* part(GameObject* root, const char* path) {
    GameObject* o = root ? root->find(path) : nullptr;
    if (!o) runtime::logError("GardenPanel: no {}", path);
    return o;
}
}  // namespace

// ---- completion banner ----

void GardenComplete::Init(GameObject* root) {
    showing = true;
    if (GameObject* ui = part(root, "GardenCompleteUI")) gardenCompleteUI = ui->handle();
    if (GameObject* go = part(root, "GardenCompleteUI/Go")) {
        gardenComplete_Go = go->handle();
        Handle<GameObject> ui = gardenCompleteUI;
        // Hiding the banner here is also what lets the queue step of ShowUnlockComplete finish.
        // The handle makes a click after the banner's destruction do nothing.
        MgrInputForClick::Get(go)->onClick = [ui](GameObject*) {
            if (GameObject* o = ui.get()) o->setActive(false);
        };
    }
}

bool GardenComplete::BannerShown() const {
    GameObject* o = gardenCompleteUI.get();
    return o && o->activeSelf();
}

// Queues the banner as a step that lasts until the player closes it, so steps queued later wait
// behind it. Input is blocked for the 0.8 seconds before it appears, and the timer releases it
// even if the banner object has gone by then.
void GardenComplete::ShowUnlockComplete() {
    auto done = std::make_shared<bool>(false);
    Handle<GameObject> ui = gardenCompleteUI;
    GardenActionQueue::Instance().Enqueue(
        [done, ui] {
            MgrInput::BlockInput(true);
            GardenTimer::RunAfter(0.8, [done, ui] {
                MgrInput::BlockInput(false);
                *done = true;
                if (GameObject* o = ui.get()) o->setActive(true);
            });
        },
        [done, ui] {
            // The banner is still hidden before the timer fires, so a hidden banner alone would
            // end the step at once; done tells "not shown yet" from "closed again". A destroyed
            // banner counts as closed, which keeps the queue from waiting forever.
            GameObject* o = ui.get();
            return *done && (!o || !o->activeSelf());
        },
        nullptr);
}

// ---- tips ----

void CtrGardenTip::Bind(GameObject* panel) {
    if (GameObject* o = part(panel, "Tips/LeftDown")) leftDownTip = o->handle();
    if (GameObject* o = part(panel, "Tips/RightDown")) rightDownTip = o->handle();
    if (GameObject* o = part(panel, "Tips/LeftUp")) leftUpTip = o->handle();
    if (GameObject* o = part(panel, "Tips/RightUp")) rightUpTip = o->handle();
    if (GameObject* o = part(panel, "Tips/PlainTip/Text")) tipTxt = Handle<runtime::Text>(o->getComponent<runtime::Text>());
}

// Shows the plain tip for two seconds after the latest call. timer counts the hides still pending,
// and the one that brings it to 0 hides the tip. With calls at 0 s and 1.5 s it is 2; the hide at
// 2 s leaves 1 and the tip stays, and the hide at 3.5 s reaches 0.
void CtrGardenTip::ShowTip(const std::string& text) {
    runtime::Text* t = tipTxt.get();
    if (!t) return;
    ++timer;
    t->setText(BehavApplyLanguage::Translate(text));
    if (GameObject* p = t->gameObject()->parent()) p->setActive(true);
    Handle<CtrGardenTip> self(this);
    GardenTimer::RunAfter(2.0, [self] {
        CtrGardenTip* live = self.get();
        if (!live) return;
        if (--live->timer == 0)
            if (runtime::Text* tt = live->tipTxt.get())
                if (GameObject* p = tt->gameObject()->parent()) p->setActive(false);
    });
}

// Points one of four corner tips at a world position, or hides the current one when show is false.
// At most one tip is tracked, in curShowingTip.
void CtrGardenTip::ShowTip(runtime::Vec3 world, const std::string& text, bool show) {
    if (!show) {
        if (GameObject* c = curShowingTip.get()) c->setActive(false);
        curShowingTip = {};
        return;
    }
    GameObject* probe = leftDownTip.get();
    if (!probe) return;
    // The left-down tip doubles as a measuring probe: setting its world position and reading back
    // the anchored one converts the point into tip coordinates. It therefore moves even when
    // another tip is picked.
    probe->rectTransform().setPosition(world);
    const runtime::Vec2 p = probe->rectTransform().anchoredPosition();
    // The height that divides the Down tips from the Up tips: on a canvas 1280 high it is 640 -
    // 240 = 400.
    const float line = GardenCanvas::Height() * 0.5f - 240.0f;
    Handle<GameObject> pick;
    if (p.x < 0) pick = GardenCanvas::ToCanvas(world).y < line ? leftDownTip : leftUpTip;
    else pick = p.y < line ? rightDownTip : rightUpTip;
    // The old tip is hidden only if a different one takes over; when the same tip is picked again
    // it stays active and just moves.
    if (GameObject* c = curShowingTip.get(); c && c != pick.get()) c->setActive(false);
    GameObject* tip = pick.get();
    if (!tip) return;
    // Lifts the tip by the banner height less 50, so a banner of 150 puts it 100 above the point.
    tip->rectTransform().setAnchoredPosition({p.x, p.y + ScreenAdapter::AdBannerHeight - 50.0f});
    tip->setActive(true);
    curShowingTip = pick;
    if (GameObject* t = tip->find("Text"))
        if (auto* txt = t->getComponent<runtime::Text>()) txt->setText(BehavApplyLanguage::Translate(text));
}

// ---- panel ----

GardenPanel::GardenPanel() = default;
GardenPanel::~GardenPanel() { Listen(false); }

// Adds or removes the four listeners as one set. listening_ makes repeated calls harmless, which
// matters because both Dispose and the destructor switch it off. The delegates are kept as members
// so that removal passes the same ones that were added.
void GardenPanel::Listen(bool on) {
    if (on == listening_) return;
    listening_ = on;
    auto& centre = GardenMessageCentre::instanve();
    if (on) {
        onClickPlant_ = runtime::Delegate<void(std::vector<PlantPtr>)>::owned(this, [this](std::vector<PlantPtr> list) { ShowPlantScroll(list); });
        onUnlockQueue_ = runtime::Delegate<void(GardenThingType, int)>::bind(this, &GardenPanel::OnCurThingUnlockUI);
        onUnlockUI_ = runtime::Delegate<void()>::owned(this, [this] {
            if (ctrGardenUIBottom) ctrGardenUIBottom->RefreshAfterUnlock();
        });
        onClickHint_ = runtime::Delegate<void()>::bind(this, &GardenPanel::OnHintClick);
        centre.AddListener(MessageId::ClickPlant, onClickPlant_);
        centre.AddListener(MessageId::OnNewItemUnlockActionQueue, onUnlockQueue_);
        centre.AddListener(MessageId::OnNewItemUnlockUI, onUnlockUI_);
        centre.AddListener(MessageId::ClickHint, onClickHint_);
    } else {
        centre.RemoveListener(MessageId::ClickPlant, onClickPlant_);
        centre.RemoveListener(MessageId::OnNewItemUnlockActionQueue, onUnlockQueue_);
        centre.RemoveListener(MessageId::OnNewItemUnlockUI, onUnlockUI_);
        centre.RemoveListener(MessageId::ClickHint, onClickHint_);
    }
}

// The order matters: both bars receive the shelf view, so it is added before them, and the gift
// slider pointer can be read only once the top bar's Init has run. The shelf map is set up last,
// after the first shelf is shown.
void GardenPanel::Init(std::function<void()> complete) {
    GameObject* root = gameObject();
    if (GameObject* h = part(root, "UI/Hint_btn")) btnHint = h->handle();
    if (GameObject* item = part(root, "Content/Item")) ctrShelf = Handle<BehavShelf>(item->addComponent<BehavShelf>());
    if (GameObject* list = part(root, "UI/ScrollPlants")) {
        ctrPlantPreview = Handle<CtrPlantPreview>(list->addComponent<CtrPlantPreview>()->Init());
        behavPlantPreviewScroll = Handle<BehavUIFadeInOut>(list->addComponent<BehavUIFadeInOut>()->Init(FadeDirection::Bottom, true));
        // The list rests out of sight below the screen until a place opens it.
        list->setActive(false);
    }
    if (GameObject* c = part(root, "UI/GardenComplete")) gardenComplete.Init(c);
    ctrGardenUITop = std::make_unique<CtrGardenTopBar>();
    ctrGardenUITop->Init(root, ctrShelf.get());
    ctrGardenUIBottom = std::make_unique<CtrGardenBottomBar>();
    ctrGardenUIBottom->Init(root, ctrShelf.get());
    ctrGiftSlider = ctrGardenUITop->ctrGiftSlider;
    DoAdapt();
    if (GameObject* h = btnHint.get())
        MgrInputForClick::Get(h)->onClick = [self = Handle<GardenPanel>(this)](GameObject*) {
            if (GardenPanel* live = self.get()) live->OnHintClick();
        };
    Listen(true);
    ShowShelf(MgrGardenModel::Instance().curShelf, std::move(complete));
    ctrGardenUIBottom->InitShelfMap();
}

// The mask's scale and the bottom bar's position are changed relative to their current values, so
// a second call on the same panel would apply the adjustment twice. These parts are optional here:
// a missing one is skipped without a log entry.
void GardenPanel::DoAdapt() {
    GameObject* root = gameObject();
    if (ctrGardenUITop) ctrGardenUITop->DoAdapt();
    if (GameObject* mask = root->find("UI/AdMask")) {
        const runtime::Vec3 s = mask->rectTransform().localScale();
        mask->rectTransform().setLocalScale({s.x * ScreenAdapter::ScreenWidthScale, s.y * ScreenAdapter::ScreenWidthScale, s.z});
    }
    // With a banner height of 128 and a width scale of 1, the offset is -(100 * 0.5 - 38 + 28) =
    // -40.
    if (GameObject* water = root->find("UI/waterMark"))
        water->rectTransform().setAnchoredPosition(
            {0, -((ScreenAdapter::AdBannerHeight - 28.0f) * 0.5f - 38.0f + 28.0f * ScreenAdapter::ScreenWidthScale)});
    if (GameObject* bottom = root->find("UI/bottom"))
        bottom->rectTransform().setAnchoredPosition({0, bottom->rectTransform().anchoredPosition().y + GardenCanvas::SafeBottom()});
}

// The shelf map is closed even when there is no shelf to show; in that case complete is not
// called. The view gets its shelf through Init before UpdateUI draws it.
void GardenPanel::ShowShelf(const ShelfPtr& shelf, std::function<void()> complete) {
    CloseShelfPreviewList();
    BehavShelf* s = ctrShelf.get();
    if (!s || !shelf) return;
    s->Init(shelf);
    if (ctrGardenUITop) {
        ctrGardenUITop->SetState(GardenUIState::mianGardenUI);
        ctrGardenUITop->showIcon = true;
    }
    s->UpdateUI(std::move(complete));
    if (ctrGardenUIBottom) ctrGardenUIBottom->Refresh();
}

// Opens or closes the plant list and calls complete when the slide ends. Input is blocked at the
// start of a slide and released in done, so done has to run on each path; without a fader it is
// called directly. Opening a list that is already open starts no new slide and does not call
// complete.
void GardenPanel::OpenPlantPreviewList(bool open, std::function<void()> complete) {
    BehavUIFadeInOut* fade = behavPlantPreviewScroll.get();
    CtrPlantPreview* list = ctrPlantPreview.get();
    if (open) {
        SetState(GardenUIState::decorationUI);
        if (!plantPreviewOpening) {
            MgrInput::BlockInput(true);
            if (ctrGardenUIBottom) ctrGardenUIBottom->FadeOutButtons(0.3f);
            if (list) list->gameObject()->setActive(true);
            auto done = [complete = std::move(complete)] {
                MgrInput::BlockInput(false);
                if (complete) complete();
            };
            if (fade) {
                // The first call slides the list out to its resting place below the screen.
                if (!fade->sign) fade->FadeOut(nullptr, 0.0f);
                fade->FadeIn(done, 0.35f);
            } else {
                done();
            }
        }
        plantPreviewOpening = true;
    } else {
        // Leaves the decoration state for the one the top bar remembers from before.
        if (ctrGardenUITop) SetState(ctrGardenUITop->lastState);
        MgrInput::BlockInput(true);
        if (ctrGardenUIBottom) ctrGardenUIBottom->FadeInButtons(0.3f);
        Handle<CtrPlantPreview> h = ctrPlantPreview;
        auto done = [h, complete = std::move(complete)] {
            // Clearing and deactivating wait for the end of the slide, since doing so earlier
            // would make the list vanish before it has moved out.
            if (CtrPlantPreview* l = h.get()) {
                l->Dispose();
                l->gameObject()->setActive(false);
            }
            MgrInput::BlockInput(false);
            if (complete) complete();
        };
        if (fade) fade->FadeOut(done, 0.25f);
        else done();
        // The flag flips as the slide starts, not when it ends, so a place clicked in between
        // counts the list as closed.
        plantPreviewOpening = false;
    }
    if (list) list->SetContentRaycastTarget(plantPreviewOpening);
}

void GardenPanel::ShowPlantScroll(const std::vector<PlantPtr>& list) {
    if (list.empty()) return;
    // The first plant stands for the whole list: if it is unchanged and the list is open, nothing
    // is rebuilt. A different first plant while open swaps the contents in place, as
    // OpenPlantPreviewList then skips the slide.
    if (list.front() != showingPlantPreview || !plantPreviewOpening) {
        if (CtrPlantPreview* l = ctrPlantPreview.get()) {
            l->gameObject()->setActive(true);
            l->Show(list);
        }
        OpenPlantPreviewList(true);
    }
    showingPlantPreview = list.front();
}

void GardenPanel::CloseShelfPreviewList() {
    if (ctrGardenUIBottom)
        if (CtrGardenShelf* map = ctrGardenUIBottom->ctrGardenShelf.get()) map->Close();
    BehavShelfPreview::dirty = true;
}

void GardenPanel::SetState(GardenUIState state) {
    if (ctrGardenUITop) ctrGardenUITop->SetState(state);
}

// Before Init has built the top bar, the main garden state is reported.
GardenUIState GardenPanel::GetGardenUIState() const {
    return ctrGardenUITop ? ctrGardenUITop->state : GardenUIState::mianGardenUI;
}

runtime::Vec3 GardenPanel::GetFlyCoinEndPos() const {
    return ctrGardenUITop ? ctrGardenUITop->GetFlyCoinEndPos() : runtime::Vec3{};
}

void GardenPanel::UIFadeInOut(bool show, float seconds) {
    if (!ctrGardenUIBottom) return;
    if (show) ctrGardenUIBottom->FadeInButtons(seconds);
    else ctrGardenUIBottom->FadeOutButtons(seconds);
}

// Reached from the hint button and from the ClickHint message. It answers with a different
// message, OnClickHint, so the broadcast does not come back to this listener.
void GardenPanel::OnHintClick() {
    if (plantPreviewOpening) {
        OpenPlantPreviewList(false);
    }
    GardenMessageCentre::instanve().Broadcast(MessageId::OnClickHint);
}

// Turns one unlock into queued steps. A normal plant gets the plant list, the flower's flight and
// the marks; any other plant gets the flight alone; a clean or an item gets the flight and the
// marks. The completion check comes after these, so its banner queues behind them.
void GardenPanel::OnCurThingUnlockUI(GardenThingType type, int id) {
    GardenActionQueue& queue = GardenActionQueue::Instance();
    Handle<GardenPanel> self(this);
    auto flower = [self, type, id] {
        GardenPanel* live = self.get();
        CtrGiftSlider* g = live ? live->ctrGiftSlider : nullptr;
        if (!g) return;
        // The start point stays at zero unless the unlocked thing is an item whose object is found
        // on the shelf.
        runtime::Vec2 at{};
        if (type == GardenThingType::Item)
            if (BehavShelf* s = live->ctrShelf.get())
                if (const ItemPtr item = ConfShelfItems::GetItem(id))
                    if (GameObject* o = s->GetItem(*item)) {
                        const runtime::Vec3 w = o->rectTransform().position();
                        at = {w.x, w.y};
                    }
        g->GetFlyShopPos(type, id, at);
    };
    auto flowerDone = [self] {
        GardenPanel* live = self.get();
        // With the panel or the slider gone, the step reports itself finished, so the shared queue
        // can move on.
        return !live || !live->ctrGiftSlider || live->ctrGiftSlider->FinishAnim();
    };
    auto marks = [] { GardenMessageCentre::instanve().Broadcast(MessageId::UpdateIconShow); };
    switch (type) {
        case GardenThingType::Clean:
        case GardenThingType::Item:
            queue.Enqueue(flower, flowerDone, nullptr);
            queue.Enqueue(marks, nullptr, nullptr);
            break;
        case GardenThingType::Plant: {
            const PlantPtr plant = ConfPlant::GetPlant(id);
            // An unknown plant ends here, before anything is queued, checked or refreshed.
            if (!plant) return;
            const bool normal = plant->type == PlantType::Normal;
            if (normal) {
                const ShelfPtr shelf = ctrShelf ? ctrShelf->info() : nullptr;
                // The shelf on screen takes precedence; the plant's own shelf id is used only when
                // no shelf is shown. Both ids are fixed now, as the step may run after the view
                // has changed.
                const int shelfId = shelf ? shelf->id : plant->shelfId;
                const int idx = plant->idx;
                queue.Enqueue(
                    [self, shelfId, idx] {
                        if (const auto* list = ConfPlant::GetShelfSamePlacePlants(shelfId, idx))
                            if (GardenPanel* live = self.get()) live->ShowPlantScroll(*list);
                    },
                    nullptr, nullptr);
            }
            queue.Enqueue(flower, flowerDone, nullptr);
            if (normal) queue.Enqueue(marks, nullptr, nullptr);
            break;
        }
        default:
            runtime::logError("Error in OnCurThingUnlock");
            return;
    }
    CheckShelfComplete(type, id);
    if (ctrGardenUIBottom) ctrGardenUIBottom->Refresh();
}

// Plants that are not normal never bring up the banner. The shelf tested is the one the scene is
// showing, not one looked up from the id.
void GardenPanel::CheckShelfComplete(GardenThingType type, int id) {
    if (type == GardenThingType::Plant) {
        const PlantPtr plant = ConfPlant::GetPlant(id);
        if (plant && plant->type != PlantType::Normal) return;
    }
    const ShelfPtr shown = MgrGardenScene::Instance().showingInfo;
    if (shown && MgrGardenModel::Instance().IsShelfComplete(shown)) gardenComplete.ShowUnlockComplete();
}

// The bars are disposed but not freed; they stay owned by the panel until it is destroyed.
void GardenPanel::Dispose() {
    if (BehavShelf* s = ctrShelf.get()) s->Dispose();
    if (CtrPlantPreview* l = ctrPlantPreview.get()) l->Dispose();
    if (ctrGardenUITop) ctrGardenUITop->Dispose();
    if (ctrGardenUIBottom) ctrGardenUIBottom->Dispose();
    gardenComplete.Dispose();
    Listen(false);
}

}  // namespace sudoku
