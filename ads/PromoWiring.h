#pragma once
// The rate-us prompt, the crash reports and the cross-promotion take their places in the
// result page, start-up and the ad rules; a place a test has filled already is left alone.
namespace sudoku {

void WirePromoServices();
void ResetPromoServices();

}  // namespace sudoku
