// The slide-in friend picker: a paged list of the friend data's friends (PlayerListLayer) that tells its
// delegate when a friend's tile is chosen. At its least here: the list holds the friends' ids on tiles of six
// a page, opening on the friend data's stored page; the picker waits outside the window's left edge and
// slides in to its place at the window's left (0.3 s) or back out.
#pragma once

#include "Engine/Layer.h"
#include "Engine/Selector.h"

class PlayerListLayer;

class FriendListLayer : public engine::Layer {
public:
    static constexpr float kWidth = 200;
    static constexpr float kSlideTime = 0.3f;

    ENGINE_CREATE_FUNC(FriendListLayer)
    bool init() override;

    // The object and action told (with the picker as sender) when a friend's tile is chosen; builds the view.
    void setDelegate(engine::Object* target, engine::SEL_Menu action);
    // The player id of the chosen tile, 0 when none.
    int getCurFriendID() const { return m_curFriendId; }
    bool getIsShow() const { return m_shown; }
    void appear();
    void disappear();
    PlayerListLayer* GetPlayerListLayer() const { return m_list; }

private:
    void friendChosen(engine::Object* sender);
    void buildList();

    PlayerListLayer* m_list = nullptr;
    engine::Object* m_target = nullptr; // not retained
    engine::SEL_Menu m_action = nullptr;
    int m_curFriendId = 0;
    bool m_shown = false;
};
