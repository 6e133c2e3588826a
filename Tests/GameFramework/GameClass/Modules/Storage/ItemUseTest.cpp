// Item use through the storage protocol (group 4112) against the real socket manager: the client-side dispatch of
// each kind of item with what it sends or opens, the replacement question, spying, the use answers by effect kind
// and their failures, the batch use, and chests and gift packs with what they grant and show.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Array.h"
#include "Engine/AudioEngine.h"
#include "Engine/Scene.h"
#include "GameFramework/GameClass/DataManage/BuildKey.h"
#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/Modules/Lord/CGamePlayerInfoManage.h"
#include "GameFramework/GameClass/Modules/Lord/CLordDataManage.h"
#include "GameFramework/GameClass/Modules/Lord/CPropertyTimerModule.h"
#include "GameFramework/GameClass/Modules/Military/CPlayMilitaryRelation.h"
#include "GameFramework/GameClass/Modules/Pet/CPetData.h"
#include "GameFramework/GameClass/Modules/Pet/CPetManager.h"
#include "GameFramework/GameClass/Modules/Pet/CPetStorageManage.h"
#include "GameFramework/GameClass/Modules/Storage/CEquipInfo.h"
#include "GameFramework/GameClass/Modules/Storage/CStorageDataManage.h"
#include "GameFramework/GameClass/Modules/Storage/StorageNetModule.h"
#include "GameFramework/GameClass/Modules/WorldMap/RuinNetModule.h"
#include "GameFramework/GameLayer/GameMainLayer/BackPackLayer/BackPackLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/BlacksmithLayer/BlacksmithLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/LordLayer/CCLord.h"
#include "GameFramework/GameLayer/GameMainLayer/LordLayer/ChangeUseNameLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/PetView/PetSummonSingleShow.h"
#include "GameFramework/GameLayer/GameMainLayer/WorldMainLayer/WorldRemoveLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/UILayerTag.h"
#include "Tests/GameFramework/GameClass/Modules/Storage/StorageProtocolFixture.h"

namespace {

using assetbuilder::PlistValue;
using storage_testing::BodyWriter;
using storage_testing::SentCommand;
using testing_support::bodyOf;

// Keeps the module and the data it changes at hand, and builds the item rows, answers and screens
// the tests share.
class ItemUse : public storage_testing::StorageProtocolTest {
protected:
    void SetUp() override {
        StorageProtocolTest::SetUp();
        // The names must be on disk before InitLocalDictionary reads them. The replacement
        // question takes "Harvest" from here.
        assets->write("LocalPlist/ProDescribe.plist", PlistValue::dictionary()
                                                          .set("20200", PlistValue::dictionary().set("Name", "Harvest"))
                                                          .set("26010", PlistValue::dictionary().set("Name", "Stone")));
        LocalDataManage::GetIntance()->InitLocalDictionary();
        enter();
        module = StorageNetModule::GetsharedInstance();
        storage = hub->GetPlayStorageDataPointer();
        timers = hub->GetProTimerPointer();
        lord = hub->GetLordDataManagePointer();
    }
    // Sets property 5015 of an item, a comma-separated list. In the lists used here the first
    // number is a head and the meaningful ids follow it: "1,5030" names effect property 5030,
    // "1,24116" names the key of a chest.
    static void list(int id, const std::string& items) {
        auto* key = new BuildKey();
        key->id = id;
        LocalDataManage::GetIntance()->AddLimitProperty(key, {{5015, items}});
    }
    void ownProfile(int x, int y) {
        PlayerInfo info;
        info.playerID = kPlayer;
        info.cellX = x;
        info.cellY = y;
        // Camp 1 is the starting point that the talent switch later turns into 2.
        info.camp = 1;
        hub->GetPlayerInfoDataPointer()->AddPlayInfo(&info);
    }
    PlayerInfo* own() const { return hub->GetPlayerInfoDataPointer()->GetPlayInfo(kPlayer); }
    // A successful use answer: result 1, the item id, the effect kind, then whatever that kind
    // adds. Kinds that carry a timed effect get it through effectEntry; the others end after the
    // kind byte.
    void useAnswer(int id, int kind, const BodyWriter& more = {}) {
        push(4112, 10, [&](CommandMessage& m) {
            m.WriteUByte(1);
            m.WriteShort(static_cast<short>(id));
            m.WriteUByte(static_cast<unsigned char>(kind));
            if (more) more(m);
        });
    }
    // One timed effect as the answer carries it: its store, a counted list of property ids, the
    // values, the start as text and the seconds it lasts. The count byte must match the ids
    // written after it.
    static void effectEntry(CommandMessage& m, int store, std::vector<int> properties, int seconds) {
        m.WriteUByte(static_cast<unsigned char>(store));
        m.WriteUByte(static_cast<unsigned char>(properties.size()));
        for (int p : properties)
            m.WriteShort(static_cast<short>(p));
        // The active value of the effect; the look test reads this 5 back as the city style.
        m.WriteInt(5);
        m.WriteInt(1);
        m.WriteString("2014-03-05 08:00:00");
        m.WriteInt(seconds);
    }
    // Puts an effect straight into the timers, as if an earlier use had started it, so a test need
    // not play through that use. The 1000 seconds left are far more than a test takes.
    PropertyTimeStruct* running(int id, std::vector<int> properties) {
        auto* effect = new PropertyTimeStruct();
        effect->effectId = id;
        effect->store = 1;
        effect->propertyIds = properties;
        effect->startTime = "2099-01-01 00:00:00";
        effect->remainTime = 1000;
        timers->AddTimerList(effect);
        return timers->GetTimerStruct(id);
    }
    int held(int id) const { return storage->GetGoodCount(id); }
    // Adds the screen to the current scene under its usual tag, because the answers find the
    // screens they report to by tag.
    template <class Screen> Screen* openAt(int tag) {
        Screen* screen = Screen::create();
        GeneralLayerManager::getInstance()->AddLayerToCurScene(screen, 2, tag);
        return screen;
    }
    static void pressAlertOK() {
        // With no alert open the press does nothing, and the expectation after it shows the
        // failure instead of a crash.
        if (CustomAlertLayer* alert = CustomAlertLayer::sharedInstance()) alert->BtnOKAction(nullptr);
    }
    static void pressAlertCancel() {
        if (CustomAlertLayer* alert = CustomAlertLayer::sharedInstance()) alert->BtnCancelAction(nullptr);
    }
    static void clearSounds() { engine::AudioEngine::shared()->clearCalls(); }
    static engine::Node* screen(int tag) { return GeneralLayerManager::getInstance()->GetUILayerByTag(tag); }

    StorageNetModule* module = nullptr;
    CStorageDataManage* storage = nullptr;
    CPropertyTimerModule* timers = nullptr;
    CLordDataManage* lord = nullptr;
};

TEST_F(ItemUse, EachItemGoesItsOwnWay) {
    ownProfile(12, 34);
    // What the client does by itself for an item id: the one command it sends as "group/action",
    // or nothing, and whether the wait indicator runs afterwards. Sending and waiting are
    // separate: 24101 and 24112 both send 4112/9, but only the second waits.
    struct Case {
        int id;
        const char* sent; // "" for nothing
        bool busy;
    } cases[] = {
        {24102, "4113/11", true}, {24101, "4112/9", false}, {24104, "4112/9", false}, {24106, "4112/9", false},
        {24111, "4112/9", false}, {24112, "4112/9", true},  {24115, "4112/9", true},  {24119, "4112/9", true},
        {20102, "4112/9", true},  {21011, "4112/9", true},  {24116, "", false},       {24120, "", false},
        {7101, "", false},        {24126, "4126/15", true},
    };
    for (const Case& c : cases) {
        testing_support::ShellRecorder::clear();
        // Stops the wait of the item before, otherwise the busy column would report that one.
        CustomIndicator::sharedInstance()->StopRunning();
        module->CTS_UseProperty(c.id);
        const std::vector<SentCommand> sent = testing_support::sentCommands();
        if (std::string(c.sent).empty()) {
            EXPECT_TRUE(sent.empty()) << c.id;
        } else {
            ASSERT_EQ(sent.size(), 1u) << c.id;
            EXPECT_EQ(sent[0].name(), c.sent) << c.id;
            // Requests of the storage group name the item by its id; those that go to another
            // group, such as 4113/11 and 4126/15, have no body.
            if (sent[0].cmd == 4112)
                EXPECT_EQ(sent[0].body, bodyOf([&](CommandMessage& m) { m.WriteShort(static_cast<short>(c.id)); }))
                    << c.id;
            else
                EXPECT_TRUE(sent[0].body.empty()) << c.id;
        }
        EXPECT_EQ(busy(), c.busy) << c.id;
        // The id is remembered even when nothing is sent. A failure answer carries no id, so the
        // alert for it is chosen by this one.
        EXPECT_EQ(module->getLastItemId(), c.id);
    }
    // Left set by the items of the loop above.
    EXPECT_TRUE(RuinNetModule::GetSharedInstance()->getisusinginbag());

    testing_support::ShellRecorder::clear();
    module->CTS_UseProperty(24103);
    auto* relocation = dynamic_cast<WorldRemoveLayer*>(screen(kTagWorldRemoveLayer));
    ASSERT_NE(relocation, nullptr);
    EXPECT_EQ(relocation->getZOrder(), 7);
    // The window starts from the player's own cell, 12 and 34 from ownProfile, and sends nothing
    // when it opens.
    EXPECT_EQ(relocation->getCurrentX(), "12");
    EXPECT_EQ(relocation->getCurrentY(), "34");
    EXPECT_TRUE(testing_support::sentCommands().empty());

    engine::Node* parent = relocation->getParent();
    // The rename screen is added without a tag, so it cannot be looked up like the others. The
    // test counts the children of the scene instead and then searches them by type.
    const unsigned before = parent->getChildrenCount();
    module->CTS_UseProperty(24125);
    ASSERT_EQ(parent->getChildrenCount(), before + 1);
    engine::Node* rename = nullptr;
    for (unsigned i = 0; i < parent->getChildrenCount(); ++i) {
        auto* child = static_cast<engine::Node*>(parent->getChildren()->objectAtIndex(i));
        if (dynamic_cast<ChangeUseNameLayer*>(child)) rename = child;
    }
    ASSERT_NE(rename, nullptr);
    EXPECT_EQ(rename->getZOrder(), 99);
    EXPECT_EQ(rename->getTag(), engine::Node::kInvalidTag);
    EXPECT_TRUE(testing_support::sentCommands().empty());
}

TEST_F(ItemUse, RelocatingWithoutTheOwnProfileOpensNothing) {
    // Without a profile there is no cell to start from, so the item is refused with a log line
    // instead of opening an empty window.
    hub->GetPlayerInfoDataPointer()->DeleteAll();
    module->CTS_UseProperty(24103);
    EXPECT_EQ(screen(kTagWorldRemoveLayer), nullptr);
    EXPECT_TRUE(log->contains("no profile of the player to relocate from"));
}

TEST_F(ItemUse, ARunningEffectOfTheSameKindIsReplacedOnlyAfterOK) {
    // Item 20201 works on 5030, the property the running effect 20200 already holds; this overlap
    // is what raises the question. The name shown is that of the running effect, not of the item
    // being used.
    list(20201, "1,5030");
    running(20200, {5030});
    module->CTS_UseProperty(20201);
    EXPECT_EQ(alertText(), "同种效果的Harvest正在使用中,确定替换吗?");
    EXPECT_TRUE(sentOf(4112).empty());
    pressAlertCancel();
    EXPECT_TRUE(sentOf(4112).empty()) << "Cancel sends nothing";

    // A cancelled question leaves nothing behind, so the second use asks again. The single command
    // found below covers both attempts: none from Cancel, one from OK.
    module->CTS_UseProperty(20201);
    pressAlertOK();
    const std::vector<SentCommand> sent = sentOf(4112);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].action, 9u);

    storage->AddGood(20201, 2);
    // The answer brings the new effect for the same property, which pushes out 20200, and one of
    // the two items is spent, leaving 1.
    useAnswer(20201, 2, [](CommandMessage& m) { effectEntry(m, 1, {5030}, 600); });
    EXPECT_EQ(timers->GetTimerStruct(20200), nullptr) << "the running effect of the kind is removed";
    ASSERT_NE(timers->GetTimerStruct(20201), nullptr);
    EXPECT_EQ(held(20201), 1);
}

TEST_F(ItemUse, SpyingSendsTheUseAndThenTheSpyRequestToTheSpiedPlayer) {
    module->CTS_SpyBattleInfo(24106, 777);
    const std::vector<SentCommand> sent = sentOf(4112);
    // The order matters: first the ordinary use (9) to spend the item, then the spy request (11),
    // which is addressed to player 777 and names the asking player and the item.
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].action, 9u);
    EXPECT_EQ(sent[1].action, 11u);
    EXPECT_EQ(sent[1].target, 777u);
    EXPECT_EQ(sent[1].body, bodyOf([](CommandMessage& m) {
                  m.WriteInt(kPlayer);
                  m.WriteShort(24106);
              }));
    // Drops the two commands above, since the loop expects to find none at all.
    testing_support::ShellRecorder::clear();
    // Two ids that do not count as spying items; they are refused on the client before anything is
    // sent.
    for (int outside : {24104, 24109}) {
        module->CTS_SpyBattleInfo(outside, 777);
        EXPECT_EQ(alertText(), "使用道具失败");
        EXPECT_TRUE(sentOf(4112).empty()) << outside;
        closeAlert();
    }
}

TEST_F(ItemUse, IncreasesFollowTheirStoreAndCap) {
    // store picks the property store, 1 for the city and 3 for the lord. cap is the id of the
    // property that holds the limit, 0 for none, and capValue its value. second is the value of
    // the property 30 ids above the increased one, which takes up part of the cap.
    struct Case {
        const char* what;
        int store, cap, property;
        double capValue, current, second, amount;
        int batch;
        double expected;
    } cases[] = {
        {"a resource up to its cap less its second part", 1, 5201, 5001, 20000, 19000, 500, 1000, 1, 19500},
        {"a resource below its cap", 1, 5201, 5001, 20000, 1000, 500, 1000, 1, 2000},
        {"no cap", 1, 0, 5001, 0, 1000, 500, 700, 1, 1700},
        {"a batch of five, capped", 1, 5201, 5002, 3000, 0, 0, 1000, 5, 3000},
        {"a batch of five", 1, 5201, 5002, 30000, 0, 0, 1000, 5, 5000},
        {"the lord's store", 3, 0, 5304, 0, 10, 0, 7, 1, 17},
    };
    int id = 20300;
    for (const Case& c : cases) {
        // A fresh id per case, from 20301 on, so the row and list of one case cannot show through
        // in the next.
        ++id;
        // The item row tells the client where and how much to add: 5021 the store, 5019 the cap
        // property, 5018 the amount per item.
        row(id, {{5021, static_cast<float>(c.store)},
                 {5019, static_cast<float>(c.cap)},
                 {5018, static_cast<float>(c.amount)}});
        list(id, "1," + std::to_string(c.property));
        // The cast gives both branches the common base type, so the rest of the loop handles city
        // and lord alike.
        CSubDataProperty* store = c.store == 1 ? static_cast<CSubDataProperty*>(city) : lord;
        store->SetPlayerProperty(OperateType_Set, c.property, c.current);
        // For 5001 this is 5031. In the first case 19000 + 1000 would reach the cap of 20000, but
        // the 500 held here lower the limit to 19500.
        store->SetPlayerProperty(OperateType_Set, c.property + 30, c.second);
        if (c.cap) store->SetPlayerProperty(OperateType_Set, c.cap, c.capValue);
        // Stocks exactly the number used, so an empty stack afterwards proves that one item, or
        // the whole batch, was spent.
        storage->AddGood(id, c.batch);
        if (c.batch == 1) {
            useAnswer(id, 0);
        } else {
            startBusy();
            // The batch answer adds the number of items after the kind. Five items of 1000 give
            // 5000 under a cap of 30000, but stop at 3000 when that is the cap.
            push(4112, 33, [&](CommandMessage& m) {
                m.WriteUByte(1);
                m.WriteShort(static_cast<short>(id));
                m.WriteUByte(0);
                m.WriteInt(c.batch);
            });
            EXPECT_FALSE(busy()) << c.what;
        }
        EXPECT_EQ(store->GetPlayerProperty(c.property), c.expected) << c.what;
        EXPECT_EQ(held(id), 0) << c.what;
    }
}

TEST_F(ItemUse, UseAnswersApplyTheirKindThenSpendOneItem) {
    BackPackLayer* backpack = openAt<BackPackLayer>(kTagBackPackLayer);
    CCLord* lordScreen = openAt<CCLord>(kTagCCLord);
    BlacksmithLayer* smith = openAt<BlacksmithLayer>(kTagBlacksmithLayer);
    ownProfile(1, 1);
    CPlayMilitaryRelation* battles = hub->GetPlayMilitaryRelationPointer();
    // One battle of each sort, under different ids, so that clearing just one of the two lists
    // would be noticed. The protection item 22002 must empty both.
    battles->AddPassivityBattle(1);
    battles->AddBeginBattle(2);
    ASSERT_EQ(battles->GetPassivityBattleCount(), 1);
    ASSERT_EQ(battles->GetBeginBattleCount(), 1);
    storage->AddGood(22002, 1);
    useAnswer(22002, 2, [](CommandMessage& m) { effectEntry(m, 1, {5040}, 600); });
    EXPECT_EQ(battles->GetPassivityBattleCount(), 0);
    EXPECT_EQ(battles->GetBeginBattleCount(), 0);
    EXPECT_EQ(battles->GetBattleCount(), 0);
    EXPECT_EQ(sounds().back(), "Sound_Android/use_buff.ogg");
    EXPECT_EQ(held(22002), 0);
    EXPECT_EQ(backpack->getUsedCount(), 1);

    set(5025, 31);
    set(5026, 32);
    // The effect names 5025 and not 5026, so the city style takes the active value 5 instead of
    // the stored 31, while the flag style keeps coming from the stored 32.
    useAnswer(20124, 8, [](CommandMessage& m) { effectEntry(m, 1, {5025}, 600); });
    EXPECT_EQ(own()->cityStyle, 5) << "the active value of the look effect";
    EXPECT_EQ(own()->flagStyle, 32);

    list(23101, "1,5316");
    // Six points spent in the listed property and one free point: after the reset 0 are spent and
    // 1 + 6 = 7 are free.
    lord->SetPlayerProperty(OperateType_Set, 5316, 6);
    lord->SetPlayerProperty(OperateType_Set, 5308, 1);
    useAnswer(23101, 3);
    EXPECT_EQ(lord->GetPlayerProperty(5316), 0) << "the listed points reset";
    EXPECT_EQ(lord->GetPlayerProperty(5308), 7) << "and become free points";
    EXPECT_EQ(lordScreen->getPropertyClears(), 1);

    testing_support::ShellRecorder::clear();
    useAnswer(20131, 20);
    EXPECT_EQ(sentOf(4121).size(), 1u) << "the VIP state is asked for again";

    startBusy();
    // Kind 4 has no fixed effect of its own; the item id decides. Here 24113 switches the talent,
    // below 24109 refreshes the smith and 24119 ends the protection.
    useAnswer(24113, 4);
    EXPECT_EQ(lord->GetPlayerProperty(5302), 2);
    // The lord's property and the camp in the player's profile must change together, from 1 to 2.
    EXPECT_EQ(own()->camp, 2);
    EXPECT_EQ(alertText(), "天赋转换成功!");
    EXPECT_FALSE(busy());
    closeAlert();

    // The clock may move on while the answer is handled, so the smith time is checked to lie
    // between a reading before and one after, not against a single value.
    const long gameTimeBefore = hub->GetCurGameTime()->time();
    useAnswer(24109, 4);
    EXPECT_EQ(smith->getRefreshCount(), 1);
    ASSERT_NE(city->GetSmithTime(), nullptr);
    EXPECT_GE(city->GetSmithTime()->time(), gameTimeBefore) << "the game time of the answer";
    EXPECT_LE(city->GetSmithTime()->time(), hub->GetCurGameTime()->time());

    running(22001, {5040});
    useAnswer(24119, 4); // the answer's dispatch is followed by a game second
    EXPECT_EQ(timers->GetTimerStruct(22001), nullptr) << "the protection ended at the next tick";

    // Earlier uses in this test have played sounds, so the list has to be emptied before silence
    // can be checked.
    clearSounds();
    const int usedBefore = backpack->getUsedCount();
    useAnswer(24101, 7);
    EXPECT_TRUE(sounds().empty()) << "the share item plays nothing";
    EXPECT_EQ(backpack->getUsedCount(), usedBefore + 1);
}

// A failure answer holds just a 0, plus the seconds left for the war state, and does not say which
// item failed. The text follows from the item used last, so each case must send its use request
// first.
TEST_F(ItemUse, UseFailuresNameTheirCause) {
    struct Case {
        int id;
        // 3725 seconds are 1 hour, 2 minutes and 5 seconds, shown as 01:02:05. With 0 the number
        // is left out of the answer.
        int seconds;
        const char* alert;
    } cases[] = {
        {24102, 0, "迁城失败,该位置已被占用"},
        {24103, 0, "迁城失败,该位置已被占用"},
        {22002, 3725, "您当前处于战争状态,不能免战.剩余时间01:02:05"},
        {20102, 0, "使用道具失败"},
    };
    for (const Case& c : cases) {
        ownProfile(1, 1);
        storage->AddGood(c.id, 1);
        module->CTS_UseProperty(c.id);
        startBusy();
        push(4112, 10, [&](CommandMessage& m) {
            m.WriteUByte(0);
            if (c.seconds) m.WriteInt(c.seconds);
        });
        EXPECT_EQ(alertText(), c.alert) << c.id;
        EXPECT_FALSE(busy()) << c.id;
        // A failed use must not cost the item.
        EXPECT_EQ(held(c.id), 1) << c.id;
        closeAlert();
        // Using 24103 opened the relocation window; it is taken away so that it does not stay over
        // the following cases.
        if (auto* relocation = screen(kTagWorldRemoveLayer)) relocation->removeFromParent();
    }
}

TEST_F(ItemUse, BatchUseRequestAndItsFailures) {
    module->CTS_UsePropertyAbatch(20102, 7);
    const std::vector<SentCommand> sent = sentOf(4112);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].action, 32u);
    // Both numbers are ints here, while the request for a single item writes its id as a short.
    EXPECT_EQ(sent[0].body, bodyOf([](CommandMessage& m) {
                  m.WriteInt(20102);
                  m.WriteInt(7);
              }));
    EXPECT_TRUE(busy());
    // Reason 3 has no text of its own: the alert stays empty, but the wait still ends.
    struct Case {
        int reason;
        const char* alert;
    } cases[] = {{1, "该道具数量不足,使用失败"}, {2, "该道具不能批量使用"}, {3, ""}};
    for (const Case& c : cases) {
        startBusy();
        push(4112, 33, [&](CommandMessage& m) {
            m.WriteUByte(0);
            m.WriteUByte(static_cast<unsigned char>(c.reason));
        });
        EXPECT_EQ(alertText(), c.alert) << c.reason;
        EXPECT_FALSE(busy());
        closeAlert();
    }
}

TEST_F(ItemUse, AChestGivesItsGoodsMoneyAndExperienceAndSpendsItsKey) {
    BackPackLayer* backpack = openAt<BackPackLayer>(kTagBackPackLayer);
    // Names 24116 as the key of the chest. Two of each are stocked, so exactly one of each must
    // remain after one opening.
    list(27001, "1,24116");
    storage->AddGood(27001, 2);
    storage->AddGood(24116, 2);
    money(5005, 0);
    money(5027, 0);
    // The lord already has some experience, so the gain is measured against this value.
    const double experience = lord->GetPlayerProperty(5303);
    module->CTS_OpenChest(27001);
    ASSERT_EQ(sentOf(4112).size(), 1u);
    EXPECT_EQ(sentOf(4112)[0].body, bodyOf([](CommandMessage& m) { m.WriteShort(27001); }));
    // Five entries, each led by a kind that decides its layout. Kinds 4 and 3 hold a counted list
    // of id and amount; kinds 0, 1 and 2 hold one int, for 5005, 5027 and experience. One layout
    // read wrongly would shift all entries after it.
    push(4112, 13, [](CommandMessage& m) {
        m.WriteUByte(1);
        m.WriteUByte(5);
        m.WriteUByte(4); // equipment
        m.WriteUByte(1);
        m.WriteShort(7001);
        m.WriteUByte(3);
        m.WriteUByte(0);
        m.WriteInt(500);
        m.WriteUByte(1);
        m.WriteInt(20);
        m.WriteUByte(2);
        m.WriteInt(40);
        m.WriteUByte(3); // goods
        m.WriteUByte(1);
        m.WriteShort(20102);
        m.WriteUByte(2);
    });
    int pieces = 0;
    for (CEquipInfo* piece : storage->GetEquipList())
        if (piece->GetEquipID() == 7001) {
            // The three units of 7001 must become three separate pieces, not one piece with a
            // count.
            ++pieces;
            EXPECT_EQ(piece->GetLv(), 0);
        }
    EXPECT_EQ(pieces, 3);
    EXPECT_EQ(city->GetPlayerProperty(5005), 500);
    EXPECT_EQ(city->GetPlayerProperty(5027), 20);
    EXPECT_EQ(lord->GetPlayerProperty(5303), experience + 40);
    EXPECT_EQ(held(20102), 2);
    EXPECT_EQ(held(27001), 1);
    EXPECT_EQ(held(24116), 1);
    ASSERT_EQ(backpack->getOpenedChests().size(), 1u);
    // The backpack is told the three amounts, then the goods. The equipment is stored but does not
    // appear in this summary.
    EXPECT_EQ(backpack->getOpenedChests()[0], (std::array<int, 5>{500, 20, 40, 20102, 0}));
    EXPECT_FALSE(busy());

    // A refusal after a success: the chest left over must stay, so the count is still 1.
    push(4112, 13, [](CommandMessage& m) { m.WriteUByte(0); });
    EXPECT_EQ(alertText(), "打开宝箱失败");
    EXPECT_EQ(held(27001), 1);
}

TEST_F(ItemUse, EquipmentAndPetChests) {
    BackPackLayer* backpack = openAt<BackPackLayer>(kTagBackPackLayer);
    storage->AddGood(27101, 1);
    module->CTS_OpenEquipChest(27101);
    // This request and its answer use an int for the chest id, unlike the plain chest, which is
    // asked for with a short.
    EXPECT_EQ(sentOf(4112)[0].body, bodyOf([](CommandMessage& m) { m.WriteInt(27101); }));
    push(4112, 39, [](CommandMessage& m) {
        m.WriteUByte(1);
        m.WriteInt(27101);
        m.WriteInt(6101);
    });
    EXPECT_EQ(held(27101), 0);
    ASSERT_EQ(backpack->getOpenedGifts().size(), 1u);
    EXPECT_EQ(backpack->getOpenedGifts()[0], (std::map<int, int>{{6101, 1}}));

    hub->GetPetManage()->InitManange();
    // Three chests for the three answers below, each of which spends one, including the one that
    // gives a count of 0.
    storage->AddGood(27201, 3);
    // The part common to the pet chest prizes: the type decides what the prize id means and
    // whether more data follows.
    auto petChest = [&](int type, int prize, int count, const BodyWriter& more = {}) {
        push(4112, 41, [&](CommandMessage& m) {
            m.WriteUByte(1);
            m.WriteInt(27201);
            m.WriteInt(type);
            m.WriteInt(prize);
            m.WriteShort(static_cast<short>(count));
            if (more) more(m);
        });
    };
    petChest(14, 21601, 3);
    // A prize of type 14 goes to the storage of the pets, not to the goods, and is kept under its
    // id together with level 1.
    EXPECT_EQ(hub->GetPetManage()->GetPetStorageManage()->GetPetEquipCount(ObjectID(21601, 1)), 3);
    EXPECT_EQ(backpack->getOpenedGifts().back(), (std::map<int, int>{{21601, 3}}));
    const std::size_t shown = backpack->getOpenedGifts().size();
    petChest(20, 20102, 0);
    EXPECT_EQ(backpack->getOpenedGifts().size(), shown) << "a count of 0 shows nothing";

    // For type 13 the prize is a list of beasts: here one record, with its key (46001, 9), one
    // property 5501 of value 4 and three zero bytes, the last of them the number of war souls.
    petChest(13, 0, 1, [](CommandMessage& m) {
        m.WriteShort(1);
        m.WriteInt(46001);
        m.WriteInt(9);
        m.WriteShort(1);
        m.WriteShort(5501);
        m.WriteFloat(4);
        m.WriteUByte(0);
        m.WriteUByte(0);
        m.WriteUByte(0);
    });
    CPetData* pet = hub->GetPetManage()->GetPet(ObjectID(46001, 9));
    ASSERT_NE(pet, nullptr);
    EXPECT_EQ(pet->GetPlayerProperty(5501), 4);
    auto* show = dynamic_cast<PetSummonSingleShow*>(screen(kTagPetSummonSingleShow));
    ASSERT_NE(show, nullptr);
    EXPECT_EQ(show->getZOrder(), 99);
    // The window must show the object the manager holds, not a separate copy of the record.
    EXPECT_EQ(show->GetPetData(), pet);
    EXPECT_EQ(show->GetShowStyle(), 1);
    EXPECT_TRUE(show->AreButtonsHidden());
    EXPECT_EQ(backpack->getOpenedGifts().size(), shown) << "beasts show no content map";
    // 3 - 1 - 1 - 1 = 0.
    EXPECT_EQ(held(27201), 0);

    push(4112, 41, [](CommandMessage& m) { m.WriteUByte(0); });
    EXPECT_EQ(alertText(), "打开礼包失败");
}

// The answer of pet chest 27201 with a beast prize: one record of kind 46001 per (own id, level), its level its one
// property, wearing war soul 21601 of level 2 in slot 1 when `worn`. Head 15 bytes, list count 2, records of 19
// bytes (23 worn).
BodyWriter beastChest(std::vector<std::pair<int, float>> beasts, bool worn) {
    // The arguments are captured by value, so the writer can be kept, cut by cutTo and run again
    // after the call that made it.
    return [beasts, worn](CommandMessage& m) {
        m.WriteUByte(1);
        m.WriteInt(27201);
        m.WriteInt(13);
        m.WriteInt(0);
        // The count of the prize, which stays 1 however many beasts follow; the list has its own
        // count on the next line.
        m.WriteShort(1);
        m.WriteShort(static_cast<short>(beasts.size()));
        for (const auto& [own, level] : beasts) {
            m.WriteInt(46001);
            m.WriteInt(own);
            m.WriteShort(1);
            m.WriteShort(5501);
            m.WriteFloat(level);
            m.WriteUByte(0);
            m.WriteUByte(0);
            m.WriteUByte(worn ? 1 : 0);
            // An unworn record ends with its war soul count of 0. A worn one adds 4 bytes: slot,
            // id and level.
            if (!worn) continue;
            m.WriteUByte(1);
            m.WriteShort(21601);
            m.WriteUByte(2);
        }
    };
}

TEST_F(ItemUse, APetChestRepeatingABeastShowsTheRecordTheManagerKeeps) {
    openAt<BackPackLayer>(kTagBackPackLayer);
    hub->GetPetManage()->InitManange();
    storage->AddGood(27201, 1);
    const int before = CPetData::liveCount();
    // Two records share the key (46001, 9) with levels 4 and 6. The manager keeps the later one,
    // so the list grows by one and the level reads 6.
    push(4112, 41, beastChest({{9, 4.0f}, {9, 6.0f}}, false));
    EXPECT_EQ(hub->GetPetManage()->GetAllPetListSize(), 1);
    EXPECT_EQ(CPetData::liveCount(), before + 1) << "the replaced record is freed";
    CPetData* pet = hub->GetPetManage()->GetPet(ObjectID(46001, 9));
    ASSERT_NE(pet, nullptr);
    EXPECT_EQ(pet->GetPlayerProperty(5501), 6);
    auto* show = dynamic_cast<PetSummonSingleShow*>(screen(kTagPetSummonSingleShow));
    ASSERT_NE(show, nullptr);
    // The record read first no longer exists at this point, so the window must have been given the
    // survivor.
    EXPECT_EQ(show->GetPetData(), pet);
}

// After the head 9 the list reads as pairs of id and count: (1, 50), (20102, 2), (20102, 3) and
// (6101, 1). Id 1 stands for money, so 5027 goes from 10 to 60.
TEST_F(ItemUse, AGiftPackGrantsItsPairsAndShowsTheFirstCountOfEach) {
    BackPackLayer* backpack = openAt<BackPackLayer>(kTagBackPackLayer);
    list(24500, "9,1,50,20102,2,20102,3,6101,1,9"); // the last, odd item is ignored
    money(5027, 10);
    storage->AddGood(24500, 1);
    useAnswer(24500, 5);
    EXPECT_EQ(city->GetPlayerProperty(5027), 60);
    EXPECT_EQ(held(20102), 5) << "both pairs granted";
    int pieces = 0;
    for (CEquipInfo* piece : storage->GetEquipList())
        pieces += piece->GetEquipID() == 6101;
    EXPECT_EQ(pieces, 1);
    ASSERT_EQ(backpack->getOpenedGifts().size(), 1u);
    // A repeated id keeps the count it was first entered with: both pairs are granted, 2 + 3 = 5,
    // but the display says 2.
    EXPECT_EQ(backpack->getOpenedGifts()[0], (std::map<int, int>{{1, 50}, {20102, 2}, {6101, 1}}));
    EXPECT_EQ(held(24500), 0);
}

// The first `keep` bytes of the body the writer makes (all but the last -keep when it is negative).
BodyWriter cutTo(const BodyWriter& whole, int keep) {
    const std::vector<unsigned char> bytes = bodyOf(whole);
    // Of a 7-byte body, keep 3 leaves 3 bytes and keep -1 leaves 6.
    const std::size_t kept = keep < 0 ? bytes.size() - static_cast<std::size_t>(-keep) : static_cast<std::size_t>(keep);
    return [bytes, kept](CommandMessage& m) {
        // The second condition ends the copy at the end of the body, so a keep beyond its length
        // yields the whole body.
        for (std::size_t i = 0; i < kept && i < bytes.size(); ++i)
            m.WriteUByte(bytes[i]);
    };
}

// Adds a known stock and a text picture of the player's state, so one comparison shows whether an
// answer changed anything it could have touched.
class CutAnswers : public ItemUse {
protected:
    // Chest 27001 and its key, goods, four gems, two pieces of 7101 (the first marked by a gem request) and money.
    void restock() {
        // The lock and the extra slots are reset by hand along with the storage, because whole
        // answers in the loop change them too.
        storage->ClearData();
        storage->setSellPassword("");
        storage->setExStorageCount(0);
        for (const auto& [id, count] :
             std::vector<std::pair<int, int>>{{27001, 1}, {24116, 1}, {20102, 3}, {27101, 1}, {27201, 1}, {21011, 4}})
            storage->AddGood(id, count);
        storage->AddEquipFromID(7101);
        storage->AddEquipFromID(7101);
        // The mark is part of the snapshot, so an answer that is cut short must leave it in place
        // as well.
        storage->GetEquiqInfo(0)->SetEquipGem(true);
        for (int id : {5001, 5005, 5006, 5027})
            money(id, 1000);
    }
    // What an answer of the group can change: goods, pieces, money, resources, experience, slots and the lock.
    std::string snapshot() const {
        std::string text;
        for (const auto& [id, count] : storage->GetAllStorageGoods())
            text += std::to_string(id) + "x" + std::to_string(count) + " ";
        for (const CEquipInfo* piece : storage->GetEquipList()) {
            text += "[" + std::to_string(piece->GetEquipID()) + " lv" + std::to_string(piece->GetLv());
            // The ids at all four gem positions are listed, so a gem set or removed by a half-read
            // answer changes the text.
            for (int position = 0; position < 4; ++position)
                text += " " + std::to_string(piece->GetGemID(position));
            text += piece->GetEquipGem() ? " marked] " : "] ";
        }
        for (int id : {5001, 5005, 5006, 5027})
            text += std::to_string(id) + "=" + std::to_string(get(id)) + " ";
        return text + "exp=" + std::to_string(lord->GetPlayerProperty(5303)) +
               " slots=" + std::to_string(storage->getExStorageCount()) + " lock=" + storage->getSellPassword();
    }
};

// Each answer is sent twice from the same stock, first cut and then whole. The cut one must change
// nothing; the whole one must change something, which proves that the snapshot can see the effect
// and that the body was well formed apart from the cut.
TEST_F(CutAnswers, ACutSuccessIsLoggedAndGrantsAndSpendsNothing) {
    list(27001, "1,24116");
    BackPackLayer* backpack = openAt<BackPackLayer>(kTagBackPackLayer);
    // The chest answer does not say which chest it is for, so the request has to go out first.
    const auto openChest = [this] { module->CTS_OpenChest(27001); };
    const auto lastUse = [this] { module->CTS_SendUseRequest(20102); };
    // For answers that are applied without a request before them.
    const auto none = [] {};
    // Two entries: three pieces of 7001 (kind 4), then 500 silver (kind 0).
    const BodyWriter chest = [](CommandMessage& m) {
        // The body is 12 bytes long: 2 of head, 5 for the first entry, 5 for the second. Cutting
        // after byte 7 leaves a complete first entry, and even then no piece may be granted, so
        // the whole answer has to be read before the first grant.
        m.WriteUByte(1);
        m.WriteUByte(2);
        m.WriteUByte(4);
        m.WriteUByte(1);
        m.WriteShort(7001);
        m.WriteUByte(3);
        m.WriteUByte(0);
        m.WriteInt(500);
    };
    // Two forms of the gem answer: the longer one ends with three more bytes telling where.
    // Dropping the last byte therefore hits the gem list in one form and the place in the other.
    const auto gem = [](bool withWhere) {
        return [withWhere](CommandMessage& m) {
            m.WriteUByte(1);
            m.WriteInt(7101);
            m.WriteUByte(0);
            m.WriteUByte(2); // inlay
            m.WriteUByte(0);
            m.WriteShort(21011);
            m.WriteUByte(0); // no gems before
            if (!withWhere) return;
            m.WriteShort(20102);
            m.WriteUByte(0);
        };
    };
    struct Case {
        const char* what;
        unsigned short action;
        std::function<void()> prepare;
        BodyWriter whole;
        int keep; // bytes kept; negative: all but that many
    } cases[] = {
        {"chest: after the entry count", 13, openChest, chest, 2},
        {"chest: after the first kind", 13, openChest, chest, 3},
        {"chest: after the goods count", 13, openChest, chest, 4},
        {"chest: inside the goods id", 13, openChest, chest, 5},
        {"chest: after the goods id", 13, openChest, chest, 6},
        {"chest: after the first entry", 13, openChest, chest, 7},
        {"chest: after the second kind", 13, openChest, chest, 8},
        {"chest: inside the amount", 13, openChest, chest, 10},
        {"equipment chest", 39, none,
         [](CommandMessage& m) {
             m.WriteUByte(1);
             m.WriteInt(27101);
             m.WriteInt(6101);
         },
         -1},
        {"pet chest", 41, none,
         [](CommandMessage& m) {
             m.WriteUByte(1);
             m.WriteInt(27201);
             m.WriteInt(20);
             m.WriteInt(20102);
             m.WriteShort(2);
         },
         -1},
        {"use", 10, lastUse,
         [](CommandMessage& m) {
             m.WriteUByte(1);
             m.WriteShort(20102);
             // The byte that gets cut off: without the kind the client cannot know what the use
             // does, so the item must not be spent either.
             m.WriteUByte(0);
         },
         -1},
        {"batch use", 33, none,
         [](CommandMessage& m) {
             m.WriteUByte(1);
             m.WriteShort(20102);
             m.WriteUByte(0);
             m.WriteInt(2);
         },
         -1},
        {"gem synthesis", 2, none,
         [](CommandMessage& m) {
             m.WriteUByte(1);
             m.WriteShort(21011);
             m.WriteShort(1);
         },
         -1},
        {"gem, first form: inside the gem list", 4, none, gem(false), -1},
        {"gem: before where", 19, none, gem(true), -1},
        {"strengthening: before where", 21, none,
         [](CommandMessage& m) {
             m.WriteUByte(1);
             m.WriteUByte(1);
             describe(m, 7101, 0, {});
             m.WriteShort(0);
             m.WriteUByte(0);
         },
         -1},
        {"decomposition: inside the stones", 23, none,
         [](CommandMessage& m) {
             m.WriteUByte(1);
             describe(m, 7101, 0, {});
             m.WriteShort(12);
         },
         -1},
        {"purchase", 6, none,
         [](CommandMessage& m) {
             m.WriteUByte(1);
             m.WriteInt(24101);
             m.WriteInt(3);
             m.WriteInt(10);
             m.WriteInt(5);
             m.WriteUByte(5);
             // The last byte of the purchase. The item, count and amounts before it are complete,
             // yet nothing may be bought or paid.
             m.WriteUByte(1);
         },
         -1},
        {"sale", 8, none,
         [](CommandMessage& m) {
             m.WriteUByte(1);
             describe(m, 7101, 0, {});
             m.WriteInt(100);
             m.WriteInt(1);
         },
         -2},
        {"ticket exchange", 15, none,
         [](CommandMessage& m) {
             m.WriteUByte(1);
             m.WriteShort(5001);
             m.WriteInt(10);
             m.WriteInt(2);
         },
         -2},
        {"discard", 17, none,
         [](CommandMessage& m) {
             m.WriteUByte(1);
             m.WriteShort(20102);
             m.WriteInt(1);
         },
         -1},
        {"sell lock", 25, none,
         [](CommandMessage& m) {
             m.WriteUByte(1);
             // The cut falls inside the text, so a shortened password must not become the lock.
             m.WriteString("1234");
         },
         -2},
        {"expansion", 35, none,
         [](CommandMessage& m) {
             m.WriteUByte(1);
             m.WriteInt(6);
             m.WriteInt(30);
         },
         -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        restock();
        // Runs before the snapshot, so whatever the request itself changes is not blamed on the
        // answer.
        c.prepare();
        const std::string before = snapshot();
        // The counters of the backpack that an answer can raise: chests, gifts, uses, sales and
        // purchases.
        const auto told = [backpack] {
            return std::vector<std::size_t>{backpack->getOpenedChests().size(), backpack->getOpenedGifts().size(),
                                            static_cast<std::size_t>(backpack->getUsedCount()),
                                            static_cast<std::size_t>(backpack->getSoldCount()),
                                            static_cast<std::size_t>(backpack->getBoughtCount())};
        };
        // Whole answers of earlier cases have already raised these counters, so the comparison is
        // with their present values and not with 0.
        const std::vector<std::size_t> toldBefore = told();
        // Otherwise the message of an earlier case would satisfy the check below.
        log->clear();
        startBusy();
        push(4112, c.action, cutTo(c.whole, c.keep));
        EXPECT_EQ(snapshot(), before);
        EXPECT_FALSE(busy());
        EXPECT_TRUE(log->contains("answer is cut short"));
        EXPECT_EQ(told(), toldBefore) << "the backpack is told nothing";
        if (c.action == 13) {
            EXPECT_EQ(alertText(), "打开宝箱失败");
            EXPECT_TRUE(log->contains("the chest answer is cut short"));
        }
        closeAlert();

        // The same answer whole is applied.
        restock();
        c.prepare();
        push(4112, c.action, c.whole);
        // The stock was rebuilt the same way as for the cut answer, so the earlier snapshot still
        // serves as the state before.
        EXPECT_NE(snapshot(), before) << "the whole answer";
        closeAlert();
    }
}

// A beast prize whose beast list is cut anywhere keeps the chest, adds no beast and shows no beast, but the failure
// alert, and still ends the wait; the same answer whole spends the chest and adds both beasts.
TEST_F(CutAnswers, APetChestCutInItsBeastListKeepsTheChestAndAddsNoBeast) {
    openAt<BackPackLayer>(kTagBackPackLayer);
    CPetManager* beasts = hub->GetPetManage();
    beasts->InitManange();
    // 63 bytes in all: 15 of head, 2 for the list count and two records of 23. The first record
    // covers bytes 17 to 39, the second 40 to 62.
    const BodyWriter whole = beastChest({{9, 4.0f}, {10, 4.0f}}, true);
    // One cut for each stage of reading. A record starts with a key of 8 bytes, so 23 ends inside
    // the first key and 25 just after it. After 40 bytes one beast is complete, and it must still
    // not be added.
    const struct {
        const char* what;
        int keep;
    } cuts[] = {
        {"before the list count", 15},         {"inside the list count", 16},
        {"inside the first record's key", 23}, {"before the first record's property count", 25},
        {"inside its properties", 30},         {"inside its war souls", 38},
        {"after the first record", 40},        {"inside the second record's counts", 57},
        {"without the last byte", -1},
    };
    for (const auto& cut : cuts) {
        SCOPED_TRACE(cut.what);
        restock();
        // Compared again after the cut answer: beasts that were read before the end was missed
        // must not stay in memory.
        const int live = CPetData::liveCount();
        log->clear();
        startBusy();
        push(4112, 41, cutTo(whole, cut.keep));
        // The id of the chest stands in the part that did arrive, so it could be spent; it must
        // wait until the whole list has been read.
        EXPECT_EQ(held(27201), 1) << "the chest is kept";
        EXPECT_EQ(beasts->GetAllPetListSize(), 0);
        EXPECT_EQ(CPetData::liveCount(), live) << "the records read are freed";
        EXPECT_EQ(screen(kTagPetSummonSingleShow), nullptr);
        EXPECT_FALSE(busy());
        EXPECT_EQ(alertText(), "打开礼包失败");
        EXPECT_TRUE(log->contains("the pet chest answer is cut short")) << log->dump();
        closeAlert();
    }
    restock();
    push(4112, 41, whole);
    EXPECT_EQ(held(27201), 0);
    EXPECT_EQ(beasts->GetAllPetListSize(), 2);
    // Looks for the second beast, the one that the last cuts had broken.
    EXPECT_NE(beasts->GetPet(ObjectID(46001, 10)), nullptr);
    EXPECT_NE(screen(kTagPetSummonSingleShow), nullptr);
}

TEST_F(CutAnswers, AChestGivesNoMoreEquipmentPiecesThanTheStorageHasFreeSlots) {
    list(27001, "1,24116");
    // The cases cover a partly full storage, a full one, one with room to spare, and 255, the
    // largest amount the byte can hold.
    struct Case {
        int free;
        int asked;
        int granted;
    } cases[] = {{2, 5, 2}, {0, 3, 0}, {10, 5, 5}, {1, 255, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.free) + " free, " + std::to_string(c.asked) + " asked");
        storage->ClearData();
        storage->AddGood(27001, 1);
        storage->AddGood(24116, 1);
        // A new id each time, so that each good takes a slot of its own. The chest and its key are
        // already in the count: with 2 free the loop stops at 498 of 500.
        for (int id = 40001; storage->getAllStorageCount() < 500 - c.free; ++id)
            storage->AddGood(id, 1);
        log->clear();
        module->CTS_OpenChest(27001);
        push(4112, 13, [&](CommandMessage& m) {
            m.WriteUByte(1);
            m.WriteUByte(1);
            m.WriteUByte(4);
            m.WriteUByte(1);
            m.WriteShort(7001);
            m.WriteUByte(static_cast<unsigned char>(c.asked));
        });
        EXPECT_EQ(storage->GetEquipCount(), c.granted);
        // The chest and its key are spent even when no piece fits.
        EXPECT_EQ(held(27001), 0);
        EXPECT_EQ(held(24116), 0);
        // The line must be logged when pieces are left out and must be absent when all fit, as
        // with 10 free and 5 asked.
        EXPECT_EQ(log->contains("the chest gives " + std::to_string(c.granted) + " of " + std::to_string(c.asked) +
                                " pieces of 7001; the storage is full"),
                  c.granted < c.asked);
        EXPECT_FALSE(busy());
    }
}

} // namespace
