/*
 * Shows one timer as a row of text and two buttons, and keeps itself current between rebuilds of
 * the table. setContentByStruct stores the timer's key and writes all texts; after that the
 * scheduled Update rewrites only the time. Update and the speed-up press go through record(),
 * which searches the city again on each call, so no record pointer is held between calls. The
 * cancel press passes the bare key to the owning screen, where the lookup happens after the player
 * has answered.
 */
#include "GameFramework/GameLayer/GameMainLayer/MilitaryCenterLayer/MilitaryTableCell.h"

#include "Engine/Menu.h"
#include "Engine/Sprite.h"
#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/DataManage/LocalDataManage.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefine.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineTexts.h"
#include "GameFramework/GameClass/Modules/City/CCPlayerSceneData.h"
#include "GameFramework/GameLayer/GameMainLayer/CityBuildLayer/AccelerayedView.h"
#include "GameFramework/GameLayer/GameMainLayer/GameMainView/MainViewScreens.h"
#include "GameFramework/GameLayer/GameMainLayer/MilitaryCenterLayer/MilitaryCenterLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/UILayerTag.h"
#include "GameFramework/GameLayer/GameMainLayer/NoviceGuide/NoviceGuide.h"
#include "GameFramework/GameLayer/GeneralLayer/CCLabelTTFAutoResize.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuItemButton.h"

namespace {

// Both ends belong to the range: 5102 and 5106 count as arms classes, 5101 and 5107 do not.
constexpr int kFirstArmsClass = 5102;
constexpr int kLastArmsClass = 5106;

// Asked for at each use and not stored, so a row never holds on to a city pointer.
CCPlayerSceneData* city() {
    return GeneralDataManage::GetIntance()->GetPlayerSceneDataPointer();
}

} // namespace

MilitaryTableCell::MilitaryTableCell(const std::string& identifier) : engine::TableViewCell(identifier) {
    schedule(engine::scheduleSelector(&MilitaryTableCell::Update), 1.0f);
}

MilitaryTableCell::~MilitaryTableCell() {
    unscheduleAllSelectors();
}

MilitaryTableCell* MilitaryTableCell::create(MilitaryCenterLayer* owner) {
    auto* cell = new MilitaryTableCell();
    // The cell is not yet autoreleased here, so a failed init has to delete it directly. The owner
    // is set only after init, which therefore must not use m_owner.
    if (!cell->init()) {
        delete cell;
        return nullptr;
    }
    cell->m_owner = owner;
    cell->autorelease();
    return cell;
}

bool MilitaryTableCell::init() {
    if (!engine::TableViewCell::init()) return false;
    setContentSize(engine::Size(440, 30));
    // Builds one text column in the screen's font and colour. Name and kind are anchored at their
    // left edge, the levels and the time at their centre, so the numbers stay centred when their
    // length changes.
    auto label = [this](const char* text, float width, const engine::Point& anchor, const engine::Point& at) {
        CCLabelTTFAutoResize* made = CCLabelTTFAutoResize::create(
            text, engine::Size(width, 20), engine::TextAlignment::Left, BuildingScreenLayer::kFont, 12);
        made->setColor(BuildingScreenLayer::kTextColour);
        made->setAnchorPoint(anchor);
        made->setPosition(at);
        addChild(made);
        return made;
    };
    const engine::Point bottomLeft(0, 0);
    const engine::Point bottomCentre(0.5f, 0);
    // These first texts stand until setContentByStruct is given a timer.
    m_name = label(BuildingScreenLayer::localized("研究院"), 60, bottomLeft, engine::Point(7, 6));
    m_kind = label(BuildingScreenLayer::localized("建造"), 56, bottomLeft, engine::Point(87, 6));
    m_level = label("1", 36, bottomCentre, engine::Point(165, 6));
    m_target = label("2", 36, bottomCentre, engine::Point(230, 6));
    m_time = label(ConvertSecondToTime(3600).c_str(), 80, bottomCentre, engine::Point(297, 6));
    m_time->setTag(kTimeLabelTag);

    engine::Sprite* line = engine::Sprite::createWithSpriteFrameName("exp_line.png");
    line->setPosition(engine::Point(215, 0));
    line->setScaleX(20);
    addChild(line);

    m_speedUp = CCMenuItemButton::itemFromFrameAndTitle("exp_sbutton.png", "exp_sbutton2.png", "exp_sbutton_gray.png",
                                                        BuildingScreenLayer::localized("加速"), 10, this,
                                                        engine::menuSelector(&MilitaryTableCell::accButtonCallBack),
                                                        BuildingScreenLayer::kTextColour, BuildingScreenLayer::kFont);
    m_speedUp->setPosition(engine::Point(355, 15));
    CCLabelTTFAutoResize* cancelTitle =
        CCLabelTTFAutoResize::create(BuildingScreenLayer::localized("取消"), engine::Size(48, 0),
                                     engine::TextAlignment::Center, BuildingScreenLayer::kFont, 10);
    cancelTitle->setColor(BuildingScreenLayer::kTextColour);
    m_cancel = CCMenuItemButton::itemFromFrameAndTitlePoint(
        "exp_sbutton.png", "exp_sbutton2.png", "exp_sbutton_gray.png", cancelTitle, this,
        engine::menuSelector(&MilitaryTableCell::cancelButtonCallBack), BuildingScreenLayer::kTextColour);
    m_cancel->setPosition(engine::Point(410, 15));
    engine::Menu* menu = engine::Menu::create(m_speedUp, m_cancel, nullptr);
    menu->setPosition(engine::Point(0, 0));
    addChild(menu);
    return true;
}

void MilitaryTableCell::onEnter() {
    engine::TableViewCell::onEnter();
    // A recycled row was cleaned up when it left the table.
    schedule(engine::scheduleSelector(&MilitaryTableCell::Update), 1.0f);
}

TimeStruct* MilitaryTableCell::record() const {
    return m_key.Find(city());
}

void MilitaryTableCell::setContentByStruct(TimeStruct* timer) {
    // The key is taken before the null check, so a row given null drops its former timer and its
    // buttons can no longer act on it, although the old texts remain.
    m_key = TimeStructKey::Of(timer);
    if (!timer) return;
    LocalDataManage* config = LocalDataManage::GetIntance();
    m_time->setString(ConvertSecondToTime(timer->remaining));
    switch (timer->kind) {
    case TimeType_Build:
        m_kind->setString(BuildingScreenLayer::localized("建造"));
        m_name->setString(config->GetPropertyName(timer->firstId));
        break;
    case TimeType_Research:
        m_kind->setString(BuildingScreenLayer::localized("研究"));
        // Which id names the research depends on its class. With firstId 5103 the name is that of
        // 5103 followed by the "other" text of secondId; with firstId 5107 it is the name of
        // secondId alone.
        if (timer->firstId >= kFirstArmsClass && timer->firstId <= kLastArmsClass)
            m_name->setString(config->GetPropertyName(timer->firstId) + config->GetPropertyOther(timer->secondId));
        else
            m_name->setString(config->GetPropertyName(timer->secondId));
        break;
    case TimeType_WallDefence:
        m_kind->setString(BuildingScreenLayer::localized("守备"));
        m_name->setString(config->GetPropertyName(timer->firstId));
        break;
    default:
        m_kind->setString(BuildingScreenLayer::localized("建造"));
        break;
    }
    // A wall defence has no levels to show. For the other kinds the record holds the current level
    // and the target is one above it: level 4 shows "4" and "5".
    if (timer->kind == TimeType_WallDefence) {
        m_level->setString("-");
        m_target->setString("-");
    } else {
        m_level->setString(std::to_string(timer->level));
        m_target->setString(std::to_string(timer->level + 1));
    }
}

void MilitaryTableCell::Update(float /*dt*/) {
    TimeStruct* timer = record();
    // At zero or with the timer gone, the label keeps its last text; the row itself goes when the
    // screen sees the changed set of timers and rebuilds the table.
    if (timer && timer->remaining > 0) m_time->setString(ConvertSecondToTime(timer->remaining));
}

void MilitaryTableCell::accButtonCallBack(engine::Object* /*sender*/) {
    playWAV(BuildingScreenLayer::kClickSound);
    // Looked up at the press because the timer may have ended since the last tick; the record is
    // then handed to the popup within the same call. Without a timer neither the popup nor the
    // guide step is started.
    TimeStruct* timer = record();
    if (!timer) return;
    if (AccelerayedView* popup = main_view::takeOrOpenScreen<AccelerayedView>(this, kTagAccelerayedView, kSpeedUpZ))
        popup->setDataForTimeStruct(timer);
    NoviceGuide::canStartStep(kSpeedUpGuideStep);
}

void MilitaryTableCell::cancelButtonCallBack(engine::Object* /*sender*/) {
    playWAV(BuildingScreenLayer::kClickSound);
    // The key is passed without checking that its timer still runs, since alertOkMethod has to
    // check again after the answer anyway.
    if (m_owner) m_owner->askCancel(m_key);
}
