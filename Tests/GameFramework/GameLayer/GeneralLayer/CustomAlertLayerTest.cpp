/*
 * Exercises a message box that exists as a single shared instance: how a message lays it out, what
 * a press does in which order, and how long it keeps the target of its callbacks. MessageTitleType
 * shows the box and drops earlier callbacks, so they have to be set after it. The askers and the
 * guide write to one events list, and the audio engine's record tells whether the click came
 * before them. Confirming closes the box after it has shrunk, cancelling closes it at once, and
 * the next use then starts with a new instance.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/AudioEngine.h"
#include "Engine/Sprite.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefine.h"
#include "GameFramework/GameLayer/GameMainLayer/NoviceGuide/NoviceGuide.h"
#include "GameFramework/GameLayer/GeneralLayer/CCLabelTTFAutoResize.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuItemButton.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuManage.h"
#include "GameFramework/GameLayer/GeneralLayer/CustomAlertLayer.h"
#include "Tests/GameFramework/GameLayer/GeneralLayer/ScreenFixture.h"

using namespace screen_test;
using engine::Point;

namespace {

const engine::AudioEngine::Record kClick{engine::AudioEngine::Call::PlayEffect, "Sound_Android/click.ogg", false};

// Global because the guide and the askers write to the same list, which makes their order visible.
// It outlives a test, so the fixture empties it.
std::vector<std::string> events;

// A guide layer that records the steps offered to it.
class RecordingGuide : public NoviceGuide {
public:
    // Does not call the base class, so an offered step leaves an entry here and does nothing else.
    bool startStep(int n) override {
        events.push_back("step " + std::to_string(n));
        return false;
    }
};

// The screen asking for a confirmation.
class Asker : public engine::Object {
public:
    // The sound record is empty until the click, so it tells which came first; this holds for the
    // first press after the fixture has cleared the record. Comparing the sender with
    // sharedInstance shows that the instance still exists during the callback.
    void confirmed(engine::Object* sender) {
        events.push_back(std::string("confirmed ") + (sender == CustomAlertLayer::sharedInstance() ? "alert" : "?") +
                         (engine::AudioEngine::shared()->calls().empty() ? " before the click" : " after the click"));
        // Asks again from inside the callback, while the box is still dealing with the press. No
        // callbacks are set for this second question.
        if (askAgain) {
            CustomAlertLayer::GetsharedInstance()->SetViewHideWhenDoubleView(true);
            CustomAlertLayer::GetsharedInstance()->MessageTitleType("second", 1);
        }
    }
    void cancelled(engine::Object*) {
        events.push_back(std::string("cancelled ") +
                         (engine::AudioEngine::shared()->calls().empty() ? "before the click" : "after the click"));
    }
    // The order matters: callbacks set before the message would be dropped by it.
    void ask(const char* text, int type) {
        CustomAlertLayer::GetsharedInstance()->MessageTitleType(text, type);
        CustomAlertLayer::GetsharedInstance()->setDelegateOKMethCancelMeth(
            this, engine::callfuncOSelector(&Asker::confirmed), engine::callfuncOSelector(&Asker::cancelled));
    }
    bool askAgain = false;
};

class CustomAlertLayerTest : public ScreenFixture {
protected:
    // Starts from an empty events list and an empty sound record, then installs the guide as the
    // global one. Creating it with new leaves the fixture with a reference of its own, which the
    // destructor gives back.
    CustomAlertLayerTest() {
        events.clear();
        isOpenSound = true;
        engine::AudioEngine::shared()->clearCalls();
        guide = new RecordingGuide();
        guide->init();
        NoviceGuide::instance = guide;
    }
    ~CustomAlertLayerTest() override {
        // Cleared before the guide is released, so the global pointer is not left on a freed
        // object.
        NoviceGuide::instance = nullptr;
        guide->release();
        // sharedInstance just looks, while GetsharedInstance would build an alert only to destroy
        // it.
        if (CustomAlertLayer* alert = CustomAlertLayer::sharedInstance()) alert->DestroyInstance();
        isOpenSound = false;
    }
    // Makes an instance when there is none, so after a box has closed a call here returns a new
    // one. To ask whether one exists, use sharedInstance.
    static CustomAlertLayer* alert() { return CustomAlertLayer::GetsharedInstance(); }
    // The box carries tag 55 in the scene; null means that it is not shown.
    engine::Node* shown() const { return scene->getChildByTag(55); }
    // Lets the panel finish popping in, then taps the button.
    void press(CCMenuItemButton* button) {
        driver.runFor(0.2, 0.1);
        driver.tap(centreOf(button));
    }
    std::vector<engine::AudioEngine::Record> sounds() const { return engine::AudioEngine::shared()->calls(); }

    RecordingGuide* guide = nullptr;
    Asker asker;
};

TEST_F(CustomAlertLayerTest, OneOrTwoButtonsByType) {
    struct Case {
        int type;
        float confirmX;
        bool cancelShown;
        float cancelX;
    };
    // Type 0 gives two buttons, at 45 and 145, while 1 and 7 both give a single one at 100. The
    // cancelX of 0 in those two rows is not looked at.
    const Case cases[] = {{1, 100, false, 0}, {0, 45, true, 145}, {7, 100, false, 0}};
    for (const Case& c : cases) {
        alert()->MessageTitleType("x", c.type);
        ASSERT_EQ(shown(), alert());
        EXPECT_EQ(alert()->getZOrder(), 105);
        EXPECT_EQ(alert()->getConfirmButton()->getPosition(), Point(c.confirmX, 47)) << c.type;
        EXPECT_TRUE(alert()->getConfirmButton()->isVisible());
        EXPECT_EQ(alert()->getCancelButton()->isVisible(), c.cancelShown) << c.type;
        if (c.cancelShown) {
            EXPECT_EQ(alert()->getCancelButton()->getPosition(), Point(c.cancelX, 47));
        }
        EXPECT_EQ(alert()->getMessageLabel()->getString(), "x");
    }
    // Shown once, however many messages.
    EXPECT_EQ(scene->getChildrenCount(), 1u);
}

TEST_F(CustomAlertLayerTest, IsBuiltAsTheDesignSays) {
    CustomAlertLayer* a = alert();
    EXPECT_EQ(a->getContentSize(), engine::Size(480, 320));
    EXPECT_EQ(a->getPosition(), Point(240, 160));
    EXPECT_FALSE(a->isIgnoreAnchorPointForPosition());
    EXPECT_EQ(a->getPanel()->getContentSize(), engine::Size(280, 125));
    EXPECT_EQ(a->getPanel()->getPosition(), Point(240, 160));
    CCLabelTTFAutoResize* label = a->getMessageLabel();
    EXPECT_EQ(label->getPosition(), Point(20, 50));
    EXPECT_EQ(label->getContentSize(), engine::Size(240, 50));
    EXPECT_EQ(label->getColor(), engine::colors::black());
    EXPECT_EQ(label->getAnchorPoint(), Point(0, 0));
    // Both stay hidden until a message's type decides which of them to show.
    for (CCMenuItemButton* b : {a->getConfirmButton(), a->getCancelButton()}) {
        EXPECT_FALSE(b->isVisible());
        EXPECT_EQ(b->getAnchorPoint(), Point(0, 1));
        EXPECT_EQ(static_cast<engine::Sprite*>(b->getNormalImage())->getResourceName(), "button.png");
        EXPECT_EQ(b->getTitle()->getColor(), engine::Color3B(204, 205, 153));
    }
    EXPECT_EQ(static_cast<engine::LabelTTF*>(a->getConfirmButton()->getTitle())->getString(), "确定");
    EXPECT_EQ(static_cast<engine::LabelTTF*>(a->getCancelButton()->getTitle())->getString(), "取消");
    auto* menu = static_cast<CCMenuManage*>(a->getConfirmButton()->getParent());
    EXPECT_EQ(menu->getMenuTouchPriority(), -1025);
    EXPECT_FALSE(menu->isMenuTouchSwallow());
    EXPECT_EQ(shown(), nullptr); // not in the scene before a message
}

TEST_F(CustomAlertLayerTest, ALongTextMovesAndGrowsTheLabel) {
    // The limit goes by bytes, not characters: 100 letters are 100 bytes and keep the normal
    // place, while 34 characters of 3 bytes in UTF-8 make 102 and count as long.
    std::string hundred(100, 'a');
    alert()->MessageTitleType(hundred.c_str(), 1);
    EXPECT_EQ(alert()->getMessageLabel()->getPosition(), Point(20, 50));
    EXPECT_EQ(alert()->getMessageLabel()->getContentSize(), engine::Size(240, 50));
    std::string chinese;
    for (int i = 0; i < 34; ++i)
        chinese += "字"; // 102 bytes
    alert()->MessageTitleType(chinese.c_str(), 1);
    // The label goes down by 5 and its content size grows from 50 to 65 in height, while its
    // dimensions stay 240 × 50.
    EXPECT_EQ(alert()->getMessageLabel()->getPosition(), Point(20, 45));
    EXPECT_EQ(alert()->getMessageLabel()->getContentSize(), engine::Size(240, 65));
    EXPECT_EQ(alert()->getMessageLabel()->getDimensions(), engine::Size(240, 50));
    // The place stays while the instance lives.
    alert()->MessageTitleType("short", 1);
    EXPECT_EQ(alert()->getMessageLabel()->getPosition(), Point(20, 45));
}

TEST_F(CustomAlertLayerTest, ThePanelPopsIn) {
    alert()->MessageTitleType("x", 1);
    EXPECT_FLOAT_EQ(alert()->getPanel()->getScale(), 0.1f);
    driver.runFor(0.2, 0.1);
    EXPECT_FLOAT_EQ(alert()->getPanel()->getScale(), 1);
}

TEST_F(CustomAlertLayerTest, ConfirmPlaysCallsBackOffersStep41AndClosesAfterTheShrinking) {
    asker.ask("Sure?", 0);
    // Kept because alert() would build a new box once this one has closed.
    CustomAlertLayer* first = alert();
    press(first->getConfirmButton());
    // Click, callback, step: a confirming press does them in this order, and the box is still in
    // the scene afterwards.
    EXPECT_EQ(events, (std::vector<std::string>{"confirmed alert after the click", "step 41"}));
    EXPECT_EQ(sounds(), std::vector<engine::AudioEngine::Record>{kClick});
    EXPECT_EQ(shown(), first);
    // After 0.2 seconds the box is still there. The further 0.1 completes the closing, and the
    // instance is forgotten with it.
    driver.runFor(0.2, 0.1);
    EXPECT_EQ(shown(), first);
    driver.runFor(0.1, 0.1);
    EXPECT_EQ(shown(), nullptr);
    EXPECT_EQ(CustomAlertLayer::sharedInstance(), nullptr);
    EXPECT_EQ(events.size(), 2u); // no cancel
}

TEST_F(CustomAlertLayerTest, AOneButtonAlertWithoutCallbackOnlyClicksOffersTheStepAndCloses) {
    // No callbacks are set, so the press has to cope with a missing target; the click, the step
    // and the closing do not depend on one.
    alert()->MessageTitleType("Failed", 1);
    press(alert()->getConfirmButton());
    EXPECT_EQ(events, std::vector<std::string>{"step 41"});
    EXPECT_EQ(sounds().size(), 1u);
    driver.runFor(0.3, 0.1);
    EXPECT_EQ(shown(), nullptr);
}

TEST_F(CustomAlertLayerTest, CallbacksSetBeforeTheMessageAreNeverCalled) {
    // The message that follows drops these, so the press leaves just the step in the list.
    alert()->setDelegateOKMethCancelMeth(&asker, engine::callfuncOSelector(&Asker::confirmed),
                                         engine::callfuncOSelector(&Asker::cancelled));
    alert()->MessageTitleType("x", 0);
    press(alert()->getConfirmButton());
    EXPECT_EQ(events, std::vector<std::string>{"step 41"});
}

TEST_F(CustomAlertLayerTest, OfTwoMessagesInARowOnlyTheSecondShowsWithItsCallbacks) {
    Asker other;
    other.ask("first", 0);
    alert()->MessageTitleType("second", 0);
    // A null cancel callback is accepted. The first asker's pair went with its message.
    alert()->setDelegateOKMethCancelMeth(&asker, engine::callfuncOSelector(&Asker::confirmed), nullptr);
    EXPECT_EQ(alert()->getMessageLabel()->getString(), "second");
    press(alert()->getConfirmButton());
    EXPECT_EQ(events.front(), "confirmed alert after the click");
    // Both askers write the same words, so the count is what shows that just one was called: one
    // confirmation and the step.
    EXPECT_EQ(events.size(), 2u);
}

TEST_F(CustomAlertLayerTest, ACallbackThatShowsAFurtherMessageKeepsTheAlertOpen) {
    asker.askAgain = true;
    asker.ask("first", 0);
    press(alert()->getConfirmButton());
    // Far longer than the 0.3 seconds of closing, so a closing that had not been called off would
    // be over by now.
    driver.runFor(1, 0.1);
    ASSERT_EQ(shown(), alert());
    EXPECT_EQ(alert()->getMessageLabel()->getString(), "second");
    // The second message is of type 1, so the cancel button of the first question has to go.
    EXPECT_FALSE(alert()->getCancelButton()->isVisible());
    // The next press closes it normally.
    asker.askAgain = false;
    press(alert()->getConfirmButton());
    driver.runFor(0.3, 0.1);
    EXPECT_EQ(shown(), nullptr);
}

TEST_F(CustomAlertLayerTest, AMessageShownWhileShrinkingStaysOnScreen) {
    alert()->MessageTitleType("first", 1);
    press(alert()->getConfirmButton());
    driver.runFor(0.1, 0.1);
    // Arrives 0.1 seconds into the shrinking. It has to call off the pending closing and bring the
    // panel back to full size, otherwise the answer would vanish with the old message.
    alert()->MessageTitleType("answer", 1);
    driver.runFor(1, 0.1);
    ASSERT_EQ(shown(), alert());
    EXPECT_FLOAT_EQ(alert()->getPanel()->getScale(), 1);
    EXPECT_EQ(alert()->getMessageLabel()->getString(), "answer");
}

TEST_F(CustomAlertLayerTest, CancelCallsBackThenClosesAtOnceThenClicks) {
    asker.ask("Leave?", 0);
    press(alert()->getCancelButton());
    // Unlike confirming, the callback runs before the click, the box is gone without any
    // shrinking, and no step is offered.
    EXPECT_EQ(events, std::vector<std::string>{"cancelled before the click"});
    EXPECT_EQ(sounds(), std::vector<engine::AudioEngine::Record>{kClick});
    EXPECT_EQ(shown(), nullptr);
    EXPECT_EQ(CustomAlertLayer::sharedInstance(), nullptr);
    // The next alert is a fresh one with the default titles.
    alert()->SetStrInYesNO("Yes", nullptr);
    // A null title leaves that button's text as it was.
    EXPECT_EQ(static_cast<engine::LabelTTF*>(alert()->getConfirmButton()->getTitle())->getString(), "Yes");
    EXPECT_EQ(static_cast<engine::LabelTTF*>(alert()->getCancelButton()->getTitle())->getString(), "取消");
    alert()->closeButtonCallBack(nullptr);
    // alert() builds a new box here, as the one with the changed title was just closed; titles do
    // not carry over.
    EXPECT_EQ(static_cast<engine::LabelTTF*>(alert()->getConfirmButton()->getTitle())->getString(), "确定");
}

TEST_F(CustomAlertLayerTest, NothingUnderTheAlertReceivesTouches) {
    TapCounter screen;
    addScreenButton(screen, Point(240, 160));
    // Its priority of -1023 comes just behind the -1025 of the alert's menu, so it would notice a
    // touch that the alert lets through.
    TouchProbe* justAbove = TouchProbe::create(-1023, true);
    scene->addChild(justAbove);
    asker.ask("Sure?", 0);
    driver.runFor(0.2, 0.1);
    // The first tap lands on the panel, right over the screen's button. The second is outside the
    // 280 × 125 panel but within the box's 480 × 320, which has to hold back touches there too.
    driver.tap(Point(240, 160));
    driver.tap(Point(5, 5));
    EXPECT_EQ(screen.taps, 0);
    EXPECT_EQ(justAbove->began, 0);
    // The alert's own buttons still work.
    driver.tap(centreOf(alert()->getCancelButton()));
    EXPECT_EQ(events.size(), 1u);
    // Cancelling closed the box at once, so the same tap now gets through. This also shows that
    // the probe was able to receive it.
    driver.tap(Point(5, 5));
    EXPECT_EQ(justAbove->began, 1);
}

TEST_F(CustomAlertLayerTest, WithoutASceneTheMessageIsBuiltButNotShown) {
    // Has to come before the message, which is what puts the box into the current scene.
    manager()->SetCurScene(nullptr);
    alert()->MessageTitleType("nowhere", 1);
    EXPECT_EQ(alert()->getParent(), nullptr);
    EXPECT_EQ(alert()->getMessageLabel()->getString(), "nowhere");
    driver.frames(2); // the instance outlives the frames' pool
    EXPECT_EQ(alert()->getMessageLabel()->getString(), "nowhere");
}

TEST_F(CustomAlertLayerTest, AForgottenAlertStaysInItsSceneAndANewOneIsMadeNext) {
    alert()->MessageTitleType("old", 1);
    CustomAlertLayer* old = alert();
    // Gives up the shared pointer without taking the box out of the scene. The scene still holds
    // it, which is why it is found there after a frame.
    old->DestroyInstance();
    EXPECT_EQ(CustomAlertLayer::sharedInstance(), nullptr);
    driver.frame();
    EXPECT_EQ(shown(), old);
    EXPECT_NE(alert(), old);
}

// A screen that asks and is then freed by its owner while the question is shown; it records its own end.
class LeavingAsker : public engine::Object {
public:
    // The flag belongs to the test and has to outlive the object, as the destructor writes to it.
    explicit LeavingAsker(bool* gone) : m_gone(gone) {}
    ~LeavingAsker() override { *m_gone = true; }
    void confirmed(engine::Object*) { events.push_back(std::string("confirmed, alive ") + (*m_gone ? "no" : "yes")); }
    void cancelled(engine::Object*) { events.push_back(std::string("cancelled, alive ") + (*m_gone ? "no" : "yes")); }

private:
    bool* m_gone;
};

TEST_F(CustomAlertLayerTest, TheTargetLivesWhileItsQuestionIsShownAndIsLetGoWhenTheQuestionEnds) {
    enum class End { Confirm, Cancel, Close, Forget, Replace };
    struct Case {
        const char* name;
        End end;
        std::vector<std::string> events;
    };
    // Confirming is the one end that offers step 41. Closing, forgetting and replacing the
    // question let the target go without calling it.
    const Case cases[] = {
        {"confirm", End::Confirm, {"confirmed, alive yes", "step 41"}},
        {"cancel", End::Cancel, {"cancelled, alive yes"}},
        {"closed", End::Close, {}},
        {"forgotten", End::Forget, {}},
        {"replaced", End::Replace, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        events.clear();
        bool gone = false;
        // Created with one reference, which is the test's own. Once that is released below, the
        // alert is what keeps the object alive, and the test learns of its end through gone.
        auto* asker = new LeavingAsker(&gone);
        alert()->MessageTitleType("Sure?", 0);
        alert()->setDelegateOKMethCancelMeth(asker, engine::callfuncOSelector(&LeavingAsker::confirmed),
                                             engine::callfuncOSelector(&LeavingAsker::cancelled));
        // Its screen lets it go while the question is shown.
        asker->release();
        // Frames run so that a target which the alert did not hold would have been freed by now.
        driver.frames(3);
        EXPECT_FALSE(gone);
        switch (c.end) {
        case End::Confirm: press(alert()->getConfirmButton()); break;
        case End::Cancel: press(alert()->getCancelButton()); break;
        case End::Close: alert()->closeButtonCallBack(nullptr); break;
        case End::Forget: alert()->DestroyInstance(); break;
        case End::Replace: alert()->MessageTitleType("another", 1); break;
        }
        EXPECT_EQ(events, c.events);
        // Covers the 0.3 seconds that confirming needs to close, so the same check fits the five
        // ends.
        driver.runFor(0.5, 0.1);
        EXPECT_TRUE(gone);
        // Replacing leaves the second question open, so it is closed here. Where no box is left,
        // sharedInstance is null and none is built just to be closed.
        if (CustomAlertLayer* open = CustomAlertLayer::sharedInstance()) open->closeButtonCallBack(nullptr);
        driver.frame();
    }
}

TEST_F(CustomAlertLayerTest, ASecondPressDuringTheShrinkingAnswersNothingMore) {
    asker.ask("Sure?", 0);
    press(alert()->getConfirmButton());
    driver.tap(centreOf(alert()->getConfirmButton()));
    driver.tap(centreOf(alert()->getCancelButton()));
    // The second press still offers step 41, but the question has been answered: neither the
    // confirm nor the cancel callback runs again.
    EXPECT_EQ(events, (std::vector<std::string>{"confirmed alert after the click", "step 41", "step 41"}));
}

} // namespace
