/*
 * Builds a prize slot from stacked sprites and swaps them as prizes change. initView lays down the
 * hidden marks and the touchable background; the owner then fills the slot through setInnerBg,
 * setInnerViewImage and setSpareImage. The animation is chosen from GoodID, which
 * setInnerViewImage stores, so the picture has to be set before the animation. A touch reaches
 * PressBTNBG, which moves the touch mark over from the owner's m_touchView.
 */
#include "GameFramework/GameLayer/GameMainLayer/RouletteRewardLayer/RewardView.h"

#include "Engine/Menu.h"
#include "Engine/Selector.h"
#include "Engine/Sprite.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefine.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineImages.h"
#include "GameFramework/GameClass/Modules/Quest/RouletteRewardDataManage.h"
#include "GameFramework/GameLayer/GameMainLayer/RouletteRewardLayer/RouletteRewardView.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuItemButton.h"
#include "GameFramework/GameLayer/GeneralLayer/CCSpriteAnimationLayer.h"

namespace {

constexpr float kFrameScale = 0.7384f;
constexpr float kBgScale = 0.95f;
constexpr float kPictureScale = 0.85f;
constexpr float kLightScale = 0.83f;
constexpr int kFirstAnimated = 21601;
constexpr int kLastAnimated = 21999;

// The frame name of the money kinds 0, 6 and 1 (silver, gold, coupons); "" for any other id.
const char* moneyFrame(int goodsId) {
    switch (goodsId) {
    case 0:
        return "5005.png";
    case 6:
        return "5006.png";
    case 1:
        return "5027.png";
    default:
        return "";
    }
}

} // namespace

// The content size must be set first, since everything is centred on it. EnabledClick ends up
// true, so a slot that must not open the panel has to switch it off afterwards. Depths from the
// back are glow and touch mark 0, button 1, prize background 2, picture 3, then animation and spin
// light 4.
void RewardView::initView() {
    const engine::Point centre(getContentSize().width / 2, getContentSize().height / 2);
    const auto mark = [&](const char* frame, float scale, int z) {
        engine::Sprite* sprite = engine::Sprite::createWithSpriteFrameName(frame);
        sprite->setPosition(centre);
        sprite->setScale(scale);
        sprite->setVisible(false);
        addChild(sprite, z);
        return sprite;
    };
    m_externSprite = mark("halo1.png", kFrameScale, 0);
    m_lightenSprite = mark("lettery_lighten.png", kFrameScale, 0);
    m_selectSprite = mark("halo2.png", kLightScale, 4);
    CCMenuItemButton* button = CCMenuItemButton::itemFromFrame("lettery_bg.png", nullptr, nullptr, this,
                                                               engine::menuSelector(&RewardView::PressBTNBG));
    button->setPosition(centre);
    button->setScale(kFrameScale);
    m_bgItem = button;
    engine::Menu* menu = engine::Menu::createWithItem(button);
    // A menu starts out at the middle of the screen; moved to the origin, it lets the button use
    // the slot's own coordinates.
    menu->setPosition(engine::Point(0, 0));
    addChild(menu, 1);
    EnabledClick = true;
}

void RewardView::selectView() {
    if (m_selectSprite) m_selectSprite->setVisible(true);
}

void RewardView::unSelectView() {
    if (m_selectSprite) m_selectSprite->setVisible(false);
}

void RewardView::hideSelectView() {
    if (m_lightenSprite) m_lightenSprite->setVisible(false);
    unSelectView();
}

// A won prize keeps its picture; only the spin light is taken off it.
void RewardView::setUnAvailable() {
    unSelectView();
}

void RewardView::setExternViewWith(bool hide) {
    if (m_externSprite) m_externSprite->setVisible(!hide);
}

// The sprites stay attached; the next setInnerBg and setInnerViewImage replace them with new,
// visible ones.
void RewardView::hideAllView() {
    if (m_innerBg && m_innerImage) {
        m_innerBg->setVisible(false);
        m_innerImage->setVisible(false);
    }
    if (m_spareAnimation) m_spareAnimation->setVisible(false);
}

void RewardView::setInnerViewImage(int goodsId) {
    GoodID = goodsId;
    // The pointer holds no reference of its own, so it is cleared as soon as the old picture
    // leaves the slot.
    if (m_innerImage) {
        m_innerImage->removeFromParentAndCleanup(true);
        m_innerImage = nullptr;
    }
    std::string frame = moneyFrame(goodsId);
    if (frame.empty()) frame = GetGoodsImg(goodsId);
    m_innerImage = engine::Sprite::createWithSpriteFrameName(frame);
    m_innerImage->setPosition(engine::Point(getContentSize().width / 2, getContentSize().height / 2));
    m_innerImage->setScale(kPictureScale);
    addChild(m_innerImage, 3);
}

void RewardView::setInnerBg(int goodsId) {
    if (m_innerBg) {
        m_innerBg->removeFromParentAndCleanup(true);
        m_innerBg = nullptr;
    }
    std::string frame = findsImageSeqId(goodsId);
    if (frame.empty()) {
        // Money has no background of its own and borrows that of goods 5323. When no frame is
        // found the slot goes without a background and m_innerBg stays null.
        const bool money = goodsId == 0 || goodsId == 6 || goodsId == 1;
        frame = GetGoodsBGImg(money ? 5323 : goodsId);
        if (frame.empty()) return;
    }
    m_innerBg = engine::Sprite::createWithSpriteFrameName(frame);
    m_innerBg->setPosition(engine::Point(getContentSize().width / 2, getContentSize().height / 2));
    m_innerBg->setScale(kBgScale);
    addChild(m_innerBg, 2);
}

void RewardView::setSpareImage(bool on) {
    if (m_spareAnimation) {
        m_spareAnimation->stopAllActions();
        m_spareAnimation->removeFromParentAndCleanup(true);
        m_spareAnimation = nullptr;
    }
    // With `on` false the call only removes the old animation. Both ends of the range count: 21601
    // gives the pattern "21601_%d.png", while 21600 gives nothing.
    if (!on || GoodID < kFirstAnimated || GoodID > kLastAnimated) return;
    const std::string pattern = std::to_string(GoodID) + "_%d.png";
    m_spareAnimation = CCSpriteAnimationLayer::createAnimation(pattern.c_str(), 1.0f, 1, 10);
    if (!m_spareAnimation) return;
    m_spareAnimation->setPosition(engine::Point(getContentSize().width / 2, getContentSize().height / 2));
    m_spareAnimation->setScale(kPictureScale);
    addChild(m_spareAnimation, 4);
}

std::string RewardView::findsImageSeqId(int id) {
    // Both tests accept low + 1 to low + 9, so 21125 falls under rune(21120) and gets
    // eq_color_7.png, while the round number 21020 matches nothing.
    const auto gem = [id](int low) { return id > low && id < low + 10; };
    const auto rune = [id](int low) { return id > low && id <= low + 9; };
    if (gem(21010) || rune(21110)) return "eq_color_9.png";
    if (gem(21020) || rune(21130)) return "eq_color_6.png";
    if (gem(21030) || rune(21120)) return "eq_color_7.png";
    if (gem(21040) || rune(21140)) return "eq_color_8.png";
    return "";
}

void RewardView::PressBTNBG(engine::Object*) {
    playWAV("Sound_Android/click.ogg");
    if (RouletteRewardDataManage::m_RouletteRewardDataIsNull) return;
    if (!m_lightenSprite) return;
    if (m_owner) {
        // The old mark goes out before the new one is lit, which also holds when the same slot is
        // touched twice.
        RewardView* before = m_owner->m_touchView;
        if (before && before->m_lightenSprite) before->m_lightenSprite->setVisible(false);
        m_owner->m_touchView = this;
        if (EnabledClick) {
            m_owner->hideRightDown();
            m_owner->updateRightViewWithGoodsId(GoodID, ResouceCount);
        }
    }
    m_lightenSprite->setVisible(true);
}
