/*
 * Stores relic events and turns each into a line of display text on request. The text is built
 * from the event's kind, which selects a template, and from names looked up in the relic, pet,
 * ruin and profile stores. Since only ids are kept, the same event can read differently once a
 * profile is cached.
 */
#include "GameFramework/GameClass/Modules/WorldMap/RelicEventDataManage.h"

#include "Engine/Dictionary.h"
#include "Engine/Log.h"
#include "Engine/String.h"
#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/DataManage/LocalDataManage.h"
#include "GameFramework/GameClass/GeneralClass/CCLocalizedString.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineFormat.h"
#include "GameFramework/GameClass/Modules/Lord/CGamePlayerInfoManage.h"
#include "GameFramework/GameClass/Modules/Lord/PlayerInfo.h"
#include "GameFramework/GameClass/Modules/WorldMap/RelicExchangeDataManage.h"
#include "GameFramework/GameClass/Modules/WorldMap/RuinMapDataManage.h"

namespace {

RelicEventDataManage* g_instance = nullptr;

constexpr int kFirstRelic = 29000;
// The largest offset from the first relic, not a count: 29999 - 29000 = 999 is still a relic,
// 30000 is a pet.
constexpr int kRelicSpan = 999;

engine::Dictionary* templates() {
    LocalDataManage* local = LocalDataManage::GetIntance();
    return local ? local->GetRelicEventDic() : nullptr;
}

// The cache is asked first, so the decimal id and the guardian text are fallbacks for an id
// without a profile.
std::string partyName(int id) {
    CGamePlayerInfoManage* cache = GeneralDataManage::GetIntance()->GetPlayerInfoDataPointer();
    if (const PlayerInfo* profile = cache ? cache->GetPlayInfo(id) : nullptr) return profile->mName;
    if (id != 0) return std::to_string(id);
    return CCLocalizedString::SharedIntance()->GetCCLocalizedString("遗迹守卫者", "RelicEventDataManage");
}

} // namespace

RelicEventDataManage::RelicEventDataManage() : eventDic(templates()) {}

RelicEventDataManage* RelicEventDataManage::GetSharedInstance() {
    if (!g_instance) g_instance = new RelicEventDataManage();
    return g_instance;
}

void RelicEventDataManage::DestroyInstance() {
    delete g_instance;
    g_instance = nullptr;
}

const RelicEvent& RelicEventDataManage::event(int index) const {
    // Static, so the reference returned for a bad index stays valid after the call.
    static const RelicEvent kNone;
    return index >= 0 && index < GetRelicEventListSize() ? events[static_cast<std::size_t>(index)] : kNone;
}

void RelicEventDataManage::AddRelicEvent(const RelicEvent& entry) {
    engine::log("event.ID = %d", entry.ID);
    events.push_back(entry);
}

std::string RelicEventDataManage::GetRelicEventContent(const RelicEventType& type) {
    // Replaces the pointer taken in the constructor, which a rebuild of the configuration may have
    // left behind.
    eventDic = templates();
    const engine::String* text =
        eventDic ? eventDic->get<engine::String>(std::to_string(static_cast<int>(type))) : nullptr;
    return text ? text->getCString() : "";
}

std::string RelicEventDataManage::ItemName(int itemID) {
    // Widened before subtracting, because an id near the lowest int would overflow in 32 bits.
    const long long offset = static_cast<long long>(itemID) - kFirstRelic;
    if (offset >= 0 && offset <= kRelicSpan) return RelicExchangeDataManage::GetSharedInstance()->GetRelicName(itemID);
    LocalDataManage* local = LocalDataManage::GetIntance();
    const char* pet = local ? local->GetPetName(itemID) : nullptr;
    return pet ? pet : "";
}

// Works on its own copy of the event, so later changes to the list can't affect the text being
// built.
std::string RelicEventDataManage::GetRelicEventContent(int index) {
    const RelicEvent entry = event(index);
    switch (static_cast<int>(entry.type)) {
    case RelicEventType_Ruin:
        if (entry.ID == 0) return "";
        // The argument must keep its enum type: passed as a plain int it would select the index
        // overload and treat the kind as a list position. The values go in as ruin, item here but
        // as item, party below, so the two templates aren't interchangeable.
        return CheckedFormat(GetRelicEventContent(entry.type),
                             {RuinMapDataManage::GetSharedInstance()->getRuinName(entry.ID), ItemName(entry.itemID)});
    case RelicEventType_Party:
        return CheckedFormat(GetRelicEventContent(entry.type), {ItemName(entry.itemID), partyName(entry.ID)});
    default:
        return "";
    }
}
