#include "GameFramework/GameLayer/GeneralLayer/PopupMessageView.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "Engine/ActionInstant.h"
#include "Engine/ActionInterval.h"
#include "Engine/Director.h"
#include "Engine/LabelTTF.h"
#include "Engine/Scale9Sprite.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineTexts.h"

namespace {

PopupMessageView* s_bubble = nullptr;

const char* const kBackground = "Image_General/stretchImage/g_notice.png";
const char* const kFont = "Times New Roman";
constexpr float kFontSize = 12;

engine::LabelTTF* makeLabel(engine::Node* parent, float width) {
    engine::LabelTTF* label =
        engine::LabelTTF::create("", kFont, kFontSize, engine::Size(width, 0), engine::TextAlignment::Left);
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

bool PopupMessageView::init() {
    if (!engine::Layer::init()) return false;
    const engine::Size win = engine::Director::shared()->getWinSize();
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
    for (engine::LabelTTF*& line : m_lines)
        line = makeLabel(m_content, 0);
    m_wrapped = makeLabel(m_content, kWrapWidth);
    dismissAlertView();
    return true;
}

engine::LabelTTF* PopupMessageView::getLineLabel(int index) const {
    return index >= 0 && index < 3 ? m_lines[index] : nullptr;
}

void PopupMessageView::layOut(const engine::Size& content, float heightFactor) {
    setContentSize(content);
    m_content->setContentSize(content);
    m_content->setPosition(content.width / 2, content.height / 2);
    m_background->setPreferredSize(engine::Size(content.width + 15, content.height * heightFactor));
    m_background->setPosition(content.width / 2, content.height / 2);
}

void PopupMessageView::setMessage(const std::string& text) {
    m_wrapped->setString("");
    std::vector<std::string> lines = SplitString(text, '\n');
    if (lines.empty()) lines.push_back(std::string());
    const size_t n = lines.size();
    for (size_t i = 0; i < 3; ++i)
        m_lines[i]->setString(i < n && n <= 3 ? lines[i] : std::string());
    float width = 0, height = 0;
    for (size_t i = 0; i < n && i < 3; ++i) {
        width = std::max(width, sizeOf(m_lines[i]).width);
        height += sizeOf(m_lines[i]).height;
    }
    if (n == 3) width = std::floor(width);
    if (n > 3 || (n == 3 && width > kWrapWidth)) {
        for (engine::LabelTTF* line : m_lines)
            line->setString("");
        m_wrapped->setString(text);
        const float wrappedHeight = sizeOf(m_wrapped).height;
        m_wrapped->setPosition(0, wrappedHeight);
        layOut(engine::Size(kWrapWidth, wrappedHeight), 1.4f);
        return;
    }
    float top = height;
    for (size_t i = 0; i < n; ++i) {
        m_lines[i]->setPosition(0, top);
        top -= sizeOf(m_lines[i]).height;
    }
    layOut(engine::Size(width, height), n == 1 ? 1.6f : n == 2 ? 1.5f : 1.4f);
}

void PopupMessageView::setLocation(const engine::Point& point) {
    setPosition(point);
    adjustPosition();
}

void PopupMessageView::adjustPosition() {
    const engine::Size win = engine::Director::shared()->getWinSize();
    const engine::Size bg = m_background->getContentSize();
    const engine::Size content = getContentSize();
    const engine::Point anchor = getAnchorPoint();
    // The top-left corner of the content.
    float x = getPositionX() - anchor.x * content.width;
    float y = getPositionY() + anchor.y * content.height;
    const float marginX = (bg.width - content.width) / 2;
    const float marginY = (bg.height - content.height) / 2;
    if (y > win.height - marginY)
        y = win.height - marginY;
    else if (y - bg.height < 0)
        y = bg.height;
    if (x < marginX)
        x = marginX;
    else if (x + bg.width > win.width)
        x = win.width - bg.width;
    setPosition(x + anchor.x * content.width, y - anchor.y * content.height);
}

void PopupMessageView::showAlertView() {
    m_showing = true;
    setVisible(true);
    stopAllActions();
    runAction(engine::Sequence::create(
        engine::DelayTime::create(m_delay),
        engine::CallFunc::create(this, engine::callfuncSelector(&PopupMessageView::dismissAlertView)), nullptr));
}

void PopupMessageView::dismissAlertView() {
    m_showing = false;
    setVisible(false);
}
