// What a text field asks its delegate before it acts. Each call answers whether to refuse: true refuses,
// false lets the field go on (attach to the keyboard, detach, insert the text, delete the last character).
// The inserted text is one key's text, or "\n" for the return key; the deleted text is the last character.
#pragma once

namespace engine {

class TextFieldTTF;

class TextFieldDelegate {
public:
    virtual ~TextFieldDelegate() = default;
    virtual bool onTextFieldAttachWithIME(TextFieldTTF*) { return false; }
    virtual bool onTextFieldDetachWithIME(TextFieldTTF*) { return false; }
    virtual bool onTextFieldInsertText(TextFieldTTF*, const char*, int) { return false; }
    virtual bool onTextFieldDeleteBackward(TextFieldTTF*, const char*, int) { return false; }
};

} // namespace engine
