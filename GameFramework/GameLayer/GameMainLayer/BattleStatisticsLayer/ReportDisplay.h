// What the two battle reports share in drawing: nodes placed by their anchor, sprites drawn at a size, a sprite
// switched to another frame, the caption labels (localized, "Times New Roman", the caption colour), localized
// texts and formats (through the checked formatter), the configured army or the cached profile of an id, the
// alliance text ("无" for none), a menu at the origin with its touch priority, and the alliance labels: the own
// player and members of the own alliance write the left label, every other player the right one; a screen that
// waits for the alliance cache is its delegate (the own alliance also runs the busy indicator) until the answer.
// A screen waiting for its own alliance stays the delegate when the other player's answer comes first, and stops
// the indicator when it leaves before the answer, so that no indicator runs into its time-out.
// The pieces of the alliance line also serve a report that shows the own alliance only when it is cached.
#pragma once

#include <initializer_list>
#include <string>

#include "Engine/Sprite.h"
#include "Engine/SpriteFrameCache.h"
#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/DataManage/LocalDataManage.h"
#include "GameFramework/GameClass/GeneralClass/CCLocalizedString.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineFormat.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineTexts.h"
#include "GameFramework/GameClass/Modules/Alliance/AllianceBasicInfo.h"
#include "GameFramework/GameClass/Modules/Alliance/AllianceInfo.h"
#include "GameFramework/GameClass/Modules/Alliance/AllianceManagerProtocol.h"
#include "GameFramework/GameClass/Modules/Alliance/CAllianceInfoDataManage.h"
#include "GameFramework/GameClass/Modules/Lord/CGamePlayerInfoManage.h"
#include "GameFramework/GameClass/Modules/Lord/PlayerInfo.h"
#include "GameFramework/GameLayer/GeneralLayer/CCLabelTTFAutoResize.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuManage.h"
#include "GameFramework/GameLayer/GeneralLayer/CustomIndicator.h"
#include "GameFramework/GameLayer/GeneralLayer/DecoratedBox.h"

namespace report_display {

constexpr const char* kFont = "Times New Roman";
inline const engine::Color3B kCaptionColour(204, 205, 153);

inline std::string localized(const char* key) {
    return CCLocalizedString::SharedIntance()->GetCCLocalizedString(key, "");
}

// The localized format filled through the checked formatter.
inline std::string formatted(const char* key, std::initializer_list<FormatArg> arguments) {
    return CheckedFormat(localized(key), arguments);
}

// A node placed by its anchor at a point and added to the parent.
template <class N>
N* place(engine::Node* parent, N* node, const engine::Point& anchor, const engine::Point& at, int z = 0) {
    node->setAnchorPoint(anchor);
    node->setPosition(at);
    parent->addChild(node, z);
    return node;
}

// A stretched box picture of the size; a plain node of that size when the picture cannot be read, so that what the
// report places in it still has a parent.
inline engine::Node* frameBox(const char* file, float width, float height) {
    if (DecoratedBox* box = DecoratedBox::decoratedBoxWithFile(file, width, height)) return box;
    engine::Node* stand = engine::Node::create();
    stand->setContentSize(engine::Size(width, height));
    return stand;
}

// Scales the node so that it is drawn at the size (a node without a size keeps its scale).
inline void fitTo(engine::Node* node, float width, float height) {
    const engine::Size size = node->getContentSize();
    if (size.width > 0) node->setScaleX(width / size.width);
    if (size.height > 0) node->setScaleY(height / size.height);
}

inline engine::Sprite* sprite(const std::string& frame) {
    return engine::Sprite::createWithSpriteFrameName(frame);
}

// Shows another sprite frame in the sprite; a frame the cache lacks makes the sprite name it.
inline void showFrame(engine::Sprite* target, const std::string& frame) {
    if (engine::SpriteFrame* shown = engine::SpriteFrameCache::shared()->spriteFrameByName(frame))
        target->setDisplayFrame(shown);
    else
        target->initWithSpriteFrameName(frame);
}

// The same, drawn at the size.
inline void showFrame(engine::Sprite* target, const std::string& frame, float width, float height) {
    showFrame(target, frame);
    fitTo(target, width, height);
}

inline CCLabelTTFAutoResize* caption(const char* key, float width, float height, float size, bool shrink = false,
                                     engine::TextAlignment align = engine::TextAlignment::Center) {
    CCLabelTTFAutoResize* label =
        CCLabelTTFAutoResize::create(localized(key), engine::Size(width, height), align, kFont, size, shrink);
    label->setColor(kCaptionColour);
    return label;
}

inline CCMenuManage* menuAt(engine::Node* parent, int priority, int z = 0) {
    CCMenuManage* menu = CCMenuManage::menuWithItems(nullptr);
    menu->setPosition(engine::Point(0, 0));
    menu->setMenuTouchPri(priority, true);
    parent->addChild(menu, z);
    return menu;
}

inline CArmyDataClass* armyOf(int id) {
    LocalDataManage* config = LocalDataManage::GetIntance();
    return config ? config->GetArmyDataFromID(id) : nullptr;
}

inline PlayerInfo* profileOf(int id) {
    GeneralDataManage* hub = GeneralDataManage::GetIntance();
    CGamePlayerInfoManage* profiles = hub ? hub->GetPlayerInfoDataPointer() : nullptr;
    return profiles ? profiles->GetPlayInfo(id) : nullptr;
}

// "无" for no alliance or one without a name, else the name without emoji.
inline std::string allianceText(unsigned int aid, const std::string& name) {
    if (aid == 0 || name.empty()) return localized("无");
    std::string shown = name;
    FilterEmoji(shown);
    return shown;
}

// Whether a player's alliance line is the own alliance: the player himself or a member of his alliance.
inline bool ownAllianceLine(unsigned int playerId) {
    return static_cast<int>(playerId) == GeneralDataManage::GetIntance()->GetPlayID() ||
           CAllianceInfoDataManage::GetIntance()->InOneAllianceWith(playerId);
}

// The own alliance into the label when the cache holds it; false (the label as it was) while it is fetched.
inline bool showCachedOwnAlliance(CCLabelTTFAutoResize* label) {
    AllianceInfo info;
    if (CAllianceInfoDataManage::GetIntance()->GetAInfo(info) != 0) return false;
    label->setString(allianceText(info.mAID, info.mName));
    return true;
}

// The own alliance into the left label; when the cache has to fetch it, the screen waits as its delegate under the
// busy indicator, and `awaitingOwn` is set until the answer.
inline void showOwnAlliance(AllianceManagerProtocol* screen, CCLabelTTFAutoResize* left, bool& awaitingOwn) {
    if (showCachedOwnAlliance(left)) return;
    CAllianceInfoDataManage::GetIntance()->setDelegate(screen);
    CustomIndicator::sharedInstance()->StartRunningWithoutText();
    awaitingOwn = true;
}

// Another player's alliance into the right label; when the cache has to fetch it, the screen waits as its
// delegate and the label says so.
inline void showOtherAlliance(AllianceManagerProtocol* screen, unsigned int playerId, CCLabelTTFAutoResize* right) {
    CAllianceInfoDataManage* alliances = CAllianceInfoDataManage::GetIntance();
    AllianceBasicInfo info;
    if (alliances->GetABasicInfoOfTDPlayer(playerId, info) != 0) {
        alliances->setDelegate(screen);
        right->setString(localized("正在获取"));
        return;
    }
    right->setString(allianceText(info.mAID, info.mName));
}

// A player's alliance into its label (see the header comment).
inline void showAllianceOf(AllianceManagerProtocol* screen, unsigned int playerId, CCLabelTTFAutoResize* left,
                           CCLabelTTFAutoResize* right, bool& awaitingOwn) {
    if (ownAllianceLine(playerId))
        showOwnAlliance(screen, left, awaitingOwn);
    else
        showOtherAlliance(screen, playerId, right);
}

// The own alliance arrived: the screen stops waiting and shows it.
inline void ownAllianceArrived(AllianceManagerProtocol* screen, CCLabelTTFAutoResize* left, bool& awaitingOwn) {
    CAllianceInfoDataManage::GetIntance()->setDelegate(nullptr);
    CustomIndicator::sharedInstance()->StopRunning();
    awaitingOwn = false;
    showOwnAlliance(screen, left, awaitingOwn);
}

// Another player's alliance arrived: the right label shows its name, "无" without an alliance id. A screen still
// waiting for its own alliance stays the delegate, so that answer still reaches it and stops the indicator.
inline void otherAllianceArrived(AllianceManagerProtocol* screen, unsigned int playerId, CCLabelTTFAutoResize* right,
                                 bool awaitingOwn) {
    CAllianceInfoDataManage* alliances = CAllianceInfoDataManage::GetIntance();
    alliances->setDelegate(awaitingOwn ? screen : nullptr);
    AllianceBasicInfo info;
    alliances->GetABasicInfoOfTDPlayer(playerId, info);
    right->setString(info.mAID == 0 ? localized("无") : allianceText(info.mAID, info.mName));
}

// The kind of data an alliance answer carries ("AllianceDataTypeKey"; 0 without it).
inline int allianceDataKind(const AllianceMessageMap& map) {
    const auto kind = map.find("AllianceDataTypeKey");
    return kind == map.end() ? 0 : kind->second;
}

// A leaving screen stops being the alliance cache's delegate (another screen's registration stays), and the
// indicator it started while it waited for its own alliance stops with it.
inline void withdrawFromAllianceCache(AllianceManagerProtocol* screen, bool& awaitingOwn) {
    if (CAllianceInfoDataManage::HasIntance()) {
        CAllianceInfoDataManage* alliances = CAllianceInfoDataManage::GetIntance();
        if (alliances->getDelegate() == screen) alliances->setDelegate(nullptr);
    }
    if (!awaitingOwn) return;
    awaitingOwn = false;
    if (CustomIndicator* indicator = CustomIndicator::existingInstance()) indicator->StopRunning();
}

} // namespace report_display
