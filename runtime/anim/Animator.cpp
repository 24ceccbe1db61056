/*
 * Plays named states on layers, where a state is a clip with a speed and the name of the state
 * that follows it. States come from parseController or addState; enabling enters each layer's
 * default state, and play enters one by name. advance then moves the playheads, hands clip events
 * to the handlers, samples the bindings onto the object and follows next when a clip has ended.
 * advancing_ is set during that walk, and the calls that restructure the layers refuse to run
 * while it is.
 */
#include "runtime/anim/Animator.h"

#include "runtime/core/Engine.h"
#include "runtime/core/GameObject.h"
#include "runtime/io/DataPaths.h"
#include "runtime/io/Files.h"
#include "runtime/json/JsonValue.h"
#include "runtime/log/Log.h"

#include <algorithm>

namespace runtime {
namespace {

// States that follow each other within one step (clips of no length); more is a cycle.
constexpr int kMaxStateChangesPerStep = 16;

std::string where(const Component& c) { return c.gameObject() ? c.gameObject()->path() : std::string("?"); }

}  // namespace

// A copy (of a template) has the states, not the playing state or the handlers.
Animator::Animator(const Animator& other)
    : Cloneable<Animator>(other), unscaled_(other.unscaled_), speed_(other.speed_) {
    // The new layers get their own binding and playhead, which enter ties to the copy's object
    // when a state starts.
    for (const Layer& l : other.layers_) {
        Layer copy;
        copy.states = l.states;
        copy.defaultState = l.defaultState;
        layers_.push_back(std::move(copy));
    }
}

Animator::Layer* Animator::layer(int index) {
    return index >= 0 && static_cast<std::size_t>(index) < layers_.size() ? &layers_[static_cast<std::size_t>(index)]
                                                                           : nullptr;
}

const Animator::Layer* Animator::layer(int index) const {
    return index >= 0 && static_cast<std::size_t>(index) < layers_.size() ? &layers_[static_cast<std::size_t>(index)]
                                                                           : nullptr;
}

// The first match wins when a controller lists a name twice; addState replaces in place and adds
// no duplicate.
int Animator::find(const Layer& layer, std::string_view name) {
    for (std::size_t i = 0; i < layer.states.size(); ++i)
        if (layer.states[i].name == name) return static_cast<int>(i);
    return -1;
}

bool Animator::loadController(const std::string& resourcePath) {
    const auto file = files::safeJoin(DataPaths::current().dataFolder(), resourcePath + ".json");
    if (!file) return false;
    const auto text = files::readText(*file);
    if (!text) {
        logError("animator controller {}: cannot read ({})", resourcePath, text.error());
        return false;
    }
    return parseController(*text, resourcePath);
}

bool Animator::parseController(std::string_view text, std::string_view what) {
    // A handler called from advance must not swap the list that advance is walking, whose layers
    // and playheads are in use at that moment.
    if (advancing_) {
        logError("animator on {}: controller {} cannot replace the states from an event", where(*this), what);
        return false;
    }
    const auto root = json::parseValue(text, what);
    if (!root) return false;
    const json::JsonValue* layers = json::member(*root, "layers");
    if (!layers || !layers->is_array()) {
        logError("animator controller {}: no \"layers\" list", what);
        return false;
    }
    std::vector<Layer> parsed;
    for (const json::JsonValue& l : *layers) {
        Layer layer;
        const json::JsonValue* states = json::member(l, "states");
        if (states && states->is_array()) {
            for (const json::JsonValue& s : *states) {
                const std::string name = json::get(s, "name", "");
                const std::string clipPath = json::get(s, "clip", "");
                if (name.empty()) {
                    logError("animator controller {}: a state without a name is left out", what);
                    continue;
                }
                // A state without a clip is kept, whether none was asked for or it failed to load,
                // so play and next can still name it. Speeds below 0 become 0.
                State state{name, clipPath.empty() ? nullptr : AnimationClip::load(clipPath),
                            json::get(s, "next", ""),
                            std::max(0.0f, json::get<float>(s, "speed", 1.0f))};
                if (!clipPath.empty() && !state.clip)
                    logError("animator controller {}: state \"{}\" plays nothing (clip {} missing)", what, name,
                             clipPath);
                layer.states.push_back(std::move(state));
            }
        }
        layer.defaultState = json::get(l, "default", "");
        if (layer.defaultState.empty() && !layer.states.empty()) layer.defaultState = layer.states.front().name;
        if (!layer.defaultState.empty() && find(layer, layer.defaultState) < 0) {
            logError("animator controller {}: default state \"{}\" does not exist", what, layer.defaultState);
            layer.defaultState = layer.states.empty() ? std::string() : layer.states.front().name;
        }
        parsed.push_back(std::move(layer));
    }
    // Reached only once the text has a layers list; until here the old states are untouched, so a
    // failed load changes nothing.
    layers_ = std::move(parsed);
    // For an animator that is already enabled, the default states of the new layers are entered
    // here; otherwise that waits for enabling.
    if (isActiveAndEnabled()) onEnable();
    return true;
}

void Animator::addState(int index, std::string name, ClipPtr clip, std::string next, float speed) {
    if (index < 0) return;
    if (advancing_) {
        logError("animator on {}: state \"{}\" cannot be added from an event", where(*this), name);
        return;
    }
    // Index 2 on an empty animator makes layers 0 to 2, the first two without states. The
    // reference below is taken after the resize, which may move the layers.
    if (static_cast<std::size_t>(index) >= layers_.size()) layers_.resize(static_cast<std::size_t>(index) + 1);
    Layer& l = layers_[static_cast<std::size_t>(index)];
    if (l.defaultState.empty()) l.defaultState = name;
    State state{name, std::move(clip), std::move(next), std::max(0.0f, speed)};
    const int at = find(l, name);
    // Replacing keeps the state's position, so a current index on another state stays right. If
    // the replaced one was playing, its layer stands still until play or enabling enters a state.
    if (at >= 0) {
        l.states[static_cast<std::size_t>(at)] = std::move(state);
        if (l.current == at) l.current = -1;  // the playing state changed under it
    } else {
        l.states.push_back(std::move(state));
    }
}

// The name is not checked. It counts the next time the animator is enabled; the current state
// plays on.
void Animator::setDefaultState(int index, std::string name) {
    if (Layer* l = layer(index)) l->defaultState = std::move(name);
}

bool Animator::hasState(int index, std::string_view name) const {
    const Layer* l = layer(index);
    return l && find(*l, name) >= 0;
}

// Clips shared by several states appear once, told apart by pointer and not by name; findClip
// returns the first whose own name fits.
std::vector<ClipPtr> Animator::clips() const {
    std::vector<ClipPtr> out;
    for (const Layer& l : layers_)
        for (const State& s : l.states)
            if (s.clip && std::find(out.begin(), out.end(), s.clip) == out.end()) out.push_back(s.clip);
    return out;
}

ClipPtr Animator::findClip(std::string_view clipName) const {
    for (const ClipPtr& clip : clips())
        if (clip->name == clipName) return clip;
    return nullptr;
}

bool Animator::play(std::string_view stateName, int index, float normalizedTime) {
    Layer* l = layer(index);
    const int state = l ? find(*l, stateName) : -1;
    if (state < 0) {
        logError("animator on {}: layer {} has no state \"{}\"", where(*this), index, stateName);
        return false;
    }
    // normalizedTime is a share of the clip: 0.5 of a 2 s clip starts at 1 s, and a negative one
    // at 0. Naming the state already playing enters it again from there.
    const ClipPtr& clip = l->states[static_cast<std::size_t>(state)].clip;
    enter(*l, state, clip ? std::max(0.0f, normalizedTime) * clip->length : 0.0f);
    return true;
}

void Animator::enter(Layer& l, int state, float seconds) {
    l.current = state;
    const State& s = l.states[static_cast<std::size_t>(state)];
    if (gameObject()) l.binding.bind(s.clip, *gameObject());
    l.head.start(s.clip);
    l.head.setSpeed(s.speed);
    if (seconds > 0.0f) l.head.setTime(seconds);
    // Shows the new state at once, without waiting for the next advance.
    if (s.clip) l.binding.sample(l.head.sampleTime());
}

std::string Animator::currentState(int index) const {
    const Layer* l = layer(index);
    if (!l || l->current < 0) return {};
    return l->states[static_cast<std::size_t>(l->current)].name;
}

// nullopt separates a layer with no state or no clip from a clip of length 0.
std::optional<float> Animator::currentClipLength(int index) const {
    const Layer* l = layer(index);
    if (!l || l->current < 0) return std::nullopt;
    const ClipPtr& clip = l->states[static_cast<std::size_t>(l->current)].clip;
    if (!clip) return std::nullopt;
    return clip->length;
}

float Animator::normalizedTime(int index) const {
    const Layer* l = layer(index);
    return l && l->current >= 0 ? l->head.normalizedTime() : 0.0f;
}

void Animator::advance(float seconds) {
    // A handler that calls advance is ignored, so steps do not nest.
    if (advancing_) return;
    advancing_ = true;
    seconds *= speed_;
    for (std::size_t i = 0; i < layers_.size(); ++i) {
        for (int changes = 0; changes < kMaxStateChangesPerStep; ++changes) {
            Layer& l = layers_[i];
            if (l.current < 0 || !l.head.playing()) break;
            const int state = l.current;
            const float before = l.head.sampleTime();
            bool interrupted = false;
            l.head.advance(seconds, [&](const AnimationEvent& event) {
                handlers_.dispatch(event, *this);
                if (i >= layers_.size() || layers_[i].current != state) interrupted = true;
            });
            // A handler may have entered another state through play, which has already bound,
            // started and sampled it. Going on with the old state would overwrite that, so the
            // layer is left until the next advance.
            if (interrupted || i >= layers_.size()) break;
            Layer& after = layers_[i];
            if (after.current != state) break;
            after.binding.sample(after.head.sampleTime());
            const State& s = after.states[static_cast<std::size_t>(state)];
            // A state without next ends the chain, with its last values left on the object.
            if (after.head.playing() || s.next.empty()) break;
            // Played to its end: on to the next state with what is left of the step.
            const int next = find(after, s.next);
            if (next < 0) {
                logError("animator on {}: state \"{}\" goes on to missing \"{}\"", where(*this), s.name, s.next);
                break;
            }
            // used is in clip seconds and is divided by the speed to get step seconds: at speed 2,
            // a 1 s clip at 0.9 needs 0.1 / 2 = 0.05 s, so a step of 0.2 s leaves 0.15 s for the
            // next state. A speed of 0 counts as 1, which keeps the division defined.
            const float used = after.head.length() - before;  // clip seconds this state still had
            const float speed = s.speed > 0.0f ? s.speed : 1.0f;
            seconds = std::max(0.0f, seconds - used / speed);
            enter(after, next, 0.0f);
        }
    }
    advancing_ = false;
}

void Animator::onEnable() {
    // Enabling again starts over from the defaults. A layer whose default names no state is not
    // entered and keeps what it had.
    for (Layer& l : layers_) {
        const int state = find(l, l.defaultState);
        if (state >= 0) enter(l, state, 0.0f);
    }
}

void Animator::update() {
    const Time& time = engine().time();
    advance(static_cast<float>(unscaled_ ? time.unscaledDeltaTime() : time.deltaTime()));
    for (const Layer& l : layers_)
        if (l.current >= 0 && l.head.playing()) {
            // One playing layer is enough to ask for this, so the search stops at the first.
            engine().wakeWithin(0.0);
            break;
        }
}

}  // namespace runtime
