#pragma once
// Elapsed time of a game: hours, minutes, seconds. Minutes and seconds stay in 0..59; hours
// have no bound. The saved game, the play page's clock and the result texts share one value.
#include <string>

#include "runtime/json/Record.h"

namespace sudoku {

struct SudokuTime {
    int h = 0;
    int m = 0;
    int s = 0;

    void Set(int hours, int minutes, int seconds) {
        h = hours;
        m = minutes;
        s = seconds;
    }
    void AddSecond();
    int ToSeconds() const { return h * 3600 + m * 60 + s; }
    // "mm:ss" below an hour, "hh:mm:ss" from then on, each number at least two digits.
    std::string ToTimeString() const;
    // The same text for a number of seconds (times kept as numbers: results, statistics).
    static std::string FormatSeconds(long long total);
    static std::string Pad2(long long n);

    friend bool operator==(const SudokuTime&, const SudokuTime&) = default;
    RUNTIME_RECORD(SudokuTime, h, m, s)
};

}  // namespace sudoku
