// The small box the war-soul tab shows for four seconds next to a touched war soul: its level and name, the
// beast level needed to wear it, the attribute it raises, its suit and the suit's bonus. Any touch closes it
// earlier, and is swallowed. Once dismissed it is gone; a new box is made for the next soul.
#pragma once

#include "Engine/Layer.h"
#include "GameFramework/GameClass/DataManage/ObjectID.h"

class CCLabelTTFAutoResize;

class PetPopupItemView : public engine::Layer {
public:
    static constexpr int kTouchPriority = -128;
    static constexpr float kShowSeconds = 4.0f;
    static constexpr int kLines = 5;

    ENGINE_CREATE_FUNC(PetPopupItemView)
    bool init() override;
    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void ccTouchEnded(engine::Touch* touch, engine::Event* event) override;

    void setLocation(const engine::Point& at) { setPosition(at); }
    // The beast the soul is shown against: line 2 turns red when it is held and below the needed level, and the
    // suit line counts its worn souls of the kind.
    void setPetData(ObjectID key);
    void setItemID(ObjectID soul);
    void showAlertView();
    void dismissAlertView();

    bool isShown() const { return m_shown; }
    CCLabelTTFAutoResize* getLine(int i) const { return i >= 0 && i < kLines ? m_lines[i] : nullptr; }

private:
    void initView();

    CCLabelTTFAutoResize* m_lines[kLines] = {};
    ObjectID m_soul;
    ObjectID m_petKey;
    bool m_petSet = false;
    bool m_shown = false;
};
