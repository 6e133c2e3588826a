// The lord screen (screen tag 13, z-order 2), opened from the head button of the city's top bar.
// So far the screen itself, which its opener creates and adds, and the answers of the lord's equipment and point
// requests it is told of (DealEquipSuc with whether a piece came off, AssignPropertySuc with the attribute), kept
// in order; the head icon chosen in the avatar picker, stored in the own profile when the server agrees
// (STC_SetPlayerIconSuc, which also stops the busy indicator the icon request started); the point resets it is
// told of; its feature builds its content.
#pragma once

#include <vector>

#include "Engine/Layer.h"

class CCLord : public engine::Layer {
public:
    ENGINE_CREATE_FUNC(CCLord)

    void DealEquipSuc(bool removed) { m_equipAnswers.push_back(removed); }
    void AssignPropertySuc(int attribute) { m_assigned.push_back(attribute); }
    void setChosenIcon(int icon) { m_chosenIcon = icon; }
    int getChosenIcon() const { return m_chosenIcon; }
    void STC_SetPlayerIconSuc();
    void STC_ClearPropertyBack() { ++m_propertyClears; }
    int getPropertyClears() const { return m_propertyClears; }
    const std::vector<bool>& getEquipAnswers() const { return m_equipAnswers; }
    const std::vector<int>& getAssignedAttributes() const { return m_assigned; }

private:
    std::vector<bool> m_equipAnswers;
    std::vector<int> m_assigned;
    int m_chosenIcon = 0;
    int m_propertyClears = 0;
};
