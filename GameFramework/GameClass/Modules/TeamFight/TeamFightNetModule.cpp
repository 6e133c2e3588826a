/*
 * Sends the deployment and the medal shop's requests and applies what the server answers. The
 * requests start the busy indicator, and cmdHandle gives each known action to its STC handler. The
 * handlers with lists read them into local vectors, ask cutShort whether the answer was complete,
 * and only then change the military manager, the prizes or the shop offer. The deployment and the
 * offer live in TeamFightDataModule, and the delegate is told after an offer is stored or a
 * purchase is booked.
 */
#include "GameFramework/GameClass/Modules/TeamFight/TeamFightNetModule.h"

#include <climits>
#include <utility>
#include <vector>

#include "Engine/Log.h"
#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/DataManage/OwnPlayerID.h"
#include "GameFramework/GameClass/DataManage/TaskDataProvideModule.h"
#include "GameFramework/GameClass/GeneralClass/CCLocalizedString.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineTexts.h"
#include "GameFramework/GameClass/Modules/Military/CCMilitaryAffairsManager.h"
#include "GameFramework/GameClass/Modules/Storage/CStorageDataManage.h"
#include "GameFramework/GameClass/Modules/TeamFight/CCreateTeamControl.h"
#include "GameFramework/GameClass/Modules/TeamFight/TeamFightDataModule.h"
#include "GameFramework/GameClass/Modules/TeamFight/TeamFightHelpers.h"
#include "GameFramework/GameClass/Modules/TeamFight/TeamFightModule.h"
#include "GameFramework/GameClass/Modules/TeamFight/TeamFightPointRewardShopLayerDelegate.h"
#include "GameFramework/GameLayer/GeneralLayer/CustomAlertLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/CustomIndicator.h"

namespace {

TeamFightNetModule* g_module = nullptr;

constexpr int kFirstClass = 5102;
constexpr int kRows = 5;
// The sizes of one list entry on the wire: two 32-bit fields for troops and prizes, four for an
// offer. They must match the reads in the loops, since entriesOf checks an announced count against
// them.
constexpr int kEntryBytes = 8;
constexpr int kOfferBytes = 16;
constexpr int kSilver = 5005;
constexpr int kLordExperience = 5303;
constexpr int kMedals = 5323;
constexpr int kEquipmentKind = 4;

void busy() {
    CustomIndicator::sharedInstance()->StartRunningWithoutText();
}
void idle() {
    CustomIndicator::sharedInstance()->StopRunning();
}

void alert(const char* key, const char* comment) {
    CustomAlertLayer::GetsharedInstance()->MessageTitleType(
        CCLocalizedString::SharedIntance()->GetCCLocalizedString(key, comment), AlertTypeConfirm);
}

// Troops and medals are taken away by adding a negative amount; INT_MIN has no positive
// counterpart and becomes INT_MAX.
int negated(int value) {
    return value == INT_MIN ? INT_MAX : -value;
}

bool isEquipment(int id) {
    int kind = 0;
    return SplitGoodID(id, kind) && kind == kEquipmentKind;
}

// How many entries of `bytes` each a list announcing `announced` holds: -1 when the bytes left cannot hold them all
// (logged) or what came before was cut.
int entriesOf(CommandMessage& message, int announced, int bytes) {
    return NetModuleBase::entriesWithin(&message, announced, bytes, "TeamFightNetModule");
}

// Whether an answer read whole before any of it is applied was cut short (`listed` false: a list held fewer entries
// than it announced); logged when it was.
bool cutShort(const CommandMessage& message, bool listed) {
    // Two tests are needed: `listed` covers a count too large for the bytes left, CheckError a
    // single field read past the end.
    if (listed && !message.CheckError()) return false;
    engine::log("TeamFightNetModule: answer %u/%u cut short; nothing is applied\n",
                static_cast<unsigned>(message.Cmd()), static_cast<unsigned>(message.Action()));
    return true;
}

// One troop list {i16 n; n × {i32 row, i32 count}} read whole into (arms class, count) pairs; an entry of a row
// other than 0 to 4 is skipped (logged). False when the list is cut short.
bool readTroops(CommandMessage& message, std::vector<std::pair<int, int>>& into) {
    // A result of -1 skips the loop and makes the function return false, while an empty list gives
    // 0 and counts as whole.
    const int entries = entriesOf(message, message.ReadShort(), kEntryBytes);
    for (int i = 0; i < entries; ++i) {
        // Both fields are read before the row is tested, so a skipped entry still leaves the
        // message at the start of the next one.
        const int row = message.ReadInt();
        const int count = message.ReadInt();
        if (row < 0 || row >= kRows) {
            engine::log("TeamFightNetModule: troop row %d skipped\n", row);
            continue;
        }
        // Row 2 becomes arms class 5104.
        into.emplace_back(kFirstClass + row, count);
    }
    return entries >= 0;
}

CCMilitaryAffairsManager* troops() {
    return GeneralDataManage::GetIntance()->GetMilitaryDataPointer();
}
TaskDataProvideModule* prizes() {
    return GeneralDataManage::GetIntance()->GetTaskDataProvideModulePointer();
}

void comeHome(int armsClass, int count) {
    if (CCMilitaryAffairsManager* store = troops())
        store->AddArmsPower(armsClass, count, ArmsType_Home, OperateType_Add);
}

} // namespace

TeamFightNetModule* TeamFightNetModule::GetsharedInstance() {
    // Noted before sharedNetModule gets the pointer, because afterwards it no longer tells whether
    // init still has to run.
    const bool made = g_module != nullptr;
    TeamFightNetModule* module = sharedNetModule(g_module);
    if (!made) module->init();
    return module;
}

TeamFightNetModule* TeamFightNetModule::GetsharedInstanceIfMade() {
    return g_module;
}

void TeamFightNetModule::DestroyInstance() {
    destroyNetModule(g_module);
}

void TeamFightNetModule::init() {
    m_data = TeamFightDataModule::GetsharedInstance();
}

// ---- requests ----

void TeamFightNetModule::CTS_ReadyToFight() {
    busy();
    const std::vector<Single>& list = TeamFightDataModule::GetsharedInstance()->GetDeployArmy();
    sendCommand(kCommand, 3, OwnPlayerTargetID(), [&list](CommandMessage& m) {
        // The same layout that readTroops expects in the answers: a 16-bit count, then row and
        // count for each entry.
        m.WriteShort(static_cast<short>(list.size()));
        for (const Single& entry : list) {
            m.WriteInt(entry.id);
            m.WriteInt(entry.count);
        }
    });
}

void TeamFightNetModule::CTS_RequestFightPointRewardList() {
    busy();
    sendCommand(kCommand, 9, OwnPlayerTargetID());
}

void TeamFightNetModule::CTS_FightPointReward(int id) {
    busy();
    sendCommand(kCommand, 11, OwnPlayerTargetID(), [id](CommandMessage& m) { m.WriteInt(id); });
}

// ---- answers ----

void TeamFightNetModule::cmdHandle(CommandMessage* message) {
    // Fetched anew for each command, since TeamFightDataModule::DestroyInstance may have deleted
    // the object that init stored.
    m_data = TeamFightDataModule::GetsharedInstance();
    if (!message || message->Cmd() != kCommand) return;
    CommandMessage& m = *message;
    switch (m.Action()) {
    case 4:
        STC_ReadyToFightBack(m);
        break;
    case 6:
        STC_PlayerQuitFightBack(m);
        break;
    case 8:
        STC_FightDataResultBack(m);
        break;
    case 10:
        STC_RequestFightPointRewardListBack(m);
        break;
    case 12:
        STC_FightPointRewardBack(m);
        break;
    default:
        break;
    }
}

void TeamFightNetModule::STC_ReadyToFightBack(CommandMessage& m) {
    const int result = m.ReadUByte();
    if (result != 1) {
        idle();
        // The reason byte is read only for a refusal. Reasons 1 and 2 have a text of their own;
        // for another reason just the indicator stops.
        const int reason = m.ReadUByte();
        if (m.CheckError()) return;
        const char* comment = "准备团战的消息返回 ---- 团战出错! 提示";
        if (reason == 1) alert("兵力不足,请重新配置兵力!", comment);
        if (reason == 2) alert("为达到最大统兵的30%,请重新配置兵力!", comment);
        return;
    }
    std::vector<std::pair<int, int>> sent;
    if (cutShort(m, readTroops(m, sent))) {
        // No team request follows to end the wait.
        idle();
        return;
    }
    // The indicator keeps running on this path, as the team request sent at the end continues the
    // wait.
    if (CCMilitaryAffairsManager* store = troops()) {
        for (const auto& [armsClass, count] : sent) {
            // The troops sent leave home first, then the wall is held to what remains there. With
            // 100 at home, 80 on the wall and 50 sent, home falls to 50 and the wall is set to 50;
            // with 30 on the wall it would stay at 30.
            store->AddArmsPower(armsClass, negated(count), ArmsType_Home, OperateType_Add);
            const int home = store->GetArmsCountByClass(armsClass, ArmsType_Home);
            if (store->GetArmsCountByClass(armsClass, ArmsType_Wall) > home)
                store->AddArmsPower(armsClass, home, ArmsType_Wall, OperateType_Set);
        }
    }
    TeamFightModule::GetsharedInstance()->GetCreateTeamControl()->SendTeamMessage();
}

void TeamFightNetModule::STC_PlayerQuitFightBack(CommandMessage& m) {
    std::vector<std::pair<int, int>> home;
    // A push that no request here waits for, so the indicator is left alone.
    if (cutShort(m, readTroops(m, home))) return;
    for (const auto& [armsClass, count] : home)
        comeHome(armsClass, count);
}

void TeamFightNetModule::STC_FightDataResultBack(CommandMessage& m) {
    if (m.ReadUByte() != 1) return;
    std::vector<std::pair<int, int>> home;
    const bool troopsWhole = readTroops(m, home);
    std::vector<std::pair<int, int>> granted;
    // After a cut troop list the position in the message is no longer reliable, so the prize count
    // is not read; -1 makes cutShort below reject the whole answer. This count has 32 bits, unlike
    // the 16 of the troop list.
    const int prizeCount = troopsWhole ? entriesOf(m, m.ReadInt(), kEntryBytes) : -1;
    for (int i = 0; i < prizeCount; ++i) {
        // The id is read in a statement of its own because C++ does not fix the order in which
        // arguments are evaluated; two reads within one call could swap id and count.
        const int id = m.ReadInt();
        granted.emplace_back(id, m.ReadInt());
    }
    if (cutShort(m, prizeCount >= 0)) return;
    // From here on the answer is known to be whole, so troops and prizes are applied together or
    // not at all.
    for (const auto& [armsClass, count] : home)
        comeHome(armsClass, count);
    if (TaskDataProvideModule* wallet = prizes()) {
        // Equipment is tested first and hands over its id, not the count. Silver, lord experience
        // and medals are translated into the small prize numbers: {5005, 300} becomes
        // HandlePrize(0, 300) and {5323, 20} becomes HandlePrize(9, 20). Other ids go through
        // unchanged.
        for (const auto& [id, count] : granted) {
            if (isEquipment(id))
                wallet->HandlePrize(4, id);
            else if (id == kSilver)
                wallet->HandlePrize(0, count);
            else if (id == kLordExperience)
                wallet->HandlePrize(2, count);
            else if (id == kMedals)
                wallet->HandlePrize(9, count);
            else
                wallet->HandlePrize(id, count);
        }
    }
    alert("战斗结束! 可以在邮件中查看战斗详情!", "团战战斗的消息返回 ----  提示");
}

void TeamFightNetModule::STC_RequestFightPointRewardListBack(CommandMessage& m) {
    struct Offer {
        int id, goods, count, price;
    };
    std::vector<Offer> offer;
    const int entries = entriesOf(m, m.ReadShort(), kOfferBytes);
    for (int i = 0; i < entries; ++i) {
        Offer entry{};
        entry.id = m.ReadInt();
        entry.goods = m.ReadInt();
        entry.count = m.ReadInt();
        entry.price = m.ReadInt();
        offer.push_back(entry);
    }
    if (!cutShort(m, entries >= 0)) {
        // The old offer must go first, because AddTeamFightPointReward keeps the entry already
        // stored under an id and would ignore a new price. An empty list therefore empties the
        // shop, and of two entries with the same id in one answer the first counts.
        m_data->ClearRewardMap();
        for (const Offer& entry : offer)
            m_data->AddTeamFightPointReward(entry.id, entry.goods, entry.count, entry.price);
        // Told only after the map is filled, so the delegate can read the new offer at once.
        if (m_delegate) m_delegate->loadPointRewardListSuccess();
    }
    // Reached by whole and cut answers alike, so the wait ends either way.
    idle();
}

void TeamFightNetModule::STC_FightPointRewardBack(CommandMessage& m) {
    // Stopped before anything is read, so that no return below leaves the indicator running.
    idle();
    const int result = m.ReadUByte();
    if (result != 1) {
        alert("勋章不足.", "战场勋章的消息返回 ---- 团战出错! 提示");
        return;
    }
    const int goods = m.ReadInt();
    const int count = m.ReadInt();
    const int price = m.ReadInt();
    // One test after the three reads is enough, as nothing has been granted or charged yet.
    if (m.CheckError()) {
        engine::log("TeamFightNetModule: purchase answer cut short\n");
        return;
    }
    TaskDataProvideModule* wallet = prizes();
    if (!wallet) return;
    // Equipment goes through HandlePiecePrizes, which takes the number of pieces along with the
    // id; other goods need just id and count.
    if (isEquipment(goods)) {
        wallet->HandlePiecePrizes(4, goods, count);
    } else {
        wallet->HandlePrize(goods, count);
    }
    // The price is paid as a negative medal prize, under the same number 9 that grants medals
    // after a fight: a price of 30 becomes HandlePrize(9, -30). It comes before updatePoint, so
    // the delegate is called once the charge has been made.
    wallet->HandlePrize(9, negated(price));
    if (m_delegate) m_delegate->updatePoint();
}
