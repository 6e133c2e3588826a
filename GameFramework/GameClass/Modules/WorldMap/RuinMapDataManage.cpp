/*
 * Keeps one heap instance with the latest ruin list and refresh time, and finds ruin names in the
 * configuration dictionary under the decimal id.
 */
#include "GameFramework/GameClass/Modules/WorldMap/RuinMapDataManage.h"

#include <string>

#include "Engine/Dictionary.h"
#include "Engine/String.h"
#include "GameFramework/GameClass/DataManage/LocalDataManage.h"

namespace {
RuinMapDataManage* g_instance = nullptr;
}

RuinMapDataManage* RuinMapDataManage::GetSharedInstance() {
    if (!g_instance) g_instance = new RuinMapDataManage();
    return g_instance;
}

// Deleting null does nothing, so a repeated call has no effect, and the next GetSharedInstance
// starts again with an empty list.
void RuinMapDataManage::DestroyInstance() {
    delete g_instance;
    g_instance = nullptr;
}

void RuinMapDataManage::SetRuinPosInfoList(const std::vector<RuinPosInfo>& ruins, int refresh) {
    ruinList = ruins;
    refreshTime = refresh;
}

std::string RuinMapDataManage::getRuinName(int ruinID) const {
    if (ruinID == 0) return "";
    LocalDataManage* local = LocalDataManage::GetIntance();
    // Each step passes a null on, so a missing lookup object, dictionary or entry ends as "".
    engine::Dictionary* names = local ? local->GetRuinNameDic() : nullptr;
    const engine::String* name = names ? names->get<engine::String>(std::to_string(ruinID)) : nullptr;
    return name ? name->getCString() : "";
}
