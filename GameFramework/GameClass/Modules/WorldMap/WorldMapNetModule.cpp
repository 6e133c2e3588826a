#include "GameFramework/GameClass/Modules/WorldMap/WorldMapNetModule.h"

#include <string>

#include "Engine/Log.h"
#include "Framework/NetworkFramework/SocketConn/CommandMessage.h"
#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/DataManage/OwnPlayerID.h"
#include "GameFramework/GameClass/GamePlayer/ModuleManager.h"
#include "GameFramework/GameClass/GeneralClass/CCLocalizedString.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineFormat.h"
#include "GameFramework/GameClass/Modules/Lord/CGamePlayerInfoManage.h"
#include "GameFramework/GameClass/Modules/Lord/PlayerInfoQueueDataManage.h"
#include "GameFramework/GameClass/Modules/Storage/CStorageModule.h"
#include "GameFramework/GameClass/Modules/WorldMap/CWorldMapModule.h"
#include "GameFramework/GameLayer/GameMainLayer/BackPackLayer/BackPackLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/ShopLayer/UseItemLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/WorldMainLayer/WorldRemoveLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/CustomAlertLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/CustomIndicator.h"
#include "GameFramework/GameLayer/GeneralLayer/GeneralLayerManager.h"
#include "GameFramework/GameLayer/GeneralLayer/UILayerTag.h"

namespace {

WorldMapNetModule* g_module = nullptr;

constexpr int kPositionBytes = 4 + 2 + 2;
constexpr int kChosenCellItem = 24103;
constexpr int kRandomCellItem = 24102;
constexpr std::size_t kRandomMoveTextBytes = 59;

CWorldMapModule* world() {
    return ModuleManager::GetInstance()->GetWorldModule();
}

CGamePlayerInfoManage* profiles() {
    return GeneralDataManage::GetIntance()->GetPlayerInfoDataPointer();
}

const char* text(const char* key) {
    return CCLocalizedString::SharedIntance()->GetCCLocalizedString(key, "WorldMapNetModule");
}

void alert(const std::string& message) {
    CustomAlertLayer::GetsharedInstance()->MessageTitleType(message.c_str(), AlertTypeConfirm);
}

void startBusy() {
    CustomIndicator::sharedInstance()->StartRunningWithoutText();
}

void stopBusy() {
    CustomIndicator::sharedInstance()->StopRunning();
}

// How many position entries of a count the answer may take: the count when the bytes left hold that many,
// else none, with a log line, so that a count the body cannot back neither spins nor fills the cache.
int positionEntries(CommandMessage* message, int count) {
    if (message->CheckError() || count <= 0) return 0;
    const int left = message->BytesLeft();
    if (left < 0 || count > left / kPositionBytes) {
        engine::log("WorldMapNetModule: 4113/%d count %d does not fit the %d bytes left", message->Action(), count,
                    left);
        return 0;
    }
    return count;
}

// A result byte and, on success, the cell that follows it; false for a failure or a cell cut short.
bool successCell(CommandMessage* message, int& x, int& y) {
    if (message->ReadByte() != 1) return false;
    x = message->ReadShort();
    y = message->ReadShort();
    return !message->CheckError();
}

template <class Screen> Screen* openScreen(int tag) {
    return dynamic_cast<Screen*>(GeneralLayerManager::getInstance()->GetUILayerByTag(tag));
}

} // namespace

WorldMapNetModule* WorldMapNetModule::GetSharedInstance() {
    return sharedNetModule(g_module);
}

void WorldMapNetModule::DestroyInstance() {
    destroyNetModule(g_module);
}

WorldMapNetModule::~WorldMapNetModule() {
    PlayerInfoQueueDataManage* queue =
        PlayerInfoQueueDataManage::GetsharedInstance(PlayerInfoQueueDataManageType_Immediate);
    if (queue && queue->getDelegate() == this) queue->setDelegate(nullptr);
}

// ---- requests ----

void WorldMapNetModule::CTS_RequestRandomPos() {
    startBusy();
    sendCommand(kCommand, 1, OwnPlayerTargetID());
}

void WorldMapNetModule::CTS_SetPlayerAtPos(int x, int y) {
    startBusy();
    sendCommand(kCommand, 3, OwnPlayerTargetID(), [&](CommandMessage& body) {
        body.WriteShort(static_cast<short>(x));
        body.WriteShort(static_cast<short>(y));
    });
}

void WorldMapNetModule::CTS_ReqPlayerPos(std::vector<int> ids) {
    sendCommand(kCommand, 5, OwnPlayerTargetID(), [&](CommandMessage& body) {
        body.WriteInt(static_cast<int>(ids.size()));
        for (int id : ids)
            body.WriteInt(id);
    });
}

void WorldMapNetModule::CTS_RequestPlayersPos(int bx, int by) {
    sendCommand(kCommand, 7, OwnPlayerTargetID(), [&](CommandMessage& body) {
        body.WriteShort(static_cast<short>(bx));
        body.WriteShort(static_cast<short>(by));
    });
}

void WorldMapNetModule::CTS_ReqRandomSetPlayerPos() {
    startBusy();
    sendCommand(kCommand, 11, OwnPlayerTargetID());
}

void WorldMapNetModule::TransCameraByPlayerID(int id) {
    startBusy();
    sendCommand(kCommand, 16, OwnPlayerTargetID(), [&](CommandMessage& body) { body.WriteInt(id); });
}

// ---- answers ----

void WorldMapNetModule::cmdHandle(CommandMessage* message) {
    engine::log("WorldMapNetModule 指令类型 cmd =%0x\n", message->Cmd());
    if (message->Cmd() != kCommand) return;
    switch (message->Action()) {
    case 2:
        STC_ReqRandomPosBack(message);
        break;
    case 4:
        STC_SetPlayerAtPosBack(message);
        break;
    case 6:
        STC_ReqPlayerPosBack(message);
        break;
    case 8:
        STC_ReqPlayersPosBack(message);
        break;
    case 12:
        STC_ReqRandomSetPlayerPosBack(message);
        break;
    case 17:
        TransCameraByPlayerIDBack(message);
        break;
    default:
        break;
    }
}

void WorldMapNetModule::STC_ReqRandomPosBack(CommandMessage* message) {
    int x = 0, y = 0;
    if (successCell(message, x, y)) {
        if (WorldRemoveLayer* dialog = openScreen<WorldRemoveLayer>(kTagWorldRemoveLayer)) dialog->setMoveCell(x, y);
    } else {
        alert(text("请求未被占用的坐标失败"));
    }
    stopBusy();
}

void WorldMapNetModule::STC_SetPlayerAtPosBack(CommandMessage* message) {
    int x = 0, y = 0;
    if (successCell(message, x, y)) {
        relocate(x, y, kChosenCellItem, false);
        alert(text("成功"));
    } else {
        alert(text("高级迁城失败"));
    }
    stopBusy();
}

void WorldMapNetModule::STC_ReqRandomSetPlayerPosBack(CommandMessage* message) {
    int x = 0, y = 0;
    if (successCell(message, x, y)) {
        relocate(x, y, kRandomCellItem, true);
        alert(CheckedFormat(text("随机迁城成功,当前的坐标是%d:%d"), {x, y}, kRandomMoveTextBytes));
    } else {
        alert(text("随机迁城失败"));
    }
    stopBusy();
}

void WorldMapNetModule::relocate(int x, int y, int item, bool random) {
    const int own = GeneralDataManage::GetIntance()->GetPlayID();
    if (CWorldMapModule* map = world()) {
        map->RemovePlayerPicOnMap();
        map->ResetPlayerPosition(x, y);
        map->ShowPlayerPicOnMap(own);
        map->ShowGridPlayerInfo(own, 0, 0);
        map->TransCameraToPlayer(-1, -1);
    }
    if (CStorageModule* storage = ModuleManager::GetInstance()->GetStorageModule()) storage->ComsumeGoods(item, 1);
    GeneralLayerManager* screens = GeneralLayerManager::getInstance();
    if (random)
        if (engine::Node* notice = screens->GetUILayerByTag(kTagLevelUpView)) screens->closeLayer(notice, true);
    if (BackPackLayer* backpack = openScreen<BackPackLayer>(kTagBackPackLayer)) backpack->UseGoodsSuc();
    if (UseItemLayer* popup = openScreen<UseItemLayer>(kTagUseItemLayer)) popup->ItemInfoUpdates();
}

void WorldMapNetModule::TransCameraByPlayerIDBack(CommandMessage* message) {
    int x = 0, y = 0;
    if (!successCell(message, x, y)) {
        alert(text("输入玩家ID错误或者玩家已经流放"));
    } else if (x == -1 && y == -1) {
        alert(text("该玩家已被流放."));
    } else if (CWorldMapModule* map = world()) {
        map->TransCameraToPlayer(x, y);
    }
    stopBusy();
}

void WorldMapNetModule::STC_ReqPlayerPosBack(CommandMessage* message) {
    const int count = positionEntries(message, message->ReadInt());
    CGamePlayerInfoManage* cache = profiles();
    for (int i = 0; i < count; ++i) {
        const int id = message->ReadInt();
        const int x = message->ReadShort();
        const int y = message->ReadShort();
        if (message->CheckError()) break;
        PlayerInfo* profile = cache ? cache->GetPlayInfo(id) : nullptr;
        if (!profile) continue;
        profile->cellX = x;
        profile->cellY = y;
    }
}

void WorldMapNetModule::STC_ReqPlayersPosBack(CommandMessage* message) {
    CWorldMapModule* map = world();
    const int n = message->ReadInt();
    if (n == 0) {
        const int bx = message->ReadShort();
        const int by = message->ReadShort();
        if (!message->CheckError() && map) map->SetBlockRequested(bx, by);
        return;
    }
    const int count = positionEntries(message, n);
    CGamePlayerInfoManage* cache = profiles();
    std::vector<int> unknown;
    for (int i = 0; i < count; ++i) {
        const int id = message->ReadInt();
        const int x = message->ReadShort();
        const int y = message->ReadShort();
        if (message->CheckError()) break;
        if (id == 0) continue;
        if (cache && !cache->GetPlayInfo(id)) unknown.push_back(id);
        if (cache) cache->SetPlayerCoordinate(id, x, y);
        if (!map) continue;
        map->SetPlayerPosition(x, y, id);
        map->ShowPlayerPicOnMap(id);
        if (i == 0) {
            const engine::Point block = CWorldMapModule::GridToBlock(x, y);
            map->SetBlockRequested(static_cast<int>(block.x), static_cast<int>(block.y));
        }
    }
    if (unknown.empty()) return;
    PlayerInfoQueueDataManage* queue =
        PlayerInfoQueueDataManage::GetsharedInstance(PlayerInfoQueueDataManageType_Immediate);
    queue->setDelegate(this);
    queue->Request(unknown);
}

void WorldMapNetModule::PlayerInfoQueueInitComplete(std::vector<int> ids) {
    CWorldMapModule* map = world();
    if (!map) return;
    for (int id : ids)
        map->RefreshPlayerInfo(id);
}
