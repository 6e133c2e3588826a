// The altar tabs' tests: the pet widgets' session (PetWidgetTest) with the summon tables (junior and middle prices
// at lord levels 1, 30 and 40; the three recruit rows, senior paid in gold with a guarantee of 10), four beast
// kinds (49001 and 49002 orange, 48002 purple, 47001 blue) with their talents and ways, two fragments (59001 makes
// 49001 from 10, 59002 makes 49002 from 5), the frames the tabs name (the synthesis animation has frames 0-7,
// frame 8 missing), the lord at level 30, 100000 silver and 1000 gold, and 10 beast slots. Answers of group
// 4132 are handed to the pet module from their wire bytes (`answer`), with beast records in its layout.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "Engine/LabelTTF.h"
#include "Framework/NetworkFramework/SocketConn/CommandMessage.h"
#include "GameFramework/GameClass/Modules/Lord/CLordDataManage.h"
#include "GameFramework/GameClass/Modules/Pet/CPetStorageManage.h"
#include "GameFramework/GameClass/Modules/Pet/PetNetModule.h"
#include "GameFramework/GameLayer/GameMainLayer/GameMainView/ccGameMainUpView.h"
#include "GameFramework/GameLayer/GameMainLayer/GameMainView/ccGameMainView.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuItemButton.h"
#include "GameFramework/GameLayer/GeneralLayer/UILayerTag.h"
#include "Platform/Android/MarketAPI.h"
#include "Tests/GameFramework/GameLayer/GameMainLayer/PetView/PetPublicConnector/PetWidgetFixture.h"
#include "Tests/Support/GameSession.h"
#include "Tests/Support/ShellRecorder.h"

namespace pet_buildings {

using testing_support::bodyOf;
using testing_support::BodyWriter;
using testing_support::sentCommands;
using testing_support::ShellRecorder;

// A beast record of the pet module's list layout: key, properties, base attributes (id, base), talents.
struct Beast {
    ObjectID key;
    std::vector<std::pair<short, float>> properties;
    std::vector<std::pair<short, int>> attributes;
    std::vector<std::pair<short, float>> talents;
};

inline void writeBeasts(CommandMessage& m, const std::vector<Beast>& beasts) {
    m.WriteShort(static_cast<short>(beasts.size()));
    for (const Beast& b : beasts) {
        m.WriteInt(b.key.GetOid());
        m.WriteInt(b.key.GetPid());
        m.WriteShort(static_cast<short>(b.properties.size()));
        for (const auto& [id, value] : b.properties) {
            m.WriteShort(id);
            m.WriteFloat(value);
        }
        m.WriteByte(static_cast<char>(b.attributes.size()));
        for (const auto& [id, base] : b.attributes) {
            m.WriteShort(id);
            m.WriteInt(base);
            m.WriteInt(0);
            m.WriteInt(0);
        }
        m.WriteByte(static_cast<char>(b.talents.size()));
        for (const auto& [id, value] : b.talents) {
            m.WriteShort(id);
            m.WriteFloat(value);
        }
        m.WriteByte(0);
    }
}

inline std::string text(const engine::Node* node) {
    const auto* label = dynamic_cast<const engine::LabelTTF*>(node);
    return label ? label->getString() : "";
}

inline std::string titleOf(const CCMenuItemButton* button) {
    return button ? text(button->getTitle()) : "";
}

class PetBuildingTest : public pet_widgets::PetWidgetTest {
protected:
    std::vector<assetbuilder::ConfigTable> extraTables() const override {
        std::vector<assetbuilder::ConfigTable> tables = PetWidgetTest::extraTables();
        assetbuilder::ConfigTable cost("L_PetRecruitCost", "Level JuniorRecruit MiddleRecruit");
        cost.row({1, 100, 300}).row({30, 1000, 3000}).row({40, 1500, 4500});
        tables.push_back(cost);
        assetbuilder::ConfigTable recruit("L_PetRecruiting", "RecruitingType Probability:text Cost:text MaxCount");
        recruit.row({0, "6,0.9,7,0.1,8,0", "0,0", 0})
            .row({1, "6,0.5,7,0.4,8,0.1", "0,0", 0})
            .row({2, "7,0.5,8,0.3,9,0.2", "0,100,6,200", 10});
        tables.push_back(recruit);
        assetbuilder::ConfigTable kinds("L_PetInfo", "PetID PetColorID ValueMin ValueMax talentValue:text GetPath:text");
        kinds.row({49001, 9, 1, 2, "40101,15,40102,5", "0,1,2"})
            .row({49002, 9, 1, 2, "", "1"})
            .row({48002, 8, 1, 2, "", "0"})
            .row({47001, 7, 1, 2, "", "2"});
        tables.push_back(kinds);
        assetbuilder::ConfigTable synthesis("L_PetSyn", "ElementID ElementCount PetID");
        synthesis.row({59001, 10, 49001}).row({59002, 5, 49002});
        tables.push_back(synthesis);
        return tables;
    }

    void SetUp() override {
        PetWidgetTest::SetUp();
        assetbuilder::PlistValue names = assetbuilder::PlistValue::dictionary();
        names.set("49001", pet_widgets::entry({{"Name", "Wolf"}, {"Describe", "A grey wolf"}}));
        names.set("49002", pet_widgets::entry({{"Name", "Bear"}}));
        names.set("48002", pet_widgets::entry({{"Name", "Boar"}}));
        names.set("47001", pet_widgets::entry({{"Name", "Hawk"}}));
        names.set("59001", pet_widgets::entry({{"Name", "Wolf shard"}}));
        names.set("59002", pet_widgets::entry({{"Name", "Bear shard"}}));
        names.set("40101", pet_widgets::entry({{"Name", "Attack"}}));
        names.set("40102", pet_widgets::entry({{"Name", "Defence"}}));
        names.set("40103", pet_widgets::entry({{"Name", "Speed"}}));
        names.set("40104", pet_widgets::entry({{"Name", "Luck"}}));
        assets->write("LocalPlist/PetDes.plist", names);
        LocalDataManage::GetIntance()->InitLocalDictionary();
        for (const char* name :
             {"border.png", "Pet_title.png", "petBlueEgg.png", "petOrgeEgg.png", "petPurpleEgg.png", "petTypeBG.png",
              "gameMoney.png", "goldMoney.png", "chat_line.png", "exp_p1.png", "exp_p2.png", "g_popupv.png",
              "petShurukuang.png", "shop_inside.png", "shop_inside_1.png", "shop_inside_2.png", "background.png"})
            pet_widgets::addFrame(name, 40, 20);
        pet_widgets::addFrame("b_progressHD.png", 104, 20);
        pet_widgets::addFrame("dwe_idle.png", 10, 10);
        for (int k = 0; k < 8; ++k) pet_widgets::addFrame("PetSyntheticAnimation" + std::to_string(k) + ".png", 80, 80);
        for (int k = 0; k < 4; ++k) pet_widgets::addFrame("PetSummonAnimation" + std::to_string(k) + ".png", 80, 80);
        LocalDataManage::GetIntance()->setLordMaxLevel(40);
        setLordLevel(30);
        set(5005, 100000);
        set(5006, 1000);
        pets->SetCurPetMaxSize(10);
        pets->SetRecruitDisCount(1);
        if (CPetStorageManage* store = pets->GetPetStorageManage()) store->SetLoaded(true);
        ShellRecorder::clear();
    }

    void TearDown() override {
        MarketAPI::DestroyInstance();
        PetWidgetTest::TearDown();
    }

    // The top bar announces a new lord level in the level-up popup, which takes every touch while it is open: the
    // bar is told of the level now and the popup is closed, so that the screens under test get the taps.
    void setLordLevel(int level) {
        hub->GetLordDataManagePointer()->SetPlayerProperty(OperateType_Set, 5301, level);
        GeneralLayerManager* screens = GeneralLayerManager::getInstance();
        if (auto* main = dynamic_cast<ccGameMainView*>(screens->GetUILayerByTag(kTagccGameMainView)))
            if (ccGameMainUpView* bar = main->getUpView()) bar->Update();
        if (engine::Node* popup = screens->GetUILayerByTag(kTagLevelUpView)) popup->removeFromParentAndCleanup(true);
    }

    // The store channel the shell reports from now on (509 is the one without the share; the market settings
    // know 0 and 509).
    static void market(int type) {
        MarketAPI::DestroyInstance();
        ShellRecorder::answer("getMarketType", std::to_string(type));
        MarketAPI::GetSharedInstance()->initMarket();
    }

    static void answer(unsigned short action, const BodyWriter& write) {
        handTo(PetNetModule::GetsharedInstance(), 4132, action, write);
    }

    // Beasts held until the count is reached (kind 47001, instances from 100).
    void fillSlots(int count) {
        for (int k = pets->GetAllPetListSize(); k < count; ++k) hold(ObjectID(47001, 100 + k));
    }

    static std::vector<std::string> shares() {
        std::vector<std::string> out;
        for (const auto& call : ShellRecorder::callsOf("sendMessageFbShare")) out.push_back(call.line);
        return out;
    }

    static void expectSent(const std::vector<std::pair<std::string, BodyWriter>>& expected) {
        const auto sent = sentCommands();
        ASSERT_EQ(sent.size(), expected.size());
        for (std::size_t k = 0; k < sent.size(); ++k) {
            EXPECT_EQ(sent[k].name(), expected[k].first);
            EXPECT_EQ(sent[k].body, bodyOf(expected[k].second)) << expected[k].first;
        }
    }
};

} // namespace pet_buildings
