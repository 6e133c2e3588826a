/*
 * Puts small wrappers around the shared indicator and alert box, and turns the army pairs of an
 * answer into additions to the troops at home. readPairs collects the pairs without touching any
 * store, so a caller can drop a bad answer before it hands the list to addArmsHome.
 */
#include "GameFramework/GameClass/Modules/WorldMap/RuinReading.h"

#include "Engine/Log.h"
#include "Framework/NetworkFramework/SocketConn/CommandMessage.h"
#include "Framework/NetworkFramework/SocketConn/NetModuleBase.h"
#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/GeneralClass/CCLocalizedString.h"
#include "GameFramework/GameClass/Modules/Military/CCMilitaryAffairsManager.h"
#include "GameFramework/GameLayer/GeneralLayer/CustomAlertLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/CustomIndicator.h"

namespace ruinreading {

namespace {
constexpr int kPairBytes = 4 + 4;
}

void startBusy() {
    CustomIndicator::sharedInstance()->StartRunningWithoutText();
}

void stopBusy() {
    CustomIndicator::sharedInstance()->StopRunning();
}

void alert(const char* key) {
    CustomAlertLayer::GetsharedInstance()->MessageTitleType(
        CCLocalizedString::SharedIntance()->GetCCLocalizedString(key, "Ruin"), AlertTypeConfirm);
}

std::optional<std::vector<Single>> readPairs(CommandMessage* message, const char* module) {
    std::vector<Single> pairs;
    const bool whole = NetModuleBase::readWholeList(message, message->ReadShort(), kPairBytes, module, [&] {
        // The class is read into a local first: C++ does not fix the order in which two arguments
        // are evaluated, so two reads in one call could swap class and count.
        const int armsClass = message->ReadInt();
        pairs.emplace_back(armsClass, message->ReadInt());
    });
    if (!whole) return std::nullopt;
    return pairs;
}

// Without military data the pairs can still be logged, but nothing is added.
void addArmsHome(const std::vector<Single>& pairs, bool logPairs) {
    CCMilitaryAffairsManager* troops = GeneralDataManage::GetIntance()->GetMilitaryDataPointer();
    for (const Single& pair : pairs) {
        if (logPairs) engine::log("====cate=%d,count=%d\n", pair.id, pair.count);
        if (troops) troops->AddArmsPower(pair.id, pair.count, ArmsType_Home, OperateType_Add);
    }
}

} // namespace ruinreading
