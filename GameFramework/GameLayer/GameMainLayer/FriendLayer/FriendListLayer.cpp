/*
 * Slides a panel holding a friend list in and out, and hands the chosen friend's id to the owner.
 * m_isShow changes only when a slide has ended, so it describes the resting state and not the
 * movement. Both appear and disappear test it first, which makes a call that asks for the present
 * state do nothing.
 */
#include "GameFramework/GameLayer/GameMainLayer/FriendLayer/FriendListLayer.h"

#include "Engine/ActionInstant.h"
#include "Engine/ActionInterval.h"
#include "Engine/Director.h"
#include "Engine/Touch.h"
#include "Engine/TouchDispatcher.h"
#include "GameFramework/GameLayer/GameMainLayer/FriendLayer/PlayerListLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/DecoratedBox.h"

using engine::Point;

void FriendListLayer::setDelegate(engine::Object* target, engine::SEL_Menu selector) {
    m_target = target;
    m_selector = selector;
    if (!m_playerListLayer) build();
}

void FriendListLayer::build() {
    setTouchEnabled(true);
    DecoratedBox* back =
        DecoratedBox::newDecoratedBoxWithFile("Image_General/stretchImage/clarityFrameBig.png", 486, 120);
    if (back) {
        back->setPosition(Point(240, 55));
        addChild(back);
    }
    m_playerListLayer = PlayerListLayer::create();
    // The size goes in before the page label and the page buttons, which place themselves from it:
    // with width 374 both the label and the page-down button land at x 391. The list type has to
    // be set before addScrollLayer, which picks its source by it.
    m_playerListLayer->setConentSize(engine::Size(374, 100));
    m_playerListLayer->setPlayerType(SinglePlayerLayer::PICK_FRIEND);
    m_playerListLayer->setNumAPageAndLineCount(5, 1);
    m_playerListLayer->showPageInRight();
    m_playerListLayer->showBtnUpDownPage();
    m_playerListLayer->setDelegate(m_target, m_selector);
    m_playerListLayer->setPosition(Point(59, 0));
    m_playerListLayer->setPLAYER_LIST_TYPE(PlayerListLayer::FRIEND);
    m_playerListLayer->addScrollLayer();
    addChild(m_playerListLayer);
    setPosition(Point(0, kHiddenY));
    m_isShow = false;
}

void FriendListLayer::appear() {
    if (m_isShow) return;
    setVisible(true);
    // A second call during the slide in restarts the slide from the present position, since
    // m_isShow is still false.
    stopAllActions();
    runAction(engine::Sequence::create(engine::MoveTo::create(kSlideTime, Point(0, 0)),
                                       engine::CallFunc::create(this, engine::callfuncSelector(&FriendListLayer::appeared)),
                                       nullptr));
}

void FriendListLayer::appeared() {
    m_isShow = true;
}

void FriendListLayer::disappear() {
    if (!m_isShow) return;
    stopAllActions();
    runAction(engine::Sequence::create(
        engine::MoveTo::create(kSlideTime, Point(0, kHiddenY)),
        engine::CallFunc::create(this, engine::callfuncSelector(&FriendListLayer::disappeared)), nullptr));
}

void FriendListLayer::disappeared() {
    m_isShow = false;
    setVisible(false);
}

int FriendListLayer::getCurFriendID() const {
    SinglePlayerLayer* tile = m_playerListLayer ? m_playerListLayer->getSelectedPlayer() : nullptr;
    return tile ? tile->getPlayerID() : 0;
}

bool FriendListLayer::ccTouchBegan(engine::Touch* touch, engine::Event*) {
    if (!touch) return false;
    // The test is in the panel's own space, so it moves with the panel. At rest at (0, 0), a touch
    // at height 150 is claimed and one at 80 is left to the list.
    return convertToNodeSpace(touch->getLocation()).y > kPanelTop;
}

void FriendListLayer::ccTouchMoved(engine::Touch*, engine::Event*) {}

void FriendListLayer::ccTouchEnded(engine::Touch*, engine::Event*) {
    disappear();
}

void FriendListLayer::ccTouchCancelled(engine::Touch*, engine::Event*) {}

void FriendListLayer::registerWithTouchDispatcher() {
    // Without swallowing, a claimed touch still goes on to the nodes behind.
    engine::Director::shared()->getTouchDispatcher()->addTargetedDelegate(this, -128, false);
}
