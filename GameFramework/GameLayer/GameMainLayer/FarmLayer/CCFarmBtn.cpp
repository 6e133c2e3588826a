/*
 * Builds a two-picture button, keeps its title and shadow in step, and turns touches into a call
 * on the target. The static factory creates the layer and runs initFarmBtn, which must succeed
 * before the button is of use. From then on ccTouchBegan decides whether a touch is taken, and
 * ccTouchEnded or ccTouchCancelled finishes it. The visibility of the two sprites is the only
 * pressed state, so isSelected reads it instead of a flag.
 */
#include "GameFramework/GameLayer/GameMainLayer/FarmLayer/CCFarmBtn.h"

#include "Engine/Director.h"
#include "Engine/Sprite.h"
#include "Engine/Touch.h"
#include "Engine/TouchDispatcher.h"
#include "GameFramework/GameLayer/GeneralLayer/CCLabelTTFAutoResize.h"

namespace {

constexpr float kShadowBoxHeight = 20;
constexpr float kTitleBoxHeight = 14;
constexpr float kBoxMargin = 3;

// Null text becomes an empty string. The result can be null, which initFarmBtn treats as failure.
CCLabelTTFAutoResize* titleLabel(const char* text, float width, float height, int fontSize,
                                 const engine::Color3B& colour) {
    CCLabelTTFAutoResize* label =
        CCLabelTTFAutoResize::create(text ? text : "", engine::Size(width, height), engine::TextAlignment::Center,
                                     CCFarmBtn::kDefaultFont, static_cast<float>(fontSize), true);
    if (label) label->setColor(colour);
    return label;
}

} // namespace

CCFarmBtn::CCFarmBtn() : m_touchContentSize(engine::Director::shared()->getWinSize()) {}

CCFarmBtn* CCFarmBtn::buttonWith(const char* normalFrame, const char* pressedFrame, const char* title, int fontSize,
                                 engine::Object* target, engine::SEL_Menu callback) {
    CCFarmBtn* button = create();
    if (button && !button->initFarmBtn(normalFrame, pressedFrame, title, fontSize, target, callback)) return nullptr;
    return button;
}

bool CCFarmBtn::initFarmBtn(const char* normalFrame, const char* pressedFrame, const char* title, int fontSize,
                            engine::Object* target, engine::SEL_Menu callback) {
    setTouchEnabled(true);
    m_target = target;
    m_callback = callback;

    m_normal = engine::Sprite::createWithSpriteFrameName(normalFrame ? normalFrame : "");
    m_pressed = engine::Sprite::createWithSpriteFrameName(pressedFrame ? pressedFrame : "");
    // Frames are checked before their size is read, because the content size and the title's
    // centre are both derived from the normal picture.
    if (!m_normal || !m_pressed) return false;
    for (engine::Sprite* picture : {m_normal, m_pressed}) {
        picture->setAnchorPoint(engine::Point(0, 0));
        picture->setPosition(0, kTitleHeight);
        addChild(picture);
    }
    m_pressed->setVisible(false);

    const engine::Size picture = m_normal->getContentSize();
    // A 60 × 40 picture gives a content size of 60 × 48 and a title centre at x = 30.
    setContentSize(engine::Size(picture.width, picture.height + kTitleHeight));
    const float middle = getContentSize().width / 2;

    m_shadow = titleLabel(title, picture.width + kBoxMargin, kShadowBoxHeight, fontSize, engine::colors::black());
    m_title = titleLabel(title, picture.width + kBoxMargin, kTitleBoxHeight, fontSize, engine::colors::white());
    if (!m_shadow || !m_title) return false;
    // The shadow sits one point right and one point below the title. It is added first so that the
    // title, at the same z order, is drawn over it.
    m_shadow->setPosition(engine::Point(middle + 1, kTitleHeight - 1));
    addChild(m_shadow);
    m_title->setPosition(engine::Point(middle, kTitleHeight));
    addChild(m_title);
    return true;
}

// Only the title takes the colour; the shadow stays black. Both positions follow from one point,
// which keeps their one-point offset: point (30, 2) puts the title at (30, 10) and the shadow at
// (31, 9).
void CCFarmBtn::setTitleAttr(const engine::Point& point, const engine::Color3B& colour) {
    if (!m_title || !m_shadow) return;
    m_title->setColor(colour);
    m_title->setPosition(engine::Point(point.x, point.y + kTitleHeight));
    m_shadow->setPosition(engine::Point(point.x + 1, point.y + kTitleHeight - 1));
}

void CCFarmBtn::setTitleFontName(const std::string& font) {
    if (!m_title || !m_shadow) return;
    m_title->setFontName(font);
    m_shadow->setFontName(font);
}

void CCFarmBtn::setTitleFontSize(float size) {
    if (!m_title || !m_shadow) return;
    m_title->setFontSize(size);
    m_shadow->setFontSize(size);
}

void CCFarmBtn::selected() {
    if (m_normal) m_normal->setVisible(false);
    if (m_pressed) m_pressed->setVisible(true);
}

void CCFarmBtn::unselected() {
    if (m_normal) m_normal->setVisible(true);
    if (m_pressed) m_pressed->setVisible(false);
}

bool CCFarmBtn::isSelected() const {
    return m_pressed && m_pressed->isVisible();
}

void CCFarmBtn::registerWithTouchDispatcher() {
    engine::Director::shared()->getTouchDispatcher()->addTargetedDelegate(this, getTouchPriority(), true);
}

bool CCFarmBtn::containsInNodeSpace(engine::Touch* touch) const {
    const engine::Point local = convertTouchToNodeSpace(touch);
    return engine::Rect(0, 0, getContentSize().width, getContentSize().height).containsPoint(local);
}

bool CCFarmBtn::ccTouchBegan(engine::Touch* touch, engine::Event*) {
    if (!isVisible()) return false;
    // This rectangle is compared with the touch's window location, while containsInNodeSpace
    // compares in the button's own coordinates. It can therefore limit touches to a visible part
    // of a scrolled area. A button without a parent skips the test.
    if (getParent() &&
        !engine::Rect(m_touchPoint.x, m_touchPoint.y, m_touchContentSize.width, m_touchContentSize.height)
             .containsPoint(touch->getLocation()))
        return false;
    if (!containsInNodeSpace(touch)) return false;
    selected();
    return true;
}

void CCFarmBtn::ccTouchEnded(engine::Touch* touch, engine::Event*) {
    if (isVisible()) unselected();
    // The picture is restored before the callback runs, and nothing here uses the button after the
    // call.
    if (containsInNodeSpace(touch) && m_target && m_callback) engine::invokeSelector(m_target, m_callback, this);
}

void CCFarmBtn::ccTouchCancelled(engine::Touch*, engine::Event*) {
    if (isVisible()) unselected();
}
