/*
 * Builds one slot as a round button with lock, cover, text and light stacked on it, and keeps
 * three flags that decide what a press does. The owner first puts the slot into a state with
 * clearView, initData or setLockWithMessage. A press then either reports the slot through the
 * delegate or, on a gold lock, starts a question. The answer runs through pressBtnOK, which looks
 * up beast and gold afresh before it sends the request or offers the recharge screen.
 */
#include "GameFramework/GameLayer/GameMainLayer/PetView/PetPublicConnector/PetDetailsView/PetEquipSingleView.h"

#include "Engine/Log.h"
#include "Engine/Selector.h"
#include "Engine/Sprite.h"
#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/DataManage/TaskDataProvideModule.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefine.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineFormat.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineTexts.h"
#include "GameFramework/GameClass/Modules/Pet/CPetData.h"
#include "GameFramework/GameClass/Modules/Pet/CPetManager.h"
#include "GameFramework/GameClass/Modules/Pet/PetNetModule.h"
#include "GameFramework/GameLayer/GameMainLayer/GameMainView/MainViewScreens.h"
#include "GameFramework/GameLayer/GameMainLayer/VIPLayer/RechargeLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/CCLabelTTFAutoResize.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuItemButton.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuManage.h"
#include "GameFramework/GameLayer/GeneralLayer/CCSpriteAnimationLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/CustomAlertLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/UILayerTag.h"

namespace {
constexpr const char* kClick = "Sound_Android/click.ogg";

// Without a task module the balance counts as 0, so the player is treated as short of gold.
int gold() {
    const TaskDataProvideModule* task = GeneralDataManage::GetIntance()->GetTaskDataProvideModulePointer();
    return task ? IntegerPart(task->GetMoney(6)) : 0;
}

// Centred on the parent at z 1.
template <class T> T* centredOn(engine::Node* parent, T* part) {
    const engine::Size& size = parent->getContentSize();
    part->setPosition(engine::Point(size.width / 2, size.height / 2));
    parent->addChild(part, 1);
    return part;
}
} // namespace

bool PetEquipSingleView::init() {
    if (!engine::Layer::init()) return false;
    setTouchEnabled(true);
    initView();
    return true;
}

// Button and menu both sit at the origin, so the position the owner gives this layer is the centre
// of the round button.
void PetEquipSingleView::initView() {
    m_button = CCMenuItemButton::itemFromFrame("petEquipRoundBG.png", "petEquipRoundBG.png", "petEquipRoundBG.png", this,
                                               engine::menuSelector(&PetEquipSingleView::equipBtnPress));
    m_button->setAnchorPoint(engine::Point(0.5f, 0.5f));
    m_button->setPosition(engine::Point(0, 0));
    m_lock = centredOn(m_button, engine::Sprite::createWithSpriteFrameName("petLock.png"));
    m_cover = centredOn(m_button, engine::Sprite::createWithSpriteFrameName("downMainBlack.png"));
    m_lockText = centredOn(m_button, CCLabelTTFAutoResize::create("xx级解锁", engine::Size(50, 16),
                                                                   engine::TextAlignment::Center, "Times New Roman", 9));
    m_lockText->setColor(engine::Color3B(255, 255, 255));
    m_light = centredOn(m_button, engine::Sprite::createWithSpriteFrameName("petEquipLight.png"));
    m_light->setVisible(false);
    CCMenuManage* menu = CCMenuManage::menuWithItems(m_button, nullptr);
    menu->setPosition(engine::Point(0, 0));
    addChild(menu, 4);
}

// Expects an unlocked slot, as after clearView: this hides the cover but leaves the lock picture,
// its text and m_locked as they were.
void PetEquipSingleView::initData(ObjectID soul) {
    m_soul = soul;
    // The earlier animation has to go before m_animation is overwritten, or it would stay on the
    // button with no pointer left to remove it.
    StopAnimation();
    // The soul's Oid picks the frames: an Oid of 7 gives "7_%d.png", with the %d left in place for
    // createAnimation.
    const std::string format = std::to_string(soul.GetOid()) + "_%d.png";
    m_animation = CCSpriteAnimationLayer::createAnimation(format.c_str(), 1.0f, 1, 10);
    const engine::Size& size = m_button->getContentSize();
    m_animation->setPosition(engine::Point(size.width / 2, size.height / 2));
    m_animation->setScale(0.85f);
    m_animation->setVisible(true);
    m_button->addChild(m_animation, 4);
    m_cover->setVisible(false);
    m_filled = true;
}

// Leaves the slot open and empty: with all three flags false, a press selects it and reports it as
// not filled.
void PetEquipSingleView::clearView() {
    StopAnimation();
    m_lockText->setVisible(false);
    m_lock->setVisible(false);
    m_cover->setVisible(false);
    m_locked = m_filled = m_goldUnlock = false;
}

void PetEquipSingleView::HiddleLock(bool hide) {
    m_lockText->setVisible(!hide);
    m_lock->setVisible(!hide);
    m_cover->setVisible(!hide);
    m_locked = !hide;
    m_filled = hide;
}

// m_goldUnlock is written on each call, so a level lock cannot inherit an earlier gold offer. A
// running animation is not stopped here; the owner calls StopAnimation or clearView for that.
void PetEquipSingleView::setLockWithMessage(const std::string& text, bool goldUnlock) {
    HiddleLock(false);
    m_lockText->setString(text);
    m_goldUnlock = goldUnlock;
}

void PetEquipSingleView::HiddleLight() {
    m_light->setVisible(false);
}

void PetEquipSingleView::selectedSingle() {
    m_light->setVisible(true);
    if (m_delegate) m_delegate->selectedEquipData(m_soul, getTag(), m_filled);
}

// The pointer is cleared after the removal, so a second call returns at once and initData and
// clearView can call this in any state.
void PetEquipSingleView::StopAnimation() {
    if (!m_animation) return;
    m_animation->stopAllActions();
    m_animation->removeFromParentAndCleanup(true);
    m_animation = nullptr;
}

void PetEquipSingleView::equipBtnPress(engine::Object*) {
    playWAV(kClick);
    if (!m_locked) {
        selectedSingle();
        return;
    }
    // A lock that opens by level ends here: the press makes its sound and nothing more.
    if (!m_goldUnlock) return;
    // The tab may show another beast, or this one's slot open, by the time the player answers.
    m_askedPet = m_petKey;
    // With less gold than the price, pressBtnOK follows this question with a second one on the
    // same shared alert; the hide setting below is made for that case alone.
    const bool shortOfGold = gold() < kGoldCost;
    CustomAlertLayer* alert = CustomAlertLayer::GetsharedInstance();
    alert->MessageTitleType(CheckedFormat(main_view::localized("是否花费%d金币解锁?"), {kGoldCost}).c_str(),
                            AlertTypeConfirmCancel);
    alert->setDelegateOKMethCancelMeth(this, engine::callfuncOSelector(&PetEquipSingleView::pressBtnOK), nullptr);
    if (shortOfGold) alert->SetViewHideWhenDoubleView(true);
}

void PetEquipSingleView::pressBtnOK(engine::Object*) {
    playWAV(kClick);
    const ObjectID key = m_askedPet;
    CPetManager* manager = GeneralDataManage::GetIntance()->GetPetManage();
    const CPetData* beast = manager ? manager->GetPet(key) : nullptr;
    int goldSlots = 0;
    if (beast) beast->GetPetEquipPosNum(goldSlots);
    // A null beast must be ruled out before goldSlots means anything, because the count stays 0
    // when there was no beast to ask.
    if (!beast || goldSlots != 0) {
        engine::log("PetEquipSingleView::pressBtnOK: the gold slot of beast %d/%d is %s, nothing sent", key.GetOid(),
                    key.GetPid(), beast ? "open" : "gone");
        return;
    }
    // The balance is read again at the answer, as it may have changed since the question: 200
    // sends the request, 199 leads to the recharge offer. The slot's own flags stay untouched here
    // and change when the owner next refreshes it.
    if (gold() >= kGoldCost) {
        PetNetModule::GetsharedInstance()->CTS_PetEquipPosGoldOpen(key);
        return;
    }
    CustomAlertLayer* alert = CustomAlertLayer::GetsharedInstance();
    alert->MessageTitleType(main_view::localized("金币不足,请充值!"), AlertTypeConfirmCancel);
    alert->SetStrInYesNO(main_view::localized("兑换"), main_view::localized("取消"));
    alert->setDelegateOKMethCancelMeth(this, engine::callfuncOSelector(&PetEquipSingleView::MoreMoney), nullptr);
}

void PetEquipSingleView::MoreMoney(engine::Object*) {
    playWAV(kClick);
    main_view::openScreen<RechargeLayer>(this, kTagRechargeLayer, 2);
}
