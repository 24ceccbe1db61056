/*
 * Places a grid's active children in equal cells and redoes the work only when its inputs change.
 * A rebuild derives the column and row counts, aligns the block of cells inside the padding,
 * writes each child's rect transform, then stores a hash of settings and children. Late update
 * recomputes that hash and rebuilds on a mismatch. The counts kept by the last rebuild also feed
 * the preferred size, so that size follows a change in the children only after a rebuild.
 */
#include "runtime/ui/widgets/GridLayoutGroup.h"

#include "runtime/core/GameObject.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace runtime {

namespace {
void mix(std::uint64_t& h, std::uint64_t v) {
    h ^= v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
}
void mix(std::uint64_t& h, float f) {
    // Hashes the bit pattern, so even the smallest change counts; 0.0 and -0.0 differ too, which
    // costs at most a spare rebuild.
    std::uint32_t bits;
    std::memcpy(&bits, &f, sizeof bits);
    mix(h, static_cast<std::uint64_t>(bits));
}
}  // namespace

int GridLayoutGroup::activeChildCount() const {
    int n = 0;
    for (std::size_t i = 0; i < gameObject()->childCount(); ++i)
        if (gameObject()->child(i)->activeSelf()) ++n;
    return n;
}

// Mixing depends on order, so swapping two siblings changes the result just as adding, removing or
// deactivating a child does.
std::uint64_t GridLayoutGroup::signature() const {
    std::uint64_t h = 1469598103934665603ull;
    const Rect r = gameObject()->rectTransform().rect();
    for (float f : {r.width, r.height, cellSize.x, cellSize.y, spacing.x, spacing.y, padding.left, padding.right, padding.top, padding.bottom})
        mix(h, f);
    // Each setting gets its own bit range, so a change in one cannot cancel a change in another.
    mix(h, static_cast<std::uint64_t>(startCorner) | static_cast<std::uint64_t>(startAxis) << 4 |
               static_cast<std::uint64_t>(childAlignment) << 8 | static_cast<std::uint64_t>(constraint) << 16 |
               static_cast<std::uint64_t>(static_cast<std::uint32_t>(constraintCount)) << 24);
    for (std::size_t i = 0; i < gameObject()->childCount(); ++i) {
        const GameObject* c = gameObject()->child(i);
        if (!c->activeSelf()) continue;
        mix(h, reinterpret_cast<std::uintptr_t>(c));
        // A child moved by someone else is put back at its cell.
        const RectTransform& t = c->rectTransform();
        for (float f : {t.anchoredPosition().x, t.anchoredPosition().y, t.sizeDelta().x, t.sizeDelta().y, t.pivot().x, t.pivot().y,
                        t.anchorMin().x, t.anchorMin().y, t.anchorMax().x, t.anchorMax().y})
            mix(h, f);
    }
    return h;
}

Vec2 GridLayoutGroup::preferredSize() const {
    // An empty grid has zero columns and rows but is still measured as one cell, which also keeps
    // the gap count from going negative.
    const int cols = std::max(columns_, 1), rows = std::max(rows_, 1);
    return {padding.left + padding.right + cellSize.x * cols + spacing.x * (cols - 1),
            padding.top + padding.bottom + cellSize.y * rows + spacing.y * (rows - 1)};
}

void GridLayoutGroup::rebuildNow() {
    GameObject* self = gameObject();
    if (!self) return;
    std::vector<GameObject*> cells;
    for (std::size_t i = 0; i < self->childCount(); ++i)
        if (GameObject* c = self->child(i); c->activeSelf()) cells.push_back(c);
    const int n = static_cast<int>(cells.size());
    const Rect rect = self->rectTransform().rect();

    int cellCountX = 1, cellCountY = 1;
    const int count = std::max(constraintCount, 1);
    if (constraint == Constraint::FixedColumnCount) {
        cellCountX = count;
        // Rounds up: 7 children in 3 columns give (7 + 2) / 3 = 3 rows.
        cellCountY = std::max(1, (n + cellCountX - 1) / cellCountX);
    } else if (constraint == Constraint::FixedRowCount) {
        cellCountY = count;
        cellCountX = std::max(1, (n + cellCountY - 1) / cellCountY);
    } else {
        const float pitchX = cellSize.x + spacing.x, pitchY = cellSize.y + spacing.y;
        // N cells have N - 1 gaps, so one spacing is added before dividing: width 320, cell 100,
        // spacing 10 and no padding give 330 / 110 = 3 columns. The 0.001 keeps rounding error
        // from losing a column that fits exactly. A pitch of zero or less cannot be divided by, so
        // the child count is used.
        cellCountX = pitchX > 0 ? std::max(1, static_cast<int>(std::floor((rect.width - padding.left - padding.right + spacing.x + 0.001f) / pitchX))) : n;
        cellCountY = pitchY > 0 ? std::max(1, static_cast<int>(std::floor((rect.height - padding.top - padding.bottom + spacing.y + 0.001f) / pitchY))) : n;
        cellCountX = std::max(cellCountX, 1);
        cellCountY = std::max(cellCountY, 1);
    }

    int perMainAxis, actualX, actualY;
    if (startAxis == Axis::Horizontal) {
        perMainAxis = cellCountX;
        // Limited to the children present, so that 2 children where 5 columns fit are aligned as a
        // block 2 wide.
        actualX = std::clamp(cellCountX, 1, std::max(n, 1));
        actualY = std::clamp(cellCountY, 1, std::max(1, (n + perMainAxis - 1) / perMainAxis));
        // A flexible grid grows downwards past its rectangle rather than dropping cells.
        if (constraint == Constraint::Flexible) actualY = std::max(1, (n + perMainAxis - 1) / perMainAxis);
    } else {
        perMainAxis = cellCountY;
        actualY = std::clamp(cellCountY, 1, std::max(n, 1));
        actualX = std::clamp(cellCountX, 1, std::max(1, (n + perMainAxis - 1) / perMainAxis));
        if (constraint == Constraint::Flexible) actualX = std::max(1, (n + perMainAxis - 1) / perMainAxis);
    }
    columns_ = n ? actualX : 0;
    rows_ = n ? actualY : 0;

    const Vec2 required{actualX * cellSize.x + (actualX - 1) * spacing.x, actualY * cellSize.y + (actualY - 1) * spacing.y};
    const int align = static_cast<int>(childAlignment);
    // The enum runs row by row in threes: MiddleRight is 5, so 5 % 3 = 2 gives 1.0 across and 5 /
    // 3 = 1 gives 0.5 down.
    const float alignX = static_cast<float>(align % 3) * 0.5f;
    const float alignY = static_cast<float>(align / 3) * 0.5f;  // 0 top, 1 bottom
    // The free space turns negative when the cells overflow; a centred block then sticks out
    // equally on both sides.
    const float startX = padding.left + (rect.width - padding.left - padding.right - required.x) * alignX;
    const float startY = padding.top + (rect.height - padding.top - padding.bottom - required.y) * alignY;
    const int corner = static_cast<int>(startCorner);
    const bool fromRight = corner % 2 == 1, fromBottom = corner / 2 == 1;

    for (int i = 0; i < n; ++i) {
        int x, y;
        if (startAxis == Axis::Horizontal) {
            x = i % perMainAxis;
            y = i / perMainAxis;
        } else {
            x = i / perMainAxis;
            y = i % perMainAxis;
        }
        // Mirrors within the columns in use, so with 3 columns index 0 becomes 2.
        if (fromRight) x = actualX - 1 - x;
        if (fromBottom) y = actualY - 1 - y;
        RectTransform& t = cells[static_cast<std::size_t>(i)]->rectTransform();
        t.setAnchors({0, 1}, {0, 1});
        t.setSizeDelta(cellSize);
        const Vec2 pivot = t.pivot();
        const float left = startX + (cellSize.x + spacing.x) * static_cast<float>(x);
        const float top = startY + (cellSize.y + spacing.y) * static_cast<float>(y);
        // Local y points up while top counts down, hence the minus sign. A 100 by 100 cell at left
        // 110, top 0 with a centred pivot lands at (160, -50).
        t.setAnchoredPosition({left + cellSize.x * pivot.x, -(top + cellSize.y * (1.0f - pivot.y))});
    }
    // Must come after the children are written, since their transforms are part of the hash; taken
    // earlier, it would make the next late update rebuild again.
    lastSignature_ = signature();
}

void GridLayoutGroup::lateUpdate() {
    if (signature() != lastSignature_) rebuildNow();
}

void GridLayoutGroup::forceRebuildLayoutImmediate(GameObject& root) {
    std::vector<GridLayoutGroup*> grids;
    root.getComponentsInChildren(grids, true);
    // Walking the list backwards reaches nested grids first, provided it holds parents before
    // their descendants.
    for (auto it = grids.rbegin(); it != grids.rend(); ++it) (*it)->rebuildNow();
}

}  // namespace runtime
