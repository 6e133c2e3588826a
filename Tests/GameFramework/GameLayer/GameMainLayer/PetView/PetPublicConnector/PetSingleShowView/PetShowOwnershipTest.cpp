// Who frees the beast show panel's record, counted by the records alive: a record built for a kind is the panel's
// and is freed when another record comes and when the panel goes; a record given by the caller (the pet manager's)
// is never freed by the panel.
#include <gtest/gtest.h>

#include "Engine/Scene.h"
#include "Engine/SpriteFrame.h"
#include "Engine/SpriteFrameCache.h"
#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/DataManage/LocalDataManage.h"
#include "GameFramework/GameClass/GeneralClass/CCLocalizedString.h"
#include "GameFramework/GameClass/Modules/Pet/CPetData.h"
#include "GameFramework/GameClass/Modules/Pet/CPetManager.h"
#include "GameFramework/GameLayer/GameMainLayer/PetView/PetPublicConnector/PetSingleShowView/PetSingleShowView.h"
#include "Tests/Support/EngineDriver.h"
#include "Tests/Support/GameAssets.h"
#include "Tests/Support/LogCapture.h"

namespace {

// A record that notes its destruction.
class TrackedPet : public CPetData {
public:
    // The flag belongs to the caller and must outlive the record, since the destructor writes
    // through the pointer.
    TrackedPet(const ObjectID& key, bool* gone) : CPetData(key), m_gone(gone) {}
    ~TrackedPet() override { *m_gone = true; }

private:
    bool* m_gone;
};

class PetShowOwnership : public ::testing::Test {
protected:
    // Singletons left by an earlier test are dropped before the scene is built. The destructor
    // calls reset() again, and because its body runs before the members are destroyed, the
    // managers go while the driver is still alive.
    PetShowOwnership() {
        reset();
        // The panel's images are registered by name as 30 by 30 frames without a texture.
        for (const char* name : {"empty_star36.png", "petBottom.png", "exp_trans.png", "chat_button.png",
                                 "chat_button2.png", "chat_button_gray.png"}) {
            engine::SpriteFrame* frame = engine::SpriteFrame::createWithTexture(nullptr, engine::Rect(0, 0, 30, 30));
            engine::SpriteFrameCache::shared()->addSpriteFrame(frame, name);
        }
        scene = driver.runScene();
    }
    ~PetShowOwnership() override { reset(); }
    static void reset() {
        CCLocalizedString::DestoryIntance();
        LocalDataManage::DestoryIntance();
        GeneralDataManage::DestoryIntance();
    }
    PetSingleShowView* panel() {
        PetSingleShowView* made = PetSingleShowView::createWithRect(engine::Rect(240, 160, 150, 100));
        made->setStyle(0x1010);
        scene->addChild(made);
        return made;
    }

    testing_support::LogCapture log;
    testing_support::GameAssets assets;
    testing_support::EngineDriver driver;
    engine::Scene* scene = nullptr;
};

TEST_F(PetShowOwnership, BuiltRecordsAreFreedAndGivenOnesKept) {
    PetSingleShowView* shown = panel();
    shown->setPetDateWithOID(49001);
    const CPetData* first = shown->getPetData();
    EXPECT_TRUE(shown->ownsPetData());
    // A record built from a kind alone has instance -1 in its key, which tells it from a held
    // beast such as (49006, 4).
    EXPECT_EQ(first->getPetID(), ObjectID(49001, -1));
    shown->setPetDateWithOID(49002);
    EXPECT_EQ(shown->getPetDateID(), ObjectID(49002, -1));

    bool gone = false;
    auto* given = new TrackedPet(ObjectID(49006, 4), &gone);
    // The given record replaces the built one, and the ownership flag has to turn off with it.
    // Left on, the panel would free the caller's record.
    shown->setPetDate(given);
    EXPECT_FALSE(shown->ownsPetData());
    EXPECT_EQ(shown->getPetData(), given);
    // Giving the same pointer again must not free it as if it were an old record being replaced.
    shown->setPetDate(given);
    shown->removeFromParentAndCleanup(true);
    // A frame runs before the flag is read, so a release that the engine puts off until the frame
    // ends has taken place.
    driver.frame();
    EXPECT_FALSE(gone);
    // The test still owns the record and deletes it. The flag turning true here proves that it
    // works, which gives the earlier false its meaning.
    delete given;
    EXPECT_TRUE(gone);
}

TEST_F(PetShowOwnership, APanelFreesItsBuiltRecordWhenItGoes) {
    // Counts are compared with this starting value, so records alive for other reasons do not
    // matter.
    const int before = CPetData::liveCount();
    PetSingleShowView* shown = panel();
    shown->setPetDateWithOID(48002);
    EXPECT_EQ(CPetData::liveCount(), before + 1);
    shown->setPetDateWithOID(48003);
    EXPECT_EQ(CPetData::liveCount(), before + 1) << "the record it replaced is freed";
    shown->removeFromParentAndCleanup(true);
    driver.frame();
    EXPECT_EQ(CPetData::liveCount(), before) << "its record goes with the panel";
}

TEST_F(PetShowOwnership, TheManagersRecordStaysWithTheManager) {
    CPetManager* pets = GeneralDataManage::GetIntance()->GetPetManage();
    ASSERT_NE(pets, nullptr);
    auto* held = new CPetData(ObjectID(49006, 4));
    // The manager holds the record from here on, so the test does not delete it.
    pets->AddPet(held->getPetID(), held);
    // Taken after the held record exists, so the final count must equal it: the held record is
    // still alive and the built one is gone.
    const int before = CPetData::liveCount();
    PetSingleShowView* shown = panel();
    shown->setPetDate(held);
    // The panel goes from a given record to a built one and back. The held record must survive
    // being replaced, and the built one must be freed when the held one returns.
    shown->setPetDateWithOID(48002);
    shown->setPetDate(held);
    shown->removeFromParentAndCleanup(true);
    driver.frame();
    EXPECT_EQ(CPetData::liveCount(), before);
    EXPECT_EQ(pets->GetPet(ObjectID(49006, 4)), held) << "the manager still holds it";
    EXPECT_EQ(held->getPetID(), ObjectID(49006, 4));
}

} // namespace
