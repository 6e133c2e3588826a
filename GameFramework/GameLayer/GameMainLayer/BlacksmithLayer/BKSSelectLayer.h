// The blacksmith's drop-down filter list: a column of choices of 100 × 34 running down from the top of a 100 × 170
// list centred on its position. Holder mode (type 1) offers "背包" (tag 0) and the lord's name (tag 1); level mode
// (type 0) one choice per band of 20 lord levels, at most five. A choice plays the resource sound, hands the
// pressed button to the callback and removes the list; a touch ending outside the list removes it without a
// choice. The list swallows every touch at -130, its menus (-131) come first. Rendering thread only.
#pragma once

#include "Engine/Layer.h"
#include "Engine/Selector.h"

class BKScrollLayer;
class CCLabelTTFAutoResize;
class CCMenuItemButton;

class BKSSelectLayer : public engine::Layer {
public:
    static constexpr int kLevelMode = 0;
    static constexpr int kHolderMode = 1;
    static constexpr int kTouchPriority = -130;
    static constexpr int kMenuPriority = -131;
    static constexpr float kWidth = 100;
    static constexpr float kHeight = 170;
    static constexpr float kCellHeight = 34;

    ENGINE_CREATE_FUNC(BKSSelectLayer)
    static BKSSelectLayer* createLayerWithType(int type);

    void setbtnselectorandtarget(engine::Object* target, engine::SEL_Menu selector) {
        m_target = target;
        m_selector = selector;
    }
    void initData(int type);
    void initView();
    void btnclick(engine::Object* sender);
    engine::Color3B getnamecolorbyheroid(int id) const;

    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void ccTouchEnded(engine::Touch* touch, engine::Event* event) override;

    int getType() const { return m_type; }
    int getChoiceCount() const { return m_count; }
    // The choice buttons, in order (tag = index).
    CCMenuItemButton* choiceButton(int index) const;

    // What both filtering tabs do with a holder choice: tag 0 the backpack (hero tag -1, "背包"), tag 1 the lord
    // (hero tag 1, the lord's name); the title is put on the filter button's label, scaled to at most the
    // button's width. Returns false (nothing changed) for any other tag.
    static bool applyHolderChoice(int tag, BKScrollLayer* grid, CCLabelTTFAutoResize* title, engine::Node* button);

    // A tab's filter button: a holder list centred on the button's position, over the host at z 10, calling the
    // host back with the chosen button.
    static BKSSelectLayer* openHolderFilter(engine::Node* host, engine::Node* button, engine::Object* target,
                                            engine::SEL_Menu selector);

private:
    void initSelectLevelView();
    void initSelectHeroView();
    engine::Node* createLevelCellLayer(int index);
    engine::Node* createHeroCellLayer(int index);
    engine::Node* makeCell(int index, CCMenuItemButton* button);

    int m_type = kLevelMode;
    int m_count = 0;
    engine::SEL_Menu m_selector = nullptr;
    engine::Object* m_target = nullptr;
};
