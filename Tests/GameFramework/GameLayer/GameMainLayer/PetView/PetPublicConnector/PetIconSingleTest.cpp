// The pet icon cell: which parts each style bit shows, the unit and frame of a cell, the four item kinds (beast
// icon, stars, level and appointment mark; greyed and coloured atlas entries; fragments; war souls), the check box
// and its delegate's answers, taps in each style, the empty cell and a beast id that names no icon.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Scale9Sprite.h"
#include "GameFramework/GameLayer/GameMainLayer/PetView/PetPublicConnector/PetIconSingle/PetIconSingle.h"
#include "GameFramework/GameLayer/GameMainLayer/PetView/PetPublicConnector/PetViewParts.h"
#include "GameFramework/GameLayer/GeneralLayer/CCLabelTTFAutoResize.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuItemButton.h"
#include "GameFramework/GameLayer/GeneralLayer/CCSpriteAnimationLayer.h"
#include "Tests/GameFramework/GameLayer/GameMainLayer/PetView/PetPublicConnector/PetWidgetFixture.h"

namespace pet_widgets {
namespace {

// Records what a cell tells it; answers checks as told.
class CellDelegate : public PetIconSingleDelegate {
public:
    // Keeps the oid alone, so two instances of one beast look the same in this list.
    void selectedPetData(PetIconSingleInfo& info) override { selected.push_back(info.objectId.GetOid()); }
    // Counts the question even when the answer is no, so a test can tell a refused check from one
    // that was never asked for.
    bool checkPetData(PetIconSingleInfo&) override {
        ++checks;
        return allow;
    }
    // Returns nothing: the delegate is told of an uncheck and has no way to refuse it.
    void uncheckPetData(PetIconSingleInfo&) override { ++unchecks; }
    bool allow = true;
    std::vector<int> selected;
    int checks = 0;
    int unchecks = 0;
};

// Leaves kind at its default, which the cell draws as a beast. Name and level come from the pet
// held under the key, so the tests call hold before they hand this record to a cell.
PetIconSingleInfo beastInfo(const ObjectID& key) {
    PetIconSingleInfo info;
    info.objectId = key;
    return info;
}

class PetIconCell : public PetWidgetTest {
protected:
    // The style is set before the caller's initWithInfo or initNull, because the style decides
    // which parts those show. All cells of a test report to the one delegate of the fixture, so
    // its counts add up over them unless the test resets it.
    PetIconSingle* cell(int style, float size = 92) {
        PetIconSingle* made = PetIconSingle::createWithRect(engine::Rect(100, 100, size, size));
        made->setSingleStyle(style);
        made->setDelegate(&delegate);
        scene()->addChild(made, 2); // above the city main screen (z 1), as the windows that hold it are
        return made;
    }
    // Counts the visible ones of five stars. The star nodes must exist even when none shows, since
    // each pointer is used without a test.
    static int starsShown(PetIconSingle* c) {
        int shown = 0;
        for (int i = 0; i < 5; ++i) shown += c->getStar(i)->isVisible() ? 1 : 0;
        return shown;
    }
    CellDelegate delegate;
};

TEST_F(PetIconCell, StyleBitsChooseTheParts) {
    const ObjectID key(49001, 3);
    // Level 12 and three stars are the numbers that come back in the table as level text and star
    // count.
    hold(key, 12, 3);
    // The middle rows each set one bit against the plain first row. The last sets five, 0x100 +
    // 0x20 + 0x10 + 0x2 + 0x1: stars and check box come on, name and level go off, and the hidden
    // level label still gets its text, the bare 12.
    const struct {
        int style;
        int stars;
        bool name, check, level;
        const char* levelText;
    } cases[] = {
        {0x0, 0, true, false, true, "Lv.12"},  {0x1, 3, true, false, true, "Lv.12"},
        {0x100, 0, true, false, true, "12"},   {0x2, 0, false, false, true, "Lv.12"},
        {0x10, 0, true, true, true, "Lv.12"},  {0x20, 0, true, false, false, "Lv.12"},
        {0x133, 3, false, true, false, "12"},
    };
    for (const auto& c : cases) {
        PetIconSingle* shown = cell(c.style);
        PetIconSingleInfo info = beastInfo(key);
        shown->initWithInfo(info);
        EXPECT_EQ(starsShown(shown), c.stars) << std::hex << c.style;
        // The count alone would accept any three stars; this asks that the lit ones start at index
        // 0 without a gap.
        for (int i = 0; i < c.stars; ++i) EXPECT_TRUE(shown->getStar(i)->isVisible()) << i;
        EXPECT_EQ(shown->getNameLabel()->isVisible(), c.name) << std::hex << c.style;
        EXPECT_EQ(shown->getCheckBox()->isVisible(), c.check) << std::hex << c.style;
        EXPECT_EQ(shown->getLevelLabel()->isVisible(), c.level) << std::hex << c.style;
        EXPECT_EQ(shown->getLevelLabel()->getString(), c.levelText) << std::hex << c.style;
        EXPECT_EQ(shown->getNameLabel()->getString(), "Wolf");
    }
}

TEST_F(PetIconCell, TheUnitSizesTheFrame) {
    PetIconSingle* plain = cell(0);
    PetIconSingle* compact = cell(0x2);
    // The unit is the cell's size over a divisor chosen by the style: 92 / 5.5 is about 16.73 for
    // the plain cell, and with bit 0x2, which drops the name, 92 / 4.6 is 20.
    EXPECT_NEAR(plain->getUnit(), 92 / 5.5f, 1e-4);
    EXPECT_NEAR(compact->getUnit(), 20, 1e-4);
    for (PetIconSingle* c : {plain, compact}) {
        c->initNull();
        const engine::Size& frame = c->getFrame()->getContentSize();
        // A frame is four units square, about 66.9 for the plain cell and 80 for the compact one,
        // and sits in the middle of the 92 cell either way.
        EXPECT_NEAR(frame.width, 4 * c->getUnit(), 1e-3);
        EXPECT_NEAR(frame.height, 4 * c->getUnit(), 1e-3);
        EXPECT_EQ(c->getFrame()->getPosition(), engine::Point(46, 46));
    }
}

TEST_F(PetIconCell, ABeastShowsItsIconNameAndAppointmentMark) {
    const struct {
        // The mark needs both a position of 5551 or 5552 and bit 0x20000. The third row takes away
        // the position and the fourth the bit, and each alone is enough to hide it.
        int position;
        int style;
        const char* mark; // null: hidden
    } cases[] = {
        {5551, 0x20000, "petWar-small.png"},
        {5552, 0x20000, "petGuard-small.png"},
        {0, 0x20000, nullptr},
        {5551, 0, nullptr},
    };
    int instance = 0;
    for (const auto& c : cases) {
        // Instance ids 1 to 4 give every row a beast of its own, so no row reads the position
        // stored for another.
        const ObjectID key(49001, ++instance);
        hold(key, 5, 1, 0, c.position);
        PetIconSingle* shown = cell(c.style);
        PetIconSingleInfo info = beastInfo(key);
        shown->initWithInfo(info);
        EXPECT_EQ(shown->getIcon()->getResourceName(), "49001.jpg");
        const float frameWidth = shown->getFrame()->getContentSize().width;
        // The icon counts as 82 wide and must cover 82/92 of the frame. With a frame of 66.91 that
        // is a width of 59.64 and a scale of about 0.727.
        EXPECT_NEAR(shown->getIcon()->getScale() * 82, frameWidth * 82 / 92, 1e-3);
        EXPECT_EQ(shown->getNameLabel()->getColor(), GetPetNameColor(49001));
        if (c.mark) {
            EXPECT_TRUE(shown->getPositionMark()->isVisible()) << c.position;
            EXPECT_EQ(shown->getPositionMark()->getResourceName(), c.mark);
        } else {
            EXPECT_FALSE(shown->getPositionMark()->isVisible()) << c.position;
        }
    }
}

TEST_F(PetIconCell, AtlasEntriesAreGreyUntilOwned) {
    for (int owned : {0, 1}) {
        PetIconSingle* shown = cell(0);
        PetIconSingleInfo info;
        info.kind = PetIconKind_Atlas;
        // An atlas entry stands for a kind of beast and not a held one: nothing is put in the pet
        // store, the instance id is 0, and extra says whether the kind is owned.
        info.objectId = ObjectID(49002, 0);
        info.extra = owned;
        shown->initWithInfo(info);
        EXPECT_TRUE(shown->getPicture()->isVisible());
        EXPECT_FALSE(shown->getIcon()->isVisible());
        // An owned entry shows the very frame object kept in the cache, and a grey one shows some
        // other frame. Comparing pointers tells them apart without looking at pixels.
        const bool coloured = shown->getPicture()->displayFrame() ==
                              engine::SpriteFrameCache::shared()->spriteFrameByName("49002.jpg");
        EXPECT_EQ(coloured, owned == 1) << owned;
        EXPECT_EQ(shown->getNameLabel()->getString(), "Bear");
        // The style does not hide the level label here, so its text has to be empty for an entry
        // that has no level.
        EXPECT_EQ(shown->getLevelLabel()->getString(), "");
    }
}

TEST_F(PetIconCell, FragmentsAndWarSoulsShowTheirCounts) {
    PetIconSingle* fragment = cell(0x100);
    PetIconSingleInfo pieces;
    pieces.kind = PetIconKind_Fragment;
    // A fragment is named by elementId, so the key stays zero. Its count goes into the level
    // label, and bit 0x100 shows it as a bare 17 without the "Lv." prefix.
    pieces.objectId = ObjectID(0, 0);
    pieces.elementId = 48002;
    pieces.count = 17;
    fragment->initWithInfo(pieces);
    EXPECT_EQ(fragment->getNameLabel()->getString(), "Boar");
    EXPECT_EQ(fragment->getNameLabel()->getColor(), engine::Color3B(255, 255, 255));
    EXPECT_EQ(fragment->getIcon()->getResourceName(), "48002.jpg");
    EXPECT_EQ(fragment->getLevelLabel()->getString(), "17");

    PetIconSingle* soul = cell(0);
    PetIconSingleInfo souls;
    souls.kind = PetIconKind_Soul;
    souls.objectId = ObjectID(21601, 3);
    souls.count = 2;
    soul->initWithInfo(souls);
    EXPECT_TRUE(soul->getPicture()->isVisible());
    EXPECT_EQ(soul->getPicture()->getResourceName(), "petEquipSingleBG.png");
    // Searching backwards from position 0 can match only at the start, so a result of 0 means that
    // the name begins with "21601_", whatever follows.
    EXPECT_EQ(soul->getIcon()->getResourceName().rfind("21601_", 0), 0u) << soul->getIcon()->getResourceName();
    const float frameWidth = soul->getFrame()->getContentSize().width;
    // Icon and backing picture both count as 40 wide and must cover 84/92 of the frame: 66.91 * 84
    // / 92 is about 61.1, a scale of about 1.53.
    EXPECT_NEAR(soul->getIcon()->getScale() * 40, frameWidth * 84 / 92, 1e-3);
    EXPECT_NEAR(soul->getPicture()->getScale() * 40, frameWidth * 84 / 92, 1e-3);
    EXPECT_EQ(soul->getNameLabel()->getColor(), GetPetEquipColor(21601));
    EXPECT_EQ(soul->getLevelLabel()->getString(), "Lv.2");
}

TEST_F(PetIconCell, TheDelegateDecidesTheCheckButNeverTheUncheck) {
    const ObjectID key(49001, 1);
    hold(key);
    PetIconSingle* shown = cell(0x10);
    PetIconSingleInfo info = beastInfo(key);
    shown->initWithInfo(info);
    delegate.allow = false;
    // The handler is called directly while the delegate says no: it is asked once, and the cell
    // must stay unchecked.
    shown->checkedBtnPressed(nullptr);
    EXPECT_FALSE(shown->isChecked());
    EXPECT_EQ(delegate.checks, 1);
    delegate.allow = true;
    // This check goes through a real tap, so it also proves that the box can be hit where it is
    // drawn.
    driver->tap(centreOf(shown->getCheckBox()));
    EXPECT_TRUE(shown->isChecked());
    // The delegate refuses again from here, yet the uncheck goes through. The check count stays at
    // 2, one refused and one granted, which shows that unchecking never put the question.
    delegate.allow = false;
    shown->checkedBtnPressed(nullptr);
    EXPECT_FALSE(shown->isChecked());
    EXPECT_EQ(delegate.unchecks, 1);
    EXPECT_EQ(delegate.checks, 2);
}

TEST_F(PetIconCell, TapsSelectOrToggleByStyle) {
    const ObjectID key(49001, 1);
    hold(key);
    // A tap on the frame selects, even where 0x10 shows a check box. Bit 0x10000 takes the
    // selection away, and together with 0x10 it turns the tap into a check.
    const struct {
        int style;
        int selections;
        int checks;
    } cases[] = {{0x0, 1, 0}, {0x10, 1, 0}, {0x10000, 0, 0}, {0x10010, 0, 1}};
    for (const auto& c : cases) {
        // Resets the counts by assigning to the same object, so the pointer handed to each cell
        // stays good.
        delegate = CellDelegate();
        PetIconSingle* shown = cell(c.style);
        PetIconSingleInfo info = beastInfo(key);
        shown->initWithInfo(info);
        driver->tap(centreOf(shown->getFrame()));
        EXPECT_EQ(static_cast<int>(delegate.selected.size()), c.selections) << std::hex << c.style;
        EXPECT_EQ(delegate.checks, c.checks) << std::hex << c.style;
        EXPECT_FALSE(shown->isSelect()) << "the grid shows the highlight";
        // The cells share one place on the screen, so this one has to go before the next is tapped
        // there.
        shown->removeFromParentAndCleanup(true);
    }
}

TEST_F(PetIconCell, AnEmptyCellShowsItsFrameOnly) {
    const ObjectID key(49001, 1);
    hold(key, 4, 2);
    // The cell is filled first with a two-star beast and a style that shows stars and check box.
    // That way initNull has to hide parts that were visible, and the test cannot pass on a cell
    // that never showed them.
    PetIconSingle* shown = cell(0x20011);
    PetIconSingleInfo info = beastInfo(key);
    shown->initWithInfo(info);
    shown->setLockedHiddle(false);
    shown->setSelectHiddle(false);
    shown->initNull();
    EXPECT_TRUE(shown->getFrame()->isVisible());
    for (engine::Node* part :
         std::vector<engine::Node*>{shown->getPicture(), shown->getIcon(), shown->getLock(), shown->getPositionMark(),
                                    shown->getTapButton(), shown->getCheckBox(), shown->getCheckMark(),
                                    shown->getHighlight(), shown->getNameLabel(), shown->getLevelLabel()})
        EXPECT_FALSE(part->isVisible());
    EXPECT_EQ(starsShown(shown), 0);
    // With the tap button and the check box hidden, a tap on the frame that is still visible must
    // reach the delegate in neither form.
    driver->tap(centreOf(shown->getFrame()));
    EXPECT_TRUE(delegate.selected.empty());
    EXPECT_EQ(delegate.checks, 0);
}

TEST_F(PetIconCell, ABeastIdWithoutAnIconKeepsTheIconAndIsLogged) {
    const ObjectID good(49001, 1);
    // Held just like the good beast, so the pet itself is found and what fails is the icon for id
    // 4001.
    const ObjectID bad(4001, 2);
    hold(good);
    hold(bad);
    PetIconSingle* shown = cell(0);
    PetIconSingleInfo info = beastInfo(good);
    shown->initWithInfo(info);
    // Cleared after the good beast was shown, so the message can come only from the second
    // initWithInfo.
    log->clear();
    info = beastInfo(bad);
    shown->initWithInfo(info);
    EXPECT_TRUE(log->contains("错误的宠物ID===OID=4001,PID=2")) << log->dump();
    EXPECT_EQ(shown->getIcon()->getResourceName(), "49001.jpg");
}

TEST_F(PetIconCell, RecordsCopyAndCompareTheirFields) {
    PetIconSingleInfo blank;
    EXPECT_EQ(blank.kind, 46);
    EXPECT_EQ(blank.objectId, ObjectID(0, 0));
    EXPECT_EQ(blank.elementId + blank.count + blank.extra, 0);
    PetIconSingleInfo soul;
    soul.kind = 57;
    soul.objectId = ObjectID(21601, 4);
    soul.elementId = 3;
    soul.count = 9;
    soul.extra = 2;
    blank = soul;
    EXPECT_EQ(blank.kind, 57);
    EXPECT_EQ(blank.objectId, soul.objectId);
    EXPECT_EQ(blank.elementId, 3);
    EXPECT_EQ(blank.count, 9);
    EXPECT_EQ(blank.extra, 2);
    PetIconSingleInfo other = soul;
    // For a war soul extra takes part in the comparison and count does not: 0 against 2 in extra
    // makes another item, while a count of 1 against 9 is still the same one.
    other.extra = 0;
    EXPECT_FALSE(soul.sameItem(other));
    other.extra = 2;
    other.count = 1;
    EXPECT_TRUE(soul.sameItem(other));
    PetIconSingleInfo fragment;
    // For this kind the element id is compared and the key is ignored, so key (1, 1) against (0,
    // 0) still matches but 48003 against 48002 does not.
    fragment.kind = 56;
    fragment.elementId = 48002;
    PetIconSingleInfo sameFragment = fragment;
    sameFragment.objectId = ObjectID(1, 1);
    EXPECT_TRUE(fragment.sameItem(sameFragment));
    sameFragment.elementId = 48003;
    EXPECT_FALSE(fragment.sameItem(sameFragment));
}

TEST_F(PetIconCell, APartOfNoSizeKeepsItsScale) {
    // A frame name that is not known gives a sprite without a size. Both helpers divide by the
    // size to get a scale, so they have to leave such a sprite at 1 and log it.
    engine::Sprite* missing = engine::Sprite::createWithSpriteFrameName("no_such_frame.png");
    log->clear();
    ScalePetPartTo(missing, 30, 40);
    ScalePetPartToWidth(missing, 30);
    EXPECT_FLOAT_EQ(missing->getScaleX(), 1);
    EXPECT_FLOAT_EQ(missing->getScaleY(), 1);
    EXPECT_TRUE(log->contains("is not scaled"));
    engine::Sprite* sized = engine::Sprite::createWithSpriteFrameName("petLight.png");
    // The expected scales fit a 48 by 48 picture: 24 / 48 is 0.5 and 96 / 48 is 2. Each axis is
    // scaled on its own, so the proportions are not kept.
    ScalePetPartTo(sized, 24, 96);
    EXPECT_FLOAT_EQ(sized->getScaleX(), 0.5f);
    EXPECT_FLOAT_EQ(sized->getScaleY(), 2);
}

} // namespace
} // namespace pet_widgets
