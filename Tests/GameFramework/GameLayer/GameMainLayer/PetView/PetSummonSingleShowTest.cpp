// The beast show popup over its four roads (summon, item, chat link, atlas) and its three modes: the labels and
// buttons each shows, the store channel's share, the layout by lord level, and who frees the records handed in.
#include <gtest/gtest.h>

#include <string>

#include "GameFramework/GameClass/Modules/Pet/CPetData.h"
#include "GameFramework/GameLayer/GameMainLayer/PetView/PetPublicConnector/PetSingleShowView/PetSingleShowView.h"
#include "GameFramework/GameLayer/GameMainLayer/PetView/PetSummonSingleShow.h"
#include "GameFramework/GameLayer/GameMainLayer/PetView/PetSummonView.h"
#include "GameFramework/GameLayer/GeneralLayer/CCLabelTTFAutoResize.h"
#include "Tests/GameFramework/GameLayer/GameMainLayer/PetView/PetBuildingFixture.h"

namespace {

using namespace pet_buildings;

// The first number is the kind, which selects the name "Wolf", and the second tells beasts of one
// kind apart.
const ObjectID kHeld(49001, 7);

// Summon and Atlas open the popup by key through initData; Item, Chat and Owned hand it a record
// pointer through initDataWithPet. The difference decides whether there is a record to free.
enum class Road { Summon, Item, Chat, Atlas, Owned };

// A record as the chat road builds it, not held by the pet manager; it counts its deletions.
int g_freed = 0;
// Only records of this type move the counter. The beast from hold() is a plain CPetData, so a
// wrong delete of it shows up through the sanitizer and not in g_freed.
class CountedPet : public CPetData {
public:
    using CPetData::CPetData;
    ~CountedPet() override { ++g_freed; }
};

// The record is not added to the manager, so the popup that receives it must free it. Its contents
// are small on purpose of the checks: soldiers "3", a single attribute "Defence+8" and no talents.
CPetData* linkedRecord(const ObjectID& key) {
    auto* pet = new CountedPet(key);
    pet->SetPlayerProperty(OperateType_Set, 5512, 3);
    pet->SetProperty(1, 40102, 8);
    return pet;
}

class PetShow : public PetBuildingTest {
protected:
    void SetUp() override {
        PetBuildingTest::SetUp();
        // The base SetUp must have run, since hold() goes through the pet manager.
        held = hold(kHeld, 5, 2);
        held->SetPlayerProperty(OperateType_Set, 5512, 12);
        // The values follow from the id: 40101 gives 11 and 40104 gives 14. Four attributes are
        // set for a popup with three lines, so the last one has no place.
        for (int id : {40101, 40102, 40103, 40104}) held->SetProperty(1, id, id - 40090);
        // Talents are fractions: 0.05 is shown as 5% and 0.1 as 10%.
        held->initTalnetPropertyList({{40101, 0.05f}, {40102, 0.1f}});
    }

    // The popup as the road opens it (an open one is reused).
    PetSummonSingleShow* openBy(Road road) {
        // The cast gives null when no popup is open under the tag, and only then is a new one
        // created. Pointers a test took earlier therefore stay valid when it opens another road.
        auto* popup = dynamic_cast<PetSummonSingleShow*>(screen(kTagPetSummonSingleShow));
        if (!popup) {
            popup = PetSummonSingleShow::create();
            GeneralLayerManager::getInstance()->AddLayerToCurScene(popup, 99, kTagPetSummonSingleShow);
        }
        switch (road) {
        case Road::Summon: popup->initData(kHeld, 1); break;
        case Road::Item:
            // This record belongs to the manager, so the popup may show it but must not delete it.
            popup->initDataWithPet(held, 1);
            // Mode 1 by itself shows the buttons, as the summon road does. The item and chat roads
            // take them away after the data is set.
            popup->HiddleBtn(true);
            break;
        case Road::Chat:
            // Every call builds a fresh record and gives it to the popup, so opening this road
            // twice tests the release of the first one.
            popup->initDataWithPet(linkedRecord(ObjectID(49002, 3)), 1);
            popup->HiddleBtn(true);
            break;
        // The number 0 stands for no particular beast: mode 2 shows the kind from the
        // configuration, with no record behind it.
        case Road::Atlas: popup->initData(ObjectID(49001, 0), 2); break;
        case Road::Owned: popup->initDataWithPet(linkedRecord(ObjectID(49002, 4)), 3); break;
        }
        return popup;
    }

    // The manager's record for kHeld. A beast list answer replaces that record, so this pointer
    // must not be read after one.
    CPetData* held = nullptr;
};

TEST_F(PetShow, EachRoadShowsItsLabelsAndButtonsOnEitherStoreChannel) {
    // Summon appears a second time right after Atlas, so everything the atlas mode hid has to come
    // back in the reused popup. Owned shares its init call with Item and Chat but keeps its
    // buttons, because HiddleBtn is not called.
    const struct {
        Road road;
        int mode;
        bool buttons;
        bool record; // the record labels, else the kind's description and ways
    } roads[] = {
        {Road::Summon, 1, true, true}, {Road::Item, 1, false, true},  {Road::Chat, 1, false, true},
        {Road::Atlas, 2, false, false}, {Road::Summon, 1, true, true}, {Road::Owned, 3, true, true},
    };
    // Counted before any popup exists, so each road must leave exactly one more child in the
    // scene.
    const unsigned int screens = scene()->getChildrenCount();
    for (int channel : {509, 0}) {
        // The session starts on channel 509, so only the other channel has to be switched to.
        if (channel != 509) market(channel);
        for (const auto& r : roads) {
            SCOPED_TRACE(std::to_string(channel) + " road " + std::to_string(static_cast<int>(r.road)));
            PetSummonSingleShow* popup = openBy(r.road);
            EXPECT_EQ(scene()->getChildrenCount(), screens + 1) << "every road reuses the open popup";
            EXPECT_EQ(popup->GetShowStyle(), r.mode);
            EXPECT_EQ(popup->getSummonButton()->isVisible(), r.buttons);
            EXPECT_EQ(popup->getShareButton()->isVisible(), r.buttons && channel != 509);
            // Without the share button the continue button moves from x 130 to x 205. The share
            // button keeps its own place even while hidden.
            EXPECT_EQ(popup->getSummonButton()->getPosition(),
                      channel == 509 ? engine::Point(205, 70) : engine::Point(130, 70));
            EXPECT_EQ(popup->getShareButton()->getPosition(), engine::Point(285, 70));
            EXPECT_EQ(popup->getAttributeHeading()->isVisible(), r.record);
            EXPECT_EQ(popup->getTroopsHeading()->isVisible(), r.record);
            EXPECT_EQ(popup->getTroopsLabel()->isVisible(), r.record);
            EXPECT_EQ(popup->getDescriptionHeading()->isVisible(), !r.record);
            EXPECT_EQ(popup->getDescriptionLabel()->isVisible(), !r.record);
            EXPECT_EQ(popup->getWaysHeading()->isVisible(), !r.record);
            EXPECT_EQ(popup->getWaysLabel()->isVisible(), !r.record);
            EXPECT_FLOAT_EQ(popup->getTalentHeading()->getPosition().y, r.record ? 83.75f : 80);
            EXPECT_EQ(popup->getPanel()->getStyle(), r.record ? 0x10011 : 0x110);
        }
        // The popup goes before the channel changes, so the next round builds a new one under the
        // new channel.
        screen(kTagPetSummonSingleShow)->removeFromParentAndCleanup(true);
    }
}

TEST_F(PetShow, ARecordShowsThreeAttributesItsSoldiersAndEveryTalent) {
    PetSummonSingleShow* popup = openBy(Road::Summon);
    EXPECT_EQ(popup->GetPetData(), held);
    // The values come from SetUp: 40101 - 40090 = 11, then 12 and 13. The fourth attribute, 14, is
    // not shown.
    EXPECT_EQ(popup->getAttributeLine(0)->getString(), "Attack+11");
    EXPECT_EQ(popup->getAttributeLine(1)->getString(), "Defence+12");
    EXPECT_EQ(popup->getAttributeLine(2)->getString(), "Speed+13");
    for (int k = 0; k < 3; ++k) EXPECT_TRUE(popup->getAttributeLine(k)->isVisible()) << k;
    EXPECT_EQ(popup->getTroopsLabel()->getString(), "12");
    // Three spaces follow each talent, the last one too, so the expected text ends in blanks.
    EXPECT_EQ(popup->getTalentLabel()->getString(), "Attack+5%   Defence+10%   ");
    EXPECT_EQ(popup->getPanel()->getPetData(), held);

    // A chat record with one attribute: the other lines hide.
    openBy(Road::Chat);
    EXPECT_EQ(popup->getAttributeLine(0)->getString(), "Defence+8");
    EXPECT_FALSE(popup->getAttributeLine(1)->isVisible());
    EXPECT_EQ(popup->getTalentLabel()->getString(), "");
    EXPECT_EQ(popup->getTroopsLabel()->getString(), "3");
}

TEST_F(PetShow, AKindShowsItsConfiguredTalentsDescriptionAndWays) {
    PetSummonSingleShow* popup = openBy(Road::Atlas);
    EXPECT_EQ(popup->GetPetData(), nullptr);
    // The popup was given the number 0, but the panel holds the kind with the number -1.
    EXPECT_EQ(popup->getPanel()->getPetDateID(), ObjectID(49001, -1));
    // The configured talents are written differently from a record's: a space before the plus sign
    // and nothing between two talents.
    EXPECT_EQ(popup->getTalentLabel()->getString(), "Attack +15%Defence +5%");
    EXPECT_EQ(popup->getDescriptionLabel()->getString(), "A grey wolf");
    EXPECT_EQ(popup->getWaysLabel()->getString(), "召唤,天空城碎片掉落,遗迹碎片掉落");
}

TEST_F(PetShow, AKeyNobodyHoldsShowsThePanelAndTheLabelsEmpty) {
    // The popup is first filled with the wolf, so any label that the unknown key fails to clear
    // would still show the wolf's text.
    PetSummonSingleShow* popup = openBy(Road::Summon);
    popup->initData(ObjectID(49002, 999), 1);
    EXPECT_EQ(popup->GetPetData(), nullptr);
    // Mode 1 keeps the panel visible without a record; it is its contents that are empty.
    EXPECT_TRUE(popup->getPanel()->isVisible());
    EXPECT_EQ(popup->getPanel()->getPetData(), nullptr);
    for (int k = 0; k < 3; ++k) EXPECT_FALSE(popup->getAttributeLine(k)->isVisible()) << k;
    EXPECT_EQ(popup->getTroopsLabel()->getString(), "");
    EXPECT_EQ(popup->getTalentLabel()->getString(), "");
    EXPECT_EQ(popup->getPanel()->getNameLabel()->getString(), "");
}

// The manager's record handed in by the item road, then replaced by the beast list's answer while the popup is
// open: the popup reads the record the manager holds now.
TEST_F(PetShow, AHandedRecordOfTheManagerIsReadFromTheManagerAfterTheListAnswer) {
    PetSummonSingleShow* popup = openBy(Road::Item);
    // The answer carries the same key with level 9 and neither attributes nor talents, which
    // replaces the level 5 record the popup was given.
    answer(34, [](CommandMessage& m) {
        writeBeasts(m, {{kHeld, {{5501, 9}}, {}, {}}});
        m.WriteByte(0);
    });
    // The record is asked for again here. The pointer handed in earlier belongs to the replaced
    // record, so held is not touched from this point on.
    const CPetData* shown = popup->GetPetData();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->propertyOf(5501), 9) << "the new record's level";
    EXPECT_FALSE(popup->OwnsPetData());
}

TEST_F(PetShow, AHandedRecordFitsThePanelToTheLordLevel) {
    // Levels 33 and 34 lie on the two sides of the step. From 34 on the panel is 20 higher and the
    // labels sit 20 lower, so the attribute heading goes from 125 to 105. The final return to 33
    // shows that the shift is undone and does not add up in the reused popup.
    const struct {
        int level;
        float height, drop;
    } cases[] = {{33, 105, 0}, {34, 125, 20}, {60, 125, 20}, {33, 105, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        // The level is set before the record is handed in, so that the layout made for that record
        // sees it.
        setLordLevel(c.level);
        PetSummonSingleShow* popup = openBy(Road::Item);
        EXPECT_EQ(popup->getPanel()->getContentSize(), engine::Size(280, c.height));
        EXPECT_FLOAT_EQ(popup->getAttributeHeading()->getPosition().y, 125 - c.drop);
        EXPECT_FLOAT_EQ(popup->getAttributeLine(1)->getPosition().y, 111.25f - c.drop);
        EXPECT_FLOAT_EQ(popup->getTroopsLabel()->getPosition().y, 97.5f - c.drop);
        EXPECT_FLOAT_EQ(popup->getTalentLabel()->getPosition().y, 83.75f - c.drop);
        EXPECT_EQ(popup->getPanel()->getPosition(), engine::Point(240, 230));
    }
}

// Records handed in are freed once (a second delete of the manager's record is reported by the sanitizer).
TEST_F(PetShow, HandedRecordsAreFreedByExactlyOneOwner) {
    // The counter is global and popups of earlier tests have raised it, so it starts again from
    // zero.
    g_freed = 0;
    PetSummonSingleShow* popup = openBy(Road::Chat);
    EXPECT_TRUE(popup->OwnsPetData());
    openBy(Road::Chat);
    EXPECT_EQ(g_freed, 1) << "the first link's record goes with the second link";
    // Moving from an owned record to the manager's frees the owned one and ends the ownership.
    openBy(Road::Item);
    EXPECT_EQ(g_freed, 2);
    EXPECT_FALSE(popup->OwnsPetData());
    EXPECT_EQ(popup->GetPetData(), held);
    // The manager's record is handed in twice and then replaced by an owned one. None of these
    // steps may free it, and the count stays at 2 until the initData below.
    openBy(Road::Item);
    openBy(Road::Owned);
    EXPECT_TRUE(popup->OwnsPetData());
    popup->initData(kHeld, 1);
    EXPECT_EQ(g_freed, 3) << "initData lets the owned record go";
    EXPECT_FALSE(popup->OwnsPetData());
    openBy(Road::Item);
    // Switching from the manager's record to a bare kind must drop only the pointer.
    popup->initData(ObjectID(49001, 0), 2);
    EXPECT_EQ(pets->GetPet(kHeld), held) << "the manager's record lives on";
    openBy(Road::Owned);
    popup->removeFromParentAndCleanup(true);
    // A frame has to pass before the removed popup is really destroyed; until then its record is
    // alive and the count would still be 3.
    driver->frame();
    EXPECT_EQ(g_freed, 4) << "the popup frees its own record";
    // Reading the beast once more touches its memory, so a release anywhere above would be
    // reported here.
    EXPECT_EQ(held->getPetID(), kHeld);
}

TEST_F(PetShow, ContinueAsksTheSummonTabAndShareHandsTheTemplateToTheShell) {
    // The share button is shown on this channel but not on 509.
    market(0);
    PetSummonSingleShow* popup = openBy(Road::Summon);
    popup->pressBtnSummoning();
    EXPECT_TRUE(sentCommands().empty()) << "no summon tab set";

    PetSummonView* tab = PetSummonView::create();
    scene()->addChild(tab, 2);
    popup->setSummonView(tab);
    popup->pressBtnSummoning();
    // The popup sends nothing itself; it asks the tab to repeat its level, which is 0 on a tab
    // that has not summoned yet.
    expectSent({{"4132/1", [](CommandMessage& m) { m.WriteInt(0); }}});

    // Sounds made before the share would otherwise be part of the exact list compared below.
    clearSounds();
    popup->pressBtnShare();
    EXPECT_EQ(shares(), (std::vector<std::string>{
                            "sendMessageFbShare(\"#塔维克# 我在《塔维克》中召唤了一只超强战兽Wolf,你有比它更强的吗?\")"}));
    EXPECT_EQ(sounds(), (std::vector<std::string>{"Sound_Android/click.ogg"}));
    tab->removeFromParentAndCleanup(true);
    driver->frame(); // the pool lets the tab go
    // The popup outlives the tab here, so its pointer has to be null by now or a later press would
    // use freed memory.
    EXPECT_EQ(popup->getSummonView(), nullptr);
}

TEST_F(PetShow, ThePopupIsModalAndItsCloseButtonRemovesIt) {
    PetSummonSingleShow* popup = openBy(Road::Summon);
    settle();
    EXPECT_EQ(swallowingPriority(popup), "-128");
    popup->closeButtonPressed();
    // The popup is looked up by its tag, because the old pointer may no longer be used once it has
    // closed itself.
    EXPECT_EQ(screen(kTagPetSummonSingleShow), nullptr);
}

} // namespace
