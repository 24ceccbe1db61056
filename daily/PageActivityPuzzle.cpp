/*
 * Runs the activity page: a carousel of group pictures with puzzle cards on them. LoadUI binds the
 * scene objects, fills the cards from MgrActiSave, selects the first unsolved one and subscribes
 * to save events. Those events update cards and locks at once, while a finished picture or a new
 * round waits in toShowSpriteID or toUpdateUI until the page shows again. The play button starts,
 * resumes or restarts the card at curIndex through GameManager. Lambdas that touch the page later
 * hold a handle and do nothing once it is gone.
 */
#include "daily/PageActivityPuzzle.h"

#include <string>

#include "ads/PageMoreGame.h"
#include "analytics/AnalyticsLogger.h"
#include "daily/MgrActiConf.h"
#include "daily/MgrActivity.h"
#include "daily/PageCupRoom.h"
#include "daily/PopActi.h"
#include "play/common/WaitUtil.h"
#include "play/debug/AppBuildInfo.h"
#include "play/services/GameLinks.h"
#include "play/services/GameManager.h"
#include "runtime/core/GameObject.h"
#include "runtime/log/Log.h"
#include "runtime/time/Clock.h"
#include "runtime/tween/Tweens.h"
#include "runtime/ui/graphics/Graphic.h"
#include "runtime/ui/graphics/Image.h"
#include "runtime/ui/graphics/RawImage.h"
#include "runtime/ui/graphics/Text.h"
#include "runtime/ui/widgets/ScrollRect.h"
#include "ui/framework/MgrInput.h"
#include "ui/framework/UIEnvironment.h"
#include "ui/framework/UIManager.h"
#include "ui/language/LanguageManager.h"
#include "ui/lists/CarouselFigure.h"
#include "ui/theme/ThemeColors.h"

namespace sudoku {

using runtime::GameObject;

namespace {
void logEvent(const std::string& name) {
    if (GameLinks::LogEvent) GameLinks::LogEvent(name, {});
}
// Without a language manager the key itself becomes the text, so the label is not left blank.
void localized(runtime::Text* text, const std::string& key) {
    if (!text) return;
    if (LanguageManager::Exists()) LanguageManager::Instance().ApplyText(text, key, true, true);
    else text->setText(key);
}
void setActive(GameObject* o, bool on) {
    if (o && o->activeSelf() != on) o->setActive(on);
}
}  // namespace

// ---- background gradient

void VerticalGradient::SetColors(runtime::Color top, runtime::Color bottom) {
    top_ = top;
    bottom_ = bottom;
    // The colours take effect in modifyMesh, so the mesh has to be marked for rebuilding or the
    // old gradient would stay on screen.
    if (runtime::Graphic* g = graphic()) g->setVerticesDirty();
}

// Blends from bottom_ to top_ by vertex height: with vertices from y = -100 to 100, one at y = 0
// gets t = 0.5, halfway between the two. The result multiplies the vertex colour, so the graphic's
// own tint and alpha still count. A mesh without height takes the top colour, which avoids
// dividing by zero.
void VerticalGradient::modifyMesh(runtime::MeshBuilder& builder) {
    auto& vs = builder.vertices();
    if (vs.empty()) return;
    float lo = vs[0].position.y, hi = lo;
    for (const auto& v : vs) lo = std::min(lo, v.position.y), hi = std::max(hi, v.position.y);
    const float span = hi - lo;
    for (auto& v : vs) {
        const float t = span > 0 ? (v.position.y - lo) / span : 1.0f;
        const runtime::Color c{bottom_.r + (top_.r - bottom_.r) * t, bottom_.g + (top_.g - bottom_.g) * t,
                               bottom_.b + (top_.b - bottom_.b) * t, bottom_.a + (top_.a - bottom_.a) * t};
        v.color = {v.color.r * c.r, v.color.g * c.g, v.color.b * c.b, v.color.a * c.a};
    }
}

// ---- one group's picture

void CtrActiPuzzleContent::Init() {
    // Children that are not found leave empty handles, which the methods below test before use; a
    // missing picture is logged as well.
    if (GameObject* lock = gameObject()->findChild("lock")) lockImg_ = lock->handle();
    if (GameObject* kuang = gameObject()->findChild("kuang")) {
        spriteImgBG_ = kuang->handle();
        if (GameObject* image = kuang->findChild("Image")) spriteImg_ = image->handle();
    }
    if (!spriteImg_) runtime::logError("CtrActiPuzzleContent: no kuang/Image under {}", gameObject()->name());
}

// The argument is the state of the group, not of the lock: true hides the lock.
void CtrActiPuzzleContent::HideLock(bool unlocked) {
    setActive(lockImg_.get(), !unlocked);
    IsUnlock = unlocked;
}

bool CtrActiPuzzleContent::GetLockActive() const {
    GameObject* lock = lockImg_.get();
    return lock && lock->activeSelf();
}

void CtrActiPuzzleContent::SetSprite(TexturePtr texture) {
    GameObject* image = spriteImg_.get();
    auto* raw = image ? image->getComponent<runtime::RawImage>() : nullptr;
    if (!raw) return;
    raw->setTexture(std::move(texture));
    // Without its picture the frame stays plain rather than showing a white square.
    raw->setColor(raw->texture() ? runtime::Color::white() : runtime::Color::clear());
}

bool CtrActiPuzzleContent::HasSprite() const {
    GameObject* image = spriteImg_.get();
    auto* raw = image ? image->getComponent<runtime::RawImage>() : nullptr;
    return raw && raw->texture();
}

void CtrActiPuzzleContent::SetFrameColor(runtime::Color c) {
    if (GameObject* frame = spriteImgBG_.get())
        if (auto* img = frame->getComponent<runtime::Image>()) img->setColor(c);
}

// The picture moves evenly sideways while its vertical movement starts slowly, which bends the
// path. The three tweens share MOVE_TIME, so the end of the scale tween stands for the end of the
// flight. Input stays blocked until then, and complete runs before the picture is hidden and input
// returns. Without a picture, complete runs at once and nothing is blocked.
void CtrActiPuzzleContent::FlyToReward(GameObject* image, runtime::Vec3 target, std::function<void()> complete) {
    if (!image) {
        if (complete) complete();
        return;
    }
    MgrInput::BlockInput(true);
    image->setAsLastSibling();
    image->setActive(true);
    runtime::tweens::moveX(*image, target.x, MOVE_TIME)->setEase(runtime::Ease::Linear);
    runtime::tweens::moveY(*image, target.y, MOVE_TIME)->setEase(runtime::Ease::InCubic);
    runtime::Handle<GameObject> flying(image);
    runtime::tweens::scale(*image, TARGET_SCALE, MOVE_TIME)->onComplete([flying, complete] {
        if (complete) complete();
        if (GameObject* o = flying.get()) o->setActive(false);
        MgrInput::BlockInput(false);
    });
}

// ---- the page

int PageActivityPuzzle::SourceOfDiff(int difficulty) {
    // A difficulty outside the four is logged and takes the number of Easy, so a game can still
    // start.
    switch (difficulty) {
        case CtrPuzzle::Easy: return 15101;
        case CtrPuzzle::Medium: return 15201;
        case CtrPuzzle::Hard: return 15301;
        case CtrPuzzle::Expert: return 15401;
        default: runtime::logError("enum:{}", difficulty); return 15101;
    }
}

// Gives null when the panel, the object or its Text is missing, so callers test the result.
runtime::Text* PageActivityPuzzle::TextAt(const char* path) const {
    GameObject* o = panel() ? panel()->find(path) : nullptr;
    return o ? o->getComponent<runtime::Text>() : nullptr;
}

void PageActivityPuzzle::LoadColors() {
    const ThemeId theme = UIEnvironment::CurrentTheme();
    const ThemeColors& t = ThemeColors::Table();
    EasyColor = ThemeColors::Get(t.acti_easy, theme);
    MediumColor = ThemeColors::Get(t.acti_medium, theme);
    HardColor = ThemeColors::Get(t.acti_hard, theme);
    ExpertColor = ThemeColors::Get(t.acti_expert, theme);
    SelectedColor = ThemeColors::Get(t.acti_selected, theme);
    Kuang = ThemeColors::Get(t.acti_kuang, theme);
}

void PageActivityPuzzle::LoadUI() {
    BasePage::LoadUI();
    // The colours are loaded before the cards are created, because each card is handed this page
    // in InitUI.
    LoadColors();
    GameObject* p = panel();
    if (!p) return;
    GameObject* view = p->find("Center/Scroll View");
    CarouselFigure* cf = CarouselFigure::OnScrollView(view);
    if (!cf) {
        runtime::logError("PageActivityPuzzle: no Center/Scroll View");
        return;
    }
    cf_ = runtime::Handle<CarouselFigure>(cf);
    cf->Init(GROUP_COUNT, 0, false);
    moregameBtn = runtime::Handle<GameObject>(p->find("Top1/moreGameBtn"));
    rewardBtn = runtime::Handle<GameObject>(p->find("Top1/rewardBtn"));
    helpBtn = runtime::Handle<GameObject>(p->find("Top1/helpBtn"));
    PlayBtn = runtime::Handle<GameObject>(p->find("Bottom/Play"));
    unlockPreTxt = runtime::Handle<GameObject>(p->find("Bottom/unlockPreTxt"));

    GameObject* content = view->find("Viewport/Content");
    // Sized with empty handles first, so a card missing from the scene leaves a gap and the others
    // keep their index. That index runs on across the groups and is the same one MgrActiSave uses.
    ctrPuzzleArr.assign(MgrActiSave::TOTAL_PUZZLE_COUNT, {});
    for (int g = 0; g < GROUP_COUNT; ++g) {
        GameObject* group = content ? content->findChild("Group" + std::to_string(g)) : nullptr;
        if (!group) {
            runtime::logError("PageActivityPuzzle: no Group{}", g);
            continue;
        }
        auto* picture = group->addComponent<CtrActiPuzzleContent>();
        picture->Init();
        ctrActiPuzzleContentArr[g] = runtime::Handle<CtrActiPuzzleContent>(picture);
        GameObject* cells = group->find("kuang/Cells");
        const int start = MgrActiSave::GroupStart(g);
        for (int i = start; i < start + MgrActiSave::PUZZLE_COUNT_ARR[g]; ++i) {
            GameObject* cell = cells ? cells->findChild("Puzzle" + std::to_string(i)) : nullptr;
            if (!cell) {
                runtime::logError("PageActivityPuzzle: no card {}", i);
                continue;
            }
            auto* card = cell->addComponent<CtrPuzzle>();
            card->InitUI(i, this);
            ctrPuzzleArr[i] = runtime::Handle<CtrPuzzle>(card);
        }
    }
    runtime::Handle<PageActivityPuzzle> self(this);
    // A swipe to another group changes neither cards nor locks, so just the hint, the count and
    // the play button follow it.
    cf->OnContentChanged.addListener([self](int g) {
        if (PageActivityPuzzle* page = self.get()) {
            page->UpdateUnlockHint(g);
            page->UpdateProgressText(g);
            page->UpdatePlayBtn(g);
        }
    });
    CtrPuzzle::ClickAllowed = [] { return !MgrInput::block(); };
    // Binds a button to an action on the page. Both the page and the input block are checked at
    // the moment of the click, so taps during a picture's flight are dropped.
    auto click = [self](const runtime::Handle<GameObject>& button, void (*action)(PageActivityPuzzle&)) {
        if (GameObject* b = button.get())
            MgrInputForClick::Get(b)->onClick = [self, action](GameObject*) {
                PageActivityPuzzle* page = self.get();
                if (page && !MgrInput::block()) action(*page);
            };
    };
    click(PlayBtn, [](PageActivityPuzzle& page) { page.PlayCurPuzzle(); });
    click(moregameBtn, [](PageActivityPuzzle&) {
        logEvent("MG_B_EV");
        UIManager::Instance().OpenPage<PageMoreGame>({}, true, false, true);
    });
    click(rewardBtn, [](PageActivityPuzzle& page) {
        logEvent("C_A_EV");
        UIManager::Instance().OpenPage<PageCupRoom>(UIParam(static_cast<BasePage*>(&page)), true, false, true);
    });
    click(helpBtn, [](PageActivityPuzzle&) {
        logEvent("C_E_H");
        UIManager::Instance().OpenPop<PopActiHelp>();
    });
    // The cards need their difficulty and state before one can be selected, so the refresh comes
    // first.
    RefreshUI();
    SelectFirstUnsolved(false);
    AddListeners();
}

void PageActivityPuzzle::AddListeners() {
    if (subscribed_) return;
    Listen(true);
    subscribed_ = true;
}

// Listen calls MgrActiSave::Instance(), so the existence test has to come before it; at shutdown
// the save manager may be gone before the page.
void PageActivityPuzzle::RemoveListeners() {
    if (!subscribed_ || !MgrActiSave::Exists()) return;
    Listen(false);
    subscribed_ = false;
}

// Adding and removing share one list of delegates, which keeps the two in step: an event hooked
// here is unhooked by the same line. The delegates hold a plain pointer to the page, so they must
// be removed before it is destroyed.
void PageActivityPuzzle::Listen(bool on) {
    MgrActiSave& save = MgrActiSave::Instance();
    auto hook = [on](auto& event, const auto& delegate) {
        if (on) event.add(delegate);
        else event.remove(delegate);
    };
    hook(save.OnSaveStateChanged, runtime::Delegate<void(int, DailyGameState)>::bind(this, &PageActivityPuzzle::OnSaveStateChanged));
    hook(save.OnCompleted, runtime::Delegate<void(int, int)>::bind(this, &PageActivityPuzzle::OnGroupCompleted));
    hook(save.OnRestPuzzleChanged, runtime::Delegate<void(int, int, int)>::bind(this, &PageActivityPuzzle::OnRestPuzzleChanged));
    hook(save.OnStartNewRound, runtime::Delegate<void(int)>::bind(this, &PageActivityPuzzle::OnStartNewRound));
}

void PageActivityPuzzle::onDestroy() {
    RemoveListeners();
    BasePage::onDestroy();
}

// An index below 0 means that no card is selected and gives null quietly; one beyond the cards is
// logged as an error.
CtrPuzzle* PageActivityPuzzle::CurCtrPuzzle() const {
    if (curIndex < 0) return nullptr;
    if (curIndex >= static_cast<int>(ctrPuzzleArr.size())) {
        runtime::logError("CurCtrPuzzle index {} beyond {} cards", curIndex, ctrPuzzleArr.size());
        return nullptr;
    }
    return ctrPuzzleArr[curIndex].get();
}

void PageActivityPuzzle::SetCurCtrPuzzle(CtrPuzzle* card) { curIndex = card ? card->ID() : -1; }

CtrPuzzle* PageActivityPuzzle::Card(int index) const {
    return index >= 0 && index < static_cast<int>(ctrPuzzleArr.size()) ? ctrPuzzleArr[index].get() : nullptr;
}

CtrActiPuzzleContent* PageActivityPuzzle::Content(int group) const {
    return group >= 0 && group < GROUP_COUNT ? ctrActiPuzzleContentArr[group].get() : nullptr;
}

// Falls back to group 0 when the carousel was not found.
int PageActivityPuzzle::CurrentGroup() const {
    CarouselFigure* cf = cf_.get();
    return cf ? cf->CurPosIndex() : 0;
}

void PageActivityPuzzle::RefreshUI() {
    localized(TextAt("Top/Title"), MgrActivity::Exists() ? MgrActivity::Instance().GetActiTitle() : std::string("Events"));
    MgrActiSave& save = MgrActiSave::Instance();
    for (int i = 0; i < static_cast<int>(ctrPuzzleArr.size()); ++i)
        if (CtrPuzzle* card = ctrPuzzleArr[i].get()) card->Init(static_cast<int>(save.GetDiff(i)), save.GetState(i));
    if (CtrActiPuzzleContent* c = Content(0)) c->HideLock(true);
    // The first group is open from the start, and each later one opens when the group before it is
    // complete. With group 0 complete and group 1 not, group 1 is open and group 2 stays locked.
    for (int g = 1; g < GROUP_COUNT; ++g)
        if (CtrActiPuzzleContent* c = Content(g)) c->HideLock(save.GetComplete(g - 1));
    const int g = CurrentGroup();
    UpdateUnlockHint(g);
    UpdateProgressText(g);
    UpdatePlayBtn(g);
    LoadPictures();
}

void PageActivityPuzzle::LoadPictures() {
    if (!MgrActivity::Exists()) return;
    const int acti = MgrActivity::Instance().ActiID();
    // Each refresh takes a new number, and a picture that arrives for an older one is dropped. If
    // request 2 starts while request 1 is loading, the late pictures of request 1 fail the
    // comparison and cannot replace newer ones, for instance after the activity has changed.
    const int request = ++pictureRequest_;
    runtime::Handle<PageActivityPuzzle> self(this);
    // Picture ids count from 1 and groups from 0, so picture 1 goes to group 0.
    for (int id = 1; id <= GROUP_COUNT; ++id)
        MgrActiConf::Instance().LoadSpriteAsyncById(acti, id, [self, id, request](TexturePtr texture) {
            if (PageActivityPuzzle* page = self.get(); page && page->pictureRequest_ == request)
                if (CtrActiPuzzleContent* c = page->Content(id - 1)) c->SetSprite(std::move(texture));
        });
}

void PageActivityPuzzle::UpdateUnlockHint(int group) {
    CtrActiPuzzleContent* c = Content(group);
    setActive(unlockPreTxt.get(), c && c->GetLockActive());
}

void PageActivityPuzzle::UpdateProgressText(int group) {
    if (group < 0 || group >= GROUP_COUNT) return;
    MgrActiSave& save = MgrActiSave::Instance();
    if (runtime::Text* t = TextAt("Center/Scroll View/Viewport/restInfo/Text"))
        t->setText(std::to_string(save.GetCompletedCount(group)) + "/" + std::to_string(save.GetPuzzleCount(group)));
}

// The button shows for an unlocked group that still has something to solve; a locked or complete
// one hides it.
void PageActivityPuzzle::UpdatePlayBtn(int group) {
    MgrActiSave& save = MgrActiSave::Instance();
    setActive(PlayBtn.get(), group >= 0 && group < GROUP_COUNT && save.IsGroupUnlocked(group) && !save.GetComplete(group));
}

void PageActivityPuzzle::SelectFirstUnsolved(bool animate) {
    MgrActiSave& save = MgrActiSave::Instance();
    int start = 0;
    // Skips the cards of the leading complete groups, so start ends on the first card of the first
    // unfinished group. With group 0 complete and group 1 not, it equals the card count of group
    // 0.
    for (int g = 0; g < GROUP_COUNT && save.GetComplete(g); ++g) start += MgrActiSave::PUZZLE_COUNT_ARR[g];
    for (int i = start; i < static_cast<int>(ctrPuzzleArr.size()); ++i) {
        CtrPuzzle* card = ctrPuzzleArr[i].get();
        if (!card || !card->ActiveSelf() || IsComplete(save.GetState(i))) continue;
        card->Selected();
        const int g = save.GetGroupID(i);
        if (CarouselFigure* cf = cf_.get()) cf->MoveToPos(g, animate ? -1.0f : 0.0f, false);
        // These take the group of the chosen card instead of asking the carousel for its position.
        // When no unsolved card is found, the selection, the carousel and these elements stay as
        // they were.
        UpdateUnlockHint(g);
        UpdateProgressText(g);
        UpdatePlayBtn(g);
        return;
    }
}

void PageActivityPuzzle::OnShow(const UIParam& param) {
    BasePage::OnShow(param);
    // A new round has begun since the last refresh: the page goes back to the first card and the
    // first group before it is filled from the new state.
    if (toUpdateUI) {
        if (CtrPuzzle* card = Card(0)) card->Selected();
        if (CarouselFigure* cf = cf_.get()) cf->MoveToPos(0, -1.0f, false);
        RefreshUI();
        toUpdateUI = false;
    } else {
        RefreshUI();
    }
    SelectFirstUnsolved(false);
    runtime::Handle<PageActivityPuzzle> self(this);
    // The text callback looks the page up through its handle on every call, since the count-down
    // belongs to MgrActivity and can outlast the page.
    if (MgrActivity::Exists())
        MgrActivity::Instance().StartCountDown(
            [self](const std::string& span) {
                if (PageActivityPuzzle* page = self.get())
                    if (runtime::Text* t = page->TextAt("Center/Scroll View/Viewport/timerBG/Timer/time")) t->setText(span);
            },
            nullptr, nullptr);
    UpdateProgressText(CurrentGroup());
}

void PageActivityPuzzle::OnShowEnd() {
    BasePage::OnShowEnd();
    // A value above 0 is the picture id of a group completed and not yet celebrated. The pop-up
    // gets the page as its parameter; PlayAni sets the id to -1, so the same picture is not
    // offered again.
    if (toShowSpriteID > 0) UIManager::Instance().OpenPop<PopActiReward>(UIParam(this));
}

void PageActivityPuzzle::OnStretched(const UIParam& param) {
    BasePage::OnStretched(param);
    // Back from a game: the count-down is this page's again, and a finished picture shows.
    runtime::Handle<PageActivityPuzzle> self(this);
    if (MgrActivity::Exists())
        MgrActivity::Instance().StartCountDown(
            [self](const std::string& span) {
                if (PageActivityPuzzle* page = self.get())
                    if (runtime::Text* t = page->TextAt("Center/Scroll View/Viewport/timerBG/Timer/time")) t->setText(span);
            },
            nullptr, nullptr);
    if (toUpdateUI) {
        RefreshUI();
        toUpdateUI = false;
    }
    UpdateProgressText(CurrentGroup());
    // With a reward waiting, the selection is left to PlayAni. Moving on here would turn the
    // carousel to the next group, and GetCurActiSpriteInfo takes its picture from the group in
    // view.
    if (toShowSpriteID > 0) UIManager::Instance().OpenPop<PopActiReward>(UIParam(this));
    else SelectFirstUnsolved(false);
}

void PageActivityPuzzle::OnSaveStateChanged(int index, DailyGameState state) {
    if (CtrPuzzle* card = Card(index)) card->SetState(state);
}

// Uses the figures of the event: 3 left and 5 completed show as "5/8". Changes in a group out of
// view are ignored, as its count is written when the carousel reaches it.
void PageActivityPuzzle::OnRestPuzzleChanged(int group, int rest, int completed) {
    if (group != CurrentGroup()) return;
    if (runtime::Text* t = TextAt("Center/Scroll View/Viewport/restInfo/Text"))
        t->setText(std::to_string(completed) + "/" + std::to_string(rest + completed));
}

// Just notes the new round; the cards are refilled at the next OnShow or OnStretched, which clear
// the flag.
void PageActivityPuzzle::OnStartNewRound(int) { toUpdateUI = true; }

void PageActivityPuzzle::OnGroupCompleted(int group, int) {
    // The last group has no follower to unlock, hence the bound of GROUP_COUNT - 1.
    if (group >= 0 && group < GROUP_COUNT - 1)
        if (CtrActiPuzzleContent* next = Content(group + 1)) next->HideLock(true);
    // Kept as a picture id, counted from 1: completing group 1 stores 2. The pop-up opens later,
    // when the page is back in view.
    toShowSpriteID = group + 1;
    UpdatePlayBtn(group);
}

void PageActivityPuzzle::GetCurActiSpriteInfo(std::function<void(std::optional<ActiSpriteInfo>)> callback) {
    MgrActiSave::Instance().GetSpriteInfo(CurrentGroup() + 1, std::move(callback));
}

void PageActivityPuzzle::PlayAni(GameObject* image) {
    // The group is looked up before the id is reset, as Content needs it: id 2 gives Content(1).
    // If the group or the reward button is missing, the flight is left out and the next unsolved
    // card is selected at once.
    CtrActiPuzzleContent* c = Content(toShowSpriteID - 1);
    GameObject* target = rewardBtn.get();
    toShowSpriteID = -1;
    if (!c || !target) {
        SelectFirstUnsolved(true);
        return;
    }
    runtime::Handle<PageActivityPuzzle> self(this);
    c->FlyToReward(image, target->rectTransform().position(), [self] {
        // The picture rests for REWARD_SETTLE_TIME at the button before the carousel moves on. The
        // page may close in that time, so the handle is tested again.
        WaitUtil::Instance().WaitSeconds(REWARD_SETTLE_TIME, true, [self] {
            if (PageActivityPuzzle* page = self.get()) page->SelectFirstUnsolved(true);
        });
    });
}

void PageActivityPuzzle::PlayCurPuzzle() {
    CtrPuzzle* card = CurCtrPuzzle();
    if (!card) return;
    const int acti = MgrActivity::Exists() ? MgrActivity::Instance().ActiID() : 0;
    AnalyticsLogger::LogEvent("EV_P", {{"eventID", std::to_string(acti)},
                                       {"index", std::to_string(curIndex)},
                                       {"puz", std::to_string(MgrActiSave::Instance().GetObtainedCount())}});
    // The saved state of the card decides how the game opens: untouched cards start, interrupted
    // ones resume and failed ones restart. Other states, such as a solved card, are logged and
    // open nothing.
    switch (card->State()) {
        case SaveState::UnStart: StartNewActiGame(nullptr); break;
        case SaveState::UnComplete_Normal: ResumeSelectedGame(nullptr); break;
        case SaveState::UnComplete_Fail: RestartSelectedGame(nullptr); break;
        default: runtime::logError("enum:{}", DailyGameStateName(card->State())); break;
    }
}

void PageActivityPuzzle::StartNewActiGame(std::function<void()> complete) {
    CtrPuzzle* card = CurCtrPuzzle();
    if (!card) return;
    GameManager::Instance().StartActivityGame(curIndex, {SourceOfDiff(card->Diff())}, std::move(complete));
}

void PageActivityPuzzle::ResumeSelectedGame(std::function<void()> complete) {
    if (curIndex < 0) return;
    // complete is passed as a copy, not moved, because the fallback below still needs it when the
    // call returns false.
    if (!GameManager::Instance().ContinueActivityGame(curIndex, complete)) {
        // The stored game cannot be read: a fresh puzzle of the same card rather than nothing.
        runtime::logError("activity puzzle {} has no stored game; a new one starts", curIndex);
        StartNewActiGame(std::move(complete));
    }
}

void PageActivityPuzzle::RestartSelectedGame(std::function<void()> complete) {
    if (curIndex < 0) return;
    // Closes the failed try as a loss by mistakes, with its mistake count and time. Finish fills
    // the record before EndGame receives it, so the order of the two matters.
    auto reportLost = [](SaveData& save, GameCompleteInfo& record) {
        const runtime::DateTime now = runtime::Clock::localNow();
        record.Finish(false, save.mistakes, save.time.ToSeconds(),
                      MyDateDtime{now.year, now.month, now.day, now.hour, now.minute, now.second}, AppBuildInfo::VersionText());
        GameManager::Instance().EndGame(GameResult::Lose_Mistake, record);
    };
    if (!GameManager::Instance().RestartActivityGame(curIndex, reportLost, nullptr, complete)) {
        runtime::logError("activity puzzle {} has no stored game; a new one starts", curIndex);
        StartNewActiGame(std::move(complete));
    }
}

void PageActivityPuzzle::AutoCompleteCurPuzzle() {
    MgrActiSave& save = MgrActiSave::Instance();
    const int g = CurrentGroup();
    // Stops while one puzzle is left, so this shortcut cannot complete a group: the last puzzle
    // has to be played. With 2 left it solves one, and with 1 left it does nothing.
    if (save.GetComplete(g) || !save.IsGroupUnlocked(g) || save.GetRestCount(g) <= 1 || curIndex < 0) return;
    save.SetPuzzleState(curIndex, SaveState::Complete);
    SelectFirstUnsolved(false);
}

void PageActivityPuzzle::ApplyTheme(ThemeId theme) {
    BasePage::ApplyTheme(theme);
    // The page's colours are reloaded before the cards are told to restyle below.
    LoadColors();
    const ThemeColors& t = ThemeColors::Table();
    if (GameObject* bg = panel() ? panel()->findChild("bg") : nullptr) {
        auto* gradient = bg->getComponent<VerticalGradient>();
        // The gradient component is added on the first theme change and reused afterwards. A
        // second one would multiply the background's colours twice.
        if (!gradient) gradient = bg->addComponent<VerticalGradient>();
        gradient->SetColors(ThemeColors::Get(t.acti_bgTop, theme), ThemeColors::Get(t.acti_bgBottom, theme));
    }
    for (const auto& h : ctrPuzzleArr)
        if (CtrPuzzle* card = h.get()) card->SetTheme();
    for (const auto& h : ctrActiPuzzleContentArr)
        if (CtrActiPuzzleContent* c = h.get()) c->SetFrameColor(ThemeColors::Get(t.acti_spriteKuang, theme));
}

}  // namespace sudoku
