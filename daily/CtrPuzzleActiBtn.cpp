/*
 * Keeps the home page tile in step with the activity manager. Init looks up the tile's parts and
 * tries to subscribe to the manager; if it does not exist yet, the tile stays closed and tries
 * again when the home page is entered. From then on SetBtnState handles each state the manager
 * reports: it sets the cover, name, band, label, tap action and count-down together. Cover
 * pictures may arrive later, so their callback checks that it still answers the latest request.
 */
#include "daily/CtrPuzzleActiBtn.h"

#include "common/LocalText.h"
#include "daily/MgrActiConf.h"
#include "daily/MgrActiSave.h"
#include "daily/PageActivityPuzzle.h"
#include "daily/PopActi.h"
#include "runtime/core/GameObject.h"
#include "runtime/event/Delegate.h"
#include "runtime/log/Log.h"
#include "runtime/ui/graphics/Image.h"
#include "runtime/ui/graphics/RawImage.h"
#include "runtime/ui/graphics/Text.h"
#include "ui/framework/AppEvents.h"
#include "ui/framework/MgrInput.h"
#include "ui/framework/UIManager.h"
#include "ui/language/LanguageManager.h"
#include "ui/theme/ThemeColors.h"

namespace sudoku {
namespace {

// A missing object is logged and gives an empty handle, as does a null root. A missing component
// also gives an empty handle but without a log line, so users of these handles test them before
// use.
template <typename T>
runtime::Handle<T> Child(runtime::GameObject* root, const char* path) {
    runtime::GameObject* o = root ? root->find(path) : nullptr;
    if (!o) {
        runtime::logError("activity tile: no {}", path);
        return {};
    }
    if constexpr (std::is_same_v<T, runtime::GameObject>) return o->handle();
    else return runtime::Handle<T>(o->getComponent<T>());
}

void SetActive(const runtime::Handle<runtime::GameObject>& handle, bool on) {
    if (runtime::GameObject* o = handle.get(); o && o->activeSelf() != on) o->setActive(on);
}

}  // namespace

// The handles are filled before Follow runs, because Follow may call SetBtnState at once and that
// works on them. The flag keeps a second Init from adding the home page delegate twice.
void CtrPuzzleActiBtn::Init() {
    runtime::GameObject* go = gameObject();
    bg_ = Child<runtime::Image>(go, "BG");
    img_ = Child<runtime::RawImage>(go, "BG/Image");
    actiNameTxt_ = Child<runtime::Text>(go, "Title");
    countTimeTxt_ = Child<runtime::Text>(go, "timerBG/Timer/time");
    playBtnTxt_ = Child<runtime::Text>(go, "Play");
    playBtnTxtline_ = Child<runtime::GameObject>(go, "Play/line");
    daizi_ = Child<runtime::GameObject>(go, "Daizi");
    playNowBg_ = Child<runtime::GameObject>(go, "PlayNowBg");
    if (runtime::GameObject* parent = go->parent()) defaultBtn_ = Child<runtime::GameObject>(parent, "DefaultShow");
    if (runtime::RawImage* raw = img_.get()) raw->setTexture(nullptr);

    if (!subscribed_) {
        AppEvents::OnEnterHomePage.add(runtime::Delegate<void()>::bind(this, &CtrPuzzleActiBtn::OnEnterHomePage));
        subscribed_ = true;
    }
    if (!Follow()) SetBtnState(ActiState::Close);
}

// Follows the activity manager once it exists; false while it does not.
bool CtrPuzzleActiBtn::Follow() {
    // Returning early here keeps the state callback from being added more than once.
    if (stateSubscribed_) return true;
    if (!MgrActivity::Exists()) return false;
    MgrActivity& acti = MgrActivity::Instance();
    // The callback holds a handle instead of the raw pointer: onDestroy does not remove this
    // subscription, so a call after the tile is gone must find nothing to act on.
    runtime::Handle<CtrPuzzleActiBtn> self(this);
    acti.OnActiStateChanged.add([self](ActiState state) {
        if (CtrPuzzleActiBtn* tile = self.get()) tile->SetBtnState(state);
    });
    stateSubscribed_ = true;
    // The current state is applied by hand, since the subscription only brings the changes that
    // follow.
    SetBtnState(acti.Acti1State());
    return true;
}

// The home page takes the game's single count-down back from the activity page.
void CtrPuzzleActiBtn::OnEnterHomePage() {
    // A successful Follow has already gone through SetBtnState, which starts the count-down where
    // one is needed, so nothing more is done on this visit.
    if (!stateSubscribed_) {
        Follow();
        return;
    }
    if (state_ != ActiState::Close) StartCountDown();
}

// Up-coming and open share one path. Open with puzzles left shows the band and "Play Now"; open
// with all complete hides the band and shows "Completed"; up-coming hides the band, shows daizi_
// and "Start Soon".
void CtrPuzzleActiBtn::SetBtnState(ActiState state) {
    runtime::logInfo("set state:{}", ActiStateName(state));
    runtime::GameObject* go = gameObject();
    switch (state) {
        case ActiState::Close:
            go->setActive(false);
            SetActive(defaultBtn_, true);
            SetActive(playBtnTxtline_, true);
            break;
        case ActiState::UpComing:
        case ActiState::Open: {
            SetActiImg();
            SetActiName();
            const bool open = state == ActiState::Open;
            go->setActive(true);
            SetActive(defaultBtn_, false);
            SetActive(daizi_, !open);
            const bool done = open && MgrActiSave::Exists() && MgrActiSave::Instance().IsAllComplete();
            SetActive(playNowBg_, open && !done);
            SetActive(playBtnTxtline_, open);
            SetLabel(!open ? "Start Soon" : done ? "Completed" : "Play Now");
            const int id = MgrActivity::Instance().ActiID();
            // The handler is assigned, so each state change replaces the previous one. It keeps
            // copies of the state and id as they were at that moment, and a tap acts on those.
            MgrInputForClick::Get(go)->onClick = [open, id](runtime::GameObject*) {
                if (!UIManager::Exists()) return;
                if (open) UIManager::Instance().OpenPage<PageActivityPuzzle>();
                else UIManager::Instance().OpenPop<PopActiTrailer>(UIParam(id));
            };
            // The state is stored and the band switched before TintLabel, which reads both to
            // choose the colour.
            state_ = state;
            TintLabel();
            StartCountDown();
            return;
        }
        default:
            // An unknown value is logged and remembered, while the tile keeps the look it had.
            runtime::logError("enum:{}", static_cast<int>(state));
            state_ = state;
            return;
    }
    state_ = state;
}

void CtrPuzzleActiBtn::SetLabel(const std::string& key) {
    runtime::Text* text = playBtnTxt_.get();
    if (!text) return;
    if (LanguageManager::Exists()) LocalText::SetText(text, key);
    else text->setText(key);
    // Read back from the text object, so this holds the wording on screen after translation and
    // not the key.
    labelText_ = text->text();
}

void CtrPuzzleActiBtn::SetActiImg() {
    runtime::RawImage* raw = img_.get();
    if (!raw || !MgrActivity::Exists()) return;
    const int id = MgrActivity::Instance().ActiID();
    // Counted up even when the cover is found locally, so that a download still under way cannot
    // replace it. For example, if request 1 is pending when request 2 starts, answer 1 finds the
    // counter at 2 and is dropped.
    const int request = ++coverRequest_;
    if (auto res = MgrActiConf::Instance().GetRes(id)) {
        if (TexturePtr cover = res->LoadSpriteSync(0)) {
            raw->setTexture(std::move(cover));
            return;
        }
    }
    // No picture meanwhile: the cover shows when its download arrives.
    raw->setTexture(nullptr);
    runtime::Handle<CtrPuzzleActiBtn> self(this);
    MgrActivity::Instance().DownloadOneSprite(
        id, 0,
        [self, request](TexturePtr texture) {
            CtrPuzzleActiBtn* tile = self.get();
            if (!tile || tile->coverRequest_ != request) return;
            if (runtime::RawImage* r = tile->img_.get()) r->setTexture(std::move(texture));
        },
        [] { runtime::logError("SetActiImg"); });
}

void CtrPuzzleActiBtn::SetActiName() {
    const auto record = MgrActivity::Exists() ? MgrActivity::Instance().GetCurJson() : std::nullopt;
    if (!record) {
        runtime::logError("SetActiName");
        return;
    }
    runtime::Text* text = actiNameTxt_.get();
    if (!text) return;
    if (LanguageManager::Exists()) LocalText::SetText(text, record->actiName());
    else text->setText(record->actiName());
}

void CtrPuzzleActiBtn::StartCountDown() {
    runtime::logInfo("StartCountDown");
    if (!MgrActivity::Exists()) return;
    // Only the text's handle goes into the callback, so ticks that come after the text is
    // destroyed are ignored.
    runtime::Handle<runtime::Text> target = countTimeTxt_;
    MgrActivity::Instance().StartCountDown(
        [target](const std::string& span) {
            if (runtime::Text* t = target.get()) t->setText(span);
        },
        nullptr, nullptr);
}

void CtrPuzzleActiBtn::TintLabel() {
    runtime::Text* text = playBtnTxt_.get();
    if (!text) return;
    const ThemeColors& t = ThemeColors::Table();
    // On the play-now band the label is the button's own; elsewhere it is the card's text.
    const bool onBand = playNowBg_.get() && playNowBg_->activeSelf();
    // Band shown gives ContinueTxt; without it, up-coming gives Acti_PlayComingSoom and a
    // completed activity gives sta_item_leftTxt.
    text->setColor(ThemeColors::Get(onBand ? t.ContinueTxt : (state_ == ActiState::UpComing ? t.Acti_PlayComingSoom : t.sta_item_leftTxt), theme_));
}

void CtrPuzzleActiBtn::SetTheme(ThemeId theme) {
    // Remembered because the label is tinted again at each later state change, outside any theme
    // switch.
    theme_ = theme;
    const ThemeColors& t = ThemeColors::Table();
    auto tint = [&](runtime::GameObject* root, const char* path, const ThemeColorArray& entry) {
        // A null path means the root itself; parts that are absent are skipped without a log line.
        runtime::GameObject* target = !root ? nullptr : path ? root->find(path) : root;
        if (!target) return;
        if (auto* g = target->getComponent<runtime::Graphic>()) g->setColor(ThemeColors::Get(entry, theme));
    };
    runtime::GameObject* go = gameObject();
    tint(go, nullptr, t.settingItemBG);
    tint(go, "BG", t.acti_spriteKuang);
    tint(go, "Title", t.pageTitle);
    tint(go, "timerBG", t.sta_itemBG);
    tint(go, "timerBG/Timer", t.sta_item_leftTxt);
    tint(go, "timerBG/Timer/time", t.sta_item_leftTxt);
    tint(go, "PlayNowBg", t.DC_Play);
    tint(go, "Play/line", t.fengeLine);
    TintLabel();
    runtime::GameObject* stand = defaultBtn_.get();
    tint(stand, nullptr, t.settingItemBG);
    tint(stand, "Icon", t.sta_winRate);
    tint(stand, "Title", t.pageTitle);
    tint(stand, "State", t.sta_item_leftTxt);
}

void CtrPuzzleActiBtn::onDestroy() {
    // An equal delegate, bound to the same object and method, is built again to remove the one
    // added in Init.
    if (subscribed_)
        AppEvents::OnEnterHomePage.remove(runtime::Delegate<void()>::bind(this, &CtrPuzzleActiBtn::OnEnterHomePage));
    subscribed_ = false;
}

}  // namespace sudoku
