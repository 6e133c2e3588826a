/*
 * Draws a titled check box that reports a touch to its target and then flips its mark. init gives
 * only a placeholder size; initWith builds the parts and sets the callback, and until then the
 * state can change but nothing is drawn for it. Touches reach activate only while the button is
 * unselected, so a touch can tick it but not untick it; unticking takes a call from code.
 */
#include "GameFramework/GameLayer/GeneralLayer/SelectedButton.h"

#include "Engine/Director.h"
#include "Engine/LayerColor.h"
#include "Engine/Sprite.h"
#include "Engine/TouchDispatcher.h"
#include "GameFramework/GameLayer/GeneralLayer/CCLabelTTFAutoResize.h"

namespace {

constexpr float kCheckScale = 1.3f;
// The title starts this many box widths from the left edge.
constexpr float kTitleOffset = 1.2f;

} // namespace

bool SelectedButton::init() {
    if (!Layer::init()) return false;
    setContentSize(engine::Size(1, 1));
    setAnchorPoint(engine::Point(0.5f, 0.5f));
    ignoreAnchorPointForPosition(false);
    setTouchEnabled(true);
    const engine::Size win = engine::Director::shared()->getWinSize();
    setPosition(win.width / 2, win.height / 2);
    return true;
}

SelectedButton* SelectedButton::buttonWithTitle(const engine::Size& size, const char* title, float fontSize,
                                                engine::Object* target, engine::SEL_Menu selector,
                                                const engine::Color3B& colour, const char* fontName) {
    SelectedButton* button = create();
    if (button) button->initWith(size, title, fontSize, target, selector, colour, fontName);
    return button;
}

// May be called again: the background, box and check mark are built once and kept, while the title
// is made anew and the content size, target and selector are replaced.
void SelectedButton::initWith(const engine::Size& size, const char* title, float fontSize, engine::Object* target,
                              engine::SEL_Menu selector, const engine::Color3B& colour, const char* fontName) {
    setContentSize(size);
    const float middle = size.height / 2;
    if (!m_background) {
        m_background = engine::LayerColor::create(engine::Color4B(0, 0, 0, 0), size.width, size.height);
        m_background->ignoreAnchorPointForPosition(false);
        m_background->setAnchorPoint(engine::Point(0, 0));
        m_background->setPosition(0, 0);
        addChild(m_background);
    }
    if (!m_box) {
        m_box = engine::Sprite::createWithSpriteFrameName("login_rmp.png");
        m_box->setAnchorPoint(engine::Point(0, 0.5f));
        m_box->setPosition(0, middle);
        addChild(m_box);
    }
    if (!m_check) {
        m_check = engine::Sprite::createWithSpriteFrameName("login_rmp2.png");
        m_check->setAnchorPoint(engine::Point(0, 0.5f));
        m_check->setPosition(0, middle);
        m_check->setScale(kCheckScale);
        // Takes over a state set before the mark existed, when selected() could only store the
        // flag.
        m_check->setVisible(m_selected);
        addChild(m_check);
    }
    if (m_title) removeChild(m_title, true);
    m_title = CCLabelTTFAutoResize::create(title ? title : "", engine::Size(size.width, 0), engine::TextAlignment::Left,
                                           fontName ? fontName : "Times New Roman", fontSize);
    if (m_title) {
        m_title->setColor(colour);
        m_title->setAnchorPoint(engine::Point(0, 0.5f));
        // Leaves a gap after the box that grows with it: a box 20 wide puts the title at 24.
        m_title->setPosition(engine::Point(m_box->getContentSize().width * kTitleOffset, middle), false);
        addChild(m_title, 1);
    }
    m_target = target;
    m_selector = selector;
}

void SelectedButton::registerWithTouchDispatcher() {
    engine::Director::shared()->getTouchDispatcher()->addTargetedDelegate(this, m_touchPriority, true);
}

bool SelectedButton::ccTouchBegan(engine::Touch* touch, engine::Event*) {
    // A ticked or hidden button leaves the touch to handlers below.
    if (m_selected || !isVisible()) return false;
    const engine::Point local = convertTouchToNodeSpace(touch);
    const engine::Size& size = getContentSize();
    if (!engine::Rect(0, 0, size.width, size.height).containsPoint(local)) return false;
    // Acts as soon as the touch begins, without waiting for its release.
    activate();
    return true;
}

void SelectedButton::activate() {
    // Without a target or selector the mark does not change either, though ccTouchBegan still
    // claims the touch.
    if (!m_target || !m_selector) return;
    // The callback may drop the last other reference to this button.
    engine::RefPtr<SelectedButton> keep(this);
    // Runs before the flip, so the callback sees the old state. m_selected is read again
    // afterwards: a callback that calls selected() on this button would have it turned off again
    // below.
    engine::invokeSelector(m_target, m_selector, this);
    if (m_selected)
        unselected();
    else
        selected();
}

// Changes only the flag and the mark; the target is not called.
void SelectedButton::selected() {
    m_selected = true;
    if (m_check) m_check->setVisible(true);
}

void SelectedButton::unselected() {
    m_selected = false;
    if (m_check) m_check->setVisible(false);
}

void SelectedButton::setTitleString(const char* text) {
    if (m_title) m_title->setString(text ? text : "");
}

std::string SelectedButton::getTitleString() const {
    return m_title ? m_title->getString() : std::string();
}

// Does nothing before initWith, and the colour is not remembered. Alpha goes in as opacity; the
// layer starts at 0, so it is invisible until a colour with some alpha is set.
void SelectedButton::setBackgroundColor(const engine::Color4B& colour) {
    if (!m_background) return;
    m_background->setColor(engine::Color3B(colour.r, colour.g, colour.b));
    m_background->setOpacity(colour.a);
}
