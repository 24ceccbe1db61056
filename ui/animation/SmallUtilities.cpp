/*
 * Independent helpers, of which only the game-speed functions share state. They keep the speed to
 * return to in one static value, which a pause leaves alone, so Init or SetScale has to run before
 * the first Resume; otherwise Resume applies 0.
 */
#include "ui/animation/SmallUtilities.h"

#include <charconv>

#include "runtime/anim/SkeletonGraphic.h"
#include "runtime/core/Engine.h"
#include "runtime/core/RectTransform.h"
#include "runtime/log/Log.h"
#include "runtime/ui/graphics/Image.h"

namespace sudoku {

namespace {
// Null without a running engine; the speed functions then leave the engine's time scale alone.
runtime::Time* engineTime() {
    runtime::Engine* e = runtime::Engine::current();
    return e ? &e->time() : nullptr;
}
}  // namespace

void TimeScaleControl::Init() {
    // Call this while the game runs: during a pause it would record 0 as the speed to return to.
    if (runtime::Time* t = engineTime()) scale = static_cast<float>(t->timeScale());
}
void TimeScaleControl::Pause() {
    if (runtime::Time* t = engineTime()) t->setTimeScale(0.0);
}
void TimeScaleControl::Resume() {
    if (runtime::Time* t = engineTime()) t->setTimeScale(scale);
}
void TimeScaleControl::SetScale(float value) {
    scale = value;
    // Applies the new speed at once, which also ends a pause.
    Resume();
}
void TimeScaleControl::Pause(bool pause) {
    if (pause)
        Pause();
    else
        Resume();
}

void ProgressBarUtil::Init() {
    runtime::Image* fill = son.get();
    if (!fill || !fill->sprite()) {
        runtime::logError("progress bar on {} has no fill picture", gameObject()->path());
        return;
    }
    // Borders of 12 and 12 give 24. The early return above leaves the former value in place.
    miniValue = fill->sprite()->border().left + fill->sprite()->border().right;
}

void AnchorRepin::Repin(runtime::RectTransform& rect, runtime::Vec2 anchor) {
    // The point of the anchor region the anchored position is measured from: its centre for a
    // centred pivot, in general the region's point under the pivot (a plain centre would move
    // rectangles whose pivot is elsewhere).
    const runtime::Vec2 c = runtime::Vec2::lerp(rect.anchorMin(), rect.anchorMax(), rect.pivot());
    // Position, size and parent size are read before setAnchors, because the rectangle derives
    // from its anchors.
    const runtime::Vec2 p = rect.anchoredPosition();
    const runtime::Rect r = rect.rect();
    const runtime::Rect parent = rect.parentRect();
    rect.setAnchors(anchor, anchor);
    // With both anchors on one point, the size delta is the full size.
    rect.setSizeDelta({r.width, r.height});
    // Takes the anchor's shift, in parent units, off the position: moving from 0.5 to 0 in a
    // parent 800 wide turns x = 10 into 10 + 400 = 410.
    rect.setAnchoredPosition(p - runtime::Vec2::scale(anchor - c, {parent.width, parent.height}));
}

GridPoint::GridPoint(std::string_view text) {
    const auto read = [&](std::string_view part, int& out) {
        while (!part.empty() && part.front() == ' ') part.remove_prefix(1);
        while (!part.empty() && part.back() == ' ') part.remove_suffix(1);
        auto [end, ec] = std::from_chars(part.data(), part.data() + part.size(), out);
        // Trailing characters count as an error too: "4x" parses as 4 but stops before the x, so
        // the value is put back to 0.
        if (ec != std::errc() || end != part.data() + part.size()) {
            runtime::logError("grid point \"{}\" is not two integers", text);
            out = 0;
        }
    };
    const std::size_t comma = text.find(',');
    if (comma == std::string_view::npos) {
        runtime::logError("grid point \"{}\" is not two integers", text);
        return;
    }
    read(text.substr(0, comma), x);
    std::string_view rest = text.substr(comma + 1);
    // Cuts at a second comma, so "4,9,7" reads as 4 and 9.
    read(rest.substr(0, rest.find(',')), y);
}

std::vector<std::vector<int>>& GridAdd::Add(std::vector<std::vector<int>>& grid, int row, int column, int delta) {
    if (row < 0 || row >= static_cast<int>(grid.size())) return grid;
    auto& cells = grid[static_cast<std::size_t>(row)];
    // Checked against this row's own length, so rows may differ in size.
    if (column < 0 || column >= static_cast<int>(cells.size())) return grid;
    cells[static_cast<std::size_t>(column)] += delta;
    return grid;
}

runtime::TrackEntryPtr SkeletonAnimPlay::PlayUnlessLooping(runtime::SkeletonGraphic* graphic, int track,
                                                           std::string_view name, bool loop) {
    if (!graphic) return nullptr;
    // Returning the running loop keeps it from jumping back to its start. The loop argument plays
    // no part in this test.
    if (runtime::TrackEntryPtr playing = graphic->animationState().current(track))
        if (playing->loop() && playing->animationName() == name) return playing;
    // Clears every track, not just the requested one, before the new animation starts.
    Reset(graphic);
    return graphic->animationState().setAnimation(track, name, loop);
}

void SkeletonAnimPlay::Reset(runtime::SkeletonGraphic* graphic) {
    if (!graphic || !graphic->skeletonData()) return;
    graphic->animationState().clearTracks();
    graphic->setToSetupPose();
}

}  // namespace sudoku
