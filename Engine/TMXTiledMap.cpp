#include "Engine/TMXTiledMap.h"

#include "Engine/Array.h"
#include "Engine/Dictionary.h"
#include "Engine/Director.h"
#include "Engine/FileUtils.h"
#include "Engine/String.h"
#include "Engine/TMXLayer.h"
#include "Engine/TMXLayerInfo.h"
#include "Engine/TMXObjectGroup.h"

namespace engine {
namespace {

TMXTiledMap* fromInfo(TMXMapInfo* info) {
    if (!info) return nullptr;
    auto* map = new TMXTiledMap();
    if (!map->initWithMapInfo(info)) {
        delete map;
        return nullptr;
    }
    map->autorelease();
    return map;
}

} // namespace

TMXTiledMap::TMXTiledMap() = default;

TMXTiledMap::~TMXTiledMap() = default;

TMXTiledMap* TMXTiledMap::create(const std::string& tmxFile) {
    return fromInfo(TMXMapInfo::create(FileUtils::shared()->fullPathForFilename(tmxFile)));
}

TMXTiledMap* TMXTiledMap::createWithXML(const std::string& xml, const std::string& directory) {
    return fromInfo(TMXMapInfo::createWithXML(xml, directory));
}

bool TMXTiledMap::initWithMapInfo(TMXMapInfo* info) {
    if (!info || !init()) return false;
    m_info.reset(info);
    const float s = Director::shared()->getContentScaleFactor();
    setContentSize(Size(info->getMapSize().width * info->getTileSize().width / s,
                        info->getMapSize().height * info->getTileSize().height / s));
    int index = 0;
    for (Object* o : *info->getLayers()) {
        if (TMXLayer* layer = TMXLayer::create(static_cast<TMXLayerInfo*>(o), info)) addChild(layer, index, index);
        ++index;
    }
    return true;
}

const Size& TMXTiledMap::getMapSize() const {
    return m_info->getMapSize();
}

const Size& TMXTiledMap::getTileSize() const {
    return m_info->getTileSize();
}

TMXOrientation TMXTiledMap::getMapOrientation() const {
    return m_info->getOrientation();
}

TMXLayer* TMXTiledMap::layerNamed(const std::string& name) const {
    for (Object* o : *getChildren())
        if (auto* layer = dynamic_cast<TMXLayer*>(o))
            if (layer->getLayerName() == name) return layer;
    return nullptr;
}

TMXObjectGroup* TMXTiledMap::objectGroupNamed(const std::string& name) const {
    for (Object* o : *m_info->getObjectGroups()) {
        auto* group = static_cast<TMXObjectGroup*>(o);
        if (group->getGroupName() == name) return group;
    }
    return nullptr;
}

Array* TMXTiledMap::getObjectGroups() const {
    return m_info->getObjectGroups();
}

Dictionary* TMXTiledMap::getProperties() const {
    return m_info->getProperties();
}

String* TMXTiledMap::propertyNamed(const std::string& name) const {
    return m_info->getProperties()->get<String>(name);
}

Dictionary* TMXTiledMap::propertiesForGID(unsigned int gid) const {
    return m_info->propertiesForGID(gid);
}

} // namespace engine
