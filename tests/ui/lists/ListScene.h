#pragma once
// Small scenes for the list tests: a scroll view with "Viewport/Content" (or two content
// panels) and a row template, laid out the way the game's list panels are: the content
// anchored at the top for vertical lists, at the left for horizontal ones. Also what the
// endless-list tests share: a recorder of fills and the check that the window is covered.
#include "runtime/core/GameObject.h"
#include "runtime/core/Scene.h"
#include "runtime/ui/widgets/ScrollRect.h"
#include "ui/lists/EndlessList.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

namespace sudoku::testlists {

struct ListScene {
    runtime::GameObject* root = nullptr;
    runtime::GameObject* viewport = nullptr;
    runtime::GameObject* content = nullptr;   // the first content panel
    runtime::GameObject* content2 = nullptr;  // the second one, for two-panel lists
    runtime::GameObject* row = nullptr;
    runtime::ScrollRect* scroll = nullptr;
    bool vertical = true;
};

// A list window of `size` with rows (cells) `rowSize` big, the template kept inactive aside.
// `panels` lists the content panels to make under "Viewport".
inline ListScene makeList(runtime::Scene& scene, bool vertical, runtime::Vec2 size, runtime::Vec2 rowSize,
                          const std::vector<std::string>& panels = {"Content"}) {
    ListScene s;
    s.vertical = vertical;
    s.root = scene.createObject(vertical ? "List" : "ListH");
    s.root->rectTransform().setSizeDelta(size);
    s.viewport = s.root->createChild("Viewport");
    s.viewport->rectTransform().setAnchors({0, 0}, {1, 1});
    s.viewport->rectTransform().setSizeDelta({0, 0});
    for (const std::string& name : panels) {
        runtime::GameObject* panel = s.viewport->createChild(name);
        auto& c = panel->rectTransform();
        if (vertical) {
            c.setAnchors({0, 1}, {1, 1});
            c.setPivot({0.5f, 1.0f});
        } else {
            c.setAnchors({0, 0}, {0, 1});
            c.setPivot({0.0f, 0.5f});
        }
        c.setSizeDelta({0, 0});
        (s.content ? s.content2 : s.content) = panel;
    }
    s.row = scene.createObject(vertical ? "Row" : "Cell");
    const runtime::Vec2 anchor = vertical ? runtime::Vec2{0.5f, 1} : runtime::Vec2{0, 0.5f};
    s.row->rectTransform().setAnchors(anchor, anchor);
    s.row->rectTransform().setSizeDelta(rowSize);
    s.row->setActive(false);
    s.scroll = s.root->addComponent<runtime::ScrollRect>();
    s.scroll->setViewport(s.viewport);
    s.scroll->setContent(s.content);
    s.scroll->horizontal = !vertical;
    s.scroll->vertical = vertical;
    return s;
}

inline ListScene makeVertical(runtime::Scene& scene, runtime::Vec2 size, runtime::Vec2 rowSize) {
    return makeList(scene, true, size, rowSize);
}
inline ListScene makeHorizontal(runtime::Scene& scene, runtime::Vec2 size, runtime::Vec2 cellSize) {
    return makeList(scene, false, size, cellSize);
}
inline ListScene makeDoubleContent(runtime::Scene& scene, runtime::Vec2 size, runtime::Vec2 rowSize) {
    return makeList(scene, true, size, rowSize, {"Content1", "Content2"});
}

// What each view was last filled with.
struct Rows {
    std::map<const runtime::GameObject*, int> shown;
    int fills = 0;
    EndlessList::FillCallback callback() {
        return [this](int row, runtime::GameObject* view) {
            shown[view] = row;
            ++fills;
        };
    }
};

// Row geometry of a list under test: size, gap and leading padding along its axis.
struct Geometry {
    float size = 100;
    float gap = 0;
    float lead = 0;
    int count = 0;
};

// Every row that crosses the window is drawn by a live, active view that was filled for it
// and sits at that row's place (views have their pivot at the centre). `content` is the
// panel the list drives.
inline void expectWindowCovered(const ListScene& s, const runtime::GameObject* content, const EndlessList& list,
                                const Rows& rows, Geometry g) {
    const runtime::Vec2 p = content->rectTransform().anchoredPosition();
    const float scrolled = (s.vertical ? p.y : -p.x) - g.lead;
    const runtime::Rect view = s.viewport->rectTransform().rect();
    const float window = s.vertical ? view.height : view.width;
    const float pitch = g.size + g.gap;
    // Row r covers lead + pitch * r ... + size along the content; the window starts at `scrolled`.
    const int first = std::max(0, static_cast<int>(std::floor((scrolled - g.size) / pitch)) + 1);
    const int last = std::min(g.count - 1, static_cast<int>(std::ceil((scrolled + window) / pitch)) - 1);
    std::map<int, const runtime::GameObject*> byRow;
    for (runtime::GameObject* v : list.liveViews()) {
        auto it = rows.shown.find(v);
        ASSERT_NE(it, rows.shown.end());
        ASSERT_LT(it->second, g.count);
        byRow[it->second] = v;
        const float at = g.lead + pitch * static_cast<float>(it->second) + 0.5f * g.size;
        const runtime::Vec2 a = v->rectTransform().anchoredPosition();
        EXPECT_FLOAT_EQ(s.vertical ? a.y : a.x, s.vertical ? -at : at) << "row " << it->second;
        EXPECT_EQ(v->parent(), content) << "row " << it->second;
    }
    for (int r = first; r <= last; ++r) {
        ASSERT_TRUE(byRow.count(r)) << "row " << r << " has no view at " << scrolled;
        EXPECT_TRUE(byRow[r]->activeInHierarchy()) << "row " << r;
    }
}

}  // namespace sudoku::testlists
