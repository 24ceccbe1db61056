#pragma once
// Small scenes for the list tests: a scroll view with "Viewport/Content" and a row template,
// laid out the way the game's list panels are (content anchored at the top or the left).
#include "runtime/core/GameObject.h"
#include "runtime/core/Scene.h"
#include "runtime/ui/widgets/ScrollRect.h"

#include <string>

namespace sudoku::testlists {

struct ListScene {
    runtime::GameObject* root = nullptr;
    runtime::GameObject* viewport = nullptr;
    runtime::GameObject* content = nullptr;
    runtime::GameObject* row = nullptr;
    runtime::ScrollRect* scroll = nullptr;
};

// A vertical list window of `size`; rows `rowSize` big, the template kept inactive aside.
inline ListScene makeVertical(runtime::Scene& scene, runtime::Vec2 size, runtime::Vec2 rowSize) {
    ListScene s;
    s.root = scene.createObject("List");
    s.root->rectTransform().setSizeDelta(size);
    s.viewport = s.root->createChild("Viewport");
    s.viewport->rectTransform().setAnchors({0, 0}, {1, 1});
    s.viewport->rectTransform().setSizeDelta({0, 0});
    s.content = s.viewport->createChild("Content");
    auto& c = s.content->rectTransform();
    c.setAnchors({0, 1}, {1, 1});
    c.setPivot({0.5f, 1.0f});
    c.setSizeDelta({0, 0});
    s.row = scene.createObject("Row");
    s.row->rectTransform().setAnchors({0.5f, 1}, {0.5f, 1});
    s.row->rectTransform().setSizeDelta(rowSize);
    s.row->setActive(false);
    s.scroll = s.root->addComponent<runtime::ScrollRect>();
    s.scroll->setViewport(s.viewport);
    s.scroll->setContent(s.content);
    s.scroll->horizontal = false;
    s.scroll->vertical = true;
    return s;
}

// A horizontal window: content anchored at the left edge with its pivot there.
inline ListScene makeHorizontal(runtime::Scene& scene, runtime::Vec2 size, runtime::Vec2 cellSize) {
    ListScene s;
    s.root = scene.createObject("ListH");
    s.root->rectTransform().setSizeDelta(size);
    s.viewport = s.root->createChild("Viewport");
    s.viewport->rectTransform().setAnchors({0, 0}, {1, 1});
    s.viewport->rectTransform().setSizeDelta({0, 0});
    s.content = s.viewport->createChild("Content");
    auto& c = s.content->rectTransform();
    c.setAnchors({0, 0}, {0, 1});
    c.setPivot({0.0f, 0.5f});
    c.setSizeDelta({0, 0});
    s.row = scene.createObject("Cell");
    s.row->rectTransform().setAnchors({0, 0.5f}, {0, 0.5f});
    s.row->rectTransform().setSizeDelta(cellSize);
    s.row->setActive(false);
    s.scroll = s.root->addComponent<runtime::ScrollRect>();
    s.scroll->setViewport(s.viewport);
    s.scroll->setContent(s.content);
    s.scroll->horizontal = true;
    s.scroll->vertical = false;
    return s;
}

}  // namespace sudoku::testlists
