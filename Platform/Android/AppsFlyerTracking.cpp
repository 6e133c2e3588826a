/*
 * Each event goes straight to its JNI_AFTRACING function, where it is dropped if the Java class or
 * method is not found. The login event reads both ids at the moment of the call.
 */
#include "Platform/Android/AppsFlyerTracking.h"

#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/GeneralClass/GameRecordModule.h"
#include "Platform/Android/JniCallJava.h"

AppsFlyerTracking* AppsFlyerTracking::GetSharedInstance() {
    // Built on the first call and not deleted here, so the pointer stays valid.
    static AppsFlyerTracking* instance = new AppsFlyerTracking();
    return instance;
}

void AppsFlyerTracking::AfTracking_Login() {
    JNI_AFTRACING_LOGIN(GameRecordModule::SharedIntance()->GetLastLoginServerID(),
                        GeneralDataManage::GetIntance()->GetPlayID());
}

void AppsFlyerTracking::AfTracking_Levelhero(int level) {
    JNI_AFTRACING_LEVELHERO(level);
}

void AppsFlyerTracking::AfTracking_Levelbuilding(int level) {
    JNI_AFTRACING_LEVELBUILDING(level);
}

void AppsFlyerTracking::AfTracking_Tutorial() {
    JNI_AFTRACING_TUTORIAL();
}

void AppsFlyerTracking::AfTracking_Online() {
    JNI_AFTRACING_ONLINE();
}
