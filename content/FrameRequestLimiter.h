#pragma once
// Spreads requests that start in the same frame over the frames after it: the first of a frame
// waits 0 frames, the second 1, the third 2, ... Only the last few frames are remembered.
#include <map>

namespace sudoku {

class FrameRequestLimiter {
public:
    // How many frames a request started in `frame` waits.
    int CountForFrame(long long frame);

private:
    std::map<long long, int> frameRequestCountDic;
};

}  // namespace sudoku
