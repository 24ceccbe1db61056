// The sound manager: the sound switch, the no-overlap guard, the source pool, the clip cache
// and its shared loads, and the shipped clips.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "common/MgrSound.h"
#include "play/services/MgrSetting.h"
#include "runtime/audio/AudioDevice.h"
#include "runtime/core/GameObject.h"
#include "runtime/store/KeyValueStore.h"
#include "tests/support/Harness.h"
#include "ui/animation/BackgroundAudioSource.h"
#include "ui/animation/SoundClipNames.h"
#include "ui/framework/MgrInput.h"
#include "ui/framework/SingletonBase.h"

namespace sudoku {
namespace {

struct SoundFixture : ::testing::Test {
    testsupport::Harness h;
    std::unique_ptr<runtime::KeyValueStore> store =
        std::make_unique<runtime::KeyValueStore>(runtime::KeyValueStore::fileIn(h.persistentDir()));
    // Counts loader calls by path, which lets a test tell a cached clip from one that was loaded
    // again.
    std::map<std::string, int> loads;

    SoundFixture() {
        // Ticks the singletons before each update. The sound manager hands quiet sources back to
        // its pool in its tick, so stepping the harness has to drive it.
        h.engine().addFrameHook(runtime::FramePhase::BeforeUpdate, "managers", [] { SingletonBase::TickAll(); });
        // The input block guard, as the game runs it every frame.
        sudoku::MgrInput::WatchHolds(h.engine());
        // Counts the request and then loads the real clip, so lengths and samples in the tests are
        // those of the shipped sounds.
        AudioClipCache::loader = [this](const std::string& path) {
            ++loads[path];
            return runtime::AudioLibrary::instance().load(path);
        };
        // The settings come up before the sound manager because they hold the sound switch that
        // decides whether PlaySound does anything.
        MgrSetting::Instance().Init(nullptr);
        MgrSound::Instance().Init(nullptr);
    }
    ~SoundFixture() override {
        // The static loader captured this fixture, so it is cleared before the fixture ends and
        // before the singletons are taken down.
        AudioClipCache::loader = nullptr;
        SingletonBase::DestroyAll();
    }
    MgrSound& sound() { return MgrSound::Instance(); }
    std::size_t sourcesOnHost() {
        return sound().GetHostObject()->getComponents<runtime::AudioSource>().size();
    }
    // Goes through the clip cache, so asking for a length also loads the clip and counts in loads.
    float lengthOf(const char* name) {
        return sound().mgrClip.Get(std::string("Sound/") + name)->length();
    }
};

TEST_F(SoundFixture, WithSoundOffNothingPlaysAndNoSourceIsTaken) {
    MgrSetting::Instance().Sound(false);
    const std::size_t before = sourcesOnHost();
    EXPECT_EQ(sound().PlaySound(SoundClipNames::SOUND_CLIP_BUTTON), nullptr);
    EXPECT_EQ(sound().PlaySound(SoundClipNames::SOUND_CLIP_BUTTON, true), nullptr);
    EXPECT_EQ(sourcesOnHost(), before);
    EXPECT_TRUE(sound().listPlayingAS.empty());
    // The switch is tested before the clip is looked up, so a muted game does not even load the
    // file.
    EXPECT_TRUE(loads.empty());
    MgrSetting::Instance().Sound(true);
    EXPECT_NE(sound().PlaySound(SoundClipNames::SOUND_CLIP_BUTTON), nullptr);
}

TEST_F(SoundFixture, AGuardedClipDoesNotStartAgainWhileItStillSounds) {
    const float length = lengthOf(SoundClipNames::SOUND_CLIP_WIN);
    // The test plays again halfway through the clip, which needs a clip long enough for that
    // moment to lie well inside it.
    ASSERT_GT(length, 0.5f);
    ASSERT_NE(sound().PlaySound(SoundClipNames::SOUND_CLIP_WIN, true), nullptr);
    const double first = h.time().time();
    // Read while the first source is still playing. The refused attempt takes a source and gives
    // it back, which is why the free count ends one higher.
    const std::size_t freeBefore = sound().mgrAS.FreeCount();
    h.stepSeconds(length / 2);
    EXPECT_EQ(sound().PlaySound(SoundClipNames::SOUND_CLIP_WIN, true), nullptr);
    // The source it took is back in the pool.
    EXPECT_EQ(sound().mgrAS.FreeCount(), freeBefore + 1);
    // Another clip is not held back by it.
    EXPECT_NE(sound().PlaySound(SoundClipNames::SOUND_CLIP_HINT, true), nullptr);
    while (h.time().time() - first < length + 0.1) h.step();
    // The guard lapses once the clip's length has passed since its first start; the extra 0.1
    // second keeps the check clear of the boundary.
    EXPECT_NE(sound().PlaySound(SoundClipNames::SOUND_CLIP_WIN, true), nullptr);
}

TEST_F(SoundFixture, UnguardedPlaysInQuickSuccessionAllPlay) {
    ASSERT_NE(sound().PlaySound(SoundClipNames::SOUND_CLIP_WIN, true), nullptr);
    std::vector<runtime::AudioSource*> sources;
    // No frame is stepped between these plays, so nothing returns to the pool: one guarded and
    // four unguarded plays leave five tracked sources, fed by a single load.
    for (int i = 0; i < 4; ++i) sources.push_back(sound().PlaySound(SoundClipNames::SOUND_CLIP_WIN));
    for (runtime::AudioSource* s : sources) EXPECT_NE(s, nullptr);
    EXPECT_EQ(sound().listPlayingAS.size(), 5u);
    EXPECT_EQ(loads["Sound/sound_won"], 1);
}

TEST_F(SoundFixture, AtTimeScaleZeroTheGuardRefusesTheSameInstantOnly) {
    ASSERT_NE(sound().PlaySound(SoundClipNames::SOUND_CLIP_HINT, true), nullptr);
    h.time().setTimeScale(0.0);
    // A frame passes but game time stands still at scale zero, so the second play falls on the
    // same instant as the first and is refused.
    h.step();
    EXPECT_EQ(sound().PlaySound(SoundClipNames::SOUND_CLIP_HINT, true), nullptr);
    h.time().setTimeScale(1.0);
    ASSERT_NE(sound().PlaySound(SoundClipNames::SOUND_CLIP_GETCUP, true), nullptr);
    // This frame runs at normal scale and moves game time past the start of the clip. With time
    // then stopped, the guard lets the clip start again although its length has not passed.
    h.step();
    h.time().setTimeScale(0.0);
    EXPECT_NE(sound().PlaySound(SoundClipNames::SOUND_CLIP_GETCUP, true), nullptr);
}

TEST_F(SoundFixture, TheSixthIdleSourceIsDestroyed) {
    std::vector<runtime::AudioSource*> sources;
    // All six are taken before one is released, so the pool has to hand out six different sources.
    for (int i = 0; i < 6; ++i) sources.push_back(sound().mgrAS.Get());
    for (runtime::AudioSource* s : sources) sound().mgrAS.Release(s);
    // The pool keeps five idle sources. The first five releases fill it, and the sixth source is
    // destroyed instead of being stored.
    EXPECT_EQ(sound().mgrAS.FreeCount(), 5u);
    EXPECT_TRUE(sources.back()->destroyPending());
    for (int i = 0; i < 5; ++i) EXPECT_TRUE(sources[static_cast<std::size_t>(i)]->mute());
    // Taken again: loop and mute off, the first freed first.
    runtime::AudioSource* again = sound().mgrAS.Get();
    EXPECT_EQ(again, sources.front());
    EXPECT_FALSE(again->mute());
    EXPECT_FALSE(again->loop());
}

TEST_F(SoundFixture, QuietSourcesGoBackAtTheNextTick) {
    // A name that resolves to nothing plays nothing, is tracked, and is returned at the tick.
    runtime::AudioSource* s = sound().PlaySound("no_such_clip");
    // A missing clip still yields a source, unlike the null returned when sound is off or the
    // guard refuses.
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(sound().listPlayingAS.size(), 1u);
    // A quarter of a second is enough for the manager's tick to find the source silent and move it
    // from the playing list to the pool.
    h.stepSeconds(0.25);
    EXPECT_TRUE(sound().listPlayingAS.empty());
    EXPECT_EQ(sound().mgrAS.FreeCount(), 1u);
    // The empty clip stays cached: no second look-up.
    sound().PlaySound("no_such_clip");
    EXPECT_EQ(loads["Sound/no_such_clip"], 1);
    EXPECT_TRUE(sound().mgrClip.Holds("Sound/no_such_clip"));
}

TEST_F(SoundFixture, ConcurrentLoadsOfOnePathShareOneLoad) {
    std::vector<std::pair<int, runtime::AudioClip*>> heard;
    sound().mgrClip.LoadAsync("Sound/sound_switch", [&heard](ClipPtr c) { heard.emplace_back(1, c.get()); });
    sound().mgrClip.LoadAsync("Sound/sound_switch", [&heard](ClipPtr c) { heard.emplace_back(2, c.get()); });
    // Neither callback runs inside LoadAsync when the clip is not cached yet. Both wait for the
    // shared load and are then answered in call order.
    EXPECT_TRUE(heard.empty());
    h.step(2);
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_EQ(heard[0].first, 1);
    EXPECT_EQ(heard[1].first, 2);
    ASSERT_NE(heard[0].second, nullptr);
    EXPECT_EQ(heard[0].second, heard[1].second);
    EXPECT_EQ(loads["Sound/sound_switch"], 1);
    // Cached now: answered at once.
    bool now = false;
    // No frame is stepped before the check, so the callback must run before LoadAsync returns.
    sound().mgrClip.LoadAsync("Sound/sound_switch", [&now](ClipPtr c) { now = c != nullptr; });
    EXPECT_TRUE(now);
    // A failed load is not cached by the asynchronous path, and hands out an empty clip.
    ClipPtr missing;
    bool called = false;
    // This differs from the lookup behind PlaySound, which does cache an empty clip. Here a later
    // request for the same path would try to load it again.
    sound().mgrClip.LoadAsync("Sound/nothing", [&](ClipPtr c) {
        called = true;
        missing = c;
    });
    h.step(2);
    EXPECT_TRUE(called);
    EXPECT_EQ(missing, nullptr);
    EXPECT_FALSE(sound().mgrClip.Holds("Sound/nothing"));
}

TEST_F(SoundFixture, DelayedPlayWaitsItsGameTime) {
    sound().PlaySoundDelayed(SoundClipNames::SOUND_CLIP_GETCUP, 0.05f);
    EXPECT_TRUE(sound().listPlayingAS.empty());
    // 0.1 second exceeds the delay of 0.05. The load count then shows that the play took place.
    h.stepSeconds(0.1);
    EXPECT_EQ(loads["Sound/sound_getcup"], 1);
}

TEST_F(SoundFixture, MusicFadesInToTheSetVolumeAndOutToSilence) {
    // Set before the music starts, because this is the level the fade climbs to.
    sound().Volume(0.8f);
    sound().PlayMusic("Sound/sound_won");
    h.step(2);
    Sound::BackgroundAudioSource* music = sound().backMusicAS();
    ASSERT_NE(music, nullptr);
    ASSERT_NE(music->au()->clip(), nullptr);
    EXPECT_TRUE(music->au()->loop());
    // The fade is over within 3.2 seconds, in both directions. On the way out the clip is also
    // taken off the source once silence is reached.
    h.stepSeconds(3.2);
    EXPECT_FLOAT_EQ(music->au()->volume(), 0.8f);
    sound().StopMusic();
    h.stepSeconds(3.2);
    EXPECT_FLOAT_EQ(music->au()->volume(), 0.0f);
    EXPECT_EQ(music->au()->clip(), nullptr);
    // Out-of-range volumes are clamped: 2.0 becomes 1.0.
    sound().SetMusicVolume(2.0f);
    EXPECT_FLOAT_EQ(music->au()->volume(), 1.0f);
    sound().MuteMusic(true);
    EXPECT_TRUE(music->au()->mute());
}

TEST_F(SoundFixture, EveryNamedClipShipsShortAndAudible) {
    for (const std::string& name : SoundClipNames::AllClipNames()) {
        ClipPtr clip = sound().mgrClip.Get(SoundClipNames::SOUND_CLIP_ROOT_PATH + name);
        ASSERT_NE(clip, nullptr) << name;
        EXPECT_GT(clip->length(), 0.05f) << name;
        EXPECT_LT(clip->length(), 2.0f) << name;
        const Mix_Chunk* chunk = clip->chunk();
        int loudest = 0;
        // The buffer is read as signed 16-bit samples while alen counts bytes, hence the division
        // by two. The peak can reach about 32768, so the bound of 8000 asks for roughly a quarter
        // of full scale.
        const auto* samples = reinterpret_cast<const Sint16*>(chunk->abuf);
        for (Uint32 i = 0; i < chunk->alen / 2; ++i) loudest = std::max(loudest, std::abs(static_cast<int>(samples[i])));
        EXPECT_GT(loudest, 8000) << name;
    }
    // The streamed message is evaluated only if the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(h.errors().empty()) << h.errors().front();
}

}  // namespace
}  // namespace sudoku
