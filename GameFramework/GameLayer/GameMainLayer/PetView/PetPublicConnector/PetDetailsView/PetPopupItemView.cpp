/*
 * Builds a hidden five-line box, fills it from the local pet configuration and the data of one
 * beast, and leaves the screen by timer or touch. setPetData only stores the key, and setItemID
 * reads it while writing the lines, so the beast has to be set first for its level and worn count
 * to show. showAlertView then turns on touches and starts the timer; both ways out end in
 * dismissAlertView, which acts only while m_shown is set.
 */
#include "GameFramework/GameLayer/GameMainLayer/PetView/PetPublicConnector/PetDetailsView/PetPopupItemView.h"

#include "Engine/ActionInstant.h"
#include "Engine/ActionInterval.h"
#include "Engine/Director.h"
#include "Engine/Selector.h"
#include "Engine/TouchDispatcher.h"
#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/DataManage/LocalDataManage.h"
#include "GameFramework/GameClass/GeneralClass/CCLocalizedString.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineFormat.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineImages.h"
#include "GameFramework/GameClass/Modules/Pet/CPetData.h"
#include "GameFramework/GameClass/Modules/Pet/CPetManager.h"
#include "GameFramework/GameClass/Modules/Pet/LocalPetDataManage.h"
#include "GameFramework/GameClass/Modules/Pet/Local_PetEquipSuit.h"
#include "GameFramework/GameLayer/GeneralLayer/CCLabelTTFAutoResize.h"
#include "GameFramework/GameLayer/GeneralLayer/DecoratedBox.h"

namespace {
constexpr const char* kFont = "Times New Roman";
const engine::Color3B kWhite(255, 255, 255);
const engine::Color3B kGreen(0, 255, 0);
const engine::Color3B kRed(255, 0, 0);

const char* nameOf(int id) {
    const char* name = LocalDataManage::GetIntance()->GetPetName(id);
    return name ? name : "";
}
} // namespace

bool PetPopupItemView::init() {
    if (!engine::Layer::init()) return false;
    const engine::Size win = engine::Director::shared()->getWinSize();
    // A layer ignores its anchor by default; with that off, a position means the centre of the 480
    // by 320 content. The 170 by 100 art sits in the lower left corner of that content, so a
    // location of (300, 200) puts the corner of the art at (60, 40).
    ignoreAnchorPointForPosition(false);
    setAnchorPoint(engine::Point(0.5f, 0.5f));
    setContentSize(engine::Size(480, 320));
    setPosition(engine::Point(win.width / 2, win.height / 2));
    setVisible(false);
    initView();
    return true;
}

void PetPopupItemView::initView() {
    if (DecoratedBox* box = DecoratedBox::newDecoratedBoxWithFile("Image_General/stretchImage/g_notice.png", 170, 100)) {
        box->setAnchorPoint(engine::Point(0, 0));
        box->setPosition(engine::Point(0, 0));
        addChild(box);
    }
    // Listed from top to bottom. The white of the first two lines is a starting colour: setItemID
    // recolours both.
    const struct {
        float height, size, y;
        engine::Color3B colour;
    } lines[kLines] = {
        {25, 13, 90, kWhite}, {20, 12, 70, kWhite}, {20, 12, 50, kWhite}, {20, 12, 30, kGreen}, {20, 12, 10, kGreen},
    };
    for (int i = 0; i < kLines; ++i) {
        m_lines[i] = CCLabelTTFAutoResize::create("", engine::Size(130, lines[i].height), engine::TextAlignment::Left,
                                                  kFont, lines[i].size);
        m_lines[i]->setColor(lines[i].colour);
        m_lines[i]->setAnchorPoint(engine::Point(0, 0.5f));
        m_lines[i]->setPosition(engine::Point(10, lines[i].y));
        addChild(m_lines[i], 1);
    }
}

void PetPopupItemView::setPetData(ObjectID key) {
    m_petKey = key;
    m_petSet = true;
}

void PetPopupItemView::setItemID(ObjectID soul) {
    m_soul = soul;
    // The id alone describes the soul, its Oid being the kind and its Pid the level, so no storage
    // lookup is needed.
    const int kind = soul.GetOid();
    const int level = soul.GetPid();
    const LocalPetDataManage* config = LocalDataManage::GetIntance()->GetLocalPetDataManage();
    CPetManager* manager = GeneralDataManage::GetIntance()->GetPetManage();
    const CPetData* pet = m_petSet && manager ? manager->GetPet(m_petKey) : nullptr;

    m_lines[0]->setColor(GetPetEquipColor(kind));
    m_lines[0]->setString(CheckedFormat("Lv.%d %s", {level, nameOf(kind)}));

    const int needed = config ? config->GetPetNeedLevelToAddEquip(level) : 1;
    const char* need = CCLocalizedString::SharedIntance()->GetCCLocalizedString("需求:", "");
    m_lines[1]->setString(CheckedFormat("%s Lv.%d", {need, needed}));
    // With a needed level of 30, a beast whose 5501 is 25 gives red and one at 30 gives white;
    // without a beast the line stays white.
    m_lines[1]->setColor(pet && pet->propertyOf(5501) < needed ? kRed : kWhite);

    // GetPetEquipAddValue fills this in, so the name can be looked up only after the call; without
    // a configuration it stays 0.
    int attribute = 0;
    const int value = config ? config->GetPetEquipAddValue(kind, level, attribute) : 0;
    m_lines[2]->setString(CheckedFormat("%s+%d", {nameOf(attribute), value}));

    Local_PetEquipSuit suit;
    const bool hasSuit = config && config->GetPetEquipSuitInfo(kind, suit);
    // Stays 0 without a beast, without a tally entry for the kind, or with a null entry. Two worn
    // souls of a suit of four end in "(2/4)".
    int worn = 0;
    if (pet) {
        const auto& tally = pet->GetPetEquipSuitList();
        auto found = tally.find(kind);
        if (found != tally.end() && found->second) worn = found->second->count;
    }
    m_lines[3]->setString(CheckedFormat("%s(%d/%d)", {hasSuit ? nameOf(suit.EquipExtraID) : "", worn, suit.Pcount}));
    m_lines[4]->setString(CheckedFormat("%s+%d", {hasSuit ? nameOf(suit.AttributeID) : "", suit.Value}));
}

void PetPopupItemView::showAlertView() {
    if (m_shown) dismissAlertView();
    setTouchEnabled(true);
    setVisible(true);
    m_shown = true;
    // The timer is an action of the box itself, which is why stopAllActions in dismissAlertView
    // cancels it after an early touch.
    runAction(engine::Sequence::create(
        engine::DelayTime::create(kShowSeconds),
        engine::CallFunc::create(this, engine::callfuncSelector(&PetPopupItemView::dismissAlertView)), nullptr));
}

void PetPopupItemView::dismissAlertView() {
    if (!m_shown) return;
    stopAllActions();
    setVisible(false);
    setTouchEnabled(false);
    m_shown = false;
    // Kept last: leaving the parent may release the final reference, so no member may be used
    // after it.
    removeFromParentAndCleanup(true);
}

void PetPopupItemView::registerWithTouchDispatcher() {
    engine::Director::shared()->getTouchDispatcher()->addTargetedDelegate(this, kTouchPriority, true);
}

// Claiming the touch while shown is what lets the dispatcher swallow it and deliver ccTouchEnded,
// where the box closes.
bool PetPopupItemView::ccTouchBegan(engine::Touch*, engine::Event*) {
    return m_shown;
}

void PetPopupItemView::ccTouchEnded(engine::Touch*, engine::Event*) {
    if (m_shown) dismissAlertView();
}
