// One entry of the settings screen's strip: a button over a title, 60 wide. The button's tag names the entry;
// pressing it hands the button to the parent screen's pressBtnCallBack (nothing before setParent). The cell
// holds its parent without owning it: the screen outlives its cells. Rendering thread only.
#pragma once

#include <string>

#include "Engine/Layer.h"

class CCLabelTTFAutoResize;
class CCMenuItemButton;
class SystemSetLayer;

class SingleItemCell : public engine::Layer {
public:
    ENGINE_CREATE_FUNC(SingleItemCell)
    bool init() override;
    void initView();

    void setParent(SystemSetLayer* screen) { m_parent = screen; }
    SystemSetLayer* getParentScreen() const { return m_parent; }
    void setBtnTag(int tag);
    // Replaces the button's frames, each only when given (the grey one shows a grey copy as the normal image).
    void setBtnImg(const char* normal, const char* selected, const char* gray);
    void setLabTitle(const std::string& text, const engine::Color3B& colour);
    void setBtnScale(float scale);
    // The button's selector.
    void pressBtn(engine::Object* sender);

    CCMenuItemButton* getButton() const { return m_button; }
    CCLabelTTFAutoResize* getTitle() const { return m_title; }

private:
    CCMenuItemButton* m_button = nullptr;
    CCLabelTTFAutoResize* m_title = nullptr;
    SystemSetLayer* m_parent = nullptr;
};
