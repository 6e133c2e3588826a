/*
 * Hosts two copies of the same slot view, one per post, and passes refreshes and used items on to
 * them. A slot's nonzero marker tells which of them started the current action, so an item is
 * routed by marker and a refresh then clears it.
 */
#include "GameFramework/GameLayer/GameMainLayer/PetView/WarAppointMent.h"

#include "GameFramework/GameClass/Modules/Pet/CPetData.h"
#include "GameFramework/GameLayer/GameMainLayer/GameMainView/MainViewScreens.h"
#include "GameFramework/GameLayer/GameMainLayer/PetView/PetPublicConnector/PetViewParts.h"
#include "GameFramework/GameLayer/GameMainLayer/PetView/WarAppointSingleMentView.h"
#include "GameFramework/GameLayer/GeneralLayer/CCLabelTTFAutoResize.h"

bool WarAppointMent::init() {
    if (!engine::Layer::init()) return false;
    SetUpPetDetailsTab(this);
    initView();
    return true;
}

void WarAppointMent::initView() {
    // A slot is 218 wide, so the second one at x 222 leaves a gap of 4.
    const struct {
        WarAppointSingleMentView** slot;
        int position;
        float x;
    } slots[] = {{&m_war, PetPosionType_War, 0}, {&m_guard, PetPosionType_Guard, 222}};
    for (const auto& s : slots) {
        WarAppointSingleMentView* slot = WarAppointSingleMentView::create();
        if (!slot) continue;
        // The post has to be set before initView, which reads it to choose texts, button tags and
        // the beast.
        slot->initData(s.position);
        slot->initView();
        slot->ignoreAnchorPointForPosition(false);
        slot->setAnchorPoint(engine::Point(0, 0));
        slot->setPosition(engine::Point(s.x, 32));
        addChild(slot, 1);
        *s.slot = slot;
    }
    m_text =
        AddPetLabel(this,
                    main_view::localized("参与战斗可让圣兽获得经验.同时任命战争和守护圣兽,将分别获得60%经验,只任命一"
                                         "种圣兽则只获得100%经验."),
                    engine::Size(440, 30), engine::TextAlignment::Left, 9, engine::Point(0, 1), engine::Point(20, 32),
                    engine::Color3B(255, 255, 255), 1);
}

// One call clears one marker at most, the war slot's first.
void WarAppointMent::RefreshView() {
    if (m_war) m_war->RefreshView();
    if (m_guard) m_guard->RefreshView();
    if (m_war && m_war->getMarker())
        m_war->clearMarker();
    else if (m_guard)
        m_guard->clearMarker();
}

// With neither slot marked the item request is dropped.
void WarAppointMent::UseGoodToPet(int goodsId, int count) {
    if (m_war && m_war->getMarker())
        m_war->UseGoodToPet(goodsId, count);
    else if (m_guard && m_guard->getMarker())
        m_guard->UseGoodToPet(goodsId, count);
}
