#include "GameFramework/GameClass/Modules/Pet/CPetData.h"

void CPetData::initPropertyList(int layer, const std::map<int, int>& values) {
    std::map<int, int>& target = m_layers[layer];
    for (const auto& entry : values)
        target[entry.first] = entry.second;
}

void CPetData::initTalnetPropertyList(const std::map<int, float>& talents) {
    for (const auto& entry : talents)
        m_talents.insert(entry);
}

std::map<int, int> CPetData::GetLayerPropertyList(int layer) const {
    const auto found = m_layers.find(layer);
    return found == m_layers.end() ? std::map<int, int>() : found->second;
}

float CPetData::GetTalnetPropertyValue(int talentId) const {
    const auto found = m_talents.find(talentId);
    return found == m_talents.end() ? 0.0f : found->second;
}
