/*
 * Maps each sound's use to the name of the clip played for it, as compile-time constants, so one
 * use can change its clip without touching the callers. The names carry neither the root folder
 * nor the .wav ending. Several uses may share one clip, so a value does not identify a single
 * constant. The functions at the end gather names into lists: two shared lists handed out by
 * reference, and one built afresh for its caller.
 */
#pragma once
// Names of the game's sound clips, relative to the sound folder "Sound/" of the resources
// (resources/Sound/<name>.wav), and the lists the sound manager preloads.
#include <string>
#include <vector>

namespace sudoku {

struct SoundClipNames {
    static constexpr const char* SOUND_CLIP_ROOT_PATH = "Sound/";
    static constexpr const char* SOUND_CLIP_ERASE = "sound_bubble_1";
    static constexpr const char* SOUND_CLIP_UNDO = "undo";
    static constexpr const char* SOUND_CLIP_FILLRIGHT = "sound_bubble_2";
    static constexpr const char* SOUND_CLIP_FILLWRONG = "sound_bubble_3";
    static constexpr const char* SOUND_CLIP_NOTECHANGED = "sound_bubble_4";
    static constexpr const char* SOUND_CLIP_HINT = "sound_hint";
    // Same clip as SOUND_CLIP_HINT, but a literal of its own: changing one leaves the other as it
    // is.
    static constexpr const char* SOUND_CLIP_AUTO = "sound_hint";
    static constexpr const char* SOUND_CLIP_SETTING = "sound_switch";
    static constexpr const char* SOUND_CLIP_BUTTON = "sound_button";
    // This name and the next repeat the clips of SOUND_CLIP_SETTING and SOUND_CLIP_BUTTON.
    static constexpr const char* SOUND_CLIP_NUMBER_FIRST = "sound_switch";
    static constexpr const char* SOUND_CLIP_NUMBER_FIRST_CHANGED = "sound_button";
    static constexpr const char* SOUND_CLIP_PAGE = "sound_page_2";
    static constexpr const char* SOUND_CLIP_POP = "sound_page_1";
    static constexpr const char* SOUND_CLIP_WIN = "sound_won";
    static constexpr const char* SOUND_CLIP_BOX = "sound_dailyBox";
    static constexpr const char* SOUND_CLIP_GETCUP = "sound_getcup";
    static constexpr float MUSIC_GRADIENT_TIME = 3.0f;
    // From here on the names include a subfolder, which gives Sound/FlyObjects/result_star.wav for
    // this one.
    static constexpr const char* FlyStart = "FlyObjects/result_star";
    static constexpr const char* FlyEnd = "FlyObjects/FlyEndStar";
    static constexpr const char* FlyCoinEnd = "FlyObjects/fly_coin";
    static constexpr const char* GardenBuy = "Garden/Buy";
    static constexpr const char* GardenGift1 = "Garden/level_up_grade";
    static constexpr const char* GardenGift2 = "Garden/goldcard_insert";

    // Both empty: nothing is loaded ahead of its first play.
    static const std::vector<std::string>& ARRAY_PRELOAD_SOUND_CLIP_PATHS() {
        // Created on the first call and kept until the program ends, so the returned reference
        // stays valid.
        static const std::vector<std::string> paths;
        return paths;
    }
    static const std::vector<std::string>& ARRAY_CLEAR_SINGLE_BLOCK_SOUND_CLIP_PATHS() {
        static const std::vector<std::string> paths;
        return paths;
    }
    // Every clip name above, once each.
    static std::vector<std::string> AllClipNames() {
        // Kept by hand: a new clip must be added here too. SOUND_CLIP_AUTO and the two
        // NUMBER_FIRST names are left out because their clips are already listed under other
        // names.
        return {SOUND_CLIP_ERASE, SOUND_CLIP_UNDO,   SOUND_CLIP_FILLRIGHT, SOUND_CLIP_FILLWRONG, SOUND_CLIP_NOTECHANGED,
                SOUND_CLIP_HINT,  SOUND_CLIP_SETTING, SOUND_CLIP_BUTTON,   SOUND_CLIP_PAGE,      SOUND_CLIP_POP,
                SOUND_CLIP_WIN,   SOUND_CLIP_BOX,     SOUND_CLIP_GETCUP,   FlyStart,             FlyEnd,
                FlyCoinEnd,       GardenBuy,          GardenGift1,         GardenGift2};
    }
};

}  // namespace sudoku
