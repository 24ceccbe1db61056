/*
 * Counts from 0 per frame; a new frame arriving with six already kept clears the table first.
 */
#include "content/FrameRequestLimiter.h"

namespace sudoku {

int FrameRequestLimiter::CountForFrame(long long frame) {
    if (auto it = frameRequestCountDic.find(frame); it != frameRequestCountDic.end()) return ++it->second;
    if (frameRequestCountDic.size() > 5) frameRequestCountDic.clear();
    frameRequestCountDic[frame] = 0;
    return 0;
}

}  // namespace sudoku
