// Sound effects and background music. Headless: nothing is played; the music's playing state is kept: playing
// after play and resume (when music was started), not after pause and stop.
//
// While recording is switched on (tests do that), every call is recorded in order (what was asked, the path as
// given, the loop flag) for the test to read and clear. Recording is off at the start and switching it off forgets
// the record, so a running game, which plays a sound at every tap, keeps nothing.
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

    void setRecording(bool on);
    bool isRecording() const { return m_recording; }
    // The calls recorded since recording was switched on or the record was last cleared.
    const std::vector<Record>& calls() const { return m_calls; }
    void clearCalls() { m_calls.clear(); }

private:
    AudioEngine() = default;
    void record(Call call, const std::string& path = {}, bool loop = false) {
        if (m_recording) m_calls.push_back({call, path, loop});
    }

    bool m_recording = false;
    std::vector<Record> m_calls;
    std::string m_music;
    bool m_musicPlaying = false;
};

} // namespace engine
