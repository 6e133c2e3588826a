// The world grid store (the hub's GetWorldMapManage): for each of the 300 × 300 cells of the world, 0 when empty,
// the id of the player whose city stands there, or 100 + a ruin's index in the ruin list (written by the map
// layer); and for each of the 30 × 30 blocks of 10 × 10 cells, whether its occupants have arrived from the
// server. Coordinates outside the grid are ignored by every writer and read as empty or not received. A cell keeps
// its value until it is overwritten, cleared by the own player's move, or the store is reset. A block goes back to
// not received when the map lets go of its cities (far from the camera), so that it is asked for again. Rendering
// thread only.
#pragma once

#include <vector>

class CWorldMapManage {
public:
    static constexpr int kCells = 300;
    static constexpr int kBlocks = 30;
    static constexpr int kBlockCells = 10;

    CWorldMapManage() = default;
    CWorldMapManage(const CWorldMapManage&) = delete;
    CWorldMapManage& operator=(const CWorldMapManage&) = delete;

    // Every block flag and every cell back to 0.
    void ResetWorldMapStatus();
    // The cell becomes id (0 empties it), and a cached profile of id takes the cell as its position.
    void SetPlayerPosition(int x, int y, int id);
    int GetGridPlayerID(int x, int y) const;
    // The non-zero values of the block's cells, x ascending outside, y ascending inside.
    std::vector<int> GetBlockPlayers(int bx, int by) const;
    void SetBlockRequested(int bx, int by);
    void ClearBlockRequested(int bx, int by);
    bool IsBlockRequested(int bx, int by) const;
    // Moves the own city after a relocation: an empty target cell takes the own id and the old cell (unless it
    // was (-1, -1)) is emptied; an occupied one leaves the grid as it is. The own profile takes the new position
    // whenever it is cached.
    void ResetPlayerPosition(int x, int y);

private:
    static bool isCell(int x, int y) { return x >= 0 && x < kCells && y >= 0 && y < kCells; }
    static bool isBlock(int bx, int by) { return bx >= 0 && bx < kBlocks && by >= 0 && by < kBlocks; }

    int mBlockRequested[kBlocks][kBlocks] = {};
    int mGridPlayerID[kCells][kCells] = {};
};
