#pragma once
// Small overlays over the board: the wrong-number echo (a copy of a wrong digit that shakes and
// swells over its cell while the cell's own digit waits), the hint cross over one cell, and the
// hint frame and mask that cover a rectangular range of cells.
#include <functional>

#include "runtime/core/Component.h"
#include "runtime/core/Handle.h"
#include "runtime/core/Vector.h"
#include "runtime/render/Color.h"
#include "runtime/routine/Routine.h"

namespace runtime {
class GameObject;
class Text;
class Image;
}  // namespace runtime

namespace sudoku {

class CtrWrongTxt : public runtime::Component {
public:
    static constexpr float ECHO_TIME = 0.5f;

    void Init();
    // Stops an echo in progress (running its end callback), then echoes cellText over its cell.
    void PlayWrongTxt(int cellIndex, runtime::Text& cellText, std::function<void()> onStart, std::function<void()> onEnd);
    void HideImmediately();
    bool Playing() const { return playing_; }
    int curIndex = -1;

private:
    void StopEcho();
    static runtime::Routine Echo(CtrWrongTxt* self);

    runtime::Handle<runtime::Text> numTxt;
    runtime::RoutineHandle cor;
    std::function<void()> endCallback;
    bool playing_ = false;
};

// The same-number pulse of one cell: a frame in the pulse colour that swells and fades.
class CtrSameEffect : public runtime::Component {
public:
    static constexpr float PULSE_TIME = 0.4f;
    void Init(float width, float height, runtime::Vec3 worldPosition);
    // A pulse still running starts again from the beginning.
    void PlayEffect(runtime::Color colour);
    bool Playing() const { return static_cast<bool>(aniCor); }

private:
    static runtime::Routine Pulse(CtrSameEffect* self);
    runtime::Handle<runtime::Image> sameEffectImg;
    runtime::RoutineHandle aniCor;
};

class CtrHintCha : public runtime::Component {
public:
    void Init();
    // Fades in after a short delay; endAction runs once it is fully shown.
    void FadeIn(float fadeTime, std::function<void()> endAction);
    void ShowCha(bool on);

private:
    static runtime::Routine Fade(CtrHintCha* self, float fadeTime, std::function<void()> endAction);
    runtime::Handle<runtime::Image> img;
    runtime::RoutineHandle fade_;
};

// The hint frame (24 larger than the cells it covers) and the hint mask (exactly their size).
class CtrHintShape : public runtime::Component {
public:
    explicit CtrHintShape(float margin = 0.0f) : margin_(margin) {}
    // Covers from the top-left of firstRect to the bottom-right of lastRect; all input is held
    // until the fade-in has ended.
    void SetShowMask(runtime::GameObject& firstRect, runtime::GameObject& lastRect, float fadeTime);
    void Show(bool on);
    void SetFrameColor(runtime::Color colour);
    // A shape taken away mid-fade gives the input back.
    void onDestroy() override;

private:
    static runtime::Routine Fade(CtrHintShape* self, float fadeTime);
    float margin_ = 0.0f;
    runtime::RoutineHandle fade_;
    bool blocking_ = false;
};

class CtrHintKuang : public CtrHintShape {
public:
    CtrHintKuang() : CtrHintShape(24.0f) {}
};
class CtrHintMask : public CtrHintShape {};

}  // namespace sudoku
