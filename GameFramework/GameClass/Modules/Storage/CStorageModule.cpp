#include "GameFramework/GameClass/Modules/Storage/CStorageModule.h"

#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"

void CStorageModule::setDataManage() {
    m_storage = GeneralDataManage::GetIntance()->GetPlayStorageDataPointer();
}
