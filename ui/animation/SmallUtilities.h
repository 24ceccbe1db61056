#pragma once
// Small helpers other areas can use: the game speed with pause, the smallest width of a sliced
// progress bar, re-anchoring a rectangle without moving it, an integer point, a range-guarded
// add into a grid of integers, and starting a skeleton animation unless it already loops.
#include <string>
#include <string_view>
#include <vector>

#include "runtime/anim/AnimationState.h"
#include "runtime/core/Component.h"
#include "runtime/core/Handle.h"
#include "runtime/core/Vector.h"
#include "runtime/ui/graphics/Image.h"

namespace runtime {
class RectTransform;
class SkeletonGraphic;
}  // namespace runtime

namespace sudoku {

struct TimeScaleControl {
    // The game speed to return to after a pause (0 until set).
    static inline float scale = 0;
    static void Init();
    static void Pause();
    static void Resume();
    static void SetScale(float value);
    static void Pause(bool pause);
};

class ProgressBarUtil : public runtime::Cloneable<ProgressBarUtil> {
public:
    // miniValue = the fill sprite's left plus right border.
    void Init();
    runtime::Handle<runtime::Image> father;
    runtime::Handle<runtime::Image> son;
    float max = 0;
    float cur = 0;
    float miniValue = 0;

protected:
    void remapReferences(const runtime::CloneMap& map) override {
        father = map.remap(father);
        son = map.remap(son);
    }
};

struct AnchorRepin {
    // Both anchors move onto `anchor` while the rectangle keeps its place and size on screen.
    static void Repin(runtime::RectTransform& rect, runtime::Vec2 anchor);
};

struct GridPoint {
    int x = 0;
    int y = 0;
    GridPoint() = default;
    GridPoint(int px, int py) : x(px), y(py) {}
    // "4,9"; missing or unreadable parts read as 0 (logged).
    explicit GridPoint(std::string_view text);
    bool operator==(const GridPoint&) const = default;
};

struct GridAdd {
    // grid[row][column] += delta when both are in range; the grid as it was otherwise.
    static std::vector<std::vector<int>>& Add(std::vector<std::vector<int>>& grid, int row, int column, int delta);
};

struct SkeletonAnimPlay {
    // The entry already looping `name` on the track, or the animation started afresh.
    static runtime::TrackEntryPtr PlayUnlessLooping(runtime::SkeletonGraphic* graphic, int track, std::string_view name,
                                                    bool loop);
    // All tracks cleared and the skeleton back in its setup pose.
    static void Reset(runtime::SkeletonGraphic* graphic);
};

}  // namespace sudoku
