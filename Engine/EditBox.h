// A one-line text box for the keyboard: a scale-nine background of the box's size and a label that shows the
// text (or, while it is empty, the placeholder in the placeholder colour), kPadding points from the left edge,
// centred vertically. A tap inside the box (a targeted handler at its touch priority, kDefaultTouchPriority
// unless set, that swallows) opens the keyboard; the return key or `closeKeyboard` ends the editing. The input
// mode, flag and return type describe the keyboard wanted (the fake keyboard types anything); the password flag
// shows one "*" per character. The box has no length limit unless one is set (`setMaxLength`); screens cut the
// text themselves with `setText` from `editBoxTextChanged`. One insertion of the keyboard (a pasted or typed
// text, up to its first "\n") is one change: the box takes what typing it key by key would (up to the length
// limit), then shows the text and tells the delegate once. Rendering thread only.
#pragma once

#include <string>

#include "Engine/IMEDelegate.h"
#include "Engine/Layer.h"

namespace engine {

class EditBoxDelegate;
class LabelTTF;
class Scale9Sprite;

enum class EditBoxInputMode { Any = 0, EmailAddress = 1, Numeric = 2, PhoneNumber = 3, Url = 4, Decimal = 5, SingleLine = 6 };
enum class EditBoxInputFlag { Password = 0, Sensitive = 1, InitialCapsWord = 2, InitialCapsSentence = 3, InitialCapsAllCharacters = 4 };
enum class KeyboardReturnType { Default = 0, Done = 1, Send = 2, Search = 3, Go = 4 };

class EditBox : public Layer, public IMEDelegate {
public:
    static constexpr int kDefaultTouchPriority = -128;
    static constexpr float kPadding = 5;

    EditBox();
    ~EditBox() override;
    // A box of `size` over the background (resized to it); null without a background.
    static EditBox* create(const Size& size, Scale9Sprite* background);
    bool initWithSizeAndBackgroundSprite(const Size& size, Scale9Sprite* background);

    void setDelegate(EditBoxDelegate* delegate) { m_delegate = delegate; }
    EditBoxDelegate* getDelegate() const { return m_delegate; }
    void setText(const std::string& text);
    const char* getText() const { return m_text.c_str(); }
    void setPlaceHolder(const std::string& placeholder);
    const char* getPlaceHolder() const { return m_placeholder.c_str(); }
    void setFont(const std::string& fontName, float fontSize);
    void setFontName(const std::string& fontName);
    void setFontSize(float fontSize);
    void setFontColor(const Color3B& color);
    const Color3B& getFontColor() const { return m_fontColor; }
    void setPlaceholderFontColor(const Color3B& color);
    void setInputMode(EditBoxInputMode mode) { m_inputMode = mode; }
    EditBoxInputMode getInputMode() const { return m_inputMode; }
    void setInputFlag(EditBoxInputFlag flag);
    EditBoxInputFlag getInputFlag() const { return m_inputFlag; }
    void setReturnType(KeyboardReturnType type) { m_returnType = type; }
    KeyboardReturnType getReturnType() const { return m_returnType; }
    // In characters; 0 (the default) for none.
    void setMaxLength(int length) { m_maxLength = length < 0 ? 0 : length; }
    int getMaxLength() const { return m_maxLength; }

    void openKeyboard();
    void closeKeyboard();
    bool isEditing() const { return isAttachedWithIME(); }
    Scale9Sprite* getBackground() const { return m_background; }
    LabelTTF* getLabel() const { return m_label; }

    void setContentSize(const Size& size) override;
    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(Touch* touch, Event* event) override;
    void ccTouchEnded(Touch* touch, Event* event) override;
    void onExit() override;

    bool canAttachWithIME() override { return true; }
    void didAttachWithIME() override;
    bool canDetachWithIME() override { return true; }
    void didDetachWithIME() override;
    void insertText(const char* text, int length) override;
    void deleteBackward() override;
    std::string getContentText() override { return m_text; }

private:
    bool inside(Touch* touch) const;
    void show();
    void changed();

    EditBoxDelegate* m_delegate = nullptr;
    Scale9Sprite* m_background = nullptr; // a child
    LabelTTF* m_label = nullptr;          // a child
    std::string m_text;
    std::string m_placeholder;
    std::string m_fontName = "Times New Roman";
    float m_fontSize = 12;
    Color3B m_fontColor{255, 255, 255};
    Color3B m_placeholderColor{127, 127, 127};
    EditBoxInputMode m_inputMode = EditBoxInputMode::SingleLine;
    EditBoxInputFlag m_inputFlag = EditBoxInputFlag::InitialCapsAllCharacters;
    KeyboardReturnType m_returnType = KeyboardReturnType::Default;
    int m_maxLength = 0;
};

} // namespace engine
