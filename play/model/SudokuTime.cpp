/*
 * Turns ticks into hours, minutes and seconds by carrying, so 59:59 plus one tick becomes
 * 01:00:00, and prints a stored time or a plain total in seconds with the same switch at one hour.
 */
#include "play/model/SudokuTime.h"

#include <fmt/format.h>

namespace sudoku {

void SudokuTime::AddSecond() {
    if (++s < 60) return;
    s = 0;
    if (++m < 60) return;
    m = 0;
    ++h;
}

std::string SudokuTime::Pad2(long long n) { return fmt::format("{:02}", n); }

std::string SudokuTime::ToTimeString() const {
    if (h <= 0) return Pad2(m) + ":" + Pad2(s);
    return Pad2(h) + ":" + Pad2(m) + ":" + Pad2(s);
}

std::string SudokuTime::FormatSeconds(long long total) {
    if (total < 3600) return Pad2((total % 3600) / 60) + ":" + Pad2(total % 60);
    return Pad2(total / 3600) + ":" + Pad2((total % 3600) / 60) + ":" + Pad2(total % 60);
}

}  // namespace sudoku
