/*
 * Builds and runs a tab that shows the player's alliance from a shared cache and turns button
 * presses and text edits into requests to that cache. A read either fills the labels at once or
 * registers the tab as the cache's delegate and starts the busy indicator; the answer clears both
 * and the read is repeated. Operations such as upgrading, leaving or saving a text wait in the
 * same way and end in aOperationDone. The job worked out while filling the labels decides which
 * buttons work and whether the texts can be edited. Editing is tracked by editState (0 none, 1
 * notice, 2 introduction) together with the keyboard flag, and the window is moved while a field
 * is attached.
 */
#include "GameFramework/GameLayer/GameMainLayer/AllianceLayer/AllianceBaseInfoLayer.h"

#include <cmath>
#include <cstdlib>
#include <optional>

#include "Engine/ActionInterval.h"
#include "Engine/Director.h"
#include "Engine/Log.h"
#include "Engine/Menu.h"
#include "Engine/ScrollView.h"
#include "Engine/TextFieldTTF.h"
#include "Engine/Touch.h"
#include "Engine/TouchDispatcher.h"
#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/DataManage/LocalDataManage.h"
#include "GameFramework/GameClass/GeneralClass/CLeachKeyWord.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineFormat.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineTexts.h"
#include "GameFramework/GameClass/Modules/Alliance/CAllianceInfoDataManage.h"
#include "GameFramework/GameClass/Modules/Lord/CGamePlayerInfoManage.h"
#include "GameFramework/GameClass/Modules/Lord/CLordDataManage.h"
#include "GameFramework/GameClass/Modules/Lord/PlayerInfo.h"
#include "GameFramework/GameLayer/GameMainLayer/AllianceLayer/AllianceInviteLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/AllianceLayer/AllianceLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/AllianceLayer/AllianceScreens.h"
#include "GameFramework/GameLayer/GeneralLayer/CCLabelTTFAutoResize.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuItemButton.h"
#include "GameFramework/GameLayer/GeneralLayer/DecoratedBox.h"
#include "GameFramework/GameLayer/GeneralLayer/GeneralLayerManager.h"

using namespace alliance_screens;

namespace {

// The property key that pressBTNUpgrade passes to GetPlayerProperty; the integer part of the
// result is compared with the level row's LordRank.
constexpr int kLordLevel = 5301;
// Tap areas in the layer's own coordinates, each lying inside the scroll view of its text. The
// notice area covers x 240 to 455 and y 130 to 185, within the scroll view that covers y 122 to
// 192. Move them together with the positions given to makeField.
const engine::Rect kNoticeArea(240, 130, 215, 55);
const engine::Rect kIntroductionArea(240, 30, 215, 55);

// A fixed caption: the key goes through localized() and x, y place the label's top left corner.
struct Caption {
    const char* key;
    float width, x, y;
};
const Caption kCaptions[] = {{"联盟", 78, 29, 208},     {"等级", 50, 25, 189},      {"排名", 50, 130, 189},
                             {"盟主", 80, 28, 168},     {"联盟ID", 50, 26, 147},    {"人数", 50, 129, 147},
                             {"军事积分", 80, 27, 126}, {"攻击/防御", 80, 27, 105}, {"建设值", 80, 27, 84}};
// The place of a value label. With topLeft set, x is the left edge; otherwise x is the middle of
// the label, so width 110 at x 170 covers 115 to 225.
struct ValuePlace {
    float width;
    bool topLeft;
    float x, y;
};
// Indexed by the Value enum of the header, so the order here must follow it: entry 0 is the name,
// entry 8 the construction. Adding a value means changing both.
const ValuePlace kValuePlaces[AllianceBaseInfoLayer::kValues] = {
    {110, true, 115, 209}, {45, false, 103, 189},  {40, false, 204, 189},  {110, true, 115, 168}, {45, false, 103, 147},
    {40, false, 204, 147}, {110, false, 170, 126}, {110, false, 170, 105}, {110, false, 170, 84}};
// Box tops of the seven rows; which boxes a row has.
const float kRowTops[7] = {213, 193, 172, 151, 130, 109, 88};
// Rows 1 (level and rank) and 3 (id and members) hold two captions with two values and so need
// four boxes; the others need two.
const bool kPairedRow[7] = {false, true, false, true, false, false, false};

std::string number(int value) {
    return std::to_string(value);
}

// Used for value against cap as well as for two plain counts: pair(12, 30) gives "12/30".
std::string pair(int a, int b) {
    return std::to_string(a) + "/" + std::to_string(b);
}

// Adds one background box with its top left corner at (x, top). The scale of 1.1 is part of the
// layout: a box created 50 wide covers 55, so the one at x 27 ends at 82, where the next box of a
// paired row starts. If the box can't be created, the row goes without it.
void addBox(engine::Node* parent, float width, float x, float top) {
    DecoratedBox* box = DecoratedBox::decoratedBoxWithFile("Image_General/stretchImage/shurukuang.png", width, 20);
    if (!box) return;
    box->setAnchorPoint(engine::Point(0, 1));
    box->setScale(1.1f);
    box->setPosition(engine::Point(x, top));
    parent->addChild(box, 0);
}

void moveWindow(float xShare, float yShare) {
    moveScreen(allianceWindow(), xShare, yShare);
}

} // namespace

bool AllianceBaseInfoLayer::init() {
    if (!engine::Layer::init()) return false;
    // The positions in this file are laid out in this 480 by 320 space.
    setContentSize(engine::Size(480, 320));
    initView();
    return true;
}

void AllianceBaseInfoLayer::onEnter() {
    engine::Layer::onEnter();
}

void AllianceBaseInfoLayer::onExit() {
    // Done before the base class leaves, so that the cache does not keep this tab as the receiver
    // of a later answer.
    leaveCacheSlots(this);
    engine::Layer::onExit();
}

void AllianceBaseInfoLayer::registerWithTouchDispatcher() {
    // The last argument turns swallowing off, so a touch claimed here for tap detection can still
    // reach the scroll views at -128 and scroll the text.
    engine::Director::shared()->getTouchDispatcher()->addTargetedDelegate(this, kTouchPriority, false);
}

// The scroll views take touches on their own, so switching off the layer alone would leave the
// texts scrollable. The null checks cover a call made before initView has created them.
void AllianceBaseInfoLayer::setTouchEnabled(bool enabled) {
    engine::Layer::setTouchEnabled(enabled);
    if (noticeScroll) noticeScroll->setTouchEnabled(enabled);
    if (introductionScroll) introductionScroll->setTouchEnabled(enabled);
}

// Builds boxes first, then labels, fields and buttons, at rising z-orders (0, 1, 3, 6), and asks
// for the data last.
void AllianceBaseInfoLayer::initView() {
    isKeyboardShown = false;
    allianceManager = CAllianceInfoDataManage::GetIntance();
    // Gives the MaxLevel that pressBTNUpgrade checks.
    LocalDataManage::GetIntance()->getAInitData(allianceInitData);

    for (int row = 0; row < 7; ++row) {
        if (kPairedRow[row]) {
            addBox(this, 50, 27, kRowTops[row]);
            addBox(this, 50, 131, kRowTops[row]);
            addBox(this, 45, 82, kRowTops[row]);
            addBox(this, 40, 186, kRowTops[row]);
        } else {
            addBox(this, 85, 27, kRowTops[row]);
            addBox(this, 105, 117, kRowTops[row]);
        }
    }
    for (const Caption& c : kCaptions)
        addLabel(this, localized(c.key), engine::Size(c.width, 20), 10, engine::Point(0, 1), engine::Point(c.x, c.y),
                 1);
    // The labels start empty; initData and GetAWarInfo fill them by their Value index.
    for (int i = 0; i < kValues; ++i) {
        const ValuePlace& v = kValuePlaces[i];
        values[i] = addLabel(this, "", engine::Size(v.width, 20), 10,
                             v.topLeft ? engine::Point(0, 1) : engine::Point(0.5f, 1), engine::Point(v.x, v.y), 1);
    }

    const engine::Point textFrames[2] = {engine::Point(233, 195), engine::Point(233, 95)};
    for (const engine::Point& at : textFrames) {
        if (DecoratedBox* frame =
                DecoratedBox::decoratedBoxWithFile("Image_General/stretchImage/clarityFrame.png", 230, 75)) {
            frame->setAnchorPoint(engine::Point(0, 1));
            frame->setPosition(at);
            addChild(frame, 0);
        }
    }
    CCLabelTTFAutoResize* noticeCaption = CCLabelTTFAutoResize::create(localized("公告:"), kFont, 10);
    noticeCaption->setColor(kTextColour);
    noticeCaption->setAnchorPoint(engine::Point(0, 1));
    noticeCaption->setPosition(engine::Point(230, 211));
    addChild(noticeCaption, 1);
    CCLabelTTFAutoResize* introCaption = CCLabelTTFAutoResize::create(localized("简介:"), kFont, 10);
    introCaption->setColor(kTextColour);
    introCaption->setAnchorPoint(engine::Point(0, 1));
    introCaption->setPosition(engine::Point(230, 111));
    addChild(introCaption, 1);

    // Makes a text field inside a vertical scroll view and hands the scroll view back through the
    // reference parameter. The tag tells the two fields apart in the IME callbacks: 0 is the
    // notice, 1 the introduction.
    auto makeField = [this](float width, int tag, float viewWidth, const engine::Point& at,
                            engine::ScrollView*& scroll) {
        engine::TextFieldTTF* field =
            engine::TextFieldTTF::create("", engine::Size(width, 100), engine::TextAlignment::Left, kFont, 12);
        field->setColor(kTextColour);
        field->setTag(tag);
        field->setDelegate(this);
        field->setAnchorPoint(engine::Point(0, 0));
        field->setPosition(engine::Point(0, 0));
        engine::Layer* container = engine::Layer::create();
        container->setContentSize(engine::Size(width, 100));
        container->addChild(field);
        scroll = engine::ScrollView::create(engine::Size(viewWidth, 70), container);
        scroll->setDirection(engine::ScrollDirection::Vertical);
        scroll->setBounceable(true);
        scroll->setTouchPriority(-128);
        scroll->setPosition(at);
        // The content is 100 high and the view 70, with the origin at the bottom, so offset 0
        // would show the lower part. An offset of -30 brings the top of the text into view.
        scroll->setContentOffset(engine::Point(0, 70 - 100));
        addChild(scroll, 3);
        return field;
    };
    tfNotice = makeField(215, 0, 215, engine::Point(239, 122), noticeScroll);
    tfIntroduction = makeField(220, 1, 240, engine::Point(239, 21), introductionScroll);

    auto button = [this](const char* normal, const char* pressed, const char* disabled, const char* key,
                         engine::SEL_Menu handler, const engine::Point& at) {
        CCMenuItemButton* item = CCMenuItemButton::itemFromFrameAndTitle(normal, pressed, disabled, localized(key), 10,
                                                                         this, handler, kTextColour, kFont);
        item->setPosition(at);
        return item;
    };
    btnUpgrade = button("button.png", "button2.png", "button_gray.png", "升级",
                        engine::menuSelector(&AllianceBaseInfoLayer::pressBTNUpgrade), engine::Point(68, 54));
    btnInvite = button("button.png", "button2.png", "button_gray.png", "邀请",
                       engine::menuSelector(&AllianceBaseInfoLayer::pressBTNInvite), engine::Point(181, 54));
    btnNominate = button("button.png", "button2.png", "button_gray.png", "批准",
                         engine::menuSelector(&AllianceBaseInfoLayer::pressBTNNominate), engine::Point(68, 28));
    // This title is a starting value; initData replaces it according to the player's job.
    btnExit = button("button.png", "button2.png", "button_gray.png", "退出",
                     engine::menuSelector(&AllianceBaseInfoLayer::pressBTNExit), engine::Point(181, 28));
    btnSaveNotice = button("exp_sbutton.png", "exp_sbutton2.png", "exp_sbutton_gray.png", "保存",
                           engine::menuSelector(&AllianceBaseInfoLayer::pressBTNModNotice), engine::Point(415, 205));
    btnSaveIntroduction =
        button("exp_sbutton.png", "exp_sbutton2.png", "exp_sbutton_gray.png", "保存",
               engine::menuSelector(&AllianceBaseInfoLayer::pressBTNModInstruction), engine::Point(415, 107));
    // The save buttons stay hidden until a tap starts editing their field, and are hidden again
    // when the save succeeds.
    btnSaveNotice->setVisible(false);
    btnSaveIntroduction->setVisible(false);
    engine::Menu* menu = engine::Menu::create();
    menu->setPosition(engine::Point(0, 0));
    for (CCMenuItemButton* item : {btnUpgrade, btnInvite, btnNominate, btnExit, btnSaveNotice, btnSaveIntroduction})
        menu->addChild(item);
    addChild(menu, 6);

    // Must come last: with a filled cache this runs initData at once, which writes to the labels,
    // fields and buttons made above.
    GetAInfo();
}

// Copies the cached alliance into allianceInfo. A result of 1 means the data must be waited for:
// the tab registers and returns, and aDataRetrieved calls this again on the answer. With any other
// result the tab is filled now and the war figures are read next.
void AllianceBaseInfoLayer::GetAInfo() {
    if (allianceManager->GetAInfo(allianceInfo) == 1) {
        allianceManager->setDelegate(this);
        startBusy();
        return;
    }
    initData();
    GetAWarInfo();
}

void AllianceBaseInfoLayer::GetAWarInfo() {
    const int state = allianceManager->GetAWarPointInof(warInfo);
    // Runs whether or not the figures are at hand, so each refresh that gets this far also ends
    // the editing state.
    editState = 0;
    if (state == 1) {
        allianceManager->setDelegate(this);
        startBusy();
        return;
    }
    values[Value_WarPoint]->setString(number(warInfo.mWarPoint));
    values[Value_AttackDefence]->setString(pair(warInfo.mAttack, warInfo.mDefence));
}

// Fills the labels and derives the player's rights from allianceInfo. With alliance id 0 there is
// nothing to show: labels, job and buttons keep their state, and just the touches are switched on.
void AllianceBaseInfoLayer::initData() {
    if (allianceInfo.mAID != 0) {
        // Loaded before the labels because it supplies the member cap and the construction cost
        // shown below. The upgrade check and the header's member limit methods read the same row
        // later.
        LocalDataManage::GetIntance()->getALevelDataOne(allianceInfo.mLevel, levelData);
        values[Value_Name]->setString(allianceInfo.mName);
        values[Value_Level]->setString(number(allianceInfo.mLevel));
        // Ranks start at 1; 0 or less is shown as "--".
        values[Value_Rank]->setString(allianceInfo.mRank < 1 ? "--" : number(allianceInfo.mRank));
        // The president's record may be absent from the player info; the label then shows the
        // numeric id in place of the name.
        PlayerInfo* head = GeneralDataManage::GetIntance()->GetPlayerInfoDataPointer()->GetPlayInfo(
            static_cast<int>(allianceInfo.mHeadPID));
        values[Value_Host]->setString(head ? head->mName : std::to_string(allianceInfo.mHeadPID));
        values[Value_ID]->setString(std::to_string(allianceInfo.mAID));
        values[Value_Members]->setString(pair(allianceInfo.mMemberNum, levelData.MMax));
        values[Value_Construction]->setString(pair(allianceInfo.mConstruction, levelData.Construction));
        tfNotice->setString(allianceInfo.mNotice);
        tfIntroduction->setString(allianceInfo.mIntroduction.empty() ? "+" : allianceInfo.mIntroduction);

        // The rights below depend on this job, so it has to be worked out after allianceInfo has
        // been refreshed.
        job = GetAllianceJob(static_cast<unsigned int>(GeneralDataManage::GetIntance()->GetPlayID()));
        const bool leads = job != Job_Member;
        btnInvite->setEnabled(leads);
        btnNominate->setEnabled(leads);
        btnUpgrade->setEnabled(job == Job_President);
        // Both flags take the same value here, which lets ccTouchBegan test just one of them.
        canEditNotice = canEditIntroduction = leads;
        // The title names what pressBTNExit will ask for this job: dismiss for the president,
        // resign for a manager, leave for a member. Keep the two in step.
        const char* exitTitle = job == Job_President ? "解散联盟" : job == Job_Manager ? "辞职" : "退出";
        btnExit->setTitleString(localized(exitTitle));
    }
    // Outside the test on purpose of the flow: touches come on for an empty record too, and with
    // them the buttons that check buttonUsable.
    setTouchEnabled(true);
}

int AllianceBaseInfoLayer::GetAllianceJob(unsigned int playerId) const {
    // The president is tested first, so an id that also stands in the manager list still counts as
    // president. An id found in neither place is a member.
    if (playerId == allianceInfo.mHeadPID) return Job_President;
    for (unsigned int manager : allianceInfo.mManagerIDs)
        if (manager == playerId) return Job_Manager;
    return Job_Member;
}

// ---- observer ----

void AllianceBaseInfoLayer::answered() {
    // The slot is released before the answer is handled, because the handling may read the cache
    // again and register anew. Clearing it afterwards would drop that new registration and its
    // answer would be missed.
    allianceManager->setDelegate(nullptr);
    stopBusy();
}

void AllianceBaseInfoLayer::waitForAnswer() {
    allianceManager->setDelegate(this);
    startBusy();
}

void AllianceBaseInfoLayer::aDataRetrieved(AllianceMessageMap& map) {
    switch (valueOf(map, AllianceDataTypeKey)) {
    case 1: // STC_GetAInfo
        answered();
        // The message just signals that data came; the values are read from the cache. If the
        // cache still reports 1, the tab goes back to waiting.
        GetAInfo();
        break;
    case 12: // STC_GetAWarInfo: a failed answer leaves the record uncached; asking again would only loop
        answered();
        if (allianceManager->mWarInfo.mReqState == 2) GetAWarInfo();
        break;
    default:
        break;
    }
}

void AllianceBaseInfoLayer::aOperationDone(AllianceMessageMap& map) {
    const int type = valueOf(map, AllianceOperationTypeKey);
    // Operations this tab does not handle must return before answered(), otherwise a foreign
    // answer would stop the busy indicator and unregister the tab while its own request is still
    // open.
    if (type != 12 && type != 13 && type != 16 && type != 17 && type != 18 && type != 21) return;
    answered();
    // Return code 1 is success; any other value takes the failure branch.
    const bool success = valueOf(map, AllianceOperationRetCodeKey) == 1;
    switch (type) {
    case 12: // STC_ExitAlliance
        if (success) {
            // The cached alliance is dropped before the window closes, so the record of the
            // alliance just left is not kept.
            allianceManager->ClearAInfo();
            closeWindow();
        } else {
            alertForError(map, {{14, "您已支援盟友或您被友军驻扎,请先撤离驻军"}}, "操作失败,请重试!");
        }
        break;
    case 13: // STC_ManagerResign
        if (success)
            GetAInfo();
        else
            alert(localized("操作失败,请重试!"));
        break;
    case 16: // STC_UpgradeAlliance
        if (success) {
            // A new level changes the cap and the cost here and concerns the welfare and
            // contribute views too, so all three are reloaded. The window is looked up afresh and
            // may be null.
            ReloadView();
            if (AllianceLayer* window = allianceWindow()) {
                window->ReloadWelfareView();
                window->ReloadContributeView();
            }
        } else {
            alert(localized("联盟升级失败,请重试!"));
        }
        break;
    case 17: // STC_ModifyNotifyOInstruction: the introduction
    case 18: // the notice
        // The type tells which text was saved: 17 hides the introduction's button, 18 the
        // notice's. After a failure the button stays, so the player can save again.
        if (success)
            (type == 17 ? btnSaveIntroduction : btnSaveNotice)->setVisible(false);
        else
            alert(localized("操作失败,请重试!"));
        break;
    case 21: // STC_DismissAlliance
        if (success) {
            allianceManager->ClearAInfo();
            closeWindow();
        } else {
            alert(localized("操作失败,请重试!"));
        }
        break;
    default:
        break;
    }
}

void AllianceBaseInfoLayer::closeWindow() {
    // Goes through the window's own close handler; does nothing when there is no window.
    if (AllianceLayer* window = allianceWindow()) window->pressBTNClose(nullptr);
}

// ---- buttons ----

bool AllianceBaseInfoLayer::buttonUsable() {
    if (!isTouchEnabled()) return false;
    playClick();
    return true;
}

// Checks in turn the top level, the lord's level and the construction value, and reports the first
// that fails. Reaching the limits exactly is enough: with LordRank 10 and a cost of 500, a lord of
// level 10 and a construction of 500 send the request, while level 9 gives the lord level message
// whatever the construction.
void AllianceBaseInfoLayer::pressBTNUpgrade(engine::Object*) {
    if (!buttonUsable()) return;
    CLordDataManage* lord = GeneralDataManage::GetIntance()->GetLordDataManagePointer();
    // Without lord data the level counts as 0, which fails against any positive LordRank.
    const int lordLevel = lord ? IntegerPart(lord->GetPlayerProperty(kLordLevel)) : 0;
    if (allianceInfo.mLevel == allianceInitData.MaxLevel)
        alert(localized("联盟已达最高级."));
    else if (lordLevel < levelData.LordRank)
        alert(CheckedFormat(localized("盟主达到%d级才可以升级联盟."), {levelData.LordRank}));
    else if (allianceInfo.mConstruction >= levelData.Construction)
        UpgradeAlliance();
    else
        alert(localized("当前联盟建设值不足,需要更多成员贡献更多资源."));
}

void AllianceBaseInfoLayer::UpgradeAlliance() {
    allianceManager->UpgradeAlliance();
    waitForAnswer();
}

void AllianceBaseInfoLayer::pressBTNInvite(engine::Object*) {
    if (!buttonUsable()) return;
    openInvitations(false);
}

void AllianceBaseInfoLayer::pressBTNNominate(engine::Object*) {
    if (!buttonUsable()) return;
    openInvitations(true);
}

void AllianceBaseInfoLayer::openInvitations(bool approve) {
    // While touches are off, buttonUsable refuses the upgrade, invite, approve and exit buttons,
    // so a second popup can't be opened from here.
    setTouchEnabled(false);
    inviteLayer = AllianceInviteLayer::create();
    if (inviteLayer) {
        if (approve)
            inviteLayer->initApproveLayer();
        else
            inviteLayer->initInviteLayer();
        GeneralLayerManager::getInstance()->AddLayerAbove(this, inviteLayer, 8, -1);
    }
    // If a text was being edited, this moves the window back to the middle; otherwise it does
    // nothing.
    dismissKeyBoard();
}

void AllianceBaseInfoLayer::inviteLayerClosed(AllianceInviteLayer* popup) {
    // Compares the pointers so that the closing of an earlier popup can't make the tab forget a
    // newer one.
    if (inviteLayer == popup) inviteLayer = nullptr;
}

void AllianceBaseInfoLayer::STC_loadNeighorBack(unsigned char result) {
    // The answer is of use to the popup alone; once that has closed it is dropped.
    if (inviteLayer) inviteLayer->STC_loadNeighorBack(result);
}

void AllianceBaseInfoLayer::pressBTNExit(engine::Object*) {
    if (!buttonUsable()) return;
    // Must run before the question opens: the OK handlers compare the standing at that moment with
    // what is stored here.
    noteStanding();
    switch (job) {
    case Job_Member:
        confirm(localized("你要退出联盟吗?"), this, engine::callfuncOSelector(&AllianceBaseInfoLayer::ExitAlliance),
                nullptr);
        break;
    case Job_Manager:
        confirm(localized("你要辞去长老的职位吗?"), this,
                engine::callfuncOSelector(&AllianceBaseInfoLayer::ManagerResign), nullptr);
        break;
    default:
        // A president can dismiss the alliance when no other member is left; with two or more the
        // tab explains this and asks nothing.
        if (allianceInfo.mMemberNum == 1)
            confirm(localized("你要解散联盟吗?"), this,
                    engine::callfuncOSelector(&AllianceBaseInfoLayer::DismissAlliance), nullptr);
        else
            alert(localized("联盟内只剩盟主一人,才可解散联盟."));
        break;
    }
}

void AllianceBaseInfoLayer::noteStanding() {
    // Both values come from the cache itself, not from allianceInfo and job, which are copies
    // renewed by a refresh of this tab.
    askedAlliance = allianceManager->CachedAID();
    askedPosition = allianceManager->GetAPos();
}

bool AllianceBaseInfoLayer::standsAsAsked(const char* operation) const {
    // Alliance and position must both match. A manager who loses the post while the resign
    // question is open keeps the alliance id but has another position, so the resignation is not
    // sent.
    if (allianceManager->CachedAID() == askedAlliance && allianceManager->GetAPos() == askedPosition) return true;
    engine::log("AllianceBaseInfoLayer::%s: the player's standing in alliance %u has changed, nothing sent", operation,
                askedAlliance);
    return false;
}

void AllianceBaseInfoLayer::ExitAlliance(engine::Object*) {
    // Returns before waitForAnswer as well: with nothing sent no answer would come, and the busy
    // indicator would keep running.
    if (!standsAsAsked("ExitAlliance")) return;
    allianceManager->WithdrawFromAlliance();
    waitForAnswer();
}

void AllianceBaseInfoLayer::ManagerResign(engine::Object*) {
    if (!standsAsAsked("ManagerResign")) return;
    allianceManager->ManagerResign();
    waitForAnswer();
}

void AllianceBaseInfoLayer::DismissAlliance(engine::Object*) {
    if (!standsAsAsked("DismissAlliance")) return;
    allianceManager->DismissAlliance();
    waitForAnswer();
}

void AllianceBaseInfoLayer::pressBTNModNotice(engine::Object*) {
    saveText(tfNotice, true);
}

void AllianceBaseInfoLayer::pressBTNModInstruction(engine::Object*) {
    saveText(tfIntroduction, false);
}

// Shared by both save buttons. A text over the limit is refused with a message, and the field and
// its save button stay as they are, so it can be shortened and saved again.
void AllianceBaseInfoLayer::saveText(engine::TextFieldTTF* field, bool notice) {
    playClick();
    std::string text = field->getString();
    // size() counts bytes. In UTF-8, where a common Chinese character takes three, 85 of them make
    // 255 and pass, while 86 make 258 and are refused.
    if (text.size() > kTextLimit) {
        alert(CheckedFormat(localized("内容超过%d个字符."), {static_cast<int>(kTextLimit)}));
        return;
    }
    if (notice)
        allianceManager->ModifyNotice(text);
    else
        allianceManager->ModifyIntorduce(text);
    waitForAnswer();
    dismissKeyBoard();
}

// ---- editing ----

bool AllianceBaseInfoLayer::ccTouchBegan(engine::Touch* touch, engine::Event*) {
    // One flag stands for both texts, since initData sets them alike. For a plain member the touch
    // is not claimed, so ccTouchEnded never runs.
    if (!canEditNotice) return false;
    touchBeginPoint = touch->getLocation();
    return true;
}

void AllianceBaseInfoLayer::ccTouchEnded(engine::Touch* touch, engine::Event*) {
    // A touch that moved was meant to scroll the text, so it neither starts nor ends editing.
    if (isDrag(touchBeginPoint, touch->getLocation())) {
        touchBeginPoint = engine::Point(-1, -1);
        return;
    }
    // The window is moved while a text is edited, so the screen position has to be turned into the
    // layer's coordinates before it is compared with the fixed areas.
    const engine::Point at = convertToNodeSpace(touch->getLocation());
    if (canEditNotice && kNoticeArea.containsPoint(at)) {
        // A tap on the notice while the introduction is being edited just ends that editing;
        // detaching sets editState to 0, and a second tap then opens the notice. When the notice
        // itself is being edited, the tap changes nothing.
        if (editState == 2) {
            tfIntroduction->detachWithIME();
        } else if (editState == 0) {
            tfNotice->attachWithIME();
            btnSaveNotice->setVisible(true);
        }
    } else if (canEditIntroduction && kIntroductionArea.containsPoint(at)) {
        if (editState == 1) {
            tfNotice->detachWithIME();
        } else if (editState == 0) {
            tfIntroduction->attachWithIME();
            btnSaveIntroduction->setVisible(true);
        }
    } else if (editState == 2) {
        // A tap outside both areas ends whichever editing is under way.
        tfIntroduction->detachWithIME();
    } else if (editState == 1) {
        tfNotice->detachWithIME();
    }
}

bool AllianceBaseInfoLayer::onTextFieldAttachWithIME(engine::TextFieldTTF* field) {
    // Returning true refuses the keyboard, as is the rule for this callback; false at the end lets
    // the field attach.
    if (!isTouchEnabled()) return true;
    if (field->getTag() == 0) {
        // The window rises less for the notice than for the introduction (0.75 against 1.0 of the
        // height), because the introduction sits lower in the window and has to be lifted further.
        moveWindow(0.5f, 0.75f);
        editState = 1;
    } else {
        moveWindow(0.5f, 1.0f);
        editState = 2;
    }
    // Sets the flag that dismissKeyBoard tests; without it the window would stay raised and
    // editState would not return to 0.
    showUpKeyBoard();
    return false;
}

bool AllianceBaseInfoLayer::onTextFieldDetachWithIME(engine::TextFieldTTF* field) {
    // The typed text goes through the keyword check when editing ends. If the check returns a
    // text, that one replaces the field's content; without a result the typed text stays.
    std::optional<std::string> masked = CLeachKeyWord::SharedIntance()->CheckLeach(1, field->getString());
    field->setString(masked ? *masked : field->getString());
    dismissKeyBoard();
    return false;
}

void AllianceBaseInfoLayer::showUpKeyBoard() {
    isKeyboardShown = true;
}

void AllianceBaseInfoLayer::dismissKeyBoard() {
    // Detaching a field, saving and opening the invitations all call this, sometimes one after
    // another. The flag makes the first call move the window back and lets later ones pass without
    // effect.
    if (!isKeyboardShown) return;
    moveWindow(0.5f, 0.5f);
    isKeyboardShown = false;
    editState = 0;
}
