/*
 * Shows a monster from the configuration as a list row and turns its buttons into a detail popup
 * or a chosen target. The constructor makes the buttons, the first fill makes the labels and the
 * portrait, and later fills only change them, apart from the stars. The row keeps the record and
 * its army id from the last fill, and the button handlers work from these. Selecting writes the id
 * into the expedition window, closes the chooser and shows the window again.
 */
#include "GameFramework/GameLayer/GameMainLayer/ExpeditionLayer/ExpMonsterBossesTableCell.h"

#include <cstdio>

#include "Engine/Menu.h"
#include "Engine/Sprite.h"
#include "GameFramework/GameClass/DataManage/LocalDataManage.h"
#include "GameFramework/GameClass/GeneralClass/CCLocalizedString.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefine.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineTexts.h"
#include "GameFramework/GameClass/Modules/Military/BarbackNetModule.h"
#include "GameFramework/GameClass/Modules/Military/CArmyDataClass.h"
#include "GameFramework/GameClass/Modules/Military/MonsterRatingDataManage.h"
#include "GameFramework/GameLayer/GameMainLayer/ExpeditionLayer/ExpeditionLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/ExpeditionLayer/MonsterDetailLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/ExpeditionLayer/MonsterDisplay.h"
#include "GameFramework/GameLayer/GeneralLayer/CCLabelTTFAutoResize.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuItemButton.h"
#include "GameFramework/GameLayer/GeneralLayer/GeneralLayerManager.h"
#include "GameFramework/GameLayer/GeneralLayer/UILayerTag.h"

namespace {

constexpr const char* kFont = "Times New Roman";
constexpr const char* kClickSound = "Sound_Android/click.ogg";
const engine::Color3B kTextColour(204, 205, 153);
const engine::Color3B kBlack(0, 0, 0);

// The title key is localized here, and the handler is called on the given target. The three frames
// are the normal, pressed and grey looks of the button.
CCMenuItemButton* rowButton(const char* titleKey, engine::Object* target, engine::SEL_Menu handler,
                            const engine::Point& at) {
    CCLabelTTFAutoResize* title =
        CCLabelTTFAutoResize::create(CCLocalizedString::SharedIntance()->GetCCLocalizedString(titleKey, ""),
                                     engine::Size(50, 20), engine::TextAlignment::Center, kFont, 12, true);
    title->setColor(kTextColour);
    CCMenuItemButton* button = CCMenuItemButton::itemFromFrameAndTitlePoint(
        "exp_sbutton.png", "exp_sbutton2.png", "exp_sbutton_gray.png", title, target, handler, kTextColour);
    button->setPosition(at);
    return button;
}

// Returns the label it was given, so that creating, styling and storing it fit in one expression.
CCLabelTTFAutoResize* blackLabel(CCLabelTTFAutoResize* label, const engine::Point& anchor, const engine::Point& at) {
    label->setColor(kBlack);
    label->setAnchorPoint(anchor);
    label->setPosition(at);
    return label;
}

} // namespace

ExpMonsterBossesTableCell::ExpMonsterBossesTableCell(const std::string& identifier)
    : engine::TableViewCell(identifier) {
    // The buttons exist from construction on, so their getters can be used before the first fill,
    // while the label getters return null until then.
    m_view = rowButton("详情", this, engine::menuSelector(&ExpMonsterBossesTableCell::viewButtonCallBack),
                       engine::Point(325, 19));
    m_select = rowButton("选择", this, engine::menuSelector(&ExpMonsterBossesTableCell::selectButtonCallBack),
                         engine::Point(393, 19));
    m_menu = engine::Menu::create(m_select, m_view, nullptr);
    m_menu->setPosition(engine::Point(0, 0));
    addChild(m_menu, 2);
}

ExpMonsterBossesTableCell::~ExpMonsterBossesTableCell() = default;

void ExpMonsterBossesTableCell::setContentByStruct(CArmyDataClass* record) {
    m_record = record;
    m_armyId = record ? record->GetArmyID() : 0;
    // m_level stands for the whole group made in this block: once it is set, a recycled row skips
    // the creation and only the contents below change.
    if (!m_level) {
        m_level =
            blackLabel(CCLabelTTFAutoResize::create("10", kFont, 12), engine::Point(0, 0.5f), engine::Point(50, 30));
        addChild(m_level);
        m_name = blackLabel(
            CCLabelTTFAutoResize::create("野怪", engine::Size(100, 20), engine::TextAlignment::Left, kFont, 12, true),
            engine::Point(0, 0.5f), engine::Point(50, 10));
        addChild(m_name);
        m_time = blackLabel(CCLabelTTFAutoResize::create(ConvertSecondToTime(0), kFont, 12), engine::Point(0.5f, 0.5f),
                            engine::Point(253, 20));
        addChild(m_time);
        m_line = engine::Sprite::createWithSpriteFrameName("exp_line.png");
        m_line->setPosition(engine::Point(200, 0));
        m_line->setScaleX(20);
        addChild(m_line);
        showMonsterPortrait(this, m_head, 14001, engine::Point(20, 20), 0.6f, 0);
    }
    setHeadImage(m_armyId);
    // The frame is added at order 1, above the children added at the default order, so it stays
    // over the portrait even when a later fill changes that.
    if (!m_frame) {
        m_frame = engine::Sprite::createWithSpriteFrameName("main_head_new.png");
        m_frame->setPosition(engine::Point(20, 20));
        m_frame->setScale(0.7f);
        addChild(m_frame, 1);
    }
    // A null record has already reset the army id to 0 and passed it to the portrait. The texts
    // and stars stay as the last fill left them.
    if (!record) return;

    // Level 12 gives "Lv12". The longest int takes 11 characters, so 24 bytes hold any level with
    // its prefix and terminator.
    char level[24];
    std::snprintf(level, sizeof level, "Lv%d", record->GetArmyLevel());
    m_level->setString(level);
    m_time->setString(ConvertSecondToTime(BarbackNetModule::MonsterMarchTime(record->GetArmyTime())));
    std::string name;
    if (monsterText(m_armyId, "Name", name)) m_name->setString(name);

    // The stars hang under one node of their own, so a single removal clears the last rating
    // before the new one is drawn.
    if (m_stars) removeChild(m_stars, true);
    m_stars = engine::Node::create();
    addChild(m_stars);
    const int full = MonsterRatingDataManage::GetSharedInstance()->GetStars(m_armyId);
    for (int i = 0; i < MonsterRatingDataManage::kMaxStars; ++i) {
        // With a rating of 3 the stars 0 to 2 are full and 3 and 4 empty.
        engine::Sprite* star =
            engine::Sprite::createWithSpriteFrameName(i < full ? "full_star36.png" : "empty_star36.png");
        const int line = i / 3;
        const int column = i % 3;
        star->setPosition(line == 0 ? engine::Point(160 + 22 * column, 27) : engine::Point(170 + 22 * column, 12));
        star->setScale(0.7f);
        m_stars->addChild(star);
    }
}

void ExpMonsterBossesTableCell::setHeadImage(int armyId) {
    showMonsterPortrait(this, m_head, armyId, engine::Point(20, 20), 0.6f, 0);
}

void ExpMonsterBossesTableCell::selectButtonCallBack(engine::Object* /*sender*/) {
    playWAV(kClickSound);
    GeneralLayerManager* screens = GeneralLayerManager::getInstance();
    auto* window = dynamic_cast<ExpeditionLayer*>(screens->GetUILayerByTag(kTagExpeditionLayer));
    if (window) {
        // setArmyInfo takes no id, so the window must be given the new one first.
        window->setCurrentArmyID(m_armyId);
        window->setArmyInfo();
    }
    // The chooser's removal may free this row: nothing of the row is read after it.
    screens->closeLayer(screens->GetUILayerByTag(kTagExpTargetLayer), true);
    // The option tab hid the window when it opened the chooser, so it has to be shown again here.
    // The window is reached through a local pointer, which does not depend on the row.
    if (window) window->setVisible(true);
}

void ExpMonsterBossesTableCell::viewButtonCallBack(engine::Object* /*sender*/) {
    playWAV(kClickSound);
    GeneralLayerManager* screens = GeneralLayerManager::getInstance();
    // One detail popup is open at a time: a further press while it is up only plays the click.
    if (screens->GetUILayerByTag(kTagMonsterDetailLayer)) return;
    MonsterDetailLayer* detail = MonsterDetailLayer::create();
    if (!detail) return;
    detail->setMonsterInfo(m_record);
    detail->setMenuTouchPri(-138, true, true);
    screens->AddLayerAbove(this, detail, 89, kTagMonsterDetailLayer);
}
