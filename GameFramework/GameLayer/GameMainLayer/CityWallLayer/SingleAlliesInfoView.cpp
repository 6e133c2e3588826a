/*
 * Shows the levels and counts of an allied army in a popup laid over the garrison screen. init
 * builds the frame, the table of labels and both buttons, then switches off touches on the list
 * below. SetArmyInfo writes the figures afterwards, so it needs a popup whose init has run. Both
 * buttons end in pressBTNClose, which gives the list its touches back before the layer is closed.
 */
#include "GameFramework/GameLayer/GameMainLayer/CityWallLayer/SingleAlliesInfoView.h"

#include <string>

#include "Engine/Director.h"
#include "Engine/Menu.h"
#include "Engine/Sprite.h"
#include "Engine/TableView.h"
#include "Engine/TouchDispatcher.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefine.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineFormat.h"
#include "GameFramework/GameClass/Modules/Military/PlayerArmyInfo.h"
#include "GameFramework/GameLayer/GameMainLayer/CityBuildLayer/BuildingScreenLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/CityBuildLayer/CityBuildCommon.h"
#include "GameFramework/GameLayer/GameMainLayer/CityWallLayer/CityWallGarrisonLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/CCLabelTTFAutoResize.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuItemButton.h"
#include "GameFramework/GameLayer/GeneralLayer/GeneralLayerManager.h"
#include "GameFramework/GameLayer/GeneralLayer/UILayerTag.h"

namespace {

constexpr int kTouchPriority = -128;
const engine::Color3B kBlack(0, 0, 0);

// The parent takes the label in, and the returned pointer is only for changing its text later.
// Callers with a fixed caption ignore it.
CCLabelTTFAutoResize* blackLabel(engine::Node* parent, const char* text, const engine::Size& box, bool shrink,
                                 const engine::Point& anchor, const engine::Point& at) {
    CCLabelTTFAutoResize* label =
        CCLabelTTFAutoResize::create(text, box, engine::TextAlignment::Center, BuildingScreenLayer::kFont, 12, shrink);
    label->setColor(kBlack);
    label->setAnchorPoint(anchor);
    label->setPosition(at);
    parent->addChild(label);
    return label;
}

} // namespace

bool SingleAlliesInfoView::init() {
    if (!engine::Layer::init()) return false;
    setTouchEnabled(true);
    city_build::CentreInWindow(this);
    initView();
    // Pairs with the call in pressBTNClose. Another way of closing the popup would have to switch
    // the list on again too.
    setAlliedListTouchable(false);
    return true;
}

// The cast gives null both when nothing is open under the tag and when the layer there is of
// another type; either way a new popup is made.
SingleAlliesInfoView* SingleAlliesInfoView::GetsharedInstance() {
    if (auto* open = dynamic_cast<SingleAlliesInfoView*>(GeneralLayerManager::getInstance()->GetUILayerByTag(kTag)))
        return open;
    return create();
}

void SingleAlliesInfoView::initView() {
    city_build::AddPopupFrame(this, "盟军详情", engine::Point(188, 257));
    CCMenuItemButton* close = CCMenuItemButton::itemFromFrame(
        "close.png", "close2.png", nullptr, this, engine::menuSelector(&SingleAlliesInfoView::pressBTNClose));
    close->setAnchorPoint(engine::Point(0, 1));
    close->setPosition(engine::Point(370, 264));

    engine::Layer* content = engine::Layer::create();
    // A layer ignores its anchor by default. With that off, the next two lines place the top left
    // corner of the content at (80, 260).
    content->ignoreAnchorPointForPosition(false);
    content->setAnchorPoint(engine::Point(0, 1));
    content->setPosition(engine::Point(80, 260));
    addChild(content, 1);
    // The table is laid out downwards from the top edge: rules at h - 60, h - 90 and h - 120, with
    // the level row between the first two and the count row between the last two.
    const float h = content->getContentSize().height;
    const engine::Point topLeft(0, 1);
    for (int i = 0; i < 3; ++i) {
        engine::Sprite* line = engine::Sprite::createWithSpriteFrameName("exp_line.png");
        line->setAnchorPoint(topLeft);
        line->setPosition(engine::Point(5, h - 60 - 30 * static_cast<float>(i)));
        const engine::Size size = line->getContentSize();
        // Guards the divisions against an empty picture. The scale is target size over picture
        // size, so a 140 × 4 picture would get 2 and 0.5 to become 280 × 2.
        if (size.width > 0 && size.height > 0) {
            line->setScaleX(280 / size.width);
            line->setScaleY(2 / size.height);
        }
        content->addChild(line);
    }
    blackLabel(content, BuildingScreenLayer::localized("军队"), engine::Size(25, 20), true, engine::Point(0, 0),
               engine::Point(10, 262));
    for (int i = 0; i < kClasses; ++i) {
        // Columns are 48 apart. For class 2, x is 96: the picture spans 146 to 168 and the labels
        // 136 to 178, so both are centred on 157.
        const float x = 48 * static_cast<float>(i);
        engine::Sprite* picture =
            engine::Sprite::createWithSpriteFrameName(CheckedFormat("Battle_army_%d.png", {i}).c_str());
        picture->setAnchorPoint(topLeft);
        picture->setPosition(engine::Point(50 + x, h - 37));
        const engine::Size size = picture->getContentSize();
        if (size.width > 0 && size.height > 0) {
            picture->setScaleX(22 / size.width);
            picture->setScaleY(21 / size.height);
        }
        content->addChild(picture);
        // The dashes stay visible until SetArmyInfo replaces them.
        m_levels[i] = blackLabel(content, "--", engine::Size(42, 21), false, topLeft, engine::Point(40 + x, h - 67));
        m_counts[i] = blackLabel(content, "--", engine::Size(42, 21), false, topLeft, engine::Point(40 + x, h - 97));
    }
    blackLabel(content, BuildingScreenLayer::localized("等级"), engine::Size(25, 20), true, engine::Point(1, 1),
               engine::Point(35, 252));
    blackLabel(content, BuildingScreenLayer::localized("数量"), engine::Size(30, 20), true, engine::Point(1, 1),
               engine::Point(40, 222));
    CCMenuItemButton* confirm =
        city_build::TitledButton("确定", this, engine::menuSelector(&SingleAlliesInfoView::pressBTNClose));
    confirm->setAnchorPoint(topLeft);
    confirm->setPosition(engine::Point(195, 110));
    confirm->setContentSize(engine::Size(85, 25));
    // The confirm button is placed in content coordinates, so its menu belongs to the content
    // layer; the close button is placed in popup coordinates and gets a menu on the popup itself.
    engine::Menu* confirmMenu = engine::Menu::create(confirm, nullptr);
    confirmMenu->setPosition(engine::Point(0, 0));
    content->addChild(confirmMenu);

    engine::Menu* menu = engine::Menu::create(close, nullptr);
    menu->setPosition(engine::Point(0, 0));
    addChild(menu, 1);
    appear();
}

// Entry i of both arrays goes to column i, so the arrays must hold at least kClasses values in the
// order of the pictures. The numbers become label text at once, and the record may go away after
// the call.
void SingleAlliesInfoView::SetArmyInfo(const PlayerArmyInfo* army) {
    if (!army) return;
    for (int i = 0; i < kClasses; ++i) {
        m_levels[i]->setString(CheckedFormat("%d", {army->GetArmyLevel()[i]}));
        m_counts[i]->setString(CheckedFormat("%d", {army->GetArmyCount()[i]}));
    }
}

// Does nothing when the garrison screen is not open or has no list, so the popup also works
// without that screen beneath it.
void SingleAlliesInfoView::setAlliedListTouchable(bool touchable) {
    auto* garrison = dynamic_cast<CityWallGarrisonLayer*>(
        GeneralLayerManager::getInstance()->GetUILayerByTag(kTagCityWallGarrisonLayer));
    if (garrison && garrison->getAlliedList()) garrison->getAlliedList()->setTouchEnabled(touchable);
}

// The sender is ignored, which lets both buttons share this handler and lets code call it without
// one.
void SingleAlliesInfoView::pressBTNClose(engine::Object* /*sender*/) {
    playWAV(BuildingScreenLayer::kClickSound);
    setAlliedListTouchable(true);
    // Kept as the last step, because closing may release this popup.
    GeneralLayerManager::getInstance()->closeLayer(this, true);
}

// The last argument makes the popup swallow the touches it claims. As ccTouchBegan accepts each
// one, none it receives passes on to delegates after it.
void SingleAlliesInfoView::registerWithTouchDispatcher() {
    engine::Director::shared()->getTouchDispatcher()->addTargetedDelegate(this, kTouchPriority, true);
}
