// The ticket exchange popup of the arena (screen tag 37, z-order 5, opened at -138 swallowing): for each of the
// four city resources (5003, 5004, 5002, 5001) the tickets its stock buys at 30000 units a ticket, the tickets
// owned, an amount box kept to four digits and the exchange button that sends the storage request 4112/14. It
// claims every touch; its menu takes the popup's priority without swallowing. The storage answer redraws it
// (setResourceCanSwitch, counted as a recount).
#pragma once

#include <string>

#include "Engine/EditBox.h"
#include "Engine/EditBoxDelegate.h"
#include "Engine/Sprite.h"
#include "GameFramework/GameLayer/GeneralLayer/CCLabelTTFAutoResize.h"
#include "GameFramework/GameLayer/GeneralLayer/CCPRTLayer.h"

class PlayerKillExchange : public CCPRTLayer, public engine::EditBoxDelegate {
public:
    static constexpr int kResources = 4;
    static constexpr int kUnitsPerTicket = 30000;

    ENGINE_CREATE_FUNC(PlayerKillExchange)
    ~PlayerKillExchange() override;

    bool init() override;
    void onEnter() override;
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void registerWithTouchDispatcher() override;

    void initView();
    void initData() {}
    // Redraws the four counts and the tickets owned.
    void setResourceCanSwitch();
    int getRecountCount() const { return m_recounts; }

    void resButtonCallBack(engine::Object* button);
    void exchangeButtonCallBack(engine::Object* sender);
    void closeButtonCallBack(engine::Object* sender);
    void removeview();

    void editBoxEditingDidBegin(engine::EditBox*) override {}
    void editBoxEditingDidEnd(engine::EditBox*) override {}
    void editBoxTextChanged(engine::EditBox* box, const std::string& text) override;
    void editBoxReturn(engine::EditBox*) override {}

    int getSelectedResource() const { return m_selected; }
    CCLabelTTFAutoResize* getCountLabel(int index) const;
    CCLabelTTFAutoResize* getOwnedLabel() const { return m_owned; }
    engine::EditBox* getAmountBox() const { return m_amount; }
    engine::Sprite* getHighlight() const { return m_highlight; }

private:
    void redraw();

    CCLabelTTFAutoResize* m_caption = nullptr;
    CCLabelTTFAutoResize* m_counts[kResources] = {};
    CCLabelTTFAutoResize* m_owned = nullptr;
    engine::EditBox* m_amount = nullptr;
    engine::Sprite* m_highlight = nullptr;
    std::string m_captionText;
    std::string m_ownedPrefix;
    int m_selected = 0;
    int m_recounts = 0;
};
