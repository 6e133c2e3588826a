// The member menu of the team lobby (screen tag 65, z 2): a 220 × 70 frame at the window's centre with four
// buttons for another member of the player's team: "加为好友" (tag 0, disabled for a friend), "提拔为队长"
// (1), "提拔为副队长" (2) and "请出队伍" (3). Only a player holding the right to manage members (66102, the
// captain's) may promote and expel: both promotions for a normal member, only to captain for the vice captain,
// nothing (and no expulsion) for the captain or an unranked member. A button sends its request (4102/3, or
// 20481/16 or 20481/13) and closes the popup; a promotion or expulsion goes out only while the team still holds
// the member at the post the menu was opened with. No button plays a sound. Touches: a swallowing delegate at -128
// keeps a touch inside the frame (view coordinates (153, 133) to (338, 193), origin at the top left) and closes
// the popup, sending nothing, on a touch outside. Rendering thread only.
#pragma once

#include "Engine/Layer.h"
#include "GameFramework/GameClass/Modules/TeamFight/TeamDefine.h"

class CCMenuItemButton;

class TeamMemberMenuLayer : public engine::Layer {
public:
    static constexpr int kTouchPriority = -128;
    enum Button : int { AddFriend = 0, ToCaptain = 1, ToViceCaptain = 2, Expel = 3, ButtonCount = 4 };

    ENGINE_CREATE_FUNC(TeamMemberMenuLayer)
    bool init() override;
    // Builds the popup for the member and sets the buttons' states.
    void initView(const _MemberData& member);

    void CheckIsFriend();
    void CheckPlayerJurisdiction();
    void CheckMemberCate();
    void btnPressed(engine::Object* sender);

    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;

    CCMenuItemButton* getButton(int tag) const { return tag >= 0 && tag < ButtonCount ? m_buttons[tag] : nullptr; }
    const _MemberData& getMember() const { return m_member; }

private:
    // Off its parent with cleanup; kept alive to the end of the frame, as a touch or a button may be running it.
    void closeSelf();
    // Whether the player's team still holds the member at the post the menu was opened with; a log line if not.
    bool memberAsShown() const;

    CCMenuItemButton* m_buttons[ButtonCount] = {};
    _MemberData m_member;
};
