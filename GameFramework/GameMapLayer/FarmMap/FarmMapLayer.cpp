#include "GameFramework/GameMapLayer/FarmMap/FarmMapLayer.h"

#include "Engine/Scene.h"

engine::Scene* FarmMapLayer::scene() {
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(FarmMapLayer::create(), 0, 0);
    return scene;
}
