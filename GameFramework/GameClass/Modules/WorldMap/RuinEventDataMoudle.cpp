/*
 * Turns logged ruin events into display text, names and map positions. Each query reads the event
 * by index and resolves its ids at that moment through the ruin, configuration and profile stores,
 * so the text follows what those stores currently hold. The event's kind selects both the template
 * and the set and order of the values put into it.
 */
#include "GameFramework/GameClass/Modules/WorldMap/RuinEventDataMoudle.h"

#include "Engine/Dictionary.h"
#include "Engine/String.h"
#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/DataManage/LocalDataManage.h"
#include "GameFramework/GameClass/GeneralClass/CCLocalizedString.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineFormat.h"
#include "GameFramework/GameClass/Modules/Lord/CGamePlayerInfoManage.h"
#include "GameFramework/GameClass/Modules/Lord/PlayerInfo.h"
#include "GameFramework/GameClass/Modules/WorldMap/RuinMapDataManage.h"

namespace {
RuinEventDataMoudle* g_instance = nullptr;
}

RuinEventDataMoudle* RuinEventDataMoudle::GetSharedInstance() {
    if (!g_instance) g_instance = new RuinEventDataMoudle();
    return g_instance;
}

void RuinEventDataMoudle::DestroyInstance() {
    delete g_instance;
    g_instance = nullptr;
}

std::string RuinEventDataMoudle::GetRuinName(int i) const {
    return RuinMapDataManage::GetSharedInstance()->getRuinName(event(i).posInfo.ruinID);
}

// The enum parameter separates this overload from the one taking an index; a kind passed as a
// plain int would be read as a list position.
std::string RuinEventDataMoudle::GetRuincEventContent(const RuinEventType& type) const {
    LocalDataManage* local = LocalDataManage::GetIntance();
    engine::Dictionary* templates = local ? local->GetRuinEventDic() : nullptr;
    const engine::String* text =
        templates ? templates->get<engine::String>(std::to_string(static_cast<int>(type))) : nullptr;
    return text ? text->getCString() : "";
}

// The template, names and level are fetched before the kind is examined, so an unknown kind costs
// the same lookups and still gives an empty text.
std::string RuinEventDataMoudle::GetRuincEventContent(int i) const {
    const RuinEvent& entry = event(i);
    const std::string format = GetRuincEventContent(entry.type);
    const std::string name = "【" + RuinMapDataManage::GetSharedInstance()->getRuinName(entry.posInfo.ruinID) + "】";
    const std::string owner = GetNameById(entry.posInfo.ownerID);
    const std::string other = GetNameById(entry.otherID);
    LocalDataManage* local = LocalDataManage::GetIntance();
    // The level falls back to 0 when there is no configuration store.
    const int level = local ? local->GetLevelbyRuinid(entry.posInfo.ruinID) : 0;
    switch (static_cast<int>(entry.type)) {
    case 1:
        return CheckedFormat(format, {level, name});
    // Kinds 2 and 3 use the same four values with the parties swapped. With occupant "A" and
    // otherID 0, kind 2 starts with "A" and ends with the guardians' name, while kind 3 starts
    // with the guardians and ends with "A". Kind 1 names no party and kind 4 leaves out the
    // occupant, so each template must match its own list.
    case 2:
        return CheckedFormat(format, {owner, level, name, other});
    case 3:
        return CheckedFormat(format, {other, level, name, owner});
    case 4:
        return CheckedFormat(format, {other, level, name});
    default:
        return "";
    }
}

engine::Point RuinEventDataMoudle::GetRuinPosition(int i) const {
    const RuinEvent& entry = event(i);
    return engine::Point(static_cast<float>(entry.posInfo.x), static_cast<float>(entry.posInfo.y));
}

// Id 0 is settled before the cache is asked, so it always reads as the guardians. Another id gives
// the cached name or, without a profile, its digits, such as "1234". The unnamed string argument
// has no effect.
std::string RuinEventDataMoudle::GetNameById(int id, std::string) const {
    if (id == 0) return CCLocalizedString::SharedIntance()->GetCCLocalizedString("遗迹守卫者", "RuinEventDataMoudle");
    CGamePlayerInfoManage* cache = GeneralDataManage::GetIntance()->GetPlayerInfoDataPointer();
    if (const PlayerInfo* profile = cache ? cache->GetPlayInfo(id) : nullptr) return profile->mName;
    return std::to_string(id);
}
