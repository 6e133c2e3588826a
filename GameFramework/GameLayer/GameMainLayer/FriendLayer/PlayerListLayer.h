// A paged list of player tiles (SinglePlayerLayer): the neighbours of the friend data (type 1) or a given id list
// (type 3), a number of tiles a page, the page shown, and the callback told (with the list as sender) after a
// tile is tapped, the tapped tile remembered first. At its least here: the list keeps its settings, its ids and
// its page, makes one tile per id of the page shown, and counts its rebuilds; the neighbours come from the
// friend data, which keeps none yet, so a neighbours list stays empty. Rendering thread only.
#pragma once

#include <vector>

#include "Engine/Layer.h"
#include "GameFramework/GameLayer/GameMainLayer/FriendLayer/SinglePlayerLayer.h"

class PlayerListLayer : public engine::Layer {
public:
    enum PLAYER_LIST_TYPE : int { PLAYER_LIST_NONE = 0, PLAYER_LIST_NEIGHBOURS = 1, PLAYER_LIST_IDS = 3 };

    ENGINE_CREATE_FUNC(PlayerListLayer)

    void setPLAYER_LIST_TYPE(PLAYER_LIST_TYPE type) { m_listType = type; }
    PLAYER_LIST_TYPE getPLAYER_LIST_TYPE() const { return m_listType; }
    void setPlayerType(SinglePlayerLayer::PlayerType type) { m_playerType = type; }
    SinglePlayerLayer::PlayerType getPlayerType() const { return m_playerType; }
    void setConentSize(const engine::Size& size) { setContentSize(size); }
    void setNumAPageAndLineCount(int perPage, int lines);
    int getNumAPage() const { return m_perPage; }
    int getLineCount() const { return m_lines; }

    // Replaces the ids and rebuilds the pages.
    void setPlayerList(std::vector<int>& ids);
    const std::vector<int>& getPlayerList() const { return m_ids; }
    // Type 1: the neighbours of the friend data (none kept yet); counted.
    void loadNumber();
    int getLoadCount() const { return m_loads; }
    void STC_loadNeighorBack(unsigned char result);
    int getNeighbourReplies() const { return m_neighbourReplies; }
    // Loads the list of the type: the platform-friends list (4) starts the busy indicator and requests the
    // platform friends' profiles; the neighbours (1) load as above.
    void loadNumber(int type);
    // The platform friends' profiles have arrived: the list is redrawn; each report is kept.
    void STC_loadQQFriendBack(unsigned char result) { m_qqFriendReports.push_back(result); }
    const std::vector<unsigned char>& getQQFriendReports() const { return m_qqFriendReports; }
    // Rebuilds the tiles of the page shown from the ids held; counted.
    void reloadScrollLayer();
    // Marks the list as a send list (the friends to whom action points can be sent) and rebuilds its pages.
    void reloadSendList() {
        m_sendList = true;
        reloadScrollLayer();
    }
    bool isSendList() const { return m_sendList; }
    int getRebuildCount() const { return m_rebuilds; }

    // The page shown, kept within the pages there are (0 when there are none).
    void setCurPage(int page);
    int getCurPage() const { return m_page; }
    int getPageCount() const;
    void showPage();
    void showBtnUpDownPage();

    void setDelegate(engine::Object* target, engine::SEL_Menu callback);
    // A tap on the tile of that player on the page shown: remembers it and calls the callback; false when no
    // such tile is shown.
    bool pressPlayer(int playerId);
    SinglePlayerLayer* getSelectedPlayer() const { return m_selected; }
    // The tiles of the page shown, in order.
    std::vector<SinglePlayerLayer*> tiles() const;

private:
    void buildTiles();

    PLAYER_LIST_TYPE m_listType = PLAYER_LIST_NONE;
    SinglePlayerLayer::PlayerType m_playerType = SinglePlayerLayer::PlayerType_Normal;
    int m_perPage = 1;
    int m_lines = 1;
    std::vector<int> m_ids;
    int m_page = 0;
    bool m_sendList = false;
    int m_loads = 0;
    int m_neighbourReplies = 0;
    int m_rebuilds = 0;
    std::vector<unsigned char> m_qqFriendReports;
    engine::Object* m_target = nullptr; // not retained: the list's owner
    engine::SEL_Menu m_callback = nullptr;
    SinglePlayerLayer* m_selected = nullptr;
    engine::Node* m_tiles = nullptr;
    engine::Node* m_pageLabel = nullptr;
    engine::Node* m_pageButtons = nullptr;
};
