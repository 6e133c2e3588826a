#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"

#include "GameFramework/GameClass/GeneralClass/CRightUINewTypeDataManage.h"
#include "GameFramework/GameClass/Modules/VIP/CMoreMoneyDataManage.h"

namespace {
GeneralDataManage* s_instance = nullptr;
}

GeneralDataManage* GeneralDataManage::GetIntance() {
    if (!s_instance) s_instance = new GeneralDataManage();
    return s_instance;
}

void GeneralDataManage::DestoryIntance() {
    delete s_instance;
    s_instance = nullptr;
}

GeneralDataManage::GeneralDataManage() : m_playId(0), m_moreMoneyData(nullptr), m_rightNewTypeData(nullptr) {
    Init();
}

GeneralDataManage::~GeneralDataManage() {
    deleteManagers();
}

void GeneralDataManage::deleteManagers() {
    delete m_moreMoneyData;
    m_moreMoneyData = nullptr;
    delete m_rightNewTypeData;
    m_rightNewTypeData = nullptr;
}

void GeneralDataManage::Init() {
    deleteManagers();
    m_moreMoneyData = new CMoreMoneyDataManage();
    m_rightNewTypeData = new CRightUINewTypeDataManage();
}
