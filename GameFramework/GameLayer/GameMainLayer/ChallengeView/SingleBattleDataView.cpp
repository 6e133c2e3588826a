/*
 * Shows one sky city floor at a time: the enemy mix from the local tables and the player's stored
 * battle there, with result, troops sent, losses and rewards. init builds the fixed widgets but
 * picks no floor, so initData has to follow before the view says anything useful. The arrows call
 * initData again for the neighbouring floor, which rewrites the same labels and rebuilds just the
 * reward strip. A tap on a reward passes its id through the button's tag to a message bubble
 * shared with other screens.
 */
#include "GameFramework/GameLayer/GameMainLayer/ChallengeView/SingleBattleDataView.h"

#include <algorithm>

#include "Engine/Director.h"
#include "Engine/ScrollView.h"
#include "Engine/Sprite.h"
#include "Engine/SpriteFrameCache.h"
#include "Engine/TouchDispatcher.h"
#include "GameFramework/GameClass/DataManage/LocalDataManage.h"
#include "GameFramework/GameClass/GeneralClass/CCLocalizedString.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefine.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineFormat.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineImages.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineTexts.h"
#include "GameFramework/GameLayer/GeneralLayer/CCLabelTTFAutoResize.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuItemButton.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuManage.h"
#include "GameFramework/GameLayer/GeneralLayer/CCSpriteAnimationLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/DecoratedBox.h"
#include "GameFramework/GameLayer/GeneralLayer/GeneralLayerManager.h"
#include "GameFramework/GameLayer/GeneralLayer/PopupMessageView.h"
#include "GameFramework/GameLayer/GeneralLayer/SharedLayer.h"

namespace {

SingleBattleDataView* g_instance = nullptr; // holds one reference

const char* const kFont = "Times New Roman";
const char* const kClick = "Sound_Android/click.ogg";
const engine::Color3B kTextColour(204, 205, 153);
constexpr float kEntryPitch = 60;
constexpr float kIconWidth = 25;

std::string localized(const char* key) {
    return CCLocalizedString::SharedIntance()->GetCCLocalizedString(key, "");
}

ChallengeDataModule* skyCity() {
    return ChallengeDataModule::GetPetsharedInstance();
}

CCLabelTTFAutoResize* label(const std::string& text, float width, float size) {
    CCLabelTTFAutoResize* made =
        CCLabelTTFAutoResize::create(text, engine::Size(width, 15), engine::TextAlignment::Center, kFont, size);
    made->setColor(kTextColour);
    return made;
}

// Scales both axes alike, so the height follows the width: a picture 50 wide brought to 25 gets
// scale 0.5. The unscaled size is measured, so a second call gives the same result, and a node
// without width is left alone to avoid dividing by zero.
void scaleToWidth(engine::Node* node, float width) {
    const float own = node->getContentSize().width;
    if (own > 0) node->setScale(width / own);
}

// The bounds are inclusive: 46001 and 49999 belong, 46000 and 50000 do not. The answer decides
// whether a tapped reward shows a name or a description.
bool isPetOrSoul(int id) {
    return (id >= 46001 && id <= 49999) || (id >= 56001 && id <= 59999) || (id >= 21601 && id <= 21999);
}

} // namespace

SingleBattleDataView* SingleBattleDataView::GetsharedInstance() {
    return sharedLayer(g_instance);
}

// Returns the pointer as it stands and creates nothing, so the result is null while no view exists
// and callers have to test for that.
SingleBattleDataView* SingleBattleDataView::GetInstance() {
    return g_instance;
}

void SingleBattleDataView::DestroyInstance() {
    destroySharedLayer(g_instance);
}

bool SingleBattleDataView::init() {
    if (!engine::Layer::init()) return false;
    // initData takes a pointer that is not null for a strip to remove, so it has to start out
    // null.
    m_scrollviewWithRewardGoods = nullptr;
    initView();
    return true;
}

void SingleBattleDataView::initView() {
    setContentSize(engine::Size(480, 320));
    setAnchorPoint(engine::Point(0.5f, 0.5f));
    ignoreAnchorPointForPosition(false);
    const engine::Size window = engine::Director::shared()->getWinSize();
    setPosition(engine::Point(window.width / 2, window.height / 2));
    setTouchEnabled(true);
    engine::Sprite* frame = engine::Sprite::createWithSpriteFrameName("g_popupv.png");
    frame->setPosition(engine::Point(240, 160));
    addChild(frame, 0);
    CCLabelTTFAutoResize* title = label(localized("关卡信息"), 100, 14);
    title->setPosition(engine::Point(240, 262));
    addChild(title, 1);

    CCMenuManage* menu = CCMenuManage::create();
    menu->setPosition(engine::Point(0, 0));
    menu->setTag(1000);
    CCMenuItemButton* close = CCMenuItemButton::itemFromFrame(
        "close.png", "close2.png", nullptr, this, engine::menuSelector(&SingleBattleDataView::closeCallBack));
    close->setPosition(engine::Point(420, 262));
    m_previous =
        CCMenuItemButton::itemFromFrame("page_up_1.png", "page_up_2.png", nullptr, this,
                                        engine::menuSelector(&SingleBattleDataView::battleReportButtonCallBack));
    m_previous->setPosition(engine::Point(180, 220));
    m_next = CCMenuItemButton::itemFromFrame("page_down_1.png", "page_down_2.png", nullptr, this,
                                             engine::menuSelector(&SingleBattleDataView::battleReportButtonCallBack));
    m_next->setPosition(engine::Point(295, 220));
    // Each axis is scaled on its own, so an arrow measures 20 × 39 whatever its picture's
    // proportions: one of 40 × 52 gets 0.5 and 0.75. A picture without size keeps its scale.
    for (CCMenuItemButton* arrow : {m_previous, m_next}) {
        const engine::Size own = arrow->getContentSize();
        if (own.width > 0 && own.height > 0) {
            arrow->setScaleX(20 / own.width);
            arrow->setScaleY(39 / own.height);
        }
    }
    for (CCMenuItemButton* button : {close, m_previous, m_next})
        menu->addChild(button);
    addChild(menu, 2);
    if (DecoratedBox* field =
            DecoratedBox::newDecoratedBoxWithFile("Image_General/stretchImage/BSKFrame.png", 77, 20)) {
        field->setPosition(engine::Point(200, 210));
        addChild(field, 1);
    }
    // Stays empty until initData writes the floor into it, like the ratio labels below.
    m_floorLabel = label("", 77, 12);
    m_floorLabel->setPosition(engine::Point(238, 220));
    addChild(m_floorLabel, 2);

    CCLabelTTFAutoResize* mixHeading = label(CheckedFormat("%s:", {localized("敌方兵力配比")}), 100, 11);
    mixHeading->setPosition(engine::Point(110, 190));
    addChild(mixHeading, 1);
    for (int i = 0; i < kClasses; ++i) {
        // The same formula places the icons of the battle table further down, so a troop class
        // keeps its column in both: class 0 at 175, class 1 at 220.
        const float x = 175 + 45 * static_cast<float>(i);
        engine::Sprite* icon = engine::Sprite::createWithSpriteFrameName(CheckedFormat("Battle_army_%d.png", {i}));
        icon->setScale(0.4f);
        icon->setPosition(engine::Point(x, 190));
        addChild(icon, 1);
        m_ratio[i] = label("", 40, 10);
        m_ratio[i]->setPosition(engine::Point(x, 172));
        addChild(m_ratio[i], 1);
    }
    engine::Sprite* line = engine::Sprite::createWithSpriteFrameName("exp_line.png");
    line->setPosition(engine::Point(240, 160));
    addChild(line, 1);
    engine::Sprite* panel = engine::Sprite::createWithSpriteFrameName("login_textfield.png");
    panel->setPosition(engine::Point(90, 110));
    addChild(panel, 1);
    // This picture is a placeholder until initData swaps its frame. It shares its place with the
    // text for a missing record, and initData makes exactly one of the two visible.
    m_result = engine::Sprite::createWithSpriteFrameName("Battle_Win.png");
    m_result->setPosition(engine::Point(90, 110));
    addChild(m_result, 2);
    m_noRecord = label(localized("您当前尚无战斗记录"), 110, 10);
    m_noRecord->setPosition(engine::Point(90, 110));
    addChild(m_noRecord, 2);
    const char* const headings[4] = {"军队:", "数量:", "损失:", "获得:"};
    // The headings fall at 145, 123, 101 and 79. The first three heights are repeated for the
    // icons, sent counts and losses below, so a change to the spacing has to be made in both
    // loops.
    for (int h = 0; h < 4; ++h) {
        CCLabelTTFAutoResize* heading = label(localized(headings[h]), 40, 10);
        heading->setPosition(engine::Point(140, 145 - 22 * static_cast<float>(h)));
        addChild(heading, 1);
    }
    for (int i = 0; i < kClasses; ++i) {
        const float x = 175 + 45 * static_cast<float>(i);
        engine::Sprite* icon = engine::Sprite::createWithSpriteFrameName(CheckedFormat("Battle_army_%d.png", {i}));
        icon->setScale(0.4f);
        icon->setPosition(engine::Point(x, 145));
        addChild(icon, 1);
        m_sent[i] = label("0", 40, 10);
        m_sent[i]->setPosition(engine::Point(x, 123));
        addChild(m_sent[i], 1);
        m_lost[i] = label("0", 40, 10);
        m_lost[i]->setPosition(engine::Point(x, 101));
        addChild(m_lost[i], 1);
    }
}

void SingleBattleDataView::onEnter() {
    engine::Layer::onEnter();
    LayerEnterAnimation(this);
}

void SingleBattleDataView::registerWithTouchDispatcher() {
    engine::Director::shared()->getTouchDispatcher()->addTargetedDelegate(this, kTouchPriority, true);
}

// Fills the view for one floor and wraps at the ends. With 12 floors unlocked, stepping on from 12
// asks for 13 and shows 1, and stepping back from 1 asks for 0 and shows 12.
void SingleBattleDataView::initData(int floor) {
    // The old strip goes before anything else, because the path without a record returns early and
    // would otherwise leave another floor's rewards on show. The pointer is cleared as removal may
    // free the strip.
    if (m_scrollviewWithRewardGoods) {
        m_scrollviewWithRewardGoods->removeFromParentAndCleanup(true);
        m_scrollviewWithRewardGoods = nullptr;
    }
    const int unlocked = skyCity()->getUnLockLevel();
    if (floor > unlocked) floor = 1;
    if (floor < 1) floor = unlocked;

    // One number per troop class, in class order: a text of 30,20,50 shows 30%, 20% and 50%.
    // Pieces beyond kClasses are ignored, which keeps the index inside m_ratio.
    const std::vector<std::string> pieces =
        SplitString(LocalDataManage::GetIntance()->GetChallPetMonPerFloor(floor), ',');
    for (std::size_t n = 0; n < pieces.size() && n < static_cast<std::size_t>(kClasses); ++n)
        m_ratio[n]->setString(CheckedFormat("%d%%", {StringToInteger(pieces[n])}));

    CChallengeResultData record;
    const bool found = skyCity()->GetPetResultDataWithLevel(floor, record);
    // Stores the wrapped floor, not the requested one, so the arrows count on from what is shown.
    // It is set ahead of the early return, so paging also works across floors without a record.
    m_floor = floor;
    m_floorLabel->setString(CheckedFormat(localized("第%d关"), {floor}));
    if (!found) {
        m_noRecord->setVisible(true);
        m_result->setVisible(false);
        // The labels are reused from floor to floor, so the counts of the one shown before have to
        // be overwritten with zeros.
        for (int i = 0; i < kClasses; ++i) {
            m_sent[i]->setString("0");
            m_lost[i]->setString("0");
        }
        return;
    }
    const std::vector<Single> sent = record.GetFightArmy();
    const std::vector<Single> lost = record.GetLoseArmy();
    const std::vector<Single> rewards = record.GetReword();
    // A record that lists no troops sent counts as no battle here: the text shows and the result
    // picture hides. Its rewards, if it has some, are still laid out below.
    m_noRecord->setVisible(sent.empty());
    m_result->setVisible(!sent.empty());
    for (std::size_t n = 0; n < sent.size() && n < static_cast<std::size_t>(kClasses); ++n) {
        m_sent[n]->setString(CheckedFormat("%d", {sent[n].count}));
        // A lost list shorter than the sent one leaves the rest at what they showed.
        if (n < lost.size()) m_lost[n]->setString(CheckedFormat("%d", {lost[n].count}));
    }
    // Just the frame of the existing sprite is exchanged, so its place and visibility stay. If the
    // frame is not in the cache, the sprite keeps the picture it had.
    if (engine::SpriteFrame* picture = engine::SpriteFrameCache::shared()->spriteFrameByName(
            record.GetResult() ? "Battle_Win.png" : "Battle_Lose.png"))
        m_result->setDisplayFrame(picture);
    buildRewardStrip(rewards);
}

void SingleBattleDataView::buildRewardStrip(const std::vector<Single>& rewards) {
    const float count = static_cast<float>(rewards.size());
    // Wide enough for the last entry: an entry stands every 60 points and is 25 wide.
    const float width = rewards.empty() ? 0 : std::max(55 * count, kEntryPitch * (count - 1) + kIconWidth);
    engine::Layer* content = engine::Layer::create();
    content->setContentSize(engine::Size(width, 50));
    engine::ScrollView* strip = engine::ScrollView::create(engine::Size(240, 50), content);
    strip->setContentSize(engine::Size(width, 50));
    strip->setContentOffset(engine::Point(0, 0));
    strip->setAnchorPoint(engine::Point(0, 1));
    strip->setDirection(engine::ScrollDirection::Horizontal);
    strip->setPosition(engine::Point(145, 70));
    // The layer itself swallows touches at this priority, so a strip registered at a later one
    // would be served after it and could not be dragged.
    strip->setTouchPriority(kTouchPriority);
    for (std::size_t n = 0; n < rewards.size(); ++n) {
        const int id = rewards[n].id;
        const float x = kEntryPitch * static_cast<float>(n);
        // SplitGoodID is called for what it writes into kind, which then selects how the
        // background and icon are made.
        int kind = 0;
        SplitGoodID(id, kind);
        engine::Sprite* back = nullptr;
        engine::Sprite* icon = nullptr;
        // Made for each entry so that the placing loop below can treat all entries alike, but
        // shown just for kind 14. Being added before the icon at the same z, it lies underneath
        // it.
        engine::Sprite* overlay = engine::Sprite::createWithSpriteFrameName("petEquipSingleBG.png");
        overlay->setVisible(false);
        if (kind == 14) {
            back = engine::Sprite::createWithSpriteFrameName("goods_bg.png");
            // The doubled percent sign survives the first formatting: id 123 gives 123_%d.png,
            // whose remaining place is left for the animation's frame number.
            const std::string frames = CheckedFormat("%d_%%d.png", {id});
            CCSpriteAnimationLayer* animation = CCSpriteAnimationLayer::create();
            animation->initWithAnimation(frames.c_str(), 1.0f, 1, 10);
            icon = animation;
            overlay->setVisible(true);
        } else if (kind == 13 || kind == 15) {
            int quality = 0;
            SplitPetID(id, quality);
            back = engine::Sprite::createWithSpriteFrameName(CheckedFormat("eq_color_%d.png", {quality}));
            icon = engine::Sprite::createWithSpriteFrameName(GetPetIcon(id));
        } else {
            back = engine::Sprite::createWithSpriteFrameName(GetGoodsBGImg(id));
            icon = engine::Sprite::createWithSpriteFrameName(GetGoodsImg(id));
        }
        // The background is scaled before the centre is worked out, because the centre uses its
        // scale. The second entry, at x 60, with a background 50 high at scale 0.5, gets its
        // centre at 60 + 12.5 = 72.5 and 10 - 12.5 = -2.5.
        scaleToWidth(back, kIconWidth);
        back->setAnchorPoint(engine::Point(0, 1));
        back->setPosition(engine::Point(x, 10));
        content->addChild(back, 0);
        // Centred on the background, which hangs from its top-left corner.
        const engine::Point centre(x + kIconWidth / 2, 10 - back->getContentSize().height * back->getScaleY() / 2);
        for (engine::Sprite* part : {overlay, icon}) {
            scaleToWidth(part, 21);
            part->setPosition(centre);
            content->addChild(part, 1);
        }
        CCLabelTTFAutoResize* amount = CCLabelTTFAutoResize::create(
            CheckedFormat("%d", {rewards[n].count}), engine::Size(30, 15), engine::TextAlignment::Left, kFont, 10);
        amount->setColor(kTextColour);
        amount->setAnchorPoint(engine::Point(0, 1));
        amount->setPosition(engine::Point(x + 28, 10));
        content->addChild(amount, 1);
        CCMenuItemButton* tip =
            CCMenuItemButton::itemFromFrame("exp_trans.png", "exp_trans.png", nullptr, this,
                                            engine::menuSelector(&SingleBattleDataView::ShowTipsAction));
        tip->setContentSize(engine::Size(25, 25));
        tip->setAnchorPoint(engine::Point(0, 0));
        tip->setPosition(engine::Point(x, 10));
        // The good's id travels in the tag, which is all that ShowTipsAction reads from the
        // button.
        tip->setTag(id);
        // The menu is a child of the scrolled content, so the tap area moves along with its icon.
        CCMenuManage* menu = CCMenuManage::create();
        menu->setPosition(engine::Point(0, 0));
        menu->addChild(tip);
        content->addChild(menu, 2);
    }
    addChild(strip, 2);
    // Remembered so that the next initData can take this strip away; the node itself is kept alive
    // by its parent.
    m_scrollviewWithRewardGoods = strip;
}

// A sender other than the back arrow counts as forward. Steps past either end are left to
// initData, which wraps them.
void SingleBattleDataView::battleReportButtonCallBack(engine::Object* sender) {
    playWAV(kClick);
    initData(sender == m_previous ? m_floor - 1 : m_floor + 1);
}

void SingleBattleDataView::ShowTipsAction(engine::Object* sender) {
    auto* node = dynamic_cast<engine::Node*>(sender);
    if (!node) return;
    const int id = node->getTag();
    LocalDataManage* local = LocalDataManage::GetIntance();
    PopupMessageView* bubble = PopupMessageView::GetsharedInstance();
    if (isPetOrSoul(id)) {
        // The name may be null, and then an empty text is shown instead.
        const char* name = local->GetPetName(id);
        bubble->setLongMessage(name ? name : "");
    } else {
        bubble->setLongMessage(local->GetGoodsDescribe(id));
    }
    // The bubble is shared: another screen may have left it with an anchor of its own, which must not place it.
    bubble->setAnchorPoint(engine::Point(0.5f, 0.5f));
    bubble->setLocation(engine::Point(getContentSize().width / 2, getContentSize().height / 2));
    bubble->showAlertView();
    // A node can have just one parent, so the bubble is taken from another screen before it is
    // added here, and it is not added again when it already hangs here. Passing false spares its
    // running actions, so the display started just above goes on.
    if (bubble->getParent() != this) {
        if (bubble->getParent()) bubble->removeFromParentAndCleanup(false);
        addChild(bubble, 5);
    }
}

// The layer stays in the scene while the exit animation runs; closeByExit is handed over to be
// called at its end.
void SingleBattleDataView::closeCallBack(engine::Object*) {
    playWAV(kClick);
    LayerExitAnimation(this, engine::callfuncSelector(&SingleBattleDataView::closeByExit));
}

// Takes the view off the scene at once, without the exit animation; the cleanup also stops its
// actions.
void SingleBattleDataView::disappear() {
    removeFromParentAndCleanup(true);
}
