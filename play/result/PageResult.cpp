/*
 * Shows a won game and pays out what it earned. LoadUI resolves the template's objects into
 * handles, then OnShow reads the game from the parameter, fills in the figures, decides what the
 * new game button does and fits the layout above the ad banner. OnShowEnd queues the follow-ups
 * (interstitial, rating, daily tasks, coins, daily progress) in the ResultActionQueue singleton,
 * which polls a shared flag to learn that a step is over. Amounts settled in OnShow, such as
 * ResultLevelCoin, progressReward_ and rewardNextGame_, are paid by later steps or clicks. Delayed
 * callbacks that need the page hold a handle and check it, because the page may be gone by then.
 */
#include "play/result/PageResult.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "analytics/AnalyticsLogger.h"
#include "daily/CtrDailyProgressBar.h"
#include "daily/CtrPageDaily.h"
#include "daily/MgrDailyProgress.h"
#include "daily/MgrDailyTask.h"
#include "daily/PageActivityPuzzle.h"
#include "daily/PopDailyReward.h"
#include "daily/PopDailyTask.h"
#include "garden/GardenBars.h"
#include "garden/GardenStartup.h"
#include "garden/MgrGardenModel.h"
#include "common/MessageCentre.h"
#include "play/common/WaitUtil.h"
#include "play/model/SudokuGame.h"
#include "play/model/SudokuTime.h"
#include "play/popups/CorePlayLinks.h"
#include "play/result/ActionQueueManagers.h"
#include "play/result/MgrResultReward.h"
#include "play/services/GameAnalytics.h"
#include "play/services/GameLinks.h"
#include "play/start/UIDifficultySelect.h"
#include "runtime/anim/Animation.h"
#include "runtime/core/GameObject.h"
#include "runtime/core/Scene.h"
#include "runtime/log/Log.h"
#include "runtime/tween/Tweens.h"
#include "runtime/ui/graphics/Image.h"
#include "runtime/ui/graphics/Text.h"
#include "storage/MgrStatistics.h"
#include "store/CoinPackGrant.h"
#include "store/CtrShopCoinUI.h"
#include "store/MgrFlyObject.h"
#include "store/MgrProp.h"
#include "ui/framework/MgrInput.h"
#include "ui/framework/UIManager.h"
#include "ui/language/LanguageManager.h"
#include "ui/pages/PageMain.h"
#include "ui/theme/ThemeColors.h"
#include "runtime/ui/graphics/CanvasScaler.h"
#include "screen/ScreenAdapter.h"

namespace sudoku {

using runtime::GameObject;

namespace {

// A missing object is logged and gives an empty handle, so the callers below test the handle and
// carry on without that part of the page.
runtime::Handle<GameObject> at(GameObject* root, const std::string& path) {
    GameObject* o = root ? root->find(path) : nullptr;
    if (!o) runtime::logError("PageResult has no {}", path);
    return runtime::Handle<GameObject>(o);
}

// Unlike at(), a missing object or text component passes without a log entry; localized() then
// skips the empty handle.
runtime::Handle<runtime::Text> textAt(GameObject* root, const std::string& path) {
    GameObject* o = root ? root->find(path) : nullptr;
    return runtime::Handle<runtime::Text>(o ? o->getComponent<runtime::Text>() : nullptr);
}

void setActive(const runtime::Handle<GameObject>& o, bool on) {
    if (GameObject* g = o.get(); g && g->activeSelf() != on) g->setActive(on);
}

void localized(const runtime::Handle<runtime::Text>& t, const std::string& key, const FormatArgs& args = {}) {
    if (runtime::Text* text = t.get()) LanguageManager::Instance().ApplyText(text, key, true, true, args);
}

// Lifetime wins come from the statistics that a reset leaves alone, so resetting the visible
// statistics cannot lock the garden again.
int neverResetWins() { return MgrStatisticsCantReset::Instance().GetTotal().winCount; }

}  // namespace

// The board size wins over the difficulty: a Six board at Hard gives "6×6", and a Nine board at
// Hard gives "Hard". An unknown board type is logged and named "Easy", as is a difficulty without
// a case of its own.
std::string PageResult::GetResultDiffText(SudokuType type, PuzzleSource, Difficulty difficulty) {
    switch (type) {
        case SudokuType::Sixteen: return "16×16";
        case SudokuType::Six: return "6×6";
        case SudokuType::Nine: break;
        default: runtime::logError("no result name for board type {}", static_cast<int>(type)); return "Easy";
    }
    switch (difficulty) {
        case Difficulty::Medium: return "Medium";
        case Difficulty::Hard: return "Hard";
        case Difficulty::Expert: return "Expert";
        default: return "Easy";
    }
}

std::string PageResult::GetResultDiffText(const SudokuGame& game) {
    return GetResultDiffText(game.BoardType(), game.SourceID(), game.DiffID());
}

void PageResult::LoadUI() {
    BasePage::LoadUI();
    GameObject* p = panel();
    rewardCoin_ = at(p, "CenterB/Reward/Coin");
    rewardCoinText_ = textAt(p, "CenterB/Reward/Coin/Text");
    rewardSun_ = at(p, "CenterB/Reward/Sun");
    rewardSunText_ = textAt(p, "CenterB/Reward/Sun/Text");
    infoGrid_ = at(p, "CenterB/InfoGrid");
    emoji_ = at(p, "CenterB/emoji");
    welcome_ = at(p, "CenterB/WelcomeText");
    crown_ = at(p, "CenterT/stuff/crown");
    medal_ = at(p, "CenterT/stuff/coin");
    newGameBtn_ = at(p, "Bottom/newGame/newGameBtn");
    newGameADBtn_ = at(p, "Bottom/newGame/newGameADBtn");
    newGameBtnTxt_ = textAt(p, "Bottom/newGame/newGameBtn/Text");
    confetti_ = at(p, "confetti");
    shopCoinGo_ = at(p, "Top/PlayerCoinAdd");
    gardenIcon_ = at(p, "Top/SettlementGardenIcon");
    // The coin and sunshine bar sits below a notch.
    if (GameObject* top = p ? p->find("Top") : nullptr; top && !top->getComponent<AeraAdapterMoveDown>())
        top->addComponent<AeraAdapterMoveDown>();
    timeText_ = textAt(p, "CenterB/InfoGrid/Time/value");
    diffText_ = textAt(p, "CenterB/InfoGrid/Difficulty/value");
    bestTime_ = at(p, "CenterB/InfoGrid/BestTime");
    bestTimeTitle_ = textAt(p, "CenterB/InfoGrid/BestTime/content");
    bestTimeText_ = textAt(p, "CenterB/InfoGrid/BestTime/value");
    // The counter component is added when the template lacks it. originPos_ is read here, before
    // OnShow moves the bar, and stays the reference for later shows.
    if (GameObject* coin = shopCoinGo_.get()) {
        auto* counter = coin->getComponent<CtrShopCoinWithAdd>();
        if (!counter) counter = coin->addComponent<CtrShopCoinWithAdd>();
        counter->Init();
        shopCoin_ = runtime::Handle<CtrShopCoinWithAdd>(counter);
        originPos_ = coin->rectTransform().anchoredPosition();
    }
    auto child = [](const runtime::Handle<GameObject>& parent, const char* name) {
        GameObject* o = parent ? parent->find(name) : nullptr;
        if (!o) runtime::logError("PageResult has no {} under {}", name, parent ? parent->name() : std::string("?"));
        return runtime::Handle<GameObject>(o);
    };
    rewardCoinStartPos_ = child(rewardCoin_, "Image");
    rewardCoinEndPos_ = child(shopCoinGo_, "Icon");
    // The middle point of the flight is optional: without it the list passed to the fly manager
    // gains no entry, and the flight is still started.
    if (auto ctr = child(rewardCoin_, "CoinCtr")) rewardCoinCtrPos_ = {ctr};
    rewardSunStartPos_ = child(rewardSun_, "Image");
    rewardSunEndPos_ = child(gardenIcon_, "icon");
    if (auto ctr = child(rewardSun_, "SunCtr")) rewardSunCtrPos_ = {ctr};
    sunShineCount_ = textAt(p, "Top/SettlementGardenIcon/Text");
    // The flag keeps a repeated load from registering a second listener. The delegate is kept in a
    // member because onDestroy needs the same one to remove it.
    if (!listening_) {
        listening_ = true;
        onSunLanded_ = runtime::Delegate<void()>::bind(this, &PageResult::OnSunshineLanded);
        GardenMessageCentre::instanve().AddListener(MessageId::OnFlySunShineEnd, onSunLanded_);
    }
    if (GameObject* bar = p ? p->find("CenterB/DailyProgress") : nullptr) {
        auto* ctr = bar->getComponent<CtrDailyProgressBar>();
        if (!ctr) ctr = bar->addComponent<CtrDailyProgressBar>();
        dailyProgress_ = runtime::Handle<CtrDailyProgressBar>(ctr);
    }
    // The click handlers capture a handle instead of this, so a click that arrives after the page
    // is destroyed does nothing.
    runtime::Handle<PageResult> self(this);
    if (GameObject* b = newGameBtn_.get())
        MgrInputForClick::Get(b)->onClick = [self](GameObject*) {
            if (PageResult* live = self.get()) live->OnNewGameClick();
        };
    if (GameObject* b = newGameADBtn_.get())
        MgrInputForClick::Get(b)->onClick = [self](GameObject*) {
            if (PageResult* live = self.get()) live->OnRewardedNextGameClick();
        };
}

IShopCoin* PageResult::iShopCoin() { return shopCoin_.get(); }

void PageResult::OnShow(const UIParam& param) {
    BasePage::OnShow(param);
    // The cast matches the exact type, so the caller has to pass a std::shared_ptr<SudokuGame>.
    // Anything else, or a null pointer, ends the show here with the previous texts and button
    // action still in place.
    const auto* game = std::any_cast<std::shared_ptr<SudokuGame>>(&param);
    if (!game || !*game) {
        runtime::logError("PageResult opened without a game");
        return;
    }
    CurGame = *game;
    SudokuGame& g = *CurGame;
    const PuzzleSource source = g.SourceID();
    const SudokuType type = static_cast<SudokuType>(g.CompleteInfo.typeID);
    const Difficulty difficulty = static_cast<Difficulty>(g.CompleteInfo.diffID);
    // Above four means from the fifth lifetime win on: with 4 wins the garden icon stays hidden,
    // with 5 it appears.
    const bool gardenUnlocked = neverResetWins() > 4;

    const bool guide = source == PuzzleSource::Guide;
    setActive(welcome_, guide);
    setActive(emoji_, guide);
    setActive(infoGrid_, !guide);
    setActive(crown_, source != PuzzleSource::Daily);
    setActive(medal_, source == PuzzleSource::Daily);
    setActive(newGameADBtn_, !guide);
    if (guide) AnalyticsLogger::LogEvent("B_W");
    // The guide has no branch here and needs none, since infoGrid_, the parent of the best time,
    // was hidden for it above.
    if (source == PuzzleSource::Freshman || source == PuzzleSource::Ordinary) {
        setActive(bestTime_, true);
        localized(bestTimeTitle_, "Best Time");
        const float best = MgrStatistics::Instance().GetBestTime(type, difficulty);
        // No best time yet (the record was just reset): as the statistics page shows it.
        const long long seconds = best >= 999999.0f ? 0 : static_cast<long long>(best);
        localized(bestTimeText_, SudokuTime::FormatSeconds(seconds));
    } else if (source == PuzzleSource::Daily) {
        // The daily page owns the month's progress.
        setActive(bestTime_, false);
        localized(bestTimeTitle_, "Complete");
    } else if (source == PuzzleSource::Activity) {
        setActive(bestTime_, false);
    }
    if (GameObject* coin = shopCoinGo_.get()) {
        // The position starts from the template's on every show. While the garden icon is hidden
        // the bar sits at x 0, and once the garden is open it returns to its own place beside the
        // icon.
        runtime::Vec2 pos = originPos_;
        if (!gardenUnlocked) pos.x = 0;
        coin->rectTransform().setAnchoredPosition(pos);
    }
    setActive(gardenIcon_, gardenUnlocked);
    if (gardenUnlocked) ShowSunshineTotal();

    runtime::Handle<PageResult> self(this);
    const bool ordinary = guide || source == PuzzleSource::Freshman || source == PuzzleSource::Ordinary;
    // Kept for AddCoinStep, where it goes into the garden reward for this win.
    normalGame_ = source != PuzzleSource::Daily && source != PuzzleSource::Activity;
    localized(newGameBtnTxt_, ordinary ? "New Game" : "Continue");
    if (ordinary) {
        // The action reads CurGame through the page when it is clicked, so it holds no game of its
        // own.
        newGameAction_ = [self] {
            PageResult* live = self.get();
            if (!live) return;
            GameAnalytics::LogGameEvent("WI_NG", live->CurGame.get());
            // The pointer is cast to BasePage first because the parameter is later matched by its
            // exact type; a PageResult pointer would not be found under the base type.
            UIManager::Instance().ShowTransient<UIDifficultySelect>(UIParam(static_cast<BasePage*>(live)));
        };
    } else if (source == PuzzleSource::Daily) {
        newGameAction_ = [self] {
            PageResult* live = self.get();
            if (!live) return;
            const bool toDaily = !CtrPageDaily::InvalidDate;
            // This copy keeps the game alive while the page closes, as it is still needed for the
            // selection on the daily tab afterwards.
            std::shared_ptr<SudokuGame> game = live->CurGame;
            if (toDaily) {
                GameAnalytics::LogGameEvent("WI_C", game.get());
                OnDailyBack.raise(game);
            }
            // The qualified call skips this class's override, so leaving through Continue is not
            // also logged as a press of the home button.
            live->BasePage::OnHomeBtnClick(nullptr);
            // Back on the daily tab with the won day selected; its medal flies when the tab settles.
            if (PageMain* main = toDaily ? UIManager::Instance().FindPanel<PageMain>() : nullptr) {
                main->GoToDailyTab();
                if (CtrPageDaily* daily = main->ctrPageDaily()) daily->AutoSelect(game.get());
            }
        };
    } else {
        newGameAction_ = [self] {
            PageResult* live = self.get();
            if (!live) return;
            GameAnalytics::LogGameEvent("WI_C", live->CurGame.get());
            // Back on the activity page, whatever pages were opened over it on the way.
            live->GoBackVia<PageActivityPuzzle>();
        };
    }

    // The amount is drawn once per show and remembered, so the sum on the button, such as "+120",
    // is the sum paid after the video. The guide hides the button and draws nothing.
    if (newGameADBtn_ && newGameADBtn_->activeSelf()) {
        rewardNextGame_ = MgrResultReward::Instance().PickNextGameReward();
        localized(textAt(newGameADBtn_.get(), "Text"), "+{0}", {std::to_string(rewardNextGame_)});
    }
    localized(diffText_, GetResultDiffText(type, source, difficulty));
    localized(timeText_, g.Time().ToTimeString());

    MgrResultReward& rewards = MgrResultReward::Instance();
    // The coin amount is stored here and paid later by AddCoinStep. With the default configuration
    // that is 10, shown as "+10".
    rewards.ResultLevelCoin = rewards.CoinReward();
    // There is no branch back to 0: once the threshold has been passed the sunshine reward stays
    // on for later results.
    if (neverResetWins() > kSunshineWins) rewards.ResultLevelSun = 1;
    setActive(rewardCoin_, rewards.ResultLevelCoin > 0);
    localized(rewardCoinText_, "+{0}", {std::to_string(rewards.ResultLevelCoin)});
    setActive(rewardSun_, rewards.ResultLevelSun > 0);
    // Alone, the coin reward sits in the middle.
    if (GameObject* coin = rewardCoin_.get())
        coin->rectTransform().setAnchoredPosition({rewards.ResultLevelSun > 0 ? -110.0f : 0.0f, 0});
    localized(rewardSunText_, "+1");
    if (GameObject* c = confetti_.get()) c->setActive(true);
    if (GameObject* p = panel()) p->rectTransform().setAnchoredPosition({0, 0});
    // These two come last and in this order. Counting can show or hide the progress bar, and the
    // fitting measures the parts that are active, with the panel already at its final position.
    CountDailyProgress();
    FitBannerSpace();
}

// Lifts the buttons above the ad banner and, if they then reach into the middle group, shrinks and
// moves that group. It starts from the template's layout each time, so repeated shows do not add
// up their shifts.
void PageResult::FitBannerSpace() {
    GameObject* bottom = panel() ? panel()->find("Bottom") : nullptr;
    if (!bottom) return;
    // Remembered on the first call only; later calls would otherwise read a position that has
    // already been raised.
    if (!bottomPos_) bottomPos_ = bottom->rectTransform().anchoredPosition();
    bottom->rectTransform().setAnchoredPosition(*bottomPos_);
    // The middle group as the template lays it out, before it is fitted again below.
    std::vector<GameObject*> middle;
    for (const char* name : {"CenterT", "CenterB"})
        if (GameObject* o = panel()->find(name)) middle.push_back(o);
    // The template positions are taken when the number of parts differs from the stored one, which
    // covers the first call. After that they are the fixed base for every fit.
    if (middlePos_.size() != middle.size()) {
        middlePos_.clear();
        for (GameObject* o : middle) middlePos_.push_back(o->rectTransform().anchoredPosition());
    }
    // Scale and position are both restored before anything is measured, otherwise the bounds below
    // would include the previous fit.
    for (size_t i = 0; i < middle.size(); ++i) {
        middle[i]->rectTransform().setLocalScale({1, 1, 1});
        middle[i]->rectTransform().setAnchoredPosition(middlePos_[i]);
    }
    // The rewarded button counts as the lowest one while it is shown; in the guide it is hidden
    // and the plain button takes its place.
    GameObject* lowest = newGameADBtn_ && newGameADBtn_->activeSelf() ? newGameADBtn_.get() : newGameBtn_.get();
    if (!lowest) return;
    // World units are screen pixels; the interface root scales its units to them.
    float scale = 1.0f;
    // The walk goes on to the root, so with several scalers the outermost one decides.
    for (GameObject* o = panel(); o; o = o->parent())
        if (o->getComponent<runtime::CanvasScaler>()) scale = o->rectTransform().localScale().y;
    if (scale <= 0) return;
    const float lowestEdge = lowest->rectTransform().worldBounds().y / scale;
    // Positive when the banner covers part of the button. For example, a banner 150 high and a
    // lower edge at 100 give 50, and the buttons rise by 50; with the edge at 200 the result is
    // -50 and nothing moves.
    const float overlap = ScreenAdapter::AdBannerHeight - lowestEdge;
    if (overlap > 0) bottom->rectTransform().setAnchoredPosition({bottomPos_->x, bottomPos_->y + overlap});
    if (overlap <= 0 || middle.empty()) return;

    // Risen buttons may come over the rewards and the day's wins. Then the middle group (the
    // crown, the game's figures, the rewards, the day's wins) shrinks to the room between the
    // buttons and the top bar and is centred in it.
    float buttonsTop = 0;
    // Measured after the buttons were raised, so this is their new upper edge. Hidden buttons take
    // up no room and are skipped.
    for (GameObject* b : {newGameBtn_.get(), newGameADBtn_.get()})
        if (b && b->activeInHierarchy()) {
            const runtime::Rect r = b->rectTransform().worldBounds();
            buttonsTop = std::max(buttonsTop, (r.y + r.height) / scale);
        }
    GameObject* top = panel()->find("Top");
    // Without a top bar the room reaches up to the edge of the canvas.
    const float roomTop = top ? top->rectTransform().worldBounds().y / scale : ScreenAdapter::CanvasHeight;
    float low = 0, high = 0;
    bool any = false;
    // Widens the range from low to high by one object's bounds, in interface units. The first
    // active object sets both ends, since starting from 0 would pull the range down to the
    // screen's bottom.
    auto take = [&](GameObject* o) {
        if (!o->activeInHierarchy()) return;
        const runtime::Rect r = o->rectTransform().worldBounds();
        const float y0 = r.y / scale, y1 = (r.y + r.height) / scale;
        low = any ? std::min(low, y0) : y0;
        high = any ? std::max(high, y1) : y1;
        any = true;
    };
    // The direct children are measured as well as the groups, because a child may stick out of its
    // parent's rectangle. Anything deeper is not looked at.
    for (GameObject* o : middle) {
        take(o);
        for (std::size_t c = 0; c < o->childCount(); ++c) take(o->child(c));
    }
    // A small gap keeps the group off the buttons' and the bar's edges.
    constexpr float gap = 20.0f;
    // Half a unit of overlap is tolerated, so rounding does not trigger a fit. A group that ends
    // above the buttons keeps the template's layout.
    if (!any || low >= buttonsTop - 0.5f) return;
    // Example: buttons up to 400 and a bar from 1400 leave 1400 - 400 - 40 = 960. A group from 350
    // to 1550 is 1200 high, so fit is 0.8, and its centre goes from 950 to 900. It then spans 420
    // to 1380, 20 clear of both.
    const float room = roomTop - buttonsTop - 2 * gap;
    const float height = high - low;
    if (room <= 0 || height <= 0) return;
    // Capped at 1, so a group smaller than the room is moved but not enlarged.
    const float fit = std::min(1.0f, room / height);
    const float from = (low + high) * 0.5f, to = (buttonsTop + roomTop) * 0.5f;
    for (size_t i = 0; i < middle.size(); ++i) {
        auto& rt = middle[i]->rectTransform();
        // Each part keeps its place in the group: its centre moves with the group's centre.
        const runtime::Rect r = rt.worldBounds();
        // Read before the scale is set, since the formula below needs the centre of the unscaled
        // part.
        const float centre = (r.y + r.height * 0.5f) / scale;
        rt.setLocalScale({fit, fit, 1});
        // The new centre less the old one is added to the template position. With the numbers
        // above, a part centred at 1250 goes to 900 + 300 * 0.8 = 1140, so its y drops by 110. The
        // x position is left alone.
        rt.setAnchoredPosition({middlePos_[i].x, middlePos_[i].y + to + (centre - from) * fit - centre});
    }
}

// Counts the win for the daily progress and keeps the outcome for DailyProgressStep. Without a bar
// or a progress manager nothing is counted, and an existing bar is hidden.
void PageResult::CountDailyProgress() {
    CtrDailyProgressBar* bar = dailyProgress_.get();
    const bool counting = bar && MgrDailyProgress::Exists();
    if (bar) bar->gameObject()->setActive(counting);
    if (!counting) return;
    MgrDailyProgress& model = MgrDailyProgress::Instance();
    // A day change seen on this page applies now, before the win is counted.
    model.OnGameComplete();
    // The bar shows the count before this win; it moves in the result queue.
    bar->Init();
    RewardType type = RewardType::Gold;
    // The result says whether this win earned a reward; the coins and their multiple are filled in
    // by the call. Paying waits until the queue reaches its progress step.
    progressReward_ = model.AddWin(type, progressCoins_, progressMultiple_);
}

// Every path has to lead to done, because the queue waits for it. A missing or hidden bar calls it
// at once; otherwise the bar is given it to call.
void PageResult::DailyProgressStep(std::function<void()> done) {
    CtrDailyProgressBar* bar = dailyProgress_.get();
    if (!bar || !bar->gameObject()->activeInHierarchy()) {
        done();
        return;
    }
    if (!progressReward_) {
        bar->SetProgressBarEase(done);
        return;
    }
    // Cleared before the reward is handed out, so a second run of this step would just move the
    // bar.
    progressReward_ = false;
    bar->GiveDailyProgressReward(RewardType::Gold, progressCoins_, progressMultiple_, done);
}

// The page animates itself: the show ends at once, without a slide.
void PageResult::PlayShowAnimation(UIAction complete) {
    // In place again after the slide that took it away.
    if (GameObject* p = panel()) {
        // A slide still running would go on moving the panel after the reset, so it is stopped
        // first.
        runtime::tweens::kill(p);
        p->rectTransform().setLocalPosition({0, 0, 0});
        p->rectTransform().setAnchoredPosition({0, 0});
    }
    if (complete) complete();
}

// Builds the queue for this result. The steps share one pattern: the action starts something, a
// callback sets the shared flag next, and the finish condition reads it. The flag is held by
// shared pointer because the callbacks outlive this method.
void PageResult::OnShowEnd() {
    BasePage::OnShowEnd();
    ResultActionQueue& queue = ResultActionQueue::Instance();
    // The queue is a singleton and outlives the page, so an earlier result may have left it
    // running. It is emptied before new steps are added.
    if (queue.IsStarted()) {
        runtime::logError("Result action queue didn't complete properly!");
        queue.ResetQueue();
    }
    {
        auto step = std::make_shared<OnceActionStep>();
        auto next = std::make_shared<bool>(false);
        step->Setup(
            [next] {
                // With no advertising hook installed the step finishes straight away instead of
                // holding up the queue.
                if (AroundGameServices::ShowInterstitial) AroundGameServices::ShowInterstitial("IGW", [next] { *next = true; });
                else *next = true;
            },
            [next] { return *next; }, nullptr);
        queue.AddStep(ResultActionKey::ShowInterstitialAD, step, 0);
    }
    // OpenRate is checked here because the delayed action below calls it without testing it again.
    // Adding this step also makes the queue drop the interstitial when it starts.
    if (AroundGameServices::RateAccepts && AroundGameServices::RateAccepts(CurGame.get()) && AroundGameServices::OpenRate) {
        auto step = std::make_shared<OnceActionStep>();
        auto next = std::make_shared<bool>(false);
        step->Setup(
            [next] {
                WaitUtil::Instance().WaitSeconds(0.5, false, [next] { AroundGameServices::OpenRate([next] { *next = true; }); });
            },
            [next] { return *next; }, nullptr);
        queue.AddStep(ResultActionKey::Rate, step, 0);
    }
    // The list is emptied first so that it holds the tasks of this result; the step is added only
    // if the manager reports something to show.
    toRewardList.clear();
    if (MgrDailyTask::Exists() && MgrDailyTask::Instance().CheckToShow(toRewardList)) {
        // The completed tasks play in their pop-up; the queue goes on once their rewards landed.
        auto step = std::make_shared<OnceActionStep>();
        auto next = std::make_shared<bool>(false);
        runtime::Handle<PageResult> self(this);
        step->Setup(
            [self, next] {
                WaitUtil::Instance().WaitSeconds(0.5, false, [self, next] {
                    PageResult* live = self.get();
                    // If the page has gone during the wait, no pop-up is opened, but the flag is
                    // still set, as the queue would otherwise wait forever.
                    if (!live) {
                        *next = true;
                        return;
                    }
                    UIManager& ui = UIManager::Instance();
                    // The page passes itself as the owner of the rewards, again cast to the exact
                    // type the parameter carries. That interface supplies the counts, the target
                    // button and the payout defined further down.
                    ui.OpenPop<PopDailyTask>(UIParam(static_cast<IDailyRewardOwner*>(live)));
                    ui.GetOrAddPanel<PopDailyReward>().AddRewardAniCompleteAction([next] { *next = true; });
                });
            },
            [next] { return *next; }, nullptr);
        queue.AddStep(ResultActionKey::DailyTask, step, 0);
    }
    {
        auto step = std::make_shared<OnceActionStep>();
        auto next = std::make_shared<bool>(false);
        runtime::Handle<PageResult> self(this);
        step->Setup(
            [self, next] {
                if (PageResult* live = self.get()) live->AddCoinStep([next] { *next = true; });
                else *next = true;
            },
            [next] { return *next; }, nullptr);
        queue.AddStep(ResultActionKey::AddCoin, step, 0);
    }
    {
        auto step = std::make_shared<OnceActionStep>();
        auto next = std::make_shared<bool>(false);
        runtime::Handle<PageResult> self(this);
        step->Setup(
            [self, next] {
                if (PageResult* live = self.get()) live->DailyProgressStep([next] { *next = true; });
                else *next = true;
            },
            [next] { return *next; }, nullptr);
        queue.AddStep(ResultActionKey::DailyProgress, step, 0);
    }
    // The start is delayed after all steps have been added. The callback captures nothing and goes
    // through the singleton, so it does not depend on the page.
    WaitUtil::Instance().WaitSeconds(DELAY_RESULT_ACTIONQUEUE_TIME, false, [] { ResultActionQueue::Instance().StartQueue(); });
}

// Pays the coins and flies coins and sunshine side by side. The step ends when both are done, in
// whichever order they land; a part with nothing to pay counts as done from the start.
void PageResult::AddCoinStep(std::function<void()> done) {
    // The fifth lifetime win opens the garden; each win after it earns sunshine.
    const int sunshine = GardenRewardForWin(neverResetWins(), normalGame_);
    const int coins = MgrResultReward::Instance().ResultLevelCoin;
    // The queue goes on once both flights have landed.
    struct Flights {
        bool canGoNext = false, finishFlySun = false;
        std::function<void()> done;
        void check() {
            // The callback is moved out before it is called, so further checks find it empty and
            // it runs at most once.
            if (canGoNext && finishFlySun && done) std::exchange(done, nullptr)();
        }
    };
    auto flights = std::make_shared<Flights>();
    flights->done = std::move(done);
    // Without sunshine no flight will report back, so its half is marked as finished here.
    flights->finishFlySun = sunshine <= 0;
    if (sunshine > 0) {
        runtime::Handle<PageResult> self(this);
        WaitUtil::Instance().WaitSeconds(0.3, false, [self, sunshine, flights] {
            // The half second after landing leaves time for the counter's animation before the
            // queue can go on.
            auto landed = [flights] {
                WaitUtil::Instance().WaitSeconds(0.5, false, [flights] {
                    flights->finishFlySun = true;
                    flights->check();
                });
            };
            // A page that has gone cannot fly anything, but landed still has to run so that the
            // sunshine half completes.
            if (PageResult* live = self.get()) live->FlySunshine(sunshine, landed);
            else landed();
        });
    }
    auto coinsLanded = [flights] {
        flights->canGoNext = true;
        flights->check();
    };
    if (coins <= 0) {
        coinsLanded();
        return;
    }
    // In the total at once (so it is saved); the counter counts up to it when the coin lands.
    MgrProp::Instance().AddWithCache(PropType::Coin, coins);
    GameObject* from = rewardCoinStartPos_.get();
    GameObject* to = rewardCoinEndPos_.get();
    // The coins are already in the total, so this path just needs another way to show them. It is
    // taken when an end point is missing or the fly manager is absent or not yet initialised.
    if (!from || !to || !MgrFlyObject::Exists() || !MgrFlyObject::Instance().inited) {
        FlyGrantedCoins(coins, coinsLanded);
        return;
    }
    MgrFlyObject::Instance().FlyIconToPropertyBar(from->rectTransform().position(), to->rectTransform().position(),
                                                  rewardCoinCtrPos_, FlyIconType::Coin, coins, [coinsLanded] {
                                                      // Every other bar shows the total once the count-up is over.
                                                      WaitUtil::Instance().WaitSeconds(
                                                          MgrFlyObject::CountUpSeconds, false, [] {
                                                              MgrProp::Instance().GetItem(PropType::Coin).ForceUpdate();
                                                          });
                                                      // Called on landing, without waiting for the
                                                      // count-up; the refresh scheduled above runs on its
                                                      // own later.
                                                      coinsLanded();
                                                  });
}

// Flies the sunshine to the garden icon. After a real flight the counter is refreshed by the
// OnFlySunShineEnd message that LoadUI subscribed to, so that path does not call OnSunshineLanded
// itself.
void PageResult::FlySunshine(int sunshine, std::function<void()> landed) {
    GameObject* from = rewardSunStartPos_.get();
    GameObject* to = rewardSunEndPos_.get();
    // The start icon is also inactive while the sunshine reward is hidden, which is the case as
    // long as ResultLevelSun is 0.
    if (!from || !to || !from->activeInHierarchy() || !MgrFlyObject::Exists() || !MgrFlyObject::Instance().inited) {
        // Nothing to fly: the counter shows the new total at once.
        OnSunshineLanded();
        landed();
        return;
    }
    MgrFlyObject::Instance().FlyIconToPropertyBar(from->rectTransform().position(), to->rectTransform().position(),
                                                  rewardSunCtrPos_, FlyIconType::Sun, sunshine, std::move(landed));
}

// Writes the model's own total instead of adding to the shown number, so repeated calls cannot
// make the counter drift.
void PageResult::ShowSunshineTotal() {
    if (runtime::Text* t = sunShineCount_.get())
        LanguageManager::Instance().ApplyText(t, std::to_string(MgrGardenModel::Instance().sunShine), true, false);
}

void PageResult::OnSunshineLanded() {
    GameObject* icon = rewardSunEndPos_.get();
    // The message is a broadcast and can arrive while the page or the icon is hidden; it is
    // ignored then, and the next OnShow writes the total.
    if (!icon || !icon->activeInHierarchy()) return;
    ShowSunshineTotal();
    constexpr const char* clip = "Common_collect_single";
    auto* animation = icon->getComponent<runtime::Animation>();
    // The component is created at the first landing and reused afterwards. Automatic play is off
    // so that the clip runs on a landing and not whenever the icon is activated.
    if (!animation) {
        animation = icon->addComponent<runtime::Animation>();
        animation->setPlayAutomatically(false);
    }
    if (!animation->hasClip(clip)) animation->addClip("Anim/Button/Common_collect_single", clip);
    animation->setClip(clip);
    animation->play(clip);
}

void PageResult::onDestroy() {
    // The delegate is bound to this object, so it has to leave the message centre before the
    // object is gone.
    if (listening_) {
        listening_ = false;
        GardenMessageCentre::instanve().RemoveListener(MessageId::OnFlySunShineEnd, onSunLanded_);
    }
    BasePage::onDestroy();
}

void PageResult::OnNewGameClick() {
    // Empty until the page has been shown with a valid game; a click before that has no effect.
    if (newGameAction_) newGameAction_();
}

// Plays the video, pays the offered coins and then continues as the new game button would. The
// click is logged even when no video hook is installed.
void PageResult::OnRewardedNextGameClick() {
    AnalyticsLogger::LogEvent("CL_WI_PC", {{"Add coins' number", rewardNextGame_}});
    if (!AroundGameServices::PlayRewardVideo) return;
    auto watched = std::make_shared<bool>(false);
    runtime::Handle<PageResult> self(this);
    AroundGameServices::PlayRewardVideo(
        "VWE", [watched] { *watched = true; },
        [watched, self] {
            PageResult* live = self.get();
            // The first callback merely notes that the video was watched; payment happens in this
            // second one. If the flag is not set, the button stays and the offer can be tried
            // again.
            if (!*watched || !live) return;
            MgrProp::Instance().AddWithCache(PropType::Coin, live->rewardNextGame_);
            // Hidden before the coins fly, so the same offer cannot be taken twice during the
            // flight. OnShow brings the button back.
            if (GameObject* b = live->newGameADBtn_.get()) b->setActive(false);
            // The coin burst lands in the page's bar, then the game goes on as New Game would.
            FlyGrantedCoins(live->rewardNextGame_, [self] {
                // The handle is tested again because the page can close while the coins are in the
                // air.
                if (PageResult* again = self.get()) again->OnNewGameClick();
            });
        });
}

void PageResult::OnHomeBtnClick(GameObject* clicked) {
    BasePage::OnHomeBtnClick(clicked);
    GameAnalytics::LogGameEvent("WI_H", CurGame.get());
}

// The world position of the new game button's own origin, or the zero vector if the template has
// no such button.
runtime::Vec3 PageResult::GetRewardTargetBtnPos() {
    GameObject* button = newGameBtn_.get();
    return button ? button->rectTransform().transformPoint({0, 0, 0}) : runtime::Vec3{};
}

void PageResult::PlayRewardTargetBtnAni() {
    GameObject* button = newGameBtn_.get();
    if (!button) return;
    constexpr const char* clip = "btnrecieve";
    auto* animation = button->getComponent<runtime::Animation>();
    if (!animation) {
        animation = button->addComponent<runtime::Animation>();
        animation->setPlayAutomatically(false);
    }
    if (!animation->hasClip(clip)) animation->addClip("Anim/Button/btnrecieve", clip);
    // A running clip is left to finish, so rewards landing close together do not restart it.
    // OnSunshineLanded, in contrast, starts its clip on every landing.
    if (animation->isPlaying()) return;
    animation->setClip(clip);
    animation->play(clip);
}

void PageResult::DoWhenHidePopReward() { UIManager::Instance().ClosePop<PopDailyTask>(); }

// The reward pop-up shows the box of the task completed last.
int PageResult::HintCount() const { return MgrDailyTask::GetRewardHint(MgrDailyTask::Instance().GetCompleteCount() - 1); }

// The index is the number of completed tasks less one: with 3 completed, task 2 is used. At least
// one task must therefore be complete.
int PageResult::AutoCount() const { return MgrDailyTask::GetRewardAutoPencil(MgrDailyTask::Instance().GetCompleteCount() - 1); }

// Uses the same index as the two counts above, so what is paid belongs to the task whose amounts
// are displayed.
void PageResult::AddReward() { MgrDailyTask::Instance().GiveReward(MgrDailyTask::Instance().GetCompleteCount() - 1); }

void PageResult::ApplyTheme(ThemeId theme) {
    BasePage::ApplyTheme(theme);
    const auto& t = ThemeColors::Table();
    if (GameObject* p = panel())
        if (auto* bg = p->getComponent<runtime::Image>()) bg->setColor(ThemeColors::Get(t.pop_bg, theme));
    if (auto* c = shopCoin_.get()) c->SetTheme(theme);
    // The sunshine counter matches the coin bar beside it.
    if (GameObject* sun = gardenIcon_.get())
        if (auto* bg = sun->getComponent<runtime::Image>()) bg->setColor(ThemeColors::Get(t.settingItemBG, theme));
    if (runtime::Text* count = sunShineCount_.get()) count->setColor(ThemeColors::Get(t.pageTitle, theme));
    // These titles have no handles of their own and are looked up by path on each theme change;
    // one that is missing is skipped.
    for (const char* title : {"CenterT/Title", "CenterB/WelcomeText"})
        if (GameObject* o = panel() ? panel()->find(title) : nullptr)
            if (auto* v = o->getComponent<runtime::Text>()) v->setColor(ThemeColors::Get(t.pop_title, theme));
    for (const auto& text : {timeText_, diffText_, bestTimeText_})
        if (runtime::Text* v = text.get()) v->setColor(ThemeColors::Get(t.popPause_item_content, theme));
    for (const auto& text : {bestTimeTitle_})
        if (runtime::Text* v = text.get()) v->setColor(ThemeColors::Get(t.popPause_item_title, theme));
}

}  // namespace sudoku
