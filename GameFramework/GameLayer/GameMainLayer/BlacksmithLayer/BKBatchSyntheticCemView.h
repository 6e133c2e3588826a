// The batch gem synthesis popup (screen tag 31, z 2) of the gem synthesis tab: for one gem and the number held it
// offers at most a quarter of that number of syntheses. The box keeps up to four digits, never more than the
// largest number, and ends at 1 rather than 0; the synthesis button sends 4112/1 with the typed count and closes
// the popup, unless the count is too large (the message bubble, shown inside the popup) or a full backpack lacks
// the next level's gem (a question leading to the backpack). The largest number is worked out again from the gems
// held when the button is pressed, since an answer may have spent some while the popup was open. Modal: it claims
// every touch at -128 (swallowing); its box at -129 and its menu at -128, registered later, come first. Rendering
// thread only.
#pragma once

#include <string>

#include "Engine/EditBoxDelegate.h"
#include "GameFramework/GameLayer/GeneralLayer/CCPRTLayer.h"

namespace engine {
class EditBox;
}
class CCLabelTTFAutoResize;
class CCMenuItemButton;

class BKBatchSyntheticCemView : public CCPRTLayer, public engine::EditBoxDelegate {
public:
    static constexpr int kTouchPriority = -128;
    static constexpr int kBoxPriority = -129;
    static constexpr int kDigits = 4;
    // The message bubble's z-order in the popup, over its menu and box.
    static constexpr int kBubbleZ = 4;

    ENGINE_CREATE_FUNC(BKBatchSyntheticCemView)
    ~BKBatchSyntheticCemView() override;
    bool init() override;
    void initView();
    void onEnter() override;

    void initData(int gemId, int count);
    void BtnUsePressed(engine::Object* sender = nullptr);
    void pressBTNClose(engine::Object* sender = nullptr);
    void GotoBackPack(engine::Object* sender = nullptr);

    void editBoxTextChanged(engine::EditBox* box, const std::string& text) override;
    void editBoxReturn(engine::EditBox* box) override;
    bool ccTouchBegan(engine::Touch*, engine::Event*) override { return true; }
    void ccTouchEnded(engine::Touch*, engine::Event*) override {}

    int getGemId() const { return m_gemId; }
    int getMostCount() const { return m_most; }
    CCLabelTTFAutoResize* getNameLabel() const { return m_name; }
    CCLabelTTFAutoResize* getMostLabel() const { return m_mostLabel; }
    CCLabelTTFAutoResize* getCountLabel() const { return m_countLabel; }
    engine::EditBox* getCountBox() const { return m_box; }
    CCMenuItemButton* getSynthesisButton() const { return m_synthesis; }
    CCMenuItemButton* getCancelButton() const { return m_cancel; }

private:
    // The exit slide, then the popup leaves its parent.
    void close();
    void disappear();

    CCLabelTTFAutoResize* m_name = nullptr;
    CCLabelTTFAutoResize* m_mostLabel = nullptr;
    CCLabelTTFAutoResize* m_countLabel = nullptr;
    engine::EditBox* m_box = nullptr;
    CCMenuItemButton* m_synthesis = nullptr;
    CCMenuItemButton* m_cancel = nullptr;
    int m_gemId = 0;
    int m_most = 0;
};
