/*
 * Lets one test body run against vertical, horizontal and two-panel lists by hiding which axis and
 * sign each of them scrolls on. The constructor builds the scene and attaches the list component;
 * init then hands over the row template and fill callback, so it comes before any scrolling or
 * coverage check. Movement helpers share one coordinate that grows towards later rows, and
 * expectCovered compares the recorded fills with the live views.
 */
#pragma once
// One endless list of any of the three kinds in a fresh headless engine: a window 1000 units
// along the list's axis, rows 100 units long, fills recorded.
#include "tests/support/Harness.h"
#include "tests/ui/lists/ListScene.h"
#include "ui/lists/InfiniteDoubleContentScroll_HV.h"
#include "ui/lists/InfiniteScroll.h"
#include "ui/lists/InfiniteScrollH.h"

#include <string>

namespace sudoku::testlists {

enum class Kind { Vertical, Horizontal, Double };

inline const char* nameOf(Kind k) {
    switch (k) {
        case Kind::Vertical: return "InfiniteScroll";
        case Kind::Horizontal: return "InfiniteScrollH";
        case Kind::Double: return "InfiniteDoubleContentScroll_HV";
    }
    return "?";
}

struct EndlessFixture {
    Kind kind;
    testsupport::Harness h;
    ListScene s;
    // The fill callback points at this member, so the fixture must not be copied or moved once
    // init has run.
    Rows rows;
    EndlessList* list = nullptr;

    explicit EndlessFixture(Kind k) : kind(k) {
        // The two-panel list scrolls its rows vertically too, so it shares the vertical window and
        // row sizes.
        const bool vertical = k != Kind::Horizontal;
        const runtime::Vec2 window = vertical ? runtime::Vec2{1080, 1000} : runtime::Vec2{1000, 600};
        const runtime::Vec2 row = vertical ? runtime::Vec2{1000, 100} : runtime::Vec2{100, 500};
        if (k == Kind::Double) {
            s = makeDoubleContent(h.scene(), window, row);
            list = s.root->addComponent<InfiniteDoubleContentScroll_HV>();
        } else {
            s = makeList(h.scene(), vertical, window, row);
            if (vertical) list = s.root->addComponent<InfiniteScroll>();
            else list = s.root->addComponent<InfiniteScrollH>();
        }
    }

    // Only the two-panel list uses `direction`. The template is read from `s.row` at each call, so
    // a test can clear it beforehand.
    void init(int count, int start = 0, float gap = 0, float lead = 0, bool withCallback = true, int direction = 0) {
        EndlessList::FillCallback fill = withCallback ? rows.callback() : EndlessList::FillCallback{};
        switch (kind) {
            case Kind::Vertical: static_cast<InfiniteScroll*>(list)->Init(count, 100, fill, s.row, gap, lead, start); break;
            case Kind::Horizontal: static_cast<InfiniteScrollH*>(list)->Init(count, 100, fill, s.row, gap, lead, start); break;
            case Kind::Double: double_()->Init(direction, count, 100, fill, s.row, gap, lead, start); break;
        }
    }
    // An unchecked cast, valid only when `kind` is Double.
    InfiniteDoubleContentScroll_HV* double_() const { return static_cast<InfiniteDoubleContentScroll_HV*>(list); }
    // Asked of the list each time because a new Init can switch the two-panel list to its other
    // panel.
    runtime::GameObject* content() const { return list->contentPanel(); }
    // Position on the list's axis, growing towards later rows.
    float scrolled() const {
        const runtime::Vec2 p = content()->rectTransform().anchoredPosition();
        // Horizontal content moves left to reveal later columns: an anchored x of -500 reads as
        // 500.
        return s.vertical ? p.y : -p.x;
    }
    // A fling towards later rows (negative: earlier ones).
    void fling(float speed) { s.scroll->setVelocity(s.vertical ? runtime::Vec2{0, speed} : runtime::Vec2{-speed, 0}); }
    float speed() const {
        const runtime::Vec2 v = s.scroll->velocity();
        return s.vertical ? v.y : -v.x;
    }
    // Puts the content at `distance` along the axis towards later rows.
    void scrollTo(float distance) {
        const runtime::Vec2 p = content()->rectTransform().anchoredPosition();
        content()->rectTransform().setAnchoredPosition(s.vertical ? runtime::Vec2{p.x, distance} : runtime::Vec2{-distance, p.y});
    }
    void expectCovered(int count, float gap = 0, float lead = 0) {
        // `gap` and `lead` must repeat what init was given, since the fixture does not keep them.
        expectWindowCovered(s, content(), *list, rows, Geometry{100, gap, lead, count});
    }
};

}  // namespace sudoku::testlists
