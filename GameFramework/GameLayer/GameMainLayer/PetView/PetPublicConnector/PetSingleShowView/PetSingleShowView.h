// One war beast shown in a rectangle a screen gives: its name (with or without the level), five stars, its
// looping animation standing on its base, the icon of its attribute kind with a tooltip, a button that shares
// the beast to the chat, and a transparent tap target over the animation that reports the beast to a delegate.
// A style word (PetShowStyle) switches the parts; everything shown is laid out from one row unit derived from the
// panel's size. The record shown is either the giver's (normally the pet manager's; the panel looks its key up
// again before its buttons read it, since the manager may have replaced it) or one the panel builds for a kind
// and owns. Rendering thread only.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "Engine/Layer.h"
#include "GameFramework/GameClass/DataManage/ObjectID.h"

class CCLabelTTFAutoResize;
class CCMenuItemButton;
class CPetData;
namespace engine {
class Sprite;
}

enum PetShowStyle : int {
    PetShowStyle_Stars = 0x1,
    PetShowStyle_Base = 0x10,
    PetShowStyle_NameAlone = 0x100,
    PetShowStyle_NoName = 0x1000,
    PetShowStyle_Talent = 0x10000,
    PetShowStyle_ExtraStar = 0x100000,
    PetShowStyle_Share = 0x1000000,
    PetShowStyle_BeastButton = 0x10000000,
};

class PetSingleShowDelegate {
public:
    virtual ~PetSingleShowDelegate() = default;
    virtual void selectedShowPetData(const ObjectID&) {}
};

class PetSingleShowView : public engine::Layer {
public:
    static constexpr int kTouchPriority = -128;
    static constexpr int kShareGoods = 24101;
    static constexpr int kShareMessageType = 111;
    static constexpr float kFrameUnits = 0.2777778f;
    static constexpr float kSecondsPerUnit = 0.5555556f;

    // A panel centred on the rectangle's origin, of its size; null when the layer fails.
    static PetSingleShowView* createWithRect(const engine::Rect& rect);
    ~PetSingleShowView() override;
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void ccTouchMoved(engine::Touch*, engine::Event*) override {}
    void ccTouchEnded(engine::Touch*, engine::Event*) override {}
    void ccTouchCancelled(engine::Touch*, engine::Event*) override {}
    void registerWithTouchDispatcher() override;
    virtual PetSingleShowDelegate* getDelegate() const { return m_delegate; }
    virtual void setDelegate(PetSingleShowDelegate* delegate) { m_delegate = delegate; }

    void setStyle(int style);
    // Shows the giver's record, who keeps it.
    void setPetDate(CPetData* pet);
    // Shows a record built for the kind (key (kind, -1)), owned by the panel.
    void setPetDateWithOID(int kind);
    ObjectID getPetDateID() const;
    void setTalentRect(const engine::Rect& rect);
    // Lays the parts out again for the panel's current size (after a size change).
    void reloadViewFarme();
    void setShareRect(const engine::Rect& rect, engine::Layer* layer, int value);
    void setPetAnimation(bool) {}
    void setBackgroundColor(const engine::Color3B& colour);
    void setBackgroundColor(const engine::Color3B& colour, float width, float height);

    void PetBtnPressed(engine::Object* sender);
    void TalentBtnPressed(engine::Object* sender);
    void ShareBtnPress(engine::Object* sender);

    int getStyle() const { return m_style; }
    float getRowUnit() const { return m_rowUnit; }
    int getRowCount() const;
    const CPetData* getPetData() const { return m_pet; }
    bool ownsPetData() const { return m_ownsPet; }
    CCLabelTTFAutoResize* getNameLabel() const { return m_nameLabel; }
    engine::Sprite* getStar(int index) const;
    engine::Sprite* getBase() const { return m_base; }
    engine::Sprite* getTalentIcon() const { return m_talentIcon; }
    engine::Sprite* getAnimationSprite() const { return m_animation; }
    CCMenuItemButton* getBeastButton() const { return m_beastButton; }
    CCMenuItemButton* getTalentButton() const { return m_talentButton; }
    CCMenuItemButton* getShareButton() const { return m_shareButton; }
    // The start frame and the frame names of the running beast animation.
    int getAnimationStart() const { return m_animationStart; }
    const std::vector<std::string>& getAnimationFrames() const { return m_animationFrames; }

    // The share text of the beast for the player and the lord's name: "|" and "," are taken out of the name.
    static std::string ShareText(int playerId, const std::string& lordName, const CPetData& pet);

private:
    PetSingleShowView() = default;
    void initView();
    void showAttribuite();
    void updatePetStar();
    void initPetAnimation();
    void placeOnRect(engine::Node* node, const engine::Rect& rect);
    void releaseOwned();
    // The record the buttons may read: the manager's current one under the key when it was the manager's,
    // otherwise the record as given; null when the manager no longer holds the beast.
    CPetData* currentPet();

    CCLabelTTFAutoResize* m_nameLabel = nullptr;
    std::array<engine::Sprite*, 5> m_stars{};
    engine::Sprite* m_base = nullptr;
    engine::Sprite* m_talentIcon = nullptr;
    CCMenuItemButton* m_talentButton = nullptr;
    CCMenuItemButton* m_shareButton = nullptr;
    engine::Layer* m_shareLayer = nullptr;
    int m_shareValue = 0;
    CCMenuItemButton* m_beastButton = nullptr;
    engine::Sprite* m_animation = nullptr;
    bool m_hideStars = true;
    bool m_nameAlone = false;
    bool m_hideName = false;
    bool m_hideTalent = true;
    bool m_hideBase = true;
    bool m_extraStar = false;
    bool m_hideShare = true;
    bool m_hideBeastButton = false;
    int m_style = 0;
    float m_rowUnit = 0;
    bool m_ownsPet = false;
    CPetData* m_pet = nullptr;
    engine::Rect m_talentRect;
    PetSingleShowDelegate* m_delegate = nullptr;
    ObjectID m_key;
    bool m_heldByManager = false;
    int m_animationStart = 0;
    std::vector<std::string> m_animationFrames;
};
