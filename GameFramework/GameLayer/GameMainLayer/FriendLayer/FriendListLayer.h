// The slide-in friend picker of the mail write tab and the farm: a panel that rises from below its parent's
// visible area with the friend store's friends in a paged list (PlayerListLayer, 5 tiles a page, the page label
// on the right). A tapped tile calls the owner (with the list as sender), which slides the panel away and reads
// the chosen player from it. A touch that begins above the panel slides it out when it ends. The list is built
// once, on the first setDelegate; the picker sends nothing itself. Rendering thread only.
#pragma once

#include "Engine/Layer.h"
#include "Engine/Selector.h"

class PlayerListLayer;

class FriendListLayer : public engine::Layer {
public:
    static constexpr float kSlideTime = 0.3f;
    static constexpr float kHiddenY = -130;
    static constexpr float kPanelTop = 110;

    ENGINE_CREATE_FUNC(FriendListLayer)

    // Stores the owner's callback; the first call builds the panel, whose list keeps that first callback.
    void setDelegate(engine::Object* target, engine::SEL_Menu selector);
    void appear();
    void disappear();
    bool getIsShow() const { return m_isShow; }
    // The player of the list's selected tile, 0 when it has none.
    int getCurFriendID() const;
    PlayerListLayer* GetPlayerListLayer() const { return m_playerListLayer; }

    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void ccTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void ccTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void ccTouchCancelled(engine::Touch* touch, engine::Event* event) override;
    void registerWithTouchDispatcher() override;

private:
    void build();
    void appeared();
    void disappeared();

    engine::Object* m_target = nullptr; // not retained: the owner
    engine::SEL_Menu m_selector = nullptr;
    PlayerListLayer* m_playerListLayer = nullptr;
    bool m_isShow = false;
};
