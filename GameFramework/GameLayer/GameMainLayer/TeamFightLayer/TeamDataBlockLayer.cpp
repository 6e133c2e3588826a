/*
 * Lays out one row of the team list and starts the joining of its team. initView creates the
 * labels and the button once and then calls SetShowData, which can be called again to put another
 * team into the same row. The team id and category stored there are what pdButtonPressed hands to
 * TeamStateLayer, so the button follows the latest data.
 */
#include "GameFramework/GameLayer/GameMainLayer/TeamFightLayer/TeamDataBlockLayer.h"

#include "GameFramework/GameClass/GeneralClass/CCLocalizedString.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefine.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineFormat.h"
#include "GameFramework/GameLayer/GameMainLayer/TeamFightLayer/TeamStateLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/CCLabelTTFAutoResize.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuItemButton.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuManage.h"

namespace {

const char* const kFont = "Times New Roman";
const engine::Color3B kTextColour(204, 205, 153);

// Anchored at the left edge and at half the row's height of 35, so texts of different length start
// at the same x. The callers' starts of 10, 120 and 230 leave a gap of 10 between labels 100 wide.
CCLabelTTFAutoResize* rowLabel(float x) {
    CCLabelTTFAutoResize* made =
        CCLabelTTFAutoResize::create("", engine::Size(100, 14), engine::TextAlignment::Left, kFont, 12);
    made->setColor(kTextColour);
    made->setAnchorPoint(engine::Point(0, 0.5f));
    made->setPosition(engine::Point(x, 17.5f));
    return made;
}

} // namespace

bool TeamDataBlockLayer::init() {
    return engine::Layer::init();
}

void TeamDataBlockLayer::initView(const std::string& name, const engine::Point& point, int memberCount,
                                  int maxMemberCount, const _MemberID& teamID, _TeamFightCate cate, int fightPower) {
    setTouchEnabled(true);
    setContentSize(engine::Size(420, 35));
    setPosition(point);
    m_name = rowLabel(10);
    addChild(m_name);
    m_count = rowLabel(120);
    addChild(m_count);
    m_power = rowLabel(230);
    addChild(m_power);
    m_join = CCMenuItemButton::itemFromFrameAndTitle(
        "button.png", "button2.png", "button_gray.png",
        CCLocalizedString::SharedIntance()->GetCCLocalizedString("加入队伍", "team data block view"), 12, this,
        engine::menuSelector(&TeamDataBlockLayer::pdButtonPressed), kTextColour, kFont);
    m_join->setPosition(engine::Point(380, 17.5f));
    CCMenuManage* menu = CCMenuManage::menuWithItems(m_join, nullptr);
    menu->setPosition(engine::Point(0, 0));
    addChild(menu, 1);
    // Comes after the labels are made, as SetShowData writes texts only when they exist.
    SetShowData(name, memberCount, maxMemberCount, teamID, cate, fightPower);
}

void TeamDataBlockLayer::SetShowData(const std::string& name, int memberCount, int maxMemberCount,
                                     const _MemberID& teamID, _TeamFightCate cate, int fightPower) {
    m_teamID = teamID;
    m_cate = cate;
    // The id and category are already stored by now, even without a view. Testing one label covers
    // all three, because initView makes them together.
    if (!m_name) return;
    CCLocalizedString* texts = CCLocalizedString::SharedIntance();
    m_name->setString(name);
    // Two members of at most three read "2/3 人".
    m_count->setString(CheckedFormat(
        "%d/%d %s", {memberCount, maxMemberCount, texts->GetCCLocalizedString("人", "team data block view ")}));
    m_power->setString(
        CheckedFormat("%s %d", {texts->GetCCLocalizedString("战力:", "team data block view"), fightPower}));
}

// Sends nothing to the team itself; it passes the after-action, id and category on, and
// openDeployment takes over from there.
void TeamDataBlockLayer::pdButtonPressed(engine::Object*) {
    playWAV("Sound_Android/click.ogg");
    TeamStateLayer::openDeployment(this, AfterAction_ApplyForTeam, m_teamID, m_cate);
}
