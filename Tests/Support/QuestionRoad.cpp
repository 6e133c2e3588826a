/*
 * Plays one row of a question table from asking to the final checks. The order matters: the
 * recorder is cleared both before asking and before the tap, so only commands sent by the player's
 * answer are compared. A failed ASSERT ends this row but not the caller's loop.
 */
#include "Tests/Support/QuestionRoad.h"

#include <gtest/gtest.h>

#include "Engine/Node.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuItemButton.h"
#include "GameFramework/GameLayer/GeneralLayer/CCLabelTTFAutoResize.h"
#include "GameFramework/GameLayer/GeneralLayer/CustomAlertLayer.h"
#include "Tests/Support/EngineDriver.h"
#include "Tests/Support/GameSession.h"
#include "Tests/Support/ShellRecorder.h"

namespace testing_support {

namespace {

std::string shownQuestion() {
    CustomAlertLayer* alert = CustomAlertLayer::sharedInstance();
    // An alert object can exist without being on screen, so having a parent is what counts as
    // shown.
    if (!alert || !alert->getParent()) return "";
    return alert->getMessageLabel()->getString();
}

engine::Point centreOf(engine::Node* node) {
    const engine::Size& size = node->getContentSize();
    return node->convertToWorldSpace(engine::Point(size.width / 2, size.height / 2));
}

} // namespace

void runQuestionRoad(const QuestionRoad& road, EngineDriver& driver) {
    SCOPED_TRACE(road.name);
    ShellRecorder::clear();
    road.ask();
    ASSERT_EQ(shownQuestion(), road.question);
    if (road.meanwhile) road.meanwhile();
    // The answer may itself have shown a message over the question; the road is about the question.
    ASSERT_EQ(shownQuestion(), road.question) << "the answer replaced the question";
    ShellRecorder::clear();
    driver.runFor(0.2, 0.1);
    CustomAlertLayer* alert = CustomAlertLayer::sharedInstance();
    ASSERT_NE(alert, nullptr);
    engine::Node* button = road.tap == QuestionRoad::Tap::Ok ? static_cast<engine::Node*>(alert->getConfirmButton())
                                                             : static_cast<engine::Node*>(alert->getCancelButton());
    driver.tap(centreOf(button));
    // Compared before more frames run, so a command sent later doesn't count.
    EXPECT_EQ(sentCommandNames(), road.sent);
    driver.runFor(0.4, 0.1);
    // Closing is checked only for rows that send nothing; other rows can check it in their own
    // last step.
    if (road.sent.empty()) {
        EXPECT_EQ(shownQuestion(), "") << "the question stays open";
    }
    if (road.then) road.then();
}

} // namespace testing_support
