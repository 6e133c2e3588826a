// The war-soul hall's tests: the pet widgets' session with the war-soul level table for levels 1-15 and
// qualities 6-9 (level L: attribute +L, L stones and 1000 × L silver to go on, 50 % success, L to L + 2 stones
// back from a decomposition, beast level 10 + L needed to wear it, one material from level 3 on), the kinds
// 21601 (green, "Fang"), 21701 (blue), 21801 and 21802 (purple) and 21901 (orange) raising Attack (40101) by
// 10 at base, the success-rate items 20120-20122 with their bonus (5018) of 5, 10 and 15, the frames the hall
// names, and the store loaded. The hall is opened as the city site opens it (created, added under tag 79 at
// z 2). Answers of group 4132 are handed to the pet module from their wire bytes.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "Engine/String.h"
#include "GameFramework/GameClass/Modules/Pet/CPetStorageManage.h"
#include "GameFramework/GameClass/Modules/Pet/LocalPetDataManage.h"
#include "GameFramework/GameClass/Modules/Pet/PetNetModule.h"
#include "GameFramework/GameClass/Modules/Storage/CStorageDataManage.h"
#include "GameFramework/GameLayer/GameMainLayer/PetView/WarSouleBackpackView.h"
#include "GameFramework/GameLayer/GameMainLayer/PetView/WarSouleEnhance.h"
#include "GameFramework/GameLayer/GameMainLayer/PetView/WarSouleView.h"
#include "GameFramework/GameLayer/GeneralLayer/UILayerTag.h"
#include "Tests/GameFramework/GameLayer/GameMainLayer/PetView/PetPublicConnector/PetWidgetFixture.h"
#include "Tests/Support/GameSession.h"
#include "Tests/Support/ShellRecorder.h"

namespace warsoul_testing {

inline const ObjectID kFang3(21601, 3);
inline const ObjectID kPurple3(21801, 3);

class WarSouleTest : public pet_widgets::PetWidgetTest {
protected:
    void SetUp() override {
        PetWidgetTest::SetUp();
        for (const char* name : {"shop_inside_1.png", "shop_inside_2.png", "backbottom.png", "bk.png",
                                 "main_alliance_new.png", "emperorLightFrame.png", "chat_line.png", "Petplus.png",
                                 "recharge_Ag_4.png", "Dq_State_Done.png", "g_popupv.png", "background.png"})
            pet_widgets::addFrame(name, 50, 50);
        for (int kind : {21701, 21801, 21802, 21901})
            for (int k = 1; k <= 10; ++k) pet_widgets::addFrame(std::to_string(kind) + "_" + std::to_string(k) + ".png", 40, 40);
        assets->write("LocalPlist/ProDescribe.plist",
                      pet_widgets::PlistValue::dictionary().set("26006", pet_widgets::entry({{"Name", "Spirit stone"}})));
        LocalDataManage::GetIntance()->InitLocalDictionary();
        LocalPetDataManage* config = LocalDataManage::GetIntance()->GetLocalPetDataManage();
        ASSERT_NE(config, nullptr);
        for (int kind : {21601, 21701, 21801, 21802, 21901}) {
            Local_PetEquipInfo info;
            info.PEquipID = kind;
            info.Pcolor = kind / 100 % 10;
            info.Value = 10;
            info.AttributeID = 40101;
            config->AddPetEquipInfo(info);
        }
        for (int level = 1; level <= 15; ++level) {
            Local_PetEquipLevelUpInfo row;
            row.Elv = level;
            for (int quality = 6; quality <= 9; ++quality) {
                row.Value[quality] = level;
                row.Moneycost[quality] = 1000 * level;
                row.GoodCost[quality] = level;
                row.success[quality] = 0.5f;
                row.ResolutionCount[quality] = {{level, level + 2}};
            }
            row.NeedPetLevel = 10 + level;
            row.NeedSameColorEquip = level >= 3 ? 1 : 0;
            config->AddPetEquipLevelUpInfo(row);
        }
        for (auto [item, bonus] : {std::pair{20120, 5.0f}, std::pair{20121, 10.0f}, std::pair{20122, 15.0f}})
            LocalDataManage::GetIntance()->SetSingleKeyProperty(item, {{5018, bonus}});
        store = pets->GetPetStorageManage();
        ASSERT_NE(store, nullptr);
        store->SetLoaded(true);
        storage = hub->GetPlayStorageDataPointer();
        testing_support::ShellRecorder::clear();
    }

    WarSouleView* openHall() {
        WarSouleView* hall = WarSouleView::create();
        GeneralLayerManager::getInstance()->AddLayerToCurScene(hall, 2, kTagWarSouleView);
        settle();
        return hall;
    }
    void closeHall() {
        GeneralLayerManager::getInstance()->closeLayer(screen(kTagWarSouleView), true);
        settle();
    }
    WarSouleEnhance* openEnhance() {
        WarSouleView* hall = openHall();
        hall->switchToTabByIndex(1);
        return hall->getEnhanceView();
    }

    // A beast wearing the war souls (slot, kind, level).
    CPetData* wearing(const ObjectID& key, int level, std::vector<std::pair<int, ObjectID>> souls, int stars = 1,
                      int post = 0) {
        CPetData* beast = hold(key, level, stars, 0, post);
        beast->SetPlayerProperty(OperateType_Set, 5509, 1);
        for (const auto& [slot, soul] : souls) {
            ObjectID replaced;
            beast->AddPetEquip(slot, soul, replaced);
        }
        return beast;
    }

    static void answer(unsigned short action, const testing_support::BodyWriter& write) {
        handTo(PetNetModule::GetsharedInstance(), 4132, action, write);
    }
    static void writeShortSoul(CommandMessage& m, const ObjectID& soul) {
        m.WriteInt(soul.GetOid());
        m.WriteShort(static_cast<short>(soul.GetPid()));
    }
    static std::string stoneName() { return LocalDataManage::GetIntance()->GetGoodsName(26006); }
    // The kind and level of the grid's chosen cell.
    static ObjectID chosenIn(const PetScrollView* grid) { return grid->getCurrentSingle().info.objectId; }
    static std::string frameOf(const engine::Sprite* sprite) {
        return sprite && sprite->displayFrame() ? sprite->displayFrame()->getName() : "";
    }

    CPetStorageManage* store = nullptr;
    CStorageDataManage* storage = nullptr;
};

} // namespace warsoul_testing
