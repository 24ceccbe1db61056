#pragma once
// A timeline of tweens and callbacks played as one tween. Tweens handed to a sequence
// leave their manager and are driven only by the sequence; they are placed:
//   append   - after everything appended so far
//   insert   - at a given time
//   join     - at the start of the tween, callback or interval added last
//   prepend  - before everything (what was there moves later)
// Intervals add empty time. Callbacks run when the timeline passes their time, once
// per loop (and again on the way back of a yoyo loop).
#include "runtime/tween/Tween.h"

#include <vector>

namespace runtime {

class Sequence final : public Tween {
public:
    Sequence() = default;

    Sequence& append(const TweenPtr& tween);
    Sequence& insert(float atSeconds, const TweenPtr& tween);
    Sequence& join(const TweenPtr& tween);
    Sequence& prepend(const TweenPtr& tween);
    Sequence& appendInterval(float seconds);
    Sequence& prependInterval(float seconds);
    Sequence& appendCallback(Callback callback);
    Sequence& insertCallback(float atSeconds, Callback callback);
    Sequence& prependCallback(Callback callback);

    float duration() const override { return length_; }
    std::size_t size() const { return entries_.size(); }

protected:
    void startup() override {}
    void render(float position, int loop, bool withCallbacks) override;
    void killChildren() override;
    void onRewound() override;

private:
    struct Entry {
        float start = 0.0f;
        TweenPtr tween;     // empty for a callback
        Callback callback;  // empty for a tween
        int order = 0;      // insertion order, to keep ties stable
        float length() const;
    };

    bool adopt(const TweenPtr& tween);
    void add(Entry entry);
    void moveChildren(float from, float to, bool withCallbacks);
    void moveChild(Entry& entry, float to, bool withCallbacks);

    std::vector<Entry> entries_;  // sorted by start, then insertion order
    float length_ = 0.0f;
    float lastStart_ = 0.0f;   // where a join goes
    int nextOrder_ = 0;
    float localTime_ = -1.0f;  // timeline position last rendered; -1 before the first
    int renderedLoop_ = 0;
};

using SequencePtr = std::shared_ptr<Sequence>;

}  // namespace runtime
