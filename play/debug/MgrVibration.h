#pragma once
// One short vibration of the phone, when the player has vibration on.
#include "play/common/SingletonHolder.h"

namespace sudoku {

class MgrVibration : public SingletonHolder<MgrVibration> {
public:
    static constexpr const char* TypeName = "MgrVibration";
    void Vibrate();

private:
    friend class SingletonHolder<MgrVibration>;
    MgrVibration() = default;
};

}  // namespace sudoku
