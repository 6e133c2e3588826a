// The battle report window (screen tag 18): the player's own side in the left column, the opponent in the right.
// It is created off-screen to the left and slides in; it swallows every touch at -129 while its menus and its
// report scroll view take -130, so nothing below reacts. It owns the records handed to it (own, target, allies)
// and deletes them when destroyed or refilled. The own head opens the army detail popup (tag 35, z 99) with the
// player's attack and defence totals; other heads only click.
// A fill draws the banner, the wall-defence losses, the resources, the prizes (a monster's in the left goods grid)
// and each column from its record: head, name, level and alliance from the configured army or the cached profile
// (an uncached player above 1 000 000 is asked for, and the column drawn whole on the answer; any other unknown
// id keeps the column as it was), and the army table. The defender's column pages through the allies' garrisons.
// Rendering thread only.
#pragma once

#include <vector>

#include "Engine/Layer.h"
#include "GameFramework/GameClass/GamePlayer/PlayerInfoQueueInitDelegate.h"
#include "GameFramework/GameClass/Modules/Alliance/AllianceManagerProtocol.h"

namespace engine {
class LabelTTF;
class ScrollView;
class Sprite;
} // namespace engine
class CBattleResult;
class CCLabelTTFAutoResize;
class CCMenuItemButton;
class PopupItemButton;

class BattleStatisticsLayer : public engine::Layer, public PlayerInfoQueueInitDelegate, public AllianceManagerProtocol {
public:
    static constexpr int kTouchPriority = -129;
    static constexpr int kMenuTouchPriority = -130;
    static constexpr int kColumns = 2;
    static constexpr int kClasses = 5;
    static constexpr int kGridSlots = 8;

    ~BattleStatisticsLayer() override;
    ENGINE_CREATE_FUNC(BattleStatisticsLayer)
    bool init() override;
    void onEnter() override;
    void onExit() override;
    bool ccTouchBegan(engine::Touch*, engine::Event*) override { return true; }
    void registerWithTouchDispatcher() override;
    void PlayerInfoQueueInitComplete(std::vector<int> ids) override;
    void PlayerInfoQueueInitError(std::vector<int> ids) override;
    void aDataRetrieved(AllianceMessageMap& map) override;
    void aOperationDone(AllianceMessageMap& map) override;

    void initData();
    void initView();
    void addScrollView(int column);
    void btnHeadPress(engine::Object* sender);
    void disappear(engine::Object* sender = nullptr);
    void removeview();
    void DeleleBattleResultInfo();

    // Switches the report scroll view's touches (the army detail popup turns them off while it is open).
    void setReportScrollTouchEnabled(bool enabled);
    engine::ScrollView* getReportScrollView() const { return m_scroll; }
    CCMenuItemButton* getHeadButton(int column) const {
        return column >= 0 && column < kColumns ? m_head[column] : nullptr;
    }
    CCMenuItemButton* getCloseButton() const { return m_close; }
    int getColumnPlayerId(int column) const { return column >= 0 && column < kColumns ? m_columnId[column] : 0; }
    void setColumnPlayerId(int column, int id) {
        if (column >= 0 && column < kColumns) m_columnId[column] = id;
    }
    int getPageIndex() const { return m_pageIndex; }
    CBattleResult* getOwnRecord() const { return m_own; }
    CBattleResult* getTargetRecord() const { return m_target; }
    const std::vector<CBattleResult*>& getAllyRecords() const { return m_allies; }
    // Shows a report: the own side, the opponent and the allies' garrisons; the window takes the records.
    void BattleInfoSelfTargetInfoDispatchList(CBattleResult* own, CBattleResult* target,
                                              std::vector<CBattleResult*> allies);
    void SetDefaultInfo();
    void setUpDownShow(int ownInitiative);
    // Draws a column from a record (nothing for null).
    void ShowOtherAllyWayCBattleInfo(int column, CBattleResult* record);
    void btnUpressed(engine::Object* sender);
    void btnDownpressed(engine::Object* sender);
    void requestPlayerInfo(int playerId);
    void loadPlayerInfoSuccess();
    void SetAllianceName(unsigned int playerId);
    void GetAInfo();
    void STC_GetAInfo(AllianceMessageMap& map);
    void STC_GetABasicInfoOfTDPlayer(AllianceMessageMap& map);

    // ---- what the fill shows ----
    engine::Sprite* getBanner() const { return m_banner; }
    CCLabelTTFAutoResize* getLordLabel(int column) const { return at(m_lord, column); }
    CCLabelTTFAutoResize* getLevelLabel(int column) const { return at(m_level, column); }
    CCLabelTTFAutoResize* getAllianceLabel(int column) const { return at(m_alliance, column); }
    // Row 0 level, 1 quantity, 2 loss.
    engine::LabelTTF* getArmyCell(int column, int row, int armsClass) const;
    engine::LabelTTF* getResourceLabel(int column, int index) const;
    engine::Sprite* getResourceIcon(int column, int index) const;
    CCLabelTTFAutoResize* getGainCaption(int column) const { return at(m_gainCaption, column); }
    CCLabelTTFAutoResize* getCivilisationCaption(int column) const { return at(m_civilisation, column); }
    CCLabelTTFAutoResize* getGoodsCaption(int column) const { return at(m_goodsCaption, column); }
    CCLabelTTFAutoResize* getWallLabel(int column) const { return at(m_wallLabel, column); }
    engine::Sprite* getSlotFrame(int column) const { return at(m_slotFrame, column); }
    engine::Sprite* getSlotPicture(int column) const { return at(m_slotPicture, column); }
    engine::LabelTTF* getSlotCount(int column) const { return at(m_slotCount, column); }
    engine::Sprite* getGridFrame(int slot) const {
        return slot >= 0 && slot < kGridSlots ? m_gridFrame[slot] : nullptr;
    }
    engine::Sprite* getGridPicture(int slot) const {
        return slot >= 0 && slot < kGridSlots ? m_gridPicture[slot] : nullptr;
    }
    engine::LabelTTF* getGridCount(int slot) const {
        return slot >= 0 && slot < kGridSlots ? m_gridCount[slot] : nullptr;
    }
    CCLabelTTFAutoResize* getWallLossCaption() const { return m_wallLossCaption; }
    engine::LabelTTF* getWallLossLabel(int index) const {
        return index >= 0 && index < kClasses ? m_wallLoss[index] : nullptr;
    }
    CCMenuItemButton* getUpArrow(int column) const { return at(m_up, column); }
    CCMenuItemButton* getDownArrow(int column) const { return at(m_down, column); }
    int getRedrawColumn() const { return m_redrawColumn; }
    CBattleResult* getRedrawRecord() const { return m_redrawRecord; }
    // Hands the window a set of records, deleting the set it held.
    void takeRecords(CBattleResult* own, CBattleResult* target, const std::vector<CBattleResult*>& allies);

protected:
    engine::Node* m_content = nullptr;
    engine::Layer* m_columnLayer[kColumns] = {};
    CBattleResult* m_own = nullptr;
    CBattleResult* m_target = nullptr;
    std::vector<CBattleResult*> m_allies;
    CBattleResult* m_redrawRecord = nullptr;
    int m_redrawColumn = 0;
    int m_pageIndex = -1;
    int m_columnId[kColumns] = {0, 0};
    int m_ownInitiative = 0;

private:
    template <class T> static T* at(T* const (&list)[kColumns], int column) {
        return column >= 0 && column < kColumns ? list[column] : nullptr;
    }
    void buildHeader();
    void buildColumn(int column);
    void buildWallLossRow();
    void buildGoodsGrid();
    void buildArrows();
    // Shows a goods id's frame and picture in a single goods slot, with its tip.
    void showSingleGoods(int column, int goodsId);
    // Whether the column is being drawn again for a profile answer (no second request).
    bool m_drawingAnswer = false;

    engine::Sprite* m_banner = nullptr;
    CCLabelTTFAutoResize* m_lord[kColumns] = {};
    CCLabelTTFAutoResize* m_level[kColumns] = {};
    CCLabelTTFAutoResize* m_alliance[kColumns] = {};
    // Waiting for the own alliance under the busy indicator.
    bool m_awaitingOwnAlliance = false;
    engine::LabelTTF* m_army[kColumns][3][kClasses] = {};
    engine::Sprite* m_resourceIcon[kColumns][kClasses] = {};
    engine::LabelTTF* m_resource[kColumns][kClasses] = {};
    CCLabelTTFAutoResize* m_gainCaption[kColumns] = {};
    CCLabelTTFAutoResize* m_civilisation[kColumns] = {};
    CCLabelTTFAutoResize* m_goodsCaption[kColumns] = {};
    CCLabelTTFAutoResize* m_wallLabel[kColumns] = {};
    engine::Sprite* m_slotFrame[kColumns] = {};
    engine::Sprite* m_slotPicture[kColumns] = {};
    PopupItemButton* m_slotTip[kColumns] = {};
    engine::LabelTTF* m_slotCount[kColumns] = {};
    engine::Sprite* m_gridFrame[kGridSlots] = {};
    engine::Sprite* m_gridPicture[kGridSlots] = {};
    engine::LabelTTF* m_gridCount[kGridSlots] = {};
    PopupItemButton* m_gridTip[kGridSlots] = {};
    CCLabelTTFAutoResize* m_wallLossCaption = nullptr;
    engine::LabelTTF* m_wallLoss[kClasses] = {};
    CCMenuItemButton* m_up[kColumns] = {};
    CCMenuItemButton* m_down[kColumns] = {};

    engine::ScrollView* m_scroll = nullptr;
    CCMenuItemButton* m_head[kColumns] = {};
    CCMenuItemButton* m_close = nullptr;
};
