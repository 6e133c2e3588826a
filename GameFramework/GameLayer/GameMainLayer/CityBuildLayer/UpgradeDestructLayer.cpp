/*
 * Shows one building of the city with its picture, a scrolling description and two buttons whose
 * meaning depends on whether a build timer runs on its site. Without a timer they upgrade and
 * demolish; with one they speed up and cancel. Update reads the timer and records the state in
 * m_upgrading, on which both button handlers branch. The building is kept as a site key and looked
 * up again in each step, because the record may change between a press and the answer to an alert.
 * Demolition and cancelling are therefore sent from separate commit handlers that the alert calls
 * after the player agrees.
 */
#include "GameFramework/GameLayer/GameMainLayer/CityBuildLayer/UpgradeDestructLayer.h"

#include "Engine/LabelTTF.h"
#include "Engine/Log.h"
#include "Engine/Menu.h"
#include "Engine/ScrollView.h"
#include "Engine/Sprite.h"
#include "Engine/SpriteFrameCache.h"
#include "GameFramework/GameClass/DataManage/BuildKey.h"
#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/DataManage/LocalDataManage.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefine.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineFormat.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineTexts.h"
#include "GameFramework/GameClass/Modules/City/CCPlayerSceneData.h"
#include "GameFramework/GameClass/Modules/City/CityBuildViewConnect.h"
#include "GameFramework/GameClass/Modules/City/CityBuildingNetModule.h"
#include "GameFramework/GameClass/Modules/Lord/CLordDataManage.h"
#include "GameFramework/GameLayer/GameMainLayer/NoviceGuide/NoviceGuide.h"
#include "GameFramework/GameLayer/GameMainLayer/CityBuildLayer/AccelerayedView.h"
#include "GameFramework/GameLayer/GameMainLayer/CityBuildLayer/BuildingScreenLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/CityBuildLayer/CityBuildCommon.h"
#include "GameFramework/GameLayer/GameMainLayer/CityBuildLayer/UpgradeConfirmLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/GameMainView/MainViewScreens.h"
#include "GameFramework/GameLayer/GeneralLayer/CCLabelTTFAutoResize.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuItemButton.h"
#include "GameFramework/GameLayer/GeneralLayer/CustomAlertLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/DecoratedBox.h"
#include "GameFramework/GameLayer/GeneralLayer/GeneralLayerManager.h"

namespace {

constexpr int kTownHall = 1001;
constexpr int kWall = 1002;
constexpr int kWarehouse = 1005;
constexpr int kLevelLimit = 5301;
// The first of five consecutive city properties, 5031 to 5035, that destructButton adds up before
// it lets a warehouse go.
constexpr int kFirstProtected = 5031;
constexpr int kProtectedCount = 5;
const engine::Size kPanelSize(480, 73);
// The visible window of the description. The text is wrapped to the same width of 275, so it can
// overflow in height alone and vertical scrolling is enough.
const engine::Size kDescribeView(275, 50);
constexpr float kDescribeWidth = 275;

const char* localized(const char* key) {
    return BuildingScreenLayer::localized(key);
}

// The alert is one shared instance and this call returns before the player answers. Callers that
// offer a choice attach their handler to the same instance right afterwards.
void alert(const char* key, Alert_Type type) {
    CustomAlertLayer::GetsharedInstance()->MessageTitleType(localized(key), type);
}

// Reads the configured value for one building at one level, in contrast to cityValue and
// lordValue, which read the player's current totals.
int rowValue(int buildId, int level, int property) {
    BuildKey key;
    key.id = buildId;
    key.level = level;
    return LocalDataManage::GetIntance()->GetSingleProperty(&key, property);
}

double cityValue(int property) {
    return GeneralDataManage::GetIntance()->GetPlayerSceneDataPointer()->GetPlayerProperty(property);
}

double lordValue(int property) {
    return GeneralDataManage::GetIntance()->GetLordDataManagePointer()->GetPlayerProperty(property);
}

} // namespace

UpgradeDestructLayer::~UpgradeDestructLayer() = default;

bool UpgradeDestructLayer::init() {
    if (!engine::Layer::init()) return false;
    setContentSize(kPanelSize);

    // The background is optional: without it the panel is still built and stays usable.
    if (DecoratedBox* back = DecoratedBox::decoratedBoxWithFile("Image_General/stretchImage/backtop.png", 440, 70)) {
        back->setPosition(engine::Point(242, 40));
        addChild(back, 0);
    } else {
        engine::log("UpgradeDestructLayer: the panel's background picture is missing; it is left out");
    }

    m_picture = engine::Sprite::createWithSpriteFrameName("build_1003_1.png");
    m_picture->setPosition(engine::Point(55, 37));
    addChild(m_picture, 1);

    // Height 0 lets the label grow with its text; setView reads the resulting height back to size
    // the scrolled container.
    m_describe = CCLabelTTFAutoResize::create("", engine::Size(kDescribeWidth, 0), engine::TextAlignment::Left,
                                              BuildingScreenLayer::kFont, 12);
    m_describe->setColor(BuildingScreenLayer::kTextColour);
    // Anchored at its top left corner, so setView can place the text by its upper edge.
    m_describe->setAnchorPoint(engine::Point(0, 1));
    m_container = engine::Layer::create();
    m_container->setContentSize(engine::Size(kDescribeWidth, 70));
    m_container->addChild(m_describe);
    m_scroll = engine::ScrollView::create(kDescribeView, m_container);
    m_scroll->setDirection(engine::ScrollDirection::Vertical);
    m_scroll->setAnchorPoint(engine::Point(0, 0));
    // Makes the position below refer to the view's own anchor, its lower left corner.
    m_scroll->ignoreAnchorPointForPosition(false);
    m_scroll->setTouchPriority(BuildingScreenLayer::kTouchPriority);
    m_scroll->setPosition(engine::Point(90, 19));
    addChild(m_scroll, 2);

    m_timeLabel = CCLabelTTFAutoResize::create("", engine::Size(200, 20), engine::TextAlignment::Left,
                                               BuildingScreenLayer::kFont, 11, true);
    m_timeLabel->setColor(BuildingScreenLayer::kTextColour);
    m_timeLabel->setAnchorPoint(engine::Point(0, 1));
    m_timeLabel->setPosition(engine::Point(90, 21));
    m_timeLabel->setVisible(false);
    addChild(m_timeLabel, 1);

    auto button = [this](const char* title, engine::SEL_Menu callback, const engine::Point& at) {
        CCMenuItemButton* item = CCMenuItemButton::itemFromFrameAndTitle(
            "button.png", "button2.png", "button_gray.png", localized(title), 12, this, callback,
            BuildingScreenLayer::kTextColour, BuildingScreenLayer::kFont);
        item->setPosition(at);
        return item;
    };
    m_upgrade = button("升级", engine::menuSelector(&UpgradeDestructLayer::upgradeButton), engine::Point(410, 54));
    m_destruct = button("拆除", engine::menuSelector(&UpgradeDestructLayer::destructButton), engine::Point(410, 20));
    engine::Menu* menu = engine::Menu::create(m_upgrade, m_destruct, nullptr);
    menu->setPosition(engine::Point(0, 0));
    addChild(menu);

    setView();
    return true;
}

// Has to run before the upgrade button can open the confirmation, because upgradeButton tests
// m_bound. The state falls back to idle here; if a timer is running, the next Update sets it
// again.
void UpgradeDestructLayer::setDataForId(int buildId, engine::Node* owner) {
    m_ownerId = buildId;
    m_owner = owner;
    m_bound = true;
    m_upgrading = false;
}

// The button is enabled strictly below the limit: with a limit of 30, level 29 may be upgraded and
// level 30 may not. A null record leaves the button's state alone.
void UpgradeDestructLayer::setBuildStruct(BuildStruct* record) {
    m_building = BuildSiteKey::ofShownCity(record);
    if (record) {
        const int limit = LocalDataManage::GetIntance()->GetBuildLimitProperty(record->buildId, kLevelLimit);
        m_upgrade->setIsEnabled(record->level < limit);
    }
    setView();
}

void UpgradeDestructLayer::setView() {
    const BuildStruct* record = m_building.find();
    if (!record) return;
    const int buildId = record->buildId;
    const int level = record->level;
    // Noted before the early return further down, so that Update does not call setView again for a
    // level already handled, even when the building has no description.
    m_shownLevel = level;

    // Three picture stages: levels 0 to 9 use 1, 10 to 19 use 2, and 20 upwards stay at 3.
    // Building 1003 at level 14 gives build_1003_2.png.
    const int stage = level / 10 + 1 < 3 ? level / 10 + 1 : 3;
    const std::string frameName = "build_" + std::to_string(buildId) + "_" + std::to_string(stage) + ".png";
    if (engine::SpriteFrame* frame = engine::SpriteFrameCache::shared()->spriteFrameByName(frameName))
        m_picture->setDisplayFrame(frame);
    else
        engine::log("UpgradeDestructLayer: no picture %s; the last picture stays", frameName.c_str());

    std::string text;
    if (!describe(buildId, level, text)) return;
    m_describe->setString(text);
    const float height = m_describe->getContentSize().height;
    m_container->setContentSize(engine::Size(kDescribeWidth, height));
    // Scrolls to the start of the text. At a height of 80 the offset is 50 - 80 = -30, which
    // brings the container's top to the window's top; at a height of 20 it is +30, which lifts the
    // short text to the same edge. The label's top is then set to the container's full height.
    m_scroll->setContentOffset(engine::Point(0, kDescribeView.height - height));
    m_describe->setPosition(engine::Point(0, height));
}

// The format text comes from the configuration, so the number, order and type of the values listed
// for a building must agree with its text. In every case the level comes first and the limit last.
bool UpgradeDestructLayer::describe(int buildId, int level, std::string& text) const {
    LocalDataManage* config = LocalDataManage::GetIntance();
    const int limit = config->GetBuildLimitProperty(buildId, kLevelLimit);
    const std::string format = config->GetPropertyDescribe(buildId);
    switch (buildId) {
    case 1001:
        // Divided as a double and then cut to an integer: 12500 becomes 12.5 and is shown as 12.
        text = CheckedFormat(format, {level, IntegerPart(cityValue(5205) / 1000.0), limit});
        return true;
    case 1002:
        // The lord's value times 0.03 stays a double, so 200 is passed as 6.0, while the values
        // around it are integers.
        text = CheckedFormat(format, {level, rowValue(buildId, level, 5207) * 10, lordValue(5305) * 0.03,
                                      IntegerPart(cityValue(5206)), limit});
        return true;
    case 1003:
        text = CheckedFormat(format, {level, rowValue(buildId, level, 5201), limit});
        return true;
    case 1004:
        text = CheckedFormat(format, {level, rowValue(buildId, level, 5202), limit});
        return true;
    case 1005:
        // An integer division, so the remainder is lost: 2500 is passed as 2.
        text = CheckedFormat(format, {level, rowValue(buildId, level, 5204) / 1000, limit});
        return true;
    case 1006:
        text = CheckedFormat(format, {level, rowValue(buildId, level, 5209), limit});
        return true;
    case 1007: {
        // Computed in double precision, kept in single precision, passed as a double.
        const float factor = static_cast<float>(1 + rowValue(buildId, level, 5262) / 100.0);
        // Dividing by 100.0 keeps the fraction: a configured 15 gives 1.15, which single precision
        // holds as roughly 1.14999998. An integer division would give 1 for every value from 0 to
        // 99.
        text = CheckedFormat(format, {level, static_cast<double>(factor), limit});
        return true;
    }
    case 1009:
        text = CheckedFormat(format, {level, limit});
        return true;
    case 1010:
        text = CheckedFormat(format, {level, rowValue(buildId, level, 5260), limit});
        return true;
    default:
        // The text is left untouched, and setView then keeps the previous description and scroll
        // position.
        return false;
    }
}

// Finds the timer by the shown city and the site, not by the building id. A null record is
// accepted, so the result of a lookup can be passed straight in; null also means that no build is
// running there.
TimeStruct* UpgradeDestructLayer::runningTimer(const BuildStruct* record) {
    if (!record) return nullptr;
    return GeneralDataManage::GetIntance()->GetPlayerSceneDataPointer()->GetBuildTimeByTag(
        TimeType_Build, CityBuildViewConnect::GetsharedInstance()->GetCurSceneCityIndex(), record->buildIndex);
}

void UpgradeDestructLayer::Update() {
    const BuildStruct* record = m_building.find();
    if (!record) return;
    TimeStruct* timer = runningTimer(record);
    // Checked before the timer, so a level gained by a finished upgrade refreshes the picture and
    // text in the same call that returns the panel to idle.
    if (record->level != m_shownLevel) setView();
    if (!timer) {
        showIdle();
        return;
    }
    m_upgrading = true;
    m_timeLabel->setString(CutUtf8(std::string(localized("剩余时间:")) + " " + ConvertSecondToTime(timer->remaining),
                                   kCheckedFormatLimit));
    m_timeLabel->setVisible(true);
    m_destruct->setTitleString(localized("取消"));
    m_upgrade->setTitleString(localized("加速"));
}

// Undoes everything the running branch of Update sets. After a cancel it is called at once, but
// the next Update shows the running state again for as long as the timer is still in the city
// data.
void UpgradeDestructLayer::showIdle() {
    m_timeLabel->setVisible(false);
    m_upgrading = false;
    m_destruct->setTitleString(localized("拆除"));
    m_upgrade->setTitleString(localized("升级"));
}

// An idle, bound panel opens the confirmation. A running upgrade leads to the speed-up popup
// whether or not the panel is bound, and an unbound panel shows the error alert.
void UpgradeDestructLayer::upgradeButton(engine::Object* /*sender*/) {
    BuildStruct* record = m_building.find();
    if (!record) return;
    playWAV(BuildingScreenLayer::kClickSound);
    if (!m_upgrading && m_bound) {
        // If no popup is returned, the panel is still refreshed and the guide step still offered.
        if (UpgradeConfirmLayer* confirmation =
                main_view::takeOrOpenScreen<UpgradeConfirmLayer>(this, kUpgradeConfirmTag, kUpgradeConfirmZ))
            confirmation->setBuildStruct(record, m_owner);
        setView();
        NoviceGuide::canStartStep(kUpgradeGuideStep);
        return;
    }
    if (m_upgrading) popupAcceView();
    if (!m_bound) popupAlert();
}

void UpgradeDestructLayer::popupAcceView() {
    // Looked up again because m_upgrading reflects the last Update; if the build has ended since
    // then, nothing opens.
    TimeStruct* timer = runningTimer(m_building.find());
    if (!timer) return;
    if (AccelerayedView* popup = main_view::takeOrOpenScreen<AccelerayedView>(this, kSpeedUpTag, kSpeedUpZ))
        popup->setDataForTimeStruct(timer);
}

void UpgradeDestructLayer::popupAlert() {
    alert("出错啦", AlertTypeConfirm);
}

void UpgradeDestructLayer::destructButton(engine::Object* /*sender*/) {
    const BuildStruct* record = m_building.find();
    if (!record) return;
    playWAV(BuildingScreenLayer::kClickSound);
    // Comes before the building checks on purpose of order: the town hall and the wall cannot be
    // demolished, yet an upgrade running on them can still be cancelled.
    if (m_upgrading) {
        alert("取消升级不会返回任何资源", AlertTypeConfirmCancel);
        CustomAlertLayer::GetsharedInstance()->setDelegateOKMethCancelMeth(
            this, engine::callfuncOSelector(&UpgradeDestructLayer::alertCancelCommit), nullptr);
        setView();
        return;
    }
    switch (record->buildId) {
    case kTownHall:
        alert("市政厅不可拆除", AlertTypeConfirm);
        return;
    case kWall:
        alert("城墙不可拆除", AlertTypeConfirm);
        return;
    case kWarehouse: {
        int protectedSum = 0;
        for (int i = 0; i < kProtectedCount; ++i) {
            const double term = cityValue(kFirstProtected + i);
            engine::log("upgradeDestructLayer mProtectResource%d = %d", i, IntegerPart(term));
            // The sum is cut to an integer after each addition, so fractions do not build up: 1.5
            // and 1.5 give 1 and then 2, not 3.
            protectedSum = IntegerPart(protectedSum + term);
        }
        engine::log("upgradeDestructLayer mProtectResource = %d", protectedSum);
        if (protectedSum > 0) {
            alert("秘密仓库有资源,不可拆除", AlertTypeConfirm);
            return;
        }
        // With nothing protected, the warehouse goes on to the same question as an ordinary
        // building.
        break;
    }
    default:
        break;
    }
    alert("拆除不返回任何资源,确定拆除?", AlertTypeConfirmCancel);
    CustomAlertLayer::GetsharedInstance()->setDelegateOKMethCancelMeth(
        this, engine::callfuncOSelector(&UpgradeDestructLayer::alertDestructCommit), nullptr);
    setView();
}

// Runs when the player agrees, which may be long after the press, so the building is looked up
// afresh and nothing is sent or closed if it is gone. The close callback comes first, then the
// request, then the closing of the screen.
void UpgradeDestructLayer::alertDestructCommit(engine::Object* /*sender*/) {
    const BuildStruct* record = city_build::FindOrLog(m_building, "UpgradeDestructLayer::alertDestructCommit",
                                                      "nothing sent");
    if (!record) return;
    // Closing the owner releases the panel; it stays alive to the end of this call.
    engine::RefPtr<UpgradeDestructLayer> keep(this);
    if (m_closeTarget && m_closeCallback) engine::invokeSelector(m_closeTarget, m_closeCallback, this);
    CityBuildingNetModule::GetsharedInstance()->BackoutBuilding(record);
    // Closes the parent, not the panel itself, so the panel has to be a direct child of the screen
    // that should disappear.
    GeneralLayerManager::getInstance()->closeLayer(getParent(), true);
}

void UpgradeDestructLayer::alertCancelCommit(engine::Object* /*sender*/) {
    const BuildStruct* record =
        city_build::FindOrLog(m_building, "UpgradeDestructLayer::alertCancelCommit", "nothing sent");
    if (!record) return;
    // The upgrade may have finished while the question was open; there is then nothing to cancel,
    // and the panel just returns to idle.
    if (runningTimer(record)) {
        CityBuildingNetModule::GetsharedInstance()->CancelUpgrade(record);
    } else {
        engine::log("UpgradeDestructLayer::alertCancelCommit: building %d on site %d is no longer upgraded, nothing "
                    "sent",
                    record->buildId, record->buildIndex);
    }
    showIdle();
}

// The target is stored as a plain pointer and must outlive its use in alertDestructCommit. Without
// a target or callback that step is skipped and the demolition goes ahead.
void UpgradeDestructLayer::setCloseDelegate(engine::Object* target, engine::SEL_CallFuncO callback) {
    m_closeTarget = target;
    m_closeCallback = callback;
}

// Measures how high a text becomes when wrapped to the given width, by creating a label with free
// height and reading its size. Fractions are dropped, so 43.5 returns 43, and 0 is returned if no
// label could be created.
int UpgradeDestructLayer::StringTextByLabWidth(const std::string& text, int width, int fontSize) {
    engine::LabelTTF* label =
        engine::LabelTTF::create(text, "Thonburi", static_cast<float>(fontSize),
                                 engine::Size(static_cast<float>(width), 0), engine::TextAlignment::Right);
    return label ? static_cast<int>(label->getContentSize().height) : 0;
}
