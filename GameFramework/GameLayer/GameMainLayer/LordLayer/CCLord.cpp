#include "GameFramework/GameLayer/GameMainLayer/LordLayer/CCLord.h"

#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/Modules/Lord/CGamePlayerInfoManage.h"
#include "GameFramework/GameLayer/GeneralLayer/CustomIndicator.h"

void CCLord::STC_SetPlayerIconSuc() {
    GeneralDataManage* hub = GeneralDataManage::GetIntance();
    CGamePlayerInfoManage* profiles = hub->GetPlayerInfoDataPointer();
    if (PlayerInfo* own = profiles ? profiles->GetPlayInfo(hub->GetPlayID()) : nullptr) own->headIcon = m_chosenIcon;
    CustomIndicator::sharedInstance()->StopRunning();
}
