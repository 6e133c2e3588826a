/*
 * Lays out, places and hides the message bubble. The two message setters choose between three line
 * labels and one wrapped label, empty those they do not use, and pass the text's size to layOut,
 * which fits the layers and the background. Placing clamps with that background size, so the text,
 * and any bounding node, must be set before setLocation. Showing starts the delay, and dismissal
 * drops the bounding node, which therefore has to be set anew for each showing that needs it.
 */
#include "GameFramework/GameLayer/GeneralLayer/PopupMessageView.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "Engine/ActionInstant.h"
#include "Engine/ActionInterval.h"
#include "Engine/Director.h"
#include "Engine/Scale9Sprite.h"
#include "Engine/TouchDispatcher.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineTexts.h"
#include "GameFramework/GameLayer/GeneralLayer/CCLabelTTFAutoResize.h"

namespace {

// Keeps the reference from new, so the bubble outlives the layers it is added to.
PopupMessageView* s_bubble = nullptr;

const char* const kBackground = "Image_General/stretchImage/g_notice.png";
const char* const kFont = "Times New Roman";
constexpr float kFontSize = 12;
constexpr int kMaxLines = 3;
constexpr float kOneLineFactor = 1.6f;
constexpr float kTwoLineFactor = 1.5f;
constexpr float kThreeLineFactor = 1.4f;
constexpr float kLongWrappedFactor = 1.5f;
constexpr float kLongShortFactor = 2.5f;
constexpr float kBackgroundMarginWidth = 15;

CCLabelTTFAutoResize* makeLabel(engine::Node* parent, float width) {
    CCLabelTTFAutoResize* label =
        CCLabelTTFAutoResize::create("", kFont, kFontSize, engine::Size(width, 0), engine::TextAlignment::Left,
                                     engine::VerticalTextAlignment::Center);
    label->setColor(engine::Color3B(255, 255, 255));
    label->setAnchorPoint(engine::Point(0, 1));
    parent->addChild(label);
    return label;
}

engine::Size sizeOf(engine::LabelTTF* label) {
    return label->boundingBox().size;
}

} // namespace

PopupMessageView* PopupMessageView::GetsharedInstance() {
    if (!s_bubble) {
        s_bubble = new PopupMessageView();
        s_bubble->init();
    }
    return s_bubble;
}

PopupMessageView* PopupMessageView::create() {
    auto* bubble = new PopupMessageView();
    if (!bubble->init()) {
        bubble->release();
        return nullptr;
    }
    bubble->autorelease();
    return bubble;
}

bool PopupMessageView::init() {
    if (!engine::Layer::init()) return false;
    const engine::Size win = engine::Director::shared()->getWinSize();
    setTouchEnabled(true);
    setContentSize(engine::Size(16, 16));
    ignoreAnchorPointForPosition(false);
    setAnchorPoint(engine::Point(0.5f, 0.5f));
    setPosition(win.width / 2, win.height / 2);

    m_content = engine::Layer::create();
    m_content->ignoreAnchorPointForPosition(false);
    m_content->setAnchorPoint(engine::Point(0.5f, 0.5f));
    m_content->setContentSize(engine::Size(16, 16));
    m_content->setPosition(8, 8);
    addChild(m_content);

    m_background = engine::Scale9Sprite::create(kBackground);
    m_background->setPreferredSize(engine::Size(16, 16));
    m_background->setAnchorPoint(engine::Point(0.5f, 0.5f));
    m_background->setPosition(8, 8);
    m_content->addChild(m_background);
    // Width 0 leaves these labels unwrapped, so they measure the text's own width, which the
    // setters compare with kWrapWidth.
    for (CCLabelTTFAutoResize*& line : m_lines)
        line = makeLabel(m_content, 0);
    m_wrapped = makeLabel(m_content, kWrapWidth);
    dismissAlertView();
    return true;
}

CCLabelTTFAutoResize* PopupMessageView::getLineLabel(int index) const {
    return index >= 0 && index < kMaxLines ? m_lines[index] : nullptr;
}

void PopupMessageView::layOut(const engine::Size& content, float heightFactor) {
    setContentSize(content);
    m_content->setContentSize(content);
    m_content->setPosition(content.width / 2, content.height / 2);
    m_background->setPreferredSize(engine::Size(content.width + kBackgroundMarginWidth, content.height * heightFactor));
    m_background->setPosition(content.width / 2, content.height / 2);
}

// One or two lines are never wrapped here, however wide; only three wide lines or a longer text go
// to the wrapped label.
void PopupMessageView::setMessage(const std::string& text) {
    m_wrapped->setString("");
    std::vector<std::string> lines = SplitString(text, '\n');
    // Keeps n at 1 or more, so a split without parts is laid out as one empty line.
    if (lines.empty()) lines.push_back(std::string());
    const size_t n = lines.size();
    // With more than three lines all the line labels are emptied, as the wrapped label takes the
    // whole text.
    for (size_t i = 0; i < kMaxLines; ++i)
        m_lines[i]->setString(i < n && n <= kMaxLines ? lines[i] : std::string());
    float width = 0, height = 0;
    for (size_t i = 0; i < n && i < kMaxLines; ++i) {
        width = std::max(width, sizeOf(m_lines[i]).width);
        height += sizeOf(m_lines[i]).height;
    }
    if (n == kMaxLines) width = std::floor(width);
    // Four lines or more are not laid out line by line: they wrap like three wide lines.
    if (n > kMaxLines || (n == kMaxLines && width > kWrapWidth)) {
        for (CCLabelTTFAutoResize* line : m_lines)
            line->setString("");
        m_wrapped->setString(text);
        const float wrappedHeight = sizeOf(m_wrapped).height;
        m_wrapped->setPosition(engine::Point(0, wrappedHeight));
        layOut(engine::Size(kWrapWidth, wrappedHeight), kThreeLineFactor);
        return;
    }
    // Stacks downwards from the full height, as the labels hang from their top-left: three lines
    // of 15 get their tops at 45, 30 and 15.
    float top = height;
    for (size_t i = 0; i < n; ++i) {
        m_lines[i]->setPosition(engine::Point(0, top));
        top -= sizeOf(m_lines[i]).height;
    }
    layOut(engine::Size(width, height), n == 1 ? kOneLineFactor : n == 2 ? kTwoLineFactor : kThreeLineFactor);
}

void PopupMessageView::setLongMessage(const std::string& text) {
    m_lines[0]->setString("");
    m_lines[2]->setString("");
    m_wrapped->setString("");
    // The middle line label serves only as a ruler for the unwrapped width. It is emptied at the
    // end, or the text would be drawn twice.
    m_lines[1]->setString(text);
    const float width = sizeOf(m_lines[1]).width;
    m_wrapped->setString(text);
    const float wrappedHeight = sizeOf(m_wrapped).height;
    // Text 500 wide gets a content 200 wide; text 150 wide keeps 150 and takes the larger height
    // factor.
    if (width > kWrapWidth)
        layOut(engine::Size(kWrapWidth, wrappedHeight), kLongWrappedFactor);
    else
        layOut(engine::Size(width, wrappedHeight), kLongShortFactor);
    m_wrapped->setPosition(engine::Point(0, wrappedHeight));
    m_lines[1]->setString("");
}

void PopupMessageView::setLocation(const engine::Point& point) {
    setPosition(point);
    adjustPosition();
}

// The offset is used by the placement even when the node is null.
void PopupMessageView::setTrueParent(engine::Node* node, const engine::Point& offset) {
    m_bounds.reset(node);
    m_boundsOffset = offset;
}

// Clamps the content's top-left corner, then converts back to the anchor. In a 320 x 480 window,
// content 100 x 15 with a background of 115 x 24 placed at (10, 475) has its corner at (-40,
// 482.5); it moves to (7.5, 475.5), so the centre becomes (57.5, 468) and the background touches
// the left and top edges. On the right and at the bottom the full background size is subtracted,
// which stops the background one margin short of the edge.
void PopupMessageView::adjustPosition() {
    const engine::Size area = m_bounds ? m_bounds->getContentSize() : engine::Director::shared()->getWinSize();
    const float ox = m_boundsOffset.x, oy = m_boundsOffset.y;
    const engine::Size bg = m_background->getContentSize();
    const engine::Size content = getContentSize();
    const engine::Point anchor = getAnchorPoint();
    // The top-left corner of the content.
    float x = getPositionX() - anchor.x * content.width;
    float y = getPositionY() + anchor.y * content.height;
    const float marginX = (bg.width - content.width) / 2;
    const float marginY = (bg.height - content.height) / 2;
    if (y > area.height - oy - marginY)
        y = area.height - oy - marginY;
    else if (y - bg.height < -oy)
        y = bg.height - oy;
    if (x < marginX - ox)
        x = marginX - ox;
    else if (x + bg.width > area.width - ox)
        x = area.width - ox - bg.width;
    setPosition(x + anchor.x * content.width, y - anchor.y * content.height);
}

void PopupMessageView::showAlertView() {
    m_showing = true;
    setVisible(true);
    // Drops the delay of an earlier showing. With a delay of 4 s, a bubble shown at 0 s and again
    // at 3 s stays until 7 s instead of vanishing at 4 s.
    stopAllActions();
    runAction(engine::Sequence::create(
        engine::DelayTime::create(m_delay),
        engine::CallFunc::create(this, engine::callfuncSelector(&PopupMessageView::dismissAlertView)), nullptr));
}

void PopupMessageView::dismissAlertView() {
    m_showing = false;
    clearBounds();
    setVisible(false);
}

void PopupMessageView::clearBounds() {
    m_bounds.reset();
    m_boundsOffset = engine::Point(0, 0);
}

// The base clean-up stops the delayed dismissal that would have released the bounding node, so it
// is released here.
void PopupMessageView::cleanup() {
    clearBounds();
    engine::Layer::cleanup();
}

void PopupMessageView::registerWithTouchDispatcher() {
    engine::Director::shared()->getTouchDispatcher()->addTargetedDelegate(this, kTouchPriority, true);
}

bool PopupMessageView::ccTouchBegan(engine::Touch* touch, engine::Event*) {
    // A hidden bubble is still registered and must let touches pass.
    if (!m_showing) return false;
    const engine::Point at = convertTouchToNodeSpace(touch);
    const engine::Size& size = getContentSize();
    if (!engine::Rect(0, 0, size.width, size.height).containsPoint(at)) return false;
    dismissAlertView();
    return true;
}
