// The modal popup in which the player appoints a beast to the war position (5551) or the guard position (5552)
// (screen tag 83, z 99). It opens with the war position chosen; OK sends the appointment and slides out, close
// only slides out. It swallows every touch beneath it at -128 while its own buttons work; it checks nothing but
// that the beast is still held (a beast freed meanwhile is appointed nowhere).
#pragma once

#include "Engine/Layer.h"
#include "GameFramework/GameClass/DataManage/ObjectID.h"

class CCLabelTTFAutoResize;
class CCMenuItemButton;
namespace engine {
class Sprite;
}

class PetAppointView : public engine::Layer {
public:
    static constexpr int kTouchPriority = -128;

    ENGINE_CREATE_FUNC(PetAppointView)
    ~PetAppointView() override;
    bool init() override;
    bool ccTouchBegan(engine::Touch*, engine::Event*) override { return true; }
    void ccTouchMoved(engine::Touch*, engine::Event*) override {}
    void ccTouchEnded(engine::Touch*, engine::Event*) override {}
    void ccTouchCancelled(engine::Touch*, engine::Event*) override {}
    void registerWithTouchDispatcher() override;

    void initData(ObjectID key) { m_key = key; }
    void positionButtonPressed(engine::Object* button);
    void pressBTNOK(engine::Object* sender = nullptr);
    void pressBTNClose(engine::Object* sender = nullptr);
    void removeView();
    void showAlertView() {}
    void dismissAlertView() {}

    const ObjectID& getPetKey() const { return m_key; }
    CCLabelTTFAutoResize* getTitleLabel() const { return m_title; }
    CCLabelTTFAutoResize* getNameLabel(int i) const { return m_names[i]; }
    CCLabelTTFAutoResize* getDescriptionLabel(int i) const { return m_descriptions[i]; }
    CCMenuItemButton* getPositionButton(int i) const { return m_positions[i]; }
    engine::Sprite* getHighlight(int i) const { return m_lights[i]; }
    CCMenuItemButton* getOKButton() const { return m_ok; }
    CCMenuItemButton* getCloseButton() const { return m_close; }

private:
    void initView();

    ObjectID m_key;
    engine::Sprite* m_background = nullptr;
    CCLabelTTFAutoResize* m_title = nullptr;
    CCMenuItemButton* m_close = nullptr;
    CCMenuItemButton* m_ok = nullptr;
    CCMenuItemButton* m_positions[2] = {};
    engine::Sprite* m_lights[2] = {};
    CCLabelTTFAutoResize* m_names[2] = {};
    CCLabelTTFAutoResize* m_descriptions[2] = {};
};
