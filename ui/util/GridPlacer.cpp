/*
 * Works out a one-time grid from the parent's current rectangle and writes size, anchors and
 * position straight into the objects; separately, enlarges a single element on relatively wide
 * screens. Placing first finds how many cells fit on a line, then the number of lines, and only
 * then the positions, which depend on both counts. The row, column and fit figures are static, so
 * a later run overwrites them. The enlarging happens once, in start, from the screen size and the
 * root's scaler at that moment.
 */
#include "ui/util/GridPlacer.h"

#include "runtime/log/Log.h"
#include "runtime/ui/graphics/CanvasScaler.h"
#include "ui/theme/SafeArea.h"

#include <algorithm>
#include <cmath>

namespace sudoku {

using runtime::GameObject;
using runtime::Vec2;

int GridPlacer::PlaceInGrid(GameObject* parent, const std::vector<GameObject*>& objects, Vec2 cellSize, Vec2 spacing,
                            std::optional<runtime::Padding> padding, Corner startCorner, Axis startAxis,
                            Alignment childAlignment) {
    if (!parent || objects.empty()) return 0;
    const runtime::Padding pad = padding.value_or(runtime::Padding{});
    const runtime::Rect area = parent->rectTransform().rect();
    const float ex = cellSize.x + spacing.x;
    const float ey = cellSize.y + spacing.y;
    const int n = static_cast<int>(objects.size());
    const bool rowsFirst = startAxis == Axis::Horizontal;
    // A line of k cells has only k - 1 gaps, so one extra spacing is added before dividing by cell
    // plus spacing. With width 320, cell 100, spacing 10 and no padding, 330 / 110 gives 3 cells,
    // where 320 / 110 would give 2.
    const float room = rowsFirst ? spacing.x + area.width - pad.left - pad.right : spacing.y + area.height - pad.top - pad.bottom;
    const float pitch = rowsFirst ? ex : ey;
    maxCount = pitch > 0.0f ? static_cast<int>(std::floor(room / pitch)) : 0;
    if (maxCount <= 0) {
        targetRect = {0, 0};
        row = col = 0;
        runtime::logError("GridPlacer: {} has no room for one {} x {} cell", parent->path(), cellSize.x, cellSize.y);
        return 0;
    }
    // Rounds up so that a partly filled last line counts: 7 objects at 3 per line make 3 lines.
    const int lines = n / maxCount + (n % maxCount != 0 ? 1 : 0);
    if (rowsFirst) {
        row = lines;
        col = std::min(n, maxCount);
    } else {
        col = lines;
        row = std::min(n, maxCount);
    }
    targetRect = {row, col};
    runtime::logInfo("targetRect ({}, {})", row, col);

    for (GameObject* object : objects) {
        if (!object) continue;
        object->setParent(parent, true);
        auto& rt = object->rectTransform();
        // With both anchors at one point, the size delta is the size itself, and positions are
        // measured from the parent's upper-left corner, y going negative downwards.
        rt.setAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
        rt.setSizeDelta(cellSize);
    }

    const GameObject* first = objects.front();
    // The first object's pivot serves for the whole list, so the objects are expected to share
    // one; a null first entry falls back to the centre.
    const Vec2 pivot = first ? first->rectTransform().pivot() : Vec2{0.5f, 0.5f};
    float ox = cellSize.x * pivot.x + pad.left;
    float oy = cellSize.y * (1.0f - pivot.y) + pad.top;
    switch (childAlignment) {
        case Alignment::UpperRight:
        case Alignment::MiddleRight: ox += pad.right; break;
        case Alignment::LowerLeft:
        case Alignment::LowerCenter: oy += pad.bottom; break;
        case Alignment::LowerRight:
            ox += pad.right;
            oy += pad.bottom;
            break;
        default: break;
    }
    const bool fromRight = startCorner == Corner::UpperRight || startCorner == Corner::LowerRight;
    const bool fromBottom = startCorner == Corner::LowerLeft || startCorner == Corner::LowerRight;

    int placed = 0;
    const int outer = rowsFirst ? row : col;
    const int inner = rowsFirst ? col : row;
    for (int i = 0; i < outer && placed < n; ++i) {
        for (int j = 0; j < inner && placed < n; ++j) {
            const int number = i * inner + j;
            if (number >= n) break;
            const int r = rowsFirst ? i : j;
            const int c = rowsFirst ? j : i;
            const float x = fromRight ? ox + ex * static_cast<float>(col - 1 - c) : ox + ex * static_cast<float>(c);
            // From the bottom, r = 0 is the lowest row: with 3 rows, ey 110 and oy 50 it gets
            // -270, and r = 2 gets -50.
            const float y = fromBottom ? ey * static_cast<float>(r) - oy - ey * static_cast<float>(row - 1)
                                       : -ey * static_cast<float>(r) - oy;
            // A null entry keeps its cell empty, so the objects after it do not move up.
            if (GameObject* object = objects[static_cast<std::size_t>(number)]) {
                object->rectTransform().setAnchoredPosition({x, y});
                runtime::logInfo("GridPlacer: {} at ({}, {})", object->name(), x, y);
            }
            ++placed;
        }
    }
    return placed;
}

void CtrRectScale::start() {
    const float screenW = SafeArea::ScreenWidth();
    const float screenH = SafeArea::ScreenHeight();
    if (screenW <= 0.0f || screenH <= 0.0f) return;
    const float a = screenW / screenH;
    // The screen scaler on the root of this object's tree names the reference resolution.
    GameObject* top = gameObject();
    while (top->parent()) top = top->parent();
    Vec2 reference{1080.0f, 1920.0f};
    if (const auto* scaler = top->getComponent<runtime::CanvasScaler>()) reference = scaler->referenceResolution();
    if (reference.x <= 0.0f || reference.y <= 0.0f) return;
    const float b = reference.x / reference.y;
    // A 1536 x 2048 screen gives a = 0.75 against b = 0.5625 for 1080 x 1920, so f is about 1.33.
    // Screens of equal or narrower shape leave the element untouched and applied_ at 1.
    if (a <= b) return;
    const float f = a / b;
    auto& rt = gameObject()->rectTransform();
    if (changeScale) {
        const runtime::Vec3 s = rt.localScale();
        rt.setLocalScale({s.x * f, s.y * f, 0.0f});
    } else {
        const runtime::Rect r = rt.rect();
        rt.setSizeWithCurrentAnchors(runtime::RectTransform::Axis::Horizontal, r.width * f);
        rt.setSizeWithCurrentAnchors(runtime::RectTransform::Axis::Vertical, r.height * f);
    }
    applied_ = f;
}

}  // namespace sudoku
