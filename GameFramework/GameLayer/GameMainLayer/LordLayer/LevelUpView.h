// The lord's level-up popup (screen tag 54): a picture, a title and a scrolling message for four announcements,
// the lord level gained (type 1), the castle level gained (2) or lost (0), and the banished city (0). Openers
// reuse the popup open under tag 54 (a later announcement replaces the texts) and add a new one at z 99 for the
// announcements (announcement()), 100 for the banishment; either opens by itself above every window. It is built
// out of sight at (-480, h/2) and slides to the window's centre in 0.6 s; OK on an announcement slides it out to
// x = 480 in 0.4 s and closes it with type 0. The banished popup's OK ("迁城") asks for a random new city position
// and the city status reset each time it is pressed; the reset answer closes it. The share button and the tip never
// show. It claims and swallows every touch at -129. Rendering thread only.
#pragma once

#include <string>

#include "Engine/Layer.h"
#include "Engine/Selector.h"

class CCLabelTTFAutoResize;
class CCMenuItemButton;

class LevelUpView : public engine::Layer {
public:
    static constexpr int kTouchPriority = -129;
    static constexpr int kMenuTag = 1000;
    static constexpr float kAppearTime = 0.6f;
    static constexpr float kDisappearTime = 0.4f;

    static constexpr int kAnnouncementZOrder = 99;

    ENGINE_CREATE_FUNC(LevelUpView)
    // The popup open under tag 54; when the tag is free, a new one that opens by itself above every window (the game
    // announces a level the player did not ask for: AddLayerOnTop) at z 99 or above; null when another kind of screen
    // holds the tag.
    static LevelUpView* announcement();
    bool init() override;
    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(engine::Touch*, engine::Event*) override { return true; }

    // Fills the popup for an announcement: its message, title and type.
    void SetLvUpText(const std::string& message, const std::string& title, int kind);
    // Fills the popup with the banished message; OK relocates the city.
    void STC_BeBanished();
    void setDelegateMeth(engine::Object* target, engine::SEL_CallFunc method);
    void SurePressed(engine::Object* sender = nullptr);
    void appear();
    void disappear();
    void pressBTNClose();
    void RemoveCity();
    int GetViewType() const { return m_type; }
    void btnSharePressed(engine::Object* sender = nullptr);
    // The height the text takes in an auto-resizing label of the width and font size.
    int StringTextByLabWidth(const std::string& text, int width, int size);

    bool isShowingBanishment() const { return m_banished; }
    const std::string& getMessage() const { return m_message; }
    const std::string& getTitle() const { return m_title; }
    int getType() const { return m_type; }
    CCLabelTTFAutoResize* getTitleLabel() const { return m_titleLabel; }
    CCLabelTTFAutoResize* getMessageLabel() const { return m_messageLabel; }
    CCMenuItemButton* getOkButton() const { return m_okButton; }
    CCMenuItemButton* getShareButton() const { return m_shareButton; }
    CCLabelTTFAutoResize* getTipLabel() const { return m_tipLabel; }

private:
    CCLabelTTFAutoResize* m_titleLabel = nullptr;
    CCLabelTTFAutoResize* m_messageLabel = nullptr;
    std::string m_message;
    std::string m_title;
    engine::Object* m_target = nullptr;
    engine::SEL_CallFunc m_method = nullptr;
    int m_type = 0;
    CCMenuItemButton* m_okButton = nullptr;
    CCMenuItemButton* m_shareButton = nullptr;
    CCLabelTTFAutoResize* m_tipLabel = nullptr;
    bool m_banished = false;
};
