/*
 * Builds a small card from a background, a framed icon and a name label, and swaps the icon and
 * text when a seed is set. init puts up a placeholder crop and leaves the seed flag false;
 * setBuildKey replaces both and turns it true. The shown flag is only stored here and moves
 * nothing.
 */
#include "GameFramework/GameLayer/GameMainLayer/FarmLayer/ccSelectBuild.h"

#include "Engine/Sprite.h"
#include "GameFramework/GameLayer/GameMainLayer/FarmLayer/FarmScreenShared.h"
#include "GameFramework/GameLayer/GameMainLayer/FarmLayer/ccBuildCell.h"
#include "GameFramework/GameLayer/GeneralLayer/CCLabelTTFAutoResize.h"
#include "GameFramework/GameLayer/GeneralLayer/DecoratedBox.h"

using engine::Point;
using engine::Size;

bool ccSelectBuild::init() {
    if (!Layer::init()) return false;
    m_hasSeed = false;
    m_shown = false;
    if (DecoratedBox* box = DecoratedBox::decoratedBoxWithFile("Image_General/stretchImage/seedBG.png", 60, 70)) {
        box->setAnchorPoint(Point(0, 0));
        box->setPosition(Point(0, 0));
        addChild(box);
    }
    setContentSize(Size(60, 70));
    engine::Sprite* frame = engine::Sprite::createWithSpriteFrameName("headFrame.png");
    frame->setAnchorPoint(Point(0, 0));
    frame->setPosition(Point(1, 10));
    addChild(frame);
    m_frame = frame;
    // m_frame must be set before this call, because showIcon hangs the icon on it.
    showIcon("farmFood.png");
    m_name =
        CCLabelTTFAutoResize::create("粮食 LV1", Size(55, 15), engine::TextAlignment::Center, farm_screens::kFont, 10);
    m_name->setColor(farm_screens::kTextColour);
    m_name->setPosition(Point(27, 9));
    addChild(m_name);
    return true;
}

void ccSelectBuild::setBuildKey(const BuildKey& key) {
    m_key = key;
    m_hasSeed = true;
    showIcon(SeedIconFrame(key.id));
    m_name->setString(SeedTitle(key));
}

void ccSelectBuild::showIcon(const char* frameName) {
    // Takes the old icon off first so that icons do not pile up; on the call from init there is
    // none yet.
    if (m_icon) m_frame->removeChild(m_icon, true);
    m_icon = engine::Sprite::createWithSpriteFrameName(frameName);
    m_icon->setAnchorPoint(Point(0, 0));
    m_icon->setPosition(Point(0, 0));
    m_icon->setScale(0.9f);
    m_frame->addChild(m_icon);
}
