/*
 * Shared helpers of the alliance screens: localized texts and alerts, the busy indicator, observer
 * slots, window lookup, and small layout and sprite functions. They keep no state of their own and
 * work on shared managers or on the nodes passed in. A screen that registers for profiles through
 * askMissingProfiles, or puts itself in a cache slot, has to call the matching leave function
 * before it goes away, or the manager would keep a pointer to it.
 */
#include "GameFramework/GameLayer/GameMainLayer/AllianceLayer/AllianceScreens.h"

#include <cmath>

#include "Engine/ActionInterval.h"
#include "Engine/Director.h"
#include "Engine/Sprite.h"
#include "Engine/SpriteFrameCache.h"
#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/GeneralClass/CCLocalizedString.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefine.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineTexts.h"
#include "GameFramework/GameClass/Modules/Alliance/CAllianceInfoDataManage.h"
#include "GameFramework/GameClass/Modules/Lord/CGamePlayerInfoManage.h"
#include "GameFramework/GameClass/Modules/Lord/PlayerInfoQueueDataManage.h"
#include "GameFramework/GameLayer/GameMainLayer/AllianceLayer/AllianceLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/AllianceLayer/DiplomacyLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/CCLabelTTFAutoResize.h"
#include "GameFramework/GameLayer/GeneralLayer/CustomAlertLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/CustomIndicator.h"
#include "GameFramework/GameLayer/GeneralLayer/GeneralLayerManager.h"
#include "GameFramework/GameLayer/GeneralLayer/UILayerTag.h"

namespace alliance_screens {

const engine::Color3B kTextColour(204, 205, 153);

const char* localized(const char* key) {
    return CCLocalizedString::SharedIntance()->GetCCLocalizedString(key, "");
}

void playClick() {
    playWAV(kClickSound);
}

void alert(const std::string& text) {
    CustomAlertLayer::GetsharedInstance()->MessageTitleType(text.c_str(), 1);
}

void confirm(const std::string& text, engine::Object* target, engine::SEL_CallFuncO ok, engine::SEL_CallFuncO cancel,
             const char* okTitle, const char* cancelTitle) {
    CustomAlertLayer* dialog = CustomAlertLayer::GetsharedInstance();
    dialog->MessageTitleType(text.c_str(), 0);
    dialog->setDelegateOKMethCancelMeth(target, ok, cancel);
    // With both titles null the dialog's titles are not touched; with just one given, the other is
    // passed on as null.
    if (okTitle || cancelTitle) dialog->SetStrInYesNO(okTitle, cancelTitle);
}

// Shows exactly one alert: the first entry whose code matches, or the text of other. A map without
// an error code reads as 0, so it matches an entry for 0 if the caller lists one.
void alertForError(const AllianceMessageMap& map, std::initializer_list<ErrorText> texts, const char* other) {
    const int error = valueOf(map, AllianceOperationErrorCodeKey);
    for (const ErrorText& text : texts)
        if (text.error == error) {
            alert(localized(text.key));
            return;
        }
    alert(localized(other));
}

void startBusy() {
    CustomIndicator::sharedInstance()->StartRunningWithoutText();
}

void stopBusy() {
    CustomIndicator::sharedInstance()->StopRunning();
}

// An absent key and a stored 0 give the same result, so callers cannot tell them apart. The lookup
// adds nothing to the map.
int valueOf(const AllianceMessageMap& map, const char* key) {
    auto found = map.find(key);
    return found == map.end() ? 0 : found->second;
}

void leaveCacheSlots(const AllianceManagerProtocol* screen) {
    if (!CAllianceInfoDataManage::HasIntance()) return;
    CAllianceInfoDataManage* cache = CAllianceInfoDataManage::GetIntance();
    // Another screen may have taken the slot since, and clearing it unconditionally would cost
    // that screen its answer. The two slots are tested separately because a screen can hold either
    // or both.
    if (cache->mDelegate == screen) cache->mDelegate = nullptr;
    if (cache->mNotifyDelegate == screen) cache->mNotifyDelegate = nullptr;
}

// Returns true when a request was sent. With ids {5, 8, 9} and only 8 cached, it asks for {5, 9};
// with nothing missing, the queue and its present delegate are left alone.
bool askMissingProfiles(PlayerInfoQueueInitDelegate* screen, const std::vector<unsigned int>& ids) {
    CGamePlayerInfoManage* profiles = GeneralDataManage::GetIntance()->GetPlayerInfoDataPointer();
    std::vector<int> missing;
    for (unsigned int id : ids)
        if (!profiles->GetPlayInfo(static_cast<int>(id))) missing.push_back(static_cast<int>(id));
    if (missing.empty()) return false;
    PlayerInfoQueueDataManage* queue =
        PlayerInfoQueueDataManage::GetsharedInstance(PlayerInfoQueueDataManageType_Immediate);
    // The delegate is set before the request, so that an answer finds its observer in place.
    queue->setDelegate(screen);
    queue->Request(missing);
    return true;
}

void leaveProfileQueue(const PlayerInfoQueueInitDelegate* screen) {
    // A queue that was never made (or is gone already) has no delegate to clear.
    PlayerInfoQueueDataManage* queue =
        PlayerInfoQueueDataManage::ExistingInstance(PlayerInfoQueueDataManageType_Immediate);
    if (queue && queue->getDelegate() == screen) queue->setDelegate(nullptr);
}

// Scales a width by pixels / (2 * points). At 480 points and 960 pixels the divisor is 1 and 460
// stays 460; at 480 pixels it is 2 and gives 230. A window size that is not positive returns the
// width unchanged, which also avoids a division by zero.
float tableWidth(float width) {
    const engine::Director* director = engine::Director::shared();
    const float points = director->getWinSize().width, pixels = director->getWinSizeInPixels().width;
    if (points <= 0 || pixels <= 0) return width;
    return width / (2 * points / pixels);
}

// Null when no layer has the tag or the layer found is of another type, so callers must test the
// result.
AllianceLayer* allianceWindow() {
    return dynamic_cast<AllianceLayer*>(GeneralLayerManager::getInstance()->GetUILayerByTag(kTagAllianceLayer));
}

DiplomacyLayer* diplomacyScreen() {
    return dynamic_cast<DiplomacyLayer*>(GeneralLayerManager::getInstance()->GetUILayerByTag(kTagDiplomacyLayer));
}

// The target is a share of the window: xShare 0.5 of a width of 480 is x 240.
void moveScreen(engine::Node* screen, float xShare, float yShare) {
    if (!screen) return;
    const engine::Size win = engine::Director::shared()->getWinSize();
    // Ends a move still under way, which would otherwise compete with the new one for the
    // position. It stops the node's other actions too.
    screen->stopAllActions();
    screen->runAction(engine::MoveTo::create(0.3f, engine::Point(win.width * xShare, win.height * yShare)));
}

// The axes are judged separately, not by distance: a move of 5 by 5 is no drag, though its
// diagonal is about 7, while 0 by 8 is one.
bool isDrag(const engine::Point& from, const engine::Point& to) {
    const int dx = IntegerPart(std::fabs(static_cast<double>(to.x) - from.x));
    const int dy = IntegerPart(std::fabs(static_cast<double>(to.y) - from.y));
    return dx > 5 || dy > 5;
}

// An unknown frame name yields a sprite without a picture, which setFrame can fill later.
engine::Sprite* frameSprite(const std::string& frame) {
    if (engine::SpriteFrameCache::shared()->spriteFrameByName(frame))
        return engine::Sprite::createWithSpriteFrameName(frame);
    return engine::Sprite::create();
}

// With an unknown frame name the sprite keeps the picture it had.
void setFrame(engine::Sprite* sprite, const std::string& frame) {
    if (!sprite) return;
    if (engine::SpriteFrame* found = engine::SpriteFrameCache::shared()->spriteFrameByName(frame))
        sprite->setDisplayFrame(found);
}

// The anchor decides which point of the label lies on at: with (0.5, 1) and (105, 25), the middle
// of its top edge. The parent receives the label as a child; the returned pointer serves later
// text changes.
CCLabelTTFAutoResize* addLabel(engine::Node* parent, const std::string& text, const engine::Size& box, float fontSize,
                               const engine::Point& anchor, const engine::Point& at, int z, bool shrink) {
    CCLabelTTFAutoResize* label =
        CCLabelTTFAutoResize::create(text, box, engine::TextAlignment::Center, kFont, fontSize, shrink);
    label->setColor(kTextColour);
    label->setAnchorPoint(anchor);
    label->setPosition(at);
    parent->addChild(label, z);
    return label;
}

} // namespace alliance_screens
