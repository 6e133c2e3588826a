/*
 * Lays out the world map's popups and turns the texts typed into their edit boxes into a checked
 * cell. setUpPopup comes first, since the labels, the separator and the boxes are placed in the
 * coordinates of the frame it gives the layer. readCell takes its values from leadingNumber and
 * tells the player about a refusal itself, so a caller only has to stop on false. No state is kept
 * here between calls.
 */
#include "GameFramework/GameLayer/GameMainLayer/WorldMainLayer/WorldPopupParts.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

#include "Engine/Director.h"
#include "Engine/EditBox.h"
#include "Engine/Scale9Sprite.h"
#include "Engine/Sprite.h"
#include "Engine/SpriteFrame.h"
#include "Engine/SpriteFrameCache.h"
#include "GameFramework/GameLayer/GameMainLayer/AllianceLayer/AllianceScreens.h"
#include "GameFramework/GameLayer/GeneralLayer/CCLabelTTFAutoResize.h"

using namespace alliance_screens;

namespace world_popup {

void setUpPopup(engine::Node* layer) {
    layer->setContentSize(engine::Size(480, 320));
    layer->ignoreAnchorPointForPosition(false);
    // With the anchor counted, the position names the popup's middle: in a 568 × 320 window it is
    // (284, 160) and the frame spans x from 44 to 524.
    layer->setAnchorPoint(engine::Point(0.5f, 0.5f));
    const engine::Size win = engine::Director::shared()->getWinSize();
    layer->setPosition(engine::Point(win.width / 2, win.height / 2));
    engine::Sprite* background = engine::Sprite::createWithSpriteFrameName("g_popupv.png");
    background->setScaleX(1.2f);
    background->setScaleY(1.3f);
    background->setPosition(engine::Point(240, 160));
    layer->addChild(background, 0);
}

CCLabelTTFAutoResize* addBlackLabel(engine::Node* parent, const std::string& text, const engine::Size& box,
                                    engine::TextAlignment align, const engine::Point& at, bool shrink, float fontSize,
                                    int z) {
    CCLabelTTFAutoResize* label = CCLabelTTFAutoResize::create(text, box, align, kFont, fontSize, shrink);
    label->setColor(engine::Color3B(0, 0, 0));
    label->setAnchorPoint(engine::Point(0, 1));
    // With shrink on, the fitting inside create has already recorded a base position. This call
    // replaces it, so a later changed text goes back to `at`.
    label->setPosition(at);
    parent->addChild(label, z);
    return label;
}

void showAsDescription(engine::Node* parent, CCLabelTTFAutoResize* description) {
    description->setColor(engine::Color3B(0, 0, 0));
    description->setAnchorPoint(engine::Point(0, 0));
    parent->addChild(description, 1);
    engine::Sprite* line = engine::Sprite::createWithSpriteFrameName("exp_line.png");
    line->setScaleX(13);
    line->setPosition(engine::Point(240, 183));
    parent->addChild(line, 1);
}

engine::EditBox* addCellBox(engine::Node* parent, engine::EditBoxDelegate* delegate, float widthShare,
                            const engine::Point& at) {
    const char kFrame[] = "login_textfield.png";
    engine::Size frame(0, 0);
    if (engine::SpriteFrame* known = engine::SpriteFrameCache::shared()->spriteFrameByName(kFrame))
        frame = known->getOriginalSize();
    engine::Scale9Sprite* background = engine::Scale9Sprite::createWithSpriteFrameName(
        kFrame, engine::Rect(5, 5, frame.width - 10, frame.height - 10));
    engine::EditBox* box =
        engine::EditBox::create(engine::Size(frame.width * widthShare, frame.height * 0.8f), background);
    // Null goes back to the caller, who has to check it before using the box.
    if (!box) return nullptr;
    box->setReturnType(engine::KeyboardReturnType::Done);
    box->setFont(kFont, 12);
    box->setFontColor(engine::Color3B(255, 255, 255));
    box->setInputMode(engine::EditBoxInputMode::Numeric);
    box->setDelegate(delegate);
    box->setPosition(at);
    parent->addChild(box, 0);
    return box;
}

int leadingNumber(const std::string& text) {
    const long long value = std::strtoll(text.c_str(), nullptr, 10);
    // Clamping before the cast keeps a huge number huge: "4294967301" would wrap to 5, but becomes
    // 2147483647, which readCell refuses as above 299.
    return static_cast<int>(std::max<long long>(INT_MIN, std::min<long long>(INT_MAX, value)));
}

bool readCell(engine::EditBox* xBox, engine::EditBox* yBox, int& x, int& y) {
    const std::string xText = xBox->getText(), yText = yBox->getText();
    if (xText.empty() || yText.empty()) {
        alert(localized("输入坐标不能为空"));
        return false;
    }
    x = leadingNumber(xText);
    y = leadingNumber(yText);
    const char* refusal = nullptr;
    // The range is tested on the leading number before the digits are: "300a" is refused as too
    // large, while "12a" reads as 12 and "abc" as 0, so both pass the range and only the digit
    // test stops them.
    if (x < 0 || y < 0)
        refusal = "输入坐标不能小于零";
    else if (x > kLastCell || y > kLastCell)
        refusal = "输入坐标不能大于299";
    else if (!std::all_of(xText.begin(), xText.end(), [](char c) { return c >= '0' && c <= '9'; }) ||
             !std::all_of(yText.begin(), yText.end(), [](char c) { return c >= '0' && c <= '9'; }))
        refusal = "输入坐标必须为数字";
    if (!refusal) return true;
    alert(localized(refusal));
    xBox->setText("");
    yBox->setText("");
    return false;
}

} // namespace world_popup
