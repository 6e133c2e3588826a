// A push button that carries a message: pressing it shows the message in the shared tip bubble
// (TipsMessageLayer) at the button's position. The button is the standard one ("button.png", "button2.png",
// "button_gray.png", titled "test"); a null message is refused with the log line of the assertion
// "message must not be null" (no button; setString keeps the old text). Rendering thread only.
#pragma once

#include <string>

#include "GameFramework/GameLayer/GeneralLayer/CCMenuItemButton.h"

class TipsMessageButton : public CCMenuItemButton {
public:
    // Init, autorelease; null on failure.
    static TipsMessageButton* itemFromMessage(const char* message, const engine::Size& size);
    bool initWithMessage(const char* message, const engine::Size& size);

    void setString(const char* message);
    const std::string& getString() const { return m_message; }
    const engine::Size& getSize() const { return m_size; }

    // The press: the message in the shared bubble at the button's position.
    void popUpMessage(engine::Object* sender);

private:
    engine::Size m_size;
    std::string m_message;
};
