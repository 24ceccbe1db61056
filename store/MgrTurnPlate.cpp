/*
 * Runs the wheel's day: Init restores the record, Roll draws and credits a prize, and Tick watches
 * for a date change. SetRolledTimes is where the remaining spins and the limit flag are derived
 * from the count, so a loaded or changed count has to pass through it.
 */
#include "store/MgrTurnPlate.h"

#include <algorithm>
#include <cmath>

#include "play/model/SudokuGame.h"
#include "play/services/GameManager.h"
#include "play/tools/MgrToolCount.h"
#include "runtime/log/Log.h"
#include "runtime/store/KeyValueStore.h"
#include "store/MgrProp.h"
#include "ui/framework/AppEvents.h"

namespace sudoku {

void MgrTurnPlate::Init(std::function<void()> callback) {
    SingletonBase::Init(std::move(callback));
    Load();
    // Looks redundant but clamps the loaded count and derives the limit state from it: a stored 3
    // of 3 leaves no spins. The multiplier is not touched there, hence the separate refresh.
    SetRolledTimes(turnPlateData.RolledTimes);
    RefreshBonus();
    if (!subscribed_) {
        subscribed_ = true;
        // Captures nothing and checks Exists(), because the application events may fire after this
        // manager is gone. The flag keeps a second Init from subscribing twice.
        auto save = +[] {
            if (Exists()) Instance().Save();
        };
        AppEvents::GameQuit += save;
        AppEvents::GameExit += save;
    }
    initing = false;
    inited = true;
}

void MgrTurnPlate::Load() {
    const runtime::KeyValueStore* store = runtime::KeyValueStore::current();
    const std::string text = store ? store->getString(TURN_PLATE_DATA) : std::string();
    std::optional<TurnPlateData> read;
    if (!text.empty()) {
        read = runtime::json::fromText<TurnPlateData>(text);
        // A damaged record costs the day's wheel state, never the start-up.
        if (!read) runtime::logError("MgrTurnPlate: unreadable record; starting a new day");
    }
    if (read && read->Yesterday.y < 1970) {
        runtime::logError("MgrTurnPlate: record without a valid day; starting a new day");
        read.reset();
    }
    if (read) {
        turnPlateData = *read;
    } else {
        turnPlateData = {};
        turnPlateData.Yesterday = turnPlateData.LastCloseTime = RewardToolOffer::ToRecord(runtime::Clock::now());
    }
    Yesterday = RewardToolOffer::FromRecord(turnPlateData.Yesterday);
}

// The time point member is the authority for the day; the record's copy is overwritten from it on
// each save.
void MgrTurnPlate::Save() {
    turnPlateData.Yesterday = RewardToolOffer::ToRecord(Yesterday);
    if (runtime::KeyValueStore* store = runtime::KeyValueStore::current())
        store->setString(TURN_PLATE_DATA, runtime::json::toText(turnPlateData));
}

void MgrTurnPlate::DontShowAgain(bool on) {
    turnPlateData.DontShowAgain = on;
    Save();
}

void MgrTurnPlate::TodayShowedTurnPlate(bool on) {
    turnPlateData.TodayShowedTurnPlate = on;
    Save();
}

// With a limit of 3, passing 2 leaves one spin and passing 7 is stored as 3. Listeners run before
// reachedLimit is updated, so they must use the event's argument, not isReachRollTimesLimit().
void MgrTurnPlate::SetRolledTimes(int n) {
    turnPlateData.RolledTimes = std::clamp(n, 0, RollLimit());
    rollTimesRemaining = RollLimit() - turnPlateData.RolledTimes;
    const bool reached = rollTimesRemaining <= 0;
    if (reached != reachedLimit) {
        OnIsReachRollTimesLimitChange.raise(reached);
        reachedLimit = reached;
    }
    // Written at once: a spin counted must stay counted after a crash.
    Save();
}

std::pair<TurnPlateReward, int> MgrTurnPlate::Roll() {
    const auto& slots = Rewards();
    if (!CanRoll() || slots.empty()) return {TurnPlateReward{}, -1};
    float total = 0;
    for (const auto& s : slots) total += s.Weight;
    if (total <= 0) runtime::logError("totalWeight <= 0");
    float r = 0;
    if (draw) r = draw(total);
    else if (total > 0) r = std::uniform_real_distribution<float>(0.0f, std::nextafter(total, total * 2))(rng_);
    // Walks the running sum until it passes r. With six weights of 1, r = 3.4 stops at the sum 4,
    // index 3, the hint. If no sum passes r, as when r equals the total, index 0 stands.
    int index = 0;
    float sum = 0;
    for (std::size_t i = 0; i < slots.size(); ++i) {
        sum += slots[i].Weight;
        if (sum > r) {
            index = static_cast<int>(i);
            break;
        }
    }
    const TurnPlateReward& won = slots[static_cast<std::size_t>(index)];
    const int amount = won.RewardNum * bounsTimes;
    if (won.Type == RewardType::Gold) MgrProp::Instance().AddWithCache(PropType::Coin, amount);
    else if (won.Type == RewardType::Hint) MgrToolCount::Instance().AddHints(amount);
    else if (won.Type == RewardType::AutoPencil) MgrToolCount::Instance().AddAutoPencils(amount);
    // The returned prize holds the base amount, not the credited one: 50 coins at multiplier 2
    // credit 100 but return 50.
    return {won, index};
}

// Without a current game the wheel may show; guide and freshman puzzles hold it back.
bool MgrTurnPlate::ShouldShowAuto() const {
    if (turnPlateData.TodayShowedTurnPlate || reachedLimit) return false;
    const auto& game = GameManager::Instance().CurGame;
    if (!game) return true;
    return game->SourceID() != PuzzleSource::Guide && game->SourceID() != PuzzleSource::Freshman;
}

// Compares local calendar dates, not elapsed hours, so 23:59 to 00:01 is a new day. The day and
// flag are set first because SetRolledTimes(0) saves them along with the count.
void MgrTurnPlate::CheckNewDay() {
    const auto now = runtime::Clock::now();
    if (runtime::Clock::toLocal(Yesterday).sameDate(runtime::Clock::toLocal(now))) return;
    Yesterday = now;
    turnPlateData.TodayShowedTurnPlate = false;
    SetRolledTimes(0);
}

void MgrTurnPlate::Tick() {
    // An action must not call AddUpdateAction, as growing the vector would invalidate this loop.
    for (auto& f : doUpdateAction)
        if (f) f();
    // Before Init has loaded the record, the default day would look like an old one and the reset
    // would overwrite the saved state.
    if (inited) CheckNewDay();
}

}  // namespace sudoku
