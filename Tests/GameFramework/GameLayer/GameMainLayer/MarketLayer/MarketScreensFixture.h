// The market screens' tests: the building screens' session with the player (501) at (100, 100), three action
// points, alliance levels 1 and 2 that allow 3 and 2 trade cities, the market's rows (1006, 0, L) with P = 40 at
// levels 1 and 2 and P = 500 at level 3, a market of level 2 on site 7, the frames the rows and tick boxes name,
// and the alliance stand-in seeded with a record, with none, or left to be asked for.
#pragma once

#include <string>
#include <vector>

#include "Engine/LabelTTF.h"
#include "Engine/SpriteFrame.h"
#include "Engine/SpriteFrameCache.h"
#include "GameFramework/GameClass/DataManage/BuildKey.h"
#include "GameFramework/GameClass/DataManage/CSubDataProperty.h"
#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/DataManage/LocalDataManage.h"
#include "GameFramework/GameClass/Modules/Alliance/CAllianceInfoDataManage.h"
#include "GameFramework/GameClass/Modules/City/CCPlayerSceneData.h"
#include "GameFramework/GameClass/Modules/Lord/CGamePlayerInfoManage.h"
#include "GameFramework/GameClass/Modules/Lord/CLordDataManage.h"
#include "GameFramework/GameClass/Modules/Storage/BusinessInfo.h"
#include "GameFramework/GameClass/Modules/Storage/CBusinessData.h"
#include "GameFramework/GameLayer/GameMainLayer/MarketLayer/MarketLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/CCLabelTTFAutoResize.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuItemButton.h"
#include "GameFramework/GameLayer/GeneralLayer/UILayerTag.h"
#include "Tests/Support/CityScreenSession.h"

namespace market_testing {

inline std::string titleOf(CCMenuItemButton* button) {
    auto* label = button ? dynamic_cast<engine::LabelTTF*>(button->getTitle()) : nullptr;
    return label ? label->getString() : "";
}

inline std::string textOf(CCLabelTTFAutoResize* label) {
    return label ? label->getString() : "<none>";
}

class MarketScreensTest : public testing_support::CityScreenSession {
protected:
    void SetUp() override {
        CityScreenSession::SetUp();
        enter();
        hub->SetPlayID(kPlayer);
        for (const char* frame : {"exp_line.png", "dobu_select.png", "dobu_select1.png"}) {
            engine::SpriteFrame* made = engine::SpriteFrame::createWithTexture(nullptr, engine::Rect(0, 0, 20, 20));
            engine::SpriteFrameCache::shared()->addSpriteFrame(made, frame);
        }
        ALevelDataStr one;
        one.AllianceLevel = 1;
        one.TradeCityNum = 3;
        ALevelDataStr two;
        two.AllianceLevel = 2;
        two.TradeCityNum = 2;
        LocalDataManage::GetIntance()->configALevelData({one, two});
        for (const auto& [level, p] : std::vector<std::pair<int, float>>{{1, 40}, {2, 40}, {3, 500}}) {
            auto* key = new BuildKey(); // the store keeps it
            key->id = 1006;
            key->level = level;
            LocalDataManage::GetIntance()->AddProperty(key, {{5209, p}});
        }
        marketRecord = build(7, 1006, 2);
        profile(kPlayer, "Me", 100, 100);
        setPoints(3);
        trade = hub->GetPlayBusinessDataPointer();
    }

    static void profile(int id, const char* name, int x, int y) {
        PlayerInfo info;
        info.playerID = id;
        info.mName = name;
        info.cellX = x;
        info.cellY = y;
        info.camp = 1;
        GeneralDataManage::GetIntance()->GetPlayerInfoDataPointer()->AddPlayInfo(&info);
    }
    void setPoints(double points) { hub->GetLordDataManagePointer()->SetPlayerProperty(OperateType_Set, 5309, points); }
    // The player's alliance as the cache holds it (id 0: none).
    static void alliance(unsigned int aid, int level, unsigned int head, std::vector<unsigned int> managers,
                         std::vector<unsigned int> members) {
        AllianceInfo info;
        info.mAID = aid;
        info.mLevel = level;
        info.mHeadPID = head;
        info.mManagerIDs = managers;
        info.mMemberIDs = members;
        CAllianceInfoDataManage::GetIntance()->SetAInfo(info);
    }
    // A run under way with that many seconds left, as the snapshot hands it over.
    void runUnderWay(std::vector<int> ids, int seconds) {
        auto* run = new BusinessInfo();
        run->cityCount = static_cast<int>(ids.size());
        run->stops = ids;
        run->startTime = kGameTimeText;
        run->duration = seconds;
        trade->AddNewBusinessInfo(run);
    }
    MarketLayer* openMarket() { return open<MarketLayer>(kTagMarketLayer, marketRecord); }

    BuildStruct* marketRecord = nullptr;
    CBusinessData* trade = nullptr;
};

} // namespace market_testing
