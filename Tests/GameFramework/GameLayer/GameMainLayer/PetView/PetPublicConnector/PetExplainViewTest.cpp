// The locked-building popup as its opener shows it: the background, title, wrapped text, close button and the
// three beast panels in their places and style, nothing sent, every touch beneath swallowed, and the close.
#include <gtest/gtest.h>

#include <string>

#include "Engine/Array.h"
#include "Engine/Sprite.h"
#include "GameFramework/GameLayer/GameMainLayer/PetView/PetPublicConnector/PetExplainView/PetExplainView.h"
#include "GameFramework/GameLayer/GameMainLayer/PetView/PetPublicConnector/PetSingleShowView/PetSingleShowView.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuItemButton.h"
#include "GameFramework/GameLayer/GeneralLayer/UILayerTag.h"
#include "Tests/GameFramework/GameLayer/GameMainLayer/PetView/PetPublicConnector/PetWidgetFixture.h"
#include "Tests/GameFramework/GameLayer/GeneralLayer/ScreenFixture.h"
#include "Tests/Support/GameSession.h"
#include "Tests/Support/ShellRecorder.h"

namespace pet_widgets {
namespace {

// Opens the popup the way an owner would, then checks it from two sides: the nodes it is made of
// and what becomes of touches. The open helper fills the popup and puts it in the current scene,
// and child finds a picture by its frame name. Each test opens its own popup, so they share no
// state through it. The close is judged by the screen lookup under the popup's tag and by a probe
// beneath it.
class PetExplainPopup : public PetWidgetTest {
protected:
    // Title and text go in first, then the three beast ids, and the popup joins the scene last,
    // under the tag by which screen finds it again.
    PetExplainView* open(const char* title, const char* text, int first, int second, int third) {
        PetExplainView* popup = PetExplainView::create();
        popup->initView(title, text);
        popup->initData(first, second, third);
        GeneralLayerManager::getInstance()->AddLayerToCurScene(popup, 2, kTagPetExplainView);
        return popup;
    }
    // Looks at direct children only and returns the first sprite whose resource name equals frame.
    // Null means no match, so the caller asserts before it reads a position.
    static engine::Node* child(engine::Node* parent, const std::string& frame) {
        engine::Array* children = parent->getChildren();
        for (unsigned int i = 0; children && i < children->count(); ++i)
            if (auto* sprite = dynamic_cast<engine::Sprite*>(children->objectAtIndex(i));
                sprite && sprite->getResourceName() == frame)
                return sprite;
        return nullptr;
    }
};

TEST_F(PetExplainPopup, ThePartsSitInTheirPlaces) {
    // Empties the recorder, so the check at the end sees only commands sent while this popup was
    // built.
    testing_support::ShellRecorder::clear();
    PetExplainView* popup = open("Sky city", "Level 34 opens it", 49001, 48002, 47001);
    EXPECT_EQ(screen(kTagPetExplainView), popup);
    EXPECT_EQ(popup->getZOrder(), 2);
    EXPECT_EQ(popup->getContentSize(), engine::Size(480, 320));
    engine::Node* background = child(popup, "recharge_background.png");
    ASSERT_NE(background, nullptr);
    EXPECT_EQ(background->getPosition(), engine::Point(240, 140));
    auto* title = popup->getTitleLabel();
    EXPECT_EQ(title->getString(), "Sky city");
    EXPECT_EQ(title->getContentSize(), engine::Size(78, 20));
    EXPECT_EQ(title->getAnchorPoint(), engine::Point(0, 1));
    EXPECT_EQ(title->getPosition(), engine::Point(203, 255));
    EXPECT_EQ(title->getColor(), engine::Color3B(204, 205, 153));
    auto* text = popup->getTextLabel();
    EXPECT_EQ(text->getString(), "Level 34 opens it");
    EXPECT_EQ(text->getDimensions().width, 400);
    EXPECT_EQ(text->getAnchorPoint(), engine::Point(0.5f, 1));
    EXPECT_EQ(text->getPosition(), engine::Point(240, 90));
    EXPECT_EQ(popup->getCloseButton()->getAnchorPoint(), engine::Point(0, 1));
    EXPECT_EQ(popup->getCloseButton()->getPosition(), engine::Point(445, 253));
    const int kinds[] = {49001, 48002, 47001};
    for (int i = 0; i < 3; ++i) {
        PetSingleShowView* panel = popup->getBeastPanel(i);
        ASSERT_NE(panel, nullptr);
        // The pitch is 149, one less than a panel's width: x is 95, 244 and 393.
        EXPECT_EQ(panel->getPosition(), engine::Point(95 + 149.0f * static_cast<float>(i), 140));
        EXPECT_EQ(panel->getContentSize(), engine::Size(150, 100));
        EXPECT_EQ(panel->getStyle(), 4112);
        // The popup gets bare ids, not held beasts, so the key carries -1 as its instance id and
        // the panel must report its pet data as its own.
        EXPECT_EQ(panel->getPetDateID(), ObjectID(kinds[i], -1));
        EXPECT_TRUE(panel->ownsPetData());
        EXPECT_FALSE(panel->getNameLabel()->isVisible());
        EXPECT_TRUE(panel->getBase()->isVisible());
    }
    EXPECT_TRUE(testing_support::sentCommands().empty());
}

TEST_F(PetExplainPopup, ItSwallowsTouchesUntilClosed) {
    // The probe is made with -100 and the popup's handler is expected at -128. The lower number is
    // asked first, so the popup can swallow a touch before the probe hears of it.
    screen_test::TouchProbe* below = screen_test::TouchProbe::create(-100, true);
    scene()->addChild(below);
    PetExplainView* popup = open("Souls", "Level 34", 49006, 49004, 49002);
    driver->frame();
    screen_test::expectTargetedHandler(popup, -128, true);
    // The same point is tapped again after the close, so the popup's presence is what decides
    // between a count of 0 and 1.
    driver->tap(engine::Point(20, 20));
    EXPECT_EQ(below->began, 0);
    // The next sound check compares the whole list, so earlier sounds must go first.
    clearSounds();
    driver->tap(centreOf(popup->getCloseButton()));
    EXPECT_EQ(sounds(), std::vector<std::string>{"Sound_Android/click.ogg"});
    EXPECT_EQ(screen(kTagPetExplainView), nullptr);
    driver->frame();
    driver->tap(engine::Point(20, 20));
    EXPECT_EQ(below->began, 1);
    PetExplainView* next = open("Altar", "Other", 49006, 49004, 49002);
    EXPECT_EQ(next->getTitleLabel()->getString(), "Altar");
}

} // namespace
} // namespace pet_widgets
