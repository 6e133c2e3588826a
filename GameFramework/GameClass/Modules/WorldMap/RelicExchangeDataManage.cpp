#include "GameFramework/GameClass/Modules/WorldMap/RelicExchangeDataManage.h"

#include "Engine/Dictionary.h"
#include "Engine/String.h"
#include "GameFramework/GameClass/DataManage/LocalDataManage.h"

RelicExchangeDataManage* RelicExchangeDataManage::s_instance = nullptr;

RelicExchangeDataManage* RelicExchangeDataManage::GetSharedInstance() {
    if (!s_instance) {
        s_instance = new RelicExchangeDataManage();
        s_instance->m_describeDic = LocalDataManage::GetIntance()->GetRelicDescribeDic();
    }
    return s_instance;
}

void RelicExchangeDataManage::DestroyInstance() {
    delete s_instance;
    s_instance = nullptr;
}

std::string RelicExchangeDataManage::relicText(int relicID, const char* field) {
    m_describeDic = LocalDataManage::GetIntance()->GetRelicDescribeDic();
    engine::Dictionary* entry =
        m_describeDic ? m_describeDic->get<engine::Dictionary>(std::to_string(relicID)) : nullptr;
    const engine::String* text = entry ? entry->get<engine::String>(field) : nullptr;
    return text ? text->str() : std::string();
}

std::string RelicExchangeDataManage::GetRelicName(int relicID) {
    return relicText(relicID, "Name");
}

std::string RelicExchangeDataManage::GetRelicDescribe(int relicID) {
    return relicText(relicID, "Describe");
}
