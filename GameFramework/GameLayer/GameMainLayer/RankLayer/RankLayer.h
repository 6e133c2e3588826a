// The ranking window (screen tag 66, z-order 2, modal at -128): seven tabs of ranking kinds, one page of the
// chosen ranking as a table whose columns come with the answer (at most 10 columns and 10 rows, the size of the
// slot tables; the rest is logged and left out), the page out of the page count, the own rank and the update
// time. "UserName" cells are name buttons opening the action popup (FriendInfoDialog, tag 68). Answers arrive
// from the rankings service and are drawn at the next 0.1 s update; leaving the scene withdraws from the
// service, which cancels the window's request and stops its busy indicator, so no late answer reaches it; a window
// made (which asks at once) and freed without ever entering a scene withdraws as it goes. Labels and name items
// are made once per slot and reused.
#pragma once

#include <string>

#include "Engine/LabelTTF.h"
#include "Engine/Layer.h"
#include "Engine/MenuItemLabel.h"
#include "Engine/Object.h"
#include "GameFramework/GameClass/Modules/Friend/RankDelegate.h"
#include "GameFramework/GameClass/Modules/Friend/RankItem.h"

namespace engine {
class Dictionary;
class Menu;
} // namespace engine
class CCLabelTTFAutoResize;
class CCMenuItemButton;

class RankLayer : public engine::Layer, public RankDelegate {
public:
    static constexpr int kSlots = 10;
    static constexpr int kTabs = 7;
    static constexpr int kTouchPriority = -128;

    ENGINE_CREATE_FUNC(RankLayer)
    ~RankLayer() override;
    bool init() override;
    void initView();
    void loadRankData(int page, RankItem kind);
    void requestSuccexx(engine::Dictionary* head, engine::Dictionary* page) override;
    void update(float dt) override;
    void reloadRankView();

    void tabButtonSwitchRank(engine::Object* sender);
    void SwitchToNextPage(engine::Object* sender = nullptr);
    void SwitchToPreviousPage(engine::Object* sender = nullptr);
    void PlayHome(engine::Object* sender);
    void removeView(engine::Object* sender = nullptr);
    void closeButtonCallBack();
    void CloseFriendDialog();

    void onEnter() override;
    void onExit() override;
    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;

    int getColumnCount() const { return m_columnCount; }
    int getRowCount() const { return m_rowCount; }
    int getRankPage() const { return m_rankPage; }
    RankItem getRankKind() const { return m_rankKind; }
    engine::LabelTTF* getHeadLabel(int column) const;
    engine::LabelTTF* getCellLabel(int row, int column) const;
    engine::MenuItemLabel* getNameItem(int row) const;
    CCLabelTTFAutoResize* getPageNumLabel() const { return m_pageNumLabel; }
    CCLabelTTFAutoResize* getRankLabel() const { return m_rankLabel; }
    CCLabelTTFAutoResize* getUpdateTimeLabel() const { return m_updateTimeLabel; }
    CCMenuItemButton* getPrevPageButton() const { return m_prevPageButton; }
    CCMenuItemButton* getNextPageButton() const { return m_nextPageButton; }
    CCMenuItemButton* getTabButton(int index) const;
    bool needsReload() const { return m_needReload; }

private:
    // Withdraws from the rankings service when the window is the screen it waits for.
    void withdraw();
    engine::LabelTTF* slotLabel(engine::RefPtr<engine::LabelTTF>& slot);

    engine::RefPtr<engine::LabelTTF> m_headLabels[kSlots];
    engine::RefPtr<engine::LabelTTF> m_cellLabels[kSlots][kSlots];
    engine::RefPtr<engine::MenuItemLabel> m_nameItems[kSlots];
    int m_columnCount = kSlots;
    int m_rowCount = kSlots;
    CCLabelTTFAutoResize* m_pageNumLabel = nullptr;
    CCLabelTTFAutoResize* m_rankLabel = nullptr;
    CCLabelTTFAutoResize* m_updateTimeLabel = nullptr;
    CCMenuItemButton* m_prevPageButton = nullptr;
    CCMenuItemButton* m_nextPageButton = nullptr;
    engine::Menu* m_rankMenu = nullptr;
    engine::Dictionary* m_shownHead = nullptr;
    engine::Dictionary* m_shownPage = nullptr;
    CCMenuItemButton* m_tabButtons[kTabs] = {};
    std::string m_tabTitles[kTabs];
    int m_rankPage = 1;
    RankItem m_rankKind = RankItem_Lord;
    bool m_needReload = false;
};
