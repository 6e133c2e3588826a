/*
 * Shows one egg as a menu button with an empty sprite on top for the breaking frames. A tap either
 * records this egg with its owner and requests a smash, or answers with a shake and a hint on how
 * much is missing. The result comes back through the owner, which calls brokenEggSuc; the owner
 * also calls shakeView for idle shaking, so a new shake can start before the last has ended.
 */
#include "GameFramework/GameLayer/GameMainLayer/VIPLayer/OneEggView.h"

#include <vector>

#include "Engine/Animate.h"
#include "Engine/Animation.h"
#include "Engine/Director.h"
#include "Engine/Menu.h"
#include "Engine/MenuItemSprite.h"
#include "Engine/Sprite.h"
#include "Engine/SpriteFrame.h"
#include "Engine/SpriteFrameCache.h"
#include "Engine/TouchDispatcher.h"
#include "GameFramework/GameClass/GeneralClass/CCLocalizedString.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefine.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineFormat.h"
#include "GameFramework/GameClass/Modules/VIP/EggType.h"
#include "GameFramework/GameClass/Modules/VIP/RechargeLotteryNetModule.h"
#include "GameFramework/GameLayer/GameMainLayer/VIPLayer/CCFallOffShake.h"
#include "GameFramework/GameLayer/GameMainLayer/VIPLayer/GoldenEggView.h"
#include "GameFramework/GameLayer/GeneralLayer/PopupMessageView.h"

using engine::Point;

// Gives back the reference that shakeView retains.
OneEggView::~OneEggView() {
    if (m_shake) m_shake->release();
}

bool OneEggView::init() {
    if (!Layer::init()) return false;
    setContentSize(engine::Size(480, 320));
    return true;
}

void OneEggView::setEggType(int kind, GoldenEggView* owner) {
    m_kind = kind;
    m_owner = owner;
}

void OneEggView::initView() {
    setAnchorPoint(Point(0.5f, 0.5f));
    ignoreAnchorPointForPosition(false);
    setTouchEnabled(true);
    const char* picture = m_kind == EggType_Jade ? "jadeEgg.png" : "goldEgg.png";
    const engine::Size size = getContentSize();
    // Makes a fresh sprite per call, because each button state needs its own node. Width alone
    // sets the scale: a 120-point picture in a 90-point egg gets 0.75.
    const auto egg = [&] {
        engine::Sprite* sprite = engine::Sprite::createWithSpriteFrameName(picture);
        sprite->setAnchorPoint(Point(0.5f, 0.5f));
        const float width = sprite->getContentSize().width;
        if (width > 0) sprite->setScale(size.width / width);
        return sprite;
    };
    engine::Sprite* normal = egg();
    m_button = engine::MenuItemSprite::create(normal, egg(), egg(), this,
                                              engine::menuSelector(&OneEggView::eggBtnPressed));
    m_button->setPosition(Point(size.width / 2, size.height / 2));
    m_rest = m_button->getPosition();
    engine::Menu* menu = engine::Menu::create(m_button, nullptr);
    menu->setPosition(Point(0, 0));
    addChild(menu);

    // A child of the button, so the breaking frames move with it during a shake.
    m_smash = engine::Sprite::create();
    m_smash->setScale(normal->getScale());
    const engine::Size egged = m_button->getContentSize();
    m_smash->setPosition(Point(egged.width / 2, egged.height / 2));
    m_button->addChild(m_smash, 1);
}

void OneEggView::eggBtnPressed(engine::Object*) {
    if (!m_owner || m_owner->getIsRunning()) return;
    if (m_touchEnabled) {
        // Recorded before the request goes out, so the owner knows which egg to break when the
        // prizes arrive.
        m_owner->setBrokenEgg(this);
        RechargeLotteryNetModule::GetsharedInstance()->CTS_StartRechargeLottery(m_kind);
        return;
    }
    playWAV("Sound_Android/eggFail.ogg");
    shakeView();
    const char* hint = m_kind == EggType_Jade ? "再砸%d次黄金蛋即可获得一把翡翠锤." : "再充值%d金币即可获得一把黄金锤.";
    SetPopMessageView(CheckedFormat(CCLocalizedString::SharedIntance()->GetCCLocalizedString(hint, ""), {m_missing}));
}

void OneEggView::shakeView() {
    if (!m_button) return;
    // Cuts a running shake short and puts the button back at m_rest; starting from a half-swung
    // position would let the egg drift over repeated shakes.
    if (m_shake) {
        if (m_shake->getTarget()) m_button->stopAction(m_shake);
        m_shake->release();
        m_shake = nullptr;
        m_button->setPosition(m_rest);
    }
    m_shake = CCFallOffShake::createWithStrength(kShakeSeconds, kShakeStrength, 0.0f);
    if (!m_shake) return;
    // Retained so the pointer stays valid after the button drops the finished action, for the
    // getTarget check in the next call.
    m_shake->retain();
    m_button->runAction(m_shake);
}

void OneEggView::brokenEggSuc() {
    if (!m_smash) return;
    engine::SpriteFrameCache* cache = engine::SpriteFrameCache::shared();
    engine::Animation* animation = engine::Animation::create();
    std::vector<std::string> names;
    for (int i = 1; i <= kBreakFrames; ++i)
        names.push_back("smashEgg" + std::to_string(i) + ".png");
    names.push_back("exp_trans.png");
    // Frames absent from the cache are skipped; each one found is shown for kBreakUnits *
    // kBreakUnitSeconds.
    for (const std::string& name : names)
        if (engine::SpriteFrame* frame = cache->spriteFrameByName(name)) animation->addSpriteFrame(frame, kBreakUnits);
    animation->setDelayPerUnit(kBreakUnitSeconds);
    m_smash->runAction(engine::Animate::create(animation));
}

// Adds the owner and the popup's delay. The leading :: in the body is needed, since the plain name
// would find this member.
void OneEggView::SetPopMessageView(const std::string& text) {
    ::SetPopMessageView(text, m_owner, PopupMessageView::GetsharedInstance()->getDelayTime());
}

void OneEggView::registerWithTouchDispatcher() {
    engine::Director::shared()->getTouchDispatcher()->addTargetedDelegate(this, -128, false);
}
