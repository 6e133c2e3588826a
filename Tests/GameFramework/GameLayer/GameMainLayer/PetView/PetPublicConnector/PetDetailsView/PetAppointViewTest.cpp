/*
 * Opens the appointment popup for beast B and checks its texts, the command its OK button sends
 * for the chosen position, and that touches stay off the layer beneath while it is up. Each test
 * goes through openPopup, which fills the popup before adding it to the scene. Commands are read
 * from a shared recorder, so it is cleared just before the press under test.
 */
#include <gtest/gtest.h>

#include "Engine/Director.h"
#include "Engine/TouchDispatcher.h"
#include "Framework/NetworkFramework/SocketConn/CommandMessage.h"
#include "GameFramework/GameLayer/GameMainLayer/PetView/PetPublicConnector/PetDetailsView/PetAppointView.h"
#include "GameFramework/GameLayer/GeneralLayer/CCLabelTTFAutoResize.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuItemButton.h"
#include "GameFramework/GameLayer/GeneralLayer/CustomIndicator.h"
#include "Tests/GameFramework/GameLayer/GameMainLayer/PetView/PetPublicConnector/PetDetailsView/PetDetailsFixture.h"

namespace {

using namespace pet_details;
using testing_support::bodyOf;
using testing_support::sentCommands;

class PetAppoint : public PetDetailsTest {
protected:
    PetAppointView* openPopup() {
        PetAppointView* popup = PetAppointView::create();
        popup->initData(kB);
        popup->showAlertView();
        GeneralLayerManager::getInstance()->AddLayerToCurScene(popup, 99, kTagPetAppointView);
        return popup;
    }
};

TEST_F(PetAppoint, ShowsBothPositionsWithTheWarPositionChosen) {
    PetAppointView* popup = openPopup();
    EXPECT_EQ(screen(kTagPetAppointView), popup);
    EXPECT_EQ(popup->getZOrder(), 99);
    EXPECT_EQ(popup->getTitleLabel()->getString(), "任命职位");
    EXPECT_EQ(popup->getNameLabel(0)->getString(), "战争圣兽");
    EXPECT_EQ(popup->getDescriptionLabel(0)->getString(), "对出征部队有属性加成");
    EXPECT_EQ(popup->getNameLabel(1)->getString(), "守护圣兽");
    EXPECT_EQ(popup->getDescriptionLabel(1)->getString(), "对驻守部队有属性加成");
    EXPECT_TRUE(popup->getHighlight(0)->isVisible());
    EXPECT_FALSE(popup->getHighlight(1)->isVisible());
}

TEST_F(PetAppoint, OKSendsTheChosenPosition) {
    // With no press the first position counts, giving 5551. Pressing 1 and then 0 gives 5551
    // again, so the last press decides and earlier ones leave no trace.
    const struct {
        std::vector<int> presses;
        int position;
    } cases[] = {{{}, 5551}, {{1}, 5552}, {{1, 0}, 5551}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.position);
        PetAppointView* popup = openPopup();
        for (int press : c.presses) tap(popup->getPositionButton(press));
        testing_support::ShellRecorder::clear();
        tap(popup->getOKButton());
        const auto sent = sentCommands();
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].name(), "4132/11");
        // The body is the two parts of kB's key, 49001 and 2, followed by the position.
        EXPECT_EQ(sent[0].body, bodyOf([&](CommandMessage& m) {
                      m.WriteInt(49001);
                      m.WriteInt(2);
                      m.WriteInt(c.position);
                  }));
        // No answer to the command is delivered here, so the busy indicator is stopped by hand;
        // left running, it would hold the touches of the next case.
        CustomIndicator::sharedInstance()->StopRunning();
        settle();
        EXPECT_EQ(screen(kTagPetAppointView), nullptr);
    }
}

// A layer beneath the popup that counts the touches it is offered.
class TouchCounter : public engine::Layer {
public:
    ENGINE_CREATE_FUNC(TouchCounter)
    bool init() override {
        if (!engine::Layer::init()) return false;
        setTouchEnabled(true);
        return true;
    }
    // Registers as a targeted delegate at -127 that swallows, in place of the layer's default
    // registration, so it would count a touch as soon as the popup let one through.
    void registerWithTouchDispatcher() override {
        engine::Director::shared()->getTouchDispatcher()->addTargetedDelegate(this, -127, true);
    }
    bool ccTouchBegan(engine::Touch*, engine::Event*) override {
        ++began;
        return true;
    }
    int began = 0;
};

TEST_F(PetAppoint, CloseSendsNothingAndNothingBeneathIsTouched) {
    TouchCounter* beneath = TouchCounter::create();
    scene()->addChild(beneath, 1);
    PetAppointView* popup = openPopup();
    // Two touches are tried before the count is read: one at a bare point and one on a popup
    // button, which must work without leaking downwards.
    driver->tap(engine::Point(20, 20));
    tap(popup->getPositionButton(1));
    EXPECT_EQ(beneath->began, 0);
    EXPECT_TRUE(popup->getHighlight(1)->isVisible()) << "its own buttons work";
    testing_support::ShellRecorder::clear();
    tap(popup->getCloseButton());
    settle();
    EXPECT_TRUE(sentCommands().empty());
    EXPECT_EQ(screen(kTagPetAppointView), nullptr);
    // The same point as before, so the earlier 0 was the popup's doing and not a tap outside the
    // counter's reach.
    driver->tap(engine::Point(20, 20));
    EXPECT_EQ(beneath->began, 1) << "reached once the popup is gone";
}

} // namespace
