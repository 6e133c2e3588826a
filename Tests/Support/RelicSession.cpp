/*
 * Extends the ruin session with relic texts, equipment values and a high-level lord, and offers
 * ways to bring suits and relic events into the game. A test either writes an answer body with
 * suitsBody or eventsBody and sends it through saintAnswer, or puts suits straight into the shared
 * store with storeSuits.
 */
#include "Tests/Support/RelicSession.h"

#include <gtest/gtest.h>

#include <string>

#include "Engine/SpriteFrame.h"
#include "Engine/SpriteFrameCache.h"
#include "Framework/NetworkFramework/SocketConn/CommandMessage.h"
#include "GameFramework/GameClass/DataManage/LocalDataManage.h"
#include "GameFramework/GameClass/Modules/Lord/CLordDataManage.h"
#include "GameFramework/GameClass/Modules/WorldMap/RelicExchangeDataManage.h"
#include "Tests/Support/GameAssets.h"

using assetbuilder::PlistValue;

namespace testing_support {

void RelicSession::SetUp() {
    RuinSession::SetUp();
    // A failed ASSERT in the base SetUp returns only from that function. Without this check the
    // code below would go on and use lord, which the base sets after its ASSERT.
    if (HasFatalFailure()) return;
    for (const char* name : {"rel_2.png", "rel_3.png", "rel_4.png", "arr_up_1.png", "arr_down_1.png",
                             "emperorLightFrame.png", "exp_line.png"}) {
        engine::SpriteFrame* frame = engine::SpriteFrame::createWithTexture(nullptr, engine::Rect(0, 0, 40, 40));
        engine::SpriteFrameCache::shared()->addSpriteFrame(frame, name);
    }
    LocalDataManage* local = LocalDataManage::GetIntance();
    // Each value is a base plus the index, so no two units share a value for the same property.
    // Unit 9603 (i = 2) gets 52, 12, 22, 32 and 42.
    for (int i = 0; i < kUnitCount; ++i)
        local->SetSingleKeyProperty(
            kUnitFirst + i,
            {{5219, 50.0f + i}, {5304, 10.0f + i}, {5305, 20.0f + i}, {5306, 30.0f + i}, {5307, 40.0f + i}});
    lord->SetPlayerProperty(OperateType_Set, 5301, 60);
    lord->SetPlayerProperty(OperateType_Set, 5321, 0);
}

void RelicSession::addNames(PlistValue& names) const {
    RuinSession::addNames(names);
    assets->write("LocalPlist/RelicEvent.plist",
                  PlistValue::dictionary().set("1", kRelicRuinTemplate).set("2", kRelicPartyTemplate));
    PlistValue relics = PlistValue::dictionary();
    // The ids take in both ends of the range 29000 to 29999. The pets below, 28999 and 30000, lie
    // one step outside it on either side, so a wrong bound shows up as a wrong name.
    for (int id : {29000, 29001, 29002, 29003, 29004, 29005, 29006, 29007, 29008, 29009, 29999})
        relics.set(std::to_string(id), PlistValue::dictionary()
                                           .set("Name", ("Relic " + std::to_string(id)).c_str())
                                           .set("Describe", ("About " + std::to_string(id)).c_str()));
    assets->write("LocalPlist/RelicDescribe.plist", relics);
    PlistValue suits = PlistValue::dictionary();
    for (int id = 1; id <= 9; ++id)
        suits.set(std::to_string(id), ("Suit " + std::to_string(id)).c_str());
    assets->write("LocalPlist/SuitName.plist", suits);
    // An array, not a dictionary: the position is the rank, so the entries must stay in order from
    // 0.
    PlistValue peerages = PlistValue::array();
    for (int rank = 0; rank <= 8; ++rank)
        peerages.append(("Peerage " + std::to_string(rank)).c_str());
    assets->write("LocalPlist/PeerageName.plist", peerages);
    assets->write("LocalPlist/PetDes.plist", PlistValue::dictionary()
                                                 .set("28999", PlistValue::dictionary().set("Name", "Pet low"))
                                                 .set("30000", PlistValue::dictionary().set("Name", "Pet high")));
}

void RelicSession::saintAnswer(unsigned short action, const BodyWriter& write) {
    deliver(4124, action, write);
    tick();
}

std::vector<SentCommand> RelicSession::saintCommands() {
    std::vector<SentCommand> saints;
    for (const SentCommand& command : sentCommands())
        if (command.cmd == 4124) saints.push_back(command);
    return saints;
}

// The suit's id comes after its relics, not before them, and each list is led by its length as a
// short. One suit 3 with two of relic 29001 and unit 9601 is written as 1, 1, 29001, 2, 3, 1,
// 9601. The list is captured by copy, so the caller's vector may be gone when the body is written.
BodyWriter RelicSession::suitsBody(const std::vector<SuitInfo>& suits) {
    return [suits](CommandMessage& m) {
        m.WriteShort(static_cast<short>(suits.size()));
        for (const SuitInfo& s : suits) {
            m.WriteShort(static_cast<short>(s.relics.size()));
            for (const Single& relic : s.relics) {
                m.WriteInt(relic.id);
                m.WriteInt(relic.count);
            }
            m.WriteInt(s.suitID);
            m.WriteShort(static_cast<short>(s.units.size()));
            for (int unit : s.units)
                m.WriteInt(unit);
        }
    };
}

// The type takes a single byte, so only values that fit in one arrive unchanged.
BodyWriter RelicSession::eventsBody(const std::vector<RelicEvent>& events) {
    return [events](CommandMessage& m) {
        m.WriteShort(static_cast<short>(events.size()));
        for (const RelicEvent& e : events) {
            m.WriteByte(static_cast<char>(e.type));
            m.WriteInt(e.itemID);
            m.WriteInt(e.ID);
            m.WriteString(e.time);
        }
    };
}

SuitInfo RelicSession::suit(int id, const std::vector<Single>& relics, const std::vector<int>& units) {
    SuitInfo s;
    s.suitID = id;
    s.relics = relics;
    s.units = units;
    return s;
}

// The type is cast without a range check, which lets a test build an event of a type the enum
// doesn't name.
RelicEvent RelicSession::relicEvent(int type, int itemID, int ID, const std::string& time) {
    RelicEvent e;
    e.type = static_cast<RelicEventType>(type);
    e.itemID = itemID;
    e.ID = ID;
    e.setTime(time);
    return e;
}

// Each suit is filed under its own suitID, with no command or tick involved.
void RelicSession::storeSuits(const std::vector<SuitInfo>& suits) {
    for (const SuitInfo& s : suits)
        RelicExchangeDataManage::GetSharedInstance()->AddSuitInfo(s.suitID, s);
}

} // namespace testing_support
