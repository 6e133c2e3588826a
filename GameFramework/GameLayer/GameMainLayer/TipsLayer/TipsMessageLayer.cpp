/*
 * Takes one reusable bubble through sizing, placing, fade-in, wait and fade-out. messageWithString
 * lays the bubble out and calls showMessage, whose action sequence ends in hideMessage; a touch
 * can get there sooner. m_shown is true from the start of the showing until the hiding begins, so
 * a touch during the fade-out does not start it again.
 */
#include "GameFramework/GameLayer/GameMainLayer/TipsLayer/TipsMessageLayer.h"

#include "Engine/ActionInstant.h"
#include "Engine/ActionInterval.h"
#include "Engine/Director.h"
#include "Engine/Scene.h"
#include "Engine/TouchDispatcher.h"
#include "GameFramework/GameLayer/GeneralLayer/CCLabelTTFAutoResize.h"
#include "GameFramework/GameLayer/GeneralLayer/DecoratedBox.h"

namespace {

const char* const kFrame = "Image_General/stretchImage/g_notice.png";
const char* const kFont = "Times New Roman";
constexpr float kFontSize = 12;
constexpr float kHeight = 16;
constexpr float kWidthMargin = 6;
constexpr float kLabelHeight = 12;

} // namespace

TipsMessageLayer* TipsMessageLayer::s_instance = nullptr;

TipsMessageLayer* TipsMessageLayer::getSharedIntance() {
    if (!s_instance) {
        auto* bubble = new TipsMessageLayer();
        // A failed init leaves s_instance null, so the next call tries again.
        if (!bubble->init()) {
            delete bubble;
            return nullptr;
        }
        s_instance = bubble;
    }
    return s_instance;
}

void TipsMessageLayer::destroyInstance() {
    if (!s_instance) return;
    TipsMessageLayer* bubble = s_instance;
    // Cleared before the removal, so that a getSharedIntance call made meanwhile cannot return the
    // bubble that is going away.
    s_instance = nullptr;
    if (bubble->getParent()) bubble->removeFromParentAndCleanup(true);
    // Gives up the reference held since new; the removal above drops only the parent's.
    bubble->release();
}

bool TipsMessageLayer::init() {
    if (!engine::Layer::init()) return false;
    setTouchEnabled(true);
    ignoreAnchorPointForPosition(false);
    setAnchorPoint(engine::Point(0.5f, 0.5f));
    setContentSize(engine::Size(kHeight, kHeight));
    setOpacity(0);

    m_frame = DecoratedBox::decoratedBoxWithFile(kFrame, kHeight, kHeight);
    if (m_frame) {
        m_frame->setAnchorPoint(engine::Point(0, 0));
        m_frame->setPosition(0, 0);
        addChild(m_frame);
    }
    m_label = CCLabelTTFAutoResize::create("text", kFont, kFontSize, engine::Size(0, kLabelHeight),
                                           engine::TextAlignment::Center, engine::VerticalTextAlignment::Center);
    if (!m_label) return false;
    addChild(m_label, 1);
    return true;
}

void TipsMessageLayer::messageWithString(const std::string& text, const engine::Point& point) {
    m_label->setString(text);
    // A text 50 wide gives a bubble of 56 x 16 with the label centred at (28, 8), 3 points free on
    // each side.
    const engine::Size size(m_label->getContentSize().width + kWidthMargin, kHeight);
    setContentSize(size);
    if (m_frame) m_frame->resizeToWidth(size.width, size.height);
    m_label->setPosition(engine::Point(size.width / 2, size.height / 2));
    setPosition(point);
    if (!getParent()) {
        if (engine::Scene* scene = engine::Director::shared()->getRunningScene()) scene->addChild(this, kSceneZOrder);
    }
    showMessage();
}

void TipsMessageLayer::showMessage() {
    // Drops the pending hide of an earlier message, which would otherwise cut this one short.
    stopAllActions();
    m_shown = true;
    runAction(engine::Sequence::create(
        engine::FadeIn::create(kFadeTime), engine::DelayTime::create(kShowTime),
        engine::CallFunc::create(this, engine::callfuncSelector(&TipsMessageLayer::hideMessage)), nullptr));
}

void TipsMessageLayer::hideMessage() {
    // After a touch, the sequence of showMessage is still waiting and would call this method a
    // second time.
    stopAllActions();
    m_shown = false;
    runAction(engine::FadeOut::create(kFadeTime));
}

void TipsMessageLayer::registerWithTouchDispatcher() {
    engine::Director::shared()->getTouchDispatcher()->addTargetedDelegate(this, kTouchPriority, false);
}

bool TipsMessageLayer::ccTouchBegan(engine::Touch* touch, engine::Event*) {
    const engine::Size& size = getContentSize();
    // The touch is converted to the bubble's own space, so the rectangle starts at (0, 0) wherever
    // the bubble stands.
    if (m_shown && engine::Rect(0, 0, size.width, size.height).containsPoint(convertTouchToNodeSpace(touch)))
        hideMessage();
    return true;
}
