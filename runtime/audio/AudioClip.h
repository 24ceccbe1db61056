#pragma once
// A sound loaded into memory (WAV, OGG or MP3 through SDL_mixer), and the library that finds
// sounds by path: "Sounds/click" is resources/Sounds/click.ogg, .wav or .mp3.
#include <SDL_mixer.h>

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace runtime {

class AudioClip {
public:
    // Null, with a logged error, when the file is missing or not a sound.
    static std::shared_ptr<AudioClip> loadFile(const std::string& file, std::string name);
    ~AudioClip();
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    const std::string& name() const { return name_; }
    Mix_Chunk* chunk() const { return chunk_; }
    // Seconds, at the device's sample format (0 when the device is closed).
    float length() const;

private:
    AudioClip(Mix_Chunk* chunk, std::string name) : chunk_(chunk), name_(std::move(name)) {}
    Mix_Chunk* chunk_;
    std::string name_;
};

class AudioLibrary {
public:
    static AudioLibrary& instance();
    std::shared_ptr<AudioClip> load(std::string_view path);
    void setResourceDir(std::string dir);
    void clear() { clips_.clear(); }

private:
    AudioLibrary();
    std::string resourceDir_;
    std::map<std::string, std::shared_ptr<AudioClip>, std::less<>> clips_;
};

}  // namespace runtime
