// The base of the text-entry screens (the e-mail login form, the registration form, character creation): a
// modal login layer (LoginModalLayer) that is also the delegate of its text fields. Keyboard focus follows the
// text-entry rule (TextEntryTouch): the start of each touch is kept; a touch that ends as a tap is handed to
// tappedAt with its location (GL points); a drag changes nothing. The fields accept every typed character and
// every deletion; attaching and detaching are the screen's (onTextFieldAttachWithIME / …Detach…). Slides of a
// screen (appearing, following the keyboard) carry one action tag, so a new slide stops the running one and
// leaves the screen's other actions (its removal, for one) alone.
#pragma once

#include "Engine/TextFieldDelegate.h"
#include "GameFramework/GameLayer/LoginLayer/LoginModalLayer.h"
#include "GameFramework/GameLayer/LoginLayer/TextEntryTouch.h"

namespace engine {
class Sprite;
}

class TextEntryLayer : public LoginModalLayer, public engine::TextFieldDelegate {
public:
    static constexpr int kSlideActionTag = 0x54454c;

    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void ccTouchMoved(engine::Touch*, engine::Event*) override {}
    void ccTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void ccTouchCancelled(engine::Touch*, engine::Event*) override {}

    bool onTextFieldInsertText(engine::TextFieldTTF*, const char*, int) override { return false; }
    bool onTextFieldDeleteBackward(engine::TextFieldTTF*, const char*, int) override { return false; }

protected:
    // The login forms: 314 × 188, anchor centre counting for the position, waiting above the window at
    // (w / 2, 1.6 h), touches on.
    void setUpForm();
    // A touch that ended as a tap, at its location.
    virtual void tappedAt(const engine::Point& location) = 0;
    // Moves the node to the point over the duration, stopping its running slide.
    static void slide(engine::Node* node, const engine::Point& at, float duration);
    // A sprite of the frame stretched to the size.
    static engine::Sprite* stretchedFrame(const char* frame, float width, float height);

private:
    TextEntryTouch m_touch;
};
