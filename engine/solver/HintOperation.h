#pragma once
// Hint records: one solving step found on the live 9x9 board, as the play page reads it.
// Plain data; the type follows from methodID (the technique id 1..22). Sets and lists keep
// the order in which the solver produced their values, and each record owns its contents.
#include <vector>

namespace sudoku {

class HintOperation {
public:
    explicit HintOperation(int id) : methodID(id) {}
    int methodID;
};

// A step that places one digit: the cell and the digit that goes there.
class FillHintStep : public HintOperation {
public:
    using HintOperation::HintOperation;
    int r = 0;
    int c = 0;
    int fillNum = 0;
};

// A step that removes candidates.
class RemoveHintStep : public HintOperation {
public:
    using HintOperation::HintOperation;
};

// 1: the cell is the only empty cell of unit (rcsType, rcs).
class FullHouseStep : public FillHintStep {
public:
    using FillHintStep::FillHintStep;
    int rcsType = 0;
    int rcs = 0;
};

// 2: the rows and columns through the cell's box that hold fillNum.
class BlockHatchStep : public FillHintStep {
public:
    using FillHintStep::FillHintStep;
    std::vector<int> rowSet;
    std::vector<int> colSet;
};

// 3, 5, 7: fillNum is the only digit absent from the cell's row, column and box.
class NakedSingleStep : public FillHintStep {
public:
    using FillHintStep::FillHintStep;
};

// 4, 6, 8: the cell is the one place left for fillNum in line (fill_rcType 0 row / 1 column,
// fill_rc).
class LineHatchStep : public FillHintStep {
public:
    using FillHintStep::FillHintStep;
    int fill_rcType = 0;
    int fill_rc = 0;
};

// 4: the box refSquare, which holds fillNum at (ref_r, ref_c), excludes the line's other cells.
class LineHatchBlockStep : public LineHatchStep {
public:
    using LineHatchStep::LineHatchStep;
    int refSquare = 0;
    int ref_r = 0;
    int ref_c = 0;
};

// 6: the crossing lines refRCList (of type refRC_type) that hold fillNum exclude the rest.
class LineHatchLinesStep : public LineHatchStep {
public:
    using LineHatchStep::LineHatchStep;
    int refRC_type = 0;
    std::vector<int> refRCList;
};

// 8: both kinds of reference of 4 and 6.
class LineHatchMixedStep : public LineHatchBlockStep {
public:
    using LineHatchBlockStep::LineHatchBlockStep;
    int refRC_type = 0;
    std::vector<int> refRCList;
};

// 9: the cell's notes hold a single digit.
class NoteSingleStep : public FillHintStep {
public:
    using FillHintStep::FillHintStep;
};

// 10, 11: the only place for fillNum in its box (rcsType 2), row (0) or column (1).
class HiddenSingleStep : public FillHintStep {
public:
    using FillHintStep::FillHintStep;
    int rcsType = 0;
};

// 12: removeNote of box refSquareIndex lies in one line; it goes from the line outside the box.
class PointingStep : public RemoveHintStep {
public:
    using RemoveHintStep::RemoveHintStep;
    int refSquareIndex = 0;
    int removeNote = 0;
    int toremvoeRCType = 0;
    int toremvoeRC = 0;
};

// 13: removeNote of line (rcType, rc) lies in one box; it goes from the box outside the line.
class ClaimingStep : public RemoveHintStep {
public:
    using RemoveHintStep::RemoveHintStep;
    int rcType = 0;
    int rc = 0;
    int removeNote = 0;
    int toremvoeSquareIndex = 0;
};

// 14, 15, 16, 22: a subset of the digits noteSet in unit (rcsType, rcs).
class UnitSubsetStep : public RemoveHintStep {
public:
    using RemoveHintStep::RemoveHintStep;
    int rcsType = 0;
    int rcs = 0;
    std::vector<int> noteSet;
};

// 14, 15: cells whose candidates together are noteSet; those digits go from the unit's others.
class NakedSubsetStep : public UnitSubsetStep {
public:
    using UnitSubsetStep::UnitSubsetStep;
    std::vector<int> refBlockIndexList;
};

// 16, 22: the only cells of the unit for the digits of noteSet; other candidates go from them.
class HiddenSubsetStep : public UnitSubsetStep {
public:
    using UnitSubsetStep::UnitSubsetStep;
    std::vector<int> refBlockList;
};

// 17: base lines refRCList, crossing lines removeRCList lose toremoveNote elsewhere.
class XWingStep : public RemoveHintStep {
public:
    using RemoveHintStep::RemoveHintStep;
    int refRCType = 0;
    std::vector<int> refRCList;
    int removeRCType = 0;
    std::vector<int> removeRCList;
    int toremoveNote = 0;
};

// 18: the pair cells (refR1, refC1), (refR2, refC2) and the second pincer (r, c).
class XYWingStep : public RemoveHintStep {
public:
    using RemoveHintStep::RemoveHintStep;
    int r = 0;
    int c = 0;
    int refR1 = 0;
    int refC1 = 0;
    int refR2 = 0;
    int refC2 = 0;
    std::vector<int> threeNote;
    int removeNote = 0;
    std::vector<int> removeBlockIndex;
    int squareIndex4 = 0;
    int rcType = 0;
    int rc = 0;
};

// 19: the only cell with three candidates takes fillNum; otherTwoNote go.
class BivalueGraveStep : public RemoveHintStep {
public:
    using RemoveHintStep::RemoveHintStep;
    int r = 0;
    int c = 0;
    int fillNum = 0;
    std::vector<int> otherTwoNote;
};

// 20: corner (r, c) loses the rectangle's two digits.
class UniqueRectangleStep : public RemoveHintStep {
public:
    using RemoveHintStep::RemoveHintStep;
    int r = 0;
    int c = 0;
    std::vector<int> refBlockList;
    std::vector<int> removeNoteSet;
};

// 21: corner (r, c) loses removeNote, which would complete a swappable rectangle of solved cells.
class AvoidableRectangleStep : public RemoveHintStep {
public:
    using RemoveHintStep::RemoveHintStep;
    std::vector<int> refBlockList;
    int r = 0;
    int c = 0;
    int removeNote = 0;
    int anotherNumber = 0;
};

}  // namespace sudoku
