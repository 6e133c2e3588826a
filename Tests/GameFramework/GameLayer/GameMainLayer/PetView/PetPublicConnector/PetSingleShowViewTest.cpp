// The beast show panel: the rows, unit and parts each style lays out, the stars and the name, the start frame and
// the order and timing of the beast's animation, the talent icon and tooltip (a description that does not take one
// floating number is shown as it stands), the share to the chat with its item and text (a lord's name cannot add
// fields), the item popup when the share item is missing, the beast button, and a record the manager replaced.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "Engine/Array.h"
#include "Framework/NetworkFramework/SocketConn/CommandMessage.h"
#include "GameFramework/GameClass/Modules/Friend/ChatData.h"
#include "GameFramework/GameClass/Modules/Lord/CLordDataManage.h"
#include "GameFramework/GameClass/Modules/Storage/CStorageDataManage.h"
#include "GameFramework/GameLayer/GameMainLayer/PetView/PetPublicConnector/PetSingleShowView/PetSingleShowView.h"
#include "GameFramework/GameLayer/GameMainLayer/ShopLayer/UseItemLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuItemButton.h"
#include "GameFramework/GameLayer/GeneralLayer/UILayerTag.h"
#include "Tests/GameFramework/GameLayer/GameMainLayer/PetView/PetPublicConnector/PetWidgetFixture.h"
#include "Tests/Support/GameSession.h"
#include "Tests/Support/ShellRecorder.h"
#include "Tests/Support/StandardTouchCount.h"

namespace pet_widgets {
namespace {

using testing_support::bodyOf;
using testing_support::sentCommands;

// Tests put show panels of various styles into the running scene, give them a beast record and
// read back the layout, frames, texts and commands that follow. The style is set before the
// record, and setPetDate then fills the panel for that beast. Button handlers are called directly
// or reached by taps; they look the beast up in the manager by its key, so a record may change
// between two presses. Sent commands, sounds and the message popup are shared between panels,
// which is why recorders are cleared just before the step being measured.
class ShowOwner : public PetSingleShowDelegate {
public:
    void selectedShowPetData(const ObjectID& key) override { tapped.push_back(key); }
    std::vector<ObjectID> tapped;
};

class PetShowPanel : public PetWidgetTest {
protected:
    // The rectangle's origin is the panel's centre, not its corner: with the default 120 by 80 the
    // lower left corner lies at (240 - 60, 160 - 40) = (180, 120).
    PetSingleShowView* panel(int style, float width = 120, float height = 80) {
        PetSingleShowView* made = PetSingleShowView::createWithRect(engine::Rect(240, 160, width, height));
        made->setStyle(style);
        made->setDelegate(&owner);
        scene()->addChild(made, 2); // above the city main screen (z 1), as the windows that hold it are
        return made;
    }
    // A star counts as filled by the image it shows, so the result covers what is drawn and not
    // what the record says.
    int filledStars(PetSingleShowView* shown) const {
        int filled = 0;
        for (int i = 0; i < 5; ++i) filled += shown->getStar(i)->getResourceName() == "full_star36.png" ? 1 : 0;
        return filled;
    }
    ShowOwner owner;
};

TEST_F(PetShowPanel, TheStyleChoosesRowsAndParts) {
    CPetData* wolf = hold(ObjectID(49001, 1), 12, 3);
    PetSingleShowView* baseOnly = panel(0x1010);
    baseOnly->setPetDate(wolf);
    EXPECT_EQ(baseOnly->getRowCount(), 6);
    // The row unit is the height divided by the rows: 80 / 6, about 13.33. The base then sits
    // three units up, at 40.
    EXPECT_NEAR(baseOnly->getRowUnit(), 80.0f / 6, 1e-4);
    EXPECT_FALSE(baseOnly->getNameLabel()->isVisible());
    EXPECT_FALSE(baseOnly->getStar(0)->isVisible());
    EXPECT_NEAR(baseOnly->getBase()->getPosition().y, 3 * 80.0f / 6, 1e-3);

    PetSingleShowView* full = panel(0x10011);
    full->setPetDate(wolf);
    // This style also shows the name and the stars, and has two more rows than the one before. The
    // unit shrinks to 80 / 8 = 10.
    EXPECT_EQ(full->getRowCount(), 8);
    EXPECT_NEAR(full->getRowUnit(), 10, 1e-5);
    EXPECT_FLOAT_EQ(full->getNameLabel()->getFontSize(), 8.5f);
    EXPECT_EQ(full->getNameLabel()->getPosition(), engine::Point(20, 80));
    for (int i = 0; i < 5; ++i) {
        engine::Sprite* star = full->getStar(i);
        EXPECT_TRUE(star->isVisible());
        // The star image is 36 wide, so scale times 36 is the drawn size, 8.
        EXPECT_NEAR(star->getScale() * 36, 8, 1e-4);
        EXPECT_NEAR(star->getPosition().y, 8, 1e-4);
        // The five stars are centred on the middle of the 120 wide panel: star 0 at 44, star 2 at
        // 60, star 4 at 76.
        EXPECT_NEAR(star->getPosition().x, 60 - 16 + 8 * i, 1e-4);
    }
    engine::Sprite* base = full->getBase();
    EXPECT_TRUE(base->isVisible());
    EXPECT_NEAR(base->getScaleX() * 90, 90, 1e-3);
    EXPECT_NEAR(base->getScaleY() * 30, 30, 1e-3);
    EXPECT_NEAR(base->getPosition().y, 38, 1e-4);
    EXPECT_TRUE(full->getTalentIcon()->isVisible());
    EXPECT_FALSE(full->getShareButton()->isVisible());
    EXPECT_FALSE(full->getBeastButton()->isVisible());

    // Cleared so that the warning can only come from the narrow panel.
    log->clear();
    // A height of 60 over six rows gives the unit 10 again, and the base stays 90 wide although
    // the panel has only 60. The panel logs the lack of room but does not shrink the base.
    PetSingleShowView* narrow = panel(0x1010, 60, 60);
    narrow->setPetDate(wolf);
    EXPECT_TRUE(log->contains("宽度不足以放下魔法阵"));
    EXPECT_NEAR(narrow->getBase()->getScaleX() * 90, 90, 1e-3);
}

TEST_F(PetShowPanel, StarsAndName) {
    CPetData* three = hold(ObjectID(49001, 1), 12, 3);
    CPetData* five = hold(ObjectID(49001, 2), 7, 5);
    // The styles differ in one digit each. 0x100000 shows one star more than the beast has, so 3
    // becomes 4 while 5 stays at the limit of five. 0x100 leaves the level out of the name.
    const struct {
        CPetData* pet;
        int style;
        int filled;
        const char* name;
    } cases[] = {
        {three, 0x110011, 4, "Wolf Lv.12"},
        {three, 0x10011, 3, "Wolf Lv.12"},
        {five, 0x110011, 5, "Wolf Lv.7"},
        {five, 0x10111, 5, "Wolf"},
    };
    for (const auto& c : cases) {
        PetSingleShowView* shown = panel(c.style);
        shown->setPetDate(c.pet);
        // The style is printed in hexadecimal, as the table writes it.
        EXPECT_EQ(filledStars(shown), c.filled) << std::hex << c.style;
        EXPECT_EQ(shown->getNameLabel()->getString(), c.name);
        EXPECT_EQ(shown->getNameLabel()->getColor(), GetPetNameColor(49001));
    }
}

TEST_F(PetShowPanel, TheAnimationStartsAtARandomFrameAndLoops) {
    CPetData* wolf = hold(ObjectID(49001, 1));
    CPetData* owl = hold(ObjectID(49007, 1));
    PetSingleShowView* shown = panel(0x10);
    int seedOfFour = -1;
    // The start frame is drawn from the srand48 generator, so a seed fixes it. The loop checks the
    // range over many seeds, 0 to 6 for the owl and 0 to 8 for the wolf, and keeps the first seed
    // that starts the wolf at 4.
    for (int seed = 1; seed < 200; ++seed) {
        srand48(seed);
        shown->setPetDate(owl);
        EXPECT_GE(shown->getAnimationStart(), 0);
        EXPECT_LE(shown->getAnimationStart(), 6);
        srand48(seed);
        shown->setPetDate(wolf);
        EXPECT_GE(shown->getAnimationStart(), 0);
        EXPECT_LE(shown->getAnimationStart(), 8);
        if (shown->getAnimationStart() == 4 && seedOfFour < 0) seedOfFour = seed;
    }
    // Without such a seed the frame order below would have no known start.
    ASSERT_GE(seedOfFour, 0);
    // Seeding again right before setPetDate repeats the start at 4; a draw in between would change
    // it.
    srand48(seedOfFour);
    shown->setPetDate(wolf);
    std::vector<std::string> expected;
    // The wolf has twelve frames. From 4 they run up to 11 and wrap round to 0, so each frame
    // appears once in a loop.
    for (int k : {4, 5, 6, 7, 8, 9, 10, 11, 0, 1, 2, 3}) expected.push_back("PetAnimation_49001_" + std::to_string(k) + ".png");
    EXPECT_EQ(shown->getAnimationFrames(), expected);
    engine::Sprite* sprite = shown->getAnimationSprite();
    EXPECT_EQ(sprite->getResourceName(), "PetAnimation_49001_4.png");
    // Each frame shows 0.2777778 × 0.5555556 s (about 0.154 s).
    driver->runFor(0.1);
    EXPECT_EQ(sprite->displayFrame(), engine::SpriteFrameCache::shared()->spriteFrameByName("PetAnimation_49001_4.png"));
    // The total is now 0.2 s, past the first change at about 0.154 and before the second at about
    // 0.309, so the second frame shows.
    driver->runFor(0.1);
    EXPECT_EQ(sprite->displayFrame(), engine::SpriteFrameCache::shared()->spriteFrameByName("PetAnimation_49001_5.png"));
    // Seven frame times on from the second entry is the ninth, which is frame 0, just after the
    // wrap.
    driver->runFor(0.154321 * 7);
    EXPECT_EQ(sprite->displayFrame(), engine::SpriteFrameCache::shared()->spriteFrameByName("PetAnimation_49001_0.png"));
    // Four more frame times complete the twelve, so the animation is back at its first entry,
    // frame 4, and has looped.
    driver->runFor(0.154321 * 4);
    EXPECT_EQ(sprite->displayFrame(), engine::SpriteFrameCache::shared()->spriteFrameByName("PetAnimation_49001_4.png"));
}

TEST_F(PetShowPanel, AKindWithoutAnAnimationRectangleIsLaidOutAsAUnitSquare) {
    // 49002 has Width 0; 48002 has no rectangle at all: both take the unit square, without shift or halo.
    for (int kind : {49002, 48002}) {
        CPetData* beast = hold(ObjectID(kind, 1));
        PetSingleShowView* shown = panel(0x1010);
        shown->setPetDate(beast);
        const float u = 80.0f / 6;
        // The square is six units wide, which is the full height of 80. Centred in 120 it starts
        // at (120 - 80) / 2 = 20, and its y is the panel's top, 80.
        EXPECT_NEAR(shown->getAnimationSprite()->getPosition().x, (120 - 6 * u) / 2, 1e-3) << kind;
        EXPECT_NEAR(shown->getAnimationSprite()->getPosition().y, 6 * u, 1e-3) << kind;
    }
}

TEST_F(PetShowPanel, TheTalentIconAndTooltip) {
    const struct {
        int kind;
        const char* icon;
    } cases[] = {{40101, "petAtk.png"}, {40102, "petDef.png"}, {40103, "petBlance.png"}};
    // Each beast gets its own instance, 1 to 3, so all three stay in the manager. The lookups
    // further down rely on this: instance 1 has the attack talent and instance 2 the defence one.
    int instance = 0;
    for (const auto& c : cases) {
        CPetData* beast = hold(ObjectID(49001, ++instance), 1, 2, c.kind);
        PetSingleShowView* shown = panel(0x10011);
        shown->setTalentRect(engine::Rect(250, 170, 20, 20));
        shown->setPetDate(beast);
        EXPECT_EQ(shown->getTalentIcon()->getResourceName(), c.icon);
        // The rectangle's origin (in the parent) is the icon's centre: (250, 170) - (180, 120).
        EXPECT_EQ(shown->getTalentIcon()->getPosition(), engine::Point(70, 50));
        EXPECT_EQ(shown->getTalentButton()->getPosition(), engine::Point(70, 50));
    }
    CPetData* attack = pets->GetPet(ObjectID(49001, 1));
    PetSingleShowView* shown = panel(0x10011);
    shown->setPetDate(attack);
    shown->TalentBtnPressed(nullptr);
    char expected[64];
    // The expected text uses the record's own value as a percentage with one decimal: 0.155 would
    // read 15.5%. The doubled sign prints a single one.
    std::snprintf(expected, sizeof expected, "Attack\nAttack up %.1f%%",
                  static_cast<double>(attack->GetPetAttributeTypeAddValue()) * 100);
    EXPECT_EQ(bubbleText(), expected);
    // There is one shared message popup, and it is attached to the panel whose button was pressed.
    EXPECT_EQ(PopupMessageView::GetsharedInstance()->getParent(), shown);
    // "Defence up %d" does not take one floating number: it is shown as it stands.
    shown->setPetDate(pets->GetPet(ObjectID(49001, 2)));
    shown->TalentBtnPressed(nullptr);
    EXPECT_EQ(bubbleText(), "Defence\nDefence up %d");
}

TEST_F(PetShowPanel, ShareUsesTheItemThenSendsTheBeast) {
    // The player's id and name become the first two fields of the share text.
    hub->SetPlayID(77);
    hub->GetLordDataManagePointer()->SetPlayerStringProperty(5314, "Lord");
    // The share needs this item in the storage; with none of it the press opens the item popup and
    // sends nothing.
    hub->GetPlayStorageDataPointer()->AddGood(24101, 3);
    // The record is built by hand with just two properties, so the whole share text can be written
    // out below.
    CPetData* beast = new CPetData(ObjectID(49001, 5));
    beast->SetPlayerProperty(OperateType_Set, 5501, 12);
    beast->SetPlayerProperty(OperateType_Set, 5503, 2);
    pets->AddPet(beast->getPetID(), beast);
    PetSingleShowView* shown = panel(0x1010011);
    shown->setPetDate(beast);
    testing_support::ShellRecorder::clear();
    clearSounds();
    shown->ShareBtnPress(nullptr);
    EXPECT_EQ(sounds(), std::vector<std::string>{"Sound_Android/click.ogg"});
    const auto sent = sentCommands();
    // Both commands are needed before they are indexed. Their order counts too: the item is used
    // first, then the chat message goes out.
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].cmd, 4112u);
    EXPECT_EQ(sent[1].name(), "4107/1");
    EXPECT_EQ(sent[1].body, bodyOf([](CommandMessage& m) {
                  m.WriteUByte(ChatType_System);
                  m.WriteUInt(0);
                  m.WriteString("");
                  // After the id and name come kind 49001, instance 5, the count 2 and the pairs
                  // 5501 with 12 and 5503 with 2. The two zeros are the counts of the lists that
                  // are empty here.
                  m.WriteString("77|Lord|49001,5,2,5501,12,5503,2,0,0,");
                  m.WriteUInt(111);
              }));
    EXPECT_EQ(bubbleText(), "分享成功");
    EXPECT_EQ(PopupMessageView::GetsharedInstance()->getDelayTime(), 1);
}

TEST_F(PetShowPanel, TheShareTextKeepsItsFields) {
    // ShareText is static and works on any record, so this one lives on the stack, with no panel
    // or manager involved.
    CPetData beast(ObjectID(49001, 5));
    // The fraction is cut off, not rounded: 12.9 appears as 12 in the text.
    beast.SetPlayerProperty(OperateType_Set, 5501, 12.9);
    beast.SetPlayerProperty(OperateType_Set, 5503, 2);
    beast.SetProperty(1, 3001, 100);
    // Talent values are written as whole percentages and, unlike the properties, rounded: 0.155
    // becomes 16 and 0.2 becomes 20.
    beast.initTalnetPropertyList({{101, 0.155f}, {102, 0.2f}});
    // The bar and the comma separate fields, so both are taken out of the name and A|b,c is sent
    // as Abc. Left in, they would shift every field after them.
    const std::string text = PetSingleShowView::ShareText(77, "A|b,c", beast);
    // Searching backwards from position 0 can match only at the start, so this is a prefix check.
    // The value after 3001 is left open.
    EXPECT_EQ(text.rfind("77|Abc|49001,5,2,5501,12,5503,2,1,3001,", 0), 0u) << text;
    EXPECT_NE(text.find(",2,101,16,102,20"), std::string::npos) << text;
    // The text ends with the last digit of 20, so no comma follows the last talent.
    EXPECT_EQ(text.back(), '0');
}

TEST_F(PetShowPanel, WithoutTheShareItemThePopupOffersIt) {
    CPetData* beast = hold(ObjectID(49001, 5));
    PetSingleShowView* shown = panel(0x1010011);
    shown->setPetDate(beast);
    testing_support::ShellRecorder::clear();
    shown->ShareBtnPress(nullptr);
    auto* popup = dynamic_cast<UseItemLayer*>(screen(kTagUseItemLayer));
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getZOrder(), 99);
    EXPECT_EQ(popup->getMenuTouchPriorty(), -158);
    // Opening the popup neither uses an item nor shares the beast.
    EXPECT_TRUE(sentCommands().empty());
    // A second press fills the same popup.
    shown->ShareBtnPress(nullptr);
    EXPECT_EQ(screen(kTagUseItemLayer), popup);
}

// The share item popup takes its taps alone however it was opened: from the panel's share button (which sets its
// priority once the popup is in the scene) or offered with its priority from the start. It holds -158, swallowing;
// a tap on it off its buttons reaches nothing under it, and its close button closes it.
TEST_F(PetShowPanel, TheSharePopupTakesItsTapsAloneHoweverItOpens) {
    const struct {
        const char* what;
        std::function<void(PetSingleShowView*)> open;
    } rows[] = {
        {"the panel's share button", [this](PetSingleShowView* shown) { tap(shown->getShareButton()); }},
        {"offered at -158",
         [](PetSingleShowView* shown) { UseItemLayer::offerItems(shown, {PetSingleShowView::kShareGoods}, true, -158); }},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        CPetData* beast = hold(ObjectID(49001, 5));
        PetSingleShowView* shown = panel(0x1010011);
        shown->setPetDate(beast);
        // This counts the touches that get past the popup to the standard touch handlers below it.
        testing_support::StandardTouchCount under;
        row.open(shown);
        auto* popup = dynamic_cast<UseItemLayer*>(screen(kTagUseItemLayer));
        ASSERT_NE(popup, nullptr);
        settle();
        EXPECT_EQ(swallowingPriority(popup), "-158");
        // Reset after the opening, so that whatever the tap on the share button added is not
        // counted against the popup.
        under.began = 0;
        // A point near the corner of the screen, away from the popup's buttons.
        driver->tap(engine::Point(5, 5));
        EXPECT_EQ(under.began, 0) << "a tap on the popup went on to the maps";
        auto* menu = popup->getChildByTag(UseItemLayer::kMenuTag);
        ASSERT_NE(menu, nullptr);
        // The close button is the first child of the popup's menu, so the test depends on the
        // order in which the menu is filled.
        tap(menu->getChildren()->at<engine::Node>(0));
        settle();
        EXPECT_EQ(screen(kTagUseItemLayer), nullptr) << "closed by its close button";
        EXPECT_EQ(under.began, 0);
        // Each row holds the same key and opens a new panel, so this row's panel and beast are
        // removed first.
        shown->removeFromParentAndCleanup(true);
        pets->RemovePet(ObjectID(49001, 5));
    }
}

TEST_F(PetShowPanel, TheBeastButtonReportsTheKeyAndTakesTouches) {
    CPetData* beast = hold(ObjectID(49001, 5));
    PetSingleShowView* shown = panel(0x10010011);
    shown->setPetDate(beast);
    EXPECT_TRUE(shown->getBeastButton()->isVisible());
    // The button has to follow the animation's place, since it is the beast itself that the player
    // taps.
    EXPECT_EQ(shown->getBeastButton()->getPosition(), shown->getAnimationSprite()->getPosition());
    shown->PetBtnPressed(nullptr);
    ASSERT_EQ(owner.tapped.size(), 1u);
    EXPECT_EQ(owner.tapped[0], ObjectID(49001, 5));
    // The panel takes touches itself with the beast button's style digit, 0x10000000; without it,
    // as in the next line, it does not.
    EXPECT_TRUE(shown->isTouchEnabled());
    EXPECT_FALSE(panel(0x10011)->isTouchEnabled());
}

TEST_F(PetShowPanel, AReplacedRecordIsLookedUpAgain) {
    const ObjectID key(49001, 5);
    CPetData* first = hold(key, 3);
    PetSingleShowView* shown = panel(0x11010011);
    // The panel keeps this pointer, but it goes stale once the manager replaces the record under
    // the same key.
    shown->setPetDate(first);
    // The manager replaces (and frees) the record without telling the panel.
    CPetData* second = hold(key, 9);
    shown->PetBtnPressed(nullptr);
    ASSERT_EQ(owner.tapped.size(), 1u);
    // The press made the panel fetch the record by its key. The first pointer is freed by now and
    // must not be read, so the comparison uses the second one only.
    EXPECT_EQ(shown->getPetData(), second);
    // A beast no longer held makes the buttons do nothing.
    pets->RemovePet(key);
    testing_support::ShellRecorder::clear();
    shown->PetBtnPressed(nullptr);
    shown->TalentBtnPressed(nullptr);
    shown->ShareBtnPress(nullptr);
    // Still the one tap from before the removal; the list of taps was not cleared.
    EXPECT_EQ(owner.tapped.size(), 1u);
    EXPECT_TRUE(sentCommands().empty());
    // The storage has no share item, which would normally bring up the popup. It stays away
    // because a missing beast ends the press first.
    EXPECT_EQ(screen(kTagUseItemLayer), nullptr);
}

} // namespace
} // namespace pet_widgets
