/*
 * Lays child actions and callbacks on one timeline and plays them from the sequence's own clock.
 * The builder calls wrap each child in an entry with a start time, put it in appendList or
 * insertList and raise interval as the timeline grows. Apply then turns curTime into an elapsed
 * time per entry and steps or completes it. A child action leaves the manager first, or both would
 * drive it.
 */
#include "ui/animation/TweenSequence.h"

#include <cmath>

#include "ui/animation/TweenMgr_G.h"

namespace sudoku::Tweening {

void SequenceTweenEntry::Step(float elapsed) {
    // The child's clock is set outright, not added to, and before Evaluate(), which takes no time
    // argument.
    tween->SetStartFromCurrent(true);
    tween->curTime = elapsed;
    tween->Apply(tween->Evaluate());
}

void SequenceTweenEntry::Complete() {
    if (finished) return;
    tween->SetStartFromCurrent(true);
    tween->Complete();
    finished = true;
}

void SequenceCallbackEntry::Complete() {
    if (finished) return;
    // Marked before the call: a callback that completes the sequence or prepends to it brings this
    // entry up again, and the flag stops a second run.
    finished = true;
    if (callback) callback();
}

TweenSequence::TweenSequence(runtime::Object& owner) {
    self = runtime::Handle<runtime::Object>(&owner);
    interval = 0;
}

namespace {
void leaveManager(const TweenActionPtr& tween) {
    // instance() would make a manager on first use; when none exists there is nothing to leave.
    if (TweenMgr_G::exists()) TweenMgr_G::instance().DisregistTween(tween);
}
std::unique_ptr<SequenceEntry> tweenEntry(const TweenActionPtr& tween, float start) {
    auto e = std::make_unique<SequenceTweenEntry>(tween);
    e->startTime = start;
    return e;
}
std::unique_ptr<SequenceEntry> callbackEntry(std::function<void()> callback, float start) {
    auto e = std::make_unique<SequenceCallbackEntry>(std::move(callback));
    e->startTime = start;
    return e;
}
}  // namespace

TweenSequence& TweenSequence::Append(const TweenActionPtr& tween) {
    if (!tween) return *this;
    leaveManager(tween);
    appendList.push_back(tweenEntry(tween, interval));
    appendInterval += std::fabs(tween->interval);
    if (interval < appendInterval) interval = appendInterval;
    return *this;
}

TweenSequence& TweenSequence::AppendCallback(std::function<void()> callback) {
    appendList.push_back(callbackEntry(std::move(callback), interval));
    return *this;
}

TweenSequence& TweenSequence::Insert(float time, const TweenActionPtr& tween) {
    if (!tween) return *this;
    leaveManager(tween);
    insertList.push_back(tweenEntry(tween, time));
    if (interval < time + tween->interval) interval = time + tween->interval;
    return *this;
}

TweenSequence& TweenSequence::InsertCallback(float time, std::function<void()> callback) {
    insertList.push_back(callbackEntry(std::move(callback), time));
    if (time > interval) interval = time;
    return *this;
}

TweenSequence& TweenSequence::Join(const TweenActionPtr& tween) {
    if (!tween) return *this;
    leaveManager(tween);
    // With nothing appended there is nothing to join: the action is dropped.
    if (appendList.empty()) return *this;
    SequenceEntry* last = appendList.back().get();
    float start;
    // After appended actions of 2 and 3 seconds appendInterval is 5, so a joined one starts at 5 -
    // 3 = 2, together with the second. A callback has no length, so its own start time is taken.
    if (auto* t = dynamic_cast<SequenceTweenEntry*>(last))
        start = appendInterval - t->tween->interval;
    else
        start = last->startTime;
    insertList.push_back(tweenEntry(tween, start));
    if (start + tween->interval > interval) interval = start + tween->interval;
    return *this;
}

TweenSequence& TweenSequence::Prepend(const TweenActionPtr& tween) {
    if (!tween) return *this;
    leaveManager(tween);
    // Inserted entries keep their times; appended ones move. Prepending 1 second to a single
    // 2-second action moves it from 0 to 1 and makes appendInterval 3.
    for (auto& e : appendList) e->Shift(tween->interval);
    appendList.insert(appendList.begin(), tweenEntry(tween, 0));
    appendInterval += tween->interval;
    if (appendInterval > interval) interval = appendInterval;
    return *this;
}

TweenSequence& TweenSequence::PrependCallback(std::function<void()> callback) {
    appendList.insert(appendList.begin(), callbackEntry(std::move(callback), 0));
    return *this;
}

TweenSequence& TweenSequence::PrependInterval(float seconds) {
    for (auto& e : appendList) e->Shift(seconds);
    appendInterval += seconds;
    if (appendInterval > interval) interval = appendInterval;
    return *this;
}

void TweenSequence::Apply(float) {
    // Entries may run callbacks that add to the sequence: walk by index.
    for (auto* list : {&appendList, &insertList})
        for (std::size_t i = 0; i < list->size(); ++i) {
            SequenceEntry& e = *(*list)[i];
            const float elapsed = curTime - e.startTime;
            if (elapsed < 0) continue;
            // An entry starting at 2 and lasting 3 is stepped with 2 at curTime 4 and completed at
            // curTime 5. A long frame that jumps past an entry still completes it.
            if (e.Duration() > elapsed)
                e.Step(elapsed);
            else
                e.Complete();
        }
}

void TweenSequence::SetToEnd() {
    for (auto* list : {&appendList, &insertList})
        for (std::size_t i = 0; i < list->size(); ++i) (*list)[i]->Complete();
}

}  // namespace sudoku::Tweening
