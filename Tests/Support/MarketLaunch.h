// A test fixture for what launch sets up around the store channel: the recording shell (JvmFixture), the game
// assets (GameAssets) and a log capture, with the launch singletons (store bridge, market settings, language
// choice, local records, model hub) forgotten before and after each test and the device language back at "en".
// `launch` runs the store bridge's launch step with the market type the recording shell reports.
#pragma once

#include <string>

#include "Tests/Support/GameAssets.h"
#include "Tests/Support/JvmFixture.h"
#include "Tests/Support/LogCapture.h"

namespace testing_support {

class MarketLaunch : public JvmFixture {
protected:
    GameAssets assets;
    LogCapture log;

    void SetUp() override;
    void TearDown() override;
    static void forget();
    // The shell reports `market`; the device language and the stored language choice are set first.
    void launch(int market, const std::string& deviceLanguage = "en", const std::string& choice = "");
};

} // namespace testing_support
