/*
 * Lets the player write a mail to one person or to the whole alliance and sends it. The recipient
 * is held in m_receiverID and m_isSingleReceiver, which the friend list, the alliance box and
 * writeMail set; pressBTNSend checks the fields, gathers the ids and hands the mail to the net
 * module, and sendEmailSuc takes the answer. Alliance data and player names may arrive late, so
 * the pane registers as delegate, waits and then fills in what was missing. Taps on the two text
 * areas open the keyboard, and the mailbox window slides up to make room.
 */
#include "GameFramework/GameLayer/GameMainLayer/EmailLayer/EmailWriteLayer.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "Engine/ActionInterval.h"
#include "Engine/Director.h"
#include "Engine/ScrollView.h"
#include "Engine/TextFieldTTF.h"
#include "Engine/Touch.h"
#include "Engine/TouchDispatcher.h"
#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/GeneralClass/CCLocalizedString.h"
#include "GameFramework/GameClass/GeneralClass/CLeachKeyWord.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefine.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineFormat.h"
#include "GameFramework/GameClass/Modules/Alliance/CAllianceInfoDataManage.h"
#include "GameFramework/GameClass/Modules/Friend/CMail.h"
#include "GameFramework/GameClass/Modules/Friend/MailNetModule.h"
#include "GameFramework/GameClass/Modules/Lord/CGamePlayerInfoManage.h"
#include "GameFramework/GameClass/Modules/Lord/PlayerInfo.h"
#include "GameFramework/GameClass/Modules/Lord/PlayerInfoQueueDataManage.h"
#include "GameFramework/GameLayer/GameMainLayer/EmailLayer/EmailLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/EmailLayer/EmailParts.h"
#include "GameFramework/GameLayer/GameMainLayer/FriendLayer/FriendListLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/CCLabelTTFAutoResize.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuItemButton.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuManage.h"
#include "GameFramework/GameLayer/GeneralLayer/CustomAlertLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/CustomIndicator.h"
#include "GameFramework/GameLayer/GeneralLayer/PopupActiveAreaView.h"

using engine::Point;
using engine::Rect;
using engine::Size;

namespace {

constexpr const char* kFont = "Times New Roman";
constexpr const char* kClick = "Sound_Android/click.ogg";
// Marks the slide action, so that slideTo stops its own earlier move and leaves other actions of
// the node running.
constexpr int kMoveTag = 0x6d61696c;
constexpr float kMoveTime = 0.3f;
// The touch areas are in the pane's own coordinates. This one matches the topic field's position
// and size, so moving the field in initView means changing it here too.
const Rect kTopicArea(95, 165, 162, 18);
const Rect kContentArea(32, 43, 416, 116);

const char* localized(const char* key) {
    return CCLocalizedString::SharedIntance()->GetCCLocalizedString(key, "");
}

void alert(const std::string& text) {
    CustomAlertLayer::GetsharedInstance()->MessageTitleType(text.c_str(), AlertTypeConfirm);
}

PlayerInfoQueueDataManage* profileQueue() {
    return PlayerInfoQueueDataManage::GetsharedInstance(PlayerInfoQueueDataManageType_Immediate);
}

// Each axis is judged alone and 5 points still count as a tap: from (100, 100) to (105, 105) is a
// tap, to (106, 100) a drag.
bool dragged(const Point& from, const Point& to) {
    return std::fabs(static_cast<double>(to.x) - from.x) > 5 || std::fabs(static_cast<double>(to.y) - from.y) > 5;
}

// Moves the node in 0.3 s to the window's width and height times the fractions, ending a move still under way.
void slideTo(engine::Node* node, float xFraction, float yFraction) {
    // On a 480 x 320 window the fractions 0.5 and 0.6 give the point (240, 192).
    const Size window = engine::Director::shared()->getWinSize();
    node->stopActionByTag(kMoveTag);
    engine::Action* move =
        engine::MoveTo::create(kMoveTime, Point(window.width * xFraction, window.height * yFraction));
    move->setTag(kMoveTag);
    node->runAction(move);
}

} // namespace

// The two managers outlive the pane, so it must not stay registered as their delegate. It
// withdraws only where it is still the one registered, and asks through HasIntance and
// ExistingInstance so that closing the pane does not create a manager.
EmailWriteLayer::~EmailWriteLayer() {
    if (CAllianceInfoDataManage::HasIntance()) {
        CAllianceInfoDataManage* alliance = CAllianceInfoDataManage::GetIntance();
        if (alliance->mDelegate == this) alliance->mDelegate = nullptr;
    }
    if (PlayerInfoQueueDataManage* queue =
            PlayerInfoQueueDataManage::ExistingInstance(PlayerInfoQueueDataManageType_Immediate))
        if (queue->getDelegate() == this) queue->setDelegate(nullptr);
}

bool EmailWriteLayer::init() {
    if (!engine::Layer::init()) return false;
    initView();
    return true;
}

void EmailWriteLayer::initView() {
    SetUpEmailPane(this, {{172, 24, 175, 201}, {172, 24, 175, 176}, {420, 120, 240, 103}},
                   {{"收信人", 37, 192}, {"主题", 37, 167}});
    m_receiverLabel =
        CCLabelTTFAutoResize::create(localized("请选择收件人"), Size(246, 20), engine::TextAlignment::Left, kFont, 12);
    m_receiverLabel->setAnchorPoint(Point(0, 0));
    m_receiverLabel->setPosition(Point(95, 190));
    addChild(m_receiverLabel, 1);
    m_allianceLabel =
        CCLabelTTFAutoResize::create(localized("盟内"), Size(246, 20), engine::TextAlignment::Left, kFont, 12);
    m_allianceLabel->setAnchorPoint(Point(0, 0.5f));
    m_allianceLabel->setPosition(Point(300, 198));
    addChild(m_allianceLabel, 1);

    const engine::Color3B titleColour(204, 205, 153);
    m_friendItem = CCMenuItemButton::itemFromFrameAndTitle(
        "button.png", "button2.png", "button_gray.png", localized("好友"), 12, this,
        engine::menuSelector(&EmailWriteLayer::pressBTNFriend), titleColour, kFont);
    m_friendItem->setPosition(Point(400, 200));
    m_sendItem = CCMenuItemButton::itemFromFrameAndTitle(
        "button.png", "button2.png", "button_gray.png", localized("发送"), 12, this,
        engine::menuSelector(&EmailWriteLayer::pressBTNSend), titleColour, kFont);
    m_sendItem->setPosition(Point(400, 30));
    m_allianceItem = CCMenuItemButton::itemFromFrame("dobu_select.png", "dobu_select2.png", nullptr, this,
                                                     engine::menuSelector(&EmailWriteLayer::pressBTNUnion));
    m_allianceItem->setPosition(Point(280, 199));
    CCMenuManage* menu = CCMenuManage::menuWithItems(m_friendItem, m_sendItem, m_allianceItem, nullptr);
    menu->setPosition(Point(0, 0));
    // Puts the buttons at -201 ahead of the pane's own touches at -128.
    menu->setMenuTouchPri(-201, false);
    addChild(menu, 2);

    m_topicField =
        engine::TextFieldTTF::create(localized("请输入"), Size(162, 18), engine::TextAlignment::Left, kFont, 12);
    m_topicField->setColor(engine::Color3B(255, 255, 255));
    m_topicField->setAnchorPoint(Point(0, 0));
    m_topicField->setPosition(Point(95, 165));
    m_topicField->setDelegate(this);
    // The tags tell the two fields apart in the keyboard callbacks: 0 is the topic, 1 the content.
    m_topicField->setTag(0);
    addChild(m_topicField, 2);

    engine::Layer* body = engine::Layer::create();
    body->setContentSize(Size(416, 210));
    // The width is fixed and the height 0 leaves it to the text. With the anchor at the top left
    // corner, further lines grow downwards from y = 110.
    m_contentField = engine::TextFieldTTF::create("", Size(406, 0), engine::TextAlignment::Left, kFont, 12);
    m_contentField->setColor(engine::Color3B(255, 255, 255));
    m_contentField->setAnchorPoint(Point(0, 1));
    m_contentField->setPosition(Point(5, 110));
    m_contentField->setDelegate(this);
    m_contentField->setTag(1);
    body->addChild(m_contentField);
    // The same width also becomes the pane's content width below.
    const float width = EmailTextViewWidth(416);
    m_contentScroll = engine::ScrollView::create(Size(width, 112), body);
    m_contentScroll->setDirection(engine::ScrollDirection::Vertical);
    m_contentScroll->setPosition(Point(30, 45));
    addChild(m_contentScroll, 1);
    setContentSize(Size(width, 300));

    // Hidden until the alliance data shows that the player may write to everyone.
    m_allianceItem->setVisible(false);
    m_allianceLabel->setVisible(false);
    // Has to stay last: when the data is already at hand, it shows or hides the alliance box and
    // label at once.
    GetAInfo();
}

void EmailWriteLayer::registerWithTouchDispatcher() {
    engine::Director::shared()->getTouchDispatcher()->addTargetedDelegate(this, -128, false);
}

void EmailWriteLayer::setTouchEnabled(bool enabled) {
    engine::Layer::setTouchEnabled(enabled);
    // SetUpEmailPane switches touches on before the scroll view is made, hence the test.
    if (m_contentScroll) m_contentScroll->setTouchEnabled(enabled);
}

// ---- alliance ----

void EmailWriteLayer::GetAInfo() {
    CAllianceInfoDataManage* alliance = CAllianceInfoDataManage::GetIntance();
    // A result other than 0 means the data is not available yet. The pane then registers, shows
    // the waiting indicator and returns; STC_GetAInfo calls this method again once the answer is
    // in.
    if (alliance->GetAInfo(m_allianceInfo) != 0) {
        alliance->mDelegate = this;
        CustomIndicator::sharedInstance()->StartRunningWithoutText();
        return;
    }
    const unsigned int own = static_cast<unsigned int>(GeneralDataManage::GetIntance()->GetPlayID());
    const std::vector<unsigned int>& elders = m_allianceInfo.mManagerIDs;
    // Alliance mail is open to the head and to those listed in mManagerIDs, and needs an alliance
    // id other than 0. A plain member does not get to see the box.
    m_canMailAlliance = m_allianceInfo.mAID != 0 && (m_allianceInfo.mHeadPID == own ||
                                                     std::find(elders.begin(), elders.end(), own) != elders.end());
    m_allianceItem->setVisible(m_canMailAlliance);
    m_allianceLabel->setVisible(m_canMailAlliance);
}

void EmailWriteLayer::STC_GetAInfo(AllianceMessageMap&) {
    CAllianceInfoDataManage* alliance = CAllianceInfoDataManage::GetIntance();
    // Withdraws before asking again, because GetAInfo registers anew, and restarts the indicator,
    // if the data is still not there.
    if (alliance->mDelegate == this) alliance->mDelegate = nullptr;
    CustomIndicator::sharedInstance()->StopRunning();
    GetAInfo();
}

void EmailWriteLayer::aDataRetrieved(AllianceMessageMap& map) {
    const auto kind = map.find(AllianceDataTypeKey);
    // Answers of other kinds, or without a kind, are ignored and leave the pane waiting.
    if (kind != map.end() && kind->second == 1) STC_GetAInfo(map);
}

void EmailWriteLayer::aOperationDone(AllianceMessageMap&) {}

// ---- recipient ----

void EmailWriteLayer::SetReceiveName() {
    GeneralDataManage* hub = GeneralDataManage::GetIntance();
    const CGamePlayerInfoManage* profiles = hub ? hub->GetPlayerInfoDataPointer() : nullptr;
    // A known profile gives the name at once. Otherwise it is requested, and the label shows the
    // bare number until PlayerInfoQueueInitComplete replaces it.
    if (const PlayerInfo* player = profiles ? profiles->GetPlayInfo(static_cast<int>(m_receiverID)) : nullptr) {
        m_receiverLabel->setString(player->mName);
        return;
    }
    PlayerInfoQueueDataManage* queue = profileQueue();
    queue->setDelegate(this);
    queue->Request({static_cast<int>(m_receiverID)});
    m_receiverLabel->setString(std::to_string(m_receiverID));
}

void EmailWriteLayer::PlayerInfoQueueInitComplete(std::vector<int>) {
    PlayerInfoQueueDataManage* queue = profileQueue();
    if (queue->getDelegate() == this) queue->setDelegate(nullptr);
    GeneralDataManage* hub = GeneralDataManage::GetIntance();
    const CGamePlayerInfoManage* profiles = hub ? hub->GetPlayerInfoDataPointer() : nullptr;
    // Looks up the recipient chosen now, not the ids of the answer, so a late answer cannot put an
    // earlier recipient's name on the label. Without a profile the label keeps its text.
    if (const PlayerInfo* player = profiles ? profiles->GetPlayInfo(static_cast<int>(m_receiverID)) : nullptr)
        m_receiverLabel->setString(player->mName);
}

void EmailWriteLayer::PlayerInfoQueueInitError(std::vector<int>) {}

// Resets only the box and the mode; the callers set m_receiverID and the label themselves.
void EmailWriteLayer::uncheckAlliance() {
    m_allianceItem->unselected();
    m_isSingleReceiver = true;
}

void EmailWriteLayer::pressBTNFriend(engine::Object*) {
    playWAV(kClick);
    // The friend list is made at the first press and kept; later presses only bring it back when
    // it is hidden.
    if (!m_friendListLayer) {
        m_friendListLayer = FriendListLayer::create();
        m_friendListLayer->setDelegate(this, engine::menuSelector(&EmailWriteLayer::pressFriendList));
        addChild(m_friendListLayer, 3);
    }
    if (!m_friendListLayer->getIsShow()) m_friendListLayer->appear();
}

void EmailWriteLayer::pressFriendList(engine::Object*) {
    if (!m_friendListLayer) return;
    m_friendListLayer->disappear();
    m_receiverID = static_cast<unsigned int>(m_friendListLayer->getCurFriendID());
    if (m_receiverID != 0 && !m_isSingleReceiver) uncheckAlliance();
    SetReceiveName();
}

void EmailWriteLayer::pressBTNUnion(engine::Object*) {
    playWAV(kClick);
    if (m_isSingleReceiver) {
        m_allianceItem->selected();
        m_isSingleReceiver = false;
        m_receiverLabel->setString(localized("盟内"));
        // Stands for the whole alliance while the box is checked. The real ids are collected in
        // pressBTNSend, from the alliance data held at that moment.
        m_receiverID = kAllianceReceiver;
    } else {
        uncheckAlliance();
        m_receiverLabel->setString(localized("请选择收件人"));
        m_receiverID = 0;
    }
}

void EmailWriteLayer::writeMail(unsigned int playerId, const std::string& title) {
    // The title takes the place of %s in the localized pattern, and the result fills both the
    // topic and the start of the content.
    const std::string reply = CheckedFormat(localized("回复: %s"), {title});
    m_topicField->setString(reply);
    m_contentField->setString(reply);
    m_receiverID = playerId;
    // Leaves alliance mode first, otherwise the reply would go to every member instead of the one
    // player.
    if (!m_isSingleReceiver) uncheckAlliance();
    SetReceiveName();
}

// ---- sending ----

void EmailWriteLayer::pressBTNSend(engine::Object*) {
    playWAV(kClick);
    const std::string topic = m_topicField->getString();
    const std::string content = m_contentField->getString();
    // The checks run in order and stop at the first failure, so one press gives at most one alert
    // and nothing is sent until all of them pass.
    if (m_receiverID == 0) return alert(localized("收信人不能为空!"));
    if (topic.empty()) return alert(localized("主题不能为空!"));
    if (content.empty()) return alert(localized("内容不能为空!"));
    // size() counts bytes, and a text exactly at the limit passes. The alert names the excess:
    // kSubjectLimit + 3 bytes reports 3. The content check works the same way.
    if (topic.size() > kSubjectLimit)
        return alert(
            CheckedFormat(localized("主题超过%d个字符."), {static_cast<long long>(topic.size() - kSubjectLimit)}));
    if (content.size() > kBodyLimit)
        return alert(
            CheckedFormat(localized("内容超过%d个字符."), {static_cast<long long>(content.size() - kBodyLimit)}));
    // Stops the same mail from going out twice after a success. Changing the recipient, the topic
    // or the content lets it through.
    if (m_hasSaved && m_lastReceiverID == m_receiverID && topic == m_lastTopic && content == m_lastContent)
        return alert(localized("该邮件已发送成功!"));

    CMail mail;
    mail.m_senderId = GeneralDataManage::GetIntance()->GetPlayID();
    mail.m_title = topic;
    mail.m_content = content;
    mail.m_mailType = MailType_Mail;
    mail.m_messageType = 0;
    std::vector<unsigned int> receivers;
    if (m_isSingleReceiver) {
        receivers.push_back(m_receiverID);
    } else {
        // The alliance mail goes out as one call with the head first, then the managers, then the
        // members.
        receivers.push_back(m_allianceInfo.mHeadPID);
        receivers.insert(receivers.end(), m_allianceInfo.mManagerIDs.begin(), m_allianceInfo.mManagerIDs.end());
        receivers.insert(receivers.end(), m_allianceInfo.mMemberIDs.begin(), m_allianceInfo.mMemberIDs.end());
    }
    MailNetModule::GetsharedInstance()->SendMail(receivers, mail);
    CustomIndicator::sharedInstance()->StartRunningWithoutText();
    m_isSending = true;
}

void EmailWriteLayer::sendEmailSuc(bool sent) {
    // An answer that arrives before this pane has sent anything is not its own, so it neither
    // stops the indicator nor raises an alert.
    if (!m_isSending) return;
    CustomIndicator::sharedInstance()->StopRunning();
    // Returns before the texts are remembered, so a mail that failed can be sent again unchanged.
    if (!sent) return alert(localized("发送失败!"));
    playWAV("Sound_Android/resource.ogg");
    alert(localized("发送成功!"));
    m_lastReceiverID = m_receiverID;
    m_lastTopic = m_topicField->getString();
    m_lastContent = m_contentField->getString();
    m_hasSaved = true;
}

// ---- keyboards ----

void EmailWriteLayer::moveWindow(float xFraction, float yFraction) {
    if (m_emailLayer) slideTo(m_emailLayer, xFraction, yFraction);
}

void EmailWriteLayer::slideForKeyboard(bool up) {
    // A repeated report of the same state would restart the slide, so it is dropped.
    if (m_isKeyboardUp == up) return;
    m_isKeyboardUp = up;
    // Moves this pane alone, from the middle of the window to its top edge and back, whereas
    // moveWindow moves the whole mailbox window.
    slideTo(this, 0.5f, up ? 1.0f : 0.5f);
}

void EmailWriteLayer::setBackGroundColor(const engine::Color4B& colour) {
    PopupActiveAreaView::addInvertedColorLayer(this, colour);
}

bool EmailWriteLayer::onTextFieldAttachWithIME(engine::TextFieldTTF* field) {
    // The content area lies lower in the pane than the topic, so the window has to rise further
    // for it: to y = 320 rather than 192 on a window 320 high.
    moveWindow(0.5f, field->getTag() == 0 ? 0.6f : 1.0f);
    // False lets the field go on and open the keyboard; true would refuse it.
    return false;
}

bool EmailWriteLayer::onTextFieldDetachWithIME(engine::TextFieldTTF* field) {
    moveWindow(0.5f, 0.5f);
    // The text is checked against the word filter when the keyboard closes. Only a result that
    // holds a value replaces it, so a text without one stays as typed.
    const std::optional<std::string> masked = CLeachKeyWord::SharedIntance()->CheckLeach(1, field->getString());
    if (masked) field->setString(*masked);
    return false;
}

bool EmailWriteLayer::ccTouchBegan(engine::Touch* touch, engine::Event*) {
    m_touchBegan = touch->getLocation();
    // Claims every touch, since only a claimed touch is reported to ccTouchEnded.
    return true;
}

void EmailWriteLayer::ccTouchEnded(engine::Touch* touch, engine::Event*) {
    // While the friend list is open, taps must not bring up the keyboard of a field beneath it.
    if (m_friendListLayer && m_friendListLayer->getIsShow()) return;
    // A drag, such as scrolling the content, neither opens nor closes a keyboard.
    if (dragged(m_touchBegan, touch->getLocation())) {
        m_touchBegan = Point(-1, -1);
        return;
    }
    // Converting to the pane's coordinates keeps the areas right even while the window has slid up
    // for the keyboard.
    const Point at = convertToNodeSpace(touch->getLocation());
    if (kTopicArea.containsPoint(at))
        m_topicField->attachWithIME();
    else
        m_topicField->detachWithIME();
    // Each field is decided separately, so a tap outside both areas detaches both and closes the
    // keyboard.
    if (kContentArea.containsPoint(at))
        m_contentField->attachWithIME();
    else
        m_contentField->detachWithIME();
}
