/*
 * Builds a pop-up column of buttons, reports the pressed one to a callback and then takes itself
 * off the screen. createLayerWithType runs initData before initView, because the view is built
 * from the type and the choice count set there. Each button carries its index as its tag; the
 * receiver reads that tag, and applyHolderChoice turns it into a hero tag and a title. The
 * callback is set after creation, and a list without one simply closes on a press.
 */
#include "GameFramework/GameLayer/GameMainLayer/BlacksmithLayer/BKSSelectLayer.h"

#include <algorithm>

#include "Engine/Director.h"
#include "Engine/Sprite.h"
#include "Engine/Touch.h"
#include "Engine/TouchDispatcher.h"
#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefine.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineFormat.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineTexts.h"
#include "GameFramework/GameClass/Modules/Lord/CLordDataManage.h"
#include "GameFramework/GameLayer/GameMainLayer/BlacksmithLayer/BKScrollLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/GameMainView/MainViewScreens.h"
#include "GameFramework/GameLayer/GeneralLayer/CCLabelTTFAutoResize.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuItemButton.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuManage.h"

using engine::Point;

namespace {
constexpr const char* kFont = "Times New Roman";
constexpr int kMaxChoices = 5;
constexpr int kMenuTag = 100;
constexpr int kCellTagBase = 200;

using main_view::localized;

// Gives an empty string while there is no lord data, so the cell and the filter title go blank
// instead of failing.
std::string lordName() {
    CLordDataManage* lord = GeneralDataManage::GetIntance()->GetLordDataManagePointer();
    return lord ? lord->GetPlayerStringProperty(5314) : std::string();
}
} // namespace

BKSSelectLayer* BKSSelectLayer::createLayerWithType(int type) {
    BKSSelectLayer* list = create();
    if (!list) return nullptr;
    list->initData(type);
    list->initView();
    return list;
}

void BKSSelectLayer::initData(int type) {
    m_type = type;
    if (type == kHolderMode) {
        m_count = 2;
        return;
    }
    CLordDataManage* lord = GeneralDataManage::GetIntance()->GetLordDataManagePointer();
    const int level = lord ? IntegerPart(lord->GetPlayerProperty(5301)) : 0;
    // One choice per 20 levels begun: level 0 gives 1, level 45 gives 45 / 20 + 1 = 3, and level
    // 100 would give 6 but is cut to 5. A negative level counts as 0.
    m_count = std::min(std::max(level, 0) / 20 + 1, kMaxChoices);
}

void BKSSelectLayer::initView() {
    setContentSize(engine::Size(kWidth, kHeight));
    ignoreAnchorPointForPosition(false);
    // The middle anchor is what lets openHolderFilter copy a button's position and have the list
    // centred on it.
    setAnchorPoint(Point(0.5f, 0.5f));
    setTouchEnabled(true);
    engine::Sprite* background = engine::Sprite::createWithSpriteFrameName("backbottom.png");
    background->setPosition(kWidth / 2, kHeight / 2 + 48);
    addChild(background);
    if (m_type == kHolderMode)
        initSelectHeroView();
    else
        initSelectLevelView();
}

void BKSSelectLayer::initSelectLevelView() {
    // The second bound keeps the cells inside the list: five cells of 34 fill its height of 170
    // exactly.
    for (int i = 0; i < m_count && i < kMaxChoices; ++i)
        addChild(createLevelCellLayer(i), 1, kCellTagBase + i);
}

void BKSSelectLayer::initSelectHeroView() {
    if (m_count < 1 || m_count > kMaxChoices) return;
    for (int i = 0; i < m_count; ++i)
        addChild(createHeroCellLayer(i), 1, kCellTagBase + i);
}

engine::Node* BKSSelectLayer::createLevelCellLayer(int index) {
    // Index 0 reads "1~20" and index 3 "61~80"; index 4 is open-ended and takes a fixed text
    // instead.
    const std::string title =
        index == 4 ? localized("80级以上") : CheckedFormat("%d~%d", {20 * index + 1, 20 * index + 20});
    CCMenuItemButton* button = CCMenuItemButton::itemFromFrameAndTitle(
        "Rank_lordName.png", "Rank_lordName.png", "Rank_lordName.png", title.c_str(), 14, this,
        engine::menuSelector(&BKSSelectLayer::btnclick), engine::colors::black(), kFont);
    return makeCell(index, button);
}

engine::Node* BKSSelectLayer::createHeroCellLayer(int index) {
    // The order must match the tags applyHolderChoice understands: 0 for the backpack, 1 for the
    // lord.
    const std::string title = index == 0 ? localized("背包") : lordName();
    CCLabelTTFAutoResize* label =
        CCLabelTTFAutoResize::create(title, engine::Size(70, 24), engine::TextAlignment::Center, kFont, 12);
    label->setColor(engine::Color3B(204, 205, 153));
    CCMenuItemButton* button = CCMenuItemButton::itemFromFrameAndTitlePoint(
        "button.png", "button2.png", nullptr, label, this, engine::menuSelector(&BKSSelectLayer::btnclick),
        engine::Color3B(204, 205, 153));
    return makeCell(index, button);
}

engine::Node* BKSSelectLayer::makeCell(int index, CCMenuItemButton* button) {
    engine::Layer* cell = engine::Layer::create();
    cell->setContentSize(engine::Size(kWidth, kCellHeight));
    cell->ignoreAnchorPointForPosition(false);
    cell->setAnchorPoint(Point(0, 1));
    // Cells hang from their top left corner: cell 0 starts at y 170, cell 4 at 34 and so ends at
    // 0.
    cell->setPosition(0, kHeight - kCellHeight * static_cast<float>(index));
    engine::Sprite* line = engine::Sprite::createWithSpriteFrameName("exp_line.png");
    line->setPosition(kWidth / 2, 0);
    line->setScaleX(3);
    cell->addChild(line);
    button->setTag(index);
    button->setPosition(kWidth / 2, kCellHeight / 2);
    CCMenuManage* menu = CCMenuManage::menuWithItems(button, nullptr);
    menu->setPosition(0, 0);
    // The list itself claims every touch, so its menus must be asked before it or no button could
    // be pressed.
    menu->setMenuTouchPri(kMenuPriority, true);
    cell->addChild(menu, 1, kMenuTag);
    return cell;
}

// Walks from cell to menu to button by the tags makeCell and its callers gave them; an index
// without a cell gives null.
CCMenuItemButton* BKSSelectLayer::choiceButton(int index) const {
    engine::Node* cell = getChildByTag(kCellTagBase + index);
    engine::Node* menu = cell ? cell->getChildByTag(kMenuTag) : nullptr;
    return menu ? dynamic_cast<CCMenuItemButton*>(menu->getChildByTag(index)) : nullptr;
}

void BKSSelectLayer::btnclick(engine::Object* sender) {
    playWAV("Sound_Android/resource.ogg");
    // The list may be freed by its removal: keep it until the press is done.
    retain();
    // The callback comes before the removal, so the receiver can read the tag of a button that is
    // still in place.
    if (m_target && m_selector) engine::invokeSelector(m_target, m_selector, sender);
    removeFromParentAndCleanup(true);
    release();
}

engine::Color3B BKSSelectLayer::getnamecolorbyheroid(int id) const {
    // The thousands digit picks the colour: 12345 / 1000 is 12, its last digit 2. Negative ids and
    // other digits take the default.
    switch ((id / 1000) % 10) {
    case 1:
        return engine::Color3B(0, 204, 255);
    case 2:
        return engine::Color3B(255, 0, 255);
    case 3:
        return engine::Color3B(255, 153, 0);
    default:
        return engine::Color3B(0, 255, 51);
    }
}

void BKSSelectLayer::registerWithTouchDispatcher() {
    engine::Director::shared()->getTouchDispatcher()->addTargetedDelegate(this, kTouchPriority, true);
}

bool BKSSelectLayer::ccTouchBegan(engine::Touch* /*touch*/, engine::Event* /*event*/) {
    // Touches outside are claimed too, otherwise ccTouchEnded would not hear of them and could not
    // close the list.
    return true;
}

void BKSSelectLayer::ccTouchEnded(engine::Touch* touch, engine::Event* /*event*/) {
    const Point at = convertTouchToNodeSpace(touch);
    if (!engine::Rect(0, 0, getContentSize().width, getContentSize().height).containsPoint(at))
        removeFromParentAndCleanup(true);
}

bool BKSSelectLayer::applyHolderChoice(int tag, BKScrollLayer* grid, CCLabelTTFAutoResize* title,
                                       engine::Node* button) {
    if (tag != 0 && tag != 1) return false;
    // This only stores the tag; the grid shows the new holder's pieces after its next reload.
    if (grid) grid->setherotag(tag == 0 ? -1 : 1);
    if (title) {
        title->setString(tag == 0 ? localized("背包") : lordName());
        const float width = title->getContentSize().width;
        const float room = button ? button->getContentSize().width : width;
        // A title 120 wide on a button 90 wide is scaled to 0.75, a narrower one stays at 1. The
        // test for zero width avoids a division by zero.
        title->setScale(width > 0 ? std::min(1.0f, room / width) : 1.0f);
    }
    return true;
}

BKSSelectLayer* BKSSelectLayer::openHolderFilter(engine::Node* host, engine::Node* button, engine::Object* target,
                                                 engine::SEL_Menu selector) {
    playWAV("Sound_Android/click.ogg");
    if (!host) return nullptr;
    BKSSelectLayer* list = createLayerWithType(kHolderMode);
    if (!list) return nullptr;
    // The position is copied unconverted, so the button's parent must share the host's coordinates
    // for the list to land on it.
    if (button) list->setPosition(button->getPosition());
    // The target is kept as a plain pointer and must outlive the list.
    list->setbtnselectorandtarget(target, selector);
    host->addChild(list, 10);
    return list;
}
