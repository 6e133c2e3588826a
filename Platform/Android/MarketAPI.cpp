/*
 * Connects the game's store features to the shell's store channel, mostly by forwarding to the JNI
 * functions. initMarket has to run first: it fetches the market type, loads the login choices and
 * selects the market settings, all by that number. Later calls read the stored type and choices. A
 * purchase is completed here from game data before it is handed over.
 */
#include "Platform/Android/MarketAPI.h"

#include "Engine/Dictionary.h"
#include "Engine/FileUtils.h"
#include "Engine/Log.h"
#include "Engine/PropertyList.h"
#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/GeneralClass/GameRecordModule.h"
#include "GameFramework/GameClass/GeneralClass/LanguageManage.h"
#include "GameFramework/GameClass/Modules/VIP/CMoreMoneyDataManage.h"
#include "GameFramework/GamePlatform/MarketConfigData.h"
#include "Platform/Android/JniCallJava.h"

namespace {
MarketAPI* s_instance = nullptr;
}

MarketAPI* MarketAPI::GetSharedInstance() {
    // Created on first use without a lock, so first calls from two threads at once are not
    // provided for.
    if (!s_instance) s_instance = new MarketAPI();
    return s_instance;
}

void MarketAPI::DestroyInstance() {
    delete s_instance;
    s_instance = nullptr;
}

MarketAPI::~MarketAPI() {
    if (m_loginChoices) m_loginChoices->release();
}

void MarketAPI::initMarket() {
    initMarket_JNI();
    // Stored before anything below uses it; the number picks both the login choices and the
    // settings.
    m_marketType = getMarketType_JNI();
    engine::log("-------marketType-------- = %d", m_marketType);
    engine::log("1111111111");

    const std::string relative = LanguageManage::SharedIntance()->localLanguageChangePlistPath("LoginType.plist");
    engine::log("2222222222");
    const std::string path = engine::FileUtils::shared()->fullPathForFilename(relative);
    engine::log("market path = %s", path.c_str());
    engine::Dictionary* choices = engine::dictionaryWithContentsOfFile(path);
    // Gives back the dictionary of an earlier launch, so a repeated initMarket holds just one.
    if (m_loginChoices) m_loginChoices->release();
    // An unreadable file leaves an empty dictionary instead of null, so later lookups simply find
    // no entry. The retain below is matched by the release in the destructor or in the next
    // launch.
    m_loginChoices = choices ? choices->copy() : engine::Dictionary::create();
    m_loginChoices->retain();

    engine::log("market Type = %s", std::to_string(m_marketType).c_str());
    MarketConfigData::GetSharedInstance()->initConfigData(m_marketType);
}

engine::Dictionary* MarketAPI::getMarketShowLoginType() {
    // The plist is keyed by the decimal text of the number, so type 509 looks up "509".
    const std::string key = std::to_string(m_marketType);
    engine::log("market Type = %s", key.c_str());
    return m_loginChoices ? m_loginChoices->get<engine::Dictionary>(key) : nullptr;
}

void MarketAPI::openLoginInterface(int loginType) {
    openLoginInterface_JNI(loginType);
}

void MarketAPI::rechargeMoney(int rechargeId, int payType) {
    const int serverId = GameRecordModule::SharedIntance()->GetLastLoginServerID();
    GeneralDataManage* hub = GeneralDataManage::GetIntance();
    float price = 0, amount = 0;
    if (CMoreMoneyDataManage* money = hub->GetMoreMoneyDataManage()) {
        // Null entries are skipped and the search stops at the first matching id. Without a match
        // the purchase still goes to the shell, with price and amount 0.
        for (const auto& entry : money->GetRechargeInfoList()) {
            if (entry.second && entry.second->id == rechargeId) {
                price = entry.second->price;
                amount = entry.second->amount;
                break;
            }
        }
    }
    marketGotoRecharge_JNI(rechargeId, serverId, hub->GetPlayID(), price, amount, payType);
}

void MarketAPI::facebookShareAPI(const std::string& text) {
    facebookShare(text.c_str());
}

void MarketAPI::openMarketCenter() {
    openMarketCenter_JNI();
}
