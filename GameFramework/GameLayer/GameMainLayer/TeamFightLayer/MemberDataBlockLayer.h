// One member of the player's team in the lobby (420 × 50): the head button (the cached profile's head, head 0
// while the profile is not cached; "EP5.jpg" when the block is built for head 127) under the head frame, the
// rank mark (captain, vice captain; hidden for an ordinary member), the name, "等级:level" and "战力:power".
// A tap on another member's head opens the member menu (tag 65, z 2); the player's own head opens nothing.
// Rendering thread only.
#pragma once

#include "Engine/Layer.h"
#include "GameFramework/GameClass/Modules/TeamFight/TeamDefine.h"

class CCLabelTTFAutoResize;
class CCMenuItemButton;
namespace engine {
class Sprite;
}

class MemberDataBlockLayer : public engine::Layer {
public:
    ENGINE_CREATE_FUNC(MemberDataBlockLayer)
    bool init() override;

    // Builds the block for the member at the point; false always (the lobby then asks for the profile).
    bool initView(const _MemberData& member, const engine::Point& point);
    void SetShowData(const _MemberData& member);
    // Shows the cached profile's head (head 0 when there is none); whether the profile was cached.
    bool upDataLordHead();
    void SetStateIcon(_MemberCate rank);
    void btnAction_Avatar(engine::Object* sender);

    CCMenuItemButton* getHeadButton() const { return m_head; }
    CCLabelTTFAutoResize* getNameLabel() const { return m_name; }
    CCLabelTTFAutoResize* getLevelLabel() const { return m_level; }
    CCLabelTTFAutoResize* getPowerLabel() const { return m_power; }
    engine::Sprite* getStateIcon() const { return m_mark; }
    const _MemberData& getMember() const { return m_member; }
    bool hasCachedHead() const { return m_cachedHead; }

private:
    void writeTexts();

    CCMenuItemButton* m_head = nullptr;
    CCLabelTTFAutoResize* m_name = nullptr;
    CCLabelTTFAutoResize* m_level = nullptr;
    CCLabelTTFAutoResize* m_power = nullptr;
    engine::Sprite* m_mark = nullptr;
    _MemberID m_memberID;
    bool m_cachedHead = true;
    _MemberData m_member;
    _MemberCate m_rank = MemberCate_None;
};
