/*
 * Shows the daily tasks and the gift boxes, and leads from a task to the screen where it is done.
 * initView builds the fixed widgets and asks the server for the data; initData copies the model's
 * records, sorts the tasks, builds the rows and updates the boxes. m_giftOrder ties a box index to
 * a gift id and is shared by the thresholds, the pictures and the presses. A row's go button ends
 * in gotoTaskView, which closes the window and opens the target, or shows a bubble when a building
 * or level is lacking.
 */
#include "GameFramework/GameLayer/GameMainLayer/ActivityLayer/ActivityView.h"

#include "Engine/Director.h"
#include "Engine/Log.h"
#include "Engine/Menu.h"
#include "Engine/MenuItemSprite.h"
#include "Engine/ScrollView.h"
#include "Engine/Sprite.h"
#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/DataManage/LocalDataManage.h"
#include "GameFramework/GameClass/GamePlayer/CGamePlayer.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefine.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineFormat.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineTexts.h"
#include "GameFramework/GameClass/Modules/Alliance/CAllianceInfoDataManage.h"
#include "GameFramework/GameClass/Modules/City/CCPlayerSceneData.h"
#include "GameFramework/GameClass/Modules/City/CityBuildViewConnect.h"
#include "GameFramework/GameClass/Modules/Lord/CLordDataManage.h"
#include "GameFramework/GameClass/Modules/Quest/LivenessNetModule.h"
#include "GameFramework/GameClass/Modules/Storage/StorageNetModule.h"
#include "GameFramework/GameLayer/GameMainLayer/ActivityLayer/ActivityTableViewCell.h"
#include "GameFramework/GameLayer/GameMainLayer/AllianceLayer/AllianceLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/AllianceLayer/DiplomacyLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/BarracksLayer/BarracksLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/BlacksmithLayer/BlacksmithLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/EverydayRewardLayer/EverydayReward.h"
#include "GameFramework/GameLayer/GameMainLayer/ExpeditionLayer/ExpeditionLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/FriendLayer/FriendLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/MarketLayer/MarketLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/PlayerKillLayer/PlayerKillLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/QuestLayer/DoQuestView.h"
#include "GameFramework/GameLayer/GameMainLayer/ShopLayer/ShopLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/CCLabelTTFAutoResize.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuItemButton.h"
#include "GameFramework/GameLayer/GeneralLayer/GeneralLayerManager.h"
#include "GameFramework/GameLayer/GeneralLayer/PopupItemView.h"
#include "GameFramework/GameLayer/GeneralLayer/PopupMessageView.h"
#include "GameFramework/GameLayer/GeneralLayer/UILayerTag.h"
#include "Platform/Android/JniCallJava.h"

using engine::Point;
using engine::Size;

namespace {

const engine::Color3B kLineColour(55, 18, 1);
constexpr float kRowHeight = 25;
constexpr float kListWidth = 425;
// Left to right; the index is also the menu tag of the box and its place in m_giftOrder. Each name
// is the stem of the picture files: boxPicture(1, "_open") gives "silverBox_open.png".
const char* const kBoxNames[ActivityView::kBoxes] = {"copperBox", "silverBox", "goldBox", "flamegoldBox"};

std::string boxPicture(int box, const char* ending) {
    return std::string(kBoxNames[box]) + ending + ".png";
}

engine::Sprite* frameSprite(const std::string& name) {
    return engine::Sprite::createWithSpriteFrameName(name);
}

// Opens a new screen under the tag (z 2 or above the window of opener) unless one is open; `prepare` runs on it
// after it was added.
template <class Screen, class Prepare> void openUnlessOpen(const engine::Node* opener, int tag, Prepare prepare) {
    GeneralLayerManager* screens = GeneralLayerManager::getInstance();
    // A screen that is already there is left as it is: prepare does not run on it.
    if (screens->GetUILayerByTag(tag)) return;
    Screen* screen = Screen::create();
    if (!screen) return;
    screens->AddLayerAbove(opener, screen, 2, tag);
    prepare(screen);
}

template <class Screen> void openUnlessOpen(const engine::Node* opener, int tag) {
    openUnlessOpen<Screen>(opener, tag, [](Screen*) {});
}

} // namespace

bool ActivityView::init() {
    if (!BuildingScreenLayer::init()) return false;
    initView();
    return true;
}

void ActivityView::initView() {
    initFrame();
    addLabel(localized("每日活跃"), Size(80, 20), engine::TextAlignment::Center, 14, Point(0.5f, 0.5f),
             Point(235, 266), 1);
    CCMenuItemButton* close = CCMenuItemButton::itemFromFrameAndTitle(
        "close.png", "close2.png", nullptr, nullptr, 12, this, engine::menuSelector(&ActivityView::disappear),
        kTextColour, kFont);
    close->setPosition(Point(466, 264));
    engine::Sprite* bottom = frameSprite("backbottom.png");
    bottom->setAnchorPoint(Point(0.5f, 0));
    bottom->setScaleY(0.9f);
    bottom->setPosition(Point(240, 4));
    addChild(bottom);
    m_livenessLine = addLabel(" ", Size(430, 20), engine::TextAlignment::Left, 11, Point(0, 0.5f), Point(26, 230), 0);
    m_livenessLine->setColor(kLineColour);

    engine::Menu* menu = engine::Menu::create(close, nullptr);
    menu->setPosition(Point(0, 0));
    for (int i = 0; i < kBoxes; ++i) {
        engine::Sprite* border = frameSprite("activity_border.png");
        // With a step of 120 the borders stand at 59, 179, 299 and 419 and the boxes 4 to the
        // right of them; three arrows fill the gaps at 123, 243 and 363.
        border->setPosition(Point(59 + 120.0f * i, 196));
        addChild(border);
        if (i < kBoxes - 1) {
            engine::Sprite* arrow = frameSprite("activity_arr.png");
            arrow->setPosition(Point(123 + 120.0f * i, 193));
            addChild(arrow);
        }
        // Normal and disabled are both grey, so a box that is enabled before its threshold is
        // reached still looks grey until it is pressed; updataBox swaps the pictures later.
        engine::MenuItemSprite* box = engine::MenuItemSprite::create(
            frameSprite(boxPicture(i, "_grey")), frameSprite(boxPicture(i, "")), frameSprite(boxPicture(i, "_grey")),
            this, engine::menuSelector(&ActivityView::boxButtonPressed));
        box->setPosition(Point(63 + 120.0f * i, 196));
        box->setTag(i);
        box->setEnabled(false);
        menu->addChild(box);
        m_boxes[i] = box;
        m_thresholds[i] =
            addLabel(" ", Size(70, 20), engine::TextAlignment::Center, 11, Point(0.5f, 0.5f), Point(63 + 120.0f * i, 154), 0);
        m_thresholds[i]->setColor(kLineColour);
    }
    addChild(menu, 1);
    // Sent last, when the labels and boxes that initData writes to exist.
    LivenessNetModule::GetsharedInstance()->CTS_RequestLivenesData();
}

// Copies the model into the window and redraws from the copies; without a model nothing changes.
// The order counts: reloadScrollView needs m_taskOrder, and updataBox needs m_curLiveness, m_gifts
// and m_giftOrder.
void ActivityView::initData() {
    LivenessDataModule* model = GeneralDataManage::GetIntance()->GetLivenessDataPointer();
    if (!model) return;
    m_tasks = model->GetLivenessTaskDataMap();
    m_taskOrder.clear();
    // Two passes put open tasks before complete ones, each group in map order: with 12061 complete
    // and 12062 and 12063 open, the order is 12062, 12063, 12061.
    for (bool complete : {false, true})
        for (const auto& [id, task] : m_tasks)
            if (task.IsComplete == complete) m_taskOrder.push_back(id);
    m_maxLiveness = model->GetMaxLiveness();
    m_curLiveness = model->GetCurLiveness();
    m_livenessLine->setString(CheckedFormat(localized("活跃度:%d/%d(每日达到特定活跃度,点击图标即可领取奖励)"),
                                            {m_curLiveness, m_maxLiveness}));
    m_gifts = model->GetLivenessGiftDataMap();
    m_giftOrder.clear();
    // The first gift in map order belongs to the first box, and so on. Gifts beyond the last box
    // are not shown, and a box without a gift is neither enabled nor given a threshold.
    for (const auto& [id, gift] : m_gifts) m_giftOrder.push_back(id);
    reloadScrollView();
    for (int i = 0; i < kBoxes && i < static_cast<int>(m_giftOrder.size()); ++i)
        m_thresholds[i]->setString(
            CheckedFormat(localized("%d活跃度"), {m_gifts[m_giftOrder[static_cast<std::size_t>(i)]].NeedLiveness}));
    updataBox();
}

// The rows are built once: a later initData refreshes the liveness line, thresholds and boxes
// while the rows stay as first filled.
void ActivityView::reloadScrollView() {
    if (m_taskList) return;
    const int n = static_cast<int>(m_taskOrder.size());
    engine::Layer* container = engine::Layer::create();
    container->setContentSize(Size(kListWidth, kRowHeight * n));
    container->setTouchEnabled(true);
    container->setPosition(Point(0, 0));
    m_taskList = engine::ScrollView::create(Size(kListWidth, 126), container);
    m_taskList->setPosition(Point(28, 12));
    m_taskList->setTouchPriority(kTouchPriority);
    m_taskList->setTouchEnabled(true);
    m_taskList->setDirection(engine::ScrollDirection::Vertical);
    m_taskList->setBounceable(true);
    // Shows the top of the list first. With 20 tasks the container is 500 high and the offset is
    // 126 - 500 = -374; with 3 tasks it is 126 - 75 = 51, which pushes the short list up to the
    // top edge.
    m_taskList->setContentOffset(Point(0, 126 - kRowHeight * n));
    addChild(m_taskList, 1);
    for (int k = 0; k < n; ++k) {
        ActivityTableViewCell* row = ActivityTableViewCell::create();
        // y grows upwards, so the rows are placed from the bottom and take the tasks from the
        // back: for n = 20, row 0 at y 0 shows entry 19 and row 19 at y 475 shows entry 0.
        row->setDate(m_taskOrder[static_cast<std::size_t>(n - 1 - k)], this);
        row->setContentSize(Size(kListWidth, kRowHeight));
        row->setPosition(Point(0, kRowHeight * k));
        container->addChild(row);
    }
}

// Gives each box with a gift one of three looks: opened when the gift was taken, the plain picture
// when the liveness reaches the threshold, and otherwise the pictures it already has. All of these
// boxes are enabled, because a press on one that cannot be claimed may still show its contents.
void ActivityView::updataBox() {
    for (int i = 0; i < kBoxes && i < static_cast<int>(m_giftOrder.size()); ++i) {
        engine::MenuItemSprite* box = m_boxes[i];
        box->setEnabled(true);
        const OneLivenessGiftData& gift = m_gifts[m_giftOrder[static_cast<std::size_t>(i)]];
        if (gift.IsGeted) {
            box->setNormalImage(frameSprite(boxPicture(i, "_open")));
            box->setSelectedImage(frameSprite(boxPicture(i, "_open")));
            box->setDisabledImage(frameSprite(boxPicture(i, "_open")));
        } else if (m_curLiveness >= gift.NeedLiveness) {
            box->setNormalImage(frameSprite(boxPicture(i, "")));
            box->setSelectedImage(frameSprite(boxPicture(i, "")));
            box->setDisabledImage(frameSprite(boxPicture(i, "_open")));
        }
    }
}

void ActivityView::boxButtonPressed(engine::Object* sender) {
    playWAV(kClickSound);
    auto* box = dynamic_cast<engine::Node*>(sender);
    if (!box) return;
    const int i = box->getTag();
    if (i < 0 || i >= kBoxes || i >= static_cast<int>(m_giftOrder.size())) return;
    const int giftId = m_giftOrder[static_cast<std::size_t>(i)];
    LivenessDataModule* model = GeneralDataManage::GetIntance()->GetLivenessDataPointer();
    int reason = 0;
    // A claim is just sent: the box keeps its look until updataBox runs again.
    if (model && model->GetGiftIsCanGetByGiftID(giftId, reason)) {
        LivenessNetModule::GetsharedInstance()->CTS_GetLivenessGift(giftId);
        return;
    }
    // Reasons 2 and 3 go on to the tip with the gift's contents. Other values end here, and so
    // does the initial 0 when there is no model.
    if (reason != 2 && reason != 3) {
        engine::log("礼包id不存在");
        return;
    }
    PopupItemView* tip = PopupItemView::GetsharedInstance();
    tip->setDescribe(getGiftDescribe(giftId));
    tip->setLocation(Point(10 + 107.0f * i, 2.0f * (95 - i)));
    tip->showAlertView();
    // The tip is one shared object and may still hang under the parent of an earlier showing; it
    // has to leave that before it is added here.
    if (tip->getParent()) tip->removeFromParentAndCleanup(false);
    addChild(tip, 5);
}

// Builds the gift's name, an empty line, then one "name*count" line for each award that has a
// name: gift A with 100 of B gives "A\n\nB*100\n". An id not in m_gifts gives the name and line
// breaks alone; find is used because [] would insert an empty record.
std::string ActivityView::getGiftDescribe(int giftId) {
    LocalDataManage* local = LocalDataManage::GetIntance();
    std::string text = local->GetGoodsName(giftId) + "\n";
    auto gift = m_gifts.find(giftId);
    if (gift == m_gifts.end()) return text + "\n";
    for (const LivenessAward& award : gift->second.Awards) {
        const std::string name = local->GetGoodsName(award.goodid);
        if (!name.empty()) text += "\n" + name + "*" + std::to_string(award.count);
    }
    return text + "\n";
}

// The window starts to leave first, yet the openers still use it afterwards, as the layer to open
// above and as the way to the scene for the bubble, so disappear must not destroy it at once. An
// id without a case closes the window and opens nothing.
void ActivityView::gotoTaskView(int taskId) {
    disappear();
    switch (taskId) {
    case 12061: openDaily(); break;
    case 12062: openWorldChat(); break;
    case 12063: openFarm(); break;
    case 12064: openFriend(); break;
    case 12065: openBarrack(); break;
    case 12066: openEnhance(); break;
    case 12067:
    case 12068:
    case 12069:
    case 12070: openAction(static_cast<LivenessTaskID>(taskId)); break;
    case 12071: openArena(); break;
    case 12072: openLordQuest(); break;
    case 12073: openMarket(); break;
    case 12074: openAlliance(); break;
    case 12075: openBusiness(); break;
    case 12076: openChallenge(); break;
    case 12077: openRelicsOccupy(); break;
    case 12078: openTeamBattle(); break;
    case 12079: openHeroPromote(); break;
    case 12080: openHeroPratice(); break;
    default: break;
    }
}

void ActivityView::openDaily() {
    openUnlessOpen<EverydayReward>(this, kTagEverydayReward);
}

void ActivityView::openWorldChat() {
    JNI_OpenChatView();
}

void ActivityView::openFarm() {
    if (CGamePlayer* player = CGamePlayer::GetInstance()) player->RequestGameInfoStatu(1, false, 0);
}

void ActivityView::openFriend() {
    openUnlessOpen<FriendLayer>(this, kTagFriendLayer);
}

void ActivityView::openBarrack() {
    BuildStruct* barracks = findBuilding(1004);
    if (!barracks) {
        SetPopMessageView(localized("请先建造兵营"));
        return;
    }
    GeneralLayerManager* screens = GeneralLayerManager::getInstance();
    auto* screen = dynamic_cast<BarracksLayer*>(screens->GetUILayerByTag(kTagBarracksLayer));
    // An open barracks screen is kept and gets the building again. If the tag holds a layer of
    // another class, the cast has given null, nothing is created and nothing is set.
    if (!screens->GetUILayerByTag(kTagBarracksLayer)) {
        screen = BarracksLayer::create();
        if (screen) screens->AddLayerAbove(this, screen, 2, kTagBarracksLayer);
    }
    if (screen) screen->setBuildStruct(barracks);
}

void ActivityView::openEnhance() {
    BuildStruct* smithy = findBuilding(1009);
    if (!smithy) {
        SetPopMessageView(localized("请先建造铁匠铺"));
        return;
    }
    GeneralLayerManager* screens = GeneralLayerManager::getInstance();
    if (screens->GetUILayerByTag(kTagBlacksmithLayer)) return;
    BlacksmithLayer* screen = BlacksmithLayer::create();
    if (!screen) return;
    // Building and tab are set before the screen is added; openUnlessOpen runs its prepare step
    // after adding, so it cannot give this order.
    screen->setBuildStruct(smithy);
    screen->showIntensifyTab();
    screens->AddLayerAbove(this, screen, 2, kTagBlacksmithLayer);
}

void ActivityView::openAction(LivenessTaskID task) {
    if (task < LivenessTask_Expedition || task > LivenessTask_Destroy) return;
    openUnlessOpen<ExpeditionLayer>(this, kTagExpeditionLayer, [task](ExpeditionLayer* window) {
        // The task is handed over before the window is told to open.
        window->setFromActivityView(task);
        window->openFromActivityView();
    });
}

void ActivityView::openArena() {
    openUnlessOpen<PlayerKillLayer>(this, kTagPlayerKillLayer);
}

void ActivityView::openLordQuest() {
    GeneralLayerManager* screens = GeneralLayerManager::getInstance();
    if (screens->GetUILayerByTag(kTagDoQuestView)) return;
    DoQuestView* quests = DoQuestView::create();
    if (!quests) return;
    quests->showTab3();
    screens->AddLayerAbove(this, quests, 2, kTagDoQuestView);
}

void ActivityView::openMarket() {
    // Until the product map is there, a press asks for the can-buy list and opens no shop in this
    // call.
    if (!LocalDataManage::GetIntance()->GetProMapIsNotNull()) {
        StorageNetModule::GetsharedInstance()->CTS_RequestCanBuyList();
        return;
    }
    openUnlessOpen<ShopLayer>(this, kTagShopLayer);
}

void ActivityView::openAlliance() {
    unsigned int aid = 0;
    // Any result but 0 opens nothing. After that, an aid of 0 leads to the diplomacy screen and
    // any other to the alliance screen with showTab4.
    if (CAllianceInfoDataManage::GetIntance()->GetAID(aid) != 0) return;
    if (aid != 0)
        openUnlessOpen<AllianceLayer>(this, kTagAllianceLayer, [](AllianceLayer* screen) { screen->showTab4(); });
    else
        openUnlessOpen<DiplomacyLayer>(this, kTagDiplomacyLayer);
}

void ActivityView::openBusiness() {
    BuildStruct* market = findBuilding(1006);
    if (!market) {
        SetPopMessageView(localized("请先建造市场"));
        return;
    }
    openUnlessOpen<MarketLayer>(this, kTagMarketLayer,
                                [market](MarketLayer* screen) { screen->setBuildStruct(market); });
}

void ActivityView::openChallenge() {
    // 30 itself is enough, and 29 gets the message; the limits of 50 and 70 below include their
    // own value in the same way.
    if (lordLevel() >= 30) CityBuildViewConnect::GetsharedInstance()->openChallenge();
    else SetPopMessageView(localized("地下城危机四伏,请30级以后再来挑战!"));
}

void ActivityView::openRelicsOccupy() {
    if (lordLevel() < 50) {
        SetPopMessageView(localized("遗迹危机四伏,请50级以后再来挑战!"));
        return;
    }
    if (CGamePlayer* player = CGamePlayer::GetInstance()) {
        player->RequestGameInfoStatu(3, false, 0);
        player->setGotoRelicsFirst(true);
    }
}

void ActivityView::openTeamBattle() {
    if (lordLevel() >= 70) CityBuildViewConnect::GetsharedInstance()->openBattleField();
    else SetPopMessageView(localized("军团要塞危机四伏,请70级以后再来挑战!"));
}

// Shows a text in the middle of the screen. gotoTaskView has already called disappear by then, so
// this relies on the window still being in the scene: without a parent the bubble is not attached
// here.
void ActivityView::SetPopMessageView(const std::string& text) {
    PopupMessageView* bubble = PopupMessageView::GetsharedInstance();
    if (bubble->getParent()) bubble->removeFromParentAndCleanup(false);
    bubble->setMessage(text);
    const Size win = engine::Director::shared()->getWinSize();
    // The bubble is shared: another screen may have left it with an anchor of its own.
    bubble->setAnchorPoint(Point(0.5f, 0.5f));
    bubble->setLocation(Point(win.width / 2, win.height / 2));
    bubble->showAlertView();
    // Beside this window, right above it: the window is sliding out, and the bubble is seen over it and outlasts it.
    if (engine::Node* scene = getParent()) scene->addChild(bubble, getZOrder());
}

// Looks in the current city for the first record with this build id, in map order. The pointer
// still belongs to the city data. Null covers no city data, no building list and no such building,
// and the callers treat them alike: they tell the player to build it first.
BuildStruct* ActivityView::findBuilding(int buildId) {
    CCPlayerSceneData* city = GeneralDataManage::GetIntance()->GetPlayerSceneDataPointer();
    if (!city) return nullptr;
    CCPlayerSceneData::CityBuilds* builds =
        city->GetCityBuildsInfo(CityBuildViewConnect::GetsharedInstance()->GetCurSceneCityIndex());
    if (!builds) return nullptr;
    for (const auto& [slot, record] : *builds)
        if (record && record->buildId == buildId) return record;
    return nullptr;
}

// Missing lord data counts as level 0, which fails the tests for 30, 50 and 70 alike.
int ActivityView::lordLevel() {
    CLordDataManage* lord = GeneralDataManage::GetIntance()->GetLordDataManagePointer();
    return lord ? IntegerPart(lord->GetPlayerProperty(5301)) : 0;
}
