// The monster detail popup (screen tag 59, z-order 89, opened by a monster row at priority -138, swallowing):
// head, name and drop text of "Monster.plist" (placeholders without an entry), level, money and experience, the
// best rating as stars (held within 0 to 5) and the red level-gap warning (25 for army types 1 and 2, else 20),
// formatted through the checked formatter. Its close menu (tag 1000) takes touches before the popup's own
// handler. Built and filled once by setMonsterInfo; it keeps no pointer to the record. Rendering thread only.
#pragma once

#include "GameFramework/GameLayer/GeneralLayer/CCPRTLayer.h"

namespace engine {
class Sprite;
}
class CArmyDataClass;
class CCLabelTTFAutoResize;
class CCMenuItemButton;

class MonsterDetailLayer : public CCPRTLayer {
public:
    static constexpr int kCloseMenuTag = 1000;

    ENGINE_CREATE_FUNC(MonsterDetailLayer)
    bool init() override;
    void onEnter() override;
    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(engine::Touch*, engine::Event*) override { return true; }
    void ccTouchMoved(engine::Touch*, engine::Event*) override {}
    void ccTouchEnded(engine::Touch*, engine::Event*) override {}
    void ccTouchCancelled(engine::Touch*, engine::Event*) override {}

    void setMonsterInfo(CArmyDataClass* record);
    void setMonsterIcon(int armyId);
    void closeButtonCallBack(engine::Object* sender);
    void removeview();
    void setParentView(engine::Layer*) {}
    void showAlertView() {}
    void dismissAlertView() {}

    CCLabelTTFAutoResize* getNameLabel() const { return m_name; }
    CCLabelTTFAutoResize* getLevelLabel() const { return m_level; }
    CCLabelTTFAutoResize* getMoneyLabel() const { return m_money; }
    CCLabelTTFAutoResize* getExpLabel() const { return m_exp; }
    CCLabelTTFAutoResize* getDropLabel() const { return m_drop; }
    CCLabelTTFAutoResize* getWarningLabel() const { return m_warning; }
    engine::Sprite* getHeadSprite() const { return m_head; }
    CCMenuItemButton* getCloseButton() const { return m_close; }

private:
    void initView();

    CCMenuItemButton* m_close = nullptr;
    CCLabelTTFAutoResize* m_name = nullptr;
    CCLabelTTFAutoResize* m_level = nullptr;
    CCLabelTTFAutoResize* m_money = nullptr;
    CCLabelTTFAutoResize* m_exp = nullptr;
    CCLabelTTFAutoResize* m_drop = nullptr;
    CCLabelTTFAutoResize* m_warning = nullptr;
    engine::Sprite* m_head = nullptr;
};
