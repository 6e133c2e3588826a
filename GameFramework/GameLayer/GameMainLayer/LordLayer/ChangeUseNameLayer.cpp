/*
 * Takes a new nickname from an edit box to the rename request. Each text change passes through
 * editBoxTextChanged, which keeps the box within the byte limit, and surebtnclick reads the box
 * again and checks the result. Both refusals go through one alert helper and leave the popup open
 * for another try. A name that passes is sent first and the popup is removed afterwards, without
 * waiting for an answer.
 */
#include "GameFramework/GameLayer/GameMainLayer/LordLayer/ChangeUseNameLayer.h"

#include "Engine/Director.h"
#include "Engine/EditBox.h"
#include "Engine/Scale9Sprite.h"
#include "Engine/Sprite.h"
#include "Engine/TouchDispatcher.h"
#include "GameFramework/GameClass/GeneralClass/CCLocalizedString.h"
#include "GameFramework/GameClass/GeneralClass/CLeachKeyWord.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefine.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineFormat.h"
#include "GameFramework/GameClass/Modules/Lord/PlayerInfoModule.h"
#include "GameFramework/GameLayer/GeneralLayer/CCLabelTTFAutoResize.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuItemButton.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuManage.h"
#include "GameFramework/GameLayer/GeneralLayer/CustomAlertLayer.h"

using engine::Point;
using engine::Size;

namespace {

constexpr const char* kFont = "Times New Roman";
constexpr const char* kClickSound = "Sound_Android/click.ogg";
const engine::Color3B kCaption(204, 205, 153);
constexpr int kNameCheck = 2;

const char* localized(const char* key, const char* context) {
    return CCLocalizedString::SharedIntance()->GetCCLocalizedString(key, context);
}

void refuse(const char* key, const char* context) {
    CustomAlertLayer::GetsharedInstance()->MessageTitleType(localized(key, context), AlertTypeConfirm);
}

} // namespace

// The box keeps a plain pointer to this popup as its delegate, so it is cleared in case the box
// outlives the popup.
ChangeUseNameLayer::~ChangeUseNameLayer() {
    if (m_nameBox) m_nameBox->setDelegate(nullptr);
}

bool ChangeUseNameLayer::init() {
    if (!Layer::init()) return false;
    const Size win = engine::Director::shared()->getWinSize();
    setContentSize(Size(480, 320));
    // Centred on the window: the anchor counts, as for the other popups of this size.
    ignoreAnchorPointForPosition(false);
    setAnchorPoint(Point(0.5f, 0.5f));
    setPosition(Point(win.width / 2, win.height / 2));
    setTouchEnabled(true);
    const float centre = 240;

    engine::Sprite* back = engine::Sprite::createWithSpriteFrameName("al_alert.png");
    back->setPosition(Point(centre, 160));
    addChild(back);
    CCLabelTTFAutoResize* prompt = CCLabelTTFAutoResize::create(localized("请输入", ""), kFont, 12);
    prompt->setColor(engine::Color3B(0, 0, 0));
    prompt->setPosition(Point(centre, 195));
    addChild(prompt, 1);

    // This sprite is never added to the layer. It only supplies the picture's natural size for the
    // edit box, whose visible background is the scalable frame below.
    engine::Sprite* field = engine::Sprite::createWithSpriteFrameName("login_textfield.png");
    engine::Scale9Sprite* frame = engine::Scale9Sprite::createWithSpriteFrameName("login_textfield.png");
    // Only the single point at (20, 20) stretches, so the borders and corners of the field keep
    // their shape at other sizes.
    frame->setCapInsets(engine::Rect(20, 20, 1, 1));
    m_nameBox = engine::EditBox::create(field->getContentSize(), frame);
    m_nameBox->setPosition(Point(centre, 170));
    m_nameBox->setTouchPriority(kControlPriority);
    m_nameBox->setFontColor(engine::Color3B(0, 0, 0));
    m_nameBox->setReturnType(engine::KeyboardReturnType::Done);
    m_nameBox->setDelegate(this);
    addChild(m_nameBox, 1);

    CCMenuItemButton* ok = CCMenuItemButton::itemFromFrameAndTitle(
        "button.png", "button2.png", nullptr, localized("确定", "按钮标题"), 12, this,
        engine::menuSelector(&ChangeUseNameLayer::surebtnclick), kCaption, kFont);
    ok->setPosition(Point(centre - 50, 130));
    CCMenuItemButton* cancel = CCMenuItemButton::itemFromFrameAndTitle(
        "button.png", "button2.png", nullptr, localized("取消", "按钮标题"), 12, this,
        engine::menuSelector(&ChangeUseNameLayer::cancelbtnclick), kCaption, kFont);
    cancel->setPosition(Point(centre + 50, 130));
    m_okButton = ok;
    m_cancelButton = cancel;
    CCMenuManage* menu = CCMenuManage::menuWithItems(ok, cancel, nullptr);
    menu->setPosition(Point(0, 0));
    // The buttons need a lower number than the popup's own priority, since lower numbers are
    // served first and the popup swallows whatever reaches it.
    menu->setMenuTouchPri(kControlPriority, true);
    addChild(menu, 2);
    return true;
}

void ChangeUseNameLayer::registerWithTouchDispatcher() {
    engine::Director::shared()->getTouchDispatcher()->addTargetedDelegate(this, kTouchPriority, true);
}

// The limit counts bytes, not characters. A Chinese character usually takes three bytes in UTF-8,
// so five fit in 15 bytes and a sixth, ending at byte 18, is dropped whole. The box is written
// only when something was cut, so text that fits is left alone while typing.
void ChangeUseNameLayer::editBoxTextChanged(engine::EditBox* box, const std::string& text) {
    // Cut at a character boundary, so that a cut never leaves half a character in the name.
    const std::string kept = CutUtf8(text, kNameBytes);
    if (box && kept != text) box->setText(kept);
}

void ChangeUseNameLayer::surebtnclick(engine::Object*) {
    playWAV(kClickSound);
    // A missing box counts as an empty name and ends in the first refusal. Past that check the
    // name is not empty, so the box must exist and is used without a test.
    const std::string name = m_nameBox ? m_nameBox->getText() : "";
    if (name.empty()) {
        refuse("输入名称不能为空", "CreateCharactorsView ---- 输入名称不能为空");
        if (m_nameBox) m_nameBox->setText("");
        return;
    }
    // CheckLeach returns true for an acceptable name. Only a leading blank is refused by the first
    // test: " Ann" fails at once, while "Ann B" goes on to the word check.
    if (name[0] == ' ' || !CLeachKeyWord::SharedIntance()->CheckLeach(kNameCheck, name)) {
        refuse("输入名字包含非法字符", "CreateCharactorsView ---- 输入非法字符");
        m_nameBox->setText("");
        return;
    }
    PlayerInfoModule::GetsharedInstance()->CTS_ModifyPlayerNickName(name);
    // Removal may release the last reference to the popup, so it stays the final step and no
    // member may be used after it.
    removeFromParentAndCleanup(true);
}

void ChangeUseNameLayer::cancelbtnclick(engine::Object*) {
    removeFromParentAndCleanup(true);
}
