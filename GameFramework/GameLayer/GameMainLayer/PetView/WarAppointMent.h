// The pound's appointment tab: the war slot at (0, 32), the guard slot at (222, 32) and the text on the
// experience from battles. An item used from the popup goes to the slot that opened it (the marked one).
// Rendering thread only.
#pragma once

#include "Engine/Layer.h"

class CCLabelTTFAutoResize;
class WarAppointSingleMentView;

class WarAppointMent : public engine::Layer {
public:
    ENGINE_CREATE_FUNC(WarAppointMent)
    bool init() override;
    void initView();
    void initData(int) {}
    void RefreshView();
    void UseGoodToPet(int goodsId, int count);

    WarAppointSingleMentView* getWarSlot() const { return m_war; }
    WarAppointSingleMentView* getGuardSlot() const { return m_guard; }
    CCLabelTTFAutoResize* getText() const { return m_text; }

private:
    WarAppointSingleMentView* m_war = nullptr;
    WarAppointSingleMentView* m_guard = nullptr;
    CCLabelTTFAutoResize* m_text = nullptr;
};
