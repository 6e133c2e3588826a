// The farm map's companion: the zoom scale shared by every farm visit (0.6 at first, within [0.6, 1.5]), the flag
// that the touch under way is a drag or a pinch, and the fixed grid arithmetic: the picture tile of each soil
// and the isometric conversion of tile places to farm-map pixels (tiles 60 × 30, origin offset (24, −8) tiles).
// Picture positions 1 to 25 form a 5 × 5 block read row by row, 26 to 30 a sixth column; each owns a 3 × 3 patch
// of the touch grid. One instance for the process, made on first use. Rendering thread only.
#pragma once

#include "Engine/Geometry.h"

class CFarmMapOperate {
public:
    static constexpr float kMinScale = 0.6f;
    static constexpr float kMaxScale = 1.5f;
    static constexpr float kMaxZoomStep = 0.1f;

    static CFarmMapOperate* GetIntance();
    static void DestoryIntance();

    float GetScale() const { return m_scale; }
    void ResetScale() { m_scale = kMinScale; }
    // The scale held within [0.6, 1.5] (a value that is no number reads as 0.6).
    void SetScale(float scale);
    bool GetFlagMove() const { return m_flagMove; }
    void SetFlagMove(bool moving) { m_flagMove = moving; }
    // scale × factor held within [0.6, 1.5]; a step that would change the scale by more than 0.1 is refused.
    void touchesZoomInOut(float factor);

    // The soil's picture tile (column, row); (0, 0) for a soil without a picture position.
    engine::Point GetFarmPoint(int soilId) const;
    // The picture position (1 to 30) that owns a touch-grid cell, or −1.
    static int GridPosition(int column, int row);
    // A tile place to farm-map pixels, y counted from the top.
    engine::Point MapToScreen(const engine::Point& tile, const engine::Point& offset) const;
    // The rough inverse; `remainder` receives the remainders of the divisions by a tile's half width.
    engine::Point ScreenToMap(const engine::Point& p, engine::Point& remainder) const;

private:
    CFarmMapOperate() = default;
    float m_scale = kMinScale;
    bool m_flagMove = false;
};
