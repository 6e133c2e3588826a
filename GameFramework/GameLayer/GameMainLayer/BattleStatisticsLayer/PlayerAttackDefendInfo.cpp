/*
 * Builds a popup with one column per arms class, holding an icon, an attack value and a defence
 * value, and fills it on request. init creates all nodes with sample numbers and stops the battle
 * report underneath from scrolling; SetArmyInfoAttackDefend then replaces the numbers, so it must
 * come after init. Both buttons lead to pressBTNClose, which closes the popup and turns the
 * report's scrolling back on. The report is looked up by its tag each time, so no pointer to it is
 * kept.
 */
#include "GameFramework/GameLayer/GameMainLayer/BattleStatisticsLayer/PlayerAttackDefendInfo.h"

#include <string>

#include "Engine/Director.h"
#include "Engine/Sprite.h"
#include "Engine/TouchDispatcher.h"
#include "GameFramework/GameClass/GeneralClass/CCLocalizedString.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefine.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineFormat.h"
#include "GameFramework/GameLayer/GameMainLayer/BattleStatisticsLayer/BattleStatisticsLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/CCLabelTTFAutoResize.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuItemButton.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuManage.h"
#include "GameFramework/GameLayer/GeneralLayer/GeneralLayerManager.h"
#include "GameFramework/GameLayer/GeneralLayer/UILayerTag.h"

namespace {

constexpr const char* kFont = "Times New Roman";
// Used for the title and the OK button's text; the other labels keep the black that topLeftLabel
// gives them.
const engine::Color3B kTextColour(204, 205, 153);
const engine::Color3B kBlack(0, 0, 0);

std::string localized(const char* key) {
    return CCLocalizedString::SharedIntance()->GetCCLocalizedString(key, "");
}

// A label placed by its top-left corner.
CCLabelTTFAutoResize* topLeftLabel(engine::Node* parent, const std::string& text, const engine::Size& box,
                                   engine::TextAlignment align, float size, const engine::Point& at, int z = 0) {
    CCLabelTTFAutoResize* label = CCLabelTTFAutoResize::create(text, box, align, kFont, size);
    label->setColor(kBlack);
    label->setAnchorPoint(engine::Point(0, 1));
    label->setPosition(at);
    parent->addChild(label, z);
    return label;
}

// A frame stretched to a size in points (left as it is when the frame has no size), placed by its top-left corner.
engine::Sprite* stretchedSprite(engine::Node* parent, const std::string& frame, float width, float height,
                                const engine::Point& at) {
    engine::Sprite* sprite = engine::Sprite::createWithSpriteFrameName(frame.c_str());
    const engine::Size size = sprite->getContentSize();
    // The scale is the wanted size over the frame's own: a frame 30 wide drawn at 300 is scaled by
    // 10. The checks avoid a division by zero.
    if (size.width > 0) sprite->setScaleX(width / size.width);
    if (size.height > 0) sprite->setScaleY(height / size.height);
    sprite->setAnchorPoint(engine::Point(0, 1));
    sprite->setPosition(at);
    parent->addChild(sprite);
    return sprite;
}

void setReportScrolling(bool enabled) {
    // If no layer carries the tag, or it is of another type, the cast gives null and nothing
    // happens, so the popup also works without the report.
    if (auto* report = dynamic_cast<BattleStatisticsLayer*>(
            GeneralLayerManager::getInstance()->GetUILayerByTag(kTagBattleStatisticsLayer)))
        report->setReportScrollTouchEnabled(enabled);
}

} // namespace

bool PlayerAttackDefendInfo::init() {
    // Returning here leaves the report's scrolling untouched, because it is only switched off in
    // initView.
    if (!engine::Layer::init()) return false;
    setContentSize(engine::Size(480, 320));
    ignoreAnchorPointForPosition(false);
    // Makes the position below refer to the popup's middle, which centres it in any window size.
    setAnchorPoint(engine::Point(0.5f, 0.5f));
    const engine::Size win = engine::Director::shared()->getWinSize();
    setPosition(engine::Point(win.width / 2, win.height / 2));
    setTouchEnabled(true);
    initView();
    return true;
}

void PlayerAttackDefendInfo::registerWithTouchDispatcher() {
    // Swallowing at -128 keeps touches from layers behind the popup. Its own buttons still respond
    // because their menus register at -131, which comes earlier.
    engine::Director::shared()->getTouchDispatcher()->addTargetedDelegate(this, kTouchPriority, true);
}

void PlayerAttackDefendInfo::initView() {
    // Paired with the call in pressBTNClose; closing the popup by another route would leave the
    // report unable to scroll.
    setReportScrolling(false);

    engine::Sprite* back = engine::Sprite::createWithSpriteFrameName("g_popupv.png");
    back->setPosition(engine::Point(240, 160));
    back->setScaleX(1.2f);
    back->setScaleY(1.3f);
    addChild(back);

    CCLabelTTFAutoResize* title = topLeftLabel(this, localized("军队详情"), engine::Size(100, 20),
                                               engine::TextAlignment::Center, 14, engine::Point(188, 257), 1);
    title->setColor(kTextColour);

    // Only created and positioned here; it becomes part of the popup through its menu at the end.
    m_close = CCMenuItemButton::itemFromFrame("close.png", "close2.png", nullptr, this,
                                              engine::menuSelector(&PlayerAttackDefendInfo::pressBTNClose));
    m_close->setAnchorPoint(engine::Point(0, 1));
    m_close->setPosition(engine::Point(370, 264));

    // One line below each of the three rows, whose captions have their top edges at 203, 170 and
    // 140.
    for (float y : {180.0f, 150.0f, 120.0f}) stretchedSprite(this, "exp_line.png", 300, 2, engine::Point(85, y));

    topLeftLabel(this, localized("军队"), engine::Size(50, 20), engine::TextAlignment::Left, 12,
                 engine::Point(107, 203));
    topLeftLabel(this, localized("攻击"), engine::Size(25, 20), engine::TextAlignment::Left, 12,
                 engine::Point(107, 170));
    topLeftLabel(this, localized("防御"), engine::Size(25, 20), engine::TextAlignment::Left, 12,
                 engine::Point(107, 140));

    for (int i = 0; i < kClasses; ++i) {
        // The columns start at x 150, 195, 240, 285 and 330, and the icon and both values of a
        // class share the same left edge.
        const float x = 150.0f + 45.0f * i;
        stretchedSprite(this, CheckedFormat("Battle_army_%d.png", {i}), 22, 21, engine::Point(x, 205));
        // Sample text until SetArmyInfoAttackDefend writes the real values.
        m_attackLabel[i] = topLeftLabel(this, "1111", engine::Size(42, 21), engine::TextAlignment::Left, 12,
                                        engine::Point(x, 175));
        m_defenceLabel[i] = topLeftLabel(this, "222", engine::Size(42, 21), engine::TextAlignment::Left, 12,
                                         engine::Point(x, 139));
    }

    m_ok = CCMenuItemButton::itemFromFrameAndTitle("button.png", "button2.png", nullptr, localized("确定").c_str(), 12,
                                                   this, engine::menuSelector(&PlayerAttackDefendInfo::pressBTNClose),
                                                   kTextColour, kFont);
    m_ok->setAnchorPoint(engine::Point(0, 1));
    m_ok->setPosition(engine::Point(195, 100));

    // Two menus allow different z-orders: the close button is drawn at 3, above the title, and OK
    // at 0. Both lie at the origin, so button positions count in the popup's coordinates. The null
    // ends the item list.
    CCMenuManage* okMenu = CCMenuManage::menuWithItems(m_ok, nullptr);
    okMenu->setPosition(engine::Point(0, 0));
    okMenu->setMenuTouchPri(kMenuTouchPriority, true);
    addChild(okMenu);
    CCMenuManage* closeMenu = CCMenuManage::menuWithItems(m_close, nullptr);
    closeMenu->setPosition(engine::Point(0, 0));
    closeMenu->setMenuTouchPri(kMenuTouchPriority, true);
    addChild(closeMenu, 3);
}

void PlayerAttackDefendInfo::SetArmyInfoAttackDefend(const int* attack, const int* defence) {
    // If either array is null nothing changes, so attack and defence are never updated separately.
    // Neither length is checked: each must hold at least five values.
    if (!attack || !defence) return;
    for (int i = 0; i < kClasses; ++i) {
        // The numbers are kept beside the label texts so that the getters can return them without
        // parsing.
        m_attack[i] = attack[i];
        m_defence[i] = defence[i];
        m_attackLabel[i]->setString(std::to_string(attack[i]));
        m_defenceLabel[i]->setString(std::to_string(defence[i]));
    }
}

void PlayerAttackDefendInfo::pressBTNClose(engine::Object* /*sender*/) {
    playWAV("Sound_Android/click.ogg");
    // Closing may drop the last other reference to the popup; this one keeps the object alive
    // until the handler returns.
    engine::RefPtr<PlayerAttackDefendInfo> keep(this);
    GeneralLayerManager::getInstance()->closeLayer(this, true);
    // Comes after closing, so the report scrolls again only once the popup has been taken down.
    setReportScrolling(true);
}
