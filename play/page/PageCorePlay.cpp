// The play page.
//
// Sections: Life cycle (building, events, showing and hiding, focus, back); Starting and ending
// games; Modes and the pad; Tools; Highlighting; Cells and boards (building boards, effects,
// overlays); Timer and information row; Theme and language.
#include "play/page/PageCorePlay.h"

#include <algorithm>
#include <cmath>

#include "analytics/AnalyticsLogger.h"
#include "common/MgrSound.h"
#include "daily/MgrDaily.h"
#include "engine/puzzle/BoardText.h"
#include "engine/puzzle/SinglesFiller.h"
#include "engine/puzzle/SudokuDefine.h"
#include "play/board/CtrBlock.h"
#include "play/board/BoardOverlays.h"
#include "play/board/GameTips.h"
#include "play/board/CtrBoard.h"
#include "play/debug/DebugLog.h"
#include "play/debug/MgrVibration.h"
#include "play/model/Operate.h"
#include "play/page/CtrTimer.h"
#include "play/page/PlayLinks.h"
#include "play/result/ActionQueueManagers.h"
#include "play/services/GameLinks.h"
#include "play/services/GameManager.h"
#include "play/services/MgrMemento.h"
#include "play/services/MgrSaveGame.h"
#include "play/services/MgrSetting.h"
#include "play/start/MgrRecommend.h"
#include "play/tools/CtrNumBtns.h"
#include "play/tools/CtrToolBtns.h"
#include "play/tools/MgrToolCount.h"
#include "store/CtrShopCoinUI.h"
#include "store/CtrTurnPlateButton.h"
#include "play/tools/MgrVIP.h"
#include "runtime/anim/Animation.h"
#include "runtime/core/Engine.h"
#include "runtime/core/GameObject.h"
#include "runtime/log/Log.h"
#include "runtime/store/KeyValueStore.h"
#include "runtime/ui/graphics/CanvasScaler.h"
#include "runtime/ui/graphics/Image.h"
#include "runtime/ui/graphics/RectMask2D.h"
#include "runtime/ui/graphics/Text.h"
#include "runtime/ui/widgets/GridLayoutGroup.h"
#include "screen/ScreenAdapter.h"
#include "shell/StartupSteps.h"
#include "ui/framework/MgrInput.h"
#include "ui/framework/UIManager.h"
#include "ui/language/BehavApplyLanguage.h"
#include "ui/language/LanguageManager.h"
#include "ui/pages/IGameResultPage.h"
#include "ui/pages/PageSetting.h"
#include "ui/pages/UITheme.h"
#include "ui/theme/ThemeColors.h"

namespace sudoku {

using runtime::GameObject;

namespace {

// Distance of a board window from the top edge of the game panel. It is negative because y grows
// upwards and the window hangs from that edge.
constexpr float BOARD_TOP = -92.0f;

// Colours the first graphic on the object. The alpha argument replaces the alpha of the theme
// entry, so a translucent entry comes out opaque unless the caller passes its own value. A null
// object or one without a graphic is skipped, which lets callers pass the result of Child straight
// in.
void Tint(GameObject* o, const ThemeColorArray& entry, ThemeId theme, float alpha = 1.0f) {
    if (!o) return;
    if (auto* g = o->getComponent<runtime::Graphic>()) {
        runtime::Color c = ThemeColors::Get(entry, theme);
        c.a = alpha;
        g->setColor(c);
    }
}

std::string Tr(const std::string& key) { return BehavApplyLanguage::Translate(key); }

void LogGame(const std::string& name, const SudokuGame& game) {
    // The group is worked out just for ordinary 9x9 puzzles; every other game is logged with group
    // 0.
    const bool grouped = game.BoardType() == SudokuType::Nine && game.SourceID() == PuzzleSource::Ordinary;
    AnalyticsLogger::LogEvent(name, {{"id", static_cast<int>(game.Id())},
                                     {"source", static_cast<int>(game.SourceID())},
                                     {"type", static_cast<int>(game.BoardType())},
                                     {"diff", static_cast<int>(game.DiffID())},
                                     {"diffGroup", grouped ? MgrRecommend::GroupOfId(game.Id()) : 0}});
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Life cycle

void PageCorePlay::Register() {
    // Installs the hook through which a game reaches this page. The game must already be the
    // current one of GameManager, because the page needs the shared pointer held there and not the
    // bare reference. For any other game the hook logs, opens nothing and leaves onShown uncalled.
    GameLinks::ShowInPlayPage = [](SudokuGame& game, std::function<void()> onShown) {
        std::shared_ptr<SudokuGame> shared = GameManager::Instance().CurGame;
        if (!shared || shared.get() != &game) {
            runtime::logError("play page: the game to show is not the current game");
            return;
        }
        UIManager& ui = UIManager::Instance();
        PageCorePlay& page = ui.GetOrAddPanel<PageCorePlay>();
        // When the page is already on top and visible, the new game is laid out in place and
        // onShown runs at once. Otherwise the page is opened with the game as its parameter and
        // onShown is handed over to the opening.
        if (ui.GetTopPage() == &page && page.panel() && page.panel()->activeInHierarchy()) {
            page.StartGameInCorePlay(shared);
            if (onShown) onShown();
            return;
        }
        // The parameter has to hold exactly a shared_ptr to SudokuGame, since OpenWithParam reads
        // it with any_cast, which accepts no other type, not even a raw pointer to the same game.
        ui.OpenPage<PageCorePlay>(UIParam(shared), true, false, true, std::move(onShown));
    };
}

IShopCoin* PageCorePlay::iShopCoin() { return shopCoin_.get(); }

// Looks a path up from the panel and logs when nothing is found. The result can be null, so
// callers test it and leave out the part of the page that depends on it.
GameObject* PageCorePlay::Child(const char* path) const {
    GameObject* p = panel();
    GameObject* found = p ? p->find(path) : nullptr;
    if (!found) runtime::logError("PageCorePlay: no child {}", path);
    return found;
}

runtime::Text* PageCorePlay::TextAt(const char* path) const {
    GameObject* o = Child(path);
    return o ? o->getComponent<runtime::Text>() : nullptr;
}

// Builds the parts that live as long as the page: clock, wheel, coin bar, tools, listeners and
// boards. Games come and go later through BeginGame without building these again. The later steps
// measure what the earlier ones placed, so their order matters.
void PageCorePlay::LoadUI() {
    BasePage::LoadUI();
    if (!panel()) return;
    RefreshMistakeLanguage();
    if (GameObject* time = Child("Center/Panel/Infos/time")) {
        timer_ = time->addComponent<CtrTimer>();
        // The clock reports each counted second here, so the game is saved about once a second
        // while it runs.
        timer_->Init([] { MgrSaveGame::Instance().SaveGame(); });
        runtime::Handle<PageCorePlay> self(this);
        // The clock asks this on each frame it would count. Going through a handle means that a
        // page that is gone answers false instead of being read through a dangling pointer.
        timer_->SetHold([self] {
            const PageCorePlay* p = self.get();
            return p && p->BoardCovered();
        });
    }
    if (GameObject* wheel = Child("Top/ShowTurnPlateButton")) {
        CtrTurnPlateButton* button = wheel->getComponent<CtrTurnPlateButton>();
        if (!button) button = wheel->addComponent<CtrTurnPlateButton>();
        button->InitUI();
        turnPlateButton_ = runtime::Handle<CtrTurnPlateButton>(button);
    }
    if (GameObject* coin = Child("Top/PlayerCoinAdd")) {
        shopCoinGo_ = coin->handle();
        CtrShopCoinWithAdd* bar = coin->getComponent<CtrShopCoinWithAdd>();
        if (!bar) bar = coin->addComponent<CtrShopCoinWithAdd>();
        bar->Init();
        shopCoin_ = runtime::Handle<CtrShopCoinWithAdd>(bar);
    }
    runtime::Handle<PageCorePlay> self(this);
    toolBtns_.clear();
    // Fetches or adds one tool component, ties it to the page and lists it for theming. The
    // pointer argument is null and carries just the type, from which T is deduced. A missing
    // button gives a null result, which the handles built from it below then hold.
    auto tool = [&]<typename T>(const char* name, T* kind) {
        (void)kind;
        GameObject* b = Child((std::string("Center/Tools/") + name).c_str());
        if (!b) return static_cast<T*>(nullptr);
        T* c = b->getComponent<T>();
        if (!c) c = b->addComponent<T>();
        c->Init(*this);
        toolBtns_.push_back(runtime::Handle<CtrToolBtnBase>(c));
        return c;
    };
    tool("UndoBtn", static_cast<CtrUndoBtn*>(nullptr));
    tool("EraseBtn", static_cast<CtrEraseBtn*>(nullptr));
    tool("PencilBtn", static_cast<CtrPencilBtn*>(nullptr));
    autoBtn_ = runtime::Handle<CtrCountToolBtn>(tool("FastPencilBtn", static_cast<CtrAutoBtn*>(nullptr)));
    hintBtn_ = runtime::Handle<CtrCountToolBtn>(tool("HintBtn", static_cast<CtrHintBtn*>(nullptr)));
    if (GameObject* pause = Child("Top/pauseBtn")) {
        // The pause button is visible only if a pause page was hooked up by the time this page is
        // built.
        pause->setActive(static_cast<bool>(PlayLinks::OpenPause));
        MgrInputForClick::Get(pause)->onClick = [self](GameObject*) {
            PageCorePlay* p = self.get();
            if (!p || !p->CurGame || !PlayLinks::OpenPause) return;
            // The pause is counted and saved before the pause page opens. The event raised last is
            // what stops the clock, through the listener added in BindEvents.
            p->CurGame->CompleteInfo.pauseTime += 1;
            MgrSaveGame::Instance().SaveAnalyse();
            PlayLinks::OpenPause(*p);
            OnHalfWayQuitGame.raise();
        };
    }
    if (GameObject* setting = Child("Top/settingBtn"))
        MgrInputForClick::Get(setting)->onClick = [](GameObject*) {
            UIManager::Instance().OpenPage<PageSetting>({}, true, false, true);
            OnHalfWayQuitGame.raise();
        };
    if (GameObject* theme = Child("Top/themeBtn"))
        MgrInputForClick::Get(theme)->onClick = [self](GameObject*) {
            PageCorePlay* p = self.get();
            GameObject* button = p ? p->Child("Top/themeBtn") : nullptr;
            if (!button) return;
            AnalyticsLogger::LogEvent("C_T");
            UIManager::Instance().ShowTransient<UITheme>(
                UIThemeParam{button->rectTransform().transformPoint({0, 0, 0}), true});
        };
    if (GameObject* autoBtn = Child("Center/AutoComplete")) {
        // The component sits on Center while the button it moves is the child AutoComplete, so the
        // two are looked up separately. ResetPos then puts the button into its starting place.
        CtrAutoComplete* c = Child("Center")->getComponent<CtrAutoComplete>();
        if (!c) c = Child("Center")->addComponent<CtrAutoComplete>();
        c->Init(*autoBtn, *this);
        c->ResetPos();
        autoComplete_ = runtime::Handle<CtrAutoComplete>(c);
    }
    if (GameObject* tmpl = Child("Center/Panel/Templates/NumberFirstEffect"))
        if (GameObject* pads = Child("Center/NumBtnsGroup")) {
            GameObject* o = tmpl->clone(pads);
            o->setName("NumberFirstEffect");
            o->setActive(true);
            auto* effect = o->addComponent<CtrNumberFirstEffect>();
            effect->Init();
            numberFirstEffect_ = runtime::Handle<CtrNumberFirstEffect>(effect);
        }
    BindEvents();
    RefreshToolCounts();
    // The biggest board is built with the page, behind the loading page, so that no game
    // start pays for it.
    BuildBoard(SudokuType::Sixteen);
    BuildBoard(SudokuType::Nine);
    // The 16x16 board and its pad are the active ones while the layout below measures them,
    // because FitBannerSpace reads the page marker of that pad. The 9x9 board is switched in at
    // the very end.
    SwitchBoard(SudokuType::Sixteen);
    // This may lift the lower edge of Center, and CenterGamePanel measures inside Center, so the
    // banner has to be dealt with first.
    FitBannerSpace();
    CenterGamePanel();
    // BuildBoard already did this once, but CenterGamePanel may have scaled the panel since. The
    // pixel size of a board unit is then different, so the cell backings are sized again for each
    // built board.
    for (auto& [type, board] : boards_)
        if (const SudokuDefine* d = SudokuDefine::DefineOfType(type)) KeepCellLinesVisible(board, *d);
    // After the panel has its place: the tips keep inside its edges on screen.
    if (GameObject* gamePanel = Child("Center/Panel")) {
        MgrGameTip* tips = gamePanel->getComponent<MgrGameTip>();
        if (!tips) tips = gamePanel->addComponent<MgrGameTip>();
        tips->Init(Child("Center/Panel/Templates/GameTip"), gamePanel, gamePanel);
        gameTip_ = runtime::Handle<MgrGameTip>(tips);
    }
    SwitchBoard(SudokuType::Nine);
}

// Lifts the bottom of Center by the part of the banner that would cover the marker. World pixels
// are divided by the root scale to get interface units: with scale 2, a marker bottom at 100
// pixels is 50 units, and a banner of 120 units overlaps by 70. A marker already above the banner
// changes nothing.
void PageCorePlay::FitBannerSpace() {
    // The lowest thing of the page is the page marker of the 16-digit pad; the banner under
    // the page must not cover it.
    GameObject* marker = Child("Center/NumBtnsGroup/NumBtns16/Page0");
    GameObject* center = Child("Center");
    if (!marker || !center) return;
    const float rootScale = RootScaleY();
    if (rootScale <= 0) return;
    const float bottom = marker->rectTransform().worldBounds().y / rootScale;
    const float overlap = ScreenAdapter::AdBannerHeight - bottom;
    if (overlap <= 0) return;
    auto& rt = center->rectTransform();
    rt.setOffsetMin({rt.offsetMin().x, rt.offsetMin().y + overlap});
}

// Places the game panel midway between the top of Center and the tools. With the top at 600, the
// tools' upper edge at -200 and a panel 600 high, the middle is 200 and the offset is 200 + 300 -
// 600 = -100, so 100 units stay free on either side.
void PageCorePlay::CenterGamePanel() {
    GameObject* center = Child("Center");
    GameObject* gamePanel = Child("Center/Panel");
    GameObject* tools = Child("Center/Tools");
    if (!center || !gamePanel || !tools) return;
    // In Center's own units, from its top edge (the top bar's lower edge) down to the tool
    // bar's upper edge; the panel's middle goes to the middle of that.
    const runtime::Rect area = center->rectTransform().rect();
    const runtime::Rect toolRect = tools->rectTransform().rect();
    const runtime::Vec3 toolTop = center->rectTransform().inverseTransformPoint(
        tools->rectTransform().transformPoint({0, toolRect.y + toolRect.height, 0}));
    const float top = area.y + area.height;
    const float room = top - toolTop.y;
    // On a standard screen with enough room the panel keeps the place it was laid out with. All
    // other cases go on to be centred, and shrunk if needed.
    if (ScreenAdapter::IsStandardScreen && room >= gamePanel->rectTransform().rect().height) return;
    const float middle = (top + toolTop.y) * 0.5f;
    auto& rt = gamePanel->rectTransform();
    const float height = rt.rect().height;
    // Where a tall banner leaves less room than the panel needs, the panel shrinks to the room
    // rather than lie over the tools.
    const float fit = height > room && room > 0 ? room / height : 1.0f;
    // A panel of height 1000 in a room of 800 is scaled by 0.8. The offset below uses the scaled
    // height, so such a panel fills the room exactly from top to bottom.
    rt.setLocalScale({fit, fit, 1});
    // The panel hangs from Center's top by its own top edge.
    rt.setAnchoredPosition({rt.anchoredPosition().x, middle + height * fit * 0.5f - top});
}

// Climbs from the panel to the nearest object that has a CanvasScaler and returns its vertical
// scale, or 1 when there is none above.
float PageCorePlay::RootScaleY() const {
    // World units are screen pixels; the interface root scales its units to them.
    for (GameObject* p = panel(); p; p = p->parent())
        if (p->getComponent<runtime::CanvasScaler>()) return p->rectTransform().localScale().y;
    return 1.0f;
}

// Registers the page with the settings, the page events and the completion event shared by all
// game models. The flag keeps a second call from adding everything twice, which would run each
// reaction twice. The listeners hold handles, so they do nothing once the page is gone.
void PageCorePlay::BindEvents() {
    if (eventsBound_) return;
    eventsBound_ = true;
    runtime::Handle<PageCorePlay> self(this);
    MgrSetting& s = MgrSetting::Instance();
    // Wraps a member function that takes a bool into a listener that first checks that the page
    // still exists.
    auto on = [self](void (PageCorePlay::*react)(bool)) {
        return [self, react](bool value) {
            if (PageCorePlay* p = self.get()) (p->*react)(value);
        };
    };
    s.OnMistakeLimitChanged.add(on(&PageCorePlay::SetMistakesVisible));
    // Switching the setting off leaves a running number-first mode. Switching it on does not enter
    // the mode by itself, because that needs a digit.
    s.OnNumberFirstChanged.add([self](bool value) {
        if (PageCorePlay* p = self.get(); p && !value) p->LeaveNumberFirst();
    });
    s.OnAnsCheckChanged.add(on(&PageCorePlay::OnAnsCheckSettingChanged));
    s.OnAutoHideCompleteNumChanged.add(on(&PageCorePlay::OnAutoHideSettingChanged));
    auto reselect = [self](bool) {
        if (PageCorePlay* p = self.get()) p->Reselect();
    };
    s.OnRegionHighlightChanged.add(reselect);
    s.OnHighlightSameNumbersChanged.add(reselect);
    // The new value is not looked at here. Old marks are always removed, and the current cell then
    // runs its checks again, where HighConflictNumbers reads the setting itself. In number-first
    // mode conflicts stay hidden, so nothing is redrawn.
    s.OnPromptConflictChanged.add([self](bool) {
        PageCorePlay* p = self.get();
        if (!p) return;
        p->CancelConflictNumbers();
        if (!p->NumberFirstMode)
            if (CtrBlock* cur = p->CurCtrBlock(); cur && p->showCurCtrBlock) cur->CheckAllPromptNormal();
    });
    s.OnHighlightSameNoteChanged.add([self](bool value) {
        PageCorePlay* p = self.get();
        if (!p) return;
        p->CancelHighlightSameNotes();
        if (!value) return;
        if (p->NumberFirstMode) p->HighlightAllSameNotesFirst();
        else if (CtrBlock* cur = p->CurCtrBlock()) p->HighlightSameNotes(*cur);
    });
    s.OnTimerChanged.add([self](bool value) {
        if (PageCorePlay* p = self.get(); p && p->timer_) p->timer_->SetVisible(value);
    });
    // Goes through the cells of each built board and not just the visible one, so a board that is
    // switched in later already has the chosen size.
    s.OnCellNumberFontSizeChanged.add([self](CellFontSize size) {
        PageCorePlay* p = self.get();
        if (!p) return;
        for (auto& [type, board] : p->boards_)
            for (CtrBlock* c : board.cells) c->SetNumberFontSize(static_cast<int>(size));
    });
    // Setting changes during a game go into its play record.
    auto record = [self](bool GameCompleteInfo::*field) {
        return [self, field](bool value) {
            PageCorePlay* p = self.get();
            if (!p || !p->CurGame) return;
            p->CurGame->CompleteInfo.*field = value;
            MgrSaveGame::Instance().SaveAnalyse();
        };
    };
    s.OnThemeChanged.add([self](ThemeId theme) {
        PageCorePlay* p = self.get();
        if (!p || !p->CurGame) return;
        p->CurGame->CompleteInfo.set_theme = static_cast<int>(theme);
        MgrSaveGame::Instance().SaveAnalyse();
    });
    s.OnTimerChanged.add(record(&GameCompleteInfo::set_timer));
    s.OnSoundChanged.add(record(&GameCompleteInfo::set_sound));
    s.OnVibrationChanged.add(record(&GameCompleteInfo::set_vibration));
    s.OnMistakeLimitChanged.add(record(&GameCompleteInfo::set_ml));
    s.OnNumberFirstChanged.add(record(&GameCompleteInfo::set_nf));
    s.OnRegionHighlightChanged.add(record(&GameCompleteInfo::set_ha));
    s.OnHighlightSameNumbersChanged.add(record(&GameCompleteInfo::set_hsn));
    s.OnAutoHideCompleteNumChanged.add(record(&GameCompleteInfo::set_ahcn));
    s.OnAutoClearWrongNoteChanged.add(record(&GameCompleteInfo::set_acwn));
    // Pausing, opening the settings and going back all raise this event instead of stopping the
    // clock themselves, so other listeners learn of the interruption as well.
    OnHalfWayQuitGame.add([self] {
        if (PageCorePlay* p = self.get()) p->StopTimer();
    });
    OnResumeGame.add([self] {
        if (PageCorePlay* p = self.get()) p->ContinueTimer();
    });
    SudokuGame::OnRCSComplete.add([self](int r, int c, int row, int col, int box) {
        if (PageCorePlay* p = self.get()) p->OnUnitsCompleted(r, c, row, col, box);
    });
}

// Lays the game out while the page is still coming in. OpenWithParam hides the digits and leaves
// the reveal to OnShowEnd.
void PageCorePlay::OnShow(const UIParam& param) {
    BasePage::OnShow(param);
    if (PlayLinks::PrepareAds) PlayLinks::PrepareAds();
    OpenWithParam(param);
    if (CtrTurnPlateButton* wheel = turnPlateButton_.get()) wheel->OnAppear();
}

void PageCorePlay::OnShowEnd() {
    BasePage::OnShowEnd();
    // The flag is used up here, so showing the page again without a new game does not replay the
    // reveal.
    if (revealAfterShow_) {
        revealAfterShow_ = false;
        PlayStartEffect();
    }
    // The first time the 16-digit pad shows, it demonstrates its swipe.
    if (curType_ == SudokuType::Sixteen)
        if (runtime::KeyValueStore* store = runtime::KeyValueStore::current(); store && !store->hasKey(SWIPE_HINT_KEY)) {
            // The key is stored even if there is no pad to move, and with no store the
            // demonstration is left out altogether.
            if (CtrNumBtns* pad = CurNumBtns()) pad->StartMove();
            store->setInt(SWIPE_HINT_KEY, 1);
        }
    OnPageCorePlayShowEnd.raise();
    // Pop-ups that waited for the board come a moment after it, with input held meanwhile.
    if (PlayPopupQueue::Instance().StepCount() > 0) {
        // The input hold is passed as a parameter and not captured. The lambda is a temporary that
        // is destroyed at the end of this statement, while a parameter lives in the coroutine
        // frame until the routine ends. Captured, the hold would be gone before the 0.4 seconds
        // were over.
        startRoutine([](InputHold hold) -> runtime::Routine {
            co_await runtime::seconds(0.4);
            hold.Release();
            PlayPopupQueue::Instance().StartQueue();
        }(InputHold::Raise(*this)));
    }
    SetBannerShown(true);
}

void PageCorePlay::OnHideBegin() {
    BasePage::OnHideBegin();
    if (CtrTurnPlateButton* wheel = turnPlateButton_.get()) wheel->OnDisappear();
    if (CtrNumBtns* pad = CurNumBtns()) pad->StopMove();
    StopTimer();
    SetBannerShown(false);
}

void PageCorePlay::OnShrunk() {
    // Another page came over the board: the clock waits for the player.
    StopTimer();
    SetBannerShown(false);
}

void PageCorePlay::OnStretched(const UIParam& param) {
    BasePage::OnStretched(param);
    // The clock goes on only for a game still being played, so a game that ended while covered
    // keeps its final time.
    if (CurGame && CurGame->GameState == GameStateType::Playing) ContinueTimer();
    SetBannerShown(true);
}

// Every request to show or hide the banner goes through here. Hiding always passes; showing is
// refused during the tutorial, so callers need not know which game is on. Without a hook the call
// does nothing.
void PageCorePlay::SetBannerShown(bool on) {
    // The tutorial game is played without a banner.
    if (on && CurGame && CurGame->SourceID() == PuzzleSource::Guide) return;
    if (PlayLinks::SetBannerShown) PlayLinks::SetBannerShown(on);
}

void PageCorePlay::onApplicationPause(bool paused) { onApplicationFocus(!paused); }

void PageCorePlay::onApplicationFocus(bool focused) {
    if (!focused) {
        resumeOnFocus_ = timer_ && timer_->Running();
        StopTimer();
        // What the player saw is on disk before the application may be killed.
        if (CurGame) MgrSaveGame::Instance().SaveGame();
        return;
    }
    if (resumeOnFocus_ && CurGame && CurGame->GameState == GameStateType::Playing) ContinueTimer();
    resumeOnFocus_ = false;
}

void PageCorePlay::OnBackBtnClick(GameObject*) {
    UIManager& ui = UIManager::Instance();
    // A result page just below is left out, so back leads to the page under it.
    if (BasePage* below = ui.GetPageBelowTop(); below && dynamic_cast<IGameResultPage*>(below)) {
        // The list takes this page along with the others, but not the result page. They are pushed
        // again in the order in which Pages listed them, so this page is back in its place when
        // Back is called.
        std::vector<BasePage*> keep;
        for (const auto& h : ui.Pages())
            if (BasePage* p = h.get(); p && p != below && p != ui.MainPage()) keep.push_back(p);
        ui.ResetPagesTo(nullptr);
        for (BasePage* p : keep) ui.PushPage(p);
    }
    ui.Back(UIParam(this));
    if (CurGame) {
        if (CurGame->SourceID() == PuzzleSource::Guide) AnalyticsLogger::LogEvent("B_B");
        OnHalfWayQuitGame.raise();
    }
}

// ---------------------------------------------------------------------------------------------
// Starting and ending games

void PageCorePlay::OpenWithParam(const UIParam& param) {
    // The pointer form of any_cast gives null for a parameter of another type instead of throwing,
    // so a wrong or empty parameter ends in the log line and the page keeps its old game.
    const auto* game = std::any_cast<std::shared_ptr<SudokuGame>>(&param);
    if (!game || !*game) {
        runtime::logError(" param is null");
        return;
    }
    RefreshToolCounts();
    // The tutorial's board starts empty and its guide reveals it; every other game's board is
    // revealed once the page is in place.
    const bool guide = (*game)->SourceID() == PuzzleSource::Guide;
    // These two flags steer BeginGame. For an ordinary opening the digits are hidden now and
    // revealed by OnShowEnd; for the tutorial BeginGame neither hides nor reveals them. The guide
    // flag is valid just for this one call and is cleared right after it.
    revealAfterShow_ = !guide;
    guideShow_ = guide;
    BeginGame(*game);
    guideShow_ = false;
}

void PageCorePlay::StartGameInCorePlay(std::shared_ptr<SudokuGame> game) {
    // Cleared while CurGame is still the old game. CancelConflictNumbers asks CurGame for the flag
    // of each marked cell by index, and a 16x16 cell with index 200 has no flag in a 9x9 game,
    // which holds 81.
    ClearHighlightSets();
    BeginGame(std::move(game));
}

// The common start for a newly opened, a replaced and a restarted game. It ends what the previous
// game left running, moves the listeners over, lays out the board, applies the settings that
// depend on a playing game, and starts the clock last.
void PageCorePlay::BeginGame(std::shared_ptr<SudokuGame> game) {
    if (StartupSteps::logFirstEvent) StartupSteps::logFirstEvent("FDC", "KEY_LOG_FIRST_DEAL_CARD");
    // The end of the previous game may still hold input. Without the release the new board would
    // not take taps.
    endHold_.Release();
    if (autoRoutine_) autoRoutine_.stop();
    // If the flag stayed set, AutoComplete would return at once for the whole new game.
    IsAutoCompleting = false;
    // Detached before CurGame changes and attached again after the start event, so the old game
    // can no longer write into the mistakes text. Restart passes the same game in, and removing
    // first keeps it from being listened to twice.
    ListenToMistakes(nullptr);
    CurGame = std::move(game);
    OnStartGame.raise(CurGame->Id());
    ListenToMistakes(CurGame);
    // The event comes only when mistakes are set, so the starting value has to be written by hand.
    ShowMistakes(CurGame->Mistakes(), CurGame->RestLives());
    if (timer_) timer_->SetVisible(MgrSetting::Instance().Timer());
    ShowDifficulty();
    ExistNoteCtrSet.clear();
    ClearHighlightSets();
    // LayoutGame puts the game into the playing state. The hiding of completed digits further down
    // returns without effect in any other state, so it cannot come before this.
    LayoutGame(*CurGame);
    // LayoutGame has already switched number-first off, so this call finds no highlights to cancel
    // and just selects the current cell and refreshes the pad.
    LeaveNumberFirst();
    OnAutoHideSettingChanged(MgrSetting::Instance().AutoHideCompleteNum());
    ShowCurCtrBlock(true);
    // Flashes of completed rows or boxes may still be running from the previous game, and they
    // would go on colouring cells of the new one.
    StopCompletionEffects();
    if (!guideShow_) {
        PrepareStartEffect();
        // A page that is still sliding in reveals its board once it is in place.
        if (!revealAfterShow_) PlayStartEffect();
    }
    StartTimer();
}

// Keeps the page attached to one game at most. Removal works by building an equal delegate from
// the same object and method. The game is remembered through a weak reference, so the page does
// not keep a dropped game alive just to be able to detach from it.
void PageCorePlay::ListenToMistakes(const std::shared_ptr<SudokuGame>& game) {
    const auto show = runtime::Delegate<void(int, int)>::bind(this, &PageCorePlay::ShowMistakes);
    if (std::shared_ptr<SudokuGame> old = mistakesOf_.lock()) old->OnMistakesChanged.remove(show);
    mistakesOf_ = game;
    if (game) game->OnMistakesChanged.add(show);
}

void PageCorePlay::onDestroy() {
    // The delegate holds the bare address of the page. A game can outlive the page, so it must be
    // detached here or its next mistake would call into freed memory.
    ListenToMistakes(nullptr);
    BasePage::onDestroy();
}

void PageCorePlay::LayoutGame(SudokuGame& game) {
    if (CtrAutoComplete* autoBtn = autoComplete_.get()) autoBtn->ResetPos();
    IsAutoCompleting = false;
    // Comes before anything that touches a cell or the pad, because Cell, CurBoard and CurNumBtns
    // all answer for the board that is switched in.
    SwitchBoard(game.BoardType());
    if (CtrBoard* view = CurBoard()) view->ResetSize();
    NumberFirstMode = false;
    NumberFirstNum = 0;
    NoteMode(false);
    // Called by hand because NoteMode returns early when note mode was already off, and then
    // neither the reset number-first fields nor a newly switched pad would be shown.
    SetNumBtnGroupState();
    if (CtrNumBtns* pad = CurNumBtns()) {
        pad->ShowAllNums();
        pad->ResetNumbtnsPos();
    }
    SetMistakesVisible(MgrSetting::Instance().MistakeLimit());
    // Auto notes are offered for the two harder levels only. Without that button the remaining
    // tools are set 55 units apart, and with it they stand without a gap.
    const bool hardTools = game.DiffID() == Difficulty::Hard || game.DiffID() == Difficulty::Expert;
    if (GameObject* fast = Child("Center/Tools/FastPencilBtn")) fast->setActive(hardTools);
    if (GameObject* tools = Child("Center/Tools"))
        if (auto* grid = tools->getComponent<runtime::GridLayoutGroup>()) grid->spacing = {hardTools ? 0.0f : 55.0f, grid->spacing.y};
    game.SetGameState(GameStateType::Playing);
    const int n = game.Size();
    for (int r = 0; r < n; ++r)
        for (int c = 0; c < n; ++c) {
            const int index = c + r * n;
            CtrBlock* cell = Cell(index);
            if (!cell) continue;
            // A cell without a saved entry has no notes and is given an empty text.
            const UnitBlockRecord* entry = game.CurSaveData.GetEntry(index);
            cell->Init(game.GetNum(r, c), r, c, game.GetFlag(index), game, entry ? entry->no : std::string());
        }
    // A saved index can lie outside the board, for instance -1 for no cell or an index from a
    // larger board. On 9x9, -1 becomes 0 and 100 becomes 80, so there is a selected cell from the
    // start.
    const int cur = std::clamp(game.CurIndex(), 0, game.CellCount() - 1);
    if (CtrBlock* cell = Cell(cur)) cell->OnClickNoAni();
}

// Ends the game on screen. A win is recorded first, then announced, then closed, and last shown by
// the wave and the result page. A loss is logged and goes on to LoseGame.
void PageCorePlay::CompleteGame(bool win) {
    StopTimer();
    HideWrongTxt();
    // This copy keeps the game alive to the end of the method and then inside WinRoutine, even if
    // a listener or the closing drops the other references.
    std::shared_ptr<SudokuGame> game = CurGame;
    if (win) {
        GameManager& flow = GameManager::Instance();
        // A game that GameManager does not hold as current is closed here directly, by finishing
        // and saving its record. The normal route goes through RecordWonGame.
        const bool current = flow.CurGame == game;
        if (current) flow.RecordWonGame();
        else {
            game->FinishRecord(true);
            MgrSaveGame::Instance().SaveAnalyse();
        }
        // The listeners still see the game as the running one.
        OnCompleteGame.raise(game->CompleteInfo);
        // Checked again because a listener of the event may have started another game meanwhile,
        // and that one must not be closed in place of the finished one.
        if (current && flow.CurGame == game) flow.CloseCurrentGame();
        endHold_ = InputHold::Raise();
        startRoutine(WinRoutine(this, game));
        return;
    }
    LogGame("WR_3", *game);
    LoseGame();
}

void PageCorePlay::LoseGame() {
    // The failed state is saved before the delay and the pop-up, so an application closed in
    // between finds the game as failed. ReviveGame and Restart set it back to normal.
    MgrSaveGame::Instance().RecordGameState(*CurGame, SaveState::UnComplete_Fail);
    endHold_ = InputHold::Raise();
    startRoutine(LoseRoutine(this));
}

// The game comes in by value, so the coroutine frame owns a reference over all its waits. The page
// is a plain pointer; the routine is started on the page itself.
runtime::Routine PageCorePlay::WinRoutine(PageCorePlay* self, std::shared_ptr<SudokuGame> game) {
    self->CancelHighlightSameNumbers();
    self->CancelRegionHighLight();
    // The wave runs outward from the last cell, one ring of cells per step.
    CtrBlock* from = self->CurCtrBlock();
    const int n = game->Size();
    // Without a current cell the wave starts from the middle of the board, which is row 4 and
    // column 4 on 9x9.
    const int r0 = from ? from->Row : n / 2, c0 = from ? from->Col : n / 2;
    const runtime::Color colour = ThemeColors::Get(ThemeColors::Table().effectRCSComplete, self->Theme());
    int last = 0;
    // The ring of a cell is the larger of its row and column distances, so rings are squares. From
    // row 2, column 3, the cell at row 5, column 4 is in ring max(3, 1) = 3. A start in a corner
    // of 9x9 gives a last ring of 8, a start in the middle gives 4.
    for (CtrBlock* c : self->blockList_) last = std::max(last, std::max(std::abs(c->Row - r0), std::abs(c->Col - c0)));
    for (int ring = 0; ring <= last; ++ring) {
        for (CtrBlock* c : self->blockList_)
            if (std::max(std::abs(c->Row - r0), std::abs(c->Col - c0)) == ring) c->Flash(colour, FLASH_OUT_RCS, FLASH_BACK_RCS);
        // The result is timed from the moment the last ring starts to flash.
        if (ring < last) co_await runtime::seconds(INTERVAL_RC_COMPLETE);
    }
    co_await runtime::seconds(DELAY_TO_SHOWRESULT);
    MgrSound::Instance().PlaySound("sound_won");
    if (PlayLinks::OpenResult) PlayLinks::OpenResult(game);
    else UIManager::Instance().Back(UIParam(self));
    // Taps are taken again only once the result page is there.
    self->endHold_.Release();
}

runtime::Routine PageCorePlay::LoseRoutine(PageCorePlay* self) {
    co_await runtime::seconds(LOSE_POP_DELAY);
    // Input is given back before the pop-up opens, since the player has to answer it.
    self->endHold_.Release();
    if (PlayLinks::OpenGameOver) {
        PlayLinks::OpenGameOver(*self, MgrVIP::Instance().VIP());
        co_return;
    }
    // No second chance to offer: the game is given up and the player goes back.
    GameManager::Instance().FinishLostGame();
    UIManager::Instance().Back(UIParam(self));
}

// Puts the same game object back to its start and lays it out as if it were new. The state and the
// play record are saved afterwards, so the files match the board on screen.
void PageCorePlay::Restart() {
    if (!CurGame) return;
    CurGame->RestartGame();
    BeginGame(CurGame);
    // The recorded steps belong to the earlier attempt. Undoing one of them would bring old digits
    // back onto the fresh board.
    MgrMemento::Instance().Clear();
    MgrSaveGame::Instance().RecordGameState(*CurGame, SaveState::UnComplete_Normal);
    MgrSaveGame::Instance().SaveGame();
    CurGame->CompleteInfo.pauseRestart += 1;
    MgrSaveGame::Instance().SaveAnalyse();
}

void PageCorePlay::ReviveGame() {
    if (!CurGame) return;
    // Comes before the clock, because ContinueTimer refuses to run while the game is not in the
    // playing state.
    CurGame->Revive();
    ContinueTimer();
    MgrSaveGame::Instance().RecordGameState(*CurGame, SaveState::UnComplete_Normal);
    MgrSaveGame::Instance().SaveGame();
}

void PageCorePlay::PopContinueClick() {
    // Needs no check for a game here, since ContinueTimer makes its own.
    ContinueTimer();
    if (!CurGame) return;
    CurGame->CompleteInfo.pauseContinue += 1;
    MgrSaveGame::Instance().SaveAnalyse();
}

void PageCorePlay::PauseTimer() {
    // Raises the event instead of stopping the clock directly, so that all listeners take part. If
    // another page is on top the clock was already stopped by OnShrunk or OnHideBegin and nothing
    // is raised.
    if (dynamic_cast<PageCorePlay*>(UIManager::Instance().GetTopPage())) OnHalfWayQuitGame.raise();
}

void PageCorePlay::ResumeTimer() {
    if (dynamic_cast<PageCorePlay*>(UIManager::Instance().GetTopPage())) OnResumeGame.raise();
}

// ---------------------------------------------------------------------------------------------
// Modes and the pad

void PageCorePlay::NoteMode(bool on) {
    // An unchanged mode raises no event and does not touch the pad, so callers that need the pad
    // redrawn in any case call SetNumBtnGroupState themselves.
    if (noteMode == on) return;
    noteMode = on;
    SetNumBtnGroupState();
    OnNoteModeChanged.raise(noteMode);
}

// In note mode all digits must be on the pad, including those already placed everywhere. On
// leaving it, the hiding of completed digits is applied again from the settings.
void PageCorePlay::ToggleNoteMode() {
    NoteMode(!noteMode);
    if (noteMode) {
        if (CtrNumBtns* pad = CurNumBtns()) pad->ShowAllNums();
    } else {
        OnAutoHideSettingChanged(MgrSetting::Instance().AutoHideCompleteNum());
    }
}

void PageCorePlay::CountNoteSwitch() {
    if (!CurGame) return;
    CurGame->CompleteInfo.noteOnOFF += 1;
    MgrSaveGame::Instance().SaveAnalyse();
}

void PageCorePlay::SetNumBtnGroupState() {
    // The two modes combine into four pad states. The chosen digit is handed over in each state,
    // and the colours come from the current theme, which is why ApplyTheme calls this too.
    NumBtnsGroupState state = NumBtnsGroupState::NormalNum;
    if (NumberFirstMode && noteMode) state = NumBtnsGroupState::FirstNote;
    else if (NumberFirstMode) state = NumBtnsGroupState::FirstNum;
    else if (noteMode) state = NumBtnsGroupState::NormalNote;
    if (CtrNumBtns* pad = CurNumBtns()) pad->SetNumBtnsGroupState(state, NumberFirstNum, Theme());
}

// Conflicts stay hidden while number-first lasts (the highlight checks the mode); the player's
// conflict setting itself is never changed here.
void PageCorePlay::EnterNumberFirst(int digit) {
    // Has to come first: from here on HighConflictNumbers returns early, so marks left standing
    // would not be renewed or corrected while the mode lasts.
    CancelConflictNumbers();
    NumberFirstMode = true;
    NumberFirstNum = digit;
    // The first entry turns the selection off through the flag. When the mode is already on and
    // just the digit changes, the flag is down already, and only the cell's own selected look is
    // removed.
    if (showCurCtrBlock) ShowCurCtrBlock(false);
    else if (CtrBlock* cur = CurCtrBlock()) cur->CancelSelected();
    // The effect flag is up only for this one pass, so the pulse and the vibration come when a
    // digit is chosen and not at each later refresh of the highlights.
    ShowSameNumberEffect = true;
    if (CtrBlock* cur = CurCtrBlock()) cur->CheckAllPromptFirst();
    else HighlightSameNumbersNumFirst();
    ShowSameNumberEffect = false;
    SetNumBtnGroupState();
}

void PageCorePlay::LeaveNumberFirst() {
    if (!CurGame) return;
    const bool was = NumberFirstMode;
    NumberFirstMode = false;
    // Highlights are cancelled only if the mode was really on. The selection and the pad are
    // refreshed either way, and BeginGame relies on that.
    if (was) {
        CancelHighlightSameNumbers();
        CancelHighlightSameNotes();
    }
    ShowCurCtrBlock(true);
    SetNumBtnGroupState();
}

void PageCorePlay::ShowCurCtrBlock(bool on) {
    // The flag outlives this call: RegionHighlight and Reselect read it later to decide whether
    // the current cell may be shown as selected. It is set even if there is no current cell.
    showCurCtrBlock = on;
    CtrBlock* cur = CurCtrBlock();
    if (!cur) return;
    if (on) cur->OnClickNoAni();
    else cur->CancelSelected();
}

void PageCorePlay::SetBtnActive(int digit) {
    // Digit 0 stands for clearing a cell and has no button.
    if (digit == 0 || !CurGame) return;
    MgrSetting& s = MgrSetting::Instance();
    if (!s.AnsCheck() || !s.AutoHideCompleteNum() || noteMode) return;
    // Rest counts hold the cells a digit still lacks. If eight of nine 5s are right the count is 1
    // and the button stays; the ninth brings it to 0 and hides it. Undoing or erasing one brings
    // it back.
    if (CtrNumBtns* pad = CurNumBtns())
        if (CtrNumBtn* b = pad->Button(digit)) b->Show(CurGame->GetRestRight(digit) > 0);
}

// Hiding needs both settings. The changed one arrives as the argument and the other is read here;
// OnAnsCheckSettingChanged does the same the other way round.
void PageCorePlay::OnAutoHideSettingChanged(bool on) { ApplyCompletedDigitHiding(on && MgrSetting::Instance().AnsCheck()); }

void PageCorePlay::ApplyCompletedDigitHiding(bool hide) {
    if (!CurGame || CurGame->GameState != GameStateType::Playing) return;
    CtrNumBtns* pad = CurNumBtns();
    if (!pad) return;
    // Goes over the whole pad, so it also shows buttons again that an earlier call had hidden. In
    // note mode none is hidden.
    for (CtrNumBtn* b : pad->Buttons()) b->Show(!hide || noteMode || CurGame->GetRestRight(b->Num()) > 0);
}

void PageCorePlay::OnAnsCheckSettingChanged(bool on) {
    if (!CurGame || CurGame->GameState != GameStateType::Playing) return;
    ApplyCompletedDigitHiding(on && MgrSetting::Instance().AutoHideCompleteNum());
    // The model works out a flag for each cell again, and the callback passes it to the cell's
    // view. Without this the digits already on the board would keep the colours of the old
    // setting.
    CurGame->RecheckAll([this](int index, QusFlag flag) {
        if (CtrBlock* c = Cell(index)) c->SetFontState(flag);
    });
}

CtrNumBtns* PageCorePlay::CurNumBtns() const {
    auto it = boards_.find(curType_);
    return it == boards_.end() ? nullptr : it->second.pad;
}

// Removes the old marks and lets the normal route draw them again under the current settings. With
// a selected cell that is a click without animation; in number-first mode it is the highlight of
// the chosen digit.
void PageCorePlay::Reselect() {
    CancelRegionHighLight();
    CancelHighlightSameNumbers();
    if (CtrBlock* cur = CurCtrBlock(); cur && showCurCtrBlock && !NumberFirstMode) cur->OnClickNoAni();
    else if (NumberFirstMode) HighlightSameNumbersNumFirst();
}

// ---------------------------------------------------------------------------------------------
// Tools

void PageCorePlay::PlayBtnAnimation(const char* button, const char* child) {
    GameObject* b = Child((std::string("Center/Tools/") + button).c_str());
    GameObject* o = b ? b->find(child) : nullptr;
    auto* ani = o ? o->getComponent<runtime::Animation>() : nullptr;
    if (!ani) return;
    // Stopped first so that a quick second press starts the movement over. The clip has the same
    // name as the child that plays it.
    ani->stop();
    ani->play(child);
}

void PageCorePlay::OnUndoBtnClick() {
    // Animation and sound come before the checks, so the button answers a press even when there is
    // nothing to undo.
    PlayBtnAnimation("UndoBtn", "undo");
    MgrSound::Instance().PlaySound("undo");
    if (!CurGame || CurGame->GameState != GameStateType::Playing) return;
    auto op = MgrMemento::Instance().Pop();
    if (!op) return;
    // Undoing puts earlier digits back, among them possibly wrong ones. The counting is off until
    // all cells are restored and saved, so a wrong digit that returns does not cost a second
    // mistake.
    CurGame->CountMistake = false;
    for (const UnitBlockRecord& u : op->unitList)
        if (CtrBlock* cell = Cell(u.i)) cell->ReoverByUnitBlock(u);
    // A step recorded with -1, such as a hint that removes notes, names no cell to go back to, and
    // the selection then stays where it is.
    if (op->curI >= 0)
        if (CtrBlock* cell = Cell(op->curI)) {
            if (NumberFirstMode) {
                // In number-first mode the cell becomes the current one without being clicked,
                // since a click would show it as selected.
                CurCtrBlock(cell);
                cell->CheckAllPromptFirst();
            } else {
                cell->OnClickNoAni();
            }
        }
    MgrSaveGame::Instance().SaveGame();
    CurGame->CountMistake = true;
}

void PageCorePlay::OnEraseBtnClick() {
    PlayBtnAnimation("EraseBtn", "clear");
    MgrSound::Instance().PlaySound("sound_bubble_1");
    if (CtrBlock* cur = CurCtrBlock()) cur->EraseBtnClick();
}

void PageCorePlay::OnFastPencilBtnClick() {
    if (!CurGame || CurGame->GameState != GameStateType::Playing) return;
    MgrToolCount& tools = MgrToolCount::Instance();
    // With no use left, the purchase page is offered if there is one, and neither the play record
    // nor the tool count changes.
    if (!tools.CanUseAutoPencil()) {
        if (PlayLinks::OpenPurchaseTool) PlayLinks::OpenPurchaseTool(ToolKind::AutoPencil);
        return;
    }
    CurGame->CompleteInfo.auto_fill += 1;
    MgrSaveGame::Instance().SaveAnalyse();
    tools.UseAutoPencil();
    FastPencil();
    MgrSound::Instance().PlaySound("sound_hint");
}

void PageCorePlay::FastPencil() {
    PlayBtnAnimation("FastPencilBtn", "auto");
    FillAllNotes();
}

void PageCorePlay::OnHintBtnClick() {
    if (!CurGame || CurGame->GameState != GameStateType::Playing) return;
    if (PlayLinks::OnHintBtnClick) PlayLinks::OnHintBtnClick(*this);
}

// Brings the notes of all empty cells in line with the digits around them, as one undoable step.
// It charges nothing; counting and paying are done by the callers.
void PageCorePlay::FillAllNotes() {
    CtrBlock* cur = CurCtrBlock();
    Operate record(cur ? cur->Index() : -1);
    // Only givens and right digits rule out a note. A wrong digit on the board must not remove a
    // candidate that may be the answer of its neighbour.
    auto accepted = [](const CtrBlock& c) { return c.IsNum() && (c.IsRight() || c.IsPreFilled()); };
    for (CtrBlock* cell : blockList_) {
        if (cell->IsNum()) continue;
        // The copy has to be taken before the notes change, as it is what undo puts back.
        record.AddUnit(cell->GetUnitClone());
        std::vector<CtrBlock*> peers = GetRowColAndSquare(*cell, accepted);
        // Notes that already include the answer are only thinned out, which keeps what the player
        // has ruled out. With notes 2, 5 and 7, answer 5 and a 7 among the peers, 2 and 5 remain.
        // Any other cell gets its notes from the fill on the basis of its peers.
        if (!cell->ContainsAnsNote()) {
            cell->FastPencilBtnClick(peers);
        } else {
            std::vector<int> digits;
            for (const CtrBlock* p : peers) digits.push_back(p->Num());
            cell->RemoveNotes(digits);
        }
    }
    // All cells go into a single record, so one press of undo takes the whole fill back.
    MgrMemento::Instance().Record(record);
    MgrSaveGame::Instance().SaveGame();
    CancelHighlightSameNotes();
    if (NumberFirstMode) HighlightAllSameNotesFirst();
    else if (cur) HighlightSameNotes(*cur);
}

void PageCorePlay::CheatFastPencil() {
    if (!CurGame || CurGame->GameState != GameStateType::Playing) return;
    FillAllNotes();
    // The mark in the play record says whether the fill was used at all and not how often, so it
    // is written once per game.
    if (!CurGame->CompleteInfo.useCheatAutoPencil) {
        CurGame->CompleteInfo.useCheatAutoPencil = true;
        MgrSaveGame::Instance().SaveAnalyse();
    }
}

void PageCorePlay::AutoFill() {
    if (!CurGame || CurGame->GameState != GameStateType::Playing) return;
    if (NumberFirstMode) LeaveNumberFirst();
    // Takes the first cell in board order that is neither given nor right. A wrong digit counts as
    // open and is replaced by the answer.
    for (CtrBlock* cell : blockList_) {
        if (cell->IsPreFilled() || (cell->IsNum() && cell->IsAnswer())) continue;
        CurGame->CompleteInfo.useCheatAutoFillCount += 1;
        MgrSaveGame::Instance().SaveAnalyse();
        if (!NumberFirstMode) cell->OnClickNoAni();
        cell->FillNum(cell->Ans(), false);
        return;  // one cell per press
    }
}

void PageCorePlay::FillReportedCell(int row, int col) {
    if (!CurGame || CurGame->BoardType() != SudokuType::Nine) return;
    // The index is built with a fixed row length of 9, which is valid because all other board
    // types have been turned away above.
    CtrBlock* cell = Cell(col + row * 9);
    if (!cell || cell->IsPreFilled() || (cell->IsNum() && cell->IsAnswer())) return;
    // Only the last cell's fill is heard, not a burst of one sound per cell.
    MgrSetting& settings = MgrSetting::Instance();
    // With three cells missing, the first two fills see 3 and 2 and are muted, while the last sees
    // 1 and is heard. The setting is touched only when sound was on, so a player's choice of
    // silence is kept.
    const bool mute = CurGame->RestCount >= 2 && settings.Sound();
    if (mute) settings.Sound(false);
    cell->FillNumForCheat(cell->Ans());
    if (mute) settings.Sound(true);
}

void PageCorePlay::FillAllYiChuiZi() {
    if (!CurGame || CurGame->GameState != GameStateType::Playing || CurGame->BoardType() != SudokuType::Nine) return;
    if (!CurGame->CompleteInfo.useCheatYCZ) {
        CurGame->CompleteInfo.useCheatYCZ = true;
        MgrSaveGame::Instance().SaveAnalyse();
    }
    // The singles filler works on a copy of the correct part of the board; the page then places
    // each reported cell as a normal digit so the model, the save and the views stay one.
    static const bool ready = [] {
        // The static makes this run once in the life of the process, at the first use.
        SinglesFiller::InitFiller();
        return true;
    }();
    (void)ready;
    SinglesFiller::Board board{}, solution{};
    // Wrong digits are taken out beforehand, since the filler would otherwise draw conclusions
    // from them.
    const std::vector<int> correct = CurGame->CorrectPart();
    for (int r = 0; r < 9; ++r)
        for (int c = 0; c < 9; ++c) {
            board[r][c] = correct[static_cast<std::size_t>(r * 9 + c)];
            solution[r][c] = CurGame->GetAns(r, c);
        }
    std::vector<int> reported;
    // The filler only reports here and the cells are placed afterwards, so the page's board does
    // not change while the filler runs. Row 4, column 7 is stored as 43, and 43 / 9 and 43 % 9
    // give the two back.
    const int listener = SinglesFiller::AddFillListener([&](int r, int c) { reported.push_back(r * 9 + c); });
    SinglesFiller::FillSingles(board, solution);
    // The listener refers to local variables of this method and must be gone before the method
    // returns.
    SinglesFiller::RemoveFillListener(listener);
    showCorePlayEffect = false;
    for (int index : reported) {
        // One of the fills can complete the board and end the game, after which nothing more may
        // be placed.
        if (!CurGame || CurGame->GameState != GameStateType::Playing) break;
        FillReportedCell(index / 9, index % 9);
    }
    if (CurGame && CurGame->GameState == GameStateType::Playing) {
        if (NumberFirstMode) LeaveNumberFirst();
        if (CtrBlock* cur = CurCtrBlock()) cur->OnClickNoAni();
    }
    showCorePlayEffect = true;
}

void PageCorePlay::RemoveNotesByHint(const std::vector<CtrBlock*>& cells, const std::vector<int>& digits) {
    SetBannerShown(true);
    // The record carries -1 because the hint changes several cells and none of them should be
    // selected by an undo.
    Operate record(-1);
    const runtime::Color flash = ThemeColors::Get(ThemeColors::Table().hint_flash, Theme());
    for (CtrBlock* cell : cells) {
        // Null entries and cells that already have a digit are passed over; they are neither
        // recorded nor flashed.
        if (!cell || cell->IsNum()) continue;
        cell->RemovesNotesWithRecords(digits, record);
        cell->Flash(flash, FLASH_OUT_RCS, FLASH_BACK_RCS);
    }
    MgrMemento::Instance().Record(record);
    DebugLog::WriteTrace("AddRecords: removeNotesOp " + record.ToJsonText());
    MgrSaveGame::Instance().SaveGame();
}

// Collects the other cells of a cell's box, row and column, in that order and each one once. The
// filter, if given, decides which of them are returned. On 9x9 an unfiltered call gives 8 + 6 + 6
// = 20 cells.
std::vector<CtrBlock*> PageCorePlay::GetRowColAndSquare(const CtrBlock& cell,
                                                        const std::function<bool(const CtrBlock&)>& filter) const {
    std::vector<CtrBlock*> out;
    if (!CurGame) return out;
    const int n = CurGame->Size();
    std::vector<char> seen(static_cast<std::size_t>(n * n), 0);
    // The cell itself is marked as seen from the start and so is never among its own peers.
    seen[static_cast<std::size_t>(cell.Index())] = 1;
    auto take = [&](int index) {
        if (index < 0 || index >= n * n || seen[static_cast<std::size_t>(index)]) return;
        seen[static_cast<std::size_t>(index)] = 1;
        CtrBlock* c = Cell(index);
        if (c && (!filter || filter(*c))) out.push_back(c);
    };
    const SudokuDefine* d = CurGame->Define;
    const int br = d ? d->BoxRows() : 3, bc = d ? d->BoxColumns() : 3;
    // Integer division finds the first row and column of the box. For row 4, column 7 with 3x3
    // boxes that is row 3 and column 6, so the box covers rows 3 to 5 and columns 6 to 8.
    const int r0 = cell.Row / br * br, c0 = cell.Col / bc * bc;
    for (int r = r0; r < r0 + br; ++r)
        for (int c = c0; c < c0 + bc; ++c) take(c + r * n);
    for (int c = 0; c < n; ++c) take(c + cell.Row * n);
    for (int r = 0; r < n; ++r) take(cell.Col + r * n);
    return out;
}

void PageCorePlay::MoveOutAutoComplete() {
    if (CtrAutoComplete* autoBtn = autoComplete_.get()) {
        // Moved to the end of its siblings so that it is drawn above them while it slides.
        if (GameObject* b = Child("Center/AutoComplete")) b->setAsLastSibling();
        autoBtn->MoveOut();
    }
}

void PageCorePlay::AutoComplete() {
    // A second press during a run is ignored. BeginGame stops the routine through the stored
    // handle when another game starts.
    if (IsAutoCompleting || !CurGame) return;
    autoRoutine_ = startRoutine(AutoCompleteRoutine(this));
}

// Places the missing answers one after another with a short wait between them, going through the
// same cell methods as other fills so that the model and the views stay together. Modes and zoom
// are reset first so that the fill starts from the normal board.
runtime::Routine PageCorePlay::AutoCompleteRoutine(PageCorePlay* self) {
    if (CtrBoard* view = self->CurBoard()) view->ResetSize();
    if (self->noteMode) self->ToggleNoteMode();
    if (self->NumberFirstMode) self->LeaveNumberFirst();
    const bool effect = self->ShowSameNumberEffect;
    self->showCorePlayEffect = false;
    self->ShowSameNumberEffect = false;
    self->ShowSameNumberHighlight = true;
    self->CancelHighlightSameNumbers();
    self->CancelHighlightSameNotes();
    if (CtrBlock* cur = self->CurCtrBlock()) cur->OnClickNoAni();
    // The page's own run: a stopped routine frees it with its frame.
    InputHold hold = InputHold::Raise(*self);
    self->IsAutoCompleting = true;
    bool first = true;
    // A copy, because blockList_ is replaced when the board is switched, and that would invalidate
    // the loop during one of its waits.
    const std::vector<CtrBlock*> cells = self->blockList_;
    for (CtrBlock* cell : cells) {
        if (!self->CurGame || self->CurGame->GameState != GameStateType::Playing) break;
        if (cell->IsPreFilled() || (cell->IsNum() && cell->IsAnswer())) continue;
        // The wait stands between two fills, so the first cell is filled at once and cells that
        // need nothing cost no time.
        if (!first) co_await runtime::seconds(INTERVAL_AUTO_COMPLETE);
        first = false;
        // Asked again because the game may have ended or been replaced during the wait.
        if (!self->CurGame || self->CurGame->GameState != GameStateType::Playing) break;
        cell->OnClickNoAni();
        cell->FillNumForCheat(cell->Ans());
        // The general same-number pulse is off during the run, so the filled cell alone gets it
        // here.
        self->PlaySameEffect(*cell);
    }
    hold.Release();
    self->IsAutoCompleting = false;
    self->showCorePlayEffect = true;
    self->ShowSameNumberHighlight = true;
    self->ShowSameNumberEffect = effect;
}

void PageCorePlay::RefreshToolCounts() {
    MgrToolCount& tools = MgrToolCount::Instance();
    if (CtrCountToolBtn* b = autoBtn_.get()) b->SetCount(tools.AutoPencilCount());
    if (CtrCountToolBtn* b = hintBtn_.get()) b->SetCount(tools.TotalHintCount());
}

// The handles keep the two buttons as their common base. The cast brings back the exact type and
// gives null if the button was never built.
CtrAutoBtn* PageCorePlay::FastPencilBtn() const { return dynamic_cast<CtrAutoBtn*>(autoBtn_.get()); }
CtrHintBtn* PageCorePlay::HintBtn() const { return dynamic_cast<CtrHintBtn*>(hintBtn_.get()); }

void PageCorePlay::AddTips(const CtrBlock& cell, GameTipType tip) {
    if (MgrGameTip* tips = gameTip_.get()) tips->AddTipsCorePlay(cell.Index(), TipPosition(cell), tip, 1.0f);
}

// Gives the place in world units, computed from the cell's own rectangle, so it holds whatever
// scale the board has.
runtime::Vec3 PageCorePlay::TipPosition(const CtrBlock& cell) const {
    // The middle of the cell's top edge, a little above it: the bubble's arrow points there.
    const auto& rt = cell.gameObject()->rectTransform();
    const runtime::Rect r = rt.rect();
    return rt.transformPoint({r.x + r.width * 0.5f, r.y + r.height + 6.0f, 0});
}

// ---------------------------------------------------------------------------------------------
// Highlighting

void PageCorePlay::RegionHighlight(CtrBlock& cell) {
    if (!MgrSetting::Instance().RegionHighlight() || !showCurCtrBlock) return;
    // The old entries are dropped without resetting their look. CancelRegionHighLight therefore
    // has to come before a new region is lit, or cells of the former one would stay coloured with
    // nothing left that knows them.
    regionHighlightList.clear();
    regionHighlightList.insert(&cell);
    for (CtrBlock* p : GetRowColAndSquare(cell)) regionHighlightList.insert(p);
    for (CtrBlock* c : regionHighlightList) c->SetState(CellViewState::UnSelected_RegionHighlight);
}

// Resets only cells that still carry the region look. One that has since become a same number, a
// conflict or the selected cell keeps its newer state. The other cancel methods follow the same
// rule.
void PageCorePlay::CancelRegionHighLight() {
    for (CtrBlock* c : regionHighlightList)
        if (c->CellState == CellViewState::UnSelected_RegionHighlight) c->SetState(CellViewState::UnSelected_Normal);
    regionHighlightList.clear();
}

void PageCorePlay::HighlightSameNumbersOnClick(CtrBlock& cell) {
    if (!ShowSameNumberHighlight || !MgrSetting::Instance().HighlightSameNumbers() || !cell.IsNum()) return;
    highlightSameNumList.clear();
    // The clicked cell matches its own digit, so it enters the list and takes the same-number look
    // along with the others.
    for (CtrBlock* c : blockList_)
        if (c->Num() == cell.Num()) {
            c->SetState(CellViewState::UnSelected_SameNumbers);
            highlightSameNumList.insert(c);
            if (ShowSameNumberEffect) PlaySameEffect(*c);
        }
}

void PageCorePlay::HighlightSameNumbersNumFirst() {
    if (!ShowSameNumberHighlight || !MgrSetting::Instance().HighlightSameNumbers() || NumberFirstNum <= 0) return;
    highlightSameNumList.clear();
    for (CtrBlock* c : blockList_)
        if (c->Num() == NumberFirstNum) {
            c->SetState(CellViewState::UnSelected_SameNumbers);
            highlightSameNumList.insert(c);
            if (ShowSameNumberEffect) PlaySameEffect(*c);
        }
    // One vibration for the whole pass and not one per cell; it comes even if the digit is not on
    // the board yet.
    if (ShowSameNumberEffect) MgrVibration::Instance().Vibrate();
}

void PageCorePlay::HighlightSameNumberTryRemove(CtrBlock& cell) {
    // Acts only if the cell was in the list, so a cell highlighted for another reason keeps its
    // look.
    if (highlightSameNumList.erase(&cell)) cell.SetState(CellViewState::UnSelected_Normal);
}

void PageCorePlay::CancelHighlightSameNumbers() {
    for (CtrBlock* c : highlightSameNumList)
        if (c->CellState == CellViewState::UnSelected_SameNumbers) c->SetState(CellViewState::UnSelected_Normal);
    highlightSameNumList.clear();
}

void PageCorePlay::HighConflictNumbers(CtrBlock& cell) {
    if (!MgrSetting::Instance().PromptConflict() || NumberFirstMode || !cell.IsNum()) return;
    conflictNumberList.clear();
    // Only the cell's peers are searched, as equal digits elsewhere on the board are no conflict.
    // The cell itself is not marked.
    for (CtrBlock* p : GetRowColAndSquare(cell))
        if (p->Num() == cell.Num()) {
            p->SetState(CellViewState::UnSelected_Conflict);
            conflictNumberList.insert(p);
        }
}

void PageCorePlay::CancelConflictNumbers() {
    for (CtrBlock* c : conflictNumberList) {
        if (c->CellState == CellViewState::UnSelected_Conflict) c->SetState(CellViewState::UnSelected_Normal);
        // Digits placed by the player get their right or wrong look back from the model's flag.
        // Givens are left out because they have none of these.
        if (!c->IsPreFilled() && CurGame) c->SetFontState(CurGame->GetFlag(c->Index()));
    }
    conflictNumberList.clear();
}

void PageCorePlay::HighlightSameNotes(CtrBlock& cell) {
    if (!MgrSetting::Instance().HighlightSameNote()) return;
    // Emptied before the test for a digit, so an empty cell leaves no stale entries. The
    // highlighted notes themselves must have been reset by CancelHighlightSameNotes before.
    highlightNoteList.clear();
    if (!cell.IsNum()) return;
    // Searches only the cells registered as having notes instead of the whole board.
    for (CtrBlock* c : ExistNoteCtrSet)
        if (!c->IsNum() && c->ContainsNote(cell.Num())) {
            c->HighlightNotes(cell.Num());
            highlightNoteList.insert(c);
        }
}

void PageCorePlay::HighlightAllSameNotesFirst() {
    if (!MgrSetting::Instance().HighlightSameNote() || NumberFirstNum <= 0) return;
    highlightNoteList.clear();
    for (CtrBlock* c : ExistNoteCtrSet)
        if (!c->IsNum() && c->ContainsNote(NumberFirstNum)) {
            c->HighlightNotes(NumberFirstNum);
            highlightNoteList.insert(c);
        }
}

void PageCorePlay::HighlightSameNoteFirst(CtrBlock& cell) {
    // Marks one cell after a change to its notes without going over the others. It does not look
    // at the setting or at whether the note is there; that is up to the caller.
    cell.HighlightNotes(NumberFirstNum);
    cell.SetState(CellViewState::UnSelected_Normal);
    highlightNoteList.insert(&cell);
}

void PageCorePlay::CancelHighlightSameNotes() {
    for (CtrBlock* c : highlightNoteList) c->CancelHightlightNote();
    highlightNoteList.clear();
}

// Afterwards all four sets are empty, and no cell is left in a look that only they would have
// reset.
void PageCorePlay::ClearHighlightSets() {
    CancelRegionHighLight();
    CancelHighlightSameNumbers();
    CancelConflictNumbers();
    CancelHighlightSameNotes();
}

void PageCorePlay::PlaySameEffect(CtrBlock& cell) {
    if (CtrSameEffect* pulse = cell.SameEffect()) pulse->PlayEffect(SameNumberEffectColor);
}

GameObject* PageCorePlay::TemplateOf(const std::string& name) const {
    GameObject* p = panel();
    // Logs nothing when the template is missing, unlike Child, so the caller has to deal with
    // null.
    return p ? p->find("Center/Panel/Templates/" + name) : nullptr;
}

// ---------------------------------------------------------------------------------------------
// Cells and boards

CtrBlock* PageCorePlay::CurCtrBlock() const { return CurGame ? Cell(CurGame->CurIndex()) : nullptr; }

void PageCorePlay::CurCtrBlock(CtrBlock* cell) {
    if (!CurGame || !cell) return;
    // The current cell is kept in the save data and not in the page, so it is restored with the
    // game. On a board that zooms, the position is passed on as well.
    CurGame->SetCurIndex(cell->Index());
    if (CtrBoard* view = CurBoard(); view && view->Zooms()) view->SetPivotAndAnchor(cell->gameObject()->rectTransform().anchoredPosition());
}

CtrBoard* PageCorePlay::CurBoard() const {
    auto it = boards_.find(curType_);
    return it == boards_.end() ? nullptr : it->second.view;
}

CtrBlock* PageCorePlay::Cell(int index) const {
    // Any index outside the board gives null, so callers can pass -1 for no cell without a check
    // of their own.
    if (index < 0 || static_cast<std::size_t>(index) >= blockList_.size()) return nullptr;
    return blockList_[static_cast<std::size_t>(index)];
}

GameObject* PageCorePlay::BoardObject(SudokuType type) const {
    auto it = boards_.find(type);
    return it == boards_.end() ? nullptr : it->second.root.get();
}

GameObject* PageCorePlay::EffectParent() const {
    auto it = boards_.find(curType_);
    return it == boards_.end() ? nullptr : it->second.effects.get();
}

// Builds the window, boxes, cells, effect layer and pad of one board type, or returns the one that
// exists. The entry is made before the parts are checked, so if a template is missing an empty
// board stays in the map and is not tried again.
PageCorePlay::Board& PageCorePlay::BuildBoard(SudokuType type) {
    auto found = boards_.find(type);
    if (found != boards_.end()) return found->second;
    Board& board = boards_[type];
    if (SudokuDefine::sudokuDefineDic().empty()) SudokuDefine::BuildDefines();
    const SudokuDefine* d = SudokuDefine::DefineOfType(type);
    GameObject* gamePanel = Child("Center/Panel");
    GameObject* tmpl = Child("Center/Panel/Templates/Block_Template");
    if (!d || !gamePanel || !tmpl) return board;
    const int n = d->SideLength();
    const DefineVec2 cell = d->CellSize(), spacing = d->CellSpacing(), gap = d->BoxGap(), square = d->SquareSize();
    const int boxesAcross = n / d->BoxColumns(), boxesDown = n / d->BoxRows();
    // Boxes plus the gaps between them. With boxes 94 wide and gaps of 4, a 9x9 board is 3 * 94 +
    // 2 * 4 = 290, and the window with an edge on both sides is 298.
    const float w = square.x * static_cast<float>(boxesAcross) + gap.x * static_cast<float>(boxesAcross - 1);
    const float h = square.y * static_cast<float>(boxesDown) + gap.y * static_cast<float>(boxesDown - 1);

    // The window keeps its place and clips; the grid inside it is what zooms and moves.
    GameObject* window = gamePanel->createChild("Board" + std::to_string(n));
    auto& wrt = window->rectTransform();
    wrt.setAnchors({0.5f, 1}, {0.5f, 1});
    wrt.setPivot({0.5f, 1});
    wrt.setAnchoredPosition({0, BOARD_TOP});
    // The gap between boxes is also the board's edge.
    const float padX = gap.x, padY = gap.y;
    wrt.setSizeDelta({w + 2 * padX, h + 2 * padY});
    window->addComponent<runtime::Image>()->setRaycastTarget(false);
    // Only the 16x16 board is set up to zoom, so only its window has to clip what grows beyond it.
    if (type == SudokuType::Sixteen) window->addComponent<runtime::RectMask2D>();
    board.root = window->handle();
    GameObject* root = window->createChild("Grid");
    auto& rt = root->rectTransform();
    // Grid, boxes and cells all count from the top left corner, which is why the vertical
    // positions below are negative.
    rt.setAnchors({0, 1}, {0, 1});
    rt.setPivot({0, 1});
    rt.setAnchoredPosition({0, 0});
    rt.setSizeDelta({w + 2 * padX, h + 2 * padY});
    root->addComponent<runtime::Image>()->setRaycastTarget(false);
    board.view = root->addComponent<CtrBoard>();
    board.view->Init(*this, type == SudokuType::Sixteen, window);
    GameObject* boxes = root->createChild("Squares");
    boxes->rectTransform().setAnchors({0, 0}, {1, 1});
    boxes->rectTransform().setSizeDelta({0, 0});
    for (int br = 0; br < boxesDown; ++br)
        for (int bc = 0; bc < boxesAcross; ++bc) {
            GameObject* b = boxes->createChild("Square" + std::to_string(bc + br * boxesAcross));
            auto& brt = b->rectTransform();
            brt.setAnchors({0, 1}, {0, 1});
            brt.setPivot({0, 1});
            brt.setSizeDelta({square.x, square.y});
            brt.setAnchoredPosition({padX + static_cast<float>(bc) * (square.x + gap.x),
                                     -(padY + static_cast<float>(br) * (square.y + gap.y))});
            auto* img = b->addComponent<runtime::Image>();
            img->setRaycastTarget(false);
            board.boxes.emplace_back(img);
        }
    GameObject* rows = root->createChild("RowParent");
    rows->rectTransform().setAnchors({0, 0}, {1, 1});
    rows->rectTransform().setSizeDelta({0, 0});
    board.rows = rows->handle();
    board.cells.assign(static_cast<std::size_t>(n * n), nullptr);
    for (int r = 0; r < n; ++r)
        for (int c = 0; c < n; ++c) {
            GameObject* o = tmpl->clone(rows);
            o->setActive(true);
            o->setName("Block" + std::to_string(c + r * n));
            // Splits a row or column into the box it lies in and the place inside that box. Column
            // 7 of a 9x9 board is box column 2, place 1; row 4 is box row 1, place 1; together
            // that is box 2 + 1 * 3 = 5.
            const int bc = c / d->BoxColumns(), cc = c % d->BoxColumns();
            const int br = r / d->BoxRows(), cr = r % d->BoxRows();
            auto& crt = o->rectTransform();
            crt.setAnchors({0, 1}, {0, 1});
            crt.setPivot({0.5f, 0.5f});
            // Positions give the middle of a cell. For column 7 with cells of 30, spacing 2, boxes
            // of 94 and gaps of 4, x is 4 + 2 * 98 + 1 * 32 + 15 = 247.
            crt.setAnchoredPosition({padX + static_cast<float>(bc) * (square.x + gap.x) +
                                         static_cast<float>(cc) * (cell.x + spacing.x) + cell.x * 0.5f,
                                     -(padY + static_cast<float>(br) * (square.y + gap.y) +
                                       static_cast<float>(cr) * (cell.y + spacing.y) + cell.y * 0.5f)});
            auto* block = o->addComponent<CtrBlock>();
            block->InitUI(r, c, bc + br * boxesAcross, *d, *this, board.view);
            board.cells[static_cast<std::size_t>(c + r * n)] = block;
        }
    KeepCellLinesVisible(board, *d);
    // Created after the boxes and cells, so its effects lie over them. It belongs to the grid and
    // therefore zooms and moves with it.
    GameObject* effects = root->createChild("EffectParent");
    effects->rectTransform().setAnchors({0, 0}, {1, 1});
    effects->rectTransform().setSizeDelta({0, 0});
    board.effects = effects->handle();
    // A new board and its pad stay hidden until SwitchBoard turns them on.
    window->setActive(false);

    if (GameObject* pad = Child(("Center/NumBtnsGroup/NumBtns" + std::to_string(n)).c_str())) {
        board.pad = pad->addComponent<CtrNumBtns>();
        board.pad->Init(*this, n, Child("Center/Panel/Templates/NumBtn_Template"));
        pad->setActive(false);
    }
    ApplyBoardTheme(Theme());
    return board;
}

// With 0.5 pixels per unit and a spacing of 1, a line would be half a pixel wide. The backing
// gives up 1.01 / 0.5 - 1 = 1.02 units, and the line becomes 2.02 units or 1.01 pixels. At 2
// pixels per unit the result is below zero and nothing shrinks. The size is set and not added to,
// so repeated calls do no harm.
void PageCorePlay::KeepCellLinesVisible(Board& board, const SudokuDefine& d) {
    GameObject* window = board.root.get();
    if (!window) return;
    // Screen pixels per board unit, at the board's normal size.
    const auto& wrt = window->rectTransform();
    const runtime::Vec3 a = wrt.transformPoint({0, 0, 0}), b = wrt.transformPoint({1, 1, 0});
    const float px = std::fabs(b.x - a.x), py = std::fabs(b.y - a.y);
    if (px <= 0 || py <= 0) return;
    // The lines between cells are the background between them; on a small window a gap under
    // one pixel falls between the pixels and the line is gone. The cell's backing then gives up
    // the missing width, so every line keeps at least a pixel; the cells stay where they are.
    const DefineVec2 spacing = d.CellSpacing();
    const float shrinkX = std::max(0.0f, 1.01f / px - spacing.x), shrinkY = std::max(0.0f, 1.01f / py - spacing.y);
    for (CtrBlock* cell : board.cells)
        if (GameObject* bg = cell ? cell->gameObject()->find("bg") : nullptr) bg->rectTransform().setSizeDelta({-shrinkX, -shrinkY});
}

// Shows one board with its pad and hides the others, building the board first if needed. Boards
// are never torn down here, so switching back is cheap. curType_ and blockList_ must change
// together, since the pad and view are found through one and the cells through the other.
void PageCorePlay::SwitchBoard(SudokuType type) {
    Board& board = BuildBoard(type);
    for (auto& [t, b] : boards_) {
        if (GameObject* r = b.root.get()) r->setActive(t == type);
        if (b.pad) b.pad->gameObject()->setActive(t == type);
    }
    curType_ = type;
    blockList_ = board.cells;
}

// Each of row, col and box is -1 when that unit was not completed by the digit at r, c. Row and
// column share one wave, while the box has a routine of its own that runs beside it.
void PageCorePlay::OnUnitsCompleted(int r, int c, int row, int col, int box) {
    if (!showCorePlayEffect || !CurGame) return;
    std::vector<CtrBlock*> lines;
    if (row >= 0) lines = GetRowBlocks(row);
    if (col >= 0)
        for (CtrBlock* cell : GetColBlocks(col))
            if (std::find(lines.begin(), lines.end(), cell) == lines.end()) lines.push_back(cell);
    if (!lines.empty()) rcsComplteCorList.push_back(startRoutine(RingFlashRoutine(this, r, c, lines)));
    if (box >= 0) {
        std::vector<CtrBlock*> cells;
        for (CtrBlock* cell : blockList_)
            if (cell->SquareIndex == box) cells.push_back(cell);
        rcsComplteCorList.push_back(startRoutine(SequenceFlashRoutine(this, cells)));
    }
}

std::vector<CtrBlock*> PageCorePlay::GetRowBlocks(int row) const {
    std::vector<CtrBlock*> out;
    const int n = CurGame ? CurGame->Size() : 0;
    if (row < 0 || row >= n) return out;
    for (int c = 0; c < n; ++c)
        if (CtrBlock* cell = Cell(row * n + c)) out.push_back(cell);
    return out;
}

std::vector<CtrBlock*> PageCorePlay::GetColBlocks(int col) const {
    std::vector<CtrBlock*> out;
    const int n = CurGame ? CurGame->Size() : 0;
    if (col < 0 || col >= n) return out;
    // One step of n goes down one row in the same column.
    for (int index = col; index < n * n; index += n)
        if (CtrBlock* cell = Cell(index)) out.push_back(cell);
    return out;
}

void PageCorePlay::StopCompletionEffects() {
    for (auto& routine : rcsComplteCorList) routine.stop();
    rcsComplteCorList.clear();
}

// Flashes the cells outward from the one just filled, by the larger of row and column distance.
// With column 7 as the start, column 0 of the row lies at distance 7, so there are 8 rings,
// counting the start as ring 0. The list is passed by value and lives in the coroutine frame.
runtime::Routine PageCorePlay::RingFlashRoutine(PageCorePlay* self, int r, int c, std::vector<CtrBlock*> cells) {
    const runtime::Color colour = ThemeColors::Get(ThemeColors::Table().effectRCSComplete, self->Theme());
    int rings = 0;
    for (CtrBlock* cell : cells) rings = std::max(rings, std::max(std::abs(cell->Row - r), std::abs(cell->Col - c)) + 1);
    for (int k = 0; k < rings; ++k) {
        for (CtrBlock* cell : cells)
            if (std::max(std::abs(cell->Row - r), std::abs(cell->Col - c)) == k) cell->Flash(colour, FLASH_OUT_RCS, FLASH_BACK_RCS);
        co_await runtime::seconds(INTERVAL_RC_COMPLETE);
    }
}

runtime::Routine PageCorePlay::SequenceFlashRoutine(PageCorePlay* self, std::vector<CtrBlock*> cells) {
    const runtime::Color colour = ThemeColors::Get(ThemeColors::Table().effectRCSComplete, self->Theme());
    for (CtrBlock* cell : cells) {
        // Waits before each cell, the first one too, and then goes through the box in board order,
        // row by row.
        co_await runtime::seconds(INTERVAL_RC_COMPLETE);
        cell->Flash(colour, FLASH_OUT_RCS, FLASH_BACK_RCS);
    }
}

// Hides digits and notes ahead of the reveal. It has to be followed by PlayStartEffect, or the
// board stays blank. Only cells in the normal state are recoloured, so the marks around the
// selected cell are kept.
void PageCorePlay::PrepareStartEffect() {
    const runtime::Color normal = ThemeColors::Get(ThemeColors::Table().blockNormal, Theme());
    for (CtrBlock* cell : blockList_) {
        if (runtime::Image* img = cell->BlockImage(); img && cell->CellState == CellViewState::UnSelected_Normal) img->setColor(normal);
        cell->HideNoteAndNumberByEffect();
    }
}

void PageCorePlay::PlayStartEffect() {
    startRoutine(StartRoutine(this, true));
    startRoutine(StartRoutine(this, false));
}

// Row after row from the top: with flash, each row flashes in the start colour; without, its
// digits and notes fade in. The two run side by side.
runtime::Routine PageCorePlay::StartRoutine(PageCorePlay* self, bool flash) {
    const runtime::Color colour = ThemeColors::Get(ThemeColors::Table().effectGameStart, self->Theme());
    co_await runtime::seconds(self->ShowTime() * DELAY_RATE);
    // Cells and size are read after the wait, when the page is in place, and the copy then stays
    // the same even if the board is switched between two rows.
    const std::vector<CtrBlock*> cells = self->blockList_;
    const int n = self->CurGame ? self->CurGame->Size() : 0;
    for (int row = 0; row < n; ++row) {
        for (CtrBlock* cell : cells)
            if (cell->Row == row) {
                if (flash) cell->Flash(colour, FLASH_OUT_START, FLASH_BACK_START);
                else cell->ShowNoteAndNumberByEffect(SHOW_NUMBER_TIME);
            }
        co_await runtime::seconds(INTERVAL_ROW_TIME);
    }
}

// Lets a copy of a wrong digit play over the cell. One object is cloned from the template at the
// first use and serves all later calls.
void PageCorePlay::ShowWrongTxt(CtrBlock& cell) {
    runtime::Text* digit = cell.NumText();
    if (!digit) return;
    CtrWrongTxt* echo = wrongTxt_.get();
    if (!echo) {
        GameObject* tmpl = Child("Center/Panel/Templates/WrongTxt");
        if (!tmpl) return;
        GameObject* o = tmpl->clone(Child("Center/Panel"));
        o->setName("WrongTxt");
        echo = o->addComponent<CtrWrongTxt>();
        echo->Init();
        wrongTxt_ = runtime::Handle<CtrWrongTxt>(echo);
    }
    // The cell's own digit waits under the echo.
    runtime::Handle<CtrBlock> target(&cell);
    echo->PlayWrongTxt(cell.Index(), *digit, [target] {
        if (CtrBlock* c = target.get()) c->SetDigitVisible(false);
    }, [target] {
        if (CtrBlock* c = target.get()) c->SetDigitVisible(true);
    });
}

void PageCorePlay::HideWrongTxt() {
    if (CtrWrongTxt* echo = wrongTxt_.get()) echo->HideImmediately();
}

// ---------------------------------------------------------------------------------------------
// Timer and information row

void PageCorePlay::StartTimer() {
    // Begins from a whole second for a new game, in contrast to ContinueTimer, which keeps the
    // part already counted. The clock gets the address of the time inside the game's save data, so
    // what it counts is what is saved, and the address must be renewed with each game.
    if (!timer_ || !CurGame) return;
    timer_->StopTiming();
    timer_->SetStartTime(&CurGame->Time());
    timer_->StartTiming();
}
void PageCorePlay::ContinueTimer() {
    // Callers use this freely after pop-ups and page changes; a finished game is filtered out
    // here, so its time does not grow.
    if (!timer_ || !CurGame || CurGame->GameState != GameStateType::Playing) return;
    timer_->StopTiming();
    timer_->SetStartTime(&CurGame->Time());
    timer_->ContinueTiming();
}
void PageCorePlay::StopTimer() {
    if (timer_) timer_->StopTiming();
}
// Keeps one condition per name. A second call with the same name replaces the first, and an empty
// function removes it. The clock is held as long as any of them answers true.
void PageCorePlay::SetClockHold(const std::string& name, std::function<bool()> covers) {
    if (covers) clockHolds_[name] = std::move(covers);
    else clockHolds_.erase(name);
}

// Asked by the clock on the frames it would otherwise count, so a pop-up needs no start or stop
// call of its own: counting pauses while it is visible and goes on when it is gone.
bool PageCorePlay::BoardCovered() const {
    // Every pop-up covers the board with its dim layer, whether or not it stops the clock itself.
    for (const auto& pop : UIManager::Instance().Pops())
        if (const BasePop* p = pop.get(); p && p->panel() && p->panel()->activeInHierarchy()) return true;
    // So does the theme panel, which opens over the board's top rows.
    if (const BaseThrowawayUI* t = UIManager::Instance().GetThrowaway(); t && t->panel() && t->panel()->activeInHierarchy())
        return true;
    for (const auto& [name, covers] : clockHolds_)
        if (covers && covers()) return true;
    return false;
}

std::string PageCorePlay::GetPlayTimeStr() const { return timer_ ? timer_->GetTimeStr() : std::string(); }

std::string PageCorePlay::GetMistakesStr() const {
    if (!CurGame) return {};
    // The second number is mistakes plus lives left, that is the total allowed so far. One mistake
    // with two lives left reads 1/3.
    return std::to_string(CurGame->Mistakes()) + "/" + std::to_string(CurGame->Mistakes() + CurGame->RestLives());
}

void PageCorePlay::ShowMistakes(int mistakes, int restLives) {
    if (runtime::Text* t = TextAt("Center/Panel/Infos/mistake"))
        t->setText(mistakeLanguage + " " + std::to_string(mistakes) + "/" + std::to_string(mistakes + restLives));
}

void PageCorePlay::SetMistakesVisible(bool on) {
    const bool guide = CurGame && CurGame->SourceID() == PuzzleSource::Guide;
    // The tutorial never shows its mistakes, whatever the setting says.
    if (GameObject* m = Child("Center/Panel/Infos/mistake")) m->setActive(on && !guide);
}

void PageCorePlay::RefreshMistakeLanguage() {
    // The label is kept in a field because ShowMistakes builds the text anew at each change. When
    // the page is built there is no game yet, and just the label is taken.
    mistakeLanguage = Tr("Mistakes");
    if (CurGame && CurGame->SourceID() != PuzzleSource::Guide) ShowMistakes(CurGame->Mistakes(), CurGame->RestLives());
}

// The board size decides first: 16x16 and 6x6 games are named by their size alone. Only for 9x9
// does the source matter, and there a tutorial or daily name goes before the difficulty. Unknown
// values are logged and shown as Easy.
std::string PageCorePlay::GetDifficultyStr(const SaveData& save) {
    switch (save.typeID) {
        case static_cast<int>(SudokuType::Sixteen): return Tr("16\u00d716");
        case static_cast<int>(SudokuType::Six): return Tr("6\u00d76");
        case static_cast<int>(SudokuType::Nine): break;
        default:
            runtime::logError("type enum:{}", save.typeID);
            return Tr("Easy");
    }
    switch (save.sourceID) {
        case static_cast<int>(PuzzleSource::Guide): return Tr("Guide");
        // As on the calendar: the abbreviated month (the full name in Japanese) and the day.
        case static_cast<int>(PuzzleSource::Daily): return MgrDaily::GetLocalMonthName(save.month, true) + " " + std::to_string(save.day);
        case static_cast<int>(PuzzleSource::Freshman):
        case static_cast<int>(PuzzleSource::Ordinary):
        case static_cast<int>(PuzzleSource::Activity): return Tr(DifficultyName(static_cast<Difficulty>(save.diffID)));
        default:
            runtime::logError("source enum:{}", save.sourceID);
            return Tr("Easy");
    }
}

void PageCorePlay::ShowDifficulty() {
    if (!CurGame) return;
    const std::string text = GetDifficultyStr(CurGame->CurSaveData);
    const bool daily = CurGame->SourceID() == PuzzleSource::Daily;
    runtime::Text* diff = TextAt("Center/Panel/Infos/difficulty");
    GameObject* icon = Child("Center/Panel/Infos/difficulty/daily");
    if (icon) icon->setActive(daily);
    // For a daily game the parent's text is emptied and not its object hidden, because the daily
    // icon and its text are children of it and would disappear as well.
    if (diff) diff->setText(daily ? std::string() : text);
    if (daily)
        if (runtime::Text* t = TextAt("Center/Panel/Infos/difficulty/daily/Text")) t->setText(text);
}

// ---------------------------------------------------------------------------------------------
// Theme and language

ThemeId PageCorePlay::Theme() const { return theme_; }

void PageCorePlay::ApplyTheme(ThemeId theme) {
    // Stored before the panel is checked, so a theme set before the page is built is the one
    // BuildBoard colours new boards with.
    theme_ = theme;
    BasePage::ApplyTheme(theme);
    if (!panel()) return;
    const ThemeColors& c = ThemeColors::Table();
    Tint(Child("bg"), c.corePlayBg, theme);
    for (const char* icon : {"Top/backBtn/icon", "Top/themeBtn/icon", "Top/settingBtn/icon", "Top/pauseBtn/icon"})
        Tint(Child(icon), c.top4Icon_CorePlay, theme);
    for (const char* info : {"Center/Panel/Infos/difficulty", "Center/Panel/Infos/mistake", "Center/Panel/Infos/time",
                             "Center/Panel/Infos/difficulty/daily", "Center/Panel/Infos/difficulty/daily/Text"})
        Tint(Child(info), c.info3Text, theme);
    // Kept for later, since PlaySameEffect uses this colour whenever a cell pulses.
    SameNumberEffectColor = ThemeColors::Get(c.effectSameNumber, theme);
    if (MgrGameTip* tips = gameTip_.get()) tips->theme = theme;
    if (CtrTurnPlateButton* wheel = turnPlateButton_.get()) wheel->SetTheme(theme);
    if (CtrShopCoinWithAdd* coin = shopCoin_.get()) coin->SetTheme(theme);
    ApplyToolTheme(theme);
    ApplyBoardTheme(theme);
    // The pad takes its theme along with its state, so setting the state again recolours it.
    SetNumBtnGroupState();
}

void PageCorePlay::ApplyToolTheme(ThemeId theme) {
    const ThemeColors& c = ThemeColors::Table();
    for (const auto& b : toolBtns_)
        if (CtrToolBtnBase* tool = b.get()) tool->SetTheme(theme);
    Tint(Child("Center/AutoComplete"), c.numBtnFillNumNormal, theme);
}

void PageCorePlay::ApplyBoardTheme(ThemeId theme) {
    const ThemeColors& c = ThemeColors::Table();
    // All built boards are coloured, hidden ones too, so SwitchBoard does not have to think of the
    // theme. The frame colour lies behind the boxes and the box colour behind the cells, and what
    // shows through the gaps are the thick and the thin lines.
    for (auto& [type, board] : boards_) {
        Tint(board.root.get(), c.thickFrame, theme);
        if (board.view) Tint(board.view->gameObject(), c.thickFrame, theme);
        for (auto& box : board.boxes)
            if (runtime::Image* img = box.get()) img->setColor(ThemeColors::Get(c.thinFrame, theme));
        for (CtrBlock* cell : board.cells) cell->ApplyTheme(theme);
    }
}

void PageCorePlay::ApplyLanguage(const std::string& language) {
    BasePage::ApplyLanguage(language);
    if (!panel()) return;
    // Texts that are put together from a label and a value are written again by their own methods.
    // The fixed labels follow in the list below as pairs of path and key.
    RefreshMistakeLanguage();
    ShowDifficulty();
    RefreshToolCounts();
    if (timer_) timer_->RefreshLanguage();
    for (const auto& [path, key] : std::vector<std::pair<const char*, const char*>>{
             {"Center/Tools/UndoBtn/Text", "Undo"},
             {"Center/Tools/EraseBtn/Text", "Erase"},
             {"Center/Tools/PencilBtn/Text", "Notes"},
             {"Center/Tools/FastPencilBtn/Text", "Auto Notes"},
             {"Center/Tools/HintBtn/Text", "Hint"},
             {"Center/Tools/PencilBtn/isOn/Text", "ON"},
             {"Center/AutoComplete/Text", "Auto-complete"}})
        if (runtime::Text* t = TextAt(path)) LanguageManager::Instance().ApplyText(t, key, true, false);
}

}  // namespace sudoku
