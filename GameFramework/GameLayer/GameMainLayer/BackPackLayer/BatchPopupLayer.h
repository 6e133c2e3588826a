// What the batch use and batch sale popups share: a modal 480 × 320 layer centred in the window that claims every
// touch at -129 (swallowing), so nothing beneath it reacts while its own menu (-130) and count box come first; the
// frame ("g_popupv.png" at the centre), the title, the close button, the name label, the "数量" caption, the count
// box ("text_box.png", 50 × 20, four digits at most, white "Times New Roman" 12, "1" at first) and the action
// button; the message bubble over the popup; closing with the exit slide. Rendering thread only.
#pragma once

#include <string>

#include "Engine/EditBox.h"
#include "Engine/EditBoxDelegate.h"
#include "Engine/Geometry.h"
#include "Engine/Layer.h"
#include "Engine/Selector.h"

namespace engine {
class Sprite;
}

class CCLabelTTFAutoResize;
class CCMenuItemButton;

class BatchPopupLayer : public engine::Layer, public engine::EditBoxDelegate {
public:
    static constexpr int kTouchPriority = -129;
    static constexpr int kMenuPriority = -130;
    static constexpr int kCountDigits = 4;
    static constexpr int kBubbleZ = 5;

    ~BatchPopupLayer() override;
    // Anchor (0.5, 0.5) counting for the position, 480 × 320, touches on, at the window's centre, then initView.
    bool init() override;
    virtual void initView() = 0;

    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void ccTouchMoved(engine::Touch*, engine::Event*) override {}
    void ccTouchEnded(engine::Touch*, engine::Event*) override {}
    void ccTouchCancelled(engine::Touch*, engine::Event*) override {}

    void editBoxEditingDidBegin(engine::EditBox*) override {}
    void editBoxEditingDidEnd(engine::EditBox*) override {}
    void editBoxReturn(engine::EditBox*) override {}

    // The shared message bubble at the popup's centre (240, 160), added to the popup at z 5.
    void SetMessageView(const std::string& text);
    // The rectangle a node covers: its position less its size times its anchor, and its size.
    static engine::Rect getRect(engine::Node* node);
    // Click sound, then the exit slide ending in disappear.
    void pressBTNClose(engine::Object* sender = nullptr);
    void disappear();
    void removeView() { disappear(); }
    void appearView() {}

    engine::EditBox* getCountBox() const { return m_countBox; }
    CCLabelTTFAutoResize* getTitleLabel() const { return m_titleLabel; }
    CCLabelTTFAutoResize* getNameLabel() const { return m_nameLabel; }
    CCLabelTTFAutoResize* getDescriptionLabel() const { return m_descriptionLabel; }
    CCMenuItemButton* getActionButton() const { return m_actionButton; }
    engine::Sprite* getIcon() const { return m_icon; }

protected:
    BatchPopupLayer() = default;

    // The frame, title, close button, caption, count box (at its touch priority) and the action button with its
    // title; the name label of the width at (220, 198).
    void buildFrame(const char* titleKey, const char* titleComment, const char* actionKey, const char* actionComment,
                    engine::SEL_Menu action, int boxPriority, float nameWidth);
    // The box's text cut to its digits (four at most) and written back; a number above the limit becomes the
    // limit. The number the box then holds.
    int keepCountWithin(engine::EditBox* box, const std::string& text, int limit);
    // The box's number, 0 when it holds none.
    int typedCount() const;

    CCLabelTTFAutoResize* m_titleLabel = nullptr;
    CCLabelTTFAutoResize* m_nameLabel = nullptr;
    CCLabelTTFAutoResize* m_captionLabel = nullptr;
    CCLabelTTFAutoResize* m_descriptionLabel = nullptr;
    CCMenuItemButton* m_closeButton = nullptr;
    CCMenuItemButton* m_actionButton = nullptr;
    engine::Sprite* m_frame = nullptr;
    engine::Sprite* m_icon = nullptr;
    engine::Sprite* m_background = nullptr;
    engine::EditBox* m_countBox = nullptr;
};

namespace batch_popup {
// The localized text of a key.
std::string localized(const char* key, const char* comment);
// The program-wide one-button alert.
void alert(const char* key, const char* comment);
} // namespace batch_popup
