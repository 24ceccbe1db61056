/*
 * Keeps a garden's gift progress in step with its unlocked things. Init finds the parts, draws the
 * bar and queues the boxes already reached; a shelf switch draws it again for the new garden. An
 * unlock enters at GetFlyShopPos, passes through UpdateGiftExpressInfo and Animate, and ends
 * either by queueing boxes or by giving the input back. Boxes open one at a time from the actions
 * queue, and CtrGift calls ActionNext after each claim. The playAnim and needGetReward flags
 * together tell FinishAnim whether the chain is still running, so each path has to clear them.
 */
#include "garden/CtrGiftSlider.h"

#include <cmath>

#include "common/MessageCentre.h"
#include "common/MgrSound.h"
#include "garden/CtrGift.h"
#include "garden/GardenPanel.h"
#include "garden/GardenTimer.h"
#include "garden/MgrGardenScene.h"
#include "garden/MgrGardenGift.h"
#include "garden/MgrGardenModel.h"
#include "runtime/core/GameObject.h"
#include "runtime/log/Log.h"
#include "runtime/anim/Animation.h"
#include "runtime/tween/GraphicTweens.h"
#include "runtime/tween/Sequence.h"
#include "runtime/tween/Tweens.h"
#include "runtime/ui/graphics/Image.h"
#include "runtime/ui/graphics/Text.h"
#include "store/MgrProp.h"
#include "ui/framework/MgrInput.h"

namespace sudoku {

namespace tw = runtime::tweens;
using runtime::GameObject;

namespace {
// Logs a null root as well as a missing child, so callers only need to test the result.
GameObject* part(GameObject* root, const char* path) {
    GameObject* g = root ? root->find(path) : nullptr;
    if (!g) runtime::logError("CtrGiftSlider: no \"{}\" in the garden panel", path);
    return g;
}
void setActive(const runtime::Handle<GameObject>& h, bool on) {
    if (GameObject* g = h.get()) g->setActive(on);
}
void playClip(const runtime::Handle<GameObject>& h, const char* clip) {
    GameObject* g = h.get();
    runtime::Animation* a = g ? g->getComponent<runtime::Animation>() : nullptr;
    if (a && a->hasClip(clip)) a->play(clip);
    else runtime::logError("CtrGiftSlider: no clip \"{}\" on {}", clip, g ? g->name() : std::string("a gone object"));
}
}  // namespace

// The first two segments cover all / 3 things each, rounded down, and the third takes the rest.
// With 10 things the step is 3: a count of 5 gives 1, 2/3 and 0, and a count of 8 gives 1, 1 and
// (8 - 6) / (10 - 6) = 0.5. A segment stays at 0 until the one before it is full.
GiftBars CtrGiftSlider::BarValues(int a, int all) {
    GiftBars b;
    const int e = all / 3;
    if (e <= 0) return b;  // fewer than three things: no boxes
    const float fa = static_cast<float>(a), fe = static_cast<float>(e);
    b.first = a <= e ? fa / fe : 1.0f;
    b.second = b.first < 1.0f ? 0.0f : (a <= 2 * e ? (fa - fe) / fe : 1.0f);
    b.third = b.second < 1.0f ? 0.0f : (a == all ? 1.0f : (fa - 2 * fe) / static_cast<float>(all - 2 * e));
    return b;
}

// Box 3 needs every thing, not three steps. With 10 things the limits are 3, 6 and 10, so a count
// of 9 reaches only boxes 1 and 2. The ascending order is the order in which they open.
std::vector<int> CtrGiftSlider::ReachedBoxes(int count, int all, const std::array<bool, 3>& opened) {
    std::vector<int> out;
    const int e = all / 3;
    if (e <= 0) return out;
    if (count >= e && !opened[0]) out.push_back(1);
    if (count >= 2 * e && !opened[1]) out.push_back(2);
    if (count >= all && !opened[2]) out.push_back(3);
    return out;
}

float CtrGiftSlider::FlightSeconds(float distance, const CtrGiftSlider& s) {
    // The limits belong to the longer flight: a distance of exactly 500 takes flyTimeMid and
    // exactly 1500 takes flyTimeLong.
    return distance < 500 ? s.flyTimeShort : distance < 1500 ? s.flyTimeMid : s.flyTimeLong;
}

void CtrGiftSlider::Init(GameObject* gardenPanel, ShelfPtr showing) {
    panel = gardenPanel ? gardenPanel->handle() : runtime::Handle<GameObject>{};
    // The lookup is done once, and a call with a null panel does not use it up, so a later Init
    // can still find the parts.
    if (!found_ && gardenPanel) {
        found_ = true;
        GameObject* box = part(gardenPanel, "UI/GardenOpenBox");
        popGift = box ? box->handle() : popGift;
        // The pop-up may come without a CtrGift, in which case one is added here.
        if (box) ctrGift = box->getComponent<CtrGift>() ? box->getComponent<CtrGift>() : box->addComponent<CtrGift>();
        GameObject* s = part(gardenPanel, "UI/top/ProgreeContent/GardenSlider");
        if (s) {
            slider = s->handle();
            const char* segs[] = {"SliderAll/Slider1", "SliderAll/Slider2", "SliderAll/Slider3"};
            for (int i = 0; i < 3; ++i)
                if (GameObject* g = part(s, segs[i])) segments[static_cast<std::size_t>(i)] = g->getComponent<runtime::Image>();
            if (GameObject* f = part(s, "flowerNum")) flowerNum = f->handle();
            if (GameObject* t = part(s, "flowerNum/nowExpress")) nowExpressTxt = t->getComponent<runtime::Text>();
            if (GameObject* f = part(s, "flyToGift")) {
                flyToGift = f->handle();
                if (GameObject* t = part(f, "trails")) trails = t->handle();
            }
            const char* roots[] = {"Gifts/Gift1", "Gifts/Gift2", "Gifts/Gift3"};
            for (int i = 0; i < 3; ++i)
                if (GameObject* g = part(s, roots[i])) {
                    giftRoots[static_cast<std::size_t>(i)] = g->handle();
                    if (GameObject* icon = part(g, "gift")) gifts[static_cast<std::size_t>(i)] = icon->handle();
                }
        }
        if (GameObject* u = part(gardenPanel, "UI")) transformUI = u->handle();
        if (GameObject* r = part(gardenPanel, "UI/GetReward")) getReward = r->handle();
        if (GameObject* t = part(gardenPanel, "UI/top/MainContent/CoinBG/Text")) getCoinTxt = t->getComponent<runtime::Text>();
        if (GameObject* b = part(gardenPanel, "UI/bottom/BtnPlay")) getGoodPos = b->handle();
    }
    showingInfo = std::move(showing);
    // The counter's position is read again at each Init; it is both the flower's target and the
    // point disFly is measured to.
    if (GameObject* f = flowerNum.get()) processNum = f->rectTransform().position();
    ShowGiftExpressInfo();
    if (!listening_) {
        listening_ = true;
        auto& centre = GardenMessageCentre::instanve();
        // This delegate wraps a lambda and is kept in a member so that Dispose can remove the same
        // one. The finish listener can simply be bound again from the same object and method.
        onSwitchShelf_ = runtime::Delegate<void(int)>::owned(this, [this](int id) { OnSwitchShelf(ConfShelf::GetShelf(id)); });
        centre.AddListener(MessageId::SwitchShelf, onSwitchShelf_);
        centre.AddListener(MessageId::OnSwitchShelfFinish,
                           runtime::Delegate<void()>::bind(this, &CtrGiftSlider::OnSwitchShelfFinish));
    }
    // Has its own flag because Dispose clears listening_ but leaves AfterGetReward alone. Sharing
    // that flag would add a second coin panel on an Init after a Dispose.
    if (!coinPanelAdded_) {
        coinPanelAdded_ = true;
        AfterGetReward.push_back([this] { PlayCoinPanel(); });
    }
}

void CtrGiftSlider::Dispose() {
    if (listening_) {
        listening_ = false;
        auto& centre = GardenMessageCentre::instanve();
        centre.RemoveListener(MessageId::SwitchShelf, onSwitchShelf_);
        centre.RemoveListener(MessageId::OnSwitchShelfFinish,
                              runtime::Delegate<void()>::bind(this, &CtrGiftSlider::OnSwitchShelfFinish));
    }
    if (ctrGift) ctrGift->Dipose();
}

void CtrGiftSlider::ReadCounts(const ShelfPtr& garden) {
    MgrGardenModel& m = MgrGardenModel::Instance();
    unlockGoodsNum = m.GetUnlockedThingCount(garden);
    allGoodsNum = m.GetThingCount(garden);
    eachGiftEpressNum = allGoodsNum / 3;
}

void CtrGiftSlider::SetBars(const GiftBars& b) {
    const float values[] = {b.first, b.second, b.third};
    for (int i = 0; i < 3; ++i)
        if (runtime::Image* s = segments[static_cast<std::size_t>(i)]) s->setFillAmount(values[i]);
}

// BarValues fills the segments in order, so the last one above zero is the one in progress. At
// exactly one step the values are 1, 0 and 0, and the first segment is the one that moves.
void CtrGiftSlider::TweenBars(const GiftBars& to) {
    // Only the segment in progress moves.
    auto fill = [this](int i, float v) {
        runtime::Image* s = segments[static_cast<std::size_t>(i)];
        if (!s) return;
        tw::to<float>([s] { return s->fillAmount(); }, [s](float x) { s->setFillAmount(x); }, v, sliderGoTime,
                      tw::componentTarget(*s));
    };
    if (to.second <= 0 && to.third <= 0) {
        fill(0, to.first);
        // Passes the first segment's present fill back to it, so its tween starts from there while
        // the other two are emptied.
        SetBars({segments[0] ? segments[0]->fillAmount() : 0, 0, 0});
    } else if (to.third <= 0) {
        if (segments[0]) segments[0]->setFillAmount(1);
        if (segments[2]) segments[2]->setFillAmount(0);
        fill(1, to.second);
    } else {
        if (segments[0]) segments[0]->setFillAmount(1);
        if (segments[1]) segments[1]->setFillAmount(1);
        fill(2, to.third);
    }
}

void CtrGiftSlider::ShowGiftExpressInfo() {
    if (!showingInfo) return;
    // Boxes are queued in ascending order, so once box 3 is opened there is nothing left to show
    // and the whole slider is hidden.
    if (MgrGardenGift::Instance().IsOpened(showingInfo->id, 3)) {
        setActive(slider, false);
        return;
    }
    setActive(slider, true);
    ReadCounts(showingInfo);
    SetBars(BarValues(unlockGoodsNum, allGoodsNum));
    ShowExpressGiftsImg();
    QueueOpenings();
    if (nowExpressTxt) nowExpressTxt->setText(std::to_string(unlockGoodsNum));
}

void CtrGiftSlider::OnSwitchShelf(ShelfPtr next) {
    // A null shelf keeps the garden shown before, but the switch still counts as running until
    // OnSwitchShelfFinish.
    if (next) showingInfo = std::move(next);
    isSwitching = true;
}

void CtrGiftSlider::OnSwitchShelfFinish() {
    isSwitching = false;
    ShowGiftExpressInfo();
}

void CtrGiftSlider::ShowExpressGiftsImg() {
    if (!showingInfo) return;
    const auto flags = MgrGardenGift::Instance().GetFlags(showingInfo->id);
    const char* openNames[] = {"gift1Open", "gift2Open", "gift3Open"};
    for (std::size_t i = 0; i < 3; ++i) {
        GameObject* icon = gifts[i].get();
        if (!icon) continue;
        if (GameObject* open = icon->find(openNames[i])) open->setActive(flags[i]);
        // The closed box is the icon's own image and the open one is a child object, so only the
        // image is turned off; deactivating the icon would hide both.
        if (auto* img = icon->getComponent<runtime::Image>()) img->setEnabled(!flags[i]);
    }
}

void CtrGiftSlider::CloseGiftPop() { setActive(popGift, false); }

void CtrGiftSlider::ActionNext() {
    if (actions.empty()) return;
    // Taken out of the queue before it is called, so the action itself may clear or refill the
    // queue.
    auto next = std::move(actions.front());
    actions.pop_front();
    next();
}

// Rebuilds the queue from the saved flags, so a box that was claimed does not come back. If boxes
// 1 and 2 are both reached, box 1 opens now and box 2 waits until Claim calls ActionNext.
void CtrGiftSlider::QueueOpenings() {
    actions.clear();
    if (!showingInfo) return;
    for (int box : ReachedBoxes(unlockGoodsNum, allGoodsNum, MgrGardenGift::Instance().GetFlags(showingInfo->id)))
        actions.push_back([this, box] { Open(box); });
    ActionNext();
}

void CtrGiftSlider::Open(int box) {
    // The pop-up is activated before Init starts the arrival on it.
    setActive(popGift, true);
    if (ctrGift && showingInfo) ctrGift->Init(showingInfo->id, box, this);
}

void CtrGiftSlider::HideGiftProgress() { GardenMessageCentre::instanve().Broadcast(MessageId::ShowGiftProgress, false, 0.5f); }

// Places the flower on the unlocked thing, then starts the progress animation. A failed lookup
// returns before UpdateGiftExpressInfo, so the input is not left blocked.
void CtrGiftSlider::GetFlyShopPos(GardenThingType type, int id, runtime::Vec2 itemPosition) {
    runtime::Vec2 at;
    switch (type) {
        case GardenThingType::Plant: {
            const PlantPtr p = ConfPlant::GetPlant(id);
            if (!p || !showingInfo || p->idx < 0 || p->idx >= static_cast<int>(showingInfo->plantPos.size())) {
                runtime::logError("Error in GetFlyShopPos");
                return;
            }
            const Vec2f v = showingInfo->plantPos[static_cast<std::size_t>(p->idx)];
            at = {v.x, v.y};
            break;
        }
        case GardenThingType::Clean: {
            const CleanPtr c = ConfClean::GetInfoClean(id);
            if (!c) {
                runtime::logError("Error in GetFlyShopPos");
                return;
            }
            at = {c->world_x, c->world_y};
            break;
        }
        case GardenThingType::Item: {
            const ItemPtr i = ConfShelfItems::GetItem(id);
            if (!i) {
                runtime::logError("Error in GetFlyShopPos");
                return;
            }
            // An item's configured position is an offset from its object, while plants and clean
            // spots use theirs as it stands.
            at = {itemPosition.x + i->world_x, itemPosition.y + i->world_y};
            break;
        }
        default:
            runtime::logError("Error in GetFlyShopPos");
            return;
    }
    if (GameObject* f = flyToGift.get()) {
        f->rectTransform().setPosition({at.x, at.y, 0});
        // The position is read back after being set, so that it is in the same space as
        // processNum. Only x and y count for the distance.
        const runtime::Vec3 d = f->rectTransform().position() - processNum;
        disFly = std::sqrt(d.x * d.x + d.y * d.y);
    }
    UpdateGiftExpressInfo(type, id);
}

void CtrGiftSlider::UpdateGiftExpressInfo(GardenThingType type, int id) {
    ShelfPtr garden = showingInfo;
    // An item names its own shelf, so its progress is counted there; plants and clean spots count
    // for the garden being shown.
    if (type == GardenThingType::Item) {
        const ItemPtr i = ConfShelfItems::GetItem(id);
        if (i) garden = ConfShelf::GetShelf(i->shelfId);
    } else if (type != GardenThingType::Plant && type != GardenThingType::Clean) {
        runtime::logError("Error in UpdateGiftExpressInfo");
        return;
    }
    // The input stays blocked from here until the last callback in Animate.
    MgrInput::BlockInput(true);
    playAnim = true;
    GardenMessageCentre::instanve().Broadcast(MessageId::ShowGiftProgress, true, 0.5f);
    runtime::Handle<GameObject> self = gameObject()->handle();
    GardenTimer::RunAfter(0.5, [this, self, garden] {
        // If the component is gone, Animate will not run, so the timer has to release the input
        // itself.
        if (self.get()) Animate(garden);
        else MgrInput::BlockInput(false);
    });
}

// Builds the whole unlock animation as one sequence: an optional wait for the shelf switch, the
// flower's flight, the counter and bar update, then the boxes or the release of the input. The
// counts already include the new thing, so the old state is shown as the count minus one until the
// flower lands.
void CtrGiftSlider::Animate(const ShelfPtr& garden) {
    setActive(slider, true);
    ReadCounts(garden);
    auto seq = tw::sequence(*gameObject());
    // During a shelf switch the bar may still show another garden, so it is set to this garden's
    // state before the unlock, and the flight waits cloudTime.
    if (isSwitching) {
        SetBars(BarValues(unlockGoodsNum - 1, allGoodsNum));
        seq->appendInterval(cloudTime);
    }
    if (nowExpressTxt) nowExpressTxt->setText(std::to_string(unlockGoodsNum - 1));
    GameObject* flower = flyToGift.get();
    if (flower) {
        flower->setActive(true);
        flower->rectTransform().setLocalScale({0, 0, 1});
        // The trail stays off while the flower pops up and is turned on just before it moves.
        if (GameObject* t = trails.get()) t->setActive(false);
        const float flight = FlightSeconds(disFly, *this);
        runtime::Image* picture = flower->getComponent<runtime::Image>();
        if (picture) picture->setAlpha(0);
        auto pop = tw::scale(*flower, 1.0f, flowerBiger);
        pop->setEase(runtime::Ease::OutBack);
        seq->append(pop);
        if (picture) seq->join(tw::fade(*picture, 1.0f, flowerBiger));
        seq->appendInterval(flowerInterval);
        seq->appendCallback([this] { setActive(trails, true); });
        seq->append(tw::scale(*flower, 0.6f, flight));
        seq->join(tw::moveX(*flower, processNum.x, flight));
        // x and y are separate tweens so that the height can have an ease of its own.
        auto y = tw::moveY(*flower, processNum.y, flight);
        y->setEase(runtime::Ease::InSine);
        seq->join(y);
    }
    seq->appendCallback([this] {
        MgrSound::Instance().PlaySound("FlyObjects/FlyEndStar");
        if (nowExpressTxt) nowExpressTxt->setText(std::to_string(unlockGoodsNum));
        TweenBars(BarValues(unlockGoodsNum, allGoodsNum));
        playClip(flowerNum, "btnrecieve");
        setActive(flyToGift, false);
        setActive(trails, false);
    });
    // Waits out the bar tween started in the callback above, so a box does not react before its
    // segment is filled.
    seq->appendInterval(sliderGoTime);
    const auto reached = ReachedBoxes(unlockGoodsNum, allGoodsNum, MgrGardenGift::Instance().GetFlags(garden ? garden->id : 0));
    if (!reached.empty()) {
        seq->appendCallback([this, reached] {
            for (int box : reached) playClip(giftRoots[static_cast<std::size_t>(box - 1)], "gardenboxready");
        });
        seq->appendInterval(gifteInterval);
        seq->appendCallback([this] {
            QueueOpenings();
            // Raised in the same callback that clears playAnim, so FinishAnim stays false until
            // the coin panel has run after the claim.
            needGetReward = true;
            playAnim = false;
            MgrInput::BlockInput(false);
        });
    } else {
        seq->appendCallback([this] {
            needGetReward = false;
            playAnim = false;
            if (mainGardenState()) GardenTimer::RunAfter(0.6, [] {
                GardenMessageCentre::instanve().Broadcast(MessageId::ShowGiftProgress, false, 0.5f);
            });
            MgrInput::BlockInput(false);
        });
    }
}

bool CtrGiftSlider::mainGardenState() {
    // Without a garden scene the main interface is assumed, so the progress bar is still put away.
    return !MgrGardenScene::HasInstance() || MgrGardenScene::Instance().GetGardenUIState() == GardenUIState::mianGardenUI;
}

runtime::Vec3 CtrGiftSlider::GetFlyCoinEndPos() const {
    if (getCoinTxt && getCoinTxt->gameObject()) return getCoinTxt->gameObject()->rectTransform().position();
    return {};
}

void CtrGiftSlider::ShowCoins(int n) {
    if (getCoinTxt) getCoinTxt->setText(std::to_string(n));
}

// Runs from AfterGetReward during a claim, after the coins are paid and before allGetMoney is
// cleared. With a balance of 590 after box 2 paid 90, the counter goes back to 500 and counts up
// from there.
void CtrGiftSlider::PlayCoinPanel() {
    const int now = MgrProp::Instance().GetCoin();
    const int origin = now - (ctrGift ? ctrGift->allGetMoney : 0);
    ShowCoins(origin);
    GameObject* p = getReward.get();
    if (!p) {
        // Without a panel no later callback would clear the flag, and FinishAnim would stay false.
        needGetReward = false;
        return;
    }
    p->setActive(true);
    MgrInput::BlockInput(true);
    auto seq = tw::sequence(*p);
    auto in = tw::anchorPosX(*p, p->rectTransform().anchoredPosition().x - 285, aimIn);
    in->setEase(runtime::Ease::OutBack);
    seq->append(in);
    seq->appendInterval(flyRewardTime);
    seq->appendCallback([this, origin, now] {
        countShown_ = origin;
        // Whole-number division drops the rest: 90 coins over 25 frames gives steps of 3, which
        // add up to only 75. The last frame in update makes up the difference.
        countStep_ = (now - origin) / jump;
        countFrames_ = jump;
    });
    seq->appendInterval(waitTime);
    // The sequence is built before the panel moves, so this reads the starting x and the panel
    // slides back to where it came from.
    auto out = tw::anchorPosX(*p, p->rectTransform().anchoredPosition().x, aimOut);
    out->setEase(runtime::Ease::InBack);
    seq->append(out);
    seq->appendCallback([this] {
        needGetReward = false;
        if (mainGardenState()) GardenTimer::RunAfter(0.6, [] {
            GardenMessageCentre::instanve().Broadcast(MessageId::ShowGiftProgress, false, 0.5f);
        });
        MgrInput::BlockInput(false);
        setActive(getReward, false);
    });
}

void CtrGiftSlider::update() {
    if (countFrames_ <= 0) return;
    --countFrames_;
    countShown_ += countStep_;
    // The last frame shows the real balance instead of the running sum. In the example of 500 to
    // 590, frame 24 shows 572 and frame 25 shows 590.
    ShowCoins(countFrames_ == 0 ? MgrProp::Instance().GetCoin() : countShown_);
}

}  // namespace sudoku
