// The set-up tab: its rows and buttons, the sliders held within what is at home and the march's troop limit and
// working only where the troop view shows them, the type buttons with their marker, bubble and the targets they keep
// or clear, and the send button's checks in their order, each ending the press, up to the request, and the answer:
// only an accepted march spends.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "Engine/Director.h"
#include "Engine/LabelBMFont.h"
#include "Engine/NodeDump.h"
#include "Engine/ScrollView.h"
#include "Engine/Sprite.h"
#include "GameFramework/GameClass/Modules/Military/BattleInfo.h"
#include "GameFramework/GameClass/Modules/Military/CBattleDataManage.h"
#include "GameFramework/GameLayer/GameMainLayer/ShopLayer/UseItemLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuItemButton.h"
#include "GameFramework/GameLayer/GeneralLayer/CCSlider.h"
#include "GameFramework/GameLayer/GeneralLayer/CustomIndicator.h"
#include "GameFramework/GameLayer/GeneralLayer/GeneralLayerManager.h"
#include "GameFramework/GameLayer/GeneralLayer/PopupMessageView.h"
#include "Tests/GameFramework/GameLayer/GameMainLayer/ExpeditionLayer/ExpeditionFixture.h"
#include "Tests/Support/CutOffPoints.h"
#include "Tests/Support/EngineDriver.h"
#include "Tests/Support/TestWait.h"

namespace {

using expedition_testing::ExpeditionSession;

const engine::Color3B kRed(255, 0, 0);
const engine::Color3B kCaption(204, 205, 153);
const engine::Color3B kCount(230, 230, 180);

std::string titleOf(CCMenuItemButton* button) {
    auto* label = button ? dynamic_cast<engine::LabelTTF*>(button->getTitle()) : nullptr;
    return label ? label->getString() : "";
}

class SetUpTab : public ExpeditionSession {
protected:
    void open() {
        window = openWindow();
        CustomIndicator::sharedInstance()->StopRunning();
        tab = window->getOptionLayer();
    }
    void plus(int i, int times = 1) {
        for (int n = 0; n < times; ++n)
            tab->plusButtonCallBack(tab->getPlusButton(i));
    }
    void minus(int i) { tab->minusButtonCallBack(tab->getMinusButton(i)); }
    std::string count(int i) { return tab->getCountLabel(i)->getString(); }
    void foe(int id) {
        profile(id, "Foe");
        window->setEnemyInfo(id, 300);
    }
    void monster() {
        window->setCurrentArmyID(14001);
        window->setArmyInfo();
    }
    std::vector<std::string> callbackLines() {
        std::vector<std::string> out;
        for (const auto& line : log->lines())
            if (line.text.rfind("exp callback", 0) == 0) out.push_back(line.text);
        return out;
    }

    ExpeditionLayer* window = nullptr;
    ExpOptionLayer* tab = nullptr;
};

TEST_F(SetUpTab, RowsButtonsAndLabelsStandInTheirPlaces) {
    lord->SetPlayerProperty(OperateType_Set, 5212, 5000);
    open();
    const char* owned[] = {"拥有步兵:500", "拥有弓兵:300", "拥有骑兵:0", "拥有车兵:0", "拥有器兵:0"};
    for (int i = 0; i < 5; ++i) {
        const float y = 225 - 50 * i;
        EXPECT_EQ(tab->getMinusButton(i)->getPosition(), engine::Point(45, y + 1)) << i;
        EXPECT_EQ(tab->getPlusButton(i)->getPosition(), engine::Point(304, y + 1)) << i;
        EXPECT_EQ(tab->getSlider(i)->getPosition(), engine::Point(173, y)) << i;
        EXPECT_EQ(tab->getSlider(i)->getParent()->getContentSize(), engine::Size(438, 250));
        EXPECT_EQ(tab->getOwnedLabel(i)->getString(), owned[i]);
        EXPECT_EQ(tab->getCountLabel(i)->getPosition(), engine::Point(210, y - 12));
    }
    EXPECT_EQ(count(0), "0/500");
    EXPECT_EQ(tab->getSlider(0)->getMaximum(), 500);
    const std::string dump = engine::NodeDump::dump(tab);
    for (const char* frame : {"Battle_army_0.png", "Battle_army_4.png", "exp_d1.png", "exp_p1.png", "exp_sword.png"})
        EXPECT_NE(dump.find(frame), std::string::npos) << frame;
    EXPECT_EQ(tab->getScrollView()->getContentOffset(), engine::Point(0, -110));
    const char* types[] = {"掠夺", "摧毁", "支援"};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(tab->getTypeButton(i)->getTitleString(), types[i]);
        EXPECT_EQ(tab->getTypeButton(i)->getPosition(), engine::Point(125 + 63 * i, 201));
        EXPECT_EQ(tab->getTypeButton(i)->isSelected(), i == 0);
    }
    EXPECT_EQ(titleOf(tab->getTargetButton()), "目标");
    EXPECT_EQ(tab->getTargetButton()->getPosition(), engine::Point(330, 201));
    EXPECT_EQ(titleOf(tab->getSendButton()), "出征");
    EXPECT_EQ(tab->getSendButton()->getPosition(), engine::Point(416, 201));
    EXPECT_EQ(tab->getLimitLabel()->getString(), "最大派兵:5000") << "5212 and no war beast";
    EXPECT_EQ(tab->getCostLabel()->getString(), "行动力消耗:1");
    EXPECT_EQ(tab->getMarchLabel()->getString(), "军队上限:0/3");
}

TEST_F(SetUpTab, TheTroopLimitHoldsTheSlidersTogether) {
    lord->SetPlayerProperty(OperateType_Set, 5212, 100);
    open();
    plus(0, 10);
    EXPECT_EQ(tab->getTroopCounts()[0], 100);
    EXPECT_EQ(tab->getLimitLabel()->getColor(), kRed);
    plus(0);
    EXPECT_EQ(tab->getTroopCounts()[0], 100) << "an eleventh press keeps the limit";
    tab->getSlider(1)->setValue(50);
    tab->sliderTouchedCallBack(tab->getSlider(1));
    EXPECT_EQ(tab->getSlider(1)->getValue(), 0) << "nothing of the limit is left for the archers";
    EXPECT_EQ(tab->getTroopCounts()[1], 0);
    minus(0);
    EXPECT_EQ(tab->getTroopCounts()[0], 90);
    EXPECT_EQ(tab->getLimitLabel()->getColor(), kCaption);
}

TEST_F(SetUpTab, ACountLabelTurnsRedAtWhatIsAtHome) {
    troopsAt({25, 0, 0, 0, 0});
    open();
    plus(0, 3);
    EXPECT_EQ(count(0), "25/25");
    EXPECT_EQ(tab->getCountLabel(0)->getColor(), kRed);
    minus(0);
    EXPECT_EQ(count(0), "15/25");
    EXPECT_EQ(tab->getCountLabel(0)->getColor(), kCount);
    EXPECT_EQ(tab->getTroopCounts()[0], 15);

    plus(1);
    EXPECT_EQ(count(1), "0/0") << "no archers at home";
    EXPECT_EQ(tab->getCountLabel(1)->getColor(), kRed);
    EXPECT_EQ(sounds(), std::vector<std::string>(5, "Sound_Android/click.ogg"));
}

TEST_F(SetUpTab, TypeChangesKeepOrClearTheTarget) {
    open();
    const struct {
        const char* what;
        bool monsterTarget;
        int from, to;
        bool kept;
    } cases[] = {
        {"plunder to destroy keeps a foe", false, 0, 1, true}, {"destroy to plunder keeps a foe", false, 1, 0, true},
        {"into support clears a foe", false, 0, 2, false},     {"out of support clears a member", false, 2, 0, false},
        {"any change clears a monster", true, 0, 1, false},
    };
    for (const auto& c : cases) {
        tab->radioButtonCallBackFirstTime(tab->getTypeButton(c.from));
        if (c.monsterTarget)
            monster();
        else if (c.from == 2)
            window->setHelpPlayerID(77, 300);
        else
            foe(77);
        ASSERT_NE(text(tab->getTargetLabel()), " ") << c.what;
        tab->radioButtonCallBack(tab->getTypeButton(c.to));
        EXPECT_EQ(window->getExpeditionType(), c.to) << c.what;
        EXPECT_EQ(text(tab->getTargetLabel()) != " ", c.kept) << c.what;
        window->setCurrentArmyID(0);
    }
}

TEST_F(SetUpTab, TheMarkerAndTheBubbleFollowTheChosenType) {
    open();
    tab->radioButtonCallBack(tab->getTypeButton(1));
    SelectedButton* destroy = tab->getTypeButton(1);
    EXPECT_EQ(tab->getTypeMarker()->getPosition(),
              engine::Point(destroy->boundingBox().getMaxX() - 39, destroy->getPositionY()));
    PopupMessageView* bubble = PopupMessageView::GetsharedInstance();
    EXPECT_EQ(bubble->getParent(), window);
    EXPECT_EQ(bubble->getZOrder(), 4);
    EXPECT_NE(engine::NodeDump::dump(bubble).find("Destroy text"), std::string::npos);
    EXPECT_FALSE(tab->getTypeButton(0)->isSelected());
    EXPECT_TRUE(destroy->isSelected());
}

class TwoTypeTexts : public SetUpTab {
protected:
    void SetUp() override {
        SetUpTab::SetUp();
        writeTypeTexts(2);
        LocalDataManage::GetIntance()->InitLocalDictionary();
    }
};

TEST_F(TwoTypeTexts, TheSupportButtonShowsNoBubbleWithoutItsText) {
    open();
    PopupMessageView* bubble = PopupMessageView::GetsharedInstance();
    if (bubble->getParent()) bubble->removeFromParentAndCleanup(false);
    tab->radioButtonCallBack(tab->getTypeButton(2));
    EXPECT_EQ(bubble->getParent(), nullptr);
    EXPECT_EQ(window->getExpeditionType(), 2);
}

// The part of the troop view that lies on the screen, in GL points (no size when none does).
engine::Rect visiblePart(engine::ScrollView* view) {
    const engine::Rect rect = view->getViewRect();
    const engine::Size screen = engine::Director::shared()->getWinSize();
    const float left = std::max(rect.getMinX(), 0.0f), right = std::min(rect.getMaxX(), screen.width);
    const float bottom = std::max(rect.getMinY(), 0.0f), top = std::min(rect.getMaxY(), screen.height);
    return engine::Rect(left, bottom, std::max(0.0f, right - left), std::max(0.0f, top - bottom));
}

TEST_F(SetUpTab, EveryRowDraggedOntoTheScreenTakesItsPlusAndMinus) {
    troopsAt({500, 300, 200, 100, 50});
    open();
    // The top bar shows the lord level the fixture set, with its popup, at the next game second.
    nextGameSecond();
    if (engine::Node* popup = screen(kTagLevelUpView)) GeneralLayerManager::getInstance()->closeLayer(popup, true);
    engine::ScrollView* view = tab->getScrollView();
    for (int row = 0; row < 5; ++row) {
        SCOPED_TRACE("row " + std::to_string(row));
        const engine::Rect shown = visiblePart(view);
        ASSERT_GT(shown.size.height, 0) << "no part of the troop view lies on the screen";
        // A finger on the owned-troops text (no control there) drags the row's buttons to the middle of what shows.
        const engine::Point from(view->getViewRect().getMinX() + 380, shown.getMidY());
        const float dy = shown.getMidY() - centreOf(tab->getPlusButton(row)).y;
        driver->touchDown(from);
        for (int step = 1; step <= 10; ++step) {
            driver->frame();
            driver->touchMove(engine::Point(from.x, from.y + dy * static_cast<float>(step) / 10));
        }
        driver->runFor(0.3); // held still: no glide
        driver->touchUp(engine::Point(from.x, from.y + dy));
        ASSERT_TRUE(waitUntil([view] { return !view->isMoving(); }, [this] { driver->frame(); }));

        for (CCMenuItemButton* button : {tab->getPlusButton(row), tab->getMinusButton(row)})
            EXPECT_TRUE(shown.containsPoint(centreOf(button)))
                << "a drag cannot bring the button onto the screen; it rests at y " << centreOf(button).y;
        const std::vector<int> before = tab->getTroopCounts();
        tap(tab->getPlusButton(row));
        std::vector<int> expected = before;
        expected[static_cast<std::size_t>(row)] = 10;
        EXPECT_EQ(tab->getTroopCounts(), expected) << "plus adds ten to its own row alone";
        tap(tab->getMinusButton(row));
        EXPECT_EQ(tab->getTroopCounts(), before) << "minus takes them back";
    }
}

// The five rows are more than the troop view shows. At each place of the view (as it opens, in the middle, at the
// end, at the top again), a finger that goes down on a slider's thumb where the view cuts it off (on the type
// buttons, the caption above the rows, the window's edge) and slides puts no troop of that row into the march; one
// on a shown part of a thumb does, and as the view comes back to the top the first row's thumb works again.
TEST_F(SetUpTab, ASliderTheTroopViewCutsOffTakesNoTroopsWhereItIsHidden) {
    lord->SetPlayerProperty(OperateType_Set, 5212, 5000);
    troopsAt({500, 300, 200, 100, 50});
    open();
    nextGameSecond();
    if (engine::Node* popup = screen(kTagLevelUpView)) GeneralLayerManager::getInstance()->closeLayer(popup, true);
    engine::ScrollView* view = tab->getScrollView();
    std::vector<engine::Node*> thumbs;
    for (int i = 0; i < 5; ++i)
        thumbs.push_back(tab->getSlider(i)->getButton());
    // How many slides put troops of each row into the march: a slide goes 30 points right, then back past where it
    // began, so every thumb stays at its left end, as the window opened.
    std::vector<int> chosen(5, 0);
    const auto note = [&] {
        for (std::size_t row = 0; row < chosen.size(); ++row)
            chosen[row] += tab->getTroopCounts()[row] > 0;
    };
    int cutOff = 0;
    const engine::Point opened = view->getContentOffset();
    for (const testing_support::ListPlace& place : testing_support::listPlaces(view)) {
        view->setContentOffset(place.offset);
        const std::vector<testing_support::PartTouch> touches = testing_support::touchEachPart(
            thumbs, [] {},
            [&](const engine::Point& at) {
                driver->touchDown(at);
                driver->touchMove(engine::Point(at.x + 15, at.y));
                driver->touchMove(engine::Point(at.x + 30, at.y));
                note();
                driver->touchMove(engine::Point(at.x - 40, at.y));
                driver->touchUp(engine::Point(at.x - 40, at.y));
            },
            [&](std::size_t row) { return chosen[row]; });
        EXPECT_EQ(tab->getTroopCounts(), std::vector<int>(5, 0)) << place.name;
        testing_support::expectOnlyShownPartsAct(touches, place.name);
        bool firstShown = false;
        for (const testing_support::PartTouch& t : touches) {
            cutOff += t.cutOff;
            firstShown = firstShown || (t.control == 0 && !t.cutOff);
        }
        if (place.offset == opened) {
            EXPECT_TRUE(firstShown) << place.name << ": the first row shows";
        }
    }
    // In the middle the first row above the view; at the end the first two, the second under the chosen type
    // button; as it opens the rows below the view lie off the screen.
    EXPECT_EQ(cutOff, 3) << "the rows above the view were touched where it cuts them off";
}

TEST_F(SetUpTab, TheSendButtonChecksInOrderAndStopsAtTheFirstRefusal) {
    open();
    // No target.
    tab->expeditionCallBack(tab->getSendButton());
    EXPECT_EQ(alertText(), "请选择出征目标.");
    EXPECT_EQ(sounds(), (std::vector<std::string>{"Sound_Android/click.ogg", "Sound_Android/sword.ogg"}));
    EXPECT_EQ(callbackLines(), (std::vector<std::string>{"exp callback 1", "exp callback 2", "exp callback 3"}));
    closeAlert();

    // No action points: Cancel only closes, OK offers the items.
    monster();
    lord->SetPlayerProperty(OperateType_Set, 5309, 0);
    log->clear();
    tab->expeditionCallBack(tab->getSendButton());
    EXPECT_EQ(alertText(), "行动力不足,是否购买道具?");
    EXPECT_EQ(alertType(), 0);
    EXPECT_EQ(callbackLines().back(), "exp callback 4");
    pressAlertCancel();
    EXPECT_EQ(screen(kTagUseItemLayer), nullptr);
    tab->expeditionCallBack(tab->getSendButton());
    pressAlertOK();
    auto* items = dynamic_cast<UseItemLayer*>(screen(kTagUseItemLayer));
    ASSERT_NE(items, nullptr);
    EXPECT_EQ(items->getZOrder(), 99);
    EXPECT_EQ(items->getMenuTouchPriorty(), -138);
    EXPECT_EQ(items->getItemIds(), (std::vector<int>{20102, 20103}));
    EXPECT_TRUE(items->isUseShown());
    GeneralLayerManager::getInstance()->closeLayer(items, true);

    // The march limit before the troops.
    lord->SetPlayerProperty(OperateType_Set, 5309, 5);
    for (int i = 0; i < 3; ++i)
        hub->GetBattleDataManagePointer()->AddNewBattleFromDB(
            new BattleInfo(AttackMonster, 14001 + i, 600, nullptr, BattleStateGoing));
    window->expeditionSuccess();
    log->clear();
    tab->expeditionCallBack(tab->getSendButton());
    EXPECT_EQ(alertText(), "已达到最大出兵数");
    EXPECT_EQ(callbackLines().back(), "exp callback 5");
    closeAlert();

    // No troops.
    hub->GetBattleDataManagePointer()->ClearBattleList();
    window->expeditionSuccess();
    log->clear();
    tab->expeditionCallBack(tab->getSendButton());
    EXPECT_EQ(alertText(), "请配兵");
    EXPECT_EQ(callbackLines().back(), "exp callback 6");
    closeAlert();
    EXPECT_TRUE(testing_support::sentCommands().empty()) << "no refusal sends";

    // Everything in order.
    plus(0);
    log->clear();
    tab->expeditionCallBack(tab->getSendButton());
    EXPECT_EQ(callbackLines().back(), "exp callback 7");
    EXPECT_EQ(names(testing_support::sentCommands()), std::vector<std::string>{"4110/13"});
}

// The server's answer to a march sent from the tab, on each road a march takes: a refusal sends nothing out and
// keeps the action points and the troops at home; the accepted march sets out with the chosen troops and spends
// one action point.
TEST_F(SetUpTab, OnlyAnAcceptedMarchSpendsAnActionPointAndItsTroops) {
    open();
    CBattleDataManage* battles = hub->GetBattleDataManagePointer();
    const auto dated = [](std::function<void(CommandMessage&)> fields) {
        return [fields](CommandMessage& m) {
            m.WriteByte(1);
            fields(m);
            m.WriteString("2014-03-05 10:00:00");
        };
    };
    const struct {
        const char* road;
        std::function<void()> choose;
        const char* request;
        unsigned short answer;
        testing_support::BodyWriter refused, accepted;
        const char* refusal;
    } roads[] = {
        {"on a monster", [&] { monster(); }, "4110/13", 14,
         [](CommandMessage& m) {
             m.WriteByte(0);
             m.WriteByte(1);
         },
         dated([](CommandMessage& m) {
             m.WriteInt(14001);
             m.WriteByte(0);
         }),
         "出征失败!"},
        {"in support of a member",
         [&] {
             tap(tab->getTypeButton(2));
             window->setHelpPlayerID(77, 800);
         },
         "4110/26", 27, [](CommandMessage& m) { m.WriteByte(0); }, dated([](CommandMessage& m) {
             m.WriteInt(77);
             m.WriteInt(800);
         }),
         "派遣支援部队失败!"},
    };
    for (const auto& road : roads) {
        SCOPED_TRACE(road.road);
        lord->SetPlayerProperty(OperateType_Set, 5309, 5);
        troopsAt({500, 300, 0, 0, 0});
        battles->ClearBattleList();
        window->expeditionSuccess();
        road.choose();
        tap(tab->getPlusButton(0));
        ASSERT_EQ(tab->getTroopCounts()[0], 10) << "one step";
        for (const bool accepted : {false, true}) {
            SCOPED_TRACE(accepted ? "accepted" : "refused");
            forget();
            tap(tab->getSendButton());
            ASSERT_EQ(names(testing_support::sentCommands()), std::vector<std::string>{road.request});
            answer(road.answer, accepted ? road.accepted : road.refused);
            if (!accepted) {
                EXPECT_EQ(alertText(), road.refusal);
            }
            EXPECT_EQ(lord->GetPlayerProperty(5309), accepted ? 4 : 5);
            EXPECT_EQ(troops->GetArmsCountByClass(5102, ArmsType_Home), accepted ? 490 : 500);
            EXPECT_EQ(battles->GetBattleCount(), accepted ? 1 : 0);
            closeAlert();
            settle();
            if (!accepted) {
                ASSERT_EQ(tab->getTroopCounts()[0], 10) << "the refused march keeps its troops chosen";
            }
        }
    }
}

} // namespace
