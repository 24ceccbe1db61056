#pragma once
// A debugging aid of the debug-tools build: the frames per second near the top-left corner,
// drawn twice (black, then white a little lower) so it reads on any background. Counts and
// draws only while `Show` is on.
#include <string>

#include "runtime/core/Component.h"
#include "runtime/core/Handle.h"
#include "runtime/core/Vector.h"

namespace runtime {
class Text;
}

namespace sudoku {

class FrameDetectionScript : public runtime::Component {
public:
    // The overlay under the interface root, switched by the setting "debug.showFps".
    static FrameDetectionScript* Create(runtime::GameObject* uiRoot);

    void awake() override;
    void update() override;

    bool Show = false;
    float m_UpdateShowDeltaTime = 0.03f;
    double m_LastUpdateShowTime = 0.0;
    double time_margin = 0.0;
    int m_FrameUpdate = 0;
    float m_FPS = 0.0f;
    float height_scale = 1.0f;
    int size = 50;
    float pos_y_1 = 0.0f, pos_y_2 = 0.0f;
    runtime::Rect rect_1, rect_2;
    std::string show_text;

private:
    void Draw();
    runtime::Handle<runtime::Text> label1_, label2_;
};

}  // namespace sudoku
