/*
 * Lays out a small framed text bubble around its own origin and, on each request, fits the text,
 * moves the bubble to the tapped point and starts its appearance. Touch stays off from init until
 * appearCallBack turns it on.
 */
#include "GameFramework/GameLayer/GameMainLayer/FarmLayer/AlertUserInfo.h"

#include "Engine/Director.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineTexts.h"
#include "GameFramework/GameLayer/GameMainLayer/FarmLayer/CCFarm.h"
#include "GameFramework/GameLayer/GameMainLayer/FarmLayer/FarmScreenShared.h"
#include "GameFramework/GameLayer/GeneralLayer/CCLabelTTFAutoResize.h"
#include "GameFramework/GameLayer/GeneralLayer/DecoratedBox.h"

using engine::Point;
using engine::Size;

bool AlertUserInfo::init() {
    if (!Layer::init()) return false;
    initPopup();
    setTouchEnabled(false);
    if (DecoratedBox* box =
            DecoratedBox::decoratedBoxWithFile("Image_General/stretchImage/clarityFrame.png", 200, 52)) {
        box->setAnchorPoint(Point(0.5f, 0.5f));
        box->setPosition(Point(0, 0));
        addChild(box, 0);
    }
    m_label = CCLabelTTFAutoResize::create("-", Size(200, 0), engine::TextAlignment::Center, farm_screens::kFont, 12);
    m_label->setColor(engine::Color3B{255, 255, 255});
    m_label->setAnchorPoint(Point(0, 0));
    m_label->setPosition(Point(-100, -7));
    addChild(m_label, 1);
    return true;
}

void AlertUserInfo::forgetOnFarm(CCFarm& farm) {
    farm.forgetWarning(this);
}

void AlertUserInfo::appearCallBack() {
    setTouchEnabled(true);
}

void AlertUserInfo::setWarningInfo(const std::string& text, const Point& point) {
    m_label->setString(text);
    const int height = IntegerPart(m_label->getContentSize().height);
    // The label is anchored at its bottom left, so taller text starts lower to stay centred in the
    // 52-high frame: height 15 gives -10, 30 gives -16 and 45 gives -25.
    const float y = height <= 19 ? -10.0f : height <= 34 ? -16.0f : -25.0f;
    m_label->setPosition(Point(-100, y));
    Point at = engine::Director::shared()->convertToGL(point);
    const float width = engine::Director::shared()->getWinSize().width;
    // The frame reaches 100 units to each side of the origin, so this leaves 20 free at the right
    // edge: in a 480-wide window a tap at x 450 moves to 360.
    if (at.x + 120 > width) at.x = width - 120;
    setPosition(at);
    appear();
}
