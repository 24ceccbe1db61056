/*
 * Brackets a coin flight with an input block and keeps a one-second flag that tells whether the
 * start sound was just requested.
 */
#include "ui/framework/CoinFlyEffectBase.h"

#include "garden/GardenTimer.h"
#include "runtime/core/GameObject.h"
#include "ui/framework/MgrInput.h"

namespace sudoku {

void CoinFlyEffectBase::BeginFly(bool withStartSound) {
    MgrInput::BlockInput(true);
    // A second call within the second still blocks input but neither renews the flag nor starts
    // another timer.
    if (withStartSound && !justPlayedFlyStartSound) {
        justPlayedFlyStartSound = true;
        runtime::Handle<CoinFlyEffectBase> self(this);
        GardenTimer::RunAfter(1.0, [self] {
            if (CoinFlyEffectBase* effect = self.get()) effect->justPlayedFlyStartSound = false;
        });
    }
}

void CoinFlyEffectBase::EndFly() { MgrInput::BlockInput(false); }

void CoinFlyEffectBase::SetObjectActive(runtime::GameObject* object, bool active) {
    if (object) object->setActive(active);
}

}  // namespace sudoku
