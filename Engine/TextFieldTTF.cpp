/*
 * The typed text lives in m_input, apart from the string the label draws, and the setters for
 * text, colours, placeholder and secure mode all end in show(), which hands LabelTTF the string
 * and colour to display. Keyboard input comes in through insertText and deleteBackward, which ask
 * the delegate before they change m_input and redraw only after a change.
 */
#include "Engine/TextFieldTTF.h"

#include <functional>

#include "Engine/TextFieldDelegate.h"
#include "Engine/Utf8Text.h"

namespace engine {

TextFieldTTF::TextFieldTTF() = default;

TextFieldTTF::~TextFieldTTF() = default;

TextFieldTTF* TextFieldTTF::create(const std::string& placeholder, const std::string& fontName, float fontSize) {
    return create(placeholder, Size(), TextAlignment::Left, fontName, fontSize);
}

TextFieldTTF* TextFieldTTF::create(const std::string& placeholder, const Size& dimensions, TextAlignment alignment,
                                   const std::string& fontName, float fontSize) {
    auto* field = new TextFieldTTF();
    if (field->initWithPlaceHolder(placeholder, dimensions, alignment, fontName, fontSize)) {
        field->autorelease();
        return field;
    }
    delete field;
    return nullptr;
}

bool TextFieldTTF::initWithPlaceHolder(const std::string& placeholder, const Size& dimensions,
                                       TextAlignment alignment, const std::string& fontName, float fontSize) {
    m_placeholder = placeholder;
    if (!initWithString(placeholder, fontName, fontSize, dimensions, alignment, VerticalTextAlignment::Center))
        return false;
    show();
    return true;
}

// The calls are qualified with LabelTTF on purpose: this class's own setString and setColor would
// store the placeholder or the mask as the user's text or colour, and would call show() again
// without end.
void TextFieldTTF::show() {
    if (m_input.empty()) {
        LabelTTF::setString(m_placeholder);
        LabelTTF::setColor(m_placeholderColor);
    } else {
        LabelTTF::setString(m_secure ? Utf8Text::masked(m_input) : m_input);
        LabelTTF::setColor(m_textColor);
    }
}

void TextFieldTTF::setString(const std::string& text) {
    // The cut counts code points, not bytes, so a character of several bytes is never split: with
    // a limit of 2, "aéb" becomes "aé".
    m_input = m_maxLength > 0 ? Utf8Text::firstCodePoints(text, static_cast<std::size_t>(m_maxLength)) : text;
    show();
}

unsigned int TextFieldTTF::getCharCount() const {
    return static_cast<unsigned int>(Utf8Text::codePointCount(m_input));
}

void TextFieldTTF::setPlaceHolder(const std::string& placeholder) {
    m_placeholder = placeholder;
    show();
}

void TextFieldTTF::setColorSpaceHolder(const Color3B& color) {
    m_placeholderColor = color;
    show();
}

void TextFieldTTF::setColor(const Color3B& color) {
    m_textColor = color;
    show();
}

void TextFieldTTF::setSecureTextEntry(bool secure) {
    m_secure = secure;
    show();
}

bool TextFieldTTF::attachWithIME() {
    return IMEDelegate::attachWithIME();
}

bool TextFieldTTF::detachWithIME() {
    return IMEDelegate::detachWithIME();
}

void TextFieldTTF::onExit() {
    if (isAttachedWithIME()) detachWithIME();
    LabelTTF::onExit();
}

bool TextFieldTTF::canAttachWithIME() {
    // The delegate answers true to refuse, hence the negation; without a delegate the answer is
    // yes.
    return !(m_delegate && m_delegate->onTextFieldAttachWithIME(this));
}

bool TextFieldTTF::canDetachWithIME() {
    return !(m_delegate && m_delegate->onTextFieldDetachWithIME(this));
}

void TextFieldTTF::insertText(const char* text, int length) {
    if (!text || length <= 0) return;
    // The delegate may drop the last other reference to the field while it is being asked; this
    // one keeps the object alive until the method returns.
    RefPtr<TextFieldTTF> keep(this);
    const std::string typed(text, static_cast<std::size_t>(length));
    // Only the text before the first newline is typed and what follows it is dropped: "ab\ncd"
    // offers "a" and "b", then the return key. Without a newline, substr(0, npos) takes the whole
    // text.
    const std::size_t newline = typed.find('\n');
    // Key by key, each asked of the delegate, and shown once.
    std::function<bool(const std::string&)> allowed;
    if (m_delegate)
        allowed = [this](const std::string& key) {
            // m_delegate is tested again for each key, since a callback may clear it halfway
            // through a paste.
            return !(m_delegate && m_delegate->onTextFieldInsertText(this, key.c_str(), static_cast<int>(key.size())));
        };
    if (Utf8Text::appendKeys(m_input, typed.substr(0, newline), static_cast<std::size_t>(m_maxLength), allowed)) show();
    if (newline == std::string::npos) return;
    if (m_delegate && m_delegate->onTextFieldInsertText(this, "\n", 1)) return;
    detachWithIME();
}

void TextFieldTTF::deleteBackward() {
    if (m_input.empty()) return;
    RefPtr<TextFieldTTF> keep(this);
    const std::size_t start = Utf8Text::lastCodePointStart(m_input);
    // The whole last character goes, whatever its length: "aé" is three bytes, the last character
    // starts at byte 1, and two bytes are removed.
    const std::string removed = m_input.substr(start);
    if (m_delegate && m_delegate->onTextFieldDeleteBackward(this, removed.c_str(), static_cast<int>(removed.size())))
        return;
    m_input.erase(start);
    show();
}

} // namespace engine
