/*
 * Keeps three property lists in memory, the game settings, the last player of each account and the
 * server list, and writes them to the writable path. InitModule fills the slots; while a slot is
 * null its getters answer 0 or null. The two Save methods update a slot and write its whole
 * dictionary, the login one only when the player id differs, while saveGameSettings writes the
 * settings as they stand. Each slot owns one reference, taken and given back in replace.
 */
#include "GameFramework/GameClass/GeneralClass/GameRecordModule.h"

#include <cstdio>

#include "Engine/Dictionary.h"
#include "Engine/FileUtils.h"
#include "Engine/Log.h"
#include "Engine/PropertyList.h"
#include "Engine/String.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefine.h"

namespace {

const char* const kGameSettingFile = "GameSetting.plist";
const char* const kLoginInfoSetFile = "LoginInfoSet.plist";
const char* const kServerListFile = "ServerList.plist";
const char* const kAssetDirectory = "LocalPlist_General/";

GameRecordModule* s_instance = nullptr;

std::string writablePath(const char* file) {
    return engine::FileUtils::shared()->getWritablePath() + file;
}

// The player's file (copied from the asset when there is none yet, taken from it again when it can not be read, the
// unreadable one kept aside); empty when no readable file results.
engine::Dictionary* load(const char* file) {
    engine::Dictionary* dict = loadRecordFile(std::string(kAssetDirectory) + file);
    if (!dict) {
        engine::log("GameRecordModule: %s could not be read; starting empty", file);
        dict = engine::Dictionary::create();
    }
    // The reference taken here belongs to the caller and keeps the dictionary alive while the
    // other files are loaded; InitModule releases it once the slot holds one of its own.
    dict->retain();
    return dict;
}

void replace(engine::Dictionary*& slot, engine::Dictionary* value) {
    // Retain comes before release: when the value is already in the slot, the other order could
    // drop its last reference and leave a dead object there.
    if (value) value->retain();
    if (slot) slot->release();
    slot = value;
}

void save(engine::Dictionary* dict, const char* file) {
    if (dict) engine::writeDictionaryToFile(dict, writablePath(file));
}

// The dictionary under the key, made (in place of any other value) when absent.
engine::Dictionary* child(engine::Dictionary* parent, const std::string& key) {
    engine::Dictionary* found = parent->get<engine::Dictionary>(key);
    if (!found) {
        found = engine::Dictionary::create();
        parent->setObject(found, key);
    }
    return found;
}

std::string serverKey(int serverId, const std::string& address) {
    // Server 3 at address "host" gives "3--host", so the same id at another address keeps its own
    // accounts.
    return std::to_string(serverId) + "--" + address;
}

} // namespace

GameRecordModule::GameRecordModule() : m_gameSettings(nullptr), m_loginInfoSet(nullptr), m_serverList(nullptr) {}

GameRecordModule::~GameRecordModule() {
    // Gives back the references only; changes to the dictionaries that were not saved before are
    // lost here.
    replace(m_gameSettings, nullptr);
    replace(m_loginInfoSet, nullptr);
    replace(m_serverList, nullptr);
}

GameRecordModule* GameRecordModule::SharedIntance() {
    if (!s_instance) s_instance = new GameRecordModule();
    return s_instance;
}

void GameRecordModule::DestoryIntance() {
    delete s_instance;
    s_instance = nullptr;
}

void GameRecordModule::InitModule() {
    engine::Dictionary* settings = load(kGameSettingFile);
    engine::Dictionary* logins = load(kLoginInfoSetFile);
    engine::Dictionary* servers = load(kServerListFile);
    replace(m_gameSettings, settings);
    replace(m_loginInfoSet, logins);
    replace(m_serverList, servers);
    settings->release();
    logins->release();
    servers->release();
}

void GameRecordModule::saveGameSettings() {
    save(m_gameSettings, kGameSettingFile);
}

void GameRecordModule::saveLoginInfoSet() {
    save(m_loginInfoSet, kLoginInfoSetFile);
}

void GameRecordModule::SaveLoginInfoSetInfo(int loginType, int serverId, const std::string& address,
                                            const std::string& account, int playerId) {
    if (!m_loginInfoSet) replace(m_loginInfoSet, engine::Dictionary::create());
    // The levels are login type, server key and account, missing ones being made on the way: type
    // 1, server 3, address "host", account "acc" and player 42 store the text "42" under "1",
    // "3--host", "acc".
    engine::Dictionary* server = child(child(m_loginInfoSet, std::to_string(loginType)), serverKey(serverId, address));
    engine::String* stored = server->get<engine::String>(account);
    if (stored && stored->intValue() == playerId) return;
    server->setObject(engine::String::create(std::to_string(playerId)), account);
    saveLoginInfoSet();
}

int GameRecordModule::GetLastLoginPlayerID(int loginType, int serverId, const std::string& address,
                                           const std::string& account) {
    if (!m_loginInfoSet) return 0;
    // Reads with get and not child, so a lookup adds no empty levels; a gap at any level gives 0.
    engine::Dictionary* type = m_loginInfoSet->get<engine::Dictionary>(std::to_string(loginType));
    engine::Dictionary* server = type ? type->get<engine::Dictionary>(serverKey(serverId, address)) : nullptr;
    engine::String* stored = server ? server->get<engine::String>(account) : nullptr;
    return stored ? stored->intValue() : 0;
}

void GameRecordModule::SaveServerListInfo(engine::Dictionary* serverList) {
    // Null stores an empty dictionary, so the list saved before is replaced on disk as well.
    replace(m_serverList, serverList ? serverList->copy() : engine::Dictionary::create());
    save(m_serverList, kServerListFile);
}

int GameRecordModule::GetLastLoginServerID() const {
    engine::Dictionary* last = m_gameSettings ? m_gameSettings->get<engine::Dictionary>("LastloginInfo") : nullptr;
    return last ? last->valueForKey("ID")->intValue() : 0;
}

engine::Dictionary* GameRecordModule::GetServerInfoByIndex(int index) const {
    if (!m_serverList) return nullptr;
    // Index 2 asks for the key "server2"; the order of the entries in the dictionary plays no
    // part.
    return m_serverList->get<engine::Dictionary>("server" + std::to_string(index));
}

int GameRecordModule::GetServerCount() const {
    // Counts the top-level entries, whatever their keys are.
    return m_serverList ? static_cast<int>(m_serverList->count()) : 0;
}
