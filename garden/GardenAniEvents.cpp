/*
 * Plays sounds or hides an object when an animation clip raises an event. Each receiver compares
 * the event's function name with its own method names and returns whether it knew it.
 */
#include "garden/GardenAniEvents.h"

#include "common/MgrSound.h"
#include "runtime/core/GameObject.h"

namespace sudoku {

void GardenGiftSoundEvent::PlayGiftFall() { MgrSound::Instance().PlaySound("Garden/level_up_grade"); }
void GardenGiftSoundEvent::PlayCardFall() { MgrSound::Instance().PlaySound("Garden/goldcard_insert"); }
void GardenGiftSoundEvent::PlayCardFall1() { MgrSound::Instance().PlaySound("Garden/goldcard_insert"); }

bool GardenGiftSoundEvent::onAnimationEvent(const runtime::AnimationEvent& event) {
    // Names are matched exactly, so renaming an event in a clip needs the same change here; an
    // unknown name returns false and does nothing.
    if (event.function == "PlayGiftFall") PlayGiftFall();
    else if (event.function == "PlayCardFall") PlayCardFall();
    else if (event.function == "PlayCardFall1") PlayCardFall1();
    else return false;
    return true;
}

void Garden_anievent::OnplaySound1() { MgrSound::Instance().PlaySound("Sound/buy"); }
void Garden_anievent::OnplaySound2() { MgrSound::Instance().PlaySound("Sound/buy"); }

bool Garden_anievent::onAnimationEvent(const runtime::AnimationEvent& event) {
    if (event.function == "OnplaySound1") OnplaySound1();
    else if (event.function == "OnplaySound2") OnplaySound2();
    else return false;
    return true;
}

// The object is only switched off, not destroyed, so it can be activated again for another run.
void gardenevent::close() { gameObject()->setActive(false); }

bool gardenevent::onAnimationEvent(const runtime::AnimationEvent& event) {
    if (event.function != "close") return false;
    close();
    return true;
}

}  // namespace sudoku
