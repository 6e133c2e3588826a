/*
 * Gives each layer record an empty property dictionary of its own and releases it with the record.
 */
#include "Engine/TMXLayerInfo.h"

#include "Engine/Dictionary.h"

namespace engine {

TMXLayerInfo::TMXLayerInfo() : properties(new Dictionary()) {}

TMXLayerInfo::~TMXLayerInfo() {
    properties->release();
}

TMXLayerInfo* TMXLayerInfo::create() {
    auto* l = new TMXLayerInfo();
    l->autorelease();
    return l;
}

} // namespace engine
