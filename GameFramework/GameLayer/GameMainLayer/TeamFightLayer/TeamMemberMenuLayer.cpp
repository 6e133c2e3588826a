/*
 * Shows a popup for one team member and turns a button press into at most one request. initView
 * must follow creation: it copies the member, builds the buttons and then sets their states from
 * the friend list, the player's right and the member's post. The copy does not change while the
 * popup is open, so promotions and expulsions are compared with the team's current list before
 * they are sent. A handled button and a touch outside both end in closeSelf.
 */
#include "GameFramework/GameLayer/GameMainLayer/TeamFightLayer/TeamMemberMenuLayer.h"

#include <algorithm>
#include <vector>

#include "Engine/Director.h"
#include "Engine/Log.h"
#include "Engine/Touch.h"
#include "Engine/TouchDispatcher.h"
#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/GeneralClass/CCLocalizedString.h"
#include "GameFramework/GameClass/Modules/Friend/CFriendInfoDataManage.h"
#include "GameFramework/GameClass/Modules/TeamFight/CCreateTeamControl.h"
#include "GameFramework/GameClass/Modules/TeamFight/CTeamModuleData.h"
#include "GameFramework/GameClass/Modules/TeamFight/TeamFightModule.h"
#include "GameFramework/GameLayer/GeneralLayer/CCLabelTTFAutoResize.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuItemButton.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuManage.h"
#include "GameFramework/GameLayer/GeneralLayer/DecoratedBox.h"

namespace {

const engine::Color3B kTextColour(204, 205, 153);
// A fixed rectangle that does not follow the frame built in initView; moving or resizing that
// frame means adjusting this too.
const engine::Rect kFrameInView(153, 133, 185, 60);

struct ButtonText {
    const char* key;
    const char* comment;
};
// Indexed by the button's tag, so the order must follow the Button enumeration.
const ButtonText kButtonTexts[TeamMemberMenuLayer::ButtonCount] = {
    {"加为好友", "TeamMemberMenuView ----- 加为好友"},
    {"提拔为队长", "TeamMemberMenuView ----- 提拔为队长"},
    {"提拔为副队长", "TeamMemberMenuView ----- 提拔为副队长"},
    {"请出队伍", "TeamMemberMenuView ----- 请出队伍"},
};

} // namespace

bool TeamMemberMenuLayer::init() {
    return engine::Layer::init();
}

void TeamMemberMenuLayer::initView(const _MemberData& member) {
    // Stored first, because the state checks at the end read the friend id and the post from this
    // copy.
    m_member = member;
    setContentSize(engine::Director::shared()->getWinSize());
    setTouchEnabled(true);

    if (DecoratedBox* frame = DecoratedBox::newDecoratedBoxWithFile("Image_General/stretchImage/framenotice.png", 220, 70)) {
        frame->setAnchorPoint(engine::Point(0.5f, 0.5f));
        frame->ignoreAnchorPointForPosition(false);
        frame->setPosition(engine::Point(240, 160));
        addChild(frame, 0);
    }
    CCMenuManage* menu = CCMenuManage::create();
    menu->setPosition(engine::Point(0, 0));
    // Asked before the popup's own handler, so a button's touch is the menu's.
    menu->setMenuTouchPri(kTouchPriority - 1, true);
    for (int tag = 0; tag < ButtonCount; ++tag) {
        CCLabelTTFAutoResize* title = CCLabelTTFAutoResize::create(
            CCLocalizedString::SharedIntance()->GetCCLocalizedString(kButtonTexts[tag].key, kButtonTexts[tag].comment),
            engine::Size(80, 14), engine::TextAlignment::Center, "Times New Roman", 11);
        title->setColor(kTextColour);
        m_buttons[tag] = CCMenuItemButton::itemFromFrameAndTitlePoint(
            "button.png", "button2.png", "button_gray.png", title, this,
            engine::menuSelector(&TeamMemberMenuLayer::btnPressed), kTextColour);
        // The tag is all btnPressed has to tell the buttons apart.
        m_buttons[tag]->setTag(tag);
        const float column = static_cast<float>(tag % 2);
        const float row = static_cast<float>(tag / 2);
        // Tags 0 and 1 form the upper row at (190, 175) and (290, 175), tags 2 and 3 the lower one
        // at (190, 145) and (290, 145).
        m_buttons[tag]->setPosition(engine::Point(190 + 100 * column, 175 - 30 * row));
        menu->addChild(m_buttons[tag]);
    }
    addChild(menu, 1);
    // Both checks need the finished buttons; called earlier, they find null and return without
    // effect.
    CheckIsFriend();
    CheckPlayerJurisdiction();
}

void TeamMemberMenuLayer::CheckIsFriend() {
    if (!m_buttons[AddFriend]) return;
    m_buttons[AddFriend]->setIsEnabled(!GeneralDataManage::GetIntance()->CheckIsFriend(m_member.id.playerID));
}

void TeamMemberMenuLayer::CheckPlayerJurisdiction() {
    if (!m_buttons[Expel]) return;
    const CTeamModuleData* model = TeamFightModule::GetsharedInstance()->GetTeamModuleData();
    const _MemberID self(GeneralDataManage::GetIntance()->GetPlayID(), 0);
    // A missing team model counts as not having the right.
    if (model && model->JudgeJurisdiction(self, Jurisdiction_ManageMembers)) {
        // Enabled before the post is looked at, since CheckMemberCate only ever switches expulsion
        // off, in its default case.
        m_buttons[Expel]->setIsEnabled(true);
        CheckMemberCate();
        return;
    }
    // Adding a friend needs no right in the team, so that button keeps its state.
    for (int tag : {Expel, ToViceCaptain, ToCaptain}) m_buttons[tag]->setIsEnabled(false);
}

void TeamMemberMenuLayer::CheckMemberCate() {
    if (!m_buttons[Expel]) return;
    switch (m_member.cate) {
    case MemberCate_Normal:
        m_buttons[ToCaptain]->setIsEnabled(true);
        m_buttons[ToViceCaptain]->setIsEnabled(true);
        break;
    case MemberCate_ViceCaptain:
        m_buttons[ToCaptain]->setIsEnabled(true);
        m_buttons[ToViceCaptain]->setIsEnabled(false);
        break;
    default:
        for (int tag : {ToCaptain, ToViceCaptain, Expel}) m_buttons[tag]->setIsEnabled(false);
        break;
    }
}

// A sender that is no node, or one with an unknown tag, is ignored and leaves the popup open.
void TeamMemberMenuLayer::btnPressed(engine::Object* sender) {
    auto* button = dynamic_cast<engine::Node*>(sender);
    if (!button) return;
    GeneralDataManage* hub = GeneralDataManage::GetIntance();
    CCreateTeamControl* control = TeamFightModule::GetsharedInstance()->GetCreateTeamControl();
    switch (button->getTag()) {
    case AddFriend:
        // Without friend data no request goes out, yet the popup still closes.
        if (CFriendInfoDataManage* friends = hub->GetPlayFriendDataPointer()) friends->RequestAddFriend(m_member.id.playerID);
        break;
    case ToCaptain:
    case ToViceCaptain:
    case Expel:
        // Leaves the switch, not the method, so an outdated popup closes too.
        if (!memberAsShown()) break;
        if (button->getTag() == Expel)
            control->CTS_EliminateMember(m_member.id);
        else
            control->CTS_PromotMember(m_member.id,
                                      button->getTag() == ToCaptain ? MemberCate_Captain : MemberCate_ViceCaptain);
        break;
    default: return;
    }
    closeSelf();
}

// Both id and post must match. If the menu was opened for a vice captain who has since become
// captain, the id is found but the post differs, and the answer is false. Without a model the list
// is empty and the answer is false as well.
bool TeamMemberMenuLayer::memberAsShown() const {
    const CTeamModuleData* model = TeamFightModule::GetsharedInstance()->GetTeamModuleData();
    const std::vector<_MemberData> members = model ? model->GetMemberShowData() : std::vector<_MemberData>();
    const bool same = std::any_of(members.begin(), members.end(), [this](const _MemberData& held) {
        return held.id.playerID == m_member.id.playerID && held.cate == m_member.cate;
    });
    if (!same)
        engine::log("TeamMemberMenuLayer::btnPressed: member %d has left the team or changed post, nothing sent",
                    m_member.id.playerID);
    return same;
}

void TeamMemberMenuLayer::registerWithTouchDispatcher() {
    engine::Director::shared()->getTouchDispatcher()->addTargetedDelegate(this, kTouchPriority, true);
}

// Returning true claims the touch, and the swallowing registration then keeps it from the layers
// below. A touch outside is not claimed, so it can still reach what lies beneath.
bool TeamMemberMenuLayer::ccTouchBegan(engine::Touch* touch, engine::Event*) {
    const engine::Point point = touch->getLocationInView();
    engine::log("touch point---%f-----%f", point.x, point.y);
    if (kFrameInView.containsPoint(point)) return true;
    closeSelf();
    return false;
}

void TeamMemberMenuLayer::closeSelf() {
    // Must come before the removal. With the parent as sole owner the count goes from 1 to 2 here,
    // back to 1 on removal, and to 0 only when the autorelease pool drains, after the running
    // handler has returned.
    retain();
    autorelease();
    removeFromParentAndCleanup(true);
}
