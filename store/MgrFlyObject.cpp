/*
 * Plays coin bursts and icon flights, and counts the coin bar up as they land. MgrFlyObject builds
 * three bursts from templates in Init and keeps a pool of icons; its FlyCoins methods hand the
 * amount to one burst, or show the coins at once when that burst could not be built. A burst's Fly
 * fixes the start and target numbers, lets FindCoinBar choose the bar, calls UseCache for the
 * amount and starts Sequence, the routine that moves the coins. Scene objects are kept as handles
 * because they can be destroyed while a routine waits.
 */
#include "store/MgrFlyObject.h"

#include <string>

#include "common/LocalText.h"
#include "common/MgrSound.h"
#include "play/common/WaitUtil.h"
#include "runtime/core/Engine.h"
#include "runtime/log/Log.h"
#include "runtime/template/Templates.h"
#include "runtime/tween/GraphicTweens.h"
#include "runtime/tween/Tweens.h"
#include "runtime/ui/graphics/Canvas.h"
#include "runtime/ui/graphics/Image.h"
#include "runtime/ui/graphics/Text.h"
#include "store/CtrShopCoinUI.h"
#include "store/MgrProp.h"
#include "ui/animation/SoundClipNames.h"
#include "ui/framework/UIManager.h"

namespace sudoku {

using runtime::GameObject;
using runtime::Vec3;

namespace {
void setAlpha(runtime::Graphic* graphic, float alpha) {
    // An alpha outside 0 to 1 is logged and dropped, not clamped, so the graphic keeps the alpha
    // it had.
    if (!graphic || alpha < 0.0f || alpha > 1.0f) {
        runtime::logError("null Graphic or wrong alpha value");
        return;
    }
    runtime::Color c = graphic->color();
    c.a = alpha;
    graphic->setColor(c);
}

double frameSeconds() {
    const runtime::Engine* engine = runtime::Engine::current();
    const double dt = engine ? engine->time().deltaTime() : 0.0;
    // countFrames divides by this value, so a missing engine or a frame of zero length falls back
    // to a sixtieth of a second.
    return dt > 0.0 ? dt : 1.0 / 60.0;
}

// Scaled game time, the clock of the burst's waits.
double gameTime() {
    const runtime::Engine* engine = runtime::Engine::current();
    return engine ? engine->time().time() : 0.0;
}

// Counts a bar up frame by frame; a frame longer than the whole count sets the target at once.
runtime::Routine countFrames(runtime::Handle<runtime::Object> owner, IShopCoin* bar, bool owned, int start, int target,
                             double seconds, std::shared_ptr<bool> counted = nullptr) {
    // The frame length is measured once, so the real duration drifts if the frame rate changes.
    // For example, 0.5 seconds at 0.04 per frame is 12.5, cut to 12 steps; counting from 100 to
    // 160 then adds 5 a step and shows 100, 105 and so on to 155, and the line after the loop sets
    // 160.
    const int steps = static_cast<int>(seconds / frameSeconds());
    const double step = steps > 0 ? static_cast<double>(target - start) / steps : 0.0;
    for (int i = 0; i < steps; ++i) {
        // A bar that is a runtime object is checked through its handle before it is touched, and
        // the count stops once it is gone. With owned set there is no handle to check, so that bar
        // must outlive the count.
        if (!owned && !owner) break;
        bar->SetTxt(static_cast<int>(start + step * i));
        co_await runtime::nextFrame();
    }
    if (owned || owner) bar->SetTxt(target);
    // Set even when the bar vanished midway, so a burst waiting on this flag does not wait for a
    // count that has stopped.
    if (counted) *counted = true;
}

runtime::Handle<runtime::Object> ownerOf(IShopCoin* bar) {
    // The handle is empty when the bar is not a runtime::Object. Callers take that as the sign
    // that its lifetime cannot be watched, and set owned.
    return runtime::Handle<runtime::Object>(dynamic_cast<runtime::Object*>(bar));
}

void playSound(const char* name) {
    if (MgrSound::Exists()) MgrSound::Instance().PlaySound(name, false);
}
}  // namespace

// ---- FlyManyCoin ----

bool FlyManyCoin::Init(const char* templatePath, GameObject* parent) {
    GameObject* root = gameObject();
    flyManyCoin = root->handle();
    GameObject* start = root->find("startPosParent");
    if (!start) {
        runtime::logError("{} has no startPosParent", templatePath);
        return false;
    }
    startPosParent = start->handle();
    // Remembered before SetStartPos can move the parent, so a Fly without a position starts from
    // the template's own place even after a burst that started elsewhere.
    defaultPos = start->rectTransform().position();
    for (int k = 0; k < CoinCount; ++k) {
        // The template numbers its children from 1 while the arrays count from 0, so index 0 holds
        // Coin1 and StartPoint1. A missing part fails the whole Init, and the manager then
        // destroys the object.
        GameObject* coin = root->find("Coin" + std::to_string(k + 1));
        GameObject* point = start->find("StartPoint" + std::to_string(k + 1));
        if (!coin || !point || !coin->getComponent<runtime::Image>()) {
            runtime::logError("{} lacks coin or start point {}", templatePath, k + 1);
            return false;
        }
        coinArr[k] = coin->handle();
        coinImgArr[k] = runtime::Handle<runtime::Image>(coin->getComponent<runtime::Image>());
        startPosArr[k] = point->handle();
        coin->setActive(false);
    }
    GameObject* label = start->find("CoinCountTextParent");
    GameObject* text = label ? label->find("CoinCountText") : nullptr;
    if (!text || !text->getComponent<runtime::Text>()) {
        runtime::logError("{} has no amount label", templatePath);
        return false;
    }
    flyCoinTxtParent = label->handle();
    flyCoinTxt = runtime::Handle<runtime::Text>(text->getComponent<runtime::Text>());
    label->setActive(false);
    // Unlike the parts above, a missing PlayerCoin is only logged. The burst still works, but has
    // no bar of its own to fall back on.
    if (GameObject* fallback = root->find("PlayerCoin")) {
        auto* bar = fallback->getComponent<CtrDefaultShopCoinUI>();
        if (!bar) bar = fallback->addComponent<CtrDefaultShopCoinUI>();
        bar->Init();
        bar->Show(false);
        defaultBar_ = fallback->handle();
    } else {
        runtime::logError("{} has no PlayerCoin", templatePath);
    }
    (void)parent;
    root->setActive(false);
    return true;
}

CtrShopCoinUI* FlyManyCoin::fallbackBar() const {
    return defaultBar_ ? defaultBar_->getComponent<CtrDefaultShopCoinUI>() : nullptr;
}

void FlyManyCoin::SetStartPos(Vec3 position) {
    if (GameObject* s = startPosParent.get()) s->rectTransform().setPosition(position);
}

void FlyManyCoin::SetAmountVisible(bool visible) {
    if (GameObject* l = flyCoinTxtParent.get()) l->setActive(visible);
}

void FlyManyCoin::Fly(int amount, IShopCoin* bar, std::function<void()> onEnd) {
    Fly(defaultPos, amount, bar, std::move(onEnd));
}

void FlyManyCoin::Fly(Vec3 startPos, int amount, IShopCoin* bar, std::function<void()> onEnd) {
    MgrProp& props = MgrProp::Instance();
    // The shown count is read before UseCache is called for these coins. With 100 shown and an
    // amount of 50, the count runs from 100 to 150 and UseCache gets 50.
    const int start = props.GetShownCount(PropType::Coin);
    const int target = start + amount;
    // FindCoinBar takes onEnd by reference and may wrap it, so it must run before onEnd is moved
    // into the routine below.
    Target found = FindCoinBar(bar, onEnd);
    props.UseCache(PropType::Coin, target - start);
    SetStartPos(startPos);
    SingletonBase::StartRoutine(Sequence(runtime::Handle<FlyManyCoin>(this), start, target, found, std::move(onEnd)));
}

FlyManyCoin::Target FlyManyCoin::FindCoinBar(IShopCoin* bar, std::function<void()>& onEnd) {
    auto* fallback = static_cast<CtrDefaultShopCoinUI*>(fallbackBar());
    if (fallback) fallback->Show(false);
    // Bars are tried in order: the caller's, the top pop-up's, the top page's, then the template's
    // own. Only the caller's bar may be something other than a runtime object, which is why owned
    // is worked out here and is plain false in the other cases.
    if (bar) return {bar, ownerOf(bar), !ownerOf(bar)};
    if (UIManager::Exists()) {
        UIManager& ui = UIManager::Instance();
        if (auto* pop = dynamic_cast<IShopCoinHost*>(ui.GetTopPop()); pop && pop->iShopCoin())
            return {pop->iShopCoin(), ownerOf(pop->iShopCoin()), false};
        if (auto* page = dynamic_cast<IShopCoinHost*>(ui.GetTopPage()); page && page->iShopCoin()) {
            // The page's bar draws above the flying coins while they land.
            if (GameObject* go = page->ShopCoinGo()) {
                runtime::Canvas* canvas = go->getComponent<runtime::Canvas>();
                const bool added = canvas == nullptr;
                if (added) canvas = go->addComponent<runtime::Canvas>();
                const bool oldOverride = canvas->overrideSorting();
                const int oldOrder = canvas->sortingOrder();
                canvas->setOverrideSorting(true);
                canvas->setSortingOrder(3000);
                runtime::Handle<runtime::Canvas> raised(canvas);
                // The old sorting travels inside the end callback, so it is put back when the
                // burst ends. A canvas added here is destroyed, one that was already there gets
                // its two values back, and the caller's own callback runs after that.
                onEnd = [raised, added, oldOverride, oldOrder, then = std::move(onEnd)] {
                    if (runtime::Canvas* c = raised.get()) {
                        if (added) c->destroy();
                        else {
                            c->setOverrideSorting(oldOverride);
                            c->setSortingOrder(oldOrder);
                        }
                    }
                    if (then) then();
                };
            }
            return {page->iShopCoin(), ownerOf(page->iShopCoin()), false};
        }
    }
    if (fallback) {
        fallback->ShowAni();
        return {fallback, ownerOf(fallback), false};
    }
    // With no bar at all the coins fly to the burst's default position and nothing is counted up.
    return {};
}

runtime::Routine FlyManyCoin::Sequence(runtime::Handle<FlyManyCoin> self, int start, int target, Target bar,
                                       std::function<void()> onEnd) {
    // The caller's callback runs before ForceUpdate, so whatever it changes is in place when the
    // bars refresh. This also runs when the burst is already gone, so the caller still hears the
    // end.
    auto end = [onEnd = std::move(onEnd)] {
        if (onEnd) onEnd();
        // Every bar shows the total once the coins are in.
        if (MgrProp::HasInstance()) MgrProp::Instance().GetItem(PropType::Coin).ForceUpdate();
    };
    FlyManyCoin* fx = self.get();
    if (!fx) {
        end();
        co_return;
    }
    // Bursts on the same object can overlap, so this is a counter and not a flag; the object is
    // hidden only when it returns to zero.
    ++fx->flying_;
    fx->BeginFly(true);
    CoinFlyEffectBase::SetObjectActive(fx->gameObject(), true);
    IShopCoin* landing = bar.get();
    // The landing point is taken once, here. A bar that moves during the flight is not followed.
    Vec3 endPos = landing ? landing->GetTargetPos() : fx->defaultPos;

    if (runtime::Text* label = fx->flyCoinTxt.get()) {
        LocalText::SetText(label, "+" + std::to_string(target - start));
        setAlpha(label, 1.0f);
    }
    if (GameObject* labelParent = fx->flyCoinTxtParent.get()) {
        // An earlier burst may still be scaling the label. Its tween is stopped first so that the
        // pop from 0.3 to full size starts cleanly.
        runtime::tweens::kill(labelParent);
        labelParent->rectTransform().setLocalScale({0.3f, 0.3f, 1});
        labelParent->setActive(true);
        runtime::tweens::scale(*labelParent, 1.0f, 0.3f)->setEase(runtime::Ease::OutBack);
    }
    for (int k = 0; k < CoinCount; ++k)
        if (GameObject* coin = fx->coinArr[k].get()) {
            runtime::tweens::kill(coin);
            coin->setActive(false);
            // The start points are children of the parent that Fly has just moved, so copying
            // their positions brings the coins to the requested place, wherever the last burst
            // left them.
            if (GameObject* point = fx->startPosArr[k].get()) coin->rectTransform().setPosition(point->rectTransform().position());
        }
    for (std::size_t g = 0; g < coinfadeInSeq.size(); ++g) {
        for (int k : coinfadeInSeq[g]) {
            // Negative entries are empty places in a group and must not be used as an index.
            if (k < 0) continue;
            GameObject* coin = fx->coinArr[k].get();
            runtime::Image* img = fx->coinImgArr[k].get();
            if (!coin || !img) continue;
            coin->setActive(true);
            setAlpha(img, 0.0f);
            runtime::tweens::fade(*img, 1.0f, 0.1f);
        }
        if (g + 1 < coinfadeInSeq.size()) co_await runtime::seconds(0.05);
    }
    co_await runtime::seconds(0.2);

    // Shared by the landing callbacks, the count-up and the wait below. Shared pointers keep both
    // values alive for a tween that finishes after this routine has ended.
    auto arrived = std::make_shared<int>(0);
    auto counted = std::make_shared<bool>(false);
    int launched = 0;
    for (int k : coinflySeq) {
        fx = self.get();
        if (!fx) break;
        GameObject* coin = fx->coinArr[k].get();
        if (!coin) continue;
        // Counts only coins that really start, so the wait below does not expect an arrival from a
        // missing one.
        ++launched;
        runtime::Handle<GameObject> c = coin->handle();
        auto land = [c, arrived, counted, bar, start, target] {
            if (GameObject* o = c.get()) o->setActive(false);
            // The first arrival takes the counter from 0 to 1 and starts the sound and the
            // count-up; later coins only hide themselves and add to the counter.
            if (++*arrived != 1) return;
            IShopCoin* b = bar.get();
            // No bar means there is nothing to count, so the count is reported as finished at
            // once.
            if (!b) {
                *counted = true;
                return;
            }
            b->OnFirstFlyEnd(CollectAniType::Multiply);
            playSound(SoundClipNames::FlyCoinEnd);
            // The count-up is planned to last as long as launching the full set of coins takes, so
            // the number climbs while the rest are landing.
            SingletonBase::StartRoutine(countFrames(bar.owner, b, bar.owned, start, target, CoinCount * LaunchGap, counted));
        };
        // A coin first drops 40 units in 0.15 seconds and then flies to the bar in 0.45, so it
        // lands about 0.6 seconds after its launch.
        const float dropY = coin->rectTransform().position().y - 40.0f;
        runtime::tweens::moveY(*coin, dropY, 0.15f)->setEase(runtime::Ease::OutQuad).onComplete([c, endPos, land] {
            // If the coin is gone before the second half, land is called directly so that its
            // arrival still counts.
            if (GameObject* o = c.get()) runtime::tweens::move(*o, endPos, 0.45f)->setEase(runtime::Ease::InQuad).onComplete(land);
            else land();
        });
        co_await runtime::seconds(LaunchGap);
    }

    if ((fx = self.get())) {
        if (runtime::Text* label = fx->flyCoinTxt.get()) runtime::tweens::fade(*label, 0.0f, 0.2f);
        co_await runtime::seconds(0.2);
    }
    if ((fx = self.get()))
        if (GameObject* labelParent = fx->flyCoinTxtParent.get()) labelParent->setActive(false);
    // The burst ends a second after its label is gone, but input is free as soon as nothing moves
    // any more (every coin in, the count-up over): a tap on a still screen must act.
    constexpr double Settle = 1.0;
    const double settleFrom = gameTime();
    std::function<bool()> still = [arrived, counted, launched, settleFrom] {
        // With no coin launched, land does not run and counted stays false, hence the separate
        // test for zero. The time limit ends the wait even if a coin's tween is cut off and its
        // arrival is missing.
        return (*arrived >= launched && (*counted || launched == 0)) || gameTime() - settleFrom >= Settle;
    };
    co_await runtime::until(still);
    fx = self.get();
    if (fx) fx->EndFly();
    // Waits out the rest of the second: if things came to rest after 0.4, another 0.6 follows. The
    // limit at zero covers a frame that overshoots the second.
    const double left = Settle - (gameTime() - settleFrom);
    co_await runtime::seconds(std::max(0.0, left));
    if ((fx = self.get()))
        if (--fx->flying_ == 0) CoinFlyEffectBase::SetObjectActive(fx->gameObject(), false);
    end();
}

void FlyManyCoin::RaiseCoinBar() {
    GameObject* go = nullptr;
    if (UIManager::Exists())
        if (auto* page = dynamic_cast<IShopCoinHost*>(UIManager::Instance().GetTopPage()); page && page->iShopCoin())
            go = page->ShopCoinGo();
    // Without a page bar the template's own bar is raised instead, and with neither there is
    // nothing to do.
    if (!go) go = defaultBar_.get();
    if (!go) return;
    runtime::Canvas* canvas = go->getComponent<runtime::Canvas>();
    if (!canvas) canvas = go->addComponent<runtime::Canvas>();
    canvas->setOverrideSorting(true);
    canvas->setSortingOrder(3000);
    raised_ = go->handle();
}

void FlyManyCoin::LowerCoinBar() {
    if (GameObject* go = raised_.get())
        if (auto* canvas = go->getComponent<runtime::Canvas>()) canvas->destroy();
    raised_ = {};
}

// ---- MgrFlyObject ----

void MgrFlyObject::Init(std::function<void()> callback) {
    SingletonBase::Init(std::move(callback));
    runtime::Engine* engine = runtime::Engine::current();
    GameObject* canvas = engine ? engine->scene().find("UIRoot/CanvasFlyEffect") : nullptr;
    if (!canvas && engine) canvas = engine->scene().find("CanvasFlyEffect");
    if (root_) {
        // Built once; a second start-up keeps what is there.
    } else if (!canvas) {
        runtime::logError("MgrFlyObject: no CanvasFlyEffect; coins are shown without flying");
    } else if (GameObject* root = runtime::Templates::main().instantiate(RootTemplate, canvas->scene(), canvas)) {
        root_ = root->handle();
        // The garden's sun flights live under the same root.
        if (!GardenFlyObjects::Instance().gardenFlyObjectCanvas) GardenFlyObjects::Instance().AttachGardenFlyObjects(root);
        // Gives an empty handle when the template is missing or incomplete. The fly methods test
        // for that and show the coins at once.
        auto make = [&](const char* path) {
            GameObject* o = runtime::Templates::main().instantiate(path, root->scene(), root);
            if (!o) return runtime::Handle<FlyManyCoin>();
            auto* fx = o->addComponent<FlyManyCoin>();
            if (!fx->Init(path, root)) {
                o->destroy();
                return runtime::Handle<FlyManyCoin>();
            }
            return runtime::Handle<FlyManyCoin>(fx);
        };
        mid_ = make(MidTemplate);
        midResult_ = make(MidResultTemplate);
        left_ = make(LeftTemplate);
    }
    // A coin icon arriving at a bar counts it up from what it shows.
    FlyObjectIcon::countUpCoins = [](IShopCoin& bar, int count) {
        // This callback is static and can be called without a manager, so both singletons are
        // checked before use.
        if (!Exists() || !MgrProp::HasInstance()) return;
        const int shown = MgrProp::Instance().GetShownCount(PropType::Coin);
        Instance().CountUpCoins(bar, shown, shown + count);
    };
    initing = false;
    inited = true;
}

// Init stored the callback in a static member, which would otherwise outlive this manager.
MgrFlyObject::~MgrFlyObject() { FlyObjectIcon::countUpCoins = nullptr; }

bool MgrFlyObject::Flying() const {
    for (const auto* fx : {mid_.get(), midResult_.get(), left_.get()})
        if (fx && fx->Flying()) return true;
    return false;
}

namespace {
// Without a burst (no fly-effect canvas) the coins are shown at once, still exactly once.
void ShowAtOnce(int amount, const std::function<void()>& onEnd) {
    // Keeps the order of a real burst: the cache is used, the caller's callback runs, and then the
    // bars refresh.
    MgrProp::Instance().UseCache(PropType::Coin, amount);
    if (onEnd) onEnd();
    MgrProp::Instance().GetItem(PropType::Coin).ForceUpdate();
}
}  // namespace

void MgrFlyObject::FlyCoins(int amount, std::function<void()> onEnd) {
    // Passing no bar leaves the choice to FindCoinBar. onEnd is moved only in this branch, so it
    // is still whole for the other one.
    if (FlyManyCoin* fx = midResult_.get()) fx->Fly(amount, nullptr, std::move(onEnd));
    else ShowAtOnce(amount, onEnd);
}

void MgrFlyObject::FlyCoinsLeft(int amount, std::function<void()> onEnd) {
    if (FlyManyCoin* fx = left_.get()) fx->Fly(amount, nullptr, std::move(onEnd));
    else ShowAtOnce(amount, onEnd);
}

void MgrFlyObject::FlyCoinsMid(int amount, IShopCoin* bar, std::function<void()> onEnd) {
    if (FlyManyCoin* fx = mid_.get()) fx->Fly(amount, bar, std::move(onEnd));
    else ShowAtOnce(amount, onEnd);
}

void MgrFlyObject::FlyCoinsMid(Vec3 startPos, int amount, IShopCoin* bar, std::function<void()> onEnd) {
    if (FlyManyCoin* fx = mid_.get()) fx->Fly(startPos, amount, bar, std::move(onEnd));
    else ShowAtOnce(amount, onEnd);
}

void MgrFlyObject::SetFlyTextVisible(bool visible) {
    for (FlyManyCoin* fx : {mid_.get(), midResult_.get(), left_.get()})
        if (fx) fx->SetAmountVisible(visible);
    if (GardenFlyObjects::Exists()) GardenFlyObjects::Instance().ShowSunText(visible);
}

void MgrFlyObject::CountUpCoins(IShopCoin& bar, int start, int target) {
    MgrProp::Instance().UseCache(PropType::Coin, target - start);
    // A bar that is not a runtime object has no handle to watch, so the caller must keep it alive
    // until the count is over.
    runtime::Handle<runtime::Object> owner = ownerOf(&bar);
    SingletonBase::StartRoutine(countFrames(owner, &bar, !owner, start, target, CountUpSeconds));
}

FlyObjectIcon* MgrFlyObject::TakeIcon() {
    // Pooled icons may have been destroyed while idle, so dead handles are thrown away until a
    // live one turns up. A new icon is built only when none is left.
    while (!idleIcons_.empty()) {
        runtime::Handle<FlyObjectIcon> h = idleIcons_.back();
        idleIcons_.pop_back();
        if (FlyObjectIcon* icon = h.get()) {
            icon->OnOutPool();
            return icon;
        }
    }
    GameObject* root = root_.get();
    if (!root) return nullptr;
    GameObject* o = runtime::Templates::main().instantiate(IconTemplate, root->scene(), root);
    GameObject* flight = o ? o->find("Flight") : nullptr;
    GameObject* picture = flight ? flight->find("Icon") : nullptr;
    GameObject* from = o ? o->find("Start") : nullptr;
    GameObject* to = o ? o->find("End") : nullptr;
    // An incomplete template is destroyed again here, so no half-built icon stays in the scene.
    if (!picture || !from || !to || !picture->getComponent<runtime::Image>()) {
        runtime::logError("{} lacks one of its parts", IconTemplate);
        if (o) o->destroy();
        return nullptr;
    }
    auto* path = flight->addComponent<FlyObjectBeizer>();
    path->movePoint = picture->handle();
    path->startPoint = from->handle();
    path->endPoint = to->handle();
    path->originScale = 1.2f;
    path->targetScale = 0.8f;
    auto* icon = o->addComponent<FlyObjectIcon>();
    icon->flyIcon = runtime::Handle<FlyObjectBeizer>(path);
    icon->iconImg = runtime::Handle<runtime::Image>(picture->getComponent<runtime::Image>());
    icon->Init();
    return icon;
}

void MgrFlyObject::GiveIcon(FlyObjectIcon* icon) {
    if (!icon) return;
    icon->OnBackToPool();
    idleIcons_.push_back(runtime::Handle<FlyObjectIcon>(icon));
}

void MgrFlyObject::FlyIcon(Vec3 start, Vec3 end, std::vector<runtime::Handle<GameObject>> controls, FlyIconType type,
                           std::function<void()> onEnd) {
    FlyObjectIcon* icon = TakeIcon();
    if (!icon) {
        // The callback still runs when no icon can be made, so a caller that waits for it is not
        // held up.
        if (onEnd) onEnd();
        return;
    }
    runtime::Handle<FlyObjectIcon> h(icon);
    icon->FlyIcon(start, end, std::move(controls), type, [h, onEnd = std::move(onEnd)] {
        if (onEnd) onEnd();
        // The icon goes back to the pool a second after landing, not at once. The manager or the
        // icon may be gone by then, so Exists() is checked here and GiveIcon accepts null.
        WaitUtil::Instance().WaitSeconds(1.0, false, [h] {
            if (Exists()) Instance().GiveIcon(h.get());
        });
    });
}

void MgrFlyObject::FlyIconToPropertyBar(Vec3 start, Vec3 end, std::vector<runtime::Handle<GameObject>> controls,
                                        FlyIconType type, int count, std::function<void()> onEnd) {
    FlyObjectIcon* icon = TakeIcon();
    if (!icon) {
        // With no icon to land, nothing would count these coins up, so they are shown at once.
        // Other icon types get only the callback.
        if (type == FlyIconType::Coin && count > 0) ShowAtOnce(count, nullptr);
        if (onEnd) onEnd();
        return;
    }
    runtime::Handle<FlyObjectIcon> h(icon);
    icon->FlyIconToPropertyBar(start, end, std::move(controls), type, count, [h, onEnd = std::move(onEnd)] {
        if (onEnd) onEnd();
        WaitUtil::Instance().WaitSeconds(1.0, false, [h] {
            if (Exists()) Instance().GiveIcon(h.get());
        });
    });
}

// ---- FlyIconInitStep ----

void FlyIconInitStep::Init(std::function<void()> callback) {
    SingletonBase::Init(std::move(callback));
    // The callback belongs to this step and went to its own base Init, so the manager gets none.
    // The manager's Init returns with its work done, which lets this step mark itself ready
    // straight after.
    MgrFlyObject::Instance().Init(nullptr);
    initing = false;
    inited = true;
}

}  // namespace sudoku
