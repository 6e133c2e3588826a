/*
 * Shows the city's stock of four resources as bars and numbers against the capacity of the
 * warehouse's level, and opens the secret warehouse. setBuildStruct binds the building, reads the
 * figures, builds the nodes once and draws them. Update reads the figures again and redraws when
 * they differ from the kept ones. Both paths read through readFigures and draw through setView,
 * which caps m_stock at the capacity and so needs freshly read figures before each call.
 */
#include "GameFramework/GameLayer/GameMainLayer/WarehouseLayer/WarehouseLayer.h"

#include <string>

#include "Engine/Menu.h"
#include "Engine/Sprite.h"
#include "GameFramework/GameClass/DataManage/BuildKey.h"
#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/DataManage/LocalDataManage.h"
#include "GameFramework/GameClass/GeneralClass/CCLocalizedString.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefine.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineTexts.h"
#include "GameFramework/GameClass/Modules/City/CCPlayerSceneData.h"
#include "GameFramework/GameLayer/GameMainLayer/CityBuildLayer/UpgradeDestructLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/WarehouseLayer/ResourceProtectLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/CCLabelTTFAutoResize.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuItemButton.h"
#include "GameFramework/GameLayer/GeneralLayer/DecoratedBox.h"
#include "GameFramework/GameLayer/GeneralLayer/UILayerTag.h"

// Metal, stone, wood and food, from left to right. kIcons and kNames follow the same order and
// must change with it.
const int WarehouseLayer::kColumnProperty[WarehouseLayer::kColumns] = {5003, 5004, 5002, 5001};

namespace {

constexpr int kStorageCapacity = 5204;
const char* const kIcons[WarehouseLayer::kColumns] = {"metal.png", "stone.png", "wood.png", "food.png"};
const char* const kNames[WarehouseLayer::kColumns][2] = {{"金属", "WarehouseLayer----仓库金属数量"},
                                                         {"石材", "WarehouseLayer----仓库石材数量"},
                                                         {"木材", "WarehouseLayer----仓库木材数量"},
                                                         {"食物", "WarehouseLayer----仓库食物数量"}};
const char* const kInputBox = "Image_General/stretchImage/shurukuang.png";

// Columns stand 100 apart, and x is the place in column 0: column(3, 90) is 390.
float column(int i, float x) {
    return x + 100.0f * static_cast<float>(i);
}

} // namespace

// The order matters: initData needs the key, setView needs both the figures and the nodes, and the
// panel that takes the record is made by initView. A set m_panel also marks the screen as built,
// so a second call only refreshes it.
void WarehouseLayer::setBuildStruct(BuildStruct* record) {
    m_building = BuildSiteKey::ofShownCity(record);
    initData();
    if (!m_panel) initView();
    setView();
    m_panel->setBuildStruct(record);
}

// Writes to the caller's variables and not to the members, so that Update can compare new figures
// with the shown ones. The stock is read even when the building is not found; the capacity is then
// 0.
void WarehouseLayer::readFigures(int (&stock)[kColumns], int& capacity) const {
    CCPlayerSceneData* city = GeneralDataManage::GetIntance()->GetPlayerSceneDataPointer();
    for (int i = 0; i < kColumns; ++i)
        stock[i] = IntegerPart(city->GetPlayerProperty(kColumnProperty[i]));
    capacity = 0;
    const BuildStruct* record = m_building.find();
    if (!record) return;
    BuildKey key;
    // The capacity belongs to a building id and level, so an upgrade changes it at the next read.
    key.id = record->buildId;
    key.level = record->level;
    capacity = LocalDataManage::GetIntance()->GetSingleProperty(&key, kStorageCapacity);
}

void WarehouseLayer::initData() {
    readFigures(m_stock, m_capacity);
}

void WarehouseLayer::initView() {
    refreshUnderTag<WarehouseLayer>(kTagWarehouseLayer);
    initFrame();
    m_panel = addHeaderPanel(kBuildId);
    addCloseButton(0);
    addTitle(kBuildId, 14);
    addNoticeFrame(450, 157, engine::Point(0.5f, 0), engine::Point(246, 20), 1.055f);

    const engine::Point centre(0.5f, 0.5f);
    const engine::Point topLeft(0, 1);
    CCLocalizedString* texts = CCLocalizedString::SharedIntance();
    addBox(kInputBox, 75, 20, centre, engine::Point(240, 155), 1);
    addLabel(texts->GetCCLocalizedString("容量限制", "WarehouseLayer----仓库容量上限"), engine::Size(120, 20),
             engine::TextAlignment::Right, 14, engine::Point(1, 0.5f), engine::Point(190, 155), 1);
    m_capacityLabel =
        addLabel("", engine::Size(150, 20), engine::TextAlignment::Center, 12, centre, engine::Point(240, 153), 2);
    addLabel(localized("容量限制:当前拥有资源+保护资源"), engine::Size(400, 15), engine::TextAlignment::Center, 12,
             centre, engine::Point(240, 27), 2, true);
    engine::Sprite* line = engine::Sprite::createWithSpriteFrameName("graphline.png");
    line->setPosition(engine::Point(240, 75));
    line->setScaleX(109);
    addChild(line, 1);

    for (int i = 0; i < kColumns; ++i) {
        addBox(kInputBox, 60, 20, centre, engine::Point(column(i, 90), 48), 1);
        m_stockLabel[i] = addLabel("", engine::Size(60, 20), engine::TextAlignment::Center, 12, centre,
                                   engine::Point(column(i, 88), 46), 2, true);
        engine::Sprite* icon = engine::Sprite::createWithSpriteFrameName(kIcons[i]);
        icon->setAnchorPoint(topLeft);
        icon->setPosition(engine::Point(column(i, 68), 73));
        addChild(icon, 1);
        addLabel(texts->GetCCLocalizedString(kNames[i][0], kNames[i][1]), engine::Size(60, 14),
                 engine::TextAlignment::Left, 12, topLeft, engine::Point(column(i, 88), 70), 1);
        if (DecoratedBox* frame = addBox("Image_General/stretchImage/graphbar.png", 30, 70, engine::Point(0.5f, 0),
                                         engine::Point(column(i, 92), 81), 1))
            frame->setScaleX(1.05f);
        // Both bars stand at the same place in each column, and setView shows exactly one of them.
        m_green[i] = engine::Sprite::createWithSpriteFrameName("graphgreen.png");
        m_red[i] = engine::Sprite::createWithSpriteFrameName("graphred.png");
        for (engine::Sprite* bar : {m_green[i], m_red[i]}) {
            bar->setAnchorPoint(engine::Point(0.5f, 0));
            bar->setPosition(engine::Point(column(i, 87), 76.5f));
            addChild(bar, 1);
        }
        // The red bar never changes its length: 6 is the scale that greenGraphLength gives a full
        // green bar.
        m_red[i]->setScaleY(6);
    }

    CCLabelTTFAutoResize* title = CCLabelTTFAutoResize::create(localized("秘密仓库"), engine::Size(80, 14),
                                                               engine::TextAlignment::Center, kFont, 12);
    title->setColor(kTextColour);
    CCMenuItemButton* secret = CCMenuItemButton::itemFromFrameAndTitlePoint(
        "button.png", "button2.png", "button_gray.png", title, this,
        engine::menuSelector(&WarehouseLayer::pressBtnSaveResource), kTextColour);
    secret->setAnchorPoint(topLeft);
    secret->setPosition(engine::Point(366, 170));
    engine::Menu* menu = engine::Menu::create(secret, nullptr);
    menu->setPosition(engine::Point(0, 0));
    addChild(menu, 2);
}

// Scales the bar so that 6 means full: a stock of 500 with a capacity of 1000 gives 500 × 60 /
// 1000 / 10 = 3. The factor 60.0 makes the whole calculation run in double, so small stocks are
// not cut to 0 and large ones do not overflow. Above the capacity the scale passes 6, but setView
// hides the green bar then.
void WarehouseLayer::greenGraphLength(engine::Sprite* bar, int stock, int capacity) {
    if (!bar) return;
    // A warehouse level without a row has no capacity: an empty bar rather than a division by zero.
    bar->setScaleY(capacity == 0 ? 0.0f : static_cast<float>(stock * 60.0 / capacity / 10));
}

// Overwrites m_stock where it exceeds the capacity. Calling this twice on the same figures would
// turn an overfull column green, because the capped stock no longer counts as over.
void WarehouseLayer::setView() {
    for (int i = 0; i < kColumns; ++i) {
        greenGraphLength(m_green[i], m_stock[i], m_capacity);
        // A stock equal to the capacity is not over: it shows a full green bar. With a capacity of
        // 1000, a stock of 1200 shows the red bar and the number 1000.
        const bool over = m_stock[i] > m_capacity;
        if (over) m_stock[i] = m_capacity;
        m_green[i]->setVisible(!over);
        m_red[i]->setVisible(over);
    }
    m_capacityLabel->setString(std::to_string(m_capacity));
    for (int i = 0; i < kColumns; ++i)
        m_stockLabel[i]->setString(std::to_string(m_stock[i]));
}

void WarehouseLayer::Update() {
    // Without a panel setBuildStruct has not run yet and there is nothing to refresh. Once the
    // building has gone the screen closes, and nothing after that may touch it.
    if (!m_panel || closeIfGone(m_building, "WarehouseLayer")) return;
    m_panel->Update();
    int stock[kColumns];
    int capacity = 0;
    readFigures(stock, capacity);
    // The new figures are uncapped while m_stock holds the capped ones, so an overfull column
    // counts as changed at each call and is drawn red again from its real stock.
    bool same = capacity == m_capacity;
    for (int i = 0; i < kColumns; ++i)
        same = same && stock[i] == m_stock[i];
    if (same) return;
    for (int i = 0; i < kColumns; ++i)
        m_stock[i] = stock[i];
    m_capacity = capacity;
    setView();
}

void WarehouseLayer::pressBtnSaveResource(engine::Object* /*sender*/) {
    playWAV(kClickSound);
    GeneralLayerManager* screens = GeneralLayerManager::getInstance();
    // An open secret warehouse is left as it is, so repeated presses do not stack a second one.
    // The building is checked before the new screen is created, as its record is handed over
    // below.
    if (screens->GetUILayerByTag(kProtectTag) || closeIfGone(m_building, "WarehouseLayer")) return;
    ResourceProtectLayer* protect = ResourceProtectLayer::create();
    if (!protect) return;
    // The screen is bound and loaded before it is added, so it appears with its figures in place.
    protect->setBuildStruct(m_building.find());
    screens->AddLayerAbove(this, protect, 2, kProtectTag);
}
