/*
 * Builds the creation form, keeps the chosen head and talent as indices, and checks the nickname
 * before sending it. init() first copies the talent texts and then builds the views, whose last
 * step shows the starting talent from those copies. Arrow presses go through one shared stepping
 * routine and then redraw only the part that changed. The whole form sits on one panel, so the
 * keyboard callbacks can slide it as a unit while the background stays still. The done button
 * reads the field and the two indices, and either refuses the name or hands all three to the
 * player module.
 */
#include "GameFramework/GameLayer/LoginLayer/CreateCharactros.h"

#include <cstdio>
#include <string>

#include "Engine/Dictionary.h"
#include "Engine/Director.h"
#include "Engine/LabelTTF.h"
#include "Engine/Menu.h"
#include "Engine/ScrollView.h"
#include "Engine/Sprite.h"
#include "Engine/SpriteFrameCache.h"
#include "Engine/String.h"
#include "Engine/TextFieldTTF.h"
#include "GameFramework/GameClass/DataManage/BuildKey.h"
#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/DataManage/LocalDataManage.h"
#include "GameFramework/GameClass/GeneralClass/CCLocalizedString.h"
#include "GameFramework/GameClass/GeneralClass/CLeachKeyWord.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefine.h"
#include "GameFramework/GameClass/Modules/Lord/PlayerInfoModule.h"
#include "GameFramework/GameLayer/GeneralLayer/CCLabelTTFAutoResize.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuItemButton.h"
#include "GameFramework/GameLayer/GeneralLayer/CustomAlertLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/CustomIndicator.h"
#include "GameFramework/GameLayer/GeneralLayer/DecoratedBox.h"
#include "GameFramework/GameLayer/GeneralLayer/GeneralLayerManager.h"
#include "GameFramework/GameLayer/LoginLayer/BoundedText.h"
#include "Platform/Android/JniCallJava.h"
#include "Platform/Android/MarketAPI.h"

namespace {

const char* const kFont = "Times New Roman";
const char* const kClick = "Sound_Android/click.ogg";
const engine::Color3B kTitleColour(204, 205, 153);
const engine::Size kDescriptionView(140, 45);
// In talent order: the entry at i belongs to talent i + 1, like the arrays of names and
// descriptions.
const char* const kTalentIconFrames[CreateCharactros::kTalentCount] = {
    "tanlent_attack.png", "tanlent_defend.png", "tanlent_intelligence.png", "tanlent_balance.png"};
const char* const kAttributeCaptions[4] = {"攻击:", "防御:", "智力:", "体力:"};
// Runs parallel to the captions above and to m_attributes; the three must keep the same order, or
// a value would appear beside the wrong caption.
const int kAttributeProperties[4] = {5304, 5305, 5306, 5307};
const char* const kFacebookPrompt = "Would you like to connect with your Facebook to receive these rewards?";

const char* localized(const char* key) {
    return CCLocalizedString::SharedIntance()->GetCCLocalizedString(key, "");
}

// An entry that is null or no dictionary, or one without the key, yields an empty text, so a
// missing configuration row leaves a blank label. The result is a copy that does not depend on the
// entry's lifetime.
std::string textOf(engine::Object* entry, const char* key) {
    auto* dictionary = dynamic_cast<engine::Dictionary*>(entry);
    const engine::String* value = dictionary ? dictionary->get<engine::String>(key) : nullptr;
    return value ? value->getCString() : std::string();
}

bool channelShowsKnight(int market) {
    return market == 503 || market == 522 || market == 524;
}

// A narrower set than the one above: 522 gets the two figures but not the question.
bool channelAsksForFacebook(int market) {
    return market == 503 || market == 524;
}

CCLabelTTFAutoResize* addLabel(engine::Node* parent, const std::string& text, float size, const engine::Color3B& colour,
                               const engine::Point& anchor, const engine::Point& at,
                               engine::TextAlignment alignment = engine::TextAlignment::Center) {
    CCLabelTTFAutoResize* label = CCLabelTTFAutoResize::create(text, kFont, size, alignment);
    label->setColor(colour);
    label->setAnchorPoint(anchor);
    label->setPosition(at);
    parent->addChild(label, 1);
    return label;
}

CCMenuItemButton* arrow(bool next, engine::Object* target, engine::SEL_Menu selector, const engine::Point& at) {
    CCMenuItemButton* button =
        next ? CCMenuItemButton::itemFromFrame("page_down_1.png", "page_down_2.png", nullptr, target, selector)
             : CCMenuItemButton::itemFromFrame("page_up_1.png", "page_up_2.png", nullptr, target, selector);
    button->setPosition(at);
    // Tag 0 is how step() recognises a previous arrow. The next arrow keeps the tag it was created
    // with, which must not be 0.
    if (!next) button->setTag(0);
    return button;
}

// Shows the frame in place; a missing frame leaves the sprite as it is.
void showFrame(engine::Sprite* sprite, const std::string& frameName) {
    if (engine::SpriteFrame* frame = engine::SpriteFrameCache::shared()->spriteFrameByName(frameName))
        sprite->setDisplayFrame(frame);
}

// The largest head, 18, gives "EP18.jpg": eight characters and the terminator, well within the
// buffer.
std::string headFrame(int head) {
    char name[16];
    std::snprintf(name, sizeof name, "EP%d.jpg", head);
    return name;
}

} // namespace

bool CreateCharactros::init() {
    if (!engine::Layer::init()) return false;
    // The texts must be loaded before the views are built, because initView() ends by showing the
    // current talent from them.
    initData();
    initView();
    return true;
}

void CreateCharactros::initData() {
    LocalDataManage* store = LocalDataManage::GetIntance();
    // Talents are numbered from 1 in the configuration and in m_talentIndex, but stored from 0,
    // hence the talent - 1 here.
    for (int talent = 1; talent <= kTalentCount; ++talent) {
        engine::Object* entry = store->GetCountryDescribe(talent);
        m_talentNames[talent - 1] = textOf(entry, "Name");
        m_talentDescriptions[talent - 1] = textOf(entry, "Describe");
    }
}

void CreateCharactros::initView() {
    const engine::Size win = engine::Director::shared()->getWinSize();
    const engine::Point centre(win.width / 2, win.height / 2);
    const int market = MarketAPI::GetSharedInstance()->getMarketType();
    setTouchEnabled(true);
    setContentSize(win);
    ignoreAnchorPointForPosition(false);
    setAnchorPoint(engine::Point(0.5f, 0.5f));
    setPosition(centre);

    engine::Sprite* background = engine::Sprite::create("Background/background.png");
    background->setPosition(centre);
    const float pictureWidth = background->getContentSize().width;
    // Only the width is stretched to the window; the height keeps the picture's own size. The
    // check avoids dividing by zero when the picture has no width.
    if (pictureWidth > 0) background->setScaleX(win.width / pictureWidth);
    addChild(background);
    if (channelShowsKnight(market)) {
        const engine::Size size = background->getContentSize();
        engine::Sprite* knight = engine::Sprite::createWithSpriteFrameName("knight1.png");
        knight->setAnchorPoint(engine::Point(0, 0.5f));
        // The figures are children of the background, so their places are given in the picture's
        // unscaled size, and its horizontal stretch applies to them as well.
        knight->setPosition(engine::Point(size.width / 2 - 25, size.height / 2 + 20));
        background->addChild(knight);
        engine::Sprite* dragon = engine::Sprite::createWithSpriteFrameName("dragon1.png");
        dragon->setAnchorPoint(engine::Point(0, 0.5f));
        dragon->setPosition(engine::Point(0, size.height / 2 - 39));
        background->addChild(dragon);
    }

    // Everything the player reads or touches goes on this panel, in a fixed 480 × 320 space
    // centred in the window. Positions below are therefore independent of the window size, and
    // moving the panel moves the whole form.
    m_panel = engine::Layer::create();
    m_panel->setContentSize(engine::Size(480, 320));
    m_panel->ignoreAnchorPointForPosition(false);
    m_panel->setAnchorPoint(engine::Point(0.5f, 0.5f));
    m_panel->setPosition(centre);
    addChild(m_panel);

    engine::Sprite* popup = engine::Sprite::createWithSpriteFrameName("g_popupv.png");
    popup->setPosition(engine::Point(240, 160));
    popup->setScaleX(1.3f);
    popup->setScaleY(1.2f);
    m_panel->addChild(popup);

    // The frame is decoration: when it cannot be made, the form is built without it.
    if (DecoratedBox* frame =
            DecoratedBox::decoratedBoxWithFile("Image_General/stretchImage/createRole_Tanlent_bg.png", 155, 100)) {
        frame->setPosition(engine::Point(310, 185));
        m_panel->addChild(frame, 2);
    }

    const engine::Point centred(0.5f, 0.5f);
    addLabel(m_panel, localized("创建角色"), 12, kTitleColour, centred, engine::Point(240, 262));
    addLabel(m_panel, localized("头像选择"), 12, engine::colors::black(), centred, engine::Point(152, 228));
    addLabel(m_panel, localized("天赋选择"), 12, engine::colors::black(), centred, engine::Point(152, 145));
    addLabel(m_panel, localized("昵称"), 10, engine::colors::black(), engine::Point(1, 0.5f), engine::Point(238, 108),
             engine::TextAlignment::Right);
    m_talentName = addLabel(m_panel, "", 12, engine::colors::black(), centred, engine::Point(310, 224));
    for (int i = 0; i < 4; ++i) {
        // Lays the four attributes out in two columns and two rows. For i = 2 the caption ends at
        // x = 268 on the lower row, y = 141, and its value starts two points further right at 270.
        const float x = i % 2 == 0 ? 268.0f : 338.0f;
        const float y = i < 2 ? 155.0f : 141.0f;
        addLabel(m_panel, localized(kAttributeCaptions[i]), 11, engine::colors::black(), engine::Point(1, 0.5f),
                 engine::Point(x, y), engine::TextAlignment::Right);
        m_attributes[i] = addLabel(m_panel, "0", 11, engine::colors::green(), engine::Point(0, 0.5f),
                                   engine::Point(x + 2, y), engine::TextAlignment::Left);
    }

    m_headPicture = engine::Sprite::createWithSpriteFrameName(headFrame(m_headIndex));
    m_headPicture->setPosition(engine::Point(152, 178));
    m_headPicture->setScale(0.85f);
    m_panel->addChild(m_headPicture);
    engine::Sprite* headFrameSprite = engine::Sprite::createWithSpriteFrameName("main_head_new.png");
    headFrameSprite->setPosition(engine::Point(154, 176));
    m_panel->addChild(headFrameSprite);

    // All four icons lie on the same spot and exactly one is visible, so changing the talent only
    // switches visibility.
    for (int i = 0; i < kTalentCount; ++i) {
        m_talentIcons[i] = engine::Sprite::createWithSpriteFrameName(kTalentIconFrames[i]);
        m_talentIcons[i]->setPosition(engine::Point(127, 122));
        m_talentIcons[i]->setVisible(i + 1 == m_talentIndex);
        m_panel->addChild(m_talentIcons[i]);
    }

    m_doneButton = CCMenuItemButton::itemFromFrameAndTitle(
        "button.png", "button2.png", nullptr, localized("完成创建"), 12, this,
        engine::menuSelector(&CreateCharactros::createDonePressed), kTitleColour, kFont);
    m_doneButton->setPosition(engine::Point(310, 85));
    const engine::SEL_Menu head = engine::menuSelector(&CreateCharactros::headArrowPressed);
    const engine::SEL_Menu talent = engine::menuSelector(&CreateCharactros::talentArrowPressed);
    // All four arrows start visible. That fits the starting values 5 of 18 and 2 of 4, which lie
    // inside their ranges; a starting value at either end would also need its arrow hidden here,
    // since step() hides arrows only after a press.
    m_headPrevious = arrow(false, this, head, engine::Point(105, 180));
    m_headNext = arrow(true, this, head, engine::Point(197, 180));
    m_talentPrevious = arrow(false, this, talent, engine::Point(105, 105));
    m_talentNext = arrow(true, this, talent, engine::Point(197, 105));
    m_panel->addChild(
        engine::Menu::create(m_doneButton, m_headPrevious, m_headNext, m_talentPrevious, m_talentNext, nullptr), 2);

    engine::Sprite* fieldBackground = engine::Sprite::createWithSpriteFrameName("login_textfield.png");
    fieldBackground->setPosition(engine::Point(310, 108));
    fieldBackground->setScaleX(0.7f);
    fieldBackground->setScaleY(0.8f);
    m_panel->addChild(fieldBackground);
    m_nameField = engine::TextFieldTTF::create(localized("请输入..."), engine::Size(120, 26),
                                               engine::TextAlignment::Left, kFont, 14);
    m_nameField->setColor(engine::colors::black());
    m_nameField->setPosition(engine::Point(310, 103));
    m_nameField->setDelegate(this);
    // Prefilled with a usable name, so the player can finish without typing; for player id 1234 it
    // reads "m1234".
    m_nameField->setString("m" + std::to_string(GeneralDataManage::GetIntance()->GetPlayID()));
    m_panel->addChild(m_nameField, 1);

    // The width is fixed and the height is left at 0, so that the text decides it;
    // ViewDefaultShow() reads the resulting height to size the scroll area.
    m_description = engine::LabelTTF::create("", kFont, 10, engine::Size(kDescriptionView.width, 0),
                                             engine::TextAlignment::Left, engine::VerticalTextAlignment::Top);
    m_description->setColor(engine::colors::white());
    m_description->setAnchorPoint(engine::Point(0, 1));
    engine::Layer* container = engine::Layer::create();
    container->addChild(m_description);
    m_descriptionView = engine::ScrollView::create(kDescriptionView, container);
    m_descriptionView->setDirection(engine::ScrollDirection::Vertical);
    m_descriptionView->setPosition(engine::Point(235, 168));
    m_descriptionView->setTouchPriority(-128);
    m_panel->addChild(m_descriptionView, 3);

    // Must come after the labels, the icons and the scroll view exist, because it writes to all of
    // them.
    ViewDefaultShow();

    if (channelAsksForFacebook(market)) {
        CustomAlertLayer* alert = CustomAlertLayer::GetsharedInstance();
        alert->MessageTitleType(kFacebookPrompt, AlertTypeConfirmCancel);
        // Only the confirm button has a callback; cancelling does nothing further on this screen.
        alert->setDelegateOKMethCancelMeth(this, engine::callfuncOSelector(&CreateCharactros::gotoBindFbAccount),
                                           nullptr);
    }
}

// Expects m_talentIndex between 1 and kTalentCount, as step() keeps it, because it indexes the
// arrays without a check.
void CreateCharactros::ViewDefaultShow() {
    const int index = m_talentIndex - 1;
    for (int i = 0; i < kTalentCount; ++i)
        m_talentIcons[i]->setVisible(i == index);
    m_talentName->setString(m_talentNames[index]);
    m_description->setString(m_talentDescriptions[index]);

    // Read only after the new text is set, since the height depends on it. The label hangs from
    // its top-left corner, so placing it at y = height makes it fill the container from 0 upwards.
    const float height = m_description->getContentSize().height;
    m_description->setPosition(engine::Point(0, height));
    m_descriptionView->setViewSize(kDescriptionView);
    m_descriptionView->setContentSize(engine::Size(kDescriptionView.width, height));
    // Brings the top of the text to the top of the 45-point view. A text 70 high gets the offset
    // 45 - 70 = -25, which leaves its lower part to be scrolled to; one 30 high gets +15 and still
    // starts at the top.
    m_descriptionView->setContentOffset(engine::Point(0, kDescriptionView.height - height));

    BuildKey key;
    // Only the id is set; the remaining key fields keep the values BuildKey starts with.
    key.id = m_talentIndex;
    LocalDataManage* store = LocalDataManage::GetIntance();
    for (int i = 0; i < 4; ++i)
        m_attributes[i]->setString(std::to_string(store->GetSingleProperty(&key, kAttributeProperties[i])));
}

void CreateCharactros::headArrowPressed(engine::Object* sender) {
    playWAV(kClick);
    // A true result means that the sender was a node, not that the index moved; drawing the same
    // head again changes nothing.
    if (step(sender, m_headIndex, kHeadCount, m_headPrevious, m_headNext))
        showFrame(m_headPicture, headFrame(m_headIndex));
}

void CreateCharactros::talentArrowPressed(engine::Object* sender) {
    playWAV(kClick);
    if (step(sender, m_talentIndex, kTalentCount, m_talentPrevious, m_talentNext)) ViewDefaultShow();
}

// Works on either chooser through the index reference. With last = 18 and index 17, the next arrow
// moves to 18 and disappears; a previous press then shows both arrows again and moves back to 17.
bool CreateCharactros::step(engine::Object* sender, int& index, int last, CCMenuItemButton* previous,
                            CCMenuItemButton* next) {
    auto* pressed = dynamic_cast<engine::Node*>(sender);
    if (!pressed) return false;
    // Both arrows are shown first, so that leaving an end brings back the arrow hidden there. Only
    // the pressed one can have reached an end, so only it may be hidden again.
    previous->setVisible(true);
    next->setVisible(true);
    if (pressed->getTag() != 0) {
        // The range checks keep the index inside 1 to last even if an arrow is pressed at its end:
        // at 18 a next press leaves 18 and hides the arrow.
        if (index >= 1 && index <= last - 1) ++index;
        if (index == last) pressed->setVisible(false);
    } else {
        if (index >= 2 && index <= last) --index;
        if (index == 1) pressed->setVisible(false);
    }
    return true;
}

void CreateCharactros::createDonePressed(engine::Object* /*sender*/) {
    playWAV(kClick);
    // Closes the keyboard first, which also lets the panel slide back to the centre before any
    // alert or busy indicator appears.
    m_nameField->detachWithIME();
    // Cut before the checks, so the text that is checked is exactly the text that is sent. The
    // limit counts bytes, not characters: six characters of three bytes each (18 bytes) become
    // five (15 bytes).
    const std::string name = BoundedText::cut(m_nameField->getString(), kNameBytes);
    if (name.empty()) {
        refuseName("输入名称不能为空");
        return;
    }
    // The direct test covers only a space in first place; spaces further in are left to the word
    // check.
    if (name[0] == ' ' || !CLeachKeyWord::SharedIntance()->CheckLeach(2, name)) {
        refuseName("输入名字包含非法字符");
        return;
    }
    // Started only when the name has passed, so a refusal leaves the form without the busy
    // indicator.
    CustomIndicator::sharedInstance()->StartRunningWithoutText();
    PlayerInfoModule::GetsharedInstance()->CTS_CreatePlayer(name, m_talentIndex, m_headIndex);
}

// The field becomes truly empty: the prefilled name is not restored, and pressing done again
// without typing leads to the empty-name refusal.
void CreateCharactros::refuseName(const char* key) {
    CustomAlertLayer::GetsharedInstance()->MessageTitleType(localized(key), AlertTypeConfirm);
    m_nameField->setString("");
}

void CreateCharactros::removeLayer() {
    playWAV(kClick);
    GeneralLayerManager::getInstance()->closeLayer(this, true);
}

// Serves as the confirm callback of the alert, which is why it takes a sender it does not use.
void CreateCharactros::gotoBindFbAccount(engine::Object* /*sender*/) {
    JNI_OpenFbLoginViewToBindAccount(7);
}

void CreateCharactros::tappedAt(const engine::Point& location) {
    // The field's rectangle is tested in panel coordinates, so the tap is converted first. This
    // keeps the test right while the panel is raised: in a 480 × 320 window the raised panel sits
    // 110 points higher, and the field at 103 appears at 213.
    const engine::Point at = m_panel->convertToNodeSpace(location);
    if (TextEntryTouch::fieldRect(m_nameField).containsPoint(at))
        m_nameField->attachWithIME();
    else
        m_nameField->detachWithIME();
}

// Raises the panel's centre to 50 points below the window's top, making room for the keyboard.
// Returning false leaves the attach to go ahead.
bool CreateCharactros::onTextFieldAttachWithIME(engine::TextFieldTTF* /*field*/) {
    const engine::Size win = engine::Director::shared()->getWinSize();
    slide(m_panel, engine::Point(win.width / 2, win.height - 50), 0.3f);
    return false;
}

// Undoes the raise whichever way the focus is lost, by a tap elsewhere or by the done button.
bool CreateCharactros::onTextFieldDetachWithIME(engine::TextFieldTTF* /*field*/) {
    const engine::Size win = engine::Director::shared()->getWinSize();
    slide(m_panel, engine::Point(win.width / 2, win.height / 2), 0.3f);
    return false;
}

// Takes the talent number from 1, unlike the attribute getter below, which counts from 0. Both
// answer null outside their range.
engine::Sprite* CreateCharactros::getTalentIcon(int talent) const {
    return talent >= 1 && talent <= kTalentCount ? m_talentIcons[talent - 1] : nullptr;
}

CCLabelTTFAutoResize* CreateCharactros::getAttributeLabel(int index) const {
    return index >= 0 && index < 4 ? m_attributes[index] : nullptr;
}
