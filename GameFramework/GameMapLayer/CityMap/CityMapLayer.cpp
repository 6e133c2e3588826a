#include "GameFramework/GameMapLayer/CityMap/CityMapLayer.h"

#include <cstdlib>

#include "Engine/Dictionary.h"
#include "Engine/Director.h"
#include "Engine/Scene.h"
#include "Engine/String.h"
#include "GameFramework/GameClass/GamePlayer/ModuleManager.h"
#include "GameFramework/GameClass/GeneralClass/GameRecordModule.h"
#include "GameFramework/GameClass/Modules/City/CCBuildSceneModule.h"
#include "GameFramework/GameMapLayer/CityMap/CCityMapOperate.h"

using namespace engine;

namespace {

const char kPositionKey[] = "mainCityPosition";
// The map's height in points (rows × tile height) while no tile map is loaded.
constexpr float kMapHeight = 30 * 30;

CCBuildSceneModule* cityModule() {
    return ModuleManager::GetInstance()->GetBuildSceneModule();
}

} // namespace

Scene* CityMapLayer::scene() {
    Scene* scene = Scene::create();
    scene->addChild(CityMapLayer::create(), 0, 0);
    return scene;
}

bool CityMapLayer::init() {
    if (!Layer::init()) return false;
    if (CCBuildSceneModule* module = cityModule()) module->SetMapLayer(this);
    return true;
}

CityMapLayer::~CityMapLayer() {
    CCBuildSceneModule* module = cityModule();
    if (module && module->GetMapLayer() == this) module->SetMapLayer(nullptr);
}

void CityMapLayer::SaveCityMapPos() {
    GameRecordModule* records = GameRecordModule::SharedIntance();
    Dictionary* settings = records->getGameSettings();
    if (!settings) return;
    Dictionary* position = Dictionary::create();
    position->setObject(String::createWithFormat("%f", getPositionX()), "tmpX");
    position->setObject(String::createWithFormat("%f", getPositionY()), "tmpY");
    position->setObject(String::createWithFormat("%f", getScale()), "scale");
    settings->setObject(position, kPositionKey);
    records->saveGameSettings();
}

void CityMapLayer::SetInitPos() {
    Dictionary* settings = GameRecordModule::SharedIntance()->getGameSettings();
    Dictionary* position = settings ? settings->get<Dictionary>(kPositionKey) : nullptr;
    if (!position || !position->get<String>("tmpX") || !position->get<String>("tmpY")) return;
    setPosition(std::strtof(position->valueForKey("tmpX")->getCString(), nullptr),
                std::strtof(position->valueForKey("tmpY")->getCString(), nullptr));
    if (position->get<String>("scale")) {
        const float scale = std::strtof(position->valueForKey("scale")->getCString(), nullptr);
        if (scale > 0) setScale(scale);
    }
}

Point CityMapLayer::ConvertXYToUI(const Point& place) const {
    const Point pixels = CCityMapOperate::GetIntance()->MapToScreen(place, Point(0, 0));
    const Point world = convertToWorldSpace(Point(pixels.x, kMapHeight - pixels.y));
    const Size window = Director::shared()->getWinSizeInPixels();
    return Point(world.x / (window.width / 960), world.y / (window.height / 640));
}

Point CityMapLayer::ConvertBuildIndexToUI(int index) const {
    return ConvertXYToUI(CCityMapOperate::GetIntance()->GetBuildImageDrawPoistion(index));
}
