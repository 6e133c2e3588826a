// The world map's companion: the scale of the base map (1.0 from creation on; no gesture of the map changes it)
// and the flag that tells a drag, or a two-finger touch, from a tap while a touch sequence is under way. One
// instance for the process, created by the first map layer. Rendering thread only.
#pragma once

class CWorldMapOperate {
public:
    static CWorldMapOperate* GetIntance();
    static void DestoryIntance();
    static CWorldMapOperate* mIntance;

    float GetScale() const { return mScale; }
    bool GetFlagMove() const { return mFlagMove; }
    void SetFlagMove(bool moving) { mFlagMove = moving; }
    // scale × factor held within [0.4, 1]; a step that would change the scale by more than 0.1 leaves it alone.
    void touchesZoomInOut(float factor);

private:
    CWorldMapOperate() = default;
    CWorldMapOperate(const CWorldMapOperate&) = delete;
    CWorldMapOperate& operator=(const CWorldMapOperate&) = delete;

    float mScale = 1.0f;
    bool mFlagMove = false;
};
