/*
 * Builds the window's frame and tab buttons and keeps the view of one tab at a time in a content
 * layer. A press passes from tabButtonCallBack, which updates the buttons, to switchToTabByIndex,
 * which empties the content layer and calls the function that creates the new view. The button's
 * tag is the index that joins these steps. Closing takes two steps as well: removeView starts the
 * exit animation, and closeButtonCallBack takes the window out of its parent.
 */
#include "GameFramework/GameLayer/GameMainLayer/WorldMainLayer/SaintreliceView.h"

#include "Engine/Array.h"
#include "Engine/Director.h"
#include "Engine/NotificationCenter.h"
#include "Engine/Sprite.h"
#include "Engine/TouchDispatcher.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefine.h"
#include "GameFramework/GameLayer/GameMainLayer/AllianceLayer/AllianceScreens.h"
#include "GameFramework/GameLayer/GameMainLayer/WorldMainLayer/LogScrollView.h"
#include "GameFramework/GameLayer/GameMainLayer/WorldMainLayer/RelicListParts.h"
#include "GameFramework/GameLayer/GameMainLayer/WorldMainLayer/RuinMesListView.h"
#include "GameFramework/GameLayer/GameMainLayer/WorldMainLayer/SaintScrollView.h"
#include "GameFramework/GameLayer/GeneralLayer/CBackImageLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/CCLabelTTFAutoResize.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuItemButton.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuManage.h"

using namespace alliance_screens;

namespace {

const engine::Color3B kTabColour(122, 94, 48);
const engine::Color3B kSelectedTabColour(197, 197, 146);
const char* const kTabKeys[SaintreliceView::kTabs] = {"遗迹信息", "圣物兑换", "圣物日志"};

} // namespace

// A window whose init fails is deleted directly, since it has not yet been given to the
// autorelease pool. initView runs once, after init has succeeded; a second call would add another
// set of buttons and another content layer over the first.
SaintreliceView* SaintreliceView::create() {
    SaintreliceView* window = new SaintreliceView();
    if (!window->init()) {
        delete window;
        return nullptr;
    }
    window->autorelease();
    window->initView();
    return window;
}

void SaintreliceView::initView() {
    relic_lists::centreWindow(this);
    // The titles have to be filled before the tab loop below, which builds its labels from them.
    for (int i = 0; i < kTabs; ++i)
        mTitles[i] = localized(kTabKeys[i]);

    addChild(CBackImageLayer::create(), 0);
    engine::Sprite* frame = frameSprite("backbottom.png");
    frame->setPosition(engine::Point(241, 115));
    frame->setScaleX(1.01f);
    frame->setScaleY(1.36f);
    addChild(frame);
    CCLabelTTFAutoResize* title = CCLabelTTFAutoResize::create(localized("圣者遗物"), engine::Size(100, 20),
                                                               engine::TextAlignment::Center, kFont, 14);
    title->setColor(kTextColour);
    title->setPosition(engine::Point(235, 266));
    addChild(title, 1);

    CCMenuManage* menu = relic_lists::addMenu(this, kMenuPriority, true, 2);
    CCMenuItemButton* close = CCMenuItemButton::itemFromFrame("close.png", "close2.png", nullptr, this,
                                                              engine::menuSelector(&SaintreliceView::removeView));
    close->setPosition(engine::Point(466, 264));
    menu->addChild(close);
    for (int i = 0; i < kTabs; ++i) {
        CCLabelTTFAutoResize* tabTitle = CCLabelTTFAutoResize::create(mTitles[i], engine::Size(65, 14),
                                                                      engine::TextAlignment::Center, kFont, 12, true);
        CCMenuItemButton* tab = CCMenuItemButton::itemFromFrameAndTitlePoint(
            "shop_inside_2.png", "shop_inside_1.png", "shop_inside_1.png", tabTitle, this,
            engine::menuSelector(&SaintreliceView::tabButtonCallBack), kTabColour);
        tab->setLabelColor(kTabColour, kSelectedTabColour);
        // The tag has to agree with the cases in switchToTabByIndex, and kTabKeys has to follow
        // the same order. The buttons stand 80 apart, at x 71, 151 and 231.
        tab->setTag(i);
        tab->setPosition(engine::Point(71 + 80.0f * i, 230));
        menu->addChild(tab);
        mTabs[i] = tab;
    }

    // Anchored at the middle of its lower edge and placed at (240, 8), the layer spans x 15 to 465
    // and y 8 to 218, which keeps it below the centres of the tab buttons at y 230.
    mContent = engine::Layer::create();
    mContent->setContentSize(engine::Size(450, 210));
    mContent->ignoreAnchorPointForPosition(false);
    mContent->setAnchorPoint(engine::Point(0.5f, 0));
    mContent->setPosition(engine::Point(240, 8));
    addChild(mContent, 3);

    // This has to stay last: the handler goes through all of mTabs without a null check, and
    // without mContent no view would be created. As it is the ordinary press handler, opening the
    // window also plays the click.
    tabButtonCallBack(mTabs[0]);
}

void SaintreliceView::onEnter() {
    engine::Layer::onEnter();
    LayerEnterAnimation(this);
    // The notification calls the same function as the close button, so it too plays the click and
    // the exit animation.
    engine::NotificationCenter::shared()->addObserver(this, engine::callfuncOSelector(&SaintreliceView::removeView),
                                                      "CLOSE_SATINT_RELICE_VIEW", nullptr);
}

void SaintreliceView::onExit() {
    engine::NotificationCenter::shared()->removeAllObservers(this);
    engine::Layer::onExit();
}

void SaintreliceView::registerWithTouchDispatcher() {
    engine::Director::shared()->getTouchDispatcher()->addTargetedDelegate(this, kTouchPriority, true);
}

// All tabs are reset first and the pressed one is marked afterwards, so no more than one stays
// selected. Disabling it keeps a second press on the current tab from discarding and rebuilding
// its view. A sender that is not a CCMenuItemButton, null included, leaves every tab enabled and
// the content as it was.
void SaintreliceView::tabButtonCallBack(engine::Object* sender) {
    playClick();
    auto* pressed = dynamic_cast<CCMenuItemButton*>(sender);
    for (CCMenuItemButton* tab : mTabs) {
        tab->unselected();
        tab->setEnabled(true);
    }
    if (!pressed) return;
    pressed->selected();
    pressed->setEnabled(false);
    switchToTabByIndex(pressed->getTag());
}

void SaintreliceView::switchToTabByIndex(int index) {
    if (!mContent) return;
    // The old view leaves the stage here, so its onExit runs before the next view is created;
    // SaintScrollView drops its observer there. An index outside 0 to 2 therefore leaves the
    // content layer empty.
    mContent->removeAllChildrenWithCleanup(true);
    switch (index) {
    case 0:
        gotoSaintInfoView();
        break;
    case 1:
        gotoSaintScrollView();
        break;
    case 2:
        gotoSaintLogView();
        break;
    default:
        break;
    }
}

// If the view cannot be created, the content layer stays empty while the tab remains selected; the
// two functions below behave alike.
void SaintreliceView::gotoSaintInfoView() {
    if (RuinMesListView* view = RuinMesListView::create()) mContent->addChild(view);
}

void SaintreliceView::gotoSaintScrollView() {
    if (SaintScrollView* view = SaintScrollView::create()) mContent->addChild(view);
}

void SaintreliceView::gotoSaintLogView() {
    if (LogScrollView* view = LogScrollView::create()) mContent->addChild(view);
}

// Relies on the content layer holding no more than the current tab's view, so child 0 is that
// view. Anything else added to mContent could be returned in its place.
engine::Node* SaintreliceView::getTabView() const {
    engine::Array* children = mContent ? mContent->getChildren() : nullptr;
    return children && children->count() > 0 ? dynamic_cast<engine::Node*>(children->objectAtIndex(0)) : nullptr;
}

// The window is still in the scene while it slides out; closeButtonCallBack is handed to the
// animation to do the removal.
void SaintreliceView::removeView(engine::Object*) {
    playClick();
    LayerExitAnimation(this, engine::callfuncSelector(&SaintreliceView::closeButtonCallBack));
}

// This gives up the parent's hold on the window, so nothing that uses its members should be added
// after the call.
void SaintreliceView::closeButtonCallBack() {
    removeFromParentAndCleanup(true);
}
