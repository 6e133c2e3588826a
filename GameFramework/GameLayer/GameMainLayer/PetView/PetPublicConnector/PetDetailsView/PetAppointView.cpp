/*
 * Builds a popup with two choices and sends the chosen one for the beast whose key initData
 * stored. The choice has no variable of its own: it is whichever highlight in m_lights is visible,
 * written by positionButtonPressed and read by pressBTNOK. The index 0 or 1 ties together a row of
 * kPositions, a button's tag and its highlight. OK and close both end in pressBTNClose, which
 * starts the exit animation with removeView as its callback. The key is first read on OK, so
 * initData may follow init but must come before the player can confirm.
 */
#include "GameFramework/GameLayer/GameMainLayer/PetView/PetPublicConnector/PetDetailsView/PetAppointView.h"

#include "Engine/Director.h"
#include "Engine/Log.h"
#include "Engine/Selector.h"
#include "Engine/Sprite.h"
#include "Engine/TouchDispatcher.h"
#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/GeneralClass/CCLocalizedString.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefine.h"
#include "GameFramework/GameClass/Modules/Pet/CPetData.h"
#include "GameFramework/GameClass/Modules/Pet/CPetManager.h"
#include "GameFramework/GameClass/Modules/Pet/PetNetModule.h"
#include "GameFramework/GameLayer/GeneralLayer/CCLabelTTFAutoResize.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuItemButton.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuManage.h"

namespace {
constexpr const char* kFont = "Times New Roman";
constexpr const char* kClick = "Sound_Android/click.ogg";
const engine::Color3B kTextColour(204, 205, 153);
const engine::Color3B kBlack(0, 0, 0);

// Row 0 must stay the war position and row 1 the guard position: pressBTNOK sends war for
// highlight 0 and guard otherwise, so swapped rows would show one position and send the other.
// Name and description are lookup keys for the localized text.
const struct {
    const char* name;
    const char* description;
    const char* icon;
} kPositions[2] = {
    {"战争圣兽", "对出征部队有属性加成", "petWar.png"},
    {"守护圣兽", "对驻守部队有属性加成", "petGuard.png"},
};

// The Chinese text itself is the lookup key, so editing a literal here also changes which entry is
// found.
const char* localized(const char* key) {
    return CCLocalizedString::SharedIntance()->GetCCLocalizedString(key, "");
}
} // namespace

PetAppointView::~PetAppointView() = default;

bool PetAppointView::init() {
    if (!engine::Layer::init()) return false;
    const engine::Size win = engine::Director::shared()->getWinSize();
    ignoreAnchorPointForPosition(false);
    setAnchorPoint(engine::Point(0.5f, 0.5f));
    setContentSize(engine::Size(480, 320));
    setTouchEnabled(true);
    setPosition(engine::Point(win.width / 2, win.height / 2));
    initView();
    return true;
}

void PetAppointView::initView() {
    const float w = 480, h = 320;
    m_background = engine::Sprite::createWithSpriteFrameName("g_popupv.png");
    m_background->setPosition(engine::Point(w / 2, 160));
    addChild(m_background);
    const engine::Size back = m_background->getContentSize();
    // The edges of the centred background, from which the close and OK buttons hang: a 200 high
    // image gives 260 and 60, so close sits at 240 and OK at 85.
    const float top = 160 + back.height / 2;
    const float bottom = 160 - back.height / 2;

    m_title = CCLabelTTFAutoResize::create(localized("任命职位"), engine::Size(80, 20), engine::TextAlignment::Center,
                                           kFont, 14);
    m_title->setColor(kTextColour);
    m_title->setPosition(engine::Point(w / 2 - 3, h - 90));
    addChild(m_title, 1);

    m_close = CCMenuItemButton::itemFromFrame("close.png", "close2.png", nullptr, this,
                                              engine::menuSelector(&PetAppointView::pressBTNClose));
    m_close->setPosition(engine::Point(w / 2 + 130, top - 20));
    m_ok = CCMenuItemButton::itemFromFrameAndTitle("button.png", "button2.png", "button_gray.png", localized("确定"), 12,
                                                   this, engine::menuSelector(&PetAppointView::pressBTNOK), kTextColour,
                                                   kFont);
    m_ok->setPosition(engine::Point(w / 2, bottom + 25));

    for (int i = 0; i < 2; ++i) {
        // The columns lie 73 either side of the middle, at 167 and 313; the descriptions further
        // down use 180 and 300.
        const float x = w / 2 - 73 + 146.0f * i;
        m_names[i] = CCLabelTTFAutoResize::create(localized(kPositions[i].name), engine::Size(65, 25),
                                                  engine::TextAlignment::Center, kFont, 14);
        m_names[i]->setColor(kBlack);
        m_names[i]->setPosition(engine::Point(x, h - 115));
        addChild(m_names[i], 1);
        m_lights[i] = engine::Sprite::createWithSpriteFrameName("petLight.png");
        m_lights[i]->setPosition(engine::Point(x, 167));
        addChild(m_lights[i]);
        m_positions[i] = CCMenuItemButton::itemFromFrame("eq_color_8.png", nullptr, nullptr, this,
                                                         engine::menuSelector(&PetAppointView::positionButtonPressed));
        // The tag is all that positionButtonPressed has to tell the two buttons apart.
        m_positions[i]->setTag(i);
        m_positions[i]->setPosition(engine::Point(x, h - 155));
        const engine::Size light = m_lights[i]->getContentSize();
        const engine::Size button = m_positions[i]->getContentSize();
        // Scales the button to 80 % of its highlight, so that the light shows as a rim: a light 80
        // wide over a button 64 wide gives 0.8 × 80 / 64 = 1. An empty size would divide by zero
        // and keeps scale 1.
        if (button.width > 0 && button.height > 0) {
            m_positions[i]->setScaleX(0.8f * light.width / button.width);
            m_positions[i]->setScaleY(0.8f * light.height / button.height);
        }
        engine::Sprite* icon = engine::Sprite::createWithSpriteFrameName(kPositions[i].icon);
        icon->setScale(0.8f);
        // Placed in the button's unscaled coordinates; as its child, the icon takes on the
        // button's scale on top of its own 0.8.
        icon->setPosition(engine::Point(button.width / 2 + 0.8f, button.height / 2 + 3));
        m_positions[i]->addChild(icon);
        m_descriptions[i] = CCLabelTTFAutoResize::create(localized(kPositions[i].description), engine::Size(130, 15),
                                                         engine::TextAlignment::Center, kFont, 11);
        m_descriptions[i]->setColor(kBlack);
        m_descriptions[i]->setPosition(engine::Point(w / 2 - 60 + 120.0f * i, h - 195));
        addChild(m_descriptions[i], 1);
    }
    CCMenuManage* menu = CCMenuManage::menuWithItems(m_close, m_ok, m_positions[0], m_positions[1], nullptr);
    // Served before the popup's own swallowing handler.
    menu->setMenuTouchPri(kTouchPriority - 1, true);
    // At the origin, so the buttons' positions are coordinates of the popup itself.
    menu->setPosition(engine::Point(0, 0));
    addChild(menu, 1);
    // Preselects war through the ordinary handler, so one highlight is hidden before the popup is
    // seen; the click sound plays here too.
    positionButtonPressed(m_positions[0]);
}

// Moves the highlight to the pressed button, which leaves exactly one visible. Anything that is
// not a node counts as tag -1, and a tag other than 0 or 1 leaves the choice as it was.
void PetAppointView::positionButtonPressed(engine::Object* button) {
    playWAV(kClick);
    auto* node = dynamic_cast<engine::Node*>(button);
    const int tag = node ? node->getTag() : -1;
    if (tag != 0 && tag != 1) return;
    m_lights[0]->setVisible(tag == 0);
    m_lights[1]->setVisible(tag == 1);
}

void PetAppointView::pressBTNOK(engine::Object*) {
    // The visible highlight is the stored choice; everything but highlight 0 means guard.
    const PetPosionType position = m_lights[0]->isVisible() ? PetPosionType_War : PetPosionType_Guard;
    CPetManager* manager = GeneralDataManage::GetIntance()->GetPetManage();
    // The beast may have left the player's list while the popup was open, so it is looked up again
    // just before sending.
    if (manager && manager->GetPet(m_key))
        PetNetModule::GetsharedInstance()->CTS_AppointPet(m_key, position);
    else
        engine::log("PetAppointView::pressBTNOK: beast %d/%d is gone, nothing sent", m_key.GetOid(), m_key.GetPid());
    // Closes whether or not something was sent, without waiting for an answer. The click sound for
    // OK comes from there as well.
    pressBTNClose();
}

// Removes nothing itself: removeView is handed on as the callback of the exit animation.
void PetAppointView::pressBTNClose(engine::Object*) {
    playWAV(kClick);
    LayerExitAnimation(this, engine::callfuncSelector(&PetAppointView::removeView));
}

void PetAppointView::removeView() {
    // Taken off the dispatcher first, because the removal below may destroy the layer; nothing may
    // use it after that.
    engine::Director::shared()->getTouchDispatcher()->removeDelegate(this);
    removeFromParentAndCleanup(true);
}

void PetAppointView::registerWithTouchDispatcher() {
    // Lower numbers are served first, so the menu at -129 gets a touch before this handler. What
    // the menu leaves is claimed by ccTouchBegan and, with swallowing on, goes no further.
    engine::Director::shared()->getTouchDispatcher()->addTargetedDelegate(this, kTouchPriority, true);
}
