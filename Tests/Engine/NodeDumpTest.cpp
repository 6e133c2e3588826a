#include <gtest/gtest.h>

#include "Engine/ActionInterval.h"
#include "Engine/LabelTTF.h"
#include "Engine/Layer.h"
#include "Engine/Menu.h"
#include "Engine/MenuItemSprite.h"
#include "Engine/NodeDump.h"
#include "Engine/Scene.h"
#include "Engine/Sprite.h"
#include "Engine/SpriteFrame.h"
#include "Engine/SpriteFrameCache.h"
#include "Tests/Support/EngineDriver.h"
#include "Tests/Support/LogCapture.h"

using namespace engine;

namespace {

struct LoginLayer : Layer {
    static LoginLayer* make() {
        auto* l = new LoginLayer();
        l->init();
        l->autorelease();
        return l;
    }
};

TEST(NodeDumpTest, PrintsTheTreeWithClassTagZPositionSizeVisibilityAndTextOrFrame) {
    testing_support::EngineDriver driver;
    testing_support::LogCapture quiet;
    SpriteFrameCache::shared()->addSpriteFrame(SpriteFrame::createWithTexture(nullptr, Rect(0, 0, 50, 30)),
                                               "button.png");
    Scene* scene = driver.runScene();
    LoginLayer* screen = LoginLayer::make();
    scene->addChild(screen, 1, 99999);
    Sprite* button = Sprite::createWithSpriteFrameName("button.png");
    button->setPosition(240, 160);
    screen->addChild(button, 2, 5);
    LabelTTF* title = LabelTTF::create("Say \"hi\"\nnow", "Times New Roman", 12);
    title->setPosition(10.5f, 1.0f / 3);
    title->setVisible(false);
    screen->addChild(title);
    Sprite* missing = Sprite::createWithSpriteFrameName("EP7.jpg");
    screen->addChild(missing, -1);
    Node* image = Node::create();
    auto* item = MenuItemSprite::create(image, nullptr);
    item->setEnabled(false);
    screen->addChild(Menu::create(item, nullptr), 3);

    EXPECT_EQ(driver.dump(),
              "Scene tag=-1 z=0 pos=(0,0) size=(480,320) visible=1\n"
              "  LoginLayer tag=99999 z=1 pos=(0,0) size=(480,320) visible=1\n"
              "    Sprite tag=-1 z=-1 pos=(0,0) size=(0,0) visible=1 frame=\"EP7.jpg\" missing\n"
              "    LabelTTF tag=-1 z=0 pos=(10.5,0.33) size=(48,28.8) visible=0 text=\"Say \\\"hi\\\"\\nnow\"\n"
              "    Sprite tag=5 z=2 pos=(240,160) size=(50,30) visible=1 frame=\"button.png\"\n"
              "    Menu tag=-1 z=3 pos=(0,0) size=(480,320) visible=1\n"
              "      MenuItemSprite tag=-1 z=0 pos=(0,0) size=(0,0) visible=1 disabled\n"
              "        Node tag=-1 z=0 pos=(0,0) size=(0,0) visible=1\n");

    button->runAction(MoveBy::create(1, Point(1, 1)));
    button->setScale(1.5f);
    EXPECT_EQ(NodeDump::line(button, NodeDump::All),
              "Sprite tag=5 z=2 pos=(240,160) size=(50,30) visible=1 frame=\"button.png\" anchor=(0.5,0.5) "
              "scale=(1.5,1.5) rotation=0 color=(255,255,255) opacity=255 actions=1");
}

TEST(NodeDumpTest, Numbers) {
    EXPECT_EQ(NodeDump::number(533.3333f), "533.33");
    EXPECT_EQ(NodeDump::number(-0.001f), "0");
    EXPECT_EQ(NodeDump::number(12.5f), "12.5");
    EXPECT_EQ(NodeDump::number(-300), "-300");
}

} // namespace
