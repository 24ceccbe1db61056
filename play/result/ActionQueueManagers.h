#pragma once
// The action queues as managers: polled once per frame in the managers' late tick, after all
// updates, and able to queue a pop-up that runs until it has been hidden.
#include <memory>

#include "play/common/SingletonHolder.h"
#include "play/result/ActionQueue.h"
#include "ui/framework/UIManager.h"

namespace sudoku {

template <typename Key, typename Self>
class ManagedActionQueue : public SingletonHolder<Self>, public ActionQueue<Key> {
public:
    void LateTick() override { this->PollQueue(); }

    // A step that opens the pop-up and is finished once that pop-up has been hidden.
    template <typename Pop>
    void AddPopupStep(Key key, const UIParam& param, int priority) {
        auto step = std::make_shared<OnceActionStep>();
        auto hidden = std::make_shared<bool>(false);
        step->Setup(
            [param, hidden] {
                UIManager& ui = UIManager::Instance();
                ui.OpenPop<Pop>(param);
                ui.RegisterHideEnd<Pop>([hidden] { *hidden = true; });
            },
            [hidden] { return *hidden; }, nullptr);
        this->AddStep(key, std::move(step), priority);
    }
    template <typename Pop>
    void AddPopupStep(Key key, int priority) {
        AddPopupStep<Pop>(key, UIParam{}, priority);
    }
};

// The follow-ups of the result page. A rating prompt drops the interstitial.
class ResultActionQueue : public ManagedActionQueue<ResultActionKey, ResultActionQueue> {
public:
    static constexpr const char* TypeName = "ResultActionQueue";

protected:
    void BeforeStart() override {
        if (HasStep(ResultActionKey::Rate) && HasStep(ResultActionKey::ShowInterstitialAD))
            RemoveStep(ResultActionKey::ShowInterstitialAD);
    }

private:
    friend class SingletonHolder<ResultActionQueue>;
    ResultActionQueue() = default;
};

// Pop-ups that wait for the play page.
class PlayPopupQueue : public ManagedActionQueue<PlayPopupKey, PlayPopupQueue> {
public:
    static constexpr const char* TypeName = "PlayPopupQueue";

private:
    friend class SingletonHolder<PlayPopupQueue>;
    PlayPopupQueue() = default;
};

}  // namespace sudoku
