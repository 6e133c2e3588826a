/*
 * Turns climb requests into commands, and the server's answers into changes of the stored
 * challenge, the player's troops, the rewards and the open screens. A request takes its body from
 * the data instance its argument picks. For an incoming command cmdHandle first records the group
 * in m_skyCity, and the handlers choose instance and screens by that field. The handlers that
 * store anything read into locals, check the message, write the data and only then refresh the
 * views. A pushed win on the top floor makes this code send a give-up by itself, whose answer
 * empties the stored results.
 */
#include "GameFramework/GameClass/Modules/Challenge/ChallengeNetModule.h"

#include <climits>
#include <string>
#include <vector>

#include "Engine/Log.h"
#include "Framework/NetworkFramework/SocketConn/ViewShowRefreshDelegate.h"
#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/DataManage/LocalDataManage.h"
#include "GameFramework/GameClass/DataManage/OwnPlayerID.h"
#include "GameFramework/GameClass/DataManage/TaskDataProvideModule.h"
#include "GameFramework/GameClass/GeneralClass/CCLocalizedString.h"
#include "GameFramework/GameClass/Modules/Challenge/ChallengeDataModule.h"
#include "GameFramework/GameClass/Modules/Military/CCMilitaryAffairsManager.h"
#include "GameFramework/GameLayer/GameMainLayer/BarracksLayer/BarracksLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/ChallengeView/ChallengeActionLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/ChallengeView/ChallengeBeginLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/ChallengeView/SkyCityActionView.h"
#include "GameFramework/GameLayer/GameMainLayer/ChallengeView/SkyCityView.h"
#include "GameFramework/GameLayer/GeneralLayer/CustomAlertLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/CustomIndicator.h"
#include "GameFramework/GameLayer/GeneralLayer/GeneralLayerManager.h"
#include "GameFramework/GameLayer/GeneralLayer/UILayerTag.h"
#include "Platform/Android/GoogleAchievements.h"

namespace {
ChallengeNetModule* g_module = nullptr;

// Each answer has the number of its request plus one: 1 is answered by 2, 11 by 12. Action 10 has
// no request, because the server pushes it after a battle.
constexpr unsigned short kEnter = 1;
constexpr unsigned short kEnterBack = 2;
constexpr unsigned short kAuto = 3;
constexpr unsigned short kAutoBack = 4;
constexpr unsigned short kGiveUp = 5;
constexpr unsigned short kGiveUpBack = 6;
constexpr unsigned short kBegin = 7;
constexpr unsigned short kBeginBack = 8;
constexpr unsigned short kResultPush = 10;
constexpr unsigned short kChooseLevel = 11;
constexpr unsigned short kChooseLevelBack = 12;

constexpr int kClasses = 5;
// Class of position 0; position i stands for kFirstClass + i, so the last of the five is 5106.
constexpr int kFirstClass = 5102;
// This id, the next one and the inclusive equipment range are the rewards that applyReward
// translates; other ids pass through unchanged.
constexpr int kSilver = 5005;
constexpr int kLordExperience = 5303;
constexpr int kFirstEquipment = 6000;
constexpr int kLastEquipment = 9999;
constexpr int kScreenZ = 2;
// Bytes of a report of the enter answer without its rewards: floor, result, 5 + 5 troop values, reward count.
constexpr int kReportBytes = 2 + 1 + kClasses * 4 * 2 + 2;
// An i32 id and an i32 amount. A report without rewards takes 2 + 1 + 40 + 2 = 45 bytes, the least
// a report can need, so the report count is checked against that size and the rewards again inside
// each report.
constexpr int kRewardBytes = 8;

// Only 1 selects the sky city. groupOf makes the same test, and the two must agree, or a request
// would carry the values of one instance to the group of the other.
ChallengeDataModule* instanceOf(int skyCity) {
    return skyCity == 1 ? ChallengeDataModule::GetPetsharedInstance() : ChallengeDataModule::GetsharedInstance();
}
unsigned short groupOf(int which) {
    return which == 1 ? ChallengeNetModule::kSkyCityCommand : ChallengeNetModule::kTowerCommand;
}

// Enter, auto and begin start the indicator and leave it to their answer's handler to stop it, so
// every exit of those three handlers has to call idle(). Give-up, choose-level and the result push
// neither start nor stop it.
void busy() {
    CustomIndicator::sharedInstance()->StartRunningWithoutText();
}
void idle() {
    CustomIndicator::sharedInstance()->StopRunning();
}

// Callers pass the Chinese sentence itself as the lookup key, so rewording one in the code also
// changes what is looked up.
void alert(const char* key) {
    CustomAlertLayer::GetsharedInstance()->MessageTitleType(
        CCLocalizedString::SharedIntance()->GetCCLocalizedString(key, ""), AlertTypeConfirm);
}

engine::Node* screenOf(int tag) {
    return GeneralLayerManager::getInstance()->GetUILayerByTag(tag);
}
// Null both when nothing is open under the tag and when the open screen is of another type, so one
// test by the caller covers both. The cast also reaches an interface that is not itself a node.
template <class Screen> Screen* openScreen(int tag) {
    return dynamic_cast<Screen*>(screenOf(tag));
}
// Adds the screen under the tag, above every window open, unless a screen of that tag is open.
void showOnce(engine::Node* screen, int tag) {
    if (!screenOf(tag)) GeneralLayerManager::getInstance()->AddLayerOnTop(screen, kScreenZ, tag);
}

// Whether the answer was read whole; logged when it was not.
bool whole(const CommandMessage* message, const char* what) {
    // Meant to be called after the last read, so that one check covers all the fields before it.
    if (!message->CheckError()) return true;
    engine::log("ChallengeNetModule: %s of %u cut short\n", what, static_cast<unsigned>(message->Cmd()));
    return false;
}
// A count read from the body, kept when its entries of `bytes` each fit in what is left; -1 (and the message
// marked for the caller's check) otherwise.
int countWithin(CommandMessage* message, int count, int bytes) {
    // The count comes from the wire and is checked before any loop uses it: with 100 bytes left,
    // 20 rewards of 8 bytes need 160 and give -1.
    return NetModuleBase::entriesWithin(message, count, bytes, "ChallengeNetModule");
}

CCMilitaryAffairsManager* troops() {
    return GeneralDataManage::GetIntance()->GetMilitaryDataPointer();
}

// Negating INT_MIN overflows int, which is undefined behaviour, so that one value becomes INT_MAX.
int negated(int value) {
    return value == INT_MIN ? INT_MAX : -value;
}

// A report of the enter answer: floor, result, five fought and five lost by position, counted rewards.
bool readEnterReport(CommandMessage* message, CChallengeResultData& report) {
    // The reads follow the order of the body; moving one shifts all fields after it.
    report.SetLevel(message->ReadShort());
    report.SetResult(message->ReadByte() != 0);
    for (int i = 0; i < kClasses; ++i)
        report.AddFightArmy(Single(i, message->ReadInt()));
    for (int i = 0; i < kClasses; ++i)
        report.AddLoseArmy(Single(i, message->ReadInt()));
    const int rewards = countWithin(message, message->ReadShort(), kRewardBytes);
    if (rewards < 0) return false;
    for (int k = 0; k < rewards; ++k) {
        // Read in its own statement because C++ does not fix the order in which arguments are
        // evaluated; two reads inside one call could swap id and amount.
        const int id = message->ReadInt();
        report.AddRewardObj(Single(id, message->ReadInt()));
    }
    // countWithin only bounds the rewards; an overrun in the fixed fields before them shows up
    // here.
    return !message->CheckError();
}

// One counted list of troop values by position.
bool readArmy(CommandMessage* message, std::vector<int>& values) {
    // Unlike the enter answer's fixed five values, the lists of the result push carry their own
    // length.
    const int count = countWithin(message, message->ReadShort(), 4);
    if (count < 0) return false;
    for (int j = 0; j < count; ++j)
        values.push_back(message->ReadInt());
    return true;
}

// Maps a reward to a prize kind and a value. Equipment passes its id as the value: id 6001 becomes
// HandlePrize(4, 6001). Silver 5005 with amount 200 becomes HandlePrize(0, 200). An id outside the
// special cases is used as the kind itself. Without a prize module nothing is applied.
void applyReward(TaskDataProvideModule* prizes, int id, int amount) {
    if (!prizes) return;
    if (id >= kFirstEquipment && id <= kLastEquipment)
        prizes->HandlePrize(4, id);
    else if (id == kSilver)
        prizes->HandlePrize(0, amount);
    else if (id == kLordExperience)
        prizes->HandlePrize(2, amount);
    else
        prizes->HandlePrize(id, amount);
}

void refreshTroopScreens() {
    if (auto* expedition = openScreen<ViewShowRefreshDelegate>(kTagExpeditionLayer)) expedition->RefreshView();
    if (auto* barracks = openScreen<BarracksLayer>(kTagBarracksLayer)) barracks->Update();
}
} // namespace

ChallengeNetModule* ChallengeNetModule::GetsharedInstance() {
    return sharedNetModule(g_module);
}

void ChallengeNetModule::DestroyInstance() {
    destroyNetModule(g_module);
}

// ---- requests ----

void ChallengeNetModule::CTS_EnterChallenge(int which) {
    busy();
    IntoDealNetCommand();
    sendCommand(groupOf(which), kEnter, OwnPlayerTargetID());
}

void ChallengeNetModule::CTS_SetAutoChallenge(int which) {
    busy();
    IntoDealNetCommand();
    // The screen has already written the wish into the instance; the copy goes out as one byte,
    // and the flag in the answer then replaces the stored one.
    const bool on = instanceOf(which)->GetAutoChallenge();
    sendCommand(groupOf(which), kAuto, OwnPlayerTargetID(),
                [on](CommandMessage& m) { m.WriteByte(static_cast<char>(on ? 1 : 0)); });
}

// Also called by the result handler after a top floor win, not just from the screens.
void ChallengeNetModule::CTS_GiveupCurChallenge(int which) {
    IntoDealNetCommand();
    const short floor = instanceOf(which)->GetCurChallFloor();
    sendCommand(groupOf(which), kGiveUp, OwnPlayerTargetID(), [floor](CommandMessage& m) { m.WriteShort(floor); });
}

void ChallengeNetModule::CTS_BeginChallenge(int which) {
    busy();
    IntoDealNetCommand();
    const ChallengeDataModule* data = instanceOf(which);
    // No entry count is sent, so the length and order of the deployed list define the body: five
    // entries give 2 + 20 = 22 bytes, and the list must be in position order.
    sendCommand(groupOf(which), kBegin, OwnPlayerTargetID(), [data](CommandMessage& m) {
        m.WriteShort(data->GetCurChallFloor());
        for (const Single& entry : data->GetDeployArmy())
            m.WriteInt(entry.count);
    });
}

void ChallengeNetModule::CTS_ChooseLevel(int which) {
    IntoDealNetCommand();
    const int floor = instanceOf(which)->GetCurChallFloor();
    // The floor travels as an i32 here, while give-up and begin send it as an i16.
    sendCommand(groupOf(which), kChooseLevel, OwnPlayerTargetID(), [floor](CommandMessage& m) { m.WriteInt(floor); });
}

// ---- answers ----

void ChallengeNetModule::cmdHandle(CommandMessage* message) {
    if (!message) return;
    const unsigned short cmd = message->Cmd();
    engine::log("BarbackNetModule 指令类型 cmd =%0x\n", static_cast<unsigned>(cmd));
    if (cmd != kTowerCommand && cmd != kSkyCityCommand) return;
    // Set before the dispatch because all the handlers that store something read it. It keeps its
    // value until the next command of either group.
    m_skyCity = cmd == kSkyCityCommand ? 1 : 0;
    switch (message->Action()) {
    case kEnterBack:
        STC_EnterChallengeBack(message);
        break;
    case kAutoBack:
        STC_SetAutoChallengeBack(message);
        break;
    case kGiveUpBack:
        STC_GiveupCurChallengeBack(message);
        break;
    case kBeginBack:
        STC_BeginChallengeBack(message);
        break;
    case kResultPush:
        STC_ChallengeResultBack(message);
        break;
    case kChooseLevelBack:
        STC_ChooseLevelBack(message);
        break;
    default:
        break;
    }
}

void ChallengeNetModule::STC_EnterChallengeBack(CommandMessage* message) {
    const int freeUsed = message->ReadByte();
    const int freeAllowed = message->ReadByte();
    const int itemUsed = message->ReadByte();
    const int itemAllowed = message->ReadByte();
    const short record = message->ReadShort();
    const bool autoOn = message->ReadByte() != 0;
    const short top = message->ReadShort();
    const short current = message->ReadShort();
    const bool idleTower = message->ReadByte() != 0;
    bool hasTime = false;
    int seconds = 0;
    // The time flag is in the body only while a climb runs, and the seconds only if that flag is
    // set; reading them regardless would eat into the report count.
    if (!idleTower) {
        hasTime = message->ReadByte() != 0;
        if (hasTime) seconds = message->ReadInt();
    }
    std::vector<CChallengeResultData> reports;
    const int count = countWithin(message, message->ReadShort(), kReportBytes);
    bool complete = count >= 0;
    // Reports collect in a local list and the loop ends at the first broken one, so a cut answer
    // leaves the stored results as they were.
    for (int k = 0; complete && k < count; ++k) {
        CChallengeResultData report;
        complete = readEnterReport(message, report);
        if (complete) reports.push_back(report);
    }
    if (!complete || !whole(message, "enter answer")) {
        idle();
        return;
    }

    // Compares the values just read, since the instance is not updated yet. It runs for each
    // complete enter answer in which the record equals the top floor, not just the first.
    if (record == top)
        GoogleAchievements::GetSharedInstance()->UnlockGoolgeAchievements(
            LocalDataManage::GetIntance()->GetAchievementRankID(m_skyCity == 1 ? "GA_CLOUD_CASTLE" : "GA_DUNGEON"));
    ChallengeDataModule* data = instanceOf(m_skyCity);
    data->SetFreeChallCount(static_cast<short>(freeUsed));
    data->SetMaxFreeChallCount(static_cast<short>(freeAllowed));
    data->SetPropChallCount(static_cast<short>(itemUsed));
    data->SetMaxPropChallCount(static_cast<short>(itemAllowed));
    data->SetCurMaxFloor(record);
    data->SetAutoChallenge(autoOn);
    data->SetMaxChallCount(top);
    data->SetCurChallFloor(current);
    // With no climb running the body has no time and the stored one stays; a running climb without
    // a time stores 0.
    if (!idleTower) data->SetLastTime(hasTime ? seconds : 0);
    // The answer brings the whole list, so the old one goes first; otherwise entering again would
    // double the reports.
    data->ClearResultData();
    for (const CChallengeResultData& report : reports)
        data->AddChallResultData(report);

    // With the data stored, an idle instance opens its start screen and a running one its climb
    // screen.
    if (m_skyCity == 1) {
        if (idleTower) {
            showOnce(SkyCityView::create(), kTagSkyCityView);
        } else {
            // The climb view is a shared instance and may be open already. showOnce then adds
            // nothing, and the reset still brings the view up to date.
            SkyCityActionView* climb = SkyCityActionView::GetsharedInstance();
            showOnce(climb, kTagSkyCityActionView);
            climb->ResetReminTime();
        }
    } else if (idleTower) {
        showOnce(ChallengeBeginLayer::create(), kTagChallengeBeginLayer);
    } else {
        ChallengeActionLayer* climb = ChallengeActionLayer::GetsharedInstance();
        showOnce(climb, kTagChallengeActionLayer);
        climb->resetSliderData();
        climb->resetBattleData(0);
        climb->resetDeployData();
    }
    idle();
}

void ChallengeNetModule::STC_SetAutoChallengeBack(CommandMessage* message) {
    const bool on = message->ReadByte() != 0;
    if (whole(message, "auto answer")) {
        instanceOf(m_skyCity)->SetAutoChallenge(on);
        if (m_skyCity == 1)
            SkyCityActionView::GetsharedInstance()->resetAutoBtnState();
        else
            ChallengeActionLayer::GetsharedInstance()->resetAutoBtnState();
    }
    idle();
}

void ChallengeNetModule::STC_GiveupCurChallengeBack(CommandMessage* message) {
    const bool autoPresent = message->ReadByte() != 0;
    // Read even when the flag before it is 0, because the byte is in the body either way and the
    // record follows it.
    const bool autoOn = message->ReadByte() != 0;
    const short record = message->ReadShort();
    if (!whole(message, "give-up answer")) return;
    ChallengeDataModule* data = instanceOf(m_skyCity);
    if (autoPresent) data->SetAutoChallenge(autoOn);
    // Emptying the results also makes TopFloorWon() false again.
    data->ClearResultData();
    data->SetLastTime(0);
    data->SetCurMaxFloor(record);
}

void ChallengeNetModule::STC_BeginChallengeBack(CommandMessage* message) {
    // 0 means the server refused, and only a reason byte follows. Otherwise the body goes on with
    // the time and the five troop counts sent out.
    if (message->ReadByte() == 0) {
        const int reason = message->ReadByte();
        static const char* const kReasons[] = {"闯楼正在进行!", "您今天的闯楼次数已经用完!", "您挑战的楼层出错!",
                                               "请配置部队!"};
        // The reason is an index into the list, so 3 asks the player to deploy troops. A value
        // outside 0 to 3 shows no alert, but the indicator still stops.
        if (whole(message, "begin answer") && reason >= 0 && reason < 4) alert(kReasons[reason]);
        idle();
        return;
    }
    const int seconds = message->ReadInt();
    int sent[kClasses] = {};
    for (int& value : sent)
        value = message->ReadInt();
    if (!whole(message, "begin answer")) {
        idle();
        return;
    }
    ChallengeDataModule* data = instanceOf(m_skyCity);
    data->SetLastTime(seconds);
    data->ClearOffsetArmy();
    for (int i = 0; i < kClasses; ++i)
        data->AddOffsetArmy(Single(i, sent[i]));
    data->ClearDeployArmy();
    CCMilitaryAffairsManager* store = troops();
    // The troops sent leave home by adding a negative amount: 300 at position 1 becomes -300 for
    // class 5103. The deployed list is refilled with five zeros, so it keeps one entry per
    // position for the next begin request.
    for (int i = 0; i < kClasses; ++i) {
        if (store) store->AddArmsPower(kFirstClass + i, negated(sent[i]), ArmsType_Home, OperateType_Add);
        data->AddDeployArmy(Single(i, 0));
        if (store) store->LowerWallToHome(kFirstClass + i);
    }
    if (m_skyCity == 1) {
        SkyCityActionView::GetsharedInstance()->ResetReminTime();
        alert("闯关正在进行!");
    } else {
        ChallengeActionLayer* climb = ChallengeActionLayer::GetsharedInstance();
        climb->resetDeployData();
        climb->resetSliderData();
        alert("闯楼正在进行!");
    }
    idle();
}

void ChallengeNetModule::STC_ChallengeResultBack(CommandMessage* message) {
    const short current = message->ReadShort();
    const short record = message->ReadShort();
    const bool autoOn = message->ReadByte() != 0;
    // The time is in the body only when auto is on; with auto off nothing is read and 0 is stored.
    const int seconds = autoOn ? message->ReadInt() : 0;
    int change[kClasses] = {};
    for (int& value : change)
        value = message->ReadInt();
    // The floor of the reported battle, separate from the current floor at the start of the body.
    const short floor = message->ReadShort();
    const bool won = message->ReadByte() != 0;
    std::vector<int> fought;
    std::vector<int> lost;
    std::vector<Single> rewards;
    // The second list is read only if the first was complete, and a failure of either skips the
    // reward count and ends as -1.
    bool complete = readArmy(message, fought) && readArmy(message, lost);
    const int rewardCount = complete ? countWithin(message, message->ReadShort(), kRewardBytes) : -1;
    complete = rewardCount >= 0;
    for (int k = 0; complete && k < rewardCount; ++k) {
        const int id = message->ReadInt();
        rewards.emplace_back(id, message->ReadInt());
    }
    // Nothing has been applied up to here, so a cut push changes neither troops nor rewards.
    if (!complete || !whole(message, "result push")) return;

    ChallengeDataModule* data = instanceOf(m_skyCity);
    data->SetCurChallFloor(current);
    data->SetCurMaxFloor(record);
    data->SetAutoChallenge(autoOn);
    data->SetLastTime(seconds);
    data->ClearOffsetArmy();
    for (int i = 0; i < kClasses; ++i)
        data->AddOffsetArmy(Single(i, change[i]));
    // These changes are added with the sign they arrive with, unlike the begin answer's counts,
    // which are negated: 120 raises the home troops of that class by 120.
    if (CCMilitaryAffairsManager* store = troops()) {
        for (int i = 0; i < kClasses; ++i)
            store->AddArmsPower(kFirstClass + i, change[i], ArmsType_Home, OperateType_Add);
        if (autoOn)
            for (int i = 0; i < kClasses; ++i)
                store->LowerWallToHome(kFirstClass + i);
    }

    CChallengeResultData report;
    report.SetLevel(floor);
    report.SetResult(won);
    for (std::size_t j = 0; j < fought.size(); ++j)
        report.AddFightArmy(Single(static_cast<int>(j), fought[j]));
    for (std::size_t j = 0; j < lost.size(); ++j)
        report.AddLoseArmy(Single(static_cast<int>(j), lost[j]));
    TaskDataProvideModule* prizes = GeneralDataManage::GetIntance()->GetTaskDataProvideModulePointer();
    // Rewards are paid out only here. The enter answer puts its rewards into reports without
    // applying them, so opening the screen again does not pay twice.
    for (const Single& reward : rewards) {
        applyReward(prizes, reward.id, reward.count);
        report.AddRewardObj(reward);
    }

    if (m_skyCity == 1) {
        if (SkyCityActionView* climb = SkyCityActionView::GetInstance()) {
            data->InsertPetChallResultData(report);
            climb->resetAutoBtnState();
            climb->ResetTroopsData();
            climb->ResetScrollView();
            climb->ResetReminTime();
            climb->OpenChechPointView(floor);
        }
    } else {
        // Position 0 keeps the newest tower report at the front of the list.
        data->InsertChallResultData(report, 0);
        ChallengeActionLayer* climb = ChallengeActionLayer::GetsharedInstance();
        climb->resetSliderData();
        climb->resetDeployData();
        climb->resetAutoBtnState();
        climb->resetBattleData(0);
    }
    refreshTroopScreens();

    // For example, with a top floor of 50, a won report of floor 50 gives the climb up. The
    // request sends the current floor stored above, not the floor of the report. The
    // congratulation appears only if the tower's climb screen is open.
    if (won && floor == data->GetMaxChallCount()) {
        IntoDealNetCommand();
        CTS_GiveupCurChallenge(m_skyCity);
        if (auto* climb = openScreen<ChallengeActionLayer>(kTagChallengeActionLayer)) climb->openCongraView();
    }
}

// The body is not read: the floor the screen wrote before the request simply stays in the
// instance.
void ChallengeNetModule::STC_ChooseLevelBack(CommandMessage* /*message*/) {}
