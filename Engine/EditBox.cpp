/*
 * Turns taps and keyboard input into edits of m_text and mirrors the text in a child label.
 * Keyboard edits go through changed, which refreshes the label with show and then tells the
 * delegate; setText calls show alone, so the delegate can use it without being called back. The
 * children exist only once initWithSizeAndBackgroundSprite has run, so code that can run earlier
 * checks for them.
 */
#include "Engine/EditBox.h"

#include "Engine/Director.h"
#include "Engine/EditBoxDelegate.h"
#include "Engine/LabelTTF.h"
#include "Engine/Scale9Sprite.h"
#include "Engine/Touch.h"
#include "Engine/TouchDispatcher.h"
#include "Engine/Utf8Text.h"

namespace engine {

EditBox::EditBox() {
    setTouchEnabled(true);
    setTouchMode(TouchMode::OneByOne);
    setTouchPriority(kDefaultTouchPriority);
}

EditBox::~EditBox() = default;

EditBox* EditBox::create(const Size& size, Scale9Sprite* background) {
    auto* box = new EditBox();
    if (box->initWithSizeAndBackgroundSprite(size, background)) {
        box->autorelease();
        return box;
    }
    delete box;
    return nullptr;
}

// Without a background it fails before adding a child, and create then deletes the box.
bool EditBox::initWithSizeAndBackgroundSprite(const Size& size, Scale9Sprite* background) {
    if (!background || !Layer::init()) return false;
    ignoreAnchorPointForPosition(false);
    setAnchorPoint(Point(0.5f, 0.5f));
    m_background = background;
    addChild(m_background, 0);
    m_label = LabelTTF::create("", m_fontName, m_fontSize);
    m_label->setAnchorPoint(Point(0, 0.5f));
    addChild(m_label, 1);
    setContentSize(size);
    show();
    return true;
}

// For a size of 200 × 40 the background's centre goes to (100, 20) and the label's left edge to
// (5, 20).
void EditBox::setContentSize(const Size& size) {
    Layer::setContentSize(size);
    if (m_background) {
        m_background->setPreferredSize(size);
        m_background->setPosition(Point(size.width / 2, size.height / 2));
    }
    if (m_label) m_label->setPosition(Point(kPadding, size.height / 2));
}

void EditBox::show() {
    if (!m_label) return;
    if (m_text.empty()) {
        m_label->setString(m_placeholder);
        m_label->setColor(m_placeholderColor);
    } else {
        // The mask exists in the label only; m_text, and so getText and the delegate, keep the
        // real characters.
        m_label->setString(m_inputFlag == EditBoxInputFlag::Password ? Utf8Text::masked(m_text) : m_text);
        m_label->setColor(m_fontColor);
    }
}

void EditBox::setText(const std::string& text) {
    // With a limit of 3, "abcde" becomes "abc". A limit set later does not shorten text already
    // held, since setMaxLength just stores the number.
    m_text = m_maxLength > 0 ? Utf8Text::firstCodePoints(text, static_cast<std::size_t>(m_maxLength)) : text;
    show();
}

void EditBox::setPlaceHolder(const std::string& placeholder) {
    m_placeholder = placeholder;
    show();
}

void EditBox::setFont(const std::string& fontName, float fontSize) {
    setFontName(fontName);
    setFontSize(fontSize);
}

void EditBox::setFontName(const std::string& fontName) {
    m_fontName = fontName;
    if (m_label) m_label->setFontName(fontName);
}

void EditBox::setFontSize(float fontSize) {
    m_fontSize = fontSize;
    if (m_label) m_label->setFontSize(fontSize);
}

void EditBox::setFontColor(const Color3B& color) {
    m_fontColor = color;
    show();
}

void EditBox::setPlaceholderFontColor(const Color3B& color) {
    m_placeholderColor = color;
    show();
}

void EditBox::setInputFlag(EditBoxInputFlag flag) {
    m_inputFlag = flag;
    show();
}

// --- keyboard ---

void EditBox::openKeyboard() {
    attachWithIME();
}

void EditBox::closeKeyboard() {
    detachWithIME();
}

void EditBox::didAttachWithIME() {
    if (m_delegate) m_delegate->editBoxEditingDidBegin(this);
}

void EditBox::didDetachWithIME() {
    if (m_delegate) m_delegate->editBoxEditingDidEnd(this);
}

void EditBox::changed() {
    show();
    if (m_delegate) {
        const std::string text = m_text; // the delegate may replace it
        m_delegate->editBoxTextChanged(this, text);
    }
}

void EditBox::insertText(const char* text, int length) {
    if (!text || length <= 0) return;
    // The delegate may let go of the box in a callback; this reference keeps it alive until the
    // function returns.
    RefPtr<EditBox> keep(this);
    const std::string typed(text, static_cast<std::size_t>(length));
    // For "ab\ncd" the box takes "ab" and ignores "cd". Without a newline, npos makes substr take
    // the whole text.
    const std::size_t newline = typed.find('\n');
    // The whole text is one change: the box takes what key presses would, then shows it and tells once.
    if (Utf8Text::appendKeys(m_text, typed.substr(0, newline), static_cast<std::size_t>(m_maxLength))) changed();
    // The delegate may have closed the keyboard while hearing of the change; the editing is then
    // already over and no return is reported.
    if (newline == std::string::npos || !isAttachedWithIME()) return;
    detachWithIME();
    if (m_delegate) m_delegate->editBoxReturn(this);
}

void EditBox::deleteBackward() {
    if (m_text.empty()) return;
    RefPtr<EditBox> keep(this);
    // Erases from the last character's first byte to the end, so "é", two bytes in UTF-8, goes
    // whole.
    m_text.erase(Utf8Text::lastCodePointStart(m_text));
    changed();
}

// --- touch ---

void EditBox::registerWithTouchDispatcher() {
    Director::shared()->getTouchDispatcher()->addTargetedDelegate(this, getTouchPriority(), true);
}

bool EditBox::inside(Touch* touch) const {
    const Size& size = getContentSize();
    // The touch is converted to the box's own space, so the rectangle starts at 0, 0 wherever the
    // box stands.
    return Rect(0, 0, size.width, size.height).containsPoint(convertTouchToNodeSpace(touch));
}

bool EditBox::ccTouchBegan(Touch* touch, Event*) {
    if (!isVisible()) return false;
    // A hidden ancestor leaves the box's own flag unchanged, so the whole parent chain is checked
    // before the touch is claimed.
    for (Node* n = getParent(); n; n = n->getParent())
        if (!n->isVisible()) return false;
    return inside(touch);
}

void EditBox::ccTouchEnded(Touch* touch, Event*) {
    // Tested again on release: a finger that slid off the box before lifting does not open the
    // keyboard.
    if (inside(touch)) openKeyboard();
}

void EditBox::onExit() {
    // Closed before the layer's own exit, so the delegate hears that the editing ended before that
    // exit begins.
    if (isEditing()) closeKeyboard();
    Layer::onExit();
}

} // namespace engine
