/*
 * Drops and rebuilds the singletons of a game launch, so that state from one test can't reach the
 * next. SetUp and TearDown forget all five, while launch forgets only the bridge, the market
 * settings and the language choice. A test can therefore launch several times and keep its local
 * records and model hub.
 */
#include "Tests/Support/MarketLaunch.h"

#include "Engine/Device.h"
#include "Engine/UserDefault.h"
#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/GeneralClass/GameRecordModule.h"
#include "GameFramework/GameClass/GeneralClass/LanguageManage.h"
#include "GameFramework/GamePlatform/MarketConfigData.h"
#include "Platform/Android/MarketAPI.h"
#include "Tests/Support/ShellRecorder.h"

namespace testing_support {

void MarketLaunch::forget() {
    MarketAPI::DestroyInstance();
    MarketConfigData::DestroyInstance();
    LanguageManage::DestoryIntance();
    GameRecordModule::DestoryIntance();
    GeneralDataManage::DestoryIntance();
}

void MarketLaunch::SetUp() {
    JvmFixture::SetUp();
    forget();
    ShellRecorder::clear();
    engine::Device::setLanguageCode("en");
}

void MarketLaunch::TearDown() {
    forget();
    engine::Device::setLanguageCode("en");
    ShellRecorder::clear();
}

void MarketLaunch::launch(int market, const std::string& deviceLanguage, const std::string& choice) {
    MarketAPI::DestroyInstance();
    MarketConfigData::DestroyInstance();
    LanguageManage::DestoryIntance();
    ShellRecorder::clear();
    ShellRecorder::answer("getMarketType", std::to_string(market));
    engine::Device::setLanguageCode(deviceLanguage);
    // Written on every launch, default included, so a choice stored by an earlier launch doesn't
    // carry over into initMarket.
    engine::UserDefault::shared()->setStringForKey("tolvane_appLanguage_hand", choice);
    MarketAPI::GetSharedInstance()->initMarket();
}

} // namespace testing_support
