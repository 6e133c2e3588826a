/*
 * Keeps the zoom scale and the drag flag in one process-wide object and does the farm grid's
 * arithmetic. GetFarmPoint turns a soil into its picture tile, MapToScreen turns such a tile into
 * map pixels, and GridPosition leads from a touched cell to a picture position. The scale outlives
 * a map layer, so a new layer opens at the last zoom unless it was reset.
 */
#include "GameFramework/GameMapLayer/FarmMap/CFarmMapOperate.h"

#include <cmath>

#include "GameFramework/GameClass/DataManage/LocalDataManage.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineTexts.h"
#include "GameFramework/GameMapLayer/MapGestures.h"

namespace {
CFarmMapOperate* g_instance = nullptr;
constexpr int kBlockColumns = 5;
constexpr int kBlockPositions = 25;
constexpr int kLastPosition = 30;
constexpr int kPatch = 3;
constexpr double kOriginColumn = 24;
constexpr double kOriginRow = -8;
} // namespace

CFarmMapOperate* CFarmMapOperate::GetIntance() {
    if (!g_instance) g_instance = new CFarmMapOperate();
    return g_instance;
}

void CFarmMapOperate::DestoryIntance() {
    delete g_instance;
    g_instance = nullptr;
}

void CFarmMapOperate::SetScale(float scale) {
    m_scale = scale > kMinScale ? (scale < kMaxScale ? scale : kMaxScale) : kMinScale;
}

void CFarmMapOperate::touchesZoomInOut(float factor) {
    m_scale = map_gestures::zoomStep(m_scale, factor, kMinScale, kMaxScale, kMaxZoomStep);
}

engine::Point CFarmMapOperate::GetFarmPoint(int soilId) const {
    const int p = LocalDataManage::GetIntance()->GetFarmPicturePosition(soilId, 0);
    if (p >= 1 && p <= kBlockPositions) {
        // Position 7 gives c = 1 and r = 1, hence tile (4, 6).
        const int c = (p - 1) % kBlockColumns, r = (p - 1) / kBlockColumns;
        return engine::Point(static_cast<float>(kPatch * c + 1), static_cast<float>(kPatch * r + 3));
    }
    // Position 28 gives tile (16, 9).
    if (p > kBlockPositions && p <= kLastPosition) return engine::Point(16, static_cast<float>(kPatch * (p - 26) + 3));
    return engine::Point(0, 0);
}

// Cell (4, 6) gives 5 × 2 + 1 + 1 = 12; cell (15, 4) gives 25 + 1 + 1 = 27.
int CFarmMapOperate::GridPosition(int m, int n) {
    int position = -1;
    if (m >= 0 && m <= 14 && n >= 0 && n <= 14)
        position = kBlockColumns * (n / kPatch) + m / kPatch + 1;
    else if (m >= 15 && m <= 17 && n >= 0 && n <= 17)
        position = kBlockColumns * (m / kPatch) + n / kPatch + 1;
    // Rows 15 to 17 of the extra column compute to 31 and are turned away here.
    return position > kLastPosition ? -1 : position;
}

// With a zero offset the scale drops out: tile (1, 3) gives u = 25, v = -5, hence (930, 315).
engine::Point CFarmMapOperate::MapToScreen(const engine::Point& tile, const engine::Point& offset) const {
    const double u = tile.x + kOriginColumn, v = tile.y + kOriginRow, s = m_scale;
    const double x = 30 * (u - v + 1) + (offset.x - offset.y) / s;
    const double y = 15 * (u + v + 1) + (offset.x + offset.y) / (2 * s);
    return engine::Point(static_cast<float>(x), static_cast<float>(y));
}

engine::Point CFarmMapOperate::ScreenToMap(const engine::Point& p, engine::Point& remainder) const {
    const int X = IntegerPart(p.x * m_scale), Y = IntegerPart(p.y * m_scale);
    // At scale 1, (930, 315) gives c = -150 and d = 780, which lead back to tile (1, 3).
    const long long c = (2LL * Y - X) / 2, d = X + c;
    const double u = 30.0 * m_scale;
    const int whole = IntegerPart(u);
    // The test avoids a modulo by zero; negative dividends leave negative remainders.
    remainder = whole ? engine::Point(static_cast<float>(d % whole), static_cast<float>(c % whole)) : engine::Point();
    if (!(u > 0)) return engine::Point();
    return engine::Point(static_cast<float>(std::round(d / u) - 1 - kOriginColumn),
                         static_cast<float>(std::round(c / u) - kOriginRow));
}
