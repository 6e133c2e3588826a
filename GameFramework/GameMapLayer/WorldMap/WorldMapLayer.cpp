#include "GameFramework/GameMapLayer/WorldMap/WorldMapLayer.h"

#include "Engine/Scene.h"
#include "GameFramework/GameClass/GamePlayer/ModuleManager.h"
#include "GameFramework/GameClass/Modules/WorldMap/CWorldMapModule.h"

engine::Scene* WorldMapLayer::scene() {
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(WorldMapLayer::create(), 0, 0);
    return scene;
}

bool WorldMapLayer::init() {
    if (!Layer::init()) return false;
    if (CWorldMapModule* module = ModuleManager::GetInstance()->GetWorldModule()) module->SetMapLayer(this);
    return true;
}

WorldMapLayer::~WorldMapLayer() {
    CWorldMapModule* module = ModuleManager::GetInstance()->GetWorldModule();
    if (module && module->GetMapLayer() == this) module->SetMapLayer(nullptr);
}
