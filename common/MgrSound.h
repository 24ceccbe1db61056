#pragma once
// The game's short sounds: a clip named by its resource name ("sound_hint", "Garden/Buy") is
// loaded once from "Sound/", played once on an idle audio source of the manager's object, and
// the source is taken back once it has gone quiet. Nothing plays while the player has sound
// off. A caller may ask that a clip not start again while an earlier play of it still sounds.
// The manager also owns a music channel, which the game itself never plays.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "play/common/SingletonHolder.h"
#include "runtime/audio/AudioClip.h"
#include "runtime/audio/AudioSource.h"
#include "runtime/core/Handle.h"

namespace sudoku {

namespace Sound {
class BackgroundAudioSource;
}

using ClipPtr = std::shared_ptr<runtime::AudioClip>;

// Idle sources, at most five kept.
class AudioSourcePool {
public:
    runtime::AudioSource* Get();
    void Release(runtime::AudioSource* source);
    std::size_t FreeCount() const { return listFreeAS.size(); }

    std::vector<runtime::Handle<runtime::AudioSource>> listFreeAS;
};

// Clips by full resource path, kept for the life of the process. A path that did not resolve
// is cached as an empty clip and not looked up again.
class AudioClipCache {
public:
    using Loader = std::function<ClipPtr(const std::string& path)>;
    // How a clip is read from the resources; tests count the reads through it.
    static inline Loader loader;

    void LoadAsync(const std::string& path, std::function<void(ClipPtr)> callback);
    ClipPtr Get(const std::string& path);
    void Unload(const std::string& path);
    bool Holds(const std::string& path) const { return dicClips.count(path) != 0; }

    std::map<std::string, ClipPtr> dicClips;

private:
    static ClipPtr Load(const std::string& path);
    // Callbacks waiting for a load under way, by path: one load per path at a time.
    std::map<std::string, std::vector<std::function<void(ClipPtr)>>> dicLoading;
};

class MgrSound : public SingletonHolder<MgrSound> {
public:
    static constexpr const char* TypeName = "MgrSound";

    void Init(std::function<void()> callback) override;
    void PreloadClips();
    // The source the clip plays on, or none (sound off, or a guarded clip still sounding).
    runtime::AudioSource* PlaySound(const std::string& name, bool cancle = false);
    void PlaySoundDelayed(const std::string& name, float delay, bool cancle = false);
    void PlayOnSource(runtime::AudioSource* source);
    void ReleaseSource(runtime::AudioSource* source);
    runtime::AudioSource* CreateSource();
    void FixedTick(double step) override;

    void PlayMusic(const std::string& path);
    void StopMusic();
    void SetMusicVolume(float v);
    bool MuteMusic() const { return _muteMusic; }
    void MuteMusic(bool on);
    bool MuteSound() const { return _muteSound; }
    void MuteSound(bool on) { _muteSound = on; }
    float Volume() const { return volume; }
    void Volume(float v) { volume = v; }

    Sound::BackgroundAudioSource* backMusicAS() const { return backMusicAS_.get(); }
    AudioSourcePool mgrAS;
    AudioClipCache mgrClip;
    std::map<std::string, double> dicClipTimer;
    std::vector<runtime::Handle<runtime::AudioSource>> listPlayingAS;

private:
    friend class SingletonHolder<MgrSound>;
    MgrSound() = default;
    const std::string& FullPath(const std::string& name);

    runtime::Handle<Sound::BackgroundAudioSource> backMusicAS_;
    std::string s;
    float volume = 1.0f;
    bool _muteMusic = false;
    bool _muteSound = false;
};

}  // namespace sudoku
