#pragma once
// Several actions and callbacks on one timeline. Appended entries follow one another; inserted
// ones start at a given time; a joined action starts with the last appended entry. An action
// handed to a sequence leaves the manager and is driven only by the sequence.
#include <functional>
#include <memory>
#include <vector>

#include "ui/animation/TweenAction.h"

namespace sudoku::Tweening {

class SequenceEntry {
public:
    virtual ~SequenceEntry() = default;
    virtual float Duration() { return 0; }
    virtual void Step(float /*elapsed*/) {}
    virtual void Complete() {}
    void Shift(float delta) { startTime += delta; }

    float startTime = 0;
    bool finished = false;
};

class SequenceTweenEntry : public SequenceEntry {
public:
    explicit SequenceTweenEntry(TweenActionPtr action) : tween(std::move(action)) {}
    float Duration() override { return tween->interval; }
    void Step(float elapsed) override;
    void Complete() override;
    TweenActionPtr tween;
};

class SequenceCallbackEntry : public SequenceEntry {
public:
    explicit SequenceCallbackEntry(std::function<void()> action) : callback(std::move(action)) {}
    void Complete() override;
    std::function<void()> callback;
};

class TweenSequence : public TweenAction {
public:
    explicit TweenSequence(runtime::Object& owner);

    TweenSequence& Append(const TweenActionPtr& tween);
    TweenSequence& AppendCallback(std::function<void()> callback);
    TweenSequence& Insert(float time, const TweenActionPtr& tween);
    TweenSequence& InsertCallback(float time, std::function<void()> callback);
    TweenSequence& Join(const TweenActionPtr& tween);
    TweenSequence& Prepend(const TweenActionPtr& tween);
    TweenSequence& PrependCallback(std::function<void()> callback);
    TweenSequence& PrependInterval(float seconds);

    // Works from the sequence's own time; the fraction is ignored.
    void Apply(float fraction) override;
    // Every entry not yet finished jumps to its end; pending callbacks run.
    void SetToEnd() override;
    void SetStartFromCurrent(bool) override {}

    std::vector<std::unique_ptr<SequenceEntry>> appendList;
    std::vector<std::unique_ptr<SequenceEntry>> insertList;
    float appendInterval = 0;
};

using TweenSequencePtr = std::shared_ptr<TweenSequence>;

}  // namespace sudoku::Tweening
