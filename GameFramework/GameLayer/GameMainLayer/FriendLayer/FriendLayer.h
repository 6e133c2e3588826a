// The friends window (screen tag 15, z-order 2): a frame with one tab, the friend list (CloseFriendLayer), and the
// answer hooks the friends store and the gift module call, each passed on to the list tab. Building the list tab
// registers the gift module and asks for the send list; closing waits for the exit animation, then unregisters
// the module. Modal at -128.
#pragma once

#include "GameFramework/GameLayer/GeneralLayer/CCPRTLayer.h"

class CCMenuItemButton;
class CloseFriendLayer;

class FriendLayer : public CCPRTLayer {
public:
    static constexpr int kTouchPriority = -128;

    ENGINE_CREATE_FUNC(FriendLayer)
    bool init() override;
    void onEnter() override;
    void setTouchEnabled(bool enabled) override;
    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;

    void btnTabCallBack(engine::Object* sender = nullptr);
    void closeButtonCallBack(engine::Object* sender = nullptr);
    void closeAfterAnimation();

    // The add-friend answer (0 or the server's error code).
    virtual void STC_laodAddFriendBack(unsigned char result);
    // A friend removed, or (with 1) a friend request accepted.
    virtual void STC_DeleteFrriendBack(unsigned char result);
    // The neighbours answer.
    virtual void STC_loadNeighorBack(unsigned char result);
    // The friends already given an action point today have arrived.
    virtual void STC_laodSendFriendBack();
    // An action point was given to the friend whose tile asked.
    virtual void sendPlayerSuccess();

    CloseFriendLayer* getListTab() const { return m_listTab; }
    CCMenuItemButton* getTabButton() const { return m_curTabButton; }

private:
    void buildListTab();

    CloseFriendLayer* m_listTab = nullptr;
    // The window's one tab; pressing a tab goes by the button's tag, so nothing reads it.
    [[maybe_unused]] int m_curTab = 1;
    CCMenuItemButton* m_curTabButton = nullptr;
    engine::Node* m_curContent = nullptr;
};
