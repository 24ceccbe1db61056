/*
 * Turns an activity's start and end text into checked date-times and back, and reads or changes
 * its picture entries by index. Times and picture entries come from the first bundle alone; with
 * no bundle, or an index out of range, the methods give a neutral value or do nothing. Times stay
 * as text in the record and are parsed again on each call.
 */
#include "daily/ActiPuzzleJson.h"

#include <charconv>

#include <fmt/format.h>

#include "runtime/log/Log.h"

namespace sudoku {
namespace {

// Succeeds only for exactly three whole numbers: "2024-3-07" split at '-' gives 2024, 3, 7. The
// count is tested before the store, so a fourth part fails instead of writing past out; an empty
// part, a stray character or a value too large for int fails too. On failure out may be partly
// filled.
bool SplitThree(std::string_view text, char sep, int (&out)[3]) {
    int n = 0;
    std::size_t pos = 0;
    while (true) {
        const std::size_t next = text.find(sep, pos);
        const std::string_view part = text.substr(pos, next == std::string_view::npos ? std::string_view::npos : next - pos);
        if (n >= 3 || part.empty()) return false;
        int value = 0;
        const auto [end, ec] = std::from_chars(part.data(), part.data() + part.size(), value);
        if (ec != std::errc() || end != part.data() + part.size()) return false;
        out[n++] = value;
        if (next == std::string_view::npos) break;
        pos = next + 1;
    }
    return n == 3;
}

}  // namespace

runtime::DateTime ActiPuzzleJson::MinTime() {
    runtime::DateTime t;
    t.year = 1;
    return t;
}

std::optional<runtime::DateTime> ActiPuzzleJson::ParseTime(std::string_view text) {
    const std::size_t space = text.find(' ');
    int date[3];
    int time[3];
    if (space == std::string_view::npos || !SplitThree(text.substr(0, space), '-', date) ||
        !SplitThree(text.substr(space + 1), ':', time)) {
        runtime::logError("error time format");
        return std::nullopt;
    }
    // A minus sign survives the number parse, so "12:-5:00" arrives here with minute -5 and the
    // lower bounds reject it.
    if (date[1] < 1 || date[1] > 12 || date[2] < 1 || date[2] > 31 || time[0] < 0 || time[0] > 23 || time[1] < 0 ||
        time[1] > 59 || time[2] < 0 || time[2] > 59) {
        runtime::logError("error time format");
        return std::nullopt;
    }
    runtime::DateTime t;
    t.year = date[0];
    t.month = date[1];
    t.day = date[2];
    t.hour = time[0];
    t.minute = time[1];
    t.second = time[2];
    return t;
}

std::string ActiPuzzleJson::FormatTime(const runtime::DateTime& t) {
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", t.year, t.month, t.day, t.hour, t.minute, t.second);
}

runtime::DateTime ActiPuzzleJson::StartTime() const {
    if (bundles.empty()) return MinTime();
    return ParseTime(bundles[0].startTime).value_or(MinTime());
}

runtime::DateTime ActiPuzzleJson::EndTime() const {
    if (bundles.empty()) return MinTime();
    return ParseTime(bundles[0].endTime).value_or(MinTime());
}

std::string ActiPuzzleJson::GetImageUrl(int i) const {
    if (i < 0 || i >= ImageCount()) return {};
    return url + bundles[0].images[i].image;
}

int ActiPuzzleJson::GetImageVersion(int i) const {
    if (i < 0 || i >= ImageCount()) return 0;
    return bundles[0].images[i].version;
}

void ActiPuzzleJson::SetImageVersion(int i, int version) {
    if (i < 0 || i >= ImageCount()) return;
    bundles[0].images[i].version = version;
}

void ActiPuzzleJson::SetHasImage(int i, bool present) {
    // The list may be shorter than the slot count, so it is first grown to four; a longer one
    // keeps its length and its extra indices stay writable.
    if (getArr.size() < IMAGE_SLOTS) getArr.resize(IMAGE_SLOTS, false);
    if (i >= 0 && i < static_cast<int>(getArr.size())) getArr[i] = present;
}

}  // namespace sudoku
