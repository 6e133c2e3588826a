/*
 * Keeps the player's situation in m_applied and m_invited, and those flags, not the button titles,
 * decide what the main button does. GetAllianceAppeal looks for an application first and passes on
 * to GetAllianceInvite only when there is none. Requests to the cache are followed by
 * startWaiting, and their answers return through aDataRetrieved or aOperationDone, sorted by a
 * type number. Each answer handler calls stopWaiting before anything else, so a follow-up request
 * can wait anew. Creating an alliance runs from the button's checks through the confirmation to
 * CreateAlliance, then STC_CreateAllianceSuc and, if the information is still to come,
 * STC_GetAInfo.
 */
#include "GameFramework/GameLayer/GameMainLayer/AllianceLayer/DiplomacyLayer.h"

#include <string>

#include "Engine/Director.h"
#include "Engine/EditBox.h"
#include "Engine/Log.h"
#include "Engine/Scale9Sprite.h"
#include "Engine/Sprite.h"
#include "Engine/Touch.h"
#include "Engine/TouchDispatcher.h"
#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/DataManage/LocalDataManage.h"
#include "GameFramework/GameClass/DataManage/TaskDataProvideModule.h"
#include "GameFramework/GameClass/GeneralClass/CLeachKeyWord.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineFormat.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineTexts.h"
#include "GameFramework/GameClass/Modules/Alliance/AllianceInfo.h"
#include "GameFramework/GameClass/Modules/Alliance/CAllianceInfoDataManage.h"
#include "GameFramework/GameClass/Modules/Lord/CLordDataManage.h"
#include "GameFramework/GameLayer/GameMainLayer/AllianceLayer/AllianceListLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/AllianceLayer/AllianceScreens.h"
#include "GameFramework/GameLayer/GeneralLayer/CBackImageLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/CCLabelTTFAutoResize.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuItemButton.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuManage.h"
#include "GameFramework/GameLayer/GeneralLayer/DecoratedBox.h"
#include "GameFramework/GameLayer/GeneralLayer/GeneralLayerManager.h"

using namespace alliance_screens;

namespace {

constexpr const char* kNonePrompt = "点击联盟列表,申请联盟.";
// Both limits are inclusive and count bytes. A Chinese character commonly takes three bytes in
// UTF-8, so 6 bytes are two characters and 24 bytes are eight.
constexpr std::size_t kShortestName = 6;
constexpr std::size_t kLongestName = 24;

} // namespace

bool DiplomacyLayer::init() {
    if (!engine::Layer::init()) return false;
    m_cache = CAllianceInfoDataManage::GetIntance();
    initView();
    // Comes after initView because a cached answer writes to the status line and the buttons
    // immediately.
    GetAllianceAppeal();
    return true;
}

void DiplomacyLayer::initView() {
    setContentSize(engine::Size(480, 320));
    // With the anchor honoured, the fixed 480 x 320 screen is centred in the window: at 568 x 320
    // it is placed at (284, 160) and leaves 44 points free on either side.
    ignoreAnchorPointForPosition(false);
    setAnchorPoint(engine::Point(0.5f, 0.5f));
    const engine::Size win = engine::Director::shared()->getWinSize();
    setPosition(engine::Point(win.width / 2, win.height / 2));
    setTouchEnabled(true);
    // Read before the widgets are made, as the hint about cost and lord level prints these values;
    // the checks in createAllianceButtonPressed and the deduction after success use the same copy.
    LocalDataManage::GetIntance()->getAInitData(m_initData);

    if (CBackImageLayer* back = CBackImageLayer::create()) addChild(back, 0);
    addLabel(this, localized("联盟"), engine::Size(80, 20), 14, engine::Point(0.5f, 0.5f), engine::Point(235, 266), 1);
    const struct {
        const char* file;
        float width, height, x, y;
    } frames[] = {{"Image_General/stretchImage/backtop.png", 440, 70, 240, 209},
                  {"Image_General/stretchImage/framenotice.png", 455, 173, 244, 95}};
    for (const auto& f : frames)
        if (DecoratedBox* box = DecoratedBox::decoratedBoxWithFile(f.file, f.width, f.height)) {
            // The scaling below shrinks the finished box around its position, so the 440 x 70
            // frame is drawn at about 431 x 66.
            box->setPosition(engine::Point(f.x, f.y));
            box->setScaleX(0.98f);
            box->setScaleY(0.94f);
            addChild(box, 1);
        }

    auto button = [this](const char* key, float x, float y, engine::SEL_Menu selector) {
        CCMenuItemButton* item = CCMenuItemButton::itemFromFrameAndTitle("button.png", "button2.png", nullptr,
                                                                         localized(key), 12, this, selector,
                                                                         kTextColour, kFont);
        item->setPosition(engine::Point(x, y));
        return item;
    };
    CCMenuItemButton* close = CCMenuItemButton::itemFromFrame("close.png", "close2.png", nullptr, this,
                                                              engine::menuSelector(&DiplomacyLayer::pressBTNClose));
    close->setPosition(engine::Point(466, 264));
    m_mainButton = button("联盟列表", 225, 105, engine::menuSelector(&DiplomacyLayer::showListButtonPressed));
    m_createButton = button("创建联盟", 225, 45, engine::menuSelector(&DiplomacyLayer::createAllianceButtonPressed));
    // Shares the row of the main button and appears only with an invitation, when the main button
    // means accept.
    m_refuseButton = button("拒绝", 345, 105, engine::menuSelector(&DiplomacyLayer::pressBTNRefuse));
    m_refuseButton->setVisible(false);
    CCMenuManage* menu = CCMenuManage::menuWithItems(close, m_mainButton, m_createButton, m_refuseButton, nullptr);
    menu->setPosition(engine::Point(0, 0));
    addChild(menu, 2);

    if (engine::Sprite* line = frameSprite("exp_line.png")) {
        line->setScaleX(20);
        line->setPosition(engine::Point(240, 80));
        addChild(line, 1);
    }
    addLabel(this, localized("加入联盟后,你可以通过联盟贸易,联盟福利更快的崛起.还可以与盟友攻守相望,协同作战,挑战更强的势力."),
             engine::Size(430, 40), 12, engine::Point(0, 1), engine::Point(30, 230), 2);
    m_status = addLabel(this, localized(kNonePrompt), engine::Size(400, 15), 12, engine::Point(0, 1),
                        engine::Point(30, 140), 2);
    addLabel(this, localized("创建联盟"), engine::Size(50, 15), 12, engine::Point(0.5f, 0.5f), engine::Point(35, 77), 2);
    addLabel(this, localized("联盟名称"), engine::Size(50, 15), 12, engine::Point(0.5f, 0.5f), engine::Point(35, 50), 2);
    addLabel(this,
             CheckedFormat(localized("创建联盟将消耗%s银币\\n君主最少%d级才可以创建联盟"),
                           {SeperateIntWithChar(m_initData.CreateCoinNum), m_initData.LordRank}),
             engine::Size(160, 35), 12, engine::Point(0, 1), engine::Point(300, 60), 2);

    engine::Scale9Sprite* background = engine::Scale9Sprite::createWithSpriteFrameName("text_box.png");
    const engine::Size frame = background->getOriginalSize();
    // Keeps a border of 5 points unstretched on each side. A 30 x 24 frame gets a 20 x 14 centre
    // at (5, 5); a frame of 10 points or less in either direction would leave no centre, so it
    // keeps the default insets.
    if (frame.width > 10 && frame.height > 10)
        background->setCapInsets(engine::Rect(5, 5, frame.width - 10, frame.height - 10));
    m_nameBox = engine::EditBox::create(engine::Size(80, 20), background);
    m_nameBox->setPosition(engine::Point(130, 45));
    m_nameBox->setFont(kFont, 12);
    m_nameBox->setFontColor(kTextColour);
    m_nameBox->setReturnType(engine::KeyboardReturnType::Done);
    m_nameBox->setInputMode(engine::EditBoxInputMode::Any);
    // One step ahead of the screen's own -128; the screen claims every touch that reaches it, so
    // at a later priority the box would get none.
    m_nameBox->setTouchPriority(kListPriority);
    m_nameBox->setDelegate(this);
    addChild(m_nameBox, 2);
}

void DiplomacyLayer::onEnter() {
    engine::Layer::onEnter();
    // Set on each entry instead of in init, because onExit empties the slot and a screen that
    // enters again needs it back.
    m_cache->mNotifyDelegate = this;
}

void DiplomacyLayer::onExit() {
    leaveCacheSlots(this);
    engine::Layer::onExit();
}

bool DiplomacyLayer::ccTouchBegan(engine::Touch* touch, engine::Event*) {
    if (touch) m_touchPoint = touch->getLocation();
    // Claiming the touch, together with the swallow flag given at registration, is what keeps the
    // layers beneath from reacting.
    return true;
}

void DiplomacyLayer::registerWithTouchDispatcher() {
    engine::Director::shared()->getTouchDispatcher()->addTargetedDelegate(this, kTouchPriority, true);
}

// Called after a request has been handed to the cache. The matching stopWaiting runs at the start
// of the answer's handler; were it to run after a follow-up request, it would drop that request's
// delegate and busy indicator.
void DiplomacyLayer::startWaiting() {
    m_cache->setDelegate(this);
    startBusy();
}

void DiplomacyLayer::stopWaiting() {
    m_cache->setDelegate(nullptr);
    stopBusy();
}

// Checks two sources, since m_applied only changes when this screen reads an answer, while the
// cache's own fields may already hold an application. It isn't a plain query: a pending
// application also raises the alert.
bool DiplomacyLayer::HaveRequisition() {
    const bool pending = m_applied || (m_cache->mAppliedReqState == 2 && m_cache->mAppliedAID != 0);
    if (pending) alert(localized("已经有联盟申请!"));
    return pending;
}

// May run twice for one refresh: a result of 1 ends the first run in waiting, and the answer of
// type 3 calls it again. m_appealReloads counts both runs.
void DiplomacyLayer::GetAllianceAppeal() {
    ++m_appealReloads;
    if (m_cache->GetAIDApped(m_alliance) == 1) {
        startWaiting();
        return;
    }
    // An id of 0 stands for no application. Only then is the invitation looked up, so an
    // application takes precedence on the status line.
    if (m_alliance.mAID == 0) {
        m_applied = false;
        GetAllianceInvite();
        return;
    }
    m_mainButton->setVisible(true);
    m_refuseButton->setVisible(false);
    m_status->setString(CheckedFormat(localized("你加入 %s 联盟的申请正在等待该联盟管理员审核."), {m_alliance.mName}));
    m_mainButton->setTitleString(localized("取消申请"));
    m_applied = true;
}

// Reuses m_alliance, so from here on its id and name are those of the inviting alliance, with 0
// again meaning none. A pending fetch resumes here through the answer of type 5.
void DiplomacyLayer::GetAllianceInvite() {
    if (m_cache->GetAIDInvited(m_alliance) == 1) {
        startWaiting();
        return;
    }
    if (m_alliance.mAID != 0) {
        m_mainButton->setVisible(true);
        m_refuseButton->setVisible(true);
        m_status->setString(CheckedFormat(localized("%s 联盟邀请你加入."), {m_alliance.mName}));
        m_mainButton->setTitleString(localized("同意"));
        m_refuseButton->setTitleString(localized("拒绝"));
        m_invited = true;
        return;
    }
    m_invited = false;
    m_mainButton->setVisible(true);
    showNone();
}

// Resets only the widgets. Callers clear m_invited and m_applied themselves, otherwise the button
// would read as the alliance list but still accept or cancel.
void DiplomacyLayer::showNone() {
    m_refuseButton->setVisible(false);
    m_status->setString(localized(kNonePrompt));
    m_mainButton->setTitleString(localized("联盟列表"));
}

void DiplomacyLayer::pressBTNClose(engine::Object*) {
    playClick();
    GeneralLayerManager::getInstance()->closeLayer(this, true);
}

void DiplomacyLayer::showListButtonPressed(engine::Object*) {
    playClick();
    // The invitation is tested first, so it wins should both flags be set; the list opens only
    // when neither is.
    if (m_invited) {
        ApproveInvite();
        return;
    }
    if (m_applied) {
        CancelAppAlliance();
        return;
    }
    m_list = AllianceListLayer::create();
    if (!m_list) return;
    // The list needs the earlier priority for the same reason as the name box: this screen would
    // otherwise take its touches.
    m_list->setMenuTouchPri(kListPriority, true, true);
    addChild(m_list, 5);
}

void DiplomacyLayer::pressBTNRefuse(engine::Object*) {
    playClick();
    if (m_invited) RejectInvite();
}

void DiplomacyLayer::ApproveInvite() {
    m_cache->ApproveInvite();
    startWaiting();
}

void DiplomacyLayer::RejectInvite() {
    m_cache->RejectInvite();
    startWaiting();
}

void DiplomacyLayer::CancelAppAlliance() {
    m_cache->CancelAppAlliance();
    startWaiting();
}

// These checks only spare the player a useless request; the answer can still refuse, for example
// because the name is taken, and STC_CreateAllianceSuc handles that. Each failed check shows its
// own alert and ends the attempt with nothing sent.
void DiplomacyLayer::createAllianceButtonPressed(engine::Object*) {
    playClick();
    const int lordLevel =
        IntegerPart(GeneralDataManage::GetIntance()->GetLordDataManagePointer()->GetPlayerProperty(5301));
    if (lordLevel < m_initData.LordRank) {
        alert(CheckedFormat(localized("君主等级最少达到%d级才能创建联盟!"), {m_initData.LordRank}));
        return;
    }
    const int silver = IntegerPart(GeneralDataManage::GetIntance()->GetTaskDataProvideModulePointer()->GetMoney(0));
    const std::string cost = SeperateIntWithChar(m_initData.CreateCoinNum);
    if (silver < m_initData.CreateCoinNum) {
        alert(CheckedFormat(localized("当前银币数量不足%s不能创建联盟!"), {cost}));
        return;
    }
    if (m_invited) {
        alert(localized("有联盟邀请时不能创建联盟!"));
        return;
    }
    if (m_applied) {
        alert(localized("有联盟申请时不能创建联盟!"));
        return;
    }
    const std::string name = m_nameBox->getText();
    // "abcde" with 5 bytes is turned down, "abcdef" with 6 passes.
    if (name.size() < kShortestName) {
        alert(localized("联盟名必须大于6个英文或2个汉字!"));
        return;
    }
    if (name.size() > kLongestName) {
        alert(localized("联盟名必须小于24个英文或8个汉字!"));
        return;
    }
    // CreateAlliance runs only from the OK button; with a null cancel handler, declining leaves
    // everything as it was.
    confirm(CheckedFormat(localized("你确定创建 %s 联盟?这将花费%s银币."), {name, cost}), this,
            engine::callfuncOSelector(&DiplomacyLayer::CreateAlliance), nullptr);
}

void DiplomacyLayer::CreateAlliance(engine::Object*) {
    // Remembered so that STC_GetAInfo can tell an answer following a creation from any other and
    // announce the success.
    m_creationSent = true;
    // The name is read from the box again because the confirmation's callback passes on only an
    // object.
    const std::string typed = m_nameBox->getText();
    std::optional<std::string> masked = CLeachKeyWord::SharedIntance()->CheckLeach(1, typed);
    // No result from the word check means the typed name is sent unchanged.
    std::string name = masked ? *masked : typed;
    m_cache->CreateAlliance(name);
    startWaiting();
}

// An answer alone isn't enough: the information must be available without a fetch (result 0) and
// carry both a non-zero id and a name. The callers close the screen on true and otherwise mostly
// wait for the answer of type 1.
bool DiplomacyLayer::ownAllianceComplete() {
    AllianceInfo info;
    return m_cache->GetAInfo(info) == 0 && info.mAID != 0 && !info.mName.empty();
}

void DiplomacyLayer::aDataRetrieved(AllianceMessageMap& map) {
    switch (valueOf(map, AllianceDataTypeKey)) {
    case 1:
        STC_GetAInfo();
        break;
    case 3:
        // The wait ends before the status is read again, because GetAllianceAppeal may start a new
        // one for the application or the invitation.
        stopWaiting();
        GetAllianceAppeal();
        break;
    case 5:
        stopWaiting();
        GetAllianceInvite();
        break;
    default:
        break;
    }
}

void DiplomacyLayer::aOperationDone(AllianceMessageMap& map) {
    switch (valueOf(map, AllianceOperationTypeKey)) {
    case 1:
        STC_CreateAllianceSuc(map);
        break;
    // Accepting and refusing share one handler, which reads the type again to tell them apart.
    case 8:
    case 9:
        STC_DealInvite(map);
        break;
    case 15:
        STC_CancelAppAlliance(map);
        break;
    default:
        break;
    }
}

void DiplomacyLayer::aNotification(AllianceMessageMap& map) {
    if (valueOf(map, AllianceServerTypeKey) == 1) Stc_JoinAllinaceSuc();
}

// Complete information closes the screen without a message. Incomplete information closes it only
// after a creation was sent, with the success alert; otherwise the screen stays open and merely
// stops waiting.
void DiplomacyLayer::STC_GetAInfo() {
    stopWaiting();
    if (ownAllianceComplete()) {
        pressBTNClose();
        return;
    }
    if (!m_creationSent) return;
    alert(localized("创建联盟成功!"));
    pressBTNClose();
}

void DiplomacyLayer::STC_CreateAllianceSuc(const AllianceMessageMap& map) {
    stopWaiting();
    if (valueOf(map, AllianceOperationRetCodeKey) == 1) {
        // The stored information is dropped so that the next call can't return the state from
        // before the creation. GetAInfo is called here to have it fetched anew; its local copy is
        // never read.
        m_cache->ClearAInfo();
        AllianceInfo asked;
        m_cache->GetAInfo(asked);
        // Deducted only in the success branch, with the same amount the confirmation named, so a
        // refused creation costs nothing on this side.
        GeneralDataManage::GetIntance()->GetTaskDataProvideModulePointer()->UseMoney(0, m_initData.CreateCoinNum);
        if (ownAllianceComplete())
            pressBTNClose();
        else
            startWaiting();
        return;
    }
    // Other error codes end the wait without a message, leaving the screen and the typed name as
    // they are.
    switch (valueOf(map, AllianceOperationErrorCodeKey)) {
    case 3:
        alert(localized("该联盟名称已存在!"));
        break;
    case 5:
        alert(localized("创建联盟失败!"));
        break;
    case 15:
        alert(localized("您退出联盟未满一天,无法创建联盟!"));
        break;
    default:
        break;
    }
}

// Type 8 answers an acceptance, and the remaining type 9 a refusal.
void DiplomacyLayer::STC_DealInvite(const AllianceMessageMap& map) {
    stopWaiting();
    const bool success = valueOf(map, AllianceOperationRetCodeKey) == 1;
    const int error = valueOf(map, AllianceOperationErrorCodeKey);
    if (valueOf(map, AllianceOperationTypeKey) == 8) {
        if (success) {
            // Membership has changed, so the old information is cleared and requested again before
            // closing. Unlike after a creation, the screen doesn't wait for the result.
            m_cache->ClearAInfo();
            AllianceInfo asked;
            m_cache->GetAInfo(asked);
            pressBTNClose();
        } else if (error == 13) {
            alert(localized("联盟成员已满"));
        }
        return;
    }
    // A failed refusal is only logged. m_invited stays set and the buttons stay visible, so the
    // player can try again.
    if (!success) {
        engine::log("rufuse an invite falied. error codekey %d", error);
        return;
    }
    m_invited = false;
    showNone();
}

void DiplomacyLayer::STC_CancelAppAlliance(const AllianceMessageMap& map) {
    stopWaiting();
    // On failure the application remains on the status line and the main button still cancels it.
    if (valueOf(map, AllianceOperationRetCodeKey) != 1) return;
    m_invited = false;
    m_applied = false;
    showNone();
}

// Reached by a push instead of an answer, so there is no wait to end first. If the alliance's
// information isn't complete yet, the screen starts waiting and STC_GetAInfo closes it later.
void DiplomacyLayer::Stc_JoinAllinaceSuc() {
    alert(localized("恭喜您!您的加入盟申请已经通过了审合,您现在已经是联盟中的普通成员了."));
    if (ownAllianceComplete())
        pressBTNClose();
    else
        startWaiting();
}
