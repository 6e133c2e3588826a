// The chat tests: the city protocol's session with the chat module registered, the own profile in the profile
// cache, the per-language "Chat.plist" templates, the chat's word list with its delimiters, and the lines the store
// holds.
#pragma once

#include <string>
#include <vector>

#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/DataManage/LocalDataManage.h"
#include "GameFramework/GameClass/GeneralClass/CLeachKeyWord.h"
#include "GameFramework/GameClass/GeneralClass/LanguageManage.h"
#include "GameFramework/GameClass/Modules/Friend/CCPlayerChatDataManager.h"
#include "GameFramework/GameClass/Modules/Lord/CGamePlayerInfoManage.h"
#include "GameFramework/GameClass/Modules/Lord/PlayerInfo.h"
#include "Tests/GameFramework/GameClass/Modules/Storage/StorageProtocolFixture.h"

namespace chat_testing {

// One line of action 2: result 1, channel, sender, name, receiver on channel 3, text, time, the last field.
inline testing_support::BodyWriter lineBody(int channel, unsigned sender, const char* name, const char* text, int last,
                                            unsigned receiver = 0) {
    // Everything is captured by value, but name and text are pointers: the strings behind them
    // must still exist when the writer runs. Literals do; the c_str() of a temporary would not.
    return [=](CommandMessage& m) {
        m.WriteUByte(1);
        m.WriteUByte(static_cast<unsigned char>(channel));
        m.WriteUInt(sender);
        m.WriteString(name);
        if (channel == 3) m.WriteUInt(receiver);
        m.WriteString(text);
        m.WriteString("2024-01-02 03:04:05");
        // The last field changes its width with the channel: a byte on channel 1, an unsigned int
        // on channel 4 and a short elsewhere. A wrong width would shift or cut what the reader
        // takes from the end of the line.
        if (channel == 1)
            m.WriteUByte(static_cast<unsigned char>(last));
        else if (channel == 4)
            m.WriteUInt(static_cast<unsigned>(last));
        else
            m.WriteShort(static_cast<short>(last));
    };
}

// SetUp writes the templates and word lists before it enters the session, then takes the chat
// store from the hub. Tests add profiles and lines on top of that, so a derived SetUp has to call
// this one first.
class ChatTest : public storage_testing::StorageProtocolTest {
protected:
    // VIP levels 1 to 3 from 100, 200 and 400 points.
    std::vector<assetbuilder::ConfigTable> extraTables() const override {
        // Starts from the base fixture's tables and appends to them, because the storage session
        // still needs its own.
        std::vector<assetbuilder::ConfigTable> tables = StorageProtocolTest::extraTables();
        assetbuilder::ConfigTable levels("L_VIPData",
                                         "VipLevel NeedValue NextNeedValue BuildCount MoneyAdd ResouAdd PKTime "
                                         "MoseAttackTime ArmySpeed GameMoneySpeed BuildSpeed",
                                         "VipLevel");
        // NextNeedValue repeats the NeedValue of the following row, so the two must be changed
        // together: 250 points lie between 200 and 400 and mean level 2. Level 3 has 0 there, as
        // no level follows.
        levels.row({1, 100, 200, 1, 0, 0, 0, 0, 0, 0, 0});
        levels.row({2, 200, 400, 1, 0, 0, 0, 0, 0, 0, 0});
        levels.row({3, 400, 0, 1, 0, 0, 0, 0, 0, 0, 0});
        tables.push_back(levels);
        return tables;
    }
    void SetUp() override {
        StorageProtocolTest::SetUp();
        assetbuilder::PlistValue templates = assetbuilder::PlistValue::dictionary();
        const std::pair<const char*, const char*> contents[] = {
            {"100", "%s got <a onclick='ShowInfo(%s)'>[%s,%s,%s]%s</a>"},
            {"101", "%s shares %s"},
            {"106", "%s,%s,%s,%s|%s,%s,%s|%s"},
            {"108", "%s %s %s %s %s %s %s"},
            {"109", "%s"},
            {"110", "%s"},
            {"111", "%s|%s|<a onclick='ShowPetInfo(%s)'>%s,%s,%s</a>%s"},
            {"300", "[%s][%s]"},
        };
        for (const auto& c : contents)
            templates.set(c.first, testing_support::GameAssets::texts({{"content", c.second}}));
        LanguageManage* language = LanguageManage::SharedIntance();
        // The path comes from the language manager, so the file lands in the folder of the current
        // language. The base SetUp has to run earlier, since assets is used here.
        assets->write(language->localLanguageChangePlistPath("Chat.plist"), templates);
        assetbuilder::PlistValue words = assetbuilder::PlistValue::dictionary();
        words.set("PlayName", assetbuilder::PlistValue::dictionary());
        words.set("Chat", testing_support::GameAssets::texts({{"1", "darn"}}));
        assets->write(language->localLanguageChangePlistPath("LeachKeyWord.plist"), words);
        // The session's market counts whole words only, which needs the delimiter list.
        assetbuilder::PlistValue points = assetbuilder::PlistValue::array();
        for (const char* point : {" ", ",", "."})
            points.append(point);
        assets->write(language->localLanguageChangePlistPath("PointKeyWord.plist"), points);
        // The word filter is dropped and the local dictionaries are loaded again once the files
        // are written. Done earlier, or after enter(), the session could work with word lists from
        // before.
        CLeachKeyWord::DestoryIntance();
        LocalDataManage::GetIntance()->InitLocalDictionary();
        enter();
        store = hub->GetPlayChatDataManage();
    }

    // The own profile: camp, name, VIP points and whether the VIP level is shown.
    void ownProfile(int camp, const std::string& name, int vipPoints = 0, int vipShown = 0) {
        // The id is kPlayer, which makes this the player's own entry. With the defaults of 0
        // points and 0 for vipShown, a test gets a profile without VIP unless it asks for one.
        PlayerInfo info;
        info.playerID = kPlayer;
        info.camp = camp;
        info.mName = name;
        info.vipPoints = vipPoints;
        info.vipShown = vipShown;
        hub->GetPlayerInfoDataPointer()->AddPlayInfo(&info);
    }
    void profile(int id, const std::string& name) {
        PlayerInfo info;
        info.playerID = id;
        info.mName = name;
        hub->GetPlayerInfoDataPointer()->AddPlayInfo(&info);
    }
    // Returns a new object that the caller owns until it hands it on. The sender's name comes from
    // the id, so sender 90 is called "p90"; no time is set.
    static ChatData* line(int channel, unsigned int sender, const std::string& text) {
        auto* data = new ChatData();
        data->chatType = channel;
        data->senderId = sender;
        data->setSenderName("p" + std::to_string(sender));
        data->chatText = text;
        return data;
    }
    std::vector<std::string> texts(int channel) const {
        std::vector<ChatData*> lines;
        // The range from 0 to the channel's size covers all of its lines. The pointers still
        // belong to the store, so the texts are copied out and the result stays valid when the
        // store later drops lines.
        store->GetChatData(0, store->GetChatDataSize(channel), lines, channel);
        std::vector<std::string> out;
        for (const ChatData* l : lines)
            out.push_back(l->chatText);
        return out;
    }

    // Null until the end of SetUp, and borrowed from the hub: the fixture does not delete it.
    CCPlayerChatDataManager* store = nullptr;
};

} // namespace chat_testing
