/*
 * Sends friend requests by two routes: an id typed into the field, or a tap on a neighbour tile
 * confirmed in an alert. Both end in RequestAddFriend on the friends store, followed by the
 * waiting indicator. The text field reports back to this layer, which filters the typing and
 * slides itself up or down. The neighbour list is not part of initView, so the opener calls
 * initNeighor as well. Closing undoes the links held by the parent tab and the profile module.
 */
#include "GameFramework/GameLayer/GameMainLayer/FriendLayer/AddFriendLayer.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <cmath>
#include <vector>

#include "Engine/ActionInterval.h"
#include "Engine/Director.h"
#include "Engine/Log.h"
#include "Engine/Sprite.h"
#include "Engine/TextFieldTTF.h"
#include "Engine/Touch.h"
#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/GeneralClass/CCLocalizedString.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefine.h"
#include "GameFramework/GameClass/Modules/Friend/CFriendInfoDataManage.h"
#include "GameFramework/GameClass/Modules/Lord/PlayerInfoModule.h"
#include "GameFramework/GameLayer/GameMainLayer/FriendLayer/CloseFriendLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/FriendLayer/FriendScreens.h"
#include "GameFramework/GameLayer/GameMainLayer/FriendLayer/PlayerListLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/FriendLayer/SinglePlayerLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/CCLabelTTFAutoResize.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuItemButton.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuManage.h"
#include "GameFramework/GameLayer/GeneralLayer/CustomAlertLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/CustomIndicator.h"
#include "GameFramework/GameLayer/GeneralLayer/GeneralLayerManager.h"

using engine::Point;
using engine::Size;

namespace {

constexpr const char* kFont = "Times New Roman";
constexpr const char* kClick = "Sound_Android/click.ogg";
constexpr float kMoveTime = 0.3f;
// Largest movement on either axis that ccTouchEnded still takes as a tap.
constexpr float kDragLimit = 5;

const char* localized(const char* key) {
    return CCLocalizedString::SharedIntance()->GetCCLocalizedString(key, "");
}

void alert(const char* key) {
    CustomAlertLayer::GetsharedInstance()->MessageTitleType(localized(key), 1);
}

} // namespace

AddFriendLayer::~AddFriendLayer() {
    // The module may be absent when the popup is destroyed, hence the null check. The comparison
    // keeps the registration of a newer popup intact.
    PlayerInfoModule* module = PlayerInfoModule::GetsharedInstanceIfMade();
    if (module && module->getAddFriendLayer() == this) module->setAddFriendLayer(nullptr);
}

bool AddFriendLayer::init() {
    if (!CCPRTLayer::init()) return false;
    initView();
    return true;
}

void AddFriendLayer::initView() {
    PlayerInfoModule::GetsharedInstance()->setAddFriendLayer(this);
    if (m_built) return;
    m_built = true;
    m_isKeyboardUp = false;
    CCMenuManage* menu = friend_screens::buildFrame(this, localized("添加好友"), 12,
                                                    engine::menuSelector(&AddFriendLayer::closeButtonCallBack));
    menu->followMenuTouchPri(0, false);
    CCMenuItemButton* tab =
        friend_screens::makeTab(localized("邻居"), this, engine::menuSelector(&AddFriendLayer::btnTabCallBack), 1);
    tab->setPosition(Point(70, 268));
    tab->selected();
    tab->setIsEnabled(false);
    menu->addChild(tab);

    CCLabelTTFAutoResize* caption = CCLabelTTFAutoResize::create(localized("玩家ID"), kFont, 16);
    caption->setPosition(Point(88, 36));
    addChild(caption, 2);
    engine::Sprite* box = engine::Sprite::create("Image_General/stretchImage/g_text_box.png");
    // Stretches the picture to 80 by 20 whatever its own size: a width of 40 gives a scale of 2.
    // The lower bound of 1 prevents a division by zero for an empty picture.
    box->setScaleX(80 / std::max(1.0f, box->getContentSize().width));
    box->setScaleY(20 / std::max(1.0f, box->getContentSize().height));
    box->setPosition(Point(190, 36));
    addChild(box, 1);
    m_textField =
        engine::TextFieldTTF::create(localized("请输入"), Size(80, 20), engine::TextAlignment::Center, kFont, 12);
    m_textField->setPosition(Point(187, 32));
    // Without the delegate, typing would not be filtered and the popup would not move with the
    // keyboard.
    m_textField->setDelegate(this);
    addChild(m_textField, 2);
    CCMenuItemButton* add = CCMenuItemButton::itemFromFrameAndTitle(
        "button.png", "button2.png", "button_gray.png", localized("添加好友"), 12, this,
        engine::menuSelector(&AddFriendLayer::pressBTNAddFriend), engine::Color3B(204, 205, 153), kFont);
    add->setPosition(Point(315, 31));
    menu->addChild(add);
}

void AddFriendLayer::initNeighor() {
    // An existing list is kept, so a reload has to clear m_playerList first, as btnTabCallBack
    // does.
    if (m_playerList) return;
    m_playerList = PlayerListLayer::create();
    m_playerList->setConentSize(Size(374, 100));
    m_playerList->setPosition(Point(52, 100));
    m_playerList->followMenuTouchPri(0, true, true);
    m_playerList->setPlayerType(SinglePlayerLayer::PICK_PLAYER);
    m_playerList->setPLAYER_LIST_TYPE(PlayerListLayer::NEIGHBOR);
    m_playerList->setNumAPageAndLineCount(5, 1);
    m_playerList->setCurPage(0);
    m_playerList->showPage();
    m_playerList->showBtnUpDownPage();
    // Restores the page that btnTabCallBack saved from the previous list, before loadNumber runs.
    // On the first build the saved page is 0.
    m_playerList->setCurPage(m_neighborPage);
    m_playerList->setDelegate(this, engine::menuSelector(&AddFriendLayer::pressScrollLayer));
    addChild(m_playerList, 2);
    m_playerList->loadNumber();
}

void AddFriendLayer::btnTabCallBack(engine::Object*) {
    playWAV(kClick);
    engine::log("点击邻居Tab页");
    if (m_playerList) {
        // The page has to be read before the list is removed, since removal can free it. The
        // pointer is then cleared, otherwise initNeighor would return without building a new list.
        m_neighborPage = m_playerList->getCurPage();
        m_playerList->removeFromParentAndCleanup(true);
        m_playerList = nullptr;
    }
    initNeighor();
}

void AddFriendLayer::closeButtonCallBack(engine::Object*) {
    playWAV(kClick);
    // closeLayer can drop the last other reference, and members are still used after it. The extra
    // reference keeps the object alive until release, which must therefore stay the last
    // statement.
    retain();
    GeneralLayerManager::getInstance()->closeLayer(this, true);
    // The tab holds a plain pointer to this popup. Left in place it would dangle, and
    // pressBTNAddFriend would refuse to open another popup.
    if (m_parentTab) m_parentTab->forgetAddFriendLayer(this);
    m_parentTab = nullptr;
    PlayerInfoModule* module = PlayerInfoModule::GetsharedInstanceIfMade();
    if (module && module->getAddFriendLayer() == this) module->setAddFriendLayer(nullptr);
    release();
}

void AddFriendLayer::pressScrollLayer(engine::Object*) {
    SinglePlayerLayer* tile = m_playerList ? m_playerList->getSelectedPlayer() : nullptr;
    // Stores the id and not the tile, which a reload may destroy before OK is pressed. Without a
    // list or a selected tile the id is 0, and pressAlertOK then sends nothing.
    m_askedPlayerId = tile ? tile->getPlayerID() : 0;
    CustomAlertLayer* shown = CustomAlertLayer::GetsharedInstance();
    shown->MessageTitleType(localized("是否添加该好友?"), 0);
    shown->setDelegateOKMethCancelMeth(this, engine::callfuncOSelector(&AddFriendLayer::pressAlertOK), nullptr);
}

void AddFriendLayer::pressAlertOK(engine::Object*) {
    CFriendInfoDataManage* friends = GeneralDataManage::GetIntance()->GetPlayFriendDataPointer();
    std::vector<int> neighbours;
    if (friends) friends->GetNeighborList(neighbours);
    // A null friends store leaves the list empty, so the search fails and the method returns. That
    // is why friends can be used without a further check below.
    if (m_askedPlayerId == 0 || std::find(neighbours.begin(), neighbours.end(), m_askedPlayerId) == neighbours.end()) {
        engine::log("AddFriendLayer::pressAlertOK: neighbour %d is gone, nothing sent", m_askedPlayerId);
        return;
    }
    friends->RequestAddFriend(m_askedPlayerId);
    CustomIndicator::sharedInstance()->StartRunningWithoutText();
}

int AddFriendLayer::parsePlayerId(const std::string& text) {
    if (text.empty()) return -1;
    long long value = 0;
    for (char c : text) {
        // isdigit needs a non-negative value, and bytes of non-ASCII text can be negative as plain
        // char. Signs and spaces are refused too, so "-5" and " 5" both give -1.
        if (!std::isdigit(static_cast<unsigned char>(c))) return -1;
        value = value * 10 + (c - '0');
        // Checked after each digit, so the next multiplication starts from at most INT_MAX and
        // cannot overflow the long long. "2147483647" passes, while "2147483648" is refused at its
        // last digit.
        if (value > INT_MAX) return -1;
    }
    return static_cast<int>(value);
}

void AddFriendLayer::pressBTNAddFriend(engine::Object*) {
    playWAV(kClick);
    const std::string text = m_textField->getString();
    if (text.empty()) return;
    const int id = parsePlayerId(text);
    // The player's own id is tested before the range so that it gets its own message. This path
    // returns with the keyboard still up; the two outcomes below lower it.
    if (id == GeneralDataManage::GetIntance()->GetPlayID()) {
        alert("无法添加自己为好友!");
        return;
    }
    // Both limits are inclusive: 1000000 is refused and 1000001 is sent. The -1 that parsePlayerId
    // gives for malformed text also falls below the range and gets the same message.
    if (id < kLowestId || id > kHighestId) {
        alert("输入的玩家ID有误!");
    } else {
        GeneralDataManage::GetIntance()->GetPlayFriendDataPointer()->RequestAddFriend(id);
        CustomIndicator::sharedInstance()->StartRunningWithoutText();
    }
    m_textField->detachWithIME();
    // Detaching may already have lowered the popup through onTextFieldDetachWithIME. The flag
    // checked in dismissKeyBoard makes a second call do nothing.
    dismissKeyBoard();
}

bool AddFriendLayer::ccTouchBegan(engine::Touch* touch, engine::Event*) {
    const Point at = convertTouchToNodeSpace(touch);
    const Size& size = getContentSize();
    // A touch outside the popup is not claimed, so ccTouchEnded does not follow for it.
    if (!engine::Rect(0, 0, size.width, size.height).containsPoint(at)) return false;
    m_touchBeganPoint = touch->getLocation();
    return true;
}

void AddFriendLayer::ccTouchEnded(engine::Touch* touch, engine::Event*) {
    const Point end = touch->getLocation();
    // A move from (100, 100) to (104, 97) is a tap; one to (106, 100) is a drag and leaves the
    // keyboard as it is.
    if (std::fabs(end.x - m_touchBeganPoint.x) > kDragLimit || std::fabs(end.y - m_touchBeganPoint.y) > kDragLimit) {
        m_touchBeganPoint = Point(-1, -1);
        return;
    }
    // The field's bounding box is in this layer's coordinates, so the touch is converted first.
    // This also keeps the test right while the popup is raised.
    if (m_textField->boundingBox().containsPoint(convertToNodeSpace(end)))
        m_textField->attachWithIME();
    else
        m_textField->detachWithIME();
}

bool AddFriendLayer::onTextFieldAttachWithIME(engine::TextFieldTTF*) {
    showUpKeyBoard();
    // False lets the field go ahead, here and in the other field callbacks; true would refuse.
    return false;
}

bool AddFriendLayer::onTextFieldDetachWithIME(engine::TextFieldTTF*) {
    dismissKeyBoard();
    return false;
}

bool AddFriendLayer::onTextFieldInsertText(engine::TextFieldTTF*, const char* text, int length) {
    // True refuses the text. Only the first byte is tested here, and parsePlayerId checks the
    // whole string again before anything is sent.
    return !(text && length > 0 && std::isdigit(static_cast<unsigned char>(text[0])));
}

bool AddFriendLayer::onTextFieldDeleteBackward(engine::TextFieldTTF*, const char*, int) {
    return false;
}

void AddFriendLayer::showUpKeyBoard() {
    if (m_isKeyboardUp) return;
    const Size win = engine::Director::shared()->getWinSize();
    // Ends a slide still in progress, so that two moves do not pull the layer in different
    // directions. The target is half a window above the resting place: in a window 320 high, y
    // goes from 160 to 320.
    stopAllActions();
    runAction(engine::MoveTo::create(kMoveTime, Point(win.width / 2, win.height)));
    m_isKeyboardUp = true;
}

void AddFriendLayer::dismissKeyBoard() {
    if (!m_isKeyboardUp) return;
    const Size win = engine::Director::shared()->getWinSize();
    stopAllActions();
    runAction(engine::MoveTo::create(kMoveTime, Point(win.width / 2, win.height / 2)));
    m_isKeyboardUp = false;
}

void AddFriendLayer::STC_loadNeighorBack(unsigned char result) {
    // An answer that comes while no list is built is dropped.
    if (m_playerList) m_playerList->STC_loadNeighorBack(result);
}
