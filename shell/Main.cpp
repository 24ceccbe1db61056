/*
 * Takes the game from an empty scene to its first page, then drives each frame. awake() first
 * secures the store, input and interface root, since the privacy flags and interface handles are
 * read from them, and then fills the start-up queue. The queue's complete actions start two
 * routines: one sets inited_, which opens update() and lateUpdate(), the other opens the first
 * page. Optional steps are StartupSteps hooks, tested before the call and skipped when unset. The
 * inited flag, the clock values and the interface handles are static and outlive the object, so
 * onDestroy() clears the flag and the handles.
 */
#include "shell/Main.h"

#include <utility>

#include "analytics/AnalyticsLogger.h"
#include "common/MgrSound.h"
#include "net/MgrAnalyticsDot.h"
#include "net/MgrNetworkTime.h"
#include "platform/MgrUMP.h"
#include "play/hints/BoardHints.h"
#include "play/page/PageCorePlay.h"
#include "play/services/MgrConfList.h"
#include "play/services/MgrGameConfig.h"
#include "play/services/MgrSaveGame.h"
#include "play/services/MgrSetting.h"
#include "play/start/MgrGuide.h"
#include "runtime/core/Engine.h"
#include "runtime/core/GameObject.h"
#include "runtime/input/EventSystem.h"
#include "runtime/input/GraphicRaycaster.h"
#include "runtime/io/DataPaths.h"
#include "runtime/log/Log.h"
#include "runtime/store/KeyValueStore.h"
#include "runtime/template/Templates.h"
#include "screen/ScreenAdapter.h"
#include "shell/AdvertisingId.h"
#include "shell/AppConfigFetcher.h"
#include "shell/DataCleanRequest.h"
#include "shell/FirstEventLog.h"
#include "shell/FocusTracker.h"
#include "shell/InitQueue.h"
#include "play/start/AroundGame.h"
#include "play/start/TutorialStart.h"
#include "shell/LandedServices.h"
#include "shell/LocalNotifier.h"
#include "shell/LoginTracker.h"
#include "shell/PlayerUtils.h"
#include "shell/PrivacyConsent.h"
#include "shell/SdkBootstrap.h"
#include "shell/ServicesBootstrap.h"
#include "shell/ShellAnalytics.h"
#include "shell/StartupSteps.h"
#include "ui/framework/AppEvents.h"
#include "ui/framework/MgrInput.h"
#include "ui/framework/PuzzleGamePool.h"
#include "ui/framework/SingletonBase.h"
#include "ui/framework/UIManager.h"
#include "ui/language/BehavApplyLanguage.h"
#include "ui/language/LanguageManager.h"
#include "ui/pages/PageLoading.h"
#include "ui/pages/PageMain.h"
#include "ui/theme/GameComponents.h"

namespace sudoku {

namespace {
void firstEvent(const char* event, const char* key) {
    if (StartupSteps::logFirstEvent) StartupSteps::logFirstEvent(event, key);
}
}  // namespace

Main* Main::Create(runtime::Engine& engine) {
    return engine.scene().createObject(ObjectName)->addComponent<Main>();
}

runtime::GameObject* Main::UIRoot() { return uiRoot_.get(); }
runtime::GameObject* Main::ADLoadingUI() { return adLoading_.get(); }

// No cover, as before awake() has looked it up or after onDestroy() has emptied the handle, counts
// as not showing.
bool Main::ADLoadingActiveSelf() {
    runtime::GameObject* cover = adLoading_.get();
    return cover && cover->activeSelf();
}

InitQueue* Main::Queue() const { return queue_.get(); }

// The ad SDKs start inside the callback because they need the answer; the rewarded ad manager is
// created outside it and does not depend on what the player chose.
void Main::InitADrequest() {
    platform::MgrUMP::Instance().RequestUMP([](bool consent) {
        if (StartupSteps::startAdSdks) StartupSteps::startAdSdks(consent);
    });
    if (StartupSteps::createRewardedAdManager) StartupSteps::createRewardedAdManager();
}

// Makes only what is not there yet, so a store, event system or "UIRoot" set up beforehand is
// kept. What is made here goes into the own... members, and onDestroy() detaches just those.
void Main::EnsureEngineServices() {
    runtime::Engine& e = engine();
    // Templates may name game components (theme items, text effects): known before the first.
    RegisterGameComponents();
    if (!runtime::KeyValueStore::current()) {
        ownStore_ = std::make_unique<runtime::KeyValueStore>(
            runtime::KeyValueStore::fileIn(runtime::DataPaths::current().persistentFolder()));
        ownStore_->attachTo(e);
    }
    // The host reads the window's events into the input queue; this turns them into taps.
    if (!runtime::EventSystem::current()) {
        ownEvents_ = std::make_unique<runtime::EventSystem>(runtime::InputQueue::main());
        ownEvents_->attach(e);
        raycast_ = std::make_unique<runtime::GraphicRaycast>(e.scene());
        // The event system gets a bare pointer while raycast_ keeps the ownership, so onDestroy()
        // must take it out again before the raycaster is freed.
        ownEvents_->addRaycaster(raycast_.get());
    }
    if (!e.scene().find("UIRoot")) {
        if (runtime::GameObject* root = runtime::Templates::main().instantiate("UI/UIRoot", e.scene())) {
            // Later lookups, in awake() too, go by this name, so the new object must carry it
            // whatever the template calls its root.
            root->setName("UIRoot");
            ownRoot_ = true;
        }
    }
}

void Main::awake() {
    // Static, so it may still be true from an earlier Main; update() must stay shut until this
    // start-up has finished.
    inited_ = false;
    lastDateTime_ = runtime::Clock::localNow();
    holdGuard_ = MgrInput::WatchHolds(engine());
    // Must come before the privacy flags are read: with no current store they read as 0, and a
    // player who had agreed would count as not having agreed.
    EnsureEngineServices();
    WireLandedServices();
    AroundGame::Wire(engine().scene().find("UIRoot"));
    TutorialStart::Wire();

    PrivacyConsent& privacy = PrivacyConsent::Instance();
    privacy.Init();
    // Taken once and used for the permission request, the user id and the ad request below. An
    // agreement given later on the loading page does not change what this run of awake() decides.
    const bool agreed = privacy.IsAgreed();
    if (!agreed && CtrNotification::IsAndroid13OrNewer()) CtrNotification::RequestPermissionIfNeeded();
    LoginTracker::Instance().Init();
    PuzzleGamePool::InitPools();
    if (StartupSteps::initAdIntervalConfig) StartupSteps::initAdIntervalConfig();
    if (!agreed && StartupSteps::ensureUserGuid) StartupSteps::ensureUserGuid();
    firstEvent("FOA", "KEY_LOG_SUCCESS_FIRST_OPEN");

    // The root can be missing when its template could not be made; both handles are then left
    // empty.
    runtime::GameObject* root = engine().scene().find("UIRoot");
    uiRoot_ = root ? root->handle() : runtime::Handle<runtime::GameObject>();
    runtime::GameObject* cover = root ? root->findChild("adloading") : nullptr;
    adLoading_ = cover ? cover->handle() : runtime::Handle<runtime::GameObject>();
    ScreenAdapter::ApplyScreenAdaptation(root);

    InitQueue* queue = gameObject()->addComponent<InitQueue>();
    queue_ = runtime::Handle<InitQueue>(queue);
    MgrSetting::Instance().LoadTheme();
    MgrSetting::Instance().BindToInterface();
    UIManager& ui = UIManager::Instance();
    ui.SetMainPage<PageMain>();
    // The play page is built while the loading page shows, so the first game opens at once.
    PageCorePlay::Register();
    WireBoardHints();
    ui.PrepareAtInit<PageCorePlay>();
    // The loading page receives the queue while it is still empty. It is the same object that
    // FillQueue() fills further down, so the members must be added to this queue and not to a new
    // one.
    ui.OpenUI<PageLoading>(UIParam(queue));

    if (StartupSteps::syncNetworkClock) StartupSteps::syncNetworkClock();
    if (StartupSteps::requestAdvertisingId) StartupSteps::requestAdvertisingId();
    if (agreed) InitADrequest();
    if (StartupSteps::recordRegisterTime) StartupSteps::recordRegisterTime();
    engine().time().setTargetFrameRate(INIT_FRAME);
    LocalNotifier::Instance().Init();
    if (StartupSteps::initSound) StartupSteps::initSound();

    FillQueue(*queue);
    queue->PushCompleteAction([this] { startRoutine(StartRoutineA(this)); },
                              [this] { startRoutine(StartRoutineB(this)); });
    if (StartupSteps::loadAttributionTokens) StartupSteps::loadAttributionTokens();
}

// Adds the members in the order of the calls below, whatever order extraMembers has: a Garden
// member listed first there is still added last. Members sharing a slot keep their order in the
// list, and one without a make function is passed over. A new Slot value needs its own extras()
// call here, or its members are never added.
void Main::FillQueue(InitQueue& queue) {
    using Slot = StartupSteps::Slot;
    auto extras = [&](Slot slot) {
        for (const auto& member : StartupSteps::extraMembers)
            if (member.slot == slot && member.make) queue.AddMember(member.make());
    };
    extras(Slot::ConfigList);   // local configuration list
    extras(Slot::ServerList);   // remote configuration
    queue.AddMember(&ServicesBootstrap::Instance());
    extras(Slot::Services);
    extras(Slot::FlyIcons);
    extras(Slot::Language);     // languages
    extras(Slot::Activity);     // activity configuration
    queue.AddMember(&UIManager::Instance());
    extras(Slot::Interface);
    extras(Slot::AppConfig);    // remote app configuration
    extras(Slot::Garden);
}

runtime::Routine Main::StartRoutineA(Main* self) {
    // Loading ran at INIT_FRAME (90); play goes on at TARGET_FRAME (60).
    self->engine().time().setTargetFrameRate(TARGET_FRAME);
    ShellAnalytics::LogEvent("G_CS");
    firstEvent("FAP", "KEY_LOG_SUCCESS_AGREE_POLICY");
    SdkBootstrap::Instance().Init(nullptr);
    DataCleanRequest::ResendPending();
    co_await runtime::nextFrame();
    // Set last, one frame after the SDK start, because from here on update() and lateUpdate() tick
    // the singletons.
    inited_ = true;
}

runtime::Routine Main::StartRoutineB(Main*) {
    co_await runtime::nextFrame();
    // Taken afresh, so that a midnight passed while loading is not reported by update() as a day
    // change during play.
    lastDateTime_ = runtime::Clock::localNow();
    AppEvents::GameStart.raise();
    const MgrGuide& guide = MgrGuide::Instance();
    OpenFirstPage(ChooseFirstPage(guide.GUIDE_SELECTED(), guide.GUIDE_PASS_STEP1()));
    // The store has logged why; the player hears it once, before playing for nothing. A saved
    // state that could not be read is said first: the player would otherwise find everything
    // gone without a word, and may want the file that was kept.
    if (const runtime::KeyValueStore* store = runtime::KeyValueStore::current(); store && store->setAside()) {
        std::string text = BehavApplyLanguage::Translate("Your saved progress could not be read. The damaged file was kept as {0}.");
        // The 3 is the length of "{0}". A translation without the placeholder is shown as it is,
        // without the file name.
        if (const auto at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, store->setAside()->string());
        PlayerUtils::DoToast(text, 1);
    } else if (store && !store->isPersistent()) {
        PlayerUtils::DoToast(BehavApplyLanguage::Translate("Your progress cannot be saved on this device."), 1);
    }
    AppEvents::OnColdBoot.raise();
}

// The question comes before everything else: with guideSelected false the second flag is not
// looked at, so (false, true) still gives TutorialWithQuestion.
FirstPage Main::ChooseFirstPage(bool guideSelected, bool guidePassStep1) {
    if (!guideSelected) return FirstPage::TutorialWithQuestion;
    if (guidePassStep1) return FirstPage::MainPage;
    return FirstPage::TutorialSteps;
}

void Main::OpenFirstPage(FirstPage page) {
    if (page != FirstPage::MainPage) {
        if (StartupSteps::startTutorial) {
            // This flag alone tells the two tutorial starts apart: true for TutorialWithQuestion,
            // false for TutorialSteps.
            StartupSteps::startTutorial(page == FirstPage::TutorialWithQuestion);
            return;
        }
        runtime::logInfo("start-up: the tutorial game is not available in this build; the main page comes first");
    }
    UIManager::Instance().OpenPage<PageMain>(UIParam(), true, false, true, nullptr);
}

// Called every frame, so toldStoreRefuses_ keeps the message from repeating: a hundred refused
// frames give one toast, and only an Ok state in between allows another. A change from one kind of
// refusal to the other stays silent. Having no store at all counts as Ok here.
void Main::WatchStoreWrites() {
    const runtime::KeyValueStore* store = runtime::KeyValueStore::current();
    const auto state = store ? store->writeState() : runtime::KeyValueStore::WriteState::Ok;
    if (state == runtime::KeyValueStore::WriteState::Ok) {
        toldStoreRefuses_ = false;
        return;
    }
    if (toldStoreRefuses_) return;
    toldStoreRefuses_ = true;
    // The changes stay in memory and are written as soon as the store takes them again.
    PlayerUtils::DoToast(BehavApplyLanguage::Translate(state == runtime::KeyValueStore::WriteState::NoSpace
                                                           ? "Your progress cannot be saved until space is freed on this device."
                                                           : "Your progress cannot be saved on this device."),
                         1);
}

void Main::update() {
    if (!inited_) return;
    WatchStoreWrites();
    // Stored before the tick, so singletons that read DeltaTime() get this frame's value.
    deltaTime_ = static_cast<float>(engine().time().deltaTime());
    SingletonBase::TickAll();
    const runtime::DateTime now = runtime::Clock::localNow();
    if (!now.sameDate(lastDateTime_)) {
        // Raised before lastDateTime_ moves on, so a listener can still read the old day from
        // Last_DateTime(). The test is for a different date, not a later one: three days away give
        // one event, and so does a clock set back to yesterday.
        AppEvents::CrossDay.raise();
        lastDateTime_ = now;
    }
    // The day changes at local midnight, input or not.
    const double intoDay = now.hour * 3600.0 + now.minute * 60.0 + now.second + now.millisecond / 1000.0;
    // Asks for a frame just past midnight even if nothing else happens. At 23:59:30, intoDay is
    // 86370 and the request is for 30.05 seconds; the extra 0.05 keeps the frame from landing a
    // moment before the date changes.
    engine().wakeWithin(86400.0 - intoDay + 0.05);
}

void Main::lateUpdate() {
    if (inited_) SingletonBase::LateTickAll();
}

// Not held back by inited_, so listeners can be called while the game is still loading. On return
// BeforeGameEnter comes ahead of GameEnter, for work that must be done before the other listeners
// run.
void Main::onApplicationPause(bool paused) {
    if (paused) {
        AppEvents::GameExit.raise();
        FocusTracker::Instance().OnLeave();
        if (StartupSteps::retryFirstEvents) StartupSteps::retryFirstEvents();
    } else {
        AppEvents::BeforeGameEnter.raise();
        AppEvents::GameEnter.raise();
        FocusTracker::Instance().OnEnter();
    }
    if (StartupSteps::adPauseNotice) StartupSteps::adPauseNotice(paused);
}

void Main::onApplicationQuit() { AppEvents::GameQuit.raise(); }

void Main::onDestroy() {
    inited_ = false;
    // Zero means no hook; the exchange leaves zero behind, so the hook is removed only once.
    if (holdGuard_) engine().removeFrameHook(std::exchange(holdGuard_, 0));
    uiRoot_ = {};
    adLoading_ = {};
    if (ownEvents_) {
        // raycast_ is declared after ownEvents_ and therefore destroyed first; without this line
        // the event system would hold a dangling pointer for that time.
        ownEvents_->removeRaycaster(raycast_.get());
        ownEvents_->detach();
    }
    if (ownStore_) ownStore_->detach();
}

}  // namespace sudoku
