/*
 * Drives the shared AudioEngine and checks two things it keeps apart: the record of calls made to
 * it and whether background music is playing. The first test holds a SoundRecording, so calls are
 * recorded from its first line; the second starts with recording off and switches it on and off
 * itself. Both tests use the same engine object, so each one stops the music before relying on its
 * state.
 */
#include <gtest/gtest.h>

#include "Engine/AudioEngine.h"
#include "Tests/Support/SoundRecording.h"

using engine::AudioEngine;
using Call = engine::AudioEngine::Call;
using Record = engine::AudioEngine::Record;

namespace {

TEST(AudioEngine, RecordsEveryCallInOrderAndKeepsTheMusicState) {
    testing_support::SoundRecording recording;
    AudioEngine* audio = AudioEngine::shared();
    // Stopping comes before clearing because the stop is itself a recorded call; the other way
    // round it would stand first in the list compared below.
    audio->stopBackgroundMusic();
    audio->clearCalls();

    audio->preloadEffect("Sound_Android/click.ogg");
    audio->playEffect("Sound_Android/show_logo.ogg");
    EXPECT_FALSE(audio->isBackgroundMusicPlaying());
    audio->resumeBackgroundMusic();
    EXPECT_FALSE(audio->isBackgroundMusicPlaying()) << "nothing to resume before music was started";
    audio->preloadBackgroundMusic("Sound_Android/background.ogg");
    audio->playBackgroundMusic("Sound_Android/background.ogg", true);
    EXPECT_TRUE(audio->isBackgroundMusicPlaying());
    audio->pauseBackgroundMusic();
    EXPECT_FALSE(audio->isBackgroundMusicPlaying());
    audio->resumeBackgroundMusic();
    EXPECT_TRUE(audio->isBackgroundMusicPlaying());
    audio->stopBackgroundMusic();
    EXPECT_FALSE(audio->isBackgroundMusicPlaying());

    // A call is recorded even when it changes nothing, such as the first resume, made before any
    // music was started. Calls without a file name record an empty one, and the flag is true only
    // for playBackgroundMusic, which was given true.
    EXPECT_EQ(audio->calls(), (std::vector<Record>{
                                  {Call::PreloadEffect, "Sound_Android/click.ogg", false},
                                  {Call::PlayEffect, "Sound_Android/show_logo.ogg", false},
                                  {Call::ResumeBackgroundMusic, "", false},
                                  {Call::PreloadBackgroundMusic, "Sound_Android/background.ogg", false},
                                  {Call::PlayBackgroundMusic, "Sound_Android/background.ogg", true},
                                  {Call::PauseBackgroundMusic, "", false},
                                  {Call::ResumeBackgroundMusic, "", false},
                                  {Call::StopBackgroundMusic, "", false},
                              }));
    audio->clearCalls();
    EXPECT_TRUE(audio->calls().empty());
}

// A game plays a sound at every tap for as long as it runs: nothing is kept unless a test asked for the record.
TEST(AudioEngine, RecordsOnlyWhileRecordingIsOnAndForgetsTheRecordWhenSwitchedOff) {
    AudioEngine* audio = AudioEngine::shared();
    ASSERT_FALSE(audio->isRecording()) << "recording is off unless switched on";
    // The engine is shared, so music left on elsewhere would make the later check of the playing
    // state meaningless.
    audio->stopBackgroundMusic();
    for (int i = 0; i < 1000; ++i)
        audio->playEffect("Sound_Android/click.ogg");
    audio->playBackgroundMusic("Sound_Android/background.ogg", true);
    EXPECT_TRUE(audio->calls().empty());
    EXPECT_TRUE(audio->isBackgroundMusicPlaying()) << "the music's state is kept all the same";

    audio->setRecording(true);
    audio->playEffect("Sound_Android/click.ogg");
    audio->pauseBackgroundMusic();
    audio->preloadEffect("Sound_Android/sword.ogg");
    EXPECT_EQ(audio->calls(), (std::vector<Record>{
                                  {Call::PlayEffect, "Sound_Android/click.ogg", false},
                                  {Call::PauseBackgroundMusic, "", false},
                                  {Call::PreloadEffect, "Sound_Android/sword.ogg", false},
                              }));
    // Switching off drops the three records made since line of recording began, so a later
    // recording does not start with old entries.
    audio->setRecording(false);
    EXPECT_TRUE(audio->calls().empty());
    audio->playEffect("Sound_Android/click.ogg");
    EXPECT_TRUE(audio->calls().empty());
    // Leaves the shared engine without music for whatever runs next in this process.
    audio->stopBackgroundMusic();
}

} // namespace
