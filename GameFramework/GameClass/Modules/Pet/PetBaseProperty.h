// The attribute layers and talents of one war beast: layers 1 base, 2 points the player assigned and 3 other
// (raised by training) are stored, attribute id to value; layer 0, the total, is built on request from the base
// layer's ids; layers 4 and 5 (war souls, suits) belong to the beast record and read 0 here.
#pragma once

#include <map>

class PetBaseProperty {
public:
    PetBaseProperty() = default;
    virtual ~PetBaseProperty() = default;

    // Layers 1-3 give their map; any other layer rebuilds the total map (filled only for layer 0) and gives it.
    const std::map<int, int>& GetPropertyList(int layer);
    int GetProperty(int layer, int id) const;
    // Layer 0 and the computed layers keep nothing.
    void AddProperty(int layer, int id, int value);
    void SetProperty(int layer, int id, int value);
    void ClearProperty(int layer);

    void AddTalnetProperty(int talentId, float value) { m_talents[talentId] += value; }
    const std::map<int, float>& GetTalnetPropertyList() const { return m_talents; }
    float GetTalnetProperty(int talentId) const;

private:
    std::map<int, int>* stored(int layer);
    const std::map<int, int>* stored(int layer) const;

    std::map<int, int> m_base;
    std::map<int, int> m_assigned;
    std::map<int, int> m_other;
    std::map<int, float> m_talents;
    std::map<int, int> m_total;
};
