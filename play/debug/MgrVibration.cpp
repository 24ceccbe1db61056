/*
 * Reads the setting on each call, so a change takes effect at once.
 */
#include "play/debug/MgrVibration.h"

#include "platform/AndroidPluginUtil.h"
#include "play/services/MgrSetting.h"

namespace sudoku {

void MgrVibration::Vibrate() {
    if (MgrSetting::Instance().Vibration()) platform::AndroidPluginUtil::setVibrator();
}

}  // namespace sudoku
