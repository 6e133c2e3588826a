/*
 * Sends the duel and card-draw requests and applies their answers to the data managers and the
 * open screens. cmdHandle picks the handler by command and action. Each handler reads its fields
 * into locals first, asks cutShort whether the message was whole, and only then changes data, so a
 * broken answer leaves the old state standing. Requests that call busy rely on the matching answer
 * to end the indicator. The managers come from the hub and are checked for null before use.
 */
#include "GameFramework/GameClass/Modules/Military/PlayerPKNetModule.h"

#include <utility>
#include <vector>

#include "Engine/Log.h"
#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/DataManage/OwnPlayerID.h"
#include "GameFramework/GameClass/DataManage/TaskDataProvideModule.h"
#include "GameFramework/GameClass/GeneralClass/CCLocalizedString.h"
#include "GameFramework/GameClass/Modules/Lord/CLordDataManage.h"
#include "GameFramework/GameClass/Modules/Military/CPlayerKillDataManage.h"
#include "GameFramework/GameClass/Modules/Quest/CardsRewardDataManage.h"
#include "GameFramework/GameClass/Modules/Storage/CStorageDataManage.h"
#include "GameFramework/GameLayer/GameMainLayer/CardsRewardsLayer/CardsRewardsView.h"
#include "GameFramework/GameLayer/GameMainLayer/PlayerKillLayer/PlayerKillLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/CustomAlertLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/CustomIndicator.h"
#include "GameFramework/GameLayer/GeneralLayer/GeneralLayerManager.h"
#include "GameFramework/GameLayer/GeneralLayer/UILayerTag.h"

namespace {

PlayerPKNetModule* g_module = nullptr;

constexpr int kTicket = 26005;
constexpr int kHonour = 5320;
constexpr int kLordExp = 5303;
constexpr int kArenaZOrder = 2;
constexpr int kCardsZOrder = 10;
constexpr int kGoodsOfId = 5;
constexpr int kGoldMoney = 6;
// Wire sizes of the list entries.
constexpr int kOpponentBytes = 1 + 4 + 4 + 4 + 2;
// Seven bytes: the type byte, the goods id and the 16-bit count. Each of these sizes must equal
// what the matching reader lambda consumes, because the list reader uses it to judge whether
// another entry still fits.
constexpr int kPrizeBytes = 1 + 4 + 2;
constexpr int kEventBytes = 1 + 1 + 2;
constexpr int kCardBytes = 4 + 4;

void alert(const char* key) {
    CustomAlertLayer::GetsharedInstance()->MessageTitleType(
        CCLocalizedString::SharedIntance()->GetCCLocalizedString(key, ""), AlertTypeConfirm);
}

void busy() {
    CustomIndicator::sharedInstance()->StartRunningWithoutText();
}

void idle() {
    CustomIndicator::sharedInstance()->StopRunning();
}

// Gives null when the layer under the tag is of another class, as well as when there is none, so
// callers can treat null as "screen not open".
template <class Screen> Screen* openScreen(int tag) {
    return dynamic_cast<Screen*>(GeneralLayerManager::getInstance()->GetUILayerByTag(tag));
}

GeneralDataManage* hub() {
    return GeneralDataManage::GetIntance();
}

// Reads the n entries of a list whole (see NetModuleBase::readWholeList).
template <class ReadOne> bool readEntries(CommandMessage* message, int n, int bytes, ReadOne readOne) {
    return NetModuleBase::readWholeList(message, n, bytes, "PlayerPKNetModule", readOne);
}

// Whether an answer, read whole before anything of it is applied, was cut short (`listed` false: a list held fewer
// entries than it announced); logged when it was.
bool cutShort(const CommandMessage* message, bool listed = true) {
    // Both signs are needed: a list can stop early because the remaining bytes are too few for an
    // entry, without any read having failed and set the error flag.
    if (listed && !message->CheckError()) return false;
    engine::log("PlayerPKNetModule answer %d/%d cut short; not applied", message->Cmd(), message->Action());
    return true;
}

} // namespace

PlayerPKNetModule* PlayerPKNetModule::GetsharedInstance() {
    return sharedNetModule(g_module);
}

void PlayerPKNetModule::DestroyInstance() {
    destroyNetModule(g_module);
}

// The action alone is not enough to choose a handler, so command and action are matched together.
// A pair that matches no branch is logged and otherwise ignored.
void PlayerPKNetModule::cmdHandle(CommandMessage* message) {
    if (!message) return;
    engine::log("PlayerPKNetModule 指令类型 cmd =%0x", message->Cmd());
    const unsigned short cmd = message->Cmd();
    const unsigned short action = message->Action();
    if (cmd == kListCommand && action == 2) {
        STC_RequestPKListBack(message);
    } else if (cmd == kDuelCommand && action == 65) {
        STC_GET_PKBattle_Begin_Back(message);
    } else if (cmd == kDuelCommand && action == 67) {
        STC_RequestPKCDTime_Back(message);
    } else if (cmd == kCardsCommand && action == 80) {
        STC_BeginRewardsBack(message);
    } else if (cmd == kCardsCommand && action == 82) {
        STC_RequestRewardResuleBack(message);
    }
}

void PlayerPKNetModule::CTS_RequestPKList() {
    busy();
    sendCommand(kListCommand, 1, OwnPlayerTargetID());
}

void PlayerPKNetModule::CTS_SEND_PKBattle_Begin(int opponentId, int tickets) {
    busy();
    sendCommand(kDuelCommand, 64, OwnPlayerTargetID(), [&](CommandMessage& body) {
        body.WriteInt(opponentId);
        // The ticket count travels as 16 bits, so callers must keep it within the range of a
        // short.
        body.WriteShort(static_cast<short>(tickets));
    });
}

// Starts no indicator, and accordingly the handler of its answer does not stop one.
void PlayerPKNetModule::CTS_RequestPKCDTime() {
    sendCommand(kDuelCommand, 66, OwnPlayerTargetID());
}

void PlayerPKNetModule::CTS_RequestRewardResult() {
    busy();
    sendCommand(kCardsCommand, 81, OwnPlayerTargetID());
}

void PlayerPKNetModule::STC_RequestPKListBack(CommandMessage* message) {
    struct Opponent {
        int grade, playerId, wins, losses, level;
    };
    std::vector<Opponent> opponents;
    // The count is read as an argument, thus before the first entry. The reads in the lambda
    // follow the wire order, which differs from the constructor order of PlayerKillInfo used
    // further down.
    const bool listed = readEntries(message, message->ReadShort(), kOpponentBytes, [&] {
        Opponent o{};
        o.grade = message->ReadByte();
        o.playerId = message->ReadInt();
        o.wins = message->ReadInt();
        o.losses = message->ReadInt();
        o.level = message->ReadShort();
        opponents.push_back(o);
    });
    CPlayerKillDataManage* duels = hub()->GetPlayerKillDataManagePointer();
    if (!cutShort(message, listed) && duels) {
        // The old list is dropped only once the new one is known to be whole. An announced count
        // of 0 is a valid answer and leaves the list empty.
        duels->ClearPKList();
        for (const Opponent& o : opponents)
            duels->addPKListByInfo(new PlayerKillInfo(o.playerId, o.level, o.wins, o.losses, o.grade));
        // With the arena closed the data is still stored; only the redraw is left out.
        if (PlayerKillLayer* arena = openScreen<PlayerKillLayer>(kTagPlayerKillLayer)) {
            arena->loadPKList();
            arena->setUserPKInfo();
        }
    }
    // Reached on every path, also for a cut answer, since CTS_RequestPKList started the indicator.
    idle();
}

void PlayerPKNetModule::STC_GET_PKBattle_Begin_Back(CommandMessage* message) {
    // Stopped before anything is read, so that none of the early returns below can leave the
    // indicator running.
    idle();
    // Any first byte other than 1 is a refusal, and nothing after it is read.
    if (message->ReadByte() != 1) {
        alert("冷却时间未到,请等待!");
        return;
    }
    // The whole answer is read before anything is applied, so that one cut short changes nothing.
    struct Prize {
        int type, goodsId, count;
    };
    struct Event {
        int side, type, value;
    };
    const int battleResult = message->ReadByte();
    const int opponent = message->ReadInt();
    const int honours = message->ReadShort();
    const int exps = message->ReadShort();
    std::vector<Prize> prizes;
    const bool prized = readEntries(message, message->ReadShort(), kPrizeBytes, [&] {
        const int type = message->ReadByte();
        const int goodsId = message->ReadInt();
        const int count = message->ReadShort();
        prizes.push_back(Prize{type, goodsId, count});
    });
    std::vector<Event> events;
    // The events follow the prizes directly, so after a broken prize list the read position is
    // unreliable. The && then skips even the event count, and recorded becomes false, which makes
    // cutShort reject the answer.
    const bool recorded = prized && readEntries(message, message->ReadShort(), kEventBytes, [&] {
                              const int side = message->ReadByte();
                              const int type = message->ReadByte();
                              const int value = message->ReadShort();
                              events.push_back(Event{side, type, value});
                          });
    const int coolDown = message->ReadInt();
    CPlayerKillDataManage* duels = hub()->GetPlayerKillDataManagePointer();
    if (cutShort(message, recorded) || !duels) return;

    PKBattleResult* result = duels->getBattleResult();
    // Cleared before the new events go in, because their numbers restart at 0 and should equal
    // their positions in the list.
    result->ClearBattleRecord();
    result->SetBattleResult(battleResult);
    result->SetTargetPlayer(opponent);
    if (PlayerKillInfo* own = duels->getLordPKInfo()) {
        if (battleResult == 0)
            ++own->wins;
        else
            ++own->losses;
    }
    if (CLordDataManage* lord = hub()->GetLordDataManagePointer()) {
        // Honour and experience are gains added to the lord's present values; the result object
        // keeps the same two figures for this duel alone.
        lord->SetPlayerProperty(OperateType_Add, kHonour, honours);
        lord->SetPlayerProperty(OperateType_Add, kLordExp, exps);
    }
    result->SetHonors(honours);
    result->SetExps(exps);
    for (const Prize& prize : prizes)
        result->SetWinGoodID(prize.type, prize.goodsId, prize.count);
    // The sequence number is not on the wire; it is the position in the answer, so three events
    // are numbered 0, 1 and 2.
    for (std::size_t i = 0; i < events.size(); ++i)
        result->AddNewBattleResult(events[i].side, static_cast<int>(i), events[i].type, events[i].value);
    duels->setPKCD(coolDown);

    // The result is complete before the arena is touched, so startPK runs with the new duel
    // already stored. An arena that is already open is reused rather than stacked a second time.
    PlayerKillLayer* arena = openScreen<PlayerKillLayer>(kTagPlayerKillLayer);
    if (!arena) {
        arena = PlayerKillLayer::create();
        if (!arena) return;
        GeneralLayerManager::getInstance()->AddLayerOnTop(arena, kArenaZOrder, kTagPlayerKillLayer);
    }
    arena->clearBattleResult();
    arena->startPK();
    if (CStorageDataManage* storage = hub()->GetPlayStorageDataPointer()) storage->UseGood(kTicket, 1);
    arena->setTicketCount();
}

void PlayerPKNetModule::STC_RequestPKCDTime_Back(CommandMessage* message) {
    const int coolDown = message->ReadInt();
    if (cutShort(message)) return;
    if (CPlayerKillDataManage* duels = hub()->GetPlayerKillDataManagePointer()) duels->setPKCD(coolDown);
}

void PlayerPKNetModule::STC_BeginRewardsBack(CommandMessage* message) {
    const int gold = message->ReadShort();
    // This 16-bit field is not used but must be consumed, or the draw count would be taken from
    // the wrong place.
    message->ReadShort();
    const int draws = message->ReadShort();
    std::vector<std::pair<int, int>> offer;
    const bool listed = readEntries(message, message->ReadShort(), kCardBytes, [&] {
        const int goodsId = message->ReadInt();
        offer.emplace_back(goodsId, message->ReadInt());
    });
    CardsRewardDataManage* cards = hub()->GetCardsRewardDateManage();
    if (!cutShort(message, listed) && cards) {
        // The previous offer is removed first, so its cards do not mix with the new ones.
        cards->ClearData();
        cards->SetopenCardsGold(gold);
        cards->SetRemainOpenNum(draws);
        for (const auto& [goodsId, value] : offer) {
            engine::log("nGoodsId = %d", goodsId);
            cards->addCardsRewardInfo(goodsId);
            cards->addCardsRewardListInfo(goodsId, value);
        }
        if (!openScreen<CardsRewardsView>(kTagCardsRewardsView)) {
            if (CardsRewardsView* view = CardsRewardsView::create())
                GeneralLayerManager::getInstance()->AddLayerOnTop(view, kCardsZOrder, kTagCardsRewardsView);
        }
    }
    idle();
}

void PlayerPKNetModule::STC_RequestRewardResuleBack(CommandMessage* message) {
    const int result = message->ReadByte();
    // The prize fields are read for result 1 only; the other results are judged by this byte
    // alone.
    if (result == 1) {
        const int type = message->ReadInt();
        const int goodsId = message->ReadInt();
        const int count = message->ReadInt();
        const int spent = message->ReadInt();
        const int nextGold = message->ReadInt();
        const int remaining = message->ReadShort();
        CardsRewardDataManage* cards = hub()->GetCardsRewardDateManage();
        if (!cutShort(message) && cards) {
            cards->SetGoodsType(type);
            cards->SetGoodsId(goodsId);
            cards->SetGoodsNum(count);
            cards->SetopenCardsGold(nextGold);
            cards->SetRemainOpenNum(remaining);
            TaskDataProvideModule* task = hub()->GetTaskDataProvideModulePointer();
            if (task) {
                // Type 5 books the prize under its goods id, other types under the type itself:
                // type 6 with count 100 becomes HandlePrize(6, 100).
                if (type == kGoodsOfId)
                    task->HandlePrize(goodsId, 1);
                else
                    task->HandlePrize(type, count);
            }
            cards->ClearCardsData(type, goodsId);
            if (task) task->UseMoney(kGoldMoney, spent);
            if (CardsRewardsView* view = openScreen<CardsRewardsView>(kTagCardsRewardsView)) view->Refresh();
            // The view stops the indicator when the card has turned.
            return;
        }
    }
    // Reached when the draw was refused, and also when a result 1 was cut short or had no card
    // manager. The latter two end without an alert.
    idle();
    if (result == 2)
        alert("抽奖次数不足.");
    else if (result == 3)
        alert("当前没有举行活动.");
}
