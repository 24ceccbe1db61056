/*
 * Decides whether the play page may queue a rewarded-video offer and which tool it gives. Init
 * restores the stored record, subscribes to application and ad events and fills the empty links;
 * after that, each finished appearance of the play page runs TryOffer, which asks CanOffer and
 * then queues the pop-up. The remaining cool-down is a number of seconds that holds as of
 * LastCloseTime, so the two have to move together. Both dates are worked with as time points and
 * go back into the record only on saving.
 */
#include "ui/animation/RewardToolOffer.h"

#include "play/model/SudokuGame.h"
#include "play/page/PageCorePlay.h"
#include "play/result/ActionQueueManagers.h"
#include "ui/framework/UIManager.h"

#include <algorithm>
#include <cmath>

#include "runtime/log/Log.h"
#include "runtime/store/KeyValueStore.h"
#include "ui/framework/AppEvents.h"

namespace sudoku {

MyDateDtime RewardToolOffer::ToRecord(runtime::Clock::TimePoint t) {
    const runtime::DateTime d = runtime::Clock::toLocal(t);
    return {d.year, d.month, d.day, d.hour, d.minute, d.second};
}

runtime::Clock::TimePoint RewardToolOffer::FromRecord(const MyDateDtime& d) {
    return runtime::Clock::fromLocal(d.y, d.mo, d.d, d.h, d.mi, d.s);
}

void RewardToolOffer::Init(std::function<void()> callback) {
    SingletonBase::Init(std::move(callback));
    LoadOfferData();
    // A repeated Init on this object reloads the data but does not add the handlers a second time.
    if (!subscribed_) {
        subscribed_ = true;
        // The unary plus turns the captureless lambda into a plain function pointer, here and in
        // the other handlers below.
        auto save = +[] {
            if (Exists()) {
                Instance().NoteCloseTime();
                Instance().SaveOfferData();
            }
        };
        AppEvents::GameQuit += save;
        AppEvents::GameExit += save;
        AppEvents::ADVLoaded += +[] { videoLoaded = true; };
        AppEvents::ADVRunOutOf += +[] { videoLoaded = false; };
    }
    LinkToPlay();
    initing = false;
    inited = true;
}

void RewardToolOffer::LoadOfferData() {
    const runtime::KeyValueStore* store = runtime::KeyValueStore::current();
    const std::string text = store ? store->getString(REWARD_PLAY_DATA) : std::string();
    const auto now = runtime::Clock::now();
    // Stays empty when there is no store, no text or unreadable text; only unreadable text is
    // logged.
    std::optional<ModelRewardPlayData> read;
    if (!text.empty()) {
        read = runtime::json::fromText<ModelRewardPlayData>(text);
        if (!read) runtime::logError("RewardToolOffer: unreadable record; starting a new one");
    }
    if (read) {
        modelRewardPlayData = *read;
    } else {
        modelRewardPlayData = {};
        // With both dates set to now, a new record sees no day change at first, and its zero
        // cool-down does not hold back an offer.
        modelRewardPlayData.Yesterday = modelRewardPlayData.LastCloseTime = ToRecord(now);
    }
    LastCloseTime = FromRecord(modelRewardPlayData.LastCloseTime);
    Yesterday = FromRecord(modelRewardPlayData.Yesterday);
}

void RewardToolOffer::NoteCloseTime() { LastCloseTime = runtime::Clock::now(); }

void RewardToolOffer::SaveOfferData() {
    modelRewardPlayData.LastCloseTime = ToRecord(LastCloseTime);
    modelRewardPlayData.Yesterday = ToRecord(Yesterday);
    if (runtime::KeyValueStore* store = runtime::KeyValueStore::current())
        store->setString(REWARD_PLAY_DATA, runtime::json::toText(modelRewardPlayData));
}

// Compares local calendar dates, not 24-hour spans: 23:59 to 00:01 is a new day, while 00:01 to
// 23:59 is not. The reset is in memory until SaveOfferData runs.
void RewardToolOffer::RollOverDay() {
    const auto now = runtime::Clock::now();
    if (!runtime::Clock::toLocal(Yesterday).sameDate(runtime::Clock::toLocal(now))) {
        modelRewardPlayData.TodayShowedTimes = 0;
        Yesterday = now;
        modelRewardPlayData.ToNextShowTime = 0;
    }
}

// Changes state as well as answering: it brings the day and the cool-down up to date even when the
// answer is no.
bool RewardToolOffer::CanOffer() {
    RollOverDay();
    const auto now = runtime::Clock::now();
    const double cd = modelRewardPlayConfig.CDTime;
    double elapsed = std::trunc(std::chrono::duration<double>(now - LastCloseTime).count());
    // A clock set back gives a negative span, which becomes 0 so that the cool-down cannot grow.
    // With 7200 s left and 1800.7 s passed, 1800 is subtracted and 5400 remains; a span of three
    // hours is cut to 7200 and leaves 0.
    elapsed = std::clamp(elapsed, 0.0, cd);
    modelRewardPlayData.ToNextShowTime =
        static_cast<float>(std::clamp(static_cast<double>(modelRewardPlayData.ToNextShowTime) - elapsed, 0.0, cd));
    // Moves the reference point along, so the next call does not subtract the same seconds again.
    LastCloseTime = now;
    // An unset link counts as no video ready, and likewise below as no current game; either one
    // refuses the offer.
    const bool ready = rewardedVideoReady && rewardedVideoReady();
    const auto game = currentGame ? currentGame() : std::nullopt;
    const bool eligible = game && game->source != PuzzleSource::Guide && game->source != PuzzleSource::Freshman;
    return ready && modelRewardPlayData.ToNextShowTime <= 0 && eligible;
}

void RewardToolOffer::MarkOffered() {
    modelRewardPlayData.ToNextShowTime = static_cast<float>(modelRewardPlayConfig.CDTime);
    ++modelRewardPlayData.TodayShowedTimes;
}

void RewardToolOffer::GetOfferReward(RewardType& kind, int& count) const {
    const auto game = currentGame ? currentGame() : std::nullopt;
    const bool hardNine = game && game->type == SudokuType::Nine &&
                          (game->difficulty == Difficulty::Hard || game->difficulty == Difficulty::Expert);
    // With two offers counted today, an Expert 9x9 game gets 2 automatic pencils; with one
    // counted, or with no current game, the result is 3 hints.
    if (modelRewardPlayData.TodayShowedTimes >= 2 && hardNine) {
        kind = RewardType::AutoPencil;
        count = modelRewardPlayConfig.FreeAutoPencilCount;
    } else {
        kind = RewardType::Hint;
        count = modelRewardPlayConfig.FreeHintCount;
    }
}

void RewardToolOffer::LinkToPlay() {
    // The play page's finished appearance asks for an offer; hooked once for the process.
    static bool hooked = false;
    if (!hooked) {
        hooked = true;
        PageCorePlay::OnPageCorePlayShowEnd.add(+[] {
            if (Exists()) Instance().TryOffer();
        });
    }
    // Only empty links are filled, so a function installed earlier stays in place.
    if (!currentGame)
        currentGame = []() -> std::optional<GameView> {
            const PageCorePlay* page = UIManager::Instance().FindPanel<PageCorePlay>();
            if (!page || !page->CurGame) return std::nullopt;
            return GameView{page->CurGame->BoardType(), page->CurGame->SourceID(), page->CurGame->DiffID()};
        };
    if (!rewardedVideoReady) rewardedVideoReady = [] { return videoLoaded; };
    if (!queuePopup)
        queuePopup = [](int priority) {
            auto step = std::make_shared<OnceActionStep>();
            // Shared by the step's two lambdas and the pop-up's callback, which all run after this
            // function has returned.
            auto closed = std::make_shared<bool>(false);
            step->Setup(
                [closed] {
                    // Without a pop-up to open, the step reports itself closed at once instead of
                    // waiting for a callback that cannot come.
                    if (openPopup) openPopup([closed] { *closed = true; });
                    else *closed = true;
                },
                [closed] { return *closed; }, nullptr);
            PlayPopupQueue::Instance().AddStep(PlayPopupKey::Event1, std::move(step), priority);
        };
}

void RewardToolOffer::TryOffer() {
    // CanOffer stands first so that its bookkeeping runs even when no queue function is set.
    if (CanOffer() && queuePopup) queuePopup(2);
}

}  // namespace sudoku
