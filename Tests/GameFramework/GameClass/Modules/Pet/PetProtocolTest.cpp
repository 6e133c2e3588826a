// The pet protocol (group 4132) as the game server sees it: every request byte for byte with the busy indicator it
// starts (none once a list is loaded), the beast list in pages, each answer and push played back from its wire
// bytes with its effects on the beasts, the war-soul store, the money and the goods and the notification it posts,
// the alert of each error code, and answers whose counts or records run past their bytes.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <list>
#include <string>
#include <utility>
#include <vector>

#include "Engine/NotificationCenter.h"
#include "Engine/String.h"
#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/DataManage/LocalDataManage.h"
#include "GameFramework/GameClass/Modules/Lord/CGamePlayerInfoManage.h"
#include "GameFramework/GameClass/Modules/Lord/CLordDataManage.h"
#include "GameFramework/GameClass/Modules/Lord/PlayerInfo.h"
#include "GameFramework/GameClass/Modules/Pet/CPetData.h"
#include "GameFramework/GameClass/Modules/Pet/CPetManager.h"
#include "GameFramework/GameClass/Modules/Pet/CPetStorageManage.h"
#include "GameFramework/GameClass/Modules/Pet/PetNetModule.h"
#include "GameFramework/GameClass/Modules/Storage/CStorageDataManage.h"
#include "GameFramework/GameLayer/GeneralLayer/PopupMessageView.h"
#include "GameFramework/GameLayer/GeneralLayer/UILayerTag.h"
#include "GameFramework/GameClass/Modules/Military/CCMilitaryAffairsManager.h"
#include "Tests/GameFramework/GameClass/Modules/City/CityProtocolFixture.h"

namespace {

using testing_support::bodyOf;
using testing_support::BodyWriter;

// The two halves of a key travel as separate integers. 49001 is 0xBF69, so on the wire this key
// starts 69 BF 00 00 and goes on 07 00 00 00, the bytes spelt out in
// AppointPutOnAndEnhanceByTheirBytes.
const ObjectID kBeast(49001, 7);
// For a war soul the second half of the key acts as its level: a successful enhancement turns
// (21601, 3) into (21601, 4). The same soul at two levels is therefore two separate entries in the
// store.
const ObjectID kSoul(21601, 3);

// SetUp registers one listener for each of these names. A notification that is not in the list is
// never recorded, so a check that nothing was posted covers these names alone; a new answer with
// its own notification needs its name added here.
const char* const kNotifications[] = {
    "RECRUIT_PET_BACK",        "SACRIFICE_PET_BACK",       "SYNTHESIS_PET_BACK",
    "ADVANCE_PET_BACK",        "EXTEND_PET_NUM_BACK",      "APPOINT_PET_BACK",
    "REMOVE_PET_BACK",         "TRAIN_PET_BACK",           "PET_ASSGIN_PROPERTY_BACK",
    "PET_RESET_ASSIGN_PROPERTY_BACK", "PET_Equip_PutOn_Back", "PET_Equip_LevelUp_Back",
    "PET_Equip_Split_Back",    "PET_Equip_List_Back",      "REQUEST_PETDATA_BACK",
    "PETEQUIP_POS_GOLD_OPEN_BACK", "REMOVE_APPOINT_PET_BACK", "ADD_PET_BLOOD_BACK",
    "ADD_PET_EXP_BACK",        "PET_EQUIP_DISCARD_BACK",   "PET_RESET_INITIAL_BACK",
};

// One notification as it was heard. Posts are kept in order of arrival, so comparing the names
// also checks the order in which an answer sends them.
struct Post {
    std::string name;
    // Copied as a bare pointer without taking hold of the object, so a test compares or reads it
    // right after the answer, before later steps can free what it points to. It is null when the
    // notification carries nothing.
    engine::Object* object;
};

// Hears one notification name and records its posts.
class Listener : public engine::Object {
public:
    // The vector belongs to the fixture and is shared by its listeners, which is what puts posts
    // of different names into one sequence. It has to outlive the listener.
    Listener(std::string name, std::vector<Post>* posts) : m_name(std::move(name)), m_posts(posts) {}
    // The callback receives the object but not the notification's name. That is why a listener
    // serves a single name and adds it to the record itself.
    void heard(engine::Object* object) { m_posts->push_back({m_name, object}); }

private:
    std::string m_name;
    std::vector<Post>* m_posts;
};

// One beast record of the list layout.
struct Record {
    ObjectID key;
    std::vector<std::pair<short, float>> properties;
    std::vector<std::vector<int>> attributes; // id, base, assigned, trained
    std::vector<std::pair<int, float>> talents;
    std::vector<std::vector<int>> souls; // slot, kind, level
};

// The widths matter as much as the order: the property count is a short while the other three
// counts are single bytes, and ids are shorts while attribute values are integers. With four-byte
// floats plainRecord takes 8 + 2 + 6 + 3 = 19 bytes and fixtureRecord 8 + 2 + 18 + 1 + 14 + 1 + 6
// + 1 + 4 = 55.
void writeRecord(CommandMessage& m, const Record& r) {
    m.WriteInt(r.key.GetOid());
    m.WriteInt(r.key.GetPid());
    m.WriteShort(static_cast<short>(r.properties.size()));
    for (const auto& [id, value] : r.properties) {
        m.WriteShort(id);
        m.WriteFloat(value);
    }
    m.WriteByte(static_cast<char>(r.attributes.size()));
    for (const auto& a : r.attributes) {
        m.WriteShort(static_cast<short>(a[0]));
        // Starts at 1 because the id at index 0 has already gone out as a short; base, assigned
        // and trained follow as integers.
        for (int k = 1; k < 4; ++k) m.WriteInt(a[static_cast<std::size_t>(k)]);
    }
    m.WriteByte(static_cast<char>(r.talents.size()));
    for (const auto& [id, value] : r.talents) {
        m.WriteShort(static_cast<short>(id));
        m.WriteFloat(value);
    }
    m.WriteByte(static_cast<char>(r.souls.size()));
    for (const auto& s : r.souls) {
        m.WriteByte(static_cast<char>(s[0]));
        // The kind is narrowed to a short, so it must stay at or below 32767; 21601 fits. Slot and
        // level are narrowed to one byte each.
        m.WriteShort(static_cast<short>(s[1]));
        m.WriteByte(static_cast<char>(s[2]));
    }
}

// The count goes out as a short in front of the records. An empty list is just the two zero bytes,
// which is how an answer without beasts is written.
void writeRecords(CommandMessage& m, const std::vector<Record>& records) {
    m.WriteShort(static_cast<short>(records.size()));
    for (const Record& r : records) writeRecord(m, r);
}

// The reference record: level 12, star 2, guard position, one attribute, one talent, a war soul in slot 1.
Record fixtureRecord(const ObjectID& key = kBeast) {
    // Property 5511 holds 5552, the guard position. It lets the list test find this beast with
    // GetPosPet although no appointment answer was played. The soul equals kSoul, so the worn key
    // can be compared directly.
    return {key, {{5501, 12}, {5503, 2}, {5511, 5552}}, {{3001, 100, 5, 3}}, {{101, 0.15f}}, {{1, 21601, 3}}};
}
// The smallest useful record: one property, level 1, and three zero counts. Level 1 differs from
// the level 12 of hold(), so a pushed replacement of a held beast shows in that property.
Record plainRecord(const ObjectID& key) {
    return {key, {{5501, 1}}, {}, {}, {}};
}

// The full key form, two integers and eight bytes. Beasts use it throughout, and so do some souls.
void writeKey(CommandMessage& m, const ObjectID& key) {
    m.WriteInt(key.GetOid());
    m.WriteInt(key.GetPid());
}
// The six-byte form, with the second half as a short. Putting on, enhancing and decomposing name
// their soul this way, while the enhancement's material and the discarding of souls use writeKey.
// Swapping the two shifts the fields behind them by two bytes.
void writeShortSoul(CommandMessage& m, const ObjectID& soul) {
    m.WriteInt(soul.GetOid());
    m.WriteShort(static_cast<short>(soul.GetPid()));
}

// Runs the pet module against a real pet manager, war-soul store and goods store taken from the
// game's hub. Requests are checked through the recorded commands, and answers are played in with
// pet() and judged by the state they leave and the notifications heard.
class PetProtocol : public city_testing::CityProtocolTest {
protected:
    // Appends the pet tables to those of the city fixture, so whatever the base needs for entering
    // the game stays available.
    std::vector<assetbuilder::ConfigTable> extraTables() const override {
        std::vector<assetbuilder::ConfigTable> tables = CityProtocolTest::extraTables();
        assetbuilder::ConfigTable exp("L_PetExp", "LevelID Exp");
        // Leaving level 12 takes 5000 experience and leaving 13 takes 6000. The experience test
        // fills in the other levels and counts on these two rows staying as they are.
        exp.row({12, 5000}).row({13, 6000});
        tables.push_back(exp);
        assetbuilder::ConfigTable souls("L_EquipPetInfo", "PEquipID Pcolor Value AttributeID GoldMoney");
        souls.row({21601, 6, 10, 40101, 100}).row({21701, 7, 12, 40102, 100});
        tables.push_back(souls);
        assetbuilder::ConfigTable levels("L_EquipPetLevel", "Elv Value:text Moneycost:text GoodCost:text success:text "
                                                            "ResolutionCount:text NeedPetLevel NeedSameColorEquip");
        // The first number of each text pair matches the Pcolor 6 of soul 21601. Enhancing it from
        // level 3 therefore costs 100 of property 5005 and 2 of good 26006, which the answer tests
        // see as 10000 falling to 9900 and 10 falling to 8.
        levels.row({3, "6,5", "6,100", "6,2", "6,85", "6,3,8", 1, 0});
        // A much dearer row, so that a charge at level 15 cannot be mistaken for the one at level
        // 3: 900 leaves 9100 of 10000, and 9 leaves 1 of 10 goods.
        levels.row({15, "6,9", "6,900", "6,9", "6,5", "6,3,8", 1, 0});
        tables.push_back(levels);
        assetbuilder::ConfigTable relations("L_PetAttributeInfo", "AttributeType RelateID:text");
        // Ties the beast's attribute 3001 to the battle property 40101. Without this row a battle
        // query for 40101 would not find the values that hold() stores under 3001.
        relations.row({3001, "40101"});
        tables.push_back(relations);
        assetbuilder::ConfigTable talents("L_PetTalentInfo", "TalentID RelateID:text");
        // Ties talent 101 to 5304, the id under which the battle test asks for the talent's 0.15.
        talents.row({101, "5304"});
        tables.push_back(talents);
        assetbuilder::ConfigTable kinds("L_PetAttribute", "PAttribute AttributeValue");
        // The position bonus is the value divided by 100: 250 gives an attack bonus of 2.5 and no
        // defence. For 40103 the 300 is split evenly, 1.5 to attack and 1.5 to defence.
        kinds.row({40101, 250}).row({40103, 300});
        tables.push_back(kinds);
        return tables;
    }

    // The order counts. The base comes first because it provides the assets, the name list must be
    // written before the dictionaries are loaded, and the managers are fetched after enter(). A
    // failed ASSERT here ends SetUp and the test body is not run, but TearDown still is.
    void SetUp() override {
        CityProtocolTest::SetUp();
        assetbuilder::PlistValue names = assetbuilder::PlistValue::dictionary();
        assetbuilder::PlistValue strength = assetbuilder::PlistValue::dictionary();
        // The training bubble shows this name for property 40101, as in "Strength+5".
        strength.set("Name", assetbuilder::PlistValue::string("Strength"));
        names.set("40101", strength);
        assets->write("LocalPlist/PetDes.plist", names);
        LocalDataManage::GetIntance()->InitLocalDictionary();
        enter();
        pets = hub->GetPetManage();
        ASSERT_NE(pets, nullptr);
        store = pets->GetPetStorageManage();
        ASSERT_NE(store, nullptr);
        goods = hub->GetPlayStorageDataPointer();
        // The player's own profile has to be known before an appointment answer arrives, because
        // the tests read the appointed beast's id from it through ownProfile().
        PlayerInfo own;
        own.playerID = kPlayer;
        hub->GetPlayerInfoDataPointer()->AddPlayInfo(&own);
        module = PetNetModule::GetsharedInstance();
        for (const char* name : kNotifications) {
            // The notification centre is given the address of the listener inside the list, so the
            // element must not move when more are added. A std::list guarantees that; a vector
            // could relocate its elements as it grows.
            listeners.emplace_back(name, &posts);
            engine::NotificationCenter::shared()->addObserver(&listeners.back(), callfuncOSelector(&Listener::heard),
                                                              name, nullptr);
        }
        set(5005, 10000);
        set(5006, 500);
    }
    void TearDown() override {
        // The centre is shared and outlives the fixture, while the listeners are destroyed with
        // it. Taking them off first, before the base is torn down, keeps a later post from calling
        // a listener that no longer exists.
        for (Listener& listener : listeners) engine::NotificationCenter::shared()->removeAllObservers(&listener);
        CityProtocolTest::TearDown();
    }

    // An answer of the group read back from its wire bytes, handed to the pet module.
    void pet(unsigned short action, const BodyWriter& write, unsigned short cmd = 4132) {
        CommandMessage built(cmd);
        // Answers and requests share one numbering. For requests 1 to 33 and 36 to 44 the answer
        // is the request's number plus one, and 35 is a push with no request of its own.
        built.PutAction(action);
        // Calling an empty std::function throws, so an action without a body has to skip the call.
        if (write) write(built);
        // The message is rebuilt from its bytes instead of being passed on as built, so the
        // handler reads from the start of what a server would send, and a field left out here is
        // truly absent there. The copy is freed when this function returns.
        std::unique_ptr<CommandMessage> received(CommandMessage::FromWire(built.GetCmd(), built.CmdSize()));
        module->cmdHandle(received.get());
    }
    // A held beast: level 12, 10 free points, blood 50 of 100, no gold slot; attribute 3001 at 100 / 5 / 3.
    CPetData* hold(const ObjectID& key = kBeast) {
        // The beast is handed over to the manager, and the pointer returned is for looking at it,
        // not for deleting. Holding the same key again leaves a single beast under that key, so a
        // pointer from an earlier call should no longer be used.
        auto* beast = new CPetData(key);
        for (const auto& [id, value] : std::vector<std::pair<int, double>>{
                 {5501, 12}, {5502, 0}, {5503, 2}, {5505, 10}, {5506, 50}, {5507, 100}, {5509, 0}})
            beast->SetPlayerProperty(OperateType_Set, id, value);
        // The first argument picks the part of the attribute: 1 is the base, 2 the assigned
        // points, 3 the trained amount. GetPetAllPropertyValue uses the same numbers.
        beast->SetProperty(1, 3001, 100);
        beast->SetProperty(2, 3001, 5);
        beast->SetProperty(3, 3001, 3);
        pets->AddPet(key, beast);
        return beast;
    }
    std::vector<std::string> postNames() const {
        std::vector<std::string> names;
        for (const Post& p : posts) names.push_back(p.name);
        return names;
    }
    static std::string textOf(engine::Object* object) {
        auto* text = dynamic_cast<engine::String*>(object);
        return text ? text->getCString() : "<none>";
    }
    // Looked up afresh on each call, so a check sees the profile as it stands after the answer.
    PlayerInfo* ownProfile() const { return hub->GetPlayerInfoDataPointer()->GetPlayInfo(kPlayer); }

    // The pointers to the managers and the module are borrowed from the hub and the shared module;
    // the fixture must not free them.
    CPetManager* pets = nullptr;
    CPetStorageManage* store = nullptr;
    CStorageDataManage* goods = nullptr;
    PetNetModule* module = nullptr;
    // Holds the listeners themselves, not pointers, and must remain a container whose elements
    // keep their addresses.
    std::list<Listener> listeners;
    std::vector<Post> posts;
};

// The call and the expected body of a case are written separately, so an argument put in the wrong
// place or at the wrong width shows as differing bytes. The calls are stored as functions and run
// in the loop below, after the traces of the previous request are gone.
TEST_F(PetProtocol, RequestsCarryTheirBodiesByteForByteAndStartTheIndicator) {
    const struct {
        const char* what;
        std::function<void()> call;
        unsigned action;
        BodyWriter body;
    } cases[] = {
        {"summon", [&] { module->CTS_RecruitPet(2); }, 1, [](CommandMessage& m) { m.WriteInt(2); }},
        {"sacrifice", [&] { module->CTS_SacrificePet(kBeast, {ObjectID(46101, 1), ObjectID(46102, 2)}, PetSacrificeCate_Gold); }, 3,
         [](CommandMessage& m) {
             m.WriteInt(1);
             writeKey(m, kBeast);
             // The count of the further beasts, whose two keys follow. The main beast's key stands
             // before it and is not counted.
             m.WriteInt(2);
             writeKey(m, ObjectID(46101, 1));
             writeKey(m, ObjectID(46102, 2));
         }},
        {"synthesis", [&] { module->CTS_SynthesisPet(56001); }, 5, [](CommandMessage& m) { m.WriteInt(56001); }},
        {"advance", [&] { module->CTS_AdvancePet(kBeast, {ObjectID(49001, 8)}); }, 7,
         [](CommandMessage& m) {
             writeKey(m, kBeast);
             // One more beast is given to the advance, so the count is 1 and a single key follows
             // it.
             m.WriteInt(1);
             writeKey(m, ObjectID(49001, 8));
         }},
        {"extend", [&] { module->CTS_ExtendPetNum(); }, 9, {}},
        {"appoint", [&] { module->CTS_AppointPet(kBeast, PetPosionType_Guard); }, 11,
         [](CommandMessage& m) {
             writeKey(m, kBeast);
             // The position travels as its number: 5552 is the guard, and the removal of an
             // appointment further down sends 5551 for war.
             m.WriteInt(5552);
         }},
        {"free", [&] { module->CTS_RemovePet(kBeast); }, 13, [](CommandMessage& m) { writeKey(m, kBeast); }},
        {"train", [&] { module->CTS_TrainPet(kBeast, 1); }, 15,
         [](CommandMessage& m) {
             writeKey(m, kBeast);
             m.WriteInt(1);
         }},
        {"assign", [&] { module->CTS_PetAssignProperty(kBeast, {{3002, 4}, {3001, 2}}); }, 17,
         [](CommandMessage& m) {
             writeKey(m, kBeast);
             m.WriteInt(2);
             // The call names attribute 3002 first, yet 3001 leads on the wire: the pairs go out
             // in ascending order of their id, each with its own points.
             m.WriteInt(3001);
             m.WriteInt(2);
             m.WriteInt(3002);
             m.WriteInt(4);
         }},
        {"reset points", [&] { module->CTS_PetResetAssignProperty(kBeast); }, 19,
         [](CommandMessage& m) { writeKey(m, kBeast); }},
        {"discard fragments", [&] { module->CTS_DiscardPetElement(56001, 3); }, 21,
         [](CommandMessage& m) {
             m.WriteInt(56001);
             m.WriteInt(3);
         }},
        {"put on", [&] { module->CTS_EquipPutOn(0, kBeast, 2, ObjectID(21601, 3)); }, 23,
         [](CommandMessage& m) {
             m.WriteInt(0);
             // The slot goes ahead of the beast's key, though the call takes the beast first. The
             // 0 in front means putting on; in the answer tests a 1 there means taking off.
             m.WriteInt(2);
             writeKey(m, kBeast);
             writeShortSoul(m, ObjectID(21601, 3));
         }},
        {"enhance", [&] { module->CTS_EquipLevel(kBeast, -1, kSoul, 20123, ObjectID(21701, 2)); }, 25,
         [](CommandMessage& m) {
             m.WriteInt(-1);
             writeKey(m, kBeast);
             writeShortSoul(m, kSoul);
             m.WriteInt(20123);
             // The material goes out as a full key, while the soul being enhanced, two fields
             // earlier, uses the short form. Together with the slot, the beast and the good the
             // body is 4 + 8 + 6 + 4 + 8 = 30 bytes.
             writeKey(m, ObjectID(21701, 2));
         }},
        {"decompose", [&] { module->CTS_EquipSplit(kSoul); }, 27, [](CommandMessage& m) { writeShortSoul(m, kSoul); }},
        {"war souls", [&] { module->CTS_RequestPetEquipAndElementData(); }, 29, {}},
        {"gold slot", [&] { module->CTS_PetEquipPosGoldOpen(kBeast); }, 31,
         [](CommandMessage& m) { writeKey(m, kBeast); }},
        {"beasts", [&] { module->CTS_RequestPetData(); }, 33, {}},
        {"remove appointment", [&] { module->CTS_RemoveAppointPet(PetPosionType_War); }, 36,
         [](CommandMessage& m) { m.WriteInt(5551); }},
        {"experience", [&] { module->CTS_AddPetExp(kBeast, 20125, 2); }, 38,
         [](CommandMessage& m) {
             writeKey(m, kBeast);
             m.WriteInt(20125);
             m.WriteInt(2);
         }},
        {"blood", [&] { module->CTS_AddPetBlood(kBeast, 20123, 1); }, 40,
         [](CommandMessage& m) {
             writeKey(m, kBeast);
             m.WriteInt(20123);
             m.WriteInt(1);
         }},
        {"discard souls", [&] { module->CTS_PetEquipDiscard(ObjectID(21601, 3), 2); }, 42,
         [](CommandMessage& m) {
             // Discarding takes the eight-byte key, unlike the decomposition above, which sends
             // the same soul in six.
             writeKey(m, ObjectID(21601, 3));
             m.WriteInt(2);
         }},
        {"reset initial", [&] { module->CTS_PetResetInitialPro(kBeast); }, 44,
         [](CommandMessage& m) { writeKey(m, kBeast); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Stops what the previous request started, so that busy() at the end of the pass answers
        // for this call alone. The recorder is cleared for the same reason, which lets the count
        // below be exactly 1.
        CustomIndicator::sharedInstance()->StopRunning();
        testing_support::ShellRecorder::clear();
        c.call();
        const std::vector<testing_support::SentCommand> sent = testing_support::sentCommands();
        // Fatal on purpose: the lines after it index the first command, which would not exist if
        // nothing had been sent.
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].cmd, 4132u);
        EXPECT_EQ(sent[0].action, c.action);
        EXPECT_EQ(sent[0].target, static_cast<unsigned>(kPlayer));
        // A case without a body writer expects no body bytes at all, not a body that is merely
        // ignored.
        EXPECT_EQ(sent[0].body, c.body ? bodyOf(c.body) : std::vector<unsigned char>{});
        EXPECT_TRUE(busy());
    }
}

// Checks three requests against literal bytes. The previous test writes its expectation with the
// same message class that the module uses, so a change of byte order in that class would go
// unnoticed there; here it fails.
TEST_F(PetProtocol, AppointPutOnAndEnhanceByTheirBytes) {
    module->CTS_AppointPet(ObjectID(49001, 7), PetPosionType_Guard);
    module->CTS_EquipPutOn(0, ObjectID(49001, 7), 2, ObjectID(21601, 3));
    module->CTS_EquipLevel(kBeast, -1, kSoul, 20123, ObjectID(21701, 2));
    const std::vector<testing_support::SentCommand> sent = testing_support::sentCommands();
    ASSERT_EQ(sent.size(), 3u);
    // Little-endian throughout: 69 BF is 49001, the 7 is the second half of the key, and B0 15 is
    // 0x15B0, the guard position 5552.
    EXPECT_EQ(sent[0].body, (std::vector<unsigned char>{0x69, 0xBF, 0, 0, 7, 0, 0, 0, 0xB0, 0x15, 0, 0}));
    // Put on is 0, slot is 2, then comes the beast's key. The soul's 61 54 is 0x5461, or 21601,
    // and its level takes two bytes, making 4 + 4 + 8 + 6 = 22 bytes.
    EXPECT_EQ(sent[1].body, (std::vector<unsigned char>{0, 0, 0, 0, 2, 0, 0, 0, 0x69, 0xBF, 0, 0, 7, 0, 0, 0, 0x61,
                                                        0x54, 0, 0, 3, 0}));
    EXPECT_EQ(sent[2].body.size(), 30u);
}

// The beasts and the war souls carry separate loaded flags. A request for a loaded list must not
// start the indicator either, since no answer would arrive to stop it.
TEST_F(PetProtocol, LoadedListsAreNotAskedForAgain) {
    pets->SetLoaded(true);
    store->SetLoaded(true);
    module->CTS_RequestPetData();
    module->CTS_RequestPetEquipAndElementData();
    EXPECT_TRUE(testing_support::sentCommands().empty());
    EXPECT_FALSE(busy());
    // Clearing the store's flag alone brings its request back, while the beast list still counts
    // as loaded.
    store->SetLoaded(false);
    module->CTS_RequestPetEquipAndElementData();
    EXPECT_EQ(testing_support::sentCommandNames(), std::vector<std::string>{"4132/29"});
}

TEST_F(PetProtocol, TheBeastListComesInPages) {
    startBusy();
    pet(34, [](CommandMessage& m) {
        writeRecords(m, {plainRecord(ObjectID(46101, 1))});
        // The byte after the records tells whether more pages follow: 1 for another page, 0 for
        // the last. This answer has no result byte in front, unlike the other answers.
        m.WriteByte(1);
    });
    EXPECT_NE(pets->GetPet(ObjectID(46101, 1)), nullptr);
    // The first page's beast is already held, but nothing is announced, the indicator keeps
    // running and the list does not count as loaded until the last page has come.
    EXPECT_TRUE(posts.empty());
    EXPECT_TRUE(busy());
    EXPECT_FALSE(pets->IsLoaded());

    pet(34, [](CommandMessage& m) {
        writeRecords(m, {fixtureRecord()});
        m.WriteByte(0);
    });
    EXPECT_FALSE(busy());
    EXPECT_TRUE(pets->IsLoaded());
    // The last page posts both names, its own first. The war-soul list posts the same pair in the
    // opposite order, so the order tells which of the two lists has arrived.
    EXPECT_EQ(postNames(), (std::vector<std::string>{"REQUEST_PETDATA_BACK", "PET_Equip_List_Back"}));
    CPetData* beast = pets->GetPet(kBeast);
    ASSERT_NE(beast, nullptr);
    // No appointment was played; the position comes from the record's property 5511.
    EXPECT_EQ(pets->GetPosPet(PetPosionType_Guard), beast);
    EXPECT_EQ(beast->propertyOf(5501), 12);
    EXPECT_EQ(beast->propertyOf(5503), 2);
    EXPECT_EQ(beast->GetPetAllPropertyValue(1, 3001), 100);
    EXPECT_EQ(beast->GetPetAllPropertyValue(2, 3001), 5);
    EXPECT_EQ(beast->GetPetAllPropertyValue(3, 3001), 3);
    EXPECT_FLOAT_EQ(beast->GetTalnetPropertyValue(101), 0.15f);
    // Filled in by IsHavePetEquip, which returns whether the slot is taken and writes the key of
    // the soul there.
    ObjectID worn;
    EXPECT_TRUE(beast->IsHavePetEquip(1, worn));
    EXPECT_EQ(worn, kSoul);
    EXPECT_TRUE(log->contains("返回OID=49001,PID=7"));
    EXPECT_TRUE(log->contains("======petoid=49001,petpid=7"));
}

TEST_F(PetProtocol, BytesAfterABeastPagesFlagAreLoggedAndThePageStillApplies) {
    for (int more : {1, 0}) {
        SCOPED_TRACE(more ? "a page before the last" : "the last page");
        // The second pass would otherwise start with the first one's beast still held and prove
        // nothing. The loaded flag is put back explicitly, because the check after the answer
        // depends on it.
        pets->ClearPlayerData();
        pets->SetLoaded(false);
        posts.clear();
        log->clear();
        startBusy();
        pet(34, [&](CommandMessage& m) {
            writeRecords(m, {plainRecord(ObjectID(46101, 1))});
            m.WriteByte(static_cast<char>(more));
            // An integer and a byte too many, 4 + 1 = 5, the number the log line has to name. The
            // extra bytes must not change how the flag before them is understood.
            m.WriteInt(7);
            m.WriteByte(1);
        });
        EXPECT_NE(pets->GetPet(ObjectID(46101, 1)), nullptr);
        EXPECT_EQ(pets->IsLoaded(), more == 0);
        EXPECT_EQ(busy(), more != 0);
        const std::vector<std::string> posted = {"REQUEST_PETDATA_BACK", "PET_Equip_List_Back"};
        // Surplus bytes do not alter the paging rule: a page with more to come still posts
        // nothing, and the last page still posts its two names.
        EXPECT_EQ(postNames(), more ? std::vector<std::string>{} : posted);
        EXPECT_TRUE(log->contains("PetNetModule: 5 bytes follow the beast list page; they are ignored\n"));
    }
}

// One answer with its surroundings. The loop runs before on a freshly reset state, forgets what
// that posted, plays the body under the action, compares the posted names in order and then runs
// check.
struct ReplyCase {
    const char* what;
    unsigned short action;
    std::function<void()> before;
    BodyWriter body;
    std::vector<std::string> posted;
    std::function<void()> check;
};

// The cases run in sequence on one fixture. The loop resets the beasts, souls, money and goods it
// names, but not the properties 5237 and 5238, so a case that relies on one of those and follows a
// case that changed it must set it again itself.
TEST_F(PetProtocol, EachAnswerAppliesItsEffectsAndPostsItsNotification) {
    set(5237, 66);
    set(5238, 77);
    goods->AddGood(26006, 10);
    goods->AddGood(20123, 5);
    goods->AddGood(20125, 5);
    const ObjectID blueSoul(21701, 4);
    const std::vector<ReplyCase> cases = {
        {"gold summon", 2, [] {},
         [](CommandMessage& m) {
             // The leading 1 is the result byte for success, common to the answers here other than
             // the beast list. Next come the kind of money and the amount: 6 takes from property
             // 5006, so 500 - 50 leaves 450.
             m.WriteByte(1);
             m.WriteInt(6);
             m.WriteInt(50);
             m.WriteInt(2);
             // The recruit count to store. In the next case the same 4 arrives in this place but
             // the count set beforehand stays at 9, so a junior summon leaves the gold count
             // alone.
             m.WriteInt(4);
             writeRecords(m, {plainRecord(ObjectID(46101, 1)), plainRecord(ObjectID(46102, 1))});
         },
         {"RECRUIT_PET_BACK"},
         [&] {
             EXPECT_EQ(get(5006), 450);
             EXPECT_EQ(pets->GetGoldRecruitCount(), 4);
             // An ASSERT inside a lambda leaves just that lambda. It protects the following line
             // of this check, and the loop goes on with the next case.
             ASSERT_NE(pets->GetPet(ObjectID(46101, 1)), nullptr);
             // Two beasts were added, and the notification carries the first of them.
             EXPECT_EQ(posts[0].object, pets->GetPet(ObjectID(46101, 1)));
         }},
        {"junior summon without records", 2, [&] { pets->SetGoldRecruitCount(9); },
         [](CommandMessage& m) {
             m.WriteByte(1);
             // Kind 0 charges property 5005 in place of 5006: 10000 - 100 leaves 9900. With no
             // records following, the notification is still posted, with a null object.
             m.WriteInt(0);
             m.WriteInt(100);
             m.WriteInt(0);
             m.WriteInt(4);
             m.WriteShort(0);
         },
         {"RECRUIT_PET_BACK"},
         [&] {
             EXPECT_EQ(pets->GetGoldRecruitCount(), 9);
             EXPECT_EQ(get(5005), 9900);
             EXPECT_EQ(posts[0].object, nullptr);
         }},
        {"sacrifice", 4, [&] { hold(); },
         [](CommandMessage& m) {
             m.WriteByte(1);
             m.WriteInt(0);
             m.WriteInt(100);
             // The first list returns souls to the store and the second names the beasts used up,
             // each with an integer count. The new beasts come last, as ordinary records.
             m.WriteInt(1);
             writeKey(m, ObjectID(21701, 2));
             m.WriteInt(1);
             writeKey(m, kBeast);
             writeRecords(m, {plainRecord(ObjectID(49001, 9))});
         },
         {"SACRIFICE_PET_BACK"},
         [&] {
             EXPECT_EQ(store->GetPetEquipCount(ObjectID(21701, 2)), 1);
             // The sacrificed beast leaves the manager in the same answer that brings the new one,
             // so both the removal and the addition have to be applied.
             EXPECT_EQ(pets->GetPet(kBeast), nullptr);
             EXPECT_NE(pets->GetPet(ObjectID(49001, 9)), nullptr);
             EXPECT_EQ(get(5005), 9900);
         }},
        {"synthesis", 6, [&] { store->SetSynElement(56001, 10); },
         [](CommandMessage& m) {
             m.WriteByte(1);
             m.WriteInt(56001);
             // The amount used, not the amount left: 10 fragments less 4 leaves 6.
             m.WriteInt(4);
             writeRecords(m, {plainRecord(ObjectID(46101, 2))});
         },
         {"SYNTHESIS_PET_BACK"},
         [&] {
             EXPECT_EQ(store->GetSynElementCount(56001), 6);
             ASSERT_NE(pets->GetPet(ObjectID(46101, 2)), nullptr);
             EXPECT_EQ(posts[0].object, pets->GetPet(ObjectID(46101, 2)));
         }},
        {"advance", 8, [&] { hold(); },
         [](CommandMessage& m) {
             m.WriteByte(1);
             // The same order as a sacrifice but in other widths: the kind of money is a byte here
             // and both list counts are shorts. Reading them as integers would misplace the fields
             // after them.
             m.WriteByte(6);
             m.WriteInt(20);
             m.WriteShort(1);
             writeKey(m, ObjectID(21701, 2));
             m.WriteShort(1);
             writeKey(m, kBeast);
             writeRecords(m, {plainRecord(ObjectID(49001, 8))});
         },
         {"ADVANCE_PET_BACK"},
         [&] {
             EXPECT_EQ(store->GetPetEquipCount(ObjectID(21701, 2)), 1);
             EXPECT_EQ(pets->GetPet(kBeast), nullptr);
             EXPECT_EQ(posts[0].object, pets->GetPet(ObjectID(49001, 8)));
             EXPECT_EQ(get(5006), 480);
         }},
        {"extend", 10, [] {},
         [](CommandMessage& m) {
             m.WriteByte(1);
             // The new capacity is sent as a total and replaces the old one, while the 30 is a
             // price. There is no kind of money in this answer; it is taken from property 5006,
             // leaving 470.
             m.WriteInt(12);
             m.WriteInt(30);
         },
         {"EXTEND_PET_NUM_BACK"},
         [&] {
             EXPECT_EQ(pets->GetCurPetMaxSize(), 12);
             EXPECT_EQ(get(5006), 470);
         }},
        {"appoint as guard", 12, [&] { hold(); },
         [](CommandMessage& m) {
             m.WriteByte(1);
             writeKey(m, kBeast);
             m.WriteInt(5552);
         },
         {"APPOINT_PET_BACK"},
         [&] {
             EXPECT_EQ(pets->GetPosPet(PetPosionType_Guard), pets->GetPet(kBeast));
             // Appointing a guard clears the city's guard value and leaves the war value 5237
             // untouched. The player's own profile has to learn the beast's id as well.
             EXPECT_EQ(get(5238), 0);
             EXPECT_EQ(get(5237), 66);
             EXPECT_EQ(ownProfile()->appointedPetOid, 49001);
         }},
        {"remove the guard", 37,
         [&] {
             hold();
             // A removal needs the state an appointment leaves, so it is built by hand: the
             // position in the manager and the id in the profile. Property 5238 is set once more
             // because the preceding case brought it to 0.
             pets->setPetPosion(PetPosionType_Guard, kBeast);
             ownProfile()->appointedPetOid = 49001;
             set(5238, 77);
         },
         [](CommandMessage& m) {
             m.WriteByte(1);
             m.WriteInt(5552);
         },
         {"REMOVE_APPOINT_PET_BACK"},
         [&] {
             EXPECT_EQ(pets->GetPosPet(PetPosionType_Guard), nullptr);
             EXPECT_EQ(get(5238), 0);
             EXPECT_EQ(ownProfile()->appointedPetOid, 0);
         }},
        {"free", 14, [&] { hold(); },
         [](CommandMessage& m) {
             m.WriteByte(1);
             // One soul comes back, and its key stands between this count and the key of the beast
             // set free.
             m.WriteInt(1);
             writeKey(m, ObjectID(21701, 2));
             writeKey(m, kBeast);
         },
         {"REMOVE_PET_BACK"},
         [&] {
             EXPECT_EQ(pets->GetPet(kBeast), nullptr);
             EXPECT_EQ(store->GetPetEquipCount(ObjectID(21701, 2)), 1);
         }},
        {"train", 16, [&] { hold(); },
         [](CommandMessage& m) {
             m.WriteByte(1);
             writeKey(m, kBeast);
             m.WriteInt(3001);
             // The change to the trained amount, so 3 becomes 8. The two integers after it are the
             // kind of money, 0, and the price, 100.
             m.WriteInt(5);
             m.WriteInt(0);
             m.WriteInt(100);
         },
         {"TRAIN_PET_BACK"},
         [&] {
             EXPECT_EQ(pets->GetPet(kBeast)->GetPetAllPropertyValue(3, 3001), 8);
             EXPECT_EQ(get(5005), 9900);
         }},
        {"assign points", 18, [&] { hold(); },
         [](CommandMessage& m) {
             m.WriteByte(1);
             writeKey(m, kBeast);
             // Two pairs of attribute and points. 3001 goes from 5 to 7, 3002 starts from nothing
             // and gets 3, and the beast's free points drop by the sum, from 10 to 5.
             m.WriteInt(2);
             m.WriteInt(3001);
             m.WriteInt(2);
             m.WriteInt(3002);
             m.WriteInt(3);
         },
         {"PET_ASSGIN_PROPERTY_BACK"},
         [&] {
             CPetData* beast = pets->GetPet(kBeast);
             EXPECT_EQ(beast->GetPetAllPropertyValue(2, 3001), 7);
             EXPECT_EQ(beast->GetPetAllPropertyValue(2, 3002), 3);
             EXPECT_EQ(beast->propertyOf(5505), 5);
         }},
        {"reset points", 20, [&] { hold(); },
         [](CommandMessage& m) {
             m.WriteByte(1);
             writeKey(m, kBeast);
             // This 10 is the price, taken from property 5006, and not the number of points
             // returned. The points come from the beast: its 5 assigned ones join the 10 free ones
             // to make 15.
             m.WriteInt(10);
         },
         {"PET_RESET_ASSIGN_PROPERTY_BACK"},
         [&] {
             CPetData* beast = pets->GetPet(kBeast);
             EXPECT_EQ(beast->GetPetAllPropertyValue(2, 3001), 0);
             EXPECT_EQ(beast->propertyOf(5505), 15);
             EXPECT_EQ(get(5006), 490);
         }},
        {"discard fragments", 22, [&] { store->SetSynElement(56001, 10); },
         [](CommandMessage& m) {
             m.WriteByte(1);
             m.WriteInt(56001);
             m.WriteInt(3);
         },
         {},
         [&] { EXPECT_EQ(store->GetSynElementCount(56001), 7); }},
        {"put on an empty slot", 24,
         [&] {
             hold();
             // Two are stored so that one is left after wearing the other; an entry that vanished
             // and a wrong count can then be told apart.
             store->SetPetEquip(kSoul, 2);
         },
         [](CommandMessage& m) {
             m.WriteByte(1);
             m.WriteInt(0);
             m.WriteInt(2);
             writeKey(m, kBeast);
             writeShortSoul(m, kSoul);
         },
         {"PET_Equip_PutOn_Back"},
         [&] {
             ObjectID worn;
             EXPECT_TRUE(pets->GetPet(kBeast)->IsHavePetEquip(2, worn));
             EXPECT_EQ(worn, kSoul);
             EXPECT_EQ(store->GetPetEquipCount(kSoul), 1);
             // Putting a soul into an empty slot yields the key (0, 0) as the one replaced. Were
             // that added to the store, there would be a second entry here.
             EXPECT_EQ(store->GetPetEquipList().size(), 1u) << "the (0, 0) handed back is not stored";
         }},
        {"take off", 24,
         [&] {
             ObjectID replaced;
             // AddPetEquip needs somewhere to write the soul it displaces. The slot is empty here,
             // so the result is of no interest.
             hold()->AddPetEquip(1, blueSoul, replaced);
         },
         [&](CommandMessage& m) {
             m.WriteByte(1);
             // The leading 1 makes this the removal of a soul: slot 1 is emptied and the soul goes
             // into the store, which held none before.
             m.WriteInt(1);
             m.WriteInt(1);
             writeKey(m, kBeast);
             writeShortSoul(m, blueSoul);
         },
         {"PET_Equip_PutOn_Back"},
         [&] {
             ObjectID worn;
             EXPECT_FALSE(pets->GetPet(kBeast)->IsHavePetEquip(1, worn));
             EXPECT_EQ(store->GetPetEquipCount(blueSoul), 1);
         }},
        {"enhance a store soul", 26, [&] { store->SetPetEquip(kSoul, 2); },
         [](CommandMessage& m) {
             m.WriteByte(1);
             // Two bytes precede the fields: the first says the request was carried out, the
             // second whether the enhancement itself worked, with 0 for success. Slot -1 and the
             // beast (0, 0) mean the soul lies in the store, and the later zeros stand for no
             // extra good and no material.
             m.WriteByte(0);
             m.WriteInt(-1);
             writeKey(m, ObjectID(0, 0));
             writeShortSoul(m, kSoul);
             m.WriteInt(0);
             writeKey(m, ObjectID(0, 0));
         },
         {"PET_Equip_LevelUp_Back"},
         [&] {
             // Of the two souls one moves up a level, leaving one at level 3 and one at level 4.
             // The notification's "1" reports the success.
             EXPECT_EQ(store->GetPetEquipCount(kSoul), 1);
             EXPECT_EQ(store->GetPetEquipCount(ObjectID(21601, 4)), 1);
             EXPECT_EQ(goods->GetGoodCount(26006), 8);
             EXPECT_EQ(get(5005), 9900);
             EXPECT_EQ(textOf(posts[0].object), "1");
             EXPECT_TRUE(sounds().empty());
         }},
        {"a failed enhancement is still charged", 26,
         [&] { store->SetPetEquip(kSoul, 2); },
         [](CommandMessage& m) {
             m.WriteByte(1);
             // A code other than 0 after a result byte of 1 is a failed attempt, not a refused
             // request. The costs and the material are still used up, which is what sets it apart
             // from an answer whose first byte is 0.
             m.WriteByte(23);
             m.WriteInt(-1);
             writeKey(m, ObjectID(0, 0));
             writeShortSoul(m, kSoul);
             m.WriteInt(20123);
             // The material is of the same kind and level as the soul being enhanced, so both come
             // from one entry of 2. The failure uses up one as material and leaves the other at
             // its level.
             writeKey(m, kSoul);
         },
         {"PET_Equip_LevelUp_Back"},
         [&] {
             EXPECT_EQ(store->GetPetEquipCount(kSoul), 1) << "the material";
             EXPECT_EQ(store->GetPetEquipCount(ObjectID(21601, 4)), 0);
             EXPECT_EQ(goods->GetGoodCount(26006), 8);
             EXPECT_EQ(goods->GetGoodCount(20123), 4);
             EXPECT_EQ(get(5005), 9900);
             EXPECT_EQ(sounds(), std::vector<std::string>{"Sound_Android/EnhanceErr.ogg"});
             // The failure is made known three ways: the sound, this alert and the "0" carried by
             // the notification.
             EXPECT_EQ(alertText(), "强化失败");
             EXPECT_EQ(textOf(posts[0].object), "0");
         }},
        {"a top-level store soul is charged and keeps its level", 26,
         [&] { store->SetPetEquip(ObjectID(21601, 15), 1); },
         [](CommandMessage& m) {
             m.WriteByte(1);
             m.WriteByte(0);
             m.WriteInt(-1);
             writeKey(m, ObjectID(0, 0));
             writeShortSoul(m, ObjectID(21601, 15));
             m.WriteInt(0);
             writeKey(m, ObjectID(0, 0));
         },
         {"PET_Equip_LevelUp_Back"},
         [&] {
             // The answer reports success, but the soul has no higher level to go to. It must stay
             // at 15 while the costs of the level 15 row are still taken.
             EXPECT_EQ(store->GetPetEquipCount(ObjectID(21601, 15)), 1);
             EXPECT_EQ(goods->GetGoodCount(26006), 1);
             EXPECT_EQ(get(5005), 9100);
         }},
        {"enhance a worn soul", 26,
         [&] {
             ObjectID replaced;
             hold()->AddPetEquip(1, kSoul, replaced);
         },
         [](CommandMessage& m) {
             m.WriteByte(1);
             m.WriteByte(0);
             // Slot 1 together with the beast's key points to a soul that is being worn. The new
             // level must then appear in the beast's slot.
             m.WriteInt(1);
             writeKey(m, kBeast);
             writeShortSoul(m, kSoul);
             m.WriteInt(0);
             writeKey(m, ObjectID(0, 0));
         },
         {"PET_Equip_LevelUp_Back"},
         [&] {
             ObjectID worn;
             EXPECT_TRUE(pets->GetPet(kBeast)->IsHavePetEquip(1, worn));
             EXPECT_EQ(worn, ObjectID(21601, 4));
         }},
        {"decompose", 28, [&] { store->SetPetEquip(kSoul, 2); },
         [](CommandMessage& m) {
             m.WriteByte(1);
             writeShortSoul(m, kSoul);
             // The stones gained, as a short: 10 of good 26006 become 17. The notification carries
             // the same number as text.
             m.WriteShort(7);
         },
         {"PET_Equip_Split_Back"},
         [&] {
             EXPECT_EQ(store->GetPetEquipCount(kSoul), 1);
             EXPECT_EQ(goods->GetGoodCount(26006), 17);
             EXPECT_EQ(textOf(posts[0].object), "7");
         }},
        {"war-soul list", 30,
         [&] {
             // Old contents are put in on purpose. The answer has to replace both lists entirely,
             // so neither fragment 56001 nor kSoul may survive it.
             store->SetSynElement(56001, 10);
             store->SetPetEquip(kSoul, 2);
         },
         [](CommandMessage& m) {
             m.WriteByte(1);
             m.WriteInt(1);
             m.WriteInt(56002);
             m.WriteInt(5);
             m.WriteInt(1);
             writeKey(m, ObjectID(21901, 2));
             // How many of that soul are held. In this list the level is part of an eight-byte key
             // and the count is a separate integer.
             m.WriteInt(3);
         },
         {"PET_Equip_List_Back", "REQUEST_PETDATA_BACK"},
         [&] {
             EXPECT_TRUE(store->IsLoaded());
             EXPECT_EQ(store->GetSysElementList(), (std::map<int, int>{{56002, 5}}));
             EXPECT_EQ(store->GetPetEquipList(), (std::map<ObjectID, int>{{ObjectID(21901, 2), 3}}));
         }},
        {"a failed war-soul list", 30, [&] { store->SetPetEquip(kSoul, 2); },
         [](CommandMessage& m) {
             m.WriteByte(0);
             // Other failed answers turn their code into an alert; this one stays silent. The
             // store keeps its contents and is not marked as loaded, so the list can be requested
             // again.
             m.WriteByte(5);
         },
         {},
         [&] {
             EXPECT_FALSE(store->IsLoaded());
             EXPECT_EQ(store->GetPetEquipCount(kSoul), 2);
             EXPECT_EQ(alertText(), "");
         }},
        {"gold slot", 32, [&] { hold(); },
         [](CommandMessage& m) {
             m.WriteByte(1);
             writeKey(m, kBeast);
             m.WriteInt(20);
             // The new value of the beast's property 5509. The 20 before it is the price, taken
             // from property 5006.
             m.WriteInt(1);
         },
         {"PETEQUIP_POS_GOLD_OPEN_BACK"},
         [&] {
             EXPECT_EQ(pets->GetPet(kBeast)->propertyOf(5509), 1);
             EXPECT_EQ(get(5006), 480);
         }},
        {"push: removal", 35, [&] { hold(); },
         [](CommandMessage& m) {
             m.WriteByte(1);
             // The kind of push: 1 removes the beasts whose keys follow, 0 adds records and 2
             // replaces them. The rest of the body has a different layout for keys and for
             // records.
             m.WriteByte(1);
             m.WriteInt(1);
             writeKey(m, kBeast);
         },
         {},
         [&] { EXPECT_EQ(pets->GetPet(kBeast), nullptr); }},
        {"push: addition", 35, [] {},
         [](CommandMessage& m) {
             m.WriteByte(1);
             m.WriteByte(0);
             writeRecords(m, {plainRecord(ObjectID(46101, 3))});
         },
         {},
         [&] { EXPECT_NE(pets->GetPet(ObjectID(46101, 3)), nullptr); }},
        {"push: replacement", 35, [&] { hold(); },
         [](CommandMessage& m) {
             m.WriteByte(1);
             m.WriteByte(2);
             writeRecords(m, {plainRecord(kBeast)});
         },
         {},
         [&] { EXPECT_EQ(pets->GetPet(kBeast)->propertyOf(5501), 1); }},
        {"push: another kind", 35, [&] { hold(); },
         [](CommandMessage& m) {
             m.WriteByte(1);
             // An unknown kind with a body laid out like a removal. If the handler treated it as
             // kind 1 the beast would disappear, so its survival shows that the kind was ignored.
             m.WriteByte(3);
             m.WriteInt(1);
             writeKey(m, kBeast);
         },
         {},
         [&] { EXPECT_NE(pets->GetPet(kBeast), nullptr); }},
        {"experience", 39, [&] { hold(); },
         [](CommandMessage& m) {
             m.WriteByte(1);
             writeKey(m, kBeast);
             // The experience gained, then the good used and how many. 50 is far below the 5000
             // that level 12 needs, so it simply adds up and no level changes.
             m.WriteInt(50);
             m.WriteInt(20125);
             m.WriteInt(1);
         },
         {"ADD_PET_EXP_BACK"},
         [&] {
             EXPECT_EQ(pets->GetPet(kBeast)->propertyOf(5502), 50);
             EXPECT_EQ(goods->GetGoodCount(20125), 4);
             EXPECT_EQ(sounds(), std::vector<std::string>{"Sound_Android/use_buff.ogg"});
         }},
        {"blood", 41, [&] { hold(); },
         [](CommandMessage& m) {
             m.WriteByte(1);
             writeKey(m, kBeast);
             // 50 blood plus 30 gives 80, still under the maximum of 100. Two of the five goods
             // are used.
             m.WriteInt(30);
             m.WriteInt(20123);
             m.WriteInt(2);
         },
         {"ADD_PET_BLOOD_BACK"},
         [&] {
             EXPECT_EQ(pets->GetPet(kBeast)->propertyOf(5506), 80);
             EXPECT_EQ(goods->GetGoodCount(20123), 3);
             EXPECT_EQ(sounds(), std::vector<std::string>{"Sound_Android/use_buff.ogg"});
         }},
        {"discard souls", 43, [&] { store->SetPetEquip(kSoul, 2); },
         [](CommandMessage& m) {
             m.WriteByte(1);
             writeKey(m, kSoul);
             m.WriteInt(1);
         },
         {"PET_EQUIP_DISCARD_BACK"},
         [&] { EXPECT_EQ(store->GetPetEquipCount(kSoul), 1); }},
        {"reset the initial properties", 45,
         [&] {
             ObjectID replaced;
             CPetData* beast = hold();
             // Souls in two separate slots, so that returning just the first one would be noticed.
             beast->AddPetEquip(1, blueSoul, replaced);
             beast->AddPetEquip(3, kSoul, replaced);
         },
         [](CommandMessage& m) {
             m.WriteByte(1);
             writeKey(m, kBeast);
             // The price, and after it the points to add. The beast ends with 10 + 4 = 14 free
             // points: the 5 assigned ones are wiped and not given back, unlike in the plain reset
             // of points.
             m.WriteInt(5);
             m.WriteInt(4);
             // Counts triples of attribute, new base and new trained amount, here 3001 with 80 and
             // 6. They replace the old 100 and 3 instead of being added to them.
             m.WriteShort(1);
             m.WriteInt(3001);
             m.WriteInt(80);
             m.WriteInt(6);
         },
         {"PET_RESET_INITIAL_BACK"},
         [&] {
             CPetData* beast = pets->GetPet(kBeast);
             EXPECT_EQ(beast->GetPetAllPropertyValue(1, 3001), 80);
             EXPECT_EQ(beast->GetPetAllPropertyValue(2, 3001), 0);
             EXPECT_EQ(beast->GetPetAllPropertyValue(3, 3001), 6);
             EXPECT_TRUE(beast->GetPetEquipList().empty());
             EXPECT_EQ(store->GetPetEquipCount(blueSoul), 1);
             EXPECT_EQ(store->GetPetEquipCount(kSoul), 1);
             EXPECT_EQ(beast->propertyOf(5505), 14);
             EXPECT_EQ(get(5006), 495);
         }},
    };
    for (const ReplyCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from no beasts, an empty unloaded store and the money and goods of the test.
        pets->ClearPlayerData();
        set(5005, 10000);
        set(5006, 500);
        // Using far more than is held empties the stack, so adding 10 afterwards gives exactly 10
        // whatever the previous case left. Without this the stocks would grow from case to case.
        goods->UseGood(26006, 1000);
        goods->AddGood(26006, 10);
        goods->UseGood(20123, 1000);
        goods->AddGood(20123, 5);
        goods->UseGood(20125, 1000);
        goods->AddGood(20125, 5);
        closeAlert();
        c.before();
        // Cleared after before has run, so the comparison below sees the posts of the answer and
        // none from the preparation.
        posts.clear();
        engine::AudioEngine::shared()->clearCalls();
        startBusy();
        pet(c.action, c.body);
        // The wait has to end for every case, including pushes and the silently failed list.
        EXPECT_FALSE(busy());
        EXPECT_EQ(postNames(), c.posted);
        c.check();
    }
}

// Every answer that adds a list of records, with a key the list repeats: the manager keeps one record of the key
// (the last one), the ones it replaced are freed, and the notification carries the record the manager holds.
TEST_F(PetProtocol, ARepeatedKeyInARecordListKeepsOneRecordAndPostsTheHeldOne) {
    const ObjectID a(46101, 1);
    const ObjectID b(46102, 1);
    struct Answer {
        const char* what;
        unsigned short action;
        // Ends just before the record count, because the loop appends the same lists to each of
        // these heads.
        BodyWriter head;    // everything before the records
        const char* posted; // null: posts nothing
        bool carriesRecord;
    };
    const std::vector<Answer> answers = {
        {"summon", 2,
         [](CommandMessage& m) {
             m.WriteByte(1);
             // Kind of money, a price of 0, the value 2 and a recruit count. With nothing to pay,
             // the run concerns the records alone.
             for (int v : {6, 0, 2, 1})
                 m.WriteInt(v);
         },
         "RECRUIT_PET_BACK", true},
        {"sacrifice", 4,
         [](CommandMessage& m) {
             m.WriteByte(1);
             for (int v : {0, 0, 0, 0})
                 m.WriteInt(v);
         },
         "SACRIFICE_PET_BACK", false},
        {"synthesis", 6,
         [](CommandMessage& m) {
             m.WriteByte(1);
             m.WriteInt(56101);
             m.WriteInt(0);
         },
         "SYNTHESIS_PET_BACK", true},
        {"advance", 8,
         [](CommandMessage& m) {
             m.WriteByte(1);
             m.WriteByte(6);
             m.WriteInt(0);
             m.WriteShort(0);
             m.WriteShort(0);
         },
         "ADVANCE_PET_BACK", true},
        {"push, kind 0", 35,
         [](CommandMessage& m) {
             m.WriteByte(1);
             m.WriteByte(0);
         },
         nullptr, false},
        {"push, kind 2", 35,
         [](CommandMessage& m) {
             m.WriteByte(1);
             m.WriteByte(2);
         },
         nullptr, false},
    };
    const struct {
        const char* what;
        std::vector<ObjectID> keys;
        std::size_t held;
    } lists[] = {
        {"first and last alike", {a, b, a}, 2},
        {"one key three times", {a, a, a}, 1},
        {"first two alike", {a, a, b}, 2},
    };
    for (const Answer& answer : answers) {
        for (const auto& list : lists) {
            SCOPED_TRACE(std::string(answer.what) + ", " + list.what);
            pets->ClearPlayerData();
            posts.clear();
            // Taken after the manager was emptied, so the difference later counts the beasts this
            // answer left alive. Two held beasts with three still alive would be a leak.
            const int before = CPetData::liveCount();
            // Record n stands at level n + 1, so the one kept tells itself apart.
            std::vector<Record> records;
            for (std::size_t n = 0; n < list.keys.size(); ++n) {
                Record record = plainRecord(list.keys[n]);
                record.properties = {{5501, static_cast<float>(n + 1)}};
                records.push_back(record);
            }
            pet(answer.action, [&](CommandMessage& m) {
                answer.head(m);
                writeRecords(m, records);
            });
            EXPECT_EQ(pets->GetAllPetListSize(), static_cast<int>(list.held));
            EXPECT_EQ(CPetData::liveCount(), before + static_cast<int>(list.held)) << "the replaced ones are freed";
            CPetData* held = pets->GetPet(a);
            ASSERT_NE(held, nullptr);
            // Searching from the back gives the position, counted from 1, of the last record with
            // this key, which is also its level. For a, b, a that is 3, and for a, a, b it is 2.
            const int last = static_cast<int>(list.keys.rend() - std::find(list.keys.rbegin(), list.keys.rend(), a));
            EXPECT_EQ(held->propertyOf(5501), last) << "the last record of the key is kept";
            if (!answer.posted) {
                EXPECT_TRUE(posts.empty());
                // A push has no notification to inspect, and posts[0] would be out of range.
                continue;
            }
            ASSERT_EQ(postNames(), std::vector<std::string>{answer.posted});
            // This must be the record that stayed. Passing on the first one read would hand the
            // screens a beast that the repeated key has already caused to be freed.
            EXPECT_EQ(posts[0].object, answer.carriesRecord ? held : nullptr);
        }
    }
}

TEST_F(PetProtocol, TrainingShowsItsResultOverTheOpenDetailsScreen) {
    const struct {
        // A change above 0 is shown as a success with a plus sign. Both 0 and a loss are failures,
        // and 0 has its own wording with a colon.
        int change;
        const char* text;
    } cases[] = {
        {5, "培养成功,Strength+5"},
        {0, "培养失败,Strength: 0"},
        {-3, "培养失败,Strength-3"},
    };
    hold();
    // The first answer comes with no details screen open. Its 5 points are still applied and count
    // towards the sum at the end; just the bubble is left out.
    pet(16, [](CommandMessage& m) {
        m.WriteByte(1);
        writeKey(m, kBeast);
        m.WriteInt(40101);
        m.WriteInt(5);
        m.WriteInt(0);
        m.WriteInt(0);
    });
    EXPECT_FALSE(PopupMessageView::GetsharedInstance()->isShowing()) << "no details screen: no bubble";
    // The bubble is attached to the node found under this tag, so an empty layer is enough to
    // stand for the screen.
    engine::Node* details = openOn<engine::Layer>(kTagPetDetailsView);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        pet(16, [&](CommandMessage& m) {
            m.WriteByte(1);
            writeKey(m, kBeast);
            m.WriteInt(40101);
            m.WriteInt(c.change);
            m.WriteInt(0);
            m.WriteInt(0);
        });
        PopupMessageView* bubble = PopupMessageView::GetsharedInstance();
        EXPECT_TRUE(bubble->isShowing());
        EXPECT_EQ(bubble->getParent(), details);
        EXPECT_FLOAT_EQ(bubble->getDelayTime(), 4.0f);
        EXPECT_EQ(bubble->getLineLabel(0)->getString(), c.text);
    }
    // Failed trainings count as well: the first 5, then 5, 0 and -3 make 7. The beast had nothing
    // trained under 40101 to begin with.
    EXPECT_EQ(pets->GetPet(kBeast)->GetPetAllPropertyValue(3, 40101), 5 + 5 + 0 - 3);
}

TEST_F(PetProtocol, AFailedAnswerShowsTheAlertOfItsCodeAndChangesNothing) {
    const struct {
        // 0 and 34 lie just outside the codes 1 and 33, which have texts. 200 does not fit a
        // signed byte and must still be shown as 200, so the code has to be read without a sign.
        int code;
        const char* text;
    } codes[] = {
        {1, "银币不足"},  {7, "副战兽身上有战魂"}, {15, "战兽正在驻守不能放生"}, {33, "副战兽数量不足"},
        {0, "未知错误(0)"}, {34, "未知错误(34)"}, {200, "未知错误(200)"},
    };
    hold();
    for (const auto& c : codes) {
        SCOPED_TRACE(c.code);
        closeAlert();
        startBusy();
        pet(12, [&](CommandMessage& m) {
            m.WriteByte(0);
            m.WriteByte(static_cast<char>(c.code));
            // What follows the code is a complete appointment that would work after a result byte
            // of 1. The check at the end that no guard is set shows it was not applied.
            writeKey(m, kBeast);
            m.WriteInt(5552);
        });
        EXPECT_FALSE(busy());
        EXPECT_EQ(alertText(), c.text);
        EXPECT_EQ(CustomAlertLayer::sharedInstance()->getAlertType(), AlertTypeConfirm);
    }
    closeAlert();
    // A result byte of 2 counts as a failure too, and the code that is not there comes out as 255.
    pet(12, [](CommandMessage& m) { m.WriteByte(2); });
    EXPECT_EQ(alertText(), "未知错误(255)") << "a missing code";

    // Every answer with a result byte: a failure leaves the beasts, store and money alone and posts nothing, but
    // for the enhancement's "-1", which lifts its tab's cover.
    store->SetPetEquip(kSoul, 2);
    // Action 30 is left out because it fails silently, 34 because it has no result byte, and 35
    // because it is a push.
    for (unsigned short action : {2, 4, 6, 8, 10, 12, 14, 16, 18, 20, 22, 24, 26, 28, 32, 37, 39, 41, 43, 45}) {
        SCOPED_TRACE(action);
        closeAlert();
        pet(action, [](CommandMessage& m) {
            m.WriteByte(0);
            m.WriteByte(7);
            // Enough further integers that a handler reading on in spite of the failure would find
            // values to apply, instead of stopping for lack of bytes.
            for (int i = 0; i < 12; ++i) m.WriteInt(1);
        });
        EXPECT_EQ(alertText(), "副战兽身上有战魂");
    }
    // The posts have not been cleared since the test began, so this one entry is the total for the
    // refused appointments and the twenty answers above.
    ASSERT_EQ(posts.size(), 1u);
    EXPECT_EQ(posts[0].name, "PET_Equip_LevelUp_Back");
    EXPECT_EQ(textOf(posts[0].object), "-1");
    EXPECT_NE(pets->GetPet(kBeast), nullptr);
    EXPECT_EQ(pets->GetPosPet(PetPosionType_Guard), nullptr);
    EXPECT_EQ(store->GetPetEquipCount(kSoul), 2);
    EXPECT_EQ(get(5005), 10000);
    EXPECT_EQ(get(5006), 500);
}

// An answer whose count runs past its bytes, or whose beast record is cut, is cut short as a whole: it applies and
// posts nothing, says so in the log and still ends the wait.
TEST_F(PetProtocol, CountsPastTheBytesLeftAndCutRecordsApplyNothing) {
    // The largest 32-bit integer. Multiplying it by the size of an entry overflows an int, so a
    // length check done that way could let it through; a loop that trusted it would run for two
    // billion rounds.
    constexpr int kHuge = 2147483647;
    const struct {
        const char* what;
        unsigned short action;
        BodyWriter body;
    } cases[] = {
        {"sacrifice souls", 4,
         [](CommandMessage& m) {
             m.WriteByte(1);
             m.WriteInt(0);
             m.WriteInt(0);
             m.WriteInt(kHuge);
             // One whole entry is present before the bytes run out. Nothing of it may reach the
             // store, so the entries cannot be applied while they are still being read.
             writeKey(m, ObjectID(21701, 2));
         }},
        {"advance keys", 8,
         [](CommandMessage& m) {
             m.WriteByte(1);
             m.WriteByte(0);
             m.WriteInt(0);
             m.WriteShort(32767);
             writeKey(m, ObjectID(21701, 2));
             m.WriteShort(32767);
         }},
        {"freed souls", 14,
         [](CommandMessage& m) {
             m.WriteByte(1);
             m.WriteInt(kHuge);
             // Half a key: the bytes end between its two integers.
             m.WriteInt(21701);
         }},
        {"assigned pairs", 18,
         [](CommandMessage& m) {
             m.WriteByte(1);
             writeKey(m, kBeast);
             m.WriteInt(kHuge);
             m.WriteInt(3001);
         }},
        {"war-soul list", 30,
         [](CommandMessage& m) {
             m.WriteByte(1);
             m.WriteInt(kHuge);
             m.WriteInt(56002);
         }},
        {"pushed removals", 35,
         [](CommandMessage& m) {
             m.WriteByte(1);
             m.WriteByte(1);
             m.WriteInt(kHuge);
             m.WriteInt(49001);
         }},
        {"reset triples", 45,
         [](CommandMessage& m) {
             m.WriteByte(1);
             writeKey(m, kBeast);
             m.WriteInt(0);
             m.WriteInt(0);
             m.WriteShort(32767);
             m.WriteInt(3001);
         }},
        {"record list", 34,
         [](CommandMessage& m) {
             m.WriteShort(32767);
             writeRecord(m, plainRecord(ObjectID(46101, 4)));
             m.WriteInt(46101);
         }},
        {"a record cut inside its properties", 35,
         [](CommandMessage& m) {
             m.WriteByte(1);
             m.WriteByte(0);
             m.WriteShort(1);
             m.WriteInt(46101);
             m.WriteInt(5);
             // The list's count of 1 is plausible, and it is the property count inside the record
             // that runs past the end. The bytes after the one real property must not be taken for
             // properties.
             m.WriteShort(30000);
             m.WriteShort(5501);
             m.WriteFloat(2);
             m.WriteByte(0);
             m.WriteByte(0);
             m.WriteByte(0);
         }},
        {"a record cut inside its souls", 2,
         [](CommandMessage& m) {
             m.WriteByte(1);
             m.WriteInt(0);
             m.WriteInt(0);
             m.WriteInt(0);
             m.WriteInt(0);
             m.WriteShort(1);
             m.WriteInt(46101);
             m.WriteInt(6);
             m.WriteShort(0);
             m.WriteByte(0);
             m.WriteByte(0);
             // 200 lies above the range of a signed byte and would read as -56, which a plain
             // comparison with the bytes left would accept. The record claims 200 souls and has a
             // single byte for them.
             m.WriteUByte(200);
             m.WriteByte(1);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        pets->ClearPlayerData();
        store->ClearData();
        // Known contents in both halves of the store, so that the comparisons below notice an
        // addition, a removal and a cleared list alike.
        store->SetPetEquip(kSoul, 2);
        store->SetSynElement(56002, 3);
        hold();
        posts.clear();
        log->clear();
        startBusy();
        pet(c.action, c.body);
        // The wait ends although nothing is applied; otherwise a damaged answer would leave the
        // indicator running.
        EXPECT_FALSE(busy());
        EXPECT_TRUE(posts.empty());
        EXPECT_TRUE(log->contains("answer is cut short; nothing is applied")) << log->dump();
        EXPECT_EQ(pets->GetAllPetListSize(), 1);
        CPetData* beast = pets->GetPet(kBeast);
        ASSERT_NE(beast, nullptr);
        // The assigned points and the free points below are what the cut assignment and the cut
        // reset would have changed.
        EXPECT_EQ(beast->GetPetAllPropertyValue(2, 3001), 5);
        EXPECT_EQ(beast->propertyOf(5505), 10);
        EXPECT_EQ(store->GetPetEquipList(), (std::map<ObjectID, int>{{kSoul, 2}}));
        EXPECT_EQ(store->GetSysElementList(), (std::map<int, int>{{56002, 3}}));
        EXPECT_EQ(get(5005), 10000);
        EXPECT_EQ(get(5006), 500);
    }
    // A page cut among its records keeps none of them, not even the whole one before the cut.
    pets->ClearPlayerData();
    // Counted with the manager empty, so the beast built from the whole first record must be gone
    // again once the page is dropped.
    const int live = CPetData::liveCount();
    startBusy();
    pet(34, [](CommandMessage& m) {
        // Two records are announced, but there is one whole record and half a key.
        m.WriteShort(2);
        writeRecord(m, plainRecord(ObjectID(46101, 4)));
        m.WriteInt(46101);
    });
    EXPECT_EQ(pets->GetAllPetListSize(), 0);
    EXPECT_EQ(CPetData::liveCount(), live) << "the records read are freed";
    // The list must remain requestable: had it been marked as loaded, CTS_RequestPetData would not
    // send again.
    EXPECT_FALSE(pets->IsLoaded());
    EXPECT_FALSE(busy());
    EXPECT_TRUE(log->contains("a beast record is cut short; the beast list is dropped"));
}

TEST_F(PetProtocol, AnswersCutBeforeTheirLastFieldApplyNoHalfReadEntry) {
    hold();
    store->SetPetEquip(kSoul, 2);
    goods->AddGood(26006, 10);
    pet(28, [](CommandMessage& m) {
        m.WriteByte(1);
        // The answer ends where the number of stones should stand. Taking the soul without giving
        // stones would be a half-applied answer, so the store keeps both.
        writeShortSoul(m, kSoul);
    });
    EXPECT_EQ(store->GetPetEquipCount(kSoul), 2) << "decomposition without its stone count";
    EXPECT_EQ(goods->GetGoodCount(26006), 10);
    // A missing field can come out as -1, so this makes sure that no such number was used as the
    // id of a good.
    EXPECT_EQ(goods->GetGoodCount(-1), 0);
    pet(14, [](CommandMessage& m) {
        m.WriteByte(1);
        m.WriteInt(1);
        writeKey(m, ObjectID(21701, 2));
        // The first half of the beast's key, with the second half missing. The soul before it is
        // complete, yet it too must be left out, because an answer is applied as a whole or not at
        // all.
        m.WriteInt(49001);
    });
    EXPECT_EQ(store->GetPetEquipCount(ObjectID(21701, 2)), 0) << "the soul read whole is not taken back either";
    EXPECT_NE(pets->GetPet(kBeast), nullptr) << "the cut key frees no beast";
    EXPECT_TRUE(log->contains("the release answer is cut short"));
    pet(12, [](CommandMessage& m) {
        m.WriteByte(1);
        writeKey(m, kBeast);
    });
    // The position was never sent, so the beast must not land in either place, whatever the
    // missing field reads as.
    EXPECT_EQ(pets->GetPosPet(PetPosionType_War), nullptr);
    EXPECT_EQ(pets->GetPosPet(PetPosionType_Guard), nullptr);
    EXPECT_TRUE(posts.empty());
    EXPECT_TRUE(log->contains("the appointment answer is cut short"));
}

TEST_F(PetProtocol, OtherGroupsAndUnknownActionsAreIgnored) {
    hold();
    startBusy();
    // The same bytes under 4132 would appoint the beast. Under another group the module must let
    // them pass, since it may be handed messages that belong to others.
    pet(12, [](CommandMessage& m) {
        m.WriteByte(1);
        writeKey(m, kBeast);
        m.WriteInt(5552);
    }, 4104);
    // 1, 11 and 33 are numbers of requests, which a server does not send back, and 46 and 99 lie
    // beyond the last answer.
    for (unsigned short action : {1, 11, 33, 46, 99}) pet(action, [](CommandMessage& m) { m.WriteByte(1); });
    // Ignoring a message also means leaving the indicator alone, because the answer actually
    // awaited is still to come.
    EXPECT_TRUE(busy());
    EXPECT_TRUE(posts.empty());
    EXPECT_EQ(pets->GetPosPet(PetPosionType_Guard), nullptr);
    EXPECT_EQ(alertText(), "");
}

// Experience fed to a beast (colour 9, orange: +10 maximum blood, +2 free points, +5 troops a level; 5000 to
// leave level 12, 6000 to leave 13, 100 for every other level up to 80) levels it up to the smaller of the highest
// configured level and the lord's level.
// Assigned points come off the beast's free points, which never go below 0, also when none were stored.
TEST_F(PetProtocol, AssignedPointsNeverLeaveTheFreePointsBelowZero) {
    const struct {
        const char* what;
        bool stored;
        double free;
        double left;
    } cases[] = {
        {"10 free", true, 10, 5},
        {"3 free", true, 3, 0},
        {"no free points stored", false, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CPetData* beast = hold();
        // Drops the stored properties, so the free points can be absent and not just 0. The
        // attributes stay, which is why the 5 assigned earlier are still counted below.
        beast->ClearSubData();
        if (c.stored) beast->SetPlayerProperty(OperateType_Set, 5505, c.free);
        pet(18, [](CommandMessage& m) {
            m.WriteByte(1);
            writeKey(m, kBeast);
            m.WriteInt(1);
            m.WriteInt(3001);
            m.WriteInt(5);
        });
        EXPECT_EQ(beast->GetPetAllPropertyValue(2, 3001), 10) << "5 assigned to the 5 there";
        // With 3 free points the 5 assigned ones bring them to 0 and not to -2. The assignment
        // itself is still applied in full.
        EXPECT_EQ(beast->propertyOf(5505), c.left);
    }
}

TEST_F(PetProtocol, ExperienceLevelsABeastUpToTheCap) {
    LocalPetDataManage* config = LocalDataManage::GetIntance()->GetLocalPetDataManage();
    // A flat 100 per level keeps the expected results easy to follow outside levels 12 and 13.
    for (int level = 1; level <= 80; ++level)
        config->AddPetExp(level, 100); // 12 and 13 keep their rows
    config->AddPetMaxBloodAdd(9, 10);
    config->AddLevelUpPoint(9, 2);
    config->AddPetSoliders(9, 5);
    const struct {
        const char* what;
        // The starting state: the beast's level and open soul slots, the lord's level, which is
        // the cap, and the experience fed.
        int level, slots, lord, experience;
        // The expected state. For 11030 points: 5000 leave level 12 and 6000 leave 13, so 30
        // remain at level 14 with 20 more maximum blood. With the lord at 13 the 6030 left over
        // are cut to that level's full 6000, and the rest is lost.
        int newLevel, have, maxBlood, points, troops, newSlots;
    } cases[] = {
        {"within the level", 12, 2, 80, 4999, 12, 4999, 100, 10, 0, 2},
        {"one level", 12, 2, 80, 5050, 13, 50, 110, 12, 5, 2},
        {"two levels", 12, 2, 80, 11030, 14, 30, 120, 14, 10, 2},
        {"stops at the lord's level with a full bar", 12, 2, 13, 11030, 13, 6000, 110, 12, 5, 2},
        {"already at the lord's level", 12, 2, 12, 9000, 12, 5000, 100, 10, 0, 2},
        {"stops at the highest configured level", 79, 5, 99, 250, 80, 100, 110, 12, 5, 5},
        {"level 29 keeps the slots", 28, 2, 80, 100, 29, 0, 110, 12, 5, 2},
        {"level 30 opens three", 29, 2, 80, 100, 30, 0, 110, 12, 5, 3},
        {"level 50 opens four", 49, 3, 80, 100, 50, 0, 110, 12, 5, 4},
        {"level 70 opens five", 68, 4, 80, 200, 70, 0, 120, 14, 10, 5},
        {"a loss stops at 0", 12, 2, 80, -50, 12, 0, 100, 10, 0, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh beast for each case. Maximum blood, points and troops build up with the levels
        // gained, so a beast used twice would not start from 100, 10 and 0.
        CPetData* beast = hold();
        beast->SetPlayerProperty(OperateType_Set, 5501, c.level);
        // Slots open on reaching levels 30, 50 and 70, for the third, fourth and fifth. The case
        // from 68 to 70 passes two levels in one go and must still open the fifth.
        beast->SetPlayerProperty(OperateType_Set, 5510, c.slots);
        hub->GetLordDataManagePointer()->SetPlayerProperty(OperateType_Set, 5301, c.lord);
        pets->AddPetExp(kBeast, c.experience);
        EXPECT_EQ(beast->propertyOf(5501), c.newLevel);
        EXPECT_EQ(beast->propertyOf(5502), c.have);
        EXPECT_EQ(beast->propertyOf(5507), c.maxBlood);
        EXPECT_EQ(beast->propertyOf(5505), c.points);
        EXPECT_EQ(beast->propertyOf(5512), c.troops);
        EXPECT_EQ(beast->propertyOf(5510), c.newSlots);
        EXPECT_EQ(beast->propertyOf(5506), 50) << "the blood itself is not raised";
    }
    // Experience for an unknown key has no effect, and the one beast left from the loop is still
    // the only one.
    pets->AddPetExp(ObjectID(49001, 99), 5000);
    EXPECT_EQ(pets->GetAllPetListSize(), 1) << "a beast not held is not made";
}

// The troop-cap bonus of the war (kind 0) and guard (kind 1) positions: the appointed beast's troops, 0 for a
// badly wounded one, and the city's value (5237 war, 5238 guard) when the beast adds none or no beast is there.
TEST_F(PetProtocol, TheTroopBonusOfAnAppointedBeast) {
    set(5237, 66);
    set(5238, 77);
    const struct {
        const char* what;
        // Position and kind are separate so that a case can ask for the place its beast does not
        // hold. A wounded beast gives 0 and does not fall back on the city's value, whereas a
        // healthy one adding no troops does.
        int position, troops, blood, kind, bonus;
    } cases[] = {
        {"the war beast's troops", 5551, 30, 50, 0, 30},
        {"a wounded war beast", 5551, 30, 0, 0, 0},
        {"a war beast adding none", 5551, 0, 50, 0, 66},
        {"the guard beast's troops", 5552, 40, 50, 1, 40},
        {"a wounded guard beast", 5552, 40, 0, 1, 0},
        {"a guard beast adding none", 5552, 0, 50, 1, 77},
        {"no war beast", 5552, 40, 50, 0, 66},
        {"no guard beast", 5551, 30, 50, 1, 77},
        {"another kind", 5551, 30, 50, 2, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Also clears the position taken in the previous case, so a beast appointed there does not
        // answer for this one.
        pets->ClearPlayerData();
        CPetData* beast = hold();
        beast->SetPlayerProperty(OperateType_Set, 5512, c.troops);
        beast->SetPlayerProperty(OperateType_Set, 5506, c.blood);
        pets->setPetPosion(c.position, kBeast);
        EXPECT_EQ(pets->GetPetAddArmy(c.kind), c.bonus);
    }
}

TEST_F(PetProtocol, BattleQuestAndHourlyValuesOfTheManager) {
    // With nobody appointed, every kind of battle value is 0 and no beast is dereferenced.
    EXPECT_EQ(pets->GetBattlePetPropertyValue(0, 40101), 0.0f);
    EXPECT_EQ(pets->GetBattlePetTalentValue(1, 5304), 0.0f);
    EXPECT_EQ(pets->GetBattlePetPositionAdd(0, 40101, PowerType_Attack), 0.0f);
    for (int event : {1501, 1502, 1503}) EXPECT_EQ(pets->GetTaskEventValue(event), 0) << event;

    CPetData* war = hold();
    war->initTalnetPropertyList({{101, 0.15f}});
    // The beast's own kind of attribute, which decides its position bonus. It is changed to 40103
    // further down to reach the split bonus.
    war->SetPlayerProperty(OperateType_Set, 5504, 40101);
    ObjectID replaced;
    // Worn at level 7 while the store gets one at level 9, so the largest soul level in the quest
    // check below has to take the store into account.
    war->AddPetEquip(1, ObjectID(21601, 7), replaced);
    pets->setPetPosion(PetPosionType_War, kBeast);
    CPetData* other = hold(ObjectID(46101, 2));
    other->SetPlayerProperty(OperateType_Set, 5501, 20);
    other->SetPlayerProperty(OperateType_Set, 5503, 4);
    store->SetPetEquip(ObjectID(21701, 9), 1);

    // Base, assigned and trained amounts are added up to 108. The soul worn in slot 1 adds nothing
    // to this value.
    EXPECT_FLOAT_EQ(pets->GetBattlePetPropertyValue(0, 40101), 100 + 5 + 3) << "attribute 3001 relates to 40101";
    EXPECT_EQ(pets->GetBattlePetPropertyValue(1, 40101), 0.0f) << "no guard beast";
    EXPECT_FLOAT_EQ(pets->GetBattlePetTalentValue(0, 5304), 0.15f);
    EXPECT_FLOAT_EQ(pets->GetBattlePetPositionAdd(0, 40101, PowerType_Attack), 2.5f);
    EXPECT_EQ(pets->GetBattlePetPositionAdd(0, 40101, PowerType_Defence), 0.0f);
    EXPECT_EQ(pets->GetBattlePetPositionAdd(0, 99999, PowerType_Attack), 0.0f) << "not a base attribute";
    war->SetPlayerProperty(OperateType_Set, 5504, 40103);
    // The query still names 40101; it is the beast's own attribute 40103 that leads to the 300,
    // halved between the two powers.
    EXPECT_FLOAT_EQ(pets->GetBattlePetPositionAdd(0, 40101, PowerType_Attack), 1.5f);
    EXPECT_FLOAT_EQ(pets->GetBattlePetPositionAdd(0, 40101, PowerType_Defence), 1.5f);

    // The quest values are maxima over what the player has: level 20 rather than 12, then star 4
    // rather than 2, then soul level 9 rather than 7. An event number outside these three gives 0.
    EXPECT_EQ(pets->GetTaskEventValue(1501), 20);
    EXPECT_EQ(pets->GetTaskEventValue(1502), 4);
    EXPECT_EQ(pets->GetTaskEventValue(1503), 9);
    EXPECT_EQ(pets->GetTaskEventValue(1504), 0);

    // On the hour of the server's time blood recovers by 20, once the list is loaded.
    hub->SetRemoteSystemTime("2014-03-05 11:00:00");
    // The time is right but the list is not loaded yet, so nothing may recover.
    pets->Update();
    EXPECT_EQ(war->propertyOf(5506), 50) << "not loaded";
    pets->SetLoaded(true);
    pets->Update();
    EXPECT_EQ(war->propertyOf(5506), 70);
    // Recovery reaches every held beast, not just the appointed one: both go from 50 to 70.
    EXPECT_EQ(other->propertyOf(5506), 70);
    hub->SetRemoteSystemTime("2014-03-05 11:00:01");
    pets->Update();
    EXPECT_EQ(war->propertyOf(5506), 70) << "not on the hour";

    // Without blood the beast keeps its position but contributes nothing, so the three queries
    // that gave values earlier now return 0.
    war->SetPlayerProperty(OperateType_Set, 5506, 0);
    EXPECT_EQ(pets->GetBattlePetPropertyValue(0, 40101), 0.0f) << "badly wounded";
    EXPECT_EQ(pets->GetBattlePetTalentValue(0, 5304), 0.0f);
    EXPECT_EQ(pets->GetBattlePetPositionAdd(0, 40101, PowerType_Attack), 0.0f);
}

} // namespace
