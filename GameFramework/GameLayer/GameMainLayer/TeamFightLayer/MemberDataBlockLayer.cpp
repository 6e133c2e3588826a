/*
 * Shows one team member as a row and opens a member menu from the head. initView builds the row
 * and keeps a copy of the member's record, which SetShowData replaces and the avatar button hands
 * to the menu. The head comes from another source, the player profiles, which may lack this
 * member; m_cachedHead records that, and upDataLordHead looks again. SetShowData leaves the head
 * alone, so a new picture needs upDataLordHead.
 */
#include "GameFramework/GameLayer/GameMainLayer/TeamFightLayer/MemberDataBlockLayer.h"

#include <string>

#include "Engine/Sprite.h"
#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/GeneralClass/CCLocalizedString.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineFormat.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineImages.h"
#include "GameFramework/GameClass/Modules/Lord/CGamePlayerInfoManage.h"
#include "GameFramework/GameLayer/GameMainLayer/TeamFightLayer/TeamMemberMenuLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/CCLabelTTFAutoResize.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuItemButton.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuManage.h"
#include "GameFramework/GameLayer/GeneralLayer/GeneralLayerManager.h"
#include "GameFramework/GameLayer/GeneralLayer/UILayerTag.h"

namespace {

const char* const kFont = "Times New Roman";
const engine::Color3B kTextColour(204, 205, 153);
constexpr int kOwnPicture = 127;
const engine::Point kHeadAt(30, 25);
const engine::Point kMarkAt(52, 40);

// Null both when there is no profile store and when it has no entry for the player, so callers
// treat the two alike.
const PlayerInfo* profileOf(int playerId) {
    const CGamePlayerInfoManage* profiles = GeneralDataManage::GetIntance()->GetPlayerInfoDataPointer();
    return profiles ? profiles->GetPlayInfo(playerId) : nullptr;
}

CCLabelTTFAutoResize* rowLabel(float x, float width) {
    CCLabelTTFAutoResize* made =
        CCLabelTTFAutoResize::create("", engine::Size(width, 14), engine::TextAlignment::Left, kFont, 12);
    made->setColor(kTextColour);
    made->setAnchorPoint(engine::Point(0, 0.5f));
    made->setPosition(engine::Point(x, 25));
    return made;
}

} // namespace

bool MemberDataBlockLayer::init() {
    return engine::Layer::init();
}

bool MemberDataBlockLayer::initView(const _MemberData& member, const engine::Point& point) {
    m_cachedHead = true;
    setTouchEnabled(true);
    setContentSize(engine::Size(420, 50));
    setPosition(point);
    m_member = member;
    m_memberID = member.id;
    m_rank = member.cate;

    std::string head;
    if (const PlayerInfo* profile = profileOf(member.id.playerID)) {
        // Head id 127 takes a fixed picture, while other ids are turned into a frame name. Without
        // a profile, id 0 serves until upDataLordHead finds one.
        head = profile->headIcon == kOwnPicture ? "EP5.jpg" : GetIconImvByTag(profile->headIcon);
    } else {
        head = GetIconImvByTag(0);
        m_cachedHead = false;
    }
    m_head = CCMenuItemButton::itemFromFrame(head.c_str(), head.c_str(), nullptr, this,
                                             engine::menuSelector(&MemberDataBlockLayer::btnAction_Avatar));
    m_head->setScale(0.7f);
    m_head->setPosition(kHeadAt);
    CCMenuManage* menu = CCMenuManage::menuWithItems(m_head, nullptr);
    menu->setPosition(engine::Point(0, 0));
    addChild(menu, 0);
    engine::Sprite* frame = engine::Sprite::createWithSpriteFrameName("main_head_new.png");
    frame->setScale(0.8f);
    frame->setPosition(kHeadAt);
    addChild(frame, 1);
    m_mark = engine::Sprite::createWithSpriteFrameName("stateCaptain.png");
    m_mark->setPosition(kMarkAt);
    // Starts hidden so that a normal member shows no mark; SetStateIcon swaps in a new, visible
    // sprite for a captain or vice-captain.
    m_mark->setVisible(false);
    addChild(m_mark, 2);
    SetStateIcon(m_rank);

    m_name = rowLabel(70, 120);
    addChild(m_name, 1);
    m_level = rowLabel(200, 90);
    addChild(m_level, 1);
    m_power = rowLabel(300, 110);
    addChild(m_power, 1);
    writeTexts();
    return false;
}

void MemberDataBlockLayer::writeTexts() {
    // The name label stands for all three, so initView must make the three before it calls this.
    // Level 12 is written as the localized word, a colon and 12.
    if (!m_name) return;
    CCLocalizedString* texts = CCLocalizedString::SharedIntance();
    const char* comment = "member data block view";
    m_name->setString(m_member.name);
    m_level->setString(CheckedFormat("%s:%d", {texts->GetCCLocalizedString("等级", comment), m_member.level}));
    m_power->setString(CheckedFormat("%s:%d", {texts->GetCCLocalizedString("战力", comment), m_member.battlePower}));
}

void MemberDataBlockLayer::SetShowData(const _MemberData& member) {
    m_member = member;
    m_memberID = member.id;
    m_rank = member.cate;
    writeTexts();
    SetStateIcon(m_rank);
}

// Returns whether the profile was found. After false the row shows head 0, and a later call can
// still put in the right one.
bool MemberDataBlockLayer::upDataLordHead() {
    m_cachedHead = true;
    int head = 0;
    if (const PlayerInfo* profile = profileOf(m_memberID.playerID))
        head = profile->headIcon;
    else
        m_cachedHead = false;
    if (m_head) {
        const std::string picture = GetIconImvByTag(head);
        m_head->setNormalSpriteImage(picture.c_str());
        m_head->setSelectedSpriteImage(picture.c_str());
    }
    return m_cachedHead;
}

// A rank outside the three listed leaves the mark as it was.
void MemberDataBlockLayer::SetStateIcon(_MemberCate rank) {
    if (!m_mark) return;
    const char* picture = nullptr;
    switch (rank) {
    case MemberCate_Captain:
        picture = "stateCaptain.png";
        break;
    case MemberCate_ViceCaptain:
        picture = "stateViceCaptain.png";
        break;
    case MemberCate_Normal:
        m_mark->setVisible(false);
        return;
    default:
        return;
    }
    // The old mark is taken out first, so two never lie on each other. The new sprite is visible
    // from the start, which brings the mark back after a normal rank had hidden it.
    m_mark->removeFromParentAndCleanup(true);
    m_mark = engine::Sprite::createWithSpriteFrameName(picture);
    m_mark->setPosition(kMarkAt);
    addChild(m_mark, 2);
}

void MemberDataBlockLayer::btnAction_Avatar(engine::Object*) {
    // The player's own row opens no menu.
    if (m_memberID.playerID == GeneralDataManage::GetIntance()->GetPlayID()) return;
    TeamMemberMenuLayer* menu = TeamMemberMenuLayer::create();
    if (!menu) return;
    menu->initView(m_member);
    GeneralLayerManager::getInstance()->AddLayerAbove(this, menu, 2, kTagTeamMemberMenuLayer);
}
