/*
 * Sends the player's ruin requests and applies the answers to the ruin store, the home troops, the
 * prizes and the screens. Status blocks arrive both alone and at the end of a battle result, so
 * both handlers share readStatus, which only parses, and applyStatus, which only stores and
 * notifies. Keeping the two apart lets the battle handler reject a cut body before it grants
 * anything. The battle report is a text inside that body, parsed into the store first and then
 * shown from there.
 */
#include "GameFramework/GameClass/Modules/WorldMap/RuinNetModule.h"

#include <climits>
#include <optional>
#include <utility>
#include <vector>

#include "Engine/Log.h"
#include "Engine/NotificationCenter.h"
#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/DataManage/OwnPlayerID.h"
#include "GameFramework/GameClass/DataManage/TaskDataProvideModule.h"
#include "GameFramework/GameClass/GamePlayer/ModuleManager.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineTexts.h"
#include "GameFramework/GameClass/Modules/Military/CCMilitaryAffairsManager.h"
#include "GameFramework/GameClass/Modules/Storage/CStorageModule.h"
#include "GameFramework/GameClass/Modules/WorldMap/RuinDataManage.h"
#include "GameFramework/GameClass/Modules/WorldMap/RuinReading.h"
#include "GameFramework/GameLayer/GameMainLayer/BackPackLayer/BackPackLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/WorldMainLayer/RuinBattleView.h"
#include "GameFramework/GameLayer/GameMainLayer/WorldMainLayer/WorldMapRightRuinView.h"
#include "GameFramework/GameLayer/GeneralLayer/GeneralLayerManager.h"
#include "GameFramework/GameLayer/GeneralLayer/UILayerTag.h"

namespace {

RuinNetModule* g_module = nullptr;

// Goods id and count, both i32; the smallest size against which the prize count is checked.
constexpr int kPrizeBytes = 4 + 4;
// One deployment entry: class and count taken from home, then class and count placed in the ruin.
// Three entries need 48 bytes.
constexpr int kDeploymentBytes = 4 * 4;
constexpr int kReportZOrder = 10;
constexpr const char* kModule = "RuinNetModule";

const char kTakenAlert[] = "该遗迹已经被他人攻陷";

TaskDataProvideModule* prizes() {
    return GeneralDataManage::GetIntance()->GetTaskDataProvideModulePointer();
}

CCMilitaryAffairsManager* troops() {
    return GeneralDataManage::GetIntance()->GetMilitaryDataPointer();
}

// Reads the next piece as a whole number into `value`; false (value untouched) when the pieces have run out.
struct PieceReader {
    // Held by reference, so the vector of pieces must outlive the reader.
    const std::vector<std::string>& pieces;
    std::size_t next = 0;
    bool read(int& value) {
        if (next >= pieces.size()) return false;
        // `next` moves on only when a piece is consumed, so once the pieces have run out each
        // further read fails as well.
        value = StringToInteger(pieces[next++]);
        return true;
    }
};

// Clamps to 0 to `most`, so a number from the battle text can bound an array loop: with most 5, 7
// gives 5 and -1 gives 0.
int heldTo(int value, int most) {
    return value < 0 ? 0 : value > most ? most : value;
}

// The player's ruin status as one block carries it.
struct PlayerStatus {
    int attacks = 0;
    int coolDown = 0;
    bool holds = false;
    RuinPos pos;
    std::vector<Single> army;
};

// The status block of actions 2 and 6: attacks, cool-down, the held-ruin flag and, when it is 1, the ruin and its
// army. False (logged) when the block is cut short or its army count cannot fit in the bytes left.
bool readStatus(CommandMessage* message, PlayerStatus& status) {
    status.attacks = message->ReadInt();
    status.coolDown = message->ReadInt();
    // Only the value 1 means that a ruin and its army follow; any other value ends the block here.
    status.holds = message->ReadByte() == 1;
    bool whole = true;
    if (status.holds) {
        status.pos.ruinKey = message->ReadInt();
        status.pos.ruinID = message->ReadInt();
        status.pos.x = message->ReadInt();
        status.pos.y = message->ReadInt();
        std::optional<std::vector<Single>> army = ruinreading::readPairs(message, kModule);
        // An absent result is a cut or impossible army list, while an empty list is a valid army
        // of none, so the two must not be merged.
        whole = army.has_value();
        if (whole) status.army = std::move(*army);
    }
    // The error check also covers whatever the caller read from the same message before this
    // block.
    if (whole && !message->CheckError()) return true;
    engine::log("RuinNetModule: %d/%d status cut short; nothing changes\n", RuinNetModule::kCommand, message->Action());
    return false;
}

// Attacks and cool-down always; the ruin and its army only from a status that says a ruin is held. Then the
// notification.
void applyStatus(const PlayerStatus& status) {
    RuinDataManage* store = RuinDataManage::GetSharedInstatnce();
    store->SetAttackCount(status.attacks);
    store->SetCoolDown(status.coolDown);
    // A status without a ruin carries no position or army, so `status` holds only defaults then;
    // storing them would wipe the previous values.
    if (status.holds) {
        store->SetSingleArmy(status.army);
        store->SetRuinPos(status.pos);
    }
    // Posted last, so listeners that read the store see the new values.
    engine::NotificationCenter::shared()->postNotification("REQURST_PLAYER_RUIN_STATUS_BACK");
}

} // namespace

RuinNetModule* RuinNetModule::GetSharedInstance() {
    return sharedNetModule(g_module);
}

void RuinNetModule::DestroyInstance() {
    destroyNetModule(g_module);
}

// ---- requests ----

void RuinNetModule::CTS_RequestPlayerStatus() {
    ruinreading::startBusy();
    sendCommand(kCommand, 1, OwnPlayerTargetID());
}

void RuinNetModule::CTS_PlayerRetreat() {
    ruinreading::startBusy();
    sendCommand(kCommand, 12, OwnPlayerTargetID());
}

void RuinNetModule::CTS_AddAttackTimes() {
    ruinreading::startBusy();
    sendCommand(kCommand, 15, OwnPlayerTargetID());
}

// ---- answers ----

void RuinNetModule::cmdHandle(CommandMessage* message) {
    if (message->Cmd() != kCommand) return;
    switch (message->Action()) {
    case 2:
        STC_RequestPlayerStatusback(message);
        break;
    case 6:
        STC_PlayBattleResultBack(message);
        break;
    case 11:
        STC_PlayerDefenceBack(message);
        break;
    case 13:
        STC_PlayerRetreatBack(message);
        break;
    case 16:
        STC_AddAttackCount(message);
        break;
    default:
        break;
    }
}

void RuinNetModule::STC_RequestPlayerStatusback(CommandMessage* message) {
    ruinreading::stopBusy();
    PlayerStatus status;
    if (!readStatus(message, status)) return;
    applyStatus(status);
}

void RuinNetModule::STC_PlayBattleResultBack(CommandMessage* message) {
    ruinreading::stopBusy();
    // Read whole before anything is granted: prizes, returning troops, the battle text and the status.
    std::vector<Single> prizes;
    // A negative count skips the loop and every later step that depends on it, and is turned away
    // at the common check below.
    const int prizeCount = entriesWithin(message, message->ReadShort(), kPrizeBytes, kModule);
    for (int i = 0; i < prizeCount; ++i) {
        // The id is read in its own statement because C++ does not fix the order in which
        // arguments are evaluated; two reads in one call could swap id and count.
        const int goods = message->ReadInt();
        prizes.emplace_back(goods, message->ReadInt());
    }
    // Starts as an empty list, not as no value: a battle without returning troops is valid, and
    // only a failed readPairs leaves it without a value.
    std::optional<std::vector<Single>> returning = std::vector<Single>();
    if (prizeCount >= 0 && message->ReadByte() == 1) returning = ruinreading::readPairs(message, kModule);
    const std::string text = message->ReadString();
    PlayerStatus status;
    // The order matters twice: the status block is the last part of the body, and the
    // short-circuit keeps it from being read after a bad prize or troop list.
    if (prizeCount < 0 || !returning || !readStatus(message, status)) {
        engine::log("RuinNetModule: 4126/6 cut short; nothing is granted\n");
        return;
    }
    for (const Single& prize : prizes)
        AddGoods(prize.id, prize.count);
    ruinreading::addArmsHome(*returning, false);
    engine::log("%s", text.c_str());
    // Must precede the report, which is built from the stored result and not from the text.
    SetBattleReuslt(text);
    if (RuinBattleView* report =
            RuinBattleView::createWithRuinBattleResult(RuinDataManage::GetSharedInstatnce()->GetRuinBattleResult()))
        GeneralLayerManager::getInstance()->AddLayerOnTop(report, kReportZOrder, -1);
    applyStatus(status);
}

void RuinNetModule::STC_PlayerDefenceBack(CommandMessage* message) {
    ruinreading::stopBusy();
    // Any value but 0 means the ruin was lost to someone else; no deployment is read and the
    // stored army stays.
    if (message->ReadByte() != 0) {
        ruinreading::alert(kTakenAlert);
        return;
    }
    const int count = entriesWithin(message, message->ReadShort(), kDeploymentBytes, kModule);
    if (count < 0) return; // nothing is placed, the stored army stays
    std::vector<Single> taken, placed;
    for (int i = 0; i < count; ++i) {
        // As with the prizes, each class is read ahead of its count in a separate statement to
        // keep the wire order.
        const int takenClass = message->ReadInt();
        taken.emplace_back(takenClass, message->ReadInt());
        const int placedClass = message->ReadInt();
        placed.emplace_back(placedClass, message->ReadInt());
    }
    // Runs after all entries are read. Only the taken list lowers the home troops; the placed list
    // does not touch them.
    if (CCMilitaryAffairsManager* store = troops())
        for (const Single& pair : taken)
            store->SendArmsFromHome(pair.id, pair.count);
    // The placed list replaces the stored army, it is not added to it.
    RuinDataManage::GetSharedInstatnce()->SetSingleArmy(placed);
    ruinreading::alert("遗迹兵力部署完成");
}

void RuinNetModule::STC_PlayerRetreatBack(CommandMessage* message) {
    ruinreading::stopBusy();
    if (message->ReadByte() != 0) {
        ruinreading::alert(kTakenAlert);
        return;
    }
    const std::optional<std::vector<Single>> home = ruinreading::readPairs(message, kModule);
    if (!home) return; // no troops are booked home, and no word that they came
    // Booked home before the alert, so the message is shown only once the troops are counted.
    ruinreading::addArmsHome(*home, false);
    ruinreading::alert("军队已经返回了城堡");
}

void RuinNetModule::STC_AddAttackCount(CommandMessage* message) {
    ruinreading::stopBusy();
    const int result = message->ReadByte();
    // Result 9 means the item is lacking and has its own alert; any other value but 0 ends without
    // a message, and nothing is counted or consumed.
    if (result == 9) {
        ruinreading::alert("道具不足");
        return;
    }
    if (result != 0) return;
    RuinDataManage* store = RuinDataManage::GetSharedInstatnce();
    // Stops at INT_MAX, because adding 1 there would overflow a signed int, which is undefined
    // behaviour.
    const int attacks = store->GetAttackCount() == INT_MAX ? INT_MAX : store->GetAttackCount() + 1;
    store->SetAttackCount(attacks);
    WorldMapRightRuinView::GetSharedInstance()->setAttackTimes(attacks);
    // The item leaves the local storage only after the server has confirmed the purchase, not when
    // the request is sent.
    if (CStorageModule* storage = ModuleManager::GetInstance()->GetStorageModule())
        storage->ComsumeGoods(kExtraAttackItem, 1);
    // The flag is read when the answer arrives and is not reset here, so the caller has to set it
    // for each purchase, whether from the backpack or from the panel.
    if (isUsingInBag) {
        // A backpack closed in the meantime, or another layer under that tag, gives null, and then
        // nothing is refreshed.
        if (auto* bag =
                dynamic_cast<BackPackLayer*>(GeneralLayerManager::getInstance()->GetUILayerByTag(kTagBackPackLayer)))
            bag->UseGoodsSuc();
    } else {
        WorldMapRightRuinView::GetSharedInstance()->externAddThisView();
    }
}

// ---- battle text and prizes ----

void RuinNetModule::SetBattleReuslt(const std::string& text) {
    const std::vector<std::string> pieces = SplitString(text, ',');
    if (pieces.empty()) return;
    RuinBattleResult parsed;
    PieceReader in{pieces};
    // Results of read are ignored on purpose of the format: a missing piece leaves its field at
    // the starting 0, so a short text still gives a usable record.
    in.read(parsed.enemyType);
    in.read(parsed.enemyID);
    in.read(parsed.result);
    in.read(parsed.armsShown);
    parsed.armsShown = heldTo(parsed.armsShown, RuinBattleResult::kClasses);
    // Five values for each of 5 classes on 2 sides make 50 pieces after the first 4. Side 1, class
    // 2 starts at piece 4 + (1 * 5 + 2) * 5 = 39, and relicNum is piece 54, counting from 0.
    for (int side = 0; side < RuinBattleResult::kSides; ++side)
        for (int c = 0; c < RuinBattleResult::kClasses; ++c) {
            in.read(parsed.reserved[side][c]);
            in.read(parsed.armsLevel[side][c]);
            in.read(parsed.armsCount[side][c]);
            in.read(parsed.armsLoss[side][c]);
            in.read(parsed.armsRecover[side][c]);
        }
    in.read(parsed.relicNum);
    // Must come before the loop, which uses relicNum as its bound: a text that announces 8 relics
    // fills 5 entries and the rest are ignored.
    parsed.relicNum = heldTo(parsed.relicNum, RuinBattleResult::kMaxRelics);
    for (int k = 0; k < parsed.relicNum; ++k) {
        in.read(parsed.relicID[k]);
        in.read(parsed.relicCount[k]);
    }
    RuinDataManage::GetSharedInstatnce()->SetRuinBattleResult(parsed);
}

void RuinNetModule::AddGoods(int goodsID, int count) {
    TaskDataProvideModule* grant = prizes();
    if (!grant) return;
    int kind = 0;
    SplitGoodID(goodsID, kind);
    // Tested before the single ids, so goods of these kinds never reach the switch below.
    if (kind == 4 || kind == 14 || kind == 15) {
        grant->HandlePiecePrizes(kind, goodsID, count);
        return;
    }
    // The first argument of HandlePrize is a small prize kind for the four listed ids and the
    // goods id itself for the others: 100 of 5303 become HandlePrize(2, 100).
    switch (goodsID) {
    case 5005:
        grant->HandlePrize(0, count);
        break;
    case 5303:
        grant->HandlePrize(2, count);
        break;
    case 5322:
        grant->HandlePrize(8, count);
        break;
    case 5323:
        grant->HandlePrize(9, count);
        break;
    default:
        engine::log("to package : obj.id = %d  ----  obj.count:%d\n", goodsID, count);
        grant->HandlePrize(goodsID, count);
        break;
    }
}
