// The friends window's list tab: the paged grid of friends (gift buttons, or delete buttons in edit mode), the
// edit, add-friend and receive buttons, the add-friend popup it opened (at most one), and the outcomes of the
// friends store and the gift module passed on by the window.
#pragma once

#include "GameFramework/GameLayer/GeneralLayer/CCPRTLayer.h"

class AddFriendLayer;
class CCMenuItemButton;
class PlayerListLayer;

class CloseFriendLayer : public CCPRTLayer {
public:
    static constexpr int kPopupPriority = -138;

    ENGINE_CREATE_FUNC(CloseFriendLayer)
    bool init() override;
    // The open popup no longer reports back to a tab that left.
    void onExit() override;
    void initView();
    void setTouchEnabled(bool enabled) override;
    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;

    void pressBTNEidt(engine::Object* sender = nullptr);
    void pressBTNAddFriend(engine::Object* sender = nullptr);
    void pressBTNReceive(engine::Object* sender = nullptr);
    void pressScrollLayer(engine::Object* sender = nullptr);

    void STC_DeleteFrriendBack(unsigned char result);
    void STC_loadNeighorBack(unsigned char result);
    void STC_laodAddFriendBack(unsigned char result);
    void STC_laodSendFriendBack();
    void sendPlayerSuccess();
    // The popup closed: the add button opens a new one next time.
    void forgetAddFriendLayer(AddFriendLayer* popup);

    PlayerListLayer* getPlayerList() const { return m_playerList; }
    AddFriendLayer* getAddFriendLayer() const { return m_addFriendLayer; }
    CCMenuItemButton* getEditButton() const { return m_editButton; }
    CCMenuItemButton* getAddButton() const { return m_addButton; }
    CCMenuItemButton* getReceiveButton() const { return m_receiveButton; }
    bool isNormalMode() const { return m_isNormalMode; }

private:
    PlayerListLayer* m_playerList = nullptr;
    AddFriendLayer* m_addFriendLayer = nullptr;
    CCMenuItemButton* m_editButton = nullptr;
    CCMenuItemButton* m_addButton = nullptr;
    CCMenuItemButton* m_receiveButton = nullptr;
    bool m_isNormalMode = true;
};
