// The ruin event log in the order the server sent it, and each event's display text: the template of
// "RuinEvent.plist" under the decimal kind, formatted through the checked formatter with, by kind, 1: level, name;
// 2: owner, level, name, other party; 3: other party, level, name, owner; 4: other party, level, name (the name
// put into "【%s】", a party 0 the localized "遗迹守卫者", a party without a cached profile his decimal id). The
// dictionary is fetched again from the configuration lookups at every lookup, since those are rebuilt at each
// login. One instance, made on first use. Rendering thread only; indices come from the list size.
#pragma once

#include <string>
#include <vector>

#include "Engine/Geometry.h"
#include "GameFramework/GameClass/Modules/WorldMap/RuinEvent.h"

class RuinEventDataMoudle {
public:
    static RuinEventDataMoudle* GetSharedInstance();
    static void DestroyInstance();
    virtual ~RuinEventDataMoudle() = default;

    void SetRuinEventVec(const std::vector<RuinEvent>& list) { events = list; }
    int GetRuinEventListSize() const { return static_cast<int>(events.size()); }
    std::string GetRuinEventTime(int i) const { return event(i).time; }
    std::string GetRuinName(int i) const;
    std::string GetRuincEventContent(int i) const;
    // The template of a kind; "" when the dictionary has none.
    std::string GetRuincEventContent(const RuinEventType& type) const;
    int GetRuinFadeTime(int i) const { return event(i).posInfo.fadeTime; }
    int GetRuinOwner(int i) const { return event(i).posInfo.ownerID; }
    engine::Point GetRuinPosition(int i) const;
    // The text argument is not read.
    std::string GetNameById(int id, std::string unused = "") const;

private:
    RuinEventDataMoudle() = default;
    RuinEventDataMoudle(const RuinEventDataMoudle&) = delete;
    RuinEventDataMoudle& operator=(const RuinEventDataMoudle&) = delete;
    const RuinEvent& event(int i) const { return events.at(static_cast<std::size_t>(i)); }

    std::vector<RuinEvent> events;
};
