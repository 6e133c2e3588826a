// One war beast as the server or a chat link describes it: its key (beast kind id, instance id), its numeric
// pet properties in the property store it derives from (5501 level, 5503 star, …), its attribute layers (1 base,
// 2 points the player assigned, 3 other: attribute id → value) and its talents (talent id → value). So far the
// record the chat link's pet tip builds and the pet show screen keeps; war souls and suits come with the pet
// feature. Whoever holds a record deletes it.
#pragma once

#include <map>

#include "GameFramework/GameClass/DataManage/CSubDataProperty.h"
#include "GameFramework/GameClass/DataManage/ObjectID.h"

class CPetData : public CSubDataProperty {
public:
    explicit CPetData(const ObjectID& key) : m_key(key) {}
    virtual ~CPetData() = default;
    CPetData(const CPetData&) = delete;
    CPetData& operator=(const CPetData&) = delete;

    const ObjectID& getPetID() const { return m_key; }
    // Sets each entry into the layer.
    void initPropertyList(int layer, const std::map<int, int>& values);
    // Adds each entry to the talents (a talent already held keeps its value).
    void initTalnetPropertyList(const std::map<int, float>& talents);

    // The layer's entries (empty for a layer never set).
    std::map<int, int> GetLayerPropertyList(int layer) const;
    float GetTalnetPropertyValue(int talentId) const;
    const std::map<int, float>& GetTalnetProperties() const { return m_talents; }

private:
    ObjectID m_key;
    std::map<int, std::map<int, int>> m_layers;
    std::map<int, float> m_talents;
};
