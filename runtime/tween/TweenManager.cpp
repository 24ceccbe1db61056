/*
 * Keeps tweens in two lists: tweens_, which update() steps, and pending_, which add() fills and
 * the next update() merges in. That split lets a callback create tweens while the walk is running.
 * The control calls search both lists, so a tween responds to them even before its first step.
 * Tweens nested in a sequence are passed over by all but clear(), since the sequence drives them.
 */
#include "runtime/tween/TweenManager.h"

#include <algorithm>

namespace runtime {

TweenManager& TweenManager::main() {
    static TweenManager manager;
    return manager;
}

SequencePtr TweenManager::sequence(TweenTarget target) {
    auto sequence = std::make_shared<Sequence>();
    sequence->setTarget(std::move(target));
    add(sequence);
    return sequence;
}

SequencePtr TweenManager::delayedCall(float seconds, Tween::Callback callback, bool unscaled) {
    auto sequence = std::make_shared<Sequence>();
    sequence->appendInterval(seconds).appendCallback(std::move(callback));
    sequence->setUnscaled(unscaled);
    add(sequence);
    return sequence;
}

// Null, inactive and nested tweens are ignored, and the caller gets no sign that nothing was
// registered.
void TweenManager::add(const TweenPtr& tween) {
    if (!tween || !tween->isActive() || tween->isNested()) return;
    pending_.push_back(tween);
}

void TweenManager::update(float scaledDelta, float unscaledDelta) {
    if (updating_) return;  // a callback cannot step the manager again
    updating_ = true;
    for (auto& tween : pending_) tweens_.push_back(std::move(tween));
    pending_.clear();

    // Walk by index over tweens added before this step; callbacks only append to pending_.
    const std::size_t count = tweens_.size();
    for (std::size_t i = 0; i < count && i < tweens_.size(); ++i) {
        // Copying the pointer keeps the tween alive until its step returns, whatever its callbacks
        // release.
        const TweenPtr tween = tweens_[i];
        // A tween can be killed, or placed in a sequence, after it was added; stepping a nested
        // one here as well would advance it twice.
        if (!tween || !tween->isActive() || tween->isNested()) continue;
        // Checked before the step, so that a tween whose target is gone is not updated once more.
        if (!tween->target().isAlive()) {
            tween->killSilently();
            continue;
        }
        tween->update(scaledDelta, unscaledDelta);
    }
    std::erase_if(tweens_, [](const TweenPtr& t) { return !t || !t->isActive() || t->isNested(); });
    updating_ = false;
}

// Collects the matches first and acts on them afterwards, because an action may run callbacks that
// add tweens, and growing pending_ would invalidate a loop over it. The result counts the matches
// found, even if one action ends another match. A null target matches nothing.
template <typename F>
int TweenManager::forTarget(const void* target, F&& action) {
    if (!target) return 0;
    std::vector<TweenPtr> matches;
    for (const auto* list : {&tweens_, &pending_})
        for (const TweenPtr& tween : *list)
            if (tween && tween->isActive() && !tween->isNested() && tween->target().matches(target))
                matches.push_back(tween);
    for (const TweenPtr& tween : matches) action(*tween);
    return static_cast<int>(matches.size());
}

int TweenManager::kill(const void* target, bool complete) {
    return forTarget(target, [complete](Tween& t) { t.kill(complete); });
}

int TweenManager::complete(const void* target, bool withCallbacks) {
    return forTarget(target, [withCallbacks](Tween& t) { t.complete(withCallbacks); });
}

int TweenManager::rewind(const void* target) {
    return forTarget(target, [](Tween& t) { t.rewind(); });
}

int TweenManager::pause(const void* target) {
    return forTarget(target, [](Tween& t) { t.pause(); });
}

int TweenManager::play(const void* target) {
    return forTarget(target, [](Tween& t) { t.play(); });
}

bool TweenManager::isTweening(const void* target) const {
    if (!target) return false;
    for (const auto* list : {&tweens_, &pending_})
        for (const TweenPtr& tween : *list)
            if (tween && tween->isActive() && !tween->isNested() && tween->target().matches(target)) return true;
    return false;
}

int TweenManager::killById(const std::string& id, bool complete) {
    std::vector<TweenPtr> matches;
    for (const auto* list : {&tweens_, &pending_})
        for (const TweenPtr& tween : *list)
            if (tween && tween->isActive() && !tween->isNested() && tween->id() == id) matches.push_back(tween);
    for (const TweenPtr& tween : matches) tween->kill(complete);
    return static_cast<int>(matches.size());
}

void TweenManager::killAll(bool complete) {
    std::vector<TweenPtr> all;
    for (const auto* list : {&tweens_, &pending_})
        for (const TweenPtr& tween : *list)
            if (tween && tween->isActive() && !tween->isNested()) all.push_back(tween);
    for (const TweenPtr& tween : all) tween->kill(complete);
}

void TweenManager::clear() {
    for (const auto* list : {&tweens_, &pending_})
        for (const TweenPtr& tween : *list)
            if (tween) tween->killSilently();
    pending_.clear();
    // During a step the killed entries stay in tweens_, and the erase at the end of update()
    // removes them; emptying the list here would change it in the middle of the walk.
    if (!updating_) tweens_.clear();
}

int TweenManager::activeCount() const {
    int count = 0;
    for (const auto* list : {&tweens_, &pending_})
        for (const TweenPtr& tween : *list)
            if (tween && tween->isActive() && !tween->isNested()) ++count;
    return count;
}

bool TweenManager::anyPlaying() const {
    for (const auto* list : {&tweens_, &pending_})
        for (const TweenPtr& tween : *list)
            if (tween && tween->isPlaying() && !tween->isNested()) return true;
    return false;
}

}  // namespace runtime
