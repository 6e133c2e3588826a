/*
 * Moves a list popup in and out of the window with timed actions, and builds the table and the
 * close button for the popups derived from it. The button leads to disappear, which slides the
 * popup out and then hands it to the layer manager through pressBTNClose. appear only moves the
 * popup to the centre from wherever it stands, so a popup that should drop in has to be put at
 * abovePosition first.
 */
#include "GameFramework/GameLayer/LoginLayer/LoginListPopup.h"

#include "Engine/ActionInstant.h"
#include "Engine/ActionInterval.h"
#include "Engine/Director.h"
#include "Engine/TableView.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefine.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuItemButton.h"
#include "GameFramework/GameLayer/GeneralLayer/GeneralLayerManager.h"

void LoginListPopup::appear() {
    const engine::Size win = engine::Director::shared()->getWinSize();
    runAction(engine::MoveTo::create(kSlideDuration, engine::Point(win.width / 2, win.height / 2)));
}

void LoginListPopup::disappear(engine::Object* /*sender*/) {
    playWAV("Sound_Android/click.ogg");
    // The close is the second step of the sequence, so the popup stays in the scene until the
    // slide has ended.
    runAction(engine::Sequence::create(
        engine::MoveTo::create(kSlideDuration, abovePosition()),
        engine::CallFunc::create(this, engine::callfuncSelector(&LoginListPopup::pressBTNClose)), nullptr));
}

void LoginListPopup::pressBTNClose() {
    GeneralLayerManager::getInstance()->closeLayer(this, true);
}

engine::Point LoginListPopup::abovePosition() {
    const engine::Size win = engine::Director::shared()->getWinSize();
    // In a 480 × 320 window this is (240, 480), 160 points above the top edge.
    return engine::Point(win.width / 2, win.height * 1.5f);
}

engine::TableView* LoginListPopup::addTable(const engine::Size& view, const engine::Point& at) {
    engine::TableView* table = engine::TableView::create(this, view);
    table->setDirection(engine::ScrollDirection::Vertical);
    table->setVerticalFillOrder(engine::TableViewFillOrder::TopDown);
    table->setPosition(at);
    table->setTouchPriority(-129);
    table->setDelegate(this);
    addChild(table);
    return table;
}

CCMenuItemButton* LoginListPopup::closeButton(const engine::Point& at) {
    CCMenuItemButton* close = CCMenuItemButton::itemFromFrame(
        "close.png", "close2.png", nullptr, this, engine::menuSelector<LoginListPopup>(&LoginListPopup::disappear));
    close->setAnchorPoint(engine::Point(0, 1));
    close->setPosition(at);
    return close;
}
