/*
 * Fills PopupItemView with goods of different kinds and checks the texts, colours, label positions
 * and sizes each kind gives, then how long the popup stays and how a touch closes it. The shared
 * popup is filled again and again, so a filling has to clear or hide what the one before left in
 * the labels. Expected heights are measured from the same texts instead of being written as fixed
 * numbers. Filling doesn't show the popup; setLocation() and showAlertView() do, and the dismissal
 * callback has to be set before the popup goes away.
 */
#include <gtest/gtest.h>

#include <string>

#include "GameFramework/GameClass/GeneralClass/WholeDefine.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineImages.h"
#include "GameFramework/GameClass/Modules/Storage/CEquipInfo.h"
#include "GameFramework/GameLayer/GeneralLayer/CCLabelTTFAutoResize.h"
#include "GameFramework/GameLayer/GeneralLayer/DecoratedBox.h"
#include "Tests/GameFramework/GameLayer/GeneralLayer/ItemFixture.h"

using engine::Point;
using engine::Size;
using item_test::ItemFixture;
using item_test::localized;

namespace {

// Measures a text at the width of 140 points that the expected layouts are based on, so the checks
// hold whatever height the font gives a line.
float height(const std::string& text) {
    return GetStringHeight(text, 140, 12);
}

// Counts the dismissal callbacks.
class Watcher : public engine::Object {
public:
    // Keeps the sender as well as the count, to show that the popup passes itself to the callback.
    void dismissed(engine::Object* sender) {
        ++calls;
        last = sender;
    }
    int calls = 0;
    engine::Object* last = nullptr;
};

class ItemPopup : public ItemFixture {
protected:
    // Reads the description from the store the popup is filled from, so a changed development list
    // alters the expected text and height together.
    std::string equipmentText(int id) { return LocalDataManage::GetIntance()->GetGoodsDescribe(id); }
    // Not the opposite of attributesHidden(): this one looks at the four attribute labels alone,
    // the other also wants the gem label hidden. Equipment filled by its id shows the four lines
    // without the gem line.
    bool attributesShown() const {
        for (int i = 0; i < 4; ++i)
            if (!popup()->getAttributeLabel(i)->isVisible()) return false;
        return true;
    }
    bool attributesHidden() const {
        for (int i = 0; i < 4; ++i)
            if (popup()->getAttributeLabel(i)->isVisible()) return false;
        return !popup()->getGemLabel()->isVisible();
    }
};

TEST_F(ItemPopup, StartsHiddenAtTheWindowsMiddle) {
    PopupItemView* own = PopupItemView::create();
    EXPECT_FALSE(own->isVisible());
    EXPECT_FALSE(own->isShowing());
    EXPECT_EQ(own->getPosition(), Point(240, 160));
    EXPECT_EQ(own->getAnchorPoint(), Point(0, 0));
    EXPECT_FALSE(own->isIgnoreAnchorPointForPosition());
    EXPECT_EQ(own->getContentSize(), own->getBox()->getContentSize());
    EXPECT_EQ(own->getBoxSize(), own->getBox()->getContentSize());
    // A new popup holds a dash as its name until an item is set, and its attribute captions stand
    // without values.
    EXPECT_EQ(own->getNameLabel()->getString(), "-");
    EXPECT_EQ(own->getNameLabel()->getColor(), engine::Color3B(75, 155, 255));
    EXPECT_EQ(own->getAttributeLabel(1)->getString(), localized("防御:"));
    EXPECT_EQ(own->getAttributeLabel(3)->getPosition(), Point(65, 4));
    EXPECT_NE(own, popup()) << "a screen's own popup is not the shared one";
}

TEST_F(ItemPopup, EquipmentShowsFourAttributeLinesFromTheConfiguration) {
    popup()->setItemID(6101);
    const std::string name = popup()->getNameLabel()->getString();
    EXPECT_EQ(name, "Bronze sword");
    EXPECT_EQ(popup()->getNameLabel()->getColor(), GetEquipNameColor(6101));
    const std::string d = equipmentText(6101);
    const float hd = height(d), hn = height(name);
    // The layout adds up from the bottom: 32 points, then the description, then the name. With
    // both texts 15 high, the description is placed at 47 and the name at 62, which is also the
    // content height.
    EXPECT_EQ(popup()->getContentSize(), Size(145, hd + hn + 32));
    // The box is 10 points wider than the content and taller by the height of the name label.
    EXPECT_FLOAT_EQ(popup()->getBox()->getBoxWidth(), 155);
    EXPECT_FLOAT_EQ(popup()->getBox()->getBoxHeight(), hd + hn + 32 + popup()->getNameLabel()->getContentSize().height);
    EXPECT_EQ(popup()->getNameLabel()->getPosition(), Point(4, hd + hn + 32));
    EXPECT_EQ(popup()->getEquipDescribeLabel()->getString(), d);
    EXPECT_EQ(popup()->getEquipDescribeLabel()->getPosition(), Point(4, hd + 32));
    // Equipment uses its own description label, and the one for other goods is blanked with a
    // space so that no earlier text remains.
    EXPECT_EQ(popup()->getDescribeLabel()->getString(), " ");
    const char* captions[] = {"攻击:", "防御:", "智力:", "体力:"};
    // The attack is configured as 12.7 and appears as 12, so the fraction is cut off, not rounded
    // up to 13.
    const int values[] = {12, 8, 3, 21};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(popup()->getAttributeLabel(i)->getString(),
                  std::string(localized(captions[i])) + std::to_string(values[i]));
        EXPECT_TRUE(popup()->getAttributeLabel(i)->isVisible()) << i;
    }
    EXPECT_FALSE(popup()->getGemLabel()->isVisible());
}

TEST_F(ItemPopup, ARelicDescriptionAboveFiftyPointsGrowsByTwenty) {
    struct Case {
        int id;
        const char* describe;
        float extra;
    };
    // A null description stands for the long text, which is built at run time and so can't be
    // written into the table as a literal.
    const Case cases[] = {{29005, nullptr, 20}, {29006, "Small", 0}};
    for (const Case& c : cases) {
        popup()->setItemID(c.id);
        const std::string d = c.describe ? c.describe : item_test::longText();
        const std::string name = popup()->getNameLabel()->getString();
        // A description 60 points high counts as 80, which moves the name up and makes the content
        // taller by the same 20; a short one adds nothing.
        const float hd = height(d) + c.extra, hn = height(name);
        EXPECT_EQ(popup()->getDescribeLabel()->getString(), d) << c.id;
        EXPECT_EQ(popup()->getContentSize(), Size(145, hd + hn)) << c.id;
        EXPECT_EQ(popup()->getDescribeLabel()->getPosition(), Point(2, hd)) << c.id;
        EXPECT_EQ(popup()->getNameLabel()->getPosition(), Point(2, hd + hn)) << c.id;
        EXPECT_FLOAT_EQ(popup()->getBox()->getBoxWidth(), 145) << c.id;
        EXPECT_TRUE(attributesHidden()) << c.id;
    }
    // Makes sure the long text really is above the limit; otherwise the first case would no longer
    // test the extra 20 points.
    EXPECT_GT(height(item_test::longText()), 50);
    EXPECT_EQ(popup()->getNameLabel()->getString(), "Saint's nail");
}

TEST_F(ItemPopup, AWarBeastShowsItsNameOnly) {
    // Equipment goes first so that its description, attribute lines and values are there to be
    // cleared by the war beast.
    popup()->setItemID(6101);
    popup()->setItemID(56010);
    EXPECT_EQ(popup()->getNameLabel()->getString(), "Fire spirit");
    EXPECT_EQ(popup()->getNameLabel()->getColor(), GetPetNameColor(56010));
    const float hn = height("Fire spirit");
    // The name has 5 points beneath it and 15 more in the height: a name 15 high is placed at 20
    // in a content of 35.
    EXPECT_EQ(popup()->getContentSize(), Size(145, hn + 20));
    EXPECT_EQ(popup()->getNameLabel()->getPosition(), Point(2, hn + 5));
    EXPECT_FLOAT_EQ(popup()->getBox()->getBoxWidth(), 145);
    EXPECT_FLOAT_EQ(popup()->getBox()->getBoxHeight(), hn + 20);
    EXPECT_EQ(popup()->getEquipDescribeLabel()->getString(), " ");
    EXPECT_EQ(popup()->getDescribeLabel()->getString(), " ");
    EXPECT_TRUE(attributesHidden());
}

TEST_F(ItemPopup, IdTwentyStandsForEpicEquipment) {
    popup()->setItemID(20);
    const std::string text = localized("获得一件相应等级的史诗装备.");
    const float h = height(text);
    EXPECT_EQ(popup()->getDescribeLabel()->getString(), text);
    // This id has no goods name, so the name label is emptied and the localized sentence fills the
    // description alone, with the same 5 and 15 points around it as a war beast's name.
    EXPECT_EQ(popup()->getNameLabel()->getString(), "");
    EXPECT_EQ(popup()->getContentSize(), Size(150, h + 20));
    EXPECT_EQ(popup()->getDescribeLabel()->getPosition(), Point(2, h + 5));
    EXPECT_FLOAT_EQ(popup()->getBox()->getBoxHeight(), h + 20);
    EXPECT_TRUE(attributesHidden());
}

TEST_F(ItemPopup, OtherGoodsShowTheirDescription) {
    popup()->setItemID(20001);
    const float hd = height("Opened with an iron key"), hn = height("Iron chest");
    EXPECT_EQ(popup()->getNameLabel()->getString(), "Iron chest");
    EXPECT_EQ(popup()->getDescribeLabel()->getString(), "Opened with an iron key");
    EXPECT_EQ(popup()->getDescribeLabel()->getColor(), engine::Color3B(255, 255, 255));
    // The 10 points are split into 5 below the description and 5 above the name. With texts 15
    // high, the description is at 20, the name at 35 and the content is 40 high.
    EXPECT_EQ(popup()->getContentSize(), Size(150, hd + hn + 10));
    EXPECT_EQ(popup()->getDescribeLabel()->getPosition(), Point(2, hd + 5));
    EXPECT_EQ(popup()->getNameLabel()->getPosition(), Point(2, hd + hn + 5));
    EXPECT_FLOAT_EQ(popup()->getBox()->getBoxHeight(), hd + hn + 10 + popup()->getNameLabel()->getContentSize().height);
    EXPECT_TRUE(attributesHidden());
}

TEST_F(ItemPopup, AnOwnedPieceShowsItsLevelGemsAndOwnValues) {
    CEquipInfo piece(6101, 12);
    // In a gem's properties 5015 holds the key of the attribute it raises and 5018 the amount:
    // this gem adds 30 to 5304, the next one 40 to 5305.
    LocalDataManage::GetIntance()->SetSingleKeyProperty(21011, {{5015, 5304}, {5018, 30}});
    LocalDataManage::GetIntance()->SetSingleKeyProperty(21021, {{5015, 5305}, {5018, 40}});
    ASSERT_TRUE(piece.AddGem(0, 21011));
    ASSERT_TRUE(piece.AddGem(2, 21021));
    // Slot 1 stays empty on purpose: the gem line has to count the filled slots, 2, and not the
    // highest slot in use.
    popup()->setItemID(6101, &piece);
    EXPECT_EQ(popup()->getNameLabel()->getString(), "Bronze swordLv12");
    const std::string gems = localized("已镶嵌宝石: %d/4");
    // Puts the count in place of the format mark by hand, so the check follows the localized
    // sentence whatever stands around the number.
    const std::string gemText = gems.substr(0, gems.find("%d")) + "2" + gems.substr(gems.find("%d") + 2);
    EXPECT_EQ(popup()->getGemLabel()->getString(), gemText);
    const std::string d = equipmentText(6101);
    const float hd = height(d), hn = height("Bronze swordLv12"), hg = height(gemText);
    // The gem line goes between the attributes and the description. With each text 15 high, the
    // gem line is at 45, the description at 60, the name at 75 and the content is 85 high.
    EXPECT_EQ(popup()->getContentSize(), Size(150, hd + hg + hn + 40));
    EXPECT_FLOAT_EQ(popup()->getBox()->getBoxWidth(), 150);
    EXPECT_EQ(popup()->getNameLabel()->getPosition(), Point(4, hd + hg + hn + 30));
    EXPECT_EQ(popup()->getEquipDescribeLabel()->getPosition(), Point(4, hd + hg + 30));
    EXPECT_EQ(popup()->getGemLabel()->getPosition(), Point(4, hg + 30));
    EXPECT_TRUE(attributesShown());
    EXPECT_TRUE(popup()->getGemLabel()->isVisible());
    // The gem is added to the unrounded value and the sum is cut off: 12.7 + 30 = 42.7 appears as
    // 42. The defence becomes 8 + 40 = 48, and the health without a gem stays at 21.
    EXPECT_EQ(popup()->getAttributeLabel(0)->getString(), std::string(localized("攻击:")) + "42") << "12 + 30";
    EXPECT_EQ(popup()->getAttributeLabel(1)->getString(), std::string(localized("防御:")) + "48");
    EXPECT_EQ(popup()->getAttributeLabel(3)->getString(), std::string(localized("体力:")) + "21");
}

TEST_F(ItemPopup, AnOwnedIdUpToSixThousandHasNoAttributes) {
    // The highest id without attributes. Even an owned piece then uses the plain description label
    // and a layout without the 32 points, and its name is just the level.
    CEquipInfo ring(6000, 3);
    popup()->setItemID(6000, &ring);
    const std::string name = popup()->getNameLabel()->getString();
    EXPECT_EQ(name, "Lv3") << "ids up to 6000 have no equipment name";
    const std::string d = equipmentText(6000);
    const float hd = height(d), hn = height(name);
    EXPECT_EQ(popup()->getContentSize(), Size(145, hd + hn));
    EXPECT_EQ(popup()->getDescribeLabel()->getPosition(), Point(2, hd));
    EXPECT_TRUE(attributesHidden());

    popup()->setItemID(20001, nullptr);
    EXPECT_EQ(popup()->getNameLabel()->getString(), "Iron chest") << "no instance: filled by the id";
}

TEST_F(ItemPopup, APlainTextOnly) {
    popup()->setItemID(6101);
    // Set after equipment, a plain text has to clear the name and hide the attribute lines. It
    // goes into the equipment description label, with 16 points below it and 16 above.
    popup()->setDescribe("Hello there");
    const float h = height("Hello there");
    EXPECT_EQ(popup()->getEquipDescribeLabel()->getString(), "Hello there");
    EXPECT_EQ(popup()->getEquipDescribeLabel()->getPosition(), Point(4, h + 16));
    EXPECT_EQ(popup()->getContentSize(), Size(145, h + 32));
    EXPECT_FLOAT_EQ(popup()->getBox()->getBoxWidth(), 155);
    EXPECT_EQ(popup()->getNameLabel()->getString(), "");
    EXPECT_EQ(popup()->getDescribeLabel()->getString(), "");
    EXPECT_TRUE(attributesHidden());
}

TEST_F(ItemPopup, ASecondShowingKeepsItFourSecondsMore) {
    scene->addChild(popup());
    Watcher watcher;
    popup()->setObjAndHandle(&watcher, engine::callfuncOSelector(&Watcher::dismissed));
    popup()->setItemID(6101);
    // Placing the popup also shows it and starts its 4 seconds, without a call to showAlertView().
    popup()->setLocation(Point(10, 20));
    EXPECT_EQ(popup()->getPosition(), Point(10, 20));
    EXPECT_TRUE(popup()->isShowing());
    driver.runFor(3, 0.1);
    popup()->setItemID(20001);
    popup()->showAlertView();
    // The clock is now 6.9 seconds past the first showing but 3.9 past the second, so the popup is
    // still there only if the second one restarted the countdown. The next 0.2 seconds pass the
    // limit.
    driver.runFor(3.9, 0.1);
    EXPECT_TRUE(popup()->isVisible());
    EXPECT_EQ(watcher.calls, 0);
    driver.runFor(0.2, 0.1);
    EXPECT_FALSE(popup()->isVisible());
    EXPECT_EQ(watcher.calls, 1);
    EXPECT_EQ(watcher.last, popup());
    // The watcher isn't registered again, and this showing ends without a second call: a callback
    // serves one dismissal and has to be set anew for another.
    popup()->showAlertView();
    driver.runFor(4.1, 0.1);
    EXPECT_EQ(watcher.calls, 1) << "the callback fires once";
}

TEST_F(ItemPopup, ATouchOnTheBoxClosesItAndOthersReachTheScreen) {
    screen_test::TouchProbe* below = screen_test::TouchProbe::create(0, true);
    scene->addChild(below);
    scene->addChild(popup());
    Watcher watcher;
    popup()->setObjAndHandle(&watcher, engine::callfuncOSelector(&Watcher::dismissed));
    popup()->setItemID(20001);
    popup()->setLocation(Point(100, 100));
    // Far outside the box, so the probe gets the touch and the popup stays open; it doesn't block
    // the screen around it.
    driver.tap(Point(300, 300));
    EXPECT_EQ(below->began, 1);
    EXPECT_TRUE(popup()->isShowing());
    // The popup's corner is at (100,100), so this point is 10 points inside the box. Closing by
    // touch runs the callback just as running out of time does.
    driver.tap(Point(110, 110));
    EXPECT_EQ(below->began, 1) << "claimed and swallowed";
    EXPECT_FALSE(popup()->isShowing());
    EXPECT_EQ(watcher.calls, 1);
    driver.tap(Point(110, 110));
    EXPECT_EQ(below->began, 2) << "hidden: nothing is claimed";
}

} // namespace
