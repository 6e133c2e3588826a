// What the two climb entrances (the tower's and the sky city's, 480 × 320) share: modal at -128 with a swallowing
// touch delegate, the pop-in on entering, the plus button offering the entry item for sale, the slide-out on close,
// and the labels and refusal bubble each fills its own way. Rendering thread only.
#pragma once

#include "Engine/Layer.h"

class CCLabelTTFAutoResize;
class CCMenuItemButton;
class PopupMessageView;

class ClimbEntranceLayer : public engine::Layer {
public:
    static constexpr int kTouchPriority = -128;

    void onEnter() override;
    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(engine::Touch*, engine::Event*) override { return true; }
    void ccTouchMoved(engine::Touch*, engine::Event*) override {}
    void ccTouchEnded(engine::Touch*, engine::Event*) override {}
    void ccTouchCancelled(engine::Touch*, engine::Event*) override {}

    // Offers the entry item in the item popup, to buy only.
    void useToolsButtonCallBack(engine::Object* sender = nullptr);
    // Slides out, then closes.
    void removeView(engine::Object* sender = nullptr);
    // Leaves the touch dispatcher and closes at once.
    void closeButtonCallBack(engine::Object* sender = nullptr);

    CCMenuItemButton* getPlusButton() const { return m_plus; }
    CCLabelTTFAutoResize* getFreeLabel() const { return m_freeLabel; }
    CCLabelTTFAutoResize* getItemLabel() const { return m_itemLabel; }
    CCLabelTTFAutoResize* getRecordLabel() const { return m_recordLabel; }
    CCLabelTTFAutoResize* getTitleLabel() const { return m_title; }
    CCLabelTTFAutoResize* getRulesLabel() const { return m_rules; }
    PopupMessageView* getRefusalBubble() const { return m_refusal; }

protected:
    explicit ClimbEntranceLayer(int entryItem) : m_entryItem(entryItem) {}

    const int m_entryItem;
    PopupMessageView* m_refusal = nullptr;
    CCLabelTTFAutoResize* m_freeLabel = nullptr;
    CCLabelTTFAutoResize* m_itemLabel = nullptr;
    CCLabelTTFAutoResize* m_recordLabel = nullptr;
    int m_record = 1;
    CCMenuItemButton* m_plus = nullptr;
    CCLabelTTFAutoResize* m_title = nullptr;
    CCLabelTTFAutoResize* m_rules = nullptr;

private:
    void closeByExit() { closeButtonCallBack(nullptr); }
};
