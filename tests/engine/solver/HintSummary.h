/*
 * Flattens a hint record into text that a test can compare with a literal or with another solver's
 * hint. The method id selects the concrete step type, and the base reference is cast down to it
 * without a runtime check, so an id must always travel with its own record type. Lists are printed
 * in stored order, which makes records that differ only in the order of cells or digits compare as
 * different. Changing a label or separator here changes the expected strings in the case tables.
 */
#pragma once
// One line per hint record naming its fields, so that tables of cases can state the
// expected record compactly.
#include "engine/solver/HintOperation.h"

#include <string>
#include <vector>

namespace sudoku::testing {

// The comma goes before each element but the first, so {0, 5} gives [0,5] and an empty list gives
// [].
inline std::string List(const std::vector<int>& v) {
    std::string s = "[";
    for (std::size_t i = 0; i < v.size(); ++i) s += (i ? "," : "") + std::to_string(v[i]);
    return s + "]";
}

inline std::string HintSummary(const HintOperation& h) {
    using std::to_string;
    const std::string id = to_string(h.methodID);
    auto cell = [](int r, int c) { return "(" + to_string(r) + "," + to_string(c) + ")"; };
    // Shared start of the placement methods 1 to 11, for example "9 (0,4)=5". Method 19 also
    // places a digit but builds its text in its own case.
    auto fill = [&](const FillHintStep& f) { return id + " " + cell(f.r, f.c) + "=" + to_string(f.fillNum); };
    switch (h.methodID) {
        case 1: {
            auto& s = static_cast<const FullHouseStep&>(h);
            return fill(s) + " unit" + to_string(s.rcsType) + "," + to_string(s.rcs);
        }
        case 2: {
            auto& s = static_cast<const BlockHatchStep&>(h);
            return fill(s) + " rows" + List(s.rowSet) + " cols" + List(s.colSet);
        }
        case 3:
        case 5:
        // These three ids share one record type and print no further fields, so only the leading
        // id tells them apart.
        case 7: return fill(static_cast<const NakedSingleStep&>(h));
        case 4: {
            auto& s = static_cast<const LineHatchBlockStep&>(h);
            return fill(s) + " line" + to_string(s.fill_rcType) + "," + to_string(s.fill_rc) + " box" + to_string(s.refSquare) +
                   " ref" + cell(s.ref_r, s.ref_c);
        }
        case 6: {
            auto& s = static_cast<const LineHatchLinesStep&>(h);
            return fill(s) + " line" + to_string(s.fill_rcType) + "," + to_string(s.fill_rc) + " cross" +
                   to_string(s.refRC_type) + List(s.refRCList);
        }
        case 8: {
            auto& s = static_cast<const LineHatchMixedStep&>(h);
            return fill(s) + " line" + to_string(s.fill_rcType) + "," + to_string(s.fill_rc) + " box" + to_string(s.refSquare) +
                   " ref" + cell(s.ref_r, s.ref_c) + " cross" + to_string(s.refRC_type) + List(s.refRCList);
        }
        case 9: return fill(static_cast<const NoteSingleStep&>(h));
        case 10:
        // Only the kind of unit is printed; its index follows from the cell.
        case 11: {
            auto& s = static_cast<const HiddenSingleStep&>(h);
            return fill(s) + " unit" + to_string(s.rcsType);
        }
        // The box is where the digit is confined and the line is what gets cleared: "12 box0
        // line0,0 digit5" removes 5 from row 0 outside box 0.
        case 12: {
            auto& s = static_cast<const PointingStep&>(h);
            return id + " box" + to_string(s.refSquareIndex) + " line" + to_string(s.toremvoeRCType) + "," +
                   to_string(s.toremvoeRC) + " digit" + to_string(s.removeNote);
        }
        // Roles are swapped against method 12: the line confines the digit and the box is cleared.
        case 13: {
            auto& s = static_cast<const ClaimingStep&>(h);
            return id + " line" + to_string(s.rcType) + "," + to_string(s.rc) + " box" + to_string(s.toremvoeSquareIndex) +
                   " digit" + to_string(s.removeNote);
        }
        case 14:
        case 15: {
            auto& s = static_cast<const NakedSubsetStep&>(h);
            return id + " unit" + to_string(s.rcsType) + "," + to_string(s.rcs) + " cells" + List(s.refBlockIndexList) +
                   " digits" + List(s.noteSet);
        }
        // The digits are the ones the cells keep, whereas for methods 14 and 15 they are the ones
        // removed from the rest of the unit.
        case 16:
        case 22: {
            auto& s = static_cast<const HiddenSubsetStep&>(h);
            return id + " unit" + to_string(s.rcsType) + "," + to_string(s.rcs) + " cells" + List(s.refBlockList) +
                   " digits" + List(s.noteSet);
        }
        // The base lines confine the digit; the cross lines lose it outside the corners.
        case 17: {
            auto& s = static_cast<const XWingStep&>(h);
            return id + " base" + to_string(s.refRCType) + List(s.refRCList) + " cross" + to_string(s.removeRCType) +
                   List(s.removeRCList) + " digit" + to_string(s.toremoveNote);
        }
        case 18: {
            auto& s = static_cast<const XYWingStep&>(h);
            return id + " A" + cell(s.refR1, s.refC1) + " B" + cell(s.refR2, s.refC2) + " C" + cell(s.r, s.c) + " digit" +
                   to_string(s.removeNote) + " remove" + List(s.removeBlockIndex) + " three" + List(s.threeNote) + " box" +
                   to_string(s.squareIndex4) + " line" + to_string(s.rcType) + "," + to_string(s.rc);
        }
        case 19: {
            auto& s = static_cast<const BivalueGraveStep&>(h);
            return id + " " + cell(s.r, s.c) + "=" + to_string(s.fillNum) + " others" + List(s.otherTwoNote);
        }
        case 20: {
            auto& s = static_cast<const UniqueRectangleStep&>(h);
            return id + " " + cell(s.r, s.c) + " refs" + List(s.refBlockList) + " digits" + List(s.removeNoteSet);
        }
        case 21: {
            auto& s = static_cast<const AvoidableRectangleStep&>(h);
            return id + " " + cell(s.r, s.c) + " refs" + List(s.refBlockList) + " digit" + to_string(s.removeNote) + " other" +
                   to_string(s.anotherNumber);
        }
        // Reads only the base record, so an id without a case yields a visible text mismatch
        // instead of a wrong cast.
        default: return "unknown " + id;
    }
}

}  // namespace sudoku::testing
