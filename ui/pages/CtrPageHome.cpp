/*
 * Looks up the home panel's buttons and hosted controls by path, routes their taps and keeps the
 * two lower buttons in step with the saved game. InitUI does the lookup once, subscribes to the
 * app-wide home events and sets inited last. Show raises the enter event, and the page's own
 * subscription to it refreshes Continue, so there is no direct call between the two. What the
 * panel may lack is held in handles and read through getters that can return null, which is why
 * the methods test for null before use. The subscription ends in onDestroy.
 */
#include "ui/pages/CtrPageHome.h"

#include "analytics/AnalyticsLogger.h"
#include "daily/CtrDailyBtn.h"
#include "daily/CtrDailyTask.h"
#include "daily/CtrPageDaily.h"
#include "daily/CtrPuzzleActiBtn.h"
#include "daily/PageCupRoom.h"
#include "daily/PopQueue.h"
#include "engine/puzzle/BoardText.h"
#include "garden/CtrGardenBtn.h"
#include "play/debug/DebugLog.h"
#include "play/model/SudokuGame.h"
#include "play/services/GameManager.h"
#include "play/services/MgrSaveGame.h"
#include "play/start/MgrRecommend.h"
#include "runtime/anim/Animation.h"
#include "runtime/core/GameObject.h"
#include "runtime/event/Delegate.h"
#include "runtime/log/Log.h"
#include "runtime/ui/graphics/Graphic.h"
#include "runtime/ui/graphics/Text.h"
#include "store/CtrShopCoinUI.h"
#include "store/CtrTurnPlateButton.h"
#include "ui/framework/AppEvents.h"
#include "ui/framework/MgrInput.h"
#include "ui/framework/UIManager.h"
#include "ui/language/BehavApplyLanguage.h"
#include "ui/language/LanguageManager.h"
#include "ui/pages/HomeLinks.h"
#include "ui/pages/PageMain.h"
#include "ui/pages/PageSetting.h"
#include "ui/pages/UITheme.h"
#include "ui/theme/ThemeColors.h"

namespace sudoku {

using runtime::GameObject;

namespace {

constexpr const char* NewGameClip = "btnrecieve";

// A null root is logged like a missing child and yields null. Without Center, InitUI therefore
// logs four lines: Center itself, then DailyChallenge, ActivityBtn and DailyTask.
GameObject* findOrLog(GameObject* root, const char* path) {
    GameObject* o = root ? root->find(path) : nullptr;
    if (!o) runtime::logError("CtrPageHome: no {}", path);
    return o;
}

// A null object becomes an empty handle, so a failed lookup can be stored directly and later reads
// as null.
runtime::Handle<GameObject> handleOf(GameObject* o) { return o ? o->handle() : runtime::Handle<GameObject>(); }

// Reuses a component that is already on the object, and passes a null object through as null, so a
// caller can look up, attach and test in one condition.
template <typename T>
T* getOrAdd(GameObject* o) {
    if (!o) return nullptr;
    T* c = o->getComponent<T>();
    return c ? c : o->addComponent<T>();
}

// The state arrives as a plain int, so a value outside the enum is possible; it falls out of the
// switch and is named "Unknown".
const char* SaveStateName(int state) {
    switch (static_cast<SaveState>(state)) {
        case SaveState::UnStart: return "UnStart";
        case SaveState::UnComplete_Normal: return "UnComplete_Normal";
        case SaveState::UnComplete_Fail: return "UnComplete_Fail";
        case SaveState::Complete: return "Complete";
        case SaveState::Complete_UnComplete_Normal: return "Complete_UnComplete_Normal";
        case SaveState::Complete_UnComplete_Fail: return "Complete_UnComplete_Fail";
    }
    return "Unknown";
}

// The game's identity for analytics: its id, source, board, difficulty and, for ordinary 9x9
// games, the difficulty group.
void LogGameEvent(const std::string& name, const SudokuGame& game) {
    // Games outside that group still send diffGroup, with the value 0.
    const bool grouped = game.BoardType() == SudokuType::Nine && game.SourceID() == PuzzleSource::Ordinary;
    AnalyticsLogger::LogEvent(name, {{"id", static_cast<int>(game.Id())},
                                     {"source", static_cast<int>(game.SourceID())},
                                     {"type", static_cast<int>(game.BoardType())},
                                     {"diff", static_cast<int>(game.DiffID())},
                                     {"diffGroup", grouped ? MgrRecommend::GroupOfId(game.Id()) : 0}});
}

// The table's own alpha is replaced, not scaled: with the default of 1 the graphic becomes opaque
// whatever alpha the entry has. A missing object or one without a Graphic is skipped.
void tint(GameObject* o, const ThemeColorArray& entry, ThemeId theme, float alpha = 1.0f) {
    if (!o) return;
    if (auto* g = o->getComponent<runtime::Graphic>()) {
        runtime::Color c = ThemeColors::Get(entry, theme);
        c.a = alpha;
        g->setColor(c);
    }
}

}  // namespace

void CtrPageHome::Init(PageMain* main, GameObject* page, GameObject* toggle) {
    PageMainBase::Init(main, page, toggle);
    // The result is dropped on purpose: the call makes sure the queue has been asked for by the
    // time the page is initialised. OnEnterHomePageAni starts it later.
    PopQueue::Instance();
}

std::string CtrPageHome::ContinueStateText(const SaveData& save) {
    // Only 9x9 games are chosen by difficulty; the other boards name themselves, as on the play
    // page.
    std::string kind;
    switch (static_cast<SudokuType>(save.typeID)) {
        case SudokuType::Sixteen: kind = "16\u00d716"; break;
        case SudokuType::Six: kind = "6\u00d76"; break;
        // The default also takes type ids that match no case, so those are named by difficulty.
        // The result is a key for Translate, as are the two board names; a 6x6 game played for a
        // while reads as the board name, two spaces and the time.
        default: kind = DifficultyName(static_cast<Difficulty>(save.diffID)); break;
    }
    return BehavApplyLanguage::Translate(kind) + "  " + save.time.ToTimeString();
}

// A second call does nothing. When the page object is missing, inited stays false, so a later call
// can try again. Other missing parts are logged and left out while the rest is still set up.
void CtrPageHome::InitUI() {
    if (inited) return;
    GameObject* root = page();
    if (!root) {
        runtime::logError("CtrPageHome: no page object");
        return;
    }
    settingBtn_ = handleOf(findOrLog(root, "Top/setting"));
    rewardBtn_ = handleOf(findOrLog(root, "Top/reward"));
    themeBtn_ = handleOf(findOrLog(root, "Top/theme"));
    shopCoinGo = handleOf(findOrLog(root, "Top/PlayerCoinAdd"));
    shopCoin_ = runtime::Handle<CtrShopCoinWithAdd>(getOrAdd<CtrShopCoinWithAdd>(shopCoinGo.get()));

    btnContinue_ = handleOf(findOrLog(root, "Bottom/ContinueBtn"));
    newGameBtn_ = handleOf(findOrLog(root, "Bottom/NewGameBtn"));
    // Must be read before LayoutBottomButtons first runs, at the end of this method. Read
    // afterwards, it could record Continue's place as New Game's own, and New Game would then
    // never go back below it.
    if (GameObject* newGame = newGameBtn()) newGameUnderContinue_ = newGame->rectTransform().anchoredPosition();

    GameObject* center = findOrLog(root, "Center");
    dailyChallengeBtn_ = handleOf(findOrLog(center, "DailyChallenge"));
    activityBtn_ = handleOf(findOrLog(center, "ActivityBtn"));
    GameObject* dailyTask = findOrLog(center, "DailyTask");

    if (center) {
        // The controller sits on Center, not on DailyTask; that object is handed to Init and is
        // null when its lookup failed.
        ctrDailyTask_ = runtime::Handle<CtrDailyTask>(getOrAdd<CtrDailyTask>(center));
        ctrDailyTask_->Init(dailyTask, this);
    }
    // With the button missing, getOrAdd gives null, the block is skipped and ctrDailyBtn() stays
    // null, which SetTheme allows for. The activity button and the wheel follow the same pattern.
    if (CtrDailyBtn* daily = getOrAdd<CtrDailyBtn>(dailyChallengeBtn())) {
        ctrDailyBtn_ = runtime::Handle<CtrDailyBtn>(daily);
        daily->Init();
    }
    if (CtrPuzzleActiBtn* acti = getOrAdd<CtrPuzzleActiBtn>(activityBtn())) {
        ctrActiBtn_ = runtime::Handle<CtrPuzzleActiBtn>(acti);
        acti->Init();
    }

    if (CtrTurnPlateButton* wheel = getOrAdd<CtrTurnPlateButton>(findOrLog(root, "Top/ShowTurnPlateButton"))) {
        ctrTurnPlateButton_ = runtime::Handle<CtrTurnPlateButton>(wheel);
        wheel->InitUI();
    }
    if (CtrShopCoinWithAdd* coin = shopCoin_.get()) coin->Init();
    // No handle is kept for the garden control; SetTheme finds its card again by path.
    if (GameObject* garden = findOrLog(root, "Top/GardenBtn")) getOrAdd<CtrGardenBtn>(garden)->Init(garden);

    if (GameObject* cont = btnContinue())
        if (GameObject* state = cont->find("State")) continueStateText_ = runtime::Handle<runtime::Text>(state->getComponent<runtime::Text>());

    // The click callbacks hold a handle instead of a bare this, because the button's input object
    // may still call them when the page is gone. The handle is resolved at the moment of the tap,
    // and an empty one makes the tap do nothing.
    runtime::Handle<CtrPageHome> self(this);
    auto wire = [self](GameObject* button, void (CtrPageHome::*click)()) {
        if (!button) return;
        MgrInputForClick::Get(button)->onClick = [self, click](GameObject*) {
            if (CtrPageHome* live = self.get()) (live->*click)();
        };
    };
    wire(btnContinue(), &CtrPageHome::OnContinueClick);
    wire(newGameBtn(), &CtrPageHome::OnNewGameClick);
    wire(dailyChallengeBtn(), &CtrPageHome::OnDailyChallengeClick);
    Subscribe(true);
    wire(settingBtn(), &CtrPageHome::OnSettingClick);
    wire(rewardBtn(), &CtrPageHome::OnRewardClick);
    wire(themeBtn(), &CtrPageHome::OnThemeClick);
    LayoutBottomButtons();
    inited = true;
}

// The flag keeps one registration at most, and makes a removal without an earlier add a no-op.
// Removal passes newly built delegates, so both branches must go on using the same object and
// methods for the events to find a match.
void CtrPageHome::Subscribe(bool on) {
    if (on == subscribed_) return;
    const auto enter = runtime::Delegate<void()>::bind(this, &CtrPageHome::OnEnterHomePage);
    const auto ani = runtime::Delegate<void()>(&CtrPageHome::OnEnterHomePageAni);
    if (on) {
        AppEvents::OnEnterHomePage.add(enter);
        AppEvents::OnEnterHomePageAni.add(ani);
    } else {
        AppEvents::OnEnterHomePage.remove(enter);
        AppEvents::OnEnterHomePageAni.remove(ani);
    }
    subscribed_ = on;
}

// The enter delegate is bound to this page, so it has to leave the event before the page goes. If
// InitUI never subscribed, the guard in Subscribe makes this harmless.
void CtrPageHome::onDestroy() { Subscribe(false); }

void CtrPageHome::OnEnterHomePage() {
    DebugLog::WriteTrace("OnEnterHomePage");
    RefreshContinueButton();
}

// Whatever waits to be shown on the home page starts once the page has fully appeared.
void CtrPageHome::OnEnterHomePageAni() { PopQueue::Instance().StartRun(); }

// A theme that arrives before InitUI has finished is dropped, not remembered, so it has to be
// applied again afterwards.
void CtrPageHome::SetTheme(ThemeId theme) {
    if (!inited) return;
    const ThemeColors& t = ThemeColors::Table();
    GameObject* root = page();
    tint(root ? root->find("Top/Title") : nullptr, t.gameTitle, theme);
    tint(root ? root->find("Top/Subtitle") : nullptr, t.DC_Title, theme);
    for (GameObject* button : {settingBtn(), rewardBtn(), themeBtn()}) {
        if (!button) continue;
        tint(button->find("Image"), t.top3Icon, theme);
        tint(button, t.settingItemBG, theme);
    }
    // The garden entrance is a card like the buttons beside it.
    tint(root ? root->find("Top/GardenBtn") : nullptr, t.settingItemBG, theme);
    if (CtrDailyBtn* daily = ctrDailyBtn()) daily->SetTheme(theme);
    if (CtrPuzzleActiBtn* acti = ctrActiBtn()) acti->SetTheme(theme);
    if (CtrDailyTask* task = ctrDailyTask()) task->SetTheme(theme);
    if (CtrTurnPlateButton* wheel = ctrTurnPlateButton()) wheel->SetTheme(theme);
    if (CtrShopCoinWithAdd* coin = shopCoin_.get()) coin->SetTheme(theme);
    if (GameObject* cont = btnContinue()) {
        tint(cont, t.tabSelected, theme);
        tint(cont->find("Text"), t.ContinueTxt, theme);
        // Half opacity sets the state line back against the button's main text.
        tint(cont->find("State"), t.ContinueStateTxt, theme, 0.5f);
    }
    if (GameObject* newGame = newGameBtn()) {
        tint(newGame, t.settingItemBG, theme);
        tint(newGame->find("Frame"), t.NewGameTxt, theme);
        tint(newGame->find("Text"), t.NewGameTxt, theme);
    }
}

// The event is raised after the base class has shown the page. If InitUI has not subscribed yet,
// Continue is not refreshed by this call. The wheel's OnAppear is paired with OnDisappear in Hide.
void CtrPageHome::Show(const UIParam& param) {
    PageMainBase::Show(param);
    AppEvents::OnEnterHomePage.raise();
    if (CtrTurnPlateButton* wheel = ctrTurnPlateButton()) wheel->OnAppear();
}

void CtrPageHome::Hide() {
    PageMainBase::Hide();
    if (CtrTurnPlateButton* wheel = ctrTurnPlateButton()) wheel->OnDisappear();
}

void CtrPageHome::ResetDailyButtonScale() {
    if (GameObject* daily = dailyChallengeBtn()) daily->rectTransform().setLocalScale({1, 1, 1});
}

// A call while the clip is running is ignored, so repeated calls do not restart it from the
// beginning.
void CtrPageHome::PlayNewGameButtonAnimation() {
    GameObject* button = newGameBtn();
    auto* animation = button ? button->getComponent<runtime::Animation>() : nullptr;
    if (!animation || animation->isPlaying()) return;
    animation->setClip(NewGameClip);
    animation->play(NewGameClip);
}

// Gives the button's local origin carried through its transform, so the answer changes when
// LayoutBottomButtons moves the button. A missing button gives the zero vector, which a caller
// cannot tell from a real position there.
runtime::Vec3 CtrPageHome::GetNewGameButtonPosition() const {
    GameObject* button = newGameBtn();
    return button ? button->rectTransform().transformPoint({0, 0, 0}) : runtime::Vec3{};
}

// Starts from the captured place, not the current one, so repeated calls do not drift. If New Game
// was authored at y -200 and Continue at y -100, hiding Continue puts New Game at -100 and showing
// it again puts it back at -200; x stays New Game's own. The test uses Continue's own active flag,
// so a hidden parent does not affect it.
void CtrPageHome::LayoutBottomButtons() {
    GameObject* newGame = newGameBtn();
    if (!newGame) return;
    GameObject* cont = btnContinue();
    runtime::Vec2 at = newGameUnderContinue_;
    if (cont && !cont->activeSelf()) at.y = cont->rectTransform().anchoredPosition().y;
    newGame->rectTransform().setAnchoredPosition(at);
}

IShopCoin* CtrPageHome::iShopCoin() { return shopCoin_.get(); }

void CtrPageHome::RefreshContinueButton() {
    GameObject* button = btnContinue();
    if (!button) return;
    const int state = MgrSaveGame::OrdinaryGameState();
    DebugLog::WriteTrace(std::string("Ordinary SaveState:") + SaveStateName(state));
    switch (static_cast<SaveState>(state)) {
        case SaveState::UnComplete_Normal: button->setActive(true); break;
        case SaveState::UnStart:
        case SaveState::UnComplete_Fail:
        case SaveState::Complete: button->setActive(false); break;
        // The two Complete_UnComplete states and unknown numbers end here: they are reported, and
        // the button stays shown or hidden as it was.
        default: DebugLog::ReportError(std::string("Error illgeal SaveState:") + SaveStateName(state)); break;
    }
    // Has to follow the switch, as the layout reads the active flag set there, and precede the
    // early returns, as New Game must also move when Continue is hidden.
    LayoutBottomButtons();
    if (!button->activeSelf()) return;
    // A save that fails to load leaves the button visible with its earlier text.
    auto loaded = MgrSaveGame::Instance().LoadNormal();
    // A game whose lives ran out keeps the text it had.
    if (!loaded || loaded->save.restLives <= 0) return;
    const std::string text = ContinueStateText(loaded->save);
    if (runtime::Text* label = continueStateText()) LanguageManager::Instance().ApplyText(label, text, true, true);
}

// ---- Taps ----

void CtrPageHome::OnSettingClick() { UIManager::Instance().OpenPage<PageSetting>({}, true, false, true); }

void CtrPageHome::OnRewardClick() {
    AnalyticsLogger::LogEvent("C_A_HO");
    UIManager::Instance().OpenPage<PageCupRoom>(UIParam(this), true, false, true);
}

void CtrPageHome::OnThemeClick() {
    AnalyticsLogger::LogEvent("C_T");
    // The panel opens under the page's title and subtitle, leaving them in sight.
    GameObject* button = themeBtn();
    // Subtitle is sought beside the theme button, under the same parent. Without it the panel
    // opens from the button, and without the button from the zero point.
    GameObject* below = button && button->parent() ? button->parent()->find("Subtitle") : nullptr;
    if (!below) below = button;
    runtime::Vec3 from{};
    if (below) {
        const runtime::Rect r = below->rectTransform().rect();
        // The middle of the rectangle's edge at r.y, in local coordinates, then transformed: x
        // -100, width 200 and y -20 give the local point (0, -20).
        from = below->rectTransform().transformPoint({r.x + r.width * 0.5f, r.y, 0});
    }
    UIManager::Instance().ShowTransient<UITheme>(UIThemeParam{from, false});
}

void CtrPageHome::OnNewGameClick() {
    AnalyticsLogger::LogEvent("H_NG");
    HomeLinks::ShowDifficultySelect(*this);
}

void CtrPageHome::OnContinueClick() {
    // The event is logged inside the first callback because the game it describes is only at hand
    // there. The second callback is empty, so nothing is logged or shown by this page when it is
    // the one called.
    GameManager::Instance().ContinueSavedGame([](SudokuGame& game) { LogGameEvent("H_CO", game); }, [] {});
}

void CtrPageHome::OnDailyChallengeClick() {
    PageMain* main = ctrMainPage();
    // The button always plays today's puzzle, so it reports today, not the tab's selection.
    const runtime::DateTime day = CtrPageDaily::Today();
    AnalyticsLogger::LogEvent("H_CH", {{"year", day.year}, {"month", day.month}, {"day", day.day}});
    // The tap is logged even when there is no main page, in which case no puzzle starts.
    if (main) main->PlayTodayChallenge();
}

}  // namespace sudoku
