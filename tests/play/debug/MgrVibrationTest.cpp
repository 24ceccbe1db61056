/*
 * Checks that a vibration request reaches the platform only while the player's setting is on,
 * using the platform's call counter.
 */
#include "play/debug/MgrVibration.h"

#include <gtest/gtest.h>

#include "platform/AndroidPluginUtil.h"
#include "play/services/MgrSetting.h"
#include "tests/support/Harness.h"
#include "ui/framework/SingletonBase.h"

namespace sudoku {
namespace {

TEST(MgrVibration, VibratesOnceOnlyWhileTheSettingIsOn) {
    testsupport::Harness h;
    platform::AndroidPluginUtil::Reset();
    MgrSetting::Instance().Vibration(true);
    MgrVibration::Instance().Vibrate();
    EXPECT_EQ(platform::AndroidPluginUtil::calls.vibrations, 1);
    MgrSetting::Instance().Vibration(false);
    MgrVibration::Instance().Vibrate();
    // Still 1: the request made with the setting off added nothing.
    EXPECT_EQ(platform::AndroidPluginUtil::calls.vibrations, 1);
    SingletonBase::DestroyAll();
    platform::AndroidPluginUtil::Reset();
}

}  // namespace
}  // namespace sudoku
