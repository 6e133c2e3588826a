#include "GameFramework/GameLayer/GameMainLayer/AllianceLayer/AllianceInfoLayer.h"

#include "Engine/Director.h"
#include "Engine/Log.h"
#include "Engine/ScrollView.h"
#include "Engine/Sprite.h"
#include "Engine/TouchDispatcher.h"
#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefine.h"
#include "GameFramework/GameClass/Modules/Alliance/CAllianceInfoDataManage.h"
#include "GameFramework/GameClass/Modules/Lord/CGamePlayerInfoManage.h"
#include "GameFramework/GameClass/Modules/Lord/PlayerInfo.h"
#include "GameFramework/GameLayer/GameMainLayer/AllianceLayer/AllianceScreens.h"
#include "GameFramework/GameLayer/GameMainLayer/AllianceLayer/DiplomacyLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/CCLabelTTFAutoResize.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuItemButton.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuManage.h"
#include "GameFramework/GameLayer/GeneralLayer/DecoratedBox.h"

using namespace alliance_screens;

namespace {

constexpr const char* kFrame = "Image_General/stretchImage/shurukuang.png";

struct Caption {
    const char* key;
    float width, height, x, y;
};
const Caption kCaptions[] = {{"联盟", 75, 20, 135, 220}, {"盟主", 75, 20, 135, 200}, {"建设值", 80, 20, 135, 180},
                             {"人数", 53, 15, 296, 180}, {"等级", 80, 20, 135, 160}, {"排行", 60, 20, 290, 160}};
struct ValuePlace {
    float width, x, y;
    bool shrink;
};
const ValuePlace kValuePlaces[AllianceInfoLayer::kValues] = {{150, 188, 218, false}, {150, 188, 198, false},
                                                             {65, 192, 178, true},   {50, 333, 178, true},
                                                             {65, 192, 158, true},   {50, 333, 158, true}};

void addFrame(engine::Node* parent, float width, float height, float x, float y) {
    DecoratedBox* box = DecoratedBox::decoratedBoxWithFile(kFrame, width, height);
    if (!box) return;
    box->setAnchorPoint(engine::Point(0, 0.5f));
    box->setPosition(engine::Point(x, y));
    parent->addChild(box, 0);
}

} // namespace

bool AllianceInfoLayer::init() {
    if (!engine::Layer::init()) return false;
    initView();
    return true;
}

void AllianceInfoLayer::initView() {
    setContentSize(engine::Size(480, 320));
    setAnchorPoint(engine::Point(0.5f, 0.5f));
    ignoreAnchorPointForPosition(false);
    const engine::Size win = engine::Director::shared()->getWinSize();
    setPosition(engine::Point(win.width / 2, win.height / 2));
    setTouchEnabled(true);

    engine::Sprite* back = engine::Sprite::createWithSpriteFrameName("g_popupv.png");
    back->setPosition(engine::Point(240, 160));
    back->setScaleX(1.2f);
    back->setScaleY(1.3f);
    addChild(back, 0);
    addLabel(this, localized("联盟信息"), engine::Size(80, 20), 14, engine::Point(0.5f, 1), engine::Point(239, 260), 1);

    for (float y : {223.f, 203.f, 183.f, 163.f})
        addFrame(this, 75, 20, 103, y);
    addFrame(this, 200, 20, 183, 223);
    addFrame(this, 200, 20, 183, 203);
    for (float y : {183.f, 163.f}) {
        addFrame(this, 75, 20, 188, y);
        addFrame(this, 55, 20, 266, y);
        addFrame(this, 55, 20, 327, y);
    }
    addFrame(this, 278, 50, 103, 143);

    for (const Caption& c : kCaptions)
        addLabel(this, localized(c.key), engine::Size(c.width, c.height), 12, engine::Point(0.5f, 0.5f),
                 engine::Point(c.x, c.y), 1);
    for (int i = 0; i < kValues; ++i) {
        const ValuePlace& v = kValuePlaces[i];
        m_values[i] = addLabel(this, "", engine::Size(v.width, 20), 12, engine::Point(0, 0.5f), engine::Point(v.x, v.y),
                               1, v.shrink);
    }

    m_introduction = CCLabelTTFAutoResize::create("", kFont, 12, engine::Size(260, 0), engine::TextAlignment::Left,
                                                  engine::VerticalTextAlignment::Top);
    m_introduction->setColor(engine::Color3B(255, 255, 255));
    m_introduction->setAnchorPoint(engine::Point(0, 1));
    m_introduction->setPosition(engine::Point(0, 45));
    engine::Layer* container = engine::Layer::create();
    container->setContentSize(engine::Size(260, 45));
    container->addChild(m_introduction);
    m_scroll = engine::ScrollView::create(engine::Size(260, 45), container);
    m_scroll->setDirection(engine::ScrollDirection::Vertical);
    m_scroll->setTouchPriority(kMenuPriority);
    m_scroll->setPosition(engine::Point(110, 92));
    m_scroll->setContentOffset(m_scroll->minContainerOffset());
    addChild(m_scroll, 2);

    CCMenuItemButton* close = CCMenuItemButton::itemFromFrame(
        "close.png", "close2.png", nullptr, this, engine::menuSelector(&AllianceInfoLayer::closeButtonCallBack));
    close->setAnchorPoint(engine::Point(0, 1));
    close->setPosition(engine::Point(370, 264));
    m_join = CCMenuItemButton::itemFromFrameAndTitle("button.png", "button2.png", nullptr, localized("申请加入"), 12,
                                                     this, engine::menuSelector(&AllianceInfoLayer::joinButtonCallBack),
                                                     kTextColour, kFont);
    m_join->setPosition(engine::Point(240, 82));
    CCMenuManage* menu = CCMenuManage::create();
    menu->setPosition(engine::Point(0, 0));
    menu->setMenuTouchPri(-158, false);
    menu->setTag(kMenuTag);
    menu->addChild(close);
    menu->addChild(m_join);
    addChild(menu, 3);
}

void AllianceInfoLayer::registerWithTouchDispatcher() {
    engine::Director::shared()->getTouchDispatcher()->addTargetedDelegate(this, kTouchPriority, true);
    if (auto* menu = dynamic_cast<CCMenuManage*>(getChildByTag(kMenuTag))) {
        menu->setMenuTouchPri(kMenuPriority, false);
        if (menu->isRunning()) engine::Director::shared()->getTouchDispatcher()->setPriority(kMenuPriority, menu);
    }
}

void AllianceInfoLayer::onEnter() {
    engine::Layer::onEnter();
}

void AllianceInfoLayer::onExit() {
    leaveCacheSlots(this);
    engine::Layer::onExit();
}

void AllianceInfoLayer::setContent(AllianceBasicInfo info) {
    engine::log("AllianceInfoLayer::setContent begin");
    m_info = info;
    m_values[Value_Name]->setString(m_info.mName);
    PlayerInfo* head =
        GeneralDataManage::GetIntance()->GetPlayerInfoDataPointer()->GetPlayInfo(static_cast<int>(m_info.mHeadPID));
    m_values[Value_Host]->setString(head ? head->mName : std::to_string(m_info.mHeadPID));
    engine::log("AllianceInfoLayer::setContent begin laContriDetail.");
    m_values[Value_Construction]->setString(std::to_string(m_info.mConstruction));
    m_values[Value_Members]->setString(std::to_string(m_info.mMemberNum));
    m_values[Value_Level]->setString(std::to_string(m_info.mLevel));
    m_values[Value_Rank]->setString(std::to_string(m_info.mRank));
    m_introduction->setString(m_info.mIntroduction);
    engine::log("AllianceInfoLayer::setContent end");
}

void AllianceInfoLayer::joinButtonCallBack(engine::Object*) {
    playClick();
    DiplomacyLayer* diplomacy = diplomacyScreen();
    if (!diplomacy || diplomacy->HaveRequisition()) return;
    CAllianceInfoDataManage* cache = CAllianceInfoDataManage::GetIntance();
    cache->AppAlliance(m_info.mAID);
    cache->setDelegate(this);
    startBusy();
}

void AllianceInfoLayer::aOperationDone(AllianceMessageMap& map) {
    if (valueOf(map, AllianceOperationTypeKey) == 10) STC_AppAlliance(map);
}

void AllianceInfoLayer::STC_AppAlliance(AllianceMessageMap& map) {
    CAllianceInfoDataManage* cache = CAllianceInfoDataManage::GetIntance();
    cache->setDelegate(nullptr);
    stopBusy();
    if (valueOf(map, AllianceOperationRetCodeKey) == 1) {
        alert(localized("成功发送申请."));
        cache->ClearAIDApped();
        if (DiplomacyLayer* diplomacy = diplomacyScreen()) diplomacy->GetAllianceAppeal();
        return;
    }
    alertForError(map, {{2, "该联盟已经解散."}, {15, "您退出联盟未满一天,现在不能加入联盟!"}}, "申请失败.");
}

void AllianceInfoLayer::closeButtonCallBack(engine::Object*) {
    playClick();
    removeFromParentAndCleanup(true);
}
