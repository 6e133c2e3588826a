// The mailbox screen (screen tag 21, z-order 2).
// So far only the screen itself, which its opener creates and adds; its feature builds its content. A report
// opened over it switches its touches off and gives them back when it closes.
#pragma once

#include "Engine/Layer.h"

class EmailLayer : public engine::Layer {
public:
    ENGINE_CREATE_FUNC(EmailLayer)

    void setCurrentLayerTouchEnable(bool enable) {
        m_currentTouchEnabled = enable;
        setTouchEnabled(enable);
    }
    bool isCurrentLayerTouchEnabled() const { return m_currentTouchEnabled; }

private:
    bool m_currentTouchEnabled = true;
};
