/*
 * Parses the built-in activity table into a map by activity id, skipping records whose id is not
 * positive.
 */
#include "daily/MgrLocalActiJson.h"

#include <vector>

#include "runtime/log/Log.h"

namespace sudoku {

void MgrLocalActiJson::Load(std::string_view text) {
    auto records = runtime::json::fromText<std::vector<ActiPuzzleJson>>(text);
    if (!records) {
        runtime::logError("built-in activity table cannot be read; no built-in activities");
    } else {
        for (const auto& r : *records) {
            if (r.actiID() <= 0) {
                runtime::logError("built-in activity without an id skipped");
                continue;
            }
            // Earlier entries also survive a second Load, which adds to the table; Reset empties
            // it first.
            if (!dic().emplace(r.actiID(), r).second)
                runtime::logError("built-in activity {} is listed twice; the first stays", r.actiID());
        }
    }
    loaded() = true;
}

}  // namespace sudoku
