/*
 * Builds one row of the allied list and fills it from an army record handed in by the caller. The
 * controls are made once in init, and setContentByStruct can then refill the same row any number
 * of times. Only the player id and the remaining seconds are kept from the record, so a button
 * press works from the id. The countdown is a scheduled one-second tick that rewrites the time
 * label and ends itself.
 */
#include "GameFramework/GameLayer/GameMainLayer/CityWallLayer/SingleAlliesCell.h"

#include "Engine/Menu.h"
#include "Engine/Sprite.h"
#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefine.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineTexts.h"
#include "GameFramework/GameClass/Modules/Lord/CGamePlayerInfoManage.h"
#include "GameFramework/GameClass/Modules/Military/BarbackNetModule.h"
#include "GameFramework/GameClass/Modules/Military/BattleInfo.h"
#include "GameFramework/GameClass/Modules/Military/CBattleDataManage.h"
#include "GameFramework/GameLayer/GameMainLayer/CityBuildLayer/BuildingScreenLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/CityWallLayer/SingleAlliesInfoView.h"
#include "GameFramework/GameLayer/GameMainLayer/GameMainView/MainViewScreens.h"
#include "GameFramework/GameLayer/GeneralLayer/CCLabelTTFAutoResize.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuItemButton.h"

namespace {

// Also the last index of kStates, so it serves as the upper bound when a state picks its text.
constexpr int kStationed = 4;
const char* const kStates[] = {"出征", "战争", "回程", "到达", "盟军驻守"};
const engine::Color3B kYellow(255, 255, 0);

} // namespace

SingleAlliesCell::SingleAlliesCell(const std::string& identifier) : engine::TableViewCell(identifier) {}

SingleAlliesCell::~SingleAlliesCell() {
    unscheduleAllSelectors();
}

SingleAlliesCell* SingleAlliesCell::create() {
    auto* cell = new SingleAlliesCell("cell-identifier");
    if (!cell->init()) {
        delete cell;
        return nullptr;
    }
    cell->autorelease();
    return cell;
}

bool SingleAlliesCell::init() {
    if (!engine::TableViewCell::init()) return false;
    setContentSize(engine::Size(420, 33));
    engine::Sprite* line = engine::Sprite::createWithSpriteFrameName("exp_line.png");
    line->setPosition(engine::Point(200, 2));
    line->setScaleX(20);
    addChild(line);
    // The anchor is at the bottom centre, so x is the middle of a column: the name label, 100 wide
    // at 48, spans -2 to 98.
    auto label = [this](const char* text, float x, bool shrink) {
        CCLabelTTFAutoResize* made = CCLabelTTFAutoResize::create(
            text, engine::Size(100, 33), engine::TextAlignment::Center, BuildingScreenLayer::kFont, 13, shrink);
        made->setColor(kYellow);
        made->setAnchorPoint(engine::Point(0.5f, 0));
        made->setPosition(engine::Point(x, -7));
        addChild(made);
        return made;
    };
    m_name = label("name", 48, true);
    m_state = label("state", 128, true);
    m_time = label("leftime", 215, false);

    m_details = CCMenuItemButton::itemFromFrameAndTitle("exp_sbutton.png", "exp_sbutton2.png", "exp_sbutton_gray.png",
                                                        BuildingScreenLayer::localized("详情"), 12, this,
                                                        engine::menuSelector(&SingleAlliesCell::cellBtnPressed),
                                                        BuildingScreenLayer::kTextColour, BuildingScreenLayer::kFont);
    CCLabelTTFAutoResize* withdrawTitle =
        CCLabelTTFAutoResize::create(BuildingScreenLayer::localized("撤军"), engine::Size(48, 0),
                                     engine::TextAlignment::Center, BuildingScreenLayer::kFont, 9, true);
    withdrawTitle->setColor(BuildingScreenLayer::kTextColour);
    m_withdraw = CCMenuItemButton::itemFromFrameAndTitlePoint(
        "exp_sbutton.png", "exp_sbutton2.png", "exp_sbutton_gray.png", withdrawTitle, this,
        engine::menuSelector(&SingleAlliesCell::cellBtnPressed), BuildingScreenLayer::kTextColour);
    // Positions and buttons are paired by index: details at 280, withdraw at 350.
    const float xs[] = {280, 350};
    CCMenuItemButton* buttons[] = {m_details, m_withdraw};
    for (int i = 0; i < 2; ++i) {
        buttons[i]->setAnchorPoint(engine::Point(0, 0));
        buttons[i]->setPosition(engine::Point(xs[i], 5));
        // Neither button has an army to act on yet; setContentByStruct enables them.
        buttons[i]->setIsEnabled(false);
        // Each button gets its own menu at the origin, so the button's position reads as cell
        // coordinates. The null ends the argument list.
        engine::Menu* menu = engine::Menu::create(buttons[i], nullptr);
        menu->setPosition(engine::Point(0, 0));
        addChild(menu);
    }
    return true;
}

// Drops the timer and the flag together, so isTicking keeps matching the schedule.
void SingleAlliesCell::stopTicking() {
    unschedule(engine::scheduleSelector(&SingleAlliesCell::Update));
    m_ticking = false;
}

void SingleAlliesCell::setContentByStruct(BattleInfo* army) {
    if (!army) return;
    m_playerId = army->GetAttackPlayID();
    // Comes before the player check so that a recycled row cannot go on counting down the time of
    // its former army.
    stopTicking();
    if (m_playerId == 0) return;
    m_secondsLeft = army->GetChangedLeftTime();
    const int state = army->GetBattleState();
    const bool stationed = state == kStationed;
    m_details->setIsEnabled(stationed);
    m_withdraw->setIsEnabled(stationed);
    // Stays null when there is no profile store or it has no entry for the player; the name is
    // then left blank.
    const PlayerInfo* profile =
        GeneralDataManage::GetIntance()->GetPlayerInfoDataPointer()
            ? GeneralDataManage::GetIntance()->GetPlayerInfoDataPointer()->GetPlayInfo(m_playerId)
            : nullptr;
    m_name->setString(profile ? profile->mName : "");
    // The range is checked before indexing, so a state such as -1 or 5 gives an empty text instead
    // of reading outside the table.
    m_state->setString(state >= 0 && state <= kStationed ? BuildingScreenLayer::localized(kStates[state]) : "");
    m_time->setString(ConvertSecondToTime(m_secondsLeft));
    // An army with no time left shows its time once and gets no timer.
    if (m_secondsLeft > 0) {
        schedule(engine::scheduleSelector(&SingleAlliesCell::Update), 1.0f);
        m_ticking = true;
    }
}

// Starting from 2 seconds, the first two ticks show 1 and 0 and the third stops the timer, so
// isTicking stays true for one tick after zero is shown.
void SingleAlliesCell::Update(float /*dt*/) {
    if (m_secondsLeft < 1) {
        stopTicking();
        return;
    }
    --m_secondsLeft;
    m_time->setString(ConvertSecondToTime(m_secondsLeft));
}

// Serves both buttons and tells them apart by comparing the sender with the stored pointers.
void SingleAlliesCell::cellBtnPressed(engine::Object* sender) {
    if (!sender) return;
    if (sender == m_details) {
        playWAV(BuildingScreenLayer::kClickSound);
        CBattleDataManage* battles = GeneralDataManage::GetIntance()->GetBattleDataManagePointer();
        // The record is looked up afresh by player id, since the one that filled the row may have
        // been replaced since.
        BattleInfo* army = battles ? battles->GetAllyBattleInfoByPlayer(m_playerId) : nullptr;
        if (!army) return;
        if (SingleAlliesInfoView* popup = main_view::takeOrOpenScreen<SingleAlliesInfoView>(this, kPopupTag, kPopupZ))
            popup->SetArmyInfo(army->GetArmyInfo());
    } else if (sender == m_withdraw) {
        playWAV(BuildingScreenLayer::kClickSound);
        // Only the id is sent; the row's texts and buttons stay as they are until the next fill.
        BarbackNetModule::GetsharedInstance()->CTS_RemoveFriendDispatch(m_playerId);
    }
}
