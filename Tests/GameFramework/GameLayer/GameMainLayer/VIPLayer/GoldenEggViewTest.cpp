// The golden-egg screen: built empty and modal, asking for the state; filled by a state answer (counts, progress
// and bars, rules, eggs enabled by their hammers); a smash from a tap with its animation, sounds, popup and the
// taps it holds back; eggs without a hammer shaking with their hint; the idle shake, the recharge button and the
// close. Also the two shakes and the bar scale on their own.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "Engine/MenuItemSprite.h"
#include "Engine/Random.h"
#include "Engine/Sprite.h"
#include "Engine/SpriteFrameCache.h"
#include "GameFramework/GameLayer/GameMainLayer/BackPackLayer/OpenChestLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/VIPLayer/CCFallOffShake.h"
#include "GameFramework/GameLayer/GameMainLayer/VIPLayer/GoldenEggView.h"
#include "GameFramework/GameLayer/GameMainLayer/VIPLayer/OneEggView.h"
#include "GameFramework/GameLayer/GameMainLayer/VIPLayer/RechargeLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/CCLabelTTFAutoResize.h"
#include "GameFramework/GameLayer/GeneralLayer/PopupMessageView.h"
#include "GameFramework/GameLayer/GeneralLayer/UILayerTag.h"
#include "Tests/GameFramework/GameClass/Modules/VIP/GoldEventsFixture.h"
#include "Tests/GameFramework/GameLayer/GeneralLayer/ScreenFixture.h"

namespace vip_testing {
namespace {

using engine::Point;
using testing_support::bodyOf;
using testing_support::sentCommands;

constexpr int kGold = 0, kJade = 1;

// The fraction the random source's next draw gives after seeding.
double drawAfterSeed(unsigned seed) {
    // Seeding restarts the one shared source, and the draw below uses up its first number. A
    // caller that reads a second draw continues the same sequence, and one that wants the code
    // under test to see the same numbers has to seed again first.
    engine::Random::shared()->seed(seed);
    return engine::Random::shared()->next() / 2147483648.0;
}

class ShakeTest : public testing::Test {
protected:
    void SetUp() override { driver.runScene(); }
    testing_support::EngineDriver driver;
};

// Both shakes are expected to follow one offset formula: strength times a random factor between -1
// and 1, times an amplitude. The plain shake grows with the progress, 0 to 1; the fall-off shake
// lasts 2 s here and shrinks, so after 1 s it is at half and after 2 s at zero.
TEST_F(ShakeTest, BothShakesMoveWithinTheirStrengthAndStopAtTheStart) {
    struct Case {
        const char* what;
        bool fallOff;
        float t;           // progress handed to update
        double elapsed;    // seconds run before (for the fall-off rate)
        double amplitude;  // factor of the offset
    } const cases[] = {
        {"shake at 0", false, 0, 0, 0},       {"shake at half", false, 0.5f, 0, 0.5},
        {"shake at the end", false, 1, 0, 1}, {"fall-off at the start", true, 0, 0, 1},
        {"fall-off at half", true, 0.5f, 1, 0.5}, {"fall-off at the end", true, 1, 2, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Node and action are held here because the test never hands them to a scene or to
        // runAction; it calls startWithTarget, step and update itself to fix the exact progress.
        engine::RefPtr<engine::Node> node(engine::Node::create());
        node->setPosition(Point(10, 20));
        engine::RefPtr<CCShake> shake(c.fallOff ? CCFallOffShake::createWithStrength(2, 4, 6)
                                                : CCShake::createWithStrength(2, 4, 6));
        shake->startWithTarget(node.get());
        if (c.elapsed > 0) shake->step(static_cast<float>(c.elapsed)); // moves it; the update below is checked
        // The expected x uses the first draw and y the second, so the shake has to draw in that
        // order. With rx 0.75, strength 4 and amplitude 0.5 the node stands at 10 + (-4 + 6) * 0.5
        // = 11.
        const double rx = drawAfterSeed(7);
        const double ry = engine::Random::shared()->next() / 2147483648.0;
        engine::Random::shared()->seed(7);
        shake->update(c.t);
        EXPECT_NEAR(node->getPosition().x, 10 + (-4 + 8 * rx) * c.amplitude, 1e-4);
        EXPECT_NEAR(node->getPosition().y, 20 + (-6 + 12 * ry) * c.amplitude, 1e-4);
        // stop has to put the node back exactly, whatever offset the last update left, or repeated
        // shakes would drift.
        shake->stop();
        EXPECT_EQ(node->getPosition(), Point(10, 20));
    }
}

// Fixture for the whole screen: open puts it in the scene, lotteryState and smashed play the
// server's answers, and the helpers read what the player would see. The screen pointer is a plain
// one, so a test that outlives the layer holds it with a RefPtr.
class GoldenEggScreen : public GoldEventsTest {
protected:
    GoldenEggView* screen = nullptr;

    void SetUp() override {
        GoldEventsTest::SetUp();
        using screen_test::addFrame;
        addFrame("goldEgg.png", 30, 30);  // gold eggs at scale 2
        addFrame("jadeEgg.png", 45, 40);  // jade eggs at scale 2
        // Bar widths in the tests follow from this picture: 53 wide at scale 2 gives 106 for a
        // full bar, 53 for a half and 42.4 for 2 of 5.
        addFrame("dwe_idle.png", 53, 12); // a full bar is scale 2
        addFrame("exp_trans.png", 20, 20);
        for (int i = 1; i <= 17; ++i)
            addFrame("smashEgg" + std::to_string(i) + ".png", 40, 40);
        addFrame("close.png", 30, 30);
        addFrame("button.png", 60, 25);
    }
    GoldenEggView* open() {
        screen = GoldenEggView::create();
        GeneralLayerManager::getInstance()->AddLayerToCurScene(screen, 2, kTagGoldenEggView);
        driver->runFor(0.35);
        return screen;
    }
    OneEggView* egg(int slot) const { return screen->getEgg(slot); }
    void tapEgg(int slot) { driver->tap(screen_test::centreOf(egg(slot)->getEggButton())); }
    std::string text(CCLabelTTFAutoResize* label) const { return label->getString(); }
    static float width(engine::Sprite* fill) { return fill->getScaleX() * fill->getContentSize().width; }
    // Names the picture by comparing the shown frame's pointer with the cached frames. Empty text
    // means nothing is shown, "?" a frame that is neither a smash picture nor the final one.
    std::string smashFrame(int slot) const {
        engine::SpriteFrame* shown = egg(slot)->getSmashSprite()->displayFrame();
        if (!shown) return "";
        engine::SpriteFrameCache* cache = engine::SpriteFrameCache::shared();
        for (int i = 1; i <= 17; ++i) {
            const std::string name = "smashEgg" + std::to_string(i) + ".png";
            if (cache->spriteFrameByName(name) == shown) return name;
        }
        return cache->spriteFrameByName("exp_trans.png") == shown ? "exp_trans.png" : "?";
    }
    engine::Node* popup() const { return GeneralLayerManager::getInstance()->GetUILayerByTag(kTagOpenChestLayer); }
    // Enabled flags of the 13 eggs as a text of 1 and 0.
    std::string enabled() const {
        std::string flags;
        for (int i = 0; i < GoldenEggView::kEggCount; ++i)
            flags += egg(i)->getMyTouchEnable() ? '1' : '0';
        return flags;
    }
};

TEST_F(GoldenEggScreen, OpensEmptyAsksForTheStateAndFillsFromTheAnswer) {
    open();
    EXPECT_EQ(screen->getZOrder(), 2);
    screen_test::expectTargetedHandler(screen, -128, true);
    const auto sent = sentCommands();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].name(), "4130/1");
    EXPECT_TRUE(sent[0].body.empty());
    EXPECT_TRUE(busy());
    EXPECT_TRUE(log->contains("开始发送指令cmd=4130,action=1,targetID=501"));
    for (int side : {kGold, kJade}) {
        EXPECT_EQ(text(screen->getRuleLabel(side)), "");
        EXPECT_EQ(text(screen->getCountLabel(side)), "");
        EXPECT_EQ(text(screen->getProgressLabel(side)), "");
        EXPECT_EQ(width(screen->getFill(side)), 0);
    }
    EXPECT_EQ(enabled(), "0000000000000");

    // Gold: 350 recharged at 100 a hammer earns 3, less 2 eggs smashed leaves x1, with 350 % 100 =
    // 50 towards the next. Jade: 2 gold eggs smashed of the 5 needed earns none, so 2/5. The
    // amounts still to go, kept by the eggs, are 100 - 50 = 50 and 5 - 2 = 3.
    lotteryState({100, 0, 5, 0, 2, 0, 350});
    EXPECT_FALSE(busy());
    EXPECT_EQ(text(screen->getCountLabel(kGold)), "x1");
    EXPECT_EQ(text(screen->getCountLabel(kJade)), "x0");
    EXPECT_EQ(text(screen->getProgressLabel(kGold)), "50/100");
    EXPECT_EQ(text(screen->getProgressLabel(kJade)), "2/5");
    EXPECT_NEAR(width(screen->getFill(kGold)), 53, 1e-3);
    EXPECT_NEAR(width(screen->getFill(kJade)), 42.4, 1e-3);
    EXPECT_EQ(text(screen->getRuleLabel(kGold)), "累计充值满100金币即可获得1个黄金锤");
    EXPECT_EQ(text(screen->getRuleLabel(kJade)), "累计砸5次黄金蛋即可获得1个翡翠锤");
    EXPECT_EQ(enabled(), "1111111110000");
    EXPECT_EQ(egg(0)->getDValue(), 50);
    EXPECT_EQ(egg(12)->getDValue(), 3);

    // A threshold of 0 cannot be divided by, neither for the count nor for the bar; the view has
    // to show 0/0 and leave the eggs disabled although 350 is still recharged.
    lotteryState({0, 0, 0, 0, 2, 0, 350});
    EXPECT_EQ(text(screen->getProgressLabel(kGold)), "0/0") << "thresholds of 0 leave the bars empty";
    EXPECT_EQ(width(screen->getFill(kGold)), 0);
    EXPECT_EQ(enabled(), "0000000000000");
}

TEST_F(GoldenEggScreen, TheBarScaleFollowsProgressOverTotal) {
    open();
    engine::Sprite* fill = screen->getFill(kGold);
    const std::pair<float, float> cases[][1] = {{{0, 100}}, {{50, 100}}, {{100, 100}}, {{30, 0}}};
    const float widths[] = {0, 53, 106, 0};
    for (int i = 0; i < 4; ++i) {
        screen->setPlanImvScale(fill, cases[i][0].first, cases[i][0].second);
        EXPECT_NEAR(width(fill), widths[i], 1e-3) << i;
    }
}

TEST_F(GoldenEggScreen, ASmashBreaksTheEggThenSoundsThenOpensThePopupHoldingTapsBack) {
    set(5005, 0);
    open();
    lotteryState({100, 0, 5, 0, 0, 0, 250});
    testing_support::ShellRecorder::clear();
    tapEgg(4);
    ASSERT_EQ(sentCommands().size(), 1u);
    EXPECT_EQ(sentCommands()[0].name(), "4130/3");
    EXPECT_EQ(sentCommands()[0].body, bodyOf([](CommandMessage& b) { b.WriteInt(1); }));
    // The tapped egg is remembered from the request to the answer, which plays the animation on it
    // and then clears the memory.
    EXPECT_EQ(screen->getBrokenEgg(), egg(4));

    engine::AudioEngine::shared()->clearCalls();
    smashed(EggType_Gold, 1, 0, 300);
    EXPECT_EQ(get(5005), 300) << "the prize is applied";
    EXPECT_EQ(lottery->GetPlayerProperty(1005), 1);
    EXPECT_EQ(text(screen->getCountLabel(kGold)), "x1") << "refreshed: two earned, one used";
    EXPECT_TRUE(screen->getIsRunning());
    EXPECT_EQ(screen->getBrokenEgg(), nullptr);

    testing_support::ShellRecorder::clear();
    // From here the time since the answer is counted in half frames of 0.035 s: the checks fall at
    // 0.035, 0.385, 0.525, 1.025, 1.325 and 2.075 s, clear of the frame changes and just past the
    // sound, the popup and the release. 0.385 / 0.07 is 5.5, hence the sixth picture.
    driver->frame(0.035);
    EXPECT_EQ(smashFrame(4), "smashEgg1.png");
    tapEgg(3);
    EXPECT_TRUE(sentCommands().empty()) << "taps are ignored while it runs";
    driver->runFor(0.35, 0.035);
    EXPECT_EQ(smashFrame(4), "smashEgg6.png") << "0.07 s a frame";
    EXPECT_TRUE(sounds().empty());
    driver->runFor(0.14, 0.035);
    EXPECT_EQ(sounds(), std::vector<std::string>{"Sound_Android/eggBroken.ogg"}) << "at 0.5 s";
    EXPECT_EQ(popup(), nullptr);
    driver->runFor(0.5, 0.035);
    auto* chest = dynamic_cast<OpenChestLayer*>(popup());
    ASSERT_NE(chest, nullptr) << "at 1.0 s";
    EXPECT_EQ(chest->getZOrder(), 57);
    EXPECT_EQ(chest->getOpenType(), OC_Reward);
    EXPECT_EQ(chest->getGoods(), (std::map<int, int>{{0, 300}}));
    EXPECT_EQ(sounds().back(), "Sound_Android/lucklyEgg.ogg");
    EXPECT_TRUE(screen->getPrizeMap().empty());
    driver->runFor(0.3, 0.035);
    EXPECT_EQ(smashFrame(4), "exp_trans.png") << "the last frame at 1.26 s";
    // A second success during the run must not restart it: a new run begun at 1.325 s would still
    // hold taps back at 2.075 s, where the release is checked.
    screen->brokenEggSuc({{6, 1}});
    EXPECT_TRUE(screen->getIsRunning());
    // The popup now lies over the eggs at order 57, so the handler is called directly to test the
    // view's own hold and not the popup's cover.
    egg(3)->eggBtnPressed();
    EXPECT_TRUE(sentCommands().empty()) << "still held back within the second after the popup";
    driver->runFor(0.75, 0.035);
    EXPECT_FALSE(screen->getIsRunning());
    egg(3)->eggBtnPressed();
    EXPECT_EQ(sentCommands().size(), 1u);
}

TEST_F(GoldenEggScreen, APrizeWhileThePopupIsOpenOnlySoundsAndAnEmptyEggOpensNone) {
    open();
    lotteryState({100, 0, 5, 0, 0, 0, 300});
    engine::RefPtr<OpenChestLayer> shown(OpenChestLayer::create());
    GeneralLayerManager::getInstance()->AddLayerToCurScene(shown.get(), 57, kTagOpenChestLayer);
    egg(0)->eggBtnPressed();
    smashed(EggType_Gold, 1, 0, 10);
    engine::AudioEngine::shared()->clearCalls();
    driver->runFor(1.1);
    EXPECT_EQ(popup(), shown.get()) << "no second popup";
    EXPECT_EQ(sounds().back(), "Sound_Android/lucklyEgg.ogg");
    GeneralLayerManager::getInstance()->closeLayer(shown.get(), true);
    // With the 1.1 s above this makes 2.2 s since the answer, past the two seconds of hold, so the
    // next press is accepted.
    driver->runFor(1.1);

    egg(1)->eggBtnPressed();
    // A result of 0 means no prize: an alert appears and no run starts, but the hammer is still
    // used up, so property 1005 ends at 2.
    smashed(EggType_Gold, 0);
    EXPECT_EQ(alertText(), "真遗憾,什么东西都没有砸到.");
    closeAlert();
    EXPECT_FALSE(screen->getIsRunning());
    EXPECT_EQ(screen->getBrokenEgg(), egg(1)) << "the empty egg stays remembered";
    driver->runFor(1.1);
    EXPECT_EQ(popup(), nullptr);
    EXPECT_EQ(lottery->GetPlayerProperty(1005), 2);
}

TEST_F(GoldenEggScreen, AnEggWithoutAHammerShakesAndTellsWhatIsMissing) {
    open();
    // 30 recharged of 100 leaves 70 to go for gold, and no gold egg smashed leaves all 5 to go for
    // jade; these are the numbers in the hints.
    lotteryState({100, 0, 5, 0, 0, 0, 30});
    struct Case {
        int slot;
        const char* hint;
    } const cases[] = {{2, "再充值70金币即可获得一把黄金锤."}, {10, "再砸5次黄金蛋即可获得一把翡翠锤."}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.slot);
        engine::AudioEngine::shared()->clearCalls();
        testing_support::ShellRecorder::clear();
        engine::MenuItemSprite* button = egg(c.slot)->getEggButton();
        const Point rest = egg(c.slot)->getRestPosition();
        tapEgg(c.slot);
        EXPECT_TRUE(sentCommands().empty());
        EXPECT_EQ(sounds(), std::vector<std::string>{"Sound_Android/eggFail.ogg"});
        PopupMessageView* bubble = PopupMessageView::GetsharedInstance();
        EXPECT_EQ(bubble->getParent(), screen);
        EXPECT_TRUE(bubble->isShowing());
        EXPECT_EQ(bubble->getLineLabel(0)->getString(), c.hint);
        driver->frame(0.25);
        EXPECT_EQ(button->getPosition().y, rest.y) << "no vertical movement";
        EXPECT_LE(std::abs(button->getPosition().x - rest.x), 4);
        // A shake started during another replaces it. Two at once would take the shifted place as
        // their start, and the button would not come back to its rest.
        egg(c.slot)->shakeView(); // a second shake restarts from the rest
        EXPECT_EQ(button->numberOfRunningActions(), 1u);
        driver->frame(0.5);
        EXPECT_LE(std::abs(button->getPosition().x - rest.x), 4);
        driver->runFor(0.6);
        EXPECT_EQ(button->getPosition(), rest) << "every shake ends at the rest";
        EXPECT_EQ(button->numberOfRunningActions(), 0u);
    }
}

TEST_F(GoldenEggScreen, EveryTwoSecondsTheRandomSourcePicksAnEggToShake) {
    open();
    // With the 0.35 s of open this reaches 1.85 s, just before the first idle shake at 2 s, so
    // that the seed set next is still fresh when the view draws.
    driver->runFor(1.5);
    engine::Random::shared()->seed(42);
    const int slot = engine::Random::shared()->next() % GoldenEggView::kEggCount;
    // Predicting the slot used up the draw, so the source is seeded again and the view draws the
    // same number; the run then ends at 2.4 s, with the shake still going.
    engine::Random::shared()->seed(42);
    driver->runFor(0.55);
    for (int i = 0; i < GoldenEggView::kEggCount; ++i)
        EXPECT_EQ(egg(i)->getEggButton()->numberOfRunningActions(), i == slot ? 1u : 0u) << i;
}

TEST_F(GoldenEggScreen, RechargeOpensItsScreenAndClosingEndsTheSchedules) {
    open();
    engine::AudioEngine::shared()->clearCalls();
    screen->rechargeButtonPressed();
    engine::Node* recharge = GeneralLayerManager::getInstance()->GetUILayerByTag(kTagRechargeLayer);
    ASSERT_NE(dynamic_cast<RechargeLayer*>(recharge), nullptr);
    EXPECT_EQ(recharge->getZOrder(), 2);
    screen->rechargeButtonPressed();
    EXPECT_EQ(GeneralLayerManager::getInstance()->GetUILayerByTag(kTagRechargeLayer), recharge);
    GeneralLayerManager::getInstance()->closeLayer(recharge, true);

    // Closing takes the layer out of the scene; this reference keeps it and its eggs alive for the
    // checks after that.
    engine::RefPtr<GoldenEggView> held(screen);
    // A shake is under way at the close, so the checks show that closing stops it and returns the
    // egg to its rest.
    egg(0)->shakeView();
    screen->disappear();
    EXPECT_EQ(sounds().back(), "Sound_Android/click.ogg");
    driver->runFor(0.4);
    EXPECT_EQ(GeneralLayerManager::getInstance()->GetUILayerByTag(kTagGoldenEggView), nullptr);
    EXPECT_EQ(held->getEgg(0)->getEggButton()->numberOfRunningActions(), 0u);
    EXPECT_EQ(held->getEgg(0)->getEggButton()->getPosition(), held->getEgg(0)->getRestPosition());
    int priority = 0;
    bool swallows = false;
    EXPECT_FALSE(engine::Director::shared()->getTouchDispatcher()->findTargeted(held.get(), &priority, &swallows));
    screen = nullptr;
}

} // namespace
} // namespace vip_testing
