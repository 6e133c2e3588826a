/*
 * Sends the farm's requests and applies the server's answers to the farm module, the news and the
 * farm screen. Requests carry odd action numbers from 3 to 21, and each answer has the next even
 * number; 23 and 24 are notices without a request. cmdHandle picks a handler by action; the
 * handler reads the fields strictly in the order they were written, checks for a failed read, then
 * calls m_farm. m_farm is not owned and may be null, so every use is guarded. Planting,
 * harvest-all and steal-all start the busy indicator, and their handlers must stop it on every
 * path.
 */
#include "GameFramework/GameClass/Modules/Farm/FarmNetModule.h"

#include <string>
#include <vector>

#include "Engine/Log.h"
#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/DataManage/OwnPlayerID.h"
#include "GameFramework/GameClass/GamePlayer/ModuleManager.h"
#include "GameFramework/GameClass/GeneralClass/CCLocalizedString.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefine.h"
#include "GameFramework/GameClass/Modules/Farm/CFarmEventManage.h"
#include "GameFramework/GameClass/Modules/Farm/CFarmModule.h"
#include "GameFramework/GameClass/Modules/Farm/CFarmSoilStatus.h"
#include "GameFramework/GameClass/Modules/Farm/FarmStruct.h"
#include "GameFramework/GameLayer/GameMainLayer/FarmLayer/CCFarm.h"
#include "GameFramework/GameLayer/GeneralLayer/CustomAlertLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/CustomIndicator.h"
#include "GameFramework/GameLayer/GeneralLayer/GeneralLayerManager.h"
#include "GameFramework/GameLayer/GeneralLayer/UILayerTag.h"

namespace {

FarmNetModule* g_module = nullptr;

constexpr unsigned short kGroup = FarmNetModule::kCommand;
// Size of one list entry in the message; the entry sizes let boundedCount compare an announced
// count with the bytes left.
constexpr int kSoilBytes = 2;
constexpr int kAmountBytes = 4;
constexpr int kResourceCount = 4;
constexpr int kFirstResource = 5001;
constexpr int kCoupons = 5027;
constexpr int kCouponEvent = 3;
// An event's fixed part: kind byte, time text's length, player id, amount count.
constexpr int kEventBytes = 1 + 2 + 4 + 2;

int ownId() {
    return GeneralDataManage::GetIntance()->GetPlayID();
}

void busy() {
    CustomIndicator::sharedInstance()->StartRunningWithoutText();
}

void idle() {
    CustomIndicator::sharedInstance()->StopRunning();
}

const char* localized(const char* key, const char* comment) {
    return CCLocalizedString::SharedIntance()->GetCCLocalizedString(key, comment);
}

// Null when the farm screen is not open or the layer under that tag is of another class; callers
// test for it.
CCFarm* farmScreen() {
    return dynamic_cast<CCFarm*>(GeneralLayerManager::getInstance()->GetUILayerByTag(kTagCCFarm));
}

// How many entries of `size` bytes a count read from the message may stand for: none after a failed read, and no
// more than the bytes left can hold.
int boundedCount(CommandMessage* message, int count, int size) {
    if (message->CheckError() || count <= 0) return 0;
    // With 7 bytes left and 2 per entry, 3 fit: a count of 5 becomes 3. This keeps a wrong count
    // from driving a long loop.
    const int fit = message->BytesLeft() / size;
    if (count > fit) {
        engine::log("FarmNetModule: answer 4103/%d counts %d entries, the bytes left hold %d\n", message->Action(),
                    count, fit);
        return fit;
    }
    return count;
}

// n × short soil id, as far as the bytes go; `announced` is n as the answer gives it.
std::vector<int> readSoils(CommandMessage* message, int& announced) {
    std::vector<int> soils;
    // Kept as read, so the caller can compare it with the list's size. A negative count gives an
    // empty list, which differs from it and so marks the answer as incomplete.
    announced = message->ReadShort();
    const int n = boundedCount(message, announced, kSoilBytes);
    for (int i = 0; i < n && !message->CheckError(); ++i)
        soils.push_back(message->ReadShort());
    return soils;
}

// The four resource amounts of a harvest-all or steal-all answer; a missing one marks the message.
std::vector<int> readAmounts(CommandMessage* message) {
    // The result has four entries even when the bytes ran out, so its size proves nothing; the
    // caller must ask wholeAnswer.
    std::vector<int> amounts;
    for (int i = 0; i < kResourceCount; ++i)
        amounts.push_back(message->ReadInt());
    return amounts;
}

// False, logged, for an answer cut short: a field missing, or a list that holds fewer entries than it announces
// (`complete` false; a negative count among them). Harvest-all, steal-all and news answers apply only when whole.
bool wholeAnswer(CommandMessage* message, bool complete = true) {
    if (!message->CheckError() && complete) return true;
    engine::log("FarmNetModule: answer 4103/%d cut short; not applied\n", message->Action());
    return false;
}

// The n news events of a news answer, each with its m amounts; false when fewer are there than announced.
bool readEvents(CommandMessage* message, std::vector<FarmEventStruct>& events) {
    const int announced = message->ReadShort();
    // The fixed part is the least an event can take, since text and amounts add to it. With 20
    // bytes left at most 2 events fit, so 3 announced fails before any is read.
    const int n = boundedCount(message, announced, kEventBytes);
    if (n != announced) return false;
    for (int i = 0; i < n && !message->CheckError(); ++i) {
        FarmEventStruct event;
        event.kind = message->ReadByte();
        event.time = message->ReadString();
        event.playerId = message->ReadInt();
        const int amounts = message->ReadShort();
        const int m = boundedCount(message, amounts, kAmountBytes);
        if (m != amounts) return false;
        for (int j = 0; j < m; ++j) {
            const int amount = message->ReadInt();
            // For kinds other than 3 the position gives the property: the first amount goes under
            // 5001, the second under 5002. Kind 3 puts its amount under 5027.
            event.amounts[event.kind == kCouponEvent ? kCoupons : kFirstResource + j] = static_cast<float>(amount);
        }
        events.push_back(event);
    }
    // Catches a read that failed in the last event's fixed fields. On false the list may be partly
    // filled, and the caller drops it.
    return !message->CheckError();
}

// A soil restarted by an answer: short soil, short crop key, byte level, text start time; growing.
FarmStruct readGrowing(CommandMessage* message) {
    // The order of the reads is the order in the message. The remaining seconds are not sent;
    // copyFarmStruct derives them from the start time. A failed read is not reported here, so
    // callers check the message before using the record.
    FarmStruct record;
    record.soilId = message->ReadShort();
    record.cropKey = message->ReadShort();
    record.level = message->ReadByte();
    record.state = 1;
    record.startTime = message->ReadString().substr(0, FarmStruct::kTimeMax);
    return record;
}

} // namespace

FarmNetModule* FarmNetModule::GetsharedInstance() {
    return sharedNetModule(g_module);
}

void FarmNetModule::DestroyInstance() {
    destroyNetModule(g_module);
}

void FarmNetModule::forgetFarmPointer(const CFarmModule* module) {
    // Compared first, so that a farm module going away cannot unbind another one that has taken
    // its place.
    if (g_module && g_module->m_farm == module) g_module->m_farm = nullptr;
}

// The id of the player whose farm is shown, or the own id while no farm or hub is bound. Requests
// that can concern someone else's farm send it together with the own id.
int FarmNetModule::ownerId() const {
    GeneralDataManage* hub = m_farm ? m_farm->GetDataManager() : nullptr;
    return hub ? hub->GetPlayID() : ownId();
}

// ---- requests ----

void FarmNetModule::FarmTree_PourWater() {
    // Owner first, then the player who waters. On the own farm both ids are the same.
    const int owner = ownerId(), own = ownId();
    sendCommand(kGroup, 3, OwnPlayerTargetID(), [&](CommandMessage& m) {
        m.WriteInt(owner);
        m.WriteInt(own);
    });
}

void FarmNetModule::FarmTree_Harvest() {
    // One id suffices: tree harvest, planting, ploughing and soil harvest concern the player's own
    // farm.
    const int own = ownId();
    sendCommand(kGroup, 5, OwnPlayerTargetID(), [&](CommandMessage& m) { m.WriteInt(own); });
}

void FarmNetModule::FarmSoil_Plant(const FarmStruct* record) {
    // Must come before busy(): without a request there would be no answer to stop the indicator.
    if (!record) return;
    busy();
    const int own = ownId();
    sendCommand(kGroup, 7, OwnPlayerTargetID(), [&](CommandMessage& m) {
        m.WriteInt(own);
        // Crop keys reach 12013 and so fit a short, whose limit is 32767; the level has a single
        // byte.
        m.WriteShort(static_cast<short>(record->soilId));
        m.WriteShort(static_cast<short>(record->cropKey));
        m.WriteByte(static_cast<char>(record->level));
    });
}

void FarmNetModule::FarmSoil_BreakGround(int soilId) {
    // Remembered here because the alert's callback brings no soil id; a second question before the
    // reply replaces it. Nothing is sent until the player confirms, and cancelling has no handler.
    m_ploughSoil = soilId;
    CustomAlertLayer* alert = CustomAlertLayer::GetsharedInstance();
    alert->MessageTitleType(localized("确定要拆除当前资源建筑?", "FarmNetModule--玩家犁地提示"),
                            AlertTypeConfirmCancel);
    alert->setDelegateOKMethCancelMeth(this, engine::callfuncOSelector(&FarmNetModule::PlayerBreakGround), nullptr);
}

void FarmNetModule::PlayerBreakGround(engine::Object*) {
    const int soil = m_ploughSoil;
    CFarmModule* farm = ModuleManager::GetInstance()->GetFarmModule();
    // May be null when no farm module or no such soil exists. The state test and the marks are
    // then skipped, but the request still goes out.
    CFarmSoilStatus* status = farm ? farm->GetSoilStatusByID(soil) : nullptr;
    // The question was asked about a soil bearing something: an answer may have emptied it since.
    if (status && (status->GetSoilStatus() == 0 || status->GetSoilStatus() == 3)) {
        engine::log("FarmNetModule::PlayerBreakGround: soil %d is empty, nothing sent", soil);
        return;
    }
    if (status) {
        // Selection and progress appear before the server has replied; the record itself stays
        // unchanged until the answer arrives.
        status->SetSelectedStatus(true);
        status->ShowPlantCCProgress();
    }
    const int own = ownId();
    sendCommand(kGroup, 9, OwnPlayerTargetID(), [&](CommandMessage& m) {
        m.WriteInt(own);
        m.WriteShort(static_cast<short>(soil));
    });
}

void FarmNetModule::FarmSoil_Harvest(int soilId) {
    const int own = ownId();
    sendCommand(kGroup, 11, OwnPlayerTargetID(), [&](CommandMessage& m) {
        m.WriteInt(own);
        m.WriteShort(static_cast<short>(soilId));
    });
}

void FarmNetModule::FarmSoil_HarvestAllSoil() {
    // Stopped again in harvestAllBack, whether the answer is a success, a refusal or cut short.
    busy();
    const int own = ownId();
    sendCommand(kGroup, 13, OwnPlayerTargetID(), [&](CommandMessage& m) { m.WriteInt(own); });
}

void FarmNetModule::FarmSoil_Steal(int soilId) {
    // Stealing needs both ids: whose soil it is and who takes from it. The same order is used for
    // steal-all and for the news request.
    const int owner = ownerId(), own = ownId();
    sendCommand(kGroup, 15, OwnPlayerTargetID(), [&](CommandMessage& m) {
        m.WriteInt(owner);
        m.WriteInt(own);
        m.WriteShort(static_cast<short>(soilId));
    });
}

void FarmNetModule::FarmSoil_StealAll() {
    busy();
    const int owner = ownerId(), own = ownId();
    sendCommand(kGroup, 17, OwnPlayerTargetID(), [&](CommandMessage& m) {
        m.WriteInt(owner);
        m.WriteInt(own);
    });
}

void FarmNetModule::RequestFarmEventData() {
    const int owner = ownerId(), own = ownId();
    sendCommand(kGroup, 19, OwnPlayerTargetID(), [&](CommandMessage& m) {
        m.WriteInt(owner);
        m.WriteInt(own);
    });
}

void FarmNetModule::ClearFarmEvent() {
    // Carries just the own id, so it concerns the player's own news even during a visit;
    // clearEventsBack matches this.
    const int own = ownId();
    sendCommand(kGroup, 21, OwnPlayerTargetID(), [&](CommandMessage& m) { m.WriteInt(own); });
}

// ---- answers ----

void FarmNetModule::cmdHandle(CommandMessage* message) {
    if (!message) return;
    // Logged ahead of the group test, so commands of other groups show up here too before they are
    // ignored.
    engine::log("FarmNetModule 指令类型 cmd =%0x\n", message->Cmd());
    if (message->Cmd() != kGroup) return;
    switch (message->Action()) {
    case 4:
        pourWaterBack(message);
        break;
    case 6:
        harvestTreeBack(message);
        break;
    case 8:
        plantBack(message);
        break;
    case 10:
        ploughBack(message);
        break;
    case 12:
        harvestBack(message);
        break;
    case 14:
        harvestAllBack(message);
        break;
    case 16:
        stealBack(message);
        break;
    case 18:
        stealAllBack(message);
        break;
    case 20:
        eventsBack(message);
        break;
    case 22:
        clearEventsBack(message);
        break;
    case 23:
        soilRipe(message);
        break;
    case 24:
        treeRipe(message);
        break;
    default:
        break;
    }
}

void FarmNetModule::pourWaterBack(CommandMessage* message) {
    const int result = message->ReadByte();
    // An empty answer ends the watering as a failure does, but is no refusal: it does not say the tree was watered.
    if (message->CheckError()) {
        engine::log("FarmNetModule: watering answer 4103/4 is empty; not applied\n");
        if (m_farm) m_farm->FailedOperate(false);
        return;
    }
    if (result == 1) {
        if (m_farm) m_farm->PourWaterSuccess();
        return;
    }
    // A refusal has a second byte with the reason, which just selects the log text.
    const int error = message->ReadByte();
    if (error == 1) engine::log("FarmNetModule 摇钱树当前为计时状态\n");
    if (error == 2) engine::log("FarmNetModule 您已经浇水过\n");
    engine::log("FarmNetModule 浇水指令返回失败\n");
    if (m_farm) {
        // False removes the operation bar but leaves the soils' selection alone, as watering
        // concerns no soil.
        m_farm->FailedOperate(false);
        // Only a refused watering says the player has watered the tree already.
        m_farm->RecordOwnWatering();
    }
}

void FarmNetModule::harvestTreeBack(CommandMessage* message) {
    if (message->ReadByte() == 1) {
        // The amount comes from the server's answer; the module does not work it out itself.
        const int coupons = message->ReadInt();
        // A success cut before its coupons grants nothing, but ends the tree's progress as a failure does.
        if (message->CheckError()) {
            engine::log("FarmNetModule: money-tree harvest answer 4103/6 is cut short; not applied\n");
            if (m_farm) m_farm->FailedOperate(false);
            return;
        }
        if (m_farm) m_farm->HarvestMoneyTree(coupons);
        return;
    }
    if (message->ReadByte() == 3) engine::log("FarmNetModule 摇钱树当前状态不可收获\n");
    engine::log("FarmNetModule 摇钱树收获金币指令返回失败\n");
    if (m_farm) m_farm->FailedOperate(false);
}

void FarmNetModule::plantBack(CommandMessage* message) {
    const int result = message->ReadByte();
    if (result == 1) {
        const FarmStruct record = readGrowing(message);
        // All fields are read before anything is applied, so a cut answer changes no soil and
        // plays no sound. It still reaches idle() below.
        if (!message->CheckError()) {
            if (m_farm) m_farm->PlantSeedSuccess(&record);
            playWAV("Sound_Android/build.ogg");
        }
    } else {
        // Here the result byte is itself the reason, with no second byte as in a watering refusal.
        if (result == 4) engine::log("FarmNetModule 当前地块非空\n");
        engine::log("FarmNetModule 种地指令返回失败\n");
        if (m_farm) m_farm->FailedOperate(true);
    }
    // Ends the busy() of FarmSoil_Plant; success, cut answer and refusal all pass through it.
    idle();
}

void FarmNetModule::ploughBack(CommandMessage* message) {
    if (message->ReadByte() == 1) {
        const int soil = message->ReadShort();
        // A soil id that could not be read must not reach the farm, where it might name a
        // different soil.
        if (m_farm && !message->CheckError()) m_farm->PloughSoilSuccess(soil);
        return;
    }
    engine::log("FarmNetModule 犁地指令返回失败\n");
}

void FarmNetModule::harvestBack(CommandMessage* message) {
    const int result = message->ReadByte();
    if (result == 1) {
        // A harvested soil comes back as a growing record with a new start time, so the same
        // handling as for planting restarts it. The amount follows the record and must be read
        // after it.
        const FarmStruct record = readGrowing(message);
        const int amount = message->ReadInt();
        if (m_farm && !message->CheckError()) m_farm->CollectionSuccess(&record, amount);
        return;
    }
    if (result == 6) engine::log("FarmNetModule 当前无可收获的资源\n");
    engine::log("FarmNetModule 收获资源指令返回失败\n");
    if (m_farm) m_farm->FailedOperate(true);
}

void FarmNetModule::harvestAllBack(CommandMessage* message) {
    const int result = message->ReadByte();
    // Checks the result byte before it is used, so that an answer without one is not logged as a
    // refusal. This early return needs its own idle().
    if (!wholeAnswer(message)) {
        idle();
        return;
    }
    if (result == 1) {
        int announced = 0;
        const std::vector<int> soils = readSoils(message, announced);
        // One start time serves all harvested soils. It stands between the soil list and the
        // amounts, so it must be read in this place.
        const std::string start = message->ReadString().substr(0, FarmStruct::kTimeMax);
        const std::vector<int> amounts = readAmounts(message);
        // If 5 soils are announced but the bytes hold 3, the list has 3 entries, the sizes differ
        // and nothing is applied. Harvesting part of the list would leave the farm out of step
        // with the amounts.
        if (wholeAnswer(message, static_cast<int>(soils.size()) == announced) && m_farm)
            m_farm->EntirelyCollSuccess(soils, amounts, start);
    } else {
        if (result == 6) engine::log("FarmNetModule 当前无可收获的资源\n");
        engine::log("FarmNetModule 收获资源指令返回失败\n");
    }
    idle();
}

void FarmNetModule::stealBack(CommandMessage* message) {
    // The value is not used, but it has to be read to bring the next read to the result byte.
    message->ReadInt();
    if (message->ReadByte() == 1) {
        const int soil = message->ReadShort();
        const int amount = message->ReadInt();
        if (m_farm && !message->CheckError()) m_farm->StealResourceSuccess(soil, amount);
        return;
    }
    // As with watering, the reason follows the result in a byte of its own; steal-all uses the
    // result byte for it instead.
    const int error = message->ReadByte();
    if (error == 7) engine::log("FarmNetModule 玩家偷取过该地\n");
    if (error == 8) engine::log("FarmNetModule 玩家偷取到达上限\n");
    engine::log("FarmNetModule 偷取资源指令返回失败\n");
}

void FarmNetModule::stealAllBack(CommandMessage* message) {
    message->ReadInt();
    const int result = message->ReadByte();
    // Without this an empty answer would open the refusal alert below.
    if (!wholeAnswer(message)) {
        idle();
        return;
    }
    if (result == 1) {
        int announced = 0;
        const std::vector<int> soils = readSoils(message, announced);
        const std::vector<int> amounts = readAmounts(message);
        if (wholeAnswer(message, static_cast<int>(soils.size()) == announced) && m_farm)
            m_farm->StealAllResource(soils, amounts);
    } else {
        // Result 8 selects the text about the limit; every other refusal shows the one about
        // having stolen already.
        const char* text = result == 8 ? "偷取资源到达上限,不能再偷取!" : "你已经偷取过!";
        CustomAlertLayer::GetsharedInstance()->MessageTitleType(localized(text, "FarmNetModule--玩家犁地提示"),
                                                                AlertTypeConfirm);
        engine::log("FarmNetModule 收获资源指令返回失败\n");
    }
    idle();
}

void FarmNetModule::eventsBack(CommandMessage* message) {
    message->ReadInt();
    // The events are read whole before any is added: a cut answer adds none and fails as a refusal does.
    std::vector<FarmEventStruct> read;
    // The || stops at a refusal, so no events are read from one. Otherwise readEvents runs before
    // wholeAnswer is entered, which therefore sees any read error the events caused.
    if (message->ReadByte() != 1 || !wholeAnswer(message, readEvents(message, read))) {
        if (CCFarm* screen = farmScreen()) screen->loadFarmDataFailed();
        return;
    }
    GeneralDataManage* hub = m_farm ? m_farm->GetDataManager() : nullptr;
    // The news goes to the hub of the farm shown, which during a visit is the visited player's,
    // not the own one.
    if (CFarmEventManage* events = hub ? hub->GetFarmEventPointer() : nullptr)
        for (const FarmEventStruct& event : read)
            events->AddFarmEvent(&event);
    if (CCFarm* screen = farmScreen()) screen->loadFarmDataSuccess();
}

void FarmNetModule::clearEventsBack(CommandMessage* message) {
    if (message->ReadByte() == 1) {
        // Uses the own hub, not the one shown: the request named the own id, so a visited player's
        // news must stay.
        if (CFarmEventManage* events = GeneralDataManage::GetIntance()->GetFarmEventPointer()) events->ClearFarmEvent();
        if (CCFarm* screen = farmScreen()) screen->STC_ClearFarmEvent();
        return;
    }
    CustomAlertLayer::GetsharedInstance()->MessageTitleType(
        localized("清除农场事件失败!", "FarmNetModule--玩家犁地提示"), AlertTypeConfirm);
}

void FarmNetModule::soilRipe(CommandMessage* message) {
    const int player = message->ReadInt();
    // Four bytes here, while the answers above send a soil id as a short; reading a short would
    // take just part of it.
    const int soil = message->ReadInt();
    // A notice that comes during a visit is dropped, since the soil ids would hit the visited
    // farm. Nothing is lost for a growing soil: initFarmPicture works ripeness out from the start
    // time when a soil is bound.
    if (message->CheckError() || player != ownId() || !m_farm || !m_farm->IsOwnFarmShown()) return;
    m_farm->STC_SoilMature(soil);
}

void FarmNetModule::treeRipe(CommandMessage* message) {
    const int player = message->ReadInt();
    // The same filter as for soils: a visited player's tree must not ripen on a notice about the
    // own one. A tree still counting down is brought up to date from its begin time when it is
    // bound.
    if (message->CheckError() || player != ownId() || !m_farm || !m_farm->IsOwnFarmShown()) return;
    m_farm->STC_MoneyTreeMature();
}
