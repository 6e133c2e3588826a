// The world map's find-and-go dialog (screen tag 47, z-order 89): the cell the player panel shows, a typed cell to
// jump the camera to, a typed player id to jump to that player's city (the server tells where it is), and the
// bookmark list. Modal: it takes and swallows every touch at -128 while its menu and edit boxes still work. It
// waits on the immediate profile queue for the bookmarked players it lacks, and withdraws from the queue when it
// leaves the scene. Rendering thread only.
#pragma once

#include <vector>

#include "Engine/EditBoxDelegate.h"
#include "Engine/Layer.h"
#include "GameFramework/GameClass/GamePlayer/PlayerInfoQueueInitDelegate.h"

class CCLabelTTFAutoResize;
class CCMenuItemButton;

class WorldMoveLayer : public engine::Layer, public engine::EditBoxDelegate, public PlayerInfoQueueInitDelegate {
public:
    static constexpr int kTouchPriority = -128;

    ENGINE_CREATE_FUNC(WorldMoveLayer)
    bool init() override;
    void onEnter() override;
    void onExit() override;
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void registerWithTouchDispatcher() override;
    void PlayerInfoQueueInitComplete(std::vector<int> ids) override;

    void setCurrentCell(int x, int y);
    void btnSearchPressed(engine::Object* sender);
    void btnMovJumpPressed(engine::Object* sender);
    void btnCollectPressed(engine::Object* sender);
    void closeButtonCallBack(engine::Object* sender);
    // Gathers the bookmarks and shows the bookmark list, once the profiles it lacks have arrived.
    void RefreshView();

    CCLabelTTFAutoResize* getCurXLabel() const { return mCurXLabel; }
    CCLabelTTFAutoResize* getCurYLabel() const { return mCurYLabel; }
    engine::EditBox* getEditX() const { return mEditX; }
    engine::EditBox* getEditY() const { return mEditY; }
    engine::EditBox* getEditPlayerID() const { return mEditPlayerID; }
    CCMenuItemButton* getSearchButton() const { return mBtnSearch; }
    CCMenuItemButton* getJumpButton() const { return mBtnJump; }
    CCMenuItemButton* getCollectButton() const { return mBtnCollect; }

private:
    void removeview();
    void showCollectionList();

    CCMenuItemButton* mBtnSearch = nullptr;
    CCMenuItemButton* mBtnJump = nullptr;
    CCMenuItemButton* mBtnCollect = nullptr;
    CCLabelTTFAutoResize* mDescLabel = nullptr;
    CCLabelTTFAutoResize* mCurXLabel = nullptr;
    CCLabelTTFAutoResize* mCurYLabel = nullptr;
    engine::EditBox* mEditX = nullptr;
    engine::EditBox* mEditY = nullptr;
    engine::EditBox* mEditPlayerID = nullptr;
    std::vector<int> mCollectIDs;
};
