// The beast details screen's tests: the pet widgets' session with three beasts A, B and C held (best first in
// that order: levels 30, 20 and 10 of one kind), the frames the screen and its tabs name, and the screen opened
// as the pet buildings open it (create, initWithData, added under tag 84 at z 2).
#pragma once

#include <string>
#include <vector>

#include "Engine/NodeDump.h"
#include "Engine/Object.h"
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
                                 "petEquipBG.png"})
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

    static std::vector<std::string> sentNames() { return testing_support::sentCommandNames(); }

    CPetData* a = nullptr;
    CPetData* b = nullptr;
    CPetData* c = nullptr;
};

} // namespace pet_details
