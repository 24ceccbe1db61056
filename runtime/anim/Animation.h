#pragma once
// The named-clip player: holds clips by name and plays one at a time on its object and the
// objects below it, firing the clips' events into handlers registered by function name (or
// into AnimationEventReceiver components on its object).
//
// With playAutomatically on, the default clip starts whenever the player becomes enabled.
// Clips play in scaled game time unless unscaled time is asked for. Playing a clip that is
// already playing leaves it running; stop it first to start over.
#include "runtime/anim/ClipBinding.h"
#include "runtime/anim/ClipPlayhead.h"
#include "runtime/core/Component.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace runtime {

class Animation : public Cloneable<Animation> {
public:
    Animation() = default;
    Animation(const Animation& other);

    // ---- Clips ----
    // Under `name`, or the clip's own name when empty; a clip of the same name is replaced.
    void addClip(ClipPtr clip, std::string name = {});
    // From the data folder ("Anim/PopIn"); false (logged) when it cannot be loaded.
    bool addClip(const std::string& resourcePath, std::string name);
    void removeClip(std::string_view name);
    ClipPtr getClip(std::string_view name) const;
    bool hasClip(std::string_view name) const { return getClip(name) != nullptr; }
    std::size_t clipCount() const { return clips_.size(); }
    // Length of the named clip in seconds; 0 (logged) when there is none.
    float clipLength(std::string_view name) const;

    // The default clip, by name.
    void setClip(std::string name) { defaultClip_ = std::move(name); }
    const std::string& clip() const { return defaultClip_; }
    void setPlayAutomatically(bool on) { playAutomatically_ = on; }
    bool playAutomatically() const { return playAutomatically_; }
    // Overrides every clip's own wrap; empty goes back to the clips' own.
    void setWrapMode(std::optional<ClipWrap> wrap) { wrap_ = wrap; }
    void setUnscaledTime(bool unscaled) { unscaled_ = unscaled; }
    void setSpeed(float speed) { head_.setSpeed(speed); }

    // ---- Playing ----
    // The default clip; false when there is none.
    bool play();
    // False (logged) when there is no such clip.
    bool play(std::string_view name);
    // Stops and goes back to the start of the clip (the objects stay where they are).
    void stop();
    void stop(std::string_view name);
    // Back to the start of the current clip, and the objects with it.
    void rewind();
    void rewind(std::string_view name);
    // Puts the objects at the current point of the current clip.
    void sample();
    bool isPlaying() const { return head_.playing(); }
    bool isPlaying(std::string_view name) const { return head_.playing() && current_ == name; }
    const std::string& currentClip() const { return current_; }
    // Seconds into the current clip (wrapped), and since it started.
    float time() const { return head_.sampleTime(); }
    void setTime(float seconds);

    // ---- Events ----
    void setEventHandler(std::string function, ClipEventHandlers::Handler handler) {
        handlers_.set(std::move(function), std::move(handler));
    }
    void removeEventHandler(const std::string& function) { handlers_.remove(function); }

    // Steps the player by `seconds` (the engine does this every frame).
    void advance(float seconds);

protected:
    void onEnable() override;
    void onDisable() override;
    void update() override;

private:
    void begin(const std::string& name, const ClipPtr& clip);

    std::map<std::string, ClipPtr, std::less<>> clips_;
    std::string defaultClip_;
    bool playAutomatically_ = true;
    std::optional<ClipWrap> wrap_;
    bool unscaled_ = false;

    ClipPlayhead head_;
    ClipBinding binding_;
    std::string current_;
    ClipEventHandlers handlers_;
};

}  // namespace runtime
