/*
 * Generates short WAV files in a temporary folder and plays them through the shared audio device,
 * first directly and then through an AudioSource component on an engine object. The library turns
 * a path into a clip, the device plays the clip on a channel, and the component drives this from
 * its object's active state. Library and device outlive each test, so the resource folder and the
 * master volume are put back afterwards.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "runtime/audio/AudioClip.h"
#include "runtime/audio/AudioDevice.h"
#include "runtime/log/Log.h"
#include "tests/support/ErrorLog.h"
#include "tests/support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using runtime::AudioDevice;
using runtime::AudioLibrary;

// Writes the value's bytes in the machine's own order, which matches the little-endian fields of a
// WAV file on little-endian machines.
template <typename T>
void put(std::ofstream& out, T value) {
    out.write(reinterpret_cast<const char*>(&value), sizeof(T));
}

// 16-bit mono PCM of a quiet square wave.
void writeWav(const fs::path& file, int sampleRate, float seconds) {
    fs::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary);
    // 22050 Hz for 0.5 s gives 11025 samples, and at 2 bytes each 22050 data bytes.
    const std::uint32_t samples = static_cast<std::uint32_t>(sampleRate * seconds);
    const std::uint32_t dataBytes = samples * 2;
    out.write("RIFF", 4);
    // The RIFF size counts what follows this field: 4 bytes for "WAVE", 24 for the format chunk
    // and 8 for the data header make 36, plus the samples.
    put<std::uint32_t>(out, 36 + dataBytes);
    out.write("WAVEfmt ", 8);
    put<std::uint32_t>(out, 16);
    put<std::uint16_t>(out, 1);
    put<std::uint16_t>(out, 1);
    put<std::uint32_t>(out, sampleRate);
    put<std::uint32_t>(out, sampleRate * 2);
    put<std::uint16_t>(out, 2);
    put<std::uint16_t>(out, 16);
    out.write("data", 4);
    put<std::uint32_t>(out, dataBytes);
    // The sign flips every 50 samples, so one wave takes 100: about 220 Hz at a rate of 22050.
    for (std::uint32_t i = 0; i < samples; ++i) put<std::int16_t>(out, (i / 50) % 2 ? 2000 : -2000);
}

// Points the shared library at a folder of the test's own. The destructor restores the shipped
// folder even when a failed assertion leaves the test early.
struct Sounds {
    testsupport::TempDir dir;
    Sounds() { AudioLibrary::instance().setResourceDir(dir.path().string()); }
    ~Sounds() { AudioLibrary::instance().setResourceDir(SUDOKU_RESOURCE_DIR); }
};

TEST(Audio, ClipsLoadByPathAndPlayUntilStopped) {
    Sounds res;
    writeWav(res.dir / "Sounds/click.wav", 22050, 0.5f);
    ASSERT_TRUE(AudioDevice::instance().open());
    auto clip = AudioLibrary::instance().load("Sounds/click");
    ASSERT_TRUE(clip);
    EXPECT_NEAR(clip->length(), 0.5f, 0.02f);  // converted to the device's rate, same length
    int channel = AudioDevice::instance().play(*clip, -1, 0.5f);
    ASSERT_GE(channel, 0);
    EXPECT_TRUE(AudioDevice::instance().isPlaying(channel, *clip));
    // The master volume reaches the mixer at once, for what plays now too.
    AudioDevice::instance().setMasterVolume(0.5f);
    // Passing -1 asks SDL_mixer for the volume without changing it, so the check reads the mixer's
    // real state.
    EXPECT_EQ(Mix_MasterVolume(-1), MIX_MAX_VOLUME / 2);
    AudioDevice::instance().setMasterVolume(1.0f);
    EXPECT_EQ(Mix_MasterVolume(-1), MIX_MAX_VOLUME);
    AudioDevice::instance().stop(channel);
    EXPECT_FALSE(AudioDevice::instance().isPlaying(channel, *clip));
}

TEST(Audio, MissingOrCorruptSoundsGiveNoClipAndALoggedError) {
    Sounds res;
    std::ofstream(res.dir / "noise.wav") << "not a sound at all";
    struct Case {
        const char* path;
        const char* mention;
    };
    const Case cases[] = {{"noise", "noise"}, {"Sounds/absent", "absent"}, {"../x", "not inside"}};
    for (const Case& c : cases) {
        // A new log for each case, so the single expected line belongs to this path.
        testsupport::ErrorLog log;
        EXPECT_FALSE(AudioLibrary::instance().load(c.path)) << c.path;
        ASSERT_EQ(log.lines().size(), 1u) << c.path;
        EXPECT_NE(log.lines()[0].find(c.mention), std::string::npos) << log.lines()[0];
    }
}

}  // namespace

#include "runtime/audio/AudioSource.h"
#include "runtime/core/Engine.h"

namespace {

TEST(AudioSource, PlaysLoopsMutesAndStopsWithItsObject) {
    Sounds res;
    writeWav(res.dir / "Sounds/music.wav", 22050, 0.5f);
    // Declared after the sounds folder and so destroyed before it: the engine's objects go first,
    // then the library changes folder.
    runtime::Engine engine;
    runtime::GameObject* obj = engine.scene().createObject("Music");
    auto* source = obj->addComponent<runtime::AudioSource>();
    source->setClip("Sounds/music");
    ASSERT_TRUE(source->clip());
    // The clip lasts half a second; looping keeps it from ending by itself between two checks.
    source->setLoop(true);
    EXPECT_FALSE(source->isPlaying());
    source->play();
    EXPECT_TRUE(source->isPlaying());
    source->setMute(true);
    EXPECT_TRUE(source->isPlaying());  // muted is still playing
    source->stop();
    EXPECT_FALSE(source->isPlaying());

    source->play();
    // Nobody calls stop() here: switching the object off must silence its source.
    obj->setActive(false);
    EXPECT_FALSE(source->isPlaying());

    // Play on awake starts when the object first becomes active.
    runtime::GameObject* later = engine.scene().createObject("Later");
    // Inactive before the component is added, so the clip and the play-on-awake flag are set
    // before the first activation.
    later->setActive(false);
    auto* auto_ = later->addComponent<runtime::AudioSource>();
    auto_->setClip(source->clip());
    auto_->setLoop(true);
    auto_->setPlayOnAwake(true);
    EXPECT_FALSE(auto_->isPlaying());
    later->setActive(true);
    EXPECT_TRUE(auto_->isPlaying());
    later->destroyImmediate();
}

}  // namespace
