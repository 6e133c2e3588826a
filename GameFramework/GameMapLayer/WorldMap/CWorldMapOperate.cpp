/*
 * Creates the one shared scale-and-drag state on first request and frees it on demand; zooming
 * borrows the city map's scale rule, so both maps keep the same limits.
 */
#include "GameFramework/GameMapLayer/WorldMap/CWorldMapOperate.h"

#include "GameFramework/GameMapLayer/CityMap/CCityMapOperate.h"

CWorldMapOperate* CWorldMapOperate::mIntance = nullptr;

CWorldMapOperate* CWorldMapOperate::GetIntance() {
    if (!mIntance) mIntance = new CWorldMapOperate();
    return mIntance;
}

void CWorldMapOperate::DestoryIntance() {
    delete mIntance;
    mIntance = nullptr;
}

void CWorldMapOperate::touchesZoomInOut(float factor) {
    mScale = CCityMapOperate::ZoomedScale(mScale, factor);
}
