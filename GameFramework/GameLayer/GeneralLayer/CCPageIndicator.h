// A small bar for paged content: a backward arrow "▼", a text field with the current page number, a label
// "/N" with the number of pages and a forward arrow "▲" (both arrows turned 90 degrees). It swallows every
// touch at priority −129, wherever it lies; a touch that ends within 5 points of where it began attaches the
// field to the keyboard when it ends on the field and detaches it otherwise. The arrows do nothing and the
// entered number is not acted upon. `keyboardWillShow` (for a caller that forwards the keyboard's notice)
// moves the children up out of the keyboard's way.
#pragma once

#include "Engine/IMEDelegate.h"
#include "Engine/Layer.h"
#include "Engine/TextFieldDelegate.h"

namespace engine {
class Menu;
class MenuItem;
class TextFieldTTF;
} // namespace engine

class CCLabelTTFAutoResize;

class CCPageIndicator : public engine::Layer, public engine::TextFieldDelegate {
public:
    static constexpr int kTouchPriority = -129;
    static constexpr const char* kFont = "Arial";
    static constexpr float kFontSize = 16;
    static constexpr float kArrowScale = 1.4f;
    static constexpr int kTapSlack = 5;

    // The caller adds it to a parent; it is not autoreleased.
    CCPageIndicator(const engine::Rect& rect, bool flag, unsigned int maxPage, unsigned int curPage);
    // The same, autoreleased.
    static CCPageIndicator* create(const engine::Rect& rect, bool flag, unsigned int maxPage, unsigned int curPage);

    virtual engine::MenuItem* getBackwardItem() const { return m_backwardItem; }
    virtual void setBackwardItem(engine::MenuItem* item) { m_backwardItem = item; }
    virtual engine::MenuItem* getForwardItem() const { return m_forwardItem; }
    virtual void setForwardItem(engine::MenuItem* item) { m_forwardItem = item; }
    virtual engine::TextFieldTTF* getTextfieldTTF() const { return m_textfieldTTF; }
    virtual void setTextfieldTTF(engine::TextFieldTTF* field) { m_textfieldTTF = field; }
    virtual CCLabelTTFAutoResize* getMaxPageLabel() const { return m_maxPageLabel; }
    virtual void setMaxPageLabel(CCLabelTTFAutoResize* label) { m_maxPageLabel = label; }
    virtual engine::Menu* getMenuCmd() const { return m_menuCmd; }
    virtual void setMenuCmd(engine::Menu* menu) { m_menuCmd = menu; }
    virtual unsigned int getCurPage() const { return m_curPage; }
    virtual void setCurPage(unsigned int page) { m_curPage = page; }
    virtual void keyboardWillShow(engine::KeyboardNotificationInfo& info);

    bool onTextFieldAttachWithIME(engine::TextFieldTTF*) override { return false; }
    bool onTextFieldDetachWithIME(engine::TextFieldTTF*) override { return false; }
    bool onTextFieldInsertText(engine::TextFieldTTF*, const char*, int) override { return false; }
    bool onTextFieldDeleteBackward(engine::TextFieldTTF*, const char*, int) override { return false; }

    void backward(engine::Object* sender) { (void)sender; }
    void forward(engine::Object* sender) { (void)sender; }

    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void ccTouchEnded(engine::Touch* touch, engine::Event* event) override;

    // The node's rectangle taking its position as its centre.
    static engine::Rect getRect(engine::Node* node);
    bool getFlag() const { return m_flag; }

private:
    engine::Point m_touchBegan;
    bool m_flag = false;
    engine::MenuItem* m_backwardItem = nullptr;
    engine::MenuItem* m_forwardItem = nullptr;
    engine::TextFieldTTF* m_textfieldTTF = nullptr;
    CCLabelTTFAutoResize* m_maxPageLabel = nullptr;
    engine::Menu* m_menuCmd = nullptr;
    unsigned int m_curPage = 0;
};
