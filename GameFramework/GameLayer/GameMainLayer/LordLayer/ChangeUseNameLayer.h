// The rename popup, opened by the rename card (24125) without a tag at z-order 99, or above the window the card was
// used from when that lies higher: a name box and OK and Cancel.
// While typing, the text is cut to its first 16 bytes, never inside a character. OK refuses an empty name, a name
// starting with a blank or one holding a word of the name table (each with its alert, the box emptied);
// otherwise it sends the new nickname (4114/7) as typed, without busy indicator, and the popup closes. Cancel
// sends nothing. The popup claims and swallows every touch at -254; the box and the buttons take theirs at -255:
// ahead of every screen's handlers (down to -230), behind the busy indicator (-256), so that while another request's
// indicator runs the popup does nothing, as the screens under it. Rendering thread only.
#pragma once

#include <string>

#include "Engine/EditBoxDelegate.h"
#include "Engine/Layer.h"

class CCMenuItemButton;
namespace engine {
class EditBox;
}

class ChangeUseNameLayer : public engine::Layer, public engine::EditBoxDelegate {
public:
    static constexpr int kTouchPriority = -254;
    static constexpr int kControlPriority = -255;
    static constexpr std::size_t kNameBytes = 16;

    ENGINE_CREATE_FUNC(ChangeUseNameLayer)
    ~ChangeUseNameLayer() override;
    bool init() override;
    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(engine::Touch*, engine::Event*) override { return true; }

    void editBoxEditingDidBegin(engine::EditBox*) override {}
    void editBoxEditingDidEnd(engine::EditBox*) override {}
    void editBoxTextChanged(engine::EditBox* box, const std::string& text) override;
    void editBoxReturn(engine::EditBox*) override {}

    void surebtnclick(engine::Object* sender = nullptr);
    void cancelbtnclick(engine::Object* sender = nullptr);

    engine::EditBox* getNameBox() const { return m_nameBox; }
    CCMenuItemButton* getOkButton() const { return m_okButton; }
    CCMenuItemButton* getCancelButton() const { return m_cancelButton; }

private:
    engine::EditBox* m_nameBox = nullptr;
    CCMenuItemButton* m_okButton = nullptr;
    CCMenuItemButton* m_cancelButton = nullptr;
};
