/*
 * Builds the quest configuration and texts, then lets tests place records and server answers into
 * a running city session. The tables and plists are supplied through the overrides extraTables and
 * addNames, and SetUp then takes the quest manager from the hub that the base session made. Tests
 * put records straight into that manager with the hold methods. Server commands go in either
 * through the socket and a tick, with answer, or directly into the quest module, with handle.
 */
#include "Tests/Support/QuestSession.h"

#include <cstdio>

#include "Engine/SpriteFrame.h"
#include "Engine/SpriteFrameCache.h"
#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "Framework/NetworkFramework/SocketConn/CommandMessage.h"
#include "GameFramework/GameClass/Modules/Lord/CLordDataManage.h"
#include "GameFramework/GameClass/Modules/Quest/QuestNetModule.h"
#include "GameFramework/GameClass/Modules/Storage/CStorageDataManage.h"
#include "Tests/Support/GameAssets.h"

using assetbuilder::ConfigTable;
using assetbuilder::PlistValue;

namespace testing_support {

namespace {

// Prize entries come in two shapes told apart by "type": 0 carries a line of text in "content", 1
// carries a goods id and a number.
PlistValue textPrize(const char* content) {
    return PlistValue::dictionary().set("type", PlistValue::integer(0)).set("content", content);
}

PlistValue goodsPrize(int id, int num) {
    return PlistValue::dictionary()
        .set("type", PlistValue::integer(1))
        .set("id", PlistValue::integer(id))
        .set("num", PlistValue::integer(num));
}

PlistValue texts(std::initializer_list<const char*> items) {
    PlistValue list = PlistValue::array();
    for (const char* item : items)
        list.append(item);
    return list;
}

PlistValue growthTexts(const char* name, PlistValue targets, PlistValue prizes) {
    return PlistValue::dictionary()
        .set("ShortName", name)
        .set("Desc", (std::string(name) + " described").c_str())
        .set("Guide", (std::string(name) + " guide").c_str())
        .set("Target", std::move(targets))
        .set("Prize", std::move(prizes));
}

PlistValue lordTexts(const char* name) {
    return PlistValue::dictionary()
        .set("Name", name)
        .set("Desc", "Ride out")
        .set("Action", "10")
        .set("Time", "10 min")
        .set("CD", "5 min")
        .set("Level", "Lord 5")
        .set("Detail", "Come back")
        .set("Prize", "1000 silver");
}

// The event keys are what the last column of L_EventTask refers to, not event ids: events 101 and
// 102 share the texts "7", and 103 and 104 share "8". Event 105 points to 9, which has no entry
// here, and so covers an event without texts. The growth and lord keys are the quest ids
// themselves. Growth quest 306 has no entry either.
PlistValue questTexts() {
    PlistValue event = PlistValue::dictionary();
    event.set("7", PlistValue::dictionary()
                       .set("ShortName", "Tokens")
                       .set("Desc", "Hand tokens in")
                       .set("Rule", "Once a day")
                       .set("Target", texts({"Hand in %d %s", "While it lasts"}))
                       .set("Prize", PlistValue::array()
                                         .append(textPrize("%d silver"))
                                         .append(goodsPrize(26001, 5))
                                         .append(textPrize("and more"))));
    event.set("8", PlistValue::dictionary()
                       .set("ShortName", "Old")
                       .set("Desc", "Gone by")
                       .set("Rule", "-")
                       .set("Target", texts({}))
                       .set("Prize", PlistValue::array()));
    PlistValue growth = PlistValue::dictionary();
    growth.set("301", growthTexts("A", texts({"Collect tokens", "Keep them"}),
                                  PlistValue::array().append(goodsPrize(5005, 500)).append(goodsPrize(6101, 1))));
    growth.set("302", growthTexts("B", texts({"Metal", "Workers"}), PlistValue::array().append(textPrize("Tokens"))));
    growth.set("303", growthTexts("C", texts({"Workers"}), PlistValue::array()));
    growth.set("304", growthTexts("D", texts({}), PlistValue::array()));
    growth.set("305", growthTexts("E", texts({}), PlistValue::array()));
    PlistValue lords = PlistValue::dictionary();
    lords.set("201", lordTexts("Patrol"));
    lords.set("202", lordTexts("Hunt"));
    lords.set("203", lordTexts("War"));
    lords.set("204", lordTexts("March"));
    return PlistValue::dictionary().set("Event", event).set("Quest", growth).set("Monarch", lords);
}

// The frame has no texture, only a name and a size, which is enough for a lookup by name and for
// layout.
void addFrame(const std::string& name, float width, float height) {
    engine::SpriteFrame* frame = engine::SpriteFrame::createWithTexture(nullptr, engine::Rect(0, 0, width, height));
    engine::SpriteFrameCache::shared()->addSpriteFrame(frame, name);
}

} // namespace

// Targets and prizes are lists packed into text: commas part the entries and "=" parts the fields,
// four for a target and three for a prize. In quest 301 the target "1=26001=0=10" asks for 10 of
// goods 26001, and the prize "0=0=500,4=6101=1" gives 500 silver and one piece of equipment 6101.
std::vector<ConfigTable> QuestSession::extraTables() const {
    ConfigTable growth("L_Task", "TID Name:text Type PTID Target:text Prize:text");
    growth.row({301, "A", 1, 0, "1=26001=0=10", "0=0=500,4=6101=1"});
    growth.row({302, "B", 1, 0, "0=5001=0=100,6=5009=0=1", "7=26001=3"});
    growth.row({303, "C", 2, 0, "0=5009=0=5", "0=0=10"});
    growth.row({304, "D", 2, 0, "", "7=26002=1"});
    growth.row({305, "E", 2, 0, "", "0=0=1,4=6102=1"});
    // The broken list: cut at its commas, the target text gives "1=2=3" with a field too few, an
    // empty entry, the complete "0=5001=0=1" and another empty entry after the last comma. The
    // prize text likewise starts with the short "0=0" before the complete "0=0=7".
    growth.row({306, "F", 2, 0, "1=2=3,,0=5001=0=1,", "0=0,0=0=7"});
    ConfigTable events("L_EventTask", "EID Name:text StartTime:text EndTime:text Target:text Prize:text PrizeType "
                                      "QuestType");
    // The windows are set around the session's time, 2014-03-05 10:00:00. Event 103 ended about
    // ten hours earlier, and 104 is open for this one day, with about fourteen hours left. Moving
    // the game time changes which events are open.
    events.row({101, "tokens", "2014-03-01 00:00:00", "2014-03-10 23:59:59", "1=26001=0=5", "0=0=300,7=26003=2", 0,
                7});
    events.row({102, "free", "2014-03-01 00:00:00", "2014-03-10 23:59:59", "", "0=0=100", 2, 7});
    events.row({103, "old", "2014-03-01 00:00:00", "2014-03-04 23:59:59", "", "0=0=1", 1, 8});
    events.row({104, "today", "2014-03-05 00:00:00", "2014-03-05 23:59:59", "", "0=0=1", 1, 8});
    events.row({105, "silent", "2014-03-01 00:00:00", "2014-03-10 23:59:59", "", "0=0=1", 1, 9});
    ConfigTable lords("L_MonarchTask", "MID Name:text Level Action NeedTime CDTime Prize:text");
    // The lord of SetUp has level 10 and 50 action points, so 201 and 202 are within reach, 203
    // fails on its level (20) and 204 on its cost (100 points). Keep these numbers and the setLord
    // calls in step.
    lords.row({201, "patrol", 5, 10, 600, 300, "0=0=1000"});
    lords.row({202, "hunt", 5, 10, 600, 300, "6=0=5"});
    lords.row({203, "war", 20, 10, 600, 300, ""});
    lords.row({204, "march", 5, 100, 600, 300, ""});
    return {growth, events, lords};
}

// The base class adds its own names first. The method is const, yet it writes files, because
// assets is reached through a pointer.
void QuestSession::addNames(PlistValue& names) const {
    CityScreenSession::addNames(names);
    // The per-language texts the quests read, written with the names before the configuration loads.
    assets->write("LocalPlist/Quest.plist", questTexts());
    assets->write("LocalPlist/ProDescribe.plist",
                  PlistValue::dictionary().set("26001", PlistValue::dictionary().set("Name", "tokens")));
}

// The base SetUp has to come first: the hub that quests and setLord use belongs to the session it
// starts.
void QuestSession::SetUp() {
    CityScreenSession::SetUp();
    for (const char* frame : {"Dq_State_Doing.png", "Dq_State_Done.png", "Dq_State_Undo.png", "Dq_State_CanDo.png",
                              "Dq_State_CDing.png", "dq_selected.png", "backbottom.png", "dq_detail_out.png",
                              "shop_inside_1.png", "shop_inside_2.png", "arr_down_1.png", "goods_bg.png",
                              "26001.png"})
        addFrame(frame, 20, 20);
    quests = hub->GetQuestDataManage();
    setLord(5301, 10);
    setLord(5309, 50);
    setLord(5215, 50); // the action points' cap: the city's seconds keep them at 50
}

// The returned pointer is the one given to the manager, so a test can refer to the record without
// looking it up again. Nothing here deletes it. The other two hold methods work the same way.
PlayerEventQuest* QuestSession::holdEvent(int EID, int claimed) {
    auto* record = new PlayerEventQuest();
    record->EID = EID;
    record->Claimed = claimed;
    quests->AddEventQuest(record);
    return record;
}

PlayerQuest* QuestSession::holdGrowth(int TID, QuestStatus status) {
    auto* record = new PlayerQuest();
    record->TID = TID;
    record->Status = status;
    quests->AddQuest(record);
    return record;
}

PlayerMonarchQuest* QuestSession::holdLord(int MID, MonarchQuestStatus status, const char* start, int sped) {
    auto* record = new PlayerMonarchQuest();
    record->MID = MID;
    // The copy is cut to the size of the StartTime array and is always terminated. Passing start
    // as an argument of "%s" keeps a percent sign in it from being read as a format.
    std::snprintf(record->StartTime, sizeof record->StartTime, "%s", start);
    record->SpeedupTime = sped;
    record->Status = status;
    quests->AddMonarchQuest(record);
    return record;
}

void QuestSession::setLord(int id, double value) {
    hub->GetLordDataManagePointer()->SetPlayerProperty(OperateType_Set, id, value);
}

double QuestSession::lord(int id) const {
    return hub->GetLordDataManagePointer()->GetPlayerProperty(id);
}

int QuestSession::goods(int id) const {
    return hub->GetPlayStorageDataPointer()->GetGoodCount(id);
}

// Delivery alone only queues the command at the socket; the tick dispatches it, so its effects can
// be checked once this returns. The tick also moves the game on by half a second, which matters to
// tests that check remaining times.
void QuestSession::answer(unsigned short action, const BodyWriter& write) {
    deliver(4109, action, write);
    tick();
}

// The writes follow the order of the answer's fields: the success byte 1, the quest, the seconds,
// the cost and the money type as a single byte. The values are captured by copy because the writer
// runs after this function has returned.
BodyWriter QuestSession::speedUpAnswer(int MID, int seconds, int cost, int moneyType) {
    return [=](CommandMessage& m) {
        m.WriteByte(1);
        m.WriteInt(MID);
        m.WriteInt(seconds);
        m.WriteInt(cost);
        m.WriteByte(static_cast<char>(moneyType));
    };
}

void QuestSession::handle(unsigned short action, const BodyWriter& write) {
    handTo(QuestNetModule::GetsharedInstance(), QuestNetModule::kGroup, action, write);
}

} // namespace testing_support
