#pragma once
// A small state animator: named states on layers, each state playing one clip, with an
// optional next state taken when a clip that does not loop has played to its end. States
// come from code or from a controller file, "Anim/Controllers/AdLoading" being
// resources/Anim/Controllers/AdLoading.json:
//
//   { "layers": [ { "default": "adloadingIn",
//                   "states": [ { "name": "adloadingIn", "clip": "Anim/AdLoadingIn", "next": "idle" },
//                               { "name": "idle", "clip": "Anim/AdLoadingIdle", "speed": 1 },
//                               { "name": "adloadingOut", "clip": "Anim/HotStart_Out" } ] } ] }
//
// Every layer enters its default state when the animator becomes enabled. Later layers are
// applied over earlier ones. Events of the clips go to handlers by function name, or to
// AnimationEventReceiver components on the object.
#include "runtime/anim/ClipBinding.h"
#include "runtime/anim/ClipPlayhead.h"
#include "runtime/core/Component.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace runtime {

class Animator : public Cloneable<Animator> {
public:
    Animator() = default;
    Animator(const Animator& other);

    // ---- States ----
    // Replaces the states with the controller's; false (logged) when it cannot be read.
    bool loadController(const std::string& resourcePath);
    bool parseController(std::string_view text, std::string_view what);
    // Adds or replaces a state; layers are made as needed. The first state of a layer
    // becomes its default.
    void addState(int layer, std::string name, ClipPtr clip, std::string next = {}, float speed = 1.0f);
    void setDefaultState(int layer, std::string name);
    bool hasState(int layer, std::string_view name) const;
    int layerCount() const { return static_cast<int>(layers_.size()); }
    // Every clip the states use, once each; and one of them by its clip name.
    std::vector<ClipPtr> clips() const;
    ClipPtr findClip(std::string_view clipName) const;

    // ---- Playing ----
    // Enters the state at `normalizedTime` of its clip (0: from the start), even when it is
    // the state already playing. False (logged) when the layer has no such state.
    bool play(std::string_view state, int layer = 0, float normalizedTime = 0.0f);
    // The state the layer is in; empty before any.
    std::string currentState(int layer = 0) const;
    bool isInState(int layer, std::string_view name) const { return currentState(layer) == name; }
    // Length of the clip of the layer's current state; empty when the layer plays no clip.
    std::optional<float> currentClipLength(int layer = 0) const;
    // Time in the current state over its clip's length (1 and more: played through).
    float normalizedTime(int layer = 0) const;
    void setUnscaledTime(bool unscaled) { unscaled_ = unscaled; }
    void setSpeed(float speed) { speed_ = speed < 0.0f ? 0.0f : speed; }

    void setEventHandler(std::string function, ClipEventHandlers::Handler handler) {
        handlers_.set(std::move(function), std::move(handler));
    }

    // Steps every layer by `seconds` (the engine does this every frame).
    void advance(float seconds);

protected:
    void onEnable() override;
    void update() override;

private:
    struct State {
        std::string name;
        ClipPtr clip;
        std::string next;
        float speed = 1.0f;
    };
    struct Layer {
        std::vector<State> states;
        std::string defaultState;
        int current = -1;  // index into states
        ClipPlayhead head;
        ClipBinding binding;
    };

    Layer* layer(int index);
    const Layer* layer(int index) const;
    static int find(const Layer& layer, std::string_view name);
    void enter(Layer& layer, int state, float seconds);

    std::vector<Layer> layers_;
    bool advancing_ = false;  // layers may not be replaced from an event handler
    bool unscaled_ = false;
    float speed_ = 1.0f;
    ClipEventHandlers handlers_;
};

}  // namespace runtime
