/*
 * Builds the common pieces of the relic tabs and carries out the jump to a map cell. The layout
 * helpers attach what they create to the given parent and return the raw pointer for further
 * set-up, while titledButton leaves adding its button to the caller. A list made by addList
 * reports to its delegate, which can pass the offset to followOffset to switch the arrows.
 */
#include "GameFramework/GameLayer/GameMainLayer/WorldMainLayer/RelicListParts.h"

#include "Engine/ScrollView.h"
#include "Engine/Director.h"
#include "Engine/Layer.h"
#include "Engine/Log.h"
#include "Engine/NotificationCenter.h"
#include "Engine/Sprite.h"
#include "GameFramework/GameClass/GamePlayer/ModuleManager.h"
#include "GameFramework/GameClass/Modules/WorldMap/CWorldMapModule.h"
#include "GameFramework/GameLayer/GameMainLayer/AllianceLayer/AllianceScreens.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuItemButton.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuManage.h"

namespace relic_lists {

namespace {

// The anchor counts for the position only once ignoring it is switched off; with that and the
// anchor in the middle, the given point is the layer's centre.
void centreAt(engine::Layer* layer, const engine::Size& size, const engine::Point& at) {
    layer->setContentSize(size);
    layer->ignoreAnchorPointForPosition(false);
    layer->setAnchorPoint(engine::Point(0.5f, 0.5f));
    layer->setPosition(at);
}

} // namespace

void centreWindow(engine::Layer* window) {
    const engine::Size win = engine::Director::shared()->getWinSize();
    centreAt(window, engine::Size(480, 320), engine::Point(win.width / 2, win.height / 2));
    window->setTouchEnabled(true);
}

void sizeAsTab(engine::Layer* tab) {
    centreAt(tab, engine::Size(450, 210), engine::Point(225, 105));
}

// Tab and content have the same size, and the content's centre (225, 105) is the middle of the
// tab, so both share one coordinate system. The caller fills the returned content layer.
engine::Layer* setUpTabWithContent(engine::Layer* tab) {
    sizeAsTab(tab);
    engine::Layer* content = engine::Layer::create();
    sizeAsTab(content);
    tab->addChild(content);
    return content;
}

CCMenuManage* addMenu(engine::Node* parent, int priority, bool swallow, int z) {
    CCMenuManage* menu = CCMenuManage::create();
    menu->setPosition(engine::Point(0, 0));
    menu->setMenuTouchPri(priority, swallow);
    parent->addChild(menu, z);
    return menu;
}

// Rows hang down from the top of the list. With a list height of 175 and rows of 35, index 0 has
// its top edge at 175 and index 4 at 35, which ends it exactly at 0; a list lower than its rows
// would push the last ones below 0.
void placeRow(engine::Node* list, engine::Node* row, float listHeight, int index, float rowHeight) {
    row->ignoreAnchorPointForPosition(false);
    row->setAnchorPoint(engine::Point(0, 1));
    row->setPosition(engine::Point(0, listHeight - rowHeight * static_cast<float>(index)));
    list->addChild(row);
}

engine::ScrollView* addList(engine::Node* parent, engine::Node* container, const engine::Size& view,
                            const engine::Point& at, engine::ScrollViewDelegate* delegate) {
    engine::ScrollView* list = engine::ScrollView::create(view, container);
    list->setDirection(engine::ScrollDirection::Vertical);
    list->setClippingToBounds(true);
    list->setBounceable(true);
    list->setTouchPriority(kListPriority);
    list->setDelegate(delegate);
    list->setPosition(at);
    parent->addChild(list);
    return list;
}

engine::Sprite* addArrow(engine::Node* parent, const char* frame, const engine::Point& at, bool visible) {
    engine::Sprite* arrow = alliance_screens::frameSprite(frame);
    arrow->setPosition(at);
    arrow->setVisible(visible);
    parent->addChild(arrow, 1);
    return arrow;
}

// Seven rows of 35 in a window of 175 overflow by 70: offset -70 shows the down arrow, -35 both
// and 0 the up arrow. The tests are not exclusive and the last match wins, so with an overflow of
// 0 and y = 0 the down arrow remains.
void followOffset(float y, float overflow, engine::Sprite* up, engine::Sprite* down) {
    // A list may have no arrows; then there is nothing to switch.
    if (!up || !down) return;
    if (y < 0 && y > -overflow) {
        up->setVisible(true);
        down->setVisible(true);
    }
    if (y >= 0) {
        up->setVisible(true);
        down->setVisible(false);
    }
    if (y <= -overflow) {
        up->setVisible(false);
        down->setVisible(true);
    }
}

engine::Sprite* addSeparator(engine::Node* parent, const engine::Point& at, float stretch) {
    engine::Sprite* line = alliance_screens::frameSprite("exp_line.png");
    line->setAnchorPoint(engine::Point(0.5f, 0));
    line->setPosition(at);
    line->setScaleX(stretch);
    parent->addChild(line);
    return line;
}

CCMenuItemButton* titledButton(const char* key, const char* normal, const char* pressed, const char* disabled,
                               float fontSize, engine::Object* target, engine::SEL_Menu selector) {
    return CCMenuItemButton::itemFromFrameAndTitle(normal, pressed, disabled, alliance_screens::localized(key),
                                                   fontSize, target, selector, alliance_screens::kTextColour,
                                                   alliance_screens::kFont);
}

// Limits the coordinates first, so that the log, the camera and the cell lookup all use the same
// cell: (305, 12) becomes (299, 12).
void jumpToCell(int x, int y, bool fromBar) {
    constexpr int kLastCell = 299;
    x = x > kLastCell ? kLastCell : x;
    y = y > kLastCell ? kLastCell : y;
    if (fromBar)
        alliance_screens::playClick();
    else
        engine::log("=======x=%d,y=%d", x, y);
    CWorldMapModule* world = ModuleManager::GetInstance()->GetWorldModule();
    // Without a world module the camera and the cell display are skipped, yet the close
    // notification is still posted.
    if (world) world->TransCameraToPlayer(x, y);
    // This post and the one at the end exclude each other, so a call posts the notification
    // exactly once.
    if (fromBar) engine::NotificationCenter::shared()->postNotification("CLOSE_SATINT_RELICE_VIEW");
    if (world) world->ShowGridPlayerInfo(world->GetGridPlayerID(x, y), x, y);
    if (!fromBar) engine::NotificationCenter::shared()->postNotification("CLOSE_SATINT_RELICE_VIEW");
}

} // namespace relic_lists
