/*
 * Builds a popup whose widgets exist once init has run, and which initData then fills for one gem
 * id. The state shared between the methods is that id and m_most, the largest number of syntheses;
 * typing, finishing the edit and pressing the button all read the box text against them. The
 * button handler refreshes m_most from storage, then passes through two checks that leave the
 * popup open, and after them sends the request and starts the exit animation. The popup leaves its
 * parent in the callback handed to that animation.
 */
#include "GameFramework/GameLayer/GameMainLayer/BlacksmithLayer/BKBatchSyntheticCemView.h"

#include "Engine/Director.h"
#include "Engine/EditBox.h"
#include "Engine/Log.h"
#include "Engine/Scale9Sprite.h"
#include "Engine/Sprite.h"
#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefine.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineFormat.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineTexts.h"
#include "GameFramework/GameClass/Modules/Storage/CStorageDataManage.h"
#include "GameFramework/GameClass/Modules/Storage/StorageNetModule.h"
#include "GameFramework/GameLayer/GameMainLayer/BlacksmithLayer/BlacksmithTabParts.h"
#include "GameFramework/GameLayer/GameMainLayer/GameMainView/MainViewScreens.h"
#include "GameFramework/GameLayer/GeneralLayer/CCLabelTTFAutoResize.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuItemButton.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuManage.h"
#include "GameFramework/GameLayer/GeneralLayer/PopupMessageView.h"

using engine::Point;

namespace {
constexpr const char* kFont = "Times New Roman";
constexpr const char* kClick = "Sound_Android/click.ogg";
const engine::Color3B kCaption(204, 205, 153);

using main_view::localized;

// Adds a black 12-point line at z 2. The anchor decides which edge of the text stays at the given
// point, so captions anchored at x 1 and values anchored at x 0 can meet around one column.
CCLabelTTFAutoResize* addText(engine::Node* parent, const std::string& text, float width, engine::TextAlignment align,
                              const Point& anchor, const Point& at) {
    CCLabelTTFAutoResize* label = CCLabelTTFAutoResize::create(text, engine::Size(width, 16), align, kFont, 12);
    label->setColor(engine::colors::black());
    label->setAnchorPoint(anchor);
    label->setPosition(at);
    parent->addChild(label, 2);
    return label;
}

// The caption is built and coloured here, and the three frame names are passed in the order
// normal, pressed, disabled. The button gets no position and no parent; the caller must set the
// one and put it into a menu.
CCMenuItemButton* smallButton(engine::Object* target, const char* title, engine::SEL_Menu press) {
    CCLabelTTFAutoResize* caption =
        CCLabelTTFAutoResize::create(localized(title), engine::Size(48, 14), engine::TextAlignment::Center, kFont, 10);
    caption->setColor(kCaption);
    return CCMenuItemButton::itemFromFrameAndTitlePoint("exp_sbutton.png", "exp_sbutton2.png", "exp_sbutton_gray.png",
                                                        caption, target, press, kCaption);
}

} // namespace

BKBatchSyntheticCemView::~BKBatchSyntheticCemView() {
    // The box holds a plain pointer to this object as its delegate, and the base class lets go of
    // the children only after this body has run. Clearing the pointer keeps a late box event from
    // reaching a destroyed popup. The box is null if init stopped before initView.
    if (m_box) m_box->setDelegate(nullptr);
}

bool BKBatchSyntheticCemView::init() {
    if (!CCPRTLayer::init()) return false;
    setMenuTouchPri(kTouchPriority, true, true);
    initView();
    return true;
}

void BKBatchSyntheticCemView::initView() {
    const engine::Size win = engine::Director::shared()->getWinSize();
    // With the anchor honoured and set to the middle, the position is the popup's centre, so it
    // sits mid-window at any window size. The children use fixed coordinates in the 480 by 320
    // area, where (240, 160) is the centre.
    ignoreAnchorPointForPosition(false);
    setAnchorPoint(Point(0.5f, 0.5f));
    setContentSize(engine::Size(480, 320));
    setPosition(win.width / 2, win.height / 2);
    setTouchEnabled(true);
    blacksmith_tab::addPicture(this, "g_popupv.png", Point(240, 160), 0)->setScale(0.9f);

    CCLabelTTFAutoResize* title = CCLabelTTFAutoResize::create(localized("批量合成"), engine::Size(100, 16),
                                                               engine::TextAlignment::Center, kFont, 10);
    title->setColor(kCaption);
    title->setPosition(240, 226);
    addChild(title, 2);

    CCMenuItemButton* closer = CCMenuItemButton::itemFromFrame(
        "close.png", "close2.png", nullptr, this, engine::menuSelector(&BKBatchSyntheticCemView::pressBTNClose));
    closer->setScale(0.7f);
    closer->setPosition(340, 226);
    m_synthesis = smallButton(this, "合成", engine::menuSelector(&BKBatchSyntheticCemView::BtnUsePressed));
    m_synthesis->setPosition(200, 100);
    m_cancel = smallButton(this, "取消", engine::menuSelector(&BKBatchSyntheticCemView::pressBTNClose));
    m_cancel->setPosition(280, 100);
    // The null pointer ends the variable argument list and must stay last. The closer and the
    // cancel button share one handler, so both ways out behave alike.
    CCMenuManage* menu = CCMenuManage::menuWithItems(closer, m_synthesis, m_cancel, nullptr);
    menu->setPosition(0, 0);
    addChild(menu, 3);

    engine::Scale9Sprite* field = engine::Scale9Sprite::createWithSpriteFrameName("login_textfield.png");
    const engine::Size frame = field->getOriginalSize();
    // Leaves a border of 5 on each side unstretched: a frame 30 wide gets a stretchable middle of
    // 20. The insets depend on the frame's own size, which is why it is read first.
    field->setCapInsets(engine::Rect(5, 5, frame.width - 10, frame.height - 10));
    m_box = engine::EditBox::create(engine::Size(80, 20), field);
    m_box->setFont(kFont, 12);
    m_box->setFontColor(engine::colors::white());
    m_box->setInputMode(engine::EditBoxInputMode::Numeric);
    m_box->setReturnType(engine::KeyboardReturnType::Done);
    m_box->setTouchPriority(kBoxPriority);
    m_box->setDelegate(this);
    m_box->setAnchorPoint(Point(0, 0.5f));
    m_box->setPosition(244, 132);
    addChild(m_box, 3);

    m_name = addText(this, "", 160, engine::TextAlignment::Center, Point(0.5f, 0.5f), Point(240, 200));
    const char* captions[3] = {"个数:", "最大合成数:", "批量合成数:"};
    // The three captions stand at y 176, 154 and 132, ending at x 240. The two value labels and
    // the box start at x 244 on the same heights, so a change of the row step must be made in
    // those positions too.
    for (int i = 0; i < 3; ++i)
        addText(this, localized(captions[i]), 90, engine::TextAlignment::Right, Point(1, 0.5f),
                Point(240, 176.0f - 22.0f * static_cast<float>(i)));
    m_countLabel = addText(this, "", 80, engine::TextAlignment::Left, Point(0, 0.5f), Point(244, 176));
    m_mostLabel = addText(this, "", 80, engine::TextAlignment::Left, Point(0, 0.5f), Point(244, 154));
}

void BKBatchSyntheticCemView::onEnter() {
    // Runs whenever the popup enters a running scene, not once as init does, so the entry
    // animation belongs here.
    CCPRTLayer::onEnter();
    LayerEnterAnimation(this);
}

// Needs the labels and the box from initView. One synthesis uses four gems and the division drops
// the rest: 11 gems give a largest number of 2, which is also the box's starting text.
void BKBatchSyntheticCemView::initData(int gemId, int count) {
    m_gemId = gemId;
    m_most = count / 4;
    m_countLabel->setString(CheckedFormat("%d", {count}));
    m_mostLabel->setString(CheckedFormat("%d", {m_most}));
    m_box->setText(CheckedFormat("%d", {m_most}));
    int kind = 0;
    int level = 0;
    SplitGemID(gemId, kind, level);
    // Kinds 1, 2 and 3 have names of their own; any other value falls through to the last one. The
    // finished name reads level, kind, then rune or gem, chosen by whether the id is above 21099.
    const char* kindName = kind == 2 ? "防御" : kind == 3 ? "智力" : kind == 1 ? "攻击" : "统兵";
    m_name->setString(CheckedFormat("%s %s %s", {CheckedFormat(localized("%d级"), {level}), localized(kindName),
                                                 localized(gemId > 21099 ? "符文" : "宝石")}));
}

void BKBatchSyntheticCemView::editBoxTextChanged(engine::EditBox* box, const std::string& text) {
    if (!box) return;
    // Filtering comes first so that the number compared is the one left in the box. With m_most at
    // 12, a typed 57 is replaced by 12 at once.
    box->setText(filteringString(text, kDigits, true));
    if (StringToInteger(box->getText()) > m_most) box->setText(CheckedFormat("%d", {m_most}));
}

void BKBatchSyntheticCemView::editBoxReturn(engine::EditBox* box) {
    // This 1 is written even when m_most is 0; the button handler then finds 1 greater than 0 and
    // shows the message instead of sending.
    if (box && StringToInteger(box->getText()) == 0) box->setText("1");
}

void BKBatchSyntheticCemView::BtnUsePressed(engine::Object* /*sender*/) {
    playWAV(kClick);
    const CStorageDataManage* storage = GeneralDataManage::GetIntance()->GetPlayStorageDataPointer();
    const int held = storage ? storage->GetGoodCount(m_gemId) : 0;
    // Quotients are compared, not gem counts, because only they change the limit: 12 to 15 gems
    // all allow 3. Missing storage counts as no gems. The box text is left alone, so a typed 3
    // that no longer fits a new limit of 2 is caught by the check below.
    if (held / 4 != m_most) {
        engine::log("BKBatchSyntheticCemView::BtnUsePressed: gem %d held %d times now, at most %d syntheses", m_gemId,
                    held, held / 4);
        m_most = held / 4;
        m_countLabel->setString(CheckedFormat("%d", {held}));
        m_mostLabel->setString(CheckedFormat("%d", {m_most}));
    }
    const int count = StringToInteger(m_box->getText());
    if (count > m_most) {
        PopupMessageView* bubble = PopupMessageView::GetsharedInstance();
        bubble->setMessage(localized("超过最大可合成数量,请重新输入."));
        // Inside the popup: on the scene it would stand over the popup and take its taps.
        if (bubble->getParent()) bubble->removeFromParentAndCleanup(false);
        // A node can have only one parent, so the shared bubble had to be detached before this
        // call. It was detached without cleanup because the same object is used again.
        addChild(bubble, kBubbleZ);
        // The bubble is shared: another screen may have left it with an anchor of its own.
        bubble->setAnchorPoint(Point(0.5f, 0.5f));
        bubble->setLocation(Point(210, 160));
        bubble->showAlertView();
        return;
    }
    // The synthesized gem is looked up as the id one higher, for example 21002 for 21001. A full
    // backpack stops the request only when none of those is held.
    if (storage && storage->isStorageFull() && storage->GetGoodCount(m_gemId + 1) <= 0) {
        blacksmith_tab::askForBackpackRoom(this, engine::callfuncOSelector(&BKBatchSyntheticCemView::GotoBackPack));
        return;
    }
    // The popup does not wait for the answer; it starts closing as soon as the request is handed
    // over.
    StorageNetModule::GetsharedInstance()->CTS_CombinationGem(m_gemId, count);
    close();
}

void BKBatchSyntheticCemView::GotoBackPack(engine::Object* /*sender*/) {
    blacksmith_tab::goToBackpack(this);
}

void BKBatchSyntheticCemView::pressBTNClose(engine::Object* /*sender*/) {
    playWAV(kClick);
    close();
}

void BKBatchSyntheticCemView::close() {
    LayerExitAnimation(this, engine::callfuncSelector(&BKBatchSyntheticCemView::disappear));
}

void BKBatchSyntheticCemView::disappear() {
    // Removal may drop the last reference to the popup, so no member should be used after this
    // call.
    removeFromParentAndCleanup(true);
}
