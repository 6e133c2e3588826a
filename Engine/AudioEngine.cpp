/*
 * Tracks whether music counts as playing and passes each request to record(), which drops it
 * unless recording is on. The music calls then update m_music and m_musicPlaying.
 */
#include "Engine/AudioEngine.h"

namespace engine {

AudioEngine* AudioEngine::shared() {
    static AudioEngine instance;
    return &instance;
}

void AudioEngine::setRecording(bool on) {
    m_recording = on;
    // Swapping with an empty vector also gives up the storage, which clear() would normally keep.
    if (!on) std::vector<Record>().swap(m_calls);
}

void AudioEngine::playEffect(const std::string& path, bool loop) {
    record(Call::PlayEffect, path, loop);
}

void AudioEngine::preloadEffect(const std::string& path) {
    record(Call::PreloadEffect, path);
}

void AudioEngine::preloadBackgroundMusic(const std::string& path) {
    record(Call::PreloadBackgroundMusic, path);
}

void AudioEngine::playBackgroundMusic(const std::string& path, bool loop) {
    record(Call::PlayBackgroundMusic, path, loop);
    m_music = path;
    m_musicPlaying = true;
}

void AudioEngine::pauseBackgroundMusic() {
    record(Call::PauseBackgroundMusic);
    m_musicPlaying = false;
}

void AudioEngine::resumeBackgroundMusic() {
    record(Call::ResumeBackgroundMusic);
    // Resuming works only while a path is remembered: it does after a pause, but not after a stop,
    // which clears the path.
    m_musicPlaying = !m_music.empty();
}

void AudioEngine::stopBackgroundMusic() {
    record(Call::StopBackgroundMusic);
    m_music.clear();
    m_musicPlaying = false;
}

} // namespace engine
