// The seed table of the answer fuzzing: for each net module, the scene it listens in, its groups, the model state
// its rows expect and a dump of what its answers write; and one well-formed body per answer (AnswerShape notation).
#include "Tests/Support/AnswerHarness.h"

#include <sstream>

#include "Engine/Dictionary.h"
#include "GameFramework/GameClass/DataManage/CSubDataProperty.h"
#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/GamePlayer/ModuleManager.h"
#include "GameFramework/GameClass/Modules/City/CCPlayerSceneData.h"
#include "GameFramework/GameClass/Modules/Farm/CFarmDataManage.h"
#include "GameFramework/GameClass/Modules/Farm/CFarmEventManage.h"
#include "GameFramework/GameClass/Modules/Farm/CFarmModule.h"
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

GeneralDataManage* hub() {
    return GeneralDataManage::GetIntance();
}

AnswerSeed answer(unsigned short cmd, unsigned short action, std::string body, std::string label = "") {
    return {cmd, action, std::move(label), std::move(body), AnswerSeed::Answer};
}
AnswerSeed refusal(unsigned short cmd, unsigned short action, std::string body, std::string label = "refused") {
    return {cmd, action, std::move(label), std::move(body), AnswerSeed::Refusal};
}
AnswerSeed push(unsigned short cmd, unsigned short action, std::string body, std::string label = "") {
    return {cmd, action, std::move(label), std::move(body), AnswerSeed::Push};
}

template <class Module> CmdHandleDelegate* registered(Module* module) {
    module->IntoDealNetCommand();
    return module;
}

void properties(std::ostringstream& out, const char* name, const CSubDataProperty* store) {
    out << name << "{";
    if (store)
        for (const auto& [id, value] : store->GetPlayerPropertyList())
            out << id << "=" << value << ",";
    out << "} ";
}

// What most answers may change: the city's, the lord's and the troops' numbers, and the goods and equipment held.
std::string commonDump() {
    std::ostringstream out;
    GeneralDataManage* h = hub();
    properties(out, "city", h->GetPlayerSceneDataPointer());
    properties(out, "lord", h->GetLordDataManagePointer());
    properties(out, "troops", h->GetMilitaryDataPointer());
    if (CStorageDataManage* storage = h->GetPlayStorageDataPointer()) {
        out << "goods{";
        for (const auto& [id, count] : storage->GetAllStorageGoods())
            out << id << "x" << count << ",";
        out << "} equipment{";
        for (const CEquipInfo* piece : storage->GetEquipList())
            out << piece->GetEquipID() << "/" << piece->GetLv() << "/" << piece->GetGemSize() << ",";
        out << "} ";
    }
    return out.str();
}

// ---- farm (4103) ----

std::string farmDump() {
    std::ostringstream out;
    out << commonDump();
    if (CFarmDataManage* farm = hub()->GetFarmDataPointer()) {
        out << "soils{";
        for (const FarmStruct* soil : farm->GetPointer_FarmData())
            out << soil->soilId << ":" << soil->cropKey << "/" << soil->level << "/" << soil->state << "/"
                << soil->startTime << ",";
        out << "} tree{" << farm->GetMoneyTreeStatus() << "/" << farm->GetMoneyTreeBeginTime() << "/"
            << farm->GetMoneyTreeVisitCount() << "} ";
    }
    if (CFarmEventManage* events = hub()->GetFarmEventPointer()) out << "events=" << events->GetFarmEventListCount();
    return out.str();
}

AnswerModule farmModule() {
    AnswerModule m;
    m.name = "Farm";
    m.scene = AnswerScene::Farm;
    m.groups = {4103};
    m.instance = [] { return registered(FarmNetModule::GetsharedInstance()); };
    m.dump = farmDump;
    const char* start = "t='2014-03-05 10:00:00'";
    m.seeds = {
        answer(4103, 4, "b=1"),
        answer(4103, 4, "b=0 | b=2", "refused"),
        answer(4103, 6, "b=1 in=50"),
        answer(4103, 6, "b=0 | b=3", "refused"),
        answer(4103, 8, std::string("b=1 h#=1 h#=12001 b=1 ") + start),
        answer(4103, 8, "b=4", "refused"),
        answer(4103, 10, "b=1 h#=2"),
        answer(4103, 12, std::string("b=1 h#=3 h#=12002 b=2 ") + start + " in=300"),
        answer(4103, 12, "b=6", "refused"),
        answer(4103, 14, std::string("b=1 h*[h#=3][h#=2] ") + start + " in=1 in=2 in=3 in=4"),
        answer(4103, 14, "b=6", "refused"),
        answer(4103, 16, "i#=501 b=1 h#=3 in=20"),
        answer(4103, 16, "i#=501 b=0 | b=7", "refused"),
        answer(4103, 18, "i#=501 b=1 h*[h#=3][h#=2] in=1 in=2 in=3 in=4"),
        answer(4103, 18, "i#=501 b=8", "refused"),
        answer(4103, 20,
               "i#=501 b=1 h*[b=1 t='2014-03-05 09:00:00' i#=7 h*[in=5]][b=0 t='2014-03-05 09:30:00' i#=8 "
               "h*[in=1][in=2][in=3][in=4]]"),
        answer(4103, 22, "b=1"),
        push(4103, 23, "i#=501 i#=2"),
        push(4103, 24, "i#=501"),
    };
    return m;
}

// ---- the wheel of fortune (4123) ----

std::string rouletteDump() {
    std::ostringstream out;
    out << commonDump();
    RouletteRewardDataManage* wheel = RouletteRewardDataManage::GetInstance();
    out << "wheel{" << wheel->getCooldownTime() << "/" << wheel->getCount() << "/" << wheel->getDailyKey() << "/"
        << wheel->getRefreshTime() << "/" << wheel->getIndex() << " list:";
    if (engine::Dictionary* list = wheel->getRewardList())
        for (const std::string& key : list->keys())
            if (RouletteRewardInfo* prize = wheel->getReward(std::stoi(key)))
                out << key << "=" << prize->getRewardID() << "x" << prize->getRewardCount() << ",";
    out << "}";
    return out.str();
}

AnswerModule rouletteModule() {
    AnswerModule m;
    m.name = "Roulette";
    m.groups = {4123};
    m.instance = [] { return registered(RouletteRewardNetModule::GetsharedInstance()); };
    // The list answer is read only while the wheel has no list yet.
    m.prepare = [] { RouletteRewardDataManage::m_RouletteRewardDataIsNull = true; };
    m.dump = rouletteDump;
    const char* prizes = "h*[i#=26001 in=2 b=0 i#=0][i#=26002 in=1 b=1 i#=1][i#=5027 in=100 b=0 i#=2]";
    m.seeds = {
        answer(4123, 2, std::string("b=0 i=3600 in=4 ") + prizes + " in=2 | i=600"),
        answer(4123, 4, "b=0 i#=26001 in=2 i#=0 in=5 i=0 in=1 in=1"),
        refusal(4123, 4, "b=2"),
        answer(4123, 6, std::string("b=0 i=3600 in=4 ") + prizes + " in=2 in=10 i=600"),
        refusal(4123, 6, "b=1"),
    };
    return m;
}

// ---- storage (4112) ----

constexpr int kChest = 27001;
constexpr int kChestKey = 24116;

void storagePrepare() {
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
    for (const auto& [id, count] : std::vector<std::pair<int, int>>{
             {kChest, 2}, {kChestKey, 2}, {20102, 5}, {22001, 2}, {27101, 1}, {27102, 1}, {21011, 4}, {26010, 10}})
        storage->AddGood(id, count);
    storage->AddEquipFromID(7001);
    // The chest the next chest answer opens.
    StorageNetModule::GetsharedInstance()->CTS_OpenChest(kChest);
}

std::string storageDump() {
    std::ostringstream out;
    out << commonDump();
    CStorageDataManage* storage = hub()->GetPlayStorageDataPointer();
    out << "extra=" << storage->getExStorageCount() << " lock=" << storage->getSellPassword();
    return out.str();
}

AnswerModule storageModule() {
    AnswerModule m;
    m.name = "Storage";
    m.groups = {4112};
    m.instance = [] { return registered(StorageNetModule::GetsharedInstance()); };
    m.prepare = storagePrepare;
    m.dump = storageDump;
    const char* effect = "b=1 b*[h#=5105] i=10 i=0 t='2014-03-05 10:00:00' i=3600";
    m.seeds = {
        answer(4112, 2, "b=1 h#=21011 hn=2"),
        answer(4112, 4, "b=1 i#=7001 b=0 b=1 b=1 h#=21011 b*[b=1 h#=21011]"),
        answer(4112, 6, "b=1 i#=20102 in=2 in=10 in=0 b=5 b=0"),
        answer(4112, 6, "b=1 i#=7001 in=1 in=10 in=0 b=4 b=0", "equipment"),
        answer(4112, 8, "b=1 i#=7001 b=0 b*[b=1 h#=21011] in=100 in=1"),
        answer(4112, 10, "b=1 h#=20102 b=0"),
        answer(4112, 10, std::string("b=1 h#=22001 b=2 ") + effect, "effect"),
        answer(4112, 13, "b=1 b*[b=4 b*[h#=7001 bn=3]][b=0 in=500][b=1 in=20][b=2 in=40][b=3 b*[h#=20102 bn=2]]"),
        answer(4112, 13, "b=0", "refused"),
        answer(4112, 15, "b=1 h#=5001 in=10 in=2"),
        answer(4112, 17, "b=1 h#=20102 in=1"),
        answer(4112, 19, "b=1 i#=7001 b=0 b=1 b=1 h#=21011 b*[b=1 h#=21011] h#=24120 b=0"),
        answer(4112, 21, "b=1 b=1 i#=7001 b=0 b* h#=26010 b=0"),
        answer(4112, 21, "b=0 b=5", "refused"),
        answer(4112, 23, "b=1 i#=7001 b=0 b* hn=3"),
        answer(4112, 25, "b=1 t=1234"),
        answer(4112, 33, "b=1 h#=20102 b=0 in=2"),
        answer(4112, 33, "b=0 | b=1", "refused"),
        answer(4112, 35, "b=1 in=10 in=5"),
        answer(4112, 35, "b=0 | i=1", "refused"),
        answer(4112, 37, "b=1 i*[i#=20102 b=1 b=0][i#=20103 b=0 b=1]"),
        answer(4112, 39, "b=1 i#=27101 i#=7001"),
        answer(4112, 41, "b=1 i#=27102 i=5 i#=20102 hn=2"),
    };
    return m;
}

// ---- player profiles (4114) ----

constexpr int kOwnBeast = 49001;

std::string entry(int id, const char* name) {
    return "i#=" + std::to_string(id) + " t=" + name +
           " b=1 t=hello b=1 h=10 i=5 b=3 i=100 h=40 h=50 b=0 h=0 h=0 i=150 b=1 t=uid" + std::to_string(id);
}

PlayerInfo* ownProfile() {
    return hub()->GetPlayerInfoDataPointer()->GetPlayInfo(hub()->GetPlayID());
}

std::string profilesDump() {
    std::ostringstream out;
    out << commonDump();
    CGamePlayerInfoManage* profiles = hub()->GetPlayerInfoDataPointer();
    out << "profiles{";
    for (int i = 0; i < profiles->GetPlayCount(); ++i)
        if (const PlayerInfo* p = profiles->GetPlayInfoByIndex(i))
            out << p->playerID << ":" << p->mName << "/" << p->camp << "/" << p->level << "/" << p->cellX << ","
                << p->cellY << "/" << p->vipPoints << ";";
    out << "}";
    return out.str();
}

AnswerModule profilesModule() {
    AnswerModule m;
    m.name = "PlayerInfo";
    m.groups = {4114};
    m.instance = [] { return registered(PlayerInfoModule::GetsharedInstance()); };
    // The own beast is appointed through the pet protocol; no profile answer carries it.
    m.prepare = [] {
        if (PlayerInfo* own = ownProfile()) own->appointedPetOid = kOwnBeast;
    };
    m.dump = profilesDump;
    m.kept = [] {
        const PlayerInfo* own = ownProfile();
        return std::string("appointed=") + std::to_string(own ? own->appointedPetOid : -1);
    };
    m.seeds = {
        answer(4114, 4, "b=1 t=Lord b=1 b=2 h=0 h=0"),
        answer(4114, 6, "b=1 b=2 t='2014-03-05 10:00:00'"),
        answer(4114, 8, "b=1 t=NewName"),
        answer(4114, 21, "i*[" + entry(601, "Other") + "][" + entry(602, "Third") + "]"),
        answer(4114, 21, "i*[" + entry(501, "Own") + "]", "own"),
        answer(4114, 23, "i*[" + entry(603, "Platform") + "][" + entry(604, "Fourth") + "]"),
        answer(4114, 23, "i*[" + entry(501, "Own") + "]", "own"),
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
    AnswerModule m;
    m.name = "Friend";
    m.groups = {4102};
    m.instance = [] { return registered(FriendNetManage::GetsharedInstance()); };
    m.prepare = [] {
        CFriendInfoDataManage* store = friends();
        store->ClearData();
        store->AddFriend(601, 0, 0);
        store->AddFriend(602, 0, 0);
    };
    m.dump = friendsDump;
    m.seeds = {
        answer(4102, 2, "b=1 h*[i#=601][i#=604]"),
        refusal(4102, 2, "b=0 b=0", "refused"),
        refusal(4102, 2, "b=0", "refusedBare"),
        refusal(4102, 2, "b=2 b=5", "refusedCoded"),
        answer(4102, 4, "b=1"),
        answer(4102, 4, "b=0 | b=3", "refused"),
        answer(4102, 8, "b=1 i#=601"),
        answer(4102, 12, "b=1 h*[i#=603][i#=604]"),
        answer(4102, 16, "b=1 i#=605 b=1"),
        answer(4102, 24, "b=1"),
        answer(4102, 28, "b=1 in=30"),
    };
    return m;
}

// ---- friends' gifts of action points (4102) ----

std::string giftsDump() {
    std::ostringstream out;
    out << commonDump();
    CFriendInteractionDataManage* gifts = hub()->GetFriendInteraction();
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
    AnswerModule m;
    m.name = "FriendGifts";
    m.groups = {4102};
    m.instance = [] { return registered(FriendInteractionNetManage::GetsharedInstance()); };
    m.prepare = [] {
        CFriendInteractionDataManage* gifts = hub()->GetFriendInteraction();
        gifts->clearData();
        gifts->ClearReceiveFriendList();
        gifts->AddReceiveFriend(601, "2014-03-05 09:00:00", 1, 2);
        gifts->AddReceiveFriend(602, "2014-03-05 09:10:00", 2, 1);
        CLordDataManage* lord = hub()->GetLordDataManagePointer();
        lord->SetPlayerProperty(OperateType_Set, 5309, 10);
        lord->SetPlayerProperty(OperateType_Set, 5215, 100);
    };
    m.dump = giftsDump;
    const char* list = "i*[i#=601 t='2014-03-05 09:00:00' i=1 hn=2][i#=602 t='2014-03-05 09:10:00' i=2 hn=1]";
    m.seeds = {
        answer(4102, 50, "i*[i#=601][i#=602]"),
        answer(4102, 52, std::string("in=3 in=10 ") + list),
        answer(4102, 54, "i#=601"),
        answer(4102, 56, "b=1 i#=601 t='2014-03-05 09:00:00' hn=2"),
        refusal(4102, 56, "b=0"),
        answer(4102, 58, list),
    };
    return m;
}

// ---- chat (4107, alliance chat 4118) ----

std::string chatDump() {
    std::ostringstream out;
    CCPlayerChatDataManager* chats = hub()->GetPlayChatDataManage();
    out << "lines{";
    for (int channel = ChatType_World; channel <= ChatType_All; ++channel)
        out << chats->GetChatDataSize(channel) << ",";
    out << "}";
    return out.str();
}

AnswerModule chatModule() {
    AnswerModule m;
    m.name = "Chat";
    m.groups = {4107, 4118};
    m.instance = [] { return registered(CCPlayerChatNetModule::GetsharedInstance()); };
    m.dump = chatDump;
    const char* world = "b=1 b=0 i#=601 t=Other t=hello t=10:00:00 h=1";
    const char* alliance = "i#=601 t=Other i#=9 t=hello h=1";
    m.seeds = {
        push(4107, 2, world),
        push(4107, 2, "b=1 b=1 i#=601 t=Other t=hello t=10:00:00 b=1", "country"),
        push(4107, 2, "b=1 b=3 i#=601 t=Other i#=501 t=hello t=10:00:00 h=1", "private"),
        push(4107, 2, "b=1 b=4 i#=0 t='' t=notice t=10:00:00 i=2", "system"),
        push(4107, 2, "b=0 | b=1", "refused"),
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
const char* const kPlainBeast = "i#=49003 i#=9 h*[h#=5501 f=1] b* b* b*";

CPetManager* beasts() {
    return hub()->GetPetManage();
}

void beastsPrepare() {
    CPetManager* manager = beasts();
    for (const ObjectID& key : {ObjectID(49001, 7), ObjectID(49003, 9)})
        if (!manager->GetPet(key)) {
            auto* pet = new CPetData(key);
            pet->SetPlayerProperty(OperateType_Set, 5501, 12);
            manager->AddPet(key, pet);
        }
    CPetStorageManage* store = manager->GetPetStorageManage();
    if (store->GetPetEquipCount(ObjectID(21601, 3)) < 2) store->SetPetEquip(ObjectID(21601, 3), 2);
    if (store->GetSynElementCount(30001) < 5) store->SetSynElement(30001, 5);
}

std::string beastsDump() {
    std::ostringstream out;
    out << commonDump();
    CPetManager* manager = beasts();
    out << "beasts{";
    for (const CPetData* pet : manager->GetPetList(PetListType_All))
        out << pet->getPetID().GetOid() << "/" << pet->getPetID().GetPid() << ":" << pet->propertyOf(5501) << "/"
            << pet->propertyOf(5505) << "/" << pet->propertyOf(5509) << "/" << pet->propertyOf(5511) << ",";
    out << "} size=" << manager->GetCurPetMaxSize() << " gold=" << manager->GetGoldRecruitCount() << " souls{";
    for (const auto& [key, count] : manager->GetPetStorageManage()->GetPetEquipList())
        out << key.GetOid() << "/" << key.GetPid() << "x" << count << ",";
    out << "} fragments{";
    for (const auto& [id, count] : manager->GetPetStorageManage()->GetSysElementList())
        out << id << "x" << count << ",";
    out << "}";
    return out.str();
}

AnswerModule beastsModule() {
    AnswerModule m;
    m.name = "Pet";
    m.groups = {4132};
    m.instance = [] { return registered(PetNetModule::GetsharedInstance()); };
    m.prepare = beastsPrepare;
    m.dump = beastsDump;
    const std::string two = std::string("h*[") + kBeastRecord + "][" + kPlainBeast + "]";
    const std::string one = std::string("h*[") + kBeastRecord + "]";
    m.seeds = {
        answer(4132, 2, "b=1 i=0 in=100 i=1 in=0 " + two),
        answer(4132, 4, "b=1 i=0 in=100 i*[i#=21601 i#=3] i*[i#=49003 i#=9] " + one),
        answer(4132, 6, "b=1 i#=30001 in=2 " + one),
        answer(4132, 8, "b=1 b=0 in=100 h*[i#=21601 i#=3] h*[i#=49003 i#=9] " + one),
        answer(4132, 10, "b=1 in=20 in=50"),
        answer(4132, 12, "b=1 i#=49001 i#=7 i=1"),
        answer(4132, 14, "b=1 i*[i#=21601 i#=3] i#=49003 i#=9"),
        answer(4132, 16, "b=1 i#=49001 i#=7 i#=3001 in=2 i=0 in=100"),
        answer(4132, 18, "b=1 i#=49001 i#=7 i*[i#=3001 in=2]"),
        answer(4132, 20, "b=1 i#=49001 i#=7 in=10"),
        answer(4132, 22, "b=1 i#=30001 in=1"),
        answer(4132, 24, "b=1 i=0 i=1 i#=49001 i#=7 i#=21601 h#=3"),
        answer(4132, 26, "b=1 b=0 i=1 i#=49001 i#=7 i#=21601 h#=3 i#=0 i#=0 i#=0"),
        answer(4132, 26, "b=0 | b=22", "refused"),
        answer(4132, 28, "b=1 i#=21601 h#=3 hn=4"),
        answer(4132, 30, "b=1 i*[i#=30001 in=5] i*[i#=21601 i#=3 in=2]"),
        answer(4132, 32, "b=1 i#=49001 i#=7 in=10 in=3"),
        answer(4132, 34, two + " b=0"),
        push(4132, 35, "b=1 b=0 " + two),
        push(4132, 35, "b=1 b=1 i*[i#=49003 i#=9]", "removed"),
        answer(4132, 37, "b=1 i=1"),
        answer(4132, 39, "b=1 i#=49001 i#=7 in=100 i#=20102 in=1"),
        answer(4132, 41, "b=1 i#=49001 i#=7 in=50 i#=20103 in=1"),
        answer(4132, 43, "b=1 i#=21601 i#=3 in=1"),
        answer(4132, 45, "b=1 i#=49001 i#=7 in=10 in=5 h*[i#=3001 i=100 i=3]"),
    };
    return m;
}

// ---- VIP (4121) ----

AnswerModule vipModule() {
    AnswerModule m;
    m.name = "VIP";
    m.groups = {4121};
    m.instance = [] { return registered(VIPNetModule::GetsharedInstance()); };
    m.dump = [] {
        std::ostringstream out;
        CVIPManager* vip = hub()->GetVIPDataManage();
        const unsigned int own = static_cast<unsigned int>(hub()->GetPlayID());
        out << commonDump() << "vip=" << vip->IsVIP(own) << "/" << vip->VIPPoint(own) << "/" << vip->GetVIPGift(own);
        return out.str();
    };
    m.seeds = {
        answer(4121, 2, "b=1 b=1 in=150 t='2014-03-01 00:00:00' t='2014-04-01 00:00:00' i#=1 b=1"),
        answer(4121, 4, "b=1 i#=1"),
        answer(4121, 4, "b=0 | b=2", "refused"),
    };
    return m;
}

// ---- gold mine (4131) ----

AnswerModule goldMineModule() {
    AnswerModule m;
    m.name = "GoldIncome";
    m.groups = {4131};
    m.instance = [] { return registered(GoldIncomeNetModule::GetsharedInstance()); };
    m.dump = [] {
        std::ostringstream out;
        GoldIncomeDataModule* mine = hub()->GetGoldIncomeDataPointer();
        out << commonDump() << "mine{" << mine->GetInMinIng() << "/" << mine->GetDayNo() << "/" << mine->GetGoldIn()
            << "/" << mine->GetAlreadyGetGold() << "/" << mine->GetLeftDay() << "/" << mine->GetTodayIsGeted()
            << " rates=" << mine->GetIncomeTypeMap().size() << " amounts=" << mine->GetGoldInVec().size() << "}";
        return out.str();
    };
    m.seeds = {
        answer(4131, 2, "b=1 i*[i=7 f=0.1][i=30 f=0.2] i*[in=100][in=500]"),
        answer(4131, 4, "b=1 b=1 i=1 in=100 in=0 i=6 in=10 b=0"),
        answer(4131, 4, "b=0 | b=4", "refused"),
        answer(4131, 6, "b=1 in=10"),
        answer(4131, 6, "b=0 | b=6", "refused"),
    };
    return m;
}

// ---- golden eggs (4130) ----

AnswerModule eggsModule() {
    AnswerModule m;
    m.name = "RechargeLottery";
    m.groups = {4130};
    m.instance = [] { return registered(RechargeLotteryNetModule::GetsharedInstance()); };
    m.dump = [] {
        std::ostringstream out;
        out << commonDump();
        properties(out, "eggs", hub()->GetRechargeLotteryDataPointer());
        return out.str();
    };
    m.seeds = {
        answer(4130, 2, "b=1 i=1 i=2 i=3 i=4 i=5 i=6 i=7"),
        answer(4130, 4, "b=1 i=1 i=1 i#=20102 in=2"),
        answer(4130, 4, "b=0 | b=2", "refused"),
    };
    return m;
}

// ---- recharge (4119) ----

AnswerModule rechargeModule() {
    AnswerModule m;
    m.name = "Recharge";
    m.groups = {4119};
    m.instance = [] { return registered(MoremoneyNetManage::GetsharedInstance()); };
    m.dump = [] {
        std::ostringstream out;
        CMoreMoneyDataManage* data = hub()->GetMoreMoneyDataManage();
        out << commonDump() << "offers{";
        for (const auto& entry : data->GetRechargeInfoList())
            out << entry.first << ",";
        out << "} extra{";
        for (const auto& entry : data->GetRechargeInfoExtList())
            out << entry.first << ",";
        out << "}";
        return out.str();
    };
    const char* offers = "b=1 h*[i#=1 b=0 f=0.99 f=60][i#=2 b=1 f=4.99 f=300 t=pack]";
    m.seeds = {
        answer(4119, 2, offers),        answer(4119, 4, "i=12345"), answer(4119, 6, "b=1 i#=1"),
        answer(4119, 10, "b=1 in=100"), answer(4119, 12, offers),
    };
    return m;
}

// ---- trade runs (4111) ----

AnswerModule tradeModule() {
    AnswerModule m;
    m.name = "Business";
    m.groups = {4111};
    m.instance = [] { return registered(BusinessNetModule::GetsharedInstance()); };
    m.dump = [] {
        std::ostringstream out;
        const BusinessInfo* run = hub()->GetPlayBusinessDataPointer()->GetBusinessInfo();
        out << commonDump() << "run=" << (run ? run->startTime : std::string("none"));
        return out.str();
    };
    m.seeds = {
        answer(4111, 2, "b=1 t='2014-03-05 10:00:00'"),
        answer(4111, 4, "b=1"),
    };
    return m;
}

// ---- group buys (4116) ----

AnswerModule groupBuyModule() {
    AnswerModule m;
    m.name = "GroupBuy";
    m.groups = {4116};
    m.instance = [] { return registered(GroupBuyNetModule::GetsharedInstance()); };
    m.dump = [] {
        std::ostringstream out;
        CCGroupBuyManage* offers = hub()->GetGroupBuyManage();
        out << commonDump() << "offers=" << (offers->getGroupBuyInfo() ? offers->getGroupBuyInfo()->goodsId : 0) << "/"
            << (offers->getDiscountInfo() ? offers->getDiscountInfo()->goodsId : 0)
            << " bought=" << offers->getBoughtGoodId() << "x" << offers->getBoughtCount();
        return out.str();
    };
    const char* offer = "i#=20102 b=0 b=0 i=100 i=200 i=10 i=5 t='' t='2014-03-06 10:00:00' in=1 in=3 i=0";
    const char* discount = "i#=20103 b=1 b=0 i=50 i=100 i=10 i=5 t='' t='2014-03-06 10:00:00' in=0 in=2 i=0";
    m.seeds = {
        answer(4116, 4, std::string("b=1 b*[h#=1 ") + offer + "][h#=2 " + discount + "]"),
        answer(4116, 6, "b=1 b=0 b=0 in=100"),
        answer(4116, 6, "b=1 b=1 b=6 in=50 h#=20103 h=1", "discount"),
        answer(4116, 6, "b=0 | b=3", "refused"),
    };
    return m;
}
} // namespace

const std::vector<AnswerModule>& answerModules() {
    static const std::vector<AnswerModule> modules = {
        farmModule(),  rouletteModule(), storageModule(), profilesModule(), friendsModule(),
        giftsModule(), chatModule(),     beastsModule(),  vipModule(),      goldMineModule(),
        eggsModule(),  rechargeModule(), tradeModule(),   groupBuyModule(),
    };
    return modules;
}

} // namespace testing_support
