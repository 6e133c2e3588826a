// A one- or multi-line text entry: a TTF label that shows the typed text (or, while it is empty, the
// placeholder in the placeholder colour) and takes keyboard input while attached to the IME. Focus is the
// caller's decision: `attachWithIME` and `detachWithIME`, each of which the delegate may refuse.
// Typed keys are appended when the delegate allows them: a text of several characters (a paste) is asked of
// the delegate character by character, as typing it would be, and shown once. The return key ("\n") detaches
// the field (unless the delegate refuses the "\n"); backspace removes the last character. With a length limit
// (`setMaxLength`, in characters) the field takes and holds no more. A secure field shows one "*" per character.
// Dimensions (width, 0) wrap the text at the width with a free height. `getString` is the text typed, whatever
// the label shows; setting it changes no delegate state. A field that leaves the scene gives the keyboard up.
#pragma once

#include <string>

#include "Engine/IMEDelegate.h"
#include "Engine/LabelTTF.h"

namespace engine {

class TextFieldDelegate;

class TextFieldTTF : public LabelTTF, public IMEDelegate {
public:
    TextFieldTTF();
    ~TextFieldTTF() override;
    static TextFieldTTF* create(const std::string& placeholder, const std::string& fontName, float fontSize);
    static TextFieldTTF* create(const std::string& placeholder, const Size& dimensions, TextAlignment alignment,
                                const std::string& fontName, float fontSize);
    bool initWithPlaceHolder(const std::string& placeholder, const Size& dimensions, TextAlignment alignment,
                             const std::string& fontName, float fontSize);

    void setDelegate(TextFieldDelegate* delegate) { m_delegate = delegate; }
    TextFieldDelegate* getDelegate() const { return m_delegate; }

    void setString(const std::string& text) override;
    const std::string& getString() const { return m_input; }
    unsigned int getCharCount() const;
    void setPlaceHolder(const std::string& placeholder);
    const std::string& getPlaceHolder() const { return m_placeholder; }
    void setColorSpaceHolder(const Color3B& color);
    const Color3B& getColorSpaceHolder() const { return m_placeholderColor; }
    // The colour of the typed text; `getColor` is the colour shown (the placeholder's while it shows).
    void setColor(const Color3B& color) override;
    const Color3B& getTextColor() const { return m_textColor; }
    void setSecureTextEntry(bool secure);
    bool isSecureTextEntry() const { return m_secure; }
    // In characters; 0 (the default) for none. Applies to what is typed and set afterwards.
    void setMaxLength(int length) { m_maxLength = length < 0 ? 0 : length; }
    int getMaxLength() const { return m_maxLength; }

    bool attachWithIME() override;
    bool detachWithIME() override;
    void onExit() override;

    bool canAttachWithIME() override;
    bool canDetachWithIME() override;
    void insertText(const char* text, int length) override;
    void deleteBackward() override;
    std::string getContentText() override { return m_input; }

private:
    void show();

    TextFieldDelegate* m_delegate = nullptr;
    std::string m_input;
    std::string m_placeholder;
    Color3B m_placeholderColor{127, 127, 127};
    Color3B m_textColor{255, 255, 255};
    bool m_secure = false;
    int m_maxLength = 0;
};

} // namespace engine
