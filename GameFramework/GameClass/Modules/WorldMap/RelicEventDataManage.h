// The player's relic event log in the order the server sent it, and each event's display text: the template of
// "RelicEvent.plist" under the decimal kind, formatted through the checked formatter with, for kind 1, the ruin's
// name and the item's name (an event without a ruin shows ""), for kind 2 the item's name and the other party (a
// cached profile's name, else the decimal id, the localized "遗迹守卫者" for 0). The item's name is the relic's
// "Name" for ids 29000 to 29999 and the pet name otherwise. The dictionary is fetched again from the configuration
// lookups at every lookup, since those are rebuilt at each login. One instance, made on first use. Rendering
// thread only; indices come from the list size (one outside gives an empty event).
#pragma once

#include <string>
#include <vector>

#include "GameFramework/GameClass/Modules/WorldMap/RelicEvent.h"

namespace engine {
class Dictionary;
}

class RelicEventDataManage {
public:
    static RelicEventDataManage* GetSharedInstance();
    static void DestroyInstance();
    virtual ~RelicEventDataManage() = default;

    // Logs "event.ID = %d" and appends a copy.
    void AddRelicEvent(const RelicEvent& event);
    void DeleteAll() { events.clear(); }
    int GetRelicEventListSize() const { return static_cast<int>(events.size()); }
    std::string GetRelicEventTime(int index) const { return event(index).time; }
    std::string GetRelicEventContent(int index);
    // The template of a kind; "" when the dictionary has none.
    std::string GetRelicEventContent(const RelicEventType& type);

    // The name of a relic (29000 to 29999) or, for any other id, of a pet.
    static std::string ItemName(int itemID);

private:
    RelicEventDataManage();
    RelicEventDataManage(const RelicEventDataManage&) = delete;
    RelicEventDataManage& operator=(const RelicEventDataManage&) = delete;
    const RelicEvent& event(int index) const;

    std::vector<RelicEvent> events;
    engine::Dictionary* eventDic = nullptr; // owned by the configuration lookups
};
