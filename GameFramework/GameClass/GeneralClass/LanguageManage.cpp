/*
 * Turns the player's choice or the device language into a directory suffix, and back into a
 * language number. The path builders go through getLastStr to languageCode, which tries the stored
 * choice, then the table, then "de". The table is read once, when the instance is made, while the
 * market type and the choice are asked again at each call.
 */
#include "GameFramework/GameClass/GeneralClass/LanguageManage.h"

#include <cstdlib>

#include "Engine/Device.h"
#include "Engine/Dictionary.h"
#include "Engine/FileUtils.h"
#include "Engine/Log.h"
#include "Engine/PropertyList.h"
#include "Engine/String.h"
#include "Engine/UserDefault.h"
#include "Platform/Android/MarketAPI.h"

namespace {

const char* const kChoiceKey = "tolvane_appLanguage_hand";
const char* const kTableFile = "LanguageType.plist";
constexpr int kMultiLanguageMarket = 519;
constexpr int kGerman = 4;
constexpr size_t kMaxCodeLength = 16;

LanguageManage* s_instance = nullptr;

bool isMultiLanguageMarket() {
    return MarketAPI::GetSharedInstance()->getMarketType() == kMultiLanguageMarket;
}

// A code that can stand in a directory name.
bool isLanguageCode(const std::string& code) {
    // A code of 16 characters still passes, one of 17 does not.
    if (code.empty() || code.size() > kMaxCodeLength) return false;
    for (char c : code) {
        // Neither "." nor "/" is let through, so a code like "../x" cannot lead a path elsewhere;
        // bytes of non-ASCII letters fail these ranges too.
        const bool ok =
            (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
        if (!ok) return false;
    }
    return true;
}

// The "language" of a table entry, or "" when the entry is missing or holds no usable code.
std::string tableCode(engine::Dictionary* table, const std::string& key) {
    engine::Dictionary* entry = table ? table->get<engine::Dictionary>(key) : nullptr;
    if (!entry) return std::string();
    const std::string code = entry->valueForKey("language")->str();
    if (isLanguageCode(code)) return code;
    engine::log("LanguageManage: entry %s of %s holds no language code; ignored", key.c_str(), kTableFile);
    return std::string();
}

} // namespace

LanguageManage::LanguageManage() : m_languageTable(nullptr) {
    if (!isMultiLanguageMarket()) return;
    const std::string path = engine::FileUtils::shared()->fullPathForFilename(kTableFile);
    m_languageTable = engine::dictionaryWithContentsOfFile(path);
    // An unreadable table becomes an empty one, so on this market the lookups find no entry and
    // languageCode falls back to "de".
    if (!m_languageTable) m_languageTable = engine::Dictionary::create();
    // Keeps the table alive for the life of the instance; the destructor's release is the
    // counterpart.
    m_languageTable->retain();
}

LanguageManage::~LanguageManage() {
    if (m_languageTable) m_languageTable->release();
}

LanguageManage* LanguageManage::SharedIntance() {
    if (!s_instance) s_instance = new LanguageManage();
    return s_instance;
}

void LanguageManage::DestoryIntance() {
    delete s_instance;
    s_instance = nullptr;
}

int LanguageManage::deviceLanguageNumber(const std::string& code) {
    // The position in this array is the number that keys the table, so a new code belongs at the
    // end. The match is exact: "pt" gives 10, but "pt-BR" gives 0.
    static const char* const kCodes[] = {"en", "zh", "fr", "it", "de", "es", "ru", "ko", "ja", "hu", "pt", "ar"};
    for (int i = 0; i < static_cast<int>(sizeof kCodes / sizeof kCodes[0]); ++i)
        if (code == kCodes[i]) return i;
    return 0;
}

std::string LanguageManage::getLanguageTpeWithHand() {
    return engine::UserDefault::shared()->getStringForKey(kChoiceKey, "");
}

void LanguageManage::SetLocalizedLanguageTypeWithHand(const std::string& code) {
    // Stored unchecked, as languageCode checks the choice whenever it reads it; storing "" goes
    // back to the device language.
    engine::UserDefault::shared()->setStringForKey(kChoiceKey, code);
}

std::string LanguageManage::languageCode() {
    const std::string chosen = getLanguageTpeWithHand();
    if (isLanguageCode(chosen)) return chosen;
    if (!chosen.empty()) engine::log("LanguageManage: the stored language choice is no language code; ignored");
    const int device = deviceLanguageNumber(engine::Device::getLanguageCode());
    // For a French device the number is 2, so the entry under "2" is asked for its code.
    const std::string code = tableCode(m_languageTable, std::to_string(device));
    return code.empty() ? "de" : code;
}

std::string LanguageManage::getLastStr() {
    return isMultiLanguageMarket() ? "_" + languageCode() : std::string();
}

std::string LanguageManage::localLanguageChangePlistPath(const std::string& name) {
    return "LocalPlist" + getLastStr() + "/" + name;
}

std::string LanguageManage::localLanguageChangeImagePath(const std::string& name) {
    return "Image_MultiLanguage" + getLastStr() + "/" + name;
}

int LanguageManage::getHandSetingLanguageType() {
    // The table is also null when the market type became 519 only after the instance was made.
    if (!isMultiLanguageMarket() || !m_languageTable) return kGerman;
    const std::string code = languageCode();
    // The reverse lookup: with "fr" in use and the entry "2" holding "fr", the result is 2.
    // Entries without a usable code give "", which never equals the code in use.
    for (const std::string& key : m_languageTable->keys())
        if (tableCode(m_languageTable, key) == code) return std::atoi(key.c_str());
    return kGerman;
}
