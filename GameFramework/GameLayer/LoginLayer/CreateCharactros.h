// The character creation screen (screen tag 60, z 99), shown by the game controller when the player has no
// character on the server yet. The player picks a head picture (1 to 18, "EP%d.jpg"; 5 at first), a talent
// (1 to 4, the entries "1" to "4" of "Country.plist" with their attack, defence, intelligence and stamina,
// configuration properties 5304 to 5307 of the row (talent, 0, 0); 2 at first) and a nickname ("m<player id>"
// at first), then sends the creation (PlayerInfoModule::CTS_CreatePlayer: 4114/3, the name, the talent byte,
// the head byte). The name is cut to its first 16 bytes (back to the end of the last whole character); an
// empty name, one that begins with a blank or one that holds a word of the bad-word list is refused with a
// one-button alert and the field is emptied. The answer's handlers close the screen (removeLayer) or report
// the failure. In the store channels 503 and 524 the screen first offers to connect a Facebook account; in
// 503, 522 and 524 the knight and the dragon stand on the background.
//
// Keyboard focus follows the text-entry rule (TextEntryTouch): a tap in the name field attaches it (the
// panel slides up to (w / 2, h − 50) in 0.3 s), a tap elsewhere detaches it (back to the centre); a drag
// changes nothing. Touch: targeted at -128, swallowing every touch. Rendering thread only.
#pragma once

#include <string>

#include "GameFramework/GameLayer/LoginLayer/TextEntryLayer.h"

namespace engine {
class LabelTTF;
class ScrollView;
class Sprite;
class TextFieldTTF;
} // namespace engine
class CCLabelTTFAutoResize;
class CCMenuItemButton;

class CreateCharactros : public TextEntryLayer {
public:
    static constexpr int kHeadCount = 18;
    static constexpr int kTalentCount = 4;
    static constexpr int kNameBytes = 16;

    ENGINE_CREATE_FUNC(CreateCharactros)
    bool init() override;
    // The four talents' names and descriptions from "Country.plist".
    void initData();
    void initView();

    void createDonePressed(engine::Object* sender);
    void headArrowPressed(engine::Object* sender);
    void talentArrowPressed(engine::Object* sender);
    // Shows the current talent: its icon alone, name, description (from its top) and attributes.
    void ViewDefaultShow();
    // Click sound, then the screen closes.
    void removeLayer();
    // The shell's social-account binding view, opened from this screen (code 7).
    void gotoBindFbAccount(engine::Object* sender = nullptr);

    bool onTextFieldAttachWithIME(engine::TextFieldTTF* field) override;
    bool onTextFieldDetachWithIME(engine::TextFieldTTF* field) override;

    int getHeadIndex() const { return m_headIndex; }
    int getTalentIndex() const { return m_talentIndex; }
    engine::TextFieldTTF* getNameField() const { return m_nameField; }
    engine::Layer* getPanel() const { return m_panel; }
    engine::Sprite* getHeadPicture() const { return m_headPicture; }
    engine::Sprite* getTalentIcon(int talent) const;
    CCMenuItemButton* getHeadArrow(bool next) const { return next ? m_headNext : m_headPrevious; }
    CCMenuItemButton* getTalentArrow(bool next) const { return next ? m_talentNext : m_talentPrevious; }
    CCMenuItemButton* getDoneButton() const { return m_doneButton; }
    CCLabelTTFAutoResize* getTalentNameLabel() const { return m_talentName; }
    // 0 attack, 1 defence, 2 intelligence, 3 stamina.
    CCLabelTTFAutoResize* getAttributeLabel(int index) const;
    engine::LabelTTF* getDescriptionLabel() const { return m_description; }
    engine::ScrollView* getDescriptionView() const { return m_descriptionView; }

protected:
    // Attaches the name field when the tap is in it, detaches it otherwise.
    void tappedAt(const engine::Point& location) override;

private:
    // One step of a chooser's index (1 to last) by the pressed arrow (tag 0 the previous one), showing both
    // arrows and then hiding the pressed one at the end it reached; false for a sender that is no node.
    static bool step(engine::Object* sender, int& index, int last, CCMenuItemButton* previous, CCMenuItemButton* next);
    // An alert of one button with the localized text; the name field is emptied.
    void refuseName(const char* key);

    engine::TextFieldTTF* m_nameField = nullptr;
    int m_headIndex = 5;
    int m_talentIndex = 2;
    engine::Sprite* m_headPicture = nullptr;
    engine::Sprite* m_talentIcons[kTalentCount] = {};
    CCMenuItemButton* m_headPrevious = nullptr;
    CCMenuItemButton* m_headNext = nullptr;
    CCMenuItemButton* m_talentPrevious = nullptr;
    CCMenuItemButton* m_talentNext = nullptr;
    CCMenuItemButton* m_doneButton = nullptr;
    CCLabelTTFAutoResize* m_talentName = nullptr;
    CCLabelTTFAutoResize* m_attributes[4] = {};
    engine::LabelTTF* m_description = nullptr;
    // Copies of the talents' texts (the configuration store is rebuilt at every login).
    std::string m_talentNames[kTalentCount];
    std::string m_talentDescriptions[kTalentCount];
    engine::ScrollView* m_descriptionView = nullptr;
    engine::Layer* m_panel = nullptr;
};
