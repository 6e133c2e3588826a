// The world-map net module (command group 4113): one instance for the process; the city and world-map scenes
// register it with the socket manager, so that a random relocation started from the city is answered too. It asks
// for a block's occupants, moves the own city (to a chosen or a random cell, each paid with an item), asks for a
// free cell, and finds where a player lives; its answers update the grid and the profile cache, draw through the
// world-map module and report with one-button alerts. It is also the profile queue's delegate for the players a
// block answer shows first, whose names and pictures it refreshes when their profiles arrive.
//
// Requests carry tag 0 and the own id as target; bodies are little-endian. Answers carry the request's action plus
// one; a result byte of 1 is success (a byte read past the end, 255, is failure, as is a success whose cell is cut
// short). A count of entries that the bytes left cannot hold (8 bytes each) takes no entry, and a damaged entry
// ends the list. Rendering thread only.
#pragma once

#include <vector>

#include "Framework/NetworkFramework/SocketConn/NetModuleBase.h"
#include "GameFramework/GameClass/GamePlayer/PlayerInfoQueueInitDelegate.h"

class WorldMapNetModule : public NetModuleBase, public PlayerInfoQueueInitDelegate {
public:
    static constexpr unsigned short kCommand = 4113;

    // The module, created at the first call.
    static WorldMapNetModule* GetSharedInstance();
    static void DestroyInstance();

    void cmdHandle(CommandMessage* message) override;

    // 4113/1, empty body, busy indicator started: a free cell for the relocation dialog.
    void CTS_RequestRandomPos();
    // 4113/3, i16 x, i16 y, started: the own city to that cell.
    void CTS_SetPlayerAtPos(int x, int y);
    // 4113/5, i32 count then each i32 id, not started.
    void CTS_ReqPlayerPos(std::vector<int> ids);
    // 4113/7, i16 block x, i16 block y, not started: the block's occupants.
    void CTS_RequestPlayersPos(int bx, int by);
    // 4113/11, empty body, started: the own city to a random cell.
    void CTS_ReqRandomSetPlayerPos();
    // 4113/16, i32 player id, started: where that player lives.
    void TransCameraByPlayerID(int id);

    // The profiles of a block answer's new players arrived: their labels and pictures follow.
    void PlayerInfoQueueInitComplete(std::vector<int> ids) override;

protected:
    // Leaves the profile queue when it is still the queue's delegate.
    ~WorldMapNetModule() override;

private:
    void STC_ReqRandomPosBack(CommandMessage* message);
    void STC_SetPlayerAtPosBack(CommandMessage* message);
    void STC_ReqPlayerPosBack(CommandMessage* message);
    void STC_ReqPlayersPosBack(CommandMessage* message);
    void STC_ReqRandomSetPlayerPosBack(CommandMessage* message);
    void TransCameraByPlayerIDBack(CommandMessage* message);
    // The own city moves to (x, y) after a paid relocation, using up one of the item.
    void relocate(int x, int y, int item, bool random);
};
