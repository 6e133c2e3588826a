// What the client remembers between runs, in three property lists of the writable directory: the game
// settings ("GameSetting.plist"), the logins per login type and server ("LoginInfoSet.plist") and the last
// server list ("ServerList.plist"). Each is first copied from "LocalPlist_General/" when it is not there yet
// (never overwriting the player's file); a file that cannot be read is kept aside ("GameSetting.plist.unreadable",
// one per file) and the shipped copy taken again (loadRecordFile), so damaged bytes neither turn the sound off for
// good nor are written over by the next save; a storage that takes no write reads the shipped copy as it is, which
// the next save or a later start writes; with no readable file at all it loads empty. The owners of
// the keys change the dictionaries in memory and ask for a save; SaveLoginInfoSetInfo and SaveServerListInfo
// write at once. Every "Passwd" value is kept in protected form only (ProtectPassword.h). Rendering thread only.
#pragma once

#include <string>

namespace engine {
class Dictionary;
}

class GameRecordModule {
public:
    static GameRecordModule* SharedIntance();
    static void DestoryIntance();

    // Copies (when missing) and loads the three files.
    void InitModule();

    engine::Dictionary* getGameSettings() const { return m_gameSettings; }
    void saveGameSettings();
    engine::Dictionary* getLoginInfoSet() const { return m_loginInfoSet; }
    void saveLoginInfoSet();

    // Stores the player id under login type "%d" → "%d--%s" (server id, address) → account, writing the file
    // only when the stored value changes.
    void SaveLoginInfoSetInfo(int loginType, int serverId, const std::string& address, const std::string& account,
                              int playerId);
    // The stored player id; 0 when any level is missing.
    int GetLastLoginPlayerID(int loginType, int serverId, const std::string& address, const std::string& account);

    // Keeps a copy of the dictionary (null counts as empty) and writes it.
    void SaveServerListInfo(engine::Dictionary* serverList);
    // The server id under "ID" of the game setting "LastloginInfo" (the last successful login), 0 without one.
    int GetLastLoginServerID() const;

    // The entry "server%d", or null.
    engine::Dictionary* GetServerInfoByIndex(int index) const;
    int GetServerCount() const;

private:
    GameRecordModule();
    ~GameRecordModule();
    GameRecordModule(const GameRecordModule&) = delete;
    GameRecordModule& operator=(const GameRecordModule&) = delete;

    engine::Dictionary* m_gameSettings;
    engine::Dictionary* m_loginInfoSet;
    engine::Dictionary* m_serverList;
};
