#pragma once
// Letter spacing as a mesh effect: the characters of each line are moved sideways after the
// text's mesh is built, anchored left, centre or right as the text is aligned. The note-grid
// variant also hides every digit of a cell's full note grid that is not currently noted, so
// changing the notes only rebuilds the mesh and never changes the text or its layout.
#include <string>
#include <vector>

#include "runtime/core/Handle.h"
#include "runtime/ui/graphics/MeshEffect.h"

namespace runtime {
class Text;
}

namespace sudoku {

// One line's vertex records in the triangle list the engine hands over: six per character.
struct LineSpan {
    LineSpan() = default;
    LineSpan(int start, int characters)
        : _startVertexIndex(start), _endVertexIndex(start + 6 * characters - 1), _vertexCount(6 * characters) {}
    std::string ToString() const;

    int _startVertexIndex = 0;
    int _endVertexIndex = -1;  // inclusive
    int _vertexCount = 0;
};

enum class SpacingAlignment { Left = 0, Center = 1, Right = 2 };

// The spans of a text split at line feeds (empty lines kept, line feeds take no vertices).
std::vector<LineSpan> BuildLineSpans(const std::string& text);

// What the note-grid variant asks of the cell's note control: whether the digit at (row,
// column) of the grid is noted; false outside the grid.
class CandidacyNotes {
public:
    virtual ~CandidacyNotes() = default;
    virtual bool HasNote(int row, int column) const = 0;
};

class TextSpacing : public runtime::Cloneable<TextSpacing, runtime::MeshEffect> {
public:
    void modifyMesh(runtime::MeshBuilder& builder) override { ModifyMesh(builder); }
    void ModifyMesh(runtime::MeshBuilder& builder);

    float Spacing = 1;
};

class TextSpacingForCandidacy : public runtime::Cloneable<TextSpacingForCandidacy, runtime::MeshEffect> {
public:
    void modifyMesh(runtime::MeshBuilder& builder) override { ModifyMesh(builder); }
    void ModifyMesh(runtime::MeshBuilder& builder);
    // Called once the note text holds the full digit grid (one line per grid row).
    void Init(CandidacyNotes* noteControl, runtime::Text* noteText);
    void SetSpacingX(float value) { Spacing = value; }

    float Spacing = 1;
    runtime::Handle<runtime::Text> candidacyText;
    CandidacyNotes* ctrCandidacy = nullptr;
    bool inited = false;
    std::vector<LineSpan> lines;
    int toMinusCount = 0;
};

}  // namespace sudoku
