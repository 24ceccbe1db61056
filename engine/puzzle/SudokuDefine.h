/*
 * Describes the 6x6, 9x9 and 16x16 boards as constant values behind one abstract interface. Each
 * concrete class answers the virtual getters with its own numbers, and its constructor calls
 * ComputeDerivedSizes, which reads those getters back and stores two derived sizes in the base.
 * The static registry functions build, own and hand out the finished objects. A new type needs a
 * subclass whose constructor makes the same call, and an entry in BuildDefines.
 */
#pragma once
// The definition of one board type: its shape and the sizes the play page lays a board out
// with. One concrete definition per type; the box size and a cell's touch area are derived
// from the type's own values once, when the definition is made.
#include <array>
#include <map>
#include <memory>

#include "engine/puzzle/PuzzleTypes.h"

namespace sudoku {

// Serves both as a width and height and as an x and y offset. Equality compares the floats
// exactly, with no tolerance.
struct DefineVec2 {
    float x = 0;
    float y = 0;
    friend bool operator==(const DefineVec2&, const DefineVec2&) = default;
};

class SudokuDefine {
public:
    // The registry deletes definitions through base pointers, so the destructor has to be virtual.
    virtual ~SudokuDefine() = default;

    virtual SudokuType BoardType() const = 0;
    virtual int SideLength() const = 0;
    // Box width in cells. Multiplied by BoxRows it equals SideLength in the three definitions, for
    // example 3 * 2 = 6.
    virtual int BoxColumns() const = 0;
    virtual int BoxRows() const = 0;
    // Three sizes in rising order in the definitions below.
    virtual std::array<int, 3> NumberFontSizes() const = 0;
    virtual float NumberScale() const { return 1.0f; }
    // Falls back to the cell size. The 6x6 board keeps this and gets 170 by 170; the other two
    // override it with boxes larger than their cells.
    virtual DefineVec2 NumberBoxSize() const { return CellSize(); }
    virtual DefineVec2 CellSize() const = 0;
    virtual DefineVec2 CellSpacing() const = 0;
    // Added once per axis to the cell size to give the touch area; it plays no part in the box
    // size.
    virtual DefineVec2 BoxGap() const = 0;
    virtual std::array<float, 3> NoteLetterSpacing() const = 0;
    virtual std::array<float, 3> NoteLineSpacing() const = 0;
    virtual std::array<int, 3> NoteFontSizes() const = 0;
    virtual DefineVec2 NoteBoxSize() const = 0;
    virtual DefineVec2 NoteOffset() const = 0;
    virtual DefineVec2 SameNumberEffectSize() const = 0;
    virtual DefineVec2 NoteScale() const { return {1.0f, 1.0f}; }

    // Gives 36, 81 or 256 for the three definitions, the same counts that
    // BoardGeometry::ForCellCount accepts.
    int CellCount() const { return SideLength() * SideLength(); }
    int RowCount() const { return SideLength(); }
    int ColumnCount() const { return SideLength(); }
    int DigitCount() const { return SideLength(); }

    DefineVec2 SquareSize() const { return SquareSize_; }
    // Overrides the computed value until ComputeDerivedSizes runs again. The pointer to const from
    // DefineOfType cannot reach the setters, but the pointers held in the map can.
    void SetSquareSize(DefineVec2 size) { SquareSize_ = size; }
    DefineVec2 ClickEreaSize() const { return ClickEreaSize_; }
    void SetClickEreaSize(DefineVec2 size) { ClickEreaSize_ = size; }

    // Box size and touch area from the type's values; run once after construction.
    void ComputeDerivedSizes();

    // The registry of the three definitions.
    static void BuildDefines();
    // The registered definition; none (logged) for a type that has none.
    static const SudokuDefine* DefineOfType(SudokuType type);
    // Refers to the live registry, not a copy: it is empty before BuildDefines, and a rebuild
    // replaces its entries.
    static const std::map<SudokuType, std::unique_ptr<SudokuDefine>>& sudokuDefineDic();

private:
    // Both sizes stay zero until the subclass constructor calls ComputeDerivedSizes.
    DefineVec2 SquareSize_;
    DefineVec2 ClickEreaSize_;
};

// Derived sizes: a box of 3 * 112 + 2 * 2 = 340 per side and a touch area of 112 + 5 = 117 per
// side.
class SudokuDefine9 final : public SudokuDefine {
public:
    // The call belongs in this constructor body: during the base constructor virtual calls do not
    // reach these overrides, and the getters it needs are pure there.
    SudokuDefine9() { ComputeDerivedSizes(); }
    SudokuType BoardType() const override { return SudokuType::Nine; }
    int SideLength() const override { return 9; }
    int BoxColumns() const override { return 3; }
    int BoxRows() const override { return 3; }
    std::array<int, 3> NumberFontSizes() const override { return numFontSizeArr; }
    DefineVec2 NumberBoxSize() const override { return {130, 130}; }
    DefineVec2 CellSize() const override { return {112, 112}; }
    DefineVec2 CellSpacing() const override { return {2, 2}; }
    DefineVec2 BoxGap() const override { return {5, 5}; }
    std::array<float, 3> NoteLetterSpacing() const override { return NoteSpacingXArr; }
    std::array<float, 3> NoteLineSpacing() const override { return NoteSpacingYArr; }
    std::array<int, 3> NoteFontSizes() const override { return noteFontSizeArr; }
    DefineVec2 NoteBoxSize() const override { return {240, 240}; }
    DefineVec2 NoteOffset() const override { return {0, -2.2f}; }
    DefineVec2 SameNumberEffectSize() const override { return {140, 140}; }
    DefineVec2 NoteScale() const override { return {0.5f, 0.5f}; }

    std::array<int, 3> numFontSizeArr{76, 90, 104};
    std::array<int, 3> noteFontSizeArr{60, 64, 68};
    // Set entry by entry against noteFontSizeArr, the spacing falls as the size rises: 60 pairs
    // with 37.5 and 68 with 36.7.
    std::array<float, 3> NoteSpacingXArr{37.5f, 37.1f, 36.7f};
    std::array<float, 3> NoteSpacingYArr{1.06f, 1.0f, 0.92f};
};

// Boxes are wider than they are tall, so the derived box is not square: 3 * 170 + 2 * 2 = 514 wide
// and 2 * 170 + 2 = 342 high. The touch area is 170 + 5 = 175 per side.
class SudokuDefine6 final : public SudokuDefine {
public:
    SudokuDefine6() { ComputeDerivedSizes(); }
    SudokuType BoardType() const override { return SudokuType::Six; }
    int SideLength() const override { return 6; }
    int BoxColumns() const override { return 3; }
    int BoxRows() const override { return 2; }
    std::array<int, 3> NumberFontSizes() const override { return numFontSizeArr; }
    DefineVec2 CellSize() const override { return {170, 170}; }
    DefineVec2 CellSpacing() const override { return {2, 2}; }
    DefineVec2 BoxGap() const override { return {5, 5}; }
    std::array<float, 3> NoteLetterSpacing() const override { return NoteSpacingXArr; }
    std::array<float, 3> NoteLineSpacing() const override { return NoteSpacingYArr; }
    std::array<int, 3> NoteFontSizes() const override { return noteFontSizeArr; }
    DefineVec2 NoteBoxSize() const override { return {172, 172}; }
    DefineVec2 NoteOffset() const override { return {0, -3}; }
    DefineVec2 SameNumberEffectSize() const override { return {212, 212}; }

    std::array<int, 3> numFontSizeArr{100, 110, 120};
    std::array<int, 3> noteFontSizeArr{46, 48, 50};
    // Note spacing on this board is the same for all three note sizes.
    std::array<float, 3> NoteSpacingXArr{29.81f, 29.81f, 29.81f};
    std::array<float, 3> NoteSpacingYArr{1.6f, 1.6f, 1.6f};
};

// Derived sizes: a box of 4 * 62 + 3 * 2 = 254 per side and a touch area of 62 + 4 = 66 per side.
class SudokuDefine16 final : public SudokuDefine {
public:
    SudokuDefine16() { ComputeDerivedSizes(); }
    SudokuType BoardType() const override { return SudokuType::Sixteen; }
    int SideLength() const override { return 16; }
    int BoxColumns() const override { return 4; }
    int BoxRows() const override { return 4; }
    std::array<int, 3> NumberFontSizes() const override { return numFontSizeArr; }
    float NumberScale() const override { return 0.5f; }
    // Comes to 62 * 2.4 = 148.8 per side, and follows CellSize if that is changed.
    DefineVec2 NumberBoxSize() const override { return {CellSize().x * 2.4f, CellSize().y * 2.4f}; }
    DefineVec2 CellSize() const override { return {62, 62}; }
    DefineVec2 CellSpacing() const override { return {2, 2}; }
    DefineVec2 BoxGap() const override { return {4, 4}; }
    std::array<float, 3> NoteLetterSpacing() const override { return NoteSpacingXArr; }
    std::array<float, 3> NoteLineSpacing() const override { return NoteSpacingYArr; }
    std::array<int, 3> NoteFontSizes() const override { return noteFontSizeArr; }
    DefineVec2 NoteBoxSize() const override { return {220, 220}; }
    DefineVec2 NoteOffset() const override { return {0, -1}; }
    DefineVec2 SameNumberEffectSize() const override { return {80, 80}; }
    DefineVec2 NoteScale() const override { return {0.35f, 0.35f}; }

    std::array<int, 3> numFontSizeArr{100, 112, 124};
    std::array<int, 3> noteFontSizeArr{44, 44, 44};
    std::array<float, 3> NoteSpacingXArr{20, 20, 20};
    std::array<float, 3> NoteSpacingYArr{0.86f, 0.86f, 0.86f};
};

}  // namespace sudoku
