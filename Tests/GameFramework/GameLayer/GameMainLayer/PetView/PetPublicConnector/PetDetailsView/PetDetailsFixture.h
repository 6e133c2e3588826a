// The beast details screen's tests: the pet widgets' session with three beasts A, B and C held (best first in
// that order: levels 30, 20 and 10 of one kind), the frames the screen and its tabs name, and the screen opened
// as the pet buildings open it (create, initWithData, added under tag 84 at z 2).
#pragma once

#include <string>
#include <tuple>
#include <vector>

#include "Engine/NodeDump.h"
#include "Engine/Object.h"
#include "GameFramework/GameClass/Modules/Pet/LocalPetDataManage.h"
#include "GameFramework/GameClass/Modules/Pet/Local_PetEquipInfo.h"
#include "GameFramework/GameClass/Modules/Pet/Local_PetEquipLevelUpInfo.h"
#include "GameFramework/GameClass/Modules/Pet/Local_PetEquipSuit.h"
#include "GameFramework/GameLayer/GameMainLayer/PetView/PetPublicConnector/PetDetailsView/PetDetailsView.h"
#include "GameFramework/GameLayer/GeneralLayer/UILayerTag.h"
#include "Tests/GameFramework/GameLayer/GameMainLayer/PetView/PetPublicConnector/PetWidgetFixture.h"
#include "Tests/Support/GameSession.h"
#include "Tests/Support/ShellRecorder.h"

namespace pet_details {

inline const ObjectID kA(49001, 1);
inline const ObjectID kB(49001, 2);
inline const ObjectID kC(49001, 3);

class PetDetailsTest : public pet_widgets::PetWidgetTest {
protected:
    void SetUp() override {
        PetWidgetTest::SetUp();
        for (const char* name : {"shop_inside.png", "shop_inside_1.png", "shop_inside_2.png", "background.png",
                                 "petEquipRoundBG.png", "petEquipLight.png", "petLock.png", "downMainBlack.png",
                                 "petEquipBG.png", "g_popupv.png", "eq_color_8.png", "petWar.png", "petGuard.png"})
            pet_widgets::addFrame(name, 60, 30);
        a = hold(kA, 30);
        b = hold(kB, 20);
        c = hold(kC, 10);
        testing_support::ShellRecorder::clear();
    }

    PetDetailsView* openDetails(const ObjectID& key) {
        PetDetailsView* details = PetDetailsView::create();
        details->initWithData(key);
        GeneralLayerManager::getInstance()->AddLayerToCurScene(details, 2, kTagPetDetailsView);
        settle();
        return details;
    }

    // Souls: 21601 raises Attack (40101) by 10, 21602 Defence (40102) by 20; level 2 adds 0 and needs beast level
    // 1, level 3 adds 5 and needs level 20. Two 21601 form the suit "Owl": Defence + 7.
    static void configureSouls() {
        LocalPetDataManage* config = LocalDataManage::GetIntance()->GetLocalPetDataManage();
        ASSERT_NE(config, nullptr);
        for (auto [id, value, attribute] : {std::tuple{21601, 10, 40101}, std::tuple{21602, 20, 40102}}) {
            Local_PetEquipInfo info;
            info.PEquipID = id;
            info.Pcolor = 6;
            info.Value = value;
            info.AttributeID = attribute;
            config->AddPetEquipInfo(info);
        }
        for (auto [level, bonus, need] : {std::tuple{2, 0, 1}, std::tuple{3, 5, 20}}) {
            Local_PetEquipLevelUpInfo row;
            row.Elv = level;
            row.Value[6] = bonus;
            row.NeedPetLevel = need;
            config->AddPetEquipLevelUpInfo(row);
        }
        Local_PetEquipSuit suit;
        suit.EquipExtraID = 49007;
        suit.PEquipID = 21601;
        suit.Pcount = 2;
        suit.AttributeID = 40102;
        suit.Value = 7;
        config->AddPetEquipSuitInfo(suit);
    }

    static std::vector<std::string> sentNames() { return testing_support::sentCommandNames(); }

    CPetData* a = nullptr;
    CPetData* b = nullptr;
    CPetData* c = nullptr;
};

} // namespace pet_details
