/*
 * Provides the common body of popups that ask for a count. init prepares the layer and then calls
 * the deriving class's initView, which is expected to call buildFrame with its own texts, action
 * and sizes. From then on the deriving class passes edited text through keepCountWithin and reads
 * the result with typedCount when its action button is pressed. The popup is the count box's
 * delegate, so the two are tied together until the destructor parts them.
 */
#include "GameFramework/GameLayer/GameMainLayer/BackPackLayer/BatchPopupLayer.h"

#include "Engine/Director.h"
#include "Engine/Scale9Sprite.h"
#include "Engine/Sprite.h"
#include "Engine/TouchDispatcher.h"
#include "GameFramework/GameClass/GeneralClass/CCLocalizedString.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefine.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineFormat.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineTexts.h"
#include "GameFramework/GameLayer/GeneralLayer/CCLabelTTFAutoResize.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuItemButton.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuManage.h"
#include "GameFramework/GameLayer/GeneralLayer/CustomAlertLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/PopupMessageView.h"

using engine::Point;

namespace {
constexpr const char* kFont = "Times New Roman";
const engine::Color3B kLight(204, 205, 153);
} // namespace

namespace batch_popup {

std::string localized(const char* key, const char* comment) {
    return CCLocalizedString::SharedIntance()->GetCCLocalizedString(key, comment);
}

void alert(const char* key, const char* comment) {
    CustomAlertLayer::GetsharedInstance()->MessageTitleType(localized(key, comment).c_str(), AlertTypeConfirm);
}

} // namespace batch_popup

BatchPopupLayer::~BatchPopupLayer() {
    // The box is reference counted and may outlive the popup, and it would then call a destroyed
    // delegate. The pointer is null when buildFrame never ran.
    if (m_countBox) m_countBox->setDelegate(nullptr);
}

bool BatchPopupLayer::init() {
    if (!engine::Layer::init()) return false;
    ignoreAnchorPointForPosition(false);
    setAnchorPoint(Point(0.5f, 0.5f));
    setContentSize(engine::Size(480, 320));
    setTouchEnabled(true);
    const engine::Size win = engine::Director::shared()->getWinSize();
    setPosition(win.width / 2, win.height / 2);
    // Called from init and not from the constructor, so the call reaches the deriving class's
    // override, with size and position already set.
    initView();
    return true;
}

// Meant to run once, from initView, since a second call would add a second set of children. It
// leaves m_descriptionLabel, m_frame and m_icon null; a deriving class that wants them creates
// them itself. The action is called on this object, so it must be a method of the deriving class.
void BatchPopupLayer::buildFrame(const char* titleKey, const char* titleComment, const char* actionKey,
                                 const char* actionComment, engine::SEL_Menu action, int boxPriority,
                                 float nameWidth) {
    m_background = engine::Sprite::createWithSpriteFrameName("g_popupv.png");
    m_background->setPosition(240, 160);
    addChild(m_background);

    m_titleLabel = CCLabelTTFAutoResize::create(batch_popup::localized(titleKey, titleComment), engine::Size(100, 20),
                                                engine::TextAlignment::Center, kFont, 14);
    m_titleLabel->setColor(kLight);
    m_titleLabel->setPosition(240, 230);
    addChild(m_titleLabel, 1);

    m_closeButton = CCMenuItemButton::itemFromFrame("close.png", "close2.png", nullptr, this,
                                                    engine::menuSelector(&BatchPopupLayer::pressBTNClose));
    m_closeButton->setAnchorPoint(Point(0, 1));
    m_closeButton->setPosition(350, 240);
    m_actionButton = CCMenuItemButton::itemFromFrameAndTitle("button.png", "button2.png", nullptr,
                                                             batch_popup::localized(actionKey, actionComment).c_str(),
                                                             12, this, action, kLight, kFont);
    m_actionButton->setScale(0.8f);
    m_actionButton->setPosition(310, 110);
    // The closing null ends the argument list and must stay last.
    CCMenuManage* menu = CCMenuManage::menuWithItems(m_closeButton, m_actionButton, nullptr);
    menu->setPosition(0, 0);
    // Lower numbers are asked first. At a priority above -129 the layer itself would swallow the
    // touch and neither button would react.
    menu->setMenuTouchPri(kMenuPriority, false);
    addChild(menu, 4);

    // Starts empty; the deriving class writes the name once it knows what is being used or sold.
    m_nameLabel = CCLabelTTFAutoResize::create("", engine::Size(nameWidth, 20), engine::TextAlignment::Left, kFont, 12);
    m_nameLabel->setColor(engine::colors::black());
    m_nameLabel->setAnchorPoint(Point(0, 0.5f));
    m_nameLabel->setPosition(220, 198);
    addChild(m_nameLabel, 1);

    m_captionLabel = CCLabelTTFAutoResize::create(batch_popup::localized("数量", "批量使用--标签"),
                                                  engine::Size(50, 20), engine::TextAlignment::Right, kFont, 12);
    m_captionLabel->setColor(engine::colors::black());
    m_captionLabel->setAnchorPoint(Point(1, 0.5f));
    m_captionLabel->setPosition(200, 110);
    addChild(m_captionLabel, 1);

    engine::Scale9Sprite* boxBackground = engine::Scale9Sprite::createWithSpriteFrameName("text_box.png");
    const engine::Size frame = boxBackground->getOriginalSize();
    // Keeps a border of 5 unstretched on each side, so the corners hold their shape at 50 × 20. A
    // 40 × 30 frame, for example, gives a stretchable middle of 30 × 20 starting at (5, 5).
    boxBackground->setCapInsets(engine::Rect(5, 5, frame.width - 10, frame.height - 10));
    m_countBox = engine::EditBox::create(engine::Size(50, 20), boxBackground);
    m_countBox->setPosition(240, 110);
    m_countBox->setFont(kFont, 12);
    m_countBox->setFontColor(engine::colors::white());
    m_countBox->setInputMode(engine::EditBoxInputMode::Numeric);
    m_countBox->setReturnType(engine::KeyboardReturnType::Done);
    // Must be below -129 for the same reason as the menu, or the box could not be tapped.
    m_countBox->setTouchPriority(boxPriority);
    // Written before the delegate is set, so the starting value causes no edit callback into a
    // popup that is still being built.
    m_countBox->setText("1");
    m_countBox->setDelegate(this);
    addChild(m_countBox, 3);
}

void BatchPopupLayer::registerWithTouchDispatcher() {
    engine::Director::shared()->getTouchDispatcher()->addTargetedDelegate(this, kTouchPriority, true);
}

bool BatchPopupLayer::ccTouchBegan(engine::Touch* /*touch*/, engine::Event* /*event*/) {
    // Claims touches outside the visible frame as well, so tapping beside the popup neither closes
    // it nor reaches the window below.
    return true;
}

void BatchPopupLayer::SetMessageView(const std::string& text) {
    PopupMessageView* bubble = PopupMessageView::GetsharedInstance();
    bubble->setMessage(text);
    bubble->setLocation(Point(240, 160));
    bubble->showAlertView();
    bubble->setAnchorPoint(Point(0.5f, 0.5f));
    // The bubble is one shared object and may still hang on an earlier parent, while a node can
    // have only one. Passing false keeps its running actions alive across the move.
    if (bubble->getParent()) bubble->removeFromParentAndCleanup(false);
    addChild(bubble, kBubbleZ);
}

// The result is in the parent's coordinates and leaves the node's scale out. A 50 × 20 node at
// (240, 110) with a centred anchor gives (215, 100, 50, 20); null gives an empty rectangle.
engine::Rect BatchPopupLayer::getRect(engine::Node* node) {
    if (!node) return engine::Rect();
    const engine::Size& size = node->getContentSize();
    const Point& anchor = node->getAnchorPoint();
    const Point& at = node->getPosition();
    return engine::Rect(at.x - size.width * anchor.x, at.y - size.height * anchor.y, size.width, size.height);
}

void BatchPopupLayer::pressBTNClose(engine::Object* /*sender*/) {
    playWAV("Sound_Android/click.ogg");
    LayerExitAnimation(this, engine::callfuncSelector(&BatchPopupLayer::disappear));
}

// Removal may release the last reference to the popup, so nothing may use it after this call.
void BatchPopupLayer::disappear() {
    removeFromParentAndCleanup(true);
}

// Only the upper bound is enforced. With a limit of 30, "45" becomes "30" and returns 30, while
// "12" stays and returns 12. Zero and an empty box pass through, so the caller must check for a
// count below 1 before acting on it.
int BatchPopupLayer::keepCountWithin(engine::EditBox* box, const std::string& text, int limit) {
    if (!box) return 0;
    box->setText(filteringString(text, kCountDigits, true));
    // Reads the box again instead of the argument, so the number returned matches what the player
    // sees.
    const int typed = StringToInteger(box->getText());
    if (typed <= limit) return typed;
    box->setText(CheckedFormat("%d", {limit}));
    return limit;
}

// An empty box and a typed zero both give 0 and cannot be told apart here.
int BatchPopupLayer::typedCount() const {
    return m_countBox ? StringToInteger(m_countBox->getText()) : 0;
}
