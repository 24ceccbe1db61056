#pragma once
// An activity's configuration record as the configuration host hands it out, and the derived
// values the activity code reads: id, name, category, start and end time, picture addresses.
// Times are local and written "y-m-d h:m:s" (leading zeros optional).
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/json/Record.h"
#include "runtime/time/Clock.h"
#include "storage/SharedRecords.h"

namespace sudoku {

struct ActiPuzzleJson {
    static constexpr int IMAGE_SLOTS = 4;

    std::string url;
    std::vector<BundlesItem> bundles;
    std::vector<bool> getArr = std::vector<bool>(IMAGE_SLOTS, false);
    RUNTIME_RECORD(ActiPuzzleJson, url, bundles, getArr)

    std::int32_t actiID() const { return bundles.empty() ? 0 : bundles[0].id; }
    std::string actiName() const { return bundles.empty() ? std::string() : bundles[0].activity_name; }
    std::string actiSort() const { return bundles.empty() ? std::string() : bundles[0].activity_type; }
    // The minimum date-time (year 1) when the text does not parse.
    runtime::DateTime StartTime() const;
    runtime::DateTime EndTime() const;
    int ImageCount() const { return bundles.empty() ? 0 : static_cast<int>(bundles[0].images.size()); }
    std::string GetImageUrl(int i) const;
    int GetImageVersion(int i) const;
    void SetImageVersion(int i, int version);
    // getArr read safely: an index outside it is not present.
    bool HasImage(int i) const { return i >= 0 && i < static_cast<int>(getArr.size()) && getArr[i]; }
    void SetHasImage(int i, bool present);

    static std::optional<runtime::DateTime> ParseTime(std::string_view text);
    static runtime::DateTime MinTime();
    // Back to text in the record's format, with leading zeros.
    static std::string FormatTime(const runtime::DateTime& t);
};

}  // namespace sudoku
