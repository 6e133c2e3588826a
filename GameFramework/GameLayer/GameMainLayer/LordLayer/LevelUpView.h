// The lord's level-up popup (screen tag 54, z-order 100), so far only its banishment notice, which it keeps as
// shown (the lord feature draws it).
#pragma once

#include "Engine/Layer.h"

class LevelUpView : public engine::Layer {
public:
    ENGINE_CREATE_FUNC(LevelUpView)

    void STC_BeBanished() { m_banished = true; }
    bool isShowingBanishment() const { return m_banished; }

private:
    bool m_banished = false;
};
