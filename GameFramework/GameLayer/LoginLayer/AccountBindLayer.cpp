/*
 * Runs a popup that shows whether the player's account is bound to Facebook and lets the player
 * bind or unbind it. init centres the layer and calls initView, which creates the widgets and
 * finishes with refreshview. That method reads the shared bind data and matches the button and the
 * status text to it, and a click on the button reads the same data again to choose its action. The
 * click handlers do not touch the labels, so refreshview has to be called after the bind data
 * changes.
 */
#include "GameFramework/GameLayer/LoginLayer/AccountBindLayer.h"

#include "Engine/Director.h"
#include "Engine/Log.h"
#include "Engine/Menu.h"
#include "Engine/Sprite.h"
#include "Engine/TouchDispatcher.h"
#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/GeneralClass/CCLocalizedString.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefine.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineFormat.h"
#include "GameFramework/GameClass/Modules/City/CityBuildingNetModule.h"
#include "GameFramework/GameClass/Modules/Login/CAccountBindData.h"
#include "GameFramework/GameLayer/GeneralLayer/CCLabelTTFAutoResize.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuItemButton.h"
#include "Platform/Android/JniCallJava.h"

using engine::Point;

namespace {

constexpr const char* kFont = "Times New Roman";
constexpr const char* kClickSound = "Sound_Android/click.ogg";
const engine::Color3B kTitleColour(204, 205, 153);
const engine::Color3B kBlack(0, 0, 0);

const char* localized(const char* key) {
    return CCLocalizedString::SharedIntance()->GetCCLocalizedString(key, "");
}

CAccountBindData* bindData() {
    // Callers allow for null: refreshview treats it as the unknown type, and bindbtnclick as not
    // bound.
    return GeneralDataManage::GetIntance()->GetAccountBindData();
}

CCLabelTTFAutoResize* addLabel(engine::Node* parent, const std::string& text, const engine::Size& box,
                               const engine::Color3B& colour, const Point& anchor, const Point& at) {
    CCLabelTTFAutoResize* label = CCLabelTTFAutoResize::create(text, box, engine::TextAlignment::Center, kFont, 14);
    label->setColor(colour);
    label->setAnchorPoint(anchor);
    label->setPosition(at);
    parent->addChild(label);
    return label;
}

} // namespace

bool AccountBindLayer::init() {
    if (!Layer::init()) return false;
    const engine::Size win = engine::Director::shared()->getWinSize();
    setContentSize(engine::Size(480, 320));
    setAnchorPoint(Point(0.5f, 0.5f));
    // With the anchor honoured, setPosition places the layer's middle: in a window 568 wide, the
    // left edge of the 480-wide layer falls at 284 - 240 = 44.
    ignoreAnchorPointForPosition(false);
    setPosition(win.width / 2, win.height / 2);
    setTouchEnabled(true);
    initView();
    return true;
}

void AccountBindLayer::initView() {
    engine::Sprite* background = engine::Sprite::createWithSpriteFrameName("g_popupv.png");
    background->setPosition(240, 160);
    background->setScaleX(1.2f);
    background->setScaleY(1.3f);
    addChild(background);

    // The anchor (0, 1) makes the position the upper left corner, so the title hangs down from y =
    // 260; the two labels after it are centred on their positions.
    addLabel(this, localized("账号绑定"), engine::Size(100, 20), kTitleColour, Point(0, 1), Point(188, 260));
    m_playerId = addLabel(this, CheckedFormat(localized("玩家ID:%d"), {GeneralDataManage::GetIntance()->GetPlayID()}),
                          engine::Size(300, 20), kBlack, Point(0.5f, 0.5f), Point(240, 200));
    m_status = addLabel(this, "", engine::Size(300, 20), kBlack, Point(0.5f, 0.5f), Point(240, 170));

    m_closeButton = CCMenuItemButton::itemFromFrame("close.png", "close2.png", nullptr, this,
                                                    engine::menuSelector(&AccountBindLayer::closebtnclick));
    m_closeButton->setAnchorPoint(Point(0, 1));
    m_closeButton->setPosition(380, 264);
    m_bindButton = CCMenuItemButton::itemFromFrameAndTitle(
        "button.png", "button2.png", "button_gray.png", localized("绑定"), 12, this,
        engine::menuSelector(&AccountBindLayer::bindbtnclick), kTitleColour, kFont);
    m_bindButton->setPosition(240, 100);
    // The trailing nullptr ends the item list. The menu is put at the origin so that the button
    // positions above count as layer coordinates.
    engine::Menu* menu = engine::Menu::create(m_closeButton, m_bindButton, nullptr);
    menu->setPosition(0, 0);
    addChild(menu);
    // Comes last because refreshview uses m_bindButton and m_status straight away.
    refreshview();
}

void AccountBindLayer::refreshview() {
    const CAccountBindData* data = bindData();
    const int type = data ? data->GetFacebookBindType() : AccountBindUnknown;
    engine::log("=======AccountBindLayer::refreshview,bindtype=%d", type);
    switch (type) {
    case AccountBindNone:
        m_bindButton->setVisible(true);
        m_bindButton->setTitleString(localized("绑定"));
        m_status->setString(localized("已绑Facebook用户:未绑定"));
        break;
    case AccountBindBound:
        m_bindButton->setTitleString(localized("解除绑定"));
        m_status->setString(CheckedFormat(localized("已绑Facebook用户:%s"), {data->GetFriendFacebookName()}));
        break;
    case AccountBindUnknown:
        m_bindButton->setVisible(false);
        m_status->setString(localized("已绑Facebook用户:未知"));
        break;
    // A type not listed above hides the button and keeps the previous status text, which is empty
    // on the first call from initView.
    default:
        m_bindButton->setVisible(false);
        break;
    }
}

void AccountBindLayer::bindbtnclick(engine::Object* /*sender*/) {
    playWAV(kClickSound);
    const CAccountBindData* data = bindData();
    // When bound, the click asks for the binding to be deleted and logs out of Facebook, then
    // returns so that the login view does not open. The other types, and null data, go on to the
    // login view.
    if (data && data->GetFacebookBindType() == AccountBindBound) {
        CityBuildingNetModule::GetsharedInstance()->CTS_DeleteBindFacebook("", "");
        JNI_LogoutFacebook();
        return;
    }
    JNI_OpenFbLoginViewToBindAccount(kBindSource);
}

void AccountBindLayer::closebtnclick(engine::Object* /*sender*/) {
    playWAV(kClickSound);
    // removeview is handed over as a callback instead of being called here, since a layer detached
    // at once would have nothing left to animate.
    LayerExitAnimation(this, engine::callfuncSelector(&AccountBindLayer::removeview));
}

void AccountBindLayer::removeview() {
    removeFromParentAndCleanup(true);
}

void AccountBindLayer::onEnter() {
    // The base call comes first, so the node is already running when the animation starts.
    Layer::onEnter();
    LayerEnterAnimation(this);
}

void AccountBindLayer::registerWithTouchDispatcher() {
    // Passing true asks for swallowing: a touch this layer claims does not go on to targeted
    // delegates that come later in priority order.
    engine::Director::shared()->getTouchDispatcher()->addTargetedDelegate(this, -128, true);
}
