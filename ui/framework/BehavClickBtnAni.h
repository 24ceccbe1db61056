#pragma once
// The feel of a button: a squash clip on press and a spring-back clip on release. The first
// kind respects the input block; the second can animate its press even while input is blocked.
#include "runtime/core/Component.h"
#include "runtime/core/Handle.h"
#include "runtime/input/EventHandlers.h"

namespace runtime {
class Animation;
}

namespace sudoku {

class BehavClickBtnAni : public runtime::Component, public runtime::PointerDownHandler, public runtime::PointerUpHandler {
public:
    static constexpr const char* ClipDown = "btnstuffdown_big";
    static constexpr const char* ClipUp = "btnstuffup_big";

    void onPointerDown(runtime::PointerEventData& data) override;
    void onPointerUp(runtime::PointerEventData& data) override;
    std::unique_ptr<runtime::Component> clone() const override { return std::make_unique<BehavClickBtnAni>(); }

    runtime::Handle<runtime::Animation> scaleAni;
    bool isDown = false;

protected:
    void awake() override;
    void onEnable() override;
};

class BehavClickBtnAniNoBlock : public runtime::Component,
                                public runtime::PointerDownHandler,
                                public runtime::PointerUpHandler {
public:
    void onPointerDown(runtime::PointerEventData& data) override;
    void onPointerUp(runtime::PointerEventData& data) override;
    std::unique_ptr<runtime::Component> clone() const override {
        auto copy = std::make_unique<BehavClickBtnAniNoBlock>();
        copy->downInBlock = downInBlock;
        return copy;
    }

    runtime::Handle<runtime::Animation> scaleAni;
    bool downInBlock = false;

protected:
    void awake() override;
    void onDisable() override;
};

}  // namespace sudoku
