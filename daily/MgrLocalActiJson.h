#pragma once
// The activity table built into the game ("Local/acti1"): the activities a player sees
// without a configuration host. The activity manager waits until it has been read.
#include <map>
#include <string_view>

#include "daily/ActiPuzzleJson.h"

namespace sudoku {

class MgrLocalActiJson {
public:
    static constexpr const char* ResourceName = "Local/acti1";

    // Parses a JSON array of records; the first record of an id stays. Text that does not
    // parse is logged and leaves the table empty, and the table still counts as read, so the
    // activities go on without built-in entries.
    static void Load(std::string_view text);
    static const std::map<int, ActiPuzzleJson>& LocaljsonDic() { return dic(); }
    static bool LoadingTxtEnd() { return loaded(); }
    static void Reset() {
        dic().clear();
        loaded() = false;
    }

private:
    static std::map<int, ActiPuzzleJson>& dic() {
        static std::map<int, ActiPuzzleJson> d;
        return d;
    }
    static bool& loaded() {
        static bool l = false;
        return l;
    }
};

}  // namespace sudoku
