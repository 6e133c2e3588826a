// The expedition screens' tests: the city entered (CityScreenSession) with monster armies of types 0, 1 and 2
// in "L_ArmyList" (14001 among them), lord levels whose march limit is 3, VIP levels of 5 (100 points) and 10
// minutes (500 points) off a monster march, "Monster.plist" texts (14004 has none), a three-text
// "ExpeditionType.plist", the frames the screens name, the lord's action points, troop limit and level, and
// the ways to open the window from the bottom bar and to answer the military module as the server does.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Engine/SpriteFrame.h"
#include "Engine/SpriteFrameCache.h"
#include "Framework/NetworkFramework/SocketConn/CommandMessage.h"
#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/DataManage/LocalDataManage.h"
#include "GameFramework/GameClass/Modules/Lord/CGamePlayerInfoManage.h"
#include "GameFramework/GameClass/Modules/Lord/CLordDataManage.h"
#include "GameFramework/GameClass/Modules/Lord/PlayerInfo.h"
#include "GameFramework/GameClass/Modules/Military/BarbackNetModule.h"
#include "GameFramework/GameClass/Modules/Military/CCMilitaryAffairsManager.h"
#include "GameFramework/GameClass/Modules/VIP/CVIPManager.h"
#include "GameFramework/GameClass/Modules/VIP/CVIPPlayer.h"
#include "GameFramework/GameLayer/GameMainLayer/ExpeditionLayer/ExpOptionLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/ExpeditionLayer/ExpeditionLayer.h"
#include "Engine/Scene.h"
#include "GameFramework/GameLayer/GameMainLayer/FarmLayer/CCFarmBtn.h"
#include "GameFramework/GameLayer/GeneralLayer/CCLabelTTFAutoResize.h"
#include "GameFramework/GameLayer/GeneralLayer/SelectedButton.h"
#include "GameFramework/GameLayer/GeneralLayer/UILayerTag.h"
#include "Tests/Support/CityScreenSession.h"
#include "Tests/Support/ShellRecorder.h"

namespace expedition_testing {

using testing_support::bodyOf;
using testing_support::BodyWriter;
using testing_support::SentCommand;

// Tests act through the screens' own callbacks, read what was sent from the recorded commands, and
// reply through answer(), so the module's real parsing takes part in each test. The wanted state,
// such as profile(), vip() or the remembered army, is set before the window opens if the opening
// should see it.
class ExpeditionSession : public testing_support::CityScreenSession {
protected:
    std::vector<assetbuilder::ConfigTable> extraTables() const override {
        // Each row follows the order of the column names, so 14001 is of type 0, level 1, with a
        // march of 900 seconds. The times 600 and 601 lie on both sides of the limit above which
        // the VIP bonus applies; changing them breaks the march time tests.
        assetbuilder::ConfigTable armies(
            "L_ArmyList", "armyID armyType armyLevel Time Attack Recovery armycount money exp probalility");
        armies.row({14002, 0, 3, 601, 1, 1, 1, 300, 30, 0})
            .row({14001, 0, 1, 900, 1, 1, 1, 200, 20, 0})
            .row({14003, 0, 5, 600, 1, 1, 1, 100, 10, 0})
            .row({14004, 0, 7, 700, 1, 1, 1, 100, 10, 0})
            .row({15001, 1, 10, 1200, 1, 1, 1, 5000, 500, 0})
            .row({16001, 2, 20, 3600, 1, 1, 1, 9000, 900, 0});
        assetbuilder::ConfigTable levels("L_PeopleInitData",
                                         "LevelID NextExp SingleMaxArms MaxCampaignerCount ArmsCount Activity");
        // Both levels allow 3 marches, so the limit does not depend on the lord's level.
        levels.row({1, 100, 100, 3, 1000, 10}).row({2, 200, 200, 3, 2000, 10});
        assetbuilder::ConfigTable vip("L_VIPData",
                                      "VipLevel NeedValue NextNeedValue BuildCount MoneyAdd ResouAdd PKTime "
                                      "MoseAttackTime ArmySpeed GameMoneySpeed BuildSpeed");
        // The second column is the points needed and the eighth the minutes taken off a monster
        // march. With 100 points, 900 seconds become 900 - 5 * 60 = 600.
        vip.row({1, 100, 500, 1, 0, 0, 0, 5, 0, 0, 0}).row({2, 500, 1000, 1, 0, 0, 0, 10, 0, 0, 0});
        return {armies, levels, vip};
    }

    void SetUp() override {
        CityScreenSession::SetUp();
        // Both text files have to be written before InitLocalDictionary is called, so that they
        // are there when the dictionary is loaded.
        writeMonsterTexts();
        writeTypeTexts(3);
        LocalDataManage::GetIntance()->InitLocalDictionary();
        // The frames carry a name and a size but no texture, which is enough for screens that look
        // them up by name and lay them out.
        for (const char* frame : {"shop_inside_2.png", "shop_inside_1.png", "shop_inside_2_gray.png", "backbottom.png",
                                  "login_rmp.png", "login_rmp2.png", "exp_d1.png", "exp_d2.png", "exp_p1.png",
                                  "exp_p2.png", "exp_sword.png", "exp_trans2.png"})
            addFrame(frame, 60, 20);
        enter();
        // The pointers are taken once the city is entered. The property calls and troopsAt below
        // go through them, so they must come after these lines.
        lord = hub->GetLordDataManagePointer();
        troops = hub->GetMilitaryDataPointer();
        military = BarbackNetModule::GetsharedInstance();
        military->setIntArmyID(0); // a window of an earlier test may have left its monster
        lord->SetPlayerProperty(OperateType_Set, 5301, 1);
        lord->SetPlayerProperty(OperateType_Set, 5309, 5);
        lord->SetPlayerProperty(OperateType_Set, 5212, 1000);
        troopsAt({500, 300, 0, 0, 0});
    }
    void TearDown() override {
        // The module is shared and outlives the window, so a monster chosen in this test would
        // otherwise stay remembered.
        military->setIntArmyID(0);
        CityScreenSession::TearDown();
    }

    void writeMonsterTexts() const {
        using assetbuilder::PlistValue;
        // Entries are keyed by the army ID as text. 14004 has a record in "L_ArmyList" but no
        // entry here, while an ID such as 99999 has neither, so the two ways of being unknown can
        // be tested apart.
        PlistValue monsters = PlistValue::dictionary();
        const std::pair<const char*, const char*> named[] = {
            {"14001", "Wolf"}, {"14002", "Bear"}, {"14003", "Boar"}, {"15001", "Dragon"}, {"16001", "Titan"}};
        for (const auto& entry : named)
            monsters.set(entry.first, PlistValue::dictionary()
                                          .set("Name", PlistValue::string(entry.second))
                                          .set("Describe", PlistValue::string(std::string(entry.second) + " drops")));
        assets->write("LocalPlist/Monster.plist", monsters);
    }
    void writeTypeTexts(int count) const {
        using assetbuilder::PlistValue;
        // Writes the first count texts in the order of the expedition types; count must lie
        // between 0 and 3, the size of the array.
        PlistValue texts = PlistValue::array();
        const char* all[] = {"Plunder text", "Destroy text", "Support text"};
        for (int i = 0; i < count; ++i)
            texts.append(all[i]);
        assets->write("LocalPlist/ExpeditionType.plist", texts);
    }
    static void addFrame(const std::string& name, float width, float height) {
        engine::SpriteFrame* frame = engine::SpriteFrame::createWithTexture(nullptr, engine::Rect(0, 0, width, height));
        engine::SpriteFrameCache::shared()->addSpriteFrame(frame, name);
    }

    void troopsAt(const std::vector<int>& home) {
        // The old troops are cleared first, so the call replaces them. The argument needs five
        // entries, one for each arms ID from 5102 to 5106: {500, 300, 0, 0, 0} gives 500 of 5102
        // and 300 of 5103.
        troops->ClearData();
        for (int i = 0; i < 5; ++i)
            troops->InitPlayerArms(5102 + i, home[static_cast<std::size_t>(i)], ArmsType_Home);
    }
    void vip(int points) {
        // The record is handed to the VIP manager and not touched again here. A test that goes
        // through several VIP levels clears the manager's data between them.
        CVIPPlayer* record = new CVIPPlayer();
        record->playerId = kPlayer;
        record->vipPoints = points;
        record->isVip = 1;
        hub->GetVIPDataManage()->AddVIPPlayer(record);
    }
    void profile(int id, const char* name, int x = 10, int y = 10, int protection = 0) {
        // Fills the profile cache directly. A test that waits on the profile queue calls
        // PlayerInfoDataInitComplete itself afterwards.
        PlayerInfo info;
        info.playerID = id;
        info.mName = name;
        info.cellX = x;
        info.cellY = y;
        info.cityState = protection;
        hub->GetPlayerInfoDataPointer()->AddPlayInfo(&info);
    }

    // The window as the bottom bar opens it, slid in; the requests and sounds of the opening forgotten unless
    // kept.
    ExpeditionLayer* openWindow(bool keepWhatItSent = false) {
        auto* window = ExpeditionLayer::create();
        addScreen(window, kTagExpeditionLayer);
        // The slide has to end before forget(), so that whatever was sent or played on the way in
        // is dropped as well.
        settle();
        if (!keepWhatItSent) forget();
        return window;
    }
    void forget() {
        // Clears the sent commands, the sounds and the log. The busy indicator is left as it is,
        // so tests that check busy() stop it themselves.
        testing_support::ShellRecorder::clear();
        clearSounds();
        log->clear();
    }
    // A military answer read back from its wire bytes by the module.
    void answer(unsigned short action, const BodyWriter& write = {}) {
        CommandMessage built(BarbackNetModule::kCommand);
        built.PutAction(action);
        // An answer without a body leaves write empty, and it is then not called.
        if (write) write(built);
        // Reading the message back from its own bytes gives the module a fresh message to parse
        // from the start, as after a real receive. It is freed when this function returns.
        std::unique_ptr<CommandMessage> received(CommandMessage::FromWire(built.GetCmd(), built.CmdSize()));
        military->cmdHandle(received.get());
    }
    void ratings(const std::vector<std::pair<int, int>>& rated) {
        answer(61, [&](CommandMessage& m) {
            // A count comes first, then two ints for each entry: {{14001, 3}} is written as 1,
            // 14001, 3. An empty list is still a full answer, with a count of 0.
            m.WriteShort(static_cast<short>(rated.size()));
            for (const auto& entry : rated) {
                m.WriteInt(entry.first);
                m.WriteInt(entry.second);
            }
        });
    }
    // A missing label gives a text of its own, so it cannot be mistaken for an empty one.
    static std::string text(engine::LabelTTF* label) { return label ? label->getString() : "no label"; }
    static std::vector<std::string> names(const std::vector<SentCommand>& sent) {
        std::vector<std::string> out;
        // Each name has the form command/action, such as "4110/60". Bodies are left out and
        // compared separately.
        for (const SentCommand& command : sent)
            out.push_back(command.name());
        return out;
    }

    CLordDataManage* lord = nullptr;
    CCMilitaryAffairsManager* troops = nullptr;
    BarbackNetModule* military = nullptr;
};

} // namespace expedition_testing
