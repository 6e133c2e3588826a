/*
 * Does the city map's arithmetic in one shared object: turns pixel points into tile places and
 * back, keeps the zoom scale, and looks up where a building stands and which picture it has. The
 * two conversions undo each other and do not apply the scale, so callers must allow for it
 * themselves. The picture list is loaded once, when the object is created.
 */
#include "GameFramework/GameMapLayer/CityMap/CCityMapOperate.h"

#include <cmath>

#include "Engine/Dictionary.h"
#include "Engine/Log.h"
#include "Engine/PropertyList.h"
#include "Engine/String.h"
#include "GameFramework/GameClass/GeneralClass/LanguageManage.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefine.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineTexts.h"
#include "GameFramework/GameMapLayer/MapGestures.h"

namespace {

// Build index i at kDrawPlaces[i - 1], (column, row).
const int kDrawPlaces[CCityMapOperate::kLastBuildIndex][2] = {
    {10, 10}, {9, 15},  {21, 14}, {14, 16}, {28, 13}, {30, 18}, {33, 14}, {17, 8},  {23, 9},  {14, 22},
    {25, 20}, {29, 22}, {35, 19}, {12, 27}, {16, 26}, {25, 25}, {29, 27}, {11, 31}, {16, 31}, {24, 34},
    {25, 30}, {24, 44}, {21, 22}, {29, 9},  {5, 16},  {10, 21}, {7, 26},  {22, 2},  {2, 22},
};
constexpr double kHalfTileWidth = 30;
constexpr double kHalfTileHeight = 15;
constexpr int kColumnOrigin = 67;
constexpr int kRowOrigin = 22;
// ScreenToMap divides by the tile's half width.
constexpr long long kTileStep = 30;

const char kBuildImageFile[] = "CityBuildImage.plist";

int textInt(engine::Dictionary* entry, const char* key) {
    const engine::String* text = entry->get<engine::String>(key);
    return text ? StringToInteger(text->getCString()) : 0;
}

} // namespace

CCityMapOperate* CCityMapOperate::mIntance = nullptr;

CCityMapOperate* CCityMapOperate::GetIntance() {
    if (!mIntance) mIntance = new CCityMapOperate();
    return mIntance;
}

// Clearing the pointer lets the next GetIntance build a new object, which reads the picture list
// again; pointers obtained earlier dangle.
void CCityMapOperate::DestoryIntance() {
    delete mIntance;
    mIntance = nullptr;
}

CCityMapOperate::CCityMapOperate() {
    const std::string path =
        GetFileFullPath(LanguageManage::SharedIntance()->localLanguageChangePlistPath(kBuildImageFile));
    m_buildImages = engine::dictionaryWithContentsOfFile(path);
    // The retain holds the dictionary past this call, and the destructor balances it. Without a
    // list, GetCityBuildImage answers an empty name.
    if (m_buildImages)
        m_buildImages->retain();
    else
        engine::log("CCityMapOperate: no building pictures in %s; buildings are drawn without them", path.c_str());
}

CCityMapOperate::~CCityMapOperate() {
    if (m_buildImages) m_buildImages->release();
}

void CCityMapOperate::SetScale(float scale) {
    if (!(scale > kMinScale)) scale = kMinScale; // also a value that is no number
    if (scale > kMaxScale) scale = kMaxScale;
    m_scale = scale;
}

void CCityMapOperate::touchesZoomInOut(float factor) {
    m_scale = ZoomedScale(m_scale, factor);
}

// Works on its arguments alone and leaves m_scale unchanged.
float CCityMapOperate::ZoomedScale(float old, float factor) {
    return map_gestures::zoomStep(old, factor, kMinScale, kMaxScale, kMaxZoomStep);
}

// h = y - x/2 and s = y + x/2 straighten the slanted tile axes to 30 units per tile. Point (1382,
// 1655) gives h 964 and s 2346: column 78 - 1 - 67 = 10, row 32 - 22 = 10, remainder (6, 4).
engine::Point CCityMapOperate::ScreenToMap(const engine::Point& point, engine::Point& remainder) const {
    const long long x = IntegerPart(point.x), y = IntegerPart(point.y);
    const long long h = (2 * y - x) / 2;
    const long long s = x + h;
    remainder = engine::Point(static_cast<float>(s % kTileStep), static_cast<float>(h % kTileStep));
    return engine::Point(static_cast<float>(s / kTileStep - 1 - kColumnOrigin),
                         static_cast<float>(h / kTileStep - kRowOrigin));
}

// Place (10, 10) becomes column 77 and row 32, so x = 46 * 30 = 1380 and y = 110 * 15 = 1650. The
// offset has the form of ScreenToMap's remainder: (6, 4) adds 2 and 5.
engine::Point CCityMapOperate::MapToScreen(const engine::Point& place, const engine::Point& offset) const {
    const double column = static_cast<double>(place.x) + kColumnOrigin, row = static_cast<double>(place.y) + kRowOrigin;
    const double x = (column - row + 1) * kHalfTileWidth + (static_cast<double>(offset.x) - offset.y);
    const double y = (column + row + 1) * kHalfTileHeight + (static_cast<double>(offset.x) + offset.y) / 2.0;
    return engine::Point(static_cast<float>(x), static_cast<float>(y));
}

engine::Point CCityMapOperate::GetBuildImageDrawPoistion(int index) const {
    // Indexes count from 1: index 3 reads the third pair, (21, 14).
    if (index < 1 || index > kLastBuildIndex) {
        engine::log("Can not get the build draw position!\n");
        return engine::Point(0, 0);
    }
    return engine::Point(static_cast<float>(kDrawPlaces[index - 1][0]), static_cast<float>(kDrawPlaces[index - 1][1]));
}

// The keys are decimal texts: building 3, band 1 is entry "1" under "3". x and y are written only
// once an entry with a MapName is found, otherwise they keep the caller's values; a coordinate
// missing from that entry reads as 0.
std::string CCityMapOperate::GetCityBuildImage(int buildId, int band, int& x, int& y) const {
    engine::Dictionary* bands =
        m_buildImages ? m_buildImages->get<engine::Dictionary>(std::to_string(buildId)) : nullptr;
    if (!bands || band < 0 || static_cast<unsigned int>(band) >= bands->count()) return std::string();
    engine::Dictionary* entry = bands->get<engine::Dictionary>(std::to_string(band));
    const engine::String* name = entry ? entry->get<engine::String>("MapName") : nullptr;
    if (!name) return std::string();
    x = textInt(entry, "x");
    y = textInt(entry, "y");
    return name->getCString();
}
