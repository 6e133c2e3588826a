/*
 * Builds a popup from a title, a text, three beast panels and a close button. init only sets up
 * the bare layer; initView then adds the window and initData the panels, whose z order of 1 keeps
 * them above the background whichever of the two runs first. Both add children without removing
 * earlier ones, so a second call would stack another set on the first. The labels, button and
 * panels are held as plain pointers and live as long as the node tree they hang in.
 */
#include "GameFramework/GameLayer/GameMainLayer/PetView/PetPublicConnector/PetExplainView/PetExplainView.h"

#include "Engine/Director.h"
#include "Engine/Sprite.h"
#include "Engine/TouchDispatcher.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefine.h"
#include "GameFramework/GameLayer/GameMainLayer/PetView/PetPublicConnector/PetSingleShowView/PetSingleShowView.h"
#include "GameFramework/GameLayer/GameMainLayer/PetView/PetPublicConnector/PetViewParts.h"
#include "GameFramework/GameLayer/GeneralLayer/CCLabelTTFAutoResize.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuItemButton.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuManage.h"

namespace {
constexpr const char* kFont = "Times New Roman";
const engine::Color3B kTextColour(204, 205, 153);
} // namespace

PetExplainView::~PetExplainView() = default;

bool PetExplainView::init() {
    return engine::Layer::init();
}

void PetExplainView::registerWithTouchDispatcher() {
    engine::Director::shared()->getTouchDispatcher()->addTargetedDelegate(this, kTouchPriority, true);
}

bool PetExplainView::ccTouchBegan(engine::Touch*, engine::Event*) {
    // Claiming the touch is what makes the swallow flag given at registration work: a targeted
    // delegate that returns false lets the touch travel on to lower ones.
    return true;
}

void PetExplainView::initView(const std::string& title, const std::string& text) {
    m_title = title;
    m_text = text;
    SetUpPetWindow(this);

    engine::Sprite* background = engine::Sprite::createWithSpriteFrameName("recharge_background.png");
    background->setPosition(engine::Point(240, 140));
    addChild(background);

    m_titleLabel = CCLabelTTFAutoResize::create(title, engine::Size(78, 20), engine::TextAlignment::Center, kFont, 14,
                                                true);
    m_titleLabel->setColor(kTextColour);
    m_titleLabel->setAnchorPoint(engine::Point(0, 1));
    m_titleLabel->setPosition(engine::Point(203, 255));
    addChild(m_titleLabel, 1);

    m_textLabel = CCLabelTTFAutoResize::create(text, engine::Size(400, 0), engine::TextAlignment::Center, kFont, 12);
    m_textLabel->setColor(kTextColour);
    m_textLabel->setAnchorPoint(engine::Point(0.5f, 1));
    // The anchor is the middle of the top edge, so extra lines grow downward from y 90 and the
    // first line stays put.
    m_textLabel->setPosition(engine::Point(240, 90));
    addChild(m_textLabel, 1);

    m_close = CCMenuItemButton::itemFromFrame("close.png", "close2.png", nullptr, this,
                                              engine::menuSelector(&PetExplainView::closeBtnPressed));
    m_close->setAnchorPoint(engine::Point(0, 1));
    m_close->setPosition(engine::Point(445, 253));
    // The null ends the variable argument list and has to stay last.
    CCMenuManage* menu = CCMenuManage::menuWithItems(m_close, nullptr);
    menu->setPosition(engine::Point(0, 0));
    addChild(menu, 2);
}

void PetExplainView::initData(int first, int second, int third) {
    m_beasts = {first, second, third};
    for (std::size_t i = 0; i < m_beasts.size(); ++i) {
        // Panels start at x 95, 244 and 393; the step of 149 is one less than the width of 150, so
        // neighbours share one unit.
        PetSingleShowView* panel =
            PetSingleShowView::createWithRect(engine::Rect(95 + 149 * static_cast<float>(i), 140, 150, 100));
        // A panel that could not be created leaves its slot null, and getBeastPanel then returns
        // null for it although m_beasts still holds the id.
        if (!panel) continue;
        panel->setStyle(kBeastStyle);
        addChild(panel, 1);
        panel->setPetDateWithOID(m_beasts[i]);
        m_panels[i] = panel;
    }
}

PetSingleShowView* PetExplainView::getBeastPanel(int index) const {
    return index >= 0 && index < 3 ? m_panels[static_cast<std::size_t>(index)] : nullptr;
}

void PetExplainView::closeBtnPressed(engine::Object*) {
    playWAV("Sound_Android/click.ogg");
    // Removal may release the last reference to this popup, so it stays the final statement and no
    // member is touched after it.
    removeFromParentAndCleanup(true);
}
