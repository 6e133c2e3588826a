// Another alliance's information popup, opened from a row of the alliance list at z 4 without a tag: the
// alliance's name, president (his cached name, else his id; nothing is asked), construction, members, level,
// rank and introduction (in a scroll view), from a copy of the row's record, and "申请加入", which applies
// through the alliance cache while the diplomacy screen is open and has no application pending. The popup
// claims every touch at -200 and swallows it; its menu (tag 1000) is moved to -201 without swallowing, so the
// buttons are served first. It stays open after an application; leaving the scene it leaves the cache's data
// observer slot where that still points at it, so a late answer reaches nobody. Rendering thread only.
#pragma once

#include "Engine/Layer.h"
#include "GameFramework/GameClass/Modules/Alliance/AllianceBasicInfo.h"
#include "GameFramework/GameClass/Modules/Alliance/AllianceManagerProtocol.h"

class CCLabelTTFAutoResize;
class CCMenuItemButton;
namespace engine {
class ScrollView;
}

class AllianceInfoLayer : public engine::Layer, public AllianceManagerProtocol {
public:
    static constexpr int kTouchPriority = -200;
    static constexpr int kMenuPriority = -201;
    static constexpr int kMenuTag = 1000;

    ENGINE_CREATE_FUNC(AllianceInfoLayer)
    bool init() override;
    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(engine::Touch*, engine::Event*) override { return true; }
    void ccTouchMoved(engine::Touch*, engine::Event*) override {}
    void ccTouchEnded(engine::Touch*, engine::Event*) override {}
    void ccTouchCancelled(engine::Touch*, engine::Event*) override {}
    void onEnter() override;
    void onExit() override;

    void setContent(AllianceBasicInfo info);
    void joinButtonCallBack(engine::Object* sender);
    void closeButtonCallBack(engine::Object* sender);

    void aDataRetrieved(AllianceMessageMap&) override {}
    void aOperationDone(AllianceMessageMap& map) override;

    enum Value : int { Value_Name, Value_Host, Value_Construction, Value_Members, Value_Level, Value_Rank, kValues };
    CCLabelTTFAutoResize* getValueLabel(int i) const { return i >= 0 && i < kValues ? m_values[i] : nullptr; }
    CCLabelTTFAutoResize* getIntroduction() const { return m_introduction; }
    engine::ScrollView* getIntroductionScroll() const { return m_scroll; }
    CCMenuItemButton* getJoinButton() const { return m_join; }
    const AllianceBasicInfo& getContent() const { return m_info; }

private:
    void initView();
    void STC_AppAlliance(AllianceMessageMap& map);

    AllianceBasicInfo m_info;
    CCLabelTTFAutoResize* m_values[kValues] = {};
    CCLabelTTFAutoResize* m_introduction = nullptr;
    engine::ScrollView* m_scroll = nullptr;
    CCMenuItemButton* m_join = nullptr;
};
