#include "GameFramework/GameMapLayer/CityMap/CCityMapOperate.h"

#include "Engine/Log.h"

namespace {

// Build index i at kDrawPlaces[i - 1], (column, row).
const int kDrawPlaces[CCityMapOperate::kLastBuildIndex][2] = {
    {10, 10}, {9, 15},  {21, 14}, {14, 16}, {28, 13}, {30, 18}, {33, 14}, {17, 8},  {23, 9},  {14, 22},
    {25, 20}, {29, 22}, {35, 19}, {12, 27}, {16, 26}, {25, 25}, {29, 27}, {11, 31}, {16, 31}, {24, 34},
    {25, 30}, {24, 44}, {21, 22}, {29, 9},  {5, 16},  {10, 21}, {7, 26},  {22, 2},  {2, 22},
};
constexpr double kHalfTileWidth = 30;
constexpr double kHalfTileHeight = 15;
constexpr double kColumnOrigin = 67;
constexpr double kRowOrigin = 22;

} // namespace

CCityMapOperate* CCityMapOperate::mIntance = nullptr;

CCityMapOperate* CCityMapOperate::GetIntance() {
    if (!mIntance) mIntance = new CCityMapOperate();
    return mIntance;
}

void CCityMapOperate::DestoryIntance() {
    delete mIntance;
    mIntance = nullptr;
}

engine::Point CCityMapOperate::GetBuildImageDrawPoistion(int index) const {
    if (index < 1 || index > kLastBuildIndex) {
        engine::log("Can not get the build draw position!\n");
        return engine::Point(0, 0);
    }
    return engine::Point(static_cast<float>(kDrawPlaces[index - 1][0]), static_cast<float>(kDrawPlaces[index - 1][1]));
}

engine::Point CCityMapOperate::MapToScreen(const engine::Point& place, const engine::Point& offset) const {
    const double column = place.x + kColumnOrigin, row = place.y + kRowOrigin;
    const double x = (column - row + 1) * kHalfTileWidth + (offset.x - offset.y);
    const double y = (column + row + 1) * kHalfTileHeight + (offset.x + offset.y) / 2.0;
    return engine::Point(static_cast<float>(x), static_cast<float>(y));
}
