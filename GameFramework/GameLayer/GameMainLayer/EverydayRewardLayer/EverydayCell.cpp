/*
 * Fills one reward panel with the login streak text, a reward icon and the amount.
 * setcontinueDaysRewardWithTypeWithNum is the entry: it has initView build the fixed parts, then
 * writes the day text and adds icon and amount. The cell's content size has to be set beforehand,
 * since both place their parts down from its height.
 */
#include "GameFramework/GameLayer/GameMainLayer/EverydayRewardLayer/EverydayCell.h"

#include "Engine/Sprite.h"
#include "GameFramework/GameClass/GeneralClass/CCLocalizedString.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineFormat.h"
#include "GameFramework/GameLayer/GameMainLayer/EverydayRewardLayer/RewardIcon.h"
#include "GameFramework/GameLayer/GeneralLayer/CCLabelTTFAutoResize.h"

namespace {

constexpr const char* kFont = "Times New Roman";
const engine::Color3B kTextColour(204, 205, 153);

const char* localized(const char* key) {
    return CCLocalizedString::SharedIntance()->GetCCLocalizedString(key, "");
}

// The anchor decides which point of the box the position names: (1, 1) makes it the top right
// corner, so the box extends left and down from there.
CCLabelTTFAutoResize* panelLabel(engine::Node* parent, const std::string& text, const engine::Size& box,
                                 engine::TextAlignment align, float fontSize, const engine::Point& anchor,
                                 const engine::Point& at) {
    CCLabelTTFAutoResize* label = CCLabelTTFAutoResize::create(text, box, align, kFont, fontSize);
    label->setColor(kTextColour);
    label->setAnchorPoint(anchor);
    label->setPosition(at);
    parent->addChild(label, 1);
    return label;
}

} // namespace

void EverydayCell::initView() {
    const engine::Size size = getContentSize();
    engine::Sprite* decoration = engine::Sprite::createWithSpriteFrameName("shop_inside.png");
    decoration->setAnchorPoint(engine::Point(0.5f, 0));
    decoration->setPosition(engine::Point(size.width / 2, 5));
    decoration->setScaleY(0.5f);
    addChild(decoration, 1);
    m_dayLabel = panelLabel(this, " ", engine::Size(390, 20), engine::TextAlignment::Center, 14, engine::Point(0, 1),
                            engine::Point(35, size.height - 20));
    m_titleLabel = panelLabel(this, localized("每日登录奖励:"), engine::Size(180, 40), engine::TextAlignment::Right, 20,
                              engine::Point(1, 1), engine::Point(215, size.height - 63));
    m_shareLabel = panelLabel(this, localized("与朋友分享您还可以得到额外的奖金!"), engine::Size(340, 30),
                              engine::TextAlignment::Center, 14, engine::Point(0, 1),
                              engine::Point(10, size.height - 99));
    m_shareLabel->setVisible(false);
}

void EverydayCell::setcontinueDaysRewardWithTypeWithNum(int continueDays, int rewardType, int rewardNum) {
    // Comes first because m_dayLabel is created there. Each call adds a new set of children, so a
    // cell is to be filled once.
    initView();
    const float height = getContentSize().height;
    m_dayLabel->setString(CheckedFormat(localized("嗨!你已经连续登录 %d 天了."), {continueDays}));
    engine::Sprite* icon = engine::Sprite::createWithSpriteFrameName("5005.png");
    icon->setAnchorPoint(engine::Point(1, 1));
    // Anchored by its top right corner, like the amount below: the icon ends at x = 267 and the
    // amount at 330. In a cell 200 high their tops lie at 140 and 130.
    icon->setPosition(engine::Point(267, height - 60));
    const engine::Size iconSize(36, 36);
    everyday_reward::fitSprite(icon, iconSize);
    addChild(icon, 1);
    everyday_reward::showRewardType(icon, rewardType, iconSize);
    CCLabelTTFAutoResize* amount = CCLabelTTFAutoResize::create(CheckedFormat(localized("+%d"), {rewardNum}), kFont, 17);
    amount->setColor(kTextColour);
    amount->setAnchorPoint(engine::Point(1, 1));
    amount->setPosition(engine::Point(330, height - 70));
    addChild(amount, 1);
}
