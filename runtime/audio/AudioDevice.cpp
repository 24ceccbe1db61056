/*
 * Sends clips to SDL_mixer channels and loads them by path. Both playing and loading go through
 * AudioDevice::open(), so whichever comes first opens the output. The open_ flag then guards each
 * channel call, which does nothing while the device is closed. Loaded clips are shared out of a
 * cache that remembers failures too.
 */
#include "runtime/audio/AudioDevice.h"
#include "runtime/io/DataPaths.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "runtime/log/Log.h"

namespace runtime {

namespace {
// Rounds to the nearest mixer step after clamping: with MIX_MAX_VOLUME at 128, 0.5 gives 64 and
// 1.7 gives 128.
int toMixVolume(float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }
constexpr int kChannels = 32;
}  // namespace

AudioDevice& AudioDevice::instance() {
    static AudioDevice device;
    return device;
}

bool AudioDevice::open() {
    if (open_) return true;
    auto tryOpen = [&]() {
        if (!SDL_WasInit(SDL_INIT_AUDIO)) {
            if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
            // Remembered so that close() shuts the audio subsystem down only if it was started
            // here.
            ownsSubsystem_ = true;
        }
        if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
            // Undoing our own start makes the next attempt initialise the subsystem again, which
            // is when SDL reads the driver hint.
            if (ownsSubsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
            ownsSubsystem_ = false;
            return false;
        }
        return true;
    };
    if (!tryOpen()) {
        logInfo("no sound device ({}); sounds play on the silent dummy driver", Mix_GetError());
        SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
        if (!tryOpen()) {
            logError("sound output cannot be opened: {}", Mix_GetError());
            return false;
        }
    }
    Mix_AllocateChannels(kChannels);
    // A master volume set while closed was only stored in master_, so it is applied here.
    Mix_MasterVolume(toMixVolume(master_));
    open_ = true;
    return true;
}

void AudioDevice::close() {
    if (!open_) return;
    Mix_HaltChannel(-1);
    Mix_CloseAudio();
    if (ownsSubsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    ownsSubsystem_ = false;
    open_ = false;
}

const char* AudioDevice::driver() const { return open_ ? SDL_GetCurrentAudioDriver() : ""; }

int AudioDevice::play(const AudioClip& clip, int loops, float volume) {
    if (!open() || !clip.chunk()) return -1;
    int channel = Mix_PlayChannel(-1, clip.chunk(), loops);
    if (channel < 0) {
        logError("sound {} not played: {}", clip.name(), Mix_GetError());
        return -1;
    }
    // A mixer channel keeps the volume of its previous sound, so it is set on each play.
    Mix_Volume(channel, toMixVolume(volume));
    return channel;
}

void AudioDevice::stop(int channel) {
    if (open_ && channel >= 0) Mix_HaltChannel(channel);
}

void AudioDevice::setVolume(int channel, float volume) {
    if (open_ && channel >= 0) Mix_Volume(channel, toMixVolume(volume));
}

bool AudioDevice::isPlaying(int channel, const AudioClip& clip) const {
    // Mix_GetChunk still reports the last chunk after it has ended, hence the Mix_Playing test as
    // well.
    return open_ && channel >= 0 && Mix_Playing(channel) && Mix_GetChunk(channel) == clip.chunk();
}

void AudioDevice::setMasterVolume(float volume) {
    master_ = std::clamp(volume, 0.0f, 1.0f);
    // Applies to what is playing now as well as to what plays later.
    if (open_) Mix_MasterVolume(toMixVolume(master_));
}

// ---- AudioClip ----

std::shared_ptr<AudioClip> AudioClip::loadFile(const std::string& file, std::string name) {
    // Mix_LoadWAV converts samples to the output format, so the device has to be open first.
    if (!AudioDevice::instance().open()) return nullptr;
    Mix_Chunk* chunk = Mix_LoadWAV(file.c_str());
    if (!chunk) {
        logError("sound {} cannot be read: {}", file, Mix_GetError());
        return nullptr;
    }
    return std::shared_ptr<AudioClip>(new AudioClip(chunk, std::move(name)));
}

AudioClip::~AudioClip() {
    if (chunk_ && AudioDevice::instance().isOpen()) Mix_FreeChunk(chunk_);
}

float AudioClip::length() const {
    int freq = 0, channels = 0;
    Uint16 format = 0;
    if (!chunk_ || !Mix_QuerySpec(&freq, &format, &channels) || freq <= 0 || channels <= 0) return 0.0f;
    int bytesPerSample = SDL_AUDIO_BITSIZE(format) / 8;
    // alen counts bytes: at 44100 Hz, stereo, 16-bit, 176400 bytes make one second.
    return static_cast<float>(chunk_->alen) / (static_cast<float>(freq) * channels * bytesPerSample);
}

AudioLibrary& AudioLibrary::instance() {
    static AudioLibrary library;
    return library;
}

AudioLibrary::AudioLibrary() : resourceDir_(DataPaths::defaultDataFolder().string()) {}

void AudioLibrary::setResourceDir(std::string dir) {
    resourceDir_ = std::move(dir);
    // Cached keys are relative to the old folder; clips held elsewhere live on.
    clips_.clear();
}

std::shared_ptr<AudioClip> AudioLibrary::load(std::string_view path) {
    auto it = clips_.find(path);
    if (it != clips_.end()) return it->second;
    std::string key(path);
    std::shared_ptr<AudioClip> clip;
    if (key.empty() || key.front() == '/' || key.find("..") != std::string::npos) {
        logError("sound path \"{}\" is not inside resources/", key);
    } else {
        std::error_code ec;
        bool exists = false;
        // The first existing file wins, even if it cannot be decoded. The empty ending comes last
        // and serves paths that already carry their extension.
        for (const char* ext : {".ogg", ".wav", ".mp3", ""}) {
            std::filesystem::path p = std::filesystem::path(resourceDir_) / (key + ext);
            if (std::filesystem::is_regular_file(p, ec)) {
                exists = true;
                clip = AudioClip::loadFile(p.string(), key);
                break;
            }
        }
        if (!exists) logError("sound \"{}\" not found under {}", key, resourceDir_);
    }
    // A null is stored as well, so a failed path is neither searched nor logged again until the
    // cache is cleared.
    clips_[key] = clip;
    return clip;
}

}  // namespace runtime
