// The lord's level-up popup (screen tag 54, z-order 99 over the city main screen), so far the texts it is given
// and its banishment notice, which it keeps as shown (the lord feature draws it). The kind of SetLvUpText (0 a
// castle level lost, 1 a lord level gained, 2 a castle level gained) selects the layout and stays the popup's type.
#pragma once

#include <string>

#include "Engine/Layer.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefine.h"

class LevelUpView : public engine::Layer {
public:
    ENGINE_CREATE_FUNC(LevelUpView)

    void STC_BeBanished() { m_banished = true; }
    // Slides the popup out and closes it.
    void disappear() { LayerExitAnimation(this, engine::callfuncSelector(&LevelUpView::removeView)); }
    void removeView() { removeFromParentAndCleanup(true); }
    bool isShowingBanishment() const { return m_banished; }

    // Replaces the message, the title and the type shown.
    void SetLvUpText(const std::string& message, const std::string& title, int kind) {
        m_message = message;
        m_title = title;
        m_type = kind;
    }
    const std::string& getMessage() const { return m_message; }
    const std::string& getTitle() const { return m_title; }
    int getType() const { return m_type; }

private:
    bool m_banished = false;
    std::string m_message;
    std::string m_title;
    int m_type = 0;
};
