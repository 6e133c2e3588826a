// Sound effects and background music. Headless: nothing is played; every call is recorded in order (what
// was asked, the path as given, the loop flag) for tests to read and clear, and the music's playing state is
// kept: playing after play and resume (when music was started), not after pause and stop.
#pragma once

#include <string>
#include <vector>

namespace engine {

class AudioEngine {
public:
    enum class Call {
        PlayEffect,
        PreloadEffect,
        PreloadBackgroundMusic,
        PlayBackgroundMusic,
        PauseBackgroundMusic,
        ResumeBackgroundMusic,
        StopBackgroundMusic,
    };
    struct Record {
        Call call;
        std::string path; // empty for pause, resume and stop
        bool loop;
        bool operator==(const Record& o) const { return call == o.call && path == o.path && loop == o.loop; }
    };

    static AudioEngine* shared();

    void playEffect(const std::string& path, bool loop = false);
    void preloadEffect(const std::string& path);
    void preloadBackgroundMusic(const std::string& path);
    void playBackgroundMusic(const std::string& path, bool loop = false);
    void pauseBackgroundMusic();
    void resumeBackgroundMusic();
    void stopBackgroundMusic();
    bool isBackgroundMusicPlaying() const { return m_musicPlaying; }

    const std::vector<Record>& calls() const { return m_calls; }
    void clearCalls() { m_calls.clear(); }

private:
    AudioEngine() = default;
    void record(Call call, const std::string& path = {}, bool loop = false) { m_calls.push_back({call, path, loop}); }

    std::vector<Record> m_calls;
    std::string m_music;
    bool m_musicPlaying = false;
};

} // namespace engine
