#pragma once
// A clip's curves bound to the objects of one tree, and the delivery of its events to the
// handlers of the animated object. Shared by the clip player and the state animator.
#include "runtime/anim/AnimationClip.h"
#include "runtime/anim/ClipProperties.h"
#include "runtime/core/Handle.h"

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace runtime {

class Component;
class GameObject;

// Implemented by components that take animation events by function name; the player asks
// every receiver on its own object.
class AnimationEventReceiver {
public:
    virtual ~AnimationEventReceiver() = default;
    // True when the event's function is one of this receiver's.
    virtual bool onAnimationEvent(const AnimationEvent& event) = 0;
};

class ClipBinding {
public:
    // Resolves every curve from `root`; a curve whose object or property part is missing
    // is logged once and skipped.
    void bind(const ClipPtr& clip, GameObject& root);
    void clear() { bound_.clear(); clip_.reset(); }
    const ClipPtr& clip() const { return clip_; }
    // Puts every bound property at the clip's value at `time`.
    void sample(float time) const;

private:
    struct Bound {
        const ClipCurve* curve;
        Handle<GameObject> object;
        ClipAccess access;
    };
    ClipPtr clip_;
    std::vector<Bound> bound_;
};

// Event handlers registered by function name, with receivers on the object as fallback.
class ClipEventHandlers {
public:
    using Handler = std::function<void(const AnimationEvent&)>;

    void set(std::string function, Handler handler);
    void remove(const std::string& function) { handlers_.erase(function); }
    // Calls the handler registered for the event's function, else offers it to the
    // receivers on `owner`'s object; an event nobody takes is logged once per function.
    void dispatch(const AnimationEvent& event, const Component& owner);

private:
    std::map<std::string, Handler, std::less<>> handlers_;
    std::set<std::string, std::less<>> unhandled_;
};

}  // namespace runtime
