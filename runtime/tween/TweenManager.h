#pragma once
// Steps every running tween once per frame, with the frame's scaled and unscaled time.
// Tweens created during a step (from a callback) join from the next step on; killed,
// completed and orphaned tweens (their target is gone) leave at the end of a step.
#include "runtime/tween/Sequence.h"
#include "runtime/tween/Tweener.h"

#include <memory>
#include <vector>

namespace runtime {

class TweenManager {
public:
    TweenManager() = default;
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    // The manager the engine steps each frame; the typed shortcuts register here.
    static TweenManager& main();

    // A tween of any value through a getter and a setter.
    template <typename T, typename Get, typename Set>
    TweenerPtr<T> to(Get&& getter, Set&& setter, T end, float seconds, TweenTarget target = {}) {
        auto tween = std::make_shared<Tweener<T>>(std::forward<Get>(getter), std::forward<Set>(setter),
                                                  std::move(end), seconds);
        tween->setTarget(std::move(target));
        add(tween);
        return tween;
    }
    SequencePtr sequence(TweenTarget target = {});
    // A callback after `seconds` (an empty sequence with a callback at its end).
    SequencePtr delayedCall(float seconds, Tween::Callback callback, bool unscaled = false);

    void add(const TweenPtr& tween);
    void update(float scaledDelta, float unscaledDelta);

    // By target (a tween's target or the object that owns it): each returns how many
    // tweens it touched.
    int kill(const void* target, bool complete = false);
    int complete(const void* target, bool withCallbacks = true);
    int rewind(const void* target);
    int pause(const void* target);
    int play(const void* target);
    bool isTweening(const void* target) const;
    // By id (Tween::setId).
    int killById(const std::string& id, bool complete = false);

    void killAll(bool complete = false);
    // Drops every tween without callbacks (engine shutdown, test teardown).
    void clear();

    // Tweens that are still to be stepped (running, delayed or paused).
    int activeCount() const;
    // Whether any tween moves in the next step (paused ones do not).
    bool anyPlaying() const;

private:
    template <typename F>
    int forTarget(const void* target, F&& action);

    std::vector<TweenPtr> tweens_;
    std::vector<TweenPtr> pending_;
    bool updating_ = false;
};

}  // namespace runtime
