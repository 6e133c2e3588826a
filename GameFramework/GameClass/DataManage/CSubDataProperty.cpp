#include "GameFramework/GameClass/DataManage/CSubDataProperty.h"

#include "Engine/Log.h"

CSubDataProperty::~CSubDataProperty() {
    ClearSubData();
}

void CSubDataProperty::ClearSubData() {
    m_numbers.clear();
    m_texts.clear();
}

double CSubDataProperty::GetPlayerProperty(int id) const {
    auto it = m_numbers.find(id);
    return it == m_numbers.end() ? 0 : it->second;
}

void CSubDataProperty::SetPlayerProperty(OperateType op, int id, double value) {
    auto it = m_numbers.find(id);
    if (op == OperateType_Add) {
        // An absent id counts from 0, so a spend never stores a negative amount.
        const double sum = (it == m_numbers.end() ? 0 : it->second) + value;
        m_numbers[id] = sum <= 0 ? 0 : sum;
    } else if (it == m_numbers.end()) {
        m_numbers.emplace(id, value);
    } else if (op == OperateType_Set) {
        it->second = value;
    }
}

void CSubDataProperty::SetPlayerStringProperty(int id, const std::string& value) {
    m_texts[id] = value;
}

std::string CSubDataProperty::GetPlayerStringProperty(int id) const {
    auto it = m_texts.find(id);
    if (it != m_texts.end()) return it->second;
    // The blank between "Get" and "string" is an ideographic space (U+3000).
    engine::log("Can not Get\xE3\x80\x80string property_id = %d value\n", id);
    return std::string();
}
