// One of the six round war-soul slots of a beast in the war-soul tab: the soul worn there as a looping frame
// animation, or a lock with the text of the level that opens it, or the offer to open the gold slot for 200 gold;
// it lights up when chosen and tells its owner. The slot number is the view's tag, set by the owner. The offer's
// question opens the slot of the beast it was asked for, and only while that slot is still closed.
#pragma once

#include <string>

#include "Engine/Layer.h"
#include "GameFramework/GameClass/DataManage/ObjectID.h"

class CCLabelTTFAutoResize;
class CCMenuItemButton;
class CCSpriteAnimationLayer;
namespace engine {
class Sprite;
}

class PetEquipSingleViewDelegate {
public:
    // The slot was chosen: its soul key (the last shown, also once cleared), its number, whether a soul sits there.
    virtual void selectedEquipData(ObjectID& /*soul*/, int /*slot*/, bool /*filled*/) {}
};

class PetEquipSingleView : public engine::Layer {
public:
    static constexpr int kGoldCost = 200;

    ENGINE_CREATE_FUNC(PetEquipSingleView)
    bool init() override;

    PetEquipSingleViewDelegate* getDelegate() const { return m_delegate; }
    void setDelegate(PetEquipSingleViewDelegate* delegate) { m_delegate = delegate; }
    void setPetData(ObjectID key) { m_petKey = key; }
    void initData(ObjectID soul);
    void clearView();
    void HiddleLock(bool hide);
    void setLockWithMessage(const std::string& text, bool goldUnlock);
    void HiddleLight();
    void selectedSingle();
    void StopAnimation();
    CCSpriteAnimationLayer* GetAnimation() const { return m_animation; }

    void equipBtnPress(engine::Object* sender);
    void pressBtnOK(engine::Object* sender);
    void MoreMoney(engine::Object* sender);

    bool isLocked() const { return m_locked; }
    bool isFilled() const { return m_filled; }
    bool isGoldUnlockable() const { return m_goldUnlock; }
    const ObjectID& getSoulKey() const { return m_soul; }
    CCMenuItemButton* getButton() const { return m_button; }
    engine::Sprite* getLight() const { return m_light; }
    engine::Sprite* getLock() const { return m_lock; }
    engine::Sprite* getCover() const { return m_cover; }
    CCLabelTTFAutoResize* getLockText() const { return m_lockText; }

private:
    void initView();

    CCMenuItemButton* m_button = nullptr;
    engine::Sprite* m_light = nullptr;
    engine::Sprite* m_lock = nullptr;
    engine::Sprite* m_cover = nullptr;
    CCLabelTTFAutoResize* m_lockText = nullptr;
    CCSpriteAnimationLayer* m_animation = nullptr;
    bool m_locked = false;
    bool m_filled = false;
    bool m_goldUnlock = false;
    ObjectID m_soul;
    ObjectID m_petKey;
    // The beast whose gold slot the question offered to open.
    ObjectID m_askedPet;
    PetEquipSingleViewDelegate* m_delegate = nullptr;
};
