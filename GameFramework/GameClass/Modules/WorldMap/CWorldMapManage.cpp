/*
 * Implements the world grid as two fixed arrays, one value per cell and one flag per block, and
 * keeps the cached player profiles in step with it. Placing or relocating a city writes both the
 * grid and the profile's cell, while the reads use the grid alone. Block queries derive their
 * cells from the block index, so no separate list of occupants has to be maintained.
 */
#include "GameFramework/GameClass/Modules/WorldMap/CWorldMapManage.h"

#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/Modules/Lord/CGamePlayerInfoManage.h"

namespace {

PlayerInfo* cachedProfile(int playerId) {
    const CGamePlayerInfoManage* profiles = GeneralDataManage::GetIntance()->GetPlayerInfoDataPointer();
    return profiles ? profiles->GetPlayInfo(playerId) : nullptr;
}

} // namespace

void CWorldMapManage::ResetWorldMapStatus() {
    for (auto& column : mBlockRequested)
        for (int& flag : column)
            flag = 0;
    for (auto& column : mGridPlayerID)
        for (int& cell : column)
            cell = 0;
}

// Only the target cell is written: another cell already holding this id keeps it, unlike in
// ResetPlayerPosition, which empties the old one.
void CWorldMapManage::SetPlayerPosition(int x, int y, int id) {
    if (!isCell(x, y)) return;
    mGridPlayerID[x][y] = id;
    if (PlayerInfo* profile = cachedProfile(id)) {
        profile->cellX = x;
        profile->cellY = y;
    }
}

int CWorldMapManage::GetGridPlayerID(int x, int y) const {
    return isCell(x, y) ? mGridPlayerID[x][y] : 0;
}

std::vector<int> CWorldMapManage::GetBlockPlayers(int bx, int by) const {
    std::vector<int> players;
    if (!isBlock(bx, by)) return players;
    // Block (2, 3) covers x 20 to 29 and y 30 to 39; ruin markers are non-zero and are returned
    // along with player ids.
    for (int x = bx * kBlockCells; x < (bx + 1) * kBlockCells; ++x)
        for (int y = by * kBlockCells; y < (by + 1) * kBlockCells; ++y)
            if (mGridPlayerID[x][y] != 0) players.push_back(mGridPlayerID[x][y]);
    return players;
}

void CWorldMapManage::SetBlockRequested(int bx, int by) {
    if (isBlock(bx, by)) mBlockRequested[bx][by] = 1;
}

void CWorldMapManage::ClearBlockRequested(int bx, int by) {
    if (isBlock(bx, by)) mBlockRequested[bx][by] = 0;
}

bool CWorldMapManage::IsBlockRequested(int bx, int by) const {
    return isBlock(bx, by) && mBlockRequested[bx][by] == 1;
}

void CWorldMapManage::ResetPlayerPosition(int x, int y) {
    const int own = GeneralDataManage::GetIntance()->GetPlayID();
    PlayerInfo* profile = cachedProfile(own);
    if (!profile) return;
    // Read before the profile is overwritten below, since the profile is the only source here for
    // the cell to empty.
    const int oldX = profile->cellX, oldY = profile->cellY;
    // If the grid already shows the city on the target cell, that value is non-zero and the branch
    // is skipped, so the city isn't erased as its own old cell.
    if (isCell(x, y) && mGridPlayerID[x][y] == 0) {
        mGridPlayerID[x][y] = own;
        if (oldX != -1 && oldY != -1 && isCell(oldX, oldY)) mGridPlayerID[oldX][oldY] = 0;
    }
    profile->cellX = x;
    profile->cellY = y;
}
