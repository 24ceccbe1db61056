/*
 * Passes a component's requests on to the object, scene and engine that act on them. Enabling and
 * destroying go to the scene, routines to the engine's scheduler. Without an object, or once
 * destroyed_ is set, enabling and destroying reach no scene.
 */
#include "runtime/core/Component.h"

#include "runtime/core/Engine.h"
#include "runtime/core/GameObject.h"
#include "runtime/core/Scene.h"
#include "runtime/log/Log.h"

namespace runtime {

Component::~Component() = default;

// Needs an attached object, as engine() does; name() returns an empty string without one.
RectTransform& Component::rectTransform() const { return gameObject_->rectTransform(); }

const std::string& Component::name() const {
    static const std::string none;
    return gameObject_ ? gameObject_->name() : none;
}

Engine& Component::engine() const { return gameObject_->engine(); }

void Component::setEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    if (!gameObject_ || destroyed_) return;
    Scene& scene = gameObject_->scene();
    // Enabling in an inactive hierarchy only stores the flag, and live_ keeps a component that
    // never went live from leaving.
    if (enabled && gameObject_->activeInHierarchy()) {
        scene.goLive(this);
    } else if (!enabled && live_) {
        scene.leaveLive(this);
    }
}

RoutineHandle Component::startRoutine(Routine routine) {
    if (!gameObject_ || destroyed_ || !gameObject_->activeInHierarchy()) {
        logError("Routine not started: object \"{}\" is not active", gameObject_ ? gameObject_->path() : "");
        return {};
    }
    return engine().routines().start(*this, std::move(routine));
}

void Component::stopAllRoutines() {
    if (routineCount_ > 0 && gameObject_) engine().routines().stopAll(*this);
}

void Component::destroy() {
    if (gameObject_ && !destroyed_) gameObject_->scene().queueDestroy(this);
}

void Component::destroyImmediate() {
    if (gameObject_ && !destroyed_) gameObject_->scene().destroyNow(this);
}

}  // namespace runtime

#include <cxxabi.h>

#include <cstdlib>
#include <typeinfo>

std::string runtime::Component::typeName() const {
    const char* raw = typeid(*this).name();
    int status = 0;
    // Given a null buffer, the demangler allocates its result, so it is copied into out before
    // being freed. On failure the raw name is used.
    char* readable = abi::__cxa_demangle(raw, nullptr, nullptr, &status);
    std::string out = status == 0 && readable ? readable : raw;
    std::free(readable);
    return out;
}
