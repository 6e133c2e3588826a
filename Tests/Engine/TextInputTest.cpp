/*
 * Types into edit boxes and text fields through a fake keyboard and checks the stored text, the
 * shown text and the calls their delegates get. Inserted text goes to whichever box or field is
 * attached, which applies its length limit and, for a field, its delegate's refusals before its
 * label is updated. The keyboard and the input dispatcher are shared by all the tests, so the
 * fixture closes the keyboard after each one. Small delegates and a counting field record the
 * order and number of the updates.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Director.h"
#include "Engine/EditBox.h"
#include "Engine/EditBoxDelegate.h"
#include "Engine/FakeKeyboard.h"
#include "Engine/IMEDispatcher.h"
#include "Engine/LabelTTF.h"
#include "Engine/Scale9Sprite.h"
#include "Engine/Scene.h"
#include "Engine/TextFieldDelegate.h"
#include "Engine/TextFieldTTF.h"
#include "Engine/TextMetrics.h"
#include "Engine/Utf8Text.h"
#include "Tests/Support/EngineDriver.h"
#include "Tests/Support/ImageFixtures.h"
#include "Tests/Support/ResourceDirs.h"

using namespace engine;
using testing_support::EngineDriver;
using testing_support::ResourceDirs;

namespace {

using Journal = std::vector<std::string>;

class TextInputTest : public ::testing::Test {
protected:
    ResourceDirs dirs;
    EngineDriver driver;
    Scene* scene = driver.runScene();
    FakeKeyboard* keyboard = FakeKeyboard::shared();

    // Every box needs this image for its background. Its 40 × 40 size holds the stretchable
    // rectangle used in makeBox, with a border of 5 on each side.
    void SetUp() override { dirs.addResource("text_box.png", testing_support::pngHeader(40, 40)); }
    // The keyboard outlives the test, so one left open would carry over into the next.
    void TearDown() override { keyboard->close(); }

    // The pointer returned is borrowed: the scene keeps the box, and a test must not use it after
    // removing the box unless it holds a reference of its own.
    EditBox* makeBox(const Point& at) {
        EditBox* box = EditBox::create(Size(80, 20), Scale9Sprite::create("text_box.png", Rect(5, 5, 30, 30)));
        box->setPosition(at);
        scene->addChild(box);
        return box;
    }
};

// Cuts the text to eight bytes while typing, as the rename and count boxes do.
struct Cutter : EditBoxDelegate {
    Journal journal;
    std::size_t limit = 8;
    void editBoxEditingDidBegin(EditBox*) override { journal.push_back("begin"); }
    void editBoxEditingDidEnd(EditBox* box) override { journal.push_back(std::string("end:") + box->getText()); }
    // The text passed in already holds the new insertion, excess included. Calling setText from
    // here does not lead to another change call, so the cut cannot recurse.
    void editBoxTextChanged(EditBox* box, const std::string& text) override {
        journal.push_back("changed:" + text);
        if (text.size() > limit) box->setText(text.substr(0, limit));
    }
    void editBoxReturn(EditBox*) override { journal.push_back("return"); }
};

TEST_F(TextInputTest, AnEditBoxWhoseDelegateCutsTheTextHoldsEightCharacters) {
    EditBox* box = makeBox(Point(240, 160)); // anchored at its centre: 200 … 280 × 150 … 170
    Cutter cutter;
    box->setDelegate(&cutter);
    box->setReturnType(KeyboardReturnType::Done);
    box->setInputMode(EditBoxInputMode::Numeric);
    EXPECT_EQ(box->getTouchPriority(), EditBox::kDefaultTouchPriority);

    driver.tap(Point(100, 160)); // outside: nothing
    EXPECT_FALSE(box->isEditing());
    // Near the top right corner but inside the box, so the whole area has to react, not just the
    // centre.
    driver.tap(Point(270, 165));
    EXPECT_TRUE(box->isEditing());
    EXPECT_TRUE(keyboard->isShown());
    keyboard->type("1234");
    // Makes nine bytes, one over the limit: the delegate hears of all nine, then cuts them back to
    // 12345678.
    keyboard->type("56789"); // one change per insertion
    EXPECT_STREQ(box->getText(), "12345678");
    EXPECT_EQ(box->getLabel()->getString(), "12345678");
    keyboard->pressReturn();
    EXPECT_FALSE(box->isEditing());
    EXPECT_FALSE(keyboard->isShown());
    // The end comes before the return and carries the text as cut.
    EXPECT_EQ(cutter.journal, (Journal{"begin", "changed:1234", "changed:123456789", "end:12345678", "return"}));
}

TEST_F(TextInputTest, AnEditBoxShowsItsPlaceholderMasksPasswordsAndClosesWithoutReturn) {
    EditBox* box = makeBox(Point(100, 100));
    Cutter cutter;
    // High enough that the delegate never cuts here, so the changes seen are the box's own.
    cutter.limit = 100;
    box->setDelegate(&cutter);
    box->setPlaceHolder("请输入");
    box->setPlaceholderFontColor(Color3B(10, 20, 30));
    box->setFontColor(colors::black());
    EXPECT_EQ(box->getLabel()->getString(), "请输入");
    EXPECT_EQ(box->getLabel()->getColor(), Color3B(10, 20, 30));
    EXPECT_EQ(box->getBackground()->getContentSize(), Size(80, 20));
    box->setInputFlag(EditBoxInputFlag::Password);
    box->setText("секрет");
    // One star for each character, not each byte: the six Cyrillic letters take twelve bytes.
    EXPECT_EQ(box->getLabel()->getString(), "******");
    // With a text in place the label takes the font colour instead of the placeholder's.
    EXPECT_EQ(box->getLabel()->getColor(), colors::black());

    box->openKeyboard();
    // Each deletion removes one whole two-byte letter and is reported as a change of its own.
    keyboard->deleteBackward(2);
    EXPECT_STREQ(box->getText(), "секр");
    box->closeKeyboard();
    // The text set from code before the keyboard opened is not in the journal, and closing without
    // the return key gives an end but no return.
    EXPECT_EQ(cutter.journal, (Journal{"begin", "changed:секре", "changed:секр", "end:секр"}));

    // The limit counts characters. Four are there already, in eight bytes, so just the first of
    // the three typed letters fits.
    box->setMaxLength(5);
    box->openKeyboard();
    keyboard->type("abc");
    EXPECT_STREQ(box->getText(), "секрa");
    box->removeFromParentAndCleanup(true); // leaving the scene gives the keyboard up
    EXPECT_FALSE(keyboard->isShown());
}

// Refuses every inserted text that is not a digit, as the friend-id field does.
struct DigitsOnly : TextFieldDelegate {
    Journal journal;
    bool refuseAttach = false;
    // True refuses the keyboard, false lets the field attach.
    bool onTextFieldAttachWithIME(TextFieldTTF*) override {
        journal.push_back("attach");
        return refuseAttach;
    }
    bool onTextFieldDetachWithIME(TextFieldTTF*) override {
        journal.push_back("detach");
        return false;
    }
    // True refuses the text. Looking at the first byte is enough because the field asks about one
    // key at a time, and the line break is let through so that the return key can end the input.
    bool onTextFieldInsertText(TextFieldTTF*, const char* text, int) override {
        return text[0] != '\n' && (text[0] < '0' || text[0] > '9');
    }
    // Builds the string from the given length, so it does not depend on a terminating zero.
    // Returning false allows the deletion.
    bool onTextFieldDeleteBackward(TextFieldTTF*, const char* text, int length) override {
        journal.push_back("delete:" + std::string(text, static_cast<std::size_t>(length)));
        return false;
    }
};

TEST_F(TextInputTest, ATextFieldKeepsOnlyWhatItsDelegateAllows) {
    TextFieldTTF* field = TextFieldTTF::create("请输入", Size(80, 20), TextAlignment::Left, "Times New Roman", 12);
    scene->addChild(field);
    DigitsOnly digits;
    field->setDelegate(&digits);
    EXPECT_EQ(field->getString(), "");
    // The qualified call reads what the label shows, while the field's own getString gives only
    // what was entered.
    EXPECT_EQ(field->LabelTTF::getString(), "请输入");
    EXPECT_EQ(field->getColor(), field->getColorSpaceHolder());

    keyboard->type("5"); // not attached: nothing
    EXPECT_EQ(field->getString(), "");
    ASSERT_TRUE(field->attachWithIME());
    // The six keys are judged one by one, so a, - and b are dropped while the digits around them
    // stay.
    keyboard->type("1a2-3b");
    EXPECT_EQ(field->getString(), "123");
    EXPECT_EQ(field->getCharCount(), 3u);
    keyboard->deleteBackward();
    EXPECT_EQ(field->getString(), "12");
    keyboard->pressReturn();
    EXPECT_FALSE(field->isAttachedWithIME());
    // The deletion names the character removed, and the return key detaches the field.
    EXPECT_EQ(digits.journal, (Journal{"attach", "delete:3", "detach"}));

    // From here the delegate says no, so attaching must fail and must not bring up the keyboard.
    digits.refuseAttach = true;
    EXPECT_FALSE(field->attachWithIME());
    EXPECT_FALSE(keyboard->isShown());
}

TEST_F(TextInputTest, SecureAndMultiLineFields) {
    TextFieldTTF* password = TextFieldTTF::create("", "Times New Roman", 12);
    password->setSecureTextEntry(true);
    password->setString("pass 字");
    EXPECT_EQ(password->getString(), "pass 字");
    // Four letters, a space and one three-byte character make six stars, while the stored text
    // stays readable.
    EXPECT_EQ(password->LabelTTF::getString(), "******");

    // The width is fixed at 60 and the height is 0, so the height follows from the number of
    // wrapped lines, at 12 for each line of this font.
    TextFieldTTF* body = TextFieldTTF::create("", Size(60, 0), TextAlignment::Left, "Times New Roman", 10);
    scene->addChild(body);
    body->attachWithIME();
    keyboard->type("one two three four");
    // Wrapping affects only the display: no line breaks get into the stored text.
    EXPECT_EQ(body->getString(), "one two three four");
    EXPECT_GT(body->getLines().size(), 1u);
    EXPECT_EQ(body->getContentSize().width, 60);
    EXPECT_FLOAT_EQ(body->getContentSize().height, body->getLines().size() * 12.0f);
}

// Counts the box's changes and leaves the text as it is.
struct Changes : EditBoxDelegate {
    int count = 0;
    void editBoxTextChanged(EditBox*, const std::string&) override { ++count; }
};

// A text field that counts the layouts of its label (one per text it shows).
struct CountedField : TextFieldTTF {
    int layouts = 0;
    // Each new layout of the label sets its size, which makes this the place to count them.
    void setContentSize(const Size& size) override {
        ++layouts;
        TextFieldTTF::setContentSize(size);
    }
    // Runs the set-up itself, since the base class's create would give a plain field. The counter
    // is cleared last to leave out layouts done while initialising.
    static CountedField* make() {
        auto* field = new CountedField();
        field->initWithPlaceHolder("", Size(), TextAlignment::Left, "Arial", 12);
        field->autorelease();
        field->layouts = 0;
        return field;
    }
};

// Counts the keys a text field asks about (the return apart) and allows them all.
struct Asked : TextFieldDelegate {
    int keys = 0;
    bool onTextFieldInsertText(TextFieldTTF*, const char* text, int) override {
        if (text[0] != '\n') ++keys;
        return false;
    }
};

// How the keyboard used to type: one insertion per code point.
void typeKeyByKey(const std::string& text) {
    for (std::size_t pos = 0; pos < text.size();) {
        const std::size_t start = pos;
        TextMetrics::nextCodePoint(text, pos);
        IMEDispatcher::shared()->dispatchInsertText(text.data() + start, static_cast<int>(pos - start));
    }
}

// A maxLength of 0 means no limit. The count in taken covers the code points that got in, not
// those typed, and also gives the number of updates expected when typing key by key.
struct TypingCase {
    const char* what;
    std::string before; // the text already there
    int maxLength;
    std::string typed;
    std::string after;
    int taken; // code points
};

TEST_F(TextInputTest, ATextTypedInOneInsertionLeavesWhatItsKeysWouldWithOneUpdate) {
    // In the second case ab leaves room for three of the six characters, so 例, 子 and c get in. In
    // the fifth, the two bytes already there count as two until the typed \xA0 joins them into one
    // character, which leaves room for x and y but not z. The b in the malformed case is written
    // \x62 because a plain b after \xBD would be read as another hex digit.
    const TypingCase cases[] = {
        {"no limit", "", 0, "mail 例子", "mail 例子", 7},
        {"cut at the limit, in characters", "ab", 5, "例子cdef", "ab例子c", 3},
        {"a full box takes nothing", "abcde", 5, "xyz", "abcde", 0},
        {"malformed bytes count one each", "", 4, "a\xFF\xE4\xBD\x62", "a\xFF\xE4\xBD", 4},
        {"typed bytes complete a cut-off character", "\xE4\xBD", 3, "\xA0xyz", "\xE4\xBD\xA0xy", 3},
        {"a return ends the line; the rest reaches nobody", "", 0, "ab\ncd", "ab", 2},
    };
    for (const TypingCase& c : cases) {
        SCOPED_TRACE(c.what);
        const bool returns = c.typed.find('\n') != std::string::npos;
        // Both ways of typing must leave the same text; only the number of updates may differ.
        for (const bool oneInsertion : {false, true}) {
            SCOPED_TRACE(oneInsertion ? "in one insertion" : "key by key");
            EditBox* box = makeBox(Point(240, 160));
            Changes changes;
            box->setDelegate(&changes);
            box->setMaxLength(c.maxLength);
            box->setText(c.before);
            box->openKeyboard();
            oneInsertion ? keyboard->type(c.typed) : typeKeyByKey(c.typed);
            EXPECT_EQ(box->getText(), c.after);
            EXPECT_EQ(box->getLabel()->getString(), c.after);
            // One insertion gives one change however much of it fits, and none when nothing does,
            // as with the full box. Key by key, each code point taken is a change.
            EXPECT_EQ(changes.count, oneInsertion ? (c.taken > 0 ? 1 : 0) : c.taken);
            EXPECT_EQ(box->isEditing(), !returns);
            // The box must go before changes does at the end of the pass, as it was given that
            // object's address.
            box->removeFromParentAndCleanup(true);

            CountedField* field = CountedField::make();
            scene->addChild(field);
            Asked asked;
            field->setDelegate(&asked);
            field->setMaxLength(c.maxLength);
            field->setString(c.before);
            // Setting the starting text may have laid out the label, so counting starts again just
            // before the typing.
            field->layouts = 0;
            ASSERT_TRUE(field->attachWithIME());
            oneInsertion ? keyboard->type(c.typed) : typeKeyByKey(c.typed);
            EXPECT_EQ(field->getString(), c.after);
            EXPECT_EQ(field->LabelTTF::getString(), c.after);
            // The delegate is asked only about keys that still fit: with six typed and room for
            // three, it hears of three. Keys after a return are not asked about either.
            EXPECT_EQ(asked.keys, c.taken);
            EXPECT_EQ(field->layouts, oneInsertion ? (c.taken > 0 ? 1 : 0) : c.taken);
            EXPECT_EQ(field->isAttachedWithIME(), !returns);
            field->removeFromParentAndCleanup(true);
        }
    }
}

TEST_F(TextInputTest, AMegabyteTypedInOneCallIsShownOnceWithinTheFrame) {
    // The phrase has 17 bytes and 13 characters. Adding it whole never splits a character, and
    // 61,681 copies take the text just past the 1,048,576 bytes wanted.
    std::string text;
    while (text.size() < (1u << 20))
        text += "name@mail 例子 ";
    const std::size_t characters = Utf8Text::codePointCount(text);
    // Taken before any typing, so the comparison at the end covers both insertions.
    const unsigned int frames = Director::shared()->getTotalFrames();

    EditBox* box = makeBox(Point(240, 160));
    Changes changes;
    box->setDelegate(&changes);
    box->openKeyboard();
    keyboard->type(text);
    EXPECT_EQ(changes.count, 1);
    // Compares inside EXPECT_TRUE so that a failure does not print a megabyte of text.
    EXPECT_TRUE(box->getText() == text);
    EXPECT_TRUE(box->getLabel()->getString() == text);

    CountedField* password = CountedField::make();
    password->setSecureTextEntry(true);
    scene->addChild(password);
    Asked asked;
    password->setDelegate(&asked);
    password->layouts = 0;
    // Attaching takes the keyboard from the box, so the second insertion reaches the password
    // field alone and the box's text must still be the same at the end.
    ASSERT_TRUE(password->attachWithIME());
    keyboard->type(text);
    // One layout for the whole insertion, although the delegate is asked about each character in
    // it.
    EXPECT_EQ(password->layouts, 1);
    EXPECT_EQ(asked.keys, static_cast<int>(characters)) << "each key is still the delegate's to refuse";
    EXPECT_TRUE(password->getString() == text);
    // A star is one byte, so the byte length of the shown text equals the number of characters
    // typed.
    EXPECT_EQ(password->LabelTTF::getString().size(), characters);

    driver.frame();
    EXPECT_EQ(Director::shared()->getTotalFrames(), frames + 1) << "both insertions were done before the next frame";
    EXPECT_TRUE(box->getText() == text);
    box->removeFromParentAndCleanup(true); // before their delegates go
    password->removeFromParentAndCleanup(true);
}

// Records the keyboard's notifications.
struct Watcher : IMEDelegate {
    Journal journal;
    void keyboardWillShow(KeyboardNotificationInfo& info) override {
        journal.push_back("willShow");
        // Keeps the keyboard's final rectangle for the test to compare.
        end = info.end;
    }
    void keyboardDidShow(KeyboardNotificationInfo&) override { journal.push_back("didShow"); }
    void keyboardWillHide(KeyboardNotificationInfo&) override { journal.push_back("willHide"); }
    void keyboardDidHide(KeyboardNotificationInfo&) override { journal.push_back("didHide"); }
    Rect end;
};

TEST_F(TextInputTest, TheKeyboardMovesBetweenFieldsAndTellsEveryDelegateWhenItShowsAndHides) {
    Watcher watcher;
    TextFieldTTF* first = TextFieldTTF::create("", "Arial", 16);
    TextFieldTTF* second = TextFieldTTF::create("", "Arial", 16);
    scene->addChild(first);
    scene->addChild(second);
    ASSERT_TRUE(first->attachWithIME());
    ASSERT_TRUE(second->attachWithIME()); // takes the keyboard over
    EXPECT_FALSE(first->isAttachedWithIME());
    keyboard->type("x");
    EXPECT_EQ(first->getString(), "");
    EXPECT_EQ(second->getString(), "x");
    // Just one pair: passing the keyboard from one field to the other neither hides it nor shows
    // it again.
    EXPECT_EQ(watcher.journal, (Journal{"willShow", "didShow"}));
    EXPECT_EQ(watcher.end, Rect(0, 0, 480, 128));
    keyboard->close();
    EXPECT_EQ(watcher.journal, (Journal{"willShow", "didShow", "willHide", "didHide"}));

    {
        // This field is never added to the scene, so after the block only the autorelease pool
        // still holds it, and draining the pool destroys it.
        RefPtr<TextFieldTTF> doomed(TextFieldTTF::create("", "Arial", 16));
        doomed->attachWithIME();
    }
    AutoreleasePool::shared().drain(); // destroyed while attached
    EXPECT_FALSE(keyboard->isShown());
    keyboard->type("y"); // reaches nobody
    // The dispatcher must have let go of the destroyed field, or the next key would go to a
    // dangling pointer.
    EXPECT_EQ(IMEDispatcher::shared()->getAttachedDelegate(), nullptr);
}

} // namespace

namespace {

TEST_F(TextInputTest, AFieldLeavingTheSceneGivesTheKeyboardUp) {
    // The extra reference keeps the field alive after its removal, so it is leaving the scene, not
    // being destroyed, that has to close the keyboard.
    RefPtr<TextFieldTTF> field(TextFieldTTF::create("", "Arial", 16));
    scene->addChild(field.get());
    field->attachWithIME();
    field->removeFromParentAndCleanup(true);
    EXPECT_FALSE(keyboard->isShown());
}

} // namespace
