// The paged grid of player tiles (SinglePlayerLayer) that the friends window, the friend picker and the alliance
// invitation screen embed: friends, neighbours, platform friends or a given id list, a number of tiles a page in
// rows, a page label and page buttons, and the owner's callback told (with the list as sender) after a tile is
// pressed, the pressed tile remembered first. Pages are built when first shown. The list writes itself into the
// friend store's delegate slot and, while it waits for profiles, profile queue 1's; leaving the scene clears the
// slots that still hold it (and leaves the gift module's registration to the screens that made it).
// Rendering thread only.
#pragma once

#include <vector>

#include "Engine/Geometry.h"
#include "Engine/Selector.h"
#include "GameFramework/GameClass/GamePlayer/PlayerInfoQueueInitDelegate.h"
#include "GameFramework/GameClass/Modules/Friend/FriendDataManageDelegate.h"
#include "GameFramework/GameLayer/GameMainLayer/FriendLayer/SinglePlayerLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/CCPRTLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/CCScrollLayerDelegate.h"

namespace engine {
class LabelTTF;
class Menu;
class MenuItemSprite;
} // namespace engine
class CCScrollLayer;
class CFriendInfoDataManage;
struct friendsort;

class PlayerListLayer : public CCPRTLayer,
                        public CCScrollLayerDelegate,
                        public FriendDataManageDelegate,
                        public PlayerInfoQueueInitDelegate {
public:
    enum PLAYER_LIST_TYPE : int { FRIEND = 0, NEIGHBOR = 1, ID_LIST = 3, QQ_FRIEND = 4 };

    ENGINE_CREATE_FUNC(PlayerListLayer)
    bool init() override;
    void onExit() override;

    // Configuration, before loading.
    void setConentSize(const engine::Size& size) { m_contentSize = size; }
    const engine::Size& getPageSize() const { return m_contentSize; }
    virtual SinglePlayerLayer::PlayerType getPlayerType() const { return m_playerType; }
    virtual void setPlayerType(SinglePlayerLayer::PlayerType type) { m_playerType = type; }
    void setPLAYER_LIST_TYPE(PLAYER_LIST_TYPE type) { m_playerListType = type; }
    PLAYER_LIST_TYPE getPLAYER_LIST_TYPE() const { return m_playerListType; }
    void setNumAPageAndLineCount(int perPage, int rows);
    int getNumAPage() const { return m_numAPage; }
    int getLineCount() const { return m_lineCount; }
    void setSizeOriginWH(int x0, int dx, int y0, int dy);
    void setSizeOriginWH(int x0, int dx, int y0, int dy, int, int) { setSizeOriginWH(x0, dx, y0, dy); }
    // The page shown; with pages built it is kept within them and shown.
    void setCurPage(int page);
    int getCurPage() const { return m_curPage; }
    int getPageCount() const { return m_pageCount; }
    void setDelegate(engine::Object* target, engine::SEL_Menu selector);
    void showPage();
    void showPageInLeft();
    void showPageInRight();
    void showBtnUpDownPage();
    void setPagesIndicatorOffsetY(float y);

    // Loading and refreshing.
    void loadNumber();
    // Sets the type, then loads.
    void loadNumber(int type);
    void setPlayerList(std::vector<int>& ids);
    const std::vector<int>& getPlayerList() const { return m_playerIDList; }
    void addScrollLayer();
    void reloadScrollLayer();
    void reloadSendList();
    bool isSendList() const { return m_refreshSendState; }
    void STC_loadData();
    void STC_loadNeighorBack(unsigned char result);
    void STC_loadQQFriendBack(unsigned char result);
    void LoadNeighborsListBack(unsigned char result) override;
    void PlayerInfoQueueInitComplete(std::vector<int> ids) override;
    void PlayerInfoQueueInitError(std::vector<int> ids) override;
    void scrollLayerScrolledToPageNumber(CCScrollLayer* sender, unsigned int page) override;

    // Actions.
    // Sends a gift to the friend; the tile is not kept (the list may be rebuilt before the answer).
    void sendPlayer(int playerId, SinglePlayerLayer* tile);
    void sendPlayerSuccess();
    void deletePlayer(int playerId);
    void SetPopMessageView(const char* text);
    bool objectIsShow(int index) const;
    void pressScrollLayer();
    void hiddenGoodsLighten();
    void pressBTNUpDownPage(engine::Object* sender);
    // The pressed tile becomes the selection.
    void selectTile(SinglePlayerLayer* tile);

    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void registerWithTouchDispatcher() override;
    void setTouchEnabled(bool enabled) override;

    SinglePlayerLayer* getSelectedPlayer() const { return m_selectedPlayer; }
    int getSelectedIndex() const { return m_selectedIndex; }
    void setSelectedIndex(int index) { m_selectedIndex = index; }
    CCScrollLayer* getScrollLayer() const { return m_scrollLayer; }
    engine::LabelTTF* getPageLabel() const { return m_pageLabel; }
    engine::LabelTTF* getEmptyLabel() const { return m_emptyLabel; }
    engine::MenuItemSprite* getPageUpItem() const { return m_pageUpItem; }
    engine::MenuItemSprite* getPageDownItem() const { return m_pageDownItem; }
    // The tiles of the page shown, in list order.
    std::vector<SinglePlayerLayer*> tiles() const;
    // A press on the shown tile of that player (the frame button's path); false when no such tile is shown.
    bool pressPlayer(int playerId);
    // The built tile of that player on any page, or null.
    SinglePlayerLayer* tileOf(int playerId) const;
    int getLoadCount() const { return m_loads; }
    int getNeighbourReplies() const { return m_neighbourReplies; }
    const std::vector<unsigned char>& getQQFriendReports() const { return m_qqFriendReports; }
    int getRebuildCount() const { return m_rebuilds; }

private:
    void initAlertInfo();
    void LoadBlock(int page);
    bool IsLoadBlock(int page);
    void SetBlockLoad(int page);
    void InitLoadBlock();
    void SetAllUnload();
    void SetAllLoad();
    void showNumsOfPage();
    void hideEmptyState();
    void rebuild();
    engine::LabelTTF* makePageLabel();
    engine::Layer* pageLayer(int page) const;

    CCScrollLayer* m_scrollLayer = nullptr;
    int m_selectedIndex = 0;
    SinglePlayerLayer* m_selectedPlayer = nullptr;
    PLAYER_LIST_TYPE m_playerListType = FRIEND;
    SinglePlayerLayer::PlayerType m_playerType = SinglePlayerLayer::PICK_FRIEND;
    std::vector<bool> m_loadedPages;
    int m_curPage = 0;
    int m_pageCount = 0;
    int m_playerCount = 0;
    std::vector<int> m_playerIDList;
    std::vector<friendsort*> m_friendList;   // the friend store's entries
    std::vector<friendsort*> m_QQFriendList; // the friend store's entries
    int m_numAPage = 5;
    int m_lineCount = 1;
    int m_originX = -5;
    int m_cellWidth = 75;
    int m_originY = 0;
    int m_cellHeight = 88;
    engine::Size m_contentSize;
    engine::LabelTTF* m_pageLabel = nullptr;
    engine::LabelTTF* m_emptyLabel = nullptr;
    // The friend whose gift request is under way (0 for none, and after a rebuild): his tile is looked up by his id
    // when the gift succeeds, never told apart by its address.
    int m_sendingPlayerId = 0;
    bool m_refreshSendState = false;
    engine::Object* m_target = nullptr; // not retained: the owner
    engine::SEL_Menu m_selector = nullptr;
    engine::MenuItemSprite* m_pageUpItem = nullptr;
    engine::MenuItemSprite* m_pageDownItem = nullptr;
    engine::Menu* m_pageMenu = nullptr;
    CFriendInfoDataManage* m_friendData = nullptr;
    int m_loads = 0;
    int m_neighbourReplies = 0;
    int m_rebuilds = 0;
    std::vector<unsigned char> m_qqFriendReports;
};
