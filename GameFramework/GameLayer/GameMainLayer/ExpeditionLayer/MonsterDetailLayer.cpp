/*
 * Builds the monster popup and fills it from one army record. Control starts in setMonsterInfo: it
 * lets initView lay out the background, close button, sample texts and empty stars, then writes
 * the record's values over the samples and adds the filled stars and the warning. The label
 * pointers are null until initView has run, so it has to come before anything that writes to them.
 * Closing goes from closeButtonCallBack through the exit animation to removeview, which takes the
 * popup off its parent.
 */
#include "GameFramework/GameLayer/GameMainLayer/ExpeditionLayer/MonsterDetailLayer.h"

#include "Engine/Director.h"
#include "Engine/Sprite.h"
#include "GameFramework/GameClass/DataManage/LocalDataManage.h"
#include "GameFramework/GameClass/GeneralClass/CCLocalizedString.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefine.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineFormat.h"
#include "GameFramework/GameClass/Modules/Military/CArmyDataClass.h"
#include "GameFramework/GameClass/Modules/Military/MonsterRatingDataManage.h"
#include "GameFramework/GameLayer/GameMainLayer/ExpeditionLayer/MonsterDisplay.h"
#include "GameFramework/GameLayer/GeneralLayer/CCLabelTTFAutoResize.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuItemButton.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuManage.h"

namespace {

constexpr const char* kFont = "Times New Roman";
// The one army whose drop text setMonsterInfo places lower, at y 165 instead of 180.
constexpr int kDetailedArmy = 14001;
const engine::Color3B kTextColour(204, 205, 153);
const engine::Color3B kBlack(0, 0, 0);
const engine::Color3B kRed(255, 0, 0);
// The sentence itself is the lookup key. The text found under it is formatted with one integer,
// the level gap.
constexpr const char* kWarningKey = "奖励与通关评价相关,若等级与怪物相差较大时,将不会获得任何奖励.";

std::string localized(const char* key) {
    return CCLocalizedString::SharedIntance()->GetCCLocalizedString(key, "");
}

// A black label placed by its top-left corner (or by the anchor given).
CCLabelTTFAutoResize* detailLabel(engine::Node* parent, const std::string& text, const engine::Size& box,
                                  engine::TextAlignment align, const engine::Point& at,
                                  const engine::Point& anchor = engine::Point(0, 1)) {
    CCLabelTTFAutoResize* label = CCLabelTTFAutoResize::create(text, box, align, kFont, 12);
    label->setColor(kBlack);
    label->setAnchorPoint(anchor);
    label->setPosition(at);
    // Order 1 keeps the text above the background, which initView adds at order 0.
    parent->addChild(label, 1);
    return label;
}

// Sets one scale for both axes; a caller that needs a different stretch per axis changes the
// returned sprite, as initView does with the background.
engine::Sprite* sprite(engine::Node* parent, const char* frame, const engine::Point& at, float scale, int z) {
    engine::Sprite* made = engine::Sprite::createWithSpriteFrameName(frame);
    made->setPosition(at);
    made->setScale(scale);
    parent->addChild(made, z);
    return made;
}

} // namespace

// Makes no children: a popup that is created but never given to setMonsterInfo stays empty.
bool MonsterDetailLayer::init() {
    return CCPRTLayer::init();
}

void MonsterDetailLayer::onEnter() {
    CCPRTLayer::onEnter();
    LayerEnterAnimation(this);
}

void MonsterDetailLayer::registerWithTouchDispatcher() {
    CCPRTLayer::registerWithTouchDispatcher();
    // Before initView has added the menu there is no child with this tag; the cast then gives null
    // and only the layer registers.
    if (auto* menu = dynamic_cast<CCMenuManage*>(getChildByTag(kCloseMenuTag)))
        menu->setMenuTouchPri(getMenuTouchPriorty(), false);
}

// Adds a whole new set of children on each call, so it is meant to run once per popup. All
// positions below count in its 480 by 320 box.
void MonsterDetailLayer::initView() {
    setTouchEnabled(true);
    setContentSize(engine::Size(480, 320));
    // Makes the position refer to the anchor, here the centre of the box. In a window 960 wide, x
    // becomes 480 and the unscaled box spans 240 to 720.
    ignoreAnchorPointForPosition(false);
    setAnchorPoint(engine::Point(0.5f, 0.5f));
    const engine::Size win = engine::Director::shared()->getWinSize();
    setPosition(engine::Point(win.width / 2, win.height / 2));

    engine::Sprite* back = sprite(this, "g_popupv.png", engine::Point(240, 160), 1, 0);
    back->setScaleX(1.2f);
    back->setScaleY(1.3f);

    m_close = CCMenuItemButton::itemFromFrame("close.png", "close2.png", nullptr, this,
                                              engine::menuSelector(&MonsterDetailLayer::closeButtonCallBack));
    m_close->setAnchorPoint(engine::Point(0, 1));
    m_close->setPosition(engine::Point(370, 264));
    CCMenuManage* menu = CCMenuManage::menuWithItems(m_close, nullptr);
    // With the menu at the layer's origin, the button's (370, 264) is a position in the layer
    // itself.
    menu->setPosition(engine::Point(0, 0));
    addChild(menu, 1, kCloseMenuTag);

    // Anchored at the middle of its left edge: a box 100 wide from x 188 has its centre at 238,
    // close to the popup's middle at 240.
    CCLabelTTFAutoResize* title =
        detailLabel(this, localized("怪物详情"), engine::Size(100, 20), engine::TextAlignment::Center,
                    engine::Point(188, 251), engine::Point(0, 0.5f));
    title->setColor(kTextColour);
    m_name =
        detailLabel(this, "MonsterName", engine::Size(120, 20), engine::TextAlignment::Center, engine::Point(90, 220));
    detailLabel(this, localized("等级:"), engine::Size(70, 20), engine::TextAlignment::Right, engine::Point(230, 220));
    m_level = detailLabel(this, "100", engine::Size(30, 20), engine::TextAlignment::Left, engine::Point(300, 220));
    detailLabel(this, localized("胜利奖励:"), engine::Size(90, 20), engine::TextAlignment::Left,
                engine::Point(110, 200));
    sprite(this, "gameMoney.png", engine::Point(182, 200), 1, 1);
    m_money = detailLabel(this, "20000", engine::Size(60, 20), engine::TextAlignment::Left, engine::Point(202, 200));
    sprite(this, "exp_img.png", engine::Point(235, 206), 0.6f, 1);
    m_exp = detailLabel(this, "5000", engine::Size(60, 20), engine::TextAlignment::Left, engine::Point(260, 200));
    m_drop = detailLabel(this, "掉落描述", engine::Size(250, 0), engine::TextAlignment::Left, engine::Point(110, 180));
    detailLabel(this, localized("最高通关评价:"), engine::Size(100, 20), engine::TextAlignment::Center,
                engine::Point(91, 116));
    // The empty stars go in first. setMonsterInfo adds the filled ones later at the same places
    // and order, so they are drawn over these.
    for (int i = 0; i < MonsterRatingDataManage::kMaxStars; ++i)
        sprite(this, "empty_star36.png", engine::Point(200 + 30 * i, 108), 1, 1);
    // Army 1 is only the first portrait; setMonsterIcon replaces it. The frame added next has
    // order 2 and so lies over the head.
    showMonsterPortrait(this, m_head, 1, engine::Point(332, 230), 0.9f, 1);
    sprite(this, "main_head_new.png", engine::Point(329, 232), 1, 2);
}

// Repeats the place, scale and order used in initView, so the new head stays under its frame. The
// former sprite is removed and m_head points to the new one.
void MonsterDetailLayer::setMonsterIcon(int armyId) {
    showMonsterPortrait(this, m_head, armyId, engine::Point(332, 230), 0.9f, 1);
}

void MonsterDetailLayer::setMonsterInfo(CArmyDataClass* record) {
    // Runs before the null test, so that a missing record still gives a popup with sample texts
    // and a close button.
    initView();
    if (!record) return;
    const int armyId = record->GetArmyID();
    setMonsterIcon(armyId);
    m_level->setString(std::to_string(record->GetArmyLevel()));
    m_exp->setString(std::to_string(record->GetArmyExp()));
    m_money->setString(std::to_string(record->GetArmyMoney()));
    std::string text;
    if (monsterText(armyId, "Name", text)) m_name->setString(text);
    // monsterText leaves text untouched when it fails. Without this test a missing description
    // would put the name, still held in text, into the drop label.
    if (monsterText(armyId, "Describe", text)) {
        m_drop->setString(text);
        if (armyId == kDetailedArmy) m_drop->setPosition(engine::Point(110, 165));
    }
    const int stars = MonsterRatingDataManage::GetSharedInstance()->GetStars(armyId);
    // Covers the empty stars from the left: a rating of 3 fills x 200, 230 and 260 and leaves 290
    // and onwards empty.
    for (int i = 0; i < stars; ++i)
        sprite(this, "full_star36.png", engine::Point(200 + 30 * i, 108), 1, 1);
    const int gap = record->GetArmyType() == 1 || record->GetArmyType() == 2 ? 25 : 20;
    // Made directly because detailLabel fixes size 12 and black, while the warning is red and in
    // size 10.
    m_warning = CCLabelTTFAutoResize::create(CheckedFormat(localized(kWarningKey), {gap}), engine::Size(300, 0),
                                             engine::TextAlignment::Left, kFont, 10);
    m_warning->setColor(kRed);
    m_warning->setAnchorPoint(engine::Point(0, 1));
    m_warning->setPosition(engine::Point(90, 95));
    addChild(m_warning, 1);
    showAlertView();
}

void MonsterDetailLayer::closeButtonCallBack(engine::Object* /*sender*/) {
    playWAV("Sound_Android/click.ogg");
    // removeview is handed to the animation instead of being called here, so the popup is still in
    // place when the animation starts.
    LayerExitAnimation(this, engine::callfuncSelector(&MonsterDetailLayer::removeview));
}

// Leaving the parent can release the last reference to the popup, so no member may be used after
// this call.
void MonsterDetailLayer::removeview() {
    removeFromParentAndCleanup(true);
}
