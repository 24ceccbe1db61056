#pragma once
// A component that writes every hook it gets, as "name.hook", into a shared journal.
#include "runtime/core/Component.h"

#include <functional>
#include <string>
#include <vector>

namespace coretest {

using Journal = std::vector<std::string>;

class Recorder : public runtime::Cloneable<Recorder> {
public:
    Recorder(Journal& journal, std::string tag) : journal_(&journal), tag_(std::move(tag)) {}

    // Optional actions run inside a hook, after it is written down.
    std::function<void(Recorder&)> onUpdate;
    std::function<void(Recorder&)> onDestroyed;
    bool recordFrames = true;  // update and lateUpdate lines

    const std::string& tag() const { return tag_; }

protected:
    void awake() override { note("awake"); }
    void onEnable() override { note("onEnable"); }
    void start() override { note("start"); }
    void update() override {
        if (recordFrames) note("update");
        if (onUpdate) {
            auto action = onUpdate;  // the action may clear onUpdate while it runs
            action(*this);
        }
    }
    void lateUpdate() override {
        if (recordFrames) note("lateUpdate");
    }
    void onDisable() override { note("onDisable"); }
    void onDestroy() override {
        note("onDestroy");
        if (onDestroyed) {
            auto action = onDestroyed;
            action(*this);
        }
    }
    void onApplicationPause(bool paused) override { note(paused ? "pause" : "resume"); }
    void onApplicationFocus(bool focused) override { note(focused ? "focus" : "blur"); }
    void onApplicationQuit() override { note("quit"); }

private:
    void note(const char* hook) { journal_->push_back(tag_ + "." + hook); }
    Journal* journal_;
    std::string tag_;
};

}  // namespace coretest
