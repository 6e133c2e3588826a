/*
 * Turns a reward type into a picture by changing the frame of a sprite the caller already has.
 * Money types end after the frame change; the other types also get the icon scaled to its box and
 * a picture added as a child. fitSprite does both scalings by comparing a sprite's unscaled size
 * with the wanted one.
 */
#include "GameFramework/GameLayer/GameMainLayer/EverydayRewardLayer/RewardIcon.h"

#include "Engine/Log.h"
#include "Engine/Sprite.h"
#include "Engine/SpriteFrameCache.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineImages.h"

namespace everyday_reward {

namespace {

constexpr int kExperienceFrameGoods = 20101;

// Shows the named frame in the sprite; a frame not loaded leaves the sprite as it is, with a log line.
void showFrame(engine::Sprite* sprite, const std::string& name) {
    engine::SpriteFrame* frame = engine::SpriteFrameCache::shared()->spriteFrameByName(name);
    if (!frame) {
        engine::log("daily reward: no frame \"%s\"", name.c_str());
        return;
    }
    sprite->setDisplayFrame(frame);
}

} // namespace

void fitSprite(engine::Sprite* sprite, const engine::Size& size) {
    const engine::Size own = sprite->getContentSize();
    // An empty sprite would lead to a division by zero below.
    if (own.width <= 0 || own.height <= 0) return;
    sprite->setScaleX(size.width / own.width);
    sprite->setScaleY(size.height / own.height);
}

bool isGoodsType(int rewardType) {
    // Any other number counts as goods, including 99 and negative ones.
    return rewardType != 0 && rewardType != 1 && rewardType != 2 && rewardType != 6;
}

void showRewardType(engine::Sprite* icon, int rewardType, const engine::Size& size, const std::string& inner) {
    if (rewardType == 0 || rewardType == 1 || rewardType == 6) {
        // No fitting here, so the scale the caller set before stays in force.
        showFrame(icon, rewardType == 0 ? "5005.png" : rewardType == 1 ? "5027.png" : "5006.png");
        return;
    }
    const int frameGoods = rewardType == 2 ? kExperienceFrameGoods : rewardType;
    showFrame(icon, GetGoodsBGImg(frameGoods));
    // Fitted after the frame change, because the scale depends on the new frame's own size.
    fitSprite(icon, size);
    const std::string picture = rewardType == 2 ? std::string("exp_img.png") : !inner.empty() ? inner : GetGoodsImg(rewardType);
    engine::Sprite* content = engine::Sprite::createWithSpriteFrameName(picture);
    content->setAnchorPoint(engine::Point(0.5f, 0.5f));
    const engine::Size frame = icon->getContentSize();
    content->setPosition(engine::Point(frame.width / 2, frame.height / 2));
    // The child inherits the icon's scale, so it is fitted to the unscaled frame: in a 72 wide
    // frame shown at 36 it is scaled to 72 and also appears 36 wide.
    fitSprite(content, frame);
    icon->addChild(content, 1);
}

} // namespace everyday_reward
