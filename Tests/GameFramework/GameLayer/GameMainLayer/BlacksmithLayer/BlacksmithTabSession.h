// The blacksmith tabs' tests: a city session with the equipment, gem and strengthening rows the tabs read, the
// frames they name, a lord of level 30, the tab under test added to the scene, and the requests read back by
// their bytes.
#pragma once

#include <string>
#include <vector>

#include "Engine/Array.h"
#include "Engine/MenuItemSprite.h"
#include "Engine/Sprite.h"
#include "Engine/SpriteFrame.h"
#include "Engine/SpriteFrameCache.h"
#include "Framework/NetworkFramework/SocketConn/CommandMessage.h"
#include "GameFramework/GameClass/DataManage/BuildKey.h"
#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/DataManage/LocalDataManage.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineImages.h"
#include "GameFramework/GameClass/Modules/Lord/CLordDataManage.h"
#include "GameFramework/GameClass/Modules/Storage/CEquipInfo.h"
#include "GameFramework/GameClass/Modules/Storage/CStorageDataManage.h"
#include "GameFramework/GameLayer/GameMainLayer/BlacksmithLayer/BKScrollLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/BlacksmithLayer/BKSingleGoods.h"
#include "GameFramework/GameLayer/GeneralLayer/CustomAlertLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/GeneralLayerManager.h"
#include "Tests/Support/CityScreenSession.h"
#include "Tests/Support/ShellRecorder.h"

namespace blacksmith_tabs {

using testing_support::bodyOf;
using testing_support::SentCommand;

inline void addFrame(const std::string& name, float width, float height) {
    engine::SpriteFrame* frame = engine::SpriteFrame::createWithTexture(nullptr, engine::Rect(0, 0, width, height));
    engine::SpriteFrameCache::shared()->addSpriteFrame(frame, name);
}

// The frame name a sprite or a button's normal image shows.
inline std::string frameOf(engine::Node* node) {
    if (auto* button = dynamic_cast<engine::MenuItemSprite*>(node)) node = button->getNormalImage();
    auto* sprite = dynamic_cast<engine::Sprite*>(node);
    return sprite ? sprite->getResourceName() : std::string();
}

// The first child of the node that is a T, null when none.
template <class T> T* childOf(engine::Node* node) {
    engine::Array* children = node ? node->getChildren() : nullptr;
    if (!children) return nullptr;
    for (unsigned int i = 0; i < children->count(); ++i)
        if (T* found = children->at<T>(i)) return found;
    return nullptr;
}

class BlacksmithTabSession : public testing_support::CityScreenSession {
protected:
    void SetUp() override {
        CityScreenSession::SetUp();
        enter();
        config = LocalDataManage::GetIntance();
        storage = hub->GetPlayStorageDataPointer();
        lord = hub->GetLordDataManagePointer();
        for (const char* name :
             {"goods_bg.png", "eq_color_6.png", "eq_color_7.png", "eq_color_8.png", "eq_color_9.png",
              "emperorLightFrame.png", "button.png", "button2.png", "exp_p1.png", "exp_p2.png", "exp_d1.png",
              "exp_d2.png", "exp_trans.png", "gem_back.png", "g_popupv.png", "backbottom.png", "exp_line.png"})
            addFrame(name, 46, 46);
        // The window's tab buttons.
        addFrame("shop_inside_1.png", 70, 24);
        addFrame("shop_inside_2.png", 70, 24);
        for (int id : {21011, 21021, 21031, 21041, 21012, 21024, 21147, 20113, 20114, 20115, 24120, 24104, 24110, 24111,
                       24121, 24122, 24123, 26010, 5005})
            addFrame(std::to_string(id) + ".png", 40, 40);
        // The pictures of 8101, 8201, 9301 and 9101, 7401, 7501 and 6601: pieces of qualities 6, 7 and 9 share
        // the pictures of their kind.
        for (const char* picture :
             {"eq_8101.png", "eq_8201.png", "eq_8301.png", "eq_401.png", "eq_501.png", "eq_601.png"})
            addFrame(picture, 50, 50);
        lord->SetPlayerProperty(OperateType_Set, 5301, 30);
        lord->SetPlayerStringProperty(5314, "Aldric");
        equipmentRows();
        gemRows();
        testing_support::ShellRecorder::clear();
    }

    // The names of 26010 and of the purple helmet 8101, written before the configuration loads.
    void addNames(assetbuilder::PlistValue& names) const override {
        CityScreenSession::addNames(names);
        using assetbuilder::PlistValue;
        assets->write("LocalPlist/ProDescribe.plist",
                      PlistValue::dictionary().set(
                          "26010", PlistValue::dictionary().set("Name", "stone").set("Describe", "Breaks pieces")));
        assets->write("LocalPlist/EquipDescribe.plist",
                      PlistValue::dictionary().set("8101", PlistValue::dictionary().set("Name", "Helm")));
    }
    // Pieces in qualities 6 to 9: attack, defence, intelligence, stamina, silver 5005, own material 5225, level
    // 5219.
    void equipmentRows() {
        for (int id : {6601, 7401, 7501, 8101, 8201, 9101, 9301})
            config->SetSingleKeyProperty(id, {{5304, 100},
                                              {5305, 50},
                                              {5306, 20},
                                              {5307, 10},
                                              {5005, 1000},
                                              {5225, 24131},
                                              {5219, id == 7501 ? 20.0f : 45.0f}});
    }
    // Gems (21xKL) raise 5304 to 5307 by kind, 10 per level; runes the same.
    void gemRows() {
        for (int rune = 0; rune <= 1; ++rune)
            for (int kind = 1; kind <= 4; ++kind)
                for (int level = 1; level <= 7; ++level) {
                    const int id = 21000 + rune * 100 + kind * 10 + level;
                    config->SetSingleKeyProperty(
                        id, {{5015, 5303.0f + static_cast<float>(kind)}, {5018, 10.0f * static_cast<float>(level)}});
                }
    }
    static BuildKey* key(int id, int sub, int level) {
        auto* made = new BuildKey();
        made->id = id;
        made->subKey = sub;
        made->level = level;
        return made;
    }
    // One strengthening row: factor 5221 (hundredths), silver 5222 (hundredths), base rate 5223 (hundredths) and
    // the material list.
    void strengtheningRow(int quality, int level, float factor, float silver, float rate, const std::string& list) {
        config->AddProperty(key(5220, quality, level), {{5221, factor}, {5222, silver}, {5223, rate}});
        config->AddLimitProperty(key(5220, quality, level), {{5224, list}});
    }
    template <class Tab> Tab* addTab() {
        Tab* tab = Tab::create();
        GeneralLayerManager::getInstance()->AddLayerToCurScene(tab, 2, 6);
        return tab;
    }
    static std::vector<SentCommand> sent() { return testing_support::sentCommands(); }
    // A piece in the backpack with gems by position.
    CEquipInfo* bagPiece(int id, int level, std::initializer_list<std::pair<int, int>> gems = {}) {
        auto* piece = new CEquipInfo(id, level);
        for (const auto& gem : gems)
            piece->AddGem(gem.first, gem.second);
        storage->AddEquipFromNPC(piece);
        return piece;
    }
    // The body of an equipment description as the storage protocol writes it.
    static void describe(CommandMessage& body, int id, int level, std::initializer_list<std::pair<int, int>> gems) {
        body.WriteInt(id);
        body.WriteUByte(static_cast<unsigned char>(level));
        body.WriteUByte(static_cast<unsigned char>(gems.size()));
        for (const auto& gem : gems) {
            body.WriteUByte(static_cast<unsigned char>(gem.first));
            body.WriteShort(static_cast<short>(gem.second));
        }
    }
    // The smithy standing on site 9 of the city (built at level 3 when none stands there), as the window is opened
    // for it.
    BuildStruct* smithy() {
        BuildStruct* standing = city->GetCityBuildInfo(0, 9);
        return standing && standing->buildId == 1009 ? standing : build(9, 1009, 3);
    }
    // Fills the backpack to its last place.
    void fillStorage() { storage->setExStorageCount(storage->getAllStorageCount() - 500); }

    LocalDataManage* config = nullptr;
    CStorageDataManage* storage = nullptr;
    CLordDataManage* lord = nullptr;
};

} // namespace blacksmith_tabs
