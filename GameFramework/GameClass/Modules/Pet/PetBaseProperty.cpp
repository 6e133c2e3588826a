/*
 * Keeps attribute values of one beast in three stored maps and adds them up on request. The
 * private stored() decides which layers can be written; other layer numbers make writes do
 * nothing, and layer 0 is computed from the stored maps. GetPropertyList refills the shared
 * m_total, so a reference to it shows the latest such call.
 */
#include "GameFramework/GameClass/Modules/Pet/PetBaseProperty.h"

namespace {

int valueIn(const std::map<int, int>& layer, int id) {
    auto found = layer.find(id);
    return found == layer.end() ? 0 : found->second;
}

// Server values may be anything; the sum saturates instead of overflowing.
int saturatedSum(long long sum) {
    // Sums are made in 64 bits and then capped: 2147483000 + 1000 gives 2147483647, not a negative
    // number.
    if (sum > 2147483647LL) return 2147483647;
    if (sum < -2147483647LL - 1) return -2147483647 - 1;
    return static_cast<int>(sum);
}

} // namespace

std::map<int, int>* PetBaseProperty::stored(int layer) {
    switch (layer) {
    case 1: return &m_base;
    case 2: return &m_assigned;
    case 3: return &m_other;
    default: return nullptr;
    }
}

const std::map<int, int>* PetBaseProperty::stored(int layer) const {
    return const_cast<PetBaseProperty*>(this)->stored(layer);
}

const std::map<int, int>& PetBaseProperty::GetPropertyList(int layer) {
    if (const std::map<int, int>* own = stored(layer)) return *own;
    m_total.clear();
    if (layer == 0) {
        // The base ids decide what is listed: base {1:10} with assigned {1:5, 2:7} gives {1:15},
        // and id 2 is left out.
        for (const auto& [id, base] : m_base)
            m_total[id] = saturatedSum(static_cast<long long>(base) + valueIn(m_assigned, id) + valueIn(m_other, id));
    }
    return m_total;
}

int PetBaseProperty::GetProperty(int layer, int id) const {
    if (const std::map<int, int>* own = stored(layer)) return valueIn(*own, id);
    // Same rule as the total map, worked out without touching m_total, which keeps this method
    // const.
    if (layer != 0 || m_base.find(id) == m_base.end()) return 0;
    return saturatedSum(static_cast<long long>(valueIn(m_base, id)) + valueIn(m_assigned, id) + valueIn(m_other, id));
}

void PetBaseProperty::AddProperty(int layer, int id, int value) {
    std::map<int, int>* own = stored(layer);
    if (!own) return;
    auto found = own->find(id);
    if (found == own->end()) own->emplace(id, value);
    else found->second = saturatedSum(static_cast<long long>(found->second) + value);
}

void PetBaseProperty::SetProperty(int layer, int id, int value) {
    if (std::map<int, int>* own = stored(layer)) (*own)[id] = value;
}

void PetBaseProperty::ClearProperty(int layer) {
    if (std::map<int, int>* own = stored(layer)) own->clear();
    else m_total.clear();
}

float PetBaseProperty::GetTalnetProperty(int talentId) const {
    auto found = m_talents.find(talentId);
    return found == m_talents.end() ? 0.0f : found->second;
}
