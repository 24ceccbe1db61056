/*
 * Checks how TextSpacing and TextSpacingForCandidacy move characters, using hand-built meshes so
 * that no font or rendering plays a part. quads() puts characters on a known grid, ModifyMesh
 * edits that mesh in place, and shifts() subtracts the grid again, which leaves only the
 * displacement. The Text component supplies content and alignment while the mesh arrives
 * separately, so the line lengths passed to quads() have to agree with the content unless a
 * mismatch is the point of the check.
 */
#include "ui/text/TextSpacing.h"

#include <gtest/gtest.h>

#include <set>

#include "runtime/ui/graphics/Text.h"
#include "tests/runtime/graphics/SceneFixture.h"
#include "tests/support/ErrorLog.h"

namespace {

using runtime::MeshBuilder;
using runtime::TextAnchor;
using runtime::UIVertex;
using namespace sudoku;

// One unit-wide quad per character at x = 10 * i, line k at y = -20 * k.
MeshBuilder quads(const std::vector<int>& lineLengths) {
    MeshBuilder b;
    int line = 0;
    for (int length : lineLengths) {
        for (int i = 0; i < length; ++i) {
            const float x = 10.0f * i, y = -20.0f * line;
            auto v = [&](float dx, float dy) { return UIVertex::make({x + dx, y + dy, 0}, runtime::Color::white(), {}); };
            // The corner order is lower left, upper left, upper right, lower right. shifts()
            // depends on it: corner 0 gives the movement, and corners 2 and 3 are the ones a unit
            // further right.
            b.addQuad(v(0, 0), v(0, 1), v(1, 1), v(1, 0));
        }
        // An empty line adds no quads but still uses up a row, so {2, 0, 2} puts its last two
        // characters at y = -40.
        ++line;
    }
    return b;
}

// How far each character moved (read from its lower-left corner).
std::vector<float> shifts(const MeshBuilder& b, const std::vector<int>& lineLengths) {
    std::vector<float> out;
    int q = 0;
    for (int length : lineLengths)
        for (int i = 0; i < length; ++i, ++q) {
            // q counts quads over the whole mesh while i restarts on each line, because the grid's
            // x also restarts there.
            const float moved = b.vertex(4 * q).position.x - 10.0f * i;
            for (int corner = 1; corner < 4; ++corner) {
                // The unit width is taken off the two right-hand corners, so a quad that was
                // stretched instead of moved is reported here.
                const float c = b.vertex(4 * q + corner).position.x - 10.0f * i - (corner >= 2 ? 1.0f : 0.0f);
                EXPECT_FLOAT_EQ(c, moved) << "character " << q << " corner " << corner;
            }
            out.push_back(moved);
        }
    return out;
}

struct SpacingFixture : graphicstest::SceneFixture {
    runtime::Text* text(const std::string& content, TextAnchor anchor) {
        runtime::GameObject* o = child("Label");
        auto* t = o->addComponent<runtime::Text>();
        t->setText(content);
        t->setAlignment(anchor);
        return t;
    }
};

TEST_F(SpacingFixture, LinesSpreadFromTheirAnchor) {
    struct Case {
        const char* content;
        TextAnchor anchor;
        std::vector<int> lengths;
        std::vector<float> expected;  // in units of Spacing
    };
    // Lines are spread separately. In a line of n, character i moves by i units for a left anchor,
    // i - (n - 1) / 2 for a centred one and i - (n - 1) for a right one. "abcd" centred therefore
    // starts at -1.5, and "bcd" on the right starts at -2. The vertical half of the anchor has no
    // influence.
    const Case cases[] = {
        {"abc", TextAnchor::MiddleCenter, {3}, {-1, 0, 1}},
        {"abcd", TextAnchor::UpperCenter, {4}, {-1.5f, -0.5f, 0.5f, 1.5f}},
        {"abc", TextAnchor::LowerLeft, {3}, {0, 1, 2}},
        {"abc", TextAnchor::MiddleRight, {3}, {-2, -1, 0}},
        {"ab\n\ncd", TextAnchor::UpperLeft, {2, 0, 2}, {0, 1, 0, 1}},
        {"a\nbcd", TextAnchor::LowerRight, {1, 3}, {0, -2, -1, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.content);
        runtime::Text* t = text(c.content, c.anchor);
        auto* spacing = t->gameObject()->addComponent<TextSpacing>();
        spacing->Spacing = 3.0f;
        MeshBuilder b = quads(c.lengths);
        spacing->ModifyMesh(b);
        std::vector<float> want;
        for (float e : c.expected) want.push_back(e * 3.0f);
        // Exact comparison of floats works because halves times 3 and grid positions in tens are
        // represented without rounding.
        EXPECT_EQ(shifts(b, c.lengths), want);
        t->gameObject()->destroyImmediate();
    }
}

TEST_F(SpacingFixture, NothingMovesWhenDisabledEmptyShortOrWithoutText) {
    runtime::Text* t = text("abcdef", TextAnchor::UpperLeft);
    auto* spacing = t->gameObject()->addComponent<TextSpacing>();
    spacing->Spacing = 5;
    spacing->setEnabled(false);
    MeshBuilder b = quads({6});
    spacing->ModifyMesh(b);
    EXPECT_EQ(shifts(b, {6}), std::vector<float>(6, 0.0f));
    spacing->setEnabled(true);
    MeshBuilder none;
    spacing->ModifyMesh(none);
    EXPECT_EQ(none.vertexCount(), 0);
    // Fewer quads than characters: spaced as far as they go.
    MeshBuilder shortMesh = quads({2});
    spacing->ModifyMesh(shortMesh);
    EXPECT_EQ(shifts(shortMesh, {2}), (std::vector<float>{0, 5}));

    testsupport::ErrorLog errors;
    auto* alone = child("NoText")->addComponent<TextSpacing>();
    MeshBuilder c = quads({2});
    alone->ModifyMesh(c);
    ASSERT_EQ(errors.lines().size(), 1u);
    EXPECT_EQ(errors.lines()[0], "Missing Text component");
    // A span counts six vertices per character, not the four of a quad: two characters from 6 make
    // 12 vertices, and the last index is 6 + 12 - 1 = 17.
    EXPECT_EQ(LineSpan(6, 2).ToString(), "StartVertexIndex6,EndVertexIndex17,VertexCount12");
    // An empty span ends one before its start, so a loop from start to end inclusive runs zero
    // times.
    EXPECT_EQ(LineSpan(5, 0)._endVertexIndex, 4);
}

struct Notes : CandidacyNotes {
    std::set<std::pair<int, int>> noted;
    bool HasNote(int row, int column) const override { return noted.count({row, column}) != 0; }
};

TEST_F(SpacingFixture, NoteGridHidesDigitsThatAreNotNoted) {
    runtime::Text* t = text("123\n456\n789", TextAnchor::MiddleCenter);
    auto* spacing = t->gameObject()->addComponent<TextSpacingForCandidacy>();
    spacing->Spacing = 2;
    Notes notes;
    // The notes lie on the diagonal, so of the nine digits only 1, 5 and 9 stay visible.
    notes.noted = {{0, 0}, {1, 1}, {2, 2}};
    MeshBuilder before = quads({3, 3, 3});
    spacing->ModifyMesh(before);  // inert until Init
    EXPECT_EQ(shifts(before, {3, 3, 3}), std::vector<float>(9, 0.0f));

    spacing->Init(&notes, t);
    ASSERT_EQ(spacing->lines.size(), 3u);
    // Later markup in the content does not change the spans made at Init.
    t->setText("<color=#ff0000>1</color>23\n456\n789");
    MeshBuilder b = quads({3, 3, 3});
    spacing->ModifyMesh(b);
    EXPECT_EQ(shifts(b, {3, 3, 3}), (std::vector<float>{-2, 0, 2, -2, 0, 2, -2, 0, 2}));
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) {
            // Quads follow reading order, so the digit at (row, col) starts at vertex 4 * (row * 3
            // + col). A hidden digit keeps its quad and its horizontal spacing and is only raised
            // by 10000 units, which leaves the vertex count and the indices of later digits as
            // they were.
            const float y = b.vertex(4 * (row * 3 + col)).position.y;
            const bool shown = notes.HasNote(row, col);
            EXPECT_FLOAT_EQ(y, -20.0f * row + (shown ? 0.0f : 10000.0f)) << row << "," << col;
        }
}

}  // namespace
