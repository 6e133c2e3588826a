/*
 * Builds one opponent row and turns a tap on its challenge button into a duel request. A fill
 * copies the entry and writes the labels, which are made on the first fill and reused afterwards.
 * A tap tests the cool-down, then the tickets, then asks a question through the shared alert, and
 * the request goes out from the callback of that alert. Between the question and the answer the
 * row holds the asked id and grade in two fields of their own, so refilling the row meanwhile
 * doesn't change whom the answer is about.
 */
#include "GameFramework/GameLayer/GameMainLayer/PlayerKillLayer/PlayerKillTableCell.h"

#include <string>

#include "Engine/Log.h"
#include "Engine/Menu.h"
#include "Engine/Sprite.h"
#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/DataManage/LocalDataManage.h"
#include "GameFramework/GameClass/GeneralClass/CCLocalizedString.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefine.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineFormat.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineImages.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineTexts.h"
#include "GameFramework/GameClass/Modules/Lord/CGamePlayerInfoManage.h"
#include "GameFramework/GameClass/Modules/Military/CPlayerKillDataManage.h"
#include "GameFramework/GameClass/Modules/Military/PlayerPKNetModule.h"
#include "GameFramework/GameClass/Modules/Storage/CStorageDataManage.h"
#include "GameFramework/GameLayer/GameMainLayer/PlayerKillLayer/PlayerKillCommon.h"
#include "GameFramework/GameLayer/GameMainLayer/FriendLayer/FriendInfoLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/PlayerKillLayer/PlayerKillLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuItemButton.h"
#include "GameFramework/GameLayer/GeneralLayer/CustomAlertLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/GeneralLayerManager.h"
#include "GameFramework/GameLayer/GeneralLayer/UILayerTag.h"

using player_kill::kClickSound;
using player_kill::kFont;
using player_kill::kLight;
using player_kill::localized;

namespace {

const char kSwordSound[] = "Sound_Android/sword.ogg";
const char kNoHead[] = "EP0.jpg";
constexpr int kTicket = 26005;
// A profile whose headIcon has this value gets the kNoHead frame and doesn't go through
// GetIconImvByTag.
constexpr int kOwnPicture = 127;
constexpr int kProfileZOrder = 2;

CPlayerKillDataManage* duels() {
    return GeneralDataManage::GetIntance()->GetPlayerKillDataManagePointer();
}

} // namespace

// A null identifier is passed on as an empty string. The labels aren't made here, so getLabel
// gives null until the row is first filled.
PlayerKillTableCell::PlayerKillTableCell(const char* identifier) : engine::TableViewCell(identifier ? identifier : "") {
    setContentSize(engine::Size(435, 40));
    engine::Sprite* line = engine::Sprite::createWithSpriteFrameName("exp_line.png");
    line->setPosition(225, 0);
    line->setScaleX(20);
    addChild(line);
    m_separator = line;

    m_head = CCMenuItemButton::itemFromFrame(kNoHead, kNoHead, kNoHead, this,
                                             engine::menuSelector(&PlayerKillTableCell::headButtonCallBack));
    m_head->setPosition(21, 21);
    m_head->setScale(0.6f);
    m_challenge = CCMenuItemButton::itemFromFrameAndTitle(
        "button.png", "button2.png", "button_gray.png", localized("挑战").c_str(), 12, this,
        engine::menuSelector(&PlayerKillTableCell::selectButtonCallBack), kLight, kFont);
    m_challenge->setPosition(385, 12);
    engine::Menu* menu = engine::Menu::create(m_head, m_challenge, nullptr);
    // With the menu at the origin, the positions of its two buttons are plain cell coordinates.
    menu->setPosition(0, 0);
    addChild(menu);

    engine::Sprite* frame = engine::Sprite::createWithSpriteFrameName("main_head_new.png");
    frame->setPosition(22, 20);
    frame->setScale(0.7f);
    // The higher z-order draws the frame over the head picture, which sits in the menu added
    // before.
    addChild(frame, 2);
    m_headFrame = frame;
}

PlayerKillTableCell::~PlayerKillTableCell() = default;

PlayerKillTableCell* PlayerKillTableCell::create(const char* identifier) {
    PlayerKillTableCell* cell = new PlayerKillTableCell(identifier);
    cell->autorelease();
    return cell;
}

CCLabelTTFAutoResize* PlayerKillTableCell::getLabel(int index) const {
    return index >= 0 && index < 4 ? m_labels[index] : nullptr;
}

// Makes the label on the first call for an index and returns the same one afterwards, so width, x
// and y count just that first time. The index must be 0 to 3, as it isn't checked here the way
// getLabel checks it.
CCLabelTTFAutoResize* PlayerKillTableCell::label(int index, float width, float x, float y) {
    if (!m_labels[index]) {
        m_labels[index] =
            CCLabelTTFAutoResize::create("", engine::Size(width, 16), engine::TextAlignment::Left, kFont, 12, true);
        m_labels[index]->setColor(kLight);
        m_labels[index]->setAnchorPoint(engine::Point(0, 0));
        m_labels[index]->setPosition(x, y);
        addChild(m_labels[index]);
    }
    return m_labels[index];
}

// With null the copy is dropped, and both button callbacks then stop after the click sound.
void PlayerKillTableCell::setPlayerKillInfo(const PlayerKillInfo* info) {
    if (!info) {
        m_info.reset();
        return;
    }
    m_info = *info;
    const CGamePlayerInfoManage* profiles = GeneralDataManage::GetIntance()->GetPlayerInfoDataPointer();
    const PlayerInfo* profile = profiles ? profiles->GetPlayInfo(info->playerId) : nullptr;
    const std::string name = localized("名称:");
    if (profile) {
        label(0, 125, 45, 24)->setString(CheckedFormat("%s %s", {name, profile->mName}));
        const std::string picture = profile->headIcon == kOwnPicture ? kNoHead : GetIconImvByTag(profile->headIcon);
        m_head->setNormalSpriteImage(picture.c_str());
        m_head->setSelectedSpriteImage(picture.c_str());
    } else {
        // Without a loaded profile the name is made from the id, so player 812 appears as
        // player812.
        label(0, 125, 45, 24)->setString(CheckedFormat("%s player%d", {name, info->playerId}));
    }
    label(1, 125, 45, 4)->setString(CheckedFormat("%s %d", {localized("等级:"), info->level}));

    // The sum is taken in double, so two large counts can't overflow an int, and a player with no
    // fights gets 0 instead of a division by zero. With 3 wins and 1 loss, 300 / 4 gives 75, shown
    // as (75%).
    const double fought = static_cast<double>(info->wins) + static_cast<double>(info->losses);
    const int rate = fought > 0 ? IntegerPart(static_cast<double>(info->wins) * 100.0 / fought) : 0;
    const std::string title =
        CheckedFormat("%s %s", {localized("头衔:"), LocalDataManage::GetIntance()->GetPKGradeName(info->grade)});
    const std::string record = CheckedFormat(localized("%d胜 %d负"), {info->wins, info->losses});
    label(2, 265, 173, 24)->setString(title + " " + CheckedFormat("%s %s (%d%%)", {localized("战绩:"), record, rate}));
    label(3, 100, 173, 4)->setString(CheckedFormat("%s %d", {localized("生命值:"), GetLordPowerFromLevel(info->level)}));
}

// Decides which alert a tap brings up. The cool-down is tested before the tickets, so a player who
// is short of both is told of the cool-down. The ticket test is strict: with 3 needed, 2 owned
// leads to the exchange and 3 owned leads to the question.
void PlayerKillTableCell::selectButtonCallBack(engine::Object* /*sender*/) {
    playWAV(kClickSound);
    CPlayerKillDataManage* data = duels();
    if (!m_info || !data) return;
    const int needed = data->getTicketCount(m_info->grade);
    const CStorageDataManage* storage = GeneralDataManage::GetIntance()->GetPlayStorageDataPointer();
    // Missing storage data counts as no tickets.
    const int owned = storage ? storage->GetGoodCount(kTicket) : 0;
    CustomAlertLayer* alert = CustomAlertLayer::GetsharedInstance();
    if (data->isPKCDing()) {
        alert->MessageTitleType(localized("战斗冷却中").c_str(), AlertTypeConfirm);
        return;
    }
    // The alert is shown before its callbacks are set: showing it clears them.
    if (owned < needed) {
        alert->MessageTitleType(CheckedFormat(localized("需要%d张战令,请先兑换"), {needed}).c_str(), AlertTypeConfirm);
        alert->setDelegateOKMethCancelMeth(this, engine::callfuncOSelector(&PlayerKillTableCell::openTicketExchange),
                                           nullptr);
        return;
    }
    // Remembered apart from m_info, because setPlayerKillInfo may give this row another opponent
    // before the question is answered.
    m_askedOpponent = m_info->playerId;
    m_askedGrade = m_info->grade;
    alert->MessageTitleType(localized("确定挑战该玩家?").c_str(), AlertTypeConfirmCancel);
    alert->setDelegateOKMethCancelMeth(this, engine::callfuncOSelector(&PlayerKillTableCell::pressAlertOK),
                                       engine::callfuncOSelector(&PlayerKillTableCell::pressAlertCancel));
}

void PlayerKillTableCell::pressAlertOK(engine::Object* /*sender*/) {
    CPlayerKillDataManage* data = duels();
    if (!data) return;
    // A list answer may have replaced the duel list, and this row's table, while the question was shown.
    const PlayerKillInfo* opponent = data->getPKInfo(m_askedOpponent);
    // The entry returned by getLordPKInfo is refused like a missing one, so no request is sent for
    // it.
    if (!opponent || opponent == data->getLordPKInfo()) {
        engine::log("PlayerKillTableCell::pressAlertOK: opponent %d is gone, nothing sent", m_askedOpponent);
        return;
    }
    playWAV(kSwordSound);
    // The ticket count is looked up again for the remembered grade, so the request carries the
    // count that holds now.
    PlayerPKNetModule::GetsharedInstance()->CTS_SEND_PKBattle_Begin(m_askedOpponent,
                                                                    data->getTicketCount(m_askedGrade));
    GeneralLayerManager* screens = GeneralLayerManager::getInstance();
    // The cast gives null both when no window has the tag and when it is of another type, and the
    // call is then skipped.
    if (auto* arena = dynamic_cast<PlayerKillLayer*>(screens->GetUILayerByTag(kTagPlayerKillLayer)))
        arena->selectKillCell(this);
}

void PlayerKillTableCell::openTicketExchange(engine::Object* /*sender*/) {
    PlayerKillLayer::openTicketExchange(this);
}

// Opens the profile window for this opponent. If one is already open it is reused and just
// switched to the new player, so tapping several heads doesn't stack windows.
void PlayerKillTableCell::headButtonCallBack(engine::Object* /*sender*/) {
    playWAV(kClickSound);
    if (!m_info) return;
    GeneralLayerManager* screens = GeneralLayerManager::getInstance();
    FriendInfoLayer* profile = dynamic_cast<FriendInfoLayer*>(screens->GetUILayerByTag(kTagFriendInfoLayer));
    if (!profile) {
        profile = FriendInfoLayer::create();
        if (!profile) return;
        screens->AddLayerAbove(this, profile, kProfileZOrder, kTagFriendInfoLayer);
    }
    profile->SetPlayerID(m_info->playerId);
}
