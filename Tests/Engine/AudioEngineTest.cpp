#include <gtest/gtest.h>

#include "Engine/AudioEngine.h"

using engine::AudioEngine;
using Call = engine::AudioEngine::Call;
using Record = engine::AudioEngine::Record;

namespace {

TEST(AudioEngine, RecordsEveryCallInOrderAndKeepsTheMusicState) {
    AudioEngine* audio = AudioEngine::shared();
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

} // namespace
