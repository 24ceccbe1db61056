/*
 * Flies icons along curved paths, from one marker to another, for coins, suns and sunshine.
 * FlyObjectBeizer starts the tweens of a single flight; FlyObjectIcon and GardenFlyObjects wrap it
 * in routines that block input, show the parts, wait for the landing, report it and clean up. The
 * routines time the landing by waiting for the path's interval rather than by a tween callback.
 * Each BeginFly must be matched by an EndFly, which gives input back a little later.
 */
#include "ui/animation/FlyObjects.h"

#include <string>

#include "common/LocalText.h"
#include "common/MessageCentre.h"
#include "common/MgrSound.h"
#include "play/common/WaitUtil.h"
#include "runtime/log/Log.h"
#include "runtime/template/Templates.h"
#include "runtime/tween/GraphicTweens.h"
#include "runtime/ui/graphics/CanvasGroup.h"
#include "runtime/ui/graphics/Text.h"
#include "ui/animation/SoundClipNames.h"
#include "ui/animation/TweenFactory.h"
#include "ui/framework/MgrInput.h"
#include "ui/framework/UIManager.h"

namespace sudoku {

using runtime::Vec2;
using runtime::Vec3;

namespace {
void playSound(const char* name) {
    // Without the sound manager (tools, tests) flights are silent.
    if (MgrSound::Exists()) MgrSound::Instance().PlaySound(name, false);
}
// Accepts null, so callers can pass whatever a handle yields without checking that the object
// still lives.
void show(runtime::GameObject* o, bool on) {
    if (o) o->setActive(on);
}
}  // namespace

// ---- FlyObjectBeizer ----

void FlyObjectBeizer::remapReferences(const runtime::CloneMap& map) {
    // The handles go through the clone map so that a copy moves its own object between its own
    // markers, not those it was cloned from.
    movePoint = map.remap(movePoint);
    startPoint = map.remap(startPoint);
    endPoint = map.remap(endPoint);
    for (auto& h : controlPointList) h = map.remap(h);
}

void FlyObjectBeizer::Play() { Play(nullptr); }

void FlyObjectBeizer::Play(std::function<void()> onComplete) {
    runtime::GameObject* mover = movePoint.get();
    runtime::GameObject* from = startPoint.get();
    runtime::GameObject* to = endPoint.get();
    // An incomplete path still completes at once, so a caller waiting for the callback is not left
    // hanging.
    if (!mover || !from || !to) {
        runtime::logError("fly path on {} lacks its object or markers", gameObject()->path());
        if (onComplete) onComplete();
        return;
    }
    // Markers that are gone are skipped, which only lowers the degree of the curve. Positions are
    // read once here, so moving a control marker later does not bend a flight under way.
    std::vector<Vec2> controls;
    for (const auto& marker : controlPointList)
        if (marker) controls.push_back(marker->rectTransform().position().xy());
    // Position and scale are reset before the tweens are made, because the mover may still stand
    // where its last flight left it.
    mover->rectTransform().setPosition(from->rectTransform().position());
    mover->rectTransform().setLocalScale({originScale, originScale, originScale});
    using Tweening::TweenFactory;
    auto path = TweenFactory::BezierPath2(*mover, from->rectTransform().position().xy(), to->rectTransform().position().xy(),
                                          controls, interval);
    path->SetEase(speedEase);
    // Only the path tween carries the callback. Scale and rotation run for the same interval, so
    // one completion is enough.
    if (onComplete) path->onComplete = std::move(onComplete);
    TweenFactory::Scale(*mover, {targetScale, targetScale, targetScale}, interval)->SetEase(scaleEase);
    if (isUseRotationZ) {
        const Vec3 r = mover->rectTransform().localRotation();
        // Only z is turned; x and y keep the values the object has.
        mover->rectTransform().setLocalRotation({r.x, r.y, originZRoation});
        TweenFactory::RotateZ(*mover, targetZRation, interval)->SetEase(rotaionEase);
    }
}

// ---- FlyObjectIcon ----

void FlyObjectIcon::remapReferences(const runtime::CloneMap& map) {
    flyIcon = map.remap(flyIcon);
    iconImg = map.remap(iconImg);
}

void FlyObjectIcon::OnOutPool() { gameObject()->setActive(true); }
void FlyObjectIcon::OnBackToPool() { gameObject()->setActive(false); }

void FlyObjectIcon::FlyIcon(Vec3 start, Vec3 end, std::vector<runtime::Handle<runtime::GameObject>> controlPoints,
                            FlyIconType type, std::function<void()> callback) {
    toPropertyBar = false;
    // Copied here because the next call moves the callback away.
    onComplete = callback;
    Start(start, end, std::move(controlPoints), type, std::move(callback));
}

void FlyObjectIcon::FlyIconToPropertyBar(Vec3 start, Vec3 end, std::vector<runtime::Handle<runtime::GameObject>> controlPoints,
                                         FlyIconType type, int count, std::function<void()> callback) {
    // The count and the flag are set before the routine starts, since the routine reads them on
    // arrival.
    propertyNum = count;
    toPropertyBar = true;
    Start(start, end, std::move(controlPoints), type, std::move(callback));
}

void FlyObjectIcon::Start(Vec3 start, Vec3 end, std::vector<runtime::Handle<runtime::GameObject>> controls,
                          FlyIconType type, std::function<void()> callback) {
    FlyObjectBeizer* path = flyIcon.get();
    // Without a flight the callback runs at once. Input has not been blocked yet, as that happens
    // inside the routine.
    if (!path) {
        runtime::logError("fly icon on {} has no flight", gameObject()->path());
        if (callback) callback();
        return;
    }
    if (path->startPoint) path->startPoint->rectTransform().setPosition(start);
    if (path->endPoint) path->endPoint->rectTransform().setPosition(end);
    // Replaces the control points of the previous flight; an empty list leaves a path of just
    // start and end.
    path->controlPointList = std::move(controls);
    iconType = type;
    if (runtime::Image* img = iconImg.get()) {
        // A type without a sprite of its own keeps the picture the image already has.
        if (type == FlyIconType::Coin && coinSprite) img->setSprite(coinSprite);
        if (type == FlyIconType::Sun && sunSprite) img->setSprite(sunSprite);
        if (img->sprite()) img->setNativeSize();
    }
    startRoutine(FlyRoutine(std::move(callback)));
}

void FlyObjectIcon::BeginFly() {
    MgrInput::BlockInput(true);
    // Remembers that this icon holds an input block, so that EndFly releases it once and no more.
    blocking_ = true;
    playSound(SoundClipNames::FlyStart);
}

// Reached both from the end of the routine and from onDisable; whichever comes second finds
// blocking_ cleared and does nothing. The delayed release captures nothing of the icon, so it also
// works when the icon is gone by then.
void FlyObjectIcon::EndFly() {
    if (!blocking_) return;
    blocking_ = false;
    WaitUtil::Instance().WaitSeconds(0.2, false, [] { MgrInput::BlockInput(false); });
}

// An icon hidden or returned mid-flight loses its routine; its input block must still go.
void FlyObjectIcon::onDisable() { EndFly(); }

// With an interval of 0.6 s the flight starts at 0.1 s, lands at 0.7 s, its object is hidden at
// 1.2 s and input returns at 1.4 s.
runtime::Routine FlyObjectIcon::FlyRoutine(std::function<void()> callback) {
    FlyObjectBeizer* path = flyIcon.get();
    BeginFly();
    if (runtime::Image* img = iconImg.get()) {
        // The icon is moved to the start before it is shown, so it does not flash at the place
        // where it last landed.
        if (path && path->startPoint) img->rectTransform().setPosition(path->startPoint->rectTransform().position());
        img->rectTransform().setLocalScale({1, 1, 1});
        show(img->gameObject(), true);
    }
    show(path ? path->gameObject() : nullptr, true);
    co_await runtime::seconds(0.1);
    // The flight may have been destroyed during the wait, so the pointer is taken afresh from its
    // handle.
    if ((path = flyIcon.get())) {
        path->Play();
        co_await runtime::seconds(path->interval);
    }
    playSound(SoundClipNames::FlyEnd);
    // The counter or garden hears of the arrival before the caller's callback runs.
    if (toPropertyBar) OnArriveAtPropertyBar();
    if (callback) callback();
    // The picture disappears on landing, while the flight's object stays active for another half
    // second.
    if (runtime::Image* img = iconImg.get()) show(img->gameObject(), false);
    co_await runtime::seconds(0.5);
    if (FlyObjectBeizer* p = flyIcon.get()) show(p->gameObject(), false);
    EndFly();
}

// shopCoin is a plain pointer and cannot tell whether its target lives, so the handle to the
// owning page or pop-up is kept beside it as the test.
IShopCoin* FlyObjectIcon::FindShopCoin() {
    // Kept only while its page or pop-up lives.
    if (shopCoin && shopCoinOwner_) return shopCoin;
    shopCoin = nullptr;
    shopCoinOwner_ = {};
    if (!UIManager::Exists()) return nullptr;
    UIManager& ui = UIManager::Instance();
    // The top pop-up is asked first. If there is none, or it offers no counter, the top page is
    // asked; dynamic_cast of null gives null, so neither needs its own check.
    if (auto* pop = dynamic_cast<IShopCoinHost*>(ui.GetTopPop()); pop && pop->iShopCoin()) {
        shopCoin = pop->iShopCoin();
        shopCoinOwner_ = runtime::Handle<runtime::Object>(ui.GetTopPop());
    } else if (auto* page = dynamic_cast<IShopCoinHost*>(ui.GetTopPage()); page && page->iShopCoin()) {
        shopCoin = page->iShopCoin();
        shopCoinOwner_ = runtime::Handle<runtime::Object>(ui.GetTopPage());
    }
    return shopCoin;
}

void FlyObjectIcon::OnArriveAtPropertyBar() {
    switch (iconType) {
        case FlyIconType::Sun:
            GardenMessageCentre::instanve().Broadcast(MessageId::OnFlySunShineEnd);
            GardenMessageCentre::instanve().Broadcast(MessageId::PlayHitResultBtnGardenAim);
            break;
        case FlyIconType::Coin: {
            IShopCoin* counter = FindShopCoin();
            if (!counter) {
                runtime::logError("shopCoin == null");
                break;
            }
            // The counter is told of the landing first; then the optional countUpCoins hook gets
            // the count stored by FlyIconToPropertyBar.
            counter->OnFirstFlyEnd(CollectAniType::Single);
            if (countUpCoins) countUpCoins(*counter, propertyNum);
            break;
        }
    }
}

// ---- GardenFlyObjects ----

void GardenFlyObjects::Init(std::function<void()> onDone) {
    SingletonBase::Init(std::move(onDone));
    inited = true;
}

// Instantiates the template under root and looks up the parts the flights use. It has to succeed
// before FlyGardenSun or FlySunshine can fly anything.
bool GardenFlyObjects::AttachGardenFlyObjects(runtime::GameObject* root) {
    if (!root) {
        runtime::logError("garden fly objects: no root");
        return false;
    }
    runtime::GameObject* canvas = runtime::Templates::main().instantiate(TemplatePath, root->scene(), root);
    if (!canvas) return false;
    gardenFlyObjectCanvas = canvas->handle();
    runtime::GameObject* sun = canvas->find("FlyGardenSun");
    runtime::GameObject* shine = canvas->find("FlySunshine");
    runtime::GameObject* sunImg = sun ? sun->find("Sunshine/Sunshineimg") : nullptr;
    runtime::GameObject* shineImg = shine ? shine->find("Sunshine/Sunshineimg") : nullptr;
    runtime::GameObject* textParent = shine ? shine->find("Sunshine/TextParent") : nullptr;
    runtime::GameObject* text = textParent ? textParent->find("Text") : nullptr;
    // All parts are checked before any of their handles is stored, so a failure here leaves the
    // flight handles as they were.
    if (!sun || !shine || !sunImg || !shineImg || !textParent || !text || !text->getComponent<runtime::Text>()) {
        runtime::logError("{} lacks one of its parts", TemplatePath);
        return false;
    }
    flyGardenSun = sun->handle();
    flySunshine = shine->handle();
    gardenSunImg = sunImg->handle();
    sunshineImg = shineImg->handle();
    sunTextParent = textParent->handle();
    sunText = runtime::Handle<runtime::Text>(text->getComponent<runtime::Text>());
    return true;
}

void GardenFlyObjects::SetObjectActive(runtime::GameObject* object, bool active) { show(object, active); }

void GardenFlyObjects::ShowSunText(bool visible) {
    if (sunTextParent) sunTextParent->setActive(visible);
}

void GardenFlyObjects::BeginFly(bool withSound) {
    ++flyTaskCount;
    MgrInput::BlockInput(true);
    // Flights started within a second of each other share one start sound. The timer looks the
    // singleton up again, as it may be gone when the second is over.
    if (withSound && !justPlayedFlyStartSound) {
        justPlayedFlyStartSound = true;
        WaitUtil::Instance().WaitSeconds(1.0, false, [] {
            if (GardenFlyObjects::Exists()) GardenFlyObjects::Instance().justPlayedFlyStartSound = false;
        });
        playSound(SoundClipNames::FlyStart);
    }
}

void GardenFlyObjects::EndFly() {
    // The count falls only if the singleton still exists, but input is released either way, so a
    // scene that goes away mid-flight does not keep it blocked.
    WaitUtil::Instance().WaitSeconds(0.2, false, [] {
        if (GardenFlyObjects::Exists()) --GardenFlyObjects::Instance().flyTaskCount;
        MgrInput::BlockInput(false);
    });
}

// Reports and completes at once when nothing is attached; otherwise it moves the EndPoint marker
// to the target before the routine starts the path.
void GardenFlyObjects::FlyGardenSun(Vec2 end, std::function<void()> onComplete) {
    if (!flyGardenSun) {
        runtime::logError("garden sun flight before the garden fly objects are attached");
        if (onComplete) onComplete();
        return;
    }
    if (runtime::GameObject* marker = flyGardenSun->find("EndPoint")) marker->rectTransform().setPosition({end.x, end.y, 0});
    StartRoutine(GardenSunRoutine(std::move(onComplete)));
}

void GardenFlyObjects::FlySunshine(float delay, std::function<void()> onComplete, std::function<void()>, bool withSound,
                                   int count) {
    if (!flySunshine || !sunText) {
        runtime::logError("sunshine flight before the garden fly objects are attached");
        if (onComplete) onComplete();
        return;
    }
    // The label is written before the routine shows it: a count of 5 reads "+5".
    LocalText::SetText(sunText.get(), "+" + std::to_string(count));
    StartRoutine(SunshineRoutine(delay, std::move(onComplete), withSound));
}

// Runs like FlyObjectIcon's routine: 0.1 s pause, flight, landing sound and callback, then half a
// second before the root is hidden.
runtime::Routine GardenFlyObjects::GardenSunRoutine(std::function<void()> onComplete) {
    BeginFly(true);
    runtime::GameObject* root = flyGardenSun.get();
    runtime::GameObject* mover = root ? root->find("Sunshine") : nullptr;
    if (runtime::GameObject* start = root ? root->find("StartPoint") : nullptr; mover && start) {
        // Local positions are used because the mover and StartPoint are both looked up under the
        // same root.
        mover->rectTransform().setLocalPosition(start->rectTransform().localPosition());
        mover->rectTransform().setLocalScale({1, 1, 1});
    }
    show(root, true);
    show(gardenSunImg.get(), true);
    co_await runtime::seconds(0.1);
    FlyObjectBeizer* path = mover ? mover->getComponent<FlyObjectBeizer>() : nullptr;
    if (path) {
        path->Play();
        co_await runtime::seconds(path->interval);
    }
    playSound(SoundClipNames::FlyEnd);
    if (onComplete) onComplete();
    show(gardenSunImg.get(), false);
    co_await runtime::seconds(0.5);
    show(flyGardenSun.get(), false);
    EndFly();
}

runtime::Routine GardenFlyObjects::SunshineRoutine(float delay, std::function<void()> onComplete, bool withSound) {
    BeginFly(withSound);
    runtime::GameObject* root = flySunshine.get();
    runtime::GameObject* mover = root ? root->find("Sunshine") : nullptr;
    if (mover) {
        if (auto* group = mover->getComponent<runtime::CanvasGroup>()) group->setAlpha(0);
        if (runtime::GameObject* start = root->find("StartPoint"))
            mover->rectTransform().setLocalPosition(start->rectTransform().localPosition());
        mover->rectTransform().setLocalScale({1, 1, 1});
    }
    if (runtime::Text* text = sunText.get()) {
        text->rectTransform().setLocalScale({0.3f, 0.3f, 0});
        // The previous flight faded the text to 0, so its alpha has to be restored before it is
        // shown again.
        text->setAlpha(1);
        show(text->gameObject(), true);
        ShowSunText(true);
        // The text pops up from 0.3 to full size, passing it slightly on the way because of
        // OutBack.
        runtime::tweens::scale(*text->gameObject(), runtime::Vec3{1, 1, 1}, 0.3f)->setEase(runtime::Ease::OutBack);
    }
    show(root, true);
    show(sunshineImg.get(), true);
    // The sunshine waits here while the text can be read; a delay of 0 still leaves the 0.1 s
    // pause.
    co_await runtime::seconds(delay + 0.1);
    FlyObjectBeizer* path = mover ? mover->getComponent<FlyObjectBeizer>() : nullptr;
    if (path) path->Play();
    if (runtime::Text* text = sunText.get()) {
        // The text fades out as the flight begins, and its parent is hidden only after the fade,
        // so it does not vanish abruptly.
        runtime::tweens::fade(*text, 0.0f, 0.2f)->onComplete([] {
            if (GardenFlyObjects::Exists()) GardenFlyObjects::Instance().ShowSunText(false);
        });
    }
    if (path) co_await runtime::seconds(path->interval);
    // The broadcasts go out even when there was no path to fly, so listeners waiting for the end
    // of the flight are still told, and before onComplete runs.
    GardenMessageCentre::instanve().Broadcast(MessageId::OnFlySunShineEnd);
    GardenMessageCentre::instanve().Broadcast(MessageId::PlayHitResultBtnGardenAim);
    if (withSound) playSound(SoundClipNames::FlyEnd);
    if (onComplete) onComplete();
    show(sunshineImg.get(), false);
    co_await runtime::seconds(0.5);
    show(flySunshine.get(), false);
    // Comes last, after the root is hidden, so input stays blocked for the whole flight and the
    // 0.2 s after it.
    EndFly();
}

}  // namespace sudoku
