#include "GameFramework/GameLayer/LoginLayer/AccountBindLayer.h"

#include "Engine/Log.h"
#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/Modules/Login/CAccountBindData.h"

void AccountBindLayer::refreshview() {
    const CAccountBindData* data = GeneralDataManage::GetIntance()->GetAccountBindData();
    engine::log("=======AccountBindLayer::refreshview,bindtype=%d", data ? data->GetFacebookBindType() : 0);
}
