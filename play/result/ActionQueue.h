#pragma once
// A queue that holds at most one step per key and runs the queued steps one at a time, in the
// keys' numeric order. A step competing for a taken key replaces it only with a higher priority.
#include <algorithm>
#include <iterator>
#include <map>
#include <memory>
#include <vector>

#include "play/result/ActionStep.h"

namespace sudoku {

// Every key of a queue's enumeration, ascending; each key enumeration specialises this.
template <typename Key>
struct ActionQueueKeys;

template <typename Key>
class ActionQueue {
public:
    virtual ~ActionQueue() = default;

    bool IsStarted() const { return start; }
    void SetStarted(bool started) { start = started; }
    int StepCount() const { return static_cast<int>(pos_aciton_dic.size()); }

    void AddStep(Key key, std::shared_ptr<ActionStep> step, int priority) {
        EnsureKeys();
        if (!step) return;
        auto known = pos_priority_dic.find(key);
        if (known != pos_priority_dic.end() && known->second >= priority) return;  // first stays at equal priority
        pos_priority_dic[key] = priority;
        pos_aciton_dic[key] = std::move(step);
    }

    void RemoveStep(Key key) {
        pos_aciton_dic.erase(key);
        pos_priority_dic.erase(key);
    }

    void ClearSteps() {
        pos_aciton_dic.clear();
        pos_priority_dic.clear();
    }

    void StartQueue() {
        EnsureKeys();
        if (start) return;
        BeforeStart();
        curIndex = 0;
        start = true;
        AdvanceQueue();
        PollQueue();
    }

    // A running step is abandoned without its finishing action.
    void ResetQueue() {
        curIndex = 0;
        start = false;
        curAction.reset();
        ClearSteps();
    }

    // Once per frame, after all updates.
    void PollQueue() {
        while (start && curAction) {
            if (!curAction->CheckFinished()) {
                curAction->Begin();
                return;
            }
            AdvanceQueue();
        }
    }

    bool HasStep(Key key) const { return pos_aciton_dic.count(key) != 0; }
    const std::shared_ptr<ActionStep>& CurrentAction() const { return curAction; }

protected:
    virtual void BeforeStart() {}

    std::map<Key, std::shared_ptr<ActionStep>> pos_aciton_dic;
    std::map<Key, int> pos_priority_dic;
    std::vector<Key> enums;
    int curIndex = 0;
    std::shared_ptr<ActionStep> curAction;
    bool start = false;
    bool inited = false;

private:
    void EnsureKeys() {
        if (inited) return;
        const auto& all = ActionQueueKeys<Key>::values;
        enums.assign(std::begin(all), std::end(all));
        std::sort(enums.begin(), enums.end());
        inited = true;
    }

    void AdvanceQueue() {
        if (pos_aciton_dic.empty()) {
            curAction.reset();
            start = false;
            return;
        }
        while (curIndex < static_cast<int>(enums.size())) {
            const Key key = enums[static_cast<std::size_t>(curIndex)];
            auto it = pos_aciton_dic.find(key);
            if (it != pos_aciton_dic.end()) {
                curAction = it->second;
                RemoveStep(key);
                return;
            }
            ++curIndex;
        }
        curAction.reset();
        start = false;
    }
};

enum class ResultActionKey { ShowInterstitialAD = 0, AddCoin = 1, DailyTask = 2, DailyProgress = 3, Rate = 4, PopGarden = 5 };
enum class PlayPopupKey { Event1 = 0 };

template <>
struct ActionQueueKeys<ResultActionKey> {
    static constexpr ResultActionKey values[] = {ResultActionKey::ShowInterstitialAD, ResultActionKey::AddCoin,
                                                 ResultActionKey::DailyTask,          ResultActionKey::DailyProgress,
                                                 ResultActionKey::Rate,               ResultActionKey::PopGarden};
};

template <>
struct ActionQueueKeys<PlayPopupKey> {
    static constexpr PlayPopupKey values[] = {PlayPopupKey::Event1};
};

}  // namespace sudoku
