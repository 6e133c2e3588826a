/*
 * Draws one cell from the offer held by the shared TeamFightDataModule and reports presses on it
 * to the grid. Either initWithID or initNullView fills the cell once after creation, and both go
 * through addFrameButton, so an empty cell has a button object too. A press runs from the button
 * to the grid, which takes the highlight off the cell chosen before, and then back here to light
 * this one.
 */
#include "GameFramework/GameLayer/GameMainLayer/TeamFightLayer/PointRewardInfo.h"

#include <map>
#include <string>

#include "Engine/Sprite.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineImages.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineTexts.h"
#include "GameFramework/GameClass/Modules/TeamFight/TeamFightDataModule.h"
#include "GameFramework/GameLayer/GameMainLayer/TeamFightLayer/PointRewardScrollLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/CCLabelTTFAutoResize.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuItemButton.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuManage.h"

namespace {

const char* const kFont = "Times New Roman";
const engine::Color3B kTextColour(204, 205, 153);
// Shared centre of the frame button, the goods image and the highlight; changing it moves the
// three together, while the count keeps its own fixed point.
const engine::Point kButtonAt(36, 52);
constexpr float kFrameScale = 1.24f;

} // namespace

bool PointRewardInfo::init() {
    if (!engine::Layer::init()) return false;
    setContentSize(m_size);
    return true;
}

// The same frame serves all three button states, so a press brings no change of picture. Without a
// target and selector the button of an empty cell calls nothing.
void PointRewardInfo::addFrameButton(const char* frame, bool pressable) {
    m_button =
        CCMenuItemButton::itemFromFrame(frame, frame, frame, pressable ? this : nullptr,
                                        pressable ? engine::menuSelector(&PointRewardInfo::pressGoodsButton) : nullptr);
    m_button->setScale(kFrameScale);
    m_button->setPosition(kButtonAt);
    CCMenuManage* menu = CCMenuManage::menuWithItems(m_button, nullptr);
    menu->setPosition(engine::Point(0, 0));
    menu->setMenuTouchPri(kMenuTouchPriority, false);
    addChild(menu, 1);
}

// An id missing from the offer leaves the reward id at 0, which isEmpty reads as an empty cell.
// The entry is copied, so a later press passes on the reward as it was when the cell was drawn.
void PointRewardInfo::initWithID(int id) {
    const std::map<int, PointReward>& offer = TeamFightDataModule::GetsharedInstance()->GetTeamFightPointRewardMap();
    const auto found = offer.find(id);
    if (found == offer.end()) {
        initNullView();
        return;
    }
    m_rewardId = id;
    m_reward = found->second;
    m_goodsId = m_reward.goodsID;

    m_medal = engine::Sprite::createWithSpriteFrameName("fightPoint.png");
    m_medal->setScale(0.35f);
    m_medal->setPosition(engine::Point(12, 12));
    addChild(m_medal, 1);
    m_price = CCLabelTTFAutoResize::create(SeperateIntWithChar(m_reward.price), engine::Size(100, 14),
                                           engine::TextAlignment::Left, kFont, 12);
    m_price->setColor(kTextColour);
    m_price->setAnchorPoint(engine::Point(0, 0.5f));
    m_price->setPosition(engine::Point(22, 12));
    addChild(m_price, 1);

    const std::string frame = GetGoodsBGImg(m_goodsId);
    addFrameButton(frame.c_str(), true);
    m_image = engine::Sprite::createWithSpriteFrameName(GetGoodsImg(m_goodsId));
    m_image->setPosition(kButtonAt);
    addChild(m_image, 2);
    m_count = CCLabelTTFAutoResize::create(SeperateIntWithChar(m_reward.count), engine::Size(80, 14),
                                           engine::TextAlignment::Right, kFont, 12);
    m_count->setColor(engine::Color3B(255, 255, 255));
    // Anchored at its right edge, so a longer count grows to the left and stays inside the frame's
    // corner.
    m_count->setAnchorPoint(engine::Point(1, 0.5f));
    m_count->setPosition(engine::Point(64, 33));
    addChild(m_count, 3);
}

void PointRewardInfo::initNullView() {
    m_rewardId = 0;
    m_goodsId = 0;
    addFrameButton("goods_bg.png", false);
}

void PointRewardInfo::pressGoodsButton(engine::Object*) {
    if (m_grid) m_grid->pressGoodsButton(m_goodsId, m_reward, m_rewardId, this);
    selectHidden(false);
}

// Hiding a highlight that was never made returns early, so cells that are never chosen create no
// extra sprite.
void PointRewardInfo::selectHidden(bool hidden) {
    if (!m_highlight) {
        if (hidden) return;
        m_highlight = engine::Sprite::createWithSpriteFrameName("emperorLightFrame.png");
        m_highlight->setScale(1.5f);
        m_highlight->setPosition(kButtonAt);
        addChild(m_highlight, 4);
    }
    m_highlight->setVisible(!hidden);
}

// Toggles: a visible highlight is hidden, a hidden or not yet made one is shown.
void PointRewardInfo::setSelected() {
    selectHidden(m_highlight && m_highlight->isVisible());
}
