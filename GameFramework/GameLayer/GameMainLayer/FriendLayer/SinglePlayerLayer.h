// One tile of a paged player list (PlayerListLayer): the player's head picture, level, name (or id) and VIP badge
// and, by the tile kind, a close button that deletes the friend or a gift button that gives the friend one action
// point. The list builds its tiles; a press selects the tile and calls the list's owner. Rendering thread only.
#pragma once

#include "Engine/Geometry.h"
#include "Engine/Selector.h"
#include "GameFramework/GameLayer/GeneralLayer/CCPRTLayer.h"

namespace engine {
class Event;
class LabelTTF;
class MenuItemSprite;
class Sprite;
class Touch;
} // namespace engine
class PlayerListLayer;
struct PlayerInfo;
struct friendsort;

class SinglePlayerLayer : public CCPRTLayer {
public:
    enum PlayerType : int { PICK_FRIEND = 0, PICK_PLAYER = 1, DELETE_FRIEND = 2, SEND_ENERGY = 3 };

    ENGINE_CREATE_FUNC(SinglePlayerLayer)

    virtual PlayerType getPlayerType() const { return m_playerType; }
    virtual void setPlayerType(PlayerType type) { m_playerType = type; }
    virtual PlayerInfo* getPlayerInfo() const { return m_playerInfo; }
    virtual void setPlayerInfo(PlayerInfo* info) { m_playerInfo = info; }

    void setParentLayer(PlayerListLayer* list) { m_parentLayer = list; }
    // Stores the player and builds the tile the first time.
    void setPlayerID(int playerId);
    void setPlayerID(friendsort* entry);
    int getPlayerID() const { return m_playerID; }
    void setIndex(int index) { m_index = index; }
    int getIndex() const { return m_index; }
    // Refreshes the tile from the profile cache and the gift records (nothing before it is built).
    void setData();
    void setEnableSend(bool enabled);
    void setDelegate(engine::Object* target, engine::SEL_Menu selector);
    void deletePlayer(engine::Object* sender = nullptr);
    void pressBTN(engine::Object* sender = nullptr);
    void pressBTNDelete(engine::Object* sender = nullptr);
    void pressBTNenergy(engine::Object* sender = nullptr) { (void)sender; }
    void showLighten() {}
    void hiddenLighten() {}

    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void ccTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void registerWithTouchDispatcher() override;

    engine::Sprite* getHeadSprite() const { return m_headSprite; }
    engine::MenuItemSprite* getFrameItem() const { return m_frameItem; }
    engine::MenuItemSprite* getEnergyItem() const { return m_energyItem; }
    engine::MenuItemSprite* getCloseItem() const { return m_closeItem; }
    engine::LabelTTF* getLevelLabel() const { return m_levelLabel; }
    engine::LabelTTF* getNameLabel() const { return m_nameLabel; }
    engine::Sprite* getVipSprite() const { return m_vipSprite; }
    engine::Layer* getEnergyTouchArea() const { return m_energyTouchArea; }
    // Where the last touch on the tile began, in the window.
    void setTouchBegan(const engine::Point& at) { m_touchBegan = at; }

private:
    void build();
    void setHead(int headNumber);
    void setVip(const PlayerInfo* profile, float scaleWhenNew);

    int m_playerID = 0;
    int m_index = 0;
    friendsort* m_friendInfo = nullptr; // the friend store's
    PlayerType m_playerType = PICK_FRIEND;
    PlayerInfo* m_playerInfo = nullptr; // the profile cache's
    engine::Object* m_target = nullptr; // not retained
    engine::SEL_Menu m_selector = nullptr;
    engine::Sprite* m_headSprite = nullptr;
    engine::MenuItemSprite* m_frameItem = nullptr;
    engine::MenuItemSprite* m_energyItem = nullptr;
    engine::MenuItemSprite* m_closeItem = nullptr;
    engine::LabelTTF* m_levelLabel = nullptr;
    engine::LabelTTF* m_nameLabel = nullptr;
    engine::Sprite* m_vipSprite = nullptr;
    PlayerListLayer* m_parentLayer = nullptr; // the list that built the tile
    engine::Layer* m_energyTouchArea = nullptr;
    // Far outside any tile until a touch begins.
    engine::Point m_touchBegan = engine::Point(-100000, -100000);
    bool m_built = false;
};
