/*
 * Checks that effects and background music each obey their own global switch, and that both
 * switches can be restored from the saved game settings. The shared audio engine records the calls
 * it gets, and the tests compare that record with what a switch should let through. Switches and
 * record outlive a single test, so they are reset both before and after each one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/AudioEngine.h"
#include "Engine/Dictionary.h"
#include "Engine/PropertyList.h"
#include "Engine/String.h"
#include "GameFramework/GameClass/GeneralClass/GameRecordModule.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefine.h"
#include "Tests/Support/GameAssets.h"
#include "Tests/Support/LogCapture.h"
#include "Tests/Support/SoundRecording.h"

using engine::AudioEngine;
using Call = engine::AudioEngine::Call;
using testing_support::GameAssets;
using testing_support::LogCapture;

namespace {

class Sound : public ::testing::Test {
protected:
    void SetUp() override {
        audio()->clearCalls();
        isOpenSound = false;
        isOpenBGM = false;
    }
    void TearDown() override {
        isOpenSound = false;
        isOpenBGM = false;
        audio()->clearCalls();
    }
    static AudioEngine* audio() { return AudioEngine::shared(); }
    testing_support::SoundRecording soundRecording;

    // The texts of the log lines that start with "playmusic", in order.
    static std::vector<std::string> musicLines(const LogCapture& log) {
        std::vector<std::string> out;
        // Searching backwards from position 0 can match only at the start of the line, so this is
        // a prefix test that does not scan the rest.
        for (const auto& line : log.lines())
            if (line.text.rfind("playmusic", 0) == 0) out.push_back(line.text);
        return out;
    }
};

TEST_F(Sound, EffectsPlayOnlyWhileTheSoundSwitchIsOn) {
    playWAV("Sound_Android/click.ogg");
    EXPECT_TRUE(audio()->calls().empty());

    isOpenSound = true;
    playWAV("Sound_Android/click.ogg");
    ASSERT_EQ(audio()->calls().size(), 1u);
    EXPECT_EQ(audio()->calls()[0], (AudioEngine::Record{Call::PlayEffect, "Sound_Android/click.ogg", false}));

    isOpenBGM = false;
    playWAV("Sound_Android/build.ogg");
    EXPECT_EQ(audio()->calls().size(), 2u) << "the music switch does not gate effects";
    stopWAV("Sound_Android/build.ogg");
    // The count is still 2, so stopWAV adds no call to the record.
    EXPECT_EQ(audio()->calls().size(), 2u);
}

TEST_F(Sound, MusicIsGatedByItsSwitchAndLogsItsSteps) {
    LogCapture log;
    isOpenSound = true;
    // The effects switch is on here to show that it does not let music through. With the music
    // switch off, the second log line takes the place of the later steps.
    playMp3("Sound_Android/background.ogg", "mp3");
    EXPECT_TRUE(audio()->calls().empty());
    EXPECT_EQ(musicLines(log), (std::vector<std::string>{"playmusic1111", "playmusic2222"}));

    log.clear();
    isOpenBGM = true;
    playMp3("Sound_Android/background.ogg", "mp3");
    EXPECT_EQ(musicLines(log), (std::vector<std::string>{"playmusic1111", "playmusic3333", "playmusic4444"}));
    // The order matters in this comparison: the track is preloaded before it is played.
    const std::vector<AudioEngine::Record> expected = {
        {Call::PreloadBackgroundMusic, "Sound_Android/background.ogg", false},
        {Call::PlayBackgroundMusic, "Sound_Android/background.ogg", true},
    };
    EXPECT_EQ(audio()->calls(), expected);
    EXPECT_TRUE(audio()->isBackgroundMusicPlaying());

    stopBGMusic();
    EXPECT_FALSE(audio()->isBackgroundMusicPlaying());
    // Stopping the music reaches the engine as a pause, which is the last call recorded.
    EXPECT_EQ(audio()->calls().back().call, Call::PauseBackgroundMusic);
}

TEST_F(Sound, ConfirmingKeepsTheSwitchesAndCancellingRestoresThem) {
    GameAssets assets;
    GameRecordModule::DestoryIntance();
    // The record module has to be set up on this test's directory before the switches are written,
    // as they are saved in its GameSetting.plist.
    GameRecordModule::SharedIntance()->InitModule();

    isOpenBGM = false;
    writeSoundData(false);
    engine::Dictionary* saved = engine::dictionaryWithContentsOfFile(assets.writable() + "GameSetting.plist");
    ASSERT_NE(saved, nullptr);
    EXPECT_FALSE(saved->valueForKey("sound")->boolValue());
    EXPECT_FALSE(saved->valueForKey("BGMusic")->boolValue());
    // The value must be stored as a real boolean; a text or a number could also read as false in
    // the checks above.
    EXPECT_EQ(saved->valueForKey("sound")->kind(), engine::String::Kind::Boolean);

    // Both switches are set to the opposite of what was saved, so finding them false afterwards
    // can only come from reading the saved values.
    isOpenSound = true;
    isOpenBGM = true;
    readSoundData();
    EXPECT_FALSE(isOpenSound);
    EXPECT_FALSE(isOpenBGM);
    GameRecordModule::DestoryIntance();
}

} // namespace
