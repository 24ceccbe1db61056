/*
 * Connects a clip's curves to live objects and hands out its events. bind looks up each object and
 * property access once, so that sample only has to evaluate curves and write the values. Handlers
 * registered by name come before receivers on the owner's object, and a receiver ends the search
 * by returning true.
 */
#include "runtime/anim/ClipBinding.h"

#include "runtime/core/GameObject.h"
#include "runtime/log/Log.h"

namespace runtime {

void ClipBinding::bind(const ClipPtr& clip, GameObject& root) {
    bound_.clear();
    clip_ = clip;
    if (!clip) return;
    for (const ClipCurve& curve : clip->curves) {
        GameObject* target = curve.path.empty() ? &root : root.find(curve.path);
        if (!target) {
            logError("clip {} on {}: no object \"{}\" for \"{}\"", clip->name, root.path(), curve.path,
                     curve.property);
            continue;
        }
        ClipAccess access = bindClipCurve(curve.property, *target);
        if (!access) {
            logError("clip {} on {}: \"{}\" cannot be animated on {}", clip->name, root.path(), curve.property,
                     target->path());
            continue;
        }
        // The curve pointer points into the clip's own list, so it is good only while clip_ holds
        // that clip.
        bound_.push_back({&curve, Handle<GameObject>(target), std::move(access)});
    }
}

void ClipBinding::sample(float time) const {
    for (const Bound& bound : bound_) {
        if (!bound.object) continue;  // destroyed meanwhile
        bound.access.write(bound.curve->sample(time));
    }
}

void ClipEventHandlers::set(std::string function, Handler handler) {
    if (handler) {
        // Forgetting the earlier miss lets the error be logged again if this handler is later
        // taken away. It has to happen before the name is moved from below.
        unhandled_.erase(function);
        handlers_[std::move(function)] = std::move(handler);
    } else {
        handlers_.erase(function);
    }
}

void ClipEventHandlers::dispatch(const AnimationEvent& event, const Component& owner) {
    if (auto it = handlers_.find(event.function); it != handlers_.end()) {
        Handler handler = it->second;  // the handler may replace itself
        handler(event);
        return;
    }
    GameObject* object = owner.gameObject();
    if (object) {
        for (AnimationEventReceiver* receiver : object->getComponents<AnimationEventReceiver>())
            if (receiver->onAnimationEvent(event)) return;
    }
    if (unhandled_.insert(event.function).second)
        logError("animation event \"{}\" on {} has no handler", event.function, object ? object->path() : "?");
}

}  // namespace runtime
