/*
 * Plays short sounds on pooled audio sources and drives one separate music channel. A sound takes
 * a source from the pool and a clip from the cache, starts, and is listed as playing; the fixed
 * tick later finds sources that went quiet and returns them to the pool. Guarded sounds also
 * record their start time, which decides whether the same clip may start again. Music clips arrive
 * through the asynchronous side of the same cache, and volume fades happen on the music channel.
 */
#include "common/MgrSound.h"

#include <algorithm>

#include "play/services/MgrSetting.h"
#include "runtime/core/Engine.h"
#include "runtime/core/GameObject.h"
#include "runtime/routine/Routine.h"
#include "ui/animation/BackgroundAudioSource.h"
#include "ui/animation/SoundClipNames.h"

namespace sudoku {
namespace {

double Now() {
    // Without an engine the clock stands at 0 and the scale at 1, so the guard arithmetic still
    // has defined inputs.
    const runtime::Engine* engine = runtime::Engine::current();
    return engine ? engine->time().time() : 0.0;
}

double TimeScale() {
    const runtime::Engine* engine = runtime::Engine::current();
    return engine ? engine->time().timeScale() : 1.0;
}

}  // namespace

// ---- AudioSourcePool ----

runtime::AudioSource* AudioSourcePool::Get() {
    // Handles whose source has been destroyed test empty; dropping them first means the front
    // entry taken below is a live one.
    std::erase_if(listFreeAS, [](const auto& source) { return !source; });
    runtime::AudioSource* source = nullptr;
    if (listFreeAS.empty()) {
        source = MgrSound::Instance().CreateSource();
    } else {
        source = listFreeAS.front().get();
        listFreeAS.erase(listFreeAS.begin());
    }
    if (!source) return nullptr;
    source->setLoop(false);
    // Undoes the mute that Release set; a pooled source would otherwise come back silent.
    source->setMute(false);
    return source;
}

void AudioSourcePool::Release(runtime::AudioSource* source) {
    if (!source) return;
    // With four idle sources the returned one becomes the fifth; with five already held, 5 > 4 and
    // it is destroyed instead.
    if (listFreeAS.size() > 4) {
        source->destroy();
        return;
    }
    source->stop();
    source->setClip(ClipPtr());
    source->setMute(true);
    listFreeAS.emplace_back(source);
}

// ---- AudioClipCache ----

ClipPtr AudioClipCache::Load(const std::string& path) {
    return loader ? loader(path) : runtime::AudioLibrary::instance().load(path);
}

namespace {

runtime::Routine LoadRoutine(std::function<void()> load) {
    // Loads finish in a later frame, as the engine's asynchronous loads do.
    co_await runtime::nextFrame();
    load();
}

}  // namespace

// A cached clip is delivered at once, before this call returns; otherwise the callback waits for
// the routine. Callers must cope with both orders. Requests for a path already loading join its
// waiting list instead of starting a second load.
void AudioClipCache::LoadAsync(const std::string& path, std::function<void(ClipPtr)> callback) {
    if (auto it = dicClips.find(path); it != dicClips.end()) {
        if (callback) callback(it->second);
        return;
    }
    if (auto it = dicLoading.find(path); it != dicLoading.end()) {
        it->second.push_back(std::move(callback));
        return;
    }
    dicLoading[path].push_back(std::move(callback));
    SingletonBase::StartRoutine(LoadRoutine([this, path] {
        ClipPtr clip = Load(path);
        // A failed load is not stored here, so a later request tries again, but the waiting
        // callbacks still run and receive an empty clip.
        if (clip) dicClips[path] = clip;
        // The waiting list is moved out and its entry erased before any callback runs, so a
        // callback may request the same path again without altering the list being walked.
        auto waiting = std::move(dicLoading[path]);
        dicLoading.erase(path);
        for (auto& callback : waiting)
            if (callback) callback(clip);
    }));
}

// Loads on the spot when the path is not cached, even if an asynchronous load of it is pending. An
// empty result is stored too, so it counts as cached from then on.
ClipPtr AudioClipCache::Get(const std::string& path) {
    if (auto it = dicClips.find(path); it != dicClips.end()) return it->second;
    ClipPtr clip = Load(path);
    dicClips[path] = clip;
    return clip;
}

void AudioClipCache::Unload(const std::string& path) {
    if (path.empty()) return;
    dicClips.erase(path);
}

// ---- MgrSound ----

void MgrSound::Init(std::function<void()> callback) {
    SingletonBase::Init(std::move(callback));
    if (runtime::GameObject* host = GetHostObject()) {
        // Made only once, so a repeated Init reuses the same music channel.
        if (!backMusicAS_) backMusicAS_ = runtime::Handle<Sound::BackgroundAudioSource>(
                               host->addComponent<Sound::BackgroundAudioSource>());
        backMusicAS_->Init();
    }
    PreloadClips();
    initing = false;
    inited = true;
}

void MgrSound::PreloadClips() {
    for (const std::string& name : SoundClipNames::ARRAY_PRELOAD_SOUND_CLIP_PATHS())
        mgrClip.LoadAsync(SoundClipNames::SOUND_CLIP_ROOT_PATH + name, nullptr);
}

// The result refers to a shared buffer that the next call overwrites; copy it if it must last, as
// PlaySound does.
const std::string& MgrSound::FullPath(const std::string& name) {
    s.assign(SoundClipNames::SOUND_CLIP_ROOT_PATH);
    s.append(name);
    return s;
}

runtime::AudioSource* MgrSound::PlaySound(const std::string& name, bool cancle) {
    if (!MgrSetting::Instance().Sound()) return nullptr;
    const std::string path = FullPath(name);
    runtime::AudioSource* source = mgrAS.Get();
    if (!source) return nullptr;
    ClipPtr clip = mgrClip.Get(path);
    // The mute flag is applied when a sound starts; changing it later does not reach sources
    // already playing.
    source->setMute(_muteSound);
    source->setClip(clip);
    if (!cancle) {
        PlayOnSource(source);
        return source;
    }
    const double now = Now();
    // Only guarded plays write this timer, so an unguarded play of the same clip never holds back
    // a guarded one.
    auto last = dicClipTimer.find(path);
    if (last == dicClipTimer.end()) {
        PlayOnSource(source);
        dicClipTimer[path] = now;
        return source;
    }
    // Real seconds since the last guarded play, less the clip's length. At time scale 0 this is
    // undefined for a play at the same instant (refused) and infinite for an earlier one (plays).
    const double length = clip ? clip->length() : 0.0;
    // For a 2-second clip last started at 10 with scale 1, a call at 11.5 gives 1.5 - 2 = -0.5 and
    // is refused; at 12 it gives 0 and plays.
    const double left = (now - last->second) / TimeScale() - length;
    if (left >= 0.0) {
        PlayOnSource(source);
        last->second = now;
        return source;
    }
    // This source was never listed as playing, so it goes straight back to the pool.
    mgrAS.Release(source);
    return nullptr;
}

void MgrSound::PlaySoundDelayed(const std::string& name, float delay, bool cancle) {
    // The lambda captures nothing and takes its arguments by value, so the routine owns all it
    // needs after this call returns. The sound setting is checked when the delay ends, not now.
    auto routine = [](std::string clipName, float seconds, bool guard) -> runtime::Routine {
        co_await runtime::seconds(seconds);
        MgrSound::Instance().PlaySound(clipName, guard);
    };
    SingletonBase::StartRoutine(routine(name, delay, cancle));
}

void MgrSound::PlayOnSource(runtime::AudioSource* source) {
    if (!source) return;
    // Each handed-out source plays one clip, so its own channel is the one-shot.
    source->play();
    // A source listed twice would be released twice and end up in the pool twice, letting two
    // sounds share it.
    const bool tracked = std::any_of(listPlayingAS.begin(), listPlayingAS.end(),
                                     [source](const auto& playing) { return playing.get() == source; });
    if (!tracked) listPlayingAS.emplace_back(source);
}

void MgrSound::ReleaseSource(runtime::AudioSource* source) {
    std::erase_if(listPlayingAS, [source](const auto& playing) { return playing.get() == source; });
    mgrAS.Release(source);
}

runtime::AudioSource* MgrSound::CreateSource() {
    runtime::GameObject* host = GetHostObject();
    return host ? host->addComponent<runtime::AudioSource>() : nullptr;
}

void MgrSound::FixedTick(double) {
    std::erase_if(listPlayingAS, [](const auto& playing) { return !playing; });
    // Quiet sources are collected first because ReleaseSource erases from the list being walked.
    std::vector<runtime::AudioSource*> quiet;
    for (const auto& playing : listPlayingAS)
        if (!playing->isPlaying()) quiet.push_back(playing.get());
    for (runtime::AudioSource* source : quiet) ReleaseSource(source);
}

void MgrSound::PlayMusic(const std::string& path) {
    mgrClip.LoadAsync(path, [](ClipPtr clip) {
        if (!clip) return;
        MgrSound& sound = MgrSound::Instance();
        if (Sound::BackgroundAudioSource* music = sound.backMusicAS()) {
            music->Play(clip);
            // Fades to the volume stored at the moment the clip arrives, so a change made during
            // loading counts.
            music->DoVolume(sound.volume, SoundClipNames::MUSIC_GRADIENT_TIME, nullptr);
        }
    });
}

void MgrSound::StopMusic() {
    if (Sound::BackgroundAudioSource* music = backMusicAS())
        music->DoVolume(0.0f, SoundClipNames::MUSIC_GRADIENT_TIME, [] {
            // Stopping waits for the fade to end, and the channel is looked up again because it
            // may be gone by then.
            if (Sound::BackgroundAudioSource* live = MgrSound::Instance().backMusicAS()) live->Stop();
        });
}

void MgrSound::SetMusicVolume(float v) {
    if (Sound::BackgroundAudioSource* music = backMusicAS())
        if (runtime::AudioSource* au = music->au()) au->setVolume(v);
    // Kept even without a music channel, so the next PlayMusic fades to it.
    volume = v;
}

void MgrSound::MuteMusic(bool on) {
    _muteMusic = on;
    if (Sound::BackgroundAudioSource* music = backMusicAS())
        if (runtime::AudioSource* au = music->au()) au->setMute(on);
}

}  // namespace sudoku
