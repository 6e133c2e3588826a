/*
 * Shows one mail or system message in full and carries out its buttons. setMesType has to come
 * first, since it builds the controls; setCMail then fills them for each record and chooses the
 * buttons from the record's type. ContentColumns lays certain report texts out as a table over
 * several labels that scroll together. The list in m_list knows which neighbours exist and does
 * the stepping. A friend invitation takes a longer path: the question stores the record's id and
 * index, and the answer works from those, because another record may be on screen by then.
 */
#include "GameFramework/GameLayer/GameMainLayer/EmailLayer/EmailMessageDetail.h"

#include <algorithm>

#include "Engine/LabelTTF.h"
#include "Engine/Log.h"
#include "Engine/ScrollView.h"
#include "Engine/Sprite.h"
#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/GeneralClass/CCLocalizedString.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefine.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineImages.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineTexts.h"
#include "GameFramework/GameClass/Modules/Alliance/AllianceInfo.h"
#include "GameFramework/GameClass/Modules/Alliance/CAllianceInfoDataManage.h"
#include "GameFramework/GameClass/Modules/Friend/CCPlayerMailManager.h"
#include "GameFramework/GameClass/Modules/Lord/CGamePlayerInfoManage.h"
#include "GameFramework/GameClass/Modules/Lord/PlayerInfo.h"
#include "GameFramework/GameClass/Modules/Storage/CStorageDataManage.h"
#include "GameFramework/GameLayer/GameMainLayer/EmailLayer/EmailLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/EmailLayer/EmailParts.h"
#include "GameFramework/GameLayer/GameMainLayer/EmailLayer/MessageScrollLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/CCLabelTTFAutoResize.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuItemButton.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuManage.h"
#include "GameFramework/GameLayer/GeneralLayer/CustomAlertLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/GeneralLayerManager.h"
#include "GameFramework/GameLayer/GeneralLayer/PopupItemButton.h"
#include "GameFramework/GameLayer/GeneralLayer/UILayerTag.h"

using engine::Point;
using engine::Size;

namespace {

constexpr const char* kFont = "Times New Roman";
constexpr const char* kClick = "Sound_Android/click.ogg";
constexpr int kPlaceholderGoods = 21032;
constexpr float kContentWidth = 416;
constexpr float kContentHeight = 210;
constexpr float kViewHeight = 115;
constexpr float kScrolledHeight = 230;
const Point kAttachmentAt(60, 29);
const engine::Color3B kTitleColour(204, 205, 153);

const char* localized(const char* key) {
    return CCLocalizedString::SharedIntance()->GetCCLocalizedString(key, "");
}

EmailLayer* mailWindow() {
    return dynamic_cast<EmailLayer*>(GeneralLayerManager::getInstance()->GetUILayerByTag(kTagEmailLayer));
}

CCPlayerMailManager* mailStore() {
    GeneralDataManage* hub = GeneralDataManage::GetIntance();
    return hub ? hub->GetPlayerMailManagerPointer() : nullptr;
}

void alert(const char* key) {
    CustomAlertLayer::GetsharedInstance()->MessageTitleType(localized(key), AlertTypeConfirm);
}

void ask(const char* key, engine::Object* target, engine::SEL_CallFuncO ok) {
    CustomAlertLayer* dialog = CustomAlertLayer::GetsharedInstance();
    dialog->MessageTitleType(localized(key), AlertTypeConfirmCancel);
    dialog->setDelegateOKMethCancelMeth(target, ok, nullptr);
}

// Takes every step-th token from first on and puts each on its own line: first 2, step 5 and rows
// 2 give tokens 2 and 7. There is no bounds check, so the caller must make sure that first + step
// * (rows - 1) is a valid index.
std::string joinLines(const std::vector<std::string>& tokens, std::size_t first, std::size_t step, int rows) {
    std::string out;
    for (int r = 0; r < rows; ++r) {
        if (r > 0) out += "\n";
        out += tokens[first + step * static_cast<std::size_t>(r)];
    }
    return out;
}

} // namespace

bool EmailMessageDetail::init() {
    return engine::Layer::init();
}

std::string EmailMessageDetail::StringRmChar(std::string text, char c) {
    text.erase(std::remove(text.begin(), text.end(), c), text.end());
    return text;
}

// Turns a matching report into a table, one string per column with its rows split by line breaks.
// Text that does not fit the pattern stays whole in column 0 and the other columns are empty, so
// the result has kColumns entries either way.
std::vector<std::string> EmailMessageDetail::ContentColumns(const std::string& sendTime, const std::string& content) {
    std::vector<std::string> columns(kColumns);
    columns[0] = sendTime + "\n" + content;
    const std::vector<std::string> pieces = SplitString(content, ':');
    if (pieces.size() != 2) return columns;
    const std::string& head = pieces[0];
    const std::string use = "使用";
    const std::size_t at = head.find(use);
    if (at == std::string::npos) return columns;
    // Six bytes are two Chinese characters in UTF-8, the length of each level name compared below.
    // A heading that ends sooner gives a shorter string, which matches no level.
    const std::string level = head.substr(at + use.size(), 6);
    std::vector<std::string> t;
    // Line breaks are stripped and empty tokens dropped, because one extra token would shift all
    // later ones into the wrong column.
    for (const std::string& token : SplitString(pieces[1], ' ')) {
        std::string kept = StringRmChar(token, '\n');
        if (!kept.empty()) t.push_back(kept);
    }
    std::vector<std::string> laid(kColumns);
    laid[0] = sendTime + "\n" + head + ":\n";
    // Ten tokens make two rows of five, so column 1 gets tokens 1 and 6. The size tests here and
    // below cover the highest index each level reads: 9, 19 and 43.
    if (level == "中级" && t.size() > 9) {
        for (std::size_t i = 0; i < 5; ++i)
            laid[i] += joinLines(t, i, 5, 2);
    } else if (level == "高级" && t.size() > 19) {
        for (std::size_t c = 0; c < 5; ++c)
            laid[c] += joinLines(t, c, 5, 4);
    } else if (level == "特级" && t.size() > 43) {
        // Three blocks: tokens 0 to 9 as two rows of five, 10 to 39 as five rows of six, and 40 to
        // 43 as two pairs under column 0. Column 5 gets only the second block, tokens 15, 21, 27,
        // 33 and 39.
        for (std::size_t i = 0; i < 5; ++i)
            laid[i] += joinLines(t, i, 5, 2) + "\n";
        for (std::size_t c = 0; c < 6; ++c)
            laid[c] += joinLines(t, 10 + c, 6, 5);
        laid[0] += "\n" + t[40] + " " + t[41] + "\n" + t[42] + " " + t[43];
    } else {
        // Another level, or too few tokens for the level's columns.
        return columns;
    }
    return laid;
}

// The list type is updated on each call, as pressBTNBack uses it to choose the list to return to,
// but the controls are built only once.
void EmailMessageDetail::setMesType(MailType type) {
    m_listType = type;
    if (m_built) return;
    m_built = true;
    initView();
}

void EmailMessageDetail::initView() {
    SetUpEmailPane(this, {{250, 24, 222, 201}, {250, 24, 222, 176}, {420, 120, 240, 103}},
                   {{"主题", 37, 192}, {"发信人", 37, 167}});
    m_subjectLabel = CCLabelTTFAutoResize::create("", kFont, 12);
    m_subjectLabel->setAnchorPoint(Point(0, 0));
    m_subjectLabel->setPosition(Point(99, 190));
    addChild(m_subjectLabel, 1);
    m_senderLabel = CCLabelTTFAutoResize::create("", Size(246, 20), engine::TextAlignment::Left, kFont, 12);
    m_senderLabel->setAnchorPoint(Point(0, 0));
    m_senderLabel->setPosition(Point(99, 162));
    addChild(m_senderLabel, 1);

    auto button = [&](const char* title, engine::SEL_Menu handler) {
        CCMenuItemButton* item = CCMenuItemButton::itemFromFrameAndTitle(
            "button.png", "button2.png", "button_gray.png", localized(title), 12, this, handler, kTitleColour, kFont);
        item->setAnchorPoint(Point(0, 0));
        return item;
    };
    m_backButton = button("返回", engine::menuSelector(&EmailMessageDetail::pressBTNBack));
    m_backButton->setPosition(Point(360, 188));
    // Previous, next and main get no position here: placeLowerButtons sets it for each record,
    // because their order differs between mails and messages.
    m_previousButton = button("上一封", engine::menuSelector(&EmailMessageDetail::pressBTNMesUp));
    m_nextButton = button("下一封", engine::menuSelector(&EmailMessageDetail::pressBTNMesDown));
    m_mainButton = button("回复", engine::menuSelector(&EmailMessageDetail::pressBTNWriteBack));
    m_refuseButton = button("拒绝", engine::menuSelector(&EmailMessageDetail::pressBTNRefuse));
    m_refuseButton->setPosition(Point(90, 16));
    CCMenuManage* menu = CCMenuManage::menuWithItems(m_backButton, m_previousButton, m_nextButton, m_mainButton,
                                                     m_refuseButton, nullptr);
    menu->setPosition(Point(0, 0));
    addChild(menu, 1);

    engine::Layer* content = engine::Layer::create();
    content->setContentSize(Size(kContentWidth, kContentHeight));
    // Column 0 starts 30 higher because it carries the time and the heading above its table rows.
    // Column 5 starts 30 lower than its neighbours, to begin beside their third row, since it has
    // no part in the first two. Labels hang from their top left corner, so longer text grows
    // downwards.
    const Point at[kColumns] = {{0, 210}, {70, 180}, {140, 180}, {210, 180}, {280, 180}, {350, 150}};
    for (int i = 0; i < kColumns; ++i) {
        m_columnLabels[i] =
            engine::LabelTTF::create("", kFont, 12, Size(kContentWidth, 0), engine::TextAlignment::Left);
        m_columnLabels[i]->setColor(engine::Color3B(255, 255, 255));
        m_columnLabels[i]->setAnchorPoint(Point(0, 1));
        m_columnLabels[i]->setPosition(at[i]);
        content->addChild(m_columnLabels[i]);
    }
    m_contentView = engine::ScrollView::create(Size(EmailTextViewWidth(kContentWidth), kViewHeight), content);
    m_contentView->setDirection(engine::ScrollDirection::Vertical);
    m_contentView->setContentSize(Size(kContentWidth, kScrolledHeight));
    // The offset is 115 - 230 = -115, which brings the top of the text into view; setCMail sets it
    // again for each record.
    m_contentView->setContentOffset(Point(0, kViewHeight - kScrolledHeight));
    // One step ahead of the mailbox window's -128, so the window, which claims every touch, does
    // not take the drag first.
    m_contentView->setTouchPriority(-129);
    m_contentView->setPosition(Point(32, 45));
    addChild(m_contentView, 2);

    // Gives setCMail a frame and an icon to remove before it adds the record's own.
    addAttachment(kPlaceholderGoods);
    m_attachmentCountLabel = engine::LabelTTF::create("× 0", kFont, 12, Size(246, 20), engine::TextAlignment::Left);
    m_attachmentCountLabel->setAnchorPoint(Point(0, 0));
    m_attachmentCountLabel->setPosition(Point(88, 16));
    addChild(m_attachmentCountLabel, 1);
}

// Overwrites both sprite pointers, so an earlier pair must be removed from the layer before this
// is called again; afterwards nothing here could reach it.
void EmailMessageDetail::addAttachment(int goodsId) {
    m_attachmentFrame = engine::Sprite::createWithSpriteFrameName(GetGoodsBGImg(goodsId));
    m_attachmentIcon = engine::Sprite::createWithSpriteFrameName(GetGoodsImg(goodsId));
    m_attachmentFrame->setPosition(kAttachmentAt);
    m_attachmentFrame->setScale(0.5256f);
    m_attachmentIcon->setPosition(kAttachmentAt);
    m_attachmentIcon->setScale(0.44444f);
    addChild(m_attachmentFrame, 1);
    addChild(m_attachmentIcon, 1);
}

void EmailMessageDetail::removeItemTip() {
    if (!m_itemTip) return;
    m_itemTip->removeFromParentAndCleanup(true);
    m_itemTip = nullptr;
}

void EmailMessageDetail::showAttachment(bool shown) {
    if (m_attachmentFrame) m_attachmentFrame->setVisible(shown);
    if (m_attachmentIcon) m_attachmentIcon->setVisible(shown);
    if (m_attachmentCountLabel) m_attachmentCountLabel->setVisible(shown);
    if (m_itemTip) m_itemTip->setVisible(shown);
}

void EmailMessageDetail::placeLowerButtons(float previousX, float nextX, float mainX) {
    m_previousButton->setPosition(Point(previousX, 16));
    m_nextButton->setPosition(Point(nextX, 16));
    m_mainButton->setPosition(Point(mainX, 16));
}

void EmailMessageDetail::setMainButton(bool shown, bool enabled, const char* title) {
    m_mainButton->setVisible(shown);
    m_mainButton->setIsEnabled(enabled);
    if (title) m_mainButton->setTitleString(localized(title));
}

// A null record leaves the old texts in place, but with m_mail null the main and refuse buttons do
// nothing. A record given before setMesType is stored without being drawn. Resetting
// m_inviteAnswered lets the next invitation be answered.
void EmailMessageDetail::setCMail(CMail* mail, int index) {
    m_index = index;
    m_mail = mail;
    m_inviteAnswered = false;
    removeItemTip();
    if (!mail || !m_built) return;

    m_contentView->setContentOffset(Point(0, kViewHeight - kScrolledHeight));
    m_subjectLabel->setString(mail->m_title);
    const std::vector<std::string> columns = ContentColumns(mail->m_sendTime, mail->m_content);
    for (int i = 0; i < kColumns; ++i)
        m_columnLabels[i]->setString(columns[static_cast<std::size_t>(i)]);

    if (mail->m_mailType == MailType_Mail) {
        GeneralDataManage* hub = GeneralDataManage::GetIntance();
        const CGamePlayerInfoManage* profiles = hub ? hub->GetPlayerInfoDataPointer() : nullptr;
        const PlayerInfo* sender = profiles ? profiles->GetPlayInfo(mail->m_senderId) : nullptr;
        m_senderLabel->setString(sender ? sender->mName : std::to_string(mail->m_senderId));
        placeLowerButtons(180, 270, 360);
        showAttachment(false);
        m_refuseButton->setVisible(false);
        setMainButton(true, true, "回复");
        setUpDownMesState();
        return;
    }

    // Messages put the main button at 180, beside refuse at 90, so the two answers to an
    // invitation stand together. Mails have no refuse button and put reply last, at 360.
    placeLowerButtons(270, 360, 180);
    m_senderLabel->setString(localized("系统管理员"));
    m_refuseButton->setVisible(false);
    if (mail->m_attachmentId > 0 && mail->m_attachmentCount > 0) {
        removeChild(m_attachmentFrame, true);
        removeChild(m_attachmentIcon, true);
        addAttachment(mail->m_attachmentId);
        m_attachmentCountLabel->setString(std::to_string(mail->m_attachmentCount));
        // The tip takes the icon's size, scale and position and lies one layer above it, so it
        // covers just the icon. It is made anew for each record, as removeItemTip took the last
        // one away.
        m_itemTip = PopupItemButton::buttonWithFrame(
            engine::Rect(0, 0, m_attachmentIcon->getContentSize().width, m_attachmentIcon->getContentSize().height));
        m_itemTip->setItemID(mail->m_attachmentId, this);
        m_itemTip->setAnchorPoint(Point(0.5f, 0.5f));
        m_itemTip->setPosition(kAttachmentAt);
        m_itemTip->setCGPoint(kAttachmentAt);
        m_itemTip->setScale(m_attachmentIcon->getScale());
        addChild(m_itemTip, 2);
        showAttachment(true);
        if (mail->m_attachmentClaimed)
            setMainButton(true, false, "已领取");
        else
            setMainButton(true, true, "领取附件");
    } else {
        showAttachment(false);
        m_mainButton->setVisible(false);
    }

    const int type = mail->m_messageType;
    const bool summary = !mail->m_argumentSummary.empty();
    const char* action = nullptr;
    if (type == 101)
        action = "同意";
    else if (type == 201)
        action = "请求支援";
    else if (type == 202 || type == 203 || type == 500 || type == 501 || ((type == 204 || type == 210) && summary))
        action = "查看详情";
    // Has to follow the attachment part, because the type's own action replaces the claim title
    // and hides the attachment. Types 204 and 210 get an action only with a summary. A message
    // with neither action nor attachment shows no main button.
    if (action) {
        setMainButton(true, true, action);
        showAttachment(false);
        if (type == 101) {
            m_refuseButton->setVisible(true);
            m_refuseButton->setIsEnabled(true);
        }
    }
    setUpDownMesState();
}

// Testing m_previousButton is enough for both, since initView makes the buttons together. Before
// that, or without a list, there is nothing to update.
void EmailMessageDetail::setUpDownMesState() {
    if (!m_list || !m_previousButton) return;
    m_previousButton->setIsEnabled(m_list->haveForwardMes());
    m_nextButton->setIsEnabled(m_list->haveNextMes());
}

// Detail and list take turns: switching the detail on switches the list off, and the other way
// round. The scroll view gets the detail's value because it takes touches by itself.
void EmailMessageDetail::setTouchEnabled(bool enabled) {
    engine::Layer::setTouchEnabled(enabled);
    if (m_contentView) m_contentView->setTouchEnabled(enabled);
    if (m_list) m_list->setTouchEnabled(!enabled);
}

// The button handlers test this first, so a press does nothing while the detail is hidden or has
// no list.
bool EmailMessageDetail::acting() const {
    return isVisible() && m_list;
}

// ---- buttons ----

void EmailMessageDetail::pressBTNBack(engine::Object*) {
    if (!acting()) return;
    playWAV(kClick);
    EmailLayer* window = mailWindow();
    if (!window) return;
    if (m_listType != MailType_Message)
        window->setMailState(false);
    else
        window->setMesState(false);
}

void EmailMessageDetail::pressBTNMesUp(engine::Object*) {
    stepThroughList(false);
}

void EmailMessageDetail::pressBTNMesDown(engine::Object*) {
    stepThroughList(true);
}

void EmailMessageDetail::stepThroughList(bool next) {
    if (!acting()) return;
    playWAV(kClick);
    // The list is asked again at the press, as it may have changed since the buttons were last
    // set. The pressed button is then locked during the move, and setUpDownMesState sets both from
    // the new position.
    if (!(next ? m_list->haveNextMes() : m_list->haveForwardMes())) return;
    (next ? m_nextButton : m_previousButton)->setIsEnabled(false);
    if (next)
        m_list->nextMes();
    else
        m_list->forwardMes();
    setUpDownMesState();
}

void EmailMessageDetail::pressBTNWriteBack(engine::Object*) {
    if (!acting() || !m_mail) return;
    playWAV(kClick);
    if (m_mail->m_mailType == MailType_Mail) {
        if (EmailLayer* window = mailWindow())
            window->writeMail(static_cast<unsigned int>(m_mail->m_senderId), m_mail->m_title);
        return;
    }
    CCPlayerMailManager* store = mailStore();
    // Claiming does not end the method, so one press can claim an attachment and then run the
    // type's action. The flag is set only when MakeAttachmentClaimed succeeds, and it keeps a
    // later press from claiming again.
    if (m_mail->m_attachmentId > 0 && m_mail->m_attachmentCount > 0 && !m_mail->m_attachmentClaimed) {
        GeneralDataManage* hub = GeneralDataManage::GetIntance();
        const CStorageDataManage* storage = hub ? hub->GetPlayStorageDataPointer() : nullptr;
        if (storage && storage->isStorageWillFull(m_mail->m_attachmentId, m_mail->m_attachmentCount)) {
            alert("背包空间不足");
        } else if (store && store->MakeAttachmentClaimed(m_mail->m_mailId)) {
            m_mail->m_attachmentClaimed = 1;
            setMainButton(true, false, "已领取");
        }
    }
    const int id = m_mail->m_mailId;
    switch (m_mail->m_messageType) {
    case 101:
        askAboutInvite("同意该好友请求.", engine::callfuncOSelector(&EmailMessageDetail::AgreeFriendInvite));
        break;
    case 202:
    case 203:
        if (store) store->ShowBattleStatisticsView(id);
        // The report gives the tab its touches back when it closes.
        setTouchEnabled(false);
        break;
    case 201:
        if (CAllianceInfoDataManage::GetIntance()->HaveAlliance())
            ask("向盟友请求支援吗?", this, engine::callfuncOSelector(&EmailMessageDetail::Email_AppealToAlliance));
        else
            alert("您还未加入联盟,请加入联盟.只有联盟成员才可以向其它成员请求支援!");
        break;
    case 204:
        if (store) store->ShowBattleHelpBackStatisticsView(id);
        break;
    case 500:
    case 501:
        if (store) store->ShowRuinRecordView(id);
        break;
    case 210:
        if (store) store->ShowTeamFightBattleResultView(id);
        break;
    default:
        break;
    }
}

void EmailMessageDetail::pressBTNRefuse(engine::Object*) {
    if (!acting() || !m_mail) return;
    playWAV(kClick);
    if (m_mail->m_mailType == MailType_Message && m_mail->m_messageType == 101)
        askAboutInvite("拒绝该好友请求.", engine::callfuncOSelector(&EmailMessageDetail::RefuseFriendInvite));
}

void EmailMessageDetail::AgreeFriendInvite(engine::Object*) {
    answerInvite(true);
}

void EmailMessageDetail::RefuseFriendInvite(engine::Object*) {
    answerInvite(false);
}

// Remembers which record the question is about, for answerInvite to use. m_mail must not be null,
// which both callers have checked.
void EmailMessageDetail::askAboutInvite(const char* key, engine::SEL_CallFuncO answer) {
    m_askedMailId = m_mail->m_mailId;
    m_askedIndex = m_index;
    ask(key, this, answer);
}

// Works on the record that was asked about, not on the one now on screen. Whether they are the
// same is settled before m_mail is cleared, because the later steps still depend on it.
void EmailMessageDetail::answerInvite(bool accept) {
    // A list answer may have moved the detail on to another record while the question was shown.
    const bool shown = m_mail && m_mail->m_mailId == m_askedMailId;
    if (shown && m_inviteAnswered) return;
    CCPlayerMailManager* store = mailStore();
    if (!store || !store->GetMessage(m_askedMailId)) {
        engine::log("EmailMessageDetail::answerInvite: message %d is gone, nothing sent", m_askedMailId);
        return;
    }
    if (m_list && store->ValidateFriend(m_askedMailId, accept)) {
        // The deletion frees the record: the detail keeps its texts and uses it no more.
        if (shown) m_mail = nullptr;
        m_list->deleteMesByMailID(m_askedMailId, m_askedIndex);
        if (shown) {
            if (m_askedIndex > 0) m_list->lowerCurrentIndex();
        } else {
            // The shown record moves up one place when it came after the deleted one.
            if (m_index > m_askedIndex) --m_index;
            // Asked about place 2 while place 5 is shown: the deletion moves the shown record to
            // 4, and the list is told so. A record shown at place 1 keeps its index.
            m_list->setCurrentMes(m_mail, m_index);
            setUpDownMesState();
        }
    }
    // The buttons are the shown record's.
    if (!shown) return;
    // Locks both answers for this record; setCMail clears the flag when it is given the next one.
    m_mainButton->setIsEnabled(false);
    m_refuseButton->setIsEnabled(false);
    m_inviteAnswered = true;
}

void EmailMessageDetail::Email_AppealToAlliance(engine::Object*) {
    CAllianceInfoDataManage* alliance = CAllianceInfoDataManage::GetIntance();
    AllianceInfo info;
    // The appeal is sent only when GetAInfo returns 0; the info object itself is not read.
    if (alliance->GetAInfo(info) == 0) alliance->AppealToAlliance();
}
