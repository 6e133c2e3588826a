// The seed table of the answer fuzzing: for each net module, the scene it listens in, its groups, the model state
// its rows expect and a dump of what its answers write; and one well-formed body per answer (AnswerShape notation).
#include "Tests/Support/AnswerHarness.h"

#include <climits>
#include <map>
#include <sstream>

#include "Engine/Dictionary.h"
#include "GameFramework/GameClass/DataManage/CSubDataProperty.h"
#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/GamePlayer/ModuleManager.h"
#include "GameFramework/GameClass/Modules/City/CCPlayerSceneData.h"
#include "GameFramework/GameClass/Modules/Alliance/AllianceNetManage.h"
#include "GameFramework/GameClass/Modules/Alliance/CAllianceDraw.h"
#include "GameFramework/GameClass/Modules/Alliance/CAllianceDrawPrize.h"
#include "GameFramework/GameClass/Modules/Alliance/CAllianceInfoDataManage.h"
#include "GameFramework/GameClass/Modules/Alliance/CPrize.h"
#include "GameFramework/GameClass/Modules/City/BuildStruct.h"
#include "GameFramework/GameClass/Modules/City/CityBuildingNetModule.h"
#include "GameFramework/GameClass/Modules/City/TechnicClass.h"
#include "GameFramework/GameClass/Modules/Friend/CCPlayerMailManager.h"
#include "GameFramework/GameClass/Modules/Friend/CMail.h"
#include "GameFramework/GameClass/Modules/Friend/MailNetModule.h"
#include "GameFramework/GameClass/Modules/Lord/LordDataNetModule.h"
#include "GameFramework/GameClass/Modules/Quest/CQuestManager.h"
#include "GameFramework/GameClass/Modules/Quest/LivenessDataModule.h"
#include "GameFramework/GameClass/Modules/Quest/LivenessNetModule.h"
#include "GameFramework/GameClass/Modules/Quest/PlayerEventQuest.h"
#include "GameFramework/GameClass/Modules/Quest/PlayerMonarchQuest.h"
#include "GameFramework/GameClass/Modules/Quest/PlayerQuest.h"
#include "GameFramework/GameClass/Modules/Quest/QuestNetModule.h"
#include "GameFramework/GameClass/Modules/Challenge/ChallengeDataModule.h"
#include "GameFramework/GameClass/Modules/Challenge/ChallengeNetModule.h"
#include "GameFramework/GameClass/Modules/Military/CPlayerKillDataManage.h"
#include "GameFramework/GameClass/Modules/Military/PKBattleResult.h"
#include "GameFramework/GameClass/Modules/Military/PlayerPKNetModule.h"
#include "GameFramework/GameClass/Modules/Quest/CardsRewardDataManage.h"
#include "GameFramework/GameClass/Modules/TeamFight/TeamFightDataModule.h"
#include "GameFramework/GameClass/Modules/TeamFight/CTeam.h"
#include "GameFramework/GameClass/Modules/TeamFight/CTeamModuleData.h"
#include "GameFramework/GameClass/Modules/TeamFight/TeamFightModule.h"
#include "GameFramework/GameClass/Modules/TeamFight/TeamFightNetModule.h"
#include "GameFramework/GameClass/Modules/WorldMap/RelicEventDataManage.h"
#include "GameFramework/GameClass/Modules/WorldMap/RelicExchangeDataManage.h"
#include "GameFramework/GameClass/Modules/WorldMap/RuinDataManage.h"
#include "GameFramework/GameClass/Modules/WorldMap/RuinEventDataMoudle.h"
#include "GameFramework/GameClass/Modules/WorldMap/RuinMapDataManage.h"
#include "GameFramework/GameClass/Modules/WorldMap/RuinMapNetModule.h"
#include "GameFramework/GameClass/Modules/WorldMap/RuinNetModule.h"
#include "GameFramework/GameClass/Modules/WorldMap/SaintNetModule.h"
#include "GameFramework/GameClass/Modules/WorldMap/WorldMapNetModule.h"
#include "GameFramework/GameClass/DataManage/CDataInitNetModule.h"
#include "GameFramework/GameClass/GeneralClass/CCDate.h"
#include "GameFramework/GameClass/GeneralClass/CRightUINewTypeDataManage.h"
#include "GameFramework/GameClass/Modules/Lord/CPropertyTimerModule.h"
#include "GameFramework/GameClass/Modules/Storage/BusinessInfo.h"
#include "GameFramework/GameClass/Modules/Login/CAccountBindData.h"
#include "GameFramework/GameClass/Modules/Login/LoginNetModule.h"
#include "GameFramework/GameClass/Modules/Military/BarbackNetModule.h"
#include "GameFramework/GameClass/Modules/Military/BattleInfo.h"
#include "GameFramework/GameClass/Modules/Military/CBattleDataManage.h"
#include "GameFramework/GameClass/Modules/Military/CPlayMilitaryRelation.h"
#include "GameFramework/GameClass/Modules/Military/GeneralNetModule.h"
#include "GameFramework/GameClass/Modules/Military/MonsterRatingDataManage.h"
#include "GameFramework/GameClass/DataManage/HonorInfo.h"
#include "GameFramework/GameClass/Modules/Farm/CFarmDataManage.h"
#include "GameFramework/GameLayer/GameMainLayer/PetView/WarSouleEnhance.h"
#include "Engine/Layer.h"
#include "Engine/Object.h"
#include "GameFramework/GameClass/Modules/Farm/CFarmEventManage.h"
#include "GameFramework/GameClass/Modules/Farm/CFarmModule.h"
#include "GameFramework/GameClass/Modules/Farm/CFarmTreeStatus.h"
#include "GameFramework/GameClass/Modules/Farm/FarmNetModule.h"
#include "GameFramework/GameClass/Modules/Farm/FarmStruct.h"
#include "GameFramework/GameClass/Modules/Lord/CLordDataManage.h"
#include "GameFramework/GameClass/Modules/Military/CCMilitaryAffairsManager.h"
#include "GameFramework/GameClass/Modules/Quest/RouletteRewardDataManage.h"
#include "GameFramework/GameClass/Modules/Quest/RouletteRewardInfo.h"
#include "GameFramework/GameClass/Modules/Quest/RouletteRewardNetModule.h"
#include "GameFramework/GameClass/Modules/Storage/CEquipInfo.h"
#include "GameFramework/GameClass/Modules/Storage/CStorageDataManage.h"
#include "GameFramework/GameClass/DataManage/BuildKey.h"
#include "GameFramework/GameClass/DataManage/LocalDataManage.h"
#include "GameFramework/GameClass/DataManage/ObjectID.h"
#include "GameFramework/GameClass/Modules/Friend/CCPlayerChatDataManager.h"
#include "GameFramework/GameClass/Modules/Friend/CCPlayerChatNetModule.h"
#include "GameFramework/GameClass/Modules/Friend/CFriendInfoDataManage.h"
#include "GameFramework/GameClass/Modules/Friend/CFriendInteractionDataManage.h"
#include "GameFramework/GameClass/Modules/Friend/ChatData.h"
#include "GameFramework/GameClass/Modules/Friend/FriendInteractionNetManage.h"
#include "GameFramework/GameClass/Modules/Friend/FriendNetManage.h"
#include "GameFramework/GameClass/Modules/Friend/friendsort.h"
#include "GameFramework/GameClass/Modules/Lord/CGamePlayerInfoManage.h"
#include "GameFramework/GameClass/Modules/Lord/PlayerInfo.h"
#include "GameFramework/GameClass/Modules/Lord/PlayerInfoModule.h"
#include "GameFramework/GameClass/Modules/Pet/CPetData.h"
#include "GameFramework/GameClass/Modules/Pet/CPetManager.h"
#include "GameFramework/GameClass/Modules/Pet/CPetStorageManage.h"
#include "GameFramework/GameClass/Modules/Pet/PetNetModule.h"
#include "GameFramework/GameClass/Modules/Storage/BusinessInfo.h"
#include "GameFramework/GameClass/Modules/Storage/BusinessNetModule.h"
#include "GameFramework/GameClass/Modules/Storage/CBusinessData.h"
#include "GameFramework/GameClass/Modules/Storage/CCGroupBuyManage.h"
#include "GameFramework/GameClass/Modules/Storage/GroupBuyNetModule.h"
#include "GameFramework/GameClass/Modules/Storage/GroupInfo.h"
#include "GameFramework/GameClass/Modules/Storage/StorageNetModule.h"
#include "GameFramework/GameClass/Modules/VIP/CMoreMoneyDataManage.h"
#include "GameFramework/GameClass/Modules/VIP/CVIPManager.h"
#include "GameFramework/GameClass/Modules/VIP/GoldIncomeDataModule.h"
#include "GameFramework/GameClass/Modules/VIP/GoldIncomeNetModule.h"
#include "GameFramework/GameClass/Modules/VIP/MoremoneyNetManage.h"
#include "GameFramework/GameClass/Modules/VIP/RechargeLotteryDataModule.h"
#include "GameFramework/GameClass/Modules/VIP/RechargeLotteryNetModule.h"
#include "GameFramework/GameClass/Modules/VIP/VIPNetModule.h"

namespace testing_support {

namespace {

// Asked of the singleton at each call and not kept in a variable, so the prepare and dump
// functions below act on the hub that is current at the moment a case runs.
GeneralDataManage* hub() {
    return GeneralDataManage::GetIntance();
}

// The three row makers below go through here. A row starts with its kind, numbers, body and label;
// the other fields keep AnswerSeed's defaults (effect Changes, nothing expected, not adding) until
// a chained setter such as shows() or adding() alters them. The setters return the row itself, so
// the finished chain is what gets copied into m.seeds.
AnswerSeed row(AnswerSeed::Kind kind, unsigned short cmd, unsigned short action, std::string body,
               std::string label) {
    AnswerSeed seed;
    seed.kind = kind;
    seed.cmd = cmd;
    seed.action = action;
    seed.body = std::move(body);
    seed.label = std::move(label);
    return seed;
}
// The empty label marks the first row of a (group, action) pair. A further answer row of the same
// pair needs its own label, because cmd, action and label together are what withRefusals compares
// to tell rows apart, and the label also ends up in the case's name.
AnswerSeed answer(unsigned short cmd, unsigned short action, std::string body, std::string label = "") {
    return row(AnswerSeed::Answer, cmd, action, std::move(body), std::move(label));
}
// The default label is the one withRefusals gives to the row it makes from a refused() answer.
// Where both exist, as for 4103/6, the written row keeps "refused" and the made one becomes
// "refused body".
AnswerSeed refusal(unsigned short cmd, unsigned short action, std::string body, std::string label = "refused") {
    return row(AnswerSeed::Refusal, cmd, action, std::move(body), std::move(label));
}
// A push is sent unasked, so no request of the player's is waiting for it. Pushes stand in the
// same table as the answers of their group, as 4103/23 does beside 4103/22.
AnswerSeed push(unsigned short cmd, unsigned short action, std::string body, std::string label = "") {
    return row(AnswerSeed::Push, cmd, action, std::move(body), std::move(label));
}

// Taking a module also registers it: IntoDealNetCommand runs before the pointer is returned, so a
// module reached through its entry's instance is among those offered a received command. The
// implicit conversion to CmdHandleDelegate needs the class's full definition, which is why the net
// module headers are included here.
template <class Module> CmdHandleDelegate* registered(Module* module) {
    module->IntoDealNetCommand();
    return module;
}

// A module's entry: its name, groups and instance, in the scene it listens in.
AnswerModule module(const char* name, std::vector<unsigned short> groups, CmdHandleDelegate* (*instance)(),
                    AnswerScene scene = AnswerScene::City) {
    // What is not set here stays as AnswerModule declares it: prepare, dump, kept, lock, locked
    // and leave null, waits true, no rows and no silent pairs. An entry below therefore has to set
    // dump itself, and has to clear waits when the screens that asked end the indicator.
    AnswerModule m;
    m.name = name;
    m.scene = scene;
    m.groups = std::move(groups);
    m.instance = instance;
    return m;
}

// Writes one block, "name{id=value,id=value,} ", and an empty pair of braces when there is no
// store. The rows' fragments are searched in this text, so its form is fixed: the comma after a
// value keeps "5009=30," from matching 300, and a fragment that spans two numbers, such as
// "5005=10600,5006=990,", relies on the two standing next to each other in the list.
void properties(std::ostringstream& out, const char* name, const CSubDataProperty* store) {
    out << name << "{";
    if (store)
        for (const auto& [id, value] : store->GetPlayerPropertyList())
            out << id << "=" << value << ",";
    out << "} ";
}

// What most answers may change: the city's, the lord's and the troops' numbers, and the goods and equipment held.
std::string commonDump() {
    // The base of most dumps. The block names (city, lord, troops, goods, equipment) are part of
    // the fragments in the rows and are also what setLeavesTheSame goes by, so renaming one or
    // changing its separators means changing the rows that quote it.
    std::ostringstream out;
    GeneralDataManage* h = hub();
    properties(out, "city", h->GetPlayerSceneDataPointer());
    properties(out, "lord", h->GetLordDataManagePointer());
    properties(out, "troops", h->GetMilitaryDataPointer());
    // Without a storage the two blocks are left out altogether. With one, goods read "id x count"
    // and equipment "id/level/gems", so a fragment with both braces, like "goods{20102x3,}", also
    // shows that nothing else is held.
    if (CStorageDataManage* storage = h->GetPlayStorageDataPointer()) {
        out << "goods{";
        for (const auto& [id, count] : storage->GetAllStorageGoods())
            out << id << "x" << count << ",";
        out << "} equipment{";
        // Pieces are written in the order the store lists them, without sorting. Rows that grant
        // one expect it after the piece held before: "equipment{7002/0/0,7001/0/0,}" is a 7002 put
        // there by prepare and a 7001 that joined it.
        for (const CEquipInfo* piece : storage->GetEquipList())
            out << piece->GetEquipID() << "/" << piece->GetLv() << "/" << piece->GetGemSize() << ",";
        out << "} ";
    }
    return out.str();
}

// ---- farm (4103) ----

// The shown farm's hub: the own one, or the visited player's.
GeneralDataManage* farmHub() {
    // Asks which farm is on show at the moment of the call, so the same dump and prepare serve the
    // own farm and a visit. Without a farm module, or with one that has no hub to show, the own
    // hub is used.
    CFarmModule* farm = ModuleManager::GetInstance()->GetFarmModule();
    GeneralDataManage* shown = farm ? farm->GetDataManager() : nullptr;
    return shown ? shown : hub();
}

// Soils read "id:crop/level/state/startTime/thefts". The sixth value of a FarmStruct, the seconds,
// is not written, so a change in that alone does not show. The tree appears twice, once as the
// farm's data holds it and once as the scene shows it, because an answer may alter one without the
// other.
std::string farmDump() {
    std::ostringstream out;
    out << commonDump();
    if (CFarmDataManage* farm = farmHub()->GetFarmDataPointer()) {
        out << "soils{";
        for (const FarmStruct* soil : farm->GetPointer_FarmData())
            out << soil->soilId << ":" << soil->cropKey << "/" << soil->level << "/" << soil->state << "/"
                << soil->startTime << "/" << farm->GetSoilStealedCount(soil->soilId) << ",";
        out << "} tree{" << farm->GetMoneyTreeStatus() << "/" << farm->GetMoneyTreeBeginTime() << "/"
            << farm->GetMoneyTreeVisitCount() << "} ";
    }
    // The money tree shown: its status and the seconds left of its countdown.
    CFarmModule* scene = ModuleManager::GetInstance()->GetFarmModule();
    if (const CFarmTreeStatus* tree = scene ? scene->GetMoneyTreePoint() : nullptr) {
        // Starts at 0 so that a defined number is printed even if GetLeftTime leaves its argument
        // alone.
        int left = 0;
        tree->GetLeftTime(left);
        out << "shownTree=" << tree->GetStatus() << "/" << left << " ";
    }
    if (CFarmEventManage* events = farmHub()->GetFarmEventPointer())
        out << "events=" << events->GetFarmEventListCount();
    return out.str();
}

// Every soil's record given whole anew, in place (the map's soil statuses hold the records): soil 1 empty, 2 growing
// and 3 ripe as the snapshot had them, and the locked soils the farm added past them; no thefts, waterers or news;
// the shown tree counting down; and twenty of the player's people at work.
void farmPrepare() {
    // The planting rows expect 5009=30 and the ploughing row 5009=10: ten people put to work, or
    // ten freed, from these twenty. The number is set on the own hub on a visit too, since it
    // belongs to the player and not to the farm on show.
    hub()->GetPlayerSceneDataPointer()->SetPlayerProperty(OperateType_Set, 5009, 20);
    CFarmDataManage* farm = farmHub()->GetFarmDataPointer();
    // The people at work are set before this return, so they are right even where no farm data
    // exists; the rest of the state belongs to the farm and is left.
    if (!farm) return;
    // Soil 2 planted a minute before, half its two minutes' growth left; the rest locked (crop 12015, state 3).
    const std::map<int, FarmStruct> snapshot = {{1, {1, 0, 0, 0, "", 0}},
                                                {2, {2, 12001, 1, 1, "2014-03-05 09:59:00", 60}},
                                                {3, {3, 12002, 2, 2, "", 0}}};
    for (FarmStruct* record : farm->GetPointer_FarmData()) {
        // Records are matched by soil number, not by their place in the list. Soils 1 to 3 get
        // their snapshot record back and the others become locked ones, so a soil that a case
        // planted or unlocked does not reach the next case.
        const auto known = snapshot.find(record->soilId);
        *record = known != snapshot.end() ? known->second : FarmStruct{record->soilId, 12015, 0, 3, "", 0};
    }
    // A refused watering adds the player to the tree's visitors and the theft rows touch the
    // soils' records, so both lists are emptied. A count left over from one case would otherwise
    // hide, or be mistaken for, the change of the next.
    farm->ClearAllFarmVisitRecord();
    farm->ClearMoneyTreeVisitRecord();
    if (CFarmEventManage* events = farmHub()->GetFarmEventPointer()) events->ClearFarmEvent();
    // The rows of actions 6 and 24 expect the shown tree at "0/" and "2/0", and the prepared dump
    // must not hold these fragments yet. So the tree is put back to its countdown, where a farm
    // scene with a tree exists.
    CFarmModule* scene = ModuleManager::GetInstance()->GetFarmModule();
    if (CFarmTreeStatus* tree = scene ? scene->GetMoneyTreePoint() : nullptr)
        tree->ResetTreeStatus(MoneyTree_CountDown);
}

AnswerModule farmModule() {
    AnswerModule m = module(
        "Farm", {4103}, [] { return registered(FarmNetModule::GetsharedInstance()); }, AnswerScene::Farm);
    m.waits = false; // the screens that ask end the wait
    m.prepare = farmPrepare;
    m.dump = farmDump;
    const char* start = "t='2014-03-05 10:00:00'";
    // Harvests and thefts grant what they name; planting puts people to work and ploughing frees them.
    const char* fourGranted = "5001=1001,5002=1002,5003=1003,5004=1004,";
    // The fragments are sums over what prepare and the session leave: watering gives 1000+50 of
    // 5027, a harvest 1000+300 of 5002, a theft 1000+20. An answer delivered a second time would
    // add again, hence adding() on them. Rows ending in refused() get a further row later, in
    // withRefusals.
    m.seeds = {
        answer(4103, 4, "b=1"),
        // A refused watering counts the player among the tree's waterers (the error byte only names a log line).
        answer(4103, 4, "b=0 | b=2", "refused"),
        answer(4103, 6, "b=1 in=50").refused().adding().expects({"5027=1050,", "shownTree=0/"}),
        refusal(4103, 6, "b=0 | b=3"),
        answer(4103, 8, std::string("b=1 h#=1 h#=12001 b=1 ") + start).refused().adding().expects({"5009=30,"}),
        // The answers reach every soil of the farm, the locked ones past the snapshot's three too (the own farm has
        // six soils, the visited one five).
        answer(4103, 8, std::string("b=1 h#=4 h#=12001 b=1 ") + start, "soil4").adding().expects({"5009=30,"}),
        refusal(4103, 8, "b=4"),
        answer(4103, 10, "b=1 h#=2").refused().adding().expects({"5009=10,"}),
        answer(4103, 12, std::string("b=1 h#=3 h#=12002 b=2 ") + start + " in=300")
            .refused()
            .adding()
            .expects({"5002=1300,"}),
        answer(4103, 12, std::string("b=1 h#=5 h#=12002 b=2 ") + start + " in=300", "soil5")
            .adding()
            .expects({"5002=1300,"}),
        refusal(4103, 12, "b=6"),
        answer(4103, 14, std::string("b=1 h*[h#=3][h#=2] ") + start + " in=1 in=2 in=3 in=4")
            .refused()
            .adding()
            .expects({fourGranted}),
        refusal(4103, 14, "b=6"),
        answer(4103, 16, "i#=501 b=1 h#=3 in=20").adding().expects({"5002=1020,"}),
        refusal(4103, 16, "i#=501 b=0 | b=7"),
        answer(4103, 18, "i#=501 b=1 h*[h#=3][h#=2] in=1 in=2 in=3 in=4").adding().expects({fourGranted}),
        refusal(4103, 18, "i#=501 b=8"),
        answer(4103, 20,
               "i#=501 b=1 h*[b=1 t='2014-03-05 09:00:00' i#=7 h*[in=5]][b=0 t='2014-03-05 09:30:00' i#=8 "
               "h*[in=1][in=2][in=3][in=4]]")
            .fillingEmptied() // the news are added to the list the news window emptied when it asked
            .expects({"events=2"}),
        answer(4103, 22, "b=1").refused().shows(),
        push(4103, 23, "i#=501 i#=2"),
        push(4103, 24, "i#=501").expects({"shownTree=2/0 "}),
    };
    return m;
}

// The same answers on a visit to another player's farm, where stealing applies.
AnswerModule farmVisitModule() {
    // A copy of the own farm's entry, so a row added there is played on a visit as well. The
    // prepare and dump carry over because farmHub picks the farm on show. For the two pushes made
    // inert the expected fragments are cleared too, as an inert row's whole answer is not asked to
    // show anything.
    AnswerModule m = farmModule();
    // The name must differ from the own farm's: modules are looked up by name, and it goes into
    // the case names, from which the generator seeds of the byte flips are taken.
    m.name = "FarmVisit";
    m.scene = AnswerScene::FarmVisit;
    // The ripeness pushes of the own farm find no own farm shown.
    for (AnswerSeed& seed : m.seeds)
        if (seed.action == 23 || seed.action == 24) seed.inert().expect.clear();
    return m;
}

// ---- the wheel of fortune (4123) ----

std::string rouletteDump() {
    // Writes "wheel{cooldown/count/daily key/refresh time/index list:place=id x count,}". The rows
    // quote this whole text, so the order of the five leading numbers matters.
    std::ostringstream out;
    out << commonDump();
    RouletteRewardDataManage* wheel = RouletteRewardDataManage::GetInstance();
    out << "wheel{" << wheel->getCooldownTime() << "/" << wheel->getCount() << "/" << wheel->getDailyKey() << "/"
        << wheel->getRefreshTime() << "/" << wheel->getIndex() << " list:";
    // The prizes were stored under whole-number places, while keys() gives the places back as
    // text, hence the conversion before each is looked up. A place without a prize is passed over.
    if (engine::Dictionary* list = wheel->getRewardList())
        for (const std::string& key : list->keys())
            if (RouletteRewardInfo* prize = wheel->getReward(std::stoi(key)))
                out << key << "=" << prize->getRewardID() << "x" << prize->getRewardCount() << ",";
    out << "}";
    return out.str();
}

AnswerModule rouletteModule() {
    AnswerModule m =
        module("Roulette", {4123}, [] { return registered(RouletteRewardNetModule::GetsharedInstance()); });
    m.waits = false; // the screens that ask end the wait
    // A wheel of three prizes (ring places 0 to 2), 100 gold and two keys of fate held; the list answer is read only
    // while the wheel has no list yet.
    m.prepare = [] {
        // Raised again for each case, because the list answer (4123/2) is read only while this
        // says there is no list. The three prizes put in below are there all the same, so the dump
        // holds an old list for the answer to replace.
        RouletteRewardDataManage::m_RouletteRewardDataIsNull = true;
        RouletteRewardDataManage* wheel = RouletteRewardDataManage::GetInstance();
        engine::Dictionary* list = engine::Dictionary::create();
        // Leaves one each of 26001, 26002 and 26003 on places 0 to 2. The list answer brings two
        // of 26001, one of 26002 and 100 of 5027, so the first and the last place differ once it
        // has been read.
        for (int place = 0; place < 3; ++place) {
            RouletteRewardInfo* prize = RouletteRewardInfo::create();
            prize->setRewardID(26001 + place);
            prize->setRewardCount(1);
            list->setObject(prize, static_cast<long>(place));
        }
        wheel->setRewardList(list);
        wheel->setCooldownTime(100);
        wheel->setCount(1);
        wheel->setDailyKey(1);
        wheel->setRefreshTime(50);
        wheel->setIndex(0);
        // Replaces the session's 1000 by a smaller sum, of which the refresh row (4123/6) spends
        // ten and expects "5006=90,".
        hub()->GetPlayerSceneDataPointer()->SetPlayerProperty(OperateType_Set, 5006, 100);
        // The store is emptied first, so the two keys are the only goods held. The draw row then
        // expects "24124x1,", one key spent, whatever an earlier case had won.
        hub()->GetPlayStorageDataPointer()->ClearData();
        hub()->GetPlayStorageDataPointer()->AddGood(24124, 2);
    };
    m.dump = rouletteDump;
    // Each record gives the prize's id, its count, a byte and its ring place. The last one names
    // 5027, which is otherwise a number of the player's, to have a prize that is not an item. The
    // places 0, 1 and 2 are the keys seen in the expected "list:0=26001x2,1=26002x1,2=5027x100,".
    const char* prizes = "h*[i#=26001 in=2 b=0 i#=0][i#=26002 in=1 b=1 i#=1][i#=5027 in=100 b=0 i#=2]";
    // What the list answer leaves: cooldown, count, daily key, refresh time, and each place's prize id x count.
    const char* wheel = "wheel{3600/4/2/600/0 list:0=26001x2,1=26002x1,2=5027x100,}";
    m.seeds = {
        answer(4123, 2, std::string("b=0 i=3600 in=4 ") + prizes + " in=2 | i=600").expects({wheel}),
        answer(4123, 4, "b=0 i#=26001 in=2 i#=0 in=5 i=0 in=1 in=1").adding().expects({"24124x1,"}), // a key spent
        refusal(4123, 4, "b=2"),
        // Takes the gold spent.
        answer(4123, 6, std::string("b=0 i=3600 in=4 ") + prizes + " in=2 in=10 i=600").adding().expects({"5006=90,"}),
        refusal(4123, 6, "b=1"),
    };
    return m;
}

// ---- storage (4112) ----

constexpr int kChest = 27001;
// The same number stands as text in the key list below ("1,24116"), so the two have to be changed
// together.
constexpr int kChestKey = 24116;

// The answer that opens a chest (4112/13) does not name the chest in its body; the module goes by
// the last one it was asked to open. That is why this function ends by requesting kChest, and why
// the row can expect "27001x1,", one of the two chests gone.
void storagePrepare() {
    // The key list goes into the shared configuration, not into the hub, and the preparing before
    // each case does not take it out again. The flag keeps a second call from adding it once more.
    static bool listed = false;
    if (!listed) {
        // The chest's key list, as the configuration gives it.
        auto* key = new BuildKey();
        key->id = kChest;
        LocalDataManage::GetIntance()->AddLimitProperty(key, {{5015, "1,24116"}});
        listed = true;
    }
    CStorageDataManage* storage = hub()->GetPlayStorageDataPointer();
    storage->ClearData();
    storage->setSellPassword("");
    // The amounts are chosen so that each row's result can be told from a plain set. Joining gems
    // twice takes 2x4 of the nine 21011 and leaves 1, and makes 1+2=3 of 21012. Buying two of
    // 20102 gives 5+2=7. Exchanging two of 26005 at ten each gives 1+2=3 and leaves 1000-20=980 of
    // 5001.
    for (const auto& [id, count] : std::vector<std::pair<int, int>>{{kChest, 2},
                                                                    {kChestKey, 2},
                                                                    {20102, 5},
                                                                    {22001, 2},
                                                                    {27101, 1},
                                                                    {27102, 1},
                                                                    {21011, 9},
                                                                    {21012, 1},
                                                                    {26005, 1},
                                                                    {26010, 10}})
        storage->AddGood(id, count);
    // One piece is held beforehand, so a bought one shows as a second entry and the chest's three
    // as "equipment{" with four. The smelting row (4112/23) expects "equipment{}" and 10+3=13
    // stones, so it needs this piece to be there too.
    storage->AddEquipFromID(7001);
    // Some of what the grants add to: the lord's experience, and the number an item's effect sets.
    hub()->GetLordDataManagePointer()->SetPlayerProperty(OperateType_Set, 5303, 10);
    // The item's effect brings 10 and the row expects 5105=10, not 15, so starting from 5 tells
    // setting from adding. The lord's experience works the other way: 10 held and 40 from the
    // chest must read 50.
    hub()->GetPlayerSceneDataPointer()->SetPlayerProperty(OperateType_Set, 5105, 5);
    // No beasts: a pet chest may add one.
    hub()->GetPetManage()->ClearPlayerData();
    // As many extra places as the server can give (an expansion or the snapshot may grant them).
    storage->setExStorageCount(INT_MAX);
    // The chest the next chest answer opens.
    StorageNetModule::GetsharedInstance()->CTS_OpenChest(kChest);
}

std::string storageDump() {
    std::ostringstream out;
    out << commonDump();
    CStorageDataManage* storage = hub()->GetPlayStorageDataPointer();
    // The sell password is written in full, so that the row setting it to 1234 changes the dump
    // from the empty password prepare leaves.
    out << "extra=" << storage->getExStorageCount() << " lock=" << storage->getSellPassword() << " beasts{";
    // A beast reads "id/number:value of 5501". The chest row's first record, i#=46101 i#=5 with
    // 5501 at 3, must therefore come out as "46101/5:3,". The skills, talents and souls of a beast
    // are left to the dump of the beasts' own module.
    for (const CPetData* pet : hub()->GetPetManage()->GetPetList(PetListType_All))
        out << pet->getPetID().GetOid() << "/" << pet->getPetID().GetPid() << ":" << pet->propertyOf(5501) << ",";
    out << "}";
    return out.str();
}

AnswerModule storageModule() {
    AnswerModule m = module("Storage", {4112}, [] { return registered(StorageNetModule::GetsharedInstance()); });
    m.prepare = storagePrepare;
    m.dump = storageDump;
    // The tail of an item-use answer for an item with an effect: the list names number 5105, the
    // 10 after it is the value expected in the dump, and a start time and 3600 follow. It is kept
    // apart because only the row labelled "effect" ends this way.
    const char* effect = "b=1 b*[h#=5105] i=10 i=0 t='2014-03-05 10:00:00' i=3600";
    // The grants, spends and uses name what they leave: the goods (id x count), the equipment (id/level/gems) and
    // the numbers (id=value) of the city and the lord.
    m.seeds = {
        // Four gems of a level make one of the next.
        answer(4112, 2, "b=1 h#=21011 hn=2").refused().adding().expects({"21011x1,", "21012x3,"}),
        answer(4112, 4, "b=1 i#=7001 b=0 b=1 b=1 h#=21011 b*[b=1 h#=21011]").refused().endsWait(),
        answer(4112, 6, "b=1 i#=20102 in=2 in=10 in=0 b=5 b=0").refused().adding().expects({"5005=9990,", "20102x7,"}),
        answer(4112, 6, "b=1 i#=7001 in=1 in=10 in=0 b=4 b=0", "equipment")
            .refused()
            .adding()
            .expects({"5005=9990,", "equipment{7001/0/0,7001/0/0,}"}),
        answer(4112, 8, "b=1 i#=7001 b=0 b*[b=1 h#=21011] in=100 in=1").refused().adding().expects({"5005=10100,"}),
        answer(4112, 10, "b=1 h#=20102 b=0").refused().adding().expects({"20102x4,"}),
        answer(4112, 10, std::string("b=1 h#=22001 b=2 ") + effect, "effect")
            .refused()
            .adding() // uses one up
            .expects({"22001x1,", "5105=10,"}),
        answer(4112, 13, "b=1 b*[b=4 b*[h#=7001 bn=3]][b=0 in=500][b=1 in=20][b=2 in=40][b=3 b*[h#=20102 bn=2]]")
            .refused()
            .adding() // the chest grants, and takes a chest
            .expects({"5005=10500,", "5027=1020,", "lord{5303=50,}", "20102x7,", "27001x1,",
                      "equipment{7001/0/0,7001/0/0,7001/0/0,7001/0/0,}"}),
        refusal(4112, 13, "b=0"),
        answer(4112, 15, "b=1 h#=5001 in=10 in=2").refused().adding().expects({"5001=980,", "26005x3,"}),
        answer(4112, 17, "b=1 h#=20102 in=1").refused().adding().expects({"20102x4,"}),
        answer(4112, 19, "b=1 i#=7001 b=0 b=1 b=1 h#=21011 b*[b=1 h#=21011] h#=24120 b=0").refused().endsWait(),
        answer(4112, 21, "b=1 b=1 i#=7001 b=0 b* h#=26010 b=0").refused().expects({"26010x9,", "equipment{7001/1/0,}"}),
        refusal(4112, 21, "b=0 b=5"),
        answer(4112, 23, "b=1 i#=7001 b=0 b* hn=3").refused().adding().expects({"26010x13,", "equipment{}"}),
        answer(4112, 25, "b=1 t=1234").refused(),
        answer(4112, 33, "b=1 h#=20102 b=0 in=2").refused().adding().expects({"20102x3,"}),
        refusal(4112, 33, "b=0 | b=1"),
        answer(4112, 35, "b=1 in=10 in=5").refused().shows().adding().expects({"5006=995,"}),
        refusal(4112, 35, "b=0 | i=1"),
        answer(4112, 37, "b=1 i*[i#=20102 b=1 b=0][i#=20103 b=0 b=1]").refused().shows(),
        answer(4112, 39, "b=1 i#=27101 i#=7001")
            .refused()
            .adding()
            .expects({"27001x2,27102x1,", "equipment{7001/0/0,7001/0/0,}"}),
        answer(4112, 41, "b=1 i#=27102 i=5 i#=20102 hn=2").refused().adding().expects({"20102x7,", "27101x1,}"}),
        answer(4112, 41,
               "b=1 i#=27102 i=13 i#=0 hn=1 h*[i#=46101 i#=5 h*[h#=5501 f=3] b*[h#=3001 i=10 i=1 i=2] b*[h#=101 f=0.1] "
               "b*[b=1 h#=21601 b=2]][i#=46102 i#=6 h*[h#=5501 f=1] b* b* b*]",
               "beasts")
            .refused()
            .expects({"27101x1,}", "beasts{46101/5:3,46102/6:1,}"}),
    };
    return m;
}

// ---- player profiles (4114) ----

constexpr int kOwnBeast = 49001;

// One profile record as the profile answers list it. The name goes in without quotes, so it must
// hold no space: a space outside quotes ends a field. The id is used twice, as the player's number
// and in the platform name ("uid603" for 603), which lets the friends' part of the dump show which
// record was read.
std::string entry(int id, const char* name) {
    return "i#=" + std::to_string(id) + " t=" + name +
           " b=1 t=hello b=1 h=10 i=5 b=3 i=100 h=40 h=50 b=0 h=0 h=0 i=150 b=1 t=uid" + std::to_string(id);
}
// Where the entries above put a player: camp 1, level 10, at (40, 50), 150 VIP points.
const char* const otherAt = "601:Other/1/10/40,50/150;";
// Written for player 501, the one the rows are made for. The prepared own profile stands at 37,142
// with level 0, so the fragment is missing before the answer and its presence shows that the whole
// record was taken over.
const char* const ownAt = "501:Own/1/10/40,50/150;";

// Null while no profile of the player is cached, and an answer could bring that about, so the
// callers test the result.
PlayerInfo* ownProfile() {
    return hub()->GetPlayerInfoDataPointer()->GetPlayInfo(hub()->GetPlayID());
}

// A profile reads "id:name/camp/level/x,y/VIP points;". The world map's entry uses this dump as
// well, since the positions its answers bring are stored in the same profiles.
std::string profilesDump() {
    std::ostringstream out;
    out << commonDump();
    CGamePlayerInfoManage* profiles = hub()->GetPlayerInfoDataPointer();
    out << "profiles{";
    // Goes through the cache by index, so records an answer created for players not known before
    // are listed too, not just the own one.
    for (int i = 0; i < profiles->GetPlayCount(); ++i)
        if (const PlayerInfo* p = profiles->GetPlayInfoByIndex(i))
            out << p->playerID << ":" << p->mName << "/" << p->camp << "/" << p->level << "/" << p->cellX << ","
                << p->cellY << "/" << p->vipPoints << ";";
    out << "}";
    return out.str();
}

// Only the own profile is cached, its beast appointed through the pet protocol (no profile answer carries it).
void profilesPrepare() {
    CGamePlayerInfoManage* profiles = hub()->GetPlayerInfoDataPointer();
    // The own profile as the session made it.
    PlayerInfo own;
    // Fields left alone keep PlayerInfo's defaults; the world map rows rely on camp and level
    // being 0 ("501:Own/0/0/10,20/"). The cell is one that no row sends, so a position answer
    // changes it.
    own.playerID = hub()->GetPlayID();
    own.mName = "Own";
    own.castleLevel = 3;
    own.cellX = 37;
    own.cellY = 142;
    own.appointedPetOid = kOwnBeast;
    profiles->DeleteAll();
    profiles->AddPlayInfo(&own);
    // The platform friends answer (4114/23) also lists its players as friends, so the friends'
    // data has to go as well, or the second delivery of a case would start from the first one's
    // list.
    hub()->GetPlayFriendDataPointer()->ClearData();
    // Written once more on the record the cache itself holds, so the appointment is there whatever
    // AddPlayInfo took over from the local profile. The check of kept fields depends on it.
    if (PlayerInfo* stored = ownProfile()) stored->appointedPetOid = kOwnBeast;
}

AnswerModule profilesModule() {
    AnswerModule m = module("PlayerInfo", {4114}, [] { return registered(PlayerInfoModule::GetsharedInstance()); });
    m.waits = false; // the screens that ask end the wait
    m.prepare = profilesPrepare;
    // The platform friends answer 23 keeps its new records apart from the players map, and lists them as friends.
    m.dump = [] {
        std::ostringstream out;
        out << profilesDump() << " platform{";
        const CGamePlayerInfoManage* profiles = hub()->GetPlayerInfoDataPointer();
        // Lists the platform friends with name and platform user. A friend listed without a cached
        // profile shows as "-", which is how an answer that stores one half and not the other
        // comes to light.
        for (const friendsort* entry : hub()->GetPlayFriendDataPointer()->GetQQFriendList()) {
            const PlayerInfo* p = profiles->GetPlayInfo(entry->playID);
            out << entry->playID << ":" << (p ? p->mName + "/" + p->platformUserID : std::string("-")) << ";";
        }
        out << "}";
        return out.str();
    };
    // Compared for whole and mutated answers alike: one that writes the own profile anew must
    // leave the appointed beast as it was. If the own profile has gone the text says -1, so losing
    // the record counts as a change too.
    m.kept = [] {
        const PlayerInfo* own = ownProfile();
        return std::string("appointed=") + std::to_string(own ? own->appointedPetOid : -1);
    };
    m.seeds = {
        answer(4114, 4, "b=1 t=Lord b=1 b=2 h=0 h=0").refused(),
        answer(4114, 6, "b=1 b=2 t='2014-03-05 10:00:00'").refused().shows(),
        answer(4114, 8, "b=1 t=NewName").refused(),
        answer(4114, 21, "i*[" + entry(601, "Other") + "][" + entry(602, "Third") + "]").expects({otherAt}),
        answer(4114, 21, "i*[" + entry(501, "Own") + "]", "own").expects({ownAt}),
        answer(4114, 23, "i*[" + entry(603, "Platform") + "][" + entry(604, "Fourth") + "]"),
        answer(4114, 23, "i*[" + entry(501, "Own") + "]", "own").expects({ownAt}),
    };
    return m;
}

// ---- friends (4102) ----

CFriendInfoDataManage* friends() {
    return hub()->GetPlayFriendDataPointer();
}

std::string friendsDump() {
    std::ostringstream out;
    CFriendInfoDataManage* store = friends();
    out << "friends{";
    // Takes up to a thousand friends from the first on, far more than the rows bring, and in the
    // order the store gives them.
    for (const friendsort* f : store->GetFriendList(0, 1000))
        out << f->playID << ",";
    std::vector<int> neighbours;
    store->GetNeighborList(neighbours);
    out << "} total=" << store->GetFriendTotal() << " neighbours{";
    for (int id : neighbours)
        out << id << ",";
    out << "}";
    return out.str();
}

AnswerModule friendsModule() {
    AnswerModule m = module("Friend", {4102}, [] { return registered(FriendNetManage::GetsharedInstance()); });
    m.waits = false; // the screens that ask end the wait
    // Friends 601 and 602 are held, and the rows name both a held one (601) and strangers (603 to
    // 605), so an answer that takes a friend away and one that adds one both find something to
    // change. The total is put back apart from the list because the dump prints it separately.
    m.prepare = [] {
        CFriendInfoDataManage* store = friends();
        store->ClearData();
        store->SetFriendSize(0);
        store->AddFriend(601, 0, 0);
        store->AddFriend(602, 0, 0);
    };
    m.dump = friendsDump;
    // Action 2 has three written refusals of different lengths, which is why they carry different
    // labels. The list answer's refused() makes a fourth, the body with b=0 in front of the whole
    // list; as the label "refused" is taken, that one is called "refused body".
    m.seeds = {
        answer(4102, 2, "b=1 h*[i#=601][i#=604]").refused(),
        refusal(4102, 2, "b=0 b=0", "refused"),
        refusal(4102, 2, "b=0", "refusedBare"),
        refusal(4102, 2, "b=2 b=5", "refusedCoded"),
        answer(4102, 4, "b=1").shows(),
        refusal(4102, 4, "b=0 | b=3"),
        answer(4102, 8, "b=1 i#=601").refused(),
        answer(4102, 12, "b=1 h*[i#=603][i#=604]").refused(),
        answer(4102, 16, "b=1 i#=605 b=1").refused(),
        answer(4102, 24, "b=1").refused().shows(),
        answer(4102, 28, "b=1 in=30").refused(),
    };
    return m;
}

// ---- friends' gifts of action points (4102) ----

std::string giftsDump() {
    std::ostringstream out;
    out << commonDump();
    CFriendInteractionDataManage* gifts = hub()->GetFriendInteraction();
    // A received gift is written as "player@time", because a friend can have sent more than one:
    // the time is what tells 601's gift of 09:00 from his gift of 09:20. The amount of a gift is
    // not in this list and shows in number 5309 once the gift is taken.
    out << "sent{";
    for (int id : gifts->GetSendFriendList())
        out << id << ",";
    out << "} received{";
    for (const Friendinteraction* g : gifts->GetReceiveFriendList())
        out << g->playID << "@" << g->giftTime << ",";
    out << "} left=" << gifts->GetNowReceiveLimit() << " max=" << gifts->GetMaxCount();
    return out.str();
}

AnswerModule giftsModule() {
    AnswerModule m =
        module("FriendGifts", {4102}, [] { return registered(FriendInteractionNetManage::GetsharedInstance()); });
    m.prepare = [] {
        CFriendInteractionDataManage* gifts = hub()->GetFriendInteraction();
        gifts->clearData();
        gifts->ClearReceiveFriendList();
        gifts->AddReceiveFriend(601, "2014-03-05 09:00:00", 1, 2);
        gifts->AddReceiveFriend(602, "2014-03-05 09:10:00", 2, 1);
        // A friend's second gift: the answers that name it take it, not his first.
        gifts->AddReceiveFriend(601, "2014-03-05 09:20:00", 3, 3);
        CLordDataManage* lord = hub()->GetLordDataManagePointer();
        // The ten points held make the sums visible. Taking 601's second gift adds 3 and must
        // leave 13; taking that one and 602's adds 3+1 and must leave 14. In both cases 601's gift
        // of 09:00 has to stay on the list.
        lord->SetPlayerProperty(OperateType_Set, 5309, 10);
        lord->SetPlayerProperty(OperateType_Set, 5215, 100);
    };
    m.dump = giftsDump;
    // Two records of sender, time, number and amount, as the list answer sends them. The 3 and 10
    // its row puts in front are the "left=3 max=10" it expects.
    const char* list = "i*[i#=601 t='2014-03-05 09:00:00' i=1 hn=2][i#=602 t='2014-03-05 09:10:00' i=2 hn=1]";
    m.seeds = {
        answer(4102, 50, "i*[i#=601][i#=602]"),
        answer(4102, 52, std::string("in=3 in=10 ") + list).expects({"left=3 max=10"}),
        answer(4102, 54, "i#=601"),
        answer(4102, 56, "b=1 i#=601 t='2014-03-05 09:20:00' hn=3")
            .refused()
            .adding()
            .expects({"5309=13,", "received{601@2014-03-05 09:00:00,602@2014-03-05 09:10:00,}"}),
        refusal(4102, 56, "b=0"),
        // The gifts taken add their points.
        answer(4102, 58, "i*[i#=601 t='2014-03-05 09:20:00' i=3 hn=3][i#=602 t='2014-03-05 09:10:00' i=2 hn=1]")
            .adding()
            .expects({"5309=14,", "received{601@2014-03-05 09:00:00,}"}),
    };
    return m;
}

// ---- chat (4107, alliance chat 4118) ----

std::string chatDump() {
    // Counts lines by channel and leaves the texts out, so the rows prove that a line was stored
    // and in which channel, not what it says. The loop takes in each channel number from World to
    // All, both included.
    std::ostringstream out;
    CCPlayerChatDataManager* chats = hub()->GetPlayChatDataManage();
    out << "lines{";
    for (int channel = ChatType_World; channel <= ChatType_All; ++channel)
        out << chats->GetChatDataSize(channel) << ",";
    out << "}";
    return out.str();
}

AnswerModule chatModule() {
    AnswerModule m =
        module("Chat", {4107, 4118}, [] { return registered(CCPlayerChatNetModule::GetsharedInstance()); });
    m.prepare = [] { hub()->GetPlayChatDataManage()->ClearData(); };
    m.dump = chatDump;
    const char* world = "b=1 b=0 i#=601 t=Other t=hello t=10:00:00 h=1";
    const char* alliance = "i#=601 t=Other i#=9 t=hello h=1";
    // The second byte goes with the channel named by the label, and the fields change with it: a
    // private line carries the receiver 501 before its text, a system line has sender 0 and an
    // empty name. The world and alliance lines are sent through 4107 and 4118 alike, since the one
    // module listens to both groups.
    m.seeds = {
        push(4107, 2, world),
        push(4107, 2, "b=1 b=1 i#=601 t=Other t=hello t=10:00:00 b=1", "country"),
        push(4107, 2, "b=1 b=3 i#=601 t=Other i#=501 t=hello t=10:00:00 h=1", "private"),
        push(4107, 2, "b=1 b=4 i#=0 t='' t=notice t=10:00:00 i=2", "system"),
        refusal(4107, 2, "b=0 | b=1").withoutWait(),
        push(4107, 3, alliance),
        push(4118, 2, world),
        push(4118, 3, alliance),
    };
    return m;
}

// ---- war beasts (4132) ----

const char* const kBeastRecord =
    "i#=49002 i#=8 h*[h#=5501 f=12][h#=5503 f=2] b*[h#=3001 i=100 i=5 i=3] b*[h#=101 f=0.15] "
    "b*[b=1 h#=21601 b=3]";
// The smallest record there is here: two ids, one number and three empty lists, where kBeastRecord
// fills those lists with a skill, a talent and a worn soul. Put second in a list, it shows that
// reading goes on correctly after a record with entries.
const char* const kPlainBeast = "i#=49003 i#=9 h*[h#=5501 f=1] b* b* b*";

CPetManager* beasts() {
    return hub()->GetPetManage();
}

// Two beasts (one appointed, with ten free points), two war souls and five fragments in store, five of each food
// the beasts eat and a stone a soul gives back, and the enhancement tab waiting for its answer.
void beastsPrepare() {
    // The store is put at amounts the rows count from: two souls, so one given back makes 3 and
    // one taken leaves 1; five fragments, so the rows expect 3 after spending two and 4 after
    // spending one; one stone of 26006, so the four that a soul gives make 5.
    CPetManager* manager = beasts();
    manager->ClearPlayerData();
    manager->SetCurPetMaxSize(0);
    for (const ObjectID& key : {ObjectID(49001, 7), ObjectID(49003, 9)}) {
        // The manager gets a bare pointer and nothing here deletes the beast, so it is in the
        // manager's hands from AddPet on. The number is set before that, while the pointer is
        // certain to be the new beast.
        auto* pet = new CPetData(key);
        pet->SetPlayerProperty(OperateType_Set, 5501, 12);
        manager->AddPet(key, pet);
    }
    // Ten free points on the first beast: assigning two to a skill must leave 5505=8, and the row
    // of action 45 that brings back five must leave 15. The beast was added a few lines above, so
    // the lookup is used without a test.
    manager->GetPet(ObjectID(49001, 7))->SetPlayerProperty(OperateType_Set, 5505, 10);
    CStorageDataManage* storage = hub()->GetPlayStorageDataPointer();
    // Adds the difference, not a fixed count, so five of each food are held whatever the session
    // began with: with one of 20102 in store four are added, with none of 20103 five.
    for (int food : {20102, 20103})
        storage->AddGood(food, 5 - storage->GetGoodCount(food));
    storage->AddGood(26006, 1);
    manager->setPetPosion(1, ObjectID(49001, 7));
    CPetStorageManage* store = manager->GetPetStorageManage();
    store->SetPetEquip(ObjectID(21601, 3), 2);
    store->SetSynElement(30001, 5);
    // No beast appointed to the profile yet.
    if (PlayerInfo* own = hub()->GetPlayerInfoDataPointer()->GetPlayInfo(hub()->GetPlayID())) own->appointedPetOid = 0;
}

// The enhancement tab, which hears the enhancement answers while it lives; its cover goes up with each request.
engine::RefPtr<WarSouleEnhance>& enhancementTab() {
    // Kept in a static so that the tab outlives the single case: it has to be alive to hear the
    // enhancement answers. Returned by reference so that the entry's leave can reset this very
    // pointer; the next call then finds it empty and makes a new tab.
    static engine::RefPtr<WarSouleEnhance> tab;
    if (!tab.get()) tab.reset(WarSouleEnhance::create());
    return tab;
}

// A beast reads "id/number:{numbers} layer1{} layer2{} layer3{} talents{} worn{};". properties()
// is given an empty name, so the numbers' block follows the colon directly, as the fragment
// "49002/8:{5501=12,5503=2,} layer1{3001=100,}" expects.
std::string beastsDump() {
    std::ostringstream out;
    out << commonDump();
    CPetManager* manager = beasts();
    out << "beasts{";
    for (const CPetData* pet : manager->GetPetList(PetListType_All)) {
        out << pet->getPetID().GetOid() << "/" << pet->getPetID().GetPid() << ":";
        properties(out, "", pet);
        // A skill sends three values in one record and they are stored by layer. The record
        // h#=3001 i=100 i=5 i=3 thus has to read 3001=100 in layer 1, 3001=5 in layer 2 and 3001=3
        // in layer 3; a mix-up of the layers changes the text.
        for (int layer = 1; layer <= 3; ++layer) {
            out << "layer" << layer << "{";
            for (const auto& [id, value] : pet->GetLayerPropertyList(layer))
                out << id << "=" << value << ",";
            out << "} ";
        }
        out << "talents{";
        for (int id : pet->GetTalnetPropertyList())
            out << id << "=" << pet->GetTalnetPropertyValue(id) << ",";
        out << "} worn{";
        for (const auto& [slot, soul] : pet->GetPetEquipList())
            out << slot << "=" << soul.GetOid() << "/" << soul.GetPid() << ",";
        out << "};";
    }
    out << "}";
    // Writes "0/0" for a position no beast holds, so both a beast put in place and one taken away,
    // for example by the push that removes beasts, alter the dump.
    for (int position : {PetPosionType_War, PetPosionType_Guard}) {
        const CPetData* held = manager->GetPosPet(position);
        out << " at" << position << "=" << (held ? held->getPetID().GetOid() : 0) << "/"
            << (held ? held->getPetID().GetPid() : 0);
    }
    const PlayerInfo* own = hub()->GetPlayerInfoDataPointer()->GetPlayInfo(hub()->GetPlayID());
    // The own profile is part of this dump because appointing a beast (action 12) writes it there;
    // prepare sets it to 0 and the row expects 49001. A missing profile reads -1.
    out << " appointed=" << (own ? own->appointedPetOid : -1) << " loaded=" << manager->IsLoaded() << "/"
        << manager->GetPetStorageManage()->IsLoaded();
    out << " size=" << manager->GetCurPetMaxSize() << " gold=" << manager->GetGoldRecruitCount() << " souls{";
    for (const auto& [key, count] : manager->GetPetStorageManage()->GetPetEquipList())
        out << key.GetOid() << "/" << key.GetPid() << "x" << count << ",";
    out << "} fragments{";
    for (const auto& [id, count] : manager->GetPetStorageManage()->GetSysElementList())
        out << id << "x" << count << ",";
    out << "}";
    return out.str();
}

AnswerModule beastsModule() {
    AnswerModule m = module("Pet", {4132}, [] { return registered(PetNetModule::GetsharedInstance()); });
    m.prepare = beastsPrepare;
    m.dump = beastsDump;
    // Puts the cover up as the tab's own request would. The test for the tag keeps the cover
    // single: were a second one added while the first is still there, an answer that takes one
    // away would seem to leave the tab locked.
    m.lock = [] {
        WarSouleEnhance* tab = enhancementTab().get();
        if (tab && !tab->getChildByTag(WarSouleEnhance::kCoverTag))
            tab->addChild(engine::Layer::create(), 100, WarSouleEnhance::kCoverTag);
    };
    // Looks for the cover by its tag, the same one the lock uses. After a case whose well-formed
    // answer lifts the cover, this must be false.
    m.locked = [] {
        WarSouleEnhance* tab = enhancementTab().get();
        return tab && tab->getChildByTag(WarSouleEnhance::kCoverTag) != nullptr;
    };
    // Drops the tab while the session still stands. It is held in a static, so without this it
    // would live on until the program ends, past the scene it belongs to.
    m.leave = [] { enhancementTab().reset(); };
    const std::string two = std::string("h*[") + kBeastRecord + "][" + kPlainBeast + "]";
    const std::string one = std::string("h*[") + kBeastRecord + "]";
    // The grants and spends name what they leave: the money (5005) and gold (5006), the souls and fragments in
    // store, the stones (26006), the foods and a beast's free points (5505).
    const char* soulBack = "souls{21601/3x3,}";
    // The record of kBeastRecord as read: its ids, numbers and the three layers of its skill.
    const char* beastRead = "49002/8:{5501=12,5503=2,} layer1{3001=100,} layer2{3001=5,} layer3{3001=3,}";
    // One of the two souls prepared under 21601/3 is gone. The rows of actions 28 and 43 share
    // this text, and the braces show that no other kind of soul is in store.
    const char* soulTaken = "souls{21601/3x1,}";
    // The sums start from the session's 10000 of 5005 and 1000 of 5006: a cost of 100 leaves 9900,
    // and enlarging the pen for 50 leaves 950 with size 20. Action 26 changes nothing in the dump
    // and is judged by the wait it ends; the tab's cover is watched beside it.
    m.seeds = {
        answer(4132, 2, "b=1 i=0 in=100 i=1 in=0 " + two).refused().adding().expects({"5005=9900,"}),
        answer(4132, 4, "b=1 i=0 in=100 i*[i#=21601 i#=3] i*[i#=49003 i#=9] " + one)
            .refused()
            .adding()
            .expects({"5005=9900,", soulBack}),
        answer(4132, 6, "b=1 i#=30001 in=2 " + one).refused().adding().expects({"fragments{30001x3,}"}),
        answer(4132, 8, "b=1 b=0 in=100 h*[i#=21601 i#=3] h*[i#=49003 i#=9] " + one)
            .refused()
            .adding()
            .expects({"5005=9900,", soulBack}),
        answer(4132, 10, "b=1 in=20 in=50").refused().adding().expects({"5006=950,", "size=20 "}),
        answer(4132, 12, "b=1 i#=49001 i#=7 i=1").refused().expects({"appointed=49001"}),
        answer(4132, 14, "b=1 i*[i#=21601 i#=3] i#=49003 i#=9").refused().adding().expects({soulBack}),
        answer(4132, 16, "b=1 i#=49001 i#=7 i#=3001 in=2 i=0 in=100").refused().adding().expects({"5005=9900,"}),
        answer(4132, 18, "b=1 i#=49001 i#=7 i*[i#=3001 in=2]").refused().adding().expects({"5505=8,"}),
        answer(4132, 20, "b=1 i#=49001 i#=7 in=10").refused().adding().expects({"5006=990,"}),
        answer(4132, 22, "b=1 i#=30001 in=1").refused().adding().expects({"fragments{30001x4,}"}),
        answer(4132, 24, "b=1 i=0 i=1 i#=49001 i#=7 i#=21601 h#=3").refused(),
        answer(4132, 26, "b=1 b=0 i=1 i#=49001 i#=7 i#=21601 h#=3 i#=0 i#=0 i#=0").refused().endsWait(),
        refusal(4132, 26, "b=0 | b=22"),
        // The soul goes and its stones come.
        answer(4132, 28, "b=1 i#=21601 h#=3 hn=4")
            .refused()
            .adding()
            .expects({"goods{20102x5,20103x5,26006x5,}", soulTaken}),
        answer(4132, 30, "b=1 i*[i#=30001 in=5] i*[i#=21601 i#=3 in=2]").refused(),
        answer(4132, 32, "b=1 i#=49001 i#=7 in=10 in=3").refused().adding().expects({"5006=990,"}),
        // Fields after the list read from records past its count may say another page follows.
        answer(4132, 34, two + " b=0").pagedByRecords().expects({beastRead}),
        push(4132, 35, "b=1 b=0 " + two).expects({beastRead}),
        push(4132, 35, "b=1 b=1 i*[i#=49003 i#=9]", "removed"),
        answer(4132, 37, "b=1 i=1").refused(),
        answer(4132, 39, "b=1 i#=49001 i#=7 in=100 i#=20102 in=1").refused().adding().expects({"20102x4,"}),
        answer(4132, 41, "b=1 i#=49001 i#=7 in=50 i#=20103 in=1").refused().adding().expects({"20103x4,"}),
        answer(4132, 43, "b=1 i#=21601 i#=3 in=1").refused().adding().expects({soulTaken}),
        answer(4132, 45, "b=1 i#=49001 i#=7 in=10 in=5 h*[i#=3001 i=100 i=3]")
            .refused()
            .adding()
            .expects({"5006=990,", "5505=15,"}),
    };
    return m;
}

// ---- VIP (4121) ----

AnswerModule vipModule() {
    AnswerModule m = module("VIP", {4121}, [] { return registered(VIPNetModule::GetsharedInstance()); });
    m.waits = false; // the screens that ask end the wait
    m.prepare = [] { hub()->GetVIPDataManage()->ClearData(); };
    m.dump = [] {
        std::ostringstream out;
        CVIPManager* vip = hub()->GetVIPDataManage();
        // The VIP calls are made with an unsigned player number while the hub gives a signed one.
        // Converting once here keeps the three questions below about the same player.
        const unsigned int own = static_cast<unsigned int>(hub()->GetPlayID());
        out << commonDump() << "vip=" << vip->IsVIP(own) << "/" << vip->VIPPoint(own) << "/" << vip->GetVIPGift(own);
        return out.str();
    };
    m.seeds = {
        answer(4121, 2, "b=1 b=1 in=150 t='2014-03-01 00:00:00' t='2014-04-01 00:00:00' i#=1 b=1").refused(),
        answer(4121, 4, "b=1 i#=1").refused().endsWait(),
        refusal(4121, 4, "b=0 | b=2"),
    };
    return m;
}

// ---- gold mine (4131) ----

AnswerModule goldMineModule() {
    AnswerModule m = module("GoldIncome", {4131}, [] { return registered(GoldIncomeNetModule::GetsharedInstance()); });
    m.prepare = [] { hub()->GetGoldIncomeDataPointer()->ClearData(); };
    m.dump = [] {
        // Of the two lists only the lengths are written, and the rows check the six single values
        // before them. A list that loses an entry shows, one with another rate in it does not.
        std::ostringstream out;
        GoldIncomeDataModule* mine = hub()->GetGoldIncomeDataPointer();
        out << commonDump() << "mine{" << mine->GetInMinIng() << "/" << mine->GetDayNo() << "/" << mine->GetGoldIn()
            << "/" << mine->GetAlreadyGetGold() << "/" << mine->GetLeftDay() << "/" << mine->GetTodayIsGeted()
            << " rates=" << mine->GetIncomeTypeMap().size() << " amounts=" << mine->GetGoldInVec().size() << "}";
        return out.str();
    };
    // The values land in the dump's order: b=1 i=7 in=100 in=20 i=5 in=10 b=1 reads
    // 1/7/100/20/5/1, that is mining, day, gold put in, gold taken, days left, taken today. The
    // in=10 before the last byte is not in the dump. The row of action 6 brings in ten gold,
    // 1000+10=1010.
    m.seeds = {
        answer(4131, 2, "b=1 i*[i=7 f=0.1][i=30 f=0.2] i*[in=100][in=500] b=0").refused(),
        answer(4131, 2, "b=1 i*[i=7 f=0.1] i*[in=100] b=1 i=7 in=100 in=20 i=5 in=10 b=1", "mining")
            .refused()
            .expects({"mine{1/7/100/20/5/1 rates"}),
        answer(4131, 4, "b=1 b=1 i=1 in=100 in=0 i=6 in=10 b=0").refused().expects({"mine{1/1/100/0/6/0 rates"}),
        refusal(4131, 4, "b=0 | b=4"),
        answer(4131, 6, "b=1 in=10 b=1 i=7 in=100 in=30 i=4 in=10 b=1").refused().adding().expects({"5006=1010,"}),
        refusal(4131, 6, "b=0 | b=6"),
    };
    return m;
}

// ---- golden eggs (4130) ----

AnswerModule eggsModule() {
    AnswerModule m =
        module("RechargeLottery", {4130}, [] { return registered(RechargeLotteryNetModule::GetsharedInstance()); });
    m.prepare = [] { hub()->GetRechargeLotteryDataPointer()->ClearSubData(); };
    m.dump = [] {
        std::ostringstream out;
        out << commonDump();
        properties(out, "eggs", hub()->GetRechargeLotteryDataPointer());
        return out.str();
    };
    // The seven values of the first answer are stored under 1001 to 1007 in the order sent, so
    // they are numbered 1 to 7 to make a swap visible. The prize row adds two of 20102 to the one
    // the session holds and expects three.
    m.seeds = {
        answer(4130, 2, "b=1 i=1 i=2 i=3 i=4 i=5 i=6 i=7").refused().expects(
            {"eggs{1001=1,1002=2,1003=3,1004=4,1005=5,1006=6,1007=7,}"}),
        answer(4130, 4, "b=1 i=1 i=1 i#=20102 in=2").refused().adding().expects({"goods{20102x3,}"}),
        refusal(4130, 4, "b=0 | b=2"),
    };
    return m;
}

// ---- recharge (4119) ----

AnswerModule rechargeModule() {
    AnswerModule m = module("Recharge", {4119}, [] { return registered(MoremoneyNetManage::GetsharedInstance()); });
    // The offer of 600 silver for 10 gold, no extended offers.
    m.prepare = [] {
        CMoreMoneyDataManage* data = hub()->GetMoreMoneyDataManage();
        data->ClearData();
        // The ids are gathered first and the offers removed afterwards. The list is a map, and
        // removing the entry a loop stands on would leave the loop with an invalid iterator.
        std::vector<int> extra;
        for (const auto& entry : data->GetRechargeInfoExtList())
            extra.push_back(entry.first);
        for (int id : extra)
            data->RemoveRechargeInfoExt(id);
        // Its id is the one that the purchase row (4119/6) names. That body holds no amounts, so
        // they come from this offer: 10000+600=10600 of 5005 and 1000-10=990 of 5006. The object
        // is handed over by bare pointer and not deleted here.
        auto* offer = new RechargeInfo();
        offer->id = 1;
        offer->price = 10;
        offer->amount = 600;
        data->AddRechargeInfo(offer->id, offer);
    };
    m.waits = false; // the screens that ask end the wait
    m.dump = [] {
        std::ostringstream out;
        CMoreMoneyDataManage* data = hub()->GetMoreMoneyDataManage();
        // One writer for both lists, so that an offer reads the same in "offers{" and "extra{" and
        // an answer that files it in the wrong one shows up.
        const auto offers = [&out](const std::map<int, RechargeInfo*>& list) {
            for (const auto& [id, offer] : list)
                out << id << ":" << offer->type << "/" << offer->price << "/" << offer->amount << "/" << offer->text
                    << ",";
        };
        out << commonDump() << "offers{";
        offers(data->GetRechargeInfoList());
        out << "} extra{";
        offers(data->GetRechargeInfoExtList());
        out << "}";
        return out.str();
    };
    // The two records differ on purpose: the one with b=1 is followed by a text, the one with b=0
    // is not. The same body serves actions 2 and 12, which are told apart by the action alone.
    const char* offers = "b=1 h*[i#=1 b=0 f=0.99 f=60][i#=2 b=1 f=4.99 f=300 t=pack]";
    m.seeds = {
        answer(4119, 2, offers),
        answer(4119, 4, "i=12345").shows(),
        // The offer bought: its gold spent, its silver granted.
        answer(4119, 6, "b=1 i#=1").refused().adding().expects({"5005=10600,5006=990,"}),
        answer(4119, 10, "b=1 in=100").refused().adding().expects({"5006=1100,"}),
        answer(4119, 12, offers),
    };
    return m;
}

// ---- trade runs (4111) ----

AnswerModule tradeModule() {
    AnswerModule m = module("Business", {4111}, [] { return registered(BusinessNetModule::GetsharedInstance()); });
    m.prepare = [] { hub()->GetPlayBusinessDataPointer()->ClearData(); };
    m.dump = [] {
        std::ostringstream out;
        // Without a run the dump says "none", which is also how it reads after ClearData. With
        // one, just the start time is written.
        const BusinessInfo* run = hub()->GetPlayBusinessDataPointer()->GetBusinessInfo();
        out << commonDump() << "run=" << (run ? run->startTime : std::string("none"));
        return out.str();
    };
    m.seeds = {
        answer(4111, 2, "b=1 t='2014-03-05 10:00:00'").refused().shows(),
        answer(4111, 4, "b=1").refused().endsWait(),
    };
    return m;
}

// ---- group buys (4116) ----

AnswerModule groupBuyModule() {
    AnswerModule m = module("GroupBuy", {4116}, [] { return registered(GroupBuyNetModule::GetsharedInstance()); });
    // No offers, and one of the discounted good, from a group buy of it the player joined and that succeeded (the
    // bought record given whole anew: ClearData leaves it, and the general module's result push writes it).
    m.prepare = [] {
        CCGroupBuyManage* offers = hub()->GetGroupBuyManage();
        offers->ClearData();
        offers->setGoodIdAndCount(20103, 1);
    };
    m.dump = [] {
        std::ostringstream out;
        // Writes the goods of the group offer and of the discount offer, 0 where there is none,
        // then the record of what was bought. That record has to be in the dump because the result
        // push, which the general module handles, writes it.
        CCGroupBuyManage* offers = hub()->GetGroupBuyManage();
        out << commonDump() << "offers=" << (offers->getGroupBuyInfo() ? offers->getGroupBuyInfo()->goodsId : 0) << "/"
            << (offers->getDiscountInfo() ? offers->getDiscountInfo()->goodsId : 0)
            << " bought=" << offers->getBoughtGoodId() << "x" << offers->getBoughtCount();
        return out.str();
    };
    const char* offer = "i#=20102 b=0 b=0 i=100 i=200 i=10 i=5 t='' t='2014-03-06 10:00:00' in=1 in=3 i=0";
    // The byte after the goods id is 1 here and 0 in the record above, one for each of the two
    // offers the dump names. The goods differ as well, so an offer stored in the other's place can
    // be told.
    const char* discount = "i#=20103 b=1 b=0 i=50 i=100 i=10 i=5 t='' t='2014-03-06 10:00:00' in=0 in=2 i=0";
    // The two purchases are paid differently: 100 of 5005, leaving 9900, and 50 of 5006, leaving
    // 950. The last row is heard by another module of the scene; a command is offered to each
    // module registered, and the result still lands in this entry's dump.
    m.seeds = {
        answer(4116, 4, std::string("b=1 b*[h#=1 ") + offer + "][h#=2 " + discount + "]").refused(),
        answer(4116, 6, "b=1 b=0 b=0 in=100").refused().adding().expects({"5005=9900,"}),
        answer(4116, 6, "b=1 b=1 b=6 in=50 h#=20103 h=1", "discount")
            .refused()
            .adding()
            .expects({"5006=950,", "20103x2,"}),
        refusal(4116, 6, "b=0 | b=3"),
        // The result of a group buy the player joined, which the general module hears.
        push(4116, 2, "b=1 i#=20102 hn=3").adding().expects({"goods{20102x2,", "bought=20102x3"}),
    };
    return m;
}

// ---- the city's buildings, research, wall and smithy (4104) ----

std::string cityDump() {
    std::ostringstream out;
    out << commonDump();
    CCPlayerSceneData* city = hub()->GetPlayerSceneDataPointer();
    // A site reads "site:building/level/state/startTime". The building moved to site 2 must come
    // out as "sites{2:1004/1/0/,}", whose closing brace also proves that site 1 was vacated.
    // Without a list of sites the braces stay empty.
    out << "sites{";
    if (CCPlayerSceneData::CityBuilds* sites = city->GetCityBuildsInfo(0))
        for (const auto& [site, record] : *sites)
            out << site << ":" << record->buildId << "/" << record->level << "/" << record->state << "/"
                << record->startTime << ",";
    out << "} timers=" << city->GetCurTimeCount() << " smithy{";
    for (int id : city->GetSimthEquipList())
        out << id << ",";
    out << "}";
    return out.str();
}

// No building on any site (the session's city has none), no smithy list, two items that move a building.
void cityPrepare() {
    // Two are held so that moving a building can use one up and leave "20124x1,"; with a single
    // one the entry might vanish and nothing could be quoted.
    hub()->GetPlayStorageDataPointer()->AddGood(20124, 2);
    // A piece of equipment, which one bought joins, and some grain protected already.
    hub()->GetPlayStorageDataPointer()->AddEquipFromID(7002);
    CCPlayerSceneData* city = hub()->GetPlayerSceneDataPointer();
    // The protecting row (4104/54) sends 100 and expects 5031=100. Starting from 50, a result of
    // 150 would mean the answer was added where it should be set.
    city->SetPlayerProperty(OperateType_Set, 5031, 50);
    // The site numbers are copied out first and the sites removed in a loop of their own, since
    // removing an entry from the list being walked would break the walk.
    std::vector<int> sites;
    if (CCPlayerSceneData::CityBuilds* builds = city->GetCityBuildsInfo(0))
        for (const auto& entry : *builds)
            sites.push_back(entry.first);
    for (int site : sites)
        city->RemoveCityBuildInfo(0, site);
    // Takes the first timer until there is none left. It ends because each round removes the timer
    // it was given, so RemoveBuildTime must really take it off the list.
    while (TimeStruct* timer = city->GetBuildTime(0))
        city->RemoveBuildTime(timer);
    city->ClearSimthEquipList();
    // The barracks of level 1 on site 1, which the building answers name.
    auto* barracks = new BuildStruct();
    // The index repeats the key under which the record is handed over two lines on; both say site
    // 1. The state and start time keep their defaults, which the row for the move quotes as "/0/"
    // with nothing after it.
    barracks->buildIndex = 1;
    barracks->buildId = 1004;
    barracks->level = 1;
    city->InitPlayerCityInfo(0, {{1, barracks}});
}

AnswerModule cityModule() {
    AnswerModule m =
        module("CityBuilding", {4104}, [] { return registered(CityBuildingNetModule::GetsharedInstance()); });
    m.prepare = cityPrepare;
    m.dump = cityDump;
    const char* start = "t='2014-03-05 10:00:00'";
    const std::string s = start;
    // What building costs is not in the bodies: it comes from the loaded configuration. From 1000
    // of each, a new 1003 on site 3 takes 500, 80, 40 and 60, and raising the building on site 1
    // takes 400 of each. A change of the packed configuration therefore changes these fragments.
    m.seeds = {
        // Building and upgrading spend the resources.
        answer(4104, 4, "b=1 b=0 b=3 h#=1003 " + s + " i=60")
            .refused()
            .adding()
            .expects({"5001=500,5002=920,5003=960,5004=940,"}),
        answer(4104, 6, "b=1 b=0 b=1 " + s + " i=60")
            .refused()
            .adding()
            .expects({"5001=600,5002=600,5003=600,5004=600,"}),
        answer(4104, 8, "b=1 b=0 b=1").refused(),
        answer(4104, 10, "b=1 b=0 b=1").refused().endsWait(),
        answer(4104, 12, "b=1 b=0 b=1 i=30 in=5 b=6").refused().endsWait(),
        answer(4104, 14, "b=1 h#=5102 h#=11101 " + s + " i=60").refused().shows(),
        answer(4104, 17, "b=1 in=5 i=30 b=6").refused().endsWait(),
        answer(4104, 19, "b=1").refused().endsWait(),
        answer(4104, 21, "b=1 h#=5109 in=2 " + s + " i=60").refused(),
        answer(4104, 23, "b=1 in=5 i=30 b=6").refused().endsWait(),
        answer(4104, 25, "b=1").refused().endsWait(),
        answer(4104, 27, "b=1 h#=5109 in=1").refused(),
        answer(4104, 29, "b=1").refused(),
        push(4104, 35, s).inert(),
        push(4104, 38, "i#=5001 in=100").adding().expects({"5001=1100,"}),
        answer(4104, 54, "b=1 h#=5031 in=100 in=10").refused().adding().expects({"5001=1010,", "5031=100,"}),
        refusal(4104, 54, "b=0 | b=1"),
        answer(4104, 57, "b=1 t=fb1 t=Name").refused().endsWait(),
        answer(4104, 65, "i=1 t=fb1 t=Name").shows(),
        answer(4104, 67, "b=1 t=fb1 t=Name").refused().shows(),
        answer(4104, 69, s + " i*[i#=7001][i#=7002]"),
        answer(4104, 71, "b=1 " + s + " i*[i#=7001][i#=7002]").refused(),
        answer(4104, 73, "b=1 i#=7001 in=100")
            .refused()
            .adding()
            .expects({"5005=9900,", "equipment{7002/0/0,7001/0/0,}"}),
        // The barracks go to site 2 for an item.
        answer(4104, 86, "b=1 i#=1 i#=2").refused().adding().expects({"sites{2:1004/1/0/,}", "20124x1,"}),
        refusal(4104, 86, "b=0 | b=2"),
    };
    return m;
}

// ---- the lord's equipment and points (4115) ----

AnswerModule lordModule() {
    AnswerModule m = module("Lord", {4115}, [] { return registered(LordDataNetModule::GetsharedInstance()); });
    m.prepare = [] {
        // The pieces go without taking their bonuses off the numbers, which are as the session began.
        CLordDataManage* lord = hub()->GetLordDataManagePointer();
        // Copies just the CSubDataProperty part, the numbers, of the lord and, on the next line,
        // of the city. Taking a piece off alters both, so both have to be saved before the loop.
        const CSubDataProperty lordNumbers = *lord;
        const CSubDataProperty cityNumbers = *hub()->GetPlayerSceneDataPointer();
        for (const auto& [slot, piece] : lord->GetEquipmentList()) {
            lord->RemoveEquipInfo(slot);
            delete piece;
        }
        // The cast limits the assignment to the numbers: the lord's other members, the now empty
        // list of worn pieces among them, stay as the loop left them. Without these two lines the
        // bonuses of a removed piece would be subtracted from case to case.
        static_cast<CSubDataProperty&>(*lord) = lordNumbers;
        static_cast<CSubDataProperty&>(*hub()->GetPlayerSceneDataPointer()) = cityNumbers;
        // Five attribute points left to assign, and four assigned to strength.
        lord->SetPlayerProperty(OperateType_Set, 5308, 5);
        // Assigning two points to 5316 has to take them from 5308: 5-2=3 and 4+2=6. Both numbers
        // start above zero so that a set to the answer's own 2 would be noticed.
        lord->SetPlayerProperty(OperateType_Set, 5316, 4);
    };
    m.dump = [] {
        std::ostringstream out;
        out << commonDump() << "worn{";
        // Lists the worn pieces as "slot:id", with 0 for a slot that is listed but holds nothing.
        for (const auto& [slot, piece] : hub()->GetLordDataManagePointer()->GetEquipmentList())
            out << slot << ":" << (piece ? piece->GetEquipID() : 0) << ",";
        out << "}";
        return out.str();
    };
    m.seeds = {
        answer(4115, 2, "b=1 b=1").refused().endsWait(),
        answer(4115, 4, "b=1 b=1 i#=7001 b=0 b*[b=1 h#=21011]").refused(),
        answer(4115, 6, "b=1 h#=5316 hn=2").refused().adding().expects({"5308=3,", "5316=6,"}),
    };
    return m;
}

// ---- daily liveness (4129) ----

AnswerModule livenessModule() {
    AnswerModule m = module("Liveness", {4129}, [] { return registered(LivenessNetModule::GetsharedInstance()); });
    m.prepare = [] { hub()->GetLivenessDataPointer()->ClearData(); };
    m.dump = [] {
        std::ostringstream out;
        LivenessDataModule* data = hub()->GetLivenessDataPointer();
        // A task reads "id:times done/complete" and a gift "id:taken/number of awards". What the
        // awards are is not written, so the second gift, sent with an empty list, is told from the
        // first by the 0 at its end.
        out << commonDump() << "liveness=" << data->GetCurLiveness() << " tasks{";
        for (const auto& [id, task] : data->GetLivenessTaskDataMap())
            out << id << ":" << task.CurTimes << "/" << task.IsComplete << ",";
        out << "} gifts{";
        for (const auto& [id, gift] : data->GetLivenessGiftDataMap())
            out << id << ":" << gift.IsGeted << "/" << gift.Awards.size() << ",";
        out << "}";
        return out.str();
    };
    // In a task record the first hn is the times done and the byte says whether it is complete:
    // i#=1 hn=1 hn=10 b=0 hn=3 reads "1:1/0" and i#=2 hn=3 hn=20 b=1 hn=3 reads "2:3/1". One of
    // each kind is sent, so a constant in place of the byte is noticed.
    m.seeds = {
        answer(4129, 2,
               "b=1 in=30 h*[i#=1 hn=1 hn=10 b=0 hn=3][i#=2 hn=3 hn=20 b=1 hn=3] "
               "h*[i#=1 hn=50 b=0 h*[i#=20102 in=1][i#=0 in=100]][i#=2 hn=100 b=1 h*]")
            .refused()
            .expects({"liveness=30 tasks{1:1/0,2:3/1,}"}),
        answer(4129, 4, "b=1 i#=1").refused().endsWait(),
        refusal(4129, 4, "b=0 | b=2"),
        push(4129, 5, "b=1"),
    };
    return m;
}

// ---- quests (4109) ----

AnswerModule questModule() {
    AnswerModule m = module("Quest", {4109}, [] { return registered(QuestNetModule::GetsharedInstance()); });
    m.waits = false; // the screens that ask end the wait
    m.prepare = [] { hub()->GetQuestDataManage()->ClearData(); };
    m.dump = [] {
        std::ostringstream out;
        CQuestManager* quests = hub()->GetQuestDataManage();
        // The last block is called "lord" like the block of the lord's numbers in the common dump,
        // so the text holds two of that name. A fragment for the quests has to go on past the
        // brace, as "lord{201/1/" does.
        out << commonDump() << "events{";
        for (const PlayerEventQuest* q : quests->GetEventQuest())
            out << q->EID << "/" << q->Claimed << ",";
        out << "} growth{";
        for (const PlayerQuest* q : quests->GetQuest())
            out << q->TID << "/" << q->Status << ",";
        out << "} lord{";
        for (const PlayerMonarchQuest* q : quests->GetMonarchQuest())
            out << q->MID << "/" << q->Status << "/" << q->StartTime << "/" << q->SpeedupTime << ",";
        out << "}";
        return out.str();
    };
    // The lists were emptied by prepare, so several answers find no quest to act on: those of 8,
    // 11, 13 and 17 are judged by what they show or by the wait they end, and pushes 9 and 14 are
    // inert. The second lord quest is sent with an empty start time, which reads as the two
    // slashes in "202/0//0".
    m.seeds = {
        answer(4109, 2, "b=1 h*[i#=101 b=0][i#=102 b=1]").refused().shows(),
        // The growth and lord lists are added to the lists emptied when they were asked for.
        answer(4109, 4, "b=1 h*[i#=301 b=1][i#=302 b=0]").refused().fillingEmptied().expects({"growth{301/1,302/0,}"}),
        answer(4109, 6, "b=1 h*[i#=201 b=1 t='2014-03-05 09:55:00' i=0][i#=202 b=0 t='' i=0]")
            .refused()
            .fillingEmptied()
            .expects({"lord{201/1/2014-03-05 09:55:00/0,202/0//0,}"}),
        answer(4109, 8, "b=1 i#=101").refused().shows(),
        push(4109, 9, "i#=301 b=1").inert(),
        answer(4109, 11, "b=1 i#=301").refused().shows(),
        answer(4109, 13, "b=1 i#=201").refused().endsWait(),
        push(4109, 14, "i#=201 b=2").inert(),
        answer(4109, 17, "b=1 i#=201 in=60 in=5 b=6").refused().shows(),
    };
    return m;
}

// ---- mail (4106) ----

AnswerModule mailModule() {
    AnswerModule m = module("Mail", {4106}, [] { return registered(MailNetModule::GetsharedInstance()); });
    m.prepare = [] {
        // The three sizes are set to 0 one by one because the dump prints them separately from the
        // lists, and the answers of 20 and 24 bring counts without bringing any mail.
        CCPlayerMailManager* mail = hub()->GetPlayerMailManagerPointer();
        mail->ClearData();
        mail->SetMailSize(0);
        mail->SetMessageSize(0);
        mail->SetNewMailSize(0);
    };
    m.waits = false; // the screens that ask end the wait
    m.dump = [] {
        std::ostringstream out;
        CCPlayerMailManager* mail = hub()->GetPlayerMailManagerPointer();
        std::vector<CMail*> mails, messages;
        // Both calls fill a vector and take up to a thousand entries from the first on. The order
        // is the manager's: mail 3 of 09:10 is expected before mail 1 of 09:00 although it was
        // sent second.
        mail->GetAllMail(0, 1000, mails);
        mail->GetAllMessage(0, 1000, messages);
        // Each mail and message by its id, sender, title and attachment (id x count).
        const auto list = [&out](const char* name, const std::vector<CMail*>& entries) {
            out << name << "{";
            for (const CMail* entry : entries)
                out << entry->m_mailId << ":" << entry->m_senderId << "/" << entry->m_title << "/"
                    << entry->m_attachmentId << "x" << entry->m_attachmentCount << ",";
            out << "} ";
        };
        out << commonDump();
        list("mails", mails);
        list("messages", messages);
        out << "sizes=" << mail->GetMailSize() << "/" << mail->GetMessageSize() << "/" << mail->GetNewMailSize();
        return out.str();
    };
    const char* mailEntry = "i#=1 i#=601 t=Hello t=Body h=0 t='2014-03-05 09:00:00' i#=20001 in=3 h=0";
    // Built like the entry above with one more number, the 202 after the text. The row expects
    // "2:0//20001x3", so a message of this sort is held without a title, while its sender 0 and
    // its attachment of three are kept.
    const char* messageEntry = "i#=2 i#=0 t=Report t=Body i=202 h=0 t='2014-03-05 09:00:00' i#=20001 in=3 h=0";
    // The two mails differ in their attachment: the first has three of 20001 and the other none,
    // written as "0x0". The rows that expect no fragment are still judged, by a change in the dump
    // or by a screen shown.
    m.seeds = {
        answer(4106, 2,
               std::string("b=1 h*[") + mailEntry +
                   "][i#=3 i#=602 t=Hi t=Text h=1 t='2014-03-05 09:10:00' i#=0 in=0 h=0]")
            .refused()
            .expects({"mails{3:602/Hi/0x0,1:601/Hello/20001x3,}"}),
        answer(4106, 4, std::string("b=1 h*[") + messageEntry + "]").refused().expects({"messages{2:0//20001x3,}"}),
        answer(4106, 6, "b=1").refused().shows(),
        answer(4106, 9, "b=1").refused().shows(),
        answer(4106, 13, "b=1").refused().shows(),
        answer(4106, 18, "b=1").refused().shows(),
        answer(4106, 20, "b=1 h=1 in=12").refused(),
        answer(4106, 24, "b=1 hn=3").refused(),
        refusal(4106, 24, "b=0 | b=1"),
    };
    return m;
}

// ---- alliances (4108) ----

// The own alliance 9 cached (president 900, manager 701, members 601 and the player), with its lists, standing and
// support requests; the invitation (10), the application (11), the rank places 0 to 9, player 601's alliance, the
// name "Knights", the rank state and the war record asked for; no observer (answers naming another player or
// alliance rightly tell no one, so no screen's wait is judged here); the lottery's prize 20102 of level 1. Each record
// is given whole anew: InitData puts back ids and request states only, not what an answer filled in.
void alliancePrepare() {
    // Nearly all of the cache is set field by field here, since an answer is taken in only when it
    // fits what was asked for. In the request states 1 stands for asked and 2 for answered: a
    // record asked for reads "1/1", and "2/1" once its information has come but not its rank.
    CAllianceInfoDataManage* c = CAllianceInfoDataManage::GetIntance();
    c->InitData();
    c->mWarInfo = InnerAWarInfoState();
    // A fresh object and not the cached one, so a field that an answer filled in, such as the
    // introduction or the notice, goes back to its default when the whole is stored.
    AllianceInfo own;
    own.mAID = 9;
    own.mHeadPID = 900;
    own.mName = "Iron";
    own.mMemberNum = 4;
    own.mLevel = 2;
    own.mConstruction = 300;
    own.mRank = 5;
    own.mHeadCntr = 9;
    own.mHeadCntrAcc = 90;
    // The three lists of a rank run side by side: entry n of the ids belongs to entry n of both
    // contribution lists. Member 601 has 6 and 60, player 501 has 5 and 50. The member number 4
    // counts the president, the manager and these two.
    own.mManagerIDs = {701};
    own.mManagerCntr = {7};
    own.mManagerCntrAcc = {70};
    own.mMemberIDs = {601, 501};
    own.mMemberCntr = {6, 5};
    own.mMemberCntrAcc = {60, 50};
    c->SetAInfo(own);
    // An alliance's record asked for: its id alone, its record and rank requested.
    auto requested = [](unsigned int aid) {
        // Gives an entry as it is between a request and its answer. The answer has to name the
        // same alliance to be filed here: the row labelled "invited" sends 10 and fills the
        // invitation's record, the one labelled "applied" sends 11 and fills the application's.
        InnerAllianceBasicInfo entry;
        entry.mInfo.mAID = aid;
        entry.mInfoReqState = entry.mRankReqState = 1;
        return entry;
    };
    c->mInvitedAID = 10;
    c->mInvitedReqState = 2;
    c->mInvitedInfo = requested(10);
    c->mAppliedAID = 11;
    c->mAppliedReqState = 2;
    c->mAppliedInfo = requested(11);
    c->mAppList = {604};
    c->mAppListReqState = 2;
    c->mInviteList = {605};
    c->mInviteListReqState = 2;
    InnerAMemberState standing;
    // Contribution 30 and welfare state 1, both different from the 100 and 0 that the answer of
    // action 26 sends, so its row can expect "standing=100/0".
    standing.mState.mCntr = 30;
    standing.mState.mWelfareState = 1;
    standing.mReqState = 2;
    c->mMemberState = standing;
    // The name lookup (action 24) sends back the name it was asked about, so the text waiting here
    // has to be the "Knights" of those rows, with its request state at asked.
    c->mText = "Knights";
    c->mNameReqState = 1;
    c->mRankState = InnerARankState();
    c->mRankState.mReqState = 1;
    c->mWarInfo.mReqState = 1;
    ATroopDispatch request;
    request.mPID = 601;
    request.mName = "Other";
    c->mTroopDispatch = {request};
    c->mTroopDispatchReqState = 2;
    std::vector<AllianceBasicInfo> ranks;
    // Called for its effect, not its result: asking for the places 0 to 9 is what sets the range
    // that the rank answer, i=0 i=9, must match. The vector is not looked at.
    c->GetARankList(0, 9, ranks);
    c->mTDPlayers[601] = requested(9);
    c->mDelegate = c->mNotifyDelegate = nullptr;
    auto* prize = new CAllianceDrawPrize(20102, 1.0f, 1);
    // The 5 is what the draw's row adds to 5005: 10000+5=10005. The answer itself names just the
    // prize 20102, so the amount has to be known from this list.
    prize->AddPrize(CPrize(0, 0, 5));
    CAllianceDraw::GetIntance()->AddDrawPrizeToList(prize); // kept once, later copies dropped
}

// Every field of the alliance cache the answers write, read directly (its getters would send requests).
std::string allianceDump() {
    const CAllianceInfoDataManage* c = CAllianceInfoDataManage::GetIntance();
    std::ostringstream out;
    out << commonDump();
    auto list = [&out](const char* name, const auto& values) {
        out << name << "{";
        for (const auto& v : values)
            out << v << ",";
        out << "} ";
    };
    // The fields stand in the order the record answer sends them, with the rank added at the end:
    // i#=9 i=0 i#=601 t=Knights in=5 t=Intro t=Notice i=3 i=100 reads
    // "9/0/601/Knights/5/Intro/Notice/3/100/0".
    auto basic = [&out](const char* name, const AllianceBasicInfo& i) {
        out << name << "{" << i.mAID << "/" << i.mExtra << "/" << i.mHeadPID << "/" << i.mName << "/" << i.mMemberNum
            << "/" << i.mIntroduction << "/" << i.mNotice << "/" << i.mLevel << "/" << i.mConstruction << "/" << i.mRank
            << "} ";
    };
    // Adds the two request states after the record, information first and rank second. The rank
    // row for alliance 11 expects "1/2": its rank 4 has arrived and its information is still
    // awaited.
    auto inner = [&out, &basic](const char* name, const InnerAllianceBasicInfo& e) {
        basic(name, e.mInfo);
        out << e.mInfoReqState << "/" << e.mRankReqState << " ";
    };
    const AllianceInfo& own = c->mInfo.mInfo;
    out << "aid=" << c->mAID << "/" << c->mAIDReqState << " own{" << own.mAID << "/" << own.mExtra << "/"
        << own.mHeadPID << "/" << own.mName << "/" << own.mMemberNum << "/" << own.mIntroduction << "/" << own.mNotice
        << "/" << own.mLevel << "/" << own.mConstruction << "/" << own.mRank << "/" << own.mHeadCntr << "/"
        << own.mHeadCntrAcc << " states " << c->mInfo.mInfoReqState << "/" << c->mInfo.mRankReqState << "/"
        << c->mInfo.mMembersReqState << "} ";
    list("managers", own.mManagerIDs);
    list("managerCntr", own.mManagerCntr);
    list("managerAcc", own.mManagerCntrAcc);
    list("members", own.mMemberIDs);
    list("memberCntr", own.mMemberCntr);
    list("memberAcc", own.mMemberCntrAcc);
    out << "invited=" << c->mInvitedAID << "/" << c->mInvitedReqState << " ";
    inner("invitedInfo", c->mInvitedInfo);
    out << "applied=" << c->mAppliedAID << "/" << c->mAppliedReqState << " ";
    inner("appliedInfo", c->mAppliedInfo);
    list("applications", c->mAppList);
    out << c->mAppListReqState << " ";
    list("invitations", c->mInviteList);
    out << c->mInviteListReqState << " ranks " << c->mRankFirst << ".." << c->mRankLast << "[";
    // Each place of the ranking is written with an empty name, so its text begins with the brace.
    // The players' alliances after it are led by the player's number, which is what "601:{9/" in
    // the rows goes by.
    for (const InnerAllianceBasicInfo& entry : c->mRankList)
        inner("", entry);
    out << "] others[";
    for (const auto& [pid, entry] : c->mTDPlayers) {
        out << pid << ":";
        inner("", entry);
    }
    out << "] standing=" << c->mMemberState.mState.mCntr << "/" << c->mMemberState.mState.mWelfareState << "/"
        << c->mMemberState.mReqState << " name=" << c->mText << "/" << c->mNameAID << "/" << c->mNameReqState
        << " rankState=" << c->mRankState.mState.mAllianceNum << "/" << c->mRankState.mReqState << " support{";
    for (const ATroopDispatch& request : c->mTroopDispatch)
        out << request.mPID << "/" << request.mName << "/" << request.mFlag << ",";
    out << "}/" << c->mTroopDispatchReqState << " war=" << c->mWarInfo.mInfo.mWarPoint << "/"
        << c->mWarInfo.mInfo.mAttack << "/" << c->mWarInfo.mInfo.mDefence << "/" << c->mWarInfo.mReqState;
    return out.str();
}

AnswerModule allianceModule() {
    AnswerModule m = module("Alliance", {4108}, [] { return registered(AllianceNetManage::GetSharedInstance()); });
    m.waits = false; // the screens that ask end the wait
    m.prepare = alliancePrepare;
    m.dump = allianceDump;
    const char* two = "b=1 i#=501 i#=9";
    const char* three = "b=1 i#=501 i#=601 i#=9";
    // The member answer (14) sends the president's two contributions as single numbers, 10 and 20,
    // and the others' as lists beside the ids. So 10 and 20 land in the own record, 5 and 6 with
    // manager 601, and 1, 2 and 3, 4 with members 602 and 603.
    m.seeds = {
        // A refused lookup of a player's, a ranking's or a name's alliance completes what was asked as having none.
        answer(4108, 2, "b=1 i#=501 i#=9").shows(),
        answer(4108, 2, "b=0 i#=601", "refused"),
        answer(4108, 6, "b=1 i#=501 i#=9 i=2").refused().shows(),
        answer(4108, 8, "b=1 i#=9 i=0 i#=601 t=Knights in=5 t=Intro t=Notice i=3 i=100")
            .refused()
            .expects({"601:{9/0/601/Knights/5/Intro/Notice/3/100/0}"}),
        // The inviting and the applied-to alliance's records take the answers naming them.
        answer(4108, 8, "b=1 i#=10 i=0 i#=601 t=Knights in=5 t=Intro t=Notice i=3 i=100", "invited")
            .expects({"invitedInfo{10/0/601/Knights/5/Intro/Notice/3/100/0} 2/1 "}),
        answer(4108, 8, "b=1 i#=11 i=0 i#=601 t=Knights in=5 t=Intro t=Notice i=3 i=100", "applied")
            .expects({"appliedInfo{11/0/601/Knights/5/Intro/Notice/3/100/0} 2/1 "}),
        refusal(4108, 8, "b=0 b=4 i#=9"),
        answer(4108, 10, "b=1 i#=9 i=4").refused(),
        answer(4108, 10, "b=1 i#=11 i=4", "applied").expects({"appliedInfo{11/0/0//0///0/0/4} 1/2 "}),
        answer(4108, 12, "b=1 i=0 i=9 i*[i#=9][i#=10]"),
        answer(4108, 12, "b=0 b=5 i=0 i=9 i=0", "refused"),
        answer(4108, 14,
               "b=1 i#=9 i=0 i=0 i*[i#=601] i*[i#=602][i#=603] i=10 i*[i=5] i*[i=1][i=2] i=20 i*[i=6] "
               "i*[i=3][i=4]")
            .refused()
            .expects({"/10/20 states 2/2/2} managers{601,} managerCntr{5,} managerAcc{6,} members{602,603,} "
                      "memberCntr{1,2,} memberAcc{3,4,}"}),
        answer(4108, 16, "b=1 i#=9 i*[i#=604][i#=605]").refused(),
        answer(4108, 18, "b=1 i#=501 i#=10").refused(),
        answer(4108, 20, "b=1 i#=9 i*[i#=604][i#=605]").refused(),
        answer(4108, 22, "b=1 i#=501 i#=10").refused().shows(),
        answer(4108, 24, "b=1 t=Knights i#=9"),
        answer(4108, 24, "b=0 b=5 t=Knights", "refused"),
        answer(4108, 26, "b=1 i#=501 i#=9 in=100 i=0").refused().expects({"standing=100/0"}),
        answer(4108, 28, "b=1 in=42").refused(),
        answer(4108, 30, "b=1 i#=9 i=10 i=3 i=2").refused().expects({"war=10/3/2/"}),
        refusal(4108, 30, "b=0 b=5 i#=9"),
        push(4108, 48, "i#=501 i#=9"),
        push(4108, 49, "i#=501 i#=9"),
        push(4108, 50, "i#=501 i#=9").sends(),
        push(4108, 51, "i#=501 i#=9"),
        push(4108, 52, "i#=501 i#=9"),
        push(4108, 53, "i#=501 i#=9"),
        answer(4108, 82, "b=1 i#=501 t=Knights i#=9").refused().shows(),
        answer(4108, 84, two),
        answer(4108, 86, three),
        answer(4108, 88, three),
        refusal(4108, 88, "b=0 b=5 i#=501 i#=601 i#=9"),
        answer(4108, 90, three).shows(),
        answer(4108, 92, three),
        answer(4108, 94, three).shows(),
        answer(4108, 96, three),
        answer(4108, 98, two).shows(),
        answer(4108, 100, two),
        answer(4108, 102, two),
        answer(4108, 104, two),
        answer(4108, 106, two),
        answer(4108, 108, "b=1 i#=501 i#=9 in=100 i=0").refused().shows(),
        answer(4108, 110, two),
        answer(4108, 112, two).shows(),
        answer(4108, 114, two),
        answer(4108, 116, two),
        answer(4108, 118, two).shows(),
        answer(4108, 120, two),
        answer(4108, 122, two).shows(),
        answer(4108, 146, two).shows(),
        answer(4108, 148, "h*[i#=601 t=Other b=1][i#=602 t=Third b=0]"),
        answer(4108, 150, "b=1 i=1 i#=20102 i=0").refused().adding().expects({"5005=10005,"}),
        refusal(4108, 150, "b=0 b=2"),
    };
    return m;
}

// ---- the arena's duels and the cards (4120, 4110, 4104) ----

AnswerModule duelsModule() {
    AnswerModule m =
        module("PlayerPK", {4120, 4110, 4104}, [] { return registered(PlayerPKNetModule::GetsharedInstance()); });
    m.waits = false; // the screens that ask end the wait
    m.prepare = [] {
        // Duels and cards are kept by two different stores, and the module listens to three groups
        // for them, so both stores are put back here. The battle result is overwritten in place
        // because the store hands out a pointer to its own object.
        CPlayerKillDataManage* duels = hub()->GetPlayerKillDataManagePointer();
        duels->ClearData();
        duels->setPKCD(0);
        *duels->getBattleResult() = PKBattleResult();
        // An earlier card offer, one card left to open.
        CardsRewardDataManage* cards = hub()->GetCardsRewardDateManage();
        cards->ClearData();
        cards->SetopenCardsGold(5);
        cards->SetRemainOpenNum(1);
        cards->addCardsRewardInfo(20101);
        cards->addCardsRewardListInfo(20101, 1);
        // Some experience and honour that a duel's prize adds to.
        CLordDataManage* lord = hub()->GetLordDataManagePointer();
        // The duel's answer brings 5 honour and 10 experience. With 20 and 3 held they must come
        // to 5303=30 and 5320=8, and the braces in the row show that the lord has no other number.
        lord->SetPlayerProperty(OperateType_Set, 5303, 20);
        lord->SetPlayerProperty(OperateType_Set, 5320, 3);
    };
    // Besides the numbers and goods: the opponents, the duel's result and cool-down, and the card offer and draw.
    m.dump = [] {
        std::ostringstream out;
        out << commonDump() << "duels{";
        CPlayerKillDataManage* duels = hub()->GetPlayerKillDataManagePointer();
        for (const PlayerKillInfo* o : duels->getPKList())
            out << o->playerId << ":" << o->grade << "/" << o->wins << "/" << o->losses << "/" << o->level << ",";
        // The player's own standing may be missing, which reads "-". The list of opponents does
        // not hold it: in the row of 4120/2 the first record ends up as "own=3/1" and just the
        // second, 602, among the duels.
        const PlayerKillInfo* own = duels->getLordPKInfo();
        PKBattleResult* result = duels->getBattleResult();
        out << "} own=" << (own ? std::to_string(own->wins) + "/" + std::to_string(own->losses) : "-")
            << " result=" << result->GetTargetPlayer() << "/" << result->GetBattleRecordCount() << "/"
            << result->GetPrizeGoodCount() << " cd=" << duels->getPKCD();
        CardsRewardDataManage* cards = hub()->GetCardsRewardDateManage();
        out << " cards{" << cards->GetopenCardsGold() << "/" << cards->GetRemainOpenNum() << "/" << cards->GetGoodsId()
            << "/" << cards->GetGoodsNum() << ":";
        for (int goods : cards->GetCardsRewardsVec())
            out << goods << ",";
        out << "}";
        return out.str();
    };
    // Opening a card costs ten gold, 1000-10=990, and adds the one 20102 to the one held. The
    // groups 4110 and 4104 belong to other modules too, so the rows here are limited to the
    // actions this module answers.
    m.seeds = {
        answer(4120, 2, "h*[b=1 i#=601 in=3 in=1 h=10][b=2 i#=602 in=0 in=4 h=12]")
            .expects({"duels{602:2/0/4/12,} own=3/1"}),
        answer(4110, 65, "b=1 b=0 i#=601 hn=5 hn=10 h*[b=5 i#=20102 hn=1] h*[b=0 b=1 h=100][b=1 b=2 h=50] i=600")
            .refused()
            .adding()
            .expects({"lord{5303=30,5320=8,}"}),
        refusal(4110, 65, "b=0"),
        answer(4110, 67, "i=600").shows(),
        answer(4104, 80, "hn=10 h=0 hn=3 h*[i#=20102 i=1][i#=20103 i=2]"),
        answer(4104, 82, "b=1 i=5 i#=20102 in=1 in=10 in=20 hn=2")
            .refused()
            .adding()
            .expects({"5006=990,", "goods{20102x2,}"}),
        refusal(4104, 82, "b=2"),
    };
    return m;
}

// ---- team fights (20483) and the team commands (20481) ----

AnswerModule teamFightModule() {
    AnswerModule m =
        module("TeamFightNet", {20483}, [] { return registered(TeamFightNetModule::GetsharedInstance()); });
    m.waits = false; // the screens that ask end the wait
    // A hundred medals to spend, and some coupons in store that a prize adds to.
    m.prepare = [] {
        // The medal shop's offer is a shared object outside the hub, so it has to be emptied by
        // hand; the rest of what the rows touch is put back with the hub's numbers and goods.
        TeamFightDataModule::GetsharedInstance()->ClearRewardMap();
        hub()->GetLordDataManagePointer()->SetPlayerProperty(OperateType_Set, 5323, 100);
        // Puts 5027 among the goods, where the prize of this module is stored, while other modules
        // count it as a number of the city. 5+100 must read "5027x105,".
        hub()->GetPlayStorageDataPointer()->AddGood(5027, 5);
    };
    // Besides the numbers and goods: the troops at home and on the wall, and the medal shop's offer.
    m.dump = [] {
        std::ostringstream out;
        out << commonDump() << "arms{";
        const CCMilitaryAffairsManager* troops = hub()->GetMilitaryDataPointer();
        // One pair for each troop class from 5102 to 5106, home before wall, so troops moved from
        // one to the other show even though their sum is the same.
        for (int armsClass = 5102; armsClass <= 5106; ++armsClass)
            out << troops->GetArmsCountByClass(armsClass, ArmsType_Home) << "/"
                << troops->GetArmsCountByClass(armsClass, ArmsType_Wall) << ",";
        out << "} offer{";
        for (const auto& [id, reward] : TeamFightDataModule::GetsharedInstance()->GetTeamFightPointRewardMap())
            out << id << ":" << reward.goodsID << "/" << reward.count << "/" << reward.price << ",";
        out << "}";
        return out.str();
    };
    // An offer's record i#=1 i#=20102 in=1 in=10 reads "1:20102/1/10", that is id, goods, count
    // and price. Buying it takes ten medals, 100-10=90, and leaves two of 20102 beside the five
    // coupons.
    m.seeds = {
        answer(20483, 4, "b=1 h*[i#=5102 in=10][i#=5103 in=5]").refused().shows(),
        refusal(20483, 4, "b=0 b=1"),
        answer(20483, 6, "h*[i#=5102 in=10]").shows(),
        answer(20483, 8, "b=1 h*[i#=5102 in=10] i*[i#=20102 in=1][i#=5027 in=100]")
            .refused()
            .adding()
            .expects({"goods{5027x105,20102x2,}"}),
        answer(20483, 10, "h*[i#=1 i#=20102 in=1 in=10][i#=2 i#=7001 in=1 in=50]")
            .expects({"offer{1:20102/1/10,2:7001/1/50,}"}),
        answer(20483, 12, "b=1 i#=20102 in=1 in=10")
            .refused()
            .adding()
            .expects({"lord{5323=90,}", "goods{5027x5,20102x2,}"}),
        refusal(20483, 12, "b=0 | b=1"),
    };
    return m;
}

// The player's team model: the states, the fight category and counts, the current team with its members, the
// team list and the team applied for.
std::string teamCommandsDump() {
    std::ostringstream out;
    out << commonDump();
    const CTeamModuleData* model = TeamFightModule::GetsharedInstance()->GetTeamModuleData();
    // The order of these numbers is what the fragment "/1/2/5/0/0 " of action 27 refers to: fight
    // category 1, two fights of at most five, no wait and no begin time. The blank before
    // "applied=" closes the fragment.
    out << "team{" << model->GetSignUpCate() << "/" << model->GetTeamState() << "/" << model->GetMemberState() << "/"
        << model->GetFightCate() << "/" << model->GetCurFightCount() << "/" << model->GetMaxCount() << "/"
        << model->GetWaitTime() << "/" << model->BeginTime() << " applied=" << model->GetApplyForTeam().playerID
        << " after=" << model->GetAfterAction();
    // The members are written only when there is a current team, so being put out of the team
    // removes the whole part, brackets included.
    if (const CTeam* team = model->GetCurTeam()) {
        out << " current=" << team->GetTeamID().playerID << "/" << team->GetCate() << "/" << team->GetState() << "[";
        for (const _MemberData& member : model->GetMemberShowData())
            out << member.id.playerID << ":" << member.cate << "/" << member.name << "/" << member.level << "/"
                << member.battlePower << ",";
        out << "]";
    }
    out << " list[";
    for (const _TeamData& row : model->GetTeamData())
        out << row.teamID.playerID << ":" << row.name << "/" << row.memberCount << "/" << row.maxMemberCount << "/"
            << row.infoA << "/" << row.infoB << "/" << row.fightPower << ",";
    out << "]}";
    return out.str();
}

// A team model made anew: the player signed up alone, in the three-player team of 9 with member 601, no list.
void teamCommandsPrepare() {
    // The old object goes first, since GetsharedInstance hands out the existing one as long as it
    // is there. Pointers to the module or its model from before this call must not be used
    // afterwards.
    TeamFightModule::DestroyInstance();
    TeamFightModule* fresh = TeamFightModule::GetsharedInstance();
    // The module registered when the entry was taken has just been destroyed. The new one has to
    // register itself, or the commands of 20481 would find nobody listening for the rest of the
    // session.
    fresh->IntoDealNetCommand();
    CTeamModuleData* model = fresh->GetTeamModuleData();
    model->SetFightCate(TeamFightCate_33);
    model->SetSignUpCate(SignUpCate_Single);
    // Player 9 is both the team's id and its leader, and not the player himself, so that the rows
    // naming 9 and those naming member 601 find what they act on.
    model->CreateTeam(TeamFightCate_33, _MemberID(9, 0), _MemberID(9, 0));
    _MemberData member;
    member.id = _MemberID(601, 0);
    member.name = "Other";
    model->SetMemberData(member);
}

AnswerModule teamCommandsModule() {
    AnswerModule m = module("TeamFight", {20481}, [] { return registered(TeamFightModule::GetsharedInstance()); });
    m.waits = false; // the screens that ask end the wait
    m.prepare = teamCommandsPrepare;
    m.dump = teamCommandsDump;
    const char* member = "i#=601 i=1 t=Other i=10 i=500";
    const std::string accepted = "i=1 i=80000";
    m.seeds = {
        answer(20481, 2, "b=1"),
        refusal(20481, 2, "b=0 i=80001"),
        answer(20481, 4, "b=0 i#=601 i=80001").shows(),
        answer(20481, 6, "i=80000").shows(),
        answer(20481, 8, accepted),
        answer(20481, 10, "i=80000").shows(),
        answer(20481, 12, accepted + " i#=601"),
        answer(20481, 14, accepted + " i#=602"),
        answer(20481, 17, "i=80000 b*[i#=601 i=1][i#=501 i=2]"),
        push(20481, 19, std::string("i=1 i#=9 b*[") + member + "][i#=501 i=55503 t=Own i=12 i=700]")
            .expects({"601:1/Other/10/500,501:55503/Own/12/700,"}),
        answer(20481, 21, "i=1 b=1"),
        answer(20481, 23, "i=1 b=1 b*[i#=9 b=2 b=5 i=1 i=2 t=Team i=900][i#=10 b=1 b=5 i=1 i=2 t=Other i=300]")
            .expects({"list[9:Team/2/5/1/2/900,10:Other/1/5/1/2/300,]"}),
        answer(20481, 27, std::string("i=1 i=0 b=1 i#=9 b*[") + member + "] i=2 i=5")
            .expects({"/1/2/5/0/0 ", "601:1/Other/10/500,"}),
        answer(20481, 27, "i=1 i=0 b=0 i=2 i=5", "alone").expects({"/1/2/5/0/0 "}),
        // The wait follows a countdown state only, and reads as 0 when absent.
        push(20481, 29, "i=33303 | i=30"),
        push(20481, 29, "i=33301", "complete"),
        answer(20481, 32, "i=80000").shows(),
    };
    return m;
}

// ---- the tower (4122) and the sky city (4133) ----

std::string challengeDump() {
    std::ostringstream out;
    out << commonDump();
    auto singles = [&out](const char* name, const std::vector<Single>& list) {
        out << name << "{";
        for (const Single& entry : list)
            out << entry.id << "x" << entry.count << ",";
        out << "}";
    };
    // Both towers are written for either group, in a fixed order, so an answer of one group that
    // changed the other's model would also show in the dump.
    for (ChallengeDataModule* floors :
         {ChallengeDataModule::GetsharedInstance(), ChallengeDataModule::GetPetsharedInstance()}) {
        out << "floors{" << floors->GetFreeChallCount() << "/" << floors->GetMaxFreeChallCount() << "/"
            << floors->GetPropChallCount() << "/" << floors->GetMaxPropChallCount() << "/"
            << floors->GetAutoChallenge() << "/" << floors->GetCurMaxFloor() << "/" << floors->GetCurChallFloor()
            << "/" << floors->GetMaxChallCount() << "/" << floors->GetLastTime() << " ";
        singles("deployed", floors->GetDeployArmy());
        singles(" offset", floors->GetOffsetArmy());
        out << " results[";
        // A report reads "level/result:fight{}lost{}rewards{};". The troops are listed by place, 0
        // to 4, as the rows quote them in "fight{0x10,1x10," and so on.
        for (const CChallengeResultData& report : floors->GetChallResultDataList()) {
            out << report.GetLevel() << "/" << report.GetResult() << ":";
            singles("fight", report.GetFightArmy());
            singles("lost", report.GetLoseArmy());
            singles("rewards", report.GetReword());
            out << ";";
        }
        out << "]} ";
    }
    out << "arms{";
    for (int armsClass = 5102; armsClass <= 5106; ++armsClass)
        out << hub()->GetMilitaryDataPointer()->GetArmsCountByClass(armsClass, ArmsType_Home) << ",";
    out << "}";
    return out.str();
}

AnswerModule challengeModule() {
    AnswerModule m =
        module("Challenge", {4122, 4133}, [] { return registered(ChallengeNetModule::GetsharedInstance()); });
    m.waits = false; // the screens that ask end the wait
    // Both challenges made anew, ten infantry deployed in each.
    m.prepare = [] {
        // Both models are thrown away before each case; the loop below asks for them again and so
        // makes new ones. The net module is another object and stays registered, so nothing has to
        // be put back on the dispatch here.
        ChallengeDataModule::DestroyInstance();
        ChallengeDataModule::PetDestroyInstance();
        for (ChallengeDataModule* floors :
             {ChallengeDataModule::GetsharedInstance(), ChallengeDataModule::GetPetsharedInstance()})
            floors->SetDeployArmy({Single(0, 10), Single(1, 0), Single(2, 0), Single(3, 0), Single(4, 0)});
    };
    m.dump = challengeDump;
    // The answer for entering a tower. Its leading bytes 0, 3, 0, 2 are the free and the paid
    // tries with their limits, and the 60 is the time, so the dump begins "floors{0/3/0/2/" and
    // ends that part with "/60 ". The list holds one earlier fight with ten of each troop and one
    // of each lost.
    const std::string enter =
        "b=0 b=3 b=0 b=2 h=5 b=0 h=5 h=3 b=0 b=1 i=60 h*[h=2 b=1 i=10 i=10 i=10 i=10 i=10 i=1 i=1 "
        "i=1 i=1 i=1 h*[i#=20102 in=1]]";
    const std::string result = "h=3 h=5 b=0 i=1 i=2 i=3 i=4 i=5 h=3 b=1 h*[i=10][i=10] h*[i=1] h*[i#=20102 in=1]";
    // The troops of the entry's fight and those it lost, by the place of each.
    const char* fought = "fight{0x10,1x10,2x10,3x10,4x10,}lost{0x1,1x1,2x1,3x1,4x1,}";
    // The two groups have the same actions and bodies, so one loop writes the rows for both. The
    // rows differ in their group number alone.
    for (unsigned short group : {4122, 4133}) {
        m.seeds.push_back(answer(group, 2, enter).expects({"floors{0/3/0/2/0/5/3/5/60 ", fought}));
        m.seeds.push_back(answer(group, 4, "b=1")); // the auto flag as set, no result
        // The give-up answer has no result byte: its first byte says whether the auto flag follows.
        m.seeds.push_back(answer(group, 6, "b=1 b=0 h=5"));
        m.seeds.push_back(answer(group, 8, "b=1 i=60 in=10 in=10 in=10 in=10 in=10").refused());
        m.seeds.push_back(refusal(group, 8, "b=0 b=1"));
        // Each fight grants its rewards.
        m.seeds.push_back(push(group, 10, result).adding().expects({"goods{20102x2,}"}));
        m.seeds.push_back(answer(group, 12, "").shows());
        // An answer without a body gives the probe nothing to notice, since that counts a handler
        // when it reads past an empty body. So the pair is named here for both groups.
        m.silent.emplace_back(group, 12);
    }
    return m;
}

// ---- the world map's positions (4113) ----

AnswerModule worldMapModule() {
    AnswerModule m = module(
        "WorldMap", {4113}, [] { return registered(WorldMapNetModule::GetSharedInstance()); }, AnswerScene::World);
    m.waits = false; // the screens that ask end the wait
    m.prepare = profilesPrepare;
    m.dump = profilesDump;
    // The positions end up in the profiles: the own one moves from 37,142 to 10,20, and players
    // 601 and 602, not cached before, get a record with an empty name. The answer of action 6
    // stores nothing the dump holds and is judged by the map it shows.
    m.seeds = {
        answer(4113, 2, "b=1 h=10 h=20").refused().endsWait(),
        answer(4113, 4, "b=1 h=10 h=20").refused().expects({"501:Own/0/0/10,20/"}),
        answer(4113, 6, "i*[i#=601 h=10 h=20][i#=602 h=30 h=40]").shows(),
        answer(4113, 8, "i*[i#=601 h=10 h=20][i#=602 h=30 h=40]").expects({"601:/1/0/10,20/0;602:/1/0/30,40/0;"}),
        answer(4113, 8, "i=0 h=1 h=2", "block").shows(),
        answer(4113, 12, "b=1 h=10 h=20").refused().expects({"501:Own/0/0/10,20/"}),
        answer(4113, 17, "b=1 h=10 h=20").refused().endsWait(),
    };
    return m;
}

// ---- the saints' relics (4124) ----

AnswerModule saintModule() {
    AnswerModule m = module(
        "Saint", {4124}, [] { return registered(SaintNetModule::GetSharedInstance()); }, AnswerScene::World);
    // No suits before each case, so a list that stores the suits read before a cut shows; a piece of equipment
    // held, which a granted one joins.
    m.prepare = [] {
        // Both stores are separate objects outside the hub, so putting back the shared numbers and
        // goods does not reach them. They are destroyed here and made anew at the next access,
        // which at the latest is the dump's.
        RelicExchangeDataManage::DestroyInstance();
        RelicEventDataManage::DestroyInstance();
        hub()->GetPlayStorageDataPointer()->AddEquipFromID(7002);
    };
    m.dump = [] {
        std::ostringstream out;
        out << commonDump() << "suits{";
        // A suit reads "id:relic x count /number of units". The body's first record, two of relic
        // 1, one of relic 3 and the units 5102 and 5103, thus gives "101:1x2 3x1 /2", and the
        // second, whose unit list is empty, "102:4x1 /0".
        for (const auto& [id, suit] : RelicExchangeDataManage::GetSharedInstance()->GetSuitMap()) {
            out << id << ":";
            for (const Single& relic : suit.relics)
                out << relic.id << "x" << relic.count << " ";
            out << "/" << suit.units.size() << ",";
        }
        out << "} events=" << RelicEventDataManage::GetSharedInstance()->GetRelicEventListSize();
        return out.str();
    };
    // The screens learn of these answers by notification, so each successful row names the one it
    // must post. For action 8 that is the whole effect, hence notifies() where the others have
    // posts().
    m.seeds = {
        answer(4124, 2, "h*[h*[i#=1 in=2][i#=3 in=1] i#=101 h*[i=5102][i=5103]][h*[i#=4 in=1] i#=102 h*]")
            .posts("REQUEST_RELICLIST_BACK")
            .expects({"suits{101:1x2 3x1 /2,102:4x1 /0,}"}),
        // The suit's piece is granted.
        answer(4124, 4, "b=0 i#=101 i#=7001")
            .posts("EXCHANGE_EQUIP_BACK")
            .adding()
            .expects({"equipment{7002/0/0,7001/0/0,}"}),
        refusal(4124, 4, "b=1"),
        answer(4124, 6, "h*[b=1 i#=1 i#=601 t='2014-03-05 09:00:00'][b=2 i#=3 i#=602 t='2014-03-05 09:10:00']")
            .posts("REQUEST_RELIC_EVENT_LIST_BACK"),
        // The log tab empties itself; the stored log stays.
        answer(4124, 8, "").notifies("DELETE_RELIC_EVENT_LIST_BACK"),
    };
    // The handler of action 8 does not read its body, which is empty in the row too, so the probe
    // would not find it by itself.
    m.silent = {{4124, 8}};
    return m;
}

// ---- the ruins on the map (4125) and the player's ruin (4126) ----

AnswerModule ruinMapModule() {
    AnswerModule m = module(
        "RuinMap", {4125}, [] { return registered(RuinMapNetModule::GetSharedInstance()); }, AnswerScene::World);
    m.prepare = [] {
        // The ruins and the events are two objects of their own, and answers fill both. Destroying
        // them leaves an empty list and no current ruin for the next access to start from.
        RuinMapDataManage::DestroyInstance();
        RuinEventDataMoudle::DestroyInstance();
    };
    m.dump = [] {
        std::ostringstream out;
        RuinMapDataManage* ruins = RuinMapDataManage::GetSharedInstance();
        out << commonDump() << "ruins=" << ruins->GetRuinPosInfoListSize() << " refresh=" << ruins->GetRefreshTime()
            << " current=" << ruins->GetCurRuinPosInfo().ruinKey << "/" << ruins->GetCurRuinPosInfo().ownerID
            << " events=" << RuinEventDataMoudle::GetSharedInstance()->GetRuinEventListSize();
        return out.str();
    };
    // The bodies vary in length with what they say. A ruin with an owner has a number after the
    // two values that an unheld one goes without, and in the event list a record may consist of
    // nothing but a 0. Reading past either would take in bytes of what follows.
    m.seeds = {
        answer(4125, 2, "h*[h*[i#=1 i#=1060 i=10 i=20][i#=2 i#=1061 i=30 i=40]] i=600"),
        answer(4125, 6, "b=0 i#=1 i#=1060 i=10 i=20 i#=601 b=1 i=100 i=50 in=300"),
        answer(4125, 6, "b=0 i#=1 i#=1060 i=10 i=20 i#=0 b=0 i=100 i=50", "unheld"),
        answer(4125, 8, "h*[b=1 b=1 i#=1 i#=1060 i=10 i=20 i#=601 i=100 i#=602 t='2014-03-05 09:00:00'][b=0]"),
        answer(4125, 10, "b=0 h*[i#=5102 in=10][i#=5103 in=5]").endsWait(),
        answer(4125, 10, "b=3 h*[i#=5102 in=10]", "alerted").shows(),
    };
    return m;
}

AnswerModule ruinModule() {
    AnswerModule m = module(
        "Ruin", {4126}, [] { return registered(RuinNetModule::GetSharedInstance()); }, AnswerScene::World);
    // No ruin held, a hundred infantry at home and room for a thousand, two items that buy an attack.
    m.prepare = [] {
        RuinDataManage::DestroyInstance();
        // Sets the number at home and does not add to it. From the 100 the rows reach 150 when
        // fifty come back and 90 when ten are placed in the ruin.
        hub()->GetMilitaryDataPointer()->AddArmsPower(5102, 100, ArmsType_Home, OperateType_Set);
        hub()->GetLordDataManagePointer()->SetPlayerProperty(OperateType_Set, 5203, 1000);
        // Two are held so that the row buying an attack leaves one, "24126x1,", and the battle's
        // row can quote both goods at once: "goods{20102x2,24126x2,}".
        hub()->GetPlayStorageDataPointer()->AddGood(24126, 2);
    };
    m.dump = [] {
        std::ostringstream out;
        RuinDataManage* ruin = RuinDataManage::GetSharedInstatnce();
        // The status body maps onto this part as follows: three attacks, cool-down 0, held ruin
        // with key 1 and id 1060 at 10,20, and two kinds of guardians give
        // "ruin=3/0/1:1060@10,20/2 ". Without a held ruin the record's default values are written.
        const RuinPos& held = ruin->GetRuinPos();
        // Attacks, cooldown, the held ruin (key:id@x,y) and its guardians.
        out << commonDump() << "ruin=" << ruin->GetAttackCount() << "/" << ruin->GetCoolDown() << "/" << held.ruinKey
            << ":" << held.ruinID << "@" << held.x << "," << held.y << "/" << ruin->GetSingleArmy().size() << " home{";
        for (int armsClass = 5102; armsClass <= 5106; ++armsClass)
            out << hub()->GetMilitaryDataPointer()->GetArmsCountByClass(armsClass, ArmsType_Home) << ",";
        out << "}";
        return out.str();
    };
    m.seeds = {
        // The status tells the ruin's screens under the name they listen for.
        answer(4126, 2, "i=3 i=0 b=1 i#=1 i#=1060 i=10 i=20 h*[i#=5102 in=100][i#=5103 in=50]")
            .posts("REQURST_PLAYER_RUIN_STATUS_BACK")
            .expects({"ruin=3/0/1:1060@10,20/2 "}),
        answer(4126, 2, "i=3 i=0 b=0", "unheld").posts("REQURST_PLAYER_RUIN_STATUS_BACK"),
        // A battle's prizes and the troops back, its report, and the status that follows it.
        answer(4126, 6, "h*[i#=20102 in=1] b=1 h*[i#=5102 in=50] t='1,2,3' i=2 i=60 b=0")
            .adding()
            .expects({"goods{20102x2,24126x2,}", "ruin=2/60/", "home{150,"})
            .posts("REQURST_PLAYER_RUIN_STATUS_BACK"),
        // The troops placed in the ruin leave home; those withdrawn come back.
        answer(4126, 11, "b=0 h*[i#=5102 in=10 i#=5102 in=10]").adding().expects({"home{90,"}),
        answer(4126, 13, "b=0 h*[i#=5102 in=50]").shows().adding().expects({"home{150,"}),
        answer(4126, 16, "b=0").adding().expects({"24126x1,", "ruin=1/"}),
    };
    return m;
}

// ---- troops, marches and relations (4110) ----

std::string militaryDump() {
    std::ostringstream out;
    out << commonDump();
    CPlayMilitaryRelation* relations = hub()->GetPlayMilitaryRelationPointer();
    CBattleDataManage* marches = hub()->GetBattleDataManagePointer();
    // Relations and marches are kept by two stores, and both are written. Of the marches against
    // the player just the number appears; the own ones and the allies' follow in detail below.
    out << "relations{" << relations->GetEnemyPlayerCount() << "/" << relations->GetCollectionPlayerCount() << "/"
        << relations->GetBeginBattleCount() << "/" << relations->GetBattleCount() << "/"
        << relations->GetPassivityBattleCount() << "} marches{" << marches->GetBattleCount() << "/"
        << marches->GetPassiveBattleCount() << "/" << marches->GetAllyBattleCount();
    // A march reads "player:type/state/begin time". The player alone would not do: the general
    // module's state has two marches with 601 that differ in type, state and time, and a push has
    // to act on the right one.
    const auto march = [&out](BattleInfo* m) {
        out << m->GetAttackPlayID() << ":" << m->GetAttackType() << "/" << m->GetBattleState() << "/"
            << m->GetBeginTime() << ",";
    };
    out << " own[";
    for (int i = 0; i < marches->GetBattleCount(); ++i)
        march(marches->GetBattleInfo(i));
    out << "] allies[";
    for (int i = 0; i < marches->GetAllyBattleCount(); ++i)
        march(marches->GetAllyBattleInfo(i));
    out << "]} home{";
    for (int armsClass = 5102; armsClass <= 5106; ++armsClass)
        out << hub()->GetMilitaryDataPointer()->GetArmsCountByClass(armsClass, ArmsType_Home) << ",";
    out << "}";
    return out.str();
}

// No relations and no marches, and room for a thousand troops at home.
void militaryPrepare() {
    // Sets the limit the recruiting and returning rows work against. With ten, twenty, thirty,
    // forty and fifty at home from the session's start, a thousand leaves room for what any of the
    // rows adds.
    hub()->GetLordDataManagePointer()->SetPlayerProperty(OperateType_Set, 5203, 1000);
    CPlayMilitaryRelation* relations = hub()->GetPlayMilitaryRelationPointer();
    relations->ClearAllData();
    relations->ClearEnemyList();
    relations->ClearCollectionList();
    relations->ClearBeginBattleList();
    relations->ClearBattleList();
    relations->ClearAllPassivityBattle();
    // The three lists of marches are cleared one after the other, as the relation lists above are.
    // The general module calls this first and then adds its own marches and relations, so a list
    // forgotten here would pile up there.
    CBattleDataManage* marches = hub()->GetBattleDataManagePointer();
    marches->ClearBattleList();
    marches->ClearPassiveList();
    marches->ClearAllyDispatchList();
}

AnswerModule barracksModule() {
    AnswerModule m = module("Barback", {4110}, [] { return registered(BarbackNetModule::GetsharedInstance()); });
    m.waits = false; // the screens that ask end the wait
    // The ratings only rise, so each case starts without any; enemy 601 and the stored player 602 listed, no
    // honour offer; five action points, of which a march sent spends one and a refused one none.
    m.prepare = [] {
        // Destroyed, not emptied, so that a rating of an earlier case cannot keep a later, equal
        // one from showing: ratings rise and are not lowered by an answer.
        MonsterRatingDataManage::DestroyInstance();
        militaryPrepare();
        // A march sent spends one point, so its row (4110/14) expects 5309=4. Both written and
        // made refusals of that action have to leave the 5.
        hub()->GetLordDataManagePointer()->SetPlayerProperty(OperateType_Set, 5309, 5);
        CPlayMilitaryRelation* relations = hub()->GetPlayMilitaryRelationPointer();
        relations->AddEnemyPlayer(601, 3);
        relations->AddCollectionPlayer(602);
        LocalDataManage::GetIntance()->ClearHonorList();
    };
    m.dump = [] {
        std::ostringstream out;
        out << militaryDump() << " ratings{";
        // Asks whether the ratings exist before reading them, so that taking a dump does not
        // itself create the object prepare has just destroyed. Monsters 1 and 2 are the ones the
        // rating row names.
        if (MonsterRatingDataManage::HasInstance())
            for (int monster : {1, 2})
                out << MonsterRatingDataManage::GetSharedInstance()->GetRating(monster) << ",";
        out << "} honours{";
        const LocalDataManage* config = LocalDataManage::GetIntance();
        for (int i = 0; i < config->GetHonorSize(); ++i)
            if (const HonorInfo* honour = config->GetHonorInfoBy(i))
                out << honour->honorId << "/" << honour->honorCost << "/" << honour->equipId << ",";
        out << "}";
        return out.str();
    };
    const char* date = "t='2014-03-05 10:00:00'";
    const std::string d = date;
    // Recruiting sends 100, 50 and ten of 5102: 1000-100=900 of 5001, 10000-50=9950 of 5005, and
    // 10+10=20 at home. In action 6 the first byte says which list follows, so its rows carry
    // labels; the stored players' list changes nothing in the dump and is judged by the screen.
    m.seeds = {
        answer(4110, 2, "b=1 in=100 in=50 h#=5102 in=10")
            .refused()
            .adding()
            .expects({"5001=900,", "5005=9950,", "home{20,"}),
        refusal(4110, 2, "b=0"),
        answer(4110, 4, "b=1 in=1 in=2 in=3 in=4 in=5").refused().endsWait(),
        answer(4110, 6, "b=0 i*[i#=601 i=3][i#=602 i=1]"),
        answer(4110, 6, "b=2 i*[i#=601 " + d + "][i#=602 " + d + "]", "timers"),
        answer(4110, 6, "b=3 i*[i#=601 " + d + "][i#=602 " + d + "]", "wars"),
        answer(4110, 6, "b=1 i*[i#=603][i#=604]", "kept").refused().shows(),
        answer(4110, 8, "b=1 b=0 i#=601").refused(),
        answer(4110, 8, "b=1 b=1 i#=602", "stored"),
        answer(4110, 10, "b=1 i#=603").refused(),
        answer(4110, 12, "b=1 i#=601").refused(),
        answer(4110, 14, "b=1 i#=601 b=1 " + d).refused().expects({"5309=4,"}),
        refusal(4110, 14, "b=0 b=1", "failed"), // the refusal with its alert
        answer(4110, 17, "h*[i#=601 b=1 b=0 " + d + " i=100 i=60][i#=602 b=2 b=1 " + d + " i=50 i=30]")
            .expects({"own[601:1/0/2014-03-05 10:00:00,602:2/1/2014-03-05 10:00:00,]"}),
        answer(4110, 19, "h*[i#=601 b=1 b=0 " + d + " i=100][i#=602 b=2 b=1 " + d + " i=50]"),
        answer(4110, 22, "b=1 " + d + " i#=601").refused().endsWait(),
        answer(4110, 27, "b=1 i#=601 i=60 " + d).refused(),
        answer(4110, 29, "b=1 i#=601").refused().shows(),
        push(4110, 32, "i#=601").inert(),
        answer(4110, 36,
               "b*[i#=601 b=0 " + d + " i=60 b*[in=10 b=1][in=5 b=2]][i#=602 b=1 " + d + " i=30 b*[in=3 b=1]]"),
        answer(4110, 43, "b=2 h*[i#=601 " + d + "][i#=602 " + d + "] h*[i#=603][i#=604]").endsWait(),
        answer(4110, 46, "i=1 i=2 i=3 i=4 i=5 i=6 i=7 i=8 i=9 i=10").endsWait(),
        answer(4110, 55, "b=1 h#=1").refused().endsWait(),
        answer(4110, 61, "h*[i#=1 i=3][i#=2 i=1]"),
        answer(4110, 69, "h*[h#=1 in=100 i#=7001][h#=2 in=200 i#=7002]").expects({"honours{1/100/7001,2/200/7002,}"}),
    };
    return m;
}

// ---- the pushes of the battles, the dispatches and the city (4104, 4106, 4110, 4116, 4117) ----

AnswerModule generalModule() {
    AnswerModule m = module("General", {4104, 4106, 4110, 4116, 4117},
                            [] { return registered(GeneralNetModule::GetsharedInstance()); });
    // What the pushes act on: an own support march to ally 601 and a march back from 601 that began at ten, the
    // support army of ally 601 on its way, battles with 601 in every relation list, no new mail, and the city
    // exiled (the exile push shows its screen); ten at work on the farm.
    m.prepare = [] {
        // Comes first because it empties the lists that the following lines fill.
        militaryPrepare();
        CBattleDataManage* marches = hub()->GetBattleDataManagePointer();
        // The three marches are made here and handed over by bare pointer; nothing in this
        // function deletes them. Two are the player's own and the third is an ally's, added to a
        // list of its own, so the dump shows them apart even though the first and the third have
        // the same values.
        marches->AddNewBattleFromDB(new BattleInfo(AttackSupport, 601, 60, "2014-03-05 09:00:00", BattleStateGoing));
        marches->AddNewBattleFromDB(
            new BattleInfo(AttackPlunder, 601, 60, "2014-03-05 10:00:00", BattleStateReturning));
        marches->AddAllyDispatchFromDB(new BattleInfo(AttackSupport, 601, 60, "2014-03-05 09:00:00", BattleStateGoing));
        CPlayMilitaryRelation* relations = hub()->GetPlayMilitaryRelationPointer();
        relations->AddBeginBattle(601);
        relations->AddBattle(601);
        relations->AddPassivityBattle(601);
        // Exile is a state of the city kept in 5020, and the exile push (4110/49) shows its screen
        // just when it is set. The push has no body, so the row depends on this line.
        hub()->GetPlayerSceneDataPointer()->SetPlayerProperty(OperateType_Set, 5020, 3);
        // The push of 4104/33 sends 30 and must leave 30. With ten at work beforehand, adding
        // would give 40 and be seen.
        hub()->GetPlayerSceneDataPointer()->SetPlayerProperty(OperateType_Set, 5009, 10);
        hub()->GetPlayerMailManagerPointer()->SetNewMailSize(0);
    };
    m.dump = [] {
        return militaryDump() + " newMail=" + std::to_string(hub()->GetPlayerMailManagerPointer()->GetNewMailSize());
    };
    // Five triples, one for each troop class, used twice in the battle report: for the attacker
    // and for an ally's army. The report is the longest body here and, as its row is inert, serves
    // for its mutations alone.
    const std::string army = "b=1 i=100 i=10 b=1 i=100 i=10 b=1 i=100 i=10 b=1 i=100 i=10 b=1 i=100 i=10";
    const std::string d = "t='2014-03-05 10:00:00'";
    // Returning troops are added class by class: 10+1, 20+2, 30+3, 40+4 and 50+5 give
    // "home{11,22,33,44,55,}". A failed group buy is a push like a successful one and gives the
    // ten coupons back, so it is written as an adding push and not as a refusal, which would have
    // to leave the dump alone.
    m.seeds = {
        push(4104, 33, "in=30").expects({"5009=30,"}), // set over the ten at work
        push(4106, 22, "hn=2"),
        push(4116, 2, "b=1 i#=20102 hn=1").adding().expects({"goods{20102x2,}"}),
        push(4116, 2, "b=0 b=1 in=10", "refused").adding().expects({"5027=1010,"}), // the coupons come back
        push(4117, 2, "b=3 b*[i=0 hn=100][i=20102 hn=1]").inert(),
        push(4110, 20,
             "i#=601 " + d + " i#=501 b=1 " + army +
                 " i#=601 b=0 b*[b=1 i=100 i=10][b=1 i=50 i=5] b*[i=100 i=10] "
                 "i=5 i=100 i=90 i=1 i=2 i=3 i=4 i=10 i=20 b*[b=5 i#=20102 hn=1] h*[i#=602 " +
                 army + "] i=3")
            .inert(),
        push(4110, 25, "i#=601 " + d + " in=1 in=2 in=3 in=4 in=5").adding().expects({"home{11,22,33,44,55,}"}),
        push(4110, 37, "i#=601"),
        push(4110, 38, "i#=601 " + d),
        push(4110, 39, ""),
        push(4110, 40, "i#=601 " + d),
        push(4110, 41, "i#=601 " + d + " i=60 b*[in=10 b=1][in=5 b=2]")
            .adding() // another support army
            .expects({"allies[601:3/0/2014-03-05 09:00:00,601:3/0/2014-03-05 10:00:00,]"}),
        push(4110, 48, "i#=601"),
        push(4110, 49, "").shows(),
        push(4110, 51, ""),
    };
    // These three pushes have empty bodies, so the probe cannot find them by offering an empty
    // one.
    m.silent = {{4110, 39}, {4110, 49}, {4110, 51}};
    return m;
}

// ---- login, registration and the gateway check (4097, 4098, 4100) ----

AnswerModule loginModule() {
    AnswerModule m =
        module("Login", {4097, 4098, 4100}, [] { return registered(LoginNetModule::getSharedInstance()); });
    m.waits = false; // the screens that ask end the wait
    m.prepare = [] {
        // Answers 6 and 8 write the account bound to the player. With the binding emptied first, a
        // name stored by one case is not taken for the work of the next.
        CAccountBindData* binding = hub()->GetAccountBindData();
        binding->SetBindAccount("");
        binding->SetBindUserName("");
        binding->SetBindType(AccountBindType());
    };
    m.dump = [] {
        std::ostringstream out;
        CAccountBindData* binding = hub()->GetAccountBindData();
        out << commonDump() << "binding=" << binding->GetBindAccount() << "/" << binding->GetBindUserName() << "/"
            << binding->GetBindType();
        return out.str();
    };
    // Error 4 on action 6 is an answer in its own right: it alters the binding, so its row is made
    // with answer() and must change the dump. A refusal() row would demand the opposite.
    m.seeds = {
        answer(4097, 2, "b=1 i#=501 t=127.0.0.1 i=8001 i=1234 t='' t=''").refused().shows(),
        refusal(4097, 2, "b=0 b=2"),
        answer(4097, 4, "").shows(),
        answer(4097, 6, "b=1 i=0 t=account"),
        // Refused with error 4, the answer says no account is bound.
        answer(4097, 6, "b=0 b=4", "refused"),
        answer(4097, 8, "b=1 i=0 t=account").refused(),
        refusal(4097, 8, "b=0 b=2"),
        answer(4097, 10, "b=1").refused(),
        answer(4097, 12, "b=1").refused().shows(),
        answer(4097, 14, "b=1").refused().shows(),
        answer(4098, 2, "b=1").shows(),
        refusal(4098, 2, "b=0 b=3"),
        answer(4100, 2, "b=0").shows(),
    };
    m.silent = {{4097, 4}};
    return m;
}

// ---- the snapshots of the game's start (4103/2, 4104/2, 4113/6, 4114/4, 4114/21) ----

// What the city snapshot writes besides the numbers, goods and equipment of the common dump.
std::string snapshotDump() {
    std::ostringstream out;
    GeneralDataManage* h = hub();
    // Both parts bring the common dump along, so the numbers, goods and equipment stand in the
    // text twice. This does no harm to the comparison, as blocks of one name are matched by their
    // place among their like.
    out << profilesDump() << " " << farmDump() << " times{" << h->GetCurGameTime()->time() << "/"
        << h->GetRemoteSystemTime()->time() << "}";
    if (CCPlayerSceneData* city = h->GetPlayerSceneDataPointer()) {
        out << " builds{";
        if (const CCPlayerSceneData::CityBuilds* builds = city->GetCityBuildsInfo(0))
            for (const auto& [site, b] : *builds)
                out << site << ":" << b->buildId << "/" << b->level << "/" << b->state << ",";
        // A key to look the research up by, with the same two numbers as the record h#=2 h#=11001
        // h=3 of the full snapshot; the level found must be 3.
        TechnicClass research(2, 11001);
        out << "} research=" << city->GetTechnicInfoLevel(&research) << " timers=" << city->GetCurTimeCount()
            << " smithy=" << (city->GetSmithTime() ? city->GetSmithTime()->time() : 0);
    }
    if (CLordDataManage* lord = h->GetLordDataManagePointer()) {
        out << " lord=" << lord->GetPlayerStringProperty(5314) << " worn{";
        // Asks slots 0 to 9 one by one and writes those in use. The piece of the full snapshot
        // sits in slot 0 with two gems, "worn{0:7001/2,}".
        for (int slot = 0; slot < 10; ++slot)
            if (const CEquipInfo* piece = lord->GetEquipInfo(slot))
                out << slot << ":" << piece->GetEquipID() << "/" << piece->GetGemSize() << ",";
        out << "}";
    }
    // Of the password the length is written: "lock" gives "lock=4". The password and the extra
    // places are optional at the end of the body, and prepare leaves both at nothing.
    if (CStorageDataManage* storage = h->GetPlayStorageDataPointer())
        out << " lock=" << storage->getSellPassword().size() << " places=" << storage->getExStorageCount();
    out << " effects=" << h->GetProTimerPointer()->GetTimeCount() << " arms{";
    for (int armsClass = 5102; armsClass <= 5106; ++armsClass)
        out << h->GetMilitaryDataPointer()->GetArmsCountByClass(armsClass, ArmsType_Home) << "/"
            << h->GetMilitaryDataPointer()->GetArmsCountByClass(armsClass, ArmsType_Wall) << ",";
    const BusinessInfo* run = h->GetPlayBusinessDataPointer()->GetBusinessInfo();
    // Writes how many stops the trade run has, and -1 without a run, so a run with an empty list
    // can be told from none. The full snapshot names two players and expects "trade=2".
    out << "} trade=" << (run ? static_cast<int>(run->stops.size()) : -1)
        << " badges=" << h->GetRightNewTypeData()->getClientTypeCount(10002) << "/"
        << h->GetRightNewTypeData()->getClientTypeCount(10009) << " beasts=" << h->GetPetManage()->GetCurPetMaxSize();
    return out.str();
}

AnswerModule snapshotsModule() {
    AnswerModule m = module("DataInit", {4103, 4104, 4113, 4114},
                            [] { return registered(CDataInitNetModule::GetSharedInstance()); });
    m.waits = false; // the screens that ask end the wait
    // The bootstrap is heard on every case, for the own hub, answering no request of the controller's (so a
    // creation answer does not leave for the game view and unregister it); the own profile alone is cached.
    m.prepare = [] {
        // Registered again for each case, since an answer may have taken the module off the
        // dispatch. Without a delegate and with its hub set to the own one, it fills the hub
        // without leading the game on to another view.
        CDataInitNetModule* bootstrap = CDataInitNetModule::GetSharedInstance();
        bootstrap->IntoDealNetCommand();
        bootstrap->SetGameDataInitDelegate(nullptr);
        bootstrap->SetGeneralDataManage(hub());
        bootstrap->SetRequestType(2);
        profilesPrepare();
        // The hub as the scene's request leaves it: the snapshots fill what it emptied.
        hub()->ClearCityData();
        // Gives the emptied city its starting numbers before the snapshot is read. The beasts'
        // data is cleared apart from it, and the steps that follow put back what the emptying
        // leaves alone.
        hub()->SetInitProperty();
        hub()->GetPetManage()->ClearPlayerData();
        // What the emptying keeps, as the session began.
        hub()->GetPlayerSceneDataPointer()->InitSmithTime("2014-03-05 10:00:00");
        hub()->GetPlayStorageDataPointer()->setSellPassword("");
        hub()->GetPlayStorageDataPointer()->setExStorageCount(0);
        hub()->GetPetManage()->SetCurPetMaxSize(0);
        // The pointer is taken before the farm's data is cleared and used after it, so
        // ClearFarmData must empty the object and not replace it. The tree's status and begin time
        // are then reset by hand.
        CFarmDataManage* farm = hub()->GetFarmDataPointer();
        hub()->ClearFarmData();
        farm->SetMoneyTreeStatus(TYPE_MoneyTreeStatus());
        farm->SetMoneyTreeBeginTime("");
        // Both clocks are set to the time the bodies send as now, ten o'clock, so the snapshot's
        // times do not change the dump by themselves; the change has to come from the data.
        hub()->SetCurGameTime("2014-03-05 10:00:00");
        hub()->SetRemoteSystemTime("2014-03-05 10:00:00");
    };
    m.dump = snapshotDump;
    // In the farm's snapshot soil 2 was planted at 09:59 and soil 3 is ripe with thieves 7 and 8
    // listed, so they read "2:12001/1/1/2014-03-05 09:59:00/0" and "3:12002/2/2//2". The tree's
    // list has one visitor, hence "tree{0//1}".
    const std::string now = "t='2014-03-05 10:00:00'";
    // A minute before now. The full city snapshot uses it for things that have begun but not
    // ended, such as a building under way for 600 seconds, so that they still count among the
    // timers expected.
    const std::string earlier = "t='2014-03-05 09:59:00'";
    // The snapshots fill the hub that the scene's request emptied, so a second one adds to the first.
    m.seeds = {
        answer(4103, 2,
               "i=0 i*[i#=1 b=0][i#=2 b=1 h#=12001 h=1 t='2014-03-05 09:59:00'][i#=3 b=2 h#=12002 h=2 i*[i#=7][i#=8]] "
               "b=0 i*[i#=7] " +
                   now + " i=10 i=1")
            .fillingEmptied()
            .expects({"soils{1:12014/1/0//0,2:12001/1/1/2014-03-05 09:59:00/0,3:12002/2/2//2,}", "tree{0//1}"}),
        answer(4104, 2,
               "b=0 " + now + " " + now +
                   " h*[h*[b=1 h#=1001 b=3 b=0][b=2 h#=1002 b=3 b=0]] h* h* h*[h#=5230 f=1] "
                   "i*[h#=5301 f=10] t=Aldo b* i=0 i=0 b* i=0 i=0 i=0 i=0 i=0 i=0 i=0 i=0 i=0 i=0 b=0 h=0 " +
                   now)
            .fillingEmptied()
            .expects({"5230=1,", "5301=10,", "builds{1:1001/3/0,2:1002/3/0,}", "lord=Aldo"}),
        // Every section carries entries, and the optional sell lock and extra places follow.
        answer(4104, 2,
               "b=0 " + now + " " + now +
                   " h*[h*[b=1 h#=1001 b=3 b=0][b=2 h#=1002 b=3 b=1]] h*[h#=2 h#=11001 h=3] "
                   "h*[b=1 h#=2 h#=11001 b=4 " +
                   earlier + " i=600][b=2 h#=3 i=10 " + now + " i=60][b=3 " + now +
                   " i=100] h*[h#=5230 f=1][h#=5233 f=7] i*[h#=5301 f=10][h#=5302 f=1] t=Aldo "
                   "b*[i#=7001 b=0 b=1 b*[h#=21011][h#=21021]] i*[h#=20102 i=3][h#=5027 i=5] i*[i#=7001 b=2 b*] "
                   "b*[h#=22001 b=1 b*[h#=5250] i=1 i=0 " +
                   earlier +
                   " i=7200] i=1 i=2 i=3 i=4 i=5 i=6 i=7 i=8 i=9 "
                   "i=10 b*[h#=5263 f=2] h*[i#=601][i#=602] " +
                   earlier + " i=1200 " + now + " | t=lock i=40",
               "full")
            .fillingEmptied()
            .expects({"5233=7,", "5263=2,", "goods{5027x5,20102x3,}", "equipment{7001/2/0,}",
                      "builds{1:1001/3/0,2:1002/3/1,}", "research=3 timers=3", "worn{0:7001/2,}", "lock=4 places=40",
                      "arms{1/2,3/4,5/6,7/8,9/10,} trade=2", "beasts=7"}),
        answer(4104, 67, "b=1 t=fb1 t=Name").refused().shows(),
        answer(4113, 6, "i*[i#=601 h=10 h=20][i#=602 h=30 h=40]").shows(),
        answer(4114, 4, "b=1 t=Lord b=1 b=2 h=10 h=20").refused(),
        answer(4114, 21, "i*[" + entry(601, "Other") + "][" + entry(602, "Third") + "]").expects({otherAt}),
    };
    return m;
}
} // namespace

namespace {

// The body with its first fields (as many as `lead` has) replaced by `lead`.
std::string withLead(const std::string& body, const std::string& lead) {
    // Counts the fields of the lead by their first characters, so double blanks do no harm. Quotes
    // are not regarded here: a quoted text with a blank in it would count as two fields.
    size_t fields = 0;
    for (size_t at = 0; at < lead.size(); ++at)
        if ((at == 0 || lead[at - 1] == ' ') && lead[at] != ' ') ++fields;
    size_t at = 0;
    // A time like '2014-03-05 10:00:00' has a blank inside its quotes, which must not end the
    // field. Brackets are not followed, so the fields replaced have to stand before the body's
    // first list.
    bool quoted = false;
    // Moves on until as many blanks outside quotes have passed as the lead has fields. For "b=1
    // h#=2" and the lead "b=0" it stops at position 4, just behind the first blank.
    while (at < body.size() && fields > 0) {
        if (body[at] == '\'') quoted = !quoted;
        if (body[at] == ' ' && !quoted) --fields;
        ++at;
    }
    // If the body ran out first it has no more fields than the lead, and the lead is the whole
    // refusal: "b=1" becomes "b=0". Otherwise the rest is kept, and "b=1 h#=2" becomes "b=0 h#=2",
    // a refusal followed by bytes its handler need not expect.
    return fields > 0 ? lead : lead + " " + body.substr(at);
}

// The refusal rows of the answers that name their refusal's leading fields.
AnswerModule withRefusals(AnswerModule m) {
    // Gathered apart and appended after the loop. Adding to m.seeds while walking it could move
    // its rows in memory and leave the loop's reference pointing at nothing.
    std::vector<AnswerSeed> refusals;
    // Compares with the rows as written in the table. A pair of group and action may have several,
    // so the label takes part in the comparison.
    const auto taken = [&m](const AnswerSeed& made) {
        for (const AnswerSeed& seed : m.seeds)
            if (seed.cmd == made.cmd && seed.action == made.action && seed.label == made.label) return true;
        return false;
    };
    for (const AnswerSeed& seed : m.seeds)
        if (!seed.refusedBy.empty()) {
            // An unlabelled answer gives "refused" and one labelled "soil5" gives "soil5 refused",
            // so two answers of one action get refusals of different names.
            AnswerSeed refused = refusal(seed.cmd, seed.action, withLead(seed.body, seed.refusedBy),
                                         seed.label.empty() ? "refused" : seed.label + " refused");
            // Beside a refusal row of the table, the one made from the success body is told apart.
            if (taken(refused)) refused.label += " body";
            // Besides the wait, nothing is taken over from the answer: not its expected fragments,
            // its notification or its adding mark. A refusal is judged by leaving the dump as it
            // was, and those would contradict it.
            refused.unwaited = seed.unwaited;
            refusals.push_back(refused);
        }
    // The made rows come after the written ones. Where the rows are played in order, each from the
    // prepared state and the last one's work staying, a module with such rows ends on a refusal.
    m.seeds.insert(m.seeds.end(), refusals.begin(), refusals.end());
    return m;
}

} // namespace

// Built at the first call and kept until the program ends, so references and pointers to a module
// or one of its rows stay valid. Building it calls the entries' functions but no instance, prepare
// or dump, so the table can be read, for the tests' names, before a session exists.
const std::vector<AnswerModule>& answerModules() {
    static const std::vector<AnswerModule> modules = [] {
        std::vector<AnswerModule> all = {
        // MODULES
        farmModule(),     farmVisitModule(), rouletteModule(),  storageModule(),      profilesModule(),
        friendsModule(),  giftsModule(),     chatModule(),      beastsModule(),       vipModule(),
        goldMineModule(), eggsModule(),      rechargeModule(),  tradeModule(),        groupBuyModule(),
        cityModule(),     lordModule(),      livenessModule(),  questModule(),        mailModule(),
        allianceModule(), duelsModule(),     teamFightModule(), teamCommandsModule(), challengeModule(),
        worldMapModule(), saintModule(),     ruinMapModule(),   ruinModule(),         barracksModule(),
        generalModule(),  loginModule(),     snapshotsModule(),
        };
        // The refusals are added here, once for each finished entry. The visited farm is made by
        // copying the own farm's entry, which at that point has just its written rows, so its
        // refusals are not made twice.
        for (AnswerModule& m : all)
            m = withRefusals(std::move(m));
        return all;
    }();
    return modules;
}

} // namespace testing_support
