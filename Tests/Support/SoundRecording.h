// Switches the audio engine's record on for as long as it lives (a test fixture's member), starting empty, and
// puts the switch back as it found it afterwards, so that a test reads the sounds of its own case only.
#pragma once

#include "Engine/AudioEngine.h"

namespace testing_support {

class SoundRecording {
public:
    SoundRecording() : m_was(engine::AudioEngine::shared()->isRecording()) {
        engine::AudioEngine::shared()->clearCalls();
        engine::AudioEngine::shared()->setRecording(true);
    }
    ~SoundRecording() {
        engine::AudioEngine::shared()->clearCalls();
        engine::AudioEngine::shared()->setRecording(m_was);
    }
    SoundRecording(const SoundRecording&) = delete;
    SoundRecording& operator=(const SoundRecording&) = delete;

private:
    bool m_was;
};

} // namespace testing_support
