/*
 * Moves the characters of a built text mesh sideways to space them out. BuildLineSpans maps each
 * line of the text to a range of the triangle list, offsetFor turns a position in that range into
 * a shift, and writeBack stores the moved vertex in the builder's quads. The spans assume one quad
 * per character in text order, so text and mesh must match. The note-grid effect keeps its spans
 * from Init, while TextSpacing derives them anew on every rebuild.
 */
#include "ui/text/TextSpacing.h"

#include <fmt/format.h>

#include "runtime/log/Log.h"
#include "runtime/ui/graphics/Text.h"

namespace sudoku {

std::string LineSpan::ToString() const {
    return fmt::format("StartVertexIndex{},EndVertexIndex{},VertexCount{}", _startVertexIndex, _endVertexIndex,
                       _vertexCount);
}

// "ab\nc" gives the spans 0 to 11 and 12 to 17. An empty line gets a count of 0 and an end one
// below its start, so loops over it do not run and the next line begins at the same index.
std::vector<LineSpan> BuildLineSpans(const std::string& text) {
    std::vector<LineSpan> spans;
    std::size_t from = 0;
    int end = -1;
    while (true) {
        const std::size_t at = text.find('\n', from);
        const std::string line = text.substr(from, at == std::string::npos ? std::string::npos : at - from);
        // Characters, not bytes: a multi-byte letter is one quad.
        int characters = 0;
        // In UTF-8 the continuation bytes have the form 10xxxxxx; skipping them counts each
        // character once, by its first byte.
        for (unsigned char ch : line)
            if ((ch & 0xC0) != 0x80) ++characters;
        spans.emplace_back(end + 1, characters);
        end = spans.back()._endVertexIndex;
        if (at == std::string::npos) break;
        from = at + 1;
    }
    return spans;
}

namespace {

SpacingAlignment anchoring(runtime::TextAnchor a) {
    using runtime::TextAnchor;
    switch (a) {
        case TextAnchor::UpperLeft:
        case TextAnchor::MiddleLeft:
        case TextAnchor::LowerLeft: return SpacingAlignment::Left;
        case TextAnchor::UpperCenter:
        case TextAnchor::MiddleCenter:
        case TextAnchor::LowerCenter: return SpacingAlignment::Center;
        default: return SpacingAlignment::Right;
    }
}

float offsetFor(SpacingAlignment mode, float spacing, int j, int start, int end) {
    // m is the character's place in its line and n the line's character count. The end is
    // inclusive, so three characters give (17 + 6) / 6 = 3.
    const int m = (j - start) / 6;
    const int n = (end - start + 6) / 6;
    switch (mode) {
        case SpacingAlignment::Left: return spacing * static_cast<float>(m);
        case SpacingAlignment::Center: {
            // An even line has no middle character, so half a step keeps it balanced: four
            // characters move by -1.5, -0.5, 0.5 and 1.5 spacings, three by -1, 0 and 1.
            const float h = n % 2 == 0 ? 0.5f : 0.0f;
            return spacing * (h + static_cast<float>(m - (end - start + 6) / 12));
        }
        // The last character stays put and earlier ones move left: with three characters the
        // factors are -2, -1 and 0. The division rounds toward zero, which gives all six vertices
        // of a character the same factor.
        case SpacingAlignment::Right: return spacing * static_cast<float>((j - end - 6) / 6 + 1);
    }
    return 0;
}

// Writes a triangle-list vertex back into the builder's quads (corners 3 and 5 of a character
// repeat corners 2 and 0).
void writeBack(runtime::MeshBuilder& builder, int j, const runtime::UIVertex& v) {
    // For j = 10 the corner is 4 in the second character, which is quad vertex 4 * 1 + 3 = 7.
    const int corner = j % 6;
    if (corner <= 2)
        builder.setVertex(4 * (j / 6) + corner, v);
    else if (corner == 4)
        builder.setVertex(4 * (j / 6) + 3, v);
}

}  // namespace

void TextSpacing::ModifyMesh(runtime::MeshBuilder& builder) {
    if (!isActiveAndEnabled() || builder.vertexCount() == 0) return;
    auto* text = getComponent<runtime::Text>();
    if (!text) {
        runtime::logError("Missing Text component");
        return;
    }
    const SpacingAlignment mode = anchoring(text->alignment());
    std::vector<runtime::UIVertex> list;
    builder.getTriangleStream(list);
    const std::vector<LineSpan> spans = BuildLineSpans(text->text());
    const int size = static_cast<int>(list.size());
    for (const LineSpan& line : spans)
        for (int j = line._startVertexIndex; j <= line._endVertexIndex; ++j) {
            // The mesh can hold fewer vertices than the text's characters call for; indices past
            // its end are skipped.
            if (j < 0 || j >= size) continue;
            runtime::UIVertex& v = list[static_cast<std::size_t>(j)];
            v.position.x += offsetFor(mode, Spacing, j, line._startVertexIndex, line._endVertexIndex);
            writeBack(builder, j, v);
        }
}

// The spans are taken here and not refreshed on a rebuild, so a changed note text needs another
// Init. The note control is kept as a plain pointer and must outlive its use here.
void TextSpacingForCandidacy::Init(CandidacyNotes* noteControl, runtime::Text* noteText) {
    ctrCandidacy = noteControl;
    candidacyText = runtime::Handle<runtime::Text>(noteText);
    lines = BuildLineSpans(noteText ? noteText->text() : std::string());
    inited = true;
}

void TextSpacingForCandidacy::ModifyMesh(runtime::MeshBuilder& builder) {
    // A mesh built before Init is left as it is, without an error.
    if (!inited) return;
    if (!isActiveAndEnabled() || builder.vertexCount() == 0) return;
    runtime::Text* text = candidacyText.get();
    if (!text) {
        runtime::logError("Missing Text component");
        return;
    }
    const SpacingAlignment mode = anchoring(text->alignment());
    std::vector<runtime::UIVertex> list;
    builder.getTriangleStream(list);
    const int size = static_cast<int>(list.size());
    toMinusCount = 0;
    for (std::size_t b = 0; b < lines.size(); ++b) {
        const LineSpan& line = lines[b];
        for (int j = line._startVertexIndex; j <= line._endVertexIndex; ++j) {
            if (j < 0 || j >= size) continue;
            runtime::UIVertex& v = list[static_cast<std::size_t>(j)];
            v.position.x += offsetFor(mode, Spacing, j, line._startVertexIndex, line._endVertexIndex);
            runtime::UIVertex drawn = v;
            // toMinusCount is the vertex count of all earlier lines, so the division gives the
            // character's column. With three digits per line, j = 24 in the second line gives (24
            // - 18) / 6 = 1.
            const int column = (j - toMinusCount) / 6;
            // Not noted: drawn far above the cell, where it is never seen.
            if (!ctrCandidacy || !ctrCandidacy->HasNote(static_cast<int>(b), column)) drawn.position.y += 10000.0f;
            writeBack(builder, j, drawn);
        }
        toMinusCount += line._vertexCount;
    }
}

}  // namespace sudoku
