// The timed item effects running on the player (the hub's GetProTimerPointer): owned records in the order they
// were added. Adding an effect counts its remaining seconds from its start time to the game time and applies it
// to its store; once a game second every effect counts down and, at 0, gives its properties the restore value
// and goes. It answers whether an effect of an item's kind or a protection (22000 to 22003) runs. Rendering thread
// only.
#pragma once

#include <vector>

#include "GameFramework/GameClass/Modules/Lord/PropertyTimeStruct.h"

class CPropertyTimerModule {
public:
    CPropertyTimerModule() = default;
    ~CPropertyTimerModule() { ClearData(); }
    CPropertyTimerModule(const CPropertyTimerModule&) = delete;
    CPropertyTimerModule& operator=(const CPropertyTimerModule&) = delete;

    // Takes the record over: its remaining seconds less the whole seconds from its start time to the own hub's
    // game time (a start time that does not parse counts as long past), applied, then appended. Null is ignored.
    void AddTimerList(PropertyTimeStruct* effect);
    // Sets every listed property of the effect's store to the active value.
    void LastPropertyEffect(const PropertyTimeStruct* effect);
    // Sets one property of store 1 or 2; other stores are ignored.
    void ResetProValue(int store, int property, int value);

    int GetTimeCount() const { return static_cast<int>(m_effects.size()); }
    // The effect at the index in the order added, or null outside the list.
    PropertyTimeStruct* GetTimerStructBy(int index) const;
    // The first running effect with the id, or null. Setting its remaining seconds to 0 ends it at the next tick.
    PropertyTimeStruct* GetTimerStruct(int effectId) const;
    // Deletes the first effect with the id without restoring its properties (a replacement is about to start);
    // 0 when there is none, else 1.
    int RemoveTimerStruct(int effectId);
    // Deletes every effect.
    void ClearData();
    // One game second: each effect one second less; an effect at 0 or below restores its properties and goes.
    void Update();

    // Whether an effect of the item's kind runs: the item's own effect (`runningId` = the item), or else an effect
    // that lists one of the properties of the item's list property 5015 (configuration row (item, 0, 0);
    // `runningId` = that effect). `runningId` is 0 when none runs.
    bool PropertyInUse(int itemId, int& runningId) const;
    // Whether a running effect lists the property (`runningId` = the first such effect).
    bool isEffectIDInUse(int property, int& runningId) const;
    // Whether a protection effect (22000 to 22003) runs (`runningId` = the first in list order).
    bool isUnableBattle(int& runningId) const;

private:
    std::vector<PropertyTimeStruct*> m_effects;
};
