#pragma once
// The daily reward's "collect three times" button. While a rewarded video is ready it wears the
// colours of the pop-ups' main button; while none is, its background turns grey, so the player
// sees that a tap will not play one.
#include "runtime/core/Handle.h"
#include "ui/theme/CtrInspireBtn.h"
#include "ui/theme/ThemeId.h"

namespace runtime {
class Image;
}

namespace sudoku {

class CtrDailyCollect3Btn : public CtrInspireBtn {
public:
    // Takes its own image as the background and "Text/Image" as the video icon, then follows
    // whether a video is ready.
    void Init();
    void SetHasAdState() override;
    void SetNoAdState() override;
    void SetTheme(ThemeId theme);

    runtime::Handle<runtime::Image> btnBg, adIcon;
};

}  // namespace sudoku
