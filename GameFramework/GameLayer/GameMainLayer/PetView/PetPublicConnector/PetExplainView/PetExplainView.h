// The popup of a pet building the lord's level does not open yet (screen tag 86, z-order 2). At its least here: it
// keeps and shows its title and text, keeps the three sample war beasts it is given, and closes with its close
// button; the beasts' pictures and the popup's frame come with the pet views. Rendering thread only.
#pragma once

#include <array>
#include <string>

#include "GameFramework/GameLayer/GeneralLayer/CCPRTLayer.h"

class CCLabelTTFAutoResize;
class CCMenuItemButton;

class PetExplainView : public CCPRTLayer {
public:
    ENGINE_CREATE_FUNC(PetExplainView)

    // The title and the text in two labels, and a close button that closes the popup.
    void initView(const std::string& title, const std::string& text);
    // The sample beasts, by kind id, in their order.
    void initData(int first, int second, int third);
    void closeButtonPressed(engine::Object* sender);

    const std::string& getTitle() const { return m_title; }
    const std::string& getText() const { return m_text; }
    const std::array<int, 3>& getBeasts() const { return m_beasts; }
    CCMenuItemButton* getCloseButton() const { return m_close; }

private:
    std::string m_title;
    std::string m_text;
    std::array<int, 3> m_beasts{};
    CCMenuItemButton* m_close = nullptr;
};
