// The battle reports' tests: a city screen session with the monster army 14001 ("Wolf", level 7) configured and
// its portrait frame, the player's id 501 with no alliance, profiles added by the test, and a check that every
// battle record was freed by the end.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Sprite.h"
#include "Engine/SpriteFrame.h"
#include "Engine/SpriteFrameCache.h"
#include "Engine/TextureCache.h"
#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/Modules/Alliance/AllianceInfo.h"
#include "GameFramework/GameClass/Modules/Alliance/CAllianceInfoDataManage.h"
#include "GameFramework/GameClass/Modules/Lord/CGamePlayerInfoManage.h"
#include "GameFramework/GameClass/Modules/Lord/PlayerInfo.h"
#include "GameFramework/GameClass/Modules/Military/CBattleResult.h"
#include "Tests/Support/CityScreenSession.h"
#include "Tests/Support/MonsterArmies.h"

namespace testing_support {

class ReportSession : public CityScreenSession {
protected:
    static constexpr int kOwnId = 501;
    static constexpr int kMonster = 14001;

    std::vector<assetbuilder::ConfigTable> extraTables() const override { return {monsterArmies({{kMonster, 7}})}; }
    void SetUp() override {
        CityScreenSession::SetUp();
        writeMonsterNames(*assets, {{kMonster, "Wolf"}});
        engine::SpriteFrameCache::shared()->addSpriteFrame(
            engine::SpriteFrame::createWithTexture(nullptr, engine::Rect(0, 0, 50, 50)), "EP14001.jpg");
        // The paging arrows stand at the clipped list's edges (x -4 and 446 of a 460-wide view): a tap at an
        // arrow's centre finds it only where the arrow shows.
        for (const char* arrow : {"arr_up_2.png", "arr_down_2.png"})
            engine::SpriteFrameCache::shared()->addSpriteFrame(
                engine::SpriteFrame::createWithTexture(nullptr, engine::Rect(0, 0, 20, 40)), arrow);
        enter();
        hub->SetPlayID(kOwnId);
        CAllianceInfoDataManage::GetIntance()->SetAInfo(AllianceInfo());
    }
    void TearDown() override {
        CAllianceInfoDataManage::GetIntance()->setDelegate(nullptr);
        CityScreenSession::TearDown();
        EXPECT_EQ(CBattleResult::liveCount(), 0) << "every record freed";
    }
    void profile(int id, const char* name, int level, int icon) {
        PlayerInfo info;
        info.playerID = id;
        info.mName = name;
        info.level = level;
        info.headIcon = icon;
        hub->GetPlayerInfoDataPointer()->AddPlayInfo(&info);
    }
    // Damages the report boxes' pictures (as a broken resource package would) and forgets the loaded ones.
    void damageBoxPictures() {
        for (const char* box : {"backtop", "framenotice", "shurukuang"})
            assets->writeFile(std::string("Image_General/stretchImage/") + box + ".png", "not a picture");
        engine::TextureCache::shared()->removeAllTextures();
    }
    // The sprite frame or file a node shows ("<none>" for no sprite).
    static std::string frameOf(engine::Node* node) {
        auto* sprite = dynamic_cast<engine::Sprite*>(node);
        return sprite ? sprite->getResourceName() : "<none>";
    }
};

} // namespace testing_support
