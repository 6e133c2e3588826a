// The animation player: the summon's show with its sound at 2.4 s and its end at 3.2 s (the delegate told while the
// player is still in the scene, then the removal), the frame time from the delay, a show without sound, without a
// delegate and without any frame of its prefix, and the cover that swallows touches.
#include <gtest/gtest.h>

#include <string>

#include "Engine/Sprite.h"
#include "GameFramework/GameLayer/GameMainLayer/NoviceGuide/CoverSubLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/PetView/PetPublicConnector/PetAnimationShowView/PetAnimationShowView.h"
#include "GameFramework/GameLayer/GeneralLayer/UILayerTag.h"
#include "Tests/GameFramework/GameLayer/GameMainLayer/PetView/PetPublicConnector/PetWidgetFixture.h"
#include "Tests/GameFramework/GameLayer/GeneralLayer/ScreenFixture.h"

namespace pet_widgets {
namespace {

constexpr const char* kSound = "Sound_Android/SummonSuc.ogg";

// Counts the end calls and notes whether a layer was still held under the player's tag during the
// latest one. The pointer in screen is only compared with null and never followed; the layer
// itself is looked up by tag.
class ShowOwner : public PetAnimationShowDelegate {
public:
    void PetAnimationOver() override {
        ++overs;
        stillShown = screen != nullptr && GeneralLayerManager::getInstance()->GetUILayerByTag(kTagPetAnimationShowView);
    }
    int overs = 0;
    bool stillShown = false;
    engine::Node* screen = nullptr;
};

class PetAnimationPlayer : public PetWidgetTest {
protected:
    void SetUp() override {
        PetWidgetTest::SetUp();
        // Twenty frames, 0 to 19. With the delay of 2 that summon sets, the expected frame time is
        // 2 / 20 = 0.1, so a change to this count changes that number too.
        for (int k = 0; k < 20; ++k) addFrame("PetSummonAnimation" + std::to_string(k) + ".png", 80, 80);
    }
    // The summon's player, shown under tag 99 at z 99.
    PetAnimationShowView* summon(bool sound, bool withDelegate, const char* prefix = "PetSummonAnimation") {
        PetAnimationShowView* player = PetAnimationShowView::create();
        player->setDelay(2);
        if (sound) player->setSound(kSound, 1.8f);
        player->initView("petGreenEgg.png", engine::Point(240, 160), 1.8f, prefix, engine::Point(240, 160), 1.8f);
        if (withDelegate) player->setDelegate(&owner);
        GeneralLayerManager::getInstance()->AddLayerToCurScene(player, 99, kTagPetAnimationShowView);
        owner.screen = player;
        // Sounds made before the show are dropped, so the counts the tests read start at
        // showAnimation.
        clearSounds();
        player->showAnimation();
        return player;
    }
    static engine::Node* shown() { return screen(kTagPetAnimationShowView); }
    // A member and not a local of summon, because the player is given its address and calls it
    // seconds after summon has returned.
    ShowOwner owner;
};

TEST_F(PetAnimationPlayer, TheSummonPlaysItsSoundAndEndsOnTime) {
    PetAnimationShowView* player = summon(true, true);
    EXPECT_EQ(player->getZOrder(), 99);
    EXPECT_EQ(player->getFrameCount(), 20);
    EXPECT_NEAR(player->getFrameDelay(), 0.1f, 1e-6);
    EXPECT_TRUE(player->getPicture()->isVisible());
    EXPECT_EQ(player->getPicture()->getResourceName(), "petGreenEgg.png");
    EXPECT_EQ(player->getPicture()->getPosition(), engine::Point(240, 160));
    EXPECT_FLOAT_EQ(player->getAnimationSprite()->getScale(), 1.8f);
    // The steps add up to 2.35, 2.45, 3.15 and 3.25 s. Each event is thus bracketed within 0.1 s:
    // silence and then one sound around 2.4, still shown and then gone around 3.2.
    driver->runFor(2.35);
    EXPECT_TRUE(sounds().empty());
    driver->runFor(0.1);
    EXPECT_EQ(sounds(), std::vector<std::string>{kSound});
    driver->runFor(0.7);
    EXPECT_EQ(owner.overs, 0);
    EXPECT_EQ(shown(), player);
    driver->runFor(0.1);
    EXPECT_EQ(owner.overs, 1);
    EXPECT_TRUE(owner.stillShown) << "told before it leaves";
    EXPECT_EQ(shown(), nullptr);
    // One more second would reveal a second end call or a repeated sound.
    driver->runFor(1);
    EXPECT_EQ(owner.overs, 1);
    EXPECT_EQ(sounds().size(), 1u);
}

TEST_F(PetAnimationPlayer, WithoutSoundDelegateOrFramesTheShowStillEnds) {
    // The cases take away the sound, then the delegate, then both the sound and the frames.
    // "NoSuch" matches none of the names added in SetUp, yet the end is expected at the same time,
    // so the length of the show must not depend on the frame count.
    const struct {
        bool sound, delegate;
        const char* prefix;
    } cases[] = {{false, true, "PetSummonAnimation"}, {true, false, "PetSummonAnimation"}, {false, true, "NoSuch"}};
    for (const auto& c : cases) {
        // Without a fresh owner the count would carry over: the second case expects 0 calls and
        // would find the 1 left by the first.
        owner = ShowOwner();
        PetAnimationShowView* player = summon(c.sound, c.delegate, c.prefix);
        if (std::string(c.prefix) == "NoSuch") {
            EXPECT_EQ(player->getFrameCount(), 0);
        }
        driver->runFor(3.15);
        EXPECT_EQ(shown(), player) << c.prefix;
        driver->runFor(0.1);
        EXPECT_EQ(shown(), nullptr) << c.prefix;
        EXPECT_EQ(owner.overs, c.delegate ? 1 : 0);
        EXPECT_EQ(sounds().size(), c.sound ? 1u : 0u);
    }
}

TEST_F(PetAnimationPlayer, TheCoverSwallowsTouches) {
    screen_test::TouchProbe* below = screen_test::TouchProbe::create(-200, true);
    scene()->addChild(below);
    PetAnimationShowView* player = summon(false, true);
    driver->frame();
    CoverSubLayer* cover = player->getCover();
    EXPECT_EQ(cover->getColor(), engine::Color3B(0, 0, 0));
    EXPECT_EQ(cover->getContentSize(), engine::Size(480, 320));
    screen_test::expectTargetedHandler(cover, -1025, true);
    driver->tap(engine::Point(100, 100));
    EXPECT_EQ(below->began, 0);
    // Past the end at 3.2 s the same tap must arrive. This proves that the earlier 0 came from the
    // cover and not from a tap that misses the probe.
    driver->runFor(3.3);
    driver->tap(engine::Point(100, 100));
    EXPECT_EQ(below->began, 1);
}

} // namespace
} // namespace pet_widgets
