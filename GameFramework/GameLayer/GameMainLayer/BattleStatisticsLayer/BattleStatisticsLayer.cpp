#include "GameFramework/GameLayer/GameMainLayer/BattleStatisticsLayer/BattleStatisticsLayer.h"

#include <string>

#include "Engine/Director.h"
#include "Engine/ScrollView.h"
#include "Engine/TouchDispatcher.h"
#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/DataManage/LocalDataManage.h"
#include "GameFramework/GameClass/GeneralClass/CCLocalizedString.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefine.h"
#include "GameFramework/GameClass/Modules/Alliance/CAllianceInfoDataManage.h"
#include "GameFramework/GameClass/Modules/Lord/PlayerInfoQueueDataManage.h"
#include "GameFramework/GameClass/Modules/Military/CBattleResult.h"
#include "GameFramework/GameClass/Modules/Military/CCMilitaryAffairsManager.h"
#include "GameFramework/GameLayer/GameMainLayer/BattleStatisticsLayer/PlayerAttackDefendInfo.h"
#include "GameFramework/GameLayer/GameMainLayer/EmailLayer/EmailLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/CBackImageLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/CCLabelTTFAutoResize.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuItemButton.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuManage.h"
#include "GameFramework/GameLayer/GeneralLayer/GeneralLayerManager.h"
#include "GameFramework/GameLayer/GeneralLayer/UILayerTag.h"

namespace {

constexpr const char* kFont = "Times New Roman";
const engine::Color3B kCaptionColour(204, 205, 153);
constexpr float kContentWidth = 460;
constexpr float kContentHeight = 330;
constexpr float kViewHeight = 232;
constexpr int kArmsClasses = 5;
constexpr int kFirstArmsClass = 5102;

std::string localized(const char* key) {
    return CCLocalizedString::SharedIntance()->GetCCLocalizedString(key, "");
}

CCMenuManage* menuAt(engine::Node* parent, int priority, int z = 0) {
    CCMenuManage* menu = CCMenuManage::menuWithItems(nullptr);
    menu->setPosition(engine::Point(0, 0));
    menu->setMenuTouchPri(priority, true);
    parent->addChild(menu, z);
    return menu;
}

} // namespace

BattleStatisticsLayer::~BattleStatisticsLayer() {
    DeleleBattleResultInfo();
}

bool BattleStatisticsLayer::init() {
    if (!engine::Layer::init()) return false;
    ignoreAnchorPointForPosition(false);
    setAnchorPoint(engine::Point(0.5f, 0.5f));
    setContentSize(engine::Size(480, 320));
    const engine::Size win = engine::Director::shared()->getWinSize();
    setPosition(engine::Point(-win.width, win.height / 2));
    setTouchEnabled(true);
    initData();
    initView();
    return true;
}

void BattleStatisticsLayer::initData() {
    m_pageIndex = -1;
    m_columnId[0] = 0;
    m_columnId[1] = 0;
}

void BattleStatisticsLayer::initView() {
    addChild(CBackImageLayer::create(), 0);
    CCLabelTTFAutoResize* title = CCLabelTTFAutoResize::create(localized("战斗统计"), engine::Size(80, 20),
                                                               engine::TextAlignment::Center, kFont, 12);
    title->setColor(kCaptionColour);
    title->setPosition(engine::Point(235, 266));
    addChild(title, 1);

    // The report scroll view: 460 points wide at the usual content scale of 2.
    const engine::Size winPoints = engine::Director::shared()->getWinSize();
    const engine::Size winPixels = engine::Director::shared()->getWinSizeInPixels();
    const float ratio = winPixels.width > 0 ? winPoints.width / winPixels.width : 0.5f;
    const float viewWidth = ratio > 0 ? kContentWidth / (2 * ratio) : kContentWidth;
    engine::Layer* content = engine::Layer::create();
    content->setContentSize(engine::Size(kContentWidth, kContentHeight));
    m_content = content;
    m_scroll = engine::ScrollView::create(engine::Size(viewWidth, kViewHeight), content);
    m_scroll->setDirection(engine::ScrollDirection::Vertical);
    m_scroll->setPosition(engine::Point(5, 10));
    m_scroll->setTouchPriority(kMenuTouchPriority);
    m_scroll->setContentOffset(engine::Point(0, kViewHeight - kContentHeight));
    addChild(m_scroll, 5);

    CCMenuManage* heads = menuAt(content, kMenuTouchPriority);
    const engine::Point headAt[kColumns] = {engine::Point(18, 317), engine::Point(395, 317)};
    for (int column = 0; column < kColumns; ++column) {
        m_head[column] = CCMenuItemButton::itemFromFrame("EP0.jpg", "EP0.jpg", nullptr, this,
                                                         engine::menuSelector(&BattleStatisticsLayer::btnHeadPress));
        m_head[column]->setContentSize(engine::Size(50, 50));
        m_head[column]->setAnchorPoint(engine::Point(0, 1));
        m_head[column]->setPosition(headAt[column]);
        m_head[column]->setTag(column);
        heads->addChild(m_head[column]);
    }
    for (int column = 0; column < kColumns; ++column) {
        addScrollView(column);
        content->addChild(m_columnLayer[column]);
    }

    m_close = CCMenuItemButton::itemFromFrame("close.png", "close2.png", nullptr, this,
                                              engine::menuSelector(&BattleStatisticsLayer::disappear));
    m_close->setPosition(engine::Point(444, 275));
    menuAt(this, kMenuTouchPriority, 6)->addChild(m_close);

    m_own = nullptr;
    m_target = nullptr;
    m_redrawRecord = nullptr;
    m_allies.clear();
}

void BattleStatisticsLayer::addScrollView(int column) {
    engine::Layer* layer = engine::Layer::create();
    layer->setContentSize(engine::Size(212, 133));
    layer->setPosition(engine::Point(222.0f * column + 14, 143));
    m_columnLayer[column] = layer;
}

void BattleStatisticsLayer::registerWithTouchDispatcher() {
    engine::Director::shared()->getTouchDispatcher()->addTargetedDelegate(this, kTouchPriority, true);
}

void BattleStatisticsLayer::onEnter() {
    engine::Layer::onEnter();
    LayerEnterAnimation(this);
}

void BattleStatisticsLayer::onExit() {
    if (CAllianceInfoDataManage::HasIntance()) {
        CAllianceInfoDataManage* alliances = CAllianceInfoDataManage::GetIntance();
        if (alliances->getDelegate() == this) alliances->setDelegate(nullptr);
    }
    if (PlayerInfoQueueDataManage* queue =
            PlayerInfoQueueDataManage::ExistingInstance(PlayerInfoQueueDataManageType_Immediate))
        if (queue->getDelegate() == this) queue->setDelegate(nullptr);
    engine::Layer::onExit();
}

void BattleStatisticsLayer::PlayerInfoQueueInitComplete(std::vector<int> /*ids*/) {}
void BattleStatisticsLayer::PlayerInfoQueueInitError(std::vector<int> /*ids*/) {}
void BattleStatisticsLayer::aDataRetrieved(AllianceMessageMap& /*map*/) {}
void BattleStatisticsLayer::aOperationDone(AllianceMessageMap& /*map*/) {}

void BattleStatisticsLayer::setReportScrollTouchEnabled(bool enabled) {
    if (m_scroll) m_scroll->setTouchEnabled(enabled);
}

void BattleStatisticsLayer::btnHeadPress(engine::Object* sender) {
    playWAV("Sound_Android/click.ogg");
    auto* button = dynamic_cast<engine::Node*>(sender);
    if (!button) return;
    const int id = getColumnPlayerId(button->getTag());
    if (LocalDataManage::GetIntance()->GetArmyDataFromID(id)) return;
    GeneralDataManage* hub = GeneralDataManage::GetIntance();
    if (id != hub->GetPlayID()) return;
    CCMilitaryAffairsManager* troops = hub->GetMilitaryDataPointer();
    if (!troops) return;
    int attack[kArmsClasses] = {};
    int defence[kArmsClasses] = {};
    for (int j = 0; j < kArmsClasses; ++j) {
        attack[j] = troops->AllPowerTogether(PowerType_Attack, kFirstArmsClass + j);
        defence[j] = troops->AllPowerTogether(PowerType_Defence, kFirstArmsClass + j);
    }
    GeneralLayerManager* layers = GeneralLayerManager::getInstance();
    auto* popup = dynamic_cast<PlayerAttackDefendInfo*>(layers->GetUILayerByTag(kTagPlayerAttackDefendInfo));
    if (!popup) {
        popup = PlayerAttackDefendInfo::create();
        if (!popup) return;
        layers->AddLayerToCurScene(popup, 99, kTagPlayerAttackDefendInfo);
    }
    popup->SetArmyInfoAttackDefend(attack, defence);
}

void BattleStatisticsLayer::disappear(engine::Object* /*sender*/) {
    if (auto* mail = dynamic_cast<EmailLayer*>(GeneralLayerManager::getInstance()->GetUILayerByTag(kTagEmailLayer)))
        mail->setCurrentLayerTouchEnable(true);
    playWAV("Sound_Android/click.ogg");
    LayerExitAnimation(this, engine::callfuncSelector(&BattleStatisticsLayer::removeview));
}

void BattleStatisticsLayer::removeview() {
    removeFromParentAndCleanup(true);
}

void BattleStatisticsLayer::DeleleBattleResultInfo() {
    delete m_own;
    m_own = nullptr;
    delete m_target;
    m_target = nullptr;
    for (CBattleResult* ally : m_allies) delete ally;
    m_allies.clear();
    m_redrawRecord = nullptr;
}

void BattleStatisticsLayer::takeRecords(CBattleResult* own, CBattleResult* target,
                                        const std::vector<CBattleResult*>& allies) {
    DeleleBattleResultInfo();
    m_own = own;
    m_target = target;
    m_allies = allies;
    m_pageIndex = -1;
}

void BattleStatisticsLayer::BattleInfoSelfTargetInfoDispatchList(CBattleResult* own, CBattleResult* target,
                                                                 const std::vector<CBattleResult*>& allies) {
    takeRecords(own, target, allies);
}
