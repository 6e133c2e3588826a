/*
 * Keeps its own copy of the text and hands it to the shared bubble at each press, so a text
 * changed through setString shows from the next press on. Both ways of setting the text go through
 * one null check.
 */
#include "GameFramework/GameLayer/GameMainLayer/TipsLayer/TipsMessageButton.h"

#include "Engine/CreateWith.h"
#include "Engine/Log.h"
#include "GameFramework/GameLayer/GameMainLayer/TipsLayer/TipsMessageLayer.h"

namespace {

const engine::Color3B kTitleColour(204, 205, 153);
constexpr float kTitleSize = 12;

// Guards the assignments to std::string, for which a null pointer is undefined behaviour. The
// operation name goes only into the log line.
bool messageGiven(const char* message, const char* operation) {
    if (message) return true;
    engine::logWrite(
        engine::LogError, "engine",
        (std::string("Assert failed: message must not be null (TipsMessageButton, ") + operation + ")").c_str());
    return false;
}

} // namespace

TipsMessageButton* TipsMessageButton::itemFromMessage(const char* message, const engine::Size& size) {
    return engine::createWith<TipsMessageButton>(
        [&](TipsMessageButton* button) { return button->initWithMessage(message, size); });
}

bool TipsMessageButton::initWithMessage(const char* message, const engine::Size& size) {
    if (!messageGiven(message, "initWithMessage")) return false;
    m_message = message;
    m_size = size;
    // The button is its own target, so a press comes back to popUpMessage.
    return initFromFrameAndTitle("button.png", "button2.png", "button_gray.png", "test", kTitleSize, this,
                                 engine::menuSelector(&TipsMessageButton::popUpMessage), kTitleColour, kDefaultFont);
}

void TipsMessageButton::setString(const char* message) {
    if (!messageGiven(message, "setString")) return;
    m_message = message;
}

void TipsMessageButton::popUpMessage(engine::Object*) {
    TipsMessageLayer::getSharedIntance()->messageWithString(m_message, getPosition());
}
