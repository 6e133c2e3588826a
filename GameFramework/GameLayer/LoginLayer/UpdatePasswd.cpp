/*
 * Runs one password dialog in four modes: changing the login password, changing the safety lock,
 * setting it, and entering it before a protected action. init builds the widgets once through
 * initView; initData then shapes them for a mode and has to follow, since it also places the OK
 * and cancel buttons. OKBtnClick branches on m_mode: the check methods send a command and close,
 * or return the key of an alert, while enterLock goes on to runProtectedAction, which is steered
 * by m_action. The dialog also follows the keyboard, moving up and back as its fields gain and
 * lose focus.
 */
#include "GameFramework/GameLayer/LoginLayer/UpdatePasswd.h"

#include "Engine/ActionInterval.h"
#include "Engine/Dictionary.h"
#include "Engine/Director.h"
#include "Engine/Log.h"
#include "Engine/Menu.h"
#include "Engine/Sprite.h"
#include "Engine/String.h"
#include "Engine/TextFieldTTF.h"
#include "Engine/Touch.h"
#include "Engine/TouchDispatcher.h"
#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/GeneralClass/CCLocalizedString.h"
#include "GameFramework/GameClass/GeneralClass/ProtectPassword.h"
#include "GameFramework/GameClass/Modules/City/CityBuildingNetModule.h"
#include "GameFramework/GameClass/Modules/Login/LoginNetModule.h"
#include "GameFramework/GameClass/Modules/Storage/CEquipInfo.h"
#include "GameFramework/GameClass/Modules/Storage/CStorageDataManage.h"
#include "GameFramework/GameClass/Modules/Storage/StorageNetModule.h"
#include "GameFramework/GameLayer/GameMainLayer/BackPackLayer/BackPackItemView.h"
#include "GameFramework/GameLayer/GameMainLayer/BackPackLayer/BackPackLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/BlacksmithLayer/BSKsaleEquipView.h"
#include "GameFramework/GameLayer/GameMainLayer/CityBuildLayer/CityBuildCommon.h"
#include "GameFramework/GameLayer/GeneralLayer/CCLabelTTFAutoResize.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuItemButton.h"
#include "GameFramework/GameLayer/GeneralLayer/CustomAlertLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/GeneralLayerManager.h"
#include "GameFramework/GameLayer/GeneralLayer/UILayerTag.h"
#include "Platform/Android/MarketAPI.h"

using engine::Point;

namespace {

constexpr const char* kFont = "Times New Roman";
const engine::Color3B kTitleColour(204, 205, 153);
constexpr float kW = 480, kH = 320;
// Each row stands this much lower than the one before: the three fields are at y 183, 153 and 123.
constexpr float kRowStep = 30;

// Alert keys.
constexpr const char* kEmpty = "密码不能为空";
constexpr const char* kWrongOld = "原密码输入错误";
constexpr const char* kMismatch = "请检查密码是否一致";
constexpr const char* kLength = "新密码必须是6到20个字符";
constexpr const char* kWrong = "密码输入有误,请检查";

// Protected actions of mode 4.
constexpr int kDemolishWithCallback = 2;
// Differs from kDemolishWithCallback only in that the close delegate is not called.
constexpr int kDemolish = 3;
constexpr int kBackpackDiscard = 5;

const char* localized(const char* key) {
    return CCLocalizedString::SharedIntance()->GetCCLocalizedString(key, "");
}

void alert(const char* key) {
    CustomAlertLayer::GetsharedInstance()->MessageTitleType(localized(key), AlertTypeConfirm);
}

std::string textOf(const engine::Dictionary* dictionary, const char* key) {
    const engine::String* value = dictionary ? dictionary->get<engine::String>(key) : nullptr;
    return value ? value->str() : std::string();
}

// The login password remembered for the chosen server, in clear; "" when none is (or it cannot be read).
std::string rememberedLoginPassword() {
    LoginNetModule* login = LoginNetModule::getSharedInstance();
    engine::Dictionary* server = login->GetTempSelectServer();
    if (!server) return std::string();
    // The remembered entry is found by the server's ID and address together, not by the name shown
    // to the player.
    engine::Dictionary* entry = login->GetUserNamePasswd(textOf(server, "ID"), textOf(server, "Ip"));
    return UnprotectPassword(textOf(entry, "Passwd"));
}

CStorageDataManage* storage() {
    return GeneralDataManage::GetIntance()->GetPlayStorageDataPointer();
}

std::string lockPassword() {
    const CStorageDataManage* data = storage();
    return data ? data->getSellPassword() : std::string();
}

} // namespace

// Returns true when the caller must hold its action back because the lock password is needed, and
// false when it may go on at once. The question is asked only if all conditions hold: the market
// type matches, a lock password is set, it has not been entered yet, and the equipment ID is above
// 7999, so 7999 passes and 8000 asks. The action number is kept for runProtectedAction, which
// carries it out after the right password.
bool UpdatePasswd::askBeforeSale(const engine::Node* opener, const CEquipInfo* piece, int action) {
    constexpr int kLockedChannel = 509;
    constexpr int kLockedAbove = 7999;
    const CStorageDataManage* store = GeneralDataManage::GetIntance()->GetPlayStorageDataPointer();
    const bool locked = piece && store && MarketAPI::GetSharedInstance()->getMarketType() == kLockedChannel &&
                        !store->getSellPassword().empty() && piece->GetEquipID() > kLockedAbove &&
                        !store->getIsInsertPasw();
    if (!locked) return false;
    UpdatePasswd* dialog = create();
    // A dialog that cannot be created still returns true, so the action stays held back.
    if (!dialog) return true;
    // initData resets m_action to 0, so the action has to be set after it, not before.
    dialog->initData(kEnterLock);
    dialog->setCharIndex(action);
    GeneralLayerManager::getInstance()->AddLayerAbove(opener, dialog, 2, kTagUpdatePasswd);
    return true;
}

bool UpdatePasswd::init() {
    if (!Layer::init()) return false;
    const engine::Size win = engine::Director::shared()->getWinSize();
    setAnchorPoint(Point(0.5f, 0.5f));
    ignoreAnchorPointForPosition(false);
    setContentSize(engine::Size(kW, kH));
    setTouchEnabled(true);
    // The window's centre is the rest position; dismisskeyboard returns the dialog to it.
    setPosition(win.width / 2, win.height / 2);
    initView();
    return true;
}

// Creates the widgets for all modes, with three rows of icon, background and field. They are kept
// in members because initData shows, hides and moves them later. The OK and cancel buttons get no
// position here.
void UpdatePasswd::initView() {
    m_background = engine::Sprite::createWithSpriteFrameName("g_popupv.png");
    m_background->setAnchorPoint(Point(0.5f, 0.5f));
    m_background->setPosition(kW / 2, 160);
    addChild(m_background);

    m_title = CCLabelTTFAutoResize::create(localized("安全锁"), engine::Size(80, 20), engine::TextAlignment::Center,
                                           kFont, 14);
    m_title->setColor(kTitleColour);
    m_title->setPosition(Point(kW / 2 - 3, kH - 90));
    addChild(m_title, 1);

    m_closeButton = CCMenuItemButton::itemFromFrame("close.png", "close2.png", nullptr, this,
                                                    engine::menuSelector(&UpdatePasswd::CloseBtnClick));
    m_closeButton->setAnchorPoint(Point(0, 1));
    m_closeButton->setPosition(kW / 2 + 110, kH - 80);

    m_hint = CCLabelTTFAutoResize::create("", engine::Size(200, 24), engine::TextAlignment::Center, kFont, 10);
    m_hint->setColor(engine::Color3B(255, 255, 255));
    m_hint->setBackgroundColor(engine::Color3B(0, 0, 255));
    m_hint->setPosition(Point(kW / 2, kH - 128));
    addChild(m_hint, 1);

    m_okButton =
        CCMenuItemButton::itemFromFrameAndTitle("button.png", "button2.png", "button2.png", localized("确定"), 12, this,
                                                engine::menuSelector(&UpdatePasswd::OKBtnClick), kTitleColour, kFont);
    m_cancelButton = CCMenuItemButton::itemFromFrameAndTitle(
        "button.png", "button2.png", "button2.png", localized("取消"), 12, this,
        engine::menuSelector(&UpdatePasswd::CancelBtnClick), kTitleColour, kFont);

    const char* const placeholders[kFieldCount] = {"输入原密码", "输入新密码", "确认新密码"};
    for (int row = 0; row < kFieldCount; ++row) {
        const float step = kRowStep * static_cast<float>(row);
        engine::Sprite* icon = engine::Sprite::createWithSpriteFrameName("login_pwd.png");
        icon->setAnchorPoint(Point(1, 1));
        icon->setPosition(kW / 2 + 100, kH - 118 - step);
        addChild(icon);
        m_keyIcons[row] = icon;

        engine::Sprite* back = engine::Sprite::createWithSpriteFrameName("login_textfield.png");
        back->setAnchorPoint(Point(0.5f, 0));
        back->setPosition(kW / 2 - 20, kH - 140 - step);
        const engine::Size& size = back->getContentSize();
        // Stretches the frame to 150 × 22 whatever its natural size; a zero side is left alone to
        // avoid dividing by zero.
        if (size.width > 0) back->setScaleX(150 / size.width);
        if (size.height > 0) back->setScaleY(22 / size.height);
        addChild(back);
        m_fieldBackgrounds[row] = back;

        engine::TextFieldTTF* field = engine::TextFieldTTF::create(localized(placeholders[row]), engine::Size(150, 16),
                                                                   engine::TextAlignment::Right, kFont, 12);
        field->setColor(engine::Color3B(0, 0, 0));
        field->setSecureTextEntry(true);
        // Makes this dialog receive the attach and detach calls that move it with the keyboard.
        field->setDelegate(this);
        field->setAnchorPoint(Point(0.5f, 0));
        field->setPosition(kW / 2 - 20, kH - 137 - step);
        addChild(field, 2);
        m_fields[row] = field;
    }

    engine::Menu* menu = engine::Menu::create(m_closeButton, m_okButton, m_cancelButton, nullptr);
    menu->setPosition(0, 0);
    // The menu must come before the dialog's own touch handler at -128, which swallows what it
    // claims; behind it, the buttons would get no touches.
    menu->setHandlerPriority(-129);
    addChild(menu, 4);
}

// Hides or shows the three parts of a row together. A hidden field keeps its rectangle, so
// ccTouchEnded has to check the mode before giving it focus.
void UpdatePasswd::showRow(int field, bool shown) {
    m_fields[field]->setVisible(shown);
    m_fieldBackgrounds[field]->setVisible(shown);
    m_keyIcons[field]->setVisible(shown);
}

// May be called again to give an existing dialog another mode. It first restores what the modes
// change, then the switch takes away or replaces what the given mode does not need; a new mode
// that hides or moves something else needs that reset in the common part too. An unknown mode is
// logged and keeps the common shape, and OKBtnClick then does nothing for it.
void UpdatePasswd::initData(int mode) {
    m_mode = mode;
    m_action = 0;

    // Back to the common shape first: a dialog re-shaped for another mode keeps nothing of the former one.
    const bool enterLock = mode == kEnterLock;
    const char* backgroundFrame = enterLock ? "al_alert.png" : "g_popupv.png";
    // The sprite is replaced only when the frame differs. Its z order is read first, because
    // removeChild may free it.
    if (m_background->getResourceName() != backgroundFrame) {
        const int z = m_background->getZOrder();
        removeChild(m_background, true);
        m_background = engine::Sprite::createWithSpriteFrameName(backgroundFrame);
        m_background->setAnchorPoint(Point(0.5f, 0.5f));
        m_background->setPosition(kW / 2, 160);
        addChild(m_background, z);
    }
    for (int row = 0; row < kFieldCount; ++row)
        showRow(row, true);
    m_title->setVisible(true);
    m_closeButton->setVisible(true);
    m_hint->setVisible(true);
    m_hint->setPosition(Point(kW / 2, kH - 128));
    // Entering the lock shows a single row, so its buttons stand higher: y 130 instead of 105.
    const float buttonsY = enterLock ? kH - 190 : kH - 215;
    m_okButton->setPosition(kW / 2 + 60, buttonsY);
    m_cancelButton->setPosition(kW / 2 - 60, buttonsY);
    m_fields[kNewField]->setPlaceHolder(localized("输入新密码"));
    m_fields[kConfirmField]->setPlaceHolder(localized("输入新密码"));

    switch (mode) {
    case kLoginPassword:
    case kChangeLock:
        m_title->setString(localized(mode == kLoginPassword ? "修改登陆密码" : "修改安全锁"));
        m_hint->setVisible(false);
        m_fields[kOldField]->setPlaceHolder(localized("输入原密码"));
        break;
    case kSetLock:
        m_title->setString(localized("设置安全锁"));
        m_hint->setString(localized("设置安全锁后,您在游戏中的财产将得到全面的保护"));
        showRow(kOldField, false);
        break;
    case kEnterLock:
        m_title->setVisible(false);
        m_closeButton->setVisible(false);
        m_hint->setString(localized("请输入2级安全锁密码"));
        m_hint->setPosition(Point(kW / 2, kH - 135));
        // Entering the lock reuses the new-password field as its only input; enterLock reads it
        // from there.
        m_fields[kNewField]->setPlaceHolder(localized("输入密码"));
        showRow(kOldField, false);
        showRow(kConfirmField, false);
        break;
    default:
        engine::log("UpdatePasswd: unknown mode %d", mode);
        break;
    }
}

// Only the kDemolishWithCallback action calls this delegate. The close and cancel buttons, and the
// other ways of closing, do not.
void UpdatePasswd::setCloseDelegate(engine::Object* target, engine::SEL_CallFuncO selector) {
    m_closeTarget = target;
    m_closeSelector = selector;
}

// ---- buttons ----

void UpdatePasswd::close() {
    // The dialog stays valid until the end of the frame, so the steps after closing may still use it.
    retain();
    autorelease();
    // The dialog outlives closeLayer until the end of the frame, so it is taken out of touch
    // handling explicitly.
    engine::Director::shared()->getTouchDispatcher()->removeDelegate(this);
    GeneralLayerManager::getInstance()->closeLayer(this, true);
}

void UpdatePasswd::CloseBtnClick(engine::Object* /*sender*/) {
    close();
}

void UpdatePasswd::CancelBtnClick(engine::Object* /*sender*/) {
    close();
}

// A null result means there is nothing to report. On a failure the dialog stays open with the
// typed text, so the player can correct it; enterLock shows its own alert.
void UpdatePasswd::OKBtnClick(engine::Object* /*sender*/) {
    const char* failure = nullptr;
    switch (m_mode) {
    case kLoginPassword:
        failure = checkLoginPassword();
        break;
    case kChangeLock:
        failure = checkLock(true);
        break;
    case kSetLock:
        failure = checkLock(false);
        break;
    case kEnterLock:
        enterLock();
        break;
    default:
        break;
    }
    if (failure) alert(failure);
}

// The order of the tests decides which alert appears when several things are wrong: the old
// password comes first, then empty fields, then the mismatch, then the length. With an accepted
// old password, "abc" and "abd" report kMismatch and their length is not looked at.
const char* UpdatePasswd::checkLoginPassword() {
    const std::string& old = m_fields[kOldField]->getString();
    const std::string& fresh = m_fields[kNewField]->getString();
    const std::string& confirmation = m_fields[kConfirmField]->getString();
    // Without a remembered password there is nothing to compare the old one with: the server decides.
    const std::string saved = rememberedLoginPassword();
    if (old.empty()) return kEmpty;
    if (!saved.empty() && old != saved) return kWrongOld;
    if (fresh.empty() || confirmation.empty()) return kEmpty;
    if (fresh != confirmation) return kMismatch;
    if (!validLength(fresh)) return kLength;
    // old and fresh refer to the fields' own strings, so the command is given before the dialog is
    // closed.
    LoginNetModule* login = LoginNetModule::getSharedInstance();
    login->IntoDealNetCommand();
    login->ChangePassWord(old, fresh);
    close();
    return nullptr;
}

// Sets a new lock password; withOld also demands the current one. The good case is tested first
// and the tests after it only pick the alert. One empty field therefore reports kMismatch here,
// where checkLoginPassword reports kEmpty.
const char* UpdatePasswd::checkLock(bool withOld) {
    const std::string& fresh = m_fields[kNewField]->getString();
    const std::string& confirmation = m_fields[kConfirmField]->getString();
    if (fresh == confirmation && validLength(fresh)) {
        // Reached only when the new pair is acceptable, so a wrong old password is reported after
        // problems with the new one.
        if (withOld && m_fields[kOldField]->getString() != lockPassword()) return kWrong;
        StorageNetModule* module = StorageNetModule::GetsharedInstance();
        module->IntoDealNetCommand();
        module->CTS_SetSellPassw(fresh);
        close();
        return nullptr;
    }
    if (fresh != confirmation) return kMismatch;
    if (fresh.empty() || confirmation.empty()) return kEmpty;
    if (!validLength(fresh)) return kLength;
    return kWrong;
}

// A wrong password leaves the dialog open and the action pending for another try.
void UpdatePasswd::enterLock() {
    if (m_fields[kNewField]->getString() != lockPassword()) {
        alert(kWrong);
        return;
    }
    // askBeforeSale reads this mark, so while it stays set no further sale opens the dialog. It is
    // set before the action runs.
    if (CStorageDataManage* data = storage()) data->setIsInsertPasw(true);
    runProtectedAction();
}

// Each handled action closes the dialog first and then does its work; the members read afterwards
// stay valid because close keeps the object until the end of the frame. A number without a case
// does nothing and leaves the dialog open.
void UpdatePasswd::runProtectedAction() {
    switch (m_action) {
    case kDemolishWithCallback:
        close();
        // The delegate is told after the dialog has closed and before the demolition is sent, and
        // gets this dialog as its argument. Without a target or selector the demolition goes on
        // alone.
        if (m_closeTarget && m_closeSelector) engine::invokeSelector(m_closeTarget, m_closeSelector, this);
        demolish();
        break;
    case kDemolish:
        close();
        demolish();
        break;
    case kSmithySale:
        close();
        // The sale is carried out by the smithy's view; if that no longer exists, nothing is sold.
        if (BSKsaleEquipView* sale = BSKsaleEquipView::getSharedInstance()) sale->SaleEquip();
        break;
    case kBackpackDiscard:
    case kBackpackSale: {
        const int action = m_action;
        close();
        // The backpack is looked up by its tag at this moment. If it is not open, neither the sale
        // nor the discard takes place.
        auto* backpack =
            dynamic_cast<BackPackLayer*>(GeneralLayerManager::getInstance()->GetUILayerByTag(kTagBackPackLayer));
        BackPackItemView* items = backpack ? backpack->getBPIV() : nullptr;
        if (items && action == kBackpackSale)
            items->SaleEquip();
        else if (items)
            items->commitThrowItem();
        break;
    }
    default:
        break;
    }
}

// Needs m_building to name the building. The dialog is already closed by now, so an empty name or
// a failed lookup is not shown to the player; it ends without a command.
void UpdatePasswd::demolish() {
    if (m_building.empty()) {
        engine::log("UpdatePasswd: no building is set for the demolition; nothing is sent");
        return;
    }
    const BuildStruct* building = city_build::FindOrLog(m_building, "UpdatePasswd::demolish", "nothing sent");
    if (!building) return;
    CityBuildingNetModule* city = CityBuildingNetModule::GetsharedInstance();
    city->IntoDealNetCommand();
    city->BackoutBuilding(building);
}

// Slides the dialog back to the centre. Running actions are stopped first, or an upward slide
// still under way would compete for the position.
void UpdatePasswd::dismisskeyboard() {
    const engine::Size win = engine::Director::shared()->getWinSize();
    stopAllActions();
    runAction(engine::MoveTo::create(kSlide, Point(win.width / 2, win.height / 2)));
}

// ---- touch and keyboard ----

void UpdatePasswd::registerWithTouchDispatcher() {
    // Priority -128 with swallowing, together with ccTouchBegan returning true, keeps touches from
    // handlers that come later.
    engine::Director::shared()->getTouchDispatcher()->addTargetedDelegate(this, -128, true);
}

bool UpdatePasswd::ccTouchBegan(engine::Touch* touch, engine::Event* /*event*/) {
    m_touch.began(touch->getLocation());
    return true;
}

void UpdatePasswd::ccTouchEnded(engine::Touch* touch, engine::Event* /*event*/) {
    if (!m_touch.endedAsTap(touch->getLocation())) return;
    // fieldRect works in the dialog's own space, so the touch is converted; this also keeps the
    // test right while the dialog is raised for the keyboard.
    const Point at = convertToNodeSpace(touch->getLocation());
    // Mirrors initData: these are the two modes that show the old-password row.
    const bool oldShown = m_mode == kLoginPassword || m_mode == kChangeLock;
    // A tap on the place of a hidden row ends in its branch without effect: it neither gives focus
    // nor slides the dialog back. Only a tap outside all three rectangles reaches dismisskeyboard.
    if (TextEntryTouch::fieldRect(m_fields[kOldField]).containsPoint(at)) {
        if (oldShown) m_fields[kOldField]->attachWithIME();
    } else if (TextEntryTouch::fieldRect(m_fields[kNewField]).containsPoint(at)) {
        m_fields[kNewField]->attachWithIME();
    } else if (TextEntryTouch::fieldRect(m_fields[kConfirmField]).containsPoint(at)) {
        if (m_mode != kEnterLock) m_fields[kConfirmField]->attachWithIME();
    } else {
        dismisskeyboard();
    }
}

// Raises the dialog 50 points above the centre. When focus passes from one field to another, both
// callbacks start a slide, and the later one wins because it stops the earlier. Returning false
// lets the field attach.
bool UpdatePasswd::onTextFieldAttachWithIME(engine::TextFieldTTF* /*field*/) {
    const engine::Size win = engine::Director::shared()->getWinSize();
    stopAllActions();
    runAction(engine::MoveTo::create(kSlide, Point(win.width / 2, win.height / 2 + 50)));
    return false;
}

bool UpdatePasswd::onTextFieldDetachWithIME(engine::TextFieldTTF* /*field*/) {
    // Runs for a detach by whatever cause, so the dialog also comes down when the keyboard is
    // closed without a tap on the dialog.
    dismisskeyboard();
    return false;
}

// An index that validField refuses gives null instead of a read outside the array; the two getters
// below do the same.
engine::TextFieldTTF* UpdatePasswd::getField(int field) const {
    return validField(field) ? m_fields[field] : nullptr;
}

engine::Sprite* UpdatePasswd::getFieldBackground(int field) const {
    return validField(field) ? m_fieldBackgrounds[field] : nullptr;
}

engine::Sprite* UpdatePasswd::getKeyIcon(int field) const {
    return validField(field) ? m_keyIcons[field] : nullptr;
}
