/*
 * Creates the login scene and its root layer; setting up that layer restores the stored sound
 * switches, puts up the first login screen and plays the logo sound. The login screen is not a
 * child of this layer: it goes through the screen manager into the scene the manager holds as
 * current.
 */
#include "GameFramework/GameLayer/LoginLayer/LoginManageScene.h"

#include "Engine/Dictionary.h"
#include "Engine/Scene.h"
#include "Engine/String.h"
#include "GameFramework/GameClass/GeneralClass/GameRecordModule.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefine.h"
#include "GameFramework/GameLayer/GeneralLayer/GeneralLayerManager.h"
#include "GameFramework/GameLayer/GeneralLayer/UILayerTag.h"
#include "GameFramework/GameLayer/LoginLayer/LoginLayer.h"

using namespace engine;

namespace {

// A stored switch, read as the engine reads a boolean; a missing key leaves the switch as it is.
void readSwitch(Dictionary* settings, const char* key, bool& target) {
    if (const String* value = settings->get<String>(key)) target = value->boolValue();
}

} // namespace

Scene* LoginManageScene::scene() {
    Scene* scene = Scene::create();
    // This has to come before LoginManageScene::create(), because the init that create runs adds
    // the login screen to the manager's current scene.
    GeneralLayerManager::getInstance()->SetCurScene(scene);
    scene->addChild(LoginManageScene::create(), 1, kTagLoginManageScene);
    return scene;
}

bool LoginManageScene::init() {
    if (!Layer::init()) return false;
    Dictionary* settings = GameRecordModule::SharedIntance()->getGameSettings();
    if (settings && settings->count() > 0) {
        readSwitch(settings, "sound", isOpenSound);
        readSwitch(settings, "BGMusic", isOpenBGM);
    }
    GeneralLayerManager* screens = GeneralLayerManager::getInstance();
    if (!screens->GetUILayerByTag(kTagLoginLayer)) screens->AddLayerToCurScene(LoginLayer::create(), 2, kTagLoginLayer);
    playWAV("Sound_Android/show_logo.ogg");
    return true;
}
