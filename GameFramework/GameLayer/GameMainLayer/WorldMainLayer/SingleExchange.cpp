/*
 * Draws one selectable piece of equipment and passes its press on to a handler set from outside.
 * The cell does not change its own highlight when pressed: the owner does that through
 * unitbtnselect and unitbtnunselect, which lets it clear the previous choice first.
 */
#include "GameFramework/GameLayer/GameMainLayer/WorldMainLayer/SingleExchange.h"

#include "Engine/Sprite.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineImages.h"
#include "GameFramework/GameLayer/GameMainLayer/AllianceLayer/AllianceScreens.h"
#include "GameFramework/GameLayer/GameMainLayer/WorldMainLayer/RelicListParts.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuItemButton.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuManage.h"

using namespace alliance_screens;

// Use this instead of create() alone: mHighlight is null until initView has run, and the select
// functions use it unchecked.
SingleExchange* SingleExchange::creatWithSuitUnitID(int unitID) {
    SingleExchange* cell = create();
    if (cell) cell->initView(unitID);
    return cell;
}

void SingleExchange::initView(int unitID) {
    mUnitID = unitID;
    setContentSize(engine::Size(50, 50));
    const engine::Point centre(25, 25);
    engine::Sprite* quality = frameSprite(GetGoodsBGImg(unitID));
    quality->setPosition(centre);
    addChild(quality);
    mHighlight = frameSprite("emperorLightFrame.png");
    mHighlight->setPosition(centre);
    mHighlight->setScale(1.3f);
    mHighlight->setVisible(false);
    addChild(mHighlight, 1);
    CCMenuManage* menu = relic_lists::addMenu(this, kMenuPriority, true, 2);
    const std::string picture = GetGoodsImg(unitID);
    mButton = CCMenuItemButton::itemFromFrameAndTitle(picture.c_str(), picture.c_str(), nullptr, "", 10, this,
                                                      engine::menuSelector(&SingleExchange::unitbtnclick),
                                                      engine::Color3B(255, 255, 255), kFont);
    mButton->setAnchorPoint(engine::Point(0.5f, 0.5f));
    mButton->setPosition(centre);
    // The handler receives the button, not the cell, and can read the equipment id from this tag.
    mButton->setTag(unitID);
    menu->addChild(mButton);
}

// Without both a target and a method the press does nothing, so a cell may be shown before its
// handler is set.
void SingleExchange::unitbtnclick(engine::Object* sender) {
    if (mTarget && mMethod) engine::invokeSelector(mTarget, mMethod, sender);
}

void SingleExchange::unitbtnselect() {
    mHighlight->setVisible(true);
}

void SingleExchange::unitbtnunselect() {
    mHighlight->setVisible(false);
}
